/*
 * Builds and calculates the PIT-28/B annex, where a taxpayer's revenue from two partnerships is
 * split by tax rate, by origin and by exemption. A partnership's amounts are leaves under one row
 * per rate; the rows add up to the partnership total, and each leaf times the taxpayer's
 * percentage share gives a matching taxpayer leaf. The annex then adds the taxpayer leaves of both
 * partnerships into its own totals. These links are pointers (Zrodlo, Udzial, Skladniki) set in
 * the InitializeChilds methods once the nodes they join exist, and read later in DoCalculate. The
 * checks ask for a missing company field or revenue only when something else about that company is
 * given, so an unused block stays silent.
 */
#include "calc/forms/pit28/pit28b/pit28b.h"

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/fields/field_selection.h"
#include "calc/engine/form/form_lists.h"
#include "calc/engine/money/amount.h"
#include "calc/engine/tables/identifier_checks.h"
#include "calc/engine/year/tax_year.h"

namespace calc {

// ---------------------------------------------------------------------------
// Sums and the taxpayer's parts

void TPIT28B_Suma::DoCalculate() {
  // The sum is formed in one of two ways: a non-empty Skladniki names the addends outright, an
  // empty one means that the node adds its own children. The two are not mixed, so an amount that
  // is both a child and a listed component is not counted twice. The base calculation runs first,
  // which leaves the value set at the end as the final one.
  TKwota2Nieujemna::DoCalculate();
  // Starting from a default Variant instead of 0 means that with nothing to add, SetAsVariant
  // receives that untouched Variant; a sum without addends is not forced to the number 0 here.
  Variant suma;
  if (Skladniki.empty()) {
    // Children are filtered by type so that a child which carries no amount is passed over; the Is
    // test is also what makes the static_cast valid. A rate row with leaves of 100.00, 20.00,
    // 30.00 and 0.00 comes to 150.00 this way.
    for (TFormNode* dziecko : Childs())
      if (dziecko->Is<TPFKwotowe>())
        suma = VarAdd(suma, static_cast<TPFKwotowe*>(dziecko)->AsVariant());
  } else {
    // Listed components may sit anywhere in the annex, which is how totals reach amounts in other
    // branches. Entries are dereferenced without a null test, so whoever fills Skladniki has to
    // put existing nodes in it, and a node listed twice is added twice.
    for (TPFKwotowe* skladnik : Skladniki) suma = VarAdd(suma, skladnik->AsVariant());
  }
  SetAsVariant(suma);
}

// The taxpayer's part is a source amount times a percentage. Both come through pointers set from
// outside, Zrodlo for the amount and Udzial for the share, and the part is worked out afresh on
// each calculation, so it holds no copy of either that could go stale.
void TPIT28B_CzescPodatnika::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // A node that is not wired yet keeps whatever the base calculation left, because both pointers
  // are needed before a product can be formed. No error is raised in that case.
  if (Zrodlo == nullptr || Udzial == nullptr) return;
  // Unassigned is told apart from zero: a blank share or a blank source makes the part empty,
  // while a share of 0 goes on to the product and gives 0.00. Comparing the values with 0 instead
  // would blur a share that was not given with one given as 0.
  if (Udzial->AsVariant().IsUnassigned() || Zrodlo->AsVariant().IsUnassigned()) {
    SetEmpty(true);
    return;
  }
  // Udzial is held as a percentage, hence the division by 100: a share of 25 on a source of
  // 1000.00 gives 0.25 * 1000.00 = 250.00. The work is done in long double and converted to
  // currency once, at the end, so the factor itself is not cut to currency precision.
  SetValue(ExtendedToCurrency(Udzial->Value() / 100.0L * CurrencyToExtended(Zrodlo->Value())));
}

// ---------------------------------------------------------------------------
// The count of the annexes

namespace {

// Finds the list that holds the annex a field belongs to, going from the field to its context form
// and from there to the form's parent. Either step may give null, and the parent may be a node of
// another type; the answer is then nullptr, which the caller takes as having nothing to count.
TFormulDataList* ListaAneksu(TFormNode* pPole) {
  TFormNode* zalacznik = pPole->GetContextForm();
  TFormNode* lista = zalacznik != nullptr ? zalacznik->Parent() : nullptr;
  // The && binds tighter than the ?:, so the cast is reached only when the parent exists and
  // really is a TFormulDataList.
  return lista != nullptr && lista->Is<TFormulDataList>() ? static_cast<TFormulDataList*>(lista)
                                                          : nullptr;
}

}  // namespace

// The number of annexes comes from the surrounding list, using that list's own count of enabled
// entries. When the annex does not stand in such a list, SetValue is not called and the result of
// the base calculation stays.
void TPIT28B_LiczbaSklZalacznikowPIT28B::DoCalculate() {
  TABSLiczba::DoCalculate();
  if (TFormulDataList* lista = ListaAneksu(this)) SetValue(lista->CountEnabled());
}

// A blank count is reported at low severity, and only while CheckAllErrors() holds. A count that
// is present but differs from the real number is a separate case, worded by ValueNotEqualMessage.
void TPIT28B_LiczbaSklZalacznikowPIT28B::DoCheckErrors() {
  TABSLiczba::DoCheckErrors();
  if (CheckAllErrors() && Empty())
    AddErr(errLow, TUserMsg{"Nie podano liczby składanych załączników PIT-28/B.", {}});
}

// Supplies the error for a count that disagrees with the annexes attached and hands its ownership
// to the caller. A wrong number ranks as errHigh, while a blank one is just errLow.
TOwned<TError> TPIT28B_LiczbaSklZalacznikowPIT28B::ValueNotEqualMessage() {
  // An empty field has no number to disagree with, so it yields no mismatch error; the blank case
  // is left to DoCheckErrors.
  if (Empty()) return nullptr;
  return NewObject<TError>(errHigh,
                           TUserMsg{"Podano liczbę składanych załączników PIT-28/B niezgodną z "
                                    "ilością faktycznie załączonych.",
                                    {}});
}

// ---------------------------------------------------------------------------
// A partnership

void TPIT28B_Przych30::InitializeChilds() {
  // Four leaves split the 3.0% revenue two ways: by origin (Polska or Zagranica) and by exemption
  // (pp1 not exempt, pp2 exempt under art. 21 ust. 6-13). Skladniki is not filled for this row, so
  // TPIT28B_Suma::DoCalculate adds up the children. A further amount created here would enter the
  // row's sum by itself, but would still need its own taxpayer leaf and wiring.
  TPIT28B_Suma::InitializeChilds();
  PIT28B_pp1Przych30Polska = MakeNode<TPIT28B_pp1Przych30Polska>(
      this, "Przychód spółki z Polski opodatkowany stawką 3,0% NIEOBJĘTY ZWOLNIENIEM");
  PIT28B_pp1Przych30Zagranica = MakeNode<TPIT28B_pp1Przych30Zagranica>(
      this, "Przychód spółki z zagranicy opodatkowany stawką 3,0% NIEOBJĘTY ZWOLNIENIEM");
  PIT28B_pp2Przych30Polska = MakeNode<TPIT28B_pp2Przych30Polska>(
      this,
      "Przychód spółki z Polski opodatkowany stawką 3,0% OBJĘTY ZWOLNIENIEM na podstawie art. 21 "
      "ust. 6-13 ustawy");
  PIT28B_pp2Przych30Zagranica = MakeNode<TPIT28B_pp2Przych30Zagranica>(
      this,
      "Przychód spółki z zagranicy opodatkowany stawką 3,0% OBJĘTY ZWOLNIENIEM na podstawie art. "
      "21 ust. 6-13 ustawy");
}

// The number in the names is the rate in tenths of a percent: 55 is 5.5%, 100 is 10% and 200 is
// 20%. The rate takes no part in the arithmetic here; it only decides which row an amount belongs
// to.
void TPIT28B_Przych55::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_pp1Przych55Polska = MakeNode<TPIT28B_pp1Przych55Polska>(
      this, "Przychód spółki z Polski opodatkowany stawką 5,5% NIEOBJĘTY ZWOLNIENIEM");
  PIT28B_pp1Przych55Zagranica = MakeNode<TPIT28B_pp1Przych55Zagranica>(
      this, "Przychód spółki z zagranicy opodatkowany stawką 5,5% NIEOBJĘTY ZWOLNIENIEM");
  PIT28B_pp2Przych55Polska = MakeNode<TPIT28B_pp2Przych55Polska>(
      this,
      "Przychód spółki z Polski opodatkowany stawką 5,5% OBJĘTY ZWOLNIENIEM na podstawie art. 21 "
      "ust. 6-13 ustawy");
  PIT28B_pp2Przych55Zagranica = MakeNode<TPIT28B_pp2Przych55Zagranica>(
      this,
      "Przychód spółki z zagranicy opodatkowany stawką 5,5% OBJĘTY ZWOLNIENIEM na podstawie art. "
      "21 ust. 6-13 ustawy");
}

// Each leaf made here later becomes the Zrodlo of the taxpayer leaf with the same pp number and
// origin. Adding or removing one means following it through the share wiring in the partnership
// node, the totals of the annex and, for a pp2 leaf, FListaPolNiewypelnianychNaS.
void TPIT28B_Przych85::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_pp1Przych85Polska = MakeNode<TPIT28B_pp1Przych85Polska>(
      this, "Przychód spółki z Polski opodatkowany stawką 8,5% NIEOBJĘTY ZWOLNIENIEM");
  PIT28B_pp1Przych85Zagranica = MakeNode<TPIT28B_pp1Przych85Zagranica>(
      this, "Przychód spółki z zagranicy opodatkowany stawką 8,5% NIEOBJĘTY ZWOLNIENIEM");
  PIT28B_pp2Przych85Polska = MakeNode<TPIT28B_pp2Przych85Polska>(
      this,
      "Przychód spółki z Polski opodatkowany stawką 8,5% OBJĘTY ZWOLNIENIEM na podstawie art. 21 "
      "ust. 6-13 ustawy");
  PIT28B_pp2Przych85Zagranica = MakeNode<TPIT28B_pp2Przych85Zagranica>(
      this,
      "Przychód spółki z zagranicy opodatkowany stawką 8,5% OBJĘTY ZWOLNIENIEM na podstawie art. "
      "21 ust. 6-13 ustawy");
}

// Example: 1000.00 from Poland and 500.00 from abroad, both not exempt, plus 200.00 exempt from
// Poland make a 10% row of 1700.00. Exempt revenue stays in the row's sum; the split between pp1
// and pp2 lives in the leaves alone.
void TPIT28B_Przych100::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_pp1Przych100Polska = MakeNode<TPIT28B_pp1Przych100Polska>(
      this, "Przychód spółki z Polski opodatkowany stawką 10% NIEOBJĘTY ZWOLNIENIEM");
  PIT28B_pp1Przych100Zagranica = MakeNode<TPIT28B_pp1Przych100Zagranica>(
      this, "Przychód spółki z zagranicy opodatkowany stawką 10% NIEOBJĘTY ZWOLNIENIEM");
  PIT28B_pp2Przych100Polska = MakeNode<TPIT28B_pp2Przych100Polska>(
      this,
      "Przychód spółki z Polski opodatkowany stawką 10% OBJĘTY ZWOLNIENIEM na podstawie art. 21 "
      "ust. 6-13 ustawy");
  PIT28B_pp2Przych100Zagranica = MakeNode<TPIT28B_pp2Przych100Zagranica>(
      this,
      "Przychód spółki z zagranicy opodatkowany stawką 10% OBJĘTY ZWOLNIENIEM na podstawie art. 21 "
      "ust. 6-13 ustawy");
}

