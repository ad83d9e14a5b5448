#pragma once
// A page picture (a recorded drawing) that can be drawn with its colours
// replaced through a colour table; the page panels draw their pages as such
// pictures.
#include <QPainter>
#include <QRect>
#include <optional>

#include "app/framework/util/drawing/recorded_drawing.h"

namespace app {

class TOrvexMetaFile {
 public:
  TOrvexMetaFile() = default;
  explicit TOrvexMetaFile(TRecordedDrawing drawing) : FDrawing(std::move(drawing)) {}

  bool HasHandle() const { return FDrawing.has_value(); }
  const TRecordedDrawing* Drawing() const { return FDrawing ? &*FDrawing : nullptr; }
  void SetDrawing(TRecordedDrawing drawing) { FDrawing = std::move(drawing); }
  void Clear() { FDrawing.reset(); }

  // Not owned; none by default.
  const TColorConvArr* ColorConvArr() const { return FColorConvArr; }
  void SetColorConvArr(const TColorConvArr* table) { FColorConvArr = table; }

  // Without a colour table, the ordinary drawing into `rect`. With one, the
  // drawing is played into `rect` less its last column and row, every
  // colour replaced through the table.
  void Draw(QPainter& canvas, const QRect& rect) const;

 private:
  std::optional<TRecordedDrawing> FDrawing;
  const TColorConvArr* FColorConvArr = nullptr;
};

}  // namespace app
