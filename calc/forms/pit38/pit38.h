#pragma once
// The PIT-38 return: capital income taxed at the flat rate of art. 30b (the
// disposal of securities and the like) from the person's PIT-8C information
// returns and from abroad through the PIT/ZG annexes, the loss of earlier
// years, the tax with the tax paid abroad set off up to the share of the
// foreign income, the flat-rate taxes of art. 29, 30 and 30a that no payer
// collected less the tax paid abroad on them, the monthly flat tax of
// art. 44 ust. 1b, the 1 % for a public-benefit organisation, and the lists
// of PIT/ZG, ORD-ZU and US/PW annexes.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_decimal.h"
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

class TPIT38;

// The PIT-38 the node lies on; nullptr outside one.
TPIT38* PIT38Wezla(const TFormNode* pNode);

VAXO_POZYCJA(TPodatekWGr, TKwota2Nieujemna)
VAXO_POZYCJA(TPodstawaObliczeniaPodatku, TKwotaCNieujemna)

VAXO_POZYCJA(TPIT38_Rok, TRok)

// ---------------------------------------------------------------------------
// Amounts the person's PIT-8C forms bring in

// An amount whose adding machine holds one calculated item "Dane z PIT-8C",
// the sum of the person's PIT-8C forms; the user may add items of his own.
class TPIT38_KwotaZPIT8C : public TPrzychody {
  VAXO_NODE_CLASS(TPIT38_KwotaZPIT8C, TPrzychody)

 public:
  using TPrzychody::TPrzychody;
  void DoCalculate() override;
  void DodajDaneZPIT8C();

 protected:
  // The amount of the PIT-8C taken over; unassigned when the form brings
  // none.
  virtual Variant KwotaPIT8C(TFormularz& pForm) = 0;
};

// Revenue shown as computed by the payer (19), and with it its costs (20);
// and the rule of the two checks: one filled without the other.
class TPIT38_PrzychPIT8C : public TPIT38_KwotaZPIT8C {
  VAXO_NODE_CLASS(TPIT38_PrzychPIT8C, TPrzychody)
 public:
  using TPIT38_KwotaZPIT8C::TPIT38_KwotaZPIT8C;
  void DoCheckErrors() override;

 protected:
  Variant KwotaPIT8C(TFormularz& pForm) override;
};

class TPIT38_KosztyPIT8C : public TPIT38_KwotaZPIT8C {
  VAXO_NODE_CLASS(TPIT38_KosztyPIT8C, TPrzychody)
 public:
  using TPIT38_KwotaZPIT8C::TPIT38_KwotaZPIT8C;
  void DoCheckErrors() override;

 protected:
  Variant KwotaPIT8C(TFormularz& pForm) override;
};

// 21a and 22a: the securities of art. 19 a PIT-8C shows as taxable in
// whole or in part.
class TPIT38_ppInnePrzychody_Przych : public TPIT38_KwotaZPIT8C {
  VAXO_NODE_CLASS(TPIT38_ppInnePrzychody_Przych, TPrzychody)
 public:
  using TPIT38_KwotaZPIT8C::TPIT38_KwotaZPIT8C;
  void DoCheckErrors() override;

 protected:
  Variant KwotaPIT8C(TFormularz& pForm) override;
};

class TPIT38_ppInnePrzychody_Koszty : public TPIT38_KwotaZPIT8C {
  VAXO_NODE_CLASS(TPIT38_ppInnePrzychody_Koszty, TPrzychody)
 public:
  using TPIT38_KwotaZPIT8C::TPIT38_KwotaZPIT8C;
  void DoCheckErrors() override;

 protected:
  Variant KwotaPIT8C(TFormularz& pForm) override;
};

class TPrzychodyPIT8C : public TFormNode {
  VAXO_NODE_CLASS(TPrzychodyPIT8C, TFormNode)
 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPIT38_PrzychPIT8C* PIT38_PrzychPIT8C = nullptr;
  TPIT38_KosztyPIT8C* PIT38_KosztyPIT8C = nullptr;
};

