#include "calc/engine/fields/fields_logical.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>

#include "support/field_test_nodes.h"

namespace calc::test {
namespace {

TEST(YesNoFieldTest, TextTicksTheBoxOnlyForOne) {
  struct Case {
    const char* text;
    bool value;
    bool empty;
  };
  const Case cases[] = {
      {"1", true, false}, {"0", false, false},    {"tak", false, false},
      {"", false, true},  {"true", false, false}, {" 1", false, false},
  };
  for (const Case& c : cases) {
    TestTree<> tree;
    auto* box = MakeNode<TPFLogiczne>(tree.root.get(), "box");
    box->SetAsText("1");
    box->SetAsText(c.text);
    EXPECT_EQ(box->Value(), c.value) << c.text;
    EXPECT_EQ(box->RawValue(), c.value) << c.text;
    EXPECT_EQ(box->Empty(), c.empty) << c.text;
    EXPECT_EQ(box->Wypelniono(), c.value) << c.text;
    EXPECT_EQ(box->Niewypelniono(), !c.value) << c.text;
  }
}

TEST(YesNoFieldTest, EmptyingLeavesTheBoxFalseAndUntickedMeansNoUserData) {
  TestTree<> tree;
  auto* box = MakeNode<TPFLogiczne>(tree.root.get(), "box");
  tree.gs().PerformCalculations();
  box->SetValue(true);
  EXPECT_FALSE(box->BrakDanychUzytkownika());
  box->SetEmpty(true);
  EXPECT_FALSE(box->RawValue());
  EXPECT_TRUE(box->AsVariant().IsEmpty());
  box->SetValue(false);
  EXPECT_FALSE(box->Empty());
  EXPECT_TRUE(box->BrakDanychUzytkownika());
  EXPECT_EQ(box->AsVariant(), Variant::FromBoolean(false));
}

TEST(YesNoFieldTest, RefusedCalculatedChoiceIsReportedAsASelection) {
  TestTree<> tree;
  auto* box = MakeNode<TCalculated<TPFLogiczne>>(tree.root.get(), "box");
  box->formula = [](TPFLogiczne& self) { self.SetValue(true); };
  tree.gs().PerformCalculations();
  ASSERT_TRUE(box->Value());
  box->SetAsText("0");
  tree.gs().PerformCalculations();
  EXPECT_FALSE(box->Value());
  EXPECT_EQ(ErrorTexts(box),
            std::vector<std::string>{"W poz. " + box->NumerPola() +
                                     " wartość jest niezgodna z proponowaną przez program."});
}

TEST(YesNoFieldTest, TextFormAndSavedValue) {
  TestTree<> tree;
  auto* ticked = MakeNode<TPFLogiczne>(tree.root.get(), "ticked");
  auto* unticked = MakeNode<TPFLogiczne>(tree.root.get(), "unticked");
  auto* empty = MakeNode<TPFLogiczne>(tree.root.get(), "empty");
  ticked->SetValue(true);
  unticked->SetValue(false);
  EXPECT_EQ(ticked->GetAsText(), std::to_string(ticked->ID()) + "=1");
  EXPECT_EQ(unticked->GetAsText(), std::to_string(unticked->ID()) + "=0");
  EXPECT_EQ(empty->GetAsText(), std::to_string(empty->ID()) + "=");

  pugi::xml_document doc;
  tree.root->SaveToNode(&doc, {}, true);
  const pugi::xml_node saved = doc.first_child();
  auto element = [&](TFormNode* n) {
    return saved.child(("node" + std::to_string(n->ID())).c_str());
  };
  EXPECT_STREQ(element(ticked).attribute("value").value(), "true");
  EXPECT_STREQ(element(unticked).attribute("value").value(), "");
  EXPECT_TRUE(element(unticked).attribute("value"));
  EXPECT_FALSE(element(empty).attribute("value"));

  TestTree<> copy;
  auto* ticked2 = MakeNode<TPFLogiczne>(copy.root.get(), "ticked");
  auto* unticked2 = MakeNode<TPFLogiczne>(copy.root.get(), "unticked");
  auto* empty2 = MakeNode<TPFLogiczne>(copy.root.get(), "empty");
  empty2->SetValue(true);
  copy.root->LoadFromNode(saved, 0);
  EXPECT_TRUE(ticked2->Value());
  EXPECT_TRUE(unticked2->Empty());  // an unticked box is saved like an empty one
  EXPECT_TRUE(empty2->Empty());     // no "value" at all empties the box
  EXPECT_FALSE(empty2->RawValue());
}

// How a loaded box ends once loading is over (the loaded values applied
// over the first calculation, as a set does it). A box written empty in the
// file may have been unticked: when the calculation left it so (or it was
// a form's initial value), the calculation's answer stands, with no error
// and no edit held. What the user emptied stays empty over the calculation,
// and so does an empty box the calculation now ticks.
TEST(YesNoFieldTest, ALoadedBoxEndsAsSavedOverTheFirstCalculation) {
  struct Case {
    const char* element;  // attributes of the box's saved element
    bool calculation;     // the box's rule answers
    bool empty;           // after loading ends
    bool value;
    bool held;  // short lock and the "niezgodna" error
  };
  const Case cases[] = {
      {R"(sumator="" lastupdateby="2" value="")", false, false, false, false},
      {R"(sumator="" lastupdateby="0" value="")", false, false, false, false},
      {R"(calculated="true" value="")", false, false, false, false},
      {R"(sumator="" lastupdateby="1" value="")", false, true, false, true},
      {R"(value="")", false, true, false, true},
      {R"(sumator="" lastupdateby="2" value="")", true, true, false, true},
      {"", false, true, false, true},
      {R"(sumator="" lastupdateby="2" value="true")", true, false, true, false},
  };
  for (const Case& c : cases) {
    TestTree<> tree;
    auto* box = MakeNode<TCalculated<TPFLogiczne>>(tree.root.get(), "box");
    const bool answer = c.calculation;
    box->formula = [answer](TPFLogiczne& self) { self.SetValue(answer); };
    const std::string text =
        "<root><node" + std::to_string(box->ID()) + " " + c.element + "/></root>";
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str())) << text;
    LoadAsASetDoes(*tree.root, doc.first_child());
    EXPECT_EQ(box->GetIsEmptyWithoutCalculation(), c.empty) << text;
    EXPECT_EQ(box->RawValue(), c.value) << text;
    EXPECT_EQ(box->ShortLock(), c.held) << text;
    EXPECT_EQ(ErrorTexts(box).size(), c.held ? 1u : 0u) << text;
  }
}

}  // namespace
}  // namespace calc::test
