// The queue of changed fields between the document and the library: each
// symbol once in the order first written, case-blind, and one handed out
// may be queued again; the merged number lists keep their order.
#include <gtest/gtest.h>

#include <QStringList>

#include "app/modules/library/pola_formul_vaxo_calc.h"

namespace app {
namespace {

QStringList Drain(TKolejkaSymboliPol& queue) {
  QStringList out;
  QString symbol;
  while (queue.Next(symbol)) out << symbol;
  return out;
}

TEST(ChangedFieldsQueue, HandsOutEachSymbolOnceInTheOrderFirstWritten) {
  TKolejkaSymboliPol queue;
  for (const char* s : {"35", "P_Nazwisko", "36", "p_nazwisko", "35", "Ł12"}) queue.Add(s);
  EXPECT_EQ(queue.Count(), 4);
  EXPECT_TRUE(queue.Exists("P_NAZWISKO"));
  QString first;
  ASSERT_TRUE(queue.Next(first));
  EXPECT_EQ(first, "35");
  // Handed out: no longer waiting, and a new write queues it again behind
  // the others.
  EXPECT_FALSE(queue.Exists("35"));
  EXPECT_EQ(queue.Count(), 3);
  queue.Add("35");
  queue.Add("36");
  EXPECT_EQ(Drain(queue), (QStringList{"P_Nazwisko", "36", "Ł12", "35"}));
  EXPECT_EQ(queue.Count(), 0);
  QString none;
  EXPECT_FALSE(queue.Next(none));
  queue.Add("36");
  EXPECT_EQ(Drain(queue), QStringList{"36"});
}

TEST(ChangedFieldsQueue, TwentyThousandWritesComeOutWholeAndInOrder) {
  TKolejkaSymboliPol queue;
  QStringList expected;
  for (int i = 1; i <= 20000; ++i) {
    expected << QString::number(i);
    queue.Add(QString::number(i));
    if (i % 3 == 0) queue.Add(QString::number(i / 3));  // written before: stays in its place
  }
  EXPECT_EQ(queue.Count(), 20000);
  EXPECT_EQ(Drain(queue), expected);
  queue.Add("x");
  queue.Clear();
  EXPECT_EQ(queue.Count(), 0);
  EXPECT_FALSE(queue.Exists("x"));
}

TEST(ChangedFieldsQueue, MergedNumberListsKeepTheirOrderAndEachNumberOnce) {
  EXPECT_EQ(MergeWordArrays({}, {}), std::vector<std::uint16_t>{});
  EXPECT_EQ(MergeWordArrays({35, 36, 35}, {39, 36, 0, 65535, 39}),
            (std::vector<std::uint16_t>{35, 36, 39, 0, 65535}));
  EXPECT_EQ(MergeWordArrays({}, {7, 7, 3}), (std::vector<std::uint16_t>{7, 3}));
}

}  // namespace
}  // namespace app
