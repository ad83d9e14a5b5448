#pragma once
// The PIT-36L return (flat-rate tax on business income) and its PIT-36LS
// variant filed by an enterprise in inheritance: the header and the
// identification of the person, the title strike-outs with the positions
// each variant must leave empty, the boxes and years of the art. 44 ust. 7a
// exemption the PIT/Z keeps in step with, the income from the business and
// the special branches of agricultural production with the deductions from
// it (pit36l_income.h, pit36l_deductions.h), the foreign business income
// and the tax paid abroad taken from the PIT/ZG (pit36l_foreign.h), the tax
// with the deductions from it (pit36l_tax.h), the advances, the flat-rate
// taxes and the settlement (pit36l_settlement.h), the 1 % for a
// public-benefit organisation, the annex lists with their counts and the
// checks of the whole return.
#include <string>
#include <vector>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/annex_lists.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/large_family_card.h"
#include "calc/forms/common/opp.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/common/signature.h"
#include "calc/forms/common/strike_out_pair.h"
#include "calc/forms/pit36l/pit36l_deductions.h"
#include "calc/forms/pit36l/pit36l_foreign.h"
#include "calc/forms/pit36l/pit36l_income.h"
#include "calc/forms/pit36l/pit36l_settlement.h"
#include "calc/forms/pit36l/pit36l_tax.h"

namespace calc {

class TPIT36L;

// The PIT-36L the node lies on; nullptr outside one.
TPIT36L* PIT36LWezla(const TFormNode* pNode);

// ---------------------------------------------------------------------------
// The art. 44 ust. 7a exemption

// Box 11 (PIT-36L) and box 11b (PIT-36LS): the filer adds back in the five
// years after the exemption, which a PIT/Z shows; ticked exactly when the
// return holds a PIT/Z, on its own variant only.
class TPIT36L_BoksDoliczenia : public TPFLogiczne {
  VAXO_NODE_CLASS(TPIT36L_BoksDoliczenia, TPFLogiczne)
 public:
  using TPFLogiczne::TPFLogiczne;
  void DoCalculate() override;
  void DoCheckErrors() override;

 protected:
  // The box belongs to the PIT-36LS variant (11b), else to the PIT-36L (11).
  virtual bool WariantSpadku() const = 0;
};

class TPIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f : public TPIT36L_BoksDoliczenia {
  VAXO_NODE_CLASS(TPIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f, TPIT36L_BoksDoliczenia)
 public:
  using TPIT36L_BoksDoliczenia::TPIT36L_BoksDoliczenia;

 protected:
  bool WariantSpadku() const override { return false; }
};

class TPIT36L_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku : public TPIT36L_BoksDoliczenia {
  VAXO_NODE_CLASS(TPIT36L_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku, TPIT36L_BoksDoliczenia)
 public:
  using TPIT36L_BoksDoliczenia::TPIT36L_BoksDoliczenia;

