#pragma once
// The program's own fields of a data set (the rows a query reads, e.g. the
// e-filing states of the e-filing program's database): one class per
// column type, made through one table of default classes. Number and
// amount fields may take an arithmetic expression, kept as their formula,
// report a wrong one as an error of a weight, and round what is written;
// an amount may insist on whole złoty; a date shows a text for "no date".
#include <QDate>
#include <QString>
#include <QTime>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace app {

enum TFieldType { ftString, ftInteger, ftBoolean, ftFloat, ftCurrency, ftDate, ftTime, ftMemo };
enum TRoundType { rt_None, rt_Round, rt_RoundUp, rt_Trunc };
enum TErrorRange { er_None, er_Info, er_Low, er_Mid, er_High };
enum TFloatFieldErrType { ffet_none, ffet_formula, ffet_negative, ffet_currformat };

class TField;

// The fields of one data set, by name (letter case ignored); it owns them.
class TDataSet {
 public:
  TField* FindField(const QString& name) const;
  TField* Add(std::unique_ptr<TField> field);
  void Remove(TField* field);
  int FieldCount() const { return static_cast<int>(fields_.size()); }

 private:
  std::vector<std::unique_ptr<TField>> fields_;
};

// The error and formula every field of the program answers.
class IOrvexField {
 public:
  virtual ~IOrvexField() = default;
  virtual QString GetErrorText() const = 0;
  virtual QString GetAsFormula() const = 0;
  virtual TErrorRange GetErrorRange() const = 0;
};

class TField {
 public:
  TField(const QString& name, TFieldType type);
  virtual ~TField() = default;

  QString FieldName() const { return FFieldName; }
  TFieldType DataType() const { return FDataType; }
  TDataSet* DataSet() const { return FDataSet; }
  // Attaches the field (and the fields that follow it) to a data set.
  virtual void SetDataSet(TDataSet* dataSet) { FDataSet = dataSet; }

  bool IsNull() const { return FValue.isNull() || !FValue.isValid(); }
  QVariant Value() const { return FValue; }
  virtual void SetValue(const QVariant& value) { FValue = value; }
  virtual void Clear() { FValue = QVariant(); }
  // The text shown (DisplayText) and the text edited (Text).
  QString DisplayText() const { return GetText(true); }
  QString Text() const { return GetText(false); }
  virtual void SetText(const QString& text);
  QString AsString() const { return GetText(false); }
  virtual void SetAsString(const QString& text) { SetText(text); }

  QString DisplayFormat;
  QString EditFormat;

 protected:
  virtual QString GetText(bool displayText) const;
  QVariant FValue;

 private:
  QString FFieldName;
  TFieldType FDataType;
  TDataSet* FDataSet = nullptr;
};

// Text, whole-number and yes/no fields: no error, no formula.
template <TFieldType Type>
class TOrvexPlainField : public TField, public IOrvexField {
 public:
  explicit TOrvexPlainField(const QString& name) : TField(name, Type) {}
  QString GetErrorText() const override { return QString(); }
  QString GetAsFormula() const override { return QString(); }
  TErrorRange GetErrorRange() const override { return er_None; }
};
using TOrvexStringField = TOrvexPlainField<ftString>;
using TOrvexIntegerField = TOrvexPlainField<ftInteger>;
using TOrvexBooleanField = TOrvexPlainField<ftBoolean>;

class TOrvexFloatField : public TField, public IOrvexField {
 public:
  explicit TOrvexFloatField(const QString& name, TFieldType type = ftFloat);
  ~TOrvexFloatField() override;

  // Raised after a formula was entered: the formula (the handler may change
  // it) and whether an error is present (the handler may set it).
  using TOnCalcEvent = std::function<void(TOrvexFloatField* sender, QString& formula, bool& error)>;

  bool AutoCalc() const { return FAutoCalc; }
  void SetAutoCalc(bool value);
  int Decimal() const { return FDecimal; }
  virtual void SetDecimal(int value) { FDecimal = value; }
  bool IntFields() const { return FIntFields; }
  void SetIntFields(bool value);
  bool RoundDec = true;
  TRoundType RoundType = rt_None;
  TOnCalcEvent OnCalc;
  bool AlwaysVisibleIncorrectFormula = true;
  // A currency field (the platform's flag).
  bool Currency() const { return FCurrency; }

  QString AsFormula() const;
  void SetAsFormula(const QString& value);
  QString ErrorText() const;
  void SetErrorText(const QString& value);
  TFloatFieldErrType err = ffet_none;
  TErrorRange FErrorRange = er_None;
  // The characters a typed value may hold.
  const QString& ValidChars() const { return FValidChars; }

