/*
 * Declares the node classes of the annex and the pointers by which the annex and its rows reach
 * their parts. The two text fields override only their check, TPIT28A_Wiersz only the calculation,
 * and the rate rows derived from it only InitializeChilds, so one row differs from the next just
 * in the sub-positions it makes. Node pointers start as nullptr and can be used only once
 * InitializeChilds of the class that holds them has run, which has to come before the checks and
 * the calculation.
 */
#pragma once
// The PIT-28/A annex of a PIT-28: the revenue of one activity carried on in
// the taxpayer's own name (a business, a rental, the sale of processed plant
// and animal products), by lump-sum rate. The user enters every row's
// sub-positions (from Poland or from abroad, not exempt or exempt under
// art. 21 ust. 6-13); the rows add them up. The return takes the
// sub-positions of all its PIT-28/A annexes into its revenue positions.
//
// The annex checks that the activity is described and some revenue given,
// and, on a return filed as PIT-28S, that it leaves empty what a PIT-28S
// cannot carry.
#include <string>
#include <vector>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/position_macros.h"

namespace calc {

// The year field of the annex, which differs from TRok only in its lower bound.
class TPIT28A_Rok : public TRok {
  VAXO_NODE_CLASS(TPIT28A_Rok, TRok)
 public:
  using TRok::TRok;
  // Stands in for the bound of TRok, so a change to Min() there does not reach the annex.
  std::int32_t Min() override { return 0; }
};

// Position 6: asked for when revenue is given.
class TPIT28A_Rodzaj : public TPFTekst {
  VAXO_NODE_CLASS(TPIT28A_Rodzaj, TPFTekst)
 public:
  using TPFTekst::TPFTekst;
  // Adds one message to the checks of TPFTekst and needs a TPIT28A in its context to do so; a
  // field without one gets the base checks alone.
  void DoCheckErrors() override;
};

// Position 7: asked for when business revenue is given.
class TPIT28A_MiejsceProwadzenia : public TPFTekst {
  VAXO_NODE_CLASS(TPIT28A_MiejsceProwadzenia, TPFTekst)
 public:
  using TPFTekst::TPFTekst;
  // Checked independently of TPIT28A_Rodzaj, so business revenue with both texts empty raises two
  // messages, one on each field.
  void DoCheckErrors() override;
};

// A row by rate: the sum of its sub-positions, empty while all of them are
// (an empty row is not 0,00).
class TPIT28A_Wiersz : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT28A_Wiersz, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  // None of the row classes below overrides this, so a change here alters every rate row of the
  // annex at once.
  void DoCalculate() override;
};

// Each sub-position has a type of its own, though they all build on TKwota2Nieujemna, so a single
// one can be picked out by class. These lines have to come before the row, which declares pointers
// to the types.
VAXO_POZYCJA(TPIT28A_pp1PrzychDG30Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_pp2PrzychDG30Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_pp1PrzychDG30Zagranica, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_pp2PrzychDG30Zagranica, TKwota2Nieujemna)
class TPIT28A_PrzychDG30 : public TPIT28A_Wiersz {
  VAXO_NODE_CLASS(TPIT28A_PrzychDG30, TPIT28A_Wiersz)
 public:
  using TPIT28A_Wiersz::TPIT28A_Wiersz;
  // The sum does not go through the members below: DoCalculate finds the sub-positions among the
  // row's children. The members serve code that needs one given sub-position, such as the checks
  // of the annex.
  void InitializeChilds() override;

  TPIT28A_pp1PrzychDG30Polska* PIT28A_pp1PrzychDG30Polska = nullptr;
  // One of the fields that the annex lists as having to stay empty on a PIT-28S, as is its
  // counterpart for Zagranica.
  TPIT28A_pp2PrzychDG30Polska* PIT28A_pp2PrzychDG30Polska = nullptr;
  TPIT28A_pp1PrzychDG30Zagranica* PIT28A_pp1PrzychDG30Zagranica = nullptr;
  TPIT28A_pp2PrzychDG30Zagranica* PIT28A_pp2PrzychDG30Zagranica = nullptr;
};

// With 400,00 exempt from Poland and 100,00 not exempt from abroad this row holds 500,00, of which
// only the 400,00 concerns the PIT-28S check.
VAXO_POZYCJA(TPIT28A_pp1PrzychDG55Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_pp2PrzychDG55Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_pp1PrzychDG55Zagranica, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_pp2PrzychDG55Zagranica, TKwota2Nieujemna)
class TPIT28A_PrzychDG55 : public TPIT28A_Wiersz {
  VAXO_NODE_CLASS(TPIT28A_PrzychDG55, TPIT28A_Wiersz)
 public:
  using TPIT28A_Wiersz::TPIT28A_Wiersz;
  void InitializeChilds() override;

