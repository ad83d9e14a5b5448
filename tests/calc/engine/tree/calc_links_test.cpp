#include "calc/engine/tree/calc_links.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/engine_test_nodes.h"

namespace calc::test {
namespace {

class CalcLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 200; ++i)
      nodes.push_back(MakeNode<TTestSection>(tree.root.get(), std::to_string(i)));
  }
  static std::vector<TFormNode*> Entries(TCalcLinks& links) {
    std::vector<TFormNode*> out;
    links.ForEach([&](TFormNode* node) { out.push_back(node); });
    return out;
  }

  TestTree<> tree;
  std::vector<TFormNode*> nodes;
};

TEST_F(CalcLinksTest, KeepsOrderOfFirstAdditionWithoutRepeats) {
  // Both below and above the size at which the list starts hashing.
  for (std::size_t n : {5u, 16u, 17u, 200u}) {
    TCalcLinks links;
    for (std::size_t i = 0; i < n; ++i) EXPECT_TRUE(links.Add(nodes[i]));
    for (std::size_t i = 0; i < n; ++i) EXPECT_FALSE(links.Add(nodes[n - 1 - i]));
    EXPECT_FALSE(links.Add(nullptr));
    ASSERT_EQ(links.Count(), n);
    EXPECT_EQ(Entries(links), std::vector<TFormNode*>(nodes.begin(), nodes.begin() + n));
    if (n < nodes.size()) {
      EXPECT_FALSE(links.Contains(nodes[n]));
    }
    EXPECT_EQ(links.First(), nodes[0]);
  }
}

TEST_F(CalcLinksTest, RemovalKeepsTheRestInOrder) {
  for (std::size_t n : {10u, 200u}) {
    TCalcLinks links;
    for (std::size_t i = 0; i < n; ++i) links.Add(nodes[i]);
    std::vector<TFormNode*> expected;
    for (std::size_t i = 0; i < n; ++i) {
      if (i % 3 == 0)
        EXPECT_TRUE(links.Remove(nodes[i]));
      else
        expected.push_back(nodes[i]);
    }
    EXPECT_FALSE(links.Remove(nodes[0]));
    EXPECT_EQ(Entries(links), expected);
    EXPECT_EQ(links.Count(), expected.size());
    EXPECT_EQ(links.First(), nodes[1]);
    for (TFormNode* node : expected) EXPECT_TRUE(links.Contains(node));
    EXPECT_FALSE(links.Contains(nodes[3]));
    // A removed node can come back, at the end.
    links.Add(nodes[0]);
    EXPECT_EQ(Entries(links).back(), nodes[0]);
  }
}

TEST_F(CalcLinksTest, TakingTheFirstEntryRepeatedlyEmptiesTheList) {
  TCalcLinks links;
  for (TFormNode* node : nodes) links.Add(node);
  std::vector<TFormNode*> taken;
  while (TFormNode* first = links.First()) {
    taken.push_back(first);
    links.Remove(first);
  }
  EXPECT_EQ(taken, nodes);
  EXPECT_TRUE(links.Empty());
  EXPECT_EQ(links.SlotCount(), 0u);
}

TEST_F(CalcLinksTest, WalkSeesEntriesPresentAtItsStartAndSkipsRemovedOnes) {
  TCalcLinks links;
  for (int i = 0; i < 40; ++i) links.Add(nodes[i]);
  std::vector<TFormNode*> seen;
  links.ForEach([&](TFormNode* node) {
    seen.push_back(node);
    if (node == nodes[0]) {
      for (int i = 1; i < 40; i += 2) links.Remove(nodes[i]);  // ahead of the walk
      links.Add(nodes[100]);                                   // after its end
    }
  });
  ASSERT_EQ(seen.size(), 20u);
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], nodes[2 * i]);
  EXPECT_TRUE(links.Contains(nodes[100]));
  EXPECT_EQ(links.Count(), 21u);

  links.ForEach([&](TFormNode*) { links.Clear(); });
  EXPECT_TRUE(links.Empty());
  EXPECT_FALSE(links.Contains(nodes[0]));
  links.Add(nodes[5]);
  EXPECT_EQ(Entries(links), std::vector<TFormNode*>{nodes[5]});
}

}  // namespace
}  // namespace calc::test