// ---------------------------------------------------------------------------
// Amounts the PIT/ZG annexes bring in (21b, 22b, 31a)

class TPIT38_KwotaZPITZG : public TPodatekWGr {
  VAXO_NODE_CLASS(TPIT38_KwotaZPITZG, TPodatekWGr)

 public:
  using TPodatekWGr::TPodatekWGr;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;

 protected:
  using TKolumna = TRodzajKwotyPITZG;
  virtual TKolumna Kolumna() const = 0;
};

#define VAXO_PIT38_KWOTA_Z_PITZG(Name, pKolumna)                     \
  class Name : public TPIT38_KwotaZPITZG {                           \
    VAXO_NODE_CLASS(Name, TPodatekWGr)                               \
   public:                                                           \
    using TPIT38_KwotaZPITZG::TPIT38_KwotaZPITZG;                    \
                                                                     \
   protected:                                                        \
    TKolumna Kolumna() const override { return TKolumna::pKolumna; } \
  };
VAXO_PIT38_KWOTA_Z_PITZG(TPIT38_ppInnePrzychody_PrzychZZagranicy, Przychod)
VAXO_PIT38_KWOTA_Z_PITZG(TPIT38_ppInnePrzychody_KosztyZZagranicy, Koszty)
VAXO_PIT38_KWOTA_Z_PITZG(TPIT38_pp1PodatekZaplZaGranicaArt30bUst5a5b, Podatek)
#undef VAXO_PIT38_KWOTA_Z_PITZG

// ---------------------------------------------------------------------------
// Sums of two sub-positions, empty when both are

class TPIT38_SumaDwoch : public TSumaPodpozycji<TPodatekWGr> {
  VAXO_NODE_CLASS(TPIT38_SumaDwoch, TPodatekWGr)

 public:
  using TSumaPodpozycji<TPodatekWGr>::TSumaPodpozycji;
};

class TPIT38_InnePrzychody_Przych : public TPIT38_SumaDwoch {
  VAXO_NODE_CLASS(TPIT38_InnePrzychody_Przych, TPodatekWGr)
 public:
  using TPIT38_SumaDwoch::TPIT38_SumaDwoch;
  void InitializeChilds() override;

  TPIT38_ppInnePrzychody_Przych* PIT38_ppInnePrzychody_Przych = nullptr;
  TPIT38_ppInnePrzychody_PrzychZZagranicy* PIT38_ppInnePrzychody_PrzychZZagranicy = nullptr;

 protected:
  TPoleFormularza* Pierwsza() override { return PIT38_ppInnePrzychody_Przych; }
  TPoleFormularza* Druga() override { return PIT38_ppInnePrzychody_PrzychZZagranicy; }
};

class TPIT38_InnePrzychody_Koszty : public TPIT38_SumaDwoch {
  VAXO_NODE_CLASS(TPIT38_InnePrzychody_Koszty, TPodatekWGr)
 public:
  using TPIT38_SumaDwoch::TPIT38_SumaDwoch;
  void InitializeChilds() override;

  TPIT38_ppInnePrzychody_Koszty* PIT38_ppInnePrzychody_Koszty = nullptr;
  TPIT38_ppInnePrzychody_KosztyZZagranicy* PIT38_ppInnePrzychody_KosztyZZagranicy = nullptr;

 protected:
  TPoleFormularza* Pierwsza() override { return PIT38_ppInnePrzychody_Koszty; }
  TPoleFormularza* Druga() override { return PIT38_ppInnePrzychody_KosztyZZagranicy; }
};

// The section of other revenue (21, 22), which holds the PIT/ZG list.
class TInnePrzychody : public TFormNode {
  VAXO_NODE_CLASS(TInnePrzychody, TFormNode)

 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;

  TPIT38_InnePrzychody_Przych* PIT38_InnePrzychody_Przych = nullptr;
  TPIT38_InnePrzychody_Koszty* PIT38_InnePrzychody_Koszty = nullptr;
  // Made by the section, with the return's whose-data.
  TVaxoZG* VaxoZG = nullptr;
};