// The pp2 pair holds the exempt amounts. In a year with ZeznaniaPrzedsiebiorstwaWSpadku set, those
// two leaves join the fields that TPIT28B::DoCheckErrors passes on for checking, while the pp1
// pair does not.
void TPIT28B_Przych170::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_pp1Przych170Polska = MakeNode<TPIT28B_pp1Przych170Polska>(
      this, "Przychód spółki z Polski opodatkowany stawką 17% NIEOBJĘTY ZWOLNIENIEM");
  PIT28B_pp1Przych170Zagranica = MakeNode<TPIT28B_pp1Przych170Zagranica>(
      this, "Przychód spółki z zagranicy opodatkowany stawką 17% NIEOBJĘTY ZWOLNIENIEM");
  PIT28B_pp2Przych170Polska = MakeNode<TPIT28B_pp2Przych170Polska>(
      this,
      "Przychód spółki z Polski opodatkowany stawką 17% OBJĘTY ZWOLNIENIEM na podstawie art. 21 "
      "ust. 6-13 ustawy");
  PIT28B_pp2Przych170Zagranica = MakeNode<TPIT28B_pp2Przych170Zagranica>(
      this,
      "Przychód spółki z zagranicy opodatkowany stawką 17% OBJĘTY ZWOLNIENIEM na podstawie art. 21 "
      "ust. 6-13 ustawy");
}

// Creating a row and its leaves is not enough for a rate to count. The row must also stand in the
// Skladniki of PIT28B_PrzychSP, or its revenue is left out of the partnership total, and in
// WierszeSpolki(), or the checks behave as if that revenue had not been given.
void TPIT28B_Przych200::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_pp1Przych200Polska = MakeNode<TPIT28B_pp1Przych200Polska>(
      this, "Przychód spółki z Polski opodatkowany stawką 20% NIEOBJĘTY ZWOLNIENIEM");
  PIT28B_pp1Przych200Zagranica = MakeNode<TPIT28B_pp1Przych200Zagranica>(
      this, "Przychód spółki z zagranicy opodatkowany stawką 20% NIEOBJĘTY ZWOLNIENIEM");
  PIT28B_pp2Przych200Polska = MakeNode<TPIT28B_pp2Przych200Polska>(
      this,
      "Przychód spółki z Polski opodatkowany stawką 20% OBJĘTY ZWOLNIENIEM na podstawie art. 21 "
      "ust. 6-13 ustawy");
  PIT28B_pp2Przych200Zagranica = MakeNode<TPIT28B_pp2Przych200Zagranica>(
      this,
      "Przychód spółki z zagranicy opodatkowany stawką 20% OBJĘTY ZWOLNIENIEM na podstawie art. 21 "
      "ust. 6-13 ustawy");
}

// Revenue set by the tax office under art. 17 is split by origin alone, so the row has two leaves
// and no pp1/pp2 pair. Having no exempt leaf, the art. 17 rows contribute nothing to
// FListaPolNiewypelnianychNaS.
void TPIT28B_Przych30art17::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_ppPrzych30art17Polska = MakeNode<TPIT28B_ppPrzych30art17Polska>(
      this,
      "Przychód spółki z Polski określony przez organ podatkowy na podstawie art. 17 ustawy ze "
      "stawką 3,0%");
  PIT28B_ppPrzych30art17Zagranica = MakeNode<TPIT28B_ppPrzych30art17Zagranica>(
      this,
      "Przychód spółki z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy ze "
      "stawką 3,0%");
}

void TPIT28B_Przych55art17::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_ppPrzych55art17Polska = MakeNode<TPIT28B_ppPrzych55art17Polska>(
      this,
      "Przychód spółki z Polski określony przez organ podatkowy na podstawie art. 17 ustawy ze "
      "stawką 5,5%");
  PIT28B_ppPrzych55art17Zagranica = MakeNode<TPIT28B_ppPrzych55art17Zagranica>(
      this,
      "Przychód spółki z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy ze "
      "stawką 5,5%");
}

// PrzychodSpolkiPodany() goes through the art. 17 rows as well, so this row being marked is enough
// for the partnership to count as having revenue, even when the ordinary rates are blank.
void TPIT28B_Przych85art17::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_ppPrzych85art17Polska = MakeNode<TPIT28B_ppPrzych85art17Polska>(
      this,
      "Przychód spółki z Polski określony przez organ podatkowy na podstawie art. 17 ustawy ze "
      "stawką 8,5%");
  PIT28B_ppPrzych85art17Zagranica = MakeNode<TPIT28B_ppPrzych85art17Zagranica>(
      this,
      "Przychód spółki z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy ze "
      "stawką 8,5%");
}

// The base initialisation runs before the leaves are made, so the node is set up by its base class
// before children are attached. The members give the wiring code direct access to the leaves,
// while the sum itself finds them through Childs().
void TPIT28B_Przych100art17::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_ppPrzych100art17Polska = MakeNode<TPIT28B_ppPrzych100art17Polska>(
      this,
      "Przychód spółki z Polski określony przez organ podatkowy na podstawie art. 17 ustawy ze "
      "stawką 10%");
  PIT28B_ppPrzych100art17Zagranica = MakeNode<TPIT28B_ppPrzych100art17Zagranica>(
      this,
      "Przychód spółki z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy ze "
      "stawką 10%");
}

// Leaves on the partnership's side get no Zrodlo or Udzial, because they are the inputs of the
// calculation. The share is applied to them in the matching leaves of
// TPIT28B_PrzychPodatnika170art17.
void TPIT28B_Przych170art17::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_ppPrzych170art17Polska = MakeNode<TPIT28B_ppPrzych170art17Polska>(
      this,
      "Przychód spółki z Polski określony przez organ podatkowy na podstawie art. 17 ustawy ze "
      "stawką 17%");
  PIT28B_ppPrzych170art17Zagranica = MakeNode<TPIT28B_ppPrzych170art17Zagranica>(
      this,
      "Przychód spółki z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy ze "
      "stawką 17%");
}

// Six ordinary rates with four leaves and six art. 17 rates with two make 6 * 4 + 6 * 2 = 36
// revenue leaves for a partnership. The taxpayer's side mirrors them one for one, and the wiring
// in the partnership node relies on that.
void TPIT28B_Przych200art17::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_ppPrzych200art17Polska = MakeNode<TPIT28B_ppPrzych200art17Polska>(
      this,
      "Przychód spółki z Polski określony przez organ podatkowy na podstawie art. 17 ustawy ze "
      "stawką 20%");
  PIT28B_ppPrzych200art17Zagranica = MakeNode<TPIT28B_ppPrzych200art17Zagranica>(
      this,
      "Przychód spółki z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy ze "
      "stawką 20%");
}

// This row mirrors TPIT28B_Przych30 for the taxpayer, with the same four positions, but its leaves
// take their amounts from partnership leaves times the share. Source and share live in sibling
// nodes that cannot be reached from here, so the partnership node sets them after it has created
// both sides.
void TPIT28B_PrzychPodatnika30::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_pp1PrzychPodatnika30Polska = MakeNode<TPIT28B_pp1PrzychPodatnika30Polska>(
      this,
      "Przychód z Polski przypadający na podatnika opodatkowany stawką 3,0% NIEOBJĘTY ZWOLNIENIEM");
  PIT28B_pp1PrzychPodatnika30Zagranica = MakeNode<TPIT28B_pp1PrzychPodatnika30Zagranica>(
      this,
      "Przychód z zagranicy przypadający na podatnika opodatkowany stawką 3,0% NIEOBJĘTY "
      "ZWOLNIENIEM");
  PIT28B_pp2PrzychPodatnika30Polska = MakeNode<TPIT28B_pp2PrzychPodatnika30Polska>(
      this,
      "Przychód z Polski przypadający na podatnika opodatkowany stawką 3,0% OBJĘTY ZWOLNIENIEM na "
      "podstawie art. 21 ust. 6-13 ustawy");
  PIT28B_pp2PrzychPodatnika30Zagranica = MakeNode<TPIT28B_pp2PrzychPodatnika30Zagranica>(
      this,
      "Przychód z zagranicy przypadający na podatnika opodatkowany stawką 3,0% OBJĘTY ZWOLNIENIEM "
      "na podstawie art. 21 ust. 6-13 ustawy");
}

// The share is applied leaf by leaf and the row adds the results: with a share of 40 and
// partnership leaves of 1000.00 and 500.00, the taxpayer leaves are 400.00 and 200.00 and the row
// is 600.00.
void TPIT28B_PrzychPodatnika55::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_pp1PrzychPodatnika55Polska = MakeNode<TPIT28B_pp1PrzychPodatnika55Polska>(
      this,
      "Przychód z Polski przypadający na podatnika opodatkowany stawką 5,5% NIEOBJĘTY ZWOLNIENIEM");
  PIT28B_pp1PrzychPodatnika55Zagranica = MakeNode<TPIT28B_pp1PrzychPodatnika55Zagranica>(
      this,
      "Przychód z zagranicy przypadający na podatnika opodatkowany stawką 5,5% NIEOBJĘTY "
      "ZWOLNIENIEM");
  PIT28B_pp2PrzychPodatnika55Polska = MakeNode<TPIT28B_pp2PrzychPodatnika55Polska>(
      this,
      "Przychód z Polski przypadający na podatnika opodatkowany stawką 5,5% OBJĘTY ZWOLNIENIEM na "
      "podstawie art. 21 ust. 6-13 ustawy");
  PIT28B_pp2PrzychPodatnika55Zagranica = MakeNode<TPIT28B_pp2PrzychPodatnika55Zagranica>(
      this,
      "Przychód z zagranicy przypadający na podatnika opodatkowany stawką 5,5% OBJĘTY ZWOLNIENIEM "
      "na podstawie art. 21 ust. 6-13 ustawy");
}

// A blank partnership leaf makes its counterpart here empty instead of 0.00. A blank share does
// the same to the four leaves at once, whatever revenue is entered.
void TPIT28B_PrzychPodatnika85::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_pp1PrzychPodatnika85Polska = MakeNode<TPIT28B_pp1PrzychPodatnika85Polska>(
      this,
      "Przychód z Polski przypadający na podatnika opodatkowany stawką 8,5% NIEOBJĘTY ZWOLNIENIEM");
  PIT28B_pp1PrzychPodatnika85Zagranica = MakeNode<TPIT28B_pp1PrzychPodatnika85Zagranica>(
      this,
      "Przychód z zagranicy przypadający na podatnika opodatkowany stawką 8,5% NIEOBJĘTY "
      "ZWOLNIENIEM");
  PIT28B_pp2PrzychPodatnika85Polska = MakeNode<TPIT28B_pp2PrzychPodatnika85Polska>(
      this,
      "Przychód z Polski przypadający na podatnika opodatkowany stawką 8,5% OBJĘTY ZWOLNIENIEM na "
      "podstawie art. 21 ust. 6-13 ustawy");
  PIT28B_pp2PrzychPodatnika85Zagranica = MakeNode<TPIT28B_pp2PrzychPodatnika85Zagranica>(
      this,
      "Przychód z zagranicy przypadający na podatnika opodatkowany stawką 8,5% OBJĘTY ZWOLNIENIEM "
      "na podstawie art. 21 ust. 6-13 ustawy");
}

// These leaves have two readers: the sum of this row, through Childs(), and the annex totals,
// through the Skladniki of the matching TPIT28B_RazemPrzychPodatnika100 leaves. The totals read
// the leaves and not this row's sum because the split by origin and exemption has to survive in
// them.
void TPIT28B_PrzychPodatnika100::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_pp1PrzychPodatnika100Polska = MakeNode<TPIT28B_pp1PrzychPodatnika100Polska>(
      this,
      "Przychód z Polski przypadający na podatnika opodatkowany stawką 10% NIEOBJĘTY ZWOLNIENIEM");
  PIT28B_pp1PrzychPodatnika100Zagranica = MakeNode<TPIT28B_pp1PrzychPodatnika100Zagranica>(
      this,
      "Przychód z zagranicy przypadający na podatnika opodatkowany stawką 10% NIEOBJĘTY "
      "ZWOLNIENIEM");
  PIT28B_pp2PrzychPodatnika100Polska = MakeNode<TPIT28B_pp2PrzychPodatnika100Polska>(
      this,
      "Przychód z Polski przypadający na podatnika opodatkowany stawką 10% OBJĘTY ZWOLNIENIEM na "
      "podstawie art. 21 ust. 6-13 ustawy");
  PIT28B_pp2PrzychPodatnika100Zagranica = MakeNode<TPIT28B_pp2PrzychPodatnika100Zagranica>(
      this,
      "Przychód z zagranicy przypadający na podatnika opodatkowany stawką 10% OBJĘTY ZWOLNIENIEM "
      "na podstawie art. 21 ust. 6-13 ustawy");
}

