/*
 * Reports a signature that was typed into the form. An empty signature passes; a filled one gets a
 * message that depends on whose column it is and, for the spouse, on the kind of joint taxation.
 */
#include "calc/forms/pit_skala/settlement/refund_signatures.h"

#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pit_skala/settlement/refund_account.h"

namespace calc {

void TPITSkala_PodpisOsoby::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  // The caption is fixed when the node is created, from the column's person.
  PIT36PIT37_Podpis =
      MakeNode<TPIT36PIT37_Podpis>(this, PodatnikOnForm() ? "Podpis podatnika" : "Podpis małżonka");
}

void TPITSkala_PodpisOsoby::DoCheckErrors() {
  TFormulKogoData::DoCheckErrors();
  if (PIT36PIT37_Podpis->Empty()) return;
  if (PodatnikOnForm()) {
    PIT36PIT37_Podpis->AddErr(
        errMid,
        TUserMsg{"Na formularzu papierowym podatnik powinien złożyć własnoręczny podpis.", {}});
    return;
  }
  const TPITSkala* pit = PITSkalaWezla(this);
  // A spouse's column that is closed gets no message from here.
  if (pit == nullptr || !pit->WypelnianiePolMalzonkaDozwolone()) return;
  if (pit->OpodatkowanieZMalzonkiemZmarlym())
    PIT36PIT37_Podpis->AddErr(errMid, TUserMsg{"Nie należy wypełniać poz. %s.", {}},
                              {PIT36PIT37_Podpis->NumerPola()});
  else
    PIT36PIT37_Podpis->AddErr(
        errMid,
        TUserMsg{"Na formularzu papierowym małżonek powinien złożyć własnoręczny podpis.", {}});
}

}  // namespace calc
