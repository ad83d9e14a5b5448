// The parts of the PIT-36/PIT-37 layout that the root sets once its tree
// exists: the captions that name positions of other sections, and the lists
// of positions that an ordinary PIT-36 and a PIT-36S must leave empty.
#include "calc/forms/pit_skala/deductions/foreign_contributions.h"
#include "calc/forms/pit_skala/deductions/housing_pitd.h"
#include "calc/forms/pit_skala/deductions/income_deductions.h"
#include "calc/forms/pit_skala/deductions/losses_description.h"
#include "calc/forms/pit_skala/deductions/rd_relief.h"
#include "calc/forms/pit_skala/foreign/foreign_income_choice.h"
#include "calc/forms/pit_skala/header/additional_information.h"
#include "calc/forms/pit_skala/income/agricultural_branches.h"
#include "calc/forms/pit_skala/income/business_activity.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pit_skala/income/fifty_percent_costs.h"
#include "calc/forms/pit_skala/income/other_things_unregistered.h"
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "calc/forms/pit_skala/income/pitds_revenue.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pit_skala/settlement/refund_account.h"
#include "calc/forms/pit_skala/tax/flat_rate_advances.h"

namespace calc {

void TPITSkala::UstawPodpisyZPozycjami() {
  TPIT36_SumaWplaconychZaliczek* wplacone = KwDoZaplaty->PIT36_SumaWplaconychZaliczek;
  wplacone->PIT36_SumaWplaconychZaliczek_DodatkDzialan->SetCaption(
      "Czy kwota zaliczek FAKTYCZNIE ZAPŁACONYCH i pobranych przez płatników jest równa kwocie "
      "zaliczek NALEŻNYCH?\r\nJeśli tak, to do poz. " +
      wplacone->NumerPola() + " można przenieść kwotę z poz. " +
      ObliczenieZobowiazaniaPodatkowego->PIT36_SumaNaleznychZaliczek->NumerPola() + "." +
      "\r\n\r\n" + "Czy przenieść tę kwotę?");

  for (int k = 1; k <= 2; ++k) {
    TPIT36_KwotaDoZaplatyOsoby* osoba = KwotaDoZaplatyMalzonkow->GetKwotaDoZaplaty(k);
    const std::string pozycje = osoba->PIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5->NumerPola() +
                                ", " + osoba->PIT36_PodZaplaconyZaGranicaArt30aUst9->NumerPola();
    TPIT36_ZryczPodDochArt29_30_30a* zrycz = osoba->PIT36_ZryczPodDochArt29_30_30a;
    zrycz->SetCaption(
        "Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a ustawy, jeżeli podatek "
        "ten "
        "nie został pobrany przez płatnika, z wyjątkiem podatku wykazanego w poz. " +
        pozycje + " i w części L");
    zrycz->PIT36_pp1ZryczPodDochArt29_30_30a->SetCaption(
        "Zryczałtowany podatek dochodowy, o którym mowa w art. 30a ust. 1 pkt 1-3 ustawy, jeżeli "
        "podatek "
        "ten nie został pobrany przez płatnika, z wyjątkiem podatku wykazanego w poz. " +
        pozycje + " i w części L (w zł i gr - zgodnie z przypisem \"8)\")");
    zrycz->PIT36_pp2ZryczPodDochArt29_30_30a->SetCaption(
        "Zryczałtowany podatek dochodowy, o którym mowa w art. 29, 30 i 30a (Z WYJĄTKIEM art. 30a "
        "ust. 1 "
        "pkt 1-3) ustawy, jeżeli podatek ten nie został pobrany przez płatnika, z wyjątkiem "
        "podatku "
        "wykazanego w poz. " +
        pozycje + " i w części L (po zaokrągleniu do pełnych złotych)");

    const std::string w = k == 1 ? "podatnika" : "małżonka";
    TOdliczeniaOdDochoduOsoby* odliczenia = OdliczeniaOdDochoduMalzonkow->GetDochody(k);
    const std::string obnizka =
        "Dodatkowa obniżka - na podstawie rozporządzenia Rady Ministrów z dnia 24 stycznia 1995 r. "
        "w "
        "sprawie odliczeń od dochodu wydatków inwestycyjnych oraz obniżek podatku dochodowego w "
        "gminach "
        "zagrożonych szczególnie wysokim bezrobociem strukturalnym (Dz. U. poz. 63, z późn. zm.) - "
        "zgodnie z art. 5 ust. 2 ustawy z dnia 21 listopada 1996 r. o zmianie ustawy o podatku "
        "dochodowym od osób fizycznych (Dz. U. poz. 638, z późn. zm.) - " +
        w;
    odliczenia->PIT36_DodatkowaObnizkaDochod->SetCaption(
        obnizka + " - w wysokości nieprzekraczającej limitu");
    odliczenia->PIT36_DodatkowaObnizkaDochod->PIT36_ppDodatkowaObnizkaDochod->SetCaption(obnizka);
    const std::string zwolniony =
        "Dochód zwolniony od podatku - na podstawie przepisów wykonawczych do ustawy z dnia 20 "
        "października 1994 r. o specjalnych strefach ekonomicznych (Dz. U. z 2015 r. poz. 282, z "
        "późn. "
        "zm.)";
    odliczenia->PIT36_DochodZwolnionyOdPodatku->SetCaption(
        zwolniony + " - " + w + " - w wysokości nieprzekraczającej limitu");
    odliczenia->PIT36_DochodZwolnionyOdPodatku->PIT36_ppDochodZwolnionyOdPodatku->SetCaption(
        zwolniony + " " + w);

    TPIT36_OdliczeniaOdPodatkuOsoby* podatek =
        OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(k);
    podatek->PIT36_ZagraniczneSkladkaZdrowotna->SetCaption(
        "w tym zagraniczne " + w +
        ", o których mowa w art. 27b ust. 1 pkt 2 ustawy - w wysokości nieprzekraczającej kwoty z "
        "poz. " +
        podatek->PIT36PIT37_SkladkaZdrowotna->NumerPola());
  }
}

void TPITSkala::BudujListyNieWypelnianychPol() {
  FListaNieWypelnianychPolPIT36.clear();
  FListaNieWypelnianychPolPIT36S.clear();
  // The lists belong to the PIT-36S variant; the years without it have none.
  if (PITSkala_SkresleniePIT36 == nullptr) return;

  std::vector<TFormNode*>& l36 = FListaNieWypelnianychPolPIT36;
  TOdliczeniaOdDochoduStratOsoby* straty1 = OdliczeniaOdDochoduStratMalzonkow->GetDochody(1);
  l36 = {PIT36_InfDodatDoliczArt44Ust7fI7lPrzedsWSpadku, PIT36_RokZwolnieniaArt44Ust7aZmarlPrzeds,
         straty1->PIT36_StratNieodliczPrzezZmarlPrzeds->PIT36_ppStratNieodliczPrzezZmarlPrzeds,
         straty1->PIT36_StratNieodliczPrzezZmarlPrzeds, PIT36_ImieNazwPodpisZarzadcySukcesyj};

  std::vector<TFormNode*>& l = FListaNieWypelnianychPolPIT36S;
  auto dodaj = [&l](std::initializer_list<TFormNode*> pPola) { l.insert(l.end(), pPola); };

  // Identification, header and additional information.
  auto dane = [this](int k) {
    return DaneIdentyfikacyjneOsobyFizycznej->GetDaneIdentyfikacyjne(k);
  };
  auto adres = [&dane](int k) -> std::vector<TFormNode*> {
    TAdresZKrajem* a = dane(k)->AdresZamieszkania;
    return {a->Kraj,   a->Wojewodztwo, a->Powiat,      a->Gmina,       a->Ulica,
            a->NrDomu, a->NrLokalu,    a->Miejscowosc, a->KodPocztowy, a->Poczta};
  };
  dodaj({dane(2)->NrIdent->SkreslenieNIP, dane(2)->NrIdent->SkresleniePESEL,
         dane(2)->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej});
  dodaj({PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy
             ->GetPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy(1)
             ->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy,
         PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy
             ->GetPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy(2)
             ->PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy});
  dodaj({dane(1)->PodatnBezMalzonk});
  for (TFormNode* pole : adres(1)) l.push_back(pole);
  dodaj({dane(2)->Nazwisko, dane(2)->PierwszeImie, dane(2)->DataUrodzenia,
         dane(2)->AdresZamieszkania->AdresZamieszMalzonkTakiSamJakPodatn});
  for (TFormNode* pole : adres(2)) l.push_back(pole);
  auto dodatkowe = [this](int k) { return DodatkoweInformacje->GetDodatkoweInformacje(k); };
  dodaj({dodatkowe(1)->PIT36_InfDodat_PrzychWylacznieZEmerZagr,
         dodatkowe(2)->PIT36_InfDodat_PrzychWylacznieZEmerZagr,
         dodatkowe(2)->PIT36_InfDodat_ObowiazekSporzadzDokumArt25aUst1,
         dodatkowe(1)->PIT36_InfDodat_RokZwolnienieArt44Ust7a,
         dodatkowe(2)->PIT36_InfDodat_RokZwolnienieArt44Ust7a,
         dodatkowe(1)->PIT36_InfDodat_5LatZwolnienieArt44Ust7a,
         dodatkowe(2)->PIT36_InfDodat_5LatZwolnienieArt44Ust7a,
         dodatkowe(1)->PIT36_InfDodatZwrotNiewykorzystOdliczArt26ea,
         dodatkowe(2)->PIT36_InfDodatZwrotNiewykorzystOdliczArt26ea,
         dodatkowe(1)->PIT36_RokZwolnieniaArt44Ust7a, dodatkowe(2)->PIT36_RokZwolnieniaArt44Ust7a});

  // The income sections, the filer's column (all but the business income)
  // and then the spouse's.
  auto praca = [&](int k) {
    TDochodyStosunekPracy* s = DochodyStosunekPracy->GetDochody(k);
    TPIT36PIT37_KosztySP* koszty = s->PIT36PIT37_KosztySP;
    TPIT36PIT37_ppKosztySPBezAutorskDodatkInf* inf =
        koszty->PIT36PIT37_ppKosztySPBezAutorskDodatkInf;
    dodaj({s->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj,
           s->PIT36PIT37_PrzychSP->PIT36_ppPrzychSPZagr,
           s->PIT36PIT37_PrzychSP,
           koszty->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj,
           koszty->PIT36PIT37_ppKosztySPKw->PIT36_ppKosztySPKwZagr,
           inf->PIT36PIT37_ppKosztySPIloscSP->ZWieluSP,
           inf->PIT36PIT37_ppKosztySPInfoDojazd->ZDojazdem,
           inf->PIT36PIT37_ppKosztySPDodatekZaRozlake->BylWyplDodatekZaRozlake,
           koszty->PIT36PIT37_ppKosztySPBilety->PIT36PIT37_ppKosztySPKrajBilety,
           koszty->PIT36PIT37_ppKosztySPBilety->PIT36PIT37_ppKosztySPZagrBilety,
           koszty->PIT36PIT37_ppKosztySPAutorskie->PIT36PIT37_ppKosztySPAutorskieKraj,
           koszty->PIT36PIT37_ppKosztySPAutorskie->PIT36_ppKosztySPAutorskieZagr,
           koszty,
           s->PIT36PIT37_PrzychSP50ProcKoszty->PIT36PIT37_ppPrzychSP50ProcKosztyKraj,
           s->PIT36PIT37_PrzychSP50ProcKoszty->PIT36_ppPrzychSP50ProcKosztyZagr,
           s->PIT36PIT37_PrzychSP50ProcKoszty,
           s->PIT36PIT37_KosztySP50Proc->PIT36PIT37_ppKosztySP50ProcKraj,
           s->PIT36PIT37_KosztySP50Proc->PIT36_ppKosztySP50ProcZagr,
           s->PIT36PIT37_KosztySP50Proc,
           s->PIT36PIT37_DochodSP,
           s->PIT36PIT37_StrataSP,
           s->PIT36PIT37_ZalSP});
  };
  auto emerytura = [&](int k) {
    TPIT36PIT37_Emer* s = DochodyEmerytura->GetDochody(k);
    dodaj({s->PIT36PIT37_PrzychEmer, s->PIT36PIT37_DochodEmer, s->PIT36PIT37_ZalEmer});
  };
  auto dspr = [&](int k) {
    TPIT36_DSPR* s = DochodyDSPR->GetDochody(k);
    TPIT36_PrzychDSPR* p = s->PIT36_PrzychDSPR;
    dodaj({p->PIT36_pp1PrzychDSPR, p->PIT36_pp3PrzychDSPR, p->PIT36_pp2PrzychDSPR, p,
           s->PIT36_KosztyDSPR, s->PIT36_DochodDSPR, s->PIT36_StrataDSPR, s->PIT36_ZalDSPR});
  };
  auto dzial_osob = [&](int k) {
    TPIT36PIT37_DzialOsob* s = DochodyDzialOsob->GetDochody(k);
    TPIT36PIT37_PrzychDzialOsob* p = s->PIT36PIT37_PrzychDzialOsob;
    TPIT36PIT37_KosztyDzialOsob* ko = s->PIT36PIT37_KosztyDzialOsob;
    dodaj({p->PIT36PIT37_ppKrajPrzychDzialOsob, p->PIT36_ppZagrPrzychDzialOsob, p,
           ko->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8
               ->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwKraj,
           ko->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt2i4i6i8
               ->PIT36_ppKosztyDzialOsob_Art13Pkt2i4i6i8KwZagr,
           ko->PIT36_ppKosztyDzialOsob_Art13Pkt5->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt5IloscPodm
               ->ZKilkuStosunkowPrawnych,
           ko->PIT36_ppKosztyDzialOsob_Art13Pkt5->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt5KwKraj,
           ko->PIT36_ppKosztyDzialOsob_Art13Pkt5->PIT36_ppKosztyDzialOsob_Art13Pkt5KwZagr,
           ko->PIT36_ppKosztyDzialOsob_Art13Pkt7->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7IloscPodm
               ->ZKilkuStosunkowPrawnych,
           ko->PIT36_ppKosztyDzialOsob_Art13Pkt7->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt7KwKraj,
           ko->PIT36_ppKosztyDzialOsob_Art13Pkt7->PIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr,
           ko->PIT36_ppKosztyDzialOsob_Art13Pkt9->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt9IloscPodm
               ->ZKilkuStosunkowPrawnych,
           ko->PIT36_ppKosztyDzialOsob_Art13Pkt9->PIT36PIT37_ppKosztyDzialOsob_Art13Pkt9KwKraj,
           ko->PIT36_ppKosztyDzialOsob_Art13Pkt9->PIT36_ppKosztyDzialOsob_Art13Pkt9KwZagr, ko,
           s->PIT36PIT37_DochodDzialOsob, s->PIT36PIT37_StrataDzialOsob,
           s->PIT36PIT37_ZalDzialOsob});
  };
  auto najem = [&](int k) {
    TPIT36_Najem* s = DochodyNajem->GetDochody(k);
    dodaj({s->PIT36_PrzychNajem->PIT36_ppPrzychNajem, s->PIT36_PrzychNajem->PIT36_pp1PrzychNajem,
           s->PIT36_PrzychNajem, s->PIT36_KosztyNajem->PIT36_ppKosztyNajem,
           s->PIT36_KosztyNajem->PIT36_pp1KosztyNajem, s->PIT36_KosztyNajem, s->PIT36_DochodNajem,
           s->PIT36_StrataNajem, s->PIT36_ZalNajem});
  };
  auto prawa = [&](int k) {
    TPIT36PIT37_Prawa* s = DochodyPrawa->GetDochody(k);
    dodaj({s->PIT36PIT37_PrzychPrawa->PIT36PIT37_ppKrajPrzychPrawa,
           s->PIT36PIT37_PrzychPrawa->PIT36_ppZagrPrzychPrawa, s->PIT36PIT37_PrzychPrawa,
           s->PIT36PIT37_KosztyPrawa->PIT36PIT37_ppKrajKosztyPrawa,
           s->PIT36PIT37_KosztyPrawa->PIT36_ppZagrKosztyPrawa, s->PIT36PIT37_KosztyPrawa,
           s->PIT36PIT37_PrzychPrawa50ProcKoszty->PIT36PIT37_ppKrajPrzychPrawa50ProcKoszty,
           s->PIT36PIT37_PrzychPrawa50ProcKoszty->PIT36_ppZagrPrzychPrawa50ProcKoszty,
           s->PIT36PIT37_PrzychPrawa50ProcKoszty,
           s->PIT36PIT37_KosztyPrawa50Proc->PIT36PIT37_ppKrajKosztyPrawa50Proc,
           s->PIT36PIT37_KosztyPrawa50Proc->PIT36_ppZagrKosztyPrawa50Proc,
           s->PIT36PIT37_KosztyPrawa50Proc, s->PIT36PIT37_DochodPrawa, s->PIT36PIT37_StrataPrawa,
           s->PIT36PIT37_ZalPrawa});
  };
  auto zbycie = [&](int k) {
    TPIT36_OdplatZbycInnychRzeczy* s = DochodyOdplatZbycInnychRzeczy->GetDochody(k);
    TPIT36_PrzychOdplatZbycInnychRzeczy* p = s->PIT36_PrzychOdplatZbycInnychRzeczy;
    TPIT36_KosztyOdplatZbycInnychRzeczy* ko = s->PIT36_KosztyOdplatZbycInnychRzeczy;
    dodaj({p->PIT36_ppKrajPrzychOdplatZbycInnychRzeczy, p->PIT36_ppZagrPrzychOdplatZbycInnychRzeczy,
           p, ko->PIT36_ppKrajKosztyOdplatZbycInnychRzeczy,
           ko->PIT36_ppZagrKosztyOdplatZbycInnychRzeczy, ko, s->PIT36_DochodOdplatZbycInnychRzeczy,
           s->PIT36_StrataOdplatZbycInnychRzeczy});
  };
  auto nierejestrowana = [&](int k) {
    TPIT36_DzialNierejestrArt20Ust1baPakiet* s =
        DzialNierejestrArt20Ust1baPakietMalzonkow->GetKogo(k);
    TPIT36_PrzychDzialNierejestrArt20Ust1ba* p = s->PIT36_PrzychDzialNierejestrArt20Ust1ba;
    TPIT36_KosztyDzialNierejestrArt20Ust1ba* ko = s->PIT36_KosztyDzialNierejestrArt20Ust1ba;
    dodaj({p->PIT36_ppKrajPrzychDzialNierejestrArt20Ust1ba,
           p->PIT36_ppZagrPrzychDzialNierejestrArt20Ust1ba, p,
           ko->PIT36_ppKrajKosztyDzialNierejestrArt20Ust1ba,
           ko->PIT36_ppZagrKosztyDzialNierejestrArt20Ust1ba, ko,
           s->PIT36_DochodDzialNierejestrArt20Ust1ba, s->PIT36_StrataDzialNierejestrArt20Ust1ba});
  };
  auto inne = [&](int k) {
    TPIT36PIT37_InneZrodla* s = DochodyInneZrodla->GetDochody(k);
    TPIT36PIT37_PrzychInneZrodla* p = s->PIT36PIT37_PrzychInneZrodla;
    TPIT36PIT37_KosztyInneZrodla* ko = s->PIT36PIT37_KosztyInneZrodla;
    dodaj({p->PIT36_ppE1PrzychInneZrodla, p->PIT36_ppE2PrzychInneZrodla,
           p->PIT36_ppE3PrzychInneZrodla, p->PIT36_ppE4PrzychInneZrodla,
           p->PIT36PIT37_ppKrajPrzychInneZrodla, p->PIT36_ppZagrPrzychInneZrodla, p,
           ko->PIT36PIT37_ppKrajKosztyInneZrodla, ko->PIT36_ppZagrKosztyInneZrodla, ko,
           s->PIT36PIT37_DochodInneZrodla, s->PIT36PIT37_StrataInneZrodla,
           s->PIT36PIT37_ZalInneZrodla});
  };
  praca(1);
  emerytura(1);
  dodaj({DochodyDG->GetDochody(1)->PIT36_DochodDGZwol});
  dspr(1);
  dzial_osob(1);
  najem(1);
  prawa(1);
  zbycie(1);
  nierejestrowana(1);
  inne(1);
  praca(2);
  emerytura(2);
  TPIT36_DG* dg2 = DochodyDG->GetDochody(2);
  dodaj({dg2->PIT36_PrzychDG->PIT36_pp1PrzychDG, dg2->PIT36_PrzychDG->PIT36_pp3PrzychDG,
         dg2->PIT36_PrzychDG->PIT36_pp2PrzychDG, dg2->PIT36_PrzychDG,
         dg2->PIT36_KosztyDG->PIT36_pp1KosztyDG, dg2->PIT36_KosztyDG->PIT36_pp2KosztyDG,
         dg2->PIT36_KosztyDG, dg2->PIT36_DochodDG, dg2->PIT36_DochodDGZwol, dg2->PIT36_StrataDG,
         dg2->PIT36_ZalDG});
  dspr(2);
  dzial_osob(2);
  najem(2);
  prawa(2);
  zbycie(2);
  nierejestrowana(2);
  inne(2);
  TPIT36PIT37_RazemDochody* razem2 = RazemDochodyMalzonkow->GetDochody(2);
  dodaj({razem2->PIT36PIT37_RazemPrzych, razem2->PIT36PIT37_RazemKoszty,
         razem2->PIT36PIT37_RazemDochod, razem2->PIT36PIT37_RazemZal});
  auto dzieci = [this](int k) { return DochodMaloletnichDzieciMalzonkow->GetDochody(k); };
  dodaj({dzieci(1)->PIT36_DochodMaloletnichDzieci, dzieci(2)->PIT36_DochodMaloletnichDzieci,
         dzieci(1)->PIT36_ZalMaloletnichDzieci, dzieci(2)->PIT36_ZalMaloletnichDzieci});

  // Losses, contributions and deductions from income.
  auto straty = [this](int k) { return OdliczeniaOdDochoduStratMalzonkow->GetDochody(k); };
  TOdliczeniaOdDochoduStratOsoby* s2 = straty(2);
  dodaj({s2->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a
             ->PIT36_ppDochodZwolnionyOdPodatkuArt21Ust1pkt63a,
         s2->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63a,
         s2->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b
             ->PIT36_ppDochodZwolnionyOdPodatkuArt21Ust1pkt63b,
         s2->PIT36_DochodZwolnionyOdPodatkuArt21Ust1pkt63b});
  dodaj({PIT36_StratyZLatUbieglychOpis->StratyZLatUbieglychOpisMalzonkow->GetStratyOpis(2)
             ->PIT36_ppStratyZLatUbieglychOpis});
  TPIT36_StratyZLatUbieglych* st1 = straty(1)->PIT36_StratyZLatUbieglych;
  dodaj({st1->PIT36_StratyZLatUbieglychSP->PIT36_ppStratyZLatUbieglychSP,
         st1->PIT36_StratyZLatUbieglychDSPR->PIT36_ppStratyZLatUbieglychDSPR,
         st1->PIT36_StratyZLatUbieglychDzialOsob->PIT36_ppStratyZLatUbieglychDzialOsob,
         st1->PIT36_StratyZLatUbieglychNajem->PIT36_ppStratyZLatUbieglychNajem,
         st1->PIT36_StratyZLatUbieglychPrawaAutorskie->PIT36_ppStratyZLatUbieglychPrawaAutorskie,
         st1->PIT36_StratyZLatUbieglychDzialNierejestrArt20Ust1ba
             ->PIT36_ppStratyZLatUbieglychDzialNierejestrArt20Ust1ba,
         st1->PIT36_StratyZLatUbieglychInneZrodla->PIT36_ppStratyZLatUbieglychInneZrodla});
  TPIT36_StratyZLatUbieglych* st2 = s2->PIT36_StratyZLatUbieglych;
  dodaj({st2->PIT36_StratyZLatUbieglychSP->PIT36_ppStratyZLatUbieglychSP,
         st2->PIT36_StratyZLatUbieglychDG->PIT36_ppStratyZLatUbieglychDG,
         st2->PIT36_StratyZLatUbieglychDSPR->PIT36_ppStratyZLatUbieglychDSPR,
         st2->PIT36_StratyZLatUbieglychDzialOsob->PIT36_ppStratyZLatUbieglychDzialOsob,
         st2->PIT36_StratyZLatUbieglychNajem->PIT36_ppStratyZLatUbieglychNajem,
         st2->PIT36_StratyZLatUbieglychPrawaAutorskie->PIT36_ppStratyZLatUbieglychPrawaAutorskie,
         st2->PIT36_StratyZLatUbieglychDzialNierejestrArt20Ust1ba
             ->PIT36_ppStratyZLatUbieglychDzialNierejestrArt20Ust1ba,
         st2->PIT36_StratyZLatUbieglychInneZrodla->PIT36_ppStratyZLatUbieglychInneZrodla, st2});
  for (int k = 1; k <= 2; ++k)
    dodaj({straty(k)->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS,
           straty(k)->PIT36PIT37_SkladkaZUS});
  dodaj({straty(1)->PIT36_ZagranicznaSkladkaZUS->PIT36_ppZagranicznaSkladkaZUS,
         straty(1)->PIT36_ZagranicznaSkladkaZUS,
         s2->PIT36_ZagranicznaSkladkaZUS->PIT36_ppZagranicznaSkladkaZUS,
         s2->PIT36_ZagranicznaSkladkaZUS, s2->PIT36_DochodPoOdliczenCzesc});
  auto odliczenia = [this](int k) { return OdliczeniaOdDochoduMalzonkow->GetDochody(k); };
  TOdliczeniaOdDochoduOsoby* o2 = odliczenia(2);
  dodaj({o2->PIT36PIT37_OdliczeniaOdDochodu, o2->PIT36_KwKosztKwalifikWykazNaPITBR,
         o2->PIT36_OdliczZTytKosztKwalifikWRokuPodatk
             ->PIT36_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan->Tak,
         o2->PIT36_OdliczZTytKosztKwalifikWRokuPodatk
             ->PIT36_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan->Nie,
         o2->PIT36_OdliczZTytKosztKwalifikWRokuPodatk,
         o2->PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8
             ->PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan->Tak,
         o2->PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8
             ->PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan->Nie,
         o2->PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8});
  dodaj({OdliczeniaOdDochodu->PIT36PIT37_OdsetkiOdKredytu, o2->PIT36_ppOdsetkiOdKredytu,
         odliczenia(1)->PIT36_ppOdsetkiOdKredytu, o2->PIT36_DodatkowaObnizkaDochod,
         OdliczeniaOdDochodu->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu
             ->PIT36PIT37_OdliczeniaMieszkanioweOdDochodu,
         odliczenia(1)->PIT36_ppWydatkiMieszkDoOdliczOdDochodu,
         o2->PIT36_ppWydatkiMieszkDoOdliczOdDochodu,
         OdliczeniaOdDochodu->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu
             ->PIT36PIT37_WydatkiMieszkDoOdliczeniaWLatachNastepnych,
         OdliczeniaOdDochodu->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu,
         o2->PIT36_DochodZwolnionyOdPodatku});

  // Amounts increasing the base, foreign income, deductions from the tax.
  auto zwiekszajace = [this](int k) {
    return KwotyZwiekszajacePodstaweOpodatkowaniaMalzonkow->GetDochody(k);
  };
  TKwotyZwiekszajacePodstaweOpodatkowaniaOsoby* z2 = zwiekszajace(2);
  dodaj({zwiekszajace(1)->PIT36_UtrataPrawDoOdliczen->PIT36_pp2UtrataPrawDoOdliczen,
         z2->PIT36_UtrataPrawDoOdliczen->PIT36_pp1UtrataPrawDoOdliczen,
         z2->PIT36_UtrataPrawDoOdliczen->PIT36_pp2UtrataPrawDoOdliczen,
         z2->PIT36_UtrataPrawDoOdliczen->PIT36_pp3UtrataPrawDoOdliczen,
         z2->PIT36_UtrataPrawDoOdliczen->PIT36_UtrataPrawDoOdliczen_DodatkDzialan->Nie,
         z2->PIT36_UtrataPrawDoOdliczen, z2->PIT36_KwotyWplywNaZwiekszeniePodstOpod,
         z2->PIT36_KwotyWplywNaZmniejszenieStratyDG,
         zwiekszajace(1)->PIT36_KwotyWplywNaZmniejszenieStratyDSPR,
         z2->PIT36_KwotyWplywNaZmniejszenieStratyDSPR, z2->PIT36_StrataDGPoZmniejszeniach,
         zwiekszajace(1)->PIT36_StrataDSPRPoZmniejszeniach, z2->PIT36_StrataDSPRPoZmniejszeniach});
  TObliczeniePodatkuOsoby* p2 = ObliczeniePodatkuMalzonkow->GetObliczeniePodatku(2);
  TPIT36_ppDochodyOsiagnieteZaGranica* metoda =
      p2->PIT36_DochodyOsiagnieteZaGranica->PIT36_ppDochodyOsiagnieteZaGranica;
  TPIT36_pp1aPodatekZaplaconyZaGranica* metoda_prop =
      p2->PIT36_PodatekZaplaconyZaGranica->PIT36_pp1aPodatekZaplaconyZaGranica;
  dodaj({metoda->DochodyOsiagnieteZaGranicaSamodzielnie,
         metoda->DochodyOsiagnieteZaGranicaPrzezProgram, p2->PIT36_DochodyOsiagnieteZaGranica,
         metoda_prop->DochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie,
         metoda_prop->DochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram,
         p2->PIT36_PodatekZaplaconyZaGranica->PIT36_pp1PodatekZaplaconyZaGranica,
         p2->PIT36_PodatekZaplaconyZaGranica->PIT36_pp2PodatekZaplaconyZaGranica,
         p2->PIT36_PodatekZaplaconyZaGranica});
  auto odl_podatku = [this](int k) {
    return OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(k);
  };
  for (int k = 1; k <= 2; ++k)
    dodaj({odl_podatku(k)->PIT36PIT37_SkladkaZdrowotna->PIT36PIT37_ppSkladkaZdrowotna,
           odl_podatku(k)->PIT36PIT37_SkladkaZdrowotna});
  dodaj({odl_podatku(1)->PIT36_ZagraniczneSkladkaZdrowotna->PIT36_ppZagraniczneSkladkaZdrowotna,
         odl_podatku(1)->PIT36_ZagraniczneSkladkaZdrowotna,
         odl_podatku(2)->PIT36_ZagraniczneSkladkaZdrowotna->PIT36_ppZagraniczneSkladkaZdrowotna,
         odl_podatku(2)->PIT36_ZagraniczneSkladkaZdrowotna,
         odl_podatku(2)->PIT36PIT37_OdliczeniaOdPodatku});
  TPIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat* ulgi =
      OdliczeniaOdPodatku->PIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat;
  dodaj({ulgi->PIT36PIT37_OdliczeniaMieszkanioweOdPodatku,
         ulgi->PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych, ulgi});

  // The spouse's monthly amounts: months 1 to 6 of each table, then months
  // 7 to 12 and the total of each.
  const std::vector<TTabelaMiesieczna*> tabele = {PIT36_NaleznZalArt44Ust1MMalzonkow->GetKogo(2),
                                                  PIT36_NaleznPodatekArt30gMMalzonkow->GetKogo(2),
                                                  PIT36_ZaplaconPodatekArt30gMMalzonkow->GetKogo(2),
                                                  PIT36_ZaplaconZalArt44Ust1MMalzonkow->GetKogo(2)};
  for (TTabelaMiesieczna* tabela : tabele)
    for (int m = 1; m <= 6; ++m) l.push_back(tabela->GetKwotyWMiesiacach(m));
  const std::vector<TFormNode*> razem = {
      PIT36_NaleznZalArt44Ust1MMalzonkow->GetKogo(2)->PIT36_NaleznZalArt44Ust1Razem,
      PIT36_NaleznPodatekArt30gMMalzonkow->GetKogo(2)->PIT36_NaleznPodatekArt30gRazem,
      PIT36_ZaplaconPodatekArt30gMMalzonkow->GetKogo(2)->PIT36_ZaplaconPodatekArt30gRazem,
      PIT36_ZaplaconZalArt44Ust1MMalzonkow->GetKogo(2)->PIT36_ZaplaconZalArt44Ust1Razem};
  for (std::size_t i = 0; i < tabele.size(); ++i) {
    for (int m = 7; m <= 12; ++m) l.push_back(tabele[i]->GetKwotyWMiesiacach(m));
    l.push_back(razem[i]);
  }

  // The extra refund of the child relief.
  TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow* zwrot =
      DodatkowyZwrotZTytuluUlgiNaDzieci->PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow;
  for (int k = 1; k <= 2; ++k) {
    TPIT36PIT37_SkladNaUbezpSpoleczIZdrow* sk =
        zwrot->GetDodatkowyZwrot(k)->PIT36PIT37_SkladNaUbezpSpoleczIZdrow;
    dodaj({sk->PIT36PIT37_ppSkladNaUbezpSpoleczIZdrow->Tak,
           sk->PIT36PIT37_ppSkladNaUbezpSpoleczIZdrow->Nie,
           sk->PIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37,
           sk->PIT36PIT37_ppSkladNaUbezpSpoleczPIT36L, sk->PIT36PIT37_ppSkladNaUbezpSpoleczPIT28,
           sk->PIT36PIT37_ppSkladNaUbezpZdrowPIT36PIT37, sk->PIT36PIT37_ppSkladNaUbezpZdrowPIT36L,
           sk->PIT36PIT37_ppSkladNaUbezpZdrowPIT28, sk->PIT36PIT37_ppSkladNaUbezpZdrowPIT16A,
           sk->PIT36PIT37_ppSkladNaUbezpZdrowPIT19A, sk});
  }
  TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod* roznica1 =
      zwrot->GetDodatkowyZwrot(1)->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod;
  dodaj({roznica1->PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci
             ->KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram,
         roznica1->PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci
             ->KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie,
         roznica1, zwrot->GetDodatkowyZwrot(2)->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod,
         PIT36PIT37_ppPrzyslugKwRoznicy(), PIT36PIT37_PrzyslugKwRoznicy()});

  // Flat-rate taxes and the monthly tables of the spouse.
  TPIT36_KwotaDoZaplatyOsoby* k2 = KwotaDoZaplatyMalzonkow->GetKwotaDoZaplaty(2);
  dodaj({k2->PIT36_ZryczPodDochArt29_30_30a->PIT36_pp1ZryczPodDochArt29_30_30a,
         k2->PIT36_ZryczPodDochArt29_30_30a->PIT36_pp2ZryczPodDochArt29_30_30a,
         k2->PIT36_ZryczPodDochArt29_30_30a,
         k2->PIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5
             ->PIT36_pp1ZryczPodObliczonyOdDochArt30aUst1Pkt1_5,
         k2->PIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5
             ->PIT36_pp2ZryczPodObliczonyOdDochArt30aUst1Pkt1_5,
         k2->PIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5,
         k2->PIT36_PodZaplaconyZaGranicaArt30aUst9->PIT36_pp1PodZaplaconyZaGranicaArt30aUst9,
         k2->PIT36_PodZaplaconyZaGranicaArt30aUst9->PIT36_pp2PodZaplaconyZaGranicaArt30aUst9,
         k2->PIT36_PodZaplaconyZaGranicaArt30aUst9, k2->PIT36_RoznicaPomZryczPodAPodZaplZaGranica});
  for (TTabelaMiesieczna* tabela : std::initializer_list<TTabelaMiesieczna*>{
           ZryczPodDochArt44Ust1bMalzonkow->GetZryczPodDoch(2),
           OdsetkiArt22eUst1Pkt4IUst2Malzonkow->GetOdsetki(2),
           NalezneZalArt44Ust1a1cI7UstawyMalzonkow->GetNalezneZaliczki(2)})
    for (int m = 1; m <= 12; ++m) l.push_back(tabela->GetKwotyWMiesiacach(m));

  // Attachment counts and the PIT/D of the other spouse, the KDR and the
  // spouses' signatures.
  dodaj({PIT36_IloscPITDS, PIT36PIT37_IloscPITD, PIT36PIT37_IloscPIT2K, PIT36_IloscPITM});
  dodaj({PIT36PIT37_ZalacznikPITDDolacza->Podatnik, PIT36PIT37_ZalacznikPITDDolacza->Malzonek});
  dodaj({PIT36PIT37_KodFormularzaDlaPITD->PIT28, PIT36PIT37_KodFormularzaDlaPITD->PIT36,
         PIT36PIT37_KodFormularzaDlaPITD->PIT37});
  dodaj({PIT36PIT37_InforOZalacznikachDaneMalzonka->PIT36PIT37_NumerIDMalzonka,
         PIT36PIT37_InforOZalacznikachDaneMalzonka->PIT36PIT37_ppImieNazwiskoMalzonka,
         PIT36PIT37_InforOZalacznikachDaneMalzonka->PIT36PIT37_ppUSMalzonka});
  dodaj({PIT36PIT37_PosiadaWaznKDR->PIT36PIT37_PodatnikPosiadaWaznKDR,
         PIT36PIT37_PosiadaWaznKDR->PIT36PIT37_MalzonekPosiadaWaznKDR});
  dodaj({PITSkala_PodpisMalzonkow->GetPodpis(1)->PIT36PIT37_Podpis,
         PITSkala_PodpisMalzonkow->GetPodpis(2)->PIT36PIT37_Podpis});
}

}  // namespace calc
