#pragma once
// Pensions and other sources of the persons.
#include <cstdint>
#include <string>

#include "calc/forms/pit_skala/foreign/foreign_subpositions.h"
#include "calc/forms/pit_skala/income/gathered_positions.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

class TPIT36PIT37_ppKrajKosztyInneZrodla;
class TPIT36PIT37_ZalInneZrodla;
class TPIT36PIT37_PrzychEmer;

class TPIT36PIT37_ZalEmer;
class TPIT36PIT37_ppKrajPrzychInneZrodla;

// Pension income is the pension revenue.
class TPIT36PIT37_DochodEmer : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_DochodEmer, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// Pensions of one person; under the full check revenue and advance are
// asked for together.
class TPIT36PIT37_Emer : public TFormulKogoData {
  VAXO_NODE_CLASS(TPIT36PIT37_Emer, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;
  void DoCheckErrors() override;

  TPIT36PIT37_PrzychEmer* PIT36PIT37_PrzychEmer = nullptr;
  TPIT36PIT37_DochodEmer* PIT36PIT37_DochodEmer = nullptr;
  TPIT36PIT37_ZalEmer* PIT36PIT37_ZalEmer = nullptr;
};

VAXO_POZYCJA_Z_PITZG(TPIT36_ppE1PrzychInneZrodla)
VAXO_POZYCJA_Z_PITZG_KONTROLA(TPIT36_ppE2PrzychInneZrodla)
VAXO_POZYCJA_Z_PITZG(TPIT36_ppZagrPrzychInneZrodla)
VAXO_POZYCJA(TPIT36_ppE3PrzychInneZrodla, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36_ppE4PrzychInneZrodla, TKwota2Nieujemna)

// PIT-37: the domestic revenue; PIT-36: the foreign pensions, the domestic
// and the foreign revenue.
class TPIT36PIT37_PrzychInneZrodla : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_PrzychInneZrodla, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_ppE1PrzychInneZrodla* PIT36_ppE1PrzychInneZrodla = nullptr;
  TPIT36_ppE2PrzychInneZrodla* PIT36_ppE2PrzychInneZrodla = nullptr;
  TPIT36PIT37_ppKrajPrzychInneZrodla* PIT36PIT37_ppKrajPrzychInneZrodla = nullptr;
  TPIT36_ppZagrPrzychInneZrodla* PIT36_ppZagrPrzychInneZrodla = nullptr;
  TPIT36_ppE3PrzychInneZrodla* PIT36_ppE3PrzychInneZrodla = nullptr;
  TPIT36_ppE4PrzychInneZrodla* PIT36_ppE4PrzychInneZrodla = nullptr;
};

VAXO_POZYCJA_Z_PITZG(TPIT36_ppZagrKosztyInneZrodla)

// PIT-37: the domestic costs; PIT-36: domestic and foreign.
class TPIT36PIT37_KosztyInneZrodla : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_KosztyInneZrodla, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return true; }
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36PIT37_ppKrajKosztyInneZrodla* PIT36PIT37_ppKrajKosztyInneZrodla = nullptr;
  TPIT36_ppZagrKosztyInneZrodla* PIT36_ppZagrKosztyInneZrodla = nullptr;
};

// PIT-36: the income of the other sources but the foreign pensions, domestic
// and foreign revenue less costs (empty for a loss).
class TPIT36_DochodPozostaleInneZrodla : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_DochodPozostaleInneZrodla, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  void DoCalculate() override;
};

// PIT-37: domestic revenue less costs (empty for a loss); PIT-36: the
// foreign pensions in full and the income of the other sources.
class TPIT36PIT37_DochodInneZrodla : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_DochodInneZrodla, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT36_DochodPozostaleInneZrodla* PIT36_DochodPozostaleInneZrodla = nullptr;
};

// Costs less revenue of the other sources (PIT-37: domestic only), empty
// when negative or when nothing is entered.
class TPIT36PIT37_StrataInneZrodla : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36PIT37_StrataInneZrodla, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// Other sources of one person, with the foreign pensions of PIT-36.
class TPIT36PIT37_InneZrodla : public TFormulKogoData {
  VAXO_NODE_CLASS(TPIT36PIT37_InneZrodla, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPIT36PIT37_PrzychInneZrodla* PIT36PIT37_PrzychInneZrodla = nullptr;
  TPIT36PIT37_KosztyInneZrodla* PIT36PIT37_KosztyInneZrodla = nullptr;
  TPIT36PIT37_DochodInneZrodla* PIT36PIT37_DochodInneZrodla = nullptr;
  TPIT36PIT37_StrataInneZrodla* PIT36PIT37_StrataInneZrodla = nullptr;
  TPIT36PIT37_ZalInneZrodla* PIT36PIT37_ZalInneZrodla = nullptr;
};

VAXO_PARA_MALZONKOW(TPIT36PIT37_EmerMalzonkow, TPIT36PIT37_Emer, GetDochody, DochodyOsoby)
VAXO_PARA_MALZONKOW(TPIT36PIT37_InneZrodlaMalzonkow, TPIT36PIT37_InneZrodla, GetDochody,
                    DochodyOsoby)

}  // namespace calc
