#pragma once
// Small helpers the splits of a person's input-form amounts share: reading
// positions of the returns and forms (an empty or disabled position counts
// as nothing) and writing their own shares.
#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/form_field.h"
#include "calc/engine/money/rounding.h"
#include "calc/engine/tree/form_node.h"

namespace calc::podzial {

// The amount of a position; 0 when it is empty, disabled or missing.
inline Currency Kwota(TPoleFormularza* pPole) { return FieldAmount(pPole); }

// The position holds a value (and is enabled).
inline bool MaWartosc(TPoleFormularza* pPole) {
  return pPole != nullptr && !pPole->AsVariant().IsUnassigned();
}

// The sum of the entries of the position's adding machine the user made
// (its own value when it has no entries).
inline Currency WpisyWlasne(TPoleFormularza* pPole) {
  if (pPole == nullptr || pPole->Sumator() == nullptr) return 0;
  return VarToAmount(pPole->Sumator()->SumNotCalculated());
}

// An amount rounded to the grosz, halves away from zero.
inline Currency DoGrosza(Currency pKwota) { return RoundAmount(rtNearest, 0.01, pKwota); }

// Removes from the adding machine of every field the node wrote in its
// earlier passes the entries the node added there.
void UsunWpisyWezla(TFormNode* pWezel);

}  // namespace calc::podzial
