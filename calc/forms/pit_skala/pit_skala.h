#pragma once
// TPITSkala: the root of one model that serves the two annual returns taxed
// on the scale, PIT-36 (version "25") and PIT-37 (version "24"), for the
// taxpayer of the set or for the spouse (its KogoDane). The tree is the same
// for both returns; the option group PITSkala_CzymJestem says which return
// the model is, and a new return starts as a PIT-36.
//
// Every per-person part is a spouses' pair (pit_skala_base.h): column 1 is
// the person who files the return, column 2 the other spouse, whose column
// may hold data only when the spouses are taxed jointly. The root holds the
// children in the printed order, each in its named member; the sections and
// their positions are in the files of their families. The root checks what
// spans the whole return: the PIT-36/PIT-36S variant, the spouse's data
// without joint taxation and the art. 44 ust. 7a exemption against the PIT/Z
// annexes; and it rebuilds its annex lists when a saved return is loaded.
//
// TPITSkala is one class with one header; its definitions are split by
// concern:
//   pit_skala.cpp                  the tree, the form kind, the views of the
//                                  two columns, caption, version and symbol;
//   pit_skala_checks.cpp           the checks that span the whole return;
//   pit_skala_layout.cpp           what is set once the tree exists: the
//                                  captions that name positions of other
//                                  sections, the lists of positions an
//                                  ordinary PIT-36 and a PIT-36S leave empty;
//   annexes/pit_skala_annexes.cpp  rebuilding the annex lists of a saved
//                                  return.
// pit_skala_pairs.cpp holds no member of it: it is what the spouses' pairs
// add to their own calculation and check (declared in pit_skala_base.h).
#include <memory>
#include <string>
#include <vector>

#include "calc/engine/form/forms.h"
#include "calc/forms/common/annex_lists.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/opp.h"
#include "calc/forms/pit_skala/annexes/attachment_counts.h"
#include "calc/forms/pit_skala/annexes/attachments.h"
#include "calc/forms/pit_skala/deductions/base_increase.h"
#include "calc/forms/pit_skala/deductions/foreign_contributions.h"
#include "calc/forms/pit_skala/deductions/housing_pitd.h"
#include "calc/forms/pit_skala/deductions/income_deductions.h"
#include "calc/forms/pit_skala/deductions/losses_deductions.h"
#include "calc/forms/pit_skala/deductions/losses_description.h"
#include "calc/forms/pit_skala/deductions/rd_relief.h"
#include "calc/forms/pit_skala/deductions/tax_deductions.h"
#include "calc/forms/pit_skala/foreign/foreign_income.h"
#include "calc/forms/pit_skala/foreign/foreign_income_choice.h"
#include "calc/forms/pit_skala/foreign/foreign_options.h"
#include "calc/forms/pit_skala/header/header.h"
#include "calc/forms/pit_skala/header/header_declarations.h"
#include "calc/forms/pit_skala/header/identification.h"
#include "calc/forms/pit_skala/income/business_rental.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pit_skala/income/employment.h"
#include "calc/forms/pit_skala/income/other_things_unregistered.h"
#include "calc/forms/pit_skala/income/pensions_other_sources.h"
#include "calc/forms/pit_skala/income/personal_activity.h"
#include "calc/forms/pit_skala/income/property_rights.h"
#include "calc/forms/pit_skala/income/totals.h"
#include "calc/forms/pit_skala/pit_skala_base.h"
#include "calc/forms/pit_skala/settlement/child_relief_refund.h"
#include "calc/forms/pit_skala/settlement/refund_account.h"
#include "calc/forms/pit_skala/settlement/refund_signatures.h"
#include "calc/forms/pit_skala/tax/flat_rate_advances.h"
#include "calc/forms/pit_skala/tax/tax_computation.h"
#include "calc/forms/pit_skala/tax/tax_due.h"

