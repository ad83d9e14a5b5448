// The amounts of a person that only all his payers' forms together give:
// the 50 % cost totals, the scholarships above the exempt limit, the
// revenue from civic duties over several PIT-R sources, and the 50 % costs
// shared under their yearly cap. The 2018 limits (art. 22 ust. 9 pkt 3:
// 85 528 zł of 50 % costs a year; art. 21 ust. 1 pkt 40b: 3 800 zł of
// scholarships a year; art. 21 ust. 1 pkt 17: 3 000 zł of civic-duty
// allowances a month) are the statute's.
#include "calc/forms/set/person/person_totals.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/info_returns/pitr.h"
#include "support/person_test_support.h"

namespace calc::test::osoby {
namespace {

std::optional<Currency> KwotaOsoby(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

// ---------------------------------------------------------------------------
// 50 % costs of the PIT-11 forms

TEST(PersonTotals, The50PercentCostsAddUpThePersonsOwnPIT11Forms) {
  ZestawOsob z(rroMalzonkowOsobno);
  TCalcPodatnik* osoba = z.Osoba(kdPod);
  TPIT11* pierwszy = z.Dodaj<TPIT11>(kdPod);
  TPIT11* drugi = z.Dodaj<TPIT11>(kdPod);
  TPIT11* malzonka = z.Dodaj<TPIT11>(kdMal);
  z.Licz();
  // Nothing filled: empty, not 0.
  EXPECT_EQ(KwotaOsoby(osoba->LaczneKoszty50ProcPrAutorKraj), std::nullopt);
  EXPECT_EQ(KwotaOsoby(osoba->Laczne50ProcSPKraj), std::nullopt);

  pierwszy->PrAutor->Koszty50ProcPrAutorKraj->SetValue(Gr(10000));
  drugi->PrAutor->Koszty50ProcPrAutorKraj->SetValue(Gr(25050));
  malzonka->PrAutor->Koszty50ProcPrAutorKraj->SetValue(Zlote(1000));
  drugi->SPKraj->Koszty50ProcSPKraj->SetValue(Gr(123));
  z.Licz();
  EXPECT_EQ(KwotaOsoby(osoba->LaczneKoszty50ProcPrAutorKraj), Gr(35050));  // 100,00 + 250,50
  EXPECT_EQ(KwotaOsoby(osoba->Laczne50ProcSPKraj), Gr(123));
  EXPECT_EQ(KwotaOsoby(z.Osoba(kdMal)->LaczneKoszty50ProcPrAutorKraj), Zlote(1000));
}

// ---------------------------------------------------------------------------
// Scholarships

TEST(PersonTotals, ScholarshipsOfAllPayersAboveTheYearlyLimit) {
  ZestawOsob z(rroPodatnika);
  TCalcPodatnik* osoba = z.Osoba(kdPod);
  TPIT11* pit11 = z.Dodaj<TPIT11>(kdPod);
  pit11->SetVersion("24");
  TPIT8C* pit8c = z.Dodaj<TPIT8C>(kdPod);
  pit11->PIT11_PrzychStypendiumArt21Ust1Pkt40b->SetValue(Zlote(3000));
  pit8c->PIT8C_Stypendium->PIT8C_WyplaconaKwStypendium->SetValue(Zlote(1000));
  z.Licz();
  // 3 000 + 1 000 − 3 800 = 200
  EXPECT_EQ(KwotaOsoby(osoba->LacznaKwWyplStypendiumArt21Ust1Pkt40b), Zlote(200));
  pit8c->PIT8C_Stypendium->PIT8C_WyplaconaKwStypendium->SetValue(Zlote(800));
  z.Licz();
  // 3 000 + 800 = 3 800: nothing above the limit.
  EXPECT_EQ(KwotaOsoby(osoba->LacznaKwWyplStypendiumArt21Ust1Pkt40b), std::nullopt);
  // A PIT-11 of the previous version does not carry the scholarship.
  pit8c->PIT8C_Stypendium->PIT8C_WyplaconaKwStypendium->SetValue(Zlote(1000));
  pit11->SetVersion("23");
  pit11->InvalidateBranch();
  z.Licz();
  EXPECT_EQ(KwotaOsoby(osoba->LacznaKwWyplStypendiumArt21Ust1Pkt40b), std::nullopt);
}

TEST(PersonTotals, ASpouseWhoDoesNotQualifyKeepsWhatWasComputed) {
  ZestawOsob z(rroMalzonkowOsobno);
  TCalcPodatnik* malzonek = z.Osoba(kdMal);
  TPIT8C* pit8c = z.Dodaj<TPIT8C>(kdMal);
  pit8c->PIT8C_Stypendium->PIT8C_WyplaconaKwStypendium->SetValue(Zlote(4000));
  z.Licz();
  EXPECT_EQ(KwotaOsoby(malzonek->LacznaKwWyplStypendiumArt21Ust1Pkt40b), Zlote(200));
  // Individual settlement: the spouse's amounts are no longer computed.
  z.Rodzaj(rroPodatnika);
  pit8c->PIT8C_Stypendium->PIT8C_WyplaconaKwStypendium->SetValue(Zlote(5000));
  z.Licz();
  EXPECT_EQ(KwotaOsoby(malzonek->LacznaKwWyplStypendiumArt21Ust1Pkt40b), Zlote(200));
}

// ---------------------------------------------------------------------------
// Civic duties over several PIT-R sources

struct MiesiacPITR {
  int miesiac;
  std::int64_t wyplacona;
  std::int64_t wolna;
};

void WypelnijPITR(TPITR* pPITR, std::initializer_list<MiesiacPITR> pMiesiace) {
  for (const MiesiacPITR& m : pMiesiace) {
    pitr::TInforKwWyplMiesiacami* wiersz = pPITR->Miesiac(m.miesiac);
    wiersz->KwWyplaconaKraj->SetValue(Zlote(m.wyplacona));
    wiersz->KwWolnaArt21Ust1Pkt17Kraj->SetValue(Zlote(m.wolna));
  }
}

TEST(PersonTotals, TheMonthlyExemptLimitAppliesToEachMonthOfAllSources) {
  ZestawOsob z(rroPodatnika);
  TCalcPodatnik* osoba = z.Osoba(kdPod);
  TPITR* pierwszy = z.Dodaj<TPITR>(kdPod);
  WypelnijPITR(pierwszy, {{1, 1000, 1000}, {3, 5000, 2000}, {4, 2900, 2900}});
  z.Licz();
  // One source: the field is not computed.
  EXPECT_EQ(KwotaOsoby(osoba->LacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj), std::nullopt);

  TPIT11* pit11 = z.Dodaj<TPIT11>(kdPod);
  WypelnijPITR(pit11->VaxoR->AddPITR(), {{3, 4000, 1500}});
  z.Licz();
  // January: 1 000 − 1 000 = 0, exempt 1 000 ≤ 3 000.
  // March: (5 000 − 2 000) + (4 000 − 1 500) = 5 500, exempt 2 000 + 1 500 =
  // 3 500, of which 500 above the monthly 3 000.
  // April: 2 900 − 2 900 = 0, exempt 2 900 ≤ 3 000.
  // 0 + 5 500 + 500 + 0 = 6 000
  EXPECT_EQ(KwotaOsoby(osoba->LacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj), Zlote(6000));
  EXPECT_TRUE(osoba->KwObowiazkiSpolNiezerowa());
}

TEST(PersonTotals, CivicRevenueWithoutItsPITRCannotBeCountedBesideSources) {
  ZestawOsob z(rroPodatnika);
  z->SetCheckAllErrors(true);
  TCalcPodatnik* osoba = z.Osoba(kdPod);
  WypelnijPITR(z.Dodaj<TPITR>(kdPod), {{2, 4000, 0}});
  TPIT11* bez_pitr = z.Dodaj<TPIT11>(kdPod);
  bez_pitr->Zakres->Rozszerzony->SetValue(true);
  bez_pitr->CzynSpol->PrzychodCzynnSpolKraj->SetValue(Zlote(900));
  z.Licz();
  const TBledyOsoby komunikat = {
      {errLow,
       "Jeśli przychody z tyt. pełnienia obowiązków społecznych lub obywatelskich (art. 13 pkt 5 "
       "lub 6 ustawy) uzyskano z kilku źródeł, kwotę podlegającą opodatkowaniu można obliczyć "
       "TYLKO "
       "na podstawie danych wykazanych z poziomu informacji PIT-R. Proszę dołączyć PIT-R do PIT-11 "
       "z wykazanymi przychodami z tego źródła lub samodzielnie wykazać kwotę przychodu "
       "podlegającą "
       "opodatkowaniu na PIT-36 / PIT-37."}};
  // Beside a single source the message stands and nothing is computed.
  EXPECT_EQ(BledyOsoby(bez_pitr->CzynSpol->PrzychodCzynnSpolKraj), komunikat);
  EXPECT_EQ(KwotaOsoby(osoba->LacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj), std::nullopt);

  WypelnijPITR(z.Dodaj<TPITR>(kdPod), {{2, 1000, 0}});
  z.Licz();
  EXPECT_EQ(BledyOsoby(bez_pitr->CzynSpol->PrzychodCzynnSpolKraj), komunikat);
  EXPECT_EQ(KwotaOsoby(osoba->LacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj), std::nullopt);

  // Without that revenue the two sources give 4 000 + 1 000 = 5 000.
  bez_pitr->CzynSpol->PrzychodCzynnSpolKraj->SetEmpty(true);
  z.Licz();
  EXPECT_EQ(KwotaOsoby(osoba->LacznaKwPodlegOpodatkObowiazkiSpolIObywatelKraj), Zlote(5000));
  EXPECT_TRUE(BledyOsoby(bez_pitr->CzynSpol->PrzychodCzynnSpolKraj).empty());
}

// ---------------------------------------------------------------------------
// The 50 % cost cap

struct KosztyPlatnika {
  Currency pracownicze;
  Currency autorskie;
};

struct PrzypadekLimitu {
  const char* nazwa;
  std::vector<KosztyPlatnika> platnicy;
  // Empty when the cap does not apply.
  std::optional<Currency> razem;
  std::optional<Currency> pracownicze;
  std::optional<Currency> autorskie;
};

class PersonCostCap : public ::testing::TestWithParam<PrzypadekLimitu> {};

TEST_P(PersonCostCap, The50PercentCostsShareTheYearlyLimit) {
  const PrzypadekLimitu& c = GetParam();
  ZestawOsob z(rroPodatnika);
  TCalcPodatnik* osoba = z.Osoba(kdPod);
  z.PIT(kdPod);
  for (const KosztyPlatnika& platnik : c.platnicy) {
    TPIT11* pit11 = z.Dodaj<TPIT11>(kdPod);
    pit11->SPKraj->Koszty50ProcSPKraj->SetValue(platnik.pracownicze);
    pit11->PrAutor->Koszty50ProcPrAutorKraj->SetValue(platnik.autorskie);
  }
  z.Licz();
  EXPECT_TRUE(osoba->F_2E8EBB10());
  EXPECT_EQ(KwotaOsoby(osoba->LaczneKosztySPIPrAutorFormWejsc), c.razem);
  EXPECT_EQ(KwotaOsoby(osoba->Koszty50ProcSPKrajLimitowane), c.pracownicze);
  EXPECT_EQ(KwotaOsoby(osoba->Koszty50ProcPrAutorKrajLimitowane), c.autorskie);
  if (c.pracownicze && c.autorskie) {
    EXPECT_EQ(*c.pracownicze + *c.autorskie, Zlote(85528));
  }
}

const PrzypadekLimitu kPrzypadkiLimitu[] = {
    // 35 000 + 25 000 = 60 000 and 10 000 + 30 000 = 40 000; together 100 000.
    // 85 528 × 60 000 / 100 000 = 51 316,80; 85 528 − 51 316,80 = 34 211,20
    {"SeveralPayersAboveTheLimit",
     {{Zlote(35000), Zlote(10000)}, {Zlote(25000), Zlote(30000)}},
     Zlote(100000),
     Gr(5131680),
     Gr(3421120)},
    // 50 000 + 35 528 = 85 528: at the limit nothing is capped.
    {"AtTheLimit",
     {{Zlote(50000), Zlote(20000)}, {0, Zlote(15528)}},
     std::nullopt,
     std::nullopt,
     std::nullopt},
    // 50 000 + 35 527,99 = 85 527,99
    {"JustUnderTheLimit",
     {{Zlote(50000), Zlote(20000)}, {0, Gr(1552799)}},
     std::nullopt,
     std::nullopt,
     std::nullopt},
    // 50 000 + 35 528,01 = 85 528,01;
    // 85 528 × 50 000 / 85 528,01 = 49 999,994 15… → 49 999,99;
    // 85 528 − 49 999,99 = 35 528,01
    {"JustOverTheLimit",
     {{Zlote(50000), Zlote(20000)}, {0, Gr(1552801)}},
     Gr(8552801),
     Gr(4999999),
     Gr(3552801)},
};

INSTANTIATE_TEST_SUITE_P(Cases, PersonCostCap, ::testing::ValuesIn(kPrzypadkiLimitu),
                         [](const auto& info) { return std::string(info.param.nazwa); });

TEST(PersonTotals, TheCapNeedsAReturnOnTheScaleAndLumpSumCostsOnly) {
  ZestawOsob z(rroPodatnika);
  TCalcPodatnik* osoba = z.Osoba(kdPod);
  TPIT11* pit11 = z.Dodaj<TPIT11>(kdPod);
  pit11->SPKraj->Koszty50ProcSPKraj->SetValue(Zlote(60000));
  pit11->PrAutor->Koszty50ProcPrAutorKraj->SetValue(Zlote(40000));
  z.Licz();
  // No PIT-36 or PIT-37: not capped.
  EXPECT_TRUE(osoba->Koszty50ProcSPKrajLimitowane->Empty());
  TPITSkala* pit = z.PIT(kdPod);
  pit->PITSkala_CzymJestem->SetValue(0);
  z.Licz();
  EXPECT_EQ(osoba->Koszty50ProcSPKrajLimitowane->Value(), Gr(5131680));
  // Actual costs asked for on the PIT-11: the capped parts keep their value.
  pit11->PrAutor->KosztyFaktPrAutorKraj->SetValue(Zlote(100));
  pit11->PrAutor->RodzajStosKosztPrAutor->Faktyczne->SetValue(true);
  pit11->SPKraj->Koszty50ProcSPKraj->SetValue(Zlote(70000));
  z.Licz();
  EXPECT_FALSE(osoba->F_2E8EBB10());
  EXPECT_EQ(osoba->Koszty50ProcSPKrajLimitowane->Value(), Gr(5131680));
}

}  // namespace
}  // namespace calc::test::osoby
