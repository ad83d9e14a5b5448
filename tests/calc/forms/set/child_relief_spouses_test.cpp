// The child relief the spouses share (art. 27f of the income tax act, 2018).
// Per child and month a parent may deduct 92,67 zł for the first and the
// second child, 166,67 zł for the third and 225,00 zł for the fourth and
// each further one: a year of the first child is 12 × 92,67 = 1 112,04 zł.
// What both parents may claim for the same months is deducted once in
// total: on a joint return half by each, on separate returns in halves when
// both spouses ask for it, else in proportion to what is left of each
// spouse's tax. A family with a single child is entitled only when the
// parents' income is at most 112 000 zł.
#include "calc/forms/set/child_relief_spouses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/year/tax_year.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/ikze_internet_totals.h"
#include "support/pito_test_support.h"

namespace calc::test::ulga_malzonkow {
namespace {

using pito_wspolne::Komunikaty;
using pito_wspolne::Tekst;
using pito_wspolne::Wpisz;
using pito_wspolne::ZeznanieZPITO;

constexpr Currency Kwota(std::int64_t pZlote, std::int64_t pGrosze) {
  return Zlote(pZlote) + pGrosze * (kCurrencyUnitsPerZloty / 100);
}

std::optional<Currency> Wartosc(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

constexpr const char* kDochodRodzicow =
    "Ponieważ kwota dochodów rodziców/opiekunów wykazana na PIT i pomniejszona o składki ZUS "
    "przekracza limit %s zł odliczenie ulgi na dziecko nie przysługuje.";
constexpr const char* kDochodOsoby =
    "Ponieważ kwota dochodów wykazana na PIT i pomniejszona o składki ZUS przekracza limit %s zł "
    "odliczenie ulgi na dziecko nie przysługuje.";
constexpr const char* kBrakKryterium =
    "Nie zaznaczono kwadratu w poz. %s, program przyjął, że spełnione jest kryterium dochodowe "
    "warunkujące prawo do ulgi w przypadku wychowywania jednego dziecka.";
constexpr const char* kRozneWybory =
    "Aby program mógł poprawnie obliczyć kwotę przysługującej ulgi na dzieci w sekcji(-ach), dla "
    "której(-ych) dane dziecka na PIT/O podatnika i małżonka są takie same dane w poz. %s  na "
    "PIT/O nr 1 podatnika i małżonka muszą być zgodne. Popraw wprowadzone dane.";

// ---------------------------------------------------------------------------
// The joint return

// A joint PIT-37 with enough tax for any relief; the program computes the
// allowed amounts.
struct Razem : ZeznanieZPITO {
  explicit Razem(std::uint8_t pSposob = 1) : ZeznanieZPITO(rroMalzonkowRazem) {
    Podatek(Zlote(50000), 0);
    SposobUlgi(pSposob);
  }
  // A child of block pBlok claimed by the taxpayer for months pOd1 to pDo1
  // and by the spouse for pOd2 to pDo2.
  void Dziecko(int pBlok, int pOd1, int pDo1, int pOd2, int pDo2) const {
    NazwijDziecko(pBlok, "Dziecko" + std::to_string(pBlok));
    Miesiace(pBlok, pOd1, pDo1, 1);
    Miesiace(pBlok, pOd2, pDo2, 2);
  }
  std::optional<Currency> D(int pBlok, int pKolumna) const {
    return Wartosc(OsobaDziecka(pBlok, pKolumna)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci);
  }
  std::optional<Currency> T(int pKolumna) const {
    return Wartosc(UlgaNaDzieci(pKolumna)->PITO_ppUlgaNaDzieci);
  }
  std::optional<Currency> S() const { return Wartosc(zestaw->PITO_KwWspolnaUlgaNaDzieci); }
  pito::TPITO_pp3UlgaNaDzieci* Warunek() const {
    return zal->PITO_OdliczeniaOdPodatku->PITO_pp3UlgaNaDzieci;
  }
};

TEST(UlgaNaDzieciMalzonkow, TheSetHoldsTheSharedAmountAndTheIndividualAmounts) {
  pit_skala::Zestaw z(rroPodatnika);
  TFormNode* set = z.set.get();
  EXPECT_EQ(z->PITO_KwWspolnaUlgaNaDzieci->Parent(), set);
  EXPECT_TRUE(z->PITO_KwWspolnaUlgaNaDzieci->ZmiennaFormularza());
  TIndywidualnaKwUlgiNaDzieciMalzonkow* para = z->IndywidualnaKwUlgiNaDzieci;
  EXPECT_EQ(para->Parent(), set);
  // Created right after the internet-relief totals, the shared amount first.
  const TChildNodes dzieci = set->Childs();
  auto miejsce = [&](TFormNode* pNode) {
    return std::find(dzieci.begin(), dzieci.end(), pNode) - dzieci.begin();
  };
  EXPECT_EQ(miejsce(z->PITO_KwWspolnaUlgaNaDzieci),
            miejsce(z->UlgaInternetowaDoOdliczeniaOgolemMalzonkow) + 1);
  EXPECT_EQ(miejsce(para), miejsce(z->PITO_KwWspolnaUlgaNaDzieci) + 1);
  ASSERT_NE(para->GetIndywidualnaKwUlgiNaDzieci(1), nullptr);
  EXPECT_EQ(para->GetIndywidualnaKwUlgiNaDzieci(1)->KogoDane(), kdPod);
  EXPECT_EQ(para->GetIndywidualnaKwUlgiNaDzieci(1)->Caption(), "Dane podatnika");
  EXPECT_EQ(para->GetIndywidualnaKwUlgiNaDzieci(2)->KogoDane(), kdMal);
  EXPECT_EQ(para->GetIndywidualnaKwUlgiNaDzieci(2)->Caption(), "Dane małżonka");
  EXPECT_EQ(para->GetIndywidualnaKwUlgiNaDzieci(0x81), para->GetIndywidualnaKwUlgiNaDzieci(1));
  EXPECT_EQ(para->GetIndywidualnaKwUlgiNaDzieci(3), nullptr);
  TIndywidualnaKwUlgiNaDzieci* ind =
      para->GetIndywidualnaKwUlgiNaDzieci(2)->IndywidualnaKwUlgiNaDzieci;
  EXPECT_TRUE(ind->Caption().empty());
  EXPECT_TRUE(ind->ZmiennaFormularza());
}

struct TRodzinaRazem {
  const char* opis;
  int dzieci;        // each claimed by both spouses the whole year
  Currency kazdemu;  // each spouse's total
};

TEST(UlgaNaDzieciMalzonkow, OnAJointReturnEachSharedChildIsHalvedBetweenTheSpouses) {
  const TRodzinaRazem rodziny[] = {
      // 12 × 92,67 = 1 112,04; 1 112,04 / 2 = 556,02
      {"one child", 1, Kwota(556, 2)},
      // 2 × 556,02 = 1 112,04
      {"two children", 2, Kwota(1112, 4)},
      // third: 12 × 166,67 = 2 000,04, half 1 000,02; 1 112,04 + 1 000,02 = 2 112,06
      {"three children", 3, Kwota(2112, 6)},
      // fourth: 12 × 225,00 = 2 700,00, half 1 350,00; 2 112,06 + 1 350,00 = 3 462,06
      {"four children", 4, Kwota(3462, 6)},
  };
  for (const TRodzinaRazem& rodzina : rodziny) {
    SCOPED_TRACE(rodzina.opis);
    Razem z;
    for (int blok = 1; blok <= rodzina.dzieci; ++blok) z.Dziecko(blok, 1, 12, 1, 12);
    z.Sprawdz();
    EXPECT_EQ(z.D(1, 1), Kwota(556, 2));
    EXPECT_EQ(z.D(1, 2), Kwota(556, 2));
    EXPECT_EQ(z.T(1), rodzina.kazdemu);
    EXPECT_EQ(z.T(2), rodzina.kazdemu);
    EXPECT_EQ(z.UlgaNaDzieci(1)->Value(), rodzina.kazdemu);
    EXPECT_EQ(z.UlgaNaDzieci(2)->Value(), rodzina.kazdemu);
  }
  Razem z;
  for (int blok = 1; blok <= 4; ++blok) z.Dziecko(blok, 1, 12, 1, 12);
  z.Sprawdz();
  EXPECT_EQ(z.D(3, 1), Kwota(1000, 2));  // 2 000,04 / 2
  EXPECT_EQ(z.D(4, 2), Kwota(1350, 0));  // 2 700,00 / 2
  // The shared parts of all children: 1 112,04 × 2 + 2 000,04 + 2 700,00 = 6 924,12
  EXPECT_EQ(z.S(), Kwota(6924, 12));
}

TEST(UlgaNaDzieciMalzonkow, OnAJointReturnEachSpouseKeepsWhatIsNotShared) {
  Razem z;
  // Taxpayer January to October: 10 × 92,67 = 926,70; spouse January to
  // May: 5 × 92,67 = 463,35, all of it shared.
  z.Dziecko(1, 1, 10, 1, 5);
  z.Sprawdz();
  // Half of 463,35 is 231,675, rounded to 231,68 for the taxpayer:
  // 926,70 − 463,35 + 231,68 = 695,03; the spouse 463,35 − 231,68 = 231,67.
  EXPECT_EQ(z.D(1, 1), Kwota(695, 3));
  EXPECT_EQ(z.D(1, 2), Kwota(231, 67));
  EXPECT_EQ(z.T(1), Kwota(695, 3));
  EXPECT_EQ(z.T(2), Kwota(231, 67));
  // Two children of whom none is shared: each keeps his own maxima.
  Razem oddzielnie;
  oddzielnie.Dziecko(1, 1, 6, 7, 12);  // 6 × 92,67 = 556,02 each
  oddzielnie.NazwijDziecko(2, "Dziecko2");
  oddzielnie.Miesiace(2, 1, 12, 1);  // the taxpayer's only
  oddzielnie.Sprawdz();
  EXPECT_EQ(oddzielnie.D(1, 1), Kwota(556, 2));
  EXPECT_EQ(oddzielnie.D(1, 2), Kwota(556, 2));
  // Taxpayer: the second child all year, second in January to June and
  // first from July: 12 × 92,67 = 1 112,04.
  EXPECT_EQ(oddzielnie.D(2, 1), Kwota(1112, 4));
  EXPECT_EQ(oddzielnie.D(2, 2), std::nullopt);
  EXPECT_EQ(oddzielnie.T(1), Kwota(1668, 6));  // 556,02 + 1 112,04
  EXPECT_EQ(oddzielnie.T(2), Kwota(556, 2));
  EXPECT_EQ(oddzielnie.S(), std::nullopt);
}

struct TCzescWspolna {
  int pierwszy;  // the months both spouses claim the child
  int ostatni;
  Currency wspolna;   // the child's shared amount
  Currency podatnik;  // the taxpayer's half, a half grosz up
  Currency malzonek;  // the rest
};

class UlgaNaDzieciPolowy : public testing::TestWithParam<TCzescWspolna> {};

// Together the spouses deduct the child's amount exactly: an odd number of
// grosze gives the taxpayer the rounded half and the spouse the rest.
TEST_P(UlgaNaDzieciPolowy, OnAJointReturnTheHalvesAddUpToTheChildsAmount) {
  const TCzescWspolna& c = GetParam();
  Razem z;
  z.Dziecko(1, c.pierwszy, c.ostatni, c.pierwszy, c.ostatni);
  z.Sprawdz();
  EXPECT_EQ(z.S(), c.wspolna);
  EXPECT_EQ(z.D(1, 1), c.podatnik);
  EXPECT_EQ(z.D(1, 2), c.malzonek);
  EXPECT_EQ(z.T(1), c.podatnik);
  EXPECT_EQ(z.T(2), c.malzonek);
  EXPECT_EQ(z.UlgaNaDzieci(1)->Value() + z.UlgaNaDzieci(2)->Value(), c.wspolna);
}

INSTANTIATE_TEST_SUITE_P(Miesiace, UlgaNaDzieciPolowy,
                         testing::Values(
                             // August to October: 3 × 92,67 = 278,01 = 139,01 + 139,00
                             TCzescWspolna{8, 10, Kwota(278, 1), Kwota(139, 1), Kwota(139, 0)},
                             // December: 92,67 = 46,34 + 46,33
                             TCzescWspolna{12, 12, Kwota(92, 67), Kwota(46, 34), Kwota(46, 33)},
                             // January to May: 5 × 92,67 = 463,35 = 231,68 + 231,67
                             TCzescWspolna{1, 5, Kwota(463, 35), Kwota(231, 68), Kwota(231, 67)},
                             // June to September: 4 × 92,67 = 370,68 = 185,34 + 185,34
                             TCzescWspolna{6, 9, Kwota(370, 68), Kwota(185, 34), Kwota(185, 34)}));

TEST(UlgaNaDzieciMalzonkow, OnAJointReturnOddGroszeOfSeveralChildrenAreNotDeductedTwice) {
  Razem z;
  // Child 1 the whole year: 12 × 92,67 = 1 112,04 → 556,02 + 556,02.
  z.Dziecko(1, 1, 12, 1, 12);
  // Child 2 August to December: 5 × 92,67 = 463,35 → 231,68 + 231,67.
  z.Dziecko(2, 8, 12, 8, 12);
  // Child 3 December, the third child then: 166,67 → 83,34 + 83,33.
  z.Dziecko(3, 12, 12, 12, 12);
  z.Sprawdz();
  EXPECT_EQ(z.D(2, 1), Kwota(231, 68));
  EXPECT_EQ(z.D(2, 2), Kwota(231, 67));
  EXPECT_EQ(z.D(3, 1), Kwota(83, 34));
  EXPECT_EQ(z.D(3, 2), Kwota(83, 33));
  // 556,02 + 231,68 + 83,34 = 871,04; 556,02 + 231,67 + 83,33 = 871,02
  EXPECT_EQ(z.T(1), Kwota(871, 4));
  EXPECT_EQ(z.T(2), Kwota(871, 2));
  // 1 112,04 + 463,35 + 166,67 = 1 742,06 = 871,04 + 871,02
  EXPECT_EQ(z.S(), Kwota(1742, 6));
}

TEST(UlgaNaDzieciMalzonkow, OnAJointReturnASingleChildCountsWithinTheIncomeCriterion) {
  struct TPrzypadek {
    const char* opis;
    Currency dochod_malzonka;
    bool przysluguje;
  };
  // The taxpayer's income 60 000,00 less 0,00 of social contributions.
  const TPrzypadek przypadki[] = {
      {"60 000,00 + 52 000,00 = 112 000,00", Zlote(52000), true},
      {"60 000,00 + 51 999,99 = 111 999,99", Kwota(51999, 99), true},
      {"60 000,00 + 52 000,01 = 112 000,01", Kwota(52000, 1), false},
  };
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    // Every return of the parents known: married all year is chosen.
    Razem z(2);
    z.Dziecko(1, 1, 12, 1, 12);
    z.DochodIUbezpieczenia(kdPod, Zlote(60000), 0);
    z.DochodIUbezpieczenia(kdMal, p.dochod_malzonka, 0);
    z.Sprawdz();
    ASSERT_TRUE(z.Warunek()->DochodMalzonkowWZwiazkuPrzezCalyRok->Value());
    const std::vector<std::string> m1 = Komunikaty(z.UlgaNaDzieci(1), errInfo);
    const std::string tekst =
        Tekst(kDochodRodzicow,
              {LimitPodatkowyJakoTekst(lpLimitUlgaNaDzieckoDochodZwiazekMal, RokPodatkowy())});
    if (p.przysluguje) {
      EXPECT_EQ(z.D(1, 1), Kwota(556, 2));
      EXPECT_EQ(z.D(1, 2), Kwota(556, 2));
      EXPECT_EQ(std::count(m1.begin(), m1.end(), tekst), 0);
    } else {
      EXPECT_EQ(z.D(1, 1), std::nullopt);
      EXPECT_EQ(z.D(1, 2), std::nullopt);
      EXPECT_EQ(z.T(1), std::nullopt);
      EXPECT_EQ(z.T(2), std::nullopt);
      EXPECT_EQ(std::count(m1.begin(), m1.end(), tekst), 1);
    }
  }
  // What was divided goes when the income grows past the limit.
  Razem z(2);
  z.Dziecko(1, 1, 12, 1, 12);
  z.DochodIUbezpieczenia(kdPod, Zlote(60000), 0);
  z.DochodIUbezpieczenia(kdMal, Zlote(52000), 0);
  z.Sprawdz();
  ASSERT_EQ(z.T(1), Kwota(556, 2));
  z.DochodIUbezpieczenia(kdMal, Kwota(52000, 1), 0);
  z.Sprawdz();
  EXPECT_EQ(z.D(1, 1), std::nullopt);
  EXPECT_EQ(z.D(1, 2), std::nullopt);
  EXPECT_EQ(z.T(1), std::nullopt);
  EXPECT_EQ(z.T(2), std::nullopt);
  EXPECT_EQ(z.UlgaNaDzieci(1)->Value(), 0);
}

TEST(UlgaNaDzieciMalzonkow, TheIncomeCriterionHoldsWhenTheDivisionIsCalculatedFirst) {
  struct TPrzypadek {
    const char* opis;
    Currency dochod_malzonka;
    std::optional<Currency> kazdemu;
  };
  const TPrzypadek przypadki[] = {
      // 12 × 92,67 = 1 112,04; 1 112,04 / 2 = 556,02
      {"60 000,00 + 52 000,00 = 112 000,00", Zlote(52000), Kwota(556, 2)},
      {"60 000,00 + 52 000,01 = 112 000,01", Kwota(52000, 1), std::nullopt},
  };
  for (const TPrzypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Razem z(2);
    z.Dziecko(1, 1, 12, 1, 12);
    z.DochodIUbezpieczenia(kdPod, Zlote(60000), 0);
    z.DochodIUbezpieczenia(kdMal, p.dochod_malzonka, 0);
    // The shared amount is pulled before any relief row of the annex has
    // been calculated: the spouses' incomes it reads must still be settled.
    z.zestaw.gs().SetCalculation(true);
    (void)z.S();
    z.Sprawdz();
    EXPECT_EQ(z.D(1, 1), p.kazdemu);
    EXPECT_EQ(z.D(1, 2), p.kazdemu);
    EXPECT_EQ(z.T(1), p.kazdemu);
    EXPECT_EQ(z.T(2), p.kazdemu);
  }
}

TEST(UlgaNaDzieciMalzonkow, ASingleChildWithNoCriterionChosenIsTakenAsEntitledWithAWarning) {
  Razem z;
  z.Dziecko(1, 1, 12, 1, 12);
  z.Sprawdz();
  EXPECT_EQ(z.D(1, 1), Kwota(556, 2));
  auto* grupa = z.Warunek();
  for (TPFEnum* kopia : {static_cast<TPFEnum*>(grupa->PITO_pp3UlgaNaDzieci_pod),
                         static_cast<TPFEnum*>(grupa->PITO_pp3UlgaNaDzieci_mal)}) {
    const std::vector<std::string> m4 = Komunikaty(kopia, errLow);
    EXPECT_EQ(std::count(m4.begin(), m4.end(), Tekst(kBrakKryterium, {kopia->NumerPola()})), 1);
  }
}

TEST(UlgaNaDzieciMalzonkow, NoSpousesNoSharedAmount) {
  ZeznanieZPITO z(rroPodatnika);
  z.Podatek(Zlote(50000), 0);
  z.SposobUlgi(1);
  z.NazwijDziecko(1, "Ala");
  z.Miesiace(1, 1, 12, 1);
  z.Sprawdz();
  EXPECT_TRUE(z.zestaw->PITO_KwWspolnaUlgaNaDzieci->Empty());
  // The annex computes the relief alone.
  EXPECT_EQ(z.OsobaDziecka(1)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->Value(), Kwota(1112, 4));
}

TEST(UlgaNaDzieciMalzonkow, OnAJointReturnComputedByTheUserTheUsersAmountsStay) {
  Razem z(0);
  z.Dziecko(1, 1, 12, 1, 12);
  z.Sprawdz();
  z.OsobaDziecka(1, 1)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->SetValue(Zlote(500));
  z.OsobaDziecka(1, 2)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->SetValue(Zlote(300));
  z.Sprawdz();
  EXPECT_EQ(z.D(1, 1), Zlote(500));
  EXPECT_EQ(z.D(1, 2), Zlote(300));
  EXPECT_EQ(z.T(1), Zlote(500));
  EXPECT_EQ(z.T(2), Zlote(300));
  // The shared part of the child is still shown: 12 × 92,67 = 1 112,04.
  EXPECT_EQ(z.S(), Kwota(1112, 4));
}

// ---------------------------------------------------------------------------
// Separate returns

TEST(UlgaNaDzieciMalzonkowOsobno, OnlyOneSpouseWithAPITONothingIsShared) {
  pit_skala::Zestaw zestaw(rroMalzonkowOsobno);
  TPITSkala* pit = zestaw.PIT(kdPod);
  zestaw.PIT(kdMal)->PITSkala_CzymJestem->JestemPIT37->Check();
  pit->PITSkala_CzymJestem->JestemPIT37->Check();
  Wpisz(pit->ObliczeniePodatku->PIT36_Podatek, Zlote(50000));
  auto* zal = static_cast<pito::TPITO*>(pit->VaxoO->AddPITO());
  zal->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci->PITO_pp1UlgaNaDzieci_pod->GetItems(1)
      ->Check();
  auto* blok = zal->PITO_DaneIdentyfikacyjneDziecka[0];
  blok->PITO_ImieDziecka->SetValue("Ala");
  blok->PITO_NazwiskoDziecka->SetValue("Nowak");
  blok->PITO_DataUrDziecka->SetValue(EncodeDate(2012, 5, 4));
  blok->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)->PITO_OdliczenieCalyRok->SetValue(true);
  zestaw.Sprawdz();
  EXPECT_TRUE(zestaw->PITO_KwWspolnaUlgaNaDzieci->Empty());
  // The annex computes alone: 12 × 92,67 = 1 112,04.
  EXPECT_EQ(Wartosc(blok->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)
                        ->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci),
            Kwota(1112, 4));
}

