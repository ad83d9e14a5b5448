// What the NIP-7 wrapper reaches of its model beyond the fields: its three
// lists of attachments, so that the program adds each attachment through the
// list's own adder.
#include "calc/forms/nip7/nip7.h"
#include "calc/transfer/wrappers/model_access.h"

namespace calc {

namespace {

using nip7::TNIP7;

TNIP7* ZgloszenieNIP7(TFormularz* AForm) {
  return AForm != nullptr && AForm->Is<TNIP7>() ? static_cast<TNIP7*>(AForm) : nullptr;
}

// A list of the notification itself; its attachments belong to its person.
template <auto PoleListy, auto Dodawanie>
struct TListaZalacznikowNIP7 {
  static auto* Lista(TFormularz* AForm) {
    TNIP7* nip7 = ZgloszenieNIP7(AForm);
    return nip7 != nullptr ? nip7->*PoleListy : nullptr;
  }
  static TFormulDataList* Odczyt(TFormularz* AForm, TKogoDane) { return Lista(AForm); }
  static TFormularz* Dodaj(TFormularz* AForm, TKogoDane) {
    auto* lista = Lista(AForm);
    return lista != nullptr ? (lista->*Dodawanie)() : nullptr;
  }
};

template <typename TDostep>
constexpr TListaZalacznikowModelu WierszNIP7(std::string_view AKlasaZalacznika) {
  return {"TNIP7", AKlasaZalacznika, &TDostep::Odczyt, &TDostep::Dodaj};
}

const TListaZalacznikowModelu kListyZgloszeniaNIP7[] = {
    WierszNIP7<
        TListaZalacznikowNIP7<&TNIP7::FNIP7IdZagrList, &nip7::TNIP7IdZagrList::AddNIP7IdZagr>>(
        "TNIP7IdZagr"),
    WierszNIP7<TListaZalacznikowNIP7<&TNIP7::FNIP7AdrDzialList,
                                     &nip7::TNIP7AdrDzialList::AddNIP7AdrDzial>>("TNIP7AdrDzial"),
    WierszNIP7<TListaZalacznikowNIP7<&TNIP7::FNIP7RachDzialList,
                                     &nip7::TNIP7RachDzialList::AddNIP7RachDzial>>(
        "TNIP7RachDzial"),
};

// Registered for the life of the library.
struct TRejestracjaListZgloszeniaNIP7 {
  TRejestracjaListZgloszeniaNIP7() {
    for (const TListaZalacznikowModelu& lista : kListyZgloszeniaNIP7)
      TRejestrDostepuDoModeli::Biblioteki().Rejestruj(lista);
  }
  ~TRejestracjaListZgloszeniaNIP7() {
    for (const TListaZalacznikowModelu& lista : kListyZgloszeniaNIP7)
      TRejestrDostepuDoModeli::Biblioteki().Wycofaj(lista);
  }
};
const TRejestracjaListZgloszeniaNIP7 kRejestracjaListZgloszeniaNIP7;

}  // namespace

}  // namespace calc