// The pp2 leaves on this side are in the year-dependent list of the annex as well. An exempt
// amount given for the partnership carries over into the derived fields, so the list covers the
// source leaves, these parts and the totals.
void TPIT28B_PrzychPodatnika170::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_pp1PrzychPodatnika170Polska = MakeNode<TPIT28B_pp1PrzychPodatnika170Polska>(
      this,
      "Przychód z Polski przypadający na podatnika opodatkowany stawką 17% NIEOBJĘTY ZWOLNIENIEM");
  PIT28B_pp1PrzychPodatnika170Zagranica = MakeNode<TPIT28B_pp1PrzychPodatnika170Zagranica>(
      this,
      "Przychód z zagranicy przypadający na podatnika opodatkowany stawką 17% NIEOBJĘTY "
      "ZWOLNIENIEM");
  PIT28B_pp2PrzychPodatnika170Polska = MakeNode<TPIT28B_pp2PrzychPodatnika170Polska>(
      this,
      "Przychód z Polski przypadający na podatnika opodatkowany stawką 17% OBJĘTY ZWOLNIENIEM na "
      "podstawie art. 21 ust. 6-13 ustawy");
  PIT28B_pp2PrzychPodatnika170Zagranica = MakeNode<TPIT28B_pp2PrzychPodatnika170Zagranica>(
      this,
      "Przychód z zagranicy przypadający na podatnika opodatkowany stawką 17% OBJĘTY ZWOLNIENIEM "
      "na podstawie art. 21 ust. 6-13 ustawy");
}

// Leaves are paired with their sources by hand and the pairing is not tested at run time. A leaf
// pointed at the wrong origin or the wrong exemption would still calculate and would simply report
// revenue under the wrong heading.
void TPIT28B_PrzychPodatnika200::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_pp1PrzychPodatnika200Polska = MakeNode<TPIT28B_pp1PrzychPodatnika200Polska>(
      this,
      "Przychód z Polski przypadający na podatnika opodatkowany stawką 20% NIEOBJĘTY ZWOLNIENIEM");
  PIT28B_pp1PrzychPodatnika200Zagranica = MakeNode<TPIT28B_pp1PrzychPodatnika200Zagranica>(
      this,
      "Przychód z zagranicy przypadający na podatnika opodatkowany stawką 20% NIEOBJĘTY "
      "ZWOLNIENIEM");
  PIT28B_pp2PrzychPodatnika200Polska = MakeNode<TPIT28B_pp2PrzychPodatnika200Polska>(
      this,
      "Przychód z Polski przypadający na podatnika opodatkowany stawką 20% OBJĘTY ZWOLNIENIEM na "
      "podstawie art. 21 ust. 6-13 ustawy");
  PIT28B_pp2PrzychPodatnika200Zagranica = MakeNode<TPIT28B_pp2PrzychPodatnika200Zagranica>(
      this,
      "Przychód z zagranicy przypadający na podatnika opodatkowany stawką 20% OBJĘTY ZWOLNIENIEM "
      "na podstawie art. 21 ust. 6-13 ustawy");
}

// The art. 17 counterpart has two leaves by origin and no exempt pair. Its source and share are
// set by the partnership node in the same way as for the ordinary rates.
void TPIT28B_PrzychPodatnika30art17::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_ppPrzychPodatnika30art17Polska = MakeNode<TPIT28B_ppPrzychPodatnika30art17Polska>(
      this,
      "Przychód spółki z Polski przypadający na podatnika określony przez organ podatkowy na "
      "podstawie art. 17 ustawy ze stawką 3,0%");
  PIT28B_ppPrzychPodatnika30art17Zagranica = MakeNode<TPIT28B_ppPrzychPodatnika30art17Zagranica>(
      this,
      "Przychód spółki z zagranicy przypadający na podatnika określony przez organ podatkowy na "
      "podstawie art. 17 ustawy ze stawką 3,0%");
}

// Example: with a share of 50, art. 17 revenue of 300.00 from Poland and 100.00 from abroad
// becomes 150.00 and 50.00, and the row is 200.00. None of it reaches the taxpayer's ordinary 5.5%
// row.
void TPIT28B_PrzychPodatnika55art17::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_ppPrzychPodatnika55art17Polska = MakeNode<TPIT28B_ppPrzychPodatnika55art17Polska>(
      this,
      "Przychód spółki z Polski przypadający na podatnika określony przez organ podatkowy na "
      "podstawie art. 17 ustawy ze stawką 5,5%");
  PIT28B_ppPrzychPodatnika55art17Zagranica = MakeNode<TPIT28B_ppPrzychPodatnika55art17Zagranica>(
      this,
      "Przychód spółki z zagranicy przypadający na podatnika określony przez organ podatkowy na "
      "podstawie art. 17 ustawy ze stawką 5,5%");
}

// The sum of this row is not an addend of the taxpayer's overall figure. PIT28B_PrzychPodatnika is
// worked out from PIT28B_PrzychSP and the share, so the taxpayer rows stand beside it and do not
// feed it.
void TPIT28B_PrzychPodatnika85art17::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_ppPrzychPodatnika85art17Polska = MakeNode<TPIT28B_ppPrzychPodatnika85art17Polska>(
      this,
      "Przychód spółki z Polski przypadający na podatnika określony przez organ podatkowy na "
      "podstawie art. 17 ustawy ze stawką 8,5%");
  PIT28B_ppPrzychPodatnika85art17Zagranica = MakeNode<TPIT28B_ppPrzychPodatnika85art17Zagranica>(
      this,
      "Przychód spółki z zagranicy przypadający na podatnika określony przez organ podatkowy na "
      "podstawie art. 17 ustawy ze stawką 8,5%");
}

// The leaves must exist as soon as MakeNode returns this row, because the partnership node goes
// through these members to set Zrodlo and Udzial in the same method that creates the row.
void TPIT28B_PrzychPodatnika100art17::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_ppPrzychPodatnika100art17Polska = MakeNode<TPIT28B_ppPrzychPodatnika100art17Polska>(
      this,
      "Przychód spółki z Polski przypadający na podatnika określony przez organ podatkowy na "
      "podstawie art. 17 ustawy ze stawką 10%");
  PIT28B_ppPrzychPodatnika100art17Zagranica = MakeNode<TPIT28B_ppPrzychPodatnika100art17Zagranica>(
      this,
      "Przychód spółki z zagranicy przypadający na podatnika określony przez organ podatkowy na "
      "podstawie art. 17 ustawy ze stawką 10%");
}

// Taxpayer rows are not asked by PrzychodSpolkiPodany(), which looks at the partnership's own
// rows. Revenue entered without a share therefore still counts as given, even though the leaves
// here are empty.
void TPIT28B_PrzychPodatnika170art17::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_ppPrzychPodatnika170art17Polska = MakeNode<TPIT28B_ppPrzychPodatnika170art17Polska>(
      this,
      "Przychód spółki z Polski przypadający na podatnika określony przez organ podatkowy na "
      "podstawie art. 17 ustawy ze stawką 17%");
  PIT28B_ppPrzychPodatnika170art17Zagranica = MakeNode<TPIT28B_ppPrzychPodatnika170art17Zagranica>(
      this,
      "Przychód spółki z zagranicy przypadający na podatnika określony przez organ podatkowy na "
      "podstawie art. 17 ustawy ze stawką 17%");
}

// Both leaves point at the same Udzial node as the rest of the block, so a change of the share
// moves the art. 17 parts together with the ordinary ones.
void TPIT28B_PrzychPodatnika200art17::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_ppPrzychPodatnika200art17Polska = MakeNode<TPIT28B_ppPrzychPodatnika200art17Polska>(
      this,
      "Przychód spółki z Polski przypadający na podatnika określony przez organ podatkowy na "
      "podstawie art. 17 ustawy ze stawką 20%");
  PIT28B_ppPrzychPodatnika200art17Zagranica = MakeNode<TPIT28B_ppPrzychPodatnika200art17Zagranica>(
      this,
      "Przychód spółki z zagranicy przypadający na podatnika określony przez organ podatkowy na "
      "podstawie art. 17 ustawy ze stawką 20%");
}

// This row belongs to the totals over both partnerships. Its leaves add an explicit Skladniki
// list, filled in TPIT28B::InitializeChilds, while the row leaves its own list empty and adds the
// four leaves as children. The two ways of summing thus sit on neighbouring levels.
void TPIT28B_RazemPrzychPodatnika30::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_pp1RazemPrzychPodatnika30Polska = MakeNode<TPIT28B_pp1RazemPrzychPodatnika30Polska>(
      this,
      "Razem przychody z Polski przypadające na podatnika opodatkowane stawką 3,0% NIEOBJĘTE "
      "ZWOLNIENIEM");
  PIT28B_pp1RazemPrzychPodatnika30Zagranica = MakeNode<TPIT28B_pp1RazemPrzychPodatnika30Zagranica>(
      this,
      "Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką 3,0% NIEOBJĘTE "
      "ZWOLNIENIEM");
  PIT28B_pp2RazemPrzychPodatnika30Polska = MakeNode<TPIT28B_pp2RazemPrzychPodatnika30Polska>(
      this,
      "Razem przychody z Polski przypadające na podatnika opodatkowane stawką 3,0% OBJĘTE "
      "ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy");
  PIT28B_pp2RazemPrzychPodatnika30Zagranica = MakeNode<TPIT28B_pp2RazemPrzychPodatnika30Zagranica>(
      this,
      "Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką 3,0% OBJĘTE "
      "ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy");
}

// Example for one leaf: 400.00 as the taxpayer's part from the first partnership and 150.00 from
// the second give 550.00. The row then adds its four leaves, each formed in this way.
void TPIT28B_RazemPrzychPodatnika55::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_pp1RazemPrzychPodatnika55Polska = MakeNode<TPIT28B_pp1RazemPrzychPodatnika55Polska>(
      this,
      "Razem przychody z Polski przypadające na podatnika opodatkowane stawką 5,5% NIEOBJĘTE "
      "ZWOLNIENIEM");
  PIT28B_pp1RazemPrzychPodatnika55Zagranica = MakeNode<TPIT28B_pp1RazemPrzychPodatnika55Zagranica>(
      this,
      "Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką 5,5% NIEOBJĘTE "
      "ZWOLNIENIEM");
  PIT28B_pp2RazemPrzychPodatnika55Polska = MakeNode<TPIT28B_pp2RazemPrzychPodatnika55Polska>(
      this,
      "Razem przychody z Polski przypadające na podatnika opodatkowane stawką 5,5% OBJĘTE "
      "ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy");
  PIT28B_pp2RazemPrzychPodatnika55Zagranica = MakeNode<TPIT28B_pp2RazemPrzychPodatnika55Zagranica>(
      this,
      "Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką 5,5% OBJĘTE "
      "ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy");
}

// A leaf whose Skladniki is left empty falls back to adding children, and none are made for it
// here. A new leaf without wiring in the annex would therefore show no amount and would not fail
// in a visible way.
void TPIT28B_RazemPrzychPodatnika85::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_pp1RazemPrzychPodatnika85Polska = MakeNode<TPIT28B_pp1RazemPrzychPodatnika85Polska>(
      this,
      "Razem przychody z Polski przypadające na podatnika opodatkowane stawką 8,5% NIEOBJĘTE "
      "ZWOLNIENIEM");
  PIT28B_pp1RazemPrzychPodatnika85Zagranica = MakeNode<TPIT28B_pp1RazemPrzychPodatnika85Zagranica>(
      this,
      "Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką 8,5% NIEOBJĘTE "
      "ZWOLNIENIEM");
  PIT28B_pp2RazemPrzychPodatnika85Polska = MakeNode<TPIT28B_pp2RazemPrzychPodatnika85Polska>(
      this,
      "Razem przychody z Polski przypadające na podatnika opodatkowane stawką 8,5% OBJĘTE "
      "ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy");
  PIT28B_pp2RazemPrzychPodatnika85Zagranica = MakeNode<TPIT28B_pp2RazemPrzychPodatnika85Zagranica>(
      this,
      "Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką 8,5% OBJĘTE "
      "ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy");
}