struct Osobno {
  Osobno() : zestaw(rroMalzonkowOsobno) {
    for (int i = 0; i < 2; ++i) {
      pit[i] = zestaw.PIT(i == 0 ? kdPod : kdMal);
      pit[i]->PITSkala_CzymJestem->JestemPIT37->Check();
      zal[i] = static_cast<pito::TPITO*>(pit[i]->VaxoO->AddPITO());
      Wpisz(pit[i]->ObliczeniePodatku->PIT36_Podatek, Zlote(50000));
      Sposob(i, 1);
    }
    zestaw.Licz();
  }
  // The method of spouse i (0 the taxpayer): 0 by the user, 1 by the program.
  void Sposob(int i, std::uint8_t pOpcja) const {
    zal[i]
        ->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci->PITO_pp1UlgaNaDzieci_pod->GetItems(pOpcja)
        ->Check();
  }
  void Podatek(int i, Currency pPodatek) const {
    Wpisz(pit[i]->ObliczeniePodatku->PIT36_Podatek, pPodatek);
  }
  pito::TPITO_DaneIdentyfikacyjneDziecka* Blok(int i, int pBlok) const {
    return zal[i]->PITO_DaneIdentyfikacyjneDziecka[pBlok - 1];
  }
  // The child of block pBlok on spouse i's annex for months pOd to pDo.
  void Dziecko(int i, int pBlok, const std::string& pImie, int pOd, int pDo) const {
    Blok(i, pBlok)->PITO_ImieDziecka->SetValue(pImie);
    Blok(i, pBlok)->PITO_NazwiskoDziecka->SetValue("Nowak");
    Blok(i, pBlok)->PITO_DataUrDziecka->SetValue(EncodeDate(2012, 5, 4));
    auto* osoba = Blok(i, pBlok)->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1);
    if (pOd == 1 && pDo == 12) {
      osoba->PITO_OdliczenieCalyRok->SetValue(true);
      return;
    }
    for (int m = pOd; m <= pDo; ++m)
      osoba->PITO_OdliczenieMiesiacami->GetMiesiac(m)->SetValue(true);
  }
  pito::TPITO_UlgaNaDzieci* Wiersz(int i) const {
    return zal[i]->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1)->PITO_UlgaNaDzieci;
  }
  void PoPolowie(bool p1, bool p2) const {
    Wiersz(0)->PITO_pp2UlgaNaDzieci->SetValue(p1);
    Wiersz(1)->PITO_pp2UlgaNaDzieci->SetValue(p2);
  }
  std::optional<Currency> D(int i, int pBlok) const {
    return Wartosc(Blok(i, pBlok)
                       ->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)
                       ->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci);
  }
  std::optional<Currency> T(int i) const { return Wartosc(Wiersz(i)->PITO_ppUlgaNaDzieci); }
  std::optional<Currency> Ind(int i) const {
    return Wartosc(zestaw->IndywidualnaKwUlgiNaDzieci->GetIndywidualnaKwUlgiNaDzieci(i + 1)
                       ->IndywidualnaKwUlgiNaDzieci);
  }
  std::optional<Currency> S() const { return Wartosc(zestaw->PITO_KwWspolnaUlgaNaDzieci); }
  void Sprawdz() const { zestaw.Sprawdz(); }
  // Spouse i is not married, with that income and no social contributions.
  void NiePozostajeWZwiazku(int i, Currency pDochod) const {
    zal[i]
        ->PITO_OdliczeniaOdPodatku->PITO_pp3UlgaNaDzieci->PITO_pp3UlgaNaDzieci_pod
        ->DochodOsNiePozostajacejWZwiazku->Check();
    Wpisz(
        pit[i]->RazemDochodyMalzonkow->DochodyOsoby(i == 0 ? kdPod : kdMal)->PIT36PIT37_RazemDochod,
        pDochod);
    Sprawdz();
  }

  pit_skala::Zestaw zestaw;
  TPITSkala* pit[2] = {nullptr, nullptr};
  pito::TPITO* zal[2] = {nullptr, nullptr};
};

