#include "app/layout/elements/shape_elements.h"

#include "app/layout/attributes/graphic_attributes.h"
#include "app/layout/canvas/plexo2_scaler.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/layout_check.h"
#include "app/layout/units/geometry.h"

namespace app {

namespace {

// Key codes of the shapes.
constexpr int kShapePoints = 1;

TPlexo2MetaGraphic& RecorderOf(const TPaintParams& aPaintParams) {
  LAYOUT_CHECK(aPaintParams.MetaGraphic != nullptr);
  return *aPaintParams.MetaGraphic;
}

// Key `index` written under its shortest name with `values`.
bool ShapeParam(const TPlexo2BasicGraph& element, int index, const TVariants& given,
                QString& aSymbol, TVariants& values, bool& isNull) {
  aSymbol = element.ValueNameByID(index);
  values = given;
  isNull = false;
  return true;
}

int PenWidthOf(const TPlexo2GraphicElement& element) {
  auto* pen = dynamic_cast<TPlexo2Pen*>(element.AttributeByClass(&TPlexo2Pen::StaticClass()));
  return pen ? pen->Width() : 0;
}

bool HexDigitValue(QChar c, int& value) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9')
    value = u - u'0';
  else if (u >= u'a' && u <= u'f')
    value = u - u'a' + 10;
  else if (u >= u'A' && u <= u'F')
    value = u - u'A' + 10;
  else
    return false;
  return true;
}

}  // namespace

bool ShapeAcceptsAttribute(const TPlexo2GraphicAttribute* aAttribute, std::uint8_t kinds) {
  if (!aAttribute) return false;
  if ((kinds & sak_Pen) && dynamic_cast<const TPlexo2CustomPen*>(aAttribute)) return true;
  if ((kinds & sak_Brush) && dynamic_cast<const TPlexo2CustomBrush*>(aAttribute)) return true;
  if ((kinds & sak_Layer) && dynamic_cast<const TPlexo2CustomLayer*>(aAttribute)) return true;
  return false;
}

// --- polyline -------------------------------------------------------------------

bool TPlexo2PolyLine::AddAttribute(TPlexo2GraphicAttribute* aAttribute) {
  return ShapeAcceptsAttribute(aAttribute, sak_Pen | sak_Layer) &&
         TPlexo2SimpleGraphElement::AddAttribute(aAttribute);
}

bool TPlexo2PolyLine::AddParamValues(const QString& keyName, const TVariants& values) {
  if (TPlexo2SimpleGraphElement::AddParamValues(keyName, values)) return true;
  if (ValueIDByName(keyName) != kShapePoints) return false;
  SetXY(PointsOfValues(values));
  return true;
}

bool TPlexo2PolyLine::GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) {
  if (index != 1) return TPlexo2SimpleGraphElement::GetParamValues(index, aSymbol, values, isNull);
  return ShapeParam(*this, 1, ValuesOfPoints(FXY), aSymbol, values, isNull);
}

void TPlexo2PolyLine::Paint(TPaintParams& aPaintParams) {
  if (!CheckPaint(aPaintParams)) return;
  PaintAttributes(aPaintParams);
  RecorderOf(aPaintParams).PolyLine(FXY);
}

// --- polygon --------------------------------------------------------------------

bool TPlexo2Polygon::AddAttribute(TPlexo2GraphicAttribute* aAttribute) {
  return ShapeAcceptsAttribute(aAttribute, sak_Pen | sak_Brush | sak_Layer) &&
         TPlexo2SimpleGraphElement::AddAttribute(aAttribute);
}

bool TPlexo2Polygon::AddParamValues(const QString& keyName, const TVariants& values) {
  if (TPlexo2SimpleGraphElement::AddParamValues(keyName, values)) return true;
  if (ValueIDByName(keyName) != kShapePoints) return false;
  SetXY(PointsOfValues(values));
  return true;
}

