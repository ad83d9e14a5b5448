#include "app/modules/formula/formula_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

// Answers x with 3, pair with the values 4 and 5, and fails on "boom".
void TestSymbols(TKelt2LIBFormulaParse&, const std::string& phrase, const TFormulaValues& params,
                 TFormulaValue& value, bool& handled) {
  if (phrase == "x") {
    value = std::int64_t{3};
    handled = true;
  } else if (phrase == "twice" && params.size() == 1 && IsNumber(params[0])) {
    value = NumberAsReal(params[0]) * 2;
    handled = true;
  } else if (phrase == "flag") {
    value = true;
    handled = true;
  } else if (phrase == "boom") {
    throw std::runtime_error("boom");
  }
}

TKelt2LIBFormulaParse& Shared(const std::string& formula) {
  TKelt2LIBFormulaParse& p = FormulaParser();
  p.OnGetValue = &TestSymbols;
  p.OnGetValueExt = nullptr;
  p.SetFormula(formula);
  return p;
}

struct ValueCase {
  const char* formula;
  TFormulaValue expected;
};

TEST(FormulaParserTest, ValuesComputedByHand) {
  const ValueCase cases[] = {
      {"1+2*3", std::int64_t{7}},        // 2*3 first: 1 + 6
      {"(1+2)*3", std::int64_t{9}},      // 3 * 3
      {"10-4-3", std::int64_t{3}},       // left to right: 6 - 3
      {"2*3+4*5", std::int64_t{26}},     // 6 + 20
      {"7*2", std::int64_t{14}},         // integers stay integers
      {"7/2", 3.5L},                     // "/" always gives a real
      {"7:2", 3.5L},                     // so does ":"
      {"8/2*3", 12.0L},                  // left to right: 4.0 * 3
      {"5 - -3", std::int64_t{8}},       // 5 minus (-3)
      {"5 + -3", std::int64_t{2}},       // the "+" goes, the "-" subtracts
      {"5 * -3", std::int64_t{-15}},     // the sign belongs to 3
      {"-5+2", std::int64_t{-3}},        // a leading minus is the sum's
      {"2(3)", std::int64_t{6}},         // implied product
      {"(2)(3)", std::int64_t{6}},       // of two brackets
      {"5 * -3(2)", std::int64_t{-30}},  // 5 * (-3 * 2)
      {"2x", std::int64_t{6}},           // 2 * 3
      {"2 - x", std::int64_t{-1}},       // a difference, not 2 * -3
      {"x*x-x", std::int64_t{6}},        // 9 - 3
      {"1.5*2", 3.0L},                   // a real times an integer
      {"0.25+0.5", 0.75L},               // binary-exact halves and quarters
      {"sqrt(16)", 4.0L},                // square root as a real
      {"SQR(3)", 9.0L},                  // names ignore case
      {"2sqrt(9)", 6.0L},                // 2 * 3.0
      {"10-sqrt(4)", 8.0L},              // 10 - 2.0
      {"twice(4)+1", 9.0L},              // the handler gets the bracket: 8.0 + 1
      {"1;2", std::int64_t{1}},          // nothing after a top-level ";" is read
      {"1;)", std::int64_t{1}},          // not even a stray bracket
      {"\"ab\"+\"cd\"", std::string("abcd")},
      {"\"a\"\"b\"", std::string("a\"b")},  // a doubled quote is one quote
      {"2<3", true},
      {"3=3", true},
      {"2*3=6", true},  // products before comparisons
      {"\"a\"<\"b\"", true},
      {"3>4", false},
  };
  for (const ValueCase& c : cases) {
    TKelt2LIBFormulaParse& p = Shared(c.formula);
    SCOPED_TRACE(c.formula);
    ASSERT_EQ(p.ErrorCode(), fpe_none) << p.ErrorText();
    ASSERT_EQ(p.Results().size(), 1u);
    EXPECT_EQ(p.Results()[0].index(), c.expected.index());
    EXPECT_TRUE(p.Results()[0] == c.expected) << FormulaValueText(p.Results()[0]);
  }
}

