#include "calc/transfer/transfer_global_lists.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace calc {
namespace {

TEST(GlobalAnalyticAndSymbolList, TheFirstRegistrationWins) {
  TGlobalAnalyticAndSymbolList list;
  EXPECT_TRUE(list.Add("PIT36.Dochod.Kwota", "47", "TDataTransferPIT36"));
  EXPECT_FALSE(list.Add("PIT36.Dochod.Kwota", "99", "TDataTransferPIT37"));
  EXPECT_FALSE(list.Add("pit36.dochod.KWOTA", "98", "TDataTransferPIT38"));
  EXPECT_TRUE(list.Add("PIT36.Dochod.Kwota2", "48", "TDataTransferPIT36"));

  std::string symbol;
  std::string form;
  EXPECT_TRUE(list.FindByAnalytic("PIT36.Dochod.Kwota", symbol, form));
  EXPECT_EQ(symbol, "47");
  EXPECT_EQ(form, "TDataTransferPIT36");
  EXPECT_EQ(list.FindSymbolByAnalytic("PIT36.Dochod.Kwota2"), "48");
  ASSERT_EQ(list.Records().size(), 2u);
  EXPECT_EQ(list.Records()[1].Analytic, "PIT36.Dochod.Kwota2");
}

TEST(GlobalAnalyticAndSymbolList, AKeptPathIsAddedOnceAndTheFirstRegistrationStillWins) {
  TGlobalAnalyticAndSymbolList list;
  TSharedTexts texts;
  const std::string& kept = texts.ShareAsGiven("PIT11.SP.Przychod.Kwota");
  const std::string& other = texts.ShareAsGiven("pit11.sp.PRZYCHOD.kwota");
  EXPECT_TRUE(list.Add("PIT11.SP.Koszty.Kwota", "30", "TDataTransferPIT11"));

  EXPECT_TRUE(list.AddShared(kept, "31", "TDataTransferPIT11"));
  EXPECT_FALSE(list.AddShared(kept, "41", "TDataTransferPIT8C"));
  // Another copy of the path, in other letters, is the same path.
  EXPECT_FALSE(list.AddShared(other, "42", "TDataTransferPIT8C"));
  EXPECT_FALSE(list.Add("PIT11.SP.Przychod.Kwota", "43", "TDataTransferPIT8C"));
  // A kept path listed already by a plain registration is not listed again.
  const std::string& listed = texts.ShareAsGiven("PIT11.SP.Koszty.Kwota");
  EXPECT_FALSE(list.AddShared(listed, "44", "TDataTransferPIT8C"));

  EXPECT_EQ(list.FindSymbolByAnalytic("PIT11.SP.Przychod.Kwota"), "31");
  EXPECT_EQ(list.FindSymbolByAnalytic("PIT11.SP.Koszty.Kwota"), "30");
  ASSERT_EQ(list.Records().size(), 2u);
  EXPECT_EQ(list.Records()[1].Analytic, "PIT11.SP.Przychod.Kwota");
  EXPECT_EQ(list.Records()[1].FormClassName, "TDataTransferPIT11");
}

TEST(GlobalAnalyticAndSymbolList, LookupsIgnoreLetterCaseIncludingPolishLetters) {
  TGlobalAnalyticAndSymbolList list;
  list.Add("cPITO.PITO.UlgaNaDzieci.Łączna", "12", "TDataTransferPITO");
  std::string symbol;
  std::string form;
  EXPECT_TRUE(list.FindByAnalytic("CPITO.pito.ulganadzieci.ŁĄCZNA", symbol, form));
  EXPECT_EQ(symbol, "12");
  EXPECT_EQ(form, "TDataTransferPITO");
  // Letters with diacritics are letters of their own, not their base letter.
  EXPECT_EQ(list.FindSymbolByAnalytic("cPITO.PITO.UlgaNaDzieci.Laczna"), "");
}

TEST(GlobalAnalyticAndSymbolList, AMissEmptiesTheOutputs) {
  TGlobalAnalyticAndSymbolList list;
  list.Add("A.B", "1", "TForm");
  std::string symbol = "stale";
  std::string form = "stale";
  EXPECT_FALSE(list.FindByAnalytic("A.C", symbol, form));
  EXPECT_EQ(symbol, "");
  EXPECT_EQ(form, "");
  EXPECT_EQ(list.FindSymbolByAnalytic("A.C"), "");
}

TEST(IntegerValuesList, TheLastValueStandsAndAMissGivesZero) {
  TIntegerValuesList list;
  std::int32_t value = 77;
  EXPECT_FALSE(list.Find("cPITO.PITO.DaneIdentyfikacyjneDziecka_%N", value));
  EXPECT_EQ(value, 0);
  list.Add("cPITO.PITO.DaneIdentyfikacyjneDziecka_%N", 6);
  list.Add("CPITO.pito.DANEIDENTYFIKACYJNEDZIECKA_%N", 5);
  list.Add("cPITB.PITB.DaneDotyczaceDzialalnosciGospodarczej.%N", -2);
  EXPECT_TRUE(list.Find("cPITO.PITO.DaneIdentyfikacyjneDziecka_%N", value));
  EXPECT_EQ(value, 5);
  EXPECT_TRUE(list.Find("cpitb.pitb.danedotyczacedzialalnoscigospodarczej.%n", value));
  EXPECT_EQ(value, -2);
}

TEST(SharedTexts, ATextIsKeptOnceFoldedWhicheverLetterCaseShowsIt) {
  TSharedTexts texts;
  const std::string_view first = texts.Share(TTextKey("PIT36.Podatnik.Łączna"));
  const std::string_view again = texts.Share(TTextKey("pit36.PODATNIK.łĄCZNA"));
  const std::string_view other = texts.Share(TTextKey("PIT36.Malzonek.Łączna"));
  EXPECT_EQ(first, "pit36.podatnik.łączna");
  EXPECT_EQ(again.data(), first.data());
  EXPECT_EQ(other, "pit36.malzonek.łączna");
  EXPECT_EQ(texts.Count(), 2u);
  // What was kept stays where it is while more texts come.
  for (int i = 0; i < 1000; ++i) texts.Share(TTextKey("Sciezka." + std::to_string(i)));
  EXPECT_EQ(texts.Share(TTextKey("PIT36.PODATNIK.ŁĄCZNA")).data(), first.data());
  EXPECT_EQ(first, "pit36.podatnik.łączna");
}

// A key kept with its hash is stored where a key hashed from its text is
// looked for: each of many keys, ASCII with capitals and Polish, is found
// by its text in any letter case and by a key made again.
TEST(SharedTexts, AKeptKeyIsFoundInAMapAsItsTextIs) {
  TSharedTexts texts;
  std::vector<std::string> paths;
  for (int i = 0; i < 300; ++i)
    paths.push_back((i % 3 == 0 ? "PIT36.Podatnik.Łączna" : "PIT11.SPKraj.Pozycja") +
                    std::to_string(i) + (i % 2 == 0 ? ".Kwota" : ""));
  TTextKeyViewMap<int> map;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const TTextKey key(paths[i]);
    const TKeptKey kept = texts.Keep(key);
    EXPECT_EQ(kept.Text(), key.Folded());
    EXPECT_EQ(kept.Text().data(), texts.Share(key).data());
    ASSERT_TRUE(map.emplace(kept, static_cast<int>(i)).second) << paths[i];
  }
  EXPECT_FALSE(map.emplace(texts.Keep(TTextKey("pit36.PODATNIK.łĄCZNA0.kwota")), -1).second);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    std::string upper;
    for (const char c : paths[i])
      upper += static_cast<unsigned char>(c) < 0x80
                   ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                   : c;
    const auto found = map.find(upper);
    ASSERT_NE(found, map.end()) << upper;
    EXPECT_EQ(found->second, static_cast<int>(i));
    EXPECT_EQ(map.find(TTextKey(paths[i])), found);
  }
  EXPECT_EQ(map.find("PIT36.Podatnik.Laczna0.Kwota"), map.end());
}

