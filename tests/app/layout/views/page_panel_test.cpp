#include "app/layout/views/page_panel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "app/layout/canvas/layout_canvas.h"
#include "app/layout/canvas/plexo2_scaler.h"
#include "app/layout/design/page_painter.h"
#include "app/layout/elements/shape_elements.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/views/views_test_support.h"

namespace app {
namespace page_panel_test {

using views_test::FieldBySymbol;

class PagePanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    formuls = views_test::LoadFormuls();
    ASSERT_EQ(formuls->FormulDataCount(), 1);
    panel.SetVCLFormuls(formuls.get());
    panel.SetFormulDefSymbol(QStringLiteral("TEST"));
    panel.SetFormulDefVersion(QStringLiteral("1"));
    panel.SetPageDefID(1);
    panel.SetPageNum(1);
    panel.SetFormulDataID(QStringLiteral("D1"));
    panel.SetVisibleLayersSymbols(QStringLiteral("dt"));
    design = panel.GraphicsDefs();
    ASSERT_NE(design, nullptr);
  }

  std::unique_ptr<TPlexo2VCLFormuls> formuls;
  TPlexo2VCLPagePanel panel;
  TPlexo2FormulDesign* design = nullptr;
};

TEST(PagePanelAloneTest, WithoutDocumentsItPaintsWhiteAndConvertsNothing) {
  TPlexo2VCLPagePanel panel;
  panel.resize(100, 80);
  EXPECT_EQ(panel.DPToLP(QPoint(17, 23)), QPoint(17, 23));
  EXPECT_EQ(panel.PageDefinition(), nullptr);
  QImage image(100, 80, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  panel.PaintTo(painter);
  painter.end();
  EXPECT_EQ(image.pixelColor(50, 40), QColor(Qt::white));
  // A scale that is not above 0 becomes 1.
  panel.SetScaleX(0);
  panel.SetScaleY(-5);
  EXPECT_EQ(panel.ScaleX(), 1);
  EXPECT_EQ(panel.ScaleY(), 1);
}

TEST_F(PagePanelTest, PixelsAndLogicalUnitsConvertBothWaysWithTheOffset) {
  panel.SetMarginX(10);
  panel.SetMarginY(20);
  panel.resize(900, 1200);
  panel.AdjustPanelSize();
  EXPECT_EQ(panel.DXY(), QPoint(10, 20));
  // 96 dpi: 1 mm is 96 / 25.4 pixels; 2 cm = 2000 units = 75.59 -> 76 px.
  EXPECT_EQ(panel.LPToDP(QPoint(2000, 4000)), QPoint(10 + 76, 20 + 151));
  const QPoint back = panel.DPToLP(QPoint(10 + 76, 20 + 151));
  EXPECT_NEAR(back.x(), 2000, 14);  // a pixel is 26.5 units
  EXPECT_NEAR(back.y(), 4000, 14);
  EXPECT_EQ(panel.SizeOrgLog(), (TSize{21000, 29700}));
  EXPECT_EQ(panel.SizeOrg(), (TSize{794, 1123}));  // A4 at 96 dpi
}

TEST_F(PagePanelTest, FittingTheHeightWithProportionsSetsBothScales) {
  panel.setFrameStyle(QFrame::NoFrame);
  const TRect natural = panel.GetRect({100, 100});
  panel.resize(400, natural.Height() / 2);
  panel.SetAdjustVert(true);  // refits at once
  EXPECT_NEAR(panel.ScaleY(), 50, 0.1);
  EXPECT_EQ(panel.ScaleX(), panel.ScaleY());
}

TEST_F(PagePanelTest, AutoSizeMakesRoomForThePageAndItsMarginsOnce) {
  panel.setFrameStyle(QFrame::Box | QFrame::Plain);
  panel.setLineWidth(1);
  panel.SetAutoSize(true);
  panel.SetAdjustHorz(false);
  panel.SetMarginX(10);
  panel.SetMarginY(10);
  panel.resize(300, 300);
  const TRect page = panel.GetRect({100, 100});
  EXPECT_TRUE(panel.AdjustPanelSize());  // the size changed
  EXPECT_EQ(panel.contentsRect().width(), page.Width() + 20);
  EXPECT_EQ(panel.contentsRect().height(), page.Height() + 20);
  EXPECT_FALSE(panel.AdjustPanelSize());
  // The outer rectangle the viewer gives the panel is the same size.
  const TRect outer = panel.GetWindowRect({100, 100});
  EXPECT_EQ(outer.Width(), panel.width());
  EXPECT_EQ(outer.Height(), panel.height());
}

TEST_F(PagePanelTest, FieldsAtAPointSkipNothingAndListEachElement) {
  panel.resize(900, 1200);
  panel.AdjustPanelSize();
  std::vector<TPlexo2FieldDefinition*> fields;
  panel.GetFieldsByPoint(panel.LPToDP(QPoint(5000, 4400)), fields);
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0]->Symbol(), QStringLiteral("P_2"));
  fields.clear();
  // Two fields share one box: both, in the page's order.
  panel.GetFieldsByPoint(panel.LPToDP(QPoint(5000, 8400)), fields);
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0]->Symbol(), QStringLiteral("P_4"));
  EXPECT_EQ(fields[1]->Symbol(), QStringLiteral("P_5"));
  fields.clear();
  panel.GetFieldsByPoint(panel.LPToDP(QPoint(15000, 4400)), fields);
  EXPECT_TRUE(fields.empty());
}

