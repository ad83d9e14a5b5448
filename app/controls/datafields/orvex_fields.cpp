#include "app/controls/datafields/orvex_fields.h"

#include <QRegularExpression>
#include <cmath>

#include "app/controls/editing/math_expression.h"
#include "app/framework/util/text/int_lists_and_dates.h"
#include "app/framework/util/text/text_routines.h"
#include "shared/exception.h"

namespace app {

namespace {

const QString kWrongNumber = QStringLiteral("Błędnie wpisana liczba lub działanie.");
const QString kWrongAmount = QStringLiteral("Błędnie wpisana kwota lub działanie.");

QChar DecSep() { return GetDefaultFormatSettings().DecimalSeparator; }

// A number as the platform writes it without a format: up to 15
// significant digits, the locale's decimal separator.
QString FloatToStr(double value) { return QString::number(value, 'g', 15).replace(u'.', DecSep()); }

// A number by a picture of the kinds ",#0", ",#0.00", "#0", "#0.00" with an
// optional text after it.
QString FormatFloat(double value, const QString& picture) {
  static const QRegularExpression kPicture(QStringLiteral("^(,?)([#0]+)(?:\\.(0+))?(.*)$"));
  const QRegularExpressionMatch m = kPicture.match(picture);
  if (!m.hasMatch()) return FloatToStr(value);
  const int decimals = static_cast<int>(m.captured(3).size());
  QString digits = QString::number(std::fabs(value), 'f', decimals);
  QString whole = digits.section(u'.', 0, 0);
  const QString fraction = decimals > 0 ? digits.section(u'.', 1, 1) : QString();
  if (!m.captured(1).isEmpty())
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
      whole.insert(i, GetDefaultFormatSettings().ThousandSeparator);
  QString text = whole;
  if (decimals > 0) text += DecSep() + fraction;
  const bool negative = value < 0 && text.contains(QRegularExpression(QStringLiteral("[1-9]")));
  return (negative ? QStringLiteral("-") : QString()) + text + m.captured(4);
}

bool ReadFloat(const QString& text, double& value) {
  QString t = text.trimmed();
  t.remove(GetDefaultFormatSettings().ThousandSeparator).remove(u' ');
  t.replace(DecSep(), u'.');
  bool ok = false;
  value = t.toDouble(&ok);
  return ok;
}

}  // namespace

// --- data set ---------------------------------------------------------------

TField* TDataSet::FindField(const QString& name) const {
  for (const auto& f : fields_)
    if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0) return f.get();
  return nullptr;
}

TField* TDataSet::Add(std::unique_ptr<TField> field) {
  fields_.push_back(std::move(field));
  TField* added = fields_.back().get();
  added->SetDataSet(this);
  return added;
}

void TDataSet::Remove(TField* field) {
  for (auto it = fields_.begin(); it != fields_.end(); ++it)
    if (it->get() == field) {
      fields_.erase(it);
      return;
    }
}

// --- plain field --------------------------------------------------------------

TField::TField(const QString& name, TFieldType type) : FFieldName(name), FDataType(type) {}

void TField::SetText(const QString& text) {
  if (text.isEmpty())
    Clear();
  else
    FValue = text;
}

QString TField::GetText(bool) const { return IsNull() ? QString() : FValue.toString(); }

// --- number field -------------------------------------------------------------

double RoundToDecimals(double value, int decimals, TRoundType type) {
  if (type == rt_None) return value;
  const int e = -decimals;
  const long double u = std::pow(10.0L, std::abs(e));
  const long double x = value;
  long double m = e <= 0 ? x * u : x / u;
  if (type == rt_Round || type == rt_RoundUp) m = std::round(m * 10000.0L) / 10000.0L;
  long double r = std::trunc(m);
  const long double fraction = std::fabs(m - r);
  const long double sign = x >= 0 ? 1 : -1;
  if (type == rt_Round && fraction >= 0.5L) r += sign;
  if (type == rt_RoundUp && fraction >= 0.000000001L) r += sign;
  const long double result = e <= 0 ? r / u : r * u;
  return static_cast<double>(std::round(result * 10000.0L) / 10000.0L);
}

TOrvexFloatField::TOrvexFloatField(const QString& name, TFieldType type) : TField(name, type) {
  FCurrency = type == ftCurrency;
  FDecimal = FCurrency ? GetDefaultFormatSettings().CurrencyDecimals : -1;
  OrgValidChars = QStringLiteral("+-0123456789Ee") + DecSep();
  FValidChars = OrgValidChars + QStringLiteral("()*/");
}

TOrvexFloatField::~TOrvexFloatField() = default;

