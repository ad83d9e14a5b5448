#include "app/document/data/kind_elements.h"

namespace app {

std::shared_ptr<const TSharedElements> TKindElements::Find(const TParsedDefinition& Definition,
                                                           std::uint64_t Version) {
  const auto it = FEntries.find(&Definition);
  if (it == FEntries.end() || it->second.Version != Version) return nullptr;
  return it->second.Elements.lock();
}

void TKindElements::Keep(const TParsedDefinition& Definition, std::uint64_t Version,
                         const std::shared_ptr<const TSharedElements>& Elements) {
  DropUnused();
  if (!Elements) return;
  FEntries[&Definition] = TEntry{Version, Elements};
}

int TKindElements::Count() {
  DropUnused();
  return static_cast<int>(FEntries.size());
}

void TKindElements::DropUnused() {
  std::erase_if(FEntries, [](const auto& entry) { return entry.second.Elements.expired(); });
}

TKindElements& KindElements() {
  static TKindElements kinds;
  return kinds;
}

}  // namespace app
