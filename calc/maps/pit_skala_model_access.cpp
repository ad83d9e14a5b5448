// What the PIT-36/PIT-37 wrapper reaches of its model beyond the fields:
// the list of its PIT/D annex, so that a PIT/D is added to the return
// through the model's own adder and dropped from it.
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/transfer/wrappers/model_access.h"

namespace calc {

namespace {

TPITSkala* ModelListyPITD(TFormularz* AForm) {
  return AForm != nullptr && AForm->Is<TPITSkala>() ? static_cast<TPITSkala*>(AForm) : nullptr;
}

TFormulDataList* ListaPITDZeznaniaPITSkala(TFormularz* AForm, TKogoDane) {
  TPITSkala* pit = ModelListyPITD(AForm);
  return pit != nullptr ? pit->VaxoD : nullptr;
}

TFormularz* DodajPITDDoZeznaniaPITSkala(TFormularz* AForm, TKogoDane) {
  TPITSkala* pit = ModelListyPITD(AForm);
  return pit != nullptr && pit->VaxoD != nullptr ? pit->VaxoD->AddPITD() : nullptr;
}

const TListaZalacznikowModelu kListaPITDZeznaniaPITSkala{
    "TPITSkala", "TPITD", &ListaPITDZeznaniaPITSkala, &DodajPITDDoZeznaniaPITSkala};
const TRejestracjaDostepuDoModelu<TListaZalacznikowModelu> kRejestracjaListyPITDZeznaniaPITSkala(
    kListaPITDZeznaniaPITSkala);

}  // namespace

}  // namespace calc
