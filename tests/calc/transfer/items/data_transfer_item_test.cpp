/*
 * Checks what transfer items do around a value: numbering and linking sub-fields, mirroring
 * another item, passing state and text to the field, wording errors, and ending their lives. Most
 * tests put amount fields on a tree, register items for them with a test form, and compare the
 * item, the field and the form's record of registrations. Items refer to fields they do not own,
 * so the tests that remove or outlive a field detach the item first. Reference counts decide when
 * an item ends, and the life tests watch this through a sink that counts destroyed items.
 */
#include "calc/transfer/items/data_transfer_item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/transfer/items/check_box_groups.h"
#include "calc/transfer/items/typed_items.h"
#include "calc/transfer/transfer_global_lists.h"
#include "support/field_test_nodes.h"
#include "support/transfer_test_items.h"

namespace calc::test {
namespace {

using vaxo::IPtr;

// Supplies an option field with three check boxes, for the tests where a box has to find or create
// its group.
class TThreeBoxes : public TPFEnum {
  VAXO_NODE_CLASS(TThreeBoxes, TPFEnum)
 public:
  using TPFEnum::TPFEnum;
  void InitializeChilds() override {
    TPFEnum::InitializeChilds();
    for (int i = 0; i < 3; ++i) AddEnum<TEnumItem>();
  }
};

// Builds the key under which the test set looks up a field's printed number: class name, "_id" and
// the field's ID, so a field with ID 7 gets a key ending in "_id7".
std::string ItemID(TPoleFormularza* field) {
  return std::string(field->ClassName()) + "_id" + std::to_string(field->ID());
}

// The form points at the set, and its items refer to fields in the tree. Members are destroyed in
// reverse order, so the form goes first and both outlive it.
struct ItemFixture : ::testing::Test {
  TestTree<> tree;
  TTestSetResolver set;
  TTestItemForm form;
  void SetUp() override { form.set = &set; }
  // Each call makes a new field under the root, so two calls with the same caption still give two
  // separate fields.
  TKwota2* Amount(const char* caption = "kwota") {
    return MakeNode<TKwota2>(tree.root.get(), caption);
  }
};

// ---------------------------------------------------------------------------
// Sub-fields

TEST_F(ItemFixture, ASubFieldWithALetterTakesItsPositionFromTheParentsNumber) {
  TDataTransferItem* parent = form.Add("8", Amount());
  struct Case {
    const char* symbol;
    const char* expected;
    std::uint16_t number;
  };
  // The position is the letter's place in the alphabet times 1000 plus the parent's number: "8c"
  // gives 3 * 1000 + 8 = 3008. Letter case does not matter, so "8Z" gives 26008. A symbol that
  // does not fit the pattern is kept as it is, with number 0.
  const Case cases[] = {
      {"8a", "1008", 1008},
      {"8c", "3008", 3008},
      {"8Z", "26008", 26008},
      {"8ab", "8ab", 0},  // two letters: no position of its own
  };
  for (const Case& c : cases) {
    const std::string analytic = std::string("ItemTest.Sub.") + c.symbol;
    TDataTransferItem* sub = parent->AddSubfield(c.symbol, Amount(c.symbol), analytic);
    EXPECT_EQ(sub->GetSymbol(), c.expected) << c.symbol;
    EXPECT_EQ(sub->GetnrPola(), c.number) << c.symbol;
    EXPECT_EQ(sub->UserSymbol(), c.symbol);
    EXPECT_EQ(sub->GetAnalytic(), analytic);
    EXPECT_EQ(sub->ParentItem(), parent);
    // The form registers the computed position, while UserSymbol keeps the symbol as it was passed
    // in.
    EXPECT_EQ(form.registrations.back().symbol, c.expected);
    EXPECT_FALSE(form.registrations.back().duplicate);
    // The library-wide list learns the analytic with the registering class.
    std::string symbol, class_name;
    ASSERT_TRUE(GlobalAnalyticAndSymbolList().FindByAnalytic(analytic, symbol, class_name));
    EXPECT_EQ(symbol, c.expected);
    EXPECT_EQ(class_name, "TDataTransferCurr");
  }
  IPtr<vaxo::IDataTransferItem> intf = Intf(parent);
  EXPECT_EQ(intf->SubfieldCount(), 4);
  IPtr<vaxo::IDataTransferItem> first = intf->GetSubField(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetParentItem().get(), intf.get());
  EXPECT_EQ(first->GetSymbol(), "1008");
  // Four sub-fields have the indexes 0 to 3. An index outside them gives null, and so does the
  // parent of a top-level item.
  EXPECT_FALSE(intf->GetSubField(4));
  EXPECT_FALSE(intf->GetSubField(-1));
  EXPECT_FALSE(intf->GetParentItem());
}

// Registering the item's own symbol for its own field creates nothing new. The call returns the
// item itself, updates its user symbol and analytic, and lists it as its own sub-field, while its
// parent stays null.
TEST_F(ItemFixture, TheItemsOwnSymbolMakesItItsOwnFirstSubField) {
  TKwota2* field = Amount();
  TDataTransferItem* item = form.Add("48", field);
  const std::size_t registered = form.registrations.size();
  EXPECT_EQ(item->AddSubfield("48", "48.", field, "ItemTest.Self48"), item);
  EXPECT_EQ(item->GetSubField(0), item);
  EXPECT_EQ(item->ParentItem(), nullptr);
  EXPECT_EQ(item->UserSymbol(), "48.");
  EXPECT_EQ(item->GetAnalytic(), "ItemTest.Self48");
  EXPECT_EQ(form.registrations.size(), registered);
  // The own-listing does not count a reference: the item still ends.
  TDestroyedSink sink;
  // The sink lives on the stack, so it holds a reference of its own that the items' releases do
  // not use up.
  sink.AddRef();
  IPtr<vaxo::IKelt2LibInterface> events = Intf<vaxo::IKelt2LibInterface>(item);
  events->SetEvents(&sink);
  // This interface pointer also holds the item. It must be let go first, or clearing the form's
  // list would not drop the last reference.
  events.reset();
  form.items.clear();
  EXPECT_EQ(sink.count, 1);
}

TEST_F(ItemFixture, ASubFieldWithoutLetterUnderPositionZeroIsRefused) {
  TDataTransferItem* parent = form.Add("0", Amount());
  // Caught by hand, because the message is checked as well as the fact that something is thrown.
  try {
    parent->AddSubfield("x1", Amount(), "ItemTest.Zero.x1");
    FAIL() << "attached";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(), "Brak numeru podpola 0.");
  }
  EXPECT_EQ(parent->SubfieldCount(), 0);
  // Position zero accepts a lettered sub-field, since the letter alone gives a number: 2 * 1000 +
  // 0 = 2000.
  EXPECT_EQ(parent->AddSubfield("0b", Amount(), "ItemTest.Zero.0b")->GetSymbol(), "2000");
  // Neither a missing sub-field nor an empty symbol is attached.
  EXPECT_THROW(parent->AddSubfield("1", "1", static_cast<TDataTransferItem*>(nullptr), "a", false),
               vaxo::Exception);
  EXPECT_THROW(parent->AddSubfield("", Amount(), "ItemTest.Zero.empty"), vaxo::Exception);
}

// Putting a parent under its own sub-field would close a loop in the item tree. Both ways of
// attaching an existing item must refuse it and leave the links as they were.
TEST_F(ItemFixture, AnItemCannotHoldWhatHoldsIt) {
  TDataTransferItem* parent = form.Add("5", Amount());
  TDataTransferItem* sub = parent->AddSubfield("5a", Amount(), "ItemTest.Cycle.5a");
  EXPECT_THROW(sub->AddSubfield(parent), vaxo::Exception);
  EXPECT_THROW(sub->AddSubfield("9", "9", parent, "ItemTest.Cycle.9", false), vaxo::Exception);
  EXPECT_EQ(sub->SubfieldCount(), 0);
  EXPECT_EQ(parent->ParentItem(), nullptr);
}

// The answer comes from the tree of fields, not from links between items: the three items are
// registered as separate positions. The second argument extends the search from direct children to
// deeper levels.
TEST_F(ItemFixture, AFieldBelowTheItemsFieldIsItsSubField) {
  TKwota2* top = Amount("top");
  auto* child = MakeNode<TKwota2>(top, "child");
  auto* grandchild = MakeNode<TKwota2>(child, "grandchild");
  TDataTransferItem* top_item = form.Add("1", top);
  TDataTransferItem* child_item = form.Add("2", child);
  TDataTransferItem* grandchild_item = form.Add("3", grandchild);
  TObjectRef<TDataTransferItem> free_item(CreateDataTransferItemWithoutPF(vaxo::dtt_Text));
  EXPECT_TRUE(top_item->IsSubfield(child_item, false));
  EXPECT_FALSE(top_item->IsSubfield(grandchild_item, false));
  EXPECT_TRUE(top_item->IsSubfield(grandchild_item, true));
  EXPECT_FALSE(child_item->IsSubfield(top_item, true));
  // An item without a field has no place in that tree, so the answer is false whichever side it is
  // on.
  EXPECT_FALSE(top_item->IsSubfield(free_item.get(), true));
  EXPECT_FALSE(free_item->IsSubfield(child_item, true));
}

// The first box creates the missing group from the part of its symbol before the underscore: "8c"
// under position 8 becomes 3008. The parent lists the group, and the group lists the boxes.
TEST_F(ItemFixture, ACheckBoxOfAnOptionFieldJoinsItsGroupInsteadOfBecomingASubField) {
  TDataTransferItem* parent = form.Add("8", Amount());
  auto* option = MakeNode<TThreeBoxes>(tree.root.get(), "option");
  TDataTransferItem* member =
      parent->AddSubfield("8c_1", "8c_1", option->GetItems(0), "ItemTest.8c_1");
  auto* group = dynamic_cast<TDataTransferBits*>(form.ItemBySymbol("3008"));
  ASSERT_NE(group, nullptr);
  // The group answers to the computed position and to the short symbol alike.
  EXPECT_EQ(form.ItemBySymbol("8c"), group);
  EXPECT_EQ(group->ParentItem(), parent);
  // A group made this way takes the analytic of the box that caused it, with ".parent" added, and
  // has no user symbol.
  EXPECT_EQ(group->GetAnalytic(), "ItemTest.8c_1.parent");
  EXPECT_EQ(group->UserSymbol(), "");
  auto* box = dynamic_cast<TDataTransferBool*>(member);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Bits(), group);
  EXPECT_EQ(box->Index(), 0);
  // The next box finds the group.
  TDataTransferItem* second = parent->AddSubfield("8c_2", option->GetItems(1), "ItemTest.8c_2");
  EXPECT_EQ(static_cast<TDataTransferBool*>(second)->Bits(), group);
  EXPECT_EQ(static_cast<TDataTransferBool*>(second)->Index(), 1);
  EXPECT_EQ(parent->SubfieldCount(), 1);  // the group only
}

