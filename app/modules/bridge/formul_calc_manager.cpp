#include "app/modules/bridge/formul_calc_manager.h"

#include <algorithm>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/text_keys.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/bridge/pit_formul_calc.h"

namespace app {
namespace {

const QString kManagerCalcSender = QStringLiteral("calc");

QString TempKey(const QString& alias) { return alias.toUpper(); }

}  // namespace

TFormulCalcManager::TFormulCalcManager(QWidget* ControlWindow) : FControlWindow(ControlWindow) {}

TFormulCalcManager::~TFormulCalcManager() {
  // The contexts outlive their manager only in tests and at shutdown.
  const std::vector<TEntry> entries = FormulCalcList;
  for (const TEntry& e : entries) e.fc->SetCalcManager(nullptr);
}

bool TFormulCalcManager::Holds(const std::vector<TCustomFormulCalc*>& list,
                               const TCustomFormulCalc* fc) {
  return std::find(list.begin(), list.end(), fc) != list.end();
}

// --- membership -------------------------------------------------------------

void TFormulCalcManager::SortCalcList() {
  std::stable_sort(FormulCalcList.begin(), FormulCalcList.end(),
                   [](const TEntry& a, const TEntry& b) {
                     return vaxo::AnsiCompareText(KeyText(a.alias), KeyText(b.alias)) < 0;
                   });
}

void TFormulCalcManager::Add(TFormulData* FormulData, TCustomFormulCalc* fc) {
  if (!fc) return;
  if (IndexOf(fc) < 0) {
    if (FormulData && FormulData->AliasSymbol().isEmpty())
      FormulData->SetAliasSymbol(fc->AliasSymbol());
    FormulCalcList.push_back({FormulData ? FormulData->AliasSymbol() : fc->AliasSymbol(), fc});
    SortCalcList();
  } else if (FormulData) {
    UpdateDataAndCalc(FormulData, fc);
  }
  if (FormulData && FormulCalcByData(FormulData) == nullptr)
    FormulDataList.emplace_back(FormulData, fc);
}

void TFormulCalcManager::Remove(TFormulData* FormulData, TCustomFormulCalc* fc) {
  const int i = IndexOf(fc);
  if (i >= 0) FormulCalcList.erase(FormulCalcList.begin() + i);
  auto it = std::find(FormulDataList.begin(), FormulDataList.end(), std::make_pair(FormulData, fc));
  if (it != FormulDataList.end()) FormulDataList.erase(it);
  if (LastFormulCalc == fc) LastFormulCalc = nullptr;
  for (auto* list : {&CalcList, &CalcOTEList, &CalcVList, &CalcOTEVList, &CalculatedCalc})
    std::erase(*list, fc);
  for (auto& [alias, cached] : CalcTempList)
    if (cached == fc) cached = nullptr;
}

void TFormulCalcManager::UpdateDataAndCalc(TFormulData*, TCustomFormulCalc* fc) {
  const int i = IndexOf(fc);
  if (i < 0) return;
  FormulCalcList[static_cast<size_t>(i)].alias = fc->AliasSymbol();
  SortCalcList();
}

// --- lookup -----------------------------------------------------------------

TCustomFormulCalc* TFormulCalcManager::FormulCalcByData(const TFormulData* FormulData) const {
  for (const auto& [data, fc] : FormulDataList)
    if (data == FormulData) return fc;
  return nullptr;
}

TCustomFormulCalc* TFormulCalcManager::FormulCalcByName(const QString& Name) const {
  for (const TEntry& e : FormulCalcList)
    if (SameText(e.fc->AliasSymbol(), Name)) return e.fc;
  return nullptr;
}

TCustomFormulCalc* TFormulCalcManager::FormulCalcByField(const TFormulField* Field) const {
  if (!Field) return nullptr;
  for (const TEntry& e : FormulCalcList)
    if (e.fc->FormulData() && e.fc->FormulData() == Field->FormulData()) return e.fc;
  return nullptr;
}

TCustomFormulCalc* TFormulCalcManager::FormulCalcByDataID(const QString& FormulDataID) const {
  for (const auto& [data, fc] : FormulDataList)
    if (data && data->ID() == FormulDataID) return fc;
  return nullptr;
}

int TFormulCalcManager::IndexOf(const TCustomFormulCalc* fc) const {
  for (size_t i = 0; i < FormulCalcList.size(); ++i)
    if (FormulCalcList[i].fc == fc) return static_cast<int>(i);
  return -1;
}

QWidget* TFormulCalcManager::GetFormulWindow(TCustomFormulCalc* FormulCalc) const {
  return FOnGetFormulWindow && FormulCalc ? FOnGetFormulWindow(*FormulCalc) : nullptr;
}

bool TFormulCalcManager::FindTemp(const QString& Alias, TCustomFormulCalc*& fc) const {
  auto it = CalcTempList.find(TempKey(Alias));
  if (it == CalcTempList.end()) return false;
  fc = it->second;
  return true;
}

void TFormulCalcManager::AddTemp(const QString& Alias, TCustomFormulCalc* fc) {
  CalcTempList.emplace(TempKey(Alias), fc);
}

// --- passes -----------------------------------------------------------------

void TFormulCalcManager::ClearPassLists() {
  CalcFieldList.clear();
  CalcList.clear();
  CalcOTEList.clear();
  CalcVList.clear();
  CalcOTEVList.clear();
  CalcTempList.clear();
  CalculatedCalc.clear();
}

void TFormulCalcManager::BeginCalc() {
  FIsBeginCalc = true;
  ClearPassLists();
  const std::vector<TEntry> entries = FormulCalcList;
  for (const TEntry& e : entries) e.fc->ClearCalc();
}

void TFormulCalcManager::EndCalc() {
  ClearPassLists();
  LeaveState(fs_CreateFormul);
  FIsBeginCalc = false;
}

void TFormulCalcManager::CalcAll(TFormulField* Sender, bool AOnlyTestErrors, bool ACheckAllErrors,
                                 const std::vector<TCustomFormulCalc*>* AFormulCalcList,
                                 bool ClearAttributed, bool AFormatMode) {
  BeginCalc();
  OnlyTestErrors = AOnlyTestErrors;
  struct TFinally {
    TFormulCalcManager* m;
    ~TFinally() {
      m->OnlyTestErrors = false;
      m->EndCalc();
      if (m->FOnAfterCalc) m->FOnAfterCalc(m);
    }
  } finally{this};
  std::vector<TCustomFormulCalc*> list;
  if (AFormulCalcList) {
    list = *AFormulCalcList;
  } else {
    for (const TEntry& e : FormulCalcList) list.push_back(e.fc);
  }
  if (ClearAttributed)
    for (TCustomFormulCalc* fc : list)
      if (fc->FormulData() && !fc->IsLibraryBound())
        fc->FormulData()->ClearAttribField(true, false, false, kManagerCalcSender);
  for (TCustomFormulCalc* fc : list)
    if (fc->FormulData() && fc->FormulData()->MainDataCount() == 0)
      fc->CalcAll(Sender, AOnlyTestErrors, ACheckAllErrors, ClearAttributed, AFormatMode);
}

void TFormulCalcManager::TestAll(TFormulData* AFormulData, bool ACheckAllErrors) {
  TCustomFormulCalc* fc = FormulCalcOfData(AFormulData);
  if (!fc) return;
  TFormulCalcManager* m = fc->CalcManager();
  if (m) m->BeginCalc();
  struct TFinally {
    TFormulCalcManager* m;
    ~TFinally() {
      if (m) m->EndCalc();
    }
  } finally{m};
  fc->CalcAll(nullptr, true, ACheckAllErrors, true, false);
}

std::unique_ptr<TPITFormulCalc> TFormulCalcManager::CreateFormulCalc(TFormulData* AFormulData,
                                                                     bool FindExists,
                                                                     TCustomFormulCalc** Existing) {
  if (Existing) *Existing = nullptr;
  if (FindExists && AFormulData) {
    if (TCustomFormulCalc* fc = FormulCalcOfData(AFormulData)) {
      if (Existing) *Existing = fc;
      return nullptr;
    }
  }
  EnterState(fs_CreateFormul);
  std::unique_ptr<TPITFormulCalc> fc;
  TRPITUnitManager* r = FormulUnitManager() && AFormulData
                            ? FormulUnitManager()->GetRPIT(AFormulData->ProjectSymbol())
                            : nullptr;
  if (r) {
    fc = r->FormulCalcClass ? r->FormulCalcClass() : std::make_unique<TPITFormulCalc>();
    fc->AutoWchodzenieWPodpola = r->AutoWchodzenieWPodpola;
    fc->OdstepPrzedGroszami = r->OdstepPrzedGroszami;
    fc->SetZawszeObliczajPodpola(!AFormulData->NoSubfields());
  } else {
    fc = std::make_unique<TPITFormulCalc>();
  }
  fc->SetCalcManager(this);
  fc->SetFormulData(AFormulData);
  return fc;
}

// --- annexes ----------------------------------------------------------------

void TFormulCalcManager::ConnectSubDataToMainData(TFormulData* SubData, const QString& Alias,
                                                  TFormulData* MainData, bool Calculate) {
  if (!SubData) return;
  SubData->SetAliasSymbol(Alias);
  SubData->AddMainData(MainData);
  if (FormulUnitManager() && FOnCreateTabPodpol) FOnCreateTabPodpol(SubData);
  TCustomFormulCalc* sub = FormulCalcOfData(SubData);
  if (!Calculate) {
    if (sub) sub->SetAliasSymbol(SubData->AliasSymbol());
    return;
  }
  EnterState(fs_AddToMainData);
  struct TFinally {
    TFormulCalcManager* m;
    ~TFinally() { m->LeaveState(fs_AddToMainData); }
  } finally{this};
  std::vector<TCustomFormulCalc*> mainList;
  if (TCustomFormulCalc* mc = FormulCalcOfData(MainData)) mainList.push_back(mc);
  CalcAll(nullptr, false, false, &mainList, true, false);
  if (sub) {
    sub->SetAliasSymbol(SubData->AliasSymbol());
    sub->CalcAll(nullptr, false, false, true, false);
  }
}

void TFormulCalcManager::UnconnectSubData(TFormulData* SubData, TFormulData* MainData) {
  if (!SubData || SubData->MainDataCount() == 0) return;
  EnterState(fs_RemoveSubData);
  TCustomFormulCalc* sub = FormulCalcOfData(SubData);
  struct TFinally {
    TFormulCalcManager* m;
    TCustomFormulCalc* sub;
    ~TFinally() {
      if (sub) sub->BeforeUnconnect = false;
      m->LeaveState(fs_RemoveSubData);
    }
  } finally{this, sub};
  if (sub) sub->BeforeUnconnect = true;
  if (MainData) {
    SubData->RemoveMainData(MainData);
  } else {
    while (SubData->MainDataCount() > 0) SubData->RemoveMainData(SubData->MainData(0));
  }
}

void TFormulCalcManager::UnconnectMainData(TFormulData* MainData) {
  if (!MainData) return;
  for (int i = MainData->SubDataCount() - 1; i >= 0; --i) {
    if (i >= MainData->SubDataCount()) continue;
    UnconnectSubData(MainData->SubData(i), nullptr);
  }
}

}  // namespace app
