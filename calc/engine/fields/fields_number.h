#pragma once
// Whole-number positions: TPFNumeryczne (a 32-bit integer, not rounded and
// without adding-machine rules) and TABSLiczba (a count that must not be
// negative).
#include <cstdint>
#include <limits>
#include <string>

#include "calc/engine/fields/form_field.h"

namespace calc {

class TPFNumeryczne : public TPoleFormularza {
  VAXO_NODE_CLASS(TPFNumeryczne, TPoleFormularza)

 public:
  using TPoleFormularza::TPoleFormularza;

  // The value, calculated first when due; 0 when disabled.
  std::int32_t Value() { return GetValue(); }
  std::int32_t GetValue();

  // ---- Virtual operations added by the whole number, in slot order ----
  virtual void SetValue(std::int32_t Value);
  virtual std::int32_t Max() { return std::numeric_limits<std::int32_t>::max(); }
  virtual std::int32_t Min() { return std::numeric_limits<std::int32_t>::min(); }
  virtual std::string OutputFormat() { return "0"; }

  // A value of the calculation, written only when it differs and the user's
  // value does not hold the field (short lock, locks).
  void UstawWartoscWyliczona(std::int32_t Value);

  static bool CompareValue(std::int32_t Value1, std::int32_t Value2) { return Value1 == Value2; }
  static std::int32_t GetNullValue() { return 0; }

  // ---- Overrides ----
  // "" empties the field. A decimal ("12,5", "12.5") is rounded half away
  // from zero; a number that is no 32-bit integer after rounding is out of
  // range; other text is a bad format. Either stores 0 and stays reported.
  bool IsTextOfValue(const std::string& Value) override;
  void SetAsText(const std::string& Value) override;
  Variant GetAsVariant() override;
  void SetAsVariant(const Variant& Value) override;
  bool GetNull() override;
  void SetNull(bool Value) override;
  void ResetToNullValue() override { FValue = 0; }
  void DoCheckErrors() override;
  void SaveValue(pugi::xml_node pNode) override;
  void LoadFromNode(pugi::xml_node pNode, int pOfset) override;

 protected:
  void RecordLoadedValue() override;
  std::string ValueText() override;
  void ApplyLoadedValue() override;

 private:
  std::int32_t FValue = 0;
  std::int32_t FLoadedValue = 0;
};

// A count: negative values are reported while the full check is on.
class TABSLiczba : public TPFNumeryczne {
  VAXO_NODE_CLASS(TABSLiczba, TPFNumeryczne)

 public:
  using TPFNumeryczne::TPFNumeryczne;
  void DoCheckErrors() override;
};

}  // namespace calc
