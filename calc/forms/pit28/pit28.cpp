/*
 * Builds the node tree of the PIT-28 return, checks it and restores its annexes. InitializeChilds
 * creates the positions in the order of the form, with the year's flags and StawkaRyczaltu125()
 * deciding which optional ones exist. In years with returns of an enterprise in inheritance it
 * ends by filling two lists of positions, one for each title that can remain on the form.
 * DoCheckErrors later reads the two strike-outs and picks the list that goes with the remaining
 * title. RecreateZalaczniki works on the annex containers made at the end of InitializeChilds, so
 * the tree has to be built before it runs.
 */
#include "calc/forms/pit28/pit28.h"

#include <initializer_list>

#include "calc/engine/fields/field_selection.h"
#include "calc/engine/year/tax_year.h"

namespace calc {

// Gets from a node to the return it belongs to through the node's context. A null node gives null,
// so a caller may pass an optional pointer straight in, but has to test the result before using
// it.
TPIT28* PIT28Wezla(const TFormNode* pNode) {
  return pNode != nullptr ? pNode->GetContextClass<TPIT28>() : nullptr;
}

// True when the title "PIT-28" is struck out and "PIT-28S" is left standing, which makes the
// return a PIT-28S. With both struck, neither struck, or no strike-out nodes in this year the
// result is false, and the return counts as an ordinary PIT-28. The null tests stand before the
// Value() calls because && stops at the first false operand.
bool TPIT28::GetSTypeFormul() {
  return PIT28_SkresleniePIT28 != nullptr && PIT28_SkresleniePIT28->Value() &&
         PIT28_SkresleniePIT28S != nullptr && !PIT28_SkresleniePIT28S->Value();
}

// Reads the choice made in the node for the purpose of filing. There is no null test, so it may be
// called once InitializeChilds has created that node.
bool TPIT28::IsKorekta() { return PIT28_CelZlozeniaFormularza->KorektaZeznania->Value(); }

// Runs the inherited checks first, then makes sure that exactly one of the two titles is struck
// out, and at last that no position foreign to the remaining title is filled in. The last step
// relies on the lists built by UtworzListyNieWypelnianych.
void TPIT28::DoCheckErrors() {
  TFormularzKogoData::DoCheckErrors();
  // Years without the strike-outs have one title and empty lists, since the nodes and the lists
  // depend on the same year flag. There is nothing more to check then.
  if (PIT28_SkresleniePIT28 == nullptr || PIT28_SkresleniePIT28S == nullptr) return;
  const bool skreslony28 = PIT28_SkresleniePIT28->Value();
  const bool skreslony28s = PIT28_SkresleniePIT28S->Value();
  // Equal values cover both wrong states in one test: true and true means both titles are struck,
  // false and false means none is. The message below is chosen by looking at one of them, as the
  // other is known to be the same.
  if (skreslony28 == skreslony28s) {
    // The error is attached to the first strike-out in both cases, so the user sees a single error
    // for the pair and not one on each node.
    PIT28_SkresleniePIT28->AddErr(
        errHigh, TUserMsg{skreslony28 ? "Skreślono jednocześnie \"PIT-28\" i \"PIT-28S\"."
                                      : "Nie skreślono żadnego z \"PIT-28\" i \"PIT-28S\".",
                          {}});
    // While the title is undecided neither list applies, so checking the positions would report
    // errors that depend on a guess.
    return;
  }
  // From here exactly one title is struck. A struck "PIT-28" leaves a PIT-28S, so the list of
  // positions not filled in on a PIT-28S is used; for example a number entered in PIT28_IloscPITD
  // belongs to that list. In the other branch the list holds one node, the signature of the
  // succession manager. The %s in the text is passed on unfilled, with an empty argument list.
  if (skreslony28)
    AddErrorToFirstChecked(
        FListaNIEwypenianychNaPIT28S,
        TUserMsg{"Skreślono \"PIT-28\" i wypełniono poz. %s - popraw dane.", {}});
  else
    AddErrorToFirstChecked(
        FListaNIEwypenianychNaPIT28,
        TUserMsg{"Skreślono \"PIT-28S\" i wypełniono poz. %s - popraw dane.", {}});
}

// Creates the whole tree of the return. Later steps use nodes made by earlier ones: the caption of
// the paid advances reads the position numbers of the monthly rows, and the lists for the PIT-28S
// copy pointers to nodes from all over the form. A new position therefore has to be created before
// anything that refers to it.
void TPIT28::InitializeChilds() {
  // The base class sets up its own part of the form before the positions of this return are added.
  TFormularzKogoData::InitializeChilds();
  SetCaption("PIT-28");
  const YearTraits& rok = ThisYear();
  // The same flag that brings in the strike-outs also selects the version of the form: "21" with
  // returns of an enterprise in inheritance, "20" without them.
  SetVersion(rok.ZeznaniaPrzedsiebiorstwaWSpadku ? "21" : "20");
  PIT28_DaneIdentyfikacyjne = MakeNode<TPIT28_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania>(
      this, "Dane identyfikacyjne");
  // NrIdent is used right after MakeNode returns, so the identification node must already have its
  // own children by then. Both kinds of identifier, NIP and PESEL, are enabled for this return.
  PIT28_DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
  PIT28_DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(true);
  PIT28_NrDokumentu = MakeNode<TPFTekst>(this, "Nr dokumentu");
  PIT28_Rok = MakeNode<TPIT28_Rok>(this, "Rok");
  PIT28_Rok->SetRequired(true);
  PIT28_UrzadSkarbowy = MakeNode<TUrzadSkarbowy>(
      this,
      "Urząd ...\r\n(ustalony według miejsca zamieszkania w ostatnim dniu roku podatkowego, a gdy "
      "zamieszkanie na terytorium Rzeczypospolitej Polskiej ustało przed tym dniem - według "
      "ostatniego miejsca zamieszkania na jej terytorium; urząd skarbowy właściwy w sprawach "
      "opodatkowania osób zagranicznych)");
  // IsKorekta reads this node without a null test, which is why it is created in every year and
  // not under a flag.
  PIT28_CelZlozeniaFormularza = MakeNode<TCelZlozeniaFormularza>(this, "Cel złożenia formularza");
  // DoCheckErrors and GetSTypeFormul take the absence of these two nodes as a sign that the year
  // knows no PIT-28S. They have to be created together, as one without the other would switch the
  // title check off.
  if (rok.ZeznaniaPrzedsiebiorstwaWSpadku) {
    PIT28_SkresleniePIT28 = MakeNode<TPIT28_SkresleniePIT28>(this, "Skreśl: \"PIT-28\"");
    PIT28_SkresleniePIT28S = MakeNode<TPIT28_SkresleniePIT28S>(this, "Skreśl: \"PIT-28S\"");
  }
  // Revenue from business run in the taxpayer's own name, one row for each of six rates from 3,0%
  // to 20%. No row for 2,0% or 12,5% is made in this group: the first rate appears with the
  // processed products, the second with the rental revenue. UtworzListyNieWypelnianych takes the
  // third and fourth child of each of these rows by index, so a change in the order of their
  // children changes what it lists.
  PIT28_PrzychDG30 = MakeNode<TPIT28_PrzychDG30>(
      this, "Przychody z działalności prowadzonej na własne nazwisko według stawki: 3,0%");
  PIT28_PrzychDG55 = MakeNode<TPIT28_PrzychDG55>(
      this, "Przychody z działalności prowadzonej na własne nazwisko według stawki: 5,5%");
  PIT28_PrzychDG85 = MakeNode<TPIT28_PrzychDG85>(
      this, "Przychody z działalności prowadzonej na własne nazwisko według stawki: 8,5%");
  PIT28_PrzychDG100 = MakeNode<TPIT28_PrzychDG100>(
      this, "Przychody z działalności prowadzonej na własne nazwisko według stawki: 10%");
  PIT28_PrzychDG170 = MakeNode<TPIT28_PrzychDG170>(
      this, "Przychody z działalności prowadzonej na własne nazwisko według stawki: 17%");
  PIT28_PrzychDG200 = MakeNode<TPIT28_PrzychDG200>(
      this, "Przychody z działalności prowadzonej na własne nazwisko według stawki: 20%");
  PIT28_OgolemPrzychodDG = MakeNode<TPIT28_OgolemPrzychodDG>(
      this, "Przychody z działalności prowadzonej na własne nazwisko Ogółem przychody");
  // The partnership rows repeat the six rates of the own-name business and must keep the same
  // layout of children, because the list for the PIT-28S reads them by the same indexes.
  PIT28_PrzychSP30 = MakeNode<TPIT28_PrzychSP30>(
      this,
      "Przychody z działalności prowadzonej w formie spółki(ek) osób fizycznych, w której(ych) "
      "podatnik jest wspólnikiem według stawki: 3,0%");
  PIT28_PrzychSP55 = MakeNode<TPIT28_PrzychSP55>(
      this,
      "Przychody z działalności prowadzonej w formie spółki(ek) osób fizycznych, w której(ych) "
      "podatnik jest wspólnikiem według stawki: 5,5%");
  PIT28_PrzychSP85 = MakeNode<TPIT28_PrzychSP85>(
      this,
      "Przychody z działalności prowadzonej w formie spółki(ek) osób fizycznych, w której(ych) "
      "podatnik jest wspólnikiem według stawki: 8,5%");
  PIT28_PrzychSP100 = MakeNode<TPIT28_PrzychSP100>(
      this,
      "Przychody z działalności prowadzonej w formie spółki(ek) osób fizycznych, w której(ych) "
      "podatnik jest wspólnikiem według stawki: 10%");
  PIT28_PrzychSP170 = MakeNode<TPIT28_PrzychSP170>(
      this,
      "Przychody z działalności prowadzonej w formie spółki(ek) osób fizycznych, w której(ych) "
      "podatnik jest wspólnikiem według stawki: 17%");
  PIT28_PrzychSP200 = MakeNode<TPIT28_PrzychSP200>(
      this,
      "Przychody z działalności prowadzonej w formie spółki(ek) osób fizycznych, w której(ych) "
      "podatnik jest wspólnikiem według stawki: 20%");
  PIT28_OgolemPrzychodSP = MakeNode<TPIT28_OgolemPrzychodSP>(
      this,
      "Przychody z działalności prowadzonej w formie spółki(ek) osób fizycznych, w której(ych) "
      "podatnik jest wspólnikiem Ogółem przychody");
  // Rental revenue. The row at 8,5% exists in every year, while the one at 12,5% below depends on
  // the year.
  PIT28_PrzychNajem85 =
      MakeNode<TPIT28_PrzychNajem85>(this,
                                     "Przychody z najmu, podnajmu, dzierżawy, poddzierżawy lub "
                                     "innych umów o podobnym charakterze według stawki: 8,5%");
  // This condition comes back for every node of the 12,5% rate: the rental row, the total by rate,
  // the revenue under art. 17, both shares, the deduction, the base and the tax. They appear or
  // are missing together, so code that reads one of them needs the same condition or a null test.
  if (StawkaRyczaltu125())
    PIT28_PrzychNajem125 =
        MakeNode<TPIT28_PrzychNajem125>(this,
                                        "Przychody z najmu, podnajmu, dzierżawy, poddzierżawy lub "
                                        "innych umów o podobnym charakterze według stawki: 12,5%");
  PIT28_OgolemPrzychodNajem = MakeNode<TPIT28_OgolemPrzychodNajem>(
      this,
      "Przychody z najmu, podnajmu, dzierżawy, poddzierżawy lub innych umów o podobnym charakterze "
      "Ogółem przychody");
  // Processed plant and animal products have a single rate, 2,0%, yet the group keeps a separate
  // total row after it, like the groups with several rates.
  PIT28_PrzychSprzedProdRosliZwierz20 = MakeNode<TPIT28_PrzychSprzedProdRosliZwierz20>(
      this,
      "Przychody ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych według stawki: "
      "2,0%");
  PIT28_OgolemPrzychodSprzedProdRosliZwierz = MakeNode<TPIT28_OgolemPrzychodSprzedProdRosliZwierz>(
      this,
      "Przychody ze sprzedaży przetworzonych produktów roślinnych i zwierzęcych Ogółem przychody");
  // The captions of the totals by rate name the rate alone. The captions of the percentage shares
  // further down refer to the same rows as "Razem - według stawki", which is how the two can be
  // matched.
  PIT28_PrzychRazem20 = MakeNode<TPIT28_PrzychRazem20>(this, "według stawki: 2,0%");
  PIT28_PrzychRazem30 = MakeNode<TPIT28_PrzychRazem30>(this, "według stawki: 3,0%");
  PIT28_PrzychRazem55 = MakeNode<TPIT28_PrzychRazem55>(this, "według stawki: 5,5%");
  PIT28_PrzychRazem85 = MakeNode<TPIT28_PrzychRazem85>(this, "według stawki: 8,5%");
  PIT28_PrzychRazem100 = MakeNode<TPIT28_PrzychRazem100>(this, "według stawki: 10%");
  if (StawkaRyczaltu125())
    PIT28_PrzychRazem125 = MakeNode<TPIT28_PrzychRazem125>(this, "według stawki: 12,5%");
  PIT28_PrzychRazem170 = MakeNode<TPIT28_PrzychRazem170>(this, "według stawki: 17%");
  PIT28_PrzychRazem200 = MakeNode<TPIT28_PrzychRazem200>(this, "według stawki: 20%");
  PIT28_RazemOgolemPrzychody = MakeNode<TPIT28_RazemOgolemPrzychody>(this, "Ogółem przychody");
  // Revenue set by the tax authority under art. 17 is kept apart from the revenue the taxpayer
  // declares. It has its own row for each rate and its own total, PIT28_Art17PrzychodyOgolem, and
  // that total enters the denominator of the shares below.
  PIT28_Przych20art17 = MakeNode<TPIT28_Przych20art17>(
      this,
      "Przychód określony przez organ podatkowy na podstawie art. 17 ustawy według stawki 2,0% ze "
      "sprzedaży przetworzonych produktów roślinnych i zwierzęcych");
  PIT28_Przych30art17 =
      MakeNode<TPIT28_Przych30art17>(this,
                                     "Przychód określony przez organ podatkowy na podstawie art. "
                                     "17 ustawy według stawki 3,0% z działalności gospodarczej");
  PIT28_Przych55art17 =
      MakeNode<TPIT28_Przych55art17>(this,
                                     "Przychód określony przez organ podatkowy na podstawie art. "
                                     "17 ustawy według stawki 5,5% z działalności gospodarczej");
  // The caption of this row does not limit it to business activity, unlike those of its neighbours
  // from 3,0% up. The row also has rental parts, which UtworzListyNieWypelnianych lists one by
  // one.
  PIT28_Przych85art17 = MakeNode<TPIT28_Przych85art17>(
      this,
      "Przychody określone przez organ podatkowy na podstawie art. 17 ustawy według stawki: 8,5%");
  PIT28_Przych100art17 =
      MakeNode<TPIT28_Przych100art17>(this,
                                      "Przychód określony przez organ podatkowy na podstawie art. "
                                      "17 ustawy według stawki 10% z działalności gospodarczej");
  if (StawkaRyczaltu125())
    PIT28_Przych125art17 = MakeNode<TPIT28_Przych125art17>(
        this,
        "Przychód określony przez organ podatkowy na podstawie art. 17 ustawy według stawki 12,5% "
        "z działalności gospodarczej");
  PIT28_Przych170art17 =
      MakeNode<TPIT28_Przych170art17>(this,
                                      "Przychód określony przez organ podatkowy na podstawie art. "
                                      "17 ustawy według stawki 17% z działalności gospodarczej");
  PIT28_Przych200art17 =
      MakeNode<TPIT28_Przych200art17>(this,
                                      "Przychód określony przez organ podatkowy na podstawie art. "
                                      "17 ustawy według stawki 20% z działalności gospodarczej");
  PIT28_Art17PrzychodyOgolem = MakeNode<TPIT28_Art17PrzychodyOgolem>(
      this,
      "Przychody określone przez organ podatkowy na podstawie art. 17 ustawy Ogółem przychody");
  // By its caption, a share is the total at one rate divided by the sum of the two overall totals,
  // declared and set under art. 17. With 300 at 3,0%, a declared total of 900 and 100 under art.
  // 17 the share is 300 / 1000, that is 30%.
  PIT28_UdzialProcentowyPrzychRazem20 = MakeNode<TPIT28_UdzialProcentowyPrzychRazem20>(
      this,
      "Udział procentowy kwoty z poz. Razem - według stawki: 2,0% w sumie kwot z poz. Razem - "
      "Ogółem przychody i Określone przez organ podatkowy na podst. art. 17 ustawy - Ogółem "
      "przychody");
  PIT28_UdzialProcentowyPrzychRazem30 = MakeNode<TPIT28_UdzialProcentowyPrzychRazem30>(
      this,
      "Udział procentowy kwoty z poz. Razem - według stawki: 3,0% w sumie kwot z poz. Razem - "
      "Ogółem przychody i Określone przez organ podatkowy na podst. art. 17 ustawy - Ogółem "
      "przychody");
  PIT28_UdzialProcentowyPrzychRazem55 = MakeNode<TPIT28_UdzialProcentowyPrzychRazem55>(
      this,
      "Udział procentowy kwoty z poz. Razem - według stawki: 5,5% w sumie kwot z poz. Razem - "
      "Ogółem przychody i Określone przez organ podatkowy na podst. art. 17 ustawy - Ogółem "
      "przychody");
  PIT28_UdzialProcentowyPrzychRazem85 = MakeNode<TPIT28_UdzialProcentowyPrzychRazem85>(
      this,
      "Udział procentowy kwoty z poz. Razem - według stawki: 8,5% w sumie kwot z poz. Razem - "
      "Ogółem przychody i Określone przez organ podatkowy na podst. art. 17 ustawy - Ogółem "
      "przychody");
  PIT28_UdzialProcentowyPrzychRazem100 = MakeNode<TPIT28_UdzialProcentowyPrzychRazem100>(
      this,
      "Udział procentowy kwoty z poz. Razem - według stawki: 10% w sumie kwot z poz. Razem - "
      "Ogółem przychody i Określone przez organ podatkowy na podst. art. 17 ustawy - Ogółem "
      "przychody");
  if (StawkaRyczaltu125())
    PIT28_UdzialProcentowyPrzychRazem125 = MakeNode<TPIT28_UdzialProcentowyPrzychRazem125>(
        this,
        "Udział procentowy kwoty z poz. Razem - według stawki: 12,5% w sumie kwot z poz. Razem - "
        "Ogółem przychody i Określone przez organ podatkowy na podst. art. 17 ustawy - Ogółem "
        "przychody");
  PIT28_UdzialProcentowyPrzychRazem170 = MakeNode<TPIT28_UdzialProcentowyPrzychRazem170>(
      this,
      "Udział procentowy kwoty z poz. Razem - według stawki: 17% w sumie kwot z poz. Razem - "
      "Ogółem przychody i Określone przez organ podatkowy na podst. art. 17 ustawy - Ogółem "
      "przychody");
  PIT28_UdzialProcentowyPrzychRazem200 = MakeNode<TPIT28_UdzialProcentowyPrzychRazem200>(
      this,
      "Udział procentowy kwoty z poz. Razem - według stawki: 20% w sumie kwot z poz. Razem - "
      "Ogółem przychody i Określone przez organ podatkowy na podst. art. 17 ustawy - Ogółem "
      "przychody");
  // The shares of the art. 17 revenue use the same denominator as those above, so both groups
  // together describe one whole. In the same example 100 set at 3,0% gives 100 / 1000, or 10%,
  // beside the 30% of the declared revenue.
  PIT28_UdzialProcentowyPrzych20art17 = MakeNode<TPIT28_UdzialProcentowyPrzych20art17>(
      this,
      "Udział procentowy kwoty z poz. Określone przez organ podatkowy na podstawie art. 17 ustawy "
      "- według stawki: 2,0% w sumie kwot z poz. Razem - Ogółem przychody i Określone przez organ "
      "podatkowy na podst. art. 17 ustawy - Ogółem przychody");
  PIT28_UdzialProcentowyPrzych30art17 = MakeNode<TPIT28_UdzialProcentowyPrzych30art17>(
      this,
      "Udział procentowy kwoty z poz. Określone przez organ podatkowy na podstawie art. 17 ustawy "
      "- według stawki: 3,0% w sumie kwot z poz. Razem - Ogółem przychody i Określone przez organ "
      "podatkowy na podst. art. 17 ustawy - Ogółem przychody");
  PIT28_UdzialProcentowyPrzych55art17 = MakeNode<TPIT28_UdzialProcentowyPrzych55art17>(
      this,
      "Udział procentowy kwoty z poz. Określone przez organ podatkowy na podstawie art. 17 ustawy "
      "- według stawki: 5,5% w sumie kwot z poz. Razem - Ogółem przychody i Określone przez organ "
      "podatkowy na podst. art. 17 ustawy - Ogółem przychody");
  PIT28_UdzialProcentowyPrzych85art17 = MakeNode<TPIT28_UdzialProcentowyPrzych85art17>(
      this,
      "Udział procentowy kwoty z poz. Określone przez organ podatkowy na podstawie art. 17 ustawy "
      "- według stawki: 8,5% w sumie kwot z poz. Razem - Ogółem przychody i Określone przez organ "
      "podatkowy na podst. art. 17 ustawy - Ogółem przychody");
  PIT28_UdzialProcentowyPrzych100art17 = MakeNode<TPIT28_UdzialProcentowyPrzych100art17>(
      this,
      "Udział procentowy kwoty z poz. Określone przez organ podatkowy na podstawie art. 17 ustawy "
      "- według stawki: 10% w sumie kwot z poz. Razem - Ogółem przychody i Określone przez organ "
      "podatkowy na podst. art. 17 ustawy - Ogółem przychody");
  if (StawkaRyczaltu125())
    PIT28_UdzialProcentowyPrzych125art17 = MakeNode<TPIT28_UdzialProcentowyPrzych125art17>(
        this,
        "Udział procentowy kwoty z poz. Określone przez organ podatkowy na podstawie art. 17 "
        "ustawy - według stawki: 12,5% w sumie kwot z poz. Razem - Ogółem przychody i Określone "
        "przez organ podatkowy na podst. art. 17 ustawy - Ogółem przychody");
  PIT28_UdzialProcentowyPrzych170art17 = MakeNode<TPIT28_UdzialProcentowyPrzych170art17>(
      this,
      "Udział procentowy kwoty z poz. Określone przez organ podatkowy na podstawie art. 17 ustawy "
      "- według stawki: 17% w sumie kwot z poz. Razem - Ogółem przychody i Określone przez organ "
      "podatkowy na podst. art. 17 ustawy - Ogółem przychody");
  PIT28_UdzialProcentowyPrzych200art17 = MakeNode<TPIT28_UdzialProcentowyPrzych200art17>(
      this,
      "Udział procentowy kwoty z poz. Określone przez organ podatkowy na podstawie art. 17 ustawy "
      "- według stawki: 20% w sumie kwot z poz. Razem - Ogółem przychody i Określone przez organ "
      "podatkowy na podst. art. 17 ustawy - Ogółem przychody");
  // The deductions follow in the order in which their limits build on one another: losses may not
  // exceed the revenue, and the contributions in the next row may not exceed what the losses
  // leave. With a revenue of 100 and losses of 30, at most 70 of contributions fits.
  PIT28_StratyZLatUbieglych = MakeNode<TPIT28_StratyZLatUbieglych>(
      this, "Straty z lat ubiegłych - w wysokości nieprzekraczającej przychodu");
  PIT28_SkladkiZUS = MakeNode<TPIT28_SkladkiZUS>(
      this,
      "Składki na ubezpieczenia społeczne - w wysokości nieprzekraczającej przychodu "
      "pomniejszonego o straty z lat ubiegłych");
  // The caption carries the name of the field PIT28_SkladkiZUS as plain text. The compiler does
  // not see this link, so renaming the field means changing the text here as well; the caption of
  // the foreign health contribution does the same with PIT28_SkladkaZdrowotna.
  PIT28_WtymSkladki = MakeNode<TPIT28_WtymSkladki>(
      this,
      "w tym składki, o których mowa w art. 26 ust. 1 pkt 2a ustawy o podatku dochodowym w związku "
      "z art. 11 ustawy - w wysokości nieprzekraczającej kwoty z poz. PIT28_SkladkiZUS");
  PIT28_OdliczeniaPITOprzychodu = MakeNode<TPIT28_OdliczeniaPITOprzychodu>(
      this,
      "Odliczenia od przychodów - wykazane w części odliczenia od dochodu (przychodu) załącznika "
      "PIT/O");
  PIT28_PrzychodPoOdliczeniach =
      MakeNode<TPIT28_PrzychodPoOdliczeniach>(this, "Przychód po odliczeniach");
  PIT28_UlgaOdsetkowa = MakeNode<TPIT28_UlgaOdsetkowa>(
      this,
      "Ulga odsetkowa z tytułu spłaty odsetek od kredytu (pożyczki) zaciągniętego na cele "
      "mieszkaniowe wykazana w załączniku PIT/D");
  PIT28_PrzychodPoOdliczeniuOdsetekMiesz =
      MakeNode<TPIT28_PrzychodPoOdliczeniuOdsetekMiesz>(this, "Przychód po odliczeniu odsetek");
  // Exactly one of two nodes is created for the housing deductions from the PIT/D. With the flag
  // set it is the amount deducted in this tax year, without it the amount attributable to the
  // year. Code that reads this position has to choose the field by the same flag, since the other
  // one has no node.
  if (ThisYear().OdliczeniaPITDNaPIT28PrzedLimitem)
    PIT28_OdliczMieszkOdPrzychPoLimicie = MakeNode<TPIT28_OdliczMieszkOdPrzychPoLimicie>(
        this,
        "Odliczenia od przychodów wydatków mieszkaniowych wykazane w części: \"kwota przypadająca "
        "do odliczenia od dochodu (przychodu) w roku podatkowym\" załącznika PIT/D - kwota "
        "odliczana w tym roku podatkowym");
  else
    PIT28_OdliczeniaMieszkanioweOdPrzychodu = MakeNode<TPIT28_OdliczeniaMieszkanioweOdPrzychodu>(
        this,
        "Odliczenia od przychodów wydatków mieszkaniowych wykazane w części: kwota przypadająca do "
        "odliczenia od dochodu (przychodu) w roku podatkowym załącznika PIT/D");
  PIT28_OdliczeniaOgolem = MakeNode<TPIT28_OdliczeniaOgolem>(this, "Odliczenia ogółem");
  // From here the deduction is split by rate, and the bases and the tax after it follow the same
  // split. A rate added to one of the three groups has to be added to the other two.
  PIT28_OdliczenieOd20 = MakeNode<TPIT28_OdliczenieOd20>(
      this,
      "Kwota wydatków podlegająca odliczeniu od przychodów opodatkowanych stawką ryczałtu: 2,0%");
  PIT28_OdliczenieOd30 = MakeNode<TPIT28_OdliczenieOd30>(
      this,
      "Kwota wydatków podlegająca odliczeniu od przychodów opodatkowanych stawką ryczałtu: 3,0%");
  PIT28_OdliczenieOd55 = MakeNode<TPIT28_OdliczenieOd55>(
      this,
      "Kwota wydatków podlegająca odliczeniu od przychodów opodatkowanych stawką ryczałtu: 5,5%");
  PIT28_OdliczenieOd85 = MakeNode<TPIT28_OdliczenieOd85>(
      this,
      "Kwota wydatków podlegająca odliczeniu od przychodów opodatkowanych stawką ryczałtu: 8,5%");
  PIT28_OdliczenieOd100 = MakeNode<TPIT28_OdliczenieOd100>(
      this,
      "Kwota wydatków podlegająca odliczeniu od przychodów opodatkowanych stawką ryczałtu: 10%");
  if (StawkaRyczaltu125())
    PIT28_OdliczenieOd125 =
        MakeNode<TPIT28_OdliczenieOd125>(this,
                                         "Kwota wydatków podlegająca odliczeniu od przychodów "
                                         "opodatkowanych stawką ryczałtu: 12,5%");
  PIT28_OdliczenieOd170 = MakeNode<TPIT28_OdliczenieOd170>(
      this,
      "Kwota wydatków podlegająca odliczeniu od przychodów opodatkowanych stawką ryczałtu: 17%");
  PIT28_OdliczenieOd200 = MakeNode<TPIT28_OdliczenieOd200>(
      this,
      "Kwota wydatków podlegająca odliczeniu od przychodów opodatkowanych stawką ryczałtu: 20%");
  // The art. 17 revenue gets one row for the deduction, one for the base and one for the tax,
  // although the revenue itself was entered by rate.
  PIT28_OdliczenieOdArt17 = MakeNode<TPIT28_OdliczenieOdArt17>(
      this,
      "Kwota wydatków podlegająca odliczeniu od przychodów określonych przez organ podatkowy na "
      "podstawie art. 17 ustawy");
  PIT28_PodstawaOpodatkowania20 = MakeNode<TPIT28_PodstawaOpodatkowania20>(
      this, "Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 2,0%");
  PIT28_PodstawaOpodatkowania30 = MakeNode<TPIT28_PodstawaOpodatkowania30>(
      this, "Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 3,0%");
  PIT28_PodstawaOpodatkowania55 = MakeNode<TPIT28_PodstawaOpodatkowania55>(
      this, "Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 5,5%");
  PIT28_PodstawaOpodatkowania85 = MakeNode<TPIT28_PodstawaOpodatkowania85>(
      this, "Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 8,5%");
  PIT28_PodstawaOpodatkowania100 = MakeNode<TPIT28_PodstawaOpodatkowania100>(
      this, "Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 10%");
  if (StawkaRyczaltu125())
    PIT28_PodstawaOpodatkowania125 = MakeNode<TPIT28_PodstawaOpodatkowania125>(
        this, "Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 12,5%");
  PIT28_PodstawaOpodatkowania170 = MakeNode<TPIT28_PodstawaOpodatkowania170>(
      this, "Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 17%");
  PIT28_PodstawaOpodatkowania200 = MakeNode<TPIT28_PodstawaOpodatkowania200>(
      this, "Kwota przychodów po odliczeniach, opodatkowanych stawką ryczałtu: 20%");
  PIT28_PodstawaOpodatkowaniaArt17 = MakeNode<TPIT28_PodstawaOpodatkowaniaArt17>(
      this,
      "Kwota przychodów określonych przez organ podatkowy na podstawie art. 17 ustawy - po "
      "odliczeniach");
  PIT28_PrzychodPoOdliczeniachLacznie = MakeNode<TPIT28_PrzychodPoOdliczeniachLacznie>(
      this, "Łączna kwota przychodów po odliczeniach");
  // Each rate is taxed on its own base, and the caption states the formula: a base of 1000 gives
  // 20 at 2,0% and 85 at 8,5%.
  PIT28_Ryczalt20 = MakeNode<TPIT28_Ryczalt20>(
      this, "2,0% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 2,0%");
  PIT28_Ryczalt30 = MakeNode<TPIT28_Ryczalt30>(
      this, "3,0% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 3,0%");
  PIT28_Ryczalt55 = MakeNode<TPIT28_Ryczalt55>(
      this, "5,5% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 5,5%");
  PIT28_Ryczalt85 = MakeNode<TPIT28_Ryczalt85>(
      this, "8,5% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 8,5%");
  PIT28_Ryczalt100 = MakeNode<TPIT28_Ryczalt100>(
      this, "10% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 10%");
  if (StawkaRyczaltu125())
    PIT28_Ryczalt125 = MakeNode<TPIT28_Ryczalt125>(
        this, "12,5% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 12,5%");
  PIT28_Ryczalt170 = MakeNode<TPIT28_Ryczalt170>(
      this, "17% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 17%");
  PIT28_Ryczalt200 = MakeNode<TPIT28_Ryczalt200>(
      this, "20% kwoty przychodów po odliczeniach, opodatkowanych stawką ryczałtu 20%");
  // No percentage stands in this caption because the row joins art. 17 revenue of several rates,
  // so its tax cannot be derived from the joint base alone.
  PIT28_RyczaltArt17 = MakeNode<TPIT28_RyczaltArt17>(
      this, "Ryczałt od przychodów określonych przez organ podatkowy na podstawie art. 17 ustawy");
  PIT28_Ryczalt = MakeNode<TPIT28_Ryczalt>(this, "Ryczałt od przychodów ewidencjonowanych");
  PIT28_DoliczeniaDoRyczaltu =
      MakeNode<TPIT28_DoliczeniaDoRyczaltu>(this, "Doliczenia do ryczałtu");
  PIT28_PodatekZaplaconyZaGranica = MakeNode<TPIT28_PodatekZaplaconyZaGranica>(
      this,
      "Podatek zapłacony za granicą - zgodnie z art. 27 ust. 9 i 9a ustawy o podatku dochodowym w "
      "związku z art. 12 ust. 12 ustawy - możliwy do odliczenia ogółem");
  PIT28_RyczaltOdPrzychodowEwidencjonowanych =
      MakeNode<TPIT28_RyczaltOdPrzychodowEwidencjonowanych>(
          this, "Ryczałt od przychodów ewidencjonowanych");
  // The health contribution is limited by the amount of the tax, and the foreign contribution in
  // the next row is a part of it, limited in turn by this position.
  PIT28_SkladkaZdrowotna = MakeNode<TPIT28_SkladkaZdrowotna>(
      this, "Składka na ubezpieczenie zdrowotne - w wysokości nieprzekraczajacej kwoty ryczałtu");
  PIT28_WtymSkladkaZdrowotnaZagraniczna = MakeNode<TPIT28_WtymSkladkaZdrowotnaZagraniczna>(
      this,
      "w tym składka, o której mowa w art. 27b ust. 1 pkt 2 ustawy o podatku dochodowym w związku "
      "z art. 13 ustawy - w wysokości nieprzekraczającej kwoty z poz. PIT28_SkladkaZdrowotna");
  PIT28_OdliczeniaRyczaltuPITO = MakeNode<TPIT28_OdliczeniaRyczaltuPITO>(
      this, "Odliczenia od ryczałtu - wykazane w części: odliczenia od podatku załącznika PIT/O");
  // This position is not tied to a rate, but it is created under the same condition as the rows at
  // 12,5%. In years without that rate the form passes from the PIT/O deductions straight to the
  // housing ones.
  if (StawkaRyczaltu125())
    PIT28_RyczaltPoOdliczeniach =
        MakeNode<TPIT28_RyczaltPoOdliczeniach>(this, "Ryczałt po odliczeniach");
  // The counterpart for deductions from tax of the choice made above for deductions from revenue.
  // Both places test the same flag, so a return uses either the pair limited to this year or the
  // older pair, not a mixture.
  if (ThisYear().OdliczeniaPITDNaPIT28PrzedLimitem)
    PIT28_OdliczMieszkOdPodPoLimicie = MakeNode<TPIT28_OdliczMieszkOdPodPoLimicie>(
        this,
        "Odliczenia od ryczałtu z tytułu poniesienia wydatków mieszkaniowych - wykazane w części: "
        "\"kwota przypadająca do odliczenia od podatku w roku podatkowym\" załącznika PIT/D - "
        "kwota odliczana w tym roku podatkowym");
  else
    PIT28_OdliczeniaMieszkanioweOdRyczaltu = MakeNode<TPIT28_OdliczeniaMieszkanioweOdRyczaltu>(
        this,
        "Odliczenia od ryczałtu z tytułu poniesienia wydatków mieszkaniowych - wykazane w części: "
        "kwota przypadająca do odliczenia od podatku w roku podatkowym załącznika PIT/D");
  PIT28_KwotaNaleznegoRyczaltu =
      MakeNode<TPIT28_KwotaNaleznegoRyczaltu>(this, "Kwota należnego ryczałtu po zmniejszeniu");
  PIT28_RokZaciagnieciaKredytuPodatkowego = MakeNode<TPIT28_RokZaciagnieciaKredytuPodatkowego>(
      this,
      "\"Rok\" - podatkowy, w którym podatnik korzystał ze zwolnienia, o kórym mowa w art. 21 ust. "
      "6-13 ustawy");
  // By the caption this is 20% of the tax due shown in the return for the exempt year, so a tax of
  // 1000 in that year gives 200 here. The year itself is entered in the position before it.
  PIT28_KwotaSplatyKredytuPodatkowego = MakeNode<TPIT28_KwotaSplatyKredytuPodatkowego>(
      this,
      "20% należnego ryczałtu wykazanego w zeznaniu składanym za rok podatkowy objęty zwolnieniem, "
      "o którym mowa w art. 21 ust. 6-13 ustawy");
  // Concerns the year of this return, whereas the two positions above deal with an earlier year in
  // which the taxpayer used the exemption.
  PIT28_CzyZwolnienie =
      MakeNode<TPIT28_CzyZwolnienie>(this,
                                     "Podatnik korzysta ze zwolnienia w roku podatkowym, za który "
                                     "składane jest zeznanie podatkowe");
  // This node has a child that offers to carry over the sum of the monthly rows. Its caption needs
  // the position numbers of those rows, which do not exist yet, so it is set near the end of the
  // method.
  PIT28_SumaZaliczekWplaconych = MakeNode<TPIT28_SumaZaliczekWplaconych>(
      this,
      "Kwota wpłaconego ryczałtu za miesiące od stycznia do listopada roku podatkowego lub za I, "
      "II i III kwartał roku podatkowego");
  PIT28_KwotaDoZaplaty = MakeNode<TPIT28_KwotaDoZaplaty>(this, "KWOTA DO ZAPŁATY");
  PIT28_Nadplata = MakeNode<TPIT28_Nadplata>(this, "NADPŁATA");
  // Eleven rows take the amounts from January to November. Taxpayers who settle by quarter use the
  // same rows: the captions for III, VI and IX also stand for the first, second and third quarter,
  // so there are no separate quarterly nodes.
  PIT28_Zaliczka01 = MakeNode<TPIT28_Zaliczka01>(
      this,
      "Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez podatnika w "
      "ewidencji przychodów w poszczególnych miesiącach (kwartałach), a także obliczone przez "
      "podatnika, o którym mowa w art. 15 ust. 3 ustawy (po dokonanych odliczeniach)\r\nI\r\nKwota "
      "ryczałtu");
  PIT28_Zaliczka02 = MakeNode<TPIT28_Zaliczka02>(
      this,
      "Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez podatnika w "
      "ewidencji przychodów w poszczególnych miesiącach (kwartałach), a także obliczone przez "
      "podatnika, o którym mowa w art. 15 ust. 3 ustawy (po dokonanych "
      "odliczeniach)\r\nII\r\nKwota ryczałtu");
  PIT28_Zaliczka03 = MakeNode<TPIT28_Zaliczka03>(
      this,
      "Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez podatnika w "
      "ewidencji przychodów w poszczególnych miesiącach (kwartałach), a także obliczone przez "
      "podatnika, o którym mowa w art. 15 ust. 3 ustawy (po dokonanych odliczeniach)\r\nIII / I "
      "kwartał\r\nKwota ryczałtu");
  PIT28_Zaliczka04 = MakeNode<TPIT28_Zaliczka04>(
      this,
      "Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez podatnika w "
      "ewidencji przychodów w poszczególnych miesiącach (kwartałach), a także obliczone przez "
      "podatnika, o którym mowa w art. 15 ust. 3 ustawy (po dokonanych "
      "odliczeniach)\r\nIV\r\nKwota ryczałtu");
  PIT28_Zaliczka05 = MakeNode<TPIT28_Zaliczka05>(
      this,
      "Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez podatnika w "
      "ewidencji przychodów w poszczególnych miesiącach (kwartałach), a także obliczone przez "
      "podatnika, o którym mowa w art. 15 ust. 3 ustawy (po dokonanych odliczeniach)\r\nV\r\nKwota "
      "ryczałtu");
  PIT28_Zaliczka06 = MakeNode<TPIT28_Zaliczka06>(
      this,
      "Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez podatnika w "
      "ewidencji przychodów w poszczególnych miesiącach (kwartałach), a także obliczone przez "
      "podatnika, o którym mowa w art. 15 ust. 3 ustawy (po dokonanych odliczeniach)\r\nVI / II "
      "kwartał\r\nKwota ryczałtu");
  PIT28_Zaliczka07 = MakeNode<TPIT28_Zaliczka07>(
      this,
      "Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez podatnika w "
      "ewidencji przychodów w poszczególnych miesiącach (kwartałach), a także obliczone przez "
      "podatnika, o którym mowa w art. 15 ust. 3 ustawy (po dokonanych "
      "odliczeniach)\r\nVII\r\nKwota ryczałtu");
  PIT28_Zaliczka08 = MakeNode<TPIT28_Zaliczka08>(
      this,
      "Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez podatnika w "
      "ewidencji przychodów w poszczególnych miesiącach (kwartałach), a także obliczone przez "
      "podatnika, o którym mowa w art. 15 ust. 3 ustawy (po dokonanych "
      "odliczeniach)\r\nVIII\r\nKwota ryczałtu");
  PIT28_Zaliczka09 = MakeNode<TPIT28_Zaliczka09>(
      this,
      "Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez podatnika w "
      "ewidencji przychodów w poszczególnych miesiącach (kwartałach), a także obliczone przez "
      "podatnika, o którym mowa w art. 15 ust. 3 ustawy (po dokonanych odliczeniach)\r\nIX / III "
      "kwartał\r\nKwota ryczałtu");
  PIT28_Zaliczka10 = MakeNode<TPIT28_Zaliczka10>(
      this,
      "Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez podatnika w "
      "ewidencji przychodów w poszczególnych miesiącach (kwartałach), a także obliczone przez "
      "podatnika, o którym mowa w art. 15 ust. 3 ustawy (po dokonanych odliczeniach)\r\nX\r\nKwota "
      "ryczałtu");
  PIT28_Zaliczka11 = MakeNode<TPIT28_Zaliczka11>(
      this,
      "Kwoty ryczałtu od przychodów ewidencjonowanych, obliczone i wykazane przez podatnika w "
      "ewidencji przychodów w poszczególnych miesiącach (kwartałach), a także obliczone przez "
      "podatnika, o którym mowa w art. 15 ust. 3 ustawy (po dokonanych "
      "odliczeniach)\r\nXI\r\nKwota ryczałtu");
  // Covers the rows from January to November or the first three quarters. December, or the fourth
  // quarter, is created after the sum and stays outside it.
  PIT28_SumaZaliczek = MakeNode<TPIT28_SumaZaliczek>(
      this, "Łączna kwota ryczałtu od stycznia do listopada (lub za I, II i III kwartał)");
  PIT28_Zaliczka12 =
      MakeNode<TPIT28_Zaliczka12>(this, "Za grudzień (lub za IV kwartał)\r\nKwota ryczałtu");
  PIT28_OPP = MakeNode<TOPP>(this, "OPP");
  PIT28_TelFaxEmail = MakeNode<TPIT28_TelFaxEmail>(
      this, "... dodatkowe informacje, np. ułatwiające kontakt z podatnikiem (telefon, e-mail)");
  // The text starts with a line break, so every caption built from it has the name of the annex on
  // the first line and the request for the number on the second. It is a std::string so that a
  // literal can be joined to it with +.
  const std::string liczba = "\r\n... należy podać liczbę dołączonych załączników";
  PIT28_IloscPITO = MakeNode<TPIT28_IloscPITO>(this, "PIT/O" + liczba);
  PIT28_IloscPITD = MakeNode<TPIT28_IloscPITD>(this, "PIT/D" + liczba);
  PIT28_IloscPIT2K = MakeNode<TPIT28_IloscPIT2K>(this, "PIT-2K" + liczba);
  PIT28_IloscPIT28A = MakeNode<TPIT28_IloscPIT28A>(this, "PIT-28/A" + liczba);
  PIT28_IloscPIT28B = MakeNode<TPIT28_IloscPIT28B>(this, "PIT-28/B" + liczba);
  // These three positions tell where a PIT/D shared by spouses was attached: by whom, to which
  // kind of return, and with which data of the spouse and tax office.
  PIT28_ZalacznikPITDDolacza =
      MakeNode<TPIT28_ZalacznikPITDDolacza>(this, "Załącznik PIT/D dołącza do swojego zeznania");
  PIT28_KodFormularzaDlaPITD = MakeNode<TPIT28_KodFormularzaDlaPITD>(
      this, "Kod formularza, do którego został dołączony załącznik PIT/D");
  PIT28_InforOZalacznikachDaneMalzonka = MakeNode<TPIT28_InforOZalacznikachDaneMalzonka>(
      this,
      "Identyfikator podatkowy, nazwisko i imię małżonka oraz urząd, do którego został złożony "
      "załącznik PIT/D");
  PIT28_IloscSprOUstalaniuCeny = MakeNode<TPIT28_IloscSprOUstalaniuCeny>(
      this, "Sprawozdanie o realizacji uznanej metody ustalania ceny transakcyjnej" + liczba);
  PIT28_PodpisPodatnika = MakeNode<TPIT28_PodpisPodatnika>(this, "Podpis podatnika");
  PIT28_ImieNazwiskoPelnomocnika =
      MakeNode<TPIT28_ImieNazwiskoPelnomocnika>(this, "Imię i nazwisko oraz podpis pełnomocnika");
  // This signature exists in the same years as the strike-outs. It is also the single entry of the
  // list for an ordinary PIT-28, where a succession manager does not sign.
  if (rok.ZeznaniaPrzedsiebiorstwaWSpadku)
    PIT28_ImieNazwPodpisZarzadcySukcesyj = MakeNode<TPIT28_ImieNazwPodpisZarzadcySukcesyj>(
        this,
        "Imię i nazwisko oraz podpis zarządcy sukcesyjnego albo innej osoby uprawnionej do "
        "podpisania zeznania w imieniu przedsiębiorstwa w spadku");
  // The family card position depends on a flag of its own, separate from the one for an enterprise
  // in inheritance.
  if (rok.RachunekZwrotuIKDR)
    PosiadaWaznKDR = MakeNode<TPosiadaWaznKDR>(this, "\"... posiada ważną KDR\"");
  // From here to the end of the group come the containers of the annexes. RecreateZalaczniki
  // passes these same eight nodes on when a saved return is restored, so a new kind of annex has
  // to be added in both places.
  PIT28_Vaxo28A = MakeNode<TVaxo28A>(this, "PIT-28/A");
  PIT28_Vaxo28B = MakeNode<TVaxo28B>(this, "PIT-28/B");
  PIT28_VaxoO = MakeNode<TVaxoO>(this, "PIT/O");
  PIT28_VaxoD = MakeNode<TPIT28_VaxoD>(this, "PIT/D");
  PIT28_Vaxo2K = MakeNode<TPIT28_Vaxo2K>(this, "PIT/2K");
  PIT28_SPRMTy = MakeNode<TSPRMTy>(this, "SPR/MTy");
  PIT28_ORDZUy = MakeNode<TORDZUy>(this, std::string());
  PIT28_USPWy = MakeNode<TUSPWy>(this, "USPWy");

  // Now that the monthly rows exist, the question left open at the node of the paid advances can
  // get its text.
  TPIT28_SumaZaliczekWplaconych* wplacone = PIT28_SumaZaliczekWplaconych;
  // The position numbers are read from the nodes and not written into the text, so the question
  // follows the numbering of the form. The string is put together once, here. It names the range
  // from the first to the eleventh row for monthly settlement, and the third, sixth and ninth row
  // for quarterly settlement.
  wplacone->PIT28_SumaZaliczekWplaconych_DodatkDzialan->SetCaption(
      "Czy przenieść do poz. " + wplacone->NumerPola() +
      " sumę kwot ryczałtu wykazanych za miesiące od stycznia do listopada w pozycjach od " +
      PIT28_Zaliczka01->NumerPola() + " do " + PIT28_Zaliczka11->NumerPola() +
      " lub kwot kwartalnych wykazanych w pozycjach " + PIT28_Zaliczka03->NumerPola() + ", " +
      PIT28_Zaliczka06->NumerPola() + " i " + PIT28_Zaliczka09->NumerPola() + "?");
  // Has to stay last, because the lists copy the pointers as they are at this moment and nodes
  // created later would not get into them.
  if (rok.ZeznaniaPrzedsiebiorstwaWSpadku) UtworzListyNieWypelnianych();
}

// The sub-positions c and d of a row by rate (the exempt revenue) are its
// third and fourth children.
void TPIT28::UtworzListyNieWypelnianych() {
  // Both lists are assigned and not appended to at the start, so a repeated call replaces the old
  // content and does not double it. The method is called in years with returns of an enterprise in
  // inheritance. It also goes through nodes of the 12,5% rate and of the limited housing
  // deductions without a null test, so such a year must have both of these as well.
  FListaNIEwypenianychNaPIT28 = {PIT28_ImieNazwPodpisZarzadcySukcesyj};
  // A reference to the member, so the insertions below extend the list itself and not a copy.
  std::vector<TFormNode*>& s = FListaNIEwypenianychNaPIT28S;
  TAdresZKrajem* adres = PIT28_DaneIdentyfikacyjne->AdresZamieszkania;
  // The whole address of residence is listed field by field, since it describes a natural person
  // and the rest of the identification data remains open to a PIT-28S.
  s = {adres->Kraj,   adres->Wojewodztwo, adres->Powiat,      adres->Gmina,       adres->Ulica,
       adres->NrDomu, adres->NrLokalu,    adres->Miejscowosc, adres->KodPocztowy, adres->Poczta};
  // The exempt revenue, by rate.
  for (TFormNode* w :
       std::initializer_list<TFormNode*>{PIT28_PrzychDG30, PIT28_PrzychDG55, PIT28_PrzychDG85,
                                         PIT28_PrzychDG100, PIT28_PrzychDG170, PIT28_PrzychDG200})
    s.insert(s.end(), {w->Childs().begin()[2], w->Childs().begin()[3]});
  // The same two children as for the own-name business. Only the exempt parts go into the list;
  // the rows themselves stay out, so a PIT-28S can still show taxed revenue at these rates.
  for (TFormNode* w :
       std::initializer_list<TFormNode*>{PIT28_PrzychSP30, PIT28_PrzychSP55, PIT28_PrzychSP85,
                                         PIT28_PrzychSP100, PIT28_PrzychSP170, PIT28_PrzychSP200})
    s.insert(s.end(), {w->Childs().begin()[2], w->Childs().begin()[3]});
  // The rental revenue and that of the processed products.
  s.insert(s.end(), {PIT28_PrzychNajem85->PIT28_pp1PrzychNajem85Polska,
                     PIT28_PrzychNajem85->PIT28_pp1PrzychNajem85Zagranica,
                     PIT28_PrzychNajem85->PIT28_pp2PrzychNajem85, PIT28_PrzychNajem85});
  // Unlike the business rows, a rental row is listed with its parts and also as a whole, because
  // no rental revenue is entered on a PIT-28S. The group total follows for the same reason.
  s.insert(s.end(), {PIT28_PrzychNajem125->PIT28_pp1PrzychNajem125Polska,
                     PIT28_PrzychNajem125->PIT28_pp1PrzychNajem125Zagranica,
                     PIT28_PrzychNajem125->PIT28_pp2PrzychNajem125, PIT28_PrzychNajem125});
  s.push_back(PIT28_OgolemPrzychodNajem);
  TPIT28_PrzychSprzedProdRosliZwierz20* produkty = PIT28_PrzychSprzedProdRosliZwierz20;
  // All three parts and the row itself, as with the rental revenue: the products taxed at 2,0%
  // have no place on a PIT-28S.
  s.insert(s.end(), {produkty->PIT28_pp1PrzychSprzedProdRosliZwierz20Polska,
                     produkty->PIT28_pp1PrzychSprzedProdRosliZwierz20Zagranica,
                     produkty->PIT28_pp2PrzychSprzedProdRosliZwierz20, produkty});
  s.push_back(PIT28_OgolemPrzychodSprzedProdRosliZwierz);
  // The total at 2,0% is excluded whole, as are the parts from Poland and from abroad.
  s.insert(s.end(), {PIT28_PrzychRazem20->PIT28_pp1PrzychRazem20Polska,
                     PIT28_PrzychRazem20->PIT28_pp1PrzychRazem20Zagranica, PIT28_PrzychRazem20});
  // For the rates that a PIT-28S does use, just the third and fourth child are listed and the
  // total stays allowed. The index is fixed, so these rows need at least four children in the same
  // order as the business rows.
  for (TFormNode* w : std::initializer_list<TFormNode*>{PIT28_PrzychRazem30, PIT28_PrzychRazem55,
                                                        PIT28_PrzychRazem85, PIT28_PrzychRazem100})
    s.insert(s.end(), {w->Childs().begin()[2], w->Childs().begin()[3]});
  // The rate of 12,5% is treated like that of 2,0%, with its parts and the total. It stands
  // between 10% and 17% to keep the list in the order of the rates.
  s.insert(s.end(), {PIT28_PrzychRazem125->PIT28_pp1PrzychRazem125Polska,
                     PIT28_PrzychRazem125->PIT28_pp1PrzychRazem125Zagranica, PIT28_PrzychRazem125});
  for (TFormNode* w : std::initializer_list<TFormNode*>{PIT28_PrzychRazem170, PIT28_PrzychRazem200})
    s.insert(s.end(), {w->Childs().begin()[2], w->Childs().begin()[3]});
  // The revenue the tax authority set.
  s.insert(s.end(), {PIT28_Przych20art17->PIT28_pp1Przych20art17Polska,
                     PIT28_Przych20art17->PIT28_pp1Przych20art17Zagranica,
                     PIT28_Przych20art17->PIT28_pp2Przych20art17, PIT28_Przych20art17});
  // At 8,5% the three rental parts are listed but not the row itself, because the row may also
  // hold revenue that a PIT-28S can show. The rows at 2,0% above and 12,5% below are excluded as a
  // whole.
  s.insert(s.end(), {PIT28_Przych85art17->PIT28_ppPrzych85art17NajemPolska,
                     PIT28_Przych85art17->PIT28_ppPrzych85art17NajemZagranica,
                     PIT28_Przych85art17->PIT28_ppPrzych85art17DoliczenNajem});
  s.insert(s.end(), {PIT28_Przych125art17->PIT28_pp1Przych125art17Polska,
                     PIT28_Przych125art17->PIT28_pp1Przych125art17Zagranica,
                     PIT28_Przych125art17->PIT28_pp2Przych125art17, PIT28_Przych125art17});
  // The shares, deductions, bases and tax of the rates a PIT-28S has not.
  s.insert(s.end(), {PIT28_UdzialProcentowyPrzychRazem20, PIT28_UdzialProcentowyPrzychRazem125,
                     PIT28_UdzialProcentowyPrzych20art17, PIT28_UdzialProcentowyPrzych125art17});
  // Two parts of the losses are named and the position itself is left out, so losses may still be
  // entered in its remaining part.
  s.insert(s.end(), {PIT28_StratyZLatUbieglych->PIT28_pp2StratyZLatUbieglychNajem,
                     PIT28_StratyZLatUbieglych->PIT28_pp2StratyZLatUbieglychSPPRiZ});
  // Social contributions are excluded completely. The sub-position goes in before the position
  // that contains it, an order kept in most of the pairs here.
  s.insert(s.end(), {PIT28_SkladkiZUS->PIT28_ppSkladkiZUS, PIT28_SkladkiZUS});
  s.insert(s.end(), {PIT28_WtymSkladki->PIT28_ppWtymSkladki, PIT28_WtymSkladki});
  s.push_back(PIT28_UlgaOdsetkowa);
  // The housing deduction is followed by its child with the amount left for later years. Reaching
  // that child needs the node itself, which exists in years with
  // OdliczeniaPITDNaPIT28PrzedLimitem; the deduction from tax further down depends on the same
  // flag.
  s.insert(s.end(),
           {PIT28_OdliczMieszkOdPrzychPoLimicie,
            PIT28_OdliczMieszkOdPrzychPoLimicie->PIT28_WydatkiMieszkDoOdliczOdDochWLatachNast});
  // Completes the two rates missing from a PIT-28S: after their revenue and shares come the
  // deduction, the base and the tax, so an amount left in any of these steps is covered as well.
  s.insert(s.end(), {PIT28_OdliczenieOd20, PIT28_OdliczenieOd125, PIT28_PodstawaOpodatkowania20,
                     PIT28_PodstawaOpodatkowania125, PIT28_Ryczalt20, PIT28_Ryczalt125});
  TPIT28_PodatekZaplaconyZaGranica* zagranica = PIT28_PodatekZaplaconyZaGranica;
  // Tax paid abroad is listed by its parts at 2,0% and 12,5%, both for declared revenue and for
  // that under art. 17. The position as a whole is not in the list, since the other rates may
  // carry such tax.
  s.insert(s.end(), {zagranica->PIT28_ppPodatekZaplaconyZaGranicaPrzych20,
                     zagranica->PIT28_ppPodatekZaplaconyZaGranicaPrzych125,
                     zagranica->PIT28_ppPodatekZaplaconyZaGranicaPrzych20art17,
                     zagranica->PIT28_ppPodatekZaplaconyZaGranicaPrzych125art17});
  // Health contributions, here and in the next statement for the foreign part, are excluded with
  // their sub-positions, just like the social ones.
  s.insert(s.end(), {PIT28_SkladkaZdrowotna->PIT28_ppSkladkaZdrowotna, PIT28_SkladkaZdrowotna});
  s.insert(s.end(), {PIT28_WtymSkladkaZdrowotnaZagraniczna->PIT28_ppWtymSkladkaZdrowotnaZagraniczna,
                     PIT28_WtymSkladkaZdrowotnaZagraniczna});
  s.insert(s.end(), {PIT28_OdliczMieszkOdPodPoLimicie,
                     PIT28_OdliczMieszkOdPodPoLimicie->PIT28_UlgiMieszkDoOdliczOdPodWLatachNast});
  // The annexes of a person, the PIT/D on another return, the family card
  // and the taxpayer's own signature.
  s.insert(s.end(), {PIT28_IloscPITD, PIT28_IloscPIT2K});
  // The entries are the single choices and not the position that holds them, so that a marked
  // choice is what gets looked at.
  s.insert(s.end(), {PIT28_ZalacznikPITDDolacza->PodatnikEnumItem,
                     PIT28_ZalacznikPITDDolacza->MalzonekEnumItem});
  // The kinds of return to which the PIT/D may have been attached are again listed choice by
  // choice.
  s.insert(s.end(),
           {PIT28_KodFormularzaDlaPITD->PIT28EnumItem, PIT28_KodFormularzaDlaPITD->PIT36EnumItem,
            PIT28_KodFormularzaDlaPITD->PIT37EnumItem});
  TPIT28_InforOZalacznikachDaneMalzonka* malzonek = PIT28_InforOZalacznikachDaneMalzonka;
  // The spouse's identifier, name and tax office are three separate nodes, and each has to be
  // listed to be checked.
  s.insert(s.end(), {malzonek->PIT28_ppNumerIDMalzonka, malzonek->PIT28_ppImieNazwiskoMalzonka,
                     malzonek->PIT28_ppUSMalzonka});
  // The ordinary signature of the taxpayer closes the list, as the counterpart of the succession
  // manager's signature in the list for a PIT-28. The family card node comes from its own year
  // flag, RachunekZwrotuIKDR.
  s.insert(s.end(), {PosiadaWaznKDR, PIT28_PodpisPodatnika});
}

// Restores the annexes of a saved return into the containers made by InitializeChilds. The base
// class goes first with its own part.
void TPIT28::RecreateZalaczniki() {
  TFormularzKogoData::RecreateZalaczniki();
  // The PIT/D nodes come before the PIT-2K ones, as the lists are saved; an
  // annex its list refuses is skipped and the rest of the return loads.
  OdtworzZalaczniki(*this, Node(),
                    {PIT28_Vaxo28A, PIT28_Vaxo28B, PIT28_VaxoD, PIT28_Vaxo2K, PIT28_VaxoO,
                     PIT28_SPRMTy, PIT28_ORDZUy, PIT28_USPWy});
}

}  // namespace calc
