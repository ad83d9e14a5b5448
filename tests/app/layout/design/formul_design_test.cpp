#include "app/layout/design/formul_design.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>

#include "app/layout/attributes/graphic_attributes.h"
#include "app/layout/canvas/layout_canvas.h"
#include "app/layout/canvas/plexo2_scaler.h"
#include "app/layout/design/page_painter.h"
#include "app/layout/elements/simple_elements.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/layout_test_elements.h"
#include "app/layout/metafile/meta_graphic.h"

namespace app {
namespace formul_design_test {

using test::NewRect;
using test::TTestRectElement;

const QString kRoot = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><root>");

// A layout of two pages with every kind of element the layouts hold, its
// fields and a correction set that moves the field P_1 by (500, 500).
const QString kLayout = QStringLiteral(
    "<GRAPH>"
    "<FD ID=\"90\"><EL ID=\"91\"><XY>0,0,100,100</XY></EL></FD>"
    "<PD ID=\"1\"><M>700,600,0,0</M><CLX>1</CLX><R>0,0,21000,29700</R>"
    "<LY ID=\"2\"><S>dt</S><CP>Dane</CP></LY>"
    "<PN ID=\"3\"><C>255</C><W>40</W></PN>"
    "<BR ID=\"4\"><C>65280</C><S>Cross</S></BR>"
    "<FN ID=\"5\"><C>128</C><N>Arial CE</N><S>Bold</S></FN>"
    "<RC ID=\"10\"><R>1000,1000,2000,2000</R></RC>"
    "<LL ID=\"11\"><R>100,700,5000,1200</R><TX>Zeznanie</TX></LL>"
    "<CL ID=\"12\"><XY>0,0</XY><TX>1</TX><AL>Center</AL></CL>"
    "<ML ID=\"13\"><R>0,0,10,10</R><TX>a</TX></ML>"
    "<FRC ID=\"14\"><R>0,0,10,10</R><FS>P_1</FS></FRC>"
    "<PL ID=\"15\"><XY>0,0,5,5</XY></PL><PG ID=\"16\"><XY>0,0,5,5,0,5</XY></PG>"
    "<PPG ID=\"17\"><XY>0,0,5,5,0,5</XY><PC>3</PC></PPG><EL ID=\"18\"><XY>0,0,5,5</XY></EL>"
    "<RR ID=\"19\"><R>0,0,5,5</R><RA>1,1</RA></RR><PB ID=\"20\"><XY>0,0,1,1,2,2,3,3</XY></PB>"
    "<BM ID=\"21\"><XY>0,0,5,5</XY><IB>1</IB></BM>"
    "<DW ID=\"22\"><E>90</E><RC>0,0,50,50</RC></DW><RT ID=\"23\"><E>91</E><XY>0,0,10,0</XY></RT>"
    "</PD>"
    "<PD ID=\"30\"><R>0,0,21000,29700</R>"
    "<PN ID=\"31\"><C>16711680</C><W>80</W><S>Dash</S></PN>"
    "<RC ID=\"32\"><R>0,0,10,10</R></RC>"
    "</PD>"
    "<FIELDSDEF><SF ID=\"100\"><S>P_1</S><GID>40</GID></SF>"
    "<CF ID=\"101\"><S>P_2</S><GID>50</GID></CF></FIELDSDEF>"
    "<FSC ID=\"s\" T=\"Przesunięcie\"><FC S=\"P_1\"><XY>2500,3500,6500,5500</XY></FC></FSC>"
    "</GRAPH>");

// 0.01 mm units on an A5-sized image at 96 dpi.
QImage PaintImage(const std::function<void(TPlexo2CustomCanvas&)>& draw) {
  QImage image(560, 794, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  {
    TPlexo2CustomCanvas canvas(&painter);
    draw(canvas);
  }
  painter.end();
  return image;
}

QImage PaintPage(TPlexo2PagePainter& painter, const QString& layers) {
  return PaintImage([&](TPlexo2CustomCanvas& c) {
    painter.CreateMetaFile(&c, layers, QStringLiteral("DOC"));
    painter.Paint(&c, layers);
  });
}

// Beside the layout's own elements the test draws
// rectangles of its own, with the attributes the layout put in force.
TTestRectElement* AddRect(TPlexo2FormulDesign& design, TPlexo2PageDefinition* page, int id,
                          const TRect& r, TPlexo2GraphicElement* attributesOf,
                          TPlexo2GraphicAttribute* extra = nullptr) {
  TPlexo2Ref<TTestRectElement> e(NewRect(0, r));
  e->SetFormulDesign(&design);
  e->SetID(id);
  for (int i = 0; attributesOf && i < attributesOf->AttributeCount(); ++i)
    e->AddAttribute(attributesOf->GetAttributes(i));
  if (extra) e->AddAttribute(extra);
  page->AddElement(e.get());
  return e.get();
}

class FormulDesignTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreeGlobalFieldsCorrectList();
    ASSERT_TRUE(design.LoadFromStrings({kRoot + kLayout + QStringLiteral("</root>")}));
    ASSERT_TRUE(design.ErrorsList().isEmpty()) << design.ErrorsList().join(u'\n').toStdString();
    ASSERT_EQ(design.PageDefCount(), 2);
    page1 = design.PageDefByID(1);
    page2 = design.PageDefByID(30);
    ASSERT_NE(page1, nullptr);
    ASSERT_NE(page2, nullptr);
    rc10 = dynamic_cast<TPlexo2GraphicElement*>(design.GetElementByID(10));
    rc32 = dynamic_cast<TPlexo2GraphicElement*>(design.GetElementByID(32));
    ASSERT_NE(rc10, nullptr);
    ASSERT_NE(rc32, nullptr);
  }

