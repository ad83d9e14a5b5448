#include "app/layout/units/scaler.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "app/layout/canvas/layout_canvas.h"
#include "app/layout/canvas/plexo2_scaler.h"
#include "app/layout/units/geometry.h"
#include "app/layout/units/plexo_points.h"

namespace app {
namespace {

struct MulDivCase {
  int number, numerator, denominator, expected;
};

TEST(MulDivTest, HalvesGoAwayFromZeroAndFailuresGiveMinusOne) {
  const MulDivCase cases[] = {
      {5, 1, 2, 3},            // 2.5 -> 3
      {-5, 1, 2, -3},          // -2.5 -> -3
      {5, -1, 2, -3},          // divisor sign counts too
      {5, 1, -2, -3},          //
      {7, 1, 4, 2},            // 1.75 -> 2
      {6, 1, 4, 2},            // 1.5 -> 2
      {5, 1, 4, 1},            // 1.25 -> 1
      {-6, 1, 4, -2},          // -1.5 -> -2
      {-5, 1, 4, -1},          // -1.25 -> -1
      {1, 1, 0, -1},           // zero divisor
      {0x40000000, 4, 1, -1},  // 2^32 does not fit
      {0x40000000, 2, 1, -1},  // 2^31 does not fit either
      {-0x40000000, 2, 1, INT32_MIN},
      {2000000000, 3, 3, 2000000000},  // the product needs 64 bits
      {29700, 96, 2540, 1123},         // 1122.52 -> 1123
      {127, 96, 2540, 5},              // 4.8 -> 5
  };
  for (const MulDivCase& c : cases)
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
        << c.number << " * " << c.numerator << " / " << c.denominator;
}

TEST(ScalerTest, NewScalerConvertsOneToOne) {
  TScaler s;
  EXPECT_EQ(s.LogToPix(123, true, true), 123);
  EXPECT_EQ(s.LogToPix(123, false, true), 123);
  s.SetAspectY(1);
  EXPECT_EQ(s.LogToPix(123, false, true), 123);
}

TEST(ScalerTest, RoundingBoundariesAndAspectStep) {
  TScaler s(1, 2, 1, 2);
  EXPECT_EQ(s.LogToPix(5, true, false), 3);
  EXPECT_EQ(s.LogToPix(-5, true, false), -3);
  EXPECT_EQ(s.PixToLog(3, true, false), 6);
  EXPECT_EQ(s.LogToPix(4, true, false), 2);
  // 6 / 2 = 3, times 1.5 = 4.5 truncated: 4, never 5.
  s.SetAspectY(1.5);
  EXPECT_EQ(s.LogToPix(6, false, true), 4);
  EXPECT_EQ(s.LogToPix(6, true, true), 3);    // horizontal: no aspect step
  EXPECT_EQ(s.LogToPix(6, false, false), 3);  // aspect off
  TRect r{5, 6, -5, 10};
  EXPECT_EQ(s.LogToPix(r, true), (TRect{3, 4, -3, 7}));  // 3*1.5 = 4.5 -> 4; 5*1.5 = 7.5 -> 7
  QPoint p(9, 9);
  s.SetAspectY(0);
  EXPECT_EQ(s.PixToLog(p, true), QPoint(18, 18));
}

TEST(ScalerTest, AssignCopiesTheRatioOnly) {
  TScaler a(3, 7, 5, 11);
  a.SetAspectY(2);
  TScaler b;
  b.Assign(a);
  EXPECT_EQ(b.NominatorX(), 3);
  EXPECT_EQ(b.DenominatorY(), 11);
  EXPECT_EQ(b.AspectY(), 0);
  EXPECT_EQ(b.OrgNominatorX(), 1);  // the stored copy stays
  b.StoreOrg();
  EXPECT_EQ(b.OrgNominatorX(), 3);
}

TEST(UnitsManagerTest, UnitsFollowTheScaler) {
  TScaler s(3, 7, 5, 11);
  s.SetActiveUnit(u_Pixels);
  const TPointUnit u = s.LogToUnit(7, 11);
  EXPECT_DOUBLE_EQ(u.x.toDouble(), 3);
  EXPECT_DOUBLE_EQ(u.y.toDouble(), 5);
  s.SetNominatorX(6);  // a manager in pixels follows a new ratio
  EXPECT_DOUBLE_EQ(s.LogToUnit(7, 11).x.toDouble(), 6);
  s.SetActiveUnit(u_Metrics);
  EXPECT_DOUBLE_EQ(s.LogToUnit(2500, 0).x.toDouble(), 2.5);  // 2500 * 1/1000 mm
  EXPECT_EQ(s.Units().Symbol(), QStringLiteral("mm"));
  s.SetActiveUnit(u_Inch);
  EXPECT_EQ(s.UnitToLog(QVariant(1.0), QVariant(0.5)), QPoint(2540, 1270));
  // 0.0001969 in * 2540 = 0.5001 -> 1; 0.000196850 * 2540 = 0.49999 -> 0
  EXPECT_EQ(s.UnitToLog(QVariant(0.0001969), QVariant(0.00019685)), QPoint(1, 0));
  EXPECT_EQ(TUnitsManager::GetUnitSymbol(u_Pixels), QStringLiteral("pix."));
  EXPECT_EQ(TUnitsManager::GetUnitDec(u_Pixels), 0);
  EXPECT_EQ(TUnitsManager::GetUnitSymbol(u_Inch), QStringLiteral("cal"));
}

TEST(PlexoPointsTest, BezierLayoutAndPointPairs) {
  TScaler s(1, 2, 1, 2);
  TPlexoPoints list(&s);
  EXPECT_EQ(list.Add(QPoint(10, 20), false), 0);
  EXPECT_EQ(list.PlexoPoint(0).LineParams(), LineParamBit(lp_Line));
  EXPECT_EQ(list.PlexoPoint(0).PLog(), QPoint(20, 40));
  list.Add(QPoint(100, 200), true);
  EXPECT_EQ(list.PlexoPoint(1).PPix(), QPoint(50, 100));
  TPlexoPoint& bezier = list.PlexoPoint(1);
  bezier.SetLineParams(LineParamBit(lp_Line) | LineParamBit(lp_Bezier));
  bezier.SetCP1Log(QPoint(2, 4));
  bezier.SetCP2Pix(QPoint(7, 8));
  EXPECT_EQ(list.CountAll(), 4);
  EXPECT_EQ(list.AllPoints(), (TPoints{{10, 20}, {50, 100}, {1, 2}, {7, 8}}));
  EXPECT_EQ(list.AllPointsLog(), (TPoints{{20, 40}, {100, 200}, {2, 4}, {14, 16}}));
  EXPECT_EQ(list.Points(), (TPoints{{10, 20}, {50, 100}}));
  list.UpdateAllPoints({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
  EXPECT_EQ(list.AllPointsLog(), (TPoints{{2, 2}, {4, 4}, {6, 6}, {8, 8}}));

  TPlexoPoints copy(&s);
  copy.Assign(list);
  copy.Assign(list);  // appends: the list is not emptied first
  EXPECT_EQ(copy.Count(), 4);
  EXPECT_EQ(copy.CountAll(), 8);  // the copies carry the line parameters: two Bézier points
  EXPECT_EQ(copy.PlexoPoint(1).CP1Pix(), QPoint());  // not the control points

  // The list conversion writes pixels through the points.
  TScaler twice(2, 1, 2, 1);
  twice.LogToPix(list, false);
  EXPECT_EQ(list.PlexoPoint(0).PPix(), QPoint(4, 4));
  EXPECT_EQ(list.PlexoPoint(0).PLog(), QPoint(8, 8));  // recomputed through the point's own scaler
}

TEST(GeometryTest, LineAnglesRotationBoundsAndPolygons) {
  EXPECT_EQ(LineAngle({0, 0}, {10, -10}), 450);
  EXPECT_EQ(LineAngle({0, 0}, {-10, 0}), 1800);
  EXPECT_EQ(LineAngle({0, 0}, {0, 10}), 2700);
  EXPECT_EQ(LineAngle({0, 0}, {0, -10}), 900);
  EXPECT_EQ(LineAngle({0, 0}, {10, 10}), 3150);
  EXPECT_EQ(LineAngle({0, 0}, {-10, 10}), 2250);
  EXPECT_EQ(LineAngle({0, 0}, {0, 0}), -1);
  EXPECT_EQ(RotatePoint({10, 0}, {0, 0}, 900), QPoint(0, -10));
  EXPECT_EQ(RotatePoint({10, 0}, {0, 0}, 0), QPoint(10, 0));
  EXPECT_EQ(RotatePoint({15, 5}, {5, 5}, 1800), QPoint(-5, 5));
  const TPoints square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_TRUE(PointInPolygon({5, 5}, square));
  EXPECT_FALSE(PointInPolygon({15, 5}, square));
  EXPECT_FALSE(PointInPolygon({5, 5}, {}));
  const TPoints three{{3, 7}, {-2, 9}, {5, 1}};
  EXPECT_EQ(PointsBoundsRect(three), (TRect{-2, 1, 5, 9}));
  EXPECT_EQ(PointsCenter(three), QPoint(1, 5));
  EXPECT_EQ(PointsBoundsRect({}), TRect{});
  EXPECT_EQ(RectToPoints({1, 2, 3, 4}, true), (TPoints{{1, 2}, {3, 2}, {3, 4}, {1, 4}, {1, 2}}));
  EXPECT_EQ(RectToPoints({1, 2, 3, 4}, false).size(), 4);
  TPoints moved{{1, 1}, {2, 2}};
  OffsetPoints(moved, {0, 5});
  EXPECT_EQ(moved, (TPoints{{1, 6}, {2, 7}}));
}

// The layout engine's scaler on a 96 dpi device: 0.01 mm units at a zoom in
// per cent, with -1 (fit each axis) and -2 (fit proportionally) resolved
// against the room there is.
TEST(Plexo2ScalerTest, DeviceRatioRoundingAndFitZooms) {
  QImage image(10, 10, QImage::Format_RGB32);
  image.setDotsPerMeterX(3780);  // 96.012 dpi -> logical 96
  image.setDotsPerMeterY(3780);
  QPainter painter(&image);
  TPlexo2CustomCanvas canvas(&painter);
  ASSERT_EQ(canvas.LogPixelsX(), 96);

  TPlexo2Scaler natural(&canvas, 100, 100);
  EXPECT_EQ(natural.NumeratorX(), 9600);      // 96 dpi * 100 %
  EXPECT_EQ(natural.DenominatorX(), 254000);  // 1000 * 2.54 * 100
  // A4: 21000 * 9600 / 254000 = 793.70 -> 794; 29700 -> 1122.52 -> 1123.
  EXPECT_EQ(natural.LogToPix(TSize{21000, 29700}), (TSize{794, 1123}));
  // 635 units are 24 px exactly; one pixel back is 26.458 units -> 26.
  EXPECT_EQ(natural.LogToPix(QPoint(635, -635)), QPoint(24, -24));
  EXPECT_EQ(natural.PixToLog(QPoint(24, 1)), QPoint(635, 26));  // 26.458 -> 26
  EXPECT_TRUE(natural.Isproportional());

  // A plain factor without a canvas: 1.5 * 100000 / 100000; 3 * 1.5 = 4.5 -> 5.
  TPlexo2Scaler factor(nullptr, 1.5f, 1.5f);
  EXPECT_EQ(factor.LogToPix(QPoint(3, -3)), QPoint(5, -5));

  // Room 397 x 1123 px for an A4 page of 794 x 1123 px at 100 %.
  const TSize room{397, 1123};
  const TSize page{794, 1123};
  const TScaleXY fitEach = Plexo2FitScale({-1, -1}, room, page);
  EXPECT_DOUBLE_EQ(fitEach.scaleX, 50);   // 397 / 794 * 100
  EXPECT_DOUBLE_EQ(fitEach.scaleY, 100);  // 1123 / 1123 * 100
  TPlexo2Scaler each(&canvas, static_cast<float>(fitEach.scaleX),
                     static_cast<float>(fitEach.scaleY));
  EXPECT_EQ(each.NumeratorX(), 4800);
  EXPECT_FALSE(each.Isproportional());
  // 21000 * 4800 / 254000 = 396.85 -> 397; 29700 * 9600 / 254000 -> 1123.
  EXPECT_EQ(each.LogToPix(TSize{21000, 29700}), (TSize{397, 1123}));

  const TScaleXY proportional = Plexo2FitScale({-2, -2}, room, page);
  EXPECT_DOUBLE_EQ(proportional.scaleX, 50);
  EXPECT_DOUBLE_EQ(proportional.scaleY, 50);
  TPlexo2Scaler prop(&canvas, static_cast<float>(proportional.scaleX),
                     static_cast<float>(proportional.scaleY));
  // 29700 * 4800 / 254000 = 561.26 -> 561.
  EXPECT_EQ(prop.LogToPix(TSize{21000, 29700}), (TSize{397, 561}));
  EXPECT_TRUE(prop.Isproportional());

  // One axis proportional: the other axis takes its fit.
  const TScaleXY mixed = Plexo2FitScale({150, -2}, room, page);
  EXPECT_DOUBLE_EQ(mixed.scaleX, 100);  // the vertical fit 1123 / 1123
  EXPECT_DOUBLE_EQ(mixed.scaleY, 100);
  const TScaleXY other = Plexo2FitScale({-2, -1}, room, page);
  EXPECT_DOUBLE_EQ(other.scaleX, 50);
  EXPECT_DOUBLE_EQ(other.scaleY, 50);  // follows the horizontal fit
}

}  // namespace
}  // namespace app
