// The extra refund of the child relief: the persons' contributions taken from
// the returns of the set, the differences between the relief due and the
// relief deducted on the PIT/O annexes, the choice whether the program
// computes them, the entitled amount capped by the contributions
// (art. 27f ust. 8), the spouse's amount on a separate return, and the two
// settlement positions that use the entitled amount.
#include "calc/forms/pit_skala/settlement/child_relief_refund.h"

#include <string_view>
#include <vector>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/engine/set/return_set_queries.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/tree/cross_cast.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/common/flat_return_queries.h"
#include "calc/forms/common/position_number_hook.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit_skala/header/header_declarations.h"
#include "calc/forms/pit_skala/person_columns.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc {

// Creates the question first and then the eight contribution rows. The rows have to match the list
// in Podpozycje, which is what the total and the checks go through.
void TPIT36PIT37_SkladNaUbezpSpoleczIZdrow::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  // The caption contains this position's own number, read once while the tree is built.
  PIT36PIT37_ppSkladNaUbezpSpoleczIZdrow = MakeNode<TPIT36PIT37_ppSkladNaUbezpSpoleczIZdrow>(
      this, "Czy program ma obliczyć wartości w podpolach poz. " + NumerPola() +
                " (na podstawie utworzonych formularzy w tym rozliczeniu)?");
  PIT36PIT37_ppSkladNaUbezpSpoleczPIT28 = MakeNode<TPIT36PIT37_ppSkladNaUbezpSpoleczPIT28>(
      this,
      "Składki na ubezpieczenia społeczne wykazane w zeznaniu PIT-28 pomniejszone o składki "
      "odliczone");
  PIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37 =
      MakeNode<TPIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37>(
          this, "Składki na ubezpieczenia społeczne wykazane w zeznaniu PIT-36 / PIT-37");
  PIT36PIT37_ppSkladNaUbezpSpoleczPIT36L = MakeNode<TPIT36PIT37_ppSkladNaUbezpSpoleczPIT36L>(
      this,
      "Składki na ubezpieczenia społeczne wykazane w zeznaniu PIT-36L pomniejszone o składki "
      "odliczone");
  PIT36PIT37_ppSkladNaUbezpZdrowPIT16A = MakeNode<TPIT36PIT37_ppSkladNaUbezpZdrowPIT16A>(
      this,
      "Składki na ubezpieczenie zdrowotne wykazane w zeznaniu PIT-16A pomniejszone o składki "
      "wykazane jako odliczone");
  PIT36PIT37_ppSkladNaUbezpZdrowPIT19A = MakeNode<TPIT36PIT37_ppSkladNaUbezpZdrowPIT19A>(
      this,
      "Składki na ubezpieczenie zdrowotne (dot. PIT-19A) zapłacone a nieodliczone od ryczałtu");
  PIT36PIT37_ppSkladNaUbezpZdrowPIT28 = MakeNode<TPIT36PIT37_ppSkladNaUbezpZdrowPIT28>(
      this,
      "Składki na ubezpieczenie zdrowotne wykazane w zeznaniu PIT-28 pomniejszone o składki "
      "odliczone");
  PIT36PIT37_ppSkladNaUbezpZdrowPIT36PIT37 = MakeNode<TPIT36PIT37_ppSkladNaUbezpZdrowPIT36PIT37>(
      this, "Składki na ubezpieczenie zdrowotne wykazane w zeznaniu PIT-36 / PIT-37");
  PIT36PIT37_ppSkladNaUbezpZdrowPIT36L = MakeNode<TPIT36PIT37_ppSkladNaUbezpZdrowPIT36L>(
      this,
      "Składki na ubezpieczenie zdrowotne wykazane w zeznaniu PIT-36L pomniejszone o składki "
      "odliczone");
}

// The real captions quote position numbers that lie outside this node, so they are set later, in
// InitializeChilds of the whole section, once those positions exist.
void TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci::InitializeChilds() {
  TPFEnum::InitializeChilds();
  KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram =
      AddEnum<TKwDodatkZwrotUlgaNaDzieciObliczPrzezProgram>();
  KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram->SetCaption(std::string());
  KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie =
      AddEnum<TKwDodatkZwrotUlgaNaDzieciObliczSamodzielnie>();
  KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie->SetCaption(std::string());
}

void TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci =
      MakeNode<TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci>(this, std::string());
}

void TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36PIT37_SkladNaUbezpSpoleczIZdrow = MakeNode<TPIT36PIT37_SkladNaUbezpSpoleczIZdrow>(
      this, "Składki na ubezpieczenia społeczne i zdrowotne");
  PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod = MakeNode<
      TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod>(
      this,
      "Różnica między kwotą przysługującego odliczenia a kwotą odliczoną w zeznaniu podatkowym");
}

void TPIT36PIT37_PrzyslugKwRoznicy::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36PIT37_ppPrzyslugKwRoznicy = MakeNode<TPIT36PIT37_ppPrzyslugKwRoznicy>(this, std::string());
}

// Builds the pair and the entitled amount first and only then writes the captions that quote their
// numbers. Moving the caption code above either MakeNode would read a null pointer.
void TSkalaDodatkowyZwrotZTytuluUlgiNaDzieci::InitializeChilds() {
  TFormNode::InitializeChilds();
  PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow =
      MakeNode<TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow>(this, std::string());
  PIT36PIT37_PrzyslugKwRoznicy =
      MakeNode<TPIT36PIT37_PrzyslugKwRoznicy>(this, "Przysługująca kwota różnicy");

  // The grandchildren are used straight away without a null check, so this relies on MakeNode
  // returning the pair with its whole subtree built.
  TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby* osoba1 =
      PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow->GetDodatkowyZwrot(1);
  const std::string d1 = osoba1->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod->NumerPola();
  const std::string k = PIT36PIT37_PrzyslugKwRoznicy->NumerPola();
  // The number of the choice in person 1's column, which is the one that counts for both persons.
  const std::string w1 = osoba1->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod
                             ->PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci->NumerPola();
  const std::string automatycznie =
      "Kwoty w poz. " + d1 + " - " + k +
      " będą obliczone automatycznie na podstawie danych z dołączonego(-ych) "
      "załącznika(-ów) - dotyczy sytuacji gdy oboje małżonkowie byli rodzicami, opiekunami "
      "prawnymi, "
      "rodzicami zastępczymi wszystkich dzieci wymienionych w części E na PIT/O przez cały rok "
      "podatkowy "
      "i pozostawali w związku małżeńskim przez cały rok podatkowy (także w sytuacji gdy podatnik "
      "zawarł "
      "związek małżeński przed rozpoczęciem roku podatkowego a jego małżonek zmarł w trakcie roku "
      "podatkowego)";
  const std::string samodzielnie = "Kwoty w poz. " + d1 + " - " + k +
                                   " będą obliczone samodzielnie - dotyczy pozostałych sytuacji";
  // Both columns receive the same texts with person 1's numbers. The choice in column 2 is
  // disabled because the calculation reads only the one in column 1, through
  // WyborObliczeniaDodZwrotu.
  for (int miejsce = 1; miejsce <= 2; ++miejsce) {
    TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci* wybor =
        PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow->GetDodatkowyZwrot(miejsce)
            ->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod
            ->PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci;
    wybor->KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram->SetCaption(automatycznie);
    wybor->KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie->SetCaption(samodzielnie);
    if (miejsce == 2) wybor->SetEnabled(false);
  }
  // The quoted text repeats the beginning of the automatic caption built above. If that wording
  // changes, this quotation has to change with it, or the user is sent to an option that reads
  // differently.
  PIT36PIT37_PrzyslugKwRoznicy->PIT36PIT37_ppPrzyslugKwRoznicy->SetCaption(
      "Przysługująca kwota różnicy z odrębnego PIT-36 / PIT-37 małżonka (dotyczy przypadku gdy w "
      "poz. " +
      w1 + " wybrano \"Kwoty w poz. " + d1 + " - " + k +
      " będą obliczone automatycznie na podstawie danych ...\")");
}

