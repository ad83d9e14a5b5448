#include "app/layout/elements/element_keys.h"

#include <algorithm>

#include "shared/string_list.h"

namespace app {

TPoints PointsOfValues(const TVariants& values) {
  TPoints points;
  for (qsizetype i = 0; i + 1 < values.size(); i += 2)
    points.append(QPoint(values[i].toInt(), values[i + 1].toInt()));
  return points;
}

TVariants ValuesOfPoints(const TPoints& points) {
  TVariants values;
  for (const QPoint& p : points) values << p.x() << p.y();
  return values;
}

TRect RectOfFirstTwo(const TPoints& points) {
  if (points.size() < 2) return {};
  return {points[0].x(), points[0].y(), points[1].x(), points[1].y()};
}

TRect NormalizedRect(const TRect& r) {
  return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
          std::max(r.Top, r.Bottom)};
}

TRect UnionOfRects(const TRect& a, const TRect& b) {
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

TRect OffsetRect(const TRect& r, QPoint d) {
  return {r.Left + d.x(), r.Top + d.y(), r.Right + d.x(), r.Bottom + d.y()};
}

bool IsNumberValue(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
      return true;
    default:
      return false;
  }
}

// --- text filters -----------------------------------------------------------

const QStringList& TPlexo2TextFilter::Entries() const {
  static const QStringList none;
  return FList ? *FList : none;
}

bool TPlexo2TextFilter::Contains(const QString& text) const {
  if (!FList) return false;
  return std::any_of(FList->begin(), FList->end(), [&text](const QString& entry) {
    return entry.compare(text, Qt::CaseInsensitive) == 0;
  });
}

QString TPlexo2TextFilter::CommaText() const {
  if (!FList) return {};
  vaxo::TStringList list;
  for (const QString& entry : *FList) list.Add(entry.toStdString());
  return QString::fromStdString(list.CommaText());
}

void TPlexo2TextFilter::SetCommaText(const QString& text) {
  vaxo::TStringList list;
  list.SetCommaText(text.toStdString());
  QStringList entries;
  for (int i = 0; i < list.Count(); ++i) entries.append(QString::fromStdString(list[i]));
  FList = entries;
}

}  // namespace app
