#pragma once
// Empty-aware arithmetic of positions. A position read as a variant is
// unassigned when it is empty or disabled; in sums and differences such an
// operand counts as nothing, so a result is empty only when every operand is.
// Comparisons that decide a cap read an empty value as 0.
#include <initializer_list>

#include "calc/engine/money/amount.h"
#include "calc/engine/tree/variant_value.h"

namespace calc {

class TPoleFormularza;

// a + b and a − b. Unassigned (or null) operands count as nothing: two of
// them give unassigned, one gives the other operand (negated for − b).
// Amounts stay exact amounts; a float operand makes the result a float.
// Throws TAmountOutOfRange when an amount result leaves the amount range, and
// vaxo::Exception when a whole-number one leaves 64 bits.
Variant VarAdd(const Variant& a, const Variant& b);
Variant VarSub(const Variant& a, const Variant& b);

// Negative, zero or positive as a is below, equal to or above b, an
// unassigned value counting as 0 (an empty sum equals 0, it is not below it).
int VarCompare(const Variant& a, const Variant& b);

// The amount of a value, 0 for an unassigned one.
Currency VarToAmount(const Variant& value);
// The amount of a position, 0 when it is empty, disabled or missing.
Currency FieldAmount(TPoleFormularza* field);

// The sum of the positions' values (AsVariant), empty when all are empty.
Variant EmptyAwareSum(std::initializer_list<TPoleFormularza*> fields);
// The first position's value less the others', empty when all are empty.
Variant EmptyAwareDifference(TPoleFormularza* minuend,
                             std::initializer_list<TPoleFormularza*> subtrahends);

}  // namespace calc
