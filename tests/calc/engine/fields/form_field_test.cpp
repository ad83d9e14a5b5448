/*
 * Tests what form fields have in common: placeholders, emptiness, the origin of a value, locks,
 * flags and the link to the adding machine. Most tests put amount fields into a TestTree, give
 * them lambdas as formulas and run PerformCalculations(), then write as the user would and look at
 * the state left behind. A write made inside a formula and one made outside a calculation are
 * treated differently, so the order of writes and calculations matters. Several tests reach into
 * the fake adding machine to place items without going through a field's own write path.
 */
#include "calc/engine/fields/form_field.h"

#include <gtest/gtest.h>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_text.h"
#include "support/engine_test_nodes.h"

namespace calc::test {
namespace {

// Adds no behaviour. It gives the node a class name of its own, so the placeholder test can tell
// that the name comes from the actual class and not from its base.
class TTestKwota2 : public TTestKwota {
  VAXO_NODE_CLASS(TTestKwota2, TTestKwota)
 public:
  using TTestKwota::TTestKwota;
};

TEST(FormFieldTest, NumerPolaIsTheClassAndIdentifierPlaceholder) {
  TestTree<> tree;
  while (tree.gs().LastId() < 56) MakeNode<TTestSection>(tree.root.get(), "filler");
  // The filler nodes have pushed the last ID to 56, so this field gets 57, the number expected in
  // the placeholder.
  auto* field = MakeNode<TTestKwota2>(tree.root.get(), "f");
  ASSERT_EQ(field->ID(), 57);
  EXPECT_EQ(field->NumerPola(), "<poz_TTestKwota2_id57>");
}

TEST(FormFieldTest, IsIntegerTextTellsOverLongNumbersFromMalformedOnes) {
  // Only the form of the text counts, not its size: 99999999999 does not fit 32 bits and still
  // passes. A minus is accepted once, in front and before a digit; a plus, a space, a point or an
  // exponent is refused.
  const std::pair<const char*, bool> cases[] = {
      {"12", true},   {"-12", true},  {"99999999999", true}, {"-", false},
      {"", false},    {"1.5", false}, {"1e3", false},        {"+12", false},
      {"1-2", false}, {"--1", false}, {" 1", false}};
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(TPoleFormularza::IsIntegerText(text), expected) << text;
}

TEST(FormFieldTest, KogoDaneIsTheNearestWhoseDataThatAnswersAPerson) {
  TestTree<> tree;
  auto* outside = MakeNode<TTestKwota>(tree.root.get(), "outside");
  // This section keeps its default answer, which the expectations below show to be kdPod.
  auto* pod = MakeNode<TTestKogoSection>(tree.root.get(), "pod");
  auto* undecided = MakeNode<TTestKogoSection>(pod, "undecided");
  // kdUndef counts as no answer, so the search goes on to the section above.
  undecided->kogo = kdUndef;
  auto* mal = MakeNode<TTestKogoSection>(pod, "mal");
  mal->kogo = kdMal;
  auto* in_undecided = MakeNode<TTestKwota>(MakeNode<TTestSection>(undecided, "s"), "a");
  auto* in_mal = MakeNode<TTestKwota>(mal, "b");
  EXPECT_EQ(outside->KogoDane(), kdUndef);
  // The search climbs from the plain section "s" to "undecided", which gives no answer, and stops
  // at "pod".
  EXPECT_EQ(in_undecided->KogoDane(), kdPod);
  EXPECT_EQ(in_mal->KogoDane(), kdMal);
  EXPECT_EQ(pod->RefCount(), 1);  // the queries gave their references back
}

TEST(FormFieldTest, AddingMachineItemsMakeTheFieldFilled) {
  TestTree<> tree;
  auto* field = MakeNode<TTestKwota>(tree.root.get(), "f");
  tree.gs().PerformCalculations();
  ASSERT_TRUE(field->Empty());
  EXPECT_TRUE(field->EmptyForAsystent());
  // An item holds its amount, description, calculated flag and the ID of its writer. Setting the
  // list directly leaves the field's own empty mark in place, so Empty() and
  // GetIsEmptyWithoutCalculation() differ below.
  field->FakeSumator()->items = {{Zlote(3), "z PIT-11", true, 9}};
  EXPECT_FALSE(field->Empty());
  EXPECT_TRUE(field->GetIsEmptyWithoutCalculation());
  EXPECT_TRUE(field->EmptyForAsystent());  // only calculated items
  // An item that is not calculated counts as the user's, which is enough for the assistant to see
  // the field as filled. The value is the sum of both items, 3 + 1.
  field->FakeSumator()->items.push_back({Zlote(1), "", false, 0});
  EXPECT_FALSE(field->EmptyForAsystent());
  EXPECT_EQ(field->Value(), Zlote(4));
}

TEST(FormFieldTest, MarkingDueDropsOnlyTheCalculatedItems) {
  TestTree<> tree;
  auto* field = MakeNode<TTestKwota>(tree.root.get(), "f");
  tree.gs().PerformCalculations();
  field->FakeSumator()->items = {
      {Zlote(1), "user", false, 0}, {Zlote(2), "calc a", true, 7}, {Zlote(3), "calc b", true, 8}};
  // Calculated items can be added again by their writers when the field is calculated, while the
  // user's item could not be rebuilt. Of the three items one remains.
  field->SetToCalculate(true);
  ASSERT_EQ(field->FakeSumator()->items.size(), 1u);
  EXPECT_EQ(field->FakeSumator()->items[0].description, "user");
}

TEST(FormFieldTest, SumatorAddKeysItemsByTheWriterAndOnlyWhileCalculating) {
  TestTree<> tree;
  auto* total = MakeNode<TTestKwota>(tree.root.get(), "total");
  auto* writer = MakeNode<TTestKwota>(tree.root.get(), "writer");
  // The formula passes no ID. The machine learns the writer from the calculation in progress,
  // which is why the items below carry the ID of "writer" and not that of "total".
  writer->formula = [&](TTestKwota&) {
    total->SumatorAdd(Variant::FromCurrency(Zlote(5)), "Dane z PIT-11", true);
  };
  // This callback runs while errors are checked, when adding is refused and returns nullptr.
  writer->check = [&](TTestKwota&) {
    EXPECT_EQ(total->SumatorAdd(Variant::FromCurrency(Zlote(1)), "x", true), nullptr);
  };
  tree.gs().PerformCalculations();
  ASSERT_FALSE(total->FakeSumator()->items.empty());
  for (const auto& item : total->FakeSumator()->items) {
    EXPECT_EQ(item.object_id, writer->ID());
    EXPECT_EQ(item.description, "Dane z PIT-11");
  }
  // Outside a pass the item is accepted, but there is no current writer, so its owner is 0.
  total->SumatorAdd(Variant::FromCurrency(Zlote(2)), "poza obliczeniem", false);
  EXPECT_EQ(total->FakeSumator()->items.back().object_id, 0);
}

TEST(FormFieldTest, ValueNotEqualMessageDependsOnUserItems) {
  TestTree<> tree;
  auto* field = MakeNode<TTestKwota>(tree.root.get(), "f");
  TOwned<TError> plain(field->ValueNotEqualMessage());
  EXPECT_EQ(plain->Text(), "W poz. " + field->NumerPola() + " wartość jest niezgodna z obliczoną.");
  // One user item is enough to switch the message to the other wording, which puts the item's
  // description in front.
  field->FakeSumator()->items = {{Zlote(1), "Umowa", false, 0}};
  TOwned<TError> with_items(field->ValueNotEqualMessage());
  EXPECT_EQ(with_items->Text(),
            "\"Umowa\" Chcesz obliczeń w polu " + field->NumerPola() + "? Usuń wartości sumatora!");
  // The node's own wording names the field by its caption.
  TOwned<TError> by_caption(field->TFormNode::ValueNotEqualMessage());
  EXPECT_EQ(by_caption->Text(), "\"Umowa\" Chcesz obliczeń w polu f? Usuń wartości sumatora!");
  // A plain node names itself by its caption.
  auto* section = MakeNode<TTestSection>(tree.root.get(), "Sekcja B");
  TOwned<TError> node_message(section->ValueNotEqualMessage());
  EXPECT_EQ(node_message->Text(), "W poz. Sekcja B wartość jest niezgodna z obliczoną.");
}

TEST(FormFieldTest, OriginOfTheValueFollowsTheWriter) {
  TestTree<TTestForm> tree;
  auto* input = MakeNode<TTestKwota>(tree.root.get(), "input");
  auto* result = MakeNode<TTestKwota>(tree.root.get(), "result");
  result->formula = [&](TTestKwota& self) { self.SetValue(input->Value()); };
  tree.gs().PerformCalculations();
  EXPECT_EQ(result->LastUpdateBy(), lubCalculations);
  EXPECT_TRUE(result->IsResultField());
  EXPECT_EQ(input->LastUpdateBy(), lubUndefined);

  // A write outside a calculation counts as coming from the user, so the origin changes from
  // undefined to external.
  input->SetValue(Zlote(1));
  EXPECT_EQ(input->LastUpdateBy(), lubExternal);
  EXPECT_FALSE(input->IsResultField());

  // While this lock is on, a new origin is ignored: the field keeps lubExternal although
  // lubCalculations is set.
  tree.gs().SetLockUpdateLastMofifiedBy(true);
  input->SetLastUpdateBy(lubCalculations);
  EXPECT_EQ(input->LastUpdateBy(), lubExternal);
  tree.gs().SetLockUpdateLastMofifiedBy(false);

  // Values written while the form fills in its initial values are initial.
  tree.root->SetInitializing(true);
  input->SetValue(Zlote(2));
  EXPECT_TRUE(input->IsInitialValue());
  EXPECT_EQ(input->LastUpdateBy(), lubUndefined);
  tree.root->SetInitializing(false);
  input->SetInitialValueAndSetLastUpdateToUndef();
  EXPECT_EQ(input->LastUpdateBy(), lubUndefined);
}

TEST(FormFieldTest, ExcludedValueReachesFieldsBelowPlainSections) {
  TestTree<> tree;
  auto* group = MakeNode<TTestKwota>(tree.root.get(), "group");
  // A plain section stands between the two fields, so the mark has to pass through a node that is
  // not a field to reach "deep". Clearing it has to take the same way.
  auto* section = MakeNode<TTestSection>(group, "section");
  auto* deep = MakeNode<TTestKwota>(section, "deep");
  auto* direct = MakeNode<TTestKwota>(group, "direct");
  group->SetIsExcludeValue(true);
  EXPECT_TRUE(deep->IsExcludeValue());
  EXPECT_TRUE(direct->IsExcludeValue());
  group->SetIsExcludeValue(false);
  EXPECT_FALSE(deep->IsExcludeValue());
}

TEST(FormFieldTest, UserDataIsAbsentUnlessTheUserEnteredAValue) {
  struct Case {
    const char* name;
    // A plain function pointer cannot hold captures, so each setup gets the nodes of its own tree
    // as arguments.
    void (*setup)(TTestKwota* field, TTestTakNie* box);
    bool expected;
  };
  // A typed amount stops counting as the user's once it is excluded, synchronised or marked as a
  // result, unless the user has locked that result. For a box only a tick is data: a written 0
  // still counts as absent.
  const Case cases[] = {
      {"empty", [](TTestKwota*, TTestTakNie*) {}, true},
      {"typed", [](TTestKwota* f, TTestTakNie*) { f->SetValue(Zlote(1)); }, false},
      {"typed but excluded",
       [](TTestKwota* f, TTestTakNie*) {
         f->SetValue(Zlote(1));
         f->SetIsExcludeValue(true);
       },
       true},
      {"typed but synchronised",
       [](TTestKwota* f, TTestTakNie*) {
         f->SetValue(Zlote(1));
         f->SetSynchronization(true);
       },
       true},
      {"calculated",
       [](TTestKwota* f, TTestTakNie*) {
         f->SetIsResultField(true);
         f->SetValue(1);
       },
       true},
      {"calculated and locked by the user",
       [](TTestKwota* f, TTestTakNie*) {
         f->SetValue(Zlote(1));
         f->SetIsResultField(true);
         f->SetCalcLockByUser(true);
       },
       false},
      {"box ticked", [](TTestKwota*, TTestTakNie* b) { b->SetValue(1); }, false},
      {"box unticked but filled", [](TTestKwota*, TTestTakNie* b) { b->SetValue(0); }, true},
  };
  for (const Case& c : cases) {
    TestTree<> tree;
    auto* field = MakeNode<TTestKwota>(tree.root.get(), "f");
    auto* box = MakeNode<TTestTakNie>(tree.root.get(), "b");
    tree.gs().PerformCalculations();
    c.setup(field, box);
    // The question is put to the root, so one answer covers both the amount and the box.
    EXPECT_EQ(tree.root->BrakDanychUzytkownika(), c.expected) << c.name;
  }
}

TEST(FormFieldTest, SetEmptyFollowsTheWriteProtocol) {
  TestTree<> tree;
  auto* x = MakeNode<TTestKwota>(tree.root.get(), "x");
  auto* target = MakeNode<TTestKwota>(tree.root.get(), "target");
  // Nothing writes to x, so it stays 0 and this formula tries to empty the target at each
  // calculation.
  target->formula = [&](TTestKwota& self) {
    if (x->Value() == 0) self.SetEmpty(true);
  };
  int set_value_calls = 0;
  std::vector<bool> on_change_empty;
  target->OnSetValue = [&](TPoleFormularza*) { ++set_value_calls; };
  target->OnChange = [&](TFormNode*, bool empty, const Variant&) {
    on_change_empty.push_back(empty);
  };
  tree.gs().PerformCalculations();

  target->SetValue(Zlote(8));  // the user's value, short-locked
  tree.gs().PerformCalculations();
  // The short lock holds the typed 8 against the formula's empty write. The refused write leaves
  // the field due for recalculation and with one error.
  EXPECT_FALSE(target->Empty());
  EXPECT_TRUE(target->ToRecalculate());
  EXPECT_EQ(target->ErrorCount(), 1);

  // The counts start again here, so what follows measures only the user's emptying.
  set_value_calls = 0;
  on_change_empty.clear();
  target->SetAddErrorBadFormat(true);
  target->SetEmpty(true);  // the user empties it
  EXPECT_EQ(set_value_calls, 1);
  EXPECT_EQ(on_change_empty, std::vector<bool>{true});
  EXPECT_FALSE(target->AddErrorBadFormat());
  EXPECT_TRUE(target->ToCheckErrors());
  EXPECT_TRUE(target->ToCalculate());
  // StoredValue() is read here because Empty() would first calculate the field and change the
  // state under test.
  EXPECT_EQ(target->StoredValue(), 0);  // reset to the null value
  EXPECT_EQ(target->LastUpdateBy(), lubExternal);
  // Reading calculates it; its own empty write is then no change.
  EXPECT_TRUE(target->Empty());
  // OnSetValue fires for each accepted write, even one that changes nothing, so it reaches 2.
  // OnChange fires only on a real change and keeps its single entry.
  EXPECT_EQ(set_value_calls, 2);
  EXPECT_EQ(on_change_empty, std::vector<bool>{true});

  // The assistant leaves a locked field alone.
  target->SetValue(Zlote(3));
  // The lock and the active assistant work together here: the empty write is dropped and the 3
  // stays.
  target->SetCalcLock(true);
  tree.gs().SetAsystentAktywny(true);
  target->SetEmpty(true);
  EXPECT_FALSE(target->Empty());
}

TEST(FormFieldTest, ResetValueGivesUpTheTypedValue) {
  TestTree<> tree;
  auto* target = MakeNode<TTestKwota>(tree.root.get(), "target");
  target->formula = [](TTestKwota& self) { self.SetValue(Zlote(2)); };
  tree.gs().PerformCalculations();
  target->SetValue(Zlote(9));
  target->SetAddErrorOutOfRange(true);
  tree.gs().PerformCalculations();
  // Makes sure that the typed 9 outlived a calculation whose formula wants 2; otherwise the reset
  // below would prove nothing.
  ASSERT_EQ(target->Value(), Zlote(9));
  // The reset does not bring the 2 back by itself. It lifts the short lock, drops the pending flag
  // and marks the field due; the next calculation writes the 2 and leaves no errors.
  target->ResetValue();
  EXPECT_FALSE(target->ShortLock());
  EXPECT_FALSE(target->AddErrorOutOfRange());
  EXPECT_TRUE(target->ToCalculate());
  tree.gs().PerformCalculations();
  EXPECT_EQ(target->Value(), Zlote(2));
  EXPECT_EQ(target->ErrorCount(), 0);
}

TEST(FormFieldTest, AdderUpdatingItsFieldIsNotRefused) {
  TestTree<> tree;
  auto* target = MakeNode<TTestKwota>(tree.root.get(), "target");
  bool updating = false;
  target->formula = [&](TTestKwota& self) {
    // Marks the write as the adding machine's own. It is switched off again after the write, so
    // that later writes are judged normally.
    self.FakeSumator()->in_update = updating;
    self.SetValue(Zlote(6));
    self.FakeSumator()->in_update = false;
  };
  tree.gs().PerformCalculations();
  target->SetValue(Zlote(1));
  // Unlike the short lock, the user's lock survives ResetValue(): the formula's 6 is refused and
  // the 1 stays. With in_update set, the same write gets through and the value becomes 6.
  target->SetCalcLockByUser(true);
  target->ResetValue();
  tree.gs().PerformCalculations();
  EXPECT_EQ(target->Value(), Zlote(1));
  updating = true;
  target->ResetValue();
  tree.gs().PerformCalculations();
  EXPECT_EQ(target->Value(), Zlote(6));
}

TEST(FormFieldTest, EveryFieldOwnsItsAddingMachine) {
  TestTree<> tree;
  auto* text = MakeNode<TPFTekst>(tree.root.get(), "t");
  auto* amount = MakeNode<calc::TKwota2>(tree.root.get(), "a");
  ASSERT_NE(text->Sumator(), nullptr);
  // Pole() leads from a machine back to its field, and the last check rules out one machine
  // serving both fields.
  EXPECT_EQ(text->Sumator()->Pole(), text);
  EXPECT_EQ(amount->Sumator()->Pole(), amount);
  EXPECT_NE(text->Sumator(), amount->Sumator());
}

TEST(FormFieldTest, TextFormOfAFieldFollowsWithItsChildrenEachOnce) {
  TestTree<> tree;
  auto* amount = MakeNode<calc::TKwota2>(tree.root.get(), "a");
  auto* note = MakeNode<TPFTekst>(amount, "note");
  amount->SetAsText("5");
  note->SetAsText("abc");
  const std::string a = std::to_string(amount->ID());
  const std::string n = std::to_string(note->ID());
  // Each field gives one line of ID, "=" and value; the parent comes before its child, with CR LF
  // between lines and none at the end. The root adds no line of its own, so its text is the same.
  EXPECT_EQ(amount->GetAsText(), a + "=5\r\n" + n + "=abc");
  EXPECT_EQ(tree.root->GetAsText(), a + "=5\r\n" + n + "=abc");
  // Each call starts afresh.
  EXPECT_EQ(note->GetAsText(), n + "=abc");
}

}  // namespace
}  // namespace calc::test
