// The text and code-table helpers as another module sees them: through the
// program's library file, loaded by name from the program's folder.
#include "app/modules/bridge/exported_helpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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

  // The table as the library hands it out, one entry a line.
  std::vector<std::string> TableLines(std::uint16_t id) {
    DajTabWyboruFunc dajTabWyboru = nullptr;
    EXPECT_TRUE(lib_.Bind("DajTabWyboru", dajTabWyboru));
    std::vector<std::string> lines;
    if (dajTabWyboru == nullptr) return lines;
    char16_t* table = dajTabWyboru(id);
    if (table == nullptr) return lines;
    std::string text = vaxo::Utf16ToUtf8(table);
    std::free(table);
    for (std::size_t end; (end = text.find("\r\n")) != std::string::npos; text.erase(0, end + 2))
      lines.push_back(text.substr(0, end));
    EXPECT_EQ(text, "") << "table " << id << " does not end its last line";
    return lines;
  }

  std::string Description(std::uint16_t id, const char* code) {
    DajOpisKoduFunc dajOpisKodu = nullptr;
    EXPECT_TRUE(lib_.Bind("DajOpisKodu", dajOpisKodu));
    if (dajOpisKodu == nullptr) return {};
    return Text([&](char* r, std::size_t c, std::size_t* l) { dajOpisKodu(r, c, l, id, code); });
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

// What each table must hold: its number of lines and its title line (the
// title and the marker 2), or no title at all, or a title of its own.
struct TableShape {
  std::size_t minRows;
  std::size_t maxRows;
  enum { kTitle, kTitlePrefix, kNoTitle, kAnyFirstLine } titleKind;
  const char* title;
};

std::map<std::uint16_t, TableShape> ExpectedTableShapes() {
  std::map<std::uint16_t, TableShape> shapes;
  const auto titled = [&](std::uint16_t id, std::size_t rows, const char* title) {
    shapes[id] = {rows, rows, TableShape::kTitle, title};
  };
  titled(1, 4, "Rodzaj dokumentu");
  for (std::uint16_t id : {2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13, 14, 19, 20, 21,
                           22, 23, 24, 25, 26, 27, 28, 38, 40, 41, 42, 43, 45, 46, 47})
    shapes[id] = {2, 3, TableShape::kNoTitle, nullptr};
  titled(12, 13, "Kod stopnia pokrewieństwa / powinowactwa");
  titled(15, 6, "Kod stopnia niepełnosprawności");
  titled(16, 19, "Kod rodzaju uprawnienia");
  titled(17, 4, "Informacja o rachunku bankowym");
  titled(18, 4, "Wybór płci");
  titled(29, 18, "Kod stopnia niezdolności do pracy");
  titled(30, 9, "Kod wykształcenia");
  titled(31, 19, "Kod Kasy Chorych");
  titled(32, 19, "Kod Kasy Chorych");
  titled(33, 6, "Typ identyfikatora osoby");
  titled(34, 6, "Kod terminu przesyłania deklaracji i raportów");
  titled(35, 5, "Kod informacji o przekroczeniu podstawy wymiaru składek");
  titled(36, 28, "Kod świadczenia / przerwy");
  titled(37, 9, "Kod składnika wynagrodzenia");
  titled(39, 65, "Kod przyczyny wyrejestrowania ubezpieczonego");
  titled(44, 36, "Kod przyczyny wyrejestrowania płatnika składek");
  shapes[48] = {9, 9, TableShape::kAnyFirstLine, nullptr};
  shapes[49] = {4, 4, TableShape::kAnyFirstLine, nullptr};
  shapes[50] = {8, 8, TableShape::kAnyFirstLine, nullptr};
  shapes[51] = {7, 7, TableShape::kAnyFirstLine, nullptr};
  for (std::uint16_t id = 98; id <= 123; ++id)
    shapes[id] = {3, 28, TableShape::kTitlePrefix, "Kod tytułu ubezpieczenia"};
  shapes[124] = {1, 1, TableShape::kNoTitle, nullptr};
  shapes[125] = {177, 177, TableShape::kAnyFirstLine, nullptr};
  titled(200, 94, "Kod tytułu ubezpieczenia - podmiot podstawowy");
  return shapes;
}

std::string_view CodeOf(std::string_view line) {
  std::string_view code = line.substr(line.find('=') + 1);
  if (!code.empty() && (code.front() == '\x01' || code.front() == '\x02')) code.remove_prefix(1);
  return code;
}

TEST_F(ExportedHelpersTest, EveryCodeTableHasItsRowsAndTitle) {
  const std::map<std::uint16_t, TableShape> shapes = ExpectedTableShapes();
  std::vector<std::uint16_t> ids;
  for (std::uint16_t id = 1; id <= 51; ++id) ids.push_back(id);
  for (std::uint16_t id = 98; id <= 125; ++id) ids.push_back(id);
  ids.push_back(200);
  for (std::uint16_t id : ids) {
    SCOPED_TRACE("table " + std::to_string(id));
    ASSERT_EQ(shapes.count(id), 1u);
    const TableShape& shape = shapes.at(id);
    const std::vector<std::string> lines = TableLines(id);
    EXPECT_GE(lines.size(), shape.minRows);
    EXPECT_LE(lines.size(), shape.maxRows);
    if (lines.empty()) continue;
    const std::string& first = lines.front();
    switch (shape.titleKind) {
      case TableShape::kTitle:
        EXPECT_EQ(first, std::string(shape.title) + "=\x02");
        break;
      case TableShape::kTitlePrefix:
        EXPECT_TRUE(first.starts_with(shape.title)) << first;
        EXPECT_TRUE(first.ends_with("=\x02")) << first;
        break;
      case TableShape::kNoTitle:
        break;
      case TableShape::kAnyFirstLine:
        EXPECT_TRUE(first.ends_with("=\x02")) << first;
        break;
    }
    std::set<std::string_view> codes;
    bool emptyCode = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      ASSERT_NE(lines[i].find('='), std::string::npos) << lines[i];
      const bool title = lines[i].ends_with("=\x02");
      // Only the first line may be a title.
      EXPECT_TRUE(!title || (i == 0 && shape.titleKind != TableShape::kNoTitle)) << lines[i];
      if (title) continue;
      const std::string_view code = CodeOf(lines[i]);
      emptyCode = emptyCode || code.empty();
      // A code twice would leave its second description unreachable.
      EXPECT_TRUE(codes.insert(code).second) << lines[i];
    }
    // A tick box offers "not filled in" beside its value.
    if (shape.titleKind == TableShape::kNoTitle && id != 124) {
      EXPECT_TRUE(emptyCode);
    }
  }
}

