/*
 * Checks an index from nodes to the items that joined them, where one node may have several items
 * in joining order. The first test walks through small cases by hand; the second runs random
 * changes against a map of lists and compares the two after each step. Nodes and items serve by
 * address alone.
 */
#include "calc/transfer/items/items_by_node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace calc {
namespace {

// Alignment leaves the low four bits of a node's address zero, so an index that chose places by
// those bits alone would crowd its entries.
struct alignas(16) TIndexedNode {
  int id = 0;
};
struct TIndexedItem {
  int id = 0;
};

// A taken entry has its first item apart from the list of later ones, and either pointer may be
// null. This joins them in order; two nulls give an empty list.
std::vector<TIndexedItem*> ItemsTaken(TItemsByNode<TIndexedNode, TIndexedItem>::TTaken taken) {
  std::vector<TIndexedItem*> items;
  if (taken.First != nullptr) items.push_back(taken.First);
  if (taken.More != nullptr) items.insert(items.end(), taken.More->begin(), taken.More->end());
  return items;
}

TEST(ItemsByNode, ANodeGivesBackItsItemsInTheOrderTheyJoined) {
  TIndexedNode nodes[3];
  TIndexedItem items[4];
  TItemsByNode<TIndexedNode, TIndexedItem> index;
  EXPECT_TRUE(index.empty());
  index.Add(&nodes[0], &items[0]);
  index.Add(&nodes[1], &items[1]);
  index.Add(&nodes[0], &items[2]);
  index.Add(&nodes[0], &items[3]);
  // The size counts nodes, not items: four items were added under two nodes.
  EXPECT_EQ(index.size(), 2u);
  EXPECT_FALSE(index.Contains(&nodes[2]));
  EXPECT_EQ(ItemsTaken(index.Take(&nodes[2])), std::vector<TIndexedItem*>{});
  // The first item leaving hands the entry to the next one.
  index.Remove(&nodes[0], &items[0]);
  EXPECT_TRUE(index.Contains(&nodes[0]));
  EXPECT_EQ(ItemsTaken(index.Take(&nodes[0])), (std::vector<TIndexedItem*>{&items[2], &items[3]}));
  EXPECT_FALSE(index.Contains(&nodes[0]));
  // An item that is not the node's changes nothing.
  index.Remove(&nodes[1], &items[0]);
  EXPECT_TRUE(index.Contains(&nodes[1]));
  index.Remove(&nodes[1], &items[1]);
  EXPECT_FALSE(index.Contains(&nodes[1]));
  EXPECT_TRUE(index.empty());
  index.Add(nullptr, &items[0]);
  EXPECT_TRUE(index.empty());
}

// Seeded additions, removals and takings over thousands of nodes, against an
// ordered map of lists: every node answers what the map answers, whatever
// entries were moved back to close the gaps of the ones taken out.
TEST(ItemsByNode, AgreesWithAMapOfListsOverSeededChanges) {
  // Neither vector grows later, so the addresses used as keys stay valid.
  std::vector<TIndexedNode> nodes(3000);
  std::vector<TIndexedItem> items(6000);
  TItemsByNode<TIndexedNode, TIndexedItem> index;
  std::map<const TIndexedNode*, std::vector<TIndexedItem*>> model;
  // A fixed seed repeats the same changes, so a failing step number can be reached again.
  std::mt19937 rng(143);
  for (int step = 0; step < 60000; ++step) {
    const TIndexedNode* node = &nodes[rng() % nodes.size()];
    switch (rng() % 4) {
      case 0:
      case 1: {
        TIndexedItem* item = &items[rng() % items.size()];
        // This may create an empty list, but then the item is not found and is pushed at once. The
        // model thus has no empty lists, and its size can be compared with the index.
        std::vector<TIndexedItem*>& listed = model[node];
        if (std::find(listed.begin(), listed.end(), item) != listed.end()) break;
        listed.push_back(item);
        index.Add(node, item);
        break;
      }
      case 2: {
        const auto found = model.find(node);
        if (found == model.end() || found->second.empty()) {
          // Removing from an absent node must change nothing, which the size check below confirms.
          index.Remove(node, &items[0]);
          break;
        }
        TIndexedItem* item = found->second[rng() % found->second.size()];
        std::erase(found->second, item);
        if (found->second.empty()) model.erase(found);
        index.Remove(node, item);
        break;
      }
      default: {
        const auto found = model.find(node);
        // Copied before the erase below destroys the list.
        const std::vector<TIndexedItem*> expected =
            found != model.end() ? found->second : std::vector<TIndexedItem*>{};
        if (found != model.end()) model.erase(found);
        ASSERT_EQ(ItemsTaken(index.Take(node)), expected) << step;
        break;
      }
    }
    ASSERT_EQ(index.size(), model.size()) << step;
  }
  for (const TIndexedNode& node : nodes) {
    const auto found = model.find(&node);
    EXPECT_EQ(index.Contains(&node), found != model.end());
    if (found != model.end()) {
      EXPECT_EQ(ItemsTaken(index.Take(&node)), found->second);
    }
  }
  EXPECT_TRUE(index.empty());
}

}  // namespace
}  // namespace calc
