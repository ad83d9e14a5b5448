/*
 * Calls on a form's interfaces enter a facade here, reach the implementation through Self(), and
 * come back in the interface's terms: item, form and part pointers become counted interface
 * pointers, and values go to the caller's out argument beside an HResult. The facades hold no
 * data, so several of them on one object read and change the same wrapper state. TFormBinding
 * joins the two sides by supplying Self(), and it answers itself the calls that do not depend on
 * which form interface was used.
 */
#pragma once
// The interface side of form wrappers. TDataTransferFormFacade implements
// IDataTransferForm (or an interface I extending it) by calling the
// wrapper's implementation class; TFormV2Facade and TFormKindFacade add the
// parts and the kind. TFormBinding makes the most derived class of a wrapper
// object: its implementation shown through a primary facade (the wrapper's
// own interface, which identifies it) and further facades for the
// interfaces its class answers besides (a PIT/B wrapper is an
// IDataTransferPITB and also an IDataTransferForm_).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/forms/form_parts.h"
#include "calc/transfer/interface_calls.h"
#include "calc/transfer/items/data_transfer_item_binding.h"
#include "shared/data_transfer_form.h"

namespace calc {

namespace form_binding_detail {

// A nil form gives an empty pointer, so callers can pass on the result of a lookup without testing
// it first.
inline vaxo::IPtr<vaxo::IDataTransferForm> FormIntfOf(TDataTransferForm* Form) noexcept {
  return Form != nullptr ? vaxo::IPtr<vaxo::IDataTransferForm>(Form->FormIntf())
                         : vaxo::IPtr<vaxo::IDataTransferForm>();
}

// The wrapper's interface I; nil for nil or a wrapper that does not answer I.
template <typename I>
vaxo::IPtr<I> FormAs(TDataTransferForm* Form) {
  return FormIntfOf(Form).template As<I>();
}

}  // namespace form_binding_detail

template <typename Impl, typename I>
class TDataTransferFormFacade : public I {
 public:
  vaxo::HResult Modified(bool* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().Modified(); });
  }
  vaxo::HResult ClearModified() noexcept override {
    return RunInterfaceCall([&] { Self().ClearModified(); });
  }
  // There is no HResult here to carry a failure, and an exception leaving a noexcept method ends
  // the program. What the implementation does in this call, and in the others forwarded as
  // plainly, must therefore not throw.
  bool GetToInitValues() noexcept override { return Self().GetToInitValues(); }
  void SetToInitValues(bool Value) noexcept override { Self().SetToInitValues(Value); }
  vaxo::IPtr<vaxo::IDataTransferItem> GetItem(std::int32_t Index) noexcept override {
    return item_binding_detail::InterfaceOf(Self().GetItem(Index));
  }
  std::int32_t ItemCount() noexcept override { return Self().ItemCount(); }
  vaxo::IPtr<vaxo::IDataTransferItem> FindItem(std::uint16_t nrPola) noexcept override {
    // The implementation looks a number up as text, 44 as the symbol "44", and building that text
    // may throw. A failure is answered with an empty pointer, the same as a number that no item
    // has.
    try {
      return item_binding_detail::InterfaceOf(Self().FindItem(nrPola));
    } catch (...) {
      return {};
    }
  }
  vaxo::IPtr<vaxo::IDataTransferItem> FindItem(std::string_view Symbol) noexcept override {
    return item_binding_detail::InterfaceOf(Self().FindItem(Symbol));
  }
  vaxo::IPtr<vaxo::IDataTransferItem> FindItemByAnalytic(
      std::string_view Analytic) noexcept override {
    // A text that matches no analytic path is tried as a symbol too, so "44" finds the item with
    // symbol 44 when no path is "44".
    return item_binding_detail::InterfaceOf(Self().FindItemByAnalytic(Analytic));
  }
  vaxo::HResult GetCalcEnabled(bool* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().GetCalcEnabled(); });
  }
  vaxo::HResult SetCalcEnabled(bool Value) noexcept override {
    return RunInterfaceCall([&] { Self().SetCalcEnabled(Value); });
  }
  vaxo::HResult GetCalcNrPolList(std::vector<std::uint16_t>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().GetCalcNrPolList(); });
  }
  void SetAlias(std::string_view Value) noexcept override {
    // The method returns nothing, so an exception is dropped here and the caller is not told; the
    // two other text setters below do the same.
    try {
      Self().SetAlias(Value);
    } catch (...) {
    }
  }
  std::string GetAlias() noexcept override { return Self().GetAlias(); }
  vaxo::HResult KogoForm(vaxo::TKogoDane_transfer* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().KogoForm(); });
  }
  void SetUserCaption(std::string_view Value) noexcept override {
    try {
      Self().SetUserCaption(Value);
    } catch (...) {
    }
  }
  std::string GetUserCaption() noexcept override { return Self().GetUserCaption(); }
  vaxo::HResult GetShortCaption(std::string* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().GetShortCaption(); });
  }
  std::string GetFormSymbol() noexcept override { return Self().GetFormSymbol(); }
  void SetFormSymbol(std::string_view Value) noexcept override {
    try {
      Self().SetFormSymbol(Value);
    } catch (...) {
    }
  }
  std::int32_t ChildFormCount() noexcept override { return Self().ChildFormCount(); }
  vaxo::HResult GetChildForm(std::int32_t Index,
                             vaxo::IPtr<vaxo::IDataTransferForm>* Result) noexcept override {
    // A nil child is a normal answer: FormIntfOf turns it into an empty pointer in Result, and the
    // call does not fail for it.
    return item_binding_detail::GetResult(
        Result, [&] { return form_binding_detail::FormIntfOf(Self().GetChildForm(Index)); });
  }
  std::int32_t GetFormIndex() noexcept override { return Self().GetFormIndex(); }
  vaxo::HResult GetUPOData(std::string* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().GetUPOData(); });
  }
  vaxo::HResult SetUPOData(std::string_view Value) noexcept override {
    return RunInterfaceCall([&] { Self().SetUPOData(Value); });
  }
  vaxo::HResult IsKorekta(bool* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [this] { return Self().IsKorekta(); });
  }

 protected:
  // Protected, so outside code cannot delete the object through a facade pointer.
  ~TDataTransferFormFacade() = default;
  // The implementation of the same object.
  virtual Impl& Self() noexcept = 0;
};

