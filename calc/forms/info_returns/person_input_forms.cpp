#include "calc/forms/info_returns/person_input_forms.h"

#include "calc/engine/tree/global_settings.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/info_returns/pitr.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"

namespace calc {

// ---------------------------------------------------------------------------
// The first input form of a person

// Asked while a form is being added, outside the calculation: the stored
// choices are read as they are, so that nothing is calculated half-way.
bool PierwszyFormularzWejsciowyOsoby(TZestawFormularzy* pZestaw, TKogoDane pKogoDane) {
  if (pZestaw == nullptr) return false;
  const int count = pZestaw->GetCountWithoutCalcInvok();
  for (int i = 0; i < count; ++i) {
    TFormularz* form = pZestaw->GetItem(i);
    if (form == nullptr || form->GetKogoForm() != pKogoDane) continue;
    if (form->Is<TPIT40A11A>()) return false;
    if (form->Is<TPIT11>() && static_cast<TPIT11*>(form)->Zakres->Uproszczony->RawValue())
      return false;
  }
  return true;
}

void WlaczAutomatycznyPodzialKwotPITWejsciowych(TZestawFormularzy* pZestaw, TKogoDane pKogoDane) {
  TCalcPodatnik* podatnik = PodatnikZestawu(pZestaw, pKogoDane);
  if (podatnik == nullptr) return;
  for (TPFLogiczne* przelacznik :
       {static_cast<TPFLogiczne*>(podatnik->PodzialOdliczOdDochPrzychRazemPITWejsc
                                      ->PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto),
        static_cast<TPFLogiczne*>(
            podatnik->PodzialSkladekZUSRazemPITWejsc->PodzialKwSkladekZUSPITWejscObliczAuto),
        static_cast<TPFLogiczne*>(podatnik->PodzialSkladekZdrowotnychRazemPITWejsc
                                      ->PodzialKwSkladekZdrowotnychPITWejscObliczAuto)}) {
    przelacznik->SetValue(true);
    przelacznik->SetIsResultField(false);
  }
}

void PierwszyFormularzWejsciowyUtworzony(TFormNode* pParent, TKogoDane pKogoDane,
                                         bool pWczytywany) {
  if (pParent == nullptr || !pParent->Is<TZestawFormularzy>()) return;
  if (pWczytywany || pParent->GlobalSettings().Loading() || pParent->GlobalSettings().LoadingData())
    return;
  auto* zestaw = static_cast<TZestawFormularzy*>(pParent);
  if (PierwszyFormularzWejsciowyOsoby(zestaw, pKogoDane))
    WlaczAutomatycznyPodzialKwotPITWejsciowych(zestaw, pKogoDane);
}

}  // namespace calc
