#pragma once
// Rounding of computed values to a step (0.01 for grosze, 1 for whole złoty).
//
// Scaling and rounding run in 80-bit extended precision. The floating-point
// value decides at a half step (RoundDouble(rtNearest, 0.01, 2.675) is 2.67,
// because 2.675 is stored as 2.67499…), except in RoundCurrencyByType, which
// rounds an amount with four decimals exactly (2.345 at 0.01 gives 2.35).
#include <cstdint>

#include "calc/engine/money/amount.h"

namespace calc {

// Any value outside 1..3 means that the value is not rounded.
enum TRoundType : std::uint8_t {
  rtNone = 0,
  rtNearest = 1,  // half away from zero
  rtUp = 2,       // away from zero; a scaled fraction under 1e-9 is ignored
  rtDown = 3,     // toward zero; a scaled fraction within 1e-9 of a whole step counts as that step
};

// Decimal exponent of a rounding step: 0.01 -> -2, 0.05 -> -2, 1 -> 0, 50 -> 2.
// A step of 0 gives -maxDecimals; a step below 1 never gives less than that.
int WykladnikDziesietny(std::uint8_t maxDecimals, double precision);

// The three modes at a decimal exponent: the value is scaled by 10^-exponent,
// rounded to a whole number and scaled back.
long double ZaokraglijPolowaOdZera(int exponent, long double value);
long double ZaokraglijOdZera(int exponent, long double value);
long double ZaokraglijObetnij(int exponent, long double value);

double RoundDouble(TRoundType mode, double precision, double value);

// Rounds `value` (in złoty) to the step and converts it to the nearest unit of
// an amount; without a mode only that conversion rounds (ties to even).
// Throws TAmountOutOfRange when the result is outside the amount range.
Currency RoundCurrencyByType(TRoundType mode, double precision, long double value);

// Rounds an amount to the step on its units, in integer arithmetic, so that
// every amount rounds exactly, the largest ones included: half away from
// zero, away from zero, or toward zero. A step finer than a unit, or no mode,
// leaves the amount as it is. Throws TAmountOutOfRange when the rounded
// amount leaves the range (922337203685477.5 zł to whole złoty).
Currency RoundAmount(TRoundType mode, double precision, Currency value);

// Rounds to a whole number; without a mode the value is truncated.
// Throws vaxo::Exception when the result does not fit 64 bits.
std::int64_t RoundToInteger(TRoundType mode, double value);

// Number of characters after the decimal separator in the value's default text
// form (FormatFloatGeneral); 0 when the text has no separator.
int LiczbaMiejscDziesietnych(long double value);

}  // namespace calc
