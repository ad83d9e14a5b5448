/*
 * Declares the nodes of a calculation tree for one tax return, where an amount is a class of its
 * own and a composite amount keeps typed pointers to the nodes below it. Revenue enters through
 * annex sums and plain entries, is added up into rows and totals, and then passes through capped
 * deductions to the tax, the credits and the final settlement. Nodes take part by overriding hooks
 * for child set-up, calculation, checks and the explanation of a differing value. Child pointers
 * stay null until the set-up has run, and a later cap reads the results of the earlier ones.
 */
#pragma once
// The amount positions of the PIT-28 return: the revenue by rate and
// source with the annex-fed entries and the additions (20 to 56), the
// shares, deductions, bases and lump-sum tax by rate (57 to 110), the
// foreign tax, the health contribution and the deductions from the tax
// (111 to 119), the exemption and the repayment of the tax credit (119a to
// 122) and the advances (123 to 138).
#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_decimal.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/set/settlement_kind.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/position_macros.h"
#include "calc/forms/pit28/pit28_tax.h"

namespace calc {

// Only a pointer to the return is needed here, so a forward declaration is enough. Code that looks
// inside the return has to include its full definition itself.
class TPIT28;

// The rental rate of 12,5 % (and the tax after the PIT/O deductions) came
// with the form of version 21, that of the years with the PIT-28S.
inline bool StawkaRyczaltu125() { return ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku; }

// Some revenue exempt under art. 21 ust. 6-13 (a "c" or "d" sub-item of a
// rate's revenue) is filled.
bool ZwolnionyPrzychodPIT28Wypelniony(TPIT28* pPIT28);

// The caption of the additions to revenue under art. 21 ust. 2a of the
// position named by its placeholder.
std::string TekstDoliczen(const std::string& pNumerPola);

// ---------------------------------------------------------------------------
// Kinds of the revenue positions

// A sub-position the return takes from its annexes: the sum of the matching
// position of its PIT-28/A annexes and, where the partnership revenue goes,
// of its PIT-28/B annexes; empty when no annex is taken. A user's amount
// that differs is explained by naming the annexes to fill in.
class TPIT28_PrzychodZZalacznikow : public TKwota2Nieujemna {
  // The macro is given the class and its direct base. Both arguments have to follow the class line
  // above it when a node is renamed or moved to another base, here and in the other classes below.
  VAXO_NODE_CLASS(TPIT28_PrzychodZZalacznikow, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  // One body serves all the positions declared with this base. The class has no member or
  // parameter that tells them apart, so the body has to find the matching annex position from the
  // node it runs on; a position that is renamed or moved has to stay findable in that way.
  void DoCalculate() override;
  // Overridden here because the remedy for a differing amount lies in the annexes, not in this
  // position. The plain entries of the same rows derive straight from TKwota2Nieujemna and do not
  // get this explanation.
  TOwned<TError> ValueNotEqualMessage() override;
};

// A total of other positions of the return (by source, by rate, overall).
class TPIT28_SumaPrzychodow : public TKwota2Nieujemna {
  // Unlike TPIT28_SumaPodpozycji, this total does not add up its own children: the addends sit
  // elsewhere in the return. Giving a position the wrong one of these two bases would still
  // compile but would sum a different set of nodes.
  VAXO_NODE_CLASS(TPIT28_SumaPrzychodow, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  // The same override works out totals by source, by rate and for the whole return, so a change
  // made for one of them reaches the others too.
  void DoCalculate() override;
};

// A section row: the sum of its own sub-positions, empty while all are.
class TPIT28_SumaPodpozycji : public TKwota2Nieujemna {
  // Base of the rows further down, which differ in the number and the types of their
  // sub-positions. The typed pointers are declared in the derived classes and cannot be seen from
  // here, so the sum has to go through the node's children in general.
  VAXO_NODE_CLASS(TPIT28_SumaPodpozycji, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  // With sub-positions of 1 000,00 and 250,50 and the others empty, the row gives 1 250,50. A row
  // class therefore needs only to set up its children and inherits the adding.
  void DoCalculate() override;
};

// The additions at the rental rate of 12,5 % (35c, 53c): no such position
// is filled in on the return of 2018, though a typed amount still counts.
class TPIT28_DoliczeniaNiewypelniane : public TKwota2Nieujemna {
  // There is no calculation here, only a check, so an amount arises only when it is entered. The
  // node is still a child of its row, which is why an entered amount reaches the row's sum.
  VAXO_NODE_CLASS(TPIT28_DoliczeniaNiewypelniane, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  // A check reports and does not clear the value. Whoever wants the amount left out of the sum has
  // to change the row, not this method.
  void DoCheckErrors() override;
};

// ---------------------------------------------------------------------------
// Positions the set's generator fills from the PIT/D

// A user's value here is explained only where the PIT/D it comes from is
// really attached: to this return, or to the return that 149 and 150 name.
// A housing amount without a PIT/D here, and without the box of 149 that
// says another return carries it, is asked for on a PIT/D.
class TPIT28_GeneratorCalcs : public TKwota2Nieujemna {
  // Common base of position 78, of 80a and 118a, and of the two housing classes below that hold
  // the PIT/D amounts. It overrides only the explanation and the check, so a derived class is free
  // to add a calculation of its own, as those two housing classes do.
  VAXO_NODE_CLASS(TPIT28_GeneratorCalcs, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  // The explanation depends on where the PIT/D is attached. Pointing to a PIT/D that is attached
  // to neither return would send the user to a form that is not there.
  TOwned<TError> ValueNotEqualMessage() override;
  // A derived class that overrides this check replaces it, so it would have to call this one to
  // keep the request for the PIT/D.
  void DoCheckErrors() override;
};

// Position 78.
VAXO_POZYCJA(TPIT28_UlgaOdsetkowa, TPIT28_GeneratorCalcs)
// 80a and 118a: the housing reliefs of the PIT/D before the limit.
VAXO_POZYCJA(TPIT28_OdliczMieszkOdPrzychPrzedLimitem, TPIT28_GeneratorCalcs)
VAXO_POZYCJA(TPIT28_OdliczMieszkOdPodPrzedLimitem, TPIT28_GeneratorCalcs)
VAXO_ZMIENNA(TPIT28_WydatkiMieszkDoOdliczOdDochWLatachNast, TKwota2Nieujemna)
VAXO_ZMIENNA(TPIT28_UlgiMieszkDoOdliczOdPodWLatachNast, TKwota2Nieujemna)

// Position 80: the housing deduction from revenue after the limit.
class TPIT28_OdliczMieszkOdPrzychPoLimicie : public TKwota2Nieujemna {
  // Three amounts belong together here: 80a before the limit, this node's own value after it, and
  // the remainder. With 80a at 50 000 and position 79 at 30 000, this node gives 30 000 and 20 000
  // is left for the following years. The two parts have to add up to 80a, otherwise some of the
  // relief is lost or used twice.
  VAXO_NODE_CLASS(TPIT28_OdliczMieszkOdPrzychPoLimicie, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  // Sets up the amount before the limit and the remainder. The calculation needs both, so it can
  // run only after this.
  void InitializeChilds() override;
  // At most the revenue of 79; what is left goes to the following years.
  void DoCalculate() override;

  // The inherited constructors run these in-class initialisers, so the pointer is null and not
  // indeterminate before the children are set up. Without the initialiser, reading it too early
  // would be undefined behaviour.
  TPIT28_OdliczMieszkOdPrzychPrzedLimitem* PIT28_OdliczMieszkOdPrzychPrzedLimitem = nullptr;
  // A plain amount with no calculation of its own. What it holds is the by-product of the limit
  // worked out by the parent, so it is meaningful only once the parent has been calculated.
  TPIT28_WydatkiMieszkDoOdliczOdDochWLatachNast* PIT28_WydatkiMieszkDoOdliczOdDochWLatachNast =
      nullptr;
};

// Position 118: the housing relief from the lump-sum tax after the limit.
class TPIT28_OdliczMieszkOdPodPoLimicie : public TKwota2Nieujemna {
  // The counterpart of position 80 on the side of the tax. With 113 at 5 000, 114 at 1 200 and 116
  // at 800, the room is 3 000; a relief of 4 000 in 118a then gives 3 000 here and leaves 1 000
  // for later years. Positions 114 and 116 have to be settled first, because they have the earlier
  // claim on 113.
  VAXO_NODE_CLASS(TPIT28_OdliczMieszkOdPodPoLimicie, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  // The node before the limit and the one for the remainder are both created below this one, so
  // 118a and the rest travel with position 118.
  void InitializeChilds() override;
  // At most what 114 and 116 leave of 113; the rest goes to later years.
  void DoCalculate() override;

  // Holds the full relief, before 114 and 116 have narrowed it. Code that needs the amount really
  // deducted has to read the parent and not this child.
  TPIT28_OdliczMieszkOdPodPrzedLimitem* PIT28_OdliczMieszkOdPodPrzedLimitem = nullptr;
  // The part of 118a for which this year's tax had no room; it is nothing when 118a fits in whole.
  TPIT28_UlgiMieszkDoOdliczOdPodWLatachNast* PIT28_UlgiMieszkDoOdliczOdPodWLatachNast = nullptr;
};

// The years whose PIT-28 takes the PIT/D amounts as they are: the housing
// positions hold the amounts of the PIT/D, with what is deducted this year
// and what is left for the following years below them.
VAXO_ZMIENNA(TPIT28_WydatkiMieszkDoOdliczWRokuPodatk, TKwota2Nieujemna)
VAXO_ZMIENNA(TPIT28_WydatkiMieszkDoOdliczWLatachNast, TKwota2Nieujemna)
VAXO_ZMIENNA(TPIT28_UlgiMieszkDoOdliczWRokuPodatk, TKwota2Nieujemna)
VAXO_ZMIENNA(TPIT28_UlgiMieszkDoOdliczWLatachNast, TKwota2Nieujemna)

class TPIT28_OdliczeniaMieszkanioweOdPrzychodu : public TPIT28_GeneratorCalcs {
  // The roles are turned round compared with TPIT28_OdliczMieszkOdPrzychPoLimicie. There the
  // node's own value is the amount after the limit; here it is the full PIT/D amount, and the
  // amount after the limit is a child. With 50 000 on the PIT/D and 30 000 in position 79, this
  // node shows 50 000 and its children 30 000 and 20 000. Reading this node as the deduction would
  // therefore take too much.
  VAXO_NODE_CLASS(TPIT28_OdliczeniaMieszkanioweOdPrzychodu, TPIT28_GeneratorCalcs)
 public:
  using TPIT28_GeneratorCalcs::TPIT28_GeneratorCalcs;
  // Both parts of the split have to exist before the calculation fills them in.
  void InitializeChilds() override;
  // What is deducted this year (at most the revenue of 79) and the rest.
  void DoCalculate() override;

