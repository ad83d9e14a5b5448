#pragma once
// The positions a calculation changed, as the form wrapper collects them for
// the program: numbers in the order first added, each once. Kept as numbers
// with a bit per number seen, so that collecting the changes of an edit
// neither formats nor compares texts.
#include <cstdint>
#include <vector>

namespace calc {

class TCalcSymbolList {
 public:
  // Appends Number unless it is listed; 0 (no position) is not listed.
  void Add(std::uint16_t Number);
  void Clear() noexcept;

  bool Contains(std::uint16_t Number) const noexcept {
    return Number < FListed.size() && FListed[Number];
  }
  // The numbers in the order first added.
  const std::vector<std::uint16_t>& Entries() const noexcept { return FList; }

 private:
  std::vector<std::uint16_t> FList;
  // Indexed by number; grows to the highest number added and keeps its
  // size when cleared, so later edits do not allocate.
  std::vector<bool> FListed;
};

}  // namespace calc
