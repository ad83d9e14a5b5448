/*
 * Adds, subtracts and compares position values so that an empty position stays distinguishable
 * from a zero one. Sums and differences fold their fields through one signed routine, which picks
 * float, amount or whole-number arithmetic from the types of the two operands. Comparison and
 * conversion to an amount instead turn emptiness into 0. Nothing here keeps state between calls.
 */
#include "calc/engine/fields/field_arithmetic.h"

#include "calc/engine/fields/form_field.h"
#include "shared/exception.h"

namespace calc {
namespace {

[[noreturn]] void ThrowOverflow() {
  throw vaxo::Exception("Wartość przekracza dopuszczalny zakres.");
}

// Dates and strings count as floats too, so a single such operand takes the whole operation out of
// exact arithmetic.
bool IsFloat(const Variant& v) {
  return v.Type() == TVarType::varExtended || v.Type() == TVarType::varDate ||
         v.Type() == TVarType::varString;
}

// sign +1 adds b, -1 subtracts it.
Variant Combine(const Variant& a, const Variant& b, int sign) {
  if (b.IsUnassigned()) return a.IsUnassigned() ? Variant() : a;
  // The whole-number 0 leaves the result's type to b: empty minus an amount of 30 is an amount of
  // -30. The recursion ends after one step, since both operands are now assigned.
  if (a.IsUnassigned()) return Combine(Variant::FromInteger(0), b, sign);
  if (IsFloat(a) || IsFloat(b))
    return Variant::FromExtended(a.AsExtended() + sign * b.AsExtended());
  if (a.Type() == TVarType::varCurrency || b.Type() == TVarType::varCurrency) {
    const Currency x = a.AsCurrency();
    const Currency y = b.AsCurrency();
    return Variant::FromCurrency(sign > 0 ? AmountAdd(x, y) : AmountSub(x, y));
  }
  const std::int64_t x = a.AsInteger();
  const std::int64_t y = b.AsInteger();
  std::int64_t result = 0;
  // Signed overflow is undefined in C++, so the builtins detect it instead of a check on the
  // finished result.
  const bool overflow =
      sign > 0 ? __builtin_add_overflow(x, y, &result) : __builtin_sub_overflow(x, y, &result);
  if (overflow) ThrowOverflow();
  return Variant::FromInteger(result);
}

Variant ValueOf(TPoleFormularza* field) {
  return field != nullptr ? field->AsVariant() : Variant();
}

}  // namespace

Variant VarAdd(const Variant& a, const Variant& b) { return Combine(a, b, +1); }

Variant VarSub(const Variant& a, const Variant& b) { return Combine(a, b, -1); }

int VarCompare(const Variant& a, const Variant& b) {
  const Variant x = a.IsUnassigned() ? Variant::FromInteger(0) : a;
  const Variant y = b.IsUnassigned() ? Variant::FromInteger(0) : b;
  if (!IsFloat(x) && !IsFloat(y)) {
    // Exact on amounts and whole numbers.
    const bool amounts = x.Type() == TVarType::varCurrency || y.Type() == TVarType::varCurrency;
    // One amount makes both sides amounts, so the integers compared share a scale.
    const std::int64_t p = amounts ? x.AsCurrency() : x.AsInteger();
    const std::int64_t q = amounts ? y.AsCurrency() : y.AsInteger();
    return p < q ? -1 : (p > q ? 1 : 0);
  }
  const long double p = x.AsExtended();
  const long double q = y.AsExtended();
  return p < q ? -1 : (p > q ? 1 : 0);
}

Currency VarToAmount(const Variant& value) { return value.IsUnassigned() ? 0 : value.AsCurrency(); }

Currency FieldAmount(TPoleFormularza* field) { return VarToAmount(ValueOf(field)); }

Variant EmptyAwareSum(std::initializer_list<TPoleFormularza*> fields) {
  // Starts unassigned, not at 0, so that all-empty fields give an empty sum.
  Variant sum;
  for (TPoleFormularza* field : fields) sum = VarAdd(sum, ValueOf(field));
  return sum;
}

Variant EmptyAwareDifference(TPoleFormularza* minuend,
                             std::initializer_list<TPoleFormularza*> subtrahends) {
  // With an empty minuend and subtrahends 30 and 20, the steps give -30, then -50.
  Variant difference = ValueOf(minuend);
  for (TPoleFormularza* field : subtrahends) difference = VarSub(difference, ValueOf(field));
  return difference;
}

}  // namespace calc
