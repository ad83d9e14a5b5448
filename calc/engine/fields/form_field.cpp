#include "calc/engine/fields/form_field.h"

#include <algorithm>
#include <pugixml.hpp>
#include <unordered_set>
#include <vector>

#include "shared/utf8.h"

namespace calc {

TPoleFormularza::TPoleFormularza(TFormNode* AParent, const std::string& ACaption, bool AEnabled)
    : TFormNode(AParent, ACaption, AEnabled) {}

TSumator* TPoleFormularza::Sumator() const {
  if (!FSumator) FSumator = const_cast<TPoleFormularza*>(this)->CreateSumator();
  return FSumator.get();
}

std::unique_ptr<TSumator> TPoleFormularza::CreateSumator() {
  return std::make_unique<TSumator>(this);
}

std::string TPoleFormularza::NumerPola() const {
  return "<poz_" + std::string(ClassName()) + "_id" + std::to_string(ID()) + ">";
}

// ---------------------------------------------------------------------------
// Marks and origin

void TPoleFormularza::StoreIsResultField(bool Value) {
  if (FIsResultField == Value) return;
  FIsResultField = Value;
  RegisterAsChanged();
}

void TPoleFormularza::SetLastUpdateBy(TEnumLastUpdateBy Value) {
  const TGlobalSettings& gs = GlobalSettings();
  if (gs.ReadingSavedTree()) return;
  if (gs.LockUpdateLastMofifiedBy()) {
    // The loaded value keeps its origin while loading ends; the one the
    // last write would have given is settled afterwards, as a return worked
    // out afresh would have it. So is a field the file does not hold (the
    // set's copy of a person, a box only the calculation fills): it is
    // written only now, and nothing writes it again later.
    TLoadedValues& loaded = LoadedValuesForWrite();
    loaded.FWorkedOutOriginAssigned = true;
    loaded.FWorkedOutOrigin = Value;
    return;
  }
  if (FLastUpdateBy == Value) return;
  FLastUpdateBy = Value;
  RegisterAsChanged();
}

void TPoleFormularza::SetIsExcludeValue(bool Value) {
  FIsExcludeValue = Value;
  // Every field below, also under sections that are not fields.
  std::vector<TFormNode*> pending(Childs().rbegin(), Childs().rend());
  while (!pending.empty()) {
    TFormNode* node = pending.back();
    pending.pop_back();
    if (node->Is<TPoleFormularza>()) {
      static_cast<TPoleFormularza*>(node)->SetIsExcludeValue(Value);
    } else {
      pending.insert(pending.end(), node->Childs().rbegin(), node->Childs().rend());
    }
  }
}

void TPoleFormularza::SetInitialValueAndSetLastUpdateToUndef() {
  FIsInitialValue = true;
  FLastUpdateBy = lubUndefined;
}

void TPoleFormularza::SetVisibleValue(const std::string& Value) {
  if (VisibleValue() == Value) return;
  Texts().VisibleValue = Value;
  SetStateBits(s_IsVisibleValue, true);
}

TKogoDane TPoleFormularza::GetKogoDane() {
  for (TFormNode* n = Parent(); n != nullptr; n = n->Parent()) {
    void* out = nullptr;
    if (n->QueryInterface(IKogoDane::IID, &out) != vaxo::S_OK) continue;
    const vaxo::IPtr<IKogoDane> kogo = vaxo::IPtr<IKogoDane>::Adopt(static_cast<IKogoDane*>(out));
    const TKogoDane value = kogo->GetKogoDane();
    if (value != kdUndef) return value;
  }
  return kdUndef;
}

void TPoleFormularza::RecordWriteOrigin(bool calculating, bool refused, bool changed) {
  if (calculating && refused) return;
  if (calculating) {
    StoreIsResultField(true);
    SetLastUpdateBy(lubCalculations);
    return;
  }
  if (!changed && FIsInitialValue && FLastUpdateBy == lubUndefined &&
      GlobalSettings().LoadingData()) {
    RecordLoadedValue();
    LoadedValuesForWrite().FLoadedOrigin = lubUndefined;
    return;
  }
  SetLastUpdateBy(lubExternal);
  if (GlobalSettings().LoadingData()) RecordLoadedValue();
}

void TPoleFormularza::RecordLoadedValue() {
  TLoadedValues& loaded = LoadedValuesForWrite();
  loaded.FLoadedEmptyAssigned = true;
  loaded.FLoadedEmpty = GetIsEmptyWithoutCalculation();
  loaded.FLoadedEmptyMayBeUnticked = false;
  // The value written last is the loaded one: a text written before it (a
  // box of a group is written by its text, then by its value) must not be
  // applied over it again when loading ends.
  loaded.FLoadedTextVarAssigned = false;
  // Written by the loader: the file keeps no origin, and what a person saved
  // is theirs.
  loaded.FLoadedOriginAssigned = true;
  loaded.FLoadedOrigin = lubExternal;
}

void TPoleFormularza::TakeLoadedOrigin() {
  if (const TLoadedValues* loaded = LoadedValues();
      loaded != nullptr && loaded->FLoadedOriginAssigned)
    FLastUpdateBy = static_cast<TEnumLastUpdateBy>(loaded->FLoadedOrigin);
}

void TPoleFormularza::ApplyInitialValueRule() {
  if (!Initializing()) return;
  SetIsInitialValue(true);
  SetLastUpdateBy(lubUndefined);
}

// ---------------------------------------------------------------------------
// Emptiness and writes

bool TPoleFormularza::GetEmpty() {
  return TFormNode::GetEmpty() && (FSumator == nullptr || FSumator->Count() == 0);
}

bool TPoleFormularza::EmptyForAsystent() {
  if (Empty()) return true;
  return FSumator != nullptr && FSumator->Count() > 0 && !FSumator->NotCalculatedExist();
}

bool TPoleFormularza::RefusesCalculatedWrite() {
  if (FSumator != nullptr && FSumator->InUpdate()) return false;
  return TFormNode::RefusesCalculatedWrite();
}

void TPoleFormularza::FireOnSetValue() {
  if (OnSetValue) OnSetValue(this);
}

void TPoleFormularza::SetToCalculate(bool Value) {
  const bool saved = InSetToCalculateCall();
  SetInSetToCalculateCall(true);
  try {
    TFormNode::SetToCalculate(Value);
    // What the calculation added to the adding machine is added again by
    // the writers when they run.
    if (Value && FSumator != nullptr) FSumator->ClearCalculated(this, 0);
  } catch (...) {
    SetInSetToCalculateCall(saved);
    throw;
  }
  SetInSetToCalculateCall(saved);
}

void TPoleFormularza::SetEmpty(bool Value) {
  if (WritesIgnored() || AssistantGuardFails()) return;
  if (AddErrorBadFormat()) SetToCheckErrors(true);
  SetAddErrorBadFormat(false);
  SetAddErrorOutOfRange(false);
  const bool calculating = AnyCalculating();
  if (!calculating || ShortLock() || CalcLock()) {
    SetLastUpdateBy(lubExternal);
    if (GlobalSettings().LoadingData() && !calculating) {
      TLoadedValues& loaded = LoadedValuesForWrite();
      loaded.FLoadedEmptyAssigned = true;
      loaded.FLoadedEmpty = Value;
      loaded.FLoadedEmptyMayBeUnticked = false;
    }
  } else {
    StoreIsResultField(true);
    SetLastUpdateBy(lubCalculations);
  }
  if (!calculating && FSumator != nullptr) FSumator->Clear();
  TFormNode::SetEmpty(Value);
  ApplyInitialValueRule();
}

void TPoleFormularza::ResetValue() {
  SetShortLock(false);
  SetAddErrorBadFormat(false);
  SetAddErrorOutOfRange(false);
  SetToCalculate(true);
}

TSumatorItem* TPoleFormularza::SumatorAdd(const Variant& pValue, const std::string& pDescription,
                                          bool pCalculated) {
  const TGlobalSettings& gs = GlobalSettings();
  if (!gs.CalculationPhase() || Sumator() == nullptr) return nullptr;
  const TFormNode* writer = gs.TopCalculating();
  return FSumator->AddItem(pValue, pDescription, writer != nullptr ? writer->ID() : 0, pCalculated);
}

bool TPoleFormularza::IsIntegerText(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (text.empty()) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// ---------------------------------------------------------------------------
// Check

void TPoleFormularza::DoCheckErrors() {
  TFormNode::DoCheckErrors();
  if (AddErrorValueNotEqual() && !IsEnumItem()) AddErr(ValueNotEqualMessage());
}

TOwned<TError> TPoleFormularza::ValueNotEqualMessage() {
  if (FSumator != nullptr && FSumator->NotCalculatedExist())
    return NewObject<TErrValueNotEqual2>(this, NumerPola());
  return NewObject<TErrValueNotEqual>(NumerPola());
}

bool TPoleFormularza::HasValueNotEqualError() {
  for (int i = 0; i < ErrorCount(); ++i)
    if (dynamic_cast<TErrValueNotEqual*>(Errors()->GetError(i)) != nullptr) return true;
  return false;
}

bool TPoleFormularza::BrakDanychUzytkownika() {
  TPoleFormularza* group = nullptr;
  if (Parent() != nullptr && Parent()->Is<TPoleFormularza>()) {
    auto* parent_field = static_cast<TPoleFormularza*>(Parent());
    if (parent_field->IsEnum()) group = parent_field;
  }
  const bool no_user_lock = !CalcLockByUser();
  const bool nothing_from_user = NothingChosen() || Empty() || Synchronization() ||
                                 FIsExcludeValue || (group != nullptr && group->FIsExcludeValue) ||
                                 FIsInitialValue || (group != nullptr && group->FIsInitialValue) ||
                                 (GetIsResultField() && no_user_lock) ||
                                 (GetLastUpdateBy() != lubExternal && no_user_lock);
  if (!nothing_from_user) return false;
  return TFormNode::BrakDanychUzytkownika();
}

// ---------------------------------------------------------------------------
// Synchronisation

TFormNode* TPoleFormularza::NearestPartner() {
  // The nearest partner in the same part of the tree, preferably one that
  // holds its own value (not locked against calculation), else the nearest
  // of any; of partners equally near, the one registered first. The
  // nearness of a partner is the level of the nearest of this field's
  // ancestors that holds it. The context (a text) is asked only of a
  // partner that would beat the best found so far: a person's hundreds of
  // forms would otherwise cost as many texts for every field that
  // registers.
  TGlobalSettings& gs = GlobalSettings();
  const std::string key = SynchroTypes();
  std::vector<const TFormNode*> ancestors;
  for (const TFormNode* ancestor = Parent(); ancestor != nullptr; ancestor = ancestor->Parent())
    ancestors.push_back(ancestor);
  std::string context;
  bool context_known = false;
  const auto same_context = [&](TFormNode* candidate) {
    if (!context_known) {
      context = GetContextData();
      context_known = true;
    }
    return candidate->GetContextData() == context;
  };
  TFormNode* unlocked = nullptr;
  TFormNode* any = nullptr;

  // Branch by branch upwards: the partners of a branch not seen in the one
  // below it are exactly those of its level. A partner seen below and not
  // taken there cannot be taken here either (it failed the context, or it
  // is locked and a partner of any kind was already found below), so each
  // branch's list is walked in order and the first fit wins.
  bool by_branch = true;
  for (const TFormNode* ancestor : ancestors) {
    TCalcLinks* nodes = nullptr;
    if (!gs.SychroNodesInBranch(key, ancestor, nodes)) {
      by_branch = false;
      break;
    }
    if (nodes == nullptr) continue;
    nodes->FindFirst([&](TFormNode* candidate) {
      if (candidate == this) return false;
      const bool fits_unlocked = !candidate->CalcLock();
      const bool fits_any = any == nullptr;
      if ((!fits_unlocked && !fits_any) || !same_context(candidate)) return false;
      if (fits_any) any = candidate;
      if (fits_unlocked) unlocked = candidate;
      return fits_unlocked;
    });
    if (unlocked != nullptr) break;
  }
  if (by_branch) return unlocked != nullptr ? unlocked : any;

  // Keys that only a walk over every registered node can match.
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  unlocked = nullptr;
  any = nullptr;
  std::size_t unlocked_level = kNone;
  std::size_t any_level = kNone;
  gs.ForEachSychroObject(key, [&](TFormNode* candidate) {
    if (candidate == this) return;
    // An unlocked partner found is beaten only by a nearer one.
    std::size_t level = kNone;
    for (const TFormNode* node = candidate; node != nullptr; node = node->Parent()) {
      const auto it = std::find(ancestors.begin(), ancestors.end(), node);
      if (it == ancestors.end()) continue;
      level = static_cast<std::size_t>(it - ancestors.begin());
      break;
    }
    if (level == kNone || level >= unlocked_level) return;
    const bool beats_unlocked = !candidate->CalcLock();
    const bool beats_any = level < any_level;
    if ((!beats_unlocked && !beats_any) || !same_context(candidate)) return;
    if (beats_unlocked) {
      unlocked = candidate;
      unlocked_level = level;
    }
    if (beats_any) {
      any = candidate;
      any_level = level;
    }
  });
  return unlocked != nullptr ? unlocked : any;
}

void TPoleFormularza::PerformSynchro(TFormNode* pObject) {
  TGlobalSettings& gs = GlobalSettings();
  if (!gs.SynchronizationEnabled() || ShortLock()) return;
  TFormNode* source = pObject;
  if (source == nullptr) source = NearestPartner();
  if (source == nullptr || !source->Is<TPoleFormularza>()) return;
  auto* partner = static_cast<TPoleFormularza*>(source);
  if (partner->GetContextData() != GetContextData()) return;
  if (!CalcLock()) {
    const bool was_result = GetIsResultField();
    SetAsVariant(partner->AsVariant());
    StoreImputValue(partner->ImputValue());
    SetAddErrorBadFormat(partner->AddErrorBadFormat());
    if (!was_result) SetIsResultField(false);
    // While loading ends the partner's value does not have yet the origin
    // its last write gives it: the field takes that one, not the loader's.
    const TLoadedValues* loaded = partner->LoadedValues();
    SetLastUpdateBy(gs.LockUpdateLastMofifiedBy() && loaded != nullptr &&
                            loaded->FWorkedOutOriginAssigned
                        ? static_cast<TEnumLastUpdateBy>(loaded->FWorkedOutOrigin)
                        : partner->GetLastUpdateBy());
  }
  const bool synchronized = !CalcLock() || AsVariant() == partner->AsVariant();
  SetSynchronized(synchronized);
  if (synchronized)
    SetToCheckErrors(true);
  else
    SetToCalculate(true);
}

void TPoleFormularza::Propagate(TPoleFormularza* pSource, TKogoDane pKogo,
                                const std::vector<TFormNode*>* pExcept) {
  if (pSource == nullptr) return;
  const std::string key = SynchroTypes();
  if (pSource != this && !key.empty() && key == pSource->SynchroTypes()) {
    const bool other_person = pKogo != kdUndef && pKogo != KogoDane();
    const bool excepted =
        pExcept != nullptr && std::find(pExcept->begin(), pExcept->end(), this) != pExcept->end();
    if (!other_person && !excepted) {
      SetAsVariant(pSource->AsVariant());
      SetIsResultField(false);
    }
  }
  TFormNode::Propagate(pSource, pKogo, pExcept);
}

// ---------------------------------------------------------------------------
// Text form, saved trees and loaded values

std::string TPoleFormularza::GetAsText() {
  // Within one outermost call every node is written once.
  if (const std::unordered_set<int>* visited = GlobalSettings().AsTextVisited();
      visited != nullptr && visited->contains(ID()))
    return {};
  const std::string children = TFormNode::GetAsText();
  std::string text = std::to_string(ID()) + "=" + ValueText();
  if (!children.empty()) text += "\r\n" + children;
  return text;
}

void TPoleFormularza::SaveValue(pugi::xml_node pNode) {
  TFormNode::SaveValue(pNode);
  pNode.append_attribute("sumator").set_value(
      FSumator != nullptr ? vaxo::XmlSafeText(FSumator->GetValue()).c_str() : "");
  pNode.append_attribute("lastupdateby").set_value(static_cast<int>(FLastUpdateBy));
}

bool TPoleFormularza::SavesEmptyState() {
  return SavedAsEnabled() && GetIsEmptyWithoutCalculation() && FLastUpdateBy == lubExternal &&
         (FSumator == nullptr || FSumator->Count() == 0);
}

bool TPoleFormularza::SavesHeldValue() {
  return !GetIsResultField() || CalcLockByUser() || FLastUpdateBy == lubExternal;
}

void TPoleFormularza::LoadFromNode(pugi::xml_node pNode, int pOfset) {
  if (const char* sumator = pNode.attribute("sumator").value();
      sumator[0] != '\0' && Sumator() != nullptr)
    FSumator->SetValue(sumator);
  if (const pugi::xml_attribute last = pNode.attribute("lastupdateby"); last.value()[0] != '\0') {
    const int value = last.as_int(-1);
    if (value >= lubUndefined && value <= lubCalculations)
      FLastUpdateBy = static_cast<TEnumLastUpdateBy>(value);
  }
  if (pNode.attribute("calculated").as_bool()) {
    // The file's own word on the origin goes through the writer.
    TGlobalSettings& gs = GlobalSettings();
    const bool reading = gs.ReadingSavedTree();
    gs.SetReadingSavedTree(false);
    SetLastUpdateBy(lubCalculations);
    gs.SetReadingSavedTree(reading);
  }
  TFormNode::LoadFromNode(pNode, pOfset);
  // A saved tree names the origin of each value.
  if (const TLoadedValues* loaded = LoadedValues();
      loaded != nullptr && loaded->FLoadedOriginAssigned)
    LoadedValuesForWrite().FLoadedOrigin = FLastUpdateBy;
}

bool TPoleFormularza::LoadedValueToApply() const {
  const TLoadedValues* loaded = LoadedValues();
  return loaded != nullptr && loaded->FLoadedVarAssigned &&
         !(loaded->FLoadedEmptyAssigned && loaded->FLoadedEmpty);
}

void TPoleFormularza::SetLoadedValue() {
  TFormNode::SetLoadedValue();
  // A field the load left empty keeps the empty state the node re-applied.
  if (LoadedValueToApply()) ApplyLoadedValue();
  if (const TLoadedValues* loaded = LoadedValues();
      loaded != nullptr && loaded->FLoadedImputAssigned)
    SetImputValue(loaded->FLoadedImputValue);
}

const char* TPoleFormularza::ValueAttribute(pugi::xml_node pNode) {
  const pugi::xml_attribute value = pNode.attribute("value");
  return value ? value.value() : nullptr;
}

void TPoleFormularza::WriteValueAttribute(pugi::xml_node pNode, const std::string& text) {
  // What a user may type includes characters that XML 1.0 cannot carry (a
  // strict reader refuses the whole file) and NUL, which would cut the text.
  pNode.append_attribute("value").set_value(vaxo::XmlSafeText(text).c_str());
}

void TakeWorkedOutOriginsAfterLoading(TFormNode& ARoot) {
  std::vector<TFormNode*> pending{&ARoot};
  while (!pending.empty()) {
    TFormNode* node = pending.back();
    pending.pop_back();
    pending.insert(pending.end(), node->Childs().begin(), node->Childs().end());
    if (!node->Is<TPoleFormularza>()) continue;
    auto* field = static_cast<TPoleFormularza*>(node);
    if (field->ShortLock()) continue;
    TEnumLastUpdateBy origin = field->LastUpdateBy();
    if (field->IsResultField())
      origin = lubCalculations;
    else if (const TLoadedValues* loaded = field->LoadedValues();
             loaded != nullptr && loaded->FWorkedOutOriginAssigned)
      // A value the calculation gives without making it a result, such as
      // a default it sets.
      origin = static_cast<TEnumLastUpdateBy>(loaded->FWorkedOutOrigin);
    if (origin == field->LastUpdateBy()) continue;
    field->SetLastUpdateBy(origin);
    // What the return says of a value depends on whose it is.
    field->SetToCheckErrors(true);
  }
}

}  // namespace calc
