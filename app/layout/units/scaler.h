#pragma once
// The one conversion between the stored logical coordinates of a form and a
// device's pixels: a rational ratio per axis and an optional vertical aspect
// factor, plus the display-unit view of logical coordinates.
#include <memory>

#include "app/layout/units/layout_types.h"

namespace app {

class TScaler;
class TPlexoPoints;

// Expresses logical coordinates in a display unit: millimetres, inches or
// the pixels of the owning scaler.
class TUnitsManager {
 public:
  TUnitsManager();

  TUnit ActiveUnit() const { return FActiveUnit; }
  void SetActiveUnit(TUnit unit);
  TScaler* Scaler() const { return FScaler; }
  void SetScaler(TScaler* scaler);

  TPointUnit LogToUnit(QPoint aLog) const { return LogToUnit(aLog.x(), aLog.y()); }
  TPointUnit LogToUnit(int xLog, int yLog) const;
  QPoint UnitToLog(const TPointUnit& aUnit) const { return UnitToLog(aUnit.x, aUnit.y); }
  QPoint UnitToLog(const QVariant& xUnit, const QVariant& yUnit) const;

  // Re-derives the ratio of the active unit (a scaler calls it whenever its
  // own ratio changes).
  void Update() { SetActiveUnit(FActiveUnit); }
  QString Symbol() const { return GetUnitSymbol(FActiveUnit); }
  int Count() const { return 3; }
  static QString GetUnitSymbol(TUnit i);
  static std::uint8_t GetUnitDec(TUnit i);

 private:
  int FNominatorX = 1;
  int FDenominatorX = 1000;
  int FNominatorY = 1;
  int FDenominatorY = 1000;
  TUnit FActiveUnit = u_Metrics;
  TScaler* FScaler = nullptr;  // the owner
};

class TScaler {
 public:
  TScaler();
  TScaler(int aNominatorX, int aDenominatorX, int aNominatorY, int aDenominatorY);
  TScaler(const TScaler&) = delete;
  TScaler& operator=(const TScaler&) = delete;
  ~TScaler();

  // Copies the ratio only: the stored copy, the aspect values and the active
  // unit stay this scaler's own.
  void Assign(const TScaler& source);
  void StoreOrg();

  int NominatorX() const { return FNominatorX; }
  int DenominatorX() const { return FDenominatorX; }
  int NominatorY() const { return FNominatorY; }
  int DenominatorY() const { return FDenominatorY; }
  void SetNominatorX(int v);
  void SetDenominatorX(int v);
  void SetNominatorY(int v);
  void SetDenominatorY(int v);

  int OrgNominatorX() const { return FOrgNominatorX; }
  int OrgDenominatorX() const { return FOrgDenominatorX; }
  int OrgNominatorY() const { return FOrgNominatorY; }
  int OrgDenominatorY() const { return FOrgDenominatorY; }
  void SetOrgNominatorX(int v) { FOrgNominatorX = v; }
  void SetOrgDenominatorX(int v) { FOrgDenominatorX = v; }
  void SetOrgNominatorY(int v) { FOrgNominatorY = v; }
  void SetOrgDenominatorY(int v) { FOrgDenominatorY = v; }

  TUnitsManager& Units() const { return *FUnits; }
  TUnit ActiveUnit() const { return FUnits->ActiveUnit(); }
  void SetActiveUnit(TUnit unit) { FUnits->SetActiveUnit(unit); }
  int Ax() const { return FAx; }
  int Ay() const { return FAy; }
  double AspectY() const { return FAspectY; }
  double AspectX() const { return FAspectX; }
  void SetAx(int v) { FAx = v; }
  void SetAy(int v) { FAy = v; }
  void SetAspectY(double v) { FAspectY = v; }
  void SetAspectX(double v) { FAspectX = v; }

  // Each converts in place and returns the converted value. The aspect step
  // (vertical values times AspectY, truncated) applies when `asp` is set and
  // AspectY is not 0.
  TRect LogToPix(TRect& r, bool asp) const;
  QPoint LogToPix(QPoint& p, bool asp) const;
  TSize LogToPix(TSize& p, bool asp) const;
  int LogToPix(int i, bool horz, bool asp) const;
  TPlexoPoints& LogToPix(TPlexoPoints& p, bool asp) const;

  TRect PixToLog(TRect& r, bool asp) const;
  QPoint PixToLog(QPoint& p, bool asp) const;
  TSize PixToLog(TSize& p, bool asp) const;
  int PixToLog(int i, bool horz, bool asp) const;
  TPlexoPoints& PixToLog(TPlexoPoints& p, bool asp) const;

  TPointUnit LogToUnit(QPoint aLog) const { return FUnits->LogToUnit(aLog); }
  TPointUnit LogToUnit(int xLog, int yLog) const { return FUnits->LogToUnit(xLog, yLog); }
  QPoint UnitToLog(const TPointUnit& aUnit) const { return FUnits->UnitToLog(aUnit); }
  QPoint UnitToLog(const QVariant& xUnit, const QVariant& yUnit) const {
    return FUnits->UnitToLog(xUnit, yUnit);
  }

 private:
  int HorzToPix(int v) const { return MulDiv(v, FNominatorX, FDenominatorX); }
  int VertToPix(int v, bool asp) const;
  int HorzToLog(int v) const { return MulDiv(v, FDenominatorX, FNominatorX); }
  int VertToLog(int v, bool asp) const;

  std::unique_ptr<TUnitsManager> FUnits;
  int FNominatorX = 1;
  int FDenominatorX = 1;
  int FNominatorY = 1;
  int FDenominatorY = 1;
  int FOrgNominatorX = 1;
  int FOrgDenominatorX = 1;
  int FOrgNominatorY = 1;
  int FOrgDenominatorY = 1;
  double FAspectY = 0;
  int FAy = 0;
  int FAx = 0;
  double FAspectX = 0;
};

}  // namespace app
