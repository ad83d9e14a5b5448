// The PIT/TP report of the 2018 layout: made as a form of its own, in the
// lists of a PIT-36 and a PIT-36L and nested in another report; the number
// of the entity within a report of several; the checks that its answers are
// complete and consistent, one case per check with the least that raises
// it; and the report saved and loaded with every answer, its nested reports
// and its ORD-ZU kept.
#include "calc/forms/pittp/pittp_new.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/pit36l/pit36l.h"
#include "support/pit_skala_test_support.h"
#include "support/questionnaire_test_support.h"

namespace calc::test::pittp_new_test {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pit_skala::Zestaw;
using pittpnew::TPITTPNew;
using pittpnew::TPITTPNew_Sekcja;
using pittpnew::TPITTPNew_TakNie;

// A taxpayer's report of its own.
struct Raport {
  // The set is opened for the taxpayer and one report is added for kdPod. A constructor cannot use
  // gtest's ASSERT macros, which return from the function, so a refused add is only recorded here
  // and the set is still calculated. Tests that go on to use tp therefore assert it again
  // themselves. The closing Licz settles computed values before a test reads them.
  Raport() : zestaw(rroPodatnika) {
    tp = static_cast<TPITTPNew*>(zestaw->AddForm("TPITTPNew", kdPod));
    EXPECT_NE(tp, nullptr) << zestaw->LastErrorMessage();
    zestaw.Licz();
  }
  // Adds one more report to the list held by tp, then recalculates, because the entity number and
  // the main or annex mark are read straight after the call. The result is null if the list
  // refuses, so callers assert it before use. It nests under tp only; deeper nesting has to go
  // through the nested report's own list.
  TPITTPNew* Zagniezdzony() const {
    auto* nowy = static_cast<TPITTPNew*>(tp->VaxoTPNew->AddPITTPNew());
    zestaw.Licz();
    return nowy;
  }

  // The set must be built before tp gets its value, since the form is made by a call on it. Raport
  // never deletes tp, and the pointer is of use only while zestaw still holds the form.
  Zestaw zestaw;
  TPITTPNew* tp = nullptr;
};

// ---------------------------------------------------------------------------
// Where a report lives

TEST(PITTPNew, APersonFilesAnyNumberOfReportsOfTheirOwn) {
  Raport r;
  ASSERT_NE(r.tp, nullptr);
  // A report standing on its own has no caption, while one made through a list is captioned
  // PIT-TP, as the tests below expect.
  EXPECT_EQ(r.tp->Caption(), "");
  EXPECT_EQ(r.tp->Version(), "");
  // Glowny and Zalacznik exclude each other: a report of its own has the first set and the second
  // clear, and a nested one the reverse.
  EXPECT_TRUE(r.tp->CzymJestemWStosDoPITTP->Glowny->Value());
  EXPECT_FALSE(r.tp->CzymJestemWStosDoPITTP->Zalacznik->Value());
  // A second report for the same person must be accepted. The constructor has already added one,
  // so the count below is 2.
  EXPECT_NE(r.zestaw->AddForm("TPITTPNew", kdPod), nullptr) << r.zestaw->LastErrorMessage();
  EXPECT_EQ(r.zestaw->Count(), 2);
}

TEST(PITTPNew, ANestedReportIsAnAnnexOfItsMainReport) {
  Raport r;
  TPITTPNew* nowy = r.Zagniezdzony();
  ASSERT_NE(nowy, nullptr);
  EXPECT_EQ(nowy->Caption(), "PIT-TP");
  // AddPITTPNew takes no person, so the nested report has to get kdPod from the report it hangs
  // under.
  EXPECT_EQ(nowy->GetKogoForm(), kdPod);
  EXPECT_TRUE(nowy->CzymJestemWStosDoPITTP->Zalacznik->Value());
  EXPECT_FALSE(nowy->CzymJestemWStosDoPITTP->Glowny->Value());
  // Never the user's data.
  EXPECT_TRUE(nowy->CzymJestemWStosDoPITTP->BrakDanychUzytkownika());
  // Gaining an annex must not change the role of the report that holds it.
  EXPECT_TRUE(r.tp->CzymJestemWStosDoPITTP->Glowny->Value());
}

TEST(PITTPNew, TheEntitiesOfOneReportAreNumbered) {
  Raport r;
  // A lone report carries no number at all, not "(1)". The number appears only once there is a
  // second entity to tell it from.
  EXPECT_TRUE(r.tp->PITTPNew_DaneIdentyfPodmNr->Empty());
  TPITTPNew* drugi = r.Zagniezdzony();
  TPITTPNew* trzeci = r.Zagniezdzony();
  ASSERT_NE(drugi, nullptr);
  ASSERT_NE(trzeci, nullptr);
  // The main report counts as the first entity and the nested ones follow in the order they were
  // added, so two nested reports give (1), (2) and (3).
  EXPECT_EQ(r.tp->PITTPNew_DaneIdentyfPodmNr->Value(), "(1)");
  EXPECT_EQ(drugi->PITTPNew_DaneIdentyfPodmNr->Value(), "(2)");
  EXPECT_EQ(trzeci->PITTPNew_DaneIdentyfPodmNr->Value(), "(3)");
  // Without its nested reports the main report has no number.
  r.tp->VaxoTPNew->RemoveItem(1);
  // Items go from the back, index 1 and then index 0, so removing one cannot shift the place of
  // the one still to go. The two nested pointers are not used after this. The number is computed,
  // so it takes the Licz below to clear it.
  r.tp->VaxoTPNew->RemoveItem(0);
  r.zestaw.Licz();
  EXPECT_TRUE(r.tp->PITTPNew_DaneIdentyfPodmNr->Empty());
}

// One attempt to add a report to the list of a PIT form: the form type to set up, then the error
// code and the text the list must leave behind.
struct PrzypadekListyPIT36 {
  const char* opis;
  int czym_jestem;  // -1: the form type not chosen; 0 PIT-37; 1 PIT-36
  // Expected LastError. Zero means the add is accepted, and it also decides which half of the test
  // runs.
  int kod;
  const char* komunikat;
};

class PITTPNewListaPIT36 : public ::testing::TestWithParam<PrzypadekListyPIT36> {};

// Sets up a PIT form of the given type, tries one add and reads the list's error state. A refusal
// must return null together with its code and text; an acceptance must return a form, leave code 0
// and an empty text, and allow a second add.
TEST_P(PITTPNewListaPIT36, ThePIT36ListRefusesWithItsMessage) {
  const PrzypadekListyPIT36& p = GetParam();
  Zestaw zestaw(rroPodatnika);
  TPITSkala* pit = zestaw.PITRodzaju(kdPod, p.czym_jestem);
  // List 1 is the one that belongs to kdPod: the last test in the file adds through this index and
  // finds the report again with VaxoTPNewOsoby(kdPod).
  TPIT36_VaxoTPNew* lista = pit->VaxoTPNew->GetVaxoTPNew(1);
  TFormularz* tp = lista->AddPITTPNew();
  // The code and text are read before the second add further down, as they describe the latest
  // attempt.
  EXPECT_EQ(lista->LastError(), p.kod) << p.opis;
  EXPECT_EQ(lista->LastErrorMessage(), p.komunikat) << p.opis;
  // After a refusal there is no form to look at, so the case ends here once the null result is
  // confirmed.
  if (p.kod != 0) {
    EXPECT_EQ(tp, nullptr) << p.opis;
    return;
  }
  ASSERT_NE(tp, nullptr);
  EXPECT_EQ(tp->Caption(), "PIT-TP");
  // Any number of them.
  EXPECT_NE(lista->AddPITTPNew(), nullptr);
  EXPECT_EQ(lista->Count(), 2);
}

// The three cases differ only in the form type: not chosen gives code 1, PIT-37 gives code 2, and
// PIT-36 gives 0. An unset type is thus refused with its own message and is not treated as a
// PIT-37.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, PITTPNewListaPIT36,
    ::testing::Values(PrzypadekListyPIT36{"no form type", -1, 1, "Nie określono typu formularza"},
                      PrzypadekListyPIT36{
                          "a PIT-37", 0, 2,
                          "Do formularza PIT37 nie można załączać formularza PIT-TP."},
                      PrzypadekListyPIT36{"a PIT-36", 1, 0, ""}));

