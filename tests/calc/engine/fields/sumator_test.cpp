/*
 * Tests the adding machine of a field with real amount fields. Items come in two ways: as a list
 * in comma text, passed to the machine's SetValue(), or through SumatorAdd() from the formulas of
 * other nodes. Their sum becomes the field's value. Calculated items carry the ID of their writer,
 * so that a writer can take back its own, and they are dropped when the field is marked due; the
 * user's items stay. Several tests switch on the loading state around SetValue() or
 * LoadFromNode(), because otherwise calculated rows are thrown out as part of a user's edit.
 */
#include "calc/engine/fields/sumator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <pugixml.hpp>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_text.h"
#include "shared/exception.h"
#include "shared/string_list.h"
#include "support/field_test_nodes.h"

namespace calc::test {
namespace {

// The value is kept as text, so rows compare equal only when the spelling matches: "10,00" and
// "10" differ.
struct SumatorRow {
  std::string description;
  std::string value;
  bool calculated;
  friend bool operator==(const SumatorRow&, const SumatorRow&) = default;
};

// The adding machine's text of the rows, built the way the program does.
std::string RowsText(const std::vector<SumatorRow>& rows) {
  // Two levels of comma text: the three parts of a row make one text, and that text is one entry
  // of the outer list. A comma or quote in a description must survive both levels.
  vaxo::TStringList list;
  for (const SumatorRow& row : rows) {
    vaxo::TStringList parts;
    parts.Add(row.description);
    parts.Add(row.value);
    parts.Add(row.calculated ? "true" : "false");
    list.Add(parts.CommaText());
  }
  return list.CommaText();
}

// Leaves out the owners, since the text of the rows does not carry them. GetItem() returns nullptr
// outside 0 to Count() - 1, so the loop bounds keep the pointer valid.
std::vector<SumatorRow> Rows(const TSumator& sumator) {
  std::vector<SumatorRow> rows;
  for (int i = 0; i < sumator.Count(); ++i) {
    const TSumatorItem* item = sumator.GetItem(i);
    rows.push_back({item->Description(), item->Value(), item->Calculated()});
  }
  return rows;
}

constexpr const char* kSumatorError =
    "Wystąpił błąd w składniku sumatora. Aby poprawić otwórz sumator.";

TEST(SumatorTest, UserListSetsTheSumAndReadsBackAsItsRows) {
  TestTree<> tree;
  auto* field = MakeNode<TKwota2>(tree.root.get(), "f");
  tree.gs().PerformCalculations();
  // The quotes and the comma in the first description would break the row apart if either level of
  // the list failed to quote them.
  const std::vector<SumatorRow> rows = {{"Umowa \"A\", nr 1", "10,00", false}, {"", "5,50", false}};
  field->Sumator()->SetValue(RowsText(rows));
  // Amounts count in ten-thousandths, so 10,00 + 5,50 is Zlote(15) plus 5000 units.
  EXPECT_EQ(field->Value(), Zlote(15) + 5000);
  EXPECT_FALSE(field->Empty());
  EXPECT_FALSE(field->IsResultField());
  EXPECT_EQ(field->LastUpdateBy(), lubExternal);
  EXPECT_EQ(Rows(*field->Sumator()), rows);
  EXPECT_EQ(field->Sumator()->Value(), RowsText(rows));
  EXPECT_EQ(field->Sumator()->GetItem(2), nullptr);
  EXPECT_EQ(field->Sumator()->GetItem(-1), nullptr);
  tree.gs().PerformCalculations();
  EXPECT_EQ(field->ErrorCount(), 0);
  // The user's empty list empties the field.
  field->Sumator()->SetValue("");
  EXPECT_TRUE(field->Empty());
}

TEST(SumatorTest, BadItemsStayFlaggedAndEmptyTheField) {
  struct Case {
    const char* name;
    std::vector<SumatorRow> rows;
    bool bad_format, item_out_of_range, sum_out_of_range;
  };
  // "1.234" is refused rather than read one way or the other. "1e20" is a number, but too large.
  // In the last case each item fits by itself and only their sum of 1 800 000 000 000 000 does
  // not, so the item flag stays down.
  const Case cases[] = {
      {"not a number", {{"", "10", false}, {"x", "abc", false}}, true, false, false},
      {"empty value", {{"x", "", false}}, true, false, false},
      {"a point that may group thousands", {{"", "1.234", false}}, true, false, false},
      {"item too large", {{"", "1e20", false}}, false, true, false},
      {"sum too large",
       {{"", "900000000000000", false}, {"", "900000000000000", false}},
       false,
       false,
       true},
  };
  for (const Case& c : cases) {
    TestTree<> tree;
    auto* field = MakeNode<TKwota2>(tree.root.get(), "f");
    tree.gs().PerformCalculations();
    field->Sumator()->SetValue(RowsText(c.rows));
    EXPECT_EQ(field->AddErrorSumatorBadFormat(), c.bad_format) << c.name;
    EXPECT_EQ(field->AddErrorSumatorItemOutOfRange(), c.item_out_of_range) << c.name;
    EXPECT_EQ(field->AddErrorSumatorSumOutOfRange(), c.sum_out_of_range) << c.name;
    // Rows that cannot be read stay in the machine instead of being dropped, so the list still has
    // what was entered.
    EXPECT_EQ(field->Sumator()->Count(), static_cast<int>(c.rows.size())) << c.name;
    EXPECT_TRUE(field->GetIsEmptyWithoutCalculation()) << c.name;
    // One bad item voids the whole sum: in the first case the good 10 does not count either.
    EXPECT_TRUE(field->Sumator()->Sum().IsEmpty()) << c.name;
    EXPECT_EQ(field->Value(), 0) << c.name;
    tree.gs().PerformCalculations();
    // Whichever of the three flags is up, the field shows one and the same message, once, even
    // when two items are involved.
    EXPECT_EQ(ErrorTexts(field), std::vector<std::string>{kSumatorError}) << c.name;

    // Typing a value over it drops the items, and the error with them.
    field->SetAsText("3");
    tree.gs().PerformCalculations();
    EXPECT_EQ(field->Sumator()->Count(), 0) << c.name;
    EXPECT_EQ(field->Value(), Zlote(3)) << c.name;
    EXPECT_EQ(field->ErrorCount(), 0) << c.name;
  }
}

TEST(SumatorTest, CalculatedRowsSurviveLoadingButNotTheUsersEdit) {
  TestTree<> tree;
  auto* field = MakeNode<TKwota2>(tree.root.get(), "f");
  const std::vector<SumatorRow> rows = {{"", "10", false}, {"Dane z PIT-11", "4,5", true}};
  // The loading state is what lets the calculated row in; the sum is then 10 + 4,5.
  tree.gs().SetLoadingData(true);
  field->Sumator()->SetValue(RowsText(rows));
  tree.gs().SetLoadingData(false);
  EXPECT_EQ(Rows(*field->Sumator()), rows);
  EXPECT_EQ(field->Value(), Zlote(14) + 5000);
  // A loaded calculated item belongs to no writer.
  EXPECT_EQ(field->Sumator()->GetItem(1)->ObjectId(), 0);

  // The same text outside loading counts as the user's edit, so the calculated row is left out and
  // 10 remains.
  field->Sumator()->SetValue(RowsText(rows));
  EXPECT_EQ(Rows(*field->Sumator()), (std::vector<SumatorRow>{rows[0]}));
  EXPECT_EQ(field->Value(), Zlote(10));
}

TEST(SumatorTest, CalculatedFlagIsReadInEverySpellingOfTruth) {
  // The program hands rows back with "-1"/"0" flags; a calculated row must
  // never come back as one of the user's.
  const struct {
    const char* flag;
    bool calculated;
  } cases[] = {{"true", true},   {"TRUE", true}, {"-1", true}, {"1", true},
               {"false", false}, {"0", false},   {"", false},  {"tak", false}};
  for (const auto& c : cases) {
    TestTree<> tree;
    auto* field = MakeNode<TKwota2>(tree.root.get(), "f");
    // The row is put together by hand because RowsText() can write no other flags than "true" and
    // "false".
    vaxo::TStringList row, list;
    row.Add("opis");
    row.Add("7");
    row.Add(c.flag);
    list.Add(row.CommaText());
    field->Sumator()->SetValue(list.CommaText());
    // An edit outside loading drops calculated rows, so the count tells how the flag was read: 0
    // for calculated, 1 for the user's. A word such as "tak" is not taken as true.
    EXPECT_EQ(field->Sumator()->Count(), c.calculated ? 0 : 1) << c.flag;
  }
}

TEST(SumatorTest, MarkingTheFieldDueDropsOnlyCalculatedRows) {
  TestTree<> tree;
  auto* field = MakeNode<TKwota2>(tree.root.get(), "f");
  tree.gs().PerformCalculations();
  tree.gs().SetLoadingData(true);
  field->Sumator()->SetValue(RowsText({{"", "10", false}, {"c", "4", true}}));
  tree.gs().SetLoadingData(false);
  // Marking the field due removes the 4 at once. No writer stands behind it, so reading the value
  // gives 10 and not 14.
  field->SetToCalculate(true);
  EXPECT_EQ(Rows(*field->Sumator()), (std::vector<SumatorRow>{{"", "10", false}}));
  EXPECT_EQ(field->Value(), Zlote(10));
  EXPECT_FALSE(field->IsResultField());
}

// Two writers each contribute their input to one total; like every writer of
// the models, each first takes back what it added before. Nothing is
// calculated yet.
struct Writers {
  // Members are initialised in the order they are declared, so the tree has to stay first: the
  // nodes below are created in it.
  TestTree<> tree;
  TKwota2* a = MakeNode<TKwota2>(tree.root.get(), "a");
  TKwota2* b = MakeNode<TKwota2>(tree.root.get(), "b");
  TKwota2* total = MakeNode<TKwota2>(tree.root.get(), "total");
  TTestWriter* writer_a = MakeNode<TTestWriter>(tree.root.get(), "writer a");
  TTestWriter* writer_b = MakeNode<TTestWriter>(tree.root.get(), "writer b");

