/*
 * Records a small page through a painter, plays it back into an image and checks single pixels,
 * with and without a colour table. RecordPage supplies the drawing, Play renders it on white and
 * CountColor counts exact matches in an area. The remaining tests build records by hand, to reach
 * kinds the page does not contain, or look at the state of the painter used for playing.
 */
#include "app/framework/util/drawing/recorded_drawing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace app {
namespace {

// qRgb sets alpha to 255, and so does reading a pixel of an RGB32 image, so these values can be
// compared with pixels directly.
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kGreen = qRgb(0, 128, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kMagenta = qRgb(255, 0, 255);
const QRgb kCyan = qRgb(0, 255, 255);

// AddColor returns the row's index. Adding red a second time gives 0 again and changes its target
// from yellow to magenta, so the count stays 2.
TEST(ColorTableTest, ListedColoursAreReplacedOthersKeptOrBlack) {
  TColorConvArr table;
  EXPECT_EQ(table.AddColor(kRed, kYellow), 0);
  EXPECT_EQ(table.AddColor(kBlue, kCyan), 1);
  EXPECT_EQ(table.AddColor(kRed, kMagenta), 0);  // replaces
  EXPECT_EQ(table.Count(), 2);
  EXPECT_EQ(table.IndexOfColor(kBlue), 1);
  EXPECT_EQ(table.IndexOfColor(kGreen), -1);
  EXPECT_EQ(table.GetColor(kRed), kMagenta);
  // GetColor gives black for a colour that is not listed, while Color, once substitution is
  // switched on, gives the colour itself.
  EXPECT_EQ(table.GetColor(kGreen), qRgb(0, 0, 0));
  table.SetSubstColor(true);
  EXPECT_EQ(table.Color(kGreen), kGreen);
}

// A page: a red square (brush), a blue frame (pen), green text, and a blue
// picture, which a colour table must leave as it is.
TRecordedDrawing RecordPage() {
  TRecordedDrawing drawing;
  TDrawingRecorder recorder(drawing, QSize(100, 100));
  QPainter p(&recorder);
  // Smoothing is off here and in the font, because blended edge pixels would match none of the
  // exact colours the tests look for.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor::fromRgb(kRed));
  p.drawRect(10, 10, 30, 30);
  p.setPen(QPen(QColor::fromRgb(kBlue), 2));
  p.setBrush(Qt::NoBrush);
  p.drawLine(0, 95, 99, 95);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(24);
  font.setBold(true);
  font.setStyleStrategy(QFont::NoAntialias);
  p.setFont(font);
  p.setPen(QColor::fromRgb(kGreen));
  p.drawText(QPointF(50, 40), QStringLiteral("Ab"));
  QImage picture(10, 10, QImage::Format_RGB32);
  picture.fill(kBlue);
  p.drawImage(QPoint(60, 60), picture);
  // Ended by hand, since the returned value is made before the locals are destroyed and the
  // painter would still be active on the recorder.
  p.end();
  return drawing;
}

// A null table plays the recorded colours. The image is filled first because a new QImage holds
// undefined pixels.
QImage Play(const TRecordedDrawing& drawing, const TColorConvArr* table, QSize size,
            QRectF target) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(kWhite);
  QPainter p(&image);
  EXPECT_TRUE(PlayEnhMetaFileColorConv(p, drawing, target, table));
  return image;
}

int CountColor(const QImage& image, QRgb color, QRect area) {
  int n = 0;
  // QRect's bottom and right are inclusive (top + height - 1), so <= visits exactly the area: 100
  // pixels for a 10 by 10 rectangle.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) == color) ++n;
  return n;
}

TEST(RecordedDrawingTest, PlayedUnchangedWithoutATable) {
  const TRecordedDrawing drawing = RecordPage();
  EXPECT_EQ(drawing.Size, QSize(100, 100));
  EXPECT_FALSE(drawing.Records.empty());
  const QImage image = Play(drawing, nullptr, QSize(100, 100), QRectF(0, 0, 100, 100));
  EXPECT_EQ(image.pixel(25, 25), kRed);
  EXPECT_EQ(image.pixel(5, 5), kWhite);
  EXPECT_EQ(image.pixel(50, 95), kBlue);
  EXPECT_EQ(image.pixel(65, 65), kBlue);
  // Glyph shapes depend on the fonts installed, so the text is checked by a count of green pixels
  // around it and not by one position.
  EXPECT_GT(CountColor(image, kGreen, QRect(50, 10, 50, 35)), 10);
}

TEST(RecordedDrawingTest, PensBrushesAndTextsAreConvertedPicturesAreNot) {
  const TRecordedDrawing drawing = RecordPage();
  TColorConvArr table;
  table.AddColor(kRed, kYellow);
  // The line and the picture are both blue. The line has to turn magenta and the picture stay
  // blue, which shows that the kind of record decides and not the colour alone.
  table.AddColor(kBlue, kMagenta);
  table.AddColor(kGreen, kCyan);
  table.SetSubstColor(true);
  const QImage image = Play(drawing, &table, QSize(100, 100), QRectF(0, 0, 100, 100));
  EXPECT_EQ(image.pixel(25, 25), kYellow);
  EXPECT_EQ(image.pixel(50, 95), kMagenta);
  EXPECT_GT(CountColor(image, kCyan, QRect(50, 10, 50, 35)), 10);
  EXPECT_EQ(CountColor(image, kGreen, QRect(0, 0, 100, 100)), 0);
  EXPECT_EQ(image.pixel(65, 65), kBlue);
  EXPECT_EQ(image.pixel(5, 5), kWhite);  // the page's own background is not drawn
}

TEST(RecordedDrawingTest, PlayedIntoAnotherRectangleIsScaled) {
  const TRecordedDrawing drawing = RecordPage();
  // The 100 by 100 page goes into 200 by 200 at offset 100, so page point n lands at 100 + 2n. The
  // square covers 10 to 39 on the page, hence 38 maps to 176 and is still red, while 5 maps to 110
  // and is white.
  const QImage image = Play(drawing, nullptr, QSize(300, 300), QRectF(100, 100, 200, 200));
  EXPECT_EQ(image.pixel(100 + 2 * 25, 100 + 2 * 25), kRed);
  EXPECT_EQ(image.pixel(100 + 2 * 5, 100 + 2 * 5), kWhite);
  EXPECT_EQ(image.pixel(100 + 2 * 38, 100 + 2 * 38), kRed);
  EXPECT_EQ(image.pixel(50, 50), kWhite);
  EXPECT_EQ(image.pixel(100 + 2 * 65, 100 + 2 * 65), kBlue);
}

TEST(RecordedDrawingTest, PixelRecordsAndTheBackgroundColour) {
  TRecordedDrawing drawing;
  drawing.Size = QSize(10, 10);
  TDrawRecord pixel;
  pixel.Type = TDrawRecordType::Pixel;
  pixel.Color = kRed;
  pixel.Point = QPointF(3, 4);
  drawing.Records.push_back(pixel);
  TColorConvArr table;
  table.AddColor(kRed, kBlue);
  QImage image = Play(drawing, &table, QSize(10, 10), QRectF(0, 0, 10, 10));
  EXPECT_EQ(image.pixel(3, 4), kBlue);
  // One of the 100 pixels is drawn, so 99 keep the white fill.
  EXPECT_EQ(CountColor(image, kWhite, QRect(0, 0, 10, 10)), 99);
  image = Play(drawing, nullptr, QSize(10, 10), QRectF(0, 0, 10, 10));
  EXPECT_EQ(image.pixel(3, 4), kRed);

  TDrawRecord background;
  background.Type = TDrawRecordType::BkColor;
  background.Color = kRed;
  // A background colour record keeps its colour even though red is listed in the table.
  EXPECT_EQ(ConvertRecordColors(background, table).Color, kRed);
  TDrawRecord blit;
  blit.Type = TDrawRecordType::Image;
  blit.Color = kRed;
  // The colour field of an image record is converted, unlike the pixels of its picture.
  EXPECT_EQ(ConvertRecordColors(blit, table).Color, kBlue);
  TDrawRecord gradient;
  gradient.Type = TDrawRecordType::Brush;
  gradient.Brush = QBrush(QLinearGradient(0, 0, 1, 1));
  // A gradient brush has no single colour to look up and comes back equal.
  EXPECT_EQ(ConvertRecordColors(gradient, table).Brush, gradient.Brush);
}

// Playing has to leave the caller's pen and transform as they were. Once the painter has ended it
// cannot draw, and the player reports that with false.
TEST(RecordedDrawingTest, ThePaintersStateIsKept) {
  const TRecordedDrawing drawing = RecordPage();
  QImage image(50, 50, QImage::Format_RGB32);
  QPainter p(&image);
  p.setPen(QPen(Qt::darkCyan, 3));
  p.translate(5, 5);
  PlayEnhMetaFileColorConv(p, drawing, QRectF(0, 0, 40, 40), nullptr);
  EXPECT_EQ(p.pen(), QPen(Qt::darkCyan, 3));
  EXPECT_EQ(p.transform(), QTransform::fromTranslate(5, 5));
  p.end();
  EXPECT_FALSE(PlayEnhMetaFileColorConv(p, drawing, QRectF(0, 0, 40, 40), nullptr));
}

}  // namespace
}  // namespace app
