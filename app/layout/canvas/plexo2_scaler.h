#pragma once
// The layout engine's conversion between logical units (0.01 mm at natural
// size) and device units, derived from a device's resolution and a scale in
// per cent, or given as a plain factor.
#include "app/layout/units/layout_types.h"

namespace app {

class TPlexo2CustomCanvas;

class TPlexo2Scaler {
 public:
  // With a canvas the scales are percentages of the natural size.
  TPlexo2Scaler(const TPlexo2CustomCanvas* canvas, float aScaleX, float aScaleY);

  void Update(const TPlexo2CustomCanvas* aCanvas, double aScaleX, double aScaleY);
  // Each value is taken to the nearest integer (halves to even); a
  // denominator that comes out 0 is replaced by its numerator.
  void SetArgs(long double aNumeratorX, long double aDenominatorX, long double aNumeratorY,
               long double aDenominatorY);

  QPoint LogToPix(QPoint p) const;
  TPoints LogToPix(const TPoints& p) const;
  TRect LogToPix(const TRect& r) const;
  TSize LogToPix(const TSize& s) const;
  QPoint PixToLog(QPoint p) const;
  TPoints PixToLog(const TPoints& p) const;
  TRect PixToLog(const TRect& r) const;
  TSize PixToLog(const TSize& s) const;
  TPoints MulDivPoints(const TPoints& p) const { return LogToPix(p); }
  bool Isproportional() const;

  int PrecisionMM() const { return FPrecisionMM; }
  void SetPrecisionMM(int v) { FPrecisionMM = v; }
  int NumeratorX() const { return FNumeratorX; }
  int NumeratorY() const { return FNumeratorY; }
  int DenominatorX() const { return FDenominatorX; }
  int DenominatorY() const { return FDenominatorY; }

 private:
  int FDenominatorX = 1;
  int FDenominatorY = 1;
  int FNumeratorX = 1;
  int FNumeratorY = 1;
  int FPrecisionMM = 1000;
};

// Resolves a requested scale pair in per cent in which -1 means "fit this
// axis" and -2 "fit proportionally" (both axes get the smaller fit), for a
// page whose size at 100 % is `natural` in the units of `available`.
TScaleXY Plexo2FitScale(const TScaleXY& requested, const TSize& available, const TSize& natural);

}  // namespace app
