/*
 * Checks how a set of check boxes is presented as one transfer item that can be read and written
 * as text or as a bit set, and how its yes/no member items work with it. One fixture takes the
 * boxes of an option field, the other gathers independent yes/no fields under a plain option
 * field; both register the group with the form before its members. The tests write through the
 * group, a member or a field and read the result from another of them, so ticks, option value,
 * errors and modified state must agree across the links. The closing tests use items made straight
 * from a field, without a form.
 */
#include "calc/transfer/items/check_box_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_logical.h"
#include "support/field_test_nodes.h"
#include "support/transfer_test_items.h"

namespace calc::test {
namespace {

using vaxo::IPtr;

// Captions count from one while items are indexed from zero, so the box at index 1 is captioned
// "Opcja 2".
class TThreeCaptionedBoxes : public TPFEnum {
  VAXO_NODE_CLASS(TThreeCaptionedBoxes, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override {
    TPFEnum::InitializeChilds();
    for (int i = 0; i < 3; ++i) AddEnum<TEnumItem>()->SetCaption("Opcja " + std::to_string(i + 1));
  }
};

// Reads the fields directly, so a transfer item's write is checked without relying on that item's
// own reading.
std::vector<bool> Ticks(const std::vector<TPFLogiczne*>& boxes) {
  std::vector<bool> ticks;
  for (TPFLogiczne* box : boxes) ticks.push_back(box->RawValue());
  return ticks;
}

// Also requires GetAsString and GetAsText to agree. The "<unset>" start makes a getter that
// reports success but writes nothing show up in the caller's comparison.
std::string Text(vaxo::IDataTransferItem* item) {
  std::string text = "<unset>";
  EXPECT_EQ(item->GetAsString(&text), vaxo::S_OK) << LastMessage();
  std::string same;
  EXPECT_EQ(item->GetAsText(&same), vaxo::S_OK);
  EXPECT_EQ(same, text);
  return text;
}

// Members are box indexes counted from zero: Bits({2}) stands for the third box.
vaxo::TSetOfByte Bits(std::initializer_list<std::size_t> members) {
  vaxo::TSetOfByte bits;
  for (std::size_t m : members) bits.set(m);
  return bits;
}

// Starts from true, so a getter that leaves the variable untouched fails the checks that expect an
// unmodified item.
bool BoxModified(vaxo::IDataTransferItem* item) {
  bool modified = true;
  EXPECT_EQ(item->GetModified(&modified), vaxo::S_OK) << LastMessage();
  return modified;
}

// Position 15: an option field of three boxes, each registered as "15_n".
struct OptionGroupFixture : ::testing::Test {
  // The tree must be declared first, because the option's initialiser uses its root. Destruction
  // runs the other way: the interface pointer and the form are gone before the nodes their items
  // refer to.
  TestTree<> tree;
  TThreeCaptionedBoxes* option = MakeNode<TThreeCaptionedBoxes>(tree.root.get(), "option");
  std::vector<TPFLogiczne*> boxes;
  TTestSetResolver set;
  TTestItemForm form;
  TDataTransferBits* group = nullptr;
  std::vector<TDataTransferBool*> members;
  IPtr<vaxo::IDataTransferBits> bits;

