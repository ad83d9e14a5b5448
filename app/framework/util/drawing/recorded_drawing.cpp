/*
 * Records what a QPainter draws as a list of records and plays that list back on another painter.
 * A painter opened on a TDrawingRecorder draws into its RecordingEngine, which appends a record
 * for each state change and drawing call to the caller's TRecordedDrawing.
 * PlayEnhMetaFileColorConv scales the recording into a rectangle and passes the records in order
 * to Player, each first recoloured by ConvertRecordColors if a TColorConvArr is given. The order
 * matters, since a state record holds for the drawing records after it.
 */
#include "app/framework/util/drawing/recorded_drawing.h"

#include <QPaintEngine>
#include <QTextItem>
#include <optional>

namespace app {

// The whole QRgb is compared, alpha included: an entry for opaque red does not match a
// half-transparent red. The first match counts, and -1 means none.
int TColorConvArr::IndexOfColor(QRgb color) const {
  for (qsizetype i = 0; i < FList.size(); ++i)
    if (FList[i].first == color) return static_cast<int>(i);
  return -1;
}

// A colour already listed gets its new target in place, so no second entry is added for it and the
// indexes of the others hold.
int TColorConvArr::AddColor(QRgb inColor, QRgb outColor) {
  const int index = IndexOfColor(inColor);
  if (index >= 0) {
    FList[index].second = outColor;
    return index;
  }
  FList.append({inColor, outColor});
  return static_cast<int>(FList.size() - 1);
}

QRgb TColorConvArr::GetColor(QRgb color) const {
  const int index = IndexOfColor(color);
  if (index >= 0) return FList[index].second;
  // A colour without an entry stays as it is when FSubstColor is set; otherwise it turns black and
  // keeps its alpha, so qRgba(255, 0, 0, 128) becomes qRgba(0, 0, 0, 128).
  return FSubstColor ? color : qRgba(0, 0, 0, qAlpha(color));
}

namespace {

QColor Convert(const QColor& color, const TColorConvArr& table) {
  return QColor::fromRgba(table.GetColor(color.rgba()));
}

// Pens and brushes of one colour are converted; gradients and textures
// carry no single colour and stay as they are.
bool HasPlainColor(Qt::BrushStyle style) {
  return style != Qt::NoBrush && style != Qt::LinearGradientPattern &&
         style != Qt::RadialGradientPattern && style != Qt::ConicalGradientPattern &&
         style != Qt::TexturePattern;
}

}  // namespace

// Works on a copy, so one recording can be played again with another table. Background colours and
// the pixels of images pass unchanged; for an image or pixmap only the Color stored beside it is
// converted.
TDrawRecord ConvertRecordColors(const TDrawRecord& record, const TColorConvArr& table) {
  TDrawRecord r = record;
  switch (r.Type) {
    case TDrawRecordType::Pen:
      if (HasPlainColor(r.Pen.brush().style())) r.Pen.setColor(Convert(r.Pen.color(), table));
      break;
    case TDrawRecordType::Brush:
      if (HasPlainColor(r.Brush.style())) r.Brush.setColor(Convert(r.Brush.color(), table));
      break;
    case TDrawRecordType::TextColor:
    case TDrawRecordType::Pixel:
    case TDrawRecordType::Image:
    case TDrawRecordType::Pixmap:
      r.Color = table.GetColor(r.Color);
      break;
    default:
      break;
  }
  return r;
}

namespace {

// Replays one record at a time on the painter. State records change the painter and last until the
// next of their kind, except the text colour, which is held here because QPainter has none apart
// from its pen.
class Player {
 public:
  Player(QPainter& painter, const TRecordedDrawing& drawing, const QTransform& base)
      : painter_(painter), drawing_(drawing), base_(base) {}

