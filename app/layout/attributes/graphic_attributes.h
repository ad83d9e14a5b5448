#pragma once
// The attributes graphic elements are drawn with: the layer an element
// belongs to, its pen, brush and font, and the device font that text
// elements build. Each is recorded as one setting just before the drawing
// of the element that has it.
#include <QString>
#include <cstdint>
#include <optional>

#include "app/layout/canvas/gdi_records.h"
#include "app/layout/tree/basic_graph.h"

namespace app {

// A colour of the layouts: 0x00BBGGRR, or a negative system-colour code
// whose low byte is the system colour index.
using TPlexo2Color = std::int32_t;
// The RGB value of a colour; system colours take the classic desktop's
// defaults, so that a page looks the same on every machine.
TColorRef Plexo2ColorToRGB(TPlexo2Color color);

enum TBrushStyle : std::uint8_t {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross
};
// The brush kind and hatch a brush style draws with.
std::uint32_t BrushKindOf(TBrushStyle style);
std::int32_t BrushHatchOf(TBrushStyle style);

enum TPlexo2PenStyle : std::uint8_t {
  psSolid,
  psDash,
  psDot,
  psDashDot,
  psDashDotDot,
  psClear,
  psInsideFrame,
  psGEOMETRIC,
  psCOSMETIC,
  psENDCAP_ROUND,
  psENDCAP_SQUARE,
  psENDCAP_FLAT,
  psJOIN_BEVEL,
  psJOIN_MITER,
  psJOIN_ROUND,
};
using TPlexo2PenStyles = std::uint16_t;  // bit n: member n
inline constexpr TPlexo2PenStyles PenStyleBit(TPlexo2PenStyle s) {
  return static_cast<TPlexo2PenStyles>(1u << s);
}
// The platform pen-style bits a member gives.
std::uint32_t PlatformPenStyleOf(TPlexo2PenStyle s);

class TPlexo2CustomLayer : public TPlexo2GraphicAttribute {
 public:
  QString Caption() const { return FCaption; }
  void SetCaption(const QString& v) { FCaption = v; }
  QString Symbol() const { return FSymbol; }
  void SetSymbol(const QString& v) { FSymbol = v; }

 private:
  QString FCaption;
  QString FSymbol;
};

class TPlexo2Layer : public TPlexo2CustomLayer {
 public:
  PLEXO2_CLASS(TPlexo2Layer)
  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  TPlexo2BasicGraph* GetDuplicate(bool aCopy) override;
  void Paint(TPaintParams& aPaintParams) override;
};

class TPlexo2CustomPen : public TPlexo2GraphicAttribute {};

class TPlexo2Pen : public TPlexo2CustomPen {
 public:
  PLEXO2_CLASS(TPlexo2Pen)
  TBrushStyle BrushStyle() const { return FBrushStyle; }
  void SetBrushStyle(TBrushStyle v) { FBrushStyle = v; }
  TPlexo2Color Color() const { return FColor; }
  void SetColor(TPlexo2Color v) { FColor = v; }
  TPlexo2PenStyles Style() const { return FStyle; }
  void SetStyle(TPlexo2PenStyles v) { FStyle = v; }
  int Width() const { return FWidth; }
  void SetWidth(int v) { FWidth = v; }
  // The descriptions the last Transform built (one of them, or none yet).
  const std::optional<TExtLogPen>& ExtLogPen() const { return FExtLogPen; }
  const std::optional<TLogPen>& LogPen() const { return FLogPen; }

  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  TPlexo2BasicGraph* GetDuplicate(bool aCopy) override;
  void ScaleSize(const TPlexo2Scaler& aScaler) override;
  bool Transform(TPaintParams& aPaintParams) override;
  void Paint(TPaintParams& aPaintParams) override;

 private:
  void BuildExtPen();

  TBrushStyle FBrushStyle = bsSolid;
  TPlexo2Color FColor = 0;
  std::optional<TExtLogPen> FExtLogPen;
  std::optional<TLogPen> FLogPen;
  TPlexo2PenStyles FStyle = PenStyleBit(psSolid);
  int FWidth = 100;
};

class TPlexo2CustomBrush : public TPlexo2GraphicAttribute {};

class TPlexo2Brush : public TPlexo2CustomBrush {
 public:
  PLEXO2_CLASS(TPlexo2Brush)
  TPlexo2Color Color() const { return FColor; }
  void SetColor(TPlexo2Color v) { FColor = v; }
  TBrushStyle Style() const { return FStyle; }
  void SetStyle(TBrushStyle v) { FStyle = v; }

  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  TPlexo2BasicGraph* GetDuplicate(bool aCopy) override;
  bool Transform(TPaintParams& aPaintParams) override;
  void Paint(TPaintParams& aPaintParams) override;

 private:
  TPlexo2Color FColor = 0;
  TBrushStyle FStyle = bsSolid;
};

class TPlexo2CustomFont : public TPlexo2GraphicAttribute {};

class TPlexo2Font : public TPlexo2CustomFont {
 public:
  PLEXO2_CLASS(TPlexo2Font)
  TPlexo2Color Color() const { return FColor; }
  void SetColor(TPlexo2Color v) { FColor = v; }
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles v) { FStyle = v; }
  QString FontName() const { return FFontName; }
  // Drops a final " CE" (the old central-European font names).
  void SetFontName(const QString& value);
  // 100 ... 900; a stored weight that is none of them reads as 100.
  int Weight() const;
  void SetWeight(int v) { FWeight = v; }
  // The weight as stored: 0 when the layout gives none.
  int StoredWeight() const { return FWeight; }
  int Charset() const { return FCharset; }
  void SetCharset(int v) { FCharset = v; }

  bool AddParamValues(const QString& keyName, const TVariants& values) override;
  // The styles are given by name, so that they read back as they were.
  bool GetParamValues(int index, QString& aSymbol, TVariants& values, bool& isNull) override;
  TPlexo2BasicGraph* GetDuplicate(bool aCopy) override;
  void Paint(TPaintParams& aPaintParams) override;

 private:
  TPlexo2Color FColor = 0;
  QString FFontName = QStringLiteral("Arial");
  TFontStyles FStyle = 0;
  int FWeight = 0;
  int FCharset = 0;
};

class TPlexo2InternalFont : public TPlexo2GraphicAttribute {
 public:
  PLEXO2_CLASS(TPlexo2InternalFont)
  const TLogFont& LogFont() const { return FLogFont; }
  // The logo face name also makes the program's logo font available.
  void SetLogFont(const TLogFont& value);

  TPlexo2BasicGraph* GetDuplicate(bool aCopy) override;
  void Paint(TPaintParams& aPaintParams) override;

 private:
  TLogFont FLogFont;
};

// The 1-based position that ends the integer part of a number at the end of
// `aText`, or 0.
int DecimalSeparatorPos(const QString& aText, QChar aSeparator);
// The decimal tail after the first separator that gives a position.
QString DecimalTail(const QString& aText, const QList<QChar>& aSeparators);

}  // namespace app
