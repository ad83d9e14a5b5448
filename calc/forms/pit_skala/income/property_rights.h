#pragma once
// Property rights (art. 18) of the persons.
#include <cstdint>
#include <string>

#include "calc/forms/pit_skala/foreign/foreign_subpositions.h"
#include "calc/forms/pit_skala/income/domestic_foreign_total.h"
#include "calc/forms/pit_skala/income/gathered_positions.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

class TPIT36PIT37_ppKrajKosztyPrawa;
class TPIT36PIT37_ppKrajKosztyPrawa50Proc;
class TPIT36PIT37_ppKrajPrzychPrawa50ProcKoszty;

class TPIT36PIT37_ppKrajPrzychPrawa;
class TPIT36PIT37_ZalPrawa;

VAXO_SUMA_KRAJ_ZAGR(TPIT36PIT37_PrzychPrawa50ProcKoszty, PIT36PIT37_ppKrajPrzychPrawa50ProcKoszty,
                    PIT36_ppZagrPrzychPrawa50ProcKoszty)
VAXO_SUMA_KRAJ_ZAGR(TPIT36PIT37_PrzychPrawa, PIT36PIT37_ppKrajPrzychPrawa, PIT36_ppZagrPrzychPrawa)
// The 50 % costs check the yearly limit, alone or together with the
// employment's 50 % costs of the same person.
VAXO_SUMA_KRAJ_ZAGR_KONTROLA(TPIT36PIT37_KosztyPrawa50Proc, PIT36PIT37_ppKrajKosztyPrawa50Proc,
                             PIT36_ppZagrKosztyPrawa50Proc)
VAXO_SUMA_KRAJ_ZAGR(TPIT36PIT37_KosztyPrawa, PIT36PIT37_ppKrajKosztyPrawa, PIT36_ppZagrKosztyPrawa)

// Income and loss from both revenues and both costs, in the calculation
// phase.
class TPIT36PIT37_DochodPrawa : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_DochodPrawa, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

class TPIT36PIT37_StrataPrawa : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_StrataPrawa, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// Property rights (art. 18) of one person, with the revenue and costs under the 50 % costs.
class TPIT36PIT37_Prawa : public TFormulKogoData {
  VAXO_NODE_CLASS(TPIT36PIT37_Prawa, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPIT36PIT37_PrzychPrawa50ProcKoszty* PIT36PIT37_PrzychPrawa50ProcKoszty = nullptr;
  TPIT36PIT37_PrzychPrawa* PIT36PIT37_PrzychPrawa = nullptr;
  TPIT36PIT37_KosztyPrawa50Proc* PIT36PIT37_KosztyPrawa50Proc = nullptr;
  TPIT36PIT37_KosztyPrawa* PIT36PIT37_KosztyPrawa = nullptr;
  TPIT36PIT37_DochodPrawa* PIT36PIT37_DochodPrawa = nullptr;
  TPIT36PIT37_StrataPrawa* PIT36PIT37_StrataPrawa = nullptr;
  TPIT36PIT37_ZalPrawa* PIT36PIT37_ZalPrawa = nullptr;
};

VAXO_PARA_MALZONKOW(TPIT36PIT37_PrawaMalzonkow, TPIT36PIT37_Prawa, GetDochody, DochodyOsoby)

}  // namespace calc
