// The splits of a person's input-form amounts between his returns: the
// social-insurance contributions of his PIT-11 forms between the PIT-37
// (art. 26 ust. 1 pkt 2: deducted from income) and the PIT-28 (art. 11
// ust. 1 of the lump-sum act: deducted from revenue), the health
// contributions between the tax of the PIT-37 (art. 27b), the lump sum of
// the PIT-28 and the tax of the PIT-36L, and the refunds shown on
// PIT-40A/11A between the PIT/O annexes of both returns. Each return takes
// what it can, the PIT-37 first; what no return can take stays on the
// PIT-37.
#include "calc/forms/set/person/person_splits.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/set/application_type.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pito/pito.h"
#include "support/person_test_support.h"
#include "support/pito_test_support.h"

namespace calc::test::osoby {
namespace {

using pito_wspolne::Wpisz;

// The library's PIT-28 and PIT-36L, as far as they are built, registered
// as the kinds the set creates for the life of a test.
struct ZeznaniaRyczaltowe {
  TRejestracjaRodzajuFormularza pit28{FormularzKogoDataClass<TPIT28>()};
  TRejestracjaRodzajuFormularza pit36l{FormularzKogoDataClass<calc::TPIT36L>()};
};

std::optional<Currency> Kwota(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

// The entries of a position's adding machine the splits added.
std::optional<Currency> WpisyPodzialu(TPoleFormularza* pPole, const std::string& pOpis) {
  std::optional<Currency> suma;
  TSumator* sumator = pPole->Sumator();
  for (int i = 0; i < sumator->Count(); ++i) {
    TSumatorItem* item = sumator->GetItem(i);
    if (!item->Calculated()) continue;
    EXPECT_EQ(item->Description(), pOpis);
    Currency kwota = 0;
    bool poza = false;
    EXPECT_TRUE(SumatorItemAmount(item->Value(), kwota, poza));
    suma = suma.value_or(0) + kwota;
  }
  return suma;
}

class PodzialyTest : public ::testing::Test {
 protected:
  PodzialyTest() : z(rroPodatnika) {}
  void SetUp() override { SetApplicationType(atPIT); }
  void TearDown() override { SetApplicationType(atPIT); }

  // The person's PIT-37 with its income and tax, locked as typed.
  TPITSkala* PIT37(Currency pDochod) {
    TPITSkala* pit = z.PIT(kdPod);
    pit->PITSkala_CzymJestem->JestemPIT37->Check();
    Wpisz(pit->RazemDochodyMalzonkow->DochodyOsoby(kdPod)->PIT36PIT37_RazemDochod, pDochod);
    return pit;
  }
  TPIT28* PIT28(Currency pPrzychody, Currency pRyczalt = 0) {
    auto* pit = z.Dodaj<TPIT28>(kdPod);
    // The return's own totals, locked at these amounts.
    pit->PIT28_RazemOgolemPrzychody->SetValue(pPrzychody);
    pit->PIT28_RazemOgolemPrzychody->SetCalcLockByUser(true);
    pit->PIT28_RyczaltOdPrzychodowEwidencjonowanych->SetValue(pRyczalt);
    pit->PIT28_RyczaltOdPrzychodowEwidencjonowanych->SetCalcLockByUser(true);
    return pit;
  }
  TPIT11* PIT11(std::optional<Currency> pZUS, std::optional<Currency> pZdrowotna = std::nullopt) {
    auto* pit = z.Dodaj<TPIT11>(kdPod);
    if (pZUS) pit->SkladkaZUS->SetValue(*pZUS);
    if (pZdrowotna) pit->SkladkaZdrowotna->SetValue(*pZdrowotna);
    return pit;
  }
  static TPIT36PIT37_ppSkladkaZUS* ZUSPIT37(TPITSkala* pPIT) {
    return pPIT->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(kdPod)
        ->PIT36PIT37_SkladkaZUS->PIT36PIT37_ppSkladkaZUS;
  }
  static TPIT36PIT37_ppSkladkaZdrowotna* ZdrowotnaPIT37(TPITSkala* pPIT) {
    return pPIT->OdliczeniaOdPodatkuMalzonkow->OdliczeniaOdPodatkuOsoby(kdPod)
        ->PIT36PIT37_SkladkaZdrowotna->PIT36PIT37_ppSkladkaZdrowotna;
  }
  TPodzialSkladekZUSRazemPITWejsc* ZUS() const {
    return z.Osoba(kdPod)->PodzialSkladekZUSRazemPITWejsc;
  }
  TPodzialSkladekZdrowotnychRazemPITWejsc* Zdrowotne() const {
    return z.Osoba(kdPod)->PodzialSkladekZdrowotnychRazemPITWejsc;
  }

  ZeznaniaRyczaltowe ryczaltowe;
  ZestawOsob z;
};

// ---------------------------------------------------------------------------
// Social-insurance contributions

struct PrzypadekZUS {
  const char* nazwa;
  Currency skladki;     // on the PIT-11 forms
  Currency dochod37;    // income on the PIT-37
  Currency przychod28;  // revenue on the PIT-28
  Currency na37;
  Currency na28;
};

class PodzialZUSTest : public PodzialyTest, public ::testing::WithParamInterface<PrzypadekZUS> {};

TEST_P(PodzialZUSTest, TheContributionsFillThePIT37FirstAndThePIT28WithTheRest) {
  const PrzypadekZUS& c = GetParam();
  TPITSkala* pit37 = PIT37(c.dochod37);
  TPIT28* pit28 = PIT28(c.przychod28);
  PIT11(c.skladki);
  z.Licz();
  EXPECT_EQ(Kwota(ZUS()->RazemKwSkladekZUSPITWejsc), c.skladki);
  EXPECT_EQ(Kwota(ZUS()->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37), c.na37);
  EXPECT_EQ(Kwota(ZUS()->KwSkladekZUSPITWejscZTegoOdliczNaPIT28), c.na28);
  EXPECT_EQ(WpisyPodzialu(ZUSPIT37(pit37), "Dane z PIT-11"), c.na37);
  EXPECT_EQ(WpisyPodzialu(pit28->PIT28_SkladkiZUS->PIT28_ppSkladkiZUS, "Dane z PIT-11"), c.na28);
  EXPECT_EQ(Kwota(pit28->PIT28_SkladkiZUS), c.na28);
}

INSTANTIATE_TEST_SUITE_P(
    Podzial, PodzialZUSTest,
    ::testing::Values(
        // 5 000 − 3 000 (the PIT-37 income) = 2 000 on the PIT-28, within its 10 000.
        PrzypadekZUS{"ExcessToThePIT28", Zlote(5000), Zlote(3000), Zlote(10000), Zlote(3000),
                     Zlote(2000)},
        // 15 000 − 3 000 = 12 000 above the PIT-28's 10 000: the PIT-28 takes
        // 10 000 and the PIT-37 keeps 15 000 − 10 000 = 5 000.
        PrzypadekZUS{"AboveBothRooms", Zlote(15000), Zlote(3000), Zlote(10000), Zlote(5000),
                     Zlote(10000)},
        // 2 500,50 within the PIT-37 income: all of it there, 0 on the PIT-28.
        PrzypadekZUS{"WithinThePIT37", Gr(250050), Zlote(3000), Zlote(10000), Gr(250050), 0}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(PodzialyTest, TheTotalAddsUpEveryPIT11OfThePersonAndNoOther) {
  PIT37(Zlote(100000));
  PIT11(Gr(120010));
  PIT11(std::nullopt);
  PIT11(Gr(30000));
  z.Licz();
  // 1 200,10 + 300,00 = 1 500,10; the PIT-11 without contributions adds nothing.
  EXPECT_EQ(Kwota(ZUS()->RazemKwSkladekZUSPITWejsc), Gr(150010));
  // Without a PIT-28 the PIT-28 share is empty, not 0.
  EXPECT_EQ(Kwota(ZUS()->KwSkladekZUSPITWejscZTegoOdliczNaPIT28), std::nullopt);
}

TEST_F(PodzialyTest, SharesTypedByTheUserGoToTheReturnsAndAreCheckedAgainstTheTotal) {
  TPITSkala* pit37 = PIT37(Zlote(3000));
  TPIT28* pit28 = PIT28(Zlote(10000));
  PIT11(Zlote(5000));
  z.Licz();
  ZUS()->PodzialKwSkladekZUSPITWejscObliczAuto->SetValue(false);
  ZUS()->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37->SetValue(Zlote(4000));
  ZUS()->KwSkladekZUSPITWejscZTegoOdliczNaPIT28->SetValue(Zlote(2000));
  z.Sprawdz();
  EXPECT_EQ(WpisyPodzialu(ZUSPIT37(pit37), "Dane z PIT-11"), Zlote(4000));
  EXPECT_EQ(WpisyPodzialu(pit28->PIT28_SkladkiZUS->PIT28_ppSkladkiZUS, "Dane z PIT-11"),
            Zlote(2000));
  // 4 000 + 2 000 = 6 000 above the 5 000 shown on the PIT-11.
  const char* ponad =
      "Suma kwot \"z tego\" składek na ubezpieczenia społeczne odliczanych od dochodu na "
      "PIT-36/PIT-37 i/lub od przychodu na PIT-28 przekracza łączną kwotę składek społecznych.";
  EXPECT_EQ(BledyOsoby(ZUS()->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37),
            (TBledyOsoby{{errHigh, ponad}}));

  // 3 000 + 2 000 = 5 000: exactly the total, no message.
  ZUS()->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37->SetValue(Zlote(3000));
  z.Sprawdz();
  EXPECT_TRUE(BledyOsoby(ZUS()->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37).empty());
  EXPECT_EQ(WpisyPodzialu(ZUSPIT37(pit37), "Dane z PIT-11"), Zlote(3000));

  // Nothing divided while the split is manual: the total asks for it.
  ZUS()->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37->SetEmpty(true);
  ZUS()->KwSkladekZUSPITWejscZTegoOdliczNaPIT28->SetEmpty(true);
  z.Sprawdz();
  EXPECT_EQ(BledyOsoby(ZUS()->RazemKwSkladekZUSPITWejsc),
            (TBledyOsoby{{errLow,
                          "Nie podano podziału łącznej kwoty składek na ubezpieczenia "
                          "społeczne."}}));
  EXPECT_EQ(WpisyPodzialu(ZUSPIT37(pit37), "Dane z PIT-11"), std::nullopt);
}

TEST_F(PodzialyTest, AShareWithoutATotalIsReported) {
  PIT37(Zlote(3000));
  PIT11(std::nullopt, Zlote(100));
  z.Licz();
  ZUS()->PodzialKwSkladekZUSPITWejscObliczAuto->SetValue(false);
  ZUS()->KwSkladekZUSPITWejscZTegoOdliczNaPIT28->SetValue(Zlote(100));
  z.Sprawdz();
  EXPECT_EQ(Kwota(ZUS()->RazemKwSkladekZUSPITWejsc), std::nullopt);
  EXPECT_EQ(BledyOsoby(ZUS()->KwSkladekZUSPITWejscZTegoOdliczNaPIT28),
            (TBledyOsoby{{errHigh,
                          "Podano kwotę składek na ubezpieczenia społeczne odliczaną od dochodu "
                          "na PIT-36/PIT-37 lub/i od przychodu na PIT-28 a nie wykazano kwoty "
                          "składek na formularzu(-ach) PIT-11."}}));
}

TEST_F(PodzialyTest, AutomaticSplitReplacesWhatItComputedWhenTheTotalChanges) {
  TPITSkala* pit37 = PIT37(Zlote(3000));
  PIT28(Zlote(10000));
  TPIT11* pit11 = PIT11(Zlote(5000));
  z.Licz();
  pit11->SkladkaZUS->SetValue(Zlote(1000));
  z.Licz();
  // 1 000 within the PIT-37 income of 3 000; the earlier entry of 3 000 is gone.
  EXPECT_EQ(WpisyPodzialu(ZUSPIT37(pit37), "Dane z PIT-11"), Zlote(1000));
  EXPECT_EQ(Kwota(ZUS()->KwSkladekZUSPITWejscZTegoOdliczNaPIT28), 0);
  pit11->SkladkaZUS->SetEmpty(true);
  z.Licz();
  EXPECT_EQ(WpisyPodzialu(ZUSPIT37(pit37), "Dane z PIT-11"), std::nullopt);
  EXPECT_EQ(Kwota(ZUS()->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37), std::nullopt);
  EXPECT_EQ(Kwota(ZUS()->KwSkladekZUSPITWejscZTegoOdliczNaPIT28), std::nullopt);
}

TEST(PodzialZUSMalzonka, TheSpouseOfATaxpayerFilingAloneIsNotSplit) {
  ZeznaniaRyczaltowe ryczaltowe;
  ZestawOsob z(rroMalzonkowOsobno);
  TPITSkala* pit = z.PIT(kdMal);
  pit->PITSkala_CzymJestem->JestemPIT37->Check();
  auto* pit11 = z.Dodaj<TPIT11>(kdMal);
  pit11->SkladkaZUS->SetValue(Zlote(700));
  z.Licz();
  TPodzialSkladekZUSRazemPITWejsc* zus = z.Osoba(kdMal)->PodzialSkladekZUSRazemPITWejsc;
  // Filing separately the spouse's contributions are split for her return.
  EXPECT_EQ(Kwota(zus->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37), Zlote(700));
  // The taxpayer filing alone: the spouse's forms are switched off, her
  // total is gone, and her shares stay as they were.
  z.Rodzaj(rroPodatnika);
  z.Licz();
  EXPECT_EQ(Kwota(zus->RazemKwSkladekZUSPITWejsc), std::nullopt);
  EXPECT_EQ(Kwota(zus->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37), Zlote(700));
}

// ---------------------------------------------------------------------------
// Health contributions

struct PrzypadekZdrowotnych {
  const char* nazwa;
  Currency skladki;  // on the PIT-11 forms
  Currency podatek37;
  std::optional<Currency> ryczalt28;   // the PIT-28 and its lump sum
  std::optional<Currency> podatek36l;  // the PIT-36L and its tax
  std::optional<Currency> na37;
  std::optional<Currency> na36l;
  std::optional<Currency> na28;
};

class PodzialZdrowotnychTest : public PodzialyTest,
                               public ::testing::WithParamInterface<PrzypadekZdrowotnych> {};

TEST_P(PodzialZdrowotnychTest, EachReturnTakesUpToItsTax) {
  const PrzypadekZdrowotnych& c = GetParam();
  TPITSkala* pit37 = PIT37(Zlote(50000));
  Wpisz(pit37->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek, c.podatek37);
  TPIT28* pit28 = c.ryczalt28 ? PIT28(Zlote(20000), *c.ryczalt28) : nullptr;
  calc::TPIT36L* pit36l = nullptr;
  if (c.podatek36l) {
    pit36l = z.Dodaj<calc::TPIT36L>(kdPod);
    // The tax (46) is computed: with no income it is the additions (44).
    pit36l->PIT36L_DoliczeniaDoPodatku->SetValue(*c.podatek36l);
  }
  PIT11(std::nullopt, c.skladki);
  z.Licz();
  TPodzialSkladekZdrowotnychRazemPITWejsc* podzial = Zdrowotne();
  EXPECT_EQ(Kwota(podzial->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37), c.na37);
  EXPECT_EQ(Kwota(podzial->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L), c.na36l);
  EXPECT_EQ(Kwota(podzial->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28), c.na28);
  const std::string opis = "Dane z PIT-11 lub/i PIT-40A/11A";
  EXPECT_EQ(WpisyPodzialu(ZdrowotnaPIT37(pit37), opis), c.na37);
  if (pit28 != nullptr) {
    EXPECT_EQ(WpisyPodzialu(pit28->PIT28_SkladkaZdrowotna->PIT28_ppSkladkaZdrowotna, opis), c.na28);
  }
  if (pit36l != nullptr) {
    EXPECT_EQ(WpisyPodzialu(pit36l->PIT36L_SkladkaZdrowotna->PIT36L_ppSkladkaZdrowotna, opis),
              c.na36l);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Podzial, PodzialZdrowotnychTest,
    ::testing::Values(
        // PIT-37 alone: all of it there, whatever the tax.
        PrzypadekZdrowotnych{"OnlyThePIT37", Zlote(3000), Zlote(1000), std::nullopt, std::nullopt,
                             Zlote(3000), std::nullopt, std::nullopt},
        // 2 000 − 1 200 (PIT-37 tax) = 800 within the lump sum of 1 500.
        PrzypadekZdrowotnych{"RestToThePIT28", Zlote(2000), Zlote(1200), Zlote(1500), std::nullopt,
                             Zlote(1200), std::nullopt, Zlote(800)},
        // 3 000 − 1 200 = 1 800 above the lump sum of 1 500: the PIT-28 takes
        // 1 500, the PIT-37 keeps 3 000 − 1 500 = 1 500.
        PrzypadekZdrowotnych{"AboveBothTaxes", Zlote(3000), Zlote(1200), Zlote(1500), std::nullopt,
                             Zlote(1500), std::nullopt, Zlote(1500)},
        // 900 within the PIT-37 tax of 1 200: the PIT-36L share is 0, not empty.
        PrzypadekZdrowotnych{"WithinThePIT37BesideAPIT36L", Zlote(900), Zlote(1200), std::nullopt,
                             Zlote(4000), Zlote(900), 0, std::nullopt},
        // 3 000 − 1 200 = 1 800 within the PIT-36L tax of 4 000.
        PrzypadekZdrowotnych{"RestToThePIT36L", Zlote(3000), Zlote(1200), std::nullopt, Zlote(4000),
                             Zlote(1200), Zlote(1800), std::nullopt},
        // 9 000 above 1 200 + 1 500 + 4 000 = 6 700: the PIT-28 takes 1 500,
        // the PIT-36L 4 000 and the PIT-37 9 000 − 1 500 − 4 000 = 3 500.
        PrzypadekZdrowotnych{"AboveAllThree", Zlote(9000), Zlote(1200), Zlote(1500), Zlote(4000),
                             Zlote(3500), Zlote(4000), Zlote(1500)},
        // 2 000: 1 200 on the PIT-37, then 800 within the lump sum of 1 500,
        // nothing on the PIT-36L.
        PrzypadekZdrowotnych{"AllThreeWithinTheFirstTwo", Zlote(2000), Zlote(1200), Zlote(1500),
                             Zlote(4000), Zlote(1200), 0, Zlote(800)}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(PodzialyTest, TheHealthLimitsOfThePersonAreStored) {
  TPITSkala* pit37 = PIT37(Zlote(50000));
  Wpisz(pit37->ObliczeniePodatku->PIT36PIT37_ObliczonyPodatek, Zlote(1200));
  Wpisz(pit37->ObliczeniePodatku->PIT36PIT37_DoliczeniaDoPodatku, Zlote(100));
  // The user's own entry of 300 on the PIT-37 narrows its room.
  ZdrowotnaPIT37(pit37)->SetValue(Zlote(300));
  PIT28(Zlote(20000), Zlote(1500));
  PIT11(std::nullopt, Zlote(3000));
  z.Licz();
  TCalcPodatnik* osoba = z.Osoba(kdPod);
  // 1 200 + 100 − 300 = 1 000
  EXPECT_EQ(Kwota(osoba->MaxKwOdliczeniaSkladkaZdrowotnaSkalaPITWejsc), Zlote(1000));
  EXPECT_EQ(Kwota(osoba->MaxKwOdliczeniaSkladkaZdrowotnaRyczaltPITWejsc), Zlote(1500));
  // 3 000 − 1 000 = 2 000 above 1 500: PIT-28 1 500, PIT-37 1 500.
  EXPECT_EQ(Kwota(Zdrowotne()->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37), Zlote(1500));
  EXPECT_EQ(Kwota(Zdrowotne()->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28), Zlote(1500));
  // The user's entry stays beside the split's.
  EXPECT_EQ(Kwota(ZdrowotnaPIT37(pit37)), Zlote(1800));
}

TEST_F(PodzialyTest, AStruckOutPIT40A11AAddsNoHealthContribution) {
  PIT37(Zlote(50000));
  PIT11(std::nullopt, Gr(10050));
  auto* obie = z.Dodaj<TPIT40A11A>(kdPod);
  obie->SkresleniePIT40A->SetValue(true);
  obie->SkresleniePIT11A->SetValue(true);
  obie->SkladkaZdrowotna->SetValue(Zlote(700));
  auto* zadna = z.Dodaj<TPIT40A11A>(kdPod);
  zadna->SkladkaZdrowotna->SetValue(Zlote(800));
  auto* pit40a = z.Dodaj<TPIT40A11A>(kdPod);
  pit40a->SkresleniePIT11A->SetValue(true);
  pit40a->SkladkaZdrowotna->SetValue(Zlote(200));
  z.Licz();
  // 100,50 + 200,00 = 300,50; both struck out or neither: nothing.
  EXPECT_EQ(Kwota(Zdrowotne()->RazemKwSkladekZdrowotnychPITWejsc), Gr(30050));
}

TEST_F(PodzialyTest, ManualHealthSharesStayWhileTheSplitIsManual) {
  TPITSkala* pit37 = PIT37(Zlote(50000));
  PIT28(Zlote(20000), Zlote(1500));
  PIT11(std::nullopt, Zlote(1000));
  z.Licz();
  Zdrowotne()->PodzialKwSkladekZdrowotnychPITWejscObliczAuto->SetValue(false);
  Zdrowotne()->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28->SetValue(Zlote(1000));
  z.Licz();
  // The computed PIT-37 share is gone; the typed PIT-28 share is kept.
  EXPECT_EQ(Kwota(Zdrowotne()->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37), std::nullopt);
  EXPECT_EQ(Kwota(Zdrowotne()->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28), Zlote(1000));
  EXPECT_EQ(WpisyPodzialu(ZdrowotnaPIT37(pit37), "Dane z PIT-11 lub/i PIT-40A/11A"), std::nullopt);
  // Back to automatic: the program's division again.
  Zdrowotne()->PodzialKwSkladekZdrowotnychPITWejscObliczAuto->SetValue(true);
  z.Licz();
  EXPECT_EQ(Kwota(Zdrowotne()->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37), Zlote(1000));
  EXPECT_EQ(Kwota(Zdrowotne()->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28), 0);
}

// ---------------------------------------------------------------------------
// Share fields

TEST_F(PodzialyTest, WithoutPayersFormsTheManualSharesAreEmptied) {
  PIT37(Zlote(3000));
  PIT28(Zlote(10000));
  z.Licz();
  ZUS()->PodzialKwSkladekZUSPITWejscObliczAuto->SetValue(false);
  Zdrowotne()->PodzialKwSkladekZdrowotnychPITWejscObliczAuto->SetValue(false);
  ZUS()->KwSkladekZUSPITWejscZTegoOdliczNaPIT28->SetValue(Zlote(100));
  Zdrowotne()->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28->SetValue(Zlote(100));
  // Another edit after them: they are no longer the user's edit in progress.
  z.Osoba(kdPod)->DaneIdentyfikacyjne->Nazwisko->SetValue("Nowak");
  z.Licz();
  EXPECT_EQ(Kwota(ZUS()->KwSkladekZUSPITWejscZTegoOdliczNaPIT28), std::nullopt);
  EXPECT_EQ(Kwota(Zdrowotne()->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT28), std::nullopt);
}

TEST_F(PodzialyTest, AutomaticSharesAreResults) {
  PIT37(Zlote(3000));
  PIT11(Zlote(100), Zlote(50));
  z.Licz();
  EXPECT_TRUE(ZUS()->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37->IsResultField());
  EXPECT_TRUE(Zdrowotne()->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36PIT37->IsResultField());
  ZUS()->PodzialKwSkladekZUSPITWejscObliczAuto->SetValue(false);
  z.Licz();
  EXPECT_FALSE(ZUS()->KwSkladekZUSPITWejscZTegoOdliczNaPIT36PIT37->IsResultField());
}

}  // namespace
}  // namespace calc::test::osoby
