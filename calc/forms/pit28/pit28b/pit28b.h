/*
 * Declares the tree of positions of the annex, through which amounts pass in three steps. Revenue
 * entered for a partnership sits in leaf positions that a row node adds up; TPIT28B_CzescPodatnika
 * turns one amount and one share into the taxpayer's part; the total positions add those parts
 * over both partnerships. TPIT28B_Suma and TPIT28B_CzescPodatnika carry this arithmetic, while the
 * row classes built on the former only declare their sub-positions. Nodes refer to each other by
 * plain pointers that start out null, so a tree has to be built and linked before it is
 * calculated.
 */
#pragma once
// The PIT-28/B annex of a PIT-28: the revenue of up to two partnerships of
// natural persons in which the taxpayer is a partner. For each partnership
// the user enters its name, NIP and the taxpayer's share in per cent and
// the partnership's revenue by lump-sum rate (from Poland or from abroad,
// not exempt or exempt under art. 21 ust. 6-13); the annex works out the
// taxpayer's part of every amount and the totals over both partnerships,
// which the return takes into its partnership and art. 17 positions.
#include <string>
#include <vector>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_decimal.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "calc/engine/form/forms.h"
#include "calc/forms/common/header_fields.h"
#include "calc/forms/common/identification.h"
#include "calc/forms/common/position_macros.h"

namespace calc {

// The year of the annex, which differs from TRok only in its lower bound.
class TPIT28B_Rok : public TRok {
  VAXO_NODE_CLASS(TPIT28B_Rok, TRok)
 public:
  using TRok::TRok;
  // Replaces the bound of TRok: as far as this minimum goes, a year of 0 is still in range and
  // only a negative one falls below it.
  std::int32_t Min() override { return 0; }
};

// Position 6: the PIT-28/B annexes of the list this one belongs to.
class TPIT28B_LiczbaSklZalacznikowPIT28B : public TABSLiczba {
  VAXO_NODE_CLASS(TPIT28B_LiczbaSklZalacznikowPIT28B, TABSLiczba)
 public:
  using TABSLiczba::TABSLiczba;
  // The count may have two digits at most: 99 is in range, 100 is over it.
  std::int32_t Max() override { return 99; }
  // The count depends on the list around the annex and not on anything entered in it, so it can
  // change when another PIT-28/B joins or leaves that list.
  void DoCalculate() override;
  void DoCheckErrors() override;
  // Builds the error for a count that differs from the expected one, for example 1 held while the
  // list has 2 annexes. It is returned as TOwned, so the error belongs to the caller.
  TOwned<TError> ValueNotEqualMessage() override;
};

// The sum of the amounts that are present: its own sub-positions, or the
// terms it is given; empty while none is (an empty sum is not 0,00).
class TPIT28B_Suma : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT28B_Suma, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  // Takes one of two sources and does not mix them: with at least one entry in Skladniki only
  // those terms count, otherwise the node's own sub-positions do. Sub-positions of 1 200,00,
  // blank, 300,00 and blank give 1 500,00.
  void DoCalculate() override;

  // Observed; the sub-positions are summed while it is empty.
  std::vector<TPFKwotowe*> Skladniki;
};

// The taxpayer's part of a partnership's amount: the share in per cent of
// it, empty while either is.
class TPIT28B_CzescPodatnika : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPIT28B_CzescPodatnika, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  // Takes Udzial hundredths of Zrodlo: a source of 1 000,00 and a share of 25 give 250,00. The
  // inherited constructors know neither pointer, so both have to be set after the node is created
  // and before it is calculated.
  void DoCalculate() override;

  // Observed.
  TPFKwotowe* Zrodlo = nullptr;
  // A number of per cent and not a fraction: 50 means half. It is a pointer because many parts of
  // one partnership depend on the same share field, and a change there has to reach them all.
  TPFDouble* Udzial = nullptr;
};

// The taxpayer's share in the partnership's revenue, kept to a billionth
// of a per cent.
class TPIT28B_Udzial : public TPFDouble {
  VAXO_NODE_CLASS(TPIT28B_Udzial, TPFDouble)
 public:
  using TPFDouble::TPFDouble;
  // One step is so fine that it moves the taxpayer's part by a whole grosz only at a revenue of 1
  // 000 000 000,00. A third entered as 33.333333333 gives 333 333,33 out of 1 000 000,00, while
  // 33.33 would give only 333 300,00.
  double Digit() override { return 0.000000001; }
};

// Positions that need no members of their own are declared by this macro, which takes the new type
// and its base. A base class must be complete, so the lines that build on TPIT28B_Suma and
// TPIT28B_CzescPodatnika have to stay below those two classes.
VAXO_POZYCJA(TPIT28B_NazwaSpolki, TPFTekst)
VAXO_POZYCJA(TPIT28B_NIPSP, TPFTekst240)
VAXO_POZYCJA(TPIT28B_PrzychSP, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_PrzychPodatnika, TPIT28B_CzescPodatnika)