namespace {

// ---------------------------------------------------------------------------
// The set and its returns

TEnumRodzajRozliczenia RodzajRozliczeniaZwrotu(const TFormNode* pNode) {
  // A node outside a set yields rroUndefined, so callers have to handle that value as a case of
  // its own.
  TFormSetQueries* zestaw = FormSetOf(pNode);
  return zestaw != nullptr ? zestaw->_RodzajRozliczenia() : rroUndefined;
}

// Every PIT-36/PIT-37 of the set in the order of the set; the node's own
// return alone outside a set.
std::vector<TPITSkala*> ZeznaniaSkaliDodZwrotu(const TFormNode* pNode) {
  std::vector<TPITSkala*> zeznania;
  auto* lista =
      dynamic_cast<TFormulDataList*>(pNode->GetContextKind(TNodeKind::nkZestawFormularzy));
  if (lista == nullptr) {
    if (TPITSkala* pit = PITSkalaWezla(pNode)) zeznania.push_back(pit);
    return zeznania;
  }
  // Asked several times on every pass over a set that may hold hundreds of
  // information returns: the set keeps its forms of the class.
  lista->Count();
  // The static_cast holds because the list was asked for forms of the TPITSkala class only.
  for (TFormularz* form : *lista->ItemsOfClass(TPITSkala::StaticClass()))
    zeznania.push_back(static_cast<TPITSkala*>(form));
  return zeznania;
}

// Filters by the owner of the return and keeps the order of the set. Outside a set the list is
// empty when the node's own return belongs to the other person, and the sums over it then come out
// as 0.
std::vector<TPITSkala*> ZeznaniaOsobyDodZwrotu(const TFormNode* pNode, TKogoDane pWlasciciel) {
  std::vector<TPITSkala*> zeznania;
  for (TPITSkala* pit : ZeznaniaSkaliDodZwrotu(pNode))
    if (pit->KogoDane() == pWlasciciel) zeznania.push_back(pit);
  return zeznania;
}

// The first PIT-36/PIT-37 of the set that belongs to the other person.
TPITSkala* DrugieZeznanieDodZwrotu(const TPITSkala& pPIT) {
  // Comparing owners also excludes pPIT itself. The result is nullptr when the set holds returns
  // of one person only, or when there is no set.
  for (TPITSkala* pit : ZeznaniaSkaliDodZwrotu(&pPIT))
    if (pit->KogoDane() != pPIT.KogoDane()) return pit;
  return nullptr;
}

// ---------------------------------------------------------------------------
// The PIT/O annexes

std::vector<TUlgaNaDzieciPITO*> ZalacznikiPITOZeznania(const TPITSkala& pPIT) {
  // A return without the annex list gives an empty result. Annexes that do not answer as
  // TUlgaNaDzieciPITO are skipped, so the result can be shorter than the list's Count and its
  // indexes need not match the list's.
  std::vector<TUlgaNaDzieciPITO*> zalaczniki;
  if (pPIT.VaxoO == nullptr) return zalaczniki;
  const int liczba = pPIT.VaxoO->Count();
  for (int i = 0; i < liczba; ++i)
    if (auto* zal = CrossCast<TUlgaNaDzieciPITO>(static_cast<TFormNode*>(pPIT.VaxoO->GetItem(i))))
      zalaczniki.push_back(zal);
  return zalaczniki;
}

// The relief due to the person of column pKolumna (1 the annex's own
// person) over the returns: the six children of every annex.
Currency UlgaPrzyslugujacaDodZwrotu(const std::vector<TPITSkala*>& pZeznania, int pKolumna) {
  // pKolumna picks the column on the annex, not the owner of the return. With two annexes giving
  // 1000 and 500 in that column the result is 1500; with no returns or no annexes it is 0.
  Currency suma = 0;
  for (TPITSkala* pit : pZeznania)
    for (TUlgaNaDzieciPITO* zal : ZalacznikiPITOZeznania(*pit))
      suma = AmountAdd(suma, zal->UlgaNaDzieciPrzyslugujaca(pKolumna));
  return suma;
}

// The child relief the person of the column deducted over the returns.
Currency UlgaOdliczonaDodZwrotu(const std::vector<TPITSkala*>& pZeznania, int pKolumna) {
  Currency suma = 0;
  for (TPITSkala* pit : pZeznania)
    for (TUlgaNaDzieciPITO* zal : ZalacznikiPITOZeznania(*pit))
      suma = AmountAdd(suma, zal->UlgaNaDzieciOdliczona(pKolumna));
  return suma;
}

// Looks through every return of the set, the spouse's included, so an annex attached to the other
// return also counts.
bool JestJakiekolwiekPITO(const TFormNode* pNode) {
  for (TPITSkala* pit : ZeznaniaSkaliDodZwrotu(pNode))
    if (!ZalacznikiPITOZeznania(*pit).empty()) return true;
  return false;
}

// The first annex has the child relief computed by the program with every
// return known; false without annexes.
bool UlgaZeWszystkichZeznan(const TPITSkala& pPIT) {
  // The first annex decides for the whole return. The test for an empty list has to come first
  // because front() on an empty vector is undefined.
  const std::vector<TUlgaNaDzieciPITO*> zalaczniki = ZalacznikiPITOZeznania(pPIT);
  return !zalaczniki.empty() && zalaczniki.front()->UlgaNaDzieciZeWszystkichPITZnanych();
}

// ---------------------------------------------------------------------------
// The section

TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow* ParaDodZwrotu(const TPITSkala& pPIT) {
  // The section and its pair are used without a null check, so this and the helpers built on it
  // may be called only after the return's tree has been built.
  return pPIT.DodatkowyZwrotZTytuluUlgiNaDzieci
      ->PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow;
}
TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod* RoznicaDodZwrotu(const TPITSkala& pPIT,
                                                                     int pMiejsce) {
  return ParaDodZwrotu(pPIT)
      ->GetDodatkowyZwrot(pMiejsce)
      ->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod;
}
TPIT36PIT37_SkladNaUbezpSpoleczIZdrow* SkladkiDodZwrotu(const TPITSkala& pPIT, int pMiejsce) {
  return ParaDodZwrotu(pPIT)->GetDodatkowyZwrot(pMiejsce)->PIT36PIT37_SkladNaUbezpSpoleczIZdrow;
}
// Reads column 1 whatever person the caller is working for, so both columns follow a single
// choice.
TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci* WyborObliczeniaDodZwrotu(const TPITSkala& pPIT) {
  return RoznicaDodZwrotu(pPIT, 1)->PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci;
}

// The program computes the amounts: its item chosen, or nothing chosen.
bool TrybAutomatycznyDodZwrotu(const TPITSkala& pPIT) {
  // An untouched choice counts as automatic. Code that needs to know whether the user really chose
  // has to test Empty() itself, as the checks below do.
  TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci* wybor = WyborObliczeniaDodZwrotu(pPIT);
  return wybor->Empty() || wybor->KwDodatkZwrotUlgaNaDzieciObliczPrzezProgram->Value();
}

// Joint taxation is recognised by the return's permission to fill the spouse's fields, not by the
// settlement kind of the set, so it also works outside a set.
bool OpodatkowanieWspolneZwrotu(const TPITSkala& pPIT) {
  return pPIT.WypelnianiePolMalzonkaDozwolone();
}

// Whether the part "Dochody / straty ze źródeł przychodów" holds anything:
// revenue and costs of both persons, on a PIT-36 the minors' income too.
bool SaDochodyZeZrodel(TPITSkala& pPIT) {
  // Revenue and costs are added together, so this is a test for content and not an income: revenue
  // 0 with costs 100 gives true. Typed zeros alone give false, because the sum has to exceed 0.
  Variant suma;
  for (int miejsce = 1; miejsce <= 2; ++miejsce) {
    TPIT36PIT37_RazemDochody* razem = pPIT.RazemDochodyMalzonkow->GetDochody(miejsce);
    suma =
        VarAdd(suma, EmptyAwareSum({razem->PIT36PIT37_RazemPrzych, razem->PIT36PIT37_RazemKoszty}));
    if (!pPIT.JestPIT37())
      suma = VarAdd(suma, EmptyAwareSum({pPIT.DochodMaloletnichDzieciMalzonkow->GetDochody(miejsce)
                                             ->PIT36_DochodMaloletnichDzieci}));
  }
  return VarToAmount(suma) > 0;
}

// A computed value the user may replace: a typed value stays, a computed one
// goes, and the position is not a result.
void ZostawUzytkownikowiDodZwrotu(TPoleFormularza* pPole) {
  // lubExternal marks a value that came from the user. Anything else was computed under the
  // automatic mode and would be out of date after a switch to the own mode.
  if (pPole->LastUpdateBy() != lubExternal) pPole->SetEmpty(true);
  pPole->SetIsResultField(false);
}

// A difference of 0 or less is never stored.
void UstawRoznicaDodZwrotu(TPoleFormularza* pPole, Currency pKwota) {
  // A positive amount is written through a cast to TPFKwotowe, so the caller has to pass an amount
  // position. With 2000 due and 1500 deducted, 500 is stored; with 2000 due and 2000 deducted the
  // position becomes empty, not 0.
  if (pKwota <= 0)
    pPole->SetEmpty(true);
  else
    static_cast<TPFKwotowe*>(pPole)->SetValue(pKwota);
}

}  // namespace