  void Play(const TDrawRecord& r) {
    switch (r.Type) {
      case TDrawRecordType::Pen:
        painter_.setPen(r.Pen);
        break;
      case TDrawRecordType::Brush:
        painter_.setBrush(r.Brush);
        break;
      case TDrawRecordType::BrushOrigin:
        painter_.setBrushOrigin(r.Point);
        break;
      case TDrawRecordType::TextColor:
        text_color_ = QColor::fromRgba(r.Color);
        break;
      case TDrawRecordType::BkColor:
        painter_.setBackground(QBrush(QColor::fromRgba(r.Color)));
        break;
      case TDrawRecordType::BkMode:
        painter_.setBackgroundMode(static_cast<Qt::BGMode>(r.Mode));
        break;
      case TDrawRecordType::Font:
        painter_.setFont(FontForDevice(r.Font));
        break;
      case TDrawRecordType::Transform:
        // setTransform replaces the painter's transform, so the base has to be multiplied in each
        // time or the drawing would leave its target rectangle. The recorded transform applies
        // first, then the base.
        painter_.setTransform(r.Transform * base_);
        break;
      case TDrawRecordType::ClipRegion:
        painter_.setClipRegion(r.Region, static_cast<Qt::ClipOperation>(r.Mode));
        break;
      case TDrawRecordType::ClipPath:
        painter_.setClipPath(r.Path, static_cast<Qt::ClipOperation>(r.Mode));
        break;
      case TDrawRecordType::ClipEnabled:
        painter_.setClipping(r.Mode != 0);
        break;
      case TDrawRecordType::RenderHints:
        // setRenderHints touches only the bits it is given, so all are switched off before the
        // recorded ones are switched on; otherwise earlier hints would linger.
        painter_.setRenderHints(QPainter::RenderHints::fromInt(~0), false);
        painter_.setRenderHints(QPainter::RenderHints::fromInt(r.Mode), true);
        break;
      case TDrawRecordType::CompositionMode:
        painter_.setCompositionMode(static_cast<QPainter::CompositionMode>(r.Mode));
        break;
      case TDrawRecordType::Opacity:
        painter_.setOpacity(r.Opacity);
        break;
      case TDrawRecordType::Pixel: {
        const QPen pen = painter_.pen();
        // A pen of width 0 is cosmetic and stays one pixel wide at any scale. The pen in force is
        // put back for the records that follow.
        painter_.setPen(QPen(QColor::fromRgba(r.Color), 0));
        painter_.drawPoint(r.Point);
        painter_.setPen(pen);
        break;
      }
      case TDrawRecordType::Path:
        painter_.drawPath(r.Path);
        break;
      case TDrawRecordType::Polygon:
        // Mode holds the engine's polygon mode as drawPolygon recorded it; a polyline is left open
        // and unfilled, and the odd-even rule is the default.
        switch (static_cast<QPaintEngine::PolygonDrawMode>(r.Mode)) {
          case QPaintEngine::PolylineMode:
            painter_.drawPolyline(r.Points);
            break;
          case QPaintEngine::ConvexMode:
            painter_.drawConvexPolygon(r.Points);
            break;
          case QPaintEngine::WindingMode:
            painter_.drawPolygon(r.Points, Qt::WindingFill);
            break;
          default:
            painter_.drawPolygon(r.Points, Qt::OddEvenFill);
            break;
        }
        break;
      case TDrawRecordType::Lines:
        painter_.drawLines(r.Lines);
        break;
      case TDrawRecordType::Rects:
        painter_.drawRects(r.Rects);
        break;
      case TDrawRecordType::Ellipse:
        painter_.drawEllipse(r.Rect);
        break;
      case TDrawRecordType::Points:
        painter_.drawPoints(r.Points);
        break;
      case TDrawRecordType::Text:
        // QPainter draws text with its pen, so the recorded text colour takes the pen's place for
        // this one call. Before the first TextColor record the current pen is used.
        if (text_color_) {
          const QPen pen = painter_.pen();
          painter_.setPen(QPen(*text_color_));
          painter_.drawText(r.Point, r.Text);
          painter_.setPen(pen);
        } else {
          painter_.drawText(r.Point, r.Text);
        }
        break;
      case TDrawRecordType::Image:
        painter_.drawImage(r.Rect, r.Image, r.SourceRect);
        break;
      case TDrawRecordType::Pixmap:
        painter_.drawPixmap(r.Rect, r.Pixmap, r.SourceRect);
        break;
      case TDrawRecordType::TiledPixmap:
        painter_.drawTiledPixmap(r.Rect, r.Pixmap, r.Point);
        break;
    }
  }

