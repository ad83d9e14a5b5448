// The conversions of a field between texts and typed values, and the
// rounding of amounts and numbers to the field's format.
#include <cmath>
#include <limits>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/number_text.h"
#include "app/document/source/source_element.h"
#include "app/framework/util/text/numbers.h"
#include "app/framework/util/text/text_routines.h"
#include "shared/exception.h"

namespace app {
namespace {

bool IsBlank(QChar c) { return c == u' ' || c == QChar(0x00A0); }
bool IsCommaOrPoint(QChar c) { return c == u',' || c == u'.'; }

// Steps shared by the number readers: separators chosen, blanks and
// thousands separators gone, a typed comma or point taken as the decimal
// separator. Returns the text ready for reading.
QString NormaliseNumberText(const QString& value, bool sysValues, const TFieldFormat& format,
                            int decimal, bool currency, bool truncateToInteger, QChar& dec) {
  QChar th;
  if (sysValues) {
    dec = u'.';
  } else {
    dec = format.DecSeparator;
    th = format.ThSeparator;
  }
  if (th == dec) th = QChar();
  QString s;
  for (QChar c : value)
    if (!IsBlank(c)) s += c;
  if (!th.isNull() && !IsBlank(th)) s.remove(th);
  const int n = s.size();
  if (decimal > 0 && n > decimal && IsCommaOrPoint(s[n - decimal - 1]) && !IsCommaOrPoint(th)) {
    s[n - decimal - 1] = dec;
    if (truncateToInteger) {
      bool ok = false;
      ParseDecimalInt(s.right(decimal), &ok);
      if (ok) s.chop(decimal + 1);
    }
  } else if (currency && (decimal == 0 || decimal >= n) && n >= 3 && IsCommaOrPoint(s[n - 3])) {
    s[n - 3] = dec;
  }
  return s;
}

}  // namespace

TFieldFormat TFormulField::Format() const {
  const TFormatSettings sys = GetDefaultFormatSettings();
  TFieldFormat f;
  f.DecSeparator = sys.DecimalSeparator;
  f.ThSeparator = sys.ThousandSeparator;
  f.CurrFormat = sys.CurrencyFormat;
  f.NegCurrFormat = sys.NegCurrFormat;
  f.DateSeparator = sys.DateSeparator;
  f.DateFormat = sys.ShortDateFormat;
  if (FSource) {
    if (!FSource->DecSeparator.isNull()) f.DecSeparator = FSource->DecSeparator;
    if (!FSource->ThSeparator.isNull()) f.ThSeparator = FSource->ThSeparator;
    f.CurrFormat = FSource->CurrFormat;
    f.NegCurrFormat = FSource->NegCurrFormat;
    f.ElementDecimal = FSource->Decimal;
    if (!FSource->DateSeparator.isNull()) f.DateSeparator = FSource->DateSeparator;
    if (!FSource->DateFormat.isEmpty()) f.DateFormat = FSource->DateFormat;
  } else if (Data) {
    if (!Data->DefDecSeparator().isNull()) f.DecSeparator = Data->DefDecSeparator();
    if (!Data->DefThSeparator().isNull()) f.ThSeparator = Data->DefThSeparator();
    if (Data->DefCurrformat() >= 0) f.CurrFormat = Data->DefCurrformat();
    if (Data->DefNegCurrformat() >= 0) f.NegCurrFormat = Data->DefNegCurrformat();
    if (!Data->DefDateSeparator().isNull()) f.DateSeparator = Data->DefDateSeparator();
    if (!Data->DefDateFormat().isEmpty()) f.DateFormat = Data->DefDateFormat();
  }
  return f;
}

Currency TFormulField::TextToCurrency(const QString& Value, bool SysValues) {
  if (Value.isEmpty()) {
    SetError(fe_none);
    return 0;
  }
  QChar dec;
  const QString s = NormaliseNumberText(Value, SysValues, Format(), FDecimal, true, false, dec);
  bool ok = false;
  const Currency c = ParseAmountUnits(s, dec, &ok);
  if (!ok) {
    SetError(fe_TextNotValid);
    SetErrorSender(this);
    return 0;
  }
  SetError(fe_none);
  return c;
}

long double TFormulField::TextToFloat(const QString& Value, bool SysValues) {
  if (Value.isEmpty()) {
    SetError(fe_none);
    return 0;
  }
  QChar dec;
  const QString s = NormaliseNumberText(Value, SysValues, Format(), FDecimal, false, false, dec);
  bool ok = false;
  const long double f = ParseDecimalReal(s, dec, &ok);
  if (!ok) {
    SetError(fe_TextNotValid);
    SetErrorSender(this);
    return 0;
  }
  SetError(fe_none);
  return f;
}

int TFormulField::TextToNumber(const QString& Value) {
  if (Value.isEmpty()) {
    SetError(fe_none);
    return 0;
  }
  QChar dec;
  const QString s = NormaliseNumberText(Value, false, Format(), FDecimal, false, true, dec);
  bool ok = false;
  const int n = ParseDecimalInt(s, &ok);
  if (!ok) {
    SetError(fe_TextNotValid);
    SetErrorSender(this);
    return 0;
  }
  SetError(fe_none);
  return n;
}

TDateTime TFormulField::TextToDate(const QString& Value) {
  if (Value.isEmpty()) {
    SetError(fe_none);
    return 0;
  }
  const TFieldFormat fmt = Format();
  QString format = FDateFormatVisible;
  QChar sep;
  if (FSource) {
    sep = fmt.DateSeparator;
  } else {
    if (Data && !Data->DefDateFormat().isEmpty()) format = Data->DefDateFormat();
    sep = Data && !Data->DefDateSeparator().isNull() ? Data->DefDateSeparator() : fmt.DateSeparator;
  }
  if (format.isEmpty()) format = fmt.DateFormat;

  QString text;
  int replaced = 0;
  for (QChar c : Value) {
    if (c >= u'0' && c <= u'9') {
      text += c;
    } else {
      text += sep;
      ++replaced;
    }
  }
  QString upper = format.toUpper();
  if (replaced == 1 && upper.contains(QLatin1String("YY"))) {
    text = QStringLiteral("01") + sep + text;
    if (upper.contains(QLatin1String("DD")) && !upper.contains(QLatin1String("MM")))
      format = QStringLiteral("MM-") + format;
    else if (!upper.contains(QLatin1String("DD")))
      format = QStringLiteral("dd-") + format;
  }

  TDateTime date = 0;
  auto success = [&](TDateTime d) {
    SetError(fe_none);
    return d;
  };
  if (text.size() != 4) {
    if (ScanDate(text, format, sep, date)) return success(date);
    if (FSource && ScanDate(text, FSource->DateFormat, fmt.DateSeparator, date))
      return success(date);
  }

  upper = format.toUpper();
  const bool yearOnly = upper == QLatin1String("YYYY") || upper == QLatin1String("YY");
  const QString trimmed = text.trimmed();
  if (yearOnly) {
    if (ScanDate(text + QStringLiteral("-01-01"), upper + QStringLiteral("-MM-dd"), sep, date))
      return success(date);
  } else if (trimmed.size() == 4) {
    if (ScanDate(text + QStringLiteral("-01-01"), QStringLiteral("yyyy-MM-dd"), sep, date))
      return success(date);
  } else if (upper == QLatin1String("MM") || upper == QLatin1String("DD")) {
    bool ok = false;
    const int n = ParseDecimalInt(text, &ok);
    if (ok && (upper == QLatin1String("MM") ? TryEncodeDate(1, n, 1, date)
                                            : TryEncodeDate(1, 1, n, date)))
      return success(date);
  }
  const QString second = yearOnly ? format : FDateFormat;
  if (ScanDate(text, second, sep, date)) return success(date);
  QString shortYear = second;
  shortYear.replace(QLatin1String("yyyy"), QLatin1String("yy"), Qt::CaseInsensitive);
  if (ScanDate(text, shortYear, sep, date)) return success(date);
  bool ok = false;
  const int days = ParseDecimalInt(text, &ok);
  if (ok) return success(static_cast<TDateTime>(days));
  SetError(fe_DateNotValid);
  SetErrorSender(this);
  return 0;
}

TBits TFormulField::TextToBits(const QString& Value) {
  SetError(fe_none);
  TBits bits;
  const QString upper = Value.toUpper();
  if (upper == QLatin1String("TRUE")) return bits.set(1);
  if (upper == QLatin1String("FALSE")) return bits;
  for (int i = 0; i < Value.size(); ++i) {
    if (Value[i] == u'1') {
      if (i <= 255) bits.set(static_cast<size_t>(i));
    } else if (Value[i] != u'0') {
      SetError(fe_TextNotValid);
      SetErrorSender(this);
      break;
    }
  }
  return bits;
}

TBits TFormulField::TextToBitsFrom0(const QString& Value) {
  SetError(fe_none);
  TBits bits;
  for (int i = 1; i < Value.size(); ++i) {
    if (Value[i] == u'1') {
      if (i - 1 <= 255) bits.set(static_cast<size_t>(i - 1));
    } else if (Value[i] != u'0') {
      SetError(fe_TextNotValid);
      SetErrorSender(this);
      break;
    }
  }
  return bits;
}

QString TFormulField::BitsToText(const TBits& Bits) {
  QString text;
  int last = -1;
  for (int i = 255; i >= 0; --i)
    if (Bits.test(static_cast<size_t>(i))) {
      last = i;
      break;
    }
  for (int i = 0; i <= last; ++i) text += Bits.test(static_cast<size_t>(i)) ? u'1' : u'0';
  return text;
}

namespace {

QString TrimRightBlanks(QString s) {
  while (!s.isEmpty() && IsBlank(s.back())) s.chop(1);
  return s;
}

// A value written one character to a cell (a year, an amount in digit
// cells) has a cell for every digit: a thousands blank would take a cell of
// its own and push the last digits out of the row.
bool OneCharacterACell(const TSourceElement* source) {
  return source != nullptr && source->EqualSpansChar && source->MaxChars > 0;
}

}  // namespace

QString TFormulField::FloatToText(long double Float) const {
  TFieldFormat f = Format();
  if (f.ThSeparator == f.DecSeparator) f.ThSeparator = u' ';
  if (OneCharacterACell(FSource)) f.ThSeparator = QChar();
  if (FDecimal == 10 || f.ElementDecimal == 10) {
    // "0.#############": no grouping, up to 13 decimals, no trailing zeros.
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%.13Lf", Float);
    QString s = QString::fromLatin1(buffer);
    s.replace(u',', u'.');  // whatever the C locale's point
    while (s.endsWith(u'0')) s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    s.replace(u'.', f.DecSeparator);
    return s;
  }
  return TrimRightBlanks(FormatCurrencyStyle(Float, std::min<int>(FDecimal, 10), f));
}

QString TFormulField::NumberToText(int Number) const {
  TFieldFormat f = Format();
  if (f.ThSeparator == f.DecSeparator) f.ThSeparator = u' ';
  const QString plain = QString::number(std::abs(static_cast<long long>(Number)));
  const QString digits = OneCharacterACell(FSource) ? plain : GroupThousands(plain, f.ThSeparator);
  return TrimRightBlanks(Number < 0 ? u'-' + digits : digits);
}

QString TFormulField::DateToText(TDateTime Date) const {
  QChar sep = GetDefaultFormatSettings().DateSeparator;
  if (FSource && !FSource->DateSeparator.isNull())
    sep = FSource->DateSeparator;
  else if (Data && !Data->DefDateSeparator().isNull())
    sep = Data->DefDateSeparator();
  return FormatDatePicture(Date, FDateFormatVisible, sep);
}

int TFormulField::RoundDigit() const { return GetDecimalMagnitude(FDecimal, FFloatRound); }

Currency TFormulField::RoundCurrency(Currency Curr) {
  const int e = RoundDigit();
  if (FDecimal == 10 || e > 9) return Curr;
  const auto e8 = static_cast<std::int8_t>(e);
  const Currency r = FTruncDec    ? TruncCurrency(e8, Curr)
                     : FRoundToUp ? RoundUpCurrency(e8, Curr)
                                  : RoundCurrValue(e8, Curr);
  // The rounding routines saturate at the ends of the range; a rounded
  // amount is a whole number of steps, a saturated one is not.
  const bool saturated =
      r == std::numeric_limits<Currency>::max() || r == std::numeric_limits<Currency>::min();
  Currency step = 1;
  for (int i = -4; i < e; ++i) step *= 10;
  if (saturated && r % step != 0) {
    SetError(fe_CurrNotValid);
    SetErrorSender(this);
    throw vaxo::Exception(StandardErrorText(fe_CurrNotValid).toStdString());
  }
  return r;
}

long double TFormulField::RoundFloat(long double Float) {
  const int e = RoundDigit();
  if (FDecimal == 10 || e > 9) return Float;
  const auto e8 = static_cast<std::int8_t>(e);
  const long double r = FTruncDec    ? TruncValue(e8, Float)
                        : FRoundToUp ? RoundUpValue(e8, Float)
                                     : RoundValue(e8, Float);
  if (!std::isfinite(r)) {
    SetError(fe_FloatNotValid);
    SetErrorSender(this);
    throw vaxo::Exception(StandardErrorText(fe_FloatNotValid).toStdString());
  }
  return r;
}

}  // namespace app
