/*
 * Builds the node tree of one PIT-28/A annex, totals its revenue rows and reports gaps in what was
 * entered. TPIT28A::InitializeChilds makes the header fields and the rows, and each row makes its
 * own sub-positions in the same manner. On calculation the amounts move up from the sub-positions
 * into their row through TPIT28A_Wiersz::DoCalculate. The checks read those rows through
 * PodanoPrzychod, which ties the two descriptive texts to the revenue in both directions. The rows
 * of 12,5 % and the list used for a PIT-28S depend on the year, so both are settled while the tree
 * is built.
 */
#include "calc/forms/pit28/pit28a/pit28a.h"

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/fields/field_selection.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/pit28/pit28_amounts.h"

namespace calc {
namespace {

// Finds the annex that a text field belongs to, so that the field's own check can ask about
// revenue held elsewhere in the tree. The result can be null, so both callers test it before they
// use it.
TPIT28A* PIT28AWezla(const TFormNode* pNode) {
  return pNode != nullptr ? pNode->GetContextClass<TPIT28A>() : nullptr;
}

}  // namespace

// Reports a missing kind of activity once some revenue has been given. PodanoPrzychod(false) takes
// in the rental, sale and art. 17 rows as well as the business ones, so a rental amount of 8,5 %
// alone, with this field empty, is enough to raise the message.
void TPIT28A_Rodzaj::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  TPIT28A* annex = PIT28AWezla(this);
  // The null test has to stand before the last operand, which calls through annex. The scan of the
  // rows comes last, so it runs only when CheckAllErrors() holds and the field is empty.
  if (annex != nullptr && CheckAllErrors() && Empty() && annex->PodanoPrzychod(false))
    AddErr(errLow, TUserMsg{"Nie podano rodzaju prowadzonej działalności.", {}});
}

// Works as the check of TPIT28A_Rodzaj does but passes true, so only the six business rows count.
// With 100,00 of rental revenue alone the place may stay empty, while 100,00 in the business row
// of 8,5 % raises the message.
void TPIT28A_MiejsceProwadzenia::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  TPIT28A* annex = PIT28AWezla(this);
  if (annex != nullptr && CheckAllErrors() && Empty() && annex->PodanoPrzychod(true))
    AddErr(errLow, TUserMsg{"Nie podano miejsca prowadzenia działalności.", {}});
}

// Replaces the row's value with the sum of its amount fields. It walks Childs() instead of naming
// fields, so one method serves rows of two sub-positions and rows of four, and a new sub-position
// is counted without a change here. With 100,00 from Poland and 50,00 from abroad the row holds
// 150,00. A value put into the row by other means does not outlast a calculation.
void TPIT28A_Wiersz::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // Starts without a value and not at 0, which is what lets a row with nothing entered come out
  // empty. Starting at 0 would make untouched rows look filled in to PodanoPrzychod.
  Variant suma;
  // The type test guards the static_cast under it: a child that is not a TPFKwotowe is passed over
  // and adds nothing.
  for (TFormNode* dziecko : Childs())
    if (dziecko->Is<TPFKwotowe>())
      suma = VarAdd(suma, static_cast<TPFKwotowe*>(dziecko)->AsVariant());
  // Runs even when nothing was added, so a row whose sub-positions have all been emptied since the
  // last calculation loses its old sum. It also comes after the base calculation, so the sum is
  // the last value the row gets here.
  SetAsVariant(suma);
}

