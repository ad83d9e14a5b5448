// The process-wide memo of text layouts: a key is made once, a font change
// forgets everything, and an entry dearer than the memo holds is not kept.
#include "app/document/drawing/shared_text_memo.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

namespace app {
namespace {

TEST(SharedTextMemo, AKeyIsMadeOnceAndKept) {
  TSharedTextMemo<int, int> memo(16);
  int made = 0;
  EXPECT_EQ(memo.Get(1, [&] { return ++made * 10; }), 10);
  EXPECT_EQ(memo.Get(1, [&] { return ++made * 10; }), 10);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(memo.Get(2, [&] { return ++made * 10; }), 20);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(memo.Count(), 2);
}

TEST(SharedTextMemo, AChangeOfTheApplicationsFontsForgetsEverything) {
  ASSERT_NE(qGuiApp, nullptr);
  TSharedTextMemo<int, int> memo(16);
  int made = 0;
  memo.Get(1, [&] { return ++made; });
  ASSERT_EQ(memo.Count(), 1);
  emit qGuiApp->fontDatabaseChanged();
  EXPECT_EQ(memo.Count(), 0);
  EXPECT_EQ(memo.Get(1, [&] { return ++made; }), 2);
}

TEST(SharedTextMemo, AnEntryDearerThanTheMemoHoldsIsGivenButNotKept) {
  TSharedTextMemo<int, int> memo(10);
  int made = 0;
  const auto cost = [](int) { return qsizetype{11}; };
  EXPECT_EQ(memo.Get(
                1, [&] { return ++made; }, cost),
            1);
  EXPECT_EQ(memo.Count(), 0);
  EXPECT_EQ(memo.Get(
                1, [&] { return ++made; }, cost),
            2);
}

TEST(SharedTextMemo, TheLeastRecentlyUsedGoesWhenFull) {
  TSharedTextMemo<int, int> memo(2);
  int made = 0;
  memo.Get(1, [&] { return ++made; });
  memo.Get(2, [&] { return ++made; });
  memo.Get(1, [&] { return ++made; });  // 1 used again: 2 is the oldest
  memo.Get(3, [&] { return ++made; });
  EXPECT_EQ(made, 3);
  EXPECT_EQ(memo.Get(1, [&] { return ++made; }), 1);
  EXPECT_EQ(made, 3);
  EXPECT_EQ(memo.Get(2, [&] { return ++made; }), 4);
}

}  // namespace
}  // namespace app
