/*
 * Keeps a 32-bit whole number for a form field and converts it to and from text, variants and
 * saved nodes. Typed text is classified first; a text that cannot be used stores 0 and leaves an
 * error flag for the check to report. Loaded numbers are kept in a second member, so that
 * ApplyLoadedValue can write them again if the current value has come to differ.
 */
#include "calc/engine/fields/fields_number.h"

#include <pugixml.hpp>

#include "calc/engine/fields/field_number_text.h"
#include "calc/engine/money/rounding.h"
#include "shared/exception.h"

namespace calc {
namespace {

enum class TNumberText { kGood, kBadFormat, kOutOfRange };

// A whole number as typed: a decimal is rounded half away from zero when
// its whole part is an integer.
TNumberText ParseWholeNumber(std::string_view text, std::int32_t& value) {
  long double parsed = 0;
  if (TryParseFieldNumber(text, parsed)) {
    // Without a separator the whole text is the whole part. "12,5" gives 12 here and 13 after
    // rounding.
    std::size_t separator = text.find(',');
    if (separator == std::string_view::npos) separator = text.find('.');
    std::int32_t whole = 0;
    if (!TryParseFieldInteger(text.substr(0, separator), whole)) return TNumberText::kOutOfRange;
    std::int64_t rounded = 0;
    try {
      rounded = RoundToInteger(rtNearest, static_cast<double>(parsed));
    } catch (const vaxo::Exception&) {
      return TNumberText::kOutOfRange;
    }
    // 2147483647,6 has a whole part that fits but rounds beyond the range.
    if (rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max())
      return TNumberText::kOutOfRange;
    value = static_cast<std::int32_t>(rounded);
    return TNumberText::kGood;
  }
  if (TryParseFieldInteger(text, value)) return TNumberText::kGood;
  // Digits that did not fit, with or without a minus, are out of range; a lone "-" is a bad
  // format.
  return TPoleFormularza::IsIntegerText(text) ? TNumberText::kOutOfRange : TNumberText::kBadFormat;
}

}  // namespace

std::int32_t TPFNumeryczne::GetValue() {
  NotifyRead();
  // A disabled field reads as 0 while FValue keeps its number.
  return (States() & s_Enabled) != 0 ? FValue : 0;
}

void TPFNumeryczne::SetValue(std::int32_t Value) {
  if (WritesIgnored()) return;
  SetAddErrorBadFormat(false);
  SetAddErrorOutOfRange(false);
  WriteValueProtocol([&] { return Value != FValue; }, [&] { FValue = Value; },
                     [](const TWriteResult&) {});
}

void TPFNumeryczne::UstawWartoscWyliczona(std::int32_t Value) {
  if (!AnyCalculating() || ShortLock() || CalcLock()) return;
  if (Value == FValue) {
    // The value is the worked-out one already: it is the calculation's,
    // whoever wrote it.
    if (!GetIsEmptyWithoutCalculation()) RecordWriteOrigin(true);
    return;
  }
  SetAddErrorBadFormat(false);
  SetValue(Value);
}

bool TPFNumeryczne::GetNull() { return (States() & s_Enabled) == 0 || FValue == 0; }

void TPFNumeryczne::SetNull(bool Value) {
  SetNullProtocol(
      Value, [this] { return FValue == 0; }, [this] { FValue = 0; });
}

bool TPFNumeryczne::IsTextOfValue(const std::string& Value) {
  std::int32_t number = 0;
  return Value.empty() || ParseWholeNumber(Value, number) == TNumberText::kGood;
}

void TPFNumeryczne::SetAsText(const std::string& Value) {
  SetAddErrorBadFormat(false);
  SetAddErrorOutOfRange(false);
  TPoleFormularza::SetAsText(Value);
  if (Value.empty()) {
    SetEmpty(true);
    return;
  }
  std::int32_t number = 0;
  const TNumberText result = ParseWholeNumber(Value, number);
  // SetValue clears both error flags, so they are set only after it.
  SetValue(result == TNumberText::kGood ? number : 0);
  SetAddErrorBadFormat(result == TNumberText::kBadFormat);
  SetAddErrorOutOfRange(result == TNumberText::kOutOfRange);
}

Variant TPFNumeryczne::GetAsVariant() {
  if (Empty()) return {};
  return Variant::FromInteger(GetValue());
}

void TPFNumeryczne::SetAsVariant(const Variant& Value) {
  if (Value.IsUnassigned()) {
    SetEmpty(true);
    return;
  }
  // Read as 64 bits so that the range is tested before narrowing. Unlike a typed text, a number
  // out of range throws and leaves the field as it was.
  const std::int64_t number = Value.AsInteger();
  if (number < std::numeric_limits<std::int32_t>::min() ||
      number > std::numeric_limits<std::int32_t>::max())
    throw vaxo::Exception("Wartość przekracza dopuszczalny zakres.");
  SetValue(static_cast<std::int32_t>(number));
}

std::string TPFNumeryczne::ValueText() {
  if (Empty()) return {};
  return std::to_string(FValue);
}

void TPFNumeryczne::DoCheckErrors() {
  TPoleFormularza::DoCheckErrors();
  // The stored 0 only stands in for the refused text, so testing it against Min, say 1, would add
  // a misleading second error.
  if (AddErrorOutOfRange()) return;
  if (FValue < Min())
    AddErr(errHigh, TUserMsg{"Wartość nie może być mniejsza od: %s", {}}, {std::to_string(Min())});
  if (FValue > Max())
    AddErr(errHigh, TUserMsg{"Wartość przekracza: %s", {}}, {std::to_string(Max())});
}

void TPFNumeryczne::SaveValue(pugi::xml_node pNode) {
  TPoleFormularza::SaveValue(pNode);
  // An empty field is saved as "" and a filled zero as "0", which keeps them apart on loading.
  const bool filled = SavedAsEnabled() && !GetIsEmptyWithoutCalculation();
  WriteValueAttribute(pNode, filled ? std::to_string(FValue) : std::string());
}

void TPFNumeryczne::LoadFromNode(pugi::xml_node pNode, int pOfset) {
  // A missing attribute, or text that is no integer, leaves the current value alone.
  if (const char* value = ValueAttribute(pNode); value != nullptr) {
    std::int32_t number = 0;
    if (value[0] == '\0')
      SetEmpty(true);
    else if (TryParseFieldInteger(value, number))
      SetValue(number);
  }
  // Runs last because it restores the saved origin, which SetEmpty above can overwrite.
  TPoleFormularza::LoadFromNode(pNode, pOfset);
}

void TPFNumeryczne::RecordLoadedValue() {
  TPoleFormularza::RecordLoadedValue();
  // LoadedValueToApply needs this mark; without it SetLoadedValue would skip ApplyLoadedValue.
  LoadedValuesForWrite().FLoadedVarAssigned = true;
  FLoadedValue = FValue;
}

void TPFNumeryczne::ApplyLoadedValue() {
  if (FLoadedValue != GetValue()) SetValue(FLoadedValue);
}

void TABSLiczba::DoCheckErrors() {
  TPFNumeryczne::DoCheckErrors();
  // Value() gives 0 for a disabled field, so a negative number stored there is not reported.
  if (CheckAllErrors() && Value() < 0) AddErr(errMid, TUserMsg{"Wpisano ujemną ilość.", {}});
}

}  // namespace calc
