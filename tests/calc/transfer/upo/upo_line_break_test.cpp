// Where the printed receipt text breaks a line longer than 150 characters:
// at the first character that is no digit or letter among the ten after
// position 150, the break coming after it; with none there, at 150.
#include <gtest/gtest.h>

#include <string>

#include "calc/transfer/upo/upo_receipt.h"
#include "shared/string_list.h"

namespace calc::test::upo_wiersze {
namespace {

std::string Wydruk(const std::string& pTekst) {
  vaxo::TStringList lista;
  EXPECT_TRUE(ReadUPOXml(lista, "", pTekst, "", "|", false));
  return lista.Values("22");
}

TEST(UPOLineBreak, IsSearchedTenCharactersAfterPosition150) {
  const struct {
    const char* opis;
    std::string tekst;
    std::string wydruk;
  } przypadki[] = {
      // A space right after 150: the first of the ten.
      {"first of the ten", std::string(150, 'A') + " " + std::string(5, 'B'),
       std::string(150, 'A') + " |" + std::string(5, 'B') + "|"},
      // A space as the tenth character after 150 (the 160th): 159 + 1.
      {"tenth of the ten", std::string(159, 'A') + " " + std::string(5, 'B'),
       std::string(159, 'A') + " |" + std::string(5, 'B') + "|"},
      // The eleventh (the 161st) is too far: 150, then 10 + 1 + 5 = 16.
      {"eleventh", std::string(160, 'A') + " " + std::string(5, 'B'),
       std::string(150, 'A') + "|" + std::string(10, 'A') + " " + std::string(5, 'B') + "|"},
      // Any character that is no digit or letter ends the segment after it.
      {"a comma", std::string(155, '7') + "," + std::string(5, 'x'),
       std::string(155, '7') + ",|" + std::string(5, 'x') + "|"},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.opis);
    EXPECT_EQ(Wydruk(p.tekst), p.wydruk);
  }
}

}  // namespace
}  // namespace calc::test::upo_wiersze
