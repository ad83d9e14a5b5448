// The data history of the document window: entries appended, the redo tail
// dropped, equal entries kept once, the list bounded, and the steps around
// an attachment's before and after entries.
#include "app/windows/document/undo_history.h"

#include <gtest/gtest.h>

namespace app {
namespace {

QString UndoSnap(int n) { return QStringLiteral("ID=a,35=") + QString::number(n); }

TEST(UndoHistoryTest, EntriesKeepTheirKindCaptionAndSnapshot) {
  TUndoHistory h;
  EXPECT_EQ(h.Pos(), -1);
  EXPECT_FALSE(h.CanUndo());
  h.Add(QString(), uk_Data, UndoSnap(0));
  h.Add(QStringLiteral("Dołącz"), uk_Before, QStringLiteral("a=b\r\nc"));
  ASSERT_EQ(h.Count(), 2);
  EXPECT_EQ(h.Entry(0), QStringLiteral("=ID=a,35=0"));
  EXPECT_EQ(h.Entry(1), QChar(1) + QStringLiteral("Dołącz=a=b\r\nc"));
  EXPECT_EQ(TUndoHistory::KindOf(h.Entry(1)), uk_Before);
  EXPECT_EQ(TUndoHistory::CaptionOf(h.Entry(1)), QStringLiteral("Dołącz"));
  // The snapshot is all after the first "=", itself full of "=".
  EXPECT_EQ(TUndoHistory::SnapshotOf(h.Entry(1)), QStringLiteral("a=b\r\nc"));
  EXPECT_EQ(TUndoHistory::KindOf(h.Entry(0)), uk_Data);
  EXPECT_EQ(TUndoHistory::SnapshotOf(h.Entry(0)), UndoSnap(0));
}

TEST(UndoHistoryTest, AnEqualSnapshotIsNotStoredAgainAndAnEditDropsTheRedoTail) {
  TUndoHistory h;
  EXPECT_TRUE(h.Add(QString(), uk_Data, UndoSnap(0)));
  EXPECT_TRUE(h.Add(QString(), uk_Data, UndoSnap(1)));
  EXPECT_FALSE(h.Add(QString(), uk_Data, UndoSnap(1)));
  EXPECT_EQ(h.Count(), 2);
  EXPECT_EQ(h.Pos(), 1);
  EXPECT_TRUE(h.Add(QString(), uk_Data, UndoSnap(2)));
  ASSERT_TRUE(h.StepBack());
  ASSERT_TRUE(h.StepBack());
  EXPECT_EQ(h.Pos(), 0);
  EXPECT_FALSE(h.StepBack());
  EXPECT_TRUE(h.CanRedo());
  h.Add(QString(), uk_Data, UndoSnap(7));
  ASSERT_EQ(h.Count(), 2);
  EXPECT_EQ(TUndoHistory::SnapshotOf(h.Entry(1)), UndoSnap(7));
  EXPECT_FALSE(h.CanRedo());
}

TEST(UndoHistoryTest, ThirtyEditsKeepTwentySixEntriesAndTwentyFiveStepsBack) {
  TUndoHistory h;
  h.Add(QString(), uk_Data, UndoSnap(0));
  for (int i = 1; i <= 30; ++i) h.Add(QString(), uk_Data, UndoSnap(i));
  EXPECT_EQ(h.Count(), 26);
  EXPECT_EQ(h.Pos(), 25);
  // The oldest kept is the sixth edit: 31 entries, 5 trimmed.
  EXPECT_EQ(TUndoHistory::SnapshotOf(h.Entry(0)), UndoSnap(5));
  int steps = 0;
  while (h.StepBack()) ++steps;
  EXPECT_EQ(steps, 25);
}

TEST(UndoHistoryTest, AnAfterEntryLeftOldestByTheTrimGoesToo) {
  TUndoHistory h;
  h.Add(QString(), uk_Data, UndoSnap(0));
  h.Add(QStringLiteral("Dołącz"), uk_Before, UndoSnap(1));
  h.Add(QStringLiteral("Dołącz"), uk_After, UndoSnap(2));
  for (int i = 3; i <= 25; ++i) h.Add(QString(), uk_Data, UndoSnap(i));
  ASSERT_EQ(h.Count(), 26);
  // Trimming the base and the before entry leaves the after entry first.
  h.Add(QString(), uk_Data, UndoSnap(26));
  h.Add(QString(), uk_Data, UndoSnap(27));
  EXPECT_EQ(TUndoHistory::KindOf(h.Entry(0)), uk_Data);
  EXPECT_EQ(TUndoHistory::SnapshotOf(h.Entry(0)), UndoSnap(3));
  EXPECT_EQ(h.Count(), 25);
  EXPECT_EQ(h.Pos(), 24);
}

TEST(UndoHistoryTest, StepsAroundAnAttachmentSkipItsBeforeEntry) {
  TUndoHistory h;
  h.Add(QString(), uk_Data, UndoSnap(0));
  h.Add(QString(), uk_Data, UndoSnap(1));
  h.Add(QStringLiteral("Dołącz"), uk_Before, UndoSnap(1) + QStringLiteral("x"));
  h.Add(QStringLiteral("Dołącz"), uk_After, UndoSnap(2));
  ASSERT_EQ(h.Pos(), 3);
  EXPECT_EQ(TUndoHistory::CaptionOf(h.Entry(h.Pos())), QStringLiteral("Dołącz"));
  // One step back restores the before entry and leaves the position on
  // the entry before it.
  ASSERT_TRUE(h.StepBack());
  EXPECT_EQ(h.Pos(), 2);
  h.AfterStepBack();
  EXPECT_EQ(h.Pos(), 1);
  // A step forward goes straight to the after entry.
  h.StepForward();
  EXPECT_EQ(h.Pos(), 3);
  // Nothing left to redo: the position stays.
  h.StepForward();
  EXPECT_EQ(h.Pos(), 3);
}

}  // namespace
}  // namespace app