// ---------------------------------------------------------------------------
// Duplicates

TEST_F(ItemFixture, ADuplicateMirrorsTheItemAndReportsItsErrors) {
  TKwota2* field = Amount();
  TDataTransferItem* source = form.Add("20", field);
  TDataTransferItem* parent = form.Add("21", Amount());
  // The source item already serves a field, so a second item is made for the same field instead of
  // moving the source under a new parent.
  TDataTransferItem* duplicate = parent->AddSubfield("21a", source, "ItemTest.Dup.21a");
  ASSERT_NE(duplicate, source);
  EXPECT_TRUE(duplicate->GetIsDuplikat());
  EXPECT_EQ(duplicate->SourceItem(), source);
  EXPECT_EQ(duplicate->UserSymbol(), "21a");
  EXPECT_TRUE(form.registrations.back().duplicate);
  EXPECT_EQ(static_cast<TDataTransferItemWithPF*>(duplicate)->PF(), field);
  IPtr<vaxo::IDataTransferItem> intf = Intf(duplicate);
  EXPECT_EQ(intf->GetSourceItem().get(), Intf(source).get());
  EXPECT_TRUE(intf->GetIsDuplikat());

  field->Errors()->Add(NewObject<TError>(errLow, TUserMsg{"Uwaga", ""}));
  EXPECT_EQ(intf->ErrorCount(), 1);
  // The source's errors, not the field's: a source that lost its field has
  // none to report.
  static_cast<TDataTransferItemWithPF*>(source)->DetachField();
  // The field still has its error and the duplicate still has the field, yet the count drops to 0
  // because the source is asked.
  EXPECT_EQ(intf->ErrorCount(), 0);

  // An item without a field is attached itself.
  TObjectRef<TDataTransferItem> free_item(CreateDataTransferItemWithoutPF(vaxo::dtt_Text));
  EXPECT_EQ(parent->AddSubfield("21b", free_item.get(), "ItemTest.Dup.21b"), free_item.get());
  // Having no field to share, the free item is listed directly and so is not a duplicate.
  EXPECT_FALSE(free_item->GetIsDuplikat());
}

