/*
 * Looks up annexes, their fields and option items by class name; a null argument gives an empty
 * vector or nullptr, so one lookup's result can feed the next.
 */
#include "calc/forms/pit_skala/annexes/annex_fields.h"

#include "calc/forms/common/person_context.h"

namespace calc {

std::vector<TFormularz*> ZalacznikiListy(TFormulDataList* pLista) {
  std::vector<TFormularz*> zalaczniki;
  if (pLista == nullptr) return zalaczniki;
  const int n = pLista->Count();
  // Null items are skipped, so the result can be shorter than Count().
  for (int i = 0; i < n; ++i)
    if (TFormularz* zalacznik = pLista->GetItem(i)) zalaczniki.push_back(zalacznik);
  return zalaczniki;
}

TPoleFormularza* PoleZalacznika(TFormNode* pZalacznik, std::string_view pKlasa) {
  if (pZalacznik == nullptr) return nullptr;
  for (TFormNode* child : pZalacznik->Childs()) {
    // A matching node that is no TPoleFormularza is not returned, but its own children are still
    // searched.
    if (child->Is<TPoleFormularza>() && JestWezlemKlasy(child, pKlasa))
      return static_cast<TPoleFormularza*>(child);
    if (TPoleFormularza* pole = PoleZalacznika(child, pKlasa)) return pole;
  }
  return nullptr;
}

TEnumItem* ElementGrupy(TPFEnum* pGrupa, std::string_view pKlasa) {
  if (pGrupa == nullptr) return nullptr;
  for (int i = 0; i < pGrupa->EnumCount(); ++i)
    if (JestWezlemKlasy(pGrupa->GetItems(i), pKlasa)) return pGrupa->GetItems(i);
  return nullptr;
}

}  // namespace calc
