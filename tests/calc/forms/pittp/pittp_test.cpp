// The PIT/TP report of the older layout: what its lists refuse, and the
// checks that its answers are complete and consistent, one case per check
// with the least that raises it; and the report saved and loaded with every
// answer kept.
#include "calc/forms/pittp/pittp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calc/engine/persistence/tree_persistence.h"
#include "calc/forms/pit36l/pit36l.h"
#include "support/pit_skala_test_support.h"
#include "support/questionnaire_test_support.h"

namespace calc::test::pittp_test {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pit_skala::Zestaw;
using pittp::TPITTP;
using pittp::TPITTP_Wiersz;

// A taxpayer's PIT-36 with one PIT/TP.
struct PIT36ZPITTP {
  // The order of the steps matters. The list refuses a report while no form type is chosen, so the
  // PIT-36 box is checked and the set calculated before AddPITTP is called. The second Licz lets
  // the new report take part in a calculation before a test reads it. A refusal would leave tp
  // null, which the first test below asserts against.
  PIT36ZPITTP() : zestaw(rroPodatnika) {
    pit = zestaw.PIT(kdPod);
    pit->PITSkala_CzymJestem->JestemPIT36->Check();
    zestaw.Licz();
    tp = static_cast<TPITTP*>(Lista()->AddPITTP());
    zestaw.Licz();
  }
  // Argument 1 picks the taxpayer's list: the report added through it answers kdPod to GetKogoForm
  // in the first test. The saving test reaches the same kind of list by person, through
  // VaxoTPOsoby.
  TPIT36_VaxoTP* Lista() const { return pit->VaxoTP->GetVaxoTP(1); }

  // The two pointers after this are filled in the constructor body, once zestaw exists, and point
  // at forms obtained through it. The fixture never deletes them, so a test should not use them
  // after the fixture has gone.
  Zestaw zestaw;
  TPITSkala* pit = nullptr;
  TPITTP* tp = nullptr;
};

// ---------------------------------------------------------------------------
// The lists

TEST(PITTP, TheListGivesTheCaptionAndNoVersion) {
  PIT36ZPITTP z;
  // An ASSERT and not an EXPECT, because the lines after it dereference the pointer.
  ASSERT_NE(z.tp, nullptr);
  EXPECT_EQ(z.tp->Caption(), "PIT/TP");
  EXPECT_EQ(z.tp->Version(), "");
  EXPECT_EQ(z.tp->GetKogoForm(), kdPod);
  EXPECT_EQ(z.tp->PITTP_SprzedTowar->Wiersz->Caption(), "Transakcje lub inne zdarzenia");
  // The rows on assets and on cost-sharing agreements have two columns.
  EXPECT_EQ(z.tp->PITTP_SprzedTowar->Wiersz->PITTP_ProcUdzial->OutputFormat(), "0");
  // A column that a kind of row lacks is a null pointer, not an empty field. Code that walks the
  // rows of different kinds has to test the pointer before using it. The two rows here lack
  // different columns: one has no share, the other no answer on related entities.
  EXPECT_EQ(z.tp->PITTP_WartoscCCA->Wiersz->PITTP_ProcUdzial, nullptr);
  EXPECT_EQ(z.tp->PITTP_SprzedRzeczAktywTrwalych->Wiersz->PITTP_TransWylZPodmPowiaz, nullptr);
}

// One refusal of the PIT-36 list: the state that leads to it, and the code and text the list must
// then report.
struct PrzypadekOdmowy {
  const char* opis;
  int czym_jestem;  // -1: the form type not chosen; otherwise the box
  bool drugi;       // a second report after the first
  // 1 when the form type is missing, 2 for both other refusals, so the code alone does not tell a
  // PIT-37 from a second report; the text does.
  int kod;
  const char* komunikat;
};

class PITTPOdmowa : public ::testing::TestWithParam<PrzypadekOdmowy> {};

// Builds the return itself instead of using PIT36ZPITTP, because that fixture already holds a
// report and has its form type chosen. A refusal is seen in four ways: a null result, the code,
// the text and an unchanged count.
TEST_P(PITTPOdmowa, ThePIT36ListRefusesWithItsMessage) {
  const PrzypadekOdmowy& p = GetParam();
  Zestaw zestaw(rroPodatnika);
  TPITSkala* pit = zestaw.PITRodzaju(kdPod, p.czym_jestem);
  TPIT36_VaxoTP* lista = pit->VaxoTP->GetVaxoTP(1);
  // The first report has to be accepted; otherwise the refusal below could come from the form type
  // and not from the number of reports.
  if (p.drugi) {
    ASSERT_NE(lista->AddPITTP(), nullptr);
  }
  EXPECT_EQ(lista->AddPITTP(), nullptr) << p.opis;
  EXPECT_EQ(lista->LastError(), p.kod) << p.opis;
  EXPECT_EQ(lista->LastErrorMessage(), p.komunikat) << p.opis;
  // A refused call adds nothing: the count stays at 1 when a report was there before and at 0
  // otherwise.
  EXPECT_EQ(lista->Count(), p.drugi ? 1 : 0) << p.opis;
}

// The boxes of the form type: 0 PIT-37, 1 PIT-36.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, PITTPOdmowa,
    ::testing::Values(PrzypadekOdmowy{"no form type", -1, false, 1,
                                      "Nie określono typu formularza"},
                      PrzypadekOdmowy{"a PIT-37", 0, false, 2,
                                      "Do formularza PIT37 nie można załączać formularza PIT/TP."},
                      PrzypadekOdmowy{"a second report", 1, true, 2,
                                      "Możliwe jest dodanie tylko jednego załącznika PIT/TP."}));