// Sets the pattern for the rows below: the base call first, then one MakeNode call per
// sub-position with this as the parent, which is what puts the node among the Childs() that
// DoCalculate adds up. The pointer is also kept in a member, because the annex names some
// sub-positions directly in its checks.
void TPIT28A_PrzychDG30::InitializeChilds() {
  TPIT28A_Wiersz::InitializeChilds();
  // Also the field on which TPIT28A::DoCheckErrors puts its message about missing revenue,
  // whatever rate the activity falls under, so the annex needs this node in every year.
  PIT28A_pp1PrzychDG30Polska = MakeNode<TPIT28A_pp1PrzychDG30Polska>(
      this,
      "Przychody z Polski z działalności prowadzonej na własne nazwisko opodatkowane stawką 3,0% "
      "NIEOBJĘTE ZWOLNIENIEM");
  // In each business row pp1 takes the revenue that is not exempt and pp2 the exempt revenue. Both
  // count towards the row, but only the pp2 fields go into FFieldList, so swapping them would
  // leave the totals right and put the PIT-28S message on the wrong amounts.
  PIT28A_pp2PrzychDG30Polska = MakeNode<TPIT28A_pp2PrzychDG30Polska>(
      this,
      "Przychody z Polski z działalności prowadzonej na własne nazwisko opodatkowane stawką 3,0% "
      "OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy");
  PIT28A_pp1PrzychDG30Zagranica = MakeNode<TPIT28A_pp1PrzychDG30Zagranica>(
      this,
      "Przychody z zagranicy z działalności prowadzonej na własne nazwisko opodatkowane stawką "
      "3,0% NIEOBJĘTE ZWOLNIENIEM");
  PIT28A_pp2PrzychDG30Zagranica = MakeNode<TPIT28A_pp2PrzychDG30Zagranica>(
      this,
      "Przychody z zagranicy z działalności prowadzonej na własne nazwisko opodatkowane stawką "
      "3,0% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy");
}

// The four nodes split the revenue twice, by origin and by exemption, so an amount belongs in
// exactly one of them. Exempt revenue from abroad goes into pp2 for Zagranica alone; entered in a
// second field too, it would be counted twice in the row.
void TPIT28A_PrzychDG55::InitializeChilds() {
  TPIT28A_Wiersz::InitializeChilds();
  PIT28A_pp1PrzychDG55Polska = MakeNode<TPIT28A_pp1PrzychDG55Polska>(
      this,
      "Przychody z Polski z działalności prowadzonej na własne nazwisko opodatkowane stawką 5,5% "
      "NIEOBJĘTE ZWOLNIENIEM");
  PIT28A_pp2PrzychDG55Polska = MakeNode<TPIT28A_pp2PrzychDG55Polska>(
      this,
      "Przychody z Polski z działalności prowadzonej na własne nazwisko opodatkowane stawką 5,5% "
      "OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy");
  PIT28A_pp1PrzychDG55Zagranica = MakeNode<TPIT28A_pp1PrzychDG55Zagranica>(
      this,
      "Przychody z zagranicy z działalności prowadzonej na własne nazwisko opodatkowane stawką "
      "5,5% NIEOBJĘTE ZWOLNIENIEM");
  PIT28A_pp2PrzychDG55Zagranica = MakeNode<TPIT28A_pp2PrzychDG55Zagranica>(
      this,
      "Przychody z zagranicy z działalności prowadzonej na własne nazwisko opodatkowane stawką "
      "5,5% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy");
}

// Rental revenue at the same 8,5 % is kept apart in TPIT28A_PrzychNajem85. The difference matters
// to the checks: an amount here makes the annex ask for the place of activity, an amount there
// does not.
void TPIT28A_PrzychDG85::InitializeChilds() {
  TPIT28A_Wiersz::InitializeChilds();
  PIT28A_pp1PrzychDG85Polska = MakeNode<TPIT28A_pp1PrzychDG85Polska>(
      this,
      "Przychody z Polski z działalności prowadzonej na własne nazwisko opodatkowane stawką 8,5% "
      "NIEOBJĘTE ZWOLNIENIEM");
  PIT28A_pp2PrzychDG85Polska = MakeNode<TPIT28A_pp2PrzychDG85Polska>(
      this,
      "Przychody z Polski z działalności prowadzonej na własne nazwisko opodatkowane stawką 8,5% "
      "OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy");
  PIT28A_pp1PrzychDG85Zagranica = MakeNode<TPIT28A_pp1PrzychDG85Zagranica>(
      this,
      "Przychody z zagranicy z działalności prowadzonej na własne nazwisko opodatkowane stawką "
      "8,5% NIEOBJĘTE ZWOLNIENIEM");
  PIT28A_pp2PrzychDG85Zagranica = MakeNode<TPIT28A_pp2PrzychDG85Zagranica>(
      this,
      "Przychody z zagranicy z działalności prowadzonej na własne nazwisko opodatkowane stawką "
      "8,5% OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy");
}

