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
  const bool ticked = (States() & s_Enabled) != 0 && !GetIsEmptyWithoutCalculation() && FValue;
  WriteValueAttribute(pNode, ticked ? "true" : "");
}

void TPFLogiczne::LoadFromNode(pugi::xml_node pNode, int pOfset) {
  const char* value = ValueAttribute(pNode);
  if (value == nullptr || value[0] == '\0')
    SetEmpty(true);
  else
    SetValue(pNode.attribute("value").as_bool());
  TPoleFormularza::LoadFromNode(pNode, pOfset);
}

void TPFLogiczne::RecordLoadedValue() {
  TPoleFormularza::RecordLoadedValue();
  LoadedValuesForWrite().FLoadedVarAssigned = true;
  FLoadedValue = FValue;
}

void TPFLogiczne::ApplyLoadedValue() {
  if (FLoadedValue != FValue) SetValue(FLoadedValue);
}

}  // namespace calc