  TPIT28A_pp1PrzychDG55Polska* PIT28A_pp1PrzychDG55Polska = nullptr;
  TPIT28A_pp2PrzychDG55Polska* PIT28A_pp2PrzychDG55Polska = nullptr;
  TPIT28A_pp1PrzychDG55Zagranica* PIT28A_pp1PrzychDG55Zagranica = nullptr;
  TPIT28A_pp2PrzychDG55Zagranica* PIT28A_pp2PrzychDG55Zagranica = nullptr;
};

// One of three rows at 8,5 %, next to TPIT28A_PrzychNajem85 and TPIT28A_Przych85art17. None of
// them takes in the amounts of another.
VAXO_POZYCJA(TPIT28A_pp1PrzychDG85Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_pp2PrzychDG85Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_pp1PrzychDG85Zagranica, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_pp2PrzychDG85Zagranica, TKwota2Nieujemna)
class TPIT28A_PrzychDG85 : public TPIT28A_Wiersz {
  VAXO_NODE_CLASS(TPIT28A_PrzychDG85, TPIT28A_Wiersz)
 public:
  using TPIT28A_Wiersz::TPIT28A_Wiersz;
  void InitializeChilds() override;

  TPIT28A_pp1PrzychDG85Polska* PIT28A_pp1PrzychDG85Polska = nullptr;
  TPIT28A_pp2PrzychDG85Polska* PIT28A_pp2PrzychDG85Polska = nullptr;
  TPIT28A_pp1PrzychDG85Zagranica* PIT28A_pp1PrzychDG85Zagranica = nullptr;
  TPIT28A_pp2PrzychDG85Zagranica* PIT28A_pp2PrzychDG85Zagranica = nullptr;
};

// The digits in the names give the rate in tenths of a percent, so 100 stands for 10 % and 55 for
// 5,5 %.
VAXO_POZYCJA(TPIT28A_pp1PrzychDG100Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_pp2PrzychDG100Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_pp1PrzychDG100Zagranica, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_pp2PrzychDG100Zagranica, TKwota2Nieujemna)
class TPIT28A_PrzychDG100 : public TPIT28A_Wiersz {
  VAXO_NODE_CLASS(TPIT28A_PrzychDG100, TPIT28A_Wiersz)
 public:
  using TPIT28A_Wiersz::TPIT28A_Wiersz;
  void InitializeChilds() override;

  TPIT28A_pp1PrzychDG100Polska* PIT28A_pp1PrzychDG100Polska = nullptr;
  TPIT28A_pp2PrzychDG100Polska* PIT28A_pp2PrzychDG100Polska = nullptr;
  TPIT28A_pp1PrzychDG100Zagranica* PIT28A_pp1PrzychDG100Zagranica = nullptr;
  TPIT28A_pp2PrzychDG100Zagranica* PIT28A_pp2PrzychDG100Zagranica = nullptr;
};

// The annex reads the two pp2 members when it builds FFieldList, so renaming or dropping one of
// them means changing that list as well.
VAXO_POZYCJA(TPIT28A_pp1PrzychDG170Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_pp2PrzychDG170Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_pp1PrzychDG170Zagranica, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_pp2PrzychDG170Zagranica, TKwota2Nieujemna)
class TPIT28A_PrzychDG170 : public TPIT28A_Wiersz {
  VAXO_NODE_CLASS(TPIT28A_PrzychDG170, TPIT28A_Wiersz)
 public:
  using TPIT28A_Wiersz::TPIT28A_Wiersz;
  void InitializeChilds() override;

  TPIT28A_pp1PrzychDG170Polska* PIT28A_pp1PrzychDG170Polska = nullptr;
  TPIT28A_pp2PrzychDG170Polska* PIT28A_pp2PrzychDG170Polska = nullptr;
  TPIT28A_pp1PrzychDG170Zagranica* PIT28A_pp1PrzychDG170Zagranica = nullptr;
  TPIT28A_pp2PrzychDG170Zagranica* PIT28A_pp2PrzychDG170Zagranica = nullptr;
};

