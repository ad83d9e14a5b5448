#pragma once
// A page's drawing recorded once as a list of records and played onto a
// layout canvas on every paint: attributes are recorded only when they
// change, coordinates carry a running offset (repeated elements), stretches
// of the list belong to layers that a play shows or hides, and shapes
// outside the paint region make no device call.
#include <QByteArray>
#include <QImage>
#include <QRegion>
#include <memory>
#include <optional>
#include <vector>

#include "app/layout/canvas/gdi_records.h"
#include "app/layout/units/layout_types.h"
#include "shared/string_list.h"

namespace app {

class TPlexo2CustomCanvas;
class TPlexo2MetaGraphic;

enum TPlexo2PolyBezierStyle { pbs_Fill };
using TPlexo2PolyBezierStyles = std::uint8_t;  // bit n: member n
inline constexpr TPlexo2PolyBezierStyles kPolyBezierFill = 1u << pbs_Fill;

class TMetaRecord {
 public:
  virtual ~TMetaRecord() = default;
  virtual void Paint(TPlexo2MetaGraphic& aMetaGraphic) { (void)aMetaGraphic; }
};

// Records that set a drawing attribute rather than draw.
class TMetaRecordAttribute : public TMetaRecord {};

struct TMetaTransformValues {
  QPoint DXY;
  int RotateAngle = 0;
  TScaleXY Scale;
};

class TPlexo2MetaGraphic {
 public:
  TPlexo2MetaGraphic();
  TPlexo2MetaGraphic(const TPlexo2MetaGraphic&) = delete;
  TPlexo2MetaGraphic& operator=(const TPlexo2MetaGraphic&) = delete;
  ~TPlexo2MetaGraphic();

  void Clear();
  void ClearLayers() { FActiveLayers.Clear(); }
  void AddActiveLayer(const QString& aLayerSymbol);
  void IncXY(QPoint p) { FDXY += p; }
  void DecXY(QPoint p) { FDXY -= p; }
  QPoint DXY() const { return FDXY; }
  void SetDXY(QPoint p) { FDXY = p; }

  // --- attributes (a repeat of the last value is not recorded) ---
  void UseBrush(const TLogBrush& rBrush);
  void UsePen(const TLogPen& rPen);
  void UseExtPen(const TExtLogPen& rPen);
  void UseFont(const TLogFont& rFont);
  void UseROP(int rop);
  void SetTextColor(TColorRef aColor);
  void SetTextAlign(int aAlign);
  void UseLayer(const QString& aSymbol);

  // --- transforms ---
  void SetTransform(const TScaleXY& aScale, int aRotateAngle, bool modify, QPoint offset);
  void CombineTransform(const TScaleXY& aScale, int aRotateAngle, QPoint offset);
  void StoreTransform();
  void RestoreTransform();

  // --- drawing ---
  void DrawText(const QString& aText, const TRect& aRect, std::uint32_t aFormat);
  // Nothing is recorded when an advance other than the last is 0.
  void TextOut(int x, int y, const TIntegers& aTabPitch, const QString& aText);
  void Polygon(const TPoints& points);
  void PolyLine(const TPoints& points);
  void Ellipse(const TPoints& points);
  void Rectangle(const TPoints& points);
  void RoundRect(const TPoints& points, QPoint radius);
  void PolyBezier(const TPoints& points, TPlexo2PolyBezierStyles style);
  void PolyPolygon(const TIntegers& counts, const TPoints& points);
  // The bytes of a bitmap file; shared with the caller, not copied.
  void StrechDraw(const TPoints& points, std::shared_ptr<const QByteArray> bitmap);

  // Plays from Position to the end; an empty region paints everything.
  void Play(const QRegion& aRGPaint = QRegion());

  int Count() const { return static_cast<int>(FRecords.size()); }
  TMetaRecord* Records(int index) const { return FRecords.at(static_cast<size_t>(index)).get(); }
  int Position() const { return FPosition; }
  void SetPosition(int p) { FPosition = p; }
  TPlexo2CustomCanvas* Canvas() const { return FCanvas; }
  void SetCanvas(TPlexo2CustomCanvas* canvas) { FCanvas = canvas; }
  const TMetaTransformValues& OldTransform() const { return FOldTransform; }
  void SetOldTransform(const TMetaTransformValues& t) { FOldTransform = t; }

  // --- used by the records while they play ---
  bool NullPaint() const { return FNullPaint; }
  void SetNullPaint(bool v) { FNullPaint = v; }
  const QRegion& RGPaint() const { return FRGPaint; }
  QPoint FontAscentCorrect() const { return FFontAscentCorrect; }
  void SetFontAscentCorrect(QPoint p) { FFontAscentCorrect = p; }
  bool LayerActive(const QString& symbol) const;
  // False when a paint region is set and the points' bounds, in device
  // units widened by `widen`, miss it.
  bool InPaintRegion(const TRect& logicalBounds, int widen) const;
  // Plays again the latest attribute of each kind recorded since painting
  // was switched off.
  void ReplayHiddenAttributes();

 private:
  void Append(std::unique_ptr<TMetaRecord> record);
  TPoints Offset(const TPoints& points) const;

  vaxo::TStringList FActiveLayers;
  TPlexo2CustomCanvas* FCanvas = nullptr;  // observed, during a play only
  QPoint FDXY;
  bool FNullPaint = false;
  int FPosition = 0;
  TLogBrush oldBrush{0, 0, 0};
  TColorRef oldColor = 0;
  TExtLogPen oldExtPen{0, 0, 0, 0, 0, 0, 0};
  TLogFont oldFont{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, QString()};
  QString oldLeyerSymbol;
  TLogPen oldPen{0, 0, 0};
  int oldROP = 0;
  int oldTextAlign = 0;
  QPoint FFontAscentCorrect;
  std::vector<std::unique_ptr<TMetaRecord>> FRecords;
  TMetaTransformValues FOldTransform;
  QRegion FRGPaint;
};

}  // namespace app
