#pragma once
// A data-transfer set for the wrapper tests: the year-independent set over
// an engine form collection, answering the operations the set of a return
// answers in the library (recalculating and collecting the changed
// positions, the collection's errors and switches), with a counted
// interface like every set. Tests make wrappers in it with
// UtworzFormularzZestawu, as the set's getters do.
#include <algorithm>
#include <vector>

#include "calc/engine/set/settlement_kind.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/errors/data_transfer_error.h"
#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/sets/custom_data_transfer_set.h"
#include "calc/transfer/sets/custom_set_binding.h"
#include "shared/data_transfer_set.h"

namespace calc::test {

class TTestDataTransferSet : public TCustomDataTransferSet {
 public:
  explicit TTestDataTransferSet(TEnumRodzajRozliczenia ARodzaj)
      : FZestaw(TZestawFormularzy::Create(ARodzaj)) {}
  ~TTestDataTransferSet() override {
    // Wrappers and items the test still holds must not reach the freed
    // collection.
    TDataTransferForm::ForgetCalculationBranch(FZestaw.get());
  }

  bool GetCalcEnabled() override { return FZestaw->CalcEnabled(); }
  void SetCalcEnabled(bool Value) override {
    FZestaw->GlobalSettings().SetCalcEnabled(Value);
    ++calc_switches;
  }
  void UpdateCalculations() override {
    if (FCalculateLock) return;
    FCalculateLock = true;
    try {
      CollectChanges(FZestaw.get());
    } catch (...) {
      FCalculateLock = false;
      throw;
    }
    FCalculateLock = false;
  }
  std::int32_t ErrorCount() override { return FZestaw->ErrorCount(); }
  vaxo::IPtr<vaxo::IDataTransferError> GetError(std::int32_t Index) override {
    if (Index < 0 || Index >= FZestaw->ErrorCount()) return {};
    return MakeDataTransferError(this, *FZestaw->Errors()->GetError(Index), pemNumber, false);
  }
  bool GetLoadingData() override { return loading; }
  TZestawFormularzy* GetFormulDataList() override { return FZestaw.get(); }
  // AForm and its attachments leave the set; their forms stay with
  // OnlyTransfer.
  void RemoveForm(TDataTransferForm* AForm, bool OnlyTransfer) override {
    if (AForm == nullptr) return;
    const bool keep = GetNoRemoveForms();
    if (OnlyTransfer) SetNoRemoveForms(true);
    TObjectRef<TDataTransferForm> hold(AForm);
    AForm->Clear();
    RemoveChildForm(AForm);
    SetNoRemoveForms(keep);
  }
  // Every wrapper nobody holds is freed, attachments first.
  void RemoveFormWithoutDataTransfer() override {
    const std::vector<TDataTransferForm*> listed = Forms();
    for (auto it = listed.rbegin(); it != listed.rend(); ++it)
      if (std::find(Forms().begin(), Forms().end(), *it) != Forms().end()) Touch(*it);
  }
  bool GetCheckAllErrors() override { return FZestaw->CheckAllErrors(); }
  void SetCheckAllErrors(bool Value) override { FZestaw->SetCheckAllErrors(Value); }

  TZestawFormularzy& Zestaw() const { return *FZestaw; }
  bool loading = false;
  int calc_switches = 0;

 protected:
  void BeforeDestruction() noexcept override {
    Clear();
    TCustomDataTransferSet::BeforeDestruction();
  }

 private:
  static void Touch(TDataTransferForm* AForm) {
    const std::vector<TDataTransferForm*> children = AForm->ChildForms();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (std::find(AForm->ChildForms().begin(), AForm->ChildForms().end(), *it) !=
          AForm->ChildForms().end())
        Touch(*it);
    TObjectRef<TDataTransferForm>(AForm).reset();
  }

  TOwned<TZestawFormularzy> FZestaw;
  bool FCalculateLock = false;
};

using TTestDataTransferSetObject =
    TSetBinding<TTestDataTransferSet,
                TCustomDataTransferSetFacade<TTestDataTransferSet, vaxo::ICustomDataTransferSet>>;

// The wrapper's interface I (nil when it does not answer I).
template <typename I>
vaxo::IPtr<I> WrapperAs(TDataTransferForm* AWrapper) {
  if (AWrapper == nullptr) return {};
  return vaxo::IPtr<vaxo::IDataTransferForm>(AWrapper->FormIntf()).template As<I>();
}

// A test set held through its interface for the test's life.
struct TestSet {
  explicit TestSet(TEnumRodzajRozliczenia ARodzaj = rroPodatnika)
      : set(NewTransferObject<TTestDataTransferSetObject>(ARodzaj)), intf(set->SetInterface()) {}
  TTestDataTransferSet* operator->() const { return set; }
  TTestDataTransferSet* set;
  vaxo::IPtr<vaxo::ICustomDataTransferSet> intf;
};

}  // namespace calc::test
