// The collection base of the modules and its interface.
#include "calc/assistant/modules/asy_collection.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "calc/assistant/nodes/node_binding.h"
#include "calc/assistant/root/asystent.h"
#include "shared/exception.h"

namespace calc::assistant {
namespace {

constexpr const char* kAsyIndexPrecondition = "niedotrzymanie warunków początkowych";

}  // namespace

TSubNode* TAsyCollection::Item(std::int32_t pIndex) const {
  // Both ends are checked while the index is still signed, so a negative one cannot wrap into a
  // huge position in the cast below. An empty collection rejects every index, 0 included.
  if (pIndex < 0 || pIndex >= ItemCount()) throw vaxo::Exception(kAsyIndexPrecondition);
  return FItems[static_cast<std::size_t>(pIndex)];
}

// The previous state of the flag is put back rather than plain false, so a call made while
// notifications are already suppressed leaves them suppressed. When pFactory throws, FItems is
// unchanged and the exception goes on to the caller.
TSubNode* TAsyCollection::MakeItem(const TItemFactory& pFactory) {
  const bool suppressed = ChangeNotificationProcessing();
  SetChangeNotificationProcessing(true);
  TSubNode* item = nullptr;
  try {
    item = pFactory(this);
  } catch (...) {
    SetChangeNotificationProcessing(suppressed);
    throw;
  }
  FItems.push_back(item);
  SetChangeNotificationProcessing(suppressed);
  return item;
}

bool TAsyCollection::NotifyNewItem(TSubNode* pItem) {
  // While the root rebuilds the tree from the forms nothing is notified.
  TAsystent* root = Asystent();
  if (root != nullptr && root->Reconstruction()) return true;
  bool accept = true;
  NotifyChange(this, pItem, accept);
  return accept;
}

// The item is already in FItems when the root is asked, so a rejected one takes the full deletion
// path, with the forms cleared and a second notification sent.
TSubNode* TAsyCollection::AddItem(const TItemFactory& pFactory) {
  TSubNode* item = MakeItem(pFactory);
  if (NotifyNewItem(item)) return item;
  DeleteItem(item);
  return nullptr;
}

TSubNode* TAsyCollection::Add() {
  const TItemFactory factory = ItemClass();
  if (!factory)
    throw vaxo::Exception("Ten moduł asystenta nie pozwala dodawać pozycji bez ich rodzaju.");
  TSubNode* item = MakeItem(factory);
  // The item stands even when the root rejects the change.
  NotifyNewItem(item);
  return item;
}

void TAsyCollection::DeleteAt(std::int32_t pIndex) {
  TSubNode* item = Item(pIndex);
  DeleteNow(item);
}

// For an item not in FItems, DeleteNow still runs with nullptr: nothing is removed, but the forms
// are cleared and the change is notified.
void TAsyCollection::DeleteItem(TSysNode* pItem) {
  auto it = std::find(FItems.begin(), FItems.end(), pItem);
  DeleteNow(it != FItems.end() ? *it : nullptr);
}

// Unlike DeleteItem, a node that is not in FItems leaves the forms alone and yields false.
bool TAsyCollection::DeleteChild(TAsyNode* pChild) {
  auto it = std::find(FItems.begin(), FItems.end(), pChild);
  if (it == FItems.end()) return false;
  DeleteNow(*it);
  return true;
}

void TAsyCollection::DeleteNow(TSubNode* pItem) {
  ClearForms();
  if (pItem != nullptr) {
    // The item leaves the list before it is released, so code run by the release no longer finds
    // it among the items.
    std::erase(FItems, pItem);
    // The module hears of the item leaving as of any item; the return is
    // synchronised once, when the deletion is whole.
    const bool suppressed = ChangeNotificationProcessing();
    SetChangeNotificationProcessing(true);
    try {
      ReleaseChild(pItem);
    } catch (...) {
      SetChangeNotificationProcessing(suppressed);
      throw;
    }
    SetChangeNotificationProcessing(suppressed);
  }
  AfterDelete();
  bool accept = true;
  // The collection passes itself as the changed node because the item is gone by now. The answer
  // in accept is ignored, as the deletion cannot be refused at this point.
  NotifyChange(this, this, accept);
}

void TAsyCollection::DiscardItems() {
  // FItems is emptied first and the loop walks a local copy, so a RemoveChild call during
  // detaching cannot disturb the iteration.
  const std::vector<TSubNode*> items = std::exchange(FItems, {});
  for (TSubNode* item : items) DetachChild(item);
}

void TAsyCollection::Clear() {
  while (ItemCount() > 0) DeleteAt(0);
}

TKogoDane TAsyCollection::ItemKogo(const TSubNode* item) const {
  const auto* kogo_node = dynamic_cast<const TKogoNode*>(item);
  return kogo_node != nullptr ? kogo_node->Kogo() : kdUndef;
}

TSubNode* TAsyCollection::FirstItemOf(TKogoDane kogo) const {
  for (TSubNode* item : FItems)
    if (ItemKogo(item) == kogo) return item;
  return nullptr;
}

bool TAsyCollection::HasItemDataOf(TKogoDane kogo) const {
  for (TSubNode* item : FItems)
    if (ItemKogo(item) == kogo && !item->DeepNull()) return true;
  return false;
}

void TAsyCollection::RemoveChild(TSysNode* AObject) {
  // Erasing finds nothing when DeleteNow or DiscardItems has already taken the item out, which is
  // harmless.
  std::erase(FItems, AObject);
  TSubNode::RemoveChild(AObject);
}

}  // namespace calc::assistant
