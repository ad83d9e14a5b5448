#pragma once
// Property rights (art. 18) of the persons.
#include <cstdint>
#include <string>

#include "calc/forms/pit_skala/foreign/foreign_subpositions.h"
#include "calc/forms/pit_skala/income/gathered_positions.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

class TPIT36PIT37_ppKrajKosztyPrawa;
class TPIT36PIT37_ppKrajKosztyPrawa50Proc;
class TPIT36PIT37_ppKrajPrzychPrawa50ProcKoszty;

class TPIT36PIT37_ppKrajPrzychPrawa;
class TPIT36PIT37_ZalPrawa;

VAXO_POZYCJA_Z_PITZG(TPIT36_ppZagrPrzychPrawa50ProcKoszty)

class TPIT36PIT37_PrzychPrawa50ProcKoszty : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_PrzychPrawa50ProcKoszty, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  // Domestic, and on PIT-36 foreign, amounts.
  void DoCalculate() override;
  void InitializeChilds() override;

  TPIT36PIT37_ppKrajPrzychPrawa50ProcKoszty* PIT36PIT37_ppKrajPrzychPrawa50ProcKoszty = nullptr;
  TPIT36_ppZagrPrzychPrawa50ProcKoszty* PIT36_ppZagrPrzychPrawa50ProcKoszty = nullptr;
};

VAXO_POZYCJA_Z_PITZG(TPIT36_ppZagrPrzychPrawa)

class TPIT36PIT37_PrzychPrawa : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_PrzychPrawa, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  // Domestic, and on PIT-36 foreign, amounts.
  void DoCalculate() override;
  void InitializeChilds() override;

  TPIT36PIT37_ppKrajPrzychPrawa* PIT36PIT37_ppKrajPrzychPrawa = nullptr;
  TPIT36_ppZagrPrzychPrawa* PIT36_ppZagrPrzychPrawa = nullptr;
};

VAXO_POZYCJA_Z_PITZG(TPIT36_ppZagrKosztyPrawa50Proc)

class TPIT36PIT37_KosztyPrawa50Proc : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_KosztyPrawa50Proc, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  // Domestic, and on PIT-36 foreign, amounts.
  void DoCalculate() override;
  // The yearly limit of the 50 % costs, alone or together with the
  // employment's 50 % costs of the same person.
  void DoCheckErrors() override;
  void InitializeChilds() override;

  TPIT36PIT37_ppKrajKosztyPrawa50Proc* PIT36PIT37_ppKrajKosztyPrawa50Proc = nullptr;
  TPIT36_ppZagrKosztyPrawa50Proc* PIT36_ppZagrKosztyPrawa50Proc = nullptr;
};

VAXO_POZYCJA_Z_PITZG(TPIT36_ppZagrKosztyPrawa)

class TPIT36PIT37_KosztyPrawa : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_KosztyPrawa, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  // Domestic, and on PIT-36 foreign, amounts.
  void DoCalculate() override;
  void InitializeChilds() override;

  TPIT36PIT37_ppKrajKosztyPrawa* PIT36PIT37_ppKrajKosztyPrawa = nullptr;
  TPIT36_ppZagrKosztyPrawa* PIT36_ppZagrKosztyPrawa = nullptr;
};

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
