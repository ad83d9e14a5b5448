#include "calc/engine/tree/form_node.h"

#include <algorithm>

#include "calc/engine/fields/form_field.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/engine/year/tax_year.h"
#include "shared/exception.h"

namespace calc {

TFormNode* TNodeClass::CreateObj(TFormNode* AParent, const std::string& ACaption,
                                 bool AEnabled) const {
  if (create == nullptr)
    throw vaxo::Exception("Nie można utworzyć obiektu klasy " + std::string(name) + ".");
  return create(AParent, ACaption, AEnabled);
}

namespace node_class_detail {
TFormNode* FinishNode(TFormNode* ANode) {
  // A child is its parent's from the base constructor on, and goes with the
  // tree should its construction fail; a root has no owner until it is
  // handed back, so it is held here meanwhile.
  TOwned<TFormNode> root(ANode->Parent() == nullptr ? ANode : nullptr);
  TMainInterfacedObjectAccess::AfterConstruction(ANode);
  static_cast<void>(root.release());
  return ANode;
}
}  // namespace node_class_detail

const TNodeClass& TFormNode::StaticClass() {
  static const TNodeClass kClass{"TFormNode", nullptr, node_class_detail::FactoryOf<TFormNode>()};
  return kClass;
}

// ---------------------------------------------------------------------------
// Creation and destruction

TFormNode::TFormNode(TFormNode* AParent, const std::string& ACaption, bool) : FCaption(ACaption) {
  if (AParent != nullptr) {
    FGlobalSettings = AParent->FGlobalSettings;
  } else {
    FOwnSettings = std::make_unique<TGlobalSettings>(this);
    FGlobalSettings = FOwnSettings.get();
  }
  FID = FGlobalSettings->GenerateId();
  FGlobalSettings->NodeMade(FID, this);
  // The enabled argument is not stored: the construction epilogue leaves
  // every new node enabled, and models disable nodes in their calculation.
  AttachToParent(AParent);
}

TFormNode::TFormNode(std::unique_ptr<TGlobalSettings> ASettings, const std::string& ACaption, bool)
    : FCaption(ACaption), FOwnSettings(std::move(ASettings)) {
  FOwnSettings->SetParent(this);
  FGlobalSettings = FOwnSettings.get();
  FID = FGlobalSettings->GenerateId();
  FGlobalSettings->NodeMade(FID, this);
}

TFormNode::~TFormNode() {
  // A constructor that threw after this base attached the node: the parent
  // must not keep owning memory the failed construction gives back.
  if (FHeldByParent) FParent->RemoveChildNode(this);
  // Children such a constructor made already go with it, while this base is
  // still whole.
  if (!FChilds.empty()) FreeChilds();
  // Children go before their parents, so the tree's settings (held by the
  // root) are still there.
  if (FGlobalSettings != nullptr) FGlobalSettings->NodeGone(FID, this);
}

void TFormNode::AttachToParent(TFormNode* AParent) {
  if (AParent == nullptr) return;
  AParent->AddChildNode(this);
  FParent = AParent;
}

const vaxo::GUID& TFormNode::ObjGuid() const {
  if (FObjGuid.IsNull() && ThisYear().WezlyMajaGuid) FObjGuid = vaxo::GUID::Create();
  return FObjGuid;
}

void TFormNode::AfterConstruction() {
  TMainInterfacedObject::AfterConstruction();
  FAddErrorValueNotEqual = false;
  FAddErrorBadFormat = false;
  FAddErrorOutOfRange = false;
  FAddErrorSumatorBadFormat = false;
  FAddErrorSumatorItemOutOfRange = false;
  FAddErrorSumatorSumOutOfRange = false;
  FStates = kNewNodeStates;
  FSynchronized = true;
  InitializeChilds();
  InvalidateBranch();
}

void TFormNode::BeforeDestruction() {
  TGlobalSettings& gs = *FGlobalSettings;
  // When the root goes, every node goes with it: nobody is left to hold a
  // link to a freed node, so the per-node bookkeeping is skipped.
  if (FParent == nullptr) gs.FTreeFreeing = true;
  const bool whole_tree = gs.FTreeFreeing;
  if (!whole_tree) {
    gs.RemoveShortLockField(this);
    gs.FReplacedTyped.erase(this);
    if (gs.SynchroShortLockField() == this) gs.SetSynchroShortLockField(nullptr);
  }
  TMainInterfacedObject::BeforeDestruction();

  if (!whole_tree) {
    gs.UngegisterSynchro(this);
    for (int kind = 0; kind < kLinkKindCount; ++kind)
      ForEachLink(static_cast<TLinkKind>(kind),
                  [this](TFormNode* other) { other->ReleaseAllReferencesTo(this); });
  }
  for (TCalcLinks& links : FLinks) links.Clear();
  FLinkMask = 0;

  if ((FStates & s_LockFreeChilds) == 0) FreeChilds();

  FErrors.reset();
  if (!whole_tree) {
    if (TFormNode* registering = GetChangesRegisteringObject(this);
        registering != nullptr && registering != this) {
      registering->UnregisterModifiedObject(this);
    } else {
      gs.RemoveUpdatedObject(this);
    }
  }
  FUpdatedObjectSet.reset();

  // A node freed on its own (not with its parent's children) leaves the
  // parent's lists, so the parent never sees a freed child.
  if (FParent != nullptr && (FParent->FStates & s_LockFreeChilds) == 0)
    FParent->RemoveChildNode(this);
}

void TFormNode::RemoveChildNode(TFormNode* ANode) {
  const auto it = std::find_if(FChilds.rbegin(), FChilds.rend(),
                               [ANode](const TOwned<TFormNode>& c) { return c.get() == ANode; });
  if (it == FChilds.rend()) return;
  // The child is being freed already: the owner lets go without freeing.
  static_cast<void>(it->release());
  ANode->FHeldByParent = false;
  FChilds.erase(std::next(it).base());
}

void TFormNode::FreeChilds() {
  SetStateBits(s_LockFreeChilds, true);
  while (!FChilds.empty()) {
    TOwned<TFormNode> child = std::move(FChilds.back());
    FChilds.pop_back();
    child->FHeldByParent = false;
    child.reset();
  }
  FChilds.shrink_to_fit();
  SetStateBits(s_LockFreeChilds, false);
}

bool TFormNode::FreeChild(TFormNode* ANode) {
  if (ANode == nullptr || ANode->FParent != this || !ANode->FHeldByParent) return false;
  // Freeing a child on its own takes it out of this node's lists.
  TOwned<TFormNode>(ANode).reset();
  return true;
}

void TFormNode::AddChildNode(TFormNode* ANode) {
  // A node is listed by its parent exactly when it records that parent.
  if (ANode == nullptr || ANode->FParent == this) return;
  FChilds.emplace_back(ANode);
  ANode->FHeldByParent = true;
}

TFormNode* TFormNode::GetChilds(int Index) const {
  if (Index < 0 || Index >= ChildCount()) return nullptr;
  return FChilds[static_cast<std::size_t>(Index)].get();
}

TFormNode* TFormNode::Root() {
  TFormNode* n = this;
  while (n->FParent != nullptr) n = n->FParent;
  return n;
}

TLoadedValues& TFormNode::LoadedValuesForWrite() {
  if (!FLoaded) FLoaded = std::make_unique<TLoadedValues>();
  return *FLoaded;
}

// ---------------------------------------------------------------------------
// States

bool TFormNode::Enabled() {
  NotifyRead();
  return (FStates & s_Enabled) != 0;
}

bool TFormNode::Empty() {
  NotifyValueRead();
  return GetEmpty();
}

bool TFormNode::Required() {
  NotifyRead();
  return (FStates & s_Required) != 0;
}

bool TFormNode::Null() {
  NotifyValueRead();
  return GetNull();
}

bool TFormNode::GetEmpty() { return (FStates & s_Enabled) == 0 || (FStates & s_IsEmpty) != 0; }

bool TFormNode::GetDeepEmpty() {
  if (!Empty()) return false;
  for (TFormNode* child : Childs())
    if (!child->GetDeepEmpty()) return false;
  return true;
}

bool TFormNode::DeepNull() {
  if (!Null()) return false;
  for (TFormNode* child : Childs())
    if (!child->DeepNull()) return false;
  return true;
}

void TFormNode::SetDeepEmpty(bool Value) {
  for (TFormNode* child : Childs()) child->SetDeepEmpty(Value);
  SetEmpty(Value);
}

void TFormNode::SetDeepNull(bool Value) {
  for (TFormNode* child : Childs()) child->SetDeepNull(Value);
  SetNull(Value);
}

bool TFormNode::GetInitializing() {
  const TNodeKind kind = NodeKind();
  if (kind != TNodeKind::nkNode) return (FStates & s_Initialization) != 0;
  if (TFormNode* form = GetContextForm(); form != nullptr && form->GetInitializing()) return true;
  if (TFormNode* set = GetContextKind(TNodeKind::nkZestawFormularzy)) return set->GetInitializing();
  return false;
}

void TFormNode::SetInitializing(bool Value) { SetStateBits(s_Initialization, Value); }

bool TFormNode::DeepShortLock() const {
  if (FShortLock) return true;
  for (const TFormNode* child : Childs())
    if (child->DeepShortLock()) return true;
  return false;
}

bool TFormNode::DeepUserLock() const {
  if (CalcLockByUser()) return true;
  for (const TFormNode* child : Childs())
    if (child->DeepUserLock()) return true;
  return false;
}

bool TFormNode::InCheckPhase() const {
  return FGlobalSettings->AnyCalculating() && !FGlobalSettings->Calculation();
}

bool TFormNode::WritesIgnored() const {
  return FGlobalSettings->AnyCalculating() && !FGlobalSettings->CalculationPhase();
}

bool TFormNode::AnyCalculating() const { return FGlobalSettings->AnyCalculating(); }

bool TFormNode::AssistantGuardFails() const {
  if (!ThisYear().BlokadaAsystenta) return false;
  return FGlobalSettings->AsystentAktywny() && !AnyCalculating() && CalcLock();
}

// ---------------------------------------------------------------------------
// Writers of states and locks

void TFormNode::SetEnabled(bool Value) {
  if (WritesIgnored()) return;
  if (((FStates & s_Enabled) != 0) == Value) return;
  SetStateBits(s_Enabled, Value);
  // A disabled node reads as empty: what read it (a sum over the forms of a
  // list) is due again, though the node itself is not. Only a switch from
  // outside the calculation tells them: the models that switch positions
  // in their own calculation would otherwise make their readers, and so
  // themselves, due again on every pass.
  if (FGlobalSettings->TopCalculating() == nullptr) InvalidateDependents();
  for (TFormNode* child : Childs()) child->SetEnabled(Value);
}

void TFormNode::SetRequiredBranch(bool Value) {
  SetStateBits(s_Required, Value);
  for (TFormNode* child : Childs()) child->SetRequiredBranch(Value);
}

void TFormNode::SetRequired(bool Value) {
  if (WritesIgnored()) return;
  const bool changed = ((FStates & s_Required) != 0) != Value;
  if (changed) SetRequiredBranch(Value);
  NotifyWrite(changed, TWriteKind::wkRequired);
}

void TFormNode::SetCalcLock(bool Value) { SetStateBits(s_CalcLock, Value); }

void TFormNode::SetCalcLockByUser(bool Value) {
  if (WritesIgnored()) return;
  const bool changed = CalcLockByUser() != Value;
  SetStateBits(s_CalcLockByUser, Value);
  NotifyWrite(changed, TWriteKind::wkCalcLockByUser);
  if (!AnyCalculating() && !SynchroTypes().empty()) PerformSynchro(nullptr);
}

void TFormNode::SetShortLock(bool Value) {
  if (FInSetToCalculateCall && !AnyCalculating()) return;
  FShortLock = Value;
}

void TFormNode::SetImputValue(const std::string& Value) {
  if (!Value.empty() || FRare) RareTexts().ImputValue = Value;
  if (FGlobalSettings->LoadingData() && !AnyCalculating()) {
    TLoadedValues& loaded = LoadedValuesForWrite();
    loaded.FLoadedImputAssigned = true;
    loaded.FLoadedImputValue = Value;
  }
}

void TFormNode::TakeUserEditMarker(bool outsideSetToCalculateOnly) {
  TGlobalSettings& gs = *FGlobalSettings;
  if (AnyCalculating() || gs.SynchroShortLockField() != nullptr) return;
  if (outsideSetToCalculateOnly && FInSetToCalculateCall) return;
  gs.SetSynchroShortLockField(this);
  SetShortLock(true);
  gs.SetShortLockField(this);
}

bool TFormNode::RefusesCalculatedWrite() {
  return FShortLock || CalcLock() || !FGlobalSettings->CalcEnabled();
}

void TFormNode::ClearTypedText() {
  if (!KeepsImputValue() && FRare) FRare->ImputValue.clear();
}

void TFormNode::SetEmpty(bool Value) {
  if (WritesIgnored() || AssistantGuardFails()) return;
  const bool calculating = AnyCalculating();
  const bool change = GetIsEmptyWithoutCalculation() != Value;
  const bool accepted =
      AcceptsWrite(change, calculating, [this] { return RefusesCalculatedWrite(); });
  if (accepted) {
    if (Value) {
      SetStateBits(s_IsEmpty, true);
      ResetToNullValue();
      ClearTypedText();
    } else {
      SetStateBits(s_IsEmpty, false);
    }
    FAddErrorBadFormat = false;
  }
  TakeUserEditMarker(true);
  FireOnSetValue();
  if (accepted && Value && OnChange) OnChange(this, true, Variant::FromInteger(0));
  NotifyWrite(change, TWriteKind::wkValue);
}

// ---------------------------------------------------------------------------
// Errors

void TFormNode::AddErr(TOwned<TError> Err) {
  if (Err == nullptr) return;
  TGlobalSettings& gs = *FGlobalSettings;
  if (gs.CalculationPhase()) {
    // Dropped now; the check runs the calculation again to add it.
    gs.NoteCheckRunsCalculation();
    return;
  }
  TFormNode* checking = gs.TopCalculating();
  Err->FWeight = NormalizeErrorWeight(Err->FWeight);
  if (checking != this) {
    RegisterAsChanged();
    if (checking != nullptr) {
      CheckProviderAdd(checking);
      gs.CheckRecords().Note(*checking, this, *Err);
    }
  }
  if (FErrors == nullptr) FErrors = NewObject<TErrors>();
  FErrors->Add(std::move(Err));
}

void TFormNode::AddErr(TErrorWeight AWeight, const TUserMsg& pUserMessage, TFormatArgs Args) {
  if (pUserMessage.Def.empty()) return;
  AddErr(NewObject<TError>(AWeight, pUserMessage, Args));
}

void TFormNode::AddErr(TErrorWeight AWeight, const TUserMsg& pUserMessage) {
  AddErr(NewObject<TError>(AWeight, pUserMessage));
}

int TFormNode::ErrorCount() const { return FErrors != nullptr ? FErrors->Count() : 0; }

TErrors* TFormNode::Errors() {
  if (FErrors == nullptr) FErrors = NewObject<TErrors>();
  return FErrors.get();
}

void TFormNode::FreeErrors() {
  // Taken out first, so the node has no list while the old one goes.
  TOwned<TErrors> errors = std::move(FErrors);
}

TOwned<TError> TFormNode::ValueNotEqualMessage() {
  if (Is<TPoleFormularza>()) {
    const auto* field = static_cast<const TPoleFormularza*>(this);
    if (field->Sumator() != nullptr && field->Sumator()->NotCalculatedExist())
      return NewObject<TErrValueNotEqual2>(field, Caption());
  }
  return NewObject<TErrValueNotEqual>(Caption());
}

void TFormNode::DoCheckErrors() {
  if (CheckAllErrors() && Required() && Empty()) {
    TOwned<TError> error = DataRequiredError();
    if (error == nullptr) error = NewObject<TErrDataRequired>(Caption());
    AddErr(std::move(error));
  } else if (FAddErrorBadFormat) {
    AddErr(errHigh, TUserMsg{"Niepoprawny format danych.", {}});
  } else if (FAddErrorOutOfRange) {
    AddErr(errHigh, TUserMsg{"Przekroczenie zakresu ilości znaków.", {}});
  }
  if (FAddErrorSumatorBadFormat || FAddErrorSumatorItemOutOfRange ||
      FAddErrorSumatorSumOutOfRange) {
    AddErr(errHigh,
           TUserMsg{"Wystąpił błąd w składniku sumatora. Aby poprawić otwórz sumator.", {}});
  }
  if (!FSynchronized) AddErr(errLow, TUserMsg{"Wartość niezgodna z pozostałymi.", {}});
}

// ---------------------------------------------------------------------------
// Navigation

TFormNode* TFormNode::GetContextClass(const TNodeClass& pClass) const {
  for (TFormNode* n = FParent; n != nullptr; n = n->FParent)
    if (n->InheritsFrom(pClass)) return n;
  return nullptr;
}

TFormNode* TFormNode::GetContextForm() const {
  for (TFormNode* n = FParent; n != nullptr; n = n->FParent)
    if (n->IsForm()) return n;
  return nullptr;
}

TFormNode* TFormNode::GetContextMainForm() const {
  for (TFormNode* n = FParent; n != nullptr; n = n->FParent)
    if (n->NodeKind() == TNodeKind::nkFormularz) return n;
  throw vaxo::Exception(
      "Nie odnaleziono głównego formularza, prawdopodobnie nie określono FNodeKind dla "
      "formularza");
}

TFormNode* TFormNode::GetContextKind(TNodeKind AKind) const {
  for (TFormNode* n = FParent; n != nullptr; n = n->FParent)
    if (n->NodeKind() == AKind) return n;
  return nullptr;
}

TFormNode* TFormNode::GetContextInterfaceNode(const vaxo::GUID& pGUID) const {
  for (TFormNode* n = FParent; n != nullptr; n = n->FParent) {
    void* out = nullptr;
    if (n->QueryInterface(pGUID, &out) == vaxo::S_OK) {
      n->Release();  // the query's reference; the tree keeps the node alive
      return n;
    }
  }
  return nullptr;
}

bool TFormNode::IsInContextOf(const TFormNode* pObject) const {
  if (pObject == nullptr) return false;
  for (const TFormNode* n = FParent; n != nullptr; n = n->FParent)
    if (n == pObject) return true;
  return false;
}

bool TFormNode::IsMyChild(const TFormNode* pFormNode, bool FindInChilds) const {
  if (pFormNode == nullptr) return false;
  if (!FindInChilds) return pFormNode->FParent == this;
  return pFormNode->IsInContextOf(this);
}

bool TFormNode::ZawieraObiekt(const TFormNode* pObject) const {
  return pObject != nullptr && (pObject == this || pObject->IsInContextOf(this));
}

std::string TFormNode::ClassPath() const {
  std::vector<std::string_view> names;
  for (const TFormNode* n = this; n != nullptr; n = n->FParent) names.push_back(n->ClassName());
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!path.empty()) path += '.';
    path += *it;
  }
  return path;
}

