/*
 * Drives the adding machine of an amount item, whose rows of description, value and calculated
 * flag sum to a field's amount. The fixture keeps a tree with one amount field and the transfer
 * item made for it. Asking the item for its machine copies the field's rows into a separate
 * object; they are changed there and go back to the field with StoreToItem. The last test uses the
 * flag reader and the row parser directly, without the fixture.
 */
#include "calc/transfer/items/item_sumator.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/engine/fields/fields_amount.h"
#include "shared/string_list.h"
#include "support/field_test_nodes.h"
#include "support/transfer_test_items.h"

namespace calc::test {
namespace {

using vaxo::IPtr;

// Plain copies of a row's values, so a whole machine can be compared in one check and later
// changes to a live row do not alter what was read.
struct ItemSumatorRow {
  std::string description;
  std::string value;
  bool calculated;
  friend bool operator==(const ItemSumatorRow&, const ItemSumatorRow&) = default;
};

std::vector<ItemSumatorRow> Rows(vaxo::IDataTransferSumator* sumator) {
  std::vector<ItemSumatorRow> rows;
  for (int i = 0; i < sumator->Count(); ++i) {
    IPtr<vaxo::IDataTransferSumatorItem> row;
    EXPECT_EQ(sumator->GetItem(i, &row), vaxo::S_OK);
    rows.push_back({row->GetDescription(), row->GetValue(), row->GetCalculated()});
  }
  return rows;
}

// The engine's row text of user rows.
std::string EngineRows(std::initializer_list<std::pair<const char*, const char*>> rows) {
  // Comma text is nested twice: the three parts of a row form one text, and that text is one
  // element of the outer list. Media with 50,5 becomes Media,"50,5",false inside and is quoted
  // again outside, so the decimal comma does not split the row.
  vaxo::TStringList list;
  for (const auto& [description, value] : rows) {
    vaxo::TStringList fields;
    fields.Add(description);
    fields.Add(value);
    fields.Add("false");
    list.Add(fields.CommaText());
  }
  return list.CommaText();
}

struct SumatorFixture : ::testing::Test {
  TestTree<> tree;
  TKwota2* field = MakeNode<TKwota2>(tree.root.get(), "f");
  // Members are built in this order and destroyed in reverse, so the field exists before the item
  // is made from it, and the item lets go before the tree goes.
  IPtr<vaxo::IDataTransferCurr> item =
      Intf<vaxo::IDataTransferCurr>(CreateDataTransferItemByPoleFormularza(field));

