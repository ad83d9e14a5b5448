#pragma once
// One field of an open tax form: its value as it is stored (a text), a typed
// copy of it, the text shown in its place, the formula behind it, its format
// taken from its definition element, its error and the messages others set
// on it, its hints, and its links to the main field of its row, to the bits
// field whose check box it is, and to a field whose value it mirrors.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

#include "app/document/fields/form_types.h"
#include "app/document/lists/error_list.h"
#include "app/framework/ini/form_data_view.h"
#include "shared/string_list.h"

namespace app {

class TFormulData;
class TSourceElement;
class TFormulField;

// The stored value of a field.
struct TRFF_R {
  QVariant FValue;  // normally a text; an empty text for an empty field
  QString FFormula;
  QString FValueVisible;
  int FPageNum = 0;
};

// The typed copy of the value; all zero is not yet parsed, or empty.
struct TRFF_R2 {
  Currency FCurrency = 0;
  long double FFloat = 0;
  int FNumber = 0;
  TDateTime FDate = 0;
  TBits FBits;
  std::uint8_t FBool = 0;  // 0 not known, 1 false, 2 true
};

// The value cache, which a mirroring field shares with its source.
struct TRFF {
  TRFF_R R;
  TRFF_R2 R2;
  void Assign(const TRFF* Source) {
    if (Source) {
      R = Source->R;
      R2 = Source->R2;
    } else {
      Clear();
    }
  }
  void Clear() { R = TRFF_R(); }
};

// The settings a conversion works with, resolved from the field's element,
// its document and the regional settings.
struct TFieldFormat {
  QChar DecSeparator;
  QChar ThSeparator;  // null for none
  int CurrFormat = 3;
  int NegCurrFormat = 8;
  int ElementDecimal = -1;  // the element's decimal count; -1 without one
  QChar DateSeparator;
  QString DateFormat;
};

class TFormulField : public TFormulFieldView {
 public:
  using TNotifyEvent = std::function<void(TFormulField& Sender)>;

  TFormulField();
  TFormulField(const TFormulField&) = delete;
  TFormulField& operator=(const TFormulField&) = delete;
  // Leaves its bits field and main field; its boolean fields and subfields
  // forget it.
  ~TFormulField() override;

  // --- names ---
  QString Symbol() const override { return FSymbol; }
  // The field list's indexes are not updated: callers remove the field from
  // its list and add it again.
  void SetSymbol(const QString& v) { FSymbol = v; }
  const QString& SubSymbol() const { return FSubSymbol; }
  void SetSubSymbol(const QString& v) { FSubSymbol = v; }
  int SymbolAsInteger() const;
  void SetSymbolAsInteger(int v) { FSymbol = QString::number(v); }
  QString LongSymbol() const;
  void SetLongSymbol(const QString& v);
  QString ExtSymbol() const override;
  void SetExtSymbol(const QString& v);
  const QString& ExtSymbolOrg() const { return FExtSymbol; }

  // --- value ---
  const QVariant& Value() const { return RFF->R.FValue; }
  virtual void SetValue(const QVariant& AValue);
  QString ValueText() const override;
  QString ValueSys() const override;
  void SetValueSys(const QString& AValue);
  QString ValueVisible() const;
  void SetValueVisible(const QString& v);
  const QString& Formula() const { return RFF->R.FFormula; }
  void SetFormula(const QString& v) { RFF->R.FFormula = v; }
  QString FormulaText() const;

  Currency AsCurrency();
  void SetAsCurrency(Currency C);
  long double AsFloat() const { return RFF->R2.FFloat; }
  void SetAsFloat(long double F);
  int AsNumber();
  void SetAsNumber(int N);
  TDateTime AsDate() const { return RFF->R2.FDate; }
  void SetAsDate(TDateTime D);
  TBits AsBits();
  void SetAsBits(const TBits& B);
  virtual bool GetAsBoolean();
  virtual void SetAsBoolean(bool V);
  bool AsBooleanVisible();
  TBits AsBitsVisible();

