// The transfer maps in the 2017 build: the PIT/D map is the same; the
// PIT-36/PIT-37 forms of 2017 are numbered otherwise, and their table is
// not in the library yet, so the 2018 numbers are not shown on them.
#include <gtest/gtest.h>

#include "calc/maps/maps.h"
#include "calc/transfer/wrappers/set_forms.h"
#include "support/transfer_test_set.h"

namespace calc::test::maps2017 {
namespace {

TEST(Mapy2017, ThePIT36PIT37OfLastYearShowsNo2018Numbers) {
  TestSet set;
  set->SetinitializingValues(true);
  TDataTransferForm_* pit =
      UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PITSkala, kdPod);
  ASSERT_NE(pit, nullptr);
  EXPECT_EQ(pit->ItemCount(), 0);
}

TEST(Mapy2017, TheMapsOfTheLibraryPassTheirCheck) {
  for (const TMapaTransferu* mapa : MapyBiblioteki()) EXPECT_EQ(mapa->Blad(), "") << mapa->Nazwa();
}

}  // namespace
}  // namespace calc::test::maps2017
