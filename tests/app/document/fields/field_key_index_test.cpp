// The field index orders its keys as the collation does, letter case
// ignored, whether the keys are plain ASCII or carry Polish letters.
#include "app/document/fields/field_key_index.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "shared/polish_text.h"

namespace app {
namespace {

// Checks the key comparison of the field index against the collation in vaxo::AnsiCompareText,
// then the index built on it. The two comparisons are run side by side on all pairs of ASCII
// characters except NUL, on a chosen set of keys and on random ones. After that an index is filled
// and walked to see that it keeps this order, and a lookup by two key parts is held against a
// lookup by the joined key.
int Sign(int v) { return (v > 0) - (v < 0); }

// Only the signs are compared, as the two functions need not return the same numbers for the same
// order.
void ExpectSameOrder(const std::string& a, const std::string& b) {
  EXPECT_EQ(Sign(TFieldKeyIndex::CompareKeys(a, b)), Sign(vaxo::AnsiCompareText(a, b)))
      << '"' << a << "\" \"" << b << '"';
}

// Every pair of ASCII characters, alone and followed by letters that would
// decide against them: a character weighs the same wherever it stands.
TEST(FieldKeyIndexOrder, EveryPairOfAsciiCharactersAsTheCollation) {
  for (int x = 1; x < 128; ++x)
    for (int y = 1; y < 128; ++y) {
      const std::string a(1, static_cast<char>(x)), b(1, static_cast<char>(y));
      ExpectSameOrder(a, b);
      // The tails pull against the first characters: for 'x' and 'y' this compares "xb" with
      // "yb"'s rival "ya", so a tail may decide only when the first characters weigh the same.
      ExpectSameOrder(a + "b", b + "a");
      ExpectSameOrder(a + "a", b + "b");
      // Keys of unequal length; when both characters are equal, one key is the beginning of the
      // other.
      ExpectSameOrder(a, b + "a");
      // A failed EXPECT does not stop the loops, so this ends the test at the first bad pair
      // instead of reporting thousands.
      if (testing::Test::HasFailure()) return;
    }
}

TEST(FieldKeyIndexOrder, KeysOfPositionsSymbolsAndPolishLettersAsTheCollation) {
  const std::vector<std::string> keys = {"1",    "10",  "2",  "100", "1043", "47",   "P_1",  "p_1",
                                         "P_10", "Z1",  "z2", "ZAL", "zal_", "_",    "a-b",  "a b",
                                         "A.B",  "",    "Ąb", "ąc",  "Ab",   "Łódź", "Lodz", "lódź",
                                         "ŻAK",  "Zak", "ź",  "z",   "1ą",   "1a",   "2ó",   "o2"};
  // The full square takes each pair in both directions and each key against itself, so a
  // comparison that is not symmetric shows up too.
  for (const std::string& a : keys)
    for (const std::string& b : keys) ExpectSameOrder(a, b);
}

TEST(FieldKeyIndexOrder, RandomAsciiKeysAsTheCollation) {
  // The fixed seed makes the engine give the same numbers in every run, so a failure can be
  // repeated.
  std::mt19937 random(143);
  // Length 0 is included, so empty keys take part; the characters are the printable ASCII ones,
  // blank included.
  std::uniform_int_distribution<int> length(0, 7), character(32, 126);
  const auto key = [&] {
    std::string s(static_cast<std::size_t>(length(random)), ' ');
    for (char& c : s) c = static_cast<char>(character(random));
    return s;
  };
  for (int i = 0; i < 20000; ++i) {
    const std::string a = key();
    // Half of the pairs share a beginning, where the end decides.
    const std::string b = i % 2 == 0 ? key() : a.substr(0, a.size() / 2) + key();
    ExpectSameOrder(a, b);
    if (testing::Test::HasFailure()) return;
  }
}

TEST(FieldKeyIndexOrder, TheIndexWalksItsKeysInTheCollationsOrder) {
  TFieldKeyIndex index;
  const std::vector<QString> keys = {
      QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("P_1"),  QStringLiteral("ą1"),
      QStringLiteral("a2"), QStringLiteral("1"), QStringLiteral("Z_10"), QStringLiteral("z_9")};
  // The fields are null because only the keys and their order matter here.
  for (const QString& k : keys) index.Add(k, nullptr);
  std::vector<std::string> walked;
  for (auto at = index.Begin(); at != index.End(); ++at)
    walked.push_back(TFieldKeyIndex::Key(at).toStdString());
  // The order check below would also pass for a walk that lost keys, so the count is checked
  // first.
  ASSERT_EQ(walked.size(), keys.size());
  // Comparing neighbours is enough for the whole order. Equal neighbours are allowed.
  for (std::size_t i = 1; i < walked.size(); ++i)
    EXPECT_LE(vaxo::AnsiCompareText(walked[i - 1], walked[i]), 0)
        << walked[i - 1] << " " << walked[i];
}

TEST(FieldKeyIndexFind, AKeyOfTwoPartsIsFoundAsTheWholeKey) {
  TFieldKeyIndex index;
  index.Add(QStringLiteral("P_12!a"), nullptr);
  index.Add(QStringLiteral("Żona!Ą"), nullptr);
  index.Add(QStringLiteral("13!"), nullptr);
  const struct {
    QString first, second;
  } cases[] = {{QStringLiteral("p_12"), QStringLiteral("A")},
               {QStringLiteral("ŻONA"), QStringLiteral("ą")},
               {QStringLiteral("13"), QString()},
               {QStringLiteral("12"), QStringLiteral("a")},
               {QStringLiteral("P_12"), QStringLiteral("b")},
               {QString(), QString()}};
  for (const auto& c : cases) {
    // The joined key is the reference, and both lookups must end at the same position. The last
    // three cases are in no entry.
    const auto whole = index.Find(c.first + u'!' + c.second);
    EXPECT_EQ(index.Find(c.first, u'!', c.second), whole)
        << c.first.toStdString() << " " << c.second.toStdString();
  }
  // The loop would also pass if both lookups missed everything, so these lines require real hits,
  // in another letter case as well.
  EXPECT_NE(index.Find(QStringLiteral("P_12"), u'!', QStringLiteral("a")), index.End());
  EXPECT_NE(index.Find(QStringLiteral("żona"), u'!', QStringLiteral("Ą")), index.End());
  // "P_1" and "2a" have the same characters as "P_12" and "a", but the joined key is "P_1!2a", not
  // "P_12!a". The place of the separator counts.
  EXPECT_EQ(index.Find(QStringLiteral("P_1"), u'!', QStringLiteral("2a")), index.End());
}

}  // namespace
}  // namespace app
