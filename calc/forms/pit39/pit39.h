#pragma once
// The PIT-39 return: income from the sale of real estate and property
// rights taxed at 19 % (art. 30e), from Poland and from abroad through the
// PIT/ZG annexes, less the income exempt because the revenue went to the
// taxpayer's own housing (art. 21 ust. 1 pkt 131, in the proportion of the
// expenses to the revenue), the tax paid abroad set off up to the share of
// the foreign income, the flat-rate taxes of art. 29, 30 and 30a that no
// payer collected less the tax paid abroad on them, the monthly flat tax of
// art. 44 ust. 1b, the 1 % for a public-benefit organisation, and the lists
// of PIT/ZG, ORD-ZU and US/PW annexes.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/annex_lists.h"
#include "calc/forms/common/flat_return_parts.h"
#include "calc/forms/common/flat_return_queries.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/income_fields.h"
#include "calc/forms/common/opp.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/common/signature.h"

namespace calc {

class TPIT39;

// The PIT-39 the node lies on; nullptr outside one.
TPIT39* PIT39Wezla(const TFormNode* pNode);

// A tax in whole złoty.
VAXO_POZYCJA(TPodatek, TKwotaCNieujemna)

VAXO_POZYCJA(TPIT39_Rok, TRok)

// ---------------------------------------------------------------------------
// Amounts the PIT/ZG annexes bring in (20b, 21b, 22b, 28a)

class TPIT39_KwotaZPITZG : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT39_KwotaZPITZG, TKwota2Nieujemna)

 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;

 protected:
  using TKolumna = TRodzajKwotyPITZG;
  virtual TKolumna Kolumna() const = 0;
};

#define VAXO_PIT39_KWOTA_Z_PITZG(Name, pKolumna)                     \
  class Name : public TPIT39_KwotaZPITZG {                           \
    VAXO_NODE_CLASS(Name, TKwota2Nieujemna)                          \
   public:                                                           \
    using TPIT39_KwotaZPITZG::TPIT39_KwotaZPITZG;                    \
                                                                     \
   protected:                                                        \
    TKolumna Kolumna() const override { return TKolumna::pKolumna; } \
  };
VAXO_PIT39_KWOTA_Z_PITZG(TPIT39_ppPrzychodZZagranicy, Przychod)
VAXO_PIT39_KWOTA_Z_PITZG(TPIT39_ppKosztyZZagranicy, Koszty)
VAXO_PIT39_KWOTA_Z_PITZG(TPIT39_ppSumaOdpisowAmortyzacyjnychZagranica, Odpisy)
VAXO_PIT39_KWOTA_Z_PITZG(TPIT39_pp1PodatekZaplZaGranicaArt30eUst8i9, Podatek)
#undef VAXO_PIT39_KWOTA_Z_PITZG

// ---------------------------------------------------------------------------
// Revenue, costs and write-offs: the domestic amount and the foreign one

class TPIT39_ppPrzychod : public TPrzychody {
  VAXO_NODE_CLASS(TPIT39_ppPrzychod, TPrzychody)
 public:
  using TPrzychody::TPrzychody;
  void DoCheckErrors() override;
};

class TPIT39_ppKoszty : public TKoszty {
  VAXO_NODE_CLASS(TPIT39_ppKoszty, TKoszty)
 public:
  using TKoszty::TKoszty;
  void DoCheckErrors() override;
};

VAXO_POZYCJA(TPIT39_ppSumaOdpisowAmortyzacyjnych, TKwota2Nieujemna)

// A position summing its two sub-positions; empty when both are.
class TPIT39_SumaPodpozycji : public TSumaPodpozycji<TKwota2Nieujemna> {
  VAXO_NODE_CLASS(TPIT39_SumaPodpozycji, TKwota2Nieujemna)

 public:
  using TSumaPodpozycji<TKwota2Nieujemna>::TSumaPodpozycji;
};

