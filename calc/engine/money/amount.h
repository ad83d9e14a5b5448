#pragma once
// Money amounts: an exact count of units of 1/10000 zł. Whether a field holds
// a value at all is the field's empty state, never a special amount.
#include <cstdint>
#include <limits>

namespace calc {

using Currency = std::int64_t;

inline constexpr Currency kCurrencyUnitsPerZloty = 10000;
inline constexpr Currency kMaxCurrency = std::numeric_limits<Currency>::max();
// Not the lowest int64_t: the range is symmetric, so every amount can be negated.
inline constexpr Currency kMinCurrency = -kMaxCurrency;

// Amount in złoty as an extended value (the nearest one to the exact decimal).
inline long double CurrencyToExtended(Currency value) {
  return static_cast<long double>(value) / static_cast<long double>(kCurrencyUnitsPerZloty);
}

// Extended value in złoty to the nearest unit, ties to even. A value outside
// the amount range (or not a number) throws vaxo::Exception.
Currency ExtendedToCurrency(long double value);

// Whole złoty as an amount, for constants and tests.
inline constexpr Currency Zlote(std::int64_t zlote) { return zlote * kCurrencyUnitsPerZloty; }

}  // namespace calc
