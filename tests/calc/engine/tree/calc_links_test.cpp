#include "calc/engine/tree/calc_links.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <unordered_set>
#include <utility>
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
  // What a walk saw is a subsequence of the entries present at its start.
  static ::testing::AssertionResult SeenInOrder(const std::vector<TFormNode*>& seen,
                                                const std::vector<TFormNode*>& at_start) {
    auto at = at_start.begin();
    for (std::size_t i = 0; i < seen.size(); ++i) {
      at = std::find(at, at_start.end(), seen[i]);
      if (at == at_start.end())
        return ::testing::AssertionFailure() << "entry " << i << " seen out of order";
      ++at;
    }
    return ::testing::AssertionSuccess();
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

// The edges of the list's shapes: empty, one entry (kept in the list's own
// word), two (the first block), the last size scanned, the first hashed,
// and many.
TEST_F(CalcLinksTest, AnswersAlikeInEveryShape) {
  struct TCase {
    std::size_t entries;
  };
  const TCase cases[] = {{0},  {1}, {2}, {TCalcLinks::kScanLimit}, {TCalcLinks::kScanLimit + 1},
                         {150}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.entries);
    TCalcLinks links;
    for (std::size_t i = 0; i < c.entries; ++i) ASSERT_TRUE(links.Add(nodes[i]));
    EXPECT_EQ(links.Count(), c.entries);
    EXPECT_EQ(links.SlotCount(), c.entries);
    EXPECT_EQ(links.Empty(), c.entries == 0);
    EXPECT_EQ(links.First(), c.entries == 0 ? nullptr : nodes[0]);
    EXPECT_EQ(Entries(links), std::vector<TFormNode*>(nodes.begin(), nodes.begin() + c.entries));
    for (std::size_t i = 0; i < c.entries; ++i) {
      EXPECT_TRUE(links.Contains(nodes[i]));
      EXPECT_EQ(links.Slot(i), nodes[i]);
      // Found with the right hint, a wrong one and one past the end.
      EXPECT_EQ(links.Position(nodes[i], i), static_cast<std::ptrdiff_t>(i));
      EXPECT_EQ(links.Position(nodes[i], i + 1), static_cast<std::ptrdiff_t>(i));
      EXPECT_EQ(links.Position(nodes[i], c.entries + 5), static_cast<std::ptrdiff_t>(i));
    }
    EXPECT_EQ(links.Slot(c.entries), nullptr);
    EXPECT_FALSE(links.Contains(nodes[c.entries]));
    EXPECT_EQ(links.Position(nodes[c.entries], 0), -1);
    EXPECT_EQ(links.Position(nullptr, 0), -1);
    EXPECT_FALSE(links.Remove(nodes[c.entries]));
    EXPECT_FALSE(links.Remove(nullptr));
    // Emptied from the back, the list is empty again and takes new entries.
    for (std::size_t i = c.entries; i-- > 0;) ASSERT_TRUE(links.Remove(nodes[i]));
    EXPECT_TRUE(links.Empty());
    EXPECT_EQ(links.SlotCount(), 0u);
    EXPECT_EQ(links.First(), nullptr);
    EXPECT_TRUE(links.Add(nodes[199]));
    EXPECT_EQ(Entries(links), std::vector<TFormNode*>{nodes[199]});
  }
}

// An empty list and a list of one entry allocate nothing: the list is one word.
TEST_F(CalcLinksTest, IsOneWord) { EXPECT_EQ(sizeof(TCalcLinks), sizeof(void*)); }

// The growth steps: even sizes that fill the allocator's classes, each
// larger than the last by at least two slots and at most by half.
TEST_F(CalcLinksTest, GrowsByEvenSteps) {
  std::size_t capacity = 0;
  for (int step = 0; step < 30; ++step) {
    const std::size_t next = TCalcLinks::CapacityAfter(capacity);
    EXPECT_EQ(next % 2, 0u) << capacity;
    EXPECT_GE(next, capacity + 2) << capacity;
    EXPECT_LE(next, std::max<std::size_t>(capacity + 2, capacity + capacity / 2 + 1)) << capacity;
    capacity = next;
  }
}

