#pragma once
// The shapes of a layout: lines, polygons, groups of polygons, Bézier
// curves, rectangles, rounded rectangles, ellipses and bitmaps, and the
// field rectangle (the hot area of a data field that shows a highlight
// while the pointer is over it). Each keeps its geometry in its points and
// records itself with its pen, brush and layer.
#include <QByteArray>
#include <memory>

#include "app/layout/elements/simple_elements.h"
#include "app/layout/metafile/meta_graphic.h"

namespace app {

// Which attribute kinds a shape draws with.
enum TShapeAttributeKind : std::uint8_t { sak_Pen = 1, sak_Brush = 2, sak_Layer = 4 };
bool ShapeAcceptsAttribute(const TPlexo2GraphicAttribute* aAttribute, std::uint8_t kinds);

class TPlexo2PolyLine : public TPlexo2SimpleGraphElement {
 public:
  PLEXO2_CLASS(TPlexo2PolyLine)
  bool AddAttribute(TPlexo2GraphicAttribute* aAttribute) override;
  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  void Paint(TPaintParams& aPaintParams) override;
};

class TPlexo2Polygon : public TPlexo2SimpleGraphElement {
 public:
  PLEXO2_CLASS(TPlexo2Polygon)
  bool AddAttribute(TPlexo2GraphicAttribute* aAttribute) override;
  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  void Paint(TPaintParams& aPaintParams) override;
};

class TPlexo2PolyPolygon : public TPlexo2SimpleGraphElement {
 public:
  PLEXO2_CLASS(TPlexo2PolyPolygon)
  const TIntegers& PolygonsPointCount() const { return FPolygonsPointCount; }

  bool AddAttribute(TPlexo2GraphicAttribute* aAttribute) override;
  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  TPlexo2BasicGraph* GetDuplicate(bool aCopy) override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  void Paint(TPaintParams& aPaintParams) override;

 private:
  TIntegers FPolygonsPointCount;
};

class TPlexo2PolyBezier : public TPlexo2SimpleGraphElement {
 public:
  PLEXO2_CLASS(TPlexo2PolyBezier)
  TPlexo2PolyBezierStyles Style() const { return FStyle; }
  void SetStyle(TPlexo2PolyBezierStyles v) { FStyle = v; }

  bool AddAttribute(TPlexo2GraphicAttribute* aAttribute) override;
  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  TPlexo2BasicGraph* GetDuplicate(bool aCopy) override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  void Paint(TPaintParams& aPaintParams) override;

 private:
  TPlexo2PolyBezierStyles FStyle = 0;
};

// Two points are the corners; after a turn the element holds its outline
// and is drawn as a polygon.
class TPlexo2RectCustom : public TPlexo2SimpleGraphElement {
 public:
  TPoints GetPoints(TPaintParams& aPaintParams, bool aUseTransformate, bool aOnlyRect) override;
  TRect GetRect(TPaintParams& aPaintParams, bool aUseTransformate) override;
  void Rotate(QPoint aRotatePoint, int aAngle) override;

 protected:
  // The key code of the points and their writing, shared by the four shapes.
  bool ReadPoints(int code, int pointsCode, const TVariants& values);
};

class TPlexo2Rectangle : public TPlexo2RectCustom {
 public:
  PLEXO2_CLASS(TPlexo2Rectangle)
  bool AddAttribute(TPlexo2GraphicAttribute* aAttribute) override;
  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  void Paint(TPaintParams& aPaintParams) override;
};

class TPlexo2RoundRect : public TPlexo2RectCustom {
 public:
  PLEXO2_CLASS(TPlexo2RoundRect)
  QPoint Radius() const { return FRadius; }
  void SetRadius(QPoint v) { FRadius = v; }

  bool AddAttribute(TPlexo2GraphicAttribute* aAttribute) override;
  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  TPlexo2BasicGraph* GetDuplicate(bool aCopy) override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  void Paint(TPaintParams& aPaintParams) override;

 private:
  QPoint FRadius;
};

class TPlexo2Ellipse : public TPlexo2RectCustom {
 public:
  PLEXO2_CLASS(TPlexo2Ellipse)
  bool AddAttribute(TPlexo2GraphicAttribute* aAttribute) override;
  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  void Paint(TPaintParams& aPaintParams) override;
};

class TPlexo2Bitmap : public TPlexo2RectCustom {
 public:
  PLEXO2_CLASS(TPlexo2Bitmap)
  // The bytes of a bitmap file; shared by copies.
  std::shared_ptr<const QByteArray> BMP() const { return FBMP; }
  void SetBMP(std::shared_ptr<const QByteArray> v) { FBMP = std::move(v); }
  int IB() const { return FIB; }

  bool AddAttribute(TPlexo2GraphicAttribute* aAttribute) override;
  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  TPlexo2BasicGraph* GetDuplicate(bool aCopy) override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  void Paint(TPaintParams& aPaintParams) override;

 private:
  std::shared_ptr<const QByteArray> ImageBytes() const;

  std::shared_ptr<const QByteArray> FBMP;
  int FIB = 0;
};

class TPlexo2FieldRectangle : public TPlexo2SimpleElement {
 public:
  PLEXO2_CLASS(TPlexo2FieldRectangle)
  QString FieldSymbol() const { return FFieldSymbol; }
  void SetFieldSymbol(const QString& v) { FFieldSymbol = v; }
  bool VisibleCalcFrame() const { return false; }
  bool VisibleDataRequiredFrame() const { return false; }
  // The temporary text "mf" is the pointer resting on the field.
  bool VisibleMouseFrame() const { return FText == u"mf"; }

  bool AddAttribute(TPlexo2GraphicAttribute* aAttribute) override;
  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  TPoints GetPoints(TPaintParams& aPaintParams, bool aUseTransformate, bool aOnlyRect) override;
  void Paint(TPaintParams& aPaintParams) override;
  bool Transform(TPaintParams& aPaintParams) override;
  void UpdateTextAndParam(TPaintParams& aPaintParams) override;
  QString GetText() const override { return FText; }
  void SetText(const QString& value) override;

 private:
  QString FFieldSymbol;
  QString FText;
};

}  // namespace app