VAXO_POZYCJA(TPIT28B_pp1Przych30Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28B_pp1Przych30Zagranica, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28B_pp2Przych30Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28B_pp2Przych30Zagranica, TKwota2Nieujemna)
class TPIT28B_Przych30 : public TPIT28B_Suma {
  // The macro repeats the class and its direct base, here TPIT28B_Suma and not TKwota2Nieujemna.
  // When a row is copied, both names must change together with the class line.
  VAXO_NODE_CLASS(TPIT28B_Przych30, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  // This is all a row adds to its base: it supplies the sub-positions that the inherited
  // DoCalculate sums. A leaf left out here would keep a null pointer, and its amount would be
  // missing from the row.
  void InitializeChilds() override;

  // These null initialisers run after the base constructor, so no constructor of a base can fill
  // the pointers. InitializeChilds has to be called on the finished object.
  TPIT28B_pp1Przych30Polska* PIT28B_pp1Przych30Polska = nullptr;
  TPIT28B_pp1Przych30Zagranica* PIT28B_pp1Przych30Zagranica = nullptr;
  // The pp2 leaves count towards the row just as the pp1 ones do: 100,00 under pp1 and 40,00 under
  // pp2 make a row of 140,00.
  TPIT28B_pp2Przych30Polska* PIT28B_pp2Przych30Polska = nullptr;
  TPIT28B_pp2Przych30Zagranica* PIT28B_pp2Przych30Zagranica = nullptr;
};

// Every leaf has its own type although they all behave alike. A leaf of one row therefore cannot
// be assigned to a pointer of another row by mistake; the compiler rejects it.
VAXO_POZYCJA(TPIT28B_pp1Przych55Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28B_pp1Przych55Zagranica, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28B_pp2Przych55Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28B_pp2Przych55Zagranica, TKwota2Nieujemna)
class TPIT28B_Przych55 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_Przych55, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  TPIT28B_pp1Przych55Polska* PIT28B_pp1Przych55Polska = nullptr;
  TPIT28B_pp1Przych55Zagranica* PIT28B_pp1Przych55Zagranica = nullptr;
  TPIT28B_pp2Przych55Polska* PIT28B_pp2Przych55Polska = nullptr;
  TPIT28B_pp2Przych55Zagranica* PIT28B_pp2Przych55Zagranica = nullptr;
};

// The leaves of the partnership's revenue stand directly on TKwota2Nieujemna and not on
// TPIT28B_Suma, because they are where the entered amounts come in; the sums begin one level up,
// in the row.
VAXO_POZYCJA(TPIT28B_pp1Przych85Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28B_pp1Przych85Zagranica, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28B_pp2Przych85Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28B_pp2Przych85Zagranica, TKwota2Nieujemna)
class TPIT28B_Przych85 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_Przych85, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  // A blank leaf does not block the row: 250,00 and 50,00 from Poland with both foreign leaves
  // blank give 300,00.
  TPIT28B_pp1Przych85Polska* PIT28B_pp1Przych85Polska = nullptr;
  TPIT28B_pp1Przych85Zagranica* PIT28B_pp1Przych85Zagranica = nullptr;
  TPIT28B_pp2Przych85Polska* PIT28B_pp2Przych85Polska = nullptr;
  TPIT28B_pp2Przych85Zagranica* PIT28B_pp2Przych85Zagranica = nullptr;
};

// A further rate would need the whole set: leaf types and a row here, the counterparts among the
// taxpayer's parts and the totals, a field in each node that holds such rows, and a place in
// WierszeSpolki.
VAXO_POZYCJA(TPIT28B_pp1Przych100Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28B_pp1Przych100Zagranica, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28B_pp2Przych100Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28B_pp2Przych100Zagranica, TKwota2Nieujemna)
class TPIT28B_Przych100 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_Przych100, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  TPIT28B_pp1Przych100Polska* PIT28B_pp1Przych100Polska = nullptr;
  TPIT28B_pp1Przych100Zagranica* PIT28B_pp1Przych100Zagranica = nullptr;
  TPIT28B_pp2Przych100Polska* PIT28B_pp2Przych100Polska = nullptr;
  TPIT28B_pp2Przych100Zagranica* PIT28B_pp2Przych100Zagranica = nullptr;
};

VAXO_POZYCJA(TPIT28B_pp1Przych170Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28B_pp1Przych170Zagranica, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28B_pp2Przych170Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28B_pp2Przych170Zagranica, TKwota2Nieujemna)
class TPIT28B_Przych170 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_Przych170, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  // The row sums these four only as long as its inherited Skladniki is empty. A single term added
  // there would switch the sum away from the leaves.
  TPIT28B_pp1Przych170Polska* PIT28B_pp1Przych170Polska = nullptr;
  TPIT28B_pp1Przych170Zagranica* PIT28B_pp1Przych170Zagranica = nullptr;
  TPIT28B_pp2Przych170Polska* PIT28B_pp2Przych170Polska = nullptr;
  TPIT28B_pp2Przych170Zagranica* PIT28B_pp2Przych170Zagranica = nullptr;
};

// Last of the rows with four leaves. The art. 17 rows that follow have two.
VAXO_POZYCJA(TPIT28B_pp1Przych200Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28B_pp1Przych200Zagranica, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28B_pp2Przych200Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28B_pp2Przych200Zagranica, TKwota2Nieujemna)
class TPIT28B_Przych200 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_Przych200, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  TPIT28B_pp1Przych200Polska* PIT28B_pp1Przych200Polska = nullptr;
  TPIT28B_pp1Przych200Zagranica* PIT28B_pp1Przych200Zagranica = nullptr;
  TPIT28B_pp2Przych200Polska* PIT28B_pp2Przych200Polska = nullptr;
  TPIT28B_pp2Przych200Zagranica* PIT28B_pp2Przych200Zagranica = nullptr;
};

// The art. 17 revenue is split only into Poland and abroad, with no pp1 and pp2 pair. The same
// base still serves, as TPIT28B_Suma does not depend on the number of sub-positions.
VAXO_POZYCJA(TPIT28B_ppPrzych30art17Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28B_ppPrzych30art17Zagranica, TKwota2Nieujemna)
class TPIT28B_Przych30art17 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_Przych30art17, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  // With 80,00 from Poland and 20,00 from abroad the row is 100,00; with the foreign leaf blank it
  // is 80,00.
  TPIT28B_ppPrzych30art17Polska* PIT28B_ppPrzych30art17Polska = nullptr;
  TPIT28B_ppPrzych30art17Zagranica* PIT28B_ppPrzych30art17Zagranica = nullptr;
};

VAXO_POZYCJA(TPIT28B_ppPrzych55art17Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28B_ppPrzych55art17Zagranica, TKwota2Nieujemna)
class TPIT28B_Przych55art17 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_Przych55art17, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  // The leaves created here are not shared with TPIT28B_Przych55. The two rows stand side by side,
  // so no amount is counted in both.
  void InitializeChilds() override;

  TPIT28B_ppPrzych55art17Polska* PIT28B_ppPrzych55art17Polska = nullptr;
  TPIT28B_ppPrzych55art17Zagranica* PIT28B_ppPrzych55art17Zagranica = nullptr;
};

