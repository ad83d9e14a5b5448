#include "app/layout/tree/basic_graph.h"

#include <gtest/gtest.h>

#include "app/layout/attributes/graphic_attributes.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/layout_test_elements.h"

namespace app {
namespace basic_graph_test {

using test::NewRect;
using test::TTestRectElement;

TEST(BasicGraphListTest, KeepsTheKeyOfTheIDAnItemHadWhenAdded) {
  TPlexo2BasicGraphList list;
  TPlexo2Ref<TTestRectElement> a(NewRect(5, {}));
  list.Add(a.get());
  a->SetID(6);
  EXPECT_EQ(list.ItemByID(5), a.get());
  EXPECT_EQ(list.ItemByID(6), nullptr);
  EXPECT_EQ(a->RefCount(), 2);
  EXPECT_EQ(list.Remove(a.get()), 0);
  EXPECT_EQ(list.Remove(a.get()), -1);
  EXPECT_EQ(a->RefCount(), 1);
}

TEST(BasicGraphListTest, TwoItemsOfOneIDStandSideBySide) {
  TPlexo2BasicGraphList list;
  TPlexo2Ref<TTestRectElement> a(NewRect(7, {}));
  TPlexo2Ref<TTestRectElement> b(NewRect(7, {}));
  list.Add(a.get());
  list.Add(b.get());
  EXPECT_EQ(list.Count(), 2);
  TPlexo2BasicGraph* found = list.ItemByID(7);
  EXPECT_TRUE(found == a.get() || found == b.get());
  // Insertion order is kept for iteration.
  EXPECT_EQ(list.Items(0), a.get());
  EXPECT_EQ(list.Items(1), b.get());
  list.Insert(1, TPlexo2Ref<TTestRectElement>(NewRect(8, {})).get());
  EXPECT_EQ(list.Items(1)->ID(), 8);
  EXPECT_EQ(list.IndexOf(b.get()), 2);
}

TEST(BasicGraphListTest, ClearFreesOnlyWhatNobodyElseHoldsAndReleaseAllTakesEverything) {
  TTestRectElement* kept = NewRect(1, {});
  Plexo2AddRef(kept);  // held elsewhere
  {
    TPlexo2BasicGraphList list;
    list.Add(kept);
    list.Add(NewRect(2, {}));
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(kept->RefCount(), 1);  // still alive

    list.Add(kept);  // 2 references now: this list's and ours
    list.ReleaseAll();
    EXPECT_EQ(list.Count(), 0);
  }
  // ReleaseAll took our reference too: the object is gone (the sanitizer
  // would report a leak otherwise).
}

TEST(ActualAttributesListTest, ASecondPenReplacesTheFirstInItsPlace) {
  TPlexo2ActualAttributesList list;
  TPlexo2Ref<TPlexo2Pen> pen1(new TPlexo2Pen());
  TPlexo2Ref<TPlexo2Pen> pen2(new TPlexo2Pen());
  TPlexo2Ref<TPlexo2Brush> brush(new TPlexo2Brush());
  TPlexo2Ref<TPlexo2Font> font(new TPlexo2Font());
  EXPECT_EQ(list.Add(pen1.get()), 0);
  EXPECT_EQ(list.Add(font.get()), 1);
  EXPECT_EQ(list.Add(pen2.get()), 0);
  EXPECT_EQ(list.Add(brush.get()), 2);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Items(0), pen2.get());
  EXPECT_EQ(pen1->RefCount(), 1);
  EXPECT_EQ(list.ItemByClass(&TPlexo2Brush::StaticClass()), brush.get());
  // The exact class only.
  EXPECT_EQ(list.ItemByClass(&TPlexo2Layer::StaticClass()), nullptr);
}

TEST(GraphicElementTest, AttributesDuplicatesAndRemoval) {
  TPlexo2Ref<TTestRectElement> e(NewRect(3, {0, 0, 100, 100}));
  TPlexo2Ref<TPlexo2Pen> pen(new TPlexo2Pen());
  pen->SetWidth(40);
  TPlexo2Ref<TPlexo2Brush> brush(new TPlexo2Brush());
  e->AddAttribute(pen.get());
  e->AddAttribute(brush.get());
  TPaintParams params;
  EXPECT_TRUE(e->TransformAttributes(params));

  EXPECT_EQ(e->GetDuplicate(false), e.get());
  TPlexo2Ref<TPlexo2BasicGraph> copy(e->GetDuplicate(true));
  auto* c = dynamic_cast<TTestRectElement*>(copy.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->ID(), 3);
  ASSERT_EQ(c->AttributeCount(), 2);
  EXPECT_NE(c->GetAttributes(0), pen.get());  // its own attribute objects
  EXPECT_EQ(static_cast<TPlexo2Pen*>(c->GetAttributes(0))->Width(), 40);

  e->RemoveAttributes({nullptr, brush.get()});
  EXPECT_EQ(e->AttributeCount(), 1);
  e->RemoveAttributes({});
  EXPECT_EQ(e->AttributeCount(), 0);
  EXPECT_TRUE(e->TransformAttributes(params));  // nothing to transform
  EXPECT_EQ(brush->RefCount(), 1);
}

TEST(GraphicElementTest, PtInNeedsAnOutline) {
  TPaintParams params;
  TPlexo2Ref<TTestRectElement> e(NewRect(1, {100, 100, 200, 200}));
  EXPECT_TRUE(e->PtIn(params, {100, 100}));   // left and top edges inside
  EXPECT_FALSE(e->PtIn(params, {200, 150}));  // right edge outside
  EXPECT_FALSE(e->PtIn(params, {150, 200}));  // bottom edge outside

  // An element whose rectangle covers the point but whose outline is empty.
  class TNoOutline : public TTestRectElement {
   public:
    TPoints GetPoints(TPaintParams&, bool, bool) override { return {}; }
  };
  TPlexo2Ref<TNoOutline> hollow(new TNoOutline());
  hollow->Rect = {100, 100, 200, 200};
  EXPECT_FALSE(hollow->PtIn(params, {150, 150}));
}

TEST(GraphicElementTest, TextIsAskedOnlyOfElementsWithAnID) {
  TPlexo2FormulDesign design;
  int asked = 0;
  design.SetOnGetTextForField([&](TPlexo2BasicManager*, const QString&, int, const QString&,
                                  bool& exist, QString& text, TRParamForFieldData&) {
    ++asked;
    exist = true;
    text = QStringLiteral("123");
  });
  TPaintParams params;
  TPlexo2Ref<TTestRectElement> nameless(NewRect(0, {}));
  nameless->SetFormulDesign(&design);
  nameless->UpdateTextAndParam(params);
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(nameless->HasState(bgs_NoTextChange));

  // No section: the design has no text, and the element is not asked again
  // until it is cleared.
  TPlexo2Ref<TTestRectElement> named(NewRect(4, {}));
  named->SetFormulDesign(&design);
  named->UpdateTextAndParam(params);
  EXPECT_TRUE(named->HasState(bgs_NoTextChange));
  named->Clear();
  EXPECT_FALSE(named->HasState(bgs_NoTextChange));
  EXPECT_EQ(asked, 0);
}

TEST(ElementTreeTest, ParentsChildrenSearchAndRemoval) {
  TPlexo2FormulDesign design;
  TPlexo2Ref<TPlexo2PageDef> page(new TPlexo2PageDef());
  page->SetFormulDesign(&design);
  page->SetID(1);
  TPlexo2Ref<TPlexo2FigureDef> figure(new TPlexo2FigureDef());
  figure->SetFormulDesign(&design);
  figure->SetID(2);
  design.PageDefsList().Add(page.get());
  design.FigureDefsList().Add(figure.get());

  TPlexo2Ref<TTestRectElement> a(NewRect(10, {}));
  TPlexo2Ref<TTestRectElement> b(NewRect(11, {}));
  TPlexo2Ref<TTestRectElement> c(NewRect(12, {}));
  for (auto* e : {a.get(), b.get(), c.get()}) e->SetFormulDesign(&design);
  page->AddElement(a.get());
  page->AddElement(b.get());
  figure->AddElement(c.get());
  // A nested group: the page holds a figure object that holds an element.
  TPlexo2Ref<TPlexo2FigureDef> group(new TPlexo2FigureDef());
  TPlexo2Ref<TTestRectElement> deep(NewRect(13, {}));
  group->AddElement(deep.get());
  page->AddElement(group.get());

  EXPECT_EQ(page->ElementCount(), 3);
  EXPECT_EQ(page->IndexOfElement(b.get()), 1);
  EXPECT_EQ(page->ElementByID(13), deep.get());  // found in the subtree
  EXPECT_EQ(design.GetElementByID(12), c.get());
  EXPECT_EQ(a->GetParentElement(), page.get());
  EXPECT_EQ(c->GetParentElement(), figure.get());  // figures are asked first
  EXPECT_EQ(design.GetElementByID(99), nullptr);

  // The design removes only direct children.
  design.RemoveElementByID(13);
  EXPECT_EQ(page->ElementByID(13), deep.get());
  design.RemoveElementByID(11);
  EXPECT_EQ(page->ElementCount(), 2);
  EXPECT_EQ(b->GetParentElement(), nullptr);
  EXPECT_EQ(b->RefCount(), 1);
  EXPECT_FALSE(page->ElementRemove(b.get()));
  // The design's highest ID follows the IDs set on its objects.
  a->SetID(20);
  EXPECT_EQ(design.NewID(), 21);
}

}  // namespace basic_graph_test
}  // namespace app