// Totals are built from the taxpayer's parts and not from partnership revenue, because the shares
// may differ: 1000.00 at 50 and 1000.00 at 10 give 500.00 + 100.00 = 600.00, which no single share
// applied to 2000.00 would express in general.
void TPIT28B_RazemPrzychPodatnika100::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_pp1RazemPrzychPodatnika100Polska = MakeNode<TPIT28B_pp1RazemPrzychPodatnika100Polska>(
      this,
      "Razem przychody z Polski przypadające na podatnika opodatkowane stawką 10% NIEOBJĘTE "
      "ZWOLNIENIEM");
  PIT28B_pp1RazemPrzychPodatnika100Zagranica =
      MakeNode<TPIT28B_pp1RazemPrzychPodatnika100Zagranica>(
          this,
          "Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką 10% NIEOBJĘTE "
          "ZWOLNIENIEM");
  PIT28B_pp2RazemPrzychPodatnika100Polska = MakeNode<TPIT28B_pp2RazemPrzychPodatnika100Polska>(
      this,
      "Razem przychody z Polski przypadające na podatnika opodatkowane stawką 10% OBJĘTE "
      "ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy");
  PIT28B_pp2RazemPrzychPodatnika100Zagranica =
      MakeNode<TPIT28B_pp2RazemPrzychPodatnika100Zagranica>(
          this,
          "Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką 10% OBJĘTE "
          "ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy");
}

// Components have to exist as nodes but need not hold a value. When the second partnership is left
// blank its leaves are still in the lists, and the totals rest on the first partnership alone.
void TPIT28B_RazemPrzychPodatnika170::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_pp1RazemPrzychPodatnika170Polska = MakeNode<TPIT28B_pp1RazemPrzychPodatnika170Polska>(
      this,
      "Razem przychody z Polski przypadające na podatnika opodatkowane stawką 17% NIEOBJĘTE "
      "ZWOLNIENIEM");
  PIT28B_pp1RazemPrzychPodatnika170Zagranica =
      MakeNode<TPIT28B_pp1RazemPrzychPodatnika170Zagranica>(
          this,
          "Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką 17% NIEOBJĘTE "
          "ZWOLNIENIEM");
  PIT28B_pp2RazemPrzychPodatnika170Polska = MakeNode<TPIT28B_pp2RazemPrzychPodatnika170Polska>(
      this,
      "Razem przychody z Polski przypadające na podatnika opodatkowane stawką 17% OBJĘTE "
      "ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy");
  PIT28B_pp2RazemPrzychPodatnika170Zagranica =
      MakeNode<TPIT28B_pp2RazemPrzychPodatnika170Zagranica>(
          this,
          "Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką 17% OBJĘTE "
          "ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy");
}

// Nothing at this level turns revenue into tax. The rate is a label, and the row holds revenue
// split by origin and exemption.
void TPIT28B_RazemPrzychPodatnika200::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_pp1RazemPrzychPodatnika200Polska = MakeNode<TPIT28B_pp1RazemPrzychPodatnika200Polska>(
      this,
      "Razem przychody z Polski przypadające na podatnika opodatkowane stawką 20% NIEOBJĘTE "
      "ZWOLNIENIEM");
  PIT28B_pp1RazemPrzychPodatnika200Zagranica =
      MakeNode<TPIT28B_pp1RazemPrzychPodatnika200Zagranica>(
          this,
          "Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką 20% NIEOBJĘTE "
          "ZWOLNIENIEM");
  PIT28B_pp2RazemPrzychPodatnika200Polska = MakeNode<TPIT28B_pp2RazemPrzychPodatnika200Polska>(
      this,
      "Razem przychody z Polski przypadające na podatnika opodatkowane stawką 20% OBJĘTE "
      "ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy");
  PIT28B_pp2RazemPrzychPodatnika200Zagranica =
      MakeNode<TPIT28B_pp2RazemPrzychPodatnika200Zagranica>(
          this,
          "Razem przychody z zagranicy przypadające na podatnika opodatkowane stawką 20% OBJĘTE "
          "ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy");
}

// The shape of an art. 17 row, two leaves by origin, is the same for the partnership, the taxpayer
// and these totals. That lets a leaf be matched with its counterparts on the other levels by rate
// and origin.
void TPIT28B_RazemPrzychPodatnika30art17::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_ppRazemPrzychPodatnika30art17Polska =
      MakeNode<TPIT28B_ppRazemPrzychPodatnika30art17Polska>(
          this,
          "Razem przychody spółki z Polski przypadające na podatnika określone przez organ "
          "podatkowy na podstawie art. 17 ustawy ze stawką 3,0%");
  PIT28B_ppRazemPrzychPodatnika30art17Zagranica =
      MakeNode<TPIT28B_ppRazemPrzychPodatnika30art17Zagranica>(
          this,
          "Razem przychody spółki z zagranicy przypadające na podatnika określone przez organ "
          "podatkowy na podstawie art. 17 ustawy ze stawką 3,0%");
}

void TPIT28B_RazemPrzychPodatnika55art17::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_ppRazemPrzychPodatnika55art17Polska =
      MakeNode<TPIT28B_ppRazemPrzychPodatnika55art17Polska>(
          this,
          "Razem przychody spółki z Polski przypadające na podatnika określone przez organ "
          "podatkowy na podstawie art. 17 ustawy ze stawką 5,5%");
  PIT28B_ppRazemPrzychPodatnika55art17Zagranica =
      MakeNode<TPIT28B_ppRazemPrzychPodatnika55art17Zagranica>(
          this,
          "Razem przychody spółki z zagranicy przypadające na podatnika określone przez organ "
          "podatkowy na podstawie art. 17 ustawy ze stawką 5,5%");
}

// There is no sum across rates among the annex totals: the parent node creates the twelve rows and
// no figure above them, so art. 17 revenue and ordinary revenue stay apart here.
void TPIT28B_RazemPrzychPodatnika85art17::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_ppRazemPrzychPodatnika85art17Polska =
      MakeNode<TPIT28B_ppRazemPrzychPodatnika85art17Polska>(
          this,
          "Razem przychody spółki z Polski przypadające na podatnika określone przez organ "
          "podatkowy na podstawie art. 17 ustawy ze stawką 8,5%");
  PIT28B_ppRazemPrzychPodatnika85art17Zagranica =
      MakeNode<TPIT28B_ppRazemPrzychPodatnika85art17Zagranica>(
          this,
          "Razem przychody spółki z zagranicy przypadające na podatnika określone przez organ "
          "podatkowy na podstawie art. 17 ustawy ze stawką 8,5%");
}

// A further partnership block would mean one more entry in the Skladniki of both leaves, and
// likewise for the leaves of the other rates. The row itself would need no change, since it adds
// its children.
void TPIT28B_RazemPrzychPodatnika100art17::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_ppRazemPrzychPodatnika100art17Polska =
      MakeNode<TPIT28B_ppRazemPrzychPodatnika100art17Polska>(
          this,
          "Razem przychody spółki z Polski przypadające na podatnika określone przez organ "
          "podatkowy na podstawie art. 17 ustawy ze stawką 10%");
  PIT28B_ppRazemPrzychPodatnika100art17Zagranica =
      MakeNode<TPIT28B_ppRazemPrzychPodatnika100art17Zagranica>(
          this,
          "Razem przychody spółki z zagranicy przypadające na podatnika określone przez organ "
          "podatkowy na podstawie art. 17 ustawy ze stawką 10%");
}

void TPIT28B_RazemPrzychPodatnika170art17::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_ppRazemPrzychPodatnika170art17Polska =
      MakeNode<TPIT28B_ppRazemPrzychPodatnika170art17Polska>(
          this,
          "Razem przychody spółki z Polski przypadające na podatnika określone przez organ "
          "podatkowy na podstawie art. 17 ustawy ze stawką 17%");
  PIT28B_ppRazemPrzychPodatnika170art17Zagranica =
      MakeNode<TPIT28B_ppRazemPrzychPodatnika170art17Zagranica>(
          this,
          "Razem przychody spółki z zagranicy przypadające na podatnika określone przez organ "
          "podatkowy na podstawie art. 17 ustawy ze stawką 17%");
}

// This row closes the set of twelve, which has to match the rows of a partnership rate for rate. A
// rate present there and absent here would be calculated for each partnership but would not appear
// in the annex totals.
void TPIT28B_RazemPrzychPodatnika200art17::InitializeChilds() {
  TPIT28B_Suma::InitializeChilds();
  PIT28B_ppRazemPrzychPodatnika200art17Polska =
      MakeNode<TPIT28B_ppRazemPrzychPodatnika200art17Polska>(
          this,
          "Razem przychody spółki z Polski przypadające na podatnika określone przez organ "
          "podatkowy na podstawie art. 17 ustawy ze stawką 20%");
  PIT28B_ppRazemPrzychPodatnika200art17Zagranica =
      MakeNode<TPIT28B_ppRazemPrzychPodatnika200art17Zagranica>(
          this,
          "Razem przychody spółki z zagranicy przypadające na podatnika określone przez organ "
          "podatkowy na podstawie art. 17 ustawy ze stawką 20%");
}

