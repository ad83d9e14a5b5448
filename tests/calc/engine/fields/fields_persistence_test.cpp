// The fields' part of saved trees and of the text form of a branch.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "calc/engine/fields/fields_amount.h"
#include "calc/engine/fields/fields_date.h"
#include "calc/engine/fields/fields_enum.h"
#include "calc/engine/fields/fields_logical.h"
#include "calc/engine/fields/fields_number.h"
#include "calc/engine/fields/fields_text.h"
#include "support/field_test_nodes.h"

namespace calc::test {
namespace {

// A section with one field of each kind, made in a fixed order.
class TAllKinds : public TTestSection {
  VAXO_NODE_CLASS(TAllKinds, TTestSection)
 public:
  using TTestSection::TTestSection;
  // Identifiers follow the order of creation, and both the text form and the saved tree find
  // fields by identifier. Changing this order in one of two trees would send values to the wrong
  // fields.
  void InitializeChilds() override {
    amount = MakeNode<TKwota2>(this, "amount");
    number = MakeNode<TPFNumeryczne>(this, "number");
    text = MakeNode<TPFTekst>(this, "text");
    box = MakeNode<TPFLogiczne>(this, "box");
    date = MakeNode<TPFData>(this, "date");
  }
  // The pointers stay null until InitializeChilds has run, which has to be after construction,
  // when the override is in force.
  TKwota2* amount = nullptr;
  TPFNumeryczne* number = nullptr;
  TPFTekst* text = nullptr;
  TPFLogiczne* box = nullptr;
  TPFData* date = nullptr;
};

struct AllKindsFixture : ::testing::Test {
  // The first test changes the date format, which outlives its trees. Setting it here covers tests
  // that end early on a failed assertion too.
  void TearDown() override { SetLibraryDateFormatSettings('.', ""); }
  // Values go in as text, the way a user types them. The space in the amount is not kept: it is
  // written out again as 1234,5.
  void Fill(TAllKinds* s) {
    s->amount->SetAsText("1 234,5");
    s->number->SetAsText("42");
    s->text->SetAsText("Jan Kowalski");
    s->box->SetAsText("1");
    s->date->SetAsText("2018-04-30");
  }
};

TEST_F(AllKindsFixture, BranchTextHasALinePerFieldAndReadsBack) {
  SetLibraryDateFormatSettings('-', "dd-MM-yyyy");
  TestTree<> tree;
  auto* section = MakeNode<TAllKinds>(tree.root.get(), "s");
  Fill(section);
  const auto line = [](TFormNode* n, const std::string& value) {
    return std::to_string(n->ID()) + "=" + value;
  };
  const std::string text = section->GetAsText();
  // The lines follow the order in which the fields were made, with a line break between them and
  // none after the last.
  EXPECT_EQ(text, line(section->amount, "1234,5") + "\r\n" + line(section->number, "42") + "\r\n" +
                      line(section->text, "Jan Kowalski") + "\r\n" + line(section->box, "1") +
                      "\r\n" + line(section->date, "30-04-2018"));

  TestTree<> copy;
  auto* section2 = MakeNode<TAllKinds>(copy.root.get(), "s");
  section2->SetAsText(text);
  // The typed 1 234,5 equals 1234 whole units plus 5000, so an amount counts in ten-thousandths.
  EXPECT_EQ(section2->amount->Value(), Zlote(1234) + 5000);
  EXPECT_EQ(section2->number->Value(), 42);
  EXPECT_EQ(section2->text->Value(), "Jan Kowalski");
  EXPECT_TRUE(section2->box->Value());
  EXPECT_EQ(section2->date->Value(), EncodeDate(2018, 4, 30));
  EXPECT_EQ(section2->GetAsText(), text);
}

TEST_F(AllKindsFixture, EmptyFieldsKeepTheirEmptinessThroughTheTextForm) {
  TestTree<> tree;
  auto* section = MakeNode<TAllKinds>(tree.root.get(), "s");
  TestTree<> copy;
  auto* section2 = MakeNode<TAllKinds>(copy.root.get(), "s");
  // The target is filled first, so its fields end up empty only if a line with nothing after the
  // equals sign clears them.
  Fill(section2);
  section2->SetAsText(section->GetAsText());
  for (TFormNode* field : section2->Childs()) EXPECT_TRUE(field->Empty()) << field->Caption();
}

TEST_F(AllKindsFixture, LinesOfTheBranchGoToTheirFieldsInAnyOrder) {
  TestTree<> tree;
  auto* section = MakeNode<TAllKinds>(tree.root.get(), "s");
  // The text field's line comes before the amount's, against the order of creation, and 999
  // belongs to no field here and is passed over. The number has no line and stays empty.
  section->SetAsText(std::to_string(section->text->ID()) + "=abc\r\n999=7\r\n" +
                     std::to_string(section->amount->ID()) + "=5");
  EXPECT_EQ(section->amount->Value(), Zlote(5));
  EXPECT_EQ(section->text->Value(), "abc");
  EXPECT_TRUE(section->number->Empty());
}

TEST_F(AllKindsFixture, SavedAttributesPerKindAndOrigin) {
  TestTree<> tree;
  auto* section = MakeNode<TAllKinds>(tree.root.get(), "s");
  auto* writer = MakeNode<TTestWriter>(tree.root.get(), "writer");
  writer->formula = [section] { section->number->SetValue(7); };
  Fill(section);
  // Fill typed 42 here. Emptying the field and dropping the short lock below leave the number free
  // for the writer's 7.
  section->number->SetEmpty(true);
  section->amount->SetCalcLockByUser(true);
  tree.gs().SetShortLockField(nullptr);  // the user moved on
  tree.gs().PerformCalculations();
  ASSERT_EQ(section->number->LastUpdateBy(), lubCalculations);

  pugi::xml_document doc;
  tree.root->SaveToNode(&doc, {}, true);
  const pugi::xml_node saved = doc.first_child().first_child();
  const auto element = [&](TFormNode* n) {
    return saved.child(("node" + std::to_string(n->ID())).c_str());
  };
  const pugi::xml_node amount = element(section->amount);
  EXPECT_STREQ(amount.attribute("value").value(), "1234,5");
  EXPECT_STREQ(amount.attribute("locked").value(), "true");
  // The origin is saved as a number: 1 for the user's edit and 2 for a calculation, which load
  // back as lubExternal and lubCalculations.
  EXPECT_STREQ(amount.attribute("lastupdateby").value(), "1");
  EXPECT_TRUE(amount.attribute("sumator"));
  EXPECT_STREQ(element(section->number).attribute("lastupdateby").value(), "2");
  EXPECT_STREQ(element(section->number).attribute("value").value(), "7");
  EXPECT_STREQ(element(section->text).attribute("value").value(), "Jan Kowalski");
  EXPECT_STREQ(element(section->box).attribute("value").value(), "true");
  // Dates are saved as a count of days from 30 December 1899, so the file does not depend on the
  // date format in force.
  EXPECT_STREQ(element(section->date).attribute("value").value(), "43220");

  // Loading restores the origin without counting it as a change, the user
  // lock, and the mark of a value the conversion will compute again.
  element(section->text).append_attribute("calculated").set_value("true");
  TestTree<> copy;
  auto* section2 = MakeNode<TAllKinds>(copy.root.get(), "s");
  copy.gs().PerformCalculations();
  copy.root->LoadFromNode(doc.first_child(), 0);
  EXPECT_EQ(section2->number->LastUpdateBy(), lubCalculations);
  EXPECT_EQ(section2->number->Value(), 7);
  EXPECT_TRUE(section2->amount->CalcLockByUser());
  EXPECT_EQ(section2->amount->LastUpdateBy(), lubExternal);
  EXPECT_EQ(section2->text->LastUpdateBy(), lubCalculations);
  EXPECT_EQ(section2->date->Value(), EncodeDate(2018, 4, 30));
}

TEST_F(AllKindsFixture, ElementsOfAnOlderModelAreFoundWithTheOffset) {
  TestTree<> tree;
  auto* section = MakeNode<TAllKinds>(tree.root.get(), "s");
  Fill(section);
  pugi::xml_document doc;
  // Here the section itself is saved and not the root, so its element is the first one in the
  // document.
  section->SaveToNode(&doc, {}, true);

  // The same section made three nodes later: every identifier is 3 higher.
  TestTree<> newer;
  for (int i = 0; i < 3; ++i) MakeNode<TTestSection>(newer.root.get(), "added");
  auto* section2 = MakeNode<TAllKinds>(newer.root.get(), "s");
  // The offset used below holds only if the three added sections moved the identifiers by exactly
  // 3, so the test stops here if they did not.
  ASSERT_EQ(section2->amount->ID(), section->amount->ID() + 3);
  // The offset is added to a field's own identifier to find its element: a field numbered 8 now
  // reads what was saved for number 5.
  section2->LoadFromNode(doc.first_child(), -3);
  EXPECT_EQ(section2->amount->Value(), section->amount->Value());
  EXPECT_EQ(section2->text->Value(), "Jan Kowalski");
  EXPECT_TRUE(section2->box->Value());
}

}  // namespace
}  // namespace calc::test
