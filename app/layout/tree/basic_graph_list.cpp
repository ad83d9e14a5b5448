#include "app/layout/tree/basic_graph_list.h"

#include "app/layout/layout_check.h"
#include "app/layout/tree/basic_graph.h"

namespace app {

// Every item entered through the typed members below, so the stored
// pointers are all design objects.

int TPlexo2BasicGraphList::Add(TPlexo2BasicGraph* basicGraphic) {
  return TPlexo2IDBasicList::Add(basicGraphic);
}

void TPlexo2BasicGraphList::Insert(int index, TPlexo2BasicGraph* basicGraphic) {
  TPlexo2IDBasicList::Insert(index, basicGraphic);
}

int TPlexo2BasicGraphList::Remove(TPlexo2BasicGraph* basicGraphic) {
  return TPlexo2IDBasicList::Remove(basicGraphic);
}

int TPlexo2BasicGraphList::IndexOf(const TPlexo2BasicGraph* basicGraphic) const {
  return TPlexo2IDBasicList::IndexOf(basicGraphic);
}

TPlexo2BasicGraph* TPlexo2BasicGraphList::ItemByID(int aID) const {
  return static_cast<TPlexo2BasicGraph*>(TPlexo2IDBasicList::ItemByID(aID));
}

TPlexo2BasicGraph* TPlexo2BasicGraphList::Items(int index) const {
  return static_cast<TPlexo2BasicGraph*>(TPlexo2IDBasicList::Items(index));
}

void TPlexo2BasicGraphList::SetItems(int index, TPlexo2BasicGraph* value) {
  TPlexo2IDBasicList::SetItems(index, value);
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
