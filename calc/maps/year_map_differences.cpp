/*
 * Derives a year's rows from one part of a 2018 map. Each row is copied, adjusted and kept in
 * order, so a parent still comes before the rows that hang on it. The copies live in the object
 * and the map built afterwards views them.
 */
#include "calc/maps/year_map_differences.h"

#include <utility>

namespace calc {

namespace {

constexpr std::string_view kRodzajWartosciGrupy = ".Wyliczeniowy";

TWierszMapy ZRoznicami(TWierszMapy AWiersz, const TRozniceMapyRoku& ARoznice) {
  if (ARoznice.PozycjeBezPodpisow && AWiersz.Rodzaj == TRodzajWierszaMapy::Pozycja) {
    AWiersz.Podpis = {};
    AWiersz.WierszPodpis = {};
  }
  // Runs before the renaming below, so the table symbol copied here is renamed too. A path
  // "X.Wyliczeniowy" becomes "X".
  if (ARoznice.GrupyBezRodzajuWartosci && AWiersz.Rodzaj == TRodzajWierszaMapy::Podpozycja &&
      !AWiersz.MaWiersz && AWiersz.Sciezka.ends_with(kRodzajWartosciGrupy)) {
    AWiersz.Sciezka.remove_suffix(kRodzajWartosciGrupy.size());
    AWiersz.MaWiersz = true;
    AWiersz.WierszSymbol = AWiersz.Symbol;
  }
  // Changes apply in list order to the symbol as already changed: with 1 to 2 followed by 2 to 3,
  // a row 1 ends as 3.
  for (const TZmianaSymbolu& zmiana : ARoznice.ZmianySymboli) {
    if (AWiersz.Symbol == zmiana.Z) AWiersz.Symbol = zmiana.Na;
    if (AWiersz.WierszSymbol == zmiana.Z) AWiersz.WierszSymbol = zmiana.Na;
  }
  return AWiersz;
}

}  // namespace

std::vector<TWierszMapy> WierszeZRoznicami(const TCzescMapy& ACzesc,
                                           const TRozniceMapyRoku& ARoznice) {
  std::vector<TWierszMapy> wiersze;
  for (std::span<const TWierszMapy> fragment : ACzesc.Wiersze)
    for (const TWierszMapy& wiersz : fragment) wiersze.push_back(ZRoznicami(wiersz, ARoznice));
  return wiersze;
}

TMapaRokuZMapy2018::TMapaRokuZMapy2018(std::string ANazwa, const TMapaTransferu& AMapa2018,
                                       std::size_t ACzesc, std::string_view APrefiks,
                                       const TRozniceMapyRoku& ARoznice)
    : FWiersze(WierszeZRoznicami(AMapa2018.Czesc(ACzesc), ARoznice)),
      FMapa(std::move(ANazwa), {{APrefiks, {FWiersze}}}, AMapa2018.Aliasy()) {}

}  // namespace calc