VAXO_POZYCJA(TPIT28B_ppPrzych85art17Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28B_ppPrzych85art17Zagranica, TKwota2Nieujemna)
class TPIT28B_Przych85art17 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_Przych85art17, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  // Kept in a row of its own and not as a third pair within TPIT28B_Przych85, since the taxpayer's
  // parts and the totals carry it on separately as well.
  TPIT28B_ppPrzych85art17Polska* PIT28B_ppPrzych85art17Polska = nullptr;
  TPIT28B_ppPrzych85art17Zagranica* PIT28B_ppPrzych85art17Zagranica = nullptr;
};

VAXO_POZYCJA(TPIT28B_ppPrzych100art17Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28B_ppPrzych100art17Zagranica, TKwota2Nieujemna)
class TPIT28B_Przych100art17 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_Przych100art17, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  TPIT28B_ppPrzych100art17Polska* PIT28B_ppPrzych100art17Polska = nullptr;
  TPIT28B_ppPrzych100art17Zagranica* PIT28B_ppPrzych100art17Zagranica = nullptr;
};

VAXO_POZYCJA(TPIT28B_ppPrzych170art17Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28B_ppPrzych170art17Zagranica, TKwota2Nieujemna)
class TPIT28B_Przych170art17 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_Przych170art17, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  TPIT28B_ppPrzych170art17Polska* PIT28B_ppPrzych170art17Polska = nullptr;
  TPIT28B_ppPrzych170art17Zagranica* PIT28B_ppPrzych170art17Zagranica = nullptr;
};

// With this row the partnership's revenue is complete: six rows of four leaves and six of two,
// which makes 36 amounts to enter for each partnership.
VAXO_POZYCJA(TPIT28B_ppPrzych200art17Polska, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28B_ppPrzych200art17Zagranica, TKwota2Nieujemna)
class TPIT28B_Przych200art17 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_Przych200art17, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  TPIT28B_ppPrzych200art17Polska* PIT28B_ppPrzych200art17Polska = nullptr;
  TPIT28B_ppPrzych200art17Zagranica* PIT28B_ppPrzych200art17Zagranica = nullptr;
};

// Computed mirror of the revenue leaves. Each part needs as Zrodlo the leaf of the same pp, rate
// and origin, and as Udzial the share of the same partnership. A crossed link would still compile,
// because Zrodlo accepts any TPFKwotowe.
VAXO_POZYCJA(TPIT28B_pp1PrzychPodatnika30Polska, TPIT28B_CzescPodatnika)
VAXO_POZYCJA(TPIT28B_pp1PrzychPodatnika30Zagranica, TPIT28B_CzescPodatnika)
VAXO_POZYCJA(TPIT28B_pp2PrzychPodatnika30Polska, TPIT28B_CzescPodatnika)
VAXO_POZYCJA(TPIT28B_pp2PrzychPodatnika30Zagranica, TPIT28B_CzescPodatnika)
class TPIT28B_PrzychPodatnika30 : public TPIT28B_Suma {
  // The row adds parts already worked out leaf by leaf and does not take the share of the whole
  // revenue row. With amounts held to the grosz the two can differ: four leaves of 100,00 at
  // 33.333333333 per cent give 4 x 33,33 = 133,32, while the share of 400,00 would be 133,33.
  VAXO_NODE_CLASS(TPIT28B_PrzychPodatnika30, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  // The parts point at leaves of the matching revenue row, so that row must have its own leaves
  // before the parts can be linked.
  void InitializeChilds() override;

  TPIT28B_pp1PrzychPodatnika30Polska* PIT28B_pp1PrzychPodatnika30Polska = nullptr;
  TPIT28B_pp1PrzychPodatnika30Zagranica* PIT28B_pp1PrzychPodatnika30Zagranica = nullptr;
  TPIT28B_pp2PrzychPodatnika30Polska* PIT28B_pp2PrzychPodatnika30Polska = nullptr;
  TPIT28B_pp2PrzychPodatnika30Zagranica* PIT28B_pp2PrzychPodatnika30Zagranica = nullptr;
};

// The base TPIT28B_CzescPodatnika makes these leaves results and not input: what they show follows
// from the revenue leaf and the share.
VAXO_POZYCJA(TPIT28B_pp1PrzychPodatnika55Polska, TPIT28B_CzescPodatnika)
VAXO_POZYCJA(TPIT28B_pp1PrzychPodatnika55Zagranica, TPIT28B_CzescPodatnika)
VAXO_POZYCJA(TPIT28B_pp2PrzychPodatnika55Polska, TPIT28B_CzescPodatnika)
VAXO_POZYCJA(TPIT28B_pp2PrzychPodatnika55Zagranica, TPIT28B_CzescPodatnika)
class TPIT28B_PrzychPodatnika55 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_PrzychPodatnika55, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  // At a share of 25, revenue of 400,00 in the first leaf and blanks in the others give a part of
  // 100,00, three blank parts and a row of 100,00.
  TPIT28B_pp1PrzychPodatnika55Polska* PIT28B_pp1PrzychPodatnika55Polska = nullptr;
  TPIT28B_pp1PrzychPodatnika55Zagranica* PIT28B_pp1PrzychPodatnika55Zagranica = nullptr;
  TPIT28B_pp2PrzychPodatnika55Polska* PIT28B_pp2PrzychPodatnika55Polska = nullptr;
  TPIT28B_pp2PrzychPodatnika55Zagranica* PIT28B_pp2PrzychPodatnika55Zagranica = nullptr;
};

