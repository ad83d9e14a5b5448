#pragma once
// The additional information boxes of a person on PIT-36: the foreign pension
// as the only revenue, the transfer-pricing documentation and the art. 44
// ust. 7a exemption.
#include "calc/forms/common/header_fields.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

// A yes/no box of a person's additional information with its check.
#define VAXO_POLE_INF_DODAT(Name)      \
  class Name : public TPFLogiczne {    \
    VAXO_NODE_CLASS(Name, TPFLogiczne) \
   public:                             \
    using TPFLogiczne::TPFLogiczne;    \
    void DoCheckErrors() override;     \
  };
VAXO_POLE_INF_DODAT(TPIT36_InfDodat_PrzychWylacznieZEmerZagr)
VAXO_POLE_INF_DODAT(TPIT36_InfDodat_ObowiazekSporzadzDokumArt25aUst1)
VAXO_POLE_INF_DODAT(TPIT36_InfDodat_RokZwolnienieArt44Ust7a)
VAXO_POLE_INF_DODAT(TPIT36_InfDodat_5LatZwolnienieArt44Ust7a)
#undef VAXO_POLE_INF_DODAT

}  // namespace calc
