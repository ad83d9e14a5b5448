/*
 * Tells which fields of a form are filled and acts on the answer. CzyZaznaczone decides for one
 * node, ListaZaznaczonychPozycji applies it to a list, and AddErrorToFirstChecked turns that
 * result into one error on the first filled field. Separately, a long name is split over two
 * fields, and TCustomObjectList keeps nodes in order of addition in FList, with their identifiers
 * sorted in FSortList; the two must change together.
 */
#include "calc/engine/fields/field_selection.h"

#include <algorithm>

#include "calc/engine/fields/form_field.h"
#include "calc/engine/format/text_helpers.h"
#include "calc/engine/tree/form_node.h"
#include "calc/engine/tree/variant_value.h"
#include "shared/exception.h"

namespace calc {

bool CzyZaznaczone(TFormNode* pPole) {
  if (pPole == nullptr || !pPole->Is<TPoleFormularza>()) return false;
  auto* field = static_cast<TPoleFormularza*>(pPole);
  // Read through the hook whatever the answer, so that a check asking it is
  // run again when the field is filled later.
  field->NotifyRead();
  if (field->IsEnumItem()) return !field->NothingChosen();
  // An option group is filled when it is not empty, whatever it chose.
  if (field->IsEnum()) return !field->Empty();
  // A yes/no field says "nothing chosen" when it is false; other fields never.
  return !field->NothingChosen() && !field->Empty();
}

// The loop goes on after the first filled field, so the read hook of every listed field runs and
// the text is complete. Fields sharing a placeholder add it once: A, B, A gives "A, B".
TPoleFormularza* ListaZaznaczonychPozycji(const std::vector<TFormNode*>& pLista,
                                          std::string& pText) {
  pText.clear();
  TPoleFormularza* first = nullptr;
  std::vector<std::string> seen;
  for (TFormNode* node : pLista) {
    if (!CzyZaznaczone(node)) continue;
    auto* field = static_cast<TPoleFormularza*>(node);
    if (first == nullptr) first = field;
    std::string placeholder = field->NumerPola();
    if (std::find(seen.begin(), seen.end(), placeholder) != seen.end()) continue;
    if (!pText.empty()) pText += ", ";
    pText += placeholder;
    seen.push_back(std::move(placeholder));
  }
  return first;
}

void AddErrorToFirstChecked(const std::vector<TFormNode*>& pLista, const TUserMsg& pMessage) {
  std::string positions;
  if (TPoleFormularza* first = ListaZaznaczonychPozycji(pLista, positions))
    first->AddErr(errHigh, pMessage, {TFormatArg(positions)});
}

void SplitTextIntoTwoFields(std::string_view pText, int pMinimum, TPoleFormularza* pSecond,
                            std::string& pFirst) {
  PodzialNaDwaPola split = PodzielNaDwaPola(pText, pMinimum);
  // pFirst is set even when there is no continuation field; the second part is then dropped.
  pFirst = std::move(split.first);
  if (pSecond == nullptr) return;
  switch (split.action) {
    case PodzialNaDwaPola::kUstaw:
      pSecond->SetAsVariant(Variant::FromString(std::move(split.second)));
      break;
    case PodzialNaDwaPola::kWyczysc:
      pSecond->SetAsVariant(Variant::FromString(std::string()));
      break;
    case PodzialNaDwaPola::kBezZmian:
      break;
  }
}

TCustomObjectList::TCustomObjectList() {
  FSortList.SetSorted(true);
  FSortList.SetDuplicates(vaxo::dupIgnore);
}

int TCustomObjectList::Add(TFormNode* obj) {
  if (obj == nullptr) throw vaxo::Exception("Nie można dodać pustego obiektu do listy.");
  std::string key = std::to_string(obj->ID());
  int at = 0;
  if (FSortList.Find(key, at)) return -1;
  FList.push_back(obj);
  FSortList.AddObject(std::move(key), obj);
  return static_cast<int>(FList.size()) - 1;
}

void TCustomObjectList::Clear() {
  FSortList.Clear();
  FList.clear();
}

bool TCustomObjectList::Find(std::string_view SID, int& index) const {
  int at = 0;
  if (!FSortList.Find(SID, at)) return false;
  const auto* node = FSortList.ObjectAs<TFormNode>(at);
  // The place found is one among the sorted keys, where "10" comes before "9", so the index in
  // FList has to be searched for by pointer. An unknown identifier leaves index untouched.
  index = static_cast<int>(std::find(FList.begin(), FList.end(), node) - FList.begin());
  return true;
}

TFormNode* TCustomObjectList::GetItems(int index) const {
  // Checked before the cast, which would turn a negative index into a huge unsigned one.
  if (index < 0 || index >= Count())
    throw vaxo::Exception("Indeks listy poza zakresem (" + std::to_string(index) + ").");
  return FList[static_cast<std::size_t>(index)];
}

}  // namespace calc
