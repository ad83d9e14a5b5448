// What the wrappers of the PIT-38, the PIT-39 and the PIT/CFC reach of their
// models beyond the fields: their annex lists (PIT/ZG, ORD-ZU, the payment
// order), so that a host adds an annex through the model's own adder.
// Without them no annex could be attached to these returns through the
// interface. The returns' annexes have no person.
#include "calc/forms/common/annex_lists.h"
#include "calc/forms/pit38/pit38.h"
#include "calc/forms/pit39/pit39.h"
#include "calc/forms/pitcfc/pitcfc.h"
#include "calc/transfer/wrappers/model_access.h"

namespace calc {

namespace {

// A list of the return of class TZeznanie that ALista picks, with its adder.
template <typename TZeznanie, auto ALista, auto ADodawanie>
struct TListaZeznania {
  static auto* Lista(TFormularz* AForm) {
    auto* pit =
        AForm != nullptr && AForm->Is<TZeznanie>() ? static_cast<TZeznanie*>(AForm) : nullptr;
    return pit != nullptr ? ALista(*pit) : nullptr;
  }
  static TFormulDataList* Odczyt(TFormularz* AForm, TKogoDane) { return Lista(AForm); }
  static TFormularz* Dodaj(TFormularz* AForm, TKogoDane) {
    auto* lista = Lista(AForm);
    return lista != nullptr ? (lista->*ADodawanie)() : nullptr;
  }
};

template <typename TDostep>
constexpr TListaZalacznikowModelu Wiersz(std::string_view AKlasa,
                                         std::string_view AKlasaZalacznika) {
  return {AKlasa, AKlasaZalacznika, &TDostep::Odczyt, &TDostep::Dodaj};
}

TVaxoZG* ZG38(TPIT38& p) { return p.InnePrzychody != nullptr ? p.InnePrzychody->VaxoZG : nullptr; }
TORDZUy* ORDZU38(TPIT38& p) { return p.ORDZUy; }
TUSPWy* USPW38(TPIT38& p) { return p.USPWy; }
TVaxoZG* ZG39(TPIT39& p) { return p.PIT39_VaxoZG; }
TORDZUy* ORDZU39(TPIT39& p) { return p.ORDZUy; }
TUSPWy* USPW39(TPIT39& p) { return p.USPWy; }
TORDZUy* ORDZUCFC(TPITCFC& p) { return p.ORDZUy; }
TUSPWy* USPWCFC(TPITCFC& p) { return p.USPWy; }

const TListaZalacznikowModelu kListyZeznanOdrebnych[] = {
    Wiersz<TListaZeznania<TPIT38, &ZG38, &TVaxoZG::AddPITZG>>("TPIT38", "TPITZG"),
    Wiersz<TListaZeznania<TPIT38, &ORDZU38, &TORDZUy::AddORDZU>>("TPIT38", "TORDZU"),
    Wiersz<TListaZeznania<TPIT38, &USPW38, &TUSPWy::AddUSPW>>("TPIT38", "TUSPW"),
    Wiersz<TListaZeznania<TPIT39, &ZG39, &TVaxoZG::AddPITZG>>("TPIT39", "TPITZG"),
    Wiersz<TListaZeznania<TPIT39, &ORDZU39, &TORDZUy::AddORDZU>>("TPIT39", "TORDZU"),
    Wiersz<TListaZeznania<TPIT39, &USPW39, &TUSPWy::AddUSPW>>("TPIT39", "TUSPW"),
    Wiersz<TListaZeznania<TPITCFC, &ORDZUCFC, &TORDZUy::AddORDZU>>("TPITCFC", "TORDZU"),
    Wiersz<TListaZeznania<TPITCFC, &USPWCFC, &TUSPWy::AddUSPW>>("TPITCFC", "TUSPW"),
};

// Registered for the life of the library.
struct TRejestracjaListZeznanOdrebnych {
  TRejestracjaListZeznanOdrebnych() {
    for (const TListaZalacznikowModelu& lista : kListyZeznanOdrebnych)
      TRejestrDostepuDoModeli::Biblioteki().Rejestruj(lista);
  }
  ~TRejestracjaListZeznanOdrebnych() {
    for (const TListaZalacznikowModelu& lista : kListyZeznanOdrebnych)
      TRejestrDostepuDoModeli::Biblioteki().Wycofaj(lista);
  }
};
const TRejestracjaListZeznanOdrebnych kRejestracjaListZeznanOdrebnych;

}  // namespace

}  // namespace calc
