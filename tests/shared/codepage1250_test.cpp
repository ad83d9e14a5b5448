/*
 * Pins the conversion between UTF-8 and Windows code page 1250 in both directions, and the checks
 * for text that would not survive it. The tests go from the full byte table through the Polish
 * letters and the undefined bytes to the lossy cases, where question marks stand in for what
 * cannot be kept. The last test takes raw text bytes, whose encoding is picked by byte order mark.
 * No state is shared, so the tests can run in any order.
 */
#include "shared/codepage1250.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "shared/utf8.h"

namespace vaxo {
namespace {

// The count form keeps byte 0 as a string of length 1; built from a C string it would come out
// empty.
std::string Byte(int b) { return std::string(1, static_cast<char>(b)); }

TEST(Cp1250, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += Byte(b);
  const std::string utf8 = Cp1250ToUtf8(all);
  EXPECT_TRUE(IsValidUtf8(utf8));
  EXPECT_EQ(Utf8Length(utf8), 256u);
  EXPECT_TRUE(IsCp1250Representable(utf8));
  EXPECT_EQ(Utf8ToCp1250(utf8), all);

  std::set<char32_t> seen;
  for (int b = 0; b < 256; ++b) {
    // If two bytes shared a character, the way back could not tell them apart, so each insert must
    // be new.
    const char32_t cp = Cp1250ToCodePoint(static_cast<unsigned char>(b));
    EXPECT_TRUE(seen.insert(cp).second) << "byte " << b << " shares its character";
    // An assertion, because the next line dereferences the optional.
    ASSERT_TRUE(CodePointToCp1250(cp).has_value()) << b;
    EXPECT_EQ(*CodePointToCp1250(cp), b);
    EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(Byte(b))), Byte(b));
  }
}

