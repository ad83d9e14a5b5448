/*
 * Checks the table of countries with harmful tax competition and the two lookups by year on top of
 * it, one filling a list and one testing a single name. Both must give results for 2017 to 2099
 * inclusive and nothing outside those years.
 */
#include "calc/engine/tables/harmful_tax_countries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calc {
namespace {

// Order and spelling both matter: the table is compared row by row and the filled list as a whole.
const std::vector<std::string> kAll = {
    "Andora",
    "Anguilla",
    "Antigua i Barbuda",
    "Sint Maarten",
    "Curacao",
    "Bahrajn",
    "Wyspy Dziewicze-W.B.",
    "Wyspy Cooka",
    "Dominika",
    "Grenada",
    "Sark",
    "Hongkong",
    "Liberia",
    "Makau",
    "Malediwy",
    "Wyspy Marshalla",
    "Mauritius",
    "Monako",
    "Nauru",
    "Niue",
    "Panama",
    "Samoa",
    "Seszele",
    "Saint Lucia",
    "Tonga",
    "Wyspy Dziewicze-USA",
    "Vanuatu",
};

TEST(HarmfulTaxCountries, TableRowsAreValidFrom2017To2099) {
  const auto& rows = PanstwaSzkodliwejKonkurencjiPodatkowej();
  // Has to stop the test on a mismatch, because the loop runs over rows and indexes kAll with the
  // same i.
  ASSERT_EQ(rows.size(), kAll.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].Name, kAll[i]);
    EXPECT_EQ(rows[i].Description, kAll[i]);
    EXPECT_EQ(rows[i].DateFrom, EncodeDate(2017, 1, 1));
    EXPECT_EQ(rows[i].DateTo, EncodeDate(2099, 1, 1));
    EXPECT_EQ(rows[i].YearFrom, 2017);
    EXPECT_EQ(rows[i].YearTo, 2099);
  }
}

TEST(HarmfulTaxCountries, ListHoldsTheCountriesOfAYearInTableOrder) {
  // The leftover entry shows that the call replaces the contents and does not append.
  std::vector<std::string> list = {"stale"};
  ListaKrajowSzkodliwejKonkurencjiPodatkowej(2018, list);
  EXPECT_EQ(list, kAll);
  ListaKrajowSzkodliwejKonkurencjiPodatkowej(2017, list);
  EXPECT_EQ(list, kAll);
  // The rows end on 1 January 2099, yet the whole year 2099 counts, since the lookup goes by year.
  ListaKrajowSzkodliwejKonkurencjiPodatkowej(2099, list);
  EXPECT_EQ(list, kAll);
  ListaKrajowSzkodliwejKonkurencjiPodatkowej(2016, list);
  EXPECT_TRUE(list.empty());
  // The 2016 call has already emptied the list, so it needs an entry again for the next check to
  // mean anything.
  list = {"stale"};
  ListaKrajowSzkodliwejKonkurencjiPodatkowej(2100, list);
  EXPECT_TRUE(list.empty());
}

// Only letter case is forgiven. A trailing space or "ç" in place of "c" makes it another name.
TEST(HarmfulTaxCountries, NameIsFoundIgnoringLetterCaseInItsYears) {
  EXPECT_TRUE(CzyKrajSzkodliwejKonkurencjiPodatkowej("Panama", 2018));
  EXPECT_TRUE(CzyKrajSzkodliwejKonkurencjiPodatkowej("PANAMA", 2018));
  EXPECT_TRUE(CzyKrajSzkodliwejKonkurencjiPodatkowej("wyspy dziewicze-w.b.", 2018));
  EXPECT_TRUE(CzyKrajSzkodliwejKonkurencjiPodatkowej("Vanuatu", 2099));
  EXPECT_FALSE(CzyKrajSzkodliwejKonkurencjiPodatkowej("Panama", 2016));
  EXPECT_FALSE(CzyKrajSzkodliwejKonkurencjiPodatkowej("Panama", 2100));
  EXPECT_FALSE(CzyKrajSzkodliwejKonkurencjiPodatkowej("Polska", 2018));
  EXPECT_FALSE(CzyKrajSzkodliwejKonkurencjiPodatkowej("Panama ", 2018));
  EXPECT_FALSE(CzyKrajSzkodliwejKonkurencjiPodatkowej("", 2018));
  EXPECT_FALSE(CzyKrajSzkodliwejKonkurencjiPodatkowej("Curaçao", 2018));
}

}  // namespace
}  // namespace calc
