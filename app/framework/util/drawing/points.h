#pragma once
// Helpers for the integer point arrays of the layout engine.
#include <QList>
#include <QPoint>

namespace app {

using TPointArray = QList<QPoint>;

inline bool PointsEqual(const QPoint& a, const QPoint& b) {
  return a.x() == b.x() && a.y() == b.y();
}

// A new array: the points of `a` followed by those of `b`.
inline TPointArray ConcatPoints(const TPointArray& a, const TPointArray& b) {
  TPointArray result;
  result.reserve(a.size() + b.size());
  result += a;
  result += b;
  return result;
}

}  // namespace app
