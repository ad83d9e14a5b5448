#pragma once
// The drawing surface of the layout engine over a QPainter. Pages are drawn
// in logical units of 0.01 mm, turned into device units by a world
// transform; text is measured per character with integer advances taken
// from the font's own metrics, and drawn with one advance per character, so
// that every text can be fitted to a box exactly.
#include <QFont>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QRegion>
#include <QTransform>
#include <memory>
#include <optional>
#include <vector>

#include "app/layout/canvas/char_caches.h"
#include "app/layout/canvas/gdi_records.h"
#include "app/layout/units/layout_types.h"

namespace app {

// The Windows families of the layouts and the families with the same
// metrics that stand in for them.
QString Plexo2FontFamily(const QString& faceName);
// The font a logical-font record selects, sized in logical units.
QFont Plexo2FontOfLogFont(const TLogFont& logFont);

// What the canvas reads of one font: its tables' metrics and each
// character's glyph, advance and bounds, kept for the process.
class TPlexo2FontFacts;

class TPlexo2CustomCanvas {
 public:
  // `painter` must be active on its device for the canvas's whole life.
  explicit TPlexo2CustomCanvas(QPainter* painter);
  TPlexo2CustomCanvas(const TPlexo2CustomCanvas&) = delete;
  TPlexo2CustomCanvas& operator=(const TPlexo2CustomCanvas&) = delete;
  ~TPlexo2CustomCanvas();

  QPainter* Painter() const { return FPainter; }
  int LogPixelsX() const;
  int LogPixelsY() const;

  // --- character metrics (logical units of the current font) ---
  int GetFontWidth(char16_t ch, const QString& analyzeText);
  TABC GetABC(char16_t ch, const QString& analyzeText);
  QList<int> GetCharWidth(char16_t firstChar, char16_t lastChar) const;
  QList<TABC> GetCharABC(char16_t firstChar, char16_t lastChar) const;
  void ClearFontsInfo();
  TTextMetric GetTextMetrics() const;
  TOutlineTextMetric GetOutlineTextMetrics() const;
  TFontsWidths* FontsWidths() const { return FFontsWidths.get(); }
  TABCs* ABCs() const { return FABCS.get(); }

  // --- text size: the sum of the characters' advances and the cell height ---
  TSize TextExtent(const QString& text) const;
  // With advances the width is the sum of all of them.
  TSize TextExtent(const QString& text, const TIntegers& aTabPitch) const;
  int TextWidth(const QString& text) const { return TextExtent(text).cx; }
  int TextHeight(const QString& text) const { return TextExtent(text).cy; }

  // --- text output ---
  void TextOut(int aX, int aY, const QString& aText);
  // `aTabPitch` gives the advance of each character; empty: the font's.
  void TextOut(int aX, int aY, const TIntegers& aTabPitch, const QString& aText);
  void DrawText(const QString& aText, const TRect& aRect, std::uint32_t aFormat);

  // --- fitting: advances so that the text spans `requiredWidth` ---
  bool CalcAddPitch(const QString& text, int currentWidth, int requiredWidth, TIntegers& pitch,
                    int count, bool onlySeparators);
  bool CalcAddPitch(const QString& text, int requiredWidth, TIntegers& pitch, int count,
                    bool onlySeparators);

  // --- shapes ---
  void Rectangle(const TPoints& points);
  void Ellipse(const TPoints& points);
  // Corners, and the corner ellipse's width and height.
  void RoundRect(const TPoints& points, QPoint radius);
  void Polygon(const TPoints& points);
  void Polyline(const TPoints& points);
  // The start point and three points per segment.
  void PolyBezier(const TPoints& points);
  void PolyPolygon(const TPoints& points, const TIntegers& counts);
  // The curve filled with the brush, then its outline with the pen.
  void PolyBezierFill(const TPoints& points);
  void StretchDraw(const TRect& rect, const QImage& image);

  // --- paths and regions (regions are in device units) ---
  void BeginPath();
  void EndPath();
  void FillPath();
  QRegion PathToRegion();
  static QRegion CreatePolygonRgn(const TPoints& points);
  static QRegion CreateRectRgn(const TRect& rect);
  // An empty region switches clipping off.
  void SelectClipRgn(const QRegion& region);