TEST(UlgaNaDzieciMalzonkowOsobno, SharedChildrenAreHalvedWhenBothSpousesAskForIt) {
  const TRodzinaRazem rodziny[] = {
      // 1 112,04 / 2 = 556,02
      {"one child", 1, Kwota(556, 2)},
      // 2 × 556,02 = 1 112,04
      {"two children", 2, Kwota(1112, 4)},
      // 1 112,04 + 2 000,04 / 2 = 2 112,06
      {"three children", 3, Kwota(2112, 6)},
      // 2 112,06 + 2 700,00 / 2 = 3 462,06
      {"four children", 4, Kwota(3462, 6)},
  };
  const char* imiona[] = {"Ala", "Ola", "Ela", "Iza"};
  for (const TRodzinaRazem& rodzina : rodziny) {
    SCOPED_TRACE(rodzina.opis);
    Osobno z;
    // Taxes that would share the rest 3 : 1.
    z.Podatek(0, Zlote(30000));
    z.Podatek(1, Zlote(10000));
    for (int blok = 1; blok <= rodzina.dzieci; ++blok)
      for (int i = 0; i < 2; ++i) z.Dziecko(i, blok, imiona[blok - 1], 1, 12);
    z.Sprawdz();
    // The halves may be chosen now that the spouses share a child.
    EXPECT_TRUE(z.Wiersz(0)->PITO_pp2UlgaNaDzieci->Enabled());
    EXPECT_TRUE(z.Wiersz(1)->PITO_pp2UlgaNaDzieci->Enabled());
    z.PoPolowie(true, true);
    z.Sprawdz();
    EXPECT_EQ(z.D(0, 1), Kwota(556, 2));
    EXPECT_EQ(z.D(1, 1), Kwota(556, 2));
    EXPECT_EQ(z.T(0), rodzina.kazdemu);
    EXPECT_EQ(z.T(1), rodzina.kazdemu);
    EXPECT_EQ(z.Ind(0), rodzina.kazdemu);
    EXPECT_EQ(z.Ind(1), rodzina.kazdemu);
    EXPECT_TRUE(Komunikaty(z.zestaw.set.get(), errMid).empty());
  }
}

