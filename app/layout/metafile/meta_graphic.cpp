/*
 * Builds a list of drawing records and later runs it. A recording call appends at most one record
 * to FRecords: attribute calls first compare with the remembered value, and shape calls add FDXY
 * to their points. Play walks the list from FPosition and lets each record paint itself through
 * this object, which gives it the canvas, the active layers and the paint region. The caller sets
 * those and the start position beforehand.
 */
#include "app/layout/metafile/meta_graphic.h"

#include <typeinfo>

#include "app/layout/canvas/layout_canvas.h"
#include "app/layout/metafile/meta_records.h"
#include "app/layout/units/geometry.h"

namespace app {

TPlexo2MetaGraphic::TPlexo2MetaGraphic() {
  FActiveLayers.SetSorted(true);
  FActiveLayers.SetDuplicates(vaxo::dupIgnore);
}

TPlexo2MetaGraphic::~TPlexo2MetaGraphic() = default;

void TPlexo2MetaGraphic::Clear() { FRecords.clear(); }

void TPlexo2MetaGraphic::AddActiveLayer(const QString& aLayerSymbol) {
  FActiveLayers.Add(aLayerSymbol.toStdString());
}

bool TPlexo2MetaGraphic::LayerActive(const QString& symbol) const {
  // An empty list means that no layer is active, not that all are.
  return FActiveLayers.Count() > 0 && FActiveLayers.IndexOf(symbol.toStdString()) >= 0;
}

void TPlexo2MetaGraphic::Append(std::unique_ptr<TMetaRecord> record) {
  FRecords.push_back(std::move(record));
}

TPoints TPlexo2MetaGraphic::Offset(const TPoints& points) const {
  // The shift is made on a copy and fixed at recording time, so a later change of FDXY affects
  // only later records. With FDXY (0, 200), the point (10, 20) is recorded as (10, 220).
  TPoints result = points;
  OffsetPoints(result, FDXY);
  return result;
}

// --- attributes --------------------------------------------------------------

void TPlexo2MetaGraphic::UseBrush(const TLogBrush& rBrush) {
  // Before the first call the initial value in the header counts as the last one, here and in the
  // other attribute calls.
  if (rBrush == oldBrush) return;
  oldBrush = rBrush;
  Append(std::make_unique<TMetaUseBrush>(rBrush));
}

void TPlexo2MetaGraphic::UsePen(const TLogPen& rPen) {
  if (rPen == oldPen) return;
  oldPen = rPen;
  // A pen replaces an extended pen on the device: the next extended pen must
  // be recorded whatever it is.
  oldExtPen.elpPenStyle = 0xFFFFFF;
  oldExtPen.elpWidth = 0;
  Append(std::make_unique<TMetaUsePen>(rPen));
}

void TPlexo2MetaGraphic::UseExtPen(const TExtLogPen& rPen) {
  if (rPen == oldExtPen) return;
  oldExtPen = rPen;
  // The plain pen is forgotten for the same reason as in UsePen. For pen A, extended pen B and pen
  // A again, three records are needed; without this reset the third would be dropped and B would
  // stay in use.
  oldPen.lopnStyle = 0xFFFFFF;
  oldPen.lopnWidth = 0;
  oldPen.lopnColor = 0;
  Append(std::make_unique<TMetaUseExtPen>(rPen));
}

void TPlexo2MetaGraphic::UseFont(const TLogFont& rFont) {
  if (rFont == oldFont) return;
  oldFont = rFont;
  Append(std::make_unique<TMetaUseFont>(rFont));
}

void TPlexo2MetaGraphic::UseROP(int rop) {
  if (rop == oldROP) return;
  oldROP = rop;
  Append(std::make_unique<TMetaUseROP>(rop));
}

void TPlexo2MetaGraphic::SetTextColor(TColorRef aColor) {
  if (aColor == oldColor) return;
  oldColor = aColor;
  Append(std::make_unique<TMetaTextColor>(aColor));
}

void TPlexo2MetaGraphic::SetTextAlign(int aAlign) {
  if (aAlign == oldTextAlign) return;
  oldTextAlign = aAlign;
  Append(std::make_unique<TMetaTextAlign>(aAlign));
}

void TPlexo2MetaGraphic::UseLayer(const QString& aSymbol) {
  if (aSymbol == oldLeyerSymbol) return;
  oldLeyerSymbol = aSymbol;
  Append(std::make_unique<TMetaUseLayer>(aSymbol));
}

// --- transforms ----------------------------------------------------------------

void TPlexo2MetaGraphic::SetTransform(const TScaleXY& aScale, int aRotateAngle, bool modify,
                                      QPoint offset) {
  // Transforms are recorded on each call without a comparison, and the offset is stored as given:
  // FDXY is not added.
  Append(std::make_unique<TMetaSetTransform>(offset, modify, aRotateAngle, aScale));
}

void TPlexo2MetaGraphic::CombineTransform(const TScaleXY& aScale, int aRotateAngle, QPoint offset) {
  Append(std::make_unique<TMetaCombineTransform>(offset, aRotateAngle, aScale));
}

void TPlexo2MetaGraphic::StoreTransform() { Append(std::make_unique<TMetaStoreTransform>()); }

void TPlexo2MetaGraphic::RestoreTransform() { Append(std::make_unique<TMetaRestoreTransform>()); }

// --- drawing -------------------------------------------------------------------

void TPlexo2MetaGraphic::DrawText(const QString& aText, const TRect& aRect, std::uint32_t aFormat) {
  const TRect r{aRect.Left + FDXY.x(), aRect.Top + FDXY.y(), aRect.Right + FDXY.x(),
                aRect.Bottom + FDXY.y()};
  Append(std::make_unique<TMetaDrawText>(aFormat, r, aText));
}

void TPlexo2MetaGraphic::TextOut(int x, int y, const TIntegers& aTabPitch, const QString& aText) {
  // Advances {5, 0, 5} record nothing, while {5, 5, 0} is recorded because the last one is not
  // tested.
  for (qsizetype i = 0; i + 1 < aTabPitch.size(); ++i)
    if (aTabPitch[i] == 0) return;
  Append(std::make_unique<TMetaTextOut>(aTabPitch, aText, x + FDXY.x(), y + FDXY.y()));
}

void TPlexo2MetaGraphic::Polygon(const TPoints& points) {
  Append(std::make_unique<TMetaPolygon>(Offset(points)));
}

void TPlexo2MetaGraphic::PolyLine(const TPoints& points) {
  Append(std::make_unique<TMetaPolyLine>(Offset(points)));
}

void TPlexo2MetaGraphic::Ellipse(const TPoints& points) {
  Append(std::make_unique<TMetaEllipse>(Offset(points)));
}

void TPlexo2MetaGraphic::Rectangle(const TPoints& points) {
  Append(std::make_unique<TMetaRectangle>(Offset(points)));
}

void TPlexo2MetaGraphic::RoundRect(const TPoints& points, QPoint radius) {
  // The radius is a size, not a position, so it is not shifted.
  Append(std::make_unique<TMetaRoundRect>(Offset(points), radius));
}

void TPlexo2MetaGraphic::PolyBezier(const TPoints& points, TPlexo2PolyBezierStyles style) {
  Append(std::make_unique<TMetaPolyBezier>(Offset(points), style));
}

void TPlexo2MetaGraphic::PolyPolygon(const TIntegers& counts, const TPoints& points) {
  Append(std::make_unique<TMetaPolyPolygon>(Offset(points), counts));
}

void TPlexo2MetaGraphic::StrechDraw(const TPoints& points,
                                    std::shared_ptr<const QByteArray> bitmap) {
  Append(std::make_unique<TMetaStrechDraw>(std::move(bitmap), Offset(points)));
}

// --- playing ---------------------------------------------------------------------

void TPlexo2MetaGraphic::Play(const QRegion& aRGPaint) {
  FRGPaint = aRGPaint;
  // FPosition moves on only after Paint returns, so a record being played can take it as its own
  // index; ReplayHiddenAttributes counts on that. It stays at the end afterwards, so another full
  // play needs SetPosition(0).
  while (FPosition < Count()) {
    FRecords[static_cast<size_t>(FPosition)]->Paint(*this);
    ++FPosition;
  }
}

bool TPlexo2MetaGraphic::InPaintRegion(const TRect& logicalBounds, int widen) const {
  if (FRGPaint.isEmpty() || !FCanvas) return true;
  const TRect d = FCanvas->LPToDP(logicalBounds);
  // The mapping to device units may swap the corners, so they are put in order before widening.
  // With widen 2, a flat line from (10, 10) to (20, 10) becomes (8, 8) to (22, 12).
  const QRect device = QRect(QPoint(d.Left, d.Top), QPoint(d.Right, d.Bottom)).normalized();
  return FRGPaint.intersects(device.adjusted(-widen, -widen, widen, widen));
}

void TPlexo2MetaGraphic::ReplayHiddenAttributes() {
  std::vector<TMetaRecord*> collected;
  // The walk goes back from the record before the current one and ends at the layer record that
  // has FChangeNullPaint set. Other layer records are passed over.
  for (int i = FPosition - 1; i >= 0; --i) {
    TMetaRecord* record = FRecords[static_cast<size_t>(i)].get();
    if (auto* layer = dynamic_cast<TMetaUseLayer*>(record)) {
      if (layer->FChangeNullPaint) break;
      continue;
    }
    if (!dynamic_cast<TMetaRecordAttribute*>(record)) continue;
    bool seen = false;
    // Going backwards, the first record met of a class is the latest, so older ones of that class
    // are dropped: font B found before font A leaves only B to be replayed.
    for (TMetaRecord* c : collected) seen = seen || typeid(*c) == typeid(*record);
    if (!seen) collected.push_back(record);
  }
  for (TMetaRecord* record : collected) record->Paint(*this);
}

}  // namespace app
