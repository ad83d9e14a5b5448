#include "app/modules/bridge/text_helpers.h"

#include <gtest/gtest.h>

#include "app/modules/bridge/code_tables.h"

namespace app {
namespace {

TEST(TextHelpersTest, RomanNumerals) {
  const std::pair<int, const char*> cases[] = {
      {1994, "MCMXCIV"}, {4, "IV"},         {9, "IX"},
      {14, "XIV"},       {40, "XL"},        {90, "XC"},
      {400, "CD"},       {2018, "MMXVIII"}, {3888, "MMMDCCCLXXXVIII"},
      {0, ""},           {-5, ""},
  };
  for (const auto& [n, roman] : cases) EXPECT_EQ(IntToRoman(n), roman) << n;
}

TEST(TextHelpersTest, NormalisedTexts) {
  struct Case {
    int typ;
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {1, "12-345 67a", "1234567"},
      {2, "31.12.2018", "31/12/2018"},
      {2, "31 - 12 - 2018", "31/12/2018"},
      {3, "12345678-9012", "123456789012"},  // the ninth is a dash and goes
      {3, "1234 5678 90", "1234567890"},     // the ninth is a digit and stays
      {4, "(022) 582 70 82", "022-5827082"},
      {4, "+48 22 582 70 82", "022-5827082"},
      {4, "0-22 582-70-82", "022-5827082"},  // a separator in second place goes
      {4, "  582 70 82", "5827082"},         // no area code: digits only
      {4, "[0 22]5827082", "022-5827082"},
      {5, "12-34.56/78 9", "123456789"},
      {6, " 12a ", " 12a"},
      {6, "1/2", "  1/2"},
      {6, "b", "   b"},
      {6, "1234a", "1234a"},
      {6, "123", "123"},
      {7, " bez zmian ", " bez zmian "},
  };
  for (const Case& c : cases) {
    bool valid = false;
    EXPECT_EQ(FormatujTekst(static_cast<std::uint8_t>(c.typ), c.in, valid), c.out)
        << c.typ << " " << c.in;
    EXPECT_TRUE(valid);
  }
}

TEST(TextHelpersTest, CharactersFromTo) {
  EXPECT_EQ(FormatTekst("Zażółć gęślą", 3, 6), "żółć");
  EXPECT_EQ(FormatTekst("abc", 2, 10), "bc");
  EXPECT_EQ(FormatTekst("abc", 3, 2), "");
  EXPECT_EQ(FormatTekst("abc", 4, 9), "");
  EXPECT_EQ(FormatTekst(std::string(300, 'x') + "y", 250, 255), "xxxxxx");  // only 255 are read
}

TEST(CodeTablesTest, TablesAsLinesAndLookUps) {
  const std::vector<std::string> sex = CodeTableLines(18);
  ASSERT_EQ(sex.size(), 4u);
  EXPECT_EQ(sex[0], "Wybór płci=\x02");
  EXPECT_EQ(sex[2], "K - kobieta=K");
  EXPECT_EQ(sex[3], "M - mężczyzna=M");
  EXPECT_TRUE(CzyJestKod(33, "P"));
  EXPECT_FALSE(CzyJestKod(33, "X"));
  EXPECT_FALSE(CzyJestKod(33, "-P"));
  EXPECT_EQ(DajOpisKodu(1, "2"), "2 - paszport");
  EXPECT_EQ(DajOpisKodu(1, "9"), "");
  EXPECT_TRUE(CodeTableLines(777).empty());
  EXPECT_FALSE(CzyJestKod(777, "1"));
}

// Each filled table keeps the row count of the ZUS list it stands for, title
// and "not filled in" rows included; a table still without rows answers as an
// unknown id does.
TEST(CodeTablesTest, FilledTablesKeepTheirRowCounts) {
  const struct {
    std::uint16_t id;
    std::size_t rows;
    const char* code;
    const char* description;
  } cases[] = {
      {1, 4, "1", "1 - dowód osobisty"},
      {18, 4, "K", "K - kobieta"},
      {33, 6, "N", "N - NIP"},
      {124, 1, "10", "10"},
      {15, 6, "3", "3 - znaczny stopień niepełnosprawności"},
      {31, 19, "12R", "12R - Śląska Regionalna Kasa Chorych"},
      {31, 19, "01S", "01S - Branżowa Kasa Chorych dla Służb Mundurowych"},
      {32, 19, "Łódzka Regionalna Kasa Chorych", "05R - Łódzka Regionalna Kasa Chorych"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CodeTableLines(c.id).size(), c.rows) << c.id;
    EXPECT_TRUE(CzyJestKod(c.id, c.code)) << c.id;
    EXPECT_EQ(DajOpisKodu(c.id, c.code), c.description) << c.id;
  }
  EXPECT_EQ(CodeTableLines(1)[0], "Rodzaj dokumentu=\x02");
  EXPECT_EQ(CodeTableLines(33)[4], "1 - dowód osobisty=1");
  EXPECT_EQ(CodeTableLines(15)[0], "Kod stopnia niepełnosprawności=\x02");
  EXPECT_EQ(CodeTableLines(15)[1], "=");  // not filled in
  EXPECT_EQ(CodeTableLines(31)[0], "Kod Kasy Chorych=\x02");
}

}  // namespace
}  // namespace app