// ---------------------------------------------------------------------------
// The checks

void Tak(TPITTPNew_TakNie* pPytanie) { pPytanie->Tak->Check(); }
// Tak and Nie only tick a box and do not recalculate. The parameterised test does that once, after
// the whole set-up has run.
void Nie(TPITTPNew_TakNie* pPytanie) { pPytanie->Nie->Check(); }

// One check, described by functions because the report does not exist yet when the cases are
// listed. Each case gets a fresh Raport, changes it with ustaw, picks one node with wezel and
// compares that node's errors with what bledy returns.
struct PrzypadekSprawdzenia {
  const char* opis;
  std::function<void(Raport&)> ustaw;
  // Called after the set-up and the calculation, and it picks the single node whose errors count.
  // What the same state raises on other nodes is left to other cases.
  std::function<TFormNode*(TPITTPNew*)> wezel;
  bool pelne;  // with the full check
  // A function and not a ready list, since some messages quote field numbers that have to be asked
  // of the live report through NumerPola.
  std::function<TBledy(TPITTPNew*)> bledy;
};

class PITTPNewSprawdzenie : public ::testing::TestWithParam<PrzypadekSprawdzenia> {};

// The order matters: set up, then calculate or check, then read the errors. With pelne the full
// check runs through Sprawdz, which is where missing answers are reported; without it only Licz
// runs, which shows that a message already comes with plain calculation.
TEST_P(PITTPNewSprawdzenie, EachCheckIsRaisedByTheLeastThatBreaksIt) {
  const PrzypadekSprawdzenia& p = GetParam();
  Raport r;
  p.ustaw(r);
  if (p.pelne)
    r.zestaw.Sprawdz();
  else
    r.zestaw.Licz();
  // The node's whole error list is compared, levels and texts alike, so a second, unexpected
  // message on the node fails the case as surely as a missing one.
  EXPECT_EQ(Bledy(p.wezel(r.tp)), p.bledy(r.tp)) << p.opis;
}

// Leaves the report as the constructor made it, for cases where the lack of any answer is itself
// the condition under test.
void Nic(Raport&) {}
// Expects an empty error list, which is how the cases that must stay silent are written.
TBledy Brak(TPITTPNew*) { return {}; }
// Builds the expectation of exactly one errLow message with a fixed text. The lambda keeps only
// the pointer, so the text must outlive it; string literals and the constants below do.
std::function<TBledy(TPITTPNew*)> Niski(const char* pTekst) {
  return [pTekst](TPITTPNew*) { return TBledy{{errLow, pTekst}}; };
}

