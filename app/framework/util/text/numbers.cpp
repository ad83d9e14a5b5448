/*
 * Rounds amounts at a power of ten and converts numbers, angles and version texts. The
 * floating-point routines scale the wanted position to the units, truncate, step away from zero if
 * needed and scale back, while the Currency ones share a single integer routine that differs by
 * mode. No state is kept between calls. The parsers report bad input differently: through a flag,
 * through a special result, or by returning what was read so far.
 */
#include "app/framework/util/text/numbers.h"

#include <cmath>

namespace app {
namespace {

long double PowerOfTen(int n) {
  long double p = 1.0L;
  for (int i = 0; i < n; ++i) p *= 10.0L;
  return p;
}

// Multiplies or divides by a whole power of ten, because 0.01 and its like have no exact binary
// form. At e = -2 the value is multiplied by 100, at e = 3 divided by 1000.
long double Scale(std::int8_t e, long double x) {
  return e <= 0 ? x * PowerOfTen(-e) : x / PowerOfTen(e);
}

long double Unscale(std::int8_t e, long double x) {
  return e <= 0 ? x / PowerOfTen(-e) : x * PowerOfTen(e);
}

// The direction comes from x and not from the truncated value, which is zero for -0.7 and would
// lose the sign.
long double AwayFromZero(long double truncated, long double x) {
  return truncated + (x >= 0 ? 1.0L : -1.0L);
}

// 10^(e+4): the step of exponent e in 1/10,000 units (at least 1).
__int128 CurrencyStep(std::int8_t e) {
  __int128 step = 1;
  for (int i = 0; i < e + 4; ++i) step *= 10;
  return step;
}

enum class CurrencyMode { Round, Trunc, Up };

// Splits the value into whole steps and a remainder, and the mode decides whether the remainder
// adds a step. At e = -2 the step is 100, so 2.345, held as 23450, gives q = 234 and r = 50; twice
// 50 reaches the step, and the result is 23500.
Currency CurrencyAt(std::int8_t e, Currency value, CurrencyMode mode) {
  // Below a ten-thousandth a Currency value has nothing to round.
  if (e <= -4) return value;
  // Beyond 10^38 every Currency value is far below half a step.
  if (e > 30) return 0;
  // With e at most 30 the step is at most 10^34, so the products below fit in 128 bits.
  const __int128 step = CurrencyStep(e);
  const __int128 v = value;
  __int128 q = v / step;
  const __int128 r = v % step;
  const __int128 abs_r = r < 0 ? -r : r;
  bool away = false;
  switch (mode) {
    case CurrencyMode::Round:
      away = abs_r * 2 >= step;
      break;
    case CurrencyMode::Trunc:
      break;
    case CurrencyMode::Up:
      // A scaled fraction below 1e-9 counts as none.
      away = abs_r * 1000000000 >= step;
      break;
  }
  if (away) q += (v >= 0 ? 1 : -1);
  const __int128 result = q * step;
  constexpr __int128 kMax = INT64_MAX;
  constexpr __int128 kMin = INT64_MIN;
  // Stepping away from zero can leave the 64-bit range; the result is then held at the limit,
  // which need not be a multiple of the step.
  if (result > kMax) return INT64_MAX;
  if (result < kMin) return INT64_MIN;
  return static_cast<Currency>(result);
}

int DigitValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  return -1;
}

}  // namespace

long double RoundValue(std::int8_t e, long double x) {
  const long double scaled = Scale(e, x);
  const long double t = std::trunc(scaled);
  const long double r = std::fabs(scaled - t) >= 0.5L ? AwayFromZero(t, x) : t;
  return Unscale(e, r);
}

long double TruncValue(std::int8_t e, long double x) { return Unscale(e, std::trunc(Scale(e, x))); }

long double RoundUpValue(std::int8_t e, long double x) {
  const long double scaled = Scale(e, x);
  const long double t = std::trunc(scaled);
  // The tolerance absorbs binary noise: 0.07 held as a double scales to slightly more than 7 and
  // would otherwise become 8 hundredths.
  const long double r = std::fabs(scaled - t) < 1e-9L ? t : AwayFromZero(t, x);
  return Unscale(e, r);
}

Currency RoundCurrValue(std::int8_t e, Currency value) {
  return CurrencyAt(e, value, CurrencyMode::Round);
}
Currency TruncCurrency(std::int8_t e, Currency value) {
  return CurrencyAt(e, value, CurrencyMode::Trunc);
}
Currency RoundUpCurrency(std::int8_t e, Currency value) {
  return CurrencyAt(e, value, CurrencyMode::Up);
}

