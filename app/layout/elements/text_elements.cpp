#include "app/layout/elements/text_elements.h"

#include <cmath>

#include "app/layout/attributes/graphic_attributes.h"
#include "app/layout/canvas/layout_canvas.h"
#include "app/layout/canvas/plexo2_scaler.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/documents/vcl_formuls.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/layout_check.h"
#include "app/layout/metafile/meta_graphic.h"
#include "app/layout/units/geometry.h"
#include "app/layout/xml/xml_parser.h"

namespace app {

namespace {

// Key codes of the label.
enum : int { kLabelRect = 1, kLabelText = 2, kLabelAngle = 3, kLabelHide = 4 };
// Key codes of the cell label.
enum : int {
  kCellXY = 1,
  kCellText = 2,
  kCellAngle = 3,
  kCellAlign = 6,
  kCellHide = 7,
  kCellWordLeft = 21
};

TPlexo2MakerTexts& MakerTexts() {
  static TPlexo2MakerTexts texts{QStringLiteral("www.vaxo.pl"), QStringLiteral("Vaxo"),
                                 QStringLiteral("Program Vaxo")};
  return texts;
}

bool TextElementParam(const TPlexo2BasicGraph& element, int code, const TVariants& given,
                      QString& aSymbol, TVariants& values, bool& isNull) {
  aSymbol = element.ValueNameByID(code);
  values = given;
  isNull = false;
  return true;
}

}  // namespace

const TPlexo2MakerTexts& Plexo2MakerTexts() { return MakerTexts(); }
void SetPlexo2MakerTexts(const TPlexo2MakerTexts& texts) { MakerTexts() = texts; }

QStringList Plexo2SplitLines(const QString& text) {
  // As a string list takes a text: a final break ends the last line and
  // adds none, and an empty text has no lines.
  QStringList lines;
  QString line;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\r' || c == u'\n') {
      lines.append(line);
      line.clear();
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      continue;
    }
    line += c;
  }
  if (!line.isEmpty()) lines.append(line);
  return lines;
}

int Plexo2MeasuredWidth(const TPlexo2CustomCanvas& canvas, const QString& text) {
  int widest = 0;
  for (const QString& line : Plexo2SplitLines(text))
    widest = std::max(widest, canvas.TextWidth(line));
  return widest;
}

// --- text element -----------------------------------------------------------------

void TPlexo2TextElement::SetFontColor(std::int32_t value) {
  FFontColor = value;
  UpdateFont();
}

void TPlexo2TextElement::SetFontName(const QString& value) {
  FFontName = value;
  UpdateFont();
}

void TPlexo2TextElement::SetFontStyles(TFontStyles value) {
  FFontStyles = value;
  UpdateFont();
}

void TPlexo2TextElement::SetHideFilter(const QString& value) {
  FHideFilters.SetCommaText(value);
  Exclude(bgs_transform);
}

TIntegers TPlexo2TextElement::GetArrayPitch(int) const { return {}; }
TPoints TPlexo2TextElement::GetCharPosition(int) const { return {}; }
QPoint TPlexo2TextElement::GetLinePosition(int) const { return {}; }

int TPlexo2TextElement::GetFontHeight() const {
  if (FXY.isEmpty()) return 0;
  return PointsBoundsRect(FXY).Height();
}

bool TPlexo2TextElement::AddAttribute(TPlexo2GraphicAttribute* aAttribute) {
  if (!dynamic_cast<TPlexo2CustomFont*>(aAttribute) &&
      !dynamic_cast<TPlexo2InternalFont*>(aAttribute) &&
      !dynamic_cast<TPlexo2CustomLayer*>(aAttribute))
    return false;
  return TPlexo2SimpleElement::AddAttribute(aAttribute);
}

TPlexo2BasicGraph* TPlexo2TextElement::GetDuplicate(bool aCopy) {
  TPlexo2BasicGraph* result = TPlexo2SimpleElement::GetDuplicate(aCopy);
  if (result == this) return result;
  auto* copy = static_cast<TPlexo2TextElement*>(result);
  copy->FFontColor = FFontColor;
  copy->FFontName = FFontName;
  copy->FFontStyles = FFontStyles;
  copy->FHideFilters = FHideFilters;
  copy->SetAlign(GetAlign());
  copy->SetAngle(GetAngle());
  copy->SetDefLineCount(GetDefLineCount());
  copy->SetMaxLines(GetMaxLines());
  copy->SetMaxChars(GetMaxChars());
  copy->SetFontHeight(GetFontHeight());
  for (TPlexo2Margins m : {mLeft, mRight}) {
    copy->SetMargin(m, GetMargin(m));
    copy->SetMarginType(m, GetMarginType(m));
  }
  copy->SetText(GetText());
  return copy;
}

