// Sorted and integer lists with their duplicate policies, and the thread
// list.
#include "app/framework/lists/sorted_lists.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QThread>
#include <atomic>

#include "app/framework/lists/thread_list.h"
#include "shared/exception.h"
#include "support/qt_text.h"

namespace app {
namespace {

using testing::Q;

std::vector<std::intptr_t> ItemsOf(const TSortedList& list) {
  std::vector<std::intptr_t> items;
  for (int i = 0; i < list.Count(); ++i) items.push_back(list[i]);
  return items;
}

TEST(SortedListTest, AcceptedDuplicatesGoBeforeTheEqualItems) {
  // Items compared by their tens only, so that equal items can be told
  // apart.
  TSortedList list;
  EXPECT_TRUE(list.Sorted());
  EXPECT_EQ(list.Duplicates(), dupAccept);
  list.SetCompareProc([](std::intptr_t a, std::intptr_t b) {
    return static_cast<int>(a / 10) - static_cast<int>(b / 10);
  });
  EXPECT_EQ(list.Add(31), 0);
  EXPECT_EQ(list.Add(10), 0);
  EXPECT_EQ(list.Add(32), 1);  // before 31
  EXPECT_EQ(list.Add(33), 1);  // before 32 and 31
  EXPECT_EQ(ItemsOf(list), (std::vector<std::intptr_t>{10, 33, 32, 31}));
  int index = -1;
  EXPECT_TRUE(list.Find(35, index));
  EXPECT_EQ(index, 1);  // the first equal item
  EXPECT_FALSE(list.Find(20, index));
  EXPECT_EQ(index, 1);  // where it would go
  EXPECT_FALSE(list.Find(99, index));
  EXPECT_EQ(index, 4);
}

TEST(SortedListTest, IgnoredAndRefusedDuplicates) {
  TSortedList ignoring;
  ignoring.SetDuplicates(dupIgnore);
  EXPECT_EQ(ignoring.Add(5), 0);
  EXPECT_EQ(ignoring.Add(3), 0);
  EXPECT_EQ(ignoring.Add(5), -1);
  EXPECT_EQ(ignoring.Count(), 2);

  const struct {
    TListGeneration generation;
    const char* message;
  } cases[] = {{TListGeneration::Orvex, "Powtórzony element w posortowanej liście."},
               {TListGeneration::Kelt2, "Powtórzony element listy."}};
  for (const auto& c : cases) {
    TSortedList refusing(c.generation);
    refusing.SetDuplicates(dupError);
    refusing.Add(4);
    refusing.Add(8);
    try {
      refusing.Add(8);
      ADD_FAILURE() << "a duplicate was added";
    } catch (const vaxo::Exception& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(ItemsOf(refusing), (std::vector<std::intptr_t>{4, 8}));
  }
  TKelt2SortedList kelt2;
  EXPECT_EQ(kelt2.Generation(), TListGeneration::Kelt2);
}

TEST(SortedListTest, UnsortedListsAppendAndFindTheIdenticalItem) {
  TSortedList list;
  list.SetSorted(false);
  list.Add(9);
  list.Add(2);
  list.Add(9);
  EXPECT_EQ(ItemsOf(list), (std::vector<std::intptr_t>{9, 2, 9}));
  int index = 0;
  EXPECT_TRUE(list.Find(9, index));
  EXPECT_EQ(index, 0);
  EXPECT_FALSE(list.Find(7, index));
  EXPECT_EQ(index, -1);
  EXPECT_EQ(list.Remove(9), 0);  // the first
  EXPECT_EQ(ItemsOf(list), (std::vector<std::intptr_t>{2, 9}));
  EXPECT_EQ(list.Remove(7), -1);
  // Sort orders the list whether it is sorted or not.
  list.Add(-4);
  list.Add(6);
  list.Sort();
  EXPECT_EQ(ItemsOf(list), (std::vector<std::intptr_t>{-4, 2, 6, 9}));
}

TEST(SortedListTest, ItemsCompareAsSigned32BitNumbers) {
  TSortedList list;
  list.Add(0x7FFFFFFF);
  list.Add(-1);
  list.Add(0);
  // 0xFFFFFFFF as a 32-bit number is -1: equal to -1, before 0.
  int index = 0;
  EXPECT_TRUE(list.Find(0xFFFFFFFF, index));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(ItemsOf(list), (std::vector<std::intptr_t>{-1, 0, 0x7FFFFFFF}));
  EXPECT_EQ(list.Remove(0), 1);
  EXPECT_EQ(list.Count(), 2);
}

TEST(IntegerListTest, CommaTextBothWays) {
  TIntegerList list;
  list.Add(3);
  list.Add(1);
  list.Add(2);
  EXPECT_EQ(list.CommaText(), Q("1,2,3"));
  // Setting an item replaces it where it is.
  list.SetItems(0, 9);
  EXPECT_EQ(list.CommaText(), Q("9,2,3"));

  list.SetCommaText(Q("5,4,\"7\",-2"));
  EXPECT_EQ(list.CommaText(), Q("-2,4,5,7"));
  // The comparison of an integer list is always the numbers'.
  list.SetCompareProc([](std::intptr_t, std::intptr_t) { return 0; });
  int index = 0;
  EXPECT_TRUE(list.Find(5, index));
  EXPECT_EQ(index, 2);

  EXPECT_THROW(list.SetCommaText(Q("8,1,x,3")), vaxo::Exception);
  EXPECT_EQ(list.CommaText(), Q("1,8"));  // those before the bad part
}

TEST(IntegerListTest, AddingAnArrayGivesEachIndex) {
  TKelt2IntegerList list;
  list.SetDuplicates(dupIgnore);
  EXPECT_EQ(list.Add(std::vector<int>{5, 1, 5, 3}), (std::vector<int>{0, 0, -1, 1}));
  EXPECT_EQ(list.CommaText(), Q("1,3,5"));
}

TEST(ThreadListTest, RemovingLeavesTheThreadAndFreeingEndsEveryThread) {
  TThreadList list;
  std::atomic<int> ended{0};
  // Threads running their event loops until they are asked to end.
  auto make = [&] {
    auto* thread = new QThread;
    QObject::connect(
        thread, &QThread::finished, thread, [&] { ++ended; }, Qt::DirectConnection);
    thread->start();
    return thread;
  };
  QThread* kept = make();
  list.Add(Q("pobieranie"), make());
  list.Add(Q("osobny"), kept);
  list.Add(Q("drugi"), make());
  list.RemoveThread(kept);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Name(1), Q("drugi"));
  list.FreeAllThreads();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(ended.load(), 2);
  EXPECT_TRUE(kept->isRunning());
  kept->quit();
  kept->wait();
  delete kept;
  EXPECT_EQ(ended.load(), 3);
}

}  // namespace
}  // namespace app
