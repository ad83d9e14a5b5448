/*
 * Hands out parsed form definitions by key and parses again when the text or the default page
 * number differs from the kept entry. Each hit or store stamps its entry from one rising counter,
 * and the lowest stamp leaves when a full map needs room. Callers share ownership, so a definition
 * dropped here lives on while a form holds it.
 */
#include "app/document/source/definition_cache.h"

#include <algorithm>

#include "app/framework/util/text/code_page.h"

namespace app {

std::shared_ptr<const TParsedDefinition> TDefinitionCache::Get(const QString& Key,
                                                               const QByteArray& Text,
                                                               int DefPageNum) {
  const auto it = FEntries.find(Key);
  // The whole text is compared: a size and a date could miss an edit.
  if (it != FEntries.end() && it->second.DefPageNum == DefPageNum && it->second.Text == Text) {
    it->second.LastUse = ++FUses;
    return it->second.Definition;
  }
  ++FReads;
  std::shared_ptr<const TParsedDefinition> d =
      TParsedDefinition::Read(DecodeTextLines(Text), DefPageNum);
  if (!d) {
    // What is kept under this key belongs to other input, so it goes as well.
    if (it != FEntries.end()) FEntries.erase(it);
    return nullptr;
  }
  // Replacing a known key does not grow the map, so that case pushes nothing out.
  if (it == FEntries.end() && FEntries.size() >= kMaxEntries) {
    const auto oldest = std::min_element(
        FEntries.begin(), FEntries.end(),
        [](const auto& a, const auto& b) { return a.second.LastUse < b.second.LastUse; });
    FEntries.erase(oldest);
  }
  FEntries[Key] = TEntry{Text, DefPageNum, d, ++FUses};
  return d;
}

void TDefinitionCache::Clear() { FEntries.clear(); }

TDefinitionCache& DefinitionCache() {
  static TDefinitionCache cache;
  return cache;
}

}  // namespace app