  // --- conversions between texts and typed values ---
  Currency TextToCurrency(const QString& Value, bool SysValues);
  long double TextToFloat(const QString& Value, bool SysValues);
  int TextToNumber(const QString& Value);
  TDateTime TextToDate(const QString& Value);
  TBits TextToBits(const QString& Value);
  TBits TextToBitsFrom0(const QString& Value);
  QString FloatToText(long double Float) const;
  QString NumberToText(int Number) const;
  QString DateToText(TDateTime Date) const;
  static QString BitsToText(const TBits& Bits);
  static QString BitsToTextFrom0(const TBits& Bits) { return BitsToText(Bits); }
  // Round by the field's format; an overflow sets fe_CurrNotValid or
  // fe_FloatNotValid and throws.
  Currency RoundCurrency(Currency Curr);
  long double RoundFloat(long double Float);
  // The digit exponent rounding works at.
  int RoundDigit() const;
  TFieldFormat Format() const;

  void UpdateFormat();
  void UpdateVisibleFormat();

  // --- format and flags ---
  TDataType DataType() const override { return Data1Type; }
  void SetDataType(TDataType v) { Data1Type = v; }
  TDataSubType DataSubType() const { return Data1SubType; }
  void SetDataSubType(TDataSubType v) { Data1SubType = v; }
  std::uint8_t Decimal() const { return FDecimal; }
  void SetDecimal(std::uint8_t v) { FDecimal = v; }
  bool TruncDec() const { return FTruncDec; }
  void SetTruncDec(bool v) { FTruncDec = v; }
  bool RoundToUp() const { return FRoundToUp; }
  void SetRoundToUp(bool v) { FRoundToUp = v; }
  double FloatRound() const { return FFloatRound; }
  void SetFloatRound(double v) { FFloatRound = v; }
  const QString& DateFormat() const { return FDateFormat; }
  void SetDateFormat(const QString& v) { FDateFormat = v; }
  const QString& DateFormatVisible() const { return FDateFormatVisible; }
  void SetDateFormatVisible(const QString& v) { FDateFormatVisible = v; }
  bool NoEdit() const;
  void SetNoEdit(bool v) { FNoEdit = v; }
  bool NoSave() const override { return FNoSave; }
  void SetNoSave(bool v) { FNoSave = v; }
  bool Hidden() const { return FHidden; }
  void SetHidden(bool v) { FHidden = v; }
  bool NoTab() const { return FNoTab; }
  void SetNoTab(bool v) { FNoTab = v; }
  bool NullVisible() const { return FNullVisible; }
  void SetNullVisible(bool v) { FNullVisible = v; }
  bool NumNullVisible() const { return FNumNullVisible; }
  void SetNumNullVisible(bool v) { FNumNullVisible = v; }
  bool NoNegativeCurrency() const { return FNoNegativeCurrency; }
  void SetNoNegativeCurrency(bool v) { FNoNegativeCurrency = v; }
  bool NoUpperCase() const { return FNoUpperCase; }
  void SetNoUpperCase(bool v) { FNoUpperCase = v; }
  bool NoCalc() const { return FNoCalc; }
  void SetNoCalc(bool v) { FNoCalc = v; }
  bool SaveAll() const { return FSaveAll; }
  void SetSaveAll(bool v) { FSaveAll = v; }
  bool Changed() const { return FChanged; }
  void SetChanged(bool v) { FChanged = v; }
  bool IsValueChanged() const { return FIsValueChanged; }
  void SetIsValueChanged(bool v) { FIsValueChanged = v; }
  void SetOnChange(TNotifyEvent e) { FOnChange = std::move(e); }
  TStrikeOutField StrikeOut() const { return FStrikeOut; }
  void SetStrikeOut(TStrikeOutField v);
  TStrikeOutType StrikeOutType() const { return FStrikeOutType; }
  void SetStrikeOutType(TStrikeOutType v);
  QChar StrikeOutChar() const { return FStrikeOutChar; }
  void SetStrikeOutChar(QChar v) { FStrikeOutChar = v; }
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& v) { FCaption = v; }
  const QString& LinkSymbols() const { return FLinkSymbols; }
  void SetLinkSymbols(const QString& v) { FLinkSymbols = v; }
  const QString& LinkSection() const { return FLinkSection; }
  void SetLinkSection(const QString& v) { FLinkSection = v; }
  int LinkType() const { return FLinkType; }
  void SetLinkType(int v) { FLinkType = v; }
  const QString& LinkVariantId() const { return FLinkVariantId; }
  void SetLinkVariantId(const QString& v) { FLinkVariantId = v; }
  const QString& Note() const { return FNote; }
  void SetNote(const QString& v) { FNote = v; }
  TFormulData* FormulData() const { return Data; }
  void SetFormulData(TFormulData* v) { Data = v; }
  const TSourceElement* Source() const { return FSource; }
  void SetSource(const TSourceElement* v) { FSource = v; }
  int TabIndex() const { return FTabIndex; }
  void SetTabIndex(int v) { FTabIndex = v; }
  int SubTabIndex() const { return FSubTabIndex; }
  void SetSubTabIndex(int v) { FSubTabIndex = v; }
  int PageNum() const { return RFF->R.FPageNum; }
  void SetPageNum(int v) { RFF->R.FPageNum = v; }
  const QString& HelpLink() const { return FHelpLink; }
  void SetHelpLink(const QString& v);
  const QString& AddendsString() const { return FAddendsString; }
  void SetAddendsString(const QString& v);
  // The rows of the calculation library's adding machine of the position, as
  // the library last gave them: the user's own entries beside the shares
  // other forms (a PIT-11, a PIT-40A/11A) add to it. They are kept with the
  // saved return, because the value alone would bring the shares back as
  // typed amounts and the library would add them a second time.
  const QString& LibraryAddends() const { return FLibraryAddends; }
  void SetLibraryAddends(const QString& v) { FLibraryAddends = v; }
  int DynamicLockValue() const { return FDynamicLockValue; }
  // The reader of stored data lifts the lock of addends it has just read
  // while it writes the value, and puts it back afterwards.
  void SetDynamicLockValue(int v) { FDynamicLockValue = v; }

