#include <gtest/gtest.h>

#include <initializer_list>
#include <pugixml.hpp>
#include <string>

#include "calc/engine/format/number_format.h"
#include "calc/engine/tree/global_settings.h"
#include "support/engine_test_nodes.h"

namespace calc::test {
namespace {

class PersistenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    section = MakeNode<TTestSection>(tree.root.get(), "section");
    a = MakeNode<TTestKwota>(section, "a");
    sub = MakeNode<TTestSection>(section, "sub");
    b = MakeNode<TTestKwota>(sub, "b");
    c = MakeNode<TTestKwota>(tree.root.get(), "c");
    tree.gs().PerformCalculations();
  }

  TestTree<> tree;
  TTestSection* section = nullptr;
  TTestKwota* a = nullptr;
  TTestSection* sub = nullptr;
  TTestKwota* b = nullptr;
  TTestKwota* c = nullptr;
};

// A node's own state is what saving the tree writes into its element, for
// a filled, an emptied, a locked and a never-filled field, and a section;
// taking it calculates nothing, even where a calculation is due.
TEST_F(PersistenceTest, TheOwnStateIsWhatTheSaveWritesIntoTheNodesElement) {
  a->SetValue(Zlote(1250) + 4700);
  b->SetValue(Zlote(3));
  b->SetEmpty(true);
  c->SetCalcLockByUser(true);
  tree.gs().PerformCalculations();
  pugi::xml_document zapis;
  tree.root->SaveToNode(&zapis, pugi::xml_node(), true);
  for (TFormNode* wezel : std::initializer_list<TFormNode*>{a, b, c, sub, section}) {
    SCOPED_TRACE(wezel->Caption());
    const std::string nazwa = "node" + std::to_string(wezel->ID());
    const pugi::xml_node zapisany =
        zapis.find_node([&nazwa](pugi::xml_node pWezel) { return nazwa == pWezel.name(); });
    ASSERT_TRUE(zapisany);
    pugi::xml_document wlasny;
    pugi::xml_node element = wlasny.append_child(nazwa.c_str());
    wezel->SaveOwnState(element);
    std::string oczekiwane;
    for (pugi::xml_attribute atrybut : zapisany.attributes())
      oczekiwane += std::string(atrybut.name()) + "=" + atrybut.value() + ";";
    std::string jest;
    for (pugi::xml_attribute atrybut : element.attributes())
      jest += std::string(atrybut.name()) + "=" + atrybut.value() + ";";
    EXPECT_EQ(jest, oczekiwane);
  }
  a->formula = [](TTestKwota& self) { self.SetValue(Zlote(1)); };
  a->SetToCalculate(true);
  pugi::xml_document wlasny;
  a->SaveOwnState(wlasny.append_child("a"));
  EXPECT_TRUE(a->ToCalculate());
}

TEST_F(PersistenceTest, TextLinesReachTheNodesOfTheBranchByIdentifier) {
  const std::string id_a = std::to_string(a->ID());
  const std::string id_b = std::to_string(b->ID());
  const std::string id_c = std::to_string(c->ID());
  // Order does not matter; identifiers outside the branch are ignored.
  section->SetAsText(id_b + "=abc\r\n" + id_c + "=4\r\nbez znaku\n" + id_a + "=12,5");
  EXPECT_EQ(a->Value(), Zlote(12) + 5000);
  EXPECT_TRUE(b->AddErrorBadFormat());
  EXPECT_TRUE(c->Empty());
  EXPECT_TRUE(section->ToCalculate());  // a text write always counts as a change
  ASSERT_NE(section->LoadedValues(), nullptr);
  EXPECT_TRUE(section->LoadedValues()->FLoadedTextVarAssigned);

  const std::string a_text = id_a + "=12" + DecimalSeparator() + "5";
  EXPECT_EQ(section->GetAsText(), a_text + "\r\n" + id_b + "=0");
  EXPECT_EQ(tree.root->GetAsText(), a_text + "\r\n" + id_b + "=0\r\n" + id_c + "=");
  EXPECT_EQ(tree.gs().AsTextVisited(), nullptr);
}

// A line that names the node itself hands the rest of the line to the node
// again, however often the name repeats: a long enough line must not take
// the text form past the end of the stack.
TEST_F(PersistenceTest, ALineRepeatingTheNodesOwnIdentifierReachesItsValue) {
  const std::string id_section = std::to_string(section->ID());
  const std::string id_a = std::to_string(a->ID());
  std::string text;
  for (int i = 0; i < 100000; ++i) text += id_section + "=";
  section->SetAsText(text + id_a + "=7\r\n" + std::to_string(b->ID()) + "=3");
  EXPECT_EQ(a->Value(), Zlote(7));
  EXPECT_EQ(b->Value(), Zlote(3));
  // As for a line naming the node once: the node records the rest of it.
  ASSERT_NE(section->LoadedValues(), nullptr);
  EXPECT_EQ(section->LoadedValues()->FLoadedTextValue, id_a + "=7");
}