// A list of one entry walked: its entry removed and another added during the
// walk, the walk sees only the first; the list then holds only the second.
TEST_F(CalcLinksTest, OneEntryChangedWhileWalked) {
  TCalcLinks links;
  links.Add(nodes[0]);
  std::vector<TFormNode*> seen;
  links.ForEach([&](TFormNode* node) {
    seen.push_back(node);
    EXPECT_TRUE(links.Remove(nodes[0]));
    EXPECT_TRUE(links.Add(nodes[1]));
    EXPECT_FALSE(links.Add(nodes[1]));
  });
  EXPECT_EQ(seen, std::vector<TFormNode*>{nodes[0]});
  EXPECT_EQ(Entries(links), std::vector<TFormNode*>{nodes[1]});
  EXPECT_EQ(links.FindFirst([](TFormNode*) { return true; }), nodes[1]);
  EXPECT_EQ(links.FindFirst([](TFormNode*) { return false; }), nullptr);
  // Growing past one entry while the one entry is walked.
  seen.clear();
  links.ForEach([&](TFormNode* node) {
    seen.push_back(node);
    for (std::size_t i = 2; i < 40; ++i) links.Add(nodes[i]);
  });
  EXPECT_EQ(seen, std::vector<TFormNode*>{nodes[1]});
  EXPECT_EQ(links.Count(), 39u);
}

// A walk across the growth from a scanned block to a hashed one and across
// the removal of every entry: positions stay while the walk lasts, the
// holes go once it ends.
TEST_F(CalcLinksTest, PositionsStayWhileWalkedAcrossGrowthAndRemoval) {
  TCalcLinks links;
  for (std::size_t i = 0; i < TCalcLinks::kScanLimit; ++i) links.Add(nodes[i]);
  std::vector<TFormNode*> seen;
  {
    TCalcLinks::Walk walk(links);
    for (std::size_t i = TCalcLinks::kScanLimit; i < 100; ++i) links.Add(nodes[i]);
    for (std::size_t i = 0; i < 100; i += 2) EXPECT_TRUE(links.Remove(nodes[i]));
    ASSERT_EQ(links.SlotCount(), 100u);
    for (std::size_t i = 0; i < 100; ++i) {
      EXPECT_EQ(links.Slot(i), i % 2 == 0 ? nullptr : nodes[i]) << i;
      EXPECT_EQ(links.Contains(nodes[i]), i % 2 == 1) << i;
    }
    EXPECT_EQ(links.First(), nodes[1]);
    for (std::size_t i = 1; i < 100; i += 2) EXPECT_TRUE(links.Remove(nodes[i]));
    EXPECT_EQ(links.SlotCount(), 100u);
    EXPECT_TRUE(links.Empty());
    links.Add(nodes[150]);
    EXPECT_EQ(links.SlotCount(), 101u);
  }
  EXPECT_EQ(Entries(links), std::vector<TFormNode*>{nodes[150]});
  EXPECT_EQ(links.SlotCount(), 1u);
  EXPECT_EQ(links.Position(nodes[150], 0), 0);
}