  // The painting tests look at rectangles of their own: the layout's own
  // elements leave the pages, and rc10 and rc32 stay without geometry,
  // only to carry the attributes in force.
  void KeepOnlyAttributeCarriers() {
    for (TPlexo2PageDefinition* page : {page1, page2})
      for (int i = page->ElementCount() - 1; i >= 0; --i) {
        TPlexo2BasicGraph* e = page->GetElements(i);
        if (e != rc10 && e != rc32) page->ElementRemove(e);
      }
    for (TPlexo2GraphicElement* carrier : {rc10, rc32}) {
      auto* simple = dynamic_cast<TPlexo2SimpleElement*>(carrier);
      ASSERT_NE(simple, nullptr);
      simple->SetXY({});
    }
  }

  TPlexo2FormulDesign design;
  TPlexo2PageDefinition* page1 = nullptr;
  TPlexo2PageDefinition* page2 = nullptr;
  TPlexo2GraphicElement* rc10 = nullptr;
  TPlexo2GraphicElement* rc32 = nullptr;
};

TEST_F(FormulDesignTest, EveryKindOfElementIsReadIntoTheTree) {
  EXPECT_EQ(page1->ElementCount(), 14);
  EXPECT_EQ(page2->ElementCount(), 1);
  EXPECT_EQ(design.FigureDefCount(), 1);
  EXPECT_EQ(design.AttributesList().Count(), 5);
  EXPECT_EQ(design.FieldsCorrectCount(), 1);
  EXPECT_EQ(design.FieldsDefinitions()->Count(), 2);
  auto* page = dynamic_cast<TPlexo2PageDef*>(page1);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->DefaultPrintMargins(), (TRect{700, 600, 0, 0}));
  auto* font = dynamic_cast<TPlexo2Font*>(design.AttributesList().ItemByID(5));
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->FontName(), QStringLiteral("Arial"));
  // The page-1 attributes stay in force on page 2; the pen is replaced; a
  // rectangle takes no font.
  ASSERT_EQ(rc32->AttributeCount(), 3);
  EXPECT_EQ(rc32->GetAttributes(0)->ID(), 2);   // layer
  EXPECT_EQ(rc32->GetAttributes(1)->ID(), 31);  // pen of page 2
  EXPECT_EQ(rc32->GetAttributes(2)->ID(), 4);   // brush
  // A label takes the layer and the font, not the pen or the brush.
  auto* label = dynamic_cast<TPlexo2GraphicElement*>(design.GetElementByID(11));
  ASSERT_NE(label, nullptr);
  ASSERT_EQ(label->AttributeCount(), 2);
  EXPECT_EQ(label->GetAttributes(0)->ID(), 2);  // layer
  EXPECT_EQ(label->GetAttributes(1)->ID(), 5);  // font
  auto* draw = dynamic_cast<TPlexo2Draw*>(design.GetElementByID(22));
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ(draw->GetIDUsedFigures(), TIntegers{90});
}

