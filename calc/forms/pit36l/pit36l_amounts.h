#pragma once
// How the PIT-36L reads its own positions and its annexes' ones.
#include <string_view>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/fields/form_field.h"
#include "calc/forms/common/person_context.h"

namespace calc::pit36l {

// The position holds an amount: neither empty nor disabled.
inline bool Wypelniona(TPoleFormularza* pPole) {
  return pPole != nullptr && !pPole->AsVariant().IsUnassigned();
}

// The amount of a position, 0 when it holds none or is missing. Every
// amount of the return is one that cannot be below 0: a negative one typed
// is reported by its field and counts as 0.
inline Currency Wartosc(TPoleFormularza* pPole) {
  const Currency kwota = FieldAmount(pPole);
  return kwota > 0 ? kwota : 0;
}

// The first field of class pKlasa under pWezel, depth first; the annexes
// lie above the return's model, so their fields are found by class name.
inline TPoleFormularza* PoleKlasy(TFormNode* pWezel, std::string_view pKlasa) {
  if (pWezel == nullptr) return nullptr;
  for (TFormNode* child : pWezel->Childs()) {
    if (child->Is<TPoleFormularza>() && JestWezlemKlasy(child, pKlasa))
      return static_cast<TPoleFormularza*>(child);
    if (TPoleFormularza* pole = PoleKlasy(child, pKlasa)) return pole;
  }
  return nullptr;
}

}  // namespace calc::pit36l