// Turns one yes/no question into two cases: left blank, it must raise its message in the full
// check; answered yes, its own node must be silent. The comma between the two cases is part of the
// macro, so one use supplies two arguments to Values and the caller adds only the comma after it.
// Pole serves both as the member to read and, through #Pole, as the case's description.
#define VAXO_PYTANIE(Pole, Komunikat)                                                          \
  PrzypadekSprawdzenia{#Pole " unanswered", Nic, [](TPITTPNew* t) { return t->Pole; }, true,   \
                       Niski(Komunikat)},                                                      \
      PrzypadekSprawdzenia {                                                                   \
#Pole " answered",                                                                         \
        [](Raport & r) { Tak(r.tp->Pole); }, [](TPITTPNew * t) { return t->Pole; }, true, Brak \
  }

const char* const kRekompensata =
    "Nie określono czy podmiot wypłacił rekompensatę w jakiejkolwiek formie innej niż pieniężna "
    "za przejęte od podmiotu powiązanego, w trakcie roku podatkowego funkcje, aktywa, ryzyka lub "
    "prawa.";

TBledy NiepotrzebnaRekompensata(TPITTPNew* t) {
  // The text has two %s and each call of Z supplies one number. The first pass puts in the
  // position of the compensation question and leaves the other %s for the second pass, which puts
  // in the position of the change question. Swapping the passes would swap the two positions in
  // the message.
  const std::string tekst = pit_skala::Z(
      "Niepotrzebnie określono odpowiedź na pytanie w poz. %s, ponieważ w poz. %s nie "
      "zaznaczono \"tak\".",
      t->PITTPNew_RekompNiePieniezZaPrzejeteOdPodmPowiaz->NumerPola());
  return {{errMid, pit_skala::Z(tekst, t->PITTPNew_ZmianWFunkcjachRyzykachAktywach->NumerPola())}};
}

// Messages of the sections of transactions or other events, and of
// transactions.
const char* const kWartoscInne =
    "Nie określono wartości transakcji / innych zdarzeń (w mln zł), pomimo podania innych danych "
    "dotyczących tego samego rodzaju transakcji / innych zdarzeń.";
const char* const kWylacznieInne =
    "Nie określono czy transakcje / inne zdarzenia zachodziły wyłącznie z podmiotami "
    "powiązanymi, pomimo podania innych danych dotyczących tego samego rodzaju transakcji / "
    "innych zdarzeń.";
const char* const kUdzialInne =
    "Nie podano procentowego udziału w przychodach, pomimo podania innych danych dotyczących "
    "tego samego rodzaju transakcji / innych zdarzeń.";
const char* const kKodyInne =
    "Nie podano kodów państw siedziby stron transakcji / innych zdarzeń, pomimo podania innych "
    "danych dotyczących tego samego rodzaju transakcji / innych zdarzeń.";
// The same four messages again without the words on other events. Which set a case needs follows
// from the section's fields: those with WartTransakInnychZdarz use the Inne texts, those with
// WartTransak use these.
const char* const kWartosc =
    "Nie określono wartości transakcji (w mln zł), pomimo podania innych danych dotyczących "
    "tego samego rodzaju transakcji.";
const char* const kWylacznie =
    "Nie określono czy transakcje zachodziły wyłącznie z podmiotami powiązanymi, pomimo podania "
    "innych danych dotyczących tego samego rodzaju transakcji.";
const char* const kUdzial =
    "Nie podano procentowego udziału w przychodach, pomimo podania innych danych dotyczących "
    "tego samego rodzaju transakcji.";
const char* const kKody =
    "Nie podano kodów państw siedziby stron transakcji, pomimo podania innych danych "
    "dotyczących tego samego rodzaju transakcji.";

