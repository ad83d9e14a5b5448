#pragma once
// Text positions: TPFTekst and the limited texts TPFTekst240 and
// TPFTekst3500. Lengths count characters (code points), not bytes. A text
// longer than its limit is kept as written and reported by the check.
#include <string>
#include <string_view>

#include "calc/engine/fields/form_field.h"

namespace calc {

class TPFTekst : public TPoleFormularza {
  VAXO_NODE_CLASS(TPFTekst, TPoleFormularza)

 public:
  using TPoleFormularza::TPoleFormularza;

  std::string Value() { return GetValue(); }
  std::string Mask() { return GetMask(); }
  int MaxLen() { return GetMaxLen(); }

  // ---- Virtual operations added by the text, in slot order ----
  virtual std::string GetMask() { return {}; }
  // The longest text in characters; 0 for no limit.
  virtual int GetMaxLen() { return 0; }
  // The text, calculated first when due; empty when disabled.
  virtual std::string GetValue();
  virtual void SetValue(const std::string& Value);

  // The text with every "-" / every space removed.
  static std::string UsunMyslniki(std::string_view text);
  static std::string UsunSpacje(std::string_view text);
  // The stored text has more characters than GetMaxLen allows.
  bool TooLong();

  // Exact and case-sensitive.
  static bool CompareValue(const std::string& Value1, const std::string& Value2) {
    return Value1 == Value2;
  }
  static std::string GetNullValue() { return {}; }

  // ---- Overrides ----
  // Writes the text as it is; "" empties the field.
  void SetAsText(const std::string& Value) override;
  Variant GetAsVariant() override;
  void SetAsVariant(const Variant& Value) override;
  bool GetNull() override;
  void SetNull(bool Value) override;
  void ResetToNullValue() override { FValue.clear(); }
  // A text longer than its limit: "Przekroczenie zakresu ilości znaków.".
  void DoCheckErrors() override;
  // Line breaks are saved as "˙" (U+02D9) and read back as CR LF. The stored
  // text is written whatever the field's state.
  void SaveValue(pugi::xml_node pNode) override;
  void LoadFromNode(pugi::xml_node pNode, int pOfset) override;

 protected:
  void RecordLoadedValue() override;
  std::string ValueText() override;
  void ApplyLoadedValue() override;

 private:
  std::string FValue;
  std::string FLoadedValue;
};

class TPFTekst240 : public TPFTekst {
  VAXO_NODE_CLASS(TPFTekst240, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  int GetMaxLen() override { return 240; }
};

class TPFTekst3500 : public TPFTekst {
  VAXO_NODE_CLASS(TPFTekst3500, TPFTekst)

 public:
  using TPFTekst::TPFTekst;
  int GetMaxLen() override { return 3500; }
};

}  // namespace calc
