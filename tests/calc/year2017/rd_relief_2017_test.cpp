// The research and development relief of the 2017 build: the costs left
// for the following years by the published interpretation, and the wording
// of the PIT/BR count and the art. 26ea box.
#include <gtest/gtest.h>

#include <string>

#include "calc/forms/pit_skala/annexes/attachment_counts.h"
#include "calc/forms/pit_skala/deductions/rd_relief.h"
#include "support/pit_skala_settlement_test_support.h"

namespace calc::test::rozliczenie {
namespace ulga_br_2017 {
namespace {

// Checks how the PIT-36 works out the research and development costs carried to later years, and
// what it says about the PIT/BR count and the refund box. The small annex class below holds three
// amounts and is registered by the UlgaBR2017 fixture, so that AddPITBR creates it and the form's
// rules read from it. The fixture types this year's deduction and asks the program for the carried
// amount. The tests then fill the annex and recalculate after a change before they read values or
// messages.
VAXO_POZYCJA(TPITBR_KwKosztKwalifikPodlegOdlicz, TKwota2Nieujemna)
VAXO_POZYCJA(TPITBR_KwDoZwrotu, TKwota2Nieujemna)
VAXO_POZYCJA(TPITBR_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8, TKwota2Nieujemna)

class TPITBR : public TZalacznikKogoData {
  VAXO_NODE_CLASS(TPITBR, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  // The base class builds its own children first, then the three amounts are hung under this
  // annex. Until this has run the pointers below are null.
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    DoOdliczenia = MakeNode<TPITBR_KwKosztKwalifikPodlegOdlicz>(this, "Koszty do odliczenia");
    DoZwrotu = MakeNode<TPITBR_KwDoZwrotu>(this, "Do zwrotu");
    ZPoprzednichLat =
        MakeNode<TPITBR_KwKosztKwalifikPozostDoOdliczZPoprzednLatArt26eUst8>(this, "Pozostałe");
  }
  TKwota2Nieujemna* DoOdliczenia = nullptr;
  TKwota2Nieujemna* DoZwrotu = nullptr;
  TKwota2Nieujemna* ZPoprzednichLat = nullptr;
};

struct UlgaBR2017 : pit_skala::Rozliczenie {
  // Here false gives the PIT-36, the form that holds the positions used below.
  UlgaBR2017() : Rozliczenie(rroPodatnika, false) {
    PrzychodInny(1, Zlote(50000));
    // This year's deduction typed: 5 000,00.
    R()->PIT36_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan->Nie->Check();
    R()->SetValue(Zlote(5000));
    // Tak hands the carried amount to the program, while Nie above keeps the deduction as typed.
    N()->PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan->Tak->Check();
  }
  // The cast holds because the pitbr member registers TPITBR as the kind to create. EXPECT is used
  // since gtest's ASSERT macros need a function returning void.
  TPITBR* DodajPITBR() const {
    EXPECT_NE(pit->VaxoB->GetVaxoB(1)->AddPITB(), nullptr);
    auto* br = static_cast<TPITBR*>(pit->VaxoBR->GetVaxoBR(1)->AddPITBR());
    EXPECT_NE(br, nullptr);
    return br;
  }
  TPIT36_OdliczZTytKosztKwalifikWRokuPodatk* R() const {
    return Odliczenia(1)->PIT36_OdliczZTytKosztKwalifikWRokuPodatk;
  }
  TPIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8* N() const {
    return Odliczenia(1)->PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8;
  }
  void Sprawdz() const { zestaw.Sprawdz(false); }

  pit_skala::TestZalaczniki zalaczniki;
  // Members are built before the constructor body runs, so the kind is registered before a test
  // can add a PIT/BR.
  TRejestracjaRodzajuZalacznika pitbr{TPITBR::StaticClass()};
};

TEST(UlgaBadawczoRozwojowa2017, TheCostsLeftFollowTheInterpretation) {
  UlgaBR2017 u;
  u.Sprawdz();
  // With no PIT/BR there is no total to subtract from, so the position stays empty rather than 0.
  EXPECT_TRUE(u.N()->Empty());
  EXPECT_EQ(
      Bledy(u.N()),
      (TBledy{{errLow,
               "Nie załączono PIT/BR podatnika - program nie może obliczyć kwoty "
               "w poz. " +
                   u.N()->NumerPola() + " (zgodnie z interpretacją opisaną w pliku pomocy)."}}));

  TPITBR* br = u.DodajPITBR();
  br->DoOdliczenia->SetValue(Zlote(20000));
  u.Sprawdz();
  EXPECT_EQ(u.R()->Value(), Zlote(5000));
  // Without a refund: 20 000,00 − 5 000,00 = 15 000,00
  EXPECT_EQ(u.N()->Value(), Zlote(15000));
  // The computed amount is still not marked as a result field.
  EXPECT_FALSE(u.N()->GetIsResultField());
  EXPECT_EQ(Bledy(u.N()), (TBledy{{errInfo, "Program obliczył kwotę w poz. " + u.N()->NumerPola() +
                                                " zgodnie z interpretacją opisaną w pliku "
                                                "pomocy."}}));

  // With a refund: the costs left from the earlier years less this year's
  // deduction, 8 000,00 − 5 000,00 = 3 000,00; not below 0 (3 000,00 < 5 000,00).
  br->DoZwrotu->SetValue(Zlote(1000));
  // DoOdliczenia still holds 20 000,00, so a result of 3 000,00 instead of 15 000,00 shows that
  // the refund changes the starting amount.
  br->ZPoprzednichLat->SetValue(Zlote(8000));
  u.Licz();
  EXPECT_EQ(u.N()->Value(), Zlote(3000));
  br->ZPoprzednichLat->SetValue(Zlote(3000));
  u.Licz();
  EXPECT_EQ(u.N()->Value(), 0);
}

TEST(UlgaBadawczoRozwojowa2017, TheCountAndTheRefundBoxUseTheWordingOf2017) {
  UlgaBR2017 u;
  TPITBR* br = u.DodajPITBR();
  br->DoZwrotu->SetValue(Zlote(1000));
  // Only one PIT/BR is attached, so a typed count of 2 must be reported.
  u.pit->PIT36_IloscPITBR->SetValue(2);
  u.Sprawdz();
  EXPECT_EQ(Bledy(u.pit->PIT36_IloscPITBR),
            (TBledy{{errHigh,
                     "Podano liczbę załączników niezgodną z ilością faktycznie "
                     "załączonych PIT/BR do tego PIT-36."}}));
  // The box is left unticked while the annex carries a refund of 1 000,00, and the message has to
  // name both positions.
  TPFLogiczne* zwrot = u.pit->DodatkoweInformacje->GetDodatkoweInformacje(1)
                           ->PIT36_InfDodatZwrotNiewykorzystOdliczArt26ea;
  EXPECT_EQ(Bledy(zwrot),
            (TBledy{{errLow, "Nie zaznaczono kwadratu w poz. " + zwrot->NumerPola() +
                                 " a na pierwszym PIT/BR podatnika podano kwotę w poz. " +
                                 br->DoZwrotu->NumerPola() + "."}}));
}

}  // namespace
}  // namespace ulga_br_2017
}  // namespace calc::test::rozliczenie