bool TPlexo2Polygon::GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) {
  if (index != 1) return TPlexo2SimpleGraphElement::GetParamValues(index, aSymbol, values, isNull);
  return ShapeParam(*this, 1, ValuesOfPoints(FXY), aSymbol, values, isNull);
}

void TPlexo2Polygon::Paint(TPaintParams& aPaintParams) {
  if (!CheckPaint(aPaintParams)) return;
  PaintAttributes(aPaintParams);
  RecorderOf(aPaintParams).Polygon(FXY);
}

// --- poly-polygon ---------------------------------------------------------------

bool TPlexo2PolyPolygon::AddAttribute(TPlexo2GraphicAttribute* aAttribute) {
  return ShapeAcceptsAttribute(aAttribute, sak_Pen | sak_Brush | sak_Layer) &&
         TPlexo2SimpleGraphElement::AddAttribute(aAttribute);
}

bool TPlexo2PolyPolygon::AddParamValues(const QString& keyName, const TVariants& values) {
  if (TPlexo2SimpleGraphElement::AddParamValues(keyName, values)) return true;
  switch (ValueIDByName(keyName)) {
    case kShapePoints:
      SetXY(PointsOfValues(values));
      return true;
    case 2:
      FPolygonsPointCount.clear();
      for (const QVariant& v : values) FPolygonsPointCount.append(v.toInt());
      Exclude(bgs_transform);
      return true;
    default:
      return false;
  }
}

TPlexo2BasicGraph* TPlexo2PolyPolygon::GetDuplicate(bool aCopy) {
  TPlexo2BasicGraph* result = TPlexo2SimpleGraphElement::GetDuplicate(aCopy);
  if (result != this)
    static_cast<TPlexo2PolyPolygon*>(result)->FPolygonsPointCount = FPolygonsPointCount;
  return result;
}

bool TPlexo2PolyPolygon::GetParamValues(int index, QString& aSymbol, TVariants& values,
                                        bool& isNull) {
  if (index == 1) return ShapeParam(*this, 1, ValuesOfPoints(FXY), aSymbol, values, isNull);
  if (index == 2) {
    TVariants counts;
    for (int c : FPolygonsPointCount) counts.append(c);
    return ShapeParam(*this, 2, counts, aSymbol, values, isNull);
  }
  return TPlexo2SimpleGraphElement::GetParamValues(index, aSymbol, values, isNull);
}

void TPlexo2PolyPolygon::Paint(TPaintParams& aPaintParams) {
  if (!CheckPaint(aPaintParams)) return;
  PaintAttributes(aPaintParams);
  RecorderOf(aPaintParams).PolyPolygon(FPolygonsPointCount, FXY);
}

// --- Bézier curve ---------------------------------------------------------------

bool TPlexo2PolyBezier::AddAttribute(TPlexo2GraphicAttribute* aAttribute) {
  return ShapeAcceptsAttribute(aAttribute, sak_Pen | sak_Brush | sak_Layer) &&
         TPlexo2SimpleGraphElement::AddAttribute(aAttribute);
}

bool TPlexo2PolyBezier::AddParamValues(const QString& keyName, const TVariants& values) {
  switch (ValueIDByName(keyName)) {
    case kShapePoints:
      SetXY(PointsOfValues(values));
      return true;
    case 2: {
      FStyle = 0;
      bool accepted = true;
      for (const QVariant& v : values) {
        bool isNumber = IsNumberValue(v);
        int n = isNumber ? v.toInt() : 0;
        if (!isNumber) n = v.toString().trimmed().toInt(&isNumber, 10);
        if (isNumber) {
          // Ordinals of the set's members; only the first one exists.
          if (n == pbs_Fill) FStyle |= kPolyBezierFill;
          if (n < 0 || n > 7) accepted = false;
        } else if (v.toString().compare(u"FILL", Qt::CaseInsensitive) == 0) {
          FStyle |= kPolyBezierFill;
        } else {
          accepted = false;
        }
      }
      Exclude(bgs_transform);
      return accepted;
    }
    default:
      return TPlexo2SimpleGraphElement::AddParamValues(keyName, values);
  }
}

