#include "calc/engine/money/rounding.h"

#include <array>
#include <cfenv>
#include <cmath>
#include <cstdint>

#include "calc/engine/format/number_format.h"
#include "shared/exception.h"

namespace calc {

namespace {

// Powers of ten are exact in extended precision up to 10^27.
constexpr int kExactPowers = 28;

constexpr std::array<long double, kExactPowers> MakePowers() {
  std::array<long double, kExactPowers> p{};
  long double v = 1.0L;
  for (int i = 0; i < kExactPowers; ++i) {
    p[static_cast<std::size_t>(i)] = v;
    v *= 10.0L;
  }
  return p;
}

constexpr std::array<long double, kExactPowers> kPowers = MakePowers();

long double PowerOfTen(int n) {
  return n < kExactPowers ? kPowers[static_cast<std::size_t>(n)] : std::pow(10.0L, n);
}

// Which whole number a scaled value goes to, given its truncation toward zero
// and the sign of the value being rounded.
enum class Rule { kHalfAwayFromZero, kAwayFromZero, kTowardZero };

// Tolerance for values that are whole steps up to floating-point error.
constexpr long double kWholeStepTolerance = 1e-9L;

long double RoundScaled(Rule rule, long double y, long double sign) {
  const long double whole = std::trunc(y);
  const long double fraction = std::fabs(y - whole);
  switch (rule) {
    case Rule::kHalfAwayFromZero:
      return fraction >= 0.5L ? whole + sign : whole;
    case Rule::kAwayFromZero:
      return fraction < kWholeStepTolerance ? whole : whole + sign;
    case Rule::kTowardZero:
      // An amount such as 0.53 is stored a hair below 0.53, so 53 scales to
      // 52.99999…; cutting that to 52 would take a grosz off an amount that
      // is already on the step.
      return fraction > 1.0L - kWholeStepTolerance ? whole + sign : whole;
  }
  return whole;
}

long double RoundAtExponent(Rule rule, int exponent, long double value) {
  const long double sign = value >= 0 ? 1.0L : -1.0L;
  if (exponent <= 0) {
    const long double factor = PowerOfTen(-exponent);
    return RoundScaled(rule, value * factor, sign) / factor;
  }
  const long double factor = PowerOfTen(exponent);
  return RoundScaled(rule, value / factor, sign) * factor;
}

constexpr std::uint8_t kMaxDecimals = 255;

// The magnitude of the units rounded to a step of 10^digits units with the
// sign put back, in integers of type U: wide enough for the step, the
// magnitude and the rounded amount (at most the magnitude plus one step).
template <typename U>
Currency RoundUnitsToStep(TRoundType mode, int digits, Currency units) {
  U step = 1;
  for (int i = 0; i < digits; ++i) step *= 10;
  const U magnitude = units < 0 ? U{0} - static_cast<U>(units) : static_cast<U>(units);
  U steps = magnitude / step;
  const U rest = magnitude % step;
  if ((mode == rtNearest && rest >= step - rest) || (mode == rtUp && rest > 0)) ++steps;
  const U rounded = steps * step;
  if (rounded > static_cast<U>(kMaxCurrency)) ThrowAmountOutOfRange();
  const auto amount = static_cast<Currency>(rounded);
  return units < 0 ? -amount : amount;
}

// The amount rounded to a step of 10^(exponent + 4) units, in integers so
// wide that neither the step nor the rounded amount can wrap.
Currency RoundAmountAtExponent(TRoundType mode, int exponent, Currency units) {
  if (exponent < -4 || (mode != rtNearest && mode != rtUp && mode != rtDown)) return units;
  // Past 10^38 units the step is beyond any amount: everything but 0 goes
  // to 0 toward zero and out of range otherwise.
  if (exponent > 34) {
    if (mode == rtDown || units == 0) return 0;
    ThrowAmountOutOfRange();
  }
  // Up to a step of 10^18 units everything fits 64 unsigned bits, whose
  // division is several times cheaper than the 128-bit one.
  if (exponent + 4 <= 18) return RoundUnitsToStep<std::uint64_t>(mode, exponent + 4, units);
  return RoundUnitsToStep<__int128>(mode, exponent + 4, units);
}

// When `value` is exactly the extended value of an amount (four decimals, as
// CurrencyToExtended gives it) and the step is a whole number of units, the
// amount is rounded on its units: the floating-point route can miss a half
// step of such an amount by one ulp (-299.55 at a step of 0.1). Answers false
// for every other value, which then takes the floating-point route.
bool RoundExactAmount(TRoundType mode, int exponent, long double value, Currency& result) {
  if (exponent < -4) return false;
  const long double scaled = value * static_cast<long double>(kCurrencyUnitsPerZloty);
  if (!(std::fabs(scaled) < 9.2e18L)) return false;
  const Currency units = static_cast<Currency>(std::round(scaled));
  if (CurrencyToExtended(units) != value) return false;
  result = RoundAmountAtExponent(mode, exponent, units);
  return true;
}

}  // namespace

int WykladnikDziesietny(std::uint8_t maxDecimals, double precision) {
  if (precision == 0) return -maxDecimals;
  int exponent = 0;
  if (precision < 1) {
    // Bounded, so that a negative step cannot loop forever.
    while (precision < 1 && exponent > -maxDecimals) {
      precision *= 10;
      --exponent;
    }
    return exponent;
  }
  while (precision > 1 && exponent < maxDecimals) {
    precision /= 10;
    ++exponent;
  }
  return exponent;
}

long double ZaokraglijPolowaOdZera(int exponent, long double value) {
  return RoundAtExponent(Rule::kHalfAwayFromZero, exponent, value);
}

long double ZaokraglijOdZera(int exponent, long double value) {
  return RoundAtExponent(Rule::kAwayFromZero, exponent, value);
}

long double ZaokraglijObetnij(int exponent, long double value) {
  return RoundAtExponent(Rule::kTowardZero, exponent, value);
}

double RoundDouble(TRoundType mode, double precision, double value) {
  switch (mode) {
    case rtNearest:
      return static_cast<double>(
          ZaokraglijPolowaOdZera(WykladnikDziesietny(kMaxDecimals, precision), value));
    case rtUp:
      return static_cast<double>(
          ZaokraglijOdZera(WykladnikDziesietny(kMaxDecimals, precision), value));
    case rtDown:
      return static_cast<double>(
          ZaokraglijObetnij(WykladnikDziesietny(kMaxDecimals, precision), value));
    default:
      return value;
  }
}

Currency RoundAmount(TRoundType mode, double precision, Currency value) {
  return RoundAmountAtExponent(mode, WykladnikDziesietny(kMaxDecimals, precision), value);
}

Currency RoundCurrencyByType(TRoundType mode, double precision, long double value) {
  // Half steps come out as specified only under round-to-nearest.
  if (mode == rtNearest && std::fegetround() != FE_TONEAREST) std::fesetround(FE_TONEAREST);
  if (mode == rtNearest || mode == rtUp || mode == rtDown) {
    Currency exact = 0;
    if (RoundExactAmount(mode, WykladnikDziesietny(kMaxDecimals, precision), value, exact))
      return exact;
  }
  switch (mode) {
    case rtNearest: {
      // Divides by the step (not multiplies by its inverse) and adds the half
      // before truncating, in extended precision.
      const int exponent = WykladnikDziesietny(kMaxDecimals, precision);
      const long double step = exponent < 0 ? 1.0L / PowerOfTen(-exponent) : PowerOfTen(exponent);
      const long double half = value >= 0 ? 0.5L : -0.5L;
      return ExtendedToCurrency(step * std::trunc(value / step + half));
    }
    case rtUp:
      return ExtendedToCurrency(
          ZaokraglijOdZera(WykladnikDziesietny(kMaxDecimals, precision), value));
    case rtDown:
      return ExtendedToCurrency(
          ZaokraglijObetnij(WykladnikDziesietny(kMaxDecimals, precision), value));
    default:
      return ExtendedToCurrency(value);
  }
}

std::int64_t RoundToInteger(TRoundType mode, double value) {
  long double rounded = value;
  switch (mode) {
    case rtNearest:
      rounded = ZaokraglijPolowaOdZera(0, value);
      break;
    case rtUp:
      rounded = ZaokraglijOdZera(0, value);
      break;
    case rtDown:
      rounded = ZaokraglijObetnij(0, value);
      break;
    default:
      break;
  }
  rounded = std::trunc(rounded);
  // 2^63 itself does not fit; NaN fails both comparisons.
  constexpr long double kLimit = 9223372036854775808.0L;
  if (!(rounded < kLimit && rounded >= -kLimit))
    throw vaxo::Exception("Wartość przekracza zakres liczby całkowitej.");
  return static_cast<std::int64_t>(rounded);
}

int LiczbaMiejscDziesietnych(long double value) {
  const std::string text = FormatFloatGeneral(value);
  // The separator as the default text of 1.1 shows it, between its two ones.
  const std::string one = FormatFloatGeneral(1.1L);
  const std::string separator = one.substr(1, one.size() - 2);
  const std::size_t at = text.find(separator);
  if (at == std::string::npos) return 0;
  return static_cast<int>(text.size() - at - 1);
}

}  // namespace calc
