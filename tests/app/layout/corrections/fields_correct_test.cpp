#include "app/layout/corrections/fields_correct.h"

#include <gtest/gtest.h>

#include "app/layout/design/formul_design.h"
#include "app/layout/design/page_painter.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/layout_test_elements.h"

namespace app {
namespace fields_correct_test {

using test::NewRect;
using test::TTestRectElement;

TPlexo2FieldCorrect* NewCorrection(const QString& symbol, const TRect& r) {
  auto* c = new TPlexo2FieldCorrect();
  c->SetFieldSymbol(symbol);
  c->SetRectNew(r);
  return c;
}

TPlexo2FieldsCorrect* NewSet(TPlexo2FormulDesign* design, const QString& title) {
  auto* set = new TPlexo2FieldsCorrect();
  set->SetFormulDesign(design);
  set->SetTitle(title);
  return set;
}

class FieldsCorrectTest : public ::testing::Test {
 protected:
  // Every test starts without the users' list.
  void SetUp() override { FreeGlobalFieldsCorrectList(); }
  void TearDown() override { FreeGlobalFieldsCorrectList(); }
};

TEST_F(FieldsCorrectTest, TheIDFollowsTheTitleUntilOneIsStored) {
  TPlexo2Ref<TPlexo2FieldsCorrect> set(NewSet(nullptr, QStringLiteral("Drukarka w  biurze")));
  EXPECT_EQ(set->FieldsCorrectID(), QStringLiteral("Drukarka_w__biurze"));
  set->SetFieldsCorrectID(QStringLiteral("biuro"));
  set->SetTitle(QStringLiteral("Inna nazwa"));
  EXPECT_EQ(set->FieldsCorrectID(), QStringLiteral("biuro"));
  EXPECT_EQ(set->FormulSymbol(), QString());
}

TEST_F(FieldsCorrectTest, OneCorrectionPerFieldUnlessReadFromText) {
  TPlexo2Ref<TPlexo2FieldsCorrect> set(NewSet(nullptr, QStringLiteral("A")));
  EXPECT_EQ(set->Add(TPlexo2Ref<TPlexo2FieldCorrect>(NewCorrection("P_1", {})).get()), 0);
  EXPECT_EQ(set->Add(TPlexo2Ref<TPlexo2FieldCorrect>(NewCorrection("P_1", {})).get()), -1);
  EXPECT_EQ(set->Add(TPlexo2Ref<TPlexo2FieldCorrect>(NewCorrection("", {})).get()), -1);
  EXPECT_EQ(set->Add(nullptr), -1);
  EXPECT_EQ(set->FieldCorrectByFieldSymbol(QStringLiteral("p_1")), nullptr);  // case counts

  TPlexo2FormulDesign design;
  ASSERT_TRUE(design.LoadFromStrings(
      {QStringLiteral("<?xml version=\"1.0\"?><root><GRAPH>"
                      "<FSC ID=\"s1\" T=\"Biuro\"><FC S=\"P_1\"><XY>1,2,3,4</XY></FC>"
                      "<FC S=\"P_1\"><XY>5,6</XY></FC><PN/></FSC></GRAPH></root>")}));
  EXPECT_EQ(design.ErrorsList(), QStringList{"Niewłaściwe miejsce elementu PN."});
  ASSERT_EQ(design.FieldsCorrectCount(), 1);
  TPlexo2CustomFieldsCorrect* read = design.GetFieldsCorrect(0);
  EXPECT_EQ(read->FieldsCorrectID(), QStringLiteral("s1"));
  EXPECT_EQ(read->Title(), QStringLiteral("Biuro"));
  ASSERT_EQ(read->Count(), 2);
  EXPECT_EQ(read->FieldCorrect(0)->RectNew(), (TRect{1, 2, 3, 4}));
  EXPECT_EQ(read->FieldCorrect(1)->RectNew(), (TRect{5, 6, 0, 0}));

  // Written as the print frame stores them, and read back the same.
  QStringList lines;
  read->SaveToStrings(lines, false, false);
  EXPECT_EQ(lines,
            (QStringList{"<FSC ID=\"s1\" T=\"Biuro\">", "<FC S=\"P_1\"><XY>1,2,3,4</XY></FC>",
                         "<FC S=\"P_1\"><XY>5,6,0,0</XY></FC>", "</FSC>"}));
  TPlexo2Ref<TPlexo2FieldsCorrect> back(NewSet(&design, QString()));
  ASSERT_TRUE(back->LoadFromStrings(
      {QStringLiteral("<?xml version=\"1.0\"?><root>") + lines.join(QString()) + "</root>"}));
  EXPECT_EQ(back->Title(), QStringLiteral("Biuro"));
  ASSERT_EQ(back->Count(), 2);
  EXPECT_EQ(back->FieldCorrect(1)->RectNew(), (TRect{5, 6, 0, 0}));
  EXPECT_EQ(Plexo2FieldsCorrectsStoreName(QStringLiteral("PIT-37"), QStringLiteral("25")),
            QStringLiteral("FieldsCorrects_PIT-37_25"));
}

TEST_F(FieldsCorrectTest, TheDesignSeesItsOwnSetsThenTheUsersSetsOfItsForm) {
  TPlexo2FormulDesign design;
  design.SetFormulSymbol(QStringLiteral("PIT-37"));
  design.SetFormulVersion(QStringLiteral("25"));
  TPlexo2FormulDesign other;
  other.SetFormulSymbol(QStringLiteral("PIT-36"));
  other.SetFormulVersion(QStringLiteral("25"));
  design.FieldsCorrectList().Add(TPlexo2Ref<TPlexo2FieldsCorrect>(NewSet(&design, "own 1")).get());
  design.FieldsCorrectList().Add(TPlexo2Ref<TPlexo2FieldsCorrect>(NewSet(&design, "own 2")).get());
  // Nothing asked for the users' list yet: only the own sets.
  EXPECT_EQ(design.FieldsCorrectCount(), 2);
  EXPECT_EQ(design.GetFieldsCorrect(2), nullptr);
  EXPECT_FALSE(HasGlobalFieldsCorrectList());

  TPlexo2FieldsCorrectList& users = GetGlobalFieldsCorrectList();
  users.Add(TPlexo2Ref<TPlexo2FieldsCorrect>(NewSet(&design, "user 1")).get());
  users.Add(TPlexo2Ref<TPlexo2FieldsCorrect>(NewSet(&other, "other")).get());
  users.Add(TPlexo2Ref<TPlexo2FieldsCorrect>(NewSet(&design, "user 2")).get());
  EXPECT_EQ(users.Count(QStringLiteral("PIT-37"), QStringLiteral("25")), 2);
  EXPECT_EQ(design.FieldsCorrectCount(), 4);
  EXPECT_EQ(design.GetFieldsCorrect(3)->Title(), QStringLiteral("user 2"));
  EXPECT_EQ(design.GetFieldsCorrect(4), nullptr);
  EXPECT_EQ(design.FieldsCorrectByID(QStringLiteral("user_1"))->Title(), QStringLiteral("user 1"));
  EXPECT_EQ(design.FieldsCorrectByID(QStringLiteral("other")), nullptr);
  EXPECT_EQ(users.FieldsCorrectByID(QStringLiteral("other"))->FormulSymbol(),
            QStringLiteral("PIT-36"));
}

TEST_F(FieldsCorrectTest, AssignToMakesIndependentCopies) {
  TPlexo2Ref<TPlexo2FieldsCorrect> source(NewSet(nullptr, QStringLiteral("A")));
  source->SetFieldsCorrectID(QStringLiteral("a"));
  source->Add(TPlexo2Ref<TPlexo2FieldCorrect>(NewCorrection("P_1", {1, 2, 3, 4})).get());
  TPlexo2Ref<TPlexo2FieldsCorrect> dest(NewSet(nullptr, QStringLiteral("B")));
  dest->Add(TPlexo2Ref<TPlexo2FieldCorrect>(NewCorrection("P_9", {})).get());
  source->AssignTo(dest.get());
  EXPECT_EQ(dest->FieldsCorrectID(), QStringLiteral("a"));
  EXPECT_EQ(dest->Title(), QStringLiteral("A"));
  ASSERT_EQ(dest->Count(), 1);
  EXPECT_NE(dest->FieldCorrect(0), source->FieldCorrect(0));
  dest->FieldCorrect(0)->SetRectNew({9, 9, 9, 9});
  EXPECT_EQ(source->FieldCorrect(0)->RectNew(), (TRect{1, 2, 3, 4}));
  EXPECT_EQ(dest->FieldCorrect(0)->FieldSymbol(), QStringLiteral("P_1"));
}

// A design with one page, one field of two elements and one correction set.
struct CorrectedDesign {
  TPlexo2FormulDesign design;
  TPlexo2PagePainter* painter = nullptr;