TPoints TPlexo2TextElement::GetPoints(TPaintParams&, bool aUseTransformate, bool) {
  if (FXY.size() < 2) return FXY;
  TPoints corners = RectToPoints(RectOfFirstTwo(FXY), false);
  if (aUseTransformate && GetAngle() != 0) RotatePoints(corners, FXY.first(), GetAngle());
  return corners;
}

TRect TPlexo2TextElement::GetRect(TPaintParams& aPaintParams, bool aUseTransformate) {
  if (FXY.isEmpty()) return {};
  if (aUseTransformate && GetAngle() % 3600 != 0)
    return PointsBoundsRect(GetPoints(aPaintParams, true, false));
  return PointsBoundsRect(FXY);
}

bool TPlexo2TextElement::LoadParamsFromNode(pugi::xml_node xmlNode,
                                            const TPlexo2ClassesRegister& registerList) {
  const QString name = QString::fromUtf8(xmlNode.name());
  if (name.compare(u"TEXT", Qt::CaseInsensitive) != 0 &&
      name.compare(u"TX", Qt::CaseInsensitive) != 0)
    return TPlexo2SimpleElement::LoadParamsFromNode(xmlNode, registerList);
  QString text;
  ElementTextValue(xmlNode, text);
  text = text.trimmed();
  if (text.startsWith(u'"')) text.remove(0, 1);
  if (text.endsWith(u'"')) text.chop(1);
  AddParamValues(name, {text});
  return true;
}

bool TPlexo2TextElement::PtIn(TPaintParams& aPaintParams, QPoint aPoint) {
  if (GetAngle() % 3600 != 0) return PointInPolygon(aPoint, GetPoints(aPaintParams, true, false));
  const TRect r = GetRect(aPaintParams, true);
  return aPoint.x() >= r.Left && aPoint.x() < r.Right && aPoint.y() >= r.Top &&
         aPoint.y() < r.Bottom;
}

void TPlexo2TextElement::Rotate(QPoint aRotatePoint, int aAngle) {
  // The box keeps its size and direction in the element's own frame: only
  // its first corner moves, and the angle grows.
  const QPoint size = FXY.size() >= 2 ? FXY[1] - FXY[0] : QPoint();
  TPlexo2SimpleElement::Rotate(aRotatePoint, aAngle);
  if (FXY.size() >= 2) FXY[1] = FXY[0] + size;
  SetAngle(GetAngle() + aAngle);
}

void TPlexo2TextElement::ScaleSize(const TPlexo2Scaler& aScaler) {
  const int angle = GetAngle();
  if (angle == 0 || FXY.size() < 2) {
    TPlexo2SimpleElement::ScaleSize(aScaler);
    return;
  }
  // Scaled in the element's own frame.
  RotatePoints(FXY, FXY.first(), angle);
  TPlexo2SimpleElement::ScaleSize(aScaler);
  RotatePoints(FXY, FXY.first(), -angle);
}

void TPlexo2TextElement::UpdateTextAndParam(TPaintParams& aPaintParams) {
  if (ID() == 0 || HasState(bgs_NoTextChange)) return;
  QString text;
  TRParamForFieldData param;
  if (FormulDesign() && FormulDesign()->GetVisibleTextAndParamForElement(
                            this, aPaintParams.FormulDataID, text, param)) {
    SetText(text);
    FFontColor = param.DataColor;
    FFontName = param.FontName;
    FFontStyles = param.FontStyles;
    UpdateFont();
  } else {
    Include(bgs_NoTextChange);
  }
}

void TPlexo2TextElement::SetText(const QString& value) {
  ApplyHide(FHideFilters.Exists() && FHideFilters.Contains(value));
}

bool TPlexo2TextElement::HasFontAttribute() const {
  return AttributeByClass(&TPlexo2Font::StaticClass()) != nullptr;
}

