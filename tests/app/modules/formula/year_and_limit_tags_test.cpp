#include "app/modules/formula/year_and_limit_tags.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace app {
namespace {

TEST(YearTagsTest, TheYearAndExpressionsOfIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"za rok <ROK>RokPodatkowyZaKtoryDokonywaneJestRozliczenie</ROK>", "za rok 2018"},
      {"<rok>rokpodatkowyzaktorydokonywanejestrozliczenie-1</Rok>", "2017"},
      {"<ROK>RokPodatkowyZaKtoryDokonywaneJestRozliczenie+1</ROK>/<ROK>2016+1</ROK>", "2019/2017"},
      {"<ROK>4035/2</ROK>", "2018"},  // 2017.5 rounds half to even
      {"<ROK>4037/2</ROK>", "2018"},  // 2018.5 rounds half to even as well
      // Tags that give no year stay, and the scan goes on after them.
      {"<ROK></ROK> <ROK>1-1</ROK> <ROK>x</ROK> <ROK>2018</ROK>",
       "<ROK></ROK> <ROK>1-1</ROK> <ROK>x</ROK> 2018"},
      {"<ROK>2018", "<ROK>2018"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ConvertRokPodatkowyInString(text), expected);
}

class LimitTagsTest : public ::testing::Test {
 protected:
  // A stand-in for the library's limit texts.
  TLimitPodatkowyAsText limits_ = [this](const std::string& id, int year) -> std::string {
    asked_years_.push_back(year);
    static const std::map<std::string, std::string> texts{{"KwotaUlgi", "1 112,04 zł"},
                                                          {"LimitDarowizn", "6%"}};
    auto it = texts.find(id);
    return it == texts.end() ? std::string() : it->second;
  };
  std::vector<int> asked_years_;
};

TEST_F(LimitTagsTest, TagsAndBareIdentifiersBecomeLimitTexts) {
  const std::pair<const char*, const char*> cases[] = {
      {"ulga do <LIMIT>KwotaUlgi</LIMIT>", "ulga do 1 112,04 zł"},
      // The unit written after the tag is not doubled.
      {"ulga do <limit>KwotaUlgi</LIMIT> zł.", "ulga do 1 112,04 zł."},
      {"ulga do <KwotaUlgi> zł.", "ulga do 1 112,04 zł."},
      {"nie więcej niż <LimitDarowizn> dochodu", "nie więcej niż 6% dochodu"},
      // Ordinary tags and unknown identifiers stay.
      {"<b>pogrubione</b> <LIMIT>Nieznany</LIMIT>", "<b>pogrubione</b> <LIMIT>Nieznany</LIMIT>"},
      {"<LIMIT>KwotaUlgi", "<LIMIT>KwotaUlgi"},
      {"100 ZŁ zł", "100 zł"},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(ConvertLimitPodatkowyInString(text, limits_), expected);
  for (int year : asked_years_) EXPECT_EQ(year, 2018);
}

TEST_F(LimitTagsTest, WithoutTheLibraryLookUpTheTextStays) {
  const std::string text = "<LIMIT>KwotaUlgi</LIMIT> zł zł";
  EXPECT_EQ(ConvertLimitPodatkowyInString(text, nullptr), text);
}

}  // namespace
}  // namespace app