// ---------------------------------------------------------------------------
// The checks

void Tak(TPoleLogiczneTakNie* pPytanie) { pPytanie->Tak->Check(); }
// A "no" is an answer. A question on which neither Tak nor Nie was called stays unanswered, and
// the checks below treat the two states differently.
void Nie(TPoleLogiczneTakNie* pPytanie) { pPytanie->Nie->Check(); }

// One check of the report. The table is built before a report exists, so the node and the expected
// messages are given as functions of the report and are called only inside the test, on the report
// made there.
struct PrzypadekSprawdzenia {
  const char* opis;
  // Brings the report from its fresh state to the least that matters for the case; Nic leaves it
  // as the constructor made it.
  std::function<void(TPITTP*)> ustaw;
  // Picks the node whose messages are compared. Messages on other nodes are not looked at, which
  // matters because a nearly empty report raises several elsewhere.
  std::function<TFormNode*(TPITTP*)> wezel;
  // False runs Licz alone, which shows that the message does not depend on the full check. True
  // runs Sprawdz.
  bool pelne;  // with the full check
  // (weight, text) of the node's messages.
  std::function<TBledy(TPITTP*)> bledy;
};

class PITTPSprawdzenie : public ::testing::TestWithParam<PrzypadekSprawdzenia> {};

// Sets the answers, runs one of the two calculations, and only then picks the node and builds the
// expectation.
TEST_P(PITTPSprawdzenie, EachCheckIsRaisedByTheLeastThatBreaksIt) {
  const PrzypadekSprawdzenia& p = GetParam();
  PIT36ZPITTP z;
  p.ustaw(z.tp);
  if (p.pelne)
    z.zestaw.Sprawdz();
  else
    z.zestaw.Licz();
  // The whole list of messages is compared, so a surplus message fails the case just as a missing
  // one does, and Brak demands that the node has none.
  EXPECT_EQ(Bledy(p.wezel(z.tp)), p.bledy(z.tp)) << p.opis;
}

void Nic(TPITTP*) {}
TBledy Brak(TPITTP*) { return {}; }
// Makes the expectation of a single errLow message. The lambda keeps the pointer and not a copy of
// the text, and it runs long after this function has returned, so the argument must live that
// long. The string literals passed here do.
std::function<TBledy(TPITTP*)> Niski(const char* pTekst) {
  return [pTekst](TPITTP*) { return TBledy{{errLow, pTekst}}; };
}

// A question of the general part left unanswered, and answered.
#define VAXO_PYTANIE(Pole, Komunikat)                                                              \
  PrzypadekSprawdzenia{#Pole " unanswered", Nic, [](TPITTP* t) { return t->Pole; }, true,          \
                       Niski(Komunikat)},                                                          \
      PrzypadekSprawdzenia {                                                                       \
#Pole " answered", [](TPITTP * t) { Nie(t->Pole); }, [](TPITTP * t) { return t->Pole; }, true, \
                                                                                          Brak     \
  }

