// The foreign income that raises the rate of the scale tax (progression
// method): computed by the program per source from the person's PIT/ZG, or
// typed by the user; the employment and personal-activity costs are capped
// as at home.
#include <gtest/gtest.h>

#include <string>

#include "calc/forms/pit_skala/foreign/foreign_income_choice.h"
#include "calc/forms/pit_skala/foreign/foreign_options.h"
#include "support/pit_skala_calc_test_support.h"

namespace calc::test::pit_skala {
namespace {

// An amount typed in place of the PIT/ZG sum and held against the rule, as a
// user who locks the position does.
void WpiszZamiastSumy(TPFKwotowe* pPole, Currency pKwota) {
  pPole->SetValue(pKwota);
  pPole->SetCalcLockByUser(true);
}

struct TZagranica {
  TZagranica() : r(rroPodatnika, false) {}
  TPIT36_DochodyOsiagnieteZaGranica* Dochody() const {
    return r.PodatekOsoby(1)->PIT36_DochodyOsiagnieteZaGranica;
  }
  TPITZG* DodajPITZG() const {
    return static_cast<TPITZG*>(r.pit->VaxoZG->GetVaxoZG(1)->AddPITZG());
  }
  TPIT36_ZagranicaSPBezAutors50ProcMetProgres* Praca() const {
    return Dochody()->PIT36_ZagranicaDochodSPMetProgres->PIT36_ZagranicaSPBezAutors50ProcMetProgres;
  }
  TPIT36_ZagranicaKosztyDzialOsobMetProgres* KosztyDzialOsob() const {
    return Dochody()
        ->PIT36_ZagranicaDochodDzialOsobMetProgres->PIT36_ZagranicaKosztyDzialOsobMetProgres;
  }

