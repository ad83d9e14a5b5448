/*
 * Builds the tree of income positions for one person's business activity, special agricultural
 * branches and rental, and computes most of their totals. Each section creates its revenue, costs,
 * income, loss and advance nodes, and the revenue and cost nodes create the sub-positions they add
 * up. Control runs upwards: sub-positions feed the revenue and cost sums, and the income and loss
 * nodes of the branches and of rental reach those sums through their parent section. The sections
 * meet in one place, where the check of the business advance looks at the same person's rental
 * advance.
 */
#include "calc/forms/pit_skala/income/business_rental.h"

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/forms/pit_skala/income/agricultural_branches.h"
#include "calc/forms/pit_skala/income/business_activity.h"
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "calc/forms/pit_skala/income/pitds_revenue.h"
#include "calc/forms/pit_skala/income/source_rules.h"
#include "calc/forms/pit_skala/person_columns.h"
#include "calc/forms/pit_skala/pit_skala.h"

namespace calc {

// The child pointers are null until this has run, and DoCalculate hands three of them straight to
// the sum. The captions are what tells the domestic, increase and foreign amounts apart.
void TPIT36_PrzychDG::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_pp1PrzychDG =
      MakeNode<TPIT36_pp1PrzychDG>(this,
                                   "Przychód z pozarolniczej działalności gospodarczej uzyskany na "
                                   "terytorium RP wykazany w informacji PIT/B");
  PIT36_pp2PrzychDG = MakeNode<TPIT36_pp2PrzychDG>(
      this,
      "Kwoty zwiększające przychód z tytułu utraty przez podatnika prawa do ulg inwestycyjnych, w "
      "związku z art. 7 ust. 19 i 20 ustawy z dnia 9 listopada 2000 r. (Dz. U. Nr 104, poz. 1104, "
      "z późn. zm.)");
  PIT36_pp3PrzychDG = MakeNode<TPIT36_pp3PrzychDG>(
      this,
      "Przychód z pozarolniczej działalności gospodarczej uzyskany z zagranicy (z metodą "
      "proporcjonalną) wykazany w informacji PIT/ZG (te same kwoty wykazane w PIT/B)");
  // Kept beside the revenue but not part of its sum: DoCalculate adds the other three children. It
  // is an income figure, so adding it would mix income into revenue.
  PIT36_DochodPITZArt44Ust7A = MakeNode<TPIT36_DochodPITZArt44Ust7A>(
      this,
      "Dochód wynikający z zeznania PIT/Z pomniejszony o różnicę przychodu z zagranicy i kosztów z "
      "zagranicy wykazanych na PIT/B");
}

void TPIT36_KosztyDG::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_pp1KosztyDG = MakeNode<TPIT36_pp1KosztyDG>(
      this,
      "Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów uzyskanych "
      "na terytorium RP wykazane w informacji PIT/B");
  PIT36_pp2KosztyDG = MakeNode<TPIT36_pp2KosztyDG>(
      this,
      "Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów uzyskanych z "
      "zagranicy wykazanych w informacji PIT/ZG (te same kwoty wykazane w PIT/B)");
  // Like the PIT/Z income under the revenue, this loss is a side figure that the cost sum leaves
  // out.
  PIT36_StrataPITZArt44Ust7A = MakeNode<TPIT36_StrataPITZArt44Ust7A>(
      this,
      "Strata wynikająca z zeznania PIT/Z pomniejszona o różnicę przychodu z zagranicy i kosztów z "
      "zagranicy wykazanych na PIT/B");
}

