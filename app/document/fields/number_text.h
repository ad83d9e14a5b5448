#pragma once
// Reading decimal numbers exactly and writing amounts, numbers and dates in
// a field's picture.
#include <QString>

#include "app/document/fields/form_types.h"

namespace app {

struct TFieldFormat;

// An optional sign, digits with at most one `dec`, an optional exponent.
// Amounts are read exactly; digits beyond the fourth decimal round halves
// to the even neighbour. `ok` is false for any other text and for an amount
// out of range (the result is then 0).
Currency ParseAmountUnits(const QString& text, QChar dec, bool* ok);
long double ParseDecimalReal(const QString& text, QChar dec, bool* ok);
// An optional sign and digits.
int ParseDecimalInt(const QString& text, bool* ok);

// The value with `decimals` places (halves away from zero), grouped by the
// thousands separator and placed by the currency patterns with an empty
// currency symbol.
QString FormatCurrencyStyle(long double value, int decimals, const TFieldFormat& format);

// Days since 30 December 1899 and back; false for an impossible date.
bool TryEncodeDate(int year, int month, int day, TDateTime& date);
// Formats by a picture of d, dd, m, mm, yy, yyyy (any letter case); "/"
// stands for the separator, any other character stands for itself.
// A day from 0001-01-01 to 9999-12-31; the date texts are empty for others.
bool IsCalendarDate(TDateTime date);
QString FormatDatePicture(TDateTime date, const QString& picture, QChar separator);
// Reads the numbers of `text` split at `separator` in the order the picture
// gives (day, month and year by the first D, M or Y); two numbers are a day
// and month of the current year; two-digit years fall within the program's
// window.
bool ScanDate(const QString& text, const QString& picture, QChar separator, TDateTime& date);

}  // namespace app
