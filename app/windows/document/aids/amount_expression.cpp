/*
 * Works out typed arithmetic in one pass over the text, without building a tree. Each grammar
 * level calls the next tighter one and combines the values it returns, while all levels share one
 * read position and one depth counter. An empty optional means failure and travels straight up to
 * the caller, so no level has to restore the position. ParseAmount sits on top and turns what the
 * user typed into the form the reader accepts.
 */
#include "app/windows/document/aids/amount_expression.h"

#include <cmath>

#include "app/framework/util/text/text_routines.h"

namespace app {

namespace {

// A recursive-descent reader over the text:
//   sum     := product { ("+" | "-") product }
//   product := unary { ("*" | "/") unary }
//   unary   := { "+" | "-" } power
//   power   := primary [ "^" unary ]
//   primary := number | "(" sum ")"
class TExpressionReader {
 public:
  explicit TExpressionReader(const QString& text) : FText(text) {}

  std::optional<double> Read() {
    std::optional<double> v = Sum();
    // A value counts only if the whole text was used: "12)" yields 12 but leaves ")", so it is
    // refused. The finite check catches overflow in sums and products.
    if (!v || FPos != FText.size() || !std::isfinite(*v)) return std::nullopt;
    return v;
  }

 private:
  static constexpr int kMaxDepth = 200;

  // Consumes the character only on a match; otherwise just blanks are skipped and the next
  // alternative can be tried.
  bool At(char16_t c) {
    SkipBlanks();
    if (FPos < FText.size() && FText[FPos] == QChar(c)) {
      ++FPos;
      return true;
    }
    return false;
  }
  void SkipBlanks() {
    while (FPos < FText.size() && FText[FPos].isSpace()) ++FPos;
  }

  std::optional<double> Sum() {
    std::optional<double> v = Product();
    while (v) {
      if (At(u'+')) {
        const std::optional<double> r = Product();
        if (!r) return std::nullopt;
        *v += *r;
      } else if (At(u'-')) {
        const std::optional<double> r = Product();
        if (!r) return std::nullopt;
        *v -= *r;
      } else {
        break;
      }
    }
    return v;
  }

  std::optional<double> Product() {
    std::optional<double> v = Unary();
    while (v) {
      if (At(u'*')) {
        const std::optional<double> r = Unary();
        if (!r) return std::nullopt;
        *v *= *r;
      } else if (At(u'/')) {
        const std::optional<double> r = Unary();
        if (!r || *r == 0) return std::nullopt;
        *v /= *r;
      } else {
        break;
      }
    }
    return v;
  }

  std::optional<double> Unary() {
    // Signs and parentheses recurse, so a shared limit protects the stack. Each parenthesis level
    // costs two, one here and one in Primary, which allows 99 nested pairs. Failing paths leave
    // the counter raised, as the whole read has then failed.
    if (++FDepth > kMaxDepth) return std::nullopt;
    std::optional<double> v;
    if (At(u'-')) {
      v = Unary();
      if (v) *v = -*v;
    } else if (At(u'+')) {
      v = Unary();
    } else {
      v = Power();
    }
    --FDepth;
    return v;
  }

  std::optional<double> Power() {
    std::optional<double> base = Primary();
    // The sign is taken before the power, so "-2^2" is -4. The exponent is read by Unary, which
    // permits "2^-1" and makes "2^3^2" equal 2^9 = 512.
    if (!base || !At(u'^')) return base;
    const std::optional<double> exponent = Unary();
    if (!exponent) return std::nullopt;
    const double v = std::pow(*base, *exponent);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
  }

  std::optional<double> Primary() {
    if (At(u'(')) {
      if (++FDepth > kMaxDepth) return std::nullopt;
      std::optional<double> v = Sum();
      --FDepth;
      if (!v || !At(u')')) return std::nullopt;
      return v;
    }
    SkipBlanks();
    const qsizetype start = FPos;
    bool digits = false, point = false;
    while (FPos < FText.size()) {
      const QChar c = FText[FPos];
      if (c >= u'0' && c <= u'9') {
        digits = true;
      } else if (c == u'.' && !point) {
        // A second point ends the number: "1.2.3" reads 1.2, and the leftover ".3" makes the text
        // invalid.
        point = true;
      } else {
        break;
      }
      ++FPos;
    }
    if (!digits) return std::nullopt;
    bool ok = false;
    const double v = FText.mid(start, FPos - start).toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
  }

  // A reference, so the text must outlive the reader.
  const QString& FText;
  qsizetype FPos = 0;
  int FDepth = 0;
};

}  // namespace

std::optional<double> EvaluateExpression(const QString& text) {
  return TExpressionReader(text).Read();
}

double ParseAmount(const QString& text, bool& valid) {
  QString t = StripSpaces(text);
  // "12,50+7" becomes "12.50+7" and gives 19.5; "1,234.50" ends up with two points and is refused.
  t.replace(u',', u'.');
  valid = true;
  if (t.isEmpty()) return 0;
  const std::optional<double> v = EvaluateExpression(t);
  if (!v) {
    valid = false;
    return 0;
  }
  return *v;
}

}  // namespace app
