#pragma once
// Rounding of amounts at a decimal position and small number conversions.
//
// The exponent e of the rounding routines is a power of ten: e = -2 works on
// hundredths, e = 0 on units, e = 3 on thousands. Halves round away from
// zero. Currency values are 64-bit integers in units of 1/10,000.
#include <QString>
#include <array>
#include <cstdint>

namespace app {

using Currency = std::int64_t;

// Works in extended precision on the value as passed, so a binary fraction
// just below a half (2.345 held as a double) rounds down.
long double RoundValue(std::int8_t e, long double x);
long double TruncValue(std::int8_t e, long double x);
// Rounds away from zero unless the scaled fraction is below 1e-9.
long double RoundUpValue(std::int8_t e, long double x);

// The same on Currency values, computed exactly on the 1/10,000 units: a
// Currency of 2.345 is a true half and rounds to 2.35 at e = -2.
Currency RoundCurrValue(std::int8_t e, Currency value);
Currency TruncCurrency(std::int8_t e, Currency value);
Currency RoundUpCurrency(std::int8_t e, Currency value);

// Turns a rounding unit into an exponent (0.01 -> -2, 1 -> 0, 100 -> 2);
// never below -maxDecimals. A negative unit is taken by its size; a value
// that is not finite gives 0.
int GetDecimalMagnitude(std::uint8_t maxDecimals, double x);

// The digits with `separator` before each group of three counted from the
// right ("1234567" -> "1 234 567"); a null separator leaves them as they are.
QString GroupThousands(const QString& digits, QChar separator);

// Maps degrees into [0, 360).
double NormalizeAngle(double degrees);

// Hexadecimal digits, most significant first; any other character is skipped
// and makes `ok` false.
std::uint64_t HexToInt64(const QString& text, bool* ok = nullptr);
// "#" followed by hexadecimal (low 32 bits), else a decimal integer.
bool TryTextToInt(const QString& text, int& value);
// Leading blanks, an optional sign, decimal digits or hexadecimal after "$",
// "x" or "0x". At the first character that does not fit, the digits read so
// far are returned without the sign; an empty text gives 0.
int StrToIntVal(const QString& text);

using TVersionParts = std::array<std::uint16_t, 4>;
// "V_1.2.10.0": up to four numbers after the prefix, missing parts 0.
// Returns false (the error flag) when the prefix is missing or a part is not
// a number.
bool ParseVersionText(const QString& text, TVersionParts& parts);
// -2 when either text is not a version text; else -1, 0 or 1.
int CompareVersionText(const QString& a, const QString& b);

}  // namespace app
