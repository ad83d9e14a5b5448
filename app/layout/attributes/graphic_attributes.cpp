#include "app/layout/attributes/graphic_attributes.h"

#include <array>

#include "app/layout/attributes/logo_font.h"
#include "app/layout/canvas/plexo2_scaler.h"
#include "app/layout/layout_check.h"
#include "app/layout/metafile/meta_graphic.h"

namespace app {

namespace {

// The classic desktop's system colours, by system colour index.
constexpr std::array<TColorRef, 31> kSystemColors{
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xD77800, 0xF0F0F0};

constexpr std::array<std::uint32_t, 15> kPlatformPenStyles{
    PS_SOLID,        PS_DASH,          PS_DOT,
    PS_DASHDOT,      PS_DASHDOTDOT,    PS_NULL,
    PS_INSIDEFRAME,  PS_GEOMETRIC,     0,
    PS_ENDCAP_ROUND, PS_ENDCAP_SQUARE, PS_ENDCAP_FLAT,
    PS_JOIN_BEVEL,   PS_JOIN_MITER,    PS_JOIN_ROUND};

// Value-name codes of the pen's style names, in the order of the members
// they stand for.
std::optional<TPlexo2PenStyle> PenStyleOfCode(int code) {
  switch (code) {
    case 10:
      return psSolid;
    case 11:
      return psClear;
    case 12:
      return psDot;
    case 13:
      return psDash;
    case 14:
      return psDashDot;
    case 15:
      return psDashDotDot;
    case 16:
      return psJOIN_ROUND;
    case 17:
      return psJOIN_MITER;
    case 18:
      return psJOIN_BEVEL;
    case 19:
      return psENDCAP_ROUND;
    case 20:
      return psENDCAP_SQUARE;
    case 21:
      return psENDCAP_FLAT;
    default:
      return std::nullopt;
  }
}

bool IsNumber(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
      return true;
    default:
      return false;
  }
}

bool IsText(const QVariant& v) { return v.typeId() == QMetaType::QString; }

void AnswerParam(QString& aSymbol, TVariants& values, bool& isNull, const QString& symbol,
                 const QVariant& value, bool null) {
  aSymbol = symbol;
  values = TVariants{value};
  isNull = null;
}

}  // namespace

TColorRef Plexo2ColorToRGB(TPlexo2Color color) {
  if (color >= 0) return static_cast<TColorRef>(color) & 0xFFFFFF;
  const auto index = static_cast<size_t>(color & 0xFF);
  return index < kSystemColors.size() ? kSystemColors[index] : 0;
}

std::uint32_t BrushKindOf(TBrushStyle style) {
  if (style == bsSolid) return BS_SOLID;
  if (style == bsClear) return BS_NULL;
  return BS_HATCHED;
}

std::int32_t BrushHatchOf(TBrushStyle style) {
  switch (style) {
    case bsVertical:
      return HS_VERTICAL;
    case bsFDiagonal:
      return HS_FDIAGONAL;
    case bsBDiagonal:
      return HS_BDIAGONAL;
    case bsCross:
      return HS_CROSS;
    case bsDiagCross:
      return HS_DIAGCROSS;
    default:
      return HS_HORIZONTAL;
  }
}

std::uint32_t PlatformPenStyleOf(TPlexo2PenStyle s) { return kPlatformPenStyles.at(s); }

// --- layer ------------------------------------------------------------------

bool TPlexo2Layer::AddParamValues(const QString& keyName, const TVariants& values) {
  if (values.isEmpty()) return false;
  switch (ValueIDByName(keyName)) {
    case 1:
      SetSymbol(values.first().toString());
      return true;
    case 2:
      SetCaption(values.first().toString());
      return true;
    default:
      return false;
  }
}

bool TPlexo2Layer::GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) {
  if (index == 1 || index == 2) {
    AnswerParam(aSymbol, values, isNull, ValueNameByID(index), index == 1 ? Symbol() : Caption(),
                false);
    return true;
  }
  return TPlexo2CustomLayer::GetParamValues(index, aSymbol, values, isNull);
}

TPlexo2BasicGraph* TPlexo2Layer::GetDuplicate(bool aCopy) {
  TPlexo2BasicGraph* result = TPlexo2CustomLayer::GetDuplicate(aCopy);
  if (aCopy) {
    auto* copy = static_cast<TPlexo2Layer*>(result);
    copy->SetCaption(Caption());
    copy->SetSymbol(Symbol());
  }
  return result;
}