void TPIT36_ZalDG::InitializeChilds() {
  TKwotaCNieujemna::InitializeChilds();
  const std::string W2 = SlowoOsobyWezla(this, dekMianKtoCo);
  // Both sub-positions depend on the year's setting. In a year without them the pointers stay
  // null, so code that reads them must test for null or for the same setting first.
  if (ThisYear().ZaliczkaDGZPodpozycjami)
    PIT36_pp1ZalDG = MakeNode<TPIT36_pp1ZalDG>(
        this,
        "Suma należnych zaliczek\r\nUWAGA! Zaliczki z najmu i działalności gosp. należy wpisać "
        "jako jedną kwotę w poz. Suma należnych zaliczek lub poz. Najem lub dzierżawa-Należna "
        "zaliczka, w tym zaliczka pobrana przez płatnika - patrz objaśnienia.\r\n(wybierz właściwe "
        "podpole)");
  if (ThisYear().ZaliczkaDGZPodpozycjami)
    PIT36_pp2ZalDG = MakeNode<TPIT36_pp2ZalDG>(
        this, "Kwota zaliczek, jeśli " + W2 +
                  " obliczał zaliczkę metodą uproszczoną lub korzystał w roku podatkowym ze "
                  "zwolnienia (art. 44 ust. 7a ustawy)\r\n(wybierz właściwe podpole)");
}

void TPIT36_DG::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36_PrzychDG =
      MakeNode<TPIT36_PrzychDG>(this, "Pozarolnicza działalność gospodarcza\r\nPrzychód");
  PIT36_KosztyDG = MakeNode<TPIT36_KosztyDG>(
      this, "Pozarolnicza działalność gospodarcza\r\nKoszty uzyskania przychodów");
  PIT36_DochodDG =
      MakeNode<TPIT36_DochodDG>(this, "Pozarolnicza działalność gospodarcza\r\nDochód");
  // Carries the same caption as the ordinary income above. The two nodes differ by class and
  // field, so the caption can't be used to tell them apart.
  PIT36_DochodDGZwol =
      MakeNode<TPIT36_DochodDGZwol>(this, "Pozarolnicza działalność gospodarcza\r\nDochód");
  PIT36_StrataDG =
      MakeNode<TPIT36_StrataDG>(this, "Pozarolnicza działalność gospodarcza\r\nStrata");
  PIT36_ZalDG = MakeNode<TPIT36_ZalDG>(this,
                                       "Pozarolnicza działalność gospodarcza\r\nNależna zaliczka, "
                                       "w tym zaliczka pobrana przez płatnika");
}

void TPIT36_PrzychDSPR::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  // The genitive form is needed because the word follows "Przychód" in the captions and agrees
  // with "nieprowadzącego" and "prowadzącego".
  const std::string W = SlowoOsobyWezla(this, dekDopKogoCzego);
  PIT36_pp1PrzychDSPR =
      MakeNode<TPIT36_pp1PrzychDSPR>(this, "Przychód " + W + " nieprowadzącego ksiąg");
  PIT36_pp2PrzychDSPR = MakeNode<TPIT36_pp2PrzychDSPR>(
      this, "Kwoty zwiększające przychód z tytułu utraty przez " + W +
                " prawa do ulg inwestycyjnych, w związku z art. 7 ust. 19 i 20 ustawy z dnia 9 "
                "listopada 2000 r. (Dz. U. Nr 104, poz. 1104, z późn. zm.)");
  PIT36_pp3PrzychDSPR = MakeNode<TPIT36_pp3PrzychDSPR>(
      this, "Przychód " + W + " prowadzącego księgi wykazany w informacji PIT/DS");
}

void TPIT36_DSPR::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36_PrzychDSPR =
      MakeNode<TPIT36_PrzychDSPR>(this, "Działy specjalne produkcji rolnej\r\nPrzychód");
  PIT36_KosztyDSPR = MakeNode<TPIT36_KosztyDSPR>(
      this, "Działy specjalne produkcji rolnej\r\nKoszty uzyskania przychodów");
  PIT36_DochodDSPR =
      MakeNode<TPIT36_DochodDSPR>(this, "Działy specjalne produkcji rolnej\r\nDochód");
  PIT36_StrataDSPR =
      MakeNode<TPIT36_StrataDSPR>(this, "Działy specjalne produkcji rolnej\r\nStrata");
  PIT36_ZalDSPR = MakeNode<TPIT36_ZalDSPR>(this,
                                           "Działy specjalne produkcji rolnej\r\nNależna zaliczka, "
                                           "w tym zaliczka pobrana przez płatnika");
}