TEST(FormulaParserTest, BracketsGiveAllValuesOfTheirParts) {
  TKelt2LIBFormulaParse& p = Shared("(1;2*3;\"a\")");
  ASSERT_EQ(p.ErrorCode(), fpe_none) << p.ErrorText();
  const TFormulaValues expected{std::int64_t{1}, std::int64_t{6}, std::string("a")};
  EXPECT_EQ(p.Results(), expected);
  EXPECT_EQ(p.ResultValue(), 1.0L);
  EXPECT_TRUE(Shared("sqrt(4;9)").Results() == (TFormulaValues{2.0L, 3.0L}));
}

struct ErrorCase {
  const char* formula;
  TKelt2LIBFormulaParseError code;
  const char* text;  // nullptr: not checked
};

TEST(FormulaParserTest, ErrorsStopWithCodeAndMessage) {
  const ErrorCase cases[] = {
      {"7/0", fpe_divideByZero, "Wystąpiło dzielenie przez zero."},
      {"7:(1-1)", fpe_divideByZero, "Wystąpiło dzielenie przez zero."},
      {"1.5/0.0", fpe_divideByZero, "Wystąpiło dzielenie przez zero."},
      {"9223372036854775807+1", fpe_FloatError, "Zbyt duża liczba \"1\"."},
      {"9223372036854775808", fpe_FloatError, "Zbyt duża liczba \"9223372036854775808\"."},
      {"3037000500*3037000500", fpe_FloatError, nullptr},  // 9.223372037e18 > 2^63 - 1
      {"-9223372036854775807-2", fpe_FloatError, nullptr},
      {"1..5", fpe_TooManyDecimalSeparators,
       "W liczbie 1..5 wpisano zbyt dużo znaków dziesiętnych."},
      {"*2", fpe_WrongPlaceMark, "Znak \"*\" jest na niewłaściwym miejscu"},
      {"2*", fpe_WrongPlaceMark, "Znak \"*\" jest na niewłaściwym miejscu"},
      {"<2", fpe_WrongPlaceMark, nullptr},
      {"2*\"a\"", fpe_WrongType, "Składnik \"\"a\"\" jest niewłaściwego typu - oczekiwano liczby."},
      {"1+\"a\"", fpe_WrongTypes, "Wystąpiły różne typy składników."},
      {"\"a\"<1", fpe_WrongTypes, "Wystąpiły różne typy składników."},
      {"\"ab\"-\"cd\"", fpe_SubtractText, "Tekstów nie można odejmować."},
      {"(1", fpe_bracketInExpectedEndOff, "Nie wystąpił oczekiwany znak \")\"."},
      {"\"abc", fpe_bracketInExpectedEndOff, "Nie wystąpił oczekiwany znak \"\"\"."},
      {"1)", fpe_UnexpectedChar, "Wystąpił nieoczekiwany znak \")\"."},
      {"(1]", fpe_UnexpectedChar, "Wystąpił nieoczekiwany znak \"]\"."},
      {"y+1", fpe_unknownSymbol, "Wystąpił nieznany symbol \"y\"."},
      {"1,5", fpe_unknownSymbol, "Wystąpił nieznany symbol \",5\"."},  // "." is the separator
      {"boom", fpe_MathFunctionErr, "Błąd obliczeń w \"boom\"."},
      {"sqrt(-1)", fpe_MathFunctionErr, "Błąd obliczeń w \"sqrt(-1)\"."},
      {"sqrt(\"a\")", fpe_WrongTypeOfParameters,
       "Parametr \"a\" funkcji \"sqrt\" jest niewłaściwego typu."},
  };
  for (const ErrorCase& c : cases) {
    TKelt2LIBFormulaParse& p = Shared(c.formula);
    SCOPED_TRACE(c.formula);
    EXPECT_EQ(p.ErrorCode(), c.code) << p.ErrorText();
    if (c.text != nullptr) {
      EXPECT_EQ(p.ErrorText(), c.text);
    }
    EXPECT_TRUE(p.Results().empty());
    EXPECT_EQ(p.ResultValue(), 0.0L);
    EXPECT_GE(p.ErrorPos(), 1);
  }
}

