// The tax of a PIT-36L: the tax after the tax paid abroad (46), the health
// contribution capped at it (47), the abolition relief of art. 27g (49)
// worked out by the program from a copy of the set without the foreign
// income it covers, or typed by the filer, and the tax after the
// deductions (51, 52).
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "calc/forms/pit36l/pit36l.h"
#include "calc/forms/pitb/pitb.h"
#include "calc/forms/pitzg/pitzg.h"
#include "support/field_value_support.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pit36l_tax {
namespace {

using pit_skala::Bledy;
using pit_skala::TBledy;
using pit_skala::Zestaw;
using wartosci::kPusta;
using wartosci::Kwota;
using wartosci::MaBlad;

// A taxpayer's PIT-36L: a PIT/B with domestic revenue 100 000 zł and costs
// 60 000 zł on its first own-business row and foreign revenue 50 000 zł and
// costs 10 000 zł on its second, and a PIT/ZG of that country with
// 5 000 zł of tax paid there.
//   13 = 100 000 + 50 000 = 150 000; 14 = 60 000 + 10 000 = 70 000;
//   15 = 80 000 = 41 = 42; 43 = 80 000 × 19 % = 15 200;
//   45a = 5 000, at most 40 000 × 15 200 / 80 000 = 7 600: 45 = 5 000;
//   46 = 15 200 − 5 000 = 10 200.
struct Liniowy {
  explicit Liniowy(const char* pKraj = "Niemcy") : zestaw(rroPodatnika) {
    pit = static_cast<TPIT36L*>(zestaw->AddForm("TPIT36L", kdPod));
    auto* pitb = static_cast<TPITB*>(pit->PIT36L_VaxoB->AddPITB());
    TPITB_DaneDotyczaceDzialalnosciGospodarczej* kraj =
        pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej1;
    kraj->PITB_PrzychDG->PITB_ppKrajPrzychDG->SetValue(Zlote(100000));
    kraj->PITB_KosztyDG->PITB_ppKrajKosztyDG->SetValue(Zlote(60000));
    TPITB_DaneDotyczaceDzialalnosciGospodarczej* zagr =
        pitb->PITB_DaneDotyczaceDzialalnosciGospodarczej2;
    zagr->PITB_PrzychDG->PITB_ppZagrKraj->SetValue(pKraj);
    zagr->PITB_PrzychDG->PITB_ppZagrPrzychDG->SetValue(Zlote(50000));
    zagr->PITB_KosztyDG->PITB_ppZagrKosztyDG->SetValue(Zlote(10000));
    pitzg = static_cast<TPITZG*>(pit->PIT36L_VaxoZG->AddPITZG());
    pitzg->Panstwo->SetValue(pKraj);
    pitzg->PIT36L->PITZG_PodatekDGLin->SetValue(Zlote(5000));
    zestaw.Licz();
  }
  TPIT36L_UlgaArt27g* Ulga() const { return pit->PIT36L_UlgaArt27g; }
  void PrzezProgram() const {
    Ulga()->PIT36L_pp1UlgaArt27g->UlgaAbolicyjnaObliczonaPrzezProgram->SetValue(true);
    zestaw.Licz();
  }

