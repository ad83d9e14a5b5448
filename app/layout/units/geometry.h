#pragma once
// Geometry routines of the layout engine on integer point arrays. Angles are
// integers in tenths of a degree, counter-clockwise with y growing downwards.
#include "app/layout/units/layout_types.h"

namespace app {

void RotatePoints(TPoints& points, QPoint center, int angle);
QPoint RotatePoint(QPoint point, QPoint center, int angle);
// An axis whose offset is 0 is left untouched.
void OffsetPoints(TPoints& points, QPoint offset);
TRect PointsBoundsRect(const TPoints& points);
// The four corners from the top left clockwise, and the first once more
// when `closed`.
TPoints RectToPoints(const TRect& rect, bool closed);
// -1 for equal points; otherwise 0 ... 3599.
int LineAngle(QPoint from, QPoint to);
QPoint PointsCenter(const TPoints& points);
// Even-odd rule; false for an empty polygon.
bool PointInPolygon(QPoint point, const TPoints& polygon);
inline TScaleXY ScaleXY(double x, double y) { return {x, y}; }
inline TSize MakeSize(int cx, int cy) { return {cx, cy}; }

}  // namespace app