const char* const kRekompensata =
    "Nie określono czy podatnik otrzymał rekompensatę pieniężną za przeniesione na rzecz "
    "podmiotu powiązanego, w trakcie roku podatkowego funkcje, aktywa, ryzyka lub prawa.";
// Two gaps, filled by one call of Z each, in the order they stand: first the position of the
// compensation question, then that of the question on changes. Swapping the calls would name the
// positions the wrong way round.
const char* const kNiepotrzebnie =
    "Niepotrzebnie określono odpowiedź na pytanie w poz. %s, ponieważ w poz. %s nie zaznaczono "
    "\"tak\".";

// The position numbers are read from the report with NumerPola, so a renumbered form does not
// break the expectation. The weight is errMid, above nothing but a missing answer's errLow in
// kind: here an answer is given where none belongs.
TBledy NiepotrzebnaRekompensata(TPITTP* t) {
  std::string tekst =
      pit_skala::Z(kNiepotrzebnie, t->PITTP_RekompPieniezZaPrzenNaRzeczPodmPowiaz->NumerPola());
  return {{errMid, pit_skala::Z(tekst, t->PITTP_ZmianWFunkcjachRyzykachAktywach->NumerPola())}};
}

// The sale of goods stands for the rows that have both the share and the answer on related
// entities, so either column can be left out and asked for.
TPITTP_Wiersz* Sprzedaz(TPITTP* t) { return t->PITTP_SprzedTowar->Wiersz; }

// Expected on the answer about related entities when some other column of its row is filled: the
// share or the band of value in the cases below.
const char* const kWylacznie =
    "Nie określono czy transakcje / inne zdarzenia zachodziły wyłącznie z podmiotami "
    "powiązanymi, pomimo podania innych danych dotyczących tego samego rodzaju transakcji.";
// The counterpart for the share, raised when the row holds an answer on related entities or a list
// of countries but no share.
const char* const kUdzial =
    "Nie podano procentowego udziału w przychodach, pomimo podania innych danych dotyczących "
    "tego samego rodzaju transakcji.";
const char* const kUslugaPodatnika =
    "Nie określono czy podatnik wykonał usługę bez wynagrodzenia na rzecz podmiotu "
    "powiązanego.";

