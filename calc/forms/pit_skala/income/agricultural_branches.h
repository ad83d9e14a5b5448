#pragma once
// The costs and the advance of the special branches of agricultural
// production, from the person's PIT/DS.
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

// The costs of the special branches, from the person's PIT/DS.
class TPIT36_KosztyDSPR : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_KosztyDSPR, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  void DoCheckErrors() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

class TPIT36_ZalDSPR : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT36_ZalDSPR, TKwotaCNieujemna)

 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  // Revenue without the advance, under the full check.
  void DoCheckErrors() override;
};

}  // namespace calc