// ---------------------------------------------------------------------------
// Differences computed from the PIT/O annexes

void TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow::DoCalculate() {
  // Writes the differences of both persons from one place, as they depend on the same choice and
  // the same annexes. The DoCalculate of a single difference leaves the value alone in automatic
  // mode, so that the two do not overwrite each other.
  TParaMalzonkow::DoCalculate();
  TPITSkala& pit = ZeznanieWezla(this);
  TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod* r1 = RoznicaDodZwrotu(pit, 1);
  TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod* r2 = RoznicaDodZwrotu(pit, 2);
  if (!TrybAutomatycznyDodZwrotu(pit)) {
    ZostawUzytkownikowiDodZwrotu(r1);
    ZostawUzytkownikowiDodZwrotu(r2);
    return;
  }
  // In automatic mode a set without a PIT/O has no source for the differences, and both are
  // emptied whoever wrote them.
  if (!JestJakiekolwiekPITO(this)) {
    r1->SetEmpty(true);
    r2->SetEmpty(true);
    return;
  }
  // The relief deducted is summed over all returns of this return's owner, so what was already
  // used on another return of the same person lowers the difference.
  const std::vector<TPITSkala*> wlasne = ZeznaniaOsobyDodZwrotu(this, pit.KogoDane());
  UstawRoznicaDodZwrotu(
      r1, AmountSub(UlgaPrzyslugujacaDodZwrotu(wlasne, 1), UlgaOdliczonaDodZwrotu(wlasne, 1)));
  // The spouse's column is filled only under joint taxation. With 1200 due and 900 deducted in
  // column 2 of the annexes, r2 becomes 300; on a separate return it is emptied, so the sum of
  // both differences is then person 1's alone.
  if (OpodatkowanieWspolneZwrotu(pit))
    UstawRoznicaDodZwrotu(
        r2, AmountSub(UlgaPrzyslugujacaDodZwrotu(ZeznaniaOsobyDodZwrotu(this, kdPod), 2),
                      UlgaOdliczonaDodZwrotu(wlasne, 2)));
  else
    r2->SetEmpty(true);
}

// ---------------------------------------------------------------------------
// Contributions

std::vector<TPoleFormularza*> TPIT36PIT37_SkladNaUbezpSpoleczIZdrow::Podpozycje() const {
  // The rows that make up the total, without the question. The sum and the check of the unanswered
  // question both use this list, so a row left out here would be neither added nor noticed.
  return {PIT36PIT37_ppSkladNaUbezpSpoleczPIT28,    PIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37,
          PIT36PIT37_ppSkladNaUbezpSpoleczPIT36L,   PIT36PIT37_ppSkladNaUbezpZdrowPIT16A,
          PIT36PIT37_ppSkladNaUbezpZdrowPIT19A,     PIT36PIT37_ppSkladNaUbezpZdrowPIT28,
          PIT36PIT37_ppSkladNaUbezpZdrowPIT36PIT37, PIT36PIT37_ppSkladNaUbezpZdrowPIT36L};
}

// The total of one person's eight contribution rows. It depends on the differences of both
// persons, not just on that of its own block.
void TPIT36PIT37_SkladNaUbezpSpoleczIZdrow::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITSkala& pit = ZeznanieWezla(this);
  // In automatic mode the contributions matter only as a cap on a positive difference. With both
  // differences at 0 or empty the total is cleared; one positive difference is enough to keep the
  // contributions of both persons. In own mode this step is skipped and the rows are added up in
  // any case.
  if (TrybAutomatycznyDodZwrotu(pit) && KwotaPola(RoznicaDodZwrotu(pit, 1)) <= 0 &&
      KwotaPola(RoznicaDodZwrotu(pit, 2)) <= 0) {
    SetEmpty(true);
    return;
  }
  // Summed as a Variant through EmptyAwareSum and not as a plain amount, so that rows left empty
  // can be told from a typed 0,00. The check below depends on this: it asks for the contributions
  // only when the total is empty.
  Variant suma;
  for (TPoleFormularza* podpozycja : Podpozycje()) suma = VarAdd(suma, EmptyAwareSum({podpozycja}));
  SetAsVariant(suma);
}

// Asks for missing contributions only in the full check and only when at least one person has a
// positive difference, since without one there is nothing to cap.
void TPIT36PIT37_SkladNaUbezpSpoleczIZdrow::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPITSkala& pit = ZeznanieWezla(this);
  if (!CheckAllErrors() ||
      (KwotaPola(RoznicaDodZwrotu(pit, 1)) <= 0 && KwotaPola(RoznicaDodZwrotu(pit, 2)) <= 0))
    return;
  // The taxpayer's block asks for person 1's contributions, the spouse's
  // block for person 2's: each return hears both once.
  if (OsobaWezla(this) == kdPod) {
    // The message is attached to the PIT-36/PIT-37 social row, a field the user can fill in,
    // because the total itself is computed from the rows.
    TPIT36PIT37_SkladNaUbezpSpoleczIZdrow* skladki = SkladkiDodZwrotu(pit, 1);
    if (skladki->Empty())
      skladki->PIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37->AddErr(
          errLow, TUserMsg{"Nie podano kwoty składek na ubezpieczenia społeczne i zdrowotne "
                           "podatnika. Jeśli kwoty nie było, wpisz 0,00.",
                           {}});
  } else {
    TPIT36PIT37_SkladNaUbezpSpoleczIZdrow* skladki = SkladkiDodZwrotu(pit, 2);
    if (skladki->Empty())
      skladki->PIT36PIT37_ppSkladNaUbezpSpoleczPIT36PIT37->AddErr(
          errLow, TUserMsg{"Nie podano kwoty składek na ubezpieczenia społeczne i zdrowotne "
                           "małżonka - patrz przypis. Jeśli kwoty nie było lub nie ma "
                           "zastosowania przypis, wpisz 0,00 (przynajmniej w jednym z podpól).",
                           {}});
  }
}

