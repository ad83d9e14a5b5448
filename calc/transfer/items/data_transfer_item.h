#pragma once
// TDataTransferItem: the program's view of one position of a form. An item is
// bound to a field of the calculation model (TDataTransferItemWithPF) or keeps
// a value of its own (TDataTransferItemWithoutPF); the typed classes
// (typed_items.h, check_box_groups.h) add the value accessors of their kind.
//
// Items are counted interface objects (transfer_object.h). A form holds one
// reference to every item it registered; an item holds one to each of its
// sub-fields (not to itself when it is its own sub-field), a duplicate to the
// item it mirrors, and a check-box member to its group. Links back (to the
// parent item, the form, the set) are plain pointers that their owners clear
// when they end, so any order of releases is safe. An item never frees its
// field, which belongs to the calculation tree.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/engine/tree/errors.h"
#include "calc/engine/tree/variant_value.h"
#include "calc/transfer/data_transfer.h"
#include "calc/transfer/items/item_form_link.h"
#include "calc/transfer/positions/poz_placeholders.h"
#include "shared/data_transfer_form.h"
#include "shared/data_transfer_interfaces.h"

namespace calc {

class TDataTransferItemWithPF;
class TDataTransferSumator;
class TFormNode;
class TPoleFormularza;

// One counted reference to a library object, held by its implementation
// class.
template <typename T>
class TObjectRef {
 public:
  TObjectRef() = default;
  explicit TObjectRef(T* p) : p_(p) {
    if (p_ != nullptr) p_->ObjAddRef();
  }
  TObjectRef(const TObjectRef& o) : TObjectRef(o.p_) {}
  TObjectRef(TObjectRef&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  TObjectRef& operator=(TObjectRef o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  ~TObjectRef() { reset(); }

  void reset() noexcept {
    if (T* p = std::exchange(p_, nullptr)) p->ObjRelease();
  }
  T* get() const noexcept { return p_; }
  T* operator->() const noexcept { return p_; }
  explicit operator bool() const noexcept { return p_ != nullptr; }

 private:
  T* p_ = nullptr;
};

class TDataTransferItem : public TDataTransfer {
 public:
  ~TDataTransferItem() override;

  // The object as IDataTransferItem (its binding answers).
  virtual vaxo::IDataTransferItem* ItemInterface() noexcept = 0;
  // The class recorded with the analytic paths of sub-fields.
  virtual std::string_view ClassName() const noexcept = 0;

  // ---- Values. An accessor the item's type lacks fails (abstract call). ----
  virtual std::string GetAsText();
  virtual void SetAsText(std::string_view Value);
  virtual std::string GetAsString();
  virtual void SetAsString(std::string_view Value);
  virtual std::int32_t GetAsInt();
  virtual void SetAsInt(std::int32_t Value);
  virtual long double GetAsFloat();
  virtual void SetAsFloat(long double Value);
  virtual vaxo::Currency GetAsCurr();
  virtual void SetAsCurr(vaxo::Currency Value);
  virtual vaxo::TDateTime GetAsDate();
  virtual void SetAsDate(vaxo::TDateTime Value);
  virtual vaxo::TSetOfByte GetAsBits();
  virtual void SetAsBits(const vaxo::TSetOfByte& Value);
  virtual bool GetAsBool();
  virtual void SetAsBool(bool Value);
  // The value or the emptiness differs from what was last exchanged with the
  // program (the change buffer).
  virtual bool GetModified();
  // Writes the buffer back into the field.
  virtual void RestoreValueFromBuffer();
  // Takes the current value and emptiness into the buffer.
  virtual void ClearModified();
  virtual vaxo::TDataTransferType DataType() const = 0;

  // ---- Locks, emptiness, texts ----
  virtual void SetCalcLock(bool Value);
  // Locked by the program or by the user.
  virtual bool GetCalcLock();
  virtual void SetCalcLockByUser(bool Value);
  virtual bool GetCalcLockByUser();
  virtual void SetImputValue(std::string_view Value);
  virtual std::string GetImputValue();
  virtual void SetNote(std::string_view Value) { Rare().Note = Value; }
  virtual std::string GetNote() { return FRare ? FRare->Note : std::string(); }
  virtual bool GetEnabled();
  virtual bool GetIsEmpty();
  virtual void SetIsEmpty(bool Value);
  virtual bool IsResultField();
  virtual vaxo::TKogoDane_transfer KogoDane() = 0;
  // The field's caption with "%SYM%" (and "%SYM.%") written out as the symbol.
  virtual std::string Caption();
  // The adding machine's rows as text (item_sumator.h describes the form).
  virtual std::string GetSumatorObliczeniowki() { return {}; }
  virtual void SetSumatorObliczeniowki(std::string_view) {}
  // The ExcludeValue property: nothing and false unless a field takes it.
  virtual void SetExcludeValue(bool) {}
  virtual bool GetExcludeValue() { return false; }
  virtual void SetValueState(vaxo::TDataTransferValueState) {}
  virtual vaxo::TDataTransferValueState GetValueState() { return vaxo::vs_undefined; }

  // ---- Errors: the source item's for a duplicate, else the item's own ----
  std::int32_t ErrorCount() override;
  vaxo::IPtr<vaxo::IDataTransferError> GetError(std::int32_t Index) override;

  // ---- Names ----
  const std::string& GetSymbol() const noexcept { return SharedText(FSymbol); }
  // Symbols, like paths, are kept by the library once for every item.
  void SetSymbol(std::string_view Value);
  // The same with AKept the library's own copy of a symbol that is not
  // empty (TSharedTexts::ShareAsGiven): held as it is, without a lookup.
  void SetKeptSymbol(const std::string& AKept) noexcept { FSymbol = &AKept; }
  // The user symbol, else the position number as text (empty for 0).
  std::string GetUserSymbol() const;
  const std::string& UserSymbol() const noexcept { return SharedText(FUserSymbol); }
  void SetUserSymbol(std::string_view Value);
  // The same with AKept the library's own copy of a caption that is not
  // empty: held as it is, without a lookup.
  void SetKeptUserSymbol(const std::string& AKept) noexcept { FUserSymbol = &AKept; }
  std::uint16_t GetnrPola() const noexcept { return FNrPola; }
  void SetnrPola(std::uint16_t Value) noexcept { FNrPola = Value; }
  const std::string& GetAnalytic() const noexcept;
  // The path is kept by the library once for every item of it.
  void SetAnalytic(std::string_view Value);
  // The same with AKept the library's own copy of the path
  // (TSharedTexts::ShareAsGiven): held as it is, without a lookup.
  void SetKeptAnalytic(const std::string& AKept) noexcept { FAnalytic = &AKept; }
  void SetFormattedValue(std::string_view Value) { Rare().FormattedValue = Value; }
  const std::string& GetFormattedValue() const noexcept;
  void AddAlias(std::string AAlias) { Rare().Aliases.push_back(std::move(AAlias)); }
  std::int32_t AliasCount() const noexcept {
    return FRare ? static_cast<std::int32_t>(FRare->Aliases.size()) : 0;
  }
  // Empty for an index out of range.
  std::string GetAlias(std::int32_t Index) const;

  // ---- Form and set ----
  TDataTransferFormLink* Form() const noexcept { return FForm; }
  void SetForm(TDataTransferFormLink* Value) noexcept { FForm = Value; }
  // Nil without a form.
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm() const;
  // The item's own set, for items that belong to no form. Not counted: the
  // set clears it before it ends. While set, messages take the assistant's
  // wording.
  const TPozResolver* ZestawInternal() const noexcept {
    return FRare ? FRare->ZestawInternal : nullptr;
  }
  void SetZestawInternal(const TPozResolver* Value) {
    if (Value != nullptr || FRare) Rare().ZestawInternal = Value;
  }
  // The form's set, else ZestawInternal.
  const TPozResolver* OwningSet() const;

  // ---- Sub-fields ----
  std::int32_t SubfieldCount() const noexcept {
    return static_cast<std::int32_t>(FSubFields.size());
  }
  // nullptr for an index out of range; may be the item itself.
  TDataTransferItem* GetSubField(std::int32_t Index) const noexcept;
  // The item whose sub-field this is; nullptr for a top-level item.
  TDataTransferItem* ParentItem() const noexcept { return FParent; }
  // AField's field lies below this item's field (directly, or with AllLevel
  // at any depth).
  virtual bool IsSubfield(const TDataTransferItem* AField, bool AllLevel) const;
  // The item as one bound to a field (detached or not); nullptr for an item
  // without one. Asked at every registration, where a cast through the
  // class hierarchy would cost more than the rest of the check.
  virtual TDataTransferItemWithPF* AsItemWithPF() noexcept { return nullptr; }
  virtual const TDataTransferItemWithPF* AsItemWithPF() const noexcept { return nullptr; }

  // Attaches an item registered already (no registration).
  TDataTransferItem* AddSubfield(TDataTransferItem* ASubField);
  // Binds APF as a sub-field (a check-box member joins its group instead;
  // the item itself when Symbol is its own symbol). Answers the new item.
  virtual TDataTransferItem* AddSubfield(const std::string& Symbol, const std::string& AUserSymbol,
                                         TPoleFormularza* APF, const std::string& AnalyticID);
  // The core: attaches and registers ASubField; answers it.
  TDataTransferItem* AddSubfield(const std::string& Symbol, const std::string& AUserSymbol,
                                 TDataTransferItem* ASubField, const std::string& AnalyticID,
                                 bool ADuplikat);
  TDataTransferItem* AddSubfield(const std::string& Symbol, TPoleFormularza* APF,
                                 const std::string& AnalyticID);
  // A duplicate: a second item over ASubField's field mirroring ASubField
  // (ASubField itself when it has no field).
  TDataTransferItem* AddSubfield(const std::string& Symbol, TDataTransferItem* ASubField,
                                 const std::string& AnalyticID);
  TDataTransferItem* AddSubfield(std::uint16_t nrPola, const std::string& AUserSymbol,
                                 TPoleFormularza* APF, const std::string& AnalyticID);
  TDataTransferItem* AddSubfield(std::uint16_t nrPola, const std::string& AUserSymbol,
                                 TDataTransferItem* ASubField, const std::string& AnalyticID);
  TDataTransferItem* AddSubfield(std::uint16_t nrPola, TPoleFormularza* APF,
                                 const std::string& AnalyticID);
  TDataTransferItem* AddSubfield(std::uint16_t nrPola, TDataTransferItem* ASubField,
                                 const std::string& AnalyticID);

  // ---- Duplicates ----
  bool GetIsDuplikat() const noexcept { return FIsDuplikat; }
  // The item a duplicate mirrors; nullptr otherwise.
  TDataTransferItem* SourceItem() const noexcept;

  // ---- Initial values ----
  // The form's set is filling in initial values (not loading) and the item
  // is empty: a transfer map may propose a value.
  bool InitValue();
  // Proposes AValue as the initial value; nothing in an item without field.
  virtual void SetInitValue(const Variant& AValue);

  // This item reaches Target through the references it holds (itself
  // included): a reference from Target to it would make a cycle.
  bool Reaches(const TDataTransferItem* Target) const;

  // ---- Adding machine ----
  // The item's adding machine, its rows read again when the item's row text
  // changed since the last read. It is owned by the item; a reference to it
  // keeps the item alive.
  vaxo::IPtr<vaxo::IDataTransferSumator> GetDataTransferSumator();

 protected:
  TDataTransferItem() = default;

  [[noreturn]] void AbstractCall(const char* Operation) const;
  // The item's own errors (without a source item's).
  virtual std::int32_t OwnErrorCount() { return 0; }
  virtual vaxo::IPtr<vaxo::IDataTransferError> OwnError(std::int32_t) { return {}; }
  // Items this one holds a counted reference to, besides sub-fields and the
  // source item.
  virtual void HeldItems(std::vector<const TDataTransferItem*>&) const {}

  // Emptiness last exchanged with the program.
  bool FBuffIsEmpty = true;

 private:
  // Kept next to the flag above, in what would be padding: a return holds
  // thousands of items.
  bool FIsDuplikat = false;
  std::uint16_t FNrPola = 0;

  void AppendSubField(TDataTransferItem* ASubField);
  void SetSource(TDataTransferItem* ASource);

  std::vector<TDataTransferItem*> FSubFields;  // counted, except the item itself
  // The texts of a name, kept by the library; nullptr for an empty one.
  static const std::string& SharedText(const std::string* AText) noexcept;
  const std::string* FSymbol = nullptr;
  const std::string* FUserSymbol = nullptr;
  const std::string* FAnalytic = nullptr;
  // What few items have: a note, an adding machine, aliases, the program's
  // formatted text, a mirrored item or mirrors, a set of their own. Made on
  // first use, so that the thousands of items of a return carry one pointer
  // for all of it.
  struct TRareData {
    ~TRareData();
    std::string Note;
    std::string OldSumatorObliczniowki;
    TDataTransferSumator* DataTransferSumator = nullptr;  // owned
    std::string FormattedValue;
    std::vector<std::string> Aliases;
    // The mirrored item: counted, unless it holds this item itself
    // (directly or through its sub-fields), when it clears the plain link
    // as it ends.
    TObjectRef<TDataTransferItem> SourceItem;
    TDataTransferItem* WeakSource = nullptr;
    std::vector<TDataTransferItem*> WeakDuplicates;
    // The set of an item that belongs to no form (the assistant's).
    const TPozResolver* ZestawInternal = nullptr;
  };
  TRareData& Rare();

  TDataTransferFormLink* FForm = nullptr;
  TDataTransferItem* FParent = nullptr;
  std::unique_ptr<TRareData> FRare;
};

// An item bound to a field of the calculation model.
class TDataTransferItemWithPF : public TDataTransferItem {
 public:
  ~TDataTransferItemWithPF() override;

  // The field; nullptr once detached.
  TPoleFormularza* PF() const noexcept { return FPF; }
  // Lets go of the field before it is freed: the item then reads as empty
  // and its other operations fail.
  virtual void DetachField() noexcept;
  // Every live item whose field is ABranch or lies below it lets go of its
  // field. Whoever frees a part of a calculation tree that items may be
  // bound to calls it first (the program may still hold such items).
  static void DetachFieldsInside(const TFormNode* ABranch) noexcept;

  std::string GetAsText() override;
  // The field's text form: the field's own value, on a line of its own
  // alone or after the field's "ID=" as GetAsText gives it, and the lines
  // of its child fields. An own value that is no value of the field is
  // refused (vaxo::Exception naming the text) and nothing changes.
  void SetAsText(std::string_view Value) override;
  void SetCalcLock(bool Value) override;
  bool GetCalcLock() override;
  void SetCalcLockByUser(bool Value) override;
  bool GetCalcLockByUser() override;
  void SetImputValue(std::string_view Value) override;
  std::string GetImputValue() override;
  void SetNote(std::string_view Value) override;
  std::string GetNote() override;
  bool GetEnabled() override;
  bool GetIsEmpty() override;
  void SetIsEmpty(bool Value) override;
  bool IsResultField() override;
  vaxo::TKogoDane_transfer KogoDane() override;
  std::string Caption() override;
  std::string GetSumatorObliczeniowki() override;
  // "" changes nothing; " " empties the field's adding machine.
  void SetSumatorObliczeniowki(std::string_view Value) override;
  void SetExcludeValue(bool Value) override;
  // The field's exclude flag; false without a field.
  bool GetFieldExcludeValue() const;
  void SetValueState(vaxo::TDataTransferValueState Value) override;
  vaxo::TDataTransferValueState GetValueState() override;
  bool IsSubfield(const TDataTransferItem* AField, bool AllLevel) const override;
  TDataTransferItemWithPF* AsItemWithPF() noexcept override { return this; }
  const TDataTransferItemWithPF* AsItemWithPF() const noexcept override { return this; }
  void SetInitValue(const Variant& AValue) override;

 protected:
  // Throws vaxo::Exception without a field.
  explicit TDataTransferItemWithPF(TPoleFormularza* APF);
  // The field; throws vaxo::Exception once detached.
  TPoleFormularza* Field() const;
  // What a value of the item is, for the refusal of a text that is none:
  // "\"abc\" nie jest poprawną " + TextKind() + ".".
  virtual std::string TextKind() const { return "wartością pozycji"; }
  // Who set the value, as the field records it.
  static void WriteValueState(TPoleFormularza* AField, vaxo::TDataTransferValueState Value);
  std::int32_t OwnErrorCount() override;
  vaxo::IPtr<vaxo::IDataTransferError> OwnError(std::int32_t Index) override;

 private:
  TPoleFormularza* FPF;
};

// A value the form keeps itself.
class TDataTransferItemWithoutPF : public TDataTransferItem {
 public:
  void SetCalcLock(bool Value) override { FCalcLock = Value; }
  bool GetCalcLock() override { return FCalcLock; }
  void SetCalcLockByUser(bool Value) override { FCalcLockByUser = Value; }
  bool GetCalcLockByUser() override { return FCalcLockByUser; }
  void SetImputValue(std::string_view Value) override { FInputValue = Value; }
  std::string GetImputValue() override { return FInputValue; }
  bool GetEnabled() override { return true; }
  bool GetIsEmpty() override { return FIsEmpty; }
  void SetIsEmpty(bool Value) override { FIsEmpty = Value; }
  bool IsResultField() override { return FIsResultField; }
  // The form's owner.
  vaxo::TKogoDane_transfer KogoDane() override;

  // Errors of the item, with the engine's weights (err_Info … err_High to
  // errInfo … errHigh; any other weight adds nothing). An error equal in
  // text and weight to a listed one is not added again.
  void AddError(std::string_view Text, vaxo::TErrorWeight Weight);
  void ErrorsClear();

 protected:
  TDataTransferItemWithoutPF() = default;
  std::int32_t OwnErrorCount() override;
  vaxo::IPtr<vaxo::IDataTransferError> OwnError(std::int32_t Index) override;

  bool FIsEmpty = true;
  bool FCalcLock = false;
  bool FCalcLockByUser = false;
  bool FIsResultField = false;

 private:
  TOwned<TErrors> FErrors;  // made with the first error
  std::string FInputValue;
};

}  // namespace calc
