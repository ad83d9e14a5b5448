#pragma once
// The values an expression works with. Deliberately free of Qt: the parser
// reads what people type, so it is fuzzed in a build without the program.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace app {

// A whole number (32-bit answers of a value event are held as 64-bit), an
// extended-precision real, a text (UTF-8) or a Boolean.
using TFormulaValue = std::variant<std::int64_t, long double, std::string, bool>;
using TFormulaValues = std::vector<TFormulaValue>;

inline bool IsInteger(const TFormulaValue& v) { return std::holds_alternative<std::int64_t>(v); }
inline bool IsReal(const TFormulaValue& v) { return std::holds_alternative<long double>(v); }
inline bool IsNumber(const TFormulaValue& v) { return IsInteger(v) || IsReal(v); }
inline bool IsText(const TFormulaValue& v) { return std::holds_alternative<std::string>(v); }
inline bool IsBoolean(const TFormulaValue& v) { return std::holds_alternative<bool>(v); }

// A number as an extended real; every 64-bit integer is exact in it.
long double NumberAsReal(const TFormulaValue& v);

// The value as a message shows it.
std::string FormulaValueText(const TFormulaValue& v);

// Codes in this order, 0 to 15: they are part of the parser's interface.
enum TKelt2LIBFormulaParseError {
  fpe_none,
  fpe_divideByZero,
  fpe_WrongType,
  fpe_WrongTypes,
  fpe_WrongPlaceMark,
  fpe_UnexpectedChar,
  fpe_FloatError,
  fpe_SubtractText,
  fpe_MathFunctionErr,
  fpe_bracketInExpectedEndOff,
  fpe_TooManyDecimalSeparators,
  fpe_ThousandSeparatorInWrongPlace,
  fpe_WrongNamberOfParameters,
  fpe_WrongTypeOfParameters,
  fpe_unknownSymbol,
  fpe_ResultWrongType,
};

}  // namespace app