// Revenue of one activity at two rates goes into two rows of the same annex, and the annex keeps
// no total across the rates.
VAXO_POZYCJA(TPIT28A_pp1PrzychDG200Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_pp2PrzychDG200Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_pp1PrzychDG200Zagranica, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_pp2PrzychDG200Zagranica, TKwota2Nieujemna)
class TPIT28A_PrzychDG200 : public TPIT28A_Wiersz {
  VAXO_NODE_CLASS(TPIT28A_PrzychDG200, TPIT28A_Wiersz)
 public:
  using TPIT28A_Wiersz::TPIT28A_Wiersz;
  void InitializeChilds() override;

  TPIT28A_pp1PrzychDG200Polska* PIT28A_pp1PrzychDG200Polska = nullptr;
  TPIT28A_pp2PrzychDG200Polska* PIT28A_pp2PrzychDG200Polska = nullptr;
  TPIT28A_pp1PrzychDG200Zagranica* PIT28A_pp1PrzychDG200Zagranica = nullptr;
  TPIT28A_pp2PrzychDG200Zagranica* PIT28A_pp2PrzychDG200Zagranica = nullptr;
};

// Made in every year, unlike the row of 12,5 %, so PodanoPrzychod can list it without a null test.
VAXO_POZYCJA(TPIT28A_ppPrzychNajem85Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_ppPrzychNajem85Zagranica, TKwota2Nieujemna)
class TPIT28A_PrzychNajem85 : public TPIT28A_Wiersz {
  VAXO_NODE_CLASS(TPIT28A_PrzychNajem85, TPIT28A_Wiersz)
 public:
  using TPIT28A_Wiersz::TPIT28A_Wiersz;
  void InitializeChilds() override;

  TPIT28A_ppPrzychNajem85Polska* PIT28A_ppPrzychNajem85Polska = nullptr;
  TPIT28A_ppPrzychNajem85Zagranica* PIT28A_ppPrzychNajem85Zagranica = nullptr;
};

// The class is declared whatever the year; the year only decides whether the annex makes a node of
// it. The existence of the type therefore says nothing about the presence of the row.
VAXO_POZYCJA(TPIT28A_ppPrzychNajem125Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_ppPrzychNajem125Zagranica, TKwota2Nieujemna)
class TPIT28A_PrzychNajem125 : public TPIT28A_Wiersz {
  VAXO_NODE_CLASS(TPIT28A_PrzychNajem125, TPIT28A_Wiersz)
 public:
  using TPIT28A_Wiersz::TPIT28A_Wiersz;
  void InitializeChilds() override;

  TPIT28A_ppPrzychNajem125Polska* PIT28A_ppPrzychNajem125Polska = nullptr;
  TPIT28A_ppPrzychNajem125Zagranica* PIT28A_ppPrzychNajem125Zagranica = nullptr;
};

// A PIT-28S is to leave both sub-positions and the row empty, so all three are in FFieldList.
VAXO_POZYCJA(TPIT28A_ppPrzychSprzedProdRosliZwierz20Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_ppPrzychSprzedProdRosliZwierz20Zagranica, TKwota2Nieujemna)
class TPIT28A_PrzychSprzedProdRosliZwierz20 : public TPIT28A_Wiersz {
  VAXO_NODE_CLASS(TPIT28A_PrzychSprzedProdRosliZwierz20, TPIT28A_Wiersz)
 public:
  using TPIT28A_Wiersz::TPIT28A_Wiersz;
  void InitializeChilds() override;

  TPIT28A_ppPrzychSprzedProdRosliZwierz20Polska* PIT28A_ppPrzychSprzedProdRosliZwierz20Polska =
      nullptr;
  TPIT28A_ppPrzychSprzedProdRosliZwierz20Zagranica*
      PIT28A_ppPrzychSprzedProdRosliZwierz20Zagranica = nullptr;
};

// Listed whole in FFieldList just as the ordinary row of 2,0 % is, so it makes no difference to
// the PIT-28S check whether the revenue was declared or set under art. 17.
VAXO_POZYCJA(TPIT28A_ppPrzych20art17Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_ppPrzych20art17Zagranica, TKwota2Nieujemna)
class TPIT28A_Przych20art17 : public TPIT28A_Wiersz {
  VAXO_NODE_CLASS(TPIT28A_Przych20art17, TPIT28A_Wiersz)
 public:
  using TPIT28A_Wiersz::TPIT28A_Wiersz;
  void InitializeChilds() override;

  TPIT28A_ppPrzych20art17Polska* PIT28A_ppPrzych20art17Polska = nullptr;
  TPIT28A_ppPrzych20art17Zagranica* PIT28A_ppPrzych20art17Zagranica = nullptr;
};