TEST(UlgaNaDzieciMalzonkowOsobno, WithoutHalvesTheSharedPartFollowsTheRoomInTheTax) {
  Osobno z;
  z.Podatek(0, Zlote(3000));
  z.Podatek(1, Zlote(1000));
  for (int i = 0; i < 2; ++i) z.Dziecko(i, 1, "Ala", 1, 12);
  z.Sprawdz();
  // 1 112,04 × 3 000 / (3 000 + 1 000) = 834,03; the spouse 1 112,04 − 834,03 = 278,01
  EXPECT_EQ(z.S(), Kwota(1112, 4));
  EXPECT_EQ(z.D(0, 1), Kwota(834, 3));
  EXPECT_EQ(z.D(1, 1), Kwota(278, 1));
  EXPECT_EQ(z.T(0), Kwota(834, 3));
  EXPECT_EQ(z.T(1), Kwota(278, 1));
  EXPECT_EQ(z.Ind(0), Kwota(834, 3));
  EXPECT_EQ(z.Ind(1), Kwota(278, 1));
}

TEST(UlgaNaDzieciMalzonkowOsobno, SwitchesThatDifferLeaveTheSharedPartUndivided) {
  Osobno z;
  for (int i = 0; i < 2; ++i) z.Dziecko(i, 1, "Ala", 1, 12);
  // A second child of the taxpayer only: 12 × 92,67 = 1 112,04, his own.
  z.Dziecko(0, 2, "Ola", 1, 12);
  z.Sprawdz();
  z.PoPolowie(true, false);
  z.Sprawdz();
  EXPECT_EQ(z.D(0, 1), std::nullopt);
  EXPECT_EQ(z.D(1, 1), std::nullopt);
  EXPECT_EQ(z.D(0, 2), Kwota(1112, 4));
  EXPECT_EQ(z.T(0), Kwota(1112, 4));
  EXPECT_EQ(z.T(1), std::nullopt);
  EXPECT_EQ(Komunikaty(z.zestaw.set.get(), errMid),
            std::vector<std::string>{
                Tekst(kRozneWybory, {z.Wiersz(0)->PITO_pp2UlgaNaDzieci->NumerPola()})});
}

