#pragma once
// The kinds of form fields a layout design defines: text, whole numbers,
// fractional numbers and amounts with their rounding, dates, single tick
// boxes and groups of tick boxes held as one digit string. Each reads its
// settings from the layout XML and creates the matching data item of a
// filled document.
#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

#include "app/layout/core/param_values.h"
#include "app/layout/fields/field_definitions.h"

namespace app {

// How a number field rounds the values set into it.
enum TPlexo2RoundType : std::uint8_t { rt_Nearest, rt_Down, rt_Up, rt_Trunc };

// The keys every field kind shares: symbol, shown symbol, element list,
// caption, no-editing flag.
class TPlexo2FieldDef : public TPlexo2FieldDefinition {
 public:
  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  // Index 0 "ID", then the common keys by their code.
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  // The common fields only; the typed settings start empty.
  TPlexo2BasicGraph* GetDuplicate(bool aCopy) override;

 protected:
  // The code of a key of this element's class (0 when it has none).
  int KeyCode(const QString& keyName) const;
  // The own keys of a class, written after the common ones in this order.
  virtual std::vector<int> OwnKeyCodes() const { return {}; }
  // Values of an own key; false leaves the key out.
  virtual bool OwnParamValues(int, TVariants&) { return false; }
  static constexpr int kCommonKeyCount = 5;  // codes 1, 2, 4, 5, 6
};

class TPlexo2StringFieldDefinition : public TPlexo2FieldDef {
 public:
  PLEXO2_CLASS(TPlexo2StringFieldDefinition)
  QString Mask() const { return FMask; }
  void SetMask(const QString& v) { FMask = v; }
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int v) { FMaxLength = v; }

  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  TPlexo2CustomFieldData* CreateDataField(TPlexo2CustomFormulData* aFormulData) override;

 protected:
  std::vector<int> OwnKeyCodes() const override { return {15, 16}; }
  bool OwnParamValues(int code, TVariants& values) override;

 private:
  QString FMask;
  std::int32_t FMaxLength = 0;
};

// Never created itself: shares the thousands character.
class TPlexo2NumericFieldDefinition : public TPlexo2FieldDef {
 public:
  QString ThousandChar() const { return FThousandChar; }
  void SetThousandChar(const QString& v) { FThousandChar = v; }
  bool AddParamValues(const QString& keyName, const TVariants& values) override;

 protected:
  bool OwnParamValues(int code, TVariants& values) override;

 private:
  QString FThousandChar;
};

// Never created itself: the decimal character, the default characters, the
// decimals and the rounding direction of fractional numbers.
class TPlexo2RealFieldDefinition : public TPlexo2NumericFieldDefinition {
 public:
  QString DecimalChar() const { return FDecimalChar; }
  void SetDecimalChar(const QString& v) { FDecimalChar = v; }
  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  // Fills the characters the layout left empty from the document's
  // defaults, else from the regional settings.
  void UpdateDefaultParams(const QString& formulDataID) override;

  int Dec() const { return FDec; }
  void SetDec(int v) { FDec = v > 10 ? 10 : v < 0 ? 0 : v; }
  TPlexo2RoundType RoundType() const { return FRoundType; }
  void SetRoundType(TPlexo2RoundType v) { FRoundType = v; }
  virtual double RoundUnit() const = 0;

 protected:
  bool OwnParamValues(int code, TVariants& values) override;

 private:
  QString FDecimalChar;
  std::int32_t FDec = 0;
  TPlexo2RoundType FRoundType = rt_Nearest;
};

class TPlexo2FloatFieldDefinition : public TPlexo2RealFieldDefinition {
 public:
  PLEXO2_CLASS(TPlexo2FloatFieldDefinition)
  long double Max() const { return FMax; }
  void SetMax(long double v) { FMax = v; }
  long double Min() const { return FMin; }
  void SetMin(long double v) { FMin = v; }
  float Round() const { return FRound; }
  void SetRound(float v) { FRound = v; }
  double RoundUnit() const override { return FRound; }

  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  TPlexo2CustomFieldData* CreateDataField(TPlexo2CustomFormulData* aFormulData) override;

 protected:
  std::vector<int> OwnKeyCodes() const override { return {10, 11, 15, 16, 17, 18, 20}; }
  bool OwnParamValues(int code, TVariants& values) override;

 private:
  long double FMax = 0;
  long double FMin = 0;
  float FRound = 0;
};