// VAXO_PYTANIE expands to two initialisers with a comma between them, so its ten uses give twenty
// cases: the bare question expects one errLow message, and the same question answered "no" expects
// none. The cases do not depend on their order, since each builds its own PIT36ZPITTP.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, PITTPSprawdzenie,
    ::testing::Values(
        VAXO_PYTANIE(PITTP_UdzialWKapitInnePodmNieMniejNiz25Proc,
                     "Nie określono czy podatnik posiada bezpośredni lub pośredni udział w "
                     "kapitale innego podmiotu nie mniejszy niż 25%."),
        VAXO_PYTANIE(PITTP_UdzialWKapitInnePodmNieMniejNiz50Proc,
                     "Nie określono czy podatnik posiada bezpośredni lub pośredni udział w "
                     "kapitale innego podmiotu nie mniejszy niż 50%."),
        VAXO_PYTANIE(PITTP_UdzialWZarzadzaniuLubKontrolPodmiot,
                     "Nie określono czy podatnik bierze udział bezpośrednio lub pośrednio w "
                     "zarządzaniu lub w kontroli podmiotów krajowych lub przedsiębiorstw "
                     "położonych za granicą."),
        VAXO_PYTANIE(PITTP_WystepPowiazOCharakterRodzin,
                     "Nie określono czy występują powiązania o charakterze rodzinnym pomiędzy "
                     "podmiotami krajowymi lub osobami pełniącymi w tych podmiotach funkcje "
                     "zarządzające lub kontrolne albo nadzorcze."),
        VAXO_PYTANIE(PITTP_PosiadaZagranicznyZaklad,
                     "Nie określono czy podatnik posiada zagraniczny zakład."),
        VAXO_PYTANIE(PITTP_JestZakladZagranicznPodmiot,
                     "Nie określono czy podatnik składający sprawozdanie jest zakładem "
                     "zagranicznego podmiotu."),
        VAXO_PYTANIE(PITTP_ZmienilStruktureLubFormePrawna,
                     "Nie określono czy podatnik (lub podmiot, w którym podatnik ma udziały) w "
                     "trakcie roku podatkowego zmienił strukturę lub formę prawną, w tym "
                     "dokonując połączenia z innym podmiotem, podziału lub przejęcia innego "
                     "podmiotu lub zorganizowanej części przedsiębiorstwa lub był przedmiotem "
                     "takiego przejęcia."),
        VAXO_PYTANIE(PITTP_ZmianWFunkcjachRyzykachAktywach,
                     "Nie określono czy zaistniały u podatnika w trakcie roku podatkowego "
                     "zmiany w pełnionych funkcjach, ponoszonych ryzykach lub posiadanych "
                     "aktywach."),
        VAXO_PYTANIE(PITTP_PodatOtrzymNieodpl,
                     "Nie określono czy podatnik otrzymał nieodpłatnie rzeczowe aktywa trwałe "
                     "lub aktywa niematerialne."),
        VAXO_PYTANIE(PITTP_PodatDokNieodplatPrzekaz,
                     "Nie określono czy podatnik dokonał nieodpłatnego przekazania rzeczowych "
                     "aktywów trwałych lub aktywów niematerialnych."),
        // The counts of related entities: either satisfies the rule.
        PrzypadekSprawdzenia{
            "neither count", Nic, [](TPITTP* t) { return t->PITTP_MajacSiedzibeNaTerytoriumRP; },
            true,
            [](TPITTP* t) {
              // The text names both counts, home first and abroad second, so Z is again called
              // once for each gap in that order.
              std::string tekst = pit_skala::Z(
                  "Nie podano liczby podmiotów powiązanych, z którymi podatnik "
                  "dokonywał transakcji / innych zdarzeń, mających siedzibę na "
                  "terytorium Rzeczypospolitej Polskiej (poz. %s) i w innym "
                  "państwie lub na innym terytorium (poz. %s).",
                  t->PITTP_MajacSiedzibeNaTerytoriumRP->NumerPola());
              // One message serves both fields and is expected on the count at home, the node that
              // all three cases of this rule look at. The case abroad types 0 and still expects no
              // message: a typed zero counts as given, unlike an empty field.
              return TBledy{
                  {errLow,
                   pit_skala::Z(tekst,
                                t->PITTP_MajacSiedzibeWInnymPanstwLubInnymTeryt->NumerPola())}};
            }},
        PrzypadekSprawdzenia{"the count at home",
                             [](TPITTP* t) { t->PITTP_MajacSiedzibeNaTerytoriumRP->SetValue(2); },
                             [](TPITTP* t) { return t->PITTP_MajacSiedzibeNaTerytoriumRP; }, true,
                             Brak},
        PrzypadekSprawdzenia{
            "the count abroad",
            [](TPITTP* t) { t->PITTP_MajacSiedzibeWInnymPanstwLubInnymTeryt->SetValue(0); },
            [](TPITTP* t) { return t->PITTP_MajacSiedzibeNaTerytoriumRP; }, true, Brak},
        PrzypadekSprawdzenia{"no business code", Nic,
                             [](TPITTP* t) { return t->PITTP_KodPodstawDzialalnWgPKD1; }, true,
                             Niski("Nie podano kodu podstawowej działalności wg klasyfikacji "
                                   "PKD.")},
        // Compensations: asked for after a change, unnecessary without one
        // even without the full check.
        PrzypadekSprawdzenia{
            "a change without the compensation answered",
            [](TPITTP* t) { Tak(t->PITTP_ZmianWFunkcjachRyzykachAktywach); },
            [](TPITTP* t) { return t->PITTP_RekompPieniezZaPrzenNaRzeczPodmPowiaz; }, true,
            Niski(kRekompensata)},
        PrzypadekSprawdzenia{
            "no change and the compensation unanswered", Nic,
            [](TPITTP* t) { return t->PITTP_RekompPieniezZaPrzenNaRzeczPodmPowiaz; }, true, Brak},
        PrzypadekSprawdzenia{
            "no change and a compensation answered",
            [](TPITTP* t) {
              // Only a "yes" to the change makes the compensation question apply. With "no" here,
              // and in the next case with no answer at all, the same message is expected.
              Nie(t->PITTP_ZmianWFunkcjachRyzykachAktywach);
              // Even a "no" is unnecessary here: what counts is that the question was answered,
              // not how.
              Nie(t->PITTP_RekompPieniezZaPrzenNaRzeczPodmPowiaz);
            },
            [](TPITTP* t) { return t->PITTP_RekompPieniezZaPrzenNaRzeczPodmPowiaz; }, false,
            NiepotrzebnaRekompensata},
        PrzypadekSprawdzenia{
            "the change unanswered and a compensation answered",
            [](TPITTP* t) { Tak(t->PITTP_RekompPieniezZaPrzenNaRzeczPodmPowiaz); },
            [](TPITTP* t) { return t->PITTP_RekompPieniezZaPrzenNaRzeczPodmPowiaz; }, false,
            NiepotrzebnaRekompensata},
        PrzypadekSprawdzenia{
            "a change with a compensation answered",
            [](TPITTP* t) {
              // With "yes" to the change, the "no" on the next line is a complete answer, so
              // neither the missing nor the unnecessary message may appear even under the full
              // check.
              Tak(t->PITTP_ZmianWFunkcjachRyzykachAktywach);
              Nie(t->PITTP_RekompPieniezZaPrzenNaRzeczPodmPowiaz);
            },
            [](TPITTP* t) { return t->PITTP_RekompPieniezZaPrzenNaRzeczPodmPowiaz; }, true, Brak},
        // Services and goods without remuneration: one answer asks for the
        // other three.
        PrzypadekSprawdzenia{"another question on services answered",
                             [](TPITTP* t) { Nie(t->PITTP_PodmPowDokPrzekTow); },
                             [](TPITTP* t) { return t->PITTP_PodatWykUslug; }, true,
                             Niski(kUslugaPodatnika)},
        PrzypadekSprawdzenia{"no question on services answered", Nic,
                             [](TPITTP* t) { return t->PITTP_PodatWykUslug; }, true, Brak},
        PrzypadekSprawdzenia{"the services of the related entity",
                             [](TPITTP* t) { Tak(t->PITTP_PodatWykUslug); },
                             [](TPITTP* t) { return t->PITTP_PodmPowWykUslug; }, true,
                             Niski("Nie określono czy podmiot powiązany wykonał na rzecz "
                                   "podatnika usługę bez wynagrodzenia.")},
        PrzypadekSprawdzenia{"the taxpayer's goods", [](TPITTP* t) { Tak(t->PITTP_PodatWykUslug); },
                             [](TPITTP* t) { return t->PITTP_PodatDokPrzekTow; }, true,
                             Niski("Nie określono czy podatnik dokonał przekazania towaru / "
                                   "wyrobów gotowych / surowców / półproduktów na rzecz podmiotu "
                                   "powiązanego bez wynagrodzenia.")},
        PrzypadekSprawdzenia{"the related entity's goods",
                             [](TPITTP* t) { Tak(t->PITTP_PodatWykUslug); },
                             [](TPITTP* t) { return t->PITTP_PodmPowDokPrzekTow; }, true,
                             Niski("Nie określono czy podmiot powiązany dokonał przekazania "
                                   "towaru / wyrobów gotowych / surowców / półproduktów na rzecz "
                                   "podatnika bez wynagrodzenia.")},
        // The rows of a kind of transaction.
        PrzypadekSprawdzenia{"a row with only the share",
                             [](TPITTP* t) { Sprzedaz(t)->PITTP_ProcUdzial->SetValue(30); },
                             [](TPITTP* t) { return Sprzedaz(t)->PITTP_TransWylZPodmPowiaz; }, true,
                             Niski(kWylacznie)},
        PrzypadekSprawdzenia{"a row with only the answer on related entities",
                             [](TPITTP* t) { Tak(Sprzedaz(t)->PITTP_TransWylZPodmPowiaz); },
                             [](TPITTP* t) { return Sprzedaz(t)->PITTP_ProcUdzial; }, true,
                             Niski(kUdzial)},
        PrzypadekSprawdzenia{"a row with only the band asks for the answer",
                             [](TPITTP* t) { Sprzedaz(t)->PITTP_WartTransak->Powyz50->Check(); },
                             [](TPITTP* t) { return Sprzedaz(t)->PITTP_TransWylZPodmPowiaz; }, true,
                             Niski(kWylacznie)},
        PrzypadekSprawdzenia{"a row with only the countries asks for the share",
                             [](TPITTP* t) { Sprzedaz(t)->PITTP_KodyPanstw->SetValue("DE"); },
                             [](TPITTP* t) { return Sprzedaz(t)->PITTP_ProcUdzial; }, true,
                             Niski(kUdzial)},
        PrzypadekSprawdzenia{"an empty row", Nic,
                             [](TPITTP* t) { return Sprzedaz(t)->PITTP_ProcUdzial; }, true, Brak},
        PrzypadekSprawdzenia{
            "a financial row with only the share",
            [](TPITTP* t) { t->PITTP_KosztyOtrzymGwaran->Wiersz->PITTP_ProcUdzial->SetValue(5); },
            [](TPITTP* t) {
              // The rule is not tied to the sale of goods: a share of 5 in this financial row asks
              // for the answer with the same text as a share of 30 does there.
              return t->PITTP_KosztyOtrzymGwaran->Wiersz->PITTP_TransWylZPodmPowiaz;
            },
            true, Niski(kWylacznie)},
        PrzypadekSprawdzenia{
            "a row of the other transactions with only the answer",
            [](TPITTP* t) {
              // Here the answer is "no", where the sales case uses "yes". Both count as data in
              // the row, so both ask for the share.
              Nie(t->PITTP_WyplacWynagrZTytInnychNizPowyzsze->Wiersz->PITTP_TransWylZPodmPowiaz);
            },
            [](TPITTP* t) {
              // The node comes from the same row that was answered; a message asks for the missing
              // column of its own row.
              return t->PITTP_WyplacWynagrZTytInnychNizPowyzsze->Wiersz->PITTP_ProcUdzial;
            },
            true, Niski(kUdzial)}));
