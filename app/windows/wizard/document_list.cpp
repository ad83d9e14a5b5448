/*
 * Keeps the planned forms as an append-only list, emptied only as a whole, so an index handed out
 * by adding stays valid as the entry's id. Copies go through the same adding path and start
 * without form data, which is attached later through the entry. Lookups by alias or form scan from
 * the front.
 */
#include "app/windows/wizard/document_list.h"

#include <algorithm>

#include "app/document/data/formul_data.h"
#include "app/document/lists/list_index_error.h"
#include "app/modules/year/form_descriptions.h"

namespace app {

int TDocumentList::Add(const QString& alias, const QString& file_name,
                       const std::vector<int>& main_formuls) {
  auto entry = std::make_unique<TRDocumentList>();
  entry->Alias = alias;
  entry->FileName = file_name;
  entry->MainFormuls = main_formuls;
  // Entries sit on the heap, so a reference from GetItems survives later growth of the vector.
  FItems.push_back(std::move(entry));
  return Count() - 1;
}

int TDocumentList::Add(const TRDocumentList* entry) {
  if (entry == nullptr) return -1;
  return Add(entry->Alias, entry->FileName, entry->MainFormuls);
}

void TDocumentList::Assign(const TDocumentList* source) {
  Clear();
  if (source == nullptr) return;
  for (const auto& entry : source->FItems) Add(entry.get());
}

TRDocumentList& TDocumentList::GetItems(int index) const {
  if (index < 0 || index >= Count()) ThrowListIndexError(index);
  return *FItems[static_cast<std::size_t>(index)];
}

int TDocumentList::AliasMainCount(int index) const {
  return static_cast<int>(GetItems(index).MainFormuls.size());
}

// With mains {0, 2}, k = 1 gives 2 and k = 2 gives -1; a bad index still goes to
// ThrowListIndexError.
int TDocumentList::GetIdMains(int index, int k) const {
  const std::vector<int>& mains = GetItems(index).MainFormuls;
  if (k < 0 || k >= static_cast<int>(mains.size())) return -1;
  return mains[static_cast<std::size_t>(k)];
}

// Accepts the -1 that GetIdMains returns past the end, so the two calls can be chained.
TFormulData* TDocumentList::MainDataById(int id) const {
  if (id < 0) return nullptr;
  return GetItems(id).MainData;
}

// A negative start counts as 0. To walk duplicates, pass the last hit plus one: with matches at 1
// and 4, starting from 2 gives 4.
int TDocumentList::IndexOfAlias(const QString& alias, int from) const {
  for (int i = std::max(from, 0); i < Count(); ++i)
    if (FItems[static_cast<std::size_t>(i)]->Alias == alias) return i;
  return -1;
}

// A null argument finds the first entry whose form is not set yet.
int TDocumentList::IndexOfMainData(const TFormulData* data) const {
  for (int i = 0; i < Count(); ++i)
    if (FItems[static_cast<std::size_t>(i)]->MainData == data) return i;
  return -1;
}

void SetAttachedShortCaption(TFormulData* form, bool joint, bool separately) {
  if (form == nullptr) return;
  QString text;
  BuildAttachedToDescription(form->ProjectSymbol(), form->AliasSymbol(),
                             form->GetMainFormsCaptionsTx(), separately, joint, text);
  form->SetUserShortCaption(text);
  form->SetClipboard(QStringLiteral("ShortUserCaption"), text);
}

}  // namespace app