// Reports a question left unanswered, but only where the answer would matter. The calculation
// itself treats a missing answer as yes, so this is a low-level reminder.
void TPIT36PIT37_ppSkladNaUbezpSpoleczIZdrow::DoCheckErrors() {
  TPoleLogiczneTakNie::DoCheckErrors();
  if (!CheckAllErrors() || Wypelniono()) return;
  TPITSkala& pit = ZeznanieWezla(this);
  auto* skladki = GetContextClass<TPIT36PIT37_SkladNaUbezpSpoleczIZdrow>();
  auto* blok = GetContextClass<TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby>();
  if (skladki == nullptr || blok == nullptr) return;
  const bool osoba1 = blok->PodatnikOnForm();
  if (TrybAutomatycznyDodZwrotu(pit)) {
    // Without a positive difference the contributions are not used, and the question may stay
    // open.
    if (KwotaPola(RoznicaDodZwrotu(pit, 1)) <= 0 && KwotaPola(RoznicaDodZwrotu(pit, 2)) <= 0)
      return;
    // The spouse's column is asked about only when the set is settled as spouses; a single person
    // has no second column to answer for.
    if (!osoba1 && !RozliczenieMalzonkow(RodzajRozliczeniaZwrotu(this))) return;
  } else {
    // In own mode one filled row is enough to make the question relevant. If all eight are blank,
    // the user is taken not to be using the block.
    bool wypelnione = false;
    for (TPoleFormularza* podpozycja : skladki->Podpozycje())
      wypelnione = wypelnione || podpozycja->Wypelniono();
    if (!wypelnione) return;
  }
  if (osoba1)
    AddErr(errLow, TUserMsg{"Nie dokonano wyboru w poz. %s.", {}}, {NumerPola()});
  else
    AddErr(errLow, TUserMsg{"Nie dokonano wyboru w poz. %s - patrz przypisy.", {}}, {NumerPola()});
}

// ---------------------------------------------------------------------------
// A contribution taken from a return of the set

