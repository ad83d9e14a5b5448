// The form rows of the lump-sum rates of business revenue.
#include "calc/assistant/modules/business/dzial_gosp_ryczalt_rows.h"

#include "calc/forms/pit28/pit28a/pit28a.h"
#include "calc/forms/pit28/pit28b/pit28b.h"

namespace calc::assistant {

// The 8,5 % art. 17 row of PIT-28/A is shared with rental, so its
// business fields carry "DG" in their names.
#define VAXO_DG_ROW_A(Index, N, Art)                                                    \
  case Index:                                                                           \
    if (pPolska)                                                                        \
      return {pAnnex->PIT28A_PrzychDG##N->PIT28A_pp1PrzychDG##N##Polska,                \
              pAnnex->PIT28A_PrzychDG##N->PIT28A_pp2PrzychDG##N##Polska,                \
              pAnnex->PIT28A_Przych##N##art17->PIT28A_ppPrzych##N##art17##Art##Polska}; \
    return {pAnnex->PIT28A_PrzychDG##N->PIT28A_pp1PrzychDG##N##Zagranica,               \
            pAnnex->PIT28A_PrzychDG##N->PIT28A_pp2PrzychDG##N##Zagranica,               \
            pAnnex->PIT28A_Przych##N##art17->PIT28A_ppPrzych##N##art17##Art##Zagranica};

// Maps a rate index and a side to the three fields of a PIT-28/A, in the order TRyczaltStawka
// expects. Index 2 with pPolska true gives pp1PrzychDG85Polska, pp2PrzychDG85Polska and
// ppPrzych85art17DGPolska. pAnnex is dereferenced unchecked.
TDGWierszStawki DGWierszPIT28A(TPIT28A* pAnnex, int pStawka, bool pPolska) {
  switch (pStawka) {
    // The empty last argument pastes to nothing, so the art. 17 field here is
    // ppPrzych30art17Polska or its Zagranica counterpart.
    VAXO_DG_ROW_A(0, 30, )
    VAXO_DG_ROW_A(1, 55, )
    VAXO_DG_ROW_A(2, 85, DG)
    VAXO_DG_ROW_A(3, 100, )
    VAXO_DG_ROW_A(4, 170, )
    VAXO_DG_ROW_A(5, 200, )
    default:
      // An index outside 0 to 5 gives three nullptrs, which the emptiness tests of the module
      // skip.
      return {};
  }
}
#undef VAXO_DG_ROW_A

// Who is Przych (the partnership) or PrzychPodatnika (the person).
#define VAXO_DG_ROW_B(Index, Who, N)                                             \
  case Index:                                                                    \
    if (pPolska)                                                                 \
      return {pSection->PIT28B_##Who##N->PIT28B_pp1##Who##N##Polska,             \
              pSection->PIT28B_##Who##N->PIT28B_pp2##Who##N##Polska,             \
              pSection->PIT28B_##Who##N##art17->PIT28B_pp##Who##N##art17Polska}; \
    return {pSection->PIT28B_##Who##N->PIT28B_pp1##Who##N##Zagranica,            \
            pSection->PIT28B_##Who##N->PIT28B_pp2##Who##N##Zagranica,            \
            pSection->PIT28B_##Who##N##art17->PIT28B_pp##Who##N##art17Zagranica};

// The partnership's whole revenue. These rows decide whether a section is free when writing and
// whether it yields an item when rebuilding.
TDGWierszStawki DGWierszPIT28BSpolki(
    TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki* pSection, int pStawka,
    bool pPolska) {
  switch (pStawka) {
    // The number is the rate in tenths of a percent, so 55 stands for 5,5 % and 200 for 20 %.
    VAXO_DG_ROW_B(0, Przych, 30)
    VAXO_DG_ROW_B(1, Przych, 55)
    VAXO_DG_ROW_B(2, Przych, 85)
    VAXO_DG_ROW_B(3, Przych, 100)
    VAXO_DG_ROW_B(4, Przych, 170)
    VAXO_DG_ROW_B(5, Przych, 200)
    default:
      return {};
  }
}

// The person's part of the same revenue, with the same indexes and column order as
// DGWierszPIT28BSpolki. Callers pair the two by index, so a rate added to one switch is needed in
// the other, and kDGStawki has to grow with them.
TDGWierszStawki DGWierszPIT28BPodatnika(
    TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki* pSection, int pStawka,
    bool pPolska) {
  switch (pStawka) {
    VAXO_DG_ROW_B(0, PrzychPodatnika, 30)
    VAXO_DG_ROW_B(1, PrzychPodatnika, 55)
    VAXO_DG_ROW_B(2, PrzychPodatnika, 85)
    VAXO_DG_ROW_B(3, PrzychPodatnika, 100)
    VAXO_DG_ROW_B(4, PrzychPodatnika, 170)
    VAXO_DG_ROW_B(5, PrzychPodatnika, 200)
    default:
      // The braces value-initialise the array, so no field pointer is left undefined.
      return {};
  }
}
#undef VAXO_DG_ROW_B

}  // namespace calc::assistant
