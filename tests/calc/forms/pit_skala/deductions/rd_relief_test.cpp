// The research and development relief of a PIT-36 (art. 26e): the costs
// shown on the person's first PIT/BR, this year's deduction up to the
// income after the earlier deductions, the costs left for the following
// years, and the request for a refund (art. 26ea).
#include "calc/forms/pit_skala/deductions/rd_relief.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/forms/pit_skala/deductions/income_deductions.h"
#include "support/pit_skala_settlement_test_support.h"

namespace calc::test::rozliczenie {
namespace ulga_br {
namespace {

// A PIT/BR stand-in with the amounts the return reads, by their class names.
VAXO_POZYCJA(TPITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG, TKwota2Nieujemna)
VAXO_POZYCJA(TPITBR_LacznaKwPodlegOdlicz, TKwota2Nieujemna)
VAXO_POZYCJA(TPITBR_KwArt26eaUst1I2, TKwota2Nieujemna)

class TPITBR : public TZalacznikKogoData {
  // Stands in for the PIT/BR attachment with just three amount fields, so a test can type the
  // figures that the relief reads. The node classes of those fields carry the names used by the
  // return, while the C++ members are short handles for the tests.
  VAXO_NODE_CLASS(TPITBR, TZalacznikKogoData)
 public:
  using TZalacznikKogoData::TZalacznikKogoData;
  // The base builds its own children first, then the three amounts are created as nodes under this
  // attachment. Until this has run the member pointers are null, so a test may use them only on an
  // attachment that is already initialized.
  void InitializeChilds() override {
    TZalacznikKogoData::InitializeChilds();
    KosztyWRoku = MakeNode<TPITBR_KwKosztKwalifikPodlegOdliczOgraniczDoKwDochDG>(this, "Koszty");
    Laczna = MakeNode<TPITBR_LacznaKwPodlegOdlicz>(this, "Łączna kwota");
    Art26ea = MakeNode<TPITBR_KwArt26eaUst1I2>(this, "Art. 26ea");
  }
  TKwota2Nieujemna* KosztyWRoku = nullptr;
  TKwota2Nieujemna* Laczna = nullptr;
  TKwota2Nieujemna* Art26ea = nullptr;
};

// Settlement for one return, with short accessors to the fields of the relief, all for person 1.
// Each test builds its own, so typed amounts, locks and answers do not carry over between tests.
struct UlgaBR : pit_skala::Rozliczenie {
  UlgaBR() : Rozliczenie(rroPodatnika, false) {}

  // Adds a PIT/B before the PIT/BR and hands back the latter. The static_cast makes no run-time
  // check: it relies on the attachment being the TPITBR registered through the pitbr member.
  TPITBR* DodajPITBR() const {
    EXPECT_NE(pit->VaxoB->GetVaxoB(1)->AddPITB(), nullptr);
    auto* br = static_cast<TPITBR*>(pit->VaxoBR->GetVaxoBR(1)->AddPITBR());
    EXPECT_NE(br, nullptr);
    return br;
  }
  TOdliczeniaOdDochoduOsoby* Blok() const { return Odliczenia(1); }
  TPIT36_KwKosztKwalifikWykazNaPITBR* K() const {
    return Blok()->PIT36_KwKosztKwalifikWykazNaPITBR;
  }
  TPIT36_OdliczZTytKosztKwalifikWRokuPodatk* R() const {
    return Blok()->PIT36_OdliczZTytKosztKwalifikWRokuPodatk;
  }
  TPIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8* N() const {
    return Blok()->PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8;
  }
  // Unlike the other accessors this one goes through Straty, not the deductions block. It returns
  // the general field type, so its amount is read through AsVariant().AsCurrency().
  TPoleFormularza* D() const { return Straty(1)->PIT36_DochodPoOdliczenCzesc; }
  TPIT36PIT37_OdliczeniaOdDochodu* O() const { return Blok()->PIT36PIT37_OdliczeniaOdDochodu; }
  // The deductions from income typed as the user's own (without a PIT/O the
  // program would compute none).
  void WpiszOdliczenia(Currency pKwota) const {
    O()->SetValue(pKwota);
    // The lock marks the amount as the user's, so that recalculation keeps it and the room for the
    // relief is known in advance.
    O()->SetCalcLockByUser(true);
  }
  void Sprawdz() const { zestaw.Sprawdz(false); }