// Business revenue at 3,0 % set under art. 17. It is added up here and does not flow into
// TPIT28A_PrzychDG30.
VAXO_POZYCJA(TPIT28A_ppPrzych30art17Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_ppPrzych30art17Zagranica, TKwota2Nieujemna)
class TPIT28A_Przych30art17 : public TPIT28A_Wiersz {
  VAXO_NODE_CLASS(TPIT28A_Przych30art17, TPIT28A_Wiersz)
 public:
  using TPIT28A_Wiersz::TPIT28A_Wiersz;
  void InitializeChilds() override;

  TPIT28A_ppPrzych30art17Polska* PIT28A_ppPrzych30art17Polska = nullptr;
  TPIT28A_ppPrzych30art17Zagranica* PIT28A_ppPrzych30art17Zagranica = nullptr;
};

// PodanoPrzychod takes this row into account only when called with false.
VAXO_POZYCJA(TPIT28A_ppPrzych55art17Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_ppPrzych55art17Zagranica, TKwota2Nieujemna)
class TPIT28A_Przych55art17 : public TPIT28A_Wiersz {
  VAXO_NODE_CLASS(TPIT28A_Przych55art17, TPIT28A_Wiersz)
 public:
  using TPIT28A_Wiersz::TPIT28A_Wiersz;
  void InitializeChilds() override;

  TPIT28A_ppPrzych55art17Polska* PIT28A_ppPrzych55art17Polska = nullptr;
  TPIT28A_ppPrzych55art17Zagranica* PIT28A_ppPrzych55art17Zagranica = nullptr;
};

// The names carry DG for business or Najem for rental, since one rate serves both. The sum of the
// row cannot tell which of them it came from, so code that cares has to read the sub-positions.
VAXO_POZYCJA(TPIT28A_ppPrzych85art17DGPolska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_ppPrzych85art17DGZagranica, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_ppPrzych85art17NajemPolska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_ppPrzych85art17NajemZagranica, TKwota2Nieujemna)
class TPIT28A_Przych85art17 : public TPIT28A_Wiersz {
  VAXO_NODE_CLASS(TPIT28A_Przych85art17, TPIT28A_Wiersz)
 public:
  using TPIT28A_Wiersz::TPIT28A_Wiersz;
  void InitializeChilds() override;

  TPIT28A_ppPrzych85art17DGPolska* PIT28A_ppPrzych85art17DGPolska = nullptr;
  TPIT28A_ppPrzych85art17DGZagranica* PIT28A_ppPrzych85art17DGZagranica = nullptr;
  TPIT28A_ppPrzych85art17NajemPolska* PIT28A_ppPrzych85art17NajemPolska = nullptr;
  TPIT28A_ppPrzych85art17NajemZagranica* PIT28A_ppPrzych85art17NajemZagranica = nullptr;
};

// With 70,00 from Poland and 30,00 from abroad the row holds 100,00; with only the 70,00 entered
// it holds 70,00.
VAXO_POZYCJA(TPIT28A_ppPrzych100art17Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_ppPrzych100art17Zagranica, TKwota2Nieujemna)
class TPIT28A_Przych100art17 : public TPIT28A_Wiersz {
  VAXO_NODE_CLASS(TPIT28A_Przych100art17, TPIT28A_Wiersz)
 public:
  using TPIT28A_Wiersz::TPIT28A_Wiersz;
  void InitializeChilds() override;

  TPIT28A_ppPrzych100art17Polska* PIT28A_ppPrzych100art17Polska = nullptr;
  TPIT28A_ppPrzych100art17Zagranica* PIT28A_ppPrzych100art17Zagranica = nullptr;
};

// The annex makes this row under the same year condition as TPIT28A_PrzychNajem125.
VAXO_POZYCJA(TPIT28A_ppPrzych125art17Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_ppPrzych125art17Zagranica, TKwota2Nieujemna)
class TPIT28A_Przych125art17 : public TPIT28A_Wiersz {
  VAXO_NODE_CLASS(TPIT28A_Przych125art17, TPIT28A_Wiersz)
 public:
  using TPIT28A_Wiersz::TPIT28A_Wiersz;
  void InitializeChilds() override;

  TPIT28A_ppPrzych125art17Polska* PIT28A_ppPrzych125art17Polska = nullptr;
  TPIT28A_ppPrzych125art17Zagranica* PIT28A_ppPrzych125art17Zagranica = nullptr;
};

