// The PIT/ZG of a 2017 return is the 2017 form, without the art. 27 ust. 8
// business revenue and the unregistered activity, and reaches the program
// through the map of that form: its positions from the business income on
// are one lower than in 2018 and its sub-positions are lettered without
// gaps. The PIT/M map is the same in both years.
#include <gtest/gtest.h>

#include "calc/forms/pitm/pitm.h"
#include "calc/forms/pitzg/pitzg.h"
#include "calc/maps/annex_maps.h"
#include "calc/transfer/items/check_box_groups.h"
#include "support/transfer_map_rows.h"
#include "tests/calc/maps/annex_map_test_support.h"

namespace calc::test::maps2017 {
namespace {

using calc::test::maps::SprawdzWierszeFormularza;
using calc::test::maps::TWierszFormularza;
using calc::test::maps::ZalacznikiPIT36;

const TWierszFormularza kWierszePITZG2017[] = {
    {"10", 10, "10", "PITZG.PITZG_PodatekSP.Kwota"},
    {"11", 11, "11", "PITZG.PITZG_ADochodDG.Kwota"},
    {"1011", 1011, "11a", "PITZG.PITZG_ADochodDG.PITZG_ppAPrzychDG.Kwota"},
    {"3014", 3014, "14c",
     "PITZG.PITZG_ADochodDzialOsob.PITZG_ppAKosztyDzialOsob_Art13Pkt5IloscPodm.Wyliczeniowy"},
    {"3014_1", 0, "14c_1",
     "PITZG.PITZG_ADochodDzialOsob.PITZG_ppAKosztyDzialOsob_Art13Pkt5IloscPodm."
     "ZJednegoStosunkuPrawnego.Logiczny"},
    {"5021", 5021, "21e",
     "PITZG.PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn."
     "PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_dochod.Logiczny"},
    {"1022", 1022, "22a",
     "PITZG.PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn."
     "PITZG_BCalyDochIPodatZPrawaUmozliwObliczUlgiAbolicyjn_podatek.Logiczny"},
    // Other sources: 23a to 23e, 24a to 24f, 25a to 25c.
    {"4023", 4023, "23d", "PITZG.PITZG_ADochodInneZrodlaIEmer.PITZG_pp6AInneZrodla.Kwota"},
    {"5023", 5023, "23e", "PITZG.PITZG_ADochodInneZrodlaIEmer.PITZG_pp7AInneZrodla.Kwota"},
    {"5024", 5024, "24e", "PITZG.PITZG_BDochodInneZrodlaIEmer.PITZG_pp7BInneZrodla.Kwota"},
    {"6024", 6024, "24f", "PITZG.PITZG_BDochodInneZrodlaIEmer.PITZG_pp8BInneZrodla.Kwota"},
    {"3025", 3025, "25c", "PITZG.PITZG_PodatekInneZrodlaIEmer.PITZG_pp3PodatekInneZrodla.Kwota"},
    {"26", 26, "26", "PITZG.PITZG_RazemPrzychArt27Ust8.Kwota"},
    {"34", 34, "34", "PITZG.PITZG_PodatekNieruchomosci.Kwota"},
};

TEST_F(ZalacznikiPIT36, ThePITZGOf2017IsBoundByTheMapOfItsForm) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITZG);
  ASSERT_NE(wrapper, nullptr);
  auto* zg = static_cast<TPITZG*>(wrapper->Form());
  ASSERT_EQ(zg->PIT36->DG->PITZG_APrzychDGArt27Ust8, nullptr);
  SprawdzWierszeFormularza(*wrapper, kWierszePITZG2017);
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaPITZG2017(), 0, *wrapper);
  // 1 to 34 but 7; five sub-positions fewer than in 2018.
  EXPECT_EQ(liczby.pozycje, 33);
  EXPECT_EQ(liczby.podpozycje, 83 - 5);
  EXPECT_EQ(liczby.kratki, 2 + 24);
  EXPECT_EQ(wrapper->ItemCount(), 137 + 2);
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{35}), nullptr);
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{6025}), nullptr);
  // Typed through the items, the business income of part A reaches the model.
  wrapper->FindItem("1011")->SetAsCurr(500000000);  // 11a: 50 000,00 zł revenue
  wrapper->FindItem("2011")->SetAsCurr(200000000);  // 11b: 20 000,00 zł costs
  EXPECT_EQ(zg->PIT36->DG->PITZG_ADochodDG->PITZG_ppAPrzychDG->Value(), 500000000);
  Przelicz();
  // 50 000,00 − 20 000,00 = 30 000,00
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{11})->GetAsCurr(), 300000000);
}

TEST_F(ZalacznikiPIT36, APITZGOf2017OfAPIT36StartsWithTheFirstChoicesTicked) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITZG);
  ASSERT_NE(wrapper, nullptr);
  for (const char* symbol : {"3008_1", "4008_1", "5008_1", "3009_1", "4009_1", "5009_1", "3014_1",
                             "5014_1", "7014_1", "3015_1", "5015_1", "7015_1", "5021", "1022"}) {
    TDataTransferItem* item = wrapper->FindItem(std::string_view(symbol));
    ASSERT_NE(item, nullptr) << symbol;
    EXPECT_TRUE(item->GetAsBool()) << symbol;
  }
  EXPECT_FALSE(wrapper->FindItem("3014_2")->GetAsBool());
  EXPECT_FALSE(wrapper->Form()->GetInitializing());
}

TEST_F(ZalacznikiPIT36, ThePITMOf2017IsBoundAsIn2018) {
  TDataTransferForm* wrapper = Zalacznik(TRodzajZalacznika::PITM);
  ASSERT_NE(wrapper, nullptr);
  ASSERT_TRUE(wrapper->Form()->Is<TPITM>());
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaPITM(), 0, *wrapper);
  EXPECT_EQ(liczby.pozycje, 53);
  EXPECT_EQ(liczby.kratki, 2);
  wrapper->FindItem(std::uint16_t{6})->SetAsCurr(36000000);  // pension: 3 600,00 zł
  EXPECT_EQ(static_cast<TPITM*>(wrapper->Form())->PITM_PrzychRenty->Value(), 36000000);
}

}  // namespace
}  // namespace calc::test::maps2017