// 23 = 19 + 21; 24 = 20 + 22.
class TPIT38_RazemPrzych : public TPIT38_SumaDwoch {
  VAXO_NODE_CLASS(TPIT38_RazemPrzych, TPodatekWGr)
 public:
  using TPIT38_SumaDwoch::TPIT38_SumaDwoch;

 protected:
  TPoleFormularza* Pierwsza() override;
  TPoleFormularza* Druga() override;
};

class TPIT38_RazemKoszty : public TPIT38_SumaDwoch {
  VAXO_NODE_CLASS(TPIT38_RazemKoszty, TPodatekWGr)
 public:
  using TPIT38_SumaDwoch::TPIT38_SumaDwoch;

 protected:
  TPoleFormularza* Pierwsza() override;
  TPoleFormularza* Druga() override;
};

// ---------------------------------------------------------------------------
// Income, loss and the tax of art. 30b

class TPIT38_RazemDochod : public TDochod {
  VAXO_NODE_CLASS(TPIT38_RazemDochod, TDochod)
 public:
  using TDochod::TDochod;
  void DoCalculate() override;
};

class TPIT38_RazemStrata : public TStrata {
  VAXO_NODE_CLASS(TPIT38_RazemStrata, TStrata)
 public:
  using TStrata::TStrata;
  void DoCalculate() override;
};

// Typed; it may not exceed the income.
class TPIT38_StratyZLatUbieglych : public TStrata {
  VAXO_NODE_CLASS(TPIT38_StratyZLatUbieglych, TStrata)
 public:
  using TStrata::TStrata;
  void DoCheckErrors() override;
};

class TPIT38_PodstawaObliczeniaPodatku : public TPodstawaObliczeniaPodatku {
  VAXO_NODE_CLASS(TPIT38_PodstawaObliczeniaPodatku, TPodstawaObliczeniaPodatku)
 public:
  using TPodstawaObliczeniaPodatku::TPodstawaObliczeniaPodatku;
  void DoCalculate() override;
};

// The rate of art. 30b ust. 1 (19 %), filled while there is a tax base; a
// rate typed otherwise is reported and the tax is computed at 19 %.
class TPIT38_StawkaPodatku : public TPFProcent {
  VAXO_NODE_CLASS(TPIT38_StawkaPodatku, TPFProcent)
 public:
  using TPFProcent::TPFProcent;
  static constexpr int kStawka = 19;
  void DoCalculate() override;
  std::string OutputFormat() override { return "0.00"; }
  TOwned<TError> DataRequiredError() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

class TPIT38_PodatekOdDochArt30b : public TPodatekWGr {
  VAXO_NODE_CLASS(TPIT38_PodatekOdDochArt30b, TPodatekWGr)
 public:
  using TPodatekWGr::TPodatekWGr;
  void DoCalculate() override;
};

// The tax paid abroad (31a, from the PIT/ZG) set off up to the part of the
// tax that falls on the foreign income (art. 30b ust. 5a and 5b).
class TPIT38_PodatekZaplZaGranicaArt30bUst5a5b : public TPodatekWGr {
  VAXO_NODE_CLASS(TPIT38_PodatekZaplZaGranicaArt30bUst5a5b, TPodatekWGr)
 public:
  using TPodatekWGr::TPodatekWGr;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT38_pp1PodatekZaplZaGranicaArt30bUst5a5b* PIT38_pp1PodatekZaplZaGranicaArt30bUst5a5b = nullptr;
};

class TPIT38_PodatekNalezny : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT38_PodatekNalezny, TKwotaCNieujemna)
 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;
};

// ---------------------------------------------------------------------------
// Flat-rate taxes of art. 29, 30 and 30a

// 33a and 34a round away from zero.
class TPIT38_pp1ZryczPodDochArt29_30_30a : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT38_pp1ZryczPodDochArt29_30_30a, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  TRoundType RoundType() override { return rtUp; }
};
VAXO_POZYCJA(TPIT38_pp2ZryczPodDochArt29_30_30a, TKwotaCNieujemna)

