// Every form kind a set of the 2017 library can create has its map, and a
// new set of that library hands its parameters to the program.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/transfer/sets/data_transfer_set.h"
#include "support/every_kind_maps.h"

namespace calc::test {
namespace {

TEST(MapyRodzajow2017, EveryKindOfThe2017LibraryHasItsMap) {
  // The earlier ZAP-3 edition is a kind of this library only, on its own map.
  SprawdzMapyWszystkichRodzajow({});
  bool zap3Old = false;
  for (const TRodzajFormularzaZMapa& rodzaj : RodzajeFormularzyBiblioteki())
    zap3Old = zap3Old || rodzaj.Klasa == "TZAP3Old";
  EXPECT_TRUE(zap3Old);
  // The year has no NIP-7 and no new PIT/TP.
  for (const TRodzajFormularzaZMapa& rodzaj : RodzajeFormularzyBiblioteki()) {
    EXPECT_NE(rodzaj.Klasa, "TNIP7");
    EXPECT_NE(rodzaj.Klasa, "TNIP7IdZagr");
    EXPECT_NE(rodzaj.Klasa, "TPITTPNew");
  }
}

TEST(ParametryZestawu2017, ANewSetCarriesTheIncomeLimitOf2017) {
  TDataTransferSet* zestaw = NewDataTransferSet(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDataTransferSet> intf(zestaw->DataTransferSetIntf());
  vaxo::IPtr<vaxo::IDataTransferParams> parametry = zestaw->Params();
  ASSERT_TRUE(parametry);
  double wartosc = 0;
  // The income causing no tax in 2017: 6 600 zł (the tax on it, 18 % less
  // the reducing amount of 1 188 zł, is 0).
  ASSERT_EQ(parametry->GetDouble("LimitDochodNiePowodujacyZaplatyPodatku", 2017, &wartosc),
            vaxo::S_OK);
  EXPECT_EQ(wartosc, 6600);
  ASSERT_EQ(parametry->GetDouble("LimitDochodNiePowodujacyZaplatyPodatku", 2018, &wartosc),
            vaxo::S_OK);
  EXPECT_EQ(wartosc, 0);
}

}  // namespace
}  // namespace calc::test
