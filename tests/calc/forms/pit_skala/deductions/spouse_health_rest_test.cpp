// A joint PIT-36: the spouse's health contribution is deducted up to the tax
// left after the taxpayer's; one exactly equal to that rest is taken whole,
// with no correction to tell of.
#include <gtest/gtest.h>

#include "support/pit_skala_settlement_test_support.h"

namespace calc::test::rozliczenie {
namespace {

TEST(SkladkaZdrowotnaMalzonka, OnAJointPIT36OneEqualToTheRestIsTakenWithoutAMessage) {
  Zwrot r(rroMalzonkowRazem, false);
  r.PrzychodInny(1, Zlote(30000));
  r.ZdrowotnaWpisana(1, Zlote(3000));
  // Joint: 30 000 / 2 = 15 000 × 18 % − 556,02 = 2 143,98, × 2 = 4 287,96;
  // the rest after the taxpayer's 3 000,00: 4 287,96 − 3 000,00 = 1 287,96
  r.ZdrowotnaWpisana(2, Gr(128796));
  r.Sprawdz();
  ASSERT_TRUE(r.pit->JestPIT36());
  EXPECT_EQ(r.Zdrowotna(1)->Value(), Zlote(3000));
  EXPECT_EQ(r.Zdrowotna(2)->Value(), Gr(128796));
  EXPECT_EQ(r.Zdrowotna(2)->ErrorCount(), 0);
  // 4 287,96 − 3 000,00 − 1 287,96 = 0
  EXPECT_EQ(r.PoOdliczeniach()->Value(), 0);

  // One grosz more is cut to the rest, and said so.
  r.ZdrowotnaWpisana(2, Gr(128797));
  r.Sprawdz();
  EXPECT_EQ(r.Zdrowotna(2)->Value(), Gr(128796));
  EXPECT_EQ(r.Zdrowotna(2)->ErrorCount(), 1);
}

}  // namespace
}  // namespace calc::test::rozliczenie
