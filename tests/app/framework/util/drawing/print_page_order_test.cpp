/*
 * Checks the text that lays pages out on print sheets, and the bounds of a turned rectangle. In
 * the order text a bracket pair holds one sheet side, an empty item is a blank place, and S stands
 * between the odd and the even pass. Both table tests run their rows in one loop and add the
 * inputs to a failed check, so that a broken row can be told from the others.
 */
#include "app/framework/util/drawing/print_page_order.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// Booklets pad the range to full sheets. Pages 1 to 3 at 2 per sheet fill four places, so the
// missing page 4 leaves the place before 1 empty: "[, 1],[ 2, 3]".
TEST(PrintPageOrderTest, TableOfOrders) {
  const struct {
    int per_sheet, flags, first, last;
    const char* order;
  } cases[] = {
      {0, ppoGroups, 1, 5, "-1"},
      {3, ppoBooklet, 1, 5, "-1"},
      {256, ppoCover, 1, 5, "-1"},
      {1, ppoCover, 1, 5, "-2"},
      {1, ppoBooklet, 1, 5, "-2"},
      {3, ppoGroups, 1, 5, "[1,2,3],[4,5,]"},
      {2, ppoGroups, 3, 4, "[3,4]"},
      {2, ppoGroups, 5, 4, ""},
      {4, ppoBooklet, 1, 8, "[ 7, 8, 1, 2],[ 3, 4, 5, 6]"},
      {2, ppoBooklet, 1, 3, "[, 1],[ 2, 3]"},
      {2, ppoBooklet, 1, 4, "[ 4, 1],[ 2, 3]"},
      {1, ppoGroups | ppoEvenOdd, 1, 6, "[1],[3],[5],S [2],[4],[6]"},
      {1, ppoGroups | ppoEvenOddBack, 1, 6, "[1],[3],[5],S [6],[4],[2]"},
      {1, ppoGroups | ppoReverse, 1, 3, "[3],[2],[1]"},
      {1, ppoGroups | ppoEvenOdd | ppoReverse, 1, 6, "[5],[3],[1],S [6],[4],[2]"},
      // Cover: the last half-sheet beside the first, the first turned for
      // 4, 16 and 64 pages per sheet.
      {2, ppoCover, 1, 4, "[ 4, 1],[ 2, 3]"},
      {2, ppoCover, 1, 3, "[, 1],[ 2, 3]"},
      {4, ppoCover, 1, 8, "[ 7, 8,A=180 1,A=180 2],[ 3, 4, 5, 6]"},
      {4, ppoCover, 1, 5, "[, ,A=180 1,A=180 2],[ 3, 4, 5, ]"},
      {8, ppoCover, 1, 8, "[ 5, 6, 7, 8, 1, 2, 3, 4]"},
      // Several kinds at once are appended in order.
      {2, ppoGroups | ppoBooklet, 1, 2, "[1,2],[, 1],[ 2,]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MakePrintPageOrder(static_cast<std::uint16_t>(c.per_sheet),
                                 static_cast<std::uint8_t>(c.flags), c.first, c.last),
              QString::fromLatin1(c.order))
        << c.per_sheet << " / " << c.flags << " / " << c.first << ".." << c.last;
  }
}

// An empty text still counts as one item and gets its angle, and so does the blank item after a
// trailing comma.
TEST(PrintPageOrderTest, AngleBeforeEveryItem) {
  EXPECT_EQ(AddAngleToPageList(180, QStringLiteral(" 1, 2")), QStringLiteral("A=180 1,A=180 2"));
  EXPECT_EQ(AddAngleToPageList(90, QStringLiteral("")), QStringLiteral("A=90 "));
  EXPECT_EQ(AddAngleToPageList(180, QStringLiteral(" 1, ")), QStringLiteral("A=180 1,A=180 "));
}

TEST(RotatedBoundsTest, TurnedRectangles) {
  const struct {
    int w, h;
    double angle;
    int rw, rh;
  } cases[] = {{100, 50, 0, 100, 50},
               {100, 50, 90, 50, 100},
               {100, 50, 180, 100, 50},
               {100, 50, 270, 50, 100},
               {100, 100, 45, 141, 141}};
  for (const auto& c : cases) {
    // The size is passed by reference and overwritten, so copies keep c.w and c.h for the corner
    // check.
    int w = c.w;
    int h = c.h;
    QTransform t;
    RotatedBounds(w, h, t, c.angle);
    EXPECT_NEAR(w, c.rw, 1) << c.angle;
    EXPECT_NEAR(h, c.rh, 1) << c.angle;
    // Every corner lands inside the new bounds.
    for (const QPointF corner :
         {QPointF(0, 0), QPointF(c.w, 0), QPointF(0, c.h), QPointF(c.w, c.h)}) {
      const QPointF p = t.map(corner);
      EXPECT_GE(p.x(), -1e-3) << c.angle;
      // The small margin takes up floating-point noise; the margin of 1 above takes up rounding,
      // as 100 times the root of 2 is 141.42 against 141.
      EXPECT_GE(p.y(), -1e-3) << c.angle;
      EXPECT_LE(p.x(), w + 1) << c.angle;
      EXPECT_LE(p.y(), h + 1) << c.angle;
    }
  }
}

}  // namespace
}  // namespace app