TEST_F(ExportedHelpersTest, CodeTablesAnswerTheirTellingAndKnownCodes) {
  CzyJestKodFunc czyJestKod = nullptr;
  ASSERT_TRUE(lib_.Bind("CzyJestKod", czyJestKod));
  const struct {
    std::uint16_t id;
    const char* code;
    const char* description;
  } known[] = {
      {1, "1", "1 - dowód osobisty"},
      {1, "2", "2 - paszport"},
      {18, "K", "K - kobieta"},
      {18, "M", "M - mężczyzna"},
      {33, "P", "P - PESEL"},
      {33, "N", "N - NIP"},
      {12, "11", "11 - małżonek"},
      {12, "21", "21 - dziecko własne"},
      {15, "0", "0 - brak orzeczenia o niepełnosprawności"},
      {36, "111",
       "111 - wynagrodzenie za czas niezdolności do pracy wskutek choroby lub odosobnienia w "
       "związku z chorobą zakaźną"},
      {36, "151", "151 - przerwa w opłacaniu składek z powodu urlopu bezpłatnego"},
      {36, "350", "350 - urlop wychowawczy"},
      {39, "100", "100 - ustanie tytułu do ubezpieczeń"},
      {98, "1", "1 - ustalone prawo do emerytury"},
      {99, "3", "3 - orzeczenie o znacznym stopniu niepełnosprawności"},
      {124, "10", "10"},
      {125, "01 00 00", "Oddział w Białymstoku"},
      {200, "0110",
       "0110 - pracownik podlegający ubezpieczeniom społecznym i ubezpieczeniu zdrowotnemu"},
      {200, "0120", "0120 - pracownik młodociany"},
      {200, "0411",
       "0411 - osoba wykonująca pracę na podstawie umowy agencyjnej lub umowy zlecenia albo "
       "innej umowy o świadczenie usług"},
      {200, "0510", "0510 - osoba prowadząca pozarolniczą działalność gospodarczą"},
      {200, "1240", "1240 - osoba przebywająca na urlopie wychowawczym"},
  };
  for (const auto& k : known) {
    EXPECT_TRUE(czyJestKod(k.id, k.code)) << k.id << " " << k.code;
    EXPECT_EQ(Description(k.id, k.code), k.description) << k.id;
  }
  EXPECT_FALSE(czyJestKod(200, "9999"));
  EXPECT_FALSE(czyJestKod(125, "99 00 00"));
  EXPECT_EQ(Description(125, "99 00 00"), "");
  EXPECT_EQ(Description(200, "110"), "");  // four digits, as written
}

TEST_F(ExportedHelpersTest, UnitsTableComesWholeFromBothResources) {
  const std::vector<std::string> units = TableLines(125);
  ASSERT_EQ(units.size(), 177u);
  EXPECT_EQ(units[1], "Oddział w Białymstoku=01 00 00");
  // The second resource's lines follow the first's: the last unit of the
  // list is in it.
  EXPECT_EQ(units.back().substr(units.back().find('=')), "=43 04 00");
  std::size_t offices = 0;
  for (const std::string& line : units) offices += line.starts_with("Oddział ") ? 1 : 0;
  EXPECT_EQ(offices, 43u);
}

// Each part of the insurance title code lists basic-subject codes of the
// whole list, with the same descriptions, and together they give all of it.
TEST_F(ExportedHelpersTest, InsuranceTitlePartsAgreeWithTheWholeList) {
  std::size_t subjectCodes = 0;
  for (std::uint16_t id = 100; id <= 123; ++id) {
    for (const std::string& line : TableLines(id)) {
      const std::string code(CodeOf(line));
      if (code.empty() || line.ends_with("=\x02")) continue;
      ++subjectCodes;
      EXPECT_EQ(code.size(), 4u) << line;
      EXPECT_EQ(Description(200, code.c_str()), line.substr(0, line.find('='))) << id;
    }
  }
  EXPECT_EQ(subjectCodes, TableLines(200).size() - 2);  // less its title and empty rows
}

TEST_F(ExportedHelpersTest, UnknownCodeTablesGiveNothing) {
  DajTabWyboruFunc dajTabWyboru = nullptr;
  CzyJestKodFunc czyJestKod = nullptr;
  ASSERT_TRUE(lib_.Bind("DajTabWyboru", dajTabWyboru));
  ASSERT_TRUE(lib_.Bind("CzyJestKod", czyJestKod));
  for (std::uint16_t id : {0, 52, 97, 126, 199, 201, 65535}) {
    EXPECT_EQ(dajTabWyboru(id), nullptr) << id;
    EXPECT_FALSE(czyJestKod(id, "")) << id;
    EXPECT_FALSE(czyJestKod(id, "1")) << id;
    EXPECT_EQ(Description(id, "1"), "") << id;
  }
}

}  // namespace
