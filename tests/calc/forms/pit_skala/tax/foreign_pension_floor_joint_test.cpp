// The floor of a return whose only revenue is a foreign pension (the tax
// leaves at least 20 % of the first threshold of the scale, 20 % × 85 528 =
// 17 105,60 zł, of the base untaxed) on a joint return, where the pension of
// either spouse counts, also one reported only in the spouse's column.
#include <gtest/gtest.h>

#include "support/pit_skala_calc_test_support.h"
#include "support/user_entry_test_support.h"

namespace calc::test::pit_skala {
namespace {

TEST(PodatekSkaliMalzonkow, TheSpousesForeignPensionAloneTakesTheFloorOnAJointReturn) {
  Rozliczenie r(rroMalzonkowRazem, false);
  WpiszWlasne(r.Inne(2)->PIT36PIT37_PrzychInneZrodla->PIT36_ppE1PrzychInneZrodla, Zlote(40000));
  r.Licz();
  // Base 40 000 / 2 = 20 000,00 per spouse:
  //   scale tax 20 000 × 18 % − 556,02 = 3 043,98
  //   what remains 20 000 − 3 043,98 = 16 956,02, not above 17 105,60
  //   3 043,98 − (17 105,60 − 16 956,02 = 149,58) = 2 894,40
  //   doubled: 2 × 2 894,40 = 5 788,80 (the plain scale would give 6 087,96)
  EXPECT_EQ(r.Podstawa()->Value(), Zlote(20000));
  EXPECT_EQ(r.Obliczony()->Value(), Gr(578880));

  // The same pension in the taxpayer's column gives the same tax.
  WpiszWlasne(r.Inne(2)->PIT36PIT37_PrzychInneZrodla->PIT36_ppE1PrzychInneZrodla, 0);
  WpiszWlasne(r.Inne(1)->PIT36PIT37_PrzychInneZrodla->PIT36_ppE1PrzychInneZrodla, Zlote(40000));
  r.Licz();
  EXPECT_EQ(r.Obliczony()->Value(), Gr(578880));
}

}  // namespace
}  // namespace calc::test::pit_skala
