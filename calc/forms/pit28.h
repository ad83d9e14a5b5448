#pragma once
// The PIT-28 return (lump sum on recorded revenue), as far as the set of
// forms reads it: the strike-outs of the titles "PIT-28" and "PIT-28S"
// (which tell a return of an enterprise in inheritance), and the rental
// revenue taxed at 8.5 % with its domestic and foreign parts, which the set
// checks against the spouses' joint limit.
// The rest of the return's tree, its calculations and checks belong to the
// model itself; until it is complete the class is not registered as a kind
// the set can create.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/strike_out_pair.h"

namespace calc {

class TPIT28_pp1PrzychNajem85Polska : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT28_pp1PrzychNajem85Polska, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
};

class TPIT28_pp1PrzychNajem85Zagranica : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT28_pp1PrzychNajem85Zagranica, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
};

// Position 34: rental revenue at 8.5 %; a from Poland, b from abroad, both
// not covered by the exemption.
class TPIT28_PrzychNajem85 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT28_PrzychNajem85, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;

  TPIT28_pp1PrzychNajem85Polska* PIT28_pp1PrzychNajem85Polska = nullptr;
  TPIT28_pp1PrzychNajem85Zagranica* PIT28_pp1PrzychNajem85Zagranica = nullptr;
};

class TPIT28 : public TFormularzKogoData {
  VAXO_NODE_CLASS(TPIT28, TFormularzKogoData)
 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override;
  std::string SymbolFormularza() override { return "PIT-28"; }

  // Only in the years with returns of an enterprise in inheritance.
  TPIT28_SkresleniePIT28* PIT28_SkresleniePIT28 = nullptr;
  TPIT28_SkresleniePIT28S* PIT28_SkresleniePIT28S = nullptr;
  TPIT28_PrzychNajem85* PIT28_PrzychNajem85 = nullptr;
};

}  // namespace calc
