#include "app/layout/views/document_viewer.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include "app/layout/documents/formul_documents.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/views/page_panel.h"
#include "app/layout/views/views_test_support.h"

namespace app {
namespace document_viewer_test {

TEST(PagePanelListTest, KeepsOrderAndNeverOwns) {
  TPlexo2VCLPagePanel a, b, c;
  TPagePanelList list;
  EXPECT_EQ(list.Add(&a), 0);
  EXPECT_EQ(list.Add(&b), 1);
  list.Insert(0, &c);  // c a b
  EXPECT_EQ(list.IndexOf(&a), 1);
  list.Move(0, 2);  // a b c
  EXPECT_EQ(list.Items(2), &c);
  EXPECT_EQ(list.Remove(&b), 1);
  EXPECT_EQ(list.Remove(&b), -1);
  list.Delete(0);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Items(0), &c);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

class DocumentViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    formuls = views_test::LoadFormuls(true);
    viewer.resize(900, 600);
    viewer.SetFormuls(formuls.get());
    viewer.show();
    QCoreApplication::processEvents();
  }

  std::unique_ptr<TPlexo2VCLFormuls> formuls;
  TPlexo2VCLDocumentViewer viewer;
};

TEST_F(DocumentViewerTest, EveryDefaultPageOfEveryDocumentGetsAPanel) {
  viewer.UpdatePanels();
  ASSERT_EQ(viewer.PagePanelsCount(), 2);
  EXPECT_EQ(viewer.GetPagePanels(0)->FormulDataID(), QStringLiteral("D1"));
  EXPECT_EQ(viewer.GetPagePanels(1)->FormulDataID(), QStringLiteral("D2"));
  TPlexo2VCLCustomPagePanel* first = viewer.GetPagePanels(0);
  // A page list naming one page keeps that page's panel and frees the other.
  viewer.SetPagesSpecification(QStringLiteral("\"d1=1=1\""));
  viewer.UpdatePanels();
  ASSERT_EQ(viewer.PagePanelsCount(), 1);
  EXPECT_EQ(viewer.GetPagePanels(0), first);
}

TEST_F(DocumentViewerTest, APageShownTwiceKeepsOneCloneOverRepeatedLayouts) {
  TPlexo2FormulDefinition* def = formuls->FormulDataByID(QStringLiteral("D1"))->FormulDefinition();
  def->PageDefByID(1)->SetCloneMax(-1);  // any number of copies
  const int pagesBefore = def->PageDefCount();
  viewer.SetPagesSpecification(QStringLiteral("\"d1=1=1;2\""));
  for (int layout = 0; layout < 3; ++layout) {
    viewer.UpdatePanels();
    ASSERT_EQ(viewer.PagePanelsCount(), 2) << "layout " << layout;
    EXPECT_EQ(viewer.GetPagePanels(0)->PageDefID(), 1);
    EXPECT_NE(viewer.GetPagePanels(1)->PageDefID(), 1);
    EXPECT_EQ(def->PageDefCount(), pagesBefore + 1) << "layout " << layout;
  }
}

TEST_F(DocumentViewerTest, VisibleLayersDefaultToEveryLayerOnce) {
  EXPECT_EQ(viewer.VisibleLayersSymbols(), QStringLiteral("dt"));
}

TEST_F(DocumentViewerTest, TwoPagesARowFittedFillTheWidth) {
  viewer.SetColumnPageCount(2);
  viewer.SetScale(-1);
  viewer.UpdatePanels();
  viewer.UpdatePanelsPosition();
  ASSERT_EQ(viewer.PagePanelsCount(), 2);
  const QRect a = viewer.GetPagePanels(0)->geometry();
  const QRect b = viewer.GetPagePanels(1)->geometry();
  EXPECT_EQ(a.left(), 5);
  EXPECT_EQ(a.top(), 20);
  // The last pixel of the second page is one short of ClientWidth - 5.
  EXPECT_EQ(b.right() + 1, viewer.viewport()->width() - 5);
  EXPECT_EQ(b.top(), 20);
  EXPECT_NEAR(viewer.GetPagePanels(0)->ScaleX(), viewer.GetPagePanels(1)->ScaleX(), 1e-9);
}