TEST_F(FormulDesignTest, APagePaintsAsTheSameDrawingMadeDirectly) {
  KeepOnlyAttributeCarriers();
  AddRect(design, page2, 33, {1000, 1000, 6000, 3000}, rc32);
  // On another layer, which the painting below does not show.
  TPlexo2Ref<TPlexo2Layer> hidden(new TPlexo2Layer());
  hidden->SetSymbol(QStringLiteral("tlo"));
  AddRect(design, page2, 34, {7000, 1000, 9000, 2000}, rc32, hidden.get());
  TPlexo2Ref<TPlexo2Brush> red(new TPlexo2Brush());
  red->SetColor(0x0000FF);
  AddRect(design, page2, 35, {1000, 4000, 3000, 6000}, rc32, red.get());

  TPlexo2PagePainter* painter = design.NewPagePainter(30, QString());
  ASSERT_NE(painter, nullptr);
  EXPECT_EQ(design.NewPagePainter(999, QString()), nullptr);
  painter->SetDXY({10, 20});
  const QImage painted = PaintPage(*painter, QStringLiteral("dt"));
  // The layer list is a comma text: spaces separate and quotes group, so
  // the hidden layer is shown however the list is written.
  const QImage withHidden = PaintPage(*painter, QStringLiteral("dt,tlo"));
  EXPECT_FALSE(withHidden == painted);
  EXPECT_TRUE(PaintPage(*painter, QStringLiteral("dt, tlo")) == withHidden);
  EXPECT_TRUE(PaintPage(*painter, QStringLiteral("\"tlo\" dt")) == withHidden);

  // The pen of page 2: 0xFF0000 is blue, dashed, 80 units wide.
  const TExtLogPen dashed{PS_DASH | PS_GEOMETRIC, 80, BS_SOLID, 0xFF0000, HS_HORIZONTAL, 0, 0};
  // The brush "Cross" in green.
  const TLogBrush cross{BS_HATCHED, 0x00FF00, HS_CROSS};
  const TLogBrush solidRed{BS_SOLID, 0x0000FF, HS_HORIZONTAL};
  const QImage direct = PaintImage([&](TPlexo2CustomCanvas& c) {
    c.SetBkMode(TRANSPARENT);
    c.SetTransform({100, 100}, 0, {10, 20});
    c.UseExtLogPen(dashed);
    c.UseLogBrush(cross);
    c.Rectangle({{1000, 1000}, {6000, 3000}});
    c.UseLogBrush(solidRed);
    c.Rectangle({{1000, 4000}, {3000, 6000}});
  });
  ASSERT_EQ(painted.size(), direct.size());
  EXPECT_TRUE(painted == direct) << "the painted page differs from the direct drawing";
  // Not blank: the red rectangle is there, the hidden one is not.
  // (1000 + 3000) / 2 units = 75.6 px, + 10; (4000 + 6000) / 2 = 189 px, + 20.
  EXPECT_EQ(painted.pixel(85, 209), qRgb(255, 0, 0));
  EXPECT_EQ(painted.pixel(310, 75), qRgb(255, 255, 255));

  // The recording is kept for an unchanged offset and dropped for another.
  TPlexo2MetaGraphic* recording = painter->MetaGraphic();
  painter->SetDXY({10, 20});
  EXPECT_EQ(painter->MetaGraphic(), recording);
  painter->SetDXY({0, 0});
  EXPECT_EQ(painter->MetaGraphic(), nullptr);
}

