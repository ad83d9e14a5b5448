#include "app/document/fields/formul_field_list.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/document/fields/formul_field.h"
#include "shared/exception.h"

namespace app {
namespace {

// Fields are owned by the fixture; the list only observes them.
class FormulFieldListTest : public ::testing::Test {
 protected:
  TFormulField* Field(const QString& symbol, const QString& subSymbol = QString(), int tab = 0,
                      int subTab = 0) {
    owned.push_back(std::make_unique<TFormulField>());
    TFormulField* f = owned.back().get();
    f->SetSymbol(symbol);
    f->SetSubSymbol(subSymbol);
    f->SetTabIndex(tab);
    f->SetSubTabIndex(subTab);
    return f;
  }
  TFormulField* Added(const QString& symbol, const QString& subSymbol = QString(), int tab = 0,
                      int subTab = 0) {
    TFormulField* f = Field(symbol, subSymbol, tab, subTab);
    list.Add(f);
    return f;
  }
  TFormulFieldList list;
  std::vector<std::unique_ptr<TFormulField>> owned;
};

TEST_F(FormulFieldListTest, DuplicateSymbolsFindTheFieldAddedLast) {
  TFormulField* first = Added("25");
  TFormulField* second = Added("25");
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.FieldBySymbol("25"), second);
  list.Remove(second);
  EXPECT_EQ(list.FieldBySymbol("25"), first);
  EXPECT_EQ(list.Count(), 1);
}

TEST_F(FormulFieldListTest, AddingTheFoundFieldAgainIsRefused) {
  TFormulField* field = Added("25");
  EXPECT_EQ(list.Add(field), -1);
  EXPECT_EQ(list.Add(nullptr), -1);
  EXPECT_EQ(list.Count(), 1);
}

TEST_F(FormulFieldListTest, MainFieldAndSubfields) {
  TFormulField* main = Added("25");
  TFormulField* a = Added("25", "a");
  TFormulField* b = Added("25", "b");
  EXPECT_EQ(list.FieldBySymbol("25"), b);  // added last
  EXPECT_EQ(list.FieldBySymbol("25", "", true), main);
  // The key "25!" sorts before "25!a" and "25!b".
  EXPECT_EQ(list.FieldBySymbol("25", "", false, true), main);
  EXPECT_EQ(list.FieldByLongSymbol("25/b"), b);
  EXPECT_EQ(list.FieldByLongSymbol("25/a"), a);
  EXPECT_EQ(list.FieldByLongSymbol("25"), main);

  std::vector<TFormulField*> fields;
  EXPECT_TRUE(list.FieldsBySymbol("25", "", &fields));
  EXPECT_EQ(fields, (std::vector<TFormulField*>{b, a, main}));
  fields.clear();
  EXPECT_TRUE(list.FieldsBySymbol("25", "a", &fields));
  EXPECT_EQ(fields, std::vector<TFormulField*>{a});
  EXPECT_FALSE(list.FieldsBySymbol("26", "", &fields));
  EXPECT_FALSE(list.FieldsBySymbol("25", "", nullptr));
}

TEST_F(FormulFieldListTest, LookupsIgnoreLetterCaseOfPolishLetters) {
  TFormulField* field = Added(QStringLiteral("Żółć"), QStringLiteral("ąę"));
  field->SetExtSymbol(QStringLiteral("P_Łąka"));
  EXPECT_EQ(list.FieldBySymbol(QStringLiteral("żÓŁĆ")), field);
  EXPECT_EQ(list.FieldBySymbol(QStringLiteral("ŻÓŁĆ"), QStringLiteral("ĄĘ")), field);
  EXPECT_EQ(list.FieldByLongSymbol(QStringLiteral("żółć/ĄĘ")), field);
  // A field outside a document keeps the entry made when it was added.
  EXPECT_EQ(list.FieldByExtSymbol(QStringLiteral("ŻÓŁĆ\\Ąę")), field);
  EXPECT_EQ(list.FieldBySymbol(QStringLiteral("zolc")), nullptr);
}

TEST_F(FormulFieldListTest, ToEditSkipsFieldsThatCannotBeEdited) {
  TFormulField* editable = Added("30");
  TFormulField* locked = Added("30");
  locked->SetNoEdit(true);
  EXPECT_EQ(list.FieldBySymbol("30"), locked);
  EXPECT_EQ(list.FieldBySymbol("30", "", false, false, true), editable);
  editable->SetHidden(true);
  // None can be edited: the last one looked at.
  EXPECT_EQ(list.FieldBySymbol("30", "", false, false, true), editable);
}

TEST_F(FormulFieldListTest, TabOrder) {
  TFormulField* third = Added("3", "", 2, 1);
  TFormulField* first = Added("1", "", 1, 0);
  TFormulField* second = Added("2", "", 1, 5);
  TFormulField* untabbed = Added("4");
  EXPECT_EQ(TFormulFieldList::TabKey(*second), QStringLiteral("   1   5"));
  EXPECT_EQ(list.NextFieldByTab(nullptr), first);
  EXPECT_EQ(list.NextFieldByTab(first), second);
  EXPECT_EQ(list.NextFieldByTab(second), third);
  EXPECT_EQ(list.NextFieldByTab(third), nullptr);
  EXPECT_EQ(list.NextFieldByTab(untabbed), nullptr);
  EXPECT_EQ(list.PrevFieldByTab(nullptr), third);
  EXPECT_EQ(list.PrevFieldByTab(second), first);
  EXPECT_EQ(list.PrevFieldByTab(first), nullptr);
}

TEST_F(FormulFieldListTest, WithoutTabIndexesTheListOrderServes) {
  EXPECT_EQ(list.NextFieldByTab(nullptr), nullptr);
  TFormulField* a = Added("1");
  TFormulField* b = Added("2");
  EXPECT_EQ(list.NextFieldByTab(nullptr), a);
  EXPECT_EQ(list.PrevFieldByTab(nullptr), b);
}

TEST_F(FormulFieldListTest, DeleteLeavesTheOtherEqualSymbolFindable) {
  TFormulField* first = Added("8");
  Added("8");
  list.Delete(1);
  EXPECT_EQ(list.FieldBySymbol("8"), first);
  EXPECT_EQ(list.SymbolList().Count(), 1);
  EXPECT_EQ(list.SubSymbolList().Count(), 1);
  EXPECT_EQ(list.ExtSymbolList().Count(), 1);
  EXPECT_THROW(list.GetFormulField(1), vaxo::Exception);
}

// Equal keys in letter case of their own: taking out the one found hands
// the lookup to the next newest, taking out an older one changes nothing.
TEST_F(FormulFieldListTest, RemovingAnEqualKeyHandsTheLookupToTheNextNewest) {
  TFormulField* oldest = Added("Pa1");
  TFormulField* middle = Added("pA1");
  TFormulField* newest = Added("PA1");
  Added("PA2");
  EXPECT_EQ(list.FieldBySymbol("pa1"), newest);
  list.Remove(newest);
  EXPECT_EQ(list.FieldBySymbol("PA1"), middle);
  list.Remove(oldest);
  EXPECT_EQ(list.FieldBySymbol("Pa1"), middle);
  list.Remove(middle);
  EXPECT_EQ(list.FieldBySymbol("pa1"), nullptr);
  EXPECT_NE(list.FieldBySymbol("pa2"), nullptr);
  EXPECT_EQ(list.SymbolList().Count(), 1);
}

TEST_F(FormulFieldListTest, SubSymbolListSplitsItsKeys) {
  Added("12", "x");
  TSubSymbolList::TPosition i;
  ASSERT_TRUE(list.SubSymbolList().Find("12", "X", i));
  EXPECT_EQ(list.SubSymbolList().GetSymbol(i), QStringLiteral("12"));
  EXPECT_FALSE(list.SubSymbolList().Find("12", "y", i));
}

// Documents that carry tens of thousands of positions (a saved return full of
// keys the definition does not know) are read in one go. At this count an
// index that shifted its entries for every insertion would take far longer
// than any test may run; sorted insertion takes a moment.
TEST_F(FormulFieldListTest, ManyFieldsAreIndexedWithoutShiftingTheIndexes) {
  constexpr int kFields = 200000;
  owned.reserve(kFields);
  // Keys in an order that scatters the insertions over each index.
  for (int i = 0; i < kFields; ++i) {
    const int n = static_cast<int>((static_cast<long long>(i) * 7919) % kFields);
    Added(QString::number(n), QStringLiteral("ż"), n % 50 + 1);
  }
  EXPECT_EQ(list.Count(), kFields);
  EXPECT_EQ(list.SymbolList().Count(), kFields);
  for (const int n : {0, 1, 99999, kFields - 1}) {
    TFormulField* f = list.FieldBySymbol(QString::number(n), QStringLiteral("Ż"));
    ASSERT_NE(f, nullptr) << n;
    EXPECT_EQ(f->Symbol(), QString::number(n));
    EXPECT_EQ(list.FieldByExtSymbol(QString::number(n) + QStringLiteral("\\ż")), f);
  }
  // Taking every field out again leaves the indexes empty.
  for (int i = kFields - 1; i >= 0; --i) list.Delete(i);
  EXPECT_EQ(list.SymbolList().Count(), 0);
  EXPECT_EQ(list.SubSymbolList().Count(), 0);
  EXPECT_EQ(list.ExtSymbolList().Count(), 0);
  EXPECT_EQ(list.IndexList().Count(), 0);
}

}  // namespace
}  // namespace app