  // --- coordinates ---
  QPoint LPToDP(QPoint p) const;
  TRect LPToDP(const TRect& r) const;
  TPoints LPToDP(const TPoints& p) const;
  QPoint SetViewPortOrg(QPoint org);

  // --- device state ---
  void SetBkMode(int iBkMode) { FBkMode = iBkMode; }
  int BkMode() const { return FBkMode; }
  void SetBkColor(TColorRef color) { FBkColor = color; }
  void UseROP(int rop);
  void UseTextColor(TColorRef aColor) { FTextColor = aColor; }
  TColorRef TextColor() const { return FTextColor; }
  QPoint BrushOrg() const { return FBrushOrg; }
  void SetBrushOrg(QPoint p);
  int GraphicMode() const { return FGMAdvenced ? GM_ADVANCED : GM_COMPATIBLE; }
  void SetGraphicMode(int mode) { FGMAdvenced = mode == GM_ADVANCED; }
  int TextAlign() const { return FTextAlign; }
  void SetTextAlign(int align) { FTextAlign = align; }

  // --- drawing objects (each replaces the one of its kind) ---
  void UseLogFont(const TLogFont& aLogFont);
  void UseLogBrush(const TLogBrush& aLogBrush);
  void UseLogPen(const TLogPen& aLogPen);
  void UseExtLogPen(const TExtLogPen& aExtLogPen);
  const TLogFont& LogFont() const { return FLogFont; }

  // --- transforms ---
  // Scale in per cent per axis (0 horizontally: no scaling), rotation in
  // tenths of a degree counter-clockwise, offset in device units.
  bool SetTransform(const TScaleXY& scale, int rotateAngle, QPoint offset);
  QTransform MakeTransform(const TScaleXY& scale, int rotateAngle, QPoint offset) const;
  static QTransform CombineTransform(const QTransform& t1, const QTransform& t2) { return t1 * t2; }
  void TransformStore();
  void TransformRestore();
  void StoreStates() {}
  void RestoreStates() {}
  QPoint LastDXYTransform() const { return FLastDXYTransform; }
  int LastRotateTransform() const { return FLastRotateTransform; }
  TScaleXY LastScaleTransform() const { return FLastScaleTransform; }
  int StoredCount() const { return static_cast<int>(FStored.size()); }

 private:
  struct TStoredState {
    QTransform WT;
    TScaleXY Scale;
    int Rotate = 0;
    QPoint DXY;
  };
  void ApplyTransform(const QTransform& t);
  void ApplyPainterTransform();
  void DrawShape(const QPainterPath& path, bool fill);
  const TPlexo2FontFacts& Facts() const;
  // The character's advance in logical units under the font record's width.
  int CharWidth(char16_t ch) const;
  int RoundedUnits(double fontUnits) const;
  // The horizontal factor a font record's width asks for: the width over
  // the font's natural average character width (1 for the natural width).
  double WidthScale() const;
  void OutputGlyphs(int aX, int aY, const QString& aText, const TIntegers& advances);

  QPainter* FPainter;  // observed
  std::unique_ptr<TABCs> FABCS;
  QPoint FBrushOrg;
  std::unique_ptr<TFontsWidths> FFontsWidths;
  bool FGMAdvenced = false;
  QPoint FLastDXYTransform;
  int FLastRotateTransform = 0;
  TScaleXY FLastScaleTransform;
  std::vector<TStoredState> FStored;
  QTransform FWT;
  bool FWTSet = false;
  QPoint FViewportOrg;
  // The painter's transform when the canvas was made: the device origin a
  // printer object placed (the printable area, the place of a page on its
  // sheet). Everything the canvas sets is relative to it.
  QTransform FBase;

  TLogFont FLogFont;
  QFont FFont;
  // Shared with the process's font cache, which may drop its own entry.
  std::shared_ptr<TPlexo2FontFacts> FFacts;
  mutable std::optional<TOutlineTextMetric> FMetrics;
  mutable double FWidthScale = 1.0;
  mutable bool FWidthScaleValid = false;
  QPen FPen;
  QBrush FBrush;
  TColorRef FTextColor = 0;
  TColorRef FBkColor = 0xFFFFFF;
  int FBkMode = OPAQUE;
  int FTextAlign = TA_TOP | TA_LEFT;
  bool FPathOpen = false;
  QPainterPath FPath;
};

}  // namespace app
