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
#include "support/option_group_test_support.h"
#include "support/pit_skala_calc_test_support.h"

namespace calc::test::wybor_zagranicy {
namespace {

using pit_skala::Bledy;
using pit_skala::Gr;
using pit_skala::TBledy;

VAXO_TEST_GRUPA_DWOCH_ELEMENTOW(TPITZG_ppAKosztySPIloscSP, TZJednegoSP, TZWieluSP)
VAXO_TEST_GRUPA_DWOCH_ELEMENTOW(TPITZG_ppAKosztyDzialOsob_Art13Pkt7IloscPodm,
                                TZJednegoStosunkuPrawnego, TZKilkuStosunkowPrawnych)
VAXO_TEST_GRUPA_DWOCH_ELEMENTOW(TPITZG_ppBKosztyDzialOsob_Art13Pkt7IloscPodm,
                                TZJednegoStosunkuPrawnego, TZKilkuStosunkowPrawnych)

class TPITZG_RazemPrzychArt27Ust8 : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITZG_RazemPrzychArt27Ust8, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
};
class TPITZG_RazemPodatekZaplaconyZaGranica : public TKwota2Nieujemna {
  VAXO_NODE_CLASS(TPITZG_RazemPodatekZaplaconyZaGranica, TKwota2Nieujemna)
 public:
  using TKwota2Nieujemna::TKwota2Nieujemna;
};

// A PIT/ZG with the choices of one relationship of both parts and the two
// totals the choices look at.
class TPITZG : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPITZG, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    IloscSPA = MakeNode<TPITZG_ppAKosztySPIloscSP>(this, "A SP");
    Pkt7A = MakeNode<TPITZG_ppAKosztyDzialOsob_Art13Pkt7IloscPodm>(this, "A pkt 7");
    Pkt7B = MakeNode<TPITZG_ppBKosztyDzialOsob_Art13Pkt7IloscPodm>(this, "B pkt 7");
    PrzychA = MakeNode<TPITZG_RazemPrzychArt27Ust8>(this, "A przychód");
    PodatekB = MakeNode<TPITZG_RazemPodatekZaplaconyZaGranica>(this, "B podatek");
  }
  TPITZG_ppAKosztySPIloscSP* IloscSPA = nullptr;
  TPITZG_ppAKosztyDzialOsob_Art13Pkt7IloscPodm* Pkt7A = nullptr;
  TPITZG_ppBKosztyDzialOsob_Art13Pkt7IloscPodm* Pkt7B = nullptr;
  TPITZG_RazemPrzychArt27Ust8* PrzychA = nullptr;
  TPITZG_RazemPodatekZaplaconyZaGranica* PodatekB = nullptr;
};

const char* kJedenStosunekPrawny =
    "Utworzono więcej niż jeden PIT/ZG dla danej osoby fizycznej z dokonanym wyborem \"Z "
    "JEDNEGO stosunku prawnego\" w poz. %s - jeśli przedziały czasowe uzyskiwania tych "
    "przychodów \"zazębiają się\" to w poz. %s zaznacz, że kwota będzie obliczona "
    "\"samodzielnie\".";

struct Zwrot : pit_skala::Rozliczenie {
  Zwrot() : Rozliczenie(rroPodatnika, false) {}
  TPITZG* DodajPITZG() const { return static_cast<TPITZG*>(pit->VaxoZG->GetVaxoZG(1)->AddPITZG()); }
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

  TRejestracjaRodzajuZalacznika pitzg{TPITZG::StaticClass()};
};

// Two PIT/ZG annexes of the taxpayer both claiming one relationship of art.
// 13 pkt 7 (part A), one relationship on the return, costs of point 7 typed.
struct DwaPITZGProgresja : Zwrot {
  DwaPITZGProgresja() {
    pierwszy = DodajPITZG();
    drugi = DodajPITZG();
    pierwszy->Pkt7A->pierwszy->Check();
    drugi->Pkt7A->pierwszy->Check();
    Progresja()->PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres->ZJednegoSP->Check();
  }
  void KosztyPkt7(Currency pKwota) const {
    Progresja()
        ->PIT36_ZagranicaDochodDzialOsobMetProgres->PIT36_ZagranicaKosztyDzialOsobMetProgres
        ->PIT36_ppZagranicaKosztyDzialOsob_Art13Pkt7KwMetProgres->SetValue(pKwota);
  }
  TPITZG* pierwszy = nullptr;
  TPITZG* drugi = nullptr;
};

