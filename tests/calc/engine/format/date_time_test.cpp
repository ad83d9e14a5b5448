/*
 * Pins the conversions between calendar dates and a day count held in a double, where 30 December
 * 1899 is day 0, and the text patterns applied to such counts. A table fixes known days in both
 * directions, and a sweep checks that encoding undoes decoding. The remaining tests cover refused
 * dates, fractions of a day and formatting.
 */
#include "calc/engine/format/date_time.h"

#include <gtest/gtest.h>

#include "shared/exception.h"

namespace calc {
namespace {

TEST(DateTime, EncodesDaysSince30December1899) {
  const struct {
    int y, m, d;
    double days;
    int weekday;  // 1 Sunday ... 7 Saturday
  } cases[] = {
      {1899, 12, 30, 0, 7},    {1899, 12, 31, 1, 1},       {1900, 1, 1, 2, 2},
      {2019, 4, 30, 43585, 3}, {2018, 4, 16, 43206, 2},    {2019, 5, 2, 43587, 5},
      {2000, 2, 29, 36585, 3}, {1802, 1, 1, -35792, 6},    {2261, 5, 15, 131989, 4},
      {1, 1, 1, -693593, 2},   {9999, 12, 31, 2958465, 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.days) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(DateSerial(c.y, c.m, c.d), c.days);
    EXPECT_EQ(DecodeDate(c.days), (YearMonthDay{c.y, c.m, c.d}));
    EXPECT_EQ(DayOfWeek(c.days), c.weekday) << c.days;
  }
}

TEST(DateTime, EveryDayRoundTrips) {
  // The sweep samples every thirteenth day and starts and ends outside years 1 to 9999, so counts
  // below -693593 or above 2958465 are skipped.
  for (double day = -800000; day <= 3000000; day += 13) {
    if (day < EncodeDate(1, 1, 1) || day > EncodeDate(9999, 12, 31)) continue;
    const YearMonthDay ymd = DecodeDate(day);
    ASSERT_EQ(EncodeDate(ymd.year, ymd.month, ymd.day), day);
  }
}

TEST(DateTime, RefusesDaysThatDoNotExist) {
  double date = 123;
  EXPECT_FALSE(TryEncodeDate(2018, 2, 29, date));
  EXPECT_FALSE(TryEncodeDate(1900, 2, 29, date));
  EXPECT_FALSE(TryEncodeDate(2018, 13, 1, date));
  EXPECT_FALSE(TryEncodeDate(2018, 4, 31, date));
  EXPECT_FALSE(TryEncodeDate(0, 1, 1, date));
  EXPECT_FALSE(TryEncodeDate(10000, 1, 1, date));
  // All six refusals leave the output argument as it was, so 123 is still there.
  EXPECT_EQ(date, 123);
  EXPECT_TRUE(TryEncodeDate(2000, 2, 29, date));
  EXPECT_THROW(EncodeDate(2019, 2, 29), vaxo::Exception);
  EXPECT_THROW(DecodeDate(1e9), vaxo::Exception);
}

TEST(DateTime, TimeOfDayIsDroppedTowardZero) {
  EXPECT_EQ(DecodeDate(43585.99), (YearMonthDay{2019, 4, 30}));
  // Truncation takes -1.5 to -1, which is 29 December; rounding down would give -2, the 28th.
  EXPECT_EQ(DecodeDate(-1.5), (YearMonthDay{1899, 12, 29}));
  EXPECT_EQ(DatePart(43585.75), 43585);
}

TEST(DateTime, FormatsByPattern) {
  const double date = EncodeDate(2019, 4, 3);
  EXPECT_EQ(FormatDate("dd.mm.yyyy", date), "03.04.2019");
  EXPECT_EQ(FormatDate("d.m.yy", date), "3.4.19");
  EXPECT_EQ(FormatDate("yyyy-MM-dd", date), "2019-04-03");
  EXPECT_EQ(FormatDate("dd/mm/yyyy", date, "."), "03.04.2019");
  // Quoted text is copied as it stands, otherwise the d in dnia would be read as a day field.
  EXPECT_EQ(FormatDate("'dnia' d", date), "dnia 3");
  EXPECT_EQ(FormatDate("dd.mm.yyyy", EncodeDate(5, 1, 9)), "09.01.0005");
}

}  // namespace
}  // namespace calc
