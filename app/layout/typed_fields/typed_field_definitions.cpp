/*
 * Turns the settings of a form's field definitions into named parameters and back, and creates the
 * data item that holds a filled value for text, number, amount, date and bits fields.
 * AddParamValues goes up the class chain first and tries its own key codes only when the parents
 * did not take the key. GetParamValues runs the other way: it serves the common keys itself and
 * passes the rest to the OwnParamValues of the concrete kind. UpdateDefaultParams fills separators
 * and the date format still empty from the document, then from the regional settings. Tick boxes
 * and their bits field refer to each other by ID.
 */
#include "app/layout/typed_fields/typed_field_definitions.h"

#include "app/framework/util/text/text_routines.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/layout_check.h"
#include "app/layout/typed_fields/typed_field_data.h"
#include "app/layout/xml/layout_vocabulary.h"
#include "shared/exception.h"

namespace app {

namespace {

// The order here is the order in which GetParamValues hands out the common keys: index 1 gives
// code 1, index 3 gives code 4. The array is read at index - 1 for each index up to
// kCommonKeyCount, so the two must agree in length.
constexpr int kCommonKeys[] = {1, 2, 4, 5, 6};

QVariant CurrencyVariant(TPlexo2Currency v) { return QVariant::fromValue(v); }

// A real number as an amount: halves of the fourth decimal go to the even
// neighbour, as every conversion of a real into an amount does.
TPlexo2Currency CurrencyOf(const QVariant& v) {
  // An amount passes through untouched, since a detour over double would lose digits in large
  // values.
  if (v.metaType() == QMetaType::fromType<TPlexo2Currency>()) return v.value<TPlexo2Currency>();
  // Amounts are counted in ten-thousandths. 0.03125 gives 312.5 units and becomes 312, while
  // 0.09375 gives 937.5 and becomes 938. This relies on the default rounding mode, which nearbyint
  // follows.
  const long double units = std::nearbyint(static_cast<long double>(v.toDouble()) * 10000);
  // The bound lies just under the largest 64-bit integer, about 9.22e18, so the cast below cannot
  // overflow. Infinite, undefined and larger values give 0.
  if (!std::isfinite(units) || std::fabs(units) >= 9.2e18L) return TPlexo2Currency{0};
  return TPlexo2Currency{static_cast<std::int64_t>(units)};
}

// A setting that already has text wins, then the document's, then the regional character. The
// result is never empty, so a second call with another document leaves the setting as it is.
void FillEmpty(QString& setting, const QString& fromDocument, QChar regional) {
  if (!setting.isEmpty()) return;
  setting = !fromDocument.isEmpty() ? fromDocument : QString(regional);
}

}  // namespace

// --- TPlexo2FieldDef ----------------------------------------------------------------

int TPlexo2FieldDef::KeyCode(const QString& keyName) const {
  // Codes are looked up per class type, so the same number means different things in different
  // kinds: 15 is the mask of a text field but the lower limit of a number. A case label holds only
  // within its own class.
  return GraphicsKeyRegister().ValueIDByName(ClassType(), keyName);
}

bool TPlexo2FieldDef::AddParamValues(const QString& keyName, const TVariants& values) {
  // An empty list counts as handled and changes nothing. The overrides call this method first and
  // stop on true, which is why they can use values.first() without a check of their own.
  if (values.isEmpty()) return true;
  // ID is matched by name, in any letter case, before the key register is asked, just as
  // GetParamValues gives it out at index 0 without a code.
  if (keyName.compare(u"ID", Qt::CaseInsensitive) == 0) {
    SetID(values.first().toInt());
    return true;
  }
  switch (KeyCode(keyName)) {
    case 1:
      SetSymbol(values.first().toString());
      return true;
    case 2:
      SetDisplaySymbol(values.first().toString());
      return true;
    case 4: {
      std::vector<TRGraphicElementsID> ids;
      // IDs read from parameters are entered as lasting ones, and the new list replaces the old
      // one whole.
      for (const QVariant& v : values) ids.push_back({v.toInt(), false});
      SetGraphicElementsID(ids);
      return true;
    }
    case 5:
      SetCaption(values.first().toString());
      return true;
    case 6:
      SetNoEditing(values.first().toBool());
      return true;
    default:
      return false;
  }
}

// Index 0 is the ID, the next ones are the common keys, and the own keys of the kind follow. The
// result is false only past the last index, so a caller can count up until then. An unset
// parameter still returns true with its name, and isNull tells that it has no value.
bool TPlexo2FieldDef::GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) {
  aSymbol.clear();
  values.clear();
  isNull = true;
  if (index == 0) {
    aSymbol = QStringLiteral("ID");
    if (ID() != 0) {
      values.append(ID());
      isNull = false;
    }
    return true;
  }
  const std::vector<int> own = OwnKeyCodes();
  if (index < 1 || index > kCommonKeyCount + static_cast<int>(own.size())) return false;
  // With five common keys, index 5 reads the last of them and index 6 reads own[0].
  const int code = index <= kCommonKeyCount ? kCommonKeys[index - 1]
                                            : own[static_cast<size_t>(index - kCommonKeyCount - 1)];
  aSymbol = GraphicsKeyRegister().ValueNameByID(ClassType(), code);
  switch (code) {
    case 1:
      values.append(Symbol());
      isNull = Symbol().isEmpty();
      break;
    case 2:
      values.append(DisplaySymbol());
      isNull = DisplaySymbol().isEmpty();
      break;
    case 4:
      // Temporary elements are left out: of the IDs 3, 7 (temporary) and 9 only 3 and 9 are given.
      // If all are temporary, the parameter is null.
      for (const TRGraphicElementsID& e : GraphicElementsID())
        if (!e.Temporary) values.append(e.ID);
      isNull = values.isEmpty();
      break;
    case 5:
      values.append(Caption());
      isNull = Caption().isEmpty();
      break;
    case 6:
      values.append(NoEditing());
      // Only a true flag counts as set; false is reported as null.
      isNull = !NoEditing();
      break;
    default:
      // Values was cleared above, and the OwnParamValues methods that test it for emptiness depend
      // on that.
      isNull = !OwnParamValues(code, values);
      break;
  }
  return true;
}