TEST_F(PagePanelTest, EditorRectIsTheFieldRectangleAloneOrTheUnionOfTheElements) {
  TPlexo2FieldDefinition* p2 = FieldBySymbol(design, QStringLiteral("P_2"));
  ASSERT_NE(p2, nullptr);
  TRect rect;
  bool fieldRect = true;
  ASSERT_TRUE(panel.FindEditorRect(p2, rect, fieldRect));
  EXPECT_FALSE(fieldRect);
  EXPECT_EQ(rect, (TRect{2000, 4000, 12000, 4800}));
  // A second label widens the answer to the union.
  p2->AddGraphicElementID(12, true);
  ASSERT_TRUE(panel.FindEditorRect(p2, rect, fieldRect));
  EXPECT_EQ(rect, (TRect{2000, 4000, 12000, 6800}));
  p2->GraphicElementIDRemove(12);

  // The field rectangles added for the viewers win, once per field.
  const int before = panel.PageDefinition()->ElementCount();
  panel.AppendFieldsRectangle();
  const int added = panel.PageDefinition()->ElementCount() - before;
  EXPECT_EQ(added, 6);  // P_1 ... P_5 and the tick box P_6a
  panel.AppendFieldsRectangle();
  EXPECT_EQ(panel.PageDefinition()->ElementCount() - before, added);
  ASSERT_TRUE(panel.FindEditorRect(p2, rect, fieldRect));
  EXPECT_TRUE(fieldRect);
  EXPECT_EQ(rect, (TRect{2000, 4000, 12000, 4800}));
}

TEST_F(PagePanelTest, LayersAreListedOnce) {
  QStringList layers{QStringLiteral("x=Inna")};
  panel.GetLayers(layers);
  panel.GetLayers(layers);
  EXPECT_EQ(layers, (QStringList{QStringLiteral("x=Inna"), QStringLiteral("dt=Dane")}));
}

TEST_F(PagePanelTest, APartialRepaintInvalidatesOnlyTheElementsRegion) {
  panel.resize(900, 1200);
  QImage image(900, 1200, QImage::Format_RGB32);
  {
    QPainter painter(&image);
    panel.PaintTo(painter);
  }
  EXPECT_TRUE(panel.ActiveRGN().isEmpty());
  panel.RepaintElementIDs({11}, true);
  const QRegion region = panel.ActiveRGN();
  ASSERT_FALSE(region.isEmpty());
  EXPECT_TRUE(region.contains(panel.LPToDP(QPoint(5000, 4400))));
  EXPECT_FALSE(region.contains(panel.LPToDP(QPoint(5000, 2400))));
}

}  // namespace page_panel_test
}  // namespace app
