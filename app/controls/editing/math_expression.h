#pragma once
// Typed amounts, percentages and numbers may be arithmetic expressions
// ("1200+35,50", "(12+3)*2"): the four operations, powers, parentheses and
// signs over decimal numbers written with the position's decimal separator.
#include <QChar>
#include <QString>

#include "shared/exception.h"

namespace app {

// Text the evaluator cannot read; the message says where and why.
class TMathParserError : public vaxo::Exception {
 public:
  using vaxo::Exception::Exception;
};

// The value of `text`. A number's decimal point is `decSeparator`; a point
// left in the text is read as a decimal point too. Throws TMathParserError.
long double EvaluateExpression(const QString& text, QChar decSeparator);

// Trims the text and removes every "." followed by exactly three digits and
// then a non-digit or the end (thousands written with dots): "1.250" becomes
// "1250", "1.250,5" becomes "1250,5", "12.5" stays.
QString RemoveThousandDots(const QString& text);

// The text up to its first line break (CR LF, else LF, else CR).
QString FirstLineOf(const QString& text);

}  // namespace app
