/*
 * Checks the numeric helpers by tables: rounding at a power of ten, magnitudes, grouping of
 * thousands, angles, and the reading of hexadecimal, integer and version texts. An exponent of -2
 * means hundredths and 3 means thousands. Floating results of the rounding are compared within a
 * tolerance, Currency ones exactly, because Currency counts whole ten-thousandths. For the parsers
 * the tests also fix what the output argument holds after a failure or a shorter text.
 */
#include "app/framework/util/text/numbers.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// The value x with its three expected results at exponent e: round takes halves away from zero,
// trunc goes towards zero and up goes away from zero. For -1499 at thousands they are -1000, -1000
// and -2000.
struct RoundCase {
  int e;
  long double x;
  long double round, trunc, up;
};

TEST(NumbersTest, RoundingAtADecimalExponent) {
  // Rounding up overlooks a tiny excess: 1.0000000001 stays 1, while 1.01 becomes 2. Otherwise the
  // noise of an earlier calculation would add a whole unit.
  const RoundCase cases[] = {
      {-2, 2.125L, 2.13L, 2.12L, 2.13L},
      {-2, -2.125L, -2.13L, -2.12L, -2.13L},
      {3, 1500.0L, 2000.0L, 1000.0L, 2000.0L},
      {3, -1499.0L, -1000.0L, -1000.0L, -2000.0L},
      {0, 0.4999L, 0.0L, 0.0L, 1.0L},
      {0, 2.5L, 3.0L, 2.0L, 3.0L},
      {0, -2.5L, -3.0L, -2.0L, -3.0L},
      {0, 1.0000000001L, 1.0L, 1.0L, 1.0L},
      {0, 1.01L, 1.0L, 1.0L, 2.0L},
      {0, -1.01L, -1.0L, -1.0L, -2.0L},
      {-2, 0.001L, 0.0L, 0.0L, 0.01L},
      {0, 0.0L, 0.0L, 0.0L, 0.0L},
  };
  for (const RoundCase& c : cases) {
    // The table holds e as an int so that the failure messages print a number; an int8_t would be
    // printed as a character.
    const auto e = static_cast<std::int8_t>(c.e);
    EXPECT_NEAR(static_cast<double>(RoundValue(e, c.x)), static_cast<double>(c.round), 1e-12)
        << "round " << static_cast<double>(c.x) << " at " << c.e;
    EXPECT_NEAR(static_cast<double>(TruncValue(e, c.x)), static_cast<double>(c.trunc), 1e-12)
        << "trunc " << static_cast<double>(c.x) << " at " << c.e;
    EXPECT_NEAR(static_cast<double>(RoundUpValue(e, c.x)), static_cast<double>(c.up), 1e-12)
        << "up " << static_cast<double>(c.x) << " at " << c.e;
  }
  // A double just below the half rounds down, one just above up: the value
  // is taken as passed (2.675 is held as 2.67499999…, 2.345 as 2.34500000…2).
  EXPECT_NEAR(static_cast<double>(RoundValue(-2, 2.675)), 2.67, 1e-12);
  EXPECT_NEAR(static_cast<double>(RoundValue(-2, 1.005)), 1.00, 1e-12);
  EXPECT_NEAR(static_cast<double>(RoundValue(-2, 2.345)), 2.35, 1e-12);
}

struct CurrencyCase {
  int e;
  Currency value, round, trunc, up;
};

TEST(NumbersTest, CurrencyRoundingIsExactOnTenThousandths) {
  // Exponents of -4 and below leave the amount alone, as there is nothing finer to round. At 40
  // the step dwarfs the amount and the result is 0, even for rounding up.
  const CurrencyCase cases[] = {
      {-2, 23450, 23500, 23400, 23500},  // 2.345 is a true half
      {-2, -23450, -23500, -23400, -23500},
      {-3, 12345, 12350, 12340, 12350},  // 1.2345 at thousandths
      {-2, 23449, 23400, 23400, 23500},
      {0, 15000, 20000, 10000, 20000},
      {0, 10000, 10000, 10000, 10000},
      {0, 10001, 10000, 10000, 20000},
      {2, 1499990000, 1500000000, 1499000000, 1500000000},  // 149 999 at hundreds
      {-4, 12345, 12345, 12345, 12345},
      {-6, -7, -7, -7, -7},
      {40, 123456789, 0, 0, 0},
  };
  for (const CurrencyCase& c : cases) {
    const auto e = static_cast<std::int8_t>(c.e);
    EXPECT_EQ(RoundCurrValue(e, c.value), c.round) << c.value << " at " << c.e;
    EXPECT_EQ(TruncCurrency(e, c.value), c.trunc) << c.value << " at " << c.e;
    EXPECT_EQ(RoundUpCurrency(e, c.value), c.up) << c.value << " at " << c.e;
  }
}

