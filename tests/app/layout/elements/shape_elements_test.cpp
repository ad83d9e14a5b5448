#include "app/layout/elements/shape_elements.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include "app/layout/attributes/graphic_attributes.h"
#include "app/layout/canvas/plexo2_scaler.h"
#include "app/layout/units/geometry.h"
#include "element_test_support.h"

namespace app {
namespace {

using test::LoadDesign;
using test::PaintOnImage;
using test::RecordsOf;

class ShapeElementsTest : public test::RecordingTest {};

const QString kShapes = QStringLiteral(
    "<GRAPH><PD ID=\"1\">"
    "<PN ID=\"2\"><C>255</C><W>40</W></PN>"
    "<BR ID=\"3\"><C>65280</C></BR>"
    "<PL ID=\"10\"><XY>1000,1000,5000,1500,9000,1000</XY></PL>"
    "<PG ID=\"11\"><XY>1000,3000,5000,3000,3000,6000</XY></PG>"
    "<PPG ID=\"12\"><XY>6000,3000,9000,3000,9000,6000,6500,3500,8500,3500,8500,5500</XY>"
    "<PC>3,3</PC></PPG>"
    "<EL ID=\"13\"><XY>1000,7000,4000,9000</XY></EL>"
    "<RC ID=\"14\"><R>5000,7000,9000,9000</R></RC>"
    "<RR ID=\"15\"><R>1000,10000,4000,12000</R><RA>800,600</RA></RR>"
    "<PB ID=\"16\"><XY>5000,11000,6000,9500,8000,12500,9000,11000</XY><S>FILL</S></PB>"
    "</PD></GRAPH>");

TEST_F(ShapeElementsTest, EachShapeRecordsItsAttributesAndItsGeometry) {
  auto design = LoadDesign(kShapes);
  for (int id = 10; id <= 16; ++id) design->GetElementByID(id)->Paint(Params);
  // The polyline takes no brush: the pen and brush are recorded once, as
  // they are set.
  ASSERT_EQ(RecordsOf<TMetaUsePen>(Meta).size(), 1u);
  EXPECT_EQ(RecordsOf<TMetaUsePen>(Meta)[0]->RPen, (TLogPen{PS_SOLID, 40, 0x0000FF}));
  ASSERT_EQ(RecordsOf<TMetaUseBrush>(Meta).size(), 1u);
  EXPECT_EQ(RecordsOf<TMetaUseBrush>(Meta)[0]->RBrush.lbColor, 0x00FF00u);
  ASSERT_EQ(RecordsOf<TMetaPolyLine>(Meta).size(), 1u);
  EXPECT_EQ(RecordsOf<TMetaPolyLine>(Meta)[0]->FPoints.size(), 3);
  ASSERT_EQ(RecordsOf<TMetaPolyPolygon>(Meta).size(), 1u);
  EXPECT_EQ(RecordsOf<TMetaPolyPolygon>(Meta)[0]->FPolygonPointsCount, (TIntegers{3, 3}));
  ASSERT_EQ(RecordsOf<TMetaEllipse>(Meta).size(), 1u);
  EXPECT_EQ(RecordsOf<TMetaEllipse>(Meta)[0]->FPoints, (TPoints{{1000, 7000}, {4000, 9000}}));
  ASSERT_EQ(RecordsOf<TMetaRectangle>(Meta).size(), 1u);
  ASSERT_EQ(RecordsOf<TMetaRoundRect>(Meta).size(), 1u);
  EXPECT_EQ(RecordsOf<TMetaRoundRect>(Meta)[0]->FRadius, QPoint(800, 600));
  ASSERT_EQ(RecordsOf<TMetaPolyBezier>(Meta).size(), 1u);
  EXPECT_EQ(RecordsOf<TMetaPolyBezier>(Meta)[0]->FStyle, kPolyBezierFill);
  // Only the polygon itself records a polygon.
  EXPECT_EQ(RecordsOf<TMetaPolygon>(Meta).size(), 1u);
  // The polyline refused the brush.
  EXPECT_EQ(dynamic_cast<TPlexo2PolyLine*>(design->GetElementByID(10))->AttributeCount(), 1);
}

TEST_F(ShapeElementsTest, ShapesPlayedFromTheRecordingLookLikeTheSamePrimitivesDrawnDirectly) {
  auto design = LoadDesign(kShapes);
  for (int id = 10; id <= 16; ++id) design->GetElementByID(id)->Paint(Params);
  const QImage played = PaintOnImage([&](TPlexo2CustomCanvas& c) {
    c.SetTransform({100, 100}, 0, {0, 0});
    Meta.SetCanvas(&c);
    Meta.Play();
    Meta.SetCanvas(nullptr);
  });
  const QImage direct = PaintOnImage([&](TPlexo2CustomCanvas& c) {
    c.SetTransform({100, 100}, 0, {0, 0});
    c.UseLogPen({PS_SOLID, 40, 0x0000FF});
    c.Polyline({{1000, 1000}, {5000, 1500}, {9000, 1000}});
    c.UseLogBrush({BS_SOLID, 0x00FF00, 0});
    c.Polygon({{1000, 3000}, {5000, 3000}, {3000, 6000}});
    c.PolyPolygon(
        {{6000, 3000}, {9000, 3000}, {9000, 6000}, {6500, 3500}, {8500, 3500}, {8500, 5500}},
        {3, 3});
    c.Ellipse({{1000, 7000}, {4000, 9000}});
    c.Rectangle({{5000, 7000}, {9000, 9000}});
    c.RoundRect({{1000, 10000}, {4000, 12000}}, {800, 600});
    c.PolyBezierFill({{5000, 11000}, {6000, 9500}, {8000, 12500}, {9000, 11000}});
  });
  ASSERT_EQ(played.size(), direct.size());
  EXPECT_TRUE(played == direct) << "the recorded shapes differ from the direct drawing";
  // Not blank: the inside of the rectangle is green, (7000, 8000) is
  // (264.6, 302.4) pixels at 96 dpi.
  EXPECT_EQ(played.pixel(264, 302), qRgb(0, 255, 0));
}

TEST_F(ShapeElementsTest, ABezierCurveIsFilledByTheWordFillOrTheOrdinalZero) {
  struct Case {
    QVariant value;
    bool accepted;
    bool filled;
  };
  const Case cases[] = {{QStringLiteral("FILL"), true, true},
                        {QStringLiteral("fill"), true, true},
                        {0, true, true},
                        {QStringLiteral("0"), true, true},
                        {1, true, false},
                        {QStringLiteral("Solid"), false, false}};
  for (const Case& c : cases) {
    TPlexo2Ref<TPlexo2PolyBezier> curve(new TPlexo2PolyBezier());
    EXPECT_EQ(curve->AddParamValues(QStringLiteral("S"), {c.value}), c.accepted)
        << c.value.toString().toStdString();
    EXPECT_EQ(curve->Style() == kPolyBezierFill, c.filled) << c.value.toString().toStdString();
  }
}

TEST_F(ShapeElementsTest, AFieldRectangleReadAsARectangleHoldsItsFourCorners) {
  TPlexo2Ref<TPlexo2FieldRectangle> field(new TPlexo2FieldRectangle());
  ASSERT_TRUE(field->AddParamValues(QStringLiteral("R"), {1790, 9840, 2120, 10170}));
  ASSERT_TRUE(field->AddParamValues(QStringLiteral("FS"), {QStringLiteral("4_1")}));
  EXPECT_EQ(field->XY(), (TPoints{{1790, 9840}, {2120, 9840}, {2120, 10170}, {1790, 10170}}));
  QString symbol;
  TVariants values;
  bool isNull = true;
  ASSERT_TRUE(field->GetParamValues(1, symbol, values, isNull));
  EXPECT_EQ(symbol, QStringLiteral("XY"));
  EXPECT_EQ(values, (TVariants{1790, 9840, 2120, 9840, 2120, 10170, 1790, 10170}));
  ASSERT_TRUE(field->GetParamValues(2, symbol, values, isNull));
  EXPECT_EQ(symbol, QStringLiteral("FS"));
  EXPECT_FALSE(field->GetParamValues(3, symbol, values, isNull));
}

TEST_F(ShapeElementsTest, AFieldRectangleHighlightsOnlyUnderThePointer) {
  for (const QString& text :
       {QStringLiteral("mf"), QStringLiteral("MF"), QStringLiteral("mf "), QString()}) {
    TPlexo2Ref<TPlexo2FieldRectangle> field(new TPlexo2FieldRectangle());
    field->AddParamValues(QStringLiteral("R"), {0, 0, 1000, 500});
    field->SetText(text);
    TPlexo2MetaGraphic meta;
    TPaintParams params;
    params.MetaGraphic = &meta;
    TPlexo2Scaler scaler(Canvas.get(), 100, 100);
    params.Scaler = &scaler;
    field->Paint(params);
    const bool shown = text == u"mf";
    EXPECT_EQ(field->VisibleMouseFrame(), shown);
    EXPECT_EQ(RecordsOf<TMetaPolygon>(meta).size(), shown ? 2u : 0u) << text.toStdString();
    if (!shown) continue;
    const auto rops = RecordsOf<TMetaUseROP>(meta);
    ASSERT_EQ(rops.size(), 2u);
    EXPECT_EQ(rops[0]->RROP, R2_MASKPENNOT);
    EXPECT_EQ(rops[1]->RROP, R2_COPYPEN);
    const auto pens = RecordsOf<TMetaUseExtPen>(meta);
    ASSERT_EQ(pens.size(), 1u);
    EXPECT_EQ(pens[0]->RPen.elpPenStyle & PS_STYLE_MASK, static_cast<std::uint32_t>(PS_DASH));
    // Two pixels at 96 dpi: 2 * 2540 / 96 = 52.9 -> 53 units.
    EXPECT_EQ(pens[0]->RPen.elpWidth, 53u);
    EXPECT_EQ(RecordsOf<TMetaUseBrush>(meta).at(0)->RBrush.lbColor, 0x00FFFFu);
  }
}

TEST_F(ShapeElementsTest, ATurnedRectangleBecomesItsOutline) {
  TPlexo2Ref<TPlexo2Rectangle> rect(new TPlexo2Rectangle());
  rect->AddParamValues(QStringLiteral("R"), {1000, 1000, 3000, 2000});
  TPaintParams none;
  EXPECT_EQ(rect->GetRect(none, true), (TRect{1000, 1000, 3000, 2000}));
  rect->Rotate({1000, 1000}, 900);
  ASSERT_EQ(rect->XY().size(), 5);
  // A quarter turn counter-clockwise with y down takes (3000, 1000) to
  // (1000, -1000); the rotation truncates, so 1000 may come out 999.
  const QPoint turned = rect->XY()[1];
  EXPECT_NEAR(turned.x(), 1000, 1);
  EXPECT_EQ(turned.y(), -1000);
  EXPECT_EQ(rect->GetRect(none, true), PointsBoundsRect(rect->XY()));
  EXPECT_EQ(rect->GetRect(none, true).Height(), 2000);
  TPlexo2MetaGraphic meta;
  TPaintParams params;
  params.MetaGraphic = &meta;
  rect->Paint(params);
  EXPECT_EQ(RecordsOf<TMetaRectangle>(meta).size(), 0u);
  ASSERT_EQ(RecordsOf<TMetaPolygon>(meta).size(), 1u);
  EXPECT_EQ(RecordsOf<TMetaPolygon>(meta)[0]->FPoints.size(), 5);
}

TEST_F(ShapeElementsTest, ABitmapDrawsItsBytesIntoItsCorners) {
  QImage picture(2, 2, QImage::Format_RGB32);
  picture.fill(qRgb(0, 0, 255));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "BMP");
  TPlexo2Ref<TPlexo2Bitmap> bitmap(new TPlexo2Bitmap());
  bitmap->AddParamValues(QStringLiteral("XY"), {100, 100, 300, 200});
  // Split into two keys, with blanks: the bytes are appended.
  const QString hex = QString::fromLatin1(bytes.toHex());
  bitmap->AddParamValues(QStringLiteral("B"), {hex.left(10).insert(4, u' ')});
  bitmap->AddParamValues(QStringLiteral("BMP"), {hex.mid(10)});
  ASSERT_NE(bitmap->BMP(), nullptr);
  EXPECT_EQ(*bitmap->BMP(), bytes);
  TPlexo2MetaGraphic meta;
  TPaintParams params;
  params.MetaGraphic = &meta;
  bitmap->Paint(params);
  const auto draws = RecordsOf<TMetaStrechDraw>(meta);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0]->FPoints, (TPoints{{100, 100}, {300, 100}, {300, 200}, {100, 200}}));
  EXPECT_EQ(*draws[0]->FBMP, bytes);
}

}  // namespace
}  // namespace app