// Without aCopy the parent's result goes back unchanged. With it, the common settings are carried
// over, including the temporary graphic elements that GetParamValues leaves out.
TPlexo2BasicGraph* TPlexo2FieldDef::GetDuplicate(bool aCopy) {
  TPlexo2BasicGraph* result = TPlexo2FieldDefinition::GetDuplicate(aCopy);
  if (!aCopy) return result;
  auto* copy = dynamic_cast<TPlexo2FieldDefinition*>(result);
  LAYOUT_CHECK(copy != nullptr);
  copy->SetDisplaySymbol(DisplaySymbol());
  copy->SetGraphicElementsID(GraphicElementsID());
  copy->SetSubType(SubType());
  copy->SetSymbol(Symbol());
  copy->SetNoEditing(NoEditing());
  copy->SetCaption(Caption());
  return copy;
}

// --- text ------------------------------------------------------------------------------

bool TPlexo2StringFieldDefinition::AddParamValues(const QString& keyName, const TVariants& values) {
  if (TPlexo2FieldDef::AddParamValues(keyName, values)) return true;
  switch (KeyCode(keyName)) {
    case 15:
      FMask = values.first().toString();
      return true;
    case 16:
      FMaxLength = values.first().toInt();
      return true;
    default:
      return false;
  }
}

// Returns true when the code has a value to give. An empty mask and a length of 0 stand for not
// set.
bool TPlexo2StringFieldDefinition::OwnParamValues(int code, TVariants& values) {
  if (code == 15 && !FMask.isEmpty()) values.append(FMask);
  if (code == 16 && FMaxLength != 0) values.append(FMaxLength);
  return !values.isEmpty();
}

TPlexo2CustomFieldData* TPlexo2StringFieldDefinition::CreateDataField(
    TPlexo2CustomFormulData* aFormulData) {
  auto* data = new TPlexo2StringData(this, aFormulData);
  // The data item takes over the symbol the definition has at this moment.
  data->SetSymbol(Symbol());
  return data;
}