TPlexo2BasicGraph* TPlexo2PolyBezier::GetDuplicate(bool aCopy) {
  TPlexo2BasicGraph* result = TPlexo2SimpleGraphElement::GetDuplicate(aCopy);
  if (result != this) static_cast<TPlexo2PolyBezier*>(result)->FStyle = FStyle;
  return result;
}

bool TPlexo2PolyBezier::GetParamValues(int index, QString& aSymbol, TVariants& values,
                                       bool& isNull) {
  if (index == 1) return ShapeParam(*this, 1, ValuesOfPoints(FXY), aSymbol, values, isNull);
  if (index == 2) {
    // The member by its word, which every reader takes as the filled
    // style; the number of the set (1) would read back as no member.
    ShapeParam(*this, 2, {QStringLiteral("FILL")}, aSymbol, values, isNull);
    isNull = (FStyle & kPolyBezierFill) == 0;
    return true;
  }
  return TPlexo2SimpleGraphElement::GetParamValues(index, aSymbol, values, isNull);
}

void TPlexo2PolyBezier::Paint(TPaintParams& aPaintParams) {
  if (!CheckPaint(aPaintParams)) return;
  PaintAttributes(aPaintParams);
  RecorderOf(aPaintParams).PolyBezier(FXY, FStyle);
}

// --- rectangles in general --------------------------------------------------------

TRect TPlexo2RectCustom::GetRect(TPaintParams&, bool) {
  if (FXY.size() >= 3) return PointsBoundsRect(FXY);
  if (FXY.size() == 2) return RectOfFirstTwo(FXY);
  return FXY.isEmpty() ? TRect() : PointsBoundsRect(FXY);
}

TPoints TPlexo2RectCustom::GetPoints(TPaintParams& aPaintParams, bool aUseTransformate, bool) {
  if (FXY.size() >= 3)
    return TPlexo2SimpleGraphElement::GetPoints(aPaintParams, aUseTransformate, false);
  if (FXY.size() < 2) return FXY;
  // The outline includes the pen.
  const int w = PenWidthOf(*this);
  const TRect r{FXY[0].x() - w, FXY[0].y() - w, FXY[1].x() + w, FXY[1].y() + w};
  return RectToPoints(r, false);
}

void TPlexo2RectCustom::Rotate(QPoint aRotatePoint, int aAngle) {
  if (FXY.size() == 2) FXY = RectToPoints(RectOfFirstTwo(FXY), true);
  TPlexo2SimpleGraphElement::Rotate(aRotatePoint, aAngle);
}

bool TPlexo2RectCustom::ReadPoints(int code, int pointsCode, const TVariants& values) {
  if (code != pointsCode) return false;
  SetXY(PointsOfValues(values));
  return true;
}

// --- rectangle ------------------------------------------------------------------

bool TPlexo2Rectangle::AddAttribute(TPlexo2GraphicAttribute* aAttribute) {
  return ShapeAcceptsAttribute(aAttribute, sak_Pen | sak_Brush | sak_Layer) &&
         TPlexo2RectCustom::AddAttribute(aAttribute);
}

bool TPlexo2Rectangle::AddParamValues(const QString& keyName, const TVariants& values) {
  if (TPlexo2RectCustom::AddParamValues(keyName, values)) return true;
  return ReadPoints(ValueIDByName(keyName), kShapePoints, values);
}

bool TPlexo2Rectangle::GetParamValues(int index, QString& aSymbol, TVariants& values,
                                      bool& isNull) {
  if (index != 1) return TPlexo2RectCustom::GetParamValues(index, aSymbol, values, isNull);
  return ShapeParam(*this, 1, ValuesOfPoints(FXY), aSymbol, values, isNull);
}

void TPlexo2Rectangle::Paint(TPaintParams& aPaintParams) {
  if (!CheckPaint(aPaintParams)) return;
  PaintAttributes(aPaintParams);
  // Without two corners there is no rectangle to draw.
  if (FXY.size() < 2) return;
  if (FXY.size() < 3)
    RecorderOf(aPaintParams).Rectangle(FXY.mid(0, 2));
  else
    RecorderOf(aPaintParams).Polygon(FXY);
}