class TPIT38_ZryczPodDochArt29_30_30a : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT38_ZryczPodDochArt29_30_30a, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT38_pp1ZryczPodDochArt29_30_30a* PIT38_pp1ZryczPodDochArt29_30_30a = nullptr;
  TPIT38_pp2ZryczPodDochArt29_30_30a* PIT38_pp2ZryczPodDochArt29_30_30a = nullptr;
};

class TPIT38_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT38_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  TRoundType RoundType() override { return rtUp; }
};
VAXO_POZYCJA(TPIT38_pp2ZryczPodatekOdDochArt30aUst1Pkt1_5, TKwota2Nieujemna)

class TPIT38_ZryczPodatekOdDochArt30aUst1Pkt1_5 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT38_ZryczPodatekOdDochArt30aUst1Pkt1_5, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT38_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5* PIT38_pp1ZryczPodatekOdDochArt30aUst1Pkt1_5 =
      nullptr;
  TPIT38_pp2ZryczPodatekOdDochArt30aUst1Pkt1_5* PIT38_pp2ZryczPodatekOdDochArt30aUst1Pkt1_5 =
      nullptr;
};

VAXO_POZYCJA(TPIT38_pp1PodatekZaplZaGranicaArt30aUst9, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT38_pp2PodatekZaplZaGranicaArt30aUst9, TKwota2Nieujemna)

// The tax paid abroad of art. 30a ust. 9, each part at most its flat-rate
// tax (34a, 34b).
class TPIT38_PodatekZaplZaGranicaArt30aUst9 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT38_PodatekZaplZaGranicaArt30aUst9, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT38_pp1PodatekZaplZaGranicaArt30aUst9* PIT38_pp1PodatekZaplZaGranicaArt30aUst9 = nullptr;
  TPIT38_pp2PodatekZaplZaGranicaArt30aUst9* PIT38_pp2PodatekZaplZaGranicaArt30aUst9 = nullptr;
};

// The two partial differences behind 36, kept by the return.
VAXO_ZMIENNA(TPIT38_pp1RoznicaPomZryczPodAPodZaplZaGranica, TKwota2)
VAXO_ZMIENNA(TPIT38_pp2RoznicaPomZryczPodAPodZaplZaGranica, TKwota2)

// 36: the first part in grosze, the second in whole złoty (footnote 5 of
// the form).
class TPIT38_RoznicaPomZryczPodAPodZaplZaGranica : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT38_RoznicaPomZryczPodAPodZaplZaGranica, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  void DoCheckErrors() override;
};

class TPIT38_KwotaDoZaplaty : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT38_KwotaDoZaplaty, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// ---------------------------------------------------------------------------
// Other sections

// One month of the flat tax of art. 44 ust. 1b.
VAXO_POZYCJA(TPIT38_Ryczalt, TKwotaCNieujemna)

class TPIT38_ZryczPodDochodArt44ust1b : public TFormNode {
  VAXO_NODE_CLASS(TPIT38_ZryczPodDochodArt44ust1b, TFormNode)
 public:
  using TFormNode::TFormNode;
  void InitializeChilds() override;
  // The month m, 1 to 12.
  TPIT38_Ryczalt* GetKwotyWMiesiacach(int m) const;

  TPIT38_Ryczalt* Miesiace[12] = {};
};

VAXO_POZYCJA(TPIT38_DochodyArt45Ust3c, TKwota2Nieujemna)

// The additional information, with the note on footnote 5 while 36 has
// grosze.
class TPIT38_InneInformacje : public TPFTekst240 {
  VAXO_NODE_CLASS(TPIT38_InneInformacje, TPFTekst240)
 public:
  using TPFTekst240::TPFTekst240;
  void DoCalculate() override;
  // Takes every copy of the note out of the text.
  void UsunAdnotacje();
};

