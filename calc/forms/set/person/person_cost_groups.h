#pragma once
// How the person's PIT-11 forms ask for the costs of author rights to be
// taken into the annual return: one entry per group (author rights, or
// employment under author rights) that holds an amount. The person's cost
// predicates and his cross-form checks both read them.
#include <vector>

#include "calc/forms/pit_skala/income/pit11_entries.h"

namespace calc {

class TCalcPodatnik;

namespace koszty_pit11 {

// The groups with entries of the person's PIT-11 forms, in the set's order:
// a group has entries when any of its three amounts is filled.
std::vector<TGrupaKosztowPIT11> GrupyKosztowZWpisami(TCalcPodatnik* pPodatnik);

}  // namespace koszty_pit11
}  // namespace calc
