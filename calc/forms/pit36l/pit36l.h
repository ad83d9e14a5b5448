#pragma once
// The PIT-36L return (flat-rate tax on business income): the
// identification of the person, the title strike-outs of the PIT-36L and
// PIT-36LS variants, the boxes and years of the art. 44 ust. 7a exemption
// the PIT/Z keeps in step with, the income from the business and the
// special branches of agricultural production with the deductions from it
// (pit36l_income.h), the foreign business income and the tax paid abroad
// taken from the PIT/ZG (pit36l_foreign.h), the tax with the health
// contribution and the abolition relief deducted from it (pit36l_tax.h), the
// lists of PIT/B, PIT/Z, PIT/ZG and PIT/DS annexes and their counts.
//
// Not built yet: the research-and-development positions (32 to 34, 33 is
// typed), the IKZE limit (29 is typed), the advances, the art. 30g and
// flat-rate taxes, the amount to pay, the other annex lists and the
// form-level checks; until the model is complete the class is not
// registered as a kind the set can create.
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/annex_lists.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/common/strike_out_pair.h"
#include "calc/forms/pit36l/pit36l_foreign.h"
#include "calc/forms/pit36l/pit36l_income.h"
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

// ---------------------------------------------------------------------------
// Annex lists and their counts

// The last PIT/B stays while the return has a PIT/Z.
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

// Position 146: the enabled PIT/B annexes.
class TPIT36L_IloscPITB : public TABSLiczba {
  VAXO_NODE_CLASS(TPIT36L_IloscPITB, TABSLiczba)
 public:
  using TABSLiczba::TABSLiczba;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

// Position 147: the PIT/Z annexes, enabled or not.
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
  std::string SymbolFormularza() override { return "PIT-36L"; }
  // Filed as PIT-36LS: "PIT-36L" struck out and "PIT-36LS" not.
  bool GetSTypeFormul() override;
  // Every rule of the plain PIT-36L applies (the return is not a PIT-36LS).
  bool CzyPIT36L() { return !GetSTypeFormul(); }

  TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
  // Only in the years with returns of an enterprise in inheritance.
  TPIT36L_SkresleniePIT36L* PIT36L_SkresleniePIT36L = nullptr;
  TPIT36L_SkresleniePIT36LS* PIT36L_SkresleniePIT36LS = nullptr;
  TPIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f* PIT36L_InfDodat_5LatZwolnienieArt44Ust7a7f = nullptr;
  // Only in the years with returns of an enterprise in inheritance.
  TPIT36L_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku*
      PIT36L_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku = nullptr;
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
  TPIT36L_OdliczZTytKosztKwalifikWRokuPodatk* PIT36L_OdliczZTytKosztKwalifikWRokuPodatk = nullptr;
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
  TPIT36L_IloscPITB* PIT36L_IloscPITB = nullptr;
  TPIT36L_IloscPITZ* PIT36L_IloscPITZ = nullptr;
  TPIT36L_IloscPITZG* PIT36L_IloscPITZG = nullptr;
  TPIT36L_VaxoB* PIT36L_VaxoB = nullptr;
  TPIT36L_VaxoZ* PIT36L_VaxoZ = nullptr;
  TVaxoZG* PIT36L_VaxoZG = nullptr;
  TVaxoDS* PIT36L_VaxoDS = nullptr;
  TPIT36L_Progresja* PIT36L_Progresja = nullptr;
  TPIT36L_StrataNieodliczPrzezZmarlPrzeds* PIT36L_StrataNieodliczPrzezZmarlPrzeds = nullptr;
  TPIT36L_InneOdliczenNiewymPowyzej* PIT36L_InneOdliczenNiewymPowyzej = nullptr;
  TPIT36L_InneOdliczenOdPodatkNiewymPowyzej* PIT36L_InneOdliczenOdPodatkNiewymPowyzej = nullptr;
};

}  // namespace calc
