#include "calc/forms/info_returns/person_input_forms.h"

#include "calc/engine/form/form_lists.h"
#include "calc/engine/set/return_set_queries.h"
#include "calc/engine/tree/global_settings.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/info_returns/pitr.h"

namespace calc {

// ---------------------------------------------------------------------------
// The first input form of a person

// Asked while a form is being added, outside the calculation: the stored
// choices are read as they are, so that nothing is calculated half-way.
bool PierwszyFormularzWejsciowyOsoby(TFormulDataList* pFormularze, TKogoDane pKogoDane) {
  if (pFormularze == nullptr) return false;
  const int count = pFormularze->GetCountWithoutCalcInvok();
  for (int i = 0; i < count; ++i) {
    TFormularz* form = pFormularze->GetItem(i);
    if (form == nullptr || form->GetKogoForm() != pKogoDane) continue;
    if (form->Is<TPIT40A11A>()) return false;
    if (form->Is<TPIT11>() && static_cast<TPIT11*>(form)->Zakres->Uproszczony->RawValue())
      return false;
  }
  return true;
}

void PierwszyFormularzWejsciowyUtworzony(TFormNode* pParent, TKogoDane pKogoDane,
                                         bool pWczytywany) {
  // Only the set of the tax year holds persons; the new form hangs on it.
  auto* zestaw = dynamic_cast<TZapytaniaZestawu*>(pParent);
  if (zestaw == nullptr) return;
  if (pWczytywany || pParent->GlobalSettings().Loading() || pParent->GlobalSettings().LoadingData())
    return;
  TZapytaniaOsoby* osoba = zestaw->Osoba(pKogoDane);
  if (osoba != nullptr &&
      PierwszyFormularzWejsciowyOsoby(dynamic_cast<TFormulDataList*>(pParent), pKogoDane))
    osoba->WlaczAutomatycznePodzialyFormularzyWejsciowych();
}

}  // namespace calc