INSTANTIATE_TEST_SUITE_P(
    Przypadki, PITTPNewSprawdzenie,
    ::testing::Values(
        // The header.
        PrzypadekSprawdzenia{"no purpose", Nic,
                             [](TPITTPNew* t) { return t->PITTPNew_CelZlozeniaSprawozdania; }, true,
                             Niski("Nie podano celu złożenia sprawozdania.")},
        PrzypadekSprawdzenia{
            "an ORD-ZU with a first filing",
            [](Raport& r) {
              // The message lands on the purpose field although the ORD-ZU is what was added. The
              // two cases after this one change one thing each, the purpose or the ORD-ZU, and
              // both must be silent, so only the combination is an error.
              r.tp->PITTPNew_CelZlozeniaSprawozdania->ZlozenieZeznania->Check();
              // ASSERT works in this lambda because it returns void, but a failure leaves only the
              // lambda: the test body still goes on to calculate and compare.
              ASSERT_NE(r.tp->ORDZUy->AddORDZU(), nullptr);
            },
            [](TPITTPNew* t) { return t->PITTPNew_CelZlozeniaSprawozdania; }, true,
            Niski("Załączono ORD-ZU a nie określono korekty jako celu złożenia sprawozdania.")},
        PrzypadekSprawdzenia{"an ORD-ZU with a correction",
                             [](Raport& r) {
                               r.tp->PITTPNew_CelZlozeniaSprawozdania->KorektaZeznania->Check();
                               ASSERT_NE(r.tp->ORDZUy->AddORDZU(), nullptr);
                             },
                             [](TPITTPNew* t) { return t->PITTPNew_CelZlozeniaSprawozdania; }, true,
                             Brak},
        PrzypadekSprawdzenia{
            "a first filing without an ORD-ZU",
            [](Raport& r) { r.tp->PITTPNew_CelZlozeniaSprawozdania->ZlozenieZeznania->Check(); },
            [](TPITTPNew* t) { return t->PITTPNew_CelZlozeniaSprawozdania; }, true, Brak},
        PrzypadekSprawdzenia{
            "999 entities", [](Raport& r) { r.tp->PITTPNew_LacznaLiczbaPodmiot->SetValue(999); },
            [](TPITTPNew* t) { return t->PITTPNew_LacznaLiczbaPodmiot; }, false, Brak},
        PrzypadekSprawdzenia{
            "1000 entities", [](Raport& r) { r.tp->PITTPNew_LacznaLiczbaPodmiot->SetValue(1000); },
            [](TPITTPNew* t) { return t->PITTPNew_LacznaLiczbaPodmiot; }, false,
            [](TPITTPNew* t) {
              // The limit is on the number of digits: 999 has three and passes, 1000 has four and
              // is reported. The message quotes the field's own position, so it is built from the
              // report, and it comes without the full check.
              return TBledy{{errLow, pit_skala::Z("W poz. %s tekst jest zbyt długi. Maksymalna "
                                                  "długość tekstu to 3 zn.",
                                                  t->PITTPNew_LacznaLiczbaPodmiot->NumerPola())}};
            }},
        // The entity's name and NIP.
        PrzypadekSprawdzenia{"a NIP without the name",
                             [](Raport& r) { r.tp->PITTPNew_IdNIP->SetValue(pit_skala::kNip); },
                             [](TPITTPNew* t) { return t->PITTPNew_NazwaPelna; }, true,
                             Niski("Nie podano nazwy pełnej pomimo podania identyfikatora "
                                   "podatkowego NIP podmiotu.")},
        PrzypadekSprawdzenia{
            "the name without a NIP",
            [](Raport& r) { r.tp->PITTPNew_NazwaPelna->SetValue("Żabka Polska sp. z o.o."); },
            [](TPITTPNew* t) { return t->PITTPNew_IdNIP; }, true,
            Niski("Nie podano identyfikatora podatkowego NIP podmiotu pomimo "
                  "podania nazwy pełnej.")},
        PrzypadekSprawdzenia{"a wrong NIP",
                             [](Raport& r) {
                               r.tp->PITTPNew_NazwaPelna->SetValue("Żabka Polska sp. z o.o.");
                               // The last digit is the wrong one. Weighting the first nine digits
                               // by 6, 5, 7, 2, 3, 4, 5, 6, 7 gives 118, and 118 mod 11 is 8, so
                               // 1234563218 would pass and the final 9 does not.
                               r.tp->PITTPNew_IdNIP->SetValue("1234563219");
                             },
                             [](TPITTPNew* t) { return t->PITTPNew_IdNIP; }, false,
                             [](TPITTPNew*) {
                               // A wrong number is errMid and shows after plain calculation, while
                               // a missing one is errLow and is looked for with the full check.
                               return TBledy{{errMid, "Wpisano błędny NIP."}};
                             }},
        PrzypadekSprawdzenia{"neither name nor NIP", Nic,
                             [](TPITTPNew* t) { return t->PITTPNew_IdNIP; }, true, Brak},
        // The relation and change questions.
        VAXO_PYTANIE(PITTPNew_UdzialWKapitInnePodmNieMniejNiz25Proc,
                     "Nie określono czy podmiot posiada bezpośredni lub pośredni udział w "
                     "kapitale innego podmiotu nie mniejszy niż 25%."),
        VAXO_PYTANIE(PITTPNew_UdzialWKapitInnePodmNieMniejNiz50Proc,
                     "Nie określono czy podmiot posiada bezpośredni lub pośredni udział w "
                     "kapitale innego podmiotu nie mniejszy niż 50%."),
        VAXO_PYTANIE(PITTPNew_UdzialWZarzadzaniuLubKontrolPodmiot,
                     "Nie określono czy podmiot bierze udział bezpośrednio lub pośrednio w "
                     "zarządzaniu lub w kontroli podmiotów krajowych lub przedsiębiorstw "
                     "położonych za granicą."),
        VAXO_PYTANIE(PITTPNew_WystepPowiazOCharakterRodzin,
                     "Nie określono czy występują powiązania o charakterze rodzinnym pomiędzy "
                     "podmiotami krajowymi lub osobami pełniącymi w tych podmiotach funkcje "
                     "zarządzające lub kontrolne albo nadzorcze."),
        VAXO_PYTANIE(PITTPNew_PosiadaZagranicznyZaklad,
                     "Nie określono czy podmiot posiada zagraniczny zakład."),
        VAXO_PYTANIE(PITTPNew_JestZakladZagranicznPodmiot,
                     "Nie określono czy podmiot jest zakładem zagranicznego podmiotu."),
        VAXO_PYTANIE(PITTPNew_ZmienilStruktureLubFormePrawna,
                     "Nie określono czy podmiot w trakcie roku podatkowego zmienił strukturę lub "
                     "formę prawną, w tym dokonując połączenia z innym podmiotem, podziału lub "
                     "przejęcia innego podmiotu lub zorganizowanej części przedsiębiorstwa lub "
                     "był przedmiotem takiego przejęcia."),
        VAXO_PYTANIE(PITTPNew_ZmianWFunkcjachRyzykachAktywach,
                     "Nie określono czy zaistniały u podmiotu w trakcie roku podatkowego zmiany "
                     "w pełnionych funkcjach, ponoszonych ryzykach lub posiadanych aktywach."),
        // The counts and the business code.
        PrzypadekSprawdzenia{
            "neither count", Nic,
            [](TPITTPNew* t) { return t->PITTPNew_LiczPodmPowSiedzibNaTerytRP; }, true,
            [](TPITTPNew* t) {
              // One message covers both counts and is raised on the domestic one. Its two
              // positions are filled in two passes, the domestic first. Either count is meant to
              // be enough: the next case gives only the count abroad and the domestic field must
              // then be silent.
              const std::string tekst = pit_skala::Z(
                  "Nie podano liczby podmiotów powiązanych, z którymi podmiot dokonywał "
                  "transakcji / innych zdarzeń, mających siedzibę na terytorium "
                  "Rzeczypospolitej Polskiej (poz. %s) i w innym państwie lub na innym "
                  "terytorium (poz. %s).",
                  t->PITTPNew_LiczPodmPowSiedzibNaTerytRP->NumerPola());
              return TBledy{
                  {errLow,
                   pit_skala::Z(tekst,
                                t->PITTPNew_LiczPodmPowSiedzibWInnyPansInnyTeryt->NumerPola())}};
            }},
        PrzypadekSprawdzenia{
            "the count abroad",
            [](Raport& r) { r.tp->PITTPNew_LiczPodmPowSiedzibWInnyPansInnyTeryt->SetValue(3); },
            [](TPITTPNew* t) { return t->PITTPNew_LiczPodmPowSiedzibNaTerytRP; }, true, Brak},
        PrzypadekSprawdzenia{"no business code", Nic,
                             [](TPITTPNew* t) { return t->PITTPNew_KodPodstawDzialalnWgPKD1; },
                             true,
                             Niski("Nie podano kodu podstawowej działalności wg klasyfikacji "
                                   "PKD 1.")},
        // Compensations.
        PrzypadekSprawdzenia{
            "a change without the compensation answered",
            [](Raport& r) { Tak(r.tp->PITTPNew_ZmianWFunkcjachRyzykachAktywach); },
            [](TPITTPNew* t) { return t->PITTPNew_RekompNiePieniezZaPrzejeteOdPodmPowiaz; }, true,
            Niski(kRekompensata)},
        PrzypadekSprawdzenia{
            "no change and a compensation answered",
            [](Raport& r) {
              // The compensation question depends on the change question. Change yes and
              // compensation blank gives errLow in the full check; change no or blank with
              // compensation answered gives errMid after plain calculation; change no and
              // compensation blank gives nothing.
              Nie(r.tp->PITTPNew_ZmianWFunkcjachRyzykachAktywach);
              // Which answer is given makes no difference, only that there is one: this case says
              // yes and the next says no, and both expect the same error.
              Tak(r.tp->PITTPNew_RekompNiePieniezZaPrzejeteOdPodmPowiaz);
            },
            [](TPITTPNew* t) { return t->PITTPNew_RekompNiePieniezZaPrzejeteOdPodmPowiaz; }, false,
            NiepotrzebnaRekompensata},
        PrzypadekSprawdzenia{
            "the change unanswered and a compensation answered",
            [](Raport& r) { Nie(r.tp->PITTPNew_RekompNiePieniezZaPrzejeteOdPodmPowiaz); },
            [](TPITTPNew* t) { return t->PITTPNew_RekompNiePieniezZaPrzejeteOdPodmPowiaz; }, false,
            NiepotrzebnaRekompensata},
        PrzypadekSprawdzenia{
            "no change and the compensation unanswered",
            [](Raport& r) { Nie(r.tp->PITTPNew_ZmianWFunkcjachRyzykachAktywach); },
            [](TPITTPNew* t) { return t->PITTPNew_RekompNiePieniezZaPrzejeteOdPodmPowiaz; }, true,
            Brak},
        // Sections of transactions or other events: only the countries.
        PrzypadekSprawdzenia{
            "goods sold with only the countries: the range",
            [](Raport& r) {
              // One filled field is enough to make the rest of the section required. This set-up
              // is used three times, since the missing range, related-entities answer and share
              // each raise their own message on their own node. A wholly empty section raises
              // nothing on its share, as a later case shows.
              r.tp->PITTPNew_SprzedTowar->PITTPNew_KodyPanstwStronTransakInnychZdarz->SetValue(
                  "CZ");
            },
            [](TPITTPNew* t) { return t->PITTPNew_SprzedTowar->PITTPNew_WartTransakInnychZdarz; },
            true, Niski(kWartoscInne)},
        PrzypadekSprawdzenia{
            "goods sold with only the countries: the related entities",
            [](Raport& r) {
              r.tp->PITTPNew_SprzedTowar->PITTPNew_KodyPanstwStronTransakInnychZdarz->SetValue(
                  "CZ");
            },
            [](TPITTPNew* t) {
              return t->PITTPNew_SprzedTowar->PITTPNew_TransInneZdarzWylZPodmPowiaz;
            },
            true, Niski(kWylacznieInne)},
        PrzypadekSprawdzenia{
            "goods sold with only the countries: the share",
            [](Raport& r) {
              r.tp->PITTPNew_SprzedTowar->PITTPNew_KodyPanstwStronTransakInnychZdarz->SetValue(
                  "CZ");
            },
            [](TPITTPNew* t) { return t->PITTPNew_SprzedTowar->PITTPNew_ProcUdzial; }, true,
            Niski(kUdzialInne)},
        PrzypadekSprawdzenia{
            "goods sold with only the range: the countries",
            [](Raport& r) {
              // The reverse of the three cases above: the range is given, and now the countries
              // are what is missing.
              r.tp->PITTPNew_SprzedTowar->PITTPNew_WartTransakInnychZdarz->OdPolDo10->Check();
            },
            [](TPITTPNew* t) {
              return t->PITTPNew_SprzedTowar->PITTPNew_KodyPanstwStronTransakInnychZdarz;
            },
            true, Niski(kKodyInne)},
        PrzypadekSprawdzenia{
            "an empty section", Nic,
            [](TPITTPNew* t) { return t->PITTPNew_SprzedTowar->PITTPNew_ProcUdzial; }, true, Brak},
        // Sections of transactions.
        PrzypadekSprawdzenia{
            "financial with only the share: the range",
            [](Raport& r) { r.tp->PITTPNew_PrzychZTytNalezn->PITTPNew_ProcUdzial->SetValue(12.5); },
            [](TPITTPNew* t) { return t->PITTPNew_PrzychZTytNalezn->PITTPNew_WartTransak; }, true,
            Niski(kWartosc)},
        PrzypadekSprawdzenia{
            "financial with only the share: the related entities",
            [](Raport& r) { r.tp->PITTPNew_PrzychZTytNalezn->PITTPNew_ProcUdzial->SetValue(12.5); },
            [](TPITTPNew* t) { return t->PITTPNew_PrzychZTytNalezn->PITTPNew_TransWylZPodmPowiaz; },
            true, Niski(kWylacznie)},
        PrzypadekSprawdzenia{
            "financial with only the range: the share",
            [](Raport& r) {
              // The range alone is used twice here, to see the messages for the share and for the
              // countries, while the share alone above brings out the other two. Together the four
              // cases cover each field of the section as the missing one.
              r.tp->PITTPNew_PrzychZTytNalezn->PITTPNew_WartTransak->Powyz50->Check();
            },
            [](TPITTPNew* t) { return t->PITTPNew_PrzychZTytNalezn->PITTPNew_ProcUdzial; }, true,
            Niski(kUdzial)},
        PrzypadekSprawdzenia{
            "financial with only the range: the countries",
            [](Raport& r) {
              r.tp->PITTPNew_PrzychZTytNalezn->PITTPNew_WartTransak->Powyz50->Check();
            },
            [](TPITTPNew* t) {
              return t->PITTPNew_PrzychZTytNalezn->PITTPNew_KodyPanstwStronTransak;
            },
            true, Niski(kKody)},
        // Two-column sections check the range and the countries only.
        PrzypadekSprawdzenia{
            "assets with only the countries",
            [](Raport& r) {
              // The field is the one with other events in its name, so the missing range is
              // reported with the Inne text. The cost-sharing case below has the transactions-only
              // fields and expects the shorter text.
              r.tp->PITTPNew_SprzedAktywNiematerialn->PITTPNew_KodyPanstwStronTransakInnychZdarz
                  ->SetValue("IE");
            },
            [](TPITTPNew* t) {
              return t->PITTPNew_SprzedAktywNiematerialn->PITTPNew_WartTransakInnychZdarz;
            },
            true, Niski(kWartoscInne)},
        PrzypadekSprawdzenia{
            "a cost-sharing agreement with only the range",
            [](Raport& r) {
              r.tp->PITTPNew_WartoscCCA->PITTPNew_WartTransak->Powyz10Do50->Check();
            },
            [](TPITTPNew* t) { return t->PITTPNew_WartoscCCA->PITTPNew_KodyPanstwStronTransak; },
            true, Niski(kKody)},
        PrzypadekSprawdzenia{
            "other transactions with only the answer: the share",
            [](Raport& r) {
              // An answer to the yes/no question counts as data too, so ticking it and nothing
              // else already makes the share required.
              Tak(r.tp->PITTPNew_OtrzymWynagrZTytInnychNizPowyzsze
                      ->PITTPNew_TransInneZdarzWylZPodmPowiaz);
            },
            [](TPITTPNew* t) {
              return t->PITTPNew_OtrzymWynagrZTytInnychNizPowyzsze->PITTPNew_ProcUdzial;
            },
            true, Niski(kUdzialInne)},
        // The share.
        PrzypadekSprawdzenia{
            "a negative share",
            [](Raport& r) {
              // The accessors of the section base reach the same fields that wezel then reads by
              // name. All four are filled so that no message about missing data can join in, and
              // the sign of the share is the only thing wrong.
              TPITTPNew_Sekcja* s = r.tp->PITTPNew_NabycTowar;
              s->Wartosc()->OdPolDo10->Check();
              Nie(s->Wylacznie());
              s->Kody()->SetValue("SK");
              s->Udzial()->SetValue(-1);
            },
            [](TPITTPNew* t) { return t->PITTPNew_NabycTowar->PITTPNew_ProcUdzial; }, true,
            Niski("Wpisano ujemny procentowy udział w przychodach.")},
        PrzypadekSprawdzenia{
            "a whole section",
            [](Raport& r) {
              TPITTPNew_Sekcja* s = r.tp->PITTPNew_NabycTowar;
              s->Wartosc()->OdPolDo10->Check();
              Nie(s->Wylacznie());
              s->Kody()->SetValue("SK");
              // The same section as in the case before, with 0.5 in place of -1. It must be
              // silent, which pins the earlier error on the sign alone and shows that a share
              // below one percent is accepted.
              s->Udzial()->SetValue(0.5);
            },
            [](TPITTPNew* t) { return t->PITTPNew_NabycTowar->PITTPNew_ProcUdzial; }, true, Brak}));
