#pragma once
// The lists that hold the objects of a layout design: items in insertion
// order with a sorted index by the decimal ID each item had when it entered.
// A list holds one reference on every item.
#include <QString>
#include <vector>

#include "app/layout/core/plexo2_basic.h"

namespace app {

class TPlexo2BasicGraph;

class TPlexo2BasicGraphList {
 public:
  TPlexo2BasicGraphList() = default;
  TPlexo2BasicGraphList(const TPlexo2BasicGraphList&) = delete;
  TPlexo2BasicGraphList& operator=(const TPlexo2BasicGraphList&) = delete;
  virtual ~TPlexo2BasicGraphList();

  virtual int Add(TPlexo2BasicGraph* basicGraphic);
  void Insert(int index, TPlexo2BasicGraph* basicGraphic);
  void Delete(int index);
  // Its former position, or -1 (and nothing released) when it is not held.
  int Remove(TPlexo2BasicGraph* basicGraphic);
  int IndexOf(const TPlexo2BasicGraph* basicGraphic) const;
  // Null when no item was filed under that ID.
  TPlexo2BasicGraph* ItemByID(int aID) const;
  TPlexo2BasicGraph* Items(int index) const;
  void SetItems(int index, TPlexo2BasicGraph* value);
  int Count() const { return static_cast<int>(FIDList.size()); }
  // Releases every item, last first; an item referenced elsewhere survives.
  void Clear();
  // Empties the list even of items that are still referenced elsewhere:
  // those lose one reference per round until the list's own is the last.
  void ReleaseAll();

 private:
  struct Entry {
    QString Key;  // the ID in decimal, as it was when the item entered
    TPlexo2BasicGraph* Item = nullptr;
  };
  void InsertSorted(const Entry& entry);
  void EraseSorted(const TPlexo2BasicGraph* item);

  std::vector<Entry> FIDList;
  std::vector<Entry> FIDSortedList;
};

// The attributes of one element, or those in force while a layout is read:
// at most one of each class.
class TPlexo2ActualAttributesList : public TPlexo2BasicGraphList {
 public:
  // An item of the same class is replaced in its place.
  int Add(TPlexo2BasicGraph* basicGraphic) override;
  // The exact class: a subclass does not match.
  TPlexo2BasicGraph* ItemByClass(TPlexo2BasicClass aClass) const;
};

}  // namespace app
