/*
 * Records what a QPainter draws as the bytes of an enhanced metafile. TEmfPaintDevice gives
 * QPainter its TEmfPaintEngine, which maps shapes to device pixels itself and gathers finished
 * records in FRecords. updateState just notes new pens, brushes and fonts; the Select methods
 * write them when a shape or text needs them, so drawing must go through those methods before its
 * own record. Data puts a header before the records and an end record after them, since the header
 * states their total size and number. Save writes that to disk.
 */
#include "app/print/export/emf_paint_device.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QSaveFile>
#include <QTextItem>
#include <QtEndian>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

#include "app/framework/util/drawing/character_text.h"
#include "app/framework/util/drawing/recorded_drawing.h"

namespace app {
namespace {

// Record types of the EMF format used here.
enum : std::uint32_t {
  EMR_HEADER = 1,
  EMR_POLYGON = 3,
  EMR_POLYLINE = 4,
  EMR_POLYPOLYGON = 8,
  EMR_EOF = 14,
  EMR_SETMAPMODE = 17,
  EMR_SETBKMODE = 18,
  EMR_SETPOLYFILLMODE = 19,
  EMR_SETTEXTALIGN = 22,
  EMR_SETTEXTCOLOR = 24,
  EMR_SELECTOBJECT = 37,
  EMR_CREATEPEN = 38,
  EMR_CREATEBRUSHINDIRECT = 39,
  EMR_DELETEOBJECT = 40,
  EMR_RECTANGLE = 43,
  EMR_STRETCHDIBITS = 81,
  EMR_EXTCREATEFONTINDIRECTW = 82,
  EMR_EXTTEXTOUTW = 84,
};

// The high bit marks an object built into GDI, which can be selected without being created and is
// never deleted.
constexpr std::uint32_t kStockObject = 0x80000000u;
constexpr std::uint32_t kNullBrush = kStockObject | 5u;
constexpr std::uint32_t kNullPen = kStockObject | 8u;
// Index 0 of the handle table belongs to the metafile itself, so own objects start at 1 and the
// count includes that slot. Pen, brush and font have one slot each; a new one takes the place of
// the old.
constexpr std::uint32_t kPenHandle = 1, kBrushHandle = 2, kFontHandle = 3, kHandleCount = 4;

// One record: type, size (filled at the end) and little-endian fields.
class TRecord {
 public:
  explicit TRecord(std::uint32_t type) {
    U32(type);
    U32(0);
  }
  TRecord& U32(std::uint32_t v) {
    char b[4];
    qToLittleEndian(v, b);
    FData.append(b, 4);
    return *this;
  }
  TRecord& I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
  TRecord& U16(std::uint16_t v) {
    char b[2];
    qToLittleEndian(v, b);
    FData.append(b, 2);
    return *this;
  }
  TRecord& U8(std::uint8_t v) {
    FData.append(static_cast<char>(v));
    return *this;
  }
  // Stores the bits of the float, not its value turned into an integer.
  TRecord& F32(float v) {
    std::uint32_t u;
    std::memcpy(&u, &v, 4);
    return U32(u);
  }
  // Writes the last pixel inside, not the one after it: QRect(0, 0, 100, 50) gives 0, 0, 99, 49,
  // as record bounds expect.
  TRecord& Rect(const QRect& r) {
    return I32(r.left()).I32(r.top()).I32(r.right()).I32(r.bottom());
  }
  TRecord& Bytes(const QByteArray& b) {
    FData.append(b);
    return *this;
  }
  int Size() const { return static_cast<int>(FData.size()); }
  void Pad() {
    while (FData.size() % 4 != 0) FData.append('\0');
  }
  // The length of a record must be a multiple of 4, so the padding comes first and the size
  // written at byte 4 includes it. All fields have to be in by then.
  QByteArray Finish() {
    Pad();
    qToLittleEndian(static_cast<std::uint32_t>(FData.size()), FData.data() + 4);
    return FData;
  }

