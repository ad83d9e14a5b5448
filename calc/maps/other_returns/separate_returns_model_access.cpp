// What the wrappers of the PIT-38, the PIT-39, the PIT/CFC and the PIT-16A
// and PIT-19A reach of their models beyond the fields: their annex lists
// (PIT/ZG, ORD-ZU, the payment order), so that a host adds an annex through
// the model's own adder. Without them no annex could be attached to these
// returns through the interface. The returns' annexes have no person.
#include "calc/forms/common/annex_lists.h"
#include "calc/forms/pit16a19a/pit16a.h"
#include "calc/forms/pit16a19a/pit19a.h"
#include "calc/forms/pit38/pit38.h"
#include "calc/forms/pit39/pit39.h"
#include "calc/forms/pitcfc/pitcfc.h"
#include "calc/transfer/wrappers/own_attachment_lists.h"

namespace calc {

namespace {

// The PIT-38's PIT/ZG list sits in its section of other revenue.
struct TListaZGPIT38 {
  static TVaxoZG* Lista(TFormularz* AForm) {
    auto* pit = AForm != nullptr && AForm->Is<TPIT38>() ? static_cast<TPIT38*>(AForm) : nullptr;
    return pit != nullptr && pit->InnePrzychody != nullptr ? pit->InnePrzychody->VaxoZG : nullptr;
  }
  static TFormulDataList* Odczyt(TFormularz* AForm, TKogoDane) { return Lista(AForm); }
  static TFormularz* Dodaj(TFormularz* AForm, TKogoDane) {
    TVaxoZG* lista = Lista(AForm);
    return lista != nullptr ? lista->AddPITZG() : nullptr;
  }
};

const TListaZalacznikowModelu kListyZeznanOdrebnych[] = {
    {"TPIT38", "TPITZG", &TListaZGPIT38::Odczyt, &TListaZGPIT38::Dodaj},
    TListaWlasnaFormularza<TPIT38, &TPIT38::ORDZUy, &TORDZUy::AddORDZU>::Wiersz("TPIT38", "TORDZU"),
    TListaWlasnaFormularza<TPIT38, &TPIT38::USPWy, &TUSPWy::AddUSPW>::Wiersz("TPIT38", "TUSPW"),
    TListaWlasnaFormularza<TPIT39, &TPIT39::PIT39_VaxoZG, &TVaxoZG::AddPITZG>::Wiersz("TPIT39",
                                                                                      "TPITZG"),
    TListaWlasnaFormularza<TPIT39, &TPIT39::ORDZUy, &TORDZUy::AddORDZU>::Wiersz("TPIT39", "TORDZU"),
    TListaWlasnaFormularza<TPIT39, &TPIT39::USPWy, &TUSPWy::AddUSPW>::Wiersz("TPIT39", "TUSPW"),
    TListaWlasnaFormularza<TPITCFC, &TPITCFC::ORDZUy, &TORDZUy::AddORDZU>::Wiersz("TPITCFC",
                                                                                  "TORDZU"),
    TListaWlasnaFormularza<TPITCFC, &TPITCFC::USPWy, &TUSPWy::AddUSPW>::Wiersz("TPITCFC", "TUSPW"),
    TListaWlasnaFormularza<TPIT16A, &TPIT16A::ORDZUy, &TORDZUy::AddORDZU>::Wiersz("TPIT16A",
                                                                                  "TORDZU"),
    TListaWlasnaFormularza<TPIT19A, &TPIT19A::ORDZUy, &TORDZUy::AddORDZU>::Wiersz("TPIT19A",
                                                                                  "TORDZU"),
};
const TRejestracjaListModelu kRejestracjaListZeznanOdrebnych(kListyZeznanOdrebnych);

}  // namespace

}  // namespace calc
