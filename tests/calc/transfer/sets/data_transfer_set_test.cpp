// The data-transfer set of a return, used through IDataTransferSet as the
// program uses it, over the small test models.
#include "calc/transfer/sets/data_transfer_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/engine/tree/global_settings.h"
#include "calc/forms/set/form_set.h"
#include "calc/forms/set/person/person_node.h"
#include "calc/transfer/interface_calls.h"
#include "calc/transfer/sets/taxpayer_view.h"
#include "calc/transfer/transfer_params.h"
#include "calc/transfer/wrappers/holder_wrappers.h"
#include "calc/transfer/wrappers/transfer_maps.h"
#include "shared/data_transfer_set.h"
#include "support/transfer_test_models.h"

namespace calc::test::wrappers {
namespace {

using vaxo::IPtr;

// A set of a return held through its interface, as the program holds it.
struct ZestawTestowy {
  // The fields are initialised in declaration order, impl before intf. Swapping their declarations
  // would call DataTransferSetIntf through a pointer that is not set yet.
  explicit ZestawTestowy(vaxo::TDataTransfer_RodzajRozliczenia kind)
      : impl(NewDataTransferSet(kind)), intf(impl->DataTransferSetIntf()) {}
  // Splits the two routes the tests take: set->X reaches the implementation and its model,
  // set.intf->X goes through the interface the program uses.
  TDataTransferSet* operator->() const { return impl; }
  // A plain pointer with no release here: the set's lifetime rests on the reference in intf, so
  // impl is used only while intf is held.
  TDataTransferSet* impl;
  IPtr<vaxo::IDataTransferSet> intf;
};

// gtest builds a new fixture for each test, so no set, model or map carries over. The two fields
// are built before the test body runs and destroyed after its locals, so they outlive each
// ZestawTestowy made in a body.
struct DataTransferSet : ::testing::Test {
  TModeleTransferu modele;
  TMapyTestowe mapy;

