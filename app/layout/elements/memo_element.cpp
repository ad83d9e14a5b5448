#include <cmath>
#include <iterator>

#include "app/framework/util/text/text_routines.h"
#include "app/layout/attributes/graphic_attributes.h"
#include "app/layout/canvas/layout_canvas.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/elements/text_elements.h"
#include "app/layout/layout_check.h"
#include "app/layout/metafile/meta_graphic.h"
#include "app/layout/units/geometry.h"

namespace app {

namespace {

// Key codes of the memo, and the first codes of its two kinds of words.
enum : int {
  kMemoRect = 1,
  kMemoText = 2,
  kMemoAngle = 3,
  kMemoFontHeight = 4,
  kMemoLinesCount = 5,
  kMemoMaxLines = 6,
  kMemoMaxChars = 7,
  kMemoAlign = 8,
  kMemoMarginLeft = 9,
  kMemoMarginRight = 10,
  kMemoMarginLeftType = 11,
  kMemoMarginRightType = 12,
  kMemoDecChar = 13,
  kMemoHide = 14,
  kMemoWordLeft = 21,
  kMemoWordMarginFloat = 31
};

// The writing order of the keys.
constexpr int kMemoWritten[] = {kMemoRect,           kMemoText,
                                kMemoAngle,          kMemoFontHeight,
                                kMemoLinesCount,     kMemoMaxLines,
                                kMemoMaxChars,       kMemoAlign,
                                kMemoMarginLeftType, kMemoMarginRightType,
                                kMemoMarginLeft,     kMemoMarginRight,
                                kMemoDecChar,        kMemoHide};

int MemoMeasure(const TPlexo2CustomCanvas& canvas, const QString& text) {
  return Plexo2MeasuredWidth(canvas, text);
}

// The natural average character width of the font record at its height.
int NaturalAverageWidth(TPlexo2CustomCanvas& canvas, TLogFont logFont) {
  logFont.lfWidth = 0;
  canvas.UseLogFont(logFont);
  return canvas.GetTextMetrics().tmAveCharWidth;
}

}  // namespace

TPlexo2MemoElement::TPlexo2MemoElement(TPlexo2FormulDesign* aDesigner)
    : FDecimalChar(GetDefaultFormatSettings().DecimalSeparator) {
  SetFormulDesign(aDesigner);
}

void TPlexo2MemoElement::SetAlign(TPlexo2TextAlign value) {
  if (value == FAlign) return;
  FAlign = value;
  Exclude(bgs_transform);
}

void TPlexo2MemoElement::SetAngle(int value) {
  if (value == FAngle) return;
  FAngle = value;
  Exclude(bgs_transform);
}

void TPlexo2MemoElement::SetDefLineCount(int value) {
  FDefLineCount = value;
  Exclude(bgs_transform);
}

void TPlexo2MemoElement::SetFontHeight(int value) {
  FFontHeight = value;
  Exclude(bgs_transform);
}

void TPlexo2MemoElement::SetMargin(TPlexo2Margins m, int value) {
  FMargin[m] = value;
  Exclude(bgs_transform);
}

void TPlexo2MemoElement::SetMarginType(TPlexo2Margins m, TPlexo2TextMargin value) {
  FMarginType[m] = value;
  Exclude(bgs_transform);
}

TIntegers TPlexo2MemoElement::GetArrayPitch(int indexLine) const {
  if (indexLine < 0 || indexLine >= static_cast<int>(FTabPitch.size())) return {};
  return FTabPitch[static_cast<size_t>(indexLine)];
}

QPoint TPlexo2MemoElement::GetLinePosition(int indexLine) const {
  if (indexLine < 0 || indexLine >= PStart.size()) return {};
  return PStart[indexLine];
}

void TPlexo2MemoElement::SetText(const QString& value) {
  TPlexo2TextElement::SetText(value);
  if (value == FOrgText) return;
  FText = Plexo2SplitLines(value);
  // A value from a document that ends with a break has an empty last line.
  if (value.endsWith(u'\n') || value.endsWith(u'\r')) FText.append(QString());
  FOrgText = value;
  Exclude(bgs_transform);
}

bool TPlexo2MemoElement::AddParamValues(const QString& keyName, const TVariants& values) {
  const int code = ValueIDByName(keyName);
  if (!values.isEmpty()) {
    const QVariant& first = values.first();
    switch (code) {
      case kMemoRect:
        SetXY(PointsOfValues(values));
        return true;
      case kMemoText:
        FOrgText = first.toString();
        FText = Plexo2SplitLines(FOrgText);
        return true;
      case kMemoAngle:
        SetAngle(first.toInt());
        return true;
      case kMemoFontHeight:
        SetFontHeight(first.toInt());
        return true;
      case kMemoLinesCount:
        SetDefLineCount(first.toInt());
        return true;
      case kMemoMaxLines:
        FMaxLines = first.toInt();
        return true;
      case kMemoMaxChars:
        FMaxChars = first.toInt();
        return true;
      case kMemoAlign: {
        const int ordinal = OrdinalOf(first, kMemoWordLeft);
        if (ordinal < ata_Left || ordinal > ata_Decimal) return false;
        SetAlign(static_cast<TPlexo2TextAlign>(ordinal));
        return true;
      }
      case kMemoMarginLeft:
        SetMargin(mLeft, first.toInt());
        return true;
      case kMemoMarginRight:
        SetMargin(mRight, first.toInt());
        return true;
      case kMemoMarginLeftType:
      case kMemoMarginRightType: {
        const int ordinal = OrdinalOf(first, kMemoWordMarginFloat);
        if (ordinal < atm_Float || ordinal > atm_Fixed) return false;
        SetMarginType(code == kMemoMarginLeftType ? mLeft : mRight,
                      static_cast<TPlexo2TextMargin>(ordinal));
        return true;
      }
      case kMemoDecChar: {
        const QString text = first.toString();
        if (!text.isEmpty()) FDecimalChar = text.front();
        Exclude(bgs_transform);
        return true;
      }
      case kMemoHide:
        SetHideFilter(first.toString());
        return true;
      default:
        break;
    }
  }
  return TPlexo2TextElement::AddParamValues(keyName, values);
}

TPlexo2BasicGraph* TPlexo2MemoElement::GetDuplicate(bool aCopy) {
  TPlexo2BasicGraph* result = TPlexo2TextElement::GetDuplicate(aCopy);
  if (result != this) static_cast<TPlexo2MemoElement*>(result)->FDecimalChar = FDecimalChar;
  return result;
}

bool TPlexo2MemoElement::GetParamValues(int index, QString& aSymbol, TVariants& values,
                                        bool& isNull) {
  constexpr int count = static_cast<int>(std::size(kMemoWritten));
  if (index < 1 || index > count)
    return TPlexo2TextElement::GetParamValues(index, aSymbol, values, isNull);
  const int code = kMemoWritten[index - 1];
  aSymbol = ValueNameByID(code);
  isNull = false;
  values.clear();
  switch (code) {
    case kMemoRect:
      values = ValuesOfPoints(FXY);
      break;
    case kMemoText:
      values.append(TextForWriting(GetText()));
      break;
    case kMemoAngle:
      values.append(FAngle);
      break;
    case kMemoFontHeight:
      values.append(FFontHeight);
      break;
    case kMemoLinesCount:
      values.append(FDefLineCount);
      break;
    case kMemoMaxLines:
      values.append(FMaxLines);
      break;
    case kMemoMaxChars:
      values.append(FMaxChars);
      break;
    case kMemoAlign:
      values.append(static_cast<int>(FAlign));
      break;
    case kMemoMarginLeftType:
      values.append(static_cast<int>(FMarginType[mLeft]));
      break;
    case kMemoMarginRightType:
      values.append(static_cast<int>(FMarginType[mRight]));
      break;
    case kMemoMarginLeft:
      values.append(FMargin[mLeft]);
      break;
    case kMemoMarginRight:
      values.append(FMargin[mRight]);
      break;
    case kMemoDecChar:
      values.append(QString(FDecimalChar));
      break;
    default:
      values.append(HideFilter());
      isNull = !FHideFilters.Exists();
      break;
  }
  return true;
}

int TPlexo2MemoElement::FitText(TPlexo2CustomCanvas& canvas, TLogFont& logFont, const QString& s,
                                int maxW) {
  if (s.isEmpty()) return 0;
  // A memo is only ever condensed: the fit starts from the width in force.
  logFont.lfWidth = canvas.GetTextMetrics().tmAveCharWidth;
  canvas.UseLogFont(logFont);
  int tw = std::max(1, MemoMeasure(canvas, s));
  if (maxW < tw) {
    const int width = static_cast<int>(static_cast<double>(maxW) / tw * logFont.lfWidth);
    if (width != logFont.lfWidth) {
      logFont.lfWidth = std::max(1, width);
      canvas.UseLogFont(logFont);
      tw = std::max(1, MemoMeasure(canvas, s));
    }
  }
  while (maxW < tw && logFont.lfWidth > 1) {
    const int width = static_cast<int>(static_cast<double>(maxW) / tw * logFont.lfWidth);
    logFont.lfWidth = std::max(1, std::min(width, logFont.lfWidth - 1));
    canvas.UseLogFont(logFont);
    tw = std::max(1, MemoMeasure(canvas, s));
  }
  return tw;
}

void TPlexo2MemoElement::LayOut(TPlexo2CustomCanvas& canvas, int w, int h) {
  const int lines = static_cast<int>(FText.size());
  QString t;
  if (lines == 1) t = FText.first();
  if (lines > 1)
    for (const QString& line : FText) t += line + QStringLiteral("\r\n");

  TPlexo2TextAlign align = FAlign;
  if (align == ata_Decimal && lines > 1) align = ata_Right;
  int ml = FMargin[mLeft];
  int mr = FMargin[mRight];
  if (FDefLineCount == 0) FDefLineCount = 1;
  double lineHeight = static_cast<double>(h) / FDefLineCount;

  TLogFont logFont;
  if (!t.isEmpty()) {
    BuildLogFont(FFontHeight != 0 ? FFontHeight : static_cast<int>(lineHeight), logFont);
    if (lines > FDefLineCount) {
      lineHeight = lineHeight * FDefLineCount / lines;
      logFont.lfHeight =
          static_cast<int>(static_cast<double>(FDefLineCount) / lines * logFont.lfHeight);
    }
    // The natural width of the font at its final height.
    logFont.lfWidth = NaturalAverageWidth(canvas, logFont);
    canvas.UseLogFont(logFont);
  }

  const bool fixedLeft = FMarginType[mLeft] == atm_Fixed;
  const bool fixedRight = FMarginType[mRight] == atm_Fixed;
  QString integerPart;
  int tw = 0;
  switch (align) {
    case ata_Decimal: {
      const QString tail = DecimalTail(t, {FDecimalChar, u':'});
      integerPart = t.left(t.size() - tail.size());
      ml = 0;
      if (!t.isEmpty()) {
        logFont.lfWidth = NaturalAverageWidth(canvas, logFont);
        canvas.UseLogFont(logFont);
      }
      const int wD = tail.isEmpty() ? 0 : MemoMeasure(canvas, tail);
      const int wI = MemoMeasure(canvas, integerPart);
      if (wI + wD > w) mr = static_cast<int>(std::lround(static_cast<double>(wD) * w / (wI + wD)));
      tw = FitText(canvas, logFont, integerPart, w - mr);
      if (!tail.isEmpty()) tw = FitText(canvas, logFont, tail, ml + mr);
      break;
    }
    case ata_Right:
      tw = FitText(canvas, logFont, t, w);
      break;
    default:
      tw = FitText(canvas, logFont, t, w - (fixedLeft ? ml : 0) - (fixedRight ? mr : 0));
      break;
  }

  // Floating margins give way to a text that does not fit between them.
  auto adjust = [&](TPlexo2Margins side) {
    int& margin = side == mLeft ? ml : mr;
    if (FMargin[side] <= 0 || FMarginType[side] == atm_Fixed) return;
    if (w - (ml + mr) < tw) margin = std::max(0, margin - (tw - (w - ml - mr)));
  };
  switch (align) {
    case ata_Right:
      adjust(mLeft);
      adjust(mRight);
      break;
    case ata_Center:
      if (!fixedLeft && !fixedRight && w - (ml + mr) < tw && ml + mr > 0) {
        const int excess = tw - (w - ml - mr);
        ml = std::max(0, ml - excess / 2);
        mr = std::max(0, mr - (excess - excess / 2));
      }
      adjust(mLeft);
      adjust(mRight);
      break;
    default:
      adjust(mRight);
      adjust(mLeft);
      break;
  }

  if (!t.isEmpty()) StoreInternalFont(logFont);

  FTabPitch.assign(static_cast<size_t>(lines), TIntegers());
  PStart = TPoints(std::max(1, lines), FXY.first());
  for (int i = 0; i < lines; ++i) {
    const QString& line = FText[i];
    TIntegers& pitch = FTabPitch[static_cast<size_t>(i)];
    if (!t.isEmpty()) {
      pitch.fill(0, line.size() + 1);
      const int count = static_cast<int>(line.size());
      if (align == ata_Justify && i < lines - 1)
        canvas.CalcAddPitch(line, w - ml - mr, pitch, count, true);
      else
        canvas.CalcAddPitch(line, 0, 0, pitch, count, false);
    }
    QPoint& start = PStart[i];
    if (i > 0) start.ry() += static_cast<int>(std::lround(i * lineHeight));
    switch (align) {
      case ata_Left:
      case ata_Justify:
        start.rx() += ml;
        break;
      case ata_Right:
        start.rx() += w - mr - canvas.TextWidth(line);
        break;
      case ata_Center:
        start.rx() += (w - ml - mr - canvas.TextWidth(line)) / 2 + ml;
        break;
      case ata_Decimal:
        start.rx() += w - mr - canvas.TextWidth(integerPart);
        break;
    }
    if (FAngle % 3600 != 0) start = RotatePoint(start, FXY.first(), FAngle);
  }
}

bool TPlexo2MemoElement::Transform(TPaintParams& aPaintParams) {
  const bool laidOut = HasState(bgs_transform);
  const bool result = TPlexo2TextElement::Transform(aPaintParams);
  if (laidOut) return result;
  if (FormulDesign()) {
    TRDefaultParams params;
    FormulDesign()->GetDefaultParams(this, aPaintParams.FormulDataID, params);
    if (!params.DecimalChar.isEmpty()) FDecimalChar = params.DecimalChar.front();
  }
  FTabPitch.clear();
  PStart.clear();
  if (!HasFontAttribute()) return result;
  if (FXY.isEmpty()) return false;
  const TRect box = PointsBoundsRect(FXY);
  const int w = box.Right - box.Left + 1;
  const int h = box.Bottom - box.Top + 1;
  TPlexo2CustomCanvas* canvas = aPaintParams.Canvas();
  if (w == 0 || h == 0) return false;
  // Without a canvas to measure on, the layout waits for a paint with one.
  if (!canvas) {
    Exclude(bgs_transform);
    return false;
  }
  LayOut(*canvas, w, h);
  return result;
}

void TPlexo2MemoElement::Paint(TPaintParams& aPaintParams) {
  if (!CheckPaint(aPaintParams) || !Transform(aPaintParams) || HasState(bgs_hide)) return;
  PaintAttributes(aPaintParams);
  if (GetText().isEmpty() || FTabPitch.size() != static_cast<size_t>(FText.size())) return;
  LAYOUT_CHECK(aPaintParams.MetaGraphic != nullptr);
  for (qsizetype i = 0; i < FText.size(); ++i)
    aPaintParams.MetaGraphic->TextOut(PStart[i].x(), PStart[i].y(),
                                      FTabPitch[static_cast<size_t>(i)], FText[i]);
}

}  // namespace app