namespace calc {

// The return kind a person had before a conversion between settlement kinds.
enum TPopForm : std::uint8_t { pfUndef, pfPIT36, pfPIT37 };

// A view of one column of the return, for the library's interface and the
// assistant: column 1 (the person who files) or column 2.
class TPITSkalaPodatnik {
 public:
  TPITSkalaPodatnik(TPITSkala* pPIT, bool pPitPodatnik)
      : FPIT(pPIT), FKogoDane(pPitPodatnik ? kdPod : kdMal) {}

  // The column: 1 or 2.
  int Kolumna() const { return FKogoDane == kdPod ? 1 : 2; }
  TPITSkala* PIT() const { return FPIT; }
  TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* DaneIdentyfikacyjne() const;
  TDochodyStosunekPracy* DochodyStosunekPracy() const;
  TPIT36PIT37_RazemDochody* RazemDochody() const;
  TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby* DodatkowyZwrot() const;

  // Empties, in the column, the contributions taken from the other returns
  // and the difference of the extra child-relief refund with its choice.
  void ClearFields();

 private:
  TPITSkala* FPIT;
  TKogoDane FKogoDane;
};

class TPITSkala : public TFormularzKogoData {
  VAXO_NODE_CLASS(TPITSkala, TFormularzKogoData)

 public:
  using TFormularzKogoData::TFormularzKogoData;

  // ---- Overrides, in slot order ----
  // The PIT-36S variant: a PIT-36 with "PIT-36" struck out and "PIT-36S" not.
  bool GetSTypeFormul() override;
  // The whole-return checks: the variant's positions, the art. 44 ust. 7a
  // exemption against the PIT/Z annexes, the spouse's birth date.
  void DoCheckErrors() override;
  // "PIT-36" for a PIT-36, "PIT-37" otherwise.
  std::string GetCaption() override;
  // The tree, in the printed order.
  void InitializeChilds() override;
  // "25" for a PIT-36, "24" otherwise.
  std::string GetVersion() override;
  bool IsKorekta() override;
  std::string SymbolFormularza() override;
  // Rebuilds the annex lists from the saved return, in two passes (a PIT/Z
  // needs its PIT/B, a PIT-2K its PIT/D).
  void RecreateZalaczniki() override;

  // ---- The form kind ----
  // JestemPIT36 chosen.
  bool JestPIT36();
  // JestemPIT37 chosen.
  bool JestPIT37();
  // The manner of taxation is joint with a living or a deceased spouse: the
  // spouse's column may hold data.
  bool WypelnianiePolMalzonkaDozwolone() const;
  // The manner of taxation is joint with a deceased spouse.
  bool OpodatkowanieZMalzonkiemZmarlym() const;

  // ---- Views ----
  // Column 1 for 1, column 2 for any other value.
  TPITSkalaPodatnik* PitPodatnik(int pKolumna) const;
  // The view of the column of the person (kdPod, kdMal of the set).
  TPITSkalaPodatnik* Podatnik(TKogoDane pKogoDane) const;
  TPopForm PopFormPod = pfUndef;
  TPopForm PopFormMal = pfUndef;

  // ---- Other operations ----
  // Some PIT/O of the return holds data of the person.
  bool VaxoOZawierajaDaneOsoby(TKogoDane pKogoDane);
  // None of the PIT-36-only parts of the column holds the user's data.
  bool BrakDanychPIT36(int pKolumna);
  // Empties the entitled difference of the extra child-relief refund and
  // clears both views.
  void ClearFields();
  TPIT36PIT37_PrzyslugKwRoznicy* PIT36PIT37_PrzyslugKwRoznicy() const;
  TPIT36PIT37_ppPrzyslugKwRoznicy* PIT36PIT37_ppPrzyslugKwRoznicy() const;
  // The spouse-data check of every field of the branch (not the items of
  // option groups), in the check phase only.
  void AddMessages(TFormNode* pGalaz);
  // The spouse-data check of one field: in the check phase, a field holding
  // the user's data gets the message that the spouse's data needs joint
  // taxation.
  void DodajBladDanychMalzonka(TPoleFormularza* pPole);

