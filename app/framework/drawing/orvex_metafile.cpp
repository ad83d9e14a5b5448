#include "app/framework/drawing/orvex_metafile.h"

namespace app {

void TOrvexMetaFile::Draw(QPainter& canvas, const QRect& rect) const {
  if (!FDrawing) return;
  if (FColorConvArr == nullptr) {
    PlayEnhMetaFileColorConv(canvas, *FDrawing, QRectF(rect), nullptr);
    return;
  }
  // QRect's right and bottom are its last pixels: one less than the
  // Windows rectangle's edges, which the picture is played into less one.
  const QRect inner(rect.topLeft(), QSize(rect.width() - 1, rect.height() - 1));
  PlayEnhMetaFileColorConv(canvas, *FDrawing, QRectF(inner), FColorConvArr);
}

}  // namespace app
