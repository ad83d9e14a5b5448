// The deductions from tax of PIT/O: the tax available, each row up to the
// tax left after the rows used before it (rows 1 and 2 of both persons, row
// 4, row 5, each of the owner then of the other spouse), the correction
// messages, the totals, the art. 27g method and the checks of the part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/forms/pit_skala/deductions/foreign_contributions.h"
#include "support/pito_test_support.h"

namespace calc::test::pito_podatek {
namespace {

using pito_wspolne::Komunikaty;
using pito_wspolne::Tekst;
using pito_wspolne::ZeznanieZPITO;

constexpr const char* kOpisPIT37 =
    "sumy obliczonego podatku i doliczeń do podatku pomniejszonej o składki na ubezpieczenie "
    "zdrowotne wykazanych w zeznaniu PIT-37";

// A return of the settlement kind whose tax and health contributions are
// typed into it.
struct ZPodatkiem : ZeznanieZPITO {
  ZPodatkiem(TEnumRodzajRozliczenia pRodzaj, Currency pPodatek, Currency pZdrowotna1,
             Currency pZdrowotna2 = 0)
      : ZeznanieZPITO(pRodzaj) {
    Podatek(pPodatek, pZdrowotna1, pZdrowotna2);
    Licz();
  }
  TPFKwotowe* Max() const { return zal->PITO_OdliczeniaOdPodatku->PITO_MaxKwOdliczeniaOdPodatku; }
  pito::TPITO_WierszOdliczenOdPodatku* Wiersz(int pNr, int pKolumna) const {
    return OdliczeniaPodatku(pKolumna)->Wiersz(pNr);
  }
};

TEST(PITOOdliczeniaOdPodatku, TheTaxAvailableIsTheTaxLessTheHealthContributions) {
  ZPodatkiem indywidualnie(rroPodatnika, Zlote(1000), Zlote(200), Zlote(100));
  EXPECT_EQ(indywidualnie.Max()->Value(), Zlote(800));  // 1 000 − 200
  ZPodatkiem razem(rroMalzonkowRazem, Zlote(1000), Zlote(200), Zlote(100));
  EXPECT_EQ(razem.Max()->Value(), Zlote(700));  // 1 000 − (200 + 100)
  ZPodatkiem bez_podatku(rroPodatnika, 0, Zlote(50));
  EXPECT_EQ(bez_podatku.Max()->Value(), 0);  // never negative
}

TEST(PITOOdliczeniaOdPodatku, ARowUsesTheTaxLeftAfterTheRowsUsedBefore) {
  ZPodatkiem z(rroPodatnika, Zlote(1200), Zlote(200));  // 1 000 available
  TPFKwotowe* ulga1 = z.Wiersz(1, 1)->Zadeklarowana();
  TPFKwotowe* art27g = z.Wiersz(4, 1)->Zadeklarowana();
  ulga1->SetValue(Zlote(600));
  art27g->SetValue(Zlote(600));
  z.Sprawdz();
  EXPECT_EQ(z.Wiersz(1, 1)->Value(), Zlote(600));
  EXPECT_EQ(z.Wiersz(4, 1)->Value(), Zlote(400));  // 1 000 − 600
  EXPECT_TRUE(Komunikaty(ulga1, errInfo).empty());
  EXPECT_EQ(
      Komunikaty(art27g, errInfo),
      (std::vector<std::string>{Tekst(
          "Skorygowano kwotę odliczenia podatnika z tytułu ulgi, o której mowa w art. 27g ustawy "
          "(tj. kwotę 600,00 zł) do wysokości %s o odliczenia z poz. %s.",
          {std::string(kOpisPIT37) + " pomniejszonej",
           z.Wiersz(1, 1)->NumerPola() + ", " + z.Wiersz(1, 2)->NumerPola() + ", " +
               z.Wiersz(2, 1)->NumerPola() + " i " + z.Wiersz(2, 2)->NumerPola()})}));
  // Each person's total of the rows, which the return reads.
  TPFKwotowe* razem = z.OdliczeniaPodatku(1)->PITO_RazemOdliczeniaOdPodatku;
  EXPECT_EQ(razem->Value(), Zlote(1000));
  EXPECT_EQ(static_cast<TZapytaniaPITO*>(z.zal)->RazemOdliczeniaOdPodatku(kdPod), razem);
}

TEST(PITOOdliczeniaOdPodatku, WithoutTaxEveryClaimIsCutToNothingWithTheShortMessage) {
  ZPodatkiem z(rroPodatnika, 0, 0);
  TPFKwotowe* inne = z.Wiersz(5, 1)->Zadeklarowana();
  inne->SetValue(Zlote(100));
  z.Sprawdz();
  EXPECT_EQ(z.Wiersz(5, 1)->Value(), 0);
  EXPECT_FALSE(z.Wiersz(5, 1)->Empty());
  EXPECT_EQ(Komunikaty(inne, errInfo),
            (std::vector<std::string>{
                Tekst("Skorygowano kwotę odliczenia podatnika z tytułu innych ulg odliczanych od "
                      "podatku (tj. kwotę 100,00 zł) do wysokości %s.",
                      {kOpisPIT37})}));
}

TEST(PITOOdliczeniaOdPodatku, AClaimEqualToTheTaxLeftIsTakenWhole) {
  ZPodatkiem z(rroPodatnika, Zlote(500), 0);
  z.Wiersz(2, 1)->Zadeklarowana()->SetValue(Zlote(200));
  z.Wiersz(5, 1)->Zadeklarowana()->SetValue(Zlote(300));  // 500 − 200 = 300
  z.Sprawdz();
  EXPECT_EQ(z.Wiersz(5, 1)->Value(), Zlote(300));
  EXPECT_TRUE(Komunikaty(z.Wiersz(5, 1)->Zadeklarowana(), errInfo).empty());
}

TEST(PITOOdliczeniaOdPodatku, TheSpousesRowComesAfterTheOwnersOfTheSameRow) {
  ZPodatkiem z(rroMalzonkowRazem, Zlote(1000), 0);
  z.Wiersz(4, 1)->Zadeklarowana()->SetValue(Zlote(1000));
  TPFKwotowe* inne2 = z.Wiersz(5, 2)->Zadeklarowana();
  inne2->SetValue(Zlote(300));
  z.Sprawdz();
  EXPECT_EQ(z.Wiersz(4, 1)->Value(), Zlote(1000));
  EXPECT_EQ(z.Wiersz(5, 2)->Value(), 0);
  std::string pozycje;
  for (const auto& [nr, kolumna] :
       std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {4, 1}, {4, 2}})
    pozycje += z.Wiersz(nr, kolumna)->NumerPola() + ", ";
  pozycje.resize(pozycje.size() - 2);
  EXPECT_EQ(Komunikaty(inne2, errInfo),
            (std::vector<std::string>{Tekst(
                "Skorygowano kwotę odliczenia małżonka z tytułu innych ulg odliczanych od podatku "
                "(tj. kwotę 300,00 zł) do wysokości %s o inne odliczenia z poz. %s.",
                {std::string(kOpisPIT37) + " pomniejszonej",
                 pozycje + " i " + z.Wiersz(5, 1)->NumerPola()})}));
  EXPECT_EQ(z.OdliczeniaPodatku(2)->PITO_RazemOdliczeniaOdPodatku->Value(), 0);
}

TEST(PITOOdliczeniaOdPodatku, TheTotalAddsTheChildReliefAsEntered) {
  ZPodatkiem z(rroPodatnika, Zlote(5000), 0);
  z.Wiersz(1, 1)->Zadeklarowana()->SetValue(Zlote(100));
  z.OdliczeniaPodatku(1)->PITO_UlgaNaDzieci->SetValue(Zlote(1112) + 400);
  z.Licz();
  // 100 + 1 112,04
  EXPECT_EQ(z.OdliczeniaPodatku(1)->PITO_RazemOdliczeniaOdPodatku->Value(), Zlote(1212) + 400);
}

TEST(PITOOdliczeniaOdPodatku, AFurtherAnnexCarriesNoDeductionsFromTax) {
  ZPodatkiem z(rroPodatnika, Zlote(5000), 0);
  pito::TPITO* drugi = z.DodajPITO();
  pito::TOdliczeniaOdPodatku* dalsze = z.OdliczeniaPodatku(1, drugi);
  dalsze->PITO_UlgaZaWyszkolenieUczniow->Zadeklarowana()->SetValue(Zlote(100));
  dalsze->PITO_UlgaArt27g->Zadeklarowana()->SetValue(Zlote(100));
  z.Licz();
  EXPECT_TRUE(dalsze->PITO_UlgaZaWyszkolenieUczniow->Empty());
  EXPECT_TRUE(dalsze->PITO_UlgaArt27g->Empty());
  EXPECT_TRUE(drugi->PITO_OdliczeniaOdPodatku->PITO_MaxKwOdliczeniaOdPodatku->Empty());
  EXPECT_EQ(drugi->NrZalacznikaPITO(), 2);
}

// ---------------------------------------------------------------------------
// The art. 27g method

TEST(PITOOdliczeniaOdPodatku, WithoutJointTaxationTheGroupFollowsTheOwnersCopy) {
  ZeznanieZPITO z;
  pito::TPITO_ppSposobObliczeniaUlgaArt27g* sposob = z.zal->PITO_ppSposobObliczeniaUlgaArt27g;
  sposob->PITO_ppSposobObliczeniaUlgaArt27g_pod->UlgaArt27gObliczanaSamodzielnie->Check();
  z.Licz();
  EXPECT_TRUE(sposob->UlgaArt27gObliczanaSamodzielnie->Value());
  EXPECT_TRUE(sposob->PITO_ppSposobObliczeniaUlgaArt27g_mal->Empty());
}

TEST(PITOOdliczeniaOdPodatku, OnJointTaxationTheGroupAndBothCopiesStayEqual) {
  ZeznanieZPITO z(rroMalzonkowRazem);
  pito::TPITO_ppSposobObliczeniaUlgaArt27g* sposob = z.zal->PITO_ppSposobObliczeniaUlgaArt27g;
  sposob->PITO_ppSposobObliczeniaUlgaArt27g_mal->UlgaArt27gObliczanaPrzezProgram->Check();
  z.Licz();
  EXPECT_TRUE(sposob->PrzezProgram());
  EXPECT_TRUE(sposob->PITO_ppSposobObliczeniaUlgaArt27g_pod->PrzezProgram());
  EXPECT_FALSE(sposob->IsResultField());
  // The group's own change wins over both copies.
  sposob->UlgaArt27gObliczanaSamodzielnie->Check();
  z.Sprawdz();
  EXPECT_TRUE(
      sposob->PITO_ppSposobObliczeniaUlgaArt27g_pod->UlgaArt27gObliczanaSamodzielnie->Value());
  EXPECT_TRUE(
      sposob->PITO_ppSposobObliczeniaUlgaArt27g_mal->UlgaArt27gObliczanaSamodzielnie->Value());
  EXPECT_TRUE(Komunikaty(sposob->PITO_ppSposobObliczeniaUlgaArt27g_pod, errHigh).empty());
}

TEST(PITOOdliczeniaOdPodatku, CopiesTheUserLockedApartAreReported) {
  ZeznanieZPITO z(rroMalzonkowRazem);
  pito::TPITO_ppSposobObliczeniaUlgaArt27g* sposob = z.zal->PITO_ppSposobObliczeniaUlgaArt27g;
  pito::TPITO_ppSposobObliczeniaUlgaArt27g_pod* pod = sposob->PITO_ppSposobObliczeniaUlgaArt27g_pod;
  pito::TPITO_ppSposobObliczeniaUlgaArt27g_pod* mal = sposob->PITO_ppSposobObliczeniaUlgaArt27g_mal;
  mal->UlgaArt27gObliczanaSamodzielnie->Check();
  mal->SetCalcLockByUser(true);
  pod->UlgaArt27gObliczanaPrzezProgram->Check();
  z.Sprawdz();
  EXPECT_TRUE(mal->UlgaArt27gObliczanaSamodzielnie->Value());
  EXPECT_EQ(Komunikaty(pod, errHigh),
            (std::vector<std::string>{Tekst(
                "Wybór w poz. %s nie jest zgodny z wyborem w poz. %s - popraw wprowadzone dane. "
                "Program do obliczeń przyjmuje, że w tych dwóch pozycjach wybrano to samo "
                "(uwzględnia wybór z poz. %s).",
                {mal->NumerPola(), pod->NumerPola(), pod->NumerPola()})}));
}

TEST(PITOOdliczeniaOdPodatku, TheArt27gContributionsCannotExceedTheForeignOnesOfThePIT36) {
  ZeznanieZPITO z(rroPodatnika, true);
  z.zal->PITO_ppSposobObliczeniaUlgaArt27g->PITO_ppSposobObliczeniaUlgaArt27g_pod
      ->UlgaArt27gObliczanaPrzezProgram->Check();
  pito::TPITO_ppSkladkSpolecznDotUlgArt27g* skladki =
      z.OdliczeniaPodatku(1)->PITO_UlgaArt27g->PITO_ppSkladkSpolecznDotUlgArt27g;
  z.Sprawdz();
  EXPECT_EQ(Komunikaty(skladki, errLow).size(), 1U);
  TPFKwotowe* zagraniczne =
      z.Straty(kdPod)->PIT36_ZagranicznaSkladkaZUS->PIT36_ppZagranicznaSkladkaZUS;
  zagraniczne->SetValue(Zlote(300));
  skladki->SetValue(Zlote(300) + 100);
  z.Sprawdz();
  EXPECT_TRUE(Komunikaty(skladki, errLow).empty());
  EXPECT_EQ(Komunikaty(skladki, errHigh),
            (std::vector<std::string>{Tekst(
                "Kwota składek na ubezpieczenia społeczne %s odprowadzonych w państwach, do "
                "których stosuje się ulgę (tzw. \"ulgę na powrót\") przekracza kwotę z poz. %s w "
                "%s.",
                {"podatnika", zagraniczne->NumerPola(), "PIT-36/PIT-36S"})}));
}

// ---------------------------------------------------------------------------
// Other reliefs need their kind and amount

TEST(PITOOdliczeniaOdPodatku, OtherReliefsNeedTheirKindAndTheirAmount) {
  ZPodatkiem z(rroPodatnika, Zlote(5000), 0);
  pito::TPITO_InneUlgiOdPodatku_opis* opis =
      z.zal->PITO_OdliczeniaOdPodatku->PITO_InneUlgiOdPodatku_opis;
  z.Wiersz(5, 1)->Zadeklarowana()->SetValue(Zlote(100));
  z.Sprawdz();
  EXPECT_EQ(Komunikaty(opis, errMid), (std::vector<std::string>{"Nie podano rodzaju ulgi."}));
  z.Wiersz(5, 1)->Zadeklarowana()->SetEmpty(true);
  opis->SetValue("ulga na zakup kasy rejestrującej");
  z.Sprawdz();
  EXPECT_TRUE(Komunikaty(opis, errMid).empty());
  EXPECT_EQ(Komunikaty(z.Wiersz(5, 1)->Zadeklarowana(), errMid),
            (std::vector<std::string>{Tekst("Nie podano kwoty ulgi w poz. %s.",
                                            {z.Wiersz(5, 1)->Zadeklarowana()->NumerPola()})}));
}

// ---------------------------------------------------------------------------
// On a PIT-28 the deductions are taken from the flat-rate tax less the
// health contribution (art. 11 ust. 1 of the flat-rate tax act).

constexpr const char* kOpisPIT28 =
    "ryczałtu po odjęciu składek na ubezpieczenie zdrowotne wykazanych w zeznaniu "
    "PIT-28/PIT-28S";

TEST(PITOOdliczeniaOdPodatku, OnAPIT28TheTaxAvailableIsTheFlatRateTaxLessTheHealthContribution) {
  pito_wspolne::PIT28ZPITO z;
  z.Ryczalt(Zlote(3000), Zlote(1200) + 5000);
  z.Licz();
  TPFKwotowe* max = z.zal->PITO_OdliczeniaOdPodatku->PITO_MaxKwOdliczeniaOdPodatku;
  EXPECT_EQ(max->Value(), Zlote(1799) + 5000);  // 3 000 − 1 200,50
  // A health contribution above the tax leaves nothing.
  z.Ryczalt(Zlote(1000), Zlote(1200));
  z.Licz();
  EXPECT_EQ(max->Value(), 0);
  EXPECT_FALSE(max->Empty());
}

TEST(PITOOdliczeniaOdPodatku, OnAPIT28TheRowsUseTheTaxLeftAfterTheRowsUsedBefore) {
  pito_wspolne::PIT28ZPITO z;
  z.Ryczalt(Zlote(2000), Zlote(500));  // 1 500 available
  pito::TOdliczeniaOdPodatku* wlasne = z.OdliczeniaPodatku();
  TPFKwotowe* uczniowie = wlasne->Wiersz(1)->Zadeklarowana();
  TPFKwotowe* inne = wlasne->Wiersz(5)->Zadeklarowana();
  uczniowie->SetValue(Zlote(400));
  inne->SetValue(Zlote(2000));
  z.Sprawdz();
  EXPECT_EQ(wlasne->Wiersz(1)->Value(), Zlote(400));
  EXPECT_EQ(wlasne->Wiersz(5)->Value(), Zlote(1100));  // 1 500 − 400
  EXPECT_TRUE(Komunikaty(uczniowie, errInfo).empty());
  pito::TOdliczeniaOdPodatku* drugie = z.OdliczeniaPodatku(2);
  EXPECT_EQ(Komunikaty(inne, errInfo),
            (std::vector<std::string>{Tekst(
                "Skorygowano kwotę odliczenia podatnika z tytułu innych ulg odliczanych od "
                "podatku (tj. kwotę 2\u00A0000,00 zł) do wysokości %s o inne odliczenia z poz. %s.",
                {std::string(kOpisPIT28) + " pomniejszonego",
                 wlasne->Wiersz(1)->NumerPola() + ", " + drugie->Wiersz(1)->NumerPola() + ", " +
                     wlasne->Wiersz(2)->NumerPola() + ", " + drugie->Wiersz(2)->NumerPola() + ", " +
                     wlasne->Wiersz(4)->NumerPola() + " i " + drugie->Wiersz(4)->NumerPola()})}));
  // 400 + 1 100, which the PIT-28 reads.
  EXPECT_EQ(wlasne->PITO_RazemOdliczeniaOdPodatku->Value(), Zlote(1500));
  EXPECT_EQ(static_cast<TZapytaniaPITO*>(z.zal)->RazemOdliczeniaOdPodatku(kdPod),
            wlasne->PITO_RazemOdliczeniaOdPodatku);

  // Without tax left the short message.
  z.Ryczalt(Zlote(500), Zlote(500));
  uczniowie->SetEmpty(true);
  z.Sprawdz();
  EXPECT_EQ(wlasne->Wiersz(5)->Value(), 0);
  EXPECT_EQ(Komunikaty(inne, errInfo),
            (std::vector<std::string>{
                Tekst("Skorygowano kwotę odliczenia podatnika z tytułu innych ulg odliczanych od "
                      "podatku (tj. kwotę 2\u00A0000,00 zł) do wysokości %s.",
                      {kOpisPIT28})}));
}

}  // namespace
}  // namespace calc::test::pito_podatek
