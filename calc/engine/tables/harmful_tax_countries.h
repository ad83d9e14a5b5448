#pragma once
// Countries and territories applying harmful tax competition, with the years
// in which each is on the list. Rules for foreign income and the abolition
// relief depend on them.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calc/engine/format/date_time.h"

namespace calc {

struct TPanstwoSzkodliwaKonkurencjaPodatkowa {
  std::string_view Name;         // as shown to the user
  std::string_view Description;  // the same text as the name
  TDateTime DateFrom = 0;        // first day of validity
  TDateTime DateTo = 0;          // the day on which validity ends
  int YearFrom = 0;              // year of DateFrom; 0: from always
  int YearTo = 0;                // year of DateTo; 0: without end
};

inline constexpr std::size_t kLiczbaPanstwSzkodliwejKonkurencji = 27;

// The whole list in its order, read-only.
const std::array<TPanstwoSzkodliwaKonkurencjaPodatkowa, kLiczbaPanstwSzkodliwejKonkurencji>&
PanstwaSzkodliwejKonkurencjiPodatkowej();

// Replaces `list` with the names on the list in `year`, in table order.
void ListaKrajowSzkodliwejKonkurencjiPodatkowej(int year, std::vector<std::string>& list);

// Whether `name` is on the list in `year`, compared without regard to letter
// case in the Polish ordering.
bool CzyKrajSzkodliwejKonkurencjiPodatkowej(std::string_view name, int year);

}  // namespace calc