  Rozliczenie r;
};

TEST(DochodyZagraniczne, WithoutAPITZGTheComputedIncomeIsEmpty) {
  TZagranica t;
  TPIT36_DochodyOsiagnieteZaGranica* dochody = t.Dochody();
  WpiszZamiastSumy(dochody->PIT36_ZagranicaDochodDGMetProgres->PIT36_ZagranicaPrzychodDGMetProgres,
                   Zlote(60000));
  t.r.PrzychodInny(1, Zlote(40000));
  t.r.Licz();
  EXPECT_TRUE(dochody->Empty());
  EXPECT_TRUE(dochody->IsResultField());
  // The plain scale: 7 200 − 556,02 = 6 643,98
  EXPECT_EQ(t.r.Obliczony()->Value(), Gr(664398));
}

TEST(DochodyZagraniczne, ComputedFromThePITZGTheyRaiseTheRate) {
  TZagranica t;
  ASSERT_NE(t.DodajPITZG(), nullptr);
  TPIT36_DochodyOsiagnieteZaGranica* dochody = t.Dochody();
  TPIT36_ZagranicaDochodDGMetProgres* dg = dochody->PIT36_ZagranicaDochodDGMetProgres;
  WpiszZamiastSumy(dg->PIT36_ZagranicaPrzychodDGMetProgres, Zlote(70000));
  WpiszZamiastSumy(dg->PIT36_ZagranicaKosztyDGMetProgres, Zlote(10000));
  t.r.PrzychodInny(1, Zlote(40000));
  t.r.Licz();
  // 70 000 − 10 000 = 60 000; c = 100 000: rate 19,66 %; 40 000 × 19,66 % = 7 864,00
  EXPECT_EQ(dg->Value(), Zlote(60000));
  EXPECT_EQ(dochody->Value(), Zlote(60000));
  EXPECT_EQ(t.r.Obliczony()->Value(), Zlote(7864));

  // Costs above the revenue give 0, not a loss.
  WpiszZamiastSumy(dg->PIT36_ZagranicaKosztyDGMetProgres, Zlote(80000));
  t.r.Licz();
  EXPECT_EQ(KwotaLubPusta(dg), 0);
  EXPECT_EQ(KwotaLubPusta(dochody), 0);
  EXPECT_EQ(t.r.Obliczony()->Value(), Gr(664398));
}

TEST(DochodyZagraniczne, ATypedValueAgainstTheProgramPointsToThePITZG) {
  TZagranica t;
  TPIT36_DochodyOsiagnieteZaGranica* dochody = t.Dochody();
  dochody->SetValue(Zlote(1000));
  t.r.Licz();
  EXPECT_EQ(Bledy(dochody),
            (TBledy{{errHigh, "Nie załączono załącznika(-ów) PIT/ZG podatnika. Do poz. " +
                                  dochody->NumerPola() +
                                  " zostanie przeniesiona kwota z załącznika PIT/ZG podatnika - "
                                  "proszę załączyć PIT/ZG podatnika i wypełnić na nim "
                                  "odpowiednie pozycje."}}));
}

TEST(DochodyZagraniczne, SwitchingToOwnComputationDropsTheComputedValue) {
  TZagranica t;
  ASSERT_NE(t.DodajPITZG(), nullptr);
  TPIT36_DochodyOsiagnieteZaGranica* dochody = t.Dochody();
  WpiszZamiastSumy(
      dochody->PIT36_ZagranicaDochodNajemMetProgres->PIT36_ZagranicaPrzychodNajemMetProgres,
      Zlote(5000));
  t.r.Licz();
  EXPECT_EQ(dochody->Value(), Zlote(5000));
  dochody->PIT36_ppDochodyOsiagnieteZaGranica->DochodyOsiagnieteZaGranicaSamodzielnie->SetValue(
      true);
  t.r.Licz();
  EXPECT_TRUE(dochody->Empty());
  EXPECT_FALSE(dochody->IsResultField());
}

TEST(DochodyZagraniczne, OwnComputationLeftEmptyBesideAPITZGWithRevenue) {
  TZagranica t;
  TPITZG* pitzg = t.DodajPITZG();
  ASSERT_NE(pitzg, nullptr);
  // A foreign pension exempt with progression.
  pitzg->PIT36->InneZrodla->PITZG_pp1APrzychEmer->SetValue(Zlote(3000));
  TPIT36_DochodyOsiagnieteZaGranica* dochody = t.Dochody();
  dochody->PIT36_ppDochodyOsiagnieteZaGranica->DochodyOsiagnieteZaGranicaSamodzielnie->SetValue(
      true);
  t.r.Licz();
  EXPECT_EQ(dochody->ErrorCount(), 0);
  t.r.zestaw.Sprawdz();
  EXPECT_EQ(Bledy(dochody),
            (TBledy{{errLow, "Nie wypełniono poz. " + dochody->NumerPola() +
                                 " pomimo załączenia PIT/ZG z wypełnioną poz. " +
                                 pitzg->PIT36->PITZG_RazemPrzychArt27Ust8->NumerPola() + "."}}));
}

TEST(DochodyZagraniczne, PersonalActivityCostsAreCappedWithAnInformation) {
  TZagranica t;
  ASSERT_NE(t.DodajPITZG(), nullptr);
  TPIT36_ZagranicaKosztyDzialOsobMetProgres* koszty = t.KosztyDzialOsob();
  WpiszZamiastSumy(koszty->PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt5KwMetProgres, Zlote(3000));
  WpiszZamiastSumy(koszty->PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt2i4i6i8KwMetProgres,
                   Zlote(500));
  t.r.Licz();
  EXPECT_EQ(koszty->PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt5KwMetProgres->Value(), Zlote(1335));
  // 1 335 + 500
  EXPECT_EQ(koszty->Value(), Zlote(1835));
  EXPECT_EQ(Bledy(t.Dochody()),
            (TBledy{{errInfo,
                     "Kwotę kosztów uzyskania przychodu z tytułu jednego stosunku prawnego art. "
                     "13 pkt 5 ustawy (tj. kwotę 3\u00A0000,00 zł) ograniczono do przysługującego "
                     "limitu kosztów w wysokości 1335 zł."}}));

  t.Dochody()->PIT36_ZagranicaDochodDzialOsob_Art13Pkt5IloscPodmMetProgres->ZWieluSP->SetValue(
      true);
  t.r.Licz();
  EXPECT_EQ(koszty->PIT36_ppiiZagranicaDochodDzialOsob_Art13Pkt5KwMetProgres->Value(), Gr(200205));
}

TEST(DochodyZagraniczne, EmploymentTakesTheLargerOfTheCappedAndTheTicketCosts) {
  TZagranica t;
  ASSERT_NE(t.DodajPITZG(), nullptr);
  TPIT36_ZagranicaSPBezAutors50ProcMetProgres* praca = t.Praca();
  WpiszZamiastSumy(praca->PIT36_ZagranicaPrzychodSPMetProgres, Zlote(10000));
  WpiszZamiastSumy(praca->PIT36_ZagranicaKosztySPKwMetProgres, Zlote(3000));
  WpiszZamiastSumy(praca->PIT36_ZagranicaKosztySPBiletyMetProgres, Zlote(1500));
  t.r.Licz();
  TPIT36_ZagranicaDochodSPMetProgres* dochod = t.Dochody()->PIT36_ZagranicaDochodSPMetProgres;
  // Neither choice made: one employment without commuting, 1 335; the
  // tickets of 1 500 are larger: 10 000 − 1 500 = 8 500
  EXPECT_EQ(praca->PIT36_ZagranicaKosztySPKwPoLimicieMetProgres->Value(), Zlote(1335));
  EXPECT_EQ(dochod->Value(), Zlote(8500));
  // The tickets exceed the capped costs: no information.
  EXPECT_EQ(t.Dochody()->ErrorCount(), 0);

  WpiszZamiastSumy(praca->PIT36_ZagranicaKosztySPBiletyMetProgres, Zlote(1335));
  t.r.Licz();
  // 10 000 − 1 335 = 8 665, and the costs were cut
  EXPECT_EQ(dochod->Value(), Zlote(8665));
  EXPECT_EQ(Bledy(t.Dochody()),
            (TBledy{{errInfo,
                     "Kwotę kosztów uzyskania przychodu ograniczono do przysługującego limitu "
                     "kosztów z jednego stosunku pracy w wysokości 1335 zł."}}));
}

TEST(DochodyZagraniczne, EmploymentCostsWithCommutingAndSeveralEmployments) {
  TZagranica t;
  ASSERT_NE(t.DodajPITZG(), nullptr);
  TPIT36_ZagranicaSPBezAutors50ProcMetProgres* praca = t.Praca();
  TPIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres* info =
      praca->PIT36_ZagranicaKosztySPBezAutorskDodatkInfMetProgres;
  WpiszZamiastSumy(praca->PIT36_ZagranicaKosztySPKwMetProgres, Zlote(3000));
  info->PIT36_ZagranicaKosztySPIloscSPMetProgres->ZWieluSP->SetValue(true);
  info->PIT36_ZagranicaKosztySPInfoDojazdMetProgres->ZDojazdem->SetValue(true);
  t.r.Licz();
  EXPECT_EQ(praca->PIT36_ZagranicaKosztySPKwPoLimicieMetProgres->Value(), Gr(250256));

  // Without commuting and no number chosen: one employment without
  // commuting, 12 × 111,25 = 1 335,00 (the costs are not lost).
  info->PIT36_ZagranicaKosztySPIloscSPMetProgres->SetEmpty(true);
  info->PIT36_ZagranicaKosztySPInfoDojazdMetProgres->BezDojazdu->SetValue(true);
  t.r.Licz();
  EXPECT_EQ(praca->PIT36_ZagranicaKosztySPKwPoLimicieMetProgres->Value(), Zlote(1335));
  EXPECT_FALSE(praca->PIT36_ZagranicaKosztySPKwPoLimicieMetProgres->Empty());
}

}  // namespace
}  // namespace calc::test::pit_skala
