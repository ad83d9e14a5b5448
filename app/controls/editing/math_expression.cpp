/*
 * Evaluates an arithmetic expression by recursive descent and prepares typed text for it. Each
 * precedence level has a method that calls the next tighter one, from sums through products,
 * powers and signs to numbers and parentheses, where a parenthesis starts again at sums. All
 * levels advance one shared position, and an error throws with that position counted from 1. The
 * two text helpers are separate steps that the evaluator does not call itself.
 */
#include "app/controls/editing/math_expression.h"

#include <cmath>

namespace app {
namespace {

class Parser {
 public:
  Parser(const QString& text, QChar decSeparator) : text_(text), dec_(decSeparator) {}

  long double Parse() {
    SkipBlanks();
    if (pos_ >= text_.size()) Fail(QStringLiteral("Brak wyrażenia"));
    const long double value = Sum();
    SkipBlanks();
    // Sum stops at the first character it cannot use, so "2 3" or "2)" is refused here instead of
    // giving 2.
    if (pos_ < text_.size()) Fail(QStringLiteral("Nieoczekiwany znak \"%1\"").arg(text_[pos_]));
    if (!std::isfinite(static_cast<double>(value))) Fail(QStringLiteral("Wynik poza zakresem"));
    return value;
  }

 private:
  [[noreturn]] void Fail(const QString& why) const {
    throw TMathParserError(QStringLiteral("Błąd w wyrażeniu \"%1\" (pozycja %2): %3.")
                               .arg(text_)
                               .arg(pos_ + 1)
                               .arg(why)
                               .toStdString());
  }
  void SkipBlanks() {
    while (pos_ < text_.size() && text_[pos_].isSpace()) ++pos_;
  }
  bool Take(QChar c) {
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  long double Sum() {
    long double value = Product();
    for (;;) {
      if (Take(u'+'))
        value += Product();
      else if (Take(u'-'))
        value -= Product();
      else
        return value;
    }
  }
  // Works from left to right, so 12/3*2 is 8; a colon divides like a slash.
  long double Product() {
    long double value = Power();
    for (;;) {
      if (Take(u'*')) {
        value *= Power();
      } else if (Take(u'/') || Take(u':')) {
        const long double divisor = Power();
        if (divisor == 0) Fail(QStringLiteral("Dzielenie przez zero"));
        value /= divisor;
      } else {
        return value;
      }
    }
  }
  // The exponent is read by Power itself, so powers group from the right: 2^3^2 is 2^9 = 512. The
  // base takes its sign first, so -2^2 is 4.
  long double Power() {
    const long double base = Unary();
    if (Take(u'^')) return std::pow(base, Power());
    return base;
  }
  long double Unary() {
    if (Take(u'-')) return -Unary();
    if (Take(u'+')) return Unary();
    return Primary();
  }
  long double Primary() {
    if (Take(u'(')) {
      const long double value = Sum();
      if (!Take(u')')) Fail(QStringLiteral("Brak nawiasu zamykającego"));
      return value;
    }
    SkipBlanks();
    long double value = 0;
    bool digits = false;
    while (pos_ < text_.size() && text_[pos_].isDigit()) {
      value = value * 10 + text_[pos_].digitValue();
      ++pos_;
      digits = true;
    }
    // Digits may be missing on one side of the point: with a decimal comma ",5" gives 0.5 and "5,"
    // gives 5, but a comma alone leaves digits false and fails below.
    if (pos_ < text_.size() && (text_[pos_] == dec_ || text_[pos_] == u'.')) {
      ++pos_;
      long double factor = 1;
      while (pos_ < text_.size() && text_[pos_].isDigit()) {
        factor /= 10;
        value += text_[pos_].digitValue() * factor;
        ++pos_;
        digits = true;
      }
    }
    if (!digits) {
      if (pos_ >= text_.size()) Fail(QStringLiteral("Niepełne wyrażenie"));
      Fail(QStringLiteral("Nieoczekiwany znak \"%1\"").arg(text_[pos_]));
    }
    return value;
  }

  const QString& text_;
  QChar dec_;
  qsizetype pos_ = 0;
};

}  // namespace

long double EvaluateExpression(const QString& text, QChar decSeparator) {
  return Parser(text, decSeparator).Parse();
}

QString RemoveThousandDots(const QString& text) {
  const QString s = text.trimmed();
  QString out;
  out.reserve(s.size());
  for (qsizetype i = 0; i < s.size(); ++i) {
    // In "1.250.000" both points go, as three digits and then a point or the end follow each; in
    // "1.2500" the fourth digit keeps the point.
    if (s[i] == u'.' && i + 3 < s.size() && s[i + 1].isDigit() && s[i + 2].isDigit() &&
        s[i + 3].isDigit() && (i + 4 >= s.size() || !s[i + 4].isDigit()))
      continue;
    out.append(s[i]);
  }
  return out;
}

QString FirstLineOf(const QString& text) {
  qsizetype cut = text.indexOf(QStringLiteral("\r\n"));
  if (cut < 0) cut = text.indexOf(u'\n');
  if (cut < 0) cut = text.indexOf(u'\r');
  return cut < 0 ? text : text.left(cut);
}

}  // namespace app