namespace {

// What a contribution row does when its source form is not there and the user has not typed a
// value.
enum class TBrakZrodlaSkladki : std::uint8_t {
  bzOproznij,                 // empty, not a result
  bzOproznijBezPozycjiUzytk,  // the same unless the user added own items
  bzUsunPozycjeObliczone,     // only the computed items of the adding machine go
};

// The default covers the health rows from PIT-16A, PIT-19A, PIT-28 and PIT-36L. They drop only the
// computed items, while the social rows from PIT-28 and PIT-36L are emptied unless the user has
// added items of his own.
TBrakZrodlaSkladki BrakZrodlaSkladkiDodZwrotu(TZrodloSkladki pZrodlo) {
  switch (pZrodlo) {
    case TZrodloSkladki::zsSpoleczPIT28:
    case TZrodloSkladki::zsSpoleczPIT36L:
      return TBrakZrodlaSkladki::bzOproznijBezPozycjiUzytk;
    case TZrodloSkladki::zsSpoleczPIT36PIT37:
    case TZrodloSkladki::zsZdrowPIT36PIT37:
      return TBrakZrodlaSkladki::bzOproznij;
    default:
      return TBrakZrodlaSkladki::bzUsunPozycjeObliczone;
  }
}

// The two social rows that keep the items the user added to their adding
// machines when the program does not fill them.
bool ZachowujePozycjeUzytkownika(TZrodloSkladki pZrodlo) {
  return pZrodlo == TZrodloSkladki::zsSpoleczPIT28 || pZrodlo == TZrodloSkladki::zsSpoleczPIT36L;
}

// A row without an adding machine has no items of the user's, so the null test gives false.
bool MaPozycjeUzytkownikaSkladki(TPoleFormularza* pPole) {
  return pPole->Sumator() != nullptr && pPole->Sumator()->NotCalculatedExist();
}

// The health contribution paid on the tax card or the clergy's flat tax,
// turned into its part of 7.75 % of the base (the part art. 27b deducts),
// less the contribution deducted there, summed over the months or quarters
// of the declaration; 0 when the deductions exceed it.
Variant SkladkaZdrowotnaNieodliczona(const TFormNode& pNode,
                                     const TZapytaniaDeklaracjiSkladki& pDeklaracja) {
  // The rate is in percent and is used as a divisor, so it must not be 0. At a rate of 9, a
  // payment of 900 gives 900 * 0.0775 / 0.09 = 775; with 700 deducted, that period adds 75.
  const long double stawka =
      pNode.GlobalSettings().LimitPodatkowy(lpLimitProcentSkladkiNaUbezpZdrowotne, RokPodatkowy());
  // Periods are added up unrounded and converted to Currency once, after the loop, so rounding
  // differences do not build up over the months. The cut to 0 also comes after the loop, so a
  // period with a surplus of deductions lowers the others.
  long double suma = 0;
  for (int n = 1; n <= pDeklaracja.LiczbaOkresow(); ++n)
    suma += CurrencyToExtended(FieldAmount(pDeklaracja.ZaplaconaKwotaSkladki(n))) * 0.0775L /
                (stawka / 100) -
            CurrencyToExtended(FieldAmount(pDeklaracja.OdliczonaKwotaSkladki(n)));
  const Currency kwota = ExtendedToCurrency(suma);
  return Variant::FromCurrency(kwota > 0 ? kwota : Currency{0});
}

// The person's first declaration of the class named; nullptr when he has
// none.
TZapytaniaDeklaracjiSkladki* DeklaracjaSkladki(TZapytaniaZestawu* pZestaw, std::string_view pKlasa,
                                               TKogoDane pOsoba) {
  // Gives nullptr in three cases: no set, no such form for the person, or a form that does not
  // answer the contribution queries. Callers treat all three as a missing source.
  if (pZestaw == nullptr) return nullptr;
  return dynamic_cast<TZapytaniaDeklaracjiSkladki*>(pZestaw->FormularzOsoby(pKlasa, pOsoba));
}

// The amount the source gives the person, or an unassigned value when the
// source is missing.
Variant SkladkaZeZrodla(TPITSkala& pPIT, TZrodloSkladki pZrodlo, TKogoDane pOsoba) {
  // An unassigned result means that there is no source, while 0 means that the source exists and
  // nothing is left after the deductions. The two must not be merged, because a row with 0 counts
  // as filled.
  TZapytaniaZestawu* zestaw = ZapytaniaZestawu(&pPIT);
  // Paid less deducted, cut at 0: 1000 paid and 400 deducted gives 600, while 300 paid and 400
  // deducted gives 0.
  auto roznica = [](TPoleFormularza* pWplacone, TPoleFormularza* pOdliczone) {
    const Currency kwota = AmountSub(KwotaPola(pWplacone), KwotaPola(pOdliczone));
    return Variant::FromCurrency(kwota > 0 ? kwota : Currency{0});
  };
  switch (pZrodlo) {
    case TZrodloSkladki::zsSpoleczPIT28:
    case TZrodloSkladki::zsZdrowPIT28: {
      auto* pit28 = zestaw != nullptr
                        ? dynamic_cast<TPIT28*>(zestaw->FormularzOsoby("TPIT28", pOsoba))
                        : nullptr;
      if (pit28 == nullptr) return {};
      // On the PIT-28 the sub-position holds the amount paid and the position above it the amount
      // deducted, so the order of the arguments matters. The PIT-36L below follows the same
      // pattern.
      if (pZrodlo == TZrodloSkladki::zsSpoleczPIT28)
        return roznica(pit28->PIT28_SkladkiZUS->PIT28_ppSkladkiZUS, pit28->PIT28_SkladkiZUS);
      return roznica(pit28->PIT28_SkladkaZdrowotna->PIT28_ppSkladkaZdrowotna,
                     pit28->PIT28_SkladkaZdrowotna);
    }
    case TZrodloSkladki::zsSpoleczPIT36L:
    case TZrodloSkladki::zsZdrowPIT36L: {
      auto* pit36l = zestaw != nullptr
                         ? dynamic_cast<TPIT36L*>(zestaw->FormularzOsoby("TPIT36L", pOsoba))
                         : nullptr;
      if (pit36l == nullptr) return {};
      if (pZrodlo == TZrodloSkladki::zsSpoleczPIT36L)
        return roznica(pit36l->PIT36L_SkladkiZUS->PIT36L_pp1SkladkiZUS, pit36l->PIT36L_SkladkiZUS);
      return roznica(pit36l->PIT36L_SkladkaZdrowotna->PIT36L_ppSkladkaZdrowotna,
                     pit36l->PIT36L_SkladkaZdrowotna);
    }
    case TZrodloSkladki::zsZdrowPIT16A:
    case TZrodloSkladki::zsZdrowPIT19A: {
      TZapytaniaDeklaracjiSkladki* deklaracja = DeklaracjaSkladki(
          zestaw, pZrodlo == TZrodloSkladki::zsZdrowPIT16A ? "TPIT16A" : "TPIT19A", pOsoba);
      if (deklaracja == nullptr) return {};
      return SkladkaZdrowotnaNieodliczona(pPIT, *deklaracja);
    }
    case TZrodloSkladki::zsSpoleczPIT36PIT37:
    case TZrodloSkladki::zsZdrowPIT36PIT37: {
      // Outside a set the return reads its own column. Inside a set the source is the return on
      // which the person shows his data, which may be this one or the spouse's, and the column is
      // then picked by person.
      TPITSkala* zrodlo = &pPIT;
      if (zestaw != nullptr)
        zrodlo = dynamic_cast<TPITSkala*>(zestaw->PITSkalaWKtorymPodatnikWykazujeSwojeDane(pOsoba));
      if (zrodlo == nullptr) return {};
      // The amount is passed on as a Variant, without subtracting anything, so an empty position
      // on the source stays empty here and does not turn into 0.
      if (pZrodlo == TZrodloSkladki::zsSpoleczPIT36PIT37)
        return zrodlo->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(pOsoba)
            ->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS->AsVariant();
      TPIT36PIT37_SkladkaZdrowotna* zdrowotna =
          zrodlo->OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(pOsoba)
              ->PIT36PIT37_SkladkaZdrowotna;
      // The contribution paid: its own sub-position where the return cuts
      // the deducted one to the tax, else the position as typed.
      if (!ThisYear().SkladkaZdrowotnaDoWysokosciPodatku) return zdrowotna->AsVariant();
      return zdrowotna->PIT36PIT37_ppSkladkaZdrowotna->AsVariant();
    }
    default:
      return {};
  }
}

// The source form of the row exists for the person.
bool JestZrodloSkladki(TPITSkala& pPIT, TZrodloSkladki pZrodlo, TKogoDane pOsoba) {
  // Has to use the same lookups and casts as SkladkaZeZrodla. If the two differed, DoCalculate
  // could go ahead with a source that then gives an unassigned value.
  TZapytaniaZestawu* zestaw = ZapytaniaZestawu(&pPIT);
  switch (pZrodlo) {
    case TZrodloSkladki::zsSpoleczPIT28:
    case TZrodloSkladki::zsZdrowPIT28:
      return zestaw != nullptr && dynamic_cast<TPIT28*>(zestaw->FormularzOsoby("TPIT28", pOsoba));
    case TZrodloSkladki::zsSpoleczPIT36L:
    case TZrodloSkladki::zsZdrowPIT36L:
      return zestaw != nullptr && dynamic_cast<TPIT36L*>(zestaw->FormularzOsoby("TPIT36L", pOsoba));
    case TZrodloSkladki::zsZdrowPIT16A:
      return DeklaracjaSkladki(zestaw, "TPIT16A", pOsoba) != nullptr;
    case TZrodloSkladki::zsZdrowPIT19A:
      return DeklaracjaSkladki(zestaw, "TPIT19A", pOsoba) != nullptr;
    case TZrodloSkladki::zsSpoleczPIT36PIT37:
    case TZrodloSkladki::zsZdrowPIT36PIT37:
      // Without a set the return itself serves as the source, so it counts as present. The other
      // kinds need a set and are missing without one.
      return zestaw == nullptr ||
             zestaw->PITSkalaWKtorymPodatnikWykazujeSwojeDane(pOsoba) != nullptr;
    default:
      return false;
  }
}

}  // namespace

// Fills one contribution row from its source form. The steps go from the strongest reason to the
// weakest: a PIT-36 marked with PITSkala_SkresleniePIT36, the answer "Nie", a missing source, and
// last the amount of the source. Each step returns, so their order decides which rule wins.
void TSkladkaZInnegoZeznania::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  TPITSkala& pit = ZeznanieWezla(this);
  if (pit.JestPIT36() && pit.PITSkala_SkresleniePIT36 != nullptr &&
      pit.PITSkala_SkresleniePIT36->Value()) {
    // Clears a value typed by the user as well, since wpisana is not consulted here.
    SetEmpty(true);
    return;
  }
  const TZrodloSkladki zrodlo = Zrodlo();
  // True when the current value was typed by the user.
  const bool wpisana = LastUpdateBy() == lubExternal;
  auto* skladki = GetContextClass<TPIT36PIT37_SkladNaUbezpSpoleczIZdrow>();
  TPIT36PIT37_ppSkladNaUbezpSpoleczIZdrow* pytanie =
      skladki != nullptr ? skladki->PIT36PIT37_ppSkladNaUbezpSpoleczIZdrow : nullptr;
  // Only an explicit answer other than "Tak" stops the program from filling the row; an open
  // question counts as consent. What the user typed stays, and in the two social rows of PIT-28
  // and PIT-36L so do the items he added to the adding machine.
  if (pytanie != nullptr && !pytanie->Empty() && !pytanie->Tak->Value()) {
    if (!wpisana && !(ZachowujePozycjeUzytkownika(zrodlo) && MaPozycjeUzytkownikaSkladki(this))) {
      SetEmpty(true);
      SetIsResultField(false);
    }
    return;
  }
  const TKogoDane osoba = OsobaWezla(this);
  if (!JestZrodloSkladki(pit, zrodlo, osoba)) {
    // With every return known to the child relief, a return that is not in
    // the set has no contributions.
    if (UlgaZeWszystkichZeznan(pit)) {
      // This comes before the test for a typed value, so the zero also replaces an amount the user
      // entered earlier.
      SetValue(0);
      return;
    }
    if (wpisana) return;
    // Reached only when there is no source, the other returns are not all known and nothing was
    // typed. What is removed here are amounts left from an earlier pass, when the source may still
    // have been in the set.
    switch (BrakZrodlaSkladkiDodZwrotu(zrodlo)) {
      case TBrakZrodlaSkladki::bzOproznijBezPozycjiUzytk:
        if (MaPozycjeUzytkownikaSkladki(this)) return;
        // Without items of the user's the row is treated like the PIT-36/PIT-37 ones, so the
        // emptying below applies to both cases.
        [[fallthrough]];
      case TBrakZrodlaSkladki::bzOproznij:
        SetEmpty(true);
        SetIsResultField(false);
        return;
      case TBrakZrodlaSkladki::bzUsunPozycjeObliczone:
        // Only the computed items leave the adding machine, and the row is not emptied directly,
        // unlike in the cases above.
        if (Sumator() != nullptr) Sumator()->ClearCalculated(this, 0);
        SetIsResultField(false);
        return;
    }
    return;
  }
  // wpisana is not tested on this path: with a source present and the question not answered "Nie",
  // the row takes the amount of the source.
  SetAsVariant(SkladkaZeZrodla(pit, zrodlo, osoba));
}

