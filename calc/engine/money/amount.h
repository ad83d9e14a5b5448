#pragma once
// Money amounts: an exact count of units of 1/10000 zł. Whether a field holds
// a value at all is the field's empty state, never a special amount.
#include <cstdint>
#include <limits>

#include "shared/exception.h"

namespace calc {

using Currency = std::int64_t;

inline constexpr Currency kCurrencyUnitsPerZloty = 10000;
inline constexpr Currency kMaxCurrency = std::numeric_limits<Currency>::max();
// Not the lowest int64_t: the range is symmetric, so every amount can be negated.
inline constexpr Currency kMinCurrency = -kMaxCurrency;

// An amount that the arithmetic of amounts cannot hold. It is an ordinary
// failure wherever it reaches the caller; the calculation pass turns it into
// a message on the position whose value it was computing (calc_links.h).
class TAmountOutOfRange : public vaxo::Exception {
 public:
  TAmountOutOfRange() : vaxo::Exception(kMessage) {}
  static constexpr const char* kMessage = "Wartość przekracza zakres kwoty.";
};

[[noreturn]] void ThrowAmountOutOfRange();

// Sums, differences and products of amounts that leave the amount range
// throw TAmountOutOfRange instead of wrapping or giving a wrong number.
Currency AmountAdd(Currency a, Currency b);
Currency AmountSub(Currency a, Currency b);
// An amount times a whole number (a count, a number of months, a factor).
Currency AmountMul(Currency a, std::int64_t factor);
// a × b / c rounded once, exactly, to the grosz, half away from zero: the
// share of an amount (a tax) that falls on a part (a × ... / the whole c).
// c must not be 0; a result outside the range throws TAmountOutOfRange.
Currency AmountProportionToGrosz(Currency a, Currency b, Currency c);
// Every amount has its opposite (the range is symmetric); only the lowest
// 64-bit value, which is no amount, has none.
inline Currency AmountAbs(Currency a) {
  if (a < kMinCurrency) ThrowAmountOutOfRange();
  return a < 0 ? -a : a;
}

// Amount in złoty as an extended value (the nearest one to the exact decimal).
inline long double CurrencyToExtended(Currency value) {
  return static_cast<long double>(value) / static_cast<long double>(kCurrencyUnitsPerZloty);
}

// Extended value in złoty to the nearest unit, ties to even. A value outside
// the amount range (or not a number) throws TAmountOutOfRange.
Currency ExtendedToCurrency(long double value);

// Whole złoty as an amount, for constants and tests. A number of złoty that
// no amount can hold throws TAmountOutOfRange (in a constant expression, it
// does not compile).
inline constexpr Currency Zlote(std::int64_t zlote) {
  constexpr std::int64_t kMaxZlote = kMaxCurrency / kCurrencyUnitsPerZloty;
  if (zlote > kMaxZlote || zlote < -kMaxZlote) ThrowAmountOutOfRange();
  return zlote * kCurrencyUnitsPerZloty;
}

}  // namespace calc