TEST_F(FormulDesignTest, ACorrectionSetMovesAFieldOnItsPageOnly) {
  KeepOnlyAttributeCarriers();
  AddRect(design, page1, 40, {2000, 3000, 6000, 5000}, rc10);
  AddRect(design, page2, 41, {2000, 3000, 6000, 5000}, rc32);
  TPlexo2PagePainter* painter1 = design.NewPagePainter(1, QString());
  TPlexo2PagePainter* painter2 = design.NewPagePainter(30, QString());
  painter1->SetFieldsCorrectID(QStringLiteral("s"));
  painter2->SetFieldsCorrectID(QStringLiteral("s"));
  // Only page 1 shows a field element; the test rectangles are all there
  // is to see.
  const TLogPen red40{PS_SOLID, 40, 0x0000FF};
  const TLogBrush cross{BS_HATCHED, 0x00FF00, HS_CROSS};
  auto drawRect = [&](const TRect& r) {
    return PaintImage([&](TPlexo2CustomCanvas& c) {
      c.SetBkMode(TRANSPARENT);
      c.SetTransform({100, 100}, 0, {0, 0});
      c.UseLogPen(red40);
      c.UseLogBrush(cross);
      c.Rectangle({{r.Left, r.Top}, {r.Right, r.Bottom}});
    });
  };
  // The field (2000, 3000) - (6000, 5000) goes to (2500, 3500): the copy
  // is moved to the origin, scaled by 4000 / 4001 and 2000 / 2001 (as
  // 99975 / 100000 and 99950 / 100000 after rounding), giving
  // 4000 * 99975 / 100000 = 3999 and 2000 * 99950 / 100000 = 1999, and
  // placed at (2500, 3500).
  const QImage moved = PaintPage(*painter1, QStringLiteral("dt"));
  EXPECT_TRUE(moved == drawRect({2500, 3500, 6499, 5499}));
  EXPECT_FALSE(moved == drawRect({2000, 3000, 6000, 5000}));
  auto* original = dynamic_cast<TTestRectElement*>(design.GetElementByID(40));
  EXPECT_EQ(original->Rect, (TRect{2000, 3000, 6000, 5000}));

  // Element 41 is no field's element: page 2 is painted as it is.
  const QImage page2Image = PaintPage(*painter2, QStringLiteral("dt"));
  const TExtLogPen dashed{PS_DASH | PS_GEOMETRIC, 80, BS_SOLID, 0xFF0000, HS_HORIZONTAL, 0, 0};
  EXPECT_TRUE(page2Image == PaintImage([&](TPlexo2CustomCanvas& c) {
                c.SetBkMode(TRANSPARENT);
                c.SetTransform({100, 100}, 0, {0, 0});
                c.UseExtLogPen(dashed);
                c.UseLogBrush(cross);
                c.Rectangle({{2000, 3000}, {6000, 5000}});
              }));

  // Without a set the next recording shows the field where the layout has
  // it.
  painter1->SetFieldsCorrectID(QString());
  EXPECT_TRUE(PaintPage(*painter1, QStringLiteral("dt")) == drawRect({2000, 3000, 6000, 5000}));
}

TEST_F(FormulDesignTest, TheFieldAtAPoint) {
  AddRect(design, page1, 40, {2000, 3000, 6000, 5000}, rc10);
  TPaintParams params;
  TPlexo2BasicGraphList hits;
  page1->GetElementsByPoint(params, {2500, 3500}, hits, true);
  ASSERT_EQ(hits.Count(), 1);
  TPlexo2FieldDefinition* field =
      design.FieldsDefinitions()->GetFieldByElementID(hits.Items(0)->ID());
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->Symbol(), QStringLiteral("P_1"));
  TPlexo2BasicGraphList none;
  page1->GetElementsByPoint(params, {6000, 3500}, none, true);  // the right edge is outside
  EXPECT_EQ(none.Count(), 0);
}