// ---------------------------------------------------------------------------
// Difference of a person

void TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // In automatic mode the pair writes the value; in own mode only what the
  // user typed stays.
  if (FazaObliczen(this) && !TrybAutomatycznyDodZwrotu(ZeznanieWezla(this)))
    ZostawUzytkownikowiDodZwrotu(this);
}

// Most of the work is done from person 1's position, which also reports on person 2. Person 2's
// own position only checks that it is not filled without joint taxation.
void TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  if (!CheckAllErrors()) return;
  TPITSkala& pit = ZeznanieWezla(this);
  auto* blok = GetContextClass<TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby>();
  if (blok == nullptr) return;
  const bool joint = OpodatkowanieWspolneZwrotu(pit);
  if (!blok->PodatnikOnForm()) {
    if (!joint && !Empty())
      AddErr(errMid,
             TUserMsg{"Poz. %s wypełnia się jedynie w przypadku łącznego opodatkowania dochodów "
                      "małżonków.",
                      {}},
             {NumerPola()});
    return;
  }
  // The missing differences of both persons are asked for once, from
  // person 1's position (each block's own step would ask twice).
  if (TrybAutomatycznyDodZwrotu(pit)) return;
  // In years with this rule the missing differences are not asked for when the return shows no
  // income or when neither person has any contributions, as no refund could be claimed then.
  if (ThisYear().DodatkowyZwrotWymagaDochodowISkladek &&
      (!SaDochodyZeZrodel(pit) ||
       (SkladkiDodZwrotu(pit, 1)->Empty() && SkladkiDodZwrotu(pit, 2)->Empty())))
    return;
  const std::vector<TPITSkala*> wszystkie = ZeznaniaSkaliDodZwrotu(this);
  const std::string komunikat =
      "Nie podano kwoty %s - różnicy między kwotą przysługującego odliczenia a kwotą odliczoną w "
      "zeznaniu podatkowym.";
  // The relief due comes from this return alone, the relief deducted from every return of the set.
  // With 1000 due here and 600 deducted across the set the amount is missing; with 1000 deducted
  // the comparison is not met and nothing is reported.
  if (UlgaPrzyslugujacaDodZwrotu({&pit}, 1) > UlgaOdliczonaDodZwrotu(wszystkie, 1) && !Wypelniono())
    AddErr(errLow, TUserMsg{komunikat, {}}, {"podatnika"});
  if (!joint) return;
  // Each person's block looks for the spouse's relief on the returns of the
  // block's other person; asked once here, the two looks are joined.
  TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod* r2 = RoznicaDodZwrotu(pit, 2);
  // The relief due in column 2 is compared separately for the returns of each owner, not as one
  // sum. With 800 on one person's returns, nothing on the other's and 500 deducted, the first
  // comparison holds and the message goes to r2.
  const Currency p2 = UlgaOdliczonaDodZwrotu(wszystkie, 2);
  const bool zostala = UlgaPrzyslugujacaDodZwrotu(ZeznaniaOsobyDodZwrotu(this, kdPod), 2) > p2 ||
                       UlgaPrzyslugujacaDodZwrotu(ZeznaniaOsobyDodZwrotu(this, kdMal), 2) > p2;
  if (zostala && !r2->Wypelniono()) r2->AddErr(errLow, TUserMsg{komunikat, {}}, {"małżonka"});
}

// ---------------------------------------------------------------------------
// The choice of computation

void TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci::DoCalculate() {
  // Only the choice in column 1 follows the other return. The one in column 2 is disabled and not
  // read, so keeping it in step would serve no purpose.
  TPFEnum::DoCalculate();
  if (FazaObliczen(this) && this == WyborObliczeniaDodZwrotu(ZeznanieWezla(this)))
    UzgodnijZDrugimZeznaniem();
}

// Keeps the choices on the returns of the two persons equal by copying from the other return to
// this one. The other return runs the same code in the opposite direction, so the rules below have
// to prevent both from copying at once.
void TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci::UzgodnijZDrugimZeznaniem() {
  TPITSkala* drugie = DrugieZeznanieDodZwrotu(ZeznanieWezla(this));
  if (drugie == nullptr) return;
  TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci* wzor = WyborObliczeniaDodZwrotu(*drugie);
  // Read so that this choice follows the other one.
  const bool wzor_pusty = wzor->Empty();
  // Value() is asked for only when the other choice is not empty; the 0 is a filler that is not
  // written, because an empty choice is copied as empty.
  const std::uint8_t wzor_wartosc = wzor_pusty ? 0 : wzor->Value();
  // A locked choice, one the user set here, is left as it is even if the other return says
  // something else.
  if (DeepShortLock() || DeepUserLock()) return;
  // Of two choices nobody set by hand, the later-created one follows; one
  // the user set is always followed.
  if (!wzor->DeepShortLock() && !wzor->DeepUserLock() && wzor->ID() >= ID()) return;
  if (wzor_pusty)
    SetEmpty(true);
  else
    SetValue(wzor_wartosc);
  SetIsResultField(false);
}