TEST_F(PersistenceTest, SavedElementsMirrorTheTreeAndSkipFormsUnlessAsked) {
  auto* annex = MakeNode<TTestAnnex>(tree.root.get(), "annex");
  MakeNode<TTestKwota>(annex, "in annex");
  b->SetCalcLockByUser(true);
  pugi::xml_document doc;
  tree.root->SaveToNode(&doc, pugi::xml_node(), false);
  const pugi::xml_node root = doc.document_element();
  EXPECT_EQ(std::string(root.name()), "node1");
  const std::string section_name = "node" + std::to_string(section->ID());
  const std::string sub_name = "node" + std::to_string(sub->ID());
  const std::string b_name = "node" + std::to_string(b->ID());
  const pugi::xml_node saved_b =
      root.child(section_name.c_str()).child(sub_name.c_str()).child(b_name.c_str());
  ASSERT_TRUE(saved_b);
  EXPECT_STREQ(saved_b.attribute("locked").value(), "true");
  EXPECT_FALSE(root.child(("node" + std::to_string(annex->ID())).c_str()));

  pugi::xml_document with_annexes;
  tree.root->SaveToNode(&with_annexes, pugi::xml_node(), true);
  EXPECT_TRUE(
      with_annexes.document_element().child(("node" + std::to_string(annex->ID())).c_str()));

  EXPECT_FALSE(tree.root->CreateNode(nullptr, pugi::xml_node()));
}

TEST_F(PersistenceTest, LoadingLooksChildrenUpWithTheOffset) {
  // Written by an older model whose identifiers were 3 lower.
  const int offset = -3;
  pugi::xml_document doc;
  pugi::xml_node saved = doc.append_child("node1");
  auto name = [&](TFormNode* node) { return "node" + std::to_string(node->ID() + offset); };
  pugi::xml_node saved_section = saved.append_child(name(section).c_str());
  saved_section.append_child(name(a).c_str()).append_attribute("locked").set_value("true");
  pugi::xml_node saved_sub = saved_section.append_child(name(sub).c_str());
  saved_sub.append_child(name(b).c_str()).append_attribute("locked").set_value("false");
  saved.append_child(name(c).c_str()).append_attribute("locked").set_value("");
  saved.append_child("inny").append_attribute("locked").set_value("true");
  b->SetCalcLockByUser(true);
  c->SetCalcLockByUser(true);

  tree.root->LoadChilds(saved, offset);
  EXPECT_TRUE(a->CalcLockByUser());
  EXPECT_FALSE(b->CalcLockByUser());
  EXPECT_TRUE(c->CalcLockByUser());  // an empty attribute changes nothing
  EXPECT_FALSE(section->CalcLockByUser());
}

TEST_F(PersistenceTest, LoadedValuesAreRecordedAndReapplied) {
  c->formula = [](TTestKwota& self) { self.SetValue(Zlote(4)); };
  c->ResetValue();
  tree.gs().PerformCalculations();
  // Loading as the library interface does it.
  tree.gs().SetSynchronizationEnabled(false);
  tree.gs().SetLoadingData(true);
  tree.root->ClearLoadedValueBranch();
  c->SetEmpty(true);  // the saved return had it empty
  a->SetImputValue("12,5 zł");
  tree.gs().SetSynchronizationEnabled(true);  // releases the loader's short locks
  tree.gs().SetLoadingData(false);
  EXPECT_FALSE(c->ShortLock());
  ASSERT_NE(c->LoadedValues(), nullptr);
  EXPECT_TRUE(c->LoadedValues()->FLoadedEmptyAssigned);
  EXPECT_TRUE(c->LoadedValues()->FLoadedEmpty);
  EXPECT_TRUE(a->LoadedValues()->FLoadedImputAssigned);

  tree.root->InvalidateBranch();
  tree.gs().PerformCalculations();
  EXPECT_EQ(c->Value(), Zlote(4));
  tree.gs().SetAutoClearShortLock(false);
  tree.root->SetLoadedValueBranch();
  tree.gs().SetAutoClearShortLock(true);
  EXPECT_TRUE(c->Empty());
  tree.gs().PerformCalculations();
  EXPECT_TRUE(c->Empty());  // the loaded state holds against the calculation

  tree.root->ClearLoadedValueBranch();
  EXPECT_FALSE(c->LoadedValues()->FLoadedEmptyAssigned);
  EXPECT_FALSE(a->LoadedValues()->FLoadedImputAssigned);
}

}  // namespace
}  // namespace calc::test
