#pragma once
// The business annexes for the PIT-36 tests: the library's PIT/B and PIT/Z
// models, and a stand-in of PIT/DS with its total costs, of the class the
// return looks for, registered as the library's model while a
// TestZalacznikiDG lives.
#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitb/pitb.h"
#include "calc/forms/pitz/pitz.h"

namespace calc::test::dg {

#define VAXO_TEST_KWOTA_DG(Name)   \
  class Name : public TKwota2 {    \
    VAXO_NODE_CLASS(Name, TKwota2) \
   public:                         \
    using TKwota2::TKwota2;        \
  };
VAXO_TEST_KWOTA_DG(TPITDS_LaczneKoszty)
#undef VAXO_TEST_KWOTA_DG

class TPITDS : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPITDS, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    LaczneKoszty = MakeNode<TPITDS_LaczneKoszty>(this, "koszty");
  }
  TKwota2* LaczneKoszty = nullptr;
};

// Registers the stand-in while it lives and adds annexes to the filer's
// lists (column 1).
struct TestZalacznikiDG {
  TRejestracjaRodzajuZalacznika pitds{TPITDS::StaticClass()};
  static ::calc::TPITB* DodajPITB(TPITSkala* pPIT) {
    return static_cast<::calc::TPITB*>(pPIT->VaxoB->GetVaxoB(1)->AddPITB());
  }
  static ::calc::TPITZ* DodajPITZ(TPITSkala* pPIT) {
    return static_cast<::calc::TPITZ*>(pPIT->VaxoZ->GetVaxoZ(1)->AddPITZ());
  }
  static TPITDS* DodajPITDS(TPITSkala* pPIT) {
    return static_cast<TPITDS*>(pPIT->VaxoDS->GetVaxoDS(1)->AddPITDS());
  }
};

}  // namespace calc::test::dg
