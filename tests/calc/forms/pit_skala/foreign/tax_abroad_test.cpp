// The tax paid abroad on income of the proportional method (art. 27 ust. 9
// and 9a): deducted on a PIT-36 at most in the share of the computed tax that
// the foreign income has in the income of both persons, the share rounded to
// grosze. The scale of 2018: 18 % up to 85 528 zł less 556,02 zł between
// 13 000 and 85 528 zł; above, 32 % with the tax-reducing amount falling to
// nothing at 127 000 zł.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/forms/pit_skala/foreign/foreign_income_choice.h"
#include "calc/forms/pit_skala/foreign/foreign_methods.h"
#include "support/pit_skala_settlement_test_support.h"

namespace calc::test::rozliczenie {
namespace {

struct ZwrotZPodatkiemZagranicznym : Zwrot {
  ZwrotZPodatkiemZagranicznym(TEnumRodzajRozliczenia pRodzaj = rroPodatnika)
      : Zwrot(pRodzaj, false) {}

  TPIT36_PodatekZaplaconyZaGranica* Zagraniczny(int pKolumna) const {
    return PodatekOsoby(pKolumna)->PIT36_PodatekZaplaconyZaGranica;
  }
  // The foreign income of the column, computed by the person.
  void DochodZagraniczny(int pKolumna, Currency pKwota) const {
    TPIT36_PodatekZaplaconyZaGranica* blok = Zagraniczny(pKolumna);
    blok->PIT36_pp1aPodatekZaplaconyZaGranica->DochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie
        ->SetValue(true);
    blok->PIT36_pp1PodatekZaplaconyZaGranica->SetValue(pKwota);
  }
  // A PIT/ZG of the column with the tax paid abroad (on employment income
  // of part B).
  TPITZG* PITZG(int pKolumna, Currency pPodatek) const {
    auto* pitzg = static_cast<TPITZG*>(pit->VaxoZG->GetVaxoZG(pKolumna)->AddPITZG());
    EXPECT_NE(pitzg, nullptr) << pit->VaxoZG->GetVaxoZG(pKolumna)->LastErrorMessage();
    if (pitzg != nullptr) pitzg->PIT36->StosunekPracy->PITZG_PodatekSP->SetValue(pPodatek);
    return pitzg;
  }
};

struct TPodatekZagranicznyWiersz {
  const char* opis;
  Currency dochodKraj;      // revenue of other sources of the taxpayer, no costs
  Currency dochodMalzonka;  // the spouse's (joint filing only)
  Currency dochodDzieci;    // the minor children's income on the taxpayer's PIT/M
  Currency zagraniczny;     // foreign income of the taxpayer, within his income
  Currency zaplacony;       // tax paid abroad
  Currency odliczenie;      // the deductible tax
  Currency podatek;         // the tax after it
};

const TPodatekZagranicznyWiersz kPodatkiZagraniczne[] = {
    // tax 100 000: 15 395,04 + 14 472 × 32 % − 361,99 = 19 664,09;
    // cap 19 664,09 × 20 000 / 100 000 = 3 932,818 → 3 932,82 < 5 000;
    // 19 664,09 − 3 932,82 = 15 731,27
    {"cap below the tax paid", Zlote(100000), 0, 0, Zlote(20000), Zlote(5000), Gr(393282),
     Gr(1573127)},
    // 2 000 < 3 932,82: the whole tax paid; 19 664,09 − 2 000 = 17 664,09
    {"tax paid below the cap", Zlote(100000), 0, 0, Zlote(20000), Zlote(2000), Zlote(2000),
     Gr(1766409)},
    // children's 10 000 + own 90 000: the same base and tax, the same cap,
    // 15 731,27 left
    {"the children's income counts", Zlote(90000), 0, Zlote(10000), Zlote(20000), Zlote(5000),
     Gr(393282), Gr(1573127)},
    // joint 60 000 + 40 000: 50 000 × 18 % − 556,02 = 8 443,98 × 2 = 16 887,96;
    // cap 16 887,96 × 20 000 / 100 000 = 3 377,592 → 3 377,59;
    // 16 887,96 − 3 377,59 = 13 510,37
    {"joint: the income of both persons", Zlote(60000), Zlote(40000), 0, Zlote(20000), Zlote(5000),
     Gr(337759), Gr(1351037)},
    // 40 000: 7 200 − 556,02 = 6 643,98; cap 6 643,98 × 15 000,50 / 40 000
    // = 2 491,5755… → 2 491,58; 6 643,98 − 2 491,58 = 4 152,40
    {"the cap rounded to grosze", Zlote(40000), 0, 0, Gr(1500050), Zlote(3000), Gr(249158),
     Gr(415240)},
};

class PodatekZagraniczny : public ::testing::TestWithParam<TPodatekZagranicznyWiersz> {};

TEST_P(PodatekZagraniczny, IsDeductedUpToItsShareOfTheTax) {
  const TPodatekZagranicznyWiersz& w = GetParam();
  ZwrotZPodatkiemZagranicznym r(w.dochodMalzonka != 0 ? rroMalzonkowRazem : rroPodatnika);
  r.PrzychodInny(1, w.dochodKraj);
  if (w.dochodMalzonka != 0) r.PrzychodInny(2, w.dochodMalzonka);
  if (w.dochodDzieci != 0) {
    auto* pitm = static_cast<TPITM*>(r.pit->VaxoM->GetVaxoM(1)->AddPITM());
    ASSERT_NE(pitm, nullptr);
    // A pension of the child's own: its income is the revenue.
    pitm->PITM_PrzychRenty->SetValue(w.dochodDzieci);
  }
  r.PITZG(1, w.zaplacony);
  r.DochodZagraniczny(1, w.zagraniczny);
  r.Licz();

  EXPECT_EQ(r.Zagraniczny(1)->PIT36_pp2PodatekZaplaconyZaGranica->Value(), w.zaplacony);
  EXPECT_EQ(KwotaLubPusta(r.Zagraniczny(1)), w.odliczenie);
  EXPECT_EQ(KwotaLubPusta(r.Podatek()), w.podatek);
}

INSTANTIATE_TEST_SUITE_P(Wiersze, PodatekZagraniczny, ::testing::ValuesIn(kPodatkiZagraniczne));

TEST(PodatekZagranicznyPIT36, TheTaxPaidIsTheSumOfThePersonsPITZG) {
  ZwrotZPodatkiemZagranicznym r;
  r.PITZG(1, Zlote(100));
  r.PITZG(1, Gr(5050));
  r.Licz();
  // 100,00 + 50,50
  EXPECT_EQ(r.Zagraniczny(1)->PIT36_pp2PodatekZaplaconyZaGranica->Value(), Gr(15050));
  EXPECT_TRUE(r.Zagraniczny(2)->PIT36_pp2PodatekZaplaconyZaGranica->Empty());
}

TEST(PodatekZagranicznyPIT36, TaxPaidWithoutForeignIncomeIsReportedOnTheIncome) {
  ZwrotZPodatkiemZagranicznym r;
  r.PrzychodInny(1, Zlote(50000));
  r.PITZG(1, Zlote(1000));
  r.Sprawdz();
  TPIT36_PodatekZaplaconyZaGranica* blok = r.Zagraniczny(1);
  EXPECT_TRUE(blok->Empty());
  EXPECT_EQ(Bledy(blok->PIT36_pp1PodatekZaplaconyZaGranica),
            (TBledy{{errMid,
                     "Nie wykazano kwoty dochodu uzyskanego za granicą, pomimo podania "
                     "kwoty podatku."}}));
  // 50 000 × 18 % − 556,02 = 8 443,98, nothing deducted
  EXPECT_EQ(r.Podatek()->Value(), Gr(844398));
}

TEST(PodatekZagranicznyPIT36, TheSpousesClosedBlockIsNotReported) {
  ZwrotZPodatkiemZagranicznym r;
  r.PrzychodInny(1, Zlote(50000));
  // The spouse's list is closed without joint filing: the tax is typed.
  r.Zagraniczny(2)->PIT36_pp2PodatekZaplaconyZaGranica->SetValue(Zlote(1000));
  r.Sprawdz();
  EXPECT_TRUE(r.Zagraniczny(2)->Empty());
  EXPECT_TRUE(Bledy(r.Zagraniczny(2)->PIT36_pp1PodatekZaplaconyZaGranica).empty());
}

TEST(PodatekZagranicznyPIT36, OnJointFilingTheSpousesBlockIsReportedToo) {
  ZwrotZPodatkiemZagranicznym r(rroMalzonkowRazem);
  r.PrzychodInny(1, Zlote(50000));
  r.PITZG(2, Zlote(1000));
  r.Sprawdz();
  EXPECT_TRUE(r.Zagraniczny(2)->Empty());
  EXPECT_EQ(Bledy(r.Zagraniczny(2)->PIT36_pp1PodatekZaplaconyZaGranica).size(), 1u);
}

TEST(PodatekZagranicznyPIT36, WithoutIncomeAboveZeroNothingIsDeducted) {
  ZwrotZPodatkiemZagranicznym r;
  r.PITZG(1, Zlote(500));
  r.DochodZagraniczny(1, Zlote(1000));
  r.Licz();
  // No income in either block: no quotient is formed.
  EXPECT_TRUE(r.Zagraniczny(1)->Empty());
}

TEST(PodatekZagranicznyPIT36, APIT37DeductsNoTaxPaidAbroad) {
  ZwrotZPodatkiemZagranicznym r;
  r.PrzychodInny(1, Zlote(100000));
  r.PITZG(1, Zlote(5000));
  r.DochodZagraniczny(1, Zlote(20000));
  r.pit->PITSkala_CzymJestem->SetValue(0);
  r.Licz();
  EXPECT_TRUE(r.Zagraniczny(1)->Empty());
  EXPECT_EQ(r.Podatek()->Value(), Gr(1966409));
}

// ---------------------------------------------------------------------------
// The foreign income computed by the program

TEST(PodatekZagranicznyPIT36, TheProgramAddsTheEmploymentIncomeWithCappedCosts) {
  ZwrotZPodatkiemZagranicznym r;
  TPIT36_PodatekZaplaconyZaGranica* blok = r.Zagraniczny(1);
  blok->PIT36_pp1aPodatekZaplaconyZaGranica->DochodyOsiagnieteZaGranicaMetProporcjonPrzezProgram
      ->SetValue(true);
  TPIT36_ZagranicaSPBezAutors50ProcProporcjon* sp =
      blok->PIT36_ZagranicaDochodSPMetProporcjon->PIT36_ZagranicaSPBezAutors50ProcProporcjon;
  sp->PIT36_ZagranicaPrzychodSPMetProporcjon->SetValue(Zlote(30000));
  sp->PIT36_ZagranicaPrzychodSPMetProporcjon->SetCalcLockByUser(true);
  sp->PIT36_ZagranicaKosztySPKwMetProporcjon->SetValue(Zlote(2000));
  sp->PIT36_ZagranicaKosztySPKwMetProporcjon->SetCalcLockByUser(true);
  blok->PIT36_ZagranicaDochodEmerytRentMetProporcjon->SetValue(Zlote(3000));
  blok->PIT36_ZagranicaDochodEmerytRentMetProporcjon->SetCalcLockByUser(true);
  r.Sprawdz();
  // One employment without commuting: costs up to 1 335 zł; 30 000 − 1 335
  EXPECT_EQ(sp->PIT36_ZagranicaKosztySPKwPoLimicieMetProporcjon->Value(), Zlote(1335));
  EXPECT_EQ(blok->PIT36_ZagranicaDochodSPMetProporcjon->Value(), Zlote(28665));
  // 28 665 + 3 000 of foreign pensions
  TPIT36_pp1PodatekZaplaconyZaGranica* dochod = blok->PIT36_pp1PodatekZaplaconyZaGranica;
  EXPECT_EQ(dochod->Value(), Zlote(31665));
  EXPECT_TRUE(dochod->IsResultField());
  const TBledy bledy = Bledy(dochod);
  ASSERT_EQ(bledy.size(), 1u);
  EXPECT_EQ(bledy[0].first, errInfo);
  EXPECT_EQ(bledy[0].second.rfind("Kwotę kosztów uzyskania przychodu ograniczono do "
                                  "przysługującego limitu kosztów z jednego stosunku pracy",
                                  0),
            0u);

  // Computed by the person: the program's sum is dropped, a typed one stays.
  blok->PIT36_pp1aPodatekZaplaconyZaGranica->DochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie
      ->SetValue(true);
  r.Licz();
  EXPECT_TRUE(dochod->Empty());
  EXPECT_FALSE(dochod->IsResultField());
  dochod->SetValue(Zlote(7000));
  r.Licz();
  EXPECT_EQ(dochod->Value(), Zlote(7000));
}

TEST(PodatekZagranicznyPIT36, AnEmptyOwnForeignIncomeBesideAPITZGWithTaxIsReported) {
  ZwrotZPodatkiemZagranicznym r;
  r.Zagraniczny(1)
      ->PIT36_pp1aPodatekZaplaconyZaGranica->DochodyOsiagnieteZaGranicaMetProporcjonSamodzielnie
      ->SetValue(true);
  TPITZG* pitzg = r.PITZG(1, Zlote(300));
  r.Sprawdz();
  TPIT36_pp1PodatekZaplaconyZaGranica* dochod =
      r.Zagraniczny(1)->PIT36_pp1PodatekZaplaconyZaGranica;
  // Besides the missing income under the tax paid (errMid).
  EXPECT_THAT(
      Bledy(dochod),
      ::testing::Contains(std::pair<TErrorWeight, std::string>{
          errLow, "Nie wypełniono poz. " + dochod->NumerPola() +
                      " pomimo załączenia PIT/ZG z wypełnioną poz. " +
                      pitzg->PIT36->PITZG_RazemPodatekZaplaconyZaGranica->NumerPola() + "."}));
}

}  // namespace
}  // namespace calc::test::rozliczenie
