// A form wrapper's exchange with the calculation (writes, changed positions,
// change flags, value snapshots, errors) and its life in the set.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/engine/fields/form_field.h"
#include "calc/transfer/forms/data_transfer_form.h"
#include "calc/transfer/items/check_box_groups.h"
#include "calc/transfer/wrappers/annex_wrappers.h"
#include "calc/transfer/wrappers/set_forms.h"
#include "shared/data_transfer_wrappers.h"
#include "support/transfer_test_items.h"
#include "support/transfer_test_models.h"
#include "support/transfer_test_set.h"

namespace calc::test::wrappers {
namespace {

using vaxo::IPtr;

constexpr vaxo::Currency kZl = 10000;  // one złoty in units of 1/10000

// The members are built in this order and depend on it: the wrapper is made in the set, intf holds
// it, and reading the initial list empties it so that tests start with no changed positions. The
// raw pointers wrapper and pit stay usable because intf is held for the whole test; releasing the
// last reference would remove the form.
struct ReturnExchange : ::testing::Test {
  TModeleTransferu modele;
  TMapyTestowe mapy;
  TestSet set;
  TDataTransferForm_* wrapper =
      UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PITSkala, kdPod);
  IPtr<vaxo::IDataTransferForm> intf{wrapper->FormIntf()};
  TPITSkala* pit = static_cast<TPITSkala*>(wrapper->Form());
  // The first recalculation of a new form reports all of it.
  const std::vector<std::uint16_t> initial = wrapper->GetCalcNrPolList();

