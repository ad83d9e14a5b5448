// What the PIT-36L wrapper reaches of its model beyond the fields: its annex
// lists, so that an annex is added to the return through the model's own
// adder (which refuses what the return does not allow) and dropped from it.
// One row per list; the OSDP lists of the two persons are reached through
// the return's pair by person. A list the year does not have answers none.
#include "calc/forms/pit36l/pit36l.h"
#include "calc/transfer/wrappers/own_attachment_lists.h"

namespace calc {

namespace {

TPIT36L* ZeznaniePIT36L(TFormularz* AForm) {
  return AForm != nullptr && AForm->Is<TPIT36L>() ? static_cast<TPIT36L*>(AForm) : nullptr;
}

// A list of the return itself (no person).
template <auto PoleListy, auto Dodawanie>
struct TListaZeznaniaPIT36L {
  static auto* Lista(TFormularz* AForm) {
    TPIT36L* pit = ZeznaniePIT36L(AForm);
    return pit != nullptr ? pit->*PoleListy : nullptr;
  }
  static TFormulDataList* Odczyt(TFormularz* AForm, TKogoDane) { return Lista(AForm); }
  static TFormularz* Dodaj(TFormularz* AForm, TKogoDane) {
    auto* lista = Lista(AForm);
    return lista != nullptr ? (lista->*Dodawanie)() : nullptr;
  }
};

// The OSDP list of one person, held in the return's pair.
struct TListaOSDPPIT36L {
  static TPIT36L_VaxoOSDP* Lista(TFormularz* AForm, TKogoDane AKogo) {
    TPIT36L* pit = ZeznaniePIT36L(AForm);
    return pit != nullptr && pit->VaxoOSDP != nullptr ? pit->VaxoOSDP->VaxoOSDPOsoby(AKogo)
                                                      : nullptr;
  }
  static TFormulDataList* Odczyt(TFormularz* AForm, TKogoDane AKogo) { return Lista(AForm, AKogo); }
  static TFormularz* Dodaj(TFormularz* AForm, TKogoDane AKogo) {
    TPIT36L_VaxoOSDP* lista = Lista(AForm, AKogo);
    return lista != nullptr ? lista->AddOSDP() : nullptr;
  }
};

template <typename TDostep>
constexpr TListaZalacznikowModelu WierszPIT36L(std::string_view AKlasaZalacznika) {
  return {"TPIT36L", AKlasaZalacznika, &TDostep::Odczyt, &TDostep::Dodaj};
}

using PL = TPIT36L;

const TListaZalacznikowModelu kListyZeznaniaPIT36L[] = {
    WierszPIT36L<TListaZeznaniaPIT36L<&PL::PIT36L_VaxoB, &TVaxoB::AddPITB>>("TPITB"),
    WierszPIT36L<TListaZeznaniaPIT36L<&PL::PIT36L_VaxoZ, &TVaxoZ::AddPITZ>>("TPITZ"),
    WierszPIT36L<TListaZeznaniaPIT36L<&PL::PIT36L_VaxoZG, &TVaxoZG::AddPITZG>>("TPITZG"),
    WierszPIT36L<TListaZeznaniaPIT36L<&PL::PIT36L_VaxoDS, &TVaxoDS::AddPITDS>>("TPITDS"),
    WierszPIT36L<TListaZeznaniaPIT36L<&PL::PIT36L_VaxoBR, &TVaxoBR::AddPITBR>>("TPITBR"),
    WierszPIT36L<TListaZeznaniaPIT36L<&PL::PIT36L_SPRMTy, &TSPRMTy::AddSPRMT>>("TSPRMT"),
    WierszPIT36L<TListaZeznaniaPIT36L<&PL::ORDZUy, &TORDZUy::AddORDZU>>("TORDZU"),
    WierszPIT36L<TListaZeznaniaPIT36L<&PL::USPWy, &TUSPWy::AddUSPW>>("TUSPW"),
    WierszPIT36L<TListaZeznaniaPIT36L<&PL::PIT36L_VaxoTP, &TVaxoTP::AddPITTP>>("TPITTP"),
    WierszPIT36L<TListaZeznaniaPIT36L<&PL::PIT36L_VaxoTPNew, &TVaxoTPNew::AddPITTPNew>>(
        "TPITTPNew"),
    WierszPIT36L<TListaZeznaniaPIT36L<&PL::PIT36L_VaxoMIT, &TVaxoMIT::AddPITMIT>>("TPITMIT"),
    WierszPIT36L<TListaOSDPPIT36L>("TOSDP"),
};

const TRejestracjaListModelu kRejestracjaListZeznaniaPIT36L(kListyZeznaniaPIT36L);

}  // namespace

}  // namespace calc
