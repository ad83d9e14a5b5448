// The 2017 build caps the foreign social contributions at the person's
// contributions on a PIT-37 as well.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "calc/forms/pit_skala/deductions/foreign_contributions.h"
#include "support/pit_skala_settlement_test_support.h"

namespace calc::test::rozliczenie {
namespace skladki_2017 {
namespace {

TEST(SkladkiZagraniczne2017, APIT37CapsTheForeignContributionsToo) {
  pit_skala::Rozliczenie r(rroPodatnika, true);
  r.PrzychodInny(1, Zlote(30000));
  r.Skladki(1, Zlote(1200));
  TPIT36_ZagranicznaSkladkaZUS* zagraniczne = r.Straty(1)->PIT36_ZagranicznaSkladkaZUS;
  zagraniczne->PIT36_ppZagranicznaSkladkaZUS->SetValue(Zlote(1500));
  r.zestaw.Sprawdz(false);
  // 1 500,00 above the contributions of 1 200,00: 1 200,00.
  EXPECT_EQ(zagraniczne->Value(), Zlote(1200));
  EXPECT_THAT(Bledy(zagraniczne->PIT36_ppZagranicznaSkladkaZUS),
              ::testing::Contains(std::pair<TErrorWeight, std::string>{
                  errInfo,
                  "Kwotę zagranicznych składek na ubezpieczenia społeczne podatnika (tj. "
                  "kwotę 1\u00A0500,00 zł) skorygowano do wysokości kwoty z poz. " +
                      r.Straty(1)->PIT36PIT37_SkladkaZUS->NumerPola() + "."}));

  zagraniczne->PIT36_ppZagranicznaSkladkaZUS->SetValue(Zlote(1000));
  r.Licz();
  EXPECT_EQ(zagraniczne->Value(), Zlote(1000));
}

}  // namespace
}  // namespace skladki_2017
}  // namespace calc::test::rozliczenie