// The rate appears only in the names and captions, as no tax is computed here. They are all that
// keeps a sub-position with its rate, so the row's caption in TPIT28A and the ones here have to
// agree.
void TPIT28A_PrzychDG100::InitializeChilds() {
  TPIT28A_Wiersz::InitializeChilds();
  PIT28A_pp1PrzychDG100Polska = MakeNode<TPIT28A_pp1PrzychDG100Polska>(
      this,
      "Przychody z Polski z działalności prowadzonej na własne nazwisko opodatkowane stawką 10% "
      "NIEOBJĘTE ZWOLNIENIEM");
  PIT28A_pp2PrzychDG100Polska = MakeNode<TPIT28A_pp2PrzychDG100Polska>(
      this,
      "Przychody z Polski z działalności prowadzonej na własne nazwisko opodatkowane stawką 10% "
      "OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy");
  PIT28A_pp1PrzychDG100Zagranica = MakeNode<TPIT28A_pp1PrzychDG100Zagranica>(
      this,
      "Przychody z zagranicy z działalności prowadzonej na własne nazwisko opodatkowane stawką 10% "
      "NIEOBJĘTE ZWOLNIENIEM");
  PIT28A_pp2PrzychDG100Zagranica = MakeNode<TPIT28A_pp2PrzychDG100Zagranica>(
      this,
      "Przychody z zagranicy z działalności prowadzonej na własne nazwisko opodatkowane stawką 10% "
      "OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy");
}

// The four members have different types, so a node made with the wrong class does not fit its
// member and fails to compile. A caption swapped between two of them goes unnoticed, which calls
// for care when one of these methods is copied.
void TPIT28A_PrzychDG170::InitializeChilds() {
  TPIT28A_Wiersz::InitializeChilds();
  PIT28A_pp1PrzychDG170Polska = MakeNode<TPIT28A_pp1PrzychDG170Polska>(
      this,
      "Przychody z Polski z działalności prowadzonej na własne nazwisko opodatkowane stawką 17% "
      "NIEOBJĘTE ZWOLNIENIEM");
  PIT28A_pp2PrzychDG170Polska = MakeNode<TPIT28A_pp2PrzychDG170Polska>(
      this,
      "Przychody z Polski z działalności prowadzonej na własne nazwisko opodatkowane stawką 17% "
      "OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy");
  PIT28A_pp1PrzychDG170Zagranica = MakeNode<TPIT28A_pp1PrzychDG170Zagranica>(
      this,
      "Przychody z zagranicy z działalności prowadzonej na własne nazwisko opodatkowane stawką 17% "
      "NIEOBJĘTE ZWOLNIENIEM");
  PIT28A_pp2PrzychDG170Zagranica = MakeNode<TPIT28A_pp2PrzychDG170Zagranica>(
      this,
      "Przychody z zagranicy z działalności prowadzonej na własne nazwisko opodatkowane stawką 17% "
      "OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy");
}

// Last of the six rows that PodanoPrzychod(true) looks at. A further business rate would need a
// class like this one, a member and a MakeNode call in the annex, an entry in PodanoPrzychod and
// its pp2 fields in FFieldList.
void TPIT28A_PrzychDG200::InitializeChilds() {
  TPIT28A_Wiersz::InitializeChilds();
  PIT28A_pp1PrzychDG200Polska = MakeNode<TPIT28A_pp1PrzychDG200Polska>(
      this,
      "Przychody z Polski z działalności prowadzonej na własne nazwisko opodatkowane stawką 20% "
      "NIEOBJĘTE ZWOLNIENIEM");
  PIT28A_pp2PrzychDG200Polska = MakeNode<TPIT28A_pp2PrzychDG200Polska>(
      this,
      "Przychody z Polski z działalności prowadzonej na własne nazwisko opodatkowane stawką 20% "
      "OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy");
  PIT28A_pp1PrzychDG200Zagranica = MakeNode<TPIT28A_pp1PrzychDG200Zagranica>(
      this,
      "Przychody z zagranicy z działalności prowadzonej na własne nazwisko opodatkowane stawką 20% "
      "NIEOBJĘTE ZWOLNIENIEM");
  PIT28A_pp2PrzychDG200Zagranica = MakeNode<TPIT28A_pp2PrzychDG200Zagranica>(
      this,
      "Przychody z zagranicy z działalności prowadzonej na własne nazwisko opodatkowane stawką 20% "
      "OBJĘTE ZWOLNIENIEM na podstawie art. 21 ust. 6-13 ustawy");
}

