// The year-independent part of a data-transfer set: its list of wrappers,
// its switches and its searches.
#include <gtest/gtest.h>

#include <string>

#include "calc/transfer/wrappers/set_forms.h"
#include "shared/data_transfer_set.h"
#include "shared/data_transfer_wrappers.h"
#include "support/transfer_test_items.h"
#include "support/transfer_test_models.h"
#include "support/transfer_test_set.h"

namespace calc::test::wrappers {
namespace {

using vaxo::IPtr;
using K = TRodzajFormularzaZestawu;

// The set has to be declared ahead of intf, because members are initialized in the order of their
// declaration and intf is taken from the set. It is a borrowed pointer, good for as long as the
// fixture's set lives.
struct CustomSet : ::testing::Test {
  TModeleTransferu modele;
  TMapyTestowe mapy;
  TestSet set{rroMalzonkowOsobno};
  vaxo::ICustomDataTransferSet* intf = set.intf.get();

  // The returned pointer is what counts as the program holding the wrapper. A test that drops it
  // leaves the wrapper in the list but open to removal by RemoveFormWithoutDataTransfer.
  IPtr<vaxo::IDataTransferForm> Make(K kind, TKogoDane kogo) {
    return IPtr<vaxo::IDataTransferForm>(UtworzFormularzZestawu(*set.set, kind, kogo)->FormIntf());
  }
};

// Attachments are listed along with main forms, in the order of creation here: the PIT/B made
// through the taxpayer's form comes third. An index outside the list, -1 or 3 with three wrappers,
// gives a null pointer.
TEST_F(CustomSet, TheListHoldsTheWrappersTheProgramCanReach) {
  IPtr<vaxo::IDataTransferForm> taxpayer = Make(K::PITSkala, kdPod);
  IPtr<vaxo::IDataTransferForm> spouse = Make(K::PIT38, kdMal);
  IPtr<vaxo::IDataTransferPITB> pitb;
  ASSERT_EQ(taxpayer.As<vaxo::IDataTransferPITSkala>()->GetDataTransferPITB(vaxo::kogo_podatnika, 0,
                                                                            true, &pitb),
            vaxo::S_OK);
  ASSERT_EQ(intf->FormCount(), 3);
  EXPECT_EQ(intf->GetForms(0), taxpayer);
  EXPECT_EQ(intf->GetForms(1), spouse);
  EXPECT_EQ(intf->GetForms(2).get(), static_cast<vaxo::IDataTransferForm*>(pitb.get()));
  EXPECT_FALSE(intf->GetForms(-1));
  EXPECT_FALSE(intf->GetForms(3));
}

// Both spouses have a form of the same kind, so one analytic matches twice, and the hits follow
// the order of the wrappers. A search without a hit also empties the list left by the previous
// one.
TEST_F(CustomSet, ItemsAreFoundAcrossTheWrappers) {
  IPtr<vaxo::IDataTransferForm> taxpayer = Make(K::PITSkala, kdPod);
  IPtr<vaxo::IDataTransferForm> spouse = Make(K::PITSkala, kdMal);
  vaxo::TDataTransferItems found;
  ASSERT_TRUE(intf->FindAllItemsByAnalytic("PIT37.Dochod", &found));
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->GetMainForm(), taxpayer);
  EXPECT_EQ(found[1]->GetMainForm(), spouse);
  EXPECT_FALSE(intf->FindAllItemsByAnalytic("PIT37.Nic", &found));
  EXPECT_TRUE(found.empty());
  // The first hit wins.
  EXPECT_EQ(intf->FindItemByAnalytic("PIT37.Dochod")->GetMainForm(), taxpayer);
  // Item identifiers lead into the wrapper whose form holds the field.
  auto* spouseModel = static_cast<TPITSkala*>(ImplOf<TDataTransferForm>(spouse.get())->Form());
  // An item identifier is the field's class name, "_id" and the field's own number. Unlike the
  // analytic it tells the two forms apart, so it must lead to the spouse's wrapper.
  const std::string id = "TKwota2_id" + std::to_string(spouseModel->Koszty->ID());
  IPtr<vaxo::IDataTransferItem> costs = intf->FindItemByItemID(id);
  ASSERT_TRUE(costs);
  EXPECT_EQ(costs->GetMainForm(), spouse);
  EXPECT_FALSE(intf->FindItemByItemID("TKwota2_id999999"));
  // A placeholder names its form and, spouses filing separately, the person.
  EXPECT_EQ(ExpandPozPlaceholders(set.set, "<poz_" + id + ">", pemNumberWithForm),
            "13 w PIT-37 małżonka");
}

TEST_F(CustomSet, AnAttachmentFindsItemsUpThroughItsParentsAndTheSet) {
  IPtr<vaxo::IDataTransferForm> taxpayer = Make(K::PITSkala, kdPod);
  IPtr<vaxo::IDataTransferForm> spouse = Make(K::PIT38, kdMal);
  IPtr<vaxo::IDataTransferPITB> pitb;
  ASSERT_EQ(taxpayer.As<vaxo::IDataTransferPITSkala>()->GetDataTransferPITB(vaxo::kogo_malzonka, 0,
                                                                            true, &pitb),
            vaxo::S_OK);
  auto* child = ImplOf<TDataTransferForm>(pitb.get());
  auto* model = static_cast<TPITSkala*>(ImplOf<TDataTransferForm>(taxpayer.get())->Form());
  const std::string id = "TKwota2_id" + std::to_string(model->Przychod->ID());
  // The plain search stays within the attachment and what hangs below it, so a field of the parent
  // is not found; the search in the set reaches it as position 12.
  EXPECT_EQ(child->FindItemByItemID(id), nullptr);
  ASSERT_NE(child->FindItemByItemIDInSet(id), nullptr);
  EXPECT_EQ(child->FindItemByItemIDInSet(id)->GetnrPola(), 12);
  // The parent also finds its child's items.
  TPFKwotowe* kwota = KwotaTestowaZalacznika(child->Form());
  ASSERT_NE(kwota, nullptr);
  const std::string childId = std::string(kwota->ClassName()) + "_id" + std::to_string(kwota->ID());
  EXPECT_EQ(ImplOf<TDataTransferForm>(taxpayer.get())->FindItemByItemID(childId),
            child->FindItem(std::uint16_t{1}));
}

// The fixture's own set makes no form here. The analytic is known just from the set destroyed at
// the end of the inner block, so what was learned must outlive that set. The lookup ignores case,
// and a failed one clears both outputs.
TEST_F(CustomSet, AnAnalyticIsKnownAfterItsSetIsGone) {
  {
    TestSet earlier(rroPodatnika);
    UtworzFormularzZestawu(*earlier.set, K::PITSkala, kdPod);
  }
  std::string symbol, className;
  ASSERT_TRUE(intf->FindByAnalytic("pit37.koszty", &symbol, &className));
  EXPECT_EQ(symbol, "13");
  EXPECT_EQ(className, "TDataTransferPITSkala");
  EXPECT_FALSE(intf->FindByAnalytic("PIT37.Nieznana", &symbol, &className));
  EXPECT_EQ(symbol, "");
  EXPECT_EQ(className, "");
}

TEST_F(CustomSet, TheSwitchesAreKept) {
  EXPECT_FALSE(intf->GetinitializingValues());
  EXPECT_FALSE(intf->GetNoRemoveForms());
  intf->SetinitializingValues(true);
  EXPECT_TRUE(intf->GetinitializingValues());
  // Items of its forms may take proposed values while it is on and the set
  // is not loading.
  IPtr<vaxo::IDataTransferForm> pit = Make(K::PIT38, kdPod);
  TDataTransferItem* amount = ImplOf<TDataTransferForm>(pit.get())->Add(
      1, static_cast<TPIT38*>(ImplOf<TDataTransferForm>(pit.get())->Form())->Kwota, "PIT38.Kwota");
  // Proposed values need both conditions, the switch on and the set not loading, so turning on
  // loading alone is enough to refuse them.
  EXPECT_TRUE(amount->InitValue());
  set->loading = true;
  EXPECT_FALSE(amount->InitValue());
  // Starts as true so that the false expected next must come from the call.
  bool all = true;
  ASSERT_EQ(intf->GetCheckAllErrors(&all), vaxo::S_OK);
  EXPECT_FALSE(all);
  ASSERT_EQ(intf->SetCheckAllErrors(true), vaxo::S_OK);
  ASSERT_EQ(intf->GetCheckAllErrors(&all), vaxo::S_OK);
  EXPECT_TRUE(all);
}

TEST_F(CustomSet, WrappersNobodyHoldsCanBeFreedAtOnce) {
  // The result is dropped on purpose: the wrapper is still counted among the two, but no interface
  // pointer holds it. The clean-up must take away just this one and leave the spouse's, which then
  // moves to index 0.
  UtworzFormularzZestawu(*set.set, K::PIT38, kdPod);
  IPtr<vaxo::IDataTransferForm> held = Make(K::PIT38, kdMal);
  ASSERT_EQ(intf->FormCount(), 2);
  ASSERT_EQ(intf->RemoveFormWithoutDataTransfer(), vaxo::S_OK);
  ASSERT_EQ(intf->FormCount(), 1);
  EXPECT_EQ(intf->GetForms(0), held);
  EXPECT_EQ(set->Zestaw().GetCountWithoutCalcInvok(), 1);
}

}  // namespace
}  // namespace calc::test::wrappers
