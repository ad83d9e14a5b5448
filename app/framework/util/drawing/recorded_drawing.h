#pragma once
// Recorded drawings (the program's metafiles): a list of drawing records,
// made by painting with a QPainter on a TDrawingRecorder, and played back on
// any QPainter, optionally with its colours converted through a colour table
// (a page printed in other colours than it was drawn).
#include <QBrush>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPair>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <QRegion>
#include <QTransform>
#include <memory>
#include <vector>

namespace app {

// Input colour -> output colour. A colour not listed stays as it is when
// SubstColor is set and becomes black otherwise.
class TColorConvArr {
 public:
  int IndexOfColor(QRgb color) const;
  // Replaces the output of a listed input colour, else appends a pair.
  int AddColor(QRgb inColor, QRgb outColor);
  QRgb GetColor(QRgb color) const;
  QRgb Color(QRgb color) const { return GetColor(color); }
  bool SubstColor() const { return FSubstColor; }
  void SetSubstColor(bool subst) { FSubstColor = subst; }
  int Count() const { return static_cast<int>(FList.size()); }

 private:
  QList<QPair<QRgb, QRgb>> FList;
  bool FSubstColor = false;
};

enum class TDrawRecordType {
  // Attributes. The colours of pens, brushes and texts are converted.
  Pen,
  Brush,
  BrushOrigin,
  TextColor,
  BkColor,  // the background colour is never converted
  BkMode,
  Font,
  Transform,
  ClipRegion,
  ClipPath,
  ClipEnabled,
  RenderHints,
  CompositionMode,
  Opacity,
  // Drawing.
  Pixel,  // one pixel in its own colour (converted)
  Path,
  Polygon,  // Mode: a QPaintEngine::PolygonDrawMode
  Lines,
  Rects,
  Ellipse,
  Points,
  Text,
  Image,  // block transfer; its source background colour is converted
  Pixmap,
  TiledPixmap,
};

struct TDrawRecord {
  TDrawRecordType Type = TDrawRecordType::Path;
  QRgb Color = 0;  // text, background, pixel, source background colour
  QPen Pen;
  QBrush Brush;
  QFont Font;
  QTransform Transform;
  QRegion Region;
  QPainterPath Path;
  QPolygonF Points;
  QList<QLineF> Lines;
  QList<QRectF> Rects;
  QRectF Rect;
  QRectF SourceRect;
  QPointF Point;
  QString Text;
  QImage Image;
  QPixmap Pixmap;
  int Mode = 0;  // fill mode, background mode, clip operation, hints, ...
  qreal Opacity = 1;
};

struct TRecordedDrawing {
  QSize Size;    // the recorded area in device pixels
  int Dpi = 96;  // the resolution it was recorded at
  std::vector<TDrawRecord> Records;
};

// The record with its colours converted by the table.
TDrawRecord ConvertRecordColors(const TDrawRecord& record, const TColorConvArr& table);

// Plays the drawing into `rect` (in the painter's current coordinates),
// converting colours through `table` when one is given. The painter's state
// is the same afterwards. False for a painter that is not active.
bool PlayEnhMetaFileColorConv(QPainter& painter, const TRecordedDrawing& drawing,
                              const QRectF& rect, const TColorConvArr* table);

// The metrics of a paint device that is an area of `size` pixels at `dpi`,
// one device pixel per pixel: the devices that write drawings rather than
// show them (a recording, a metafile) answer Qt with these.
int FixedDeviceMetric(QPaintDevice::PaintDeviceMetric metric, QSize size, int dpi);

// A paint device whose painting is recorded into a drawing.
class TDrawingRecorder : public QPaintDevice {
 public:
  // Records into `drawing` (cleared first) an area of `size` device pixels.
  TDrawingRecorder(TRecordedDrawing& drawing, QSize size, int dpi = 96);
  ~TDrawingRecorder() override;
  QPaintEngine* paintEngine() const override;

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  TRecordedDrawing& drawing_;
  std::unique_ptr<QPaintEngine> engine_;
};

}  // namespace app
