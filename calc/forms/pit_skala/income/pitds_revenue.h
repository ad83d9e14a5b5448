#pragma once
// The revenue of the special branches of agricultural production from the
// person's first PIT/DS.
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

// The revenue of a person keeping books, from his first PIT/DS.
class TPIT36_pp3PrzychDSPR : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_pp3PrzychDSPR, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

}  // namespace calc
