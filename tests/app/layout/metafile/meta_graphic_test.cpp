#include "app/layout/metafile/meta_graphic.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <functional>

#include "app/layout/canvas/layout_canvas.h"
#include "app/layout/metafile/meta_records.h"

namespace app {
namespace {

const TScaleXY kNatural{100, 100};

TLogFont Arial(int height) {
  TLogFont font;
  font.lfHeight = height;
  font.lfFaceName = QStringLiteral("Arial");
  return font;
}

std::shared_ptr<const QByteArray> BitmapBytes() {
  QImage picture(4, 2, QImage::Format_RGB32);
  picture.fill(qRgb(0, 0, 255));
  picture.setPixel(0, 0, qRgb(255, 255, 0));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "BMP");
  return std::make_shared<const QByteArray>(bytes);
}

// A page of 0.01 mm units on an A5-sized image at 96 dpi.
QImage Paint(const std::function<void(TPlexo2CustomCanvas&)>& draw) {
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

TEST(MetaGraphicTest, APlayedPageEqualsTheSameDrawingMadeDirectly) {
  const TLogPen bluePen{PS_SOLID, 40, 0xFF0000};
  const TLogBrush hatched{BS_HATCHED, 0x00FF00, HS_DIAGCROSS};
  const TLogBrush red{BS_SOLID, 0x0000FF, 0};
  const TExtLogPen thick{
      PS_GEOMETRIC | PS_DASH | PS_ENDCAP_FLAT | PS_JOIN_MITER, 80, BS_SOLID, 0x800080, 0, 0, 0};
  const TLogFont font = Arial(-420);
  const QString text = QStringLiteral("Zeznanie PIT-37 za 2018 r.");
  const TIntegers fitted{300, 250, 250, 250, 250, 250, 250, 250, 120, 250, 250, 250, 150,
                         250, 250, 120, 250, 250, 120, 250, 250, 250, 250, 120, 150, 150};
  const auto bitmap = BitmapBytes();
  const TPoints bezier{{1000, 9000}, {2000, 7000}, {4000, 11000}, {5000, 9000}};

  const QImage direct = Paint([&](TPlexo2CustomCanvas& c) {
    c.SetTransform(kNatural, 0, {0, 0});
    c.UseLogPen(bluePen);
    c.UseLogBrush(red);
    c.Rectangle({{1000, 1000}, {6000, 3000}});
    c.Rectangle({{8000, 1000}, {13000, 3000}});  // the same figure 7000 units further
    c.UseLogBrush(hatched);
    c.Ellipse({{1000, 4000}, {6000, 6500}});
    c.UseExtLogPen(thick);
    c.Polygon({{7000, 4000}, {12000, 4500}, {9000, 7000}});
    c.PolyBezierFill(bezier);
    c.UseLogPen(bluePen);
    c.RoundRect({{7000, 8000}, {12000, 10000}}, {1000, 1000});
    c.PolyPolygon(
        {{1000, 12000}, {5000, 12000}, {3000, 15000}, {7000, 12000}, {11000, 12000}, {9000, 15000}},
        {3, 3});
    c.UseTextColor(0x000080);
    c.UseLogFont(font);
    c.TextOut(1000, 16000, fitted, text);
    c.TransformStore();
    c.SetTransform(kNatural, 900, c.LPToDP(QPoint(12000, 19000)));
    c.TextOut(0, 0, {}, QStringLiteral("obrócony"));
    c.TransformRestore();
    c.StretchDraw({1000, 17500, 5000, 19500}, QImage::fromData(*bitmap, "BMP"));
  });

  TPlexo2MetaGraphic meta;
  meta.SetTransform(kNatural, 0, false, {0, 0});
  meta.UsePen(bluePen);
  meta.UseBrush(red);
  meta.Rectangle({{1000, 1000}, {6000, 3000}});
  meta.IncXY({7000, 0});
  meta.Rectangle({{1000, 1000}, {6000, 3000}});
  meta.DecXY({7000, 0});
  meta.UseBrush(hatched);
  meta.Ellipse({{1000, 4000}, {6000, 6500}});
  meta.UseExtPen(thick);
  meta.Polygon({{7000, 4000}, {12000, 4500}, {9000, 7000}});
  meta.PolyBezier(bezier, kPolyBezierFill);
  meta.UsePen(bluePen);
  meta.RoundRect({{7000, 8000}, {12000, 10000}}, {1000, 1000});
  meta.PolyPolygon(
      {3, 3},
      {{1000, 12000}, {5000, 12000}, {3000, 15000}, {7000, 12000}, {11000, 12000}, {9000, 15000}});
  meta.SetTextColor(0x000080);
  meta.UseFont(font);
  meta.TextOut(1000, 16000, fitted, text);
  meta.StoreTransform();
  // 12000, 19000 units at 96 dpi are (454, 718) device pixels.
  meta.SetTransform(kNatural, 900, false, {454, 718});
  meta.TextOut(0, 0, {}, QStringLiteral("obrócony"));
  meta.RestoreTransform();
  meta.StrechDraw({{1000, 17500}, {5000, 17500}, {5000, 19500}}, bitmap);

  const QImage played = Paint([&](TPlexo2CustomCanvas& c) {
    meta.SetCanvas(&c);
    meta.SetPosition(0);
    meta.Play();
    meta.SetCanvas(nullptr);
  });
  ASSERT_EQ(direct.size(), played.size());
  EXPECT_TRUE(direct == played) << "the played page differs from the direct drawing";
  // The page is not blank: the red rectangle, the text and the bitmap are there.
  EXPECT_EQ(direct.pixel(100, 60), qRgb(255, 0, 0));
  EXPECT_EQ(direct.pixel(100 + 265, 60), qRgb(255, 0, 0));
  EXPECT_EQ(direct.pixel(160, 720), qRgb(0, 0, 255));  // inside the bitmap
  // The text colour 0x000080 is a dark red (red in the lowest byte).
  bool text_drawn = false;
  for (int y = 600; y < 640 && !text_drawn; ++y)
    for (int x = 38; x < 300 && !text_drawn; ++x) {
      const QRgb p = direct.pixel(x, y);
      text_drawn = qRed(p) > 64 && qGreen(p) < 64 && qBlue(p) < 64;
    }
  EXPECT_TRUE(text_drawn);

  // Played a second time without going back to the start, nothing is drawn.
  const QImage again = Paint([&](TPlexo2CustomCanvas& c) {
    meta.SetCanvas(&c);
    meta.Play();
  });
  EXPECT_EQ(again.pixel(100, 60), qRgb(255, 255, 255));
}

TEST(MetaGraphicTest, RepeatedAttributesAndUnfittableTextsAreNotRecorded) {
  TPlexo2MetaGraphic meta;
  const TLogBrush brush{BS_SOLID, 0xFF, 0};
  meta.UseBrush(brush);
  meta.UseBrush(brush);
  EXPECT_EQ(meta.Count(), 1);
  const TLogPen pen{PS_SOLID, 10, 0};
  meta.UsePen(pen);
  meta.UseExtPen(TExtLogPen{PS_GEOMETRIC, 10, BS_SOLID, 0, 0, 0, 0});
  meta.UsePen(pen);  // recorded again: the extended pen replaced it
  EXPECT_EQ(meta.Count(), 4);
  meta.SetTextColor(0);  // the recorder starts from zeroed values
  meta.UseROP(0);
  EXPECT_EQ(meta.Count(), 4);
  meta.TextOut(0, 0, {10, 0, 10}, QStringLiteral("abc"));
  EXPECT_EQ(meta.Count(), 4);
  meta.TextOut(0, 0, {10, 10, 0}, QStringLiteral("abc"));  // only the last may be 0
  meta.TextOut(0, 0, {}, QStringLiteral("abc"));
  EXPECT_EQ(meta.Count(), 6);
  meta.IncXY({5, 0});
  meta.Rectangle({{1, 1}, {2, 2}});
  auto* rectangle = dynamic_cast<TMetaRectangle*>(meta.Records(6));
  ASSERT_NE(rectangle, nullptr);
  EXPECT_EQ(rectangle->FPoints, (TPoints{{6, 1}, {7, 2}}));
}

// A green square before any layer, then one on layer "dt" and one on "tlo";
// the red brush and the null pen are recorded inside "dt".
void RecordLayers(TPlexo2MetaGraphic& meta) {
  meta.SetTransform({0, 0}, 0, false, {0, 0});
  meta.UseBrush({BS_SOLID, 0x00FF00, 0});  // a zeroed brush would not be recorded at all
  meta.Rectangle({{0, 0}, {10, 10}});      // before any layer: always painted
  meta.UseLayer(QStringLiteral("dt"));
  meta.UseBrush({BS_SOLID, 0x0000FF, 0});
  meta.UsePen({PS_NULL, 0, 0});
  meta.Rectangle({{20, 0}, {30, 10}});
  meta.UseLayer(QStringLiteral("tlo"));
  meta.Rectangle({{40, 0}, {50, 10}});
}

QImage PlayLayers(TPlexo2MetaGraphic& meta, const QStringList& layers) {
  return Paint([&](TPlexo2CustomCanvas& c) {
    meta.ClearLayers();
    for (const QString& l : layers) meta.AddActiveLayer(l);
    meta.SetNullPaint(false);
    meta.SetCanvas(&c);
    meta.SetPosition(0);
    meta.Play();
  });
}

TEST(MetaGraphicTest, LayersHideStretchesAndReapplyTheirAttributes) {
  TPlexo2MetaGraphic meta;
  RecordLayers(meta);
  const QImage none = PlayLayers(meta, {});
  EXPECT_EQ(none.pixel(5, 5), qRgb(0, 255, 0));
  EXPECT_EQ(none.pixel(25, 5), qRgb(255, 255, 255));
  EXPECT_EQ(none.pixel(45, 5), qRgb(255, 255, 255));

  const QImage data = PlayLayers(meta, {QStringLiteral("dt")});
  EXPECT_EQ(data.pixel(25, 5), qRgb(255, 0, 0));
  EXPECT_EQ(data.pixel(45, 5), qRgb(255, 255, 255));

  // "dt" hidden: when "tlo" switches painting on, the red brush and the
  // null pen recorded in the hidden stretch are applied again.
  const QImage background = PlayLayers(meta, {QStringLiteral("tlo")});
  EXPECT_EQ(background.pixel(25, 5), qRgb(255, 255, 255));
  EXPECT_EQ(background.pixel(45, 5), qRgb(255, 0, 0));
  EXPECT_EQ(background.pixel(40, 0), qRgb(255, 0, 0));  // no black outline: the null pen
}

TEST(MetaGraphicTest, PaintRegionCullsShapesWithAMarginAndTextsWithout) {
  TPlexo2MetaGraphic meta;
  meta.SetTransform({0, 0}, 0, false, {0, 0});
  meta.UseBrush({BS_SOLID, 0x0000FF, 0});
  meta.UsePen({PS_NULL, 0, 0});
  meta.Rectangle({{100, 100}, {120, 120}});  // 6 units beyond the region: within the margin
  meta.Rectangle({{300, 300}, {320, 320}});  // far beyond it
  meta.UseFont(Arial(-20));
  meta.SetTextColor(0xFF0000);
  meta.TextOut(100, 40, {}, QStringLiteral("X"));  // 6 units beyond, no margin for texts
  meta.TextOut(50, 40, {}, QStringLiteral("X"));   // inside
  // The region only chooses what is played; the painter is not clipped, so
  // what was played shows whole.
  const QImage image = Paint([&](TPlexo2CustomCanvas& c) {
    meta.SetCanvas(&c);
    meta.Play(QRegion(0, 0, 95, 95));
  });
  EXPECT_EQ(image.pixel(110, 110), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(310, 310), qRgb(255, 255, 255));
  const auto blueIn = [&](int x0, int x1) {
    for (int y = 40; y < 65; ++y)
      for (int x = x0; x < x1; ++x)
        if (qBlue(image.pixel(x, y)) > 128 && qRed(image.pixel(x, y)) < 100) return true;
    return false;
  };
  EXPECT_TRUE(blueIn(50, 65));
  EXPECT_FALSE(blueIn(100, 115));
}

}  // namespace
}  // namespace app