TEST(NumbersTest, DecimalMagnitudeOfRoundingUnits) {
  // The exponent moves away from zero: 5 gives 1 and 101 gives 3, yet 0.5 gives -1 and 0.05 gives
  // -2. Exact powers keep their own exponent, and the sign of x is ignored. max limits the
  // decimals, so 0.0001 with max 2 gives -2 and zero gives -max. The last case overflows to
  // infinity and gives 0.
  const struct {
    int max;
    double x;
    int expected;
  } cases[] = {{4, 0, -4},    {2, 0.0001, -2}, {4, 0.01, -2}, {4, 0.5, -1},
               {4, 0.05, -2}, {4, 1, 0},       {4, 5, 1},     {4, 10, 1},
               {4, 100, 2},   {4, 101, 3},     {4, -100, 2},  {4, 1e300 * 1e10, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(GetDecimalMagnitude(static_cast<std::uint8_t>(c.max), c.x), c.expected) << c.x;
}

TEST(NumbersTest, ThousandsAreGroupedFromTheRight) {
  // The leftover digits form the first group, as in 1 234 567. A length divisible by three, as in
  // 123456, must not get a separator in front.
  const struct {
    const char* digits;
    QChar separator;
    const char* text;
  } cases[] = {
      {"1234567", u' ', "1 234 567"}, {"123456", u'.', "123.456"},
      {"123", u' ', "123"},           {"", u' ', ""},
      {"1234", QChar(), "1234"},  // no separator, no grouping
  };
  for (const auto& c : cases)
    EXPECT_EQ(GroupThousands(QString::fromLatin1(c.digits), c.separator),
              QString::fromLatin1(c.text))
        << c.digits;
}

TEST(NumbersTest, AnglesMapIntoOneTurn) {
  // The result lies from 0 up to but not including 360: 720 gives 0, and -725.5 plus three turns
  // gives 354.5.
  EXPECT_DOUBLE_EQ(NormalizeAngle(0), 0);
  EXPECT_NEAR(NormalizeAngle(370), 10, 1e-9);
  EXPECT_DOUBLE_EQ(NormalizeAngle(-90), 270);
  EXPECT_DOUBLE_EQ(NormalizeAngle(720), 0);
  EXPECT_NEAR(NormalizeAngle(-725.5), 354.5, 1e-9);
}

TEST(NumbersTest, HexadecimalAndIntegerTexts) {
  bool ok = false;
  EXPECT_EQ(HexToInt64(QStringLiteral("1aF"), &ok), 0x1AFu);
  EXPECT_TRUE(ok);
  // A bad digit is skipped and the rest still read, so 1g2 gives 0x12; ok is what tells the caller
  // about it.
  EXPECT_EQ(HexToInt64(QStringLiteral("1g2"), &ok), 0x12u);
  EXPECT_FALSE(ok);
  EXPECT_EQ(HexToInt64(QStringLiteral("FFFFFFFFFFFFFFFF"), &ok), ~std::uint64_t{0});

  int v = 0;
  EXPECT_TRUE(TryTextToInt(QStringLiteral("#FF"), v));
  EXPECT_EQ(v, 255);
  // All 32 bits may be used, and the pattern is then taken as a signed number, hence -1.
  EXPECT_TRUE(TryTextToInt(QStringLiteral("#FFFFFFFF"), v));
  EXPECT_EQ(v, -1);
  EXPECT_TRUE(TryTextToInt(QStringLiteral("-12"), v));
  EXPECT_EQ(v, -12);
  // A known value set beforehand shows that a failed conversion leaves the output alone.
  v = 7;
  EXPECT_FALSE(TryTextToInt(QStringLiteral("12a"), v));
  EXPECT_FALSE(TryTextToInt(QStringLiteral("#XY"), v));
  EXPECT_EQ(v, 7);

  // Here reading stops at the first character that does not fit and keeps what came before: "-12a"
  // gives -12, "12 3" gives 12, and no digits at all give 0. The prefixes $, x and 0x switch to
  // hexadecimal.
  const struct {
    const char* text;
    int value;
  } vals[] = {{"", 0},     {"  42", 42}, {"-42", -42}, {"+7", 7},    {"-12a", 12}, {"$1F", 31},
              {"x10", 16}, {"0x10", 16}, {"0X1g", 1},  {"12 3", 12}, {"abc", 0},   {"-", 0}};
  for (const auto& c : vals) EXPECT_EQ(StrToIntVal(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(NumbersTest, VersionTexts) {
  // The same p is used throughout, so the parts missing from "V_" must be written as zeros;
  // otherwise 1, 2 and 10 would remain from the text before.
  TVersionParts p;
  EXPECT_TRUE(ParseVersionText(QStringLiteral("V_1.2.10"), p));
  EXPECT_EQ(p, (TVersionParts{1, 2, 10, 0}));
  EXPECT_TRUE(ParseVersionText(QStringLiteral("V_"), p));
  EXPECT_EQ(p, (TVersionParts{0, 0, 0, 0}));
  EXPECT_FALSE(ParseVersionText(QStringLiteral("1.2.3.4"), p));
  EXPECT_FALSE(ParseVersionText(QStringLiteral("V_1.x.3"), p));

  // Parts are compared as numbers: 10 is above 9, though as text it would sort below.
  EXPECT_EQ(CompareVersionText(QStringLiteral("V_1.2.10.0"), QStringLiteral("V_1.2.9.9")), 1);
  EXPECT_EQ(CompareVersionText(QStringLiteral("V_1.2.9.9"), QStringLiteral("V_1.2.10.0")), -1);
  EXPECT_EQ(CompareVersionText(QStringLiteral("V_2"), QStringLiteral("V_2.0.0.0")), 0);
  // -2 means that one of the two texts could not be read, whichever side it is on; callers must
  // not take it for "less", which is -1.
  EXPECT_EQ(CompareVersionText(QStringLiteral("1.2.3.4"), QStringLiteral("V_1")), -2);
  EXPECT_EQ(CompareVersionText(QStringLiteral("V_1"), QStringLiteral("V_a")), -2);
}

}  // namespace
}  // namespace app
