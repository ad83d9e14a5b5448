// The position tables the library file carries hold exactly what the
// library's builder makes from its maps now: a map changed without the
// tables written again fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/transfer/positions/position_numbers.h"
#include "calc/transfer/transfer_global_lists.h"

namespace calc::test::positions {
namespace {

struct BuiltInPositionTables : ::testing::Test {
  BuiltInPositionTables() { ZapomnijTabelePozycji(); }
  ~BuiltInPositionTables() override { ZapomnijTabelePozycji(); }
};

TEST_F(BuiltInPositionTables, HoldEveryRowTheLibrarysMapsBuildAndNothingElse) {
  const std::vector<TPozycjaZbudowana> zbudowane = ZbudujTabelePozycji();
  const TTabelePozycjiWbudowane& wbudowane = WbudowaneTabelePozycji();
  // The library makes its forms: a table of a few rows would prove nothing.
  ASSERT_GT(zbudowane.size(), 1000u);
  ASSERT_EQ(wbudowane.Pozycje.size(), zbudowane.size());
  for (std::size_t i = 0; i < zbudowane.size(); ++i) {
    const TPozycjaZbudowana& z = zbudowane[i];
    const TWierszTabeliPozycji& w = wbudowane.Pozycje[i];
    ASSERT_EQ(w.Sciezka, z.Sciezka) << "row " << i;
    EXPECT_EQ(w.Numer, z.Numer) << z.Sciezka;
    EXPECT_EQ(w.MaLiczbe, z.MaLiczbe) << z.Sciezka;
    EXPECT_EQ(w.Liczba, z.Liczba) << z.Sciezka;
  }

  // What the build left in the global lists: the section counts the maps
  // published (each map publishes its own, so other tests' counts do not
  // collide) and the paths the forms registered.
  ASSERT_FALSE(wbudowane.LiczbySekcji.empty());
  for (const TLiczbaSekcjiTabeli& liczba : wbudowane.LiczbySekcji) {
    std::int32_t value = -1;
    EXPECT_TRUE(GlobalIntegerValuesList().Find(liczba.Wzor, value)) << liczba.Wzor;
    EXPECT_EQ(value, liczba.Liczba) << liczba.Wzor;
  }
  ASSERT_GT(wbudowane.Sciezki.size(), 1000u);
  for (const TSciezkaSymboluTabeli& sciezka : wbudowane.Sciezki) {
    std::string symbol, klasa;
    EXPECT_TRUE(GlobalAnalyticAndSymbolList().FindByAnalytic(sciezka.Sciezka, symbol, klasa))
        << sciezka.Sciezka;
    EXPECT_EQ(symbol, sciezka.Symbol) << sciezka.Sciezka;
    EXPECT_EQ(klasa, sciezka.Klasa) << sciezka.Sciezka;
  }
}

TEST_F(BuiltInPositionTables, AnswerLookupsAsTheTablesBuiltFromTheMaps) {
  // Every path once from the tables built here, then from the registered
  // ones, in letter cases the program does not write.
  const std::vector<TPozycjaZbudowana> zbudowane = ZbudujTabelePozycji();
  ASSERT_FALSE(zbudowane.empty());
  std::vector<std::string> numery;
  std::vector<std::int32_t> liczby;
  std::vector<bool> znalezione;
  const auto zapytaj = [&](const std::string& sciezka) {
    numery.push_back(ConvertAnalyticToFieldNumber(sciezka));
    std::int32_t value = -1;
    znalezione.push_back(FindIntegerValue(sciezka, value));
    liczby.push_back(value);
  };
  std::vector<std::string> sciezki;
  for (std::size_t i = 0; i < zbudowane.size(); i += 7) {
    std::string sciezka = zbudowane[i].Sciezka;
    for (std::size_t j = 0; j < sciezka.size(); j += 2)
      if (sciezka[j] >= 'a' && sciezka[j] <= 'z') sciezka[j] = static_cast<char>(sciezka[j] - 32);
    sciezki.push_back(sciezka);
  }
  sciezki.push_back("cPIT37.NieMaTakiejŚcieżki");
  for (const std::string& s : sciezki) zapytaj(s);
  // The paths answer numbers, not only the one that is not there.
  ASSERT_LT(std::count(numery.begin(), numery.end(), std::string()), 10);

  const std::vector<std::string> numeryZMap = numery;
  const std::vector<std::int32_t> liczbyZMap = liczby;
  const std::vector<bool> znalezioneZMap = znalezione;
  numery.clear();
  liczby.clear();
  znalezione.clear();
  ZapomnijTabelePozycji();
  UstawWbudowaneTabelePozycji(&WbudowaneTabelePozycji());
  EXPECT_FALSE(TabelePozycjiZbudowane());
  for (const std::string& s : sciezki) zapytaj(s);
  EXPECT_TRUE(TabelePozycjiZbudowane());
  EXPECT_EQ(numery, numeryZMap);
  EXPECT_EQ(liczby, liczbyZMap);
  EXPECT_EQ(znalezione, znalezioneZMap);
  EXPECT_EQ(numery.back(), "");
  EXPECT_FALSE(znalezione.back());
}

}  // namespace
}  // namespace calc::test::positions
