#include "app/document/fields/number_text.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "app/document/fields/formul_field.h"
#include "app/framework/util/text/int_lists_and_dates.h"
#include "app/framework/util/text/numbers.h"

namespace app {
namespace {

struct TDecimalParts {
  bool negative = false;
  QString intDigits;
  QString fracDigits;
  int exponent = 0;
};

// Sign, digits, one separator, optional exponent; at least one digit.
bool SplitDecimal(const QString& text, QChar dec, TDecimalParts& parts) {
  int i = 0;
  const int n = text.size();
  if (i < n && (text[i] == u'+' || text[i] == u'-')) parts.negative = text[i++] == u'-';
  bool seenDec = false;
  for (; i < n; ++i) {
    const QChar c = text[i];
    if (c >= u'0' && c <= u'9') {
      (seenDec ? parts.fracDigits : parts.intDigits) += c;
    } else if (c == dec && !seenDec) {
      seenDec = true;
    } else {
      break;
    }
  }
  if (parts.intDigits.isEmpty() && parts.fracDigits.isEmpty()) return false;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    ++i;
    bool negExp = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) negExp = text[i++] == u'-';
    int digits = 0;
    long exp = 0;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i, ++digits)
      exp = std::min(100000L, exp * 10 + (text[i].unicode() - u'0'));
    if (digits == 0) return false;
    parts.exponent = static_cast<int>(negExp ? -exp : exp);
  }
  return i == n;
}

}  // namespace

Currency ParseAmountUnits(const QString& text, QChar dec, bool* ok) {
  *ok = false;
  TDecimalParts parts;
  if (!SplitDecimal(text, dec, parts)) return 0;
  // The digits with the decimal point moved by the exponent and by four
  // places (units of 1/10,000).
  QString digits = parts.intDigits + parts.fracDigits;
  long point = static_cast<long>(parts.intDigits.size()) + parts.exponent + 4;
  while (digits.size() > 1 && digits.startsWith(u'0')) {
    digits.remove(0, 1);
    --point;
  }
  if (point > 19) {
    // Only zeros would fit so many places.
    if (digits != QLatin1String("0")) return 0;
    *ok = true;
    return 0;
  }
  __int128 whole = 0;
  for (long k = 0; k < point; ++k)
    whole = whole * 10 + (k < digits.size() ? digits[static_cast<int>(k)].unicode() - u'0' : 0);
  // The rest decides the rounding: above, below or exactly half.
  const QString rest = point >= 0 ? digits.mid(static_cast<int>(point))
                                  : QString(static_cast<int>(-point), u'0') + digits;
  if (!rest.isEmpty()) {
    const int first = rest[0].unicode() - u'0';
    const bool beyondHalf = rest.mid(1).contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (first > 5 || (first == 5 && (beyondHalf || (whole % 2) != 0))) ++whole;
  }
  if (parts.negative) whole = -whole;
  if (whole > std::numeric_limits<Currency>::max() || whole < std::numeric_limits<Currency>::min())
    return 0;
  *ok = true;
  return static_cast<Currency>(whole);
}

long double ParseDecimalReal(const QString& text, QChar dec, bool* ok) {
  *ok = false;
  TDecimalParts parts;
  if (!SplitDecimal(text, dec, parts)) return 0;
  const std::string plain = (parts.negative ? std::string("-") : std::string()) +
                            (parts.intDigits.isEmpty() ? "0" : parts.intDigits.toStdString()) +
                            "." + parts.fracDigits.toStdString() + "e" +
                            std::to_string(parts.exponent);
  long double value = 0;
  const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (result.ec != std::errc() || !std::isfinite(value)) return 0;
  *ok = true;
  return value;
}

int ParseDecimalInt(const QString& text, bool* ok) {
  *ok = false;
  int i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  if (i == text.size()) return 0;
  long long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < u'0' || text[i] > u'9') return 0;
    v = v * 10 + (text[i].unicode() - u'0');
    if (v > 2147483648LL) return 0;
  }
  if (negative) v = -v;
  if (v > std::numeric_limits<int>::max()) return 0;
  *ok = true;
  return static_cast<int>(v);
}

