#pragma once
// Integer lists with ".." ranges ("1,3..5,8..6") and date pictures.
#include <QDate>
#include <QList>
#include <QString>

namespace app {

// Blanks are ignored; "a..b" expands to every value from a to b, ascending
// or descending; a range with nothing before it starts at -1. Throws
// vaxo::Exception for a malformed number (a lone "-") and for a range of
// more than a million values.
QList<int> TextToIntArray(const QString& text);
// Runs of three or more values that step by +1 or by -1 are written "a..b".
QString IntArrayToText(const QList<int>& values);

// "dd-mm-yyyy" with the filler "." -> "dzień.miesiąc.rok".
QString DateFormatToWords(const QString& picture, const QString& filler);

// Writes a date by a picture of d, m and y groups (any letter case): "d"
// and "m" unpadded, "dd" and "mm" two digits, "yy" the last two digits of
// the year, three or more "y" the year in four; "/" stands for
// `dateSeparator` and any other character for itself.
QString FormatDateByPicture(const QDate& date, const QString& picture, QChar dateSeparator);

// Reads a date by a picture of D, M and Y groups ("dd.mm.yyyy"); the fields
// of the text are its runs of digits. A two-digit year under a four-letter
// group is completed with the century of `currentYear` (the year of today
// when 0). Throws vaxo::Exception for an impossible date.
QDate StrToDateByFormat(const QString& text, const QString& picture, int currentYear = 0);

// Two-digit years read by the program's date parsing fall within the 95
// years before the current year and the 4 after it.
inline constexpr int kTwoDigitYearCenturyWindow = 95;
int ExpandTwoDigitYear(int twoDigitYear, int currentYear, int window = kTwoDigitYearCenturyWindow);

}  // namespace app
