#pragma once
// TCustomDataTransferSet: the part of a return's data-transfer set that does
// not depend on the tax year. It lists the form wrappers the program can
// reach (main forms and their direct attachments; the list holds no
// references), keeps the initial-values and keep-forms switches, searches
// across the wrappers, lets go of all of them (Clear), and writes out the
// position placeholders of messages for its items (FindPoz). The set of a
// return derives from it and answers the operations left abstract here.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/form/whose_data.h"
#include "calc/transfer/positions/poz_placeholders.h"
#include "calc/transfer/sets/unwrapped_form_index.h"
#include "calc/transfer/transfer_object.h"
#include "shared/data_transfer_interfaces.h"
#include "shared/data_transfer_set.h"

namespace calc {

class TDataTransferForm;
class TDataTransferItem;
class TFormNode;
class TFormulDataList;
class TFormularz;
class TZestawFormularzy;

class TCustomDataTransferSet : public TMainInterfacedObjectWithEvents, public TPozResolver {
 public:
  // The object as ICustomDataTransferSet (its binding answers).
  virtual vaxo::ICustomDataTransferSet* SetInterface() noexcept = 0;

  // ---- Virtual operations, in slot order ----
  virtual bool GetCalcEnabled() = 0;
  virtual void SetCalcEnabled(bool Value) = 0;
  // Lists AForm last (moving it there when it is listed).
  virtual void MoveFormToEnd(TDataTransferForm* AForm);
  // AChild leaves the list and loses its parent.
  virtual void RemoveChildForm(TDataTransferForm* AChild);
  virtual void UpdateCalculations() = 0;
  virtual std::int32_t ErrorCount() = 0;
  virtual vaxo::IPtr<vaxo::IDataTransferError> GetError(std::int32_t Index) = 0;
  virtual bool GetLoadingData() = 0;
  // The return's form collection; nullptr when the set has none.
  virtual TZestawFormularzy* GetFormulDataList() = 0;
  virtual void RemoveForm(TDataTransferForm* AForm, bool OnlyTransfer) = 0;
  virtual void RemoveFormWithoutDataTransfer() = 0;
  virtual bool GetCheckAllErrors() = 0;
  virtual void SetCheckAllErrors(bool Value) = 0;
  // Lets go of every wrapper whose parent is the set, with its children (the
  // last listed first); wrappers nobody holds are freed, the others live on
  // detached. A derived set extends it.
  virtual void Clear();

  // ---- The list and the switches ----
  std::int32_t FormCount() const noexcept { return static_cast<std::int32_t>(FForms.size()); }
  // nullptr outside 0 .. FormCount() - 1.
  TDataTransferForm* GetForms(std::int32_t Index) const noexcept;
  const std::vector<TDataTransferForm*>& Forms() const noexcept { return FForms; }
  // AForm is in the list (one lookup, not a search of the list).
  bool IsListed(const TDataTransferForm* AForm) const { return FUnwrappedForms.IsListed(AForm); }
  void SetinitializingValues(bool Value) noexcept { FinitializingValues = Value; }
  bool GetinitializingValues() const noexcept { return FinitializingValues; }
  void SetNoRemoveForms(bool Value) noexcept { FNoRemoveForms = Value; }
  bool GetNoRemoveForms() const noexcept { return FNoRemoveForms; }

  // ---- Searches over the listed wrappers, in list order ----
  TDataTransferItem* FindItemByItemID(std::string_view ItemID) const;
  TDataTransferItem* FindItemByAnalytic(std::string_view Analytic) const;
  // One hit per wrapper at most; FoundItems is emptied first.
  bool FindAllItemsByAnalytic(std::string_view Analytic,
                              std::vector<TDataTransferItem*>& FoundItems) const;
  // The library-wide record of an analytic path (any set, any time).
  static bool FindByAnalytic(std::string_view Analytic, std::string& FieldSymbol,
                             std::string& FormClassName);
  // The first listed wrapper of class T showing a form of the person.
  template <typename T>
  T* ListedWrapper(TKogoDane AKogo) const {
    for (TDataTransferForm* form : FForms)
      if (T* wrapper = dynamic_cast<T*>(form); wrapper != nullptr && ShowsFormOf(form, AKogo))
        return wrapper;
    return nullptr;
  }

  // The first form of the class in the collection that no listed wrapper
  // shows and that AAccept accepts (a form loaded with the return); nullptr
  // when there is none or the set has no collection.
  TFormularz* UnwrappedForm(std::string_view AClass,
                            const std::function<bool(TFormularz&)>& AAccept);

  // ---- Placeholders of messages ----
  std::optional<TPozTarget> FindPoz(std::string_view ItemID, TPozExpandMode Mode) const override;

 protected:
  TCustomDataTransferSet() = default;
  ~TCustomDataTransferSet() override;

  // Every listed wrapper of the set loses the set as its parent; the list is
  // emptied; the events interface is told.
  void BeforeDestruction() noexcept override;

  // Collects the positions the calculation changed: the collection's changed
  // forms are taken one by one (which calculates the return first), and in
  // the wrapper of each the item of every changed node (found by the node's
  // number as identifier) is recorded with the wrapper's changed positions.
  void CollectChanges(TFormNode* ACollection);
  // Deletes AForm from the list it is in (when it is there), letting the
  // wrappers and items that show it go first.
  static void DeleteFormFromList(TFormulDataList* AList, TFormularz* AForm);
  // The set's collection is being freed: the forms it held are known no
  // more.
  void CollectionFreed() noexcept { FUnwrappedForms.CollectionFreed(); }

 private:
  friend class TDataTransferForm;

  // Takes AForm from the list (nothing else).
  void DropListed(TDataTransferForm* AForm) noexcept;
  static bool ShowsFormOf(const TDataTransferForm* AForm, TKogoDane AKogo);
  // Walks the changed nodes of one form into Wrapper (nullptr: only taken).
  void CollectFormChanges(TFormNode* AForm, TDataTransferForm* Wrapper);
  TDataTransferForm* ListedWrapperOf(const TFormNode* AForm) const;

  bool FinitializingValues = false;
  bool FNoRemoveForms = false;
  std::vector<TDataTransferForm*> FForms;  // not counted
  // In step with FForms.
  TUnwrappedFormIndex FUnwrappedForms;
};

}  // namespace calc
