// The maps of the information returns in the 2017 library: its forms have
// one version each, so each kind has one map, run whatever the form's
// version text, under a root without version ("PIT11."). They are the older
// 2018 versions (PIT-11 23, PIT-R 18, PIT-40A/11A 18, PIT-8C 8) but that the
// numbered rows carry no caption, the rows of the option groups name the
// group without the kind of value, and the PIT-40A/11A crosses out its
// identifiers in one group of two boxes.
#include "calc/maps/maps.h"
#include "calc/maps/year_map_differences.h"

namespace calc {

namespace {

constexpr TRozniceMapyRoku kRoznice2017{
    .PozycjeBezPodpisow = true, .GrupyBezRodzajuWartosci = true, .ZmianySymboli = {}};

// The PESEL's cross-out is the second box of the NIP's group ("121_2"),
// not a group of its own.
constexpr TZmianaSymbolu kZmianySymboliPIT40A11A_2017[] = {{"122_1", "121_2"}};

const TMapaTransferu& MapaPIT11_2017() {
  static const TMapaRokuZMapy2018 mapa("TransferPIT11", MapaPIT11(), kWersjaStarsza, "PIT11.",
                                       kRoznice2017);
  return mapa.Mapa();
}

const TMapaTransferu& MapaPITR_2017() {
  static const TMapaRokuZMapy2018 mapa("TransferPITR", MapaPITR(), kWersjaStarsza, "PITR.",
                                       kRoznice2017);
  return mapa.Mapa();
}

const TMapaTransferu& MapaPIT40A11A_2017() {
  static const TMapaRokuZMapy2018 mapa(
      "TransferPIT40A11A", MapaPIT40A11A(), kWersjaStarsza, "PIT40A11A.",
      {.PozycjeBezPodpisow = kRoznice2017.PozycjeBezPodpisow,
       .GrupyBezRodzajuWartosci = kRoznice2017.GrupyBezRodzajuWartosci,
       .ZmianySymboli = kZmianySymboliPIT40A11A_2017});
  return mapa.Mapa();
}

const TMapaTransferu& MapaPIT8C_2017() {
  static const TMapaRokuZMapy2018 mapa("TransferPIT8C", MapaPIT8C(), kWersjaStarsza, "PIT8C.",
                                       kRoznice2017);
  return mapa.Mapa();
}

// Made and checked when the library loads.
const TMapaTransferu& kSprawdzonaMapaPIT11_2017 = MapaPIT11_2017();
const TMapaTransferu& kSprawdzonaMapaPITR_2017 = MapaPITR_2017();
const TMapaTransferu& kSprawdzonaMapaPIT40A11A_2017 = MapaPIT40A11A_2017();
const TMapaTransferu& kSprawdzonaMapaPIT8C_2017 = MapaPIT8C_2017();

}  // namespace

const TMapyInformacjiRoku* MapyInformacjiRoku() {
  static const TMapyInformacjiRoku mapy{&MapaPIT11_2017(), &MapaPITR_2017(), &MapaPIT40A11A_2017(),
                                        &MapaPIT8C_2017()};
  return &mapy;
}

}  // namespace calc
