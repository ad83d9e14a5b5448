// The arithmetic of the adding machine: amounts typed as expressions with
// "," or "." as the decimal point, and the texts it refuses.
#include "app/windows/document/aids/amount_expression.h"

#include <gtest/gtest.h>

namespace app {
namespace {

struct TAdderAmountCase {
  const char* text;
  bool valid;
  double value;
};

TEST(AmountExpressionTest, AmountsAreWorkedOutOrRefused) {
  const TAdderAmountCase cases[] = {
      {"", true, 0},
      {"   ", true, 0},
      {"100", true, 100},
      {"12,50+7", true, 19.5},      // 12.50 + 7
      {"10 + 5 * 2", true, 20},     // 10 + 10
      {"(100-20)/4", true, 20},     // 80 / 4
      {"-(3-5)*2", true, 4},        // −(−2) × 2
      {"2^3^2", true, 512},         // 2^(3^2) = 2^9
      {"-2^2", true, -4},           // −(2^2)
      {"1 000,25", true, 1000.25},  // blanks dropped
      {"0,1+0,2", true, 0.30000000000000004},
      {"12+", false, 0},
      {"abc", false, 0},
      {"1/0", false, 0},    // no division by zero
      {"1,5,5", false, 0},  // two decimal points
      {"(1+2", false, 0},
      {"1+2)", false, 0},
      {"5%", false, 0},
  };
  for (const TAdderAmountCase& c : cases) {
    bool valid = !c.valid;
    const double v = ParseAmount(QString::fromUtf8(c.text), valid);
    EXPECT_EQ(valid, c.valid) << c.text;
    EXPECT_DOUBLE_EQ(v, c.value) << c.text;
  }
}

TEST(AmountExpressionTest, DeepNestingIsRefusedRatherThanOverflowingTheStack) {
  const QString deep = QString(5000, u'(') + QStringLiteral("1") + QString(5000, u')');
  EXPECT_FALSE(EvaluateExpression(deep).has_value());
  const QString signs = QString(5000, u'-') + QStringLiteral("1");
  EXPECT_FALSE(EvaluateExpression(signs).has_value());
  const QString shallow = QString(20, u'(') + QStringLiteral("2*3") + QString(20, u')');
  EXPECT_EQ(EvaluateExpression(shallow), 6.0);
}

}  // namespace
}  // namespace app