// Against a plain vector over seeded random operations on lists that stay
// around the sizes where the shape changes (one entry, the first block, the
// scan limit), with nested walks that change the list, and a guard's
// positions checked against the positions seen at its start.
TEST_F(CalcLinksTest, BehavesAsAnOrderedListAcrossItsShapes) {
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    std::mt19937 gen(seed);
    const std::size_t spans[] = {1, 2, 3, TCalcLinks::kScanLimit + 2};
    const std::size_t span = spans[seed % 4];
    std::uniform_int_distribution<std::size_t> pick(0, span - 1);
    std::uniform_int_distribution<int> op(0, 99);
    TCalcLinks links;
    std::vector<TFormNode*> model;
    auto listed = [&](TFormNode* node) {
      return std::find(model.begin(), model.end(), node) != model.end();
    };
    auto add = [&](TFormNode* node) {
      const bool fresh = !listed(node);
      if (fresh) model.push_back(node);
      return links.Add(node) == fresh;
    };
    auto remove = [&](TFormNode* node) {
      const bool was = listed(node);
      if (was) model.erase(std::find(model.begin(), model.end(), node));
      return links.Remove(node) == was;
    };
    for (int step = 0; step < 1500; ++step) {
      TFormNode* node = nodes[pick(gen)];
      const int what = op(gen);
      if (what < 45) {
        ASSERT_TRUE(add(node)) << "seed " << seed << " step " << step;
      } else if (what < 80) {
        ASSERT_TRUE(remove(node)) << "seed " << seed << " step " << step;
      } else if (what < 82) {
        links.Clear();
        model.clear();
      } else if (what < 90) {
        // Under a guard the positions seen at its start keep their entries
        // or read empty, whatever is added or removed meanwhile.
        TCalcLinks::Walk walk(links);
        std::vector<TFormNode*> slots;
        for (std::size_t i = 0; i < links.SlotCount(); ++i) slots.push_back(links.Slot(i));
        for (int k = 0; k < 4; ++k) {
          ASSERT_TRUE(add(nodes[pick(gen)]));
          ASSERT_TRUE(remove(nodes[pick(gen)]));
        }
        for (std::size_t i = 0; i < slots.size(); ++i) {
          if (links.Slot(i) != nullptr) {
            ASSERT_EQ(links.Slot(i), slots[i]) << "seed " << seed;
          }
        }
      } else {
        // Nested walks: the inner one changes the list as the outer one goes.
        const std::vector<TFormNode*> at_start = model;
        std::vector<TFormNode*> seen;
        bool ok = true;
        links.ForEach([&](TFormNode* entry) {
          seen.push_back(entry);
          links.ForEach([&](TFormNode*) { ok = ok && add(nodes[pick(gen)]); });
          ok = ok && remove(nodes[pick(gen)]);
        });
        ASSERT_TRUE(ok) << "seed " << seed << " step " << step;
        ASSERT_TRUE(SeenInOrder(seen, at_start)) << "seed " << seed << " step " << step;
      }
      ASSERT_EQ(links.Count(), model.size()) << "seed " << seed << " step " << step;
      ASSERT_EQ(links.Empty(), model.empty());
      ASSERT_EQ(links.Contains(node), listed(node));
      ASSERT_EQ(links.First(), model.empty() ? nullptr : model.front());
    }
    ASSERT_EQ(Entries(links), model) << "seed " << seed;
  }
}

// A node the caller knows to be absent, appended without the search: in
// every shape the list is the one the searching addition makes, also after
// removals and with removed nodes coming back.
TEST_F(CalcLinksTest, AddingAKnownAbsentNodeMatchesTheSearchingAddition) {
  for (std::size_t n : {1u, 2u, 3u, 16u, 17u, 40u, 150u}) {
    SCOPED_TRACE(n);
    TCalcLinks searched, known;
    for (std::size_t i = 0; i < n; ++i) {
      ASSERT_TRUE(searched.Add(nodes[i]));
      known.AddAbsent(nodes[i]);
    }
    for (std::size_t i = 0; i < n; i += 3) {
      ASSERT_TRUE(searched.Remove(nodes[i]));
      ASSERT_TRUE(known.Remove(nodes[i]));
    }
    for (std::size_t i = 0; i < n; i += 6) {
      ASSERT_TRUE(searched.Add(nodes[i]));
      known.AddAbsent(nodes[i]);
    }
    EXPECT_EQ(Entries(known), Entries(searched));
    EXPECT_EQ(known.Count(), searched.Count());
    EXPECT_EQ(known.First(), searched.First());
    for (std::size_t i = 0; i <= n; ++i) {
      EXPECT_EQ(known.Contains(nodes[i]), searched.Contains(nodes[i])) << i;
      EXPECT_EQ(known.Position(nodes[i], 0), searched.Position(nodes[i], 0)) << i;
    }
    EXPECT_FALSE(known.Add(nodes[1 % n]));
  }
}