VAXO_POZYCJA(TPIT28B_pp1PrzychPodatnika85Polska, TPIT28B_CzescPodatnika)
VAXO_POZYCJA(TPIT28B_pp1PrzychPodatnika85Zagranica, TPIT28B_CzescPodatnika)
VAXO_POZYCJA(TPIT28B_pp2PrzychPodatnika85Polska, TPIT28B_CzescPodatnika)
VAXO_POZYCJA(TPIT28B_pp2PrzychPodatnika85Zagranica, TPIT28B_CzescPodatnika)
class TPIT28B_PrzychPodatnika85 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_PrzychPodatnika85, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  // A part is blank for a missing amount and for a missing share alike. Until the share is entered
  // the whole row therefore stays blank, however much revenue is filled in.
  TPIT28B_pp1PrzychPodatnika85Polska* PIT28B_pp1PrzychPodatnika85Polska = nullptr;
  TPIT28B_pp1PrzychPodatnika85Zagranica* PIT28B_pp1PrzychPodatnika85Zagranica = nullptr;
  TPIT28B_pp2PrzychPodatnika85Polska* PIT28B_pp2PrzychPodatnika85Polska = nullptr;
  TPIT28B_pp2PrzychPodatnika85Zagranica* PIT28B_pp2PrzychPodatnika85Zagranica = nullptr;
};

VAXO_POZYCJA(TPIT28B_pp1PrzychPodatnika100Polska, TPIT28B_CzescPodatnika)
VAXO_POZYCJA(TPIT28B_pp1PrzychPodatnika100Zagranica, TPIT28B_CzescPodatnika)
VAXO_POZYCJA(TPIT28B_pp2PrzychPodatnika100Polska, TPIT28B_CzescPodatnika)
VAXO_POZYCJA(TPIT28B_pp2PrzychPodatnika100Zagranica, TPIT28B_CzescPodatnika)
class TPIT28B_PrzychPodatnika100 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_PrzychPodatnika100, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  // A share of 100 passes the amounts through unchanged: revenue of 750,00 gives a part of 750,00.
  TPIT28B_pp1PrzychPodatnika100Polska* PIT28B_pp1PrzychPodatnika100Polska = nullptr;
  TPIT28B_pp1PrzychPodatnika100Zagranica* PIT28B_pp1PrzychPodatnika100Zagranica = nullptr;
  TPIT28B_pp2PrzychPodatnika100Polska* PIT28B_pp2PrzychPodatnika100Polska = nullptr;
  TPIT28B_pp2PrzychPodatnika100Zagranica* PIT28B_pp2PrzychPodatnika100Zagranica = nullptr;
};

VAXO_POZYCJA(TPIT28B_pp1PrzychPodatnika170Polska, TPIT28B_CzescPodatnika)
VAXO_POZYCJA(TPIT28B_pp1PrzychPodatnika170Zagranica, TPIT28B_CzescPodatnika)
VAXO_POZYCJA(TPIT28B_pp2PrzychPodatnika170Polska, TPIT28B_CzescPodatnika)
VAXO_POZYCJA(TPIT28B_pp2PrzychPodatnika170Zagranica, TPIT28B_CzescPodatnika)
class TPIT28B_PrzychPodatnika170 : public TPIT28B_Suma {
  // The row is a sum and not another TPIT28B_CzescPodatnika, so the share is applied once, in the
  // leaves. Applied again here, a share of 50 would turn 1 000,00 into 250,00 instead of 500,00.
  VAXO_NODE_CLASS(TPIT28B_PrzychPodatnika170, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  TPIT28B_pp1PrzychPodatnika170Polska* PIT28B_pp1PrzychPodatnika170Polska = nullptr;
  TPIT28B_pp1PrzychPodatnika170Zagranica* PIT28B_pp1PrzychPodatnika170Zagranica = nullptr;
  TPIT28B_pp2PrzychPodatnika170Polska* PIT28B_pp2PrzychPodatnika170Polska = nullptr;
  TPIT28B_pp2PrzychPodatnika170Zagranica* PIT28B_pp2PrzychPodatnika170Zagranica = nullptr;
};

// The pp1 and pp2 parts remain separate after the share is taken, because the totals over both
// partnerships are split in the same four ways; the row sum alone would not be enough for them.
VAXO_POZYCJA(TPIT28B_pp1PrzychPodatnika200Polska, TPIT28B_CzescPodatnika)
VAXO_POZYCJA(TPIT28B_pp1PrzychPodatnika200Zagranica, TPIT28B_CzescPodatnika)
VAXO_POZYCJA(TPIT28B_pp2PrzychPodatnika200Polska, TPIT28B_CzescPodatnika)
VAXO_POZYCJA(TPIT28B_pp2PrzychPodatnika200Zagranica, TPIT28B_CzescPodatnika)
class TPIT28B_PrzychPodatnika200 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_PrzychPodatnika200, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  TPIT28B_pp1PrzychPodatnika200Polska* PIT28B_pp1PrzychPodatnika200Polska = nullptr;
  TPIT28B_pp1PrzychPodatnika200Zagranica* PIT28B_pp1PrzychPodatnika200Zagranica = nullptr;
  TPIT28B_pp2PrzychPodatnika200Polska* PIT28B_pp2PrzychPodatnika200Polska = nullptr;
  TPIT28B_pp2PrzychPodatnika200Zagranica* PIT28B_pp2PrzychPodatnika200Zagranica = nullptr;
};

// Two parts stand against the two leaves of TPIT28B_Przych30art17, again matched by origin.
VAXO_POZYCJA(TPIT28B_ppPrzychPodatnika30art17Polska, TPIT28B_CzescPodatnika)
VAXO_POZYCJA(TPIT28B_ppPrzychPodatnika30art17Zagranica, TPIT28B_CzescPodatnika)
class TPIT28B_PrzychPodatnika30art17 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_PrzychPodatnika30art17, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  // A share of 10 turns 80,00 from Poland and 20,00 from abroad into 8,00 and 2,00, and the row
  // into 10,00.
  TPIT28B_ppPrzychPodatnika30art17Polska* PIT28B_ppPrzychPodatnika30art17Polska = nullptr;
  TPIT28B_ppPrzychPodatnika30art17Zagranica* PIT28B_ppPrzychPodatnika30art17Zagranica = nullptr;
};

