/*
 * Keeps a group's stored index and the ticks of its boxes in step, whichever side is written. A
 * box write stores its tick and fires the handler AddEnum installed; EnumItemChanged then unticks
 * the siblings and writes the index. A group write runs the other way: it stores the index and
 * calls Check on the box at that position. FInEnumOnSetValue and FInSetValue keep these two paths
 * from re-entering each other. Locks are judged for the group as a whole, and marks such as the
 * last updater are copied between group and boxes.
 */
#include "calc/engine/fields/fields_enum.h"

#include <algorithm>
#include <pugixml.hpp>

#include "calc/engine/fields/field_number_text.h"
#include "shared/exception.h"

namespace calc {

// ---------------------------------------------------------------------------
// Boxes

TPFEnum* TEnumItem::Group() const {
  TFormNode* parent = Parent();
  // The type test is what makes the static_cast valid; callers must expect nullptr for a box that
  // stands alone.
  return parent != nullptr && parent->Is<TPFEnum>() ? static_cast<TPFEnum*>(parent) : nullptr;
}

bool TEnumItem::GetValue() {
  if (TPFEnum* group = Group()) group->NotifyRead();
  return TPFLogiczne::GetValue();
}

void TEnumItem::SetValue(bool Value) {
  if (WritesIgnored()) return;
  const bool calculating = AnyCalculating();
  // An empty box already holds false, so writing false to it counts as a change: it turns from
  // unanswered into answered "no".
  const bool change = GetIsEmptyWithoutCalculation() || Value != RawValue();
  // A box follows its group's locks: a choice the user made stands.
  const bool accepted = AcceptsWrite(change, calculating, [this] {
    TPFEnum* group = Group();
    const bool locked = group != nullptr ? group->ChoiceLocked() : (ShortLock() || CalcLock());
    return locked || !CalcEnabled();
  });
  if (accepted) {
    // The tick and the empty mark are stored before any handler runs, because EnumItemChanged
    // reads RawValue to decide what the group does.
    StoreValue(Value);
    ClearTypedText();
    SetStateBits(s_IsEmpty, false);
  }
  TakeUserEditMarker(false);
  // Captured before the handlers run: they write to the group and the sibling boxes, and those
  // writes also go through TakeUserEditMarker.
  const bool user_edit = GlobalSettings().SynchroShortLockField() == this;
  if (accepted) {
    FireOnSetValue();
    if (OnChange) OnChange(this, false, Variant::FromBoolean(Value));
  }
  RecordWriteOrigin(calculating, change && !accepted, change);
  NotifyWrite(change, TWriteKind::wkValue);
  ApplyInitialValueRule();
  // Partners are told last, when the handler has already brought the group's index in line with
  // this box.
  if (user_edit && accepted) {
    if (TPFEnum* group = Group()) group->PassBoxEditToPartners();
  }
  if (OnAfterChange) OnAfterChange(this);
}

void TEnumItem::Check() {
  // This tests just the box's own CalcLock; SetValue goes on to test the locks of the group and of
  // the other boxes.
  if (!(CalcLock() && AnyCalculating())) SetValue(true);
  ApplyInitialValueRule();
}

void TEnumItem::ClearChoice() {
  if (!RawValue()) return;
  // StoreValue is used instead of SetValue so that OnSetValue does not fire. TPFEnum::SetEmpty
  // calls this for each box, and a callback from here would lead into SetEmpty again.
  StoreValue(false);
  // Readers of the box must see the change even though no writer wrote it.
  NotifyWrite(true, TWriteKind::wkValue);
}

// The group is loaded before its boxes, and its choice unticks the
// others: a box saved unticked is left so. Unticking it here would tell the
// group; a box its group left empty stays empty.
void TEnumItem::LoadFromNode(pugi::xml_node pNode, int pOfset) {
  if (SavedUnticked(pNode)) {
    // Example: a group of three loads index 2, which ticks box 2 and writes false into boxes 0 and
    // 1. Those two are now unticked but not empty, so they are kept as they are.
    const bool unticked_by_group =
        !GetIsEmptyWithoutCalculation() && !RawValue() && Group() != nullptr;
    if (!unticked_by_group) LoadEmptied(pNode);
    // Skips the TPFLogiczne version, which would write false through SetValue for such a box and
    // so call back into the group.
    TPoleFormularza::LoadFromNode(pNode, pOfset);
    return;
  }
  TPFLogiczne::LoadFromNode(pNode, pOfset);
}

void TEnumItem::StoreIsResultField(bool Value) {
  TPFLogiczne::StoreIsResultField(Value);
  // The qualified call marks the group alone. The group's own override would copy the mark to the
  // sibling boxes too. The next two methods follow the same rule.
  if (TPFEnum* group = Group()) group->TPoleFormularza::StoreIsResultField(Value);
}

void TEnumItem::SetIsInitialValue(bool Value) {
  TPFLogiczne::SetIsInitialValue(Value);
  if (TPFEnum* group = Group()) group->TPoleFormularza::SetIsInitialValue(Value);
}

void TEnumItem::SetLastUpdateBy(TEnumLastUpdateBy Value) {
  TPFLogiczne::SetLastUpdateBy(Value);
  if (TPFEnum* group = Group()) group->TPoleFormularza::SetLastUpdateBy(Value);
}

void TEnumItem::NotifyProviderInvalidation(TFormNode* pProvider, bool pCalculation) {
  TPFLogiczne::NotifyProviderInvalidation(pProvider, pCalculation);
  // Tested after the base call, so that it sees the state that call leaves; a box that is not due
  // leaves its group alone.
  if (!ToCalculate()) return;
  if (TPFEnum* group = Group()) group->NotifyProviderInvalidation(pProvider, pCalculation);
}

// ---------------------------------------------------------------------------
// Group: boxes

TEnumItem* TPFEnum::AddEnum(const TNodeClass& AEnum) {
  if (!AEnum.InheritsFrom(TEnumItem::StaticClass()))
    throw vaxo::Exception("Klasa " + std::string(AEnum.name) + " nie jest elementem wyboru.");
  auto* item = static_cast<TEnumItem*>(AEnum.CreateObj(this, std::string(), true));
  // This handler is the box's link to the group; replacing it on a box would leave the index
  // behind when that box is ticked.
  item->OnSetValue = [this](TPoleFormularza* Sender) {
    EnumItemChanged(static_cast<TEnumItem*>(Sender));
  };
  // The position in this list is the index that is stored and saved, so the order of AddEnum calls
  // gives saved values their meaning: the third box added is index 2.
  FEnumItems.push_back(item);
  return item;
}

TEnumItem* TPFEnum::GetItems(int index) const {
  if (index < 0 || index >= EnumCount())
    throw vaxo::Exception("Wartość indeksu jest poza zakresem");
  return FEnumItems[static_cast<std::size_t>(index)];
}

void TPFEnum::SelectItem(int index) {
  if (index < 0) {
    for (TEnumItem* item : FEnumItems) item->ClearChoice();
    return;
  }
  // The index is not written here; it reaches FValue through the box's handler.
  GetItems(index)->Check();
}

bool TPFEnum::ChoiceLocked() const {
  if (ShortLock() || CalcLock()) return true;
  // One locked box locks the whole group, since ticking another box would untick the one the user
  // settled on.
  return std::any_of(FEnumItems.begin(), FEnumItems.end(),
                     [](const TEnumItem* item) { return item->ShortLock() || item->CalcLock(); });
}

bool TPFEnum::AnyItemChosen() const {
  // RawValue is read rather than Value, so that asking does not start a calculation.
  return std::any_of(FEnumItems.begin(), FEnumItems.end(),
                     [](const TEnumItem* item) { return item->RawValue(); });
}

void TPFEnum::FireAfterChange() {
  if (OnAfterChange) OnAfterChange(this);
}

void TPFEnum::PassBoxEditToPartners() {
  // The keys of synchronised positions are GUID texts.
  constexpr std::size_t kGuidTextLength = 38;
  if (!Synchronization() || SynchroTypes().size() != kGuidTextLength) return;
  TGlobalSettings& gs = GlobalSettings();
  // The group stands for the edit while its partners take the choice, so
  // that their writes are not taken for edits of their own.
  gs.SetSynchroShortLockField(this);
  SetSynchronized(true);
  gs.PerformChange(this);
  gs.SetSynchroShortLockField(nullptr);
}

void TPFEnum::EnumItemChanged(TEnumItem* Sender) {
  // In a multi-choice group a tick does not change the index; just the empty state follows. With
  // boxes 0 and 2 ticked, clearing box 2 changes nothing here, and clearing box 0 as well empties
  // the group.
  if (FIsSet) {
    if (Sender->RawValue()) {
      SetStateBits(s_IsEmpty, false);
      SetToCalculate(true);
    } else if (!AnyItemChosen()) {
      FValue = 0;
      SetEmpty(true);
      SetToCalculate(true);
    }
    return;
  }
  // The group's own writes below tick and clear boxes, which call back here.
  if (FInEnumOnSetValue) return;
  // Resets the flag on every way out, including an exception from a handler; a flag left set would
  // make the group ignore later box writes.
  struct TGuard {
    bool& flag;
    ~TGuard() { flag = false; }
  } guard{FInEnumOnSetValue};
  FInEnumOnSetValue = true;

  // Example: with index 1 stored, ticking box 2 writes false into the others, finds 2 different
  // from 1, marks the group to calculate and stores 2. The callbacks from those writes stop at the
  // flag test above.
  if (Sender->RawValue()) {
    for (std::size_t i = 0; i < FEnumItems.size(); ++i) {
      TEnumItem* item = FEnumItems[i];
      if (item != Sender) {
        item->SetValue(false);
        continue;
      }
      const auto index = static_cast<std::uint8_t>(i);
      if (index != FValue || GetIsEmptyWithoutCalculation())
        SetToCalculate(true);
      else
        SetToCalculate(false);
      // Inside the group's own write the index is being written already; a
      // second, unchanged write would end the user's edit before the group
      // passed it on to its synchronisation partners.
      if (!FInSetValue) SetValue(index);
      SetStateBits(s_IsEmpty, false);
    }
  } else if (!AnyItemChosen()) {
    // Index 0 alone does not mean "no choice", as it is also the first box; the empty mark tells
    // the two apart.
    if (FValue != 0 || !GetIsEmptyWithoutCalculation())
      SetToCalculate(true);
    else
      SetToCalculate(false);
    FValue = 0;
    SetEmpty(true);
  }
}

// ---------------------------------------------------------------------------
// Group: value

std::uint8_t TPFEnum::GetValue() {
  NotifyRead();
  // A disabled group reads 0 but keeps its stored index for when it is enabled again.
  return (States() & s_Enabled) != 0 ? FValue : 0;
}

void TPFEnum::SetValue(std::uint8_t Value) {
  if (WritesIgnored()) return;
  // Puts back the earlier value instead of false, so that a nested write does not end the outer
  // write's protection.
  struct TInSetValue {
    bool& flag;
    bool saved;
    ~TInSetValue() { flag = saved; }
  } in_set_value{FInSetValue, FInSetValue};
  FInSetValue = true;
  ClearFormatFlagsForWrite();
  const bool calculating = AnyCalculating();
  const bool change = GetIsEmptyWithoutCalculation() || Value != FValue;
  const bool accepted =
      AcceptsWrite(change, calculating, [this] { return ChoiceLocked() || !CalcEnabled(); });
  if (accepted) {
    FValue = Value;
    SetStateBits(s_IsEmpty, false);
    // Outside the calculation, while another edit is being passed on to its
    // partners, the text the user typed stays.
    if (calculating || GlobalSettings().SynchroShortLockField() == nullptr) ClearTypedText();
  }
  TakeUserEditMarker(false);
  // Unlike a box, the group calls its handlers after a refused write too; OnChange then receives
  // the index that was kept.
  FireOnSetValue();
  if (OnChange) OnChange(this, false, Variant::FromInteger(FValue));
  // The range test keeps GetItems from throwing for an index that has no box.
  if (!AddErrorValueNotEqual() && Value < EnumCount()) GetItems(Value)->Check();
  RecordWriteOrigin(calculating, change && !accepted, change);
  NotifyWrite(change, TWriteKind::wkValue);
  ApplyInitialValueRule();
  FireAfterChange();
}

void TPFEnum::SetEmpty(bool Value) {
  if (WritesIgnored() || AssistantGuardFails()) return;
  TPoleFormularza::SetEmpty(Value);
  // The base call may leave the field filled, so the index and the ticks are cleared only once the
  // emptying has taken effect.
  if (GetIsEmptyWithoutCalculation()) {
    FValue = 0;
    for (TEnumItem* item : FEnumItems) item->ClearChoice();
  }
  FireAfterChange();
}

bool TPFEnum::GetNull() { return (States() & s_Enabled) == 0 || FValue == 0; }

void TPFEnum::SetNull(bool Value) {
  SetNullProtocol(
      Value, [this] { return FValue == 0; }, [this] { FValue = 0; });
  if (!WritesIgnored()) FireAfterChange();
}

bool TPFEnum::IsTextOfValue(const std::string& Value) {
  std::int32_t index = 0;
  // The limit is what a byte holds, not the number of boxes: "7" is accepted in a group of three.
  return Value.empty() || (TryParseFieldInteger(Value, index) && index >= 0 && index <= 255);
}

void TPFEnum::SetAsText(const std::string& Value) {
  TPoleFormularza::SetAsText(Value);
  if (Value.empty()) {
    SetEmpty(true);
    SetAddErrorBadFormat(false);
    SetAddErrorOutOfRange(false);
    return;
  }
  std::int32_t index = 0;
  const bool good = TryParseFieldInteger(Value, index) && index >= 0 && index <= 255;
  const bool out_of_range = !good && IsIntegerText(Value);
  SetValue(good ? static_cast<std::uint8_t>(index) : 0);
  // The flags are set after SetValue, which clears the format flags at its start. "300" stores 0
  // and is out of range; "abc" stores 0 and is a bad format.
  SetAddErrorOutOfRange(out_of_range);
  SetAddErrorBadFormat(!good && !out_of_range);
}

Variant TPFEnum::GetAsVariant() {
  if (Empty()) return {};
  return Variant::FromInteger(GetValue());
}

void TPFEnum::SetAsVariant(const Variant& Value) {
  if (Value.IsUnassigned()) {
    SetEmpty(true);
    return;
  }
  const std::int64_t index = Value.AsInteger();
  // Checked before narrowing, as 256 would otherwise become index 0. Text with such a number is
  // flagged instead of throwing.
  if (index < 0 || index > 255) throw vaxo::Exception("Wartość przekracza dopuszczalny zakres.");
  SetValue(static_cast<std::uint8_t>(index));
}

std::string TPFEnum::ValueText() {
  if (Empty()) return {};
  return std::to_string(FValue);
}

// ---------------------------------------------------------------------------
// Group: check and marks

void TPFEnum::DoCheckErrors() {
  TPoleFormularza::DoCheckErrors();
  if (AddErrorValueNotEqual()) return;  // reported by the field's check already
  // However many boxes were refused, the group reports one error.
  const bool refused_item = std::any_of(FEnumItems.begin(), FEnumItems.end(), [](TEnumItem* item) {
    return item->AddErrorValueNotEqual();
  });
  if (refused_item) AddErr(ValueNotEqualMessage());
}

void TPFEnum::StoreIsResultField(bool Value) {
  TPoleFormularza::StoreIsResultField(Value);
  // The qualified call bypasses the box's override, which would write the mark back to the group.
  for (TEnumItem* item : FEnumItems) item->TPoleFormularza::StoreIsResultField(Value);
}

void TPFEnum::SetIsInitialValue(bool Value) {
  TPoleFormularza::SetIsInitialValue(Value);
  for (TEnumItem* item : FEnumItems) item->TPoleFormularza::SetIsInitialValue(Value);
}

void TPFEnum::SetLastUpdateBy(TEnumLastUpdateBy Value) {
  TPoleFormularza::SetLastUpdateBy(Value);
  for (TEnumItem* item : FEnumItems) item->TPoleFormularza::SetLastUpdateBy(Value);
}

void TPFEnum::SetInitialValueAndSetLastUpdateToUndef() {
  TPoleFormularza::SetInitialValueAndSetLastUpdateToUndef();
  for (TEnumItem* item : FEnumItems)
    item->TPoleFormularza::SetInitialValueAndSetLastUpdateToUndef();
}

// ---------------------------------------------------------------------------
// Saved trees and loaded values

void TPFEnum::SaveValue(pugi::xml_node pNode) {
  TPoleFormularza::SaveValue(pNode);
  // An empty group is saved as "" and a chosen first box as "0", so loading can tell them apart.
  const bool filled = SavedAsEnabled() && !GetIsEmptyWithoutCalculation();
  WriteValueAttribute(pNode, filled ? std::to_string(FValue) : std::string());
}

void TPFEnum::LoadFromNode(pugi::xml_node pNode, int pOfset) {
  // A missing attribute, or text that is no index from 0 to 255, leaves the current choice in
  // place; an empty one empties the group.
  if (const char* value = ValueAttribute(pNode); value != nullptr) {
    std::int32_t index = 0;
    if (value[0] == '\0')
      SetEmpty(true);
    else if (TryParseFieldInteger(value, index) && index >= 0 && index <= 255)
      SetValue(static_cast<std::uint8_t>(index));
  }
  TPoleFormularza::LoadFromNode(pNode, pOfset);
}

void TPFEnum::RecordLoadedValue() {
  TPoleFormularza::RecordLoadedValue();
  LoadedValuesForWrite().FLoadedVarAssigned = true;
  FLoadedValue = FValue;
}

void TPFEnum::ApplyLoadedValue() {
  // Goes through SetValue so that the matching box is ticked along with the index.
  if (FLoadedValue != FValue) SetValue(FLoadedValue);
}

void TPFEnum::RemoveChildNode(TFormNode* ANode) {
  // Dropped from the list first, so that loops over the boxes do not meet a removed node; a child
  // that is not a box matches nothing.
  std::erase(FEnumItems, ANode);
  TPoleFormularza::RemoveChildNode(ANode);
}

}  // namespace calc
