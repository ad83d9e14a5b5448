#include "app/layout/core/id_basic_list.h"

#include <algorithm>

#include "app/layout/layout_check.h"

namespace app {

namespace {

template <typename Entry>
auto FirstOfID(const std::vector<Entry>& sorted, int key) {
  return std::lower_bound(sorted.begin(), sorted.end(), key,
                          [](const Entry& e, int k) { return e.Key < k; });
}

}  // namespace

void TPlexo2IDBasicList::InsertSorted(const Entry& entry) {
  // Before the equal keys, so that the latest of them is found first.
  FIDSortedList.insert(FirstOfID(FIDSortedList, entry.Key), entry);
}

void TPlexo2IDBasicList::EraseSorted(const TPlexo2IDBasic* item) {
  const auto at = std::find_if(FIDSortedList.begin(), FIDSortedList.end(),
                               [item](const Entry& e) { return e.Item == item; });
  if (at != FIDSortedList.end()) FIDSortedList.erase(at);
}

int TPlexo2IDBasicList::Add(TPlexo2IDBasic* iDBasic) {
  Insert(Count(), iDBasic);
  return Count() - 1;
}

void TPlexo2IDBasicList::Insert(int index, TPlexo2IDBasic* iDBasic) {
  LAYOUT_CHECK(iDBasic != nullptr && index >= 0 && index <= Count());
  const Entry entry{iDBasic->ID(), iDBasic};
  FIDList.insert(FIDList.begin() + index, entry);
  InsertSorted(entry);
  Plexo2AddRef(iDBasic);
}

void TPlexo2IDBasicList::Clear() {
  // Taken out before the release, so that an item freed here never finds
  // itself in the list.
  std::vector<Entry> items;
  items.swap(FIDList);
  FIDSortedList.clear();
  while (!items.empty()) {
    TPlexo2IDBasic* item = items.back().Item;
    items.pop_back();
    Plexo2ReleaseRef(item, true);
  }
}

void TPlexo2IDBasicList::Delete(int index) {
  LAYOUT_CHECK(index >= 0 && index < Count());
  TPlexo2IDBasic* item = FIDList[static_cast<size_t>(index)].Item;
  FIDList.erase(FIDList.begin() + index);
  EraseSorted(item);
  Plexo2ReleaseRef(item, true);
}

int TPlexo2IDBasicList::IndexOf(const TPlexo2IDBasic* iDBasic) const {
  for (size_t i = 0; i < FIDList.size(); ++i)
    if (FIDList[i].Item == iDBasic) return static_cast<int>(i);
  return -1;
}

TPlexo2IDBasic* TPlexo2IDBasicList::ItemByID(int aID) const {
  const auto at = FirstOfID(FIDSortedList, aID);
  if (at == FIDSortedList.end() || at->Key != aID) return nullptr;
  return at->Item;
}

int TPlexo2IDBasicList::Remove(TPlexo2IDBasic* iDBasic) {
  const int index = IndexOf(iDBasic);
  if (index < 0) return -1;
  Delete(index);
  return index;
}

TPlexo2IDBasic* TPlexo2IDBasicList::GetItems(int index) const {
  LAYOUT_CHECK(index >= 0 && index < Count());
  return FIDList[static_cast<size_t>(index)].Item;
}

void TPlexo2IDBasicList::SetItems(int index, TPlexo2IDBasic* value) {
  LAYOUT_CHECK(index >= 0 && index < Count() && value != nullptr);
  TPlexo2IDBasic* old = FIDList[static_cast<size_t>(index)].Item;
  EraseSorted(old);
  Plexo2AddRef(value);
  const Entry entry{value->ID(), value};
  InsertSorted(entry);
  FIDList[static_cast<size_t>(index)] = entry;
  Plexo2ReleaseRef(old, true);
}

}  // namespace app