void TPlexo2TextElement::UpdateFont() {
  auto* old = dynamic_cast<TPlexo2Font*>(AttributeByClass(&TPlexo2Font::StaticClass()));
  if (FFontName.isEmpty()) return;
  if (old && old->Color() == FFontColor && old->Style() == FFontStyles &&
      old->FontName().compare(FFontName, Qt::CaseInsensitive) == 0)
    return;
  TPlexo2Ref<TPlexo2Font> font(old ? static_cast<TPlexo2Font*>(old->GetDuplicate(true))
                                   : new TPlexo2Font());
  font->SetFontName(FFontName);
  font->SetColor(FFontColor);
  font->SetStyle(FFontStyles);
  font->SetWeight((FFontStyles & FontStyleBit(fsBold)) ? 600 : 400);
  if (old) RemoveAttributes({old});
  AddAttribute(font.get());
  Exclude(bgs_transform);
}

bool TPlexo2TextElement::BuildLogFont(int height, TLogFont& logFont) const {
  auto* font = dynamic_cast<TPlexo2Font*>(AttributeByClass(&TPlexo2Font::StaticClass()));
  if (!font) return false;
  logFont = TLogFont{};
  logFont.lfHeight = height;
  logFont.lfWidth = 0;
  logFont.lfFaceName = font->FontName().left(31);
  const TFontStyles styles = font->Style();
  logFont.lfWeight = (styles & FontStyleBit(fsBold)) ? 800 : 400;
  if (font->StoredWeight() != 0) logFont.lfWeight = font->Weight();
  logFont.lfItalic = (styles & FontStyleBit(fsItalic)) ? 1 : 0;
  logFont.lfUnderline = (styles & FontStyleBit(fsUnderline)) ? 1 : 0;
  logFont.lfStrikeOut = (styles & FontStyleBit(fsStrikeOut)) ? 1 : 0;
  logFont.lfCharSet = static_cast<std::uint8_t>(font->Charset());
  if (GetAngle() != 0) {
    logFont.lfEscapement = GetAngle();
    logFont.lfOrientation = GetAngle();
  }
  return true;
}

void TPlexo2TextElement::StoreInternalFont(const TLogFont& logFont) {
  auto* internal =
      dynamic_cast<TPlexo2InternalFont*>(AttributeByClass(&TPlexo2InternalFont::StaticClass()));
  if (!internal) {
    TPlexo2Ref<TPlexo2InternalFont> created(new TPlexo2InternalFont());
    AddAttribute(created.get());
    internal = created.get();
  }
  internal->SetLogFont(logFont);
}

QString TPlexo2TextElement::TextForWriting(const QString& text) {
  QString result = text;
  result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return result;
}

int TPlexo2TextElement::OrdinalOf(const QVariant& value, int firstWordCode) const {
  if (IsNumberValue(value)) return value.toInt();
  const int code = ValueIDByName(value.toString());
  if (code >= firstWordCode) return code - firstWordCode;
  return value.toString().trimmed().toInt();
}

// --- label ------------------------------------------------------------------------

void TPlexo2LabelElement::SetAngle(int value) {
  if (value == FAngle) return;
  FAngle = value;
  Exclude(bgs_transform);
}

void TPlexo2LabelElement::SetText(const QString& value) {
  TPlexo2TextElement::SetText(value);
  if (value == FText) return;
  FText = value;
  Exclude(bgs_transform);
}

bool TPlexo2LabelElement::AddParamValues(const QString& keyName, const TVariants& values) {
  const int code = ValueIDByName(keyName);
  if (!values.isEmpty()) switch (code) {
      case kLabelRect:
        SetXY(PointsOfValues(values));
        return true;
      case kLabelText:
        FText = values.first().toString();
        Exclude(bgs_transform);
        return true;
      case kLabelAngle:
        SetAngle(values.first().toInt());
        return true;
      case kLabelHide:
        SetHideFilter(values.first().toString());
        return true;
      default:
        break;
    }
  return TPlexo2TextElement::AddParamValues(keyName, values);
}

