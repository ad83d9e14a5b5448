/*
 * Connects the interface of a data-transfer set with the class that implements it. A call on the
 * interface lands in the facade, which obtains the implementation through Self() and forwards to
 * it. Operations returning an HResult run inside RunInterfaceCall, while the others return their
 * value directly. Raw pointers from the implementation become counted interface pointers on the
 * way out, with an empty pointer standing for nothing found. TSetBinding joins both sides in one
 * object and supplies Self().
 */
#pragma once
// The interface side of sets: TCustomDataTransferSetFacade implements
// ICustomDataTransferSet (or an interface I extending it) by calling the
// set's implementation class; TSetBinding makes the most derived class of a
// set object. The set of a return adds the facade of its own interface on
// top of this one.
#include <string>
#include <string_view>

#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/interface_calls.h"
#include "calc/transfer/items/data_transfer_item.h"
#include "calc/transfer/sets/custom_data_transfer_set.h"
#include "calc/transfer/transfer_object.h"
#include "shared/data_transfer_set.h"

namespace calc {

namespace set_binding_detail {

// The null test has to come first, because the interface is obtained from the item itself.
inline vaxo::IPtr<vaxo::IDataTransferItem> ItemIntf(TDataTransferItem* Item) noexcept {
  return Item != nullptr ? vaxo::IPtr<vaxo::IDataTransferItem>(Item->ItemInterface())
                         : vaxo::IPtr<vaxo::IDataTransferItem>();
}

}  // namespace set_binding_detail

template <typename Impl, typename I>
class TCustomDataTransferSetFacade : public I {
 public:
  vaxo::HResult Clear() noexcept override {
    return RunInterfaceCall([&] { Self().Clear(); });
  }
  vaxo::HResult GetCheckAllErrors(bool* Result) noexcept override {
    return RunInterfaceCall([&] {
      // The value is fetched before the caller's variable is touched, so an exception leaves that
      // variable as it was. GetError keeps the same order.
      const bool value = Self().GetCheckAllErrors();
      ResultArgument(Result) = value;
    });
  }
  vaxo::HResult SetCheckAllErrors(bool Value) noexcept override {
    return RunInterfaceCall([&] { Self().SetCheckAllErrors(Value); });
  }
  std::int32_t FormCount() noexcept override { return Self().FormCount(); }
  // An index outside the list gives an empty pointer, not an error.
  vaxo::IPtr<vaxo::IDataTransferForm> GetForms(std::int32_t Index) noexcept override {
    TDataTransferForm* form = Self().GetForms(Index);
    return form != nullptr ? vaxo::IPtr<vaxo::IDataTransferForm>(form->FormIntf())
                           : vaxo::IPtr<vaxo::IDataTransferForm>();
  }
  vaxo::HResult RemoveForm(vaxo::IDataTransferForm* AForm, bool OnlyTransfer) noexcept override {
    // The conversion to the implementation class happens inside the guarded call, so an exception
    // from it is handled like one from RemoveForm.
    return RunInterfaceCall(
        [&] { Self().RemoveForm(ImplOf<TDataTransferForm>(AForm), OnlyTransfer); });
  }
  std::int32_t ErrorCount() noexcept override {
    try {
      return Self().ErrorCount();
    } catch (...) {
      // This function has no HResult to report a failure with, so a failed count reads as 0, just
      // like a set without errors.
      return 0;
    }
  }
  vaxo::HResult GetError(std::int32_t Index,
                         vaxo::IPtr<vaxo::IDataTransferError>* Result) noexcept override {
    return RunInterfaceCall([&] {
      vaxo::IPtr<vaxo::IDataTransferError> error = Self().GetError(Index);
      ResultArgument(Result) = std::move(error);
    });
  }
  void SetinitializingValues(bool Value) noexcept override { Self().SetinitializingValues(Value); }
  bool GetinitializingValues() noexcept override { return Self().GetinitializingValues(); }
  void SetNoRemoveForms(bool Value) noexcept override { Self().SetNoRemoveForms(Value); }
  bool GetNoRemoveForms() noexcept override { return Self().GetNoRemoveForms(); }
  vaxo::HResult RemoveFormWithoutDataTransfer() noexcept override {
    return RunInterfaceCall([&] { Self().RemoveFormWithoutDataTransfer(); });
  }
  vaxo::IPtr<vaxo::IDataTransferItem> FindItemByItemID(std::string_view ItemID) noexcept override {
    return set_binding_detail::ItemIntf(Self().FindItemByItemID(ItemID));
  }
  vaxo::IPtr<vaxo::IDataTransferItem> FindItemByAnalytic(
      std::string_view Analytic) noexcept override {
    return set_binding_detail::ItemIntf(Self().FindItemByAnalytic(Analytic));
  }
  bool FindAllItemsByAnalytic(std::string_view Analytic,
                              vaxo::TDataTransferItems* FoundItems) noexcept override {
    std::vector<TDataTransferItem*> found;
    const bool any = Self().FindAllItemsByAnalytic(Analytic, found);
    // The caller may pass no list and use only the returned answer. A list that is passed loses
    // its old content even when nothing is found.
    if (FoundItems != nullptr) {
      FoundItems->clear();
      for (TDataTransferItem* item : found)
        FoundItems->push_back(set_binding_detail::ItemIntf(item));
    }
    return any;
  }
  bool FindByAnalytic(std::string_view Analytic, std::string* FieldSymbol,
                      std::string* FormClassName) noexcept override {
    // Either output may be null while the set's function needs real strings, so locals receive the
    // results. They are handed over whether or not the path was found.
    std::string symbol;
    std::string className;
    const bool found = Impl::FindByAnalytic(Analytic, symbol, className);
    if (FieldSymbol != nullptr) *FieldSymbol = std::move(symbol);
    if (FormClassName != nullptr) *FormClassName = std::move(className);
    return found;
  }

 protected:
  // Protected and not virtual, so a set object cannot be deleted through a pointer to its facade.
  ~TCustomDataTransferSetFacade() = default;
  virtual Impl& Self() noexcept = 0;
};

// The most derived class of a set object: implementation Impl shown through
// Facade (a TCustomDataTransferSetFacade of the set's interface).
template <typename Impl, typename Facade>
class TSetBinding : public TEventsBinding<Impl, Facade> {
  using Base = TEventsBinding<Impl, Facade>;

 public:
  using Base::Base;
  // Returns a plain pointer and adds no reference; a caller that keeps it must hold one of its
  // own.
  vaxo::ICustomDataTransferSet* SetInterface() noexcept override {
    return static_cast<Facade*>(this);
  }

 protected:
  // The object is itself an Impl, so the facade's calls arrive at the same object, with overrides
  // of Impl's virtual operations in effect.
  Impl& Self() noexcept override { return *this; }
};

}  // namespace calc
