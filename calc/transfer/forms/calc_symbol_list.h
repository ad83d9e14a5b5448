#pragma once
// The positions a calculation changed, as the form wrapper collects them for
// the program: texts in the order first added, each once. A removed text
// leaves a blank in its place, so the places of the later ones stay.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

class TCalcSymbolList {
 public:
  // Appends Symbol unless it is listed.
  void Add(std::string_view Symbol);
  // Blanks Symbol's entry; the list empties when no text is left.
  void Remove(std::string_view Symbol);
  void Clear();

  bool Contains(std::string_view Symbol) const { return FSort.find(Symbol) != FSort.end(); }
  // The entries in order, blanks included.
  const std::vector<std::string>& Entries() const { return FList; }

 private:
  std::vector<std::string> FList;
  std::map<std::string, std::size_t, std::less<>> FSort;
};

}  // namespace calc