bool TPlexo2LabelElement::GetParamValues(int index, QString& aSymbol, TVariants& values,
                                         bool& isNull) {
  switch (index) {
    case 1:
      return TextElementParam(*this, kLabelRect, ValuesOfPoints(FXY), aSymbol, values, isNull);
    case 2:
      return TextElementParam(*this, kLabelText, {TextForWriting(FText)}, aSymbol, values, isNull);
    case 3:
      return TextElementParam(*this, kLabelAngle, {FAngle}, aSymbol, values, isNull);
    case 4:
      TextElementParam(*this, kLabelHide, {HideFilter()}, aSymbol, values, isNull);
      isNull = !FHideFilters.Exists();
      return true;
    default:
      return TPlexo2TextElement::GetParamValues(index, aSymbol, values, isNull);
  }
}

bool TPlexo2LabelElement::ReplaceByFooter(TPlexo2CustomCanvas& canvas) {
  const TPlexo2MakerTexts& maker = Plexo2MakerTexts();
  if (!maker.WebAddress.isEmpty() && FText == maker.WebAddress) {
    FText.clear();
    return false;
  }
  if (FText.isEmpty() || (FText != maker.Credit1 && FText != maker.Credit2)) return true;
  const QString footer = Plexo2FooterText();
  TRect box = NormalizedRect(RectOfFirstTwo(FXY));
  const int w0 = box.Right - box.Left + 1;
  const int oldWidth = canvas.TextWidth(FText);
  if (oldWidth != 0) {
    const int growth = static_cast<int>(std::lround(static_cast<double>(canvas.TextWidth(footer)) /
                                                    oldWidth * w0)) -
                       w0;
    // Never wider than 135 mm, nor past the page's right edge.
    box.Right = std::min(box.Right + growth, box.Left + 13500);
    if (TPlexo2PageDefinition* page = Plexo2CurrentPageDefinition()) {
      TPaintParams none;
      const int pageRight = page->GetRect(none, false).Right;
      if (pageRight < box.Right) {
        box.Left -= box.Right - pageRight;
        box.Right = pageRight;
      }
    }
    FXY[0] = QPoint(box.Left, box.Top);
    FXY[1] = QPoint(box.Right, box.Bottom);
  }
  FText = footer;
  return true;
}

bool TPlexo2LabelElement::Transform(TPaintParams& aPaintParams) {
  const bool laidOut = HasState(bgs_transform);
  const bool result = TPlexo2TextElement::Transform(aPaintParams);
  if (laidOut || FText.isEmpty() || !HasFontAttribute()) return result;
  TPlexo2CustomCanvas* canvas = aPaintParams.Canvas();
  if (!canvas || FXY.size() < 2) {
    FTabPitch.clear();
    // Without a canvas to measure on, the layout waits for a paint with one.
    if (!canvas) Exclude(bgs_transform);
    return false;
  }
  FTabPitch.clear();
  if (IsPlexo2FooterText() && !ReplaceByFooter(*canvas)) return result;

  const TRect box = PointsBoundsRect(FXY);
  const int w = box.Right - box.Left + 1;
  const int h = box.Bottom - box.Top + 1;
  if (w == 0) return false;
  // Painted with the natural width; the measuring font gives the advances.
  TLogFont logFont;
  BuildLogFont(h, logFont);
  StoreInternalFont(logFont);
  canvas->UseLogFont(logFont);

  logFont.lfWidth = canvas->GetTextMetrics().tmAveCharWidth;
  canvas->UseLogFont(logFont);
  int measured = std::max(1, canvas->TextWidth(FText));
  if (measured != w) {
    const int average = canvas->GetTextMetrics().tmAveCharWidth;
    const int width = static_cast<int>(static_cast<double>(w) / measured * average);
    if (width != average) {
      logFont.lfWidth = width;
      canvas->UseLogFont(logFont);
      measured = std::max(1, canvas->TextWidth(FText));
    }
  }
  while (measured > w && logFont.lfWidth > 1) {
    const int width = static_cast<int>(static_cast<double>(w) / measured * logFont.lfWidth);
    logFont.lfWidth = std::max(1, std::min(width, logFont.lfWidth - 1));
    canvas->UseLogFont(logFont);
    measured = std::max(1, canvas->TextWidth(FText));
  }

  FTabPitch.fill(0, FText.size() + 1);
  canvas->CalcAddPitch(FText, measured, w, FTabPitch, static_cast<int>(FText.size()), false);
  PStart = FXY.first();
  return result;
}

