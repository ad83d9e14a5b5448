#include "calc/engine/fields/fields_amount.h"

#include <pugixml.hpp>

#include "calc/engine/fields/field_number_text.h"
#include "calc/engine/format/number_format.h"

namespace calc {

// ---------------------------------------------------------------------------
// Value

Currency TPFKwotowe::RoundToStep(Currency a) {
  try {
    return RoundAmount(RoundType(), Digit(), a);
  } catch (const TAmountOutOfRange&) {
    return a;  // within a step of the end of the range
  }
}

Currency TPFKwotowe::RoundedValue() {
  if (const TSumator* sumator = MadeSumator(); sumator != nullptr && sumator->Count() > 0) {
    const Variant sum = sumator->Sum();
    return sum.IsUnassigned() ? 0 : sum.AsCurrency();
  }
  if ((States() & s_Enabled) == 0) return 0;
  return RoundToStep(FValue);
}

Currency TPFKwotowe::GetValue() {
  NotifyValueRead();
  return RoundedValue();
}

void TPFKwotowe::SetValue(Currency a) {
  // Writes of the check phase are ignored, and so are their flags: clearing
  // them here would drop the errors this very phase is about to report.
  if (WritesIgnored()) return;
  const bool calculating = AnyCalculating();
  ClearFormatFlagsForWrite();

  TSumator* sumator = MadeSumator();
  const bool updating = sumator != nullptr && sumator->InUpdate();
  const bool user_items = sumator != nullptr && sumator->NotCalculatedExist();
  const bool change = GetIsEmptyWithoutCalculation() || a != FValue;
  const Currency before = FValue;
  bool accepted = false;
  if (change && calculating) {
    // A computed amount that does not round inside the range is no value
    // (TAmountOutOfRange: the writing rule's position reports it).
    const Currency rounded = RoundAmount(RoundType(), Digit(), a);
    if (rounded == FValue && !user_items) {
      SetAddErrorValueNotEqual(false);
      accepted = true;
    } else if (!updating && (RefusesCalculatedWrite() || user_items)) {
      SetAddErrorValueNotEqual(true);
    } else {
      accepted = true;
    }
    if (accepted) FValue = rounded;
  } else if (change) {
    FValue = a;
    if (sumator != nullptr) sumator->Clear();
    accepted = true;
  } else if (calculating) {
    SetAddErrorValueNotEqual(false);
  }
  if (calculating && TypedOverReleased()) {
    SetTypedOverReleased(false);
    if (accepted && !updating && FValue != before)
      GlobalSettings().NoteReplacedTyped(this, before, FValue);
  }
  if (accepted) {
    ClearTypedText();
    SetStateBits(s_IsEmpty, false);
  }
  TakeUserEditMarker(true);
  FireOnSetValue();
  if (OnChange) OnChange(this, false, Variant::FromCurrency(FValue));
  RecordWriteOrigin(calculating, change && !accepted, change);
  NotifyWrite(change, TWriteKind::wkValue);
  ApplyInitialValueRule();
}

bool TPFKwotowe::GetNull() { return (States() & s_Enabled) == 0 || FValue == 0; }

void TPFKwotowe::SetNull(bool Value) {
  SetNullProtocol(
      Value, [this] { return FValue == 0; }, [this] { FValue = 0; });
}

// ---------------------------------------------------------------------------
// Conversions

bool TPFKwotowe::IsTextOfValue(const std::string& Value) {
  if (Value.empty()) return true;
  Currency amount = 0;
  bool out_of_range = false;
  return TextToAmount(Value, amount, out_of_range) && !out_of_range;
}

void TPFKwotowe::SetAsText(const std::string& Value) {
  TPoleFormularza::SetAsText(Value);
  if (Value.empty()) {
    SetEmpty(true);
    SetAddErrorBadFormat(false);
    SetAddErrorOutOfRange(false);
    return;
  }
  Currency amount = 0;
  bool out_of_range = false;
  const bool parsed = TextToAmount(Value, amount, out_of_range);
  // A typed text keeps only what the field's value holds: 0,0001 zł in a
  // position of grosze is 0 zł, and the text form, the saved file and the
  // value must not tell three different stories.
  SetValue(parsed ? RoundToStep(amount) : 0);
  SetAddErrorOutOfRange(out_of_range);
  SetAddErrorBadFormat(!parsed && !out_of_range);
}

Variant TPFKwotowe::GetAsVariant() {
  if (Empty() || (States() & s_Enabled) == 0) return {};
  // Empty() has read the field already (linked the reader, calculated the
  // field when due); a second read would find nothing left to do. Sums read
  // every amount this way, so the second read is worth leaving out.
  return Variant::FromCurrency(RoundedValue());
}

void TPFKwotowe::SetAsVariant(const Variant& Value) {
  if (Value.IsUnassigned())
    SetEmpty(true);
  else
    SetValue(Value.AsCurrency());
}

std::string TPFKwotowe::ValueText() {
  if (Empty()) return {};
  return FormatFloatPattern("0.####", CurrencyToExtended(FValue));
}

// ---------------------------------------------------------------------------
// Check

void TPFKwotowe::DoCheckErrors() {
  TPoleFormularza::DoCheckErrors();
  if (const TGlobalSettings::TReplacedTyped* r = GlobalSettings().ReplacedTyped(this))
    AddErr(
        errLow,
        TUserMsg{"W poz. %s obliczenia zastąpiły wpisaną kwotę %m kwotą %m. Aby zachować wpisaną "
                 "kwotę, wpisz ją ponownie i wybierz Edycja → „Zablokuj obliczanie pola”.",
                 "Obliczenia zastąpiły wpisaną kwotę. Aby zachować wpisaną kwotę, wpisz ją "
                 "ponownie i zablokuj obliczanie pola."},
        {NumerPola(), TFormatArg::Amount(r->typed), TFormatArg::Amount(r->computed)});
  const Currency minimum = MinInclusive();
  const Currency maximum = MaxInclusive();
  if (FValue < minimum) {
    AddErr(errMid, TUserMsg{minimum == 0 ? "Kwota nie może być ujemna."
                                         : "Kwota nie może być mniejsza niż " +
                                               CurrencyToText(minimum) + ".",
                            {}});
  }
  if (FValue > maximum) {
    AddErr(errMid,
           TUserMsg{maximum == 0 ? "Kwota nie może być dodatnia."
                                 : "Kwota nie może być większa od " + CurrencyToText(maximum) + ".",
                    {}});
  }
}

// ---------------------------------------------------------------------------
// Saved trees and loaded values

void TPFKwotowe::SaveValue(pugi::xml_node pNode) {
  TPoleFormularza::SaveValue(pNode);
  if (MadeSumator() != nullptr && MadeSumator()->Count() > 0) return;
  const bool filled = SavedAsEnabled() && !GetIsEmptyWithoutCalculation();
  // Exactly, with every unit: the general float text keeps only 15 digits.
  WriteValueAttribute(pNode, filled ? CurrencyToText(FValue) : "");
}

void TPFKwotowe::LoadFromNode(pugi::xml_node pNode, int pOfset) {
  const char* sumator = pNode.attribute("sumator").value();
  if (const char* value = ValueAttribute(pNode); value != nullptr && sumator[0] == '\0') {
    Currency amount = 0;
    bool out_of_range = false;
    if (value[0] == '\0')
      SetEmpty(true);
    else if (TextToAmount(value, amount, out_of_range))
      SetValue(amount);
  }
  TPoleFormularza::LoadFromNode(pNode, pOfset);
}

void TPFKwotowe::RecordLoadedValue() {
  TPoleFormularza::RecordLoadedValue();
  LoadedValuesForWrite().FLoadedVarAssigned = true;
  FLoadedValue = FValue;
}

void TPFKwotowe::ApplyLoadedValue() {
  const Currency current = GetValue();
  const TSumator* sumator = MadeSumator();
  // An amount finer than the field's step reads rounded: it is still the
  // loaded one when the field stores it, and writing it again would make it
  // the user's edit in progress.
  const bool stored = (sumator == nullptr || sumator->Count() == 0) && FLoadedValue == FValue;
  if (FLoadedValue != current && !stored) {
    SetValue(FLoadedValue);
    TakeLoadedOrigin();
  }
}

// ---------------------------------------------------------------------------
// Amounts that must not be negative

void TKwota2Nieujemna::SetValue(Currency a) {
  const bool updating = MadeSumator() != nullptr && MadeSumator()->InUpdate();
  if (a < 0 && AnyCalculating() && !updating) a = 0;
  TKwota2::SetValue(a);
}

void TKwota1Nieujemna::SetValue(Currency a) {
  if (a < 0 && AnyCalculating()) a = 0;
  TKwota2::SetValue(a);
}

void TKwotaCNieujemna::SetValue(Currency a) {
  if (a < 0 && AnyCalculating()) a = 0;
  TKwotaC::SetValue(a);
}

}  // namespace calc