// Rental revenue is not divided into exempt and not exempt, so origin is the only split. The row
// holds nothing but rental, and FFieldList can therefore name the row itself along with both
// sub-positions.
void TPIT28A_PrzychNajem85::InitializeChilds() {
  TPIT28A_Wiersz::InitializeChilds();
  PIT28A_ppPrzychNajem85Polska = MakeNode<TPIT28A_ppPrzychNajem85Polska>(
      this,
      "Przychody z Polski z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o podobnym "
      "charakterze");
  PIT28A_ppPrzychNajem85Zagranica = MakeNode<TPIT28A_ppPrzychNajem85Zagranica>(
      this,
      "Przychody z zagranicy z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o podobnym "
      "charakterze");
}

// The annex makes this row only when StawkaRyczaltu125() holds, so in other years this method has
// no node to run on.
void TPIT28A_PrzychNajem125::InitializeChilds() {
  TPIT28A_Wiersz::InitializeChilds();
  PIT28A_ppPrzychNajem125Polska = MakeNode<TPIT28A_ppPrzychNajem125Polska>(
      this,
      "Przychody z Polski z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o podobnym "
      "charakterze opodatkowane stawką 12,5%");
  PIT28A_ppPrzychNajem125Zagranica = MakeNode<TPIT28A_ppPrzychNajem125Zagranica>(
      this,
      "Przychody z zagranicy z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o podobnym "
      "charakterze opodatkowane stawką 12,5%");
}

// Split by origin alone, like the rental rows. Revenue here asks for the kind of activity but not
// for its place, because PodanoPrzychod adds this row only when called with false.
void TPIT28A_PrzychSprzedProdRosliZwierz20::InitializeChilds() {
  TPIT28A_Wiersz::InitializeChilds();
  PIT28A_ppPrzychSprzedProdRosliZwierz20Polska =
      MakeNode<TPIT28A_ppPrzychSprzedProdRosliZwierz20Polska>(
          this,
          "Przychody z Polski ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych");
  PIT28A_ppPrzychSprzedProdRosliZwierz20Zagranica =
      MakeNode<TPIT28A_ppPrzychSprzedProdRosliZwierz20Zagranica>(
          this,
          "Przychody z zagranicy ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych");
}

// First of the art. 17 rows, whose revenue is set by the tax authority. The ordinary row of 2,0 %
// above is a separate sum, and neither row includes the other.
void TPIT28A_Przych20art17::InitializeChilds() {
  TPIT28A_Wiersz::InitializeChilds();
  PIT28A_ppPrzych20art17Polska = MakeNode<TPIT28A_ppPrzych20art17Polska>(
      this,
      "Przychód z Polski określony przez organ podatkowy na podstawie art. 17 ustawy według stawki "
      "2,0% ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych");
  PIT28A_ppPrzych20art17Zagranica = MakeNode<TPIT28A_ppPrzych20art17Zagranica>(
      this,
      "Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy według "
      "stawki 2,0% ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych");
}

// As in the other art. 17 rows there is no pair of exempt and not exempt fields, so the prefix is
// a plain pp without a number.
void TPIT28A_Przych30art17::InitializeChilds() {
  TPIT28A_Wiersz::InitializeChilds();
  PIT28A_ppPrzych30art17Polska = MakeNode<TPIT28A_ppPrzych30art17Polska>(
      this,
      "Przychód z Polski określony przez organ podatkowy na podstawie art. 17 ustawy według stawki "
      "3,0% z działalności gospodarczej");
  PIT28A_ppPrzych30art17Zagranica = MakeNode<TPIT28A_ppPrzych30art17Zagranica>(
      this,
      "Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy według "
      "stawki 3,0% z działalności gospodarczej");
}

