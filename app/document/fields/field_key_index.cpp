#include "app/document/fields/field_key_index.h"

#include <limits>

#include "shared/polish_text.h"

namespace app {

bool TFieldKeyIndex::TCompare::operator()(const TEntry& a, const TEntry& b) const {
  const int c = vaxo::AnsiCompareText(a.key, b.key);
  if (c != 0) return c < 0;
  return a.order > b.order;
}

void TFieldKeyIndex::Add(const QString& key, TFormulField* field) {
  const auto at = FEntries.insert(TEntry{key.toStdString(), ++FAdded, field});
  FByField.emplace(field, at);
}

bool TFieldKeyIndex::RemoveField(const TFormulField* field) {
  auto [first, last] = FByField.equal_range(field);
  if (first == last) return false;
  auto earliest = first;
  for (auto it = std::next(first); it != last; ++it)
    if (FEntries.key_comp()(*it->second, *earliest->second)) earliest = it;
  FEntries.erase(earliest->second);
  FByField.erase(earliest);
  return true;
}

void TFieldKeyIndex::RemoveEntry(const TFormulField* field, const QString& key) {
  const std::string text = key.toStdString();
  auto [first, last] = FByField.equal_range(field);
  for (auto it = first; it != last; ++it)
    if (vaxo::AnsiSameText(it->second->key, text)) {
      FEntries.erase(it->second);
      FByField.erase(it);
      return;
    }
}

void TFieldKeyIndex::Clear() {
  FByField.clear();
  FEntries.clear();
}

TFieldKeyIndex::TPosition TFieldKeyIndex::Find(const QString& key) const {
  const TEntry probe{key.toStdString(), std::numeric_limits<std::uint64_t>::max(), nullptr};
  const TPosition at = FEntries.lower_bound(probe);
  if (at == FEntries.end() || vaxo::AnsiCompareText(at->key, probe.key) != 0) return End();
  return at;
}

TFieldKeyIndex::TPosition TFieldKeyIndex::FindField(const TFormulField* field) const {
  auto [first, last] = FByField.equal_range(field);
  if (first == last) return End();
  TEntries::iterator earliest = first->second;
  for (auto it = std::next(first); it != last; ++it)
    if (FEntries.key_comp()(*it->second, *earliest)) earliest = it->second;
  return earliest;
}

bool TFieldKeyIndex::SameKey(TPosition at, const QString& key) const {
  return at != End() && vaxo::AnsiSameText(at->key, key.toStdString());
}

}  // namespace app
