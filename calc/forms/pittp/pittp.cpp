/*
 * Builds the PIT/TP questionnaire as a tree of nodes and checks its answers against each other.
 * TPITTP::InitializeChilds makes the questions, counts, profile groups and transaction sections; a
 * section's row makes its two or four columns. The checks hold no state of their own: a field runs
 * an inherited check, finds the report or row around it and reads the neighbouring fields through
 * the pointers set while the tree was built, so the tree must be complete first. Missing answers
 * reported here are errLow and wait for CheckAllErrors(), while a needless answer is errMid and
 * does not.
 */
#include "calc/forms/pittp/pittp.h"

#include "calc/forms/pittp/tp_country_codes.h"

namespace calc::pittp {
namespace {

// "Tak" chosen in the question on changes of functions, risks or assets.
bool ZmianaFunkcjiRyzykAktywowPITTP(const TFormNode* pNode) {
  // Outside a report the answer is false, the same as for a report without "Tak". Only the Tak box
  // is read, so "Nie" and no answer at all are not told apart here.
  TPITTP* tp = PITTPWezla(pNode);
  return tp != nullptr && tp->PITTP_ZmianWFunkcjachRyzykachAktywach->Tak->Value();
}

// Unlike PITTPWezla this does not test pNode, so the caller must pass a real node; the column
// checks pass this. They still test the result, since a column may lie outside a row.
TPITTP_Wiersz* WierszPITTP(const TFormNode* pNode) {
  return pNode->GetContextClass<TPITTP_Wiersz>();
}

}  // namespace

// Accepts nullptr and gives nullptr back, so a caller has one result to test both for a missing
// node and for a node outside the report.
TPITTP* PITTPWezla(const TFormNode* pNode) {
  return pNode != nullptr ? pNode->GetContextClass<TPITTP>() : nullptr;
}

// ---------------------------------------------------------------------------
// Questions

void TPITTP_PytanieWymagane::DoCheckErrors() {
  // The inherited check runs first and in both modes; the demand for an answer is added to it and
  // does not replace it.
  TPoleLogiczneTakNie::DoCheckErrors();
  // The text comes from the concrete question through the virtual KomunikatBraku(), so this one
  // method serves ten different questions.
  if (CheckAllErrors() && Empty()) AddErr(errLow, TUserMsg{KomunikatBraku(), {}});
}

// Four cases follow from two answers. With "Tak" on changes, an empty answer is missing and a
// given one is accepted; without "Tak", an empty answer is accepted and a given one is needless.
void TPITTP_PytanieORekompensacie::DoCheckErrors() {
  // Not the required question's check: these are asked for only after a
  // change.
  TPoleLogiczneTakNie::DoCheckErrors();
  // The report is needed below for the number of the question on changes. Without a report there
  // is nothing to compare with, and the inherited check is all that runs.
  TPITTP* tp = PITTPWezla(this);
  if (tp == nullptr) return;
  if (ZmianaFunkcjiRyzykAktywowPITTP(this)) {
    // This test must stay inside the branch. Joined to the condition above, an empty answer
    // without the full check would move on to the else part, which is meant for reports without a
    // change.
    if (CheckAllErrors() && Empty()) AddErr(errLow, TUserMsg{KomunikatBraku(), {}});
  } else if (!Empty()) {
    // Not tied to CheckAllErrors(), because it reports a contradiction between two given positions
    // and not an unfinished form. The arguments fill the two %s in order: first this question's
    // position, then that of the question on changes.
    AddErr(errMid,
           TUserMsg{"Niepotrzebnie określono odpowiedź na pytanie w poz. %s, ponieważ w poz. %s "
                    "nie zaznaczono \"tak\".",
                    {}},
           {NumerPola(), tp->PITTP_ZmianWFunkcjachRyzykachAktywach->NumerPola()});
  }
}

// Example: if only PITTP_PodatWykUslug is answered, it leaves at the first test below, and the
// other three each find it in the loop and report their own missing text. With all four empty
// nobody reports, so the whole group may be left blank.
void TPITTP_PytanieBezWynagrodzenia::DoCheckErrors() {
  TPoleLogiczneTakNie::DoCheckErrors();
  TPITTP* tp = PITTPWezla(this);
  // The cheap exits come first: an answered question has nothing to ask for, and without the full
  // check a half-filled group is tolerated.
  if (tp == nullptr || !CheckAllErrors() || !Empty()) return;
  // The four pointers have different types, and a braced list in a range-for needs a single one,
  // hence the casts to the common base. A further question of this group has to be added to this
  // list too; deriving it from the class is not enough for the others to notice its answer.
  for (TPITTP_PytanieBezWynagrodzenia* inne :
       {static_cast<TPITTP_PytanieBezWynagrodzenia*>(tp->PITTP_PodatWykUslug),
        static_cast<TPITTP_PytanieBezWynagrodzenia*>(tp->PITTP_PodmPowWykUslug),
        static_cast<TPITTP_PytanieBezWynagrodzenia*>(tp->PITTP_PodatDokPrzekTow),
        static_cast<TPITTP_PytanieBezWynagrodzenia*>(tp->PITTP_PodmPowDokPrzekTow)}) {
    // One answered neighbour is enough. Either answer counts, "Nie" as well as "Tak", since the
    // test is for an answer and not for its value.
    if (inne != this && !inne->Empty()) {
      AddErr(errLow, TUserMsg{KomunikatBraku(), {}});
      // Leaving here keeps it to one message per question, even when two or three of the others
      // are answered.
      return;
    }
  }
}

// ---------------------------------------------------------------------------
// Related entities and the business code

void TPITTP_MajacSiedzibeNaTerytoriumRP::DoCheckErrors() {
  // The two counts share one message, raised by this field for both. With the home count empty and
  // 3 entered for abroad nothing is reported; with both empty a single message names both
  // positions.
  TPFNumeryczne::DoCheckErrors();
  TPITTP* tp = PITTPWezla(this);
  // The report is tested first because the last condition reads the other count through it;
  // reordering the conditions would dereference a null pointer outside a report.
  if (tp == nullptr || !CheckAllErrors() || !Empty() ||
      !tp->PITTP_MajacSiedzibeWInnymPanstwLubInnymTeryt->Empty())
    return;
  // The positions go in the order of the sentence, home count first and foreign count second.
  AddErr(errLow,
         TUserMsg{"Nie podano liczby podmiotów powiązanych, z którymi podatnik dokonywał "
                  "transakcji / innych zdarzeń, mających siedzibę na terytorium Rzeczypospolitej "
                  "Polskiej (poz. %s) i w innym państwie lub na innym terytorium (poz. %s).",
                  {}},
         {NumerPola(), tp->PITTP_MajacSiedzibeWInnymPanstwLubInnymTeryt->NumerPola()});
}

// Only the first of the two PKD codes is demanded. The check does not look at the second one, so a
// report with code 2 alone still gets this message.
void TPITTP_KodPodstawDzialalnWgPKD1::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  if (CheckAllErrors() && Empty())
    AddErr(errLow, TUserMsg{"Nie podano kodu podstawowej działalności wg klasyfikacji PKD.", {}});
}

