/*
 * Holds a yes/no answer as a stored flag beside the base's empty mark, giving three states:
 * ticked, unticked and empty. Text, variants and saved nodes all end in the virtual SetValue or in
 * SetEmpty, so a derived box sees these writes too. Loading must separate unticked from empty,
 * which it does by who last wrote the saved field.
 */
#include "calc/engine/fields/fields_logical.h"

#include <pugixml.hpp>

namespace calc {

bool TPFLogiczne::GetValue() {
  NotifyRead();
  return (States() & s_Enabled) != 0 && FValue;
}

void TPFLogiczne::SetValue(bool Value) {
  WriteValueProtocol([&] { return Value != FValue; }, [&] { FValue = Value; },
                     [](const TWriteResult&) {});
}

bool TPFLogiczne::GetNull() { return (States() & s_Enabled) == 0 || !FValue; }

void TPFLogiczne::SetNull(bool Value) {
  SetNullProtocol(
      Value, [this] { return !FValue; }, [this] { FValue = false; });
}

void TPFLogiczne::SetAsText(const std::string& Value) {
  TPoleFormularza::SetAsText(Value);
  if (Value.empty()) {
    SetValue(false);
    // Emptying comes second because a write may clear the empty mark, as TEnumItem's SetValue
    // does.
    SetEmpty(true);
    return;
  }
  SetValue(Value == "1");
}

Variant TPFLogiczne::GetAsVariant() {
  if (Empty()) return {};
  return Variant::FromBoolean(GetValue());
}

void TPFLogiczne::SetAsVariant(const Variant& Value) {
  if (Value.IsUnassigned())
    SetEmpty(true);
  else
    SetValue(Value.AsBoolean());
}

TOwned<TError> TPFLogiczne::ValueNotEqualMessage() {
  return NewObject<TErrSelectionNotEqual>(NumerPola());
}

std::string TPFLogiczne::ValueText() {
  if (Empty()) return {};
  return FValue ? "1" : "0";
}

void TPFLogiczne::SaveValue(pugi::xml_node pNode) {
  TPoleFormularza::SaveValue(pNode);
  const bool ticked = SavedAsEnabled() && !GetIsEmptyWithoutCalculation() && FValue;
  WriteValueAttribute(pNode, ticked ? "true" : "");
}

void TPFLogiczne::LoadFromNode(pugi::xml_node pNode, int pOfset) {
  const char* value = ValueAttribute(pNode);
  if (value != nullptr && value[0] != '\0')
    SetValue(pNode.attribute("value").as_bool());
  else if (SavedUnticked(pNode))
    SetValue(false);
  else
    LoadEmptied(pNode);
  TPoleFormularza::LoadFromNode(pNode, pOfset);
}

bool TPFLogiczne::SavedUnticked(pugi::xml_node pNode) {
  const char* value = ValueAttribute(pNode);
  return value != nullptr && value[0] == '\0' && !SavedEmptiedByUser(pNode) &&
         GlobalSettings().ReadingSavedFile();
}

void TPFLogiczne::LoadEmptied(pugi::xml_node pNode) {
  SetEmpty(true);
  // An unticked box and one the user emptied are saved alike; only the
  // user's own emptying must outlast the calculation when loading ends.
  if (ValueAttribute(pNode) != nullptr && !SavedEmptiedByUser(pNode))
    LoadedValuesForWrite().FLoadedEmptyMayBeUnticked = true;
}

bool TPFLogiczne::SavedEmptiedByUser(pugi::xml_node pNode) {
  // A calculated value is not the user's, whatever lastupdateby says; without either attribute the
  // emptiness counts as the user's.
  if (pNode.attribute("calculated").as_bool()) return false;
  const pugi::xml_attribute last = pNode.attribute("lastupdateby");
  return !last || last.as_int(-1) == lubExternal;
}

bool TPFLogiczne::HoldsLoadedEmptiness() {
  if (Empty()) return true;
  const TLoadedValues* loaded = LoadedValues();
  // Value() may calculate first: an answer of false agrees with the saved emptiness, an answer of
  // true does not.
  return loaded != nullptr && loaded->FLoadedEmptyMayBeUnticked && !Value();
}

void TPFLogiczne::RecordLoadedValue() {
  TPoleFormularza::RecordLoadedValue();
  LoadedValuesForWrite().FLoadedVarAssigned = true;
  FLoadedValue = FValue;
}

void TPFLogiczne::ApplyLoadedValue() {
  // The virtual SetValue lets a box in a group report the restored tick to it.
  if (FLoadedValue != FValue) SetValue(FLoadedValue);
}

}  // namespace calc