// Runs for the choice in column 1 only, and only when the annexes of this very return leave some
// relief undeducted for either person. If everything due was deducted, no refund arises and no
// choice is needed.
void TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci::DoCheckErrors() {
  TPFEnum::DoCheckErrors();
  TPITSkala& pit = ZeznanieWezla(this);
  if (this != WyborObliczeniaDodZwrotu(pit)) return;
  const std::vector<TPITSkala*> to_zeznanie{&pit};
  if (UlgaPrzyslugujacaDodZwrotu(to_zeznanie, 1) <= UlgaOdliczonaDodZwrotu(to_zeznanie, 1) &&
      UlgaPrzyslugujacaDodZwrotu(to_zeznanie, 2) <= UlgaOdliczonaDodZwrotu(to_zeznanie, 2))
    return;
  if (CheckAllErrors() && Empty())
    AddErr(errLow, TUserMsg{"Nie dokonano wyboru w poz. %s.", {}}, {NumerPola()});
  TPIT36PIT37_ppSkladNaUbezpSpoleczIZdrow* pytanie1 =
      SkladkiDodZwrotu(pit, 1)->PIT36PIT37_ppSkladNaUbezpSpoleczIZdrow;
  TPIT36PIT37_ppSkladNaUbezpSpoleczIZdrow* pytanie2 =
      SkladkiDodZwrotu(pit, 2)->PIT36PIT37_ppSkladNaUbezpSpoleczIZdrow;
  // The three settings by which the user gives up the refund: own computation and "Nie" for both
  // persons. These are what the message below tells him to select, so following it makes the
  // message disappear.
  const bool bez_zwrotu =
      !TrybAutomatycznyDodZwrotu(pit) && pytanie1->Nie->Value() && pytanie2->Nie->Value();
  // This warning does not wait for the full check, unlike the missing choice above.
  if (!SaDochodyZeZrodel(pit) && !bez_zwrotu)
    AddErr(errLow,
           TUserMsg{"Zgodnie z interpretacją KIS warunkiem skorzystania z dodatkowego zwrotu z "
                    "tytułu ulgi na dzieci są dochody podlegające opodatkowaniu w Polsce. Na tym "
                    "zeznaniu jest pusta część \"Dochody / straty ze źródeł przychodów\" i "
                    "wypełniona część \"Dodatkowy zwrot z tytułu ulgi na dzieci\". Jeśli nie "
                    "korzystasz z dodatkowego zwrotu z tytułu tej ulgi, w poz. %s i poz. %s "
                    "zaznacz \"Nie\" i w poz. %s zaznacz \"samodzielnie / nie będą obliczane\".",
                    {}},
           {pytanie1->NumerPola(), pytanie2->NumerPola(), NumerPola()});
}

// ---------------------------------------------------------------------------
// The entitled amount of the difference

void TPIT36PIT37_PrzyslugKwRoznicy::DoCalculate() {
  // Takes the sum of the differences and caps it by the contributions, in three ways: in own mode
  // the user's amount is only checked, under joint taxation the cap is the sum of both persons'
  // contributions, and otherwise the spouse's amount is taken off the cap first.
  TKwota2Nieujemna::DoCalculate();
  TPITSkala& pit = ZeznanieWezla(this);
  TPoleFormularza* r1 = RoznicaDodZwrotu(pit, 1);
  TPoleFormularza* r2 = RoznicaDodZwrotu(pit, 2);
  TPIT36PIT37_SkladNaUbezpSpoleczIZdrow* s1 = SkladkiDodZwrotu(pit, 1);
  TPIT36PIT37_SkladNaUbezpSpoleczIZdrow* s2 = SkladkiDodZwrotu(pit, 2);
  // The cap: the contributions of both persons, with an empty total counting as 0.
  const Currency s = AmountAdd(KwotaPola(s1), KwotaPola(s2));
  if (!TrybAutomatycznyDodZwrotu(pit)) {
    // In own mode a typed amount stays. The checks that follow are made here and not in a
    // DoCheckErrors, and an amount above the cap is reported but not lowered.
    ZostawUzytkownikowiDodZwrotu(this);
    if (CheckAllErrors() && (!r1->Empty() || !r2->Empty()) && Empty())
      AddErr(errLow, TUserMsg{"Nie podano przysługującej kwoty różnicy.", {}});
    if (KwotaPola(this) > s)
      AddErr(errMid, TUserMsg{"Kwota z poz. %s przekracza sumę kwot z poz. %s i %s.", {}},
             {NumerPola(), s1->NumerPola(), s2->NumerPola()});
    return;
  }
  const Currency roznice = AmountAdd(KwotaPola(r1), KwotaPola(r2));
  SetIsResultField(true);
  // With differences of 1000 and 500 and contributions of 1200 the result is 1200 and the user is
  // told about the cut; with contributions of 2000 it is 1500. No difference at all leaves the
  // position empty, not 0.
  if (OpodatkowanieWspolneZwrotu(pit)) {
    if (roznice <= 0) {
      SetEmpty(true);
    } else if (roznice > s) {
      SetValue(s);
      AddInfo(TUserMsg{"W poz. %s skorygowano przysługującą kwotę różnicy do sumy kwot z poz. %s "
                       "i %s.",
                       {}},
              {NumerPola(), s1->NumerPola(), s2->NumerPola()});
    } else {
      SetValue(roznice);
    }
    return;
  }
  // On a return without joint taxation only person 1's difference opens the right to an amount.
  // The pair has emptied the second one in this case, so roznice equals r1.
  if (KwotaPola(r1) <= 0) {
    SetEmpty(true);
    return;
  }
  // The taxpayer's return of two separate returns in one set leaves the
  // spouse's amount out: the spouse's return subtracts this one.
  Currency p = 0;
  TZapytaniaZestawu* zestaw = ZapytaniaZestawu(this);
  // All three conditions are needed: only the taxpayer's return of a separate settlement with both
  // returns present skips the subtraction. If both returns subtracted each other's result, each
  // would depend on the other and the calculation would run in a circle.
  const bool bez_malzonka = pit.KogoDane() == kdPod &&
                            RodzajRozliczeniaZwrotu(this) == rroMalzonkowOsobno &&
                            zestaw != nullptr && zestaw->IstniejaDwaFormularzePITSkala();
  if (!bez_malzonka) p = KwotaPola(PIT36PIT37_ppPrzyslugKwRoznicy);
  // May be negative, when the spouse has already used more than the contributions on this return.
  // With contributions of 1000, 400 used by the spouse and a difference of 800, 600 is available
  // and stored; with a difference of 500 the full 500 is stored.
  const Currency dostepne = AmountSub(s, p);
  // Tested before the ordinary cut so that a negative amount is not written. With contributions of
  // 1000 and 1300 used by the spouse, -300 is available and the position becomes 0.
  if (roznice > dostepne && dostepne < 0) {
    SetValue(0);
    AddInfo(TUserMsg{"W poz. %s skorygowano kwotę do 0,00 - suma kwot z poz. %s PIT-36 i poz. %s "
                     "PIT-37 każdego z małżonków nie może przekroczyć sumy kwot z poz. %s i %s.",
                     {}},
            {NumerPola(),
             NumerPozycjiAnalitycznej("PIT36.PIT36PIT37.PIT36PIT37_PrzyslugKwRoznicy.Kwota"),
             NumerPozycjiAnalitycznej("PIT37.PIT36PIT37.PIT36PIT37_PrzyslugKwRoznicy.Kwota"),
             s1->NumerPola(), s2->NumerPola()});
  } else if (roznice > dostepne) {
    SetValue(dostepne);
    AddInfo(TUserMsg{"W poz. %s skorygowano przysługującą kwotę różnicy do sumy kwot z poz. %s "
                     "i %s pomniejszoną o kwotę z poz. %s.",
                     {}},
            {NumerPola(), s1->NumerPola(), s2->NumerPola(),
             PIT36PIT37_ppPrzyslugKwRoznicy->NumerPola()});
  } else {
    SetValue(roznice);
  }
}

// ---------------------------------------------------------------------------
// The spouse's entitled amount on a separate return

