#include "calc/engine/format/text_helpers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/engine/form/whose_data.h"
#include "shared/exception.h"

namespace calc {
namespace {

using Parts = std::optional<std::pair<std::string, std::string>>;

Parts Split(const std::string& first, const std::string& second) {
  return std::make_pair(first, second);
}

TEST(PodzielTekstNaDwie, SplitsOnlyTextsTenPercentLongerThanTheMinimum) {
  // 110 and 109 characters against a minimum of 100.
  std::string text;
  while (text.size() < 110) text += "abcd ";
  text.resize(110);
  EXPECT_TRUE(PodzielTekstNaDwie(text, 100).has_value());
  text.resize(109);
  EXPECT_FALSE(PodzielTekstNaDwie(text, 100).has_value());
  EXPECT_FALSE(PodzielTekstNaDwie("", 30).has_value());
}

TEST(PodzielTekstNaDwie, SplitsAtBlanksAboutHalfWay) {
  const struct {
    const char* text;
    int minimum;
    Parts parts;
  } cases[] = {
      {"aaaa bbbb cccc dddd", 10, Split("aaaa bbbb", "cccc dddd")},
      {"aaaa   bbbb  cccc dddd", 10, Split("aaaa bbbb", "cccc dddd")},  // blank runs
      {"ab,cd ef,gh", 5, Split("ab,cd", "ef,gh")},  // commas are not split points
      // The first part reaches at least the minimum where words allow.
      {"aaaa bbbb cccc dddd eeee", 15, Split("aaaa bbbb cccc", "dddd eeee")},
      {"aaaa bbbb cccc dddd eeee", 5, Split("aaaa bbbb", "cccc dddd eeee")},
      // A long word still joins while the first part stays shorter than the rest.
      {"aa bbbbbbbbbb ccccc", 5, Split("aa bbbbbbbbbb", "ccccc")},
      // One word that does not fit goes to the second part whole.
      {"Bardzodlugaslowobezspacji", 10, Split("", "Bardzodlugaslowobezspacji")},
      {"      ", 1, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(PodzielTekstNaDwie(c.text, c.minimum), c.parts) << c.text;
}

TEST(PodzielTekstNaDwie, CountsCharactersNotBytes) {
  // 9 characters in 17 bytes: not longer than a minimum of 9.
  EXPECT_FALSE(PodzielTekstNaDwie("ąąąą ęęęę", 9).has_value());
  EXPECT_EQ(PodzielTekstNaDwie("ąąąą ęęęę", 8), Split("ąąąą", "ęęęę"));
  EXPECT_EQ(PodzielTekstNaDwie("Urząd Skarbowy Łódź-Śródmieście w Łodzi", 30),
            Split("Urząd Skarbowy", "Łódź-Śródmieście w Łodzi"));
}

TEST(PodzielNaDwaPola, SetsClearsOrKeepsTheSecondLine) {
  const PodzialNaDwaPola split = PodzielNaDwaPola("aaaa bbbb cccc dddd", 10);
  EXPECT_EQ(split.first, "aaaa bbbb");
  EXPECT_EQ(split.action, PodzialNaDwaPola::kUstaw);
  EXPECT_EQ(split.second, "cccc dddd");

  const PodzialNaDwaPola fits = PodzielNaDwaPola("Urząd Skarbowy", 30);
  EXPECT_EQ(fits.first, "Urząd Skarbowy");
  EXPECT_EQ(fits.action, PodzialNaDwaPola::kWyczysc);

  for (const char* blank : {"", "   "}) {
    const PodzialNaDwaPola none = PodzielNaDwaPola(blank, 30);
    EXPECT_EQ(none.first, blank);
    EXPECT_EQ(none.action, PodzialNaDwaPola::kBezZmian);
  }
}

TEST(KogoDane, SavedTextsAreCaseSensitive) {
  for (TKogoDane kogo : {kdUndef, kdPod, kdMal})
    EXPECT_EQ(StrToKogoDane(KogoDaneToStr(kogo)), kogo);
  EXPECT_EQ(KogoDaneToStr(kdPod), "kdPod");
  EXPECT_EQ(KogoDaneToStr(kdMal), "kdMal");
  EXPECT_EQ(KogoDaneToStr(kdUndef), "kdUndef");
  EXPECT_EQ(KogoDaneToStr(static_cast<TKogoDane>(9)), "kdUndef");
  EXPECT_EQ(StrToKogoDane("kdpod"), kdUndef);
  EXPECT_EQ(StrToKogoDane("KDMAL"), kdUndef);
  EXPECT_EQ(StrToKogoDane(" kdPod"), kdUndef);
  EXPECT_EQ(StrToKogoDane(""), kdUndef);
}

TEST(BoolToText, WritesLowerCaseWords) {
  EXPECT_EQ(BoolToText(true), "true");
  EXPECT_EQ(BoolToText(false), "false");
}

TEST(FloatToCurrencyTrunc, TruncatesTowardZeroToAUnit) {
  EXPECT_EQ(FloatToCurrencyTrunc(1.23456L), 12345);
  EXPECT_EQ(FloatToCurrencyTrunc(-1.23456L), -12345);
  EXPECT_EQ(FloatToCurrencyTrunc(0.99999L), 9999);
  EXPECT_EQ(FloatToCurrencyTrunc(0.0031L), 31);  // stored a hair below 0.0031
  // Values already on a unit keep it.
  for (Currency units = -2000000; units <= 2000000; units += 7)
    ASSERT_EQ(FloatToCurrencyTrunc(CurrencyToExtended(units)), units);
  EXPECT_THROW(FloatToCurrencyTrunc(1e16L), TAmountOutOfRange);
}

}  // namespace
}  // namespace calc
