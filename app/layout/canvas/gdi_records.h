#pragma once
// The drawing-object records and flag values the layout engine describes its
// drawing with (the Windows GDI's own records, as the layouts and recorded
// pages carry them). Colours are COLORREF values: red in the lowest byte.
#include <QColor>
#include <QString>
#include <cstdint>

namespace app {

using TColorRef = std::uint32_t;

inline QColor ColorOfRef(TColorRef c) {
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Pen styles, end caps, joins and the geometric pen type.
enum : std::uint32_t {
  PS_SOLID = 0,
  PS_DASH = 1,
  PS_DOT = 2,
  PS_DASHDOT = 3,
  PS_DASHDOTDOT = 4,
  PS_NULL = 5,
  PS_INSIDEFRAME = 6,
  PS_USERSTYLE = 7,
  PS_STYLE_MASK = 0xF,
  PS_ENDCAP_ROUND = 0,
  PS_ENDCAP_SQUARE = 0x100,
  PS_ENDCAP_FLAT = 0x200,
  PS_ENDCAP_MASK = 0xF00,
  PS_JOIN_ROUND = 0,
  PS_JOIN_BEVEL = 0x1000,
  PS_JOIN_MITER = 0x2000,
  PS_JOIN_MASK = 0xF000,
  PS_GEOMETRIC = 0x10000,
};

// Brush styles and hatches.
enum : std::uint32_t { BS_SOLID = 0, BS_NULL = 1, BS_HATCHED = 2 };
enum : std::int32_t {
  HS_HORIZONTAL = 0,
  HS_VERTICAL = 1,
  HS_FDIAGONAL = 2,
  HS_BDIAGONAL = 3,
  HS_CROSS = 4,
  HS_DIAGCROSS = 5
};

// Text alignment flags.
enum : int {
  TA_NOUPDATECP = 0,
  TA_UPDATECP = 1,
  TA_LEFT = 0,
  TA_RIGHT = 2,
  TA_CENTER = 6,
  TA_TOP = 0,
  TA_BOTTOM = 8,
  TA_BASELINE = 24,
};

// Text-drawing format flags.
enum : std::uint32_t {
  DT_LEFT = 0,
  DT_CENTER = 1,
  DT_RIGHT = 2,
  DT_VCENTER = 4,
  DT_BOTTOM = 8,
  DT_WORDBREAK = 0x10,
  DT_SINGLELINE = 0x20,
  DT_NOCLIP = 0x100,
};

// Background modes.
enum : int { TRANSPARENT = 1, OPAQUE = 2 };
// Graphics modes.
enum : int { GM_COMPATIBLE = 1, GM_ADVANCED = 2 };

// Binary raster operations.
enum : int {
  R2_BLACK = 1,
  R2_NOTMERGEPEN = 2,
  R2_MASKNOTPEN = 3,
  R2_NOTCOPYPEN = 4,
  R2_MASKPENNOT = 5,
  R2_NOT = 6,
  R2_XORPEN = 7,
  R2_NOTMASKPEN = 8,
  R2_MASKPEN = 9,
  R2_NOTXORPEN = 10,
  R2_NOP = 11,
  R2_MERGENOTPEN = 12,
  R2_COPYPEN = 13,
  R2_MERGEPENNOT = 14,
  R2_MERGEPEN = 15,
  R2_WHITE = 16,
};

struct TLogBrush {
  std::uint32_t lbStyle = BS_SOLID;
  TColorRef lbColor = 0;
  std::int32_t lbHatch = 0;
  friend bool operator==(const TLogBrush&, const TLogBrush&) = default;
};

struct TLogPen {
  std::uint32_t lopnStyle = PS_SOLID;
  std::int32_t lopnWidth = 0;  // the x of the width point; its y is unused
  TColorRef lopnColor = 0;
  friend bool operator==(const TLogPen&, const TLogPen&) = default;
};

struct TExtLogPen {
  std::uint32_t elpPenStyle = PS_SOLID;
  std::uint32_t elpWidth = 0;
  std::uint32_t elpBrushStyle = BS_SOLID;
  TColorRef elpColor = 0;
  std::int32_t elpHatch = 0;
  std::uint32_t elpNumEntries = 0;
  std::uint32_t elpStyleEntry = 0;
  friend bool operator==(const TExtLogPen&, const TExtLogPen&) = default;
};

struct TLogFont {
  std::int32_t lfHeight = 0;  // < 0: character (em) height, > 0: cell height, logical units
  std::int32_t lfWidth = 0;
  std::int32_t lfEscapement = 0;   // tenths of a degree, counter-clockwise
  std::int32_t lfOrientation = 0;  // tenths of a degree
  std::int32_t lfWeight = 400;
  std::uint8_t lfItalic = 0;
  std::uint8_t lfUnderline = 0;
  std::uint8_t lfStrikeOut = 0;
  std::uint8_t lfCharSet = 0;
  std::uint8_t lfOutPrecision = 0;
  std::uint8_t lfClipPrecision = 0;
  std::uint8_t lfQuality = 0;
  std::uint8_t lfPitchAndFamily = 0;
  QString lfFaceName;  // at most 31 characters
  friend bool operator==(const TLogFont&, const TLogFont&) = default;
};

struct TABC {
  std::int32_t abcA = 0;
  std::uint32_t abcB = 0;
  std::int32_t abcC = 0;
  friend bool operator==(const TABC&, const TABC&) = default;
};

struct TTextMetric {
  std::int32_t tmHeight = 0;
  std::int32_t tmAscent = 0;
  std::int32_t tmDescent = 0;
  std::int32_t tmInternalLeading = 0;
  std::int32_t tmExternalLeading = 0;
  std::int32_t tmAveCharWidth = 0;
  std::int32_t tmMaxCharWidth = 0;
  std::int32_t tmWeight = 0;
  std::uint8_t tmItalic = 0;
  std::uint8_t tmUnderlined = 0;
  std::uint8_t tmStruckOut = 0;
};

struct TOutlineTextMetric {
  TTextMetric otmTextMetrics;
  std::uint32_t otmEMSquare = 0;
  std::int32_t otmAscent = 0;
  std::int32_t otmDescent = 0;
  std::uint32_t otmLineGap = 0;
  std::int32_t otmMacAscent = 0;
  std::int32_t otmMacDescent = 0;
  std::uint32_t otmMacLineGap = 0;
};

}  // namespace app
