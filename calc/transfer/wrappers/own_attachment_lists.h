#pragma once
// Lists of attachments that a form holds itself (the attachments belong to
// the form's person), reached through the list member and added through the
// list's own adder, and their registration for the life of the library.
#include <iterator>
#include <string_view>

#include "calc/engine/form/form_lists.h"
#include "calc/engine/form/forms.h"
#include "calc/transfer/wrappers/model_access.h"

namespace calc {

template <typename TForma, auto PoleListy, auto Dodawanie>
struct TListaWlasnaFormularza {
  static auto* Lista(TFormularz* AForm) {
    return AForm != nullptr && AForm->Is<TForma>() ? static_cast<TForma*>(AForm)->*PoleListy
                                                   : nullptr;
  }
  static TFormulDataList* Odczyt(TFormularz* AForm, TKogoDane) { return Lista(AForm); }
  static TFormularz* Dodaj(TFormularz* AForm, TKogoDane) {
    auto* lista = Lista(AForm);
    return lista != nullptr ? (lista->*Dodawanie)() : nullptr;
  }
  static constexpr TListaZalacznikowModelu Wiersz(std::string_view AKlasaFormularza,
                                                  std::string_view AKlasaZalacznika) {
    return {AKlasaFormularza, AKlasaZalacznika, &Odczyt, &Dodaj};
  }
};

// Registers a table of lists while it lives.
template <std::size_t N>
class TRejestracjaListModelu {
 public:
  explicit TRejestracjaListModelu(const TListaZalacznikowModelu (&AListy)[N]) : FListy(AListy) {
    for (const TListaZalacznikowModelu& lista : FListy)
      TRejestrDostepuDoModeli::Biblioteki().Rejestruj(lista);
  }
  ~TRejestracjaListModelu() {
    for (const TListaZalacznikowModelu& lista : FListy)
      TRejestrDostepuDoModeli::Biblioteki().Wycofaj(lista);
  }
  TRejestracjaListModelu(const TRejestracjaListModelu&) = delete;
  TRejestracjaListModelu& operator=(const TRejestracjaListModelu&) = delete;

 private:
  const TListaZalacznikowModelu (&FListy)[N];
};

}  // namespace calc
