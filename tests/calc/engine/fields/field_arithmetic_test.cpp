/*
 * Pins down arithmetic in which a missing value counts as nothing yet stays distinct from zero,
 * and the reading of numbers as users type them. The first tests work on bare variants; a later
 * one uses fields of a small tree, whose typed text becomes the amounts that are summed and
 * subtracted. The last feeds strings straight to the parser, where an ambiguous text must be
 * refused rather than guessed at.
 */
#include "calc/engine/fields/field_arithmetic.h"

#include <gtest/gtest.h>

#include "calc/engine/fields/field_number_text.h"
#include "calc/engine/fields/fields_amount.h"
#include "shared/exception.h"
#include "support/field_test_nodes.h"

namespace calc::test {
namespace {

const Variant kEmpty;
// Takes raw units, 10000 to the zloty: Amount(5) is 0.0005 zł, while Amount(Zlote(5)) is 5 zł.
Variant Amount(Currency units) { return Variant::FromCurrency(units); }

// Two empty operands give an empty result, not 0, while empty minus 5 zł is -5 zł. A whole number
// beside an amount counts as zlotys, not units: 1 zł plus 2 is 3 zł.
TEST(EmptyAwareArithmeticTest, EmptyOperandsCountAsNothing) {
  struct Case {
    const char* name;
    Variant a, b;
    Variant sum, difference;
  };
  const Case cases[] = {
      {"both empty", kEmpty, kEmpty, kEmpty, kEmpty},
      {"empty and amount", kEmpty, Amount(Zlote(5)), Amount(Zlote(5)), Amount(Zlote(-5))},
      {"amount and empty", Amount(Zlote(5)), kEmpty, Amount(Zlote(5)), Amount(Zlote(5))},
      {"two amounts", Amount(12345), Amount(5), Amount(12350), Amount(12340)},
      {"amount and whole number", Amount(Zlote(1)), Variant::FromInteger(2), Amount(Zlote(3)),
       Amount(Zlote(-1))},
      {"whole numbers", Variant::FromInteger(2), Variant::FromInteger(3), Variant::FromInteger(5),
       Variant::FromInteger(-1)},
      {"null counts as empty", Variant::Null(), Amount(Zlote(1)), Amount(Zlote(1)),
       Amount(Zlote(-1))},
  };
  for (const Case& c : cases) {
    const Variant sum = VarAdd(c.a, c.b);
    const Variant difference = VarSub(c.a, c.b);
    EXPECT_EQ(sum, c.sum) << c.name;
    // The type is checked besides the value, so a right number of the wrong kind, such as an
    // integer in place of an amount, is caught.
    EXPECT_EQ(sum.Type(), c.sum.Type()) << c.name;
    EXPECT_EQ(difference, c.difference) << c.name;
    EXPECT_EQ(difference.Type(), c.difference.Type()) << c.name;
  }
  // An extended operand makes the result extended. 0.5 and 1.5 are exact in binary, so plain
  // equality holds.
  const Variant mixed = VarAdd(Amount(Zlote(1)), Variant::FromExtended(0.5L));
  EXPECT_EQ(mixed.Type(), TVarType::varExtended);
  EXPECT_EQ(mixed.AsExtended(), 1.5L);
  // One unit past either limit must throw; wrapping round would flip the sign of the amount.
  EXPECT_THROW(VarAdd(Amount(kMaxCurrency), Amount(1)), vaxo::Exception);
  EXPECT_THROW(VarSub(Amount(kMinCurrency), Amount(1)), vaxo::Exception);
}

TEST(EmptyAwareArithmeticTest, EmptyValueComparesAsZero) {
  EXPECT_EQ(VarCompare(kEmpty, Amount(0)), 0);
  EXPECT_EQ(VarCompare(kEmpty, kEmpty), 0);
  EXPECT_LT(VarCompare(kEmpty, Amount(1)), 0);
  EXPECT_GT(VarCompare(kEmpty, Amount(-1)), 0);
  // Both sides must be on one scale: 2 zł is 20000 raw units, which set against a bare 3 would
  // compare as greater.
  EXPECT_LT(VarCompare(Amount(Zlote(2)), Variant::FromInteger(3)), 0);
  EXPECT_GT(VarCompare(Variant::FromExtended(2.5L), Amount(Zlote(2))), 0);
  EXPECT_EQ(VarToAmount(kEmpty), 0);
  EXPECT_EQ(VarToAmount(Amount(7)), 7);
}

TEST(EmptyAwareArithmeticTest, SumOfPositionsIsEmptyOnlyWhenEveryPositionIs) {
  TestTree<> tree;
  auto* a = MakeNode<TKwota2>(tree.root.get(), "a");
  auto* b = MakeNode<TKwota2>(tree.root.get(), "b");
  auto* c = MakeNode<TKwota2>(tree.root.get(), "c");
  tree.gs().PerformCalculations();
  EXPECT_TRUE(EmptyAwareSum({a, b, c}).IsEmpty());
  EXPECT_TRUE(EmptyAwareDifference(a, {b, c}).IsEmpty());

  b->SetAsText("10");
  c->SetAsText("2,5");
  // The empty a adds nothing: 10 + 2.5 = 12.5 zł, or 125000 units. The differences below are 0 -
  // 12.5 = -12.5 and 10 - 2.5 = 7.5.
  EXPECT_EQ(EmptyAwareSum({a, b, c}), Amount(Zlote(12) + 5000));
  EXPECT_EQ(EmptyAwareDifference(a, {b, c}), Amount(-Zlote(12) - 5000));
  EXPECT_EQ(EmptyAwareDifference(b, {a, c}), Amount(Zlote(7) + 5000));

  // A disabled position counts as nothing, even with a value.
  b->SetEnabled(false);
  EXPECT_EQ(EmptyAwareSum({a, b, c}), Amount(Zlote(2) + 5000));
  c->SetEnabled(false);
  EXPECT_TRUE(EmptyAwareSum({a, b, c}).IsEmpty());
  // A zero that was entered is a value.
  a->SetAsText("0");
  EXPECT_EQ(EmptyAwareSum({a, b, c}), Amount(0));
}

TEST(FieldNumberTextTest, DecimalCommaPointAndThousandsSpaces) {
  struct Case {
    const char* text;
    bool valid;
    long double value;
  };
  // A comma is a decimal sign. A point is too, unless one to three digits stand before it and
  // three after, as in 1.234; a leading 0, a fourth digit or spaces already grouping the number
  // settle the doubt. Spaces inside the whole part must separate groups of three.
  const Case cases[] = {
      {"1234,56", true, 1234.56L},
      {"1234.56", true, 1234.56L},
      {"0.125", true, 0.125L},
      {"1234.567", true, 1234.567L},
      {"1 234.567", true, 1234.567L},
      {"1.5e3", true, 1500.0L},
      {"1.234", false, 0},  // a point before three digits may group thousands
      {"-12.345", false, 0},
      {"999.999", false, 0},
      {"1 234,56", true, 1234.56L},
      {"-1 234 567", true, -1234567.0L},
      {"1\u00A0234", true, 1234.0L},
      {"1\u202F234", true, 1234.0L},
      {"  12  ", true, 12.0L},
      {"+3", true, 3.0L},
      {"1,5e3", true, 1500.0L},
      {"12 34", false, 0},
      {"1 2345", false, 0},
      {"1234 567", false, 0},
      {" 1 234 ,5", false, 0},
      {"1,234 5", false, 0},
      {"1,2,3", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {"zł", false, 0},
  };
  for (const Case& c : cases) {
    long double value = 0;
    EXPECT_EQ(TryParseFieldNumber(c.text, value), c.valid) << c.text;
    // The output is compared only for accepted text; what a refused text leaves in it is not laid
    // down here.
    if (c.valid) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  std::int32_t n = 0;
  EXPECT_TRUE(TryParseFieldInteger("-2 147 483 648", n));
  // 2147483648 does not fit a 32-bit int, so the lowest value is built from two numbers that do.
  EXPECT_EQ(n, -2147483647 - 1);
  EXPECT_FALSE(TryParseFieldInteger("2147483648", n));
  EXPECT_FALSE(TryParseFieldInteger("1,0", n));
  EXPECT_FALSE(TryParseFieldInteger("+-1", n));
}

}  // namespace
}  // namespace calc::test
