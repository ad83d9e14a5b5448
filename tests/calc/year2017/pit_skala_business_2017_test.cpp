// The business section of the 2017 build: equal revenue and costs give no
// income but a loss of 0,00, and the business advance of its first
// sub-position never stands beside the rental advance.
#include <gtest/gtest.h>

#include "calc/forms/pit_skala/header/additional_information.h"
#include "calc/forms/pit_skala/income/business_activity.h"
#include "support/business_annex_test_support.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pit_skala {
namespace {

// One return is calculated twice, first with 30 000,00 against 30 000,00 and then with a grosz
// more revenue, so the second pass also shows that a result of the first one is cleared when the
// sign of the difference changes.
TEST(DzialalnoscGospodarcza2017, EqualRevenueAndCostsGiveOnlyALossOfZero) {
  // Declared before the return, so it is destroyed after it; keep this order when adding locals.
  dg::TestZalacznikiDG zalaczniki;
  Zeznanie z;
  z.pit->PITSkala_CzymJestem->JestemPIT36->Check();
  TPITB_DaneDotyczaceDzialalnosciGospodarczej* dg =
      zalaczniki.DodajPITB(z.pit)->PITB_DaneDotyczaceDzialalnosciGospodarczej1;
  dg->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zlote(30000));
  dg->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zlote(30000));
  z.zestaw.Licz();
  TPIT36_DG* dzialalnosc = z.pit->DochodyDG->GetDochody(1);
  EXPECT_TRUE(dzialalnosc->PIT36_DochodDG->Empty());
  // Empty and 0,00 are different results: a zero difference is put down as a loss of 0,00 while
  // the income stays empty. Emptiness is asserted before the value is read.
  ASSERT_FALSE(dzialalnosc->PIT36_StrataDG->Empty());
  EXPECT_EQ(dzialalnosc->PIT36_StrataDG->Value(), 0);  // 30 000 − 30 000
  // A grosz more of revenue is an income.
  dg->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zlote(30000) + kCurrencyUnitsPerZloty / 100);
  z.zestaw.Licz();
  EXPECT_EQ(dzialalnosc->PIT36_DochodDG->Value(), kCurrencyUnitsPerZloty / 100);
  EXPECT_TRUE(dzialalnosc->PIT36_StrataDG->Empty());
}

TEST(DzialalnoscGospodarcza2017, TheRentalAdvanceIsReportedAlsoUnderTheExemption) {
  Zeznanie z;
  z.pit->PITSkala_CzymJestem->JestemPIT36->Check();
  // The exemption is switched on to show that it does not silence the message about the two
  // advances.
  z.pit->DodatkoweInformacje->GetDodatkoweInformacje(1)
      ->PIT36_InfDodat_RokZwolnienieArt44Ust7a->SetValue(true);
  TPIT36_ZalDG* zal_dg = z.pit->DochodyDG->GetDochody(1)->PIT36_ZalDG;
  ASSERT_NE(zal_dg->PIT36_pp1ZalDG, nullptr);
  zal_dg->PIT36_pp1ZalDG->SetValue(Zlote(100));
  TPIT36_ZalNajem* zal_najem = z.pit->DochodyNajem->GetDochody(1)->PIT36_ZalNajem;
  zal_najem->SetValue(Zlote(200));
  z.zestaw.Licz();
  // The whole list is compared, so a second message on the rental advance would fail the test too.
  // The position numbers are read from the fields.
  EXPECT_EQ(Bledy(zal_najem),
            (TBledy{{errMid,
                     "Kwotę zaliczek z dział. gosp. podatnika oraz najmu i dzierżawy "
                     "należy wpisać w jednej z poz. " +
                         zal_dg->PIT36_pp1ZalDG->NumerPola() + " lub poz. " +
                         zal_najem->NumerPola() + "."}}));
}

}  // namespace
}  // namespace calc::test::pit_skala
