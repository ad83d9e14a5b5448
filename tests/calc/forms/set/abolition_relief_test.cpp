// The relief of art. 27g computed by the program: the tax of the return with
// the foreign income of part B of the PIT/ZG taxed with the proportional
// deduction (art. 27 ust. 9) less the tax with that income exempt with
// progression (art. 27 ust. 8), the second computed on a copy of the set.
#include "calc/forms/set/abolition_relief.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/engine/form/form_kind_registry.h"
#include "calc/forms/pit_skala/foreign/foreign_income_choice.h"
#include "calc/forms/pit_skala/foreign/foreign_methods.h"
#include "calc/forms/pito/pito.h"
#include "support/option_group_test_support.h"
#include "support/pit_skala_calc_test_support.h"

namespace calc::test::abolicja {
namespace {

using pit_skala::Bledy;
using pit_skala::Gr;
using pit_skala::kPusta;
using pit_skala::KwotaLubPusta;
using pit_skala::Rozliczenie;

// ---------------------------------------------------------------------------
// A PIT/ZG stand-in with the positions the relief and the return read.

#define VAXO_TEST_KWOTA_ZG(Name)   \
  class Name : public TKwota2 {    \
    VAXO_NODE_CLASS(Name, TKwota2) \
   public:                         \
    using TKwota2::TKwota2;        \
  };
VAXO_TEST_KWOTA_ZG(TPITZG_ppAPrzychSP)
VAXO_TEST_KWOTA_ZG(TPITZG_ppBPrzychSP)
VAXO_TEST_KWOTA_ZG(TPITZG_BDochodSP)
VAXO_TEST_KWOTA_ZG(TPITZG_PodatekSP)
VAXO_TEST_KWOTA_ZG(TPITZG_ppAPrzychPrawa)
VAXO_TEST_KWOTA_ZG(TPITZG_ppBPrzychPrawa)
VAXO_TEST_KWOTA_ZG(TPITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn)
VAXO_TEST_KWOTA_ZG(TPITZG_BPodatekPrawa)
VAXO_TEST_KWOTA_ZG(TPITZG_BPodatekPrawaWTymDoUlgiAbolicyjn)
VAXO_TEST_KWOTA_ZG(TPITZG_RazemPodatekZaplaconyZaGranica)
#undef VAXO_TEST_KWOTA_ZG

class TPITZG_Panstwo : public TPFTekst {
  VAXO_NODE_CLASS(TPITZG_Panstwo, TPFTekst)
 public:
  using TPFTekst::TPFTekst;
};

VAXO_TEST_GRUPA_DWOCH_ELEMENTOW(TPITZG_ppAKosztySPIloscSP, TZJednegoSP, TZWieluSP)
VAXO_TEST_GRUPA_DWOCH_ELEMENTOW(TPITZG_ppBKosztySPIloscSP, TZJednegoSP, TZWieluSP)

class TPITZG : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPITZG, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    Panstwo = MakeNode<TPITZG_Panstwo>(this, "Państwo");
    APrzychSP = MakeNode<TPITZG_ppAPrzychSP>(this, "A przychód");
    AIloscSP = MakeNode<TPITZG_ppAKosztySPIloscSP>(this, "A ilość");
    BPrzychSP = MakeNode<TPITZG_ppBPrzychSP>(this, "B przychód");
    BIloscSP = MakeNode<TPITZG_ppBKosztySPIloscSP>(this, "B ilość");
    BDochodSP = MakeNode<TPITZG_BDochodSP>(this, "B dochód");
    PodatekSP = MakeNode<TPITZG_PodatekSP>(this, "B podatek");
    APrzychPrawa = MakeNode<TPITZG_ppAPrzychPrawa>(this, "A prawa");
    BPrzychPrawa = MakeNode<TPITZG_ppBPrzychPrawa>(this, "B prawa");
    BPrzychPrawaWTym = MakeNode<TPITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn>(BPrzychPrawa, "w tym");
    BPodatekPrawa = MakeNode<TPITZG_BPodatekPrawa>(this, "B podatek prawa");
    BPodatekPrawaWTym =
        MakeNode<TPITZG_BPodatekPrawaWTymDoUlgiAbolicyjn>(BPodatekPrawa, "w tym podatek");
    RazemPodatek = MakeNode<TPITZG_RazemPodatekZaplaconyZaGranica>(this, "Razem podatek");
  }
  TPITZG_Panstwo* Panstwo = nullptr;
  TPITZG_ppAPrzychSP* APrzychSP = nullptr;
  TPITZG_ppAKosztySPIloscSP* AIloscSP = nullptr;
  TPITZG_ppBPrzychSP* BPrzychSP = nullptr;
  TPITZG_ppBKosztySPIloscSP* BIloscSP = nullptr;
  TPITZG_BDochodSP* BDochodSP = nullptr;
  TPITZG_PodatekSP* PodatekSP = nullptr;
  TPITZG_ppAPrzychPrawa* APrzychPrawa = nullptr;
  TPITZG_ppBPrzychPrawa* BPrzychPrawa = nullptr;
  TPITZG_ppBPrzychPrawaWTymDoUlgiAbolicyjn* BPrzychPrawaWTym = nullptr;
  TPITZG_BPodatekPrawa* BPodatekPrawa = nullptr;
  TPITZG_BPodatekPrawaWTymDoUlgiAbolicyjn* BPodatekPrawaWTym = nullptr;
  TPITZG_RazemPodatekZaplaconyZaGranica* RazemPodatek = nullptr;
};

