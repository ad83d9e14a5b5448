#include "calc/engine/year/year_settings.h"

#include <gtest/gtest.h>

namespace calc {
namespace {

TEST(OkresRozliczen, RunsFromNewYearTo30AprilOrTheNextWorkingDay) {
  const struct {
    int taxYear;
    YearMonthDay stop;
  } cases[] = {
      {2018, {2019, 4, 30}},  // Tuesday
      {2017, {2018, 4, 30}},  // Monday
      {2016, {2017, 5, 2}},   // 30 April a Sunday
      {2015, {2016, 5, 2}},   // 30 April a Saturday
      {2019, {2020, 4, 30}},  // Thursday
  };
  for (const auto& c : cases) {
    const OkresRozliczen period = OkresRozliczenZaRok(c.taxYear);
    EXPECT_EQ(DecodeDate(period.Start), (YearMonthDay{c.taxYear + 1, 1, 1}));
    EXPECT_EQ(DecodeDate(period.Stop), c.stop) << c.taxYear;
  }
  EXPECT_EQ(OkresRozliczenBiezacy().Stop, EncodeDate(2019, 4, 30));
}

TEST(KomunikatPrzekazanieDlaOPP, IsOnUntilSwitchedOff) {
  EXPECT_TRUE(CzyKomunikatPrzekazanieDlaOPP());
  UstawCzyKomunikatPrzekazanieDlaOPP(false);
  EXPECT_FALSE(CzyKomunikatPrzekazanieDlaOPP());
  UstawCzyKomunikatPrzekazanieDlaOPP(true);
  EXPECT_TRUE(CzyKomunikatPrzekazanieDlaOPP());
}

}  // namespace
}  // namespace calc
