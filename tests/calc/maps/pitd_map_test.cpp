// The PIT/D map over the library's PIT/D model, added to a PIT-37 through
// the set as the program adds it.
#include <gtest/gtest.h>

#include <string>

#include "calc/forms/pit_skala/pit_skala.h"
#include "calc/forms/pitd/pitd.h"
#include "calc/maps/maps.h"
#include "calc/transfer/check_box_groups.h"
#include "calc/transfer/wrappers/holder_wrappers.h"
#include "calc/transfer/wrappers/set_forms.h"
#include "support/transfer_map_rows.h"
#include "support/transfer_test_set.h"

namespace calc::test::maps {
namespace {

// A PIT-37 with its PIT/D, both made through the set.
struct PITDZeznania : ::testing::Test {
  TestSet set;
  TDataTransferPITSkala* pit37 = [this] {
    set->SetinitializingValues(true);
    return static_cast<TDataTransferPITSkala*>(UtworzFormularzZestawu(
        *set.set, TRodzajFormularzaZestawu::PITSkala, kdPod, 0, {}, [](TDataTransferForm_& w) {
          static_cast<TDataTransferPITSkala&>(w).SetCzyJestem(vaxo::jestem_PIT37);
        }));
  }();
  TDataTransferForm* wrapper = pit37->GetPIT(vaxo::PITD, 0, true, vaxo::urpUspDefault);
  TPITD* form = wrapper != nullptr ? static_cast<TPITD*>(wrapper->Form()) : nullptr;
};

TEST_F(PITDZeznania, EveryRowOfThePITDMapIsFoundThroughTheWrapper) {
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form, static_cast<TPITSkala*>(pit37->Form())->VaxoD->GetItem(0));
  const TWierszeSprawdzone liczby = SprawdzWierszeCzesci(MapaPITD(), 0, *wrapper);
  EXPECT_EQ(liczby.pozycje, 35);
  EXPECT_EQ(liczby.kratki, 4);
  EXPECT_EQ(liczby.podpozycje, 14);
  // Each strike-out box made its own group.
  EXPECT_EQ(wrapper->ItemCount(), 53 + 4);
  EXPECT_EQ(MapaPITD().TablicaPozycji().size(), 53u);
}

TEST_F(PITDZeznania, ANumberedPositionWithoutCaptionReadsAsItsNumber) {
  TDataTransferItem* numer = wrapper->FindItem(std::uint16_t{1});
  ASSERT_NE(numer, nullptr);
  EXPECT_EQ(numer->GetAnalytic(), "PITD.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.NumerID.Tekst");
  EXPECT_EQ(numer->GetSymbol(), "1");
  EXPECT_EQ(numer->GetnrPola(), 1);
  EXPECT_EQ(numer->UserSymbol(), "");
  EXPECT_EQ(numer->GetUserSymbol(), "1");
}

TEST_F(PITDZeznania, SubPositionsTakeTheirParentsNumberAndTheirLetter) {
  TDataTransferItem* f = wrapper->FindItem("6010");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->GetnrPola(), 6010);
  EXPECT_EQ(f->GetUserSymbol(), "10f");
  EXPECT_EQ(f->ParentItem(), wrapper->FindItem(std::uint16_t{10}));
  ASSERT_NE(wrapper->FindItem("3027"), nullptr);
  EXPECT_EQ(wrapper->FindItem("3027")->GetUserSymbol(), "27c");
}

TEST_F(PITDZeznania, AStrikeOutBoxMakesItsGroup) {
  auto* grupa = dynamic_cast<TDataTransferBits*>(wrapper->FindItem("101"));
  ASSERT_NE(grupa, nullptr);
  EXPECT_EQ(grupa->GetUserSymbol(), "101");
  EXPECT_EQ(grupa->GetnrPola(), 101);
  EXPECT_EQ(grupa->GetAnalytic(),
            "PITD.Podatnik.DaneIdentyfikacyjneOsobyFizycznej.SkreslenieNIP.Logiczny_parent");
  auto* kratka = dynamic_cast<TDataTransferBool*>(wrapper->FindItem("101_1"));
  ASSERT_NE(kratka, nullptr);
  EXPECT_EQ(kratka->GetUserSymbol(), "skr.1/1");
  EXPECT_EQ(kratka->GetnrPola(), 0);
  EXPECT_EQ(kratka->Bits(), grupa);
  EXPECT_EQ(dynamic_cast<TDataTransferBool*>(wrapper->FindItem("104_1"))->Bits(),
            wrapper->FindItem("104"));
}

TEST_F(PITDZeznania, AValueWrittenThroughAnItemIsTheAnnexsField) {
  auto* osoba = form->PITD_DaneMalzonkow->Kolumna(2);
  wrapper->FindItem(std::uint16_t{14})->SetAsCurr(2500000);  // 250,00 zł
  auto* pole = static_cast<TPFKwotowe*>(osoba->GetChilds(0));
  EXPECT_EQ(pole->InputValue(), 2500000);
  wrapper->FindItem("1007")->SetAsBool(true);
  EXPECT_TRUE(form->PITD_OrzeczenieSeparacji->Value());
}

TEST_F(PITDZeznania, TheReliefTypedThroughItemsIsComputedByTheModel) {
  ASSERT_NE(form, nullptr);
  wrapper->FindItem("1010")->SetAsInt(2015);         // 10a: completion year
  wrapper->FindItem("2010")->SetAsCurr(4000000000);  // 10b: loan 400 000,00 zł
  wrapper->FindItem("3010")->SetAsCurr(100000000);   // 10c: interest 10 000,00 zł
  set->GetFormulDataList()->GlobalSettings().PerformCalculations();
  // 325 990 (the limit for a building completed in 2015) × 10 000 / 400 000 = 8 149,75
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{10})->GetAsCurr(), 81497500);
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{12})->GetAsCurr(), 81497500);
}

TEST(MapaPITD, OnAFormOfAnotherKindEveryRowWaits) {
  // A form of another kind has none of the annex's fields.
  TestSet set;
  TDataTransferForm_* pit =
      UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PITSkala, kdPod);
  EXPECT_EQ(MapaPITD().Oczekujace(0, pit->Form()).size(), 53u);
}

}  // namespace
}  // namespace calc::test::maps