// ---------------------------------------------------------------------------
// The functional profile

void TPITTP_Finanse::InitializeChilds() {
  // The base goes first, so the bank option comes after the options the base adds and before
  // whatever DodajPozostale() adds. Moving one of these calls changes the order in which the
  // options of the group are created.
  TFinanse::InitializeChilds();
  Bank = AddEnum<TBank>();
  Bank->SetCaption("bank");
  // Called from here and not left out as part of the base step: it closes the group after the bank
  // has been added.
  DodajPozostale();
}

// ---------------------------------------------------------------------------
// Kinds of transaction

void TPITTP_TransWylZPodmPowiaz::DoCheckErrors() {
  // This column and the percentage share one rule: a row that is wholly blank is accepted, but
  // once something else stands in it, both are asked for. A row with just a value band therefore
  // gets two messages, one from each column.
  TPoleLogiczneTakNie::DoCheckErrors();
  TPITTP_Wiersz* w = WierszPITTP(this);
  if (w == nullptr || !CheckAllErrors() || !Empty()) return;
  // PITTP_ProcUdzial is null in two-column rows. Reading it here relies on this field being
  // created together with it, in the same branch of TPITTP_Wiersz::InitializeChilds; splitting
  // that branch would break this line.
  if (w->PITTP_WartTransak->Empty() && w->PITTP_ProcUdzial->Empty() && w->PITTP_KodyPanstw->Empty())
    return;
  AddErr(errLow,
         TUserMsg{"Nie określono czy transakcje / inne zdarzenia zachodziły wyłącznie z podmiotami "
                  "powiązanymi, pomimo podania innych danych dotyczących tego samego rodzaju "
                  "transakcji.",
                  {}});
}

