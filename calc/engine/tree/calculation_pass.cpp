// The calculation pass: links recorded by the read and write hooks,
// invalidation, the driver Calculate, change registration and the set-wide
// pass PerformCalculations.
#include <string>

#include "calc/engine/fields/form_field.h"
#include "calc/engine/money/amount.h"
#include "calc/engine/tree/form_node.h"
#include "calc/engine/tree/global_settings.h"
#include "shared/exception.h"

namespace calc {
namespace {

constexpr const char* kSkippedMainCalculate =
    "prawdopodobnie, ktoś pominął wykonanie głównej Calculate";
constexpr const char* kStateNotRestored =
    "prawdopodobnie, na obiekcie nie został przywrócony stan Calculated, lub ToCalculate";

void InsertLogEntry(TTextLog& log, const std::string& text) {
  log.InsertTop(text + "\r\n" + std::string(30, '-'));
}

}  // namespace

// ---------------------------------------------------------------------------
// Links

const TCalcLinks& TFormNode::Links(TLinkKind AKind) const { return FLinks[AKind]; }

// Empty lists are known from a bit mask, so the common questions ("does the
// reader write this node?") touch no list memory at all.
bool TFormNode::Has(TLinkKind AKind, const TFormNode* pObject) const {
  return (FLinkMask & (1u << AKind)) != 0 && FLinks[AKind].Contains(pObject);
}

void TFormNode::AddLink(TLinkKind AKind, TFormNode* pObject) {
  if (pObject == nullptr) return;
  FLinks[AKind].Add(pObject);
  FLinkMask = static_cast<std::uint8_t>(FLinkMask | (1u << AKind));
}

void TFormNode::AddReadLink(TLinkKind AKind, TFormNode* pObject) {
  FLinks[AKind].AddAbsent(pObject);
  FLinkMask = static_cast<std::uint8_t>(FLinkMask | (1u << AKind));
}

void TFormNode::RemoveLink(TLinkKind AKind, const TFormNode* pObject) {
  if ((FLinkMask & (1u << AKind)) == 0) return;
  TCalcLinks& list = FLinks[AKind];
  list.Remove(pObject);
  if (list.Empty()) FLinkMask = static_cast<std::uint8_t>(FLinkMask & ~(1u << AKind));
}

void TFormNode::ParamForCalcClientAdd(TFormNode* pObject) {
  AddLink(lkParamForCalcClients, pObject);
}
void TFormNode::ParamForCalcProviderAdd(TFormNode* pObject) {
  AddLink(lkParamForCalcProviders, pObject);
}
void TFormNode::ParamForCheckClientAdd(TFormNode* pObject) {
  AddLink(lkParamForCheckClients, pObject);
}
void TFormNode::ParamForCheckProviderAdd(TFormNode* pObject) {
  AddLink(lkParamForCheckProviders, pObject);
}
void TFormNode::ValueClientAdd(TFormNode* pObject) { AddLink(lkValueClients, pObject); }
void TFormNode::CheckClientAdd(TFormNode* pObject) { AddLink(lkCheckClients, pObject); }

void TFormNode::ParamForCalcClientRemove(TFormNode* pObject) {
  RemoveLink(lkParamForCalcClients, pObject);
}
void TFormNode::ParamForCalcProviderRemove(TFormNode* pObject) {
  RemoveLink(lkParamForCalcProviders, pObject);
}
void TFormNode::ParamForCheckClientRemove(TFormNode* pObject) {
  RemoveLink(lkParamForCheckClients, pObject);
}
void TFormNode::ParamForCheckProviderRemove(TFormNode* pObject) {
  RemoveLink(lkParamForCheckProviders, pObject);
}
void TFormNode::ValueProviderRemove(TFormNode* pObject) { RemoveLink(lkValueProviders, pObject); }
void TFormNode::ValueClientRemove(TFormNode* pObject) { RemoveLink(lkValueClients, pObject); }
void TFormNode::CheckProviderRemove(TFormNode* pObject) { RemoveLink(lkCheckProviders, pObject); }
void TFormNode::CheckClientRemove(TFormNode* pObject) { RemoveLink(lkCheckClients, pObject); }

void TFormNode::ValueProviderAdd(TFormNode* pObject) {
  if (pObject == nullptr || pObject == this || FInSetToCalculateCall) return;
  if (Has(lkCheckProviders, pObject) || Has(lkValueProviders, pObject) ||
      Has(lkParamForCalcClients, pObject))
    return;
  AddLink(lkValueProviders, pObject);
  pObject->ValueClientAdd(this);
}

void TFormNode::CheckProviderAdd(TFormNode* pObject) {
  if (pObject == nullptr || pObject == this) return;
  AddLink(lkCheckProviders, pObject);
  pObject->CheckClientAdd(this);
}

void TFormNode::ReleaseAllReferencesTo(TFormNode* pObject) {
  for (int kind = 0; kind < kLinkKindCount; ++kind)
    RemoveLink(static_cast<TLinkKind>(kind), pObject);
}

// ---------------------------------------------------------------------------
// Read and write hooks

void TFormNode::NotifyRead() {
  TGlobalSettings& gs = *FGlobalSettings;
  if (gs.LoadingData()) return;
  TFormNode* reader = gs.TopCalculating();
  // A reader that already lists this node among what it read has linked
  // both sides before (its side is only ever added after this node's side,
  // and removals drop both). A reader calculated again mostly reads what it
  // read before in the same order, so its list is first asked at the
  // position after its last read found there: the steady state costs one
  // comparison.
  const TLinkKind readers_list =
      gs.CalculationPhase() ? lkParamForCalcProviders : lkParamForCheckProviders;
  if (reader != nullptr && reader != this && !reader->ListsRead(readers_list, this)) {
    if (gs.CalculationPhase()) {
      if (!Has(lkCheckProviders, reader) && !Has(lkValueProviders, reader))
        AddLink(lkParamForCalcClients, reader);
      // (Not among what the reader read: asked above.)
      if (!reader->Has(lkValueProviders, this) && !reader->Has(lkCheckProviders, this))
        reader->AddReadLink(lkParamForCalcProviders, this);
    } else {
      if (!Has(lkCheckProviders, reader) && !Has(lkValueProviders, reader))
        AddLink(lkParamForCheckClients, reader);
      reader->AddReadLink(lkParamForCheckProviders, this);
    }
  }
  // A short lock left over from an edit that is no longer the user's latest
  // (the node is out of the short-lock list) is dropped on the next read.
  const bool stale_short_lock =
      FShortLock && reader == nullptr && gs.AutoClearShortLock() && !gs.HasShortLockField(this);
  if ((FStates & s_ToCalculate) == 0 && !stale_short_lock) return;
  if (stale_short_lock) {
    FShortLock = false;
    FAddErrorBadFormat = false;
    FAddErrorOutOfRange = false;
    RegisterAsChanged();
  }
  Calculate(false);
}

void TFormNode::NotifyValueRead() {
  NotifyRead();
  if (!FOutOfRange) return;
  // The node's own rules may look at what they left; a host reading the
  // position sees it empty.
  const TFormNode* reader = FGlobalSettings->TopCalculating();
  if (reader != nullptr && reader != this) ThrowAmountOutOfRange();
}

void TFormNode::LogWriteAfterRead(TFormNode* T) {
  InsertLogEntry(FGlobalSettings->WriteAfterReadLog(),
                 "Obiekt " + std::string(T->ClassName()) +
                     " najpierw odczytuje a później zmienia obiekt " + std::string(ClassName()));
}

// The writer T read this node before, added messages to it, or neither.
void TFormNode::LinkWriterForWrite(TFormNode* T) {
  if (Has(lkParamForCalcClients, T)) {
    LogWriteAfterRead(T);
    ParamForCalcClientRemove(T);
    T->ParamForCalcProviderRemove(this);
    ValueProviderAdd(T);
  } else if (Has(lkCheckProviders, T)) {
    InsertLogEntry(FGlobalSettings->WriteAfterCheckLog(),
                   "Obiekt " + std::string(T->ClassName()) +
                       " najpierw dodaje komunikaty na obiekcie " + std::string(ClassName()) +
                       " a później zmienia jego wartość");
  } else {
    ValueProviderAdd(T);
  }
}

void TFormNode::NotifyWrite(bool changed, TWriteKind kind) {
  TGlobalSettings& gs = *FGlobalSettings;
  TFormNode* writer = gs.TopCalculating();
  if (Calculated()) {
    if (writer == this) throw vaxo::Exception(kSkippedMainCalculate);
    if (writer != nullptr) LinkWriterForWrite(writer);
    if (changed) SetToCalculate(true);
  } else if ((FStates & s_Calculating) != 0) {
    // A node writing itself while it runs changes nothing here.
    if (writer != this) {
      if (writer == nullptr) throw vaxo::Exception(kStateNotRestored);
      if (Has(lkParamForCalcClients, writer)) {
        LinkWriterForWrite(writer);
        if (changed) SetToCalculate(true);
      } else if (!Has(lkValueProviders, writer)) {
        ValueProviderAdd(writer);
        if (changed) SetToCalculate(true);
      }
    }
  } else {
    // Due already: only the dependents need telling.
    if (writer == this) throw vaxo::Exception(kSkippedMainCalculate);
    if (writer == nullptr) {
      if (changed) InvalidateDependents();
    } else if (!Has(lkValueProviders, writer)) {
      LinkWriterForWrite(writer);
      if (changed) InvalidateDependents();
    }
  }

  if (gs.SynchroShortLockField() == this) {
    // The marker goes even when a partner refuses the value with an
    // exception: a marker left behind would make a later calculated write
    // of this node pass for the user's edit.
    struct TZdjecieZnacznika {
      TGlobalSettings& gs;
      ~TZdjecieZnacznika() { gs.SetSynchroShortLockField(nullptr); }
    } zdjecie{gs};
    if (kind == TWriteKind::wkValue && changed && FSynchronization && SynchroTypes().size() == 38) {
      FSynchronized = true;
      gs.PerformChange(this);
    }
  } else if (kind == TWriteKind::wkCalcLockByUser && changed && CalcLock()) {
    gs.SetShortLockField(nullptr);
  }
}

// ---------------------------------------------------------------------------
// Invalidation

void TFormNode::SetToCalculate(bool Value) {
  if (!Value) {
    SetStateBits(s_ToCalculate, false);
    return;
  }
  if ((FStates & s_ToCalculate) != 0) return;
  // Restored when the call ends, also when an exception passes.
  struct TInCall {
    TFormNode& node;
    bool saved;
    ~TInCall() { node.FInSetToCalculateCall = saved; }
  } in_call{*this, FInSetToCalculateCall};
  FInSetToCalculateCall = true;
  SetStateBits(s_ToCalculate, true);
  RegisterAsChanged();
  InvalidateDependents();
  SetToCheckErrors(true);
  FAddErrorValueNotEqual = false;
}

void TFormNode::SetToCheckErrors(bool Value) {
  if (!Value) {
    SetStateBits(s_ToCheckErrors, false);
    return;
  }
  if ((FStates & s_ToCheckErrors) != 0) return;
  SetStateBits(s_ToCheckErrors, true);
  RegisterAsChanged();
  InvalidateCheckDependents();
}

void TFormNode::InvalidateDependents() {
  // Readers of this node, its writers (they must contribute again) and the
  // nodes it writes all become due.
  for (TLinkKind kind :
       {lkParamForCalcClients, lkParamForCheckClients, lkValueProviders, lkValueClients}) {
    ForEachLink(kind, [this](TFormNode* node) { node->NotifyProviderInvalidation(this, true); });
  }
}

void TFormNode::InvalidateCheckDependents() {
  for (TLinkKind kind : {lkCheckProviders, lkCheckClients})
    ForEachLink(kind, [this](TFormNode* node) { node->NotifyProviderInvalidation(this, false); });
}

void TFormNode::NotifyProviderInvalidation(TFormNode*, bool pCalculation) {
  if (pCalculation && (FStates & s_ToCalculate) == 0) SetToCalculate(true);
  if ((FStates & s_ToCheckErrors) == 0) SetToCheckErrors(true);
}

void TFormNode::InvalidateBranch() {
  NotifyProviderInvalidation(nullptr, true);
  for (std::size_t i = 0; i < FChilds.size(); ++i) FChilds[i]->InvalidateBranch();
}

void TFormNode::MarkBranchToCalculate() {
  SetToCalculate(true);
  for (std::size_t i = 0; i < FChilds.size(); ++i) FChilds[i]->MarkBranchToCalculate();
}

void TFormNode::CalculateBranch() {
  Calculate(false);
  for (std::size_t i = 0; i < FChilds.size(); ++i) FChilds[i]->CalculateBranch();
}

// ---------------------------------------------------------------------------
// The driver

void TFormNode::Calculate(bool force) {
  TGlobalSettings& gs = *FGlobalSettings;
  const bool calculation = gs.CalculationPhase();
  const TFormulDataStates phase_bit = calculation ? s_Calculating : s_Checking;
  if ((FStates & phase_bit) != 0 && !force) return;
  SetStateBits(phase_bit, true);
  gs.RegisterCalculating(this);

  struct StackScope {
    TGlobalSettings& gs;
    TFormNode* node;
    TFormulDataStates bit;
    ~StackScope() {
      gs.UnregisterCalculating();
      if (!gs.Calculating(node)) node->SetStateBits(bit, false);
    }
  } scope{gs, this, phase_bit};

  // A writer that is due hands over to a node it writes; that node's step
  // then runs all its writers, this one included, with force.
  const TLinkKind clients = calculation ? lkValueClients : lkCheckClients;
  bool own_step = true;
  do {
    if (calculation) {
      SetStateBits(s_ToCalculate, false);
      FAddErrorValueNotEqual = false;
    } else {
      SetStateBits(s_ToCheckErrors, false);
      FreeErrors();
    }
    if ((FLinkMask & (1u << clients)) != 0) {
      TFormNode* client = FLinks[clients].FindFirst(
          [phase_bit](TFormNode* node) { return (node->FStates & phase_bit) == 0; });
      if (client != nullptr) {
        client->Calculate(false);
        own_step = false;
      }
    }
    if (own_step) {
      FReadCursor = 0;
      if (calculation) {
        CalculateStep();
      } else {
        gs.CheckRecords().Start(*this);
        CalculateStep();
        gs.CheckRecords().Finish(*this);
      }
    }
  } while ((FStates & (calculation ? s_ToCalculate : s_ToCheckErrors)) != 0);
}

void TFormNode::CalculateStep() {
  auto force_all = [this](TLinkKind kind) {
    ForEachLink(kind, [](TFormNode* node) { node->Calculate(true); });
  };
  // An amount that the arithmetic of amounts cannot hold is no value: a wrong
  // number would be worse than none, so the node's own value is left empty,
  // and so is every value worked out from it (its readers meet the same
  // exception); the check phase runs the rule again and tells the user on
  // the node (once, also for a rule that works only in the calculation).
  bool reported = false;
  auto guarded = [this, &reported](auto&& step) {
    try {
      step();
    } catch (const TAmountOutOfRange&) {
      if (FGlobalSettings->CalculationPhase()) {
        FCheckRunsCalculation = true;
        if (Is<TPoleFormularza>()) {
          FOutOfRange = true;
          SetEmpty(true);
        }
        // Also when emptying changed nothing: the message is the check's.
        SetToCheckErrors(true);
      } else if (!reported) {
        AddErr(errHigh, TUserMsg{TAmountOutOfRange::kMessage, {}});
        reported = true;
      }
    }
  };
  if (FGlobalSettings->CalculationPhase()) {
    // Anything but a clean end leaves the check to run the calculation.
    FCheckRunsCalculation = false;
    // Its readers worked with what the node held: going out of the range or
    // back into it, even with the value empty both times, they are due.
    const bool was_out_of_range = FOutOfRange;
    FOutOfRange = false;
    try {
      guarded([this] { DoCalculate(); });
    } catch (...) {
      FCheckRunsCalculation = true;
      throw;
    }
    if (FOutOfRange != was_out_of_range) InvalidateDependents();
    force_all(lkValueProviders);
    AfterCalculate();
  } else {
    if (FOutOfRange) {
      AddErr(errHigh, TUserMsg{TAmountOutOfRange::kMessage, {}});
      reported = true;
    }
    // Writes are ignored in this phase; the reads link check-phase readers.
    if (FCheckRunsCalculation || FGlobalSettings->CheckRunsEveryCalculation())
      guarded([this] { DoCalculate(); });
    // The writers and the checks that put messages here put them back: from
    // their record when one ran already in this pass and nothing it reads
    // has changed.
    auto take_back_all = [this](TLinkKind kind) {
      ForEachLink(kind, [this](TFormNode* node) {
        if (!TakeBackCheckMessages(node)) node->Calculate(true);
      });
    };
    take_back_all(lkValueProviders);
    guarded([this] { DoCheckErrors(); });
    take_back_all(lkCheckProviders);
  }
}

bool TFormNode::TakeBackCheckMessages(TFormNode* pChecker) {
  TGlobalSettings& gs = *FGlobalSettings;
  if (gs.CheckRunsEveryCalculation() || pChecker->FStackDepth > 0 ||
      (pChecker->FStates & s_ToCheckErrors) != 0)
    return false;
  const TCheckRecords::TMessages* messages = nullptr;
  if (!gs.CheckRecords().Complete(*pChecker, messages)) return false;
  if (messages == nullptr) return true;
  // Added as the checker adds them, with the checker running.
  gs.RegisterCalculating(pChecker);
  struct TPop {
    TGlobalSettings& gs;
    ~TPop() { gs.UnregisterCalculating(); }
  } pop{gs};
  for (const auto& [target, error] : *messages)
    if (target == this) AddErr(error->Duplicate());
  return true;
}

void TGlobalSettings::PerformCalculations() {
  // Nothing changed: collecting the changes asks once per changed node.
  // The pass still counts, so that no check stamped earlier passes for one
  // of the next pass.
  if (FUpdatedObjectSet.Empty() && FCalculation) {
    FCheckRecords.BeginPass();
    return;
  }
  struct CalculationScope {
    TGlobalSettings& gs;
    ~CalculationScope() { gs.FCalculation = true; }
  } scope{*this};

  FCalculation = true;
  bool calculated = true;
  while (calculated) {
    calculated = false;
    // Entries added during a pass are visited by the next one.
    TCalcLinks::Walk walk(FUpdatedObjectSet);
    const std::size_t n = FUpdatedObjectSet.SlotCount();
    for (std::size_t i = 0; i < n; ++i) {
      TFormNode* node = FUpdatedObjectSet.Slot(i);
      if (node != nullptr && node->ToCalculate()) {
        node->Calculate(false);
        calculated = true;
      }
    }
  }

  FCalculation = false;
  struct TRecordsScope {
    TCheckRecords& records;
    ~TRecordsScope() { records.Clear(); }
  } records{FCheckRecords};
  FCheckRecords.BeginPass();
  while (TFormNode* node = FUpdatedObjectSet.First()) {
    while (node->ToCheckErrors()) node->Calculate(false);
    FUpdatedObjectSet.Remove(node);
  }
}

// ---------------------------------------------------------------------------
// Change registration

TFormNode* TFormNode::GetChangesRegisteringObject(TFormNode* pSender) {
  for (TFormNode* n = this; n != nullptr; n = n->FParent) {
    if (n == pSender && n->FParent != nullptr) continue;
    if (n->FHasRegisterChanges) return n;
  }
  return nullptr;
}

void TFormNode::RegisterAsChanged() {
  if (TFormNode* registering = GetChangesRegisteringObject(this))
    registering->AppUpdatedObject(this);
  else
    FGlobalSettings->AddUpdatedObject(this);
}

void TFormNode::AppUpdatedObject(TFormNode* pObject) {
  if (FParent != nullptr && pObject == this)
    throw vaxo::Exception("Proba rejestracji zmiany obiektu na samym sobie");
  if (!pObject->FSysObject) {
    if (!FUpdatedObjectSet) FUpdatedObjectSet = std::make_unique<TCalcLinks>();
    if (FHasRegisterChanges && FParent != nullptr) {
      if (TFormNode* above = GetChangesRegisteringObject(this)) above->AppUpdatedObject(this);
    }
    FUpdatedObjectSet->Add(pObject);
  }
  FGlobalSettings->AddUpdatedObject(pObject);
}

void TFormNode::UnregisterModifiedObject(TFormNode* pObject) {
  if (FUpdatedObjectSet) FUpdatedObjectSet->Remove(pObject);
  FGlobalSettings->RemoveUpdatedObject(pObject);
}

TFormNode* TFormNode::GetNextModifedObject() {
  FGlobalSettings->PerformCalculations();
  if (!FUpdatedObjectSet) return nullptr;
  TFormNode* next = FUpdatedObjectSet->First();
  if (next != nullptr) FUpdatedObjectSet->Remove(next);
  if (FUpdatedObjectSet->Empty()) FUpdatedObjectSet.reset();
  return next;
}

void TFormNode::SetSynchronization(bool Value) {
  if (FSynchronization == Value) return;
  FSynchronization = Value;
  if (Value) {
    FGlobalSettings->RegisterSynchro(this);
    PerformSynchro(nullptr);
  } else {
    FGlobalSettings->UngegisterSynchro(this);
  }
}

}  // namespace calc
