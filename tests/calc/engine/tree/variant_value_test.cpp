#include "calc/engine/tree/variant_value.h"

#include <gtest/gtest.h>

#include "calc/engine/format/number_format.h"
#include "shared/exception.h"

namespace calc {
namespace {

TEST(VariantValueTest, UnassignedIsNeitherZeroNorEmptyText) {
  const Variant empty;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_TRUE(empty.IsUnassigned());
  EXPECT_TRUE(Variant::Null().IsUnassigned());
  EXPECT_FALSE(Variant::Null().IsEmpty());
  EXPECT_EQ(empty.AsCurrency(), 0);
  EXPECT_EQ(empty.AsString(), "");
  EXPECT_FALSE(empty == Variant::FromInteger(0));
  EXPECT_FALSE(empty == Variant::FromString(""));
  EXPECT_TRUE(empty == Variant());
  EXPECT_FALSE(empty == Variant::Null());
}

TEST(VariantValueTest, ConversionsBetweenKinds) {
  const Variant amount = Variant::FromCurrency(Zlote(12) + 3456);
  EXPECT_EQ(amount.Type(), TVarType::varCurrency);
  EXPECT_EQ(amount.AsCurrency(), 123456);
  EXPECT_EQ(amount.AsInteger(), 12);
  EXPECT_DOUBLE_EQ(static_cast<double>(amount.AsExtended()), 12.3456);
  EXPECT_EQ(amount.AsString(), "12" + DecimalSeparator() + "3456");
  EXPECT_EQ(Variant::FromCurrency(-Zlote(5)).AsString(), "-5");

  EXPECT_EQ(Variant::FromInteger(7).AsCurrency(), Zlote(7));
  EXPECT_EQ(Variant::FromExtended(2.5L).AsInteger(), 3);
  EXPECT_EQ(Variant::FromExtended(-2.5L).AsInteger(), -3);
  EXPECT_EQ(Variant::FromExtended(1.23456L).AsCurrency(), 12346);
  EXPECT_TRUE(Variant::FromInteger(2).AsBoolean());
  EXPECT_FALSE(Variant::FromString("false").AsBoolean());
  EXPECT_TRUE(Variant::FromString("True").AsBoolean());
  // Any spelling of truth the platform writes, and numbers as numbers.
  EXPECT_TRUE(Variant::FromString("tRuE").AsBoolean());
  EXPECT_TRUE(Variant::FromString("-1").AsBoolean());
  EXPECT_FALSE(Variant::FromString("0").AsBoolean());
  EXPECT_TRUE(Variant::FromString("0,5").AsBoolean());
  EXPECT_EQ(Variant::FromBoolean(true).AsInteger(), 1);
  EXPECT_EQ(Variant::FromBoolean(false).AsString(), "False");
  EXPECT_EQ(Variant::FromDate(43220).AsString(), "2018-04-30");
  EXPECT_EQ(Variant::FromDate(43220.5).AsString(), "2018-04-30 12:00:00");
  EXPECT_EQ(Variant::FromInteger(43220).AsDate(), 43220.0);
}

TEST(VariantValueTest, TextsAreReadWithEitherDecimalSeparator) {
  struct Case {
    const char* text;
    bool ok;
    long double value;
  };
  const Case cases[] = {{"12,5", true, 12.5L},  {"12.5", true, 12.5L}, {" -3 ", true, -3},
                        {"+0,25", true, 0.25L}, {"1e3", true, 1000},   {",5", true, 0.5L},
                        {"1 000", false, 0},    {"abc", false, 0},     {"", false, 0},
                        {"1,2,3", false, 0},    {"1e", false, 0},      {"-", false, 0}};
  for (const Case& c : cases) {
    long double value = -1;
    EXPECT_EQ(TryTextToExtended(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  EXPECT_EQ(Variant::FromString("10,01").AsCurrency(), 100100);
  EXPECT_THROW(Variant::FromString("dziesięć").AsCurrency(), vaxo::Exception);
  EXPECT_THROW(Variant::FromExtended(1e30L).AsCurrency(), vaxo::Exception);
  EXPECT_THROW(Variant::FromExtended(1e30L).AsInteger(), vaxo::Exception);
  EXPECT_THROW(Variant::FromInteger(INT64_MAX / 1000).AsCurrency(), vaxo::Exception);
}

TEST(VariantValueTest, EqualityComparesValuesAcrossNumericKinds) {
  EXPECT_TRUE(Variant::FromCurrency(Zlote(5)) == Variant::FromInteger(5));
  EXPECT_TRUE(Variant::FromCurrency(15000) == Variant::FromExtended(1.5L));
  EXPECT_FALSE(Variant::FromCurrency(15001) == Variant::FromExtended(1.5L));
  EXPECT_TRUE(Variant::FromString("1,5") == Variant::FromCurrency(15000));
  EXPECT_FALSE(Variant::FromString("x") == Variant::FromInteger(0));
  EXPECT_TRUE(Variant::FromString("abc") == Variant::FromString("abc"));
  EXPECT_FALSE(Variant::FromString("abc") == Variant::FromString("ABC"));
  EXPECT_TRUE(Variant::FromBoolean(true) == Variant::FromInteger(1));
}

}  // namespace
}  // namespace calc