void TPIT36PIT37_ppPrzyslugKwRoznicy::DoCalculate() {
  // Finds the amount the spouse takes on his own return, which the entitled amount then subtracts
  // from the cap. The source depends on the settlement kind: the spouse's return in the set, a
  // known zero, or what the user typed.
  TKwota2Nieujemna::DoCalculate();
  if (!FazaObliczen(this)) return;
  TPITSkala& pit = ZeznanieWezla(this);
  const TEnumRodzajRozliczenia rodzaj = RodzajRozliczeniaZwrotu(this);
  if (rodzaj == rroMalzonkowOsobno) {
    if (!TrybAutomatycznyDodZwrotu(pit)) {
      ZostawUzytkownikowiDodZwrotu(this);
      return;
    }
    if (TPITSkala* drugie = DrugieZeznanieDodZwrotu(pit)) {
      // Copies the result of the other return, empty if that one is empty. On the taxpayer's
      // return the copy is for display only, as his entitled amount leaves it out when both
      // returns exist, and this keeps the two returns from depending on each other.
      SetAsVariant(drugie->PIT36PIT37_PrzyslugKwRoznicy()->AsVariant());
      return;
    }
    // With every return known, a missing return of the spouse means that he has no amount, so 0
    // can be entered. Otherwise the program cannot know it and leaves the field to the user.
    if (UlgaZeWszystkichZeznan(pit))
      SetValue(0);
    else
      ZostawUzytkownikowiDodZwrotu(this);
    return;
  }
  // Under joint settlement, or with no kind chosen, the value is left as it stands. A value left
  // over under joint taxation is reported by DoCheckErrors.
  if (rodzaj == rroMalzonkowRazem || rodzaj == rroUndefined) return;
  if (TrybAutomatycznyDodZwrotu(pit) && UlgaZeWszystkichZeznan(pit))
    SetValue(0);
  else
    ZostawUzytkownikowiDodZwrotu(this);
}

// Checks the field in both directions: filled where it must be blank, under joint taxation or own
// computation, and blank where the cap cannot be worked out without it.
void TPIT36PIT37_ppPrzyslugKwRoznicy::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPITSkala& pit = ZeznanieWezla(this);
  if (OpodatkowanieWspolneZwrotu(pit)) {
    if (!Empty())
      AddErr(errMid,
             TUserMsg{"Poz. %s nie wypełnia się w przypadku wybrania łącznego opodatkowania "
                      "dochodów małżonków.",
                      {}},
             {NumerPola()});
    return;
  }
  // The amount is asked for only in automatic mode and only while the other returns are not all
  // known; when they are, the calculation fills in the value itself.
  if (CheckAllErrors() && TrybAutomatycznyDodZwrotu(pit) && !UlgaZeWszystkichZeznan(pit)) {
    const Currency s =
        AmountAdd(KwotaPola(SkladkiDodZwrotu(pit, 1)), KwotaPola(SkladkiDodZwrotu(pit, 2)));
    // The spouse's amount can change the result only if there is a difference to claim and a cap
    // to reduce. With either at 0 the question would be pointless.
    const bool brak = KwotaPola(RoznicaDodZwrotu(pit, 1)) > 0 && s > 0;
    if (RodzajRozliczeniaZwrotu(this) == rroMalzonkowOsobno) {
      TZapytaniaZestawu* zestaw = ZapytaniaZestawu(this);
      const bool zeznanie_malzonka =
          zestaw != nullptr &&
          zestaw->PITSkalaWKtorymPodatnikWykazujeSwojeDane(InnaOsoba(pit.KogoDane())) != nullptr;
      // If the spouse's return is in the set, the amount is copied from it, so the user is asked
      // only when that return is not there.
      if (!zeznanie_malzonka && brak && Empty())
        AddErr(errLow, TUserMsg{"Nie podano przysługującej kwoty różnicy z odrębnego PIT-36 / "
                                "PIT-37 małżonka. Jeśli małżonek nie ma takiej kwoty, wpisz 0,00.",
                                {}});
    } else if (brak && !Wypelniono()) {
      AddErr(errLow, TUserMsg{"Nie podano przysługującej kwoty różnicy z odrębnego PIT-36 / "
                              "PIT-37 małżonka. Jeśli wskazanej kwoty nie ma, wpisz 0,00.",
                              {}});
    }
  }
  TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci* wybor = WyborObliczeniaDodZwrotu(pit);
  // An empty choice does not count as own computation here, so the message needs the option to be
  // really selected.
  if (!wybor->Empty() && wybor->KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie->Value() &&
      Wypelniono())
    AddErr(errLow,
           TUserMsg{ThisYear().KwadratSamodzielnieNieBedaObliczane
                        ? "Poz. %s nie wypełnia się w przypadku zaznaczenia w poz. %s kwadratu "
                          "\"samodzielnie / nie będą obliczane\"."
                        : "Poz. %s nie wypełnia się w przypadku zaznaczenia w poz. %s kwadratu "
                          "\"samodzielnie\".",
                    {}},
           {NumerPola(), wybor->NumerPola()});
}

// ---------------------------------------------------------------------------
// Settlement positions that use the entitled amount

void TPIT36_KwDoZaplatyPomnOPrzyslugKwRoznicy::DoCalculate() {
  // The amount to pay after the refund has been set against it, on a PIT-36 only; on other returns
  // the position is emptied.
  TKwota2Nieujemna::DoCalculate();
  TPITSkala& pit = ZeznanieWezla(this);
  if (!pit.JestPIT36()) {
    SetEmpty(true);
    return;
  }
  const Currency p = KwotaPola(pit.PIT36PIT37_PrzyslugKwRoznicy());
  const Currency z = KwotaPola(pit.KwDoZaplaty->PIT36PIT37_KwotaDoZaplaty);
  // With 1000 to pay and 300 entitled the result is 700. With 1500 entitled it is 0, and the
  // remaining 500 appears in the total refund below, so the two positions split the same balance.
  SetValue(p <= z ? AmountSub(z, p) : Currency{0});
}

// The total refund is the overpayment plus the entitled amount, on a PIT-36 reduced by the tax
// still to pay. It starts from the original amount to pay, not from the reduced one above, so the
// entitled amount is not used twice.
void TPIT36PIT37_LacznaKwZwrotu::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  TPITSkala& pit = ZeznanieWezla(this);
  const Currency n = KwotaPola(pit.KwDoZaplaty->PIT36PIT37_Nadplata);
  const Currency p = KwotaPola(pit.PIT36PIT37_PrzyslugKwRoznicy());
  if (pit.JestPIT37()) {
    // On a PIT-37 the amount to pay is not subtracted: an overpayment of 200 and an entitled
    // amount of 300 give 500.
    SetValue(AmountAdd(n, p));
    return;
  }
  const Currency z = KwotaPola(pit.KwDoZaplaty->PIT36PIT37_KwotaDoZaplaty);
  const Currency zwroty = AmountAdd(n, p);
  // With no overpayment, 1500 entitled and 1000 to pay the refund is 500. If the amount to pay is
  // larger than the sum, the refund is 0 and not negative.
  SetValue(z <= zwroty ? AmountSub(zwroty, z) : Currency{0});
}

void TPIT36PIT37_LacznaKwZwrotu::DoCheckErrors() {
  TKwota2Nieujemna::DoCheckErrors();
  TPITSkala& pit = ZeznanieWezla(this);
  // Informs only when there is a refund and the entitled amount is part of the calculation; a
  // refund that comes from an overpayment alone gives no message.
  if (KwotaPola(this) > 0 && KwotaPola(pit.PIT36PIT37_PrzyslugKwRoznicy()) > 0)
    AddInfo(TUserMsg{
        "Uwaga: na zeznaniu wykazano łączną kwotę zwrotu, którą urząd zwróci podatnikowi - część "
        "tej kwoty dla celów społecznych uznana zostaje za dochód. Upewnij się - czy wykazując "
        "wszystkie dane w części E na PIT/O - nie utracisz prawa do całości lub części zasiłku "
        "rodzinnego, dodatku do zasiłku rodzinnego itd. (ustawa z dnia 28 listopada 2003 r. o "
        "świadczeniach rodzinnych; Dz. U. z 2018 r. poz. 2220, z późn. zm.).",
        {}});
}

}  // namespace calc
