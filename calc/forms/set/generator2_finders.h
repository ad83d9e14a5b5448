#pragma once
// Finders of the second cross-form generator: the forms of a set by kind and
// the parts of a return by class, for the returns whose models the generator
// cannot include (PIT-28, PIT-36L, PIT-38, PIT-39, PIT-CFC and their
// annexes). A part is searched for in the return itself, never inside its
// annexes, so a class an annex shares with its return is not mistaken.
#include <string_view>
#include <vector>

#include "calc/engine/fields/form_field.h"
#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/forms.h"

namespace calc {

class TZestawFormularzy;

namespace generator2 {

// The first node below the return, depth first in creation order and not
// inside its annexes or annex lists, that answers the predicate.
template <typename Pred>
TFormNode* WezelZeznania(TFormNode* pZeznanie, Pred&& pPred) {
  if (pZeznanie == nullptr) return nullptr;
  for (TFormNode* child : pZeznanie->Childs()) {
    if (pPred(child)) return child;
    if (child->IsForm() || child->Is<TFormulDataList>()) continue;
    if (TFormNode* found = WezelZeznania(child, pPred)) return found;
  }
  return nullptr;
}

// The first node of the class T (or derived) below the return.
template <typename T>
T* WezelTypu(TFormNode* pZeznanie) {
  return static_cast<T*>(WezelZeznania(pZeznanie, [](TFormNode* pNode) { return pNode->Is<T>(); }));
}

// The annexes of the return of the class named (or derived), in tree order;
// annexes of annexes are not searched. The lists passed are read, so a
// calculating reader is linked to them.
std::vector<TFormularz*> ZalacznikiZeznania(TFormNode* pZeznanie, std::string_view pKlasa);

}  // namespace generator2
}  // namespace calc
