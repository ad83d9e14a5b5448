#include "app/modules/bridge/pit_formul_calc.h"

#include <gtest/gtest.h>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"

namespace app {
namespace pit_calc_test {

struct OrdersFixture : ::testing::Test {
  void SetUp() override {
    ResetFormulUnitRegistry();
    for (const char* s : {"3", "4", "5", "9", "10", "11"}) doc.GetField(s, "", 0, dt_Text, true);
    calc.SetFormulData(&doc);
  }
  void TearDown() override { calc.SetFormulData(nullptr); }
  int Pos(const QString& symbol, const QString& sub = QString()) const {
    return doc.FindIndexTabsQueue(symbol, sub, 0, -1);
  }

  TFormulData doc;
  TPITFormulCalc calc;
};

TEST_F(OrdersFixture, RangesCountDownwardsAndSubFieldsStandBeforeTheirField) {
  calc.TworzTabKolejnosci({{5, 3}});
  ASSERT_EQ(doc.TabsQueueCount(), 3);
  EXPECT_EQ(Pos("5"), 0);
  EXPECT_EQ(Pos("4"), 1);
  EXPECT_EQ(Pos("3"), 2);

  TRTabPodpol row101;
  row101.p = 10;
  row101.pp = 101;
  TRTabPodpol row102 = row101;
  row102.pp = 102;
  calc.TworzTabPodpol({row101, row102});
  ASSERT_NE(doc.GetField_("101", ""), nullptr);
  EXPECT_EQ(doc.GetField_("101", "")->MainField(), doc.GetField_("10", ""));
  // A second table for the same document creates nothing.
  TRTabPodpol row103 = row101;
  row103.pp = 103;
  calc.TworzTabPodpol({row103});
  EXPECT_EQ(doc.GetField_("103", ""), nullptr);

  calc.AutoWchodzenieWPodpola = true;
  calc.TworzTabKolejnosci({{9, 11}});
  ASSERT_EQ(doc.TabsQueueCount(), 5);  // 9, 101, 102, 10, 11
  EXPECT_EQ(Pos("9"), 0);
  EXPECT_EQ(Pos("101"), 1);
  EXPECT_EQ(Pos("102"), 2);
  EXPECT_EQ(Pos("10"), 3);
  EXPECT_EQ(Pos("11"), 4);
  // A sub-field the ranges list themselves is not inserted again.
  calc.TworzTabKolejnosci({{9, 10}, {101, 101}});
  ASSERT_EQ(doc.TabsQueueCount(), 4);  // 9, 102, 10, 101
  EXPECT_EQ(Pos("102"), 1);
  EXPECT_EQ(Pos("101"), 3);
}

TEST_F(OrdersFixture, BitsFieldMovesThroughItsCheckBoxes) {
  TFormulField* bits = doc.GetField("20", "", 0, dt_Bits, true);
  for (int k = 1; k <= 2; ++k) {
    TFormulField* b = doc.GetField("20", QString::number(k), 0, dt_Boolean, true);
    b->SetSubTabIndex(k);
    b->SetBitsField(bits);
  }
  calc.TworzTabKolejnosci({{19, 21}});
  ASSERT_EQ(doc.TabsQueueCount(), 4);  // 19, 20/1, 20/2, 21
  EXPECT_EQ(Pos("19"), 0);
  EXPECT_EQ(Pos("20", "1"), 1);
  EXPECT_EQ(Pos("20", "2"), 2);
  EXPECT_EQ(Pos("20"), -1);
  EXPECT_EQ(Pos("21"), 3);
  EXPECT_EQ(calc.GetDajPrzelacznik(20, 2), doc.GetField_("20", "2"));
  EXPECT_EQ(calc.GetDajPrzelacznik(20, 3), nullptr);
}

TEST_F(OrdersFixture, SymbolListLeavesOtherFieldsOutOfTheOrder) {
  calc.TworzTabKolejnosci2({"11", "9", "77"});
  ASSERT_EQ(doc.TabsQueueCount(), 3);
  EXPECT_EQ(Pos("11"), 0);
  EXPECT_EQ(Pos("9"), 1);
  EXPECT_EQ(Pos("77"), 2);
  EXPECT_FALSE(doc.GetField_("9", "")->NoTab());
  EXPECT_TRUE(doc.GetField_("10", "")->NoTab());
}

TEST_F(OrdersFixture, SubFieldRuleEmptiesTheMainFieldWhenItsPartsWereCleared) {
  for (const char* s : {"50", "51", "52"}) doc.GetField(s, "", 0, dt_Text, true);
  calc.SetZawszeObliczajPodpola(false);
  calc.SetTekst(50, "RAZEM");
  EXPECT_FALSE(calc.CzyPodpola_(50, 52, {51, 52}));
  EXPECT_EQ(calc.GetTekst(50), "");
  calc.SetTekst(50, "RAZEM");
  EXPECT_FALSE(calc.CzyPodpola_(50, 0, {51, 52}));  // no change named: kept
  EXPECT_EQ(calc.GetTekst(50), "RAZEM");
  calc.SetTekst(51, "A");
  EXPECT_TRUE(calc.CzyPodpola_(50, 52, {51, 52}));
  calc.SetZawszeObliczajPodpola(true);
  EXPECT_TRUE(calc.CzyPodpola_(50, 52, {51, 52}));
}

TEST_F(OrdersFixture, ChoiceGroupsStrikeTheRestWhenTheLimitIsReached) {
  calc.SetTekst(3, "X");
  TBits set;
  calc.WylaczPolaSkreslen({3, 4, 5}, 1, set, 0);
  EXPECT_EQ(set, TBits().set(4).set(5));
  std::vector<int> target(4, -1);
  TPITFormulCalc::WypelnijTabPol({3, 4, 5}, target, set, 0);
  EXPECT_EQ(target, (std::vector<int>{3, 0, 0, 0}));
  TBits none;
  calc.WylaczPolaSkreslen({3, 4, 5}, 2, none, 0);  // only one filled
  EXPECT_TRUE(none.none());
}

TEST(PitFormulCalcIdentifiers, NumbersLaidOutByMode) {
  struct Case {
    const char* text;
    std::uint8_t mode;
    const char* result;
  } cases[] = {
      {" 123-456-78-90 ", 0, "1234567890"},  {"1234567890", 1, "123-456-78-90"},
      {"123 456 78 90", 2, "123-45-67-890"}, {"pl 1234567890", 10, "PL1234567890"},
      {"ab-12cd34ef5", 10, "AB12345"},       {"85-01-01 12345", 3, "85010112345"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatujNumerId(c.text, c.mode), c.result) << c.text;
  bool valid = false;
  EXPECT_EQ(UsunSeparatory("12-34.56/7 8", valid), "12345678");
  EXPECT_TRUE(valid);
}

// A module whose field 2 asks for field 1 while field 1 stops the loop.
struct LoopFixture : ::testing::Test {
  void SetUp() override {
    ResetFormulUnitRegistry();
    RegisterFormulUnit(
        [this](std::uint16_t nr, std::uint16_t, TPITFormulCalc* c) {
          if (nr != 0) order.push_back(nr);
          if (nr == 2) c->SetWynikTekst(c->GetTekst(1) + "+");
          if (nr == 3 && stopAt3) c->Koniec();
          if (nr == 4) {
            c->RObject.bylZapisWyniku = false;
            c->SetWynikTak(TBits().set(1));
            c->SetWynikWzor("1+1");
            bylZapis = c->BylZapisWyniku();
          }
          if (nr == 1) {
            // Calling back into a pass already running returns at once.
            c->CalcAll(nullptr, false, false, false, false);
            c->SetWynikTekst("A");
          }
        },
        nullptr,
        [](std::uint8_t req, TPITFormulCalc*, std::uint16_t) -> TInfoAnswer {
          return req == ir_ProjectSymbol ? TInfoAnswer(QStringLiteral("LOOPMOD")) : TInfoAnswer();
        },
        nullptr, nullptr);
    doc.SetProjectSymbol("LOOPMOD");
    for (const char* s : {"4", "3", "2", "1"}) doc.GetField(s, "", 0, dt_Text, true);
    calc = manager.CreateFormulCalc(&doc, false);
  }
  void TearDown() override {
    calc.reset();
    ResetFormulUnitRegistry();
  }

  std::vector<int> order;
  bool stopAt3 = false;
  bool bylZapis = true;
  TFormulData doc;
  TFormulCalcManager manager;
  std::unique_ptr<TPITFormulCalc> calc;
};

TEST_F(LoopFixture, NumericOrderDemandDrivenReadsAndStop) {
  manager.ReCalcAll();
  ASSERT_GE(order.size(), 4u);
  // Symbols in numeric order; field 1 is calculated once, before 2 reads it.
  EXPECT_EQ((std::vector<int>(order.begin(), order.begin() + 4)), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(doc.GetFieldValue("2", ""), "A+");
  EXPECT_FALSE(bylZapis);  // marks and formulas leave the mark as it was
  order.clear();
  stopAt3 = true;
  manager.CalcAll(nullptr, false, false, nullptr, true, false);
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(std::count(order.begin(), order.end(), 4), 0);
}

// The calculation order of a form: each key (the symbol padded to the
// form's longest, then the sub-symbol) with its field's symbol and
// sub-symbol, "-" for the key without a field; then the movement order
// as symbol/sub-symbol, each found in the place it is listed in.
QStringList OrdersOf(const TPITFormulCalc& calc, const TFormulData& doc) {
  QStringList r;
  for (int i = 0; i < calc.Queue().Count(); ++i) {
    const TFormulField* f = calc.Queue().GetField(i);
    // A field of another form would be calculated in place of this one's.
    if (f != nullptr && f->FormulData() != &doc) r << QStringLiteral("another form's field");
    r << calc.Queue().Key(i) + u'|' + (f ? f->Symbol() + u'/' + f->SubSymbol() : u"-"_qs);
  }
  r << QStringLiteral("tabs:");
  std::vector<QString> tabs(static_cast<size_t>(doc.TabsQueueCount()), QStringLiteral("?"));
  for (int i = 0; i < doc.FieldList().Count(); ++i) {
    const TFormulField* f = doc.FieldList().GetFormulField(i);
    const int at = doc.FindIndexTabsQueue(f->Symbol(), f->SubSymbol(), 0, -1);
    if (at >= 0) tabs[static_cast<size_t>(at)] = f->Symbol() + u'/' + f->SubSymbol();
  }
  for (const QString& t : tabs) r << t;
  return r;
}

TEST_F(LoopFixture, EveryFormOfTheKindInTheOrderOfItsOwnFields) {
  // A second form with the first one's fields, then one of the same kind
  // with fields of its own: a longer symbol pads the others, a sub-field
  // stands after its field.
  TFormulData same, other;
  same.SetProjectSymbol("LOOPMOD");
  other.SetProjectSymbol("LOOPMOD");
  for (const char* s : {"4", "3", "2", "1"}) same.GetField(s, "", 0, dt_Text, true);
  for (const char* s : {"10", "9", "2"}) other.GetField(s, "", 0, dt_Text, true);
  other.GetField("9", "b", 0, dt_Text, true);
  std::unique_ptr<TPITFormulCalc> sameCalc = manager.CreateFormulCalc(&same, false);
  std::unique_ptr<TPITFormulCalc> otherCalc = manager.CreateFormulCalc(&other, false);
  manager.ReCalcAll();
  const QStringList ofFour{" |-", "1|1/", "2|2/", "3|3/", "4|4/", "tabs:", "1/", "2/", "3/", "4/"};
  EXPECT_EQ(OrdersOf(*calc, doc), ofFour);
  EXPECT_EQ(OrdersOf(*sameCalc, same), ofFour);
  EXPECT_EQ(OrdersOf(*otherCalc, other), (QStringList{" |-", " 2|2/", " 9|9/", " 9b|9/b", "10|10/",
                                                      "tabs:", "2/", "9/", "9/b", "10/"}));
}

TEST_F(LoopFixture, FormNotCalculatedRunsNoModule) {
  doc.SetNoCalc(true);
  manager.ReCalcAll();
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(doc.GetFieldValue("2", ""), "");
}

}  // namespace pit_calc_test
}  // namespace app