#undef VAXO_PYTANIE

TEST(PITTPNew, TheShareIsReadAsTyped) {
  Raport r;
  // One eighth is exact in binary, so the equality below needs no tolerance. Rounding to two
  // decimals on the way in would give 0.12 or 0.13 and fail the test.
  r.tp->PITTPNew_NabycTowar->PITTPNew_ProcUdzial->SetValue(0.125L);
  EXPECT_EQ(r.tp->PITTPNew_NabycTowar->PITTPNew_ProcUdzial->Value(), 0.125L);
  EXPECT_EQ(r.tp->PITTPNew_NabycTowar->PITTPNew_ProcUdzial->OutputFormat(), "0");
}

TEST(PITTPNew, AnUnknownCountryCodeIsReportedEvenWithoutTheFullCheck) {
  Raport r;
  TPFTekst* kody = r.tp->PITTPNew_KosztyZTytZobow->PITTPNew_KodyPanstwStronTransak;
  // The field holds several codes separated by commas. DE is known and must not be mentioned; ZZ
  // must be picked out of the list and named alone.
  kody->SetValue("DE, ZZ");
  r.zestaw.Licz();
  // Two passes again: the first puts in the field's position, the second the code between the
  // quotes. The expected list has a single entry, so a message for DE would fail it as well.
  EXPECT_EQ(Bledy(kody),
            (TBledy{{errMid, pit_skala::Z(pit_skala::Z("W poz. %s wpisano kod państwa \"%s\", "
                                                       "którego nie ma w słowniku kodów krajów "
                                                       "(ISO 3166).",
                                                       kody->NumerPola()),
                                          "ZZ")}}));
}