// One partnership: its identifying data, its revenue and the taxpayer's part of that revenue.
// Creation comes first and wiring second, because wiring copies pointers, and a Zrodlo assigned
// before its source exists would not point at the finished node. The same class serves both
// partnerships of the annex, and nothing in it refers to the other block.
void TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT28B_NazwaSpolki = MakeNode<TPIT28B_NazwaSpolki>(this, "Nazwa pełna spółki");
  PIT28B_NIPSP = MakeNode<TPIT28B_NIPSP>(this, "Identyfikator podatkowy NIP spółki");
  // This is the one share node of the block. The Udzial pointers set below all refer to it, so the
  // percentage is held once and no copies have to be kept in step.
  PIT28B_Udzial = MakeNode<TPIT28B_Udzial>(this, "Udział podatnika w przychodach spółki");
  // The total is created beside the rows it adds up, not above them. It therefore depends on the
  // Skladniki list assigned near the end of this method.
  PIT28B_PrzychSP = MakeNode<TPIT28B_PrzychSP>(this, "Przychód spółki");
  PIT28B_Przych30 =
      MakeNode<TPIT28B_Przych30>(this, "Przychód spółki opodatkowany według stawki: 3,0%");
  PIT28B_Przych55 =
      MakeNode<TPIT28B_Przych55>(this, "Przychód spółki opodatkowany według stawki: 5,5%");
  PIT28B_Przych85 =
      MakeNode<TPIT28B_Przych85>(this, "Przychód spółki opodatkowany według stawki: 8,5%");
  PIT28B_Przych100 =
      MakeNode<TPIT28B_Przych100>(this, "Przychód spółki opodatkowany według stawki: 10%");
  PIT28B_Przych170 =
      MakeNode<TPIT28B_Przych170>(this, "Przychód spółki opodatkowany według stawki: 17%");
  PIT28B_Przych200 =
      MakeNode<TPIT28B_Przych200>(this, "Przychód spółki opodatkowany według stawki: 20%");
  PIT28B_Przych30art17 = MakeNode<TPIT28B_Przych30art17>(
      this, "Przychód określony na podstawie art. 17 ustawy według stawki 3,0%");
  PIT28B_Przych55art17 = MakeNode<TPIT28B_Przych55art17>(
      this, "Przychód określony na podstawie art. 17 ustawy według stawki 5,5%");
  PIT28B_Przych85art17 = MakeNode<TPIT28B_Przych85art17>(
      this, "Przychód określony na podstawie art. 17 ustawy według stawki 8,5%");
  PIT28B_Przych100art17 = MakeNode<TPIT28B_Przych100art17>(
      this, "Przychód określony na podstawie art. 17 ustawy według stawki 10%");
  PIT28B_Przych170art17 = MakeNode<TPIT28B_Przych170art17>(
      this, "Przychód określony na podstawie art. 17 ustawy według stawki 17%");
  PIT28B_Przych200art17 = MakeNode<TPIT28B_Przych200art17>(
      this, "Przychód określony na podstawie art. 17 ustawy według stawki 20%");
  // This node is a product like a single taxpayer leaf, not a sum of the rows that follow, and it
  // receives its source and share in the last two statements of the method.
  PIT28B_PrzychPodatnika =
      MakeNode<TPIT28B_PrzychPodatnika>(this, "Przychód przypadający na podatnika");
  // The taxpayer rows follow the same order of rates as the partnership rows above. By the time
  // MakeNode returns a row, its own InitializeChilds must have run, because the assignments below
  // go straight through its leaf members.
  PIT28B_PrzychPodatnika30 = MakeNode<TPIT28B_PrzychPodatnika30>(
      this, "Przychód przypadający na podatnika opodatkowany według stawki: 3,0%");
  PIT28B_PrzychPodatnika55 = MakeNode<TPIT28B_PrzychPodatnika55>(
      this, "Przychód przypadający na podatnika opodatkowany według stawki: 5,5%");
  PIT28B_PrzychPodatnika85 = MakeNode<TPIT28B_PrzychPodatnika85>(
      this, "Przychód przypadający na podatnika opodatkowany według stawki: 8,5%");
  PIT28B_PrzychPodatnika100 = MakeNode<TPIT28B_PrzychPodatnika100>(
      this, "Przychód przypadający na podatnika opodatkowany według stawki: 10%");
  PIT28B_PrzychPodatnika170 = MakeNode<TPIT28B_PrzychPodatnika170>(
      this, "Przychód przypadający na podatnika opodatkowany według stawki: 17%");
  PIT28B_PrzychPodatnika200 = MakeNode<TPIT28B_PrzychPodatnika200>(
      this, "Przychód przypadający na podatnika opodatkowany według stawki: 20%");
  PIT28B_PrzychPodatnika30art17 =
      MakeNode<TPIT28B_PrzychPodatnika30art17>(this,
                                               "Przychód przypadający na podatnika określony na "
                                               "podstawie art. 17 ustawy według stawki 3,0%");
  PIT28B_PrzychPodatnika55art17 =
      MakeNode<TPIT28B_PrzychPodatnika55art17>(this,
                                               "Przychód przypadający na podatnika określony na "
                                               "podstawie art. 17 ustawy według stawki 5,5%");
  PIT28B_PrzychPodatnika85art17 =
      MakeNode<TPIT28B_PrzychPodatnika85art17>(this,
                                               "Przychód przypadający na podatnika określony na "
                                               "podstawie art. 17 ustawy według stawki 8,5%");
  PIT28B_PrzychPodatnika100art17 = MakeNode<TPIT28B_PrzychPodatnika100art17>(
      this,
      "Przychód przypadający na podatnika określony na podstawie art. 17 ustawy według stawki 10%");
  PIT28B_PrzychPodatnika170art17 = MakeNode<TPIT28B_PrzychPodatnika170art17>(
      this,
      "Przychód przypadający na podatnika określony na podstawie art. 17 ustawy według stawki 17%");
  PIT28B_PrzychPodatnika200art17 = MakeNode<TPIT28B_PrzychPodatnika200art17>(
      this,
      "Przychód przypadający na podatnika określony na podstawie art. 17 ustawy według stawki 20%");
  // The rule for this whole run of assignments: the source of a taxpayer leaf is the partnership
  // leaf with the same rate, pp number and origin, and the share is the common node. With 2000.00
  // in the 3.0% leaf from Poland and a share of 30, this leaf becomes 600.00.
  PIT28B_PrzychPodatnika30->PIT28B_pp1PrzychPodatnika30Polska->Zrodlo =
      PIT28B_Przych30->PIT28B_pp1Przych30Polska;
  PIT28B_PrzychPodatnika30->PIT28B_pp1PrzychPodatnika30Polska->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika30->PIT28B_pp1PrzychPodatnika30Zagranica->Zrodlo =
      PIT28B_Przych30->PIT28B_pp1Przych30Zagranica;
  PIT28B_PrzychPodatnika30->PIT28B_pp1PrzychPodatnika30Zagranica->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika30->PIT28B_pp2PrzychPodatnika30Polska->Zrodlo =
      PIT28B_Przych30->PIT28B_pp2Przych30Polska;
  PIT28B_PrzychPodatnika30->PIT28B_pp2PrzychPodatnika30Polska->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika30->PIT28B_pp2PrzychPodatnika30Zagranica->Zrodlo =
      PIT28B_Przych30->PIT28B_pp2Przych30Zagranica;
  PIT28B_PrzychPodatnika30->PIT28B_pp2PrzychPodatnika30Zagranica->Udzial = PIT28B_Udzial;
  // Source and share have to be set as a pair. With either of them null,
  // TPIT28B_CzescPodatnika::DoCalculate returns early and the leaf keeps its base value without a
  // message.
  PIT28B_PrzychPodatnika55->PIT28B_pp1PrzychPodatnika55Polska->Zrodlo =
      PIT28B_Przych55->PIT28B_pp1Przych55Polska;
  PIT28B_PrzychPodatnika55->PIT28B_pp1PrzychPodatnika55Polska->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika55->PIT28B_pp1PrzychPodatnika55Zagranica->Zrodlo =
      PIT28B_Przych55->PIT28B_pp1Przych55Zagranica;
  PIT28B_PrzychPodatnika55->PIT28B_pp1PrzychPodatnika55Zagranica->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika55->PIT28B_pp2PrzychPodatnika55Polska->Zrodlo =
      PIT28B_Przych55->PIT28B_pp2Przych55Polska;
  PIT28B_PrzychPodatnika55->PIT28B_pp2PrzychPodatnika55Polska->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika55->PIT28B_pp2PrzychPodatnika55Zagranica->Zrodlo =
      PIT28B_Przych55->PIT28B_pp2Przych55Zagranica;
  PIT28B_PrzychPodatnika55->PIT28B_pp2PrzychPodatnika55Zagranica->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika85->PIT28B_pp1PrzychPodatnika85Polska->Zrodlo =
      PIT28B_Przych85->PIT28B_pp1Przych85Polska;
  PIT28B_PrzychPodatnika85->PIT28B_pp1PrzychPodatnika85Polska->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika85->PIT28B_pp1PrzychPodatnika85Zagranica->Zrodlo =
      PIT28B_Przych85->PIT28B_pp1Przych85Zagranica;
  PIT28B_PrzychPodatnika85->PIT28B_pp1PrzychPodatnika85Zagranica->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika85->PIT28B_pp2PrzychPodatnika85Polska->Zrodlo =
      PIT28B_Przych85->PIT28B_pp2Przych85Polska;
  PIT28B_PrzychPodatnika85->PIT28B_pp2PrzychPodatnika85Polska->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika85->PIT28B_pp2PrzychPodatnika85Zagranica->Zrodlo =
      PIT28B_Przych85->PIT28B_pp2Przych85Zagranica;
  PIT28B_PrzychPodatnika85->PIT28B_pp2PrzychPodatnika85Zagranica->Udzial = PIT28B_Udzial;
  // Sources are leaves and not rows. Pointing the four leaves at PIT28B_Przych100 itself would
  // give each of them the share of the whole 10% row, and the taxpayer's row would count that
  // revenue four times.
  PIT28B_PrzychPodatnika100->PIT28B_pp1PrzychPodatnika100Polska->Zrodlo =
      PIT28B_Przych100->PIT28B_pp1Przych100Polska;
  PIT28B_PrzychPodatnika100->PIT28B_pp1PrzychPodatnika100Polska->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika100->PIT28B_pp1PrzychPodatnika100Zagranica->Zrodlo =
      PIT28B_Przych100->PIT28B_pp1Przych100Zagranica;
  PIT28B_PrzychPodatnika100->PIT28B_pp1PrzychPodatnika100Zagranica->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika100->PIT28B_pp2PrzychPodatnika100Polska->Zrodlo =
      PIT28B_Przych100->PIT28B_pp2Przych100Polska;
  PIT28B_PrzychPodatnika100->PIT28B_pp2PrzychPodatnika100Polska->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika100->PIT28B_pp2PrzychPodatnika100Zagranica->Zrodlo =
      PIT28B_Przych100->PIT28B_pp2Przych100Zagranica;
  PIT28B_PrzychPodatnika100->PIT28B_pp2PrzychPodatnika100Zagranica->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika170->PIT28B_pp1PrzychPodatnika170Polska->Zrodlo =
      PIT28B_Przych170->PIT28B_pp1Przych170Polska;
  PIT28B_PrzychPodatnika170->PIT28B_pp1PrzychPodatnika170Polska->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika170->PIT28B_pp1PrzychPodatnika170Zagranica->Zrodlo =
      PIT28B_Przych170->PIT28B_pp1Przych170Zagranica;
  PIT28B_PrzychPodatnika170->PIT28B_pp1PrzychPodatnika170Zagranica->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika170->PIT28B_pp2PrzychPodatnika170Polska->Zrodlo =
      PIT28B_Przych170->PIT28B_pp2Przych170Polska;
  PIT28B_PrzychPodatnika170->PIT28B_pp2PrzychPodatnika170Polska->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika170->PIT28B_pp2PrzychPodatnika170Zagranica->Zrodlo =
      PIT28B_Przych170->PIT28B_pp2Przych170Zagranica;
  PIT28B_PrzychPodatnika170->PIT28B_pp2PrzychPodatnika170Zagranica->Udzial = PIT28B_Udzial;
  // The pointers run one way, from the taxpayer's leaves to the partnership's. Revenue leaves hold
  // no link back to the parts worked out from them, so the calculation has no loop.
  PIT28B_PrzychPodatnika200->PIT28B_pp1PrzychPodatnika200Polska->Zrodlo =
      PIT28B_Przych200->PIT28B_pp1Przych200Polska;
  PIT28B_PrzychPodatnika200->PIT28B_pp1PrzychPodatnika200Polska->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika200->PIT28B_pp1PrzychPodatnika200Zagranica->Zrodlo =
      PIT28B_Przych200->PIT28B_pp1Przych200Zagranica;
  PIT28B_PrzychPodatnika200->PIT28B_pp1PrzychPodatnika200Zagranica->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika200->PIT28B_pp2PrzychPodatnika200Polska->Zrodlo =
      PIT28B_Przych200->PIT28B_pp2Przych200Polska;
  PIT28B_PrzychPodatnika200->PIT28B_pp2PrzychPodatnika200Polska->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika200->PIT28B_pp2PrzychPodatnika200Zagranica->Zrodlo =
      PIT28B_Przych200->PIT28B_pp2Przych200Zagranica;
  PIT28B_PrzychPodatnika200->PIT28B_pp2PrzychPodatnika200Zagranica->Udzial = PIT28B_Udzial;
  // Art. 17 parts are matched by rate and origin alone, since there is no pp1/pp2 split. They add
  // 12 wired leaves to the 24 of the ordinary rates.
  PIT28B_PrzychPodatnika30art17->PIT28B_ppPrzychPodatnika30art17Polska->Zrodlo =
      PIT28B_Przych30art17->PIT28B_ppPrzych30art17Polska;
  PIT28B_PrzychPodatnika30art17->PIT28B_ppPrzychPodatnika30art17Polska->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika30art17->PIT28B_ppPrzychPodatnika30art17Zagranica->Zrodlo =
      PIT28B_Przych30art17->PIT28B_ppPrzych30art17Zagranica;
  PIT28B_PrzychPodatnika30art17->PIT28B_ppPrzychPodatnika30art17Zagranica->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika55art17->PIT28B_ppPrzychPodatnika55art17Polska->Zrodlo =
      PIT28B_Przych55art17->PIT28B_ppPrzych55art17Polska;
  PIT28B_PrzychPodatnika55art17->PIT28B_ppPrzychPodatnika55art17Polska->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika55art17->PIT28B_ppPrzychPodatnika55art17Zagranica->Zrodlo =
      PIT28B_Przych55art17->PIT28B_ppPrzych55art17Zagranica;
  PIT28B_PrzychPodatnika55art17->PIT28B_ppPrzychPodatnika55art17Zagranica->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika85art17->PIT28B_ppPrzychPodatnika85art17Polska->Zrodlo =
      PIT28B_Przych85art17->PIT28B_ppPrzych85art17Polska;
  PIT28B_PrzychPodatnika85art17->PIT28B_ppPrzychPodatnika85art17Polska->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika85art17->PIT28B_ppPrzychPodatnika85art17Zagranica->Zrodlo =
      PIT28B_Przych85art17->PIT28B_ppPrzych85art17Zagranica;
  PIT28B_PrzychPodatnika85art17->PIT28B_ppPrzychPodatnika85art17Zagranica->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika100art17->PIT28B_ppPrzychPodatnika100art17Polska->Zrodlo =
      PIT28B_Przych100art17->PIT28B_ppPrzych100art17Polska;
  PIT28B_PrzychPodatnika100art17->PIT28B_ppPrzychPodatnika100art17Polska->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika100art17->PIT28B_ppPrzychPodatnika100art17Zagranica->Zrodlo =
      PIT28B_Przych100art17->PIT28B_ppPrzych100art17Zagranica;
  PIT28B_PrzychPodatnika100art17->PIT28B_ppPrzychPodatnika100art17Zagranica->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika170art17->PIT28B_ppPrzychPodatnika170art17Polska->Zrodlo =
      PIT28B_Przych170art17->PIT28B_ppPrzych170art17Polska;
  PIT28B_PrzychPodatnika170art17->PIT28B_ppPrzychPodatnika170art17Polska->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika170art17->PIT28B_ppPrzychPodatnika170art17Zagranica->Zrodlo =
      PIT28B_Przych170art17->PIT28B_ppPrzych170art17Zagranica;
  PIT28B_PrzychPodatnika170art17->PIT28B_ppPrzychPodatnika170art17Zagranica->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika200art17->PIT28B_ppPrzychPodatnika200art17Polska->Zrodlo =
      PIT28B_Przych200art17->PIT28B_ppPrzych200art17Polska;
  PIT28B_PrzychPodatnika200art17->PIT28B_ppPrzychPodatnika200art17Polska->Udzial = PIT28B_Udzial;
  PIT28B_PrzychPodatnika200art17->PIT28B_ppPrzychPodatnika200art17Zagranica->Zrodlo =
      PIT28B_Przych200art17->PIT28B_ppPrzych200art17Zagranica;
  PIT28B_PrzychPodatnika200art17->PIT28B_ppPrzychPodatnika200art17Zagranica->Udzial = PIT28B_Udzial;
  // The partnership total needs an explicit list, because the twelve rows are its siblings and the
  // fallback to its own children would find none of them. Rows are listed and not leaves, so each
  // amount enters once, through its row. The list must name the same rows as WierszeSpolki().
  PIT28B_PrzychSP->Skladniki = {
      PIT28B_Przych30,      PIT28B_Przych55,       PIT28B_Przych85,       PIT28B_Przych100,
      PIT28B_Przych170,     PIT28B_Przych200,      PIT28B_Przych30art17,  PIT28B_Przych55art17,
      PIT28B_Przych85art17, PIT28B_Przych100art17, PIT28B_Przych170art17, PIT28B_Przych200art17};
  // The taxpayer's overall figure is the share of the partnership total: 3000.00 at 25 gives
  // 750.00 directly. Its conversion to currency happens once, on the total, whereas the taxpayer
  // rows add leaves that were converted one by one.
  PIT28B_PrzychPodatnika->Zrodlo = PIT28B_PrzychSP;
  PIT28B_PrzychPodatnika->Udzial = PIT28B_Udzial;
}

