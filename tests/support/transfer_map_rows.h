#pragma once
// A check over every row of a map's part, for the tests of the maps: after
// the part ran on a wrapper, each row that binds a position is found
// through the wrapper by its symbol (numbered ones also by their number),
// by its analytic path, shows the field its path names and the caption of
// its position-table row (else the map's own), and hangs on its parent.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/maps/analytic_paths.h"
#include "calc/maps/transfer_map.h"
#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/items/check_box_groups.h"
#include "calc/transfer/items/data_transfer_item.h"

namespace calc::test {

// How many rows of each kind the check met.
struct TWierszeSprawdzone {
  int pozycje = 0;
  int podpozycje = 0;
  int kratki = 0;
};

// The number an item registered under the symbol carries: the symbol read
// as a decimal number, 0 for any other symbol.
inline std::uint16_t NumerSymbolu(const std::string& ASymbol) {
  if (ASymbol.empty() || ASymbol.size() > 5) return 0;
  unsigned wartosc = 0;
  for (char c : ASymbol) {
    if (c < '0' || c > '9') return 0;
    wartosc = wartosc * 10 + static_cast<unsigned>(c - '0');
  }
  return wartosc <= 65535 ? static_cast<std::uint16_t>(wartosc) : 0;
}

inline TWierszeSprawdzone SprawdzWierszeCzesci(const TMapaTransferu& AMapa, std::size_t ACzesc,
                                               TDataTransferForm& AWrapper) {
  TWierszeSprawdzone liczby;
  const TCzescMapy& czesc = AMapa.Czesc(ACzesc);
  const TRozwiazywaczSciezek sciezki(AWrapper.Form(), AMapa.Aliasy());
  for (std::span<const TWierszMapy> wiersze : czesc.Wiersze)
    for (const TWierszMapy& w : wiersze) {
      if (w.Rodzaj != TRodzajWierszaMapy::Pozycja && w.Rodzaj != TRodzajWierszaMapy::Podpozycja &&
          w.Rodzaj != TRodzajWierszaMapy::Kratka && w.Rodzaj != TRodzajWierszaMapy::Grupa)
        continue;
      const std::string sciezka = TMapaTransferu::PelnaSciezka(czesc, w);
      SCOPED_TRACE(sciezka);
      const std::string symbol = TMapaTransferu::SymbolWiersza(w, w.Rodzic);
      TDataTransferItem* item = AWrapper.FindItem(symbol);
      if (item == nullptr) {
        ADD_FAILURE() << "no item " << symbol;
        continue;
      }
      EXPECT_EQ(item->GetSymbol(), symbol);
      EXPECT_EQ(item->GetAnalytic(), sciezka);
      EXPECT_EQ(AWrapper.FindItemByAnalytic(sciezka), item);
      auto* zPolem = dynamic_cast<TDataTransferItemWithPF*>(item);
      if (zPolem == nullptr) {
        ADD_FAILURE() << "item " << symbol << " shows no field";
        continue;
      }
      EXPECT_NE(zPolem->PF(), nullptr);
      EXPECT_EQ(zPolem->PF(), sciezki.Pole(w.Sciezka));
      // Without a row a numbered position bound with no caption of its own
      // takes its number as the caption.
      const std::string podpis = !w.MaWiersz
                                     ? (w.Podpis.empty() && w.Rodzaj == TRodzajWierszaMapy::Pozycja
                                            ? std::to_string(w.NrPola)
                                            : std::string(w.Podpis))
                                 : !w.WierszPodpis.empty() ? std::string(w.WierszPodpis)
                                                           : std::string(w.WierszSymbol);
      EXPECT_EQ(item->UserSymbol(), podpis);
      switch (w.Rodzaj) {
        case TRodzajWierszaMapy::Pozycja:
          ++liczby.pozycje;
          EXPECT_EQ(AWrapper.FindItem(w.NrPola), item);
          EXPECT_EQ(item->GetnrPola(), w.NrPola);
          EXPECT_EQ(item->GetUserSymbol(), podpis.empty() ? std::to_string(w.NrPola) : podpis);
          break;
        case TRodzajWierszaMapy::Podpozycja:
          ++liczby.podpozycje;
          // A box bound as a sub-position that joins a group ("49a_1" under
          // 49) hangs on the group, which hangs on the parent.
          if (auto* kratka = dynamic_cast<TDataTransferBool*>(item);
              kratka != nullptr && kratka->Bits() != nullptr &&
              w.Symbol.find('_') != std::string_view::npos)
            EXPECT_EQ(kratka->Bits()->ParentItem(), AWrapper.FindItem(w.Rodzic));
          else
            EXPECT_EQ(item->ParentItem(), AWrapper.FindItem(w.Rodzic));
          EXPECT_EQ(item->GetnrPola(), NumerSymbolu(symbol));
          break;
        case TRodzajWierszaMapy::Grupa:
          // An option group bound as one item carries its group number.
          ++liczby.kratki;
          EXPECT_EQ(item->GetnrPola(), NumerSymbolu(symbol));
          break;
        default:
          ++liczby.kratki;
          EXPECT_EQ(item->GetnrPola(), 0);
          break;
      }
    }
  EXPECT_TRUE(AMapa.Oczekujace(ACzesc, AWrapper.Form()).empty());
  return liczby;
}

}  // namespace calc::test
