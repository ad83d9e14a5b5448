// What the wrapper of a PIT/TP report of 2018 reaches of its model beyond
// the fields: its own lists of further sheets (nested reports) and of
// ORD-ZU, so that the program adds them through the lists' adders. The
// lists are the report's children of their classes; the report's own
// header stays out of this layer.
#include "calc/engine/form/forms.h"
#include "calc/forms/common/annex_lists.h"
#include "calc/transfer/wrappers/own_attachment_lists.h"

namespace calc {

namespace {

constexpr std::string_view kKlasaRaportuPITTP = "TPITTPNew";

template <typename TLista, auto Dodawanie>
struct TListaRaportuPITTP {
  static TLista* Lista(TFormularz* AForm) {
    if (AForm == nullptr || AForm->ClassName() != kKlasaRaportuPITTP) return nullptr;
    for (TFormNode* dziecko : AForm->Childs())
      if (dziecko->Is<TLista>()) return static_cast<TLista*>(dziecko);
    return nullptr;
  }
  static TFormulDataList* Odczyt(TFormularz* AForm, TKogoDane) { return Lista(AForm); }
  static TFormularz* Dodaj(TFormularz* AForm, TKogoDane) {
    TLista* lista = Lista(AForm);
    return lista != nullptr ? (lista->*Dodawanie)() : nullptr;
  }
};

template <typename TDostep>
constexpr TListaZalacznikowModelu WierszRaportuPITTP(std::string_view AKlasaZalacznika) {
  return {kKlasaRaportuPITTP, AKlasaZalacznika, &TDostep::Odczyt, &TDostep::Dodaj};
}

const TListaZalacznikowModelu kListyRaportuPITTP[] = {
    WierszRaportuPITTP<TListaRaportuPITTP<TVaxoTPNew, &TVaxoTPNew::AddPITTPNew>>("TPITTPNew"),
    WierszRaportuPITTP<TListaRaportuPITTP<TORDZUy, &TORDZUy::AddORDZU>>("TORDZU"),
};

const TRejestracjaListModelu kRejestracjaListRaportuPITTP(kListyRaportuPITTP);

}  // namespace

}  // namespace calc