// --- rounded rectangle -------------------------------------------------------------

bool TPlexo2RoundRect::AddAttribute(TPlexo2GraphicAttribute* aAttribute) {
  return ShapeAcceptsAttribute(aAttribute, sak_Pen | sak_Brush | sak_Layer) &&
         TPlexo2RectCustom::AddAttribute(aAttribute);
}

bool TPlexo2RoundRect::AddParamValues(const QString& keyName, const TVariants& values) {
  if (TPlexo2RectCustom::AddParamValues(keyName, values)) return true;
  const int code = ValueIDByName(keyName);
  if (ReadPoints(code, kShapePoints, values)) return true;
  if (code != 2) return false;
  FRadius.setX(values.value(0).toInt());
  if (values.size() > 1) FRadius.setY(values[1].toInt());
  Exclude(bgs_transform);
  return true;
}

TPlexo2BasicGraph* TPlexo2RoundRect::GetDuplicate(bool aCopy) {
  TPlexo2BasicGraph* result = TPlexo2RectCustom::GetDuplicate(aCopy);
  if (result != this) static_cast<TPlexo2RoundRect*>(result)->FRadius = FRadius;
  return result;
}

bool TPlexo2RoundRect::GetParamValues(int index, QString& aSymbol, TVariants& values,
                                      bool& isNull) {
  if (index == 1) return ShapeParam(*this, 1, ValuesOfPoints(FXY), aSymbol, values, isNull);
  if (index == 2) return ShapeParam(*this, 2, {FRadius.x(), FRadius.y()}, aSymbol, values, isNull);
  return TPlexo2RectCustom::GetParamValues(index, aSymbol, values, isNull);
}

void TPlexo2RoundRect::Paint(TPaintParams& aPaintParams) {
  if (!CheckPaint(aPaintParams)) return;
  PaintAttributes(aPaintParams);
  if (FXY.size() < 2) return;
  RecorderOf(aPaintParams).RoundRect(FXY.mid(0, 2), FRadius);
}

// --- ellipse --------------------------------------------------------------------

bool TPlexo2Ellipse::AddAttribute(TPlexo2GraphicAttribute* aAttribute) {
  return ShapeAcceptsAttribute(aAttribute, sak_Pen | sak_Brush | sak_Layer) &&
         TPlexo2RectCustom::AddAttribute(aAttribute);
}

bool TPlexo2Ellipse::AddParamValues(const QString& keyName, const TVariants& values) {
  if (TPlexo2RectCustom::AddParamValues(keyName, values)) return true;
  return ReadPoints(ValueIDByName(keyName), kShapePoints, values);
}

bool TPlexo2Ellipse::GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) {
  if (index != 1) return TPlexo2RectCustom::GetParamValues(index, aSymbol, values, isNull);
  return ShapeParam(*this, 1, ValuesOfPoints(FXY), aSymbol, values, isNull);
}

void TPlexo2Ellipse::Paint(TPaintParams& aPaintParams) {
  if (!CheckPaint(aPaintParams)) return;
  PaintAttributes(aPaintParams);
  if (FXY.size() < 2) return;
  // A turned ellipse is drawn as its turned bounding rectangle.
  if (FXY.size() < 3)
    RecorderOf(aPaintParams).Ellipse(FXY.mid(0, 2));
  else
    RecorderOf(aPaintParams).Polygon(FXY);
}

// --- bitmap ---------------------------------------------------------------------

bool TPlexo2Bitmap::AddAttribute(TPlexo2GraphicAttribute* aAttribute) {
  return ShapeAcceptsAttribute(aAttribute, sak_Layer) &&
         TPlexo2RectCustom::AddAttribute(aAttribute);
}