  // This is the amount to subtract from revenue in the years that use this layout; the parent's
  // value is not capped.
  TPIT28_WydatkiMieszkDoOdliczWRokuPodatk* PIT28_WydatkiMieszkDoOdliczWRokuPodatk = nullptr;
  TPIT28_WydatkiMieszkDoOdliczWLatachNast* PIT28_WydatkiMieszkDoOdliczWLatachNast = nullptr;
};

// The same split for the relief from the tax, with the room taken from 113, 114 and 116. With 4
// 000 on the PIT/D and 3 000 of room, the node keeps 4 000, this year's child gets 3 000 and the
// following years' child 1 000.
class TPIT28_OdliczeniaMieszkanioweOdRyczaltu : public TPIT28_GeneratorCalcs {
  // The base supplies the PIT/D explanation and check, so the class adds only the children and the
  // split.
  VAXO_NODE_CLASS(TPIT28_OdliczeniaMieszkanioweOdRyczaltu, TPIT28_GeneratorCalcs)
 public:
  using TPIT28_GeneratorCalcs::TPIT28_GeneratorCalcs;
  void InitializeChilds() override;
  // What is deducted this year (at most what 114 and 116 leave of 113) and
  // the rest.
  void DoCalculate() override;

  // The deduction of this year in this layout, matching the own value of
  // TPIT28_OdliczMieszkOdPodPoLimicie in the other one.
  TPIT28_UlgiMieszkDoOdliczWRokuPodatk* PIT28_UlgiMieszkDoOdliczWRokuPodatk = nullptr;
  TPIT28_UlgiMieszkDoOdliczWLatachNast* PIT28_UlgiMieszkDoOdliczWLatachNast = nullptr;
};

// ---------------------------------------------------------------------------
// Totals the other forms read, with the entries they are made of

// Position 26: the business revenue at every rate.
class TPIT28_OgolemPrzychodDG : public TKwota2Nieujemna {
  // This total has a class of its own while the totals of the other sources use
  // TPIT28_SumaPrzychodow. A change to the shared total does not reach position 26 and has to be
  // made here as well if it is meant for both.
  VAXO_NODE_CLASS(TPIT28_OgolemPrzychodDG, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// These totals are declared long before the rows they depend on. That is harmless, because they
// hold no typed pointers to those rows, but it means that the order of declaration says nothing
// about the order of calculation.
VAXO_POZYCJA(TPIT28_RazemOgolemPrzychody, TPIT28_SumaPrzychodow)
VAXO_POZYCJA(TPIT28_Art17PrzychodyOgolem, TPIT28_SumaPrzychodow)

// The loss of earlier years from one source as far as that source's
// revenue goes (a form variable); the loss entered beside it is told when
// it is cut.
class TPIT28_StrataDoWysokosciPrzychodu : public TKwota2Nieujemna {
  // The result is the smaller of two amounts: a loss of 10 000 against 6 000 of revenue from the
  // source gives 6 000. The entered loss stays untouched in its own position, so the cut can be
  // seen and explained.
  VAXO_NODE_CLASS(TPIT28_StrataDoWysokosciPrzychodu, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  // Marks these nodes as form variables for callers that ask through the base. They are declared
  // with the same macro as the ordinary positions, so this override is what tells them apart.
  bool ZmiennaFormularza() override { return true; }
  void DoCalculate() override;
};

// In each of the three pairs the pp1 node is the capped amount and the pp2 node beside it the
// plain entry. Only the base class shows which is which, so exchanging the bases would put the
// limit on the wrong one.
VAXO_POZYCJA(TPIT28_pp1StratyZLatUbieglychSPPRiZ, TPIT28_StrataDoWysokosciPrzychodu)
VAXO_POZYCJA(TPIT28_pp2StratyZLatUbieglychSPPRiZ, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_pp1StratyZLatUbieglychDG, TPIT28_StrataDoWysokosciPrzychodu)
VAXO_POZYCJA(TPIT28_pp2StratyZLatUbieglychDG, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_pp1StratyZLatUbieglychNajem, TPIT28_StrataDoWysokosciPrzychodu)
VAXO_POZYCJA(TPIT28_pp2StratyZLatUbieglychNajem, TKwota2Nieujemna)

// Position 73 with the losses of each source (73a to 73c): together never
// more than the revenue of 47 and 56.
class TPIT28_StratyZLatUbieglych : public TKwota2Nieujemna {
  // Two limits follow each other: the loss of a source stops at that source's revenue, and the
  // total stops at the revenue of 47 and 56. The total is the first deduction taken, so raising it
  // narrows the room for the contributions of 74, then for 76, and in the end for the housing
  // deduction of 80.
  VAXO_NODE_CLASS(TPIT28_StratyZLatUbieglych, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;
  // Needed beside the calculation because a limit lowers the amount silently; the check is the
  // place to tell the user about the losses.
  void DoCheckErrors() override;

  // The nodes are kept per source because each loss is measured against its own revenue. Merging
  // them would let the revenue of one source absorb the loss of another.
  TPIT28_pp1StratyZLatUbieglychSPPRiZ* PIT28_pp1StratyZLatUbieglychSPPRiZ = nullptr;
  TPIT28_pp2StratyZLatUbieglychSPPRiZ* PIT28_pp2StratyZLatUbieglychSPPRiZ = nullptr;
  TPIT28_pp1StratyZLatUbieglychDG* PIT28_pp1StratyZLatUbieglychDG = nullptr;
  TPIT28_pp2StratyZLatUbieglychDG* PIT28_pp2StratyZLatUbieglychDG = nullptr;
  TPIT28_pp1StratyZLatUbieglychNajem* PIT28_pp1StratyZLatUbieglychNajem = nullptr;
  TPIT28_pp2StratyZLatUbieglychNajem* PIT28_pp2StratyZLatUbieglychNajem = nullptr;
};

// Declared before the class that holds a pointer to it, since the pointer member needs the type
// name. The same order is kept for the other sub-positions and their rows.
VAXO_POZYCJA(TPIT28_ppSkladkiZUS, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_ppSkladkaZdrowotna, TKwota2Nieujemna)
// Position 113: the tax of 110 and 111 after the foreign tax.
class TPIT28_RyczaltOdPrzychodowEwidencjonowanych : public TKwota2Nieujemna {
  // With 110 at 4 000, 111 at 500 and 112 at 700, the result is 3 800. Position 112 is itself held
  // to 110 plus 111, so the subtraction cannot fall below zero. The limits of 114, 116 and 118 all
  // start from this amount.
  VAXO_NODE_CLASS(TPIT28_RyczaltOdPrzychodowEwidencjonowanych, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};

// Social-insurance contributions deducted from the revenue: what was
// entered and what the person's split adds below, empty when nothing is,
// and never more than the revenue left after the losses.
class TPIT28_SkladkiZUS : public TKwota2Nieujemna {
  // With 40 000 of revenue and 35 000 of losses, contributions of 7 000 are cut to 5 000. Position
  // 73 therefore has to be worked out first. An empty result differs from a zero one: empty means
  // that there was nothing to deduct.
  VAXO_NODE_CLASS(TPIT28_SkladkiZUS, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  // The entered contributions before the limit, which 75a is compared with. The comparison uses
  // this amount and not the one that the parent has cut.
  TPIT28_ppSkladkiZUS* PIT28_ppSkladkiZUS = nullptr;
};

// 114: the health contribution deducted from the lump-sum tax, at most 113.
class TPIT28_SkladkaZdrowotna : public TKwota2Nieujemna {
  // The first claim on the tax of 113. With 113 at 3 000 and a contribution of 3 500, this gives 3
  // 000 and leaves no room for the deductions of 116 or the relief of 118.
  VAXO_NODE_CLASS(TPIT28_SkladkaZdrowotna, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  // Sub-position 114a, the contribution before it is held to 113; the foreign part in 115a is
  // checked against it.
  TPIT28_ppSkladkaZdrowotna* PIT28_ppSkladkaZdrowotna = nullptr;
};

VAXO_ZMIENNA(TPIT28_PrzychodPoOdliczeniachPrzedLimitem, TKwota2Nieujemna)

// Position 77: the revenue of 47 and 56 after the losses, the contributions
// and the PIT/O deductions.
class TPIT28_PrzychodPoOdliczeniach : public TKwota2Nieujemna {
  // With 100 000 in 47 and 56 together, 10 000 of losses, 8 000 of contributions and 2 000 of
  // PIT/O deductions, the result is 80 000. Position 75 is not subtracted, because it is already
  // contained in 74.
  VAXO_NODE_CLASS(TPIT28_PrzychodPoOdliczeniach, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  // Keeps the result before its limit apart from the value of the position, so the two can differ
  // without one overwriting the other.
  TPIT28_PrzychodPoOdliczeniachPrzedLimitem* PIT28_PrzychodPoOdliczeniachPrzedLimitem = nullptr;
};

// ---------------------------------------------------------------------------
// Exemption and advances

VAXO_ELEMENT_WYBORU(TTakKorzystZwolnienieOdCalosciPrzychPrzyRyczal)
VAXO_ELEMENT_WYBORU(TTakKorzystZwolnienieOdCzesciPrzychPrzyRyczal)
VAXO_ELEMENT_WYBORU(TNieKorzystZwolnieniePrzychPrzyRyczal)

// Position 122.
class TPIT28_CzyZwolnienie : public TPFEnum {
  // A choice of three boxes, in the order of the pointers below: the whole revenue exempt, part of
  // it exempt, no exemption. The settlement in 124 and 125, the credit in 120 and 121 and the
  // advances depend on it, so changing a box or its order affects all of them.
  VAXO_NODE_CLASS(TPIT28_CzyZwolnienie, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override;
  void DoCheckErrors() override;

  // Box 1. Under it the advances are expected to be empty, which TPIT28_ZaliczkaMiesiaca checks.
  TTakKorzystZwolnienieOdCalosciPrzychPrzyRyczal* TakKorzystZwolnienieOdCalosciPrzychPrzyRyczal =
      nullptr;
  // Box 2. Under it the settlement takes the exempt part of the tax, held in 119a, into account.
  TTakKorzystZwolnienieOdCzesciPrzychPrzyRyczal* TakKorzystZwolnienieOdCzesciPrzychPrzyRyczal =
      nullptr;
  // Box 3. Under it the earlier credit of 120 and 121 matters, and its repayment enters the
  // settlement.
  TNieKorzystZwolnieniePrzychPrzyRyczal* NieKorzystZwolnieniePrzychPrzyRyczal = nullptr;
};

// 123a: whether 137 is carried into 123; the return words its question.
class TPIT28_SumaZaliczekWplaconych_DodatkDzialan : public TPoleLogiczneTakNie {
  // The answer is a node of its own below 123, so the request to carry the amount over is kept
  // apart from the amount itself.
  VAXO_NODE_CLASS(TPIT28_SumaZaliczekWplaconych_DodatkDzialan, TPoleLogiczneTakNie)
 public:
  using TPoleLogiczneTakNie::TPoleLogiczneTakNie;
  void DoCalculate() override;
  void DoCheckErrors() override;
};

// Position 123: typed, or 137 carried over on request.
class TPIT28_SumaZaliczekWplaconych : public TKwotaCNieujemna {
  // The value has two possible origins, and 123a decides between them. Since 137 stops at
  // November, eleven advances of 300 carry over as 3 300, and an amount in 138 is not part of what
  // is carried.
  VAXO_NODE_CLASS(TPIT28_SumaZaliczekWplaconych, TKwotaCNieujemna)
 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;
  void DoCheckErrors() override;

  // Has to be set up before 123 is calculated, because the answer decides whether 137 is read at
  // all.
  TPIT28_SumaZaliczekWplaconych_DodatkDzialan* PIT28_SumaZaliczekWplaconych_DodatkDzialan = nullptr;
};

// ---------------------------------------------------------------------------
// Revenue by rate and source

VAXO_POZYCJA(TPIT28_pp1PrzychDG30Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp1PrzychDG30Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychDG30Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychDG30Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp3PrzychDG30, TKwota2Nieujemna)
class TPIT28_PrzychDG30 : public TPIT28_SumaPodpozycji {
  // The pattern for the business rows: two pairs of annex sums, each split into Polska and
  // Zagranica, and one plain entry, pp3, for the additions. The number in a name is the rate in
  // tenths of a percent, so 30 is 3 % and 85 is 8,5 %. Counted in order of declaration, these rows
  // are positions 20 to 25, with the total in 26.
  VAXO_NODE_CLASS(TPIT28_PrzychDG30, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  // Sets up the five nodes that the inherited sum adds. A sub-position declared as a member but
  // not set up here would be missing from the row.
  void InitializeChilds() override;

  TPIT28_pp1PrzychDG30Polska* PIT28_pp1PrzychDG30Polska = nullptr;
  TPIT28_pp1PrzychDG30Zagranica* PIT28_pp1PrzychDG30Zagranica = nullptr;
  // By their place in the row, the pp2 pair are the c and d sub-items, the ones that
  // ZwolnionyPrzychodPIT28Wypelniony looks for.
  TPIT28_pp2PrzychDG30Polska* PIT28_pp2PrzychDG30Polska = nullptr;
  TPIT28_pp2PrzychDG30Zagranica* PIT28_pp2PrzychDG30Zagranica = nullptr;
  // The only sub-position of the row that is not fed by the annexes, so a differing value here
  // gets no advice about annexes.
  TPIT28_pp3PrzychDG30* PIT28_pp3PrzychDG30 = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1PrzychDG55Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp1PrzychDG55Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychDG55Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychDG55Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp3PrzychDG55, TKwota2Nieujemna)
class TPIT28_PrzychDG55 : public TPIT28_SumaPodpozycji {
  // A row at a rate stands beside others at the same rate: one for the other source below, one in
  // the totals by rate and one among the art17 rows. Adding or removing a rate means going through
  // all of these, together with the foreign-tax entry for the rate.
  VAXO_NODE_CLASS(TPIT28_PrzychDG55, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1PrzychDG55Polska* PIT28_pp1PrzychDG55Polska = nullptr;
  TPIT28_pp1PrzychDG55Zagranica* PIT28_pp1PrzychDG55Zagranica = nullptr;
  TPIT28_pp2PrzychDG55Polska* PIT28_pp2PrzychDG55Polska = nullptr;
  TPIT28_pp2PrzychDG55Zagranica* PIT28_pp2PrzychDG55Zagranica = nullptr;
  TPIT28_pp3PrzychDG55* PIT28_pp3PrzychDG55 = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1PrzychDG85Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp1PrzychDG85Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychDG85Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychDG85Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp3PrzychDG85, TKwota2Nieujemna)
class TPIT28_PrzychDG85 : public TPIT28_SumaPodpozycji {
  // Here the name carries 85 for the rate of 8,5 %. The rental source has its own row at the same
  // rate, so the two must not be taken for each other when a rate is looked up.
  VAXO_NODE_CLASS(TPIT28_PrzychDG85, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1PrzychDG85Polska* PIT28_pp1PrzychDG85Polska = nullptr;
  TPIT28_pp1PrzychDG85Zagranica* PIT28_pp1PrzychDG85Zagranica = nullptr;
  TPIT28_pp2PrzychDG85Polska* PIT28_pp2PrzychDG85Polska = nullptr;
  TPIT28_pp2PrzychDG85Zagranica* PIT28_pp2PrzychDG85Zagranica = nullptr;
  TPIT28_pp3PrzychDG85* PIT28_pp3PrzychDG85 = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1PrzychDG100Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp1PrzychDG100Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychDG100Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychDG100Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp3PrzychDG100, TKwota2Nieujemna)
class TPIT28_PrzychDG100 : public TPIT28_SumaPodpozycji {
  // In these names 100 stands for 10 %, not for a full share: the last digit is the tenth of a
  // percent, as in the other rates.
  VAXO_NODE_CLASS(TPIT28_PrzychDG100, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1PrzychDG100Polska* PIT28_pp1PrzychDG100Polska = nullptr;
  TPIT28_pp1PrzychDG100Zagranica* PIT28_pp1PrzychDG100Zagranica = nullptr;
  TPIT28_pp2PrzychDG100Polska* PIT28_pp2PrzychDG100Polska = nullptr;
  TPIT28_pp2PrzychDG100Zagranica* PIT28_pp2PrzychDG100Zagranica = nullptr;
  TPIT28_pp3PrzychDG100* PIT28_pp3PrzychDG100 = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1PrzychDG170Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp1PrzychDG170Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychDG170Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychDG170Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp3PrzychDG170, TKwota2Nieujemna)
class TPIT28_PrzychDG170 : public TPIT28_SumaPodpozycji {
  VAXO_NODE_CLASS(TPIT28_PrzychDG170, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1PrzychDG170Polska* PIT28_pp1PrzychDG170Polska = nullptr;
  TPIT28_pp1PrzychDG170Zagranica* PIT28_pp1PrzychDG170Zagranica = nullptr;
  TPIT28_pp2PrzychDG170Polska* PIT28_pp2PrzychDG170Polska = nullptr;
  TPIT28_pp2PrzychDG170Zagranica* PIT28_pp2PrzychDG170Zagranica = nullptr;
  TPIT28_pp3PrzychDG170* PIT28_pp3PrzychDG170 = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1PrzychDG200Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp1PrzychDG200Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychDG200Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychDG200Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp3PrzychDG200, TKwota2Nieujemna)
class TPIT28_PrzychDG200 : public TPIT28_SumaPodpozycji {
  VAXO_NODE_CLASS(TPIT28_PrzychDG200, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1PrzychDG200Polska* PIT28_pp1PrzychDG200Polska = nullptr;
  TPIT28_pp1PrzychDG200Zagranica* PIT28_pp1PrzychDG200Zagranica = nullptr;
  TPIT28_pp2PrzychDG200Polska* PIT28_pp2PrzychDG200Polska = nullptr;
  TPIT28_pp2PrzychDG200Zagranica* PIT28_pp2PrzychDG200Zagranica = nullptr;
  TPIT28_pp3PrzychDG200* PIT28_pp3PrzychDG200 = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1PrzychSP30Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp1PrzychSP30Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychSP30Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychSP30Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp3PrzychSP30, TKwota2Nieujemna)
class TPIT28_PrzychSP30 : public TPIT28_SumaPodpozycji {
  // The SP rows mirror the DG rows rate by rate and child by child. By the same count they are
  // positions 27 to 32, and their total, 33, is a TPIT28_SumaPrzychodow and not a special class as
  // 26 is.
  VAXO_NODE_CLASS(TPIT28_PrzychSP30, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1PrzychSP30Polska* PIT28_pp1PrzychSP30Polska = nullptr;
  TPIT28_pp1PrzychSP30Zagranica* PIT28_pp1PrzychSP30Zagranica = nullptr;
  TPIT28_pp2PrzychSP30Polska* PIT28_pp2PrzychSP30Polska = nullptr;
  TPIT28_pp2PrzychSP30Zagranica* PIT28_pp2PrzychSP30Zagranica = nullptr;
  TPIT28_pp3PrzychSP30* PIT28_pp3PrzychSP30 = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1PrzychSP55Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp1PrzychSP55Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychSP55Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychSP55Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp3PrzychSP55, TKwota2Nieujemna)
class TPIT28_PrzychSP55 : public TPIT28_SumaPodpozycji {
  // The DG and SP rows of a rate share no nodes. They first meet in the total of that rate, so a
  // correction to one row's children has to be repeated in the other.
  VAXO_NODE_CLASS(TPIT28_PrzychSP55, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1PrzychSP55Polska* PIT28_pp1PrzychSP55Polska = nullptr;
  TPIT28_pp1PrzychSP55Zagranica* PIT28_pp1PrzychSP55Zagranica = nullptr;
  TPIT28_pp2PrzychSP55Polska* PIT28_pp2PrzychSP55Polska = nullptr;
  TPIT28_pp2PrzychSP55Zagranica* PIT28_pp2PrzychSP55Zagranica = nullptr;
  TPIT28_pp3PrzychSP55* PIT28_pp3PrzychSP55 = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1PrzychSP85Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp1PrzychSP85Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychSP85Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychSP85Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp3PrzychSP85, TKwota2Nieujemna)
class TPIT28_PrzychSP85 : public TPIT28_SumaPodpozycji {
  VAXO_NODE_CLASS(TPIT28_PrzychSP85, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1PrzychSP85Polska* PIT28_pp1PrzychSP85Polska = nullptr;
  TPIT28_pp1PrzychSP85Zagranica* PIT28_pp1PrzychSP85Zagranica = nullptr;
  TPIT28_pp2PrzychSP85Polska* PIT28_pp2PrzychSP85Polska = nullptr;
  TPIT28_pp2PrzychSP85Zagranica* PIT28_pp2PrzychSP85Zagranica = nullptr;
  TPIT28_pp3PrzychSP85* PIT28_pp3PrzychSP85 = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1PrzychSP100Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp1PrzychSP100Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychSP100Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychSP100Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp3PrzychSP100, TKwota2Nieujemna)
class TPIT28_PrzychSP100 : public TPIT28_SumaPodpozycji {
  VAXO_NODE_CLASS(TPIT28_PrzychSP100, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1PrzychSP100Polska* PIT28_pp1PrzychSP100Polska = nullptr;
  TPIT28_pp1PrzychSP100Zagranica* PIT28_pp1PrzychSP100Zagranica = nullptr;
  TPIT28_pp2PrzychSP100Polska* PIT28_pp2PrzychSP100Polska = nullptr;
  TPIT28_pp2PrzychSP100Zagranica* PIT28_pp2PrzychSP100Zagranica = nullptr;
  TPIT28_pp3PrzychSP100* PIT28_pp3PrzychSP100 = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1PrzychSP170Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp1PrzychSP170Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychSP170Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychSP170Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp3PrzychSP170, TKwota2Nieujemna)
class TPIT28_PrzychSP170 : public TPIT28_SumaPodpozycji {
  VAXO_NODE_CLASS(TPIT28_PrzychSP170, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1PrzychSP170Polska* PIT28_pp1PrzychSP170Polska = nullptr;
  TPIT28_pp1PrzychSP170Zagranica* PIT28_pp1PrzychSP170Zagranica = nullptr;
  TPIT28_pp2PrzychSP170Polska* PIT28_pp2PrzychSP170Polska = nullptr;
  TPIT28_pp2PrzychSP170Zagranica* PIT28_pp2PrzychSP170Zagranica = nullptr;
  TPIT28_pp3PrzychSP170* PIT28_pp3PrzychSP170 = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1PrzychSP200Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp1PrzychSP200Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychSP200Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychSP200Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp3PrzychSP200, TKwota2Nieujemna)
class TPIT28_PrzychSP200 : public TPIT28_SumaPodpozycji {
  VAXO_NODE_CLASS(TPIT28_PrzychSP200, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1PrzychSP200Polska* PIT28_pp1PrzychSP200Polska = nullptr;
  TPIT28_pp1PrzychSP200Zagranica* PIT28_pp1PrzychSP200Zagranica = nullptr;
  TPIT28_pp2PrzychSP200Polska* PIT28_pp2PrzychSP200Polska = nullptr;
  TPIT28_pp2PrzychSP200Zagranica* PIT28_pp2PrzychSP200Zagranica = nullptr;
  TPIT28_pp3PrzychSP200* PIT28_pp3PrzychSP200 = nullptr;
};

// The SP rows are not children of this node, which is why it uses the total of other positions and
// not the sum of sub-positions.
VAXO_POZYCJA(TPIT28_OgolemPrzychodSP, TPIT28_SumaPrzychodow)
VAXO_POZYCJA(TPIT28_pp1PrzychNajem85Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp1PrzychNajem85Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychNajem85, TKwota2Nieujemna)
class TPIT28_PrzychNajem85 : public TPIT28_SumaPodpozycji {
  // Rental rows have no second annex pair, so pp2 here is the plain entry for additions, the role
  // that pp3 has in the DG and SP rows. Code that goes by the prefix alone would mix the two up.
  // This is the only row class that overrides the check as well.
  VAXO_NODE_CLASS(TPIT28_PrzychNajem85, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  // Three children are set up here instead of the five of a business row.
  void InitializeChilds() override;
  // The rental revenue at 8,5 % above the year's limit is taxed at 12,5 %.
  void DoCheckErrors() override;

  TPIT28_pp1PrzychNajem85Polska* PIT28_pp1PrzychNajem85Polska = nullptr;
  TPIT28_pp1PrzychNajem85Zagranica* PIT28_pp1PrzychNajem85Zagranica = nullptr;
  TPIT28_pp2PrzychNajem85* PIT28_pp2PrzychNajem85 = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1PrzychNajem125Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp1PrzychNajem125Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychNajem125, TPIT28_DoliczeniaNiewypelniane)
class TPIT28_PrzychNajem125 : public TPIT28_SumaPodpozycji {
  // Position 35 by the count of declarations, which makes its third child the 35c named above. An
  // annex sum of 20 000 with 500 typed as an addition gives 20 500, even though that addition is
  // reported by its own check.
  VAXO_NODE_CLASS(TPIT28_PrzychNajem125, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1PrzychNajem125Polska* PIT28_pp1PrzychNajem125Polska = nullptr;
  TPIT28_pp1PrzychNajem125Zagranica* PIT28_pp1PrzychNajem125Zagranica = nullptr;
  TPIT28_pp2PrzychNajem125* PIT28_pp2PrzychNajem125 = nullptr;
};

// Brings the two rental rows, 34 and 35, together as position 36. The limit between the rates is
// checked on the row at 8,5 %, not on this total.
VAXO_POZYCJA(TPIT28_OgolemPrzychodNajem, TPIT28_SumaPrzychodow)
VAXO_POZYCJA(TPIT28_pp1PrzychSprzedProdRosliZwierz20Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp1PrzychSprzedProdRosliZwierz20Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2PrzychSprzedProdRosliZwierz20, TKwota2Nieujemna)
class TPIT28_PrzychSprzedProdRosliZwierz20 : public TPIT28_SumaPodpozycji {
  // This source has a single rate row, at 2 %, and still gets a total of its own after it, so that
  // it has a position like the totals of the other sources.
  VAXO_NODE_CLASS(TPIT28_PrzychSprzedProdRosliZwierz20, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1PrzychSprzedProdRosliZwierz20Polska* PIT28_pp1PrzychSprzedProdRosliZwierz20Polska =
      nullptr;
  TPIT28_pp1PrzychSprzedProdRosliZwierz20Zagranica*
      PIT28_pp1PrzychSprzedProdRosliZwierz20Zagranica = nullptr;
  TPIT28_pp2PrzychSprzedProdRosliZwierz20* PIT28_pp2PrzychSprzedProdRosliZwierz20 = nullptr;
};

VAXO_POZYCJA(TPIT28_OgolemPrzychodSprzedProdRosliZwierz, TPIT28_SumaPrzychodow)
VAXO_POZYCJA(TPIT28_pp1PrzychRazem20Polska, TPIT28_SumaPrzychodow)
VAXO_POZYCJA(TPIT28_pp1PrzychRazem20Zagranica, TPIT28_SumaPrzychodow)
class TPIT28_PrzychRazem20 : public TPIT28_SumaPodpozycji {
  // The rows by rate join the sources. Their children are totals of positions elsewhere, and the
  // row then adds only its own children, so revenue from several sources is gathered one level
  // below the row. None of these rows has a separate child for additions.
  VAXO_NODE_CLASS(TPIT28_PrzychRazem20, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1PrzychRazem20Polska* PIT28_pp1PrzychRazem20Polska = nullptr;
  TPIT28_pp1PrzychRazem20Zagranica* PIT28_pp1PrzychRazem20Zagranica = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1PrzychRazem30Polska, TPIT28_SumaPrzychodow)
VAXO_POZYCJA(TPIT28_pp1PrzychRazem30Zagranica, TPIT28_SumaPrzychodow)
VAXO_POZYCJA(TPIT28_pp2PrzychRazem30Polska, TPIT28_SumaPrzychodow)
VAXO_POZYCJA(TPIT28_pp2PrzychRazem30Zagranica, TPIT28_SumaPrzychodow)
class TPIT28_PrzychRazem30 : public TPIT28_SumaPodpozycji {
  // Four children keep home and foreign revenue apart. The foreign part cannot be recovered from
  // the row's sum, and the limit of the foreign tax depends on it.
  VAXO_NODE_CLASS(TPIT28_PrzychRazem30, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1PrzychRazem30Polska* PIT28_pp1PrzychRazem30Polska = nullptr;
  TPIT28_pp1PrzychRazem30Zagranica* PIT28_pp1PrzychRazem30Zagranica = nullptr;
  TPIT28_pp2PrzychRazem30Polska* PIT28_pp2PrzychRazem30Polska = nullptr;
  TPIT28_pp2PrzychRazem30Zagranica* PIT28_pp2PrzychRazem30Zagranica = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1PrzychRazem55Polska, TPIT28_SumaPrzychodow)
VAXO_POZYCJA(TPIT28_pp1PrzychRazem55Zagranica, TPIT28_SumaPrzychodow)
VAXO_POZYCJA(TPIT28_pp2PrzychRazem55Polska, TPIT28_SumaPrzychodow)
VAXO_POZYCJA(TPIT28_pp2PrzychRazem55Zagranica, TPIT28_SumaPrzychodow)
class TPIT28_PrzychRazem55 : public TPIT28_SumaPodpozycji {
  VAXO_NODE_CLASS(TPIT28_PrzychRazem55, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1PrzychRazem55Polska* PIT28_pp1PrzychRazem55Polska = nullptr;
  TPIT28_pp1PrzychRazem55Zagranica* PIT28_pp1PrzychRazem55Zagranica = nullptr;
  TPIT28_pp2PrzychRazem55Polska* PIT28_pp2PrzychRazem55Polska = nullptr;
  TPIT28_pp2PrzychRazem55Zagranica* PIT28_pp2PrzychRazem55Zagranica = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1PrzychRazem85Polska, TPIT28_SumaPrzychodow)
VAXO_POZYCJA(TPIT28_pp1PrzychRazem85Zagranica, TPIT28_SumaPrzychodow)
VAXO_POZYCJA(TPIT28_pp2PrzychRazem85Polska, TPIT28_SumaPrzychodow)
VAXO_POZYCJA(TPIT28_pp2PrzychRazem85Zagranica, TPIT28_SumaPrzychodow)
class TPIT28_PrzychRazem85 : public TPIT28_SumaPodpozycji {
  VAXO_NODE_CLASS(TPIT28_PrzychRazem85, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1PrzychRazem85Polska* PIT28_pp1PrzychRazem85Polska = nullptr;
  TPIT28_pp1PrzychRazem85Zagranica* PIT28_pp1PrzychRazem85Zagranica = nullptr;
  TPIT28_pp2PrzychRazem85Polska* PIT28_pp2PrzychRazem85Polska = nullptr;
  TPIT28_pp2PrzychRazem85Zagranica* PIT28_pp2PrzychRazem85Zagranica = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1PrzychRazem100Polska, TPIT28_SumaPrzychodow)
VAXO_POZYCJA(TPIT28_pp1PrzychRazem100Zagranica, TPIT28_SumaPrzychodow)
VAXO_POZYCJA(TPIT28_pp2PrzychRazem100Polska, TPIT28_SumaPrzychodow)
VAXO_POZYCJA(TPIT28_pp2PrzychRazem100Zagranica, TPIT28_SumaPrzychodow)
class TPIT28_PrzychRazem100 : public TPIT28_SumaPodpozycji {
  VAXO_NODE_CLASS(TPIT28_PrzychRazem100, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1PrzychRazem100Polska* PIT28_pp1PrzychRazem100Polska = nullptr;
  TPIT28_pp1PrzychRazem100Zagranica* PIT28_pp1PrzychRazem100Zagranica = nullptr;
  TPIT28_pp2PrzychRazem100Polska* PIT28_pp2PrzychRazem100Polska = nullptr;
  TPIT28_pp2PrzychRazem100Zagranica* PIT28_pp2PrzychRazem100Zagranica = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1PrzychRazem125Polska, TPIT28_SumaPrzychodow)
VAXO_POZYCJA(TPIT28_pp1PrzychRazem125Zagranica, TPIT28_SumaPrzychodow)
class TPIT28_PrzychRazem125 : public TPIT28_SumaPodpozycji {
  // Only two children here, because neither the DG nor the SP source has a row at 12,5 %; among
  // the sources, that rate appears in the rental one alone.
  VAXO_NODE_CLASS(TPIT28_PrzychRazem125, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1PrzychRazem125Polska* PIT28_pp1PrzychRazem125Polska = nullptr;
  TPIT28_pp1PrzychRazem125Zagranica* PIT28_pp1PrzychRazem125Zagranica = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1PrzychRazem170Polska, TPIT28_SumaPrzychodow)
VAXO_POZYCJA(TPIT28_pp1PrzychRazem170Zagranica, TPIT28_SumaPrzychodow)
VAXO_POZYCJA(TPIT28_pp2PrzychRazem170Polska, TPIT28_SumaPrzychodow)
VAXO_POZYCJA(TPIT28_pp2PrzychRazem170Zagranica, TPIT28_SumaPrzychodow)
class TPIT28_PrzychRazem170 : public TPIT28_SumaPodpozycji {
  VAXO_NODE_CLASS(TPIT28_PrzychRazem170, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1PrzychRazem170Polska* PIT28_pp1PrzychRazem170Polska = nullptr;
  TPIT28_pp1PrzychRazem170Zagranica* PIT28_pp1PrzychRazem170Zagranica = nullptr;
  TPIT28_pp2PrzychRazem170Polska* PIT28_pp2PrzychRazem170Polska = nullptr;
  TPIT28_pp2PrzychRazem170Zagranica* PIT28_pp2PrzychRazem170Zagranica = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1PrzychRazem200Polska, TPIT28_SumaPrzychodow)
VAXO_POZYCJA(TPIT28_pp1PrzychRazem200Zagranica, TPIT28_SumaPrzychodow)
VAXO_POZYCJA(TPIT28_pp2PrzychRazem200Polska, TPIT28_SumaPrzychodow)
VAXO_POZYCJA(TPIT28_pp2PrzychRazem200Zagranica, TPIT28_SumaPrzychodow)
class TPIT28_PrzychRazem200 : public TPIT28_SumaPodpozycji {
  // The last row by rate, position 46 by the count; the overall total, 47, follows it.
  VAXO_NODE_CLASS(TPIT28_PrzychRazem200, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1PrzychRazem200Polska* PIT28_pp1PrzychRazem200Polska = nullptr;
  TPIT28_pp1PrzychRazem200Zagranica* PIT28_pp1PrzychRazem200Zagranica = nullptr;
  TPIT28_pp2PrzychRazem200Polska* PIT28_pp2PrzychRazem200Polska = nullptr;
  TPIT28_pp2PrzychRazem200Zagranica* PIT28_pp2PrzychRazem200Zagranica = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1Przych20art17Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp1Przych20art17Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2Przych20art17, TKwota2Nieujemna)
class TPIT28_Przych20art17 : public TPIT28_SumaPodpozycji {
  // The art17 rows take their revenue straight from the annexes and are not split by source,
  // unlike the rows by rate above. They are positions 48 to 55, and their total is 56. Since 47
  // and 56 are used together as the revenue, an amount counted in both would be deducted from and
  // taxed twice.
  VAXO_NODE_CLASS(TPIT28_Przych20art17, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1Przych20art17Polska* PIT28_pp1Przych20art17Polska = nullptr;
  TPIT28_pp1Przych20art17Zagranica* PIT28_pp1Przych20art17Zagranica = nullptr;
  TPIT28_pp2Przych20art17* PIT28_pp2Przych20art17 = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1Przych30art17Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp1Przych30art17Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2Przych30art17, TKwota2Nieujemna)
class TPIT28_Przych30art17 : public TPIT28_SumaPodpozycji {
  VAXO_NODE_CLASS(TPIT28_Przych30art17, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1Przych30art17Polska* PIT28_pp1Przych30art17Polska = nullptr;
  TPIT28_pp1Przych30art17Zagranica* PIT28_pp1Przych30art17Zagranica = nullptr;
  TPIT28_pp2Przych30art17* PIT28_pp2Przych30art17 = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1Przych55art17Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp1Przych55art17Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2Przych55art17, TKwota2Nieujemna)
class TPIT28_Przych55art17 : public TPIT28_SumaPodpozycji {
  VAXO_NODE_CLASS(TPIT28_Przych55art17, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1Przych55art17Polska* PIT28_pp1Przych55art17Polska = nullptr;
  TPIT28_pp1Przych55art17Zagranica* PIT28_pp1Przych55art17Zagranica = nullptr;
  TPIT28_pp2Przych55art17* PIT28_pp2Przych55art17 = nullptr;
};

VAXO_POZYCJA(TPIT28_ppPrzych85art17DGPolska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_ppPrzych85art17DGZagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_ppPrzych85art17NajemPolska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_ppPrzych85art17NajemZagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_ppPrzych85art17DoliczenDG, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_ppPrzych85art17DoliczenNajem, TKwota2Nieujemna)
class TPIT28_Przych85art17 : public TPIT28_SumaPodpozycji {
  // The exception among the art17 rows: at 8,5 % business and rental revenue are kept apart, each
  // with a home part, a foreign part and an addition. The row therefore has six children where its
  // neighbours have three, and the names carry DG and Najem in place of pp1 and pp2.
  VAXO_NODE_CLASS(TPIT28_Przych85art17, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_ppPrzych85art17DGPolska* PIT28_ppPrzych85art17DGPolska = nullptr;
  TPIT28_ppPrzych85art17DGZagranica* PIT28_ppPrzych85art17DGZagranica = nullptr;
  TPIT28_ppPrzych85art17NajemPolska* PIT28_ppPrzych85art17NajemPolska = nullptr;
  TPIT28_ppPrzych85art17NajemZagranica* PIT28_ppPrzych85art17NajemZagranica = nullptr;
  // Additions have two entries in this row, one for each kind of revenue, and the sum takes both.
  // With 300 here and 200 in the rental one, the row rises by 500.
  TPIT28_ppPrzych85art17DoliczenDG* PIT28_ppPrzych85art17DoliczenDG = nullptr;
  TPIT28_ppPrzych85art17DoliczenNajem* PIT28_ppPrzych85art17DoliczenNajem = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1Przych100art17Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp1Przych100art17Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2Przych100art17, TKwota2Nieujemna)
class TPIT28_Przych100art17 : public TPIT28_SumaPodpozycji {
  VAXO_NODE_CLASS(TPIT28_Przych100art17, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1Przych100art17Polska* PIT28_pp1Przych100art17Polska = nullptr;
  TPIT28_pp1Przych100art17Zagranica* PIT28_pp1Przych100art17Zagranica = nullptr;
  TPIT28_pp2Przych100art17* PIT28_pp2Przych100art17 = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1Przych125art17Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp1Przych125art17Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2Przych125art17, TPIT28_DoliczeniaNiewypelniane)
class TPIT28_Przych125art17 : public TPIT28_SumaPodpozycji {
  // Position 53 by the count, so its third child is the 53c named above. It uses the same check as
  // the addition in the rental row at this rate.
  VAXO_NODE_CLASS(TPIT28_Przych125art17, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1Przych125art17Polska* PIT28_pp1Przych125art17Polska = nullptr;
  TPIT28_pp1Przych125art17Zagranica* PIT28_pp1Przych125art17Zagranica = nullptr;
  TPIT28_pp2Przych125art17* PIT28_pp2Przych125art17 = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1Przych170art17Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp1Przych170art17Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2Przych170art17, TKwota2Nieujemna)
class TPIT28_Przych170art17 : public TPIT28_SumaPodpozycji {
  VAXO_NODE_CLASS(TPIT28_Przych170art17, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1Przych170art17Polska* PIT28_pp1Przych170art17Polska = nullptr;
  TPIT28_pp1Przych170art17Zagranica* PIT28_pp1Przych170art17Zagranica = nullptr;
  TPIT28_pp2Przych170art17* PIT28_pp2Przych170art17 = nullptr;
};

VAXO_POZYCJA(TPIT28_pp1Przych200art17Polska, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp1Przych200art17Zagranica, TPIT28_PrzychodZZalacznikow)
VAXO_POZYCJA(TPIT28_pp2Przych200art17, TKwota2Nieujemna)
class TPIT28_Przych200art17 : public TPIT28_SumaPodpozycji {
  VAXO_NODE_CLASS(TPIT28_Przych200art17, TPIT28_SumaPodpozycji)
 public:
  using TPIT28_SumaPodpozycji::TPIT28_SumaPodpozycji;
  void InitializeChilds() override;

  TPIT28_pp1Przych200art17Polska* PIT28_pp1Przych200art17Polska = nullptr;
  TPIT28_pp1Przych200art17Zagranica* PIT28_pp1Przych200art17Zagranica = nullptr;
  TPIT28_pp2Przych200art17* PIT28_pp2Przych200art17 = nullptr;
};

// ---------------------------------------------------------------------------
// Deductions, tax and advances

// 75a: the foreign contributions, never more than those of 74a.
class TPIT28_ppWtymSkladki : public TKwota2Nieujemna {
  // This is a check and not a limit: the amount is entered, stays as it is and is reported when it
  // goes too high.
  VAXO_NODE_CLASS(TPIT28_ppWtymSkladki, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};

// Position 75: the part of 74 given under art. 26 ust. 1 pkt 2a.
class TPIT28_WtymSkladki : public TKwota2Nieujemna {
  // A breakdown of 74 and not a further deduction. With 74 at 8 000 and 3 000 of it here, the
  // revenue falls by 8 000 and not by 11 000.
  VAXO_NODE_CLASS(TPIT28_WtymSkladki, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT28_ppWtymSkladki* PIT28_ppWtymSkladki = nullptr;
};

// Position 76: the deductions from income of the PIT/O numbered 1, as far
// as the revenue left after the losses and contributions goes.
class TPIT28_OdliczeniaPITOprzychodu : public TKwota2Nieujemna {
  // With 5 000 of revenue left after the losses and contributions, PIT/O deductions of 7 000 give
  // 5 000. Both 73 and 74 have to be known first, since they use up the revenue before this
  // position does.
  VAXO_NODE_CLASS(TPIT28_OdliczeniaPITOprzychodu, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  // The amount comes from another form and may have been cut as well, so a plain message about a
  // wrong sum would not show the user where to look.
  TOwned<TError> ValueNotEqualMessage() override;
};

// Position 79: 77 after the interest relief of 78.
class TPIT28_PrzychodPoOdliczeniuOdsetekMiesz : public TKwota2Nieujemna {
  // With 77 at 80 000 and 78 at 5 000, this gives 75 000, which is then the upper limit of the
  // housing deduction in 80. The interest relief thus comes before the housing one, and changing
  // their order would change what is carried to later years.
  VAXO_NODE_CLASS(TPIT28_PrzychodPoOdliczeniuOdsetekMiesz, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
};
// By its place before the foreign tax this is position 111, an entered amount. It raises both the
// limit of 112 and the tax of 113, so one change here is felt twice.
VAXO_POZYCJA(TPIT28_DoliczeniaDoRyczaltu, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_ppPodatekZaplaconyZaGranicaPrzych20, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_ppPodatekZaplaconyZaGranicaPrzych30, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_ppPodatekZaplaconyZaGranicaPrzych55, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_ppPodatekZaplaconyZaGranicaPrzych85, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_ppPodatekZaplaconyZaGranicaPrzych100, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_ppPodatekZaplaconyZaGranicaPrzych125, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_ppPodatekZaplaconyZaGranicaPrzych170, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_ppPodatekZaplaconyZaGranicaPrzych200, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_ppPodatekZaplaconyZaGranicaPrzych20art17, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_ppPodatekZaplaconyZaGranicaPrzych30art17, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_ppPodatekZaplaconyZaGranicaPrzych55art17, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_ppPodatekZaplaconyZaGranicaPrzych85art17, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_ppPodatekZaplaconyZaGranicaPrzych100art17, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_ppPodatekZaplaconyZaGranicaPrzych125art17, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_ppPodatekZaplaconyZaGranicaPrzych170art17, TKwota2Nieujemna)
VAXO_POZYCJA(TPIT28_ppPodatekZaplaconyZaGranicaPrzych200art17, TKwota2Nieujemna)
// The foreign tax of every rate, each as far as the part of the rate's tax
// that falls on its foreign revenue goes (art. 12 ust. 12 of the lump-sum
// act with art. 27 ust. 9 and 9a of the income-tax act).
class TPIT28_ppPodatekZaplaconyZaGranica : public TKwota2Nieujemna {
  // The limit is applied rate by rate. At 8,5 %, revenue of 10 000 with 4 000 from abroad has a
  // tax of 850, of which 340 falls on the foreign part, so 500 paid abroad counts as 340. If a
  // second rate has 100 paid and room for 300, the result is 440: the spare room of one rate does
  // not take up the excess of another.
  VAXO_NODE_CLASS(TPIT28_ppPodatekZaplaconyZaGranica, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  // The same marker as on the capped losses; the two are the only nodes declared here that carry
  // it.
  bool ZmiennaFormularza() override { return true; }
  void DoCalculate() override;
};

// Position 112: the foreign tax credited, at most the tax of 110 and 111.
class TPIT28_PodatekZaplaconyZaGranica : public TKwota2Nieujemna {
  // A second limit follows the one by rate: the sum already held to each rate's foreign share is
  // held once more to 110 plus 111. If it comes to 440 while the tax is 400, then 400 is credited.
  // This is what keeps 113 from falling below zero.
  VAXO_NODE_CLASS(TPIT28_PodatekZaplaconyZaGranica, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  // Sixteen entries begin here, eight rates for the ordinary revenue and the same eight for the
  // art17 revenue. They hold what was paid abroad, before either limit.
  TPIT28_ppPodatekZaplaconyZaGranicaPrzych20* PIT28_ppPodatekZaplaconyZaGranicaPrzych20 = nullptr;
  TPIT28_ppPodatekZaplaconyZaGranicaPrzych30* PIT28_ppPodatekZaplaconyZaGranicaPrzych30 = nullptr;
  TPIT28_ppPodatekZaplaconyZaGranicaPrzych55* PIT28_ppPodatekZaplaconyZaGranicaPrzych55 = nullptr;
  TPIT28_ppPodatekZaplaconyZaGranicaPrzych85* PIT28_ppPodatekZaplaconyZaGranicaPrzych85 = nullptr;
  TPIT28_ppPodatekZaplaconyZaGranicaPrzych100* PIT28_ppPodatekZaplaconyZaGranicaPrzych100 = nullptr;
  TPIT28_ppPodatekZaplaconyZaGranicaPrzych125* PIT28_ppPodatekZaplaconyZaGranicaPrzych125 = nullptr;
  TPIT28_ppPodatekZaplaconyZaGranicaPrzych170* PIT28_ppPodatekZaplaconyZaGranicaPrzych170 = nullptr;
  TPIT28_ppPodatekZaplaconyZaGranicaPrzych200* PIT28_ppPodatekZaplaconyZaGranicaPrzych200 = nullptr;
  // The same rate comes a second time for the art17 revenue. The two are kept apart because each
  // has its own foreign revenue and its own tax to be measured against.
  TPIT28_ppPodatekZaplaconyZaGranicaPrzych20art17* PIT28_ppPodatekZaplaconyZaGranicaPrzych20art17 =
      nullptr;
  TPIT28_ppPodatekZaplaconyZaGranicaPrzych30art17* PIT28_ppPodatekZaplaconyZaGranicaPrzych30art17 =
      nullptr;
  TPIT28_ppPodatekZaplaconyZaGranicaPrzych55art17* PIT28_ppPodatekZaplaconyZaGranicaPrzych55art17 =
      nullptr;
  TPIT28_ppPodatekZaplaconyZaGranicaPrzych85art17* PIT28_ppPodatekZaplaconyZaGranicaPrzych85art17 =
      nullptr;
  TPIT28_ppPodatekZaplaconyZaGranicaPrzych100art17*
      PIT28_ppPodatekZaplaconyZaGranicaPrzych100art17 = nullptr;
  TPIT28_ppPodatekZaplaconyZaGranicaPrzych125art17*
      PIT28_ppPodatekZaplaconyZaGranicaPrzych125art17 = nullptr;
  TPIT28_ppPodatekZaplaconyZaGranicaPrzych170art17*
      PIT28_ppPodatekZaplaconyZaGranicaPrzych170art17 = nullptr;
  TPIT28_ppPodatekZaplaconyZaGranicaPrzych200art17*
      PIT28_ppPodatekZaplaconyZaGranicaPrzych200art17 = nullptr;
  // Not a further entry but the result of the limits by rate over the sixteen above. Adding it to
  // them would count the foreign tax twice.
  TPIT28_ppPodatekZaplaconyZaGranica* PIT28_ppPodatekZaplaconyZaGranica = nullptr;
};

// 115a: the foreign health contribution, never more than that of 114a.
class TPIT28_ppWtymSkladkaZdrowotnaZagraniczna : public TKwota2Nieujemna {
  // Works as 75a does for the social contributions: the amount is compared with 114a, as entered,
  // and reported when it exceeds it.
  VAXO_NODE_CLASS(TPIT28_ppWtymSkladkaZdrowotnaZagraniczna, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCheckErrors() override;
};
// 115: the foreign part of 114, at most 114.
class TPIT28_WtymSkladkaZdrowotnaZagraniczna : public TKwota2Nieujemna {
  // Only tells how much of 114 is foreign; 117 does not subtract it again. If 114 was cut from 3
  // 500 to 3 000 and 115a says 3 200, this position gives 3 000, since a part cannot exceed its
  // whole.
  VAXO_NODE_CLASS(TPIT28_WtymSkladkaZdrowotnaZagraniczna, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT28_ppWtymSkladkaZdrowotnaZagraniczna* PIT28_ppWtymSkladkaZdrowotnaZagraniczna = nullptr;
};

// 116: the deductions from the tax of the first PIT/O numbered 1, at most
// what the health contribution leaves of 113.
class TPIT28_OdliczeniaRyczaltuPITO : public TKwota2Nieujemna {
  // With 113 at 3 000 and 114 at 2 500, only 500 of an 800 deduction in the PIT/O can be used.
  // Position 114 must be worked out first, because it is served before this one.
  VAXO_NODE_CLASS(TPIT28_OdliczeniaRyczaltuPITO, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

// 117: 113 less 114 and 116.
class TPIT28_RyczaltPoOdliczeniach : public TKwota2Nieujemna {
  // With 113 at 5 000, 114 at 1 200 and 116 at 800, this gives 3 000. The limits on 114 and 116
  // keep it from falling below zero. The same amount is the upper limit of the housing relief in
  // 118, so those limits matter for it too.
  VAXO_NODE_CLASS(TPIT28_RyczaltPoOdliczeniach, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
  void DoCalculate() override;
  TOwned<TError> ValueNotEqualMessage() override;
};

// 119a: the part of the tax due that falls on the revenue exempt under
// art. 21 ust. 6-13.
class TPIT28_ppKwotaNaleznegoRyczaltu : public TKwotaCNieujemna {
  // Needs the split of the revenue into exempt and other, and matters for the settlement under box
  // 2 of 122. It sits below 119, whose amount it is a part of and does not reduce.
  VAXO_NODE_CLASS(TPIT28_ppKwotaNaleznegoRyczaltu, TKwotaCNieujemna)
 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;
};

// 119: the tax due, in whole złoty.
class TPIT28_KwotaNaleznegoRyczaltu : public TKwotaCNieujemna {
  // From here to the advances the amounts derive from TKwotaCNieujemna and no longer from
  // TKwota2Nieujemna as the amounts before the tax due do. Moving a node between the two bases
  // would change the kind of amount it holds.
  VAXO_NODE_CLASS(TPIT28_KwotaNaleznegoRyczaltu, TKwotaCNieujemna)
 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void InitializeChilds() override;
  void DoCalculate() override;

  TPIT28_ppKwotaNaleznegoRyczaltu* PIT28_ppKwotaNaleznegoRyczaltu = nullptr;
};

// 120 and 121: the year of an earlier exemption and the 20 % of that
// year's tax to be repaid; each asks for the other when the exemption is
// not used this year.
class TPIT28_RokZaciagnieciaKredytuPodatkowego : public TPFNumeryczne {
  // A plain number and not an amount, since it holds a year. It has no calculation, so the year
  // has to be entered.
  VAXO_NODE_CLASS(TPIT28_RokZaciagnieciaKredytuPodatkowego, TPFNumeryczne)
 public:
  using TPFNumeryczne::TPFNumeryczne;
  // The two checks mirror each other: a year without an amount and an amount without a year are
  // each incomplete. A change to the condition in one of them has to be made in the other.
  void DoCheckErrors() override;
};

// Entered and not calculated, as only a check is overridden. For an exempt year with a tax of 5
// 000, the 20 % comes to 1 000.
class TPIT28_KwotaSplatyKredytuPodatkowego : public TKwotaCNieujemna {
  VAXO_NODE_CLASS(TPIT28_KwotaSplatyKredytuPodatkowego, TKwotaCNieujemna)
 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCheckErrors() override;
};

// 124 and 125: the tax due against the advances paid, with the exempt part
// of the tax under box 2 of 122 and the repayment of the credit under box 3.
class TPIT28_Rozliczenie : public TKwotaCNieujemna {
  // One calculation serves both outcomes, and the derived class only says which side it is. With 5
  // 000 due and 4 200 paid, 124 shows 800; with 5 600 paid, 125 shows 600. Under box 3, a
  // repayment of 1 000 beside 5 000 due and 4 200 paid makes 1 800 to pay.
  VAXO_NODE_CLASS(TPIT28_Rozliczenie, TKwotaCNieujemna)
 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  // Keeping the difference in one body ensures that both positions start from the same amounts.
  // Two separate versions could drift apart and show a payment and an overpayment at once.
  void DoCalculate() override;
  void DoCheckErrors() override;

 protected:
  // Pure virtual, so the base cannot be created by itself and a new kind of settlement has to
  // choose a side. It must not be called while the base is being constructed, when the derived
  // answer is not yet available.
  virtual bool DoZaplaty() const = 0;
};

class TPIT28_KwotaDoZaplaty : public TPIT28_Rozliczenie {
  VAXO_NODE_CLASS(TPIT28_KwotaDoZaplaty, TPIT28_Rozliczenie)
 public:
  using TPIT28_Rozliczenie::TPIT28_Rozliczenie;

 protected:
  // Selects the side where the tax due is greater than the advances, position 124.
  bool DoZaplaty() const override { return true; }
};

class TPIT28_Nadplata : public TPIT28_Rozliczenie {
  VAXO_NODE_CLASS(TPIT28_Nadplata, TPIT28_Rozliczenie)
 public:
  using TPIT28_Rozliczenie::TPIT28_Rozliczenie;

 protected:
  // Selects the opposite side, position 125, where the advances are greater than the tax due.
  bool DoZaplaty() const override { return false; }
};

// 126 to 136 and 138: the advances of a month or a quarter, which a return
// exempt from the whole revenue leaves empty.
class TPIT28_ZaliczkaMiesiaca : public TKwotaCNieujemna {
  // The advances are entered and never worked out here; the class adds only the check against box
  // 1 of 122. A filled advance is reported and keeps its value, so it still takes part in 137.
  VAXO_NODE_CLASS(TPIT28_ZaliczkaMiesiaca, TKwotaCNieujemna)
 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCheckErrors() override;
};

// The eleven entries run in order from 126 for the first to 136 for the last. The twelfth is
// declared separately after the sum, because it is not part of 137 and has a check of its own.
VAXO_POZYCJA(TPIT28_Zaliczka01, TPIT28_ZaliczkaMiesiaca)
VAXO_POZYCJA(TPIT28_Zaliczka02, TPIT28_ZaliczkaMiesiaca)
VAXO_POZYCJA(TPIT28_Zaliczka03, TPIT28_ZaliczkaMiesiaca)
VAXO_POZYCJA(TPIT28_Zaliczka04, TPIT28_ZaliczkaMiesiaca)
VAXO_POZYCJA(TPIT28_Zaliczka05, TPIT28_ZaliczkaMiesiaca)
VAXO_POZYCJA(TPIT28_Zaliczka06, TPIT28_ZaliczkaMiesiaca)
VAXO_POZYCJA(TPIT28_Zaliczka07, TPIT28_ZaliczkaMiesiaca)
VAXO_POZYCJA(TPIT28_Zaliczka08, TPIT28_ZaliczkaMiesiaca)
VAXO_POZYCJA(TPIT28_Zaliczka09, TPIT28_ZaliczkaMiesiaca)
VAXO_POZYCJA(TPIT28_Zaliczka10, TPIT28_ZaliczkaMiesiaca)
VAXO_POZYCJA(TPIT28_Zaliczka11, TPIT28_ZaliczkaMiesiaca)

// 137: the advances of January to November (or quarters I to III).
class TPIT28_SumaZaliczek : public TKwotaCNieujemna {
  // Adds the eleven entries above and leaves out 138. With 300 in each, the sum is 3 300. It is
  // also the amount that 123 takes over when 123a asks for it.
  VAXO_NODE_CLASS(TPIT28_SumaZaliczek, TKwotaCNieujemna)
 public:
  using TKwotaCNieujemna::TKwotaCNieujemna;
  void DoCalculate() override;
};

// 138: December or quarter IV; asked for when the annexes show revenue and
// no advance of the year is given.
class TPIT28_Zaliczka12 : public TPIT28_ZaliczkaMiesiaca {
  // Shares the rule for exempt returns with the other advances and adds the request for a missing
  // advance. That request sits on the last entry because it concerns the whole year and would
  // otherwise be repeated month by month.
  VAXO_NODE_CLASS(TPIT28_Zaliczka12, TPIT28_ZaliczkaMiesiaca)
 public:
  using TPIT28_ZaliczkaMiesiaca::TPIT28_ZaliczkaMiesiaca;
  // This override replaces the check of TPIT28_ZaliczkaMiesiaca for this position. The rule about
  // box 1 holds here only as long as the body also calls the inherited check or repeats it.
  void DoCheckErrors() override;
};

}  // namespace calc
