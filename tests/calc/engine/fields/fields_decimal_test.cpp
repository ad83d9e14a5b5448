/*
 * Checks how decimal fields round, compare, limit, show and save their values. Each test builds a
 * small tree, gives a field a value as text, as a variant, directly or from a formula, and reads
 * it back. The marks for bad and out-of-range text are there straight after SetAsText, while limit
 * messages and disagreements with a formula are read after PerformCalculations. Text and
 * calculated values are rounded when written; a value put in by SetValue from outside keeps its
 * extra decimals and is rounded only when read or compared.
 */
#include "calc/engine/fields/fields_decimal.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "support/field_test_nodes.h"

namespace calc::test {
namespace {

// The limits are given as whole hundredths: <150, 100000> means 1.5 to 1000. The divisor is a long
// double because a whole-number division would turn 150 into 1.
template <long long MinTimes100, long long MaxTimes100>
class TBoundedDecimal : public TPFDouble {
 public:
  using TPFDouble::TPFDouble;
  long double MinInclusive() override { return MinTimes100 / 100.0L; }
  long double MaxInclusive() override { return MaxTimes100 / 100.0L; }
};

class TFineDecimal : public TPFDouble {
 public:
  using TPFDouble::TPFDouble;
  double Digit() override { return 1e-10; }
};

TEST(DecimalFieldTest, ReadingRoundsTheStoredValueToTheStep) {
  struct Case {
    long double written;
    long double read;
  };
  // The floating-point value decides at a half step.
  const Case cases[] = {{2.675L, 2.67L}, {0.125L, 0.13L}, {1.005L, 1.0L}, {-0.125L, -0.13L}};
  for (const Case& c : cases) {
    TestTree<> tree;
    auto* field = MakeNode<TPFDouble>(tree.root.get(), "d");
    // Narrowing to double settles which side of the half the value falls on. 2.675 and 1.005 have
    // no exact double and lie just below the half, so they go down to 2.67 and 1.00; 0.125 is
    // exact, so it goes away from zero to 0.13.
    field->SetAsVariant(Variant::FromExtended(static_cast<double>(c.written)));
    EXPECT_EQ(field->Value(), static_cast<long double>(static_cast<double>(c.read)))
        << static_cast<double>(c.written);
    // Rounding happens in the getter and leaves the stored value alone: with it switched off,
    // 2.675 comes back whole.
    field->SetGetValueRoundEnabled(false);
    EXPECT_EQ(field->Value(), static_cast<long double>(static_cast<double>(c.written)));
  }
  TestTree<> tree;
  auto* fine = MakeNode<TFineDecimal>(tree.root.get(), "fine");
  fine->SetAsText("1,23456");
  EXPECT_EQ(fine->Value(), 1.23456L);
}

struct DecimalTextCase {
  const char* text;
  long double value;
  bool empty, bad_format, out_of_range;
};

TEST(DecimalFieldTest, TypedTextIsRoundedToTheStep) {
  // A point followed by four digits can only be a decimal point, so 1.2361 is read, whereas three
  // digits might be a thousands group. 1e400 is well formed but too large, so it gets the range
  // mark and not the format mark.
  const DecimalTextCase cases[] = {
      {"1,234", 1.23L, false, false, false},
      {"1.2361", 1.24L, false, false, false},
      {"1.236", 0, false, true, false},  // perhaps 1 236: refused
      {"-1 000,5", -1000.5L, false, false, false},
      {"1e400", 0, false, false, true},
      {"abc", 0, false, true, false},
      {"", 0, true, false, false},
  };
  for (const DecimalTextCase& c : cases) {
    TestTree<> tree;
    auto* field = MakeNode<TPFDouble>(tree.root.get(), "d");
    field->SetAsText(c.text);
    // Refused text leaves 0 in the field, the same number as empty text, so only Empty and the two
    // marks tell the cases apart.
    EXPECT_EQ(field->InputValue(), static_cast<long double>(static_cast<double>(c.value)))
        << c.text;
    EXPECT_EQ(field->Empty(), c.empty) << c.text;
    EXPECT_EQ(field->AddErrorBadFormat(), c.bad_format) << c.text;
    EXPECT_EQ(field->AddErrorOutOfRange(), c.out_of_range) << c.text;
  }
}

TEST(DecimalFieldTest, CalculatedValueIsRoundedBeforeItIsCompared) {
  TestTree<> tree;
  auto* target = MakeNode<TCalculated<TPFDouble>>(tree.root.get(), "d");
  // The formula holds this variable by reference, so assigning to it further down changes what the
  // next pass computes.
  long double computed = 1.006L;
  target->formula = [&](TPFDouble& self) { self.SetValue(computed); };
  tree.gs().PerformCalculations();
  // InputValue already gives 1.01 for a computed 1.006, so a calculation's value is rounded on
  // writing and not just on reading.
  EXPECT_EQ(target->InputValue(), static_cast<long double>(1.01));
  // Both arguments are rounded first: 1.004 and 1.001 become 1.00 and agree, while 1.006 becomes
  // 1.01 and does not.
  EXPECT_TRUE(target->CompareValue(1.004L, 1.001L));
  EXPECT_FALSE(target->CompareValue(1.004L, 1.006L));
  // The user's 1.01 agrees with a computed 1.0051 once rounded.
  target->SetAsText("1,01");
  computed = 1.0051L;
  tree.gs().PerformCalculations();
  EXPECT_EQ(target->ErrorCount(), 0);
}

// The user's value stands against a computed one that reads the same once
// both are rounded to the step; one that reads otherwise is refused and
// reported.
TEST(DecimalFieldTest, AComputedValueIsComparedWithTheUsersOnceBothAreRounded) {
  struct Case {
    long double typed, computed;
    bool differs;
  };
  const Case cases[] = {
      {12.345L, 12.345L, false},  // the same value, though not on the step
      {1.004L, 1.001L, false},    // both read 1,00
      {12.345L, 12.36L, true},
  };
  for (const Case& c : cases) {
    TestTree<> tree;
    auto* field = MakeNode<TCalculated<TPFDouble>>(tree.root.get(), "d");
    field->formula = [&](TPFDouble& self) { self.SetValue(c.computed); };
    tree.gs().PerformCalculations();
    field->SetValue(c.typed);  // the user's value, kept by its short lock
    tree.gs().PerformCalculations();
    // The user's 12.345 is still stored unrounded after the second pass, whether or not the
    // formula agreed with it.
    EXPECT_EQ(field->InputValue(), c.typed) << static_cast<double>(c.typed);
    const std::vector<std::string> expected =
        c.differs ? std::vector<std::string>{"W poz. " + field->NumerPola() +
                                             " wartość jest niezgodna z obliczoną."}
                  : std::vector<std::string>{};
    EXPECT_EQ(ErrorTexts(field), expected) << static_cast<double>(c.typed);
  }
}

TEST(DecimalFieldTest, RangeChecksOfDecimalsAndPercentages) {
  struct Case {
    const char* name;
    // Lambdas without captures convert to this plain function pointer, so one table can make
    // fields of different types behind their common base.
    TPoleFormularza* (*make)(TFormNode*);
    // Null means that nothing is typed and the value comes from a formula; an empty string is
    // typed and leaves the field empty.
    const char* typed;
    std::vector<std::string> messages;
  };
  // Typed text beyond a limit gives two messages, the general one first, but a computed value
  // gives only the limit's own. A limit of zero is worded as a ban on negative or positive values
  // instead of naming the number. A percentage has a single message for both ends, and exactly 100
  // passes.
  const Case cases[] = {
      {"below a limit",
       [](TFormNode* p) -> TPoleFormularza* {
         return MakeNode<TBoundedDecimal<150, 100000>>(p, "d");
       },
       "1,2",
       {"Przekroczenie zakresu ilości znaków.", "Wartość nie może być mniejsza niż 1,5."}},
      {"negative",
       [](TFormNode* p) -> TPoleFormularza* {
         return MakeNode<TBoundedDecimal<0, 100000>>(p, "d");
       },
       "-0,01",
       {"Przekroczenie zakresu ilości znaków.", "Wartość nie może być ujemna."}},
      {"positive",
       [](TFormNode* p) -> TPoleFormularza* {
         return MakeNode<TBoundedDecimal<-100000, 0>>(p, "d");
       },
       "0,5",
       {"Przekroczenie zakresu ilości znaków.", "Wartość nie może być dodatnia."}},
      {"computed beyond the limit",
       [](TFormNode* p) -> TPoleFormularza* {
         auto* field = MakeNode<TCalculated<TBoundedDecimal<150, 100000>>>(p, "d");
         field->formula = [](TBoundedDecimal<150, 100000>& self) { self.SetValue(1.25L); };
         return field;
       },
       nullptr,
       {"Wartość nie może być mniejsza niż 1,5."}},
      {"empty is not checked",
       [](TFormNode* p) -> TPoleFormularza* {
         return MakeNode<TBoundedDecimal<150, 100000>>(p, "d");
       },
       "",
       {}},
      {"share above 100",
       [](TFormNode* p) -> TPoleFormularza* { return MakeNode<TPFProcent>(p, "p"); },
       "100,01",
       {"Wpisano nieprawidłowy udział w procentach - powinien być nie większy niż 100,00 i "
        "dodatni."}},
      {"negative share",
       [](TFormNode* p) -> TPoleFormularza* { return MakeNode<TPFProcent>(p, "p"); },
       "-1",
       {"Wpisano nieprawidłowy udział w procentach - powinien być nie większy niż 100,00 i "
        "dodatni."}},
      {"share of 100",
       [](TFormNode* p) -> TPoleFormularza* { return MakeNode<TPFProcent>(p, "p"); },
       "100",
       {}},
  };
  for (const Case& c : cases) {
    TestTree<> tree;
    TPoleFormularza* field = c.make(tree.root.get());
    if (c.typed != nullptr) field->SetAsText(c.typed);
    tree.gs().PerformCalculations();
    EXPECT_EQ(ErrorTexts(field), c.messages) << c.name;
  }
}

TEST(DecimalFieldTest, OutputFormatShowsEveryDecimalBeyondTwo) {
  TestTree<> tree;
  auto* field = MakeNode<TFineDecimal>(tree.root.get(), "d");
  field->SetAsText("1,5");
  // 1,5 fits in two decimals, so both are forced and it shows as 1,50; 1,125 needs a third, and
  // then every decimal place is optional.
  EXPECT_EQ(field->OutputFormat(), "0.00#############");
  field->SetAsText("1,125");
  EXPECT_EQ(field->OutputFormat(), "0.##############");
}

TEST(DecimalFieldTest, VariantTextFormAndSavedValue) {
  TestTree<> tree;
  auto* field = MakeNode<TFineDecimal>(tree.root.get(), "d");
  EXPECT_TRUE(field->AsVariant().IsEmpty());
  field->SetAsText("12,3456789");
  EXPECT_EQ(field->AsVariant().Type(), TVarType::varExtended);
  // Every place the step has, so that the text reads back as the value.
  EXPECT_EQ(field->GetAsText(), std::to_string(field->ID()) + "=12,3456789");

  pugi::xml_document doc;
  tree.root->SaveToNode(&doc, {}, true);
  EXPECT_STREQ(doc.first_child().first_child().attribute("value").value(), "12,3456789");
  // The copy is built in the same order, which gives its field the identifier under which the
  // value was saved.
  TestTree<> copy;
  auto* field2 = MakeNode<TFineDecimal>(copy.root.get(), "d");
  copy.root->LoadFromNode(doc.first_child(), 0);
  EXPECT_EQ(field2->InputValue(), field->InputValue());
}

}  // namespace
}  // namespace calc::test
