// The relief of art. 27g computed by the program: the tax of the return with
// the foreign income of part B of the PIT/ZG taxed with the proportional
// deduction (art. 27 ust. 9) less the tax with that income exempt with
// progression (art. 27 ust. 8), the second computed on a copy of the set.
#include "calc/forms/set/abolition_relief.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/pit_skala/foreign/foreign_income_choice.h"
#include "calc/forms/pit_skala/foreign/foreign_methods.h"
#include "calc/forms/pito/pito.h"
#include "calc/forms/pitzg/pitzg.h"
#include "support/pit_skala_calc_test_support.h"

namespace calc::test::abolicja {
namespace {

using pit_skala::Bledy;
using pit_skala::Gr;
using pit_skala::kPusta;
using pit_skala::KwotaLubPusta;
using pit_skala::Rozliczenie;

constexpr const char* kBrakPITZGNaPIT37 =
    "Wybrano obliczenie ulgi, o której mowa w art. 27g ustawy, przez program (tj. kwota będzie "
    "obliczona automatycznie na podstawie danych z załącznika(-ów) PIT/ZG) a nie załączono "
    "załącznika(-ów) PIT/ZG - należy zmienić rodzaj formularza na PIT-36 i dołączyć do niego "
    "załączniki PIT/ZG lub zmienić sposób obliczenia ulgi abolicyjnej.";

// A PIT-36 of one taxpayer: other domestic income 30 000,00 zł, a PIT/ZG of
// Germany with employment income of 20 000,00 zł under the proportional
// method (tax paid there 1 000,00 zł), and a PIT/O asking the program for
// the relief. The return takes its foreign positions from the annex.
class UlgaAbolicyjnaTest : public ::testing::Test {
 protected:
  UlgaAbolicyjnaTest() : r(rroPodatnika, false) {
    zg = static_cast<TPITZG*>(r.pit->VaxoZG->GetVaxoZG(1)->AddPITZG());
    pito = static_cast<pito::TPITO*>(r.pit->VaxoO->AddPITO());
    r.PrzychodInny(1, Gr(3000000));
    r.Licz();
  }
  void Zagranica(const char* pPanstwo) {
    zg->Panstwo->SetValue(pPanstwo);
    PrzychodB()->SetValue(Gr(2000000));
    Praca()->PITZG_PodatekSP->SetValue(Gr(100000));
    r.Licz();
  }
  void PrzezProgram() const {
    pito->PITO_ppSposobObliczeniaUlgaArt27g->PITO_ppSposobObliczeniaUlgaArt27g_pod
        ->UlgaArt27gObliczanaPrzezProgram->Check();
    r.Licz();
  }
  pito::TPITO_pp1UlgaArt27g* Ulga(int pOsoba) const {
    return pito->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(pOsoba)
        ->PITO_UlgaArt27g->PITO_pp1UlgaArt27g;
  }
  TPITZG_StosunekPracy* Praca() const { return zg->PIT36->StosunekPracy; }
  TPITZG_PrzychodB* PrzychodA() const { return Praca()->PITZG_ADochodSP->BezAutors->PrzychSP; }
  TPITZG_PrzychodB* PrzychodB() const { return Praca()->PITZG_BDochodSP->BezAutors->PrzychSP; }

