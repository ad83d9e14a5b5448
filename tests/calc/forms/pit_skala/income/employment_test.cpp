// Employment income of the PIT-36/PIT-37: the totals of the domestic and
// foreign sub-positions, the statutory employee costs within the yearly
// limits of one or several employments with or without commuting, the
// tickets and authors' costs, income and loss, and the section's checks.
//
// The limits of art. 22 ust. 2 of the act for 2018:
//   pkt 1, one employment:                 12 × 111,25 = 1 335,00
//   pkt 2, one employment, commuting:      12 × 139,06 = 1 668,72
//   pkt 3, several employments:            at most       2 002,05
//   pkt 4, several employments, commuting: at most       2 502,56
// and the yearly limit of the 50 % costs of art. 22 ust. 9a: 85 528 zł.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/engine/format/number_format.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pit_skala/income/fifty_percent_costs.h"
#include "support/pit_skala_test_support.h"
#include "support/pitzg_test_support.h"

namespace calc::test::pit_skala {
namespace {

// A hundredth of a złoty in Currency units. The limit tests depend on it, because many of their
// rows lie one grosz on either side of a cap.
constexpr Currency kGroszPracy = kCurrencyUnitsPerZloty / 100;

// The second argument counts grosze and is not a decimal fraction: ZlPracy(2002, 5) is 2 002,05,
// while 2 002,50 would need ZlPracy(2002, 50).
Currency ZlPracy(std::int64_t zlote, std::int64_t grosze = 0) {
  return Zlote(zlote) + grosze * kGroszPracy;
}

// Keeps an empty field apart from a field holding zero. An empty one gives nullopt, which is
// unequal to Currency{0}, so a test comparing with an amount also proves that the field was
// filled.
std::optional<Currency> WartoscPola(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

// One person's employment on a return.
struct PracaZeznania {
  // Without an argument the return is the taxpayer's own. The spouse tests pass another kind,
  // because the kind decides whether column 2 takes part.
  explicit PracaZeznania(TEnumRodzajRozliczenia pRodzaj = rroPodatnika) : z(pRodzaj) {}
  // Column 1 is the taxpayer and column 2 the spouse. The accessors are const and still hand out
  // pointers to modifiable fields, so tests can write through them.
  TDochodyStosunekPracy* Praca(int pKolumna = 1) const {
    return z.pit->DochodyStosunekPracy->GetDochody(pKolumna);
  }
  TPIT36PIT37_KosztySP* Koszty(int pKolumna = 1) const {
    return Praca(pKolumna)->PIT36PIT37_KosztySP;
  }
  TPIT36PIT37_ppKosztySPBezAutorskDodatkInf* Informacje(int pKolumna = 1) const {
    return Koszty(pKolumna)->PIT36PIT37_ppKosztySPBezAutorskDodatkInf;
  }
  // Marks the form kind and does not recalculate, so call Licz before reading results that depend
  // on it. A return on which no kind was touched behaves as a PIT-36 in these tests.
  void PIT37() const { z.pit->PITSkala_CzymJestem->JestemPIT37->Check(); }
  // Recalculates the whole set of forms. Amounts, captions and some messages are up to date after
  // this; messages about missing entries need zestaw.Sprawdz() instead.
  void Licz() const { z.zestaw.Licz(); }

  Zeznanie z;
};

// The value brak stands for a choice group left empty, not for a person without employment.
enum class IloscPrac { brak, jeden, wiele };
enum class DojazdPracy { brak, bez, z };

// Sets both groups whatever they held before, so a test can call it repeatedly on one return. For
// brak the group is emptied explicitly: going from "with commuting" to brak would otherwise leave
// the old mark in place. The caller still has to run Licz.
void Wybierz(TPIT36PIT37_ppKosztySPBezAutorskDodatkInf* pInformacje, IloscPrac pIlosc,
             DojazdPracy pDojazd) {
  TPIT36PIT37_ppKosztySPIloscSP* ilosc = pInformacje->PIT36PIT37_ppKosztySPIloscSP;
  TPIT36PIT37_ppKosztySPInfoDojazd* dojazd = pInformacje->PIT36PIT37_ppKosztySPInfoDojazd;
  if (pIlosc == IloscPrac::brak) ilosc->SetEmpty(true);
  if (pIlosc == IloscPrac::jeden) ilosc->ZJednegoSP->Check();
  if (pIlosc == IloscPrac::wiele) ilosc->ZWieluSP->Check();
  if (pDojazd == DojazdPracy::brak) dojazd->SetEmpty(true);
  if (pDojazd == DojazdPracy::bez) dojazd->BezDojazdu->Check();
  if (pDojazd == DojazdPracy::z) dojazd->ZDojazdem->Check();
}

// ---------------------------------------------------------------------------
// Costs within the limit

struct WierszLimitu {
  IloscPrac ilosc;
  DojazdPracy dojazd;
  // The amount typed into the domestic sub-position, before any cap.
  Currency koszty;
  // Expected both in the capped field and in the section's total. It is optional so that it
  // compares directly with what WartoscPola returns.
  std::optional<Currency> po_limicie;
};

// Holds no state of its own; each row builds a new return, so rows cannot influence one another.
class KosztyWLimicieTest : public testing::TestWithParam<WierszLimitu> {};

// Each row makes the two choices, enters one domestic amount and recalculates once. The expected
// result is the smaller of the amount and the cap picked by the pair of choices.
TEST_P(KosztyWLimicieTest, TheChoicesSelectTheLimitAndCostsAboveItAreCut) {
  const WierszLimitu& w = GetParam();
  PracaZeznania p;
  Wybierz(p.Informacje(), w.ilosc, w.dojazd);
  p.Koszty()->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj->SetValue(w.koszty);
  p.Licz();
  // The capped amount sits in a field of its own, and the typed amount is left to the
  // sub-position.
  EXPECT_EQ(WartoscPola(p.Koszty()->PIT36PIT37_ppKosztySPKwPoLimicie), w.po_limicie);
  // Without tickets and authors' costs the section's costs are the capped ones.
  EXPECT_EQ(WartoscPola(p.Koszty()), w.po_limicie);
}

// The first rows surround each cap with amounts at, above and below it. The later rows leave one
// or both groups empty and show the defaults: a missing number counts as one employment and a
// missing commuting choice as no commuting. For example, several employments with an empty
// commuting group turn 3 000 into 2 002,05, not 2 502,56.
INSTANTIATE_TEST_SUITE_P(
    Limity, KosztyWLimicieTest,
    testing::Values(
        // pkt 1: at, a grosz above and a grosz below 1 335,00
        WierszLimitu{IloscPrac::jeden, DojazdPracy::bez, ZlPracy(1335), ZlPracy(1335)},
        WierszLimitu{IloscPrac::jeden, DojazdPracy::bez, ZlPracy(1335, 1), ZlPracy(1335)},
        WierszLimitu{IloscPrac::jeden, DojazdPracy::bez, ZlPracy(1334, 99), ZlPracy(1334, 99)},
        // pkt 2: 1 668,72
        WierszLimitu{IloscPrac::jeden, DojazdPracy::z, ZlPracy(1668, 72), ZlPracy(1668, 72)},
        WierszLimitu{IloscPrac::jeden, DojazdPracy::z, ZlPracy(1668, 73), ZlPracy(1668, 72)},
        WierszLimitu{IloscPrac::jeden, DojazdPracy::z, ZlPracy(1500), ZlPracy(1500)},
        // pkt 3: 2 002,05
        WierszLimitu{IloscPrac::wiele, DojazdPracy::bez, ZlPracy(2002, 5), ZlPracy(2002, 5)},
        WierszLimitu{IloscPrac::wiele, DojazdPracy::bez, ZlPracy(2002, 6), ZlPracy(2002, 5)},
        WierszLimitu{IloscPrac::wiele, DojazdPracy::bez, ZlPracy(2002, 4), ZlPracy(2002, 4)},
        // pkt 4: 2 502,56
        WierszLimitu{IloscPrac::wiele, DojazdPracy::z, ZlPracy(2502, 56), ZlPracy(2502, 56)},
        WierszLimitu{IloscPrac::wiele, DojazdPracy::z, ZlPracy(2502, 57), ZlPracy(2502, 56)},
        WierszLimitu{IloscPrac::wiele, DojazdPracy::z, ZlPracy(2502, 55), ZlPracy(2502, 55)},
        WierszLimitu{IloscPrac::wiele, DojazdPracy::z, ZlPracy(3000), ZlPracy(2502, 56)},
        // Neither group chosen: one employment without commuting.
        WierszLimitu{IloscPrac::brak, DojazdPracy::brak, ZlPracy(3000), ZlPracy(1335)},
        // Commuting without a number: one employment with commuting.
        WierszLimitu{IloscPrac::brak, DojazdPracy::z, ZlPracy(3000), ZlPracy(1668, 72)},
        // Several without a commuting choice: several without commuting.
        WierszLimitu{IloscPrac::wiele, DojazdPracy::brak, ZlPracy(3000), ZlPracy(2002, 5)},
        WierszLimitu{IloscPrac::jeden, DojazdPracy::brak, ZlPracy(3000), ZlPracy(1335)},
        // "Without commuting" and no number: one employment without
        // commuting, 12 × 111,25 = 1 335,00; costs below it are kept.
        WierszLimitu{IloscPrac::brak, DojazdPracy::bez, ZlPracy(3000), ZlPracy(1335)},
        WierszLimitu{IloscPrac::brak, DojazdPracy::bez, ZlPracy(1500), ZlPracy(1335)},
        WierszLimitu{IloscPrac::brak, DojazdPracy::bez, ZlPracy(1335, 1), ZlPracy(1335)},
        WierszLimitu{IloscPrac::brak, DojazdPracy::bez, ZlPracy(1000), ZlPracy(1000)}));

// Choosing a limit must not produce costs by itself: as long as nothing is typed, the cap of 1
// 335,00 stays out of both result fields.
TEST(KosztyPracy, NoCostsLeaveTheCappedCostsAndTheTotalEmpty) {
  PracaZeznania p;
  Wybierz(p.Informacje(), IloscPrac::jeden, DojazdPracy::bez);
  p.Licz();
  EXPECT_TRUE(p.Koszty()->PIT36PIT37_ppKosztySPKwPoLimicie->Empty());
  EXPECT_TRUE(p.Koszty()->Empty());
  // A zero typed is an amount.
  p.Koszty()->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj->SetValue(0);
  p.Licz();
  // The typed zero has to arrive as Currency{0}. Were it treated like an empty field, WartoscPola
  // would return nullopt and the comparison would fail.
  EXPECT_EQ(WartoscPola(p.Koszty()->PIT36PIT37_ppKosztySPKwPoLimicie), Currency{0});
}

// The cap applies to the sum of domestic and foreign costs, not to each part separately. Authors'
// costs are added after the cut and are not limited by it.
TEST(KosztyPracy, SeveralEmployersAtHomeAndAbroadAreCappedTogetherOnPIT36) {
  // Declared before the return, so it is destroyed after it.
  pitzg::TestPITZG zg;
  PracaZeznania p;
  // Attaches a PIT/ZG annex to the return. Foreign amounts are typed on the annex, and Licz
  // carries them into the return's foreign sub-positions.
  pitzg::TPITZG* zalacznik = zg.Dodaj(p.z.pit);
  Wybierz(p.Informacje(), IloscPrac::wiele, DojazdPracy::bez);
  TPIT36PIT37_ppKosztySPKw* kw = p.Koszty()->PIT36PIT37_ppKosztySPKw;
  kw->PIT36PIT37_ppKosztySPKwKraj->SetValue(ZlPracy(1500));
  zalacznik->Kwota(pitzg::Kw::KosztySPKw)->SetValue(ZlPracy(400));
  p.Koszty()->PIT36PIT37_ppKosztySPAutorskie->PIT36PIT37_ppKosztySPAutorskieKraj->SetValue(
      ZlPracy(300));
  p.Licz();
  EXPECT_EQ(WartoscPola(kw->PIT36_ppKosztySPKwZagr), ZlPracy(400));
  EXPECT_EQ(WartoscPola(kw), ZlPracy(1900));  // 1 500 + 400
  // 1 900,00 ≤ 2 002,05: nothing cut; the total adds the authors' costs.
  EXPECT_EQ(WartoscPola(p.Koszty()->PIT36PIT37_ppKosztySPKwPoLimicie), ZlPracy(1900));
  EXPECT_EQ(WartoscPola(p.Koszty()), ZlPracy(2200));  // 1 900 + 300

  // Neither 1 500 nor 700 exceeds 2 002,05 alone; their sum of 2 200 does. The cut therefore shows
  // that the parts are joined before the cap is applied.
  zalacznik->Kwota(pitzg::Kw::KosztySPKw)->SetValue(ZlPracy(700));
  p.Licz();
  EXPECT_EQ(WartoscPola(kw), ZlPracy(2200));  // 1 500 + 700
  EXPECT_EQ(WartoscPola(p.Koszty()->PIT36PIT37_ppKosztySPKwPoLimicie), ZlPracy(2002, 5));
  EXPECT_EQ(WartoscPola(p.Koszty()), ZlPracy(2302, 5));  // 2 002,05 + 300

  // One employment: the same costs are cut to 1 335,00.
  p.Informacje()->PIT36PIT37_ppKosztySPIloscSP->ZJednegoSP->Check();
  // The amounts are unchanged here. The recalculation picks the cap again from the new choice, and
  // the 300 of authors' costs stays whole on top of it.
  p.Licz();
  EXPECT_EQ(WartoscPola(p.Koszty()->PIT36PIT37_ppKosztySPKwPoLimicie), ZlPracy(1335));
  EXPECT_EQ(WartoscPola(p.Koszty()), ZlPracy(1635));  // 1 335 + 300
}

// Fills the foreign side of revenue, 50 % revenue, 50 % costs, ordinary costs, tickets and
// authors' costs, so that any foreign amount leaking into a PIT-37 total would change one of the
// checks below.
TEST(KosztyPracy, PIT37TakesOnlyTheDomesticSubPositions) {
  pitzg::TestPITZG zg;
  PracaZeznania p;
  pitzg::TPITZG* zalacznik = zg.Dodaj(p.z.pit);
  zalacznik->Kwota(pitzg::Kw::PrzychSP)->SetValue(ZlPracy(5000));
  zalacznik->Kwota(pitzg::Kw::PrzychSP50ProcKoszty)->SetValue(ZlPracy(1000));
  zalacznik->Kwota(pitzg::Kw::KosztySP50Proc)->SetValue(ZlPracy(500));
  zalacznik->Kwota(pitzg::Kw::KosztySPKw)->SetValue(ZlPracy(1000));
  zalacznik->Kwota(pitzg::Kw::KosztySPBilety)->SetValue(ZlPracy(3000));
  zalacznik->Kwota(pitzg::Kw::KosztySPAutorskie)->SetValue(ZlPracy(100));
  // This run has to come before the switch to PIT-37: it brings the annex amounts into the return
  // while the form is still a PIT-36.
  p.Licz();
  // The foreign amounts reached the sub-positions on PIT-36.
  TDochodyStosunekPracy* praca = p.Praca();
  // An ASSERT, because the later checks for empty fields would prove nothing if the foreign
  // amounts had never arrived.
  ASSERT_EQ(WartoscPola(praca->PIT36PIT37_PrzychSP->PIT36_ppPrzychSPZagr), ZlPracy(5000));
  p.PIT37();
  praca->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj->SetValue(ZlPracy(20000));
  TPIT36PIT37_KosztySP* koszty = p.Koszty();
  koszty->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj->SetValue(ZlPracy(1000));
  p.Licz();
  // 20 000 and not 25 000: the annex's 5 000 no longer counts.
  EXPECT_EQ(WartoscPola(praca->PIT36PIT37_PrzychSP), ZlPracy(20000));
  // Totals whose sole source was the annex become empty on a PIT-37, not zero.
  EXPECT_TRUE(praca->PIT36PIT37_PrzychSP50ProcKoszty->Empty());
  EXPECT_TRUE(praca->PIT36PIT37_KosztySP50Proc->Empty());
  EXPECT_EQ(WartoscPola(koszty->PIT36PIT37_ppKosztySPKw), ZlPracy(1000));
  EXPECT_TRUE(koszty->PIT36PIT37_ppKosztySPBilety->Empty());
  EXPECT_TRUE(koszty->PIT36PIT37_ppKosztySPAutorskie->Empty());
  // The foreign tickets of 3 000 would have replaced the ordinary costs had they counted. The
  // domestic 1 000 stays below the default cap of 1 335,00 for one employment.
  EXPECT_EQ(WartoscPola(koszty), ZlPracy(1000));
  EXPECT_EQ(WartoscPola(praca->PIT36PIT37_DochodSP), ZlPracy(19000));  // 20 000 − 1 000

  // The same data on PIT-36: 25 000 + 1 000 of revenue, 1 335 (2 000 cut)
  // + 500 of costs; the tickets of 3 000 replace the capped costs.
  p.z.pit->PITSkala_CzymJestem->JestemPIT36->Check();
  // Nothing is typed again after going back to PIT-36; the annex amounts return to the totals with
  // this recalculation.
  p.Licz();
  EXPECT_EQ(WartoscPola(koszty->PIT36PIT37_ppKosztySPKwPoLimicie), ZlPracy(1335));
  EXPECT_EQ(WartoscPola(koszty), ZlPracy(3100));                       // 3 000 + 100
  // The 50 % costs are held outside the section's cost total, so income subtracts them separately:
  // 3 100 comes from koszty and 500 from the 50 % field.
  EXPECT_EQ(WartoscPola(praca->PIT36PIT37_DochodSP), ZlPracy(22400));  // 26 000 − (3 100 + 500)
}

// Tickets are compared with the costs after the cap, not with the typed amount. Typed 3 000
// exceeds the tickets of 1 500, but its capped 1 335 does not, so the tickets win.
TEST(KosztyPracy, TicketsReplaceTheCappedCostsOnlyWhenHigher) {
  PracaZeznania p;
  Wybierz(p.Informacje(), IloscPrac::jeden, DojazdPracy::bez);
  TPIT36PIT37_KosztySP* koszty = p.Koszty();
  koszty->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj->SetValue(ZlPracy(3000));
  // Authors' costs stand outside the comparison and are added to whichever side wins.
  koszty->PIT36PIT37_ppKosztySPAutorskie->PIT36PIT37_ppKosztySPAutorskieKraj->SetValue(
      ZlPracy(200));
  TPFKwotowe* bilety = koszty->PIT36PIT37_ppKosztySPBilety->PIT36PIT37_ppKosztySPKrajBilety;
  bilety->SetValue(ZlPracy(1500));
  p.Licz();
  EXPECT_EQ(WartoscPola(koszty), ZlPracy(1700));  // tickets 1 500 + 200
  // At equality the amount counts once: 1 335 + 200 = 1 535. Adding the tickets to the capped
  // costs would give 2 870.
  bilety->SetValue(ZlPracy(1335));
  p.Licz();
  EXPECT_EQ(WartoscPola(koszty), ZlPracy(1535));  // capped 1 335 + 200
}

// Column 2 accepts an amount on either kind of return, but its total is calculated only if the
// spouse's fields are open.
TEST(KosztyPracy, TheSpousesColumnComputesItsCostsOnlyWhenOpen) {
  for (const TEnumRodzajRozliczenia rodzaj : {rroPodatnika, rroMalzonkowRazem}) {
    PracaZeznania p(rodzaj);
    TPIT36PIT37_KosztySP* koszty = p.Koszty(2);
    koszty->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj->SetValue(ZlPracy(1000));
    p.Licz();
    // Read from the return and then checked against the kind, so the expectation on the total
    // rests on a condition that was itself tested.
    const bool otwarta = p.z.pit->WypelnianiePolMalzonkaDozwolone();
    EXPECT_EQ(otwarta, rodzaj == rroMalzonkowRazem);
    // The explicit optional gives both branches of the conditional a common type; a plain Currency
    // and nullopt have none.
    EXPECT_EQ(WartoscPola(koszty), otwarta ? std::optional<Currency>(ZlPracy(1000)) : std::nullopt);
  }
}

// ---------------------------------------------------------------------------
// Income and loss

TEST(DochodPracy, RevenueLessCostsOrTheLoss) {
  // The same return goes through four states in turn: nothing entered, income, loss, and loss with
  // 50 % amounts. Results left over from an earlier state would therefore show up.
  PracaZeznania p;
  TDochodyStosunekPracy* praca = p.Praca();
  TPIT36PIT37_DochodSP* dochod = praca->PIT36PIT37_DochodSP;
  TPIT36PIT37_StrataSP* strata = praca->PIT36PIT37_StrataSP;
  // With no revenue and no costs both results stay empty instead of becoming zero.
  p.Licz();
  EXPECT_TRUE(dochod->Empty());
  EXPECT_TRUE(strata->Empty());

  praca->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj->SetValue(ZlPracy(10000));
  p.Koszty()->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj->SetValue(ZlPracy(1335));
  p.Licz();
  EXPECT_EQ(WartoscPola(dochod), ZlPracy(8665));  // 10 000 − 1 335
  EXPECT_TRUE(strata->Empty());

  // Lowering revenue below costs moves the result to the other field. Income calculated in the
  // previous step must be emptied, otherwise both fields would hold an amount.
  praca->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj->SetValue(ZlPracy(1000));
  p.Licz();
  EXPECT_TRUE(dochod->Empty());
  EXPECT_EQ(WartoscPola(strata), ZlPracy(335));  // 1 335 − 1 000

  // The 50 % revenue and costs take part: 1 000 + 2 000 − (1 335 + 2 000).
  praca->PIT36PIT37_PrzychSP50ProcKoszty->PIT36PIT37_ppPrzychSP50ProcKosztyKraj->SetValue(
      ZlPracy(2000));
  praca->PIT36PIT37_KosztySP50Proc->PIT36PIT37_ppKosztySP50ProcKraj->SetValue(ZlPracy(2000));
  p.Licz();
  // The difference is 3 000 − 3 335 = −335, and the loss field shows it as a positive amount.
  EXPECT_EQ(WartoscPola(strata), ZlPracy(335));
}

// On a PIT-37 the employers are not entered one by one: their sums go into a single domestic
// sub-position, and the choice of several employments raises the cap.
TEST(DochodPracy, SeveralEmployersWithCommutingOnAPIT37) {
  PracaZeznania p;
  p.PIT37();
  Wybierz(p.Informacje(), IloscPrac::wiele, DojazdPracy::z);
  TDochodyStosunekPracy* praca = p.Praca();
  // Two employers: 30 000 + 18 000 of revenue, 1 500 + 1 500 of costs.
  praca->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj->SetValue(ZlPracy(48000));
  p.Koszty()->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj->SetValue(ZlPracy(3000));
  p.Licz();
  // Without tickets or authors' costs the section's total equals the capped amount.
  EXPECT_EQ(WartoscPola(p.Koszty()), ZlPracy(2502, 56));  // 3 000 capped at 2 502,56
  EXPECT_EQ(WartoscPola(praca->PIT36PIT37_DochodSP), ZlPracy(45497, 44));  // 48 000 − 2 502,56
  // Season tickets of 2 800,00 exceed the cap and replace it.
  p.Koszty()->PIT36PIT37_ppKosztySPBilety->PIT36PIT37_ppKosztySPKrajBilety->SetValue(ZlPracy(2800));
  p.Licz();
  // The tickets of 2 800 are below the 3 000 typed and above the 2 502,56 allowed. They are not
  // cut themselves.
  EXPECT_EQ(WartoscPola(p.Koszty()), ZlPracy(2800));
  EXPECT_EQ(WartoscPola(praca->PIT36PIT37_DochodSP), ZlPracy(45200));  // 48 000 − 2 800
}

// A difference of zero fills both fields with zero, unlike a section without data, where both stay
// empty. The 50 % amounts alone are enough to count as data.
TEST(DochodPracy, EqualRevenueAndCostsGiveZeroInBoth) {
  PracaZeznania p;
  TDochodyStosunekPracy* praca = p.Praca();
  praca->PIT36PIT37_PrzychSP50ProcKoszty->PIT36PIT37_ppPrzychSP50ProcKosztyKraj->SetValue(
      ZlPracy(2000));
  praca->PIT36PIT37_KosztySP50Proc->PIT36PIT37_ppKosztySP50ProcKraj->SetValue(ZlPracy(2000));
  p.Licz();
  EXPECT_EQ(WartoscPola(praca->PIT36PIT37_DochodSP), Currency{0});
  EXPECT_EQ(WartoscPola(praca->PIT36PIT37_StrataSP), Currency{0});
}

// ---------------------------------------------------------------------------
// Captions and checks

TEST(KontrolePracy, CaptionsFollowTheFormKind) {
  PracaZeznania p;
  // Captions are set during the recalculation, so each change of form kind below is followed by
  // Licz before the text is read.
  p.Licz();
  EXPECT_EQ(p.Praca()->PIT36PIT37_ZalSP->Caption(),
            "Należna zaliczka, w tym zaliczka pobrana przez płatnika");
  EXPECT_EQ(p.Informacje()->Caption(),
            "Informacje (łącznie z Polski i zagranicy) dotyczące kosztów uzyskania przychodów");
  p.PIT37();
  p.Licz();
  EXPECT_EQ(p.Praca()->PIT36PIT37_ZalSP->Caption(), "Zaliczka pobrana przez płatnika");
  EXPECT_EQ(p.Informacje()->Caption(), "Informacje dotyczące kosztów uzyskania przychodów");
  // No kind chosen: the advance follows PIT-36, the information keeps its caption.
  p.z.pit->PITSkala_CzymJestem->SetEmpty(true);
  // The two captions fall back differently when the kind is missing: one takes the PIT-36 wording,
  // the other the wording without the mention of Poland and abroad. They cannot share one test for
  // PIT-37.
  p.Licz();
  EXPECT_EQ(p.Praca()->PIT36PIT37_ZalSP->Caption(),
            "Należna zaliczka, w tym zaliczka pobrana przez płatnika");
  EXPECT_EQ(p.Informacje()->Caption(), "Informacje dotyczące kosztów uzyskania przychodów");
}

// Writes an amount as the messages do, with the decimal separator the program uses. Grosze are
// text here and need their leading zero: "05" for 2 002,05, where ZlPracy takes 5. Without grosze
// the separator is left out too.
std::string TekstLimitu(const std::string& pZlote, const std::string& pGrosze = {}) {
  return pGrosze.empty() ? pZlote : pZlote + DecimalSeparator() + pGrosze;
}

TEST(KontrolePracy, CostsCutToTheLimitAreExplained) {
  PracaZeznania p;
  Wybierz(p.Informacje(), IloscPrac::jeden, DojazdPracy::bez);
  // The explanation is attached to the domestic sub-position where the costs are typed, not to the
  // capped field.
  TPFKwotowe* kraj = p.Koszty()->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj;
  kraj->SetValue(ZlPracy(3000));
  p.Licz();
  // The beginning shared by the four limit messages; what follows names the number of employments,
  // commuting if it counts, and the amount.
  const std::string poczatek =
      "Kwotę kosztów uzyskania przychodu ograniczono do przysługującego limitu kosztów ";
  EXPECT_EQ(Bledy(kraj), (TBledy{{errInfo, poczatek + "z jednego stosunku pracy w wysokości " +
                                               TekstLimitu("1335") + " zł."}}));

  // The 3 000 typed above exceeds all four caps, so changing the choices alone is enough to go
  // through the messages.
  Wybierz(p.Informacje(), IloscPrac::wiele, DojazdPracy::z);
  p.Licz();
  EXPECT_EQ(Bledy(kraj),
            (TBledy{{errInfo, poczatek + "z wielu stosunków pracy z dojazdem w wysokości " +
                                  TekstLimitu("2502", "56") + " zł."}}));

  Wybierz(p.Informacje(), IloscPrac::jeden, DojazdPracy::z);
  p.Licz();
  EXPECT_EQ(Bledy(kraj),
            (TBledy{{errInfo, poczatek + "z jednego stosunku pracy z dojazdem w wysokości " +
                                  TekstLimitu("1668", "72") + " zł."}}));

  // Also empties the commuting mark left by the previous step. The message then speaks of several
  // employments without mentioning commuting, and the cap is 2 002,05.
  Wybierz(p.Informacje(), IloscPrac::wiele, DojazdPracy::brak);
  p.Licz();
  EXPECT_EQ(Bledy(kraj), (TBledy{{errInfo, poczatek + "z wielu stosunków pracy w wysokości " +
                                               TekstLimitu("2002", "05") + " zł."}}));

  // Costs at the limit are not cut; tickets above the capped costs leave
  // the cap out of the costs.
  kraj->SetValue(ZlPracy(2002, 5));
  p.Licz();
  // Exactly 2 002,05 equals the cap for the choices still in force, so nothing is cut and there is
  // nothing to explain.
  EXPECT_EQ(kraj->ErrorCount(), 0);
  kraj->SetValue(ZlPracy(3000));
  // 2 500 is less than the typed 3 000 but more than the capped 2 002,05, so the tickets become
  // the costs.
  p.Koszty()->PIT36PIT37_ppKosztySPBilety->PIT36PIT37_ppKosztySPKrajBilety->SetValue(ZlPracy(2500));
  p.Licz();
  EXPECT_EQ(kraj->ErrorCount(), 0);
}

// The two choices exclude each other, and a plain recalculation is enough to report it. The
// message is attached to the commuting group, not to the allowance group.
TEST(KontrolePracy, CommutingWithASeparationAllowanceIsRefused) {
  PracaZeznania p;
  TPIT36PIT37_ppKosztySPInfoDojazd* dojazd = p.Informacje()->PIT36PIT37_ppKosztySPInfoDojazd;
  dojazd->ZDojazdem->Check();
  p.Informacje()->PIT36PIT37_ppKosztySPDodatekZaRozlake->BylWyplDodatekZaRozlake->Check();
  p.Licz();
  EXPECT_EQ(Bledy(dojazd),
            (TBledy{{errHigh,
                     "Ponieważ był wypłacany dodatek za rozłąkę, nie można zastosować "
                     "podwyższonych kosztów z tytułu dojazdów! Zmień zaznaczenie na \"bez "
                     "dojazdu\" z innej miejscowości (tj. program nie uwzględni dojazdu z innej "
                     "miejscowości) lub zaznacz kwadrat \"nie był wypłacany\" dodatek za rozłąkę "
                     "(jeśli chcesz skorzystać z podwyższenia limitu kosztów ze względu na "
                     "dojazd)."}}));
  // Changing the allowance removes the conflict while the commuting mark stays, the second of the
  // two remedies the message offers.
  p.Informacje()->PIT36PIT37_ppKosztySPDodatekZaRozlake->NieBylWyplDodatekZaRozlake->Check();
  p.Licz();
  EXPECT_EQ(dojazd->ErrorCount(), 0);
}

// An unmade choice is reported by Sprawdz and not by Licz, so a form still being filled in gets no
// message after an ordinary recalculation.
TEST(KontrolePracy, MissingChoicesOfTheCostsAreReportedUnderTheFullCheck) {
  PracaZeznania p;
  TPIT36PIT37_ppKosztySPIloscSP* ilosc = p.Informacje()->PIT36PIT37_ppKosztySPIloscSP;
  TPIT36PIT37_ppKosztySPInfoDojazd* dojazd = p.Informacje()->PIT36PIT37_ppKosztySPInfoDojazd;
  TPIT36PIT37_ppKosztySPDodatekZaRozlake* rozlaka =
      p.Informacje()->PIT36PIT37_ppKosztySPDodatekZaRozlake;
  p.Koszty()->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj->SetValue(ZlPracy(1000));
  p.Licz();
  // Costs are present and both groups are empty, yet nothing is reported before the full check.
  EXPECT_EQ(ilosc->ErrorCount(), 0);
  p.z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(ilosc), (TBledy{{errMid,
                                   "Nie określono, czy koszty uzyskania przychodów dotyczyły "
                                   "jednego lub wielu stosunków pracy."}}));
  EXPECT_EQ(Bledy(dojazd),
            (TBledy{{errMid, "Nie określono, czy był dojazd z innej miejscowości."}}));
  // The allowance is asked about only with commuting.
  EXPECT_EQ(rozlaka->ErrorCount(), 0);
  // Choosing commuting answers one question and raises the next: from here on the separation
  // allowance matters, so its empty group is reported.
  dojazd->ZDojazdem->Check();
  p.z.zestaw.Sprawdz();
  EXPECT_EQ(dojazd->ErrorCount(), 0);
  EXPECT_EQ(Bledy(rozlaka),
            (TBledy{{errMid, "Nie określono, czy był wypłacany dodatek za rozłąkę."}}));
}

// There is no expected amount in the row, because these costs are never cut; what changes from row
// to row is whether a message appears.
struct WierszLimitu50Pracy {
  Currency koszty50;  // the employment's 50 % costs
  bool komunikat;     // above the yearly limit
};

class Limit50ProcPracyTest : public testing::TestWithParam<WierszLimitu50Pracy> {};

// Unlike the ordinary costs, which are capped, 50 % costs above the yearly limit remain in the
// total, since the excess may be costs actually incurred.
TEST_P(Limit50ProcPracyTest, FiftyPercentCostsAboveTheYearlyLimitStayAndAreReported) {
  const WierszLimitu50Pracy& w = GetParam();
  PracaZeznania p;
  TPIT36PIT37_KosztySP50Proc* koszty50 = p.Praca()->PIT36PIT37_KosztySP50Proc;
  TPFKwotowe* kraj = koszty50->PIT36PIT37_ppKosztySP50ProcKraj;
  kraj->SetValue(w.koszty50);
  p.Licz();
  // The cap only warns: the amount stays as entered.
  EXPECT_EQ(WartoscPola(koszty50), w.koszty50);
  // Stays empty for rows within the limit, so the same comparison also proves that no message was
  // given.
  TBledy oczekiwane;
  if (w.komunikat)
    oczekiwane = {{errLow, Z("Przekroczono limit 85528 zł dla kosztów uzyskania przychodów, dla "
                             "których można zastosować 50% koszty uzyskania przychodów na "
                             "podstawie art. 22 ust. 9 pkt 3 ustawy - wpisana kwota może "
                             "pozostać w poz. %s, jeśli są to koszty uzyskania przychodów "
                             "faktycznie poniesione.",
                             koszty50->NumerPola())}};
  EXPECT_EQ(Bledy(kraj), oczekiwane);
  // The message belongs to the domestic sub-position, and the total above it must not repeat it.
  EXPECT_EQ(koszty50->ErrorCount(), 0);
  // With the property rights' 50 % costs the joint check there applies.
  p.z.pit->DochodyPrawa->GetDochody(1)
      ->PIT36PIT37_KosztyPrawa50Proc->PIT36PIT37_ppKrajKosztyPrawa50Proc->SetValue(ZlPracy(1));
  // A single złoty of 50 % costs from property rights silences the employment's own message, even
  // in the row with 90 000.
  p.Licz();
  EXPECT_EQ(kraj->ErrorCount(), 0);
}

// The limit itself is still allowed: 85 528,00 gives no message and 85 528,01 does.
INSTANTIATE_TEST_SUITE_P(Limity, Limit50ProcPracyTest,
                         testing::Values(
                             // Below, at and a grosz above 85 528,00; and well above it.
                             WierszLimitu50Pracy{ZlPracy(85527, 99), false},
                             WierszLimitu50Pracy{ZlPracy(85528), false},
                             WierszLimitu50Pracy{ZlPracy(85528, 1), true},
                             WierszLimitu50Pracy{ZlPracy(90000), true}));

// Authors' costs can be entered as a sub-position of the ordinary costs or in the separate 50 %
// field, and filling both is reported. The amounts of 100 are far below the yearly limit, so no
// other message joins the list.
TEST(KontrolePracy, BothKindsOfAuthorsCostsAreOneTooMany) {
  PracaZeznania p;
  TPIT36PIT37_KosztySP50Proc* koszty50 = p.Praca()->PIT36PIT37_KosztySP50Proc;
  TPIT36PIT37_ppKosztySPAutorskieKraj* autorskie =
      p.Koszty()->PIT36PIT37_ppKosztySPAutorskie->PIT36PIT37_ppKosztySPAutorskieKraj;
  autorskie->SetValue(ZlPracy(100));
  koszty50->PIT36PIT37_ppKosztySP50ProcKraj->SetValue(ZlPracy(100));
  p.Licz();
  // The field numbers are read from the fields themselves, so the expected text follows the form's
  // numbering.
  const std::string tekst =
      "Należy wypełnić tylko jedną pozycję dot. kosztów uzyskania przychodów z tytułu praw "
      "autorskich w ramach stosunku pracy, tj. podpole " +
      autorskie->NumerPola() + " albo pole " + koszty50->NumerPola() + ".";
  // Reported on the 50 % sub-position.
  EXPECT_EQ(Bledy(koszty50->PIT36PIT37_ppKosztySP50ProcKraj), (TBledy{{errLow, tekst}}));
}

// Checks both directions: an advance or costs without revenue are reported on the revenue field,
// and revenue without an advance on the advance field. Each message appears under the full check.
TEST(KontrolePracy, AmountsWithoutRevenueAndRevenueWithoutTheAdvance) {
  PracaZeznania p;
  p.PIT37();
  TDochodyStosunekPracy* praca = p.Praca();
  TPFKwotowe* przychod = praca->PIT36PIT37_PrzychSP->PIT36PIT37_ppPrzychSPKraj;
  praca->PIT36PIT37_ZalSP->SetValue(Zlote(100));
  // The advance without revenue gives no message on an ordinary recalculation.
  p.Licz();
  EXPECT_EQ(przychod->ErrorCount(), 0);
  p.z.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(przychod), (TBledy{{errLow,
                                      "Podano kwotę zaliczki pobranej przez płatnika, a nie "
                                      "podano kwoty przychodu. Jeśli przychodu nie było, wpisz "
                                      "0,00."}}));
  // Costs come first.
  praca->PIT36PIT37_KosztySP50Proc->PIT36PIT37_ppKosztySP50ProcKraj->SetValue(ZlPracy(10));
  p.z.zestaw.Sprawdz();
  // The advance is still entered, so both reasons apply at once, and the list holds the one about
  // costs alone.
  EXPECT_EQ(Bledy(przychod), (TBledy{{errLow,
                                      "Podano koszty uzyskania przychodu, a nie podano kwoty "
                                      "przychodu. Jeśli przychodu nie było, wpisz 0,00."}}));