 private:
  QByteArray FData;
};

// GDI keeps red in the lowest byte: red 255, green 128, blue 0 gives 0x000080FF. The alpha value
// is not carried over.
std::uint32_t ColorRef(const QColor& c) {
  const QColor rgb = c.toRgb();
  return static_cast<std::uint32_t>(rgb.red()) | (static_cast<std::uint32_t>(rgb.green()) << 8) |
         (static_cast<std::uint32_t>(rgb.blue()) << 16);
}

// Translates Qt's styles to GDI's numbers. A style without a counterpart, such as a custom dash
// pattern, becomes a solid line.
std::uint32_t PenStyle(Qt::PenStyle s) {
  switch (s) {
    case Qt::NoPen:
      return 5;
    case Qt::DashLine:
      return 1;
    case Qt::DotLine:
      return 2;
    case Qt::DashDotLine:
      return 3;
    case Qt::DashDotDotLine:
      return 4;
    default:
      return 0;
  }
}

// Both corners belong to the rectangle: the points (2, 3) and (10, 7) are written back by Rect as
// 2, 3, 10, 7. An empty list gives one pixel at the origin, so pts[0] is not read.
QRect BoundsOf(const std::vector<QPoint>& pts) {
  if (pts.empty()) return QRect(0, 0, 1, 1);
  int l = pts[0].x(), t = pts[0].y(), r = l, b = t;
  for (const QPoint& p : pts) {
    l = std::min(l, p.x());
    r = std::max(r, p.x());
    t = std::min(t, p.y());
    b = std::max(b, p.y());
  }
  return QRect(QPoint(l, t), QPoint(r, b));
}

}  // namespace

// Claims all features, so QPainter hands over shapes in the painter's own coordinates and does not
// emulate the transform. The drawing methods therefore apply FTransform themselves before writing
// a point.
class TEmfPaintEngine : public QPaintEngine {
 public:
  explicit TEmfPaintEngine(const TEmfPaintDevice& device)
      : QPaintEngine(QPaintEngine::AllFeatures), FDevice(device) {}

  bool begin(QPaintDevice*) override {
    // These settings hold for the whole picture, so they are written only while it has no records
    // yet.
    if (FRecords.isEmpty()) {
      Append(TRecord(EMR_SETMAPMODE).U32(1));     // MM_TEXT: one unit a pixel
      Append(TRecord(EMR_SETBKMODE).U32(1));      // TRANSPARENT
      Append(TRecord(EMR_SETTEXTALIGN).U32(24));  // TA_BASELINE | TA_LEFT
    }
    FPenMade = FBrushMade = FFontMade = false;
    FTextColorSet = false;
    return true;
  }
  bool end() override {
    // The objects are left for the next painter; the reader frees them at
    // the end of the file.
    return true;
  }
  Type type() const override { return kCharacterTextEngine; }

