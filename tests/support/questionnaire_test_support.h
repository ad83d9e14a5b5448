#pragma once
// Questionnaire forms (the PIT/TP reports): every answer typed at once, and
// the answers read back, to show that a saved form keeps each of them.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "calc/engine/fields/fields_decimal.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/tree/form_node.h"

namespace calc::test::ankieta {

// Positions that keep in step with other forms or are computed, which the
// walk leaves alone.
using TPominiete = std::function<bool(TFormNode*)>;

// Answers every position below the node (not below nested forms): the last
// option of each group, a text, a count of 7, a share of 12.
inline void OdpowiedzNaWszystko(TFormNode* pWezel, const TPominiete& pPomin) {
  for (TFormNode* dziecko : pWezel->Childs()) {
    if (dziecko->IsForm() || pPomin(dziecko) || dziecko->Is<TEnumItem>()) continue;
    if (dziecko->Is<TPFEnum>()) {
      auto* grupa = static_cast<TPFEnum*>(dziecko);
      grupa->GetItems(grupa->EnumCount() - 1)->Check();
      continue;
    }
    if (dziecko->Is<TPFTekst>())
      static_cast<TPFTekst*>(dziecko)->SetValue("Łódź");
    else if (dziecko->Is<TPFNumeryczne>())
      static_cast<TPFNumeryczne*>(dziecko)->SetValue(7);
    else if (dziecko->Is<TPFDouble>())
      static_cast<TPFDouble*>(dziecko)->SetValue(12);
    else
      OdpowiedzNaWszystko(dziecko, pPomin);
  }
}

// Each position below the node (not below nested forms) with its answer as
// text, in tree order.
inline void ZbierzOdpowiedzi(TFormNode* pWezel, const TPominiete& pPomin,
                             std::vector<std::pair<std::string, std::string>>& pOdpowiedzi) {
  for (TFormNode* dziecko : pWezel->Childs()) {
    if (dziecko->IsForm() || pPomin(dziecko) || dziecko->Is<TEnumItem>()) continue;
    if (dziecko->Is<TPoleFormularza>()) {
      auto* pole = static_cast<TPoleFormularza*>(dziecko);
      pOdpowiedzi.emplace_back(std::string(dziecko->ClassName()) + " " + dziecko->Caption(),
                               pole->Empty() ? std::string() : pole->AsVariant().AsString());
      continue;
    }
    ZbierzOdpowiedzi(dziecko, pPomin, pOdpowiedzi);
  }
}

inline std::vector<std::pair<std::string, std::string>> Odpowiedzi(TFormNode* pWezel,
                                                                   const TPominiete& pPomin) {
  std::vector<std::pair<std::string, std::string>> odpowiedzi;
  ZbierzOdpowiedzi(pWezel, pPomin, odpowiedzi);
  return odpowiedzi;
}

}  // namespace calc::test::ankieta
