// The flat-rate taxes of a PIT-36 and the tax paid abroad deducted from the
// flat-rate tax on foreign income (art. 30a ust. 9); the persons' totals of
// advances; the monthly tables and the check of the art. 44 ust. 1 advances.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/engine/fields/field_arithmetic.h"
#include "calc/forms/pit_skala/header/additional_information.h"
#include "calc/forms/pit_skala/income/agricultural_branches.h"
#include "calc/forms/pit_skala/income/business_activity.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "calc/forms/pit_skala/settlement/child_relief_refund.h"
#include "support/pit_skala_settlement_test_support.h"

namespace calc::test::rozliczenie {
namespace {

// The false handed on to Zwrot makes the return a PIT-36, and the filing status defaults to an
// individual one, so the spouse's column 2 is closed unless a test chooses another status. The
// accessors take the column number, 1 for the taxpayer and 2 for the spouse, and give the totals;
// the typed parts hang below them.
struct ZwrotZRyczaltem : Zwrot {
  explicit ZwrotZRyczaltem(TEnumRodzajRozliczenia pRodzaj = rroPodatnika) : Zwrot(pRodzaj, false) {}

  TPIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5* Zryczaltowany(int pKolumna = 1) const {
    return Ryczalt(pKolumna)->PIT36_ZryczPodObliczonyOdDochArt30aUst1Pkt1_5;
  }
  TPIT36_PodZaplaconyZaGranicaArt30aUst9* Zaplacony(int pKolumna = 1) const {
    return Ryczalt(pKolumna)->PIT36_PodZaplaconyZaGranicaArt30aUst9;
  }
  TPIT36_RoznicaPomZryczPodAPodZaplZaGranica* Roznica(int pKolumna = 1) const {
    return Ryczalt(pKolumna)->PIT36_RoznicaPomZryczPodAPodZaplZaGranica;
  }
  // The flat-rate tax T and the tax paid abroad P of part 1 (art. 30a ust. 1
  // pkt 1-3) and part 2; kPusta leaves one out.
  void Art30a(Currency T1, Currency P1, Currency T2, Currency P2, int pKolumna = 1) const {
    // An amount equal to kPusta is not written at all, which leaves the field untouched. That is a
    // different input from typing 0, and the rows of kArt30a rely on the difference.
    auto wpisz = [](TPoleFormularza* pPole, Currency pKwota) {
      if (pKwota != kPusta) pPole->SetAsVariant(Variant::FromCurrency(pKwota));
    };
    wpisz(Zryczaltowany(pKolumna)->PIT36_pp1ZryczPodObliczonyOdDochArt30aUst1Pkt1_5, T1);
    wpisz(Zaplacony(pKolumna)->PIT36_pp1PodZaplaconyZaGranicaArt30aUst9, P1);
    wpisz(Zryczaltowany(pKolumna)->PIT36_pp2ZryczPodObliczonyOdDochArt30aUst1Pkt1_5, T2);
    wpisz(Zaplacony(pKolumna)->PIT36_pp2PodZaplaconyZaGranicaArt30aUst9, P2);
  }
};

// T1 to P2 are typed; the three amounts after them are the expected totals over both parts. In an
// expected column kPusta demands an empty field and 0 a field that holds zero, so the two are not
// interchangeable.
struct TArt30aWiersz {
  const char* opis;
  Currency T1, P1, T2, P2;
  Currency zryczaltowany;
  Currency zaplacony;
  Currency roznica;
  bool przypis;  // the footnote information on the difference
};

// The tax paid is capped and the difference rounded within each part before the parts are added.
// The row "both parts" shows it: 60,35 + 60 = 120,35, while subtracting the totals, 201,10 −
// 80,40, would give 120,70. The footnote is expected where part 1 leaves an amount above zero, not
// where part 2 alone does or where the cut leaves nothing.
const TArt30aWiersz kArt30a[] = {
    // 100,55 − 40,20 = 60,35, grosze kept, the footnote
    {"part 1 keeps grosze", Gr(10055), Gr(4020), kPusta, kPusta, Gr(10055), Gr(4020), Gr(6035),
     true},
    // 100,55 − 40,20 = 60,35 → 60 in whole złoty
    {"part 2 in whole zloty", kPusta, kPusta, Gr(10055), Gr(4020), Gr(10055), Gr(4020), Zlote(60),
     false},
    // 60,50 → 61 half away from zero
    {"part 2 rounded half up", kPusta, kPusta, Gr(10050), Zlote(40), Gr(10050), Zlote(40),
     Zlote(61), false},
    // paid 120 above the tax 100,55: cut to it, nothing left
    {"paid above the tax", Gr(10055), Zlote(120), kPusta, kPusta, Gr(10055), Gr(10055), 0, false},
    // only the tax paid: the flat-rate tax reads 0, so nothing is deducted
    {"only the tax paid", kPusta, Gr(4020), kPusta, kPusta, kPusta, 0, 0, false},
    // both parts: 60,35 + 60
    {"both parts", Gr(10055), Gr(4020), Gr(10055), Gr(4020), Gr(20110), Gr(8040), Gr(12035), true},
    // nothing typed: the difference is 0 all the same
    {"nothing", kPusta, kPusta, kPusta, kPusta, kPusta, kPusta, 0, false},
};

class RyczaltArt30a : public ::testing::TestWithParam<TArt30aWiersz> {};

TEST_P(RyczaltArt30a, TheTaxPaidAbroadIsDeductedUpToTheFlatRateTax) {
  const TArt30aWiersz& w = GetParam();
  ZwrotZRyczaltem r;
  r.Art30a(w.T1, w.P1, w.T2, w.P2);
  // The full check is run instead of Licz because the row also compares messages, not just
  // amounts.
  r.Sprawdz();
  EXPECT_EQ(KwotaLubPusta(r.Zryczaltowany()), w.zryczaltowany);
  EXPECT_EQ(KwotaLubPusta(r.Zaplacony()), w.zaplacony);
  EXPECT_EQ(KwotaLubPusta(r.Roznica()), w.roznica);
  // The whole message list of the difference is compared, so an extra message fails a row as much
  // as a missing one. In the row "paid above the tax" the list stays empty because the notice of
  // the cut goes to the typed field of the tax paid, not to the difference.
  const TBledy przypis = {{errInfo,
                           "Kwota została obliczona z uwzględnieniem przypisu 9) - "
                           "szczegóły w tekście pomocy dołączonym do pola."}};
  EXPECT_EQ(Bledy(r.Roznica()), w.przypis ? przypis : TBledy{});
}

INSTANTIATE_TEST_SUITE_P(Wiersze, RyczaltArt30a, ::testing::ValuesIn(kArt30a));

// The same input as the table row "paid above the tax", here followed for its message. Plain
// calculation cuts silently; the full check adds one information to the typed field P1. Its text
// names the total, the typed field and the tax that limits it, with 120,00 as typed and 100,55 as
// the limit.
TEST(RyczaltArt30aKomunikaty, ACutIsToldOnTheTaxPaidUnderTheFullCheckOnly) {
  ZwrotZRyczaltem r;
  r.Art30a(Gr(10055), Zlote(120), kPusta, kPusta);
  TPoleFormularza* P1 = r.Zaplacony()->PIT36_pp1PodZaplaconyZaGranicaArt30aUst9;
  r.Licz();
  EXPECT_TRUE(Bledy(P1).empty());
  r.Sprawdz();
  EXPECT_EQ(
      Bledy(P1),
      (TBledy{
          {errInfo,
           "Przy obliczaniu wartości w poz. " + r.Zaplacony()->NumerPola() +
               " skorygowano kwotę z poz. " + P1->NumerPola() +
               " (tj. kwotę 120,00 zł) do wysokości kwoty z poz. " +
               r.Zryczaltowany()->PIT36_pp1ZryczPodObliczonyOdDochArt30aUst1Pkt1_5->NumerPola() +
               " (tj. kwoty 100,55 zł)."}}));
}

// With nothing typed this total stays empty, unlike the art. 30a difference, which reads 0. Once
// parts are filled they are added with their grosze: 150,01 + 20 = 170,01.
TEST(RyczaltArt30aKomunikaty, TheArt29TaxesAreTheSumOfTheirParts) {
  ZwrotZRyczaltem r;
  TPIT36_ZryczPodDochArt29_30_30a* ryczalt = r.Ryczalt(1)->PIT36_ZryczPodDochArt29_30_30a;
  r.Licz();
  EXPECT_TRUE(ryczalt->Empty());
  // 150,01 and 20
  ryczalt->PIT36_pp1ZryczPodDochArt29_30_30a->SetValue(Gr(15001));
  ryczalt->PIT36_pp2ZryczPodDochArt29_30_30a->SetValue(Zlote(20));
  r.Licz();
  EXPECT_EQ(ryczalt->Value(), Gr(17001));
}

// The amounts would give 60,35 in an open column. Under individual filing the difference in column
// 2 is empty, not 0, and the typed tax carries exactly one message. Only the start of its text is
// compared, since a position number follows.
TEST(RyczaltArt30aKomunikaty, TheSpousesClosedColumnHoldsNoDifference) {
  ZwrotZRyczaltem r;
  r.Art30a(Gr(10055), Gr(4020), kPusta, kPusta, 2);
  r.Sprawdz();
  EXPECT_TRUE(r.Roznica(2)->Empty());
  // What the user typed there is reported.
  EXPECT_THAT(Bledy(r.Zryczaltowany(2)->PIT36_pp1ZryczPodObliczonyOdDochArt30aUst1Pkt1_5),
              ::testing::ElementsAre(
                  ::testing::Pair(errMid, ::testing::StartsWith("Wpisano dane małżonka w poz. "))));
}

TEST(RyczaltArt30aKomunikaty, APIT37ComputesNoFlatRateTax) {
  ZwrotZRyczaltem r;
  r.Art30a(Gr(10055), Gr(4020), kPusta, kPusta);
  // The value 0 turns the return into a PIT-37. It is set after the amounts are typed, so the
  // empty totals below come from the closed section and not from missing input.
  r.pit->PITSkala_CzymJestem->SetValue(0);
  r.Licz();
  // The section is closed with the PIT-36-only parts.
  EXPECT_TRUE(r.Roznica()->Empty());
  EXPECT_TRUE(r.Zaplacony()->Empty());
}

// ---------------------------------------------------------------------------
// The persons' totals of advances

TEST(RazemZaliczek, APIT37AddsOnlyItsOwnSources) {
  // Each source gets an amount in a different decimal place or with a different digit, so a wrong
  // total tells which source was lost or added: 1 734 without the rental advance would read 1 730.
  Zwrot r(rroPodatnika, false);
  r.Praca(1)->PIT36PIT37_ZalSP->SetValue(Zlote(1000));
  r.Emerytury(1)->PIT36PIT37_ZalEmer->SetValue(Zlote(200));
  r.DzialOsob(1)->PIT36PIT37_ZalDzialOsob->SetValue(Zlote(30));
  r.pit->DochodyDG->GetDochody(1)->PIT36_ZalDG->SetValue(Zlote(500));
  r.pit->DochodyNajem->GetDochody(1)->PIT36_ZalNajem->SetValue(Zlote(4));
  r.Licz();
  // 1 000 + 200 + 500 + 30 + 4
  EXPECT_EQ(r.RazemZal(1)->Value(), Zlote(1734));
  EXPECT_EQ(r.RazemZal(1)->Caption(),
            "RAZEM\r\nNależna zaliczka, w tym zaliczka pobrana przez płatnika");
  EXPECT_TRUE(r.RazemZal(2)->Empty());

  // The typed advances are left in place; only the kind of form changes. The total then drops the
  // 500 and the 4, and its caption loses the words about the advance due, as only advances
  // withheld by the payer remain in it.
  r.pit->PITSkala_CzymJestem->SetValue(0);
  r.Licz();
  // The business and rental advances stay out: 1 000 + 200 + 30
  EXPECT_EQ(r.RazemZal(1)->Value(), Zlote(1230));
  EXPECT_EQ(r.RazemZal(1)->Caption(), "RAZEM\r\nZaliczka pobrana przez płatnika");
}

// ---------------------------------------------------------------------------
// Monthly tables

TEST(TabeleMiesieczne, TheYearlyTotalIsTheSumOfTheMonthsOnAPIT36) {
  // The first and the last month are filled, so a sum that misses either end of the year fails:
  // 100 + 50 = 150. Before that the total is empty, not 0. The caption of month 3 shows that the
  // third month of a quarter also stands for that quarter.
  Zwrot r(rroPodatnika, false);
  TPIT36_NaleznZalArt44Ust1M* tabela = r.pit->PIT36_NaleznZalArt44Ust1MMalzonkow->GetKogo(1);
  r.Licz();
  EXPECT_TRUE(tabela->PIT36_NaleznZalArt44Ust1Razem->Empty());
  tabela->GetKwotyWMiesiacach(1)->SetValue(Zlote(100));
  tabela->GetKwotyWMiesiacach(12)->SetValue(Zlote(50));
  r.Licz();
  EXPECT_EQ(tabela->PIT36_NaleznZalArt44Ust1Razem->Value(), Zlote(150));
  EXPECT_EQ(tabela->GetKwotyWMiesiacach(3)->Caption(),
            "Należne zaliczki, o których mowa w art. 44 ust. 1 ustawy\r\nIII / I "
            "kwartał\r\nNależna zaliczka");
}

// A PIT-36 with quick access to both sides of the comparison: the monthly table of a person, and
// the business and rental advances whose sum the yearly total of that table must match.
struct ZwrotZZaliczkamiDG : Zwrot {
  ZwrotZZaliczkamiDG(TEnumRodzajRozliczenia pRodzaj = rroPodatnika) : Zwrot(pRodzaj, false) {}
  TPIT36_NaleznZalArt44Ust1M* Tabela(int pKolumna = 1) const {
    return pit->PIT36_NaleznZalArt44Ust1MMalzonkow->GetKogo(pKolumna);
  }
  TPoleFormularza* ZaliczkaDG(int pKolumna = 1) const {
    return pit->DochodyDG->GetDochody(pKolumna)->PIT36_ZalDG;
  }
  TPoleFormularza* ZaliczkaNajem(int pKolumna = 1) const {
    return pit->DochodyNajem->GetDochody(pKolumna)->PIT36_ZalNajem;
  }
};

// The advances are there but no month is filled, so there is no total to compare. The request goes
// to the January field of the table, with the lowest of the weights used for these advances.
TEST(ZaliczkiArt44Ust1, AdvancesWithoutTheMonthlyTableAreAskedForOnJanuary) {
  ZwrotZZaliczkamiDG r;
  r.ZaliczkaDG()->SetAsVariant(Variant::FromCurrency(Zlote(1200)));
  r.Sprawdz();
  EXPECT_EQ(Bledy(r.Tabela()->GetKwotyWMiesiacach(1)),
            (TBledy{{errLow,
                     "Nie podano należnych zaliczek miesięcznych/kwartalnych z "
                     "działalności gospodarczej i/lub najmu."}}));
}

// The months give 600 + 599 = 1 199, one złoty short of 1 200, and the message lands on the yearly
// total. The same mismatch is then silenced by the exemption alone, with no amount changed.
TEST(ZaliczkiArt44Ust1, AMonthlyTotalThatDiffersFromTheAdvancesIsReported) {
  ZwrotZZaliczkamiDG r;
  r.ZaliczkaDG()->SetAsVariant(Variant::FromCurrency(Zlote(1000)));
  r.ZaliczkaNajem()->SetAsVariant(Variant::FromCurrency(Zlote(200)));
  r.Tabela()->GetKwotyWMiesiacach(3)->SetValue(Zlote(600));
  r.Tabela()->GetKwotyWMiesiacach(6)->SetValue(Zlote(599));
  r.Sprawdz();
  // 1 199 against 1 000 + 200
  TPoleFormularza* razem = r.Tabela()->PIT36_NaleznZalArt44Ust1Razem;
  EXPECT_EQ(
      Bledy(razem),
      (TBledy{{errMid, "Kwota z poz. " + razem->NumerPola() +
                           " różni się od kwoty wykazanej w poz. " + r.ZaliczkaDG()->NumerPola() +
                           " lub poz. " + r.ZaliczkaNajem()->NumerPola() + "."}}));

  // Not with the art. 44 ust. 7a exemption.
  r.pit->DodatkoweInformacje->GetDodatkoweInformacje(1)
      ->PIT36_InfDodat_RokZwolnienieArt44Ust7a->SetValue(true);
  r.Sprawdz();
  EXPECT_TRUE(Bledy(razem).empty());

  // Matching advances are not reported either.
  r.pit->DodatkoweInformacje->GetDodatkoweInformacje(1)
      ->PIT36_InfDodat_RokZwolnienieArt44Ust7a->SetValue(false);
  // The exemption has been withdrawn just above, so the silence that follows is owed to the
  // amounts: 600 + 600 = 1 200 = 1 000 + 200.
  r.Tabela()->GetKwotyWMiesiacach(6)->SetValue(Zlote(600));
  r.Sprawdz();
  EXPECT_TRUE(Bledy(razem).empty());
}

// The reverse case: 100 in the table and no advance in any source. One message of its own replaces
// the one about differing amounts, and it names the PIT36_ZalDSPR position beside the business and
// rental ones.
TEST(ZaliczkiArt44Ust1, MonthsWithoutBusinessAdvancesAreReported) {
  ZwrotZZaliczkamiDG r;
  r.Tabela()->GetKwotyWMiesiacach(1)->SetValue(Zlote(100));
  r.Sprawdz();
  TPoleFormularza* razem = r.Tabela()->PIT36_NaleznZalArt44Ust1Razem;
  EXPECT_EQ(
      Bledy(razem),
      (TBledy{{errMid, "Wykazano należne zaliczki podatnika w poz. " + razem->NumerPola() +
                           " a nie podano kwoty w poz. " + r.ZaliczkaDG()->NumerPola() +
                           " lub poz. " + r.ZaliczkaNajem()->NumerPola() + ", lub/i poz. " +
                           r.pit->DochodyDSPR->GetDochody(1)->PIT36_ZalDSPR->NumerPola() + "."}}));
}

// The input that draws the January request in the taxpayer's column draws nothing in column 2,
// since the spouse does not take part in this return.
TEST(ZaliczkiArt44Ust1, TheSpousesColumnIsNotCheckedUnderSeparateFiling) {
  ZwrotZZaliczkamiDG r;
  r.ZaliczkaDG(2)->SetAsVariant(Variant::FromCurrency(Zlote(1200)));
  r.Sprawdz();
  EXPECT_TRUE(Bledy(r.Tabela(2)->GetKwotyWMiesiacach(1)).empty());
}

// One filled month is enough, and the message goes to the yearly total, not to the month. The
// return has no PIT/MIT attached, which is the other half of the condition.
TEST(ZaliczkiArt44Ust1, Art30gTaxWithoutAPITMITIsReported) {
  ZwrotZZaliczkamiDG r;
  TPIT36_ZaplaconPodatekArt30gM* zaplacony =
      r.pit->PIT36_ZaplaconPodatekArt30gMMalzonkow->GetKogo(1);
  zaplacony->GetKwotyWMiesiacach(2)->SetValue(Zlote(300));
  r.Sprawdz();
  EXPECT_EQ(Bledy(zaplacony->PIT36_ZaplaconPodatekArt30gRazem),
            (TBledy{{errLow,
                     "Podano dla podatnika kwoty należnego i/lub zapłaconego podatku, o "
                     "którym mowa w art. 30g ustawy a nie załączono PIT/MIT podatnika."}}));
}

// The total refund (121) locked by the user keeps the user's amount through
// every calculation, however the overpayment it is computed from changes.
TEST(LacznaKwotaZwrotu, ALockedTotalRefundKeepsTheUsersAmount) {
  Zwrot r(rroPodatnika, true);
  r.PrzychodInny(1, Zlote(50000));
  r.Inne(1)->PIT36PIT37_ZalInneZrodla->SetValue(Zlote(9000));
  r.Licz();
  TPoleFormularza* zwrot = r.pit->KwDoZaplaty->PIT36PIT37_LacznaKwZwrotu;
  // 50 000 × 18 % − 556,02 = 8 443,98 → 8 444 due; 9 000 − 8 444 = 556.
  EXPECT_EQ(r.Nadplata()->Value(), Zlote(556));
  EXPECT_EQ(FieldAmount(zwrot), Zlote(556));
  zwrot->SetAsVariant(Variant::FromCurrency(Zlote(100)));
  // The amount is typed first and then locked. The lock is what carries the 100 through the next
  // two calculations, while the overpayment beside it is still computed afresh: 556, then 10 000 −
  // 8 444 = 1 556.
  zwrot->SetCalcLockByUser(true);
  r.Licz();
  EXPECT_EQ(FieldAmount(zwrot), Zlote(100));
  // A changed advance changes the overpayment, not the locked total.
  r.Inne(1)->PIT36PIT37_ZalInneZrodla->SetValue(Zlote(10000));
  r.Licz();
  EXPECT_EQ(r.Nadplata()->Value(), Zlote(1556));
  EXPECT_EQ(FieldAmount(zwrot), Zlote(100));
}

}  // namespace
}  // namespace calc::test::rozliczenie
