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
  // The limit table holds the income causing no tax only for 2009-2016
  // (3091 zł); 2018 has none, and the parameter carries the table's answer
  // for a missing limit, the largest extended value, +inf as a double.
  ASSERT_EQ(parametry->GetDouble("LimitDochodNiePowodujacyZaplatyPodatku", 2018, &wartosc),
            vaxo::S_OK);
  EXPECT_TRUE(std::isinf(wartosc) && wartosc > 0) << wartosc;
  // Only the library's year is given.
  ASSERT_EQ(parametry->GetDouble("LimitDochodNiePowodujacyZaplatyPodatku", 2017, &wartosc),
            vaxo::S_OK);
  EXPECT_EQ(wartosc, 0);
}

}  // namespace
}  // namespace calc::test
