#pragma once
// The lists that hold the objects of a layout design: items in insertion
// order with a sorted index by the decimal ID each item had when it entered.
// A list holds one reference on every item.
#include "app/layout/core/id_basic_list.h"

namespace app {

class TPlexo2BasicGraph;

// The same list as TPlexo2IDBasicList, typed to the design's objects.
class TPlexo2BasicGraphList : protected TPlexo2IDBasicList {
 public:
  TPlexo2BasicGraphList() = default;
  virtual ~TPlexo2BasicGraphList() = default;

  virtual int Add(TPlexo2BasicGraph* basicGraphic);
  void Insert(int index, TPlexo2BasicGraph* basicGraphic);
  using TPlexo2IDBasicList::Clear;
  using TPlexo2IDBasicList::Count;
  using TPlexo2IDBasicList::Delete;
  // Its former position, or -1 (and nothing released) when it is not held.
  int Remove(TPlexo2BasicGraph* basicGraphic);
  int IndexOf(const TPlexo2BasicGraph* basicGraphic) const;
  // Null when no item was filed under that ID.
  TPlexo2BasicGraph* ItemByID(int aID) const;
  TPlexo2BasicGraph* Items(int index) const;
  void SetItems(int index, TPlexo2BasicGraph* value);
  // Empties the list even of items that are still referenced elsewhere:
  // those lose one reference per round until the list's own is the last.
  void ReleaseAll();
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
