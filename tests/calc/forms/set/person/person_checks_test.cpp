// The person's checks across his forms: the cost kinds his payers' PIT-11
// forms choose, the contributions a return could not take in full, and the
// returns missing for what his payers' forms show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/pit28/pit28.h"
#include "support/person_test_support.h"
#include "support/pito_test_support.h"

namespace calc::test::osoby {
namespace {

using pito_wspolne::Wpisz;

constexpr const char* kRozneKosztyAutorskie =
    "Przynajmniej na jednym formularzu otrzymanym od płatnika w ramach źródeł przychodów z praw "
    "autorskich i stosunku pracy w ramach praw autorskich (z wykazaną kwotą przychodu lub / i "
    "kosztów) wybór rodzaju kosztów uwzględnianych w rozliczeniu rocznym (50% czy faktyczne) jest "
    "RÓŻNY. Popraw wprowadzone dane!!!";

class KontroleOsobyTest : public ::testing::Test {
 protected:
  // The PIT-11 forms keep one cost kind for all while the synchronisation
  // of the set runs; forms that disagree come from saved data, which is
  // loaded without it.
  KontroleOsobyTest() : z(rroPodatnika) { z.set->SetSynchronizationEnabled(false); }
  TBledyOsoby BledyZestawu() const { return BledyOsoby(z.set.get()); }
  // The set's messages about the cost kinds (the set also asks for the
  // PIT-37 the tests do not file).
  TBledyOsoby BledyKosztow() const {
    TBledyOsoby bledy;
    for (const auto& blad : BledyZestawu())
      if (blad.second.find("jest RÓŻNY") != std::string::npos) bledy.push_back(blad);
    return bledy;
  }
  // A PIT-11 with author rights at the cost kind and row asked.
  TPIT11* Autorskie(bool pProcentowe, bool pDolne = false, bool pWiersz = false) {
    auto* pit = z.Dodaj<TPIT11>(kdPod);
    pit11::TPrAutor* autor = pit->PrAutor;
    if (pProcentowe) {
      autor->Koszty50ProcPrAutorKraj->SetValue(Zlote(500));
      autor->RodzajStosKosztPrAutor->Procentowe->Check();
    } else {
      autor->KosztyFaktPrAutorKraj->SetValue(Zlote(500));
      autor->RodzajStosKosztPrAutor->Faktyczne->Check();
    }
    if (pWiersz) {
      if (pDolne)
        autor->WierszPrzychodKosztyZKosztamiFaktPrAutor->DolnePoz->Check();
      else
        autor->WierszPrzychodKosztyZKosztamiFaktPrAutor->GornePoz->Check();
    }
    return pit;
  }