 private:
  // Point sizes become pixels by the resolution of the device; the text
  // must keep the size it had on the recording device.
  QFont FontForDevice(const QFont& font) const {
    QFont f = font;
    const int target_dpi = painter_.device() ? painter_.device()->logicalDpiY() : drawing_.Dpi;
    // A 10 point font recorded at 96 dpi becomes 10 * 96 / 600 = 1.6 points on a 600 dpi device,
    // about 13.3 pixels on both. Fonts set in pixels report a point size of -1 and are left alone;
    // so is any font when the painter has no device.
    if (f.pointSizeF() > 0 && target_dpi > 0 && target_dpi != drawing_.Dpi)
      f.setPointSizeF(f.pointSizeF() * drawing_.Dpi / target_dpi);
    return f;
  }

  QPainter& painter_;
  const TRecordedDrawing& drawing_;
  const QTransform base_;
  std::optional<QColor> text_color_;
};

}  // namespace

bool PlayEnhMetaFileColorConv(QPainter& painter, const TRecordedDrawing& drawing,
                              const QRectF& rect, const TColorConvArr* table) {
  if (!painter.isActive()) return false;
  // An empty recording size counts as success with nothing drawn, and keeps the divisions below
  // from dividing by zero.
  if (drawing.Size.isEmpty()) return true;
  // The records change pen, clip, transform and more; the restore at the end gives the caller's
  // state back.
  painter.save();
  // Scaling applies first, then the shift, then the painter's own transform. A drawing of 200 by
  // 100 in a rectangle of 400 by 300 at (10, 20) is scaled by 2 and 3, so its point (50, 10) lands
  // at (110, 50).
  QTransform base = QTransform::fromTranslate(rect.x(), rect.y());
  base.scale(rect.width() / drawing.Size.width(), rect.height() / drawing.Size.height());
  base = base * painter.worldTransform();
  // A recording starts from the painter's initial state.
  painter.setTransform(base);
  painter.setPen(QPen());
  painter.setBrush(QBrush());
  painter.setBackgroundMode(Qt::TransparentMode);
  painter.setOpacity(1);
  Player player(painter, drawing, base);
  for (const TDrawRecord& record : drawing.Records)
    player.Play(table ? ConvertRecordColors(record, *table) : record);
  painter.restore();
  return true;
}

namespace {

// The paint engine behind TDrawingRecorder. QPainter reports changed state through updateState
// before it draws, and both kinds of call end in Add, so the records keep the order of the
// painting. With AllFeatures the painter hands its operations over instead of emulating them.
class RecordingEngine : public QPaintEngine {
 public:
  explicit RecordingEngine(TRecordedDrawing& drawing)
      : QPaintEngine(QPaintEngine::AllFeatures), drawing_(drawing) {}

  // The records are not cleared here but in the recorder's constructor, so painters opened one
  // after another on the same recorder append to one drawing.
  bool begin(QPaintDevice*) override {
    setActive(true);
    return true;
  }
  bool end() override {
    setActive(false);
    return true;
  }
  // kCharacterTextEngine is User + 1, so TakesGlyphRuns answers true for a painter on this engine.
  Type type() const override { return QPaintEngine::User; }