TEST(UlgaNaDzieciMalzonkowOsobno, ChildrenAreMatchedIgnoringTheCaseOfTheirNames) {
  for (const auto& [imie1, imie2] : {std::pair<const char*, const char*>{"Ala", "ALA"},
                                     std::pair<const char*, const char*>{"Łucja", "łucja"}}) {
    SCOPED_TRACE(imie2);
    Osobno z;
    z.Dziecko(0, 1, imie1, 1, 12);
    z.Dziecko(1, 1, imie2, 1, 12);
    z.Sprawdz();
    z.PoPolowie(true, true);
    z.Sprawdz();
    // 1 112,04 / 2 = 556,02 each
    EXPECT_EQ(z.S(), Kwota(1112, 4));
    EXPECT_EQ(z.D(0, 1), Kwota(556, 2));
    EXPECT_EQ(z.D(1, 1), Kwota(556, 2));
  }
  // Another child: nothing shared, each keeps 12 × 92,67 = 1 112,04.
  Osobno inne;
  inne.Dziecko(0, 1, "Ala", 1, 12);
  inne.Dziecko(1, 1, "Ola", 1, 12);
  inne.Sprawdz();
  EXPECT_EQ(inne.S(), std::nullopt);
  EXPECT_FALSE(inne.Wiersz(0)->PITO_pp2UlgaNaDzieci->Enabled());
  EXPECT_EQ(inne.D(0, 1), Kwota(1112, 4));
  EXPECT_EQ(inne.D(1, 1), Kwota(1112, 4));
}

