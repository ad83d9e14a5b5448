#include "calc/engine/tree/global_settings.h"

#include <algorithm>
#include <utility>
#include <vector>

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

void TGlobalSettings::NodeMade(int pId, TFormNode* pNode) {
  if (pId <= 0) return;
  const auto index = static_cast<std::size_t>(pId);
  if (index >= FNodesById.size()) FNodesById.resize(index + 1, nullptr);
  FNodesById[index] = pNode;
  ++FStructureStamp;
}

void TGlobalSettings::NodeGone(int pId, const TFormNode* pNode) {
  const auto index = static_cast<std::size_t>(pId);
  if (pId > 0 && index < FNodesById.size() && FNodesById[index] == pNode)
    FNodesById[index] = nullptr;
  ++FStructureStamp;
  // A record naming the node could be taken for one of a node made later
  // at the same address.
  FCheckRecords.Clear();
}

long double TGlobalSettings::LimitPodatkowy(int, int) {
  return std::numeric_limits<long double>::max();
}

std::string TGlobalSettings::LimitPodatkowyAsText(int, int) { return "<BRAK KWOTY LIMITU>"; }

void TGlobalSettings::AddUpdatedObject(TFormNode* pObject) {
  FUpdatedObjectSet.Add(pObject);
  if (FChangeJournalKept) NoteInChangeJournal(pObject);
}

void TGlobalSettings::NoteInChangeJournal(const TFormNode* pNode) {
  const int id = pNode->ID();
  if (id <= 0) return;
  const auto index = static_cast<std::size_t>(id);
  if (index >= FInChangeJournal.size()) FInChangeJournal.resize(index + 1, false);
  if (FInChangeJournal[index]) return;
  FInChangeJournal[index] = true;
  FChangeJournal.push_back(id);
}

void TGlobalSettings::KeepChangeJournal(bool Value) {
  FChangeJournalKept = Value;
  if (Value) return;
  FChangeJournal.clear();
  FInChangeJournal.clear();
}

std::vector<int> TGlobalSettings::TakeChangeJournal() {
  std::vector<int> journal;
  journal.swap(FChangeJournal);
  for (int id : journal) FInChangeJournal[static_cast<std::size_t>(id)] = false;
  if (FChangeJournalKept)
    for (const TFormNode* node : FCalculationStack) NoteInChangeJournal(node);
  return journal;
}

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

void TGlobalSettings::NoteCheckRunsCalculation() const {
  if (FCalculation && !FCalculationStack.empty())
    FCalculationStack.back()->FCheckRunsCalculation = true;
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
  if (pNode->FAddErrorValueNotEqual) pNode->FTypedOverReleased = true;
  pNode->FShortLock = false;
  pNode->NotifyProviderInvalidation(nullptr, true);
  pNode->FAddErrorValueNotEqual = false;
  FObiektyZKrotkimiBlokadami.Remove(pNode);
}

void TGlobalSettings::NoteReplacedTyped(TFormNode* pNode, std::int64_t typed,
                                        std::int64_t computed) {
  FReplacedTyped[pNode] = TReplacedTyped{pNode, typed, computed};
}

const TGlobalSettings::TReplacedTyped* TGlobalSettings::ReplacedTyped(
    const TFormNode* pNode) const {
  const auto it = FReplacedTyped.find(pNode);
  return it == FReplacedTyped.end() ? nullptr : &it->second;
}

void TGlobalSettings::SetShortLockField(TFormNode* pValue) {
  if (pValue != nullptr) {
    // A new edit of the user: what an earlier calculation replaced has been
    // said.
    for (const auto& entry : std::exchange(FReplacedTyped, {}))
      entry.second.node->SetToCheckErrors(true);
    FObiektyZKrotkimiBlokadami.Add(pValue);
    if (!FAutoClearShortLock) return;
  }
  // A node released invalidates what is worked out from it, and a locked
  // node among those forgets that its value still differs from the
  // worked-out one: which of them hold a typed-over value is taken before
  // any of them goes.
  FObiektyZKrotkimiBlokadami.ForEach([&](TFormNode* node) {
    if (node != pValue && node->FAddErrorValueNotEqual) node->FTypedOverReleased = true;
  });
  FObiektyZKrotkimiBlokadami.ForEach([&](TFormNode* node) {
    if (node != pValue) ReleaseShortLock(node);
  });
}

void TGlobalSettings::KeepOnlyTypedOverLoadedValues() {
  // By identifier: working a node out may remove another.
  std::vector<int> held;
  FObiektyZKrotkimiBlokadami.ForEach([&](TFormNode* node) { held.push_back(node->ID()); });
  for (const int id : held) {
    TFormNode* node = NodeById(id);
    if (node == nullptr || !HasShortLockField(node)) continue;
    // Nothing typed is replaced here: the loaded value is tried against
    // the worked-out one, and put back where they differ.
    const bool released = node->FTypedOverReleased;
    ReleaseShortLock(node);
    node->FTypedOverReleased = released;
    node->NotifyRead();
    node->SetLoadedValue();
  }
}

void TGlobalSettings::RegisterSynchro(TFormNode* pObject) {
  if (!FSychroRegistry.Add(pObject)) return;
  // A map's entries stay where they are made, so each node keeps a pointer
  // to its key's entry instead of a copy of the key.
  TSychroEntry& entry = *FSychroByKey.try_emplace(pObject->SynchroTypes()).first;
  entry.second.all.Add(pObject);
  ++FSychroKeyLengths[entry.first.size()];
  TSychroMember& member = FSychroKeyOf[pObject];
  member.entry = &entry;
  member.path.clear();
  for (const TFormNode* node = pObject; node != nullptr; node = node->Parent()) {
    member.path.push_back(node);
    entry.second.byBranch[node].Add(pObject);
  }
}

