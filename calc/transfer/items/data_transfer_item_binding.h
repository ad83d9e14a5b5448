/*
 * Routes each call that the program makes on an item's interface to the implementation half of the
 * same object, and turns implementation pointers back into interface pointers on the way out. A
 * call enters the facade, crosses over through Self() and there dispatches virtually to the item's
 * own override. Operations that answer an HResult run inside RunInterfaceCall, and reads among
 * them pass their value through GetResult; the rest answer directly and so have no way to report a
 * failure. The facade keeps no data of its own, so all state lives in the item. Every method here
 * is noexcept, so an exception that got past these wrappers would end the process.
 */
#pragma once
// The interface side of items: TDataTransferItemFacade implements
// IDataTransferItem (or a typed interface I extending it) by calling the
// item's implementation class, which keeps the operations' own names; the
// facade stands between them so that an implementation operation and the
// interface operation of the same name and arguments never meet in one
// class. TItemBinding makes the most derived class of an item object.
#include <string>
#include <string_view>
#include <utility>

#include "calc/transfer/data_transfer.h"
#include "calc/transfer/interface_calls.h"
#include "calc/transfer/items/data_transfer_item.h"

namespace calc {

namespace item_binding_detail {

// A failable read: the result is stored only when the read succeeded.
template <typename T, typename Read>
vaxo::HResult GetResult(T* Result, Read&& read) noexcept {
  // Both the read and the store run inside the guarded call, so a problem with Result itself is
  // met there too and not in the noexcept frame around it.
  return RunInterfaceCall([&] {
    // T comes from the caller's result pointer, and what the read returns is converted to it.
    // Reading into a local first is what keeps the caller's variable intact: if GetAsInt throws on
    // an item that has no integer value, the line below is never reached and a variable holding 7
    // still holds 7.
    T value = read();
    ResultArgument(Result) = std::move(value);
  });
}

// Null passes through as an empty pointer, so callers can hand over a lookup's answer unchecked,
// such as the parent of a top-level item.
inline vaxo::IPtr<vaxo::IDataTransferItem> InterfaceOf(TDataTransferItem* Item) noexcept {
  return Item != nullptr ? vaxo::IPtr<vaxo::IDataTransferItem>(Item->ItemInterface())
                         : vaxo::IPtr<vaxo::IDataTransferItem>();
}

}  // namespace item_binding_detail

// Impl is not a base of the facade, nor the facade of Impl; they meet only in the most derived
// class. That is why Self() is virtual: a static_cast from here to Impl would not compile.
template <typename Impl, typename I>
class TDataTransferItemFacade : public I {
 public:
  vaxo::HResult GetAsText(std::string* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().GetAsText(); });
  }
  vaxo::HResult SetAsText(std::string_view Value) noexcept override {
    return RunInterfaceCall([&] { Self().SetAsText(Value); });
  }
  vaxo::HResult GetAsString(std::string* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().GetAsString(); });
  }
  vaxo::HResult SetAsString(std::string_view Value) noexcept override {
    return RunInterfaceCall([&] { Self().SetAsString(Value); });
  }
  vaxo::HResult GetAsInt(std::int32_t* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().GetAsInt(); });
  }
  vaxo::HResult SetAsInt(std::int32_t Value) noexcept override {
    return RunInterfaceCall([&] { Self().SetAsInt(Value); });
  }
  vaxo::HResult GetAsFloat(long double* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().GetAsFloat(); });
  }
  vaxo::HResult SetAsFloat(long double Value) noexcept override {
    return RunInterfaceCall([&] { Self().SetAsFloat(Value); });
  }
  vaxo::HResult GetAsCurr(vaxo::Currency* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().GetAsCurr(); });
  }
  vaxo::HResult SetAsCurr(vaxo::Currency Value) noexcept override {
    return RunInterfaceCall([&] { Self().SetAsCurr(Value); });
  }
  vaxo::HResult GetAsDate(vaxo::TDateTime* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().GetAsDate(); });
  }
  vaxo::HResult SetAsDate(vaxo::TDateTime Value) noexcept override {
    return RunInterfaceCall([&] { Self().SetAsDate(Value); });
  }
  vaxo::HResult GetAsBits(vaxo::TSetOfByte* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().GetAsBits(); });
  }
  vaxo::HResult SetAsBits(const vaxo::TSetOfByte& Value) noexcept override {
    return RunInterfaceCall([&] { Self().SetAsBits(Value); });
  }
  vaxo::HResult GetAsBool(bool* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().GetAsBool(); });
  }
  vaxo::HResult SetAsBool(bool Value) noexcept override {
    return RunInterfaceCall([&] { Self().SetAsBool(Value); });
  }
  vaxo::HResult GetModified(bool* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().GetModified(); });
  }
  // Valid indexes run from 0 to SubfieldCount() - 1; others give an empty pointer. An item can be
  // its own sub-field, so a recursive walk over sub-fields must compare each answer with the item
  // it came from or it may never end.
  vaxo::IPtr<vaxo::IDataTransferItem> GetSubField(std::int32_t Index) noexcept override {
    return item_binding_detail::InterfaceOf(Self().GetSubField(Index));
  }
  // The implementation returns a reference to a text shared between items; the interface hands out
  // a copy, so the caller's string does not depend on the item.
  std::string GetSymbol() noexcept override { return Self().GetSymbol(); }
  // Takes the implementation's GetUserSymbol, not UserSymbol, so the fallback applies: an item
  // without a caption at position 12 answers "12", and at position 0 an empty text.
  std::string GetUserSymbol() noexcept override { return Self().GetUserSymbol(); }
  std::uint16_t GetnrPola() noexcept override { return Self().GetnrPola(); }
  vaxo::HResult SetCalcLock(bool Value) noexcept override {
    return RunInterfaceCall([&] { Self().SetCalcLock(Value); });
  }
  vaxo::HResult GetCalcLock(bool* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().GetCalcLock(); });
  }
  vaxo::HResult SetCalcLockByUser(bool Value) noexcept override {
    return RunInterfaceCall([&] { Self().SetCalcLockByUser(Value); });
  }
  vaxo::HResult GetCalcLockByUser(bool* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().GetCalcLockByUser(); });
  }
  vaxo::HResult SetImputValue(std::string_view Value) noexcept override {
    return RunInterfaceCall([&] { Self().SetImputValue(Value); });
  }
  vaxo::HResult GetImputValue(std::string* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().GetImputValue(); });
  }
  vaxo::HResult SetNote(std::string_view Value) noexcept override {
    return RunInterfaceCall([&] { Self().SetNote(Value); });
  }
  vaxo::HResult GetNote(std::string* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().GetNote(); });
  }
  // Answers without an HResult although the implementation's DataType is not declared noexcept, so
  // an override of it must not throw.
  vaxo::TDataTransferType DataType() noexcept override { return Self().DataType(); }
  vaxo::HResult KogoDane(vaxo::TKogoDane_transfer* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().KogoDane(); });
  }
  vaxo::HResult Caption(std::string* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().Caption(); });
  }
  // Moves the baseline that GetModified compares with to the current value and emptiness. The
  // opposite step, RestoreValueFromBuffer, is not offered by this facade.
  vaxo::HResult ClearModified() noexcept override {
    return RunInterfaceCall([&] { Self().ClearModified(); });
  }
  std::int32_t SubfieldCount() noexcept override { return Self().SubfieldCount(); }
  vaxo::IPtr<vaxo::IDataTransferItem> GetParentItem() noexcept override {
    return item_binding_detail::InterfaceOf(Self().ParentItem());
  }
  vaxo::HResult IsResultField(bool* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().IsResultField(); });
  }
  std::string GetAnalytic() noexcept override { return Self().GetAnalytic(); }
  vaxo::HResult GetEnabled(bool* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().GetEnabled(); });
  }
  // A successful call replaces the pointer the caller passed in; a failed one leaves it as it was.
  vaxo::HResult GetDataTransferSumator(
      vaxo::IPtr<vaxo::IDataTransferSumator>* Result) noexcept override {
    return item_binding_detail::GetResult(Result,
                                          [this] { return Self().GetDataTransferSumator(); });
  }
  vaxo::HResult GetSumatorObliczeniowki(std::string* Result) noexcept override {
    return item_binding_detail::GetResult(Result,
                                          [this] { return Self().GetSumatorObliczeniowki(); });
  }
  // Success does not prove that rows were stored: the base implementation ignores the text, and an
  // item that does not override it still answers success and reads back an empty text.
  vaxo::HResult SetSumatorObliczeniowki(std::string_view Value) noexcept override {
    return RunInterfaceCall([&] { Self().SetSumatorObliczeniowki(Value); });
  }
  vaxo::HResult GetIsEmpty(bool* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().GetIsEmpty(); });
  }
  vaxo::HResult SetIsEmpty(bool Value) noexcept override {
    return RunInterfaceCall([&] { Self().SetIsEmpty(Value); });
  }
  // Stores the text beside the value without comparing the two, and changes neither the value nor
  // the emptiness.
  void SetFormattedValue(std::string_view Value) noexcept override {
    Self().SetFormattedValue(Value);
  }
  std::string GetFormattedValue() noexcept override { return Self().GetFormattedValue(); }
  vaxo::IPtr<vaxo::IDataTransferForm> GetMainForm() noexcept override {
    return Self().GetMainForm();
  }
  // As with the adding machine's rows, an item that does not override this accepts the state,
  // drops it and keeps reading as vs_undefined.
  vaxo::HResult SetValueState(vaxo::TDataTransferValueState Value) noexcept override {
    return RunInterfaceCall([&] { Self().SetValueState(Value); });
  }
  vaxo::HResult GetValueState(vaxo::TDataTransferValueState* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().GetValueState(); });
  }
  std::int32_t AliasCount() noexcept override { return Self().AliasCount(); }
  std::string GetAlias(std::int32_t Index) noexcept override { return Self().GetAlias(Index); }
  bool GetIsDuplikat() noexcept override { return Self().GetIsDuplikat(); }
  vaxo::IPtr<vaxo::IDataTransferItem> GetSourceItem() noexcept override {
    return item_binding_detail::InterfaceOf(Self().SourceItem());
  }

 protected:
  // Protected, so outside code cannot delete an item through a facade pointer; items end through
  // their reference count.
  ~TDataTransferItemFacade() = default;
  // The implementation of the same object.
  virtual Impl& Self() noexcept = 0;
};

// The most derived class of an item object (or the base of one that adds a
// typed interface's own operations): implementation Impl shown through
// Facade, a TDataTransferItemFacade of the item's most specific interface.
template <typename Impl, typename Facade>
class TItemBinding : public TDataTransferBinding<Impl, Facade> {
  using Base = TDataTransferBinding<Impl, Facade>;

 public:
  using Base::Base;
  // The facade is a separate base of the object, so its address can differ from that of Impl. The
  // static_cast applies that offset, and the step from Facade to IDataTransferItem is then an
  // ordinary upcast.
  vaxo::IDataTransferItem* ItemInterface() noexcept override { return static_cast<Facade*>(this); }

 protected:
  // The other direction of ItemInterface: the object is itself an Impl, so no pointer to it needs
  // to be stored.
  Impl& Self() noexcept override { return *this; }
};

}  // namespace calc