// The base depends on the template arguments, so its members are found only through this->; a bare
// Self() would not compile.
template <typename Impl, typename I>
class TFormV2Facade : public TDataTransferFormFacade<Impl, I> {
 public:
  std::int32_t FormPartCount() noexcept override { return this->Self().FormPartCount(); }
  vaxo::HResult GetFormParts(std::int32_t Index,
                             vaxo::IPtr<vaxo::IFormPart>* Result) noexcept override {
    return item_binding_detail::GetResult(Result, [&] {
      // A nil part is passed on as an empty pointer, not as a failure.
      TFormPartRec* part = this->Self().GetFormParts(Index);
      return part != nullptr ? vaxo::IPtr<vaxo::IFormPart>(part->PartInterface())
                             : vaxo::IPtr<vaxo::IFormPart>();
    });
  }

 protected:
  ~TFormV2Facade() = default;
};

template <typename Impl, typename I>
class TFormKindFacade : public TFormV2Facade<Impl, I> {
 public:
  vaxo::HResult IPIT(vaxo::TVaxo* PIT, bool* Result) noexcept override {
    return RunInterfaceCall([&] {
      // The kind is read into a local first, so an exception in the implementation leaves both of
      // the caller's arguments untouched.
      vaxo::TVaxo kind{};
      const bool found = this->Self().IPIT(kind);
      // Result is resolved before PIT is written: if this step throws, PIT still has its old
      // value.
      bool& result = ResultArgument(Result);
      // PIT is touched only when a kind was found. With false in Result, it holds whatever the
      // caller had put there.
      if (found) ResultArgument(PIT) = kind;
      result = found;
    });
  }

 protected:
  ~TFormKindFacade() = default;
};

// The most derived class of a wrapper object: implementation Impl shown
// through Primary and the further facades Extra.
template <typename Impl, typename Primary, typename... Extra>
class TFormBinding : public TInterfaceBinding<Impl, Primary, vaxo::IKelt2LibInterface, Extra...> {
  using Base = TInterfaceBinding<Impl, Primary, vaxo::IKelt2LibInterface, Extra...>;

 public:
  using Base::Base;
  using Impl::GetError;

  // The cast names Primary because an extra facade may bring a second IDataTransferForm base,
  // which would make a direct conversion ambiguous. It also gives the same pointer at each call,
  // whichever facade the caller came through.
  vaxo::IDataTransferForm* FormIntf() noexcept override { return static_cast<Primary*>(this); }
  vaxo::IDataTransfer* DataTransferInterface() noexcept override {
    return static_cast<Primary*>(this);
  }

  // IKelt2LibInterface
  void SetEvents(vaxo::IKelt2LibInterfaceEvents* Events) noexcept override {
    // The Impl:: qualifier is needed: a bare SetEvents would call this override again without end.
    // The same holds for the other Impl:: calls below.
    Impl::SetEvents(Events);
  }
  vaxo::IPtr<vaxo::IKelt2LibInterfaceEvents> GetEvents() noexcept override {
    return Impl::GetEvents();
  }

  // IDataTransfer (of every form interface the object shows)
  void SetTag(std::uint16_t Value) noexcept override { Impl::SetTag(Value); }
  std::uint16_t GetTag() noexcept override { return Impl::GetTag(); }
  vaxo::HResult QueryInterfaceStr(std::string_view IID, void** Obj) noexcept override {
    // Two codes are kept apart: hr tells whether the call ran through, answer is what the
    // implementation replied. A reply other than S_OK reaches the caller unchanged as long as hr
    // is S_OK; otherwise hr is returned and answer is ignored.
    vaxo::HResult answer = vaxo::E_FAIL;
    const vaxo::HResult hr = RunInterfaceCall([&] { answer = Impl::QueryInterfaceStr(IID, Obj); });
    return hr == vaxo::S_OK ? answer : hr;
  }
  std::int32_t ErrorCount() noexcept override {
    // A count has no room for an error code, so a failure reads as 0 and a caller looping over the
    // errors makes no pass.
    try {
      return Impl::ErrorCount();
    } catch (...) {
      return 0;
    }
  }
  // This two-argument form would hide the implementation's GetError(Index); the using declaration
  // above keeps both callable on the binding.
  vaxo::HResult GetError(std::int32_t Index,
                         vaxo::IPtr<vaxo::IDataTransferError>* Result) noexcept override {
    return RunInterfaceCall([&] { ResultArgument(Result) = Impl::GetError(Index); });
  }

 protected:
  // One definition overrides the Self() of the primary and of each extra facade, so they all reach
  // the same Impl.
  Impl& Self() noexcept override { return *this; }
};

}  // namespace calc
