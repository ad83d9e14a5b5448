#pragma once
// A sorted index of keys with the fields they name: letter case ignored (the
// Polish ordering), equal keys accepted, the entry added last standing first
// among its equals. Adding, finding and removing take logarithmic time, so a
// document with tens of thousands of fields builds its indexes as fast as it
// reads them.
#include <QString>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <unordered_map>

namespace app {

class TFormulField;

class TFieldKeyIndex {
 public:
  struct TEntry {
    std::string key;
    // Later entries have higher numbers and sort first among equal keys.
    std::uint64_t order;
    TFormulField* field;
  };

 private:
  struct TCompare {
    using is_transparent = void;
    bool operator()(const TEntry& a, const TEntry& b) const;
  };
  using TEntries = std::multiset<TEntry, TCompare>;

 public:
  using TPosition = TEntries::const_iterator;

  TFieldKeyIndex() = default;
  TFieldKeyIndex(const TFieldKeyIndex&) = delete;
  TFieldKeyIndex& operator=(const TFieldKeyIndex&) = delete;

  int Count() const { return static_cast<int>(FEntries.size()); }
  void Add(const QString& key, TFormulField* field);
  // Removes one entry of the field (its first in key order); false when it
  // has none.
  bool RemoveField(const TFormulField* field);
  // Removes the entry of the field under that key, when there is one.
  void RemoveEntry(const TFormulField* field, const QString& key);
  void Clear();

  // The first entry with the key (the one added last), or End().
  TPosition Find(const QString& key) const;
  // The first entry of the field in key order, or End().
  TPosition FindField(const TFormulField* field) const;
  TPosition Begin() const { return FEntries.begin(); }
  TPosition End() const { return FEntries.end(); }
  // The last entry, or End() for an empty index.
  TPosition Last() const { return FEntries.empty() ? End() : std::prev(FEntries.end()); }
  // The key of an entry as it was added.
  static QString Key(TPosition at) { return QString::fromStdString(at->key); }
  static TFormulField* Field(TPosition at) { return at->field; }
  bool SameKey(TPosition at, const QString& key) const;

 private:
  TEntries FEntries;
  std::unordered_multimap<const TFormulField*, TEntries::iterator> FByField;
  std::uint64_t FAdded = 0;
};

}  // namespace app
