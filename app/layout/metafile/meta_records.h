/*
 * Each record keeps the data of one recorded call and plays it back through Paint. Shape kinds
 * share TMetaShape::Paint and supply just their Draw, while lasting state changes derive from
 * TMetaRecordAttribute. Constructor arguments are held by value, except that the bitmap bytes are
 * shared, so a record does not depend on the caller's variables when it is played.
 */
#pragma once
// The record kinds of a recorded page.
#include <QImage>
#include <memory>

#include "app/layout/metafile/meta_graphic.h"

namespace app {

class TMetaSetTransform : public TMetaRecord {
 public:
  TMetaSetTransform(QPoint dxy, bool modify, int rotateAngle, const TScaleXY& scale)
      : FDXY(dxy), FModify(modify), FRotateAngle(rotateAngle), FScale(scale) {}
  void Paint(TPlexo2MetaGraphic& g) override;
  QPoint FDXY;
  bool FModify;
  // Tenths of a degree: 900 is a quarter turn.
  int FRotateAngle;
  TScaleXY FScale;
};

class TMetaCombineTransform : public TMetaRecord {
 public:
  TMetaCombineTransform(QPoint dxy, int rotateAngle, const TScaleXY& scale)
      : FDXY(dxy), FRotateAngle(rotateAngle), FScale(scale) {}
  void Paint(TPlexo2MetaGraphic& g) override;
  QPoint FDXY;
  int FRotateAngle;
  TScaleXY FScale;
};

// Works as a pair with TMetaRestoreTransform. Both do nothing while painting is suppressed, so a
// pair lying wholly inside a hidden layer leaves the canvas's stored transforms alone.
class TMetaStoreTransform : public TMetaRecord {
 public:
  void Paint(TPlexo2MetaGraphic& g) override;
};

class TMetaRestoreTransform : public TMetaRecord {
 public:
  void Paint(TPlexo2MetaGraphic& g) override;
};

class TMetaDrawText : public TMetaRecord {
 public:
  TMetaDrawText(std::uint32_t format, const TRect& rect, const QString& text)
      : FFormat(format), FRect(rect), FText(text) {}
  void Paint(TPlexo2MetaGraphic& g) override;
  std::uint32_t FFormat;
  // Kept as recorded; Paint applies the font's ascent correction to a copy, so repeated plays do
  // not shift it further.
  TRect FRect;
  QString FText;
};

class TMetaTextOut : public TMetaRecord {
 public:
  TMetaTextOut(const TIntegers& tabPitch, const QString& text, int x, int y)
      : FTabPitch(tabPitch), FText(text), FX(x), FY(y) {}
  void Paint(TPlexo2MetaGraphic& g) override;
  // Used in Paint for measuring as well as drawing, so that the culling box fits the text with its
  // tabs.
  TIntegers FTabPitch;
  QString FText;
  int FX;
  int FY;
};

// Records that draw a shape through their points.
class TMetaShape : public TMetaRecord {
 public:
  explicit TMetaShape(const TPoints& points) : FPoints(points) {}
  void Paint(TPlexo2MetaGraphic& g) override;
  TPoints FPoints;

 protected:
  // Paint calls this after the NullPaint and region tests, so an override can draw without asking
  // again.
  virtual void Draw(TPlexo2CustomCanvas& canvas) = 0;
};

class TMetaPolygon : public TMetaShape {
 public:
  using TMetaShape::TMetaShape;

 protected:
  void Draw(TPlexo2CustomCanvas& canvas) override;
};

class TMetaPolyLine : public TMetaShape {
 public:
  using TMetaShape::TMetaShape;

 protected:
  void Draw(TPlexo2CustomCanvas& canvas) override;
};

class TMetaPolyBezier : public TMetaShape {
 public:
  TMetaPolyBezier(const TPoints& points, TPlexo2PolyBezierStyles style)
      : TMetaShape(points), FStyle(style) {}
  // Tested as bits: kPolyBezierFill selects the filled curve, without it the curve is drawn by
  // PolyBezier.
  TPlexo2PolyBezierStyles FStyle;