#undef VAXO_PYTANIE

// ---------------------------------------------------------------------------
// Country codes

struct PrzypadekKodow {
  // The text as a taxpayer might type it, with several codes in one field.
  const char* kody;
  // The pieces that must be reported, in the order they were typed, because the expected messages
  // are compared as an ordered list. Empty when all the codes are known.
  std::vector<std::string> nieznane;
};

class PITTPKodyPanstw : public ::testing::TestWithParam<PrzypadekKodow> {};

TEST_P(PITTPKodyPanstw, EveryCodeIsOneOfTheCountryDictionary) {
  const PrzypadekKodow& p = GetParam();
  PIT36ZPITTP z;
  // The row on intangible assets is used here while the checks above use the sales row.
  pittp::TPITTP_KodyPanstw* kody = z.tp->PITTP_NabycAktywNiematerialn->Wiersz->PITTP_KodyPanstw;
  kody->SetValue(p.kody);
  // A wrong code is a wrong value: reported without the full check.
  z.zestaw.Licz();
  // Stays empty for a text whose codes are all known, and the comparison then demands that the
  // field has no message.
  TBledy oczekiwane;
  // One errMid message for each unknown piece. "DE, Niemcy, D" gives two, for "Niemcy" and for
  // "D", while DE gives none. The inner Z fills in the position of the field and the outer one the
  // piece itself.
  for (const std::string& kod : p.nieznane)
    oczekiwane.emplace_back(
        errMid, pit_skala::Z(pit_skala::Z("W poz. %s wpisano kod państwa \"%s\", którego nie ma "
                                          "w słowniku kodów krajów (ISO 3166).",
                                          kody->NumerPola()),
                             kod));
  EXPECT_EQ(Bledy(kody), oczekiwane) << p.kody;
}

