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

}  // namespace
}  // namespace calc
