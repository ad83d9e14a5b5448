/*
 * Tests, by tables, conversions of integer lists to and from texts such as 1..3,5, and of dates
 * read and written by pictures such as dd-mm-yyyy. The lists are checked in both directions, one
 * being the inverse of the other for texts the writer makes. Where a two-digit year has to be
 * completed, the current year is an argument, so the results do not depend on the day the tests
 * run.
 */
#include "app/framework/util/text/int_lists_and_dates.h"

#include <gtest/gtest.h>

#include "shared/exception.h"
#include "support/qt_text.h"

namespace app {
namespace {

using testing::Q;

TEST(IntListsTest, TextToIntArrayExpandsRanges) {
  // A range runs down as well as up (8..6 gives 8, 7, 6), and empty items are dropped. In "2x4"
  // the x joins the ends of a range just as the dots do, while the semicolon and blanks of "1;2 a
  // 3" vanish and leave the digits to form 123.
  const struct {
    const char* text;
    QList<int> values;
  } cases[] = {
      {"1, 3..5,8..6", {1, 3, 4, 5, 8, 7, 6}},
      {"", {}},
      {"5..5", {5}},
      {"..2", {0, 1, 2}},  // a range with nothing before it starts at -1
      {"-3..-1", {-3, -2, -1}},
      {"1,,2", {1, 2}},
      {"1;2 a 3", {123}},  // other characters are skipped
      {"2x4", {2, 3, 4}},
      {"+4", {4}},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToIntArray(Q(c.text)), c.values) << c.text;
  // A minus with no digits is an error, not a zero.
  EXPECT_THROW(TextToIntArray(Q("1,-")), vaxo::Exception);
  // A range this long is refused rather than expanded into two billion numbers.
  EXPECT_THROW(TextToIntArray(Q("1..2000000000")), vaxo::Exception);
  // The range ends at the largest int, so the expansion has to stop on reaching the end; one step
  // further would overflow.
  EXPECT_EQ(TextToIntArray(Q("2147483646..2147483647")), (QList<int>{2147483646, 2147483647}));
}

TEST(IntListsTest, IntArrayToTextWritesRuns) {
  // Three or more neighbours make a range, two do not: 7,8 stays as it is. A number belongs to one
  // run, so in 1,2,3,2,1 the first run takes the 3 and the remaining 2,1 is too short. Equal
  // numbers form no run.
  const struct {
    QList<int> values;
    const char* text;
  } cases[] = {
      {{1, 2, 3, 5, 7, 8}, "1..3,5,7,8"},
      {{9, 8, 7, 6}, "9..6"},
      {{4, 4}, "4,4"},
      {{}, ""},
      {{1, 3, 4, 5, 8, 7, 6}, "1,3..5,8..6"},
      {{1, 2, 3, 2, 1}, "1..3,2,1"},
  };
  for (const auto& c : cases) EXPECT_EQ(IntArrayToText(c.values), Q(c.text)) << c.text;
  // The two directions are inverse for texts IntArrayToText writes.
  for (const auto& c : cases) EXPECT_EQ(TextToIntArray(IntArrayToText(c.values)), c.values);
}

TEST(DatesTest, DatePicturesInWords) {
  // A run of one letter becomes one word whatever its length or case. An empty filler keeps the
  // picture's own separators.
  const struct {
    const char* picture;
    const char* filler;
    const char* words;
  } cases[] = {
      {"dd-mm-yyyy", ".", "dzień.miesiąc.rok"}, {"dd-mm-yyyy", "", "dzień-miesiąc-rok"},
      {"d/m/yy", "", "dzień/miesiąc/rok"},      {"yyyy-MM-dd", "", "rok-miesiąc-dzień"},
      {"DD.MM.YYYY", "", "dzień.miesiąc.rok"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DateFormatToWords(Q(c.picture), Q(c.filler)), Q(c.words)) << c.picture;
}

TEST(DatesTest, ReadingDatesByPicture) {
  // Under yyyy a two-digit year may lie at most one year ahead of current_year: with 2019, 20
  // gives 2020 but 21 gives 1921. A picture with no day and month yields 1 January.
  const struct {
    const char* text;
    const char* picture;
    int current_year;
    QDate date;
  } cases[] = {
      {"5.6.19", "dd.mm.yyyy", 2019, QDate(2019, 6, 5)},
      {"5.6.99", "dd.mm.yyyy", 2019, QDate(1999, 6, 5)},
      {"5.6.20", "dd.mm.yyyy", 2019, QDate(2020, 6, 5)},
      {"5.6.21", "dd.mm.yyyy", 2019, QDate(1921, 6, 5)},
      {"31-12-2018", "dd-mm-yyyy", 2019, QDate(2018, 12, 31)},
      {"2018-03-09", "yyyy-mm-dd", 2019, QDate(2018, 3, 9)},
      {"09.03.18", "dd.mm.yy", 2019, QDate(18, 3, 9)},  // two letters: the year as it is
      {"1999", "yyyy", 2019, QDate(1999, 1, 1)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StrToDateByFormat(Q(c.text), Q(c.picture), c.current_year), c.date) << c.text;
  // The fields are well formed, but February has no day 31; the date must not roll over into
  // March.
  EXPECT_THROW(StrToDateByFormat(Q("31-02-2019"), Q("dd-mm-yyyy"), 2019), vaxo::Exception);
  EXPECT_THROW(StrToDateByFormat(Q("0-1-2019"), Q("dd-mm-yyyy"), 2019), vaxo::Exception);
  // Fields too long for any date are refused as impossible dates.
  for (const char* text :
       {"5.6.99999999999999", "99999999999999999999.6.2019", "5.4294967301.2019"})
    EXPECT_THROW(StrToDateByFormat(Q(text), Q("dd.mm.yyyy"), 2019), vaxo::Exception) << text;
  // Leading zeros do no harm, since the value counts and not the length. By contrast 4294967301
  // above is 2^32 + 5 and would pass for May if it were cut to 32 bits.
  EXPECT_EQ(StrToDateByFormat(Q("5.6.0000002019"), Q("dd.mm.yyyy"), 2019), QDate(2019, 6, 5));
}

TEST(DatesTest, WritingDatesByPicture) {
  const QDate march5(2018, 3, 5);
  // A single d or m is written without a leading zero and yy keeps the last two digits: "d/m/yy"
  // gives 5-3-18.
  const struct {
    const char* picture;
    QChar separator;
    const char* text;
  } cases[] = {
      {"dd-mm-yyyy", u'.', "05-03-2018"},  // only "/" stands for the separator
      {"dd/mm/yyyy", u'.', "05.03.2018"}, {"d/m/yy", u'-', "5-3-18"},
      {"YYYY-MM-DD", u'/', "2018-03-05"},  // any letter case
      {"yyy mm", u'/', "2018 03"},         // three letters write the year whole
      {"rok: yy", u'/', "rok: 18"},        // other characters stand for themselves
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatDateByPicture(march5, Q(c.picture), c.separator), Q(c.text)) << c.picture;
  // Four letters pad the year to four digits, so 987 becomes 0987.
  EXPECT_EQ(FormatDateByPicture(QDate(987, 1, 2), Q("dd.mm.yyyy"), u'-'), Q("02.01.0987"));
}

TEST(DatesTest, TwoDigitYearsFallInTheWindow) {
  // This window reaches further than the one of StrToDateByFormat: from 2019 it goes up to 2023,
  // and 24 falls back to 1924. A year that is already full, such as 2018, is returned unchanged.
  EXPECT_EQ(ExpandTwoDigitYear(99, 2019), 1999);
  EXPECT_EQ(ExpandTwoDigitYear(23, 2019), 2023);
  EXPECT_EQ(ExpandTwoDigitYear(24, 2019), 1924);
  EXPECT_EQ(ExpandTwoDigitYear(0, 2019), 2000);
  EXPECT_EQ(ExpandTwoDigitYear(2018, 2019), 2018);
}

}  // namespace
}  // namespace app