class TPlexo2CurrencyFieldDefinition : public TPlexo2RealFieldDefinition {
 public:
  PLEXO2_CLASS(TPlexo2CurrencyFieldDefinition)
  TPlexo2Currency Max() const { return FMax; }
  void SetMax(TPlexo2Currency v) { FMax = v; }
  TPlexo2Currency Min() const { return FMin; }
  void SetMin(TPlexo2Currency v) { FMin = v; }
  double Round() const { return FRound; }
  void SetRound(double v) { FRound = v; }
  double RoundUnit() const override { return FRound; }

  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  TPlexo2CustomFieldData* CreateDataField(TPlexo2CustomFormulData* aFormulData) override;

 protected:
  std::vector<int> OwnKeyCodes() const override { return {10, 11, 15, 16, 17, 18, 20}; }
  bool OwnParamValues(int code, TVariants& values) override;

 private:
  TPlexo2Currency FMax;
  TPlexo2Currency FMin;
  double FRound = 0;
};

class TPlexo2OrdinalFieldDefinition : public TPlexo2NumericFieldDefinition {
 public:
  PLEXO2_CLASS(TPlexo2OrdinalFieldDefinition)
  int Max() const { return FMax; }
  void SetMax(int v) { FMax = v; }
  int Min() const { return FMin; }
  void SetMin(int v) { FMin = v; }

  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  TPlexo2CustomFieldData* CreateDataField(TPlexo2CustomFormulData* aFormulData) override;

 protected:
  // The thousands character has no key name for this element.
  std::vector<int> OwnKeyCodes() const override { return {15, 16}; }
  bool OwnParamValues(int code, TVariants& values) override;

 private:
  std::int32_t FMax = 0;
  std::int32_t FMin = 0;
};

class TPlexo2DateFieldDefinition : public TPlexo2FieldDef {
 public:
  PLEXO2_CLASS(TPlexo2DateFieldDefinition)
  QString DateChar() const { return FDateChar; }
  void SetDateChar(const QString& v) { FDateChar = v; }
  QString DateFormat() const { return FDateFormat; }
  void SetDateFormat(const QString& v) { FDateFormat = v; }
  QDate Max() const { return FMax; }
  void SetMax(const QDate& v) { FMax = v; }
  QDate Min() const { return FMin; }
  void SetMin(const QDate& v) { FMin = v; }

  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  TPlexo2CustomFieldData* CreateDataField(TPlexo2CustomFormulData* aFormulData) override;
  void UpdateDefaultParams(const QString& formulDataID) override;

 protected:
  std::vector<int> OwnKeyCodes() const override { return {15, 16, 17, 18}; }
  bool OwnParamValues(int code, TVariants& values) override;

 private:
  QString FDateChar;
  QString FDateFormat;
  QDate FMax;
  QDate FMin;
};

// One tick box; its value lives in the bits data of its main field.
class TPlexo2BooleanFieldDefinition : public TPlexo2FieldDef {
 public:
  PLEXO2_CLASS(TPlexo2BooleanFieldDefinition)
  int BitsFieldID() const { return FBitsFieldID; }
  void SetBitsFieldID(int v) { FBitsFieldID = v; }
  int Group() const { return FGroup; }
  void SetGroup(int v) { FGroup = v; }

  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  int MainFieldID() const override { return FBitsFieldID; }
  TPlexo2FieldDefinition* GetMainField() const override;

 protected:
  std::vector<int> OwnKeyCodes() const override { return {15, 16}; }
  bool OwnParamValues(int code, TVariants& values) override;

 private:
  std::int32_t FBitsFieldID = 0;
  std::int32_t FGroup = 0;
};

// A group of tick boxes: position i (from 1) of its value is the box whose
// ID stands at index i - 1 of the list.
class TPlexo2BitsFieldDefinition : public TPlexo2FieldDef {
 public:
  PLEXO2_CLASS(TPlexo2BitsFieldDefinition)
  int BoolFieldCount() const { return static_cast<int>(FBoolFields.size()); }
  int GetBoolFieldID(int index) const { return GetSubFieldID(index); }
  // Throws vaxo::Exception for an index outside the list.
  void SetBoolFieldID(int index, int aID);

  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  TPlexo2CustomFieldData* CreateDataField(TPlexo2CustomFormulData* aFormulData) override;
  TPlexo2FieldDefinition* GetSubField(int index) const override;
  int GetSubFieldID(int index) const override;
  int IndexOfSubField(int aSubFieldID) const override;
  int SubFieldCount() const override { return BoolFieldCount(); }

 protected:
  std::vector<int> OwnKeyCodes() const override { return {15}; }
  bool OwnParamValues(int code, TVariants& values) override;

 private:
  std::vector<std::int32_t> FBoolFields;
};

}  // namespace app
