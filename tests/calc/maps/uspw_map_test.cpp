// The US/PW map over the library's payment order, added to a PIT-37 through
// the set as the program adds it.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/uspw/uspw.h"
#include "calc/maps/maps.h"
#include "calc/transfer/items/check_box_groups.h"
#include "calc/transfer/wrappers/annex_wrappers.h"
#include "calc/transfer/wrappers/holder_wrappers.h"
#include "calc/transfer/wrappers/set_forms.h"
#include "support/transfer_map_rows.h"
#include "support/transfer_test_set.h"

namespace calc::test::maps {
namespace {

// A PIT-37 with a payment order, both made through the set while it fills
// in initial values.
struct USPWZeznania : ::testing::Test {
  // Members are initialised in the order they stand, and pit37, wrapper and form each read the one
  // before, so the set has to come first.
  TestSet set;
  TDataTransferPITSkala* pit37 = [this] {
    // Initial values stay switched on for the whole test, since the fixture does not turn them off
    // again.
    set->SetinitializingValues(true);
    return static_cast<TDataTransferPITSkala*>(UtworzFormularzZestawu(
        *set.set, TRodzajFormularzaZestawu::PITSkala, kdPod, 0, {}, [](TDataTransferForm_& w) {
          // The scale return serves several kinds of form; the callback names it a PIT-37 as part
          // of making it.
          static_cast<TDataTransferPITSkala&>(w).SetCzyJestem(vaxo::jestem_PIT37);
        }));
  }();
  // The true asks for the order to be made when there is none. A false, used further down, merely
  // looks for one.
  TDataTransferUSPW* wrapper =
      static_cast<TDataTransferUSPW*>(pit37->ZalacznikUSPW(0, true, vaxo::urpUspDefault));
  // A missing wrapper leaves form null, so the tests can report it with an ASSERT instead of
  // crashing in the fixture.
  TUSPW* form = wrapper != nullptr ? static_cast<TUSPW*>(wrapper->Form()) : nullptr;
};

TEST_F(USPWZeznania, EveryRowOfTheUSPWMapIsFoundThroughTheWrapper) {
  ASSERT_NE(form, nullptr);
  // The wrapper must stand over the very object in the return's own list of orders, not over a
  // copy.
  EXPECT_EQ(form, static_cast<TPITSkala*>(pit37->Form())->USPWy->GetItem(0));
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaUSPW(), 0, *wrapper);
  // 01, 02, 03, 05, 06 (as 26), 07 ... 13, 14a, 14b
  EXPECT_EQ(liczby.pozycje, 14);
  // 05a, 05b, 06a, 06b
  EXPECT_EQ(liczby.podpozycje, 4);
  // 05a_1, 05a_2, 05b_1, 05b_2
  EXPECT_EQ(liczby.kratki, 4);
  // The three counts above add up to this: 14 positions, 4 subpositions and 4 boxes make 22, so no
  // row is left uncounted.
  EXPECT_EQ(wrapper->ItemCount(), 22);
  EXPECT_EQ(MapaUSPW().TablicaPozycji().size(), 22u);
  EXPECT_EQ(MapaUSPW().Blad(), "");
}

TEST_F(USPWZeznania, PositionSixIsBoundAsTwentySixWithItsTwoSources) {
  ASSERT_NE(wrapper, nullptr);
  // The cast picks the lookup by number. Six finds nothing because that position is bound under 26
  // and just shown as "06"; four has no row at all.
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{6}), nullptr);
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{4}), nullptr);
  TDataTransferItem* szesc = wrapper->FindItem(std::uint16_t{26});
  ASSERT_NE(szesc, nullptr);
  EXPECT_EQ(szesc->GetUserSymbol(), "06");
  // Subpositions are found by text: 1000 more than the parent is the "a" part and 2000 more the
  // "b" part, so 26 gives 1026 and 2026.
  TDataTransferItem* rachunek = wrapper->FindItem("1026");
  TDataTransferItem* slownie = wrapper->FindItem("2026");
  ASSERT_NE(rachunek, nullptr);
  ASSERT_NE(slownie, nullptr);
  EXPECT_EQ(rachunek->GetUserSymbol(), "06a");
  EXPECT_EQ(slownie->GetUserSymbol(), "06b");
  EXPECT_EQ(rachunek->ParentItem(), szesc);
  EXPECT_EQ(slownie->ParentItem(), szesc);
  EXPECT_EQ(slownie->GetAnalytic(),
            "USPW.USPW_NrRachunkuLubKwotaSlownie.USPW_ppKwotaSlownie.Tekst");
}

