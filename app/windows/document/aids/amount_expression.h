#pragma once
// The arithmetic of the adding machine: an amount typed as an expression
// ("12,50+7", "10 + 5 * 2", "(100-20)/4") is worked out to one number.
#include <QString>
#include <optional>

namespace app {

// Numbers with "." as the decimal point, the operators + - * / and ^
// (power, right-associative), signs and parentheses. No value for any other
// text, a division by zero or a result that is not finite.
std::optional<double> EvaluateExpression(const QString& text);

// An amount as the user typed it: blanks removed, "," read as ".", then
// worked out. An empty text is 0; a text that cannot be worked out is 0 and
// `valid` is false.
double ParseAmount(const QString& text, bool& valid);

}  // namespace app