class TPIT38_IloscPITZG : public TABSLiczba {
  VAXO_NODE_CLASS(TPIT38_IloscPITZG, TABSLiczba)
 public:
  using TABSLiczba::TABSLiczba;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

VAXO_PODPIS_PODATNIKA(TPIT38_PodpisPodatnika, TPFTekst240)

VAXO_POZYCJA(TPIT38_ImieINazwiskoPelnomocnika, TPFTekst240)

// ---------------------------------------------------------------------------
// The return

class TPIT38 : public TFormularzKogoData, public TZapytaniaPIT38 {
  VAXO_NODE_CLASS(TPIT38, TFormularzKogoData)

 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override;
  void RecreateZalaczniki() override;
  bool IsKorekta() override;
  std::string SymbolFormularza() override { return "PIT-38"; }
  TPFKwotowe* RazemDochod() const override;

  TDaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* DaneIdentyfikacyjneIAdres = nullptr;
  TPFTekst* NrDokumentu = nullptr;
  TPIT38_Rok* PIT38_Rok = nullptr;
  TUrzadSkarbowy* UrzadSkarbowy = nullptr;
  TCelZlozeniaFormularza* CelZlozenia = nullptr;
  TPrzychodyPIT8C* PrzychodyPIT8C = nullptr;
  TInnePrzychody* InnePrzychody = nullptr;
  TPIT38_RazemPrzych* PIT38_RazemPrzych = nullptr;
  TPIT38_RazemKoszty* PIT38_RazemKoszty = nullptr;
  TPIT38_RazemDochod* PIT38_RazemDochod = nullptr;
  TPIT38_RazemStrata* PIT38_RazemStrata = nullptr;
  TPIT38_StratyZLatUbieglych* PIT38_StratyZLatUbieglych = nullptr;
  TPIT38_PodstawaObliczeniaPodatku* PIT38_PodstawaObliczeniaPodatku = nullptr;
  TPIT38_StawkaPodatku* PIT38_StawkaPodatku = nullptr;
  TPIT38_PodatekOdDochArt30b* PIT38_PodatekOdDochArt30b = nullptr;
  TPIT38_PodatekZaplZaGranicaArt30bUst5a5b* PIT38_PodatekZaplZaGranicaArt30bUst5a5b = nullptr;
  TPIT38_PodatekNalezny* PIT38_PodatekNalezny = nullptr;
  TPIT38_ZryczPodDochArt29_30_30a* PIT38_ZryczPodDochArt29_30_30a = nullptr;
  TPIT38_ZryczPodatekOdDochArt30aUst1Pkt1_5* PIT38_ZryczPodatekOdDochArt30aUst1Pkt1_5 = nullptr;
  TPIT38_PodatekZaplZaGranicaArt30aUst9* PIT38_PodatekZaplZaGranicaArt30aUst9 = nullptr;
  TPIT38_RoznicaPomZryczPodAPodZaplZaGranica* PIT38_RoznicaPomZryczPodAPodZaplZaGranica = nullptr;
  TPIT38_KwotaDoZaplaty* PIT38_KwotaDoZaplaty = nullptr;
  TPIT38_ZryczPodDochodArt44ust1b* PIT38_ZryczPodDochodArt44ust1b = nullptr;
  TPIT38_DochodyArt45Ust3c* PIT38_DochodyArt45Ust3c = nullptr;
  TOPP* PIT38_OPP = nullptr;
  TPIT38_InneInformacje* PIT38_InneInformacje = nullptr;
  TPIT38_IloscPITZG* PIT38_IloscPITZG = nullptr;
  TPIT38_PodpisPodatnika* PIT38_PodpisPodatnika = nullptr;
  TPIT38_ImieINazwiskoPelnomocnika* PIT38_ImieINazwiskoPelnomocnika = nullptr;
  TORDZUy* ORDZUy = nullptr;
  TUSPWy* USPWy = nullptr;
  TPIT38_pp1RoznicaPomZryczPodAPodZaplZaGranica* PIT38_pp1RoznicaPomZryczPodAPodZaplZaGranica =
      nullptr;
  TPIT38_pp2RoznicaPomZryczPodAPodZaplZaGranica* PIT38_pp2RoznicaPomZryczPodAPodZaplZaGranica =
      nullptr;
};

}  // namespace calc
