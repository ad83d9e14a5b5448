#include "calc/engine/fields/fields_decimal.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <pugixml.hpp>

#include "calc/engine/fields/field_number_text.h"
#include "calc/engine/format/number_format.h"
#include "shared/exception.h"

namespace calc {
namespace {

// A limit in a message, written as amounts are.
std::string LimitText(long double limit) {
  try {
    return CurrencyToText(ExtendedToCurrency(limit));
  } catch (const vaxo::Exception&) {
    return FormatFloatGeneral(limit);
  }
}

}  // namespace

long double TPFDouble::GetValue() {
  NotifyRead();
  if ((States() & s_Enabled) == 0) return 0;
  if (!FGetValueRoundEnabled || !RoundsToStep()) return FValue;
  return RoundDouble(RoundType(), Digit(), static_cast<double>(FValue));
}

bool TPFDouble::CompareValue(long double Value1, long double Value2) {
  return RoundDouble(RoundType(), Digit(), static_cast<double>(Value1)) ==
         RoundDouble(RoundType(), Digit(), static_cast<double>(Value2));
}

void TPFDouble::SetValue(long double Value) {
  if (WritesIgnored()) return;
  const bool calculating = AnyCalculating();
  const bool was_out_of_range = AddErrorOutOfRange();
  ClearFormatFlagsForWrite();
  if (calculating && RoundsToStep())
    Value = RoundDouble(RoundType(), Digit(), static_cast<double>(Value));
  // The range errors of the check depend on the value.
  if (was_out_of_range || Value != FValue) SetToCheckErrors(true);
  // The calculation's value is compared as the field reads it, rounded to
  // the step: one that rounds to the stored value is no change, so the
  // user's 12.345 stands against a computed 12.345. What the user writes is
  // stored as written.
  WriteValueProtocol([&] { return calculating ? !CompareValue(Value, FValue) : Value != FValue; },
                     [&] { FValue = Value; }, [](const TWriteResult&) {});
}

std::string TPFDouble::OutputFormat() {
  return LiczbaMiejscDziesietnych(FValue) > 2 ? "0.##############" : "0.00#############";
}

bool TPFDouble::GetNull() { return (States() & s_Enabled) == 0 || FValue == 0; }

void TPFDouble::SetNull(bool Value) {
  SetNullProtocol(
      Value, [this] { return FValue == 0; }, [this] { FValue = 0; });
}

bool TPFDouble::IsTextOfValue(const std::string& Value) {
  if (Value.empty()) return true;
  // A number beyond the field's limits is still a number (the check names
  // the limit); one no double can hold would be written as 0.
  long double parsed = 0;
  return TryParseFieldNumber(Value, parsed) &&
         std::fabs(parsed) <= std::numeric_limits<double>::max();
}

void TPFDouble::SetAsText(const std::string& Value) {
  TPoleFormularza::SetAsText(Value);
  if (Value.empty()) {
    SetEmpty(true);
    SetAddErrorBadFormat(false);
    SetAddErrorOutOfRange(false);
    return;
  }
  long double parsed = 0;
  const bool is_number = TryParseFieldNumber(Value, parsed);
  const bool out_of_range =
      is_number && !(parsed >= MinInclusive() && parsed <= MaxInclusive() && std::isfinite(parsed));
  // A number beyond the field's limits is still written (the check names the
  // limit); one no double can hold is not.
  long double stored = 0;
  if (is_number && std::fabs(parsed) <= std::numeric_limits<double>::max())
    stored =
        RoundsToStep() ? RoundDouble(RoundType(), Digit(), static_cast<double>(parsed)) : parsed;
  SetValue(stored);
  SetAddErrorOutOfRange(out_of_range);
  SetAddErrorBadFormat(!is_number);
}

Variant TPFDouble::GetAsVariant() {
  if (Empty()) return {};
  return Variant::FromExtended(GetValue());
}

void TPFDouble::SetAsVariant(const Variant& Value) {
  if (Value.IsUnassigned())
    SetEmpty(true);
  else
    SetValue(Value.AsExtended());
}

std::string TPFDouble::ValueText() {
  if (Empty()) return {};
  // Four places, or as many as the field's step has: a share kept to a
  // billionth would otherwise show, and be read back as, another share.
  constexpr int kShownPlaces = 4;
  constexpr int kMostPlaces = 18;
  const int places = std::clamp(-WykladnikDziesietny(255, Digit()), kShownPlaces, kMostPlaces);
  return FormatFloatPattern("0." + std::string(static_cast<std::size_t>(places), '#'), FValue);
}

void TPFDouble::DoCheckErrors() {
  TPoleFormularza::DoCheckErrors();
  if (Empty()) return;
  const long double minimum = MinInclusive();
  const long double maximum = MaxInclusive();
  if (FValue < minimum) {
    AddErr(errMid,
           TUserMsg{minimum == 0 ? "Wartość nie może być ujemna."
                                 : "Wartość nie może być mniejsza niż " + LimitText(minimum) + ".",
                    {}});
  }
  if (FValue > maximum) {
    AddErr(errMid,
           TUserMsg{maximum == 0 ? "Wartość nie może być dodatnia."
                                 : "Wartość nie może być większa od " + LimitText(maximum) + ".",
                    {}});
  }
}

void TPFDouble::SaveValue(pugi::xml_node pNode) {
  TPoleFormularza::SaveValue(pNode);
  const bool filled = SavedAsEnabled() && !GetIsEmptyWithoutCalculation();
  WriteValueAttribute(pNode, filled ? FormatFloatGeneral(FValue) : std::string());
}

void TPFDouble::LoadFromNode(pugi::xml_node pNode, int pOfset) {
  if (const char* value = ValueAttribute(pNode); value != nullptr) {
    long double number = 0;
    if (value[0] == '\0')
      SetEmpty(true);
    else if (TryParseFieldNumber(value, number))
      SetValue(number);
  }
  TPoleFormularza::LoadFromNode(pNode, pOfset);
}

void TPFDouble::RecordLoadedValue() {
  TPoleFormularza::RecordLoadedValue();
  LoadedValuesForWrite().FLoadedVarAssigned = true;
  FLoadedValue = FValue;
}

void TPFDouble::ApplyLoadedValue() {
  if (FLoadedValue != FValue) SetValue(FLoadedValue);
}

void TPFProcent::DoCheckErrors() {
  TPFDouble::DoCheckErrors();
  if (Empty()) return;
  const long double value = InputValue();
  if (value < 0 || value > 100) {
    AddErr(errMid, TUserMsg{"Wpisano nieprawidłowy udział w procentach - powinien być nie "
                            "większy niż 100,00 i dodatni.",
                            {}});
  }
}

}  // namespace calc
