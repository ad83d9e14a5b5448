#include "calc/engine/money/rounding.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "calc/engine/money/amount.h"
#include "shared/exception.h"

namespace calc {
namespace {

TEST(Amount, ConvertsToTheNearestUnitWithTiesToEven) {
  EXPECT_EQ(ExtendedToCurrency(1.23456L), 12346);
  EXPECT_EQ(ExtendedToCurrency(-1.23456L), -12346);
  // n/32 zł is exact in binary and an exact half unit for odd n.
  EXPECT_EQ(ExtendedToCurrency(1.0L / 32), 312);  // 312.5 units
  EXPECT_EQ(ExtendedToCurrency(3.0L / 32), 938);  // 937.5 units
  EXPECT_EQ(ExtendedToCurrency(-3.0L / 32), -938);
  EXPECT_EQ(ExtendedToCurrency(2.5L), 25000);
  EXPECT_EQ(CurrencyToExtended(12345), 1.2345L);
  EXPECT_EQ(Zlote(100), 1000000);
}

TEST(Amount, RangeIsSymmetricAndOverflowIsAnError) {
  EXPECT_EQ(ExtendedToCurrency(922337203685477.5807L), kMaxCurrency);
  EXPECT_EQ(ExtendedToCurrency(-922337203685477.5807L), kMinCurrency);
  EXPECT_EQ(kMinCurrency, -kMaxCurrency);
  EXPECT_THROW(ExtendedToCurrency(922337203685477.5808L), vaxo::Exception);
  EXPECT_THROW(ExtendedToCurrency(-922337203685477.5808L), vaxo::Exception);
  EXPECT_THROW(ExtendedToCurrency(std::numeric_limits<long double>::quiet_NaN()), vaxo::Exception);
  EXPECT_THROW(ExtendedToCurrency(std::numeric_limits<long double>::infinity()), vaxo::Exception);
}

TEST(Amount, EveryAmountSurvivesTheRoundTripThroughExtended) {
  for (Currency units = -2000000; units <= 2000000; units += 7)
    ASSERT_EQ(ExtendedToCurrency(CurrencyToExtended(units)), units);
  for (Currency units : {kMaxCurrency, kMinCurrency, Currency{123456789012345678}})
    EXPECT_EQ(ExtendedToCurrency(CurrencyToExtended(units)), units);
}

struct ExponentCase {
  double precision;
  int exponent;
};

TEST(WykladnikDziesietny, GivesTheDecimalExponentOfTheStep) {
  const ExponentCase cases[] = {
      {1, 0},    {0.001, -3}, {1000, 3}, {0.01, -2}, {0.05, -2}, {0.5, -1},
      {0.1, -1}, {10, 1},     {100, 2},  {50, 2},    {0, -255},  {1e-9, -9},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WykladnikDziesietny(255, c.precision), c.exponent) << c.precision;
  EXPECT_EQ(WykladnikDziesietny(4, 0), -4);
  EXPECT_EQ(WykladnikDziesietny(4, 1e-9), -4);    // never below minus the maximum
  EXPECT_EQ(WykladnikDziesietny(255, -1), -255);  // terminates for a negative step
}

struct DoubleCase {
  TRoundType mode;
  double precision;
  double value;
  double expected;
};

TEST(RoundDouble, FollowsTheFloatingPointValueAtHalfSteps) {
  const DoubleCase cases[] = {
      // 2.675 and 1.005 are stored a hair below the half step; 0.125 exactly.
      {rtNearest, 0.01, 2.675, 2.67},
      {rtNearest, 0.01, 1.005, 1.00},
      {rtNearest, 0.01, 0.125, 0.13},
      {rtNearest, 0.01, -0.125, -0.13},
      {rtNearest, 1, 2.5, 3},
      {rtNearest, 1, -2.5, -3},
      {rtNearest, 10, 15, 20},
      {rtNearest, 100, 149.99, 100},
      {rtUp, 0.01, -2.341, -2.35},
      {rtUp, 0.01, 2.3400000000001, 2.34},
      {rtUp, 1, 10.01, 11},
      {rtUp, 100, 101, 200},
      {rtDown, 0.01, -2.349, -2.34},
      {rtDown, 1, 99.99, 99},
      {rtDown, 0.1, 12.99, 12.9},
      {rtDown, 0.1, 1.3, 1.3},
      {rtDown, 1000, 1999, 1000},
      {rtNone, 0.01, 1.23456, 1.23456},
      {static_cast<TRoundType>(7), 0.01, 1.23456, 1.23456},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(RoundDouble(c.mode, c.precision, c.value), c.expected)
        << "mode " << int(c.mode) << " step " << c.precision << " value " << c.value;
}

struct CurrencyCase {
  TRoundType mode;
  double precision;
  long double value;
  Currency expected;
};

TEST(RoundCurrencyByType, RoundsAmountsAsTheModesSay) {
  const CurrencyCase cases[] = {
      {rtNearest, 0.01, 2.345L, 23500},
      {rtNearest, 0.01, -2.345L, -23500},
      {rtNearest, 0.01, 1.005L, 10100},
      {rtNearest, 0.01, 0.0149L, 100},
      {rtNearest, 0.01, 0.0049L, 0},
      {rtNearest, 0.1, -299.55L, -2996000},
      {rtNearest, 1, 12.5L, 130000},
      {rtNearest, 1, -12.5L, -130000},
      {rtUp, 0.01, -2.341L, -23500},
      {rtUp, 0.01, 2.3400000000001L, 23400},
      {rtUp, 1, 10.01L, 110000},
      {rtDown, 0.01, -2.349L, -23400},
      {rtDown, 1, 99.99L, 990000},
      {rtDown, 0.1, 12.99L, 129000},
      {rtDown, 0.1, 1.3L, 13000},
      {rtNone, 0.01, 1.23456L, 12346},
      {static_cast<TRoundType>(200), 0.01, 1.0L / 32, 312},  // 312.5 units: ties to even
  };
  for (const auto& c : cases)
    EXPECT_EQ(RoundCurrencyByType(c.mode, c.precision, c.value), c.expected)
        << "mode " << int(c.mode) << " step " << c.precision << " value " << double(c.value);
}

// Amounts with four decimals round exactly at every step size, whatever
// binary error their extended value carries.
TEST(RoundCurrencyByType, IsExactOnAmountsForEveryMode) {
  struct Step {
    double precision;
    Currency units;
  };
  for (const Step step : {Step{0.01, 100}, Step{0.1, 1000}, Step{1, 10000}}) {
    for (Currency amount = -3000000; amount <= 3000000; amount += 3) {
      const long double value = CurrencyToExtended(amount);
      const Currency magnitude = amount < 0 ? -amount : amount;
      const Currency sign = amount < 0 ? -1 : 1;
      const Currency down = magnitude / step.units * step.units;
      const Currency rest = magnitude - down;
      const Currency nearest = sign * (rest * 2 >= step.units ? down + step.units : down);
      const Currency up = sign * (rest > 0 ? down + step.units : down);
      ASSERT_EQ(RoundCurrencyByType(rtNearest, step.precision, value), nearest) << amount;
      ASSERT_EQ(RoundCurrencyByType(rtUp, step.precision, value), up) << amount;
      ASSERT_EQ(RoundCurrencyByType(rtDown, step.precision, value), sign * down) << amount;
    }
  }
}

// Only amounts get exact half steps; any other value follows its floating-point
// value, even one ulp away from an amount.
TEST(RoundCurrencyByType, ValuesThatAreNotAmountsFollowTheirFloatingPointValue) {
  EXPECT_EQ(RoundCurrencyByType(rtNearest, 0.01, std::nextafter(2.345L, 0.0L)), 23400);
  EXPECT_EQ(RoundCurrencyByType(rtNearest, 0.01, std::nextafter(2.345L, 3.0L)), 23500);
  EXPECT_EQ(RoundCurrencyByType(rtNearest, 0.01, -0.1249999999L), -1200);
  EXPECT_EQ(RoundCurrencyByType(rtUp, 0.01, std::nextafter(2.34L, 3.0L)), 23400);
  EXPECT_EQ(RoundCurrencyByType(rtNearest, 0.0001, 1.23455L), 12346);  // finer than a unit
}

TEST(RoundCurrencyByType, NearestRestoresRoundToNearestMode) {
  ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
  const Currency rounded = RoundCurrencyByType(rtNearest, 0.01, 2.345L);
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
  std::fesetround(FE_TONEAREST);
  EXPECT_EQ(rounded, 23500);
}

TEST(RoundCurrencyByType, ResultOutsideTheAmountRangeIsAnError) {
  EXPECT_THROW(RoundCurrencyByType(rtNearest, 0.01, 1e16L), vaxo::Exception);
  EXPECT_THROW(RoundCurrencyByType(rtNone, 0.01, -1e16L), vaxo::Exception);
}

TEST(PerModeHelpers, ScaleByTheExponent) {
  EXPECT_EQ(ZaokraglijPolowaOdZera(1, 15.0L), 20.0L);
  EXPECT_EQ(ZaokraglijPolowaOdZera(1, -14.9L), -10.0L);
  EXPECT_EQ(ZaokraglijOdZera(2, 101.0L), 200.0L);
  EXPECT_EQ(ZaokraglijOdZera(2, 100.0L), 100.0L);
  EXPECT_EQ(ZaokraglijObetnij(3, -1999.0L), -1000.0L);
  EXPECT_EQ(ZaokraglijObetnij(0, 7.999L), 7.0L);
  EXPECT_EQ(ZaokraglijObetnij(-2, 0.53L), 0.53L);  // on the step: stays
}

struct IntegerCase {
  TRoundType mode;
  double value;
  std::int64_t expected;
};

TEST(RoundToInteger, RoundsByModeOrTruncates) {
  const IntegerCase cases[] = {
      {rtNearest, 12.5, 13},
      {rtNearest, -12.5, -13},
      {rtNearest, 12.49, 12},
      {rtUp, 12.01, 13},
      {rtUp, -12.01, -13},
      {rtUp, 12.0, 12},
      {rtDown, 12.99, 12},
      {rtDown, -12.99, -12},
      {rtNone, 12.99, 12},
      {rtNone, -12.99, -12},
      {rtNearest, 1e15 + 0.5, 1000000000000001},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RoundToInteger(c.mode, c.value), c.expected) << int(c.mode) << " " << c.value;
  EXPECT_THROW(RoundToInteger(rtNone, 1e19), vaxo::Exception);
  EXPECT_THROW(RoundToInteger(rtNearest, std::numeric_limits<double>::quiet_NaN()),
               vaxo::Exception);
  EXPECT_EQ(RoundToInteger(rtNone, -9223372036854775808.0),
            std::numeric_limits<std::int64_t>::min());
}

TEST(LiczbaMiejscDziesietnych, CountsCharactersAfterTheSeparator) {
  EXPECT_EQ(LiczbaMiejscDziesietnych(1.23456L), 5);
  EXPECT_EQ(LiczbaMiejscDziesietnych(0.1L), 1);
  EXPECT_EQ(LiczbaMiejscDziesietnych(12.0L), 0);
  EXPECT_EQ(LiczbaMiejscDziesietnych(-0.25L), 2);
  EXPECT_EQ(LiczbaMiejscDziesietnych(0.0001L), 4);
  // Fifteen significant digits at most.
  EXPECT_EQ(LiczbaMiejscDziesietnych(1.0L / 3.0L), 15);
  // Scientific text: everything after the separator counts, exponent included.
  EXPECT_EQ(LiczbaMiejscDziesietnych(1.5e-20L), 5);  // "1.5E-20"
  EXPECT_EQ(LiczbaMiejscDziesietnych(1e-20L), 0);    // "1E-20"
}

}  // namespace
}  // namespace calc

namespace calc::test::amount_range {
namespace {

// ---------------------------------------------------------------------------
// Rounding an amount on its units, and the checked arithmetic of amounts

struct RoundAmountCase {
  TRoundType mode;
  double step;
  Currency value;
  Currency expected;
  bool outOfRange;  // TAmountOutOfRange instead of a result
};

class RoundAmountTable : public ::testing::TestWithParam<RoundAmountCase> {};

TEST_P(RoundAmountTable, RoundsExactlyOnTheUnitsOrRefusesWhatLeavesTheRange) {
  const RoundAmountCase& c = GetParam();
  if (c.outOfRange) {
    EXPECT_THROW(RoundAmount(c.mode, c.step, c.value), TAmountOutOfRange);
    return;
  }
  EXPECT_EQ(RoundAmount(c.mode, c.step, c.value), c.expected);
}

// The largest amount is 922 337 203 685 477,5807 zł (2^63 − 1 units).
constexpr Currency kMaxZl = 922337203685477;  // whole złoty of the largest amount
constexpr Currency U(Currency zlote, Currency units) { return zlote * 10000 + units; }

INSTANTIATE_TEST_SUITE_P(
    Boundaries, RoundAmountTable,
    ::testing::Values(
        // Half away from zero at 0,01: 2,345 → 2,35; 2,3449 → 2,34; −2,345 → −2,35.
        RoundAmountCase{rtNearest, 0.01, U(2, 3450), U(2, 3500), false},
        RoundAmountCase{rtNearest, 0.01, U(2, 3449), U(2, 3400), false},
        RoundAmountCase{rtNearest, 0.01, -U(2, 3450), -U(2, 3500), false},
        // 0,0001 zł is below a grosz: 0; 0,0050 is half a grosz: 0,01.
        RoundAmountCase{rtNearest, 0.01, 1, 0, false},
        RoundAmountCase{rtNearest, 0.01, 50, 100, false},
        // Whole złoty: 0,50 → 1; 0,4999 → 0; −0,50 → −1.
        RoundAmountCase{rtNearest, 1, 5000, 10000, false},
        RoundAmountCase{rtNearest, 1, 4999, 0, false},
        RoundAmountCase{rtNearest, 1, -5000, -10000, false},
        // The largest amounts: ...477,4999 zł rounds down to ...477 zł, which
        // fits; ...477,5000 would round to ...478 zł, past the range.
        RoundAmountCase{rtNearest, 1, U(kMaxZl, 4999), U(kMaxZl, 0), false},
        RoundAmountCase{rtNearest, 1, -U(kMaxZl, 4999), -U(kMaxZl, 0), false},
        RoundAmountCase{rtNearest, 1, U(kMaxZl, 5000), 0, true},
        RoundAmountCase{rtNearest, 1, kMaxCurrency, 0, true},
        RoundAmountCase{rtNearest, 1, kMinCurrency, 0, true},
        // At 0,01 the largest amount, ...477,5807, goes to ...477,58 (fits).
        RoundAmountCase{rtNearest, 0.01, kMaxCurrency, U(kMaxZl, 5800), false},
        RoundAmountCase{rtNearest, 0.01, kMinCurrency, -U(kMaxZl, 5800), false},
        // Away from zero: any rest goes up; 10,0001 → 11; −2,341 at 0,01 → −2,35.
        RoundAmountCase{rtUp, 1, U(10, 1), U(11, 0), false},
        RoundAmountCase{rtUp, 0.01, -U(2, 3410), -U(2, 3500), false},
        RoundAmountCase{rtUp, 1, U(10, 0), U(10, 0), false},
        // ...477,0000 stays; ...476,0001 goes to ...477 (fits); ...477,0001
        // would go to ...478 zł.
        RoundAmountCase{rtUp, 1, U(kMaxZl, 0), U(kMaxZl, 0), false},
        RoundAmountCase{rtUp, 1, U(kMaxZl - 1, 1), U(kMaxZl, 0), false},
        RoundAmountCase{rtUp, 1, U(kMaxZl, 1), 0, true},
        // Toward zero: the rest goes; 99,99 → 99; −2,349 at 0,01 → −2,34.
        RoundAmountCase{rtDown, 1, U(99, 9900), U(99, 0), false},
        RoundAmountCase{rtDown, 0.01, -U(2, 3490), -U(2, 3400), false},
        // Toward zero fits for every amount, the largest included.
        RoundAmountCase{rtDown, 1, kMaxCurrency, U(kMaxZl, 0), false},
        RoundAmountCase{rtDown, 1, kMinCurrency, -U(kMaxZl, 0), false},
        RoundAmountCase{rtDown, 0.01, kMaxCurrency, U(kMaxZl, 5800), false},
        // A step of 0,1 and of 100 zł: 12,99 → 12,9 down; 150 → 200 half up.
        RoundAmountCase{rtDown, 0.1, U(12, 9900), U(12, 9000), false},
        RoundAmountCase{rtNearest, 100, U(150, 0), U(200, 0), false},
        // The largest steps a 64-bit step holds, 10^14 zł (10^18 units):
        // ...477,5807 is 9 steps and a rest short of half a step, so 9 steps
        // nearest and down, and 10 steps, past the range, away from zero.
        RoundAmountCase{rtNearest, 1e14, kMaxCurrency, U(900000000000000, 0), false},
        RoundAmountCase{rtDown, 1e14, kMaxCurrency, U(900000000000000, 0), false},
        RoundAmountCase{rtUp, 1e14, kMaxCurrency, 0, true},
        RoundAmountCase{rtNearest, 1e14, kMinCurrency, -U(900000000000000, 0), false},
        RoundAmountCase{rtUp, 1e14, -U(100000000000000, 1), -U(200000000000000, 0), false},
        RoundAmountCase{rtNearest, 1e14, U(50000000000000, 0), U(100000000000000, 0), false},
        // And one past it, 10^15 zł: the largest amount is above half a step.
        RoundAmountCase{rtNearest, 1e15, kMaxCurrency, 0, true},
        RoundAmountCase{rtDown, 1e15, kMaxCurrency, 0, false},
        RoundAmountCase{rtNearest, 1e15, U(400000000000000, 0), 0, false},
        // No mode, or a step finer than a unit: the amount as it is.
        RoundAmountCase{rtNone, 0.01, U(1, 2345), U(1, 2345), false},
        RoundAmountCase{rtNearest, 0.00001, U(1, 2345), U(1, 2345), false}));

TEST(RoundAmount, AwayFromZeroAtGroszePastTheLargestAmountIsRefused) {
  // ...477,5807 away from zero at 0,01 is ...477,59, 93 units past the range.
  EXPECT_THROW(RoundAmount(rtUp, 0.01, kMaxCurrency), TAmountOutOfRange);
  EXPECT_EQ(RoundAmount(rtUp, 0.01, U(kMaxZl, 5800)), U(kMaxZl, 5800));
}

TEST(RoundAmount, AgreesWithTheFloatingRouteOnEveryAmountOfItsReach) {
  // Below 2^53 units the extended route is exact too; both must agree.
  for (const TRoundType mode : {rtNearest, rtUp, rtDown})
    for (const double step : {0.01, 0.1, 1.0, 10.0})
      for (Currency units = -300000; units <= 300000; units += 37)
        ASSERT_EQ(RoundAmount(mode, step, units),
                  RoundCurrencyByType(mode, step, CurrencyToExtended(units)))
            << int(mode) << " " << step << " " << units;
}

TEST(AmountArithmetic, SumsDifferencesAndProductsAreExactOrRefused) {
  // 1 000 000,00 + 234,56 = 1 000 234,56; − 234,56 back; × 12 = 12 002 814,72.
  EXPECT_EQ(AmountAdd(U(1000000, 0), U(234, 5600)), U(1000234, 5600));
  EXPECT_EQ(AmountSub(U(1000234, 5600), U(234, 5600)), U(1000000, 0));
  EXPECT_EQ(AmountMul(U(1000234, 5600), 12), U(12002814, 7200));
  // The ends of the range are reached and not passed.
  EXPECT_EQ(AmountAdd(kMaxCurrency - 1, 1), kMaxCurrency);
  EXPECT_EQ(AmountSub(kMinCurrency + 1, 1), kMinCurrency);
  EXPECT_THROW(AmountAdd(kMaxCurrency, 1), TAmountOutOfRange);
  EXPECT_THROW(AmountSub(kMinCurrency, 1), TAmountOutOfRange);
  // −2^63 fits 64 bits but is no amount.
  EXPECT_THROW(AmountSub(-kMaxCurrency, 1), TAmountOutOfRange);
  EXPECT_EQ(AmountSub(0, kMinCurrency), kMaxCurrency);
  EXPECT_THROW(AmountMul(kMaxCurrency / 2 + 1, 2), TAmountOutOfRange);
  EXPECT_EQ(AmountMul(kMinCurrency, -1), kMaxCurrency);
  EXPECT_THROW(AmountMul(std::numeric_limits<Currency>::max(), -1 - 1), TAmountOutOfRange);
  // Two flat-rate taxes of 922 337 203 685 477,49 zł do not add up.
  EXPECT_THROW(AmountAdd(U(kMaxZl, 4900), U(kMaxZl, 4900)), TAmountOutOfRange);
  // The overflow is an ordinary failure with the Polish text.
  try {
    AmountAdd(kMaxCurrency, kMaxCurrency);
    ADD_FAILURE();
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(), "Wartość przekracza zakres kwoty.");
  }
}

TEST(AmountArithmetic, WholeZlotyThatNoAmountHoldsAreRefused) {
  EXPECT_EQ(Zlote(kMaxZl), U(kMaxZl, 0));
  EXPECT_EQ(Zlote(-kMaxZl), -U(kMaxZl, 0));
  EXPECT_THROW(Zlote(kMaxZl + 1), TAmountOutOfRange);
  EXPECT_THROW(Zlote(-kMaxZl - 1), TAmountOutOfRange);
}

}  // namespace
}  // namespace calc::test::amount_range
