// The domestic revenue of other sources: the sickness benefits of the
// person's PIT-11A forms, then the revenues of other sources of his PIT-11
// forms and the art. 20 ust. 1 revenue of his PIT-8C and PIT-11 forms
// (info_return_rules.h), as items of its adding machine.
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/pit_skala/info_return_rules.h"
#include "calc/forms/pit_skala/pensions_other_sources.h"
#include "calc/forms/pit_skala/person_columns.h"

namespace calc {

void TPIT36PIT37_ppKrajPrzychInneZrodla::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITSkala& pit = ZeznanieWezla(this);
  if (pit.JestPIT36())
    SetCaption(
        "Przychody z kraju z innych źródeł, niewymienionych w wierszach powyższych i w podpolach "
        "powyższych\r\n(wybierz właściwe podpole)");
  else if (pit.JestPIT37())
    SetCaption("Przychody z kraju z innych źródeł, niewymienionych w wierszach powyższych");
  if (!FazaObliczen(this)) return;
  Sumator()->ClearCalculated(this, ID());
  RegulaPIT40A11A(
      this, TRodzajInformacjiZUS::PIT11A,
      [](TPIT40A11A* pForm) -> TPoleFormularza* { return pForm->PrzychodZasilekPieniezny; },
      kOpisDanePIT11A);
  DodajPrzychodyInnychZrodelZPIT11IPIT8C(this);
}

}  // namespace calc
