#pragma once
// What the drawing elements share when they read and write their keys:
// point lists as flat pairs of integers, and the text lists (visible and
// hide filters) that compare their entries ignoring letter case.
#include <QString>
#include <QStringList>
#include <optional>

#include "app/layout/core/plexo2_basic.h"
#include "app/layout/units/layout_types.h"

namespace app {

// Value 2k is the x and value 2k + 1 the y of point k; a trailing odd
// value has no partner and is dropped.
TPoints PointsOfValues(const TVariants& values);
TVariants ValuesOfPoints(const TPoints& points);
// The rectangle from the first point to the second as they stand, or an
// empty rectangle with fewer than two points.
TRect RectOfFirstTwo(const TPoints& points);
// Normalised: left <= right, top <= bottom.
TRect NormalizedRect(const TRect& r);
TRect UnionOfRects(const TRect& a, const TRect& b);
TRect OffsetRect(const TRect& r, QPoint d);
bool IsNumberValue(const QVariant& v);

// A list of texts created on first set; absent and empty are different
// (an empty visible filter hides everything).
class TPlexo2TextFilter {
 public:
  bool Exists() const { return FList.has_value(); }
  const QStringList& Entries() const;
  bool Contains(const QString& text) const;
  // The comma text of the list; empty without a list.
  QString CommaText() const;
  void SetCommaText(const QString& text);
  void SetEntries(const QStringList& entries) { FList = entries; }
  void Reset() { FList.reset(); }

 private:
  std::optional<QStringList> FList;
};

}  // namespace app
