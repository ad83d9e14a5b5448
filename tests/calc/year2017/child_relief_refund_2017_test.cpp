// The extra child-relief refund of the 2017 build: the own-computation box
// is captioned "samodzielnie", and a missing difference is asked for
// whatever the income and contributions of the return.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/engine/tree/global_settings.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/set/form_set.h"
#include "support/pito_test_support.h"

namespace calc {
namespace {

std::vector<std::string> Niskie(TFormNode* pNode) {
  std::vector<std::string> teksty;
  for (int i = 0; i < pNode->ErrorCount(); ++i)
    if (pNode->Errors()->GetError(i)->Weight() == errLow)
      teksty.push_back(pNode->Errors()->GetError(i)->Text());
  return teksty;
}

TEST(DodatkowyZwrot2017, OwnComputationNamesTheBoxAndAsksForTheDifference) {
  TOwned<TZestawFormularzy> zestaw(TZestawFormularzy::Create(rroPodatnika));
  auto* pit = static_cast<TPITSkala*>(zestaw->AddForm("TPITSkala", kdPod));
  pit->PITSkala_CzymJestem->JestemPIT37->Check();
  auto* pito = static_cast<pito::TPITO*>(pit->VaxoO->AddPITO());
  zestaw->GlobalSettings().PerformCalculations();
  // Relief due 1 500,00 for child 1, deducted 500,00: 1 000,00 left, on a
  // return with no income from sources.
  auto wpisz = [](TPFKwotowe* pPole, Currency pKwota) {
    pPole->SetValue(pKwota);
    pPole->SetCalcLockByUser(true);
  };
  wpisz(pito->PITO_DaneIdentyfikacyjneDziecka[0]
            ->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)
            ->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci,
        Zlote(1500));
  wpisz(pito->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1)->PITO_UlgaNaDzieci,
        Zlote(500));
  TPITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciOsoby* osoba =
      pit->DodatkowyZwrotZTytuluUlgiNaDzieci->PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow
          ->GetDodatkowyZwrot(1);
  TPIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod* roznica =
      osoba->PIT36PIT37_RoznicaKwPrzyslOdliczAKwOdliczWZeznPod;
  TPIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci* wybor =
      roznica->PIT36PIT37_ppObliczKwDodatkZwrotUlgaNaDzieci;
  wybor->KwDodatkZwrotUlgaNaDzieciObliczSamodzielnie->Check();
  TPFKwotowe* pp = pit->PIT36PIT37_ppPrzyslugKwRoznicy();
  pp->SetValue(Zlote(100));
  zestaw->SetCheckAllErrors(true);
  zestaw->GlobalSettings().PerformCalculations();
  EXPECT_EQ(Niskie(pp),
            std::vector<std::string>{"Poz. " + pp->NumerPola() +
                                     " nie wypełnia się w przypadku zaznaczenia w poz. " +
                                     wybor->NumerPola() + " kwadratu \"samodzielnie\"."});
  EXPECT_EQ(Niskie(roznica),
            std::vector<std::string>{"Nie podano kwoty podatnika - różnicy między kwotą "
                                     "przysługującego odliczenia a kwotą odliczoną w zeznaniu "
                                     "podatkowym."});
}

TEST(DodatkowyZwrot2017, TheHealthContributionTypedAtItsPositionCountsInTheCap) {
  auto kwota = [](std::int64_t zl, std::int64_t gr) { return Zlote(zl) + gr * 100; };
  test::pito_wspolne::ZeznanieZPITO z;
  z.SposobUlgi(1);
  for (int blok = 1; blok <= 3; ++blok) {
    z.NazwijDziecko(blok, "Dziecko" + std::to_string(blok));
    z.Miesiace(blok, 1, 12);
  }
  // Revenue 20 000 less the costs 1 335 = 18 665, social contributions
  // 2 742: base 15 923, 15 923 × 18 % − 556,02 = 2 310,12; the health
  // contribution 1 553,22 as the 2017 form holds it, at 107 itself.
  z.Podatek(kwota(2310, 12), kwota(1553, 22));
  z.DochodIUbezpieczenia(kdPod, Zlote(18665), Zlote(2742));
  z.Sprawdz();
  TPITSkala* pit = z.pit;
  TPIT36PIT37_SkladNaUbezpSpoleczIZdrow* skladki =
      pit->DodatkowyZwrotZTytuluUlgiNaDzieci->PITSkala_DodatkowyZwrotZTytuluUlgiNaDzieciMalzonkow
          ->GetDodatkowyZwrot(1)
          ->PIT36PIT37_SkladNaUbezpSpoleczIZdrow;
  // Art. 27f ust. 8: the cap is 2 742 + 1 553,22 = 4 295,22.
  EXPECT_EQ(skladki->PIT36PIT37_ppSkladNaUbezpZdrowPIT36PIT37->Value(), kwota(1553, 22));
  EXPECT_EQ(skladki->Value(), kwota(4295, 22));
  // Relief due 2 × 12 × 92,67 + 12 × 166,67 = 4 224,12, deducted
  // 2 310,12 − 1 553,22 = 756,90: the difference 3 467,22 stays within the
  // cap, whole and without a message of its cut.
  TPFKwotowe* przyslugujaca = pit->PIT36PIT37_PrzyslugKwRoznicy();
  EXPECT_EQ(przyslugujaca->Value(), kwota(3467, 22));
  for (TFormNode* wezel : {static_cast<TFormNode*>(przyslugujaca),
                           static_cast<TFormNode*>(pit->PIT36PIT37_ppPrzyslugKwRoznicy())})
    for (int i = 0; i < wezel->ErrorCount(); ++i)
      EXPECT_EQ(wezel->Errors()->GetError(i)->Text().find("przekracza sumę kwot"),
                std::string::npos)
          << wezel->Errors()->GetError(i)->Text();
}

}  // namespace
}  // namespace calc