// The mirror of the check above, with the two fields exchanged: this one looks at the yes/no
// answer where that one looks at the percentage. A new column that should count as "other data"
// has to be added to both.
void TPITTP_ProcUdzial::DoCheckErrors() {
  TPFProcent::DoCheckErrors();
  TPITTP_Wiersz* w = WierszPITTP(this);
  if (w == nullptr || !CheckAllErrors() || !Empty()) return;
  // Filled country codes alone are enough to go on to the message, even when no value band has
  // been chosen.
  if (w->PITTP_WartTransak->Empty() && w->PITTP_TransWylZPodmPowiaz->Empty() &&
      w->PITTP_KodyPanstw->Empty())
    return;
  AddErr(errLow, TUserMsg{"Nie podano procentowego udziału w przychodach, pomimo podania innych "
                          "danych dotyczących tego samego rodzaju transakcji.",
                          {}});
}

// This check does not look at the other columns, so it works unchanged in two-column rows, where
// the yes/no answer and the percentage do not exist.
void TPITTP_KodyPanstw::DoCheckErrors() {
  TPFTekst::DoCheckErrors();
  // Called without a condition, also for an empty field and without the full check; which cases
  // are reported is up to the shared routine.
  SprawdzKodyPanstwTransakcjiTP(this);
}

// The band is made first and the countries last, with the optional pair between them, so both row
// layouts keep the same order of the columns they share.
void TPITTP_Wiersz::InitializeChilds() {
  TFormNode::InitializeChilds();
  PITTP_WartTransak = MakeNode<TPITTP_WartTransak>(this, "Wartość transakcji (w mln zł)");
  // A virtual call, so the concrete row class decides. It must not move into a constructor of
  // TPITTP_Wiersz: there the base version would answer true and a two-column row would get four
  // columns.
  if (CzteryKolumny()) {
    PITTP_TransWylZPodmPowiaz = MakeNode<TPITTP_TransWylZPodmPowiaz>(
        this, "Czy transakcje / inne zdarzenia zachodziły wyłącznie z podmiotami powiązanymi?");
    PITTP_ProcUdzial = MakeNode<TPITTP_ProcUdzial>(this, "Procentowy udział w przychodach");
  }
  PITTP_KodyPanstw = MakeNode<TPITTP_KodyPanstw>(this, "Kody państw siedziby stron transakcji");
}

// ---------------------------------------------------------------------------
// The report

