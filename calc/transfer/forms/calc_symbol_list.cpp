#include "calc/transfer/forms/calc_symbol_list.h"

namespace calc {

void TCalcSymbolList::Add(std::string_view Symbol) {
  if (Contains(Symbol)) return;
  FSort.emplace(std::string(Symbol), FList.size());
  FList.emplace_back(Symbol);
}

void TCalcSymbolList::Remove(std::string_view Symbol) {
  const auto found = FSort.find(Symbol);
  if (found == FSort.end()) return;
  FList[found->second].clear();
  FSort.erase(found);
  if (FSort.empty()) FList.clear();
}

void TCalcSymbolList::Clear() {
  FList.clear();
  FSort.clear();
}

}  // namespace calc
