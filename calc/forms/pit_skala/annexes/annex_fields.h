#pragma once
// Fields of the annexes of a return read by the return's rules. The return
// never includes an annex's model: it finds the annexes in its lists and the
// fields in an annex by their class names (the names the annex models give
// their positions), so a rule reads nothing while the library has no model
// of that annex.
#include <string_view>
#include <vector>

#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/form/form_lists.h"

namespace calc {

// The annexes of the list in its order; reading the list links a calculating
// reader to it, so the reader is calculated again when annexes come and go.
std::vector<TFormularz*> ZalacznikiListy(TFormulDataList* pLista);

// The first field of the annex, depth first in creation order, whose class is
// the one named or derives from it; nullptr when there is none.
TPoleFormularza* PoleZalacznika(TFormNode* pZalacznik, std::string_view pKlasa);

// The item of the class named in the option group; nullptr when there is none.
TEnumItem* ElementGrupy(TPFEnum* pGrupa, std::string_view pKlasa);

}  // namespace calc
