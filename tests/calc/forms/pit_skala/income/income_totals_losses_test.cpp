// The persons' totals of revenue, costs and income over several sources, a
// source's loss left out of the income total, a loss of previous years
// deducted up to its source's income, and the foreign contributions.
#include <gtest/gtest.h>

#include <string>

#include "calc/forms/pit_skala/deductions/foreign_contributions.h"
#include "calc/forms/pit_skala/deductions/losses_description.h"
#include "support/pit_skala_calc_test_support.h"

namespace calc::test::pit_skala {
namespace sumy {
namespace {

struct Sumy : Rozliczenie {
  explicit Sumy(bool pPIT37) : Rozliczenie(rroMalzonkowRazem, pPIT37) {
    pit->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->Check();
  }
  TPIT36_Najem* Najem(int pKolumna) const { return pit->DochodyNajem->GetDochody(pKolumna); }
  void Wynajem(int pKolumna, Currency pPrzychod, Currency pKoszty) const {
    Najem(pKolumna)->PIT36_PrzychNajem->PIT36_ppPrzychNajem->SetValue(pPrzychod);
    Najem(pKolumna)->PIT36_KosztyNajem->PIT36_ppKosztyNajem->SetValue(pKoszty);
  }
  TKwota2Nieujemna* StrataInneWpisana(int pKolumna) const {
    return Straty(pKolumna)
        ->PIT36_StratyZLatUbieglych->PIT36_StratyZLatUbieglychInneZrodla
        ->PIT36_ppStratyZLatUbieglychInneZrodla;
  }
};

TEST(SumyDochodow, TheTotalsAddEverySourceAndLeaveTheLossOut) {
  Sumy s(false);
  s.PrzychodInny(1, Zlote(30000));
  s.Wynajem(1, Zlote(10000), Zlote(14000));
  s.PrzychodInny(2, Zlote(8000));
  // A loss of previous years above its source's income.
  s.StrataInneWpisana(1)->SetValue(Zlote(35000));
  s.Licz();
  TPIT36PIT37_RazemDochody* razem = s.Razem(1);
  EXPECT_EQ(s.Najem(1)->PIT36_StrataNajem->Value(), Zlote(4000));  // 14 000 − 10 000
  EXPECT_TRUE(s.Najem(1)->PIT36_DochodNajem->Empty());
  EXPECT_EQ(razem->PIT36PIT37_RazemPrzych->Value(), Zlote(40000));  // 30 000 + 10 000
  EXPECT_EQ(razem->PIT36PIT37_RazemKoszty->Value(), Zlote(14000));
  EXPECT_EQ(razem->PIT36PIT37_RazemDochod->Value(), Zlote(30000));  // the rental loss not added
  EXPECT_EQ(s.Razem(2)->PIT36PIT37_RazemDochod->Value(), Zlote(8000));
  EXPECT_TRUE(s.Razem(2)->PIT36PIT37_RazemKoszty->Empty());

  // The loss goes up to the source's income: 35 000,00 capped at 30 000,00.
  TPIT36_StratyZLatUbieglych* straty = s.Straty(1)->PIT36_StratyZLatUbieglych;
  EXPECT_EQ(straty->PIT36_StratyZLatUbieglychInneZrodla->Value(), Zlote(30000));
  EXPECT_EQ(straty->Value(), Zlote(30000));
  // 30 000,00 − 30 000,00 = 0,00
  EXPECT_EQ(s.Straty(1)->PIT36_DochodPoOdliczenCzesc->Value(), 0);
}

TEST(SumyDochodow, APIT37AddsOnlyItsOwnSources) {
  Sumy s(false);
  s.PrzychodInny(1, Zlote(30000));
  s.Wynajem(1, Zlote(20000), Zlote(5000));
  s.Licz();
  EXPECT_EQ(s.Razem(1)->PIT36PIT37_RazemDochod->Value(), Zlote(45000));  // 30 000 + 15 000
  s.pit->PITSkala_CzymJestem->JestemPIT37->Check();
  s.Licz();
  EXPECT_EQ(s.Razem(1)->PIT36PIT37_RazemPrzych->Value(), Zlote(30000));
  EXPECT_TRUE(s.Razem(1)->PIT36PIT37_RazemKoszty->Empty());
  EXPECT_EQ(s.Razem(1)->PIT36PIT37_RazemDochod->Value(), Zlote(30000));
}

TEST(SkladkiZagraniczne, AForeignPartAboveTheContributionsIsReportedWithTheExcess) {
  Sumy s(false);
  s.PrzychodInny(1, Zlote(30000));
  s.Skladki(1, Zlote(300));
  TPIT36_ppZagranicznaSkladkaZUS* zagraniczne =
      s.Straty(1)->PIT36_ZagranicznaSkladkaZUS->PIT36_ppZagranicznaSkladkaZUS;
  zagraniczne->SetValue(Zlote(500));
  s.zestaw.Sprawdz(false);
  // 500,00 − 300,00 = 200,00
  const std::string skladki =
      s.Straty(1)->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS->NumerPola();
  EXPECT_EQ(s.Straty(1)->PIT36_ZagranicznaSkladkaZUS->Value(), Zlote(300));
  EXPECT_EQ(Bledy(zagraniczne),
            (TBledy{{errHigh,
                     "Kwota zagranicznych składek na ubezpieczenia społeczne podatnika "
                     "przekracza kwotę składek na ubezpieczenia społeczne z poz. " +
                         skladki + " o 200,00 zł."},
                    {errInfo,
                     "Kwotę zagranicznych składek na ubezpieczenia społeczne podatnika "
                     "(tj. kwotę 500,00 zł) skorygowano do wysokości kwoty z poz. " +
                         s.Straty(1)->PIT36PIT37_SkladkaZUS->NumerPola() + "."}}));
}

TEST(OpisStrat, TheDescriptionsAreJoinedAndAskedForWithALoss) {
  Sumy s(false);
  s.PrzychodInny(1, Zlote(30000));
  s.StrataInneWpisana(1)->SetValue(Zlote(1000));
  auto* opisy = s.pit->PIT36_StratyZLatUbieglychOpis->StratyZLatUbieglychOpisMalzonkow;
  TPIT36_ppStratyZLatUbieglychOpis* opis1 =
      opisy->GetStratyOpis(1)->PIT36_ppStratyZLatUbieglychOpis;
  s.zestaw.Sprawdz(false);
  EXPECT_EQ(Bledy(opis1), (TBledy{{errLow, "Brak wymienionych źródeł strat podatnika."}}));
  opis1->SetValue("  najem  ");
  s.zestaw.Sprawdz(false);
  EXPECT_EQ(opis1->ErrorCount(), 0);
  EXPECT_EQ(s.pit->PIT36_StratyZLatUbieglychOpis->Value(), "najem");
  opisy->GetStratyOpis(2)->PIT36_ppStratyZLatUbieglychOpis->SetValue("inne źródła");
  s.Licz();
  EXPECT_EQ(s.pit->PIT36_StratyZLatUbieglychOpis->Value(), "najem, inne źródła");
}

}  // namespace
}  // namespace sumy
}  // namespace calc::test::pit_skala
