// What the PIT-28 wrapper reaches of its model beyond the fields: its annex
// lists, so that an annex is added to the return through the model's own
// adder (which refuses what the return or the settlement does not allow)
// and dropped from it. One row per list; the return's annexes have no
// person.
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit28/pit28_attachments.h"
#include "calc/transfer/wrappers/own_attachment_lists.h"

namespace calc {

namespace {

TPIT28* ZeznanieRyczaltoweModelu(TFormularz* AForm) {
  return AForm != nullptr && AForm->Is<TPIT28>() ? static_cast<TPIT28*>(AForm) : nullptr;
}

template <auto PoleListy, auto Dodawanie>
struct TListaZeznaniaPIT28 {
  static auto* Lista(TFormularz* AForm) {
    TPIT28* pit = ZeznanieRyczaltoweModelu(AForm);
    return pit != nullptr ? pit->*PoleListy : nullptr;
  }
  static TFormulDataList* Odczyt(TFormularz* AForm, TKogoDane) { return Lista(AForm); }
  static TFormularz* Dodaj(TFormularz* AForm, TKogoDane) {
    auto* lista = Lista(AForm);
    return lista != nullptr ? (lista->*Dodawanie)() : nullptr;
  }
};

template <typename TDostep>
constexpr TListaZalacznikowModelu WierszPIT28(std::string_view AKlasaZalacznika) {
  return {"TPIT28", AKlasaZalacznika, &TDostep::Odczyt, &TDostep::Dodaj};
}

using P28 = TPIT28;

const TListaZalacznikowModelu kListyZeznaniaPIT28[] = {
    WierszPIT28<TListaZeznaniaPIT28<&P28::PIT28_Vaxo28A, &TVaxo28A::AddPIT28A>>("TPIT28A"),
    WierszPIT28<TListaZeznaniaPIT28<&P28::PIT28_Vaxo28B, &TVaxo28B::AddPIT28B>>("TPIT28B"),
    WierszPIT28<TListaZeznaniaPIT28<&P28::PIT28_VaxoO, &TVaxoO::AddPITO>>("TPITO"),
    WierszPIT28<TListaZeznaniaPIT28<&P28::PIT28_VaxoD, &TPIT28_VaxoD::AddPITD>>("TPITD"),
    WierszPIT28<TListaZeznaniaPIT28<&P28::PIT28_Vaxo2K, &TPIT28_Vaxo2K::AddPIT2K>>("TPIT2K"),
    WierszPIT28<TListaZeznaniaPIT28<&P28::PIT28_SPRMTy, &TSPRMTy::AddSPRMT>>("TSPRMT"),
    WierszPIT28<TListaZeznaniaPIT28<&P28::PIT28_ORDZUy, &TORDZUy::AddORDZU>>("TORDZU"),
    WierszPIT28<TListaZeznaniaPIT28<&P28::PIT28_USPWy, &TUSPWy::AddUSPW>>("TUSPW"),
};

const TRejestracjaListModelu kRejestracjaListZeznaniaPIT28(kListyZeznaniaPIT28);

}  // namespace

}  // namespace calc