// The numbering differs from the business section: here the domestic amount is "pp" and the
// foreign one "pp1", while there "pp1" is domestic and "pp3" foreign.
void TPIT36_PrzychNajem::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ppPrzychNajem = MakeNode<TPIT36_ppPrzychNajem>(this, "Przychód uzyskany na terytorium RP");
  PIT36_pp1PrzychNajem = MakeNode<TPIT36_pp1PrzychNajem>(
      this, "Przychód uzyskany z zagranicy wykazany w informacji PIT/ZG");
}

void TPIT36_KosztyNajem::InitializeChilds() {
  TKwota2Nieujemna::InitializeChilds();
  PIT36_ppKosztyNajem =
      MakeNode<TPIT36_ppKosztyNajem>(this,
                                     "Kwota kosztów uzyskania przychodu - poniesionych w celu "
                                     "osiągnięcia przychodów uzyskanych na terytorium RP");
  PIT36_pp1KosztyNajem = MakeNode<TPIT36_pp1KosztyNajem>(
      this,
      "Kwota kosztów uzyskania przychodu - poniesionych w celu osiągnięcia przychodów z zagranicy "
      "wykazanych w informacji PIT/ZG");
}

void TPIT36_Najem::InitializeChilds() {
  TFormulKogoData::InitializeChilds();
  PIT36_PrzychNajem = MakeNode<TPIT36_PrzychNajem>(this, "Najem lub dzierżawa\r\nPrzychód");
  PIT36_KosztyNajem =
      MakeNode<TPIT36_KosztyNajem>(this, "Najem lub dzierżawa\r\nKoszty uzyskania przychodów");
  PIT36_DochodNajem = MakeNode<TPIT36_DochodNajem>(this, "Najem lub dzierżawa\r\nDochód");
  PIT36_StrataNajem = MakeNode<TPIT36_StrataNajem>(this, "Najem lub dzierżawa\r\nStrata");
  // Must be created in every year, since TPIT36_ZalDG::DoCheckErrors reads this node without a
  // null test.
  PIT36_ZalNajem = MakeNode<TPIT36_ZalNajem>(
      this, "Najem lub dzierżawa\r\nNależna zaliczka, w tym zaliczka pobrana przez płatnika");
}

// ---------------------------------------------------------------------------
// Rules

void TPIT36_PrzychDG::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // On PIT-37 the sum is skipped and the value stays as the base calculation left it; nothing is
  // cleared here.
  if (ZeznanieJestPIT37(this)) return;
  // For example, 1000 domestic, 200 of increases and 300 foreign give 1500, whatever the PIT/Z
  // income child holds.
  SetAsVariant(EmptyAwareSum({PIT36_pp1PrzychDG, PIT36_pp2PrzychDG, PIT36_pp3PrzychDG}));
}

void TPIT36_KosztyDG::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (ZeznanieJestPIT37(this)) return;
  // Two terms against three in the revenue, as costs have no counterpart to the increases. Costs
  // of 600 domestic and 150 foreign give 750.
  SetAsVariant(EmptyAwareSum({PIT36_pp1KosztyDG, PIT36_pp2KosztyDG}));
}

void TPIT36_ZalDG::DoCheckErrors() {
  TKwotaCNieujemna::DoCheckErrors();
  TPITSkala* pit = PITSkalaWezla(this);
  // The null test must come first, because the form type is read through the same pointer.
  if (pit == nullptr || !pit->JestPIT36() || !CheckAllErrors()) return;
  // The cast holds because TPIT36_DG creates this node as its own child. KogoDane then picks the
  // rental section of the same person, so one spouse's rental advance doesn't silence the check
  // for the other.
  auto* dzialalnosc = static_cast<TPIT36_DG*>(Parent());
  // The advances of rental and business may stand together in the rental's
  // position.
  if (pit->DochodyNajem->DochodyOsoby(dzialalnosc->KogoDane())->PIT36_ZalNajem->Wypelniono())
    return;
  // Either domestic or foreign revenue is enough to expect an advance. Increases for lost
  // investment reliefs don't count: with just those filled, no message appears.
  TPIT36_PrzychDG* przychod = dzialalnosc->PIT36_PrzychDG;
  if (!przychod->PIT36_pp1PrzychDG->Wypelniono() && !przychod->PIT36_pp3PrzychDG->Wypelniono())
    return;
  // Emptiness is tested, not the amount, since the message offers an explicit 0 as the answer when
  // there was no advance. With domestic revenue of 5000, a blank advance here and a blank rental
  // advance, the message is added; a rental advance of 300 would have ended the check earlier.
  if (!Empty()) return;
  AddErr(errLow,
         TUserMsg{"Podano przychód, a nie podano kwoty %s. Jeśli %s nie było, wpisz 0.", {}},
         {"należnej zaliczki", "należnej zaliczki"});
}