  IPtr<vaxo::IDataTransferSumator> Sumator() {
    IPtr<vaxo::IDataTransferSumator> sumator;
    EXPECT_EQ(item->GetDataTransferSumator(&sumator), vaxo::S_OK) << LastMessage();
    return sumator;
  }
};

TEST_F(SumatorFixture, TheRowsOfTheFieldAreReadAndWrittenBackThroughTheItem) {
  field->Sumator()->SetValue(EngineRows({{"Czynsz", "100"}, {"Media", "50,5"}}));
  // Currency counts ten-thousandths of a złoty, so 5000 is 50 grosze and the sum is 150.50.
  ASSERT_EQ(field->Value(), Zlote(150) + 5000);
  IPtr<vaxo::IDataTransferSumator> sumator = Sumator();
  EXPECT_EQ(Rows(sumator.get()),
            (std::vector<ItemSumatorRow>{{"Czynsz", "100", false}, {"Media", "50,5", false}}));

  IPtr<vaxo::IDataTransferSumatorItem> row;
  ASSERT_EQ(sumator->GetItem(1, &row), vaxo::S_OK);
  // The new value goes into the machine's row. The field's sum is read after StoreToItem: 100 + 60
  // + 15.25 = 175.25.
  row->SetValue("60");
  sumator->Add("Woda", "15,25", false);
  ASSERT_EQ(sumator->StoreToItem(), vaxo::S_OK) << LastMessage();
  EXPECT_EQ(field->Sumator()->Count(), 3);
  vaxo::Currency value = 0;
  ASSERT_EQ(item->GetAsCurr(&value), vaxo::S_OK);
  EXPECT_EQ(value, Zlote(175) + 2500);
  // Reading again finds what was stored: the same machine, the same rows.
  IPtr<vaxo::IDataTransferSumator> again = Sumator();
  EXPECT_EQ(again.get(), sumator.get());
  EXPECT_EQ(Rows(again.get()),
            (std::vector<ItemSumatorRow>{
                {"Czynsz", "100", false}, {"Media", "60", false}, {"Woda", "15,25", false}}));
}

TEST_F(SumatorFixture, RowsAreWrittenAsCommaTextWithMinusOneAndZeroFlags) {
  IPtr<vaxo::IDataTransferSumator> sumator = Sumator();
  sumator->Add("Czynsz", "12,50", false);
  sumator->Add("Opłata, roczna", "3", false);
  sumator->Add("z \"PIT-11\"", "1", true);
  // RowText is reached through the implementing class, so the interface pointer is cast back
  // first.
  const auto* impl = dynamic_cast<TDataTransferSumator*>(sumator.get());
  ASSERT_NE(impl, nullptr);
  // An inner quote is doubled once by the row and again by the list. The description z "PIT-11"
  // has its quotes doubled in the row and fourfold in the whole text.
  EXPECT_EQ(impl->RowText(),
            "\"Czynsz,\"\"12,50\"\",0\","
            "\"\"\"Opłata, roczna\"\",3,0\","
            "\"\"\"z \"\"\"\"PIT-11\"\"\"\"\"\",1,-1\"");
  // The engine takes the user's rows and sums them.
  sumator->Clear();
  sumator->Add("Czynsz", "12,50", false);
  sumator->Add("Opłata, roczna", "3", false);
  ASSERT_EQ(sumator->StoreToItem(), vaxo::S_OK);
  // 12.50 + 3 = 15.50; the calculated row was cleared before storing and adds nothing.
  EXPECT_EQ(field->Value(), Zlote(15) + 5000);
}

TEST_F(SumatorFixture, StoringNoRowsLeavesTheFieldsAddingMachineAsItWas) {
  field->Sumator()->SetValue(EngineRows({{"a", "1"}, {"b", "2"}}));
  IPtr<vaxo::IDataTransferSumator> sumator = Sumator();
  ASSERT_EQ(sumator->Count(), 2);
  // Clear empties the item's copy. The field still has both rows and their sum, 1 + 2 = 3.
  ASSERT_EQ(sumator->Clear(), vaxo::S_OK);
  EXPECT_EQ(sumator->Count(), 0);
  EXPECT_EQ(field->Sumator()->Count(), 2);
  EXPECT_EQ(field->Value(), Zlote(3));
  // The program empties the field's machine with a single space; the next
  // reading finds no rows.
  ASSERT_EQ(item->SetSumatorObliczeniowki(" "), vaxo::S_OK);
  EXPECT_EQ(Sumator()->Count(), 0);
  EXPECT_EQ(field->Sumator()->Count(), 0);
}

TEST_F(SumatorFixture, RowsTheCalculationChangedAreReadIntoTheSameMachine) {
  IPtr<vaxo::IDataTransferSumator> sumator = Sumator();
  EXPECT_EQ(sumator->Count(), 0);
  auto* writer = MakeNode<TTestWriter>(tree.root.get(), "writer");
  // One contribution, however often the writer runs.
  bool added = false;
  writer->formula = [&] {
    // The flag takes SumatorAdd's result, so a contribution that was refused is tried again at the
    // next run, and an accepted one is not.
    if (!added) added = field->SumatorAdd(Variant::FromCurrency(Zlote(5)), "z PIT-11", true);
  };
  tree.gs().PerformCalculations();
  ASSERT_EQ(field->Sumator()->Count(), 1) << field->Sumator()->GetValue();
  IPtr<vaxo::IDataTransferSumator> again = Sumator();
  EXPECT_EQ(again.get(), sumator.get());
  // Read through the pointer taken before the calculation: asking the item again refilled that
  // same object, calculated flag included.
  EXPECT_EQ(Rows(sumator.get()), (std::vector<ItemSumatorRow>{{"z PIT-11", "5", true}}));
}

TEST_F(SumatorFixture, ARowOutsideTheListIsRefusedAndATakenRowOutlivesClearing) {
  IPtr<vaxo::IDataTransferSumator> sumator = Sumator();
  sumator->Add("a", "1", false);
  IPtr<vaxo::IDataTransferSumatorItem> row;
  // With one row the valid index is 0. A refused index gives E_FAIL, names the index in the
  // message and leaves the caller's pointer null.
  EXPECT_EQ(sumator->GetItem(1, &row), vaxo::E_FAIL);
  EXPECT_EQ(LastMessage(), "Indeks listy poza zakresem (1)");
  EXPECT_FALSE(row);
  EXPECT_EQ(sumator->GetItem(-1, &row), vaxo::E_FAIL);
  ASSERT_EQ(sumator->GetItem(0, &row), vaxo::S_OK);
  ASSERT_EQ(sumator->Clear(), vaxo::S_OK);
  // The pointer holds its own reference, so the row can still be read and changed after the
  // machine has dropped it.
  EXPECT_EQ(row->GetDescription(), "a");
  row->SetCalculated(true);
  EXPECT_TRUE(row->GetCalculated());
}

TEST(ItemSumatorTest, RowFlagsAreReadAsThePlatformReadsTruthValues) {
  const std::pair<const char*, bool> good[] = {
      {"0", false},   {"1", true},    {"-1", true},     {"25", true},     {"00", false},
      {"true", true}, {"TRUE", true}, {"False", false}, {"fAlSe", false},
  };
  for (const auto& [text, value] : good) EXPECT_EQ(TextToBool(text), value) << text;
  for (const char* bad : {"", "yes", "1.5", "-", "prawda"})
    EXPECT_THROW(TextToBool(bad), vaxo::Exception) << bad;

  // A row with a bad flag fails the whole reading and leaves the rows.
  TestTree<> tree;
  TObjectRef<TDataTransferItem> item(
      CreateDataTransferItemByPoleFormularza(MakeNode<TKwota2>(tree.root.get(), "f")));
  TDataTransferSumator* sumator = NewDataTransferSumator(item.get());
  sumator->ReadRows("\"a,1,0\"");
  // The first row is well formed and the second has the flag "tak". Row b must not appear
  // afterwards, so rows may replace the old ones only once the whole text has been read.
  EXPECT_THROW(sumator->ReadRows("\"b,2,0\",\"c,3,tak\""), vaxo::Exception);
  ASSERT_EQ(sumator->Count(), 1);
  EXPECT_EQ(sumator->GetItem(0)->GetDescription(), "a");
  // The machine is held by a plain pointer here, so it is freed by hand.
  sumator->Free();
}

}  // namespace
}  // namespace calc::test
