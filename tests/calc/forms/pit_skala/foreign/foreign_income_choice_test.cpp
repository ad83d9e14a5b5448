// The choice between the program's and the user's own foreign income of a
// PIT-36 person: it asks to be made when a PIT/ZG has amounts, and asks for
// the own amount when two PIT/ZG annexes of the person claim the raised cost
// limit of one relationship and the costs exceed it (art. 22 ust. 9 pkt 3
// with art. 13 pkt 7: 1 335 zł a year in 2018).
#include "calc/forms/pit_skala/foreign/foreign_income_choice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "calc/forms/pit_skala/foreign/foreign_options.h"
#include "calc/forms/pit_skala/pit_skala.h"
#include "support/pit_skala_calc_test_support.h"

namespace calc::test::wybor_zagranicy {
namespace {

using pit_skala::Bledy;
using pit_skala::Gr;
using pit_skala::KwotaLubPusta;
using pit_skala::TBledy;

// The art. 13 pkt 7 choices and costs of both parts of a PIT/ZG.
TPITZG_ADochodDzialOsob* DzialOsobA(TPITZG* pZG) {
  return pZG->PIT36->DzialOsob->PITZG_ADochodDzialOsob;
}
TPITZG_BDochodDzialOsob* DzialOsobB(TPITZG* pZG) {
  return pZG->PIT36->DzialOsob->PITZG_BDochodDzialOsob;
}
TPITZG_IloscPodmiotow* Pkt7A(TPITZG* pZG) {
  return DzialOsobA(pZG)->PITZG_ppAKosztyDzialOsob_Art13Pkt7IloscPodm;
}
TPITZG_IloscPodmiotow* Pkt7B(TPITZG* pZG) {
  return DzialOsobB(pZG)->PITZG_ppBKosztyDzialOsob_Art13Pkt7IloscPodm;
}

const char* kJedenStosunekPrawny =
    "Utworzono więcej niż jeden PIT/ZG dla danej osoby fizycznej z dokonanym wyborem \"Z "
    "JEDNEGO stosunku prawnego\" w poz. %s - jeśli przedziały czasowe uzyskiwania tych "
    "przychodów \"zazębiają się\" to w poz. %s zaznacz, że kwota będzie obliczona "
    "\"samodzielnie\".";

struct Zwrot : pit_skala::Rozliczenie {
  Zwrot() : Rozliczenie(rroPodatnika, false) {}
  TPITZG* DodajPITZG() const {
    auto* zg = static_cast<TPITZG*>(pit->VaxoZG->GetVaxoZG(1)->AddPITZG());
    EXPECT_NE(zg, nullptr) << pit->VaxoZG->GetVaxoZG(1)->LastErrorMessage();
    return zg;
  }
  TPIT36_DochodyOsiagnieteZaGranica* Progresja() const {
    return PodatekOsoby(1)->PIT36_DochodyOsiagnieteZaGranica;
  }
  TPIT36_ppDochodyOsiagnieteZaGranica* WyborProgresji() const {
    return Progresja()->PIT36_ppDochodyOsiagnieteZaGranica;
  }
  TPIT36_PodatekZaplaconyZaGranica* Proporcja() const {
    return PodatekOsoby(1)->PIT36_PodatekZaplaconyZaGranica;
  }
  TPIT36_pp1aPodatekZaplaconyZaGranica* WyborProporcji() const {
    return Proporcja()->PIT36_pp1aPodatekZaplaconyZaGranica;
  }
  void Sprawdz() const { zestaw.Sprawdz(false); }
};

// Two PIT/ZG annexes of the taxpayer both claiming one relationship of art.
// 13 pkt 7 (part A), one relationship on the return.
struct DwaPITZGProgresja : Zwrot {
  DwaPITZGProgresja() {
    pierwszy = DodajPITZG();
    drugi = DodajPITZG();
    pierwszy->Panstwo->SetValue("Niemcy");
    drugi->Panstwo->SetValue("Austria");
    Pkt7A(pierwszy)->ZJednegoStosunkuPrawnego->Check();
    Pkt7A(drugi)->ZJednegoStosunkuPrawnego->Check();
    Progresja()->PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres->ZJednegoSP->Check();
  }
  // The costs of point 7 the return sums from part A of the annexes:
  // 700,00 zł on the first, the rest on the second.
  void KosztyPkt7(Currency pKwota) const {
    DzialOsobA(pierwszy)->PITZG_ppAKosztyDzialOsob_Art13Pkt7Kw->SetValue(Gr(70000));
    DzialOsobA(drugi)->PITZG_ppAKosztyDzialOsob_Art13Pkt7Kw->SetValue(pKwota - Gr(70000));
  }
  TPITZG* pierwszy = nullptr;
  TPITZG* drugi = nullptr;
};

TEST(WyborZagranicyProgresja, TwoAnnexesWithOneRelationshipAskForTheOwnAmount) {
  DwaPITZGProgresja r;
  // 700,00 + 635,01 = 1 335,01 is above the limit of one relationship
  r.KosztyPkt7(Gr(133501));
  r.Sprawdz();
  ASSERT_EQ(
      KwotaLubPusta(
          r.Progresja()
              ->PIT36_ZagranicaDochodDzialOsobMetProgres->PIT36_ZagranicaKosztyDzialOsobMetProgres
              ->PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres),
      Gr(133501));
  ASSERT_TRUE(r.WyborProgresji()->DochodyOsiagnieteZaGranicaPrzezProgram->Value());
  EXPECT_EQ(
      Bledy(r.WyborProgresji()),
      (TBledy{{errLow, pit_skala::Z(pit_skala::Z(kJedenStosunekPrawny, Pkt7A(r.drugi)->NumerPola()),
                                    r.WyborProgresji()->NumerPola())}}));

  // Own calculation chosen: nothing to say.
  r.WyborProgresji()->DochodyOsiagnieteZaGranicaSamodzielnie->Check();
  r.Sprawdz();
  EXPECT_EQ(r.WyborProgresji()->ErrorCount(), 0);
}

TEST(WyborZagranicyProgresja, TheLimitItselfIsAllowed) {
  DwaPITZGProgresja r;
  // 700,00 + 635,00 = 1 335,00: not above the limit
  r.KosztyPkt7(Gr(133500));
  r.Sprawdz();
  EXPECT_EQ(r.WyborProgresji()->ErrorCount(), 0);
}

TEST(WyborZagranicyProgresja, OneAnnexWithOneRelationshipIsNotReported) {
  DwaPITZGProgresja r;
  Pkt7A(r.drugi)->ZKilkuStosunkowPrawnych->Check();
  r.KosztyPkt7(Zlote(5000));
  r.Sprawdz();
  EXPECT_EQ(r.WyborProgresji()->ErrorCount(), 0);
  // Several relationships on the return: no raised limit to worry about.
  Pkt7A(r.drugi)->ZJednegoStosunkuPrawnego->Check();
  r.Progresja()->PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres->ZWieluSP->Check();
  r.Sprawdz();
  EXPECT_EQ(r.WyborProgresji()->ErrorCount(), 0);
}

TEST(WyborZagranicyProgresja, AnAnnexWithRevenueAsksForAChoiceUnderTheFullCheck) {
  Zwrot r;
  // Rent of 1 000 zł exempt with progression: the annex's part A total.
  r.DodajPITZG()->PIT36->Najem->PITZG_ppAPrzychNajem->SetValue(Zlote(1000));
  r.WyborProgresji()->SetEmpty(true);
  r.Licz();
  EXPECT_EQ(r.WyborProgresji()->ErrorCount(), 0);
  r.Sprawdz();
  EXPECT_EQ(
      Bledy(r.WyborProgresji()),
      (TBledy{{errMid, "Nie dokonano wyboru w poz. " + r.WyborProgresji()->NumerPola() + "."}}));
  // Own calculation: the amount typed stands as no result.
  r.WyborProgresji()->DochodyOsiagnieteZaGranicaSamodzielnie->Check();
  r.Progresja()->SetValue(Zlote(700));
  r.Sprawdz();
  EXPECT_EQ(r.WyborProgresji()->ErrorCount(), 0);
  EXPECT_EQ(r.Progresja()->Value(), Zlote(700));
  EXPECT_FALSE(r.Progresja()->GetIsResultField());
}

TEST(WyborZagranicyProporcja, TwoAnnexesWithOneRelationshipAskForTheOwnAmount) {
  Zwrot r;
  TPITZG* pierwszy = r.DodajPITZG();
  TPITZG* drugi = r.DodajPITZG();
  pierwszy->Panstwo->SetValue("Niemcy");
  drugi->Panstwo->SetValue("Austria");
  Pkt7B(pierwszy)->ZJednegoStosunkuPrawnego->Check();
  Pkt7B(drugi)->ZJednegoStosunkuPrawnego->Check();
  r.Proporcja()
      ->PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProporcjon->ZJednegoSP->Check();
  // Part B: 10 000 zł of revenue, costs of point 7 of 700,00 + 635,01 =
  // 1 335,01 zł, which the return's foreign sub-positions take.
  DzialOsobB(pierwszy)->PITZG_ppBPrzychDzialOsob->SetValue(Zlote(10000));
  DzialOsobB(pierwszy)->PITZG_ppBKosztyDzialOsob_Art13Pkt7Kw->SetValue(Gr(70000));
  TPITZG_ppBKosztyDzialOsob_Art13Pkt7Kw* drugie =
      DzialOsobB(drugi)->PITZG_ppBKosztyDzialOsob_Art13Pkt7Kw;
  drugie->SetValue(Gr(63501));
  r.Sprawdz();
  TPIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr* koszty =
      r.DzialOsob(1)
          ->PIT36PIT37_KosztyDzialOsob->PIT36_ppKosztyDzialOsob_Art13Pkt7
          ->PIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr;
  ASSERT_EQ(KwotaLubPusta(koszty), Gr(133501));
  EXPECT_THAT(
      Bledy(r.WyborProporcji()),
      ::testing::Contains(::testing::Pair(
          errLow, pit_skala::Z(pit_skala::Z(kJedenStosunekPrawny, Pkt7B(drugi)->NumerPola()),
                               r.WyborProporcji()->NumerPola()))));

  drugie->SetValue(Gr(63500));
  r.Sprawdz();
  EXPECT_THAT(Bledy(r.WyborProporcji()), ::testing::Not(::testing::Contains(::testing::Pair(
                                             errLow, ::testing::StartsWith("Utworzono więcej")))));
}

TEST(WyborZagranicyProporcja, AnAnnexWithTaxPaidAsksForAChoiceUnderTheFullCheck) {
  Zwrot r;
  // Tax paid abroad on pay, the annex's part B total.
  r.DodajPITZG()->PIT36->StosunekPracy->PITZG_PodatekSP->SetValue(Zlote(100));
  r.WyborProporcji()->SetEmpty(true);
  r.Sprawdz();
  EXPECT_THAT(Bledy(r.WyborProporcji()),
              ::testing::Contains(::testing::Pair(
                  errLow, "Nie dokonano wyboru w poz. " + r.WyborProporcji()->NumerPola() + ".")));
}

}  // namespace
}  // namespace calc::test::wybor_zagranicy
