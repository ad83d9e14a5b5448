// Every form kind a set of the 2017 library can create has its map, but for
// the returns whose 2017 map is still missing, and the parameters a new set
// of that library hands to the program.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calc/transfer/sets/data_transfer_set.h"
#include "support/every_kind_maps.h"

namespace calc::test {
namespace {

TEST(MapyRodzajow2017, EveryKindOfThe2017LibraryHasItsMapButThoseStillMissing) {
  // The 2017 forms number these returns otherwise than the 2018 maps, and
  // their 2017 maps are not built yet: the library shows no positions of
  // them rather than wrong ones.
  const char* kBrakMapy2017 = "the 2017 map, in the 2017 numbering of the form, is still missing";
  SprawdzMapyWszystkichRodzajow({
      {"TPIT28", kBrakMapy2017},
      {"TPIT28A", kBrakMapy2017},
      {"TPIT36L", kBrakMapy2017},
      {"TPIT38", kBrakMapy2017},
      {"TZAP3", kBrakMapy2017},
  });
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
  // The 2017 table, too, has the income causing no tax only for 2009-2016:
  // the parameter of 2017 is the table's "no limit", +inf as a double.
  ASSERT_EQ(parametry->GetDouble("LimitDochodNiePowodujacyZaplatyPodatku", 2017, &wartosc),
            vaxo::S_OK);
  EXPECT_TRUE(std::isinf(wartosc) && wartosc > 0) << wartosc;
  ASSERT_EQ(parametry->GetDouble("LimitDochodNiePowodujacyZaplatyPodatku", 2018, &wartosc),
            vaxo::S_OK);
  EXPECT_EQ(wartosc, 0);
}

}  // namespace
}  // namespace calc::test
