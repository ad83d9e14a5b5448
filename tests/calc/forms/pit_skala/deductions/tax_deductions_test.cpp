// The deductions from the tax of a PIT-36/PIT-37: the health contribution
// (7,75 % of its base, as the payer reports it) cut to the tax, the
// taxpayer's first and the spouse's from what is left on a joint return; the
// foreign part of it; the deductions of the PIT/O cut to the tax left; the
// tax after deductions, the housing reliefs and the tax due in whole złoty.
// Taxes on the 2018 scale: 18 % less 556,02 zł between 13 000 and 85 528 zł.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/forms/pit_skala/deductions/foreign_contributions.h"
#include "calc/forms/pit_skala/deductions/housing_pitd.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "calc/forms/pito/pito.h"
#include "support/pit_skala_settlement_test_support.h"

namespace calc::test::rozliczenie {
namespace {

// ---------------------------------------------------------------------------
// The health contribution

struct TSkladkaWiersz {
  const char* opis;
  TEnumRodzajRozliczenia rodzaj;
  bool pit37;
  Currency dochod1;    // revenue of other sources, no costs
  Currency dochod2;    // the spouse's
  Currency wpisana1;   // contribution entered, kPusta for none
  Currency wpisana2;   // the spouse's
  Currency skladka1;   // contribution deducted
  Currency skladka2;   // the spouse's
  bool korekta1;       // the taxpayer's was cut (information)
  bool korekta2;       // the spouse's was cut
  Currency naPodatek;  // tax after deductions
};

const TSkladkaWiersz kSkladki[] = {
    // 50 000 × 18 % − 556,02 = 8 443,98; 3 000 below it; 8 443,98 − 3 000
    {"PIT-37 below the tax", rroPodatnika, true, Zlote(50000), 0, Zlote(3000), kPusta, Zlote(3000),
     kPusta, false, false, Gr(544398)},
    // equal to the computed tax and additions: the sum, with the information
    {"PIT-37 equal to the tax", rroPodatnika, true, Zlote(50000), 0, Gr(844398), kPusta, Gr(844398),
     kPusta, true, false, 0},
    {"PIT-37 above the tax", rroPodatnika, true, Zlote(50000), 0, Zlote(9000), kPusta, Gr(844398),
     kPusta, true, false, 0},
    // PIT-36: equal to the tax is taken without a message
    {"PIT-36 equal to the tax", rroPodatnika, false, Zlote(50000), 0, Gr(844398), kPusta,
     Gr(844398), kPusta, false, false, 0},
    {"PIT-36 above the tax", rroPodatnika, false, Zlote(50000), 0, Zlote(9000), kPusta, Gr(844398),
     kPusta, true, false, 0},
    // nothing entered: nothing deducted, whatever the tax
    {"none entered", rroPodatnika, true, Zlote(50000), 0, kPusta, kPusta, kPusta, kPusta, false,
     false, Gr(844398)},
    // joint 30 000: 15 000 × 18 % − 556,02 = 2 143,98 × 2 = 4 287,96;
    // taxpayer 3 000, the spouse's 2 000 cut to 4 287,96 − 3 000 = 1 287,96
    {"PIT-36 joint, the spouse cut", rroMalzonkowRazem, false, Zlote(30000), 0, Zlote(3000),
     Zlote(2000), Zlote(3000), Gr(128796), false, true, 0},
    {"PIT-37 joint, the spouse cut", rroMalzonkowRazem, true, Zlote(30000), 0, Zlote(3000),
     Zlote(2000), Zlote(3000), Gr(128796), false, true, 0},
    // joint 100 000 (50 000 each): 16 887,96; 3 000 + 2 000 both taken;
    // 16 887,96 − 5 000 = 11 887,96
    {"joint, both taken", rroMalzonkowRazem, true, Zlote(50000), Zlote(50000), Zlote(3000),
     Zlote(2000), Zlote(3000), Zlote(2000), false, false, Gr(1188796)},
    // PIT-37 joint, the spouse's exactly the rest: A + C − H1 is not above
    // E2, so the rest is taken with the information
    {"PIT-37 joint, the spouse's equal to the rest", rroMalzonkowRazem, true, Zlote(30000), 0,
     Zlote(3000), Gr(128796), Zlote(3000), Gr(128796), false, true, 0},
    // individual filing: the spouse's block is not calculated
    {"individual, the spouse's closed", rroPodatnika, true, Zlote(50000), 0, Zlote(3000),
     Zlote(2000), Zlote(3000), kPusta, false, false, Gr(544398)},
};

class SkladkaZdrowotna : public ::testing::TestWithParam<TSkladkaWiersz> {};

TEST_P(SkladkaZdrowotna, IsCutToTheTaxTheTaxpayerFirst) {
  const TSkladkaWiersz& w = GetParam();
  Zwrot r(w.rodzaj, w.pit37);
  r.PrzychodInny(1, w.dochod1);
  if (w.dochod2 != 0) r.PrzychodInny(2, w.dochod2);
  if (w.wpisana1 != kPusta) r.ZdrowotnaWpisana(1, w.wpisana1);
  if (w.wpisana2 != kPusta) r.ZdrowotnaWpisana(2, w.wpisana2);
  r.Sprawdz();

  EXPECT_EQ(KwotaLubPusta(r.Zdrowotna(1)), w.skladka1);
  EXPECT_EQ(KwotaLubPusta(r.Zdrowotna(2)), w.skladka2);
  EXPECT_EQ(KwotaLubPusta(r.PoOdliczeniach()), w.naPodatek);
  auto korekta = [](TFormNode* pNode) {
    for (const auto& [waga, tekst] : Bledy(pNode))
      if (waga == errInfo && tekst.rfind("Skorygowano kwotę składek", 0) == 0) return true;
    return false;
  };
  EXPECT_EQ(korekta(r.Zdrowotna(1)), w.korekta1);
  EXPECT_EQ(korekta(r.Zdrowotna(2)), w.korekta2);
}

INSTANTIATE_TEST_SUITE_P(Wiersze, SkladkaZdrowotna, ::testing::ValuesIn(kSkladki));

TEST(SkladkaZdrowotnaKomunikaty, NameThePositionsOfTheTax) {
  Zwrot r(rroMalzonkowRazem, true);
  r.PrzychodInny(1, Zlote(30000));
  r.ZdrowotnaWpisana(1, Zlote(5000));
  r.ZdrowotnaWpisana(2, Zlote(100));
  r.Sprawdz();
  const std::string C = r.Obliczony()->NumerPola();
  const std::string A = r.pit->ObliczeniePodatku->PIT36PIT37_DoliczeniaDoPodatku->NumerPola();
  EXPECT_EQ(Bledy(r.Zdrowotna(1)),
            (TBledy{{errInfo,
                     "Skorygowano kwotę składek na ubezpieczenie zdrowotne podatnika do "
                     "wysokości sumy kwot z poz. " +
                         C + " i " + A + "."}}));
  // Nothing is left for the spouse: 4 287,96 − 4 287,96 is not above 100
  EXPECT_EQ(r.Zdrowotna(2)->Value(), 0);
  EXPECT_EQ(Bledy(r.Zdrowotna(2)),
            (TBledy{{errInfo,
                     "Skorygowano kwotę składek na ubezpieczenie zdrowotne małżonka do "
                     "wysokości sumy kwot z poz. " +
                         C + " i " + A + " pomniejszonej o kwotę z poz. " +
                         r.Zdrowotna(1)->NumerPola() + "."}}));

  r.pit->PITSkala_CzymJestem->SetValue(1);
  r.Sprawdz();
  const std::string T = r.Podatek()->NumerPola();
  EXPECT_EQ(Bledy(r.Zdrowotna(1)),
            (TBledy{{errInfo,
                     "Skorygowano kwotę składek na ubezpieczenie zdrowotne podatnika do "
                     "wysokości podatku z poz. " +
                         T + "."}}));
  EXPECT_EQ(
      Bledy(r.Zdrowotna(2)),
      (TBledy{{errInfo,
               "Skorygowano kwotę składek na ubezpieczenie zdrowotne małżonka do "
               "wysokości podatku z poz. " +
                   T + " pomniejszonego o kwotę z poz. " + r.Zdrowotna(1)->NumerPola() + "."}}));
}

TEST(SkladkaZdrowotnaKomunikaty, TheSpousesContributionInAClosedColumnIsReported) {
  Zwrot r(rroPodatnika, true);
  r.PrzychodInny(1, Zlote(50000));
  r.ZdrowotnaWpisana(2, Zlote(2000));
  r.Sprawdz();
  EXPECT_THAT(Bledy(r.Zdrowotna(2)->PIT36PIT37_ppSkladkaZdrowotna),
              ::testing::ElementsAre(
                  ::testing::Pair(errMid, ::testing::StartsWith("Wpisano dane małżonka w poz. "))));
}

TEST(SkladkaZdrowotnaZagraniczna, IsCutToTheContributionDeducted) {
  Zwrot r(rroPodatnika, false);
  r.PrzychodInny(1, Zlote(50000));
  r.ZdrowotnaWpisana(1, Zlote(250));
  TPIT36_ZagraniczneSkladkaZdrowotna* zagraniczna =
      r.OdliczeniaOsoby(1)->PIT36_ZagraniczneSkladkaZdrowotna;
  zagraniczna->PIT36_ppZagraniczneSkladkaZdrowotna->SetValue(Zlote(300));
  r.Sprawdz();
  EXPECT_EQ(zagraniczna->Value(), Zlote(250));
  // The foreign part above the contributions is an error as well: 300 − 250 = 50.
  EXPECT_EQ(
      Bledy(zagraniczna->PIT36_ppZagraniczneSkladkaZdrowotna),
      (TBledy{{errHigh,
               "Kwota zagranicznych składek na ubezpieczenie zdrowotne podatnika przekracza "
               "kwotę składek na ubezpieczenie zdrowotne z poz. " +
                   r.Zdrowotna(1)->PIT36PIT37_ppSkladkaZdrowotna->NumerPola() + " o 50,00 zł."},
              {errInfo,
               "Kwotę zagranicznych składek na ubezpieczenie zdrowotne podatnika "
               "(tj. kwotę 300,00 zł) skorygowano do wysokości kwoty z poz. " +
                   r.Zdrowotna(1)->NumerPola() + "."}}));

  zagraniczna->PIT36_ppZagraniczneSkladkaZdrowotna->SetValue(Zlote(200));
  r.Licz();
  EXPECT_EQ(zagraniczna->Value(), Zlote(200));
  zagraniczna->PIT36_ppZagraniczneSkladkaZdrowotna->SetEmpty(true);
  r.Licz();
  EXPECT_TRUE(zagraniczna->Empty());
}

// ---------------------------------------------------------------------------
// The deductions of the PIT/O

struct ZwrotZPITO : Zwrot {
  using Zwrot::Zwrot;
  TPITO* PITO(int pNumer = 1) const {
    auto* pito = static_cast<TPITO*>(pit->VaxoO->AddPITO());
    EXPECT_NE(pito, nullptr) << pit->VaxoO->LastErrorMessage();
    if (pito != nullptr) pito->Numer = pNumer;
    return pito;
  }
  TestPITO pito;
};

TEST(OdliczeniaPITO, WithoutTheFirstPITOTheDeductionsAreEmpty) {
  ZwrotZPITO r(rroMalzonkowRazem, true);
  r.PrzychodInny(1, Zlote(50000));
  r.Licz();
  EXPECT_TRUE(r.OdliczeniaPITO(1)->Empty());
  EXPECT_TRUE(r.OdliczeniaPITO(2)->Empty());
  // A PIT/O numbered 2 is not the first one.
  r.PITO(2)->Razem(1, Zlote(100));
  r.Licz();
  EXPECT_TRUE(r.OdliczeniaPITO(1)->Empty());
}

TEST(OdliczeniaPITO, TheTotalIsTakenUpToTheTaxLeft) {
  ZwrotZPITO r(rroPodatnika, true);
  r.PrzychodInny(1, Zlote(50000));
  r.ZdrowotnaWpisana(1, Zlote(3000));
  TPITO* pito = r.PITO();
  // 8 443,98 − 3 000 = 5 443,98 left: exactly that is taken
  pito->Razem(1, Gr(544398));
  r.Sprawdz();
  EXPECT_EQ(r.OdliczeniaPITO(1)->Value(), Gr(544398));
  EXPECT_TRUE(Bledy(r.OdliczeniaPITO(1)).empty());
  EXPECT_EQ(r.PoOdliczeniach()->Value(), 0);

  pito->Razem(1, Zlote(6000));
  r.Sprawdz();
  EXPECT_EQ(r.OdliczeniaPITO(1)->Value(), Gr(544398));
  const TPIT36PIT37_OdliczeniaOdPodatku* d1 = r.OdliczeniaPITO(1);
  EXPECT_EQ(
      Bledy(r.OdliczeniaPITO(1)),
      (TBledy{{errInfo, "Skorygowano kwotę w poz. " + d1->NumerPola() +
                            " do wysokości sumy kwot z poz. " + r.Obliczony()->NumerPola() + " i " +
                            r.pit->ObliczeniePodatku->PIT36PIT37_DoliczeniaDoPodatku->NumerPola() +
                            " pomniejszonej o kwoty z poz. " + r.Zdrowotna(1)->NumerPola() + " i " +
                            r.Zdrowotna(2)->NumerPola() + "."}}));
}

TEST(OdliczeniaPITO, ATaxBelowTheContributionsGivesZeroWithTheMessage) {
  ZwrotZPITO r(rroPodatnika, false);
  // 10 000: r = 1 440 − 883,98 × 2 000 / 5 000 = 1 086,41; 1 800 − 1 086,41
  // = 713,59; the contribution is cut to it, nothing is left
  r.PrzychodInny(1, Zlote(10000));
  r.ZdrowotnaWpisana(1, Zlote(800));
  r.PITO()->Razem(1, 0);
  r.Sprawdz();
  EXPECT_EQ(r.Zdrowotna(1)->Value(), Gr(71359));
  EXPECT_EQ(r.OdliczeniaPITO(1)->Value(), 0);
  EXPECT_FALSE(r.OdliczeniaPITO(1)->Empty());
  EXPECT_TRUE(Bledy(r.OdliczeniaPITO(1)).empty());

  r.Zdrowotna(1)->SetValue(Zlote(800));  // typed over the cut
  r.Sprawdz();
  // 713,59 − 800 < 0: the deduction becomes 0 with the message
  EXPECT_EQ(r.OdliczeniaPITO(1)->Value(), 0);
  EXPECT_THAT(Bledy(r.OdliczeniaPITO(1)),
              ::testing::ElementsAre(
                  ::testing::Pair(errInfo, ::testing::StartsWith("Skorygowano kwotę w poz. "))));
}

TEST(OdliczeniaPITO, TheSpousesLimitIsLoweredByTheTaxpayersDeductions) {
  ZwrotZPITO r(rroMalzonkowRazem, true);
  // joint 30 000: 4 287,96; health 1 000 + 500: 2 787,96 left
  r.PrzychodInny(1, Zlote(30000));
  r.ZdrowotnaWpisana(1, Zlote(1000));
  r.ZdrowotnaWpisana(2, Zlote(500));
  TPITO* pito = r.PITO();
  pito->Razem(1, Zlote(2000));
  pito->Razem(2, Zlote(1000));
  r.Sprawdz();
  EXPECT_EQ(r.OdliczeniaPITO(1)->Value(), Zlote(2000));
  // 2 787,96 − 2 000 = 787,96 for the spouse
  EXPECT_EQ(r.OdliczeniaPITO(2)->Value(), Gr(78796));
  EXPECT_THAT(Bledy(r.OdliczeniaPITO(2)),
              ::testing::ElementsAre(::testing::Pair(
                  errInfo, ::testing::EndsWith(" i " + r.OdliczeniaPITO(1)->NumerPola() + "."))));
  EXPECT_EQ(r.PoOdliczeniach()->Value(), 0);
}

TEST(OdliczeniaPITO, ATypedDeductionIsPointedToThePITOAndCheckedAgainstTheTax) {
  ZwrotZPITO r(rroPodatnika, true);
  r.PrzychodInny(1, Zlote(50000));
  r.ZdrowotnaWpisana(1, Zlote(3000));
  // Typed 5 543,98 while 5 443,98 is left: 100,00 too much
  r.OdliczeniaPITO(1)->SetValue(Gr(554398));
  r.Sprawdz();
  TPIT36PIT37_OdliczeniaOdPodatku* d1 = r.OdliczeniaPITO(1);
  // Besides the value that differs from the computed one.
  const TBledy bledy = Bledy(d1);
  EXPECT_THAT(bledy,
              ::testing::Contains(::testing::Pair(
                  errHigh, "Nie załączono załącznika(-ów) PIT/O. Do poz. " + d1->NumerPola() +
                               " zostanie przeniesiona kwota z załącznika PIT/O - proszę "
                               "załączyć PIT/O i wypełnić na nim odpowiednie pozycje.")));
  EXPECT_THAT(bledy, ::testing::Contains(::testing::Pair(
                         errMid, ::testing::HasSubstr(" o 100,00 zł! Należy skorygować kwotę "
                                                      "odliczeń podatnika."))));
}

TEST(OdliczeniaPITO, ASingleParentsTypedDeductionIsComparedWithTheTax) {
  ZwrotZPITO r(rroOsobySamotnieWychowujacejDziecko, true);
  r.PrzychodInny(1, Zlote(50000));
  // The tax of a single parent: 2 × (25 000 × 18 % − 556,02) = 7 887,96; typed
  // 7 987,96 with no contributions: 100,00 too much
  r.OdliczeniaPITO(1)->SetValue(Gr(798796));
  r.Sprawdz();
  ASSERT_TRUE(r.pit->PIT36PIT37_SposOpodatkowania->OpodatkowJakoOsSamotnieWychowDzieci->Value());
  // A single parent files alone: the taxpayer's deductions must fit into the tax.
  EXPECT_THAT(Bledy(r.OdliczeniaPITO(1)),
              ::testing::Contains(::testing::Pair(
                  errMid, ::testing::HasSubstr(" o 100,00 zł! Należy skorygować kwotę "
                                               "odliczeń podatnika."))));
  EXPECT_THAT(Bledy(r.OdliczeniaPITO(1)),
              ::testing::Contains(::testing::Pair(
                  errHigh, ::testing::StartsWith("Nie załączono załącznika(-ów) PIT/O."))));
}

TEST(OdliczeniaPITO, TheLibrarysPITOGivesItsTotal) {
  Zwrot r(rroPodatnika, true);
  r.PrzychodInny(1, Zlote(50000));
  r.ZdrowotnaWpisana(1, Zlote(3000));
  auto* pito = dynamic_cast<pito::TPITO*>(r.pit->VaxoO->AddPITO());
  ASSERT_NE(pito, nullptr) << r.pit->VaxoO->LastErrorMessage();
  pito->PITO_OdliczeniaOdPodatkuMalzonkow->GetOdliczeniaOdPodatku(1)
      ->PITO_InneUlgiOdPodatku->PITO_pp1InneUlgiOdPodatku->SetValue(Zlote(500));
  r.Licz();
  EXPECT_EQ(r.OdliczeniaPITO(1)->Value(), Zlote(500));
  // 8 443,98 − 3 000 − 500 = 4 943,98 → 4 944
  EXPECT_EQ(r.Nalezny()->Value(), Zlote(4944));
}

// ---------------------------------------------------------------------------
// Housing reliefs and the tax due

TEST(PodatekNalezny, HousingReliefsAboveTheTaxGoToTheFollowingYears) {
  Zwrot r(rroPodatnika, true);
  r.PrzychodInny(1, Zlote(50000));
  r.ZdrowotnaWpisana(1, Zlote(3000));
  TPIT36PIT37_UlgiMieszkDoOdliczOdPodatkuWRokuPodat* ulgi = r.UlgiWRoku();
  ulgi->PIT36PIT37_OdliczeniaMieszkanioweOdPodatku->SetValue(Zlote(6000));
  r.Licz();
  // 5 443,98 of the 6 000 in the year, 556,02 later; nothing due
  EXPECT_EQ(ulgi->Value(), Gr(544398));
  EXPECT_EQ(ulgi->PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych->Value(), Gr(55602));
  EXPECT_EQ(r.Nalezny()->Value(), 0);
  EXPECT_FALSE(r.Nalezny()->Empty());

  ulgi->PIT36PIT37_OdliczeniaMieszkanioweOdPodatku->SetValue(Zlote(1000));
  r.Licz();
  // 5 443,98 − 1 000 = 4 443,98 → 4 444
  EXPECT_EQ(ulgi->Value(), Zlote(1000));
  EXPECT_EQ(ulgi->PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych->Value(), 0);
  EXPECT_EQ(r.Nalezny()->Value(), Zlote(4444));

  ulgi->PIT36PIT37_OdliczeniaMieszkanioweOdPodatku->SetEmpty(true);
  r.Licz();
  EXPECT_TRUE(ulgi->Empty());
  EXPECT_TRUE(ulgi->PIT36PIT37_UlgiMieszkDoOdliczeniaOdPodatkuWLatachNastepnych->Empty());
}

TEST(PodatekNalezny, IsTheTaxAfterDeductionsInWholeZlotyHalfUp) {
  Zwrot r(rroPodatnika, true);
  r.PrzychodInny(1, Zlote(50000));
  // 8 443,98 − 7 209,48 = 1 234,50 → 1 235
  r.ZdrowotnaWpisana(1, Gr(720948));
  r.Licz();
  EXPECT_EQ(r.PoOdliczeniach()->Value(), Gr(123450));
  EXPECT_EQ(r.Nalezny()->Value(), Zlote(1235));
  // 8 443,98 − 7 209,49 = 1 234,49 → 1 234
  r.ZdrowotnaWpisana(1, Gr(720949));
  r.Licz();
  EXPECT_EQ(r.Nalezny()->Value(), Zlote(1234));
}

}  // namespace
}  // namespace calc::test::rozliczenie