void TPlexo2LabelElement::Paint(TPaintParams& aPaintParams) {
  if (!CheckPaint(aPaintParams) || !Transform(aPaintParams) || HasState(bgs_hide)) return;
  PaintAttributes(aPaintParams);
  // Without a layout (no font, no box) there is nothing to draw.
  if (FText.isEmpty() || FTabPitch.size() != FText.size() + 1) return;
  LAYOUT_CHECK(aPaintParams.MetaGraphic != nullptr);
  aPaintParams.MetaGraphic->TextOut(PStart.x(), PStart.y(), FTabPitch, FText);
}

// --- cell label ----------------------------------------------------------------------

void TPlexo2CellLabelElement::SetTruncate(bool value) {
  FTruncate = value;
  for (qsizetype i = 2; i < FXY.size(); ++i)
    if (FXY[i].y() != FXY[1].y()) FTruncate = true;
  Exclude(bgs_transform);
}

void TPlexo2CellLabelElement::SetAlign(TPlexo2TextAlign value) {
  if (value == FAlign) return;
  FAlign = value;
  Exclude(bgs_transform);
}

void TPlexo2CellLabelElement::SetAngle(int value) {
  if (value == FAngle) return;
  FAngle = value;
  Exclude(bgs_transform);
}

void TPlexo2CellLabelElement::SetText(const QString& value) {
  TPlexo2TextElement::SetText(value);
  if (value == FText) return;
  FText = value;
  Exclude(bgs_transform);
}

TPoints TPlexo2CellLabelElement::GetCharPosition(int) const {
  TPoints result;
  for (const TRCellPosition& p : PStart) result.append(p.XY);
  return result;
}

QPoint TPlexo2CellLabelElement::GetLinePosition(int) const {
  return FXY.size() >= 2 ? FXY[1] : QPoint();
}

int TPlexo2CellLabelElement::GetMaxChars() const {
  if (FTruncate) return CellCount();
  return std::max(CellCount(), static_cast<int>(FText.size()));
}

bool TPlexo2CellLabelElement::AddParamValues(const QString& keyName, const TVariants& values) {
  const int code = ValueIDByName(keyName);
  if (!values.isEmpty()) switch (code) {
      case kCellXY:
        SetXY(PointsOfValues(values));
        SetTruncate(FTruncate);
        return true;
      case kCellText:
        FText = values.first().toString();
        Exclude(bgs_transform);
        return true;
      case kCellAngle:
        SetAngle(values.first().toInt());
        return true;
      case kCellAlign: {
        const int ordinal = OrdinalOf(values.first(), kCellWordLeft);
        if (ordinal < ata_Left || ordinal > ata_Decimal) return false;
        SetAlign(static_cast<TPlexo2TextAlign>(ordinal));
        return true;
      }
      case kCellHide:
        SetHideFilter(values.first().toString());
        return true;
      default:
        break;
    }
  return TPlexo2TextElement::AddParamValues(keyName, values);
}

TPlexo2BasicGraph* TPlexo2CellLabelElement::GetDuplicate(bool aCopy) {
  TPlexo2BasicGraph* result = TPlexo2TextElement::GetDuplicate(aCopy);
  if (result != this) static_cast<TPlexo2CellLabelElement*>(result)->SetTruncate(FTruncate);
  return result;
}

bool TPlexo2CellLabelElement::GetParamValues(int index, QString& aSymbol, TVariants& values,
                                             bool& isNull) {
  switch (index) {
    case 1:
      return TextElementParam(*this, kCellXY, ValuesOfPoints(FXY), aSymbol, values, isNull);
    case 2:
      return TextElementParam(*this, kCellText, {TextForWriting(FText)}, aSymbol, values, isNull);
    case 3:
      return TextElementParam(*this, kCellAngle, {FAngle}, aSymbol, values, isNull);
    case 4:
      return TextElementParam(*this, kCellAlign, {static_cast<int>(FAlign)}, aSymbol, values,
                              isNull);
    case 5:
      TextElementParam(*this, kCellHide, {HideFilter()}, aSymbol, values, isNull);
      isNull = !FHideFilters.Exists();
      return true;
    default:
      return TPlexo2TextElement::GetParamValues(index, aSymbol, values, isNull);
  }
}

