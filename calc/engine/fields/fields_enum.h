#pragma once
// Option groups: TPFEnum, a group of boxes (TEnumItem) of which the user
// chooses one, or, in a multi-choice group (IsSet), any number. A
// single-choice group's value is the index of the chosen box in the order
// the boxes were added; an empty group has none chosen. The boxes and the
// group keep each other up to date: ticking a box chooses its index, writing
// an index ticks its box and clears the others.
#include <cstdint>
#include <string>
#include <vector>

#include "calc/engine/fields/fields_logical.h"

namespace calc {

class TPFEnum;

class TEnumItem : public TPFLogiczne {
  VAXO_NODE_CLASS(TEnumItem, TPFLogiczne)

 public:
  using TPFLogiczne::TPFLogiczne;

  // The group the box belongs to (its parent), nullptr outside one.
  TPFEnum* Group() const;

  // Called after every write outside the check phase, once the write hook
  // has run.
  TNotifyEvent OnAfterChange;

  // Brings the group up to date first.
  bool GetValue() override;

  // ---- Virtual operations added by the box, in slot order ----
  // Refused in the calculation while the group or any of its boxes holds
  // the user's choice (short lock, locks); an accepted write tells the group
  // (OnSetValue) and raises OnChange.
  void SetValue(bool Value) override;
  // Ticks the box, unless it is locked while the calculation runs.
  virtual void Check();

  // Ticked boxes are cleared without telling the group (the group does it).
  void ClearChoice();

  // A box the group's loaded choice left unticked stays unticked when it
  // was saved unticked.
  void LoadFromNode(pugi::xml_node pNode, int pOfset) override;

  bool IsEnumItem() override { return true; }
  // These marks of a box are also the group's.
  void StoreIsResultField(bool Value) override;
  void SetIsInitialValue(bool Value) override;
  void SetLastUpdateBy(TEnumLastUpdateBy Value) override;
  // A box that becomes due makes its group due too.
  void NotifyProviderInvalidation(TFormNode* pProvider, bool pCalculation) override;
};

class TPFEnum : public TPoleFormularza {
  VAXO_NODE_CLASS(TPFEnum, TPoleFormularza)

 public:
  using TPoleFormularza::TPoleFormularza;

  // The chosen index, calculated first when due; 0 when disabled.
  std::uint8_t Value() { return GetValue(); }
  // Any number of boxes may be ticked.
  bool IsSet() const { return FIsSet; }
  void SetIsSet(bool Value) { FIsSet = Value; }
  // Called after every write and emptying outside the check phase.
  TNotifyEvent OnAfterChange;

  // ---- Virtual operations added by the group, in slot order ----
  // The handler the boxes call (as their OnSetValue) after an accepted write.
  virtual void EnumItemChanged(TEnumItem* Sender);
  virtual std::uint8_t GetValue();
  // Chooses a box: refused in the calculation as for the boxes; otherwise
  // the box at that index is ticked (and the others cleared).
  virtual void SetValue(std::uint8_t Value);

  // Adds a box of class AEnum (a TEnumItem class) as the next child.
  // Throws vaxo::Exception for a class that is not a box.
  TEnumItem* AddEnum(const TNodeClass& AEnum);
  template <typename T>
  T* AddEnum() {
    return static_cast<T*>(AddEnum(T::StaticClass()));
  }
  int EnumCount() const { return static_cast<int>(FEnumItems.size()); }
  // Throws vaxo::Exception for an index outside 0..EnumCount-1.
  TEnumItem* GetItems(int index) const;
  TEnumItem* Items(int index) const { return GetItems(index); }
  // Ticks the box at index; a negative index clears every box.
  void SelectItem(int index);
  // The group or one of its boxes holds the user's choice or is locked.
  bool ChoiceLocked() const;

  static bool CompareValue(std::uint8_t Value1, std::uint8_t Value2) { return Value1 == Value2; }
  static std::uint8_t GetNullValue() { return 0; }

  // ---- Overrides ----
  bool IsEnum() override { return true; }
  bool NothingChosen() override { return FValue == 0; }
  // A decimal index; other text is out of range when it is an integer, else
  // a bad format; either chooses index 0 and stays reported.
  bool IsTextOfValue(const std::string& Value) override;
  void SetAsText(const std::string& Value) override;
  Variant GetAsVariant() override;
  void SetAsVariant(const Variant& Value) override;
  // Emptying the group clears its boxes.
  void SetEmpty(bool Value) override;
  bool GetNull() override;
  void SetNull(bool Value) override;
  void ResetToNullValue() override { FValue = 0; }
  // A box whose calculated choice was refused reports it through the group.
  void DoCheckErrors() override;
  // These marks of the group are also its boxes'.
  void StoreIsResultField(bool Value) override;
  void SetIsInitialValue(bool Value) override;
  void SetLastUpdateBy(TEnumLastUpdateBy Value) override;
  void SetInitialValueAndSetLastUpdateToUndef() override;
  void SaveValue(pugi::xml_node pNode) override;
  void LoadFromNode(pugi::xml_node pNode, int pOfset) override;

 protected:
  void RecordLoadedValue() override;
  std::string ValueText() override;
  void ApplyLoadedValue() override;
  // A box freed on its own leaves the group's boxes as well.
  void RemoveChildNode(TFormNode* ANode) override;

 private:
  friend class TEnumItem;
  bool AnyItemChosen() const;
  void FireAfterChange();
  // A box the user ticked or cleared changed the group: a synchronised
  // group passes its new choice on to its partners, as a field the user
  // wrote does.
  void PassBoxEditToPartners();

  std::uint8_t FValue = 0;
  std::uint8_t FLoadedValue = 0;
  bool FIsSet = false;
  bool FInEnumOnSetValue = false;
  // SetValue is running: the box it ticks need not write the index again.
  bool FInSetValue = false;
  std::vector<TEnumItem*> FEnumItems;
};

}  // namespace calc
