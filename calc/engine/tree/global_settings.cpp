#include "calc/engine/tree/global_settings.h"

#include "calc/engine/tree/form_node.h"

namespace calc {

std::string TTextLog::Text() const {
  std::string text;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines_[i];
  }
  return text;
}

TGlobalSettings::TGlobalSettings(TFormNode* AParent) : FParent(AParent) {}

TGlobalSettings::~TGlobalSettings() = default;

long double TGlobalSettings::LimitPodatkowy(int, int) {
  return std::numeric_limits<long double>::max();
}

std::string TGlobalSettings::LimitPodatkowyAsText(int, int) { return "<BRAK KWOTY LIMITU>"; }

void TGlobalSettings::AddUpdatedObject(TFormNode* pObject) { FUpdatedObjectSet.Add(pObject); }

void TGlobalSettings::RemoveUpdatedObject(TFormNode* pObject) { FUpdatedObjectSet.Remove(pObject); }

void TGlobalSettings::RegisterCalculating(TFormNode* pObject) {
  FCalculationStack.push_back(pObject);
  ++pObject->FStackDepth;
}

void TGlobalSettings::UnregisterCalculating() {
  if (FCalculationStack.empty()) return;
  TFormNode* top = FCalculationStack.back();
  FCalculationStack.pop_back();
  --top->FStackDepth;
}

bool TGlobalSettings::Calculating(const TFormNode* pObject) const {
  return pObject != nullptr && pObject->FStackDepth > 0;
}

void TGlobalSettings::ClearLogs() {
  FCircularReferenceLog.Clear();
  FWriteAfterReadLog.Clear();
  FWriteAfterCheckLog.Clear();
  FMultipleWriteLog.Clear();
}

TFormNode* TGlobalSettings::ShortLockField() { return FObiektyZKrotkimiBlokadami.First(); }

void TGlobalSettings::ReleaseShortLock(TFormNode* pNode) {
  pNode->FShortLock = false;
  pNode->NotifyProviderInvalidation(nullptr, true);
  pNode->FAddErrorValueNotEqual = false;
  FObiektyZKrotkimiBlokadami.Remove(pNode);
}

void TGlobalSettings::SetShortLockField(TFormNode* pValue) {
  if (pValue != nullptr) {
    FObiektyZKrotkimiBlokadami.Add(pValue);
    if (!FAutoClearShortLock) return;
    FObiektyZKrotkimiBlokadami.ForEach([&](TFormNode* node) {
      if (node != pValue) ReleaseShortLock(node);
    });
    return;
  }
  FObiektyZKrotkimiBlokadami.ForEach([&](TFormNode* node) { ReleaseShortLock(node); });
}

void TGlobalSettings::GetSychroObjects(const std::string& pSychType,
                                       std::vector<TFormNode*>& vObjects) {
  FSychroRegistry.ForEach([&](TFormNode* node) {
    if (node->SynchroTypes().find(pSychType) != std::string::npos) vObjects.push_back(node);
  });
}

void TGlobalSettings::PerformChange(TFormNode* pObject) {
  if (FLoading || pObject == nullptr) return;
  const std::string key = pObject->SynchroTypes();
  FSychroRegistry.ForEach([&](TFormNode* node) {
    if (node == pObject || !node->Synchronization()) return;
    if (node->SynchroTypes().find(key) != std::string::npos) node->PerformSynchro(pObject);
  });
}

void TGlobalSettings::SetSynchronizationEnabled(bool Value) {
  FSynchronizationEnabled = Value;
  if (Value) SetShortLockField(nullptr);
}

void TGlobalSettings::SetCheckAllErrors(bool Value) {
  FCheckAllErrors = Value;
  if (FParent != nullptr) FParent->MarkBranchToCalculate();
}

void TGlobalSettings::SetCalcEnabled(bool Value) {
  if (FCalcEnabled == Value) return;
  FCalcEnabled = Value;
  if (FParent != nullptr) FParent->InvalidateBranch();
}

}  // namespace calc