// Like the art. 17 rows of 3,0, 10, 17 and 20 %, this one is not in FFieldList, so an amount here
// raises nothing on a return filed as PIT-28S.
void TPIT28A_Przych55art17::InitializeChilds() {
  TPIT28A_Wiersz::InitializeChilds();
  PIT28A_ppPrzych55art17Polska = MakeNode<TPIT28A_ppPrzych55art17Polska>(
      this,
      "Przychód z Polski określony przez organ podatkowy na podstawie art. 17 ustawy według stawki "
      "5,5% z działalności gospodarczej");
  PIT28A_ppPrzych55art17Zagranica = MakeNode<TPIT28A_ppPrzych55art17Zagranica>(
      this,
      "Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy według "
      "stawki 5,5% z działalności gospodarczej");
}

// The one art. 17 row with four sub-positions, because 8,5 % serves both business and rental. They
// have to stay apart, as only the rental pair is in FFieldList: with 300,00 from business and
// 200,00 from rental the row holds 500,00, and the PIT-28S message concerns the 200,00 alone.
void TPIT28A_Przych85art17::InitializeChilds() {
  TPIT28A_Wiersz::InitializeChilds();
  PIT28A_ppPrzych85art17DGPolska = MakeNode<TPIT28A_ppPrzych85art17DGPolska>(
      this,
      "Przychód z Polski określony przez organ podatkowy na podstawie art. 17 ustawy według stawki "
      "8,5% z działalności gospodarczej");
  PIT28A_ppPrzych85art17DGZagranica = MakeNode<TPIT28A_ppPrzych85art17DGZagranica>(
      this,
      "Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy według "
      "stawki 8,5% z działalności gospodarczej");
  PIT28A_ppPrzych85art17NajemPolska = MakeNode<TPIT28A_ppPrzych85art17NajemPolska>(
      this,
      "Przychód z Polski określony przez organ podatkowy na podstawie art. 17 ustawy według stawki "
      "8,5% z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o podobnym charakterze");
  PIT28A_ppPrzych85art17NajemZagranica = MakeNode<TPIT28A_ppPrzych85art17NajemZagranica>(
      this,
      "Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy według "
      "stawki 8,5% z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o podobnym "
      "charakterze");
}

// The captions speak of business, yet PodanoPrzychod(true) does not look at this row or any other
// art. 17 row. Revenue here asks for the kind of activity only.
void TPIT28A_Przych100art17::InitializeChilds() {
  TPIT28A_Wiersz::InitializeChilds();
  PIT28A_ppPrzych100art17Polska = MakeNode<TPIT28A_ppPrzych100art17Polska>(
      this,
      "Przychód z Polski określony przez organ podatkowy na podstawie art. 17 ustawy według stawki "
      "10% z działalności gospodarczej");
  PIT28A_ppPrzych100art17Zagranica = MakeNode<TPIT28A_ppPrzych100art17Zagranica>(
      this,
      "Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy według "
      "stawki 10% z działalności gospodarczej");
}

// Unlike the other art. 17 rows whose captions name only business, this one stands in FFieldList
// with both its sub-positions and the row itself, so any of the three can draw the PIT-28S
// message.
void TPIT28A_Przych125art17::InitializeChilds() {
  TPIT28A_Wiersz::InitializeChilds();
  PIT28A_ppPrzych125art17Polska = MakeNode<TPIT28A_ppPrzych125art17Polska>(
      this,
      "Przychód z Polski określony przez organ podatkowy na podstawie art. 17 ustawy według stawki "
      "12,5% z działalności gospodarczej");
  PIT28A_ppPrzych125art17Zagranica = MakeNode<TPIT28A_ppPrzych125art17Zagranica>(
      this,
      "Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy według "
      "stawki 12,5% z działalności gospodarczej");
}

// DoCalculate relies on these nodes being there: before this method has run, the row has neither
// of them to add.
void TPIT28A_Przych170art17::InitializeChilds() {
  TPIT28A_Wiersz::InitializeChilds();
  PIT28A_ppPrzych170art17Polska = MakeNode<TPIT28A_ppPrzych170art17Polska>(
      this,
      "Przychód z Polski określony przez organ podatkowy na podstawie art. 17 ustawy według stawki "
      "17% z działalności gospodarczej");
  PIT28A_ppPrzych170art17Zagranica = MakeNode<TPIT28A_ppPrzych170art17Zagranica>(
      this,
      "Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy według "
      "stawki 17% z działalności gospodarczej");
}