  ZestawOsob z;
};

TEST_F(KontroleOsobyTest, AuthorCostsOfDifferentKindsAreReportedOnce) {
  Autorskie(true);
  Autorskie(false, true, true);
  Autorskie(false);  // actual costs without a row: the rows are not compared
  z.Sprawdz();
  EXPECT_EQ(BledyKosztow(), (TBledyOsoby{{errMid, kRozneKosztyAutorskie}}));
}

TEST_F(KontroleOsobyTest, ActualAuthorCostsInDifferentRows) {
  Autorskie(false, true, true);
  Autorskie(false);
  z.Sprawdz();
  EXPECT_EQ(BledyKosztow(),
            (TBledyOsoby{{errMid,
                          "Przynajmniej na dwóch formularzach podatnika otrzymanych od płatnika w "
                          "ramach źródła przychodów z praw autorskich (z wykazaną kwotą przychodu "
                          "lub / i kosztów) wybór miejsca wykazania przychodów i kosztów na "
                          "rozliczeniu rocznym (dolne czy górne poz. wiersza \"Prawa autorskie "
                          "...\") jest RÓŻNY. Popraw wprowadzone dane!!!"}}));
}

TEST_F(KontroleOsobyTest, ActualAuthorCostsInTheSameRowsAreConsistent) {
  Autorskie(false, true, true);
  Autorskie(false, true, true);
  z.Sprawdz();
  EXPECT_TRUE(BledyKosztow().empty());
}

struct PrzypadekDzialalnosci {
  const char* nazwa;
  int punkt;  // 2, 4, 7, 8
  bool blad;
};

class KosztyDzialalnosciTest : public KontroleOsobyTest,
                               public ::testing::WithParamInterface<PrzypadekDzialalnosci> {};

TEST_P(KosztyDzialalnosciTest, MixedCostKindsOfOneActivity) {
  const PrzypadekDzialalnosci& c = GetParam();
  for (const bool procentowe : {true, false}) {
    auto* pit = z.Dodaj<TPIT11>(kdPod);
    pit11::TDzialOs* dzial = pit->DzialOs;
    dzial->PrzychodDzialOsKraj->SetValue(Zlote(1000));
    wspolne_pola::TRodzajDzialWykOs* rodzaj = dzial->RodzajDzialWykOs;
    TEnumItem* item = c.punkt == 2   ? static_cast<TEnumItem*>(rodzaj->Art13Pkt2)
                      : c.punkt == 4 ? static_cast<TEnumItem*>(rodzaj->Art13Pkt4)
                      : c.punkt == 7 ? static_cast<TEnumItem*>(rodzaj->Art13Pkt7)
                                     : static_cast<TEnumItem*>(rodzaj->Art13Pkt8);
    item->Check();
    if (procentowe)
      dzial->RodzajStosKosztDzialOsKraj->Procentowe->Check();
    else
      dzial->RodzajStosKosztDzialOsKraj->Faktyczne->Check();
    // Held as typed: the set would otherwise make the two choices of one
    // activity agree.
    dzial->RodzajStosKosztDzialOsKraj->SetCalcLockByUser(true);
  }
  z.Sprawdz();
  TBledyOsoby oczekiwane;
  if (c.blad)
    oczekiwane.emplace_back(
        errMid,
        "Przynajmniej na dwóch formularzach podatnika otrzymanych od płatnika w ramach "
        "źródła przychodu z dział. wyk. osobiście - art. 13 pkt " +
            std::to_string(c.punkt) +
            " ustawy - z wykazaną kwotą przychodu lub / i kosztów wybór rodzaju kosztów "
            "uwzględnianych w rozliczeniu rocznym w części D PIT-36 / PIT-37 (20% czy "
            "faktyczne) jest RÓŻNY. Popraw wprowadzone dane!!!");
  EXPECT_EQ(BledyKosztow(), oczekiwane);
}

INSTANTIATE_TEST_SUITE_P(Kontrole, KosztyDzialalnosciTest,
                         ::testing::Values(PrzypadekDzialalnosci{"Art13Pkt2", 2, true},
                                           PrzypadekDzialalnosci{"Art13Pkt4", 4, true},
                                           PrzypadekDzialalnosci{"Art13Pkt8", 8, true},
                                           PrzypadekDzialalnosci{"Art13Pkt7NotCompared", 7, false}),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// Art. 22 ust. 9a: the 50 % costs of author rights, from all payers and
// employment together, are at most the first tax threshold (85 528 zł in
// 2018); the person is told when his payers' forms show more.
TEST_F(KontroleOsobyTest, FiftyPercentCostsAboveTheYearlyCapAreToldAbout) {
  z.PIT(kdPod)->PITSkala_CzymJestem->JestemPIT37->Check();
  TPIT11* autor = Autorskie(true);
  autor->PrAutor->Koszty50ProcPrAutorKraj->SetValue(Zlote(50000));
  TPIT11* praca = z.Dodaj<TPIT11>(kdPod);
  praca->SP->RodzajStosKosztSP->Procentowe->Check();
  TPFKwotowe* koszty_pracy = praca->SPKraj->Koszty50ProcSPKraj;
  const std::string limit =
      "Łączną kwotę kosztów uzyskania przychodów podatnika, dla których można zastosować 50% "
      "koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt 1-3 ustawy, wykazanych na "
      "PIT-ach wejściowych otrzymanych od płatnika ograniczono do przysługującego limitu kosztów "
      "w wysokości 85\u00A0528,00 zł.";
  auto komunikaty_limitu = [&] {
    TBledyOsoby bledy;
    for (const auto& blad : BledyZestawu())
      if (blad.second.find("ograniczono do przysługującego limitu") != std::string::npos)
        bledy.push_back(blad);
    return bledy;
  };

  // 50 000,00 + 35 528,00 = 85 528,00: exactly the cap, nothing is cut.
  koszty_pracy->SetValue(Zlote(35528));
  z.Sprawdz();
  EXPECT_TRUE(komunikaty_limitu().empty());

  // 50 000,00 + 35 528,01 = 85 528,01: one grosz above the cap.
  koszty_pracy->SetValue(Gr(3552801));
  z.Sprawdz();
  EXPECT_EQ(komunikaty_limitu(), (TBledyOsoby{{errInfo, limit}}));

  // A payer's form with actual costs: the person does not ask for 50 %
  // costs only, so no cap is applied and nothing is told.
  Autorskie(false);
  z.Sprawdz();
  EXPECT_TRUE(komunikaty_limitu().empty());
}

TEST_F(KontroleOsobyTest, APIT11WithoutAnyReturnAsksForThePIT37) {
  z.Dodaj<TPIT11>(kdPod)->SPKraj->PrzychodSP->SetValue(Zlote(1000));
  z.Sprawdz();
  EXPECT_EQ(BledyZestawu(),
            (TBledyOsoby{
                {errMid,
                 "Na formularzu(-ach) podatnika PIT-11 i/lub PIT-40A/11A i/lub PIT-R i/lub PIT-8C "
                 "w wersji 8 (w części dot. przychodów, o których mowa w art. 20 ust. 1 ustawy "
                 "i/lub stypendium, o którym mowa w art. 21 ust. 1 pkt 40b ustawy) podano dane a "
                 "nie utworzono formularza PIT-36 lub PIT-37. Dołącz formularz PIT-37 lub PIT-36 "
                 "do rozliczenia!"}}));
  TPITSkala* pit = z.PIT(kdPod);
  pit->PITSkala_CzymJestem->JestemPIT37->Check();
  z.Sprawdz();
  EXPECT_TRUE(BledyZestawu().empty());
}

TEST_F(KontroleOsobyTest, SecuritiesOnAPIT8CAskForThePIT38) {
  auto* pit8c = z.Dodaj<TPIT8C>(kdPod);
  pit8c->PIT8C_PrzychodRazemArt30bUst2->SetValue(Zlote(1000));
  z.Sprawdz();
  const std::string pit38 =
      "Na formularzu(-ach) PIT-8C podatnika podano dane, które należy wykazać na PIT-38 a nie "
      "utworzono formularza PIT-38 podatnika. Dołącz formularz PIT-38 do rozliczenia!";
  TBledyOsoby bledy = BledyZestawu();
  EXPECT_NE(std::find(bledy.begin(), bledy.end(), std::make_pair(errMid, pit38)), bledy.end());
  z.Dodaj<TPIT38>(kdPod);
  z.Sprawdz();
  bledy = BledyZestawu();
  EXPECT_EQ(std::find(bledy.begin(), bledy.end(), std::make_pair(errMid, pit38)), bledy.end());
}

TEST_F(KontroleOsobyTest, ContributionsAReturnCouldNotTakeAreToldAbout) {
  TRejestracjaRodzajuFormularza pit28{FormularzKogoDataClass<TPIT28>()};
  z.set->SetKomunikatyNaZakladcePodsumowaniaAktywne(true);
  TPITSkala* pit = z.PIT(kdPod);
  pit->PITSkala_CzymJestem->JestemPIT37->Check();
  Wpisz(pit->RazemDochodyMalzonkow->DochodyOsoby(kdPod)->PIT36PIT37_RazemDochod, Zlote(3000));
  // 5 000 typed, the PIT-37 deducts its income of 3 000.
  TPIT36PIT37_ppSkladkaZUS* wpisane = pit->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(kdPod)
                                          ->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS;
  wpisane->SetValue(Zlote(5000));
  z.Dodaj<TPIT28>(kdPod);
  z.Sprawdz();
  const std::string reszta =
      "Uwaga: na zezn. PIT-37 nie udało się odliczyć całej kwoty składek na ubezpieczenia "
      "społeczne - możesz spróbować odliczyć pozostałą część na zezn. PIT-28 (jeśli takie "
      "składasz do urzędu).";
  TBledyOsoby bledy = BledyOsoby(wpisane);
  EXPECT_NE(std::find(bledy.begin(), bledy.end(), std::make_pair(errInfo, reszta)), bledy.end());
  // 3 000 typed: all deducted.
  wpisane->SetValue(Zlote(3000));
  z.Sprawdz();
  bledy = BledyOsoby(wpisane);
  EXPECT_EQ(std::find(bledy.begin(), bledy.end(), std::make_pair(errInfo, reszta)), bledy.end());
}

TEST_F(KontroleOsobyTest, APensionOnASinglePIT40AAsksForAReturnOrAPITOP) {
  auto* pit40a = z.Dodaj<TPIT40A11A>(kdPod);
  pit40a->SkresleniePIT11A->SetValue(true);
  pit40a->PrzychodEmerytKraj->SetValue(Zlote(24000));
  z.Sprawdz();
  EXPECT_EQ(BledyZestawu(),
            (TBledyOsoby{{errMid,
                          "Na formularzu PIT-40A podatnika podano dane a nie utworzono formularza "
                          "PIT-36 lub PIT-37 lub PIT-OP. Dołącz formularz PIT-37 lub PIT-36 lub "
                          "PIT-OP do rozliczenia!"}}));
  z.Dodaj<TPITOP>(kdPod);
  z.Sprawdz();
  EXPECT_TRUE(BledyZestawu().empty());
}

// A health contribution above the tax of the PIT-37 (art. 27b ust. 1: at
// most the tax) may go to the person's other returns; a single parent
// files no PIT-36L, so it is not named.
class ResztaZdrowotnejTest : public ::testing::TestWithParam<TEnumRodzajRozliczenia> {};

TEST_P(ResztaZdrowotnejTest, TheOtherReturnsAreNamed) {
  ZestawOsob z(GetParam());
  z.set->SetKomunikatyNaZakladcePodsumowaniaAktywne(true);
  TPITSkala* pit = z.PIT(kdPod);
  pit->PITSkala_CzymJestem->JestemPIT37->Check();
  Wpisz(pit->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek, Zlote(1000));
  // 1 500 typed, 1 000 of tax to take it.
  TPIT36PIT37_ppSkladkaZdrowotna* wpisane =
      pit->OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(kdPod)
          ->PIT36PIT37_SkladkaZdrowotna->PIT36PIT37_ppSkladkaZdrowotna;
  wpisane->SetValue(Zlote(1500));
  z.Sprawdz();
  const std::string inne =
      GetParam() == rroOsobySamotnieWychowujacejDziecko ? "PIT-28" : "PIT-28, PIT-36L";
  const std::string reszta =
      "Uwaga: na zezn. PIT-37 nie udało się odliczyć całej kwoty składki na ubezpieczenie "
      "zdrowotne - możesz spróbować odliczyć pozostałą część na zezn. " +
      inne + " (jeśli takie składasz do urzędu).";
  const TBledyOsoby bledy = BledyOsoby(wpisane);
  EXPECT_NE(std::find(bledy.begin(), bledy.end(), std::make_pair(errInfo, reszta)), bledy.end());
}

INSTANTIATE_TEST_SUITE_P(Kontrole, ResztaZdrowotnejTest,
                         ::testing::Values(rroPodatnika, rroOsobySamotnieWychowujacejDziecko));

TEST(KontroleMalzonka, TheSpouseOfATaxpayerFilingAloneIsNotAskedForAReturn) {
  ZestawOsob z(rroMalzonkowOsobno);
  z.Dodaj<TPIT11>(kdMal)->SPKraj->PrzychodSP->SetValue(Zlote(1000));
  z.Sprawdz();
  EXPECT_EQ(BledyOsoby(z.set.get()).size(), 1u);
  z.Rodzaj(rroPodatnika);
  z.Sprawdz();
  EXPECT_TRUE(BledyOsoby(z.set.get()).empty());
}

}  // namespace
}  // namespace calc::test::osoby
