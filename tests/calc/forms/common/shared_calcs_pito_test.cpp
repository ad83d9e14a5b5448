// The monthly medicine deduction of the form models' shared routine on the
// PIT/O model itself: a month's amounts are found on every PIT/O of the
// person's returns, so the 100 zł threshold (art. 26 ust. 7a pkt 12 of the
// act: the excess over 100 zł a month) applies once across them, and a month
// gets one message for one fault.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/engine/format/number_format.h"
#include "support/pito_test_support.h"

namespace calc::test::wspolne_obliczenia_pito {
namespace {

using pito_wspolne::Komunikaty;
using pito_wspolne::ZeznanieZPITO;

constexpr int kMajLekow = 5;

pito::TPITO_pp1Rehabilitacyjne* RehabilitacjaPodatnika(pito::TPITO* pPITO) {
  return pPITO->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(1)
      ->PITO_Rehabilitacyjne->PITO_pp1Rehabilitacyjne;
}

// May's medicine as the user computes it: spent and to deduct.
void LekiWMaju(pito::TPITO* pPITO, Currency pWydane, Currency pDoOdliczenia) {
  pito::TPITO_pp1Rehabilitacyjne* rehabilitacja = RehabilitacjaPodatnika(pPITO);
  rehabilitacja->PITO_ppRehabNieObliczajAutomatem->SetValue(true);
  rehabilitacja->Leki(kMajLekow)->SetValue(pWydane);
  rehabilitacja->LekiDoOdliczenia(kMajLekow)->SetValue(pDoOdliczenia);
}

TPFKwotowe* DoOdliczeniaWMaju(pito::TPITO* pPITO) {
  return RehabilitacjaPodatnika(pPITO)->LekiDoOdliczenia(kMajLekow);
}

std::string ProgLekow() { return "100" + DecimalSeparator() + "00"; }

TEST(LekiNaPITO, TheThresholdAppliesOnceOverThePITOOfAPIT37AndOfAPIT28) {
  pito_wspolne::TestPIT28 model_pit28;
  ZeznanieZPITO z;
  auto* pit28 = static_cast<pito_wspolne::TPIT28*>(z.zestaw->AddForm("TPIT28", kdPod));
  ASSERT_NE(pit28, nullptr);
  pito::TPITO* przy_pit28 = pit28->DodajPITO();
  ASSERT_NE(przy_pit28, nullptr);
  LekiWMaju(z.zal, Zlote(70), Zlote(20));
  LekiWMaju(przy_pit28, Zlote(60), Zlote(20));
  z.Sprawdz();
  // 70 + 60 − 100 − (20 + 20) = −10
  const std::vector<std::string> suma{
      "Suma kwot do odliczenia za dany miesiąc przekracza sumę kwot wydaną na leki w danym "
      "miesiącu pomniejszoną o " +
      ProgLekow() + " zł."};
  EXPECT_EQ(Komunikaty(DoOdliczeniaWMaju(z.zal), errMid), suma);
  EXPECT_EQ(Komunikaty(DoOdliczeniaWMaju(przy_pit28), errMid), suma);
  // 70 + 60 − 100 − (20 + 10) = 0
  DoOdliczeniaWMaju(przy_pit28)->SetValue(Zlote(10));
  z.Sprawdz();
  EXPECT_TRUE(Komunikaty(DoOdliczeniaWMaju(z.zal), errMid).empty());
  EXPECT_TRUE(Komunikaty(DoOdliczeniaWMaju(przy_pit28), errMid).empty());
}

TEST(LekiNaPITO, MoreToDeductThanWasSpentIsOneMessage) {
  ZeznanieZPITO z;
  // 160 to deduct of 150 spent; the excess 150 − 100 − 160 < 0 follows
  // from it and is not reported besides.
  LekiWMaju(z.zal, Zlote(150), Zlote(160));
  z.Sprawdz();
  EXPECT_EQ(Komunikaty(DoOdliczeniaWMaju(z.zal), errMid),
            (std::vector<std::string>{"Kwota do odliczenia za dany miesiąc przekracza kwotę "
                                      "wydaną na leki w danym miesiącu."}));
}

}  // namespace
}  // namespace calc::test::wspolne_obliczenia_pito
