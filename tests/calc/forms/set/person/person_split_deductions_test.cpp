// The refund of art. 34 ust. 10-10b that a PIT-40A shows and the pension
// authority did not take into account is deducted from income (art. 26
// ust. 1 pkt 9 lit. a) on the PIT/O of the PIT-36/PIT-37 or from revenue on
// the PIT/O of the PIT-28. The split fills the PIT/O of the PIT-37 up to
// the deductions it can still take, the PIT-28's with the rest up to its
// room, and leaves what neither can take on the PIT-37.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/engine/set/application_type.h"
#include "calc/forms/common/position_number_hook.h"
#include "calc/forms/info_returns/pit40a11a.h"
#include "calc/forms/pit28/pit28.h"
#include "calc/forms/pit_skala/deductions/losses_deductions.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/set/person/person_splits.h"
#include "support/person_test_support.h"
#include "support/pito_test_support.h"

namespace calc::test::osoby {
namespace {

using pito_wspolne::Wpisz;

std::optional<Currency> KwotaPodzialu(TPFKwotowe* pPole) {
  if (pPole->Empty()) return std::nullopt;
  return pPole->Value();
}

// The entries the split added to the refunds of a PIT/O of the taxpayer.
std::optional<Currency> ZwrotNaPITO(pito::TPITO* pPITO) {
  TSumator* sumator = pPITO->PITO_OdliczeniaOdDochoduMalzonkow->OdliczeniaOdDochoduOsoby(kdPod)
                          ->PITO_ZwrotSwiadczen->PITO_pp1ZwrotSwiadczen->Sumator();
  std::optional<Currency> suma;
  for (int i = 0; i < sumator->Count(); ++i) {
    TSumatorItem* item = sumator->GetItem(i);
    if (!item->Calculated()) continue;
    EXPECT_EQ(item->Description(), "Dane z PIT-40A/11A");
    Currency kwota = 0;
    bool poza = false;
    EXPECT_TRUE(SumatorItemAmount(item->Value(), kwota, poza));
    suma = suma.value_or(0) + kwota;
  }
  return suma;
}

class PodzialOdliczenTest : public ::testing::Test {
 protected:
  PodzialOdliczenTest() : z(rroPodatnika) {}
  void TearDown() override { SetApplicationType(atPIT); }

  // A PIT-40A (the title "PIT-11A" struck out) with the refund.
  TPIT40A11A* PIT40A(Currency pZwrot) {
    auto* pit = z.Dodaj<TPIT40A11A>(kdPod);
    pit->SkresleniePIT11A->SetValue(true);
    pit->ZwrotPotracenieArt34Ust10Ust10b->SetValue(pZwrot);
    return pit;
  }
  // The PIT/O's room for deductions from income, as its return gives it.
  static void Pulap(pito::TPITO* pPITO, Currency pKwota) {
    Wpisz(pPITO->PITO_OdliczeniaOdDochoduMalzonkow->OdliczeniaOdDochoduOsoby(kdPod)
              ->PITO_MaxKwOdliczeniaOdDochodu,
          pKwota);
  }
  pito::TPITO* PIT37ZPITO(Currency pPulap) {
    TPITSkala* pit = z.PIT(kdPod);
    pit->PITSkala_CzymJestem->JestemPIT37->Check();
    auto* pito = static_cast<pito::TPITO*>(pit->VaxoO->AddPITO());
    Pulap(pito, pPulap);
    return pito;
  }
  pito::TPITO* PIT28ZPITO(Currency pPulap) {
    auto* pit = z.Dodaj<TPIT28>(kdPod);
    auto* pito = static_cast<pito::TPITO*>(pit->PIT28_VaxoO->AddPITO());
    Pulap(pito, pPulap);
    return pito;
  }
  TPodzialOdliczOdDochPrzychRazemPITWejsc* Podzial() const {
    return z.Osoba(kdPod)->PodzialOdliczOdDochPrzychRazemPITWejsc;
  }