TEST(WyborZagranicyProgresja, TwoAnnexesWithOneRelationshipAskForTheOwnAmount) {
  DwaPITZGProgresja r;
  // 1 335,01 is above the limit of one relationship
  r.KosztyPkt7(Gr(133501));
  r.Sprawdz();
  ASSERT_TRUE(r.WyborProgresji()->DochodyOsiagnieteZaGranicaPrzezProgram->Value());
  EXPECT_EQ(
      Bledy(r.WyborProgresji()),
      (TBledy{{errLow, pit_skala::Z(pit_skala::Z(kJedenStosunekPrawny, r.drugi->Pkt7A->NumerPola()),
                                    r.WyborProgresji()->NumerPola())}}));

  // Own calculation chosen: nothing to say.
  r.WyborProgresji()->DochodyOsiagnieteZaGranicaSamodzielnie->Check();
  r.Sprawdz();
  EXPECT_EQ(r.WyborProgresji()->ErrorCount(), 0);
}

TEST(WyborZagranicyProgresja, TheLimitItselfIsAllowed) {
  DwaPITZGProgresja r;
  // 1 335,00: not above the limit
  r.KosztyPkt7(Gr(133500));
  r.Sprawdz();
  EXPECT_EQ(r.WyborProgresji()->ErrorCount(), 0);
}

TEST(WyborZagranicyProgresja, OneAnnexWithOneRelationshipIsNotReported) {
  DwaPITZGProgresja r;
  r.drugi->Pkt7A->drugi->Check();
  r.KosztyPkt7(Zlote(5000));
  r.Sprawdz();
  EXPECT_EQ(r.WyborProgresji()->ErrorCount(), 0);
  // Several relationships on the return: no raised limit to worry about.
  r.drugi->Pkt7A->pierwszy->Check();
  r.Progresja()->PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProgres->ZWieluSP->Check();
  r.Sprawdz();
  EXPECT_EQ(r.WyborProgresji()->ErrorCount(), 0);
}

TEST(WyborZagranicyProgresja, AnAnnexWithRevenueAsksForAChoiceUnderTheFullCheck) {
  Zwrot r;
  r.DodajPITZG()->PrzychA->SetValue(Zlote(1000));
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
  pierwszy->Pkt7B->pierwszy->Check();
  drugi->Pkt7B->pierwszy->Check();
  r.Proporcja()
      ->PIT36_ZagranicaDochodDzialOsob_Art13Pkt7IloscPodmMetProporcjon->ZJednegoSP->Check();
  TPIT36PIT37_DzialOsob* dzialOsob = r.DzialOsob(1);
  dzialOsob->PIT36PIT37_PrzychDzialOsob->PIT36_ppZagrPrzychDzialOsob->SetValue(Zlote(10000));
  TPIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr* koszty =
      dzialOsob->PIT36PIT37_KosztyDzialOsob->PIT36_ppKosztyDzialOsob_Art13Pkt7
          ->PIT36_ppKosztyDzialOsob_Art13Pkt7KwZagr;
  koszty->SetValue(Gr(133501));
  r.Sprawdz();
  EXPECT_THAT(
      Bledy(r.WyborProporcji()),
      ::testing::Contains(::testing::Pair(
          errLow, pit_skala::Z(pit_skala::Z(kJedenStosunekPrawny, drugi->Pkt7B->NumerPola()),
                               r.WyborProporcji()->NumerPola()))));

  koszty->SetValue(Gr(133500));
  r.Sprawdz();
  EXPECT_THAT(Bledy(r.WyborProporcji()), ::testing::Not(::testing::Contains(::testing::Pair(
                                             errLow, ::testing::StartsWith("Utworzono więcej")))));
}

TEST(WyborZagranicyProporcja, AnAnnexWithTaxPaidAsksForAChoiceUnderTheFullCheck) {
  Zwrot r;
  r.DodajPITZG()->PodatekB->SetValue(Zlote(100));
  r.WyborProporcji()->SetEmpty(true);
  r.Sprawdz();
  EXPECT_THAT(Bledy(r.WyborProporcji()),
              ::testing::Contains(::testing::Pair(
                  errLow, "Nie dokonano wyboru w poz. " + r.WyborProporcji()->NumerPola() + ".")));
}

}  // namespace
}  // namespace calc::test::wybor_zagranicy
