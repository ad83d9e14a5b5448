#include "app/document/lists/formul_data_list.h"

#include <algorithm>
#include <string>

#include "app/document/data/formul_data.h"
#include "app/document/fields/text_keys.h"
#include "app/document/lists/list_index_error.h"

namespace app {
TFormulDataList::TFormulDataList() {
  FList.SetCaseSensitive(false);
  FList.SetDuplicates(vaxo::dupIgnore);
  FList.SetSorted(true);
}

TFormulDataList::~TFormulDataList() {
  for (int i = Count() - 1; i >= 0; --i) GetFormulData(i)->SetFormulDataList(nullptr);
}

int TFormulDataList::Add(TFormulData* FormulData) {
  if (!FormulData) return -1;
  int i = 0;
  if (FList.Find(KeyText(FormulData->ID()), i)) return i;
  i = FList.AddObject(KeyText(FormulData->ID()), FormulData);
  FormulData->SetFormulDataList(this);
  return i;
}

void TFormulDataList::RemoveData(TFormulData* FormulData) {
  if (!FormulData) return;
  int i = 0;
  if (!FList.Find(KeyText(FormulData->ID()), i)) return;
  FList.Delete(i);
  FormulData->SetFormulDataList(nullptr);
}

TFormulData* TFormulDataList::DataByID(const QString& AID) const {
  int i = 0;
  return FList.Find(KeyText(AID), i) ? GetFormulData(i) : nullptr;
}

TFormulData* TFormulDataList::DataByAlias(const QString& Alias) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(GetFormulData(i)->AliasSymbol(), Alias)) return GetFormulData(i);
  return nullptr;
}

TFormulData* TFormulDataList::DataBySymbol(const QString& Symbol) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(GetFormulData(i)->ProjectSymbol(), Symbol)) return GetFormulData(i);
  return nullptr;
}

TFormulData* TFormulDataList::DataBySymbolAlias(const QString& Symbol, const QString& Alias) const {
  for (int i = 0; i < Count(); ++i) {
    TFormulData* data = GetFormulData(i);
    if (SameText(data->ProjectSymbol(), Symbol) && SameText(data->AliasSymbol(), Alias))
      return data;
  }
  return nullptr;
}

int TMainDatas::Add(TFormulData* AFormulData) {
  if (!AFormulData) return -1;
  FList.push_back(AFormulData);
  return Count() - 1;
}

int TMainDatas::IndexOf(const TFormulData* AFormulData) const {
  const auto it = std::find(FList.begin(), FList.end(), AFormulData);
  return it == FList.end() ? -1 : static_cast<int>(it - FList.begin());
}

TFormulData* TMainDatas::GetFormulData(int index) const {
  if (index < 0 || index >= Count()) ThrowListIndexError(index);
  return FList[static_cast<size_t>(index)];
}

void TMainDatas::SetFormulData(int index, TFormulData* Value) {
  if (index < 0 || index >= Count()) ThrowListIndexError(index);
  FList[static_cast<size_t>(index)] = Value;
}

void TMainDatas::Delete(int index) {
  if (index < 0 || index >= Count()) ThrowListIndexError(index);
  FList.erase(FList.begin() + index);
}

TSubDatas::TSubDatas() { MakeKeyIndex(*this); }

int TTempFormulList::Add(TFormulData* Item) {
  if (!SortedList.insert(Item).second) return -1;
  FList.push_back(Item);
  return Count() - 1;
}

void TTempFormulList::Clear() {
  FList.clear();
  SortedList.clear();
}

TFormulData* TTempFormulList::GetFormulData(int index) const {
  if (index < 0 || index >= Count()) ThrowListIndexError(index);
  return FList[static_cast<size_t>(index)];
}

void TTempFormulList::SetFormulData(int index, TFormulData* Value) {
  if (index < 0 || index >= Count()) ThrowListIndexError(index);
  SortedList.erase(FList[static_cast<size_t>(index)]);
  FList[static_cast<size_t>(index)] = Value;
  SortedList.insert(Value);
}

}  // namespace app
