#include "calc/engine/format/date_time.h"

#include <cmath>
#include <cstdio>

#include "shared/exception.h"

namespace calc {

namespace {

// The inverse of DateSerial's count of days from 1 January 1970.
YearMonthDay CivilFromDays(long long z) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

// 30 December 1899 counted from 1 January 1970.
constexpr long long kEpochOffset = -25569;

const char* const kBadDate = "Nieprawidłowa data.";

}  // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && day >= 1 && day <= DaysInMonth(year, month);
}

bool TryEncodeDate(int year, int month, int day, TDateTime& date) {
  if (!IsValidDate(year, month, day)) return false;
  date = DateSerial(year, month, day);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime date = 0;
  if (!TryEncodeDate(year, month, day, date)) throw vaxo::Exception(kBadDate);
  return date;
}

YearMonthDay DecodeDate(TDateTime date) {
  static const double kFirst = EncodeDate(1, 1, 1);
  static const double kLast = EncodeDate(9999, 12, 31);
  const double days = DatePart(date);
  // Also false for NaN.
  if (!(days >= kFirst && days <= kLast)) throw vaxo::Exception(kBadDate);
  return CivilFromDays(static_cast<long long>(days) + kEpochOffset);
}

int DayOfWeek(TDateTime date) {
  const double whole = DatePart(date);
  if (!(std::fabs(whole) < 1e15)) throw vaxo::Exception(kBadDate);
  // Day 0 (30 December 1899) was a Saturday.
  const long long days = static_cast<long long>(whole);
  return static_cast<int>(((days + 6) % 7 + 7) % 7) + 1;
}

std::string FormatDate(std::string_view pattern, TDateTime date, std::string_view separator) {
  const YearMonthDay ymd = DecodeDate(date);
  std::string out;
  char buf[8];
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower == 'd' || lower == 'm' || lower == 'y') {
      std::size_t run = 0;
      while (i + run < pattern.size() && (pattern[i + run] | 0x20) == lower) ++run;
      i += run;
      if (lower == 'y') {
        if (run <= 2)
          std::snprintf(buf, sizeof buf, "%02d", ymd.year % 100);
        else
          std::snprintf(buf, sizeof buf, "%04d", ymd.year);
      } else {
        const int value = lower == 'd' ? ymd.day : ymd.month;
        std::snprintf(buf, sizeof buf, run == 1 ? "%d" : "%02d", value);
      }
      out += buf;
    } else if (c == '"' || c == '\'') {
      const std::size_t end = pattern.find(c, i + 1);
      const std::size_t stop = end == std::string_view::npos ? pattern.size() : end;
      out.append(pattern.substr(i + 1, stop - i - 1));
      i = end == std::string_view::npos ? pattern.size() : end + 1;
    } else {
      if (c == '/')
        out.append(separator);
      else
        out += c;
      ++i;
    }
  }
  return out;
}

}  // namespace calc
