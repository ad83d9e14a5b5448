#pragma once
// Points that keep a pixel and a logical position in step through a scaler,
// with the two control points of a Bézier segment and an extra line point.
#include <memory>
#include <vector>

#include "app/layout/units/layout_types.h"

namespace app {

class TScaler;

class TPlexoPoint {
 public:
  // An empty point without a scaler: it needs one (Assign or SetScaler)
  // before any coordinate is written.
  TPlexoPoint() = default;
  TPlexoPoint(QPoint p, const TScaler* aScaler);
  static std::unique_ptr<TPlexoPoint> CreateLog(QPoint p, const TScaler* aScaler);

  // Copies the line parameters, both positions and the scaler; not the
  // selection, the control points or the line point.
  void Assign(const TPlexoPoint& source);

  bool Select() const { return FSelect; }
  void SetSelect(bool v) { FSelect = v; }
  TPlexoLineParams LineParams() const { return FLineParams; }
  void SetLineParams(TPlexoLineParams v) { FLineParams = v; }
  const TScaler* Scaler() const { return FScaler; }
  void SetScaler(const TScaler* v) { FScaler = v; }

  // Writing one of a pixel/logical pair sets its twin through the scaler
  // (with the aspect step).
  QPoint PPix() const { return FPPix; }
  QPoint PLog() const { return FPLog; }
  QPoint CP1Pix() const { return FCP1Pix; }
  QPoint CP2Pix() const { return FCP2Pix; }
  QPoint CP1Log() const { return FCP1Log; }
  QPoint CP2Log() const { return FCP2Log; }
  QPoint LinePointPix() const { return FLinePointPix; }
  QPoint LinePointLog() const { return FLinePointLog; }
  void SetPPix(QPoint p) { SetPix(FPPix, FPLog, p); }
  void SetPLog(QPoint p) { SetLog(FPLog, FPPix, p); }
  void SetCP1Pix(QPoint p) { SetPix(FCP1Pix, FCP1Log, p); }
  void SetCP2Pix(QPoint p) { SetPix(FCP2Pix, FCP2Log, p); }
  void SetCP1Log(QPoint p) { SetLog(FCP1Log, FCP1Pix, p); }
  void SetCP2Log(QPoint p) { SetLog(FCP2Log, FCP2Pix, p); }
  void SetLinePointPix(QPoint p) { SetPix(FLinePointPix, FLinePointLog, p); }
  void SetLinePointLog(QPoint p) { SetLog(FLinePointLog, FLinePointPix, p); }

  int X() const { return FPPix.x(); }
  int Y() const { return FPPix.y(); }
  int XLog() const { return FPLog.x(); }
  int YLog() const { return FPLog.y(); }
  void SetX(int v);
  void SetY(int v);
  void SetXLog(int v);
  void SetYLog(int v);

 private:
  void SetPix(QPoint& pix, QPoint& log, QPoint value);
  void SetLog(QPoint& log, QPoint& pix, QPoint value);
  const TScaler& CheckedScaler() const;

  bool FSelect = false;
  TPlexoLineParams FLineParams = 0;
  QPoint FPPix;
  QPoint FPLog;
  const TScaler* FScaler = nullptr;
  QPoint FCP1Pix;
  QPoint FCP2Pix;
  QPoint FCP1Log;
  QPoint FCP2Log;
  QPoint FLinePointPix;
  QPoint FLinePointLog;
};

// An owning list of points; a Bézier point stands for three entries of the
// "all points" arrays: itself and its two control points.
class TPlexoPoints {
 public:
  explicit TPlexoPoints(const TScaler* aScaler) : FScaler(aScaler) {}

  void Clear() { FItems.clear(); }
  int Count() const { return static_cast<int>(FItems.size()); }
  const TScaler* Scaler() const { return FScaler; }

  int Add(std::unique_ptr<TPlexoPoint> point);
  // A point from a pixel position (a logical one when `log`), marked as a
  // line point.
  int Add(QPoint p, bool log);
  void Add(const TPoints& points, bool log);
  // Appends a copy of every point of `source`; this list is not emptied.
  void Assign(const TPlexoPoints& source);

  TPlexoPoint& PlexoPoint(int i) const { return *GetPlexoPoint(i); }
  TPlexoPoint* GetPlexoPoint(int i) const;

  int CountAll() const;
  TPoints Points() const;
  TPoints PointsLog() const;
  TPoints AllPoints() const;
  TPoints AllPointsLog() const;
  // Read in the order of AllPoints / AllPointsLog; the array must hold at
  // least CountAll entries.
  void UpdateAllPoints(const TPoints& all);
  void UpdateAllPointsLog(const TPoints& all);

 private:
  std::vector<std::unique_ptr<TPlexoPoint>> FItems;
  const TScaler* FScaler = nullptr;
};

}  // namespace app