// The accepted cases cover the separators: comma, semicolon, slash and a bare space, and "pl"
// shows that small letters are accepted. "ŁÓ" is two letters but four bytes in UTF-8, so a check
// that split or measured it by bytes could cut the code quoted in the message.
INSTANTIATE_TEST_SUITE_P(Przypadki, PITTPKodyPanstw,
                         ::testing::Values(PrzypadekKodow{"DE", {}},
                                           PrzypadekKodow{"DE, CZ; LT/pl", {}},
                                           PrzypadekKodow{"CW SS", {}},
                                           PrzypadekKodow{"XX", {"XX"}},
                                           PrzypadekKodow{"DE, Niemcy, D", {"Niemcy", "D"}},
                                           PrzypadekKodow{"ŁÓ", {"ŁÓ"}}));

// ---------------------------------------------------------------------------
// Saving

bool PominPITTP(TFormNode* pWezel) {
  // The identification keeps in step with the person; the year is computed.
  return pWezel->Is<TDaneIdentyfikacyjneOsobyFizycznej>() || pWezel->Is<TRok>();
}

// Fills in the whole report, notes the answers, saves, loads into a second set and compares.
// PominPITTP must be given to the filling and to both readings, or the two lists would not cover
// the same fields.
TEST(PITTP, EveryAnswerIsSavedAndLoadedBack) {
  PIT36ZPITTP z;
  ankieta::OdpowiedzNaWszystko(z.tp, PominPITTP);
  // Set after the general filling so that this value stands. The slash and the Polish letter check
  // that the text passes through XML unchanged.
  z.tp->NrDokumentu->SetValue("TP/2018/ż");
  z.zestaw.Licz();
  // Taken after the calculation, since the loaded report is also calculated before its answers are
  // read.
  const auto odpowiedzi = ankieta::Odpowiedzi(z.tp, PominPITTP);
  // Guards the comparison at the end: if the walk found few fields or none, two short lists would
  // agree and prove nothing.
  ASSERT_GT(odpowiedzi.size(), 130u);
  // An empty answer would look the same after a load that lost it, so each one must hold something
  // before saving.
  for (const auto& [pole, odpowiedz] : odpowiedzi) EXPECT_NE(odpowiedz, "") << pole;

  const std::string tekst = SaveToXmlText(*z.zestaw.set);
  // A separate set, started with rroUndefined and not with the rroPodatnika of the saved one, so
  // the return found below has to come from the text.
  Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  wczytany.Licz();
  // A dynamic_cast gives null for a form of another type, so the assertion after it checks both
  // that a form was loaded and that it is the right one.
  auto* pit = dynamic_cast<TPITSkala*>(wczytany->GetItem(0));
  ASSERT_NE(pit, nullptr);
  ASSERT_EQ(pit->VaxoTP->VaxoTPOsoby(kdPod)->Count(), 1);
  auto* tp = dynamic_cast<TPITTP*>(pit->VaxoTP->VaxoTPOsoby(kdPod)->Item(0));
  ASSERT_NE(tp, nullptr);
  EXPECT_EQ(tp->Caption(), "PIT/TP");
  EXPECT_EQ(ankieta::Odpowiedzi(tp, PominPITTP), odpowiedzi);
  // The report must come back in the list of kdPod alone and not turn up in that of kdMal as well.
  EXPECT_EQ(pit->VaxoTP->VaxoTPOsoby(kdMal)->Count(), 0);
}