void TPlexo2Layer::Paint(TPaintParams& aPaintParams) {
  Transform(aPaintParams);
  LAYOUT_CHECK(aPaintParams.MetaGraphic != nullptr);
  aPaintParams.MetaGraphic->UseLayer(Symbol());
}

// --- pen ----------------------------------------------------------------------

bool TPlexo2Pen::AddParamValues(const QString& keyName, const TVariants& values) {
  if (values.isEmpty()) return false;
  if (TPlexo2CustomPen::AddParamValues(keyName, values)) return true;
  switch (ValueIDByName(keyName)) {
    case 1:
      FColor = values.first().toInt();
      return true;
    case 2:
      FWidth = values.first().toInt();
      return true;
    case 3: {
      // A later style replaces the earlier one.
      FStyle = 0;
      bool result = true;
      for (const QVariant& v : values) {
        if (IsNumber(v)) {
          FStyle |= static_cast<TPlexo2PenStyles>(v.toInt());
        } else if (IsText(v)) {
          const auto member = PenStyleOfCode(ValueIDByName(v.toString()));
          if (member)
            FStyle |= PenStyleBit(*member);
          else
            result = false;
        } else {
          result = false;
        }
      }
      return result;
    }
    default:
      return false;
  }
}

bool TPlexo2Pen::GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) {
  switch (index) {
    case 1:
      AnswerParam(aSymbol, values, isNull, ValueNameByID(1), FColor, false);
      return true;
    case 2:
      AnswerParam(aSymbol, values, isNull, ValueNameByID(2), FWidth, false);
      return true;
    case 3:
      AnswerParam(aSymbol, values, isNull, ValueNameByID(3), static_cast<int>(FStyle),
                  FStyle == PenStyleBit(psSolid));
      return true;
    default:
      return TPlexo2CustomPen::GetParamValues(index, aSymbol, values, isNull);
  }
}

TPlexo2BasicGraph* TPlexo2Pen::GetDuplicate(bool aCopy) {
  TPlexo2BasicGraph* result = TPlexo2CustomPen::GetDuplicate(aCopy);
  if (aCopy) {
    auto* copy = static_cast<TPlexo2Pen*>(result);
    copy->FBrushStyle = FBrushStyle;
    copy->FColor = FColor;
    copy->FStyle = FStyle;
    copy->FWidth = FWidth;
  }
  return result;
}

void TPlexo2Pen::ScaleSize(const TPlexo2Scaler& aScaler) {
  FWidth = aScaler.LogToPix(QPoint(FWidth, FWidth)).x();
  if (FWidth < 0) FWidth = 0;
  Exclude(bgs_transform);
}

void TPlexo2Pen::BuildExtPen() {
  FLogPen.reset();
  TExtLogPen pen;
  pen.elpPenStyle = 0;
  for (int m = psSolid; m <= psJOIN_ROUND; ++m)
    if (FStyle & PenStyleBit(static_cast<TPlexo2PenStyle>(m)))
      pen.elpPenStyle |= PlatformPenStyleOf(static_cast<TPlexo2PenStyle>(m));
  pen.elpPenStyle |= PS_GEOMETRIC;
  pen.elpWidth = static_cast<std::uint32_t>(FWidth);
  pen.elpBrushStyle = BrushKindOf(FBrushStyle);
  pen.elpColor = Plexo2ColorToRGB(FColor);
  pen.elpHatch = BrushHatchOf(FBrushStyle);
  FExtLogPen = pen;
}

bool TPlexo2Pen::Transform(TPaintParams& aPaintParams) {
  if (HasState(bgs_transform)) return TPlexo2CustomPen::Transform(aPaintParams);
  FExtLogPen.reset();
  FLogPen.reset();
  const bool needExt = (FStyle & PenStyleBit(psGEOMETRIC)) != 0 ||
                       (FStyle & (PenStyleBit(psSolid) | PenStyleBit(psClear))) == 0 ||
                       FBrushStyle != bsSolid;
  if (needExt) {
    BuildExtPen();
  } else {
    TLogPen pen{0, FWidth, Plexo2ColorToRGB(FColor)};
    bool extended = false;
    for (int m = psSolid; m <= psJOIN_ROUND && !extended; ++m) {
      if (!(FStyle & PenStyleBit(static_cast<TPlexo2PenStyle>(m)))) continue;
      if (m > psClear)
        extended = true;
      else
        pen.lopnStyle |= PlatformPenStyleOf(static_cast<TPlexo2PenStyle>(m));
    }
    if (extended)
      BuildExtPen();
    else
      FLogPen = pen;
  }
  return TPlexo2CustomPen::Transform(aPaintParams);
}