TEST(UlgaNaDzieciMalzonkowOsobno, ASpouseComputingAloneLeavesTheOtherHalfOfEachSharedPart) {
  Osobno z;
  for (int i = 0; i < 2; ++i) z.Dziecko(i, 1, "Ala", 1, 12);
  z.Sposob(1, 0);
  z.Sprawdz();
  z.Blok(1, 1)
      ->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)
      ->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->SetValue(Zlote(500));
  z.Sprawdz();
  // The taxpayer: 1 112,04 − 1 112,04 + 556,02 = 556,02, told about the rest.
  EXPECT_EQ(z.D(0, 1), Kwota(556, 2));
  EXPECT_EQ(z.T(0), Kwota(556, 2));
  EXPECT_EQ(Komunikaty(z.Blok(0, 1)
                           ->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)
                           ->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci,
                       errInfo),
            std::vector<std::string>{
                "W ramach wspólnej kwoty ulgi w kwocie 1112,04 zł os. fizycznej przypisano "
                "556,02 zł. Ponieważ drugi z małżonków oblicza ulgę samodzielnie należy pilnować "
                "aby nie odliczył on większej kwoty niż kwota pozostała do odliczenia z części "
                "wspólnej na to dziecko."});
  // The spouse's own figure stays and is summed.
  EXPECT_EQ(z.D(1, 1), Zlote(500));
  EXPECT_EQ(z.T(1), Zlote(500));
}