TPoints TPlexo2CellLabelElement::GetPoints(TPaintParams&, bool aUseTransformate, bool aOnlyRect) {
  if (FXY.size() < 2) return {};
  const QPoint size = FXY[0];
  TPoints result;
  for (qsizetype i = 1; i < FXY.size(); ++i)
    result +=
        RectToPoints({FXY[i].x(), FXY[i].y(), FXY[i].x() + size.x(), FXY[i].y() + size.y()}, false);
  if (aOnlyRect) result = RectToPoints(PointsBoundsRect(result), false);
  if (FAngle != 0 && aUseTransformate) RotatePoints(result, FXY[1], FAngle);
  return result;
}

TRect TPlexo2CellLabelElement::GetRect(TPaintParams& aPaintParams, bool aUseTransformate) {
  const TPoints points = GetPoints(aPaintParams, aUseTransformate, true);
  return points.isEmpty() ? TRect() : PointsBoundsRect(points);
}

void TPlexo2CellLabelElement::MovePosition(QPoint dxy) {
  TPlexo2GraphicElement::MovePosition(dxy);
  for (qsizetype i = 1; i < FXY.size(); ++i) FXY[i] += dxy;
  Exclude(bgs_transform);
}

bool TPlexo2CellLabelElement::Transform(TPaintParams& aPaintParams) {
  const bool laidOut = HasState(bgs_transform);
  const bool result = TPlexo2TextElement::Transform(aPaintParams);
  if (laidOut || !HasFontAttribute()) return result;
  PStart.clear();
  FTabPitch.clear();
  TPlexo2CustomCanvas* canvas = aPaintParams.Canvas();
  const int cells = CellCount();
  const int length = static_cast<int>(FText.size());
  // More characters than cells (without truncation) squeeze into the
  // first cells' row.
  const double factor = !FTruncate && length > cells ? static_cast<double>(cells) / length : 1.0;
  const int cellWidth = FXY.isEmpty() ? 0 : FXY[0].x();
  const int cw = static_cast<int>(std::lround(cellWidth * factor));
  if (cw == 0 || FXY.size() < 2) return false;
  // Without a canvas to measure on, the layout waits for a paint with one.
  if (!canvas) {
    Exclude(bgs_transform);
    return false;
  }

  TLogFont logFont;
  BuildLogFont(FXY[0].y(), logFont);
  canvas->UseLogFont(logFont);
  const int widthOfW = canvas->TextWidth(QStringLiteral("W"));
  if (widthOfW > cw && widthOfW != 0) {
    logFont.lfWidth = static_cast<int>(static_cast<double>(cw) / widthOfW *
                                       canvas->GetTextMetrics().tmAveCharWidth * factor);
    canvas->UseLogFont(logFont);
  }

  const int n = GetMaxChars();
  int start = 1;
  if (FAlign == ata_Right) start = length - n + 1;
  if (FAlign == ata_Center) start = (length - n) / 2 + 1;
  PStart.resize(static_cast<size_t>(n));
  FTabPitch.fill(0, n);
  for (int i = 0; i < n; ++i) {
    const int c = start + i;
    const QPoint cell =
        FTruncate ? FXY[std::min<qsizetype>(i + 1, FXY.size() - 1)] : FXY[1] + QPoint(i * cw, 0);
    TRCellPosition& position = PStart[static_cast<size_t>(i)];
    if (c >= 1 && c <= length) {
      const char16_t ch = FText[c - 1].unicode();
      const int b = static_cast<int>(canvas->GetCharABC(ch, ch).value(0).abcB);
      position.Char = ch;
      FTabPitch[i] = b;
      position.XY = QPoint(cell.x() + (cw - b) / 2, cell.y());
    } else {
      position.Char = 0;
      position.XY = cell;
      FTabPitch[i] = cellWidth;
    }
  }
  if (FAngle % 3600 != 0)
    for (TRCellPosition& position : PStart) position.XY = RotatePoint(position.XY, FXY[1], FAngle);
  StoreInternalFont(logFont);
  return result;
}

void TPlexo2CellLabelElement::Paint(TPaintParams& aPaintParams) {
  if (!CheckPaint(aPaintParams) || !Transform(aPaintParams) || HasState(bgs_hide)) return;
  PaintAttributes(aPaintParams);
  LAYOUT_CHECK(aPaintParams.MetaGraphic != nullptr);
  for (const TRCellPosition& position : PStart)
    if (position.Char != 0)
      aPaintParams.MetaGraphic->TextOut(position.XY.x(), position.XY.y(), {},
                                        QString(QChar(position.Char)));
}

}  // namespace app