TEST(Cp1250, MapsTheCodePageCharacters) {
  struct Case {
    int byte;
    const char* utf8;
  };
  const std::vector<Case> cases = {
      {0xA5, "Ą"}, {0xB9, "ą"},      {0xC6, "Ć"}, {0xE6, "ć"}, {0xCA, "Ę"}, {0xEA, "ę"},
      {0xA3, "Ł"}, {0xB3, "ł"},      {0xD1, "Ń"}, {0xF1, "ń"}, {0xD3, "Ó"}, {0xF3, "ó"},
      {0x8C, "Ś"}, {0x9C, "ś"},      {0x8F, "Ź"}, {0x9F, "ź"}, {0xAF, "Ż"}, {0xBF, "ż"},
      {0x80, "€"}, {0x84, "„"},      {0x94, "”"}, {0x96, "–"}, {0x97, "—"}, {0x85, "…"},
      {0x99, "™"}, {0xA0, "\u00A0"}, {0xA7, "§"}, {0xB0, "°"}, {0xD7, "×"}, {0xF7, "÷"},
      {0xDF, "ß"}, {0xFF, "˙"},      {0xA1, "ˇ"}, {0x8A, "Š"}, {0x9E, "ž"}, {0xD9, "Ů"},
      {0xFB, "ű"}, {0xFE, "ţ"},      {0xFA, "ú"}, {0xC4, "Ä"}, {0xFC, "ü"}, {0xB5, "µ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp1250ToUtf8(Byte(c.byte)), c.utf8) << std::hex << c.byte;
    EXPECT_EQ(Utf8ToCp1250(c.utf8), Byte(c.byte)) << c.utf8;
  }
  // Octal 263 is 0xB3, the ł. A hex escape would swallow the "ad" after it as further digits.
  EXPECT_EQ(Cp1250ToUtf8("Zak\263ad pracy nr 1"), "Zakład pracy nr 1");
}

TEST(Cp1250, UndefinedBytesStandForTheirC1Controls) {
  for (const int b : {0x81, 0x83, 0x88, 0x90, 0x98}) {
    EXPECT_EQ(Cp1250ToCodePoint(static_cast<unsigned char>(b)), static_cast<char32_t>(b));
    std::string utf8;
    AppendUtf8(utf8, static_cast<char32_t>(b));
    EXPECT_EQ(Cp1250ToUtf8(Byte(b)), utf8);
    EXPECT_EQ(Utf8ToCp1250(utf8), Byte(b));
  }
  // The other C1 controls have no byte: their numbers hold other characters.
  EXPECT_FALSE(IsCp1250CodePoint(0x80));
  // Byte 0x9F is ź (U+017A), so the control U+009F has nothing to map to.
  EXPECT_FALSE(IsCp1250CodePoint(0x9F));
}

TEST(Cp1250, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  struct Case {
    const char* utf8;
    const char* cp1250;
  };
  const std::vector<Case> cases = {
      {"mañana", "ma?ana"},  // ñ: the byte 0xF1 is ń here
      {"Жук", "???"},        // one mark per character, not per byte
      {"a😀b", "a?b"},       {"½ ≠ ¼", "? ? ?"}, {"Straße €", "Stra\337e \200"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToCp1250(c.utf8), c.cp1250) << c.utf8;
}

TEST(Cp1250, IllFormedUtf8GivesOneMarkPerBrokenSequence) {
  struct Case {
    std::string utf8;
    std::string cp1250;
  };
  // A cut-off sequence such as E2 82 gives one mark. C0 can never start a character, and ED A0
  // would begin a surrogate, so there each byte gets its own mark.
  const std::vector<Case> cases = {
      {"\xC3", "?"},           {"a\xE2\x82!", "a?!"}, {"\xF0\x9F\x98", "?"}, {"\xC0\xAF", "??"},
      {"\xED\xA0\x80", "???"}, {"\xFF\xFEz", "??z"},  {"ok\x80", "ok?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToCp1250(c.utf8), c.cp1250) << testing::PrintToString(c.utf8);
    EXPECT_FALSE(IsCp1250Representable(c.utf8));
  }
}

TEST(Cp1250, FindsTheFirstCharacterThatWouldBeLost) {
  struct Case {
    std::string utf8;
    std::size_t offset;
  };
  // Offsets count UTF-8 bytes: in "Łódź ñ" the letters Ł, ó and ź take two each, d and the blank
  // one, so ñ starts at 8.
  const std::vector<Case> cases = {
      {"", std::string_view::npos},
      {"Zażółć gęślą jaźń „cytat” – €", std::string_view::npos},
      {"Łódź ñ", 8},
      {"ab\xC3", 2},
      {"Жук", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindNonCp1250(c.utf8), c.offset) << c.utf8;
    EXPECT_EQ(IsCp1250Representable(c.utf8), c.offset == std::string_view::npos);
  }
  EXPECT_EQ(LimitToCp1250("Łódź ñ😀"), "Łódź ??");
  EXPECT_EQ(LimitToCp1250("Łódź"), "Łódź");
}

TEST(Cp1250, TextBytesAreDecodedByTheirByteOrderMark) {
  EXPECT_EQ(TextBytesToUtf8("\xEF\xBB\xBFŁódź"), "Łódź");
  EXPECT_EQ(TextBytesToUtf8(std::string("\xFF\xFE\x41\x01\x7C\x01", 6)), "Łż");         // UTF-16 LE
  EXPECT_EQ(TextBytesToUtf8(std::string("\xFE\xFF\x01\x41\x01\x7C", 6)), "Łż");         // UTF-16 BE
  // The explicit length carries the zero byte along. The lone 0x42 is half a unit and becomes
  // U+FFFD.
  EXPECT_EQ(TextBytesToUtf8(std::string("\xFF\xFE\x41\x00\x42", 5)), "A\xEF\xBF\xBD");  // cut off
  EXPECT_EQ(TextBytesToUtf8("\243\363d\237"),
            "Łódź");  // no mark: code page 1250
  EXPECT_EQ(TextBytesToUtf8(""), "");
}

}  // namespace
}  // namespace vaxo
