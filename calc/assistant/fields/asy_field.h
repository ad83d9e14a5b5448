#pragma once
// The answers: the leaves of the assistant's tree. An answer holds one typed
// value (or the addends of an amount) that a module item offers the host,
// and is bound, while its module writes or reads it, to one field of a form
// of the return. Update reads the form field back into the answer (with
// its errors as messages), UpdateField writes the answer into it. Every
// change the host makes notifies the root, which may reject it; the answer
// then takes its old value back.
#include <functional>
#include <string>

#include "calc/assistant/fields/asy_sumator.h"
#include "calc/assistant/nodes/asy_node.h"
#include "calc/engine/fields/form_field.h"
#include "shared/assistant_interfaces.h"

namespace calc::assistant {

class TAsyField : public TSubNode {
 public:
  using TOnSetEmpty = std::function<void(TAsyField* Sender)>;

  vaxo::TEnumFieldType FieldType() const noexcept { return FFieldType; }
  bool Empty() const;
  bool IsNull() { return GetIsNull(); }
  bool Enabled() { return GetEnabled(); }
  bool ReadOnly() const noexcept { return FReadOnly; }
  void SetReadOnly(bool Value) noexcept { FReadOnly = Value; }
  bool IsResult() const noexcept { return FIsResult; }
  // An answer the return computes rather than the user gives.
  void SetResult(bool Value) noexcept { FIsResult = Value; }
  bool Locked() const;
  void SetLocked(bool Value);
  // The lock was never given.
  bool LockedUnasigned() const noexcept { return FLocked == kLockUnassigned; }
  void SetLockedUnasigned(bool Value);
  const std::string& InputString() const noexcept { return FInputString; }
  void SetInputString(std::string Value) { FInputString = std::move(Value); }
  const std::string& Note() const noexcept { return FNote; }
  void SetNote(std::string Value) { FNote = std::move(Value); }
  TEnumLastUpdateBy LastUpdateBy() const noexcept { return FLastUpdateBy; }
  bool ValueLoadedFromCalcs() const noexcept { return FValueLoadedFromCalcs; }
  bool SumatorEnabled() const noexcept { return FSumatorEnabled; }
  void SetSumatorEnabled(bool Value) noexcept { FSumatorEnabled = Value; }
  TAsySumator& Sumator() noexcept { return FSumator; }
  std::string SumatorText() const { return FSumator.Value(); }
  // Loads the addends; the answer becomes their total.
  void SetSumator(const std::string& Value);
  bool SumatorHasNoCalculated() const { return FSumator.HasNotCalculated(); }
  // The form field the answer is bound to: nullptr while unbound, and
  // once that field is no longer a field of the return held (its form
  // left the return, or the return was converted or given up).
  TPoleFormularza* CalcField() const;
  // The one the last Update read (only compared, never used: its form may
  // be gone).
  const TPoleFormularza* CalcFieldForTest() const noexcept { return FCalcFieldForTest; }
  // Binds the answer to a form field without writing it, so that the next
  // Update reads what the form computes there.
  void Bind(TPoleFormularza* pField) noexcept;
  TOnSetEmpty OnSetEmpty;

  // Empties the answer; the root only takes note.
  void Clear();
  // Takes the errors of another form field as messages of the answer, as
  // those of its own field: what the return checks on a total of several
  // answers is said on each of them.
  void LoadFormErrorsOf(TPoleFormularza* pField);

  // ---- Virtual operations added by the answer, in slot order ----
  virtual bool AcceptFormError(const calc::TError& pError);
  virtual void TakeOutputFormatFromField(TPoleFormularza* pField);
  virtual void TakeDigitFromField(TPoleFormularza* pField);
  virtual void SetEnabled(bool Value) { FEnabled = Value; }
  virtual vaxo::TAsyVariant GetAsVariant();
  // Throws vaxo::Exception, keeping the answer, for a value of a kind the
  // answer cannot hold.
  virtual void SetAsVariant(const vaxo::TAsyVariant& v);
  virtual bool GetIsNull() = 0;
  virtual bool GetEnabled() { return FEnabled; }
  // Reads the form field (the bound one when nullptr) into the answer,
  // which stays bound to it: what the user types there later is what the
  // next Update reads, and the synchronisation after it writes back.
  virtual void Update(TPoleFormularza* pCalcField, bool pLoadMessages);
  // Writes the answer into the form field (binding it when given).
  virtual void UpdateField(TPoleFormularza* pCalcField, bool pForce, bool pLeaveShortLock);

  // ---- Overrides ----
  using TAsyNode::Update;
  void ClearForms() override;
  bool DeepEmpty() override { return Empty(); }
  bool DeepNull() override { return IsNull(); }
  bool DeepNullNotResultFields() override { return IsNull() || FIsResult; }
  void DeepClear() override;

 protected:
  // Throws "precondition: nieokreślono typu pola" for ftUndefined.
  TAsyField(TSysNode* pParent, vaxo::TEnumFieldType pFieldType, std::string pTextId);
  void BeforeDestruction() override;

