// The PIT/O of the 2017 build says why a deduction was cut in the wording of
// 2017: the PIT-37 income after exempt income, losses and the social
// insurance contribution.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "calc/forms/pito/pito.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pit_skala {
namespace {

void WpiszKwote2017(TPFKwotowe* pPole, Currency pKwota) {
  pPole->SetValue(pKwota);
  pPole->SetCalcLockByUser(true);
}

TEST(PITOKomunikaty2017, ADonationCutToTheIncomeSaysSoInTheWordingOf2017) {
  Zeznanie z;
  z.pit->PITSkala_CzymJestem->JestemPIT37->Check();
  auto* zal = static_cast<pito::TPITO*>(z.pit->VaxoO->AddPITO());
  ASSERT_NE(zal, nullptr);
  WpiszKwote2017(z.pit->RazemDochodyMalzonkow->DochodyOsoby(kdPod)->PIT36PIT37_RazemDochod,
                 Zlote(10000));
  WpiszKwote2017(
      z.pit->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(kdPod)->PIT36PIT37_SkladkaZUS,
      Zlote(9500));
  zal->InformacjaOObdarowanym(1)
      ->PITO_KwotaDarowiznyMalzonkow->GetKwotaDarowizny(1)
      ->PITO_KwotaDarowizny->PITO_ppDarowiznaLimitowanaPozytekPublicznyKw->SetValue(Zlote(700));
  z.zestaw.Sprawdz();
  pito::TPITO_DarowiznaLimitowanaPozytekPubliczny* wiersz =
      zal->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(1)
          ->PITO_DarowiznaLimitowanaPozytekPubliczny;
  // 10 000 − 9 500 = 500 of income, below 6 % × 10 000 = 600: cut to 500.
  EXPECT_EQ(wiersz->Value(), Zlote(500));
  TPFKwotowe* wejscie = wiersz->PITO_pp1DarowiznaLimitowanaPozytekPubliczny;
  const std::pair<TErrorWeight, std::string> oczekiwany{
      errInfo, "Skorygowano kwotę odliczenia podatnika z poz. " + wejscie->NumerPola() +
                   " do wysokości dochodu podatnika po odliczeniu dochodu zwolnionego, strat i "
                   "składek na ubezpieczenie społeczne z zeznania PIT-37."};
  EXPECT_EQ(Bledy(wejscie), TBledy{oczekiwany});
}

}  // namespace
}  // namespace calc::test::pit_skala