void TPIT36_PrzychDSPR::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // Tested before the form type, so that neither the sum nor SetEmpty touches the value before
  // SprawdzPoleMalzonka looks at it.
  if (!KolumnaOtwarta(static_cast<TFormulKogoData*>(Parent()))) {
    SprawdzPoleMalzonka(this);
    return;
  }
  // Off PIT-36 the value is actively emptied, unlike the rental sums, which are left as the base
  // calculation set them.
  if (PITSkalaJestPIT36(this))
    SetAsVariant(EmptyAwareSum({PIT36_pp1PrzychDSPR, PIT36_pp2PrzychDSPR, PIT36_pp3PrzychDSPR}));
  else
    SetEmpty(true);
}

void TPIT36_DochodDSPR::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!PITSkalaJestPIT36(this)) return;
  auto* sekcja = static_cast<TPIT36_DSPR*>(Parent());
  // One node per list is enough, because the revenue node already totals its sub-positions.
  // Listing a sub-position as well would count it twice.
  UstawDochodZrodla(this, {sekcja->PIT36_PrzychDSPR}, {sekcja->PIT36_KosztyDSPR});
}

void TPIT36_StrataDSPR::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (!PITSkalaJestPIT36(this)) return;
  auto* sekcja = static_cast<TPIT36_DSPR*>(Parent());
  // Takes the same two nodes as the income, so a change to the inputs of one must be made in the
  // other too.
  UstawStrateZrodla(this, {sekcja->PIT36_PrzychDSPR}, {sekcja->PIT36_KosztyDSPR});
}

void TPIT36_PrzychNajem::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (PITSkalaJestPIT36(this))
    SetAsVariant(EmptyAwareSum({PIT36_ppPrzychNajem, PIT36_pp1PrzychNajem}));
}

void TPIT36_KosztyNajem::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  if (PITSkalaJestPIT36(this))
    SetAsVariant(EmptyAwareSum({PIT36_ppKosztyNajem, PIT36_pp1KosztyNajem}));
}

void TPIT36_DochodNajem::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // Outside the calculation phase the value is left alone. The rental revenue and cost sums have
  // no such phase test, and neither do the income and loss of the special branches.
  if (!FazaObliczen(this) || !PITSkalaJestPIT36(this)) return;
  auto* sekcja = static_cast<TPIT36_Najem*>(Parent());
  UstawDochodZrodla(this, {sekcja->PIT36_PrzychNajem}, {sekcja->PIT36_KosztyNajem});
}

void TPIT36_StrataNajem::DoCalculate() {
  TKwota2Nieujemna::DoCalculate();
  // The same two conditions as for the income, which keeps both results derived at the same
  // moments and from the same sums.
  if (!FazaObliczen(this) || !PITSkalaJestPIT36(this)) return;
  auto* sekcja = static_cast<TPIT36_Najem*>(Parent());
  UstawStrateZrodla(this, {sekcja->PIT36_PrzychNajem}, {sekcja->PIT36_KosztyNajem});
}

// ---------------------------------------------------------------------------
// Foreign sub-positions from the PIT/ZG annexes

TCechyPozycjiZPITZG TPIT36_pp1PrzychNajem::Cechy() const {
  // The annex amount is named by a string, so the compiler won't notice if the name stops
  // matching. Przychod marks the amount as revenue, and the cost position below differs in that
  // flag and in the name.
  return {.KlasaKwoty = "TPITZG_ppBPrzychNajem", .Przychod = true, .TylkoFazaObliczen = true};
}

TCechyPozycjiZPITZG TPIT36_pp1KosztyNajem::Cechy() const {
  return {.KlasaKwoty = "TPITZG_ppBKosztyNajem", .Przychod = false, .TylkoFazaObliczen = true};
}

}  // namespace calc