  void updateState(const QPaintEngineState& state) override {
    const DirtyFlags flags = state.state();
    // The transform is written before the clips: on replay QPainter reads a clip in the
    // coordinates in force when it is set, so the reverse order would misplace it.
    if (flags & DirtyTransform) {
      TDrawRecord r = Make(TDrawRecordType::Transform);
      r.Transform = state.transform();
      Add(std::move(r));
    }
    if (flags & DirtyPen) {
      TDrawRecord r = Make(TDrawRecordType::Pen);
      r.Pen = state.pen();
      Add(std::move(r));
    }
    if (flags & DirtyBrush) {
      TDrawRecord r = Make(TDrawRecordType::Brush);
      r.Brush = state.brush();
      Add(std::move(r));
    }
    if (flags & DirtyBrushOrigin) {
      TDrawRecord r = Make(TDrawRecordType::BrushOrigin);
      r.Point = state.brushOrigin();
      Add(std::move(r));
    }
    if (flags & DirtyBackground) {
      TDrawRecord r = Make(TDrawRecordType::BkColor);
      // Only the colour of the background brush is kept, not its pattern.
      r.Color = state.backgroundBrush().color().rgba();
      Add(std::move(r));
    }
    if (flags & DirtyBackgroundMode) {
      TDrawRecord r = Make(TDrawRecordType::BkMode);
      r.Mode = state.backgroundMode();
      Add(std::move(r));
    }
    if (flags & DirtyFont) {
      TDrawRecord r = Make(TDrawRecordType::Font);
      r.Font = state.font();
      Add(std::move(r));
    }
    if (flags & DirtyClipRegion) {
      TDrawRecord r = Make(TDrawRecordType::ClipRegion);
      r.Region = state.clipRegion();
      r.Mode = state.clipOperation();
      Add(std::move(r));
    }
    if (flags & DirtyClipPath) {
      TDrawRecord r = Make(TDrawRecordType::ClipPath);
      r.Path = state.clipPath();
      r.Mode = state.clipOperation();
      Add(std::move(r));
    }
    if (flags & DirtyClipEnabled) {
      TDrawRecord r = Make(TDrawRecordType::ClipEnabled);
      r.Mode = state.isClipEnabled() ? 1 : 0;
      Add(std::move(r));
    }
    if (flags & DirtyHints) {
      TDrawRecord r = Make(TDrawRecordType::RenderHints);
      r.Mode = state.renderHints().toInt();
      Add(std::move(r));
    }
    if (flags & DirtyCompositionMode) {
      TDrawRecord r = Make(TDrawRecordType::CompositionMode);
      r.Mode = state.compositionMode();
      Add(std::move(r));
    }
    if (flags & DirtyOpacity) {
      TDrawRecord r = Make(TDrawRecordType::Opacity);
      r.Opacity = state.opacity();
      Add(std::move(r));
    }
    // Remembered for later records: drawTextItem takes its colour from the pen, and drawImage and
    // drawPixmap store the background.
    if (flags & DirtyPen) pen_color_ = state.pen().color().rgba();
    if (flags & DirtyBackground) background_ = state.backgroundBrush().color().rgba();
  }

  void drawPath(const QPainterPath& path) override {
    TDrawRecord r = Make(TDrawRecordType::Path);
    r.Path = path;
    Add(std::move(r));
  }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    TDrawRecord r = Make(TDrawRecordType::Polygon);
    // The array is the painter's and valid only during the call, so the points are copied;
    // drawLines, drawRects and drawPoints do the same.
    r.Points = QPolygonF(QList<QPointF>(points, points + count));
    r.Mode = mode;
    Add(std::move(r));
  }
  void drawLines(const QLineF* lines, int count) override {
    TDrawRecord r = Make(TDrawRecordType::Lines);
    r.Lines = QList<QLineF>(lines, lines + count);
    Add(std::move(r));
  }
  void drawRects(const QRectF* rects, int count) override {
    TDrawRecord r = Make(TDrawRecordType::Rects);
    r.Rects = QList<QRectF>(rects, rects + count);
    Add(std::move(r));
  }
  void drawEllipse(const QRectF& rect) override {
    TDrawRecord r = Make(TDrawRecordType::Ellipse);
    r.Rect = rect;
    Add(std::move(r));
  }
  void drawPoints(const QPointF* points, int count) override {
    TDrawRecord r = Make(TDrawRecordType::Points);
    r.Points = QPolygonF(QList<QPointF>(points, points + count));
    Add(std::move(r));
  }
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    // Glyph runs come without their characters: they are kept as outlines.
    if (item.text().isEmpty()) {
      QPaintEngine::drawTextItem(p, item);
      return;
    }
    // Written only when the colour differs from the last one recorded, so three texts in one pen
    // colour share a single record. It cannot be left out after a pen change, because Player keeps
    // drawing text in the last TextColor whatever the pen is.
    if (!text_color_ || *text_color_ != pen_color_) {
      TDrawRecord c = Make(TDrawRecordType::TextColor);
      c.Color = pen_color_;
      Add(std::move(c));
      text_color_ = pen_color_;
    }
    TDrawRecord r = Make(TDrawRecordType::Text);
    r.Point = p;
    r.Text = item.text();
    // The font of a text item may differ from the painter's, as in a text layout with mixed fonts.
    // Its record is added before the text record, which was built first but is stored last.
    if (item.font() != last_font_) {
      TDrawRecord f = Make(TDrawRecordType::Font);
      f.Font = item.font();
      Add(std::move(f));
      last_font_ = item.font();
    }
    Add(std::move(r));
  }
  void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                 Qt::ImageConversionFlags) override {
    TDrawRecord r = Make(TDrawRecordType::Image);
    r.Rect = target;
    r.Image = image;
    r.SourceRect = source;
    // Kept so that a colour table can convert the background that belonged to the image; the
    // pixels themselves are stored as they came.
    r.Color = background_;
    Add(std::move(r));
  }
  void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override {
    TDrawRecord r = Make(TDrawRecordType::Pixmap);
    r.Rect = target;
    r.Pixmap = pixmap;
    r.SourceRect = source;
    r.Color = background_;
    Add(std::move(r));
  }
  void drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) override {
    TDrawRecord r = Make(TDrawRecordType::TiledPixmap);
    r.Rect = rect;
    r.Pixmap = pixmap;
    r.Point = offset;
    Add(std::move(r));
  }

 private:
  static TDrawRecord Make(TDrawRecordType type) {
    TDrawRecord r;
    r.Type = type;
    return r;
  }
  // The one way into the record list. Noting the font here as well lets drawTextItem skip a Font
  // record that updateState has just written.
  void Add(TDrawRecord&& record) {
    if (record.Type == TDrawRecordType::Font) last_font_ = record.Font;
    drawing_.Records.push_back(std::move(record));
  }

  TRecordedDrawing& drawing_;
  // Black on white, like QPainter's own defaults, holds until updateState reports a pen or
  // background.
  QRgb pen_color_ = qRgb(0, 0, 0);
  QRgb background_ = qRgb(255, 255, 255);
  // Empty until the first text, which therefore gets a TextColor record even when it is black.
  std::optional<QRgb> text_color_;
  QFont last_font_;
};

}  // namespace

