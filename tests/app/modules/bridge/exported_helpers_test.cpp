// The text and code-table helpers as another module sees them: through the
// program's library file, loaded by name from the program's folder.
#include "app/modules/bridge/exported_helpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "shared/module_loader.h"
#include "shared/utf8.h"
#include "support/test_paths.h"

namespace {

const std::string kLibrary = vaxo::testpaths::BinDir() + "/libVaxo2018NG.so";

class ExportedHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(lib_.Loaded()) << lib_.LastError(); }

  // Asks twice, as a caller must when the first buffer is too small.
  template <typename Call>
  static std::string Text(Call call) {
    std::size_t length = 0;
    char small[2] = {'x', 'x'};
    call(small, sizeof small, &length);
    std::string text(length + 1, '\0');
    call(text.data(), text.size(), &length);
    text.resize(length);
    return text;
  }

  vaxo::Module lib_{kLibrary};
};

TEST_F(ExportedHelpersTest, TextHelpers) {
  IntToRomanFunc intToRoman = nullptr;
  FormatujTekstFunc formatujTekst = nullptr;
  FormatTekstFunc formatTekst = nullptr;
  ASSERT_TRUE(lib_.Bind("IntToRoman", intToRoman));
  ASSERT_TRUE(lib_.Bind("FormatujTekst", formatujTekst));
  ASSERT_TRUE(lib_.Bind("FormatTekst", formatTekst));
  // Not the test program's own copy: the library answers from its code.
  EXPECT_NE(reinterpret_cast<void*>(intToRoman), reinterpret_cast<void*>(&IntToRoman));

  EXPECT_EQ(Text([&](char* r, std::size_t c, std::size_t* l) { intToRoman(r, c, l, 1994); }),
            "MCMXCIV");
  EXPECT_EQ(Text([&](char* r, std::size_t c, std::size_t* l) { intToRoman(r, c, l, 0); }), "");
  bool valid = false;
  EXPECT_EQ(Text([&](char* r, std::size_t c, std::size_t* l) {
              formatujTekst(r, c, l, 2, "01.02.2018", &valid);
            }),
            "01/02/2018");
  EXPECT_TRUE(valid);
  EXPECT_EQ(Text([&](char* r, std::size_t c, std::size_t* l) {
              formatujTekst(r, c, l, 1, nullptr, nullptr);
            }),
            "");
  EXPECT_EQ(Text([&](char* r, std::size_t c, std::size_t* l) {
              formatTekst(r, c, l, "Łódź 90-001", 1, 4, 0, 0);
            }),
            "Łódź");
}

TEST_F(ExportedHelpersTest, CodeTables) {
  DajTabWyboruFunc dajTabWyboru = nullptr;
  CzyJestKodFunc czyJestKod = nullptr;
  DajOpisKoduFunc dajOpisKodu = nullptr;
  ASSERT_TRUE(lib_.Bind("DajTabWyboru", dajTabWyboru));
  ASSERT_TRUE(lib_.Bind("CzyJestKod", czyJestKod));
  ASSERT_TRUE(lib_.Bind("DajOpisKodu", dajOpisKodu));

  char16_t* table = dajTabWyboru(18);
  ASSERT_NE(table, nullptr);
  const std::string text = vaxo::Utf16ToUtf8(table);
  std::free(table);
  EXPECT_EQ(text, "Wybór płci=\x02\r\n=\r\nK - kobieta=K\r\nM - mężczyzna=M\r\n");
  EXPECT_EQ(dajTabWyboru(0), nullptr);
  EXPECT_EQ(dajTabWyboru(999), nullptr);

  EXPECT_TRUE(czyJestKod(33, "P"));
  EXPECT_FALSE(czyJestKod(33, "X"));
  EXPECT_FALSE(czyJestKod(33, "-P"));
  EXPECT_FALSE(czyJestKod(999, "P"));
  EXPECT_EQ(Text([&](char* r, std::size_t c, std::size_t* l) { dajOpisKodu(r, c, l, 18, "M"); }),
            "M - mężczyzna");
}

}  // namespace
