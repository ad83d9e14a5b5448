/*
 * Gathers the annexes of one return that match a class name. The public function returns an empty
 * vector for a null return; otherwise a recursive walk fills the vector in tree order, stopping at
 * every form it meets, matching or not.
 */
#include "calc/forms/set/generator2_finders.h"

#include "calc/engine/fields/form_field.h"
#include "calc/forms/common/person_context.h"
#include "calc/forms/set/form_set.h"

namespace calc::generator2 {

namespace {
void ZbierzZalaczniki(TFormNode* pNode, std::string_view pKlasa, std::vector<TFormularz*>& vZal) {
  for (TFormNode* child : pNode->Childs()) {
    if (child->IsForm()) {
      if (JestWezlemKlasy(child, pKlasa)) vZal.push_back(static_cast<TFormularz*>(child));
      continue;
    }
    if (child->Is<TPoleFormularza>()) continue;
    // The count itself is dropped. The call is made for the read, and it comes before the walk
    // goes through the list's children.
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

}  // namespace calc::generator2
