/*
 * Converts between logical coordinates and pixels with one integer ratio per axis, and expresses
 * logical coordinates in a display unit. A TScaler holds the ratios and owns a TUnitsManager that
 * points back to it; each ratio setter ends in FUnits->Update(), so an active pixel unit follows
 * the change. Rectangles, points, sizes and single values go through the axis helpers, which rest
 * on MulDiv. The aspect step touches vertical values and is undone on the way back to logical.
 */
#include "app/layout/units/scaler.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "app/layout/units/plexo_points.h"

namespace app {

// Forms the product in 64 bits, so the multiplication cannot overflow. Halves round away from
// zero: 7 * 1 / 2 has quotient 3 and remainder 1 and gives 4, while -7 gives -4. A zero
// denominator and a quotient outside the int range both return -1, which can also be an ordinary
// result.
int MulDiv(int number, int numerator, int denominator) {
  if (denominator == 0) return -1;
  const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
  std::int64_t quotient = product / denominator;
  const std::int64_t remainder = product % denominator;
  // Halves away from zero: the remainder counts when it is at least half the
  // divisor, in the direction of the true quotient's sign.
  if (remainder != 0 &&
      2 * std::llabs(remainder) >= std::llabs(static_cast<long long>(denominator)))
    quotient += ((product < 0) != (denominator < 0)) ? -1 : 1;
  if (quotient > std::numeric_limits<int>::max() || quotient < std::numeric_limits<int>::min())
    return -1;
  return static_cast<int>(quotient);
}

// --- TUnitsManager -----------------------------------------------------------

TUnitsManager::TUnitsManager() { SetActiveUnit(u_Metrics); }

void TUnitsManager::SetActiveUnit(TUnit unit) {
  FActiveUnit = unit;
  switch (unit) {
    case u_Metrics:
      FNominatorX = FNominatorY = 1;
      FDenominatorX = FDenominatorY = 1000;
      break;
    case u_Inch:
      FNominatorX = FNominatorY = 1;
      FDenominatorX = FDenominatorY = 2540;
      break;
    // Pixels copy the scaler's ratio, so it has to be derived again after the scaler changes.
    // Without a scaler the ratio of the previous unit stays in force.
    case u_Pixels:
      if (FScaler) {
        FNominatorX = FScaler->NominatorX();
        FDenominatorX = FScaler->DenominatorX();
        FNominatorY = FScaler->NominatorY();
        FDenominatorY = FScaler->DenominatorY();
      }
      break;
  }
}

void TUnitsManager::SetScaler(TScaler* scaler) {
  FScaler = scaler;
  Update();
}

TPointUnit TUnitsManager::LogToUnit(int xLog, int yLog) const {
  return {QVariant(static_cast<double>(xLog) * FNominatorX / FDenominatorX),
          QVariant(static_cast<double>(yLog) * FNominatorY / FDenominatorY)};
}

// Applies the inverse ratio: with 1/2540, 1.5 becomes 3810, and LogToUnit turns 3810 back into
// 1.5.
QPoint TUnitsManager::UnitToLog(const QVariant& xUnit, const QVariant& yUnit) const {
  // Halves go to the even neighbour, as the variant arithmetic rounds.
  const double x = std::nearbyint(xUnit.toDouble() * FDenominatorX / FNominatorX);
  const double y = std::nearbyint(yUnit.toDouble() * FDenominatorY / FNominatorY);
  return {static_cast<int>(x), static_cast<int>(y)};
}

QString TUnitsManager::GetUnitSymbol(TUnit i) {
  switch (i) {
    case u_Metrics:
      return QStringLiteral("mm");
    case u_Inch:
      return QStringLiteral("cal");
    case u_Pixels:
      break;
  }
  return QStringLiteral("pix.");
}

std::uint8_t TUnitsManager::GetUnitDec(TUnit i) { return i == u_Pixels ? 0 : 2; }

// --- TScaler -----------------------------------------------------------------

TScaler::TScaler() : TScaler(1, 1, 1, 1) {}

TScaler::TScaler(int aNominatorX, int aDenominatorX, int aNominatorY, int aDenominatorY)
    : FUnits(std::make_unique<TUnitsManager>()) {
  // FUnits must exist before the first ratio setter runs, because each setter calls it.
  FUnits->SetScaler(this);
  SetNominatorX(aNominatorX);
  SetDenominatorX(aDenominatorX);
  SetNominatorY(aNominatorY);
  SetDenominatorY(aDenominatorY);
  // Runs last, so the stored copy starts equal to the ratio passed in.
  StoreOrg();
}

TScaler::~TScaler() = default;

// Goes through the setters, not the fields, so that a pixel display unit picks up the new ratio.
void TScaler::Assign(const TScaler& source) {
  SetNominatorX(source.NominatorX());
  SetDenominatorX(source.DenominatorX());
  SetNominatorY(source.NominatorY());
  SetDenominatorY(source.DenominatorY());
}

void TScaler::StoreOrg() {
  FOrgNominatorX = FNominatorX;
  FOrgDenominatorX = FDenominatorX;
  FOrgNominatorY = FNominatorY;
  FOrgDenominatorY = FDenominatorY;
}

void TScaler::SetNominatorX(int v) {
  FNominatorX = v;
  FUnits->Update();
}
void TScaler::SetDenominatorX(int v) {
  FDenominatorX = v;
  FUnits->Update();
}
void TScaler::SetNominatorY(int v) {
  FNominatorY = v;
  FUnits->Update();
}
void TScaler::SetDenominatorY(int v) {
  FDenominatorY = v;
  FUnits->Update();
}

int TScaler::VertToPix(int v, bool asp) const {
  int result = MulDiv(v, FNominatorY, FDenominatorY);
  // Truncated, not rounded: the aspect step only ever shortens a value.
  if (asp && FAspectY != 0) result = static_cast<int>(std::trunc(result * FAspectY));
  return result;
}

// With a 1/1 ratio and AspectY 0.5, logical 15 becomes pixel 7 (7.5 truncated). Pixel 7 goes back
// to logical 14, which gives pixel 7 again.
int TScaler::VertToLog(int v, bool asp) const {
  // The pixel value that the aspect step produced goes back to the value
  // before the step, so that LogToPix(PixToLog(p)) gives p again.
  if (asp && FAspectY != 0 && FAspectY != 1) v = static_cast<int>(std::lround(v / FAspectY));
  return MulDiv(v, FDenominatorY, FNominatorY);
}

// Each edge is rounded on its own, so the distance between edges can differ from a converted size.
// At ratio 1/2, Left 1 and Right 4 become 1 and 2, one pixel apart, while a width of 3 converts to
// 2.
TRect TScaler::LogToPix(TRect& r, bool asp) const {
  r = {HorzToPix(r.Left), VertToPix(r.Top, asp), HorzToPix(r.Right), VertToPix(r.Bottom, asp)};
  return r;
}

QPoint TScaler::LogToPix(QPoint& p, bool asp) const {
  p = QPoint(HorzToPix(p.x()), VertToPix(p.y(), asp));
  return p;
}

TSize TScaler::LogToPix(TSize& p, bool asp) const {
  p = {HorzToPix(p.cx), VertToPix(p.cy, asp)};
  return p;
}

int TScaler::LogToPix(int i, bool horz, bool asp) const {
  return horz ? HorzToPix(i) : VertToPix(i, asp);
}

TPlexoPoints& TScaler::LogToPix(TPlexoPoints& p, bool asp) const {
  for (int i = 0; i < p.Count(); ++i) {
    TPlexoPoint& point = p.PlexoPoint(i);
    // Both logical values are read before the first write, since writing a pixel coordinate also
    // sets its logical twin.
    const int x = HorzToPix(point.XLog());
    const int y = MulDiv(point.YLog(), FNominatorY, FDenominatorY);
    point.SetX(x);
    point.SetY(y);
  }
  if (asp && FAspectY != 0) {
    for (int i = 0; i < p.Count(); ++i) {
      TPlexoPoint& point = p.PlexoPoint(i);
      point.SetY(static_cast<int>(std::nearbyint(point.Y() * FAspectY)));
    }
  }
  return p;
}

TRect TScaler::PixToLog(TRect& r, bool asp) const {
  r = {HorzToLog(r.Left), VertToLog(r.Top, asp), HorzToLog(r.Right), VertToLog(r.Bottom, asp)};
  return r;
}

QPoint TScaler::PixToLog(QPoint& p, bool asp) const {
  p = QPoint(HorzToLog(p.x()), VertToLog(p.y(), asp));
  return p;
}

TSize TScaler::PixToLog(TSize& p, bool asp) const {
  p = {HorzToLog(p.cx), VertToLog(p.cy, asp)};
  return p;
}

int TScaler::PixToLog(int i, bool horz, bool asp) const {
  return horz ? HorzToLog(i) : VertToLog(i, asp);
}

TPlexoPoints& TScaler::PixToLog(TPlexoPoints& p, bool asp) const {
  for (int i = 0; i < p.Count(); ++i) {
    TPlexoPoint& point = p.PlexoPoint(i);
    point.SetXLog(HorzToLog(point.X()));
    point.SetYLog(VertToLog(point.Y(), asp));
  }
  return p;
}

}  // namespace app
