// The PIT/D annex: the three acquired-rights housing reliefs, their parts
// for the PIT-28 and the PIT-36/PIT-37, the spouses' shares and the
// annex's checks. The reliefs follow the acquired-rights rules kept by
// art. 26b and 27a of the PIT act as in force until 2006 (art. 3 and 4 of
// the act of 16 November 2006 amending it): interest on a loan taken in
// 2002-2006 for one's own housing, deductible on the part of the loan up to
// the limit of the year the investment was completed (189 000 zł for
// 2002-2007, 212 870 zł for 2008, 264 810 zł for 2010, 325 990 zł from
// 2011); the housing expenses within the 1992 limits; and 30 % of the
// payments into a housing savings fund within what is left of its limit.
#include "calc/forms/pitd/pitd.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/forms/pit2k/pit2k.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "support/pit_skala_test_support.h"
#include "support/pito_test_support.h"

namespace calc::test::pitd {
namespace {

using pito_wspolne::Komunikaty;
using pito_wspolne::Tekst;

// An amount in grosze.
constexpr Currency Gr(std::int64_t pGrosze) { return pGrosze * 100; }

// A person's PIT-37 with a PIT/D, in a set of the settlement kind.
struct ZeznanieZPITD {
  // Builds the set, takes the person's return, marks it as a PIT-37 and hangs a PIT/D on it. The
  // order matters: the annex is added through the return, so pit has to be there before d. The
  // closing calculation lets each test start from a calculated, still empty annex. Only the
  // joint-settlement test passes a kind other than the default.
  explicit ZeznanieZPITD(TEnumRodzajRozliczenia pRodzaj = rroPodatnika) : zestaw(pRodzaj) {
    pit = zestaw.PIT(kdPod);
    pit->PITSkala_CzymJestem->JestemPIT37->Check();
    d = static_cast<TPITD*>(pit->VaxoD->AddPITD());
    zestaw.Licz();
  }
  // Calculates without asking for the checks. Tests that read only amounts use this one, and tests
  // that read messages call Sprawdz. Several tests also read amounts straight after Sprawdz with
  // no Licz in between, so they rely on the full check bringing the amounts up to date as well.
  void Licz() const { zestaw.Licz(); }
  void Sprawdz() const { zestaw.Sprawdz(); }

  // The interest position is both the result and the holder of its inputs: its own Value is the
  // relief, and the pp fields below it are what the relief is calculated from.
  TPITD_OdliczOdDoch_Odsetki* Odsetki() const { return d->PITD_OdliczOdDoch_Odsetki; }
  // The interest sub-positions; an empty optional leaves a position empty.
  void Kredyt(std::optional<std::int32_t> pRok, std::optional<Currency> pKredyt,
              std::optional<Currency> pOdsetki, std::optional<Currency> pNiepodlegajace = {},
              std::optional<Currency> pWydatki = {}) const {
    // A given optional is written and an empty one is skipped, not cleared. A second call on the
    // same fixture would therefore keep values set by the first. Skipping also keeps "empty" apart
    // from "0 zł", which the relief treats differently.
    if (pRok) Odsetki()->PITD_ppRokZakonczeniaInwestycji->SetValue(*pRok);
    if (pKredyt) Odsetki()->PITD_ppKwotaKredytu->SetValue(*pKredyt);
    if (pOdsetki) Odsetki()->PITD_ppKwotaZaplaconychOdsetek->SetValue(*pOdsetki);
    if (pNiepodlegajace)
      Odsetki()->PITD_ppKwotaKredytuNaWydatkiNiePodlOdlicz->SetValue(*pNiepodlegajace);
    if (pWydatki) Odsetki()->PITD_ppLacznaKwotaPoniesionychWydatkow->SetValue(*pWydatki);
    // Calculates at the end, so a caller can read the relief right after Kredyt. Inputs set
    // afterwards need another Licz or Sprawdz.
    Licz();
  }
  // One spouse's share in one split of the annex. Place 1 is the taxpayer and place 2 the spouse,
  // counted from 1 as in Osoba.
  TPITD_Udzial* Udzial(TPodzialPITD pPodzial, int pMiejsce) const {
    return d->UdzialOsoby(pPodzial, pMiejsce);
  }
  TPITD_DaneIdentyfikacyjneOsobyFizycznej* Osoba(int pMiejsce) const {
    return d->PITD_DaneIdentyfikacyjne->DaneIdentyfikacyjne(pMiejsce);
  }
  // Gives the spouse a surname and a first name only, which is already enough for the annex to
  // count the second person as filled in. Nothing is calculated here, so the caller has to run
  // Licz or Sprawdz before reading results.
  void DaneMalzonka() const {
    Osoba(2)->Nazwisko->SetAsText("Nowak");
    Osoba(2)->PierwszeImie->SetAsText("Anna");
  }

