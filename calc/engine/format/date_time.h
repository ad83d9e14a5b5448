#pragma once
// Dates of the library and of its interface: days since 30 December 1899, the
// fraction being the time of day. Day 0 also stands for "no date" where an
// operation says so. Years 1 to 9999 are valid.
#include <cmath>
#include <string>
#include <string_view>

namespace calc {

using TDateTime = double;

struct YearMonthDay {
  int year = 0;
  int month = 0;
  int day = 0;
  friend bool operator==(const YearMonthDay&, const YearMonthDay&) = default;
};

bool IsLeapYear(int year);
// 0 for a month outside 1..12.
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);

// Days of a calendar day, for constants; the day must exist (EncodeDate checks).
constexpr TDateTime DateSerial(int year, int month, int day) {
  // Days from 1 January 1970 (H. Hinnant's algorithm), then from 30 December 1899.
  const long long y = year - (month <= 2 ? 1 : 0);
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * ((month + 9) % 12) + 2) / 5 + day - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<TDateTime>(era * 146097 + doe - 719468 + 25569);
}

// False (and `date` untouched) for a day that does not exist.
bool TryEncodeDate(int year, int month, int day, TDateTime& date);
// Throws vaxo::Exception for a day that does not exist.
TDateTime EncodeDate(int year, int month, int day);

// The calendar day of the whole-day part (truncated toward zero, so -1.5 is
// 29 December 1899). Throws vaxo::Exception outside years 1..9999.
YearMonthDay DecodeDate(TDateTime date);

// Whole days, the time of day dropped.
inline double DatePart(TDateTime date) { return std::trunc(date); }

// 1 Sunday, 2 Monday, ... 7 Saturday.
int DayOfWeek(TDateTime date);

// Date text by a pattern of "d", "dd", "m", "mm", "yy" and "yyyy" (letters in
// any case; a longer run of "d" or "m" reads as two letters, of "y" as four);
// "/" is replaced by `separator`, text in double or single quotes is copied
// without them, and any other character is copied as it stands ("dd.mm.yyyy"
// gives "30.04.2019"). Throws vaxo::Exception outside years 1..9999.
std::string FormatDate(std::string_view pattern, TDateTime date, std::string_view separator = "-");

}  // namespace calc
