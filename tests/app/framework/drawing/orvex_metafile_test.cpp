// A page picture drawn as it is, or with its colours replaced through a
// table and one pixel smaller.
#include "app/framework/drawing/orvex_metafile.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace app {
namespace {

const QRgb kPageRed = qRgb(255, 0, 0);
const QRgb kPageYellow = qRgb(255, 255, 0);
const QRgb kPageWhite = qRgb(255, 255, 255);

// A page filled wholly red.
TRecordedDrawing RedPagePicture() {
  TRecordedDrawing drawing;
  TDrawingRecorder recorder(drawing, QSize(40, 40));
  QPainter p(&recorder);
  p.fillRect(QRect(0, 0, 40, 40), QColor(kPageRed));
  p.end();
  return drawing;
}

QImage DrawnPicture(const TOrvexMetaFile& picture) {
  QImage image(40, 40, QImage::Format_RGB32);
  image.fill(kPageWhite);
  QPainter p(&image);
  picture.Draw(p, QRect(0, 0, 40, 40));
  p.end();
  return image;
}

TEST(OrvexMetaFileTest, WithoutATableThePictureIsDrawnAsItIs) {
  TOrvexMetaFile picture(RedPagePicture());
  const QImage image = DrawnPicture(picture);
  EXPECT_EQ(image.pixel(0, 0), kPageRed);
  EXPECT_EQ(image.pixel(39, 39), kPageRed);
}

TEST(OrvexMetaFileTest, WithATableColoursAreReplacedAndTheLastRowAndColumnLeft) {
  TColorConvArr table;
  table.AddColor(kPageRed, kPageYellow);
  TOrvexMetaFile picture(RedPagePicture());
  picture.SetColorConvArr(&table);
  const QImage image = DrawnPicture(picture);
  EXPECT_EQ(image.pixel(0, 0), kPageYellow);
  EXPECT_EQ(image.pixel(37, 37), kPageYellow);
  EXPECT_EQ(image.pixel(39, 20), kPageWhite);
  EXPECT_EQ(image.pixel(20, 39), kPageWhite);
}

TEST(OrvexMetaFileTest, AnEmptyPictureDrawsNothing) {
  TOrvexMetaFile picture;
  EXPECT_FALSE(picture.HasHandle());
  EXPECT_EQ(DrawnPicture(picture).pixel(10, 10), kPageWhite);
}

}  // namespace
}  // namespace app