  TRejestracjaRodzajuFormularza pit28{FormularzKogoDataClass<TPIT28>()};
  ZestawOsob z;
};

struct PrzypadekOdliczen {
  const char* nazwa;
  Currency pulap37;
  Currency pulap28;
  std::optional<Currency> na37;
  std::optional<Currency> na28;
};

class PodzialOdliczenAutoTest : public PodzialOdliczenTest,
                                public ::testing::WithParamInterface<PrzypadekOdliczen> {};

TEST_P(PodzialOdliczenAutoTest, TheRefundFillsThePIT37AnnexFirst) {
  const PrzypadekOdliczen& c = GetParam();
  pito::TPITO* pito37 = PIT37ZPITO(c.pulap37);
  pito::TPITO* pito28 = PIT28ZPITO(c.pulap28);
  PIT40A(Zlote(1000));
  z.Licz();
  EXPECT_EQ(KwotaPodzialu(Podzial()->RazemKwOdliczenOdDochPrzychPITWejsc), Zlote(1000));
  EXPECT_EQ(KwotaPodzialu(Podzial()->KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37),
            c.na37);
  EXPECT_EQ(KwotaPodzialu(Podzial()->KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28), c.na28);
  EXPECT_EQ(ZwrotNaPITO(pito37), c.na37);
  EXPECT_EQ(ZwrotNaPITO(pito28), c.na28);
}

INSTANTIATE_TEST_SUITE_P(
    Podzial, PodzialOdliczenAutoTest,
    ::testing::Values(
        // 1 000 − 600 = 400 above the PIT-28's 300: it takes 300, the PIT-37
        // keeps 1 000 − 300 = 700.
        PrzypadekOdliczen{"ExcessStaysOnThePIT37", Zlote(600), Zlote(300), Zlote(700), Zlote(300)},
        // 1 000 − 600 = 400 within the PIT-28's 500.
        PrzypadekOdliczen{"RestToThePIT28", Zlote(600), Zlote(500), Zlote(600), Zlote(400)},
        // The PIT-28 has no room: all on the PIT-37, even above its 600.
        PrzypadekOdliczen{"NoRoomOnThePIT28", Zlote(600), 0, Zlote(1000), std::nullopt},
        // The PIT-37 has no room: all on the PIT-28, even above its 500.
        PrzypadekOdliczen{"NoRoomOnThePIT37", 0, Zlote(500), std::nullopt, Zlote(1000)},
        // 1 000 within the PIT-37's 1 200: nothing for the PIT-28.
        PrzypadekOdliczen{"WithinThePIT37", Zlote(1200), Zlote(500), Zlote(1000), std::nullopt}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST_F(PodzialOdliczenTest, TheRoomLeavesOutWhatTheUserAlreadyClaimsOnTheAnnex) {
  pito::TPITO* pito37 = PIT37ZPITO(Zlote(600));
  PIT28ZPITO(Zlote(5000));
  // The user's own refund of 150,50 on the annex takes part of the 600.
  pito37->PITO_OdliczeniaOdDochoduMalzonkow->OdliczeniaOdDochoduOsoby(kdPod)
      ->PITO_ZwrotSwiadczen->PITO_pp1ZwrotSwiadczen->SetValue(Gr(15050));
  PIT40A(Zlote(1000));
  z.Licz();
  // 600 − 150,50 = 449,50 on the PIT-37, 1 000 − 449,50 = 550,50 on the PIT-28.
  EXPECT_EQ(KwotaPodzialu(Podzial()->KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37),
            Gr(44950));
  EXPECT_EQ(KwotaPodzialu(Podzial()->KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28), Gr(55050));
}

TEST_F(PodzialOdliczenTest, AFormWithBothOrNeitherTitleStruckOutCountsForNothing) {
  PIT37ZPITO(Zlote(5000));
  PIT40A(Gr(12345));
  auto* obie = z.Dodaj<TPIT40A11A>(kdPod);
  obie->SkresleniePIT40A->SetValue(true);
  obie->SkresleniePIT11A->SetValue(true);
  obie->ZwrotPotracenieArt34Ust10Ust10b->SetValue(Zlote(500));
  z.Licz();
  EXPECT_EQ(KwotaPodzialu(Podzial()->RazemKwOdliczenOdDochPrzychPITWejsc), Gr(12345));
}

TEST_F(PodzialOdliczenTest, ARefundOfZeroIsNoDeductionForTheTaxProgramButIsForTheAssistant) {
  PIT37ZPITO(Zlote(5000));
  PIT40A(0);
  z.Licz();
  EXPECT_EQ(KwotaPodzialu(Podzial()->RazemKwOdliczenOdDochPrzychPITWejsc), std::nullopt);
  SetApplicationType(atAsystent);
  Podzial()->InvalidateBranch();
  z.Licz();
  EXPECT_EQ(KwotaPodzialu(Podzial()->RazemKwOdliczenOdDochPrzychPITWejsc), 0);
}

TEST_F(PodzialOdliczenTest, WithoutAReturnThePersonIsAskedForAPITOOrAPITOP) {
  PIT40A(Zlote(300));
  z.Sprawdz();
  const std::string brak_pitop =
      "Na formularzu PIT-40A podatnika podano kwotę odliczenia od dochodu/przychodu a nie "
      "utworzono załącznika(-ów) PIT/O lub formularza PIT-OP. Dołącz załącznik PIT/O do "
      "PIT-36/PIT-37 lub utwórz formularz PIT-OP!";
  EXPECT_EQ(BledyOsoby(z.set.get()), (TBledyOsoby{{errMid, brak_pitop}}));
  EXPECT_EQ(KwotaPodzialu(Podzial()->RazemKwOdliczenOdDochPrzychPITWejsc), std::nullopt);

  // With a PIT-OP the refund is settled there: no total and no message.
  z.Dodaj<TPITOP>(kdPod);
  z.Sprawdz();
  EXPECT_TRUE(BledyOsoby(z.set.get()).empty());
  EXPECT_EQ(KwotaPodzialu(Podzial()->RazemKwOdliczenOdDochPrzychPITWejsc), std::nullopt);
}

TEST_F(PodzialOdliczenTest, AReturnWithoutItsAnnexIsAskedForOne) {
  TPITSkala* pit = z.PIT(kdPod);
  pit->PITSkala_CzymJestem->JestemPIT37->Check();
  Wpisz(pit->RazemDochodyMalzonkow->DochodyOsoby(kdPod)->PIT36PIT37_RazemDochod, Zlote(8000));
  PIT40A(Zlote(300));
  z.Sprawdz();
  // The PIT-37 without a PIT/O takes it up to its income: all 300 there.
  EXPECT_EQ(KwotaPodzialu(Podzial()->KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37),
            Zlote(300));
  EXPECT_EQ(BledyOsoby(z.set.get()),
            (TBledyOsoby{{errMid,
                          "Na formularzu(-ach) PIT-40A/11A podatnika podano kwotę odliczenia od "
                          "dochodu/przychodu, którą program w całości/części przypisał do "
                          "odliczenia na PIT/O do PIT-36/PIT-37. Dołącz załącznik PIT/O do "
                          "PIT-36/PIT-37!"}}));
}

// The assistant decides which annexes the returns have; when the returns
// change outside it so that a share of the refund has no annex left to go
// to, the person is sent back to the assistant.
TEST_F(PodzialOdliczenTest, AShareWithoutItsAnnexSendsTheAssistantUserBack) {
  struct NumerPozycjiZwrotu {
    NumerPozycjiZwrotu() : poprzednia(UstawNumerPozycjiAnalitycznej(&Numer)) {}
    ~NumerPozycjiZwrotu() { UstawNumerPozycjiAnalitycznej(poprzednia); }
    TNumerPozycjiAnalitycznej poprzednia;
    static std::string Numer(std::string_view pSciezka) {
      return pSciezka == "PIT40A11A.PIT40A11A_ZwrotPotracenieArt34Ust10Ust10b.Kwota" ? "41" : "?";
    }
  } numer;
  const std::string zmiana =
      "Dane dot. dochodów/przychodów podatnika uległy zmianie w wyniku czego uległ również zmianie "
      "podział odliczeń wykazanych na PIT-40A/11A w poz. 41. Przejdź do Asystenta aby program mógł "
      "zaktualizować istnienie odpowiednich formularzy na rozliczeniu.";
  auto komunikaty_zmiany = [&] {
    TBledyOsoby bledy;
    for (const auto& blad : BledyOsoby(z.set.get()))
      if (blad.second.find("Przejdź do Asystenta") != std::string::npos) bledy.push_back(blad);
    return bledy;
  };
  SetApplicationType(atAsystent);
  TPITSkala* pit = z.PIT(kdPod);
  pit->PITSkala_CzymJestem->JestemPIT37->Check();
  Wpisz(pit->RazemDochodyMalzonkow->DochodyOsoby(kdPod)->PIT36PIT37_RazemDochod, Zlote(8000));
  PIT40A(Zlote(300));

  // The PIT-37 takes all 300 within its income of 8 000 but has no PIT/O.
  z.Sprawdz();
  ASSERT_EQ(KwotaPodzialu(Podzial()->KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37),
            Zlote(300));
  EXPECT_EQ(komunikaty_zmiany(), (TBledyOsoby{{errMid, zmiana}}));

  // While the assistant runs it keeps the annexes itself.
  z.set->SetAsystentAktywny(true);
  z.Sprawdz();
  EXPECT_TRUE(komunikaty_zmiany().empty());
  z.set->SetAsystentAktywny(false);

  // The tax program has no assistant to send the user to.
  SetApplicationType(atPIT);
  Podzial()->InvalidateBranch();
  z.Sprawdz();
  EXPECT_TRUE(komunikaty_zmiany().empty());

  // With the annex the share has its place.
  SetApplicationType(atAsystent);
  Pulap(static_cast<pito::TPITO*>(pit->VaxoO->AddPITO()), Zlote(5000));
  z.Sprawdz();
  EXPECT_EQ(KwotaPodzialu(Podzial()->KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37),
            Zlote(300));
  EXPECT_TRUE(komunikaty_zmiany().empty());
}

TEST_F(PodzialOdliczenTest, ManualSharesAreOpenOnlyForAReturnWithItsFirstAnnex) {
  PIT37ZPITO(Zlote(5000));
  z.Dodaj<TPIT28>(kdPod);
  PIT40A(Zlote(1000));
  z.Licz();
  Podzial()->PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto->SetValue(false);
  Podzial()->KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37->SetValue(Zlote(800));
  Podzial()->KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28->SetValue(Zlote(200));
  z.Osoba(kdPod)->DaneIdentyfikacyjne->Nazwisko->SetValue("Nowak");
  z.Licz();
  TPFKwotowe* na37 = Podzial()->KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT36PIT37;
  TPFKwotowe* na28 = Podzial()->KwOdliczenOdDochPrzychPITWejscZTegoOdliczNaPIT28;
  EXPECT_TRUE(na37->Enabled());
  EXPECT_EQ(KwotaPodzialu(na37), Zlote(800));
  // The PIT-28 has no PIT/O: its share is closed and emptied.
  EXPECT_FALSE(na28->Enabled());
  EXPECT_TRUE(na28->Empty());
  // Automatic: both shares are results, open even without the annex.
  Podzial()->PodzialKwOdliczenOdDochPrzychPITWejscObliczAuto->SetValue(true);
  z.Licz();
  EXPECT_TRUE(na28->Enabled());
  EXPECT_TRUE(na28->IsResultField());
}

}  // namespace
}  // namespace calc::test::osoby
