#include "calc/engine/tree/shape_lookups.h"

#include <gtest/gtest.h>

#include <string_view>

#include "support/engine_test_nodes.h"

namespace calc::test {
namespace {

// The first node of the class named under pUnder, depth first, counting the
// walks made.
struct TSzukanie {
  int walks = 0;
  TFormNode* operator()(TFormNode* pUnder, std::string_view pKlasa) {
    ++walks;
    return Pierwszy(pUnder, pKlasa);
  }
  static TFormNode* Pierwszy(TFormNode* pUnder, std::string_view pKlasa) {
    for (TFormNode* child : pUnder->Childs()) {
      if (child->ClassName() == pKlasa) return child;
      if (TFormNode* found = Pierwszy(child, pKlasa)) return found;
    }
    return nullptr;
  }
};

struct ShapeLookupsTest : ::testing::Test {
  TFormNode* Znajdz(std::string_view pKlasa, int pWariant = 0) {
    return kept.Find(tree.root.get(), pKlasa, pWariant,
                     [&] { return szukanie(tree.root.get(), pKlasa); });
  }
  TestTree<> tree;
  TShapeLookups kept;
  TSzukanie szukanie;
};

TEST_F(ShapeLookupsTest, AnAnswerIsKeptWhileNoNodeIsMadeOrFreed) {
  TFormNode* section = MakeNode<TTestSection>(tree.root.get(), "s");
  TFormNode* field = MakeNode<TTestKwota>(section, "f");
  EXPECT_EQ(Znajdz("TTestKwota"), field);
  EXPECT_EQ(Znajdz("TTestKwota"), field);
  EXPECT_EQ(Znajdz("TTestSubSection"), nullptr);
  EXPECT_EQ(Znajdz("TTestSubSection"), nullptr);
  EXPECT_EQ(szukanie.walks, 2);
  EXPECT_EQ(kept.Count(), 2u);
  // Another variant or another name is another question.
  EXPECT_EQ(Znajdz("TTestKwota", 1), field);
  EXPECT_EQ(szukanie.walks, 3);
}

TEST_F(ShapeLookupsTest, ANodeMadeAnywhereMakesEveryAnswerAskedAgain) {
  TFormNode* section = MakeNode<TTestSection>(tree.root.get(), "s");
  TFormNode* later = MakeNode<TTestKwota>(section, "later");
  EXPECT_EQ(Znajdz("TTestKwota"), later);
  EXPECT_EQ(Znajdz("TTestSubSection"), nullptr);
  // A field made before the one found in the walk's order, and a section
  // that was not there when the answer was nothing.
  TFormNode* first_section = MakeNode<TTestSection>(tree.root.get(), "t");
  static_cast<void>(first_section);
  TFormNode* sub = MakeNode<TTestSubSection>(tree.root.get(), "sub");
  TFormNode* earlier = MakeNode<TTestKwota>(sub, "earlier");
  EXPECT_EQ(szukanie.walks, 2);
  EXPECT_EQ(Znajdz("TTestSubSection"), sub);
  // "later" lies in the first branch, so it is still the first.
  EXPECT_EQ(Znajdz("TTestKwota"), later);
  EXPECT_EQ(szukanie.walks, 4);
  ASSERT_TRUE(tree.root->FreeChild(section));
  EXPECT_EQ(Znajdz("TTestKwota"), earlier);
}

TEST_F(ShapeLookupsTest, AFreedAnswerIsAskedAgainAndAnotherFreeingKeepsIt) {
  TFormNode* a = MakeNode<TTestSection>(tree.root.get(), "a");
  TFormNode* first = MakeNode<TTestKwota>(a, "first");
  TFormNode* b = MakeNode<TTestSection>(tree.root.get(), "b");
  TFormNode* second = MakeNode<TTestKwota>(b, "second");
  TFormNode* other = MakeNode<TTestSubSection>(tree.root.get(), "other");
  EXPECT_EQ(Znajdz("TTestKwota"), first);
  EXPECT_EQ(Znajdz("TTestSection"), a);
  // Freeing what no answer names keeps every answer.
  ASSERT_TRUE(tree.root->FreeChild(other));
  EXPECT_EQ(Znajdz("TTestKwota"), first);
  EXPECT_EQ(Znajdz("TTestSection"), a);
  EXPECT_EQ(szukanie.walks, 2);
  // The branch of the answers goes: the next ones are found, never the freed
  // ones (ASan would see a freed node read).
  ASSERT_TRUE(tree.root->FreeChild(a));
  EXPECT_EQ(Znajdz("TTestKwota"), second);
  EXPECT_EQ(Znajdz("TTestSection"), b);
  EXPECT_EQ(szukanie.walks, 4);
  ASSERT_TRUE(tree.root->FreeChild(b));
  EXPECT_EQ(Znajdz("TTestKwota"), nullptr);
  EXPECT_EQ(Znajdz("TTestSection"), nullptr);
}

}  // namespace
}  // namespace calc::test