TEST_F(USPWZeznania, TheCaptionsAreThoseOfThePrintedOrder) {
  ASSERT_NE(wrapper, nullptr);
  // The first pair spells out its type so that the list's element type can be deduced; the braced
  // ones convert to it. Numbers 14 and 15 are the two halves of printed position 14.
  for (const auto& [nr, podpis] : {std::pair<std::uint16_t, const char*>{1, "01"},
                                   {2, "02"},
                                   {3, "03"},
                                   {5, "05"},
                                   {7, "07"},
                                   {9, "09"},
                                   {13, "13"},
                                   {14, "14a"},
                                   {15, "14b"}}) {
    TDataTransferItem* item = wrapper->FindItem(nr);
    ASSERT_NE(item, nullptr) << nr;
    EXPECT_EQ(item->GetUserSymbol(), podpis) << nr;
  }
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{14})->GetAnalytic(),
            "USPW.USPW_PieczecDataPodpisZobowiazanego.USPW_ppData.Data");
}

TEST_F(USPWZeznania, ThePaymentFormIsAGroupOfTwoBoxesUnderFive) {
  ASSERT_NE(wrapper, nullptr);
  // The cast gives null both for a missing item and for one that is not a group, so a single check
  // covers both.
  auto* grupa = dynamic_cast<TDataTransferBits*>(wrapper->FindItem("1005"));
  ASSERT_NE(grupa, nullptr);
  EXPECT_EQ(grupa->GetUserSymbol(), "05a");
  EXPECT_EQ(grupa->GetAnalytic(), "USPW.USPW_Kwota.USPW_ppFormaPlatnosci");
  EXPECT_EQ(grupa->ParentItem(), wrapper->FindItem(std::uint16_t{5}));
  auto* wplata = dynamic_cast<TDataTransferBool*>(wrapper->FindItem("1005_2"));
  ASSERT_NE(wplata, nullptr);
  EXPECT_EQ(wplata->GetUserSymbol(), "05a_2");
  // A box knows its group through Bits, while the group hangs under position 5 through ParentItem.
  EXPECT_EQ(wplata->Bits(), grupa);
  EXPECT_EQ(wrapper->FindItem("2005")->GetUserSymbol(), "05b");
}

TEST_F(USPWZeznania, ANewOrderWritesTheAmountInWordsInFull) {
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->USPW_Kwota->USPW_ppZapisKwotySlownie->PelnaKwotaSlownie->Value());
  EXPECT_FALSE(form->USPW_Kwota->USPW_ppZapisKwotySlownie->TrzyliterowaKwotaSlownie->Value());
}

TEST_F(USPWZeznania, TheCopyIsChosenThroughTheWrapper) {
  ASSERT_NE(wrapper, nullptr);
  // The fixture asked for the default copy, which comes out as the first.
  EXPECT_EQ(wrapper->GetCzyJestem(), vaxo::jestem_USPW1);
  wrapper->SetCzyJestem(vaxo::jestem_USPW2);
  EXPECT_EQ(wrapper->GetCzyJestem(), vaxo::jestem_USPW2);
  // Choosing a copy has to tick one box and clear the other, otherwise the form would claim to be
  // both.
  EXPECT_TRUE(form->CzymJestemUSPW->USP2->Value());
  EXPECT_FALSE(form->CzymJestemUSPW->USP1->Value());
  // Asked for as the second copy, the order is found; as the first, not.
  EXPECT_EQ(pit37->ZalacznikUSPW(0, false, vaxo::urpUsp2), wrapper);
  EXPECT_EQ(pit37->ZalacznikUSPW(0, false, vaxo::urpUsp1), nullptr);
  wrapper->SetCzyJestem(vaxo::jestem_USPW1);
  EXPECT_TRUE(form->CzymJestemUSPW->USP1->Value());
}

TEST_F(USPWZeznania, AnOrderMadeAsTheSecondCopyIsOne) {
  // Index 1 lies beside the fixture's order at index 0. The copy is given while the order is made,
  // without a later SetCzyJestem.
  auto* drugi = static_cast<TDataTransferUSPW*>(pit37->ZalacznikUSPW(1, true, vaxo::urpUsp2));
  ASSERT_NE(drugi, nullptr);
  EXPECT_EQ(drugi->GetCzyJestem(), vaxo::jestem_USPW2);
}

}  // namespace
}  // namespace calc::test::maps