TEST(UlgaNaDzieciMalzonkowOsobno, ASpouseComputingAloneGetsAWholeGroszHalfOfAnOddAmount) {
  Osobno z;
  // August to October: 3 × 92,67 = 278,01, shared.
  for (int i = 0; i < 2; ++i) z.Dziecko(i, 1, "Ala", 8, 10);
  z.Sposob(1, 0);
  z.Sprawdz();
  z.Sprawdz();
  // The taxpayer: 278,01 / 2 = 139,005, a half grosz up: 139,01; the spouse
  // is told to keep to the rest, 278,01 − 139,01 = 139,00.
  EXPECT_EQ(z.D(0, 1), Kwota(139, 1));
  EXPECT_EQ(z.T(0), Kwota(139, 1));
  EXPECT_EQ(Komunikaty(z.Blok(0, 1)
                           ->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)
                           ->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci,
                       errInfo),
            std::vector<std::string>{
                "W ramach wspólnej kwoty ulgi w kwocie 278,01 zł os. fizycznej przypisano "
                "139,01 zł. Ponieważ drugi z małżonków oblicza ulgę samodzielnie należy pilnować "
                "aby nie odliczył on większej kwoty niż kwota pozostała do odliczenia z części "
                "wspólnej na to dziecko."});
}

