#pragma once
// The typed values of a filled document's fields: text, whole numbers,
// fractional numbers, amounts, dates and groups of tick boxes. Each kind
// takes values set from outside or read from the document-data XML,
// rounds them by its field definition and formats the text a painter
// draws with the number and date characters of the data item, the
// document, the definition or the design, the first that is set.
#include <QString>
#include <QVariant>

#include "app/layout/core/param_values.h"
#include "app/layout/fields/field_data.h"

namespace app {

class TPlexo2Data : public TPlexo2CustomFieldData {
 public:
  explicit TPlexo2Data(TPlexo2FieldDefinition* aFieldDef = nullptr,
                       TPlexo2CustomFormulData* aFormulData = nullptr)
      : TPlexo2CustomFieldData(aFieldDef, aFormulData) {}

  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  // Index 0 the symbol ("S"), then VALUE, VALUEVISIBLE, FORMULA and the
  // own characters, each null when not set.
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  // Every child as a parameter, then the symbol from "S" or "SYMBOL".
  bool LoadFromNode(TPlexo2XMLParser& xmlParser, pugi::xml_node actualNode) override;
  // The element with its symbol and parameters, written so that reading
  // it back restores them: values that hold commas or blanks are quoted.
  void SaveToStrings(QStringList& aStrings, bool aFormulsDefinitions, bool aFormulData) override;

 protected:
  // The stored value in the text form the reader of VALUE takes back.
  virtual QString StoredValueText() const;
  // The own keys and values past the common ones (codes of the data
  // register).
  virtual bool OwnParamValues(int ownIndex, QString& aSymbol, TVariants& values, bool& isNull);
  // The value read from VALUE; the writer's own text forms of numbers and
  // dates are taken as such, anything else is set as text.
  virtual QVariant ValueFromText(const QString& text) const { return text; }
  int KeyCode(const QString& keyName) const;
  // The settings of the document, then the design's for this definition.
  TRDefaultParams DocumentDefaults() const;
  TRDefaultParams DesignDefaults() const;
  // The stored value as it stands (null, the empty integer or a value).
  QVariant Stored() const { return TPlexo2CustomFieldData::GetValue(0); }
  // Stores without further conversion; the visible text follows it again.
  void Store(const QVariant& value) { TPlexo2CustomFieldData::SetValue(0, value); }
  // Shared SetValue of the number and date kinds.
  void SetTypedValue(const QVariant& newValue);
  // A value stored before the definition came is rounded by it now.
  void FieldDefChanged() override;
  virtual bool IsOfKind(const QVariant& value) const = 0;
  // False when the value is too large for the rounding.
  virtual bool Convert(const QVariant& newValue, QVariant& converted) const = 0;
  virtual QString TooLargeText() const { return {}; }
  // GetValueVisible of the typed kinds.
  QString TypedValueVisible() const;
};

class TPlexo2StringData : public TPlexo2Data {
 public:
  PLEXO2_CLASS(TPlexo2StringData)
  using TPlexo2Data::TPlexo2Data;

 protected:
  bool IsOfKind(const QVariant&) const override { return true; }
  bool Convert(const QVariant& v, QVariant& out) const override {
    out = v;
    return true;
  }
};

class TPlexo2NumericData : public TPlexo2Data {
 public:
  using TPlexo2Data::TPlexo2Data;
  QString ThousandChar() const { return GetThousandChar(); }
  void SetThousandChar(const QString& v) { FThousandChar = v; }
  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  virtual QString GetThousandChar() const;

 protected:
  bool OwnParamValues(int ownIndex, QString& aSymbol, TVariants& values, bool& isNull) override;
  QString FThousandChar;
};

class TPlexo2OrdinalData : public TPlexo2NumericData {
 public:
  PLEXO2_CLASS(TPlexo2OrdinalData)
  using TPlexo2NumericData::TPlexo2NumericData;
  QVariant GetValue(int index) const override;
  QString GetValueVisible(int) const override { return TypedValueVisible(); }
  void SetValue(int, const QVariant& newValue) override { SetTypedValue(newValue); }
  QString FormatValueVisible(const QVariant& aValue) const override;

