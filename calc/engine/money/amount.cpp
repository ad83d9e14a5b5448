#include "calc/engine/money/amount.h"

#include <cmath>

#include "shared/exception.h"

namespace calc {

void ThrowAmountOutOfRange() { throw TAmountOutOfRange(); }

namespace {

// The lowest 64-bit value is no amount: the range is symmetric.
Currency CheckedResult(bool overflow, Currency result) {
  if (overflow || result < kMinCurrency) ThrowAmountOutOfRange();
  return result;
}

}  // namespace

Currency AmountAdd(Currency a, Currency b) {
  Currency result = 0;
  const bool overflow = __builtin_add_overflow(a, b, &result);
  return CheckedResult(overflow, result);
}

Currency AmountSub(Currency a, Currency b) {
  Currency result = 0;
  const bool overflow = __builtin_sub_overflow(a, b, &result);
  return CheckedResult(overflow, result);
}

Currency AmountMul(Currency a, std::int64_t factor) {
  Currency result = 0;
  const bool overflow = __builtin_mul_overflow(a, factor, &result);
  return CheckedResult(overflow, result);
}

Currency AmountProportionToGrosz(Currency a, Currency b, Currency c) {
  if (c == 0) ThrowAmountOutOfRange();
  // In units: a × b / c units, to grosze (100 units) in 128-bit integers.
  const __int128 licznik = static_cast<__int128>(a) * b;
  const __int128 mianownik = static_cast<__int128>(c) * 100;
  const bool ujemny = (licznik < 0) != (mianownik < 0);
  const __int128 l = licznik < 0 ? -licznik : licznik;
  const __int128 m = mianownik < 0 ? -mianownik : mianownik;
  const __int128 grosze = (2 * l + m) / (2 * m);
  const __int128 jednostki = (ujemny ? -grosze : grosze) * 100;
  if (jednostki > kMaxCurrency || jednostki < kMinCurrency) ThrowAmountOutOfRange();
  return static_cast<Currency>(jednostki);
}

Currency ExtendedToCurrency(long double value) {
  const long double scaled = value * static_cast<long double>(kCurrencyUnitsPerZloty);
  // Ties to even without relying on the thread's rounding mode, which a host
  // may have changed; the difference to the truncated value is exact.
  long double units = std::trunc(scaled);
  const long double rest = std::fabs(scaled - units);
  if (rest > 0.5L || (rest == 0.5L && std::fmod(units, 2.0L) != 0.0L))
    units += std::signbit(scaled) ? -1.0L : 1.0L;
  // Also false for NaN.
  if (!(std::fabs(units) <= static_cast<long double>(kMaxCurrency))) ThrowAmountOutOfRange();
  return static_cast<Currency>(units);
}

}  // namespace calc
