#include "calc/engine/format/message_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "calc/engine/format/number_format.h"
#include "calc/engine/tree/variant_value.h"
#include "shared/exception.h"
#include "shared/utf8.h"

namespace calc {
namespace {

[[noreturn]] void ThrowBadFormat(std::string_view format) {
  throw vaxo::Exception("Niepoprawny wzorzec komunikatu: \"" + std::string(format) + "\".");
}

std::string GroupThousands(const std::string& digits) {
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += kThousandSeparator;
    out += digits[i];
  }
  return out;
}

// printf writes "." in the C locale's way; the message uses the default one.
std::string UseDecimalSeparator(const std::string& text) {
  const std::string separator = DecimalSeparator();
  std::string out;
  for (char c : text) {
    if (c == '.')
      out += separator;
    else
      out += c;
  }
  return out;
}

long double ArgAsExtended(const TFormatArg& arg) {
  const auto& v = arg.value();
  if (const auto* n = std::get_if<std::int64_t>(&v)) return static_cast<long double>(*n);
  if (const auto* x = std::get_if<long double>(&v)) return *x;
  if (const auto* a = std::get_if<TFormatArg::AmountBox>(&v)) return CurrencyToExtended(a->units);
  long double parsed = 0;
  if (!TryTextToExtended(std::get<std::string>(v), parsed)) return 0;
  return parsed;
}

std::int64_t ArgAsInteger(const TFormatArg& arg) {
  if (const auto* n = std::get_if<std::int64_t>(&arg.value())) return *n;
  const long double x = std::round(ArgAsExtended(arg));
  if (!(std::fabs(x) < 9223372036854775808.0L)) return 0;
  return static_cast<std::int64_t>(x);
}

std::string ArgAsText(const TFormatArg& arg) {
  const auto& v = arg.value();
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* n = std::get_if<std::int64_t>(&v)) return std::to_string(*n);
  if (const auto* x = std::get_if<long double>(&v)) return ExtendedToText(*x);
  return CurrencyToText(std::get<TFormatArg::AmountBox>(v).units);
}

std::string Scientific(long double value, int precision) {
  if (precision < 1) precision = 1;
  if (precision > 18) precision = 18;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*LE", precision - 1, value);
  std::string text = buf;
  // Three exponent digits at least, as the system's number format writes them.
  const std::size_t e = text.find('E');
  if (e != std::string::npos && e + 2 <= text.size()) {
    std::string exponent = text.substr(e + 2);
    while (exponent.size() < 3) exponent.insert(exponent.begin(), '0');
    text = text.substr(0, e + 2) + exponent;
  }
  return UseDecimalSeparator(text);
}

std::string General(long double value, int precision) {
  if (precision < 1 || precision > 18) precision = 15;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*Lg", precision, value);
  std::string text = buf;
  return UseDecimalSeparator(text);
}

// The bytes of the first `characters` characters of a UTF-8 text, so that
// a cut never splits a character.
std::size_t MessageTextPrefixBytes(std::string_view text, int characters) {
  std::size_t pos = 0;
  for (int n = 0; n < characters && pos < text.size(); ++n)
    pos += vaxo::DecodeUtf8(text, pos).length;
  return pos;
}

}  // namespace

TFormatArg TFormatArg::Amount(Currency units) { return TFormatArg(AmountBox{units}); }