  CorrectedDesign(std::initializer_list<int> fieldElements, const TRect& rectNew) {
    const QString text = QStringLiteral(
        "<?xml version=\"1.0\"?><root><GRAPH><PD ID=\"1\"/><FIELDSDEF>"
        "<SF ID=\"50\"><S>P_1</S><GID>%1</GID></SF></FIELDSDEF></GRAPH></root>");
    QStringList ids;
    for (int id : fieldElements) ids << QString::number(id);
    EXPECT_TRUE(design.LoadFromStrings({text.arg(ids.join(u','))}));
    TPlexo2PageDefinition* page = design.GetPageDefinition(0);
    page->AddElement(TPlexo2Ref<TTestRectElement>(NewRect(10, {1000, 2000, 2000, 2500})).get());
    page->AddElement(TPlexo2Ref<TTestRectElement>(NewRect(11, {1500, 2400, 3000, 3000})).get());
    TPlexo2Ref<TPlexo2FieldsCorrect> set(NewSet(&design, QStringLiteral("s")));
    set->Add(TPlexo2Ref<TPlexo2FieldCorrect>(NewCorrection("P_1", rectNew)).get());
    design.FieldsCorrectList().Add(set.get());
    painter = design.NewPagePainter(1, QString());
    painter->SetFieldsCorrectID(QStringLiteral("s"));
  }
};

TEST_F(FieldsCorrectTest, ASetBecomesMovesAndScalesOfTheFieldsElements) {
  // The field covers (1000, 2000) - (3000, 3000): 2000 wide, 1000 high.
  CorrectedDesign d({10, 11}, {1200, 2100, 3200, 3100});
  TPlexo2IDBasicList& list = d.painter->CorrectPositionElementsList();
  ASSERT_EQ(list.Count(), 2);
  auto* first = dynamic_cast<TCorrectPositionElement*>(list.Items(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->ID(), 10);
  EXPECT_EQ(first->OrgPosition, QPoint(1000, 2000));
  EXPECT_EQ(first->NewPosition, QPoint(1200, 2100));
  // Moved without resizing, the factors are still a little below 1:
  // 2000 / 2001 and 1000 / 1001.
  EXPECT_DOUBLE_EQ(first->ScaleWidth, 2000.0 / 2001.0);
  EXPECT_DOUBLE_EQ(first->ScaleHeight, 1000.0 / 1001.0);
  EXPECT_EQ(list.Items(1)->ID(), 11);

  // Another set chosen: the list is made anew; the empty ID removes it.
  d.painter->SetFieldsCorrectID(QString());
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(FieldsCorrectTest, ASingleColumnFieldAndMissingElements) {
  {
    // Element 12 does not exist; the rectangle starts as the corrected one
    // and element 10 (position 1) is united with it.
    CorrectedDesign d({12, 10}, {500, 500, 800, 600});
    ASSERT_EQ(d.painter->CorrectPositionElementsList().Count(), 1);
    auto* c =
        dynamic_cast<TCorrectPositionElement*>(d.painter->CorrectPositionElementsList().Items(0));
    // Union of (500, 500, 800, 600) and (1000, 2000, 2000, 2500).
    EXPECT_EQ(c->OrgPosition, QPoint(500, 500));
    EXPECT_DOUBLE_EQ(c->ScaleWidth, 300.0 / 1501.0);  // 800 - 500 over 2000 - 500 + 1
  }
  {
    CorrectedDesign d({77, 78}, {500, 500, 800, 600});
    EXPECT_EQ(d.painter->CorrectPositionElementsList().Count(), 0);
  }
  {
    CorrectedDesign d({10}, {0, 0, 300, 100});
    TPlexo2PageDefinition* page = d.design.GetPageDefinition(0);
    dynamic_cast<TTestRectElement*>(page->GetElements(0))->Rect = {1000, 2000, 1000, 2500};
    d.painter->SetFieldsCorrectID(QStringLiteral("x"));
    d.painter->SetFieldsCorrectID(QStringLiteral("s"));
    auto* c =
        dynamic_cast<TCorrectPositionElement*>(d.painter->CorrectPositionElementsList().Items(0));
    EXPECT_DOUBLE_EQ(c->ScaleWidth, 300.0);  // the new width over 0 + 1
  }
}

}  // namespace fields_correct_test
}  // namespace app