 protected:
  void Draw(TPlexo2CustomCanvas& canvas) override;
};

class TMetaPolyPolygon : public TMetaShape {
 public:
  TMetaPolyPolygon(const TPoints& points, const TIntegers& counts)
      : TMetaShape(points), FPolygonPointsCount(counts) {}
  // The counts divide FPoints in order: {4, 3} splits seven points into a four-sided figure and a
  // triangle.
  TIntegers FPolygonPointsCount;

 protected:
  void Draw(TPlexo2CustomCanvas& canvas) override;
};

class TMetaEllipse : public TMetaShape {
 public:
  using TMetaShape::TMetaShape;

 protected:
  void Draw(TPlexo2CustomCanvas& canvas) override;
};

class TMetaRectangle : public TMetaShape {
 public:
  using TMetaShape::TMetaShape;

 protected:
  void Draw(TPlexo2CustomCanvas& canvas) override;
};

class TMetaRoundRect : public TMetaShape {
 public:
  TMetaRoundRect(const TPoints& points, QPoint radius) : TMetaShape(points), FRadius(radius) {}
  // Kept apart from FPoints, so the radius has no part in the culling bounds.
  QPoint FRadius;

 protected:
  void Draw(TPlexo2CustomCanvas& canvas) override;
};

// The decoded image is held by a unique_ptr, so this record cannot be copied.
class TMetaStrechDraw : public TMetaRecord {
 public:
  TMetaStrechDraw(std::shared_ptr<const QByteArray> bmp, const TPoints& points)
      : FBMP(std::move(bmp)), FPoints(points) {}
  void Paint(TPlexo2MetaGraphic& g) override;
  std::shared_ptr<const QByteArray> FBMP;
  // At least three corners: the first two give the direction of the picture's edge, the first and
  // third are opposite corners.
  TPoints FPoints;
  std::unique_ptr<QImage> FRysunek;  // decoded on the first play
};

// An attribute outlasts its record and affects what is drawn afterwards. This is why TMetaUseLayer
// calls ReplayHiddenAttributes when painting resumes.
class TMetaTextColor : public TMetaRecordAttribute {
 public:
  explicit TMetaTextColor(TColorRef color) : FColor(color) {}
  void Paint(TPlexo2MetaGraphic& g) override;
  TColorRef FColor;
};

class TMetaTextAlign : public TMetaRecordAttribute {
 public:
  explicit TMetaTextAlign(int align) : FAlign(align) {}
  void Paint(TPlexo2MetaGraphic& g) override;
  int FAlign;
};

class TMetaUseBrush : public TMetaRecordAttribute {
 public:
  explicit TMetaUseBrush(const TLogBrush& brush) : RBrush(brush) {}
  void Paint(TPlexo2MetaGraphic& g) override;
  TLogBrush RBrush;
};

class TMetaUsePen : public TMetaRecordAttribute {
 public:
  explicit TMetaUsePen(const TLogPen& pen) : RPen(pen) {}
  void Paint(TPlexo2MetaGraphic& g) override;
  TLogPen RPen;
};

class TMetaUseExtPen : public TMetaRecordAttribute {
 public:
  explicit TMetaUseExtPen(const TExtLogPen& pen) : RPen(pen) {}
  void Paint(TPlexo2MetaGraphic& g) override;
  TExtLogPen RPen;
};

// Its Paint also works out the offset that TMetaDrawText and TMetaTextOut subtract, so it has to
// come before the text it applies to.
class TMetaUseFont : public TMetaRecordAttribute {
 public:
  explicit TMetaUseFont(const TLogFont& font) : RFont(font) {}
  void Paint(TPlexo2MetaGraphic& g) override;
  TLogFont RFont;
};

class TMetaUseROP : public TMetaRecordAttribute {
 public:
  explicit TMetaUseROP(int rop) : RROP(rop) {}
  void Paint(TPlexo2MetaGraphic& g) override;
  int RROP;
};

class TMetaUseLayer : public TMetaRecordAttribute {
 public:
  explicit TMetaUseLayer(const QString& symbol) : FSymbol(symbol) {}
  void Paint(TPlexo2MetaGraphic& g) override;
  // Paint sets this when the record itself switches painting off, not when painting was off
  // already, and does not clear it on a later play.
  bool FChangeNullPaint = false;
  QString FSymbol;
};

}  // namespace app