// The base call comes first here as in every row, so whatever it sets up is in place before the
// sub-positions are added.
void TPIT28A_Przych200art17::InitializeChilds() {
  TPIT28A_Wiersz::InitializeChilds();
  PIT28A_ppPrzych200art17Polska = MakeNode<TPIT28A_ppPrzych200art17Polska>(
      this,
      "Przychód z Polski określony przez organ podatkowy na podstawie art. 17 ustawy według stawki "
      "20% z działalności gospodarczej");
  PIT28A_ppPrzych200art17Zagranica = MakeNode<TPIT28A_ppPrzych200art17Zagranica>(
      this,
      "Przychód z zagranicy określony przez organ podatkowy na podstawie art. 17 ustawy według "
      "stawki 20% z działalności gospodarczej");
}

// Makes the header fields, then the two texts, then the revenue rows, and fills FFieldList last,
// because the list reads pointers out of rows that must exist by then. Making a new row here is
// not enough for the checks to see it; PodanoPrzychod and FFieldList name their rows one by one.
void TPIT28A::InitializeChilds() {
  TZalacznikKogoData::InitializeChilds();
  SetCaption("PIT-28/A");
  // The version and the two rows of 12,5 % hang on the same condition: a year with that rate gets
  // version 18 and both rows, a year without it gets version 17 and neither. The condition has to
  // change in all three places together, or the rows and the version would disagree.
  SetVersion(StawkaRyczaltu125() ? "18" : "17");
  DaneIdentyfikacyjne = MakeNode<TDaneIdentyfikacyjneOsobyFizycznej>(this, "Dane identyfikacyjne");
  // NrIdent is reached through the node just made, so these two settings have to follow its
  // MakeNode call. Both kinds of number are enabled, NIP here and PESEL next.
  DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
  DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(true);
  Rok = MakeNode<TPIT28A_Rok>(this, "Rok");
  PIT28A_Rodzaj = MakeNode<TPIT28A_Rodzaj>(
      this,
      "Rodzaj prowadzonej działalności (np. ślusarstwo, usługi budowlane, handel artykułami "
      "spożywczymi, najem, dzierżawa)");
  PIT28A_MiejsceProwadzenia =
      MakeNode<TPIT28A_MiejsceProwadzenia>(this, "Miejsce prowadzenia działalności");
  PIT28A_PrzychDG30 = MakeNode<TPIT28A_PrzychDG30>(
      this, "Przychód z działalności prowadzonej na własne nazwisko według stawki: 3,0%");
  PIT28A_PrzychDG55 = MakeNode<TPIT28A_PrzychDG55>(
      this, "Przychód z działalności prowadzonej na własne nazwisko według stawki: 5,5%");
  PIT28A_PrzychDG85 = MakeNode<TPIT28A_PrzychDG85>(
      this, "Przychód z działalności prowadzonej na własne nazwisko według stawki: 8,5%");
  PIT28A_PrzychDG100 = MakeNode<TPIT28A_PrzychDG100>(
      this, "Przychód z działalności prowadzonej na własne nazwisko według stawki: 10%");
  PIT28A_PrzychDG170 = MakeNode<TPIT28A_PrzychDG170>(
      this, "Przychód z działalności prowadzonej na własne nazwisko według stawki: 17%");
  PIT28A_PrzychDG200 = MakeNode<TPIT28A_PrzychDG200>(
      this, "Przychód z działalności prowadzonej na własne nazwisko według stawki: 20%");
  PIT28A_PrzychNajem85 =
      MakeNode<TPIT28A_PrzychNajem85>(this,
                                      "Przychody z najmu, podnajmu, dzierżawy, poddzierżawy lub "
                                      "innych umów o podobnym charakterze według stawki: 8,5%");
  // In a year without the rate the member keeps the nullptr of its declaration, so a null pointer
  // is the sign that the row is absent.
  if (StawkaRyczaltu125())
    PIT28A_PrzychNajem125 =
        MakeNode<TPIT28A_PrzychNajem125>(this,
                                         "Przychody z najmu, podnajmu, dzierżawy, poddzierżawy lub "
                                         "innych umów o podobnym charakterze według stawki: 12,5%");
  PIT28A_PrzychSprzedProdRosliZwierz20 = MakeNode<TPIT28A_PrzychSprzedProdRosliZwierz20>(
      this,
      "Przychody ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych według stawki: "
      "2,0%");
  PIT28A_Przych20art17 = MakeNode<TPIT28A_Przych20art17>(
      this,
      "Przychody określone przez organ podatkowy na podstawie art. 17 ustawy według stawki: 2,0%");
  PIT28A_Przych30art17 = MakeNode<TPIT28A_Przych30art17>(
      this,
      "Przychody określone przez organ podatkowy na podstawie art. 17 ustawy według stawki: 3,0%");
  PIT28A_Przych55art17 = MakeNode<TPIT28A_Przych55art17>(
      this,
      "Przychody określone przez organ podatkowy na podstawie art. 17 ustawy według stawki: 5,5%");
  PIT28A_Przych85art17 = MakeNode<TPIT28A_Przych85art17>(
      this,
      "Przychody określone przez organ podatkowy na podstawie art. 17 ustawy według stawki: 8,5%");
  PIT28A_Przych100art17 = MakeNode<TPIT28A_Przych100art17>(
      this,
      "Przychody określone przez organ podatkowy na podstawie art. 17 ustawy według stawki: 10%");
  // Keeps the art. 17 rows in rising order of rate, between 10 and 17 %, in the years that have
  // this one.
  if (StawkaRyczaltu125())
    PIT28A_Przych125art17 =
        MakeNode<TPIT28A_Przych125art17>(this,
                                         "Przychody określone przez organ podatkowy na podstawie "
                                         "art. 17 ustawy według stawki: 12,5%");
  PIT28A_Przych170art17 = MakeNode<TPIT28A_Przych170art17>(
      this,
      "Przychody określone przez organ podatkowy na podstawie art. 17 ustawy według stawki: 17%");
  PIT28A_Przych200art17 = MakeNode<TPIT28A_Przych200art17>(
      this,
      "Przychody określone przez organ podatkowy na podstawie art. 17 ustawy według stawki: 20%");
  // In a year without this flag the list stays empty, and the PIT-28S check in DoCheckErrors has
  // no position to name. Nodes meant for every year belong above this return, or those years would
  // go without them.
  if (!ThisYear().ZeznaniaPrzedsiebiorstwaWSpadku) return;
  // The order matters, because the message goes to the first entry that is filled in.
  // Sub-positions stand ahead of their row, so it lands where the amount was typed and not on the
  // computed sum. The business rows give only their pp2 fields and are not listed themselves,
  // since pp1 revenue alone also fills the row and should draw no message. The 8,5 % art. 17 row
  // is left out for the same reason, with only its rental pair named.
  FFieldList = {
      PIT28A_PrzychDG30->PIT28A_pp2PrzychDG30Polska,
      PIT28A_PrzychDG30->PIT28A_pp2PrzychDG30Zagranica,
      PIT28A_PrzychDG55->PIT28A_pp2PrzychDG55Polska,
      PIT28A_PrzychDG55->PIT28A_pp2PrzychDG55Zagranica,
      PIT28A_PrzychDG85->PIT28A_pp2PrzychDG85Polska,
      PIT28A_PrzychDG85->PIT28A_pp2PrzychDG85Zagranica,
      PIT28A_PrzychDG100->PIT28A_pp2PrzychDG100Polska,
      PIT28A_PrzychDG100->PIT28A_pp2PrzychDG100Zagranica,
      PIT28A_PrzychDG170->PIT28A_pp2PrzychDG170Polska,
      PIT28A_PrzychDG170->PIT28A_pp2PrzychDG170Zagranica,
      PIT28A_PrzychDG200->PIT28A_pp2PrzychDG200Polska,
      PIT28A_PrzychDG200->PIT28A_pp2PrzychDG200Zagranica,
      PIT28A_PrzychNajem85->PIT28A_ppPrzychNajem85Polska,
      PIT28A_PrzychNajem85->PIT28A_ppPrzychNajem85Zagranica,
      PIT28A_PrzychNajem85,
      PIT28A_PrzychNajem125->PIT28A_ppPrzychNajem125Polska,
      PIT28A_PrzychNajem125->PIT28A_ppPrzychNajem125Zagranica,
      PIT28A_PrzychNajem125,
      PIT28A_PrzychSprzedProdRosliZwierz20->PIT28A_ppPrzychSprzedProdRosliZwierz20Polska,
      PIT28A_PrzychSprzedProdRosliZwierz20->PIT28A_ppPrzychSprzedProdRosliZwierz20Zagranica,
      PIT28A_PrzychSprzedProdRosliZwierz20,
      PIT28A_Przych20art17->PIT28A_ppPrzych20art17Polska,
      PIT28A_Przych20art17->PIT28A_ppPrzych20art17Zagranica,
      PIT28A_Przych20art17,
      PIT28A_Przych85art17->PIT28A_ppPrzych85art17NajemPolska,
      PIT28A_Przych85art17->PIT28A_ppPrzych85art17NajemZagranica,
      PIT28A_Przych125art17->PIT28A_ppPrzych125art17Polska,
      PIT28A_Przych125art17->PIT28A_ppPrzych125art17Zagranica,
      PIT28A_Przych125art17};
}

