// The sub-positions of the 2017 build gathered from the information
// returns: the 50 % costs are capped at the limit of 2017 (art. 22 ust. 9a:
// 42 764 zł), and the art. 20 ust. 1 revenue comes from PIT-8C alone, the
// PIT-11 of 2017 having no such total.
#include <gtest/gtest.h>

#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pit8c.h"
#include "calc/forms/pit_skala/income/fifty_percent_costs.h"
#include "calc/forms/pit_skala/income/pit40a11a_amounts.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pit_skala {
namespace {

// Nothing is typed in the return itself: both cost amounts come from one PIT-11 and share one
// limit, so the cap has to be split between employment and rights.
TEST(ZbieranieZInformacji2017, TheFiftyPercentCostsAreCappedAtTheLimitOf2017) {
  Zeznanie z;
  z.pit->PITSkala_CzymJestem->SetValue(0);
  auto* pit11 = static_cast<TPIT11*>(z.zestaw->AddForm("TPIT11", kdPod));
  pit11->SPKraj->Przychod50ProcKosztySPKraj->SetValue(Zlote(60000));
  pit11->SPKraj->Koszty50ProcSPKraj->SetValue(Zlote(30000));
  // Both sources of the PIT-11 are marked as using percentage costs. The typed costs are exactly
  // half of the revenue: 30 000 of 60 000 here and 20 000 of 40 000 for the rights.
  pit11->SP->RodzajStosKosztSP->Procentowe->Check();
  pit11->PrAutor->PrzychodZKoszt50ProcPrAutorKraj->SetValue(Zlote(40000));
  pit11->PrAutor->Koszty50ProcPrAutorKraj->SetValue(Zlote(20000));
  pit11->PrAutor->RodzajStosKosztPrAutor->Procentowe->Check();
  z.zestaw.Licz();
  TDochodyStosunekPracy* praca = z.pit->DochodyStosunekPracy->GetDochody(1);
  TPIT36PIT37_Prawa* prawa = z.pit->DochodyPrawa->GetDochody(1);
  // 30 000 + 20 000 = 50 000 > 42 764: employment 42 764 × 30 000 / 50 000
  // = 25 658,40; rights 42 764 − 25 658,40 = 17 105,60
  EXPECT_EQ(praca->PIT36PIT37_KosztySP50Proc->PIT36PIT37_ppKosztySP50ProcKraj->Value(),
            Zlote(25658) + Zlote(4) / 10);
  // The rights get what employment leaves of the limit, so the two parts add up to it without a
  // rounding gap: 25 658,40 + 17 105,60 = 42 764,00.
  EXPECT_EQ(prawa->PIT36PIT37_KosztyPrawa50Proc->PIT36PIT37_ppKrajKosztyPrawa50Proc->Value(),
            Zlote(17105) + Zlote(6) / 10);
}

TEST(ZbieranieZInformacji2017, TheArt20RevenueComesFromPIT8C) {
  Zeznanie z;
  z.pit->PITSkala_CzymJestem->SetValue(0);
  auto* pit11 = static_cast<TPIT11*>(z.zestaw->AddForm("TPIT11", kdPod));
  // The PIT-11 is present with a revenue of its own to show that it adds nothing to the art. 20
  // revenue: the result is 2 500, not 3 500.
  pit11->SPKraj->PrzychodSP->SetValue(Zlote(1000));
  auto* pit8c = static_cast<TPIT8C*>(z.zestaw->AddForm("TPIT8C", kdPod));
  pit8c->PIT8C_InforPrzychodArt20Ust1[0]->PIT8C_KwPrzychodArt20Ust1->SetValue(Zlote(2500));
  z.zestaw.Licz();
  TPoleFormularza* przychod = z.pit->DochodyInneZrodla->GetDochody(1)
                                  ->PIT36PIT37_PrzychInneZrodla->PIT36PIT37_ppKrajPrzychInneZrodla;
  // Asserted, because the next line reads item 0. The single item keeps a description naming both
  // returns, although its amount comes from the PIT-8C here.
  ASSERT_EQ(przychod->Sumator()->Count(), 1);
  EXPECT_EQ(przychod->Sumator()->GetItem(0)->Description(), "Dane z PIT-8C i/lub PIT-11");
  EXPECT_EQ(static_cast<TPFKwotowe*>(przychod)->Value(), Zlote(2500));
}

}  // namespace
}  // namespace calc::test::pit_skala
