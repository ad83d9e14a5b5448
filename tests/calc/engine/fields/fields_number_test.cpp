/*
 * Checks the whole-number field TPFNumeryczne: how it reads and rounds text, its limits, computed
 * values and saved form. Two tests share one table-driven helper, which types each text into a
 * fresh field and compares the value, the emptiness and the two error marks. Text that cannot be
 * used leaves 0 and a mark, while a variant that does not fit throws. Limit messages appear only
 * after PerformCalculations.
 */
#include "calc/engine/fields/fields_number.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "calc/engine/format/number_format.h"
#include "shared/exception.h"
#include "support/field_test_nodes.h"

namespace calc::test {
namespace {

struct NumberTextCase {
  const char* text;
  std::int32_t value;
  bool empty;
  bool bad_format;
  bool out_of_range;
};

// Takes a pair of pointers so that tables of different lengths can share it. Each row gets its own
// tree, so no mark carries over to the next.
void ExpectTextTable(const NumberTextCase* first, const NumberTextCase* last) {
  for (const NumberTextCase* c = first; c != last; ++c) {
    TestTree<> tree;
    auto* field = MakeNode<TPFNumeryczne>(tree.root.get(), "n");
    tree.gs().PerformCalculations();
    field->SetAsText("99");  // a previous value the text replaces
    field->SetAsText(c->text);
    EXPECT_EQ(field->Value(), c->value) << c->text;
    EXPECT_EQ(field->Empty(), c->empty) << c->text;
    EXPECT_EQ(field->AddErrorBadFormat(), c->bad_format) << c->text;
    EXPECT_EQ(field->AddErrorOutOfRange(), c->out_of_range) << c->text;
  }
}

TEST(WholeNumberFieldTest, TextWithTheDecimalCommaIsRoundedHalfAwayFromZero) {
  // Halves go away from zero, so 12,5 gives 13 and -12,5 gives -13. The range is tested after
  // rounding: 2147483647,6 would become 2147483648, one too many for 32 bits. The smallest value
  // is written as a subtraction because 2147483648 by itself does not fit an int.
  const NumberTextCase cases[] = {
      {"12", 12, false, false, false},
      {"-12", -12, false, false, false},
      {"12,5", 13, false, false, false},
      {"-12,5", -13, false, false, false},
      {"12,49", 12, false, false, false},
      {"12.5", 13, false, false, false},
      {"1 234", 1234, false, false, false},
      {"1\u00A0234,5", 1235, false, false, false},
      {"2147483647", 2147483647, false, false, false},
      {"-2147483648", -2147483647 - 1, false, false, false},
      {"99999999999", 0, false, false, true},   // eleven nines
      {"2147483647,6", 0, false, false, true},  // rounds past the range
      {"1e3", 0, false, false, true},           // a number, but its whole part is not
      {",5", 0, false, false, true},
      {"abc", 0, false, true, false},
      {"12a", 0, false, true, false},
      {"", 0, true, false, false},
  };
  ExpectTextTable(std::begin(cases), std::end(cases));
}

TEST(WholeNumberFieldTest, TextWithADecimalPointReadsTheSameWhenThePointIsTheSeparator) {
  SetDecimalSeparator('.');
  const NumberTextCase cases[] = {
      {"12.5", 13, false, false, false},
      {"-12.5", -13, false, false, false},
      {"12,5", 13, false, false, false},
  };
  ExpectTextTable(std::begin(cases), std::end(cases));
  // The separator does not belong to the tree and outlives it, so the comma is put back for the
  // tests that follow.
  SetDecimalSeparator(',');
}

// The limits are part of the type and belong to the allowed range: with <1, 12> the value 12
// passes and 13 is reported.
template <std::int32_t Lo, std::int32_t Hi>
class TMonth : public TPFNumeryczne {
 public:
  using TPFNumeryczne::TPFNumeryczne;
  std::int32_t Min() override { return Lo; }
  std::int32_t Max() override { return Hi; }
};

TEST(WholeNumberFieldTest, ValuesOutsideMinAndMaxAreReported) {
  // Both "x" and the eleven nines leave 0, which is below 1. Only the badly formed text is also
  // reported against the lower limit; the number that is too long gets its range message alone.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"0", {"Wartość nie może być mniejsza od: 1"}},
      {"13", {"Wartość przekracza: 12"}},
      {"12", {}},
      {"99999999999", {"Przekroczenie zakresu ilości znaków."}},
      {"x", {"Niepoprawny format danych.", "Wartość nie może być mniejsza od: 1"}},
  };
  for (const auto& [text, messages] : cases) {
    TestTree<> tree;
    auto* month = MakeNode<TMonth<1, 12>>(tree.root.get(), "month");
    month->SetAsText(text);
    tree.gs().PerformCalculations();
    EXPECT_EQ(ErrorTexts(month), messages) << text;
  }
}

TEST(WholeNumberFieldTest, NegativeCountIsReportedByTheFullCheckOnly) {
  TestTree<> tree;
  auto* count = MakeNode<TABSLiczba>(tree.root.get(), "count");
  count->SetAsText("-2");
  tree.gs().PerformCalculations();
  EXPECT_EQ(count->ErrorCount(), 0);
  // The negative count is found only with this switch on, and a further pass is needed before it
  // is reported.
  tree.gs().SetCheckAllErrors(true);
  tree.gs().PerformCalculations();
  // This check is fatal on failure because the next line takes the first error and needs the list
  // to have one.
  ASSERT_EQ(ErrorTexts(count), std::vector<std::string>{"Wpisano ujemną ilość."});
  EXPECT_EQ(count->Errors()->GetError(0)->Weight(), errMid);
}

TEST(WholeNumberFieldTest, ComputedValueIsWrittenOnlyOverAValueTheUserDoesNotHold) {
  TestTree<> tree;
  auto* input = MakeNode<TPFNumeryczne>(tree.root.get(), "input");
  auto* target = MakeNode<TCalculated<TPFNumeryczne>>(tree.root.get(), "target");
  // Unlike SetValue, this call gives way quietly when the user holds the value, so there is no
  // refused write, no error and no mark for recalculation.
  target->formula = [&](TPFNumeryczne& self) { self.UstawWartoscWyliczona(input->Value() * 2); };
  input->SetAsText("3");
  tree.gs().PerformCalculations();
  EXPECT_EQ(target->Value(), 6);
  EXPECT_EQ(target->LastUpdateBy(), lubCalculations);

  target->SetAsText("7");  // the user's value: the computed one is not even offered
  tree.gs().PerformCalculations();
  EXPECT_EQ(target->Value(), 7);
  EXPECT_FALSE(target->ToRecalculate());
  EXPECT_EQ(target->ErrorCount(), 0);

  // Outside a calculation it writes nothing.
  auto* plain = MakeNode<TPFNumeryczne>(tree.root.get(), "plain");
  plain->UstawWartoscWyliczona(5);
  EXPECT_TRUE(plain->GetIsEmptyWithoutCalculation());
}

TEST(WholeNumberFieldTest, VariantTextFormAndSavedValue) {
  TestTree<> tree;
  auto* field = MakeNode<TPFNumeryczne>(tree.root.get(), "n");
  EXPECT_TRUE(field->AsVariant().IsEmpty());
  // 4.5 becomes 5, away from zero as with text; rounding halves to the even number would give 4.
  field->SetAsVariant(Variant::FromExtended(4.5L));
  EXPECT_EQ(field->Value(), 5);
  EXPECT_EQ(field->AsVariant().Type(), TVarType::varInteger);
  EXPECT_EQ(field->GetAsText(), std::to_string(field->ID()) + "=5");
  // Two to the power of 40 is far beyond 32 bits. Storing it cut down would give a wrong number,
  // so the field throws.
  EXPECT_THROW(field->SetAsVariant(Variant::FromInteger(1LL << 40)), vaxo::Exception);

  pugi::xml_document doc;
  tree.root->SaveToNode(&doc, {}, true);
  EXPECT_STREQ(doc.first_child().first_child().attribute("value").value(), "5");
  TestTree<> copy;
  auto* field2 = MakeNode<TPFNumeryczne>(copy.root.get(), "n");
  copy.root->LoadFromNode(doc.first_child(), 0);
  EXPECT_EQ(field2->Value(), 5);
}

}  // namespace
}  // namespace calc::test
