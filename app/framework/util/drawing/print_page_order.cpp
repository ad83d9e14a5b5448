/*
 * Builds the page-order text for printing several pages on a sheet, and computes the bounds of a
 * rotated page. MakePrintPageOrder collects sheet items in one list, where groups, cover and
 * booklet output follow each other if several flags are set, then splits and reverses the list as
 * asked, and Join writes it out. Cover and booklet work on half-sheets from HalfSheets, padded
 * with BlankHalf until they pair up.
 */
#include "app/framework/util/drawing/print_page_order.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {
namespace {

constexpr qsizetype kMaxPartLength = 3000;

QString Sheet(const QString& left, const QString& right) {
  return u'[' + left + u',' + right + u']';
}

// Each half holds n / 2 positions, and those past the last page stay empty. For n = 4 and pages 1
// to 5 the halves are " 1, 2", " 3, 4" and " 5, "; mid(1) drops the leading comma but keeps the
// blank.
QStringList HalfSheets(int n, int first, int last) {
  QStringList halves;
  const int half = n / 2;
  for (long c = first; c <= last; c += half) {
    QString text;
    for (int k = 0; k < half; ++k) {
      text += QStringLiteral(", ");
      if (c + k <= last) text += QString::number(c + k);
    }
    halves << text.mid(1).left(kMaxPartLength);
  }
  return halves;
}

QString BlankHalf(int n) {
  QString text;
  for (int k = 0; k < n / 2 - 1; ++k) text += QStringLiteral(", ");
  return text;
}

// Sheet items end in "]", so only the marker "S" is followed by a blank: a, c, S, b becomes "a,c,S
// b".
QString Join(const QStringList& items) {
  QString text;
  for (const QString& item : items) {
    if (text.isEmpty()) {
      text = item;
    } else if (text.endsWith(u'S')) {
      text += u' ' + item;
    } else {
      text += u',' + item;
    }
  }
  return text;
}

}  // namespace

QString MakePrintPageOrder(std::uint16_t n, std::uint8_t flags, int first, int last) {
  if (n == 0) return QStringLiteral("-1");
  const bool halves_wanted = (flags & (ppoCover | ppoBooklet)) != 0;
  if (halves_wanted) {
    const bool power_of_two = n <= 128 && (n & (n - 1)) == 0;
    if (!power_of_two) return QStringLiteral("-1");
    if (n == 1) return QStringLiteral("-2");
  }
  QStringList out;
  if (flags & ppoGroups) {
    for (long c = first; c <= last; c += n) {
      QStringList positions;
      for (int k = 0; k < n; ++k) positions << (c + k <= last ? QString::number(c + k) : QString());
      out << u'[' + positions.join(u',') + u']';
    }
  }
  if (flags & ppoCover) {
    QStringList halves = HalfSheets(n, first, last);
    while (halves.size() % 2 != 0) halves << BlankHalf(n);
    if (!halves.isEmpty()) {
      // The outermost halves form the cover, the last one left of the first. With n = 4 and pages
      // 1 to 8 this gives "[ 7, 8,A=180 1,A=180 2]", and the loop below adds "[ 3, 4, 5, 6]".
      QString front = halves.first();
      if (n == 4 || n == 16 || n == 64) front = AddAngleToPageList(180, front);
      out << Sheet(halves.last(), front);
      halves.removeFirst();
      halves.removeLast();
    }
    for (qsizetype i = 0; i + 1 < halves.size(); i += 2) out << Sheet(halves[i], halves[i + 1]);
  }
  if (flags & ppoBooklet) {
    QStringList halves = HalfSheets(n, first, last);
    while (halves.size() % 4 != 0) halves << BlankHalf(n);
    for (int sheet = 1; !halves.isEmpty(); ++sheet) {
      out << (sheet % 2 == 1 ? Sheet(halves.last(), halves.first())
                             : Sheet(halves.first(), halves.last()));
      halves.removeFirst();
      halves.removeLast();
    }
  }
  QStringList before;
  QStringList after;
  bool split = false;
  if (flags & (ppoEvenOdd | ppoEvenOddBack)) {
    split = true;
    for (qsizetype i = 0; i < out.size(); ++i) (i % 2 == 0 ? before : after) << out[i];
    // ppoEvenOdd wins when both flags are set. With ppoEvenOddBack, ppoReverse below turns the
    // second run forward again.
    if (!(flags & ppoEvenOdd)) std::reverse(after.begin(), after.end());
  } else {
    before = out;
  }
  if (flags & ppoReverse) {
    std::reverse(before.begin(), before.end());
    std::reverse(after.begin(), after.end());
  }
  QStringList items = before;
  if (split) items << QStringLiteral("S") << after;
  return Join(items);
}

QString AddAngleToPageList(int angle, const QString& list) {
  const QString prefix = QStringLiteral("A=") + QString::number(angle) + u' ';
  QStringList items;
  for (const QString& item : list.split(u',')) items << prefix + item.trimmed();
  return items.join(u',');
}

// The corner (0, 0) stays in place, so the limits may start at 0. A page of 100 by 50 turned by 90
// degrees spans x from 0 to 50 and y from -100 to 0; the result is 50 by 100, moved down by 100.
void RotatedBounds(int& width, int& height, QTransform& transform, double angle) {
  const double a = angle * std::numbers::pi / 180.0;
  const double c = static_cast<float>(std::cos(a));
  const double s = static_cast<float>(std::sin(a));
  double min_x = 0, max_x = 0, min_y = 0, max_y = 0;
  const double corners[4][2] = {
      {0, 0}, {double(width), 0}, {0, double(height)}, {double(width), double(height)}};
  for (const auto& p : corners) {
    const double x = p[0] * c + p[1] * s;
    const double y = -p[0] * s + p[1] * c;
    min_x = std::min(min_x, x);
    max_x = std::max(max_x, x);
    min_y = std::min(min_y, y);
    max_y = std::max(max_y, y);
  }
  width = static_cast<int>(std::floor(max_x - min_x));
  height = static_cast<int>(std::floor(max_y - min_y));
  // The shift is capped at the rounded-down size, so it never exceeds the integer bounds given to
  // the caller.
  transform =
      QTransform(c, -s, s, c, std::min(-min_x, double(width)), std::min(-min_y, double(height)));
}

}  // namespace app
