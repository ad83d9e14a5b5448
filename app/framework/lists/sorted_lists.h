#pragma once
// Lists of pointer-sized items kept in order by a comparison that can be
// replaced, with the duplicate policy of the string lists, and the same for
// integers. The two generations of the program's class library share them:
// the layout engine uses the Kelt2 lists, everything else the Orvex ones;
// they differ only in the message of a refused duplicate.
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "shared/string_list.h"

namespace app {

using vaxo::dupAccept;
using vaxo::dupError;
using vaxo::dupIgnore;
using vaxo::TDuplicates;

// Negative, 0 or positive as key1 sorts before, with or after key2.
using TCompareProc = std::function<int(std::intptr_t key1, std::intptr_t key2)>;

enum class TListGeneration { Orvex, Kelt2 };

class TSortedList {
 public:
  explicit TSortedList(TListGeneration generation = TListGeneration::Orvex)
      : generation_(generation) {}
  virtual ~TSortedList() = default;
  TSortedList(const TSortedList&) = default;
  TSortedList& operator=(const TSortedList&) = default;

  // The given comparison when set, else the items as signed 32-bit numbers.
  virtual int Compare(std::intptr_t key1, std::intptr_t key2) const;

  // Sorted: binary search; `index` is the first equal item when duplicates
  // are accepted, else an equal one, and the insertion point of a missing
  // key. Not sorted: the position of the identical item, -1 when absent.
  bool Find(std::intptr_t key, int& index) const;
  bool Find(std::intptr_t key) const {
    int index = 0;
    return Find(key, index);
  }
  // Not sorted: appended. Sorted: put in its place by the duplicate policy
  // (-1 for an ignored duplicate; an exception for a refused one).
  int Add(std::intptr_t item);
  // The index the item had, -1 when absent.
  int Remove(std::intptr_t item);
  void Delete(int index);
  void Clear() { items_.clear(); }
  // Quicksort of the whole list by Compare, sorted or not.
  void Sort();

  int Count() const { return static_cast<int>(items_.size()); }
  std::intptr_t Item(int index) const;
  std::intptr_t operator[](int index) const { return Item(index); }
  int IndexOf(std::intptr_t item) const;

  TDuplicates Duplicates() const { return FDuplicates; }
  void SetDuplicates(TDuplicates value) { FDuplicates = value; }
  bool Sorted() const { return FSorted; }
  void SetSorted(bool value) { FSorted = value; }
  const TCompareProc& CompareProc() const { return FCompareProc; }
  void SetCompareProc(TCompareProc proc) { FCompareProc = std::move(proc); }
  TListGeneration Generation() const { return generation_; }

 protected:
  void Insert(int index, std::intptr_t item);
  void Put(int index, std::intptr_t item);

 private:
  void QuickSort(int low, int high);

  std::vector<std::intptr_t> items_;
  TDuplicates FDuplicates = dupAccept;
  bool FSorted = true;
  TCompareProc FCompareProc;
  TListGeneration generation_;
};

// A sorted list of integers; its comparison is always the numbers'.
class TIntegerList : public TSortedList {
 public:
  explicit TIntegerList(TListGeneration generation = TListGeneration::Orvex)
      : TSortedList(generation) {}

  int Compare(std::intptr_t key1, std::intptr_t key2) const override;

  int Add(int item) { return TSortedList::Add(item); }
  // Adds the integers in order; the index each Add gave.
  std::vector<int> Add(const std::vector<int>& items);
  bool Find(int key, int& index) const { return TSortedList::Find(key, index); }
  bool Find(int key) const { return TSortedList::Find(key); }
  int Items(int index) const { return static_cast<int>(Item(index)); }
  // Replaces the item in place, without sorting again.
  void SetItems(int index, int value) { Put(index, value); }

  // "1,2,3": the integers in list order.
  QString CommaText() const;
  // Clears the list and adds each part of the comma text as an integer; a
  // part that is not one throws vaxo::Exception (the parts before it stay
  // added).
  void SetCommaText(const QString& text);
};

// The lists of the layout engine.
class TKelt2SortedList : public TSortedList {
 public:
  TKelt2SortedList() : TSortedList(TListGeneration::Kelt2) {}
};
class TKelt2IntegerList : public TIntegerList {
 public:
  TKelt2IntegerList() : TIntegerList(TListGeneration::Kelt2) {}
};

}  // namespace app