void TPlexo2Pen::Paint(TPaintParams& aPaintParams) {
  Transform(aPaintParams);
  LAYOUT_CHECK(aPaintParams.MetaGraphic != nullptr);
  if (FExtLogPen)
    aPaintParams.MetaGraphic->UseExtPen(*FExtLogPen);
  else if (FLogPen)
    aPaintParams.MetaGraphic->UsePen(*FLogPen);
}

// --- brush --------------------------------------------------------------------

bool TPlexo2Brush::AddParamValues(const QString& keyName, const TVariants& values) {
  if (values.isEmpty()) return false;
  if (TPlexo2CustomBrush::AddParamValues(keyName, values)) return true;
  switch (ValueIDByName(keyName)) {
    case 1:
      FColor = values.first().toInt();
      return true;
    case 2: {
      const QVariant& v = values.first();
      if (IsNumber(v)) {
        // A number outside the styles leaves the style as it was.
        const int n = v.toInt();
        if (n < bsSolid || n > bsDiagCross) return false;
        FStyle = static_cast<TBrushStyle>(n);
        return true;
      }
      const int code = IsText(v) ? ValueIDByName(v.toString()) : 0;
      if (code < 10 || code > 17) return false;
      FStyle = static_cast<TBrushStyle>(code - 10);
      return true;
    }
    default:
      return false;
  }
}

bool TPlexo2Brush::GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) {
  switch (index) {
    case 1:
      AnswerParam(aSymbol, values, isNull, ValueNameByID(1), FColor, false);
      return true;
    case 2:
      AnswerParam(aSymbol, values, isNull, ValueNameByID(2), static_cast<int>(FStyle),
                  FStyle == bsSolid);
      return true;
    default:
      return TPlexo2CustomBrush::GetParamValues(index, aSymbol, values, isNull);
  }
}

TPlexo2BasicGraph* TPlexo2Brush::GetDuplicate(bool aCopy) {
  TPlexo2BasicGraph* result = TPlexo2CustomBrush::GetDuplicate(aCopy);
  if (aCopy) {
    auto* copy = static_cast<TPlexo2Brush*>(result);
    copy->FColor = FColor;
    copy->FStyle = FStyle;
  }
  return result;
}

bool TPlexo2Brush::Transform(TPaintParams& aPaintParams) {
  const bool result = TPlexo2CustomBrush::Transform(aPaintParams);
  Include(bgs_transform);
  return result;
}

void TPlexo2Brush::Paint(TPaintParams& aPaintParams) {
  LAYOUT_CHECK(aPaintParams.MetaGraphic != nullptr);
  aPaintParams.MetaGraphic->UseBrush(
      TLogBrush{BrushKindOf(FStyle), Plexo2ColorToRGB(FColor), BrushHatchOf(FStyle)});
}

// --- font ---------------------------------------------------------------------

void TPlexo2Font::SetFontName(const QString& value) {
  FFontName = value;
  if (FFontName.endsWith(QStringLiteral(" CE"), Qt::CaseSensitive)) FFontName.chop(3);
}

int TPlexo2Font::Weight() const {
  int w = FWeight;
  const int magnitude = w < 0 ? -w : w;
  if (magnitude >= 32768) w = magnitude - 32768;
  return (w <= 0 || w > 900) ? 100 : w;
}

bool TPlexo2Font::AddParamValues(const QString& keyName, const TVariants& values) {
  if (values.isEmpty()) return false;
  if (TPlexo2CustomFont::AddParamValues(keyName, values)) return true;
  switch (ValueIDByName(keyName)) {
    case 1:
      FColor = values.first().toInt();
      return true;
    case 2:
      SetFontName(values.first().toString());
      return true;
    case 3: {
      // The styles already set stay.
      bool result = true;
      for (const QVariant& v : values) {
        if (IsNumber(v)) {
          const int n = v.toInt();
          if (n >= fsBold && n <= fsStrikeOut)
            FStyle |= FontStyleBit(static_cast<TFontStyle>(n));
          else
            result = false;
          continue;
        }
        const int code = IsText(v) ? ValueIDByName(v.toString()) : 0;
        if (code >= 10 && code <= 13)
          FStyle |= FontStyleBit(static_cast<TFontStyle>(code - 10));
        else
          result = false;
      }
      return result;
    }
    case 4:
      FWeight = values.first().toInt();
      return true;
    case 5:
      FCharset = values.first().toInt();
      return true;
    default:
      return false;
  }
}

