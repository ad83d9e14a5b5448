// The PIT/ZG annex of 2017: the same symbol and version, the older captions,
// no unregistered activity and no revenue under art. 27 ust. 8 of business,
// no PIT-36S; its income reaches the PIT-36 as in 2018.
#include <gtest/gtest.h>

#include "calc/forms/pitzg/pitzg.h"
#include "support/pit_skala_calc_test_support.h"

namespace calc::test::pit_skala {
namespace pitzg_2017 {

TEST(PITZG2017, TheOlderFormHasItsCaptionsAndNoUnregisteredActivity) {
  Rozliczenie r(rroPodatnika, false);
  auto* zg = static_cast<TPITZG*>(r.pit->VaxoZG->GetVaxoZG(1)->AddPITZG());
  ASSERT_NE(zg, nullptr);
  EXPECT_EQ(zg->Version(), "5b");
  EXPECT_EQ(zg->Panstwo->Caption(), "Państwo uzyskania dochodu");
  EXPECT_EQ(zg->PIT36->Caption(), "Dochody i podatek rozliczane w zeznaniu podatkowym PIT-36");
  EXPECT_EQ(zg->PIT36->StosunekPracy->PITZG_ADochodSP->Caption(),
            "Dochód, o którym mowa w art. 27 ust. 8 ustawy");
  EXPECT_EQ(zg->PIT36->DG->PITZG_APrzychDGArt27Ust8, nullptr);
  EXPECT_EQ(zg->PIT36->InneZrodla->PITZG_pp9AInneZrodla, nullptr);
  EXPECT_EQ(zg->PIT36->InneZrodla->PITZG_pp4PodatekDzialNierejestrArt20Ust1ba, nullptr);

  // Other income of 10 000 zł under the proportional deduction, 500 paid.
  zg->PIT36->InneZrodla->PITZG_pp7BInneZrodla->SetValue(Gr(1000000));
  zg->PIT36->InneZrodla->PITZG_pp3PodatekInneZrodla->SetValue(Gr(50000));
  r.PrzychodInny(1, Gr(3000000));
  r.Licz();
  EXPECT_EQ(zg->PIT36->PITZG_RazemPrzychArt27Ust9i9a->Value(), Gr(1000000));
  EXPECT_EQ(zg->PIT36->PITZG_RazemPodatekZaplaconyZaGranica->Value(), Gr(50000));
  // 30 000 + 10 000 = 40 000 taxed at the 2017 scale.
  EXPECT_EQ(r.Podstawa()->Value(), Gr(4000000));
}

}  // namespace pitzg_2017
}  // namespace calc::test::pit_skala