VAXO_POZYCJA(TPIT28B_ppPrzychPodatnika55art17Polska, TPIT28B_CzescPodatnika)
VAXO_POZYCJA(TPIT28B_ppPrzychPodatnika55art17Zagranica, TPIT28B_CzescPodatnika)
class TPIT28B_PrzychPodatnika55art17 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_PrzychPodatnika55art17, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  TPIT28B_ppPrzychPodatnika55art17Polska* PIT28B_ppPrzychPodatnika55art17Polska = nullptr;
  TPIT28B_ppPrzychPodatnika55art17Zagranica* PIT28B_ppPrzychPodatnika55art17Zagranica = nullptr;
};

VAXO_POZYCJA(TPIT28B_ppPrzychPodatnika85art17Polska, TPIT28B_CzescPodatnika)
VAXO_POZYCJA(TPIT28B_ppPrzychPodatnika85art17Zagranica, TPIT28B_CzescPodatnika)
class TPIT28B_PrzychPodatnika85art17 : public TPIT28B_Suma {
  // Sibling of TPIT28B_PrzychPodatnika85, not derived from it: a mix-up of the two fails to
  // compile with the exact types, but goes unnoticed through a TPIT28B_Suma pointer.
  VAXO_NODE_CLASS(TPIT28B_PrzychPodatnika85art17, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  TPIT28B_ppPrzychPodatnika85art17Polska* PIT28B_ppPrzychPodatnika85art17Polska = nullptr;
  TPIT28B_ppPrzychPodatnika85art17Zagranica* PIT28B_ppPrzychPodatnika85art17Zagranica = nullptr;
};

VAXO_POZYCJA(TPIT28B_ppPrzychPodatnika100art17Polska, TPIT28B_CzescPodatnika)
VAXO_POZYCJA(TPIT28B_ppPrzychPodatnika100art17Zagranica, TPIT28B_CzescPodatnika)
class TPIT28B_PrzychPodatnika100art17 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_PrzychPodatnika100art17, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  // These two parts use the same share field as the parts outside art. 17; a partnership has no
  // separate share for this revenue.
  TPIT28B_ppPrzychPodatnika100art17Polska* PIT28B_ppPrzychPodatnika100art17Polska = nullptr;
  TPIT28B_ppPrzychPodatnika100art17Zagranica* PIT28B_ppPrzychPodatnika100art17Zagranica = nullptr;
};

VAXO_POZYCJA(TPIT28B_ppPrzychPodatnika170art17Polska, TPIT28B_CzescPodatnika)
VAXO_POZYCJA(TPIT28B_ppPrzychPodatnika170art17Zagranica, TPIT28B_CzescPodatnika)
class TPIT28B_PrzychPodatnika170art17 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_PrzychPodatnika170art17, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  TPIT28B_ppPrzychPodatnika170art17Polska* PIT28B_ppPrzychPodatnika170art17Polska = nullptr;
  TPIT28B_ppPrzychPodatnika170art17Zagranica* PIT28B_ppPrzychPodatnika170art17Zagranica = nullptr;
};

// Completes the taxpayer's side, which has 36 parts for the 36 revenue leaves of the partnership.
VAXO_POZYCJA(TPIT28B_ppPrzychPodatnika200art17Polska, TPIT28B_CzescPodatnika)
VAXO_POZYCJA(TPIT28B_ppPrzychPodatnika200art17Zagranica, TPIT28B_CzescPodatnika)
class TPIT28B_PrzychPodatnika200art17 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_PrzychPodatnika200art17, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  TPIT28B_ppPrzychPodatnika200art17Polska* PIT28B_ppPrzychPodatnika200art17Polska = nullptr;
  TPIT28B_ppPrzychPodatnika200art17Zagranica* PIT28B_ppPrzychPodatnika200art17Zagranica = nullptr;
};

// Here the leaves are sums themselves. They declare no sub-positions, so their result has to come
// through Skladniki: the matching part from each partnership. Parts of 500,00 and 250,00 give
// 750,00; if the second partnership is blank, 500,00 remains.
VAXO_POZYCJA(TPIT28B_pp1RazemPrzychPodatnika30Polska, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_pp1RazemPrzychPodatnika30Zagranica, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_pp2RazemPrzychPodatnika30Polska, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_pp2RazemPrzychPodatnika30Zagranica, TPIT28B_Suma)
class TPIT28B_RazemPrzychPodatnika30 : public TPIT28B_Suma {
  // Uses the other mode of the same base: the leaves add the terms they are given, while the row
  // has sub-positions and must keep its own Skladniki empty.
  VAXO_NODE_CLASS(TPIT28B_RazemPrzychPodatnika30, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  TPIT28B_pp1RazemPrzychPodatnika30Polska* PIT28B_pp1RazemPrzychPodatnika30Polska = nullptr;
  TPIT28B_pp1RazemPrzychPodatnika30Zagranica* PIT28B_pp1RazemPrzychPodatnika30Zagranica = nullptr;
  TPIT28B_pp2RazemPrzychPodatnika30Polska* PIT28B_pp2RazemPrzychPodatnika30Polska = nullptr;
  TPIT28B_pp2RazemPrzychPodatnika30Zagranica* PIT28B_pp2RazemPrzychPodatnika30Zagranica = nullptr;
};

// Both partnerships are instances of one class, so the two terms of a leaf are the same field
// taken from each, and one rule of pairing serves all the totals.
VAXO_POZYCJA(TPIT28B_pp1RazemPrzychPodatnika55Polska, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_pp1RazemPrzychPodatnika55Zagranica, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_pp2RazemPrzychPodatnika55Polska, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_pp2RazemPrzychPodatnika55Zagranica, TPIT28B_Suma)
class TPIT28B_RazemPrzychPodatnika55 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_RazemPrzychPodatnika55, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  TPIT28B_pp1RazemPrzychPodatnika55Polska* PIT28B_pp1RazemPrzychPodatnika55Polska = nullptr;
  TPIT28B_pp1RazemPrzychPodatnika55Zagranica* PIT28B_pp1RazemPrzychPodatnika55Zagranica = nullptr;
  TPIT28B_pp2RazemPrzychPodatnika55Polska* PIT28B_pp2RazemPrzychPodatnika55Polska = nullptr;
  TPIT28B_pp2RazemPrzychPodatnika55Zagranica* PIT28B_pp2RazemPrzychPodatnika55Zagranica = nullptr;
};