  // In these tests position 12 is the revenue, 13 the costs and 14 the income calculated from
  // them.
  IPtr<vaxo::IDataTransferCurr> Amount(std::uint16_t nr) {
    return Intf<vaxo::IDataTransferCurr>(wrapper->FindItem(nr));
  }
  bool Modified(vaxo::IDataTransferItem* item) {
    bool modified = false;
    EXPECT_EQ(item->GetModified(&modified), vaxo::S_OK) << LastMessage();
    return modified;
  }
  // Reading takes the list away: a second call with no edit between gives an empty one. Call it
  // once for each expectation, or keep the result.
  std::vector<std::uint16_t> Changed() {
    std::vector<std::uint16_t> numbers;
    EXPECT_EQ(intf->GetCalcNrPolList(&numbers), vaxo::S_OK) << LastMessage();
    return numbers;
  }
};

// One write is looked at from both sides: the model's field holds the value and marks it as
// external, and the item reports it as the user's.
TEST_F(ReturnExchange, AWriteReachesTheFieldAsAnOutsideChange) {
  IPtr<vaxo::IDataTransferCurr> revenue = Amount(12);
  ASSERT_EQ(revenue->SetAsCurr(1000 * kZl), vaxo::S_OK) << LastMessage();
  EXPECT_EQ(pit->Przychod->Value(), 1000 * kZl);
  EXPECT_EQ(pit->Przychod->LastUpdateBy(), lubExternal);
  vaxo::TDataTransferValueState state = vaxo::vs_undefined;
  ASSERT_EQ(revenue->GetValueState(&state), vaxo::S_OK);
  EXPECT_EQ(state, vaxo::vs_user);
  // What the program wrote is not a change to report back.
  EXPECT_FALSE(Modified(revenue.get()));
}

TEST_F(ReturnExchange, ACalculatedChangeIsModifiedUntilCleared) {
  // Clears the marks left from making the form, so what is marked later comes from the edits
  // below.
  ASSERT_EQ(intf->ClearModified(), vaxo::S_OK);
  IPtr<vaxo::IDataTransferCurr> income = Amount(14);
  ASSERT_EQ(Amount(12)->SetAsCurr(1000 * kZl), vaxo::S_OK);
  ASSERT_EQ(Amount(13)->SetAsCurr(300 * kZl), vaxo::S_OK);

  // The recalculation reports the positions it changed, once.
  const std::vector<std::uint16_t> changed = Changed();
  EXPECT_NE(std::find(changed.begin(), changed.end(), 14), changed.end());
  EXPECT_EQ(Changed(), std::vector<std::uint16_t>{});

  vaxo::Currency value = 0;
  ASSERT_EQ(income->GetAsCurr(&value), vaxo::S_OK);
  EXPECT_EQ(value, 700 * kZl);  // 1000 − 300 = 700
  vaxo::TDataTransferValueState state = vaxo::vs_undefined;
  ASSERT_EQ(income->GetValueState(&state), vaxo::S_OK);
  // A calculated value has the state vs_default, where a typed one has vs_user.
  EXPECT_EQ(state, vaxo::vs_default);
  EXPECT_TRUE(Modified(income.get()));
  bool any = false;
  ASSERT_EQ(intf->Modified(&any), vaxo::S_OK);
  EXPECT_TRUE(any);
  EXPECT_TRUE(Modified(income.get()));  // reading does not clear it

  ASSERT_EQ(income->ClearModified(), vaxo::S_OK);
  EXPECT_FALSE(Modified(income.get()));
  // Clearing the income alone is enough to make the form unmodified, because the typed positions
  // 12 and 13 were not marked.
  ASSERT_EQ(intf->Modified(&any), vaxo::S_OK);
  EXPECT_FALSE(any);

  // The next edit changes it again.
  ASSERT_EQ(Amount(13)->SetAsCurr(400 * kZl), vaxo::S_OK);
  // The list and the marks differ: 13 is listed although the program wrote it itself, while a
  // written item does not count as modified.
  EXPECT_EQ(Changed(), std::vector<std::uint16_t>({13, 14}));
  ASSERT_EQ(income->GetAsCurr(&value), vaxo::S_OK);
  EXPECT_EQ(value, 600 * kZl);  // 1000 − 400 = 600
  EXPECT_TRUE(Modified(income.get()));
  ASSERT_EQ(intf->ClearModified(), vaxo::S_OK);
  EXPECT_FALSE(Modified(income.get()));
}

// Symbols such as "15_2" are boxes of a group and have no number of their own. The group's number
// stands for them, once, at the place where its first box was met: 15_2, 6_1, 15_3 gives 15, 6.
TEST_F(ReturnExchange, AChangedBoxWithoutNumberReportsItsGroup) {
  wrapper->AddCalcItem(wrapper->FindItem("15_2"));
  wrapper->AddCalcItem(wrapper->FindItem("6_1"));
  wrapper->AddCalcItem(wrapper->FindItem("15_3"));
  EXPECT_EQ(Changed(), std::vector<std::uint16_t>({15, 6}));
}

// The cases share one wrapper and are not independent: each relies on the read at the end of the
// one before to empty the list. A new case may therefore go anywhere, but must keep that read.
TEST_F(ReturnExchange, ChangedPositionsAreListedOnceInFirstOrderAndAfreshAfterEachRead) {
  struct Case {
    const char* name;
    std::vector<std::string> added;  // item symbols, in order
    std::vector<std::uint16_t> expected;
  };
  const Case cases[] = {
      {"nothing", {}, {}},
      {"one", {"12"}, {12}},
      {"repeated", {"13", "12", "13", "12"}, {13, 12}},
      {"a group's boxes count once where first met",
       {"15_2", "12", "6_1", "15_3", "6_2"},
       {15, 12, 6}},
      // After a read, the same numbers are new again.
      {"the same again", {"6_1", "12", "15_2"}, {6, 12, 15}},
      {"a higher number after lower ones", {"12", "21", "13"}, {12, 21, 13}},
  };
  // Proves that the list is empty before the first case, which expects nothing.
  ASSERT_EQ(Changed(), std::vector<std::uint16_t>{});
  for (const Case& c : cases) {
    for (const std::string& symbol : c.added) {
      TDataTransferItem* item = wrapper->FindItem(symbol);
      // An assertion and not an expectation, since a null item would go straight into AddCalcItem.
      ASSERT_NE(item, nullptr) << c.name << ": " << symbol;
      wrapper->AddCalcItem(item);
    }
    EXPECT_EQ(Changed(), c.expected) << c.name;
  }
}

TEST_F(ReturnExchange, SwitchingCalculationOffForgetsTheChangedPositions) {
  // Gives the list something to forget; without it the empty result below would prove nothing.
  wrapper->AddCalcItem(wrapper->FindItem(std::uint16_t{12}));
  ASSERT_EQ(intf->SetCalcEnabled(false), vaxo::S_OK);
  // The test set counts the requests to switch calculation. Switching this form off makes none,
  // and switching it on makes two, so the count goes from 0 to 2.
  EXPECT_EQ(set->calc_switches, 0);
  EXPECT_EQ(Changed(), std::vector<std::uint16_t>{});
  // Switching it on asks the set to switch off and on again.
  ASSERT_EQ(intf->SetCalcEnabled(true), vaxo::S_OK);
  EXPECT_EQ(set->calc_switches, 2);
  bool enabled = false;
  ASSERT_EQ(intf->GetCalcEnabled(&enabled), vaxo::S_OK);
  EXPECT_TRUE(enabled);
}

TEST_F(ReturnExchange, AnItemListedAsItsOwnSubFieldIsClearedOnce) {
  TDataTransferItem* number = wrapper->FindItem(std::uint16_t{21});
  // The sub-field has the item's own number, so AddSubfield returns the item itself and the item
  // stands in its own list. Clearing and taking a snapshot must cope with that.
  ASSERT_EQ(number->AddSubfield("21", pit->Liczba, "PIT37.Liczba.Sama"), number);
  number->SetAsInt(5);
  // Set on the field and not through the item, so 6 after 5 counts as a change to report.
  pit->Liczba->SetValue(6);
  EXPECT_TRUE(number->GetModified());
  wrapper->ClearModified();
  EXPECT_FALSE(number->GetModified());
  // The snapshot lists it as its own sub-field too.
  const TFormValues values = wrapper->GetFormValues();
  EXPECT_EQ(std::count_if(values.begin(), values.end(),
                          [](const TRFormValue& v) { return v.nrPola == 21; }),
            1);
}

// The snapshot has 12 at 100 zł, 20 as "Kowalski" and 13 empty. Then 20 and 13 are changed and 12
// is not, so restoring must lock 20 and 13 and leave 12 unlocked.
TEST_F(ReturnExchange, RestoringValuesLocksExactlyTheDifferentOnes) {
  wrapper->FindItem(std::uint16_t{12})->SetAsCurr(100 * kZl);
  wrapper->FindItem(std::uint16_t{20})->SetAsString("Kowalski");
  const TFormValues saved = wrapper->GetFormValues();
  // The path must be present in the snapshot, because the search result is dereferenced at once.
  // The record is returned as a copy.
  const auto record = [&saved](const char* analytic) {
    return *std::find_if(saved.begin(), saved.end(),
                         [&](const TRFormValue& v) { return v.analitics == analytic; });
  };
  EXPECT_EQ(record("PIT37.Przychod").AsCurr, 100 * kZl);
  EXPECT_FALSE(record("PIT37.Przychod").IsEmpty);
  EXPECT_EQ(record("PIT37.Sekcja.Nazwisko").AsString, "Kowalski");
  EXPECT_TRUE(record("PIT37.Koszty").IsEmpty);

  wrapper->FindItem(std::uint16_t{20})->SetAsString("Nowak");
  wrapper->FindItem(std::uint16_t{13})->SetAsCurr(5 * kZl);
  wrapper->SetFormValues(saved, false, true);
  EXPECT_EQ(pit->Nazwisko->Value(), "Kowalski");
  EXPECT_TRUE(pit->Koszty->Empty());
  EXPECT_TRUE(pit->Nazwisko->CalcLock());
  EXPECT_TRUE(pit->Koszty->CalcLock());
  EXPECT_FALSE(pit->Przychod->CalcLock());
}

TEST_F(ReturnExchange, LocksAndRestoresGoByResultAndByChange) {
  ASSERT_EQ(Amount(12)->SetAsCurr(1000 * kZl), vaxo::S_OK);
  ASSERT_EQ(Amount(13)->SetAsCurr(300 * kZl), vaxo::S_OK);
  Changed();
  // Only the income is a result; check-box members are never counted.
  EXPECT_EQ(wrapper->SetCalcLockAllFields(true, false, true), 1);
  EXPECT_TRUE(pit->Dochod->CalcLock());
  EXPECT_FALSE(pit->Przychod->CalcLock());
  // 12, 13, 14, the groups 6 and 15, 20 and 21.
  EXPECT_EQ(wrapper->SetCalcLockAllFields(false, false, false), 7);
  EXPECT_FALSE(pit->Dochod->CalcLock());

  wrapper->ClearModified();
  // The marks were cleared just before, so a lock that goes by change finds nothing to count.
  EXPECT_EQ(wrapper->SetCalcLockAllFields(true, true, false), 0);
  // A change the program did not make through the items is undone.
  pit->Koszty->SetValue(500 * kZl);
  EXPECT_TRUE(wrapper->FindItem(std::uint16_t{14})->GetModified());  // 1000 − 500
  // The costs are restored; the income, computed again from them, is then
  // as it was and needs no restoring.
  EXPECT_EQ(wrapper->RestoreValuesFromBuffer(), 1);
  EXPECT_EQ(pit->Koszty->Value(), 300 * kZl);
  EXPECT_EQ(pit->Dochod->Value(), 700 * kZl);  // 1000 − 300 = 700
}

TEST_F(ReturnExchange, AMapRunsAgainOnEmptiedItems) {
  // Held across the clearing on purpose. The old item stays alive, so the new item for 12 can't
  // get the same address, and the comparison of the two pointers below means something.
  IPtr<vaxo::IDataTransferItem> old = intf->FindItem(std::uint16_t{12});
  wrapper->ClearItems();
  EXPECT_EQ(wrapper->ItemCount(), 0);
  EXPECT_EQ(wrapper->FindItem(std::uint16_t{12}), nullptr);
  // The held item is detached from the form, not destroyed with the list.
  EXPECT_FALSE(old->GetMainForm());
  MapaTestowaPITSkala(pit, wrapper);
  EXPECT_EQ(wrapper->ItemCount(), 12);
  EXPECT_NE(wrapper->FindItem(std::uint16_t{12}), ImplOf<TDataTransferItem>(old.get()));
  // The parts of the second run follow those of the first.
  EXPECT_EQ(wrapper->FormPartCount(), 2);
}

TEST_F(ReturnExchange, TheFormsErrorsNameThePrintedPositions) {
  ASSERT_EQ(Amount(12)->SetAsCurr(100 * kZl), vaxo::S_OK);
  // Costs of 300 against a revenue of 100 break the form's check, which gives the one error
  // expected.
  ASSERT_EQ(Amount(13)->SetAsCurr(300 * kZl), vaxo::S_OK);
  Changed();
  ASSERT_EQ(intf->ErrorCount(), 1);
  IPtr<vaxo::IDataTransferError> error;
  ASSERT_EQ(intf->GetError(0, &error), vaxo::S_OK);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->GetText(), "Koszty z poz. 13 przekraczają przychód z poz. 12.");
  EXPECT_EQ(error->GetWeight(), vaxo::err_High);
  IPtr<vaxo::IDataTransferError> none;
  // An index past the last error succeeds and gives an empty pointer, unlike GetChildForm, which
  // fails for an index out of range. Callers must test the pointer.
  ASSERT_EQ(intf->GetError(1, &none), vaxo::S_OK);
  EXPECT_FALSE(none);
}

