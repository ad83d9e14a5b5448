// The end of a PIT-36/PIT-37 in the 2017 build: the health contribution is
// not cut to the tax, the advances paid know no art. 30g tax, and the common
// amount to pay and overpayment are the PIT-36's (a PIT-37 has positions of
// its own). The scale of 2017: 18 % less 556,02 zł between 11 000 and
// 85 528 zł.
#include <gtest/gtest.h>

#include "support/pit_skala_settlement_test_support.h"

namespace calc::test::rozliczenie {
namespace {

TEST(Rozliczenie2017, TheHealthContributionIsNotCutToTheTax) {
  Zwrot r(rroPodatnika, false);
  r.PrzychodInny(1, Zlote(50000));
  r.ZdrowotnaWpisana(1, Zlote(9000));
  r.Licz();
  // Nothing computes the deducted contribution in this build.
  EXPECT_TRUE(r.Zdrowotna(1)->Empty());
  // 50 000 × 18 % − 556,02 = 8 443,98 → 8 444 due
  EXPECT_EQ(r.Nalezny()->Value(), Zlote(8444));
}

TEST(Rozliczenie2017, TheAdvancesPaidCopyTheAdvancesDue) {
  Zwrot r(rroPodatnika, false);
  r.PrzychodInny(1, Zlote(50000));
  r.Inne(1)->PIT36PIT37_ZalInneZrodla->SetValue(Zlote(8000));
  TPIT36_SumaWplaconychZaliczek_DodatkDzialan* pytanie =
      r.ZaliczkiWplacone()->PIT36_SumaWplaconychZaliczek_DodatkDzialan;
  pytanie->Tak->SetValue(true);
  r.Sprawdz();
  EXPECT_EQ(r.ZaliczkiWplacone()->Value(), Zlote(8000));
  EXPECT_EQ(Bledy(r.ZaliczkiWplacone()),
            (TBledy{{errInfo, "Przeniesiono kwotę z poz. " + r.ZaliczkiNalezne()->NumerPola() +
                                  " do poz. " + r.ZaliczkiWplacone()->NumerPola() + "."}}));
  // 8 444 − 8 000
  EXPECT_EQ(r.DoZaplaty()->Value(), Zlote(444));
  EXPECT_EQ(r.Nadplata()->Value(), 0);
  // Without a choice no question is asked about the art. 30g tax.
  pytanie->SetEmpty(true);
  r.Sprawdz();
  EXPECT_TRUE(Bledy(pytanie).empty());
  EXPECT_EQ(r.ZaliczkiWplacone()->Value(), Zlote(8000));
}

TEST(Rozliczenie2017, APIT37LeavesTheCommonAmountsAndSumsItsPayersAdvances) {
  Zwrot r(rroPodatnika, true);
  r.PrzychodInny(1, Zlote(50000));
  r.Inne(1)->PIT36PIT37_ZalInneZrodla->SetValue(Zlote(9000));
  r.Licz();
  EXPECT_EQ(r.ZaliczkiNalezne()->Value(), Zlote(9000));
  EXPECT_EQ(r.ZaliczkiNalezne()->Caption(), "Suma zaliczek pobranych przez płatników");
  EXPECT_TRUE(r.DoZaplaty()->Empty());
  EXPECT_TRUE(r.Nadplata()->Empty());
}

}  // namespace
}  // namespace calc::test::rozliczenie
