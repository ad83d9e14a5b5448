/*
 * Exercises the list of annexes under a return: typed additions, removal by index or by freeing a
 * child, counts, and views of the forms of one class. Each test starts from a new set with one
 * return for kdMal, calculated once, so the list begins with nothing pending. A change marks the
 * list for calculation, and PerformCalculations is run again where the next step has to show its
 * own invalidation. Count() calculates a pending list, so GetCountWithoutCalcInvok is the read to
 * use before that flag is checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

#include "calc/engine/form/form_lists.h"
#include "calc/engine/tree/global_settings.h"
#include "support/form_model_test_nodes.h"

namespace calc::test::model {
namespace {

// A list that counts its own calculations.
class TCountingList : public TTestORDZUy {
  VAXO_NODE_CLASS(TCountingList, TTestORDZUy)

 public:
  using TTestORDZUy::TTestORDZUy;
  // Counts only in the calculation phase; a call made while Calculation() is off leaves the total
  // alone.
  void DoCalculate() override {
    if (GlobalSettings().Calculation()) ++calc_count;
  }
  int calc_count = 0;
};

// A node whose calculation is given by the test.
class TReader : public TFormNode {
  VAXO_NODE_CLASS(TReader, TFormNode)

 public:
  using TFormNode::TFormNode;
  // The node exists before a test assigns its formula, and calling an empty std::function throws,
  // hence the second condition.
  void DoCalculate() override {
    if (GlobalSettings().Calculation() && formula) formula();
  }
  std::function<void()> formula;
};

class AnnexListTest : public ::testing::Test {
 protected:
  // The closing run clears the pending flags; without it, a flag found set in a test could be left
  // over from construction.
  void SetUp() override {
    form =
        static_cast<TTestZeznanie*>(set->AddForm(FormularzKogoDataClass<TTestZeznanie>(), kdMal));
    list = form->Zalaczniki;
    set.gs().PerformCalculations();
  }

  TestZestaw set;
  TTestZeznanie* form = nullptr;
  TTestORDZUy* list = nullptr;
};

TEST_F(AnnexListTest, ATypedAdderMakesAppendsAndInvalidatesTheAnnex) {
  // A stale error is planted first, so the zero and the empty message below show that a successful
  // addition clears it.
  list->SetLastError(5, "stary błąd");
  TORDZU* annex = list->AddORDZU();
  ASSERT_NE(annex, nullptr);
  EXPECT_EQ(list->LastError(), 0);
  EXPECT_EQ(list->LastErrorMessage(), "");
  EXPECT_EQ(list->GetCountWithoutCalcInvok(), 1);
  EXPECT_EQ(list->GetItem(0), annex);
  EXPECT_EQ(annex->Parent(), list);
  EXPECT_EQ(list->Childs().back(), annex);
  EXPECT_EQ(annex->KogoDane(), kdMal);  // the list's person
  EXPECT_EQ(annex->Sekcja->KogoDane(), kdMal);
  // Still set because nothing above asked for Count(). The invalidation also reaches down into the
  // new annex's nested section, for calculation and for error checks.
  EXPECT_TRUE(list->ToCalculate());
  EXPECT_TRUE(annex->Podsekcja->ToCalculate());
  EXPECT_TRUE(annex->Podsekcja->ToCheckErrors());
  EXPECT_EQ(list->GetItem(1), nullptr);
  EXPECT_EQ(list->GetItem(-1), nullptr);
  EXPECT_EQ(list->ItemAs<TPITO>(0), nullptr);
  EXPECT_EQ(list->ItemAs<TORDZU>(0), annex);
}

TEST_F(AnnexListTest, AnAdditionTheModelForbidsIsRefusedThroughLastError) {
  TORDZU* first = list->AddORDZU();
  ASSERT_NE(first, nullptr);
  // Clears the flag set by the first addition, so that a flag found after the refusal could only
  // come from the refused call.
  set.gs().PerformCalculations();
  const int children = list->ChildCount();

  set->rodzaj = rroMalzonkowOsobno;
  EXPECT_EQ(list->AddORDZU(), nullptr);
  EXPECT_EQ(list->LastError(), 2);
  EXPECT_EQ(list->LastErrorMessage(), "Niedozwolone przy danym rodzaju rozliczenia");
  EXPECT_FALSE(list->ToCalculate());  // nothing changed
  EXPECT_EQ(list->Count(), 1);
  EXPECT_EQ(list->ChildCount(), children);
  EXPECT_EQ(list->GetItem(0), first);

  // Another annex the kind allows: the refusal is forgotten.
  EXPECT_NE(list->AddPITO(), nullptr);
  EXPECT_EQ(list->LastError(), 0);
  EXPECT_EQ(list->LastErrorMessage(), "");
  set->rodzaj = rroMalzonkowRazem;
  EXPECT_NE(list->AddORDZU(), nullptr);
  EXPECT_EQ(list->Count(), 3);
}

TEST_F(AnnexListTest, OutsideASetOfFormsTheAdderAnswersNothing) {
  TOwned<TFormNode> root{MakeNode<TFormNode>(nullptr, "root")};
  auto* alone = MakeNode<TTestZeznanie>(root.get(), kdPod, "", true, pugi::xml_node());
  alone->Zalaczniki->SetLastError(2, "stary błąd");
  // With no set above, the adder gives null and yet resets LastError to 0, so a null annex does
  // not imply an error code: callers have to test the pointer.
  EXPECT_EQ(alone->Zalaczniki->AddORDZU(), nullptr);
  EXPECT_EQ(alone->Zalaczniki->LastError(), 0);
  EXPECT_EQ(alone->Zalaczniki->LastErrorMessage(), "");
  EXPECT_EQ(alone->Zalaczniki->GetCountWithoutCalcInvok(), 0);
}

TEST_F(AnnexListTest, RemoveItemByIndex) {
  TORDZU* a = list->AddORDZU();
  TPITO* b = list->AddPITO();
  TORDZU* c = list->AddORDZU();
  set.gs().PerformCalculations();
  const int children = list->ChildCount();

  EXPECT_FALSE(list->RemoveItem(-1));
  EXPECT_FALSE(list->ToCalculate());

  // A true answer does not prove a removal: index 3 is one past the last of three annexes, the
  // child count stays the same, yet the list is marked for calculation.
  EXPECT_TRUE(list->RemoveItem(3));  // past the end: nothing removed
  EXPECT_TRUE(list->ToCalculate());
  EXPECT_EQ(list->ChildCount(), children);
  set.gs().PerformCalculations();

  EXPECT_TRUE(list->RemoveItem(1));
  EXPECT_TRUE(list->ToCalculate());
  EXPECT_EQ(list->ChildCount(), children - 1);
  EXPECT_EQ(list->Count(), 2);
  EXPECT_EQ(list->GetItem(0), a);
  EXPECT_EQ(list->GetItem(1), c);
  EXPECT_EQ(list->ItemIndex(b), -1);  // b is freed; only its address is compared
  EXPECT_EQ(list->ItemIndex(c), 1);
}

// An annex freed directly, not through RemoveItem, leaves the list too: the
// list never hands out a freed form.
TEST_F(AnnexListTest, AnAnnexFreedDirectlyLeavesTheList) {
  TORDZU* a = list->AddORDZU();
  TPITO* b = list->AddPITO();
  set.gs().PerformCalculations();
  const int children = list->ChildCount();
  ASSERT_TRUE(list->FreeChild(b));
  EXPECT_EQ(list->Count(), 1);
  EXPECT_EQ(list->GetCountWithoutCalcInvok(), 1);
  EXPECT_EQ(list->ChildCount(), children - 1);
  EXPECT_EQ(list->GetItem(0), a);
  EXPECT_EQ(list->GetItem(1), nullptr);
  EXPECT_EQ(list->CountEnabled(), 1);
  set.gs().PerformCalculations();
}

TEST_F(AnnexListTest, AddingAndRemovingReleaseTheShortLocks) {
  TORDZU* annex = list->AddORDZU();
  set.gs().PerformCalculations();
  // A short lock is held in two places, the flag on the node and the register in the global
  // settings, and an addition has to clear both.
  annex->Sekcja->SetShortLock(true);
  set.gs().SetShortLockField(annex->Sekcja);
  list->AddPITO();
  EXPECT_FALSE(annex->Sekcja->ShortLock());
  EXPECT_EQ(set.gs().ShortLockFieldCount(), 0);

  set.gs().SetShortLockField(annex->Sekcja);
  annex->Sekcja->SetShortLock(true);
  // Index 1 is the PIT/O, so the locked section in the annex at index 0 survives and can still be
  // read.
  list->RemoveItem(1);
  EXPECT_FALSE(annex->Sekcja->ShortLock());
}

TEST_F(AnnexListTest, CountsBringTheListUpToDateUnlessDataIsLoading) {
  auto* counting = MakeNode<TCountingList>(form, "licznik");
  set.gs().PerformCalculations();
  const int before = counting->calc_count;
  counting->AddORDZU();
  EXPECT_EQ(counting->GetCountWithoutCalcInvok(), 1);
  EXPECT_EQ(counting->calc_count, before);

  // While data is loading, Count() answers from the list as it stands. The pending calculation
  // waits for the first Count() after the flag is lifted, which gives before + 1.
  set.gs().SetLoadingData(true);
  EXPECT_EQ(counting->Count(), 1);
  EXPECT_EQ(counting->calc_count, before);
  set.gs().SetLoadingData(false);

  EXPECT_EQ(counting->Count(), 1);
  EXPECT_EQ(counting->calc_count, before + 1);
  EXPECT_FALSE(counting->ToCalculate());

  // This addition makes the list pending once more, and ItemIndex settles it as Count() does,
  // giving before + 2.
  TPITO* pito = counting->AddPITO();
  EXPECT_EQ(counting->ItemIndex(pito), 1);
  EXPECT_EQ(counting->calc_count, before + 2);
  pito->SetEnabled(false);
  EXPECT_EQ(counting->CountEnabled(), 1);
  EXPECT_EQ(counting->Count(), 2);
}

// A node that read an annex during its calculation keeps no link to it once
// the annex is removed, and recalculates from the shorter list.
TEST_F(AnnexListTest, RemovedAnnexesLeaveNoLinksBehind) {
  list->AddORDZU();
  list->AddORDZU();
  auto* reader = MakeNode<TReader>(form, "czytelnik");
  int seen = -1;
  int empty_sections = 0;
  reader->formula = [&] {
    seen = list->Count();
    // The formula runs again after the removal, so the tally restarts from zero; otherwise the
    // second run would add 1 to the earlier 2. Only TORDZU annexes are in this list, which is why
    // ItemAs needs no null check.
    empty_sections = 0;
    for (int i = 0; i < seen; ++i)
      if (list->ItemAs<TORDZU>(i)->Sekcja->Empty()) ++empty_sections;
  };
  set.gs().PerformCalculations();
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(empty_sections, 2);
  TORDZU* kept = list->ItemAs<TORDZU>(1);
  // Reading the section inside the formula was enough to record it as a provider of the reader;
  // that record has to go with the annex.
  EXPECT_TRUE(reader->ParamForCalcProviders().Contains(list->ItemAs<TORDZU>(0)->Sekcja));

  ASSERT_TRUE(list->RemoveItem(0));
  set.gs().PerformCalculations();
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(empty_sections, 1);
  EXPECT_EQ(list->GetItem(0), kept);
  EXPECT_EQ(reader->ParamForCalcProviders().Count(), 2u);  // the list and the kept section
}

// The list's views of its forms of one class follow every change of the
// list (an addition, a removal by index, a form freed directly), by class
// and by name alike, in the list's order; a view taken before a change
// stays as it was for whoever still walks it.
TEST_F(AnnexListTest, TheViewsOfOneClassFollowTheList) {
  using Forms = std::vector<TFormularz*>;
  // The list runs a, b, c and then a, b, c, d; removing index 0 leaves b, c, d, and freeing c
  // leaves b, d.
  TORDZU* a = list->AddORDZU();
  TPITO* b = list->AddPITO();
  TORDZU* c = list->AddORDZU();
  const std::string_view ordzu = TORDZU::StaticClass().name;
  EXPECT_EQ(*list->ItemsOfClass(TORDZU::StaticClass()), (Forms{a, c}));
  EXPECT_EQ(*list->ItemsOfClassName(ordzu), (Forms{a, c}));
  EXPECT_EQ(*list->ItemsOfClass(TPITO::StaticClass()), (Forms{b}));
  // Asking by a base class gathers the derived forms too, so TFormularz gives the whole list.
  EXPECT_EQ(*list->ItemsOfClass(TFormularz::StaticClass()), (Forms{a, b, c}));
  // An unknown class name gives an empty view, not a null one, so the result can be dereferenced.
  EXPECT_TRUE(list->ItemsOfClassName("TBrakTakiejKlasy")->empty());

  const TFormulDataList::TItemsView before = list->ItemsOfClass(TORDZU::StaticClass());
  TORDZU* d = list->AddORDZU();
  EXPECT_EQ(*list->ItemsOfClass(TORDZU::StaticClass()), (Forms{a, c, d}));
  EXPECT_EQ(*list->ItemsOfClassName(ordzu), (Forms{a, c, d}));
  EXPECT_EQ(*before, (Forms{a, c}));

  ASSERT_TRUE(list->RemoveItem(0));
  EXPECT_EQ(*list->ItemsOfClass(TORDZU::StaticClass()), (Forms{c, d}));
  ASSERT_TRUE(list->FreeChild(c));
  EXPECT_EQ(*list->ItemsOfClass(TORDZU::StaticClass()), (Forms{d}));
  EXPECT_EQ(*list->ItemsOfClassName(ordzu), (Forms{d}));
  EXPECT_EQ(*list->ItemsOfClass(TFormularz::StaticClass()), (Forms{b, d}));
}

}  // namespace
}  // namespace calc::test::model