// A set of changed nodes as the calculation uses it: filled by bursts of
// additions (many of them repeats), drained from the front while more are
// added behind, thinned by removals anywhere, now and then walked; against
// a plain vector over seeded runs, with lists of thousands of entries, so
// that the list grows through many index sizes and shrinks as it drains.
TEST_F(CalcLinksTest, BehavesAsAnOrderedListWhileDrainedFromTheFront) {
  while (nodes.size() < 3000)
    nodes.push_back(MakeNode<TTestSection>(tree.root.get(), std::to_string(nodes.size())));
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    std::mt19937 gen(seed);
    std::uniform_int_distribution<std::size_t> pick(0, nodes.size() - 1);
    std::uniform_int_distribution<int> op(0, 99);
    std::uniform_int_distribution<int> burst(1, seed % 3 == 0 ? 40 : 400);
    TCalcLinks links;
    // The order, and the membership to ask it quickly.
    std::vector<TFormNode*> model;
    std::unordered_set<TFormNode*> member;
    auto listed = [&](TFormNode* node) { return member.count(node) != 0; };
    // A node picked at random, added to the list and to the model; whether
    // the list took it as new, and whether the model did.
    auto add_random = [&] {
      TFormNode* node = nodes[pick(gen)];
      const bool fresh = !listed(node);
      if (fresh) {
        model.push_back(node);
        member.insert(node);
      }
      return std::pair{links.Add(node), fresh};
    };
    for (int step = 0; step < 300; ++step) {
      const int what = op(gen);
      if (what < 40) {
        for (int k = burst(gen); k > 0; --k) {
          const auto [added, fresh] = add_random();
          ASSERT_EQ(added, fresh) << "seed " << seed << " step " << step;
        }
      } else if (what < 80) {
        // Drained as the calculation drains it: the first entry taken, a
        // few new ones registered behind it now and then.
        for (int k = burst(gen); k > 0 && !model.empty(); --k) {
          ASSERT_EQ(links.First(), model.front()) << "seed " << seed << " step " << step;
          ASSERT_TRUE(links.Remove(model.front()));
          member.erase(model.front());
          model.erase(model.begin());
          if (k % 7 == 0) {
            const auto [added, fresh] = add_random();
            ASSERT_EQ(added, fresh) << "seed " << seed << " step " << step;
          }
        }
      } else if (what < 95) {
        for (int k = burst(gen) / 4; k >= 0; --k) {
          TFormNode* node = nodes[pick(gen)];
          const auto it = std::find(model.begin(), model.end(), node);
          const bool was = it != model.end();
          if (was) {
            model.erase(it);
            member.erase(node);
          }
          ASSERT_EQ(links.Remove(node), was) << "seed " << seed << " step " << step;
        }
      } else {
        // A walk that drains ahead of itself and adds behind its end.
        const std::vector<TFormNode*> at_start = model;
        std::vector<TFormNode*> seen;
        links.ForEach([&](TFormNode* entry) {
          seen.push_back(entry);
          if (seen.size() % 5 == 0 && !model.empty()) {
            TFormNode* last = model.back();
            model.pop_back();
            member.erase(last);
            EXPECT_TRUE(links.Remove(last));
          }
          TFormNode* node = nodes[pick(gen)];
          const bool fresh = !listed(node);
          if (fresh) {
            model.push_back(node);
            member.insert(node);
          }
          EXPECT_EQ(links.Add(node), fresh);
        });
        ASSERT_TRUE(SeenInOrder(seen, at_start)) << "seed " << seed << " step " << step;
      }
      ASSERT_EQ(links.Count(), model.size()) << "seed " << seed << " step " << step;
      ASSERT_EQ(links.First(), model.empty() ? nullptr : model.front());
      for (int k = 0; k < 20; ++k) {
        TFormNode* node = nodes[pick(gen)];
        ASSERT_EQ(links.Contains(node), listed(node)) << "seed " << seed << " step " << step;
      }
    }
    ASSERT_EQ(Entries(links), model) << "seed " << seed;
  }
}

}  // namespace
}  // namespace calc::test