TEST_F(DocumentViewerTest, RowsAreStackedWithTheirGapsAndScrollRanges) {
  viewer.SetScale(50);
  viewer.UpdatePanels();
  viewer.UpdatePanelsPosition();
  const QRect a = viewer.GetPagePanels(0)->geometry();
  const QRect b = viewer.GetPagePanels(1)->geometry();
  EXPECT_EQ(a.topLeft(), QPoint(5, 20));
  EXPECT_EQ(b.topLeft(), QPoint(5, 20 + a.height() + 30));
  // 20 + two rows of (height + 30).
  EXPECT_EQ(viewer.verticalScrollBar()->maximum(),
            20 + a.height() + 30 + b.height() + 30 - viewer.viewport()->height());
  // Page Down scrolls by the client height and the panels follow.
  QTest::keyClick(&viewer, Qt::Key_PageDown);
  EXPECT_EQ(viewer.verticalScrollBar()->value(),
            std::min(viewer.viewport()->height(), viewer.verticalScrollBar()->maximum()));
  EXPECT_EQ(viewer.GetPagePanels(0)->y(), 20 - viewer.verticalScrollBar()->value());
}

TEST_F(DocumentViewerTest, ThreePixelsAreAClickAndFourADrag) {
  viewer.SetScale(50);
  viewer.UpdatePanels();
  viewer.UpdatePanelsPosition();
  int clicks = 0;
  QPoint at;
  viewer.SetOnMouseClick([&](QObject*, QPoint p, bool&) {
    ++clicks;
    at = p;
  });
  QWidget* view = viewer.viewport();
  QTest::mousePress(view, Qt::LeftButton, {}, QPoint(400, 300));
  QTest::mouseMove(view, QPoint(403, 297));
  QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(403, 297));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(at, QPoint(400, 300));  // the start point
  QTest::mousePress(view, Qt::LeftButton, {}, QPoint(400, 300));
  QTest::mouseMove(view, QPoint(404, 300));
  QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(404, 300));
  EXPECT_EQ(clicks, 1);
}

TEST_F(DocumentViewerTest, DraggingPansAndHoldingOutsideScrollsEveryFiftyMilliseconds) {
  viewer.SetScale(150);
  viewer.UpdatePanels();
  viewer.UpdatePanelsPosition();
  QScrollBar* h = viewer.horizontalScrollBar();
  QScrollBar* v = viewer.verticalScrollBar();
  h->setValue(100);
  v->setValue(100);
  QWidget* view = viewer.viewport();
  QTest::mousePress(view, Qt::LeftButton, {}, QPoint(300, 300));
  EXPECT_TRUE(viewer.CursorTimer().isActive());
  EXPECT_EQ(viewer.CursorTimer().interval(), 500);
  QTest::mouseMove(view, QPoint(280, 290));
  EXPECT_EQ(h->value(), 120);  // += last X - X
  EXPECT_EQ(v->value(), 110);
  EXPECT_EQ(view->cursor().shape(), viewer.MovePageCursor().shape());
  EXPECT_FALSE(viewer.MoveTimer().isActive());
  // 10 pixels beyond the left edge: the move timer runs and each beat
  // scrolls 20 pixels.
  QTest::mouseMove(view, QPoint(-10, 290));
  EXPECT_TRUE(viewer.MoveTimer().isActive());
  EXPECT_EQ(viewer.MoveTimer().interval(), 50);
  const int before = h->value();
  viewer.OnMoveTimer();
  EXPECT_EQ(h->value(), before + 20);
  viewer.OnMoveTimer();
  EXPECT_EQ(h->value(), before + 40);
  QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(-10, 290));
  EXPECT_FALSE(viewer.MoveTimer().isActive());
  EXPECT_FALSE(viewer.CursorTimer().isActive());
}

TEST_F(DocumentViewerTest, AResizeLaysThePagesOutFiftyMillisecondsLater) {
  viewer.SetScale(-1);
  viewer.UpdatePanels();
  viewer.UpdatePanelsPosition();
  const double before = viewer.GetPagePanels(0)->ScaleX();
  viewer.resize(500, 600);
  EXPECT_TRUE(viewer.UpdateTimer().isActive());
  EXPECT_EQ(viewer.UpdateTimer().interval(), 50);
  viewer.OnUpdateTimer();
  EXPECT_FALSE(viewer.UpdateTimer().isActive());
  EXPECT_LT(viewer.GetPagePanels(0)->ScaleX(), before);
  // A page taller than the view leaves room for the vertical scroll bar.
  const QRect a = viewer.GetPagePanels(0)->geometry();
  EXPECT_LE(a.right() + 1, viewer.width() - viewer.verticalScrollBar()->sizeHint().width() - 5);
}

}  // namespace document_viewer_test
}  // namespace app