// ---------------------------------------------------------------------------
// Names, texts and state

TEST_F(ItemFixture, TheUserSymbolFallsBackToThePositionNumber) {
  TDataTransferItem* item = form.Add("12", Amount());
  IPtr<vaxo::IDataTransferItem> intf = Intf(item);
  struct Case {
    const char* user_symbol;
    std::uint16_t number;
    const char* expected;
  };
  // A non-empty user symbol wins over any number. The number is used just when the symbol is
  // empty, and 0 then gives an empty text, not "0".
  const Case cases[] = {{"", 12, "12"}, {"12", 0, "12"}, {"48a", 1048, "48a"}, {"", 0, ""}};
  for (const Case& c : cases) {
    item->SetUserSymbol(c.user_symbol);
    item->SetnrPola(c.number);
    EXPECT_EQ(intf->GetUserSymbol(), c.expected);
    EXPECT_EQ(intf->GetnrPola(), c.number);
  }
}

// The mark is recognised in any letter case. A dot inside the percent signs is written out after
// the number, so "%sym.%" becomes "12.".
TEST_F(ItemFixture, TheCaptionWritesOutTheSymbol) {
  TDataTransferItem* item = form.Add("12", Amount("Kwota z poz. %SYM% (%sym.% i %Sym%)"));
  std::string caption;
  ASSERT_EQ(Intf(item)->Caption(&caption), vaxo::S_OK);
  EXPECT_EQ(caption, "Kwota z poz. 12 (12. i 12)");
}

