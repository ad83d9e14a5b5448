#pragma once
// Rounding of the amounts the tax and the foreign income compute in extended
// precision.
#include <cmath>

#include "calc/engine/money/amount.h"

namespace calc {

// A value in units of an amount to a whole unit, ties to even.
inline Currency DoJednostkiKwoty(long double pJednostki) {
  long double calosc = std::floor(pJednostki);
  const long double reszta = pJednostki - calosc;
  if (reszta > 0.5L || (reszta == 0.5L && std::fmod(calosc, 2.0L) != 0)) calosc += 1;
  // Also false for NaN.
  if (!(std::fabs(calosc) <= static_cast<long double>(kMaxCurrency))) ThrowAmountOutOfRange();
  return static_cast<Currency>(calosc);
}

}  // namespace calc
