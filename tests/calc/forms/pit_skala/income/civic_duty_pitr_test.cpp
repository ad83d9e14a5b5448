// The revenue of civic duties (art. 13 pkt 5 and 6) on the return when the
// person has two or more PIT-R: the person's taxable total over all PIT-R
// sources (each month's free amount counted once over all sources), not the
// PIT-11 revenue; while a PIT-11 shows such revenue without its PIT-R the
// sources cannot be told apart and nothing is taken.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "calc/engine/fields/sumator.h"
#include "calc/forms/info_returns/pit11.h"
#include "calc/forms/info_returns/pitr.h"
#include "calc/forms/pit_skala/income/domestic_subpositions.h"
#include "support/pit_skala_test_support.h"

namespace calc::test::pit_skala {
namespace {

// The calculated items of a position's adding machine: description, amount.
std::vector<std::pair<std::string, Currency>> PozycjeObliczone(TPoleFormularza* pPole) {
  std::vector<std::pair<std::string, Currency>> pozycje;
  for (int i = 0; i < pPole->Sumator()->Count(); ++i) {
    const TSumatorItem* item = pPole->Sumator()->GetItem(i);
    if (!item->Calculated()) continue;
    Currency kwota = 0;
    bool poza_zakresem = false;
    EXPECT_TRUE(SumatorItemAmount(item->Value(), kwota, poza_zakresem));
    pozycje.emplace_back(item->Description(), kwota);
  }
  return pozycje;
}

void Wyplata(TPITR* pPITR, int pMiesiac, Currency pKwota) {
  pPITR->Miesiac(pMiesiac)->KwWyplaconaKraj->SetValue(pKwota);
}

TEST(CzynnosciSpoleczne, TwoPITRGiveThePersonsTotalNotThePIT11Revenue) {
  Zeznanie z;
  z.pit->PITSkala_CzymJestem->SetValue(0);
  auto* pit11 = static_cast<TPIT11*>(z.zestaw->AddForm("TPIT11", kdPod));
  ASSERT_NE(pit11, nullptr);
  TPITR* zalaczony = pit11->VaxoR->AddPITR();
  ASSERT_NE(zalaczony, nullptr);
  Wyplata(zalaczony, 2, Zlote(4000));
  auto* wlasny = static_cast<TPITR*>(z.zestaw->AddForm("TPITR", kdPod));
  ASSERT_NE(wlasny, nullptr);
  Wyplata(wlasny, 2, Zlote(1000));
  z.zestaw.Licz();
  // The PIT-11 shows its own PIT-R's 4 000,00 ...
  ASSERT_EQ(pit11->CzynSpol->PrzychodCzynnSpolKraj->Value(), Zlote(4000));
  // ... the return the total of both sources: February 4 000 + 1 000 =
  // 5 000,00, no free amount.
  TPoleFormularza* przychod = z.pit->DochodyDzialOsob->GetDochody(1)
                                  ->PIT36PIT37_PrzychDzialOsob->PIT36PIT37_ppKrajPrzychDzialOsob;
  EXPECT_EQ(
      PozycjeObliczone(przychod),
      (std::vector<std::pair<std::string, Currency>>{{"Dane z PIT-11 lub/i PIT/R", Zlote(5000)}}));

  // A further PIT-11 with civic revenue and no PIT-R: nothing is taken.
  auto* bez_pitr = static_cast<TPIT11*>(z.zestaw->AddForm("TPIT11", kdPod));
  ASSERT_NE(bez_pitr, nullptr);
  bez_pitr->Zakres->Rozszerzony->Check();
  bez_pitr->CzynSpol->PrzychodCzynnSpolKraj->SetValue(Zlote(900));
  z.zestaw.Licz();
  EXPECT_TRUE(PozycjeObliczone(przychod).empty());
}

}  // namespace
}  // namespace calc::test::pit_skala
