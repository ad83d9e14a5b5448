#pragma once
// How the person's PIT-11 forms ask for the costs of author rights to be
// taken into the annual return: one entry per group (author rights, or
// employment under author rights) that holds an amount. The person's cost
// predicates and his cross-form checks both read them.
#include <vector>

namespace calc {

class TCalcPodatnik;

namespace koszty_pit11 {

enum class TRodzajKosztowGrupy { rkNiewybrany, rkFaktyczne, rkProcentowe };
enum class TWierszKosztowGrupy { wkNiewybrany, wkDolne, wkGorne };

struct TGrupaKosztowPIT11 {
  bool autorska;  // author rights; otherwise employment under author rights
  TRodzajKosztowGrupy rodzaj;
  TWierszKosztowGrupy wiersz;
};

// The groups with entries of the person's PIT-11 forms, in the set's order:
// a group has entries when any of its three amounts is filled.
std::vector<TGrupaKosztowPIT11> GrupyKosztowZWpisami(TCalcPodatnik* pPodatnik);

}  // namespace koszty_pit11
}  // namespace calc
