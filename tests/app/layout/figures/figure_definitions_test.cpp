#include "app/layout/figures/figure_definitions.h"

#include <gtest/gtest.h>

#include "app/layout/attributes/graphic_attributes.h"
#include "app/layout/corrections/fields_correct.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/layout_test_elements.h"
#include "app/layout/metafile/meta_records.h"

namespace app {
namespace figure_definitions_test {

using test::NewRect;
using test::TTestRectElement;

const QString kHeader = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><root>");

TPlexo2PageDef* AddPage(TPlexo2FormulDesign& design, int id, int cloneMax) {
  TPlexo2Ref<TPlexo2PageDef> page(new TPlexo2PageDef());
  page->SetFormulDesign(&design);
  page->SetID(id);
  page->SetCloneMax(cloneMax);
  design.PageDefsList().Add(page.get());
  return page.get();
}

TEST(ClonePageTest, TheCloneLimitOfAPage) {
  TPlexo2FormulDesign design;
  AddPage(design, 1, 2);
  AddPage(design, 2, -1);
  AddPage(design, 3, 0);
  EXPECT_EQ(design.ClonePageDefinition(1, 0, -1), 4);   // a new ID above every ID: 1, 2, 3
  EXPECT_EQ(design.ClonePageDefinition(1, 50, 0), 50);  // inserted first
  EXPECT_EQ(design.ClonePageDefinition(1, 0, -1), 0);   // the limit of 2 is reached
  EXPECT_EQ(design.ClonePageDefCount(1), 2);
  EXPECT_EQ(design.GetPageDefinition(0)->ID(), 50);
  for (int i = 0; i < 5; ++i) EXPECT_GT(design.ClonePageDefinition(2, 0, -1), 0);
  EXPECT_EQ(design.ClonePageDefCount(2), 5);
  EXPECT_EQ(design.ClonePageDefinition(3, 0, -1), 0);
  EXPECT_EQ(design.ClonePageDefinition(77, 0, -1), 0);

  // A clone of a clone refers to the real page.
  const int clone = design.ClonePageDefinition(2, 0, -1);
  TPlexo2Ref<TPlexo2ClonePageDefinition> second(new TPlexo2ClonePageDefinition());
  second->SetSourcePageDefinition(design.PageDefByID(clone));
  EXPECT_EQ(second->SourcePageDefinition(), design.PageDefByID(2));

  EXPECT_TRUE(design.DeletePageDefinition(50));
  EXPECT_FALSE(design.DeletePageDefinition(50));
  EXPECT_EQ(design.ClonePageDefCount(1), 1);
}

TEST(ClonePageTest, AClonePaintsAndFindsItsSourcesElements) {
  TPlexo2FormulDesign design;
  TPlexo2PageDef* page = AddPage(design, 1, 1);
  page->AddElement(TPlexo2Ref<TTestRectElement>(NewRect(5, {0, 0, 100, 100})).get());
  auto* clone = dynamic_cast<TPlexo2ClonePageDefinition*>(
      design.PageDefByID(design.ClonePageDefinition(1, 0, -1)));
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->ElementCount(), 1);
  EXPECT_EQ(clone->ElementByID(5), page->GetElements(0));
  TPaintParams params;
  EXPECT_EQ(clone->GetRect(params, false), (TRect{0, 0, 100, 100}));
  TPlexo2MetaGraphic meta;
  params.MetaGraphic = &meta;
  clone->Paint(params);
  EXPECT_EQ(meta.Count(), 1);  // the source's rectangle
  TPlexo2Ref<TPlexo2ClonePageDefinition> orphan(new TPlexo2ClonePageDefinition());
  EXPECT_EQ(orphan->ElementCount(), 0);
  EXPECT_EQ(orphan->GetRect(params, false), TRect());
}

TEST(FigureLoadingTest, AttributesStayInForceAcrossPagesAndRepeatedIDsAreReused) {
  TPlexo2FormulDesign design;
  ASSERT_TRUE(design.LoadFromStrings(
      {kHeader +
       QStringLiteral("<GRAPH>"
                      "<PD ID=\"1\"><PN ID=\"2\"><W>30</W></PN><RC ID=\"3\"><R>0,0,1,1</R></RC>"
                      "<FD ID=\"9\"><BR ID=\"10\"/><EL ID=\"11\"><XY>0,0,5,5</XY></EL></FD>"
                      "</PD>"
                      "<PD ID=\"4\"><RC ID=\"5\"><R>0,0,1,1</R></RC>"
                      "<PN ID=\"6\"><W>50</W></PN><RC ID=\"7\"><R>0,0,1,1</R></RC>"
                      "<PN ID=\"2\"><W>99</W></PN><RC ID=\"8\"><R>0,0,1,1</R><ATTR>6</ATTR></RC>"
                      "</PD></GRAPH></root>")}));
  EXPECT_TRUE(design.ErrorsList().isEmpty()) << design.ErrorsList().join(u'\n').toStdString();
  ASSERT_EQ(design.PageDefCount(), 2);
  // A figure declared inside a page belongs to the design.
  ASSERT_EQ(design.FigureDefCount(), 1);
  EXPECT_EQ(design.GetFigureDefinition(0)->ID(), 9);
  EXPECT_EQ(design.GetPageDefinition(0)->ElementCount(), 1);

  auto penOf = [&](int id) {
    auto* e = dynamic_cast<TPlexo2GraphicElement*>(design.GetElementByID(id));
    EXPECT_NE(e, nullptr);
    return e ? dynamic_cast<TPlexo2Pen*>(e->AttributeByClass(&TPlexo2Pen::StaticClass())) : nullptr;
  };
  // The pen of page 1 is applied to the first element of page 2.
  EXPECT_EQ(penOf(5), design.AttributesList().ItemByID(2));
  EXPECT_EQ(penOf(7)->ID(), 6);
  // The repeated ID 2 brings back the first pen (its own width of 99 is
  // dropped), and it replaces the one that "ATTR" named.
  EXPECT_EQ(penOf(8)->ID(), 2);
  EXPECT_EQ(penOf(8)->Width(), 30);
  EXPECT_EQ(design.AttributesList().Count(), 3);  // pens 2 and 6, brush 10
}

TEST(PageTest, TheRectangleOfTheLayoutOrTheElementsUnionComputedOnce) {
  TPlexo2FormulDesign design;
  TPlexo2PageDef* withRect = AddPage(design, 1, 0);
  ASSERT_TRUE(withRect->AddParamValues(QStringLiteral("R"), {0, 0, 21000, 29700}));
  withRect->AddElement(TPlexo2Ref<TTestRectElement>(NewRect(2, {-50, 0, 100, 100})).get());
  TPaintParams params;
  EXPECT_EQ(withRect->GetRect(params, false), (TRect{0, 0, 21000, 29700}));

  TPlexo2PageDef* without = AddPage(design, 3, 0);
  TPlexo2Ref<TTestRectElement> a(NewRect(4, {100, 200, 300, 400}));
  without->AddElement(a.get());
  without->AddElement(TPlexo2Ref<TTestRectElement>(NewRect(5, {0, 300, 150, 900})).get());
  without->AddElement(TPlexo2Ref<TTestRectElement>(NewRect(6, {})).get());  // empty: ignored
  EXPECT_EQ(without->GetRect(params, false), (TRect{0, 200, 300, 900}));
  a->Rect = {0, 0, 5000, 5000};
  EXPECT_EQ(without->GetRect(params, false), (TRect{0, 200, 300, 900}));  // kept
  EXPECT_EQ(without->PageRect().size(), 2);

  // Margins: missing trailing values keep what was there.
  ASSERT_TRUE(withRect->AddParamValues(QStringLiteral("M"), {700, 600}));
  ASSERT_TRUE(withRect->AddParamValues(QStringLiteral("MDM"), {21300, 0}));
  EXPECT_EQ(withRect->DefaultPrintMargins(), (TRect{700, 600, 0, 0}));
  EXPECT_EQ(withRect->DefaultPrintMarginsForDualMode(), (TRect{21300, 0, 0, 0}));
}

TEST(FigurePaintTest, CorrectedElementsArePaintedThroughCopies) {
  TPlexo2FormulDesign design;
  TPlexo2PageDef* page = AddPage(design, 1, 0);
  TPlexo2Ref<TTestRectElement> moved(NewRect(2, {1000, 1000, 2000, 1500}));
  TPlexo2Ref<TTestRectElement> scaled(NewRect(3, {1000, 1000, 2000, 1500}));
  TPlexo2Ref<TTestRectElement> plain(NewRect(4, {0, 0, 10, 10}));
  page->AddElement(moved.get());
  page->AddElement(scaled.get());
  page->AddElement(plain.get());

  TPlexo2IDBasicList corrections;
  auto* m = new TCorrectPositionElement();
  m->SetID(2);
  m->OrgPosition = {1000, 1000};
  m->NewPosition = {1500, 800};
  m->ScaleWidth = 1.2;
  m->ScaleHeight = 1.0;  // exactly 1: moved, not scaled
  corrections.Add(m);
  auto* s = new TCorrectPositionElement();
  s->SetID(3);
  s->OrgPosition = {1000, 1000};
  s->NewPosition = {3000, 3000};
  s->ScaleWidth = 2.0;
  s->ScaleHeight = 0.5;
  corrections.Add(s);

  TPlexo2MetaGraphic meta;
  TPaintParams params;
  params.MetaGraphic = &meta;
  params.CorrectPositionsList = &corrections;
  page->Paint(params);
  ASSERT_EQ(meta.Count(), 3);
  auto pointsOf = [&](int i) { return dynamic_cast<TMetaShape*>(meta.Records(i))->FPoints; };
  // Moved by (1500 - 1000, 800 - 1000) = (500, -200).
  EXPECT_EQ(pointsOf(0), (TPoints{{1500, 800}, {2500, 1300}}));
  // Scaled about its old top-left corner and placed at the new one:
  // width 1000 * 2 = 2000, height 500 * 0.5 = 250.
  EXPECT_EQ(pointsOf(1), (TPoints{{3000, 3000}, {5000, 3250}}));
  EXPECT_EQ(pointsOf(2), (TPoints{{0, 0}, {10, 10}}));
  // The elements themselves are as they were.
  EXPECT_EQ(moved->Rect, (TRect{1000, 1000, 2000, 1500}));
  EXPECT_EQ(scaled->Rect, (TRect{1000, 1000, 2000, 1500}));
}

TEST(FigureHitTest, ElementsByPointWithIDsOnly) {
  TPlexo2FormulDesign design;
  TPlexo2PageDef* page = AddPage(design, 1, 0);
  page->AddElement(TPlexo2Ref<TTestRectElement>(NewRect(0, {0, 0, 100, 100})).get());
  page->AddElement(TPlexo2Ref<TTestRectElement>(NewRect(2, {50, 50, 200, 200})).get());
  TPlexo2Ref<TPlexo2FigureDef> group(new TPlexo2FigureDef());
  group->SetID(3);
  group->AddElement(TPlexo2Ref<TTestRectElement>(NewRect(0, {60, 60, 70, 70})).get());
  group->AddElement(TPlexo2Ref<TTestRectElement>(NewRect(0, {500, 500, 600, 600})).get());
  page->AddElement(group.get());

  TPaintParams params;
  TPlexo2BasicGraphList hits;
  page->GetElementsByPoint(params, {65, 65}, hits, true);
  // The nameless direct child is skipped; the group is hit and its
  // nameless element under the point is reported after it.
  ASSERT_EQ(hits.Count(), 3);
  EXPECT_EQ(hits.Items(0)->ID(), 2);
  EXPECT_EQ(hits.Items(1), group.get());
  EXPECT_EQ(hits.Items(2), group->GetElements(0));

  TPlexo2BasicGraphList all;
  page->GetElementsByPoint(params, {10, 10}, all, false);
  ASSERT_EQ(all.Count(), 1);
  EXPECT_EQ(all.Items(0)->ID(), 0);
}

}  // namespace figure_definitions_test
}  // namespace app
