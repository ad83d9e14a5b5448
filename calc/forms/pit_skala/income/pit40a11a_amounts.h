#pragma once
// The amounts a PIT-36/PIT-37 takes from the pension authority's PIT-40A and
// PIT-11A forms of a person: the pension advance, the sickness benefits and the
// increases of the business revenue.
#include <cstdint>
#include <string>

#include "calc/forms/pit_skala/foreign/foreign_subpositions.h"
#include "calc/forms/pit_skala/income/gathered_positions.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

// The person's pension advance: the advances of his PIT-40A and PIT-11A
// forms added to its adding machine.
class TPIT36PIT37_ZalEmer : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_ZalEmer, TKwotaCNieujemna)

 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;
};

// The person's domestic revenue of other sources: the sickness benefits of
// his PIT-11A forms, then the revenues of other sources of his PIT-11 forms
// and the art. 20 ust. 1 revenue of his PIT-8C and PIT-11 forms, added to
// its adding machine (pit40a11a_amounts.cpp, info_return_rules.h).
class TPIT36PIT37_ppKrajPrzychInneZrodla : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_ppKrajPrzychInneZrodla, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// The increases of the revenue for lost investment reliefs; its caption
// names the person of its column.
class TPIT36_pp2PrzychDG : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_pp2PrzychDG, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

}  // namespace calc
