#include "app/layout/units/geometry.h"

#include <cmath>
#include <numbers>

namespace app {

namespace {

QPoint Rotated(QPoint p, QPoint c, double s, double co) {
  const double dx = p.x() - c.x();
  const double dy = p.y() - c.y();
  return {static_cast<int>(std::trunc(co * dx + c.x() + s * dy)),
          static_cast<int>(std::trunc(co * dy + c.y() - s * dx))};
}

}  // namespace

void RotatePoints(TPoints& points, QPoint center, int angle) {
  if (angle == 0) return;
  const double b = (angle - 3600) * std::numbers::pi / 1800;
  const double s = std::sin(b);
  const double c = std::cos(b);
  for (QPoint& p : points) p = Rotated(p, center, s, c);
}

QPoint RotatePoint(QPoint point, QPoint center, int angle) {
  TPoints one{point};
  RotatePoints(one, center, angle);
  return one[0];
}

void OffsetPoints(TPoints& points, QPoint offset) {
  if (offset.x() != 0)
    for (QPoint& p : points) p.rx() += offset.x();
  if (offset.y() != 0)
    for (QPoint& p : points) p.ry() += offset.y();
}

TRect PointsBoundsRect(const TPoints& points) {
  if (points.isEmpty()) return {};
  TRect r{points[0].x(), points[0].y(), points[0].x(), points[0].y()};
  for (qsizetype i = 1; i < points.size(); ++i) {
    const QPoint& p = points[i];
    if (p.x() < r.Left)
      r.Left = p.x();
    else if (p.x() > r.Right)
      r.Right = p.x();
    if (p.y() < r.Top)
      r.Top = p.y();
    else if (p.y() > r.Bottom)
      r.Bottom = p.y();
  }
  return r;
}

TPoints RectToPoints(const TRect& rect, bool closed) {
  TPoints result{{rect.Left, rect.Top},
                 {rect.Right, rect.Top},
                 {rect.Right, rect.Bottom},
                 {rect.Left, rect.Bottom}};
  if (closed) result.append({rect.Left, rect.Top});
  return result;
}

int LineAngle(QPoint from, QPoint to) {
  if (from == to) return -1;
  if (from.x() == to.x()) return to.y() > from.y() ? 2700 : 900;
  if (from.y() == to.y()) return to.x() > from.x() ? 0 : 1800;
  const double e = static_cast<double>(from.y() - to.y()) / (to.x() - from.x());
  const bool up = to.y() < from.y();
  const bool right = to.x() > from.x();
  const double f = (up && right) ? 0 : (!right ? 1800 : 3600);
  return static_cast<int>(std::lround(std::atan(e) * 1800 / std::numbers::pi + f));
}

QPoint PointsCenter(const TPoints& points) {
  const TRect r = PointsBoundsRect(points);
  return {r.Left + (r.Right - r.Left) / 2, r.Top + (r.Bottom - r.Top) / 2};
}

bool PointInPolygon(QPoint point, const TPoints& polygon) {
  bool inside = false;
  const qsizetype n = polygon.size();
  for (qsizetype i = 0, j = n - 1; i < n; j = i++) {
    const QPoint& pi = polygon[i];
    const QPoint& pj = polygon[j];
    if ((point.y() >= pi.y()) != (point.y() >= pj.y()) &&
        point.x() - pi.x() < MulDiv(pj.x() - pi.x(), point.y() - pi.y(), pj.y() - pi.y()))
      inside = !inside;
  }
  return inside;
}

}  // namespace app
