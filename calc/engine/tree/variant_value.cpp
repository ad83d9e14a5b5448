/*
 * Converts a Variant between its kinds, compares two of them, and reads and writes numbers,
 * amounts and dates as text. AsExtended is the hub: a numeric conversion without a direct case for
 * the stored kind goes through it, and it reads texts with TryTextToExtended. The Try functions
 * report a bad text by returning false and leave their output untouched; the As conversions turn
 * that into a vaxo::Exception. Equality uses the Try reading, so comparing a number with a text
 * that is none gives false instead of throwing.
 */
#include "calc/engine/tree/variant_value.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

#include "calc/engine/format/char_classes.h"
#include "calc/engine/format/number_format.h"
#include "shared/exception.h"
#include "shared/text_case.h"

namespace calc {
namespace {

[[noreturn]] void ThrowNotNumber(std::string_view text) {
  throw vaxo::Exception("Tekst \"" + std::string(text) + "\" nie jest poprawną liczbą.");
}

[[noreturn]] void ThrowOutOfRange() {
  throw vaxo::Exception("Wartość przekracza dopuszczalny zakres.");
}

// Floor, not truncation, keeps the time of day positive before the base date: -0.25 splits into
// day -1 and 0.75, giving "1899-12-29 18:00:00".
std::string VariantDateText(double days) {
  using namespace std::chrono;
  const double whole = std::floor(days);
  const sys_days base = sys_days{year{1899} / December / 30};
  const year_month_day ymd{base + std::chrono::days{static_cast<long>(whole)}};
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  std::string text = buf;
  const long seconds = std::lround((days - whole) * 86400.0);
  // Midnight is written as the date alone; a fraction that rounds up to 86400 would print as
  // 24:00:00, so it gets no time either.
  if (seconds > 0 && seconds < 86400) {
    std::snprintf(buf, sizeof buf, " %02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    text += buf;
  }
  return text;
}

std::int64_t ExtendedToInteger(long double value) {
  const long double rounded = std::round(value);
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  if (!(std::fabs(rounded) < 9223372036854775808.0L)) ThrowOutOfRange();
  return static_cast<std::int64_t>(rounded);
}

}  // namespace

// Rewrites the text into the form std::from_chars takes, checking the syntax on the way: " +1,5e3
// " becomes "1.5e3" and gives 1500.
bool TryTextToExtended(std::string_view text, long double& value) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  std::string normal;
  normal.reserve(text.size());
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    // A leading plus is dropped because from_chars accepts only a minus there; in the exponent it
    // accepts both.
    if (text[i] == '-') normal += '-';
    ++i;
  }
  int digits = 0;
  while (i < text.size() && IsAsciiDigit(text[i])) normal += text[i++], ++digits;
  if (i < text.size() && (text[i] == ',' || text[i] == '.')) {
    normal += '.';
    ++i;
    while (i < text.size() && IsAsciiDigit(text[i])) normal += text[i++], ++digits;
  }
  // Digits are counted on both sides of the separator, so ",5" and "5," are numbers and "," alone
  // is not.
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    normal += 'e';
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) normal += text[i++];
    int exponent_digits = 0;
    while (i < text.size() && IsAsciiDigit(text[i])) normal += text[i++], ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  // Whatever is left over, such as the rest of "1 000" after the inner space, makes the text no
  // number.
  if (i != text.size()) return false;
  long double parsed = 0;
  const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), parsed);
  // On a range error from_chars leaves parsed unset, so the exponent's sign tells the two cases
  // apart. AsInteger later refuses the infinity as out of range.
  if (result.ec == std::errc::result_out_of_range) {
    // Too small to represent is zero; too large is out of every range we use.
    parsed = std::string_view(normal).find("e-") != std::string_view::npos
                 ? 0.0L
                 : std::numeric_limits<long double>::infinity();
  } else if (result.ec != std::errc() || result.ptr != normal.data() + normal.size()) {
    return false;
  }
  value = parsed;
  return true;
}