// Empties the drawing, so one that is used again starts afresh. The recorder and its engine both
// keep a reference to it, so the drawing must outlive the recorder. Size and resolution are stored
// in the drawing too, where metric() reads them.
TDrawingRecorder::TDrawingRecorder(TRecordedDrawing& drawing, QSize size, int dpi)
    : drawing_(drawing), engine_(std::make_unique<RecordingEngine>(drawing)) {
  drawing_.Records.clear();
  drawing_.Size = size;
  drawing_.Dpi = dpi;
}

TDrawingRecorder::~TDrawingRecorder() = default;

QPaintEngine* TDrawingRecorder::paintEngine() const { return engine_.get(); }

// Answers Qt's questions about a device that has no screen behind it, from its size in pixels and
// one resolution for both directions. A width of 794 at 96 dpi gives 794 * 25.4 / 96, rounded to
// 210 mm.
int FixedDeviceMetric(QPaintDevice::PaintDeviceMetric metric, QSize size, int dpi) {
  switch (metric) {
    case QPaintDevice::PdmWidth:
      return size.width();
    case QPaintDevice::PdmHeight:
      return size.height();
    case QPaintDevice::PdmWidthMM:
      return qRound(size.width() * 25.4 / dpi);
    case QPaintDevice::PdmHeightMM:
      return qRound(size.height() * 25.4 / dpi);
    case QPaintDevice::PdmNumColors:
      // The largest int, since the number of 32-bit colours does not fit in one.
      return 0x7FFFFFFF;
    case QPaintDevice::PdmDepth:
      return 32;
    case QPaintDevice::PdmDpiX:
    case QPaintDevice::PdmDpiY:
    case QPaintDevice::PdmPhysicalDpiX:
    case QPaintDevice::PdmPhysicalDpiY:
      return dpi;
    case QPaintDevice::PdmDevicePixelRatio:
      return 1;
    case QPaintDevice::PdmDevicePixelRatioScaled:
      // Qt expects this ratio multiplied by its fixed scale factor, so the bare factor means a
      // ratio of 1.
      return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
  }
  // A metric not named above is answered with 0.
  return 0;
}

int TDrawingRecorder::metric(PaintDeviceMetric metric) const {
  return FixedDeviceMetric(metric, drawing_.Size, drawing_.Dpi);
}

}  // namespace app
