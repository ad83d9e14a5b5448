// The spouses' child relief of 2017 (art. 27f of the income tax act in its
// 2017 wording): the same 92,67 zł a month for the first child and the
// same income criterion of 112 000 zł for a single child, read from the
// 2017 rows of the limit table.
#include <gtest/gtest.h>

#include <optional>

#include "calc/forms/set/child_relief_spouses.h"
#include "calc/forms/set/form_set.h"
#include "support/pito_test_support.h"

namespace calc::test::ulga_malzonkow_2017 {
namespace {

using pito_wspolne::ZeznanieZPITO;

constexpr Currency Kwota(std::int64_t pZlote, std::int64_t pGrosze) {
  return Zlote(pZlote) + pGrosze * (kCurrencyUnitsPerZloty / 100);
}

std::optional<Currency> Wartosc(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

TEST(UlgaNaDzieciMalzonkow2017, ASingleSharedChildIsHalvedWithinTheCriterion) {
  struct TPrzypadek {
    const char* opis;
    Currency dochod_malzonka;
    std::optional<Currency> kazdemu;
  };
  const TPrzypadek przypadki[] = {
      // 60 000,00 + 52 000,00 = 112 000,00: 12 × 92,67 = 1 112,04, half 556,02
      {"at the limit", Zlote(52000), Kwota(556, 2)},
      // 60 000,00 + 52 000,01 = 112 000,01: no relief
      {"a grosz above", Kwota(52000, 1), std::nullopt},
  };
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    ZeznanieZPITO z(rroMalzonkowRazem);
    z.Podatek(Zlote(50000), 0);
    // Every return of the parents known: married all year is chosen.
    z.SposobUlgi(2);
    z.NazwijDziecko(1, "Ala");
    z.Miesiace(1, 1, 12, 1);
    z.Miesiace(1, 1, 12, 2);
    z.DochodIUbezpieczenia(kdPod, Zlote(60000), 0);
    z.DochodIUbezpieczenia(kdMal, p.dochod_malzonka, 0);
    z.Sprawdz();
    EXPECT_EQ(Wartosc(z.zestaw->PITO_KwWspolnaUlgaNaDzieci), Kwota(1112, 4));
    for (int kolumna = 1; kolumna <= 2; ++kolumna) {
      EXPECT_EQ(Wartosc(z.OsobaDziecka(1, kolumna)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci),
                p.kazdemu);
      EXPECT_EQ(Wartosc(z.UlgaNaDzieci(kolumna)->PITO_ppUlgaNaDzieci), p.kazdemu);
    }
  }
}

}  // namespace
}  // namespace calc::test::ulga_malzonkow_2017