  TRejestracjaRodzajuFormularza rejestracja{FormularzKogoDataClass<TPIT36L>()};
  Zestaw zestaw;
  TPIT36L* pit = nullptr;
  TPITZG* pitzg = nullptr;
};

TEST(PIT36LPodatek, TheTaxIsLessTheTaxPaidAbroad) {
  Liniowy t;
  EXPECT_EQ(Kwota(t.pit->PIT36L_DochodDG), Zlote(80000));
  EXPECT_EQ(Kwota(t.pit->PIT36L_PodstawaObliczeniaPodatku), Zlote(80000));
  EXPECT_EQ(Kwota(t.pit->PIT36L_ObliczonyPodatek), Zlote(15200));
  EXPECT_EQ(Kwota(t.pit->PIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5
                      ->PIT36L_LimitPodatkuZaplaconZaGranicaArt30cUst4i5),
            Zlote(7600));
  EXPECT_EQ(Kwota(t.pit->PIT36L_PodatekZaplaconyZaGranicaArt30cUst4i5), Zlote(5000));
  EXPECT_EQ(Kwota(t.pit->PIT36L_Podatek), Zlote(10200));
  // Without deductions from the tax: 51 = 46, 52 in whole złoty.
  EXPECT_EQ(Kwota(t.pit->PIT36L_PodatekPoOdliczeniu), Zlote(10200));
  EXPECT_EQ(Kwota(t.pit->PIT36L_PodatekNalezny), Zlote(10200));
  // The relief is not asked for: 49 stays empty.
  EXPECT_EQ(Kwota(t.Ulga()), kPusta);
}

TEST(PIT36LPodatek, TheHealthContributionIsCappedAtTheTax) {
  Liniowy t;
  TPIT36L_SkladkaZdrowotna* skladka = t.pit->PIT36L_SkladkaZdrowotna;
  skladka->PIT36L_ppSkladkaZdrowotna->SetValue(Zlote(12000));
  t.zestaw.Licz();
  // 12 000 above 46 = 10 200: 10 200, and 51 = 0.
  EXPECT_EQ(Kwota(skladka), Zlote(10200));
  EXPECT_EQ(Kwota(t.pit->PIT36L_PodatekPoOdliczeniu), Zlote(0));
}

TEST(PIT36LPodatek, TheProgramWorksOutTheAbolitionRelief) {
  Liniowy t;
  t.pit->PIT36L_UlgaArt27g->PIT36L_ppSkladkSpolecznDotUlgArt27g->SetValue(Zlote(0));
  t.PrzezProgram();
  // Art. 27g: the tax with the foreign income credited (46 = 10 200) less
  // the tax without it: domestic income 40 000 × 19 % = 7 600. The relief
  // 2 600 is the tax on the foreign income (7 600) less the tax paid there
  // (5 000).
  EXPECT_EQ(Kwota(t.Ulga()->PIT36L_ppUlgaArt27g), Zlote(2600));
  EXPECT_EQ(Kwota(t.Ulga()->PIT36L_LimitUlgaArt27g), Zlote(10200));
  EXPECT_EQ(Kwota(t.Ulga()), Zlote(2600));
  // 51 = 10 200 − 2 600 = 7 600.
  EXPECT_EQ(Kwota(t.pit->PIT36L_PodatekPoOdliczeniu), Zlote(7600));
  EXPECT_EQ(Kwota(t.pit->PIT36L_PodatekNalezny), Zlote(7600));
  // The return itself keeps its annex.
  EXPECT_EQ(t.pit->PIT36L_VaxoZG->Count(), 1);

  // A health contribution of 9 000 leaves 10 200 − 9 000 = 1 200 for the
  // relief.
  t.pit->PIT36L_SkladkaZdrowotna->PIT36L_ppSkladkaZdrowotna->SetValue(Zlote(9000));
  t.zestaw.Licz();
  EXPECT_EQ(Kwota(t.Ulga()->PIT36L_ppUlgaArt27g), Zlote(2600));
  EXPECT_EQ(Kwota(t.Ulga()), Zlote(1200));
  EXPECT_EQ(Kwota(t.pit->PIT36L_PodatekPoOdliczeniu), Zlote(0));
}

TEST(PIT36LPodatek, IncomeFromAHarmfulTaxCountryGivesNoRelief) {
  Liniowy t("Andora");
  t.pit->PIT36L_UlgaArt27g->PIT36L_ppSkladkSpolecznDotUlgArt27g->SetValue(Zlote(0));
  t.PrzezProgram();
  // The copy keeps the annex: the same tax, no relief.
  EXPECT_EQ(Kwota(t.pit->PIT36L_Podatek), Zlote(10200));
  EXPECT_EQ(Kwota(t.Ulga()->PIT36L_ppUlgaArt27g), Zlote(0));
  EXPECT_EQ(Kwota(t.Ulga()), Zlote(0));
}

TEST(PIT36LPodatek, ContributionsPaidInTheReliefCountryAreTakenOffInTheCopy) {
  Liniowy t;
  TPIT36L_UlgaArt27g* ulga = t.Ulga();
  // Social contributions 10 000, of which foreign (paid in Germany) 10 000:
  // 27 = 10 000, 41 = 80 000 − 10 000 = 70 000, 43 = 13 300; 45 =
  // min(5 000, 40 000 × 13 300 / 70 000 = 7 600) = 5 000; 46 = 8 300.
  t.pit->PIT36L_SkladkiZUS->PIT36L_pp1SkladkiZUS->SetValue(Zlote(10000));
  t.pit->PIT36L_ZagraniczneSkladkiZUS->PIT36L_ppZagraniczneSkladkiZUS->SetValue(Zlote(10000));
  ulga->PIT36L_ppSkladkSpolecznDotUlgArt27g->SetValue(Zlote(10000));
  t.PrzezProgram();
  EXPECT_EQ(Kwota(t.pit->PIT36L_Podatek), Zlote(8300));
  // The copy without the German income nor its contributions: 40 000 ×
  // 19 % = 7 600; the relief 8 300 − 7 600 = 700.
  EXPECT_EQ(Kwota(ulga->PIT36L_ppUlgaArt27g), Zlote(700));
  EXPECT_EQ(Kwota(ulga), Zlote(700));
  // The return keeps its own contributions.
  EXPECT_EQ(Kwota(t.pit->PIT36L_SkladkiZUS), Zlote(10000));
  EXPECT_EQ(Kwota(ulga->PIT36L_ppSkladkSpolecznDotUlgArt27g), Zlote(10000));
}

TEST(PIT36LPodatek, TheFilersOwnReliefAndTheChecksOfTheChoice) {
  Liniowy t;
  TPIT36L_UlgaArt27g* ulga = t.Ulga();
  TPIT36L_pp1UlgaArt27g* sposob = ulga->PIT36L_pp1UlgaArt27g;
  // A maximum typed without choosing who works it out.
  ulga->PIT36L_ppUlgaArt27g->SetValue(Zlote(3000));
  t.zestaw.Licz();
  EXPECT_EQ(Kwota(ulga), Zlote(3000));
  EXPECT_TRUE(MaBlad(sposob, errLow,
                     "Nie wybrano sposobu obliczenia ulgi, o której mowa w art. 27g ustawy (przez "
                     "program / samodzielnie)."));
  sposob->UlgaAbolicyjnaObliczonaSamodzielnie->SetValue(true);
  t.zestaw.Licz();
  EXPECT_EQ(Kwota(ulga), Zlote(3000));
  EXPECT_EQ(Bledy(sposob), TBledy{});
  // By the program, without the contributions of 49b: asked for.
  sposob->UlgaAbolicyjnaObliczonaPrzezProgram->SetValue(true);
  t.zestaw.Sprawdz();
  EXPECT_EQ(Kwota(ulga->PIT36L_ppUlgaArt27g), Zlote(2600));
  EXPECT_TRUE(MaBlad(ulga->PIT36L_ppSkladkSpolecznDotUlgArt27g, errLow,
                     "Nie podano kwoty składki na ubezpieczenia społeczne odprowadzonej w "
                     "państwach, do których stosuje się ulgę (tzw. \"ulgę na powrót\") a "
                     "zaznaczono, że ulgę ma obliczyć program - jeśli kwoty nie było lub nie "
                     "chcesz jej odliczyć przy obliczaniu ulgi, wpisz 0,00."));
  // Back to the filer's own: the program's maximum is cleared.
  sposob->UlgaAbolicyjnaObliczonaSamodzielnie->SetValue(true);
  t.zestaw.Licz();
  EXPECT_EQ(Kwota(ulga->PIT36L_ppUlgaArt27g), kPusta);
  EXPECT_EQ(Kwota(ulga), kPusta);
}

TEST(PIT36LPodatek, ContributionsOfTheReliefAboveTheForeignOnes) {
  Liniowy t;
  TPIT36L_ppSkladkSpolecznDotUlgArt27g* doUlgi = t.Ulga()->PIT36L_ppSkladkSpolecznDotUlgArt27g;
  t.pit->PIT36L_ZagraniczneSkladkiZUS->PIT36L_ppZagraniczneSkladkiZUS->SetValue(Zlote(100));
  doUlgi->SetValue(Zlote(200));
  t.zestaw.Licz();
  EXPECT_TRUE(MaBlad(
      doUlgi, errHigh,
      "Kwota składek na ubezpieczenia społeczne odprowadzonych w państwach, do "
      "których stosuje się ulgę (tzw. \"ulgę na powrót\") przekracza kwotę z poz. " +
          t.pit->PIT36L_ZagraniczneSkladkiZUS->PIT36L_ppZagraniczneSkladkiZUS->NumerPola() + "."));
}

}  // namespace
}  // namespace calc::test::pit36l_tax