// The row fills the two pointers below, while the annex fills its own pointer to the row, so each
// level looks after its direct children.
VAXO_POZYCJA(TPIT28A_ppPrzych170art17Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_ppPrzych170art17Zagranica, TKwota2Nieujemna)
class TPIT28A_Przych170art17 : public TPIT28A_Wiersz {
  VAXO_NODE_CLASS(TPIT28A_Przych170art17, TPIT28A_Wiersz)
 public:
  using TPIT28A_Wiersz::TPIT28A_Wiersz;
  void InitializeChilds() override;

  TPIT28A_ppPrzych170art17Polska* PIT28A_ppPrzych170art17Polska = nullptr;
  TPIT28A_ppPrzych170art17Zagranica* PIT28A_ppPrzych170art17Zagranica = nullptr;
};

// A further art. 17 rate would follow this shape, with a member in TPIT28A and a choice of whether
// PodanoPrzychod and FFieldList should name it.
VAXO_POZYCJA(TPIT28A_ppPrzych200art17Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28A_ppPrzych200art17Zagranica, TKwota2Nieujemna)
class TPIT28A_Przych200art17 : public TPIT28A_Wiersz {
  VAXO_NODE_CLASS(TPIT28A_Przych200art17, TPIT28A_Wiersz)
 public:
  using TPIT28A_Wiersz::TPIT28A_Wiersz;
  void InitializeChilds() override;

  TPIT28A_ppPrzych200art17Polska* PIT28A_ppPrzych200art17Polska = nullptr;
  TPIT28A_ppPrzych200art17Zagranica* PIT28A_ppPrzych200art17Zagranica = nullptr;
};

// Ties the parts together: it builds them, answers the text fields through PodanoPrzychod and
// makes the checks that no single field could make alone. It holds no amount itself; the amounts
// are in the rows.
class TPIT28A : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPIT28A, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  // Sets every node pointer below, except the two of 12,5 % in a year without that rate.
  void InitializeChilds() override;
  // Reads the rows and FFieldList, so it depends on InitializeChilds having run.
  void DoCheckErrors() override;

  // Some of the rows that describe an activity carries revenue (the rows of
  // 12,5 % do not count); only the business rows when pTylkoDG.
  bool PodanoPrzychod(bool pTylkoDG);

  TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
  TPIT28A_Rok* Rok = nullptr;
  // Filling in either this text or the place of activity makes the annex expect revenue.
  TPIT28A_Rodzaj* PIT28A_Rodzaj = nullptr;
  TPIT28A_MiejsceProwadzenia* PIT28A_MiejsceProwadzenia = nullptr;
  // The rows of 12,5 % exist only in the years that have that rate.
  TPIT28A_PrzychDG30* PIT28A_PrzychDG30 = nullptr;
  TPIT28A_PrzychDG55* PIT28A_PrzychDG55 = nullptr;
  TPIT28A_PrzychDG85* PIT28A_PrzychDG85 = nullptr;
  TPIT28A_PrzychDG100* PIT28A_PrzychDG100 = nullptr;
  TPIT28A_PrzychDG170* PIT28A_PrzychDG170 = nullptr;
  TPIT28A_PrzychDG200* PIT28A_PrzychDG200 = nullptr;
  TPIT28A_PrzychNajem85* PIT28A_PrzychNajem85 = nullptr;
  // Stays null when StawkaRyczaltu125() is false while the tree is built.
  TPIT28A_PrzychNajem125* PIT28A_PrzychNajem125 = nullptr;
  TPIT28A_PrzychSprzedProdRosliZwierz20* PIT28A_PrzychSprzedProdRosliZwierz20 = nullptr;
  TPIT28A_Przych20art17* PIT28A_Przych20art17 = nullptr;
  TPIT28A_Przych30art17* PIT28A_Przych30art17 = nullptr;
  TPIT28A_Przych55art17* PIT28A_Przych55art17 = nullptr;
  TPIT28A_Przych85art17* PIT28A_Przych85art17 = nullptr;
  TPIT28A_Przych100art17* PIT28A_Przych100art17 = nullptr;
  // Null in the same years as PIT28A_PrzychNajem125.
  TPIT28A_Przych125art17* PIT28A_Przych125art17 = nullptr;
  TPIT28A_Przych170art17* PIT28A_Przych170art17 = nullptr;
  TPIT28A_Przych200art17* PIT28A_Przych200art17 = nullptr;

 private:
  // The positions an annex of a PIT-28S leaves empty; they observe fields of
  // the annex.
  std::vector<TFormNode*> FFieldList;
};

}  // namespace calc