// The terms stay where they are, in the tree of their partnership; a total refers to them and does
// not hold them as sub-positions.
VAXO_POZYCJA(TPIT28B_pp1RazemPrzychPodatnika85Polska, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_pp1RazemPrzychPodatnika85Zagranica, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_pp2RazemPrzychPodatnika85Polska, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_pp2RazemPrzychPodatnika85Zagranica, TPIT28B_Suma)
class TPIT28B_RazemPrzychPodatnika85 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_RazemPrzychPodatnika85, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  TPIT28B_pp1RazemPrzychPodatnika85Polska* PIT28B_pp1RazemPrzychPodatnika85Polska = nullptr;
  TPIT28B_pp1RazemPrzychPodatnika85Zagranica* PIT28B_pp1RazemPrzychPodatnika85Zagranica = nullptr;
  TPIT28B_pp2RazemPrzychPodatnika85Polska* PIT28B_pp2RazemPrzychPodatnika85Polska = nullptr;
  TPIT28B_pp2RazemPrzychPodatnika85Zagranica* PIT28B_pp2RazemPrzychPodatnika85Zagranica = nullptr;
};

// The share must not come in again at this level, as the partnerships can have different ones.
// Revenue of 100,00 at 50 per cent and of 100,00 at 10 per cent gives parts of 50,00 and 10,00 and
// a total of 60,00.
VAXO_POZYCJA(TPIT28B_pp1RazemPrzychPodatnika100Polska, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_pp1RazemPrzychPodatnika100Zagranica, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_pp2RazemPrzychPodatnika100Polska, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_pp2RazemPrzychPodatnika100Zagranica, TPIT28B_Suma)
class TPIT28B_RazemPrzychPodatnika100 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_RazemPrzychPodatnika100, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  TPIT28B_pp1RazemPrzychPodatnika100Polska* PIT28B_pp1RazemPrzychPodatnika100Polska = nullptr;
  TPIT28B_pp1RazemPrzychPodatnika100Zagranica* PIT28B_pp1RazemPrzychPodatnika100Zagranica = nullptr;
  TPIT28B_pp2RazemPrzychPodatnika100Polska* PIT28B_pp2RazemPrzychPodatnika100Polska = nullptr;
  TPIT28B_pp2RazemPrzychPodatnika100Zagranica* PIT28B_pp2RazemPrzychPodatnika100Zagranica = nullptr;
};

// Eight parts stand behind a total row of this shape: four leaves with two terms each.
VAXO_POZYCJA(TPIT28B_pp1RazemPrzychPodatnika170Polska, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_pp1RazemPrzychPodatnika170Zagranica, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_pp2RazemPrzychPodatnika170Polska, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_pp2RazemPrzychPodatnika170Zagranica, TPIT28B_Suma)
class TPIT28B_RazemPrzychPodatnika170 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_RazemPrzychPodatnika170, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  TPIT28B_pp1RazemPrzychPodatnika170Polska* PIT28B_pp1RazemPrzychPodatnika170Polska = nullptr;
  TPIT28B_pp1RazemPrzychPodatnika170Zagranica* PIT28B_pp1RazemPrzychPodatnika170Zagranica = nullptr;
  TPIT28B_pp2RazemPrzychPodatnika170Polska* PIT28B_pp2RazemPrzychPodatnika170Polska = nullptr;
  TPIT28B_pp2RazemPrzychPodatnika170Zagranica* PIT28B_pp2RazemPrzychPodatnika170Zagranica = nullptr;
};

VAXO_POZYCJA(TPIT28B_pp1RazemPrzychPodatnika200Polska, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_pp1RazemPrzychPodatnika200Zagranica, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_pp2RazemPrzychPodatnika200Polska, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_pp2RazemPrzychPodatnika200Zagranica, TPIT28B_Suma)
class TPIT28B_RazemPrzychPodatnika200 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_RazemPrzychPodatnika200, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  TPIT28B_pp1RazemPrzychPodatnika200Polska* PIT28B_pp1RazemPrzychPodatnika200Polska = nullptr;
  TPIT28B_pp1RazemPrzychPodatnika200Zagranica* PIT28B_pp1RazemPrzychPodatnika200Zagranica = nullptr;
  TPIT28B_pp2RazemPrzychPodatnika200Polska* PIT28B_pp2RazemPrzychPodatnika200Polska = nullptr;
  TPIT28B_pp2RazemPrzychPodatnika200Zagranica* PIT28B_pp2RazemPrzychPodatnika200Zagranica = nullptr;
};

// An art. 17 total has two leaves with two terms each, so four parts stand behind the row.
VAXO_POZYCJA(TPIT28B_ppRazemPrzychPodatnika30art17Polska, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_ppRazemPrzychPodatnika30art17Zagranica, TPIT28B_Suma)
class TPIT28B_RazemPrzychPodatnika30art17 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_RazemPrzychPodatnika30art17, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  // With 8,00 and 5,00 as the Polish parts of the two partnerships and no foreign ones, this leaf
  // is 13,00, the foreign one is blank and the row is 13,00.
  TPIT28B_ppRazemPrzychPodatnika30art17Polska* PIT28B_ppRazemPrzychPodatnika30art17Polska = nullptr;
  TPIT28B_ppRazemPrzychPodatnika30art17Zagranica* PIT28B_ppRazemPrzychPodatnika30art17Zagranica =
      nullptr;
};

VAXO_POZYCJA(TPIT28B_ppRazemPrzychPodatnika55art17Polska, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_ppRazemPrzychPodatnika55art17Zagranica, TPIT28B_Suma)
class TPIT28B_RazemPrzychPodatnika55art17 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_RazemPrzychPodatnika55art17, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  TPIT28B_ppRazemPrzychPodatnika55art17Polska* PIT28B_ppRazemPrzychPodatnika55art17Polska = nullptr;
  TPIT28B_ppRazemPrzychPodatnika55art17Zagranica* PIT28B_ppRazemPrzychPodatnika55art17Zagranica =
      nullptr;
};

