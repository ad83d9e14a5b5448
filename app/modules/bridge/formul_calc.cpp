// The life of a calculation context and the calculation passes over its
// form and the forms related to it.
#include "app/modules/bridge/formul_calc.h"

#include <algorithm>
#include <unordered_map>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/fields/text_keys.h"
#include "app/modules/bridge/formul_calc_manager.h"

namespace app {
namespace {

const QString kCalcSender = QStringLiteral("calc");

std::unordered_map<const TFormulData*, TCustomFormulCalc*>& ContextsOfData() {
  static std::unordered_map<const TFormulData*, TCustomFormulCalc*> map;
  return map;
}

// Restores a value when the scope ends, whatever happens.
template <typename T>
class TRestore {
 public:
  TRestore(T& ref, T value) : FRef(ref), FOld(ref) { ref = value; }
  explicit TRestore(T& ref) : FRef(ref), FOld(ref) {}
  ~TRestore() { FRef = FOld; }
  TRestore(const TRestore&) = delete;
  TRestore& operator=(const TRestore&) = delete;

 private:
  T& FRef;
  T FOld;
};

// Takes the document's write handler off for a loop and puts it back.
class TWriteHandlerOff {
 public:
  explicit TWriteHandlerOff(TFormulData* d) : FData(d) {
    if (FData) {
      FHandler = FData->OnJestZapisDoPola();
      FData->SetOnJestZapisDoPola(nullptr);
    }
  }
  ~TWriteHandlerOff() {
    if (FData) FData->SetOnJestZapisDoPola(FHandler);
  }
  TWriteHandlerOff(const TWriteHandlerOff&) = delete;
  TWriteHandlerOff& operator=(const TWriteHandlerOff&) = delete;