QString FormatCurrencyStyle(long double value, int decimals, const TFieldFormat& format) {
  decimals = std::clamp(decimals, 0, 10);
  const bool negative = value < 0;
  char buffer[128];
  // Halves of the written digits go away from zero.
  long double magnitude = std::fabs(value);
  long double scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  long double scaled = magnitude * scale;
  const long double t = std::trunc(scaled);
  scaled = scaled - t >= 0.5L ? t + 1 : t;
  std::snprintf(buffer, sizeof buffer, "%.0Lf", scaled);
  QString digits = QString::fromLatin1(buffer);
  if (digits.size() <= decimals) digits = QString(decimals - digits.size() + 1, u'0') + digits;
  const QString whole = GroupThousands(digits.left(digits.size() - decimals), format.ThSeparator);
  const QString frac = digits.right(decimals);
  QString number = whole;
  if (decimals > 0) number += format.DecSeparator + frac;
  const bool zero = !digits.contains(QRegularExpression(QStringLiteral("[1-9]")));
  if (!negative || zero) {
    switch (format.CurrFormat) {
      case 2:
        return u' ' + number;
      case 3:
        return number + u' ';
      default:
        return number;
    }
  }
  switch (format.NegCurrFormat) {
    case 0:
    case 4:
      return u'(' + number + u')';
    case 3:
    case 6:
    case 7:
      return number + u'-';
    case 8:
      return u'-' + number + u' ';
    case 9:
      return QStringLiteral("- ") + number;
    case 10:
      return number + QStringLiteral(" -");
    case 11:
      return u' ' + number + u'-';
    case 12:
      return QStringLiteral(" -") + number;
    case 13:
      return number + QStringLiteral("- ");
    case 14:
      return QStringLiteral("( ") + number + u')';
    case 15:
      return u'(' + number + QStringLiteral(" )");
    default:  // 1, 2, 5
      return u'-' + number;
  }
}

namespace {

const QDate kDateZero(1899, 12, 30);

}  // namespace

bool TryEncodeDate(int year, int month, int day, TDateTime& date) {
  if (year < 1 || year > 9999 || !QDate::isValid(year, month, day)) return false;
  date = static_cast<TDateTime>(kDateZero.daysTo(QDate(year, month, day)));
  return true;
}

bool IsCalendarDate(TDateTime date) {
  static const double first = static_cast<double>(kDateZero.daysTo(QDate(1, 1, 1)));
  static const double afterLast = static_cast<double>(kDateZero.daysTo(QDate(9999, 12, 31)) + 1);
  return std::isfinite(date) && date >= first && date < afterLast;
}

QString FormatDatePicture(TDateTime date, const QString& picture, QChar separator) {
  if (!IsCalendarDate(date)) return QString();
  return FormatDateByPicture(kDateZero.addDays(static_cast<qint64>(std::floor(date))), picture,
                             separator);
}

bool ScanDate(const QString& text, const QString& picture, QChar separator, TDateTime& date) {
  const QStringList parts = text.split(separator);
  if (parts.size() < 2 || parts.size() > 3) return false;
  QList<int> numbers;
  QList<int> widths;
  for (const QString& part : parts) {
    bool ok = false;
    if (part.isEmpty() || part.size() > 4) return false;
    for (QChar c : part)
      if (c < u'0' || c > u'9') return false;
    numbers.append(part.toInt(&ok));
    widths.append(part.size());
  }
  const QString upper = picture.toUpper();
  QChar first;
  for (QChar c : upper)
    if (c == u'D' || c == u'M' || c == u'Y') {
      first = c;
      break;
    }
  const int currentYear = QDate::currentDate().year();
  int day = 0, month = 0, year = currentYear, yearWidth = 4;
  if (numbers.size() == 2) {
    if (first == u'D') {
      day = numbers[0];
      month = numbers[1];
    } else {
      month = numbers[0];
      day = numbers[1];
    }
  } else if (first == u'Y') {
    year = numbers[0];
    yearWidth = widths[0];
    month = numbers[1];
    day = numbers[2];
  } else if (first == u'D') {
    day = numbers[0];
    month = numbers[1];
    year = numbers[2];
    yearWidth = widths[2];
  } else {
    month = numbers[0];
    day = numbers[1];
    year = numbers[2];
    yearWidth = widths[2];
  }
  if (yearWidth <= 2) year = ExpandTwoDigitYear(year, currentYear);
  return TryEncodeDate(year, month, day, date);
}

}  // namespace app
