#pragma once
// The texts of a printed page: the label (one line stretched or squeezed to
// fill its box exactly), the cell label (one character per box of a comb
// field) and the memo (lines in a box with alignment, margins, a decimal
// point alignment for amounts and justification). A text is laid out once
// on the paint's canvas (font size and width, line positions, the advance
// of each character) and recorded by Paint.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <vector>

#include "app/layout/canvas/gdi_records.h"
#include "app/layout/elements/simple_elements.h"

namespace app {

class TPlexo2CustomCanvas;

enum TPlexo2TextAlign : std::uint8_t { ata_Left, ata_Right, ata_Center, ata_Justify, ata_Decimal };
enum TPlexo2TextMargin : std::uint8_t { atm_Float, atm_Fixed };
enum TPlexo2Margins : std::uint8_t { mLeft, mRight };

// The fixed texts of the layouts' maker line that a footer text set by the
// program replaces: a web-address line that disappears, and the two texts
// of the credit line that give way to the footer.
struct TPlexo2MakerTexts {
  QString WebAddress;
  QString Credit1;
  QString Credit2;
};
const TPlexo2MakerTexts& Plexo2MakerTexts();
void SetPlexo2MakerTexts(const TPlexo2MakerTexts& texts);

class TPlexo2TextElement : public TPlexo2SimpleElement {
 public:
  std::int32_t FontColor() const { return FFontColor; }
  void SetFontColor(std::int32_t value);
  QString FontName() const { return FFontName; }
  void SetFontName(const QString& value);
  TFontStyles FontStyles() const { return FFontStyles; }
  void SetFontStyles(TFontStyles value);
  QString HideFilter() const { return FHideFilters.CommaText(); }
  void SetHideFilter(const QString& value);

  virtual TPlexo2TextAlign GetAlign() const { return ata_Left; }
  virtual int GetAngle() const { return 0; }
  virtual TIntegers GetArrayPitch(int indexLine) const;
  virtual TPoints GetCharPosition(int indexLine) const;
  virtual int GetDefLineCount() const { return 1; }
  virtual int GetFontHeight() const;
  virtual QPoint GetLinePosition(int indexLine) const;
  virtual int GetMargin(TPlexo2Margins) const { return 0; }
  virtual TPlexo2TextMargin GetMarginType(TPlexo2Margins) const { return atm_Float; }
  virtual int GetMaxChars() const { return 0; }
  virtual int GetMaxLines() const { return 0; }
  virtual void SetAlign(TPlexo2TextAlign) {}
  virtual void SetAngle(int) {}
  virtual void SetDefLineCount(int) {}
  virtual void SetFontHeight(int) {}
  virtual void SetMargin(TPlexo2Margins, int) {}
  virtual void SetMarginType(TPlexo2Margins, TPlexo2TextMargin) {}
  virtual void SetMaxChars(int) {}
  virtual void SetMaxLines(int) {}
  virtual int LineCount() const { return 1; }

  // Fonts, the internal font and layers.
  bool AddAttribute(TPlexo2GraphicAttribute* aAttribute) override;
  TPlexo2BasicGraph* GetDuplicate(bool aCopy) override;
  TPoints GetPoints(TPaintParams& aPaintParams, bool aUseTransformate, bool aOnlyRect) override;
  TRect GetRect(TPaintParams& aPaintParams, bool aUseTransformate) override;
  // A text node's value loses its surrounding blanks and one quote at
  // each end, and is taken whole, commas and all.
  bool LoadParamsFromNode(pugi::xml_node xmlNode,
                          const TPlexo2ClassesRegister& registerList) override;
  bool PtIn(TPaintParams& aPaintParams, QPoint aPoint) override;
  void Rotate(QPoint aRotatePoint, int aAngle) override;
  void ScaleSize(const TPlexo2Scaler& aScaler) override;
  void UpdateTextAndParam(TPaintParams& aPaintParams) override;
  // Only the hidden state; the classes keep the text.
  void SetText(const QString& value) override;

 protected:
  // The font attribute's record with height `height` and the natural
  // width, turned by the element's angle; false without a font attribute.
  bool BuildLogFont(int height, TLogFont& logFont) const;
  void StoreInternalFont(const TLogFont& logFont);
  bool HasFontAttribute() const;
  void UpdateFont();
  // Text keys are written with LF line breaks.
  static QString TextForWriting(const QString& text);
  // The word of a value key (its code), or the number given.
  int OrdinalOf(const QVariant& value, int firstWordCode) const;

  std::int32_t FFontColor = 0;
  QString FFontName;
  TFontStyles FFontStyles = 0;
  TPlexo2TextFilter FHideFilters;
};

class TPlexo2LabelElement : public TPlexo2TextElement {
 public:
  PLEXO2_CLASS(TPlexo2LabelElement)

  int GetAngle() const override { return FAngle; }
  void SetAngle(int value) override;
  TIntegers GetArrayPitch(int) const override { return FTabPitch; }
  QPoint GetLinePosition(int) const override { return PStart; }
  QString GetText() const override { return FText; }
  void SetText(const QString& value) override;

  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  void Paint(TPaintParams& aPaintParams) override;
  bool Transform(TPaintParams& aPaintParams) override;

 private:
  // The maker's credit line gives way to the program's footer text.
  bool ReplaceByFooter(TPlexo2CustomCanvas& canvas);

