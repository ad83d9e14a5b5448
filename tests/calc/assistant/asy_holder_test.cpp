// The form holders inside the library: an annex made and let go of as an
// answer flips, the references the holders keep, and the form checks.
#include <gtest/gtest.h>

#include "calc/assistant/holders/holder.h"
#include "calc/assistant/messages/form_checks.h"
#include "calc/assistant/nodes/node_binding.h"
#include "calc/assistant/root/asystent.h"
#include "calc/forms/set/form_set.h"
#include "calc/transfer/sets/data_transfer_set.h"
#include "support/assistant_test_module.h"

namespace calc::assistant {
namespace {

using test::NewTestUlgaCol;
using test::TTestUlga;

std::int32_t AsyHolderRefs(vaxo::IInterface* intf) {
  intf->AddRef();
  return intf->Release();
}

vaxo::IPtr<vaxo::IDataTransferSet> NewAsyTestSet(vaxo::TDataTransfer_RodzajRozliczenia kind) {
  return vaxo::IPtr<vaxo::IDataTransferSet>(NewDataTransferSet(kind)->DataTransferSetIntf());
}

vaxo::IPtr<vaxo::IDataTransferPITSkala> AsyPITSkalaOf(vaxo::IDataTransferSet* set) {
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala;
  set->GetPITSkala(vaxo::kogo_podatnika, false, vaxo::rp_Default, &skala);
  return skala;
}

// A host's dialogs that count the references the assistant takes.
class TAsyCountingDialogs : public vaxo::TInterfacedObject<vaxo::IAsystentDialogs> {
 public:
  int Questions = 0;
  std::uint8_t Answer = 3;
  void Zarezerwowana1() noexcept override {}
  std::uint8_t PytanieOKonwersje(std::string_view, bool, bool) noexcept override {
    ++Questions;
    return Answer;
  }
  bool PytanieTakNie(std::string_view) noexcept override { return false; }
  std::uint8_t PytanieWybor(std::string_view) noexcept override { return 0; }
  void Komunikat(std::string_view) noexcept override {}
  std::uint8_t PytanieOOsobe(std::string_view, vaxo::TKogoDanePIT) noexcept override { return 0; }
  void Zarezerwowana7() noexcept override {}
  std::uint8_t Pytanie(std::string_view) noexcept override { return 0; }
};

TEST(AsyHolders, AnAnnexIsMadeAndLetGoOfAsTheAnswerFlipsLeavingNoReference) {
  vaxo::IPtr<vaxo::IDataTransferSet> set = NewAsyTestSet(vaxo::rrPodatnika);
  vaxo::IPtr<TAsyCountingDialogs> dialogs = vaxo::MakeInterfaced<TAsyCountingDialogs>();
  const std::int32_t set_refs = AsyHolderRefs(set.get());
  {
    TAsystent* root = NewAsystent();
    vaxo::IPtr<vaxo::IAsystent> asystent = IntfOf<vaxo::IAsystent>(root);
    asystent->SetAsystentDialogs(dialogs.get());
    EXPECT_EQ(dialogs->RefCount(), 2);
    TTestUlga* item = NewTestUlgaCol(root)->Add(kdPod);
    ASSERT_EQ(asystent->SetZestaw(set.get()), vaxo::S_OK);
    EXPECT_EQ(AsyHolderRefs(set.get()), set_refs + 1);
    ASSERT_EQ(asystent->Update(), vaxo::S_OK);
    EXPECT_FALSE(AsyPITSkalaOf(set.get())) << "nothing answered, no return made";

    // 760 zł of internet relief, on a PIT/O.
    ASSERT_EQ(IntfOf<vaxo::IAsyField>(item->Kwota)->SetAsVariant(vaxo::TAsyAmount{7'600'000}),
              vaxo::S_OK);
    ASSERT_EQ(IntfOf<vaxo::IAsyBoolean>(item->NaPITO)->SetValue(true), vaxo::S_OK);
    vaxo::IPtr<vaxo::IDataTransferPITSkala> skala = AsyPITSkalaOf(set.get());
    ASSERT_TRUE(skala);
    vaxo::TDataTransfer_CzymJestem czym{};
    skala->GetCzyJestem(&czym);
    EXPECT_EQ(czym, vaxo::jestem_PIT37);
    vaxo::IPtr<vaxo::IDataTransferPITO> pito;
    ASSERT_EQ(skala->GetDataTransferPITO(0, false, &pito), vaxo::S_OK);
    ASSERT_TRUE(pito);
    // Read back through the PIT/O's map.
    vaxo::IPtr<vaxo::IDataTransferItem> row = pito->FindItemByAnalytic(test::kUlgaInternetowaPITO);
    ASSERT_TRUE(row);
    vaxo::Currency value = 0;
    ASSERT_EQ(row->GetAsCurr(&value), vaxo::S_OK);
    EXPECT_EQ(value, 7'600'000);
    // The holder's reference beside ours.
    const std::int32_t pito_refs = AsyHolderRefs(pito.get());
    row.reset();
    pito.reset();
    skala.reset();

    // Flipped off: the PIT/O goes, and with it the PIT-37 the assistant made.
    ASSERT_EQ(IntfOf<vaxo::IAsyBoolean>(item->NaPITO)->SetValue(false), vaxo::S_OK);
    EXPECT_FALSE(AsyPITSkalaOf(set.get()));
    EXPECT_EQ(root->Holder()->Count(), 0);
    EXPECT_GE(pito_refs, 2);

    // And on again: made anew.
    ASSERT_EQ(IntfOf<vaxo::IAsyBoolean>(item->NaPITO)->SetValue(true), vaxo::S_OK);
    ASSERT_TRUE(AsyPITSkalaOf(set.get()));
    EXPECT_EQ(dialogs->Questions, 0) << "the return stays individual";
  }
  // The assistant went with its last reference and gave every one back.
  EXPECT_EQ(AsyHolderRefs(set.get()), set_refs);
  EXPECT_EQ(dialogs->RefCount(), 1);
  // The forms it made leave with it; the return is the user's again.
  EXPECT_FALSE(AsyPITSkalaOf(set.get()));
}

TEST(AsyHolders, TheUsersFormsAreHeldOnceAndEmptyOnesLetGoOf) {
  vaxo::IPtr<vaxo::IDataTransferSet> set = NewAsyTestSet(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &skala), vaxo::S_OK);
  vaxo::IPtr<vaxo::IDataTransferPITO> pito;
  ASSERT_EQ(skala->GetDataTransferPITO(0, true, &pito), vaxo::S_OK);
  const std::int32_t skala_refs = AsyHolderRefs(skala.get());
  const std::int32_t pito_refs = AsyHolderRefs(pito.get());
  {
    TAsystent* root = NewAsystent();
    vaxo::IPtr<vaxo::IAsystent> asystent = IntfOf<vaxo::IAsystent>(root);
    ASSERT_EQ(asystent->SetZestaw(set.get()), vaxo::S_OK);
    // One holder for the return and one for its annex, one reference each.
    ASSERT_EQ(root->Holder()->Count(), 1);
    THolder* holder = root->Holder()->GetItem(0);
    EXPECT_EQ(holder->Kind(), THPITSkala);
    ASSERT_EQ(holder->Count(), 1);
    EXPECT_EQ(holder->GetItem(0)->Kind(), THPITO);
    EXPECT_EQ(AsyHolderRefs(skala.get()), skala_refs + 1);
    EXPECT_EQ(AsyHolderRefs(pito.get()), pito_refs + 1);
    // Found, not made again.
    EXPECT_EQ(root->Holder()->FHolder(THPITSkala, kdPod, true, 0, vaxo::rp_Default), holder);
    EXPECT_EQ(holder->FHolder(THPITO, kdUndef, false, 0, vaxo::rp_Default), holder->GetItem(0));
    EXPECT_EQ(holder->FHolder(THPITD, kdUndef, false, 0, vaxo::rp_Default), nullptr);

    TKontrolaFormularza kontrola;
    EXPECT_TRUE(kontrola.CzyIstniejeFormularz(root->Holder(), THPITSkala, "PIT37", kdPod));
    EXPECT_FALSE(kontrola.CzyIstniejeFormularz(root->Holder(), THPITSkala, "PIT36", kdPod));
    EXPECT_EQ(kontrola.IleJestPITOP(root->Holder(), kdPod), 0);

    ASSERT_EQ(asystent->ReleseZestaw(), vaxo::S_OK);
    EXPECT_FALSE(asystent->GetZestaw());
    EXPECT_EQ(AsyHolderRefs(skala.get()), skala_refs);
    EXPECT_EQ(AsyHolderRefs(pito.get()), pito_refs);

    // A synchronisation lets go of forms without the user's data; the
    // user's own forms stay in the return while the user holds them.
    ASSERT_EQ(asystent->SetZestaw(set.get()), vaxo::S_OK);
    ASSERT_EQ(asystent->Update(), vaxo::S_OK);
    EXPECT_EQ(root->Holder()->Count(), 0);
    EXPECT_EQ(AsyHolderRefs(skala.get()), skala_refs);
    EXPECT_EQ(AsyPITSkalaOf(set.get()), skala);
  }
  EXPECT_EQ(AsyHolderRefs(skala.get()), skala_refs);
}

TEST(AsyHolders, AskingForAPIT37SwitchesAPIT36UnderANewHolder) {
  vaxo::IPtr<vaxo::IDataTransferSet> set = NewAsyTestSet(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT36, &skala), vaxo::S_OK);
  TAsystent* root = NewAsystent();
  vaxo::IPtr<vaxo::IAsystent> asystent = IntfOf<vaxo::IAsystent>(root);
  ASSERT_EQ(asystent->SetZestaw(set.get()), vaxo::S_OK);
  THolder* before = root->Holder()->PITSkala(kdPod);
  ASSERT_NE(before, nullptr);

