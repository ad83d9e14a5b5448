#include "app/layout/core/param_values.h"

#include <QDate>
#include <QRegularExpression>
#include <limits>

#include "app/framework/util/text/int_lists_and_dates.h"
#include "app/framework/util/text/text_routines.h"
#include "app/layout/core/classes_register.h"

namespace app {

namespace {

QString Message(const char* pattern, const QString& keyName) {
  return QString::fromUtf8(pattern).arg(keyName);
}

// The integer syntax of the program's number parsing: blanks before, an
// optional sign, decimal digits or hexadecimal after "$", "x" or "0x", and
// nothing after; the value must fit 32 bits.
bool ParseInteger(const QString& text, int& value) {
  if (text.startsWith(u'#')) {
    bool ok = false;
    const qulonglong v = text.mid(1).toULongLong(&ok, 16);
    if (!ok || v > std::numeric_limits<quint32>::max()) return false;
    value = static_cast<int>(static_cast<quint32>(v));
    return true;
  }
  qsizetype i = 0;
  while (i < text.size() && text[i] == u' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  int base = 10;
  if (i < text.size() && text[i] == u'$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == u'0' &&
             (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    base = 16;
    i += 2;
  } else if (i < text.size() && (text[i] == u'x' || text[i] == u'X')) {
    base = 16;
    ++i;
  }
  const QString digits = text.mid(i);
  if (digits.isEmpty()) return false;
  for (QChar c : digits)
    if (!(base == 16 ? c.isDigit() || QStringLiteral("abcdefABCDEF").contains(c) : c.isDigit()) ||
        c.unicode() > 127)
      return false;
  bool ok = false;
  const qlonglong v = digits.toLongLong(&ok, base);
  if (!ok) return false;
  const qlonglong signedValue = negative ? -v : v;
  if (base == 16 && !negative && v <= std::numeric_limits<quint32>::max()) {
    value = static_cast<int>(static_cast<quint32>(v));
    return true;
  }
  if (signedValue < std::numeric_limits<int>::min() ||
      signedValue > std::numeric_limits<int>::max())
    return false;
  value = static_cast<int>(signedValue);
  return true;
}

bool ParseFloat(const QString& text, double& value) {
  static const QRegularExpression pattern(
      QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
  if (!pattern.match(text).hasMatch()) return false;
  bool ok = false;
  value = text.toDouble(&ok);
  return ok;
}

// An amount in the process-wide format: an optional sign, digits and at
// most four decimals after the decimal separator.
bool ParseCurrency(const QString& text, TPlexo2Currency& value) {
  const QChar decimal = GetDefaultFormatSettings().DecimalSeparator;
  QString t = text.trimmed();
  bool negative = false;
  if (t.startsWith(u'-') || t.startsWith(u'+')) {
    negative = t.startsWith(u'-');
    t.remove(0, 1);
  }
  const qsizetype point = t.indexOf(decimal);
  const QString whole = point < 0 ? t : t.left(point);
  QString fraction = point < 0 ? QString() : t.mid(point + 1);
  if (whole.isEmpty() && fraction.isEmpty()) return false;
  for (QChar c : whole + fraction)
    if (c < u'0' || c > u'9') return false;
  if (fraction.size() > 4) return false;
  fraction = fraction.leftJustified(4, u'0');
  bool ok = true;
  const qlonglong units = whole.isEmpty() ? 0 : whole.toLongLong(&ok);
  if (!ok || units > std::numeric_limits<std::int64_t>::max() / 10000 - 1) return false;
  const std::int64_t v = units * 10000 + fraction.toLongLong();
  value.Value = negative ? -v : v;
  return true;
}

}  // namespace

QStringList Plexo2ParamItems(const QString& text) { return FromCommaText(text); }

QVariant ConvertParamValue(const QString& item, std::uint16_t valueType, const QString& keyName,
                           QString& error) {
  error.clear();
  switch (valueType) {
    case vt_Integer: {
      int v = 0;
      if (ParseInteger(item, v)) return v;
      error = Message("Nie udało się zamienić parametru o KeyName=%1 na typ Integer", keyName);
      break;
    }
    case vt_Single:
    case vt_Double: {
      double v = 0;
      if (ParseFloat(item, v))
        return valueType == vt_Single ? QVariant(static_cast<float>(v)) : QVariant(v);
      // The missing blank is the message as the program has always shown it.
      error = Message("Nie udało się zamienić parametru o KeyName=%1na typ Float", keyName);
      break;
    }
    case vt_Currency: {
      TPlexo2Currency v;
      if (ParseCurrency(item, v)) return QVariant::fromValue(v);
      error = Message("Nie udało się zamienić parametru o KeyName=%1 na typ Currency", keyName);
      break;
    }
    case vt_Date: {
      try {
        const QDate date = StrToDateByFormat(item, GetDefaultFormatSettings().ShortDateFormat);
        if (date.isValid()) return date;
      } catch (const std::exception&) {
      }
      error = Message("Nie udało się zamienić parametru o KeyName=%1 na typ Date", keyName);
      break;
    }
    case vt_Boolean:
      return !(item.isEmpty() || item == u"0" || item.compare(u"false", Qt::CaseInsensitive) == 0);
    case vt_String:
      return item;
    default:
      error = Message("Nie zdefiniowany typ parametru o KeyName=%1", keyName);
      break;
  }
  return 1;
}

QString ParamValueText(const QVariant& value) {
  if (value.metaType() == QMetaType::fromType<TPlexo2Currency>()) {
    const std::int64_t v = value.value<TPlexo2Currency>().Value;
    const std::uint64_t a =
        v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    QString text = QString::number(a / 10000);
    QString fraction = QStringLiteral("%1").arg(a % 10000, 4, 10, QChar(u'0'));
    while (fraction.endsWith(u'0')) fraction.chop(1);
    if (!fraction.isEmpty()) text += GetDefaultFormatSettings().DecimalSeparator + fraction;
    if (v < 0) text.prepend(u'-');
    // Under a decimal comma the amount is quoted, or reading it back would
    // split it into two items of the comma list.
    return text.contains(u',') ? u'"' + text + u'"' : text;
  }
  switch (value.typeId()) {
    case QMetaType::Bool:
      return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
      return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::Float:
      return QString::number(value.toFloat(), 'g', 7);
    case QMetaType::QDate:
      return value.toDate().toString(GetDefaultFormatSettings().ShortDateFormat);
    case QMetaType::QString: {
      // A text that would not come back as one item of the comma list is
      // quoted, with its quotes doubled.
      QString text = value.toString();
      bool plain = true;
      for (QChar c : text)
        if (c == u',' || c == u'"' || c <= u' ') plain = false;
      if (plain) return text;
      text.replace(u'"', QStringLiteral("\"\""));
      return u'"' + text + u'"';
    }
    default:
      return value.toString();
  }
}

QString ParamValuesText(const QVariantList& values) {
  QStringList parts;
  for (const QVariant& v : values) parts.append(ParamValueText(v));
  return parts.join(u',');
}

}  // namespace app
