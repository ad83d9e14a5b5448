#include "app/layout/units/plexo_points.h"

#include "app/layout/layout_check.h"
#include "app/layout/units/scaler.h"

namespace app {

TPlexoPoint::TPlexoPoint(QPoint p, const TScaler* aScaler) : FScaler(aScaler) { SetPPix(p); }

std::unique_ptr<TPlexoPoint> TPlexoPoint::CreateLog(QPoint p, const TScaler* aScaler) {
  auto point = std::make_unique<TPlexoPoint>();
  point->FScaler = aScaler;
  point->SetPLog(p);
  return point;
}

void TPlexoPoint::Assign(const TPlexoPoint& source) {
  FLineParams = source.FLineParams;
  FPPix = source.FPPix;
  FPLog = source.FPLog;
  FScaler = source.FScaler;
}

const TScaler& TPlexoPoint::CheckedScaler() const {
  LAYOUT_CHECK(FScaler != nullptr);
  return *FScaler;
}

void TPlexoPoint::SetPix(QPoint& pix, QPoint& log, QPoint value) {
  pix = value;
  QPoint l = value;
  log = CheckedScaler().PixToLog(l, true);
}

void TPlexoPoint::SetLog(QPoint& log, QPoint& pix, QPoint value) {
  log = value;
  QPoint p = value;
  pix = CheckedScaler().LogToPix(p, true);
}

void TPlexoPoint::SetX(int v) {
  FPPix.setX(v);
  FPLog.setX(CheckedScaler().PixToLog(v, true, false));
}

void TPlexoPoint::SetY(int v) {
  FPPix.setY(v);
  FPLog.setY(CheckedScaler().PixToLog(v, false, true));
}

void TPlexoPoint::SetXLog(int v) {
  FPLog.setX(v);
  FPPix.setX(CheckedScaler().LogToPix(v, true, false));
}

void TPlexoPoint::SetYLog(int v) {
  FPLog.setY(v);
  FPPix.setY(CheckedScaler().LogToPix(v, false, true));
}

// --- TPlexoPoints ------------------------------------------------------------

int TPlexoPoints::Add(std::unique_ptr<TPlexoPoint> point) {
  LAYOUT_CHECK(point != nullptr);
  FItems.push_back(std::move(point));
  return Count() - 1;
}

int TPlexoPoints::Add(QPoint p, bool log) {
  auto point = log ? TPlexoPoint::CreateLog(p, FScaler) : std::make_unique<TPlexoPoint>(p, FScaler);
  point->SetLineParams(LineParamBit(lp_Line));
  return Add(std::move(point));
}

void TPlexoPoints::Add(const TPoints& points, bool log) {
  for (const QPoint& p : points) Add(p, log);
}

void TPlexoPoints::Assign(const TPlexoPoints& source) {
  for (const auto& item : source.FItems) {
    auto copy = std::make_unique<TPlexoPoint>();
    copy->Assign(*item);
    FItems.push_back(std::move(copy));
  }
}

TPlexoPoint* TPlexoPoints::GetPlexoPoint(int i) const {
  LAYOUT_CHECK(i >= 0 && i < Count());
  return FItems[static_cast<size_t>(i)].get();
}

int TPlexoPoints::CountAll() const {
  int count = 0;
  for (const auto& item : FItems) count += HasLineParam(item->LineParams(), lp_Bezier) ? 3 : 1;
  return count;
}

TPoints TPlexoPoints::Points() const {
  TPoints result;
  for (const auto& item : FItems) result.append(item->PPix());
  return result;
}

TPoints TPlexoPoints::PointsLog() const {
  TPoints result;
  for (const auto& item : FItems) result.append(item->PLog());
  return result;
}

TPoints TPlexoPoints::AllPoints() const {
  TPoints result;
  for (const auto& item : FItems) {
    result.append(item->PPix());
    if (HasLineParam(item->LineParams(), lp_Bezier)) {
      result.append(item->CP1Pix());
      result.append(item->CP2Pix());
    }
  }
  return result;
}

TPoints TPlexoPoints::AllPointsLog() const {
  TPoints result;
  for (const auto& item : FItems) {
    result.append(item->PLog());
    if (HasLineParam(item->LineParams(), lp_Bezier)) {
      result.append(item->CP1Log());
      result.append(item->CP2Log());
    }
  }
  return result;
}

void TPlexoPoints::UpdateAllPoints(const TPoints& all) {
  LAYOUT_CHECK(all.size() >= CountAll());
  qsizetype c = 0;
  for (const auto& item : FItems) {
    item->SetPPix(all[c++]);
    if (HasLineParam(item->LineParams(), lp_Bezier)) {
      item->SetCP1Pix(all[c++]);
      item->SetCP2Pix(all[c++]);
    }
  }
}

void TPlexoPoints::UpdateAllPointsLog(const TPoints& all) {
  LAYOUT_CHECK(all.size() >= CountAll());
  qsizetype c = 0;
  for (const auto& item : FItems) {
    item->SetPLog(all[c++]);
    if (HasLineParam(item->LineParams(), lp_Bezier)) {
      item->SetCP1Log(all[c++]);
      item->SetCP2Log(all[c++]);
    }
  }
}

}  // namespace app
