#include "app/layout/print/pages_setup.h"

#include <gtest/gtest.h>

namespace app {
namespace pages_setup_test {

TEST(PagesSetupTest, WritesTheSheetTextInItsOrder) {
  TPagesSetup setup;
  const int s = setup.New();
  setup.SetPageScaleMethod(s, psm_scale);
  setup.SetLargePageScale(s, {87.5, 87.5});
  setup.SetFieldCorrectID(QString(), QStringLiteral("K1"));
  setup.SetPagePos(s, 0, {1000, 1500});
  setup.SetPagePosCorrect(s, 0, {0, -50});
  EXPECT_EQ(setup.PagesSetupData(s),
            QStringLiteral("PA=0,SM=2,SCX=87.5,SCY=87.5,FCID=K1,SPC=1,SPA_0=0,SPPX_0=1000,"
                           "SPPY_0=1500,SPPCX_0=0,SPPCY_0=-50"));
  EXPECT_EQ(setup.PagesSetupData(5), QString());
}

TEST(PagesSetupTest, SheetWithoutSmallPagesEndsWithTheirCount) {
  TPagesSetup setup;
  setup.New();
  EXPECT_TRUE(setup.PagesSetupData(0).endsWith(QStringLiteral("FCID=,SPC=0")))
      << setup.PagesSetupData(0).toStdString();
}

TEST(PagesSetupTest, ReadingKeepsPageIdsDropsExtraPagesAndIsNotAChange) {
  TPagesSetup setup;
  const int s = setup.New();
  for (int i = 0; i < 3; ++i) setup.SetPageDefID(s, i, 10 + i);
  setup.ClearModified();
  setup.SetPagesSetupData(
      s, QStringLiteral("PA=900,SM=2,SCX=-2,SCY=87.5,FCID=,SPC=2,SPA_0=0,SPPX_0=7,SPPY_0=8,"
                        "SPPCX_1=-3,SPPCY_1=x"));
  EXPECT_EQ(setup.LargePageAngle(s), 900);
  EXPECT_EQ(setup.LargePageScale(s).scaleX, -2);
  EXPECT_EQ(setup.LargePageScale(s).scaleY, 87.5);
  EXPECT_EQ(setup.LargePage(s)->FieldCorrectID, QString());
  ASSERT_EQ(setup.PageCount(s), 2);
  EXPECT_EQ(setup.PageDefID(s, 0), 10);
  EXPECT_EQ(setup.PageDefID(s, 1), 11);
  EXPECT_EQ(setup.PagePos(s, 0), QPoint(7, 8));
  EXPECT_EQ(setup.PagePosCorrect(s, 1), QPoint(-3, 0));  // not a number reads 0
  EXPECT_TRUE(setup.LargePage(s)->IsDataLoaded);
  EXPECT_FALSE(setup.Modified());
  EXPECT_TRUE(setup.LargePage(s)->OrgModified());
  // A negative scale survives a round trip.
  EXPECT_TRUE(setup.PagesSetupData(s).contains(QStringLiteral("SCX=-2,")));
}

TEST(PagesSetupTest, WritingASmallPageGrowsTheSheetWithZeros) {
  TPagesSetup setup;
  const int s = setup.New();
  setup.SetPageDefID(s, 0, 4);
  setup.SetPagePos(s, 3, {5, 6});
  ASSERT_EQ(setup.PageCount(s), 4);
  EXPECT_EQ(setup.PageDefID(s, 1), 0);
  EXPECT_EQ(setup.PagePos(s, 2), QPoint());
  EXPECT_EQ(setup.PagePos(s, 3), QPoint(5, 6));
  setup.SetPagePos(9, 0, {1, 1});  // a bad sheet is ignored
  EXPECT_EQ(setup.PagePos(9, 0), QPoint());
}

TEST(PagesSetupTest, AssignSharesSheetsButNotDocumentIds) {
  TPagesSetup source;
  source.SetFormulDataID(source.New(), QStringLiteral("A"));
  {
    TPagesSetup copy;
    copy.Assign(source);
    EXPECT_EQ(source.LargePage(0)->RefCountValue(), 2);
    copy.SetLargePageAngle(0, 1800);
    copy.SetFormulDataID(0, QStringLiteral("B"));
  }
  EXPECT_EQ(source.LargePageAngle(0), 1800);
  EXPECT_EQ(source.FormulDataID(0), QStringLiteral("A"));
  EXPECT_EQ(source.LargePage(0)->RefCountValue(), 1);
}

TEST(PagesSetupTest, DeleteMovesLaterSheetsWithTheirDocuments) {
  TPagesSetup setup;
  for (const char* id : {"A", "B", "C"})
    setup.SetFormulDataID(setup.New(), QString::fromLatin1(id));
  setup.LargePage(0)->FieldCorrectID = QStringLiteral("first");
  setup.SetFormulDataID(1, QStringLiteral("A"));
  setup.LargePage(1)->FieldCorrectID = QStringLiteral("second");
  EXPECT_EQ(setup.GetFieldCorrectID(QStringLiteral("A")), QStringLiteral("first"));
  EXPECT_EQ(setup.GetFieldCorrectID(QStringLiteral("a")), QString());  // exact match
  setup.Delete(1);
  setup.Delete(7);
  ASSERT_EQ(setup.Count(), 2);
  EXPECT_EQ(setup.FormulDataID(1), QStringLiteral("C"));
}

}  // namespace pages_setup_test
}  // namespace app