  void updateState(const QPaintEngineState& state) override {
    const auto flags = state.state();
    if (flags & DirtyPen) {
      FPen = state.pen();
      FPenDirty = true;
    }
    if (flags & DirtyBrush) {
      FBrush = state.brush();
      FBrushDirty = true;
    }
    if (flags & DirtyFont) {
      FFont = state.font();
      FFontDirty = true;
    }
    if (flags & DirtyTransform) {
      FTransform = state.transform();
      // Line width and font height go into the file already scaled, and the font also carries its
      // angle, so a new transform makes both outdated. The brush is a plain colour and stays
      // valid.
      FPenDirty = FFontDirty = true;
    }
  }

  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count; ++i) {
      // Moved or scaled, a rectangle stays upright and fits the rectangle record. Once rotated or
      // sheared it has to go out as a path.
      if (FTransform.type() <= QTransform::TxScale) {
        const QRect r = FTransform.mapRect(rects[i]).toRect();
        SelectPen(FPen.style() != Qt::NoPen);
        SelectBrush(FBrush.style() != Qt::NoBrush);
        // GDI leaves out the right and bottom edge of a filled rectangle.
        Append(TRecord(EMR_RECTANGLE)
                   .I32(r.left())
                   .I32(r.top())
                   .I32(r.right() + 1)
                   .I32(r.bottom() + 1));
      } else {
        QPainterPath path;
        path.addRect(rects[i]);
        drawPath(path);
      }
    }
  }
  void drawRects(const QRect* rects, int count) override {
    for (int i = 0; i < count; ++i) {
      const QRectF r(rects[i]);
      drawRects(&r, 1);
    }
  }
  void drawLines(const QLineF* lines, int count) override {
    // A line without a pen leaves no mark, so no record is spent on it.
    if (FPen.style() == Qt::NoPen) return;
    for (int i = 0; i < count; ++i)
      Poly(EMR_POLYLINE, {FTransform.map(lines[i].p1()), FTransform.map(lines[i].p2())}, true,
           false);
  }
  void drawLines(const QLine* lines, int count) override {
    for (int i = 0; i < count; ++i) {
      const QLineF l(lines[i]);
      drawLines(&l, 1);
    }
  }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    std::vector<QPointF> pts;
    pts.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) pts.push_back(FTransform.map(points[i]));
    if (mode == PolylineMode) {
      if (FPen.style() != Qt::NoPen) Poly(EMR_POLYLINE, pts, true, false);
      // An open line has no inside, so neither the fill mode nor the brush matters.
      return;
    }
    // Odd-even and convex polygons both go out in the alternate mode; for a convex shape the two
    // modes fill the same area.
    SetFillMode(mode == WindingMode);
    Poly(EMR_POLYGON, pts, FPen.style() != Qt::NoPen, FBrush.style() != Qt::NoBrush);
  }
  void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override {
    std::vector<QPointF> pts(points, points + count);
    drawPolygon(pts.data(), count, mode);
  }
  void drawPath(const QPainterPath& path) override {
    // Flattens the curves and applies the transform in one step, so the points must not be mapped
    // again below.
    const QList<QPolygonF> subpaths = path.toSubpathPolygons(FTransform);
    // The subpaths are filled together in one record, so that the fill mode can leave holes open;
    // filled one by one, a hole would be painted over. The outline follows as separate polylines,
    // because a polygon record would close open subpaths.
    if (FBrush.style() != Qt::NoBrush && !subpaths.isEmpty()) {
      SetFillMode(path.fillRule() == Qt::WindingFill);
      SelectPen(false);
      SelectBrush(true);
      TRecord rec(EMR_POLYPOLYGON);
      std::vector<QPoint> all;
      for (const QPolygonF& poly : subpaths)
        for (const QPointF& p : poly) all.push_back(p.toPoint());
      // The order is bounds, number of polygons, number of all points, points of each polygon,
      // then the points. A square with a square hole, each closed by repeating its first point,
      // gives 2, 10, 5, 5 and ten points.
      rec.Rect(BoundsOf(all)).U32(static_cast<std::uint32_t>(subpaths.size()));
      rec.U32(static_cast<std::uint32_t>(all.size()));
      for (const QPolygonF& poly : subpaths) rec.U32(static_cast<std::uint32_t>(poly.size()));
      for (const QPoint& p : all) rec.I32(p.x()).I32(p.y());
      Append(std::move(rec));
    }
    if (FPen.style() != Qt::NoPen)
      for (const QPolygonF& poly : subpaths)
        Poly(EMR_POLYLINE, std::vector<QPointF>(poly.begin(), poly.end()), true, false);
  }
  void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override {
    drawImage(r, pm.toImage(), sr, Qt::AutoColor);
  }
  void drawImage(const QRectF& r, const QImage& image, const QRectF& sr,
                 Qt::ImageConversionFlags) override {
    // In this format each pixel takes 4 bytes in the order a 32-bit DIB uses, so rows can be
    // copied as they are and already end on the 4-byte boundary a DIB requires.
    const QImage src = image.copy(sr.toAlignedRect()).convertToFormat(QImage::Format_RGB32);
    if (src.isNull()) return;
    const QRect dest = FTransform.mapRect(r).toRect();
    QByteArray bits;
    bits.reserve(static_cast<qsizetype>(src.width()) * src.height() * 4);
    for (int y = src.height() - 1; y >= 0; --y)  // a DIB runs bottom up
      bits.append(reinterpret_cast<const char*>(src.constScanLine(y)), src.width() * 4);
    // The record has 80 bytes of fixed fields, then the 40-byte bitmap header, then the pixels at
    // offset 120. A 10 x 10 image has 400 bytes of pixels and makes a record of 520. Both sizes
    // must match the fields written below.
    constexpr std::uint32_t kHeaderSize = 80, kInfoSize = 40;
    TRecord rec(EMR_STRETCHDIBITS);
    rec.Rect(dest).I32(dest.left()).I32(dest.top());
    rec.I32(0).I32(0).I32(src.width()).I32(src.height());
    rec.U32(kHeaderSize).U32(kInfoSize).U32(kHeaderSize + kInfoSize);
    rec.U32(static_cast<std::uint32_t>(bits.size()));
    rec.U32(0).U32(0x00CC0020u);  // DIB_RGB_COLORS, SRCCOPY
    rec.I32(dest.width()).I32(dest.height());
    // The bitmap header: one plane, 32 bits a pixel, uncompressed. The positive height tells the
    // reader that the rows run from the bottom up.
    rec.U32(kInfoSize).I32(src.width()).I32(src.height()).U16(1).U16(32).U32(0);
    rec.U32(static_cast<std::uint32_t>(bits.size())).I32(0).I32(0).U32(0).U32(0);
    rec.Bytes(bits);
    Append(std::move(rec));
  }
  void drawTextItem(const QPointF& p, const QTextItem& ti) override {
    const QString text = ti.text();
    if (text.isEmpty()) return;
    // The root of the area factor serves as one scale for both directions: doubling gives a
    // determinant of 4 and a scale of 2, while a pure rotation leaves 1.
    const double scale = std::sqrt(std::abs(FTransform.determinant()));
    SelectFont(ti.font(), scale);
    const std::uint32_t color = ColorRef(FPen.color());
    // The text colour is a setting and not part of the font or pen, so it is tracked apart and
    // written only when it changes.
    if (!FTextColorSet || color != FTextColor) {
      Append(TRecord(EMR_SETTEXTCOLOR).U32(color));
      FTextColor = color;
      FTextColorSet = true;
    }
    const QPoint at = FTransform.map(p).toPoint();
    const QFontMetricsF fm(ti.font(), &FDevice);
    std::vector<std::int32_t> dx;
    double run = 0;
    int placed = 0;
    // Rounds the running total and not each advance, so the error does not grow along the line.
    // Three advances of 5.4 end at 5, 11 and 16 and give the steps 5, 6, 5; rounded one by one
    // they would end at 15.
    for (const QChar c : text) {
      run += fm.horizontalAdvance(c) * scale;
      const int next = static_cast<int>(std::lround(run));
      dx.push_back(next - placed);
      placed = next;
    }
    const QRect bounds(at.x(), at.y() - static_cast<int>(fm.ascent() * scale), std::max(placed, 1),
                       std::max(1, static_cast<int>(fm.height() * scale)));
    const auto chars = static_cast<std::uint32_t>(text.size());
    constexpr std::uint32_t kStringOffset = 76;
    // The string is filled up to a multiple of 4, and the steps start right after it: 3 characters
    // take 6 bytes, rounded to 8, so the steps are at offset 84. The Pad call below must produce
    // the same gap.
    const std::uint32_t stringBytes = (chars * 2 + 3) / 4 * 4;
    TRecord rec(EMR_EXTTEXTOUTW);
    rec.Rect(bounds).U32(1).F32(0).F32(0);  // GM_COMPATIBLE
    rec.I32(at.x()).I32(at.y()).U32(chars).U32(kStringOffset).U32(0);
    rec.I32(0).I32(0).I32(-1).I32(-1);  // no clipping rectangle
    rec.U32(kStringOffset + stringBytes);
    for (const QChar c : text) rec.U16(c.unicode());
    rec.Pad();
    for (std::int32_t d : dx) rec.I32(d);
    Append(std::move(rec));
  }

  // Builds the whole file from the records gathered so far without changing them.
  QByteArray Data() const {
    TRecord header(EMR_HEADER);
    const QSize size = FDevice.Size();
    const int dpi = FDevice.Dpi();
    // The header states the size in three units: whole millimetres here, hundredths of a
    // millimetre for the frame, and micrometres at its end. For 96 pixels at 96 dpi these are 25,
    // 2540 and 25400.
    const auto hmm = [&](int px) {
      return static_cast<std::int32_t>(std::lround(px * 25.4 / dpi));
    };
    const auto h01mm = [&](int px) {
      return static_cast<std::int32_t>(std::lround(px * 2540.0 / dpi));
    };
    header.Rect(QRect(0, 0, size.width(), size.height()));
    header.I32(0).I32(0).I32(h01mm(size.width())).I32(h01mm(size.height()));
    // The signature, whose bytes read " EMF", and the format version.
    header.U32(0x464D4520u).U32(0x10000u);
    // The fields written to the header must add up to 108 bytes and those of the end record to 20;
    // the total file size below is computed from these numbers before either record is finished.
    constexpr std::uint32_t kHeaderSize = 108, kEofSize = 20;
    header.U32(static_cast<std::uint32_t>(kHeaderSize + FRecords.size() + kEofSize));
    // The two more are the header and the end record, which are not in FRecords.
    header.U32(static_cast<std::uint32_t>(FRecordCount + 2));
    header.U16(static_cast<std::uint16_t>(kHandleCount)).U16(0);
    header.U32(0).U32(0).U32(0);  // no description, no palette
    header.I32(size.width()).I32(size.height()).I32(hmm(size.width())).I32(hmm(size.height()));
    header.U32(0).U32(0).U32(0);  // no pixel format, no OpenGL
    header.I32(static_cast<std::int32_t>(std::lround(size.width() * 25400.0 / dpi)));
    header.I32(static_cast<std::int32_t>(std::lround(size.height() * 25400.0 / dpi)));
    QByteArray out = header.Finish();
    out.append(FRecords);
    TRecord eof(EMR_EOF);
    // No palette entries, and the record's own size repeated as its last field, as the format
    // wants.
    eof.U32(0).U32(16).U32(kEofSize);
    out.append(eof.Finish());
    return out;
  }

 private:
  // Records enter FRecords only here, which keeps FRecordCount right for the header.
  void Append(TRecord rec) {
    FRecords.append(rec.Finish());
    ++FRecordCount;
  }
  void SetFillMode(bool winding) {
    const std::uint32_t mode = winding ? 2 : 1;
    // FFillMode starts at 0, which is neither mode, so the first polygon does write the setting.
    if (mode == FFillMode) return;
    Append(TRecord(EMR_SETPOLYFILLMODE).U32(mode));
    FFillMode = mode;
  }
  void SelectPen(bool on) {
    // Puts the built-in empty pen in place. The pen made earlier keeps its slot, and the next call
    // with true merely selects it again unless it has changed.
    if (!on) {
      Append(TRecord(EMR_SELECTOBJECT).U32(kNullPen));
      FPenSelected = false;
      return;
    }
    if (FPenDirty || !FPenMade) {
      if (FPenMade) {
        // An object must not be deleted while selected, so the empty pen takes its place first.
        Append(TRecord(EMR_SELECTOBJECT).U32(kNullPen));
        Append(TRecord(EMR_DELETEOBJECT).U32(kPenHandle));
      }
      const double scale = std::sqrt(std::abs(FTransform.determinant()));
      // A cosmetic pen keeps its width under any transform; others are scaled, so a width of 1.5
      // at scale 2 becomes 3. No line gets thinner than one unit.
      const int width = FPen.isCosmetic()
                            ? std::max(1, static_cast<int>(FPen.widthF()))
                            : std::max(1, static_cast<int>(std::lround(FPen.widthF() * scale)));
      Append(TRecord(EMR_CREATEPEN)
                 .U32(kPenHandle)
                 .U32(PenStyle(FPen.style()))
                 .I32(width)
                 .I32(0)
                 .U32(ColorRef(FPen.color())));
      FPenMade = true;
      FPenDirty = false;
      FPenSelected = false;
    }
    if (!FPenSelected) {
      Append(TRecord(EMR_SELECTOBJECT).U32(kPenHandle));
      FPenSelected = true;
    }
  }
  // Follows the same steps as SelectPen. The brush is written as solid in its colour; callers pass
  // false when there is no brush.
  void SelectBrush(bool on) {
    if (!on) {
      Append(TRecord(EMR_SELECTOBJECT).U32(kNullBrush));
      FBrushSelected = false;
      return;
    }
    if (FBrushDirty || !FBrushMade) {
      if (FBrushMade) {
        Append(TRecord(EMR_SELECTOBJECT).U32(kNullBrush));
        Append(TRecord(EMR_DELETEOBJECT).U32(kBrushHandle));
      }
      Append(TRecord(EMR_CREATEBRUSHINDIRECT)
                 .U32(kBrushHandle)
                 .U32(0)  // BS_SOLID
                 .U32(ColorRef(FBrush.color()))
                 .U32(0));
      FBrushMade = true;
      FBrushDirty = false;
      FBrushSelected = false;
    }
    if (!FBrushSelected) {
      Append(TRecord(EMR_SELECTOBJECT).U32(kBrushHandle));
      FBrushSelected = true;
    }
  }
  void SelectFont(const QFont& font, double scale) {
    // The scale is compared as well as the font, because the same font at another zoom needs
    // another height in the file.
    if (!FFontDirty && FFontMade && font == FMadeFont && scale == FMadeFontScale) return;
    if (FFontMade) Append(TRecord(EMR_DELETEOBJECT).U32(kFontHandle));
    // Font sizes in points are turned into pixels of this device: 12 points at 96 dpi are 16
    // pixels.
    const double pixels =
        font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * FDevice.logicalDpiY() / 72.0;
    const double angle = std::atan2(FTransform.m12(), FTransform.m11()) * 180.0 / std::numbers::pi;
    // GDI counts tenths of a degree counter-clockwise, while Qt's angles run clockwise on a y axis
    // that points down, hence the minus: a painter rotated by 90 gives -900.
    const auto escapement = static_cast<std::int32_t>(std::lround(-angle * 10));
    TRecord rec(EMR_EXTCREATEFONTINDIRECTW);
    rec.U32(kFontHandle);
    // A negative height asks for the size of the characters themselves, not of the line cell with
    // its leading. Width 0 leaves the proportions to the font.
    rec.I32(-static_cast<std::int32_t>(std::lround(pixels * scale))).I32(0);
    rec.I32(escapement).I32(escapement);
    rec.I32(font.bold() ? 700 : 400);
    rec.U8(font.italic() ? 1 : 0).U8(font.underline() ? 1 : 0).U8(font.strikeOut() ? 1 : 0);
    rec.U8(1).U8(0).U8(0).U8(0).U8(0);  // DEFAULT_CHARSET, default precision and quality
    // The name field holds 32 characters including the closing zero, so longer names are cut and
    // the rest is filled with zeros.
    const QString face = font.family().left(31);
    for (int i = 0; i < 32; ++i) rec.U16(i < face.size() ? face[i].unicode() : 0);
    Append(std::move(rec));
    Append(TRecord(EMR_SELECTOBJECT).U32(kFontHandle));
    FFontMade = true;
    FFontDirty = false;
    FMadeFont = font;
    FMadeFontScale = scale;
  }
  // Expects points that are already mapped to device pixels and rounds them here. Selecting pen
  // and brush comes first, as they may add records of their own before the shape.
  void Poly(std::uint32_t type, const std::vector<QPointF>& points, bool pen, bool brush) {
    if (points.empty()) return;
    SelectPen(pen);
    SelectBrush(brush);
    std::vector<QPoint> pts;
    pts.reserve(points.size());
    for (const QPointF& p : points) pts.push_back(p.toPoint());
    TRecord rec(type);
    rec.Rect(BoundsOf(pts)).U32(static_cast<std::uint32_t>(pts.size()));
    for (const QPoint& p : pts) rec.I32(p.x()).I32(p.y());
    Append(std::move(rec));
  }

  const TEmfPaintDevice& FDevice;
  QByteArray FRecords;
  std::uint32_t FRecordCount = 0;
  QPen FPen;
  QBrush FBrush;
  QFont FFont, FMadeFont;
  double FMadeFontScale = 0;
  QTransform FTransform;
  // Dirty means the painter's state has moved on from the object in the file, Made that the slot
  // holds an object, and Selected that it is the one in use. Creating an object clears Selected,
  // because a new object still has to be selected.
  bool FPenDirty = true, FBrushDirty = true, FFontDirty = true;
  bool FPenMade = false, FBrushMade = false, FFontMade = false;
  bool FPenSelected = false, FBrushSelected = false;
  std::uint32_t FFillMode = 0;
  std::uint32_t FTextColor = 0;
  bool FTextColorSet = false;
};

