/*
 * Wraps a form of the calculation for the host, as a node in a tree of wrappers that hangs under a
 * set. A wrapper joins its parent when constructed and is taken apart in BeforeDestruction,
 * children first. Its pointer to the calculation's form can become null while it lives, so the
 * methods that read the form test it; a shared map from form to wrappers is what finds the
 * pointers to clear. Values leave and return as snapshots matched by analytic path, and changed
 * positions gather in a list until the host collects them.
 */
#include "calc/transfer/forms/data_transfer_form.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/errors/data_transfer_error.h"
#include "calc/transfer/forms/form_parts.h"
#include "calc/transfer/items/check_box_groups.h"
#include "calc/transfer/sets/custom_data_transfer_set.h"
#include "shared/exception.h"

namespace calc {

namespace {

// The live wrappers that show a form, by form (main thread only, like every
// wrapper), so that a form about to leave the return can be taken from
// those that show it without a search of every wrapper.
std::unordered_map<const TFormNode*, std::vector<TDataTransferForm*>>& LiveWrappers() {
  // A form has an entry just as long as some wrapper shows it: ForgetWrapper drops an entry with
  // its last wrapper, and ForgetCalculationBranch drops it whole.
  static std::unordered_map<const TFormNode*, std::vector<TDataTransferForm*>> wrappers;
  return wrappers;
}

void ForgetWrapper(const TFormNode* AForm, TDataTransferForm* AWrapper) noexcept {
  auto& wrappers = LiveWrappers();
  const auto it = wrappers.find(AForm);
  if (it == wrappers.end()) return;
  std::erase(it->second, AWrapper);
  if (it->second.empty()) wrappers.erase(it);
}

vaxo::TKogoDane_transfer WrapperKogoDane(TKogoDane kogo) {
  switch (kogo) {
    case kdPod:
      return vaxo::kdtPod;
    case kdMal:
      return vaxo::kdtMal;
    default:
      return vaxo::kdtUndef;
  }
}

[[noreturn]] void ThrowFormListIndex(std::int32_t Index) {
  throw vaxo::Exception("Indeks listy poza zakresem (" + std::to_string(Index) + ")");
}

}  // namespace

// Gives null for a null item, for an item without a form and for one whose form is of another
// class.
TDataTransferForm* FormOfItem(const TDataTransferItem* Item) noexcept {
  return Item != nullptr ? dynamic_cast<TDataTransferForm*>(Item->Form()) : nullptr;
}

// ---------------------------------------------------------------------------
// Life and the tree

TDataTransferForm::TDataTransferForm(TWrapperParent AParent, std::int32_t AIndex,
                                     TFormularz* AFormularz)
    : FForm(AFormularz), FIndex(AIndex) {
  // A wrapper made without a form is not registered, and the destructor applies the same test.
  if (FForm != nullptr) LiveWrappers()[FForm].push_back(this);
  // A parent form wins over a set when both are given. Just one of the two links is set, so a
  // nested wrapper reaches its set by climbing, as Zestaw does.
  if (AParent.Form != nullptr) {
    FParentForm = AParent.Form;
    AParent.Form->AddChildForm(this);
  } else if (AParent.Set != nullptr) {
    FParentSet = AParent.Set;
    AParent.Set->MoveFormToEnd(this);
  }
}

// FForm is already null here when the form was detached or deleted from the return earlier; its
// map entry went at that moment.
TDataTransferForm::~TDataTransferForm() {
  if (FForm != nullptr) ForgetWrapper(FForm, this);
}

// The order matters. Children leave while this wrapper still has its set, because RemoveChildForm
// tells the set about them. LeaveParent comes next and still needs FForm to find the form in the
// return. Items and parts follow, each from last to first.
void TDataTransferForm::BeforeDestruction() noexcept {
  TMainInterfacedObjectWithEvents::BeforeDestruction();
  while (!FChildForms.empty()) RemoveChildAndRelease(FChildForms.back());
  LeaveParent();
  FCalcSymbolList.Clear();
  ReleaseItems();
  for (auto it = FFormParts.rbegin(); it != FFormParts.rend(); ++it) (*it)->Free();
  FFormParts.clear();
  // Points at one of the parts just freed, so it must not outlast them.
  FCurrentFormPart = nullptr;
  FTransferTables.clear();
}

// Runs during destruction and must not throw. Under a parent form it undoes the links; directly
// under a set it also deletes the calculation's form from the return, unless the set has
// NoRemoveForms on. Ending a top-level wrapper can therefore remove data, not just its view.
void TDataTransferForm::LeaveParent() noexcept {
  if (TDataTransferForm* parent = FParentForm) {
    try {
      parent->RemoveChildForm(this);
    } catch (...) {
      // The form could not be deleted from the parent's list; the wrapper
      // leaves all the same.
    }
    // Repeated outside the try: RemoveChildForm may throw before it reaches its own erase, and the
    // parent would then keep a pointer to a dead wrapper.
    std::erase(parent->FChildForms, this);
    FParentForm = nullptr;
    return;
  }
  TCustomDataTransferSet* set = FParentSet;
  if (set == nullptr) return;
  try {
    set->RemoveChildForm(this);
  } catch (...) {
  }
  // Done whether or not the call above threw.
  set->DropListed(this);
  FParentSet = nullptr;
  if (set->GetNoRemoveForms() || FForm == nullptr) return;
  try {
    // On success DeleteFromList has set FForm to null through ForgetCalculationBranch, so the
    // destructor finds nothing left to unregister.
    if (TZestawFormularzy* collection = set->GetFormulDataList()) DeleteFromList(collection, FForm);
  } catch (...) {
    // A form that cannot be deleted stays in the return; the wrapper ends.
  }
}

void TDataTransferForm::ReleaseItems() noexcept {
  // An item held elsewhere can outlive this form, so its link back is cut before the release. An
  // item that meanwhile names another form keeps that link.
  for (auto it = FItems.rbegin(); it != FItems.rend(); ++it)
    if ((*it)->Form() == this) (*it)->SetForm(nullptr);
  // The list is emptied before the releases, so code that runs during them finds no half-released
  // items through this form.
  std::vector<TDataTransferItem*> items;
  items.swap(FItems);
  FItemsSort.clear();
  FItemsSortByAnalytic.clear();
  FItemIds.Clear();
  FListedSections.clear();
  for (auto it = items.rbegin(); it != items.rend(); ++it) (*it)->ObjRelease();
}

void TDataTransferForm::DeleteFromList(TFormulDataList* AList, TFormularz* AForm) {
  if (AList == nullptr || AForm == nullptr) return;
  // Looked up without the list's read hook: deleting must not start a
  // calculation.
  for (int i = 0; i < AList->GetCountWithoutCalcInvok(); ++i) {
    if (AList->GetItem(i) != AForm) continue;
    // Must precede RemoveItem: the walk reads the form's children, and wrappers and fields have to
    // let go while the branch is still in place.
    ForgetCalculationBranch(AForm);
    AList->RemoveItem(i);
    return;
  }
}

// Lets go of the form for this wrapper; other wrappers of the same form stay registered. The
// fields and the map entry are looked up by FForm, so it is cleared last.
void TDataTransferForm::DetachCalculationForm() noexcept {
  if (FForm == nullptr) return;
  TDataTransferItemWithPF::DetachFieldsInside(FForm);
  ForgetWrapper(FForm, this);
  FForm = nullptr;
}

// Visits the branch with its own stack instead of recursion and sets FForm to null in the wrappers
// of each node. The wrappers stay alive in their parents' lists and from then on act as wrappers
// without a form.
void TDataTransferForm::ForgetCalculationBranch(const TFormNode* ABranch) noexcept {
  if (ABranch == nullptr) return;
  auto& wrappers = LiveWrappers();
  // With no live wrappers the walk is skipped, but the fields are still detached below.
  if (!wrappers.empty()) {
    std::vector<const TFormNode*> pending{ABranch};
    while (!pending.empty()) {
      const TFormNode* node = pending.back();
      pending.pop_back();
      if (const auto it = wrappers.find(node); it != wrappers.end()) {
        for (TDataTransferForm* wrapper : it->second) wrapper->FForm = nullptr;
        // Erased here because a wrapper whose FForm is null no longer unregisters itself.
        wrappers.erase(it);
      }
      for (const TFormNode* child : node->Childs()) pending.push_back(child);
    }
  }
  TDataTransferItemWithPF::DetachFieldsInside(ABranch);
}

// The span looks into the map's own vector. Creating or ending a wrapper of that form while going
// through it can invalidate it, so copy the pointers first if the loop may do so.
std::span<TDataTransferForm* const> TDataTransferForm::WrappersOf(const TFormNode* AForm) noexcept {
  const auto& wrappers = LiveWrappers();
  const auto found = wrappers.find(AForm);
  if (found == wrappers.end()) return {};
  return found->second;
}

// Climbs to the topmost wrapper, the one that can name a set; null when that wrapper has none.
TCustomDataTransferSet* TDataTransferForm::Zestaw() const noexcept {
  const TDataTransferForm* wrapper = this;
  while (wrapper->FParentForm != nullptr) wrapper = wrapper->FParentForm;
  return wrapper->FParentSet;
}

bool TDataTransferForm::NoRemoveForms() const noexcept {
  const TCustomDataTransferSet* set = Zestaw();
  return set != nullptr && set->GetNoRemoveForms();
}

TDataTransferForm* TDataTransferForm::GetChildForm(std::int32_t Index) const {
  if (Index < 0 || Index >= ChildFormCount()) ThrowFormListIndex(Index);
  return FChildForms[static_cast<std::size_t>(Index)];
}

// Replaces the pointer in the list and nothing else: the parent links of the old and the new child
// stay as they were.
void TDataTransferForm::SetChildForm(std::int32_t Index, TDataTransferForm* Value) {
  if (Index < 0 || Index >= ChildFormCount()) ThrowFormListIndex(Index);
  FChildForms[static_cast<std::size_t>(Index)] = Value;
}

// Does not set the child's link to its parent; the constructor does that before calling.
// Duplicates are not checked.
void TDataTransferForm::AddChildForm(TDataTransferForm* AChild) {
  if (AChild == nullptr) return;
  FChildForms.push_back(AChild);
  if (FParentSet != nullptr) FParentSet->MoveFormToEnd(AChild);
}

void TDataTransferForm::RemoveChildForm(TDataTransferForm* AChild) {
  if (AChild == nullptr) return;
  // The set comes first. If it throws, the child is still listed here and LeaveParent completes
  // the removal.
  if (FParentSet != nullptr) FParentSet->RemoveChildForm(AChild);
  std::erase(FChildForms, AChild);
  // A wrapper that is not among the children does not name this one as its
  // parent any more.
  if (AChild->FParentForm == this) AChild->FParentForm = nullptr;
}

// Takes the list as a parameter, since the wrapper may stand in a list other than FChildForms. An
// index past the end is ignored.
void TDataTransferForm::RemoveChildFormAt(std::vector<TDataTransferForm*>& Wrappers,
                                          std::size_t Index) {
  if (Index >= Wrappers.size()) return;
  TDataTransferForm* child = Wrappers[Index];
  Wrappers.erase(Wrappers.begin() + static_cast<std::ptrdiff_t>(Index));
  TDataTransferForm::RemoveChildForm(child);
  // With both links null, LeaveParent returns early should the child end below, so its calculation
  // form is not deleted from the return by that.
  child->FParentForm = nullptr;
  child->FParentSet = nullptr;
  // A child with references left lives on without a parent; one already being destroyed must not
  // be freed a second time.
  if (!child->IsDestroyed() && child->RefCount() == 0) child->Free();
}

void TDataTransferForm::RemoveChildAndRelease(TDataTransferForm* AChild) {
  if (AChild == nullptr) return;
  // Held meanwhile, so that it ends (when nobody else holds it) only once
  // it has been let go of.
  TObjectRef<TDataTransferForm> hold(AChild);
  RemoveChildForm(AChild);
  std::erase(FChildForms, AChild);
  if (AChild->FParentForm == this) AChild->FParentForm = nullptr;
  hold.reset();
}

// Removes the child wrappers from last to first; items, parts and the form itself stay.
void TDataTransferForm::Clear() {
  while (!FChildForms.empty()) RemoveChildAndRelease(FChildForms.back());
}

// ---------------------------------------------------------------------------
// Errors, captions and the form's own data

std::int32_t TDataTransferForm::ErrorCount() { return FForm != nullptr ? FForm->ErrorCount() : 0; }

// A bad index gives an empty pointer, unlike GetChildForm, which throws. The set goes along to
// resolve positions and may be null.
vaxo::IPtr<vaxo::IDataTransferError> TDataTransferForm::GetError(std::int32_t Index) {
  if (FForm == nullptr || Index < 0 || Index >= FForm->ErrorCount()) return {};
  return MakeDataTransferError(Zestaw(), *FForm->Errors()->GetError(Index), pemNumber, false);
}

std::string TDataTransferForm::GetShortCaption() { return FFormSymbol; }

// The request climbs to the set; a wrapper with no parent does nothing.
void TDataTransferForm::UpdateCalculations() {
  if (FParentSet != nullptr)
    FParentSet->UpdateCalculations();
  else if (FParentForm != nullptr)
    FParentForm->UpdateCalculations();
}

// True when the topmost wrapper belongs to a set other than ASet; false when it has no set.
bool TDataTransferForm::UpdatesBeyondSet(const TCustomDataTransferSet* ASet) const {
  if (FParentSet != nullptr) return FParentSet != ASet;
  return FParentForm != nullptr && FParentForm->UpdatesBeyondSet(ASet);
}

vaxo::TKogoDane_transfer TDataTransferForm::KogoForm() const {
  return FForm != nullptr ? WrapperKogoDane(FForm->GetKogoForm()) : vaxo::kdtUndef;
}

std::string TDataTransferForm::GetUPOData() const {
  return FForm != nullptr ? FForm->UPOData() : std::string();
}

void TDataTransferForm::SetUPOData(std::string_view Value) {
  if (FForm != nullptr) {
    FForm->SetUPOData(std::string(Value));
    return;
  }
  // Without a form an empty value changes nothing and is accepted; text that would be lost is
  // refused.
  if (!Value.empty()) throw vaxo::Exception("Brak formularza do zapisu UPO.");
}

bool TDataTransferForm::IsKorekta() const { return FForm != nullptr && FForm->IsKorekta(); }

const TPozResolver* TDataTransferForm::ItemsSet() noexcept { return Zestaw(); }

bool TDataTransferForm::InitializingValues() {
  TCustomDataTransferSet* set = Zestaw();
  return set != nullptr && set->GetinitializingValues() && !set->GetLoadingData();
}

// ---------------------------------------------------------------------------
// Parts

TFormPartRec* TDataTransferForm::GetFormParts(std::int32_t Index) const {
  // While there are no parts, each index gives null; once there is one, an index out of range
  // throws.
  if (FFormParts.empty()) return nullptr;
  if (Index < 0 || Index >= FormPartCount()) ThrowFormListIndex(Index);
  return FFormParts[static_cast<std::size_t>(Index)];
}

void TDataTransferForm::FormPartBegin(std::string CaptionShort, std::string CaptionLong) {
  // Room is made before the part exists, so push_back cannot fail on memory and lose the pointer
  // to a part that must be freed by hand.
  FFormParts.reserve(FFormParts.size() + 1);
  FCurrentFormPart = NewFormPart(std::move(CaptionShort), std::move(CaptionLong));
  FFormParts.push_back(FCurrentFormPart);
}

// ---------------------------------------------------------------------------
// Exchange with the calculation

bool TDataTransferForm::Modified() {
  return std::any_of(FItems.begin(), FItems.end(),
                     [](TDataTransferItem* item) { return item->GetModified(); });
}

// Goes down through subfields with a stack. The set of items already cleared stops repeats and
// endless loops, since a subfield may be reached twice or be the item itself.
void TDataTransferForm::ClearModified() {
  std::unordered_set<TDataTransferItem*> cleared;
  std::vector<TDataTransferItem*> pending;
  for (TDataTransferItem* item : FItems) {
    pending.assign(1, item);
    while (!pending.empty()) {
      TDataTransferItem* next = pending.back();
      pending.pop_back();
      if (!cleared.insert(next).second) continue;
      next->ClearModified();
      // Pushed from last to first, so that subfield 0 is taken off the stack first.
      for (std::int32_t i = next->SubfieldCount() - 1; i >= 0; --i)
        pending.push_back(next->GetSubField(i));
    }
  }
}

TDataTransferItem* TDataTransferForm::GetItem(std::int32_t Index) const noexcept {
  if (Index < 0 || Index >= ItemCount()) return nullptr;
  return FItems[static_cast<std::size_t>(Index)];
}

// Looks among its own items first, then depth first through the child wrappers in list order.
TDataTransferItem* TDataTransferForm::FindItemByNodeID(int ANodeID) const {
  if (TDataTransferItem* item = FItemIds.FindNode(ANodeID)) return item;
  for (const TDataTransferForm* child : FChildForms)
    if (TDataTransferItem* item = child->FindItemByNodeID(ANodeID)) return item;
  return nullptr;
}

bool TDataTransferForm::GetCalcEnabled() const { return FForm != nullptr && FForm->CalcEnabled(); }

// False drops the collected changes and leaves the calculation alone. True switches the set's
// calculation off and on again, but just for a wrapper directly under a set.
void TDataTransferForm::SetCalcEnabled(bool Value) {
  if (!Value) {
    FCalcSymbolList.Clear();
    return;
  }
  if (FParentSet != nullptr) {
    FParentSet->SetCalcEnabled(false);
    FParentSet->SetCalcEnabled(true);
  }
}

std::vector<std::uint16_t> TDataTransferForm::GetCalcNrPolList() {
  // Comes before the copy, so that positions it adds are handed out now and not at the next call.
  UpdateCalculations();
  std::vector<std::uint16_t> numbers = FCalcSymbolList.Entries();
  // Handing out empties the list: after changes at 12, 7 and 12 this call gives 12, 7, and the
  // next one gives just what has changed since.
  FCalcSymbolList.Clear();
  return numbers;
}

void TDataTransferForm::AddCalcItem(TDataTransferItem* Item) {
  if (Item == nullptr) return;
  // Subfields are listed before their owner. The comparison with Item prevents endless recursion
  // when an item is its own subfield.
  for (std::int32_t i = 0; i < Item->SubfieldCount(); ++i)
    if (TDataTransferItem* sub = Item->GetSubField(i); sub != Item) AddCalcItem(sub);
  std::uint16_t number = Item->GetnrPola();
  // A check box without a number of its own is reported under its group's number, so several boxes
  // of one group give one entry. If the number is still 0, Add ignores it.
  if (number == 0)
    if (const auto* member = dynamic_cast<const TDataTransferBool*>(Item))
      if (member->Bits() != nullptr) number = member->Bits()->GetnrPola();
  FCalcSymbolList.Add(number);
}

namespace {

// Fills the one value member that fits DataType; readers must go by DataType, as the other members
// hold no value of the item.
TRFormValue SnapshotOfItem(TDataTransferItem* item) {
  TRFormValue value;
  value.DataType = item->DataType();
  value.analitics = item->GetAnalytic();
  value.nrPola = item->GetnrPola();
  value.IsEmpty = item->GetIsEmpty();
  switch (value.DataType) {
    case vaxo::dtt_Text:
      value.AsString = item->GetAsString();
      break;
    case vaxo::dtt_Integer:
      value.AsInt = item->GetAsInt();
      break;
    case vaxo::dtt_Float:
      value.AsFloat = item->GetAsFloat();
      break;
    case vaxo::dtt_Currency:
      value.AsCurr = item->GetAsCurr();
      break;
    case vaxo::dtt_DateTime:
      value.AsDate = item->GetAsDate();
      break;
    case vaxo::dtt_Bits:
      value.AsBits = item->GetAsBits();
      break;
    case vaxo::dtt_Bool:
      value.AsBool = item->GetAsBool();
      break;
  }
  return value;
}

// Records subfields before the item they belong to: A with subfields A1 and A2 gives A1, A2, A.
// SetFormValues writes in the same order, so the whole comes after its parts.
void SnapshotWithSubfields(TDataTransferItem* item, TFormValues& values) {
  for (std::int32_t i = 0; i < item->SubfieldCount(); ++i)
    if (TDataTransferItem* sub = item->GetSubField(i); sub != item)
      SnapshotWithSubfields(sub, values);
  values.push_back(SnapshotOfItem(item));
}

// Writes the record's value; answers whether it differed from the item's.
bool WriteSnapshotValue(TDataTransferItem* item, const TRFormValue& value) {
  bool differs = false;
  switch (value.DataType) {
    case vaxo::dtt_Text:
      // Compared before the write, as the old value is gone afterwards; the other cases do the
      // same.
      differs = item->GetAsString() != value.AsString;
      item->SetAsString(value.AsString);
      break;
    case vaxo::dtt_Integer:
      differs = item->GetAsInt() != value.AsInt;
      item->SetAsInt(value.AsInt);
      break;
    case vaxo::dtt_Float:
      // An exact comparison: the smallest rounding difference counts as a change.
      differs = item->GetAsFloat() != value.AsFloat;
      item->SetAsFloat(value.AsFloat);
      break;
    case vaxo::dtt_Currency:
      differs = item->GetAsCurr() != value.AsCurr;
      item->SetAsCurr(value.AsCurr);
      break;
    case vaxo::dtt_DateTime:
      differs = item->GetAsDate() != value.AsDate;
      item->SetAsDate(value.AsDate);
      break;
    case vaxo::dtt_Bits:
      differs = item->GetAsBits() != value.AsBits;
      item->SetAsBits(value.AsBits);
      break;
    case vaxo::dtt_Bool:
      differs = item->GetAsBool() != value.AsBool;
      item->SetAsBool(value.AsBool);
      break;
  }
  return differs;
}

bool IsGroupMember(const TDataTransferItem* item) {
  const auto* member = dynamic_cast<const TDataTransferBool*>(item);
  return member != nullptr && member->Bits() != nullptr;
}

}  // namespace

TFormValues TDataTransferForm::GetFormValues() {
  TFormValues values;
  for (TDataTransferItem* item : FItems) SnapshotWithSubfields(item, values);
  return values;
}

// Records are matched by analytic path, and one with an unknown path is passed over. An empty
// record empties the item whatever its type, unless OnlyNoEmpty skips it; a filled record of
// another type is skipped.
void TDataTransferForm::SetFormValues(const TFormValues& FormValues, bool OnlyNoEmpty,
                                      bool CalcLockByDifferent) {
  for (const TRFormValue& value : FormValues) {
    if (OnlyNoEmpty && value.IsEmpty) continue;
    TDataTransferItem* item = FindItemByAnalytic(value.analitics);
    if (item == nullptr) continue;
    bool differs = false;
    if (value.IsEmpty) {
      differs = !item->GetIsEmpty();
      item->SetIsEmpty(true);
    } else if (item->DataType() == value.DataType) {
      differs = WriteSnapshotValue(item, value);
    } else {
      continue;
    }
    // Locked after the write and just where the value changed: with 100 in the item, a record of
    // 120 is written and locks it, a record of 100 does not.
    if (CalcLockByDifferent && differs) item->SetCalcLock(true);
  }
}

// The two filters combine, so with both on an item must be a modified result field. Members of
// check box groups are passed over. The count includes items that already had the requested lock
// state.
std::int32_t TDataTransferForm::SetCalcLockAllFields(bool ALock, bool OnlyModifiedValue,
                                                     bool OnlyResultField) {
  std::int32_t count = 0;
  for (TDataTransferItem* item : FItems) {
    if (IsGroupMember(item)) continue;
    if (OnlyResultField && !item->IsResultField()) continue;
    if (OnlyModifiedValue && !item->GetModified()) continue;
    item->SetCalcLock(ALock);
    ++count;
  }
  return count;
}

// Restores the modified items among the form's own and answers how many there were; child wrappers
// are not touched.
std::int32_t TDataTransferForm::RestoreValuesFromBuffer() {
  std::int32_t count = 0;
  for (TDataTransferItem* item : FItems) {
    if (!item->GetModified()) continue;
    item->RestoreValueFromBuffer();
    ++count;
  }
  return count;
}

}  // namespace calc
