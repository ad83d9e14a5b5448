#pragma once
// The columns of the PIT/ZG annex read by the flat-taxed returns: part C.2
// for business income taxed at the flat rate (PIT-36L), C.3 for capital
// income (PIT-38) and C.4 for the sale of real estate (PIT-39). Each column
// belongs to an annex of its own return: filled on another return it says
// where it belongs, and on its own return its amounts are asked for (0,00
// when there were none).
#include <vector>

#include "calc/engine/fields/fields_amount.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/pitzg/pitzg_from_pitb.h"
#include "calc/forms/pitzg/pitzg_kinds.h"

namespace calc {

// The check of an amount of a column that belongs to pWlasne: filled on an
// annex of another return while the amounts before it (pPoprzednie) are
// empty, errHigh that the part belongs to that return; empty on its own
// return under the full check, errLow pBrak (nothing when pBrak is null).
void SprawdzKolumneZeznania(TPoleFormularza* pPole, TZeznaniePITZG pWlasne,
                            const std::vector<TPoleFormularza*>& pPoprzednie, const char* pBrak);

// An amount of a flat-return column.
class TPITZG_KwotaKolumny : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITZG_KwotaKolumny, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;

  TZeznaniePITZG Zeznanie = TZeznaniePITZG::Brak;
  std::vector<TPoleFormularza*> Poprzednie;
  const char* Brak = nullptr;
};

// Revenue − costs + depreciation write-offs, 0 when negative, empty when all
// three are empty.
class TPITZG_DochodZOdpisami : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITZG_DochodZOdpisami, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;

  TPoleFormularza* Przychod = nullptr;
  TPoleFormularza* Koszty = nullptr;
  TPoleFormularza* Odpisy = nullptr;
};

// Part C.2 (PIT-36L)
class TPITZG_DochodDGLin : public TPITZG_DochodZPary {
  VAXO_NODE_CLASS(TPITZG_DochodDGLin, TPITZG_DochodZPary)

 public:
  using TPITZG_DochodZPary::TPITZG_DochodZPary;
  void InitializeChilds() override;

  TPITZG_ppBPrzychDGLin* PITZG_ppBPrzychDGLin = nullptr;
  TPITZG_ppBKosztyDGLin* PITZG_ppBKosztyDGLin = nullptr;
  TPITZG_ppBPrzychDGLinObliczenie* PITZG_ppBPrzychDGLinObliczenie = nullptr;
  TPITZG_ppBKosztyDGLinObliczenie* PITZG_ppBKosztyDGLinObliczenie = nullptr;
};
VAXO_POZYCJA(TPITZG_PodatekDGLin, TPITZG_KwotaKolumny)

class TDochodyZG_PIT36L : public TFormNode {
  VAXO_NODE_CLASS(TDochodyZG_PIT36L, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPITZG_DochodDGLin* PITZG_DochodDGLin = nullptr;
  TPITZG_PodatekDGLin* PITZG_PodatekDGLin = nullptr;
};

// Part C.3 (PIT-38)
VAXO_POZYCJA(TPITZG_ppBPrzychPapiery, TPITZG_KwotaKolumny)
VAXO_POZYCJA(TPITZG_ppBKosztyPapiery, TPITZG_KwotaKolumny)
VAXO_POZYCJA(TPITZG_PodatekPapiery, TPITZG_KwotaKolumny)

class TPITZG_DochodPapiery : public TPITZG_DochodZPary {
  VAXO_NODE_CLASS(TPITZG_DochodPapiery, TPITZG_DochodZPary)

 public:
  using TPITZG_DochodZPary::TPITZG_DochodZPary;
  void InitializeChilds() override;

  TPITZG_ppBPrzychPapiery* PITZG_ppBPrzychPapiery = nullptr;
  TPITZG_ppBKosztyPapiery* PITZG_ppBKosztyPapiery = nullptr;
};

class TDochodyZG_PIT38 : public TFormNode {
  VAXO_NODE_CLASS(TDochodyZG_PIT38, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPITZG_DochodPapiery* PITZG_DochodPapiery = nullptr;
  TPITZG_PodatekPapiery* PITZG_PodatekPapiery = nullptr;
};

// Part C.4 (PIT-39)
VAXO_POZYCJA(TPITZG_ppBPrzychNieruchomosci, TPITZG_KwotaKolumny)
VAXO_POZYCJA(TPITZG_ppBKosztyNieruchomosci, TPITZG_KwotaKolumny)
VAXO_POZYCJA(TPITZG_ppBSumaOdpisowAmort, TPITZG_KwotaKolumny)
VAXO_POZYCJA(TPITZG_PodatekNieruchomosci, TPITZG_KwotaKolumny)

class TPITZG_DochodNieruchomosci : public TPITZG_DochodZOdpisami {
  VAXO_NODE_CLASS(TPITZG_DochodNieruchomosci, TPITZG_DochodZOdpisami)

 public:
  using TPITZG_DochodZOdpisami::TPITZG_DochodZOdpisami;
  void InitializeChilds() override;

  TPITZG_ppBPrzychNieruchomosci* PITZG_ppBPrzychNieruchomosci = nullptr;
  TPITZG_ppBKosztyNieruchomosci* PITZG_ppBKosztyNieruchomosci = nullptr;
  TPITZG_ppBSumaOdpisowAmort* PITZG_ppBSumaOdpisowAmort = nullptr;
};

class TDochodyZG_PIT39 : public TFormNode {
  VAXO_NODE_CLASS(TDochodyZG_PIT39, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPITZG_DochodNieruchomosci* PITZG_DochodNieruchomosci = nullptr;
  TPITZG_PodatekNieruchomosci* PITZG_PodatekNieruchomosci = nullptr;
};

}  // namespace calc