void TOrvexFloatField::SetAutoCalc(bool value) {
  if (value == FAutoCalc) return;
  FAutoCalc = value;
  if (value) {
    FValidChars = OrgValidChars + QStringLiteral("()*/");
    if (FIntFields) CreateCompanions();
  } else {
    FValidChars = OrgValidChars;
    FreeCompanions();
  }
}

void TOrvexFloatField::SetIntFields(bool value) {
  if (value == FIntFields) return;
  FIntFields = value;
  if (!FAutoCalc) return;
  if (value)
    CreateCompanions();
  else
    FreeCompanions();
}

void TOrvexFloatField::Loaded() {
  if (!FAutoCalc) return;
  if (FIntFields)
    CreateCompanions();
  else
    FreeCompanions();
}

void TOrvexFloatField::CreateCompanions() {
  if (DataSet() == nullptr) return;
  if (FErrorField == nullptr)
    FErrorField = DataSet()->Add(std::make_unique<TField>(FieldName() + u'E', ftMemo));
  if (FFormulaField == nullptr)
    FFormulaField = DataSet()->Add(std::make_unique<TField>(FieldName() + u'F', ftMemo));
}

void TOrvexFloatField::FreeCompanions() {
  for (TField** f : {&FErrorField, &FFormulaField}) {
    if (*f != nullptr && DataSet() != nullptr) DataSet()->Remove(*f);
    *f = nullptr;
  }
}

void TOrvexFloatField::SetDataSet(TDataSet* dataSet) {
  if (dataSet == DataSet()) return;
  // The companions follow the field into its new data set.
  const bool had = FErrorField != nullptr || FFormulaField != nullptr;
  FreeCompanions();
  TField::SetDataSet(dataSet);
  if (had || (FAutoCalc && FIntFields)) CreateCompanions();
}

QString TOrvexFloatField::AsFormula() const {
  return FFormulaField != nullptr ? FFormulaField->Text() : FFormulaText;
}

void TOrvexFloatField::SetAsFormula(const QString& value) {
  if (FFormulaField != nullptr)
    FFormulaField->SetText(value);
  else
    FFormulaText = value;
}

QString TOrvexFloatField::ErrorText() const {
  return FErrorField != nullptr ? FErrorField->Text() : FErrorText;
}

void TOrvexFloatField::SetErrorText(const QString& value) {
  if (FErrorField != nullptr)
    FErrorField->SetText(value);
  else
    FErrorText = value;
}

void TOrvexFloatField::ClearError() {
  err = ffet_none;
  FErrorRange = er_None;
  SetErrorText(QString());
}

void TOrvexFloatField::SetFormulaError(const QString& text) {
  SetErrorText(text);
  err = ffet_formula;
  FErrorRange = er_High;
}

void TOrvexFloatField::Clear() {
  TField::Clear();
  if (FErrorField != nullptr) FErrorField->Clear();
  SetAsFormula(QString());
}

double TOrvexFloatField::AsFloat() {
  if (IsNull()) return 0;
  bool ok = false;
  const double value = FValue.toDouble(&ok);
  if (ok) return value;
  SetFormulaError(FCurrency ? kWrongAmount : kWrongNumber);
  return 0;
}

double TOrvexFloatField::Rounded(double value) const {
  return RoundDec && RoundType != rt_None ? RoundToDecimals(value, FDecimal, RoundType) : value;
}

void TOrvexFloatField::SetAsFloat(double value) {
  SetAsFormula(QString());
  FValue = Rounded(value);
}

void TOrvexFloatField::SetText(const QString& text) {
  if (text.isEmpty()) {
    Clear();
    return;
  }
  if (!FAutoCalc) {
    ClearError();
    double value = 0;
    if (!ReadFloat(text, value))
      throw vaxo::Exception(
          QStringLiteral("'%1' nie jest prawidłową liczbą.").arg(text).toStdString());
    SetAsFloat(value);
    return;
  }
  try {
    const long double result = EvaluateExpression(text, DecSep());
    ClearError();
    SetAsFloat(static_cast<double>(result));
  } catch (const vaxo::Exception&) {
    FValue = 0.0;
    SetFormulaError(kWrongNumber);
  }
  SetAsFormula(text);
  DoCalc();
}

void TOrvexFloatField::DoCalc() {
  if (!OnCalc) return;
  QString formula = AsFormula();
  const QString before = formula;
  bool error = err != ffet_none;
  OnCalc(this, formula, error);
  if (error) {
    err = ffet_formula;
    FErrorRange = er_High;
  }
  if (formula != before) SetAsFormula(formula);
}

