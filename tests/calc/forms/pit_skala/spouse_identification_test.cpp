// The spouse's identification block filled in without joint taxation:
// each filled field is reported as the spouse's data, once.
#include <gtest/gtest.h>

#include <string>

#include "support/pit_skala_test_support.h"

namespace calc::test::pit_skala {
namespace {

const std::string kDaneMalzonkaIdentyfikacja =
    "Wpisano dane małżonka w poz. %s. Należy zmienić sposób rozliczenia (na rozliczenie "
    "małżonków razem) lub usunąć dane małżonka.";

TEST(IdentyfikacjaMalzonkow, WithoutJointTaxationEachFilledSpouseFieldIsReportedOnce) {
  Zeznanie z(rroMalzonkowOsobno);
  TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* malzonek = z.Dane(2);
  z.zestaw.Sprawdz();
  // An empty column is not reported.
  EXPECT_EQ(malzonek->Nazwisko->ErrorCount(), 0);
  EXPECT_EQ(malzonek->AdresZamieszkania->Miejscowosc->ErrorCount(), 0);

  malzonek->Nazwisko->SetValue("KOWALSKA");
  malzonek->AdresZamieszkania->Miejscowosc->SetValue("RADOM");
  malzonek->AdresZamieszkania->AdresZamieszMalzonkTakiSamJakPodatn->SetValue(true);
  malzonek->DataUrodzenia->SetValue(EncodeDate(1980, 3, 1));
  z.zestaw.Sprawdz();
  // The birth date is reported by the return itself, once.
  EXPECT_EQ(
      Bledy(malzonek->DataUrodzenia),
      (TBledy{{errMid, Z(kDaneMalzonkaIdentyfikacja, malzonek->DataUrodzenia->NumerPola())}}));
  EXPECT_EQ(Bledy(malzonek->Nazwisko),
            (TBledy{{errMid, Z(kDaneMalzonkaIdentyfikacja, malzonek->Nazwisko->NumerPola())}}));
  EXPECT_EQ(Bledy(malzonek->AdresZamieszkania->Miejscowosc),
            (TBledy{{errMid, Z(kDaneMalzonkaIdentyfikacja,
                               malzonek->AdresZamieszkania->Miejscowosc->NumerPola())}}));
  // The same-address box is not the spouse's data.
  EXPECT_EQ(malzonek->AdresZamieszkania->AdresZamieszMalzonkTakiSamJakPodatn->ErrorCount(), 0);

  // Joint taxation: the spouse's data belong on the return.
  z.zestaw->RodzajRozliczenia->SetValue(rroMalzonkowRazem);
  z.zestaw.Sprawdz();
  ASSERT_TRUE(z.pit->WypelnianiePolMalzonkaDozwolone());
  for (const TBledy& bledy :
       {Bledy(malzonek->Nazwisko), Bledy(malzonek->AdresZamieszkania->Miejscowosc)})
    for (const auto& blad : bledy)
      EXPECT_EQ(blad.second.find("Wpisano dane małżonka"), std::string::npos);
}

}  // namespace
}  // namespace calc::test::pit_skala
