#include "app/layout/fields/field_data.h"

#include <algorithm>

#include "app/framework/util/system/shell.h"
#include "app/layout/fields/field_definitions.h"
#include "app/layout/layout_check.h"

namespace app {

namespace {

bool SymbolKeyLess(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) < 0;
}

}  // namespace

// --- TPlexo2CustomFieldData -------------------------------------------------------

TPlexo2CustomFieldData::TPlexo2CustomFieldData(TPlexo2FieldDefinition* aFieldDef,
                                               TPlexo2CustomFormulData* aFormulData)
    : FFormulData(aFormulData), FFieldDef(aFieldDef) {
  Plexo2AddRef(FFieldDef);
}

TPlexo2CustomFieldData::~TPlexo2CustomFieldData() { Plexo2ReleaseRef(FFieldDef, true); }

void TPlexo2CustomFieldData::SetFieldDef(TPlexo2FieldDefinition* value) {
  if (value == FFieldDef) return;
  Plexo2AddRef(value);
  Plexo2ReleaseRef(FFieldDef, true);
  FFieldDef = value;
  if (value) FieldDefChanged();
}

QString TPlexo2CustomFieldData::Formula(int index) const {
  return HasState(ds_SetFormula) ? FFormula : GetValueVisible(index);
}

void TPlexo2CustomFieldData::SetFormula(int, const QString& value) {
  Include(ds_SetFormula);
  FFormula = value;
}

bool TPlexo2CustomFieldData::Modified() const {
  return HasState(ds_Modified) || HasState(ds_ModifiedVisible);
}

void TPlexo2CustomFieldData::ClearModified() {
  Exclude(ds_Modified);
  Exclude(ds_ModifiedVisible);
}

QVariant TPlexo2CustomFieldData::GetValue(int) const { return FValue; }

QString TPlexo2CustomFieldData::GetValueVisible(int) const {
  return HasState(ds_SetValueVisible) ? FValueVisible : FValue.toString();
}

void TPlexo2CustomFieldData::SetValue(int, const QVariant& newValue) {
  if (newValue != FValue) {
    FValue = newValue;
    Include(ds_Modified);
  }
  Exclude(ds_SetValueVisible);
  FValueVisible.clear();
}

void TPlexo2CustomFieldData::SetValueVisible(int, const QString& newValue) {
  if (newValue == FValueVisible) return;
  Include(ds_SetValueVisible);
  Include(ds_ModifiedVisible);
  FValueVisible = newValue;
}

QString TPlexo2CustomFieldData::FormatValueVisible(const QVariant&) const {
  return GetValue(0).toString();
}

// --- TPlexo2DataList ----------------------------------------------------------------

void TPlexo2DataList::InsertSorted(const Entry& entry) {
  const auto at = std::lower_bound(
      FIDSortedList.begin(), FIDSortedList.end(), entry.Key,
      [](const Entry& e, const QString& key) { return SymbolKeyLess(e.Key, key); });
  FIDSortedList.insert(at, entry);
}

void TPlexo2DataList::EraseSorted(const TPlexo2CustomFieldData* item) {
  const auto at = std::find_if(FIDSortedList.begin(), FIDSortedList.end(),
                               [item](const Entry& e) { return e.Item == item; });
  if (at != FIDSortedList.end()) FIDSortedList.erase(at);
}

int TPlexo2DataList::Add(TPlexo2CustomFieldData* aData) {
  LAYOUT_CHECK(aData != nullptr);
  const Entry entry{aData->Symbol(), aData};
  FIDList.push_back(entry);
  InsertSorted(entry);
  Plexo2AddRef(aData);
  return Count() - 1;
}

void TPlexo2DataList::Insert(int index, TPlexo2CustomFieldData* aData) {
  LAYOUT_CHECK(aData != nullptr && index >= 0 && index <= Count());
  const Entry entry{aData->Symbol(), aData};
  FIDList.insert(FIDList.begin() + index, entry);
  InsertSorted(entry);
  Plexo2AddRef(aData);
}

void TPlexo2DataList::Delete(int index) {
  LAYOUT_CHECK(index >= 0 && index < Count());
  TPlexo2CustomFieldData* item = FIDList[static_cast<size_t>(index)].Item;
  EraseSorted(item);
  FIDList.erase(FIDList.begin() + index);
  Plexo2ReleaseRef(item, true);
}

int TPlexo2DataList::Remove(TPlexo2CustomFieldData* aData) {
  EraseSorted(aData);
  const int index = IndexOf(aData);
  if (index < 0) return -1;
  FIDList.erase(FIDList.begin() + index);
  Plexo2ReleaseRef(aData, true);
  return index;
}

int TPlexo2DataList::IndexOf(const TPlexo2CustomFieldData* aData) const {
  for (size_t i = 0; i < FIDList.size(); ++i)
    if (FIDList[i].Item == aData) return static_cast<int>(i);
  return -1;
}

TPlexo2CustomFieldData* TPlexo2DataList::Items(int index) const {
  LAYOUT_CHECK(index >= 0 && index < Count());
  return FIDList[static_cast<size_t>(index)].Item;
}

void TPlexo2DataList::SetItems(int index, TPlexo2CustomFieldData* value) {
  LAYOUT_CHECK(index >= 0 && index < Count() && value != nullptr);
  TPlexo2CustomFieldData* old = FIDList[static_cast<size_t>(index)].Item;
  EraseSorted(old);
  Plexo2AddRef(value);
  const Entry entry{value->Symbol(), value};
  InsertSorted(entry);
  FIDList[static_cast<size_t>(index)] = entry;
  Plexo2ReleaseRef(old, true);
}

TPlexo2CustomFieldData* TPlexo2DataList::ItemBySymbol(const QString& aSymbol) const {
  const auto at =
      std::lower_bound(FIDSortedList.begin(), FIDSortedList.end(), aSymbol,
                       [](const Entry& e, const QString& k) { return SymbolKeyLess(e.Key, k); });
  if (at == FIDSortedList.end() || at->Key.compare(aSymbol, Qt::CaseInsensitive) != 0)
    return nullptr;
  return at->Item;
}

void TPlexo2DataList::Clear() {
  std::vector<Entry> items;
  items.swap(FIDList);
  FIDSortedList.clear();
  while (!items.empty()) {
    delete items.back().Item;
    items.pop_back();
  }
}

// --- TPlexo2CustomExternalData --------------------------------------------------------

TPlexo2Basic* TPlexo2CustomExternalData::Objects(const QString& name) const {
  const auto at = FObjects.find(name.toUpper());
  return at == FObjects.end() ? nullptr : at->second;
}

void TPlexo2CustomExternalData::SetObjects(const QString& name, TPlexo2Basic* object) {
  FObjects[name.toUpper()] = object;
}

// --- TPlexo2CustomFormulData ------------------------------------------------------------

TPlexo2CustomFormulData::TPlexo2CustomFormulData(TPlexo2BasicComponent* aOwner)
    : TPlexo2BasicManager(aOwner), FExternalData(new TPlexo2CustomExternalData()) {}

QString TPlexo2CustomFormulData::DocumentID() const {
  if (FID.isEmpty()) FID = GetUniqueNameEx(true);
  return FID;
}

}  // namespace app