QString TOrvexFloatField::GetText(bool displayText) const {
  if (FAutoCalc) {
    const QString formula = AsFormula();
    if (!displayText && !formula.isEmpty()) return formula;
    if (displayText && err == ffet_formula && AlwaysVisibleIncorrectFormula) return formula;
  }
  if (IsNull()) return QString();
  const double value = FValue.toDouble();
  const QString& picture = displayText ? DisplayFormat : EditFormat;
  return picture.isEmpty() ? FloatToStr(value) : FormatFloat(value, picture);
}

// --- amount field -------------------------------------------------------------

TOrvexCurrencyField::TOrvexCurrencyField(const QString& name)
    : TOrvexFloatField(name, ftCurrency) {}

void TOrvexCurrencyField::SetCurrAutoDisplayFormat(bool value) {
  FCurrAutoDisplayFormat = value;
  if (value && FCurrency) DisplayFormat = GetAutoDisplayFormat();
}

void TOrvexCurrencyField::SetCurrAutoEditFormat(bool value) {
  FCurrAutoEditFormat = value;
  if (value && FCurrency) EditFormat = GetAutoEditFormat();
}

void TOrvexCurrencyField::SetDecimal(int value) {
  TOrvexFloatField::SetDecimal(value);
  SetCurrAutoDisplayFormat(FCurrAutoDisplayFormat);
  SetCurrAutoEditFormat(FCurrAutoEditFormat);
}

QString TOrvexCurrencyField::GetAutoDisplayFormat() const {
  QString format;
  if (Decimal() == 0)
    format = QStringLiteral(",#0");
  else if (Decimal() > 0)
    format = QStringLiteral(",#0.") + QString(Decimal(), u'0');
  if (AddCurrSymbol) format += QStringLiteral(" zł");
  return format;
}

QString TOrvexCurrencyField::GetAutoEditFormat() const {
  if (Decimal() == 0) return QStringLiteral("#0");
  if (Decimal() > 0) return QStringLiteral("#0.") + QString(Decimal(), u'0');
  return QString();
}

void TOrvexCurrencyField::CheckNegative(double value) {
  if (value < -0.000001) {
    SetErrorText(QStringLiteral("Kwota nie powinna być ujemna."));
    err = ffet_negative;
    FErrorRange = er_Mid;
  } else if (err == ffet_negative) {
    ClearError();
  }
}

void TOrvexCurrencyField::CheckWholeZloty(const QString& text) {
  if ((Decimal() != 0 && FOldDecimal != 0) || (!text.contains(u',') && !text.contains(u'.'))) {
    if (FOldDecimal != -1 && FOldDecimal != Decimal()) {
      SetDecimal(FOldDecimal);
      if (err == ffet_currformat) ClearError();
    }
    return;
  }
  FOldDecimal = 0;
  if (Decimal() != 2) SetDecimal(2);
  SetErrorText(QStringLiteral("Należy wpisać kwotę zaokrągloną do pełnych złotych."));
  err = ffet_currformat;
  FErrorRange = er_Low;
}

void TOrvexCurrencyField::SetAsFloat(double value) {
  TOrvexFloatField::SetAsFloat(value);
  if (!AcceptNegative) {
    CheckNegative(value);
  } else if (FCurrAutoDisplayFormat && FCurrAutoEditFormat) {
    const QString raw = FormulaField() != nullptr ? FormulaField()->Value().toString() : QString();
    CheckWholeZloty(raw + FloatToStr(FValue.toDouble()));
  }
}

void TOrvexCurrencyField::SetText(const QString& text) {
  if (text.isEmpty()) {
    Clear();
    return;
  }
  if (!AutoCalc()) {
    ClearError();
    TOrvexFloatField::SetText(text);
    return;
  }
  try {
    const long double result = EvaluateExpression(text, DecSep());
    ClearError();
    if (FCurrAutoDisplayFormat && FCurrAutoEditFormat && AcceptNegative) CheckWholeZloty(text);
    // An amount is kept to 1/10000.
    const double amount = static_cast<double>(std::round(result * 10000.0L) / 10000.0L);
    TOrvexFloatField::SetAsFloat(amount);
    if (!AcceptNegative) CheckNegative(amount);
  } catch (const vaxo::Exception&) {
    FValue = 0.0;
    SetFormulaError(kWrongAmount);
  }
  SetAsFormula(text);
  DoCalc();
}

// --- date and time fields -----------------------------------------------------

TOrvexDateTimeField::TOrvexDateTimeField(const QString& name, TFieldType type)
    : TField(name, type) {}

