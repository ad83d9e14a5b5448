// The checks of PIT-11: each case fills a new form and compares every
// message of the form (its attached PIT-R included) with the messages the
// case expects, with their weights and position placeholders.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pitr.h"
#include "support/input_form_test_support.h"

namespace calc::test::wejsciowe {
namespace {

// Sprawdz compares message texts as whole strings, so a changed letter or a lost space where two
// literals join fails the cases that use this text. The same sentence is expected for the pension,
// other sources and employment rows, so it is kept once.
const std::string kZwolnione =
    "Utworzona wersja formularza PIT-11 nie obsługuje przychodów osiągniętych za granicą, które na "
    "podstawie umowy międzynarodowej są zwolnione od podatku (tzn. ma do nich zastosowanie metoda "
    "wyłączenia z progresją). Dane dotyczące takich dochodów należy wykazać samodzielnie "
    "bezpośrednio w składanym rozliczeniu rocznym.";
// One sentence serves two fields of the foreign pension row. The cases expect it on the revenue
// when that is filled and on the advance when the advance stands alone.
const std::string kEmerytury =
    "Utworzona wersja formularza PIT-11 nie obsługuje przychodów z tytułu emerytur - rent "
    "zagranicznych. Dane dotyczące tych przychodów należy wykazać samodzielnie bezpośrednio w "
    "składanym rozliczeniu rocznym.";
// Shared by the social and the health contributions. When both foreign amounts are given, it is
// expected once, on the social field.
const std::string kSkladkiZagraniczne =
    "Utworzona wersja formularza PIT-11 nie obsługuje danych zagranicznych. Dane dot. składek "
    "zagranicznych należy wykazać samodzielnie bezpośrednio w składanym rozliczeniu rocznym.";
// Plain text for rows with one revenue field, with no position number in it. Rows that have two
// revenue fields use BrakPrzychoduW or BrakPrzychoduWLub, which name the position.
const std::string kBrakPrzychodu = "Nie podano kwoty przychodu.";
// The text tells the user to enter 0 when no advance was taken, so a typed 0 has to count as an
// answer. That is why several cases below set the advance to 0 to keep this message away.
const std::string kBrakZaliczki =
    "Nie podano kwoty zaliczki pobranej przez płatnika. Jeśli płatnik nie pobrał zaliczki, wpisz "
    "0.";
// Used for the employment row, where the choice is between 50 % and actual costs. kKoszty20 is its
// counterpart for the personal activity and civic duties rows.
const std::string kKoszty50 =
    "Nie określono jakie koszty w ramach uzyskanych przychodów będą uwzględnione w rozliczeniu "
    "rocznym (tj. 50% czy faktyczne).";
const std::string kKoszty20 =
    "Nie określono jakie koszty w ramach uzyskanych przychodów będą uwzględnione w rozliczeniu "
    "rocznym (tj. 20% czy faktyczne).";
const std::string kRodzajPrzychodu = "Nie określono rodzaju uzyskanego przychodu.";
const std::string kIloscStosunkow = "Nie określono ilości stosunków prawnych.";

// The position number is read from the form and not written into the test, so renumbering the form
// does not break the cases. The cast from TFormNode is not checked at run time, so the node passed
// in must really be a TPoleFormularza.
std::string BrakPrzychoduW(TFormNode* pole) {
  return "Nie podano kwoty przychodu w poz. " + static_cast<TPoleFormularza*>(pole)->NumerPola() +
         ".";
}
// For an advance with no revenue beside it, where either of two revenues could be the missing one.
// The order of the arguments matters, because the first position is printed first.
std::string BrakPrzychoduWLub(TPoleFormularza* a, TPoleFormularza* b) {
  return "Nie podano kwoty przychodu w poz. " + a->NumerPola() + " lub/i w poz. " + b->NumerPola() +
         ".";
}
// The argument is the revenue whose half is the limit, while the message itself is attached to the
// costs field.
std::string PonadPolowe(TPoleFormularza* przychod) {
  return "Kwota kosztów uzyskania przychodów przekracza 50% kwoty przychodów z poz. " +
         przychod->NumerPola() + ".";
}
// The first argument is the field that should stay empty, the second the one whose "50%" box makes
// it so. Swapping them gives a text that reads well but does not match.
std::string PozycjaPrzy50(TPoleFormularza* wiersz, TPoleFormularza* rodzaj) {
  return "Nie należy wypełniać poz. " + wiersz->NumerPola() + " jeśli w poz. " +
         rodzaj->NumerPola() + " zaznaczono kwadrat \"50%\".";
}

// Input and expectation are functions and not ready values, because the form exists only once
// Sprawdz has created it, and the expected messages hold pointers to its fields and its position
// numbers.
struct Case {
  const char* name;
  bool pelne;  // the full check is on
  // The set is passed as well, so that a case can run Licz between two steps of its input, for
  // example after attaching a PIT-R.
  std::function<void(TPIT11*, const Zestaw&)> fill;
  // Called after the last calculation, so NumerPola is read from the form in its final state. An
  // empty vector means that the form must report nothing at all.
  std::function<std::vector<Komunikat>(TPIT11*)> expected;
};

// Each case gets its own set and form, so nothing typed in one case reaches the next. A mismatch
// is reported with EXPECT and does not stop the loop, so the remaining cases still run, and the
// trace adds the name of the case to the failure.
void Sprawdz(const Case& c) {
  SCOPED_TRACE(c.name);
  Zestaw set(rroPodatnika);
  set.PelneSprawdzenie(c.pelne);
  TPIT11* pit11 = set.Dodaj<TPIT11>(kdPod);
  // The empty form is calculated before the input, so fill changes a form that has already been
  // through one calculation, and values it clears or overwrites are not those of a form never
  // calculated.
  set.Licz();
  c.fill(pit11, set);
  // The second calculation takes in what fill has typed. Without it the messages would be compared
  // with the state before the input.
  set.Licz();
  // The order of the messages is free, but the match is one to one: a missing, surplus or doubled
  // message fails the case. So each case also proves that no other check reacts to its input.
  EXPECT_THAT(Komunikaty(pit11), ::testing::UnorderedElementsAreArray(c.expected(pit11)));
}

// In the domestic scope foreign data draws errHigh messages, with or without the full check. The
// last case switches to the extended scope and expects similar input to pass.
TEST(Pit11ChecksTest, ForeignDataOfTheDomesticScopeAndTheContributions) {
  const Case cases[] = {
      {"exempt income of every row", false,
       [](TPIT11* f, const Zestaw&) {
         f->EmeryturaRentaZagr->DochodZwolnionyOdPodatku->SetValue(Zlote(1));
         f->InneZrodla->DochodZwolnionyOdPodatku->SetValue(Zlote(2));
         f->SP->DochodZwolnionyOdPodatku->SetValue(Zlote(3));
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{
             {f->EmeryturaRentaZagr->DochodZwolnionyOdPodatku, errHigh, kZwolnione},
             {f->InneZrodla->DochodZwolnionyOdPodatku, errHigh, kZwolnione},
             {f->SP->DochodZwolnionyOdPodatku, errHigh, kZwolnione}};
       }},
      {"foreign pension reported once on its revenue", true,
       [](TPIT11* f, const Zestaw&) {
         // Revenue and advance are both foreign, yet one message is expected, on the revenue. The
         // next case leaves the revenue out, and the same text moves to the advance.
         f->EmeryturaRentaZagr->Przychod->SetValue(Zlote(1000));
         f->EmeryturaRentaZagr->ZaliczkaPobranaPrzezPlatnika->SetValue(Zlote(100));
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{{f->EmeryturaRentaZagr->Przychod, errHigh, kEmerytury}};
       }},
      {"foreign pension advance alone", false,
       [](TPIT11* f, const Zestaw&) {
         f->EmeryturaRentaZagr->ZaliczkaPobranaPrzezPlatnika->SetValue(Zlote(100));
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{
             {f->EmeryturaRentaZagr->ZaliczkaPobranaPrzezPlatnika, errHigh, kEmerytury}};
       }},
      {"foreign social contributions above the total", false,
       [](TPIT11* f, const Zestaw&) {
         // 100 zł of foreign contributions against a total of 50 zł breaks two separate rules, so
         // the same field carries two messages: errHigh for being foreign and errMid for exceeding
         // the total.
         f->SkladkaZUS->SetValue(Zlote(50));
         f->ZagrSkladkaZUS->SetValue(Zlote(100));
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{
             {f->ZagrSkladkaZUS, errHigh, kSkladkiZagraniczne},
             {f->ZagrSkladkaZUS, errMid,
              "Zagraniczne składki na ubezpieczenia społeczne przekraczają składki na "
              "ubezpieczenia społeczne z poz. " +
                  f->SkladkaZUS->NumerPola() + "."}};
       }},
      {"foreign health contributions without the total", false,
       [](TPIT11* f, const Zestaw&) { f->ZagrSkladkaZdrowotna->SetValue(Zlote(10)); },
       [](TPIT11* f) {
         // The total was never filled, yet the excess is still reported: 10 zł is compared as if
         // the total were 0. An empty total therefore does not switch the comparison off.
         return std::vector<Komunikat>{
             {f->ZagrSkladkaZdrowotna, errHigh, kSkladkiZagraniczne},
             {f->ZagrSkladkaZdrowotna, errMid,
              "Zagraniczne składki na ubezpieczenie zdrowotne przekraczają składki na "
              "ubezpieczenie zdrowotne z poz. " +
                  f->SkladkaZdrowotna->NumerPola() + "."}};
       }},
      {"both foreign contributions within their totals", false,
       [](TPIT11* f, const Zestaw&) {
         // Both pairs are exactly equal, 10 to 10 and 5 to 5, which is the edge of the rule: equal
         // amounts are not an excess, so the errMid messages must not appear.
         f->SkladkaZUS->SetValue(Zlote(10));
         f->ZagrSkladkaZUS->SetValue(Zlote(10));
         f->SkladkaZdrowotna->SetValue(Zlote(5));
         f->ZagrSkladkaZdrowotna->SetValue(Zlote(5));
       },
       [](TPIT11* f) {
         // Two foreign fields are filled but one message is expected, on the social contributions.
         // The health field gets it when it is the one filled, as in the case before the last.
         return std::vector<Komunikat>{{f->ZagrSkladkaZUS, errHigh, kSkladkiZagraniczne}};
       }},
      {"extended scope takes foreign data", true,
       [](TPIT11* f, const Zestaw&) {
         // The scope alone makes the difference: foreign pension, exempt income and foreign
         // contributions each drew errHigh above. The advance is typed as 0, and the foreign
         // contributions equal the total, so the full check has nothing to report either.
         f->Zakres->Rozszerzony->SetValue(true);
         f->EmeryturaRentaZagr->Przychod->SetValue(Zlote(1000));
         f->EmeryturaRentaZagr->ZaliczkaPobranaPrzezPlatnika->SetValue(0);
         f->SP->DochodZwolnionyOdPodatku->SetValue(Zlote(3));
         f->SkladkaZUS->SetValue(Zlote(10));
         f->ZagrSkladkaZUS->SetValue(Zlote(10));
       },
       [](TPIT11*) { return std::vector<Komunikat>{}; }},
  };
  for (const Case& c : cases) Sprawdz(c);
}

// The box is compared with the real presence of an attachment in both directions. A contradiction
// is errMid without the full check, while a missing answer is errLow and needs it.
TEST(Pit11ChecksTest, ThePitRBoxAgreesWithTheAttachedForms) {
  const Case cases[] = {
      {"yes typed without a PIT-R", false,
       [](TPIT11* f, const Zestaw&) { f->InformODolaczeniuPITR->Tak->SetValue(true); },
       [](TPIT11* f) {
         return std::vector<Komunikat>{{f->InformODolaczeniuPITR, errMid,
                                        "Zaznaczono \"tak\" w poz. " +
                                            f->InformODolaczeniuPITR->NumerPola() +
                                            " a faktycznie nie dołączono załącznika PIT-R."}};
       }},
      {"no typed with a PIT-R", false,
       [](TPIT11* f, const Zestaw& set) {
         // The attachment is added and calculated first and the answer typed last, so the "no" is
         // the state that the final Licz of Sprawdz checks against a PIT-R already in place.
         f->VaxoR->AddPITR();
         set.Licz();
         f->InformODolaczeniuPITR->Nie->SetValue(true);
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{{f->InformODolaczeniuPITR, errMid,
                                        "Zaznaczono \"nie\" w poz. " +
                                            f->InformODolaczeniuPITR->NumerPola() +
                                            " a faktycznie dołączono załącznik PIT-R."}};
       }},
      {"unanswered under the full check", true,
       [](TPIT11* f, const Zestaw&) { f->InformODolaczeniuPITR->SetEmpty(true); },
       [](TPIT11* f) {
         // The box has to be emptied by hand to get this message. Other cases run under the full
         // check without touching the box and expect nothing about it.
         return std::vector<Komunikat>{
             {f->InformODolaczeniuPITR, errLow,
              "Nie określono zaznaczenia w poz. " + f->InformODolaczeniuPITR->NumerPola() + "."}};
       }},
      {"unanswered without the full check", false,
       [](TPIT11* f, const Zestaw&) { f->InformODolaczeniuPITR->SetEmpty(true); },
       [](TPIT11*) { return std::vector<Komunikat>{}; }},
  };
  for (const Case& c : cases) Sprawdz(c);
}

// The employment row has two revenues, one with statutory costs and one with 50 % or actual costs.
// The cases check which of them a message names and which missing answers matter for which
// amounts.
TEST(Pit11ChecksTest, TheEmploymentRows) {
  const Case cases[] = {
      {"only the advance: one message naming both revenues", true,
       [](TPIT11* f, const Zestaw&) { f->SP->ZaliczkaSP->SetValue(Zlote(100)); },
       [](TPIT11* f) {
         // The advance does not tell which revenue it belongs to, so one message names both
         // positions. It is attached to the first of them and is not repeated on the second.
         return std::vector<Komunikat>{
             {f->SPKraj->PrzychodSP, errLow,
              BrakPrzychoduWLub(f->SPKraj->PrzychodSP, f->SPKraj->Przychod50ProcKosztySPKraj)}};
       }},
      {"only the advance without the full check", false,
       [](TPIT11* f, const Zestaw&) { f->SP->ZaliczkaSP->SetValue(Zlote(100)); },
       [](TPIT11*) { return std::vector<Komunikat>{}; }},
      {"statutory costs without revenue", true,
       [](TPIT11* f, const Zestaw&) {
         // The advance of 0 answers the question about the advance and, unlike the 100 zł above,
         // does not bring up the message naming both revenues. The costs themselves point to one
         // revenue, so a single position is named.
         f->SP->ZaliczkaSP->SetValue(0);
         f->SPKraj->KosztUstawaSP->SetValue(Zlote(100));
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{
             {f->SPKraj->PrzychodSP, errLow, BrakPrzychoduW(f->SPKraj->PrzychodSP)},
             {f->SPKraj->IloscStosPracaSP, errLow,
              "Nie określono informacji o kosztach uzyskania przychodów ze stosunku pracy."}};
       }},
      {"50 % costs without revenue", true,
       [](TPIT11* f, const Zestaw&) { f->SPKraj->Koszty50ProcSPKraj->SetValue(Zlote(100)); },
       [](TPIT11* f) {
         // With no revenue the limit is half of 0, so 100 zł of costs also exceeds it. The two
         // messages sit on different fields: errLow on the empty revenue, errMid on the costs.
         return std::vector<Komunikat>{{f->SPKraj->Przychod50ProcKosztySPKraj, errLow,
                                        BrakPrzychoduW(f->SPKraj->Przychod50ProcKosztySPKraj)},
                                       {f->SPKraj->Koszty50ProcSPKraj, errMid,
                                        PonadPolowe(f->SPKraj->Przychod50ProcKosztySPKraj)}};
       }},
      {"50 % costs at the limit", true,
       [](TPIT11* f, const Zestaw&) {
         f->SP->ZaliczkaSP->SetValue(0);
         // An odd number of grosze is chosen on purpose, because its half falls between two
         // grosze. Were the half cut down to 50,00, the costs of 50,01 would be reported and this
         // case would fail.
         f->SPKraj->Przychod50ProcKosztySPKraj->SetValue(Grosze(10001));
         f->SPKraj->Koszty50ProcSPKraj->SetValue(Grosze(5001));  // 100,01 × 50 % = 50,005 -> 50,01
       },
       [](TPIT11*) { return std::vector<Komunikat>{}; }},
      {"50 % costs one grosz above the limit", true,
       [](TPIT11* f, const Zestaw&) {
         f->SP->ZaliczkaSP->SetValue(0);
         f->SPKraj->Przychod50ProcKosztySPKraj->SetValue(Grosze(10001));
         // With the same revenue the rounded limit is 50,01, so 50,02 is the smallest amount that
         // must be reported. Together the two cases fix both the rounding and the strictness of
         // the comparison.
         f->SPKraj->Koszty50ProcSPKraj->SetValue(Grosze(5002));
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{{f->SPKraj->Koszty50ProcSPKraj, errMid,
                                        PonadPolowe(f->SPKraj->Przychod50ProcKosztySPKraj)}};
       }},
      {"cost kind cleared while 50 % amounts are given", false,
       [](TPIT11* f, const Zestaw&) {
         f->SPKraj->KosztyFaktSPKraj->SetValue(Zlote(100));
         // A new form already has a kind of costs set, since the case of a placement beside 50 %
         // costs gets its message without choosing one. It must be cleared for this check to
         // react, which it does even without the full check.
         f->SP->RodzajStosKosztSP->SetEmpty(true);
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{{f->SP->RodzajStosKosztSP, errLow, kKoszty50}};
       }},
      {"actual costs without a placement", true,
       [](TPIT11* f, const Zestaw& set) {
         f->SP->ZaliczkaSP->SetValue(0);
         f->SPKraj->Przychod50ProcKosztySPKraj->SetValue(Zlote(100));
         // Value 0 selects actual costs here. The calculation that follows lets the form take in
         // that choice, and the placement is emptied afterwards, so that the empty placement is
         // what the final check sees.
         f->SP->RodzajStosKosztSP->SetValue(0);
         set.Licz();
         f->SP->WierszPrzychodKosztyZKosztamiFaktSP->SetEmpty(true);
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{
             {f->SP->WierszPrzychodKosztyZKosztamiFaktSP, errLow,
              "Nie określono gdzie wpisać na zeznaniu kwotę przychodów i kosztów z praw "
              "pokrewnych w ramach stosunku pracy."}};
       }},
      {"a placement beside 50 % costs", false,
       [](TPIT11* f, const Zestaw&) { f->SP->WierszPrzychodKosztyZKosztamiFaktSP->SetValue(1); },
       [](TPIT11* f) {
         return std::vector<Komunikat>{
             {f->SP->WierszPrzychodKosztyZKosztamiFaktSP, errMid,
              PozycjaPrzy50(f->SP->WierszPrzychodKosztyZKosztamiFaktSP, f->SP->RodzajStosKosztSP)}};
       }},
      {"revenue without the advance", true,
       [](TPIT11* f, const Zestaw&) {
         f->SPKraj->PrzychodSP->SetValue(Zlote(1000));
         // The question about the costs of employment is answered here, because leaving it open
         // beside a revenue could add a second message. The missing advance is then the one thing
         // left to report.
         f->SPKraj->IloscStosPracaSP->Jeden->SetValue(true);
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{{f->SP->ZaliczkaSP, errLow, kBrakZaliczki}};
       }},
      {"commuting without the separation allowance", true,
       [](TPIT11* f, const Zestaw&) {
         f->SPKraj->PrzychodSP->SetValue(Zlote(1000));
         f->SP->ZaliczkaSP->SetValue(Zlote(100));
         // The answer with commuting is what brings up the question about the separation
         // allowance: the case before uses Jeden with the same revenue and gets no such message.
         f->SPKraj->IloscStosPracaSP->JedenZDojazdem->SetValue(true);
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{{f->SPKraj->KosztDodatekRozlakaSP, errLow,
                                        "Nie określono czy był wypłacany dodatek za rozłąkę."}};
       }},
  };
  for (const Case& c : cases) Sprawdz(c);
}

// In these rows a revenue and an advance require each other, and the message goes to the one left
// empty. Both directions depend on the full check, as the last case shows for the revenue.
TEST(Pit11ChecksTest, TheRowsWithoutCosts) {
  const Case cases[] = {
      {"cooperative advance without revenue", true,
       [](TPIT11* f, const Zestaw&) {
         f->NalSpoldzielnia->ZaliczkaPobranaPrzezPlatnika->SetValue(Zlote(10));
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{{f->NalSpoldzielnia->Przychod, errLow, kBrakPrzychodu}};
       }},
      {"arrest revenue without advance", true,
       [](TPIT11* f, const Zestaw&) { f->NalAreszt->Przychod->SetValue(Zlote(10)); },
       [](TPIT11* f) {
         return std::vector<Komunikat>{
             {f->NalAreszt->ZaliczkaPobranaPrzezPlatnika, errLow, kBrakZaliczki}};
       }},
      {"fund revenue without advance, no full check", false,
       [](TPIT11* f, const Zestaw&) { f->SwZFunduszow->Przychod->SetValue(Zlote(10)); },
       [](TPIT11*) { return std::vector<Komunikat>{}; }},
  };
  for (const Case& c : cases) Sprawdz(c);
}

// The chosen point of art. 13 decides which extra answer the row needs: the kind of costs for
// points 2, 4, 6 and 8, the number of relationships for points 7 and 9. Giving the answer that
// belongs to the other group is errMid.
TEST(Pit11ChecksTest, ThePersonalActivityRow) {
  const Case cases[] = {
      {"activity not chosen", true,
       [](TPIT11* f, const Zestaw&) {
         // The activity is preset on a new form, so it has to be cleared. With no activity chosen,
         // neither the kind of costs nor the number of relationships is asked for, although a
         // revenue is given.
         f->DzialOs->RodzajDzialWykOs->SetEmpty(true);
         f->DzialOs->PrzychodDzialOsKraj->SetValue(Zlote(100));
         f->DzialOs->ZaliczkaPobranaPrzezPlatnika->SetValue(Zlote(10));
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{{f->DzialOs->RodzajDzialWykOs, errLow, kRodzajPrzychodu}};
       }},
      {"point 8 without a cost kind", false,
       [](TPIT11* f, const Zestaw&) { f->DzialOs->PrzychodDzialOsKraj->SetValue(Zlote(100)); },
       [](TPIT11* f) {
         // No activity is set by the case, so it relies on the preset one, point 8. The revenue
         // alone brings up the question about costs, and although it is errLow it does not need
         // the full check.
         return std::vector<Komunikat>{{f->DzialOs->RodzajStosKosztDzialOsKraj, errLow, kKoszty20}};
       }},
      {"point 7 with actual costs and a cost kind", true,
       [](TPIT11* f, const Zestaw&) {
         // Point 7 reverses the needs of the row: the number of relationships is now missing,
         // while actual costs and the kind of costs should not be there. Revenue and advance are
         // filled so that no message about them joins the three.
         f->DzialOs->RodzajDzialWykOs->Art13Pkt7->SetValue(true);
         f->DzialOs->PrzychodDzialOsKraj->SetValue(Zlote(100));
         f->DzialOs->KosztyFaktyczneDzialOsKraj->SetValue(Zlote(50));
         f->DzialOs->ZaliczkaPobranaPrzezPlatnika->SetValue(Zlote(10));
         f->DzialOs->RodzajStosKosztDzialOsKraj->Procentowe->SetValue(true);
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{
             {f->DzialOs->IloscStosPrawDzialOsKraj, errLow, kIloscStosunkow},
             {f->DzialOs->KosztyFaktyczneDzialOsKraj, errMid,
              "Faktycznie poniesione koszty uzyskania przychodów dotyczą tylko przychodów z "
              "dział. wykonywanej osobiście, o której mowa w art. 13 pkt 2, 4, 6 i 8 ustawy. Usuń "
              "wprowadzone dane."},
             {f->DzialOs->RodzajStosKosztDzialOsKraj, errMid,
              "Nie należy wypełniać poz. " + f->DzialOs->RodzajStosKosztDzialOsKraj->NumerPola() +
                  " jeśli w poz. " + f->DzialOs->RodzajDzialWykOs->NumerPola() +
                  " zaznaczono kwadrat dotyczący źródeł przychodów, o których mowa w art. 13 pkt "
                  "7 lub 9 ustawy."}};
       }},
      {"point 2 with the number of relationships", false,
       [](TPIT11* f, const Zestaw&) {
         // The mirror of the case above. No amount is entered, so the kind of costs that point 2
         // would need is not asked for, and the surplus number of relationships is the single
         // message.
         f->DzialOs->RodzajDzialWykOs->Art13Pkt2->SetValue(true);
         f->DzialOs->IloscStosPrawDzialOsKraj->Jeden->SetValue(true);
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{
             {f->DzialOs->IloscStosPrawDzialOsKraj, errMid,
              "Nie należy wypełniać poz. " + f->DzialOs->IloscStosPrawDzialOsKraj->NumerPola() +
                  " jeśli w poz. " + f->DzialOs->RodzajDzialWykOs->NumerPola() +
                  " zaznaczono kwadrat dotyczący źródeł przychodów, o których mowa w art. 13 pkt "
                  "2, 4, 6 lub 8 ustawy."}};
       }},
      {"costs without revenue", true,
       [](TPIT11* f, const Zestaw&) {
         // The advance and the kind of costs are given so that the missing revenue stands alone.
         // No limit is checked here: 100 zł of costs against no revenue brings no errMid, unlike
         // the 50 % costs of the employment row.
         f->DzialOs->KosztyDzialOsKraj->SetValue(Zlote(100));
         f->DzialOs->ZaliczkaPobranaPrzezPlatnika->SetValue(Zlote(10));
         f->DzialOs->RodzajStosKosztDzialOsKraj->Procentowe->SetValue(true);
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{{f->DzialOs->PrzychodDzialOsKraj, errLow, kBrakPrzychodu}};
       }},
      {"revenue without the advance", true,
       [](TPIT11* f, const Zestaw&) {
         f->DzialOs->PrzychodDzialOsKraj->SetValue(Zlote(100));
         f->DzialOs->RodzajStosKosztDzialOsKraj->Procentowe->SetValue(true);
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{
             {f->DzialOs->ZaliczkaPobranaPrzezPlatnika, errLow, kBrakZaliczki}};
       }},
  };
  for (const Case& c : cases) Sprawdz(c);
}

// The revenue of this row is carried over from the PIT-R, so the text sends the user there. The
// flag must agree with what the case did: true when a PIT-R was attached and has to be filled,
// false when it has to be attached first.
std::string BrakPrzychoduCzynSpol(TPIT11* f, bool pitr) {
  const std::string poz = f->CzynSpol->PrzychodCzynnSpolKraj->NumerPola();
  return pitr ? "Nie podano kwoty przychodu. Do poz. " + poz +
                    " zostanie przeniesiona kwota z załącznika PIT-R - na załączonym PIT-R proszę "
                    "wypełnić odpowiednie pozycje zanim na PIT-11 podasz kwoty kosztów uzyskania "
                    "przychodów i zaliczki pobranej przez płatnika."
              : "Nie podano kwoty przychodu. Do poz. " + poz +
                    " zostanie przeniesiona kwota z załącznika PIT-R - proszę załączyć PIT-R i "
                    "wypełnić na nim odpowiednie pozycje zanim na PIT-11 podasz kwoty kosztów "
                    "uzyskania przychodów i zaliczki pobranej przez płatnika.";
}

// The row follows the pattern of personal activity with two points: point 5 needs the number of
// relationships, point 6 the kind of costs. Here no point is preset, so costs alone also bring up
// the question about the kind of revenue.
TEST(Pit11ChecksTest, TheCivicDutiesRow) {
  const Case cases[] = {
      {"costs without a duty or a PIT-R", true,
       [](TPIT11* f, const Zestaw&) { f->CzynSpol->KosztyCzynnSpolKraj->SetValue(Zlote(100)); },
       [](TPIT11* f) {
         return std::vector<Komunikat>{
             {f->CzynSpol->RodzajCzynnSpol, errLow, kRodzajPrzychodu},
             {f->CzynSpol->PrzychodCzynnSpolKraj, errLow, BrakPrzychoduCzynSpol(f, false)}};
       }},
      {"costs with an empty PIT-R", true,
       [](TPIT11* f, const Zestaw& set) {
         // An attached but empty PIT-R gives no revenue, so the message stays and just its wording
         // changes. The box about the attachment is not touched, and no message about it is
         // expected.
         f->VaxoR->AddPITR();
         set.Licz();
         f->CzynSpol->KosztyCzynnSpolKraj->SetValue(Zlote(100));
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{
             {f->CzynSpol->RodzajCzynnSpol, errLow, kRodzajPrzychodu},
             {f->CzynSpol->PrzychodCzynnSpolKraj, errLow, BrakPrzychoduCzynSpol(f, true)}};
       }},
      {"point 5 with actual costs", true,
       [](TPIT11* f, const Zestaw&) {
         // Costs and actual costs are both 10 zł, but the second kind is not allowed for point 5.
         // The advance of 0 counts as given, so the missing revenue, the actual costs and the
         // missing number of relationships are what remains.
         f->CzynSpol->RodzajCzynnSpol->Art13Pkt5->SetValue(true);
         f->CzynSpol->KosztyCzynnSpolKraj->SetValue(Zlote(10));
         f->CzynSpol->KosztyFaktyczneCzynnSpolKraj->SetValue(Zlote(10));
         f->CzynSpol->ZaliczkaPobranaPrzezPlatnika->SetValue(0);
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{
             {f->CzynSpol->PrzychodCzynnSpolKraj, errLow, BrakPrzychoduCzynSpol(f, false)},
             {f->CzynSpol->KosztyFaktyczneCzynnSpolKraj, errMid,
              "Faktycznie poniesione koszty uzyskania przychodów dotyczą tylko przychodów, o "
              "których mowa w art. 13 pkt 6 ustawy. Usuń wprowadzone dane."},
             {f->CzynSpol->IloscStosPrawCzynnSpolKraj, errLow, kIloscStosunkow}};
       }},
      {"point 6 with the number of relationships and no cost kind", false,
       [](TPIT11* f, const Zestaw&) {
         f->CzynSpol->RodzajCzynnSpol->Art13Pkt6->SetValue(true);
         f->CzynSpol->IloscStosPrawCzynnSpolKraj->Kilka->SetValue(true);
         // The amount of costs is what brings up the question about their kind. The revenue is
         // missing too, but that is not reported because the full check is off.
         f->CzynSpol->KosztyCzynnSpolKraj->SetValue(Zlote(10));
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{
             {f->CzynSpol->RodzajStosKosztCzynnSpolKraj, errLow, kKoszty20},
             {f->CzynSpol->IloscStosPrawCzynnSpolKraj, errMid,
              "Nie należy wypełniać poz. " + f->CzynSpol->IloscStosPrawCzynnSpolKraj->NumerPola() +
                  " jeśli w poz. " + f->CzynSpol->RodzajCzynnSpol->NumerPola() +
                  " zaznaczono kwadrat dotyczący źródła przychodów, o którym mowa w art. 13 pkt 6 "
                  "ustawy."}};
       }},
      {"point 5 with a cost kind", false,
       [](TPIT11* f, const Zestaw&) {
         // No amounts are given and the full check is off, so the missing number of relationships
         // is not mentioned. What remains is the kind of costs, which point 5 does not take.
         f->CzynSpol->RodzajCzynnSpol->Art13Pkt5->SetValue(true);
         f->CzynSpol->RodzajStosKosztCzynnSpolKraj->Faktyczne->SetValue(true);
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{
             {f->CzynSpol->RodzajStosKosztCzynnSpolKraj, errMid,
              "Nie należy wypełniać poz. " +
                  f->CzynSpol->RodzajStosKosztCzynnSpolKraj->NumerPola() + " jeśli w poz. " +
                  f->CzynSpol->RodzajCzynnSpol->NumerPola() +
                  " zaznaczono kwadrat dotyczący źródła przychodów, o którym mowa w art. 13 pkt 5 "
                  "ustawy."}};
       }},
  };
  for (const Case& c : cases) Sprawdz(c);
}

// This row has two revenues like the employment row, so it shares the helpers that name positions,
// and its 50 % costs are held to the same limit.
TEST(Pit11ChecksTest, TheAuthorsRightsRow) {
  const Case cases[] = {
      {"only the advance", true,
       [](TPIT11* f, const Zestaw&) { f->PrAutor->ZaliczkaPrAutor->SetValue(Zlote(10)); },
       [](TPIT11* f) {
         return std::vector<Komunikat>{
             {f->PrAutor->PrzychodPrAutorKraj, errLow,
              BrakPrzychoduWLub(f->PrAutor->PrzychodPrAutorKraj,
                                f->PrAutor->PrzychodZKoszt50ProcPrAutorKraj)}};
       }},
      {"50 % costs without revenue", true,
       [](TPIT11* f, const Zestaw&) { f->PrAutor->Koszty50ProcPrAutorKraj->SetValue(Zlote(10)); },
       [](TPIT11* f) {
         return std::vector<Komunikat>{
             {f->PrAutor->PrzychodZKoszt50ProcPrAutorKraj, errLow,
              BrakPrzychoduW(f->PrAutor->PrzychodZKoszt50ProcPrAutorKraj)},
             {f->PrAutor->Koszty50ProcPrAutorKraj, errMid,
              PonadPolowe(f->PrAutor->PrzychodZKoszt50ProcPrAutorKraj)}};
       }},
      {"50 % costs without revenue in the extended scope", true,
       [](TPIT11* f, const Zestaw&) {
         // The input repeats the previous case, 10 zł of 50 % costs with no revenue. In the
         // extended scope both the missing revenue and the exceeded half are expected to stay
         // silent.
         f->Zakres->Rozszerzony->SetValue(true);
         f->PrAutor->Koszty50ProcPrAutorKraj->SetValue(Zlote(10));
       },
       [](TPIT11*) { return std::vector<Komunikat>{}; }},
      {"50 % costs above half the revenue", true,
       [](TPIT11* f, const Zestaw&) {
         f->PrAutor->ZaliczkaPrAutor->SetValue(0);
         f->PrAutor->PrzychodZKoszt50ProcPrAutorKraj->SetValue(Zlote(1000));
         // Half of the revenue is a whole number of grosze here, so rounding plays no part and the
         // costs are one grosz above the limit.
         f->PrAutor->Koszty50ProcPrAutorKraj->SetValue(Grosze(50001));  // 1000,00 × 50 % = 500,00
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{{f->PrAutor->Koszty50ProcPrAutorKraj, errMid,
                                        PonadPolowe(f->PrAutor->PrzychodZKoszt50ProcPrAutorKraj)}};
       }},
      {"a placement beside 50 % costs", false,
       [](TPIT11* f, const Zestaw&) {
         // The employment case uses 1 and this one 0. Value 0 is thus a real placement and not an
         // empty field, and a check that took 0 for empty would miss it.
         f->PrAutor->WierszPrzychodKosztyZKosztamiFaktPrAutor->SetValue(0);
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{
             {f->PrAutor->WierszPrzychodKosztyZKosztamiFaktPrAutor, errMid,
              PozycjaPrzy50(f->PrAutor->WierszPrzychodKosztyZKosztamiFaktPrAutor,
                            f->PrAutor->RodzajStosKosztPrAutor)}};
       }},
      {"revenue without the advance", true,
       [](TPIT11* f, const Zestaw&) { f->PrAutor->PrzychodPrAutorKraj->SetValue(Zlote(100)); },
       [](TPIT11* f) {
         return std::vector<Komunikat>{{f->PrAutor->ZaliczkaPrAutor, errLow, kBrakZaliczki}};
       }},
  };
  for (const Case& c : cases) Sprawdz(c);
}

// The rest of the form: rows with a single revenue, the free text row of art. 20, the tax year and
// the identifier. The year and the PESEL are checked for their value, the rows for a missing
// counterpart.
TEST(Pit11ChecksTest, TheOtherRowsTheYearAndTheIdentifier) {
  const Case cases[] = {
      {"activation contract costs without revenue", true,
       [](TPIT11* f, const Zestaw&) {
         // The costs are what call for the revenue here, since the advance is typed as 0. The case
         // for other sources below starts from an advance of 10 zł instead.
         f->UmowaAktywiz->KosztyUzyskaniaPrzychodu->SetValue(Zlote(10));
         f->UmowaAktywiz->ZaliczkaPobranaPrzezPlatnika->SetValue(0);
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{{f->UmowaAktywiz->Przychod, errLow, kBrakPrzychodu}};
       }},
      {"activation contract revenue without advance", true,
       [](TPIT11* f, const Zestaw&) { f->UmowaAktywiz->Przychod->SetValue(Zlote(10)); },
       [](TPIT11* f) {
         return std::vector<Komunikat>{
             {f->UmowaAktywiz->ZaliczkaPobranaPrzezPlatnika, errLow, kBrakZaliczki}};
       }},
      {"other sources advance without revenue", true,
       [](TPIT11* f, const Zestaw&) {
         f->InneZrodla->ZaliczkaPobranaPrzezPlatnika->SetValue(Zlote(10));
       },
       [](TPIT11* f) {
         return std::vector<Komunikat>{
             {f->InneZrodla->PrzychodInneZrodlaKraj, errLow, kBrakPrzychodu}};
       }},
      {"other sources revenue without advance", true,
       [](TPIT11* f, const Zestaw&) { f->InneZrodla->PrzychodInneZrodlaKraj->SetValue(Zlote(10)); },
       [](TPIT11* f) {
         return std::vector<Komunikat>{
             {f->InneZrodla->ZaliczkaPobranaPrzezPlatnika, errLow, kBrakZaliczki}};
       }},
      {"kind of art. 20 revenue without its amount", true,
       [](TPIT11* f, const Zestaw&) {
         f->PIT11_InforPrzychodArt20Ust1_2->PIT11_RodzajPrzychod->SetValue("najem");
       },
       [](TPIT11* f) {
         // The message sits on the amount left empty but names the position of the kind that was
         // typed, so both fields must come from the same row. The local pointer keeps them
         // together.
         pit11::TPIT11_InforPrzychodArt20Ust1* wiersz = f->PIT11_InforPrzychodArt20Ust1_2;
         return std::vector<Komunikat>{
             {wiersz->PIT11_KwPrzychodArt20Ust1, errLow,
              "Nie podano kwoty przychodu pomimo podania rodzaju przychodu w poz. " +
                  wiersz->PIT11_RodzajPrzychod->NumerPola() + "."}};
       }},
      {"kind of art. 20 revenue without the full check", false,
       [](TPIT11* f, const Zestaw&) {
         f->PIT11_InforPrzychodArt20Ust1_2->PIT11_RodzajPrzychod->SetValue("najem");
       },
       [](TPIT11*) { return std::vector<Komunikat>{}; }},
      {"another year", false, [](TPIT11* f, const Zestaw&) { f->Rok->SetValue(2019); },
       [](TPIT11* f) {
         // A well formed year other than 2018 gives one message, and as errHigh it does not wait
         // for the full check.
         return std::vector<Komunikat>{
             {f->Rok, errHigh,
              "Wpisano nieprawidłowy rok podatkowy. Formularz służy do wykazania danych "
              "dotyczących 2018 roku."}};
       }},
      {"a year of three digits", false, [](TPIT11* f, const Zestaw&) { f->Rok->SetValue(201); },
       [](TPIT11* f) {
         // 201 breaks two rules at once: it is not a valid year, which is errMid, and it is not
         // 2018, which is errHigh. Neither message hides the other, so the same field is expected
         // twice.
         return std::vector<Komunikat>{
             {f->Rok, errMid, "Wprowadzony rok nie jest prawidłowy."},
             {f->Rok, errHigh,
              "Wpisano nieprawidłowy rok podatkowy. Formularz służy do wykazania danych "
              "dotyczących 2018 roku."}};
       }},
      {"an invalid PESEL, nothing about the missing name", true,
       // 1·1+2·3+3·7+4·9+5·1+6·3+7·7+8·9+9·1+0·3 = 217, check digit 3, not 1
       [](TPIT11* f, const Zestaw&) { f->DaneIdentOsFiz->IdPESELLubNIP->SetValue("12345678901"); },
       [](TPIT11* f) {
         // The field takes either a PESEL or a NIP. Eleven digits make it a PESEL, as a NIP has
         // ten, so the text about the PESEL is the one expected.
         return std::vector<Komunikat>{
             {f->DaneIdentOsFiz->IdPESELLubNIP, errMid, "Wpisano błędny numer PESEL."}};
       }},
  };
  for (const Case& c : cases) Sprawdz(c);
}

}  // namespace
}  // namespace calc::test::wejsciowe
