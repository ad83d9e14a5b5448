/*
 * Keeps a form's fields as plain pointers in the order they were added, with four indexes beside
 * them: by symbol, by symbol and subsymbol, by external symbol and by tab position. Add files a
 * field under the keys it has at that moment, and the lookups go through these indexes instead of
 * scanning the fields. A field whose symbols or tab position change must therefore be removed and
 * added again, or have its entry replaced. Destroying the list leaves the fields alive;
 * DestroyFields deletes them.
 */
#include "app/document/fields/formul_field_list.h"

#include <iterator>

#include "app/document/fields/formul_field.h"
#include "app/document/fields/text_keys.h"
#include "app/document/lists/list_index_error.h"
#include "app/document/source/source_element.h"

namespace app {

// On a miss i is End(), so it may be read only after a true result.
bool TSubSymbolList::Find(const QString& Symbol, const QString& SubSymbol, TPosition& i) const {
  i = TFieldKeyIndex::Find(Symbol, u'!', SubSymbol);
  return i != End();
}

// Cuts the key at its first "!": "12!a" gives "12", and a key without one comes back whole.
QString TSubSymbolList::GetSymbol(TPosition at) {
  const QString entry = TFieldKeyIndex::Key(at);
  const int bang = entry.indexOf(u'!');
  return bang < 0 ? entry : entry.left(bang);
}

TFormulFieldList::TFormulFieldList() = default;

TFormulFieldList::~TFormulFieldList() = default;

// Padding with spaces makes text order follow number order: 7 and 12 give "   7  12", which sorts
// before "  10   1". This holds for indexes from 0 to 9999.
QString TFormulFieldList::TabKey(const TFormulField& Field) {
  return QString::number(Field.TabIndex()).rightJustified(4, u' ') +
         QString::number(Field.SubTabIndex()).rightJustified(4, u' ');
}

// Returns the new position, or -1 when nothing was added: for null, or when the lookup by the
// field's own symbols already gives this field.
int TFormulFieldList::Add(TFormulField* AFormulField) {
  if (!AFormulField) return -1;
  if (FieldBySymbol(AFormulField->Symbol(), AFormulField->SubSymbol()) == AFormulField) return -1;
  FItems.push_back(AFormulField);
  const QString& symbol = AFormulField->Symbol();
  const QString& subSymbol = AFormulField->SubSymbol();
  if (!symbol.isEmpty()) FSymbolList.Add(symbol, AFormulField);
  if (!(symbol + subSymbol).isEmpty())
    FSubSymbolList.Add(TSubSymbolList::Key(symbol, subSymbol), AFormulField);
  const QString ext = AFormulField->ExtSymbol();
  if (!ext.isEmpty()) FExtSymbolList.Add(ext, AFormulField);
  // A field with neither index above 0 stays out of the tab order.
  if (AFormulField->TabIndex() > 0 || AFormulField->SubTabIndex() > 0)
    FIndexList.Add(TabKey(*AFormulField), AFormulField);
  return Count() - 1;
}

void TFormulFieldList::Unindex(TFormulField* Field) {
  FSymbolList.RemoveField(Field);
  FExtSymbolList.RemoveField(Field);
  FIndexList.RemoveField(Field);
  FSubSymbolList.RemoveField(Field);
}

// The range check in GetFormulField comes before any change. The field object itself is not
// deleted.
void TFormulFieldList::Delete(int index) {
  TFormulField* field = GetFormulField(index);
  Unindex(field);
  FItems.erase(FItems.begin() + index);
}

void TFormulFieldList::Remove(TFormulField* AFormulField) {
  const int i = IndexOf(AFormulField);
  if (i >= 0) Delete(i);
  // Repeated for a field that is not in FItems, since AddExtSymbolEntry can index one without
  // adding it.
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

// The indexes and FItems are emptied before the first delete, so code reached from a field's
// destructor finds an empty list and no pointer to a field already gone.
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
  // Called only for its range check.
  GetFormulField(index);
  FItems[static_cast<size_t>(index)] = Value;
}

int TFormulFieldList::IndexOf(const TFormulField* AFormulField) const {
  for (int i = 0; i < Count(); ++i)
    if (FItems[static_cast<size_t>(i)] == AFormulField) return i;
  return -1;
}

// UseSubSymbol with an empty SubSymbol asks for the field that has no subsymbol; without it an
// empty SubSymbol accepts a field with any.
TFormulField* TFormulFieldList::FieldBySymbol(const QString& Symbol, const QString& SubSymbol,
                                              bool UseSubSymbol, bool First, bool ToEdit) const {
  TFormulField* found = nullptr;
  if (!SubSymbol.isEmpty() || UseSubSymbol) {
    TFieldKeyIndex::TPosition i;
    if (FSubSymbolList.Find(Symbol, SubSymbol, i)) found = TFieldKeyIndex::Field(i);
  } else if (const auto i = FSymbolList.Find(Symbol); i != FSymbolList.End()) {
    found = TFieldKeyIndex::Field(i);
    if (First && !found->SubSymbol().isEmpty()) {
      auto j = FSubSymbolList.FindField(found);
      if (j != FSubSymbolList.End()) {
        // Steps back to the first row of the symbol: from "P!3" over "P!2" to "P!1".
        while (j != FSubSymbolList.Begin() &&
               SameText(TSubSymbolList::GetSymbol(std::prev(j)), Symbol))
          --j;
        found = TFieldKeyIndex::Field(j);
      }
    }
  }
  // Looks for an editable, visible field by symbol alone, so the result may have another subsymbol
  // than the one asked for. With A, B, C, D under one symbol and C locked, the order is C, B, A,
  // then C, D. If none is usable, the last one visited is returned, not null.
  if (ToEdit && found && (found->NoEdit() || found->Hidden())) {
    const auto at = FSymbolList.FindField(found);
    if (at != FSymbolList.End()) {
      auto usable = [](const TFormulField* f) { return !f->NoEdit() && !f->Hidden(); };
      TFormulField* last = found;
      for (auto k = at;; --k) {
        if (!FSymbolList.SameKey(k, Symbol)) break;
        last = TFieldKeyIndex::Field(k);
        if (usable(last)) return last;
        if (k == FSymbolList.Begin()) break;
      }
      for (auto k = at; FSymbolList.SameKey(k, Symbol); ++k) {
        last = TFieldKeyIndex::Field(k);
        if (usable(last)) return last;
      }
      return last;
    }
  }
  return found;
}

// Appends to Fields without emptying it first. The walk goes forward from the entry found and ends
// at the first field whose symbols differ.
bool TFormulFieldList::FieldsBySymbol(const QString& Symbol, const QString& SubSymbol,
                                      std::vector<TFormulField*>* Fields) const {
  if (!Fields) return false;
  const TFieldKeyIndex& index =
      SubSymbol.isEmpty() ? FSymbolList : static_cast<const TFieldKeyIndex&>(FSubSymbolList);
  TFieldKeyIndex::TPosition i;
  const bool found = SubSymbol.isEmpty() ? (i = FSymbolList.Find(Symbol)) != FSymbolList.End()
                                         : FSubSymbolList.Find(Symbol, SubSymbol, i);
  if (!found) return false;
  for (; i != index.End(); ++i) {
    TFormulField* field = TFieldKeyIndex::Field(i);
    if (field->Symbol() != Symbol) break;
    if (!SubSymbol.isEmpty() && field->SubSymbol() != SubSymbol) break;
    Fields->push_back(field);
  }
  return true;
}

TFormulField* TFormulFieldList::FieldByExtSymbol(const QString& ExtSymbol) const {
  const auto i = FExtSymbolList.Find(ExtSymbol);
  return i != FExtSymbolList.End() ? TFieldKeyIndex::Field(i) : nullptr;
}

TFormulField* TFormulFieldList::FieldByLongSymbol(const QString& LSymbol) const {
  QString symbol, subSymbol;
  SplitLongSymbol(LSymbol, symbol, subSymbol);
  // UseSubSymbol is true so that a long symbol without a subsymbol part does not match an
  // arbitrary row.
  return FieldBySymbol(symbol, subSymbol, true, false, false);
}

// Null asks for the start of the tab order, or for the first field added when no field has a tab
// position.
TFormulField* TFormulFieldList::NextFieldByTab(const TFormulField* Field) const {
  if (!Field) {
    if (FIndexList.Count() > 0) return TFieldKeyIndex::Field(FIndexList.Begin());
    return FItems.empty() ? nullptr : FItems.front();
  }
  // Tab index 0 has no successor, even where a subtab index put the field in the index.
  if (Field->TabIndex() == 0) return nullptr;
  auto i = FIndexList.Find(TabKey(*Field));
  // The first test must stay first: it keeps ++i from stepping past End().
  if (i == FIndexList.End() || ++i == FIndexList.End()) return nullptr;
  return TFieldKeyIndex::Field(i);
}

// Null asks for the last field; the first in the tab order has no predecessor.
TFormulField* TFormulFieldList::PrevFieldByTab(const TFormulField* Field) const {
  if (!Field) {
    if (FIndexList.Count() > 0) return TFieldKeyIndex::Field(FIndexList.Last());
    return FItems.empty() ? nullptr : FItems.back();
  }
  const auto i = FIndexList.Find(TabKey(*Field));
  if (i == FIndexList.End() || i == FIndexList.Begin()) return nullptr;
  return TFieldKeyIndex::Field(std::prev(i));
}

// The caller passes the key, so an entry can be removed under the old external symbol while the
// field's other entries stay.
void TFormulFieldList::RemoveExtSymbolEntry(TFormulField* Field, const QString& ExtSymbol) {
  FExtSymbolList.RemoveEntry(Field, ExtSymbol);
}

// Unlike Add, this does not filter out an empty symbol.
void TFormulFieldList::AddExtSymbolEntry(TFormulField* Field, const QString& ExtSymbol) {
  FExtSymbolList.Add(ExtSymbol, Field);
}

}  // namespace app
