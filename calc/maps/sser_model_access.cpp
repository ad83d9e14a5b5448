// What the SSE-R wrapper reaches of its model beyond the fields: its lists
// of SSE/A and SSE-R/A annexes, so that the program adds them through the
// information's own adders (which refuse the hundredth) and drops them.
#include "calc/forms/sse/sser.h"
#include "calc/transfer/wrappers/model_access.h"

namespace calc {

namespace {

TSSER* InformacjaSSER(TFormularz* AForm) {
  return AForm != nullptr && AForm->Is<TSSER>() ? static_cast<TSSER*>(AForm) : nullptr;
}

// A list of the information itself; its annexes belong to its person.
template <auto PoleListy, auto Dodawanie>
struct TListaZalacznikowSSER {
  static auto* Lista(TFormularz* AForm) {
    TSSER* sser = InformacjaSSER(AForm);
    return sser != nullptr ? sser->*PoleListy : nullptr;
  }
  static TFormulDataList* Odczyt(TFormularz* AForm, TKogoDane) { return Lista(AForm); }
  static TFormularz* Dodaj(TFormularz* AForm, TKogoDane) {
    auto* lista = Lista(AForm);
    return lista != nullptr ? (lista->*Dodawanie)() : nullptr;
  }
};

template <typename TDostep>
constexpr TListaZalacznikowModelu WierszSSER(std::string_view AKlasaZalacznika) {
  return {"TSSER", AKlasaZalacznika, &TDostep::Odczyt, &TDostep::Dodaj};
}

const TListaZalacznikowModelu kListyInformacjiSSER[] = {
    WierszSSER<TListaZalacznikowSSER<&TSSER::SSEAy, &TSSEAy::AddSSEA>>("TSSEA"),
    WierszSSER<TListaZalacznikowSSER<&TSSER::SSERAy, &TSSERAy::AddSSERA>>("TSSERA"),
};

// Registered for the life of the library.
struct TRejestracjaListInformacjiSSER {
  TRejestracjaListInformacjiSSER() {
    for (const TListaZalacznikowModelu& lista : kListyInformacjiSSER)
      TRejestrDostepuDoModeli::Biblioteki().Rejestruj(lista);
  }
  ~TRejestracjaListInformacjiSSER() {
    for (const TListaZalacznikowModelu& lista : kListyInformacjiSSER)
      TRejestrDostepuDoModeli::Biblioteki().Wycofaj(lista);
  }
};
const TRejestracjaListInformacjiSSER kRejestracjaListInformacjiSSER;

}  // namespace

}  // namespace calc
