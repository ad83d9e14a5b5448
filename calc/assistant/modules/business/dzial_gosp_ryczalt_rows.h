#pragma once
// The form rows of the six lump-sum rates of business revenue (3 %, 5,5 %,
// 8,5 %, 10 %, 17 %, 20 %): per rate the two columns of the revenue row and
// the art. 17 row, of the domestic or the foreign side.
#include <array>

#include "calc/engine/fields/form_field.h"

namespace calc {
class TPIT28A;
class TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki;
}  // namespace calc

namespace calc::assistant {

inline constexpr int kDGStawki = 6;
// pp1 (without the exemption), pp2 (with it) and art. 17.
using TDGWierszStawki = std::array<TPoleFormularza*, 3>;

TDGWierszStawki DGWierszPIT28A(TPIT28A* pAnnex, int pStawka, bool pPolska);
TDGWierszStawki DGWierszPIT28BSpolki(
    TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki* pSection, int pStawka, bool pPolska);
TDGWierszStawki DGWierszPIT28BPodatnika(
    TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki* pSection, int pStawka, bool pPolska);

}  // namespace calc::assistant
