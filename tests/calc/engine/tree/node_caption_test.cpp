#include "calc/engine/tree/node_caption.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/engine_test_nodes.h"

namespace calc::test {
namespace {

// Longer than a string keeps in itself, as most of the forms' captions are.
const std::string kDlugi =
    "Odliczenia od dochodu wydatków mieszkaniowych przed przycięciem do limitu";

TEST(NodeCaptionTest, ReadsBackWhatItWasGiven) {
  const std::string cases[] = {"", "a", "Poz. 44", "Żółć: 15 znaków", kDlugi};
  for (const std::string& text : cases) {
    TestTree<TTestSection> tree;
    TFormNode* node = MakeNode<TTestSection>(tree.root.get(), text);
    EXPECT_EQ(node->Caption(), text);
    EXPECT_EQ(TNodeCaption(text).Text(), text);
    EXPECT_EQ(TNodeCaption(text).Empty(), text.empty());
  }
}

TEST(NodeCaptionTest, NodesOfTwoReturnsShareOneCopy) {
  const std::string wspolny = kDlugi + " (dwa zwroty)";
  TestTree<TTestSection> first;
  TestTree<TTestSection> second;
  const std::size_t before = TNodeCaption::KeptCount();
  for (TestTree<TTestSection>* tree : {&first, &second})
    for (int i = 0; i < 50; ++i) MakeNode<TTestSection>(tree->root.get(), wspolny);
  // A hundred nodes of two returns: one more text kept.
  EXPECT_EQ(TNodeCaption::KeptCount(), before + 1);
  const TNodeCaption a(wspolny);
  const TNodeCaption b{std::string(wspolny)};
  EXPECT_EQ(&a.Text(), &b.Text());
  EXPECT_EQ(first.root->Childs()[7]->Caption(), wspolny);
  EXPECT_EQ(second.root->Childs()[49]->Caption(), wspolny);
}

// Returns made again and again keep no more texts than the first one did:
// the table is bounded by the program's captions, not by the returns made.
TEST(NodeCaptionTest, ReturnsMadeAgainKeepNothingMore) {
  auto zwrot = [] {
    TestTree<TTestSection> tree;
    for (int i = 0; i < 12; ++i)
      MakeNode<TTestSection>(tree.root.get(), kDlugi + " " + std::to_string(i));
  };
  zwrot();
  const std::size_t after_first = TNodeCaption::KeptCount();
  for (int i = 0; i < 20; ++i) zwrot();
  EXPECT_EQ(TNodeCaption::KeptCount(), after_first);
}

TEST(NodeCaptionTest, ANewCaptionChangesOnlyItsNode) {
  TestTree<TTestSection> tree;
  TFormNode* a = MakeNode<TTestSection>(tree.root.get(), kDlugi);
  TFormNode* b = MakeNode<TTestSection>(tree.root.get(), kDlugi);
  a->SetCaption("Styczeń");
  EXPECT_EQ(a->Caption(), "Styczeń");
  EXPECT_EQ(b->Caption(), kDlugi);
  a->SetCaption("");
  EXPECT_EQ(a->Caption(), "");
  EXPECT_EQ(b->Caption(), kDlugi);
}

// Returns made on several threads at once, with captions of their own and
// ones every thread uses: every node reads its own text.
TEST(NodeCaptionTest, ReturnsOnSeveralThreads) {
  constexpr int kWatki = 4;
  std::vector<int> bledy(kWatki, 0);
  std::vector<std::thread> watki;
  for (int w = 0; w < kWatki; ++w)
    watki.emplace_back([w, &bledy] {
      std::mt19937 los(1000u + static_cast<unsigned>(w));
      for (int runda = 0; runda < 20; ++runda) {
        TestTree<TTestSection> tree;
        std::vector<std::pair<TFormNode*, std::string>> wezly;
        for (int i = 0; i < 100; ++i) {
          const unsigned r = los() % 8;
          std::string text = r < 4
                                 ? kDlugi + " " + std::to_string(r)
                                 : kDlugi + " wątek " + std::to_string(w) + "/" + std::to_string(r);
          wezly.emplace_back(MakeNode<TTestSection>(tree.root.get(), text), std::move(text));
        }
        for (const auto& [node, text] : wezly)
          if (node->Caption() != text) ++bledy[static_cast<std::size_t>(w)];
      }
    });
  for (std::thread& t : watki) t.join();
  for (int w = 0; w < kWatki; ++w) EXPECT_EQ(bledy[static_cast<std::size_t>(w)], 0) << w;
}

}  // namespace
}  // namespace calc::test