// Gives the checks the rows that stand for entered revenue. PIT28B_PrzychSP is not among them
// because it is derived from them. The pointers are copied into a new vector on each call, so
// InitializeChilds must have run before.
std::vector<TPIT28B_Suma*>
TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki::WierszeSpolki() const {
  return {PIT28B_Przych30,       PIT28B_Przych55,       PIT28B_Przych85,
          PIT28B_Przych100,      PIT28B_Przych170,      PIT28B_Przych200,
          PIT28B_Przych30art17,  PIT28B_Przych55art17,  PIT28B_Przych85art17,
          PIT28B_Przych100art17, PIT28B_Przych170art17, PIT28B_Przych200art17};
}

// Tells whether the partnership is described at all, by its name, NIP or share. The field passed
// as pBez is left out of the question, so a field under check cannot count as evidence for itself;
// nullptr leaves none of them out.
bool TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki::DaneSpolkiPodane(TFormNode* pBez) {
  // The casts bring three pointers of different classes to one type. Without them the braced list
  // would have no common element type for the loop to deduce.
  for (TFormNode* pole :
       {static_cast<TFormNode*>(PIT28B_NazwaSpolki), static_cast<TFormNode*>(PIT28B_NIPSP),
        static_cast<TFormNode*>(PIT28B_Udzial)})
    if (pole != pBez && CzyZaznaczone(pole)) return true;
  return false;
}

// Asks the row sums, not the single leaves, and stops at the first row that counts as marked. Art.
// 17 rows weigh the same as the ordinary rates.
bool TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki::PrzychodSpolkiPodany() {
  for (TPIT28B_Suma* wiersz : WierszeSpolki())
    if (CzyZaznaczone(wiersz)) return true;
  return false;
}

// Handles a partnership that is described but has no revenue. No single field stands for revenue
// by rate, so the message goes on the first revenue leaf: 3.0%, from Poland, not exempt. It is
// raised during calculation, while the messages for a missing name, NIP or share come from
// DoCheckErrors.
void TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki::DoCalculate() {
  TFormNode::DoCalculate();
  // Passing nullptr lets any one of the three company fields trigger the message, so a name alone
  // is enough. A block with nothing entered fails the last condition and gets no message.
  if (CheckAllErrors() && !PrzychodSpolkiPodany() && DaneSpolkiPodane(nullptr))
    PIT28B_Przych30->PIT28B_pp1Przych30Polska->AddErr(
        errLow,
        TUserMsg{"Nie podano przychodu spółki opodatkowanego wg poszczególnych stawek.", {}});
}

// Two kinds of check run here. A wrong NIP or share is reported whenever the method runs; a
// missing field is reported only when CheckAllErrors() holds and the block has revenue or another
// company field. A block with neither gets no message from these conditions, which lets the second
// partnership stay blank.
void TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki::DoCheckErrors() {
  TFormNode::DoCheckErrors();
  const bool pelne = CheckAllErrors();
  // The answer is taken once, because finding it walks the twelve rows, and is then reused for the
  // three company fields.
  const bool przychod = PrzychodSpolkiPodany();
  TPIT28B_NIPSP* nip = PIT28B_NIPSP;
  // A NIP that is present is tested by CheckNIP, and one that is absent can only be asked for. The
  // NIP itself is excluded from the question, so the demand comes from revenue, the name or the
  // share: a name alone brings a message here and another on the share.
  if (!nip->Empty()) {
    if (!CheckNIP(nip->Value())) nip->AddErr(errMid, TUserMsg{"Wpisano błędny NIP.", {}});
  } else if (pelne && (przychod || DaneSpolkiPodane(nip))) {
    nip->AddErr(errLow, TUserMsg{"Nie podano identyfikatora podatkowego NIP spółki.", {}});
  }
  TPIT28B_Udzial* udzial = PIT28B_Udzial;
  // The test is whether a share was given at all, so a share of 0 goes on to the range check and
  // passes it. The accepted range is 0 to 100 with both ends included; -1 and 101 each get their
  // own message.
  if (!udzial->AsVariant().IsUnassigned()) {
    if (udzial->Value() < 0)
      udzial->AddErr(errMid, TUserMsg{"Wpisany procent udziału nie może być ujemny.", {}});
    else if (udzial->Value() > 100)
      udzial->AddErr(errMid, TUserMsg{"Wpisany procent udziału przekracza 100.", {}});
  } else if (pelne && (przychod || DaneSpolkiPodane(udzial))) {
    // With the share unassigned, TPIT28B_CzescPodatnika::DoCalculate empties the taxpayer's parts.
    // This message explains why revenue has been entered and the taxpayer's figures are still
    // blank.
    udzial->AddErr(errLow, TUserMsg{"Nie podano udziału podatnika w przychodach spółki.", {}});
  }
  TPIT28B_NazwaSpolki* nazwa = PIT28B_NazwaSpolki;
  // There is no format to verify for a name, so only its absence is tested. As with the other two
  // fields, the name is left out of the question of whether the company is described.
  if (pelne && nazwa->Empty() && (przychod || DaneSpolkiPodane(nazwa)))
    nazwa->AddErr(errLow, TUserMsg{"Nie podano nazwy pełnej spółki.", {}});
}

// Creates the annex totals, one row per rate, but gives their leaves no components. Those belong
// to the two partnership nodes, which this node does not know, so the annex fills the Skladniki
// lists once the three branches exist.
void TPIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki::InitializeChilds() {
  TFormNode::InitializeChilds();
  PIT28B_RazemPrzychPodatnika30 = MakeNode<TPIT28B_RazemPrzychPodatnika30>(
      this, "Razem przychody przypadające na podatnika opodatkowane według stawki: 3,0%");
  PIT28B_RazemPrzychPodatnika55 = MakeNode<TPIT28B_RazemPrzychPodatnika55>(
      this, "Razem przychody przypadające na podatnika opodatkowane według stawki: 5,5%");
  PIT28B_RazemPrzychPodatnika85 = MakeNode<TPIT28B_RazemPrzychPodatnika85>(
      this, "Razem przychody przypadające na podatnika opodatkowane według stawki: 8,5%");
  PIT28B_RazemPrzychPodatnika100 = MakeNode<TPIT28B_RazemPrzychPodatnika100>(
      this, "Razem przychody przypadające na podatnika opodatkowane według stawki: 10%");
  PIT28B_RazemPrzychPodatnika170 = MakeNode<TPIT28B_RazemPrzychPodatnika170>(
      this, "Razem przychody przypadające na podatnika opodatkowane według stawki: 17%");
  PIT28B_RazemPrzychPodatnika200 = MakeNode<TPIT28B_RazemPrzychPodatnika200>(
      this, "Razem przychody przypadające na podatnika opodatkowane według stawki: 20%");
  // From here on the rates repeat for art. 17 revenue. A rate such as 3.0% thus has two total
  // rows, and neither one includes the other's amounts.
  PIT28B_RazemPrzychPodatnika30art17 = MakeNode<TPIT28B_RazemPrzychPodatnika30art17>(
      this,
      "Razem przychody przypadające na podatnika określone na podstawie art. 17 ustawy według "
      "stawki: 3,0%");
  PIT28B_RazemPrzychPodatnika55art17 = MakeNode<TPIT28B_RazemPrzychPodatnika55art17>(
      this,
      "Razem przychody przypadające na podatnika określone na podstawie art. 17 ustawy według "
      "stawki: 5,5%");
  PIT28B_RazemPrzychPodatnika85art17 = MakeNode<TPIT28B_RazemPrzychPodatnika85art17>(
      this,
      "Razem przychody przypadające na podatnika określone na podstawie art. 17 ustawy według "
      "stawki: 8,5%");
  PIT28B_RazemPrzychPodatnika100art17 = MakeNode<TPIT28B_RazemPrzychPodatnika100art17>(
      this,
      "Razem przychody przypadające na podatnika określone na podstawie art. 17 ustawy według "
      "stawki: 10%");
  PIT28B_RazemPrzychPodatnika170art17 = MakeNode<TPIT28B_RazemPrzychPodatnika170art17>(
      this,
      "Razem przychody przypadające na podatnika określone na podstawie art. 17 ustawy według "
      "stawki: 17%");
  PIT28B_RazemPrzychPodatnika200art17 = MakeNode<TPIT28B_RazemPrzychPodatnika200art17>(
      this,
      "Razem przychody przypadające na podatnika określone na podstawie art. 17 ustawy według "
      "stawki: 20%");
}

// ---------------------------------------------------------------------------
// The annex

