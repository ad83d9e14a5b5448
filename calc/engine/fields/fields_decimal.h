#pragma once
// Decimal positions: TPFDouble (an extended value read rounded to its step)
// and TPFProcent (a percentage between 0 and 100).
#include <limits>
#include <string>

#include "calc/engine/fields/form_field.h"
#include "calc/engine/money/rounding.h"

namespace calc {

class TPFDouble : public TPoleFormularza {
  VAXO_NODE_CLASS(TPFDouble, TPoleFormularza)

 public:
  using TPoleFormularza::TPoleFormularza;

  long double Value() { return GetValue(); }
  // The stored value as written, unrounded.
  long double InputValue() const { return FValue; }
  // Reading rounds to the step unless switched off.
  bool GetValueRoundEnabled() const { return FGetValueRoundEnabled; }
  void SetGetValueRoundEnabled(bool Value) { FGetValueRoundEnabled = Value; }

  // ---- Virtual operations added by the decimal, in slot order ----
  // The calculation's values are rounded to the step (Digit) by the mode
  // (RoundType) before they are compared and stored.
  virtual void SetValue(long double Value);
  // The stored value rounded to the step (unless the step is below 1e-9 or
  // rounding on reading is off); 0 when disabled.
  virtual long double GetValue();
  virtual long double MaxInclusive() { return std::numeric_limits<double>::max(); }
  virtual long double MinInclusive() { return -std::numeric_limits<double>::max(); }
  virtual double Digit() { return 0.01; }
  // Two decimals at least, more when the value has them.
  virtual std::string OutputFormat();
  virtual TRoundType RoundType() { return rtNearest; }

  // True when the two values are equal once rounded to the step.
  bool CompareValue(long double Value1, long double Value2);
  static long double GetNullValue() { return 0; }

  // ---- Overrides ----
  // "" empties the field; a number outside MinInclusive..MaxInclusive is
  // stored and reported out of range; other text is a bad format and stores 0.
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
  // The step is fine enough to mean "not rounded".
  bool RoundsToStep() { return Digit() > 1e-9; }

 private:
  long double FValue = 0;
  long double FLoadedValue = 0;
  bool FGetValueRoundEnabled = true;
};

class TPFProcent : public TPFDouble {
  VAXO_NODE_CLASS(TPFProcent, TPFDouble)

 public:
  using TPFDouble::TPFDouble;
  void DoCheckErrors() override;
};

}  // namespace calc
