// The spouse's identification block filled in without joint taxation:
// each filled field is reported as the spouse's data, once.
#include <gtest/gtest.h>

#include <string>
#include <utility>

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

// Joint taxation with a living spouse: each part of the spouse's column that
// the return must carry is asked for while empty, by its own message and by
// no second one; street and flat number stay optional, since an address may
// have neither. With the same-address box on, no address is asked for.
TEST(IdentyfikacjaMalzonkow, JointTaxationAsksForEachRequiredSpouseField) {
  Zeznanie z(rroMalzonkowRazem);
  z.pit->PIT36PIT37_SposOpodatkowania->OpodatkowWspolnieZMalzonkiemZyjacym->Check();
  z.zestaw.Sprawdz();
  ASSERT_TRUE(z.pit->WypelnianiePolMalzonkaDozwolone());
  TPITSkala_DaneIdentyfikacyjneOsobyFizycznejIAdresZamieszkania* malzonek = z.Dane(2);
  TAdresZKrajem* adres = malzonek->AdresZamieszkania;
  const std::pair<TFormNode*, const char*> wymagane[] = {
      {malzonek->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej,
       "Nie podano identyfikatora podatkowego NIP / numer PESEL."},
      {malzonek->PierwszeImie, "Nie podano pierwszego imienia."},
      {malzonek->Nazwisko, "Nie podano nazwiska."},
      {malzonek->DataUrodzenia, "Nie podano daty urodzenia."},
      {adres->Kraj, "Nie podano kraju."},
      {adres->NrDomu, "Nie podano numeru domu."},
      {adres->Miejscowosc, "Nie podano miejscowości."},
      {adres->KodPocztowy, "Nie podano kodu pocztowego."},
  };
  for (const auto& [pole, komunikat] : wymagane)
    EXPECT_EQ(Bledy(pole), (TBledy{{errLow, komunikat}})) << pole->ClassName();
  EXPECT_EQ(adres->Ulica->ErrorCount(), 0);
  EXPECT_EQ(adres->NrLokalu->ErrorCount(), 0);

  adres->AdresZamieszMalzonkTakiSamJakPodatn->SetValue(true);
  z.zestaw.Sprawdz();
  for (TFormNode* pole : adres->Childs()) EXPECT_EQ(pole->ErrorCount(), 0) << pole->ClassName();
  EXPECT_EQ(Bledy(malzonek->Nazwisko), (TBledy{{errLow, "Nie podano nazwiska."}}));
}

}  // namespace
}  // namespace calc::test::pit_skala