// --- numbers ---------------------------------------------------------------------------

bool TPlexo2NumericFieldDefinition::AddParamValues(const QString& keyName,
                                                   const TVariants& values) {
  if (TPlexo2FieldDef::AddParamValues(keyName, values)) return true;
  if (KeyCode(keyName) != 10) return false;
  FThousandChar = values.first().toString();
  return true;
}

bool TPlexo2NumericFieldDefinition::OwnParamValues(int code, TVariants& values) {
  if (code == 10 && !FThousandChar.isEmpty()) values.append(FThousandChar);
  return !values.isEmpty();
}

bool TPlexo2RealFieldDefinition::AddParamValues(const QString& keyName, const TVariants& values) {
  if (TPlexo2NumericFieldDefinition::AddParamValues(keyName, values)) return true;
  const QVariant& v = values.first();
  switch (KeyCode(keyName)) {
    case 11:
      FDecimalChar = v.toString();
      return true;
    case 17:
      SetDec(v.toInt());
      return true;
    case 20:
      FRoundType = static_cast<TPlexo2RoundType>(v.toInt());
      return true;
    default:
      return false;
  }
}

// The numeric codes append their value even when it equals the default, so the return value
// decides and not the list: with FDec at 0 the list holds 0 but the result is false.
bool TPlexo2RealFieldDefinition::OwnParamValues(int code, TVariants& values) {
  switch (code) {
    case 11:
      if (!FDecimalChar.isEmpty()) values.append(FDecimalChar);
      return !values.isEmpty();
    case 17:
      values.append(FDec);
      return FDec != 0;
    case 20:
      values.append(static_cast<int>(FRoundType));
      return FRoundType != rt_Nearest;
    default:
      return TPlexo2NumericFieldDefinition::OwnParamValues(code, values);
  }
}

void TPlexo2RealFieldDefinition::UpdateDefaultParams(const QString& formulDataID) {
  TRDefaultParams params;
  // Without a form design params stays empty, and the regional characters are used.
  if (FormulDesign()) FormulDesign()->GetDefaultParams(this, formulDataID, params);
  const TFormatSettings regional = GetDefaultFormatSettings();
  FillEmpty(FDecimalChar, params.DecimalChar, regional.DecimalSeparator);
  // The thousand character belongs to the parent class, so it is filled in a local copy and set
  // back through the setter.
  QString thousand = ThousandChar();
  FillEmpty(thousand, params.ThousandChar, regional.ThousandSeparator);
  SetThousandChar(thousand);
}

// Codes 11, 17 and 20 are already taken by the real-number parent, and 10 by the numeric one, so
// only the limits and the rounding step are left here.
bool TPlexo2FloatFieldDefinition::AddParamValues(const QString& keyName, const TVariants& values) {
  if (TPlexo2RealFieldDefinition::AddParamValues(keyName, values)) return true;
  const QVariant& v = values.first();
  switch (KeyCode(keyName)) {
    case 15:
      FMin = v.toDouble();
      return true;
    case 16:
      FMax = v.toDouble();
      return true;
    case 18:
      FRound = v.toFloat();
      return true;
    default:
      return false;
  }
}

bool TPlexo2FloatFieldDefinition::OwnParamValues(int code, TVariants& values) {
  switch (code) {
    case 15:
      // The limits travel as double in both directions. A limit of 0 is reported as not set.
      values.append(static_cast<double>(FMin));
      return FMin != 0;
    case 16:
      values.append(static_cast<double>(FMax));
      return FMax != 0;
    case 18:
      values.append(FRound);
      return FRound != 0;
    default:
      return TPlexo2RealFieldDefinition::OwnParamValues(code, values);
  }
}

TPlexo2CustomFieldData* TPlexo2FloatFieldDefinition::CreateDataField(
    TPlexo2CustomFormulData* aFormulData) {
  auto* data = new TPlexo2FloatData(this, aFormulData);
  data->SetSymbol(Symbol());
  return data;
}

