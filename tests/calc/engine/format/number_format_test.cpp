/*
 * Checks how floating-point numbers become text, either in a general form with up to fifteen
 * significant digits or by a pattern of 0 and # places. Both forms write the decimal separator
 * held as shared state, so expected texts go through a helper that reads the current one. The last
 * test changes that state and puts it back.
 */
#include "calc/engine/format/number_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

#include "shared/exception.h"

namespace calc {
namespace {

// Patterns below are written with "."; the separator of the default format
// takes its place.
std::string WithSeparator(std::string text) {
  const std::string sep = DecimalSeparator();
  // The search resumes after the inserted separator; otherwise a separator of "." would be found
  // again and the loop would not end.
  for (std::size_t at = text.find('.'); at != std::string::npos;
       at = text.find('.', at + sep.size()))
    text.replace(at, 1, sep);
  return text;
}

TEST(FormatFloatGeneral, WritesFifteenSignificantDigitsWithoutTrailingZeros) {
  const struct {
    long double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {1.5L, "1.5"},
      {-2.25L, "-2.25"},
      {100, "100"},
      {1.0L / 3, "0.333333333333333"},
      {0.0001L, "0.0001"},
      {0.00001L, "1E-5"},
      {1.5e-20L, "1.5E-20"},
      {999999999999999.0L, "999999999999999"},
      {1e15L, "1E15"},
      {1.5e20L, "1.5E20"},
      {std::numeric_limits<long double>::infinity(), "INF"},
      {-std::numeric_limits<long double>::infinity(), "-INF"},
      {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
  };
  // The table brackets both switches to exponent form: 0.0001 stays plain but 0.00001 becomes
  // 1E-5, and fifteen nines stay plain but 1e15 becomes 1E15. Comparing texts also lets the NaN
  // row match, as NaN never equals itself.
  for (const auto& c : cases) EXPECT_EQ(FormatFloatGeneral(c.value), WithSeparator(c.text));
}

TEST(FormatFloatPattern, RoundsHalfAwayFromZeroToThePatternsDecimals) {
  const struct {
    const char* pattern;
    long double value;
    const char* text;
  } cases[] = {
      {"0", 1335, "1335"},
      {"0", 0.5L, "1"},
      {"0", -0.5L, "-1"},
      {"0", -0.4L, "0"},
      {"0", 0, "0"},
      {"0.00", 2002.05L, "2002.05"},
      {"0.00", 5331.6L, "5331.60"},
      {"0.00", 0.125L, "0.13"},
      {"0.00", 9.995L, "10.00"},
      {"0.00", 0.001L, "0.00"},
      {"0.00", 1e-30L, "0.00"},
      {"#.##", 0.5L, ".5"},
      {"0.0#", 1.5L, "1.5"},
      {"0.0#", 1.0L, "1.0"},
      {"000", 7, "007"},
      {"0", 123456789012345678.0L, "123456789012345678"},
  };
  // A 0 place is written even when empty, so 7 under "000" gives 007, while a # place is dropped,
  // so 0.5 under "#.##" gives .5 with no leading zero.
  for (const auto& c : cases)
    EXPECT_EQ(FormatFloatPattern(c.pattern, c.value), WithSeparator(c.text))
        << c.pattern << " " << c.text;
  // Patterns take only the dot as decimal mark, even while the output uses a comma.
  EXPECT_THROW(FormatFloatPattern("0,00", 1), vaxo::Exception);
  EXPECT_THROW(FormatFloatPattern("0.0.0", 1), vaxo::Exception);
}

TEST(DecimalSeparator, IsACommaWhateverTheLocaleUntilTheHostSetsOne) {
  EXPECT_EQ(DecimalSeparator(), ",");
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(FormatFloatPattern("0.00", 2002.05L), "2002,05");
  EXPECT_EQ(FormatFloatGeneral(1.5L), "1,5");
  SetDecimalSeparator('.');
  EXPECT_EQ(FormatFloatPattern("0.00", 2002.05L), "2002.05");
  EXPECT_EQ(FormatFloatGeneral(-1.5L), "-1.5");
  // The setting outlives this test, so the comma must come back for the first check above to hold
  // on a repeated run.
  SetDecimalSeparator(',');
}

}  // namespace
}  // namespace calc