 protected:
  bool WariantSpadku() const override { return true; }
};

// Position 12.1: the year of the exemption, typed (or brought from the
// PIT/Z), never shown as computed.
class TPIT36L_RokZwolnieniaArt44Ust7a : public TPFNumeryczne {
  VAXO_NODE_CLASS(TPIT36L_RokZwolnieniaArt44Ust7a, TPFNumeryczne)
 public:
  using TPFNumeryczne::TPFNumeryczne;
  void DoCalculate() override;
  void DoCheckErrors() override;
};

// Position 12.2: the same year on the PIT-36LS.
VAXO_POZYCJA(TPIT36L_RokZwolnieniaArt44Ust7aZmarlPrzeds, TPFNumeryczne)

// The header

// Position 4: the tax year; no lower bound of its own.
class TPIT36L_Rok : public TRok {
  VAXO_NODE_CLASS(TPIT36L_Rok, TRok)
 public:
  using TRok::TRok;
  std::int32_t Min() override { return 0; }
};

VAXO_POZYCJA(TPIT36L_InfDodatDokumentacjaArt25aUst1, TPFLogiczne)

// Position 154: on paper the filer signs by hand.
VAXO_PODPIS_PODATNIKA(TPIT36L_PodpisPodatnika, TPFTekst240)

VAXO_POZYCJA(TPIT36L_ImieINazwiskoPelnomocnika, TPFTekst)
VAXO_POZYCJA(TPIT36L_ImieNazwPodpisZarzadcySukcesyj, TPFTekst)

// ---------------------------------------------------------------------------
// Annex lists and their counts

// The last PIT/B stays while the return has a PIT/Z or a PIT/BR.
class TPIT36L_VaxoB : public TVaxoB {
  VAXO_NODE_CLASS(TPIT36L_VaxoB, TVaxoB)
 public:
  using TVaxoB::TVaxoB;
  bool RemoveItem(int Index) override;
};

// One PIT/Z, after a PIT/B of the return.
class TPIT36L_VaxoZ : public TVaxoZ {
  VAXO_NODE_CLASS(TPIT36L_VaxoZ, TVaxoZ)
 public:
  using TVaxoZ::TVaxoZ;
  TFormularz* AddPITZ() override;
};

// A PIT/BR, after a PIT/B of the return.
class TPIT36L_VaxoBR : public TVaxoBR {
  VAXO_NODE_CLASS(TPIT36L_VaxoBR, TVaxoBR)
 public:
  using TVaxoBR::TVaxoBR;
  TFormularz* AddPITBR() override;
};

// One OSDP in each list of the pair.
class TPIT36L_VaxoOSDP : public TVaxoOSDP {
  VAXO_NODE_CLASS(TPIT36L_VaxoOSDP, TVaxoOSDP)
 public:
  using TVaxoOSDP::TVaxoOSDP;
  TFormularz* AddOSDP() override;
};

// The OSDP lists of the return's person (first) and of the other spouse.
class TPIT36L_VaxoOSDPMalzonkow : public TFormulKogoData {
  VAXO_NODE_CLASS(TPIT36L_VaxoOSDPMalzonkow, TFormulKogoData)
 public:
  using TFormulKogoData::TFormulKogoData;
  void InitializeChilds() override;
  // 1: the person's list, 2: the other spouse's.
  TPIT36L_VaxoOSDP* GetVaxoOSDP(int pIndex) const;
  // The list of the person with whose-data pKogo.
  TPIT36L_VaxoOSDP* VaxoOSDPOsoby(TKogoDane pKogo) const;

 private:
  TPIT36L_VaxoOSDP* FOsoby = nullptr;
  TPIT36L_VaxoOSDP* FMalzonka = nullptr;
};

// Positions 146 to 152: the number of annexes of a list. The typed number
// that differs is explained by the messages the count gives.
class TPIT36L_IloscZalacznikow : public TABSLiczba {
  VAXO_NODE_CLASS(TPIT36L_IloscZalacznikow, TABSLiczba)
 public:
  using TABSLiczba::TABSLiczba;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;

 protected:
  struct TOpisIlosci {
    TFormulDataList* Lista = nullptr;
    // Every annex counts, enabled or not.
    bool Wszystkie = false;
    const char* Niezgodna = "";
    const char* BrakZalacznikow = "";
    TErrorWeight Waga = errHigh;
    // The explanation only under the full check.
    bool TylkoPelneSprawdzenie = false;
  };
  virtual TOpisIlosci Opis(TPIT36L& pPit) = 0;
};

#define VAXO_PIT36L_ILOSC(Name)                               \
  class Name : public TPIT36L_IloscZalacznikow {              \
    VAXO_NODE_CLASS(Name, TPIT36L_IloscZalacznikow)           \
   public:                                                    \
    using TPIT36L_IloscZalacznikow::TPIT36L_IloscZalacznikow; \
                                                              \
   protected:                                                 \
    TOpisIlosci Opis(TPIT36L& pPit) override;                 \
  };

VAXO_PIT36L_ILOSC(TPIT36L_IloscPITB)
VAXO_PIT36L_ILOSC(TPIT36L_IloscPITBR)
VAXO_PIT36L_ILOSC(TPIT36L_IloscPITDS)
VAXO_PIT36L_ILOSC(TPIT36L_IloscSprOUstalaniuCeny)
VAXO_PIT36L_ILOSC(TPIT36L_IloscPITMIT)
#undef VAXO_PIT36L_ILOSC

// The PIT/TP annexes of the older form, typed as the filer counts them.
VAXO_POZYCJA(TPIT36L_IloscPITTP, TABSLiczba)

// Position 147: the PIT/Z annexes, enabled or not; only one may be.
class TPIT36L_IloscPITZ : public TABSLiczba {
  VAXO_NODE_CLASS(TPIT36L_IloscPITZ, TABSLiczba)
 public:
  using TABSLiczba::TABSLiczba;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

// ---------------------------------------------------------------------------
// The return

class TPIT36L : public TFormularzKogoData {
  VAXO_NODE_CLASS(TPIT36L, TFormularzKogoData)
 public:
  using TFormularzKogoData::TFormularzKogoData;
  void InitializeChilds() override;
  void RecreateZalaczniki() override;
  void DoCheckErrors() override;
  std::string SymbolFormularza() override { return "PIT-36L"; }
  bool IsKorekta() override;
  // Filed as PIT-36LS: "PIT-36L" struck out and "PIT-36LS" not.
  bool GetSTypeFormul() override;
  // Every rule of the plain PIT-36L applies (the return is not a PIT-36LS).
  bool CzyPIT36L() { return !GetSTypeFormul(); }

