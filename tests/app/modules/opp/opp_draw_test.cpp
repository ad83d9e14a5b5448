// The weights of the OPP list's entries and the weighted draw of the run's
// default organisation.
#include "app/modules/opp/opp_draw.h"

#include <gtest/gtest.h>

#include "app/framework/util/text/code_page.h"
#include "app/modules/opp/opp_list.h"
#include "app/modules/year/opp_settings.h"
#include "support/opp_test_list.h"

namespace app {
namespace {

using opp_test::Entry;
using opp_test::ServeList;

const QString kDrawA = QStringLiteral("0000000001");
const QString kDrawB = QStringLiteral("0000000002");
const QString kDrawC = QStringLiteral("0000000003");

class TOPPDrawTest : public ::testing::Test {
 protected:
  void SetUp() override { OPPRandom().seed(2018); }

  // A (2 shares), B (empty shares: 1), C (3 shares).
  static TSpisOPP List() {
    return TSpisOPP(
        QString(), false,
        ServeList({Entry(1, kDrawA, QStringLiteral("Alfa"), {}, {}, QStringLiteral("2")),
                   Entry(2, kDrawB, QStringLiteral("Beta")),
                   Entry(3, kDrawC, QStringLiteral("Gamma"), {}, {}, QStringLiteral("3"))}));
  }
  static int Times(const TOPPDrawLists& lists, const QString& krs) {
    return static_cast<int>(lists.OPPDrawList.count(krs));
  }
};

TEST_F(TOPPDrawTest, WeighsEntriesByTheFileElseByTheirShares) {
  struct Case {
    const char* name;
    QString weights;
    int a, b, c;  // weights of A, B and C
  };
  const Case cases[] = {
      {"no file: the shares", QString(), 2, 1, 3},
      {"a line sets a weight", kDrawB + QStringLiteral("=5"), 2, 5, 3},
      {"0 removes from the draw", kDrawA + QStringLiteral("=0"), 0, 1, 3},
      {"-1 is as if absent", kDrawA + QStringLiteral("=-1"), 2, 1, 3},
      {"-3 gives the shares", kDrawC + QStringLiteral("=-3"), 2, 1, 3},
      {"not a number is as if absent", kDrawC + QStringLiteral("=dużo"), 2, 1, 3},
      {"exclude=* leaves only the listed",
       QStringLiteral("exclude=*\r\n") + kDrawB + QStringLiteral("=5"), 0, 5, 0},
      {"exclude=* with -1 excludes", QStringLiteral("EXCLUDE=*\n") + kDrawA + QStringLiteral("=-1"),
       0, 0, 0},
      {"exclude=* with -3 gives the shares",
       QStringLiteral("exclude=*\n") + kDrawC + QStringLiteral("=-3"), 0, 0, 3},
  };
  const TSpisOPP list = List();
  for (const Case& c : cases) {
    const TOPPDrawLists lists = BuildOPPDrawLists(list, c.weights);
    // The list goes into the draw ten times over.
    EXPECT_EQ(Times(lists, kDrawA), 10 * c.a) << c.name;
    EXPECT_EQ(Times(lists, kDrawB), 10 * c.b) << c.name;
    EXPECT_EQ(Times(lists, kDrawC), 10 * c.c) << c.name;
    // The names stay, whatever the weights.
    EXPECT_EQ(lists.OPPNamesByKRS.at(kDrawA), QStringLiteral("Alfa")) << c.name;
    EXPECT_EQ(lists.OPPNamesByKRS.size(), 3u) << c.name;
  }
}

TEST_F(TOPPDrawTest, ReadsTheWeightsFileWithItsByteOrderMark) {
  // "exclude=*" and B=5 in UTF-8 with a mark, and in UTF-16 LE with a mark.
  const QString text = QStringLiteral("exclude=*\r\n") + kDrawB + QStringLiteral("=5\r\n");
  QByteArray utf8 = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
  QByteArray utf16("\xFF\xFE", 2);
  utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  const TSpisOPP list = List();
  for (const QByteArray& bytes : {utf8, utf16}) {
    const TOPPDrawLists lists = BuildOPPDrawLists(list, DecodeTextBytes(bytes));
    EXPECT_EQ(Times(lists, kDrawA), 0);
    EXPECT_EQ(Times(lists, kDrawB), 50);
    EXPECT_EQ(Times(lists, kDrawC), 0);
  }
}

TEST_F(TOPPDrawTest, DrawsByWeight) {
  // Weights 2, 1 and 3 of 6: expected 2000, 1000 and 3000 of 6000 draws; the
  // bounds are about six standard deviations (at most sqrt(6000*1/2*1/2) = 39).
  const TOPPDrawLists lists = BuildOPPDrawLists(List(), QString());
  std::map<QString, int> seen;
  for (int i = 0; i < 6000; ++i) ++seen[DrawOPPKRS(lists)];
  EXPECT_NEAR(seen[kDrawA], 2000, 230);
  EXPECT_NEAR(seen[kDrawB], 1000, 230);
  EXPECT_NEAR(seen[kDrawC], 3000, 230);
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(TOPPDrawTest, OnlyTheWeightedEntryIsDrawnWhenOthersAreExcluded) {
  const TOPPDrawLists lists =
      BuildOPPDrawLists(List(), QStringLiteral("exclude=*\n") + kDrawC + QStringLiteral("=5"));
  for (int i = 0; i < 200; ++i) ASSERT_EQ(DrawOPPKRS(lists), kDrawC);
}

TEST_F(TOPPDrawTest, AHiddenEntryIsNamedAndDrawnOnlyWhenItsKRSWasAdded) {
  const QStringList lines{Entry(1, kDrawA, QStringLiteral("Alfa")),
                          Entry(2, kDrawB, QStringLiteral("Ukryta"), {}, QStringLiteral("H"))};
  AddedOPPKRSList().clear();
  const TOPPDrawLists without = BuildOPPDrawLists(TSpisOPP(QString(), false, ServeList(lines)), {});
  EXPECT_EQ(Times(without, kDrawB), 0);
  EXPECT_EQ(without.OPPNamesByKRS.count(kDrawB), 0u);
  AddedOPPKRSList().append(kDrawB);
  const TOPPDrawLists with = BuildOPPDrawLists(TSpisOPP(QString(), false, ServeList(lines)), {});
  AddedOPPKRSList().clear();
  EXPECT_EQ(Times(with, kDrawB), 10);
  EXPECT_EQ(with.OPPNamesByKRS.at(kDrawB), QStringLiteral("Ukryta"));
}

TEST_F(TOPPDrawTest, AnEmptyDrawListDrawsNothing) {
  EXPECT_EQ(DrawOPPKRS(TOPPDrawLists{}), QString());
  const TOPPDrawLists none = BuildOPPDrawLists(List(), QStringLiteral("exclude=*"));
  EXPECT_TRUE(none.OPPDrawList.isEmpty());
  EXPECT_EQ(DrawOPPKRS(none), QString());
}

}  // namespace
}  // namespace app