TEST_F(ReturnExchange, TheReceiptTextIsKeptByTheForm) {
  ASSERT_EQ(intf->SetUPOData("Type=UPO"), vaxo::S_OK);
  EXPECT_EQ(pit->UPOData(), "Type=UPO");
  std::string text;
  ASSERT_EQ(intf->GetUPOData(&text), vaxo::S_OK);
  EXPECT_EQ(text, "Type=UPO");
  // A receipt page has no form to keep it in.
  TDataTransferForm_* page =
      UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::UPOA, kdPod);
  IPtr<vaxo::IDataTransferForm> pageIntf(page->FormIntf());
  // An empty text needs no place to be kept, so a page without a form accepts it and refuses just
  // the real one.
  EXPECT_EQ(pageIntf->SetUPOData(""), vaxo::S_OK);
  EXPECT_EQ(pageIntf->SetUPOData("Type=UPO"), vaxo::E_FAIL);
  EXPECT_EQ(LastMessage(), "Brak formularza do zapisu UPO.");
}

TEST_F(ReturnExchange, NamesAndCaptionsAreTheWrappers) {
  intf->SetAlias("Mój PIT");
  intf->SetUserCaption("Zeznanie");
  intf->SetFormSymbol("PIT37_24");
  EXPECT_EQ(intf->GetAlias(), "Mój PIT");
  EXPECT_EQ(intf->GetUserCaption(), "Zeznanie");
  EXPECT_EQ(intf->GetFormSymbol(), "PIT37_24");
  EXPECT_TRUE(intf->GetToInitValues());  // made by a getter
  vaxo::TKogoDane_transfer kogo = vaxo::kdtUndef;
  ASSERT_EQ(intf->KogoForm(&kogo), vaxo::S_OK);
  EXPECT_EQ(kogo, vaxo::kdtPod);
  IPtr<vaxo::IDataTransferForm> child;
  // The form has no children, so even index 0 is out of range.
  EXPECT_EQ(intf->GetChildForm(0, &child), vaxo::E_FAIL);
  EXPECT_EQ(LastMessage(), "Indeks listy poza zakresem (0)");
}