  // rp_Default never switches.
  EXPECT_EQ(root->Holder()->FHolder(THPITSkala, kdPod, true, 0, vaxo::rp_Default), before);
  TKontrolaFormularza kontrola;
  EXPECT_TRUE(kontrola.CzyIstniejeFormularz(root->Holder(), THPITSkala, "PIT36", kdPod));

  THolder* after = root->Holder()->FHolder(THPITSkala, kdPod, true, 0, vaxo::rp_PIT37);
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(root->Holder()->Count(), 1);
  EXPECT_TRUE(kontrola.CzyIstniejeFormularz(root->Holder(), THPITSkala, "PIT37", kdPod));
  EXPECT_TRUE(kontrola.JakJestPITSkalaToUsun(root->Holder(), kdPod));
  EXPECT_EQ(root->Holder()->Count(), 0);
  EXPECT_FALSE(kontrola.JakJestPITSkalaToUsun(root->Holder(), kdPod));
}

TEST(AsyHolders, ANodeOfTheHeldReturnIsNamedByItsIdentifier) {
  vaxo::IPtr<vaxo::IDataTransferSet> set = NewAsyTestSet(vaxo::rrPodatnika);
  vaxo::IPtr<vaxo::IDataTransferPITSkala> skala;
  ASSERT_EQ(set->GetPITSkala(vaxo::kogo_podatnika, true, vaxo::rp_PIT37, &skala), vaxo::S_OK);
  TZestawFormularzy* model = ImplOf<TDataTransferSet>(set.get())->Zestaw();
  ASSERT_NE(model, nullptr);
  // A node of the return with an identifier and a caption of its own, the
  // first such one that a walk of the set meets.
  TFormNode* named = nullptr;
  std::vector<TFormNode*> stack{static_cast<TFormNode*>(model)};
  while (!stack.empty() && named == nullptr) {
    TFormNode* n = stack.back();
    stack.pop_back();
    if (n->ID() != 0 && !n->Caption().empty()) named = n;
    for (int i = n->ChildCount() - 1; i >= 0; --i) stack.push_back(n->GetChilds(i));
  }
  ASSERT_NE(named, nullptr);
  THZestaw holder(set.get());
  EXPECT_EQ(holder.Translate("TPITSkala", named->ID()), named->Caption());
  // The class name plays no part; an identifier no node has names nothing.
  EXPECT_EQ(holder.Translate("", named->ID()), named->Caption());
  EXPECT_EQ(holder.Translate("TPITSkala", -424242), "");
  THZestaw empty(nullptr);
  EXPECT_EQ(empty.Translate("TPITSkala", named->ID()), "");
}

TEST(AsyHolders, WithoutAReturnNothingIsMadeAndEveryKindIsAvailable) {
  TAsystent* root = NewAsystent();
  vaxo::IPtr<vaxo::IAsystent> asystent = IntfOf<vaxo::IAsystent>(root);
  EXPECT_EQ(root->Holder()->FHolder(THPITSkala, kdPod, true, 0, vaxo::rp_PIT37), nullptr)
      << "without a return nothing is made";
  EXPECT_EQ(root->Holder()->RodzajRozliczenia(), rroUndefined);
  root->Holder()->UpdateAvaibleRodzajRozliczenia();
  EXPECT_EQ(root->Holder()->AvaibleRodzajRozliczenia().size(), 4u);
}

}  // namespace
}  // namespace calc::assistant