TEST(SharedTexts, ATextAsGivenIsKeptOnceWithItsLetterCase) {
  TSharedTexts texts;
  const std::string& first = texts.ShareAsGiven("PIT36.Podatnik.Łączna");
  EXPECT_EQ(first, "PIT36.Podatnik.Łączna");
  EXPECT_EQ(&texts.ShareAsGiven(std::string("PIT36.Podatnik.") + "Łączna"), &first);
  const std::string& other = texts.ShareAsGiven("pit36.podatnik.łączna");
  EXPECT_NE(&other, &first);
  EXPECT_EQ(other, "pit36.podatnik.łączna");
  EXPECT_EQ(texts.CountAsGiven(), 2u);
  for (int i = 0; i < 1000; ++i) texts.ShareAsGiven("Sciezka." + std::to_string(i));
  EXPECT_EQ(&texts.ShareAsGiven("PIT36.Podatnik.Łączna"), &first);
  EXPECT_EQ(first, "PIT36.Podatnik.Łączna");
}

// Only the kept copy itself answers with its key, which is the key the
// text folds and hashes to: a string of the same text elsewhere does not,
// and the copy answers the same key however many texts are kept after it.
TEST(SharedTexts, AKeptCopyAnswersTheKeyOfItsText) {
  TSharedTexts texts;
  const std::string& kept = texts.ShareAsGiven("PIT36.Podatnik.Łączna.Kwota");
  const std::string same = "PIT36.Podatnik.Łączna.Kwota";
  EXPECT_EQ(texts.KeyOfKept(same), nullptr);
  const TKeptKey* key = texts.KeyOfKept(kept);
  ASSERT_NE(key, nullptr);
  const TTextKey folded(same);
  EXPECT_EQ(key->Text(), folded.Folded());
  EXPECT_EQ(key->Text(), "pit36.podatnik.łączna.kwota");
  EXPECT_EQ(key->Hash(), folded.Hash());
  EXPECT_EQ(key->Text().data(), texts.Share(folded).data());
  // A key made from the kept one is found where the text's own key is.
  TTextKeyViewMap<int> map;
  ASSERT_TRUE(map.emplace(*key, 7).second);
  const auto found = map.find(TTextKey(*key));
  ASSERT_NE(found, map.end());
  EXPECT_EQ(found->second, 7);
  EXPECT_EQ(map.find("pit36.PODATNIK.ŁĄCZNA.kwota"), found);

  for (int i = 0; i < 1000; ++i)
    texts.KeyOfKept(texts.ShareAsGiven("Sciezka." + std::to_string(i)));
  EXPECT_EQ(texts.KeyOfKept(kept), key);
  const std::string& other = texts.ShareAsGiven("pit36.podatnik.łączna.kwota");
  const TKeptKey* otherKey = texts.KeyOfKept(other);
  ASSERT_NE(otherKey, nullptr);
  EXPECT_NE(otherKey, key);
  EXPECT_EQ(otherKey->Text().data(), key->Text().data());
}

