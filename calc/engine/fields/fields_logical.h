#pragma once
// Yes/no boxes: TPFLogiczne. An empty box reads false; a box the user left
// unticked is "not filled in" (Wypelniono answers the value itself).
#include <string>

#include "calc/engine/fields/form_field.h"

namespace calc {

class TPFLogiczne : public TPoleFormularza {
  VAXO_NODE_CLASS(TPFLogiczne, TPoleFormularza)

 public:
  using TPoleFormularza::TPoleFormularza;

  // The value, calculated first when due; false when disabled.
  bool Value() { return GetValue(); }
  virtual bool GetValue();
  // The stored value, without calculating.
  bool RawValue() const { return FValue; }

  // ---- Virtual operations added by the yes/no field, in slot order ----
  virtual void SetValue(bool Value);

  static bool CompareValue(bool Value1, bool Value2) { return Value1 == Value2; }
  static bool GetNullValue() { return false; }

  // ---- Overrides ----
  // "" writes false and empties the box, "1" ticks it, anything else
  // writes false.
  void SetAsText(const std::string& Value) override;
  Variant GetAsVariant() override;
  void SetAsVariant(const Variant& Value) override;
  bool GetNull() override;
  void SetNull(bool Value) override;
  // An accepted emptying leaves the box false.
  void ResetToNullValue() override { FValue = false; }
  bool Wypelniono() override { return Value(); }
  bool Niewypelniono() override { return !Value(); }
  TOwned<TError> ValueNotEqualMessage() override;
  bool NothingChosen() override { return !FValue; }
  // "value" is "true" for a ticked box and empty otherwise.
  void SaveValue(pugi::xml_node pNode) override;
  // A box without "value", or with an empty one, is emptied, unless a
  // saved file says it was unticked.
  void LoadFromNode(pugi::xml_node pNode, int pOfset) override;
  // Also unticked, when the box was saved unticked by other than the user:
  // the calculation's answer then stands as saved when loading ends.
  bool HoldsLoadedEmptiness() override;

 protected:
  void RecordLoadedValue() override;
  std::string ValueText() override;
  void ApplyLoadedValue() override;
  void StoreValue(bool Value) { FValue = Value; }
  // The saved empty "value" may be the user's emptying: the user wrote it.
  static bool SavedEmptiedByUser(pugi::xml_node pNode);
  // A saved file writes an empty box of no one's making without "value":
  // one with an empty "value" that the user did not write was unticked.
  bool SavedUnticked(pugi::xml_node pNode);
  // A box without "value", or with an empty one, is emptied.
  void LoadEmptied(pugi::xml_node pNode);

 private:
  bool FValue = false;
  bool FLoadedValue = false;
};

}  // namespace calc
