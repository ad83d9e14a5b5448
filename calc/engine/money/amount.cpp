#include "calc/engine/money/amount.h"

#include <cmath>

#include "shared/exception.h"

namespace calc {

Currency ExtendedToCurrency(long double value) {
  const long double scaled = value * static_cast<long double>(kCurrencyUnitsPerZloty);
  // Ties to even without relying on the thread's rounding mode, which a host
  // may have changed; the difference to the truncated value is exact.
  long double units = std::trunc(scaled);
  const long double rest = std::fabs(scaled - units);
  if (rest > 0.5L || (rest == 0.5L && std::fmod(units, 2.0L) != 0.0L))
    units += std::signbit(scaled) ? -1.0L : 1.0L;
  // Also false for NaN.
  if (!(std::fabs(units) <= static_cast<long double>(kMaxCurrency)))
    throw vaxo::Exception("Wartość przekracza zakres kwoty.");
  return static_cast<Currency>(units);
}

}  // namespace calc