  // Reads the value; a value that does not read as a number gives 0 and
  // the error of a wrong number or amount.
  double AsFloat();
  virtual void SetAsFloat(double value);
  void SetText(const QString& text) override;
  void Clear() override;
  void SetDataSet(TDataSet* dataSet) override;
  // What a description read from a file needs afterwards: the companion
  // fields as AutoCalc and IntFields say.
  void Loaded();

  QString GetErrorText() const override { return ErrorText(); }
  QString GetAsFormula() const override { return AsFormula(); }
  TErrorRange GetErrorRange() const override { return FErrorRange; }

  TField* ErrorField() const { return FErrorField; }
  TField* FormulaField() const { return FFormulaField; }

 protected:
  virtual void DoCalc();
  QString GetText(bool displayText) const override;
  void ClearError();
  void SetFormulaError(const QString& text);
  // The value as the field writes it (after rounding).
  double Rounded(double value) const;
  bool FCurrency = false;

 private:
  void CreateCompanions();
  void FreeCompanions();

  bool FAutoCalc = false;
  int FDecimal = -1;
  bool FIntFields = true;
  QString OrgValidChars;
  QString FValidChars;
  QString FErrorText;
  QString FFormulaText;
  TField* FErrorField = nullptr;
  TField* FFormulaField = nullptr;
};

class TOrvexCurrencyField : public TOrvexFloatField {
 public:
  explicit TOrvexCurrencyField(const QString& name);

  bool AcceptNegative = true;
  bool CurrAutoDisplayFormat() const { return FCurrAutoDisplayFormat; }
  void SetCurrAutoDisplayFormat(bool value);
  bool CurrAutoEditFormat() const { return FCurrAutoEditFormat; }
  void SetCurrAutoEditFormat(bool value);
  bool AddCurrSymbol = false;
  void SetCurrency(bool value) { FCurrency = value; }
  void SetDecimal(int value) override;
  virtual QString GetAutoDisplayFormat() const;
  virtual QString GetAutoEditFormat() const;

  void SetAsFloat(double value) override;
  void SetText(const QString& text) override;

 private:
  void CheckNegative(double value);
  // The whole-złoty check of a typed or written amount text.
  void CheckWholeZloty(const QString& text);

  bool FCurrAutoDisplayFormat = false;
  bool FCurrAutoEditFormat = false;
  int FOldDecimal = -1;
};

class TOrvexDateTimeField : public TField, public IOrvexField {
 public:
  TOrvexDateTimeField(const QString& name, TFieldType type);

  QString NullDateText = QStringLiteral("<brak daty>");
  QString NullDateValue() const { return FNullDateValue; }
  // Year, separator, month, separator, day; stored as "yyyy-MM-dd".
  // Throws vaxo::Exception "Nieprawidłowa data" for anything else.
  void SetNullDateValue(const QString& value);

  void SetText(const QString& text) override;
  void SetAsString(const QString& text) override;

  QString GetErrorText() const override { return QString(); }
  QString GetAsFormula() const override { return QString(); }
  TErrorRange GetErrorRange() const override { return er_None; }

 protected:
  QString GetText(bool displayText) const override;
  // The platform's conversion of a text; false when it does not read.
  virtual bool ConvertText(const QString& text) = 0;
  virtual QString ConversionError() const = 0;
  virtual QString PlainText() const = 0;

 private:
  QString FNullDateValue = QStringLiteral("1899-12-30");
};

class TOrvexDateField : public TOrvexDateTimeField {
 public:
  explicit TOrvexDateField(const QString& name) : TOrvexDateTimeField(name, ftDate) {}

 protected:
  bool ConvertText(const QString& text) override;
  QString ConversionError() const override;
  QString PlainText() const override;
};

class TOrvexTimeField : public TOrvexDateTimeField {
 public:
  explicit TOrvexTimeField(const QString& name) : TOrvexDateTimeField(name, ftTime) {}

 protected:
  bool ConvertText(const QString& text) override;
  QString ConversionError() const override;
  QString PlainText() const override;
};

// The table of default field classes by column type.
using TFieldFactory = std::function<std::unique_ptr<TField>(const QString& name)>;
void RegisterFieldClass(TFieldType type, TFieldFactory factory);
// Makes the program's classes the defaults of the seven column types.
void RegisterOrvexFieldClasses();
// A field of the column type's default class (a plain field when none).
std::unique_ptr<TField> CreateField(TFieldType type, const QString& name);

// Rounds to `decimals` places (negative: tens, hundreds ...).
double RoundToDecimals(double value, int decimals, TRoundType type);

}  // namespace app
