#include "calc/engine/tree/calc_links.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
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

// Most nodes of a return have a few of their eight lists in use and the
// rest empty: an empty list is one pointer and a walk counter, no more.
TEST_F(CalcLinksTest, AnEmptyListTakesTwoWords) {
  EXPECT_LE(sizeof(TCalcLinks), 2 * sizeof(void*));
}

// Against a plain vector over seeded random additions, removals, clears and
// walks that change the list as they go (below and above the hashing size):
// same entries in the same order, same answers.
TEST_F(CalcLinksTest, BehavesAsAnOrderedListWithoutRepeats) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    std::mt19937 gen(seed);
    const std::size_t span = seed % 2 == 0 ? 12 : nodes.size();
    std::uniform_int_distribution<std::size_t> pick(0, span - 1);
    std::uniform_int_distribution<int> op(0, 99);
    TCalcLinks links;
    std::vector<TFormNode*> model;
    auto model_remove = [&](TFormNode* node) {
      const auto it = std::find(model.begin(), model.end(), node);
      if (it == model.end()) return false;
      model.erase(it);
      return true;
    };
    for (int step = 0; step < 2000; ++step) {
      TFormNode* node = nodes[pick(gen)];
      const int what = op(gen);
      if (what < 50) {
        const bool fresh = std::find(model.begin(), model.end(), node) == model.end();
        if (fresh) model.push_back(node);
        ASSERT_EQ(links.Add(node), fresh) << "seed " << seed << " step " << step;
      } else if (what < 85) {
        ASSERT_EQ(links.Remove(node), model_remove(node)) << "seed " << seed << " step " << step;
      } else if (what < 86) {
        links.Clear();
        model.clear();
      } else {
        // A walk that removes a node (met or ahead of it) and adds one at
        // every entry: it sees the entries present at its start, in order,
        // but for those removed before it got to them.
        const std::vector<TFormNode*> at_start = model;
        std::vector<TFormNode*> removed_ahead, seen;
        links.ForEach([&](TFormNode* entry) {
          seen.push_back(entry);
          TFormNode* victim = nodes[pick(gen)];
          const bool listed = model_remove(victim);
          EXPECT_EQ(links.Remove(victim), listed);
          if (listed && std::find(seen.begin(), seen.end(), victim) == seen.end())
            removed_ahead.push_back(victim);
          TFormNode* extra = nodes[pick(gen)];
          const bool fresh = std::find(model.begin(), model.end(), extra) == model.end();
          if (fresh) model.push_back(extra);
          EXPECT_EQ(links.Add(extra), fresh);
        });
        std::vector<TFormNode*> expected;
        for (TFormNode* entry : at_start)
          if (std::find(removed_ahead.begin(), removed_ahead.end(), entry) == removed_ahead.end())
            expected.push_back(entry);
        ASSERT_EQ(seen, expected) << "seed " << seed << " step " << step;
      }
      ASSERT_EQ(links.Count(), model.size()) << "seed " << seed << " step " << step;
      ASSERT_EQ(links.Contains(node), std::find(model.begin(), model.end(), node) != model.end());
    }
    ASSERT_EQ(Entries(links), model) << "seed " << seed;
    ASSERT_EQ(links.First(), model.empty() ? nullptr : model.front());
  }
}

}  // namespace
}  // namespace calc::test
