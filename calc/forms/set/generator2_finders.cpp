#include "calc/forms/set/generator2_finders.h"

#include "calc/forms/common/person_context.h"
#include "calc/forms/set/form_set.h"

namespace calc::generator2 {

std::vector<TCustomFormularzKogoData*> FormularzeKlasy(TZestawFormularzy& pZestaw,
                                                       std::string_view pKlasa) {
  std::vector<TCustomFormularzKogoData*> formy;
  const int count = pZestaw.Count();
  for (int i = 0; i < count; ++i) {
    TFormularz* form = pZestaw.GetItem(i);
    if (form != nullptr && form->Is<TCustomFormularzKogoData>() && JestWezlemKlasy(form, pKlasa))
      formy.push_back(static_cast<TCustomFormularzKogoData*>(form));
  }
  return formy;
}

namespace {
void ZbierzZalaczniki(TFormNode* pNode, std::string_view pKlasa, std::vector<TFormularz*>& vZal) {
  for (TFormNode* child : pNode->Childs()) {
    if (child->IsForm()) {
      if (JestWezlemKlasy(child, pKlasa)) vZal.push_back(static_cast<TFormularz*>(child));
      continue;
    }
    if (child->Is<TPoleFormularza>()) continue;
    if (child->Is<TFormulDataList>()) static_cast<TFormulDataList*>(child)->Count();
    ZbierzZalaczniki(child, pKlasa, vZal);
  }
}
}  // namespace

std::vector<TFormularz*> ZalacznikiZeznania(TFormNode* pZeznanie, std::string_view pKlasa) {
  std::vector<TFormularz*> zalaczniki;
  if (pZeznanie != nullptr) ZbierzZalaczniki(pZeznanie, pKlasa, zalaczniki);
  return zalaczniki;
}

TPoleFormularza* PoleZeznania(TFormNode* pZeznanie, std::string_view pKlasa) {
  return static_cast<TPoleFormularza*>(WezelZeznania(pZeznanie, [pKlasa](TFormNode* pNode) {
    return pNode->Is<TPoleFormularza>() && JestWezlemKlasy(pNode, pKlasa);
  }));
}

}  // namespace calc::generator2