std::string TFormNode::GetDescription(const TNodeClass*, int pId) {
  if (FID == pId) return Caption();
  for (TFormNode* child : Childs()) {
    std::string found = child->GetDescription(nullptr, pId);
    if (!found.empty()) return found;
  }
  return {};
}

bool TFormNode::KomunikatyDanychIdentyfikacyjnychAktywne() {
  TFormNode* set = GetContextKind(TNodeKind::nkZestawFormularzy);
  return set != nullptr && set->KomunikatyDanychIdentyfikacyjnychAktywne();
}

bool TFormNode::BrakDanychUzytkownika() {
  for (TFormNode* child : Childs())
    if (!child->BrakDanychUzytkownika()) return false;
  return true;
}

void TFormNode::Propagate(TPoleFormularza* pSource, TKogoDane pKogo,
                          const std::vector<TFormNode*>* pExcept) {
  if (pSource == nullptr) return;
  for (std::size_t i = 0; i < FChilds.size(); ++i) FChilds[i]->Propagate(pSource, pKogo, pExcept);
}

// ---------------------------------------------------------------------------
// Set-wide switches

bool TFormNode::CheckAllErrors() const { return FGlobalSettings->CheckAllErrors(); }
bool TFormNode::CalcEnabled() const { return FGlobalSettings->CalcEnabled(); }
bool TFormNode::AutoClearShortLock() const { return FGlobalSettings->AutoClearShortLock(); }
void TFormNode::ClearLogs() { FGlobalSettings->ClearLogs(); }
TTextLog& TFormNode::CircularReferenceLog() const {
  return FGlobalSettings->CircularReferenceLog();
}
TTextLog& TFormNode::WriteAfterReadLog() const { return FGlobalSettings->WriteAfterReadLog(); }
TTextLog& TFormNode::WriteAfterCheckLog() const { return FGlobalSettings->WriteAfterCheckLog(); }
TTextLog& TFormNode::MultipleWriteLog() const { return FGlobalSettings->MultipleWriteLog(); }

}  // namespace calc