TEST(FormulaParserTest, ErrorPositionPointsAtTheFaultyElement) {
  TKelt2LIBFormulaParse& p = Shared("1 + 2 / 0");
  EXPECT_EQ(p.ErrorCode(), fpe_divideByZero);
  EXPECT_EQ(p.ErrorPos(), 7);
  // The position does not evaluate: it stays as last set until then.
  TKelt2LIBFormulaParse& q = Shared("12 + abc");
  EXPECT_EQ(q.ErrorPos(), 7);
  EXPECT_EQ(q.ErrorCode(), fpe_unknownSymbol);
  EXPECT_EQ(q.ErrorPos(), 6);
}

TEST(FormulaParserTest, TextResultIsNoNumber) {
  TKelt2LIBFormulaParse& p = Shared("\"a\"");
  EXPECT_EQ(p.ResultValue(), 0.0L);
  EXPECT_EQ(p.ErrorCode(), fpe_ResultWrongType);
  EXPECT_EQ(p.ErrorText(), "Niewłaściwy typ wyniku.");
}

TEST(FormulaParserTest, PolishNumberFormat) {
  TKelt2LIBFormulaParse p;
  p.SetInternalDecimalSeparator(U',');
  p.SetInternalThousandSeparator(U'\u00A0');
  const std::pair<const char*, long double> cases[] = {
      {"1,5*2", 3.0L},                // 1.5 * 2
      {"1\u00A0234,5+0,5", 1235.0L},  // 1234.5 + 0.5
      {"12\u00A0000:8", 1500.0L},     // 12000 / 8
      {"„ 2,25 - 0,75", 1.5L},        // an opening quote mark is skipped
  };
  for (const auto& [formula, value] : cases) {
    p.SetFormula(formula);
    SCOPED_TRACE(formula);
    EXPECT_EQ(p.ErrorCode(), fpe_none) << p.ErrorText();
    EXPECT_EQ(p.ResultValue(), value);
  }
  p.SetFormula("\u00A01");
  EXPECT_EQ(p.ErrorCode(), fpe_ThousandSeparatorInWrongPlace);
  p.SetFormula("1,2,3");
  EXPECT_EQ(p.ErrorCode(), fpe_TooManyDecimalSeparators);
  // "." is an ordinary character of a symbol here.
  p.SetFormula("1.5");
  EXPECT_EQ(p.ErrorCode(), fpe_unknownSymbol);
}

TEST(FormulaParserTest, SettingTheFormulaClearsTheEvaluation) {
  TKelt2LIBFormulaParse& p = Shared("7/0");
  EXPECT_EQ(p.ErrorCode(), fpe_divideByZero);
  EXPECT_TRUE(p.Calculated());
  p.SetFormula("7/7");
  EXPECT_FALSE(p.Calculated());
  EXPECT_EQ(p.ResultValue(), 1.0L);
  EXPECT_EQ(p.ErrorCode(), fpe_none);
}

TEST(FormulaParserTest, ExtendedEventAnswersSeveralValues) {
  TKelt2LIBFormulaParse p;
  p.SetInternalDecimalSeparator(U'.');
  int asked = 0;
  p.OnGetValue = [&](auto&, auto&, auto&, TFormulaValue&, bool&) { ++asked; };
  p.OnGetValueExt = [](TKelt2LIBFormulaParse&, const std::string& phrase, const TFormulaValues&,
                       TFormulaValues& values, bool& handled) {
    if (phrase == "pair") {
      values = {std::int64_t{4}, std::int64_t{5}};
      handled = true;
    }
  };
  p.SetFormula("-pair");
  EXPECT_TRUE(p.Results() == (TFormulaValues{std::int64_t{-4}, std::int64_t{-5}}));
  p.SetFormula("1+pair");  // several values in a sum
  EXPECT_EQ(p.ErrorCode(), fpe_WrongTypes);
  EXPECT_EQ(asked, 0);
}