bool TPlexo2Bitmap::AddParamValues(const QString& keyName, const TVariants& values) {
  switch (ValueIDByName(keyName)) {
    case kShapePoints:
      SetXY(PointsOfValues(values));
      return true;
    case 2: {
      QByteArray bytes = FBMP ? *FBMP : QByteArray();
      for (const QVariant& v : values) {
        QString text = v.toString();
        text.remove(u' ');
        for (qsizetype i = 0; i + 1 < text.size(); i += 2) {
          int high = 0;
          int low = 0;
          if (!HexDigitValue(text[i], high) || !HexDigitValue(text[i + 1], low)) break;
          bytes.append(static_cast<char>(high * 16 + low));
        }
      }
      FBMP = std::make_shared<const QByteArray>(bytes);
      Exclude(bgs_transform);
      return true;
    }
    case 3:
      FIB = values.value(0).toInt();
      return true;
    default:
      return TPlexo2RectCustom::AddParamValues(keyName, values);
  }
}

TPlexo2BasicGraph* TPlexo2Bitmap::GetDuplicate(bool aCopy) {
  TPlexo2BasicGraph* result = TPlexo2RectCustom::GetDuplicate(aCopy);
  if (aCopy) {
    auto* copy = static_cast<TPlexo2Bitmap*>(result);
    copy->FBMP = FBMP;
    copy->FIB = FIB;
  }
  return result;
}

bool TPlexo2Bitmap::GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) {
  switch (index) {
    case 1:
      return ShapeParam(*this, 1, ValuesOfPoints(FXY), aSymbol, values, isNull);
    case 2:
      return ShapeParam(*this, 2,
                        {QString::fromLatin1((FBMP ? *FBMP : QByteArray()).toHex().toUpper())},
                        aSymbol, values, isNull);
    case 3:
      return ShapeParam(*this, 3, {FIB}, aSymbol, values, isNull);
    default:
      return TPlexo2RectCustom::GetParamValues(index, aSymbol, values, isNull);
  }
}

std::shared_ptr<const QByteArray> TPlexo2Bitmap::ImageBytes() const {
  // An element with an ID shows the image of the bitmap that its image
  // number names, when the design has one with bytes.
  if (ID() != 0 && FIB != 0 && FIB != ID() && FormulDesign())
    if (auto* source = dynamic_cast<TPlexo2Bitmap*>(FormulDesign()->GetElementByID(FIB));
        source && source->FBMP && !source->FBMP->isEmpty())
      return source->FBMP;
  return FBMP;
}

void TPlexo2Bitmap::Paint(TPaintParams& aPaintParams) {
  if (!CheckPaint(aPaintParams)) return;
  PaintAttributes(aPaintParams);
  // Without any bytes there is no image (and nothing that could fail).
  const std::shared_ptr<const QByteArray> bytes = ImageBytes();
  if (FXY.size() <= 1 || !bytes || bytes->isEmpty()) return;
  const TPoints corners = FXY.size() == 2 ? RectToPoints(RectOfFirstTwo(FXY), false) : FXY;
  RecorderOf(aPaintParams).StrechDraw(corners, bytes);
}

// --- field rectangle --------------------------------------------------------------

bool TPlexo2FieldRectangle::AddAttribute(TPlexo2GraphicAttribute* aAttribute) {
  return ShapeAcceptsAttribute(aAttribute, sak_Layer) &&
         TPlexo2SimpleElement::AddAttribute(aAttribute);
}

bool TPlexo2FieldRectangle::AddParamValues(const QString& keyName, const TVariants& values) {
  if (TPlexo2SimpleElement::AddParamValues(keyName, values)) return true;
  switch (ValueIDByName(keyName)) {
    case kShapePoints:
      SetXY(PointsOfValues(values));
      return true;
    case 2: {
      TPoints points = PointsOfValues(values);
      if (points.size() == 2) points = RectToPoints(RectOfFirstTwo(points), false);
      SetXY(points);
      return true;
    }
    case 3:
      FFieldSymbol = values.first().toString();
      return true;
    default:
      return false;
  }
}

