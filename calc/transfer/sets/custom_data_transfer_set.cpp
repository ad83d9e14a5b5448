/*
 * Maintains the ordered list of form wrappers of a set and answers searches over it. The list
 * FForms and the index FUnwrappedForms describe the same wrappers and must change together, which
 * is why additions and removals go through MoveFormToEnd and DropListed. Searches ask the wrappers
 * in list order, and FindPoz builds on them to describe the item behind a message placeholder.
 * CollectChanges runs the other way: it takes changed nodes from the calculation and records the
 * matching items in the wrappers that show them.
 */
#include "calc/transfer/sets/custom_data_transfer_set.h"

#include <algorithm>

#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/items/check_box_groups.h"
#include "calc/transfer/transfer_global_lists.h"

namespace calc {

TCustomDataTransferSet::~TCustomDataTransferSet() = default;

// The list holds no references, so wrappers can outlive the set; clearing their back pointer keeps
// them from reaching a destroyed object. Wrappers with another parent set are left alone.
void TCustomDataTransferSet::BeforeDestruction() noexcept {
  for (TDataTransferForm* form : FForms)
    if (form->FParentSet == this) form->FParentSet = nullptr;
  FForms.clear();
  FUnwrappedForms.Clear();
  TMainInterfacedObjectWithEvents::BeforeDestruction();
}

void TCustomDataTransferSet::MoveFormToEnd(TDataTransferForm* AForm) {
  if (AForm == nullptr) return;
  // A wrapper new to the list (each new form's) is appended without a
  // search of the list.
  if (!FUnwrappedForms.Listed(AForm)) {
    std::erase(FForms, AForm);
    FForms.push_back(AForm);  // within the capacity the erase left
    return;
  }
  try {
    FForms.push_back(AForm);
  } catch (...) {
    // The index already counts the wrapper as listed, so a failed append has to be undone there to
    // keep both in step.
    FUnwrappedForms.Unlisted(AForm);
    throw;
  }
}

// Only unlinks and releases nothing. A wrapper that is not listed still loses both parents.
void TCustomDataTransferSet::RemoveChildForm(TDataTransferForm* AChild) {
  if (AChild == nullptr) return;
  DropListed(AChild);
  AChild->FParentSet = nullptr;
  AChild->FParentForm = nullptr;
}

void TCustomDataTransferSet::DeleteFormFromList(TFormulDataList* AList, TFormularz* AForm) {
  TDataTransferForm::DeleteFromList(AList, AForm);
}

void TCustomDataTransferSet::DropListed(TDataTransferForm* AForm) noexcept {
  // The index answers first, so the vector is searched only for a wrapper that is really in it.
  if (FUnwrappedForms.Unlisted(AForm)) std::erase(FForms, AForm);
}

TFormularz* TCustomDataTransferSet::UnwrappedForm(std::string_view AClass,
                                                  const std::function<bool(TFormularz&)>& AAccept) {
  TZestawFormularzy* collection = GetFormulDataList();
  if (collection == nullptr) return nullptr;
  return FUnwrappedForms.First(*collection, AClass, AAccept);
}

void TCustomDataTransferSet::Clear() {
  // The wrappers are copied out first because the removals below change FForms, which would
  // invalidate a running iterator.
  std::vector<TDataTransferForm*> own;
  for (auto it = FForms.rbegin(); it != FForms.rend(); ++it)
    if ((*it)->ParentSet() == this) own.push_back(*it);
  for (TDataTransferForm* wrapper : own) {
    // A wrapper freed meanwhile (through another one's end) is not listed.
    if (!IsListed(wrapper)) continue;
    // The extra reference keeps the wrapper alive while its children go and it is unlinked; giving
    // it up at the end is what may free it.
    TObjectRef<TDataTransferForm> hold(wrapper);
    // The list is read anew each round since every removal shortens it; taking the last child
    // follows the same back-to-front order as the wrappers.
    while (!wrapper->ChildForms().empty())
      wrapper->RemoveChildAndRelease(wrapper->ChildForms().back());
    RemoveChildForm(wrapper);
    hold.reset();
  }
}

TDataTransferForm* TCustomDataTransferSet::GetForms(std::int32_t Index) const noexcept {
  if (Index < 0 || Index >= FormCount()) return nullptr;
  return FForms[static_cast<std::size_t>(Index)];
}

// ---------------------------------------------------------------------------
// Searches

TDataTransferItem* TCustomDataTransferSet::FindItemByItemID(std::string_view ItemID) const {
  for (const TDataTransferForm* form : FForms)
    if (TDataTransferItem* item = form->FindItemByItemID(ItemID)) return item;
  return nullptr;
}

TDataTransferItem* TCustomDataTransferSet::FindItemByAnalytic(std::string_view Analytic) const {
  for (const TDataTransferForm* form : FForms)
    if (TDataTransferItem* item = form->FindItemByAnalytic(Analytic)) return item;
  return nullptr;
}

bool TCustomDataTransferSet::FindAllItemsByAnalytic(
    std::string_view Analytic, std::vector<TDataTransferItem*>& FoundItems) const {
  FoundItems.clear();
  for (const TDataTransferForm* form : FForms)
    if (TDataTransferItem* item = form->FindItemByAnalytic(Analytic)) FoundItems.push_back(item);
  return !FoundItems.empty();
}

bool TCustomDataTransferSet::FindByAnalytic(std::string_view Analytic, std::string& FieldSymbol,
                                            std::string& FormClassName) {
  return GlobalAnalyticAndSymbolList().FindByAnalytic(Analytic, FieldSymbol, FormClassName);
}

// A wrapper without a calculation form matches nobody.
bool TCustomDataTransferSet::ShowsFormOf(const TDataTransferForm* AForm, TKogoDane AKogo) {
  const TFormularz* form = AForm->Formularz();
  return form != nullptr && form->GetKogoForm() == AKogo;
}

// ---------------------------------------------------------------------------
// Placeholders

std::optional<TPozTarget> TCustomDataTransferSet::FindPoz(std::string_view ItemID,
                                                          TPozExpandMode Mode) const {
  TDataTransferItem* item = FindItemByItemID(ItemID);
  if (item == nullptr) return std::nullopt;
  // The item whose form is named in the message; it changes from the found item to its group when
  // a box is shown as that group.
  TDataTransferItem* shown = item;
  std::string number = item->GetUserSymbol();
  std::string userSymbol = number;
  const auto* member = dynamic_cast<const TDataTransferBool*>(item);
  // For an independent box "6_2" the underscore is at index 1, so the number is cut to "6" while
  // userSymbol stays "6_2". A symbol without an underscore is used whole.
  const std::size_t underscore = number.find('_');
  if (member != nullptr && member->PF() != nullptr && underscore != std::string::npos) {
    const TFormNode* parent = member->PF()->Parent();
    if (parent != nullptr && parent->Is<TPFEnum>()) {
      // A box of an option field is shown as its group.
      if (member->Bits() != nullptr) shown = member->Bits();
      number = shown->GetUserSymbol();
      userSymbol = number;
    } else {
      // One of independent check boxes "6_2": the position is 6.
      number.resize(underscore);
    }
  }
  TPozTarget target;
  target.Number = number;
  target.UserSymbol = userSymbol;
  // In pemNumber the form fields keep their defaults, which spares the lookup of the form.
  if (Mode == pemNumberWithForm) {
    if (TDataTransferForm* form = FormOfItem(shown)) {
      target.FormShortCaption = form->GetShortCaption();
      TFormularz* calcForm = form->Formularz();
      target.SpousesOnOwnForms =
          calcForm != nullptr &&
          calcForm->OsobneRozliczenieMalzonkowLubRazemAleNieWspolnyFormularz();
      target.TaxpayersForm = form->KogoForm() == vaxo::kdtPod;
    }
  }
  return target;
}

// ---------------------------------------------------------------------------
// Changed positions

TDataTransferForm* TCustomDataTransferSet::ListedWrapperOf(const TFormNode* AForm) const {
  // A form mostly has one wrapper or none: asking the form's wrappers keeps
  // the changes of a set of N forms from searching the list for each (the
  // index of listed wrappers is in step with the list). Of several listed
  // ones the list's order picks.
  TDataTransferForm* listed = nullptr;
  int count = 0;
  for (TDataTransferForm* wrapper : TDataTransferForm::WrappersOf(AForm))
    if (IsListed(wrapper)) {
      listed = wrapper;
      ++count;
    }
  // None gives nullptr and a single one is the answer; only from two on is the list searched, so
  // that the earliest listed wrapper is chosen.
  if (count <= 1) return listed;
  for (TDataTransferForm* wrapper : FForms)
    if (wrapper->Formularz() == AForm) return wrapper;
  return nullptr;
}

void TCustomDataTransferSet::CollectChanges(TFormNode* ACollection) {
  if (ACollection == nullptr) return;
  // Taking a node is what moves this loop on, so a changed node that is not a form is used up here
  // without being recorded.
  while (TFormNode* node = ACollection->GetNextModifedObject())
    if (node->IsForm()) CollectFormChanges(node, ListedWrapperOf(node));
}

void TCustomDataTransferSet::CollectFormChanges(TFormNode* AForm, TDataTransferForm* Wrapper) {
  // The nodes are taken even when no wrapper shows the form, since otherwise they would remain
  // pending in the calculation.
  while (TFormNode* node = AForm->GetNextModifedObject()) {
    if (node->IsForm()) {
      TDataTransferForm* inner = ListedWrapperOf(node);
      // An attachment's wrapper need not be listed, so the outer wrapper's children are tried
      // next. If that fails too, inner stays nullptr and the nested form's changes are taken but
      // not recorded.
      if (inner == nullptr && Wrapper != nullptr)
        for (TDataTransferForm* child : Wrapper->ChildForms())
          if (child->Formularz() == node) {
            inner = child;
            break;
          }
      CollectFormChanges(node, inner);
    } else if (Wrapper != nullptr) {
      // A changed node without an item in the wrapper is passed over.
      if (TDataTransferItem* item = Wrapper->FindItemByNodeID(node->ID()))
        Wrapper->AddCalcItem(item);
    }
  }
}

}  // namespace calc
