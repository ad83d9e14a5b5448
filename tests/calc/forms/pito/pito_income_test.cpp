// The deductions from income of PIT/O: the person's caps from the return,
// each row at, under and over its limit, the donations summed from the
// donee blocks of all annexes, the rehabilitation details and the total.
// Every limit is that of 2018: internet 760 zł a year (art. 26 ust. 1 pkt
// 6a), donations 6 % of income (art. 26 ust. 6), IKZE payments 5 331,60 zł
// (1.2 × the forecast average pay of 4 443 zł), medicine above 100 zł a
// month and a guide dog 2 280 zł a year (art. 26 ust. 7a).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calc/forms/pit_skala/deductions/income_deductions.h"
#include "calc/forms/pit_skala/income/business_activity.h"
#include "support/pito_test_support.h"

namespace calc::test::pito_dochod {
namespace {

using pito_wspolne::Komunikaty;
using pito_wspolne::Tekst;
using pito_wspolne::ZeznanieZPITO;

// Filled by Tekst in the order person, number of the donation input, person, number of the income
// field on the return. This wording is expected when no row above has used up part of the 6 %.
constexpr const char* kSzescProcentPIT37 =
    "Skorygowano kwotę odliczenia %s z poz. %s do wysokości 6% dochodu %s z poz. %s zeznania "
    "PIT-37.";
// Same four places to fill as the text above. The longer ending is expected once rows higher up in
// part B have taken their share, as when 450 and 100 of a limit of 600 are already gone.
constexpr const char* kSzescProcentPIT37Pomniejszone =
    "Skorygowano kwotę odliczenia %s z poz. %s do wysokości 6% dochodu %s z poz. %s zeznania "
    "PIT-37 pomniejszonego o odliczenia z wierszy powyższych części B.";
// Three places to fill, since this notice quotes no field of the return: person, number of the
// input, person. Passing the income field's number as well, as for the 6 % texts, would not fit
// it.
constexpr const char* kDochodPIT37 =
    "Skorygowano kwotę odliczenia %s z poz. %s do wysokości dochodu %s po odliczeniu składek na "
    "ubezpieczenia społeczne z zeznania PIT-37.";
// Takes the same three arguments as the plain income text and is expected for a row that is cut
// because rows above it have already used part of the income.
constexpr const char* kDochodPIT37Pomniejszone =
    "Skorygowano kwotę odliczenia %s z poz. %s do wysokości dochodu %s po odliczeniu składek na "
    "ubezpieczenia społeczne z zeznania PIT-37 pomniejszonego o odliczenia z wierszy powyższych "
    "części B.";

// A PIT-37 of an individual taxpayer with the income and contributions
// given, typed into the return.
struct PIT37 : ZeznanieZPITO {
  // Licz runs here so that the caps can be read straight away. Whatever a test types afterwards
  // needs its own Licz or Sprawdz before the results are read.
  PIT37(Currency pDochod, Currency pSkladki) {
    DochodPIT37(kdPod, pDochod, pSkladki);
    Licz();
  }
  // The taxpayer's half of the first annex. Person 2 is the spouse, and a further annex has to be
  // passed to Odliczenia as the second argument.
  pito::TOdliczeniaOdDochodu* Wlasne() const { return Odliczenia(1); }
  // The income before contributions, which is the base of the 6 % limit. The 6 % notices quote the
  // number of this field.
  TPFKwotowe* RazemDochod() const { return Dochody(kdPod)->PIT36PIT37_RazemDochod; }
};

// ---------------------------------------------------------------------------
// The caps

TEST(PITOOdliczeniaOdDochodu, ThePIT37CapIsIncomeLessSocialContributions) {
  // An amount counts ten-thousandths of a złoty, so the + 5000 adds 50 groszy and + 200 elsewhere
  // adds 2 groszy.
  PIT37 z(Zlote(50000), Zlote(6855) + 5000);  // 50 000 − 6 855,50 = 43 144,50
  // The two limits have different bases: the cap is net of contributions, the 6 % is not. Taken
  // from the cap, 6 % would give 2 588,67 instead of 3 000.
  EXPECT_EQ(z.Wlasne()->PITO_MaxKwOdliczeniaOdDochodu->Value(), Zlote(43144) + 5000);
  // 6 % of 50 000 (no income of minor children) = 3 000
  EXPECT_EQ(z.Wlasne()->PITO_Limit6ProcDarowizn->Value(), Zlote(3000));
  // Contributions above the income leave nothing, not a negative cap.
  z.DochodPIT37(kdPod, Zlote(1000), Zlote(1200));
  // The same return is computed a second time, so the earlier cap of 43 144,50 has to be replaced:
  // 1 000 − 1 200 = −200, which is raised to 0.
  z.Licz();
  EXPECT_EQ(z.Wlasne()->PITO_MaxKwOdliczeniaOdDochodu->Value(), 0);
  // Value() alone does not settle the matter: a cap of 0 says that there is income with nothing
  // left of it, an empty cap that the return has no income at all.
  EXPECT_FALSE(z.Wlasne()->PITO_MaxKwOdliczeniaOdDochodu->Empty());
}

// On a PIT-36 the two limits come from separate fields. The cap is the income after losses and
// contributions, taken over as it stands; the 6 % is counted from the total income plus the income
// of minor children.
TEST(PITOOdliczeniaOdDochodu, ThePIT36CapIsTheIncomeAfterLossesAndContributions) {
  // With true as the second argument the annex is attached to a PIT-36; the tests that leave it
  // out work on a PIT-37.
  ZeznanieZPITO z(rroPodatnika, true);
  // The return's totals are written directly, so the three amounts need not agree with each other.
  // That lets each expected limit be traced to one source.
  pito_wspolne::Wpisz(z.Dochody(kdPod)->PIT36PIT37_RazemDochod, Zlote(80000));
  pito_wspolne::Wpisz(z.Straty(kdPod)->PIT36_DochodPoOdliczenCzesc, Zlote(61234) + 5600);
  pito_wspolne::Wpisz(
      z.pit->DochodMaloletnichDzieciMalzonkow->DochodyOsoby(kdPod)->PIT36_DochodMaloletnichDzieci,
      Zlote(1000) + 2500);
  z.Licz();
  // Neither the 80 000 nor the children's 1 000,25 enters the cap; both enter the 6 % checked
  // next.
  EXPECT_EQ(z.Odliczenia(1)->PITO_MaxKwOdliczeniaOdDochodu->Value(), Zlote(61234) + 5600);
  // 6 % × (80 000 + 1 000,25) = 4 860,015 → 4 860,02 (half away from zero)
  EXPECT_EQ(z.Odliczenia(1)->PITO_Limit6ProcDarowizn->Value(), Zlote(4860) + 200);
}

// The largest whole złoty of an amount: 922 337 203 685 477 zł.
constexpr std::int64_t kMaxZl = 922337203685477;

// The plain ways of counting fail at this size. In ten-thousandths the income is just below the
// 64-bit maximum, so multiplying it by 6 before dividing by 100 would overflow, and the 18 digits
// of the result are more than a double holds exactly.
TEST(PITOOdliczeniaOdDochodu, SixPercentOfTheLargestIncomeIsExact) {
  // With no contributions the cap equals the income, so the largest whole amount must also pass
  // through the subtraction unchanged.
  PIT37 z(Zlote(kMaxZl), 0);
  EXPECT_EQ(z.Wlasne()->PITO_MaxKwOdliczeniaOdDochodu->Value(), Zlote(kMaxZl));
  // 6 % × 922 337 203 685 477 = 55 340 232 221 128,62
  EXPECT_EQ(z.Wlasne()->PITO_Limit6ProcDarowizn->Value(), Zlote(55340232221128) + 6200);
}

// An amount that does not fit must not wrap round to a negative one. In ten-thousandths the cap
// would be 9 223 372 036 854 780 000, above the 64-bit maximum of 9 223 372 036 854 775 807.
TEST(PITOOdliczeniaOdDochodu, AnIncomeCapPastTheRangeIsAMessageAndNoNumber) {
  // 922 337 203 685 477 zł of income less −1 zł of contributions (a sign
  // typed by mistake): 922 337 203 685 478 zł, past the largest amount.
  PIT37 z(Zlote(kMaxZl), -Zlote(1));
  // The tests read messages after Sprawdz; computed values are read after either Licz or Sprawdz.
  z.Sprawdz();
  const std::vector<std::string> zakres = {"Wartość przekracza zakres kwoty."};
  // The annex's cap and, on the return, the deductions it carries over.
  for (TPFKwotowe* pole :
       {static_cast<TPFKwotowe*>(z.Wlasne()->PITO_MaxKwOdliczeniaOdDochodu),
        static_cast<TPFKwotowe*>(z.pit->OdliczeniaOdDochoduMalzonkow->DochodyOsoby(kdPod)
                                     ->PIT36PIT37_OdliczeniaOdDochodu)}) {
    // The field number is printed on failure because both fields go through the same loop and the
    // line alone would not tell which one failed.
    EXPECT_TRUE(pole->Empty()) << pole->NumerPola();
    // The whole list is compared, so a second message of the same level on the field fails the
    // test just as a missing one does.
    EXPECT_EQ(Komunikaty(pole, errHigh), zakres) << pole->NumerPola();
  }
  // Back in the range, the numbers come back: 922 337 203 685 477 − 1.
  z.DochodPIT37(kdPod, Zlote(kMaxZl), Zlote(1));
  // Checks the way back: after the correction the same field must hold a number again and lose its
  // message, with nothing left over from the failed computation.
  z.Sprawdz();
  EXPECT_EQ(z.Wlasne()->PITO_MaxKwOdliczeniaOdDochodu->Value(), Zlote(kMaxZl - 1));
  EXPECT_TRUE(Komunikaty(z.Wlasne()->PITO_MaxKwOdliczeniaOdDochodu, errHigh).empty());
}

// Empty here differs from the 0 that contributions above the income give. Reading Value() alone
// could hide the difference.
TEST(PITOOdliczeniaOdDochodu, WithoutIncomeOnTheReturnTheCapsStayEmpty) {
  ZeznanieZPITO z;
  EXPECT_TRUE(z.Odliczenia(1)->PITO_MaxKwOdliczeniaOdDochodu->Empty());
  EXPECT_TRUE(z.Odliczenia(1)->PITO_Limit6ProcDarowizn->Empty());
}

// Captions are put together from the person and the numbers of the rows above. The expected texts
// take those numbers from NumerPola, so renumbering the form does not break the test, while a
// wrong list of rows does.
TEST(PITOOdliczeniaOdDochodu, RowCaptionsNameThePersonAndTheRowsAbove) {
  ZeznanieZPITO z;
  // The spouse's half is used because its wording differs from the taxpayer's: the same row must
  // say "małżonka" here.
  pito::TOdliczeniaOdDochodu* malzonek = z.Odliczenia(2);
  EXPECT_EQ(malzonek->PITO_DarowiznaLimitowanaKrwiodawstwo->Caption(),
            "Darowizny przekazane przez małżonka:- na cele krwiodawstwa, o których mowa w art. 26 "
            "ust. 1 pkt 9 lit. c ustawy możliwe do odliczenia - nie więcej niż 6% dochodu / kwota "
            "dochodu małżonka po odliczeniach, pomniejszone o kwoty z poz. " +
                malzonek->Wiersz(1)->NumerPola() + " i " + malzonek->Wiersz(2)->NumerPola());
  // The internet deduction is row 7, so its caption lists six rows: commas between them and "i"
  // before the last. Row 3 above has two rows to name and so needs no comma.
  EXPECT_EQ(malzonek->PITO_UlgaInternetowa->Caption(),
            "Wydatki małżonka z tytułu użytkowania sieci Internet możliwe do odliczenia (do "
            "wysokości 760 zł rocznie) - nie więcej niż kwota dochodu małżonka po odliczeniach z "
            "poz. " +
                malzonek->Wiersz(1)->NumerPola() + ", " + malzonek->Wiersz(2)->NumerPola() + ", " +
                malzonek->Wiersz(3)->NumerPola() + ", " + malzonek->Wiersz(4)->NumerPola() + ", " +
                malzonek->Wiersz(5)->NumerPola() + " i " + malzonek->Wiersz(6)->NumerPola());
  // The person stands in the nominative here, "Małżonek", unlike the genitive "małżonka" of the
  // row captions, so one form of the word cannot serve both.
  EXPECT_EQ(malzonek->PITO_UlgaInternetowa->PITO_ppUlgaInternetowa->Caption(),
            "Małżonek korzystał z ulgi internetowej w rozliczeniach za rok (lata) "
            "poprzedzający(e) rok ubiegły");
}

// ---------------------------------------------------------------------------
// Donations: 6 % of income

struct PrzypadekDarowizny {
  // Income before contributions. It is the base of the 6 % and the starting point of the income
  // cap.
  Currency dochod;
  // Lowers the income cap and leaves the 6 % alone, which is how the cases bring the cap below the
  // 6 % or level with it.
  Currency skladki;
  // Typed into a donee block. The input of the row must repeat it uncut, even when the row itself
  // is limited.
  Currency darowizna;
  // What remains in the row after both limits: the lowest of the donation, the 6 % and the income
  // cap.
  Currency wiersz;
  // "" no notice, "6%" or "dochod".
  std::string komunikat;
};

class PITODarowizny : public ::testing::TestWithParam<PrzypadekDarowizny> {};

// The limits act on the row and not on its input. The input keeps what was donated, the row holds
// what may be deducted, and the notice on the input names the limit that made the difference.
TEST_P(PITODarowizny, ThePublicBenefitDonationIsCappedBy6PercentOrByTheIncome) {
  const PrzypadekDarowizny& p = GetParam();
  PIT37 z(p.dochod, p.skladki);
  // The first argument is the number of the donee block and the second the person, 1 for the
  // taxpayer. The amount reaches part B when the return is computed.
  z.Darowizna(1, 1)->PITO_ppDarowiznaLimitowanaPozytekPublicznyKw->SetValue(p.darowizna);
  z.Licz();
  pito::TPITO_DarowiznaLimitowanaPozytekPubliczny* wiersz =
      z.Wlasne()->PITO_DarowiznaLimitowanaPozytekPubliczny;
  TPFKwotowe* wejscie = wiersz->PITO_pp1DarowiznaLimitowanaPozytekPubliczny;
  // With 700 donated and 600 allowed the input still shows 700. Cutting it here would lose the
  // amount that the notice is about.
  EXPECT_EQ(wejscie->Value(), p.darowizna);
  EXPECT_EQ(wiersz->Value(), p.wiersz);
  z.Sprawdz();
  std::vector<std::string> oczekiwane;
  // A case without a notice leaves the expected list empty, and the comparison below then demands
  // that the input carries no notice of this level.
  if (p.komunikat == "6%")
    oczekiwane = {Tekst(kSzescProcentPIT37, {"podatnika", wejscie->NumerPola(), "podatnika",
                                             z.RazemDochod()->NumerPola()})};
  else if (p.komunikat == "dochod")
    oczekiwane = {Tekst(kDochodPIT37, {"podatnika", wejscie->NumerPola(), "podatnika"})};
  EXPECT_EQ(Komunikaty(wejscie, errInfo), oczekiwane);
}

// The lower limit decides: 700 against a cap of 500 and a 6 % of 600 gives 500 with the income
// notice. A donation exactly at the 6 % is not cut and so brings no notice.
INSTANTIATE_TEST_SUITE_P(
    Limity, PITODarowizny,
    ::testing::Values(
        // income 10 000, no contributions: cap 10 000, 6 % = 600
        PrzypadekDarowizny{Zlote(10000), 0, Zlote(599) + 9900, Zlote(599) + 9900, ""},  // under
        PrzypadekDarowizny{Zlote(10000), 0, Zlote(600), Zlote(600), ""},                // at
        PrzypadekDarowizny{Zlote(10000), 0, Zlote(700), Zlote(600), "6%"},              // over
        // income 10 000 less 9 500 contributions: cap 500 below 6 % = 600
        PrzypadekDarowizny{Zlote(10000), Zlote(9500), Zlote(700), Zlote(500), "dochod"},
        // income 10 000 less 9 400: cap 600 equals 6 %: the income cap and notice
        PrzypadekDarowizny{Zlote(10000), Zlote(9400), Zlote(700), Zlote(600), "dochod"}));

// One limit of 600 serves three rows, used up from the top down. Were it applied to each row
// separately, all 630 would be deducted.
TEST(PITOOdliczeniaOdDochodu, TheSixPercentAreSharedByTheThreeLimitedKinds) {
  PIT37 z(Zlote(10000), 0);  // 6 % = 600
  // The three kinds are entered in three donee blocks on purpose: the block plays no part in the
  // sharing, the order of the rows in part B does.
  z.Darowizna(1, 1)->PITO_ppDarowiznaLimitowanaPozytekPublicznyKw->SetValue(Zlote(450));
  z.Darowizna(2, 1)->PITO_ppDarowiznaLimitowanaKultReligijnyKw->SetValue(Zlote(100));
  z.Darowizna(3, 1)->PITO_ppDarowiznaLimitowanaKrwiodawstwoKw->SetValue(Zlote(80));
  z.Licz();
  EXPECT_EQ(z.Wlasne()->PITO_DarowiznaLimitowanaKultReligijny->Value(), Zlote(100));
  // 600 − 450 − 100 = 50 of 80
  pito::TPITO_DarowiznaLimitowanaKrwiodawstwo* krew =
      z.Wlasne()->PITO_DarowiznaLimitowanaKrwiodawstwo;
  // 30 of the 80 are lost. The income cap of 10 000 is far away, so the shared 6 % is what cuts
  // the row.
  EXPECT_EQ(krew->Value(), Zlote(50));
  z.Sprawdz();
  // The notice uses the longer wording, as the 600 was already reduced by the 550 of the two rows
  // above.
  EXPECT_EQ(Komunikaty(krew->PITO_pp1DarowiznaLimitowanaKrwiodawstwo, errInfo),
            (std::vector<std::string>{
                Tekst(kSzescProcentPIT37Pomniejszone,
                      {"podatnika", krew->PITO_pp1DarowiznaLimitowanaKrwiodawstwo->NumerPola(),
                       "podatnika", z.RazemDochod()->NumerPola()})}));
}

// The lower row still shows that something was claimed: it holds 0 rather than staying empty, and
// its input carries the notice.
TEST(PITOOdliczeniaOdDochodu, ASecondDonationFindsTheSixPercentUsedUp) {
  PIT37 z(Zlote(10000), 0);
  // The row takes 600 of these 700. Only the part deducted can count against the rows below, and
  // here it is the whole limit.
  z.Darowizna(1, 1)->PITO_ppDarowiznaLimitowanaPozytekPublicznyKw->SetValue(Zlote(700));
  z.Darowizna(1, 1)->PITO_ppDarowiznaLimitowanaKultReligijnyKw->SetValue(Zlote(50));
  z.Licz();
  EXPECT_EQ(z.Wlasne()->PITO_DarowiznaLimitowanaPozytekPubliczny->Value(), Zlote(600));
  // 600 − 600 = 0 left for the religious purposes
  pito::TPITO_DarowiznaLimitowanaKultReligijny* kult =
      z.Wlasne()->PITO_DarowiznaLimitowanaKultReligijny;
  EXPECT_EQ(kult->Value(), 0);
  EXPECT_FALSE(kult->Empty());
  z.Sprawdz();
  EXPECT_EQ(Komunikaty(kult->PITO_pp1DarowiznaLimitowanaKultReligijny, errInfo).size(), 1U);
  EXPECT_EQ(Komunikaty(kult->PITO_pp1DarowiznaLimitowanaKultReligijny, errInfo)[0],
            Tekst(kSzescProcentPIT37Pomniejszone,
                  {"podatnika", kult->PITO_pp1DarowiznaLimitowanaKultReligijny->NumerPola(),
                   "podatnika", z.RazemDochod()->NumerPola()}));
}

// This row stands outside the 6 % and is held only by the income left. The amounts tell the two
// apart: a shared 6 % would leave 12 000 − 9 800 = 2 200 and let all 300 through.
TEST(PITOOdliczeniaOdDochodu, DonationsUnderSeparateActsAreCappedByTheIncomeLeft) {
  PIT37 z(Zlote(200000), Zlote(190000));  // cap 10 000, 6 % = 12 000
  // Below both the 10 000 cap and the 12 000 limit, so this row passes uncut and only the next one
  // is limited.
  z.Darowizna(1, 1)->PITO_ppDarowiznaLimitowanaPozytekPublicznyKw->SetValue(Zlote(9800));
  z.Darowizna(1, 1)->PITO_ppDarowiznaOdrebneUstawyKw->SetValue(Zlote(300));
  z.Licz();
  EXPECT_EQ(z.Wlasne()->PITO_DarowiznaLimitowanaPozytekPubliczny->Value(), Zlote(9800));
  pito::TPITO_DarowiznaOdrebneUstawy* odrebne = z.Wlasne()->PITO_DarowiznaOdrebneUstawy;
  EXPECT_EQ(odrebne->Value(), Zlote(200));  // 10 000 − 9 800
  z.Sprawdz();
  // The notice speaks of the income and not of the 6 %, in the wording for a limit already reduced
  // by rows above.
  EXPECT_EQ(
      Komunikaty(odrebne->PITO_pp1DarowiznaOdrebneUstawy, errInfo),
      (std::vector<std::string>{Tekst(
          kDochodPIT37Pomniejszone,
          {"podatnika", odrebne->PITO_pp1DarowiznaOdrebneUstawy->NumerPola(), "podatnika"})}));
}

// Each input gathers one kind of donation for one person across all donee blocks of all annexes,
// but part B is computed on the first annex alone. Computing it on each annex would deduct the
// same donations more than once.
TEST(PITOOdliczeniaOdDochodu, TheDonationInputsSumTheDoneeBlocksOfAllAnnexes) {
  PIT37 z(Zlote(100000), 0);
  pito::TPITO* drugi = z.DodajPITO();
  z.Darowizna(1, 1)->PITO_ppDarowiznaLimitowanaPozytekPublicznyKw->SetValue(Zlote(150));
  // Block 5 is filled while 2 to 4 hold nothing for the taxpayer, so the sum must go on past
  // blocks without an amount.
  z.Darowizna(5, 1)->PITO_ppDarowiznaLimitowanaPozytekPublicznyKw->SetValue(Zlote(20) + 5000);
  // The third argument picks the annex; without it the block belongs to the first one.
  z.Darowizna(3, 1, drugi)->PITO_ppDarowiznaLimitowanaPozytekPublicznyKw->SetValue(Zlote(30));
  z.Darowizna(3, 1, drugi)->PITO_ppDarowiznaOdrebneUstawyKw->SetValue(Zlote(75));
  // The other spouse's donations are not the taxpayer's.
  z.Darowizna(2, 2)->PITO_ppDarowiznaLimitowanaPozytekPublicznyKw->SetValue(Zlote(999));
  z.Licz();
  // 150 + 20,50 + 30 = 200,50
  EXPECT_EQ(z.Wlasne()
                ->PITO_DarowiznaLimitowanaPozytekPubliczny
                ->PITO_pp1DarowiznaLimitowanaPozytekPubliczny->Value(),
            Zlote(200) + 5000);
  // Kinds are summed apart even when they sit in the same block: block 3 of the second annex holds
  // both 30 and 75, and the 30 must not show up here.
  EXPECT_EQ(z.Wlasne()->PITO_DarowiznaOdrebneUstawy->PITO_pp1DarowiznaOdrebneUstawy->Value(),
            Zlote(75));
  // No donation of the kind: the input stays empty, and so does its row.
  EXPECT_TRUE(z.Wlasne()->PITO_DarowiznaLimitowanaKrwiodawstwo->Empty());
  // The further annex carries the block only: its deductions are not computed.
  EXPECT_TRUE(z.Odliczenia(1, drugi)
                  ->PITO_DarowiznaLimitowanaPozytekPubliczny
                  ->PITO_pp1DarowiznaLimitowanaPozytekPubliczny->Empty());
  // The total is empty too, not 0, so the further annex does not look like a claim of nothing.
  EXPECT_TRUE(z.Odliczenia(1, drugi)->PITO_RazemOdliczeniaOdDochodu->Empty());
  // 200,50 + 75 = 275,50
  EXPECT_EQ(z.Wlasne()->PITO_RazemOdliczeniaOdDochodu->Value(), Zlote(275) + 5000);
}

// The donation inputs of part B are results of part D. An amount typed into one of them brings a
// message that sends the user to part D.
TEST(PITOOdliczeniaOdDochodu, ATypedDonationInputIsSentToPartD) {
  PIT37 z(Zlote(100000), 0);
  TPFKwotowe* wejscie = z.Wlasne()->PITO_DarowiznaOdrebneUstawy->PITO_pp1DarowiznaOdrebneUstawy;
  z.Darowizna(1, 1)->PITO_ppDarowiznaOdrebneUstawyKw->SetValue(Zlote(10));
  // The 40 typed here disagrees with the 10 in the donee block, so the message is needed even
  // though part D has been filled in.
  wejscie->SetValue(Zlote(40));
  z.Sprawdz();
  EXPECT_EQ(Komunikaty(wejscie, errMid),
            (std::vector<std::string>{
                Tekst("Kwota w poz. %s zostanie obliczona na podstawie kwot wpisanych w "
                      "części(-ach) D. Proszę wypełnić część(-ci) D na PIT/O.",
                      {wejscie->NumerPola()})}));
}

// ---------------------------------------------------------------------------
// Internet and IKZE: yearly limits

struct PrzypadekLimitu {
  // The amount the user types. The struct serves both the internet and the IKZE cases, as each has
  // one input, one row and one yearly limit.
  Currency kwota;
  Currency wiersz;
  // True when the limit cuts the amount, in which case exactly one notice is expected.
  bool przycieto;
};

// GoogleTest ties a list of values to the fixture's name, so internet and IKZE need separate
// fixtures although they share the type of their cases.
class PITOInternet : public ::testing::TestWithParam<PrzypadekLimitu> {};

TEST_P(PITOInternet, InternetExpensesAreCappedAt760AYear) {
  const PrzypadekLimitu& p = GetParam();
  // Income far above 760, so that the yearly limit and not the income left is what cuts the row.
  PIT37 z(Zlote(50000), 0);
  pito::TPITO_UlgaInternetowa* wiersz = z.Wlasne()->PITO_UlgaInternetowa;
  wiersz->PITO_pp1UlgaInternetowa->SetValue(p.kwota);
  // No Licz is needed before it: the row read below already reflects the amount just typed.
  z.Sprawdz();
  EXPECT_EQ(wiersz->Value(), p.wiersz);
  const std::vector<std::string> oczekiwane =
      p.przycieto ? std::vector<std::string>{"Skorygowano kwotę wydatków poniesionych z tytułu "
                                             "użytkowania sieci Internet podatnika do 760 zł."}
                  : std::vector<std::string>{};
  EXPECT_EQ(Komunikaty(wiersz->PITO_pp1UlgaInternetowa, errInfo), oczekiwane);
}

// The limit itself is still allowed in full: 760 passes without a notice, 900 is cut to 760 with
// one.
INSTANTIATE_TEST_SUITE_P(Limit2018, PITOInternet,
                         ::testing::Values(PrzypadekLimitu{Zlote(500), Zlote(500), false},
                                           PrzypadekLimitu{Zlote(760), Zlote(760), false},
                                           PrzypadekLimitu{Zlote(900), Zlote(760), true}));

// The box for earlier years overrides the amount: 300 is below the yearly limit and the income,
// and the row still comes to 0.
TEST(PITOOdliczeniaOdDochodu, InternetUsedInTheYearsBeforeLeavesNothing) {
  PIT37 z(Zlote(50000), 0);
  pito::TPITO_UlgaInternetowa* wiersz = z.Wlasne()->PITO_UlgaInternetowa;
  wiersz->PITO_pp1UlgaInternetowa->SetValue(Zlote(300));
  wiersz->PITO_ppUlgaInternetowa->SetValue(true);
  z.Sprawdz();
  EXPECT_EQ(wiersz->Value(), 0);
  // An amount was claimed and refused, so the row shows 0; staying empty would look as if nothing
  // had been typed.
  EXPECT_FALSE(wiersz->Empty());
  // This notice hangs on the row, whereas the notice about the 760 limit hangs on the input.
  // Looking for it on the input would miss it.
  EXPECT_EQ(Komunikaty(wiersz, errInfo),
            (std::vector<std::string>{
                Tekst("Odliczenie wydatków poniesionych z tytułu użytkowania sieci Internet %s nie "
                      "przysługuje, ponieważ zaznaczono kwadrat w poz. %s.",
                      {"podatnika", wiersz->PITO_ppUlgaInternetowa->NumerPola()})}));
}

// Two limits meet in the internet row and the lower one wins. The typed 700 is under 760, so any
// cut must come from the income left.
TEST(PITOOdliczeniaOdDochodu, BelowTheInternetLimitTheIncomeLeftCaps) {
  PIT37 z(Zlote(1000), 0);  // cap 1 000
  // Uses up 600 of the income in a row above without touching the 6 %, which would be 60 here and
  // would not reduce the income enough.
  z.Darowizna(1, 1)->PITO_ppDarowiznaOdrebneUstawyKw->SetValue(Zlote(600));
  pito::TPITO_UlgaInternetowa* wiersz = z.Wlasne()->PITO_UlgaInternetowa;
  wiersz->PITO_pp1UlgaInternetowa->SetValue(Zlote(700));
  z.Sprawdz();
  EXPECT_EQ(wiersz->Value(), Zlote(400));  // 1 000 − 600 < 760
  // The notice names the limit that was applied, so the income wording appears and the text about
  // 760 zł does not.
  EXPECT_EQ(Komunikaty(wiersz->PITO_pp1UlgaInternetowa, errInfo),
            (std::vector<std::string>{
                Tekst(kDochodPIT37Pomniejszone,
                      {"podatnika", wiersz->PITO_pp1UlgaInternetowa->NumerPola(), "podatnika"})}));
  // Rows above using up more than the income: nothing is left.
  z.Darowizna(1, 1)->PITO_ppDarowiznaOdrebneUstawyKw->SetValue(Zlote(1200));
  z.Licz();
  // The donation row can take at most the income of 1 000 out of the 1 200 given, which leaves 0
  // here and not −200.
  EXPECT_EQ(wiersz->Value(), 0);
}

// A fixture of its own keeps the IKZE amounts apart from the internet ones; the shape of the cases
// is the same.
class PITOIKZE : public ::testing::TestWithParam<PrzypadekLimitu> {};

TEST_P(PITOIKZE, IKZEPaymentsAreCappedAtTheLimitOf2018) {
  const PrzypadekLimitu& p = GetParam();
  // Income well above the IKZE limit, so that the yearly limit alone can cut the row.
  PIT37 z(Zlote(80000), 0);
  pito::TPITO_WplatyNaIKZE* wiersz = z.Wlasne()->PITO_WplatyNaIKZE;
  wiersz->PITO_ppWplatyNaIKZE->SetValue(p.kwota);
  z.Sprawdz();
  EXPECT_EQ(wiersz->Value(), p.wiersz);
  // The text quotes the number of the row, while the notice itself is attached to the input. The
  // limit is written with a decimal comma and no space between thousands.
  const std::vector<std::string> oczekiwane =
      p.przycieto
          ? std::vector<std::string>{Tekst("W poz. %s kwotę wpłat %s na indywidualne konto "
                                           "zabezpieczenia emerytalnego (IKZE) skorygowano do "
                                           "górnego limitu %s zł.",
                                           {wiersz->NumerPola(), "podatnika", "5331,60"})}
          : std::vector<std::string>{};
  EXPECT_EQ(Komunikaty(wiersz->PITO_ppWplatyNaIKZE, errInfo), oczekiwane);
}

// 1.2 × 4 443 = 5 331,60
INSTANTIATE_TEST_SUITE_P(Limit2018, PITOIKZE,
                         ::testing::Values(PrzypadekLimitu{Zlote(5000), Zlote(5000), false},
                                           PrzypadekLimitu{Zlote(5331) + 6000, Zlote(5331) + 6000,
                                                           false},
                                           PrzypadekLimitu{Zlote(6000), Zlote(5331) + 6000, true}));

// ---------------------------------------------------------------------------
// Rehabilitation

TEST(PITOOdliczeniaOdDochodu, OnlyMedicineAbove100ZlotyAMonthIsDeducted) {
  // The argument of Leki is the month, 3 for March. The 100 zł is taken off each month separately:
  // from the sum of 430 a single 100 would leave 330, while month by month 150 remains.
  PIT37 z(Zlote(50000), 0);
  pito::TPITO_pp1Rehabilitacyjne* rehabilitacja =
      z.Wlasne()->PITO_Rehabilitacyjne->PITO_pp1Rehabilitacyjne;
  rehabilitacja->Leki(3)->SetValue(Zlote(80));
  rehabilitacja->Leki(4)->SetValue(Zlote(100));
  rehabilitacja->Leki(5)->SetValue(Zlote(250));
  z.Licz();
  EXPECT_EQ(rehabilitacja->LekiDoOdliczenia(3)->Value(), 0);  // 80 ≤ 100
  // March had spending, so it shows 0; June below had none and stays empty.
  EXPECT_FALSE(rehabilitacja->LekiDoOdliczenia(3)->Empty());
  EXPECT_EQ(rehabilitacja->LekiDoOdliczenia(4)->Value(), 0);           // 100 ≤ 100
  EXPECT_EQ(rehabilitacja->LekiDoOdliczenia(5)->Value(), Zlote(150));  // 250 − 100
  EXPECT_TRUE(rehabilitacja->LekiDoOdliczenia(6)->Empty());
  // 0 + 0 + 150. The 20 that March falls short of 100 do not reduce the excess of May.
  EXPECT_EQ(rehabilitacja->Value(), Zlote(150));
  EXPECT_EQ(z.Wlasne()->PITO_Rehabilitacyjne->Value(), Zlote(150));

  // Computed by the user: the program's amount is taken back and the field
  // waits for the user's entry.
  rehabilitacja->PITO_ppRehabNieObliczajAutomatem->SetValue(true);
  // The box takes effect with this computation: the 150 the program had put in for May disappears
  // here, before the user's amount is typed.
  z.Licz();
  EXPECT_TRUE(rehabilitacja->LekiDoOdliczenia(5)->Empty());
  rehabilitacja->LekiDoOdliczenia(5)->SetValue(Zlote(120));
  // Computed once more to show that the user's 120 stays and is not replaced by the 150 the
  // program would have found.
  z.Licz();
  EXPECT_EQ(rehabilitacja->LekiDoOdliczenia(5)->Value(), Zlote(120));
  EXPECT_EQ(rehabilitacja->Value(), Zlote(120));
}

// In the user's own computation the amounts are checked instead of being calculated, with
// different messages for too large a deduction and for a month that gives no right to one.
TEST(PITOOdliczeniaOdDochodu, AMedicineAmountToDeductAboveTheExcessIsReported) {
  PIT37 z(Zlote(50000), 0);
  pito::TPITO_pp1Rehabilitacyjne* rehabilitacja =
      z.Wlasne()->PITO_Rehabilitacyjne->PITO_pp1Rehabilitacyjne;
  // Set before the amounts, because the amounts to deduct are left to the user only in this mode.
  rehabilitacja->PITO_ppRehabNieObliczajAutomatem->SetValue(true);
  rehabilitacja->Leki(7)->SetValue(Zlote(180));
  rehabilitacja->LekiDoOdliczenia(7)->SetValue(Zlote(120));  // 180 − 100 = 80 < 120
  rehabilitacja->LekiDoOdliczenia(8)->SetValue(Zlote(10));   // nothing spent in August
  z.Sprawdz();
  EXPECT_EQ(Komunikaty(rehabilitacja->LekiDoOdliczenia(7), errMid),
            (std::vector<std::string>{
                "W danym miesiącu można odliczyć tylko nadwyżkę ponad 100,00 zł - jeśli nie "
                "odliczyłeś 100,00 zł przy innym PIT/O załączonym do PIT-28/PIT-28S to popraw "
                "kwotę."}));
  // A month with no spending entered counts as one below 100 zł, so the message differs from that
  // of July, where a smaller deduction would have been right.
  EXPECT_EQ(Komunikaty(rehabilitacja->LekiDoOdliczenia(8), errMid),
            (std::vector<std::string>{"Na leki wydano w danym miesiącu mniej niż 100,00 zł - "
                                      "odliczenie za dany miesiąc nie przysługuje."}));
  // The same month also gets a message of a lower level on the other field, the amount spent,
  // since that is where the entry is lacking.
  EXPECT_EQ(Komunikaty(rehabilitacja->Leki(8), errLow),
            (std::vector<std::string>{
                "Podano kwotę do odliczenia, a nie podano kwoty wydanej na leki za ten sam "
                "miesiąc."}));
}

// Shaped like the cases of a yearly limit, but the second amount belongs to a field of the
// rehabilitation details and not to a row of part B.
struct PrzypadekPsa {
  Currency kwota;
  Currency do_odliczenia;
  bool przycieto;
};

class PITOPiesAsystujacy : public ::testing::TestWithParam<PrzypadekPsa> {};

// The amount spent and the amount to deduct are two fields here: the user types the first, the
// program puts the limited amount in the second and the details add up the second.
TEST_P(PITOPiesAsystujacy, AGuideDogIsDeductedUpTo2280AYear) {
  const PrzypadekPsa& p = GetParam();
  PIT37 z(Zlote(50000), 0);
  pito::TPITO_pp1Rehabilitacyjne* rehabilitacja =
      z.Wlasne()->PITO_Rehabilitacyjne->PITO_pp1Rehabilitacyjne;
  rehabilitacja->PITO_PiesAsystujacy->SetValue(p.kwota);
  z.Sprawdz();
  EXPECT_EQ(rehabilitacja->PITO_PiesAsystujacyDoOdliczenia->Value(), p.do_odliczenia);
  // No other detail is filled in, so the sum of the details must equal the limited amount. With 3
  // 000 spent it is 2 280.
  EXPECT_EQ(rehabilitacja->Value(), p.do_odliczenia);
  const std::vector<std::string> oczekiwane =
      p.przycieto ? std::vector<std::string>{"Skorygowano odliczenia rehabilitacyjne podatnika "
                                             "dotyczące psa asystującego do limitu 2280 zł."}
                  : std::vector<std::string>{};
  EXPECT_EQ(Komunikaty(rehabilitacja->PITO_PiesAsystujacy, errInfo), oczekiwane);
  // The limit over several annexes has its own message of a higher level. With a single annex it
  // must stay silent, even when 3 000 was typed and cut.
  EXPECT_TRUE(Komunikaty(rehabilitacja->PITO_PiesAsystujacy, errMid).empty());
}

// Under, at and over the limit; exactly 2 280 is deducted in full and without a notice.
INSTANTIATE_TEST_SUITE_P(Limit2018, PITOPiesAsystujacy,
                         ::testing::Values(PrzypadekPsa{Zlote(2000), Zlote(2000), false},
                                           PrzypadekPsa{Zlote(2280), Zlote(2280), false},
                                           PrzypadekPsa{Zlote(3000), Zlote(2280), true}));

TEST(PITOOdliczeniaOdDochodu, TheGuideDogLimitCountsThePersonsAnnexesOnEveryReturn) {
  // The taxpayer claims the dog on the PIT/O of the PIT-37 and again on the
  // PIT/O of the PIT-28: 2 000 + 2 000 = 4 000 above 2 280.
  pito_wspolne::TestPIT28 model_pit28;
  PIT37 z(Zlote(50000), 0);
  // The second return joins the same set as the PIT-37 and belongs to the same person, which is
  // what lets their annexes be added together.
  auto* pit28 = static_cast<pito_wspolne::TPIT28*>(z.zestaw->AddForm("TPIT28", kdPod));
  // A static_cast keeps a null pointer null, so the check works after the cast. ASSERT stops the
  // test here, because the next lines go through the pointer.
  ASSERT_NE(pit28, nullptr);
  pito::TPITO* na_pit28 = pit28->DodajPITO();
  ASSERT_NE(na_pit28, nullptr);
  pito::TPITO_pp1Rehabilitacyjne* na_pit37 =
      z.Wlasne()->PITO_Rehabilitacyjne->PITO_pp1Rehabilitacyjne;
  pito::TPITO_pp1Rehabilitacyjne* drugi =
      z.Odliczenia(1, na_pit28)->PITO_Rehabilitacyjne->PITO_pp1Rehabilitacyjne;
  na_pit37->PITO_PiesAsystujacy->SetValue(Zlote(2000));
  z.Sprawdz();
  // The first 2 000 is within the limit on its own, which shows that the message further down
  // comes from the second annex.
  EXPECT_TRUE(Komunikaty(na_pit37->PITO_PiesAsystujacy, errMid).empty());

  drugi->PITO_PiesAsystujacy->SetValue(Zlote(2000));
  z.Sprawdz();
  // Over several annexes the excess is reported but not cut: each annex is under 2 280 by itself
  // and keeps its full 2 000.
  EXPECT_EQ(drugi->PITO_PiesAsystujacyDoOdliczenia->Value(), Zlote(2000));
  const std::vector<std::string> przekroczenie = {
      "Odliczenia rehabilitacyjne dotyczące psa asystującego przekraczają 2280 zł - z "
      "wprowadzonych danych wynika, że łącznie na wszystkich PIT/O podatnik chce odliczyć więcej "
      "niż limit."};
  // Both annexes carry the message, so the user meets it on whichever of the two returns is open.
  EXPECT_EQ(Komunikaty(na_pit37->PITO_PiesAsystujacy, errMid), przekroczenie);
  EXPECT_EQ(Komunikaty(drugi->PITO_PiesAsystujacy, errMid), przekroczenie);

  // The other spouse's half is another person: it does not count.
  drugi->PITO_PiesAsystujacy->SetValue(Zlote(200));
  // The taxpayer now has 2 000 + 200 = 2 200, under the limit. Were the spouse's 2 000 added, it
  // would be 4 200 and the message would remain.
  z.Odliczenia(2, na_pit28)
      ->PITO_Rehabilitacyjne->PITO_pp1Rehabilitacyjne->PITO_PiesAsystujacy->SetValue(Zlote(2000));
  z.Sprawdz();
  EXPECT_TRUE(Komunikaty(na_pit37->PITO_PiesAsystujacy, errMid).empty());
}

// ---------------------------------------------------------------------------
// New technologies, other deductions, the total

TEST(PITOOdliczeniaOdDochodu, NewTechnologiesAreNotDeductedOnAPIT37) {
  // A PIT-37 with income but no business activity, the only income from which this deduction may
  // be taken.
  PIT37 z(Zlote(50000), 0);
  pito::TPITO_Technologie* wiersz = z.Wlasne()->PITO_Technologie;
  wiersz->PITO_pp1Technologie->SetValue(Zlote(1000));
  z.Sprawdz();
  // The amount stays in the row although the deduction is not due. The program warns and leaves
  // the correction to the user.
  EXPECT_EQ(wiersz->Value(), Zlote(1000));
  EXPECT_EQ(Komunikaty(wiersz->PITO_pp1Technologie, errMid),
            (std::vector<std::string>{"Kwotę wydatków podatnika na nabycie nowych technologii "
                                      "można odliczyć tylko od dochodów osiągniętych z "
                                      "pozarolniczej działalności gospodarczej."}));
}

// Here the business income is the yardstick, not the income left. The claim of 1 000 fits easily
// in the cap of 20 000 and is still above the 800 from business.
TEST(PITOOdliczeniaOdDochodu, NewTechnologiesAboveTheBusinessIncomeOfAPIT36AreReported) {
  ZeznanieZPITO z(rroPodatnika, true);
  pito_wspolne::Wpisz(z.Straty(kdPod)->PIT36_DochodPoOdliczenCzesc, Zlote(20000));
  pito_wspolne::Wpisz(z.pit->DochodyDG->DochodyOsoby(kdPod)->PIT36_DochodDG, Zlote(800));
  pito::TPITO_Technologie* wiersz = z.Odliczenia(1)->PITO_Technologie;
  wiersz->PITO_pp1Technologie->SetValue(Zlote(1000));
  z.Sprawdz();
  EXPECT_EQ(wiersz->Value(), Zlote(1000));
  // The message hangs on the row and quotes its number, while on a PIT-37 it is found on the
  // input.
  EXPECT_EQ(Komunikaty(wiersz, errMid),
            (std::vector<std::string>{
                Tekst("Kwota w poz. %s przekracza kwotę dochodu uzyskanego przez %s z "
                      "pozarolniczej działalności gospodarczej (wykazaną w części %s na "
                      "PIT-36/PIT-36S).",
                      {wiersz->NumerPola(), "podatnika", "D.1"})}));
}

// Kind and amount depend on each other in both directions: either one without the other brings a
// message on the field that is missing.
TEST(PITOOdliczeniaOdDochodu, OtherDeductionsNeedTheirKindAndTheirAmount) {
  PIT37 z(Zlote(50000), 0);
  pito::TPITO_InneUlgiOdDochodu* wiersz = z.Wlasne()->PITO_InneUlgiOdDochodu;
  // The amount belongs to a person's half, but the description is a field of the annex itself,
  // reached through z.zal.
  wiersz->PITO_pp1InneUlgiOdDochodu->SetValue(Zlote(300));
  z.Sprawdz();
  EXPECT_EQ(Komunikaty(z.zal->PITO_InneUlgiOdDochodu_opis, errMid),
            (std::vector<std::string>{"Nie podano rodzaju ulgi."}));
  // Cleared rather than set to 0, so that the second half of the test has a kind with no amount at
  // all.
  wiersz->PITO_pp1InneUlgiOdDochodu->SetEmpty(true);
  z.zal->PITO_InneUlgiOdDochodu_opis->SetValue("ulga termomodernizacyjna");
  z.Sprawdz();
  // The first message must go once the kind is given; the remaining one moves to the amount.
  EXPECT_TRUE(Komunikaty(z.zal->PITO_InneUlgiOdDochodu_opis, errMid).empty());
  EXPECT_EQ(Komunikaty(wiersz->PITO_pp1InneUlgiOdDochodu, errMid),
            (std::vector<std::string>{Tekst("Nie podano kwoty ulgi w poz. %s.",
                                            {wiersz->PITO_pp1InneUlgiOdDochodu->NumerPola()})}));
}

TEST(PITOOdliczeniaOdDochodu, TheTotalAddsTheRowsAndTheRowsShareTheCap) {
  PIT37 z(Zlote(3000), 0);  // cap 3 000, 6 % = 180
  // Under the 6 % of 180, so this row is uncut and counts in full against the income.
  z.Darowizna(1, 1)->PITO_ppDarowiznaLimitowanaPozytekPublicznyKw->SetValue(Zlote(100));
  z.Wlasne()
      ->PITO_Rehabilitacyjne->PITO_pp1Rehabilitacyjne->PITO_OdliczeniaRehabilitacyjneBezLimitu
      ->SetValue(Zlote(1500));
  z.Wlasne()->PITO_ZwrotSwiadczen->PITO_pp1ZwrotSwiadczen->SetValue(Zlote(400));
  z.Wlasne()->PITO_UlgaInternetowa->PITO_pp1UlgaInternetowa->SetValue(Zlote(760));
  // Far below the yearly IKZE limit, so a cut of this row can only come from the income left.
  z.Wlasne()->PITO_WplatyNaIKZE->PITO_ppWplatyNaIKZE->SetValue(Zlote(1000));
  z.Licz();
  // 100 + 1 500 + 400 + 760 = 2 760; the IKZE row gets 3 000 − 2 760 = 240
  EXPECT_EQ(z.Wlasne()->PITO_WplatyNaIKZE->Value(), Zlote(240));
  // 2 760 + 240. Because each row gets at most what the rows above leave, the total ends at the
  // cap, although 3 760 was claimed.
  EXPECT_EQ(z.Wlasne()->PITO_RazemOdliczeniaOdDochodu->Value(), Zlote(3000));
  // Nothing claimed: the total stays empty.
  ZeznanieZPITO pusty;
  EXPECT_TRUE(pusty.Odliczenia(1)->PITO_RazemOdliczeniaOdDochodu->Empty());
}

// ---------------------------------------------------------------------------
// The spouse's half

TEST(PITOOdliczeniaOdDochodu, TheSpousesHalfCountsOnlyWithJointTaxation) {
  // Individual settlement: the taxpayer is taxed individually, the spouse's
  // half is not computed.
  ZeznanieZPITO osobno(rroPodatnika);
  // The spouse has income here, so the empty fields below come from the way of settling and not
  // from a lack of income.
  osobno.DochodPIT37(kdMal, Zlote(30000), Zlote(1000));
  pito::TOdliczeniaOdDochodu* pominiety = osobno.Odliczenia(2);
  pominiety->PITO_UlgaInternetowa->PITO_pp1UlgaInternetowa->SetValue(Zlote(500));
  osobno.Licz();
  // Empty and not 0, although 500 was typed: a half that takes no part gives no result.
  EXPECT_TRUE(pominiety->PITO_UlgaInternetowa->Empty());
  EXPECT_TRUE(pominiety->PITO_MaxKwOdliczeniaOdDochodu->Empty());

  // Spouses settling jointly are taxed jointly: both halves are computed.
  ZeznanieZPITO razem(rroMalzonkowRazem);
  razem.DochodPIT37(kdPod, Zlote(40000), 0);
  // The same income as in the first part, so the way of settling is what makes the difference.
  razem.DochodPIT37(kdMal, Zlote(30000), Zlote(1000));
  pito::TOdliczeniaOdDochodu* malzonek = razem.Odliczenia(2);
  malzonek->PITO_UlgaInternetowa->PITO_pp1UlgaInternetowa->SetValue(Zlote(500));
  razem.Licz();
  // The cap comes from the spouse's own income and contributions; the taxpayer's 40 000 is not
  // added.
  EXPECT_EQ(malzonek->PITO_MaxKwOdliczeniaOdDochodu->Value(), Zlote(29000));  // 30 000 − 1 000
  EXPECT_EQ(malzonek->PITO_UlgaInternetowa->Value(), Zlote(500));
  EXPECT_EQ(malzonek->PITO_RazemOdliczeniaOdDochodu->Value(), Zlote(500));
  // The return reads each person's total from the first annex.
  TZapytaniaPITO* zapytania = razem.zal;
  // Pointers are compared, not amounts: the return must get the field of the first annex itself,
  // and a field with an equal value would not do.
  EXPECT_EQ(zapytania->RazemOdliczeniaOdDochodu(kdMal), malzonek->PITO_RazemOdliczeniaOdDochodu);
  // Holds for the taxpayer too, who claims nothing here: the field is handed over even without a
  // deduction in it.
  EXPECT_EQ(zapytania->RazemOdliczeniaOdDochodu(kdPod),
            razem.Odliczenia(1)->PITO_RazemOdliczeniaOdDochodu);
}

// ---------------------------------------------------------------------------
// On a PIT-28 the deductions are taken from revenue (art. 11 ust. 1 of the
// flat-rate tax act): the revenue, less the losses of earlier years and the
// social contributions, caps every row; the three limited donations are
// capped at 6 % of the revenue.

using pito_wspolne::PIT28ZPITO;

struct TLimityPIT28 {
  const char* opis;
  // The revenue that both limits start from.
  Currency przychod;
  // A second kind of revenue, added to the first in the cap as well as in the base of the 6 %.
  Currency art17;
  // Taken off the cap but not off the base of the 6 %, just like the contributions that follow.
  Currency straty;
  Currency skladki;
  // Revenue of both kinds less losses and contributions, and 0 when these are larger.
  Currency limit_dochodu;
  // Counted from the revenue before any reduction, so it can be higher than the cap: 180 against 0
  // in the last case.
  Currency szesc_procent;
};

class PITOLimityPIT28 : public ::testing::TestWithParam<TLimityPIT28> {};

// Same two fields of the annex as on a PIT-37, fed from other figures of the return. Only the
// first half is computed, as a PIT-28 has one owner.
TEST_P(PITOLimityPIT28, TheCapsComeFromTheRevenueOfThePIT28) {
  const TLimityPIT28& p = GetParam();
  PIT28ZPITO z;
  z.Przychod(p.przychod, p.art17, p.straty, p.skladki);
  z.Licz();
  EXPECT_EQ(z.Odliczenia()->PITO_MaxKwOdliczeniaOdDochodu->Value(), p.limit_dochodu);
  // Matters for the case with losses above the revenue: a cap of 0 must still be a number, since
  // an empty one would look like a return without revenue.
  EXPECT_FALSE(z.Odliczenia()->PITO_MaxKwOdliczeniaOdDochodu->Empty());
  EXPECT_EQ(z.Odliczenia()->PITO_Limit6ProcDarowizn->Value(), p.szesc_procent);
  // The other half takes no part on a PIT-28.
  EXPECT_TRUE(z.Odliczenia(2)->PITO_MaxKwOdliczeniaOdDochodu->Empty());
  EXPECT_TRUE(z.Odliczenia(2)->PITO_Limit6ProcDarowizn->Empty());
}

// Each case brings in one more effect: plain revenue, the second revenue with both reductions,
// rounding to whole groszy and the floor at 0.
INSTANTIATE_TEST_SUITE_P(
    Przychody, PITOLimityPIT28,
    ::testing::Values(
        // 100 000; 6 % × 100 000 = 6 000
        TLimityPIT28{"revenue only", Zlote(100000), 0, 0, 0, Zlote(100000), Zlote(6000)},
        // 100 000 + 20 000 − (10 000 + 5 000) = 105 000; 6 % × 120 000 = 7 200
        TLimityPIT28{"with art. 17, losses and contributions", Zlote(100000), Zlote(20000),
                     Zlote(10000), Zlote(5000), Zlote(105000), Zlote(7200)},
        // 1 234,56 − 234,56 = 1 000; 6 % × 1 234,56 = 74,0736 → 74,07
        TLimityPIT28{"grosze", Zlote(1234) + 5600, 0, 0, Zlote(234) + 5600, Zlote(1000),
                     Zlote(74) + 700},
        // 3 000 − (2 500 + 1 000) = −500 → 0; 6 % × 3 000 = 180
        TLimityPIT28{"losses above the revenue", Zlote(3000), 0, Zlote(2500), Zlote(1000), 0,
                     Zlote(180)}));

TEST(PITOOdliczeniaOdDochodu, OnAPIT28IKZEPaymentsAreCappedAtTheLimitOf2018) {
  PIT28ZPITO z;
  // The revenue of art. 17, the losses and the contributions are left out and count as nothing, so
  // the cap is the full 100 000.
  z.Przychod(Zlote(100000));
  pito::TPITO_WplatyNaIKZE* wiersz = z.Odliczenia()->PITO_WplatyNaIKZE;
  wiersz->PITO_ppWplatyNaIKZE->SetValue(Zlote(6000));
  z.Sprawdz();
  // 1.2 × 4 443 = 5 331,60 below the revenue of 100 000
  EXPECT_EQ(wiersz->Value(), Zlote(5331) + 6000);
  // Word for word the notice of a PIT-37, since the yearly IKZE limit does not depend on the
  // return the annex is attached to.
  EXPECT_EQ(Komunikaty(wiersz->PITO_ppWplatyNaIKZE, errInfo),
            std::vector<std::string>{Tekst("W poz. %s kwotę wpłat %s na indywidualne konto "
                                           "zabezpieczenia emerytalnego (IKZE) skorygowano do "
                                           "górnego limitu %s zł.",
                                           {wiersz->NumerPola(), "podatnika", "5331,60"})});
  // The single row filled in makes up the whole total, and it enters with the limited amount and
  // not with the 6 000 typed.
  EXPECT_EQ(z.Odliczenia()->PITO_RazemOdliczeniaOdDochodu->Value(), Zlote(5331) + 6000);
  // The PIT-28 reads the owner's total of the first annex.
  EXPECT_EQ(static_cast<TZapytaniaPITO*>(z.zal)->RazemOdliczeniaOdDochodu(kdPod),
            z.Odliczenia()->PITO_RazemOdliczeniaOdDochodu);
}

TEST(PITOOdliczeniaOdDochodu, OnAPIT28TheDonationsAreCappedAt6PercentOfTheRevenue) {
  PIT28ZPITO z;
  // The second amount is the revenue of art. 17. Without it in the base the limit would be 600 and
  // not 720.
  z.Przychod(Zlote(10000), Zlote(2000));
  // Goes down by hand to the same kind of field that Darowizna finds in the PIT-37 tests: donee
  // block 1, person 1.
  z.zal->InformacjaOObdarowanym(1)
      ->PITO_KwotaDarowiznyMalzonkow->GetKwotaDarowizny(1)
      ->PITO_KwotaDarowizny->PITO_ppDarowiznaLimitowanaPozytekPublicznyKw->SetValue(Zlote(1000));
  z.Sprawdz();
  pito::TPITO_DarowiznaLimitowanaPozytekPubliczny* wiersz =
      z.Odliczenia()->PITO_DarowiznaLimitowanaPozytekPubliczny;
  // 6 % × (10 000 + 2 000) = 720 below the revenue of 12 000
  EXPECT_EQ(wiersz->Value(), Zlote(720));
  TPFKwotowe* wejscie = wiersz->PITO_pp1DarowiznaLimitowanaPozytekPubliczny;
  // The notice quotes two fields, as the base is the sum of two revenues. The person is a fixed
  // word here, so the places to fill hold just field numbers.
  EXPECT_EQ(Komunikaty(wejscie, errInfo),
            std::vector<std::string>{
                Tekst("Skorygowano kwotę odliczenia podatnika z poz. %s do wysokości 6% przychodu "
                      "podatnika z poz. %s i %s zeznania PIT-28/PIT-28S.",
                      {wejscie->NumerPola(), z.pit->PIT28_RazemOgolemPrzychody->NumerPola(),
                       z.pit->PIT28_Art17PrzychodyOgolem->NumerPola()})});
}

TEST(PITOOdliczeniaOdDochodu, OnAPIT28TheRowsShareTheRevenueLeft) {
  PIT28ZPITO z;
  // 2 000 − (300 + 700) = 1 000 to deduct from.
  z.Przychod(Zlote(2000), 0, Zlote(300), Zlote(700));
  pito::TOdliczeniaOdDochodu* wlasne = z.Odliczenia();
  // 1 200 + 400 = 1 600 are claimed against the 1 000 left, so the first row is cut and the second
  // gets nothing.
  wlasne->PITO_ZwrotSwiadczen->PITO_pp1ZwrotSwiadczen->SetValue(Zlote(1200));
  wlasne->PITO_InneUlgiOdDochodu->PITO_pp1InneUlgiOdDochodu->SetValue(Zlote(400));
  z.Sprawdz();
  // Row 6: 1 200 above 1 000 → 1 000; row 10: 1 000 − 1 000 = 0 left.
  EXPECT_EQ(wlasne->PITO_ZwrotSwiadczen->Value(), Zlote(1000));
  EXPECT_EQ(wlasne->PITO_InneUlgiOdDochodu->Value(), 0);
  // Equal to the revenue left. The rows between the two, internet and IKZE among them, are empty
  // and take no part of it.
  EXPECT_EQ(wlasne->PITO_RazemOdliczeniaOdDochodu->Value(), Zlote(1000));
  TPFKwotowe* zwrot = wlasne->PITO_ZwrotSwiadczen->PITO_pp1ZwrotSwiadczen;
  // The first filled row meets the whole 1 000, so the notice ends at the return and does not
  // mention rows above.
  EXPECT_EQ(Komunikaty(zwrot, errInfo),
            std::vector<std::string>{Tekst(
                "Skorygowano kwotę odliczenia podatnika z poz. %s do wysokości przychodu "
                "podatnika po odliczeniu strat i składek na ubezpieczenia społeczne z zeznania "
                "PIT-28/PIT-28S.",
                {zwrot->NumerPola()})});
  TPFKwotowe* inne = wlasne->PITO_InneUlgiOdDochodu->PITO_pp1InneUlgiOdDochodu;
  // The same text with the longer ending, since here the row above had already used up what could
  // be deducted.
  EXPECT_EQ(Komunikaty(inne, errInfo),
            std::vector<std::string>{Tekst(
                "Skorygowano kwotę odliczenia podatnika z poz. %s do wysokości przychodu "
                "podatnika po odliczeniu strat i składek na ubezpieczenia społeczne z zeznania "
                "PIT-28/PIT-28S pomniejszonego o odliczenia z wierszy powyższych części B.",
                {inne->NumerPola()})});
}

}  // namespace
}  // namespace calc::test::pito_dochod
