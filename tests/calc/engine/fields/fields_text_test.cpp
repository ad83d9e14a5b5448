/*
 * Tests the text fields: their length limits, storage and comparison of values, removal of dashes
 * and spaces, and the way through a saved XML tree. The tests create nodes in a fresh TestTree and
 * write to them directly; where errors matter, PerformCalculations() has to run before
 * ErrorTexts() is read. The saving tests write one tree into a pugixml document and load it into a
 * second tree built the same way, so the two must create their nodes in the same order.
 */
#include "calc/engine/fields/fields_text.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>

#include "calc/engine/fields/text_characters.h"
#include "support/field_test_nodes.h"

namespace calc::test {
namespace {

// The unit may take several bytes: Repeat("ż", 240) is 240 characters but 480 bytes. A count of
// zero or less gives an empty string.
std::string Repeat(std::string_view unit, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += unit;
  return text;
}

TEST(TextFieldTest, LimitCountsCharactersNotBytes) {
  struct Row {
    const char* name;
    bool long_text;  // 3500 rather than 240
    std::string text;
    bool too_long;
  };
  // The first two rows lie on either side of the limit of 240. A count of bytes would refuse the
  // 3500 euro signs, which take 10500 bytes.
  const Row rows[] = {
      {"240 two-byte letters", false, Repeat("ż", 240), false},
      {"241 two-byte letters", false, Repeat("ż", 241), true},
      {"240 ASCII", false, Repeat("a", 240), false},
      {"3500 three-byte characters", true, Repeat("€", 3500), false},
      {"3501 letters", true, Repeat("ą", 3501), true},
  };
  for (const Row& row : rows) {
    TestTree<> tree;
    TPFTekst* field = row.long_text
                          ? static_cast<TPFTekst*>(MakeNode<TPFTekst3500>(tree.root.get(), "t"))
                          : static_cast<TPFTekst*>(MakeNode<TPFTekst240>(tree.root.get(), "t"));
    field->SetAsText(row.text);
    EXPECT_EQ(field->Value(), row.text) << row.name;  // kept whatever its length
    EXPECT_EQ(field->TooLong(), row.too_long) << row.name;
    // The write itself raises this flag; the error text is looked for only after the calculation
    // below.
    EXPECT_EQ(field->AddErrorOutOfRange(), row.too_long) << row.name;
    tree.gs().PerformCalculations();
    EXPECT_EQ(ErrorTexts(field),
              row.too_long ? std::vector<std::string>{"Przekroczenie zakresu ilości znaków."}
                           : std::vector<std::string>{})
        << row.name;
  }
}

TEST(TextFieldTest, OverLongTextIsReportedEvenWhenTheFlagWasDropped) {
  TestTree<> tree;
  auto* field = MakeNode<TPFTekst240>(tree.root.get(), "t");
  field->SetAsText(Repeat("x", 300));
  field->ResetValue();  // drops the pending flags
  // With the flag still set, the error below could come from it. Once it is down, the error has to
  // come from measuring the 300 stored characters.
  ASSERT_FALSE(field->AddErrorOutOfRange());
  tree.gs().PerformCalculations();
  EXPECT_EQ(ErrorTexts(field), std::vector<std::string>{"Przekroczenie zakresu ilości znaków."});
  EXPECT_EQ(field->MaxLen(), 240);
  EXPECT_EQ(field->Mask(), "");
}

TEST(TextFieldTest, TextIsWrittenAsItIsAndComparedExactly) {
  TestTree<> tree;
  auto* field = MakeNode<TPFTekst>(tree.root.get(), "t");
  tree.gs().PerformCalculations();
  field->SetAsText("Kowalski");
  EXPECT_EQ(field->Value(), "Kowalski");
  EXPECT_TRUE(TPFTekst::CompareValue("Kowalski", "Kowalski"));
  EXPECT_FALSE(TPFTekst::CompareValue("Kowalski", "kowalski"));
  // A limit of 0 means no limit, so TooLong() stays false for a text of 8 characters.
  EXPECT_EQ(field->GetMaxLen(), 0);
  EXPECT_FALSE(field->TooLong());
  EXPECT_EQ(field->AsVariant(), Variant::FromString("Kowalski"));
  EXPECT_EQ(field->GetAsText(), std::to_string(field->ID()) + "=Kowalski");
  field->SetAsVariant(Variant());
  EXPECT_TRUE(field->Empty());
  EXPECT_EQ(field->Value(), "");
}

TEST(TextFieldTest, DashesAndSpacesAreRemoved) {
  EXPECT_EQ(TPFTekst::UsunMyslniki("00-950 Warszawa-Wola"), "00950 WarszawaWola");
  EXPECT_EQ(TPFTekst::UsunSpacje(" 12 34 5 "), "12345");
  EXPECT_EQ(TPFTekst::UsunSpacje("Łódź"), "Łódź");
}

TEST(TextFieldTest, LineBreaksSurviveTheSavedTree) {
  TestTree<> tree;
  auto* field = MakeNode<TPFTekst>(tree.root.get(), "t");
  auto* empty = MakeNode<TPFTekst>(tree.root.get(), "e");
  field->SetAsText("pierwsza linia\r\ndruga linia");
  pugi::xml_document doc;
  tree.root->SaveToNode(&doc, {}, true);
  const pugi::xml_node saved = doc.first_child();
  // Each node is saved as an element named "node" plus its ID, and CR LF becomes the single sign
  // "˙" in the value.
  EXPECT_STREQ(
      saved.child(("node" + std::to_string(field->ID())).c_str()).attribute("value").value(),
      "pierwsza linia˙druga linia");

  TestTree<> copy;
  auto* field2 = MakeNode<TPFTekst>(copy.root.get(), "t");
  auto* empty2 = MakeNode<TPFTekst>(copy.root.get(), "e");
  // The field starts filled, so it can end up empty only through the load.
  empty2->SetAsText("x");
  pugi::xml_node empty_node =
      doc.first_child().child(("node" + std::to_string(empty->ID())).c_str());
  empty_node.append_attribute("value").set_value("");
  copy.root->LoadFromNode(doc.first_child(), 0);
  EXPECT_EQ(field2->Value(), "pierwsza linia\r\ndruga linia");
  EXPECT_TRUE(empty2->Empty());
}

// A text may hold any character but the control characters other than tab
// and line breaks, what is no UTF-8, the noncharacters and the sign a saved
// text uses for a line break; every text it may hold comes back from a
// saved tree as it was.
TEST(TextFieldTest, EveryTextATextMayHoldComesBackFromASavedTree) {
  using namespace std::string_literals;
  struct Case {
    const char* name;
    std::string text;
    std::size_t refused;  // place of the first refused character, from 0
  };
  constexpr std::size_t kNone = std::string_view::npos;
  // Places are counted in characters, not bytes: "Łódź" takes 7 bytes, yet the character after it
  // is at 4. The s suffix on the NUL case keeps the text whole; as a plain C string it would end
  // at "przed".
  const Case cases[] = {
      {"Polish letters, tab, CR LF", "Zażółć\tgęślą\r\njaźń", kNone},
      {"lone LF and CR", "wiersz 1\nwiersz 2\rwiersz 3", kNone},
      {"beyond the code page", "€ 😀 ǅ", kNone},
      {"NUL", "przed\0po"s, 5},
      {"start of heading", "a\x01", 1},
      {"escape", "\x1B[31m", 0},
      {"delete", "x\x7F", 1},
      {"C1 next line", "Łódź\xC2\x85", 4},
      {"byte that is no UTF-8", "ab\xFF", 2},
      {"cut sequence", "ż\xC5", 1},
      {"overlong slash", "\xC0\xAF", 0},
      {"noncharacter", "a\xEF\xBF\xBE", 1},
      {"saved line break", "a˙b", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FirstRefusedTextChar(c.text), c.refused);
    if (c.refused != kNone) continue;
    TestTree<> tree;
    auto* field = MakeNode<TPFTekst3500>(tree.root.get(), "t");
    field->SetValue(c.text);
    pugi::xml_document saved;
    tree.root->SaveToNode(&saved, {}, true);
    // The document is written out as text and parsed again, so tabs and lone CR or LF must also
    // survive XML escaping and parsing, which loading straight from memory would not show.
    std::ostringstream file;
    saved.save(file);
    pugi::xml_document read;
    ASSERT_TRUE(read.load_string(file.str().c_str()));
    TestTree<> copy;
    auto* field2 = MakeNode<TPFTekst3500>(copy.root.get(), "t");
    copy.root->LoadFromNode(read.first_child(), 0);
    EXPECT_EQ(field2->Value(), c.text);
  }
}

}  // namespace
}  // namespace calc::test
