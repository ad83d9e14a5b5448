#include "app/modules/bridge/tax_scale.h"

#include <gtest/gtest.h>

namespace app {
namespace {

constexpr Currency kZloty = 10000;

struct TaxCase {
  Currency income;  // in units of 1/10,000 zł
  long double tax;  // zł, not rounded
};

// The scale of art. 27 ust. 1 of the income-tax act for 2018: 18 % minus
// 556.02 zł up to 85 528 zł; above it 14 839.02 zł plus 32 % of the excess.
TEST(TaxScaleTest, Scale2018ComputedByHand) {
  const TaxCase cases[] = {
      {0, 0.0L},                     // 0 * 18 % - 556.02 < 0 -> 0
      {2000 * kZloty, 0.0L},         // 360.00 - 556.02 < 0 -> 0
      {3089 * kZloty, 0.0L},         // 556.02 - 556.02 = 0
      {10000 * kZloty, 1243.98L},    // 1800.00 - 556.02
      {50000 * kZloty, 8443.98L},    // 9000.00 - 556.02
      {855279900, 14839.0182L},      // 85527.99 * 18 % = 15395.0382 - 556.02
      {85528 * kZloty, 14839.02L},   // at the limit: second bracket, 0 * 32 % + 14839.02
      {100000 * kZloty, 19470.06L},  // 14472 * 32 % = 4631.04 + 14839.02
      {200000 * kZloty, 51470.06L},  // 114472 * 32 % = 36631.04 + 14839.02
      {123456789, 1666.202202L},     // 12345.6789 * 18 % = 2222.222202 - 556.02
  };
  for (const TaxCase& c : cases) {
    SCOPED_TRACE(c.income);
    EXPECT_NEAR(static_cast<double>(PITTaxByYear(2018, c.income)), static_cast<double>(c.tax),
                1e-9);
    EXPECT_EQ(LastPITTaxStatus(), kTaxScaleComputed);
  }
}

TEST(TaxScaleTest, ListedYearsShareTheScaleAndOthersHaveNone) {
  std::int32_t status = -1;
  EXPECT_NEAR(static_cast<double>(GetTaxManager().PITTax(2017, status, 10000 * kZloty)), 1243.98,
              1e-9);  // 1800.00 - 556.02
  EXPECT_EQ(status, kTaxScaleComputed);
  EXPECT_EQ(PITTaxByYear(2016, 100000 * kZloty), 0.0L);
  EXPECT_EQ(LastPITTaxStatus(), kTaxScaleNoYear);
  EXPECT_EQ(PITTaxByYear(2019, 100000 * kZloty), 0.0L);
  EXPECT_EQ(LastPITTaxStatus(), kTaxScaleNoYear);
}

TEST(TaxScaleTest, EmptyTableHasItsOwnStatus) {
  TTaxManager manager;
  manager.TaxList.Clear();
  std::int32_t status = -1;
  EXPECT_EQ(manager.PITTax(2018, status, 100000 * kZloty), 0.0L);
  EXPECT_EQ(status, kTaxScaleEmptyTable);
}

TEST(IdentifierShapesTest, PeselAndNipByShape) {
  struct Case {
    const char* text;
    int kind;
  };
  const Case cases[] = {
      {"", 0},
      {"12345678901", 3},      // eleven digits, check digit not tested
      {"1234567890", 2},       // ten digits
      {"123-456-78-90", 2},    // ten digits and three dashes
      {"PL1234567890", 2},     // a country prefix and ten digits
      {"ŁÓ1234567890", 2},     // the prefix is any two characters
      {"PL123-456-78-90", 2},  // a prefix, ten digits and three dashes
      {"12-3456-7890", 1},     // twelve characters with two dashes
      {"123-45-678-90", 2},    // any places of the three dashes
      {"12-3456-78901", 1},    // thirteen characters with two dashes
      {"123456789", 1},
      {"1234567890a", 1},
      {"abcdefghijk", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RodzajIdentyfikatora(c.text), c.kind);
  }
  EXPECT_TRUE(JestPESEL("00000000000"));
  EXPECT_FALSE(JestPESEL("1234567890 "));
  EXPECT_FALSE(JestNIP("12345678901"));
}

}  // namespace
}  // namespace app