class TPIT39_Przychod : public TPIT39_SumaPodpozycji {
  VAXO_NODE_CLASS(TPIT39_Przychod, TKwota2Nieujemna)
 public:
  using TPIT39_SumaPodpozycji::TPIT39_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT39_ppPrzychod* PIT39_ppPrzychod = nullptr;
  TPIT39_ppPrzychodZZagranicy* PIT39_ppPrzychodZZagranicy = nullptr;

 protected:
  TPoleFormularza* Pierwsza() override { return PIT39_ppPrzychod; }
  TPoleFormularza* Druga() override { return PIT39_ppPrzychodZZagranicy; }
};

class TPIT39_Koszty : public TPIT39_SumaPodpozycji {
  VAXO_NODE_CLASS(TPIT39_Koszty, TKwota2Nieujemna)
 public:
  using TPIT39_SumaPodpozycji::TPIT39_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT39_ppKoszty* PIT39_ppKoszty = nullptr;
  TPIT39_ppKosztyZZagranicy* PIT39_ppKosztyZZagranicy = nullptr;

 protected:
  TPoleFormularza* Pierwsza() override { return PIT39_ppKoszty; }
  TPoleFormularza* Druga() override { return PIT39_ppKosztyZZagranicy; }
};

class TPIT39_SumaOdpisowAmortyzacyjnych : public TPIT39_SumaPodpozycji {
  VAXO_NODE_CLASS(TPIT39_SumaOdpisowAmortyzacyjnych, TKwota2Nieujemna)
 public:
  using TPIT39_SumaPodpozycji::TPIT39_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT39_ppSumaOdpisowAmortyzacyjnych* PIT39_ppSumaOdpisowAmortyzacyjnych = nullptr;
  TPIT39_ppSumaOdpisowAmortyzacyjnychZagranica* PIT39_ppSumaOdpisowAmortyzacyjnychZagranica =
      nullptr;

 protected:
  TPoleFormularza* Pierwsza() override { return PIT39_ppSumaOdpisowAmortyzacyjnych; }
  TPoleFormularza* Druga() override { return PIT39_ppSumaOdpisowAmortyzacyjnychZagranica; }
};

// ---------------------------------------------------------------------------
// Income, the housing relief and the tax of art. 30e

// Revenue − costs + write-offs (the write-offs lowered the costs).
class TPIT39_Dochod : public TDochod {
  VAXO_NODE_CLASS(TPIT39_Dochod, TDochod)
 public:
  using TDochod::TDochod;
  void DoCalculate() override;
};

// Costs − revenue; the write-offs take no part.
class TPIT39_Strata : public TStrata {
  VAXO_NODE_CLASS(TPIT39_Strata, TStrata)
 public:
  using TStrata::TStrata;
  void DoCalculate() override;
};

VAXO_POZYCJA(TPIT39_ppWlasneCeleMieszkaniowe, TKwota2Nieujemna)

// The income exempt in the proportion of the housing expenses (25a) to the
// revenue, at most the whole income.
class TPIT39_DochodZwolnionyArt21Ust1Pkt131 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT39_DochodZwolnionyArt21Ust1Pkt131, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT39_ppWlasneCeleMieszkaniowe* PIT39_ppWlasneCeleMieszkaniowe = nullptr;
};

class TPIT39_PodstawaObliczeniaPodatku : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT39_PodstawaObliczeniaPodatku, TKwotaCNieujemna)
 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;
};

class TPIT39_PodatekOdDochArt30e : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT39_PodatekOdDochArt30e, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// The tax paid abroad (28a, from the PIT/ZG) set off up to the part of the
// tax that falls on the foreign income (art. 30e ust. 8 and 9).
class TPIT39_PodatekZaplZaGranicaArt30eUst8i9 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT39_PodatekZaplZaGranicaArt30eUst8i9, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT39_pp1PodatekZaplZaGranicaArt30eUst8i9* PIT39_pp1PodatekZaplZaGranicaArt30eUst8i9 = nullptr;
};