 private:
  TFormulData* FData;
  TFormulData::TJestZapisDoPolaEvent FHandler;
};

void CollectRelatedRec(TFormulData* d, TTempFormulList& list) {
  if (!d || list.Add(d) < 0) return;
  for (int i = 0; i < d->SubDataCount(); ++i) CollectRelatedRec(d->SubData(i), list);
  for (int i = 0; i < d->MainDataCount(); ++i) CollectRelatedRec(d->MainData(i), list);
  for (int i = 0; i < d->LinkedDataCount(); ++i) CollectRelatedRec(d->LinkedData(i), list);
}

// Visits every document reachable through main, sub and linked relations,
// depth first, each once per walk.
template <typename Visit>
void WalkOnce(TFormulData* d, TTempFormulList& seen, const Visit& visit) {
  if (!d || seen.Add(d) < 0) return;
  visit(d);
  for (int i = 0; i < d->MainDataCount(); ++i) WalkOnce(d->MainData(i), seen, visit);
  for (int i = 0; i < d->SubDataCount(); ++i) WalkOnce(d->SubData(i), seen, visit);
  for (int i = 0; i < d->LinkedDataCount(); ++i) WalkOnce(d->LinkedData(i), seen, visit);
}

// The related calculation: main, then sub, then linked documents, depth
// first; a document already on the current path is skipped; after a
// document's own relations, `after` runs for it.
template <typename After>
void WalkRelatedPostOrder(TFormulData* d, std::vector<TFormulData*>& path, const After& after) {
  if (std::find(path.begin(), path.end(), d) != path.end()) return;
  path.push_back(d);
  for (int i = 0; i < d->MainDataCount(); ++i) WalkRelatedPostOrder(d->MainData(i), path, after);
  for (int i = 0; i < d->SubDataCount(); ++i) WalkRelatedPostOrder(d->SubData(i), path, after);
  for (int i = 0; i < d->LinkedDataCount(); ++i)
    WalkRelatedPostOrder(d->LinkedData(i), path, after);
  path.pop_back();
  after(d);
}

}  // namespace

TCustomFormulCalc* FormulCalcOfData(const TFormulData* Data) {
  auto it = ContextsOfData().find(Data);
  return it == ContextsOfData().end() ? nullptr : it->second;
}

void CollectRelatedData(TFormulData* Data, TTempFormulList& List) { CollectRelatedRec(Data, List); }

// --- the calculation queue --------------------------------------------------

TCalcQueue::TCalcQueue() { FList.SetCaseSensitive(false); }

void TCalcQueue::Add(TFormulField* Field, const QString& Symbol) {
  if (Symbol.isEmpty()) return;
  FList.AddObject(KeyText(Symbol), Field);
}

// --- life -------------------------------------------------------------------

TCustomFormulCalc::TCustomFormulCalc()
    : DataLink(std::make_unique<TDataLink>()), FFieldLinkList(std::make_unique<TFieldLinkList>()) {}

TCustomFormulCalc::~TCustomFormulCalc() {
  if (FCalcManager) FCalcManager->Remove(FFormulData, this);
  if (FFormulData) {
    FFormulData->RemoveDataLink(DataLink.get());
    auto it = ContextsOfData().find(FFormulData);
    if (it != ContextsOfData().end() && it->second == this) ContextsOfData().erase(it);
  }
}

void TCustomFormulCalc::SetFormulData(TFormulData* Value) {
  if (Value == FFormulData) return;
  if (FFormulData) {
    if (FCalcManager) FCalcManager->Remove(FFormulData, this);
    FFormulData->RemoveDataLink(DataLink.get());
    auto it = ContextsOfData().find(FFormulData);
    if (it != ContextsOfData().end() && it->second == this) ContextsOfData().erase(it);
    CalcQueue.Clear();
  }
  FFormulData = Value;
  if (FFormulData) {
    FFormulData->AddDataLink(DataLink.get());
    ContextsOfData()[FFormulData] = this;
    if (FCalcManager) FCalcManager->Add(FFormulData, this);
  }
}

void TCustomFormulCalc::SetCalcManager(TFormulCalcManager* Value) {
  if (Value == FCalcManager) return;
  if (FCalcManager) FCalcManager->Remove(FFormulData, this);
  FCalcManager = Value;
  if (FCalcManager) FCalcManager->Add(FFormulData, this);
}

QString TCustomFormulCalc::AliasSymbol() const {
  return FFormulData ? FFormulData->AliasSymbol() : FAliasSymbol;
}

void TCustomFormulCalc::SetAliasSymbol(const QString& Value) {
  if (Value == FAliasSymbol) return;
  FAliasSymbol = Value;
  if (FCalcManager) FCalcManager->UpdateDataAndCalc(FFormulData, this);
}

bool TCustomFormulCalc::CalculateTime() {
  if (FCalcManager) FCalculateTime = FCalcManager->CalculateTime;
  return FCalculateTime;
}

void TCustomFormulCalc::SetCalculateTime(bool Value) {
  FCalculateTime = Value;
  if (FCalcManager) FCalcManager->CalculateTime = Value;
}

bool TCustomFormulCalc::OnlyTestErrors() const {
  return FCalcManager && FCalcManager->OnlyTestErrors;
}

void TCustomFormulCalc::SetOnlyTestErrors(bool Value) {
  if (FCalcManager) FCalcManager->OnlyTestErrors = Value;
}

bool TCustomFormulCalc::NoCalc() const { return FFormulData && FFormulData->NoCalc(); }

void TCustomFormulCalc::SetNoCalc(bool Value) {
  if (FFormulData) FFormulData->SetNoCalc(Value);
}

void TCustomFormulCalc::SetNoErrorValue(bool v) {
  if (ActualField) ActualField->SetNoErrorValue(v);
}

void TCustomFormulCalc::BeginCalc() {
  if (FCalcManager) FCalcManager->BeginCalc();
}

void TCustomFormulCalc::EndCalc() {
  if (FCalcManager) FCalcManager->EndCalc();
}

// --- orders -----------------------------------------------------------------

namespace {

// What an order of a form's fields is made from: each field's symbol and
// sub-symbol, and whether the order leaves it out.
struct TOrderSource {
  QString symbol, subSymbol;
  bool leftOut;
  bool operator==(const TOrderSource&) const = default;
};

// A form's fields sorted by their padded keys, kept for the next form of
// the kind: every form of one kind has the same fields in the same order,
// so they sort alike, and sorting thousands of keys again for each of the
// forms of a file was a good part of opening it.
struct TKeptOrder {
  std::vector<TOrderSource> sources;
  // The keys in order with the places of their fields in the field list
  // (-1 for a key without a field).
  std::vector<std::pair<std::string, int>> sorted;
};

using TKeptOrders = std::unordered_map<QString, TKeptOrder>;

// Fills Queue with the fields LeftOut does not leave out (and a blank key
// without a field first, when Blank is set), sorted by their keys: the
// symbol padded to the longest symbol of the form, then the sub-symbol.
template <typename LeftOut>
void FillSortedByKey(TKeptOrders& kept, const TFormulData& data, bool blank, LeftOut leftOut,
                     TCalcQueue& queue) {
  const TFormulFieldList& fields = data.FieldList();
  std::vector<TOrderSource> sources;
  sources.reserve(static_cast<size_t>(fields.Count()));
  for (int i = 0; i < fields.Count(); ++i) {
    const TFormulField* f = fields.GetFormulField(i);
    sources.push_back({f->Symbol(), f->SubSymbol(), leftOut(*f)});
  }
  TKeptOrder& order = kept[data.ProjectSymbol()];
  if (order.sources != sources) {
    int width = 0;
    for (const TOrderSource& s : sources)
      width = std::max(width, static_cast<int>(s.symbol.size()));
    TCalcQueue sorting;
    if (blank) sorting.Add(nullptr, QStringLiteral(" "));
    for (size_t i = 0; i < sources.size(); ++i)
      if (!sources[i].leftOut)
        sorting.Add(fields.GetFormulField(static_cast<int>(i)),
                    sources[i].symbol.rightJustified(width, u' ') + sources[i].subSymbol);
    sorting.Sort();
    std::unordered_map<const TFormulField*, int> placeOf;
    for (int i = 0; i < fields.Count(); ++i) placeOf.emplace(fields.GetFormulField(i), i);
    order.sorted.clear();
    order.sorted.reserve(static_cast<size_t>(sorting.Count()));
    for (int i = 0; i < sorting.Count(); ++i) {
      const TFormulField* f = sorting.GetField(i);
      order.sorted.emplace_back(sorting.KeyBytes(i), f ? placeOf.at(f) : -1);
    }
    order.sources = std::move(sources);
  }
  for (const auto& [key, place] : order.sorted)
    queue.AddKeyBytes(place < 0 ? nullptr : fields.GetFormulField(place), key);
}

TKeptOrders& KeptCalculationOrders() {
  static TKeptOrders kept;
  return kept;
}

TKeptOrders& KeptMovementOrders() {
  static TKeptOrders kept;
  return kept;
}

}  // namespace

void TCustomFormulCalc::BuildCalculationOrder() {
  FillSortedByKey(
      KeptCalculationOrders(), *FFormulData, true,
      [](const TFormulField& f) { return f.BitsField() != nullptr; }, CalcQueue);
}

void TCustomFormulCalc::BuildMovementOrder() {
  TCalcQueue order;
  // A field with check boxes is reached through them.
  FillSortedByKey(
      KeptMovementOrders(), *FFormulData, false,
      [](const TFormulField& f) { return f.BoolFieldCount() > 0; }, order);
  TTabsQueue tabs;
  tabs.reserve(static_cast<size_t>(order.Count()));
  for (int i = 0; i < order.Count(); ++i)
    tabs.push_back({order.GetField(i)->Symbol(), order.GetField(i)->SubSymbol()});
  FFormulData->SetTabsQueue(tabs);
}

// --- the loop ---------------------------------------------------------------

void TCustomFormulCalc::StartCalculate(bool ClearAttribField) {
  if (IsStartedCalculateLoop || !FFormulData) return;
  OnStartCalculate();
  CalculateTimeSave = CalculateTime();
  SetCalculateTime(true);
  if (CalcQueue.Count() == 0) BuildCalculationOrder();
  if (FFormulData->TabsQueueCount() == 0) BuildMovementOrder();
  if (ClearAttribField) FFormulData->ClearAttribField(false, false, false, kCalcSender);
  IsStartedCalculateLoop = true;
  AfterStartCalculate();
}

void TCustomFormulCalc::CalculateLoop(bool ClearAttribField) {
  if (!FFormulData) return;
  TWriteHandlerOff handlerOff(FFormulData);
  struct TRestoreTime {
    TCustomFormulCalc* c;
    ~TRestoreTime() { c->SetCalculateTime(c->CalculateTimeSave); }
  };
  if (!IsStartedCalculateLoop) StartCalculate(ClearAttribField);
  TRestoreTime restoreTime{this};
  ResetLoopStop();
  CalcField(nullptr, false);
  for (int i = 0; i < CalcQueue.Count(); ++i) {
    if (TFormulField* f = CalcQueue.GetField(i)) CalcField(f, false);
    if (LoopStopRequested()) break;
  }
  FFormulData->FieldList().ChangedClear();
}

void TCustomFormulCalc::CalcField(TFormulField*, bool) {}

// --- the full calculation ---------------------------------------------------

void TCustomFormulCalc::CalcAll(TFormulField* Sender, bool AOnlyTestErrors, bool ACheckAllErrors,
                                bool ClearAttribField, bool AFormatMode) {
  if (IsCalcAll || (NoCalc() && !AFormatMode) || !FFormulData || !FCalcManager) return;
  const bool openedPass = !FCalcManager->IsBeginCalc();
  if (openedPass) FCalcManager->BeginCalc();
  TWriteHandlerOff handlerOff(FFormulData);
  const bool savedTest = FCalcManager->OnlyTestErrors;
  const bool savedTime = CalculateTime();
  struct TFinally {
    TCustomFormulCalc* c;
    bool savedTest, savedTime, openedPass;
    ~TFinally() {
      c->SetOnlyTestErrors(savedTest);
      c->FFormatMode = false;
      c->SetCalculateTime(savedTime);
      c->SenderField = nullptr;
      c->IsCalcAll = false;
      if (c->FOnAfterCalc) c->FOnAfterCalc(*c);
      if (openedPass && c->FCalcManager) c->FCalcManager->EndCalc();
    }
  } finally{this, savedTest, savedTime, openedPass};
  SetCalculateTime(true);
  IsCalcAll = true;
  SenderField = Sender;
  CheckAllErrors = ACheckAllErrors;
  FFormatMode = AFormatMode;

  if (IsLibraryBound() && !AFormatMode) {
    LibraryCalcAll(Sender, AOnlyTestErrors, ACheckAllErrors, ClearAttribField);
    return;
  }
  if (!ClearAttribField) {
    if (AFormatMode)
      FormatCycle(Sender, AOnlyTestErrors, ACheckAllErrors);
    else
      CalculationCycle(Sender, AOnlyTestErrors, ACheckAllErrors, false);
    return;
  }
  if (IsLibraryBound())
    FFormulData->ClearExtErrors(kCalcSender);
  else
    FFormulData->ClearAttribField(true, false, false, kCalcSender);
  // A form that is not calculated itself has its annexes calculated instead.
  const auto cycle = [&](bool T) {
    if (!NoCalc()) {
      CalculationCycle(Sender, T, ACheckAllErrors, true);
      return;
    }
    for (int i = 0; i < FFormulData->SubDataCount(); ++i)
      if (TCustomFormulCalc* c = FormulCalcOfData(FFormulData->SubData(i)))
        c->CalcAll(Sender, T, ACheckAllErrors, true, false);
  };
  if (!AOnlyTestErrors) {
    cycle(false);
    FormatCycle(Sender, false, ACheckAllErrors);
  }
  cycle(true);
  FormatCycle(Sender, true, ACheckAllErrors);
}

void TCustomFormulCalc::LibraryCalcAll(TFormulField* Sender, bool AOnlyTestErrors,
                                       bool ACheckAllErrors, bool ClearAttribField) {
  TFormulCalcManager& m = *FCalcManager;
  if (TFormulCalcManager::Holds(m.CalculatedCalc, this)) return;
  m.CalculatedCalc.push_back(this);
  IsStartedCalculateLoop = false;
  for (int i = 0; i < m.FormulCalcCount(); ++i)
    if (m.GetFormulCalc(i)->IsLibraryBound()) m.GetFormulCalc(i)->IsStartedCalculateLoop = false;
  // The list may change while forms are calculated: walk a copy.
  std::vector<TCustomFormulCalc*> others;
  for (int i = 0; i < m.FormulCalcCount(); ++i)
    if (m.GetFormulCalc(i) != this) others.push_back(m.GetFormulCalc(i));

  // With test-only on, every form's run below is an error pass that locks
  // the calculation of every form around it: left set from one form to the
  // next, the passes cost as much as the set has positions, not the square
  // of its forms.
  struct TDeferred {
    TCustomFormulCalc* c;
    bool on;
    ~TDeferred() {
      if (on) c->DeferCalcUnlocks(false);
    }
  } deferred{this, AOnlyTestErrors};
  if (AOnlyTestErrors) DeferCalcUnlocks(true);
  SetOnlyTestErrors(AOnlyTestErrors);
  FFormatMode = false;
  TextOryginalValue = false;
  CalculateLoop(ClearAttribField);
  for (TCustomFormulCalc* c : others) {
    if (c->IsLibraryBound()) {
      c->CheckAllErrors = ACheckAllErrors;
      SetOnlyTestErrors(AOnlyTestErrors);
      c->FFormatMode = false;
      c->TextOryginalValue = false;
      m.CalculatedCalc.push_back(c);
      c->SenderField = SenderField;
      c->CalculateLoop(ClearAttribField);
    } else {
      m.CalculatedCalc.push_back(c);
      c->CalcAll(Sender, AOnlyTestErrors, ACheckAllErrors, ClearAttribField, false);
    }
  }

  FFormatMode = true;
  TextOryginalValue = true;
  CalculateLoop(false);
  for (TCustomFormulCalc* c : others) {
    if (c->IsLibraryBound()) {
      c->CheckAllErrors = ACheckAllErrors;
      SetOnlyTestErrors(AOnlyTestErrors);
      c->SenderField = SenderField;
      c->FFormatMode = true;
      c->TextOryginalValue = true;
      c->CalculateLoop(false);
      c->FFormatMode = false;
      c->TextOryginalValue = false;
    } else {
      c->CalcAll(Sender, AOnlyTestErrors, ACheckAllErrors, false, true);
    }
  }
  FFormatMode = false;
  TextOryginalValue = false;

  if (AOnlyTestErrors) return;
  SetOnlyTestErrors(true);
  // Each form's error pass reads with the calculation of every form locked.
  // Locked once for the whole pass rather than once per form, the pass
  // costs as much as the set has positions, not the square of its forms.
  struct THeld {
    TCustomFormulCalc* c;
    ~THeld() { c->HoldCalcLocks(false); }
  } held{this};
  HoldCalcLocks(true);
  CalculateLoop(false);
  for (TCustomFormulCalc* c : others) {
    if (!c->IsLibraryBound()) continue;
    c->CheckAllErrors = ACheckAllErrors;
    if (!TFormulCalcManager::Holds(m.CalculatedCalc, c)) m.CalculatedCalc.push_back(c);
    c->SenderField = SenderField;
    c->CalculateLoop(false);
  }
}

void TCustomFormulCalc::CalculationCycle(TFormulField* Sender, bool T, bool ACheckAllErrors,
                                         bool ClearAttrib) {
  SetOnlyTestErrors(T);
  FFormatMode = false;
  std::vector<TCustomFormulCalc*>& done = T ? FCalcManager->CalcOTEList : FCalcManager->CalcList;
  do {
    FIsChanged = false;
    TextOryginalValue = false;
    if (ClearAttrib) {
      if (IsLibraryBound())
        FFormulData->ClearExtErrors(kCalcSender);
      else
        FFormulData->ClearAttribField(true, true, true, kCalcSender);
      IsStartedCalculateLoop = false;
      TTempFormulList seen;
      WalkOnce(FFormulData, seen, [](TFormulData* d) {
        if (TCustomFormulCalc* c = FormulCalcOfData(d)) c->IsStartedCalculateLoop = false;
      });
    }
    CalculateLoop(false);
    std::vector<TFormulData*> path;
    WalkRelatedPostOrder(FFormulData, path, [&](TFormulData* d) {
      if (d == FFormulData) return;
      TCustomFormulCalc* c = FormulCalcOfData(d);
      if (!c || TFormulCalcManager::Holds(done, c)) return;
      done.push_back(c);
      c->CalcAll(Sender, T, ACheckAllErrors, false, false);
      FIsChanged = FIsChanged || c->FIsChanged;
    });
  } while (!T && ClearAttrib && FIsChanged);
}

void TCustomFormulCalc::FormatCycle(TFormulField* Sender, bool T, bool ACheckAllErrors) {
  SetOnlyTestErrors(T);
  FFormatMode = true;
  TextOryginalValue = true;
  CalculateLoop(false);
  if (!FFormulData || !FCalcManager) return;
  std::vector<TCustomFormulCalc*>& done = T ? FCalcManager->CalcOTEVList : FCalcManager->CalcVList;
  std::vector<TFormulData*> path;
  WalkRelatedPostOrder(FFormulData, path, [&](TFormulData* d) {
    if (d == FFormulData) return;
    TCustomFormulCalc* c = FormulCalcOfData(d);
    if (!c || TFormulCalcManager::Holds(done, c)) return;
    c->CalcAll(Sender, T, ACheckAllErrors, false, true);
    done.push_back(c);
  });
}

}  // namespace app
