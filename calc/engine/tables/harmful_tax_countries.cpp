/*
 * Keeps the country table as compile-time data and answers year-based questions from it. The name
 * check builds the year's list first and searches that, so both public queries share one rule for
 * validity.
 */
#include "calc/engine/tables/harmful_tax_countries.h"

#include "shared/polish_text.h"

namespace calc {

namespace {

// The year filter below reads only the year fields, so these dates and the years 2017 and 2099 in
// the row builder must be changed together.
constexpr TDateTime kValidFrom = DateSerial(2017, 1, 1);
constexpr TDateTime kValidTo = DateSerial(2099, 1, 1);

constexpr TPanstwoSzkodliwaKonkurencjaPodatkowa Row(std::string_view name) {
  return {name, name, kValidFrom, kValidTo, 2017, 2099};
}

// The row count must match the declared size: a missing row would leave an entry with an empty
// name and zero years, which the filter accepts for any year.
constexpr std::array<TPanstwoSzkodliwaKonkurencjaPodatkowa, kLiczbaPanstwSzkodliwejKonkurencji>
    kPanstwa = {
        Row("Andora"),
        Row("Anguilla"),
        Row("Antigua i Barbuda"),
        Row("Sint Maarten"),
        Row("Curacao"),
        Row("Bahrajn"),
        Row("Wyspy Dziewicze-W.B."),
        Row("Wyspy Cooka"),
        Row("Dominika"),
        Row("Grenada"),
        Row("Sark"),
        Row("Hongkong"),
        Row("Liberia"),
        Row("Makau"),
        Row("Malediwy"),
        Row("Wyspy Marshalla"),
        Row("Mauritius"),
        Row("Monako"),
        Row("Nauru"),
        Row("Niue"),
        Row("Panama"),
        Row("Samoa"),
        Row("Seszele"),
        Row("Saint Lucia"),
        Row("Tonga"),
        Row("Wyspy Dziewicze-USA"),
        Row("Vanuatu"),
};

}  // namespace

const std::array<TPanstwoSzkodliwaKonkurencjaPodatkowa, kLiczbaPanstwSzkodliwejKonkurencji>&
PanstwaSzkodliwejKonkurencjiPodatkowej() {
  return kPanstwa;
}

void ListaKrajowSzkodliwejKonkurencjiPodatkowej(int year, std::vector<std::string>& list) {
  list.clear();
  // Both end years count as inside: 2017 lists the rows, 2016 gives an empty list.
  for (const auto& p : kPanstwa)
    if ((p.YearFrom == 0 || p.YearFrom <= year) && (p.YearTo == 0 || p.YearTo >= year))
      list.emplace_back(p.Name);
}

bool CzyKrajSzkodliwejKonkurencjiPodatkowej(std::string_view name, int year) {
  std::vector<std::string> list;
  ListaKrajowSzkodliwejKonkurencjiPodatkowej(year, list);
  for (const std::string& country : list)
    if (vaxo::AnsiSameText(country, name)) return true;
  return false;
}

}  // namespace calc