TEST_F(ItemFixture, LocksNotesTypedTextAndDisplayTextReachTheField) {
  TKwota2* field = Amount();
  IPtr<vaxo::IDataTransferItem> item = Intf(form.Add("3", field));
  bool flag = false;
  ASSERT_EQ(item->SetCalcLock(true), vaxo::S_OK);
  ASSERT_EQ(item->GetCalcLock(&flag), vaxo::S_OK);
  EXPECT_TRUE(flag);
  ASSERT_EQ(item->GetCalcLockByUser(&flag), vaxo::S_OK);
  EXPECT_FALSE(flag);
  // The ordinary lock is removed first, so the lock read below can come only from the user's lock.
  // A user's lock also counts as a calculation lock, but not the other way round.
  ASSERT_EQ(item->SetCalcLock(false), vaxo::S_OK);
  ASSERT_EQ(item->SetCalcLockByUser(true), vaxo::S_OK);
  EXPECT_TRUE(field->CalcLockByUser());
  ASSERT_EQ(item->GetCalcLock(&flag), vaxo::S_OK);
  EXPECT_TRUE(flag);

  ASSERT_EQ(item->SetNote("Rachunek nr 5"), vaxo::S_OK);
  EXPECT_EQ(field->Note(), "Rachunek nr 5");
  ASSERT_EQ(item->SetImputValue("1 200,5"), vaxo::S_OK);
  std::string text;
  ASSERT_EQ(item->GetImputValue(&text), vaxo::S_OK);
  // Compared with what the field holds and not with the typed text, so the test does not depend on
  // how the field stores it.
  EXPECT_EQ(text, field->ImputValue());

  item->SetFormattedValue("1 200,50 zł");
  EXPECT_EQ(item->GetFormattedValue(), "1 200,50 zł");
  // Aliases are added on the implementing object, so the test steps back from the interface to
  // reach it.
  TDataTransferItem* impl = ImplOf<TDataTransferItem>(item.get());
  impl->AddAlias("P3");
  EXPECT_EQ(item->AliasCount(), 1);
  EXPECT_EQ(item->GetAlias(0), "P3");
  EXPECT_EQ(item->GetAlias(1), "");
  EXPECT_FALSE(item->GetMainForm());
}