class TPIT39_PodatekNalezny : public TPodatek {
  VAXO_NODE_CLASS(TPIT39_PodatekNalezny, TPodatek)
 public:
  using TPodatek::TPodatek;
  void DoCalculate() override;
};

// ---------------------------------------------------------------------------
// Flat-rate taxes of art. 29, 30 and 30a

// 30a and 31a round away from zero.
class TPIT39_pp1ZryczPodDochArt29_30_30a : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT39_pp1ZryczPodDochArt29_30_30a, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  TRoundType RoundType() override { return rtUp; }
};
VAXO_POZYCJA(TPIT39_pp2ZryczPodDochArt29_30_30a, TKwotaCNieujemna)

class TPIT39_ZryczPodDochArt29_30_30a : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT39_ZryczPodDochArt29_30_30a, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT39_pp1ZryczPodDochArt29_30_30a* PIT39_pp1ZryczPodDochArt29_30_30a = nullptr;
  TPIT39_pp2ZryczPodDochArt29_30_30a* PIT39_pp2ZryczPodDochArt29_30_30a = nullptr;
};

class TPIT39_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT39_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  TRoundType RoundType() override { return rtUp; }
};
VAXO_POZYCJA(TPIT39_pp2ZryczPodatekOdDochArt30aUst1Pkt1_5, TKwota2Nieujemna)

class TPIT39_ZryczPodatekOdDochArt30aUst1Pkt1_5 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT39_ZryczPodatekOdDochArt30aUst1Pkt1_5, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT39_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5* PIT39_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5 =
      nullptr;
  TPIT39_pp2ZryczPodatekOdDochArt30aUst1Pkt1_5* PIT39_pp2ZryczPodatekOdDochArt30aUst1Pkt1_5 =
      nullptr;
};

VAXO_POZYCJA(TPIT39_pp1PodatekZaplZaGranicaArt30aUst9, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT39_pp2PodatekZaplZaGranicaArt30aUst9, TKwota2Nieujemna)

class TPIT39_PodatekZaplZaGranicaArt30aUst9 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT39_PodatekZaplZaGranicaArt30aUst9, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT39_pp1PodatekZaplZaGranicaArt30aUst9* PIT39_pp1PodatekZaplZaGranicaArt30aUst9 = nullptr;
  TPIT39_pp2PodatekZaplZaGranicaArt30aUst9* PIT39_pp2PodatekZaplZaGranicaArt30aUst9 = nullptr;
};

// 33: the first part in grosze, the second in whole złoty (footnote 3 of
// the form); never empty.
class TPIT39_RoznicaPomZryczPodAPodZaplZaGranica : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT39_RoznicaPomZryczPodAPodZaplZaGranica, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  void DoCheckErrors() override;
};

class TPIT39_KwotaDoZaplaty : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT39_KwotaDoZaplaty, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// ---------------------------------------------------------------------------
// Other sections

class TPIT39_ZryczPodDochArt44Ust1b : public TFormNode {
  VAXO_NODE_CLASS(TPIT39_ZryczPodDochArt44Ust1b, TFormNode)
 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;
  // The month m, 1 to 12.
  TPodatek* GetKwotyWMiesiacach(int m) const;

  TPodatek* PIT39_Ryczalt[12] = {};
};

VAXO_POZYCJA(TPIT39_DochPrzychWykazNaPodstArt45Ust3c, TKwota2Nieujemna)

class TPIT39_InneInformacje : public TPFTekst240 {
  VAXO_NODE_CLASS(TPIT39_InneInformacje, TPFTekst240)
 public:
  using TPFTekst240::TPFTekst240;
  void DoCalculate() override;
};

