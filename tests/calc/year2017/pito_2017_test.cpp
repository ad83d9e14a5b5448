// The PIT/O of the 2017 build: the internet question with its two periods,
// the donee's address, child sections without the month count, the 2017
// limits and year, and the spouse's half that follows its own annex.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/engine/tree/global_settings.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/set/form_set.h"

namespace calc {
namespace {

struct PITO2017 {
  PITO2017() : zestaw(TZestawFormularzy::Create(rroPodatnika)) {
    pit = static_cast<TPITSkala*>(zestaw->AddForm("TPITSkala", kdPod));
    pit->PITSkala_CzymJestem->JestemPIT37->Check();
    pito = static_cast<pito::TPITO*>(pit->VaxoO->AddPITO());
    Licz();
  }
  void Licz() const { zestaw->GlobalSettings().PerformCalculations(); }
  pito::TOdliczeniaOdDochodu* Wlasne() const {
    return pito->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(1);
  }

  TOwned<TZestawFormularzy> zestaw;
  TPITSkala* pit = nullptr;
  pito::TPITO* pito = nullptr;
};

TEST(PITO2017, TheTreeOf2017) {
  PITO2017 z;
  ASSERT_NE(z.pito, nullptr);
  EXPECT_EQ(z.pito->Rok->Value(), 2017);
  EXPECT_EQ(z.pito->Version(), "22");
  // The internet question is an option group of the section.
  ASSERT_NE(z.Wlasne()->PITO_OkresKorzystZUlgiInternet, nullptr);
  EXPECT_EQ(z.Wlasne()->PITO_OkresKorzystZUlgiInternet->Caption(),
            "Podatnik korzystał z ulgi internetowej w rozliczeniach");
  EXPECT_EQ(z.Wlasne()->PITO_UlgaInternetowa->PITO_ppUlgaInternetowa, nullptr);
  // The donee's address.
  pito::TPITO_InformacjaOObdarowanymIDarowiznie* blok = z.pito->InformacjaOObdarowanym(1);
  EXPECT_EQ(blok->Caption(), "Informacja o obdarowanym i o darowiźnie");
  ASSERT_NE(blok->PITO_KodPocztObdarowanego, nullptr);
  // No month count in the child sections, no PIT-36S lists.
  EXPECT_EQ(z.pito->PITO_DaneIdentyfikacyjneDziecka[0]
                ->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1)
                ->PITO_LiczbaMiesiecyUlgaNaDzieci,
            nullptr);
  EXPECT_TRUE(z.pito->ListaNieWypelnianychPolZal0().empty());
  // Ages written without the ordinal full stop.
  const std::string samochod =
      z.Wlasne()->PITO_Rehabilitacyjne->PITO_pp1Rehabilitacyjne->PITO_SamochodOsobowy->Caption();
  EXPECT_NE(samochod.find("nie ukończyło 16 roku życia"), std::string::npos) << samochod;
}

TEST(PITO2017, TheSecondPeriodOfTheInternetQuestionLeavesNothing) {
  PITO2017 z;
  // The income typed and held against the return's own rules.
  TPFKwotowe* dochod = z.pit->RazemDochodyMalzonkow->DochodyOsoby(kdPod)->PIT36PIT37_RazemDochod;
  dochod->SetValue(Zlote(40000));
  dochod->SetCalcLockByUser(true);
  pito::TPITO_UlgaInternetowa* wiersz = z.Wlasne()->PITO_UlgaInternetowa;
  wiersz->PITO_pp1UlgaInternetowa->SetValue(Zlote(900));
  z.Licz();
  EXPECT_EQ(wiersz->Value(), Zlote(760));  // the 2017 limit is 760 zł too
  z.Wlasne()->PITO_OkresKorzystZUlgiInternet->ZaLataPoprzRokUbiegly->Check();
  z.zestaw->SetCheckAllErrors(true);
  z.Licz();
  EXPECT_EQ(wiersz->Value(), 0);
  ASSERT_EQ(wiersz->ErrorCount(), 1);
  EXPECT_EQ(wiersz->Errors()->GetError(0)->Text(),
            "Odliczenie wydatków poniesionych z tytułu użytkowania sieci Internet podatnika nie "
            "przysługuje, ponieważ w poz. " +
                z.Wlasne()->PITO_OkresKorzystZUlgiInternet->NumerPola() +
                " zaznaczono kwadrat nr 2.");
}

TEST(PITO2017, ThePIT36CapIsTheIncomeLessLossesAndContributions) {
  PITO2017 z;
  z.pit->PITSkala_CzymJestem->JestemPIT36->Check();
  // Typed and held against the return's own rules.
  for (auto [pole, kwota] :
       {std::pair<TPFKwotowe*, Currency>{
            z.pit->RazemDochodyMalzonkow->DochodyOsoby(kdPod)->PIT36PIT37_RazemDochod,
            Zlote(40000)},
        {z.pit->OdliczeniaOdDochoduStratMalzonkow->DochodyOsoby(kdPod)->PIT36PIT37_SkladkaZUS,
         Zlote(5000)}}) {
    pole->SetValue(kwota);
    pole->SetCalcLockByUser(true);
  }
  z.Licz();
  // The 2017 return has no income after deductions in part: 40 000 − 5 000.
  EXPECT_EQ(z.Wlasne()->PITO_MaxKwOdliczeniaOdDochodu->Value(), Zlote(35000));
}

TEST(PITO2017, TheSpousesHalfFollowsTheSwitchOfItsOwnAnnex) {
  PITO2017 z;
  pito::TPITO* drugi = static_cast<pito::TPITO*>(z.pit->VaxoO->AddPITO());
  TNumerIdentyfikacyjny* numer = drugi->DaneIdentyfikacyjne->GetDaneIdentyfikacyjne(2)
                                     ->NrIdent->NumerIdentyfikacyjnyOsobyFizycznej;
  numer->SetValue("44051401359");
  z.pito->PITO_NieWypelniamDanychMalzonkaNaPITO->SetValue(true);
  z.Licz();
  EXPECT_EQ(numer->Value(), "44051401359");
  drugi->PITO_NieWypelniamDanychMalzonkaNaPITO->SetValue(true);
  z.Licz();
  EXPECT_TRUE(numer->Empty());
}

// 2017: the same monthly amounts (92.67 zł, 166.67 zł), the tax year 2017
// for the months and the birth year.
TEST(PITO2017, TheChildReliefOf2017ReadsTheYear2017) {
  PITO2017 z;
  z.zestaw->SetCheckAllErrors(true);
  z.pit->ObliczeniePodatku->PIT36_Podatek->SetValue(Zlote(20000));
  z.pit->ObliczeniePodatku->PIT36_Podatek->SetCalcLockByUser(true);
  z.pito->PITO_OdliczeniaOdPodatku->PITO_pp1UlgaNaDzieci->PITO_pp1UlgaNaDzieci_pod
      ->UlgaNaDzieciObliczanaPrzezProgram->Check();
  // Born 10 March 2015 (1·1+5·3+2·7+3·9+1+0+0+1·9+2+3·3 = 78 → 2), whole
  // year; born 15 June 2017 (1+21+14+54+1+15+0+0+4+15 = 125 → 5), from
  // July; born 1 February 2018 (1+24+14+18+0+3+0+0+5+18 = 83 → 7).
  const char* pesele[] = {"15231001232", "17261500455", "18220100567"};
  for (int i = 0; i < 3; ++i)
    z.pito->PITO_DaneIdentyfikacyjneDziecka[i]->PITO_PESELDziecka->SetValue(pesele[i]);
  auto osoba = [&z](int pBlok) {
    return z.pito->PITO_DaneIdentyfikacyjneDziecka[pBlok - 1]
        ->PITO_OdliczeniePITMalzonkow->GetOdliczeniePIT(1);
  };
  osoba(1)->PITO_OdliczenieCalyRok->SetValue(true);
  for (int miesiac = 7; miesiac <= 12; ++miesiac)
    osoba(2)->PITO_OdliczenieMiesiacami->GetMiesiac(miesiac)->SetValue(true);
  osoba(2)->PITO_OdliczenieMiesiacami->GetMiesiac(5)->SetValue(true);
  z.Licz();
  // 12 × 92.67 = 1 112.04 and 7 × 92.67 = 648.69: 1 760.73
  EXPECT_EQ(osoba(1)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->Value(), Zlote(1112) + 400);
  EXPECT_EQ(osoba(2)->PITO_PrzyslugOdliczenieZTytUlgiNaDzieci->Value(), Zlote(648) + 6900);
  pito::TPITO_UlgaNaDzieci* ulga =
      z.pito->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1)->PITO_UlgaNaDzieci;
  EXPECT_EQ(ulga->Value(), Zlote(1760) + 7300);
  // May is before the birth in June 2017.
  pito::TPITO_OdliczenieMiesiac* maj = osoba(2)->PITO_OdliczenieMiesiacami->GetMiesiac(5);
  ASSERT_EQ(maj->ErrorCount(), 1);
  EXPECT_EQ(maj->Errors()->GetError(0)->Text(),
            "Zaznaczono miesiąc(-e) wcześniejsze od dnia urodzenia dziecka.");
  // A child born in 2018 is born after the tax year 2017.
  TPoleFormularza* pesel3 = z.pito->PITO_DaneIdentyfikacyjneDziecka[2]->PITO_PESELDziecka;
  bool rok_pozniejszy = false;
  for (int i = 0; i < pesel3->ErrorCount(); ++i)
    rok_pozniejszy |= pesel3->Errors()->GetError(i)->Text().rfind(
                          "Rok urodzenia dziecka jest późniejszy", 0) == 0;
  EXPECT_TRUE(rok_pozniejszy);
}

}  // namespace
}  // namespace calc
