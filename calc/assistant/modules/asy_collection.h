#pragma once
// The base of every module: a collection node under the root holding the
// module's items (one per person, per country or per source), each a child
// of the collection as well. A module names its item class for the generic
// Add and offers typed adds of its own. A deleted item leaves the tree at
// once, also while the host still holds it, and the return is synchronised
// without it: the module's fields are emptied and the remaining items
// write them again.
#include <cstdint>
#include <functional>
#include <vector>

#include "calc/assistant/nodes/asy_node.h"

namespace calc::assistant {

class TAsyCollection : public TSubNode {
 public:
  // Makes a new item of the module with the collection as parent.
  using TItemFactory = std::function<TSubNode*(TAsyCollection* pParent)>;

  std::int32_t ItemCount() const noexcept { return static_cast<std::int32_t>(FItems.size()); }
  std::int32_t ItemMax() { return GetItemMax(); }
  const std::vector<TSubNode*>& Items() const noexcept { return FItems; }
  // Throws "niedotrzymanie warunków początkowych" outside the collection.
  TSubNode* Item(std::int32_t pIndex) const;
  // The generic add: throws when the module names no item class.
  TSubNode* Add();
  // Deletes every item.
  void Clear();
  // Lets every item go without touching the forms: the answers given for
  // another return (or for this one before it was given again) are
  // dropped before the items are rebuilt from the return now held.
  void DiscardItems();
  // The person an item belongs to: a per-person item's own, kdUndef for
  // the rest. A module whose items carry the person otherwise says so.
  virtual TKogoDane ItemKogo(const TSubNode* item) const;
  // The first item of the person; nullptr when there is none.
  TSubNode* FirstItemOf(TKogoDane kogo) const;
  // Some item of the person holds a value.
  bool HasItemDataOf(TKogoDane kogo) const;

  // ---- Virtual operations added by the collection, in slot order ----
  // -1: no limit.
  virtual std::int32_t GetItemMax() { return -1; }
  // The class of the generic add's items; empty when the module has none.
  virtual TItemFactory ItemClass() { return {}; }
  virtual void AfterDelete() {}
  // An item of another collection deletes nothing.
  virtual void DeleteItem(TSysNode* pItem);
  virtual void DeleteAt(std::int32_t pIndex);

  void RemoveChild(TSysNode* AObject) override;

 protected:
  bool DeleteChild(TAsyNode* pChild) override;
  TAsyCollection(TSysNode* pParent, std::string pTextId) : TSubNode(pParent, std::move(pTextId)) {}

  // The typed adds of the modules: pFactory makes the item with the
  // collection's notifications suppressed; then the root hears of it, and
  // an item it rejects is deleted again (nullptr).
  TSubNode* AddItem(const TItemFactory& pFactory);
  // Appends an item the module made itself.
  void AppendItem(TSubNode* pItem) { FItems.push_back(pItem); }

 private:
  TSubNode* MakeItem(const TItemFactory& pFactory);
  // Empties the module's fields, takes the item (nullptr: none) out of the
  // collection and the tree, and synchronises the return.
  void DeleteNow(TSubNode* pItem);
  // False when the root rejects the new item.
  bool NotifyNewItem(TSubNode* pItem);

  std::vector<TSubNode*> FItems;
};

}  // namespace calc::assistant