class TPIT39_IloscPITZG : public TABSLiczba {
  VAXO_NODE_CLASS(TPIT39_IloscPITZG, TABSLiczba)
 public:
  using TABSLiczba::TABSLiczba;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

VAXO_PODPIS_PODATNIKA(TPIT39_PodpisPodatnika, TPFTekst240)

VAXO_POZYCJA(TPIT39_ImieINazwiskoPelnomocnika, TPFTekst240)

// ---------------------------------------------------------------------------
// The return

class TPIT39 : public TFormularzKogoData, public TZapytaniaPIT39 {
  VAXO_NODE_CLASS(TPIT39, TFormularzKogoData)

 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override;
  TPFKwotowe* Dochod() const override;
  TPFKwotowe* DochodZwolniony() const override;
  void RecreateZalaczniki() override;
  bool IsKorekta() override;
  std::string SymbolFormularza() override { return "PIT-39"; }

  TPFTekst* NrDokumentu = nullptr;
  TPIT39_Rok* PIT39_Rok = nullptr;
  TUrzadSkarbowy* UrzadSkarbowy = nullptr;
  TCelZlozeniaFormularza* CelZlozenia = nullptr;
  TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* DaneIdentyfikacyjneIAdres = nullptr;
  TPIT39_Przychod* PIT39_Przychod = nullptr;
  TPIT39_Koszty* PIT39_Koszty = nullptr;
  TPIT39_SumaOdpisowAmortyzacyjnych* PIT39_SumaOdpisowAmortyzacyjnych = nullptr;
  TPIT39_Dochod* PIT39_Dochod = nullptr;
  TPIT39_Strata* PIT39_Strata = nullptr;
  TVaxoZG* PIT39_VaxoZG = nullptr;
  TPIT39_DochodZwolnionyArt21Ust1Pkt131* PIT39_DochodZwolnionyArt21Ust1Pkt131 = nullptr;
  TPIT39_PodstawaObliczeniaPodatku* PIT39_PodstawaObliczeniaPodatku = nullptr;
  TPIT39_PodatekOdDochArt30e* PIT39_PodatekOdDochArt30e = nullptr;
  TPIT39_PodatekZaplZaGranicaArt30eUst8i9* PIT39_PodatekZaplZaGranicaArt30eUst8i9 = nullptr;
  TPIT39_PodatekNalezny* PIT39_PodatekNalezny = nullptr;
  TPIT39_ZryczPodDochArt29_30_30a* PIT39_ZryczPodDochArt29_30_30a = nullptr;
  TPIT39_ZryczPodatekOdDochArt30aUst1Pkt1_5* PIT39_ZryczPodatekOdDochArt30aUst1Pkt1_5 = nullptr;
  TPIT39_PodatekZaplZaGranicaArt30aUst9* PIT39_PodatekZaplZaGranicaArt30aUst9 = nullptr;
  TPIT39_RoznicaPomZryczPodAPodZaplZaGranica* PIT39_RoznicaPomZryczPodAPodZaplZaGranica = nullptr;
  TPIT39_KwotaDoZaplaty* PIT39_KwotaDoZaplaty = nullptr;
  TPIT39_ZryczPodDochArt44Ust1b* PIT39_ZryczPodDochArt44Ust1b = nullptr;
  TPIT39_DochPrzychWykazNaPodstArt45Ust3c* PIT39_DochPrzychWykazNaPodstArt45Ust3c = nullptr;
  TOPP* PIT39_OPP = nullptr;
  TPIT39_InneInformacje* PIT39_InneInformacje = nullptr;
  TPIT39_IloscPITZG* PIT39_IloscPITZG = nullptr;
  TORDZUy* ORDZUy = nullptr;
  TUSPWy* USPWy = nullptr;
  TPIT39_PodpisPodatnika* PIT39_PodpisPodatnika = nullptr;
  TPIT39_ImieINazwiskoPelnomocnika* PIT39_ImieINazwiskoPelnomocnika = nullptr;
};

}  // namespace calc
