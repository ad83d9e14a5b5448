#include "app/layout/canvas/plexo2_scaler.h"

#include <algorithm>
#include <cmath>

#include "app/layout/canvas/layout_canvas.h"

namespace app {

TPlexo2Scaler::TPlexo2Scaler(const TPlexo2CustomCanvas* canvas, float aScaleX, float aScaleY) {
  FPrecisionMM = 1000;
  Update(canvas, aScaleX, aScaleY);
}

void TPlexo2Scaler::Update(const TPlexo2CustomCanvas* aCanvas, double aScaleX, double aScaleY) {
  if (aCanvas) {
    // Dots per inch over hundredths of a millimetre per inch: one logical
    // unit is 0.01 mm at 100 %.
    const long double denominator = std::nearbyint(FPrecisionMM * 2.54L * 100);
    SetArgs(static_cast<long double>(aCanvas->LogPixelsX()) * aScaleX, denominator,
            static_cast<long double>(aCanvas->LogPixelsY()) * aScaleY, denominator);
  } else {
    SetArgs(aScaleX * 100000.0L, 100000, aScaleY * 100000.0L, 100000);
  }
}

void TPlexo2Scaler::SetArgs(long double aNumeratorX, long double aDenominatorX,
                            long double aNumeratorY, long double aDenominatorY) {
  FNumeratorX = static_cast<int>(std::nearbyint(aNumeratorX));
  FDenominatorX = static_cast<int>(std::nearbyint(aDenominatorX));
  FNumeratorY = static_cast<int>(std::nearbyint(aNumeratorY));
  FDenominatorY = static_cast<int>(std::nearbyint(aDenominatorY));
  if (FDenominatorX == 0) FDenominatorX = FNumeratorX;
  if (FDenominatorY == 0) FDenominatorY = FNumeratorY;
}

QPoint TPlexo2Scaler::LogToPix(QPoint p) const {
  return {MulDiv(p.x(), FNumeratorX, FDenominatorX), MulDiv(p.y(), FNumeratorY, FDenominatorY)};
}

TPoints TPlexo2Scaler::LogToPix(const TPoints& p) const {
  TPoints result;
  result.reserve(p.size());
  for (const QPoint& point : p) result.append(LogToPix(point));
  return result;
}

TRect TPlexo2Scaler::LogToPix(const TRect& r) const {
  const QPoint tl = LogToPix(QPoint(r.Left, r.Top));
  const QPoint br = LogToPix(QPoint(r.Right, r.Bottom));
  return {tl.x(), tl.y(), br.x(), br.y()};
}

TSize TPlexo2Scaler::LogToPix(const TSize& s) const {
  const QPoint p = LogToPix(QPoint(s.cx, s.cy));
  return {p.x(), p.y()};
}

QPoint TPlexo2Scaler::PixToLog(QPoint p) const {
  return {MulDiv(p.x(), FDenominatorX, FNumeratorX), MulDiv(p.y(), FDenominatorY, FNumeratorY)};
}

TPoints TPlexo2Scaler::PixToLog(const TPoints& p) const {
  TPoints result;
  result.reserve(p.size());
  for (const QPoint& point : p) result.append(PixToLog(point));
  return result;
}

TRect TPlexo2Scaler::PixToLog(const TRect& r) const {
  const QPoint tl = PixToLog(QPoint(r.Left, r.Top));
  const QPoint br = PixToLog(QPoint(r.Right, r.Bottom));
  return {tl.x(), tl.y(), br.x(), br.y()};
}

TSize TPlexo2Scaler::PixToLog(const TSize& s) const {
  const QPoint p = PixToLog(QPoint(s.cx, s.cy));
  return {p.x(), p.y()};
}

bool TPlexo2Scaler::Isproportional() const {
  return MulDiv(1000, FNumeratorX, FDenominatorX) == MulDiv(1000, FNumeratorY, FDenominatorY);
}

TScaleXY Plexo2FitScale(const TScaleXY& requested, const TSize& available, const TSize& natural) {
  double nx = requested.scaleX;
  double ny = requested.scaleY;
  if (requested.scaleX < 0 && natural.cx > 0)
    nx = static_cast<double>(available.cx) / natural.cx * 100;
  if (requested.scaleY < 0 && natural.cy > 0)
    ny = static_cast<double>(available.cy) / natural.cy * 100;
  if (requested.scaleX == -2 && requested.scaleY == -2)
    nx = ny = std::min(nx, ny);
  else if (requested.scaleX == -2)
    ny = nx;
  else if (requested.scaleY == -2)
    nx = ny;
  return {nx, ny};
}

}  // namespace app
