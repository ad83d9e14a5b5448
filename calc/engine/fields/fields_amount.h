#pragma once
// Amount positions: TPFKwotowe and the classes the form models derive their
// positions from — amounts in grosze (TKwota2), whole złoty (TKwotaC) and
// their variants that must not be negative.
//
// The stored amount is what was written: a value the user typed is kept as
// typed and rounded only on reading, a value the calculation writes is
// rounded to the field's step (Digit) by its mode (RoundType) before it is
// stored. While the adding machine holds items, the field's value is their
// sum.
#include <string>

#include "calc/engine/fields/form_field.h"
#include "calc/engine/money/amount.h"
#include "calc/engine/money/rounding.h"

namespace calc {

class TPFKwotowe : public TPoleFormularza {
  VAXO_NODE_CLASS(TPFKwotowe, TPoleFormularza)

 public:
  using TPoleFormularza::TPoleFormularza;

  // The value: the adding machine's sum when it has items, else the stored
  // amount rounded to the step; 0 when disabled. Calculates the field first
  // when it is due.
  Currency Value() { return GetValue(); }
  // The stored amount as written, unrounded.
  Currency InputValue() const { return FValue; }
  // The stored amount rounded as reading gives it, without calculating.
  Currency RoundedValue();

  // ---- Virtual operations added by the amount, in slot order ----
  // Final: GetAsVariant reads the value past it, once Empty() has read it.
  virtual Currency GetValue() final;
  virtual void SetValue(Currency a);
  virtual Currency MaxInclusive() { return kMaxCurrency; }
  virtual Currency MinInclusive() { return kMinCurrency; }
  // The rounding step: 0.01 for grosze, 1 for whole złoty.
  virtual double Digit() { return 0.01; }
  virtual std::string OutputFormat() { return "0.00"; }
  virtual TRoundType RoundType() { return rtNearest; }

  // True when the two amounts are equal.
  static bool CompareValue(Currency Value1, Currency Value2) { return Value1 == Value2; }
  static Currency GetNullValue() { return 0; }

  // ---- Overrides ----
  // "" empties the field; a number that is not an amount or does not fit the
  // amount range stores 0 and is reported (bad format, out of range).
  bool IsTextOfValue(const std::string& Value) override;
  void SetAsText(const std::string& Value) override;
  Variant GetAsVariant() override;
  void SetAsVariant(const Variant& Value) override;
  bool GetNull() override;
  void SetNull(bool Value) override;
  void ResetToNullValue() override { FValue = 0; }
  void DoCheckErrors() override;
  // "value" is left out while the adding machine carries the amount.
  void SaveValue(pugi::xml_node pNode) override;
  void LoadFromNode(pugi::xml_node pNode, int pOfset) override;

 protected:
  void RecordLoadedValue() override;
  std::string ValueText() override;
  void ApplyLoadedValue() override;

 private:
  // The written amount rounded to the step; unchanged when rounding would
  // leave the amount range.
  Currency RoundToStep(Currency a);

  Currency FValue = 0;
  Currency FLoadedValue = 0;
};

// An amount in grosze.
class TKwota2 : public TPFKwotowe {
  VAXO_NODE_CLASS(TKwota2, TPFKwotowe)

 public:
  using TPFKwotowe::TPFKwotowe;
  double Digit() override { return 0.01; }
  std::string OutputFormat() override { return "0.00"; }
  TRoundType RoundType() override { return rtNearest; }
};

// An amount in grosze that is never negative: the calculation writes 0 in
// place of a negative value (except the adding machine writing its sum); a
// negative value the user typed is reported.
class TKwota2Nieujemna : public TKwota2 {
  VAXO_NODE_CLASS(TKwota2Nieujemna, TKwota2)

 public:
  using TKwota2::TKwota2;
  Currency MinInclusive() override { return 0; }
  void SetValue(Currency a) override;
};

// As TKwota2Nieujemna, but even the adding machine's negative sum becomes 0
// when the calculation writes it.
class TKwota1Nieujemna : public TKwota2 {
  VAXO_NODE_CLASS(TKwota1Nieujemna, TKwota2)

 public:
  using TKwota2::TKwota2;
  Currency MinInclusive() override { return 0; }
  void SetValue(Currency a) override;
};

// An amount in whole złoty: computed and read values are whole złoty.
class TKwotaC : public TPFKwotowe {
  VAXO_NODE_CLASS(TKwotaC, TPFKwotowe)

 public:
  using TPFKwotowe::TPFKwotowe;
  double Digit() override { return 1; }
  std::string OutputFormat() override { return "0"; }
  TRoundType RoundType() override { return rtNearest; }
};

class TKwotaCNieujemna : public TKwotaC {
  VAXO_NODE_CLASS(TKwotaCNieujemna, TKwotaC)

 public:
  using TKwotaC::TKwotaC;
  Currency MinInclusive() override { return 0; }
  void SetValue(Currency a) override;
};

}  // namespace calc
