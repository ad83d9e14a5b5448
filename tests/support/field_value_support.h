#pragma once
// What the return tests read off a position: its amount, or no value while
// it is empty, and whether it carries a given error.
#include <optional>
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::wartosci {

inline constexpr std::optional<Currency> kPusta = std::nullopt;

inline std::optional<Currency> Kwota(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

// The node carries the error among others (a box the user holds against
// its computed value also gets the general explanation of that).
inline bool MaBlad(TFormNode* pNode, TErrorWeight pWaga, const std::string& pTekst) {
  for (const auto& [waga, tekst] : pit_skala::Bledy(pNode))
    if (waga == pWaga && tekst == pTekst) return true;
  return false;
}

}  // namespace calc::test::wartosci