  // Expects S_OK whether or not a return is found; "not there" is told by the empty pointer alone.
  // The check is an EXPECT because gtest's ASSERT macros need a void function.
  static IPtr<vaxo::IDataTransferPITSkala> PITSkala(ZestawTestowy& set, vaxo::TKogoDanePIT kogo,
                                                    bool create, vaxo::TPITSkalaRodzajPowiazan rp) {
    IPtr<vaxo::IDataTransferPITSkala> result;
    EXPECT_EQ(set.intf->GetPITSkala(kogo, create, rp, &result), vaxo::S_OK);
    return result;
  }
  static vaxo::TDataTransfer_CzymJestem CzymJest(vaxo::IDataTransferPITSkala* pit) {
    // Starts as "don't know", so a call that writes nothing cannot pass for PIT-36 or PIT-37.
    vaxo::TDataTransfer_CzymJestem what = vaxo::jestem_niewiem;
    EXPECT_EQ(pit->GetCzyJestem(&what), vaxo::S_OK);
    return what;
  }
  // Reading the list also empties it: a second call in a row gives nothing. A test therefore calls
  // this once to discard earlier changes and again to see the new ones. Sorting makes the
  // comparison independent of the order in which positions were recorded.
  static std::vector<std::uint16_t> Zmienione(vaxo::IDataTransferForm* form) {
    std::vector<std::uint16_t> numbers;
    EXPECT_EQ(form->GetCalcNrPolList(&numbers), vaxo::S_OK);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
  }
  // Amounts are whole numbers with four decimal places: 750000 is 75.00. The position must exist
  // on the form, as the found item is used directly. The starting -1 would be -0.0001, which no
  // test here expects.
  static vaxo::Currency Kwota(vaxo::IDataTransferForm* form, std::uint16_t nr) {
    vaxo::Currency value = -1;
    EXPECT_EQ(form->FindItem(nr)->GetAsCurr(&value), vaxo::S_OK);
    return value;
  }
};

// ---------------------------------------------------------------------------
// The PIT-36/PIT-37 getter

TEST_F(DataTransferSet, PITSkalaIsMadeAsAskedSwitchedWithNewItemsAndNotFoundAsTheOtherReturn) {
  ZestawTestowy set(vaxo::rrPodatnika);
  IPtr<vaxo::IDataTransferPITSkala> pit = PITSkala(set, vaxo::kogo_podatnika, true, vaxo::rp_PIT36);
  ASSERT_TRUE(pit);
  EXPECT_EQ(CzymJest(pit.get()), vaxo::jestem_PIT36);
  EXPECT_EQ(set->Zestaw()->GetCountWithoutCalcInvok(), 1);
  // Held to the end of the test, so the old item stays alive and its address cannot be given to
  // the new one; the comparison of the two pointers below depends on that.
  const IPtr<vaxo::IDataTransferItem> before = pit->FindItem(std::uint16_t{12});
  ASSERT_TRUE(before);

  // Asked again as a PIT-37: the same wrapper, switched, its items made anew.
  IPtr<vaxo::IDataTransferPITSkala> again =
      PITSkala(set, vaxo::kogo_podatnika, true, vaxo::rp_PIT37);
  EXPECT_EQ(again.get(), pit.get());
  EXPECT_EQ(CzymJest(pit.get()), vaxo::jestem_PIT37);
  const IPtr<vaxo::IDataTransferItem> after = pit->FindItem(std::uint16_t{12});
  ASSERT_TRUE(after);
  EXPECT_NE(after.get(), before.get());
  // Switching replaces the kind in place: a second form added beside the first would make this 2.
  EXPECT_EQ(set->Zestaw()->GetCountWithoutCalcInvok(), 1);

  // Without CreateNew the other return is not there; the same one, or either, is.
  EXPECT_FALSE(PITSkala(set, vaxo::kogo_podatnika, false, vaxo::rp_PIT36));
  EXPECT_EQ(PITSkala(set, vaxo::kogo_podatnika, false, vaxo::rp_PIT37).get(), pit.get());
  EXPECT_EQ(PITSkala(set, vaxo::kogo_podatnika, false, vaxo::rp_Default).get(), pit.get());
  // The refused search for a PIT-36 above must not have switched the return back as a side effect.
  EXPECT_EQ(CzymJest(pit.get()), vaxo::jestem_PIT37);
}

// A joint return has one PIT-37 for both persons, so asking for the spouse's gives the taxpayer's
// wrapper. For forms a person has once, an index above 0 gives nothing, even with creation asked
// for.
TEST_F(DataTransferSet, GetPITGivesTheJointReturnForTheSpouseAndOnlyIndexZeroOfSingleReturns) {
  ZestawTestowy joint(vaxo::rrMalzonkowRazem);
  IPtr<vaxo::IDataTransferForm> forSpouse;
  ASSERT_EQ(joint.intf->GetPIT(vaxo::PIT37, vaxo::kogo_malzonka, 0, true, &forSpouse), vaxo::S_OK);
  // Asked without creation, so what comes back can only be the form the spouse's request has just
  // made.
  IPtr<vaxo::IDataTransferPITSkala> taxpayers =
      PITSkala(joint, vaxo::kogo_podatnika, false, vaxo::rp_Default);
  ASSERT_TRUE(taxpayers);
  // Both sides are taken as the same interface before comparing, since two interfaces of one
  // object may have different addresses.
  EXPECT_EQ(forSpouse.As<vaxo::IDataTransferPITSkala>().get(), taxpayers.get());
  vaxo::TKogoDane_transfer kogo = vaxo::kdtUndef;
  EXPECT_EQ(forSpouse->KogoForm(&kogo), vaxo::S_OK);
  // The form reports the taxpayer as its person, although it was asked for as the spouse's.
  EXPECT_EQ(kogo, vaxo::kdtPod);

  ZestawTestowy single(vaxo::rrPodatnika);
  IPtr<vaxo::IDataTransferForm> second;
  // Index 1 is past the single PIT-38 a person can have. The answer is S_OK with an empty pointer,
  // not a failure.
  EXPECT_EQ(single.intf->GetPIT(vaxo::PIT38, vaxo::kogo_podatnika, 1, true, &second), vaxo::S_OK);
  EXPECT_FALSE(second);
  // A PIT/B is an attachment, reached in these tests through the wrapper of its PIT-36/PIT-37, so
  // this getter gives none even at index 0 with creation.
  EXPECT_EQ(single.intf->GetPIT(vaxo::PITB, vaxo::kogo_podatnika, 0, true, &second), vaxo::S_OK);
  EXPECT_FALSE(second);
  // Neither request may leave a form behind; this has to be checked before the next call, which
  // does add one.
  EXPECT_EQ(single->Zestaw()->GetCountWithoutCalcInvok(), 0);
  EXPECT_EQ(single.intf->GetPIT(vaxo::PIT38, vaxo::kogo_podatnika, 0, true, &second), vaxo::S_OK);
  // The general getter returns a plain form; the conversion shows that it really made a PIT-38
  // wrapper.
  EXPECT_TRUE(second.As<vaxo::IDataTransferPIT38>());
}

// ---------------------------------------------------------------------------
// Other getters

TEST_F(DataTransferSet, IndexedGettersAddEveryMissingFormWithTheVersionOfTheGetter) {
  ZestawTestowy set(vaxo::rrPodatnika);
  IPtr<vaxo::IDataTransferPIT11> third;
  // The set is empty, so asking for index 2 fills places 0, 1 and 2: three forms from one call.
  ASSERT_EQ(set.intf->GetPIT11_23(vaxo::kogo_podatnika, 2, true, &third), vaxo::S_OK);
  ASSERT_TRUE(third);
  const auto& made = set->Wrappery(TPozycjaZestawu::PIT11_23, vaxo::kogo_podatnika);
  ASSERT_EQ(made.size(), 3u);
  for (TDataTransferForm_* wrapper : made) {
    EXPECT_EQ(wrapper->GetFormIndex(), 2);  // each is made with the index asked for
    // The version comes from the getter's name, 23 here and 24 below, though both getters return
    // the same interface type.
    EXPECT_EQ(wrapper->Formularz()->Version(), "23");
  }
  EXPECT_EQ(third->GetFormIndex(), 2);

  IPtr<vaxo::IDataTransferPIT11> newer;
  // Version 24 has its own list, so index 0 is free there despite the three forms of version 23,
  // and a new one is made.
  ASSERT_EQ(set.intf->GetPIT11_24(vaxo::kogo_podatnika, 0, true, &newer), vaxo::S_OK);
  EXPECT_EQ(set->Wrappery(TPozycjaZestawu::PIT11_24, vaxo::kogo_podatnika)
                .front()
                ->Formularz()
                ->Version(),
            "24");
  // Three forms of version 23 and one of version 24 share the return's one collection.
  EXPECT_EQ(set->Zestaw()->GetCountWithoutCalcInvok(), 4);

  IPtr<vaxo::IDataTransferPIT11> none;
  // Index 3 is one past the last of the three (0 to 2); without creation that is simply "not
  // there".
  EXPECT_EQ(set.intf->GetPIT11_23(vaxo::kogo_podatnika, 3, false, &none), vaxo::S_OK);
  EXPECT_FALSE(none);
  // A negative index gives nothing even with creation asked for, and the count below stays at 4.
  EXPECT_EQ(set.intf->GetPIT11_23(vaxo::kogo_podatnika, -1, true, &none), vaxo::S_OK);
  EXPECT_FALSE(none);
  EXPECT_EQ(set->Zestaw()->GetCountWithoutCalcInvok(), 4);
}

TEST_F(DataTransferSet, AFormTheReturnRefusesFailsWithTheReason) {
  ZestawTestowy set(vaxo::rrPodatnika);
  IPtr<vaxo::IDataTransferPIT38> pit;
  // An individual return takes no forms of the spouse. Unlike an index out of range, this refusal
  // is reported as a failure, and LastError joins the form's name with the return's reason.
  EXPECT_EQ(set.intf->GetPIT38(vaxo::kogo_malzonka, true, &pit), vaxo::E_FAIL);
  EXPECT_EQ(LastError(),
            "Nie można utworzyć formularza PIT-38: Niedozwolone tworzenie formularzy małżonka w "
            "rozliczeniu tego rodzaju");
  EXPECT_FALSE(pit);
  // A getter without CreateNew never fails for a missing form.
  EXPECT_EQ(set.intf->GetPIT38(vaxo::kogo_malzonka, false, &pit), vaxo::S_OK);
  EXPECT_FALSE(pit);
}

// The wrapper's lifetime governs the form's: a caller has to hold the pointer for as long as the
// form should stay, unless NoRemoveForms is on.
TEST_F(DataTransferSet, AWrapperTheProgramLetsGoOfTakesItsFormOutOfTheReturn) {
  ZestawTestowy set(vaxo::rrPodatnika);
  {
    // The inner block is the point of the test: its closing brace drops the only reference the
    // test holds.
    IPtr<vaxo::IDataTransferPIT38> pit;
    ASSERT_EQ(set.intf->GetPIT38(vaxo::kogo_podatnika, true, &pit), vaxo::S_OK);
    EXPECT_EQ(set->Zestaw()->GetCountWithoutCalcInvok(), 1);
  }
  EXPECT_EQ(set->Zestaw()->GetCountWithoutCalcInvok(), 0);
  // The wrapper leaves the set's own list too, so a later request does not find a stale one.
  EXPECT_TRUE(set->Wrappery(TPozycjaZestawu::PIT38, vaxo::kogo_podatnika).empty());

  // With NoRemoveForms the form stays.
  set.intf->SetNoRemoveForms(true);
  {
    IPtr<vaxo::IDataTransferPIT38> pit;
    ASSERT_EQ(set.intf->GetPIT38(vaxo::kogo_podatnika, true, &pit), vaxo::S_OK);
  }
  // The count went from 0 to 1 and stayed there, although the pointer is gone just as before.
  EXPECT_EQ(set->Zestaw()->GetCountWithoutCalcInvok(), 1);
}

// Removal has two depths: with false the forms leave the return together with their attachments,
// with true only the wrapper leaves the set.
TEST_F(DataTransferSet, RemoveFormDeletesTheFormsOfTheWrapperAndItsAttachments) {
  ZestawTestowy set(vaxo::rrPodatnika);
  IPtr<vaxo::IDataTransferPITSkala> pit = PITSkala(set, vaxo::kogo_podatnika, true, vaxo::rp_PIT37);
  IPtr<vaxo::IDataTransferPITB> pitb;
  ASSERT_EQ(pit->GetDataTransferPITB(vaxo::kogo_podatnika, 0, true, &pitb), vaxo::S_OK);
  IPtr<vaxo::IDataTransferPIT38> pit38;
  ASSERT_EQ(set.intf->GetPIT38(vaxo::kogo_podatnika, true, &pit38), vaxo::S_OK);
  // The PIT-37 was added first, so it is item 0. The cast is unchecked and depends on that order.
  auto* model = static_cast<TPITSkala*>(set->Zestaw()->GetItem(0));
  // The PIT/B sits in the PIT-37's own list and not in the return's collection, which holds just
  // the PIT-37 and the PIT-38.
  ASSERT_EQ(model->VaxoB[0]->GetCountWithoutCalcInvok(), 1);

  // The collection's first form goes as well: left behind, it would keep a
  // new PIT-36/PIT-37 of the person from being added.
  ASSERT_EQ(set.intf->RemoveForm(pit.get(), false), vaxo::S_OK);
  EXPECT_EQ(set->Zestaw()->GetCountWithoutCalcInvok(), 1);
  EXPECT_EQ(set->Zestaw()->GetItem(0)->ClassName(), "TPIT38");
  // The test still holds the wrapper, so it can be asked, but it has no attachments left.
  EXPECT_EQ(pit->ChildFormCount(), 0);
  // FormCount counts the set's wrappers, not the forms of the collection: only the PIT-38's is
  // left.
  EXPECT_EQ(set.intf->FormCount(), 1);
  EXPECT_FALSE(PITSkala(set, vaxo::kogo_podatnika, false, vaxo::rp_Default));
  IPtr<vaxo::IDataTransferPITSkala> fresh =
      PITSkala(set, vaxo::kogo_podatnika, true, vaxo::rp_PIT37);
  EXPECT_TRUE(fresh);
  // The PIT-38 that stayed and the new PIT-37.
  EXPECT_EQ(set->Zestaw()->GetCountWithoutCalcInvok(), 2);

  // With OnlyTransfer the forms stay in the return.
  ASSERT_EQ(set.intf->RemoveForm(pit38.get(), true), vaxo::S_OK);
  EXPECT_EQ(set->Zestaw()->GetCountWithoutCalcInvok(), 2);
  // The set forgets the PIT-38's wrapper and keeps the new PIT-37's, while the collection above
  // still has both forms.
  EXPECT_EQ(set.intf->FormCount(), 1);
}

// ---------------------------------------------------------------------------
// Filling, calculating, reading back

TEST_F(DataTransferSet, APIT37FilledIsCalculatedAndReportsItsChangedPositionsAndErrors) {
  ZestawTestowy set(vaxo::rrPodatnika);
  IPtr<vaxo::IDataTransferPITSkala> pit = PITSkala(set, vaxo::kogo_podatnika, true, vaxo::rp_PIT37);
  ASSERT_TRUE(pit);
  Zmienione(pit.get());  // what the form's first calculation changed
  ASSERT_EQ(pit->FindItem(std::uint16_t{12})->SetAsCurr(1000000), vaxo::S_OK);  // 100.00
  ASSERT_EQ(pit->FindItem(std::uint16_t{13})->SetAsCurr(250000), vaxo::S_OK);   // 25.00
  ASSERT_EQ(set.intf->UpdateCalculations(), vaxo::S_OK);
  EXPECT_EQ(Kwota(pit.get(), 14), 750000);  // 100.00 - 25.00 = 75.00
  // Positions the user wrote are listed along with the result worked out from them.
  EXPECT_EQ(Zmienione(pit.get()), (std::vector<std::uint16_t>{12, 13, 14}));
  EXPECT_EQ(Zmienione(pit.get()), std::vector<std::uint16_t>{});  // read once
  EXPECT_EQ(pit->ErrorCount(), 0);

  // Costs above the revenue: the message names the printed positions.
  ASSERT_EQ(pit->FindItem(std::uint16_t{13})->SetAsCurr(1500000), vaxo::S_OK);  // 150.00
  ASSERT_EQ(set.intf->UpdateCalculations(), vaxo::S_OK);
  // The loss is kept with its sign at this position, not cut to zero.
  EXPECT_EQ(Kwota(pit.get(), 14), -500000);  // 100.00 - 150.00
  // Position 12 kept its value since the last reading, so it is not listed again.
  EXPECT_EQ(Zmienione(pit.get()), (std::vector<std::uint16_t>{13, 14}));
  ASSERT_EQ(pit->ErrorCount(), 1);
  IPtr<vaxo::IDataTransferError> error;
  ASSERT_EQ(pit->GetError(0, &error), vaxo::S_OK);
  EXPECT_EQ(error->GetText(), "Koszty z poz. 13 przekraczają przychód z poz. 12.");
  EXPECT_EQ(error->GetWeight(), vaxo::err_High);
}

// Plays the program's save and open: the first set is read into pairs of key and text and
// destroyed, then a second set is filled from the pairs alone and has to reach the same income.
TEST_F(DataTransferSet, SavedValuesLoadedIntoANewSetGiveTheSameResults) {
  // Declared outside the block, since the pairs and the income must outlive the first set.
  std::vector<std::pair<std::string, std::string>> saved;
  vaxo::Currency income = 0;
  {
    ZestawTestowy set(vaxo::rrPodatnika);
    IPtr<vaxo::IDataTransferPITSkala> pit =
        PITSkala(set, vaxo::kogo_podatnika, true, vaxo::rp_PIT37);
    // Text amounts use a decimal comma, and one decimal is enough: "234,5" below is 234.50.
    ASSERT_EQ(pit->FindItem(std::uint16_t{12})->SetAsString("1234,56"), vaxo::S_OK);
    ASSERT_EQ(pit->FindItem(std::uint16_t{13})->SetAsString("234,5"), vaxo::S_OK);
    ASSERT_EQ(pit->FindItem(std::uint16_t{20})->SetAsString("Kowalska"), vaxo::S_OK);
    ASSERT_EQ(set.intf->UpdateCalculations(), vaxo::S_OK);
    income = Kwota(pit.get(), 14);
    // The program saves what the user typed: the positions that are not
    // results of the calculation.
    for (std::int32_t i = 0; i < pit->ItemCount(); ++i) {
      IPtr<vaxo::IDataTransferItem> item = pit->GetItem(i);
      // Both start as true, so an answer that was never written would skip the item and show up in
      // the count of saved pairs.
      bool result = true, empty = true;
      ASSERT_EQ(item->IsResultField(&result), vaxo::S_OK);
      ASSERT_EQ(item->GetIsEmpty(&empty), vaxo::S_OK);
      if (result || empty || item->DataType() == vaxo::dtt_Bits) continue;
      std::string text;
      ASSERT_EQ(item->GetAsString(&text), vaxo::S_OK);
      saved.emplace_back(item->GetAnalytic(), text);
    }
  }
  // Positions 12, 13 and 20, the three typed above. Position 14 is a result and is left out.
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(income, 10000600);  // 1 234.56 - 234.50 = 1 000.06

  ZestawTestowy set(vaxo::rrPodatnika);
  // Switched on before the form is made, so that its creation and each write happen while loading.
  ASSERT_EQ(set.intf->SetLoadingData(true), vaxo::S_OK);
  bool loading = false;
  ASSERT_EQ(set.intf->GetLoadingData(&loading), vaxo::S_OK);
  EXPECT_TRUE(loading);
  IPtr<vaxo::IDataTransferPITSkala> pit = PITSkala(set, vaxo::kogo_podatnika, true, vaxo::rp_PIT37);
  for (const auto& [analytic, text] : saved)
    ASSERT_EQ(pit->FindItemByAnalytic(analytic)->SetAsString(text), vaxo::S_OK);
  // Ending the loading is enough to bring the result up to date: no UpdateCalculations follows,
  // yet position 14 is right below.
  ASSERT_EQ(set.intf->SetLoadingData(false), vaxo::S_OK);
  ASSERT_EQ(set.intf->GetLoadingData(&loading), vaxo::S_OK);
  EXPECT_FALSE(loading);
  EXPECT_EQ(Kwota(pit.get(), 14), income);
  // The loaded values count as the user's, not as results.
  bool result = true;
  ASSERT_EQ(pit->FindItem(std::uint16_t{12})->IsResultField(&result), vaxo::S_OK);
  EXPECT_FALSE(result);
  // The changed positions collected while loading ended include the result.
  const std::vector<std::uint16_t> changed = Zmienione(pit.get());
  // Only the presence of 14 is checked, as the list may hold other positions changed by loading.
  EXPECT_NE(std::find(changed.begin(), changed.end(), 14), changed.end());
}

TEST_F(DataTransferSet, AReceiptWrapperUpdatingItselfDoesNotStartASecondPass) {
  ZestawTestowy set(vaxo::rrPodatnika);
  IPtr<vaxo::IDataTransferPITSkala> pit = PITSkala(set, vaxo::kogo_podatnika, true, vaxo::rp_PIT37);
  IPtr<vaxo::IDataTransferUPOA> receipt;
  ASSERT_EQ(set.intf->GetUPOA(0, true, &receipt), vaxo::S_OK);
  ASSERT_TRUE(receipt);
  // Every listed wrapper asks the set to recalculate from inside the set's
  // own pass; the guard returns those calls at once.
  ASSERT_EQ(pit->FindItem(std::uint16_t{12})->SetAsCurr(50000), vaxo::S_OK);
  ASSERT_EQ(set.intf->UpdateCalculations(), vaxo::S_OK);
  // No costs are entered, so the income equals the revenue of 5.00.
  EXPECT_EQ(Kwota(pit.get(), 14), 50000);
}

// ---------------------------------------------------------------------------
// Switches, the kind, clearing

TEST_F(DataTransferSet, DefaultOrganisationOfBlanksIsEmptiedOtherTextsAreKeptAsGiven) {
  ZestawTestowy set(vaxo::rrPodatnika);
  ASSERT_EQ(set.intf->SetOPP_DefaultKRS("  0000012345 "), vaxo::S_OK);
  std::string krs;
  ASSERT_EQ(set.intf->GetOPP_DefaultKRS(&krs), vaxo::S_OK);
  // Blanks around real text are kept; only a text made of nothing but blanks counts as empty.
  EXPECT_EQ(krs, "  0000012345 ");
  ASSERT_EQ(set.intf->SetOPP_DefaultKRS(" \t "), vaxo::S_OK);
  EXPECT_TRUE(set->Zestaw()->OPP_DefaultKRS->Empty());
  ASSERT_EQ(set.intf->SetOPP_DefaultName("Fundacja"), vaxo::S_OK);
  std::string name;
  ASSERT_EQ(set.intf->GetOPP_DefaultName(&name), vaxo::S_OK);
  EXPECT_EQ(name, "Fundacja");
}

// Writing the value the switch already has must not send the return into recalculation; a real
// change must.
TEST_F(DataTransferSet, TheFullCheckIsWrittenOnlyWhenItChanges) {
  ZestawTestowy set(vaxo::rrPodatnika);
  IPtr<vaxo::IDataTransferPITSkala> pit = PITSkala(set, vaxo::kogo_podatnika, true, vaxo::rp_PIT37);
  // Leaves the income field calculated. Without this it would still be waiting, and the check
  // after the unchanged write could not tell the two cases apart.
  ASSERT_EQ(set.intf->UpdateCalculations(), vaxo::S_OK);
  TFormNode* income = static_cast<TPITSkala*>(set->Zestaw()->GetItem(0))->Dochod;
  ASSERT_FALSE(income->ToCalculate());
  ASSERT_EQ(set.intf->SetCheckAllErrors(false), vaxo::S_OK);  // the value it has
  EXPECT_FALSE(income->ToCalculate());
  ASSERT_EQ(set.intf->SetCheckAllErrors(true), vaxo::S_OK);
  // The change alone marks the field as waiting; no calculation has run since.
  EXPECT_TRUE(income->ToCalculate());
  bool all = false;
  ASSERT_EQ(set.intf->GetCheckAllErrors(&all), vaxo::S_OK);
  EXPECT_TRUE(all);
}

TEST_F(DataTransferSet, TheKindIsTheCollectionsAndAnotherKindStartsAnEmptyReturn) {
  ZestawTestowy set(vaxo::rrMalzonkowOsobno);
  vaxo::TDataTransfer_RodzajRozliczenia kind = vaxo::rrUndefined;
  ASSERT_EQ(set.intf->GetRodzajRozliczenia(&kind), vaxo::S_OK);
  EXPECT_EQ(kind, vaxo::rrMalzonkowOsobno);
  IPtr<vaxo::IDataTransferPIT38> pit;
  ASSERT_EQ(set.intf->GetPIT38(vaxo::kogo_malzonka, true, &pit), vaxo::S_OK);
  // Letting go takes the first PIT-38 out of the return, so the one made next, under
  // NoRemoveForms, is its only form.
  pit.reset();
  set.intf->SetNoRemoveForms(true);
  ASSERT_EQ(set.intf->GetPIT38(vaxo::kogo_malzonka, true, &pit), vaxo::S_OK);
  // Held across the change of kind, to show what an old item reads afterwards and to keep its
  // address from being reused by the new one.
  IPtr<vaxo::IDataTransferString> surname =
      set.intf->GetPodatnik(vaxo::kogo_podatnika)->GetNazwisko();
  ASSERT_EQ(surname->SetAsString("Nowak"), vaxo::S_OK);
  set.intf->SetNoRemoveForms(false);

  // The same kind changes nothing.
  ASSERT_EQ(set.intf->SetRodzajRozliczenia(vaxo::rrMalzonkowOsobno), vaxo::S_OK);
  // Still the one PIT-38: setting the same kind did not rebuild the return.
  EXPECT_EQ(set->Zestaw()->GetCountWithoutCalcInvok(), 1);

  // A different kind replaces the whole collection: forms and persons' data are lost, so a caller
  // sets the kind before filling in anything.
  ASSERT_EQ(set.intf->SetRodzajRozliczenia(vaxo::rrPodatnika), vaxo::S_OK);
  ASSERT_EQ(set.intf->GetRodzajRozliczenia(&kind), vaxo::S_OK);
  EXPECT_EQ(kind, vaxo::rrPodatnika);
  EXPECT_EQ(set->Zestaw()->GetCountWithoutCalcInvok(), 0);
  // The wrapper the program held lives on, detached and without a form.
  EXPECT_EQ(set.intf->FormCount(), 0);
  // The old item reads as empty; the view answers the new return's person.
  bool empty = false;
  ASSERT_EQ(surname->GetIsEmpty(&empty), vaxo::S_OK);
  EXPECT_TRUE(empty);
  IPtr<vaxo::IDataTransferString> renewed =
      set.intf->GetPodatnik(vaxo::kogo_podatnika)->GetNazwisko();
  EXPECT_NE(renewed.get(), surname.get());
  ASSERT_EQ(renewed->SetAsString("Nowak"), vaxo::S_OK);
  // Read from the new collection's person, which shows that the renewed item writes there.
  EXPECT_EQ(set->Zestaw()->Podatnicy->GetPodatnik(kdPod)->DaneIdentyfikacyjne->Nazwisko->Value(),
            "Nowak");
}

TEST_F(DataTransferSet, AfterClearTheSetHasNoReturnUntilAKindIsSet) {
  ZestawTestowy set(vaxo::rrPodatnika);
  IPtr<vaxo::IDataTransferPITSkala> pit = PITSkala(set, vaxo::kogo_podatnika, true, vaxo::rp_PIT37);
  ASSERT_EQ(set.intf->Clear(), vaxo::S_OK);
  // Until a kind is set again there is no collection, so nothing may be called through Zestaw() in
  // between.
  EXPECT_EQ(set->Zestaw(), nullptr);
  // Starts as a real kind, so the undefined one expected below must have been written by the call.
  vaxo::TDataTransfer_RodzajRozliczenia kind = vaxo::rrPodatnika;
  ASSERT_EQ(set.intf->GetRodzajRozliczenia(&kind), vaxo::S_OK);
  EXPECT_EQ(kind, vaxo::rrUndefined);
  EXPECT_FALSE(set->GetCalcEnabled());
  // Even with creation asked for, the answer is S_OK and no form: there is no return to add it to.
  EXPECT_FALSE(PITSkala(set, vaxo::kogo_podatnika, true, vaxo::rp_PIT37));
  IPtr<vaxo::IDataTransferPIT11> pit11;
  EXPECT_EQ(set.intf->GetPIT11_24(vaxo::kogo_podatnika, 0, true, &pit11), vaxo::S_OK);
  EXPECT_FALSE(pit11);
  // The held wrapper shows no form any more.
  EXPECT_EQ(ImplOf<TDataTransferForm>(pit.get())->Formularz(), nullptr);

  ASSERT_EQ(set.intf->SetRodzajRozliczenia(vaxo::rrMalzonkowRazem), vaxo::S_OK);
  // Setting a kind after Clear builds a new return, and forms can be made again.
  EXPECT_TRUE(PITSkala(set, vaxo::kogo_podatnika, true, vaxo::rp_PIT37));
}

TEST_F(DataTransferSet, SwitchesGoToTheReturn) {
  ZestawTestowy set(vaxo::rrPodatnika);
  ASSERT_EQ(set.intf->SetBuforDanychIdentyfikacyjnychAktywny(true), vaxo::S_OK);
  EXPECT_TRUE(set->Zestaw()->BuforDanychIdentyfikacyjnychAktywny());
  // The buffer synchronises the persons' identification data with their forms.
  TCalcPodatnik* spouse = set->Zestaw()->Podatnicy->GetPodatnik(kdMal);
  EXPECT_TRUE(spouse->DaneIdentyfikacyjne->Nazwisko->Synchronization());
  EXPECT_TRUE(spouse->UrzadSkarbowy->Synchronization());
  ASSERT_EQ(set.intf->SetBuforDanychIdentyfikacyjnychAktywny(false), vaxo::S_OK);
  // Switching the buffer off reaches the same fields again, so the setting is not one-way.
  EXPECT_FALSE(spouse->DaneIdentyfikacyjne->Nazwisko->Synchronization());

  ASSERT_EQ(set.intf->SetKomunikatyNaZakladcePodsumowaniaAktywne(true), vaxo::S_OK);
  bool on = false;
  ASSERT_EQ(set.intf->GetKomunikatyNaZakladcePodsumowaniaAktywne(&on), vaxo::S_OK);
  EXPECT_TRUE(on);
  ASSERT_EQ(set.intf->SetAsystentAktywny(true), vaxo::S_OK);
  EXPECT_TRUE(set->Zestaw()->GlobalSettings().AsystentAktywny());
  ASSERT_EQ(set.intf->SetAutoClearShortLock(false), vaxo::S_OK);
  ASSERT_EQ(set.intf->GetAutoClearShortLock(&on), vaxo::S_OK);
  // The variable still held true from the check of the messages switch, so false here comes from
  // this getter.
  EXPECT_FALSE(on);
  ASSERT_EQ(set.intf->GetRozliczPrzedsiebiorstwoWSpadku(&on), vaxo::S_OK);
  EXPECT_FALSE(on);
}

// Called back to fill a set's parameters: a name, the year it applies to and its value. The
// collection is passed as well but not needed here.
void MapaTestowaParametrow(TCustomDataTransferParams* AParams, TZestawFormularzy*) {
  AParams->Add("LimitDochodNiePowodujacyZaplatyPodatku", 2018, 8000);
}

TEST_F(DataTransferSet, TheParameterMapFillsTheParametersOfANewSet) {
  // Registered before the set is made, because the map is applied while a new set is being built.
  TRejestracjaMapyParametrow mapa(&MapaTestowaParametrow);
  ZestawTestowy set(vaxo::rrPodatnika);
  double value = 0;
  // Asked in lower case although the map gave mixed case: names are matched without regard to
  // case.
  ASSERT_EQ(set->Params()->GetDouble("limitdochodniepowodujacyzaplatypodatku", 2018, &value),
            vaxo::S_OK);
  EXPECT_EQ(value, 8000);
  ASSERT_EQ(set->Params()->GetDouble("LimitDochodNiePowodujacyZaplatyPodatku", 2017, &value),
            vaxo::S_OK);
  // The variable held 8000 from the call before, so a year with no entry answers S_OK and writes
  // 0.
  EXPECT_EQ(value, 0);
}

// ---------------------------------------------------------------------------
// The person views

TEST_F(DataTransferSet, ThePersonViewsShowTheRecordOfTheirPersonAndLiveWithTheSet) {
  ZestawTestowy set(vaxo::rrPodatnika);
  IPtr<vaxo::IPodatnik> spouse = set.intf->GetPodatnik(vaxo::kogo_malzonka);
  IPtr<vaxo::IPodatnik> taxpayer = set.intf->GetPodatnik(vaxo::kogo_podatnika);
  ASSERT_TRUE(spouse && taxpayer);
  EXPECT_NE(spouse.get(), taxpayer.get());

  // An individual return still has the spouse's (empty) record.
  IPtr<vaxo::IDataTransferString> surname = spouse->GetNazwisko();
  ASSERT_TRUE(surname);
  // Repeated calls give the same item, not a new one each time.
  EXPECT_EQ(spouse->GetNazwisko().get(), surname.get());
  ASSERT_EQ(surname->SetAsString("Kowalska"), vaxo::S_OK);
  TPodatnicy& persons = *set->Zestaw()->Podatnicy;
  EXPECT_EQ(persons.GetPodatnik(kdMal)->DaneIdentyfikacyjne->Nazwisko->Value(), "Kowalska");
  // Each view writes to its own person only: the taxpayer's surname stays empty.
  EXPECT_TRUE(persons.GetPodatnik(kdPod)->DaneIdentyfikacyjne->Nazwisko->Empty());

  // Letting go of every reference does not free a view.
  TPodatnik* view = set->GetPodatnik(vaxo::kogo_malzonka);
  spouse.reset();
  surname.reset();
  EXPECT_FALSE(view->IsDestroyed());
  EXPECT_EQ(set.intf->GetPodatnik(vaxo::kogo_malzonka)->GetNazwisko()->GetSymbol(), "");

  // The health split has a PIT-36L part; it is the third amount of its block.
  IPtr<vaxo::IDataTransferCurr> pit36l =
      taxpayer->GetKwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L();
  ASSERT_TRUE(pit36l);
  ASSERT_EQ(pit36l->SetAsCurr(12300), vaxo::S_OK);
  // Read from the taxpayer's record by the field's full name, so a view that picked another amount
  // of the block would fail here.
  EXPECT_EQ(persons.GetPodatnik(kdPod)
                ->PodzialSkladekZdrowotnychRazemPITWejsc
                ->KwSkladekZdrowotnychPITWejscZTegoOdliczNaPIT36L->Value(),
            12300);
  EXPECT_TRUE(taxpayer->GetKwotyTylkoNa36());
  EXPECT_TRUE(taxpayer->GetDataUrodzenia());
  EXPECT_TRUE(taxpayer->GetTen_urząd_wykaż_na_wspólnym_rozliczeniu_małżonków());
}

}  // namespace
}  // namespace calc::test::wrappers