  void SetUp() override {
    tree.gs().PerformCalculations();
    form.set = &set;
    // The cast relies on the form making a group item for an option field.
    group = static_cast<TDataTransferBits*>(form.Add("15", option, "A.15_parent"));
    for (int i = 0; i < option->EnumCount(); ++i) {
      boxes.push_back(option->GetItems(i));
      // Symbols count from one: the box at index 0 becomes "15_1" with the analytic "A.15_1".
      const std::string symbol = "15_" + std::to_string(i + 1);
      members.push_back(static_cast<TDataTransferBool*>(
          form.AddBool(symbol, symbol, boxes.back(), "A." + symbol)));
    }
    bits = Intf<vaxo::IDataTransferBits>(group);
  }
};

// The box at index i has the character at i + 1, so three boxes give four characters, and ticking
// the box at index 1 gives "0010".
TEST_F(OptionGroupFixture, TheTextHasAPlaceholderAndOneCharacterPerBox) {
  EXPECT_EQ(Text(bits.get()), "0000");
  boxes[1]->SetValue(true);
  EXPECT_EQ(Text(bits.get()), "0010");

  ASSERT_EQ(bits->SetAsString("0100"), vaxo::S_OK) << LastMessage();
  EXPECT_EQ(Ticks(boxes), (std::vector<bool>{true, false, false}));
  // Value 0 is the index of the first box, not a sign of nothing chosen; that is why emptiness is
  // checked separately.
  EXPECT_EQ(option->Value(), 0);
  EXPECT_FALSE(option->Empty());
  // A value written through the item itself does not count as a modification.
  EXPECT_FALSE(BoxModified(bits.get()));

  // The first character is only the placeholder.
  ASSERT_EQ(bits->SetAsText("1001"), vaxo::S_OK);
  // The last character belongs to the box at index 2. The first box stays clear although the text
  // begins with "1".
  EXPECT_EQ(Ticks(boxes), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(option->Value(), 2);

  // A short text clears the boxes beyond its end.
  ASSERT_EQ(bits->SetAsString("01"), vaxo::S_OK);
  EXPECT_EQ(Ticks(boxes), (std::vector<bool>{true, false, false}));
  ASSERT_EQ(bits->SetAsString("0"), vaxo::S_OK);
  EXPECT_EQ(Ticks(boxes), (std::vector<bool>{false, false, false}));
  // Reading gives the full width again, whatever length was written.
  EXPECT_EQ(Text(bits.get()), "0000");
}

// Bit numbers equal box indexes, without the shift by one that the placeholder causes in the text:
// bit 2 ticks the same box as "0001".
TEST_F(OptionGroupFixture, BitsChooseTheBoxesAndAreNotModifiedAfterwards) {
  ASSERT_EQ(bits->SetAsBits(Bits({2})), vaxo::S_OK) << LastMessage();
  EXPECT_EQ(Ticks(boxes), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(option->Value(), 2);
  vaxo::TSetOfByte read;
  ASSERT_EQ(bits->GetAsBits(&read), vaxo::S_OK);
  EXPECT_EQ(read, Bits({2}));
  EXPECT_FALSE(BoxModified(bits.get()));

  // A bit no box stands for is not kept.
  ASSERT_EQ(bits->SetAsBits(Bits({1, 200})), vaxo::S_OK);
  EXPECT_EQ(Ticks(boxes), (std::vector<bool>{false, true, false}));
  // Bit 200 was dropped, so what was written differs from what is ticked. That difference must not
  // show as a modification.
  EXPECT_FALSE(BoxModified(bits.get()));

  ASSERT_EQ(bits->SetAsBits(Bits({})), vaxo::S_OK);
  EXPECT_EQ(Ticks(boxes), (std::vector<bool>{false, false, false}));

  // The calculation choosing a box is a change for the program.
  ASSERT_EQ(bits->ClearModified(), vaxo::S_OK);
  // The field is set directly, past the item, which is what makes this a change to report after
  // ClearModified.
  boxes[0]->SetValue(true);
  EXPECT_TRUE(BoxModified(bits.get()));
}

TEST_F(OptionGroupFixture, TheGroupDescribesItsMembersAndEachMemberKnowsItsGroup) {
  std::int32_t count = 0;
  ASSERT_EQ(bits->BitsCount(&count), vaxo::S_OK);
  EXPECT_EQ(count, 3);
  std::string caption;
  ASSERT_EQ(bits->GetBitsCaption(1, &caption), vaxo::S_OK);
  EXPECT_EQ(caption, "Opcja 2");
  // These are the nearest indexes on either side of the valid range 0 to 2. The call still
  // succeeds, and it has to overwrite the caption left from the call before.
  for (int outside : {-1, 3}) {
    ASSERT_EQ(bits->GetBitsCaption(outside, &caption), vaxo::S_OK);
    EXPECT_EQ(caption, "") << outside;
    EXPECT_EQ(bits->GetBitAnalytic(outside), "") << outside;
    EXPECT_EQ(bits->GetBitUserSymbol(outside), "") << outside;
  }
  EXPECT_EQ(bits->GetBitAnalytic(1), "A.15_2");
  EXPECT_EQ(bits->GetBitUserSymbol(2), "15_3");

  for (int i = 0; i < 3; ++i) {
    IPtr<vaxo::IDataTransferBool> member = Intf<vaxo::IDataTransferBool>(members[i]);
    // Comparing pointers shows that the member hands out the group's own interface and not another
    // object for the same field.
    EXPECT_EQ(member->Bits().get(), bits.get());
    EXPECT_EQ(member->Index(), i);
  }
  // A yes/no field that is none of the option's boxes is not a member.
  auto* stranger = MakeNode<TPFLogiczne>(tree.root.get(), "stranger");
  // The refusal is a null result, not an exception, and the member count below stays at 3.
  EXPECT_EQ(group->AddSubfield("15_9", "15_9", stranger, "A.15_9"), nullptr);
  ASSERT_EQ(bits->BitsCount(&count), vaxo::S_OK);
  EXPECT_EQ(count, 3);
  // A yes/no item outside a group.
  TObjectRef<TDataTransferItem> alone(CreateDataTransferItemByPoleFormularza(stranger));
  IPtr<vaxo::IDataTransferBool> plain = Intf<vaxo::IDataTransferBool>(alone.get());
  EXPECT_FALSE(plain->Bits());
  // Index -1 marks an item without a group, since 0 is already the first member.
  EXPECT_EQ(plain->Index(), -1);
}

// A member lists the errors of its own box first and those of the option field after them. The box
// at index 1 therefore reports two errors, and the box at index 0 just the group's one.
TEST_F(OptionGroupFixture, AMemberReportsItsGroupsErrorsAndActsOnTheWholeGroup) {
  const auto message = [](const std::string& text) {
    // An item on a form reports the first of the two texts, so the second can stay empty here.
    return NewObject<TError>(errHigh, TUserMsg{text, std::string()});
  };
  boxes[1]->Errors()->Add(message("Pole"));
  option->Errors()->Add(message("Grupa"));
  IPtr<vaxo::IDataTransferBool> member = Intf<vaxo::IDataTransferBool>(members[1]);
  ASSERT_EQ(member->ErrorCount(), 2);
  IPtr<vaxo::IDataTransferError> error;
  ASSERT_EQ(member->GetError(0, &error), vaxo::S_OK);
  EXPECT_EQ(error->GetText(), "Pole");
  ASSERT_EQ(member->GetError(1, &error), vaxo::S_OK);
  EXPECT_EQ(error->GetText(), "Grupa");
  EXPECT_EQ(error->GetWeight(), vaxo::err_High);
  // Asking past the end succeeds and gives null. The variable still holds the previous error, so
  // the call must clear it.
  ASSERT_EQ(member->GetError(2, &error), vaxo::S_OK);
  EXPECT_FALSE(error);
  EXPECT_EQ(Intf(members[0])->ErrorCount(), 1);

  // Setting the state on one member marks the option field and its three boxes alike. The state is
  // then read back through a different member.
  ASSERT_EQ(member->SetValueState(vaxo::vs_user), vaxo::S_OK);
  EXPECT_EQ(option->LastUpdateBy(), lubExternal);
  for (TPFLogiczne* box : boxes) EXPECT_EQ(box->LastUpdateBy(), lubExternal);
  vaxo::TDataTransferValueState state = vaxo::vs_undefined;
  ASSERT_EQ(Intf(members[2])->GetValueState(&state), vaxo::S_OK);
  EXPECT_EQ(state, vaxo::vs_user);

  // The exclusion flag spreads the same way, from one member to the option field and the other
  // boxes.
  members[0]->SetExcludeValue(true);
  EXPECT_TRUE(option->IsExcludeValue());
  for (TPFLogiczne* box : boxes) EXPECT_TRUE(box->IsExcludeValue());
}

TEST_F(OptionGroupFixture, ProposingTrueForABoxChoosesIt) {
  form.initializing = true;
  EXPECT_TRUE(members[1]->InitValue());
  // The proposal goes through the box to the option field, whose value becomes the index 1. The
  // box is marked as initial, and the writer stays undefined, so the value is credited neither to
  // the user nor to the calculation.
  members[1]->SetInitValue(Variant::FromBoolean(true));
  EXPECT_EQ(Ticks(boxes), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(option->Value(), 1);
  EXPECT_TRUE(boxes[1]->IsInitialValue());
  EXPECT_EQ(boxes[1]->LastUpdateBy(), lubUndefined);
  // Filled in now: no further proposals.
  EXPECT_FALSE(members[1]->InitValue());
  form.initializing = false;
  EXPECT_FALSE(members[2]->InitValue());
}

// Position 6: independent yes/no fields "6_1" and "6_2" gathered under an
// option field made for them.
struct IndependentGroupFixture : ::testing::Test {
  TestTree<> tree;
  TTestSection* section = MakeNode<TTestSection>(tree.root.get(), "section");
  TPFLogiczne* first = MakeNode<TPFLogiczne>(section, "first");
  TPFLogiczne* second = MakeNode<TPFLogiczne>(section, "second");
  // This option field is given no boxes of its own, and the two yes/no fields are its siblings in
  // the tree. The members come from the registrations in SetUp.
  TPFEnum* made = MakeNode<TPFEnum>(section, "group");
  TTestItemForm form;
  TDataTransferBits* group = nullptr;
  IPtr<vaxo::IDataTransferBits> bits;
  std::vector<TDataTransferItem*> members;

  void SetUp() override {
    tree.gs().PerformCalculations();
    group = static_cast<TDataTransferBits*>(form.Add("6", made, "B.6_parent"));
    members.push_back(form.AddBool("6_1", "6_1", first, "B.6_1"));
    members.push_back(form.AddBool("6_2", "6_2", second, "B.6_2"));
    bits = Intf<vaxo::IDataTransferBits>(group);
  }
};

// Two members and the placeholder make three characters. "001" ticks the field registered second,
// which is also bit 1 and index 1.
TEST_F(IndependentGroupFixture, TheRegisteredFieldsAreTheMembersInOrder) {
  std::int32_t count = 0;
  ASSERT_EQ(bits->BitsCount(&count), vaxo::S_OK);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(Text(bits.get()), "000");
  first->SetValue(true);
  EXPECT_EQ(Text(bits.get()), "010");

  ASSERT_EQ(bits->SetAsString("001"), vaxo::S_OK);
  EXPECT_EQ(Ticks({first, second}), (std::vector<bool>{false, true}));
  vaxo::TSetOfByte read;
  ASSERT_EQ(bits->GetAsBits(&read), vaxo::S_OK);
  EXPECT_EQ(read, Bits({1}));

  ASSERT_EQ(bits->SetAsBits(Bits({0, 1})), vaxo::S_OK);
  // Independent fields can be ticked together, and both bits are kept.
  EXPECT_EQ(Ticks({first, second}), (std::vector<bool>{true, true}));
  EXPECT_FALSE(BoxModified(bits.get()));

  // Starts non-empty, so the getter has to write the empty caption itself.
  std::string caption = "x";
  ASSERT_EQ(bits->GetBitsCaption(0, &caption), vaxo::S_OK);
  EXPECT_EQ(caption, "");
  EXPECT_EQ(bits->GetBitUserSymbol(1), "6_2");
  EXPECT_EQ(Intf<vaxo::IDataTransferBool>(members[1])->Index(), 1);
}

TEST_F(IndependentGroupFixture, EmptyingTheGroupEmptiesEveryMember) {
  ASSERT_EQ(bits->SetAsString("011"), vaxo::S_OK);
  bool empty = true;
  ASSERT_EQ(bits->GetIsEmpty(&empty), vaxo::S_OK);
  EXPECT_FALSE(empty);
  ASSERT_EQ(bits->SetIsEmpty(true), vaxo::S_OK);
  ASSERT_EQ(bits->GetIsEmpty(&empty), vaxo::S_OK);
  EXPECT_TRUE(empty);
  EXPECT_TRUE(first->Empty());
  EXPECT_TRUE(second->Empty());
  // An emptied group still shows its full row of zeros, so the text does not reveal emptiness;
  // GetIsEmpty does.
  EXPECT_EQ(Text(bits.get()), "000");
  EXPECT_FALSE(BoxModified(bits.get()));
}

// Without members even the placeholder is left out, so the text is "" and not "0". Writing ticks
// succeeds and changes nothing.
TEST(CheckBoxGroupTest, AGroupWithoutMembersHasAnEmptyText) {
  TestTree<> tree;
  auto* option = MakeNode<TPFEnum>(tree.root.get(), "group");
  IPtr<vaxo::IDataTransferBits> bits =
      Intf<vaxo::IDataTransferBits>(CreateDataTransferItemByPoleFormularza(option));
  EXPECT_EQ(Text(bits.get()), "");
  ASSERT_EQ(bits->SetAsString("0111"), vaxo::S_OK);
  EXPECT_EQ(Text(bits.get()), "");
}

TEST(CheckBoxGroupTest, AYesNoItemReadsOneOrTrueAsTickedAndAnythingElseAsCleared) {
  TestTree<> tree;
  auto* box = MakeNode<TPFLogiczne>(tree.root.get(), "box");
  IPtr<vaxo::IDataTransferBool> item =
      Intf<vaxo::IDataTransferBool>(CreateDataTransferItemByPoleFormularza(box));
  const std::pair<const char*, bool> cases[] = {
      {"1", true}, {"TRUE", true}, {"true", true}, {"tRuE", true}, {"0", false},
      {"", false}, {"yes", false}, {"T", false},   {"11", false},  {"-1", false},
  };
  // The box is first set to the opposite value, so a text that is silently ignored cannot pass.
  // The whole text must match: "11" and "T" begin like accepted texts but clear the box.
  for (const auto& [text, ticked] : cases) {
    ASSERT_EQ(item->SetAsBool(!ticked), vaxo::S_OK);
    ASSERT_EQ(item->SetAsText(text), vaxo::S_OK);
    bool value = !ticked;
    ASSERT_EQ(item->GetAsBool(&value), vaxo::S_OK);
    EXPECT_EQ(value, ticked) << '"' << text << '"';
    std::string shown;
    ASSERT_EQ(item->GetAsText(&shown), vaxo::S_OK);
    EXPECT_EQ(shown, ticked ? "1" : "0");
    EXPECT_FALSE(BoxModified(item.get())) << text;
  }
}

// The program's text route takes back what it gives: "1" or "0". Unlike the
// text form, a text that is neither yes nor no is refused, not read as no.
TEST(CheckBoxGroupTest, AYesNoItemTakesBackItsOwnTextAndRefusesOtherTexts) {
  TestTree<> tree;
  auto* box = MakeNode<TPFLogiczne>(tree.root.get(), "box");
  IPtr<vaxo::IDataTransferBool> item =
      Intf<vaxo::IDataTransferBool>(CreateDataTransferItemByPoleFormularza(box));
  // Each round takes the item's text, flips the box, and writes the text back. Only a write that
  // really takes effect restores the value.
  for (const bool ticked : {true, false, true}) {
    ASSERT_EQ(item->SetAsBool(ticked), vaxo::S_OK);
    std::string shown;
    ASSERT_EQ(item->GetAsString(&shown), vaxo::S_OK) << LastMessage();
    EXPECT_EQ(shown, ticked ? "1" : "0");
    ASSERT_EQ(item->SetAsBool(!ticked), vaxo::S_OK);
    ASSERT_EQ(item->SetAsString(shown), vaxo::S_OK) << shown << ": " << LastMessage();
    EXPECT_EQ(box->Value(), ticked) << shown;
    EXPECT_FALSE(BoxModified(item.get())) << shown;
  }
  const std::pair<const char*, bool> accepted[] = {
      {"TRUE", true}, {"true", true}, {"FALSE", false}, {"False", false}};
  for (const auto& [text, ticked] : accepted) {
    ASSERT_EQ(item->SetAsBool(!ticked), vaxo::S_OK);
    ASSERT_EQ(item->SetAsString(text), vaxo::S_OK) << text;
    EXPECT_EQ(box->Value(), ticked) << text;
  }
  // The box is ticked beforehand, so a refused text that was read as "no" would show as a cleared
  // box. A refusal must leave the old value standing.
  ASSERT_EQ(item->SetAsBool(true), vaxo::S_OK);
  for (const char* refused : {"", "yes", "T", "11", "-1", "2"}) {
    EXPECT_EQ(item->SetAsString(refused), vaxo::E_FAIL) << '"' << refused << '"';
    EXPECT_NE(LastMessage().find("nie jest poprawną wartością logiczną"), std::string::npos)
        << LastMessage();
    EXPECT_TRUE(box->Value()) << '"' << refused << '"';
  }
}

}  // namespace
}  // namespace calc::test
