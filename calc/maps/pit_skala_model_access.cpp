// What the PIT-36/PIT-37 wrapper reaches of its model beyond the fields: its
// annex lists, so that an annex is added to the return through the model's
// own adder (which refuses what the return does not allow) and dropped from
// it. One row per list; the lists of the two persons are reached through
// their spouses' pairs by person.
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/transfer/wrappers/own_attachment_lists.h"

namespace calc {

namespace {

TPITSkala* ZeznaniePITSkala(TFormularz* AForm) {
  return AForm != nullptr && AForm->Is<TPITSkala>() ? static_cast<TPITSkala*>(AForm) : nullptr;
}

// A list of the return itself (no person).
template <auto PoleListy, auto Dodawanie>
struct TListaZeznaniaPITSkala {
  static auto* Lista(TFormularz* AForm) {
    TPITSkala* pit = ZeznaniePITSkala(AForm);
    return pit != nullptr ? pit->*PoleListy : nullptr;
  }
  static TFormulDataList* Odczyt(TFormularz* AForm, TKogoDane) { return Lista(AForm); }
  static TFormularz* Dodaj(TFormularz* AForm, TKogoDane) {
    auto* lista = Lista(AForm);
    return lista != nullptr ? (lista->*Dodawanie)() : nullptr;
  }
};

// A list of one person, held in a spouses' pair of the return.
template <auto PolePary, auto ListaOsoby, auto Dodawanie>
struct TListaOsobyPITSkala {
  static auto* Lista(TFormularz* AForm, TKogoDane AKogo) {
    TPITSkala* pit = ZeznaniePITSkala(AForm);
    auto* para = pit != nullptr ? pit->*PolePary : nullptr;
    return para != nullptr ? (para->*ListaOsoby)(AKogo) : nullptr;
  }
  static TFormulDataList* Odczyt(TFormularz* AForm, TKogoDane AKogo) { return Lista(AForm, AKogo); }
  static TFormularz* Dodaj(TFormularz* AForm, TKogoDane AKogo) {
    auto* lista = Lista(AForm, AKogo);
    return lista != nullptr ? (lista->*Dodawanie)() : nullptr;
  }
};

template <typename TDostep>
constexpr TListaZalacznikowModelu Wiersz(std::string_view AKlasaZalacznika) {
  return {"TPITSkala", AKlasaZalacznika, &TDostep::Odczyt, &TDostep::Dodaj};
}

using P = TPITSkala;

const TListaZalacznikowModelu kListyZeznaniaPITSkala[] = {
    Wiersz<TListaZeznaniaPITSkala<&P::VaxoD, &TVaxoD::AddPITD>>("TPITD"),
    Wiersz<TListaZeznaniaPITSkala<&P::Vaxo2K, &TVaxo2K::AddPIT2K>>("TPIT2K"),
    Wiersz<TListaZeznaniaPITSkala<&P::VaxoO, &TVaxoO::AddPITO>>("TPITO"),
    Wiersz<TListaZeznaniaPITSkala<&P::ORDZUy, &TORDZUy::AddORDZU>>("TORDZU"),
    Wiersz<TListaZeznaniaPITSkala<&P::USPWy, &TUSPWy::AddUSPW>>("TUSPW"),
    Wiersz<TListaOsobyPITSkala<&P::VaxoB, &TPIT36_VaxoBMalzonkow::VaxoBOsoby, &TVaxoB::AddPITB>>(
        "TPITB"),
    Wiersz<TListaOsobyPITSkala<&P::VaxoZ, &TPIT36_VaxoZMalzonkow::VaxoZOsoby, &TVaxoZ::AddPITZ>>(
        "TPITZ"),
    Wiersz<
        TListaOsobyPITSkala<&P::VaxoZG, &TPIT36_VaxoZGMalzonkow::VaxoZGOsoby, &TVaxoZG::AddPITZG>>(
        "TPITZG"),
    Wiersz<TListaOsobyPITSkala<&P::VaxoM, &TPIT36_VaxoMMalzonkow::VaxoMOsoby, &TVaxoM::AddPITM>>(
        "TPITM"),
    Wiersz<
        TListaOsobyPITSkala<&P::VaxoDS, &TPIT36_VaxoDSMalzonkow::VaxoDSOsoby, &TVaxoDS::AddPITDS>>(
        "TPITDS"),
    Wiersz<
        TListaOsobyPITSkala<&P::VaxoBR, &TPIT36_VaxoBRMalzonkow::VaxoBROsoby, &TVaxoBR::AddPITBR>>(
        "TPITBR"),
    Wiersz<
        TListaOsobyPITSkala<&P::VaxoTP, &TPIT36_VaxoTPMalzonkow::VaxoTPOsoby, &TVaxoTP::AddPITTP>>(
        "TPITTP"),
    Wiersz<TListaOsobyPITSkala<&P::VaxoTPNew, &TPIT36_VaxoTPNewMalzonkow::VaxoTPNewOsoby,
                               &TVaxoTPNew::AddPITTPNew>>("TPITTPNew"),
    Wiersz<TListaOsobyPITSkala<&P::VaxoMIT, &TPIT36_VaxoMITMalzonkow::VaxoMITOsoby,
                               &TVaxoMIT::AddPITMIT>>("TPITMIT"),
    Wiersz<TListaOsobyPITSkala<&P::VaxoOSDP, &TPIT36_VaxoOSDPMalzonkow::VaxoOSDPOsoby,
                               &TVaxoOSDP::AddOSDP>>("TOSDP"),
    Wiersz<
        TListaOsobyPITSkala<&P::SPRMTy, &TPIT36_SPRMTyMalzonkow::SPRMTyOsoby, &TSPRMTy::AddSPRMT>>(
        "TSPRMT"),
    Wiersz<TListaOsobyPITSkala<&P::SSERy, &TSSERyMalzonkow::SSERyOsoby, &TSSERy::AddSSER>>("TSSER"),
};

const TRejestracjaListModelu kRejestracjaListZeznaniaPITSkala(kListyZeznaniaPITSkala);

}  // namespace

}  // namespace calc