  // --- calculation state ---
  bool IsCalculated() const { return FIsCalculated; }
  void SetIsCalculated(bool v);
  bool IsCalculatedFormatMode() const { return FIsCalculatedFormatMode; }
  void SetIsCalculatedFormatMode(bool v);
  bool OnlyTestErrors() const { return FOnlyTestErrors; }
  void SetOnlyTestErrors(bool v);
  bool Calculate() const { return FCalculate; }
  void SetCalculate(bool v);
  bool IsResultField() const { return FIsResultField; }
  void SetIsResultField(bool v);
  bool IsResultFieldAll() const;

  // --- errors ---
  TFormulError Error() const;
  void SetError(TFormulError v);
  QString ErrorText() const;
  void SetErrorText(const QString& v) { FErrorText = v; }
  const void* ErrorSender() const;
  void SetErrorSender(const void* v) { FErrorSender = v; }
  bool NoErrorValue() const { return FNoErrorValue; }
  void SetNoErrorValue(bool v);
  bool SevereError() const;
  bool GetMaxErrorWeight(TErrorMsgType& Weight, bool UseSubfields) const;
  TErrorList& ExtErrors() const { return *FExtErrors; }
  // The standard message of an error code; empty where the field's own text
  // is meant.
  static QString StandardErrorText(TFormulError e);

  // --- links ---
  TFormulField* MainField() const { return FMainField; }
  void SetMainField(TFormulField* v);
  void AddSubField(TFormulField* SubField);
  void RemoveSubField(TFormulField* SubField);
  int SubFieldCount() const { return static_cast<int>(SubFields.size()); }
  TFormulField* GetSubField(int index) const;
  void SetSubField(int index, TFormulField* Value);
  int SubFieldIndexOf(const TFormulField* ASubField) const;
  void MainFieldDestroyed() { FMainField = nullptr; }

  TFormulField* BitsField() const { return FBitsField; }
  void SetBitsField(TFormulField* v);
  // A box whose bit another box already holds stays apart, unless
  // ShareHeldBit: then it shares the bit (and is saved only through it).
  void AddBoolField(TFormulField* Field, bool ShareHeldBit = false);
  void RemoveBoolField(TFormulField* Field);
  int BoolFieldCount() const { return BoolFields ? BoolFields->Count() : 0; }
  TFormulField* GetBoolField(int index) const;
  void SetBoolField(int index, TFormulField* Value);
  void BitsFieldDestroyed() { FBitsField = nullptr; }

