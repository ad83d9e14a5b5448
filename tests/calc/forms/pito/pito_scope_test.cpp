// What the PIT/O says about data typed where it does not use them (the
// other spouse's half without joint taxation, the first annex's data on a
// further annex, the spouse's data under the switch), the fields a PIT-36S
// excludes, and a child given twice on the person's annexes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/forms/pit_skala/header/header_declarations.h"
#include "support/pito_test_support.h"

namespace calc::test::pito_zakres {
namespace {

using pito_wspolne::Komunikaty;
using pito_wspolne::Tekst;
using pito_wspolne::ZeznanieZPITO;

constexpr const char* kOdliczeniaMalzonka = "W poz. %s niepotrzebnie wpisano odliczenia małżonka.";
constexpr const char* kKolejnyZalacznik =
    "W kolejnych załącznikach PIT/O nie należy wypełniać poz. %s.";
constexpr const char* kPowtorzenie =
    "Wystąpiło powtórzenie danych - Podane dane identyfikacyjne dziecka powielają się z danymi "
    "wykazanymi w innej sekcji(-ach) na PIT/O. Popraw wprowadzone dane!";

TEST(PITOZakres, TheSpousesMedicineWithoutJointTaxationIsNeitherComputedNorKept) {
  ZeznanieZPITO z;
  pito::TPITO_pp1Rehabilitacyjne* malzonka =
      z.Odliczenia(2)->PITO_Rehabilitacyjne->PITO_pp1Rehabilitacyjne;
  TPFKwotowe* czerwiec = malzonka->Leki(6);
  czerwiec->SetValue(Zlote(100));
  z.Sprawdz();
  EXPECT_EQ(Komunikaty(czerwiec, errMid),
            std::vector<std::string>{Tekst(kOdliczeniaMalzonka, {czerwiec->NumerPola()})});
  EXPECT_TRUE(z.Odliczenia(2)->PITO_Rehabilitacyjne->Empty());

  ZeznanieZPITO razem(rroMalzonkowRazem);
  TPFKwotowe* czerwiec_razem =
      razem.Odliczenia(2)->PITO_Rehabilitacyjne->PITO_pp1Rehabilitacyjne->Leki(6);
  czerwiec_razem->SetValue(Zlote(100));
  razem.Sprawdz();
  EXPECT_TRUE(Komunikaty(czerwiec_razem, errMid).empty());
}

TEST(PITOZakres, TheSpousesTotalsAndChoicesWithoutJointTaxationAreReported) {
  ZeznanieZPITO z;
  TPFKwotowe* razem = z.Odliczenia(2)->PITO_RazemOdliczeniaOdDochodu;
  razem->SetValue(Zlote(100));
  pito::TPITO_pp1UlgaNaDzieci_mal* sposob_malzonka =
      z.zal->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci->PITO_pp1UlgaNaDzieci_mal;
  sposob_malzonka->UlgaNaDzieciObliczanaPrzezProgram->Check();
  z.Sprawdz();
  EXPECT_EQ(Komunikaty(razem, errMid),
            std::vector<std::string>{
                Tekst("Nie należy wpisywać odliczeń małżonka, jeśli w zeznaniu PIT-36/PIT-36S lub "
                      "PIT-37 w poz. %s nie zaznaczono kwadratu 2 lub 3. Jeśli małżonek składa "
                      "odrębne zeznanie, należy wypełnić oddzielny PIT/O i dołączyć do zeznania "
                      "małżonka.",
                      {z.pit->PIT36PIT37_SposOpodatkowania->NumerPola()})});
  EXPECT_EQ(Komunikaty(sposob_malzonka, errMid),
            std::vector<std::string>{Tekst("W poz. %s niepotrzebnie określono dodatkowe informacje "
                                           "dotyczące odliczeń małżonka.",
                                           {sposob_malzonka->NumerPola()})});
}

TEST(PITOZakres, TheFirstAnnexesDataTypedInAFurtherOneAreSentBack) {
  ZeznanieZPITO z;
  pito::TPITO* drugi = z.DodajPITO();
  z.Licz();
  pito::TPITO_LiczbaDzieci* liczba = drugi->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci;
  liczba->SetValue(2);
  pito::TPITO_UlgaNaDzieci* ulga = z.OdliczeniaPodatku(1, drugi)->PITO_UlgaNaDzieci;
  ulga->SetValue(Zlote(100));
  TPFTekst* opis = drugi->PITO_InneUlgiOdDochodu_opis;
  opis->SetValue("ulga");
  TPoleFormularza* nazwisko = drugi->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(1)->Nazwisko;
  nazwisko->SetAsText("Kowalski");
  z.Sprawdz();
  EXPECT_EQ(Komunikaty(liczba, errMid),
            std::vector<std::string>{"Liczbę dzieci należy wpisać w załączniku PIT/O nr 1."});
  EXPECT_EQ(Komunikaty(ulga, errMid),
            std::vector<std::string>{"Kwotę odliczenia należy wpisać w załączniku PIT/O nr 1."});
  EXPECT_EQ(ulga->Value(), Zlote(100));  // kept as typed
  EXPECT_EQ(Komunikaty(opis, errMid),
            std::vector<std::string>{"Rodzaj odliczenia należy wpisać w załączniku PIT/O nr 1."});
  EXPECT_EQ(Komunikaty(nazwisko, errLow),
            std::vector<std::string>{Tekst(kKolejnyZalacznik, {nazwisko->NumerPola()})});
}

TEST(PITOZakres, TheSpousesIdentifierUnderTheSwitchIsReportedWithTheSwitchsPosition) {
  ZeznanieZPITO z;
  z.zal->PITO_NieWypelniamDanychMalzonkaNaPITO->SetValue(true);
  z.Licz();
  TPoleFormularza* numer = z.zal->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(2)
                               ->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej;
  numer->SetAsText(pit_skala::kPesel);
  z.Sprawdz();
  EXPECT_EQ(Komunikaty(numer, errMid),
            std::vector<std::string>{Tekst(
                "W poz. %s zaznaczono kwadrat \"Nie wypełniam danych małżonka na PIT/O\" a podano "
                "dane małżonka.",
                {z.zal->PITO_NieWypelniamDanychMalzonkaNaPITO->NumerPola()})});
}

TEST(PITOZakres, APIT36SWithInternetExpensesListsEveryFilledField) {
  ZeznanieZPITO z(rroPodatnika, true);
  z.pit->PITSkala_SkresleniePIT36->SetValue(true);
  pito::TPITO_UlgaInternetowa* internet = z.Odliczenia(1)->PITO_UlgaInternetowa;
  internet->PITO_pp1UlgaInternetowa->SetValue(Zlote(500));
  z.Sprawdz();
  ASSERT_FALSE(internet->Empty());
  EXPECT_EQ(Komunikaty(internet->PITO_pp1UlgaInternetowa, errHigh),
            std::vector<std::string>{Tekst(
                "Dołączono PIT/O do PIT-36S i wypełniono poz. %s - popraw dane.",
                {internet->PITO_pp1UlgaInternetowa->NumerPola() + ", " + internet->NumerPola()})});
  // A plain PIT-36 may claim them.
  ZeznanieZPITO pit36(rroPodatnika, true);
  pito::TPITO_UlgaInternetowa* internet36 = pit36.Odliczenia(1)->PITO_UlgaInternetowa;
  internet36->PITO_pp1UlgaInternetowa->SetValue(Zlote(500));
  pit36.Sprawdz();
  EXPECT_TRUE(Komunikaty(internet36->PITO_pp1UlgaInternetowa, errHigh).empty());
}

TEST(PITOZakres, APIT28SWithIKZEPaymentsListsEveryFilledField) {
  pito_wspolne::PIT28ZPITO z;
  z.Przychod(Zlote(100000));
  // "PIT-28" struck out: the return is a PIT-28S of an enterprise in
  // inheritance, which has no IKZE.
  z.pit->PIT28_SkresleniePIT28->SetValue(true);
  pito::TPITO_WplatyNaIKZE* ikze = z.Odliczenia()->PITO_WplatyNaIKZE;
  ikze->PITO_ppWplatyNaIKZE->SetValue(Zlote(1000));
  z.Sprawdz();
  ASSERT_FALSE(z.pit->PIT28_SkresleniePIT28S->Value());
  ASSERT_EQ(ikze->Value(), Zlote(1000));
  EXPECT_EQ(Komunikaty(ikze->PITO_ppWplatyNaIKZE, errHigh),
            std::vector<std::string>{
                Tekst("Dołączono PIT/O do PIT-28S i wypełniono poz. %s - popraw dane.",
                      {ikze->PITO_ppWplatyNaIKZE->NumerPola() + ", " + ikze->NumerPola()})});
  EXPECT_TRUE(Komunikaty(ikze, errHigh).empty());

  // A plain PIT-28 may claim them.
  z.pit->PIT28_SkresleniePIT28S->SetValue(true);
  z.Sprawdz();
  ASSERT_FALSE(z.pit->PIT28_SkresleniePIT28->Value());
  EXPECT_TRUE(Komunikaty(ikze->PITO_ppWplatyNaIKZE, errHigh).empty());
}

TEST(PITOZakres, AChildGivenTwiceOnThePersonsAnnexesIsReportedOnTheLaterBlock) {
  ZeznanieZPITO z;
  pito::TPITO* drugi = z.DodajPITO();
  z.Dziecko(1)->PITO_PESELDziecka->SetValue("15231001232");
  z.Dziecko(1, drugi)->PITO_PESELDziecka->SetValue("15231001232");
  z.Sprawdz();
  EXPECT_EQ(Komunikaty(z.Dziecko(1, drugi)->PITO_PESELDziecka, errHigh2),
            std::vector<std::string>{kPowtorzenie});
  EXPECT_TRUE(Komunikaty(z.Dziecko(1)->PITO_PESELDziecka, errHigh2).empty());

  // Different PESELs, the same names and birth date.
  ZeznanieZPITO imiona;
  pito::TPITO* drugi_imiona = imiona.DodajPITO();
  imiona.NazwijDziecko(1, "Ala");
  imiona.NazwijDziecko(2, "Ola");
  imiona.NazwijDziecko(3, "Ala", drugi_imiona);
  imiona.Dziecko(3, drugi_imiona)->PITO_PESELDziecka->SetValue("12250400000");
  imiona.Sprawdz();
  EXPECT_EQ(Komunikaty(imiona.Dziecko(3, drugi_imiona)->PITO_ImieDziecka, errHigh2),
            std::vector<std::string>{kPowtorzenie});
  EXPECT_TRUE(Komunikaty(imiona.Dziecko(2)->PITO_ImieDziecka, errHigh2).empty());
}

TEST(PITOZakres, OnAPIT28NoChildBlockIsComputed) {
  pito_wspolne::TestPIT28 model_pit28;
  pit_skala::Zestaw zestaw(rroPodatnika);
  auto* pit28 = static_cast<pito_wspolne::TPIT28*>(zestaw->AddForm("TPIT28", kdPod));
  ASSERT_NE(pit28, nullptr);
  pito::TPITO* zal = pit28->DodajPITO();
  pito::TPITO_DaneIdentyfikacyjneDziecka* dziecko = zal->PITO_DaneIdentyfikacyjneDziecka[0];
  dziecko->PITO_PESELDziecka->SetValue("15231001232");
  dziecko->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)->PITO_OdliczenieCalyRok->SetValue(true);
  zestaw.Sprawdz();
  EXPECT_TRUE(dziecko->PITO_WymaganeDaneDziecka->Empty());
  EXPECT_TRUE(dziecko->PITO_DefDataUrodzeniaDziecka->Empty());
  EXPECT_TRUE(dziecko->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)
                  ->PITO_MaxKwUlgiNaDzieckoZSekcji->Empty());
  EXPECT_TRUE(zal->PITO_OdliczeniaOdPodatku->PITO_LiczbaDzieci->Empty());
}

}  // namespace
}  // namespace calc::test::pito_zakres