// ---------------------------------------------------------------------------
// Saving

bool PominPITTPNew(TFormNode* pWezel) {
  // Kept in step with the person, computed, or set by the tree itself.
  return pWezel->Is<TDaneIdentyfikacyjneOsobyFizycznej>() || pWezel->Is<TRok>() ||
         pWezel->Is<TUrzadSkarbowy>() || pWezel->Is<pittpnew::TPITTPNew_DaneIdentyfPodmNr>() ||
         pWezel->Is<pittpnew::TCzymJestemWStosDoPITTP>();
}

TEST(PITTPNew, EveryAnswerAndEveryNestedFormIsSavedAndLoadedBack) {
  Raport r;
  TPITTPNew* drugi = r.Zagniezdzony();
  ASSERT_NE(drugi, nullptr);
  // Answers every node of the report that the filter does not leave out. The same filter is used
  // for both snapshots, so they are taken over the same set of nodes and can be compared whole.
  ankieta::OdpowiedzNaWszystko(r.tp, PominPITTPNew);
  // Written after the general fill, so that nothing the fill does can replace the name looked for
  // at the end.
  drugi->PITTPNew_NazwaPelna->SetValue("Świerk GmbH");
  ASSERT_NE(r.tp->ORDZUy->AddORDZU(), nullptr);
  // The calculation has to come before the snapshot, as the loaded report is calculated too before
  // its answers are taken.
  r.zestaw.Licz();
  const auto odpowiedzi = ankieta::Odpowiedzi(r.tp, PominPITTPNew);
  // Guards the comparison below: if the walk found few or no fields, two short snapshots would
  // agree and prove nothing.
  ASSERT_GT(odpowiedzi.size(), 130u);
  // A blank would come back as a blank even if its field were never written out, so each answer
  // must hold something before the save.
  for (const auto& [pole, odpowiedz] : odpowiedzi) EXPECT_NE(odpowiedz, "") << pole;

  const std::string tekst = SaveToXmlText(*r.zestaw.set);
  // The test adds no form to this second set, so the report it finds there has to come from the
  // text.
  Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  wczytany.Licz();
  // The nested report must come back inside its main report and not beside it, which is why the
  // set counts one form and not two.
  ASSERT_EQ(wczytany->Count(), 1);
  // The loader picks the class from the text, so the type is checked with dynamic_cast here,
  // unlike after an add, where the call itself names the form.
  auto* tp = dynamic_cast<TPITTPNew*>(wczytany->GetItem(0));
  ASSERT_NE(tp, nullptr);
  EXPECT_EQ(ankieta::Odpowiedzi(tp, PominPITTPNew), odpowiedzi);
  EXPECT_EQ(tp->ORDZUy->Count(), 1);
  ASSERT_EQ(tp->VaxoTPNew->Count(), 1);
  auto* zagniezdzony = dynamic_cast<TPITTPNew*>(tp->VaxoTPNew->Item(0));
  ASSERT_NE(zagniezdzony, nullptr);
  EXPECT_EQ(zagniezdzony->PITTPNew_NazwaPelna->Value(), "Świerk GmbH");
  // The annex mark and the entity numbers are left out of the snapshots by the filter, so they are
  // checked by hand, after the loaded set has been calculated.
  EXPECT_TRUE(zagniezdzony->CzymJestemWStosDoPITTP->Zalacznik->Value());
  EXPECT_EQ(zagniezdzony->PITTPNew_DaneIdentyfPodmNr->Value(), "(2)");
  EXPECT_EQ(tp->PITTPNew_DaneIdentyfPodmNr->Value(), "(1)");
}