TEST_F(ItemFixture, TheValueStateFollowsWhoSetTheValue) {
  TKwota2* field = Amount();
  IPtr<vaxo::IDataTransferCurr> item = Intf<vaxo::IDataTransferCurr>(form.Add("4", field));
  // Starts from a state the fresh field must not report, so an unwritten result would be noticed.
  vaxo::TDataTransferValueState state = vaxo::vs_user;
  ASSERT_EQ(item->GetValueState(&state), vaxo::S_OK);
  EXPECT_EQ(state, vaxo::vs_undefined);
  ASSERT_EQ(item->SetAsCurr(Zlote(1)), vaxo::S_OK);
  ASSERT_EQ(item->GetValueState(&state), vaxo::S_OK);
  EXPECT_EQ(state, vaxo::vs_user);

  auto* writer = MakeNode<TTestWriter>(tree.root.get(), "writer");
  auto* computed = Amount("computed");
  // The value is set while the calculation runs, so it counts as calculated: the state is
  // vs_default and the field is a result field. The same SetValue outside a calculation would not
  // test this.
  writer->formula = [&] { computed->SetValue(Zlote(2)); };
  tree.gs().PerformCalculations();
  IPtr<vaxo::IDataTransferItem> result = Intf(form.Add("5", computed));
  ASSERT_EQ(result->GetValueState(&state), vaxo::S_OK);
  EXPECT_EQ(state, vaxo::vs_default);
  bool flag = false;
  ASSERT_EQ(result->IsResultField(&flag), vaxo::S_OK);
  EXPECT_TRUE(flag);

  // Each state maps to one kind of writer. A value outside the three handled states, here 9, is
  // treated as the user's.
  const std::pair<vaxo::TDataTransferValueState, TEnumLastUpdateBy> writes[] = {
      {vaxo::vs_undefined, lubUndefined},
      {vaxo::vs_default, lubCalculations},
      {vaxo::vs_user, lubExternal},
      {static_cast<vaxo::TDataTransferValueState>(9), lubExternal}};
  for (const auto& [value, expected] : writes) {
    ASSERT_EQ(item->SetValueState(value), vaxo::S_OK);
    EXPECT_EQ(field->LastUpdateBy(), expected);
  }
}

// The owner is taken from the section above the field. A field directly under the root has no such
// section and reports kdtUndef, overwriting the value left from the first call.
TEST_F(ItemFixture, WhoseDataTheItemIsComesFromTheFieldsSection) {
  auto* section = MakeNode<TTestKogoSection>(tree.root.get(), "spouse");
  section->kogo = kdMal;
  auto* field = MakeNode<TKwota2>(section, "f");
  vaxo::TKogoDane_transfer kogo = vaxo::kdtUndef;
  ASSERT_EQ(Intf(form.Add("6", field))->KogoDane(&kogo), vaxo::S_OK);
  EXPECT_EQ(kogo, vaxo::kdtMal);
  ASSERT_EQ(Intf(form.Add("7", Amount()))->KogoDane(&kogo), vaxo::S_OK);
  EXPECT_EQ(kogo, vaxo::kdtUndef);
}

TEST_F(ItemFixture, InitialValuesAreProposedOnlyToEmptyItemsOfAnInitialisingForm) {
  TKwota2* field = Amount();
  TDataTransferItem* item = form.Add("10", field);
  // Refused because the form is not initialising. The later refusal has another cause: the item is
  // no longer empty.
  EXPECT_FALSE(item->InitValue());
  form.initializing = true;
  EXPECT_TRUE(item->InitValue());
  item->SetInitValue(Variant::FromCurrency(Zlote(5)));
  EXPECT_EQ(field->Value(), Zlote(5));
  EXPECT_TRUE(field->IsInitialValue());
  // A proposed value is credited neither to the user nor to the calculation.
  EXPECT_EQ(field->LastUpdateBy(), lubUndefined);
  EXPECT_FALSE(item->InitValue());
  // Without a form there is no one to ask.
  TObjectRef<TDataTransferItem> loose(CreateDataTransferItemByPoleFormularza(Amount()));
  EXPECT_FALSE(loose->InitValue());
}

// ---------------------------------------------------------------------------
// Errors

