/*
 * Collects position numbers without duplicates: a vector keeps their order, a flag per number
 * answers whether one is listed.
 */
#include "calc/transfer/forms/calc_symbol_list.h"

namespace calc {

void TCalcSymbolList::Add(std::uint16_t Number) {
  if (Number == 0 || Contains(Number)) return;
  // Number 7 on a new list needs eight flags, 0 to 7.
  if (Number >= FListed.size()) FListed.resize(static_cast<std::size_t>(Number) + 1, false);
  FList.push_back(Number);
  FListed[Number] = true;
}

void TCalcSymbolList::Clear() noexcept {
  // Resets the flags of the listed numbers, so the cost follows the entries and not the highest
  // number.
  for (const std::uint16_t number : FList) FListed[number] = false;
  FList.clear();
}

}  // namespace calc