bool TPlexo2CurrencyFieldDefinition::AddParamValues(const QString& keyName,
                                                    const TVariants& values) {
  if (TPlexo2RealFieldDefinition::AddParamValues(keyName, values)) return true;
  const QVariant& v = values.first();
  switch (KeyCode(keyName)) {
    case 15:
      // Limits given as text or real numbers are rounded to four decimals here: 12.5 is kept as
      // 125000 units.
      FMin = CurrencyOf(v);
      return true;
    case 16:
      FMax = CurrencyOf(v);
      return true;
    case 18:
      FRound = v.toDouble();
      return true;
    default:
      return false;
  }
}

bool TPlexo2CurrencyFieldDefinition::OwnParamValues(int code, TVariants& values) {
  switch (code) {
    case 15:
      // Handed out as an amount rather than a double, so CurrencyOf takes it back without
      // rounding.
      values.append(CurrencyVariant(FMin));
      return FMin.Value != 0;
    case 16:
      values.append(CurrencyVariant(FMax));
      return FMax.Value != 0;
    case 18:
      values.append(FRound);
      return FRound != 0;
    default:
      return TPlexo2RealFieldDefinition::OwnParamValues(code, values);
  }
}

TPlexo2CustomFieldData* TPlexo2CurrencyFieldDefinition::CreateDataField(
    TPlexo2CustomFormulData* aFormulData) {
  auto* data = new TPlexo2CurrencyData(this, aFormulData);
  data->SetSymbol(Symbol());
  return data;
}

bool TPlexo2OrdinalFieldDefinition::AddParamValues(const QString& keyName,
                                                   const TVariants& values) {
  if (TPlexo2NumericFieldDefinition::AddParamValues(keyName, values)) return true;
  switch (KeyCode(keyName)) {
    case 15:
      FMin = values.first().toInt();
      return true;
    case 16:
      FMax = values.first().toInt();
      return true;
    default:
      return false;
  }
}

bool TPlexo2OrdinalFieldDefinition::OwnParamValues(int code, TVariants& values) {
  if (code == 15) values.append(FMin);
  if (code == 16) values.append(FMax);
  // The value is in the list even when it is 0, so the limits are compared directly instead of
  // testing the list.
  return (code == 15 && FMin != 0) || (code == 16 && FMax != 0);
}

TPlexo2CustomFieldData* TPlexo2OrdinalFieldDefinition::CreateDataField(
    TPlexo2CustomFormulData* aFormulData) {
  auto* data = new TPlexo2OrdinalData(this, aFormulData);
  data->SetSymbol(Symbol());
  return data;
}

// --- dates -----------------------------------------------------------------------------

bool TPlexo2DateFieldDefinition::AddParamValues(const QString& keyName, const TVariants& values) {
  if (TPlexo2FieldDef::AddParamValues(keyName, values)) return true;
  const QVariant& v = values.first();
  switch (KeyCode(keyName)) {
    case 15:
      // Only a real date value replaces the limit. Anything else, such as text, keeps the old
      // limit, yet the key still counts as handled.
      if (v.typeId() == QMetaType::QDate) FMin = v.toDate();
      return true;
    case 16:
      if (v.typeId() == QMetaType::QDate) FMax = v.toDate();
      return true;
    case 17:
      FDateFormat = v.toString();
      return true;
    case 18:
      FDateChar = v.toString();
      return true;
    default:
      return false;
  }
}

bool TPlexo2DateFieldDefinition::OwnParamValues(int code, TVariants& values) {
  switch (code) {
    case 15:
      if (FMin.isValid()) values.append(FMin);
      break;
    case 16:
      if (FMax.isValid()) values.append(FMax);
      break;
    case 17:
      if (!FDateFormat.isEmpty()) values.append(FDateFormat);
      break;
    case 18:
      if (!FDateChar.isEmpty()) values.append(FDateChar);
      break;
    default:
      break;
  }
  return !values.isEmpty();
}

TPlexo2CustomFieldData* TPlexo2DateFieldDefinition::CreateDataField(
    TPlexo2CustomFormulData* aFormulData) {
  auto* data = new TPlexo2DateData(this, aFormulData);
  data->SetSymbol(Symbol());
  return data;
}