  TPFTekst* NrDokumentu = nullptr;
  TPIT36L_Rok* PIT36L_Rok = nullptr;
  TUrzadSkarbowy* UrzadSkarbowy = nullptr;
  TCelZlozeniaFormularza* CelZlozenia = nullptr;
  // Only in the years with returns of an enterprise in inheritance.
  TPIT36L_SkresleniePIT36L* PIT36L_SkresleniePIT36L = nullptr;
  TPIT36L_SkresleniePIT36LS* PIT36L_SkresleniePIT36LS = nullptr;
  TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
  TPIT36L_InfDodatDokumentacjaArt25aUst1* PIT36L_InfDodatDokumentacjaArt25aUst1 = nullptr;
  TPIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f* PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f = nullptr;
  // Only in the years with returns of an enterprise in inheritance.
  TPIT36L_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku*
      PIT36L_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku = nullptr;
  TPIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea* PIT36L_InfDodatZwrotNiewykorzystOdliczArt26ea =
      nullptr;
  TPIT36L_RokZwolnieniaArt44Ust7a* PIT36L_RokZwolnieniaArt44Ust7a = nullptr;
  // Only in the years with returns of an enterprise in inheritance.
  TPIT36L_RokZwolnieniaArt44Ust7aZmarlPrzeds* PIT36L_RokZwolnieniaArt44Ust7aZmarlPrzeds = nullptr;
  TPIT36L_PrzychDG* PIT36L_PrzychDG = nullptr;
  TPIT36L_KosztyDG* PIT36L_KosztyDG = nullptr;
  TPIT36L_DochodDG* PIT36L_DochodDG = nullptr;
  TPIT36L_StrataDG* PIT36L_StrataDG = nullptr;
  TPIT36L_ZaliczkaDG* PIT36L_ZaliczkaDG = nullptr;
  TPIT36L_PrzychDSPR* PIT36L_PrzychDSPR = nullptr;
  TPIT36L_KosztyDSPR* PIT36L_KosztyDSPR = nullptr;
  TPIT36L_DochodDSPR* PIT36L_DochodDSPR = nullptr;
  TPIT36L_StrataDSPR* PIT36L_StrataDSPR = nullptr;
  TPIT36L_ZaliczkaDSPR* PIT36L_ZaliczkaDSPR = nullptr;
  // 23, 26, 30 and 50 only in the years that have them.
  TPIT36L_DochZwolOdPodArt21Ust1Pkt63b* PIT36L_DochZwolOdPodArt21Ust1Pkt63b = nullptr;
  TPIT36L_StratyZLatUbieglych_zrodla* PIT36L_StratyZLatUbieglych_zrodla = nullptr;
  TPIT36L_StratyZLatUbieglych* PIT36L_StratyZLatUbieglych = nullptr;
  TPIT36L_SkladkiZUS* PIT36L_SkladkiZUS = nullptr;
  TPIT36L_ZagraniczneSkladkiZUS* PIT36L_ZagraniczneSkladkiZUS = nullptr;
  TPIT36L_WplatyNaKontoIKZE* PIT36L_WplatyNaKontoIKZE = nullptr;
  TPIT36L_DochodPoOdliczeniach* PIT36L_DochodPoOdliczeniach = nullptr;
  TPIT36L_KwKosztKwalifikWykazNaPITBR* PIT36L_KwKosztKwalifikWykazNaPITBR = nullptr;
  TPIT36L_OdliczZTytKosztKwalifikWRokuPodatk* PIT36L_OdliczZTytKosztKwalifikWRokuPodatk = nullptr;
  TPIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8*
      PIT36L_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8 = nullptr;
  TPIT36L_OdliczeniaDoKtorychUtraconoPrawo* PIT36L_OdliczeniaDoKtorychUtraconoPrawo = nullptr;
  TPIT36L_ZwiekszeniePodstOpodatkowania* PIT36L_ZwiekszeniePodstOpodatkowania = nullptr;
  TPIT36L_ZmniejszenieStratyDG* PIT36L_ZmniejszenieStratyDG = nullptr;
  TPIT36L_ZmniejszenieStratyDSPR* PIT36L_ZmniejszenieStratyDSPR = nullptr;
  TPIT36L_StrataDGPoZmniejszeniach* PIT36L_StrataDGPoZmniejszeniach = nullptr;
  TPIT36L_StrataDSPRPoZmniejszeniach* PIT36L_StrataDSPRPoZmniejszeniach = nullptr;
  TPIT36L_DochodDoOpodatkowania* PIT36L_DochodDoOpodatkowania = nullptr;
  TPIT36L_PodstawaObliczeniaPodatku* PIT36L_PodstawaObliczeniaPodatku = nullptr;
  TPIT36L_ObliczonyPodatek* PIT36L_ObliczonyPodatek = nullptr;
  TPIT36L_DoliczeniaDoPodatku* PIT36L_DoliczeniaDoPodatku = nullptr;
  TPIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5* PIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5 =
      nullptr;
  TPIT36L_Podatek* PIT36L_Podatek = nullptr;
  TPIT36L_SkladkaZdrowotna* PIT36L_SkladkaZdrowotna = nullptr;
  TPIT36L_ZagranicznaSkladkaZdrowotna* PIT36L_ZagranicznaSkladkaZdrowotna = nullptr;
  TPIT36L_UlgaArt27g* PIT36L_UlgaArt27g = nullptr;
  TPIT36L_PodatekPoOdliczeniu* PIT36L_PodatekPoOdliczeniu = nullptr;
  TPIT36L_PodatekNalezny* PIT36L_PodatekNalezny = nullptr;
  TPIT36L_SumaNaleznychZaliczekZaRok* PIT36L_SumaNaleznychZaliczekZaRok = nullptr;
  TPIT36L_RoznicaPomPodatkiemNalASumaZaliczek* PIT36L_RoznicaPomPodatkiemNalASumaZaliczek = nullptr;
  TPIT36L_RoznicaPomSumaZaliczekAPodatkiemNal* PIT36L_RoznicaPomSumaZaliczekAPodatkiemNal = nullptr;
  TPIT36L_ZryczPodDochArt29_30_30a* PIT36L_ZryczPodDochArt29_30_30a = nullptr;
  TPIT36L_ZryczPodObliczOdPrzychPozaRP* PIT36L_ZryczPodObliczOdPrzychPozaRP = nullptr;
  TPIT36L_PodatekZaplZaGranicaArt30aUst9* PIT36L_PodatekZaplZaGranicaArt30aUst9 = nullptr;
  TPIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica*
      PIT36L_RoznicaPomZryczPodatkiemAPodZaplZaGranica = nullptr;
  TPIT36L_KwotaDoZaplaty* PIT36L_KwotaDoZaplaty = nullptr;
  TPIT36L_Nadplata* PIT36L_Nadplata = nullptr;
  TPIT36L_DochPrzychWykazNaPodstArt45Ust3c* PIT36L_DochPrzychWykazNaPodstArt45Ust3c = nullptr;
  TOPP* OPP = nullptr;
  TPIT36L_InneInformacje* PIT36L_InneInformacje = nullptr;
  TPIT36L_IloscPITB* PIT36L_IloscPITB = nullptr;
  TPIT36L_IloscPITZ* PIT36L_IloscPITZ = nullptr;
  TPIT36L_IloscPITZG* PIT36L_IloscPITZG = nullptr;
  TPIT36L_IloscPITBR* PIT36L_IloscPITBR = nullptr;
  TPIT36L_IloscPITDS* PIT36L_IloscPITDS = nullptr;
  // Only in the years with the PIT/MIT annex.
  TPIT36L_IloscPITMIT* PIT36L_IloscPITMIT = nullptr;
  TPIT36L_IloscSprOUstalaniuCeny* PIT36L_IloscSprOUstalaniuCeny = nullptr;
  // Only in the years without the new PIT/TP form.
  TPIT36L_IloscPITTP* PIT36L_IloscPITTP = nullptr;
  TPIT36L_PodpisPodatnika* PIT36L_PodpisPodatnika = nullptr;
  TPIT36L_ImieINazwiskoPelnomocnika* PIT36L_ImieINazwiskoPelnomocnika = nullptr;
  TPIT36L_VaxoB* PIT36L_VaxoB = nullptr;
  TPIT36L_VaxoZ* PIT36L_VaxoZ = nullptr;
  TVaxoZG* PIT36L_VaxoZG = nullptr;
  TSPRMTy* PIT36L_SPRMTy = nullptr;
  TORDZUy* ORDZUy = nullptr;
  TUSPWy* USPWy = nullptr;
  TVaxoDS* PIT36L_VaxoDS = nullptr;
  TPIT36L_VaxoBR* PIT36L_VaxoBR = nullptr;
  TVaxoTP* PIT36L_VaxoTP = nullptr;
  // Only in the years with the new PIT/TP form and the PIT/MIT annex.
  TVaxoTPNew* PIT36L_VaxoTPNew = nullptr;
  TVaxoMIT* PIT36L_VaxoMIT = nullptr;
  TPIT36L_VaxoOSDPMalzonkow* VaxoOSDP = nullptr;
  TPIT36L_Progresja* PIT36L_Progresja = nullptr;
  TPIT36L_StrataNieodliczPrzezZmarlPrzeds* PIT36L_StrataNieodliczPrzezZmarlPrzeds = nullptr;
  TPIT36L_InneOdliczenNiewymPowyzej* PIT36L_InneOdliczenNiewymPowyzej = nullptr;
  TPIT36L_InneOdliczenOdPodatkNiewymPowyzej* PIT36L_InneOdliczenOdPodatkNiewymPowyzej = nullptr;
  // The monthly tables (only in the years with the art. 30g tax): advances
  // due (56 to 61, 80 to 85), art. 30g tax due (62 to 67, 87 to 92) and
  // paid (68 to 73, 94 to 99), advances paid (74 to 79, 101 to 106).
  TKwotyMiesieczne PIT36L_NaleznZalArt44Ust1Pkt1M{};
  TKwotyMiesieczne PIT36L_NaleznPodatekArt30gM{};
  TKwotyMiesieczne PIT36L_ZaplaconPodatekArt30gM{};
  TKwotyMiesieczne PIT36L_ZaplaconZalArt44Ust1Pkt1M{};
  TPIT36L_NaleznZalArt44Ust1Pkt1Razem* PIT36L_NaleznZalArt44Ust1Pkt1Razem = nullptr;
  TPIT36L_NaleznPodatekArt30gRazem* PIT36L_NaleznPodatekArt30gRazem = nullptr;
  TPIT36L_ZaplaconPodatekArt30gRazem* PIT36L_ZaplaconPodatekArt30gRazem = nullptr;
  TPIT36L_ZaplaconZalArt44Ust1Pkt1Razem* PIT36L_ZaplaconZalArt44Ust1Pkt1Razem = nullptr;
  TPIT36L_ZryczPodDochArt44Ust1b* PIT36L_ZryczPodDochArt44Ust1b = nullptr;
  TPIT36L_OdsetkiArt22eUst1Pkt4IUst2* PIT36L_OdsetkiArt22eUst1Pkt4IUst2 = nullptr;
  TPIT36L_SumaWplatDokonPrzezPodatn* PIT36L_SumaWplatDokonPrzezPodatn = nullptr;
  // The older form's advances due by month and its one sum of the advances
  // paid, in place of the monthly tables.
  TPIT36L_ZalArt44Ust1Pkt1* PIT36L_ZalArt44Ust1Pkt1 = nullptr;
  TPIT36L_SumaZaliczekWplaconych* PIT36L_SumaZaliczekWplaconych = nullptr;
  TPIT36L_RoznicaNalPodArt30gAPodatNalezn* PIT36L_RoznicaNalPodArt30gAPodatNalezn = nullptr;
  // Only in the years that have them.
  TPosiadaWaznKDR* PosiadaWaznKDR = nullptr;
  TPIT36L_ImieNazwPodpisZarzadcySukcesyj* PIT36L_ImieNazwPodpisZarzadcySukcesyj = nullptr;

 private:
  void UtworzTabeleMiesieczne();
  void SprawdzSkreslenia();
  void BudujListyNieWypelnianychPol();
  void SprawdzWariant();
  void SprawdzZaliczkiMiesieczne();
  void SprawdzPodatekArt30g();

  // The positions a PIT-36L and a PIT-36LS must leave empty.
  std::vector<TFormNode*> FListaNieWypelnianychPolPIT36L;
  std::vector<TFormNode*> FListaNieWypelnianychPolPIT36LS;
};

}  // namespace calc