  TFormulField* SourceField() const { return FSourceField; }
  void SetSourceField(TFormulField* v);

  // --- hints ---
  void AddHint(const QString& Tx, const QString& idAkapitu, const QString& idGR, bool IsLabelField);
  QString Hint() const;

  void AssignParams(const TFormulField& Source);
  void Clear();
  virtual void DoChanged();

 private:
  // The field's bit in its bits field, when it has one that can hold it.
  int OwnBit() const { return FSubTabIndex; }
  TRFF& Cache() const { return *RFF; }
  void Notify(bool ChangedValue);
  void ApplyBoolToBitsField();
  void ParseStoredAsBool();

  // Ordered by size, so that the small members of thousands of fields a
  // form has pack together.
  QString FSymbol;
  QString FExtSymbol;
  double FFloatRound = 0;
  QString FDateFormat;
  QString FSubSymbol;
  const TSourceElement* FSource = nullptr;
  TNotifyEvent FOnChange;
  TFormulData* Data = nullptr;
  QString FErrorText;
  QString FDateFormatVisible;
  const void* FErrorSender = nullptr;
  TFormulField* FMainField = nullptr;
  QString FCaption;
  std::vector<TFormulField*> SubFields;
  TFormulField* FBitsField = nullptr;
  // Check boxes of this bits field whose bit a listed box already holds:
  // they read and write the same bit, and are told when this field goes.
  std::vector<TFormulField*> FSharingBoolFields;
  QString FHelpLink;
  QString FLinkSymbols;
  QString FAddendsString;
  QString FLibraryAddends;
  QString FNote;
  QString FLinkSection;
  QString FLinkVariantId;
  TFormulField* FSourceField = nullptr;
  QVariant OrgValue;
  std::shared_ptr<TRFF> RFF;
  // Bit number (3 digits) -> boolean field; sorted, equal keys accepted.
  std::unique_ptr<vaxo::TStringList> BoolFields;
  std::unique_ptr<QStringList> HintList;
  std::unique_ptr<TErrorList> FExtErrors;
  TDataType Data1Type = dt_Text;
  TDataSubType Data1SubType = dst_BoolInd;
  int FTabIndex = 0;
  int FSubTabIndex = 0;
  TFormulError FError = fe_none;
  TStrikeOutType FStrikeOutType = sot_None;
  TStrikeOutField FStrikeOut = sof_None;
  int FLinkType = 0;
  int FDynamicLockValue = 0;
  QChar FStrikeOutChar;
  bool FTruncDec = false;
  std::uint8_t FDecimal = 0;
  bool FNoEdit = false;
  bool FChanged = false;
  bool FNullVisible = false;
  bool FNumNullVisible = false;
  bool FNoTab = false;
  bool FIsCalculated = false;
  bool Destroyed = false;
  bool FIsResultField = false;
  bool FNoSave = false;
  bool FHidden = false;
  bool FCalculate = false;
  bool SetValueTime = false;
  bool FOnlyTestErrors = false;
  bool FNoCalc = false;
  // Cleared whenever the value changes: the text shown for the old value
  // is gone, and the next format pass has to produce it for the new one.
  bool FIsCalculatedFormatMode = false;
  bool FNoErrorValue = false;
  bool FIsValueChanged = false;
  bool FSaveAll = false;
  bool FNoNegativeCurrency = false;
  bool FRoundToUp = false;
  bool FNoUpperCase = false;
  bool IsUpdateFormat = false;
  bool IsValueVisible = false;
};

// Variants as the field compares and converts them.
QString VarToText(const QVariant& v);
// Exact for texts; numbers by value; otherwise as texts.
bool SameFieldValue(const QVariant& a, const QVariant& b);
// A number is true when not 0; "True" and "False" in any letter case. Throws
// vaxo::Exception for any other text.
bool VarToBool(const QVariant& v);

// The form-data text keeps a value's line breaks as "˙".
QString LineBreaksToStored(const QString& text);
QString StoredToLineBreaks(const QString& text);

}  // namespace app