bool TPlexo2Font::GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) {
  switch (index) {
    case 1:
      AnswerParam(aSymbol, values, isNull, ValueNameByID(1), FColor, false);
      return true;
    case 2:
      AnswerParam(aSymbol, values, isNull, ValueNameByID(2), FFontName, false);
      return true;
    case 3: {
      aSymbol = ValueNameByID(3);
      values.clear();
      for (int s = fsBold; s <= fsStrikeOut; ++s)
        if (FStyle & FontStyleBit(static_cast<TFontStyle>(s))) values.append(ValueNameByID(10 + s));
      isNull = FStyle == 0;
      return true;
    }
    case 4:
      AnswerParam(aSymbol, values, isNull, ValueNameByID(4), FWeight, false);
      return true;
    case 5:
      AnswerParam(aSymbol, values, isNull, ValueNameByID(5), FCharset, false);
      return true;
    default:
      return TPlexo2CustomFont::GetParamValues(index, aSymbol, values, isNull);
  }
}

TPlexo2BasicGraph* TPlexo2Font::GetDuplicate(bool aCopy) {
  TPlexo2BasicGraph* result = TPlexo2CustomFont::GetDuplicate(aCopy);
  if (aCopy) {
    auto* copy = static_cast<TPlexo2Font*>(result);
    copy->FColor = FColor;
    copy->FFontName = FFontName;
    copy->FStyle = FStyle;
    copy->FWeight = FWeight;
    copy->FCharset = FCharset;
  }
  return result;
}

void TPlexo2Font::Paint(TPaintParams& aPaintParams) {
  LAYOUT_CHECK(aPaintParams.MetaGraphic != nullptr);
  aPaintParams.MetaGraphic->SetTextColor(static_cast<TColorRef>(FColor));
}

// --- internal font ------------------------------------------------------------

void TPlexo2InternalFont::SetLogFont(const TLogFont& value) {
  FLogFont = value;
  if (FLogFont.lfFaceName.toUpper() == QStringLiteral("ORVEX LOGO")) {
    FLogFont.lfCharSet = kDefaultCharset;
    Plexo2RegisterLogoFont();
  }
}

TPlexo2BasicGraph* TPlexo2InternalFont::GetDuplicate(bool aCopy) {
  TPlexo2BasicGraph* result = TPlexo2GraphicAttribute::GetDuplicate(aCopy);
  if (aCopy) static_cast<TPlexo2InternalFont*>(result)->FLogFont = FLogFont;
  return result;
}

void TPlexo2InternalFont::Paint(TPaintParams& aPaintParams) {
  LAYOUT_CHECK(aPaintParams.MetaGraphic != nullptr);
  aPaintParams.MetaGraphic->UseFont(FLogFont);
}

// --- decimal tails --------------------------------------------------------------

int DecimalSeparatorPos(const QString& aText, QChar aSeparator) {
  if (aSeparator.unicode() == 0) return 0;
  const QString trimmed = aText.trimmed();
  if (trimmed.isEmpty()) return 0;
  const QChar last = trimmed.back();
  if (!last.isDigit() && last != aSeparator) return 0;
  bool previousBlank = false;
  for (qsizetype i = aText.size() - 1; i >= 0; --i) {
    const QChar c = aText[i];
    if (c == aSeparator) return static_cast<int>(i + 1);
    if (c == u' ') {
      // Two blanks in a row end the integer part at the one nearer the end.
      if (previousBlank) return static_cast<int>(i + 2);
      previousBlank = true;
      continue;
    }
    previousBlank = false;
    if (!c.isDigit()) return 0;
  }
  return 0;
}

QString DecimalTail(const QString& aText, const QList<QChar>& aSeparators) {
  for (QChar separator : aSeparators) {
    const int pos = DecimalSeparatorPos(aText, separator);
    if (pos > 0) return aText.mid(pos);
  }
  return {};
}

}  // namespace app
