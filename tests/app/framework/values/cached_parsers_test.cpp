// Numbers and dates typed as text, converted once until the text changes.
#include "app/framework/values/cached_parsers.h"

#include <gtest/gtest.h>

#include "support/qt_text.h"

namespace app {
namespace {

using testing::Q;

TEST(CachedParserTest, FormulaTextsAsPlainDecimalNumbers) {
  // Just one plain number is accepted, with blanks around it, a sign and an exponent; "5+3" is an
  // error, not 8. A text that cannot be read gives 0, so Err is needed to tell it from a real
  // zero.
  const struct {
    const char* text;
    long double value;
    bool err;
  } cases[] = {
      {"", 0.0L, false},     {" 12.5 ", 12.5L, false},  {"-0.25", -0.25L, false},
      {"+3", 3.0L, false},   {"1.5e3", 1500.0L, false}, {"2E-2", 0.02L, false},
      {"12,5", 0.0L, true},  // the decimal point is "."
      {"1 000", 0.0L, true}, {"5+3", 0.0L, true},       {"inf", 0.0L, true},
      {"+-1", 0.0L, true},
  };
  for (const auto& c : cases) {
    TFormula formula;
    formula.SetFormula(Q(c.text));
    // The comparison is exact. 0.02 has no exact binary form, so the conversion has to be made in
    // long double and not by way of a double.
    EXPECT_EQ(formula.ResultValue(), c.value) << c.text;
    EXPECT_EQ(formula.Err(), c.err) << c.text;
  }
}

TEST(CachedParserTest, AFormulaIsWorkedOutAgainOnlyWhenItsTextChanges) {
  // State shows whether the result is up to date: asking for the value sets fs_calculated, a
  // failed conversion included, and a different text clears it to 0.
  TFormula formula;
  formula.SetFormula(Q("abc"));
  EXPECT_EQ(formula.ResultValue(), 0.0L);
  EXPECT_TRUE(formula.Err());
  EXPECT_EQ(formula.State(), unsigned{fs_calculated});
  formula.SetFormula(Q("abc"));  // the same text: nothing changes
  EXPECT_EQ(formula.State(), unsigned{fs_calculated});
  formula.SetFormula(Q("7"));
  EXPECT_EQ(formula.State(), 0u);
  // The new result also has to clear the error left by "abc".
  EXPECT_EQ(formula.ResultValue(), 7.0L);
  EXPECT_FALSE(formula.Err());
}

TEST(CachedParserTest, DatesByTheirPicture) {
  TDateAnalyze date;
  // With no text set there is no date, and asking for one must not fail.
  EXPECT_FALSE(date.ResultValue().isValid());
  date.SetDateFormat(Q("dd.mm.yyyy"));
  date.SetDateSeparator(Q("-"));  // kept, not used
  date.SetDateText(Q("29.02.2016"));
  EXPECT_EQ(date.ResultValue(), QDate(2016, 2, 29));
  EXPECT_FALSE(date.Err());
  // The error must come from the calendar, as the text still fits the picture.
  date.SetDateText(Q("29.02.2018"));  // 2018 is no leap year
  EXPECT_FALSE(date.ResultValue().isValid());
  EXPECT_TRUE(date.Err());
  // Picture and text are set one after the other with no question in between; the old text would
  // not fit the new picture.
  date.SetDateFormat(Q("yyyy-mm-dd"));
  date.SetDateText(Q("2018-12-31"));
  EXPECT_EQ(date.ResultValue(), QDate(2018, 12, 31));
  EXPECT_EQ(date.DateSeparator(), Q("-"));
}

}  // namespace
}  // namespace app