// ---------------------------------------------------------------------------
// Life

struct WrapperLife : ::testing::Test {
  TModeleTransferu modele;
  TMapyTestowe mapy;
  TestSet set;
  // Two counts are compared in these tests: this one holds the model's forms, while
  // set->FormCount() counts their wrappers. The reference is taken from set and so must be
  // declared after it.
  TZestawFormularzy& forms = set->Zestaw();
};

TEST_F(WrapperLife, ReleasingAWrapperRemovesItsForm) {
  IPtr<vaxo::IDataTransferForm> pit(
      UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PITSkala, kdPod)->FormIntf());
  // Taken while the form is alive and kept beyond it, to see what a detached item answers.
  IPtr<vaxo::IDataTransferItem> revenue = pit->FindItem(std::uint16_t{12});
  EXPECT_EQ(forms.GetCountWithoutCalcInvok(), 1);
  EXPECT_EQ(set->FormCount(), 1);

  // This is the last reference to the wrapper. Its end takes the wrapper out of the set and the
  // form out of the model, so both counts fall from 1 to 0.
  pit.reset();
  EXPECT_EQ(forms.GetCountWithoutCalcInvok(), 0);
  EXPECT_EQ(set->FormCount(), 0);
  // An item the program still holds belongs to no form and no field.
  EXPECT_FALSE(revenue->GetMainForm());
  bool empty = false;
  ASSERT_EQ(revenue->GetIsEmpty(&empty), vaxo::S_OK);
  EXPECT_TRUE(empty);
  IPtr<vaxo::IDataTransferCurr> amount = revenue.As<vaxo::IDataTransferCurr>();
  // A detached item can still be asked whether it is empty, but a write fails with a message
  // instead of being lost in silence.
  EXPECT_EQ(amount->SetAsCurr(kZl), vaxo::E_FAIL);
  EXPECT_EQ(LastMessage(), "Pozycja 12 nie jest już powiązana z polem formularza.");
}