void TPITTP::InitializeChilds() {
  // The caption comes from the list that makes the report; it has no
  // version of its own.
  TZalacznikKogoData::InitializeChilds();
  // The base's children exist by now, and the report's own follow in the order of its parts:
  // identification, general questions, counts and codes, profile, restructuring, transactions and
  // the closing questions.
  DaneIdentyfikacyjne = MakeNode<TDaneIdentyfikacyjneOsobyFizycznej>(this, "Dane identyfikacyjne");
  // The report is identified by NIP alone, so PESEL is switched off on the shared identifier
  // field. NrIdent is used straight after MakeNode, which means the identification node must come
  // back with its own children already made.
  DaneIdentyfikacyjne->NrIdent->SetNIPEnabled(true);
  DaneIdentyfikacyjne->NrIdent->SetPESELEnabled(false);
  NrDokumentu = MakeNode<TPFTekst>(this, "Nr dokumentu");
  Rok = MakeNode<TRok>(this, "Rok");
  // The 25% and 50% questions are independent nodes. No check here compares them, so "Nie" to the
  // lower threshold together with "Tak" to the higher one brings no message from this code.
  PITTP_UdzialWKapitInnePodmNieMniejNiz25Proc =
      MakeNode<TPITTP_UdzialWKapitInnePodmNieMniejNiz25Proc>(
          this,
          "Czy podatnik posiada bezpośredni lub pośredni udział w kapitale innego podmiotu nie "
          "mniejszy niż 25%?");
  PITTP_UdzialWKapitInnePodmNieMniejNiz50Proc =
      MakeNode<TPITTP_UdzialWKapitInnePodmNieMniejNiz50Proc>(
          this,
          "Czy podatnik posiada bezpośredni lub pośredni udział w kapitale innego podmiotu nie "
          "mniejszy niż 50%?");
  PITTP_UdzialWZarzadzaniuLubKontrolPodmiot = MakeNode<TPITTP_UdzialWZarzadzaniuLubKontrolPodmiot>(
      this,
      "Czy podatnik bierze udział bezpośrednio lub pośrednio w zarządzaniu lub w kontroli "
      "podmiotów krajowych lub przedsiębiorstw położonych za granicą?");
  PITTP_WystepPowiazOCharakterRodzin = MakeNode<TPITTP_WystepPowiazOCharakterRodzin>(
      this,
      "Czy występują powiązania o charakterze rodzinnym pomiędzy podmiotami krajowymi lub "
      "osobami pełniącymi w tych podmiotach funkcje zarządzające lub kontrolne albo nadzorcze?");
  PITTP_PosiadaZagranicznyZaklad =
      MakeNode<TPITTP_PosiadaZagranicznyZaklad>(this, "Czy podatnik posiada zagraniczny zakład?");
  PITTP_JestZakladZagranicznPodmiot = MakeNode<TPITTP_JestZakladZagranicznPodmiot>(
      this, "Czy podatnik składający sprawozdanie jest zakładem zagranicznego podmiotu?");
  // This field carries the message for both counts, while the next one is a plain number that is
  // only read by it.
  PITTP_MajacSiedzibeNaTerytoriumRP = MakeNode<TPITTP_MajacSiedzibeNaTerytoriumRP>(
      this,
      "Liczba podmiotów powiązanych, z którymi podatnik dokonywał transakcji / innych zdarzeń, "
      "mających siedzibę: na terytorium Rzeczypospolitej Polskiej");
  PITTP_MajacSiedzibeWInnymPanstwLubInnymTeryt =
      MakeNode<TPITTP_MajacSiedzibeWInnymPanstwLubInnymTeryt>(
          this,
          "Liczba podmiotów powiązanych, z którymi podatnik dokonywał transakcji / innych "
          "zdarzeń, mających siedzibę: w innym państwie lub na innym terytorium");
  PITTP_KodPodstawDzialalnWgPKD1 = MakeNode<TPITTP_KodPodstawDzialalnWgPKD1>(
      this, "Kod podstawowej działalności wg klasyfikacji PKD 1");
  PITTP_KodPodstawDzialalnWgPKD2 = MakeNode<TPITTP_KodPodstawDzialalnWgPKD2>(
      this, "Kod podstawowej działalności wg klasyfikacji PKD 2");
  // The five groups get just a caption here; their options come from their own classes, and the
  // bank is added by TPITTP_Finanse.
  PITTP_Produkcja = MakeNode<TPITTP_Produkcja>(this, "Produkcja");
  PITTP_Dystrybucja = MakeNode<TPITTP_Dystrybucja>(this, "Dystrybucja");
  PITTP_BadaniaIRozwoj = MakeNode<TPITTP_BadaniaIRozwoj>(this, "Badania i rozwój");
  PITTP_Finanse = MakeNode<TPITTP_Finanse>(this, "Finanse");
  PITTP_Uslugi = MakeNode<TPITTP_Uslugi>(this, "Usługi");
  PITTP_ZmienilStruktureLubFormePrawna = MakeNode<TPITTP_ZmienilStruktureLubFormePrawna>(
      this,
      "Czy podatnik (lub podmiot, w którym podatnik ma udziały) w trakcie roku podatkowego "
      "zmienił strukturę lub formę prawną, w tym dokonując połączenia z innym podmiotem, "
      "podziału lub przejęcia innego podmiotu lub zorganizowanej części przedsiębiorstwa lub był "
      "przedmiotem takiego przejęcia?");
  // The four compensation questions that follow read this node's Tak box and quote its position
  // number, so their checks fail without it.
  PITTP_ZmianWFunkcjachRyzykachAktywach = MakeNode<TPITTP_ZmianWFunkcjachRyzykachAktywach>(
      this,
      "Czy zaistniały u podatnika w trakcie roku podatkowego zmiany w pełnionych funkcjach, "
      "ponoszonych ryzykach lub posiadanych aktywach?");
  // The four cover two directions, functions passed on and functions taken over, each once for
  // money and once for another form. None of them looks at the other three.
  PITTP_RekompPieniezZaPrzenNaRzeczPodmPowiaz =
      MakeNode<TPITTP_RekompPieniezZaPrzenNaRzeczPodmPowiaz>(
          this,
          "Czy podatnik otrzymał rekompensatę pieniężną za przeniesione na rzecz podmiotu "
          "powiązanego, w trakcie roku podatkowego funkcje, aktywa, ryzyka lub prawa?");
  PITTP_RekompNiePieniezZaPrzenNaRzeczPodmPowiaz =
      MakeNode<TPITTP_RekompNiePieniezZaPrzenNaRzeczPodmPowiaz>(
          this,
          "Czy podatnik otrzymał rekompensatę w jakiejkolwiek formie innej niż pieniężna za "
          "przeniesione na rzecz podmiotu powiązanego, w trakcie roku podatkowego funkcje, "
          "aktywa, ryzyka lub prawa?");
  PITTP_RekompPieniezZaPrzejeteOdPodmPowiaz = MakeNode<TPITTP_RekompPieniezZaPrzejeteOdPodmPowiaz>(
      this,
      "Czy podatnik wypłacił rekompensatę pieniężną za przejęte od podmiotu powiązanego w "
      "trakcie roku podatkowego funkcje, aktywa, ryzyka lub prawa?");
  PITTP_RekompNiePieniezZaPrzejeteOdPodmPowiaz =
      MakeNode<TPITTP_RekompNiePieniezZaPrzejeteOdPodmPowiaz>(
          this,
          "Czy podatnik wypłacił rekompensatę w jakiejkolwiek formie innej niż pieniężna za "
          "przejęte od podmiotu powiązanego, w trakcie roku podatkowego funkcje, aktywa, ryzyka "
          "lub prawa?");

  // From here on a node is a section, and its caption names the kind of transaction. The fields to
  // fill in lie one level lower, in the row that the section's class makes for itself.
  PITTP_SprzedTowar = MakeNode<TPITTP_SprzedTowar>(
      this, "Sprzedaż towarów / wyrobów gotowych / surowców / półproduktów");
  PITTP_NabycTowar = MakeNode<TPITTP_NabycTowar>(
      this, "Nabycie towarów / wyrobów gotowych / surowców / półproduktów");
  PITTP_OtrzWynKom = MakeNode<TPITTP_OtrzWynKom>(
      this,
      "Otrzymane wynagrodzenie z tytułu pełnionych funkcji komisanta / dystrybutora o "
      "ograniczonych ryzykach");
  PITTP_OtrzWynProd = MakeNode<TPITTP_OtrzWynProd>(
      this, "Otrzymane wynagrodzenie z tytułu pełnionych funkcji produkcji prostej / kontraktowej");
  PITTP_OtrzWynKontr = MakeNode<TPITTP_OtrzWynKontr>(
      this,
      "Otrzymane wynagrodzenie z tytułu pełnionych funkcji kontraktowych prac badawczo - "
      "rozwojowych");
  PITTP_WyplWynKom = MakeNode<TPITTP_WyplWynKom>(
      this,
      "Wypłacone wynagrodzenie z tytułu pełnionych funkcji komisanta / dystrybutora o "
      "ograniczonych ryzykach");
  PITTP_WyplWynProd = MakeNode<TPITTP_WyplWynProd>(
      this, "Wypłacone wynagrodzenie z tytułu pełnionych funkcji produkcji prostej / kontraktowej");
  PITTP_WyplWynKontr = MakeNode<TPITTP_WyplWynKontr>(
      this,
      "Wypłacone wynagrodzenie z tytułu pełnionych funkcji kontraktowych prac badawczo - "
      "rozwojowych");
  PITTP_OtrzWynNajem = MakeNode<TPITTP_OtrzWynNajem>(
      this, "Otrzymane wynagrodzenie z tytułu usług najmu i leasingu");
  PITTP_WyplWynNajem = MakeNode<TPITTP_WyplWynNajem>(
      this, "Wypłacone wynagrodzenie z tytułu usług najmu i leasingu");
  PITTP_OtrzWynUslug = MakeNode<TPITTP_OtrzWynUslug>(
      this, "Otrzymane wynagrodzenie z tytułu usług wewnątrzgrupowych");
  PITTP_WyplWynUslug = MakeNode<TPITTP_WyplWynUslug>(
      this, "Wypłacone wynagrodzenie z tytułu usług wewnątrzgrupowych");
  PITTP_PrzychZTytNalezn =
      MakeNode<TPITTP_PrzychZTytNalezn>(this, "Przychody z tytułu należności (otrzymywane)");
  PITTP_KosztyZTytZobow =
      MakeNode<TPITTP_KosztyZTytZobow>(this, "Koszty z tytułu zobowiązań (wypłacane)");
  PITTP_PrzychZTytUdzielGwaran = MakeNode<TPITTP_PrzychZTytUdzielGwaran>(
      this, "Przychody z tytułu udzielonych gwarancji, poręczeń lub opłat ubezpieczeniowych");
  PITTP_KosztyOtrzymGwaran = MakeNode<TPITTP_KosztyOtrzymGwaran>(
      this, "Koszty otrzymania gwarancji, poręczeń lub ubezpieczenia");
  // This section and those down to the CCA dopłaty have two-column rows, so their PITTP_ProcUdzial
  // and PITTP_TransWylZPodmPowiaz stay null.
  PITTP_SprzedRzeczAktywTrwalych =
      MakeNode<TPITTP_SprzedRzeczAktywTrwalych>(this, "Sprzedaż rzeczowych aktywów trwałych");
  PITTP_NabycRzeczAktywTrwalych =
      MakeNode<TPITTP_NabycRzeczAktywTrwalych>(this, "Nabycie rzeczowych aktywów trwałych");
  PITTP_SprzedAktywNiematerialn =
      MakeNode<TPITTP_SprzedAktywNiematerialn>(this, "Sprzedaż aktywów niematerialnych");
  PITTP_NabycAktywNiematerialn =
      MakeNode<TPITTP_NabycAktywNiematerialn>(this, "Nabycie aktywów niematerialnych");
  PITTP_OtrzymNaleznLicenc =
      MakeNode<TPITTP_OtrzymNaleznLicenc>(this, "Otrzymywane należności licencyjne lub franczyza");
  PITTP_WyplacNaleznLicenc =
      MakeNode<TPITTP_WyplacNaleznLicenc>(this, "Wypłacane należności licencyjne lub franczyza");
  PITTP_ZbycieUdzialowAkcji = MakeNode<TPITTP_ZbycieUdzialowAkcji>(
      this, "Zbycie udziałów / akcji (długo i krótkoterminowych)");
  PITTP_NabycZorganizCzesciPrzedsieb = MakeNode<TPITTP_NabycZorganizCzesciPrzedsieb>(
      this, "Nabycie zorganizowanej części przedsiębiorstwa");
  PITTP_SprzedZorganizCzesciPrzedsieb = MakeNode<TPITTP_SprzedZorganizCzesciPrzedsieb>(
      this, "Sprzedaż zorganizowanej części przedsiębiorstwa");
  PITTP_ObjecUdzialowAkcjiWPodm =
      MakeNode<TPITTP_ObjecUdzialowAkcjiWPodm>(this, "Objęcie udziałów / akcji w podmiotach");
  PITTP_SprzedDlugotermAktywFinans = MakeNode<TPITTP_SprzedDlugotermAktywFinans>(
      this, "Sprzedaż długoterminowych aktywów finansowych");
  PITTP_NabycDlugotermAktywFinans = MakeNode<TPITTP_NabycDlugotermAktywFinans>(
      this, "Nabycie długoterminowych aktywów finansowych");
  PITTP_WartoscCCA = MakeNode<TPITTP_WartoscCCA>(this, "Wartość CCA");
  PITTP_WysWkladPodatnDoCCA =
      MakeNode<TPITTP_WysWkladPodatnDoCCA>(this, "Wysokość wkładu podatnika do CCA");
  PITTP_PrzychZTytUczestWCCA =
      MakeNode<TPITTP_PrzychZTytUczestWCCA>(this, "Przychody z tytułu uczestnictwa w CCA");
  PITTP_WysWyplPrzezPodatDoplatCCA = MakeNode<TPITTP_WysWyplPrzezPodatDoplatCCA>(
      this, "Wysokość wypłaconych przez podatnika dopłat innym uczestnikom CCA");
  PITTP_WysOtrzymPrzezPodatDoplatCCA = MakeNode<TPITTP_WysOtrzymPrzezPodatDoplatCCA>(
      this, "Wysokość otrzymanych przez podatnika dopłat od innych uczestników CCA");
  // The last two kinds return to the four-column row, so the rule on half-filled rows applies to
  // them again.
  PITTP_OtrzymWynagrZTytInnychNizPowyzsze = MakeNode<TPITTP_OtrzymWynagrZTytInnychNizPowyzsze>(
      this,
      "Otrzymane wynagrodzenie z tytułu innych transakcji / zdarzeń niż wymienione w częściach "
      "powyższych");
  PITTP_WyplacWynagrZTytInnychNizPowyzsze = MakeNode<TPITTP_WyplacWynagrZTytInnychNizPowyzsze>(
      this,
      "Wypłacone wynagrodzenie z tytułu innych transakcji / zdarzeń niż wymienione w częściach "
      "powyższych");

  // These four form the group that is answered as a whole or not at all; their check reaches them
  // through the pointers set here.
  PITTP_PodatWykUslug = MakeNode<TPITTP_PodatWykUslug>(
      this, "Czy podatnik wykonał usługę bez wynagrodzenia na rzecz podmiotu powiązanego?");
  PITTP_PodmPowWykUslug = MakeNode<TPITTP_PodmPowWykUslug>(
      this, "Czy podmiot powiązany wykonał na rzecz podatnika usługę bez wynagrodzenia?");
  PITTP_PodatDokPrzekTow = MakeNode<TPITTP_PodatDokPrzekTow>(
      this,
      "Czy podatnik dokonał przekazania towaru / wyrobów gotowych / surowców / półproduktów na "
      "rzecz podmiotu powiązanego bez wynagrodzenia?");
  PITTP_PodmPowDokPrzekTow = MakeNode<TPITTP_PodmPowDokPrzekTow>(
      this,
      "Czy podmiot powiązany dokonał przekazania towaru / wyrobów gotowych / surowców / "
      "półproduktów na rzecz podatnika bez wynagrodzenia?");
  // The last two also speak of transfers without payment but stand outside that group: the full
  // check asks for them even when the four before are blank.
  PITTP_PodatOtrzymNieodpl = MakeNode<TPITTP_PodatOtrzymNieodpl>(
      this, "Czy podatnik otrzymał nieodpłatnie rzeczowe aktywa trwałe lub aktywa niematerialne?");
  PITTP_PodatDokNieodplatPrzekaz = MakeNode<TPITTP_PodatDokNieodplatPrzekaz>(
      this,
      "Czy podatnik dokonał nieodpłatnego przekazania rzeczowych aktywów trwałych lub aktywów "
      "niematerialnych?");
}

}  // namespace calc::pittp
