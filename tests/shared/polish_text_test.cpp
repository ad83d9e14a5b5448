/*
 * Checks comparison, case mapping and case folding of UTF-8 text under Polish rules. Hand-written
 * tables fix the expected order and case pairs, while loops over ranges of characters check that
 * the functions agree with each other: equal texts fold to equal bytes, swapped arguments give the
 * opposite sign, and upper and lower case map back to each other. Ill-formed bytes go through the
 * same checks, since they must still compare and pass through unchanged.
 */
#include "shared/polish_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "shared/utf8.h"

namespace vaxo {
namespace {

// Reduces a comparison result to -1, 0 or 1, so the tests depend on its sign and not on its size.
int Sign(int v) { return (v > 0) - (v < 0); }

std::string Char(char32_t cp) {
  std::string s;
  AppendUtf8(s, cp);
  return s;
}

// The order is the expected result, as each letter is compared with its right-hand neighbour. Q, v
// and x stand at their usual Latin places.
const std::vector<std::string> kAlphabet = {
    "a", "ą", "b", "c", "ć", "d", "e", "ę", "f", "g", "h", "i", "j", "k", "l", "ł", "m", "n",
    "ń", "o", "ó", "p", "q", "r", "s", "ś", "t", "u", "v", "w", "x", "y", "z", "ź", "ż"};

TEST(PolishOrder, LettersFollowThePolishAlphabetInBothCases) {
  for (std::size_t i = 0; i + 1 < kAlphabet.size(); ++i) {
    const std::string& a = kAlphabet[i];
    const std::string& b = kAlphabet[i + 1];
    // All four case combinations of a pair must agree, because case may not outweigh a difference
    // of letters: "A" and "a" both come before "ą" and "Ą".
    for (const auto& [x, y] :
         {std::pair{a, b}, std::pair{AnsiUpperCase(a), b}, std::pair{a, AnsiUpperCase(b)},
          std::pair{AnsiUpperCase(a), AnsiUpperCase(b)}}) {
      EXPECT_LT(AnsiCompareText(x, y), 0) << x << " < " << y;
      EXPECT_LT(AnsiCompareStr(x, y), 0) << x << " < " << y;
      EXPECT_GT(AnsiCompareText(y, x), 0) << y << " > " << x;
    }
  }
}

TEST(PolishOrder, SortsWordsAsAPolishDictionary) {
  // Case only breaks ties: "ćma" comes before "Ćma", but "Ala" comes before "alfa" because the
  // third letters already differ. No two entries are equal under AnsiCompareStr, so a correct sort
  // can give just this one order.
  const std::vector<std::string> expected = {
      "",      " x",   "-",      "1",    "10",    "2",   "a",    "Ala",  "alfa",
      "azyl",  "ąb",   "czapla", "ćma",  "Ćma",   "ębą", "lody", "lz",   "łan",
      "łódź",  "Łódź", "maj",    "nuda", "nż",    "ńa",  "oaza", "ozon", "ósmy",
      "sznur", "szum", "świt",   "zero", "zżyty", "źle", "żaba", "Żaba", "żabka"};
  std::vector<std::string> words = expected;
  // A fixed seed repeats the same shuffles on each run, so a failure can be reproduced.
  std::mt19937 rng(1250);
  for (int round = 0; round < 5; ++round) {
    std::shuffle(words.begin(), words.end(), rng);
    std::sort(words.begin(), words.end(),
              [](const std::string& a, const std::string& b) { return AnsiCompareStr(a, b) < 0; });
    EXPECT_EQ(words, expected);
  }
}

// Where text is not 0, str has the same sign; where text is 0, str shows how case breaks the tie.
struct OrderCase {
  const char* a;
  const char* b;
  int text;  // sign of AnsiCompareText(a, b)
  int str;   // sign of AnsiCompareStr(a, b)
};

TEST(PolishOrder, ComparesByLetterThenAccentThenCase) {
  const std::vector<OrderCase> cases = {
      {"a", "A", 0, -1},   // lower case first
      {"A", "b", -1, -1},  // case never beats the letter
      {"Ab", "ab", 0, 1},
      {"ab", "Aa", 1, 1},
      {"az", "ą", -1, -1},  // ą is a letter of its own
      {"ąa", "az", 1, 1},
      {"lz", "ł", -1, -1},
      {"ły", "ma", -1, -1},
      {"zz", "ź", -1, -1},
      {"ź", "ż", -1, -1},
      {"Łódź", "ŁÓDŹ", 0, -1},
      {"ŁÓDŹ", "łódź", 0, 1},
      {"e", "é", -1, -1},  // other accents sort after the base letter
      {"é", "f", -1, -1},
      {"éa", "eb", -1, -1},  // ... but the letters decide first
      {"eb", "éa", 1, 1},
      {"ea", "éa", -1, -1},
      {"Éa", "ea", 1, 1},  // the accent outweighs the case
      {"abc", "ab", 1, 1},
      {"", "a", -1, -1},
      {"", "", 0, 0},
      {"1", "a", -1, -1},  // digits before letters
      {"!", "1", -1, -1},  // signs before digits
      {" ", "!", -1, -1},
      {"9", "a", -1, -1},
      {"Straße", "Strase", 1, 1},  // ß sorts as an accented s, not as "ss"
      {"Straße", "STRASSE", -1, -1},
      {"ż", "α", -1, -1},  // other scripts after the Latin letters
      {"Ω", "ω", 0, 1},
      {"Ж", "ж", 0, 1},
      {"\xFF", "\xFE", 1, 1},  // ill-formed bytes still order
      {"a\xC3", "a\xC3", 0, 0},
  };
  for (const OrderCase& c : cases) {
    EXPECT_EQ(Sign(AnsiCompareText(c.a, c.b)), c.text) << c.a << " vs " << c.b;
    // Swapping the arguments must flip the sign; std::sort needs such a consistent order.
    EXPECT_EQ(Sign(AnsiCompareText(c.b, c.a)), -c.text) << c.b << " vs " << c.a;
    EXPECT_EQ(Sign(AnsiCompareStr(c.a, c.b)), c.str) << c.a << " vs " << c.b;
    EXPECT_EQ(Sign(AnsiCompareStr(c.b, c.a)), -c.str) << c.b << " vs " << c.a;
    EXPECT_EQ(AnsiSameText(c.a, c.b), c.text == 0);
  }
}

// Characters worth comparing exhaustively: ASCII, Latin-1, Latin Extended-A,
// Greek and Cyrillic letters, the code page's punctuation, one emoji.
std::vector<char32_t> SampleCharacters() {
  std::vector<char32_t> out;
  // Starts at 1, leaving out the NUL character, and ends with the last character of Latin
  // Extended-A, U+017F.
  for (char32_t c = 1; c < 0x180; ++c) out.push_back(c);
  for (char32_t c = 0x386; c < 0x3D0; ++c) out.push_back(c);
  for (char32_t c = 0x400; c < 0x460; ++c) out.push_back(c);
  for (const char32_t c : {0x2013, 0x2014, 0x201E, 0x201D, 0x20AC, 0x2122, 0x02C7, 0x1F600})
    out.push_back(c);
  return out;
}

TEST(PolishOrder, EqualOnlyForTheSameTextOrTheSameLetters) {
  const std::vector<char32_t> chars = SampleCharacters();
  for (const char32_t a : chars) {
    const std::string sa = Char(a);
    // The sample has 561 characters, so this makes over 300,000 pairs. The ASSERT checks stop at
    // the first bad pair instead of flooding the output.
    for (const char32_t b : chars) {
      const std::string sb = Char(b);
      const int str = AnsiCompareStr(sa, sb);
      const int text = AnsiCompareText(sa, sb);
      ASSERT_EQ(str == 0, a == b) << sa << " / " << sb;
      ASSERT_EQ(text == 0, LowerCaseChar(a) == LowerCaseChar(b)) << sa << " / " << sb;
      ASSERT_EQ(Sign(str), -Sign(AnsiCompareStr(sb, sa))) << sa << " / " << sb;
      ASSERT_EQ(Sign(text), -Sign(AnsiCompareText(sb, sa))) << sa << " / " << sb;
      // Once the letters differ, the case-sensitive comparison must give the same direction: case
      // is a last tie-break, never a reason to reverse the order.
      if (text != 0) {
        ASSERT_EQ(Sign(str), Sign(text)) << sa << " / " << sb;
      }
    }
  }
}

TEST(PolishOrder, EveryLatinLetterSortsBetweenDigitsAndOtherScripts) {
  for (char32_t c = 0xC0; c < 0x180; ++c) {
    if (c == 0xD7 || c == 0xF7) continue;  // × and ÷ are signs
    const std::string s = Char(c);
    EXPECT_GT(AnsiCompareText(s, "9"), 0) << s;
    EXPECT_LT(AnsiCompareText(s, "α"), 0) << s;
  }
  for (const char* sign : {"×", "÷", "§", "°", "€", "–", "„", "~"}) {
    EXPECT_LT(AnsiCompareText(sign, "0"), 0) << sign;
  }
}

TEST(PolishCase, MapsPolishAndOtherLetters) {
  struct Case {
    const char* lower;
    const char* upper;
  };
  // Each pair must map both ways, character by character. "ÿ" is worth its own row because its
  // capital, U+0178, lies outside Latin-1, unlike those of its neighbours.
  const std::vector<Case> cases = {
      {"ąćęłńóśźż", "ĄĆĘŁŃÓŚŹŻ"},
      {"zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
      {"àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ", "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ"},
      {"ÿ", "Ÿ"},
      {"ăčďđěĺľňőřšţťůűž", "ĂČĎĐĚĹĽŇŐŘŠŢŤŮŰŽ"},
      {"ŀŋœŧŵŷ", "ĿŊŒŦŴŶ"},
      {"αβγδω", "ΑΒΓΔΩ"},
      {"привет ёж", "ПРИВЕТ ЁЖ"},
      {"pit-37 nr 1/2018", "PIT-37 NR 1/2018"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnsiUpperCase(c.lower), c.upper) << c.lower;
    EXPECT_EQ(AnsiLowerCase(c.upper), c.lower) << c.upper;
    EXPECT_TRUE(AnsiSameText(c.lower, c.upper)) << c.lower;
  }
}

TEST(PolishCase, LeavesCaselessCharactersAndBrokenBytesAlone) {
  // These have no partner that maps back to them: "ß" has the capital form "SS" in ordinary
  // spelling, and the capital of "ı" is "I", whose small letter is "i". They must stay as they are
  // in both directions.
  for (const char* same : {"ß", "ĸ", "ŉ", "ı", "İ", "µ", "ª", "€ „”–", "😀", "1234"}) {
    EXPECT_EQ(AnsiUpperCase(same), same) << same;
    EXPECT_EQ(AnsiLowerCase(same), same) << same;
  }
  EXPECT_EQ(AnsiUpperCase("a\xFFz\xC3"), "A\xFFZ\xC3");
  // A three-byte sequence lacking its last byte, then a whole letter: the decoder must not swallow
  // the first byte of "Ą" as part of the broken one.
  EXPECT_EQ(AnsiLowerCase("\xE2\x82Ą"), "\xE2\x82ą");
  EXPECT_EQ(AnsiUpperCase(""), "");
}

TEST(PolishCase, CaseMappingIsConsistentBothWays) {
  for (char32_t c = 0; c < 0x600; ++c) {
    const char32_t up = UpperCaseChar(c), low = LowerCaseChar(c);
    const auto code = static_cast<unsigned>(c);
    // A mapping that changes a character must be undone by the opposite one. A one-way mapping,
    // such as "ı" to "I", would fail here.
    if (up != c) {
      EXPECT_EQ(LowerCaseChar(up), c) << std::hex << code;
    }
    if (low != c) {
      EXPECT_EQ(UpperCaseChar(low), c) << std::hex << code;
    }
    // A character cannot be both a small letter and a capital.
    EXPECT_FALSE(up != c && low != c) << std::hex << code;
  }
}

std::string Folded(std::string_view text) {
  // The substr below drops this marker. If the call replaced the text, the first folded byte would
  // be cut off, and an empty result would make substr throw.
  std::string out = "~";  // appended to, not replaced
  AppendCaseFolded(out, text);
  return out.substr(1);
}

// The folded bytes are equal exactly when the case-insensitive comparison
// finds the texts equal: for every pair of single characters of the
// table's range and past it, and for single bytes that are no character.
TEST(PolishCaseFold, FoldedBytesAreEqualExactlyWhenTheTextsAreTheSameText) {
  std::vector<std::string> texts;
  for (char32_t c = 0; c < 0x520; ++c)
    if (c < 0xD800) texts.push_back(Char(c));
  // U+1E9E is the capital ẞ and U+212A the Kelvin sign, which Unicode relates to "ß" and "k".
  // Whether or not the comparison treats them as equal, folding must give the same answer.
  for (const char32_t c : {0x1E9EU, 0x2013U, 0x20ACU, 0x212AU, 0x1F600U}) texts.push_back(Char(c));
  for (int b = 0x80; b <= 0xFF; ++b) texts.emplace_back(1, static_cast<char>(b));
  std::vector<std::string> folded;
  // Folding each text once up front leaves only comparisons for the loop over some two million
  // pairs.
  for (const std::string& t : texts) folded.push_back(Folded(t));
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = 0; j < texts.size(); ++j)
      if (AnsiSameText(texts[i], texts[j]) != (folded[i] == folded[j]))
        ADD_FAILURE() << "'" << texts[i] << "' and '" << texts[j] << "'";
}

struct FoldCase {
  const char* a;
  const char* b;
  bool same;  // AnsiSameText(a, b)
};

TEST(PolishCaseFold, AnalyticPathsAndBrokenSequencesFoldAsTheyCompare) {
  // The split literals keep a following B or b out of the escape \x82, which would otherwise take
  // it as one more hexadecimal digit.
  const FoldCase cases[] = {
      {"PIT36.PIT36PIT37.Podatnik.Kwota", "pit36.pit36pit37.PODATNIK.kwota", true},
      {"PIT36.PIT36PIT37.Podatnik.Kwota", "PIT36.PIT36PIT37.Podatnik.Kwota ", false},
      {"Zażółć GĘŚLĄ jaźń", "ZAŻÓŁĆ gęślą JAŹŃ", true},
      {"Łódź", "lodz", false},      // Polish letters are letters of their own
      {"Éclair", "eclair", false},  // an accent counts even ignoring case
      {"Éclair", "éCLAIR", true},
      {"ß", "SS", false},
      {"İ", "i", false},
      {"a\xE2\x82"
       "B",
       "A\xE2\x82"
       "b",
       true},  // a broken sequence, then a letter
      {"\xC3"
       "É",
       "\xC3"
       "é",
       true},
      {"\xC3\x89", "\xC3\xA9", true},  // É and é written out
      {"\xC3", "\xC4", false},
      {"", "", true},
  };
  for (const FoldCase& c : cases) {
    EXPECT_EQ(AnsiSameText(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_EQ(Folded(c.a) == Folded(c.b), c.same) << c.a << " / " << c.b;
  }
  // Equality alone would allow any consistent form; this fixes it as the lower-case text.
  EXPECT_EQ(Folded("PIT36.Podatnik.Ęą"), "pit36.podatnik.ęą");
}

}  // namespace
}  // namespace vaxo
