#pragma once
// Small geometry and measurement types shared by the form views and the
// layout engine. Rectangles keep Windows' four edges (right and bottom are
// the far edges, not the last pixel), which is why QRect is not used here.
#include <QList>
#include <QPoint>
#include <QString>
#include <QVariant>
#include <cstdint>

namespace app {

enum TUnit { u_Metrics, u_Inch, u_Pixels };

enum TPlexoLineParam { lp_None, lp_Select, lp_Line, lp_Bezier, lp_StartPoint, lp_LinePoint };
// Bit n stands for member n.
using TPlexoLineParams = std::uint8_t;
inline constexpr TPlexoLineParams LineParamBit(TPlexoLineParam p) {
  return static_cast<TPlexoLineParams>(1u << p);
}
inline bool HasLineParam(TPlexoLineParams set, TPlexoLineParam p) {
  return (set & LineParamBit(p)) != 0;
}

using TPoints = QList<QPoint>;
using TIntegers = QList<std::int32_t>;

// A point in a display unit (millimetres, inches or pixels).
struct TPointUnit {
  QVariant x;
  QVariant y;
};

struct TUnitParam {
  QString Symbol;
  std::uint8_t Dec = 0;
};

struct TScaleXY {
  double scaleX = 0;
  double scaleY = 0;
  friend bool operator==(const TScaleXY&, const TScaleXY&) = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

struct TSize {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

// The 64-bit product of `number` and `numerator` divided by `denominator`,
// to the nearest integer with halves away from zero; -1 for a zero divisor
// or a result outside the 32-bit range. Every conversion between logical
// units and device units goes through it.
int MulDiv(int number, int numerator, int denominator);

}  // namespace app