// A nested report keeps its own nested report and its ORD-ZU when loaded,
// as deep as they go.
TEST(PITTPNew, ANestedReportsOwnAnnexesComeBackWithIt) {
  Raport r;
  TPITTPNew* drugi = r.Zagniezdzony();
  ASSERT_NE(drugi, nullptr);
  // Added through the nested report's own list, since Zagniezdzony would hang it under the main
  // report. This gives a chain of three: r.tp holds drugi, and drugi holds trzeci.
  auto* trzeci = static_cast<TPITTPNew*>(drugi->VaxoTPNew->AddPITTPNew());
  ASSERT_NE(trzeci, nullptr);
  trzeci->PITTPNew_NazwaPelna->SetValue("Żuraw sp. z o.o.");
  // The ORD-ZU goes on the middle report only, so that after loading it is clear which level it
  // came back to.
  ASSERT_NE(drugi->ORDZUy->AddORDZU(), nullptr);
  r.zestaw.Licz();

  const std::string tekst = SaveToXmlText(*r.zestaw.set);
  Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  wczytany.Licz();
  auto* tp = dynamic_cast<TPITTPNew*>(wczytany->GetItem(0));
  ASSERT_NE(tp, nullptr);
  // The chain is walked one level at a time, with the count asserted before each Item(0), so a
  // lost level stops the test where it went missing.
  ASSERT_EQ(tp->VaxoTPNew->Count(), 1);
  auto* drugiWczytany = dynamic_cast<TPITTPNew*>(tp->VaxoTPNew->Item(0));
  ASSERT_NE(drugiWczytany, nullptr);
  EXPECT_EQ(drugiWczytany->ORDZUy->Count(), 1);
  ASSERT_EQ(drugiWczytany->VaxoTPNew->Count(), 1);
  auto* trzeciWczytany = dynamic_cast<TPITTPNew*>(drugiWczytany->VaxoTPNew->Item(0));
  ASSERT_NE(trzeciWczytany, nullptr);
  EXPECT_EQ(trzeciWczytany->PITTPNew_NazwaPelna->Value(), "Żuraw sp. z o.o.");
  // The main report had no ORD-ZU of its own, so one here would mean that the middle report's had
  // been loaded a level too high.
  EXPECT_EQ(tp->ORDZUy->Count(), 0);
}

