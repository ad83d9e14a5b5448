#include "app/document/fields/formul_field_list.h"

#include <string>

#include "app/document/fields/formul_field.h"
#include "app/document/fields/text_keys.h"
#include "app/document/lists/list_index_error.h"
#include "app/document/source/source_element.h"

namespace app {
namespace {

void RemoveEntryOf(vaxo::TStringList& index, const TFormulField* field) {
  const int i = index.IndexOfObject(field);
  if (i >= 0) index.Delete(i);
}

}  // namespace

TSubSymbolList::TSubSymbolList() { MakeKeyIndex(*this); }

bool TSubSymbolList::Find(const QString& Symbol, const QString& SubSymbol, int& i) const {
  return vaxo::TStringList::Find(KeyText(Key(Symbol, SubSymbol)), i);
}

QString TSubSymbolList::GetSymbol(int index) const {
  const QString entry = QString::fromStdString(Strings(index));
  const int bang = entry.indexOf(u'!');
  return bang < 0 ? entry : entry.left(bang);
}

TFormulFieldList::TFormulFieldList() {
  MakeKeyIndex(FSymbolList);
  MakeKeyIndex(FExtSymbolList);
  MakeKeyIndex(FIndexList);
}

TFormulFieldList::~TFormulFieldList() = default;

QString TFormulFieldList::TabKey(const TFormulField& Field) {
  return QString::number(Field.TabIndex()).rightJustified(4, u' ') +
         QString::number(Field.SubTabIndex()).rightJustified(4, u' ');
}

int TFormulFieldList::Add(TFormulField* AFormulField) {
  if (!AFormulField) return -1;
  if (FieldBySymbol(AFormulField->Symbol(), AFormulField->SubSymbol()) == AFormulField) return -1;
  FItems.push_back(AFormulField);
  const QString& symbol = AFormulField->Symbol();
  const QString& subSymbol = AFormulField->SubSymbol();
  if (!symbol.isEmpty()) FSymbolList.AddObject(KeyText(symbol), AFormulField);
  if (!(symbol + subSymbol).isEmpty())
    FSubSymbolList.AddObject(KeyText(TSubSymbolList::Key(symbol, subSymbol)), AFormulField);
  const QString ext = AFormulField->ExtSymbol();
  if (!ext.isEmpty()) FExtSymbolList.AddObject(KeyText(ext), AFormulField);
  if (AFormulField->TabIndex() > 0 || AFormulField->SubTabIndex() > 0)
    FIndexList.AddObject(KeyText(TabKey(*AFormulField)), AFormulField);
  return Count() - 1;
}

void TFormulFieldList::Unindex(TFormulField* Field) {
  RemoveEntryOf(FSymbolList, Field);
  RemoveEntryOf(FExtSymbolList, Field);
  RemoveEntryOf(FIndexList, Field);
  RemoveEntryOf(FSubSymbolList, Field);
}

void TFormulFieldList::Delete(int index) {
  TFormulField* field = GetFormulField(index);
  Unindex(field);
  FItems.erase(FItems.begin() + index);
}

void TFormulFieldList::Remove(TFormulField* AFormulField) {
  const int i = IndexOf(AFormulField);
  if (i >= 0) Delete(i);
  Unindex(AFormulField);
}

void TFormulFieldList::Clear() {
  FItems.clear();
  FSymbolList.Clear();
  FExtSymbolList.Clear();
  FIndexList.Clear();
  FSubSymbolList.Clear();
}

void TFormulFieldList::DataClear() {
  for (TFormulField* field : FItems) field->Clear();
}

void TFormulFieldList::ChangedClear() {
  for (TFormulField* field : FItems) {
    field->SetChanged(false);
    field->SetIsValueChanged(false);
  }
}

void TFormulFieldList::DestroyFields() {
  FSymbolList.Clear();
  FExtSymbolList.Clear();
  FIndexList.Clear();
  FSubSymbolList.Clear();
  std::vector<TFormulField*> fields;
  fields.swap(FItems);
  for (TFormulField* field : fields) delete field;
}

TFormulField* TFormulFieldList::GetFormulField(int index) const {
  if (index < 0 || index >= Count()) ThrowListIndexError(index);
  return FItems[static_cast<size_t>(index)];
}

void TFormulFieldList::SetFormulField(int index, TFormulField* Value) {
  GetFormulField(index);
  FItems[static_cast<size_t>(index)] = Value;
}

int TFormulFieldList::IndexOf(const TFormulField* AFormulField) const {
  for (int i = 0; i < Count(); ++i)
    if (FItems[static_cast<size_t>(i)] == AFormulField) return i;
  return -1;
}

TFormulField* TFormulFieldList::FieldBySymbol(const QString& Symbol, const QString& SubSymbol,
                                              bool UseSubSymbol, bool First, bool ToEdit) const {
  TFormulField* found = nullptr;
  int i = 0;
  if (!SubSymbol.isEmpty() || UseSubSymbol) {
    if (FSubSymbolList.Find(Symbol, SubSymbol, i)) found = FSubSymbolList.ObjectAs<TFormulField>(i);
  } else if (FSymbolList.Find(KeyText(Symbol), i)) {
    found = FSymbolList.ObjectAs<TFormulField>(i);
    if (First && !found->SubSymbol().isEmpty()) {
      int j = FSubSymbolList.IndexOfObject(found);
      while (j > 0 && SameText(FSubSymbolList.GetSymbol(j - 1), Symbol)) --j;
      if (j >= 0) found = FSubSymbolList.ObjectAs<TFormulField>(j);
    }
  }
  if (ToEdit && found && (found->NoEdit() || found->Hidden())) {
    const int at = FSymbolList.IndexOfObject(found);
    if (at >= 0) {
      auto usable = [](const TFormulField* f) { return !f->NoEdit() && !f->Hidden(); };
      const std::string key = KeyText(Symbol);
      TFormulField* last = found;
      for (int k = at; k >= 0 && vaxo::AnsiSameText(FSymbolList[k], key); --k) {
        last = FSymbolList.ObjectAs<TFormulField>(k);
        if (usable(last)) return last;
      }
      for (int k = at; k < FSymbolList.Count() && vaxo::AnsiSameText(FSymbolList[k], key); ++k) {
        last = FSymbolList.ObjectAs<TFormulField>(k);
        if (usable(last)) return last;
      }
      return last;
    }
  }
  return found;
}

bool TFormulFieldList::FieldsBySymbol(const QString& Symbol, const QString& SubSymbol,
                                      std::vector<TFormulField*>* Fields) const {
  if (!Fields) return false;
  const vaxo::TStringList& index =
      SubSymbol.isEmpty() ? static_cast<const vaxo::TStringList&>(FSymbolList) : FSubSymbolList;
  int i = 0;
  const bool found = SubSymbol.isEmpty() ? FSymbolList.Find(KeyText(Symbol), i)
                                         : FSubSymbolList.Find(Symbol, SubSymbol, i);
  if (!found) return false;
  for (; i < index.Count(); ++i) {
    TFormulField* field = index.ObjectAs<TFormulField>(i);
    if (field->Symbol() != Symbol) break;
    if (!SubSymbol.isEmpty() && field->SubSymbol() != SubSymbol) break;
    Fields->push_back(field);
  }
  return true;
}

TFormulField* TFormulFieldList::FieldByExtSymbol(const QString& ExtSymbol) const {
  int i = 0;
  return FExtSymbolList.Find(KeyText(ExtSymbol), i) ? FExtSymbolList.ObjectAs<TFormulField>(i)
                                                    : nullptr;
}

TFormulField* TFormulFieldList::FieldByLongSymbol(const QString& LSymbol) const {
  QString symbol, subSymbol;
  SplitLongSymbol(LSymbol, symbol, subSymbol);
  return FieldBySymbol(symbol, subSymbol, true, false, false);
}

TFormulField* TFormulFieldList::NextFieldByTab(const TFormulField* Field) const {
  if (!Field) {
    if (FIndexList.Count() > 0) return FIndexList.ObjectAs<TFormulField>(0);
    return FItems.empty() ? nullptr : FItems.front();
  }
  if (Field->TabIndex() == 0) return nullptr;
  int i = 0;
  if (!FIndexList.Find(KeyText(TabKey(*Field)), i) || i + 1 >= FIndexList.Count()) return nullptr;
  return FIndexList.ObjectAs<TFormulField>(i + 1);
}

TFormulField* TFormulFieldList::PrevFieldByTab(const TFormulField* Field) const {
  if (!Field) {
    if (FIndexList.Count() > 0) return FIndexList.ObjectAs<TFormulField>(FIndexList.Count() - 1);
    return FItems.empty() ? nullptr : FItems.back();
  }
  int i = 0;
  if (!FIndexList.Find(KeyText(TabKey(*Field)), i) || i == 0) return nullptr;
  return FIndexList.ObjectAs<TFormulField>(i - 1);
}

void TFormulFieldList::RemoveExtSymbolEntry(TFormulField* Field, const QString& ExtSymbol) {
  int i = 0;
  if (!FExtSymbolList.Find(KeyText(ExtSymbol), i)) return;
  for (; i < FExtSymbolList.Count() && vaxo::AnsiSameText(FExtSymbolList[i], KeyText(ExtSymbol));
       ++i)
    if (FExtSymbolList.Objects(i) == Field) {
      FExtSymbolList.Delete(i);
      return;
    }
}

void TFormulFieldList::AddExtSymbolEntry(TFormulField* Field, const QString& ExtSymbol) {
  FExtSymbolList.AddObject(KeyText(ExtSymbol), Field);
}

}  // namespace app
