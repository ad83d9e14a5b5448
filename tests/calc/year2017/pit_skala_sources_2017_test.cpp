// The income sections of the 2017 build read the limits of 2017: the same
// employee-cost limits (art. 22 ust. 2: 12 × 111,25 = 1 335,00 for one
// employment) and half the 2018 yearly limit of the 50 % costs
// (art. 22 ust. 9a in 2017: 42 764 zł).
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "calc/engine/tree/global_settings.h"
#include "calc/forms/common/shared_calcs.h"
#include "calc/forms/pit_skala/deductions/income_deductions.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pit_skala/income/fifty_percent_costs.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pit_skala {
namespace {

// Two limits are checked in one return. The employee costs are cut silently in a separate
// sub-position, while the 50 % costs above their limit bring a message.
TEST(ZrodlaPITSkala2017, EmployeeCostsAndTheFiftyPercentLimitOf2017) {
  Zeznanie z;
  TDochodyStosunekPracy* praca = z.pit->DochodyStosunekPracy->GetDochody(1);
  TPIT36PIT37_KosztySP* koszty = praca->PIT36PIT37_KosztySP;
  // 2 000 is typed above the yearly limit; the limited amount is read below from another
  // sub-position, which gives 1 335.
  koszty->PIT36PIT37_ppKosztySPKw->PIT36PIT37_ppKosztySPKwKraj->SetValue(Zlote(2000));
  TPIT36PIT37_KosztyPrawa50Proc* prawa50 =
      z.pit->DochodyPrawa->GetDochody(1)->PIT36PIT37_KosztyPrawa50Proc;
  prawa50->PIT36PIT37_ppKrajKosztyPrawa50Proc->SetValue(Zlote(42764));
  z.zestaw.Licz();
  EXPECT_EQ(koszty->PIT36PIT37_ppKosztySPKwPoLimicie->Value(), Zlote(1335));
  // The limit itself is still allowed: 42 764 brings no message, and the next case goes just above
  // it.
  EXPECT_EQ(prawa50->PIT36PIT37_ppKrajKosztyPrawa50Proc->ErrorCount(), 0);

  // The 100 is in the raw units of Currency, not in złoty as an argument of Zlote would be.
  prawa50->PIT36PIT37_ppKrajKosztyPrawa50Proc->SetValue(Zlote(42764) + 100);
  z.zestaw.Licz();
  // The message sits on the sub-position for Poland but quotes the number of the position above
  // it, hence NumerPola of prawa50.
  EXPECT_EQ(Bledy(prawa50->PIT36PIT37_ppKrajKosztyPrawa50Proc),
            (TBledy{{errLow, Z("Przekroczono limit 42764 zł dla kosztów uzyskania przychodów, dla "
                               "których można zastosować 50% koszty uzyskania przychodów na "
                               "podstawie art. 22 ust. 9 pkt 1-3 ustawy - wpisana kwota może "
                               "pozostać w poz. %s, jeśli są to koszty uzyskania przychodów "
                               "faktycznie poniesione.",
                               prawa50->NumerPola())}}));
}

TEST(ZrodlaPITSkala2017, DeductionInformationsUseTheWordingOf2017) {
  Zeznanie z;
  TPoleFormularza* odliczenie =
      z.pit->OdliczeniaOdDochoduMalzonkow->GetDochody(1)->PIT36_ppOdsetkiOdKredytu;
  // Read once, before the return is switched to PIT-37, and used in both expected texts, so the
  // test also relies on the position keeping its number after the switch.
  const std::string poz = odliczenie->NumerPola();
  auto komunikat = [&](bool pPomniejszony) {
    // The message function is called directly, with no deduction really cut. Calculation is
    // switched off for the call and must be switched on again, since the Licz below follows the
    // first use.
    z.zestaw.gs().SetCalculation(false);
    KomunikatOdliczeniaDlaOsoby(pPomniejszony, odliczenie, z.pit, true);
    z.zestaw.gs().SetCalculation(true);
    // The last message is taken, so earlier ones on the field do not matter; the list must not be
    // empty.
    return Bledy(odliczenie).back();
  };
  EXPECT_EQ(komunikat(false),
            std::make_pair(errInfo, "Skorygowano kwotę odliczenia podatnika z poz. " + poz +
                                        " do wysokości sumy dochodów podatnika po odliczeniu "
                                        "dochodu zwolnionego, strat i składek na ubezpieczenie "
                                        "społeczne z zeznania PIT-36."));
  // The named form changes with this tick, and the argument true brings the longer ending about
  // the deductions from the rows above.
  z.pit->PITSkala_CzymJestem->JestemPIT37->Check();
  z.zestaw.Licz();
  EXPECT_EQ(komunikat(true),
            std::make_pair(errInfo, "Skorygowano kwotę odliczenia podatnika z poz. " + poz +
                                        " do wysokości dochodu podatnika po odliczeniu dochodu "
                                        "zwolnionego, strat i składek na ubezpieczenie społeczne "
                                        "z zeznania PIT-37 pomniejszonego o odliczenia z wierszy "
                                        "powyższych części B."));
}

}  // namespace
}  // namespace calc::test::pit_skala