TEST_F(WrapperLife, WhileTheSetKeepsFormsAReleasedWrapperLeavesItsForm) {
  // Must be set before the release, which is when it decides whether the form goes with its
  // wrapper.
  set.intf->SetNoRemoveForms(true);
  EXPECT_TRUE(set.intf->GetNoRemoveForms());
  IPtr<vaxo::IDataTransferForm> pit(
      UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PIT38, kdPod)->FormIntf());
  pit.reset();
  // The two counts part here: no wrapper is left, but the model keeps its form.
  EXPECT_EQ(set->FormCount(), 0);
  ASSERT_EQ(forms.GetCountWithoutCalcInvok(), 1);
  EXPECT_EQ(forms.GetItem(0)->ClassName(), "TPIT38");
}

TEST_F(WrapperLife, AChildLeavesItsParentAndTheSetWhenReleased) {
  TDataTransferForm_* parent =
      UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PITSkala, kdPod);
  IPtr<vaxo::IDataTransferPITSkala> pit = WrapperAs<vaxo::IDataTransferPITSkala>(parent);
  IPtr<vaxo::IDataTransferPITB> pitb;
  ASSERT_EQ(pit->GetDataTransferPITB(vaxo::kogo_podatnika, 0, true, &pitb), vaxo::S_OK)
      << LastMessage();
  ASSERT_TRUE(pitb);
  EXPECT_EQ(pit->ChildFormCount(), 1);
  // The child is counted twice over: as the parent's one child and, with the parent, as the second
  // form of the set.
  EXPECT_EQ(set->FormCount(), 2);
  auto* model = static_cast<TPITSkala*>(parent->Form());
  EXPECT_EQ(model->VaxoB[0]->GetCountWithoutCalcInvok(), 1);

  // Releasing the child must undo its entry in the parent, in the set and in the model's list,
  // while the parent, still held by pit, stays.
  pitb.reset();
  EXPECT_EQ(pit->ChildFormCount(), 0);
  EXPECT_EQ(set->FormCount(), 1);
  EXPECT_EQ(pit->PITBCount(vaxo::kogo_podatnika), 0);
  EXPECT_EQ(model->VaxoB[0]->GetCountWithoutCalcInvok(), 0);
}