void TPIT28B::InitializeChilds() {
  // The annex is built in an order that matters: first the header fields and the branches, then
  // the links from the totals to the partnership leaves, and last the year-dependent list of
  // fields. The links read members inside the branches, so the branches have to be complete by
  // then, and the list is the one step that may be skipped.
  TZalacznikKogoData::InitializeChilds();
  SetCaption("PIT-28/B");
  SetVersion("14");
  DaneIdentyfikacyjne = MakeNode<TDaneIdentyfikacyjneOsobyFizycznej>(this, "Dane identyfikacyjne");
  // The annex identifies the taxpayer by NIP, so PESEL is switched off and the caption is changed
  // to agree with that. These calls rely on NrIdent existing as soon as MakeNode returns.
  DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
  DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(false);
  DaneIdentyfikacyjne->NrIdent->SetCaption("Identyfikator podatkowy NIP");
  Rok = MakeNode<TPIT28B_Rok>(this, "Rok");
  // The count needs no wiring here, because it looks up the list around the annex each time it is
  // calculated, through ListaAneksu.
  PIT28B_LiczbaSklZalacznikowPIT28B =
      MakeNode<TPIT28B_LiczbaSklZalacznikowPIT28B>(this, "Liczba składanych załączników PIT-28/B");
  // Two nodes of one class hold the two partnerships. Wiring and checks inside a block concern
  // that block alone, so an error or a blank share in one leaves the calculation of the other
  // untouched; the amounts meet only in the totals.
  PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki1 =
      MakeNode<TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki>(
          this, "Dane dotyczące spółki i dane dotyczące przychodów spółki 1");
  PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki2 =
      MakeNode<TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki>(
          this, "Dane dotyczące spółki i dane dotyczące przychodów spółki 2");
  PIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki =
      MakeNode<TPIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki>(
          this,
          "Razem przychody z działalności prowadzonej w formie spółki (spółek) osób fizycznych "
          "opodatkowane według poszczególnych stawek");
  // The short names stand in for long member paths in the assignments below. They are copies of
  // the pointers, so they have to be taken after the nodes are created.
  TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki* s1 =
      PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki1;
  TPIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki* s2 =
      PIT28B_DaneDotyczaceSpolkiIDaneDotyczacePrzychodowSpolki2;
  TPIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki* razem =
      PIT28B_RazemPrzychodyZDzaialalnosciProwadzonejWFormieSpolki;
  // Each total leaf adds the same leaf of both partnerships: 600.00 from the first and 150.00 from
  // the second give 750.00. In every assignment of this run, the rate, pp number and origin on the
  // left must agree with both entries on the right.
  razem->PIT28B_RazemPrzychPodatnika30->PIT28B_pp1RazemPrzychPodatnika30Polska->Skladniki = {
      s1->PIT28B_PrzychPodatnika30->PIT28B_pp1PrzychPodatnika30Polska,
      s2->PIT28B_PrzychPodatnika30->PIT28B_pp1PrzychPodatnika30Polska};
  razem->PIT28B_RazemPrzychPodatnika30->PIT28B_pp1RazemPrzychPodatnika30Zagranica->Skladniki = {
      s1->PIT28B_PrzychPodatnika30->PIT28B_pp1PrzychPodatnika30Zagranica,
      s2->PIT28B_PrzychPodatnika30->PIT28B_pp1PrzychPodatnika30Zagranica};
  razem->PIT28B_RazemPrzychPodatnika30->PIT28B_pp2RazemPrzychPodatnika30Polska->Skladniki = {
      s1->PIT28B_PrzychPodatnika30->PIT28B_pp2PrzychPodatnika30Polska,
      s2->PIT28B_PrzychPodatnika30->PIT28B_pp2PrzychPodatnika30Polska};
  razem->PIT28B_RazemPrzychPodatnika30->PIT28B_pp2RazemPrzychPodatnika30Zagranica->Skladniki = {
      s1->PIT28B_PrzychPodatnika30->PIT28B_pp2PrzychPodatnika30Zagranica,
      s2->PIT28B_PrzychPodatnika30->PIT28B_pp2PrzychPodatnika30Zagranica};
  // Assigning a braced list replaces the former contents of Skladniki and does not append to them,
  // so the components do not pile up if an assignment is repeated.
  razem->PIT28B_RazemPrzychPodatnika55->PIT28B_pp1RazemPrzychPodatnika55Polska->Skladniki = {
      s1->PIT28B_PrzychPodatnika55->PIT28B_pp1PrzychPodatnika55Polska,
      s2->PIT28B_PrzychPodatnika55->PIT28B_pp1PrzychPodatnika55Polska};
  razem->PIT28B_RazemPrzychPodatnika55->PIT28B_pp1RazemPrzychPodatnika55Zagranica->Skladniki = {
      s1->PIT28B_PrzychPodatnika55->PIT28B_pp1PrzychPodatnika55Zagranica,
      s2->PIT28B_PrzychPodatnika55->PIT28B_pp1PrzychPodatnika55Zagranica};
  razem->PIT28B_RazemPrzychPodatnika55->PIT28B_pp2RazemPrzychPodatnika55Polska->Skladniki = {
      s1->PIT28B_PrzychPodatnika55->PIT28B_pp2PrzychPodatnika55Polska,
      s2->PIT28B_PrzychPodatnika55->PIT28B_pp2PrzychPodatnika55Polska};
  razem->PIT28B_RazemPrzychPodatnika55->PIT28B_pp2RazemPrzychPodatnika55Zagranica->Skladniki = {
      s1->PIT28B_PrzychPodatnika55->PIT28B_pp2PrzychPodatnika55Zagranica,
      s2->PIT28B_PrzychPodatnika55->PIT28B_pp2PrzychPodatnika55Zagranica};
  razem->PIT28B_RazemPrzychPodatnika85->PIT28B_pp1RazemPrzychPodatnika85Polska->Skladniki = {
      s1->PIT28B_PrzychPodatnika85->PIT28B_pp1PrzychPodatnika85Polska,
      s2->PIT28B_PrzychPodatnika85->PIT28B_pp1PrzychPodatnika85Polska};
  razem->PIT28B_RazemPrzychPodatnika85->PIT28B_pp1RazemPrzychPodatnika85Zagranica->Skladniki = {
      s1->PIT28B_PrzychPodatnika85->PIT28B_pp1PrzychPodatnika85Zagranica,
      s2->PIT28B_PrzychPodatnika85->PIT28B_pp1PrzychPodatnika85Zagranica};
  razem->PIT28B_RazemPrzychPodatnika85->PIT28B_pp2RazemPrzychPodatnika85Polska->Skladniki = {
      s1->PIT28B_PrzychPodatnika85->PIT28B_pp2PrzychPodatnika85Polska,
      s2->PIT28B_PrzychPodatnika85->PIT28B_pp2PrzychPodatnika85Polska};
  razem->PIT28B_RazemPrzychPodatnika85->PIT28B_pp2RazemPrzychPodatnika85Zagranica->Skladniki = {
      s1->PIT28B_PrzychPodatnika85->PIT28B_pp2PrzychPodatnika85Zagranica,
      s2->PIT28B_PrzychPodatnika85->PIT28B_pp2PrzychPodatnika85Zagranica};
  // The components are taxpayer leaves, to which the share has already been applied. Partnership
  // leaves in their place would add up the companies' full revenue.
  razem->PIT28B_RazemPrzychPodatnika100->PIT28B_pp1RazemPrzychPodatnika100Polska->Skladniki = {
      s1->PIT28B_PrzychPodatnika100->PIT28B_pp1PrzychPodatnika100Polska,
      s2->PIT28B_PrzychPodatnika100->PIT28B_pp1PrzychPodatnika100Polska};
  razem->PIT28B_RazemPrzychPodatnika100->PIT28B_pp1RazemPrzychPodatnika100Zagranica->Skladniki = {
      s1->PIT28B_PrzychPodatnika100->PIT28B_pp1PrzychPodatnika100Zagranica,
      s2->PIT28B_PrzychPodatnika100->PIT28B_pp1PrzychPodatnika100Zagranica};
  razem->PIT28B_RazemPrzychPodatnika100->PIT28B_pp2RazemPrzychPodatnika100Polska->Skladniki = {
      s1->PIT28B_PrzychPodatnika100->PIT28B_pp2PrzychPodatnika100Polska,
      s2->PIT28B_PrzychPodatnika100->PIT28B_pp2PrzychPodatnika100Polska};
  razem->PIT28B_RazemPrzychPodatnika100->PIT28B_pp2RazemPrzychPodatnika100Zagranica->Skladniki = {
      s1->PIT28B_PrzychPodatnika100->PIT28B_pp2PrzychPodatnika100Zagranica,
      s2->PIT28B_PrzychPodatnika100->PIT28B_pp2PrzychPodatnika100Zagranica};
  razem->PIT28B_RazemPrzychPodatnika170->PIT28B_pp1RazemPrzychPodatnika170Polska->Skladniki = {
      s1->PIT28B_PrzychPodatnika170->PIT28B_pp1PrzychPodatnika170Polska,
      s2->PIT28B_PrzychPodatnika170->PIT28B_pp1PrzychPodatnika170Polska};
  razem->PIT28B_RazemPrzychPodatnika170->PIT28B_pp1RazemPrzychPodatnika170Zagranica->Skladniki = {
      s1->PIT28B_PrzychPodatnika170->PIT28B_pp1PrzychPodatnika170Zagranica,
      s2->PIT28B_PrzychPodatnika170->PIT28B_pp1PrzychPodatnika170Zagranica};
  razem->PIT28B_RazemPrzychPodatnika170->PIT28B_pp2RazemPrzychPodatnika170Polska->Skladniki = {
      s1->PIT28B_PrzychPodatnika170->PIT28B_pp2PrzychPodatnika170Polska,
      s2->PIT28B_PrzychPodatnika170->PIT28B_pp2PrzychPodatnika170Polska};
  razem->PIT28B_RazemPrzychPodatnika170->PIT28B_pp2RazemPrzychPodatnika170Zagranica->Skladniki = {
      s1->PIT28B_PrzychPodatnika170->PIT28B_pp2PrzychPodatnika170Zagranica,
      s2->PIT28B_PrzychPodatnika170->PIT28B_pp2PrzychPodatnika170Zagranica};
  // The full path of an amount: 1000.00 in the 20% leaf of the first partnership at a share of 50
  // becomes 500.00 in the taxpayer leaf; 400.00 in the second at 25 becomes 100.00; this total
  // leaf then holds 600.00.
  razem->PIT28B_RazemPrzychPodatnika200->PIT28B_pp1RazemPrzychPodatnika200Polska->Skladniki = {
      s1->PIT28B_PrzychPodatnika200->PIT28B_pp1PrzychPodatnika200Polska,
      s2->PIT28B_PrzychPodatnika200->PIT28B_pp1PrzychPodatnika200Polska};
  razem->PIT28B_RazemPrzychPodatnika200->PIT28B_pp1RazemPrzychPodatnika200Zagranica->Skladniki = {
      s1->PIT28B_PrzychPodatnika200->PIT28B_pp1PrzychPodatnika200Zagranica,
      s2->PIT28B_PrzychPodatnika200->PIT28B_pp1PrzychPodatnika200Zagranica};
  razem->PIT28B_RazemPrzychPodatnika200->PIT28B_pp2RazemPrzychPodatnika200Polska->Skladniki = {
      s1->PIT28B_PrzychPodatnika200->PIT28B_pp2PrzychPodatnika200Polska,
      s2->PIT28B_PrzychPodatnika200->PIT28B_pp2PrzychPodatnika200Polska};
  razem->PIT28B_RazemPrzychPodatnika200->PIT28B_pp2RazemPrzychPodatnika200Zagranica->Skladniki = {
      s1->PIT28B_PrzychPodatnika200->PIT28B_pp2PrzychPodatnika200Zagranica,
      s2->PIT28B_PrzychPodatnika200->PIT28B_pp2PrzychPodatnika200Zagranica};
  // The art. 17 totals are matched by rate and origin and draw on the art. 17 taxpayer leaves
  // alone, so revenue set by the tax office does not enter the ordinary totals above.
  razem->PIT28B_RazemPrzychPodatnika30art17->PIT28B_ppRazemPrzychPodatnika30art17Polska
      ->Skladniki = {s1->PIT28B_PrzychPodatnika30art17->PIT28B_ppPrzychPodatnika30art17Polska,
                     s2->PIT28B_PrzychPodatnika30art17->PIT28B_ppPrzychPodatnika30art17Polska};
  razem->PIT28B_RazemPrzychPodatnika30art17->PIT28B_ppRazemPrzychPodatnika30art17Zagranica
      ->Skladniki = {s1->PIT28B_PrzychPodatnika30art17->PIT28B_ppPrzychPodatnika30art17Zagranica,
                     s2->PIT28B_PrzychPodatnika30art17->PIT28B_ppPrzychPodatnika30art17Zagranica};
  razem->PIT28B_RazemPrzychPodatnika55art17->PIT28B_ppRazemPrzychPodatnika55art17Polska
      ->Skladniki = {s1->PIT28B_PrzychPodatnika55art17->PIT28B_ppPrzychPodatnika55art17Polska,
                     s2->PIT28B_PrzychPodatnika55art17->PIT28B_ppPrzychPodatnika55art17Polska};
  razem->PIT28B_RazemPrzychPodatnika55art17->PIT28B_ppRazemPrzychPodatnika55art17Zagranica
      ->Skladniki = {s1->PIT28B_PrzychPodatnika55art17->PIT28B_ppPrzychPodatnika55art17Zagranica,
                     s2->PIT28B_PrzychPodatnika55art17->PIT28B_ppPrzychPodatnika55art17Zagranica};
  razem->PIT28B_RazemPrzychPodatnika85art17->PIT28B_ppRazemPrzychPodatnika85art17Polska
      ->Skladniki = {s1->PIT28B_PrzychPodatnika85art17->PIT28B_ppPrzychPodatnika85art17Polska,
                     s2->PIT28B_PrzychPodatnika85art17->PIT28B_ppPrzychPodatnika85art17Polska};
  razem->PIT28B_RazemPrzychPodatnika85art17->PIT28B_ppRazemPrzychPodatnika85art17Zagranica
      ->Skladniki = {s1->PIT28B_PrzychPodatnika85art17->PIT28B_ppPrzychPodatnika85art17Zagranica,
                     s2->PIT28B_PrzychPodatnika85art17->PIT28B_ppPrzychPodatnika85art17Zagranica};
  razem->PIT28B_RazemPrzychPodatnika100art17->PIT28B_ppRazemPrzychPodatnika100art17Polska
      ->Skladniki = {s1->PIT28B_PrzychPodatnika100art17->PIT28B_ppPrzychPodatnika100art17Polska,
                     s2->PIT28B_PrzychPodatnika100art17->PIT28B_ppPrzychPodatnika100art17Polska};
  razem->PIT28B_RazemPrzychPodatnika100art17->PIT28B_ppRazemPrzychPodatnika100art17Zagranica
      ->Skladniki = {s1->PIT28B_PrzychPodatnika100art17->PIT28B_ppPrzychPodatnika100art17Zagranica,
                     s2->PIT28B_PrzychPodatnika100art17->PIT28B_ppPrzychPodatnika100art17Zagranica};
  razem->PIT28B_RazemPrzychPodatnika170art17->PIT28B_ppRazemPrzychPodatnika170art17Polska
      ->Skladniki = {s1->PIT28B_PrzychPodatnika170art17->PIT28B_ppPrzychPodatnika170art17Polska,
                     s2->PIT28B_PrzychPodatnika170art17->PIT28B_ppPrzychPodatnika170art17Polska};
  razem->PIT28B_RazemPrzychPodatnika170art17->PIT28B_ppRazemPrzychPodatnika170art17Zagranica
      ->Skladniki = {s1->PIT28B_PrzychPodatnika170art17->PIT28B_ppPrzychPodatnika170art17Zagranica,
                     s2->PIT28B_PrzychPodatnika170art17->PIT28B_ppPrzychPodatnika170art17Zagranica};
  razem->PIT28B_RazemPrzychPodatnika200art17->PIT28B_ppRazemPrzychPodatnika200art17Polska
      ->Skladniki = {s1->PIT28B_PrzychPodatnika200art17->PIT28B_ppPrzychPodatnika200art17Polska,
                     s2->PIT28B_PrzychPodatnika200art17->PIT28B_ppPrzychPodatnika200art17Polska};
  razem->PIT28B_RazemPrzychPodatnika200art17->PIT28B_ppRazemPrzychPodatnika200art17Zagranica
      ->Skladniki = {s1->PIT28B_PrzychPodatnika200art17->PIT28B_ppPrzychPodatnika200art17Zagranica,
                     s2->PIT28B_PrzychPodatnika200art17->PIT28B_ppPrzychPodatnika200art17Zagranica};
  // In a year without this flag the list below is not filled, so DoCheckErrors passes on no fields
  // from it. Setup that is needed in every year has to stand above this return.
  if (!ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku) return;
  // The list gathers the exempt leaves, those with pp2 in their names: 12 revenue and 12 taxpayer
  // leaves for each partnership plus 12 totals, 60 in all. The pp1 and art. 17 leaves are not in
  // it. A new pp2 leaf has to be added by hand, and the order runs from the first partnership
  // through the second to the totals.
  FListaPolNiewypelnianychNaS = {
      s1->PIT28B_Przych30->PIT28B_pp2Przych30Polska,
      s1->PIT28B_Przych30->PIT28B_pp2Przych30Zagranica,
      s1->PIT28B_Przych55->PIT28B_pp2Przych55Polska,
      s1->PIT28B_Przych55->PIT28B_pp2Przych55Zagranica,
      s1->PIT28B_Przych85->PIT28B_pp2Przych85Polska,
      s1->PIT28B_Przych85->PIT28B_pp2Przych85Zagranica,
      s1->PIT28B_Przych100->PIT28B_pp2Przych100Polska,
      s1->PIT28B_Przych100->PIT28B_pp2Przych100Zagranica,
      s1->PIT28B_Przych170->PIT28B_pp2Przych170Polska,
      s1->PIT28B_Przych170->PIT28B_pp2Przych170Zagranica,
      s1->PIT28B_Przych200->PIT28B_pp2Przych200Polska,
      s1->PIT28B_Przych200->PIT28B_pp2Przych200Zagranica,
      s1->PIT28B_PrzychPodatnika30->PIT28B_pp2PrzychPodatnika30Polska,
      s1->PIT28B_PrzychPodatnika30->PIT28B_pp2PrzychPodatnika30Zagranica,
      s1->PIT28B_PrzychPodatnika55->PIT28B_pp2PrzychPodatnika55Polska,
      s1->PIT28B_PrzychPodatnika55->PIT28B_pp2PrzychPodatnika55Zagranica,
      s1->PIT28B_PrzychPodatnika85->PIT28B_pp2PrzychPodatnika85Polska,
      s1->PIT28B_PrzychPodatnika85->PIT28B_pp2PrzychPodatnika85Zagranica,
      s1->PIT28B_PrzychPodatnika100->PIT28B_pp2PrzychPodatnika100Polska,
      s1->PIT28B_PrzychPodatnika100->PIT28B_pp2PrzychPodatnika100Zagranica,
      s1->PIT28B_PrzychPodatnika170->PIT28B_pp2PrzychPodatnika170Polska,
      s1->PIT28B_PrzychPodatnika170->PIT28B_pp2PrzychPodatnika170Zagranica,
      s1->PIT28B_PrzychPodatnika200->PIT28B_pp2PrzychPodatnika200Polska,
      s1->PIT28B_PrzychPodatnika200->PIT28B_pp2PrzychPodatnika200Zagranica,
      s2->PIT28B_Przych30->PIT28B_pp2Przych30Polska,
      s2->PIT28B_Przych30->PIT28B_pp2Przych30Zagranica,
      s2->PIT28B_Przych55->PIT28B_pp2Przych55Polska,
      s2->PIT28B_Przych55->PIT28B_pp2Przych55Zagranica,
      s2->PIT28B_Przych85->PIT28B_pp2Przych85Polska,
      s2->PIT28B_Przych85->PIT28B_pp2Przych85Zagranica,
      s2->PIT28B_Przych100->PIT28B_pp2Przych100Polska,
      s2->PIT28B_Przych100->PIT28B_pp2Przych100Zagranica,
      s2->PIT28B_Przych170->PIT28B_pp2Przych170Polska,
      s2->PIT28B_Przych170->PIT28B_pp2Przych170Zagranica,
      s2->PIT28B_Przych200->PIT28B_pp2Przych200Polska,
      s2->PIT28B_Przych200->PIT28B_pp2Przych200Zagranica,
      s2->PIT28B_PrzychPodatnika30->PIT28B_pp2PrzychPodatnika30Polska,
      s2->PIT28B_PrzychPodatnika30->PIT28B_pp2PrzychPodatnika30Zagranica,
      s2->PIT28B_PrzychPodatnika55->PIT28B_pp2PrzychPodatnika55Polska,
      s2->PIT28B_PrzychPodatnika55->PIT28B_pp2PrzychPodatnika55Zagranica,
      s2->PIT28B_PrzychPodatnika85->PIT28B_pp2PrzychPodatnika85Polska,
      s2->PIT28B_PrzychPodatnika85->PIT28B_pp2PrzychPodatnika85Zagranica,
      s2->PIT28B_PrzychPodatnika100->PIT28B_pp2PrzychPodatnika100Polska,
      s2->PIT28B_PrzychPodatnika100->PIT28B_pp2PrzychPodatnika100Zagranica,
      s2->PIT28B_PrzychPodatnika170->PIT28B_pp2PrzychPodatnika170Polska,
      s2->PIT28B_PrzychPodatnika170->PIT28B_pp2PrzychPodatnika170Zagranica,
      s2->PIT28B_PrzychPodatnika200->PIT28B_pp2PrzychPodatnika200Polska,
      s2->PIT28B_PrzychPodatnika200->PIT28B_pp2PrzychPodatnika200Zagranica,
      razem->PIT28B_RazemPrzychPodatnika30->PIT28B_pp2RazemPrzychPodatnika30Polska,
      razem->PIT28B_RazemPrzychPodatnika30->PIT28B_pp2RazemPrzychPodatnika30Zagranica,
      razem->PIT28B_RazemPrzychPodatnika55->PIT28B_pp2RazemPrzychPodatnika55Polska,
      razem->PIT28B_RazemPrzychPodatnika55->PIT28B_pp2RazemPrzychPodatnika55Zagranica,
      razem->PIT28B_RazemPrzychPodatnika85->PIT28B_pp2RazemPrzychPodatnika85Polska,
      razem->PIT28B_RazemPrzychPodatnika85->PIT28B_pp2RazemPrzychPodatnika85Zagranica,
      razem->PIT28B_RazemPrzychPodatnika100->PIT28B_pp2RazemPrzychPodatnika100Polska,
      razem->PIT28B_RazemPrzychPodatnika100->PIT28B_pp2RazemPrzychPodatnika100Zagranica,
      razem->PIT28B_RazemPrzychPodatnika170->PIT28B_pp2RazemPrzychPodatnika170Polska,
      razem->PIT28B_RazemPrzychPodatnika170->PIT28B_pp2RazemPrzychPodatnika170Zagranica,
      razem->PIT28B_RazemPrzychPodatnika200->PIT28B_pp2RazemPrzychPodatnika200Polska,
      razem->PIT28B_RazemPrzychPodatnika200->PIT28B_pp2RazemPrzychPodatnika200Zagranica};
}

// Ties the annex to the return it is attached to. When STypeFormul() holds for the main form,
// which the message words as "PIT-28" being struck out there, the exempt fields gathered in
// FListaPolNiewypelnianychNaS are not supposed to be filled in.
void TPIT28B::DoCheckErrors() {
  TZalacznikKogoData::DoCheckErrors();
  TFormNode* zeznanie = GetContextMainForm();
  // The null test has to come first, since an annex without a main form has nothing to be compared
  // with and the check is then skipped. The condition does not look at the year: that restriction
  // comes from the list, which InitializeChilds fills only in years with the flag set.
  if (zeznanie != nullptr && zeznanie->STypeFormul())
    AddErrorToFirstChecked(
        FListaPolNiewypelnianychNaS,
        TUserMsg{"Na zeznaniu skreślono \"PIT-28\" i wypełniono poz. %s na PIT-28/B - popraw dane.",
                 {}});
}

}  // namespace calc
