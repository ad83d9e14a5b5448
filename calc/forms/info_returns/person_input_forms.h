#pragma once
// What the input forms (PIT-11, PIT-8C, PIT-40A/11A, PIT-R) do for their
// person beyond their own positions: the first input form of a person
// switches the automatic splits of his input-form amounts on, and a return
// takes a position of all the person's input forms over into its adding
// machine. Which input forms a person has is asked of his person in the set
// (TZapytaniaOsoby).
#include <string>
#include <vector>

#include "calc/engine/fields/form_field.h"
#include "calc/engine/form/whose_data.h"

namespace calc {

class TFormNode;
class TFormulDataList;

// A new PIT-11 or PIT-40A/11A is the person's first input form when the
// person has neither a PIT-11 of the domestic scope nor any PIT-40A/11A; the
// set's new form is not yet among its forms when this is asked.
bool PierwszyFormularzWejsciowyOsoby(TFormulDataList* pFormularze, TKogoDane pKogoDane);

// The step of a new PIT-11 or PIT-40A/11A made under pParent: when the parent
// is a set of forms, no saved form is being loaded (pWczytywany) and the form
// is the person's first input form, the person's switches of the automatic
// split of deductions, social and health contributions of the input forms are
// ticked, as values the person starts from rather than computed ones.
void PierwszyFormularzWejsciowyUtworzony(TFormNode* pParent, TKogoDane pKogoDane, bool pWczytywany);

// Adds to pCel's adding machine one calculated item per form whose position
// (pPozycja(form)) is filled, with the position's value and the description
// pOpis ("Dane z PIT-11" ...). Called by the target's own calculation: the
// items it added last time are dropped when the target is due again.
template <typename TForm, typename Pozycja>
void DodajDoSumatora(TPoleFormularza* pCel, const std::vector<TForm*>& pFormularze,
                     Pozycja&& pPozycja, const std::string& pOpis) {
  for (TForm* form : pFormularze) {
    TPoleFormularza* zrodlo = pPozycja(form);
    if (zrodlo == nullptr) continue;
    const Variant value = zrodlo->AsVariant();
    if (!value.IsUnassigned()) pCel->SumatorAdd(value, pOpis, true);
  }
}

}  // namespace calc