  int FAngle = 0;
  TIntegers FTabPitch;
  QString FText;
  QPoint PStart;
};

struct TRCellPosition {
  QPoint XY;
  char16_t Char = 0;  // 0: an empty cell
};

class TPlexo2CellLabelElement : public TPlexo2TextElement {
 public:
  PLEXO2_CLASS(TPlexo2CellLabelElement)

  bool Truncate() const { return FTruncate; }
  // Cells on more than one row always truncate.
  void SetTruncate(bool value);
  const std::vector<TRCellPosition>& Positions() const { return PStart; }

  TPlexo2TextAlign GetAlign() const override { return FAlign; }
  void SetAlign(TPlexo2TextAlign value) override;
  int GetAngle() const override { return FAngle; }
  void SetAngle(int value) override;
  TIntegers GetArrayPitch(int) const override { return FTabPitch; }
  TPoints GetCharPosition(int) const override;
  int GetDefLineCount() const override { return 1; }
  int GetFontHeight() const override { return FXY.isEmpty() ? 0 : FXY[0].y(); }
  QPoint GetLinePosition(int) const override;
  int GetMaxChars() const override;
  int GetMaxLines() const override { return 1; }
  int LineCount() const override { return 1; }
  QString GetText() const override { return FText; }
  void SetText(const QString& value) override;

  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  // A copy keeps the truncation, or a corrected comb field on one row
  // would spread its text over the cells of the first.
  TPlexo2BasicGraph* GetDuplicate(bool aCopy) override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  TPoints GetPoints(TPaintParams& aPaintParams, bool aUseTransformate, bool aOnlyRect) override;
  TRect GetRect(TPaintParams& aPaintParams, bool aUseTransformate) override;
  void MovePosition(QPoint dxy) override;
  void Paint(TPaintParams& aPaintParams) override;
  bool Transform(TPaintParams& aPaintParams) override;

 private:
  int CellCount() const { return std::max(0, static_cast<int>(FXY.size()) - 1); }

  bool FTruncate = false;
  TPlexo2TextAlign FAlign = ata_Left;
  int FAngle = 0;
  TIntegers FTabPitch;
  QString FText;
  std::vector<TRCellPosition> PStart;
};

class TPlexo2MemoElement : public TPlexo2TextElement {
 public:
  PLEXO2_CLASS(TPlexo2MemoElement)
  explicit TPlexo2MemoElement(TPlexo2FormulDesign* aDesigner = nullptr);

  QChar DecimalChar() const { return FDecimalChar; }
  void SetDecimalChar(QChar v) { FDecimalChar = v; }
  const QStringList& Lines() const { return FText; }

  TPlexo2TextAlign GetAlign() const override { return FAlign; }
  void SetAlign(TPlexo2TextAlign value) override;
  int GetAngle() const override { return FAngle; }
  void SetAngle(int value) override;
  TIntegers GetArrayPitch(int indexLine) const override;
  int GetDefLineCount() const override { return FDefLineCount; }
  void SetDefLineCount(int value) override;
  int GetFontHeight() const override { return FFontHeight; }
  void SetFontHeight(int value) override;
  QPoint GetLinePosition(int indexLine) const override;
  int GetMargin(TPlexo2Margins m) const override { return FMargin[m]; }
  void SetMargin(TPlexo2Margins m, int value) override;
  TPlexo2TextMargin GetMarginType(TPlexo2Margins m) const override { return FMarginType[m]; }
  void SetMarginType(TPlexo2Margins m, TPlexo2TextMargin value) override;
  int GetMaxChars() const override { return FMaxChars; }
  void SetMaxChars(int value) override { FMaxChars = value; }
  int GetMaxLines() const override { return FMaxLines; }
  void SetMaxLines(int value) override { FMaxLines = value; }
  int LineCount() const override { return static_cast<int>(FText.size()); }
  QString GetText() const override { return FText.join(QStringLiteral("\r\n")); }
  void SetText(const QString& value) override;

  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  // A copy keeps the layout's decimal character as well.
  TPlexo2BasicGraph* GetDuplicate(bool aCopy) override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  void Paint(TPaintParams& aPaintParams) override;
  bool Transform(TPaintParams& aPaintParams) override;

 private:
  // Lays the text out on `canvas` in a box of `w` by `h`.
  void LayOut(TPlexo2CustomCanvas& canvas, int w, int h);
  // Condenses the selected font until `s` fits `maxW`; the width it
  // measures in the end.
  int FitText(TPlexo2CustomCanvas& canvas, TLogFont& logFont, const QString& s, int maxW);

  TPlexo2TextAlign FAlign = ata_Left;
  int FAngle = 0;
  QChar FDecimalChar;
  int FDefLineCount = 1;
  int FFontHeight = 0;
  std::array<int, 2> FMargin{0, 0};
  std::array<TPlexo2TextMargin, 2> FMarginType{atm_Float, atm_Float};
  int FMaxChars = 0;
  int FMaxLines = 0;
  QString FOrgText;
  std::vector<TIntegers> FTabPitch;
  QStringList FText;
  TPoints PStart;
};

// The lines of a text split at CR LF, CR or LF.
QStringList Plexo2SplitLines(const QString& text);
// The widest line of a text as the canvas measures it.
int Plexo2MeasuredWidth(const TPlexo2CustomCanvas& canvas, const QString& text);

}  // namespace app