constexpr const char* kBrakPITZGNaPIT37 =
    "Wybrano obliczenie ulgi, o której mowa w art. 27g ustawy, przez program (tj. kwota będzie "
    "obliczona automatycznie na podstawie danych z załącznika(-ów) PIT/ZG) a nie załączono "
    "załącznika(-ów) PIT/ZG - należy zmienić rodzaj formularza na PIT-36 i dołączyć do niego "
    "załączniki PIT/ZG lub zmienić sposób obliczenia ulgi abolicyjnej.";

// A PIT-36 of one taxpayer: other domestic income 30 000,00 zł, a PIT/ZG of
// Germany with employment income of 20 000,00 zł under the proportional
// method (tax paid there 1 000,00 zł), and a PIT/O asking the program for
// the relief.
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
    zg->BPrzychSP->SetValue(Gr(2000000));
    zg->BDochodSP->SetValue(Gr(2000000));
    zg->RazemPodatek->SetValue(Gr(100000));
    TPIT36_PodatekZaplaconyZaGranica* blok = r.PodatekOsoby(1)->PIT36_PodatekZaplaconyZaGranica;
    TPIT36_DochodyOsiagnieteZaGranica* progresja =
        r.PodatekOsoby(1)->PIT36_DochodyOsiagnieteZaGranica;
    // The user states the foreign incomes of both methods himself: none
    // exempt with progression, 20 000,00 zł under the proportional method.
    progresja->PIT36_ppDochodyOsiagnieteZaGranica->DochodyOsiagnieteZaGranicaSamodzielnie->Check();
    blok->PIT36_pp1aPodatekZaplaconyZaGranica->DochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie
        ->Check();
    r.Licz();
    blok->PIT36_ZagranicaDochodSPMetProporcjon->SetValue(Gr(2000000));
    blok->PIT36_pp1PodatekZaplaconyZaGranica->SetValue(Gr(2000000));
    // The employment revenue of part A as the return takes it from the
    // PIT/ZG once that annex fills it: here typed, it counts only where
    // the program computes the progression income (the copy).
    progresja->PIT36_ZagranicaDochodSPMetProgres->PIT36_ZagranicaSPBezAutors50ProcMetProgres
        ->PIT36_ZagranicaPrzychodSPMetProgres->SetValue(Gr(2000000));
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

  TRejestracjaRodzajuZalacznika rejestracja{TPITZG::StaticClass()};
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
  EXPECT_EQ(zg->BPrzychSP->Value(), Gr(2000000));
  EXPECT_TRUE(zg->APrzychSP->Empty());

  // Computed by the user from now on: the program's relief goes.
  pito->PITO_ppSposobObliczeniaUlgaArt27g->PITO_ppSposobObliczeniaUlgaArt27g_pod
      ->UlgaArt27gObliczanaSamodzielnie->Check();
  r.Licz();
  EXPECT_EQ(KwotaLubPusta(Ulga(1)), kPusta);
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
  // The same foreign income stated under the proportional method as rent,
  // a source whose change does not divide the relief between the spouses:
  // neither spouse has a share, yet the tax falls in the copy.
  Zagranica("Niemcy");
  TPIT36_PodatekZaplaconyZaGranica* blok = r.PodatekOsoby(1)->PIT36_PodatekZaplaconyZaGranica;
  blok->PIT36_ZagranicaDochodSPMetProporcjon->SetEmpty(true);
  r.Licz();
  blok->PIT36_ZagranicaDochodNajemMetProporcjon->SetValue(Gr(2000000));
  r.Licz();
  ASSERT_EQ(r.Podatek()->Value(), Gr(744398));
  PrzezProgram();
  // The copy exempts the 20 000 with progression, 30 000 × 16,89 % =
  // 5 067,00 (as above), and, the rent being the user's own entry there
  // too, still deducts the 1 000,00 paid abroad: 4 067,00. The difference
  // 7 443,98 − 4 067,00 = 3 376,98 is, on a return of one taxpayer, his
  // alone: none of it is left to a spouse whose relief is not computed.
  EXPECT_EQ(KwotaLubPusta(Ulga(1)), Gr(337698));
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
  TRejestracjaRodzajuZalacznika rejestracja{TPITZG::StaticClass()};
  Rozliczenie r(rroPodatnika, false);
  auto* zg = static_cast<TPITZG*>(r.pit->VaxoZG->GetVaxoZG(1)->AddPITZG());
  zg->Panstwo->SetValue("Niemcy");
  zg->APrzychSP->SetValue(Gr(100000));
  zg->BPrzychSP->SetValue(Gr(250000));
  zg->BIloscSP->SetValue(1);  // several employments
  zg->PodatekSP->SetValue(Gr(30000));
  zg->APrzychPrawa->SetValue(Gr(10000));
  zg->BPrzychPrawa->SetValue(Gr(80000));
  zg->BPrzychPrawaWTym->SetValue(Gr(50000));
  zg->BPodatekPrawa->SetValue(Gr(9000));
  zg->BPodatekPrawaWTym->SetValue(Gr(6000));
  generator2::PrzeniesCzescBDoA(*zg);
  // 1 000,00 + 2 500,00 = 3 500,00 in part A, part B emptied.
  EXPECT_EQ(KwotaLubPusta(zg->APrzychSP), Gr(350000));
  EXPECT_EQ(KwotaLubPusta(zg->BPrzychSP), kPusta);
  EXPECT_TRUE(zg->AIloscSP->drugi->Value());
  EXPECT_TRUE(zg->BIloscSP->Empty());
  EXPECT_EQ(KwotaLubPusta(zg->PodatekSP), kPusta);
  // Rights: 100,00 + 500,00 = 600,00 in A; B keeps |800,00 − 500,00| =
  // 300,00 and its tax |90,00 − 60,00| = 30,00; the qualifying parts go.
  EXPECT_EQ(KwotaLubPusta(zg->APrzychPrawa), Gr(60000));
  EXPECT_EQ(KwotaLubPusta(zg->BPrzychPrawa), Gr(30000));
  EXPECT_EQ(KwotaLubPusta(zg->BPodatekPrawa), Gr(3000));
  EXPECT_EQ(KwotaLubPusta(zg->BPrzychPrawaWTym), kPusta);
  EXPECT_EQ(KwotaLubPusta(zg->BPodatekPrawaWTym), kPusta);

  // A country of harmful tax competition keeps its annex as it is.
  zg->Panstwo->SetValue("Andora");
  zg->BPrzychSP->SetValue(Gr(250000));
  generator2::PrzeniesCzescBDoA(*zg);
  EXPECT_EQ(KwotaLubPusta(zg->BPrzychSP), Gr(250000));
  EXPECT_EQ(KwotaLubPusta(zg->APrzychSP), Gr(350000));
}

}  // namespace
}  // namespace calc::test::abolicja