VAXO_POZYCJA(TPIT28B_ppRazemPrzychPodatnika85art17Polska, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_ppRazemPrzychPodatnika85art17Zagranica, TPIT28B_Suma)
class TPIT28B_RazemPrzychPodatnika85art17 : public TPIT28B_Suma {
  // As in the partnerships, the art. 17 total is no part of TPIT28B_RazemPrzychPodatnika85;
  // whoever needs both has to take both rows.
  VAXO_NODE_CLASS(TPIT28B_RazemPrzychPodatnika85art17, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  TPIT28B_ppRazemPrzychPodatnika85art17Polska* PIT28B_ppRazemPrzychPodatnika85art17Polska = nullptr;
  TPIT28B_ppRazemPrzychPodatnika85art17Zagranica* PIT28B_ppRazemPrzychPodatnika85art17Zagranica =
      nullptr;
};

VAXO_POZYCJA(TPIT28B_ppRazemPrzychPodatnika100art17Polska, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_ppRazemPrzychPodatnika100art17Zagranica, TPIT28B_Suma)
class TPIT28B_RazemPrzychPodatnika100art17 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_RazemPrzychPodatnika100art17, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  TPIT28B_ppRazemPrzychPodatnika100art17Polska* PIT28B_ppRazemPrzychPodatnika100art17Polska =
      nullptr;
  TPIT28B_ppRazemPrzychPodatnika100art17Zagranica* PIT28B_ppRazemPrzychPodatnika100art17Zagranica =
      nullptr;
};

VAXO_POZYCJA(TPIT28B_ppRazemPrzychPodatnika170art17Polska, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_ppRazemPrzychPodatnika170art17Zagranica, TPIT28B_Suma)
class TPIT28B_RazemPrzychPodatnika170art17 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_RazemPrzychPodatnika170art17, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  // Only the leaves are the row's own children. The parts they add lie in the two partnership
  // nodes, which must exist before the terms can be set.
  void InitializeChilds() override;

  TPIT28B_ppRazemPrzychPodatnika170art17Polska* PIT28B_ppRazemPrzychPodatnika170art17Polska =
      nullptr;
  TPIT28B_ppRazemPrzychPodatnika170art17Zagranica* PIT28B_ppRazemPrzychPodatnika170art17Zagranica =
      nullptr;
};

// The last pair brings the totals to 36 leaves, which gather the 2 x 36 parts of the two
// partnerships.
VAXO_POZYCJA(TPIT28B_ppRazemPrzychPodatnika200art17Polska, TPIT28B_Suma)
VAXO_POZYCJA(TPIT28B_ppRazemPrzychPodatnika200art17Zagranica, TPIT28B_Suma)
class TPIT28B_RazemPrzychPodatnika200art17 : public TPIT28B_Suma {
  VAXO_NODE_CLASS(TPIT28B_RazemPrzychPodatnika200art17, TPIT28B_Suma)
 public:
  using TPIT28B_Suma::TPIT28B_Suma;
  void InitializeChilds() override;

  TPIT28B_ppRazemPrzychPodatnika200art17Polska* PIT28B_ppRazemPrzychPodatnika200art17Polska =
      nullptr;
  TPIT28B_ppRazemPrzychPodatnika200art17Zagranica* PIT28B_ppRazemPrzychPodatnika200art17Zagranica =
      nullptr;
};

// One partnership: positions 7 to 35, or 36 to 64 for the second.
class TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki : public TFormNode {
  // The 29 fields below match the 29 positions: name, NIP, share and total revenue are 7 to 10,
  // the revenue rows 11 to 22, the taxpayer's total 23 and the taxpayer's rows 24 to 35. The
  // second partnership is the same sequence moved by 29.
  VAXO_NODE_CLASS(TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki, TFormNode)
 public:
  using TFormNode::TFormNode;
  // The order of linking matters more than the order of creation: a part can be given its Zrodlo
  // and Udzial only when the revenue leaf and the share already exist.
  void InitializeChilds() override;
  void DoCalculate() override;
  // What one field requires can depend on the others, so such questions are asked here, where all
  // of them are in reach. DaneSpolkiPodane takes the node to leave out: a check on the NIP can ask
  // whether the name or the share is filled without the NIP answering for itself.
  void DoCheckErrors() override;

  // The twelve rows of the partnership's revenue by rate, in printed order.
  std::vector<TPIT28B_Suma*> WierszeSpolki() const;