TEST(PITTPNew, TheReportsOfAPIT36AndAPIT36LComeBackInTheirLists) {
  Zestaw zestaw(rroPodatnika);
  TPITSkala* pit36 = zestaw.PIT(kdPod);
  // The form type must be chosen before the add: with none chosen the list refuses with code 1, as
  // the list cases above show.
  pit36->PITSkala_CzymJestem->JestemPIT36->Check();
  zestaw.Licz();
  auto* w36 = static_cast<TPITTPNew*>(pit36->VaxoTPNew->GetVaxoTPNew(1)->AddPITTPNew());
  ASSERT_NE(w36, nullptr);
  // The two reports get different business codes, 62.01.Z here and 70.22.Z under the PIT-36L, so
  // that a report loaded into the wrong list is noticed.
  w36->PITTPNew_KodPodstawDzialalnWgPKD1->SetValue("62.01.Z");
  auto* pit36l = static_cast<TPIT36L*>(zestaw->AddForm("TPIT36L", kdPod));
  ASSERT_NE(pit36l, nullptr);
  // A PIT-36L has its list directly, with no choice by index as on the form above.
  auto* w36l = static_cast<TPITTPNew*>(pit36l->PIT36L_VaxoTPNew->AddPITTPNew());
  ASSERT_NE(w36l, nullptr);
  w36l->PITTPNew_KodPodstawDzialalnWgPKD1->SetValue("70.22.Z");
  zestaw.Licz();

  const std::string tekst = SaveToXmlText(*zestaw.set);
  Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  wczytany.Licz();
  ASSERT_EQ(wczytany->Count(), 2);
  TPITSkala* pit = nullptr;
  TPIT36L* liniowy = nullptr;
  // The forms are told apart by type, so the test does not depend on their order in the loaded
  // set. The count asserted just before makes the bound of 2 right, and a form that did not come
  // back leaves its pointer null for the asserts below.
  for (int i = 0; i < 2; ++i) {
    if (auto* p = dynamic_cast<TPITSkala*>(wczytany->GetItem(i))) pit = p;
    if (auto* p = dynamic_cast<TPIT36L*>(wczytany->GetItem(i))) liniowy = p;
  }
  ASSERT_NE(pit, nullptr);
  ASSERT_NE(liniowy, nullptr);
  // Asks for the list by person, where the set-up used index 1; both must lead to the same list.
  // The count is asserted first because Item(0) needs an entry.
  ASSERT_EQ(pit->VaxoTPNew->VaxoTPNewOsoby(kdPod)->Count(), 1);
  EXPECT_EQ(static_cast<TPITTPNew*>(pit->VaxoTPNew->VaxoTPNewOsoby(kdPod)->Item(0))
                ->PITTPNew_KodPodstawDzialalnWgPKD1->Value(),
            "62.01.Z");
  ASSERT_EQ(liniowy->PIT36L_VaxoTPNew->Count(), 1);
  EXPECT_EQ(static_cast<TPITTPNew*>(liniowy->PIT36L_VaxoTPNew->Item(0))
                ->PITTPNew_KodPodstawDzialalnWgPKD1->Value(),
            "70.22.Z");
}

}  // namespace
}  // namespace calc::test::pittp_new_test