  // The set is declared first and is the only member built from the constructor's argument. The
  // two pointers below refer to forms obtained through it and are never deleted here, so they must
  // not be used after the fixture is gone.
  pit_skala::Zestaw zestaw;
  TPITSkala* pit = nullptr;
  TPITD* d = nullptr;
};

// ---------------------------------------------------------------------------
// Interest on a housing loan

struct PrzypadekOdsetek {
  // Printed with a failed expectation, because the parameterised cases all share one test body.
  const char* opis;
  std::optional<std::int32_t> rok;
  // In the order K, O, N, W of the case notes: the loan, the interest paid, the part of the loan
  // for non-deductible expenses, and the total expenses. An empty optional means the position is
  // never filled in, which is not the same case as 0.
  std::optional<Currency> kredyt, odsetki, niepodlegajace, wydatki;
  std::optional<Currency> ulga;  // empty: the relief stays empty
};

// Carries only the parameter type. Each case builds its own ZeznanieZPITD in the test body, so no
// input passes from one case to the next.
class PITDOdsetki : public ::testing::TestWithParam<PrzypadekOdsetek> {};

// Runs one row of the table: fill in the interest positions, calculate, and compare the relief
// with the expected amount or with an empty position.
TEST_P(PITDOdsetki, TheReliefFollowsTheLoanLimitOfTheCompletionYear) {
  const PrzypadekOdsetek& p = GetParam();
  ZeznanieZPITD z;
  z.Kredyt(p.rok, p.kredyt, p.odsetki, p.niepodlegajace, p.wydatki);
  // An expected 0 and an expected empty relief are different results. For a number the position
  // must also be non-empty, since the value alone might not tell a calculated 0 from a position
  // left blank.
  if (p.ulga) {
    EXPECT_EQ(z.Odsetki()->Value(), *p.ulga) << p.opis;
    EXPECT_FALSE(z.Odsetki()->Empty()) << p.opis;
  } else {
    EXPECT_TRUE(z.Odsetki()->Empty()) << p.opis;
  }
}

// The rows follow one rule. The interest is first reduced to O − N × O / W when N and W are both
// given and N is not above W. If the loan K exceeds the limit L of the year, the result is then
// multiplied by L / K. A year outside the range normally leaves the relief empty. The two 2001
// rows with N above W pin the exception, where a number comes out: the whole interest for a loan
// of 0, and 0 for a loan of 100 000.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, PITDOdsetki,
    ::testing::Values(
        // 325 990 × 10 000 / 400 000 = 8 149,75
        PrzypadekOdsetek{
            "loan above the limit", 2015, Zlote(400000), Zlote(10000), {}, {}, Gr(814975)},
        // the loan equals the 2015 limit: the whole interest
        PrzypadekOdsetek{
            "loan at the limit", 2015, Zlote(325990), Zlote(10000), {}, {}, Zlote(10000)},
        // 212 870 × 6 000 / 300 000 = 4 257,40
        PrzypadekOdsetek{"2008 limit", 2008, Zlote(300000), Zlote(6000), {}, {}, Gr(425740)},
        // 189 000 × 7 000 / 200 000 = 6 615
        PrzypadekOdsetek{"2005 limit", 2005, Zlote(200000), Zlote(7000), {}, {}, Zlote(6615)},
        // 8 000 − 50 000 × 8 000 / 250 000 = 8 000 − 1 600 = 6 400
        PrzypadekOdsetek{"non-deductible part", 2015, Zlote(200000), Zlote(8000), Zlote(50000),
                         Zlote(250000), Zlote(6400)},
        // 325 990 × (8 000 − 100 000 × 8 000 / 500 000) / 400 000
        //   = 325 990 × 6 400 / 400 000 = 5 215,84
        PrzypadekOdsetek{"non-deductible part and loan above the limit", 2015, Zlote(400000),
                         Zlote(8000), Zlote(100000), Zlote(500000), Gr(521584)},
        // 264 810 × 9 000 / 300 000 = 7 944,30 (N above W: N is ignored)
        PrzypadekOdsetek{"non-deductible part above the expenses", 2010, Zlote(300000), Zlote(9000),
                         Zlote(100), Zlote(50), Gr(794430)},
        // completed in 2001: no limit, no relief
        PrzypadekOdsetek{"completed before 2002", 2001, Zlote(100000), Zlote(5000), {}, {}, {}},
        PrzypadekOdsetek{
            "completed after the tax year", 2019, Zlote(100000), Zlote(5000), {}, {}, {}},
        // limit 0 and N above W: O for a loan of 0 (0 ≤ 0) ...
        PrzypadekOdsetek{"no limit, N above W, no loan", 2001, Zlote(0), Zlote(5000), Zlote(10),
                         Zlote(5), Zlote(5000)},
        // ... and 0 × 5 000 / 100 000 = 0 for any other loan
        PrzypadekOdsetek{"no limit, N above W, a loan", 2001, Zlote(100000), Zlote(5000), Zlote(10),
                         Zlote(5), Zlote(0)},
        // neither loan nor interest
        PrzypadekOdsetek{"nothing paid", 2015, {}, {}, {}, {}, {}}));

// The typed amount, 1 234,56 zł, wins over the calculation. Only a loan accompanies it, with
// neither year nor interest, so nothing else here could produce that figure. The calculation that
// follows must leave it unchanged.
TEST(PITDOdsetkiSamodzielnie, ASelfComputedAmountIsTheReliefEvenWithoutTheYear) {
  ZeznanieZPITD z;
  z.Odsetki()->PITD_ppKwotaUlgiObliczonaSamodzielnie->SetValue(Gr(123456));
  z.Odsetki()->PITD_ppKwotaKredytu->SetValue(Zlote(400000));
  z.Licz();
  EXPECT_EQ(z.Odsetki()->Value(), Gr(123456));
}

// A loan of 100 000 is below the limit of every year in the table, yet the interest is not granted
// in full. Without a year no limit can be chosen, so the relief stays empty and the message lands
// on the year's position.
TEST(PITDOdsetkiSamodzielnie, AmountsWithoutTheYearLeaveTheReliefEmptyAndAskForTheYear) {
  ZeznanieZPITD z;
  z.Kredyt({}, Zlote(100000), Zlote(5000));
  z.Sprawdz();
  EXPECT_TRUE(z.Odsetki()->Empty());
  EXPECT_EQ(Komunikaty(z.Odsetki()->PITD_ppRokZakonczeniaInwestycji, errMid),
            std::vector<std::string>{"Nie wpisano roku zakończenia inwestycji mieszkaniowej."});
}

// Tries the years just outside the range, 2001 and 2019, and then 2018, the last one accepted.
// Loan and interest are the same each time, so only the year can decide whether the message
// appears.
TEST(PITDOdsetkiSamodzielnie, TheYearOutsideTheRangeIsReported) {
  const std::string tekst =
      "Odliczenie stosuje się, jeżeli inwestycja dotyczy budynku mieszkalnego lub lokalu "
      "mieszkalnego, którego budowa została zakończona w latach 2002-2018.";
  for (std::int32_t rok : {2001, 2019}) {
    // A new set for each year, so the message found belongs to this year and not to the previous
    // pass.
    ZeznanieZPITD z;
    z.Kredyt(rok, Zlote(100000), Zlote(5000));
    z.Sprawdz();
    EXPECT_EQ(Komunikaty(z.Odsetki()->PITD_ppRokZakonczeniaInwestycji, errMid),
              std::vector<std::string>{tekst})
        << rok;
  }
  ZeznanieZPITD z;
  z.Kredyt(2018, Zlote(100000), Zlote(5000));
  z.Sprawdz();
  EXPECT_TRUE(Komunikaty(z.Odsetki()->PITD_ppRokZakonczeniaInwestycji, errMid).empty());
}

// N is given without W, so the proportion N / W cannot be formed. The check points at the missing
// W with a low-level message, and only the number of messages is compared, not the wording.
TEST(PITDOdsetkiSamodzielnie, NonDeductiblePartWithoutTotalExpensesIsReported) {
  ZeznanieZPITD z;
  z.Kredyt(2015, Zlote(100000), Zlote(5000), Zlote(10000), {});
  z.Sprawdz();
  EXPECT_EQ(Komunikaty(z.Odsetki()->PITD_ppLacznaKwotaPoniesionychWydatkow, errLow).size(), 1u);
  // Without both N and W the relief is the whole interest (loan under the limit).
  EXPECT_EQ(z.Odsetki()->Value(), Zlote(5000));
}

// The check reaches across two annexes of the same return: the completion year on the PIT/D is
// compared with the one on the PIT-2K. The steps change one input at a time and rerun the check,
// so the test also shows that an earlier message disappears once its cause is gone.
TEST(PITDOdsetkiSamodzielnie, TheYearDifferingFromThePIT2KIsReported) {
  ZeznanieZPITD z;
  // The PIT-2K is attached to the return, beside the PIT/D and not beneath it. The assertion after
  // the cast ends the test before a null pointer could be used.
  auto* pit2k = dynamic_cast<TPIT2K*>(z.pit->Vaxo2K->AddPIT2K());
  ASSERT_NE(pit2k, nullptr);
  pit2k->PIT2K_RokZakonczeniaBudowy->SetValue(2014);
  z.Kredyt(2015, Zlote(100000), Zlote(5000));
  z.Sprawdz();
  TPoleFormularza* rok = z.Odsetki()->PITD_ppRokZakonczeniaInwestycji;
  EXPECT_EQ(Komunikaty(rok, errMid),
            std::vector<std::string>{Tekst("Rok zakończenia inwestycji wpisany w poz. %s jest "
                                           "niezgodny z podanym w załączniku PIT-2K.",
                                           {rok->NumerPola()})});
  // The same year, or a self-computed relief, agrees with the PIT-2K.
  pit2k->PIT2K_RokZakonczeniaBudowy->SetValue(2015);
  z.Sprawdz();
  EXPECT_TRUE(Komunikaty(rok, errMid).empty());
  // An empty year on the PIT-2K states nothing to compare.
  pit2k->PIT2K_RokZakonczeniaBudowy->SetEmpty(true);
  z.Sprawdz();
  EXPECT_TRUE(Komunikaty(rok, errMid).empty());
  // Brings back the conflict of 2014 against 2015, so that the self-computed amount set next is
  // the only possible reason for the message to stay away.
  pit2k->PIT2K_RokZakonczeniaBudowy->SetValue(2014);
  z.Odsetki()->PITD_ppKwotaUlgiObliczonaSamodzielnie->SetValue(Zlote(1000));
  z.Sprawdz();
  EXPECT_TRUE(Komunikaty(rok, errMid).empty());
}

// ---------------------------------------------------------------------------
// Parts for the returns

TEST(PITDCzesci, TheInterestGoesToPIT36PIT37LessThePIT28Part) {
  ZeznanieZPITD z;
  z.Kredyt(2015, Zlote(400000), Zlote(10000));  // relief 8 149,75
  // With no PIT-28 part entered, the whole relief goes to the PIT-36/PIT-37.
  EXPECT_EQ(z.d->PITD_OdliczOdDoch_Odsetki_PIT36PIT37->Value(), Gr(814975));
  z.d->PITD_OdliczOdDoch_Odsetki_PIT28->SetValue(Zlote(3000));
  z.Sprawdz();
  // 8 149,75 − 3 000 = 5 149,75
  EXPECT_EQ(z.d->PITD_OdliczOdDoch_Odsetki_PIT36PIT37->Value(), Gr(514975));
  EXPECT_TRUE(Komunikaty(z.d->PITD_OdliczOdDoch_Odsetki_PIT28, errMid).empty());
}

// 8 149,75 − 9 000 would be negative, so the remaining part stops at 0. It is a filled-in 0 and
// not an empty position, because a relief does exist.
TEST(PITDCzesci, APIT28PartAboveTheReliefLeavesNothingAndIsReported) {
  ZeznanieZPITD z;
  z.Kredyt(2015, Zlote(400000), Zlote(10000));  // relief 8 149,75
  z.d->PITD_OdliczOdDoch_Odsetki_PIT28->SetValue(Zlote(9000));
  z.Sprawdz();
  EXPECT_EQ(z.d->PITD_OdliczOdDoch_Odsetki_PIT36PIT37->Value(), 0);
  EXPECT_FALSE(z.d->PITD_OdliczOdDoch_Odsetki_PIT36PIT37->Empty());
  TPFKwotowe* czesc = z.d->PITD_OdliczOdDoch_Odsetki_PIT28;
  // The message names the PIT-28 position twice, first as the amount that is too large and last as
  // the one to reduce, with the relief's position in between.
  EXPECT_EQ(Komunikaty(czesc, errMid),
            std::vector<std::string>{
                Tekst("Kwota z poz. %s jest większa od kwoty odliczeń z poz. "
                      "%s! Należy zmniejszyć kwotę z poz. %s.",
                      {czesc->NumerPola(), z.Odsetki()->NumerPola(), czesc->NumerPola()})});
}

TEST(PITDCzesci, WithNothingEnteredEveryTotalStaysEmpty) {
  ZeznanieZPITD z;
  // Goes through every split in kPodzialyPITD. The totals have to be empty and not 0, even though
  // the fixture has already calculated the annex once.
  for (TPodzialPITD podzial : kPodzialyPITD) EXPECT_TRUE(z.d->RazemPodzialu(podzial)->Empty());
  EXPECT_TRUE(z.d->PITD_OgolemDoOdliczeniaOdDochodu->Empty());
  EXPECT_TRUE(z.d->PITD_OgolemDoOdliczeniaOdPodatku->Empty());
}

// ---------------------------------------------------------------------------
// Housing expenses under acquired rights

struct PrzypadekWydatkow {
  // The limit the person is entitled to, the part of it already used, and the expenses of the
  // year. As with the interest cases, an empty optional leaves the position untouched.
  std::optional<Currency> przyslugujacy, wykorzystany, wydatki;
  std::optional<Currency> wynik;
};

class PITDWydatki : public ::testing::TestWithParam<PrzypadekWydatkow> {};

TEST_P(PITDWydatki, TheExpensesAreCutToTheLimitLeft) {
  const PrzypadekWydatkow& p = GetParam();
  ZeznanieZPITD z;
  TPITD_WydatkiMieszkaniowe* w = z.d->PITD_WydatkiMieszkaniowe;
  if (p.przyslugujacy) w->PITD_ppPrzyslugujacyLimitOdliczen->SetValue(*p.przyslugujacy);
  if (p.wykorzystany) w->PITD_ppWykorzystanyLimitOdliczen->SetValue(*p.wykorzystany);
  if (p.wydatki) w->PITD_ppPoniesioneWydatkiMieszkaniowe->SetValue(*p.wydatki);
  z.Licz();
  // An empty expected result means a blank position, which is checked separately because 0 is a
  // valid result of its own.
  if (p.wynik)
    EXPECT_EQ(w->Value(), *p.wynik);
  else
    EXPECT_TRUE(w->Empty());
}

// The result is the smaller of the expenses and the limit left, and the limit left never drops
// below 0: 40 000 − 45 000 counts as 0. A missing limit also counts as 0 and gives a filled-in 0,
// whereas missing expenses give an empty position whatever the limits are.
INSTANTIATE_TEST_SUITE_P(
    Przypadki, PITDWydatki,
    ::testing::Values(
        // 50 000 − 45 000 = 5 000 left, 8 000 spent: 5 000
        PrzypadekWydatkow{Zlote(50000), Zlote(45000), Zlote(8000), Zlote(5000)},
        // 3 000 spent within the 5 000 left
        PrzypadekWydatkow{Zlote(50000), Zlote(45000), Zlote(3000), Zlote(3000)},
        // used more than available: nothing
        PrzypadekWydatkow{Zlote(40000), Zlote(45000), Zlote(3000), Zlote(0)},
        // no limit given: nothing
        PrzypadekWydatkow{{}, {}, Zlote(3000), Zlote(0)},
        // no expenses: empty
        PrzypadekWydatkow{Zlote(50000), Zlote(45000), {}, {}}));

TEST(PITDWydatkiMieszkaniowe, CuttingToTheLimitIsAnnouncedUnderTheFullCheck) {
  ZeznanieZPITD z;
  TPITD_WydatkiMieszkaniowe* w = z.d->PITD_WydatkiMieszkaniowe;
  w->PITD_ppPrzyslugujacyLimitOdliczen->SetValue(Zlote(50000));
  w->PITD_ppWykorzystanyLimitOdliczen->SetValue(Zlote(45000));
  w->PITD_ppPoniesioneWydatkiMieszkaniowe->SetValue(Zlote(8000));
  // Uncovered deductions enter the same acquired-rights total as the housing expenses, so the
  // total below shows both parts: the 5 000 left of the limit and these 1 200.
  z.d->PITD_OdliczBezPokryciaWDochodzie->SetValue(Zlote(1200));
  z.d->PITD_WydatkiMieszkaniowe_opis->SetAsText("remont");
  z.Sprawdz();
  // The note is attached to the position with the expenses as entered, 8 000, while the reduced 5
  // 000 is the value of the parent position. It is only informational, since the cut has already
  // been made.
  EXPECT_EQ(Komunikaty(w->PITD_ppPoniesioneWydatkiMieszkaniowe, errInfo),
            std::vector<std::string>{
                "Pełna kwota wydatków mieszkaniowych poniesionych w 2018 roku (na zasadzie praw "
                "nabytych) przekracza przysługujący limit. Kwota wydatków mieszkaniowych "
                "poniesionych w 2018 roku została ograniczona do przysługującego limitu."});
  // 5 000 + 1 200 = 6 200, all of it for the PIT-36/PIT-37
  EXPECT_EQ(z.d->PITD_OgolemDoOdliczeniaOdDochodu->Value(), Zlote(6200));
  EXPECT_EQ(z.d->PITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37->Value(), Zlote(6200));
}

// Starts with 3 000 spent out of 5 000 left, so nothing is cut and only the missing kind of
// expense is reported. The used limit is raised afterwards.
TEST(PITDWydatkiMieszkaniowe, UsedLimitAboveTheAvailableOneAndMissingKindAreReported) {
  ZeznanieZPITD z;
  TPITD_WydatkiMieszkaniowe* w = z.d->PITD_WydatkiMieszkaniowe;
  w->PITD_ppPrzyslugujacyLimitOdliczen->SetValue(Zlote(50000));
  w->PITD_ppWykorzystanyLimitOdliczen->SetValue(Zlote(45000));
  w->PITD_ppPoniesioneWydatkiMieszkaniowe->SetValue(Zlote(3000));
  z.Sprawdz();
  EXPECT_EQ(Komunikaty(z.d->PITD_WydatkiMieszkaniowe_opis, errLow),
            std::vector<std::string>{
                "Nie wpisano rodzaju wydatków poniesionych w 2018 r. pomimo wpisania kwoty "
                "wydatków."});
  EXPECT_TRUE(Komunikaty(w->PITD_ppWykorzystanyLimitOdliczen, errMid).empty());
  // One złoty above the 50 000 available, the smallest whole-złoty excess that must set off the
  // message.
  w->PITD_ppWykorzystanyLimitOdliczen->SetValue(Zlote(50001));
  z.Sprawdz();
  EXPECT_EQ(
      Komunikaty(w->PITD_ppWykorzystanyLimitOdliczen, errMid),
      std::vector<std::string>{"Kwota limitu odliczeń wykorzystanego w latach 1992-2017 przekracza "
                               "przysługujący limit odliczeń w latach 1992-2018."});
}

// ---------------------------------------------------------------------------
// Housing savings fund

struct PrzypadekKasy {
  // The fund limit already used, the further payments of the year, and the repaid interest, which
  // also takes up part of the limit.
  std::optional<Currency> wykorzystany, dalsze, splacone;
  std::optional<Currency> ulga;
};

class PITDKasa : public ::testing::TestWithParam<PrzypadekKasy> {};

// Fills in only the positions the case gives, so the rows also cover an unused limit and no repaid
// interest, both of which count as 0.
TEST_P(PITDKasa, ThirtyPercentWithinTheFundLimitAndTheYearlyCap) {
  const PrzypadekKasy& p = GetParam();
  ZeznanieZPITD z;
  TPITD_KwotaOdliczOdPodatku_KasaMieszkaniowa* k = z.d->PITD_KwotaOdliczOdPodatku_KasaMieszkaniowa;
  if (p.wykorzystany) k->PITD_ppWykorzystanyLimit_KasaMieszk->SetValue(*p.wykorzystany);
  if (p.dalsze) k->PITD_ppKwotaDalszychWydatkow_KasaMieszk->SetValue(*p.dalsze);
  if (p.splacone) k->PITD_ppKwotaSplaconychOdsetek_KasaMieszk->SetValue(*p.splacone);
  z.Licz();
  if (p.ulga)
    EXPECT_EQ(k->Value(), *p.ulga);
  else
    EXPECT_TRUE(k->Empty());
}

// The relief is the smallest of three amounts: 30 % of the payments, the yearly cap of 11 340, and
// what is left of 35 910 after the used limit and 19 % of the repaid interest. Each of the three
// is decisive in at least one row. Without payments the position stays empty, even if some of the
// limit has been used.
INSTANTIATE_TEST_SUITE_P(Przypadki, PITDKasa,
                         ::testing::Values(
                             // 30 % × 100 000 = 30 000, capped at 11 340
                             PrzypadekKasy{{}, Zlote(100000), {}, Zlote(11340)},
                             // 30 % × 20 000 = 6 000
                             PrzypadekKasy{{}, Zlote(20000), {}, Zlote(6000)},
                             // 35 910 − 35 910 = 0 left
                             PrzypadekKasy{Zlote(35910), Zlote(20000), {}, Zlote(0)},
                             // 35 910 − 30 000 − 19 % × 10 000 = 4 010, below 30 % × 20 000 = 6 000
                             PrzypadekKasy{Zlote(30000), Zlote(20000), Zlote(10000), Zlote(4010)},
                             // 35 910 − 20 000 − 19 % × 1 000 = 15 720, above 30 % × 20 000 = 6 000
                             PrzypadekKasy{Zlote(20000), Zlote(20000), Zlote(1000), Zlote(6000)},
                             // no payments: empty
                             PrzypadekKasy{Zlote(20000), {}, {}, {}}));

// Follows the fund relief through to the tax total and its split between the returns, with an
// amount chosen so that the limit left ends in half a grosz and has to be rounded up.
TEST(PITDKasaMieszkaniowa, TheTaxTotalAddsTheUncoveredDeductionsAndRepaidInterestAboveExpenses) {
  ZeznanieZPITD z;
  TPITD_KwotaOdliczOdPodatku_KasaMieszkaniowa* k = z.d->PITD_KwotaOdliczOdPodatku_KasaMieszkaniowa;
  k->PITD_ppWykorzystanyLimit_KasaMieszk->SetValue(Zlote(30000));
  k->PITD_ppKwotaDalszychWydatkow_KasaMieszk->SetValue(Zlote(20000));
  k->PITD_ppKwotaSplaconychOdsetek_KasaMieszk->SetValue(Gr(1000050));
  // No housing limit is given, so none of these 8 000 is deductible. They matter here because the
  // check compares the repaid interest with the full expenses entered, not with the reduced
  // amount.
  z.d->PITD_WydatkiMieszkaniowe->PITD_ppPoniesioneWydatkiMieszkaniowe->SetValue(Zlote(8000));
  z.d->PITD_KwotaOdliczBezPokryciaWLatachUbieglych->SetValue(Zlote(500));
  z.d->PITD_OdliczOdPod_PIT28->SetValue(Zlote(1000));
  z.Sprawdz();
  // 35 910 − 30 000 − 19 % × 10 000,50 = 4 009,905 → 4 009,91 (30 % × 20 000 = 6 000 above)
  EXPECT_EQ(k->Value(), Gr(400991));
  // 4 009,91 + 500 = 4 509,91; less 1 000 for the PIT-28: 3 509,91
  EXPECT_EQ(z.d->PITD_OgolemDoOdliczeniaOdPodatku->Value(), Gr(450991));
  EXPECT_EQ(z.d->PITD_OdliczOdPod_PIT36PIT37->Value(), Gr(350991));
  // Repaid 10 000,50 is 2 000,50 above the 8 000 of full expenses.
  TPFKwotowe* wydatki = z.d->PITD_WydatkiMieszkaniowe->PITD_ppPoniesioneWydatkiMieszkaniowe;
  // The excess is written as 2000,5, without a trailing zero or a thousands separator, while the
  // message about the spouses' shares writes its excess as 150,00. The two texts must not be
  // assumed to share one number format.
  EXPECT_EQ(Komunikaty(k->PITD_ppKwotaSplaconychOdsetek_KasaMieszk, errMid),
            std::vector<std::string>{
                "Kwota spłaconych w 2018 r. odsetek od kredytu bankowego lub pożyczki z zakładu "
                "pracy otrzymanych w latach 1992-1993 na cele mieszkaniowe jest większa od pełnej "
                "kwoty wydatków mieszkaniowych poniesionych w 2018 r. (na zasadzie praw nabytych) "
                "wykazanych w poz. " +
                wydatki->NumerPola() + " o 2000,5 zł."});
}

// ---------------------------------------------------------------------------
// Spouses' shares

TEST(PITDUdzialy, TheShareTypedLastStaysAndTheOtherTakesTheRest) {
  // The two shares always have to be read as a pair: the one entered last is kept, and the other
  // is recalculated as the total less that share. Typing into the first share therefore releases
  // the second, which moves from 2 000 to 7 149,75.
  ZeznanieZPITD z;
  z.Kredyt(2015, Zlote(400000), Zlote(10000));  // 8 149,75 for the PIT-36/PIT-37
  TPITD_Udzial* pierwszy = z.Udzial(TPodzialPITD::OdsetkiPIT36PIT37, 1);
  TPITD_Udzial* drugi = z.Udzial(TPodzialPITD::OdsetkiPIT36PIT37, 2);
  // The share is entered as text, the way a user would type it, and the calculation after it must
  // treat it as the fixed one of the pair.
  drugi->SetAsText("2000");
  z.Licz();
  EXPECT_EQ(pierwszy->Value(), Gr(614975));  // 8 149,75 − 2 000 = 6 149,75
  EXPECT_EQ(drugi->Value(), Zlote(2000));
  pierwszy->SetAsText("1000");
  z.Licz();
  EXPECT_EQ(pierwszy->Value(), Zlote(1000));
  EXPECT_EQ(drugi->Value(), Gr(714975));  // 8 149,75 − 1 000 = 7 149,75
  // A share above the total leaves the other at 0.
  pierwszy->SetAsText("9000");
  z.Licz();
  EXPECT_EQ(drugi->Value(), 0);
}

TEST(PITDUdzialy, TheTaxDeductionIsSplitByThePersonsHalves) {
  ZeznanieZPITD z;
  // With no limit used, 30 % × 20 000 = 6 000 is under the yearly cap, and with no PIT-28 part all
  // of it is left to be split here.
  z.d->PITD_KwotaOdliczOdPodatku_KasaMieszkaniowa->PITD_ppKwotaDalszychWydatkow_KasaMieszk
      ->SetValue(Zlote(20000));  // 6 000
  z.Licz();
  z.Udzial(TPodzialPITD::PodatekPIT36PIT37, 1)->SetAsText("2500");
  z.Licz();
  // 6 000 − 2 500 = 3 500
  EXPECT_EQ(z.Udzial(TPodzialPITD::PodatekPIT36PIT37, 2)->Value(), Zlote(3500));
}

TEST(PITDUdzialy, SharesAboveTheTotalAreReportedWithTheExcess) {
  ZeznanieZPITD z;
  z.d->PITD_OdliczBezPokryciaWDochodzie->SetValue(Zlote(1000));
  // Moves the whole 1 000 to the PIT-28, so the total being split is exactly 1 000 and nothing
  // remains for the PIT-36/PIT-37.
  z.d->PITD_OdliczOdDoch_PrawaNabyte_PIT28->SetValue(Zlote(1000));
  z.DaneMalzonka();
  z.Licz();
  TPITD_Udzial* a = z.Udzial(TPodzialPITD::PrawaNabytePIT28, 1);
  TPITD_Udzial* b = z.Udzial(TPodzialPITD::PrawaNabytePIT28, 2);
  a->SetAsText("700");
  z.Licz();
  EXPECT_EQ(b->Value(), Zlote(300));  // 1 000 − 700
  // The user holds both: 700 + 450 = 1 150, 150 above the total.
  a->SetCalcLockByUser(true);
  // Both shares need the lock. If b were left to the calculation, it would again be 1 000 − 700 =
  // 300, and the sum could not go above the total.
  b->SetCalcLockByUser(true);
  b->SetValue(Zlote(450));
  z.Sprawdz();
  TPFKwotowe* t = z.d->PITD_OdliczOdDoch_PrawaNabyte_PIT28;
  // The message appears on the second share but names both shares and the total they exceed.
  EXPECT_EQ(Komunikaty(b, errMid),
            std::vector<std::string>{Tekst("Suma kwot z poz. %s i %s jest większa od kwoty z poz. "
                                           "%s o 150,00 zł. Kwoty należy skorygować.",
                                           {a->NumerPola(), b->NumerPola(), t->NumerPola()})});
}

// The spouse is named and there is an amount to split, but neither share has been entered. The
// annex does not divide the amount by itself; it asks for the shares, with the message on the
// second one.
TEST(PITDUdzialy, AGivenSpouseWithoutSharesIsReported) {
  ZeznanieZPITD z;
  z.d->PITD_OdliczBezPokryciaWDochodzie->SetValue(Zlote(1000));
  z.DaneMalzonka();
  z.Sprawdz();
  TPFKwotowe* t = z.d->PITD_OdliczOdDoch_PrawaNabyte_PIT36PIT37;
  TPITD_Udzial* a = z.Udzial(TPodzialPITD::PrawaNabytePIT36PIT37, 1);
  TPITD_Udzial* b = z.Udzial(TPodzialPITD::PrawaNabytePIT36PIT37, 2);
  EXPECT_EQ(Komunikaty(b, errMid),
            std::vector<std::string>{Tekst("Podano dane małżonka i wypełniono poz. %s a nie "
                                           "wypełniono poz. %s i/lub %s.",
                                           {t->NumerPola(), a->NumerPola(), b->NumerPola()})});
}

TEST(PITDUdzialy, OnAJointSettlementPITSkalaSharesAreReported) {
  // The set is created for spouses settling together, the one input that makes these shares wrong.
  // The same kind of share is accepted in sets of the default kind.
  ZeznanieZPITD z(rroMalzonkowRazem);
  z.d->PITD_OdliczBezPokryciaWDochodzie->SetValue(Zlote(1000));
  z.DaneMalzonka();
  z.Licz();
  TPITD_Udzial* a = z.Udzial(TPodzialPITD::PrawaNabytePIT36PIT37, 1);
  TPITD_Udzial* b = z.Udzial(TPodzialPITD::PrawaNabytePIT36PIT37, 2);
  a->SetAsText("400");
  z.Sprawdz();
  // Two checks answer the same share at different levels: this one on the second share, naming
  // both positions, and the graver one on the first share, referring to the way of taxation chosen
  // on the return.
  EXPECT_EQ(Komunikaty(b, errMid),
            std::vector<std::string>{Tekst("Wybrano rozliczenie małżonków RAZEM - w takiej "
                                           "sytuacji nie wypełnia się poz. %s i %s.",
                                           {a->NumerPola(), b->NumerPola()})});
  // Joint taxation on the return: reported once, on the first filled share.
  const std::string wspolne = Tekst(
      "W części \"Wniosek małżonków\" wypełniono pola, z których dane trafiają na odrębne "
      "zeznania PIT-36/PIT-37 a na zeznaniu wybrano rozliczenie wspólnie z małżonkiem "
      "(zaznaczony kwadrat 2 lub 3 w poz. %s).",
      {z.pit->PIT36PIT37_SposOpodatkowania->NumerPola()});
  EXPECT_EQ(Komunikaty(a, errHigh), std::vector<std::string>{wspolne});
  EXPECT_TRUE(Komunikaty(b, errHigh).empty());
}

// ---------------------------------------------------------------------------
// The spouse's data

TEST(PITDMalzonek, NoSpouseAllYearRefusesTheSpousesData) {
  ZeznanieZPITD z;
  z.Osoba(1)->PodatnBezMalzonk->SetValue(true);
  z.Sprawdz();
  EXPECT_TRUE(Komunikaty(z.Osoba(1)->PodatnBezMalzonk, errHigh).empty());
  z.Osoba(2)->Nazwisko->SetAsText("Nowak");
  z.Sprawdz();
  EXPECT_EQ(Komunikaty(z.Osoba(1)->PodatnBezMalzonk, errHigh),
            std::vector<std::string>{
                "Jeśli zaznaczono \"przez cały 2018 rok podatnik nie miał małżonka\" to nie "
                "należy podawać na PIT/D danych i kwot małżonka."});
}

// The reverse of a spouse given without shares: one share is entered and nobody is named at place
// 2. The message is attached to the spouse's birth date.
TEST(PITDMalzonek, SharesWithoutTheSpousesDataAreReportedOnTheBirthDate) {
  ZeznanieZPITD z;
  z.d->PITD_OdliczBezPokryciaWDochodzie->SetValue(Zlote(1000));
  z.Licz();
  z.Udzial(TPodzialPITD::PrawaNabytePIT36PIT37, 1)->SetAsText("400");
  z.Sprawdz();
  EXPECT_EQ(Komunikaty(z.Osoba(2)->DataUrodzenia, errLow),
            std::vector<std::string>{
                "Wypełniono część \"Wniosek małżonków\" a nie podano danych małżonka."});
}

// The spouse's data are cleared by the annex itself, but an entered share is not, and that share
// is what keeps the message alive after the data are gone.
TEST(PITDMalzonek, SeparationEmptiesTheSpousesDataAndIsReportedWhileSharesRemain) {
  ZeznanieZPITD z;
  z.d->PITD_OdliczBezPokryciaWDochodzie->SetValue(Zlote(1000));
  z.DaneMalzonka();
  z.Licz();
  // Confirms that the spouse counts as filled in beforehand, so the empty fields found later are
  // the effect of the separation and not of data that never arrived.
  EXPECT_TRUE(z.d->DaneIdentyfikacyjneDrugiejOsobyWypelnione());
  z.Udzial(TPodzialPITD::PrawaNabytePIT36PIT37, 1)->SetAsText("400");
  z.Licz();
  z.d->PITD_OrzeczenieSeparacji->SetValue(true);
  z.Sprawdz();
  EXPECT_TRUE(z.d->OrzeczenieSeparacji());
  EXPECT_TRUE(z.Osoba(2)->Nazwisko->Empty());
  EXPECT_TRUE(z.Osoba(2)->PierwszeImie->Empty());
  EXPECT_FALSE(z.d->DaneIdentyfikacyjneDrugiejOsobyWypelnione());
  EXPECT_EQ(Komunikaty(z.d->PITD_OrzeczenieSeparacji, errHigh),
            std::vector<std::string>{
                "Jeśli w stosunku do małżonków została orzeczona separacja (trwająca w roku "
                "podatkowym), należy wypełnić dwa odrębne zeznania podatnika i nie podawać na "
                "PIT/D danych i kwot małżonka."});
}

// Pins the identity of the annex: its caption, its version and the captions of the two persons. A
// new form version or a changed caption has to be followed here.
TEST(PITDMalzonek, TheAnnexIsTheLibrarysPITDWithItsCaptionAndVersion) {
  ZeznanieZPITD z;
  ASSERT_NE(z.d, nullptr);
  EXPECT_EQ(z.d->GetCaption(), "PIT/D");
  EXPECT_EQ(z.d->Version(), "25");
  EXPECT_EQ(z.Osoba(1)->GetCaption(), "Dane podatnika");
  // Reaches the second person through PITD_DaneMalzonkow, a different path from the one Osoba
  // takes.
  EXPECT_EQ(z.d->PITD_DaneMalzonkow->DaneOsobyFizycznej(2)->GetCaption(), "Dane małżonka");
  // Only the person at place 1 counts as the taxpayer on the form.
  EXPECT_TRUE(z.Osoba(1)->PodatnikOnForm());
  EXPECT_FALSE(z.Osoba(2)->PodatnikOnForm());
  // The line break inside the caption is part of the expected text, as a carriage return followed
  // by a line feed.
  EXPECT_EQ(z.d->PITD_WydatkiMieszkaniowe->GetCaption(),
            "Kwota wydatków mieszkaniowych poniesionych w 2018 r.\r\nOGRANICZONA DO "
            "PRZYSŁUGUJĄCEGO LIMITU");
}

}  // namespace
}  // namespace calc::test::pitd