  Writers() {
    // The formulas keep this pointer, so the object must stay where it was built; a copy or move
    // would leave them pointing at the old one.
    writer_a->formula = [this] {
      // Without this step a change of the input from 1 to 5 would leave both items in the total.
      // It also removes the item when the input is empty and nothing is added after it.
      total->Sumator()->ClearCalculated(nullptr, writer_a->ID());
      if (!a->Empty()) total->SumatorAdd(a->AsVariant(), "Dane z PIT-11", true);
    };
    writer_b->formula = [this] {
      total->Sumator()->ClearCalculated(nullptr, writer_b->ID());
      if (!b->Empty()) total->SumatorAdd(b->AsVariant(), "Dane z PIT-40A/11A", true);
    };
  }

  std::vector<int> Owners() {
    std::vector<int> owners;
    for (int i = 0; i < total->Sumator()->Count(); ++i)
      owners.push_back(total->Sumator()->GetItem(i)->ObjectId());
    // Sorting makes the result independent of the order in which the writers ran. Items without a
    // writer have owner 0 and come first.
    std::sort(owners.begin(), owners.end());
    return owners;
  }
};

// The same, calculated once.
struct WritersFixture : ::testing::Test, Writers {
  // Settles the tree, so that each test starts from a calculated, empty total. The test of loading
  // uses Writers directly, because it needs a tree that has not been calculated.
  void SetUp() override { tree.gs().PerformCalculations(); }
};

TEST_F(WritersFixture, EachWriterReplacesAndRemovesItsOwnItem) {
  EXPECT_TRUE(total->Empty());
  a->SetAsText("1");
  b->SetAsText("2");
  tree.gs().PerformCalculations();
  EXPECT_EQ(total->Value(), Zlote(3));
  EXPECT_EQ(Owners(), (std::vector<int>{writer_a->ID(), writer_b->ID()}));
  // A total fed by writers is not a result field, although no user has typed into it.
  EXPECT_FALSE(total->IsResultField());

  a->SetAsText("5");  // replaced, not added again
  tree.gs().PerformCalculations();
  // 5 + 2; had the old item stayed, the sum would be 8.
  EXPECT_EQ(total->Value(), Zlote(7));
  EXPECT_EQ(Owners(), (std::vector<int>{writer_a->ID(), writer_b->ID()}));

  a->SetEmpty(true);  // writer a adds nothing any more
  tree.gs().PerformCalculations();
  EXPECT_EQ(total->Value(), Zlote(2));
  EXPECT_EQ(Owners(), (std::vector<int>{writer_b->ID()}));

  b->SetEmpty(true);
  tree.gs().PerformCalculations();
  EXPECT_TRUE(total->Empty());
  EXPECT_EQ(total->Sumator()->Count(), 0);
}

TEST_F(WritersFixture, ClearCalculatedByWriterKeepsTheOthers) {
  a->SetAsText("1");
  b->SetAsText("2");
  tree.gs().PerformCalculations();
  total->Sumator()->ClearCalculated(nullptr, writer_a->ID());
  EXPECT_EQ(Owners(), (std::vector<int>{writer_b->ID()}));
  // InputValue() gives the sum of the items as they stand, so the 1 of writer a stays out. Value()
  // further down calculates first and brings it back.
  EXPECT_EQ(total->InputValue(), Zlote(2));
  // An ID of 0 takes away the calculated items of every writer.
  total->Sumator()->ClearCalculated(nullptr, 0);
  EXPECT_EQ(total->Sumator()->Count(), 0);
  EXPECT_TRUE(total->GetIsEmptyWithoutCalculation());
  // Reading the total makes its writers contribute again.
  EXPECT_EQ(total->Value(), Zlote(3));
  EXPECT_EQ(Owners(), (std::vector<int>{writer_a->ID(), writer_b->ID()}));
}

// A saved total carries its writers' items without their writers. The first
// calculation after the load rebuilds them: the first writer to take back
// its own items takes the loaded ones as well, so that nobody, during that
// calculation either, reads the loaded items beside the rebuilt ones.
TEST(SumatorTest, TheFirstCalculationAfterALoadCountsEachWritersItemOnce) {
  Writers w;
  auto* reader = MakeNode<TTestWriter>(w.tree.root.get(), "reader");
  std::vector<Currency> seen;
  reader->formula = [&] { seen.push_back(w.total->Value()); };
  // The saved rows agree with the inputs 1 and 2 set below, so a correct rebuild gives the same 13
  // and a double count would show as 16.
  const std::vector<SumatorRow> saved = {
      {"", "10", false}, {"Dane z PIT-11", "1", true}, {"Dane z PIT-40A/11A", "2", true}};
  w.tree.gs().SetLoadingData(true);
  w.a->SetAsText("1");
  w.b->SetAsText("2");
  w.total->Sumator()->SetValue(RowsText(saved));
  w.tree.gs().SetLoadingData(false);
  EXPECT_EQ(w.total->InputValue(), Zlote(13));  // 10 + 1 + 2

  // Marks the whole tree as due, so that both writers and the reader run in the next calculation.
  w.tree.root->InvalidateBranch();
  w.tree.gs().PerformCalculations();
  // The single entry also shows that the reader ran once and did not catch the total half rebuilt.
  EXPECT_EQ(seen, std::vector<Currency>{Zlote(13)});  // 10 + 1 + 2, not 10 + 2 * (1 + 2)
  EXPECT_EQ(w.total->Value(), Zlote(13));
  // The one 0 is the user's item. A loaded item left behind would add another 0 to the list.
  EXPECT_EQ(w.Owners(), (std::vector<int>{0, w.writer_a->ID(), w.writer_b->ID()}));
  EXPECT_FALSE(w.total->Sumator()->GetItem(0)->Calculated());  // the user's 10 stays first
}

TEST_F(WritersFixture, TypedValueBecomesAUserItemAndHoldsTheTotal) {
  // A typed value need not be an item from the start. By the time writer a has added its 5, the
  // 100 stands beside it as a user item with no description.
  total->SetAsText("100");
  a->SetAsText("5");
  tree.gs().PerformCalculations();
  EXPECT_EQ(Rows(*total->Sumator()),
            (std::vector<SumatorRow>{{"", "100", false}, {"Dane z PIT-11", "5", true}}));
  EXPECT_EQ(total->Value(), Zlote(105));
  // The writer's 5 is left out, so the sum is 100 and not 105.
  EXPECT_EQ(total->Sumator()->SumNotCalculated(), Variant::FromCurrency(Zlote(100)));

  // A plain calculated write to the total is refused while user items are there.
  auto* overwriter = MakeNode<TTestWriter>(tree.root.get(), "overwriter");
  overwriter->formula = [this] { total->SetValue(Zlote(1)); };
  tree.gs().PerformCalculations();
  EXPECT_EQ(total->Value(), Zlote(105));
  // The typed item has no description; the message quotes that of the writer's item.
  EXPECT_EQ(ErrorTexts(total),
            std::vector<std::string>{"\"Dane z PIT-11\" Chcesz obliczeń w polu " +
                                     total->NumerPola() + "? Usuń wartości sumatora!"});
}

TEST(SumatorTest, SumOfUserItemsWithoutItemsIsTheFieldsValue) {
  TestTree<> tree;
  auto* amount = MakeNode<TKwota2>(tree.root.get(), "amount");
  auto* text = MakeNode<TPFTekst>(tree.root.get(), "text");
  amount->SetAsText("12,345");
  // The amount is held to two decimals: 12,345 becomes 12,35, which is Zlote(12) plus 3500
  // ten-thousandths.
  EXPECT_EQ(amount->Sumator()->SumNotCalculated(), Variant::FromCurrency(Zlote(12) + 3500));
  // A text has no amount to offer, so the result is the integer 0 and not an empty variant.
  EXPECT_EQ(text->Sumator()->SumNotCalculated().Type(), TVarType::varInteger);
  EXPECT_EQ(text->Sumator()->SumNotCalculated().AsInteger(), 0);
}

TEST(SumatorTest, EmptyValuesAndTheCheckPhaseAddNoItem) {
  TestTree<> tree;
  auto* field = MakeNode<TKwota2>(tree.root.get(), "f");
  auto* checker = MakeNode<TCalculated<TKwota2>>(tree.root.get(), "checker");
  TSumatorItem* added_in_check = nullptr;
  bool ran_in_check = false;
  checker->formula = [&](TKwota2&) {
    // The formula runs in the calculation and again in the check phase. Returning early here
    // leaves the attempt to add to the check phase alone.
    if (tree.gs().Calculation()) return;
    ran_in_check = true;
    added_in_check = field->SumatorAdd(Variant::FromCurrency(Zlote(1)), "x", true);
  };
  tree.gs().PerformCalculations();
  // added_in_check starts as nullptr, so the next expectation means something only if the check
  // phase really ran.
  ASSERT_TRUE(ran_in_check);
  EXPECT_EQ(added_in_check, nullptr);
  EXPECT_EQ(field->SumatorAdd(Variant(), "x", true), nullptr);
  EXPECT_EQ(field->Sumator()->AddItem(std::string_view(), "x", 0, true), nullptr);
  EXPECT_EQ(field->Sumator()->Count(), 0);
  EXPECT_TRUE(field->Empty());
  // Between passes the writer is nobody: the item has no owner.
  TSumatorItem* item = field->SumatorAdd(Variant::FromCurrency(Zlote(2)), "poza", true);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->ObjectId(), 0);
  EXPECT_EQ(field->Value(), Zlote(2));
}

TEST(SumatorTest, ClearKeepsItemsWhileLoadedValuesAreReapplied) {
  TestTree<> tree;
  auto* field = MakeNode<TKwota2>(tree.root.get(), "f");
  field->Sumator()->SetValue(RowsText({{"", "1", false}}));
  tree.gs().SetLockUpdateLastMofifiedBy(true);
  field->Sumator()->Clear();
  // With the lock on, Clear() does nothing and the loaded item stays; the same call removes it
  // once the lock is off.
  EXPECT_EQ(field->Sumator()->Count(), 1);
  tree.gs().SetLockUpdateLastMofifiedBy(false);
  field->Sumator()->Clear();
  EXPECT_EQ(field->Sumator()->Count(), 0);
}

TEST(SumatorTest, AMachineBelongsToAField) {
  try {
    TSumator orphan(nullptr);
    // Reached only if the constructor returns instead of throwing.
    FAIL() << "a machine without a field was made";
  } catch (const vaxo::Exception& e) {
    EXPECT_STREQ(e.what(), "precondition: nie wskazano pola dla sumatora");
  }
}

TEST(SumatorTest, SavedFieldCarriesItsRowsInsteadOfTheValue) {
  TestTree<> tree;
  auto* field = MakeNode<TKwota2>(tree.root.get(), "f");
  const std::vector<SumatorRow> rows = {{"a b", "1,25", false}, {"Dane z PIT-11", "2", true}};
  tree.gs().SetLoadingData(true);
  field->Sumator()->SetValue(RowsText(rows));
  tree.gs().SetLoadingData(false);
  pugi::xml_document doc;
  tree.root->SaveToNode(&doc, {}, true);
  const pugi::xml_node saved = doc.first_child().first_child();
  // pugixml returns an empty handle for an attribute that does not exist, and that handle converts
  // to false. The rows are saved in its place, since the sum follows from them.
  EXPECT_FALSE(saved.attribute("value"));
  EXPECT_EQ(saved.attribute("sumator").value(), RowsText(rows));

  TestTree<> copy;
  auto* field2 = MakeNode<TKwota2>(copy.root.get(), "f");
  // Without the loading state the calculated row would be dropped as in a user's edit, leaving
  // 1,25 instead of 3,25.
  copy.gs().SetLoadingData(true);
  copy.root->LoadFromNode(doc.first_child(), 0);
  copy.gs().SetLoadingData(false);
  EXPECT_EQ(Rows(*field2->Sumator()), rows);
  EXPECT_EQ(field2->Value(), Zlote(3) + 2500);
}

}  // namespace
}  // namespace calc::test
