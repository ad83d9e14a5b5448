#include "calc/engine/format/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "shared/exception.h"

namespace calc {

namespace {

// A finite value as decimal digits: value = ±0.digits × 10^pointPos.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int pointPos = 0;
};

DecimalDigits ToDecimal(long double value, int significant) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*Le", significant - 1, value);
  DecimalDigits d;
  const char* p = buf;
  if (*p == '-') {
    d.negative = true;
    ++p;
  }
  for (; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
  d.pointPos = std::atoi(p + 1) + 1;
  return d;
}

std::string NonFinite(long double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

}  // namespace

namespace {
char decimal_separator = ',';
}  // namespace

std::string DecimalSeparator() { return std::string(1, decimal_separator); }

void SetDecimalSeparator(char separator) { decimal_separator = separator; }

std::string FormatFloatGeneral(long double value) {
  if (!std::isfinite(value)) return NonFinite(value);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15Lg", value);
  // printf chooses the same layout; only the exponent's spelling and the
  // separator differ ("1.5e+20" -> "1.5E20", "1e-05" -> "1E-5").
  const std::string text = buf;
  const std::string separator = DecimalSeparator();
  std::string out;
  std::size_t i = 0;
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] == '.')
      out += separator;
    else
      out += text[i];
  }
  if (i < text.size()) {
    out += 'E';
    ++i;
    if (text[i] == '-') out += '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    while (i + 1 < text.size() && text[i] == '0') ++i;
    out.append(text, i, std::string::npos);
  }
  return out;
}

std::string FormatFloatPattern(std::string_view pattern, long double value) {
  std::size_t minInt = 0, minDec = 0, maxDec = 0;
  bool inFraction = false;
  for (char c : pattern) {
    if (c == '.' && !inFraction) {
      inFraction = true;
    } else if (c == '0' || c == '#') {
      if (!inFraction) {
        if (c == '0') ++minInt;
      } else {
        ++maxDec;
        if (c == '0') minDec = maxDec;
      }
    } else {
      throw vaxo::Exception("Nieobsługiwany format liczby: \"" + std::string(pattern) + "\"");
    }
  }
  if (!std::isfinite(value)) return NonFinite(value);

  // 18 significant digits hold every digit an extended value can carry.
  const DecimalDigits d = ToDecimal(value, 18);
  std::string digits = d.digits;
  std::size_t intDigits = 0;
  if (d.pointPos <= 0)
    digits.insert(0, static_cast<std::size_t>(-d.pointPos), '0');
  else
    intDigits = static_cast<std::size_t>(d.pointPos);
  const std::size_t wanted = intDigits + maxDec;
  if (digits.size() <= wanted) digits.append(wanted + 1 - digits.size(), '0');
  const bool roundUp = digits[wanted] >= '5';
  std::string kept = digits.substr(0, wanted);
  if (roundUp) {
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i > 0) {
      ++kept[i - 1];
    } else {
      kept.insert(kept.begin(), '1');
      ++intDigits;
    }
  }

  std::string integer = kept.substr(0, intDigits);
  std::string fraction = kept.substr(intDigits);
  while (fraction.size() > minDec && fraction.back() == '0') fraction.pop_back();
  std::size_t leadingZeros = 0;
  while (leadingZeros < integer.size() && integer[leadingZeros] == '0') ++leadingZeros;
  integer.erase(0, leadingZeros);
  if (integer.size() < minInt) integer.insert(0, minInt - integer.size(), '0');

  const bool allZero = integer.find_first_not_of('0') == std::string::npos &&
                       fraction.find_first_not_of('0') == std::string::npos;
  std::string out = (d.negative && !allZero) ? "-" : "";
  out += integer;
  if (!fraction.empty()) out += DecimalSeparator() + fraction;
  return out;
}

}  // namespace calc
