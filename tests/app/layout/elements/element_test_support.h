#pragma once
// A recorder on a canvas over an image, and a design read from a layout
// text, for the tests of the drawing elements.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>
#include <vector>

#include "app/layout/canvas/layout_canvas.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/metafile/meta_graphic.h"
#include "app/layout/metafile/meta_records.h"

namespace app::test {

inline TPlexo2Ref<TPlexo2FormulDesign> LoadDesign(const QString& graph) {
  TPlexo2Ref<TPlexo2FormulDesign> design(new TPlexo2FormulDesign());
  const bool loaded =
      design->LoadFromStrings({QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><root>") +
                               graph + QStringLiteral("</root>")});
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(design->ErrorsList().isEmpty()) << design->ErrorsList().join(u'\n').toStdString();
  return design;
}

template <typename Record>
std::vector<Record*> RecordsOf(const TPlexo2MetaGraphic& meta) {
  std::vector<Record*> result;
  for (int i = 0; i < meta.Count(); ++i)
    if (auto* r = dynamic_cast<Record*>(meta.Records(i))) result.push_back(r);
  return result;
}

// 0.01 mm units on an A5-sized image at 96 dpi.
inline QImage PaintOnImage(const std::function<void(TPlexo2CustomCanvas&)>& draw) {
  QImage image(560, 794, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  {
    TPlexo2CustomCanvas canvas(&painter);
    canvas.SetBkMode(TRANSPARENT);
    draw(canvas);
  }
  painter.end();
  return image;
}

// Records elements on a canvas that measures with the real fonts.
class RecordingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
        << "The font Liberation Sans is missing: install fonts-liberation2.";
    Image = QImage(200, 200, QImage::Format_RGB32);
    Image.fill(Qt::white);
    Painter = std::make_unique<QPainter>(&Image);
    Canvas = std::make_unique<TPlexo2CustomCanvas>(Painter.get());
    Meta.SetCanvas(Canvas.get());
    Params.MetaGraphic = &Meta;
    Params.SetCanvas(Canvas.get());
  }
  void TearDown() override {
    Meta.SetCanvas(nullptr);
    Canvas.reset();
    if (Painter) Painter->end();
  }

  QImage Image;
  std::unique_ptr<QPainter> Painter;
  std::unique_ptr<TPlexo2CustomCanvas> Canvas;
  TPlexo2MetaGraphic Meta;
  TPaintParams Params;
};

}  // namespace app::test