QString GroupThousands(const QString& digits, QChar separator) {
  QString text = digits;
  if (!separator.isNull())
    for (qsizetype at = text.size() - 3; at > 0; at -= 3) text.insert(at, separator);
  return text;
}

int GetDecimalMagnitude(std::uint8_t maxDecimals, double x) {
  if (!std::isfinite(x)) return 0;
  x = std::fabs(x);
  // A zero unit asks for the finest position allowed.
  if (x == 0) return -static_cast<int>(maxDecimals);
  int n = 0;
  if (x >= 1) {
    // Units between powers of ten go to the next higher power, so 50 and 100 both give 2. Below 1
    // the other loop gives -2 for both 0.05 and 0.01.
    while (x > 1) {
      x /= 10;
      ++n;
    }
    return n;
  }
  while (x < 1 && n < maxDecimals) {
    x *= 10;
    ++n;
  }
  return -n;
}

double NormalizeAngle(double degrees) {
  double turns = degrees / 360.0;
  // Removes whole turns but keeps the sign: 450 gives 90, while -90 stays -90 and becomes 270 in
  // the next step.
  double r = (turns - std::trunc(turns)) * 360.0;
  if (r < 0) r += 360.0;
  // A tiny negative fraction can come back as exactly 360.
  if (r >= 360.0) r = 0;
  return r;
}

std::uint64_t HexToInt64(const QString& text, bool* ok) {
  std::uint64_t value = 0;
  bool good = true;
  for (const QChar c : text) {
    const int d = DigitValue(c);
    if (d < 0) {
      good = false;
      continue;
    }
    // Beyond 16 digits the highest ones are shifted out and the low 64 bits remain.
    value = value * 16 + static_cast<std::uint64_t>(d);
  }
  if (ok) *ok = good;
  return value;
}

bool TryTextToInt(const QString& text, int& value) {
  if (text.startsWith(u'#')) {
    bool ok = false;
    const std::uint64_t v = HexToInt64(text.mid(1), &ok);
    // The value is written on success alone, so a caller's default survives a bad text.
    // "#FFFFFFFF" gives -1.
    if (ok) value = static_cast<int>(static_cast<std::uint32_t>(v));
    return ok;
  }
  bool ok = false;
  const int v = text.toInt(&ok, 10);
  if (ok) value = v;
  return ok;
}

int StrToIntVal(const QString& text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && text[i] == u' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == u'-' || text[i] == u'+')) {
    negative = text[i] == u'-';
    ++i;
  }
  int base = 10;
  if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  // Unsigned arithmetic makes an overlong number wrap, where signed overflow would be undefined;
  // "$FFFFFFFF" returns -1.
  std::uint32_t value = 0;
  for (; i < n; ++i) {
    const int d = DigitValue(text[i]);
    if (d < 0 || d >= base) return static_cast<int>(value);
    value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(d);
  }
  return static_cast<int>(negative ? 0u - value : value);
}

bool ParseVersionText(const QString& text, TVersionParts& parts) {
  // Cleared first so that missing parts read as 0. On failure the parts before the bad one stay
  // filled: "V_1.x" leaves 1,0,0,0.
  parts = {0, 0, 0, 0};
  if (!text.startsWith(QLatin1String("V_"))) return false;
  const QString rest = text.mid(2);
  qsizetype pos = 0;
  for (int part = 0; part < 4 && pos < rest.size(); ++part) {
    qsizetype dot = rest.indexOf(u'.', pos);
    if (dot < 0) dot = rest.size();
    bool ok = false;
    const int v = rest.mid(pos, dot - pos).toInt(&ok, 10);
    if (!ok) return false;
    parts[static_cast<std::size_t>(part)] = static_cast<std::uint16_t>(v);
    pos = dot + 1;
  }
  return true;
}

int CompareVersionText(const QString& a, const QString& b) {
  TVersionParts pa;
  TVersionParts pb;
  if (!ParseVersionText(a, pa) || !ParseVersionText(b, pb)) return -2;
  for (std::size_t i = 0; i < 4; ++i) {
    if (pa[i] != pb[i]) return pa[i] < pb[i] ? -1 : 1;
  }
  return 0;
}

}  // namespace app
