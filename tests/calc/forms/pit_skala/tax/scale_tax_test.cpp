// The tax of whole returns on the 2018 scale: 18 % up to 85 528 zł and 32 %
// above, less the tax-reducing amount (1 440 zł up to 8 000 zł, falling by
// 883,98 zł × (base − 8 000) / 5 000 to 556,02 zł at 13 000 zł, constant to
// 85 528 zł, then falling by 556,02 zł × (base − 85 528) / 41 472 to nothing
// at 127 000 zł), for one person, spouses filing jointly (half of the joint
// income, the tax doubled) and a single parent; the base in whole złoty;
// foreign income by the progression method; the floor of a return of only
// foreign pensions.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "calc/forms/pit_skala/deductions/housing_pitd.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "support/pit_skala_calc_test_support.h"
#include "support/user_entry_test_support.h"

namespace calc::test::pit_skala {
namespace {

struct TZwrotSkali {
  const char* opis;
  TEnumRodzajRozliczenia rodzaj;
  bool pit37;
  Currency dochod1;       // revenue of other sources, no costs
  Currency dochod2;       // the spouse's
  Currency skladki1;      // social contributions entered
  Currency strata1;       // loss of other sources of previous years (PIT-36)
  Currency mieszkaniowe;  // housing expenses deductible from income (PIT/D)
  Currency podstawa;      // whole złoty
  Currency kwotaZmn;
  Currency podatek;
};

const TZwrotSkali kZwroty[] = {
    // 5 000 × 18 % = 900 − 1 440 < 0
    {"individual 5000", rroPodatnika, true, Zlote(5000), 0, 0, 0, 0, Zlote(5000), Zlote(1440), 0},
    // 8 000 × 18 % = 1 440 − 1 440 = 0
    {"individual 8000", rroPodatnika, true, Zlote(8000), 0, 0, 0, 0, Zlote(8000), Zlote(1440), 0},
    // r = 1 440 − 883,98 × 1 / 5 000 (0,18) = 1 439,82; 1 440,18 − 1 439,82 = 0,36
    {"individual 8001", rroPodatnika, true, Zlote(8001), 0, 0, 0, 0, Zlote(8001), Gr(143982),
     Gr(36)},
    // r = 1 440 − 883,98 × 2 000 / 5 000 (353,59) = 1 086,41; 1 800 − 1 086,41 = 713,59
    {"individual 10000", rroPodatnika, true, Zlote(10000), 0, 0, 0, 0, Zlote(10000), Gr(108641),
     Gr(71359)},
    // r = 1 440 − 883,98 = 556,02; 2 340 − 556,02 = 1 783,98
    {"individual 13000", rroPodatnika, true, Zlote(13000), 0, 0, 0, 0, Zlote(13000), Gr(55602),
     Gr(178398)},
    // 13 001 × 18 % = 2 340,18 − 556,02 = 1 784,16
    {"individual 13001", rroPodatnika, true, Zlote(13001), 0, 0, 0, 0, Zlote(13001), Gr(55602),
     Gr(178416)},
    // 85 528 × 18 % = 15 395,04 − 556,02 = 14 839,02
    {"individual 85528", rroPodatnika, true, Zlote(85528), 0, 0, 0, 0, Zlote(85528), Gr(55602),
     Gr(1483902)},
    // r = 556,02 − 556,02 × 1 / 41 472 (0,01) = 556,01;
    // 15 395,04 + 1 × 32 % − 556,01 = 14 839,35
    {"individual 85529", rroPodatnika, true, Zlote(85529), 0, 0, 0, 0, Zlote(85529), Gr(55601),
     Gr(1483935)},
    // r = 556,02 − 556,02 × 14 472 / 41 472 (194,03) = 361,99;
    // 15 395,04 + 14 472 × 32 % (4 631,04) − 361,99 = 19 664,09
    {"individual 100000", rroPodatnika, true, Zlote(100000), 0, 0, 0, 0, Zlote(100000), Gr(36199),
     Gr(1966409)},
    // r = 556,02 − 556,02 = 0; 15 395,04 + 41 472 × 32 % (13 271,04) = 28 666,08
    {"individual 127000", rroPodatnika, true, Zlote(127000), 0, 0, 0, 0, Zlote(127000), 0,
     Gr(2866608)},
    // r = 0; 28 666,08 + 0,32 = 28 666,40
    {"individual 127001", rroPodatnika, true, Zlote(127001), 0, 0, 0, 0, Zlote(127001), 0,
     Gr(2866640)},
    // 50 000 − 6 855 contributions = 43 145; 43 145 × 18 % = 7 766,10 − 556,02 = 7 210,08
    {"individual with contributions", rroPodatnika, true, Zlote(50000), 0, Zlote(6855), 0, 0,
     Zlote(43145), Gr(55602), Gr(721008)},
    // 50 000 − 6 855 − 3 000 housing = 40 145; 7 226,10 − 556,02 = 6 670,08
    {"individual with housing expenses", rroPodatnika, true, Zlote(50000), 0, Zlote(6855), 0,
     Zlote(3000), Zlote(40145), Gr(55602), Gr(667008)},
    // contributions 4 000 cut to the income 3 000: base 0; 0 − 1 440 < 0
    {"contributions above the income", rroPodatnika, true, Zlote(3000), 0, Zlote(4000), 0, 0, 0,
     Zlote(1440), 0},
    // (100 000 + 100 000) / 2 = 100 000: 19 664,09 × 2 = 39 328,18
    {"joint 200000", rroMalzonkowRazem, true, Zlote(100000), Zlote(100000), 0, 0, 0, Zlote(100000),
     Gr(36199), Gr(3932818)},
    // 16 000 / 2 = 8 000: 1 440 − 1 440 = 0
    {"joint 16000", rroMalzonkowRazem, true, Zlote(16000), 0, 0, 0, 0, Zlote(8000), Zlote(1440), 0},
    // 26 000 / 2 = 13 000: 1 783,98 × 2 = 3 567,96
    {"joint 26000", rroMalzonkowRazem, true, Zlote(20000), Zlote(6000), 0, 0, 0, Zlote(13000),
     Gr(55602), Gr(356796)},
    // 171 056 / 2 = 85 528: 14 839,02 × 2 = 29 678,04
    {"joint 171056", rroMalzonkowRazem, true, Zlote(171056), 0, 0, 0, 0, Zlote(85528), Gr(55602),
     Gr(2967804)},
    // 171 057 / 2 = 85 528,50, whole złoty half up = 85 529: 14 839,35 × 2 = 29 678,70
    {"joint 171057", rroMalzonkowRazem, true, Zlote(171057), 0, 0, 0, 0, Zlote(85529), Gr(55601),
     Gr(2967870)},
    // 254 000 / 2 = 127 000: 28 666,08 × 2 = 57 332,16
    {"joint 254000", rroMalzonkowRazem, true, Zlote(127000), Zlote(127000), 0, 0, 0, Zlote(127000),
     0, Gr(5733216)},
    // 60 000 / 2 = 30 000: 5 400 − 556,02 = 4 843,98 × 2 = 9 687,96
    {"single parent 60000", rroOsobySamotnieWychowujacejDziecko, true, Zlote(60000), 0, 0, 0, 0,
     Zlote(30000), Gr(55602), Gr(968796)},
    // 170 000 / 2 = 85 000: 15 300 − 556,02 = 14 743,98 × 2 = 29 487,96
    {"single parent 170000", rroOsobySamotnieWychowujacejDziecko, true, Zlote(170000), 0, 0, 0, 0,
     Zlote(85000), Gr(55602), Gr(2948796)},
    // 18 000 / 2 = 9 000: r = 1 440 − 883,98 × 1 000 / 5 000 (176,80) = 1 263,20;
    // 1 620 − 1 263,20 = 356,80 × 2 = 713,60
    {"single parent 18000", rroOsobySamotnieWychowujacejDziecko, true, Zlote(18000), 0, 0, 0, 0,
     Zlote(9000), Gr(126320), Gr(71360)},
    // PIT-36: 40 000 × 18 % = 7 200 − 556,02 = 6 643,98
    {"PIT-36 individual 40000", rroPodatnika, false, Zlote(40000), 0, 0, 0, 0, Zlote(40000),
     Gr(55602), Gr(664398)},
    // PIT-36 joint: (60 000 + 40 000) / 2 = 50 000: 9 000 − 556,02 = 8 443,98 × 2 = 16 887,96
    {"PIT-36 joint 100000", rroMalzonkowRazem, false, Zlote(60000), Zlote(40000), 0, 0, 0,
     Zlote(50000), Gr(55602), Gr(1688796)},
    // 50 000 − loss 12 000 − contributions 5 000 = 33 000: 5 940 − 556,02 = 5 383,98
    {"PIT-36 with a loss", rroPodatnika, false, Zlote(50000), 0, Zlote(5000), Zlote(12000), 0,
     Zlote(33000), Gr(55602), Gr(538398)},
    // loss 10 000 cut to the source's income 8 000: base 0; 0 − 1 440 < 0
    {"PIT-36 loss above the income", rroPodatnika, false, Zlote(8000), 0, 0, Zlote(10000), 0, 0,
     Zlote(1440), 0},
};

class ZwrotNaSkali : public ::testing::TestWithParam<TZwrotSkali> {};

TEST_P(ZwrotNaSkali, BaseReducingAmountAndTax) {
  const TZwrotSkali& w = GetParam();
  Rozliczenie r(w.rodzaj, w.pit37);
  if (w.dochod1 != 0) r.PrzychodInny(1, w.dochod1);
  if (w.dochod2 != 0) r.PrzychodInny(2, w.dochod2);
  if (w.skladki1 != 0) r.Skladki(1, w.skladki1);
  if (w.strata1 != 0)
    r.Straty(1)
        ->PIT36_StratyZLatUbieglych->PIT36_StratyZLatUbieglychInneZrodla
        ->PIT36_ppStratyZLatUbieglychInneZrodla->SetValue(w.strata1);
  if (w.mieszkaniowe != 0)
    r.pit->OdliczeniaOdDochodu->PIT36PIT37_WydatkiMieszkDoOdliczOdDochodu
        ->PIT36PIT37_OdliczeniaMieszkanioweOdDochodu->SetValue(w.mieszkaniowe);
  r.Licz();

  EXPECT_EQ(KwotaLubPusta(r.Podstawa()), w.podstawa);
  EXPECT_EQ(KwotaLubPusta(r.KwotaZmniejszajaca()), w.kwotaZmn);
  EXPECT_EQ(KwotaLubPusta(r.Obliczony()), w.podatek);
  // No additions and no tax paid abroad: the tax is the computed tax.
  EXPECT_EQ(KwotaLubPusta(r.Podatek()), w.podatek);
}

INSTANTIATE_TEST_SUITE_P(Zwroty, ZwrotNaSkali, ::testing::ValuesIn(kZwroty),
                         [](const ::testing::TestParamInfo<TZwrotSkali>& info) {
                           std::string nazwa;
                           for (const char* c = info.param.opis; *c != '\0'; ++c)
                             nazwa += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return nazwa;
                         });

// ---------------------------------------------------------------------------
// One employee with one employer, from the payer's figures

TEST(PodatekSkali, OneEmployeeWithOneEmployerFromThePayersFigures) {
  Rozliczenie r(rroPodatnika, true);
  // The PIT-11: revenue 60 000,00, costs 1 335,00 (one employment, no
  // commuting), social contributions 8 226,00. The employment section's own
  // rules are not on this branch: its positions are typed as the payer's
  // figures give them.
  TDochodyStosunekPracy* praca = r.pit->DochodyStosunekPracy->GetDochody(1);
  praca->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj->SetValue(Zlote(60000));
  praca->PIT36PIT37_KosztySP->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj->SetValue(
      Zlote(1335));
  praca->PIT36PIT37_PrzychSP->SetValue(Zlote(60000));
  praca->PIT36PIT37_KosztySP->SetValue(Zlote(1335));
  praca->PIT36PIT37_DochodSP->SetValue(Zlote(58665));  // 60 000 − 1 335
  r.Skladki(1, Zlote(8226));
  r.Licz();

  EXPECT_EQ(r.Razem(1)->PIT36PIT37_RazemPrzych->Value(), Zlote(60000));
  EXPECT_EQ(r.Razem(1)->PIT36PIT37_RazemKoszty->Value(), Zlote(1335));
  EXPECT_EQ(r.Razem(1)->PIT36PIT37_RazemDochod->Value(), Zlote(58665));
  // 58 665 − 8 226 = 50 439
  EXPECT_EQ(r.DochodPoOdliczeniach()->Value(), Zlote(50439));
  EXPECT_EQ(r.Podstawa()->Value(), Zlote(50439));
  // 50 439 × 18 % = 9 079,02 − 556,02 = 8 523,00
  EXPECT_EQ(r.Obliczony()->Value(), Zlote(8523));
  EXPECT_EQ(r.Podatek()->Value(), Zlote(8523));
  EXPECT_EQ(r.Obliczony()->Caption(), "Obliczony podatek - zgodnie z art. 27 ust. 1 ustawy");
}

// ---------------------------------------------------------------------------
// Rounding at the half

TEST(PodatekSkali, TheBaseIsRoundedToWholeZlotyHalfUp) {
  Rozliczenie r(rroPodatnika, true);
  r.PrzychodInny(1, Gr(4000050));
  r.Licz();
  // 40 000,50 → 40 001: 7 200,18 − 556,02 = 6 644,16
  EXPECT_EQ(r.Podstawa()->Value(), Zlote(40001));
  EXPECT_EQ(r.Obliczony()->Value(), Gr(664416));

  r.PrzychodInny(1, Gr(4000049));
  r.Licz();
  // 40 000,49 → 40 000: 7 200 − 556,02 = 6 643,98
  EXPECT_EQ(r.Podstawa()->Value(), Zlote(40000));
  EXPECT_EQ(r.Obliczony()->Value(), Gr(664398));
}

TEST(PodatekSkali, TheProgressionTaxIsRoundedToGroszeHalfUp) {
  Rozliczenie r(rroPodatnika, false);
  r.PrzychodInny(1, Zlote(40025));
  r.ZagranicaWpisana(1, Zlote(59975));
  r.Licz();
  // c = 59 975 + 40 025 = 100 000: tax on c 19 664,09, rate 19,66 %;
  // 40 025 × 19,66 % = 7 868,915 → 7 868,92
  EXPECT_EQ(r.Podstawa()->Value(), Zlote(40025));
  EXPECT_EQ(r.KwotaZmniejszajaca()->Value(), Gr(36199));
  EXPECT_EQ(r.Obliczony()->Value(), Gr(786892));
}

// ---------------------------------------------------------------------------
// Progression: foreign income raises the rate

TEST(PodatekSkali, ForeignIncomeRaisesTheRate) {
  Rozliczenie r(rroPodatnika, false);
  r.PrzychodInny(1, Zlote(40000));
  r.ZagranicaWpisana(1, Zlote(60000));
  r.Licz();
  // c = 100 000: 19 664,09 / 100 000 = 19,66 %; 40 000 × 19,66 % = 7 864,00
  // (the plain scale would give 6 643,98)
  EXPECT_EQ(r.Obliczony()->Value(), Zlote(7864));
  EXPECT_EQ(r.KwotaZmniejszajaca()->Value(), Gr(36199));
  EXPECT_EQ(r.Obliczony()->Caption().rfind("Obliczony podatek - zgodnie z art. 27 ust. 1-8", 0),
            0u);
}

TEST(PodatekSkali, JointProgressionHalvesTheIncomeWithTheForeignIncome) {
  Rozliczenie r(rroMalzonkowRazem, false);
  r.PrzychodInny(1, Zlote(70000));
  r.PrzychodInny(2, Zlote(50000));
  r.ZagranicaWpisana(1, Zlote(40000));
  r.Licz();
  // base 120 000 / 2 = 60 000; c = (40 000 + 120 000 + 0) / 2 = 80 000;
  // 80 000 × 18 % − 556,02 = 13 843,98; 13 843,98 / 80 000 = 17,30 %;
  // 60 000 × 17,30 % × 2 = 20 760,00 (the plain scale: 20 487,96)
  EXPECT_EQ(r.Podstawa()->Value(), Zlote(60000));
  EXPECT_EQ(r.Obliczony()->Value(), Zlote(20760));
}

TEST(PodatekSkali, APIT37TakesThePlainScaleWhateverForeignIncome) {
  Rozliczenie r(rroPodatnika, true);
  r.PrzychodInny(1, Zlote(40000));
  r.ZagranicaWpisana(1, Zlote(60000));
  r.Licz();
  // 7 200 − 556,02 = 6 643,98
  EXPECT_EQ(r.Obliczony()->Value(), Gr(664398));
}

TEST(PodatekSkali, ForeignIncomeOfZeroDoesNotRaiseTheRate) {
  Rozliczenie r(rroPodatnika, false);
  r.PrzychodInny(1, Zlote(40000));
  r.ZagranicaWpisana(1, 0);
  r.Licz();
  EXPECT_EQ(r.Obliczony()->Value(), Gr(664398));
}

TEST(PodatekSkali, TheTaxPaidAbroadIsDeductedOnAPIT36DownToZero) {
  Rozliczenie r(rroPodatnika, false);
  // All the income, 40 000 zł of other sources, earned abroad under the
  // proportional deduction, so that the whole tax may go to the tax paid
  // there.
  auto* zg = static_cast<TPITZG*>(r.pit->VaxoZG->GetVaxoZG(1)->AddPITZG());
  ASSERT_NE(zg, nullptr);
  zg->Panstwo->SetValue("Niemcy");
  TPITZG_InneZrodlaIEmer* inne = zg->PIT36->InneZrodla;
  inne->PITZG_pp7BInneZrodla->SetValue(Zlote(40000));
  inne->PITZG_pp8BInneZrodla->SetValue(0);
  inne->PITZG_pp3PodatekInneZrodla->SetValue(Zlote(1000));
  r.Licz();
  // 40 000 × 18 % − 556,02 = 6 643,98, of which 6 643,98 × 40 000 / 40 000
  // falls on the foreign income: 6 643,98 − 1 000 = 5 643,98
  EXPECT_EQ(r.Obliczony()->Value(), Gr(664398));
  EXPECT_EQ(r.Podatek()->Value(), Gr(564398));
  inne->PITZG_pp3PodatekInneZrodla->SetValue(Zlote(7000));
  r.Licz();
  EXPECT_EQ(r.Podatek()->Value(), 0);
  EXPECT_FALSE(r.Podatek()->Empty());
}

// ---------------------------------------------------------------------------
// A return of only foreign pensions keeps the untaxed part of the base

TEST(PodatekSkali, OnlyForeignPensionsLeaveTheBaseFloorUntaxed) {
  Rozliczenie r(rroPodatnika, false);
  r.Inne(1)->PIT36PIT37_PrzychInneZrodla->PIT36_ppE1PrzychInneZrodla->SetValue(Zlote(20000));
  r.Licz();
  // scale tax 3 600 − 556,02 = 3 043,98; what remains, 16 956,02, is not
  // above 20 % × 85 528 = 17 105,60: 3 043,98 − (17 105,60 − 16 956,02)
  // = 2 894,40
  EXPECT_EQ(r.Podstawa()->Value(), Zlote(20000));
  EXPECT_EQ(r.Obliczony()->Value(), Gr(289440));

  r.Inne(1)->PIT36PIT37_PrzychInneZrodla->PIT36_ppE1PrzychInneZrodla->SetValue(Zlote(30000));
  r.Licz();
  // 5 400 − 556,02 = 4 843,98; 25 156,02 remain, above the floor
  EXPECT_EQ(r.Obliczony()->Value(), Gr(484398));

  r.Inne(1)->PIT36PIT37_PrzychInneZrodla->PIT36_ppE1PrzychInneZrodla->SetValue(Zlote(5000));
  r.Licz();
  // 900 − 1 440 < 0
  EXPECT_EQ(r.Obliczony()->Value(), 0);
}

TEST(PodatekSkali, AnotherRevenueBesideTheForeignPensionTakesThePlainScale) {
  Rozliczenie r(rroPodatnika, false);
  WpiszWlasne(r.Inne(1)->PIT36PIT37_PrzychInneZrodla->PIT36_ppE1PrzychInneZrodla, Zlote(19000));
  r.PrzychodInny(1, Zlote(1000));
  r.Licz();
  // 20 000: 3 600 − 556,02 = 3 043,98, no floor
  EXPECT_EQ(r.Obliczony()->Value(), Gr(304398));
}

TEST(PodatekSkali, APIT36WithoutRevenueAndAZeroBaseLeavesTheTaxEmpty) {
  Rozliczenie r(rroPodatnika, false);
  EXPECT_EQ(r.Podstawa()->Value(), 0);
  EXPECT_TRUE(r.Obliczony()->Empty());
  // A PIT-37 computes 0 on the same base.
  r.pit->PITSkala_CzymJestem->SetValue(0);
  r.Licz();
  EXPECT_FALSE(r.Obliczony()->Empty());
  EXPECT_EQ(r.Obliczony()->Value(), 0);
}

TEST(PodatekSkali, WithoutAMannerOfTaxationTheBaseIsHalvedAndTheTaxDoubled) {
  Rozliczenie r(rroUndefined, true);
  r.PrzychodInny(1, Zlote(100000));
  r.Licz();
  // 100 000 / 2 = 50 000: 9 000 − 556,02 = 8 443,98 × 2 = 16 887,96
  EXPECT_EQ(r.Podstawa()->Value(), Zlote(50000));
  EXPECT_EQ(r.Obliczony()->Value(), Gr(1688796));
}

}  // namespace
}  // namespace calc::test::pit_skala
