#pragma once
// The deductions from the income: their total on the return, the interest on
// the housing loan and the housing expenses deducted from the income.
#include "calc/forms/pit_skala/deductions/housing_pitd.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

// The person's deductions from income of the PIT/O numbered 1, capped at the
// person's income they may lower.
class TPIT36PIT37_OdliczeniaOdDochodu : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_OdliczeniaOdDochodu, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

// PIT-36: the person's share of the interest relief, and of the housing
// expenses deducted this year, in proportion to the person's income left.
class TPIT36_ppOdsetkiOdKredytu : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_ppOdsetkiOdKredytu, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

class TPIT36_ppWydatkiMieszkDoOdliczOdDochodu : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_ppWydatkiMieszkDoOdliczOdDochodu, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// The interest relief: the user's amount (or the generator's from PIT/D),
// checked against the income it may lower.
class TPIT36PIT37_OdsetkiOdKredytu : public TPITSkala_GeneratorCalcs {
  VAXO_NODE_CLASS(TPIT36PIT37_OdsetkiOdKredytu, TPITSkala_GeneratorCalcs)

 public:
  using TPITSkala_GeneratorCalcs::TPITSkala_GeneratorCalcs;
  void DoCalculate() override;
  void DoCheckErrors() override;
  TOwned<TError> ValueNotEqualMessage() override;

 private:
  // The message when the relief is above the income it may lower; nullptr
  // otherwise.
  TOwned<TError> BladLimitu();
};

}  // namespace calc
