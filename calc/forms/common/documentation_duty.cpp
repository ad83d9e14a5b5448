#include "calc/forms/common/documentation_duty.h"

#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/person_context.h"

namespace calc {

TPytanieDokumentacjiPodatkowej::TRodzajZalacznika TPytanieDokumentacjiPodatkowej::RodzajZalacznika()
    const {
  const TFormularz* form = FormularzWezla(this);
  if (JestWezlemKlasy(form, "TPITDS")) return TRodzajZalacznika::rzPITDS;
  if (JestWezlemKlasy(form, "TPITB")) return TRodzajZalacznika::rzPITB;
  return TRodzajZalacznika::rzInny;
}

bool TPytanieDokumentacjiPodatkowej::PierwszyZalacznik() const {
  TFormularz* form = FormularzWezla(this);
  TFormNode* lista = form != nullptr ? form->Parent() : nullptr;
  if (lista == nullptr || !lista->Is<TFormulDataList>()) return true;
  return static_cast<TFormulDataList*>(lista)->ItemIndex(form) <= 0;
}

void TPytanieDokumentacjiPodatkowej::DoCheckErrors() {
  TPoleLogiczneTakNie::DoCheckErrors();
  const TRodzajZalacznika rodzaj = RodzajZalacznika();
  if (rodzaj == TRodzajZalacznika::rzInny) return;
  const bool odpowiedz = Tak->Value() || Nie->Value();
  if (PierwszyZalacznik()) {
    if (CheckAllErrors() && !odpowiedz) AddErr(errLow, TUserMsg{KomunikatBrakuOdpowiedzi(), {}});
    return;
  }
  if (rodzaj == TRodzajZalacznika::rzPITDS) {
    if (odpowiedz)
      AddErr(errLow, TUserMsg{"Poz. %s wypełnia się tylko na pierwszym %s.", {}},
             {NumerPola(), "PIT/DS"});
    return;
  }
  if (CheckAllErrors() && !odpowiedz)
    AddErr(errLow,
           TUserMsg{"Nie wypełniono poz. %s - e-wysyłka wymaga podania tej informacji na każdym "
                    "PIT/B.",
                    {}},
           {NumerPola()});
}

}  // namespace calc