TEST_F(ItemFixture, ErrorsNameThePositionsByTheirPrintedNumbers) {
  TKwota2* field = Amount();
  TKwota2* other = Amount("other");
  // The set supplies the printed numbers. The message below is put together before any item exists
  // for the field, so the numbers are filled in when the error is read through an item.
  set.numbers[ItemID(field)] = "48";
  set.numbers[ItemID(other)] = "49a";
  field->Errors()->Add(NewObject<TError>(
      errHigh2, TUserMsg{"Poz. " + field->NumerPola() + " nie może przekraczać poz. " +
                             other->NumerPola() + ".",
                         "Kwota w " + field->NumerPola() + " jest za duża."}));
  IPtr<vaxo::IDataTransferItem> item = Intf(form.Add("48", field));
  ASSERT_EQ(item->ErrorCount(), 1);
  IPtr<vaxo::IDataTransferError> error;
  ASSERT_EQ(item->GetError(0, &error), vaxo::S_OK);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->GetText(), "Poz. 48 nie może przekraczać poz. 49a.");
  // The transfer side has a single high weight here: errHigh2 arrives as err_High.
  EXPECT_EQ(error->GetWeight(), vaxo::err_High);
  ASSERT_EQ(item->GetError(1, &error), vaxo::S_OK);
  EXPECT_FALSE(error);

  // An item of no form, with a set of its own, speaks the assistant's words.
  TObjectRef<TDataTransferItem> loose(CreateDataTransferItemByPoleFormularza(field));
  loose->SetZestawInternal(&set);
  // This is the second text of the message, while the item on the form gave the first.
  EXPECT_EQ(loose->GetError(0)->GetText(), "Kwota w 48 jest za duża.");
  // With no set at all, nothing can be said.
  loose->SetZestawInternal(nullptr);
  EXPECT_EQ(loose->GetError(0)->GetText(), "");
}

// ---------------------------------------------------------------------------
// Adding-machine text

TEST_F(ItemFixture, EmptyRowTextKeepsTheAddingMachineAndASpaceEmptiesIt) {
  TKwota2* field = Amount();
  IPtr<vaxo::IDataTransferCurr> item = Intf<vaxo::IDataTransferCurr>(form.Add("30", field));
  // Each row is quoted and holds a description and an amount. Quotes inside a row are doubled,
  // which lets the amount 50,5 keep its decimal comma without being split.
  ASSERT_EQ(item->SetSumatorObliczeniowki("\"Czynsz,100\",\"Media,\"\"50,5\"\"\""), vaxo::S_OK);
  ASSERT_EQ(field->Sumator()->Count(), 2);
  // The rows add up to 100 + 50,5 = 150,5. Currency counts in ten-thousandths, so the added 5000
  // is half a zloty.
  EXPECT_EQ(field->Value(), Zlote(150) + 5000);
  std::string rows;
  ASSERT_EQ(item->GetSumatorObliczeniowki(&rows), vaxo::S_OK);
  EXPECT_EQ(rows, field->Sumator()->GetValue());

  // An empty text means no change, so clearing needs a text of its own: the single space.
  ASSERT_EQ(item->SetSumatorObliczeniowki(""), vaxo::S_OK);
  EXPECT_EQ(field->Sumator()->Count(), 2);
  ASSERT_EQ(item->SetSumatorObliczeniowki(" "), vaxo::S_OK);
  EXPECT_EQ(field->Sumator()->Count(), 0);
  EXPECT_TRUE(field->Empty());

  // Without rows too: the empty row list leaves the position empty.
  ASSERT_EQ(item->SetAsCurr(Zlote(7)), vaxo::S_OK);
  // Setting the amount directly leaves no rows, so the space has just the value itself to clear.
  ASSERT_EQ(field->Sumator()->Count(), 0);
  ASSERT_EQ(item->SetSumatorObliczeniowki(" "), vaxo::S_OK);
  EXPECT_EQ(field->Sumator()->Count(), 0);
  EXPECT_TRUE(field->Empty());
}

// ---------------------------------------------------------------------------
// Life