TEST_F(WrapperLife, ClearingTheSetFreesWhatNobodyHolds) {
  // Nobody takes a reference to this wrapper, yet it stays in the set until the clearing; the
  // count of 2 below shows it.
  UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PIT38, kdPod);
  IPtr<vaxo::IDataTransferForm> held(
      UtworzFormularzZestawu(*set.set, TRodzajFormularzaZestawu::PIT11, kdPod)->FormIntf());
  // A raw pointer that is good as long as held keeps the wrapper alive, which is why it may be
  // used after Clear.
  auto* impl = ImplOf<TDataTransferForm>(held.get());
  ASSERT_EQ(set->FormCount(), 2);
  ASSERT_EQ(set.intf->Clear(), vaxo::S_OK);
  EXPECT_EQ(set.intf->FormCount(), 0);
  // The held wrapper lives on, detached.
  EXPECT_EQ(impl->Zestaw(), nullptr);
  EXPECT_EQ(held->ItemCount(), 0);
  EXPECT_FALSE(set.intf->GetForms(0));
}

TEST_F(WrapperLife, TheSetOutlivedKeepsHeldWrappersSafe) {
  IPtr<vaxo::IDataTransferForm> held;
  IPtr<vaxo::IDataTransferItem> revenue;
  {
    // A set of its own, because the one of the fixture lives until the test ends. Both pointers
    // are declared outside the block so that they outlast this set.
    TestSet other;
    held = IPtr<vaxo::IDataTransferForm>(
        UtworzFormularzZestawu(*other.set, TRodzajFormularzaZestawu::PITSkala, kdPod)->FormIntf());
    revenue = held->FindItem(std::uint16_t{12});
  }
  // The set and its forms are gone: the wrapper shows none, its items no field.
  EXPECT_EQ(ImplOf<TDataTransferForm>(held.get())->Form(), nullptr);
  std::string caption;
  // The call has to succeed without a form; what the caption then says is left open.
  EXPECT_EQ(held->GetShortCaption(&caption), vaxo::S_OK);
  bool empty = false;
  ASSERT_EQ(revenue->GetIsEmpty(&empty), vaxo::S_OK);
  EXPECT_TRUE(empty);
}

}  // namespace
}  // namespace calc::test::wrappers
