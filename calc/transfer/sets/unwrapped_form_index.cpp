#include "calc/transfer/sets/unwrapped_form_index.h"

#include <utility>

#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/forms.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/transfer/forms/data_transfer_form.h"

namespace calc {

bool TUnwrappedFormIndex::Listed(const TDataTransferForm* AWrapper) {
  const TFormularz* form = AWrapper->Formularz();
  const int id = form != nullptr ? form->ID() : 0;
  const auto [entry, added] = FListed.emplace(AWrapper, id);
  if (!added) return false;
  try {
    Wrapped(id);
  } catch (...) {
    FListed.erase(entry);
    throw;
  }
  return true;
}

bool TUnwrappedFormIndex::Unlisted(const TDataTransferForm* AWrapper) noexcept {
  const auto it = FListed.find(AWrapper);
  if (it == FListed.end()) return false;
  const int id = it->second;
  FListed.erase(it);
  Unwrapped(id);
  return true;
}

void TUnwrappedFormIndex::Clear() noexcept {
  FListed.clear();
  FWrapCount.clear();
  // Every form of the collection is unwrapped now; the next ask finds them
  // again.
  Forget();
}

void TUnwrappedFormIndex::CollectionFreed() noexcept {
  for (auto& entry : FListed) entry.second = 0;
  FWrapCount.clear();
  Forget();
}

void TUnwrappedFormIndex::Forget() noexcept {
  FCollection = nullptr;
  FKnown.clear();
  FUnwrapped.clear();
}

void TUnwrappedFormIndex::Wrapped(int AId) {
  if (AId == 0 || ++FWrapCount[AId] != 1) return;
  const auto known = FKnown.find(AId);
  if (known == FKnown.end()) return;
  const auto list = FUnwrapped.find(known->second.Class);
  if (list != FUnwrapped.end()) list->second.erase(known->second.Order);
}

void TUnwrappedFormIndex::Unwrapped(int AId) noexcept {
  if (AId == 0) return;
  const auto count = FWrapCount.find(AId);
  if (count == FWrapCount.end() || --count->second > 0) return;
  FWrapCount.erase(count);
  const auto known = FKnown.find(AId);
  if (known == FKnown.end()) return;
  // A freed form stays known (its identifier is never handed out again)
  // but is not offered; First drops those it meets.
  if (FCollection == nullptr || FCollection->GlobalSettings().NodeById(AId) == nullptr) return;
  try {
    FUnwrapped[known->second.Class].emplace(known->second.Order, AId);
  } catch (...) {
    // Without room to note it, the next ask indexes the collection afresh.
    Forget();
  }
}

void TUnwrappedFormIndex::Follow(TFormulDataList& ACollection) {
  if (FCollection != &ACollection) {
    FCollection = &ACollection;
    FKnown.clear();
    FUnwrapped.clear();
  }
  // The forms appended since the last ask are the unknown ones at the end:
  // forms are appended and removed, never inserted between others.
  int first = ACollection.GetCountWithoutCalcInvok();
  while (first > 0 && !FKnown.contains(ACollection.GetItem(first - 1)->ID())) --first;
  try {
    for (int i = first; i < ACollection.GetCountWithoutCalcInvok(); ++i) {
      const TFormularz* form = ACollection.GetItem(i);
      const TKnown known{form->ClassName(), FNextOrder++};
      FKnown.emplace(form->ID(), known);
      if (!FWrapCount.contains(form->ID()))
        FUnwrapped[known.Class].emplace(known.Order, form->ID());
    }
  } catch (...) {
    // A form known but not offered would never be found.
    Forget();
    throw;
  }
}

TFormularz* TUnwrappedFormIndex::First(TFormulDataList& ACollection, std::string_view AClass,
                                       const std::function<bool(TFormularz&)>& AAccept) {
  Follow(ACollection);
  const auto list = FUnwrapped.find(AClass);
  if (list == FUnwrapped.end()) return nullptr;
  const TGlobalSettings& gs = ACollection.GlobalSettings();
  for (auto it = list->second.begin(); it != list->second.end();) {
    TFormNode* node = gs.NodeById(it->second);
    if (node == nullptr || node->Parent() != &ACollection || !node->Is<TFormularz>()) {
      it = list->second.erase(it);
      continue;
    }
    auto* form = static_cast<TFormularz*>(node);
    if (AAccept(*form)) return form;
    ++it;
  }
  return nullptr;
}

}  // namespace calc
