#pragma once
// The elements every form of one kind shows alike, kept while a form of
// that kind is open: a definition's elements with the field defaults of its
// form already written into them, as the first form of the kind made them.
// An entry serves only its definition and the defaults as they stood.
#include <cstdint>
#include <map>
#include <memory>

#include "app/document/source/source_element.h"

namespace app {

class TParsedDefinition;

class TKindElements {
 public:
  // The elements kept for Definition under the defaults' Version; nil when
  // none are.
  std::shared_ptr<const TSharedElements> Find(const TParsedDefinition& Definition,
                                              std::uint64_t Version);
  void Keep(const TParsedDefinition& Definition, std::uint64_t Version,
            const std::shared_ptr<const TSharedElements>& Elements);
  // How many kinds are kept, for the tests.
  int Count();

 private:
  struct TEntry {
    std::uint64_t Version = 0;
    // The forms hold the elements; the last form of a kind to close lets
    // them go, and with them the definition they keep.
    std::weak_ptr<const TSharedElements> Elements;
  };
  void DropUnused();

  // A definition is the key only while its elements are alive, and they
  // keep it: an address cannot come back for another definition then.
  std::map<const TParsedDefinition*, TEntry> FEntries;
};

// The process-wide kinds the form documents share elements through.
TKindElements& KindElements();

}  // namespace app