  Rozliczenie r;
  TPITZG* zg = nullptr;
  pito::TPITO* pito = nullptr;
};

TEST_F(UlgaAbolicyjnaTest, TheReliefIsTheTaxLessTheTaxWithTheIncomeExemptWithProgression) {
  Zagranica("Niemcy");
  // Base 30 000 + 20 000 = 50 000 zł: 50 000 × 18 % − 556,02 = 8 443,98;
  // the tax paid abroad 1 000,00 is below 8 443,98 × 20 000 / 50 000 =
  // 3 377,59, so the tax is 8 443,98 − 1 000,00 = 7 443,98.
  ASSERT_EQ(r.Podatek()->Value(), Gr(744398));
  PrzezProgram();
  // Exempt with progression: (50 000 × 18 % − 556,02) / 50 000 = 16,89 %,
  // 30 000 × 16,89 % = 5 067,00; the relief 7 443,98 − 5 067,00 = 2 376,98,
  // all the taxpayer's (the only proportional income that changed).
  EXPECT_EQ(KwotaLubPusta(Ulga(1)), Gr(237698));
  EXPECT_TRUE(Ulga(1)->IsResultField());
  // The return itself is not changed by its copy.
  EXPECT_EQ(r.Podatek()->Value(), Gr(744398));
  EXPECT_EQ(PrzychodB()->Value(), Gr(2000000));
  EXPECT_TRUE(PrzychodA()->Empty());

  // Computed by the user from now on: the program's relief goes.
  pito->PITO_ppSposobObliczeniaUlgaArt27g->PITO_ppSposobObliczeniaUlgaArt27g_pod
      ->UlgaArt27gObliczanaSamodzielnie->Check();
  r.Licz();
  EXPECT_EQ(KwotaLubPusta(Ulga(1)), kPusta);
}

// The same income earned from an employer: a PIT-11 of revenue 31 335,00 zł
// and costs 1 335,00 zł in place of the other income. The copy of the set
// is read from the saved return, whose gathered positions carry the PIT-11's
// items; its first calculation must count them once, or the copy's tax
// exceeds the return's and the relief falls to nothing.
TEST_F(UlgaAbolicyjnaTest, AnEmployersIncomeCountsOnceInTheCopy) {
  r.Inne(1)->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla->SetEmpty(true);
  auto* pit11 = static_cast<TPIT11*>(r.zestaw->AddForm("TPIT11", kdPod));
  pit11->SPKraj->PrzychodSP->SetValue(Gr(3133500));
  pit11->SPKraj->KosztUstawaSP->SetValue(Gr(133500));
  Zagranica("Niemcy");
  // As above: 30 000 + 20 000 = 50 000 zł, 8 443,98 − 1 000,00 = 7 443,98.
  ASSERT_EQ(r.Podatek()->Value(), Gr(744398));
  PrzezProgram();
  // 7 443,98 − 30 000 × 16,89 % = 7 443,98 − 5 067,00 = 2 376,98.
  EXPECT_EQ(KwotaLubPusta(Ulga(1)), Gr(237698));
  EXPECT_EQ(r.Podatek()->Value(), Gr(744398));
}

TEST_F(UlgaAbolicyjnaTest, ContributionsPaidAbroadForTheReliefAreNotDeductedInTheCopy) {
  Zagranica("Niemcy");
  r.Skladki(1, Gr(300000));
  pito->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1)
      ->PITO_UlgaArt27g->PITO_ppSkladkSpolecznDotUlgArt27g->SetValue(Gr(100000));
  r.Licz();
  // Income 50 000 − 3 000 = 47 000 zł: 47 000 × 18 % − 556,02 = 7 903,98,
  // less the 1 000,00 paid abroad (below 7 903,98 × 20 000 / 50 000 =
  // 3 161,59): 6 903,98.
  ASSERT_EQ(r.Podatek()->Value(), Gr(690398));
  PrzezProgram();
  // The copy deducts 3 000 − 1 000 = 2 000 zł: income 28 000 zł; with the
  // 20 000 zł exempt (48 000 × 18 % − 556,02) / 48 000 = 16,84 %,
  // 28 000 × 16,84 % = 4 715,20; the relief 6 903,98 − 4 715,20 = 2 188,78.
  EXPECT_EQ(KwotaLubPusta(Ulga(1)), Gr(218878));
}

TEST_F(UlgaAbolicyjnaTest, IncomeOnlyFromACountryOfHarmfulTaxCompetitionGivesNoRelief) {
  Zagranica("Andora");
  PrzezProgram();
  EXPECT_EQ(KwotaLubPusta(Ulga(1)), 0);
}

TEST_F(UlgaAbolicyjnaTest, APITZLeavesTheReliefToTheUser) {
  Zagranica("Niemcy");
  PrzezProgram();
  ASSERT_EQ(KwotaLubPusta(Ulga(1)), Gr(237698));
  ASSERT_NE(r.pit->VaxoB->GetVaxoB(1)->AddPITB(), nullptr);
  ASSERT_NE(r.pit->VaxoZ->GetVaxoZ(1)->AddPITZ(), nullptr);
  r.Licz();
  EXPECT_EQ(KwotaLubPusta(Ulga(1)), kPusta);
}

TEST_F(UlgaAbolicyjnaTest, AUsersReliefStaysWhenTheProgramIsNotAsked) {
  Zagranica("Niemcy");
  Ulga(1)->SetValue(Gr(50000));
  r.Licz();
  EXPECT_EQ(KwotaLubPusta(Ulga(1)), Gr(50000));
}

TEST_F(UlgaAbolicyjnaTest, WithNoSharesToDivideByTheWholeReliefIsTheOnlyPersons) {
  // The user states the income of the proportional method in one amount
  // himself, so the return computes no income of a source from the annex
  // and the copy (where the program computes them) changes none: neither
  // spouse has a share, yet the tax falls in the copy.
  TPIT36_PodatekZaplaconyZaGranica* blok = r.PodatekOsoby(1)->PIT36_PodatekZaplaconyZaGranica;
  blok->PIT36_pp1aPodatekZaplaconyZaGranica->DochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie
      ->Check();
  r.Licz();
  Zagranica("Niemcy");
  blok->PIT36_pp1PodatekZaplaconyZaGranica->SetValue(Gr(2000000));
  r.Licz();
  EXPECT_TRUE(blok->PIT36_ZagranicaDochodSPMetProporcjon->Empty());
  // 50 000 × 18 % − 556,02 = 8 443,98; the 1 000,00 paid abroad is below
  // 8 443,98 × 20 000 / 50 000 = 3 377,59: 8 443,98 − 1 000,00 = 7 443,98.
  ASSERT_EQ(r.Podatek()->Value(), Gr(744398));
  PrzezProgram();
  // The copy exempts the 20 000 with progression and deducts no tax paid
  // abroad: (50 000 × 18 % − 556,02) / 50 000 = 16,89 %, 30 000 × 16,89 % =
  // 5 067,00. The difference 7 443,98 − 5 067,00 = 2 376,98 is, on a return
  // of one taxpayer, his alone: none of it is left to a spouse whose relief
  // is not computed.
  EXPECT_EQ(KwotaLubPusta(Ulga(1)), Gr(237698));
  EXPECT_EQ(KwotaLubPusta(Ulga(2)), kPusta);
}

TEST(UlgaAbolicyjna, ReliefByProgramOnAPIT37WithoutPITZGIsReported) {
  Rozliczenie r(rroPodatnika, true);
  auto* pito = static_cast<pito::TPITO*>(r.pit->VaxoO->AddPITO());
  auto* kopia = pito->PITO_ppSposobObliczeniaUlgaArt27g->PITO_ppSposobObliczeniaUlgaArt27g_pod;
  kopia->UlgaArt27gObliczanaPrzezProgram->Check();
  r.Licz();
  r.zestaw.Sprawdz();
  bool jest = false;
  for (const auto& [waga, tekst] : Bledy(kopia))
    if (waga == errMid && tekst == kBrakPITZGNaPIT37) jest = true;
  EXPECT_TRUE(jest);
  // A second PIT/O asking the same is not the relief's annex.
  auto* drugi = static_cast<pito::TPITO*>(r.pit->VaxoO->AddPITO());
  r.zestaw.Sprawdz();
  for (const auto& [waga, tekst] :
       Bledy(drugi->PITO_ppSposobObliczeniaUlgaArt27g->PITO_ppSposobObliczeniaUlgaArt27g_pod))
    EXPECT_NE(tekst, kBrakPITZGNaPIT37);
}

TEST(UlgaAbolicyjna, PartBMovesIntoPartA) {
  Rozliczenie r(rroPodatnika, false);
  auto* zg = static_cast<TPITZG*>(r.pit->VaxoZG->GetVaxoZG(1)->AddPITZG());
  ASSERT_NE(zg, nullptr);
  zg->Panstwo->SetValue("Niemcy");
  TPITZG_SPBezAutors50Proc* a = zg->PIT36->StosunekPracy->PITZG_ADochodSP->BezAutors;
  TPITZG_SPBezAutors50Proc* b = zg->PIT36->StosunekPracy->PITZG_BDochodSP->BezAutors;
  TPITZG_PodatekSP* podatek = zg->PIT36->StosunekPracy->PITZG_PodatekSP;
  TPITZG_Prawa* prawa = zg->PIT36->Prawa;
  TPITZG_ppAPrzychPrawa* aPrawa = prawa->PITZG_ADochodPrawa->PITZG_ppAPrzychPrawa;
  TPITZG_ppBPrzychPrawa* bPrawa = prawa->PITZG_BDochodPrawa->PITZG_ppBPrzychPrawa;
  TPITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn* bPrawaWTym =
      prawa->PITZG_BDochodPrawa->PITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn;
  a->PrzychSP->SetValue(Gr(100000));
  b->PrzychSP->SetValue(Gr(250000));
  b->Informacje->KosztySPIloscSP->ZWieluSP->Check();
  podatek->SetValue(Gr(30000));
  aPrawa->SetValue(Gr(10000));
  bPrawa->SetValue(Gr(80000));
  bPrawaWTym->SetValue(Gr(50000));
  prawa->PITZG_BPodatekPrawa->SetValue(Gr(9000));
  prawa->PITZG_BPodatekPrawaWTymDoUlgiAbolicyjn->SetValue(Gr(6000));
  generator2::PrzeniesCzescBDoA(*zg);
  // 1 000,00 + 2 500,00 = 3 500,00 in part A, part B emptied.
  EXPECT_EQ(KwotaLubPusta(a->PrzychSP), Gr(350000));
  EXPECT_EQ(KwotaLubPusta(b->PrzychSP), kPusta);
  EXPECT_TRUE(a->Informacje->KosztySPIloscSP->ZWieluSP->Value());
  EXPECT_TRUE(b->Informacje->KosztySPIloscSP->Empty());
  EXPECT_EQ(KwotaLubPusta(podatek), kPusta);
  // Rights: 100,00 + 500,00 = 600,00 in A; B keeps |800,00 − 500,00| =
  // 300,00 and its tax |90,00 − 60,00| = 30,00; the qualifying parts go.
  EXPECT_EQ(KwotaLubPusta(aPrawa), Gr(60000));
  EXPECT_EQ(KwotaLubPusta(bPrawa), Gr(30000));
  EXPECT_EQ(KwotaLubPusta(prawa->PITZG_BPodatekPrawa), Gr(3000));
  EXPECT_EQ(KwotaLubPusta(bPrawaWTym), kPusta);
  EXPECT_EQ(KwotaLubPusta(prawa->PITZG_BPodatekPrawaWTymDoUlgiAbolicyjn), kPusta);

  // A country of harmful tax competition keeps its annex as it is.
  zg->Panstwo->SetValue("Andora");
  b->PrzychSP->SetValue(Gr(250000));
  generator2::PrzeniesCzescBDoA(*zg);
  EXPECT_EQ(KwotaLubPusta(b->PrzychSP), Gr(250000));
  EXPECT_EQ(KwotaLubPusta(a->PrzychSP), Gr(350000));
}

}  // namespace
}  // namespace calc::test::abolicja