  TPIT28B_NazwaSpolki* PIT28B_NazwaSpolki = nullptr;
  TPIT28B_NIPSP* PIT28B_NIPSP = nullptr;
  // The single share of the partnership. Besides the 36 parts in the rows, PIT28B_PrzychPodatnika
  // depends on it too.
  TPIT28B_Udzial* PIT28B_Udzial = nullptr;
  // Declared as a TPIT28B_Suma without sub-positions, so it needs its terms through Skladniki.
  TPIT28B_PrzychSP* PIT28B_PrzychSP = nullptr;
  // From here to PIT28B_Przych200art17 run the twelve rows of WierszeSpolki. Their classes differ,
  // but the common base TPIT28B_Suma lets one list hold them.
  TPIT28B_Przych30* PIT28B_Przych30 = nullptr;
  TPIT28B_Przych55* PIT28B_Przych55 = nullptr;
  TPIT28B_Przych85* PIT28B_Przych85 = nullptr;
  TPIT28B_Przych100* PIT28B_Przych100 = nullptr;
  TPIT28B_Przych170* PIT28B_Przych170 = nullptr;
  TPIT28B_Przych200* PIT28B_Przych200 = nullptr;
  TPIT28B_Przych30art17* PIT28B_Przych30art17 = nullptr;
  TPIT28B_Przych55art17* PIT28B_Przych55art17 = nullptr;
  TPIT28B_Przych85art17* PIT28B_Przych85art17 = nullptr;
  TPIT28B_Przych100art17* PIT28B_Przych100art17 = nullptr;
  TPIT28B_Przych170art17* PIT28B_Przych170art17 = nullptr;
  TPIT28B_Przych200art17* PIT28B_Przych200art17 = nullptr;
  // One share of one amount, not the sum of the taxpayer's rows below. As each part is worked out
  // by itself, those rows can add up to a few groszy more or less than this position.
  TPIT28B_PrzychPodatnika* PIT28B_PrzychPodatnika = nullptr;
  // The taxpayer's rows repeat the order of the revenue rows, so the row for a given rate stands
  // 13 positions further on: 11 goes with 24, and 22 with 35.
  TPIT28B_PrzychPodatnika30* PIT28B_PrzychPodatnika30 = nullptr;
  TPIT28B_PrzychPodatnika55* PIT28B_PrzychPodatnika55 = nullptr;
  TPIT28B_PrzychPodatnika85* PIT28B_PrzychPodatnika85 = nullptr;
  TPIT28B_PrzychPodatnika100* PIT28B_PrzychPodatnika100 = nullptr;
  TPIT28B_PrzychPodatnika170* PIT28B_PrzychPodatnika170 = nullptr;
  TPIT28B_PrzychPodatnika200* PIT28B_PrzychPodatnika200 = nullptr;
  TPIT28B_PrzychPodatnika30art17* PIT28B_PrzychPodatnika30art17 = nullptr;
  TPIT28B_PrzychPodatnika55art17* PIT28B_PrzychPodatnika55art17 = nullptr;
  TPIT28B_PrzychPodatnika85art17* PIT28B_PrzychPodatnika85art17 = nullptr;
  TPIT28B_PrzychPodatnika100art17* PIT28B_PrzychPodatnika100art17 = nullptr;
  TPIT28B_PrzychPodatnika170art17* PIT28B_PrzychPodatnika170art17 = nullptr;
  TPIT28B_PrzychPodatnika200art17* PIT28B_PrzychPodatnika200art17 = nullptr;

 private:
  // The name, the NIP or the share is filled, besides pBez.
  bool DaneSpolkiPodane(TFormNode* pBez);
  // Counterpart of DaneSpolkiPodane for the revenue. It has no node to leave out, so it answers
  // for the partnership as a whole.
  bool PrzychodSpolkiPodany();
};

// Positions 65 to 76: the taxpayer's revenue over both partnerships.
class TPIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki : public TFormNode {
  // Twelve rows for the twelve positions. There is no total over all rates and no calculation of
  // its own; every row sums itself.
  VAXO_NODE_CLASS(TPIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki, TFormNode)
 public:
  using TFormNode::TFormNode;
  // The rows can be created on their own, but their leaves stay without terms until both
  // partnership nodes are built and linked to them.
  void InitializeChilds() override;

  TPIT28B_RazemPrzychPodatnika30* PIT28B_RazemPrzychPodatnika30 = nullptr;
  TPIT28B_RazemPrzychPodatnika55* PIT28B_RazemPrzychPodatnika55 = nullptr;
  TPIT28B_RazemPrzychPodatnika85* PIT28B_RazemPrzychPodatnika85 = nullptr;
  TPIT28B_RazemPrzychPodatnika100* PIT28B_RazemPrzychPodatnika100 = nullptr;
  TPIT28B_RazemPrzychPodatnika170* PIT28B_RazemPrzychPodatnika170 = nullptr;
  TPIT28B_RazemPrzychPodatnika200* PIT28B_RazemPrzychPodatnika200 = nullptr;
  // The art. 17 rows begin at position 71, after the six others at 65 to 70, in the same order of
  // rates as in the partnership nodes.
  TPIT28B_RazemPrzychPodatnika30art17* PIT28B_RazemPrzychPodatnika30art17 = nullptr;
  TPIT28B_RazemPrzychPodatnika55art17* PIT28B_RazemPrzychPodatnika55art17 = nullptr;
  TPIT28B_RazemPrzychPodatnika85art17* PIT28B_RazemPrzychPodatnika85art17 = nullptr;
  TPIT28B_RazemPrzychPodatnika100art17* PIT28B_RazemPrzychPodatnika100art17 = nullptr;
  TPIT28B_RazemPrzychPodatnika170art17* PIT28B_RazemPrzychPodatnika170art17 = nullptr;
  TPIT28B_RazemPrzychPodatnika200art17* PIT28B_RazemPrzychPodatnika200art17 = nullptr;
};

// The annex itself: the taxpayer's identification, the year and the annex count, then two
// partnership nodes of one class and the node of totals that draws on both. An annex with a single
// partnership keeps the second node, whose blank fields leave the totals unaffected.
class TPIT28B : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPIT28B, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  // FListaPolNiewypelnianychNaS holds plain pointers into the tree that starts here. It can be
  // filled only once those nodes exist, and it is valid only as long as they do.
  void InitializeChilds() override;
  // Covers the annex as a whole; what concerns one partnership is checked by the DoCheckErrors of
  // its own node.
  void DoCheckErrors() override;

  TDaneIdentyfikacyjneOsobyFizycznej* DaneIdentyfikacyjne = nullptr;
  TPIT28B_Rok* Rok = nullptr;
  TPIT28B_LiczbaSklZalacznikowPIT28B* PIT28B_LiczbaSklZalacznikowPIT28B = nullptr;
  // First partnership. The class cannot fix its position numbers, since the same type is used for
  // the next field; they have to depend on the instance.
  TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki*
      PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki1 = nullptr;
  // Second partnership, with each position 29 higher than in the first: the share is 9 there and
  // 38 here.
  TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki*
      PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki2 = nullptr;
  // Holds only results. Nothing is entered in it, so a wrong total has to be traced back to the
  // parts and shares of the two nodes above.
  TPIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki*
      PIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki = nullptr;

 private:
  // The sub-positions an annex of a PIT-28S leaves empty (the exempt
  // revenue); they observe fields of the annex.
  std::vector<TFormNode*> FListaPolNiewypelnianychNaS;
};

}  // namespace calc