TEST_F(FormulDesignTest, TextsAndSettingsComeFromTheDocument) {
  TTestRectElement* e = AddRect(design, page1, 40, {2000, 3000, 6000, 5000}, rc10);
  design.SetOnGetTextForField([](TPlexo2BasicManager*, const QString& symbol, int sub,
                                 const QString& doc, bool& exist, QString& text,
                                 TRParamForFieldData&) {
    exist = doc == u"DOC";
    text = symbol + u'/' + QString::number(sub) + u'/' + doc;
  });
  TPlexo2BasicGraph* asked = nullptr;
  design.SetOnGetDefaultParams(
      [&](TPlexo2BasicManager*, TPlexo2BasicGraph* element, const QString&, TRDefaultParams& p) {
        asked = element;
        p.DecimalChar = QStringLiteral(",");
      });
  TPlexo2PagePainter* painter = design.NewPagePainter(1, QString());
  PaintPage(*painter, QStringLiteral("dt"));
  EXPECT_EQ(e->ShownText, QStringLiteral("P_1/0/DOC"));

  TRDefaultParams params;
  design.GetDefaultParams(e, QStringLiteral("DOC"), params);
  EXPECT_EQ(asked, design.FieldsDefinitions()->GetFieldDefinition(0));  // the field, not e
  EXPECT_EQ(params.DecimalChar, QStringLiteral(","));

  QString typed;
  EXPECT_FALSE(design.GetTempTextForElement(e, QStringLiteral("DOC"), painter->ID(), typed));
  design.SetTempTextForElement(e, QStringLiteral("DOC"), painter->ID(), QStringLiteral("12,5"));
  EXPECT_TRUE(design.GetTempTextForElement(e, QStringLiteral("doc"), painter->ID(), typed));
  EXPECT_EQ(typed, QStringLiteral("12,5"));
}

TEST_F(FormulDesignTest, PaintersFollowTheDesignAndThePageRectangle) {
  KeepOnlyAttributeCarriers();
  AddRect(design, page2, 33, {1000, 1000, 6000, 3000}, rc32);
  TPlexo2PagePainter* painter = design.NewPagePainter(30, QString());
  EXPECT_EQ(design.PagePainterCount(), 1);
  // The outline of the page's elements.
  const TRect natural = painter->GetRectLog(false);
  EXPECT_EQ(natural, (TRect{1000, 1000, 6000, 3000}));
  painter->SetRotateAngle(3600);
  EXPECT_EQ(painter->GetRectLog(true), natural);
  painter->SetRotateAngle(900);
  const TRect turned = painter->GetRectLog(true);
  // A quarter turn swaps the sides (to a unit, for the rounding of the
  // turned points).
  EXPECT_NEAR(turned.Width(), 2000, 1);
  EXPECT_NEAR(turned.Height(), 5000, 1);
  EXPECT_EQ(painter->GetRectLog(false), natural);

  // A painter freed elsewhere leaves the design's list.
  delete painter;
  EXPECT_EQ(design.PagePainterCount(), 0);
  // Clearing the design frees its painters.
  design.NewPagePainter(1, QString());
  design.Clear();
  EXPECT_EQ(design.PagePainterCount(), 0);
  EXPECT_EQ(design.PageDefCount(), 0);
}