TEST_F(ItemFixture, AnItemThatLostItsFieldReadsEmptyAndRefusesTheRest) {
  TKwota2* field = Amount();
  field->Errors()->Add(NewObject<TError>(errMid, TUserMsg{"x", ""}));
  TObjectRef<TDataTransferItem> item(CreateDataTransferItemByPoleFormularza(field));
  // Detaching comes before the tree is dropped, so the item does not keep a pointer to a freed
  // field.
  static_cast<TDataTransferItemWithPF*>(item.get())->DetachField();
  tree.root.reset();  // the field is gone
  IPtr<vaxo::IDataTransferCurr> intf = Intf<vaxo::IDataTransferCurr>(item.get());
  // Starts from the opposite of the expected answer, as do the owner and state variables further
  // down.
  bool empty = false;
  ASSERT_EQ(intf->GetIsEmpty(&empty), vaxo::S_OK);
  EXPECT_TRUE(empty);
  EXPECT_EQ(intf->ErrorCount(), 0);
  vaxo::TKogoDane_transfer kogo = vaxo::kdtPod;
  ASSERT_EQ(intf->KogoDane(&kogo), vaxo::S_OK);
  EXPECT_EQ(kogo, vaxo::kdtUndef);
  vaxo::TDataTransferValueState state = vaxo::vs_user;
  ASSERT_EQ(intf->GetValueState(&state), vaxo::S_OK);
  EXPECT_EQ(state, vaxo::vs_undefined);
  // A failed read must leave the caller's variable alone, and 17 makes an overwrite visible.
  vaxo::Currency value = 17;
  EXPECT_EQ(intf->GetAsCurr(&value), vaxo::E_FAIL);
  EXPECT_EQ(value, 17);
  EXPECT_EQ(intf->SetAsCurr(1), vaxo::E_FAIL);
  EXPECT_EQ(intf->SetNote("n"), vaxo::E_FAIL);
}

TEST_F(ItemFixture, AnItemToldToLetGoOfItsFieldIsNotFoundWhenTheFieldsBranchGoes) {
  // The item leaves with its field: the branch's release later must not
  // reach the freed item through the field it once had.
  TKwota2* field = Amount();
  {
    // The inner block frees this item while its field lives on, which sets up the case described
    // above.
    TObjectRef<TDataTransferItem> item(CreateDataTransferItemByPoleFormularza(field));
    static_cast<TDataTransferItemWithPF*>(item.get())->DetachField();
  }
  TObjectRef<TDataTransferItem> other(CreateDataTransferItemByPoleFormularza(field));
  // The second item is still attached to the field, so the call has real work to do besides
  // passing over the freed one.
  TDataTransferItemWithPF::DetachFieldsInside(field);
  EXPECT_EQ(static_cast<TDataTransferItemWithPF*>(other.get())->PF(), nullptr);
}