TEST(FormulaParserTest, EvaluateFormulaAnswersTheTaxYear) {
  auto year = [](TKelt2LIBFormulaParse&, const std::string& phrase, const TFormulaValues&,
                 TFormulaValue& value, bool& handled) {
    if (phrase == "RokPodatkowyZaKtoryDokonywaneJestRozliczenie") {
      value = std::int64_t{2018};
      handled = true;
    }
  };
  EXPECT_EQ(EvaluateFormula("RokPodatkowyZaKtoryDokonywaneJestRozliczenie-1", year), 2017.0L);
  EXPECT_FALSE(FormulaParser().OnGetValue);
  // Without the handler the symbol is unknown.
  EXPECT_EQ(EvaluateFormula("RokPodatkowyZaKtoryDokonywaneJestRozliczenie", nullptr), 0.0L);
  EXPECT_EQ(FormulaParser().ErrorCode(), fpe_unknownSymbol);
}

TEST(FormulaParserTest, DeepBracketsAreRefusedNotOverflowed) {
  TKelt2LIBFormulaParse& p = Shared(std::string(100000, '(') + "1");
  EXPECT_EQ(p.ErrorCode(), fpe_UnexpectedChar);
  EXPECT_EQ(Shared(std::string(150, '(') + "2" + std::string(150, ')')).ResultValue(), 2.0L);
}

// One long flat expression of each kind the passes fold. At this length a
// pass that shifted the rest of the expression for every operator it folded
// would run for hours; folding each element once takes a moment.
TEST(FormulaParserTest, LongFlatExpressionsAreFoldedInOnePass) {
  constexpr int kTerms = 50000;
  const auto repeated = [](const std::string& first, const std::string& next) {
    std::string text = first;
    for (int i = 1; i < kTerms; ++i) text += next;
    return text;
  };
  // 1 * 1 * ... * 1 is 1; 1 + 1 + ... + 1 is the number of terms.
  EXPECT_EQ(Shared(repeated("1", "*1")).ResultValue(), 1.0L);
  EXPECT_EQ(Shared(repeated("1", "+1")).ResultValue(), static_cast<long double>(kTerms));
  // x - x - ... : signs taken over by the symbols, 3 - 3 * (kTerms - 1).
  EXPECT_EQ(Shared(repeated("x", "-x")).ResultValue(), 3.0L - 3.0L * (kTerms - 1));
  // 2(1)(1)...(1): implied products, all 2.
  EXPECT_EQ(Shared(repeated("2", "(1)")).ResultValue(), 2.0L);
  // 5 - -1 - -1 ...: runs of signs settled before each number.
  EXPECT_EQ(Shared(repeated("5", "- -1")).ResultValue(), 5.0L + (kTerms - 1));
  // A chain of comparisons: 1=1 is true, and true=1 compares different types.
  EXPECT_EQ(Shared(repeated("1", "=1")).ErrorCode(), fpe_WrongTypes);
  // The error of a long product still names the whole product.
  TKelt2LIBFormulaParse& wrong = Shared(repeated("1", "*1") + "*\"a\"");
  EXPECT_EQ(wrong.ErrorCode(), fpe_WrongType);
  EXPECT_EQ(wrong.ErrorText(), "Składnik \"\"a\"\" jest niewłaściwego typu - oczekiwano liczby.");
  TKelt2LIBFormulaParse& big = Shared(repeated("3037000500", "*1") + "*3037000500");
  EXPECT_EQ(big.ErrorCode(), fpe_FloatError);
  EXPECT_EQ(big.ErrorText(),
            "Zbyt duża liczba \"" + repeated("3037000500", "*1") + "*3037000500\".");
}

}  // namespace
}  // namespace app