TEST(UlgaNaDzieciMalzonkowOsobno, OnlyTheSpouseWithinTheCriterionTakesASingleSharedChild) {
  Osobno z;
  for (int i = 0; i < 2; ++i) z.Dziecko(i, 1, "Ala", 1, 12);
  z.Sprawdz();
  z.PoPolowie(true, true);
  // Not married: the limit is 56 000 zł of a person's own income.
  z.NiePozostajeWZwiazku(0, Kwota(56000, 1));  // 56 000,01 > 56 000,00
  z.NiePozostajeWZwiazku(1, Zlote(56000));     // 56 000,00 ≤ 56 000,00
  z.Sprawdz();
  EXPECT_EQ(z.D(0, 1), 0);
  EXPECT_EQ(z.T(0), 0);
  // The spouse takes her whole maximum: 12 × 92,67 = 1 112,04.
  EXPECT_EQ(z.D(1, 1), Kwota(1112, 4));
  EXPECT_EQ(z.T(1), Kwota(1112, 4));
  const std::string tekst =
      Tekst(kDochodOsoby,
            {LimitPodatkowyJakoTekst(lpLimitUlgaNaDzieckoDochodBezZwiazkuMal, RokPodatkowy())});
  EXPECT_EQ(Komunikaty(z.Wiersz(0), errInfo), std::vector<std::string>{tekst});
  EXPECT_TRUE(Komunikaty(z.Wiersz(1), errInfo).empty());

  // Both within the limit: divided again, and nothing stays of the above.
  z.NiePozostajeWZwiazku(0, Zlote(56000));
  z.Sprawdz();
  EXPECT_EQ(z.D(0, 1), Kwota(556, 2));
  EXPECT_EQ(z.D(1, 1), Kwota(556, 2));
  EXPECT_EQ(z.T(0), Kwota(556, 2));
  EXPECT_EQ(z.T(1), Kwota(556, 2));
}

TEST(UlgaNaDzieciMalzonkowOsobno, AChildNoLongerClaimedLosesWhatTheDivisionGaveIt) {
  Osobno z;
  for (int i = 0; i < 2; ++i) z.Dziecko(i, 1, "Ala", 1, 12);
  z.Dziecko(0, 2, "Ola", 1, 12);
  z.Sprawdz();
  z.PoPolowie(true, true);
  z.Sprawdz();
  // 556,02 of Ala and 12 × 92,67 = 1 112,04 of Ola.
  ASSERT_EQ(z.T(0), Kwota(1668, 6));
  ASSERT_EQ(z.Ind(0), Kwota(1668, 6));
  z.Blok(0, 2)->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)->PITO_OdliczenieCalyRok->SetValue(
      false);
  z.Sprawdz();
  EXPECT_EQ(z.D(0, 2), std::nullopt);
  EXPECT_EQ(z.T(0), Kwota(556, 2));
  EXPECT_EQ(z.Ind(0), Kwota(556, 2));
  // No longer shared: the individual amounts go with the division.
  z.Blok(1, 1)->PITO_ImieDziecka->SetValue("Ela");
  z.Sprawdz();
  EXPECT_EQ(z.S(), std::nullopt);
  EXPECT_EQ(z.Ind(0), std::nullopt);
  EXPECT_EQ(z.Ind(1), std::nullopt);
  EXPECT_EQ(z.D(0, 1), Kwota(1112, 4));
  EXPECT_EQ(z.D(1, 1), Kwota(1112, 4));
}

// While a saved return is opened every position written keeps its short
// lock until the set has been calculated: the relief must come out the same.
TEST(UlgaNaDzieciMalzonkow, AJointReturnAboveTheLimitGetsNothingWhileShortLocksStay) {
  for (const bool czyszczenie : {true, false}) {
    SCOPED_TRACE(czyszczenie ? "short locks cleared" : "short locks kept");
    Razem z(2);
    z.zestaw.gs().SetAutoClearShortLock(czyszczenie);
    z.Dziecko(1, 1, 12, 1, 12);
    z.Warunek()->PITO_pp3UlgaNaDzieci_pod->DochodMalzonkowWZwiazkuPrzezCalyRok->Check();
    // 60 000,00 + 52 000,01 = 112 000,01, one grosz above the limit.
    z.DochodIUbezpieczenia(kdPod, Zlote(60000), 0);
    z.DochodIUbezpieczenia(kdMal, Kwota(52000, 1), 0);
    z.Sprawdz();
    EXPECT_EQ(z.D(1, 1), std::nullopt);
    EXPECT_EQ(z.D(1, 2), std::nullopt);
    EXPECT_EQ(z.T(1), std::nullopt);
    EXPECT_EQ(z.T(2), std::nullopt);
    EXPECT_EQ(z.UlgaNaDzieci(1)->Value(), 0);
    EXPECT_EQ(z.UlgaNaDzieci(2)->Value(), 0);
  }
}

TEST(UlgaNaDzieciMalzonkowOsobno, HalvesOfASingleChildStayWhileShortLocksStay) {
  for (const bool czyszczenie : {true, false}) {
    SCOPED_TRACE(czyszczenie ? "short locks cleared" : "short locks kept");
    Osobno z;
    z.zestaw.gs().SetAutoClearShortLock(czyszczenie);
    for (int i = 0; i < 2; ++i) z.Dziecko(i, 1, "Ala", 1, 12);
    z.Sprawdz();
    z.PoPolowie(true, true);
    z.Sprawdz();
    // 12 × 92,67 = 1 112,04 shared; half of it, 556,02, to each spouse.
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(z.D(i, 1), Kwota(556, 2)) << i;
      EXPECT_EQ(z.T(i), Kwota(556, 2)) << i;
      EXPECT_EQ(z.Wiersz(i)->Value(), Kwota(556, 2)) << i;
    }
  }
}

}  // namespace
}  // namespace calc::test::ulga_malzonkow
