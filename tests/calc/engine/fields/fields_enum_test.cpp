/*
 * Checks the choice group TPFEnum, whose chosen index and ticked boxes have to follow each other.
 * A tick on a box sets the group's index and clears the other boxes, and a new index ticks the
 * matching box. The tests then let calculations compete with the user's choice, save and load the
 * group, and tie two groups together by a common key. Value 0 stands both for the first box and
 * for an empty group, so Empty has to be read along with it.
 */
#include "calc/engine/fields/fields_enum.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "shared/exception.h"
#include "support/field_test_nodes.h"

namespace calc::test {
namespace {

// A group of three boxes.
class TTestChoice : public TPFEnum {
  VAXO_NODE_CLASS(TTestChoice, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  // The base class sets itself up first. The boxes get the indexes 0, 1 and 2 in the order they
  // are added.
  void InitializeChilds() override {
    TPFEnum::InitializeChilds();
    for (int i = 0; i < 3; ++i) AddEnum<TEnumItem>();
  }
  // Left unset, the group calculates nothing. A test that sets it after a pass has run must also
  // call SetToCalculate, so that the next pass takes the group up again.
  std::function<void(TPFEnum&)> formula;
  void DoCalculate() override {
    if (formula) formula(*this);
  }
};

// Reads the boxes themselves and not the group's index, so that a group and boxes which disagree
// are noticed.
std::vector<bool> Ticks(TPFEnum* group) {
  std::vector<bool> ticks;
  for (int i = 0; i < group->EnumCount(); ++i) ticks.push_back(group->GetItems(i)->RawValue());
  return ticks;
}

struct ChoiceFixture : ::testing::Test {
  // The tree is declared before the group because members are initialised in this order and the
  // group is made under the tree's root.
  TestTree<> tree;
  TTestChoice* group = MakeNode<TTestChoice>(tree.root.get(), "group");
  // One pass runs before each test, so the group starts settled and not due for calculation.
  void SetUp() override { tree.gs().PerformCalculations(); }
};

TEST_F(ChoiceFixture, TickingABoxChoosesItsIndexAndClearsTheOthers) {
  EXPECT_EQ(group->EnumCount(), 3);
  EXPECT_TRUE(group->Empty());
  group->GetItems(1)->SetValue(true);
  EXPECT_EQ(group->Value(), 1);
  EXPECT_FALSE(group->Empty());
  EXPECT_EQ(Ticks(group), (std::vector<bool>{false, true, false}));

  group->SetValue(2);
  EXPECT_EQ(Ticks(group), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(group->Value(), 2);

  // Unticking the only ticked box empties the group.
  group->GetItems(2)->SetValue(false);
  EXPECT_TRUE(group->Empty());
  // The index falls back to 0, just as if the first box were chosen; only Empty shows that nothing
  // is.
  EXPECT_EQ(group->Value(), 0);
  EXPECT_EQ(Ticks(group), (std::vector<bool>{false, false, false}));
  tree.gs().PerformCalculations();
  EXPECT_EQ(group->ErrorCount(), 0);
}

TEST_F(ChoiceFixture, EmptyingTheGroupClearsItsBoxesAndTellsTheListener) {
  int after_change = 0;
  group->OnAfterChange = [&](TPoleFormularza*) { ++after_change; };
  group->SelectItem(0);
  EXPECT_EQ(Ticks(group), (std::vector<bool>{true, false, false}));
  // Selecting the box may have told the listener too, so the count starts again and covers
  // SetEmpty alone.
  after_change = 0;
  group->SetEmpty(true);
  EXPECT_EQ(Ticks(group), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(group->Empty());
  EXPECT_GE(after_change, 1);

  group->SelectItem(1);
  group->SelectItem(-1);  // clears the boxes, not the group's index
  EXPECT_EQ(Ticks(group), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(group->Value(), 1);
}

TEST_F(ChoiceFixture, MultiChoiceGroupKeepsEveryTickedBox) {
  // In this mode a tick leaves the other boxes alone, and the group becomes empty only when its
  // last ticked box is cleared.
  group->SetIsSet(true);
  group->GetItems(0)->SetValue(true);
  group->GetItems(2)->SetValue(true);
  EXPECT_EQ(Ticks(group), (std::vector<bool>{true, false, true}));
  EXPECT_FALSE(group->Empty());
  group->GetItems(0)->SetValue(false);
  EXPECT_FALSE(group->Empty());
  group->GetItems(2)->SetValue(false);
  EXPECT_TRUE(group->Empty());
}

TEST_F(ChoiceFixture, IndexOutsideTheBoxesIsRefused) {
  // The exception is caught by hand because its message is checked as well as its type.
  try {
    group->GetItems(3);
    FAIL() << "index 3 of three boxes";
  } catch (const vaxo::Exception& e) {
    EXPECT_STREQ(e.what(), "Wartość indeksu jest poza zakresem");
  }
  EXPECT_THROW(group->GetItems(-1), vaxo::Exception);
  EXPECT_THROW(group->AddEnum(TPFLogiczne::StaticClass()), vaxo::Exception);
  // 256 is one more than eight bits can hold. A variant out of range throws, whereas the text
  // "300" only sets a mark on the group.
  EXPECT_THROW(group->SetAsVariant(Variant::FromInteger(256)), vaxo::Exception);
}

TEST(ChoiceTextTest, TextChoosesByIndex) {
  struct Case {
    const char* text;
    std::uint8_t value;
    std::vector<bool> ticks;
    bool empty, bad_format, out_of_range;
  };
  // Refused text falls back to index 0 and so ticks the first box, without making the group empty.
  // "5" is a valid number with no box behind it: the index becomes 5 while box 1 stays ticked from
  // the text before.
  const Case cases[] = {
      {"2", 2, {false, false, true}, false, false, false},
      {" 1 ", 1, {false, true, false}, false, false, false},
      {"", 0, {false, false, false}, true, false, false},
      {"abc", 0, {true, false, false}, false, true, false},
      {"300", 0, {true, false, false}, false, false, true},
      {"-1", 0, {true, false, false}, false, false, true},
      {"5", 5, {false, true, false}, false, false, false},  // no box 5: the boxes stay
  };
  for (const Case& c : cases) {
    TestTree<> tree;
    auto* group = MakeNode<TTestChoice>(tree.root.get(), "group");
    // An earlier choice is needed to show which texts clear or move the ticks and which leave
    // them.
    group->SetAsText("1");
    group->SetAsText(c.text);
    EXPECT_EQ(group->Value(), c.value) << c.text;
    EXPECT_EQ(Ticks(group), c.ticks) << c.text;
    EXPECT_EQ(group->Empty(), c.empty) << c.text;
    EXPECT_EQ(group->AddErrorBadFormat(), c.bad_format) << c.text;
    EXPECT_EQ(group->AddErrorOutOfRange(), c.out_of_range) << c.text;
  }
}

TEST_F(ChoiceFixture, CalculatedChoiceGivesWayToTheUsersBoxAndIsReportedOnce) {
  auto* writer = MakeNode<TTestWriter>(tree.root.get(), "writer");
  // The tick comes from another node's calculation, yet it marks the group itself as calculated
  // and as a result field.
  writer->formula = [this] { group->GetItems(0)->Check(); };
  tree.gs().PerformCalculations();
  ASSERT_EQ(Ticks(group), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(group->LastUpdateBy(), lubCalculations);
  EXPECT_TRUE(group->IsResultField());

  group->GetItems(2)->SetValue(true);  // the user's choice
  tree.gs().PerformCalculations();
  EXPECT_EQ(Ticks(group), (std::vector<bool>{false, false, true}));
  // The refused tick is remembered on the box, but the message is listed by the group alone, so
  // the user sees it once.
  EXPECT_TRUE(group->GetItems(0)->AddErrorValueNotEqual());
  EXPECT_EQ(ErrorTexts(group), std::vector<std::string>{"W poz. " + group->NumerPola() +
                                                        " wartość jest niezgodna z obliczoną."});
  EXPECT_EQ(group->GetItems(0)->ErrorCount(), 0);
}

TEST_F(ChoiceFixture, GroupCalculationIsRefusedWhileABoxHoldsTheUsersChoice) {
  group->formula = [](TPFEnum& self) { self.SetValue(0); };
  group->SetToCalculate(true);
  tree.gs().PerformCalculations();
  ASSERT_EQ(group->Value(), 0);
  group->GetItems(1)->SetValue(true);
  tree.gs().PerformCalculations();
  EXPECT_EQ(group->Value(), 1);
  // The refused write leaves the group marked for recalculation, with one error to show for it.
  EXPECT_TRUE(group->ToRecalculate());
  EXPECT_EQ(group->ErrorCount(), 1);
  // The choice stays the user's: the refused write did not make it the
  // calculation's.
  EXPECT_EQ(group->LastUpdateBy(), lubExternal);
  EXPECT_EQ(group->GetItems(1)->LastUpdateBy(), lubExternal);
}

// The formula ticks a box of its own while the user's choice is another: the
// box's write is refused like the group's, and the choice stays the user's.
TEST_F(ChoiceFixture, ABoxTheCalculationTicksIsRefusedWhileAnotherHoldsTheUsersChoice) {
  group->formula = [](TPFEnum& self) { self.GetItems(0)->SetValue(true); };
  group->SetToCalculate(true);
  tree.gs().PerformCalculations();
  ASSERT_EQ(Ticks(group), (std::vector<bool>{true, false, false}));
  group->GetItems(1)->SetValue(true);
  tree.gs().PerformCalculations();
  EXPECT_EQ(Ticks(group), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(group->Value(), 1);
  EXPECT_EQ(group->LastUpdateBy(), lubExternal);
  // Box 0 counts too: the calculation tried to tick it and was refused, so its origin did not
  // change.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(group->GetItems(i)->LastUpdateBy(), lubExternal) << i;
}

TEST_F(ChoiceFixture, MarksOfABoxAreTheGroupsAndTheOtherWayRound) {
  TEnumItem* item = group->GetItems(1);
  // A result mark set on one box rises to the group but does not spread to the neighbouring boxes.
  item->SetIsResultField(true);
  EXPECT_TRUE(group->IsResultField());
  EXPECT_FALSE(group->GetItems(0)->IsResultField());
  // In the other direction, the origin set on the group goes down to all its boxes.
  group->SetLastUpdateBy(lubCalculations);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(group->GetItems(i)->LastUpdateBy(), lubCalculations);
  item->SetIsInitialValue(true);
  EXPECT_TRUE(group->IsInitialValue());
  group->SetInitialValueAndSetLastUpdateToUndef();
  EXPECT_EQ(group->GetItems(2)->LastUpdateBy(), lubUndefined);
  EXPECT_TRUE(group->GetItems(2)->IsInitialValue());
}

TEST_F(ChoiceFixture, InvalidatedBoxMakesItsGroupDue) {
  ASSERT_FALSE(group->ToCalculate());
  group->GetItems(2)->NotifyProviderInvalidation(nullptr, true);
  EXPECT_TRUE(group->ToCalculate());
}

TEST_F(ChoiceFixture, TextFormAndSavedTreeOfTheGroupAndItsBoxes) {
  group->SelectItem(1);
  const auto id = [](TFormNode* n) { return std::to_string(n->ID()); };
  // The group's index comes first and then one line for each box, with line breaks between the
  // lines and none at the end. Boxes are written as 0 or 1 here but as "true" in the saved tree.
  EXPECT_EQ(group->GetAsText(), id(group) + "=1\r\n" + id(group->GetItems(0)) + "=0\r\n" +
                                    id(group->GetItems(1)) + "=1\r\n" + id(group->GetItems(2)) +
                                    "=0");

  pugi::xml_document doc;
  tree.root->SaveToNode(&doc, {}, true);
  const pugi::xml_node saved = doc.first_child().first_child();
  EXPECT_STREQ(saved.attribute("value").value(), "1");
  EXPECT_STREQ(saved.child(("node" + id(group->GetItems(1))).c_str()).attribute("value").value(),
               "true");

  TestTree<> copy;
  auto* group2 = MakeNode<TTestChoice>(copy.root.get(), "group");
  // A different choice is made first, so loading has to clear box 2 as well as tick box 1.
  group2->SelectItem(2);
  copy.root->LoadFromNode(doc.first_child(), 0);
  EXPECT_EQ(group2->Value(), 1);
  EXPECT_EQ(Ticks(group2), (std::vector<bool>{false, true, false}));
}

// A group kept equal with its partners of the same key.
class TTestSyncChoice : public TTestChoice {
  VAXO_NODE_CLASS(TTestSyncChoice, TTestChoice)
 public:
  using TTestChoice::TTestChoice;
  // Every object of this class returns the same key, which makes any two of them in a tree
  // partners.
  std::string SynchroTypes() override { return "{0F7C1D2E-5A4B-4C3D-9E8F-102132435465}"; }
};

TEST(SynchronisedChoiceTest, TheUsersChoiceReachesThePartnersWhetherMadeOnTheGroupOrOnABox) {
  TestTree<> tree;
  auto* first = MakeNode<TTestSyncChoice>(tree.root.get(), "first");
  auto* second = MakeNode<TTestSyncChoice>(tree.root.get(), "second");
  first->SetSynchronization(true);
  second->SetSynchronization(true);
  tree.gs().PerformCalculations();

  first->SetValue(2);
  EXPECT_EQ(second->Value(), 2);
  EXPECT_EQ(Ticks(second), (std::vector<bool>{false, false, true}));
  // The edit stays the user's own: the partner holds no lock of it.
  EXPECT_TRUE(first->ShortLock());
  EXPECT_FALSE(second->ShortLock());
  EXPECT_EQ(tree.gs().SynchroShortLockField(), nullptr);

  second->GetItems(0)->SetValue(true);
  EXPECT_EQ(first->Value(), 0);
  // The index 0 alone would also fit an emptied group, so this line shows that the partner
  // received a real choice.
  EXPECT_FALSE(first->Empty());
  EXPECT_EQ(Ticks(first), (std::vector<bool>{true, false, false}));
  // The lock stays with the group where the edit was made, even when it was made on one of its
  // boxes.
  EXPECT_TRUE(second->ChoiceLocked());
  EXPECT_FALSE(first->ChoiceLocked());

  second->GetItems(0)->SetValue(false);
  EXPECT_TRUE(first->Empty());
  EXPECT_EQ(Ticks(first), (std::vector<bool>{false, false, false}));

  // A calculated choice is no edit and is not passed on.
  first->formula = [](TPFEnum& g) { g.SetValue(1); };
  // The passes so far ran without a formula, so the group has to be made due by hand.
  first->SetToCalculate(true);
  tree.gs().PerformCalculations();
  EXPECT_EQ(first->Value(), 1);
  EXPECT_TRUE(second->Empty());
}

}  // namespace
}  // namespace calc::test