// Goes through the rows and stops at the first one filled in. It tests the rows and not their
// sub-positions, so the sums have to be up to date when it is called. The message in DoCheckErrors
// tells the user to enter 0,00 when there was no revenue, so a row of 0,00 is meant to count as
// given.
bool TPIT28A::PodanoPrzychod(bool pTylkoDG) {
  // These six are tried whatever the argument is, and all of them are made in every year.
  std::vector<TFormNode*> wiersze = {PIT28A_PrzychDG30,  PIT28A_PrzychDG55,  PIT28A_PrzychDG85,
                                     PIT28A_PrzychDG100, PIT28A_PrzychDG170, PIT28A_PrzychDG200};
  // Nine more rows: rental of 8,5 %, the sale of products and seven of the eight art. 17 rows.
  // They too exist in every year, so the vector holds no null once the tree is built.
  if (!pTylkoDG)
    wiersze.insert(wiersze.end(), {PIT28A_PrzychNajem85, PIT28A_PrzychSprzedProdRosliZwierz20,
                                   PIT28A_Przych20art17, PIT28A_Przych30art17, PIT28A_Przych55art17,
                                   PIT28A_Przych85art17, PIT28A_Przych100art17,
                                   PIT28A_Przych170art17, PIT28A_Przych200art17});
  // One filled row settles the answer, so the order of the vector affects only how soon the loop
  // ends.
  for (TFormNode* wiersz : wiersze)
    if (CzyZaznaczone(wiersz)) return true;
  return false;
}

