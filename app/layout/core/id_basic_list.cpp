#include "app/layout/core/id_basic_list.h"

#include <algorithm>

#include "app/layout/layout_check.h"

namespace app {

namespace {

bool KeyLess(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }

}  // namespace

void TPlexo2IDBasicList::InsertSorted(const Entry& entry) {
  // Before the equal keys, so that the latest of them is found first.
  const auto at =
      std::lower_bound(FIDSortedList.begin(), FIDSortedList.end(), entry.Key,
                       [](const Entry& e, const QString& key) { return KeyLess(e.Key, key); });
  FIDSortedList.insert(at, entry);
}

void TPlexo2IDBasicList::EraseSorted(const TPlexo2IDBasic* item) {
  const auto at = std::find_if(FIDSortedList.begin(), FIDSortedList.end(),
                               [item](const Entry& e) { return e.Item == item; });
  if (at != FIDSortedList.end()) FIDSortedList.erase(at);
}

int TPlexo2IDBasicList::Add(TPlexo2IDBasic* iDBasic) {
  LAYOUT_CHECK(iDBasic != nullptr);
  const Entry entry{QString::number(iDBasic->ID()), iDBasic};
  FIDList.push_back(entry);
  InsertSorted(entry);
  Plexo2AddRef(iDBasic);
  return Count() - 1;
}

void TPlexo2IDBasicList::Clear() {
  while (!FIDList.empty()) {
    TPlexo2IDBasic* item = FIDList.back().Item;
    FIDList.pop_back();
    Plexo2ReleaseRef(item, true);
  }
  FIDSortedList.clear();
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
  const QString key = QString::number(aID);
  const auto at =
      std::lower_bound(FIDSortedList.begin(), FIDSortedList.end(), key,
                       [](const Entry& e, const QString& k) { return KeyLess(e.Key, k); });
  if (at == FIDSortedList.end() || at->Key.compare(key, Qt::CaseInsensitive) != 0) return nullptr;
  return at->Item;
}

int TPlexo2IDBasicList::Remove(TPlexo2IDBasic* iDBasic) {
  const int index = IndexOf(iDBasic);
  EraseSorted(iDBasic);
  if (index < 0) return -1;
  FIDList.erase(FIDList.begin() + index);
  Plexo2ReleaseRef(iDBasic, true);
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
  const Entry entry{QString::number(value->ID()), value};
  InsertSorted(entry);
  FIDList[static_cast<size_t>(index)] = entry;
  Plexo2ReleaseRef(old, true);
}

}  // namespace app