// A sub-field's path joined from two kept copies is kept once with the
// key of its text; a string that is not a kept copy joins nothing.
TEST(SharedTexts, TwoKeptCopiesJoinOnceIntoAKeptPath) {
  TSharedTexts texts;
  const std::string& parent = texts.ShareAsGiven("PIT36.Podatnik.Przychód.Kwota");
  const std::string& own = texts.ShareAsGiven("PIT36.Podatnik.PrzychódA.Kwota");
  const std::string plain = "PIT36.Podatnik.PrzychódA.Kwota";
  EXPECT_EQ(texts.KeptJoined(parent, plain), nullptr);
  EXPECT_EQ(texts.KeptJoined(plain, own), nullptr);
  const TSharedTexts::TKeptJoined* joined = texts.KeptJoined(parent, own);
  ASSERT_NE(joined, nullptr);
  EXPECT_EQ(*joined->Text, "PIT36.Podatnik.Przychód.Kwota/PIT36.Podatnik.PrzychódA.Kwota");
  EXPECT_EQ(joined->Text, &texts.ShareAsGiven(*joined->Text));
  const TTextKey key(*joined->Text);
  EXPECT_EQ(joined->Key.Text(), key.Folded());
  EXPECT_EQ(joined->Key.Hash(), key.Hash());
  EXPECT_EQ(texts.KeptJoined(parent, own), joined);
  // The other way round is another path.
  const TSharedTexts::TKeptJoined* reversed = texts.KeptJoined(own, parent);
  ASSERT_NE(reversed, nullptr);
  EXPECT_EQ(*reversed->Text, "PIT36.Podatnik.PrzychódA.Kwota/PIT36.Podatnik.Przychód.Kwota");
}

TEST(TransferGlobalLists, OneOfEachServesTheWholeLibrary) {
  EXPECT_EQ(&GlobalAnalyticAndSymbolList(), &GlobalAnalyticAndSymbolList());
  EXPECT_EQ(&GlobalIntegerValuesList(), &GlobalIntegerValuesList());

  const std::string analytic = "TransferGlobalListsTest.OnlyHere";
  EXPECT_TRUE(GlobalAnalyticAndSymbolList().Add(analytic, "3", "TFirstSet"));
  // A second set registering the same path keeps the first one's record.
  EXPECT_FALSE(GlobalAnalyticAndSymbolList().Add(analytic, "4", "TSecondSet"));
  std::string symbol;
  std::string form;
  EXPECT_TRUE(GlobalAnalyticAndSymbolList().FindByAnalytic(analytic, symbol, form));
  EXPECT_EQ(symbol, "3");
  EXPECT_EQ(form, "TFirstSet");

  GlobalIntegerValuesList().Add("TransferGlobalListsTest.Count_%N", 4);
  std::int32_t value = 0;
  EXPECT_TRUE(GlobalIntegerValuesList().Find("TransferGlobalListsTest.Count_%N", value));
  EXPECT_EQ(value, 4);
}

}  // namespace
}  // namespace calc