std::string FormatFixed(long double value, int decimals, bool group) {
  if (decimals < 0) decimals = 0;
  if (decimals > 18) decimals = 18;
  if (!std::isfinite(value)) return ExtendedToText(value);
  const bool negative = std::signbit(value);
  // 18 significant digits, then rounding half away from zero on that
  // decimal form, so 0.125 gives 0,13 and 2.675 (binary 2.67499…) 2,67.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(value));
  std::string digits;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') digits += *p;
  const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  // value = 0.d1d2d3… × 10^(exponent + 1)
  int point = exponent + 1;  // digits before the decimal point
  int keep = point + decimals;
  if (keep < 0) {
    digits = "0";
    point = 1;
  } else if (keep < static_cast<int>(digits.size())) {
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
      int i = keep - 1;
      for (; i >= 0; --i) {
        if (digits[i] == '9') {
          digits[i] = '0';
        } else {
          ++digits[i];
          break;
        }
      }
      if (i < 0) {
        digits.insert(digits.begin(), '1');
        ++point;
      }
    }
  }
  // Left-pad so the integer part has a digit, right-pad the fraction.
  if (point <= 0) {
    digits.insert(0, static_cast<std::size_t>(1 - point), '0');
    point = 1;
  }
  while (static_cast<int>(digits.size()) < point + decimals) digits += '0';
  std::string whole = digits.substr(0, point);
  std::string fraction = digits.substr(point, decimals);
  std::size_t first = whole.find_first_not_of('0');
  whole = first == std::string::npos ? "0" : whole.substr(first);
  const bool zero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
  std::string out = negative && !zero ? "-" : "";
  out += group ? GroupThousands(whole) : whole;
  if (decimals > 0) out += DecimalSeparator() + fraction;
  return out;
}

std::string FormatMessage(std::string_view format, TFormatArgs args) {
  std::string out;
  out.reserve(format.size() + 16);
  std::size_t next_arg = 0;
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c != '%') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      out += '%';
      i += 2;
      continue;
    }
    ++i;
    // [index ":"] ["-"] [width] ["." precision] type
    auto read_number = [&](int& number) {
      bool any = false;
      number = 0;
      while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
        number = number * 10 + (format[i] - '0');
        if (number > 1000) ThrowBadFormat(format);
        ++i;
        any = true;
      }
      return any;
    };
    int number = 0;
    const std::size_t start = i;
    if (read_number(number) && i < format.size() && format[i] == ':') {
      next_arg = static_cast<std::size_t>(number);
      ++i;
    } else {
      i = start;
    }
    bool left = false;
    if (i < format.size() && format[i] == '-') {
      left = true;
      ++i;
    }
    int width = 0;
    read_number(width);
    int precision = -1;
    if (i < format.size() && format[i] == '.') {
      ++i;
      if (!read_number(precision)) precision = 0;
    }
    if (i >= format.size()) ThrowBadFormat(format);
    const char type = static_cast<char>(format[i] | 0x20);  // lower case
    ++i;
    if (next_arg >= args.size()) ThrowBadFormat(format);
    const TFormatArg& arg = args[next_arg++];
    std::string text;
    switch (type) {
      case 'd':
      case 'u': {
        std::int64_t n = ArgAsInteger(arg);
        if (type == 'u' && n < 0) n = static_cast<std::int64_t>(static_cast<std::uint32_t>(n));
        std::string digits =
            std::to_string(n < 0 ? -static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n));
        if (precision > static_cast<int>(digits.size()))
          digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
        text = (n < 0 ? "-" : "") + digits;
        break;
      }
      case 'x': {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%llX", static_cast<unsigned long long>(ArgAsInteger(arg)));
        text = buf;
        if (precision > static_cast<int>(text.size()))
          text.insert(0, static_cast<std::size_t>(precision) - text.size(), '0');
        break;
      }
      case 'e':
        text = Scientific(ArgAsExtended(arg), precision < 0 ? 15 : precision);
        break;
      case 'f':
        text = FormatFixed(ArgAsExtended(arg), precision < 0 ? 2 : precision, false);
        break;
      case 'n':
        text = FormatFixed(ArgAsExtended(arg), precision < 0 ? 2 : precision, true);
        break;
      case 'g':
        text = General(ArgAsExtended(arg), precision);
        break;
      case 'm': {
        const long double value = ArgAsExtended(arg);
        text = FormatFixed(value, precision < 0 ? 2 : precision, true);
        text += ' ';
        text += kCurrencyString;
        break;
      }
      case 's':
        text = ArgAsText(arg);
        if (precision >= 0) text.resize(MessageTextPrefixBytes(text, precision));
        break;
      default:
        ThrowBadFormat(format);
    }
    // Width and precision count characters, not the bytes of their UTF-8.
    const std::size_t length = vaxo::Utf8Length(text);
    if (length < static_cast<std::size_t>(width)) {
      const std::string pad(static_cast<std::size_t>(width) - length, ' ');
      text = left ? text + pad : pad + text;
    }
    out += text;
  }
  return out;
}

}  // namespace calc