void TPlexo2DateFieldDefinition::UpdateDefaultParams(const QString& formulDataID) {
  TRDefaultParams params;
  if (FormulDesign()) FormulDesign()->GetDefaultParams(this, formulDataID, params);
  const TFormatSettings regional = GetDefaultFormatSettings();
  // The format is a whole pattern and not a single character, so it cannot go through FillEmpty,
  // but the order of sources is the same.
  if (FDateFormat.isEmpty())
    FDateFormat = !params.DateFormat.isEmpty() ? params.DateFormat : regional.ShortDateFormat;
  FillEmpty(FDateChar, params.DateChar, regional.DateSeparator);
}

// --- tick boxes ------------------------------------------------------------------------

bool TPlexo2BooleanFieldDefinition::AddParamValues(const QString& keyName,
                                                   const TVariants& values) {
  if (TPlexo2FieldDef::AddParamValues(keyName, values)) return true;
  switch (KeyCode(keyName)) {
    case 15:
      FGroup = values.first().toInt();
      return true;
    case 16:
      FBitsFieldID = values.first().toInt();
      return true;
    default:
      return false;
  }
}

bool TPlexo2BooleanFieldDefinition::OwnParamValues(int code, TVariants& values) {
  // Any other code gives 0 and so ends as not set, the same as a group or bits field ID of 0.
  const int v = code == 15 ? FGroup : code == 16 ? FBitsFieldID : 0;
  if (v != 0) values.append(v);
  return v != 0;
}

TPlexo2FieldDefinition* TPlexo2BooleanFieldDefinition::GetMainField() const {
  // The bits field is looked up by its ID on each call and no pointer is kept. ID 0 means the box
  // belongs to none.
  return FBitsFieldID == 0 ? nullptr : GetDataFieldByID(FBitsFieldID);
}

// Replaces an entry in the existing list and never extends it; an index outside the list throws.
void TPlexo2BitsFieldDefinition::SetBoolFieldID(int index, int aID) {
  if (index < 0 || index >= BoolFieldCount()) throw vaxo::Exception("Przekoczenie zakresu.");
  FBoolFields[static_cast<size_t>(index)] = aID;
}

bool TPlexo2BitsFieldDefinition::AddParamValues(const QString& keyName, const TVariants& values) {
  if (TPlexo2FieldDef::AddParamValues(keyName, values)) return true;
  if (KeyCode(keyName) != 15) return false;
  // The list is rebuilt in the order given, because the position of an ID is the index of its box.
  FBoolFields.clear();
  for (const QVariant& v : values) FBoolFields.push_back(v.toInt());
  return true;
}

bool TPlexo2BitsFieldDefinition::OwnParamValues(int code, TVariants& values) {
  // Zero IDs are written too, since dropping them would shift the boxes behind: 12, 0, 14 must
  // come back with 14 still at index 2.
  if (code == 15)
    for (int id : FBoolFields) values.append(id);
  return !values.isEmpty();
}

TPlexo2CustomFieldData* TPlexo2BitsFieldDefinition::CreateDataField(
    TPlexo2CustomFormulData* aFormulData) {
  auto* data = new TPlexo2BitsData(this, aFormulData);
  data->SetSymbol(Symbol());
  return data;
}

TPlexo2FieldDefinition* TPlexo2BitsFieldDefinition::GetSubField(int index) const {
  const int id = GetSubFieldID(index);
  return id == 0 ? nullptr : GetDataFieldByID(id);
}

int TPlexo2BitsFieldDefinition::GetSubFieldID(int index) const {
  // An index out of range gives 0, the same as an empty place, and GetSubField turns both into a
  // null pointer.
  return index >= 0 && index < BoolFieldCount() ? FBoolFields[static_cast<size_t>(index)] : 0;
}

// Gives the first match, or -1 when the ID is not listed. Asking for 0 finds the first empty
// place.
int TPlexo2BitsFieldDefinition::IndexOfSubField(int aSubFieldID) const {
  for (int i = 0; i < BoolFieldCount(); ++i)
    if (FBoolFields[static_cast<size_t>(i)] == aSubFieldID) return i;
  return -1;
}

}  // namespace app
