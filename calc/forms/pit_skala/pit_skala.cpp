#include "calc/forms/pit_skala/pit_skala.h"

#include "calc/engine/tree/cross_cast.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/pit_skala/annexes/attachment_counts.h"
#include "calc/forms/pit_skala/deductions/income_deductions.h"
#include "calc/forms/pit_skala/deductions/losses_description.h"
#include "calc/forms/pit_skala/deductions/rd_relief.h"
#include "calc/forms/pit_skala/foreign/foreign_income_choice.h"
#include "calc/forms/pit_skala/header/header_declarations.h"
#include "calc/forms/pit_skala/income/other_things_unregistered.h"
#include "calc/forms/pit_skala/settlement/refund_account.h"

namespace calc {

TPITSkala* PITSkalaWezla(const TFormNode* pNode) {
  // Most ancestors are sections, not forms: the kind tells them apart at
  // once, where a class test walks each one's class chain. A return is a
  // form (no form class changes its kind).
  for (TFormNode* n = pNode != nullptr ? pNode->Parent() : nullptr; n != nullptr; n = n->Parent())
    if (n->IsForm() && n->Is<TPITSkala>()) return static_cast<TPITSkala*>(n);
  return nullptr;
}

bool PITSkalaJestPIT36(const TFormNode* pNode) {
  TPITSkala* pit = PITSkalaWezla(pNode);
  return pit != nullptr && pit->JestPIT36();
}

// ---------------------------------------------------------------------------
// Views

TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania*
TPITSkalaPodatnik::DaneIdentyfikacyjne() const {
  return FPIT->DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(Kolumna());
}

TDochodyStosunekPracy* TPITSkalaPodatnik::DochodyStosunekPracy() const {
  return FPIT->DochodyStosunekPracy->GetDochody(Kolumna());
}

TPIT36PIT37_RazemDochody* TPITSkalaPodatnik::RazemDochody() const {
  return FPIT->RazemDochodyMalzonkow->GetDochody(Kolumna());
}

TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby* TPITSkalaPodatnik::DodatkowyZwrot() const {
  return FPIT->DodatkowyZwrotZTytuluUlgiNaDzieci
      ->PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow->GetDodatkowyZwrot(Kolumna());
}

void TPITSkalaPodatnik::ClearFields() {
  TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby* zwrot = DodatkowyZwrot();
  TPIT36PIT37_SkladNaUbezpSpoleczIZdrow* skladki = zwrot->PIT36PIT37_SkladNaUbezpSpoleczIZdrow;
  // The question goes too: the assistant answers it again.
  for (TPoleFormularza* pole : std::initializer_list<TPoleFormularza*>{
           skladki, skladki->PIT36PIT37_ppSkladNaUbezpSpoleczIZdrow,
           skladki->PIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37,
           skladki->PIT36PIT37_ppSkladNaUbezpSpoleczPIT36L,
           skladki->PIT36PIT37_ppSkladNaUbezpSpoleczPIT28,
           skladki->PIT36PIT37_ppSkladNaUbezpZdrowPIT36PIT37,
           skladki->PIT36PIT37_ppSkladNaUbezpZdrowPIT36L,
           skladki->PIT36PIT37_ppSkladNaUbezpZdrowPIT28,
           skladki->PIT36PIT37_ppSkladNaUbezpZdrowPIT16A,
           skladki->PIT36PIT37_ppSkladNaUbezpZdrowPIT19A})
    pole->SetEmpty(true);
  zwrot->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod->SetEmpty(true);
  zwrot->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod
      ->PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci->SetEmpty(true);
}

// ---------------------------------------------------------------------------
// Construction

void TPITSkala::AfterConstruction() {
  FPitPodatnik = std::make_unique<TPITSkalaPodatnik>(this, true);
  FPitMalznek = std::make_unique<TPITSkalaPodatnik>(this, false);
  TFormularzKogoData::AfterConstruction();
}

namespace {

const std::string kIloscZalacznikow = "\r\n... należy podać liczbę załączników";

}  // namespace

void TPITSkala::InitializeChilds() {
  TFormularzKogoData::InitializeChilds();
  PopFormPod = pfUndef;
  PopFormMal = pfUndef;
  SetCaption("PIT-36 (25) i PIT-37 (24)");
  SetVersion("25");
  const YearTraits& rok = ThisYear();

  PITSkala_CzymJestem = MakeNode<TPITSkala_CzymJestem>(this, "Czym jestem");
  PITSkala_AktualizacjaPolPIT36PIT37 =
      MakeNode<TPITSkala_AktualizacjaPolPIT36PIT37>(this, std::string());
  if (rok.ZeznaniaPrzedsiebiorstwaWSpadku) {
    PITSkala_SkresleniePIT36 = MakeNode<TPITSkala_SkresleniePIT36>(this, "Skreśl: \"PIT-36\"");
    PITSkala_SkresleniePIT36S = MakeNode<TPITSkala_SkresleniePIT36S>(this, "Skreśl: \"PIT-36S\"");
    PIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku =
        MakeNode<TPIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku>(
            this,
            "doliczenia na podstawie art. 44 ust. 7f i 7l ustawy dokonuje podatnik będący "
            "przedsiębiorstwem "
            "w spadku");
    PIT36_RokZwolnieniaArt44Ust7aZmarlPrzeds = MakeNode<TPIT36_RokZwolnieniaArt44Ust7aZmarlPrzeds>(
        this,
        "Rok (w którym zmarły przedsiębiorca korzystał ze zwolnienia na podstawie art. 44 ust. 7a "
        "ustawy)");
  }
  DaneIdentyfikacyjneOsobyFizycznej =
      MakeNode<TPITSkala_DaneIdentyfikacyjneMalzonkowZAdresemZamieszkania>(
          this, "Dane identyfikacyjne małżonków");
  NrDokumentu = MakeNode<TPFTekst>(this, "Nr dokumentu");
  Rok = MakeNode<TPITSkala_Rok>(this, "Rok");
  PIT36PIT37_SposOpodatkowania =
      MakeNode<TPIT36PIT37_SposOpodatkowania>(this, "Wybór sposobu opodatkowania");
  PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy =
      MakeNode<TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyMalzonkow>(
          this, "w sposób przewidziany w art. 29 ust. 4 ustawy");
  UrzadSkarbowy = MakeNode<TPITSkalaUrzadSkarbowy>(
      this,
      "Urząd ...\r\n(ustalony według miejsca zamieszkania w ostatnim dniu roku podatkowego, a gdy "
      "zamieszkanie na terytorium Rzeczypospolitej Polskiej ustało przed tym dniem - według "
      "ostatniego "
      "miejsca zamieszkania na jej terytorium; urząd skarbowy właściwy w sprawach opodatkowania "
      "osób "
      "zagranicznych)");
  CelZlozenia = MakeNode<TCelZlozeniaFormularza>(this, "Cel złożenia formularza");
  DodatkoweInformacje = MakeNode<TDodatkoweInformacjeMalzonkow>(this, "Dodatkowe informacje");
  DochodyStosunekPracy = MakeNode<TDochodyStosunekPracyMalzonkow>(
      this,
      "Należności ze stosunku: pracy, służbowego, spółdzielczego i z pracy nakładczej, a także "
      "zasiłki "
      "pieniężne z ubezpieczenia społecznego wypłacone przez zakład pracy");
  DochodyEmerytura = MakeNode<TPIT36PIT37_EmerMalzonkow>(this, std::string());
  DochodyDG = MakeNode<TPIT36_DGMalzonkow>(this, std::string());
  DochodyDSPR = MakeNode<TPIT36_DSPRMalzonkow>(this, std::string());
  DochodyDzialOsob = MakeNode<TPIT36PIT37_DzialOsobMalzonkow>(this, std::string());
  DochodyNajem = MakeNode<TPIT36_NajemMalzonkow>(this, std::string());
  DochodyPrawa = MakeNode<TPIT36PIT37_PrawaMalzonkow>(this, std::string());
  DochodyOdplatZbycInnychRzeczy =
      MakeNode<TPIT36_OdplatZbycInnychRzeczyMalzonkow>(this, std::string());
  if (rok.DzialalnoscNierejestrowana)
    DzialNierejestrArt20Ust1baPakietMalzonkow =
        MakeNode<TPIT36_DzialNierejestrArt20Ust1baPakietMalzonkow>(this, std::string());
  DochodyInneZrodla = MakeNode<TPIT36PIT37_InneZrodlaMalzonkow>(this, std::string());
  RazemDochodyMalzonkow = MakeNode<TPIT36PIT37_RazemDochodyMalzonkow>(this, std::string());
  DochodMaloletnichDzieciMalzonkow =
      MakeNode<TPIT36_DochodMaloletnichDzieciMalzonkow>(this, std::string());
  PIT36_StratyZLatUbieglychOpis =
      MakeNode<TPIT36_StratyZLatUbieglychOpis>(this, "Straty z lat ubiegłych (wymienić źródła):");
  OdliczeniaOdDochoduStratMalzonkow =
      MakeNode<TOdliczeniaOdDochoduStratMalzonkow>(this, std::string());
  OdliczeniaOdDochodu = MakeNode<TOdliczeniaOdDochodu>(this, std::string());
  OdliczeniaOdDochoduMalzonkow = MakeNode<TOdliczeniaOdDochoduMalzonkow>(this, std::string());
  KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow =
      MakeNode<TKwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow>(this, std::string());
  ObliczeniePodatku = MakeNode<TObliczeniePodatku>(this, std::string());
  ObliczeniePodatkuMalzonkow = MakeNode<TObliczeniePodatkuMalzonkow>(this, std::string());
  OdliczeniaOdPodatku = MakeNode<TPIT36_OdliczeniaOdPodatku>(this, std::string());
  OdliczeniaOdPodatkuMalzonkow = MakeNode<TPIT36_OdliczeniaOdPodatkuMalzonkow>(this, std::string());
  ObliczenieZobowiazaniaPodatkowego =
      MakeNode<TPIT36_ObliczenieZobowiazaniaPodatkowego>(this, std::string());
  DodatkowyZwrotZTytuluUlgiNaDzieci =
      MakeNode<TSkalaDodatkowyZwrotZTytuluUlgiNaDzieci>(this, std::string());
  KwDoZaplaty = MakeNode<TPIT36PIT37_KwDoZaplaty>(this, std::string());
  KwotaDoZaplatyMalzonkow = MakeNode<TPIT36_KwotaDoZaplatyMalzonkow>(this, std::string());
  ZryczPodDochArt44Ust1bMalzonkow =
      MakeNode<TPIT36_ZryczPodDochArt44Ust1bMalzonkow>(this, std::string());
  OdsetkiArt22eUst1Pkt4IUst2Malzonkow =
      MakeNode<TPIT36_OdsetkiArt22eUst1Pkt4IUst2Malzonkow>(this, std::string());
  if (rok.MiesieczneZaliczkiIPodatekArt30g) {
    PIT36_NaleznZalArt44Ust1MMalzonkow =
        MakeNode<TPIT36_NaleznZalArt44Ust1MMalzonkow>(this, std::string());
    PIT36_NaleznPodatekArt30gMMalzonkow =
        MakeNode<TPIT36_NaleznPodatekArt30gMMalzonkow>(this, std::string());
    PIT36_ZaplaconPodatekArt30gMMalzonkow =
        MakeNode<TPIT36_ZaplaconPodatekArt30gMMalzonkow>(this, std::string());
    PIT36_ZaplaconZalArt44Ust1MMalzonkow =
        MakeNode<TPIT36_ZaplaconZalArt44Ust1MMalzonkow>(this, std::string());
  } else {
    NalezneZalArt44Ust1Malzonkow =
        MakeNode<TPIT36_NalezneZalArt44Ust1Malzonkow>(this, std::string());
  }
  NalezneZalArt44Ust1a1cI7UstawyMalzonkow =
      MakeNode<TPIT36_NalezneZalArt44Ust1a1cI7UstawyMalzonkow>(this, std::string());
  PIT36PIT37_DochPrzychWykazNaPodstArt45Ust3c =
      MakeNode<TPIT36PIT37_DochPrzychWykazNaPodstArt45Ust3c>(this, "Kwota dochodów (przychodów)");
  PITSkala_OPP = MakeNode<TOPP>(this, std::string());
  PITSkala_InneInformacje = MakeNode<TPITSkala_InneInformacje>(
      this, "... dodatkowe informacje, np. ułatwiające kontakt z podatnikiem (telefon, e-mail)");
  PIT36_IloscPITB = MakeNode<TPIT36_IloscPITB>(this, "PIT/B" + kIloscZalacznikow);
  PIT36PIT37_IloscPITD = MakeNode<TPIT36PIT37_IloscPITD>(this, "PIT/D" + kIloscZalacznikow);
  PIT36PIT37_IloscPIT2K = MakeNode<TPIT36PIT37_IloscPIT2K>(this, "PIT-2K" + kIloscZalacznikow);
  PIT36_IloscPITM = MakeNode<TPIT36_IloscPITM>(this, "PIT/M" + kIloscZalacznikow);
  PIT36PIT37_IloscPITO = MakeNode<TPIT36PIT37_IloscPITO>(this, "PIT/O" + kIloscZalacznikow);
  PIT36_IloscPITZG = MakeNode<TPIT36_IloscPITZG>(this, "PIT/ZG" + kIloscZalacznikow);
  if (rok.FormularzPITMIT)
    PIT36_IloscPITMIT = MakeNode<TPIT36_IloscPITMIT>(this, "PIT/MIT" + kIloscZalacznikow);
  if (!rok.FormularzPITTPNew)
    PIT36_IloscPITTP = MakeNode<TPIT36_IloscPITTP>(this, "PIT/TP" + kIloscZalacznikow);
  PIT36_IloscPITZ = MakeNode<TPIT36_IloscPITZ>(this, "PIT/Z" + kIloscZalacznikow);
  PIT36_IloscPITBR = MakeNode<TPIT36_IloscPITBR>(this, "PIT/BR" + kIloscZalacznikow);
  PIT36_IloscPITDS = MakeNode<TPIT36_IloscPITDS>(this, "PIT/DS" + kIloscZalacznikow);
  PIT36_IloscSSER = MakeNode<TPIT36_IloscSSER>(this, "SSE-R" + kIloscZalacznikow);
  PIT36_IloscSprOUstalaniuCeny = MakeNode<TPIT36_IloscSprOUstalaniuCeny>(
      this,
      "Sprawozdanie o realizacji uznanej metody ustalania ceny transakcyjnej" + kIloscZalacznikow);
  PIT36PIT37_CertyfikatRezydencji =
      MakeNode<TPIT36PIT37_CertyfikatRezydencji>(this, "Certyfikat rezydencji" + kIloscZalacznikow);
  PIT36PIT37_ZalacznikPITDDolacza = MakeNode<TPIT36PIT37_ZalacznikPITDDolacza>(
      this, "Załącznik PIT/D dołącza do swojego zeznania");
  PIT36PIT37_KodFormularzaDlaPITD = MakeNode<TPIT36PIT37_KodFormularzaDlaPITD>(
      this, "Kod formularza, do którego został dołączony załącznik PIT/D");
  PIT36PIT37_InforOZalacznikachDaneMalzonka = MakeNode<TPIT36PIT37_InforOZalacznikachDaneMalzonka>(
      this,
      "Identyfikator podatkowy, nazwisko i imię małżonka oraz urząd, do którego został złożony "
      "załącznik PIT/D");
  if (rok.RachunekZwrotuIKDR) {
    PIT37_OsobaZglaszajacaRachunek =
        MakeNode<TPIT37_OsobaZglaszajacaRachunek>(this, "Osoba zgłaszająca rachunek");
    PIT37_PosiadaczRachunku = MakeNode<TPIT37_PosiadaczRachunku>(this, "Posiadacz rachunku");
    PIT37_KrajSiedzibyBankuOddz =
        MakeNode<TPIT37_KrajSiedzibyBankuOddz>(this, "Kraj siedziby banku (oddziału)");
    PIT37_PelnyNumerRach = MakeNode<TPIT37_PelnyNumerRach>(this, "Pełny numer rachunku");
    PIT36PIT37_PosiadaWaznKDR =
        MakeNode<TPIT36PIT37_PosiadaWaznKDR>(this, "Osoba posiadająca ważną KDR");
  }
  PITSkala_PodpisMalzonkow = MakeNode<TPITSkala_PodpisMalzonkow>(this, std::string());
  PITSkala_ImieINazwiskoPelnomocnika = MakeNode<TPITSkala_ImieINazwiskoPelnomocnika>(
      this, "Imię i nazwisko oraz podpis pełnomocnika");
  if (rok.ZeznaniaPrzedsiebiorstwaWSpadku)
    PIT36_ImieNazwPodpisZarzadcySukcesyj = MakeNode<TPIT36_ImieNazwPodpisZarzadcySukcesyj>(
        this,
        "Imię i nazwisko oraz podpis zarządcy sukcesyjnego albo innej osoby uprawnionej do "
        "podpisania "
        "zeznania w imieniu przedsiębiorstwa w spadku");
  VaxoB = MakeNode<TPIT36_VaxoBMalzonkow>(this, "Vaxo B");
  VaxoZ = MakeNode<TPIT36_VaxoZMalzonkow>(this, "Vaxo Z");
  VaxoD = MakeNode<TPIT36_VaxoD>(this, "Vaxo D");
  Vaxo2K = MakeNode<TPIT36_Vaxo2K>(this, "Vaxo 2K");
  VaxoM = MakeNode<TPIT36_VaxoMMalzonkow>(this, "Vaxo M");
  VaxoO = MakeNode<TPIT36_TVaxoO>(this, "Vaxo O");
  VaxoZG = MakeNode<TPIT36_VaxoZGMalzonkow>(this, "Vaxo ZG");
  SPRMTy = MakeNode<TPIT36_SPRMTyMalzonkow>(this, "SPR/MTy");
  SSERy = MakeNode<TSSERyMalzonkow>(this, "SSE-Ry");
  ORDZUy = MakeNode<TORDZUy>(this, "ORD-ZUy");
  USPWy = MakeNode<TUSPWy>(this, "USPWy");
  VaxoDS = MakeNode<TPIT36_VaxoDSMalzonkow>(this, "Vaxo DS");
  VaxoBR = MakeNode<TPIT36_VaxoBRMalzonkow>(this, "Vaxo BR");
  VaxoTP = MakeNode<TPIT36_VaxoTPMalzonkow>(this, "Vaxo TP");
  if (rok.FormularzPITTPNew) VaxoTPNew = MakeNode<TPIT36_VaxoTPNewMalzonkow>(this, "Vaxo TP");
  if (rok.FormularzPITMIT) VaxoMIT = MakeNode<TPIT36_VaxoMITMalzonkow>(this, "Vaxo MIT");
  VaxoOSDP = MakeNode<TPIT36_VaxoOSDPMalzonkow>(this, "Vaxo OSPD");

  UstawPodpisyZPozycjami();

  // A new return starts as a PIT-36 computing its foreign income itself.
  PITSkala_CzymJestem->SetValue(1);
  if (JestPIT36()) {
    UstawDomyslneMetodyZagraniczne(1);
    TFormSetQueries* set = FormSetOf(this);
    if (set != nullptr && set->_RodzajRozliczenia() == rroMalzonkowRazem)
      UstawDomyslneMetodyZagraniczne(2);
  }
  // The values a return starts with are nobody's edit in progress.
  GlobalSettings().SetShortLockField(nullptr);

  BudujListyNieWypelnianychPol();
}

void TPITSkala::UstawDomyslneMetodyZagraniczne(int pKolumna) {
  TObliczeniePodatkuOsoby* osoba = ObliczeniePodatkuMalzonkow->GetObliczeniePodatku(pKolumna);
  TPIT36_ppDochodyOsiagnieteZaGranica* progresja =
      osoba->PIT36_DochodyOsiagnieteZaGranica->PIT36_ppDochodyOsiagnieteZaGranica;
  progresja->DochodyOsiagnieteZaGranicaPrzezProgram->Check();
  progresja->SetInitialValueAndSetLastUpdateToUndef();
  TPIT36_PodatekZaplaconyZaGranica* podatek = osoba->PIT36_PodatekZaplaconyZaGranica;
  podatek->PIT36_pp1aPodatekZaplaconyZaGranica->DochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram
      ->Check();
  podatek->PIT36_pp1aPodatekZaplaconyZaGranica->SetInitialValueAndSetLastUpdateToUndef();
  podatek->PIT36_pp1PodatekZaplaconyZaGranica->SetIsResultField(true);
}

// ---------------------------------------------------------------------------
// The form kind

bool TPITSkala::JestPIT36() {
  return PITSkala_CzymJestem != nullptr && PITSkala_CzymJestem->JestemPIT36->Value();
}

bool TPITSkala::JestPIT37() {
  return PITSkala_CzymJestem != nullptr && PITSkala_CzymJestem->JestemPIT37->Value();
}

bool TPITSkala::WypelnianiePolMalzonkaDozwolone() const {
  // The return's own group rather than a search of its positions for one:
  // the spouse's positions ask this many times in every pass.
  return SposobWspolnyZMalzonkiem(PIT36PIT37_SposOpodatkowania);
}

bool TPITSkala::OpodatkowanieZMalzonkiemZmarlym() const {
  return PIT36PIT37_SposOpodatkowania != nullptr && !PIT36PIT37_SposOpodatkowania->Empty() &&
         PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZmarlym->Value();
}

bool TPITSkala::GetSTypeFormul() {
  return JestPIT36() && PITSkala_SkresleniePIT36 != nullptr && PITSkala_SkresleniePIT36->Value() &&
         PITSkala_SkresleniePIT36S != nullptr && !PITSkala_SkresleniePIT36S->Value();
}

std::string TPITSkala::GetCaption() { return JestPIT36() ? "PIT-36" : "PIT-37"; }

std::string TPITSkala::GetVersion() { return JestPIT36() ? "25" : "24"; }

std::string TPITSkala::SymbolFormularza() { return JestPIT36() ? "PIT-36" : "PIT-37"; }

bool TPITSkala::IsKorekta() {
  return CelZlozenia != nullptr && CelZlozenia->KorektaZeznania->Value();
}

// ---------------------------------------------------------------------------
// Views and the persons' data

TPITSkalaPodatnik* TPITSkala::PitPodatnik(int pKolumna) const {
  return pKolumna == 1 ? FPitPodatnik.get() : FPitMalznek.get();
}

TPITSkalaPodatnik* TPITSkala::Podatnik(TKogoDane pKogoDane) const {
  if (KogoDane() == kdPod) return PitPodatnik(pKogoDane == kdPod ? 1 : 2);
  return PitPodatnik(pKogoDane == kdPod ? 2 : 1);
}

bool TPITSkala::VaxoOZawierajaDaneOsoby(TKogoDane pKogoDane) {
  const int count = VaxoO->Count();
  for (int i = 0; i < count; ++i) {
    auto* pito = CrossCast<TZapytaniaPITO>(static_cast<TFormNode*>(VaxoO->GetItem(i)));
    if (pito != nullptr && pito->ZawieraDaneOsoby(pKogoDane)) return true;
  }
  return false;
}

TPIT36PIT37_PrzyslugKwRoznicy* TPITSkala::PIT36PIT37_PrzyslugKwRoznicy() const {
  return DodatkowyZwrotZTytuluUlgiNaDzieci->PIT36PIT37_PrzyslugKwRoznicy;
}

TPIT36PIT37_ppPrzyslugKwRoznicy* TPITSkala::PIT36PIT37_ppPrzyslugKwRoznicy() const {
  return PIT36PIT37_PrzyslugKwRoznicy()->PIT36PIT37_ppPrzyslugKwRoznicy;
}

void TPITSkala::ClearFields() {
  PIT36PIT37_PrzyslugKwRoznicy()->SetEmpty(true);
  PIT36PIT37_ppPrzyslugKwRoznicy()->SetEmpty(true);
  FPitPodatnik->ClearFields();
  FPitMalznek->ClearFields();
}

bool TPITSkala::BrakDanychPIT36(int pKolumna) {
  TOdliczeniaOdDochoduStratOsoby* straty = OdliczeniaOdDochoduStratMalzonkow->GetDochody(pKolumna);
  TOdliczeniaOdDochoduOsoby* odliczenia = OdliczeniaOdDochoduMalzonkow->GetDochody(pKolumna);
  std::vector<TFormNode*> czesci = {
      PIT36_StratyZLatUbieglychOpis,
      straty->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a,
      straty->PIT36_StratyZLatUbieglych,
      odliczenia->PIT36_KwKosztKwalifikWykazNaPITBR,
      odliczenia->PIT36_OdliczZTytKosztKwalifikWRokuPodatk,
      odliczenia->PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8,
      odliczenia->PIT36_DodatkowaObnizkaDochod,
      odliczenia->PIT36_DochodZwolnionyOdPodatku,
      odliczenia->PIT36_ppOdsetkiOdKredytu,
      odliczenia->PIT36_ppWydatkiMieszkDoOdliczOdDochodu,
      KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow->GetDochody(pKolumna),
      ObliczeniePodatkuMalzonkow->GetObliczeniePodatku(pKolumna),
      KwDoZaplaty,
      KwotaDoZaplatyMalzonkow->GetKwotaDoZaplaty(pKolumna),
      ZryczPodDochArt44Ust1bMalzonkow->GetZryczPodDoch(pKolumna),
      OdsetkiArt22eUst1Pkt4IUst2Malzonkow->GetOdsetki(pKolumna),
  };
  // The monthly tables: advances due and paid, and the art. 30g tax due and
  // paid; a person with only these still needs a PIT-36.
  if (PIT36_NaleznZalArt44Ust1MMalzonkow != nullptr)
    czesci.push_back(PIT36_NaleznZalArt44Ust1MMalzonkow->GetKogo(pKolumna));
  if (PIT36_ZaplaconZalArt44Ust1MMalzonkow != nullptr)
    czesci.push_back(PIT36_ZaplaconZalArt44Ust1MMalzonkow->GetKogo(pKolumna));
  if (PIT36_NaleznPodatekArt30gMMalzonkow != nullptr)
    czesci.push_back(PIT36_NaleznPodatekArt30gMMalzonkow->GetKogo(pKolumna));
  if (PIT36_ZaplaconPodatekArt30gMMalzonkow != nullptr)
    czesci.push_back(PIT36_ZaplaconPodatekArt30gMMalzonkow->GetKogo(pKolumna));
  if (NalezneZalArt44Ust1Malzonkow != nullptr)
    czesci.push_back(NalezneZalArt44Ust1Malzonkow->GetNalezneZaliczki(pKolumna));
  czesci.push_back(NalezneZalArt44Ust1a1cI7UstawyMalzonkow->GetNalezneZaliczki(pKolumna));
  for (TFormNode* lista : std::initializer_list<TFormNode*>{
           VaxoB->GetVaxoB(pKolumna), VaxoM->GetVaxoM(pKolumna), VaxoZG->GetVaxoZG(pKolumna),
           VaxoBR->GetVaxoBR(pKolumna), VaxoDS->GetVaxoDS(pKolumna), VaxoZ->GetVaxoZ(pKolumna),
           SSERy->GetSSERy(pKolumna), SPRMTy->GetSPRMTy(pKolumna)})
    czesci.push_back(lista);
  if (VaxoTPNew != nullptr) czesci.push_back(VaxoTPNew->GetVaxoTPNew(pKolumna));
  if (VaxoMIT != nullptr) czesci.push_back(VaxoMIT->GetVaxoMIT(pKolumna));
  for (TFormNode* czesc : czesci)
    if (!czesc->BrakDanychUzytkownika()) return false;
  return true;
}

}  // namespace calc
