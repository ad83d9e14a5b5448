#include "app/layout/tree/basic_graph_list.h"

#include <algorithm>

#include "app/layout/layout_check.h"
#include "app/layout/tree/basic_graph.h"

namespace app {

namespace {

bool GraphKeyLess(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) < 0;
}

}  // namespace

TPlexo2BasicGraphList::~TPlexo2BasicGraphList() { Clear(); }

void TPlexo2BasicGraphList::InsertSorted(const Entry& entry) {
  // Before the equal keys, so that the latest of them is found first.
  const auto at =
      std::lower_bound(FIDSortedList.begin(), FIDSortedList.end(), entry.Key,
                       [](const Entry& e, const QString& key) { return GraphKeyLess(e.Key, key); });
  FIDSortedList.insert(at, entry);
}

void TPlexo2BasicGraphList::EraseSorted(const TPlexo2BasicGraph* item) {
  const auto at = std::find_if(FIDSortedList.begin(), FIDSortedList.end(),
                               [item](const Entry& e) { return e.Item == item; });
  if (at != FIDSortedList.end()) FIDSortedList.erase(at);
}

int TPlexo2BasicGraphList::Add(TPlexo2BasicGraph* basicGraphic) {
  LAYOUT_CHECK(basicGraphic != nullptr);
  const Entry entry{QString::number(basicGraphic->ID()), basicGraphic};
  FIDList.push_back(entry);
  InsertSorted(entry);
  Plexo2AddRef(basicGraphic);
  return Count() - 1;
}

void TPlexo2BasicGraphList::Insert(int index, TPlexo2BasicGraph* basicGraphic) {
  LAYOUT_CHECK(basicGraphic != nullptr && index >= 0 && index <= Count());
  const Entry entry{QString::number(basicGraphic->ID()), basicGraphic};
  FIDList.insert(FIDList.begin() + index, entry);
  InsertSorted(entry);
  Plexo2AddRef(basicGraphic);
}

void TPlexo2BasicGraphList::Delete(int index) {
  LAYOUT_CHECK(index >= 0 && index < Count());
  TPlexo2BasicGraph* item = FIDList[static_cast<size_t>(index)].Item;
  EraseSorted(item);
  FIDList.erase(FIDList.begin() + index);
  Plexo2ReleaseRef(item, true);
}

int TPlexo2BasicGraphList::Remove(TPlexo2BasicGraph* basicGraphic) {
  EraseSorted(basicGraphic);
  const int index = IndexOf(basicGraphic);
  if (index < 0) return -1;
  FIDList.erase(FIDList.begin() + index);
  Plexo2ReleaseRef(basicGraphic, true);
  return index;
}

int TPlexo2BasicGraphList::IndexOf(const TPlexo2BasicGraph* basicGraphic) const {
  for (size_t i = 0; i < FIDList.size(); ++i)
    if (FIDList[i].Item == basicGraphic) return static_cast<int>(i);
  return -1;
}

TPlexo2BasicGraph* TPlexo2BasicGraphList::ItemByID(int aID) const {
  const QString key = QString::number(aID);
  const auto at =
      std::lower_bound(FIDSortedList.begin(), FIDSortedList.end(), key,
                       [](const Entry& e, const QString& k) { return GraphKeyLess(e.Key, k); });
  if (at == FIDSortedList.end() || at->Key.compare(key, Qt::CaseInsensitive) != 0) return nullptr;
  return at->Item;
}

TPlexo2BasicGraph* TPlexo2BasicGraphList::Items(int index) const {
  LAYOUT_CHECK(index >= 0 && index < Count());
  return FIDList[static_cast<size_t>(index)].Item;
}

void TPlexo2BasicGraphList::SetItems(int index, TPlexo2BasicGraph* value) {
  LAYOUT_CHECK(index >= 0 && index < Count() && value != nullptr);
  TPlexo2BasicGraph* old = FIDList[static_cast<size_t>(index)].Item;
  EraseSorted(old);
  Plexo2AddRef(value);
  const Entry entry{QString::number(value->ID()), value};
  InsertSorted(entry);
  FIDList[static_cast<size_t>(index)] = entry;
  Plexo2ReleaseRef(old, true);
}

void TPlexo2BasicGraphList::Clear() {
  // Taken out before the release, so that an item freed here never finds
  // itself in the list.
  std::vector<Entry> items;
  items.swap(FIDList);
  FIDSortedList.clear();
  while (!items.empty()) {
    TPlexo2BasicGraph* item = items.back().Item;
    items.pop_back();
    Plexo2ReleaseRef(item, true);
  }
}

void TPlexo2BasicGraphList::ReleaseAll() {
  while (Count() > 0) {
    for (int i = Count() - 1; i >= 0; --i) {
      TPlexo2BasicGraph* item = Items(i);
      if (item->RefCount() < 2)
        Delete(i);
      else
        Plexo2ReleaseRef(item, false);
    }
  }
}

int TPlexo2ActualAttributesList::Add(TPlexo2BasicGraph* basicGraphic) {
  LAYOUT_CHECK(basicGraphic != nullptr);
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->ClassType()->ClassName == basicGraphic->ClassType()->ClassName) {
      if (Items(i) != basicGraphic) SetItems(i, basicGraphic);
      return i;
    }
  return TPlexo2BasicGraphList::Add(basicGraphic);
}

TPlexo2BasicGraph* TPlexo2ActualAttributesList::ItemByClass(TPlexo2BasicClass aClass) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->ClassType()->ClassName == aClass->ClassName) return Items(i);
  return nullptr;
}

}  // namespace app