TEST_F(FormulDesignTest, TheRegionOfElementsAndThePageRectangleInPixels) {
  KeepOnlyAttributeCarriers();
  TTestRectElement* e = AddRect(design, page2, 33, {1000, 1000, 6000, 3000}, rc32);
  TPlexo2PagePainter* painter = design.NewPagePainter(30, QString());
  painter->SetDXY({10, 20});
  QImage image(100, 100, QImage::Format_RGB32);
  QPainter qp(&image);
  TPlexo2CustomCanvas canvas(&qp);
  EXPECT_TRUE(painter->CreateRegionByElements(&canvas, QString(), nullptr).isEmpty());
  TPlexo2BasicGraphList elements;
  elements.Add(e);
  const QRegion region = painter->CreateRegionByElements(&canvas, QString(), &elements);
  const std::unique_ptr<TPlexo2Scaler> scaler = painter->CreateScaler(&canvas);
  const TRect device = scaler->LogToPix(TRect{1000, 1000, 6000, 3000});
  // Inside near the corners, outside just beyond them, moved by DXY.
  EXPECT_TRUE(region.contains(QPoint(device.Left + 10 + 1, device.Top + 20 + 1)));
  EXPECT_TRUE(region.contains(QPoint(device.Right + 10 - 2, device.Bottom + 20 - 2)));
  EXPECT_FALSE(region.contains(QPoint(device.Left + 10 - 2, device.Top + 20 + 1)));
  EXPECT_FALSE(region.contains(QPoint(device.Right + 10 + 2, device.Bottom + 20 - 2)));

  // The page rectangle in pixels for a scale of its own, without DXY; a
  // full turn changes nothing.
  const TRect atHalf = painter->GetRect(&canvas, {50, 50});
  const TPlexo2Scaler half(&canvas, 50, 50);
  EXPECT_EQ(atHalf, half.LogToPix(TRect{1000, 1000, 6000, 3000}));
  painter->SetRotateAngle(3600);
  EXPECT_EQ(painter->GetRect(&canvas, {50, 50}), atHalf);
}

TEST(DesignWriterTest, FiguresOnceAttributesWhereTheyComeIntoForceReferencesAfter) {
  const QString text = QStringLiteral(
      "<GRAPH><FD ID=\"5\"><RC ID=\"6\"><R>1,1,2,2</R></RC></FD>"
      "<PD ID=\"1\"><M>0,0,0,0</M><MDM>0,0,0,0</MDM><CLX>0</CLX><RA>0</RA><RADM>0</RADM>"
      "<PN><C>0</C><W>7</W></PN><RC ID=\"11\"><R>0,0,1,1</R></RC>"
      "<RC ID=\"12\"><R>0,0,1,1</R></RC><RC ID=\"13\"><R>0,0,1,1</R></RC>"
      "<DW ID=\"14\"><E>5</E><RC>0,0,10,10</RC><AE>0</AE></DW></PD>"
      "<PD ID=\"2\"><M>0,0,0,0</M><MDM>0,0,0,0</MDM><CLX>0</CLX><RA>0</RA><RADM>0</RADM>"
      "<DW ID=\"15\"><E>5</E><RC>0,0,10,10</RC><AE>0</AE></DW></PD></GRAPH>");
  TPlexo2FormulDesign design;
  ASSERT_TRUE(design.LoadFromStrings({kRoot + text + QStringLiteral("</root>")}));
  // The three rectangles share the one nameless pen.
  auto* rc13 = dynamic_cast<TPlexo2GraphicElement*>(design.GetElementByID(13));
  auto* rc11 = dynamic_cast<TPlexo2GraphicElement*>(design.GetElementByID(11));
  ASSERT_EQ(rc13->AttributeCount(), 1);
  EXPECT_EQ(rc13->GetAttributes(0), rc11->GetAttributes(0));
  // Page 2 holds the rectangle 11 as well.
  design.PageDefByID(2)->AddElement(rc11);

  QStringList written;
  design.SaveToStrings(written, false, false);
  ASSERT_EQ(written.size(), 1);
  QString expected = text;
  expected.replace(
      QStringLiteral("<DW ID=\"15\"><E>5</E><RC>0,0,10,10</RC><AE>0</AE></DW></PD>"),
      QStringLiteral(
          "<DW ID=\"15\"><E>5</E><RC>0,0,10,10</RC><AE>0</AE></DW><RC ID=\"11\"/></PD>"));
  EXPECT_EQ(written[0].toStdString(), expected.toStdString());

  // An object kept out of saving is not written; a designing design writes
  // nothing.
  rc13->Include(bgs_noSave);
  written.clear();
  design.SaveToStrings(written, false, false);
  EXPECT_FALSE(written[0].contains(QStringLiteral("ID=\"13\"")));
  design.SetComponentState(0x10);
  written.clear();
  design.SaveToStrings(written, false, false);
  EXPECT_TRUE(written.isEmpty());
}

}  // namespace formul_design_test
}  // namespace app