// Every way the program and the form may let go of a little family of items
// (a parent with a sub-field, a duplicate of the parent listed under the
// parent itself, a check-box member with its group, the parent's adding
// machine) frees each item exactly once, and the survivors stay usable.
TEST(ItemLifeTest, ItemsEndInAnyOrderOfReleases) {
  enum Holder { kForm, kParent, kSub, kDuplicate, kMember, kSumator, kHolders };
  // The list must start in ascending order, because next_permutation stops after the last
  // arrangement in sorted order. Six holders give 6! = 720 rounds.
  std::vector<int> order{kForm, kParent, kSub, kDuplicate, kMember, kSumator};
  int runs = 0;
  do {
    TestTree<> tree;
    auto* option = MakeNode<TThreeBoxes>(tree.root.get(), "option");
    // Kept behind a pointer so that the form can be dropped at any place in the order.
    auto form = std::make_unique<TTestItemForm>();
    TDestroyedSink sink;
    sink.AddRef();

    TDataTransferItem* parent = form->Add("8", MakeNode<TKwota2>(tree.root.get(), "p"));
    parent->AddSubfield("8", static_cast<TDataTransferItemWithPF*>(parent)->PF(), "Life.8");
    TDataTransferItem* sub =
        parent->AddSubfield("8a", MakeNode<TKwota2>(tree.root.get(), "s"), "Life.8a");
    TDataTransferItem* duplicate = parent->AddSubfield("8b", parent, "Life.8b");
    TDataTransferItem* group = form->Add("9", option);
    TDataTransferItem* member = form->AddBool("9_1", "9_1", option->GetItems(0), "Life.9_1");
    // Five items are watched. The temporary interface pointer is released at the end of each
    // statement and so does not count as another holder.
    for (TDataTransferItem* item : {parent, sub, duplicate, group, member})
      Intf<vaxo::IKelt2LibInterface>(item)->SetEvents(&sink);

    // From here on, the form and these interface pointers are what the rounds let go of. The group
    // has no pointer of its own and is reached through its member.
    IPtr<vaxo::IDataTransferItem> held_parent = Intf(parent);
    IPtr<vaxo::IDataTransferItem> held_sub = Intf(sub);
    IPtr<vaxo::IDataTransferItem> held_duplicate = Intf(duplicate);
    IPtr<vaxo::IDataTransferBool> held_member = Intf<vaxo::IDataTransferBool>(member);
    IPtr<vaxo::IDataTransferSumator> held_sumator;
    ASSERT_EQ(held_parent->GetDataTransferSumator(&held_sumator), vaxo::S_OK);
    held_sumator->Add("a", "1", false);

    // Touches what is still held, reaching across the links.
    auto touch = [&] {
      if (held_sub) {
        IPtr<vaxo::IDataTransferItem> up = held_sub->GetParentItem();
        if (up) {
          EXPECT_EQ(up->GetSymbol(), "8");
        }
      }
      if (held_duplicate) {
        IPtr<vaxo::IDataTransferItem> source = held_duplicate->GetSourceItem();
        if (source) {
          EXPECT_EQ(source->GetSymbol(), "8");
        }
        EXPECT_EQ(held_duplicate->ErrorCount(), 0);
      }
      if (held_member) {
        IPtr<vaxo::IDataTransferBits> bits = held_member->Bits();
        // A held member must still reach its group, even after the form is gone.
        ASSERT_TRUE(bits);
        std::int32_t count = 0;
        EXPECT_EQ(bits->BitsCount(&count), vaxo::S_OK);
        // Three, although one box was registered: the group counts the boxes of the option field.
        EXPECT_EQ(count, 3);
      }
      if (held_sumator) {
        EXPECT_EQ(held_sumator->Count(), 1);
      }
      if (held_parent) {
        // The parent is listed as its own first sub-field, so at least that entry remains.
        EXPECT_GE(held_parent->SubfieldCount(), 1);
      }
    };
    for (int holder : order) {
      switch (holder) {
        case kForm:
          form.reset();
          break;
        case kParent:
          held_parent.reset();
          break;
        case kSub:
          held_sub.reset();
          break;
        case kDuplicate:
          held_duplicate.reset();
          break;
        case kMember:
          held_member.reset();
          break;
        case kSumator:
          held_sumator.reset();
          break;
      }
      touch();
    }
    // Checked while the fields still exist, so it is the releases that ended the items. A smaller
    // count would mean an item left alive, a larger one an item destroyed twice.
    EXPECT_EQ(sink.count, 5);
    ++runs;
  } while (std::next_permutation(order.begin(), order.end()));
  EXPECT_EQ(runs, 720);
}

// The adding machine holds a reference to its item, so the item outlives the caller's own pointer
// and ends with the machine.
TEST(ItemLifeTest, TheAddingMachineKeepsItsItemAlive) {
  TestTree<> tree;
  TDestroyedSink sink;
  sink.AddRef();
  IPtr<vaxo::IDataTransferItem> item =
      Intf(CreateDataTransferItemByPoleFormularza(MakeNode<TKwota2>(tree.root.get(), "f")));
  Intf<vaxo::IKelt2LibInterface>(ImplOf<TDataTransferItem>(item.get()))->SetEvents(&sink);
  IPtr<vaxo::IDataTransferSumator> sumator;
  ASSERT_EQ(item->GetDataTransferSumator(&sumator), vaxo::S_OK);
  // Asked again, the same machine answers.
  IPtr<vaxo::IDataTransferSumator> again;
  ASSERT_EQ(item->GetDataTransferSumator(&again), vaxo::S_OK);
  EXPECT_EQ(again.get(), sumator.get());
  // Two interface pointers belong to the same object when their base interface pointers are equal,
  // so this compares identity beyond the sumator interface.
  EXPECT_EQ(sumator.As<vaxo::IInterface>().get(), again.As<vaxo::IInterface>().get());
  again.reset();
  item.reset();
  // With the second pointer and the item's own pointer released, the remaining machine is the sole
  // holder, and the item must still be there.
  EXPECT_EQ(sink.count, 0);
  sumator->Add("Czynsz", "100", false);
  // Storing reaches through to the item, which shows that it is usable and not merely undestroyed.
  EXPECT_EQ(sumator->StoreToItem(), vaxo::S_OK);
  sumator.reset();
  EXPECT_EQ(sink.count, 1);
}

}  // namespace
}  // namespace calc::test