std::string ExtendedToText(long double value) { return FormatFloatGeneral(value); }

// Works in whole units throughout, so no float rounding enters: 125000 splits into 12 and 5000 and
// gives "12,5".
std::string CurrencyToText(Currency units) {
  const bool negative = units < 0;
  // The range is symmetric, so the magnitude always fits.
  const std::uint64_t magnitude =
      negative ? static_cast<std::uint64_t>(-units) : static_cast<std::uint64_t>(units);
  std::string text = std::to_string(magnitude / kCurrencyUnitsPerZloty);
  std::uint64_t fraction = magnitude % kCurrencyUnitsPerZloty;
  if (fraction != 0) {
    char buf[8];
    // The padding keeps the leading zeros of the fraction: 500 units give "0500", then "05", hence
    // "0,05". The trimming loop stops because the fraction is not zero.
    std::snprintf(buf, sizeof buf, "%04u", static_cast<unsigned>(fraction));
    std::string digits = buf;
    while (digits.back() == '0') digits.pop_back();
    text += DecimalSeparator() + digits;
  }
  return negative ? "-" + text : text;
}

// The index given here is what Type() later casts to TVarType, so these numbers, the Storage order
// and the enum must change together.
Variant Variant::Null() { return Variant(std::in_place_index<1>); }
Variant Variant::FromBoolean(bool value) { return Variant(std::in_place_index<2>, value); }
Variant Variant::FromInteger(std::int64_t value) { return Variant(std::in_place_index<3>, value); }
Variant Variant::FromExtended(long double value) { return Variant(std::in_place_index<4>, value); }
Variant Variant::FromCurrency(Currency units) {
  return Variant(std::in_place_index<5>, CurrencyBox{units});
}
Variant Variant::FromString(std::string value) {
  return Variant(std::in_place_index<6>, std::move(value));
}
Variant Variant::FromDate(double days) { return Variant(std::in_place_index<7>, DateBox{days}); }

// A text is not numeric here even when it reads as a number; operator== relies on that to handle
// texts separately.
bool Variant::IsNumeric() const {
  switch (Type()) {
    case TVarType::varBoolean:
    case TVarType::varInteger:
    case TVarType::varExtended:
    case TVarType::varCurrency:
    case TVarType::varDate:
      return true;
    default:
      return false;
  }
}

bool Variant::AsBoolean() const {
  switch (Type()) {
    case TVarType::varEmpty:
    case TVarType::varNull:
      return false;
    case TVarType::varBoolean:
      return std::get<bool>(value_);
    case TVarType::varString: {
      const std::string& s = std::get<std::string>(value_);
      bool truth = false;
      // Truth words and plain whole numbers are settled first; other numbers fall through, so
      // "0,5" is true and " 0 ", which TryTextToBool does not trim, is still false.
      if (TryTextToBool(s, truth)) return truth;
      long double parsed = 0;
      if (!TryTextToExtended(s, parsed)) ThrowNotNumber(s);
      return parsed != 0;
    }
    default:
      return AsExtended() != 0;
  }
}

std::int64_t Variant::AsInteger() const {
  switch (Type()) {
    case TVarType::varEmpty:
    case TVarType::varNull:
      return 0;
    case TVarType::varBoolean:
      return std::get<bool>(value_) ? 1 : 0;
    case TVarType::varInteger:
      return std::get<std::int64_t>(value_);
    default:
      // A text or decimal is rounded on this path: "2,5" gives 3 and "-2,5" gives -3.
      return ExtendedToInteger(AsExtended());
  }
}

