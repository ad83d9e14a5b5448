/*
 * Holds pointer-sized integers in one vector and, while FSorted is set, has Add place them in
 * Compare's order by binary search. Add takes its position from Find, and so does Remove in a
 * sorted list. Insert and Put check the range alone, so in a sorted list their caller answers for
 * the order. TIntegerList adds a 32-bit comparison and comma-separated text.
 */
#include "app/framework/lists/sorted_lists.h"

#include <QStringList>
#include <string>
#include <utility>

#include "app/framework/util/text/text_routines.h"
#include "shared/exception.h"

namespace app {
namespace {

// Only the low 32 bits count, so items that differ above them are equal. Comparing rather than
// subtracting avoids an overflow for values far apart.
int CompareAsInt32(std::intptr_t key1, std::intptr_t key2) {
  const auto a = static_cast<std::int32_t>(key1);
  const auto b = static_cast<std::int32_t>(key2);
  if (a == b) return 0;
  return a > b ? 1 : -1;
}

[[noreturn]] void ListIndexOutOfRange(int index) {
  throw vaxo::Exception("Indeks listy poza zakresem (" + std::to_string(index) + ") (" +
                        std::string(__FILE__) + ":" + std::to_string(__LINE__) + ")");
}

}  // namespace

int TSortedList::Compare(std::intptr_t key1, std::intptr_t key2) const {
  if (FCompareProc) return FCompareProc(key1, key2);
  return CompareAsInt32(key1, key2);
}

// In a sorted list an absent key gets the position where it belongs: in 3, 5, 5, 8 the key 6
// leaves index 3. An unsorted list gives -1 instead and matches the exact value, without Compare.
bool TSortedList::Find(std::intptr_t key, int& index) const {
  if (!FSorted) {
    index = IndexOf(key);
    return index >= 0;
  }
  bool result = false;
  int low = 0;
  int high = Count() - 1;
  while (low <= high) {
    const int middle = (low + high) / 2;
    const int c = Compare(items_[static_cast<std::size_t>(middle)], key);
    if (c < 0) {
      low = middle + 1;
    } else {
      high = middle - 1;
      if (c == 0) {
        result = true;
        // Putting low above high ends the search at the first hit. With dupAccept it goes on to
        // the left, so index ends on the first of the equal items.
        if (FDuplicates != dupAccept) low = middle;
      }
    }
  }
  index = low;
  return result;
}

int TSortedList::Add(std::intptr_t item) {
  if (!FSorted) {
    items_.push_back(item);
    return Count() - 1;
  }
  int index = 0;
  if (Find(item, index)) {
    switch (FDuplicates) {
      case dupIgnore:
        return -1;
      case dupError:
        throw vaxo::Exception(generation_ == TListGeneration::Orvex
                                  ? "Powtórzony element w posortowanej liście."
                                  : "Powtórzony element listy.");
      case dupAccept:
        break;
    }
  }
  Insert(index, item);
  return index;
}

int TSortedList::Remove(std::intptr_t item) {
  int index = -1;
  if (FSorted) {
    if (!Find(item, index)) return -1;
  } else {
    index = IndexOf(item);
    if (index < 0) return -1;
  }
  Delete(index);
  return index;
}

void TSortedList::Delete(int index) {
  if (index < 0 || index >= Count()) ListIndexOutOfRange(index);
  items_.erase(items_.begin() + index);
}

void TSortedList::Sort() {
  if (Count() > 1) QuickSort(0, Count() - 1);
}

// Needs at least one item for the pivot read, which the count check in Sort ensures. The pivot is
// a copy, since the swaps may move its item. The left part is sorted by recursion, the right one
// by the outer loop.
void TSortedList::QuickSort(int low, int high) {
  // The classic partition with the middle element as pivot.
  int i = low;
  do {
    i = low;
    int j = high;
    const std::intptr_t pivot = items_[static_cast<std::size_t>((low + high) / 2)];
    do {
      while (Compare(items_[static_cast<std::size_t>(i)], pivot) < 0) ++i;
      while (Compare(items_[static_cast<std::size_t>(j)], pivot) > 0) --j;
      if (i <= j) {
        std::swap(items_[static_cast<std::size_t>(i)], items_[static_cast<std::size_t>(j)]);
        ++i;
        --j;
      }
    } while (i <= j);
    if (low < j) QuickSort(low, j);
    low = i;
  } while (i < high);
}

std::intptr_t TSortedList::Item(int index) const {
  if (index < 0 || index >= Count()) ListIndexOutOfRange(index);
  return items_[static_cast<std::size_t>(index)];
}

int TSortedList::IndexOf(std::intptr_t item) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[static_cast<std::size_t>(i)] == item) return i;
  return -1;
}

void TSortedList::Insert(int index, std::intptr_t item) {
  if (index < 0 || index > Count()) ListIndexOutOfRange(index);
  items_.insert(items_.begin() + index, item);
}

void TSortedList::Put(int index, std::intptr_t item) {
  if (index < 0 || index >= Count()) ListIndexOutOfRange(index);
  items_[static_cast<std::size_t>(index)] = item;
}

int TIntegerList::Compare(std::intptr_t key1, std::intptr_t key2) const {
  return CompareAsInt32(key1, key2);
}

// Each index holds for the moment of its own insertion: adding 5 and 3 to an empty sorted list
// answers 0 and 0, though 5 ends at position 1.
std::vector<int> TIntegerList::Add(const std::vector<int>& items) {
  std::vector<int> indexes;
  indexes.reserve(items.size());
  for (int item : items) indexes.push_back(Add(item));
  return indexes;
}

QString TIntegerList::CommaText() const {
  QStringList parts;
  for (int i = 0; i < Count(); ++i) parts.append(QString::number(Items(i)));
  return parts.join(u',');
}

// The old content goes before the text is read, and a part that is no number throws: "1,x,3"
// leaves the list holding 1.
void TIntegerList::SetCommaText(const QString& text) {
  Clear();
  for (const QString& part : FromCommaText(text)) {
    bool ok = false;
    const int value = part.trimmed().toInt(&ok);
    if (!ok)
      throw vaxo::Exception("\"" + part.toStdString() + "\" nie jest poprawną liczbą całkowitą");
    Add(value);
  }
}

}  // namespace app
