// The parameters a new set of the 2018 library hands to the program.
#include "calc/maps/parameters/set_parameters_map.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/transfer/sets/data_transfer_set.h"
#include "shared/data_transfer_interfaces.h"

namespace calc::test {
namespace {

TEST(ParametryZestawu, ANewSetCarriesTheIncomeLimitOfTheLibrarysYear) {
  TDataTransferSet* zestaw = NewDataTransferSet(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDataTransferSet> intf(zestaw->DataTransferSetIntf());
  vaxo::IPtr<vaxo::IDataTransferParams> parametry = zestaw->Params();
  ASSERT_TRUE(parametry);
  double wartosc = 0;
  // The income causing no tax in 2018: 8 000 zł (the tax on it, 18 % less
  // the reducing amount of 1 440 zł, is 0).
  ASSERT_EQ(parametry->GetDouble("LimitDochodNiePowodujacyZaplatyPodatku", 2018, &wartosc),
            vaxo::S_OK);
  EXPECT_EQ(wartosc, 8000);
  // Only the library's year is given.
  ASSERT_EQ(parametry->GetDouble("LimitDochodNiePowodujacyZaplatyPodatku", 2017, &wartosc),
            vaxo::S_OK);
  EXPECT_EQ(wartosc, 0);
}

}  // namespace
}  // namespace calc::test