// The PIT-36L has a list of its own, reached directly and not by person. No form type is checked
// and no calculation is run before the report is added, unlike on the PIT-36.
TEST(PITTP, APIT36LKeepsItsReportWhenLoaded) {
  Zestaw zestaw(rroPodatnika);
  // The form is made from its class name, and the static_cast does not check the result, so the
  // string and the type in the cast must agree.
  auto* pit = static_cast<TPIT36L*>(zestaw->AddForm("TPIT36L", kdPod));
  ASSERT_NE(pit, nullptr);
  auto* tp = static_cast<TPITTP*>(pit->PIT36L_VaxoTP->AddPITTP());
  ASSERT_NE(tp, nullptr);
  // One report per return: a second one is refused without a message.
  EXPECT_EQ(pit->PIT36L_VaxoTP->AddPITTP(), nullptr);
  // The PIT-36 list gives code 2 and a text for a second report; here the null result is the only
  // sign of the refusal.
  EXPECT_EQ(pit->PIT36L_VaxoTP->LastError(), 0);
  EXPECT_EQ(pit->PIT36L_VaxoTP->LastErrorMessage(), "");
  EXPECT_EQ(pit->PIT36L_VaxoTP->Count(), 1);
  // One answer is enough here: it shows that the content of the report survives and not merely its
  // presence.
  tp->PITTP_KodPodstawDzialalnWgPKD1->SetValue("46.90.Z");
  zestaw.Licz();
  const std::string tekst = SaveToXmlText(*zestaw.set);
  Zestaw wczytany(rroUndefined);
  LoadFromXmlText(*wczytany.set, tekst);
  wczytany.Licz();
  auto* pit36l = dynamic_cast<TPIT36L*>(wczytany->GetItem(0));
  ASSERT_NE(pit36l, nullptr);
  ASSERT_EQ(pit36l->PIT36L_VaxoTP->Count(), 1);
  EXPECT_EQ(
      static_cast<TPITTP*>(pit36l->PIT36L_VaxoTP->Item(0))->PITTP_KodPodstawDzialalnWgPKD1->Value(),
      "46.90.Z");
}

}  // namespace
}  // namespace calc::test::pittp_test
