// The scale tax of the 2017 build: the same rules with the 2017 tax-reducing
// amount (1 188 zł up to 6 600 zł, falling by 631,98 zł × (base − 6 600) /
// 4 400 to 556,02 zł at 11 000 zł) and a person's block of deductions
// without the 2018 positions.
#include <gtest/gtest.h>

#include "support/pit_skala_calc_test_support.h"

namespace calc::test::pit_skala {
namespace {

TEST(PodatekSkali2017, TheTaxReducingAmountOf2017) {
  Rozliczenie r(rroPodatnika, true);
  r.PrzychodInny(1, Zlote(10000));
  r.Licz();
  // r = 1 188 − 631,98 × 3 400 / 4 400 (488,35) = 699,65; 1 800 − 699,65 = 1 100,35
  EXPECT_EQ(r.KwotaZmniejszajaca()->Value(), Gr(69965));
  EXPECT_EQ(r.Obliczony()->Value(), Gr(110035));

  r.PrzychodInny(1, Zlote(6600));
  r.Licz();
  // 6 600 × 18 % = 1 188 − 1 188 = 0
  EXPECT_EQ(r.KwotaZmniejszajaca()->Value(), Zlote(1188));
  EXPECT_EQ(r.Obliczony()->Value(), 0);
}

TEST(PodatekSkali2017, APIT36WithALossWithoutTheIncomeAfterDeductionsInPart) {
  Rozliczenie r(rroPodatnika, false);
  ASSERT_EQ(r.Straty(1)->PIT36_DochodPoOdliczenCzesc, nullptr);
  r.PrzychodInny(1, Zlote(50000));
  r.Straty(1)
      ->PIT36_StratyZLatUbieglych->PIT36_StratyZLatUbieglychInneZrodla
      ->PIT36_ppStratyZLatUbieglychInneZrodla->SetValue(Zlote(12000));
  r.Skladki(1, Zlote(5000));
  r.Licz();
  // 50 000 − 12 000 − 5 000 = 33 000: 5 940 − 556,02 = 5 383,98
  EXPECT_EQ(r.DochodPoOdliczeniach()->Value(), Zlote(33000));
  EXPECT_EQ(r.Podstawa()->Value(), Zlote(33000));
  EXPECT_EQ(r.Obliczony()->Value(), Gr(538398));
}

}  // namespace
}  // namespace calc::test::pit_skala
