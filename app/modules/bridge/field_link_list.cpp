#include "app/modules/bridge/field_link_list.h"

#include <climits>
#include <cstdint>

#include "app/document/fields/text_keys.h"

namespace app {
namespace {

void* IndexAsObject(int index) {
  return reinterpret_cast<void*>(static_cast<std::intptr_t>(index));
}
int ObjectAsIndex(void* object) {
  return static_cast<int>(reinterpret_cast<std::intptr_t>(object));
}

}  // namespace

TFieldLinkList::TFieldLinkList() {
  for (vaxo::TStringList* side : {&SortList, &SortList2}) {
    side->SetCaseSensitive(false);
    side->SetDuplicates(vaxo::dupAccept);
    side->SetSorted(true);
  }
}

int TFieldLinkList::Add(const QString& AFieldLongSymbol, const QString& ALinkSymbol) {
  const int index = FList.Add(KeyText(AFieldLongSymbol + u'=' + ALinkSymbol));
  SortList.AddObject(KeyText(ALinkSymbol), IndexAsObject(index));
  SortList2.AddObject(KeyText(AFieldLongSymbol), IndexAsObject(index));
  return index;
}

int TFieldLinkList::FirstIndexOf(const vaxo::TStringList& side, const QString& key) const {
  int i = 0;
  if (!side.Find(KeyText(key), i)) return -1;
  // Equal keys stand together; the table's order decides among them.
  int best = INT_MAX;
  for (; i < side.Count() && SameText(QString::fromStdString(side[i]), key); ++i)
    best = std::min(best, ObjectAsIndex(side.Objects(i)));
  return best == INT_MAX ? -1 : best;
}

QString TFieldLinkList::LinkSymbolByLongSymbol(const QString& ALongSymbol) const {
  const int i = FirstIndexOf(SortList2, ALongSymbol);
  return i < 0 ? QString() : GetLinkSymbols(i);
}

QString TFieldLinkList::LongSymbolByLinkSymbol(const QString& ALinkSymbol) const {
  const int i = FirstIndexOf(SortList, ALinkSymbol);
  return i < 0 ? QString() : GetLongSymbols(i);
}

QString TFieldLinkList::GetLongSymbols(int Index) const {
  const QString line = QString::fromStdString(FList[Index]);
  return line.left(line.indexOf(u'='));
}

QString TFieldLinkList::GetLinkSymbols(int Index) const {
  const QString line = QString::fromStdString(FList[Index]);
  const int eq = line.indexOf(u'=');
  return eq < 0 ? QString() : line.mid(eq + 1);
}

void TFieldLinkList::SetLinkSymbols(int Index, const QString& Value) {
  const QString longSymbol = GetLongSymbols(Index);
  if (longSymbol.isEmpty()) return;
  FList.SetStrings(Index, KeyText(longSymbol + u'=' + Value));
}

void TFieldLinkList::Clear() {
  FList.Clear();
  SortList.Clear();
  SortList2.Clear();
}

}  // namespace app
