// Property rights (art. 18) of PIT-36/PIT-37: the totals of the domestic
// and foreign sub-positions, income and loss, and the yearly limit of the
// 50 % costs (art. 22 ust. 9a: 85 528 zł for 2018) that the costs share
// with the employment's 50 % costs.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pit_skala/income/fifty_percent_costs.h"
#include "support/pit_skala_test_support.h"
#include "support/pitzg_test_support.h"

namespace calc::test::pit_skala {
namespace {

// Types revenues and costs of property rights into a return, recalculates, and reads the totals,
// the income or loss and the messages about the 50 % costs. Foreign amounts come from a PIT/ZG
// annex, and the employment's 50 % costs are typed beside the rights' to press on the shared
// limit. The helpers below read column 1, the filer; the last test takes column 2 for the spouse.
// One grosz is the smallest step used, to tell 85 528,00 from 85 528,01.
constexpr Currency kGroszPrawa = kCurrencyUnitsPerZloty / 100;

// An empty position gives nullopt, so it never compares equal to an amount, not even to zero. The
// tests need this because an empty total and a total of zero are different results here.
std::optional<Currency> KwotaPrawa(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

struct PrawaZeznania {
  TPIT36PIT37_Prawa* Prawa() const { return z.pit->DochodyPrawa->GetDochody(1); }
  // The other half of the shared limit: the employment's 50 % costs of the same person as Prawa().
  TPIT36PIT37_KosztySP50Proc* KosztySP50() const {
    return z.pit->DochodyStosunekPracy->GetDochody(1)->PIT36PIT37_KosztySP50Proc;
  }
  void Licz() const { z.zestaw.Licz(); }

  Zeznanie z;
};

TEST(PrawaMajatkowe, TotalsAddTheForeignAmountsOnPIT36Only) {
  // Declared before the return, so it is destroyed after it.
  pitzg::TestPITZG zg;
  PrawaZeznania p;
  pitzg::TPITZG* zalacznik = zg.Dodaj(p.z.pit);
  zalacznik->Kwota(pitzg::Kw::PrzychPrawa)->SetValue(Zlote(500));
  zalacznik->Kwota(pitzg::Kw::PrzychPrawa50ProcKoszty)->SetValue(Zlote(800));
  zalacznik->Kwota(pitzg::Kw::KosztyPrawa50Proc)->SetValue(Zlote(400));
  TPIT36PIT37_Prawa* prawa = p.Prawa();
  prawa->PIT36PIT37_PrzychPrawa->PIT36PIT37_ppKrajPrzychPrawa->SetValue(Zlote(1000));
  // The domestic costs exceed the domestic revenue on purpose: with the foreign amounts there is
  // an income of 700, without them a loss of 200, so the change of form below flips the result.
  prawa->PIT36PIT37_KosztyPrawa->PIT36PIT37_ppKrajKosztyPrawa->SetValue(Zlote(1200));
  p.Licz();
  EXPECT_EQ(KwotaPrawa(prawa->PIT36PIT37_PrzychPrawa), Zlote(1500));  // 1 000 + 500
  EXPECT_EQ(KwotaPrawa(prawa->PIT36PIT37_PrzychPrawa50ProcKoszty), Zlote(800));
  EXPECT_EQ(KwotaPrawa(prawa->PIT36PIT37_KosztyPrawa), Zlote(1200));
  EXPECT_EQ(KwotaPrawa(prawa->PIT36PIT37_KosztyPrawa50Proc), Zlote(400));
  // (1 500 + 800) − (1 200 + 400)
  EXPECT_EQ(KwotaPrawa(prawa->PIT36PIT37_DochodPrawa), Zlote(700));
  EXPECT_TRUE(prawa->PIT36PIT37_StrataPrawa->Empty());

  // The annex stays attached; only the kind of return changes. The two 50 % totals held foreign
  // amounts alone, so they must become empty, not zero.
  p.z.pit->PITSkala_CzymJestem->JestemPIT37->Check();
  p.Licz();
  EXPECT_EQ(KwotaPrawa(prawa->PIT36PIT37_PrzychPrawa), Zlote(1000));
  EXPECT_TRUE(prawa->PIT36PIT37_PrzychPrawa50ProcKoszty->Empty());
  EXPECT_TRUE(prawa->PIT36PIT37_KosztyPrawa50Proc->Empty());
  EXPECT_TRUE(prawa->PIT36PIT37_DochodPrawa->Empty());
  EXPECT_EQ(KwotaPrawa(prawa->PIT36PIT37_StrataPrawa), Zlote(200));  // 1 200 − 1 000
}

TEST(PrawaMajatkowe, NoCostsAtAllLeaveTheCostsEmptyNotZero) {
  PrawaZeznania p;
  TPIT36PIT37_Prawa* prawa = p.Prawa();
  prawa->PIT36PIT37_PrzychPrawa->PIT36PIT37_ppKrajPrzychPrawa->SetValue(Zlote(1000));
  p.Licz();
  EXPECT_TRUE(prawa->PIT36PIT37_KosztyPrawa->Empty());
  // Empty costs count as nothing in the income: the whole 1 000 remains.
  EXPECT_EQ(KwotaPrawa(prawa->PIT36PIT37_DochodPrawa), Zlote(1000));
  // Revenue 1 000, costs 1 500: a loss of 500.
  prawa->PIT36PIT37_KosztyPrawa->PIT36PIT37_ppKrajKosztyPrawa->SetValue(Zlote(1500));
  p.Licz();
  // Income and loss exclude each other: 1 000 − 1 500 is shown as a positive 500 in the loss, and
  // the income filled a moment ago must be emptied.
  EXPECT_TRUE(prawa->PIT36PIT37_DochodPrawa->Empty());
  EXPECT_EQ(KwotaPrawa(prawa->PIT36PIT37_StrataPrawa), Zlote(500));
}

struct WierszLimitu50 {
  Currency prawa;                 // the rights' 50 % costs
  std::optional<Currency> praca;  // the employment's 50 % costs
  int komunikat;                  // 0 none, 1 the rights' alone, 2 both
};

class Limit50ProcTest : public testing::TestWithParam<WierszLimitu50> {};

// Exceeding the limit gives a low-level message and no correction: the costs keep the amount
// typed. The message belongs to the domestic sub-position, and the total above it carries none.
TEST_P(Limit50ProcTest, AboveTheYearlyLimitTheCostsStayAndAreReported) {
  const WierszLimitu50& w = GetParam();
  PrawaZeznania p;
  TPIT36PIT37_KosztyPrawa50Proc* koszty = p.Prawa()->PIT36PIT37_KosztyPrawa50Proc;
  koszty->PIT36PIT37_ppKrajKosztyPrawa50Proc->SetValue(w.prawa);
  // With no employment costs in the row that position is left empty, so the rights are judged
  // alone.
  if (w.praca) p.KosztySP50()->PIT36PIT37_ppKosztySP50ProcKraj->SetValue(*w.praca);
  p.Licz();
  EXPECT_EQ(KwotaPrawa(koszty), w.prawa);
  // Stays empty for komunikat 0, so the comparison below then demands that no message is raised.
  TBledy oczekiwane;
  const std::string poczatek =
      "Przekroczono limit 85528 zł dla kosztów uzyskania przychodów, dla których można "
      "zastosować 50% koszty uzyskania przychodów na podstawie art. 22 ust. 9 pkt 1-3 ustawy - ";
  if (w.komunikat == 1)
    oczekiwane = {{errLow, poczatek + "wpisana kwota może pozostać w poz. " + koszty->NumerPola() +
                               ", jeśli są to koszty uzyskania przychodów faktycznie poniesione."}};
  if (w.komunikat == 2)
    oczekiwane = {{errLow, poczatek + "wpisane kwoty mogą pozostać w poz. " + koszty->NumerPola() +
                               " i " + p.KosztySP50()->NumerPola() +
                               ", jeśli są to koszty uzyskania przychodów faktycznie poniesione."}};
  EXPECT_EQ(Bledy(koszty->PIT36PIT37_ppKrajKosztyPrawa50Proc), oczekiwane);
  EXPECT_EQ(koszty->ErrorCount(), 0);
}

// The sum of both costs is compared with 85 528, and only an amount strictly above it is reported.
// Once the employment has costs, the message names both positions, even for 1 + 90 000 = 90 001.
INSTANTIATE_TEST_SUITE_P(Limity, Limit50ProcTest,
                         testing::Values(
                             // Alone: at the limit, a grosz above it, below it.
                             WierszLimitu50{Zlote(85528), std::nullopt, 0},
                             WierszLimitu50{Zlote(85528) + kGroszPrawa, std::nullopt, 1},
                             WierszLimitu50{Zlote(85527), std::nullopt, 0},
                             // With the employment's: 50 000 + 40 000 = 90 000 above the limit;
                             // 50 000 + 35 528 = 85 528 at it; 50 000 + 35 528,01 above it.
                             WierszLimitu50{Zlote(50000), Zlote(40000), 2},
                             WierszLimitu50{Zlote(50000), Zlote(35528), 0},
                             WierszLimitu50{Zlote(50000), Zlote(35528) + kGroszPrawa, 2},
                             // The rights' costs alone within it, the employment's above it:
                             // the rights' check names both.
                             WierszLimitu50{Zlote(1), Zlote(90000), 2}));

// The employment's 90 000 breaks the limit by itself, but with no rights costs typed there is
// nothing to question here, so the one message falls to the employment's position.
TEST(PrawaMajatkowe, EmptyFiftyPercentCostsRaiseNothingWhateverTheEmployments) {
  PrawaZeznania p;
  p.KosztySP50()->PIT36PIT37_ppKosztySP50ProcKraj->SetValue(Zlote(90000));
  p.z.zestaw.Sprawdz();
  EXPECT_EQ(
      p.Prawa()->PIT36PIT37_KosztyPrawa50Proc->PIT36PIT37_ppKrajKosztyPrawa50Proc->ErrorCount(), 0);
  // The employment reports its own costs above the limit.
  EXPECT_EQ(p.KosztySP50()->PIT36PIT37_ppKosztySP50ProcKraj->ErrorCount(), 1);
}

TEST(PrawaMajatkowe, TheSpousesCostsAreComparedWithTheSpousesEmployment) {
  // Built directly because PrawaZeznania reads the filer's column only.
  Zeznanie z(rroMalzonkowRazem);
  TPIT36PIT37_KosztyPrawa50Proc* koszty =
      z.pit->DochodyPrawa->GetDochody(2)->PIT36PIT37_KosztyPrawa50Proc;
  koszty->PIT36PIT37_ppKrajKosztyPrawa50Proc->SetValue(Zlote(50000));
  // The filer's employment costs do not count against the spouse's rights.
  z.pit->DochodyStosunekPracy->GetDochody(1)
      ->PIT36PIT37_KosztySP50Proc->PIT36PIT37_ppKosztySP50ProcKraj->SetValue(Zlote(40000));
  z.zestaw.Licz();
  // The spouse's 50 000 is within 85 528. Counting the filer's 40 000 too would give 90 000 and a
  // false message.
  EXPECT_EQ(koszty->PIT36PIT37_ppKrajKosztyPrawa50Proc->ErrorCount(), 0);
  // The same amount, now in the spouse's own column, does count: 50 000 + 40 000 = 90 000 is above
  // the limit. The filer's 40 000 is still there, so the column alone makes the difference.
  z.pit->DochodyStosunekPracy->GetDochody(2)
      ->PIT36PIT37_KosztySP50Proc->PIT36PIT37_ppKosztySP50ProcKraj->SetValue(Zlote(40000));
  z.zestaw.Licz();
  EXPECT_EQ(koszty->PIT36PIT37_ppKrajKosztyPrawa50Proc->ErrorCount(), 1);
}

}  // namespace
}  // namespace calc::test::pit_skala
