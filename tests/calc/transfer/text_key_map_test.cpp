#include "calc/transfer/text_key_map.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "shared/polish_text.h"

namespace calc {
namespace {

struct Lookup {
  const char* key;
  int found;  // the value found, 0 for none
};

TEST(TextKeyMap, FindsWhatTheCaseInsensitiveComparisonFindsEqual) {
  TTextKeyMap<int> map;
  EXPECT_TRUE(map.emplace("PIT36.PIT36PIT37.Podatnik.PIT36PIT37_PrzychEmer.Kwota", 1).second);
  EXPECT_TRUE(map.emplace("cPITO.PITO.UlgaNaDzieci.Łączna", 2).second);
  EXPECT_TRUE(map.emplace("44c_1", 3).second);
  EXPECT_TRUE(map.emplace("Zła\xC3"
                          "Ścieżka",
                          4)
                  .second);  // a stray byte kept
  EXPECT_TRUE(map.emplace("", 5).second);
  const Lookup lookups[] = {
      {"PIT36.PIT36PIT37.Podatnik.PIT36PIT37_PrzychEmer.Kwota", 1},
      {"pit36.pit36pit37.PODATNIK.pit36pit37_przychemer.kwota", 1},
      {"PIT36.PIT36PIT37.Podatnik.PIT36PIT37_PrzychEmer.Kwot", 0},
      {"CPITO.pito.ulganadzieci.ŁĄCZNA", 2},
      {"cPITO.PITO.UlgaNaDzieci.Laczna", 0},  // ł and ą are letters of their own
      {"44C_1", 3},
      {"44c_2", 0},
      {"ZŁA\xC3"
       "ścieżka",
       4},
      {"Zła\xC4"
       "Ścieżka",
       0},
      {"", 5},
  };
  for (const Lookup& l : lookups) {
    const auto it = map.find(l.key);
    EXPECT_EQ(it == map.end() ? 0 : it->second, l.found) << l.key;
    EXPECT_EQ(map.contains(l.key), l.found != 0) << l.key;
  }
}

TEST(TextKeyMap, TheFirstEntryOfAKeyStaysWhateverItsCase) {
  TTextKeyMap<int> map;
  EXPECT_TRUE(map.emplace("Symbol", 1).second);
  const auto again = map.emplace("SYMBOL", 2);
  EXPECT_FALSE(again.second);
  EXPECT_EQ(again.first->second, 1);
  map["symbol"] += 10;
  map["Inny"] = 7;
  EXPECT_EQ(map.size(), 2u);
  EXPECT_EQ(map.find("sYMBOL")->second, 11);
  EXPECT_EQ(map.find("INNY")->second, 7);
  map.clear();
  EXPECT_TRUE(map.empty());
  EXPECT_FALSE(map.contains("Symbol"));
}

// Every pair of texts finds itself in the map exactly when the collation
// takes the two for the same text.
TEST(TextKeyMap, AgreesWithTheCollationOnEveryPair) {
  const std::vector<std::string> texts = {"a",
                                          "A",
                                          "ą",
                                          "Ą",
                                          "ß",
                                          "SS",
                                          "ss",
                                          "İ",
                                          "i",
                                          "I",
                                          "ı",
                                          "é",
                                          "É",
                                          "e",
                                          "Straße",
                                          "STRASSE",
                                          "Ĳ",
                                          "ĳ",
                                          "ÿ",
                                          "Ÿ",
                                          "€",
                                          "😀",
                                          "\xFF",
                                          "\xC3",
                                          "ж",
                                          "Ж",
                                          "Σ",
                                          "σ",
                                          "ς",
                                          "Łódź",
                                          "ŁÓDŹ",
                                          "łódź",
                                          "Lodz",
                                          "1a",
                                          "1A",
                                          "",
                                          "Ab\xE2\x82"
                                          "C",
                                          "aB\xE2\x82"
                                          "c"};
  for (const std::string& stored : texts) {
    TTextKeyMap<int> map;
    map.emplace(stored, 1);
    for (const std::string& key : texts)
      EXPECT_EQ(map.contains(key), vaxo::AnsiSameText(stored, key)) << stored << " / " << key;
  }
}

// A key folded once finds, and is refused, exactly as its text is.
TEST(TextKeyMap, AKeyFoldedOnceFindsWhatItsTextFinds) {
  TTextKeyMap<int> map;
  map.emplace("PIT36.Podatnik.Kwota", 1);
  map.emplace("Łączna", 2);
  map.emplace("12a", 3);
  const Lookup lookups[] = {
      {"pit36.PODATNIK.kwota", 1},
      {"PIT36.Podatnik.Kwot", 0},
      {"ŁĄCZNA", 2},
      {"łączna", 2},
      {"Laczna", 0},
      {"12A", 3},
      {"12b", 0},
      {"", 0},
  };
  for (const Lookup& l : lookups) {
    const TTextKey key(l.key);
    const auto it = map.find(key);
    EXPECT_EQ(it == map.end() ? 0 : it->second, l.found) << l.key;
    EXPECT_EQ(it, map.find(std::string_view(l.key))) << l.key;
  }
  // The first entry of a key stays, whichever form of the key adds it.
  const TTextKey again("pit36.podatnik.KWOTA");
  EXPECT_FALSE(map.emplace(again, 9).second);
  EXPECT_EQ(map.find("PIT36.Podatnik.Kwota")->second, 1);
  const TTextKey fresh("Nowa.Ścieżka");
  EXPECT_TRUE(map.emplace(fresh, 4).second);
  EXPECT_EQ(map.find("NOWA.śCIEŻKA")->second, 4);
  EXPECT_EQ(map.size(), 4u);
}

// Every ASCII character at every place of a long path: only a letter's
// other case finds the stored key, and the neighbours of the letters' ranges
// ('@', '[', '`', '{') find nothing.
TEST(TextKeyMap, EveryAsciiCharacterAtEveryPlaceOfALongKey) {
  const std::string stored = "pit36.podatnik.kwota_ł";  // 23 bytes, ASCII then UTF-8
  TTextKeyMap<int> map;
  map.emplace(stored, 1);
  for (std::size_t at = 0; at < stored.size() - 2; ++at)
    for (int c = 1; c < 0x80; ++c) {
      std::string key = stored;
      key[at] = static_cast<char>(c);
      const bool same = c == stored[at] ||
                        (stored[at] >= 'a' && stored[at] <= 'z' && c == stored[at] - ('a' - 'A'));
      EXPECT_EQ(map.contains(key), same) << key;
    }
  EXPECT_TRUE(map.contains("PIT36.PODATNIK.KWOTA_Ł"));
  EXPECT_FALSE(map.contains("PIT36.PODATNIK.KWOTA_L"));
  EXPECT_FALSE(map.contains("pit36.podatnik.kwota_"));
}

// The same for a key of plain ASCII, and its folded text is the collation's
// small letters of it.
TEST(TextKeyMap, EveryAsciiCharacterAtEveryPlaceOfAnAsciiKey) {
  const std::string stored = "PIT36.Podatnik.Kwota";
  TTextKeyMap<int> map;
  map.emplace(stored, 1);
  for (std::size_t at = 0; at < stored.size(); ++at)
    for (int c = 1; c < 0x80; ++c) {
      std::string key = stored;
      key[at] = static_cast<char>(c);
      const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(stored[at])));
      const bool same =
          static_cast<char>(std::tolower(c)) == lower && (std::isalpha(c) != 0 || c == stored[at]);
      EXPECT_EQ(map.contains(key), same) << key;
      const TTextKey folded(key);
      EXPECT_EQ(folded.Folded(), vaxo::AnsiLowerCase(key)) << key;
      EXPECT_EQ(map.find(folded) != map.end(), same) << key;
    }
  EXPECT_TRUE(map.contains("pit36.podatnik.kwota"));
  EXPECT_TRUE(map.contains("PIT36.PODATNIK.KWOTA"));
  EXPECT_FALSE(map.contains("PIT36.Podatnik.Kwota "));
}