void TGlobalSettings::UngegisterSynchro(TFormNode* pObject) {
  if (!FSychroRegistry.Remove(pObject)) return;
  const auto it = FSychroKeyOf.find(pObject);
  if (it == FSychroKeyOf.end()) return;
  TSychroEntry& entry = *it->second.entry;
  entry.second.all.Remove(pObject);
  // An emptied branch list goes, so that a node made later at a freed
  // branch's address starts with none.
  for (const TFormNode* node : it->second.path) {
    const auto branch = entry.second.byBranch.find(node);
    if (branch == entry.second.byBranch.end()) continue;
    branch->second.Remove(pObject);
    if (branch->second.Empty()) entry.second.byBranch.erase(branch);
  }
  const auto length = FSychroKeyLengths.find(entry.first.size());
  if (length != FSychroKeyLengths.end() && --length->second == 0) FSychroKeyLengths.erase(length);
  FSychroKeyOf.erase(it);
}

bool TGlobalSettings::SychroNodesOfKey(const std::string& pKey, TCalcLinks*& vNodes) {
  vNodes = nullptr;
  if (pKey.empty()) return false;
  for (const auto& [length, count] : FSychroKeyLengths)
    if (length != pKey.size() && count > 0) return false;
  if (const auto it = FSychroByKey.find(pKey); it != FSychroByKey.end()) vNodes = &it->second.all;
  return true;
}

bool TGlobalSettings::SychroNodesInBranch(const std::string& pKey, const TFormNode* pBranch,
                                          TCalcLinks*& vNodes) {
  if (TCalcLinks* all = nullptr; !SychroNodesOfKey(pKey, all)) return false;
  vNodes = nullptr;
  if (const auto it = FSychroByKey.find(pKey); it != FSychroByKey.end()) {
    const auto branch = it->second.byBranch.find(pBranch);
    if (branch != it->second.byBranch.end()) vNodes = &branch->second;
  }
  return true;
}

void TGlobalSettings::GetSychroObjects(const std::string& pSychType,
                                       std::vector<TFormNode*>& vObjects) {
  ForEachSychroObject(pSychType, [&](TFormNode* node) { vObjects.push_back(node); });
}

bool TGlobalSettings::Synchronizing(const TFormNode* pObject) const {
  return std::find(FSynchronizing.begin(), FSynchronizing.end(), pObject) != FSynchronizing.end();
}

void TGlobalSettings::PerformChange(TFormNode* pObject) {
  if (FLoading || pObject == nullptr) return;
  // A partner's rule that writes the node back (a pair of strike-outs each
  // writing the other, two partners each other's) would otherwise pass the
  // values back and forth until the stack runs out.
  if (Synchronizing(pObject)) return;
  if (FDeferredSynchroDepth > 0) {
    const int marker = FSynchroShortLockField != nullptr ? FSynchroShortLockField->ID() : 0;
    // The key and the person's data, each of which a partner must share.
    std::string group = pObject->SynchroTypes();
    group += '\n';
    group += pObject->GetContextData();
    const auto [it, added] = FDeferredChangeOfGroup.try_emplace(std::move(group), 0);
    if (!added) FDeferredChanges[it->second].node = 0;
    it->second = FDeferredChanges.size();
    FDeferredChanges.push_back({pObject->ID(), marker});
    return;
  }
  FSynchronizing.push_back(pObject);
  struct TKoniec {
    std::vector<const TFormNode*>& lista;
    ~TKoniec() { lista.pop_back(); }
  } koniec{FSynchronizing};
  const std::string key = pObject->SynchroTypes();
  auto synchronizuj = [&](TFormNode* node) {
    if (node != pObject && node->Synchronization() && !Synchronizing(node))
      node->PerformSynchro(pObject);
  };
  if (TCalcLinks* nodes = nullptr; SychroNodesOfKey(key, nodes)) {
    if (nodes != nullptr) nodes->ForEach(synchronizuj);
    return;
  }
  FSychroRegistry.ForEach([&](TFormNode* node) {
    if (node->SynchroTypes().find(key) != std::string::npos) synchronizuj(node);
  });
}

TGlobalSettings::TDeferredSynchroScope::TDeferredSynchroScope(TGlobalSettings& ASettings)
    : FSettings(ASettings) {
  ++FSettings.FDeferredSynchroDepth;
}

TGlobalSettings::TDeferredSynchroScope::~TDeferredSynchroScope() {
  if (FFinished) return;
  if (--FSettings.FDeferredSynchroDepth > 0) return;
  // An exception is on its way already: it is the one the caller hears of.
  try {
    FSettings.PassOnDeferredChanges();
  } catch (...) {
  }
}

void TGlobalSettings::TDeferredSynchroScope::Finish() {
  FFinished = true;
  if (--FSettings.FDeferredSynchroDepth == 0) FSettings.PassOnDeferredChanges();
}

void TGlobalSettings::PassOnDeferredChanges() {
  std::vector<TDeferredChange> changes;
  changes.swap(FDeferredChanges);
  FDeferredChangeOfGroup.clear();
  TFormNode* const marker_before = FSynchroShortLockField;
  struct TMarkerBack {
    TGlobalSettings& gs;
    TFormNode* marker;
    ~TMarkerBack() { gs.FSynchroShortLockField = marker; }
  } back{*this, marker_before};
  for (const TDeferredChange& change : changes) {
    TFormNode* node = NodeById(change.node);
    if (node == nullptr) continue;
    FSynchroShortLockField = NodeById(change.marker);
    PerformChange(node);
  }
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
