#pragma once
// The PIT-36L return (flat-rate tax on business income), as far as the set
// of forms and the person nodes read it: the identification of the person,
// the IKZE payments deducted from income, the tax and the health
// contribution deducted from it, whose sub-position takes the share the
// person's health split adds to its adding machine.
//
// The positions carry no rule of their own yet beyond the health
// contribution, which until the return's own limit is built deducts all that
// was entered and added. The rest of the return's tree, its calculations and
// checks belong to the model itself; until it is complete the class is not
// registered as a kind the set can create.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/position_macros.h"

namespace calc {

VAXO_POZYCJA(TPIT36L_WplatyNaKontoIKZE, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36L_Podatek, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36L_ppSkladkaZdrowotna, TKwota2Nieujemna)

class TPIT36L_SkladkaZdrowotna : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36L_SkladkaZdrowotna, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36L_ppSkladkaZdrowotna* PIT36L_ppSkladkaZdrowotna = nullptr;
};

class TPIT36L : public TFormularzKogoData {
  VAXO_NODE_CLASS(TPIT36L, TFormularzKogoData)
 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override;
  std::string SymbolFormularza() override { return "PIT-36L"; }

  TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
  TPIT36L_WplatyNaKontoIKZE* PIT36L_WplatyNaKontoIKZE = nullptr;
  TPIT36L_Podatek* PIT36L_Podatek = nullptr;
  TPIT36L_SkladkaZdrowotna* PIT36L_SkladkaZdrowotna = nullptr;
};

}  // namespace calc