  // The positions that must stay empty on an ordinary PIT-36, and on a
  // PIT-36S, in the order their message names them (empty in the years
  // without PIT-36S).
  const std::vector<TFormNode*>& ListaNieWypelnianychPolPIT36() const {
    return FListaNieWypelnianychPolPIT36;
  }
  const std::vector<TFormNode*>& ListaNieWypelnianychPolPIT36S() const {
    return FListaNieWypelnianychPolPIT36S;
  }

  // ---- Children, in the printed order (nullptr for the parts the year of
  // the library has not) ----
  TPITSkala_CzymJestem* PITSkala_CzymJestem = nullptr;
  TPITSkala_AktualizacjaPolPIT36PIT37* PITSkala_AktualizacjaPolPIT36PIT37 = nullptr;
  TPITSkala_SkresleniePIT36* PITSkala_SkresleniePIT36 = nullptr;
  TPITSkala_SkresleniePIT36S* PITSkala_SkresleniePIT36S = nullptr;
  TPIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku* PIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku =
      nullptr;
  TPIT36_RokZwolnieniaArt44Ust7aZmarlPrzeds* PIT36_RokZwolnieniaArt44Ust7aZmarlPrzeds = nullptr;
  TPITSkala_DaneIdentyfikacyjneMalzonkowZAdresemZamieszkania* DaneIdentyfikacyjneOsobyFizycznej =
      nullptr;
  TPFTekst* NrDokumentu = nullptr;
  TPITSkala_Rok* Rok = nullptr;
  TPIT36PIT37_SposOpodatkowania* PIT36PIT37_SposOpodatkowania = nullptr;
  TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyMalzonkow*
      PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy = nullptr;
  TPITSkalaUrzadSkarbowy* UrzadSkarbowy = nullptr;
  TCelZlozeniaFormularza* CelZlozenia = nullptr;
  TDodatkoweInformacjeMalzonkow* DodatkoweInformacje = nullptr;
  TDochodyStosunekPracyMalzonkow* DochodyStosunekPracy = nullptr;
  TPIT36PIT37_EmerMalzonkow* DochodyEmerytura = nullptr;
  TPIT36_DGMalzonkow* DochodyDG = nullptr;
  TPIT36_DSPRMalzonkow* DochodyDSPR = nullptr;
  TPIT36PIT37_DzialOsobMalzonkow* DochodyDzialOsob = nullptr;
  TPIT36_NajemMalzonkow* DochodyNajem = nullptr;
  TPIT36PIT37_PrawaMalzonkow* DochodyPrawa = nullptr;
  TPIT36_OdplatZbycInnychRzeczyMalzonkow* DochodyOdplatZbycInnychRzeczy = nullptr;
  TPIT36_DzialNierejestrArt20Ust1baPakietMalzonkow* DzialNierejestrArt20Ust1baPakietMalzonkow =
      nullptr;
  TPIT36PIT37_InneZrodlaMalzonkow* DochodyInneZrodla = nullptr;
  TPIT36PIT37_RazemDochodyMalzonkow* RazemDochodyMalzonkow = nullptr;
  TPIT36_DochodMaloletnichDzieciMalzonkow* DochodMaloletnichDzieciMalzonkow = nullptr;
  TPIT36_StratyZLatUbieglychOpis* PIT36_StratyZLatUbieglychOpis = nullptr;
  TOdliczeniaOdDochoduStratMalzonkow* OdliczeniaOdDochoduStratMalzonkow = nullptr;
  TOdliczeniaOdDochodu* OdliczeniaOdDochodu = nullptr;
  TOdliczeniaOdDochoduMalzonkow* OdliczeniaOdDochoduMalzonkow = nullptr;
  TKwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow*
      KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow = nullptr;
  TObliczeniePodatku* ObliczeniePodatku = nullptr;
  TObliczeniePodatkuMalzonkow* ObliczeniePodatkuMalzonkow = nullptr;
  TPIT36_OdliczeniaOdPodatku* OdliczeniaOdPodatku = nullptr;
  TPIT36_OdliczeniaOdPodatkuMalzonkow* OdliczeniaOdPodatkuMalzonkow = nullptr;
  TPIT36_ObliczenieZobowiazaniaPodatkowego* ObliczenieZobowiazaniaPodatkowego = nullptr;
  TSkalaDodatkowyZwrotZTytuluUlgiNaDzieci* DodatkowyZwrotZTytuluUlgiNaDzieci = nullptr;
  TPIT36PIT37_KwDoZaplaty* KwDoZaplaty = nullptr;
  TPIT36_KwotaDoZaplatyMalzonkow* KwotaDoZaplatyMalzonkow = nullptr;
  TPIT36_ZryczPodDochArt44Ust1bMalzonkow* ZryczPodDochArt44Ust1bMalzonkow = nullptr;
  TPIT36_OdsetkiArt22eUst1Pkt4IUst2Malzonkow* OdsetkiArt22eUst1Pkt4IUst2Malzonkow = nullptr;
  TPIT36_NaleznZalArt44Ust1MMalzonkow* PIT36_NaleznZalArt44Ust1MMalzonkow = nullptr;
  // In the year without the monthly tables: the art. 44 ust. 1 advances due.
  TPIT36_NalezneZalArt44Ust1Malzonkow* NalezneZalArt44Ust1Malzonkow = nullptr;
  TPIT36_NaleznPodatekArt30gMMalzonkow* PIT36_NaleznPodatekArt30gMMalzonkow = nullptr;
  TPIT36_ZaplaconPodatekArt30gMMalzonkow* PIT36_ZaplaconPodatekArt30gMMalzonkow = nullptr;
  TPIT36_ZaplaconZalArt44Ust1MMalzonkow* PIT36_ZaplaconZalArt44Ust1MMalzonkow = nullptr;
  TPIT36_NalezneZalArt44Ust1a1cI7UstawyMalzonkow* NalezneZalArt44Ust1a1cI7UstawyMalzonkow = nullptr;
  TPIT36PIT37_DochPrzychWykazNaPodstArt45Ust3c* PIT36PIT37_DochPrzychWykazNaPodstArt45Ust3c =
      nullptr;
  TOPP* PITSkala_OPP = nullptr;
  TPITSkala_InneInformacje* PITSkala_InneInformacje = nullptr;
  TPIT36_IloscPITB* PIT36_IloscPITB = nullptr;
  TPIT36PIT37_IloscPITD* PIT36PIT37_IloscPITD = nullptr;
  TPIT36PIT37_IloscPIT2K* PIT36PIT37_IloscPIT2K = nullptr;
  TPIT36_IloscPITM* PIT36_IloscPITM = nullptr;
  TPIT36PIT37_IloscPITO* PIT36PIT37_IloscPITO = nullptr;
  TPIT36_IloscPITZG* PIT36_IloscPITZG = nullptr;
  TPIT36_IloscPITMIT* PIT36_IloscPITMIT = nullptr;
  // In the year without PIT/MIT, in its place: the count of PIT/TP annexes.
  TPIT36_IloscPITTP* PIT36_IloscPITTP = nullptr;
  TPIT36_IloscPITZ* PIT36_IloscPITZ = nullptr;
  TPIT36_IloscPITBR* PIT36_IloscPITBR = nullptr;
  TPIT36_IloscPITDS* PIT36_IloscPITDS = nullptr;
  TPIT36_IloscSSER* PIT36_IloscSSER = nullptr;
  TPIT36_IloscSprOUstalaniuCeny* PIT36_IloscSprOUstalaniuCeny = nullptr;
  TPIT36PIT37_CertyfikatRezydencji* PIT36PIT37_CertyfikatRezydencji = nullptr;
  TPIT36PIT37_ZalacznikPITDDolacza* PIT36PIT37_ZalacznikPITDDolacza = nullptr;
  TPIT36PIT37_KodFormularzaDlaPITD* PIT36PIT37_KodFormularzaDlaPITD = nullptr;
  TPIT36PIT37_InforOZalacznikachDaneMalzonka* PIT36PIT37_InforOZalacznikachDaneMalzonka = nullptr;
  TPIT37_OsobaZglaszajacaRachunek* PIT37_OsobaZglaszajacaRachunek = nullptr;
  TPIT37_PosiadaczRachunku* PIT37_PosiadaczRachunku = nullptr;
  TPIT37_KrajSiedzibyBankuOddz* PIT37_KrajSiedzibyBankuOddz = nullptr;
  TPIT37_PelnyNumerRach* PIT37_PelnyNumerRach = nullptr;
  TPIT36PIT37_PosiadaWaznKDR* PIT36PIT37_PosiadaWaznKDR = nullptr;
  TPITSkala_PodpisMalzonkow* PITSkala_PodpisMalzonkow = nullptr;
  TPITSkala_ImieINazwiskoPelnomocnika* PITSkala_ImieINazwiskoPelnomocnika = nullptr;
  TPIT36_ImieNazwPodpisZarzadcySukcesyj* PIT36_ImieNazwPodpisZarzadcySukcesyj = nullptr;
  TPIT36_VaxoBMalzonkow* VaxoB = nullptr;
  TPIT36_VaxoZMalzonkow* VaxoZ = nullptr;
  TPIT36_VaxoD* VaxoD = nullptr;
  TPIT36_Vaxo2K* Vaxo2K = nullptr;
  TPIT36_VaxoMMalzonkow* VaxoM = nullptr;
  TPIT36_TVaxoO* VaxoO = nullptr;
  TPIT36_VaxoZGMalzonkow* VaxoZG = nullptr;
  TPIT36_SPRMTyMalzonkow* SPRMTy = nullptr;
  TSSERyMalzonkow* SSERy = nullptr;
  TORDZUy* ORDZUy = nullptr;
  TUSPWy* USPWy = nullptr;
  TPIT36_VaxoDSMalzonkow* VaxoDS = nullptr;
  TPIT36_VaxoBRMalzonkow* VaxoBR = nullptr;
  TPIT36_VaxoTPMalzonkow* VaxoTP = nullptr;
  TPIT36_VaxoTPNewMalzonkow* VaxoTPNew = nullptr;
  TPIT36_VaxoMITMalzonkow* VaxoMIT = nullptr;
  TPIT36_VaxoOSDPMalzonkow* VaxoOSDP = nullptr;

 protected:
  // The two views exist before the tree is built.
  void AfterConstruction() override;

 private:
  // Captions that name positions of other sections (pit_skala_layout.cpp).
  void UstawPodpisyZPozycjami();
  // The two lists of positions of the PIT-36/PIT-36S variants
  // (pit_skala_layout.cpp).
  void BudujListyNieWypelnianychPol();
  // The foreign-income methods computed by the program, in the column.
  void UstawDomyslneMetodyZagraniczne(int pKolumna);
  // The art. 44 ust. 7a exemption against the PIT/Z annexes of a column.
  void SprawdzZwolnieniaArt44Ust7a(int pKolumna);
  void SprawdzZwolnieniaArt44Ust7a();
  // The variant's list: one errHigh message on its first filled position.
  void SprawdzWariantPIT36();

  std::unique_ptr<TPITSkalaPodatnik> FPitPodatnik;
  std::unique_ptr<TPITSkalaPodatnik> FPitMalznek;
  std::vector<TFormNode*> FListaNieWypelnianychPolPIT36;
  std::vector<TFormNode*> FListaNieWypelnianychPolPIT36S;
};

}  // namespace calc
