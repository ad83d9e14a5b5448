#pragma once
// A list of layout objects by integer ID, in insertion order, with a sorted
// index for lookups. The list holds one reference on every item.
#include <vector>

#include "app/layout/core/plexo2_basic.h"

namespace app {

class TPlexo2IDBasicList {
 public:
  TPlexo2IDBasicList() = default;
  TPlexo2IDBasicList(const TPlexo2IDBasicList&) = delete;
  TPlexo2IDBasicList& operator=(const TPlexo2IDBasicList&) = delete;
  ~TPlexo2IDBasicList() { Clear(); }

  int Add(TPlexo2IDBasic* iDBasic);
  void Insert(int index, TPlexo2IDBasic* iDBasic);
  // Releases every item, last first; an item referenced elsewhere survives.
  void Clear();
  int Count() const { return static_cast<int>(FIDList.size()); }
  void Delete(int index);
  int IndexOf(const TPlexo2IDBasic* iDBasic) const;
  // Among several items with one ID, the one added last; null when no item
  // was filed under that ID.
  TPlexo2IDBasic* ItemByID(int aID) const;
  // Its former index, or -1 (and no reference dropped) when it is not held.
  int Remove(TPlexo2IDBasic* iDBasic);
  TPlexo2IDBasic* Items(int index) const { return GetItems(index); }
  TPlexo2IDBasic* GetItems(int index) const;
  void SetItems(int index, TPlexo2IDBasic* value);

 private:
  struct Entry {
    int Key = 0;  // the ID as it was when the item entered
    TPlexo2IDBasic* Item = nullptr;
  };
  void InsertSorted(const Entry& entry);
  void EraseSorted(const TPlexo2IDBasic* item);

  std::vector<Entry> FIDList;
  std::vector<Entry> FIDSortedList;
};

}  // namespace app