// Holds the checks that need the annex as a whole. The first is the reverse of those on the two
// text fields: they report revenue without a description, this one a description without revenue.
// They cannot both speak for the same data, since the former need PodanoPrzychod to be true and
// this one needs it false.
void TPIT28A::DoCheckErrors() {
  TZalacznikKogoData::DoCheckErrors();
  // Either text is enough, so a place without a kind still calls for revenue. The argument is
  // false, so rental revenue satisfies the check even when only a place is given. No row is filled
  // that the message could be attached to, so it goes to a fixed field in the first row.
  if (CheckAllErrors() &&
      (CzyZaznaczone(PIT28A_Rodzaj) || CzyZaznaczone(PIT28A_MiejsceProwadzenia)) &&
      !PodanoPrzychod(false))
    PIT28A_PrzychDG30->PIT28A_pp1PrzychDG30Polska->AddErr(
        errLow, TUserMsg{"Nie podano przychodu w odpowiedniej pozycji. Jeśli przychodu nie było, "
                         "wpisz 0,00.",
                         {}});
  // Not tied to CheckAllErrors(), unlike the check above. The annex may have no main form in its
  // context, hence the null test.
  TFormNode* zeznanie = GetContextMainForm();
  // Only one field is named at a time. With exempt revenue in the 3,0 % row and rental revenue as
  // well, the message goes to the 3,0 % sub-position, and the rental one comes up after that is
  // cleared. No argument is given here for the %s, so the number of the position is left to
  // AddErrorToFirstChecked.
  if (zeznanie != nullptr && zeznanie->STypeFormul())
    AddErrorToFirstChecked(
        FFieldList,
        TUserMsg{"Na zeznaniu skreślono \"PIT-28\" i wypełniono poz. %s na PIT-28/A - popraw dane.",
                 {}});
}

}  // namespace calc