  // Revenue without the advance, on PIT-36.
  p.z.pit->PITSkala_CzymJestem->JestemPIT36->Check();
  praca->PIT36PIT37_ZalSP->SetEmpty(true);
  przychod->SetValue(ZlPracy(1000));
  // The full check was used above and has to be switched off first. Otherwise the next lines could
  // not show that Licz alone stays silent about a missing advance.
  p.z.zestaw->SetCheckAllErrors(false);
  p.Licz();
  EXPECT_EQ(praca->PIT36PIT37_ZalSP->ErrorCount(), 0);
  p.z.zestaw.Sprawdz();
  // With revenue entered, the earlier messages on this field are gone, although the 50 % costs are
  // still there.
  EXPECT_EQ(przychod->ErrorCount(), 0);
  EXPECT_EQ(Bledy(praca->PIT36PIT37_ZalSP),
            (TBledy{{errLow,
                     "Podano przychód, a nie podano kwoty należnej zaliczki. Jeśli należnej "
                     "zaliczki nie było, wpisz 0."}}));
}

// ---------------------------------------------------------------------------
// The cost choices against the PIT/ZG annexes

TEST(KontrolePracy, ChoicesAreComparedWithTheFirstPITZGThatChoseSeveralOrCommuting) {
  // Two annexes disagree with each other on the number of employments. The first one's "one" is
  // passed over, and the return is compared with the second, which chose several.
  pitzg::TestPITZG zg;
  PracaZeznania p;
  pitzg::TPITZG* pierwszy = zg.Dodaj(p.z.pit);
  pitzg::TPITZG* drugi = zg.Dodaj(p.z.pit);
  // The test needs a second annex; stopping here avoids using a null pointer below.
  ASSERT_NE(drugi, nullptr);
  pierwszy->IloscSP->ZJednegoSP->Check();
  drugi->IloscSP->ZWieluSP->Check();
  drugi->InfoDojazd->ZDojazdem->Check();
  drugi->DodatekZaRozlake->BylWyplDodatekZaRozlake->Check();
  TPIT36PIT37_ppKosztySPIloscSP* ilosc = p.Informacje()->PIT36PIT37_ppKosztySPIloscSP;
  TPIT36PIT37_ppKosztySPInfoDojazd* dojazd = p.Informacje()->PIT36PIT37_ppKosztySPInfoDojazd;
  TPIT36PIT37_ppKosztySPDodatekZaRozlake* rozlaka =
      p.Informacje()->PIT36PIT37_ppKosztySPDodatekZaRozlake;
  // Each of the three choices contradicts the second annex, so each group must get its own
  // message.
  ilosc->ZJednegoSP->Check();
  dojazd->BezDojazdu->Check();
  rozlaka->NieBylWyplDodatekZaRozlake->Check();
  p.Licz();
  // The quoted position number comes from the second annex, which shows which annex was used for
  // the comparison.
  EXPECT_EQ(
      Bledy(ilosc),
      (TBledy{{errMid, "Przynajmniej na jednym załączniku PIT/ZG w poz. " +
                           drugi->IloscSP->NumerPola() +
                           " zaznaczono \"wiele\" stosunków pracy a w poz. " + ilosc->NumerPola() +
                           " zaznaczono \"jeden\" stosunek pracy - popraw zaznaczenia."}}));
  EXPECT_EQ(Bledy(dojazd),
            (TBledy{{errMid, "Przynajmniej na jednym załączniku PIT/ZG w poz. " +
                                 drugi->InfoDojazd->NumerPola() +
                                 " zaznaczono \"z dojazdem\" z innej miejscowości a w poz. " +
                                 dojazd->NumerPola() +
                                 " zaznaczono \"bez dojazdu\" z innej miejscowości - popraw "
                                 "zaznaczenia."}}));
  EXPECT_EQ(Bledy(rozlaka),
            (TBledy{{errMid, "Przynajmniej na jednym załączniku PIT/ZG w poz. " +
                                 drugi->DodatekZaRozlake->NumerPola() +
                                 " zaznaczono \"był wypłacany\" dodatek za rozłąkę a w poz. " +
                                 rozlaka->NumerPola() +
                                 " zaznaczono \"nie był wypłacany\" dodatek za rozłąkę - popraw "
                                 "zaznaczenia."}}));

  // The same choice as the annex's, an empty choice, or a PIT-37: nothing.
  ilosc->ZWieluSP->Check();
  dojazd->SetEmpty(true);
  p.Licz();
  EXPECT_EQ(ilosc->ErrorCount(), 0);
  EXPECT_EQ(dojazd->ErrorCount(), 0);
  // The allowance group is unchanged and still contradicts the annex. Its message disappears
  // because the form is now a PIT-37.
  p.PIT37();
  p.Licz();
  EXPECT_EQ(rozlaka->ErrorCount(), 0);
}

// ---------------------------------------------------------------------------
// The cost choices taken from the person's PIT-11 forms

// A PIT-11 of the person with employment revenue and the cost choices.
TPIT11* PIT11Pracy(const PracaZeznania& p, TKogoDane pOsoba = kdPod) {
  // Every call adds another PIT-11 to the set, so a test may call this helper twice to get two
  // forms. The owner is the taxpayer unless kdMal is passed.
  auto* pit11 = static_cast<TPIT11*>(p.z.zestaw->AddForm("TPIT11", pOsoba));
  // The revenue is necessary: a PIT-11 without employment amounts is ignored when the choices are
  // taken over.
  pit11->SPKraj->PrzychodSP->SetValue(ZlPracy(30000));
  return pit11;
}

// One mark on the PIT-11 answers two questions on the return, the number of employments and
// commuting. It says nothing about the allowance, so that group remains empty.
TEST(WyborZPIT11, OneEmploymentWithCommutingWithoutAllowanceData) {
  PracaZeznania p;
  TPIT11* pit11 = PIT11Pracy(p);
  pit11->SPKraj->IloscStosPracaSP->JedenZDojazdem->Check();
  p.Licz();
  TPIT36PIT37_ppKosztySPIloscSP* ilosc = p.Informacje()->PIT36PIT37_ppKosztySPIloscSP;
  TPIT36PIT37_ppKosztySPInfoDojazd* dojazd = p.Informacje()->PIT36PIT37_ppKosztySPInfoDojazd;
  EXPECT_TRUE(ilosc->ZJednegoSP->Value());
  EXPECT_TRUE(dojazd->ZDojazdem->Value());
  EXPECT_TRUE(p.Informacje()->PIT36PIT37_ppKosztySPDodatekZaRozlake->Empty());
  // Proposals, not computed values.
  EXPECT_FALSE(ilosc->IsResultField());
  EXPECT_FALSE(dojazd->IsResultField());
  // And the limit they select: 12 × 139,06 = 1 668,72.
  p.Koszty()->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj->SetValue(ZlPracy(3000));
  // The cap follows the proposed choices exactly as it follows choices made by hand: 3 000 is cut
  // to 1 668,72.
  p.Licz();
  EXPECT_EQ(WartoscPola(p.Koszty()->PIT36PIT37_ppKosztySPKwPoLimicie), ZlPracy(1668, 72));
}

// The PIT-11 marks commuting and also a paid allowance. Taking both over would produce the
// combination the return refuses, so commuting is proposed as "without".
TEST(WyborZPIT11, APaidSeparationAllowanceRulesOutCommuting) {
  PracaZeznania p;
  TPIT11* pit11 = PIT11Pracy(p);
  pit11->SPKraj->IloscStosPracaSP->JedenZDojazdem->Check();
  pit11->SPKraj->KosztDodatekRozlakaSP->ZDodatkiem->Check();
  p.Licz();
  EXPECT_TRUE(p.Informacje()->PIT36PIT37_ppKosztySPInfoDojazd->BezDojazdu->Value());
  EXPECT_TRUE(
      p.Informacje()->PIT36PIT37_ppKosztySPDodatekZaRozlake->BylWyplDodatekZaRozlake->Value());
}

// One form says one employment and another says several; several wins, whatever the remaining form
// says.
TEST(WyborZPIT11, AnyPIT11WithSeveralEmploymentsMakesThemSeveral) {
  PracaZeznania p;
  PIT11Pracy(p)->SPKraj->IloscStosPracaSP->Jeden->Check();
  PIT11Pracy(p)->SPKraj->IloscStosPracaSP->WiecejNizJeden->Check();
  // A PIT-11 without employment amounts takes no part.
  auto* bez_kwot = static_cast<TPIT11*>(p.z.zestaw->AddForm("TPIT11", kdPod));
  // If this form took part, its allowance mark would fill the allowance group. The check at the
  // end that the group is empty shows that it was ignored.
  bez_kwot->SPKraj->KosztDodatekRozlakaSP->ZDodatkiem->Check();
  p.Licz();
  EXPECT_TRUE(p.Informacje()->PIT36PIT37_ppKosztySPIloscSP->ZWieluSP->Value());
  EXPECT_TRUE(p.Informacje()->PIT36PIT37_ppKosztySPInfoDojazd->BezDojazdu->Value());
  EXPECT_TRUE(p.Informacje()->PIT36PIT37_ppKosztySPDodatekZaRozlake->Empty());
}

// Follows a choice that disagrees with the PIT-11 through two recalculations: first it stands and
// is reported, then it gives way.
TEST(WyborZPIT11, TheUsersChoiceStandsAndAContradictionIsReported) {
  PracaZeznania p;
  TPIT11* pit11 = PIT11Pracy(p);
  pit11->SPKraj->IloscStosPracaSP->WiecejNizJedenZDojazdem->Check();
  TPIT36PIT37_ppKosztySPIloscSP* ilosc = p.Informacje()->PIT36PIT37_ppKosztySPIloscSP;
  TPIT36PIT37_ppKosztySPInfoDojazd* dojazd = p.Informacje()->PIT36PIT37_ppKosztySPInfoDojazd;
  dojazd->BezDojazdu->Check();
  // Checked last, so the number of employments is the latest edit when Licz runs. The PIT-11 does
  // not overwrite it at that point.
  ilosc->ZJednegoSP->Check();
  p.Licz();
  EXPECT_TRUE(ilosc->ZJednegoSP->Value());
  EXPECT_TRUE(dojazd->BezDojazdu->Value());
  EXPECT_EQ(Bledy(ilosc),
            (TBledy{{errHigh,
                     "Wskazano, że koszty w ramach stosunku pracy uzyskano z tytułu \"jednego\" "
                     "stosunku pracy, a przynajmniej na jednym PIT-11 z wykazaną kwotą przychodu "
                     "lub/i kosztów z tego źródła określono \"wiele\"."}}));
  // Once the user edits elsewhere, the PIT-11 wins the number of
  // employments; commuting, once chosen by the user, stays.
  pit11->SPKraj->PrzychodSP->SetValue(ZlPracy(31000));
  p.Licz();
  EXPECT_TRUE(ilosc->ZWieluSP->Value());
  // The contradiction disappears because the choice now agrees with the PIT-11.
  EXPECT_EQ(ilosc->ErrorCount(), 0);
  EXPECT_TRUE(dojazd->BezDojazdu->Value());
}

// An emptied group must not be filled again straight away, otherwise the user could not clear it.
// The full check then asks for it and names what the PIT-11 says.
TEST(WyborZPIT11, AGroupTheUserJustEmptiedIsAskedForUnderTheFullCheck) {
  PracaZeznania p;
  TPIT11* pit11 = PIT11Pracy(p);
  pit11->SPKraj->IloscStosPracaSP->Jeden->Check();
  TPIT36PIT37_ppKosztySPIloscSP* ilosc = p.Informacje()->PIT36PIT37_ppKosztySPIloscSP;
  p.Licz();
  // Confirms that the PIT-11 had filled the group, so that emptying it below is a real change.
  ASSERT_TRUE(ilosc->ZJednegoSP->Value());
  ilosc->SetEmpty(true);
  p.z.zestaw.Sprawdz();
  EXPECT_TRUE(ilosc->Empty());
  // The text and severity differ from the message for a missing choice without a PIT-11, which is
  // errMid.
  EXPECT_EQ(Bledy(ilosc),
            (TBledy{{errLow,
                     "Nie określono ilości stosunków pracy a przynajmniej na jednym PIT-11 z "
                     "wykazaną kwotą przychodu lub/i kosztów ze stosunku pracy wskazano, że koszty "
                     "z tego źródła przysługują z jednego stosunku pracy."}}));
}

// An empty number of employments next to "without commuting" must not remove the cap. The 1 500
// typed is still cut to 1 335, both in the costs and in the income.
TEST(WyborZPIT11, ANumberOfEmploymentsEmptiedLeavesTheCostsOfOneEmployment) {
  PracaZeznania p;
  TPIT11* pit11 = PIT11Pracy(p);
  pit11->SPKraj->IloscStosPracaSP->Jeden->Check();
  TPIT36PIT37_ppKosztySPIloscSP* ilosc = p.Informacje()->PIT36PIT37_ppKosztySPIloscSP;
  TPFKwotowe* koszty = p.Koszty()->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj;
  koszty->SetValue(ZlPracy(1500));
  p.Licz();
  ASSERT_TRUE(p.Informacje()->PIT36PIT37_ppKosztySPInfoDojazd->BezDojazdu->Value());
  // The user empties the number of employments and keeps "without
  // commuting": still one employment, 12 × 111,25 = 1 335,00.
  ilosc->SetEmpty(true);
  p.z.zestaw.Sprawdz();
  ASSERT_TRUE(ilosc->Empty());
  EXPECT_EQ(WartoscPola(p.Koszty()->PIT36PIT37_ppKosztySPKwPoLimicie), ZlPracy(1335));
  EXPECT_EQ(WartoscPola(p.Koszty()), ZlPracy(1335));
  // Revenue 30 000,00 − costs 1 335,00 = 28 665,00.
  EXPECT_EQ(WartoscPola(p.Praca()->PIT36PIT37_DochodSP), ZlPracy(28665));
  // The message speaks of one employment even though that group is empty, because it names the
  // limit applied.
  EXPECT_EQ(Bledy(koszty),
            (TBledy{{errInfo,
                     "Kwotę kosztów uzyskania przychodu ograniczono do przysługującego limitu "
                     "kosztów z jednego stosunku pracy w wysokości 1335 zł."}}));
  // Costs below the limit stay whole.
  koszty->SetValue(ZlPracy(1000));
  // Emptied again after the costs were edited, so that it is once more the latest change.
  // Otherwise this recalculation could take the number from the PIT-11 again.
  ilosc->SetEmpty(true);
  p.Licz();
  ASSERT_TRUE(ilosc->Empty());
  EXPECT_EQ(WartoscPola(p.Koszty()->PIT36PIT37_ppKosztySPKwPoLimicie), ZlPracy(1000));
  EXPECT_EQ(WartoscPola(p.Koszty()), ZlPracy(1000));
}

// The spouse's PIT-11 fills column 2 on a joint return. On separate returns the form is in the set
// and the column still stays empty.
TEST(WyborZPIT11, TheSpousesChoicesWaitForAJointReturn) {
  PracaZeznania p(rroMalzonkowOsobno);
  PIT11Pracy(p, kdMal)->SPKraj->IloscStosPracaSP->WiecejNizJeden->Check();
  p.Licz();
  EXPECT_TRUE(p.Informacje(2)->PIT36PIT37_ppKosztySPIloscSP->Empty());

  // A second, independent return, so nothing from the separate one carries over.
  PracaZeznania razem(rroMalzonkowRazem);
  PIT11Pracy(razem, kdMal)->SPKraj->IloscStosPracaSP->WiecejNizJeden->Check();
  razem.Licz();
  EXPECT_TRUE(razem.Informacje(2)->PIT36PIT37_ppKosztySPIloscSP->ZWieluSP->Value());
  // The spouse's form must not reach the taxpayer's column, which has no PIT-11 of its own here.
  EXPECT_TRUE(razem.Informacje(1)->PIT36PIT37_ppKosztySPIloscSP->Empty());
}

}  // namespace
}  // namespace calc::test::pit_skala
