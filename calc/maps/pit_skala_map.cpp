// The PIT-36/PIT-37 map: one position table for both returns, and the part
// of the return the model's form kind names.
#include "calc/engine/form/forms.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/maps/maps.h"
#include "calc/maps/pit_skala_rows.h"
#include "calc/transfer/wrappers/transfer_maps.h"

namespace calc {

namespace {

// Path segments whose nodes have other class names than "T" + the segment.
constexpr TAliasSciezki kAliasyWlasnePITSkala[] = {
    {"DaneIdentyfikacyjneOsobyFizycznej",
     "TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania"},
    {"NrDokumentu", "^TPFTekst"},
    {"UrzadSkarbowy", "TPITSkalaUrzadSkarbowy"},
    {"CelZlozenia", "TCelZlozeniaFormularza"},
    {"PIT36PIT37_WsposobPrzewidzianyArt29ust4ustawy",
     "TPIT36PIT37_WsposobPrzewidzianyArt29ust4ustawyPodatnika>^TPFLogiczne"},
    {"Tak", "TItemTak"},
    {"Nie", "TItemNie"},
    // The boxes of the person who attaches PIT/D (not a person segment).
    {"Podatnik", "TPodatnikEnumItem"},
    {"Malzonek", "TMalzonekEnumItem"},
    // Months 01 to 12 of the monthly tables.
    {"PIT36_NaleznZalArt44Ust1M##", "TPIT36_NaleznZalArt44Ust1M>^TKwotaCNieujemna[##]"},
    {"PIT36_NaleznPodatekArt30gM##", "TPIT36_NaleznPodatekArt30gM>^TKwotaCNieujemna[##]"},
    {"PIT36_ZaplaconPodatekArt30gM##", "TPIT36_ZaplaconPodatekArt30gM>^TKwotaCNieujemna[##]"},
    {"PIT36_ZaplaconZalArt44Ust1M##", "TPIT36_ZaplaconZalArt44Ust1M>^TKwotaCNieujemna[##]"},
    {"PIT36_ZryczPodDochArt44Ust1bM##", "TPIT36_ZryczPodDochArt44Ust1bOsoby>^TKwotaCNieujemna[##]"},
    {"PIT36_OdsetkiArt22eUst1Pkt4IUst2M##",
     "TPIT36_OdsetkiArt22eUst1Pkt4IUst2Osoby>^TKwotaCNieujemna[##]"},
    {"PIT36_NalezneZalArt44Ust1a1cI7UstawyM##",
     "TPIT36_NalezneZalArt44Ust1a1cI7UstawyOsoby>^TKwotaCNieujemna[##]"},
};
constexpr auto kAliasyMapyPITSkala = PolaczAliasy(kAliasyWlasnePITSkala, kAliasyDanychOsoby);

TPITSkala* ModelPITSkala(TFormularz* AForm) {
  return AForm != nullptr && AForm->Is<TPITSkala>() ? static_cast<TPITSkala*>(AForm) : nullptr;
}

}  // namespace

const TMapaTransferu& MapaPITSkala() {
  static const TMapaTransferu mapa(
      "TransferPITSkala",
      {{"PIT36.PIT36PIT37.",
        {WierszePIT36Naglowek(), WierszeNaglowkaPITSkali(), WierszePIT36DaneOsob(),
         WierszePIT36Dochody(), WierszePIT36Podatek()}},
       {"PIT37.PIT36PIT37.", {WierszePIT37Naglowek(), WierszeNaglowkaPITSkali(), WierszePIT37()}}},
      kAliasyMapyPITSkala);
  return mapa;
}

bool TransferPITSkala_IsMalzonkowRazem(TDataTransferForm* AWrapper) {
  return MalzonkowieRozliczajaSieRazem(nullptr, AWrapper);
}

void TransferPITSkala_PIT36(TFormularz* AForm, TDataTransferForm* AWrapper) {
  if (ModelPITSkala(AForm) == nullptr) return;
  MapaPITSkala().Uruchom(kCzescPIT36, AForm, AWrapper,
                         MalzonkowieRozliczajaSieRazem(AForm, AWrapper));
}

void TransferPITSkala_PIT37(TFormularz* AForm, TDataTransferForm* AWrapper) {
  if (ModelPITSkala(AForm) == nullptr) return;
  MapaPITSkala().Uruchom(kCzescPIT37, AForm, AWrapper,
                         MalzonkowieRozliczajaSieRazem(AForm, AWrapper));
}

void TransferPITSkala(TFormularz* AForm, TDataTransferForm* AWrapper) {
  TPITSkala* pit = ModelPITSkala(AForm);
  if (pit == nullptr) return;
  // The table numbers the positions of the 2018 forms; a year numbered
  // otherwise has its own map, and without one shows no positions rather
  // than wrong ones.
  if (!ThisYear().NumeracjaPozycjiPITSkala2018) {
    const TMapyZeznanRoku* roku = MapyZeznanRoku();
    if (roku != nullptr && roku->PITSkala != nullptr)
      roku->PITSkala->Uruchom(pit->JestPIT36() ? kCzescPIT36 : kCzescPIT37, AForm, AWrapper,
                              MalzonkowieRozliczajaSieRazem(AForm, AWrapper));
    return;
  }
  if (pit->JestPIT36())
    TransferPITSkala_PIT36(AForm, AWrapper);
  else
    TransferPITSkala_PIT37(AForm, AWrapper);
}

namespace {

const TRejestracjaMapy kRejestracjaMapyPITSkala(MapaPITSkala(), &TransferPITSkala);

}  // namespace

}  // namespace calc
