#include "app/layout/typed_fields/typed_field_data.h"

#include <QDate>
#include <QRegularExpression>
#include <cmath>
#include <limits>

#include "app/framework/util/text/int_lists_and_dates.h"
#include "app/framework/util/text/numbers.h"
#include "app/framework/util/text/text_routines.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/typed_fields/typed_field_definitions.h"
#include "app/layout/xml/layout_vocabulary.h"
#include "app/layout/xml/layout_writer.h"
#include "app/layout/xml/xml_parser.h"

namespace app {

namespace {

// The empty value of the number and date kinds: a one-byte integer 0.
QVariant EmptyValue() { return QVariant::fromValue<qint8>(0); }
bool IsEmptyValue(const QVariant& v) { return v.typeId() == QMetaType::SChar; }

bool IsIntegerVariant(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      return true;
    default:
      return false;
  }
}

bool IsCurrencyVariant(const QVariant& v) {
  return v.metaType() == QMetaType::fromType<TPlexo2Currency>();
}

bool IsFloatVariant(const QVariant& v) {
  return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float || IsCurrencyVariant(v);
}

long double RealOf(const QVariant& v) {
  if (IsCurrencyVariant(v))
    return static_cast<long double>(v.value<TPlexo2Currency>().Value) / 10000;
  return static_cast<long double>(v.toDouble());
}

bool IsEmptyString(const QVariant& v) {
  return v.typeId() == QMetaType::QString && v.toString().isEmpty();
}

QChar FirstOr(const QString& text, QChar fallback) { return text.isEmpty() ? fallback : text[0]; }

// A value with commas, blanks, quotes or control characters stays one item
// of the comma list when read back.
QString QuotedItem(const QString& text) {
  bool plain = !text.isEmpty();
  for (QChar c : text)
    if (c == u',' || c == u'"' || c <= u' ') plain = false;
  if (plain) return text;
  QString quoted = text;
  quoted.replace(u'"', QStringLiteral("\"\""));
  return u'"' + quoted + u'"';
}

// The machine form of a real number that VALUE is written in: a point
// before the decimals, no grouping.
QString RealText(long double v) { return QString::number(static_cast<double>(v), 'g', 17); }

bool ParseRealText(const QString& text, double& v) {
  static const QRegularExpression pattern(
      QStringLiteral("^-?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
  if (!pattern.match(text).hasMatch()) return false;
  bool ok = false;
  v = text.toDouble(&ok);
  return ok;
}

// A real value rounded by a number definition. False when the value is
// too large to be rounded.
bool RoundReal(long double x, const TPlexo2RealFieldDefinition& def, long double& result) {
  const int e = GetDecimalMagnitude(static_cast<std::uint8_t>(def.Dec()), def.RoundUnit());
  const long double scaled = std::fabs(x) * std::pow(10.0L, -e);
  if (!std::isfinite(scaled) || scaled >= 9.2e18L) return false;
  switch (def.RoundType()) {
    case rt_Nearest:
      result = RoundValue(static_cast<std::int8_t>(e), x);
      return true;
    case rt_Down:
    case rt_Trunc:
      result = TruncValue(static_cast<std::int8_t>(e), x);
      return true;
    case rt_Up:
      result = RoundUpValue(static_cast<std::int8_t>(e), x);
      return true;
  }
  result = x;
  return true;
}

// A real value as an amount: halves of the fourth decimal go to the even
// neighbour. False outside the amount range.
bool ToCurrency(const QVariant& v, TPlexo2Currency& result) {
  if (IsCurrencyVariant(v)) {
    result = v.value<TPlexo2Currency>();
    return true;
  }
  const long double units = static_cast<long double>(v.toDouble()) * 10000;
  if (!std::isfinite(units) || std::fabs(units) >= 9.2e18L) return false;
  result.Value = static_cast<std::int64_t>(std::nearbyint(units));
  return true;
}

}  // namespace

// --- TPlexo2Data ------------------------------------------------------------------------

int TPlexo2Data::KeyCode(const QString& keyName) const {
  return DataKeyRegister().ValueIDByName(ClassType(), keyName);
}

TRDefaultParams TPlexo2Data::DocumentDefaults() const {
  TRDefaultParams params;
  if (FormulData()) FormulData()->GetDefaultParams(params);
  return params;
}

TRDefaultParams TPlexo2Data::DesignDefaults() const {
  TRDefaultParams params;
  if (FieldDef() && FieldDef()->FormulDesign())
    FieldDef()->FormulDesign()->GetDefaultParams(
        FieldDef(), FormulData() ? FormulData()->DocumentID() : QString(), params);
  return params;
}

bool TPlexo2Data::AddParamValues(const QString& keyName, const TVariants& values) {
  if (values.isEmpty()) return true;
  if (keyName.compare(u"SYMBOL", Qt::CaseInsensitive) == 0) {
    SetSymbol(values.first().toString());
    return true;
  }
  switch (KeyCode(keyName)) {
    case 1:
      SetValue(0, ValueFromText(values.first().toString()));
      return true;
    case 2:
      SetValueVisible(0, values.first().toString());
      return true;
    case 3:
      SetFormula(0, values.first().toString());
      return true;
    default:
      return false;
  }
}

QString TPlexo2Data::StoredValueText() const { return Stored().toString(); }

bool TPlexo2Data::GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) {
  aSymbol.clear();
  values.clear();
  isNull = true;
  switch (index) {
    case 0:
      aSymbol = QStringLiteral("S");
      values.append(Symbol());
      isNull = Symbol().isEmpty();
      return true;
    case 1:
      aSymbol = QStringLiteral("VALUE");
      values.append(StoredValueText());
      isNull = Stored().isNull();
      return true;
    case 2:
      aSymbol = QStringLiteral("VALUEVISIBLE");
      // Only a text set for itself; a formatted one follows the value.
      values.append(TPlexo2CustomFieldData::GetValueVisible(0));
      isNull = !HasState(ds_SetValueVisible) || values.first().toString().isEmpty();
      return true;
    case 3:
      aSymbol = QStringLiteral("FORMULA");
      values.append(Formula(0));
      isNull = !HasState(ds_SetFormula);
      return true;
    default:
      return OwnParamValues(index - 3, aSymbol, values, isNull);
  }
}

bool TPlexo2Data::OwnParamValues(int, QString&, TVariants&, bool&) { return false; }

bool TPlexo2Data::LoadFromNode(TPlexo2XMLParser&, pugi::xml_node actualNode) {
  bool result = true;
  for (pugi::xml_node child = actualNode.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element && !LoadParamsFromNode(child, DataKeyRegister()))
      result = false;
  pugi::xml_attribute symbol = actualNode.attribute("S");
  if (!symbol) symbol = actualNode.attribute("SYMBOL");
  if (symbol) SetSymbol(QString::fromUtf8(symbol.value()));
  return result;
}

void TPlexo2Data::SaveToStrings(QStringList& aStrings, bool, bool) {
  pugi::xml_document document;
  pugi::xml_node node =
      document.append_child(DataKeyRegister().KeyNameByClass(ClassType()).toUtf8().constData());
  if (!Symbol().isEmpty()) node.append_attribute("S").set_value(Symbol().toUtf8().constData());
  QString name;
  TVariants values;
  bool isNull = true;
  for (int index = 1; GetParamValues(index, name, values, isNull); ++index) {
    if (isNull) continue;
    QStringList items;
    for (const QVariant& v : values) items.append(QuotedItem(v.toString()));
    node.append_child(name.toUtf8().constData())
        .append_child(pugi::node_pcdata)
        .set_value(items.join(u',').toUtf8().constData());
  }
  aStrings.append(Plexo2NodeText(node));
}

void TPlexo2Data::SetTypedValue(const QVariant& newValue) {
  const QVariant stored = Stored();
  if (!IsOfKind(newValue)) {
    // Only an empty text empties the field; any other value is ignored.
    Store(stored);
    if (IsEmptyString(newValue)) {
      Store(EmptyValue());
      Include(ds_SetValueVisible);
      Include(ds_Modified);
    }
    return;
  }
  if (stored == newValue && IsOfKind(stored)) {
    Store(stored);
    return;
  }
  QVariant converted;
  if (!Convert(newValue, converted)) {
    Store(stored);
    AddErr(TooLargeText());
    Include(ds_Modified);
    return;
  }
  Store(converted);
  Include(ds_Modified);
}

void TPlexo2Data::FieldDefChanged() {
  const QVariant stored = Stored();
  if (stored.isNull() || IsEmptyValue(stored) || !IsOfKind(stored)) return;
  QVariant converted;
  if (!Convert(stored, converted)) {
    AddErr(TooLargeText());
    return;
  }
  if (converted == stored) return;
  // The value read is put in the definition's terms: no change of the
  // user's, so the marks and a text given for display stay as they were.
  const TDataStates state = State();
  const bool visibleSet = HasState(ds_SetValueVisible);
  const QString visible = visibleSet ? TPlexo2CustomFieldData::GetValueVisible(0) : QString();
  Store(converted);
  if (visibleSet) TPlexo2CustomFieldData::SetValueVisible(0, visible);
  SetState(state);
}

QString TPlexo2Data::TypedValueVisible() const {
  if (HasState(ds_SetValueVisible)) return TPlexo2CustomFieldData::GetValueVisible(0);
  const QVariant stored = Stored();
  if (stored.isNull()) return {};
  if (IsOfKind(stored)) return FormatValueVisible(stored);
  return stored.toString();
}

// --- numbers ----------------------------------------------------------------------------

bool TPlexo2NumericData::AddParamValues(const QString& keyName, const TVariants& values) {
  if (!values.isEmpty() && KeyCode(keyName) == 10) {
    FThousandChar = values.first().toString();
    return true;
  }
  return TPlexo2Data::AddParamValues(keyName, values);
}

QString TPlexo2NumericData::GetThousandChar() const {
  if (!FThousandChar.isEmpty()) return FThousandChar;
  const TRDefaultParams document = DocumentDefaults();
  if (!document.ThousandChar.isEmpty()) return document.ThousandChar;
  if (auto* def = dynamic_cast<TPlexo2NumericFieldDefinition*>(FieldDef()))
    if (!def->ThousandChar().isEmpty()) return def->ThousandChar();
  return DesignDefaults().ThousandChar;
}

bool TPlexo2NumericData::OwnParamValues(int ownIndex, QString& aSymbol, TVariants& values,
                                        bool& isNull) {
  if (ownIndex != 1) return false;
  aSymbol = QStringLiteral("THOUSANDCHAR");
  values.append(FThousandChar);
  isNull = FThousandChar.isEmpty();
  return true;
}

QVariant TPlexo2OrdinalData::GetValue(int) const {
  const QVariant stored = Stored();
  if (IsIntegerVariant(stored)) return stored.toLongLong();
  if (IsFloatVariant(stored))
    return static_cast<qint64>(std::nearbyint(static_cast<double>(RealOf(stored))));
  return qint64(0);
}

bool TPlexo2OrdinalData::IsOfKind(const QVariant& value) const {
  return IsIntegerVariant(value) || IsFloatVariant(value);
}

bool TPlexo2OrdinalData::Convert(const QVariant& newValue, QVariant& converted) const {
  if (IsIntegerVariant(newValue)) {
    converted = newValue.toLongLong();
    return true;
  }
  const long double whole = std::nearbyint(RealOf(newValue));  // halves to even
  if (!std::isfinite(whole) || std::fabs(whole) >= 9.2e18L) return false;
  converted = static_cast<qint64>(whole);
  return true;
}

QString TPlexo2OrdinalData::FormatValueVisible(const QVariant& aValue) const {
  if (!dynamic_cast<TPlexo2OrdinalFieldDefinition*>(FieldDef())) return aValue.toString();
  const qint64 v = aValue.toLongLong();
  const QString digits =
      QString::number(v < 0 ? -static_cast<quint64>(v) : static_cast<quint64>(v));
  const QChar thousand = FirstOr(GetThousandChar(), GetDefaultFormatSettings().ThousandSeparator);
  QString text = GroupThousands(digits, thousand);
  if (v < 0) text.prepend(u'-');
  if (text.endsWith(u' ')) text.chop(1);
  return text;
}

QString TPlexo2OrdinalData::StoredValueText() const {
  const QVariant stored = Stored();
  return IsEmptyValue(stored) ? QString() : QString::number(GetValue(0).toLongLong());
}

QVariant TPlexo2OrdinalData::ValueFromText(const QString& text) const {
  bool ok = false;
  const qint64 v = text.toLongLong(&ok);
  return ok ? QVariant(v) : QVariant(text);
}

bool TPlexo2FloatData::AddParamValues(const QString& keyName, const TVariants& values) {
  if (!values.isEmpty() && KeyCode(keyName) == 11) {
    FDecimalChar = values.first().toString();
    return true;
  }
  return TPlexo2NumericData::AddParamValues(keyName, values);
}

QString TPlexo2FloatData::GetDecimalChar() const {
  if (!FDecimalChar.isEmpty()) return FDecimalChar;
  const TRDefaultParams document = DocumentDefaults();
  if (!document.DecimalChar.isEmpty()) return document.DecimalChar;
  if (auto* def = dynamic_cast<TPlexo2FloatFieldDefinition*>(FieldDef()))
    if (!def->DecimalChar().isEmpty()) return def->DecimalChar();
  return DesignDefaults().DecimalChar;
}

bool TPlexo2FloatData::OwnParamValues(int ownIndex, QString& aSymbol, TVariants& values,
                                      bool& isNull) {
  if (ownIndex != 2) return TPlexo2NumericData::OwnParamValues(ownIndex, aSymbol, values, isNull);
  aSymbol = QStringLiteral("DECIMALCHAR");
  values.append(FDecimalChar);
  isNull = FDecimalChar.isEmpty();
  return true;
}

QVariant TPlexo2FloatData::GetValue(int) const {
  const QVariant stored = Stored();
  return IsFloatVariant(stored) ? stored : QVariant(0.0);
}

bool TPlexo2FloatData::IsOfKind(const QVariant& value) const { return IsFloatVariant(value); }

bool TPlexo2FloatData::Convert(const QVariant& newValue, QVariant& converted) const {
  auto* def = dynamic_cast<TPlexo2FloatFieldDefinition*>(FieldDef());
  if (!def || (def->Round() == 0 && def->Dec() == 10)) {
    converted = newValue;
    return true;
  }
  long double rounded = 0;
  if (!RoundReal(RealOf(newValue), *def, rounded)) return false;
  converted = static_cast<double>(rounded);
  return true;
}

QString TPlexo2FloatData::TooLargeText() const {
  return QStringLiteral("Prawdopodobnie zbyt duża liczba.");
}

QString TPlexo2FloatData::StoredValueText() const {
  const QVariant stored = Stored();
  if (IsEmptyValue(stored)) return {};
  if (IsCurrencyVariant(stored)) {
    const std::int64_t v = stored.value<TPlexo2Currency>().Value;
    const std::uint64_t a =
        v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    return QStringLiteral("%1%2.%3")
        .arg(v < 0 ? QStringLiteral("-") : QString())
        .arg(a / 10000)
        .arg(a % 10000, 4, 10, QChar(u'0'));
  }
  return IsFloatVariant(stored) ? RealText(RealOf(stored)) : stored.toString();
}

QVariant TPlexo2FloatData::ValueFromText(const QString& text) const {
  double v = 0;
  return ParseRealText(text, v) ? QVariant(v) : QVariant(text);
}

QString TPlexo2FloatData::FormatValueVisible(const QVariant& aValue) const {
  auto* def = dynamic_cast<TPlexo2CurrencyFieldDefinition*>(FieldDef());
  if (!def) {
    // The regional form: decimal separator, no grouping.
    QString text = IsCurrencyVariant(aValue) ? ParamValueText(aValue)
                                             : QString::number(aValue.toDouble(), 'g', 15);
    return text.replace(u'.', GetDefaultFormatSettings().DecimalSeparator);
  }
  const QChar decimal = FirstOr(GetDecimalChar(), u',');
  QChar thousand = FirstOr(GetThousandChar(), GetDefaultFormatSettings().ThousandSeparator);
  if (thousand == decimal) thousand = decimal == u',' ? u'.' : u' ';
  const int dec = def->Dec();
  QString plain;
  bool negative = false;
  if (IsCurrencyVariant(aValue)) {
    // Exact on the amount's four decimals.
    const std::int64_t units = aValue.value<TPlexo2Currency>().Value;
    negative = units < 0;
    const std::uint64_t a =
        negative ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    std::uint64_t whole = a / 10000;
    QString fraction = QStringLiteral("%1").arg(a % 10000, 4, 10, QChar(u'0'));
    if (dec < 4) {
      const std::uint64_t step = static_cast<std::uint64_t>(std::pow(10, 4 - dec));
      std::uint64_t r = (a + step / 2) / step;  // halves away from zero
      std::uint64_t scale = static_cast<std::uint64_t>(std::pow(10, dec));
      whole = r / scale;
      fraction = dec == 0 ? QString() : QStringLiteral("%1").arg(r % scale, dec, 10, QChar(u'0'));
    } else {
      fraction = fraction.leftJustified(dec, u'0');
    }
    plain = QString::number(whole) + (fraction.isEmpty() ? QString() : u'.' + fraction);
    negative =
        negative && (whole != 0 || fraction.contains(QRegularExpression(QStringLiteral("[1-9]"))));
  } else {
    const double v = aValue.toDouble();
    plain = QString::number(std::fabs(v), 'f', dec);
    negative = v < 0 && plain.contains(QRegularExpression(QStringLiteral("[1-9]")));
  }
  const qsizetype point = plain.indexOf(u'.');
  QString text = GroupThousands(point < 0 ? plain : plain.left(point), thousand);
  if (point >= 0) text += decimal + plain.mid(point + 1);
  if (negative) text.prepend(u'-');
  if (text.endsWith(u' ')) text.chop(1);
  if (dec == 10 && point >= 0) {
    while (text.size() > 1 && text.endsWith(u'0')) text.chop(1);
    if (text.size() > 1 && text.endsWith(decimal)) text.chop(1);
  }
  return text;
}

bool TPlexo2CurrencyData::Convert(const QVariant& newValue, QVariant& converted) const {
  auto* def = dynamic_cast<TPlexo2CurrencyFieldDefinition*>(FieldDef());
  if (def && def->Round() == 0 && def->Dec() == 10) {
    converted = newValue;
    return true;
  }
  TPlexo2Currency amount;
  if (!ToCurrency(newValue, amount)) return false;
  if (def) {
    const auto e = static_cast<std::int8_t>(
        GetDecimalMagnitude(static_cast<std::uint8_t>(def->Dec()), def->Round()));
    if (e > 14) return false;
    switch (def->RoundType()) {
      case rt_Nearest:
        amount.Value = RoundCurrValue(e, amount.Value);
        break;
      case rt_Down:
      case rt_Trunc:
        amount.Value = TruncCurrency(e, amount.Value);
        break;
      case rt_Up:
        amount.Value = RoundUpCurrency(e, amount.Value);
        break;
    }
  }
  converted = QVariant::fromValue(amount);
  return true;
}

QString TPlexo2CurrencyData::TooLargeText() const {
  return QStringLiteral("Prawdopodobnie zbyt duża kwota.");
}

QVariant TPlexo2CurrencyData::ValueFromText(const QString& text) const {
  // The amount exactly, on its four decimals.
  static const QRegularExpression pattern(
      QStringLiteral("^(-?)([0-9]{1,14})(?:\\.([0-9]{1,4}))?$"));
  const QRegularExpressionMatch m = pattern.match(text);
  if (!m.hasMatch()) return text;
  std::int64_t v =
      m.captured(2).toLongLong() * 10000 + m.captured(3).leftJustified(4, u'0').toLongLong();
  if (!m.captured(1).isEmpty()) v = -v;
  return QVariant::fromValue(TPlexo2Currency{v});
}

// --- dates ---------------------------------------------------------------------------

bool TPlexo2DateTimeData::AddParamValues(const QString& keyName, const TVariants& values) {
  if (!values.isEmpty()) {
    const int code = KeyCode(keyName);
    if (code == 12) {
      FDateChar = values.first().toString();
      return true;
    }
    if (code == 13) {
      FDateFormat = values.first().toString();
      return true;
    }
  }
  return TPlexo2Data::AddParamValues(keyName, values);
}

QString TPlexo2DateTimeData::GetDateChar() const {
  if (!FDateChar.isEmpty()) return FDateChar;
  const TRDefaultParams document = DocumentDefaults();
  if (!document.DateChar.isEmpty()) return document.DateChar;
  if (auto* def = dynamic_cast<TPlexo2DateFieldDefinition*>(FieldDef()))
    if (!def->DateChar().isEmpty()) return def->DateChar();
  return DesignDefaults().DateChar;
}

QString TPlexo2DateTimeData::GetDateFormat() const {
  if (!FDateFormat.isEmpty()) return FDateFormat;
  const TRDefaultParams document = DocumentDefaults();
  if (!document.DateFormat.isEmpty()) return document.DateFormat;
  if (auto* def = dynamic_cast<TPlexo2DateFieldDefinition*>(FieldDef()))
    if (!def->DateFormat().isEmpty()) return def->DateFormat();
  return DesignDefaults().DateFormat;
}

bool TPlexo2DateTimeData::OwnParamValues(int ownIndex, QString& aSymbol, TVariants& values,
                                         bool& isNull) {
  if (ownIndex == 1) {
    aSymbol = QStringLiteral("DATECHAR");
    values.append(FDateChar);
    isNull = FDateChar.isEmpty();
    return true;
  }
  if (ownIndex == 2) {
    aSymbol = QStringLiteral("DATEFORMAT");
    values.append(FDateFormat);
    isNull = FDateFormat.isEmpty();
    return true;
  }
  return false;
}

QVariant TPlexo2DateData::GetValue(int) const {
  const QVariant stored = Stored();
  return stored.typeId() == QMetaType::QDate ? stored : QVariant(0);
}

bool TPlexo2DateData::IsOfKind(const QVariant& value) const {
  return value.typeId() == QMetaType::QDate && value.toDate().isValid();
}

bool TPlexo2DateData::Convert(const QVariant& newValue, QVariant& converted) const {
  converted = newValue.toDate();
  return true;
}

QString TPlexo2DateData::FormatValueVisible(const QVariant& aValue) const {
  auto* def = dynamic_cast<TPlexo2DateFieldDefinition*>(FieldDef());
  const TFormatSettings regional = GetDefaultFormatSettings();
  if (!def)
    return FormatDateByPicture(aValue.toDate(), regional.ShortDateFormat, regional.DateSeparator);
  const QString picture =
      def->DateFormat().isEmpty() ? regional.ShortDateFormat : def->DateFormat();
  return FormatDateByPicture(aValue.toDate(), picture,
                             FirstOr(def->DateChar(), regional.DateSeparator));
}

QString TPlexo2DateData::StoredValueText() const {
  const QVariant stored = Stored();
  if (IsEmptyValue(stored)) return {};
  return stored.typeId() == QMetaType::QDate ? stored.toDate().toString(Qt::ISODate)
                                             : stored.toString();
}

QVariant TPlexo2DateData::ValueFromText(const QString& text) const {
  static const QRegularExpression pattern(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}$"));
  if (!pattern.match(text).hasMatch()) return text;
  const QDate date = QDate::fromString(text, Qt::ISODate);
  return date.isValid() ? QVariant(date) : QVariant(text);
}

// --- tick boxes ------------------------------------------------------------------------

QVariant TPlexo2BitsData::GetValue(int index) const {
  const QVariant stored = Stored();
  if (index < 1) return stored;
  const QString text = stored.toString();
  return index <= text.size() ? QString(text[index - 1]) : QString();
}

QString TPlexo2BitsData::GetValueVisible(int index) const {
  if (!HasState(ds_SetValueVisible)) return GetValue(index).toString();
  const QString text = TPlexo2CustomFieldData::GetValueVisible(0);
  if (index < 1) return text;
  return index <= text.size() ? QString(text[index - 1]) : QString();
}

void TPlexo2BitsData::SetValue(int index, const QVariant& newValue) {
  if (index < 1) {
    TPlexo2CustomFieldData::SetValue(0, newValue);
    return;
  }
  const QString given = newValue.toString();
  const QChar mark = given.isEmpty() ? QChar(u'0') : given[0];
  QString text = Stored().toString();
  if (text.size() < index) text = text.leftJustified(index, u'0');
  text[index - 1] = mark;
  // The other boxes of the same group are cleared.
  auto* bits = FieldDef();
  if (bits) {
    auto* box = dynamic_cast<TPlexo2BooleanFieldDefinition*>(bits->GetSubField(index - 1));
    if (box && box->Group() != 0)
      for (int i = 0; i < text.size(); ++i) {
        if (i == index - 1) continue;
        auto* other = dynamic_cast<TPlexo2BooleanFieldDefinition*>(bits->GetSubField(i));
        if (other && other->Group() == box->Group()) text[i] = u'0';
      }
  }
  TPlexo2CustomFieldData::SetValue(0, text);
}

}  // namespace app