  // Both members are built after the Rozliczenie base and destroyed before it, pitbr first. The
  // registration therefore covers the body of a test, but not the construction of the base.
  pit_skala::TestZalaczniki zalaczniki;
  TRejestracjaRodzajuZalacznika pitbr{TPITBR::StaticClass()};
};

TEST(UlgaBadawczoRozwojowa, TheDeductionIsTheCostsUpToTheIncomeLessTheDeductions) {
  UlgaBR u;
  u.PrzychodInny(1, Zlote(50000));
  TPITBR* br = u.DodajPITBR();
  br->KosztyWRoku->SetValue(Zlote(10000));
  u.WpiszOdliczenia(Zlote(45000));
  // Answering Tak has the program work out the deduction itself; no test types an amount into R
  // after this answer.
  u.R()->PIT36_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan->Tak->Check();
  u.Sprawdz();
  EXPECT_EQ(u.K()->Value(), Zlote(10000));
  // The income field still shows the full 50 000,00: the typed deductions are subtracted only when
  // the limit of the relief is worked out.
  EXPECT_EQ(u.D()->AsVariant().AsCurrency(), Zlote(50000));
  // 50 000,00 − 45 000,00 = 5 000,00 < 10 000,00
  EXPECT_EQ(u.R()->Value(), Zlote(5000));
  // The whole list of errors is compared, so an extra message fails the test too. Field numbers
  // are taken from the nodes, which keeps the expected text independent of the form's numbering.
  EXPECT_EQ(Bledy(u.R()),
            (TBledy{{errInfo, "Program obliczył maksymalną kwotę (tj. kwotę z poz. " +
                                  u.K()->NumerPola() + " ograniczył do limitu z poz. " +
                                  u.D()->NumerPola() + " pomniejszonego o kwotę z poz. " +
                                  u.O()->NumerPola() + ")."}}));

  // 50 000,00 − 30 000,00 = 20 000,00 ≥ 10 000,00: the costs as shown.
  u.WpiszOdliczenia(Zlote(30000));
  // The same return is checked again: the computed 5 000,00 must give way to the new result, and
  // the message about the limit must be replaced by the one about copying.
  u.Sprawdz();
  EXPECT_EQ(u.R()->Value(), Zlote(10000));
  EXPECT_EQ(Bledy(u.R()), (TBledy{{errInfo,
                                   "Program obliczył maksymalną kwotę (tj. przepisał "
                                   "kwotę z poz. " +
                                       u.K()->NumerPola() + ")."}}));
}

TEST(UlgaBadawczoRozwojowa, AnOwnDeductionAboveTheRoomOrMissingIsReported) {
  UlgaBR u;
  u.PrzychodInny(1, Zlote(50000));
  u.DodajPITBR()->KosztyWRoku->SetValue(Zlote(15000));
  u.WpiszOdliczenia(Zlote(40000));
  u.Sprawdz();
  auto* pytanie = u.R()->PIT36_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan;
  // With costs shown but neither an amount nor an answer given, two separate reports are due: one
  // on the deduction field and one on its question.
  EXPECT_EQ(Bledy(u.R()),
            (TBledy{{errLow,
                     "Nie podano kwoty odliczenia z tytułu kosztów kwalifikowanych w roku "
                     "podatkowym pomimo wypełnienia poz. " +
                         u.K()->NumerPola() +
                         ". Jeśli kwota nie podlega odliczeniu w roku podatkowym, wpisz "
                         "0,00."}}));
  EXPECT_EQ(Bledy(pytanie),
            (TBledy{{errLow, "Nie dokonano wyboru w poz. " + pytanie->NumerPola() + "."}}));
  // 12 000,00 > 50 000,00 − 40 000,00 = 10 000,00
  pytanie->Nie->Check();
  // The 12 000,00 lies below the costs of 15 000,00 but above the room of 10 000,00, so it is the
  // income limit alone that the amount breaks.
  u.R()->SetValue(Zlote(12000));
  u.Sprawdz();
  // An amount of the user's own is reported but not cut down to the limit.
  EXPECT_EQ(u.R()->Value(), Zlote(12000));
  EXPECT_EQ(Bledy(u.R()),
            (TBledy{{errHigh, "Odliczenie nie może przekroczyć kwoty z poz. " + u.D()->NumerPola() +
                                  " pomniejszonej o kwotę z poz. " + u.O()->NumerPola() + "."}}));
  EXPECT_EQ(pytanie->ErrorCount(), 0);
}

TEST(UlgaBadawczoRozwojowa, TheCostsLeftAreTheTotalLessThisYearsDeduction) {
  UlgaBR u;
  u.PrzychodInny(1, Zlote(50000));
  TPITBR* br = u.DodajPITBR();
  br->KosztyWRoku->SetValue(Zlote(5000));
  br->Laczna->SetValue(Zlote(20000));
  u.R()->PIT36_OdliczZTytKosztKwalifikWRokuPodatk_DodatkDzialan->Tak->Check();
  // This year's deduction and the costs left each have their own question, and both need Tak here
  // because the second result is computed from the first.
  u.N()->PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan->Tak->Check();
  u.Sprawdz();
  EXPECT_EQ(u.R()->Value(), Zlote(5000));
  // 20 000,00 − 5 000,00 = 15 000,00
  EXPECT_EQ(u.N()->Value(), Zlote(15000));
  EXPECT_TRUE(u.N()->GetIsResultField());
  EXPECT_EQ(Bledy(u.N()),
            (TBledy{{errInfo, "Program obliczył kwotę w poz. " + u.N()->NumerPola() +
                                  " jako różnicę kwot z poz. " + br->Laczna->NumerPola() +
                                  " PIT/BR podatnika i poz. " + u.R()->NumerPola() +
                                  " z PIT-36/PIT-36S."}}));
}

TEST(UlgaBadawczoRozwojowa, WithoutAPITBRTheCostsLeftCannotBeComputed) {
  UlgaBR u;
  u.N()->PIT36_KwKosztKwalifikDoOdliczWLatachNastepArt26eUst8_DodatkDzialan->Tak->Check();
  u.Licz();
  u.zestaw->SetCheckAllErrors(false);
  u.Licz();
  // The field stays empty instead of showing zero, since there is no total to subtract from.
  EXPECT_TRUE(u.N()->Empty());
  EXPECT_EQ(Bledy(u.N()),
            (TBledy{{errLow, "Nie załączono PIT/BR - program nie może obliczyć kwoty w poz. " +
                                 u.N()->NumerPola() + "."}}));
  EXPECT_TRUE(u.K()->Empty());
}

TEST(UlgaBadawczoRozwojowa, TheRefundRequestFollowsTheFirstPITBR) {
  UlgaBR u;
  TPFLogiczne* zwrot = u.pit->DodatkoweInformacje->GetDodatkoweInformacje(1)
                           ->PIT36_InfDodatZwrotNiewykorzystOdliczArt26ea;
  // The box and the amount on the PIT/BR must agree. The test walks one return through three
  // mismatches: ticked with no attachment, ticked with no amount, and an amount with the box
  // unticked.
  zwrot->SetValue(true);
  u.Sprawdz();
  EXPECT_EQ(Bledy(zwrot), (TBledy{{errLow, "Zaznaczono kwadrat w poz. " + zwrot->NumerPola() +
                                               " a nie dołączono do zestawu PIT/BR podatnika."}}));
  // The attachment is added with its amount left blank, so the report moves from the missing
  // PIT/BR to the missing amount.
  TPITBR* br = u.DodajPITBR();
  u.Sprawdz();
  EXPECT_EQ(Bledy(zwrot),
            (TBledy{{errLow, "Zaznaczono kwadrat w poz. " + zwrot->NumerPola() +
                                 " a na pierwszym PIT/BR podatnika nie podano kwoty w poz. " +
                                 br->Art26ea->NumerPola() + "."}}));
  // Both sides are flipped before the next check; changing just one of them would make the box and
  // the amount agree.
  zwrot->SetValue(false);
  br->Art26ea->SetValue(Zlote(1000));
  u.Sprawdz();
  EXPECT_EQ(Bledy(zwrot),
            (TBledy{{errLow, "Nie zaznaczono kwadratu w poz. " + zwrot->NumerPola() +
                                 ", a na pierwszym PIT/BR podatnika podano kwotę w poz. " +
                                 br->Art26ea->NumerPola() + "."}}));
}

}  // namespace
}  // namespace ulga_br
}  // namespace calc::test::rozliczenie