  // The stored answer, unassigned when there is none.
  const vaxo::TAsyVariant& StoredValue() const noexcept { return FValue; }
  // The answer is the root's modified field.
  bool IsModifiedField() const noexcept;

 private:
  static constexpr int kLockUnassigned = -1;

  // Throws for a value of a kind this answer cannot hold.
  void CheckValueKind(const vaxo::TAsyVariant& v) const;
  void NotifyOwnChange(bool& accept);
  void BecomeModifiedField();
  void LoadFormErrors(TPoleFormularza* pField);
  void WriteValue(TPoleFormularza* pField, const vaxo::TAsyVariant& v, bool modified);

  vaxo::TEnumFieldType FFieldType;
  vaxo::TAsyVariant FValue;
  vaxo::TAsyVariant FPreviousValue;
  int FLocked = kLockUnassigned;  // -1 unassigned, 0 false, 1 true
  std::string FInputString;
  vaxo::TAsyVariant FInputVariant;
  bool FEnabled = true;
  bool FReadOnly = false;
  bool FIsResult = false;
  TEnumLastUpdateBy FLastUpdateBy = lubUndefined;
  bool FValueLoadedFromCalcs = false;
  bool FSumatorEnabled = false;
  TAsySumator FSumator{this};
  std::string FNote;
  // The bound field with its identifier in its form tree: a field is
  // read only while the tree of the return held still names it so.
  TPoleFormularza* FCalcField = nullptr;
  int FCalcFieldId = 0;
  const TPoleFormularza* FCalcFieldForTest = nullptr;
};

class TAsyText : public TAsyField {
 public:
  bool GetIsNull() override;

 protected:
  TAsyText(TSysNode* pParent, std::string pTextId)
      : TAsyField(pParent, vaxo::ftText, std::move(pTextId)) {}
};

class TAsyReal : public TAsyField {
 public:
  const std::string& OutputFormat() const noexcept { return FOutputFormat; }
  double Digit() const noexcept { return FDigit; }
  bool GetIsNull() override;
  void TakeDigitFromField(TPoleFormularza* pField) override;

 protected:
  using TAsyField::TAsyField;
  std::string FOutputFormat;
  double FDigit = 0;
};

class TAsyFloat : public TAsyReal {
 public:
  void TakeOutputFormatFromField(TPoleFormularza* pField) override;

 protected:
  TAsyFloat(TSysNode* pParent, std::string pTextId)
      : TAsyReal(pParent, vaxo::ftFloat, std::move(pTextId)) {}
};

class TAsyCurrency : public TAsyReal {
 public:
  const std::string& AssignedOutputFormat() const noexcept { return FAssignedOutputFormat; }
  void TakeOutputFormatFromField(TPoleFormularza* pField) override;

 protected:
  TAsyCurrency(TSysNode* pParent, std::string pTextId);

 private:
  std::string FAssignedOutputFormat;
};

class TAsyInteger : public TAsyField {
 public:
  bool GetIsNull() override;

 protected:
  TAsyInteger(TSysNode* pParent, std::string pTextId)
      : TAsyField(pParent, vaxo::ftInteger, std::move(pTextId)) {}
};

class TAsyDate : public TAsyField {
 public:
  bool GetIsNull() override;

 protected:
  TAsyDate(TSysNode* pParent, std::string pTextId)
      : TAsyField(pParent, vaxo::ftDate, std::move(pTextId)) {}
};

class TAsyBoolean : public TAsyField {
 public:
  bool Value();
  void SetValue(bool Value) { SetAsVariant(Value); }
  bool GetIsNull() override;

 protected:
  TAsyBoolean(TSysNode* pParent, std::string pTextId)
      : TAsyField(pParent, vaxo::ftBoolean, std::move(pTextId)) {}
};

// An answer chosen from the items of a form's option group, 1-based (0 or
// no answer chooses nothing).
class TAsyEnumeration : public TAsyField {
 public:
  bool GetIsNull() override;

 protected:
  TAsyEnumeration(TSysNode* pParent, std::string pTextId)
      : TAsyField(pParent, vaxo::ftEnumeration, std::move(pTextId)) {}
};

// New answers of each kind under pParent, shown to the host through their
// interfaces (the enumeration through IAsyField).
TAsyText* NewAsyText(TSysNode* pParent, std::string pTextId = {});
TAsyFloat* NewAsyFloat(TSysNode* pParent, std::string pTextId = {});
TAsyCurrency* NewAsyCurrency(TSysNode* pParent, std::string pTextId = {});
TAsyInteger* NewAsyInteger(TSysNode* pParent, std::string pTextId = {});
TAsyDate* NewAsyDate(TSysNode* pParent, std::string pTextId = {});
TAsyBoolean* NewAsyBoolean(TSysNode* pParent, std::string pTextId = {});
TAsyEnumeration* NewAsyEnumeration(TSysNode* pParent, std::string pTextId = {});

}  // namespace calc::assistant