bool TPlexo2FieldRectangle::GetParamValues(int index, QString& aSymbol, TVariants& values,
                                           bool& isNull) {
  if (index == 1) return ShapeParam(*this, 1, ValuesOfPoints(FXY), aSymbol, values, isNull);
  if (index == 2) return ShapeParam(*this, 3, {FFieldSymbol}, aSymbol, values, isNull);
  return TPlexo2SimpleElement::GetParamValues(index, aSymbol, values, isNull);
}

TPoints TPlexo2FieldRectangle::GetPoints(TPaintParams&, bool, bool aOnlyRect) {
  TPoints points = FXY;
  const int w = PenWidthOf(*this);
  if (!aOnlyRect || w == 0 || points.isEmpty()) return points;
  const QPoint centre = PointsCenter(points);
  for (QPoint& p : points) {
    if (p.x() < centre.x()) p.rx() -= w;
    if (p.x() > centre.x()) p.rx() += w;
    if (p.y() < centre.y()) p.ry() -= w;
    if (p.y() > centre.y()) p.ry() += w;
  }
  return points;
}

void TPlexo2FieldRectangle::UpdateTextAndParam(TPaintParams& aPaintParams) {
  if (ID() == 0 || HasState(bgs_NoTextChange)) return;
  QString text;
  if (!FormulDesign() || !FormulDesign()->GetTempTextForElement(this, aPaintParams.FormulDataID,
                                                                aPaintParams.PanelID, text))
    text.clear();
  SetText(text);
}

void TPlexo2FieldRectangle::SetText(const QString& value) {
  if (value == FText) return;
  FText = value;
  Exclude(bgs_transform);
}

bool TPlexo2FieldRectangle::Transform(TPaintParams& aPaintParams) {
  const bool laidOut = HasState(bgs_transform);
  const bool result = TPlexo2SimpleElement::Transform(aPaintParams);
  if (laidOut) return result;
  // The highlight's own pen and brush, which no layout gives a field.
  auto* pen = dynamic_cast<TPlexo2Pen*>(AttributeByClass(&TPlexo2Pen::StaticClass()));
  if (!pen) {
    TPlexo2Ref<TPlexo2Pen> created(new TPlexo2Pen());
    TPlexo2GraphicElement::AddAttribute(created.get());
    pen = created.get();
  }
  auto* brush = dynamic_cast<TPlexo2Brush*>(AttributeByClass(&TPlexo2Brush::StaticClass()));
  if (!brush) {
    TPlexo2Ref<TPlexo2Brush> created(new TPlexo2Brush());
    TPlexo2GraphicElement::AddAttribute(created.get());
    brush = created.get();
  }
  if (VisibleMouseFrame()) {
    brush->SetStyle(bsSolid);
    brush->SetColor(0x00FFFF);
    pen->SetColor(0);
    pen->SetStyle(PenStyleBit(psDash) | PenStyleBit(psGEOMETRIC));
    // Two device pixels, whatever the zoom.
    pen->SetWidth(aPaintParams.Scaler ? aPaintParams.Scaler->PixToLog(QPoint(2, 0)).x() : 2);
    pen->Exclude(bgs_transform);
  }
  TransformAttributes(aPaintParams);
  return result;
}

void TPlexo2FieldRectangle::Paint(TPaintParams& aPaintParams) {
  if (!VisibleMouseFrame() && !VisibleCalcFrame() && !VisibleDataRequiredFrame()) return;
  if (!Transform(aPaintParams) || !CheckPaint(aPaintParams)) return;
  PaintAttributes(aPaintParams);
  TPlexo2MetaGraphic& recorder = RecorderOf(aPaintParams);
  // Two passes of "pen and not destination" leave pen and destination: a
  // yellow highlight under which black print stays black.
  recorder.UseROP(R2_MASKPENNOT);
  recorder.Polygon(FXY);
  recorder.Polygon(FXY);
  // Back to plain drawing, so that what is recorded next is not inverted.
  recorder.UseROP(R2_COPYPEN);
}

}  // namespace app