// A resolution of 0 or less becomes 96, since Data divides by it. The engine only keeps the
// reference to the device here and asks it for size and resolution later.
TEmfPaintDevice::TEmfPaintDevice(QSize Size, int Dpi)
    : FSize(Size), FDpi(Dpi > 0 ? Dpi : 96), FEngine(std::make_unique<TEmfPaintEngine>(*this)) {}

// Defined here because the engine's class is complete only in this place, and deleting it needs
// the full type.
TEmfPaintDevice::~TEmfPaintDevice() = default;

QPaintEngine* TEmfPaintDevice::paintEngine() const { return FEngine.get(); }

QByteArray TEmfPaintDevice::Data() const { return FEngine->Data(); }

bool TEmfPaintDevice::Save(const QString& FileName) const {
  // Written beside the target and renamed when whole: a failure midway
  // (a full disk) leaves the file that was there.
  // Unbuffered, so that a short write (the disk full midway) is seen here,
  // before the rename, rather than lost in the flush.
  QSaveFile f(FileName);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  const QByteArray data = Data();
  // Without the commit QSaveFile throws its temporary file away, so a short write ends with false
  // and the old file untouched.
  return f.write(data) == data.size() && f.commit();
}

int TEmfPaintDevice::metric(PaintDeviceMetric Metric) const {
  return FixedDeviceMetric(Metric, FSize, FDpi);
}

}  // namespace app
