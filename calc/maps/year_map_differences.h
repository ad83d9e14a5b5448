#pragma once
// A year whose forms differ from the 2018 forms only in small, regular ways
// binds them through the rows of the 2018 maps with its differences laid
// over them, the way YearTraits carries the year differences of the rules:
// a row is written once, and the year says only where it departs.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/maps/transfer_map.h"

namespace calc {

// A box the year binds (and its position table names) under another symbol.
struct TZmianaSymbolu {
  std::string_view Z;
  std::string_view Na;
};

struct TRozniceMapyRoku {
  // The numbered positions carry no caption of their own ("7-9").
  bool PozycjeBezPodpisow = false;
  // The sub-position of an option group names the group's node without the
  // kind of value (".Wyliczeniowy") and has its row in the position table.
  bool GrupyBezRodzajuWartosci = false;
  std::span<const TZmianaSymbolu> ZmianySymboli;
};

// The map of a year made of one part of a 2018 map: that part's rows with
// the year's differences, under the year's own prefix, with the 2018 map's
// aliases. Made once, when the year's library loads.
class TMapaRokuZMapy2018 {
 public:
  TMapaRokuZMapy2018(std::string ANazwa, const TMapaTransferu& AMapa2018, std::size_t ACzesc,
                     std::string_view APrefiks, const TRozniceMapyRoku& ARoznice);
  TMapaRokuZMapy2018(const TMapaRokuZMapy2018&) = delete;
  TMapaRokuZMapy2018& operator=(const TMapaRokuZMapy2018&) = delete;

  const TMapaTransferu& Mapa() const noexcept { return FMapa; }

 private:
  // Declared before the map, which views them.
  std::vector<TWierszMapy> FWiersze;
  TMapaTransferu FMapa;
};

// The rows of ACzesc, in the order they are bound, with ARoznice applied.
std::vector<TWierszMapy> WierszeZRoznicami(const TCzescMapy& ACzesc,
                                           const TRozniceMapyRoku& ARoznice);

}  // namespace calc
