// The arrangement of form pages on printed sheets, typed as text.
#include "app/document/print/log_pages.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace app {
namespace {

// "num@angle" per page, "|" between logical pages, "S" before a waiting one.
QString Shape(const TLogPagesList& list) {
  QStringList sheets;
  for (int i = 0; i < list.Count(); ++i) {
    const TLogPagesRec& lp = *list.GetLogPagesRec(i);
    QStringList pages;
    for (int id : lp.IdPages) {
      const TPagesRec* r = list.PagesList().GetItemsById(id);
      pages << QString::number(r->Num) + (r->Angle() != 0 ? "@" + QString::number(r->Angle()) : "");
    }
    sheets << (lp.Wait ? "S" : "") + QString::number(lp.LogNum) + ":" + pages.join(' ');
  }
  return sheets.join('|');
}

TEST(LogPagesTest, ParsesAndWritesBack) {
  struct Case {
    const char* text;
    const char* shape;
    const char* written;
  } cases[] = {
      {"1,2,[3,4]", "1:1|2:2|3:3 4", "1,2,[3,4]"},
      {"S [1,2] 3", "S1:1 2|2:3", "S [1,2],3"},
      {"(1 2),{3 4}", "1:1 2|2:3 4", "[1,2],[3,4]"},
      {"[A=90,2,3]", "1:2@90 3", "[2,3]"},
      {"1,S", "1:1|S2:0", "1,S 0"},
      {"S2", "S1:2", "S 2"},
      {"1-3", "1:1|2:3", "1,3"},   // a hyphen separates, it makes no range
      {"[,1]", "1:0 1", "[0,1]"},  // an empty first slot is a blank page
      {"[1 0]", "1:1 0", "[1,0]"},
      {"1  ,  2", "1:1|2:2", "1,2"},
      {"A=45,5,6", "1:|2:5@45|3:6", "5,6"},  // the angle carries into the next item
      {"x", "", ""},
  };
  for (const Case& c : cases) {
    TLogPagesList list;
    list.SetText(QString::fromLatin1(c.text));
    EXPECT_EQ(Shape(list), QString::fromLatin1(c.shape)) << c.text;
    EXPECT_EQ(list.Text(), QString::fromLatin1(c.written)) << c.text;
  }
}

TEST(LogPagesTest, IdsRunAcrossTheText) {
  TLogPagesList list;
  list.SetText("1,2,[3,4]");
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.GetLogPagesRec(2)->IdPages, (std::vector<int>{3, 4}));
  EXPECT_EQ(list.GetLogPageByPageId(4), list.GetLogPagesRec(2));
  EXPECT_EQ(list.FindLogPageRec(2), list.GetLogPagesRec(1));
  EXPECT_EQ(list.FindLogPageRec(9), nullptr);
}

TEST(LogPagesTest, SameTextKeepsRecordsEmptyTextClears) {
  TLogPagesList list;
  list.SetText("1,2");
  list.PagesList().GetItemsById(2)->SetAngle(-90);
  list.PagesList().GetItemsById(2)->PositionLog = QPoint(10, 20);
  list.SetText("1,2");
  EXPECT_EQ(list.PagesList().GetItemsById(2)->Angle(), 270);
  EXPECT_EQ(list.PagesList().GetItemsById(2)->PositionLog, QPoint(10, 20));
  list.SetText("");
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.PagesList().Count(), 0);
}

TEST(LogPagesTest, PageCountAndSetPages) {
  TLogPagesList list;
  list.SetPageCount(3);
  EXPECT_EQ(list.Text(), "1,2,3");
  EXPECT_EQ(Shape(list), "1:1|2:2|3:3");
  list.SetPages({4, 2});
  EXPECT_EQ(Shape(list), "4:4|2:2");
}

TEST(LogPagesTest, ActionsDropWhatTheyExclude) {
  TLogPagesRec lp(1, {1});
  lp.AddAction(lpa_AdjWidth);
  lp.AddAction(lpa_AdjHeight);
  EXPECT_TRUE(lp.HasAction(lpa_AdjWidth) && lp.HasAction(lpa_AdjHeight));
  lp.AddAction(lpa_AdjWH);
  EXPECT_FALSE(lp.HasAction(lpa_AdjWidth) || lp.HasAction(lpa_AdjHeight));
  lp.AddAction(lpa_AdjWOrH);
  EXPECT_FALSE(lp.HasAction(lpa_AdjWH));
  lp.AddAction(lpa_ToLeftMarg);
  lp.AddAction(lpa_ToRightMarg);
  EXPECT_FALSE(lp.HasAction(lpa_ToLeftMarg));
  lp.AddAction(lpa_ToBottomMarg);
  lp.AddAction(lpa_ToTopMarg);
  EXPECT_FALSE(lp.HasAction(lpa_ToBottomMarg));
  lp.AddAction(lpa_LeftToRight);
  lp.AddAction(lpa_UpToDown);
  EXPECT_TRUE(lp.HasAction(lpa_LeftToRight) && lp.HasAction(lpa_UpToDown));
  lp.DelAction(lpa_UpToDown);
  EXPECT_FALSE(lp.HasAction(lpa_UpToDown));
  EXPECT_EQ(lp.Actions, TLogPagesRec::Bit(lpa_AdjWOrH) | TLogPagesRec::Bit(lpa_ToRightMarg) |
                            TLogPagesRec::Bit(lpa_ToTopMarg) | TLogPagesRec::Bit(lpa_LeftToRight));
}

}  // namespace
}  // namespace app