// A seeded text of the given length: any ASCII but NUL, and Polish letters
// mixed in unless only ASCII is asked for.
std::string GeneratedText(std::mt19937& rng, std::size_t length, bool ascii) {
  static const std::string polskie[] = {"ą", "Ć", "ę", "Ł", "ń", "Ó", "ś", "Ź", "ż"};
  std::string text;
  while (text.size() < length) {
    if (!ascii && rng() % 6 == 0)
      text += polskie[rng() % std::size(polskie)];
    else
      text += static_cast<char>(1 + rng() % 127);
  }
  return text;
}

// Over seeded texts of every length up to three words of eight bytes, of
// ASCII and of Polish letters mixed in: the fold is the collation's small
// letters of the text.
TEST(TextKeyMap, TheFoldOfGeneratedTextsIsTheCollationsSmallLetters) {
  std::mt19937 rng(143);
  for (int n = 0; n < 20000; ++n) {
    const std::size_t length = rng() % 25;
    const std::string text = GeneratedText(rng, length, n % 2 == 0);
    std::string buffer;
    EXPECT_EQ(TTextKey::Fold(text, buffer), vaxo::AnsiLowerCase(text)) << text;
  }
}

// A key is hashed as its folded text is, over seeded texts of every length
// up to three words of eight bytes and some far longer, of ASCII and of
// Polish letters mixed in, and a map of the folded texts finds each by its
// key.
TEST(TextKeyMap, AKeyIsHashedAsItsFoldedText) {
  std::mt19937 rng(1143);
  TTextKeyMap<int> map;
  std::vector<std::string> texts;
  for (int n = 0; n < 20000; ++n) {
    // Mostly short texts; some as long as a sub-field's path and longer.
    const std::size_t length = n % 50 == 0 ? 180 + rng() % 40 : n % 97 == 0 ? 600 : rng() % 25;
    const std::string text = GeneratedText(rng, length, n % 2 == 0);
    const std::string folded = vaxo::AnsiLowerCase(text);
    const TTextKey key(text);
    EXPECT_EQ(key.Folded(), folded) << text;
    EXPECT_EQ(key.Hash(), TTextKey::HashOf(folded)) << text;
    map.emplace(folded, n);
    texts.push_back(std::move(text));
  }
  for (const std::string& text : texts) {
    const TTextKey key(text);
    const auto found = map.find(key);
    ASSERT_NE(found, map.end()) << text;
    EXPECT_EQ(found->first, vaxo::AnsiLowerCase(text)) << text;
  }
}

