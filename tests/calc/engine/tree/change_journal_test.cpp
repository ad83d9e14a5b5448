// The change journal of a tree: what a copy of the tree needs to follow it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "calc/engine/fields/form_field.h"
#include "calc/engine/money/amount.h"
#include "calc/engine/tree/global_settings.h"
#include "support/engine_test_nodes.h"

namespace calc::test {
namespace {

bool Zawiera(const std::vector<int>& pDziennik, const TFormNode* pWezel) {
  return std::find(pDziennik.begin(), pDziennik.end(), pWezel->ID()) != pDziennik.end();
}

TEST(ChangeJournal, NotesEachChangedNodeOnceWhileKept) {
  TestTree<> tree;
  auto* przychod = MakeNode<TTestKwota>(tree.root.get(), "przychód");
  auto* dochod = MakeNode<TTestKwota>(tree.root.get(), "dochód");
  auto* obok = MakeNode<TTestKwota>(tree.root.get(), "obok");
  dochod->formula = [&](TTestKwota& self) { self.SetValue(przychod->Value() - Zlote(100)); };
  tree.gs().PerformCalculations();

  // Not kept: nothing is noted.
  przychod->SetValue(Zlote(1000));
  tree.gs().PerformCalculations();
  EXPECT_TRUE(tree.gs().TakeChangeJournal().empty());

  tree.gs().KeepChangeJournal(true);
  przychod->SetValue(Zlote(2000));
  przychod->SetValue(Zlote(2500));
  tree.gs().PerformCalculations();
  EXPECT_EQ(dochod->Value(), Zlote(2400));
  std::vector<int> dziennik = tree.gs().TakeChangeJournal();
  EXPECT_TRUE(Zawiera(dziennik, przychod));
  EXPECT_TRUE(Zawiera(dziennik, dochod));  // worked out again from the edit
  EXPECT_FALSE(Zawiera(dziennik, obok));
  EXPECT_EQ(std::count(dziennik.begin(), dziennik.end(), przychod->ID()), 1);
  // Taken: the next journal starts empty, and notes a node again.
  EXPECT_TRUE(tree.gs().TakeChangeJournal().empty());
  obok->SetValue(Zlote(1));
  przychod->SetValue(Zlote(3000));
  dziennik = tree.gs().TakeChangeJournal();
  EXPECT_TRUE(Zawiera(dziennik, obok));
  EXPECT_TRUE(Zawiera(dziennik, przychod));

  // Switched off, it forgets what it noted.
  obok->SetValue(Zlote(2));
  tree.gs().KeepChangeJournal(false);
  EXPECT_TRUE(tree.gs().TakeChangeJournal().empty());
}

// A node taking the journal in its own calculation may still change when it
// ends, and a node writing itself registers nothing: the next journal starts
// with the calculation stack.
TEST(ChangeJournal, TakenInACalculationStartsAgainWithTheNodesCalculating) {
  TestTree<> tree;
  auto* przychod = MakeNode<TTestKwota>(tree.root.get(), "przychód");
  auto* podatek = MakeNode<TTestKwota>(tree.root.get(), "podatek");
  std::vector<int> wWierszu;
  podatek->formula = [&](TTestKwota& self) {
    wWierszu = tree.gs().TakeChangeJournal();
    self.SetValue(przychod->Value() / 5);
  };
  tree.gs().PerformCalculations();
  tree.gs().KeepChangeJournal(true);
  przychod->SetValue(Zlote(500));
  tree.gs().PerformCalculations();
  EXPECT_TRUE(Zawiera(wWierszu, przychod));
  EXPECT_EQ(podatek->Value(), Zlote(100));
  EXPECT_TRUE(Zawiera(tree.gs().TakeChangeJournal(), podatek));
}

TEST(ChangeJournal, TheStructureStampMovesWhenANodeIsMadeOrFreed) {
  TestTree<> tree;
  auto* pole = MakeNode<TTestKwota>(tree.root.get(), "pole");
  tree.gs().PerformCalculations();
  const auto przed = tree.gs().StructureStamp();
  pole->SetValue(Zlote(7));
  tree.gs().PerformCalculations();
  EXPECT_EQ(tree.gs().StructureStamp(), przed);  // an edit is no change of shape
  auto* drugie = MakeNode<TTestKwota>(tree.root.get(), "drugie");
  const auto poDodaniu = tree.gs().StructureStamp();
  EXPECT_NE(poDodaniu, przed);
  ASSERT_TRUE(tree.root->FreeChild(drugie));
  EXPECT_NE(tree.gs().StructureStamp(), poDodaniu);
}

}  // namespace
}  // namespace calc::test