 protected:
  QString StoredValueText() const override;
  QVariant ValueFromText(const QString& text) const override;
  bool IsOfKind(const QVariant& value) const override;
  bool Convert(const QVariant& newValue, QVariant& converted) const override;
};

class TPlexo2FloatData : public TPlexo2NumericData {
 public:
  PLEXO2_CLASS(TPlexo2FloatData)
  using TPlexo2NumericData::TPlexo2NumericData;
  QString DecimalChar() const { return GetDecimalChar(); }
  void SetDecimalChar(const QString& v) { FDecimalChar = v; }
  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  virtual QString GetDecimalChar() const;

  QVariant GetValue(int index) const override;
  QString GetValueVisible(int) const override { return TypedValueVisible(); }
  void SetValue(int, const QVariant& newValue) override { SetTypedValue(newValue); }
  QString FormatValueVisible(const QVariant& aValue) const override;

 protected:
  bool OwnParamValues(int ownIndex, QString& aSymbol, TVariants& values, bool& isNull) override;
  QString StoredValueText() const override;
  QVariant ValueFromText(const QString& text) const override;
  bool IsOfKind(const QVariant& value) const override;
  bool Convert(const QVariant& newValue, QVariant& converted) const override;
  QString TooLargeText() const override;
  QString FDecimalChar;
};

class TPlexo2CurrencyData : public TPlexo2FloatData {
 public:
  PLEXO2_CLASS(TPlexo2CurrencyData)
  using TPlexo2FloatData::TPlexo2FloatData;

 protected:
  QVariant ValueFromText(const QString& text) const override;
  bool Convert(const QVariant& newValue, QVariant& converted) const override;
  QString TooLargeText() const override;
};

class TPlexo2DateTimeData : public TPlexo2Data {
 public:
  using TPlexo2Data::TPlexo2Data;
  QString DateChar() const { return GetDateChar(); }
  void SetDateChar(const QString& v) { FDateChar = v; }
  QString DateFormat() const { return GetDateFormat(); }
  void SetDateFormat(const QString& v) { FDateFormat = v; }
  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  virtual QString GetDateChar() const;
  virtual QString GetDateFormat() const;

 protected:
  bool OwnParamValues(int ownIndex, QString& aSymbol, TVariants& values, bool& isNull) override;
  QString FDateChar;
  QString FDateFormat;
};

class TPlexo2DateData : public TPlexo2DateTimeData {
 public:
  PLEXO2_CLASS(TPlexo2DateData)
  using TPlexo2DateTimeData::TPlexo2DateTimeData;
  QVariant GetValue(int index) const override;
  QString GetValueVisible(int) const override { return TypedValueVisible(); }
  void SetValue(int, const QVariant& newValue) override { SetTypedValue(newValue); }
  QString FormatValueVisible(const QVariant& aValue) const override;

 protected:
  QString StoredValueText() const override;
  QVariant ValueFromText(const QString& text) const override;
  bool IsOfKind(const QVariant& value) const override;
  bool Convert(const QVariant& newValue, QVariant& converted) const override;
};

// The boxes of a bits field, one character each ("0" or "1").
class TPlexo2BitsData : public TPlexo2Data {
 public:
  PLEXO2_CLASS(TPlexo2BitsData)
  using TPlexo2Data::TPlexo2Data;
  QVariant GetValue(int index) const override;
  QString GetValueVisible(int index) const override;
  void SetValue(int index, const QVariant& newValue) override;

 protected:
  bool IsOfKind(const QVariant&) const override { return true; }
  bool Convert(const QVariant& v, QVariant& out) const override {
    out = v;
    return true;
  }
};

}  // namespace app