// A map over folded texts kept elsewhere finds what the owning map finds.
TEST(TextKeyViewMap, FindsByTheFoldedTextsItIsGiven) {
  TTextKeyMap<bool> kept;
  const TTextKey path("PIT36.Podatnik.Łączna");
  const TTextKey symbol("44c_1");
  TTextKeyViewMap<int> map;
  EXPECT_TRUE(map.emplace(kept.emplace(path, true).first->first, 1).second);
  EXPECT_TRUE(map.emplace(kept.emplace(symbol, true).first->first, 2).second);
  EXPECT_FALSE(
      map.emplace(kept.emplace(TTextKey("pit36.PODATNIK.łĄCZNA"), true).first->first, 3).second);
  ASSERT_EQ(map.size(), 2u);
  ASSERT_NE(map.find("pit36.podatnik.ŁĄCZNA"), map.end());
  EXPECT_EQ(map.find("pit36.podatnik.ŁĄCZNA")->second, 1);
  EXPECT_EQ(map.find(TTextKey("44C_1"))->second, 2);
  EXPECT_EQ(map.find("PIT36.Podatnik.Laczna"), map.end());
  EXPECT_EQ(map.find("44c_2"), map.end());
  map.clear();
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(kept.size(), 2u);
}

// Thousands of entries, as a form's wrapper holds: each is found by its key
// and keeps its value as the table grows, a key added again changes
// nothing, and a key never added is not found.
TEST(TextKeyViewMap, KeepsThousandsOfEntriesAsItGrows) {
  std::vector<std::string> keys;
  for (int i = 0; i < 5000; ++i)
    keys.push_back("pit11wer24.pit11.podatnik.pozycja" + std::to_string(i) + ".kwota");
  keys.push_back("");
  TTextKeyViewMap<int> map;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const auto [entry, added] = map.emplace(keys[i], static_cast<int>(i) + 1);
    ASSERT_TRUE(added) << keys[i];
    EXPECT_EQ(entry->second, static_cast<int>(i) + 1);
    EXPECT_EQ(entry->Key(), keys[i]);
  }
  EXPECT_EQ(map.size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const auto found = map.find(keys[i]);
    ASSERT_NE(found, map.end()) << keys[i];
    EXPECT_EQ(found->second, static_cast<int>(i) + 1) << keys[i];
    std::string upper = keys[i];
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(map.find(TTextKey(upper)), found) << upper;
    const auto [again, added] = map.emplace(keys[i], -1);
    EXPECT_FALSE(added) << keys[i];
    EXPECT_EQ(again, found);
    EXPECT_EQ(again->second, static_cast<int>(i) + 1);
  }
  EXPECT_EQ(map.size(), keys.size());
  EXPECT_EQ(map.find("pit11wer24.pit11.podatnik.pozycja5000.kwota"), map.end());
  EXPECT_EQ(map.find("pit11wer24.pit11.podatnik.pozycja1.kwot"), map.end());
  map.clear();
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(map.find(keys[0]), map.end());
  EXPECT_TRUE(map.emplace(keys[0], 7).second);
  EXPECT_EQ(map.find(keys[0])->second, 7);
}

// Room made for more entries, before the first one, between them or for
// fewer than the map holds, changes nothing that is found: every key added
// keeps its value, a key added again is refused, and a key never added is
// not found, as in a plain map of the same keys.
TEST(TextKeyViewMap, RoomMadeAtAnyPointKeepsEveryEntry) {
  std::mt19937 random(143);
  for (int round = 0; round < 20; ++round) {
    const std::size_t count = 1 + random() % 700;
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < count; ++i)
      keys.push_back("pit11.poz" + std::to_string(random() % 2000) + ".kwota");
    std::map<std::string, int> expected;
    TTextKeyViewMap<int> map;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (random() % 50 == 0) map.reserve(random() % 1500);
      const int value = static_cast<int>(i);
      const bool fresh = expected.emplace(keys[i], value).second;
      const auto [entry, added] = map.emplace(keys[i], value);
      EXPECT_EQ(added, fresh) << keys[i];
      EXPECT_EQ(entry->second, expected[keys[i]]) << keys[i];
    }
    map.reserve(expected.size() + random() % 3);
    ASSERT_EQ(map.size(), expected.size());
    for (int n = 0; n < 2000; ++n) {
      const std::string key = "pit11.poz" + std::to_string(n) + ".kwota";
      const auto want = expected.find(key);
      const auto found = map.find(key);
      if (want == expected.end()) {
        EXPECT_EQ(found, map.end()) << key;
      } else {
        ASSERT_NE(found, map.end()) << key;
        EXPECT_EQ(found->second, want->second) << key;
      }
    }
  }
}

}  // namespace
}  // namespace calc