long double Variant::AsExtended() const {
  switch (Type()) {
    case TVarType::varEmpty:
    case TVarType::varNull:
      return 0;
    case TVarType::varBoolean:
      return std::get<bool>(value_) ? 1 : 0;
    case TVarType::varInteger:
      return static_cast<long double>(std::get<std::int64_t>(value_));
    case TVarType::varExtended:
      return std::get<long double>(value_);
    case TVarType::varCurrency:
      return CurrencyToExtended(std::get<CurrencyBox>(value_).units);
    case TVarType::varString: {
      const std::string& s = std::get<std::string>(value_);
      long double parsed = 0;
      if (!TryTextToExtended(s, parsed)) ThrowNotNumber(s);
      return parsed;
    }
    case TVarType::varDate:
      return std::get<DateBox>(value_).days;
  }
  return 0;
}

Currency Variant::AsCurrency() const {
  switch (Type()) {
    case TVarType::varCurrency:
      return std::get<CurrencyBox>(value_).units;
    case TVarType::varInteger: {
      const std::int64_t n = std::get<std::int64_t>(value_);
      return Zlote(n);
    }
    default:
      return ExtendedToCurrency(AsExtended());
  }
}

// Not every text reads back: "True" suits AsBoolean but makes AsInteger throw, and a date's text
// is not a number.
std::string Variant::AsString() const {
  switch (Type()) {
    case TVarType::varEmpty:
    case TVarType::varNull:
      return {};
    case TVarType::varBoolean:
      return std::get<bool>(value_) ? "True" : "False";
    case TVarType::varInteger:
      return std::to_string(std::get<std::int64_t>(value_));
    case TVarType::varExtended:
      return ExtendedToText(std::get<long double>(value_));
    case TVarType::varCurrency:
      return CurrencyToText(std::get<CurrencyBox>(value_).units);
    case TVarType::varString:
      return std::get<std::string>(value_);
    case TVarType::varDate:
      return VariantDateText(std::get<DateBox>(value_).days);
  }
  return {};
}

// Any other kind is taken as a count of days, so the text "43101,5" is noon on 2018-01-01.
double Variant::AsDate() const {
  return Type() == TVarType::varDate ? std::get<DateBox>(value_).days
                                     : static_cast<double>(AsExtended());
}

bool operator==(const Variant& a, const Variant& b) {
  // Values of one kind compare as stored: the texts "1" and "1,0" differ although each equals the
  // whole number 1. Empty and null are different kinds and so not equal.
  if (a.Type() == b.Type()) return a.value_ == b.value_;
  if (a.IsUnassigned() || b.IsUnassigned()) return false;
  if (a.IsNumeric() && b.IsNumeric()) {
    if (a.Type() == TVarType::varCurrency || b.Type() == TVarType::varCurrency) {
      // Compare in units: the amount side is then exact (64-bit mantissa).
      const Variant& amount = a.Type() == TVarType::varCurrency ? a : b;
      const Variant& other = a.Type() == TVarType::varCurrency ? b : a;
      return static_cast<long double>(std::get<Variant::CurrencyBox>(amount.value_).units) ==
             other.AsExtended() * kCurrencyUnitsPerZloty;
    }
    return a.AsExtended() == b.AsExtended();
  }
  // A text against a number: equal when the text is that number.
  const Variant& text = a.Type() == TVarType::varString ? a : b;
  const Variant& other = a.Type() == TVarType::varString ? b : a;
  if (text.Type() != TVarType::varString || !other.IsNumeric()) return false;
  long double parsed = 0;
  if (!TryTextToExtended(std::get<std::string>(text.value_), parsed)) return false;
  return parsed == other.AsExtended();
}

// Looks at the digits without converting them, so a whole number of any length works: "-1" is
// true, "000" is false.
bool TryTextToBool(std::string_view text, bool& value) {
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
  if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
    value = digits.find_first_not_of('0') != std::string_view::npos;
    return true;
  }
  if (vaxo::AsciiEqualIgnoringCase(text, "true")) {
    value = true;
    return true;
  }
  if (vaxo::AsciiEqualIgnoringCase(text, "false")) {
    value = false;
    return true;
  }
  return false;
}

}  // namespace calc