namespace {

// A text of year, separator, month, separator, day; invalid for anything else.
QDate ReadYearMonthDay(const QString& text) {
  static const QRegularExpression kYmd(QStringLiteral("^(\\d+)\\D(\\d+)\\D(\\d+)$"));
  const QRegularExpressionMatch m = kYmd.match(text);
  if (!m.hasMatch()) return QDate();
  return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

}  // namespace

void TOrvexDateTimeField::SetNullDateValue(const QString& value) {
  const QDate date = ReadYearMonthDay(value);
  if (!date.isValid()) throw vaxo::Exception("Nieprawidłowa data");
  FNullDateValue = date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString TOrvexDateTimeField::GetText(bool displayText) const {
  if (displayText) {
    if (IsNull()) return NullDateText.isEmpty() ? QString() : NullDateText;
    if (!NullDateText.isEmpty() && FValue.canConvert<QDate>() &&
        FValue.toDate().toString(QStringLiteral("yyyy-MM-dd")) == FNullDateValue)
      return NullDateText;
  }
  return IsNull() ? QString() : PlainText();
}

void TOrvexDateTimeField::SetText(const QString& text) {
  if (text.isEmpty()) {
    Clear();
    return;
  }
  if (text == NullDateText) {
    const QDate date = ReadYearMonthDay(text);
    if (date.isValid()) {
      FValue = date;
      return;
    }
  }
  if (!ConvertText(text)) throw vaxo::Exception(ConversionError().toStdString());
}

void TOrvexDateTimeField::SetAsString(const QString& text) { SetText(text); }

bool TOrvexDateField::ConvertText(const QString& text) {
  const QDate date = QDate::fromString(text.trimmed(), GetDefaultFormatSettings().ShortDateFormat);
  if (date.isValid()) {
    FValue = date;
    return true;
  }
  try {
    FValue = StrToDateByFormat(text, QStringLiteral("dd-mm-yyyy"));
    return FValue.toDate().isValid();
  } catch (const vaxo::Exception&) {
    return false;
  }
}

QString TOrvexDateField::ConversionError() const {
  return QStringLiteral("Błąd daty ! Wpisz datę w formacie: %1.")
      .arg(GetDefaultFormatSettings().ShortDateFormat);
}

QString TOrvexDateField::PlainText() const {
  return FValue.toDate().toString(GetDefaultFormatSettings().ShortDateFormat);
}

bool TOrvexTimeField::ConvertText(const QString& text) {
  const TFormatSettings s = GetDefaultFormatSettings();
  for (const QString& format : {s.LongTimeFormat, s.ShortTimeFormat}) {
    const QTime time = QTime::fromString(text.trimmed(), format);
    if (time.isValid()) {
      FValue = time;
      return true;
    }
  }
  return false;
}

QString TOrvexTimeField::ConversionError() const {
  return QStringLiteral("Wpisany tekst nie jest prawidłowym czasem. Wpisz czas w formacie: %1.")
      .arg(GetDefaultFormatSettings().ShortTimeFormat);
}

QString TOrvexTimeField::PlainText() const {
  return FValue.toTime().toString(GetDefaultFormatSettings().LongTimeFormat);
}

// --- default classes ----------------------------------------------------------

namespace {

std::map<TFieldType, TFieldFactory>& FieldClasses() {
  static std::map<TFieldType, TFieldFactory> classes;
  return classes;
}

template <typename Field>
TFieldFactory Factory() {
  return
      [](const QString& name) -> std::unique_ptr<TField> { return std::make_unique<Field>(name); };
}

}  // namespace

void RegisterFieldClass(TFieldType type, TFieldFactory factory) {
  FieldClasses()[type] = std::move(factory);
}

void RegisterOrvexFieldClasses() {
  RegisterFieldClass(ftString, Factory<TOrvexStringField>());
  RegisterFieldClass(ftInteger, Factory<TOrvexIntegerField>());
  RegisterFieldClass(ftBoolean, Factory<TOrvexBooleanField>());
  RegisterFieldClass(ftFloat, Factory<TOrvexFloatField>());
  RegisterFieldClass(ftCurrency, Factory<TOrvexCurrencyField>());
  RegisterFieldClass(ftDate, Factory<TOrvexDateField>());
  RegisterFieldClass(ftTime, Factory<TOrvexTimeField>());
}

std::unique_ptr<TField> CreateField(TFieldType type, const QString& name) {
  const auto it = FieldClasses().find(type);
  if (it != FieldClasses().end()) return it->second(name);
  return std::make_unique<TField>(name, type);
}

}  // namespace app
