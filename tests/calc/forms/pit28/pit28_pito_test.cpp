// A PIT/O on the PIT-28 the set itself creates (no model of a test in its
// place) works out its caps and reliefs from the return's positions.
#include <gtest/gtest.h>

#include <utility>

#include "calc/forms/pito/pito.h"
#include "support/pit28_test_support.h"

namespace calc::test::ryczalt {
namespace {

TEST(PIT28PITO, APITOOnTheLibrarysPIT28ComputesItsReliefs) {
  ZeznaniePIT28 z;
  auto* pito = static_cast<pito::TPITO*>(z.pit->PIT28_VaxoO->AddPITO());
  ASSERT_NE(pito, nullptr);
  // The return's own totals, locked at the user's amounts.
  for (auto [pozycja, kwota] :
       {std::pair<TPFKwotowe*, Currency>{z.pit->PIT28_RazemOgolemPrzychody, Zlote(100000)},
        {z.pit->PIT28_Art17PrzychodyOgolem, Zlote(20000)},
        {z.pit->PIT28_StratyZLatUbieglych, Zlote(10000)}}) {
    pozycja->SetValue(kwota);
    pozycja->SetCalcLockByUser(true);
  }
  z.pit->PIT28_SkladkiZUS->PIT28_ppSkladkiZUS->SetValue(Zlote(5000));
  pito::TOdliczeniaOdDochodu* odliczenia =
      pito->PITO_OdliczeniaOdDochoduMalzonkow->GetOdliczeniaOdDochodu(1);
  pito::TPITO_WplatyNaIKZE* ikze = odliczenia->PITO_WplatyNaIKZE;
  ikze->PITO_ppWplatyNaIKZE->SetValue(Zlote(6000));
  z.Licz();
  // 100 000 + 20 000 − (10 000 + 5 000) = 105 000
  EXPECT_EQ(odliczenia->PITO_MaxKwOdliczeniaOdDochodu->Value(), Zlote(105000));
  // 6 % × (100 000 + 20 000) = 7 200
  EXPECT_EQ(odliczenia->PITO_Limit6ProcDarowizn->Value(), Zlote(7200));
  // 1.2 × 4 443 = 5 331,60, below the cap of 105 000
  EXPECT_EQ(ikze->Value(), Zlote(5331) + 6000);
  EXPECT_EQ(odliczenia->PITO_RazemOdliczeniaOdDochodu->Value(), Zlote(5331) + 6000);
  EXPECT_EQ(z.pit->PIT28_IloscPITO->Value(), 1);
}

}  // namespace
}  // namespace calc::test::ryczalt
