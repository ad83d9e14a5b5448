// Every form kind a set of the 2018 library can create has its map.
#include "support/every_kind_maps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace calc::test {
namespace {

TEST(MapyRodzajow, EveryKindOfThe2018LibraryHasItsMap) {
  const std::vector<TRodzajFormularzaZMapa> rodzaje = RodzajeFormularzyBiblioteki();
  // The returns, the information returns, the pages and the annexes of the
  // year, the NIP-7 with its three attachments among them.
  for (const char* klasa : {"TPITSkala", "TPIT28", "TZAP3", "TNIP7", "TNIP7IdZagr", "TNIP7AdrDzial",
                            "TNIP7RachDzial", "TSSERA", "TPITMIT", "UPO-A"})
    EXPECT_TRUE(std::any_of(rodzaje.begin(), rodzaje.end(), [&](const auto& r) {
      return r.Klasa == klasa;
    })) << klasa;
  SprawdzMapyWszystkichRodzajow({});
}

}  // namespace
}  // namespace calc::test
