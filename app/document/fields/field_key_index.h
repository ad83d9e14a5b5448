#pragma once
// A sorted index of keys with the fields they name: letter case ignored (the
// Polish ordering), equal keys accepted, the entry added last standing first
// among its equals. Adding, finding and removing take logarithmic time, so a
// document with tens of thousands of fields builds its indexes as fast as it
// reads them.
//
// Opening a return looks fields up by key far more often than it walks them
// in order, and every step of the sorted tree is a collation: a lookup goes
// to the first entry of its key through a hash of the case-folded key, and an
// entry whose key is already there goes straight in front of its equals.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace app {

class TFormulField;

class TFieldKeyIndex {
 public:
  struct TEntry {
    std::string key;
    // The key with its letter case taken out: equal exactly for equal keys.
    std::string folded;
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
  struct THash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // The first entry (in key order) of every folded key, under a view of
  // that entry's own folded key: a form's indexes hold thousands of keys,
  // each kept once.
  using TFirsts = std::unordered_map<std::string_view, TEntries::iterator, THash>;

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
  // The same for the key first + joint + second.
  TPosition Find(const QString& first, QChar joint, const QString& second) const;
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
  // The order of two keys: vaxo::AnsiCompareText's, reached without its
  // full collation for plain ASCII keys.
  static int CompareKeys(std::string_view a, std::string_view b);

 private:
  // The key folded into a buffer the index keeps for lookups.
  std::string_view Folded(const QString& key) const;
  void Erase(TEntries::iterator at);
  void SetFirst(TFirsts::iterator first, TEntries::iterator at);

  TEntries FEntries;
  TFirsts FFirsts;
  mutable std::string FProbe;
  std::unordered_multimap<const TFormulField*, TEntries::iterator> FByField;
  std::uint64_t FAdded = 0;
};

}  // namespace app
