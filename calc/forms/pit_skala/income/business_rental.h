#pragma once
// Business activity, special branches of agricultural production and rental of the
// persons (PIT-36 only).
#include <cstdint>
#include <string>

#include "calc/forms/pit_skala/foreign/foreign_subpositions.h"
#include "calc/forms/pit_skala/pit_skala_base.h"

namespace calc {

class TPIT36_pp2PrzychDG;

class TPIT36_DochodDG;
class TPIT36_DochodDGZwol;
class TPIT36_DochodPITZArt44Ust7A;
class TPIT36_KosztyDSPR;
class TPIT36_StrataDG;
class TPIT36_StrataPITZArt44Ust7A;
class TPIT36_ZalDSPR;
class TPIT36_ZalNajem;
class TPIT36_pp1KosztyDG;
class TPIT36_pp1PrzychDG;
class TPIT36_pp2KosztyDG;
class TPIT36_pp3PrzychDG;
class TPIT36_pp3PrzychDSPR;

class TPIT36_PrzychDG : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_PrzychDG, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  // Domestic revenue, increases and foreign revenue; not on PIT-37.
  void DoCalculate() override;
  void InitializeChilds() override;

  TPIT36_pp1PrzychDG* PIT36_pp1PrzychDG = nullptr;
  TPIT36_pp2PrzychDG* PIT36_pp2PrzychDG = nullptr;
  TPIT36_pp3PrzychDG* PIT36_pp3PrzychDG = nullptr;
  TPIT36_DochodPITZArt44Ust7A* PIT36_DochodPITZArt44Ust7A = nullptr;
};

class TPIT36_KosztyDG : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_KosztyDG, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  // Domestic and foreign costs; not on PIT-37.
  void DoCalculate() override;
  void InitializeChilds() override;

  TPIT36_pp1KosztyDG* PIT36_pp1KosztyDG = nullptr;
  TPIT36_pp2KosztyDG* PIT36_pp2KosztyDG = nullptr;
  TPIT36_StrataPITZArt44Ust7A* PIT36_StrataPITZArt44Ust7A = nullptr;
};

VAXO_POZYCJA(TPIT36_pp1ZalDG, TKwotaCNieujemna)
VAXO_POZYCJA(TPIT36_pp2ZalDG, TKwotaCNieujemna)

class TPIT36_ZalDG : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT36_ZalDG, TKwotaCNieujemna)

 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  // Business revenue without the advance (unless the rental advance holds
  // the advances of both), under the full check on PIT-36.
  void DoCheckErrors() override;
  void InitializeChilds() override;

  TPIT36_pp1ZalDG* PIT36_pp1ZalDG = nullptr;
  TPIT36_pp2ZalDG* PIT36_pp2ZalDG = nullptr;
};

// Business activity of one person (PIT-36 only): revenue and costs with their domestic,
// foreign and PIT/Z parts, income, exempt income, loss and advance.
class TPIT36_DG : public TFormulKogoData {
  VAXO_NODE_CLASS(TPIT36_DG, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPIT36_PrzychDG* PIT36_PrzychDG = nullptr;
  TPIT36_KosztyDG* PIT36_KosztyDG = nullptr;
  TPIT36_DochodDG* PIT36_DochodDG = nullptr;
  TPIT36_DochodDGZwol* PIT36_DochodDGZwol = nullptr;
  TPIT36_StrataDG* PIT36_StrataDG = nullptr;
  TPIT36_ZalDG* PIT36_ZalDG = nullptr;
};

VAXO_POZYCJA(TPIT36_pp1PrzychDSPR, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT36_pp2PrzychDSPR, TKwota2Nieujemna)

class TPIT36_PrzychDSPR : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_PrzychDSPR, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  // The three revenues on PIT-36, empty otherwise; in the spouse's closed
  // column nothing is computed and a filled value is reported.
  void DoCalculate() override;
  void InitializeChilds() override;

  TPIT36_pp1PrzychDSPR* PIT36_pp1PrzychDSPR = nullptr;
  TPIT36_pp2PrzychDSPR* PIT36_pp2PrzychDSPR = nullptr;
  TPIT36_pp3PrzychDSPR* PIT36_pp3PrzychDSPR = nullptr;
};

// Income and loss of the special branches, on PIT-36.
class TPIT36_DochodDSPR : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_DochodDSPR, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

class TPIT36_StrataDSPR : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_StrataDSPR, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// Special branches of agricultural production of one person (PIT-36 only).
class TPIT36_DSPR : public TFormulKogoData {
  VAXO_NODE_CLASS(TPIT36_DSPR, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPIT36_PrzychDSPR* PIT36_PrzychDSPR = nullptr;
  TPIT36_KosztyDSPR* PIT36_KosztyDSPR = nullptr;
  TPIT36_DochodDSPR* PIT36_DochodDSPR = nullptr;
  TPIT36_StrataDSPR* PIT36_StrataDSPR = nullptr;
  TPIT36_ZalDSPR* PIT36_ZalDSPR = nullptr;
};

VAXO_POZYCJA(TPIT36_ppPrzychNajem, TKwota2Nieujemna)
VAXO_POZYCJA_Z_PITZG(TPIT36_pp1PrzychNajem)

class TPIT36_PrzychNajem : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_PrzychNajem, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  // Domestic and foreign revenue, on PIT-36 only.
  void DoCalculate() override;
  void InitializeChilds() override;

  TPIT36_ppPrzychNajem* PIT36_ppPrzychNajem = nullptr;
  TPIT36_pp1PrzychNajem* PIT36_pp1PrzychNajem = nullptr;
};

VAXO_POZYCJA(TPIT36_ppKosztyNajem, TKwota2Nieujemna)
VAXO_POZYCJA_Z_PITZG(TPIT36_pp1KosztyNajem)

class TPIT36_KosztyNajem : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_KosztyNajem, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  bool ZmiennaFormularza() override { return PITSkalaJestPIT36(this); }
  // Domestic and foreign costs, on PIT-36 only.
  void DoCalculate() override;
  void InitializeChilds() override;

  TPIT36_ppKosztyNajem* PIT36_ppKosztyNajem = nullptr;
  TPIT36_pp1KosztyNajem* PIT36_pp1KosztyNajem = nullptr;
};

// Income and loss of rental, on PIT-36 in the calculation phase.
class TPIT36_DochodNajem : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_DochodNajem, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

class TPIT36_StrataNajem : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT36_StrataNajem, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// Rental or lease income of one person (PIT-36 only).
class TPIT36_Najem : public TFormulKogoData {
  VAXO_NODE_CLASS(TPIT36_Najem, TFormulKogoData)

 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;

  TPIT36_PrzychNajem* PIT36_PrzychNajem = nullptr;
  TPIT36_KosztyNajem* PIT36_KosztyNajem = nullptr;
  TPIT36_DochodNajem* PIT36_DochodNajem = nullptr;
  TPIT36_StrataNajem* PIT36_StrataNajem = nullptr;
  TPIT36_ZalNajem* PIT36_ZalNajem = nullptr;
};

VAXO_PARA_MALZONKOW(TPIT36_DGMalzonkow, TPIT36_DG, GetDochody, DochodyOsoby)
VAXO_PARA_MALZONKOW(TPIT36_DSPRMalzonkow, TPIT36_DSPR, GetDochody, DochodyOsoby)
VAXO_PARA_MALZONKOW(TPIT36_NajemMalzonkow, TPIT36_Najem, GetDochody, DochodyOsoby)

}  // namespace calc
