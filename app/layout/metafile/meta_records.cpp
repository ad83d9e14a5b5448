/*
 * Plays the records of a recorded page onto the graphic's canvas. Transform, text and shape
 * records leave the canvas alone while NullPaint is set, and text and shapes are also culled
 * against the paint region. Attribute records change state that later records rely on, so the
 * order of play matters: a font record leaves the ascent correction that text records subtract,
 * and a set-transform record leaves the base to which a combine adds its angle. Layer records
 * switch NullPaint on and off.
 */
#include "app/layout/metafile/meta_records.h"

#include "app/layout/canvas/layout_canvas.h"
#include "app/layout/canvas/plexo2_scaler.h"
#include "app/layout/layout_check.h"
#include "app/layout/units/geometry.h"
#include "shared/exception.h"

namespace app {

namespace {

TPlexo2CustomCanvas& CanvasOf(TPlexo2MetaGraphic& g) {
  LAYOUT_CHECK(g.Canvas() != nullptr);
  return *g.Canvas();
}

TRect Moved(const TRect& r, QPoint by) {
  return {r.Left + by.x(), r.Top + by.y(), r.Right + by.x(), r.Bottom + by.y()};
}

}  // namespace

void TMetaSetTransform::Paint(TPlexo2MetaGraphic& g) {
  if (!g.NullPaint()) CanvasOf(g).SetTransform(FScale, FRotateAngle, FDXY);
  // The values are kept even while painting is suppressed, so that a later TMetaCombineTransform
  // starts from the latest recorded set.
  g.SetOldTransform({FDXY, FRotateAngle, FScale});
}

void TMetaCombineTransform::Paint(TPlexo2MetaGraphic& g) {
  if (g.NullPaint()) return;
  // An extra turn about the page's own origin: the recorded scale and offset
  // take no part.
  const TMetaTransformValues& old = g.OldTransform();
  // The sum is not written back to OldTransform, so combines do not pile up: over a base of 900,
  // two records of 900 in a row both give 1800.
  CanvasOf(g).SetTransform(old.Scale, old.RotateAngle + FRotateAngle, old.DXY);
}

void TMetaStoreTransform::Paint(TPlexo2MetaGraphic& g) {
  if (!g.NullPaint()) CanvasOf(g).TransformStore();
}

void TMetaRestoreTransform::Paint(TPlexo2MetaGraphic& g) {
  if (!g.NullPaint()) CanvasOf(g).TransformRestore();
}

void TMetaDrawText::Paint(TPlexo2MetaGraphic& g) {
  if (g.NullPaint()) return;
  // The whole box moves and keeps its size: with a correction of (0, 4), top 200 and bottom 250
  // become 196 and 246.
  const TRect r = Moved(FRect, -g.FontAscentCorrect());
  if (!g.InPaintRegion(r, 0)) return;
  CanvasOf(g).DrawText(FText, r, FFormat);
}

void TMetaTextOut::Paint(TPlexo2MetaGraphic& g) {
  if (g.NullPaint()) return;
  TPlexo2CustomCanvas& canvas = CanvasOf(g);
  const QPoint at = QPoint(FX, FY) - g.FontAscentCorrect();
  // Measured with the font the canvas has now, so the font record must have been played before.
  const TSize size = canvas.TextExtent(FText, FTabPitch);
  if (!g.InPaintRegion({at.x(), at.y(), at.x() + size.cx, at.y() + size.cy}, 0)) return;
  canvas.TextOut(at.x(), at.y(), FTabPitch, FText);
}

void TMetaShape::Paint(TPlexo2MetaGraphic& g) {
  if (g.NullPaint()) return;
  // Shapes are culled with a margin of 10 device units around their bounds.
  if (!g.InPaintRegion(PointsBoundsRect(FPoints), 10)) return;
  Draw(CanvasOf(g));
}

void TMetaPolygon::Draw(TPlexo2CustomCanvas& canvas) { canvas.Polygon(FPoints); }
void TMetaPolyLine::Draw(TPlexo2CustomCanvas& canvas) { canvas.Polyline(FPoints); }
void TMetaEllipse::Draw(TPlexo2CustomCanvas& canvas) { canvas.Ellipse(FPoints); }
void TMetaRectangle::Draw(TPlexo2CustomCanvas& canvas) { canvas.Rectangle(FPoints); }
void TMetaRoundRect::Draw(TPlexo2CustomCanvas& canvas) { canvas.RoundRect(FPoints, FRadius); }
void TMetaPolyPolygon::Draw(TPlexo2CustomCanvas& canvas) {
  canvas.PolyPolygon(FPoints, FPolygonPointsCount);
}

void TMetaPolyBezier::Draw(TPlexo2CustomCanvas& canvas) {
  if (FStyle & kPolyBezierFill)
    canvas.PolyBezierFill(FPoints);
  else
    canvas.PolyBezier(FPoints);
}

void TMetaStrechDraw::Paint(TPlexo2MetaGraphic& g) {
  TPlexo2CustomCanvas& canvas = CanvasOf(g);
  if (!FRysunek) {
    // A null FBMP becomes an empty array, which decodes to a null image and ends in the exception;
    // FRysunek then stays empty and the next play decodes again.
    auto image = std::make_unique<QImage>(QImage::fromData(FBMP ? *FBMP : QByteArray(), "BMP"));
    if (image->isNull()) throw vaxo::Exception("Bitmap image is not valid");
    FRysunek = std::move(image);
  }
  LAYOUT_CHECK(FPoints.size() >= 3);
  const int a = LineAngle(FPoints[0], FPoints[1]);
  // Angles are in tenths of a degree, so any number of full turns counts as upright and needs no
  // transform of its own.
  if (a % 3600 == 0) {
    canvas.StretchDraw({FPoints[0].x(), FPoints[0].y(), FPoints[2].x(), FPoints[2].y()}, *FRysunek);
    return;
  }
  TPoints points = FPoints;
  // Turning the corners back by the edge's angle makes the box upright, so its width and height
  // can be read from points 0 and 2: a 100 by 50 picture standing on end measures 100 by 50 again.
  RotatePoints(points, points[0], -a);
  const QPoint first = RotatePoint(points[0], QPoint(0, 0), canvas.LastRotateTransform());
  const TScaleXY scale = canvas.LastScaleTransform();
  const TPlexo2Scaler scaler(&canvas, static_cast<float>(scale.scaleX),
                             static_cast<float>(scale.scaleY));
  const QPoint device = scaler.LogToPix(first);
  canvas.TransformStore();
  // The picture is drawn from (0, 0), so its first corner, turned by the page's rotation and
  // converted to pixels, goes into the offset, and its own angle is added to the page's.
  canvas.SetTransform(scale, canvas.LastRotateTransform() + a, canvas.LastDXYTransform() + device);
  canvas.StretchDraw({0, 0, points[2].x() - points[0].x(), points[2].y() - points[0].y()},
                     *FRysunek);
  canvas.TransformRestore();
}

void TMetaTextColor::Paint(TPlexo2MetaGraphic& g) { CanvasOf(g).UseTextColor(FColor); }
void TMetaTextAlign::Paint(TPlexo2MetaGraphic& g) { CanvasOf(g).SetTextAlign(FAlign); }
void TMetaUseBrush::Paint(TPlexo2MetaGraphic& g) { CanvasOf(g).UseLogBrush(RBrush); }
void TMetaUsePen::Paint(TPlexo2MetaGraphic& g) { CanvasOf(g).UseLogPen(RPen); }
void TMetaUseExtPen::Paint(TPlexo2MetaGraphic& g) { CanvasOf(g).UseExtLogPen(RPen); }
void TMetaUseROP::Paint(TPlexo2MetaGraphic& g) { CanvasOf(g).UseROP(RROP); }

void TMetaUseFont::Paint(TPlexo2MetaGraphic& g) {
  TPlexo2CustomCanvas& canvas = CanvasOf(g);
  canvas.UseLogFont(RFont);
  const TOutlineTextMetric otm = canvas.GetOutlineTextMetrics();
  // The metrics belong to the font selected just above. With tmAscent 40 and otmMacAscent 36 the
  // correction is (0, 4); for turned text it is turned as well, to stay square to the baseline.
  QPoint correct(0, otm.otmTextMetrics.tmAscent - otm.otmMacAscent);
  if (RFont.lfOrientation % 3600 != 0)
    correct = RotatePoint(correct, QPoint(0, 0), RFont.lfEscapement);
  g.SetFontAscentCorrect(correct);
}

void TMetaUseLayer::Paint(TPlexo2MetaGraphic& g) {
  const bool suppress = !g.LayerActive(FSymbol);
  if (suppress == g.NullPaint()) return;
  // NullPaint must be cleared before the replay, so that the attributes are replayed with painting
  // switched on.
  g.SetNullPaint(suppress);
  if (suppress)
    FChangeNullPaint = true;
  else
    g.ReplayHiddenAttributes();
}

}  // namespace app
