/*
 * Turns an arithmetic, text or comparison expression into a list of values. The text is decoded to
 * code points, a recursive reader cuts it into elements and nested bracket parts, and an evaluator
 * folds those elements in fixed passes, brackets first and comparisons last. Failures travel as
 * one internal exception type, which the calculation turns into the parser's error code, text and
 * position. The parser works lazily: setting a formula only clears the old answer, and the first
 * request for a result or error runs the calculation and keeps its outcome. A shared parser with
 * fixed separators serves the function at the end, which lends it a symbol handler for one
 * evaluation.
 */
#include "app/modules/formula/formula_parser.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "app/modules/formula/math_functions.h"
#include "shared/polish_text.h"
#include "shared/utf8.h"

namespace app {

// Texts and booleans give 0, so the evaluator checks IsNumber before it calls this.
long double NumberAsReal(const TFormulaValue& v) {
  if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<long double>(*i);
  if (const auto* r = std::get_if<long double>(&v)) return *r;
  return 0;
}

std::string FormulaValueText(const TFormulaValue& v) {
  if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
  if (const auto* r = std::get_if<long double>(&v)) {
    char buf[64];
    // Without a format or precision, to_chars writes the shortest digits that read back as the
    // same value, with a point whatever the locale.
    auto res = std::to_chars(buf, buf + sizeof buf, *r);
    return std::string(buf, res.ptr);
  }
  if (const auto* t = std::get_if<std::string>(&v)) return *t;
  return std::get<bool>(v) ? "True" : "False";
}

namespace {

// Brackets deeper than this are refused, so that no text can exhaust the
// stack of the recursive reading.
constexpr int kMaxBracketDepth = 200;

// Thrown by the reader and the evaluator and caught in Calculate, so it does not leave this file.
// The position counts characters from 1.
struct TFormulaError {
  TKelt2LIBFormulaParseError code;
  std::string text;
  int pos;
};

std::string Utf8(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) vaxo::AppendUtf8(out, c);
  return out;
}

std::string Quoted(const std::u32string& s) { return "\"" + Utf8(s) + "\""; }

struct TSkladnikWzoru;
using TCzesc = std::vector<TSkladnikWzoru>;

// One element of a part: a number, symbol, text, operator or bracket. The reader fills the text
// and position, and the passes add the values. A bracket or a function may hold several values or
// none, so a pass that needs exactly one must check the count first.
struct TSkladnikWzoru {
  std::u32string Tekst;
  TTypSkladnikaWzoru typ = sw_nil;
  TFormulaValues Values;
  int txPos = 0;
  // The last sign that a pass took away from in front of this element, 0 if none. Only zero or not
  // matters: it stops ImpliedProducts from multiplying across a sign that is no longer in the
  // list.
  char32_t znakMat = 0;
  std::vector<TCzesc> parts;  // a bracket's parts as read
  // A number that took over the negating sign before it.
  bool negative = false;
  // The joined text this element stands for (see TJoinedTexts); -1: Tekst.
  int textNode = -1;
};

bool IsOperator(const TSkladnikWzoru& e, std::u32string_view ops) {
  // The type is tested first because an element made by a join has an empty Tekst, where there is
  // no first character to look at.
  return e.typ == sw_ZnakMatematyczny && ops.find(e.Tekst[0]) != std::u32string_view::npos;
}
bool IsNumberElement(const TSkladnikWzoru& e) {
  return e.typ == sw_LiczbaCalkowita || e.typ == sw_LiczbaZmiennoprzecinkowa;
}
bool IsBlank(char32_t c) { return c <= U' ' || c == U'\u201E'; }

// ---------------------------------------------------------------- reading

class TReader {
 public:
  // Both arguments are kept by reference and must outlive the reader.
  TReader(const std::u32string& s, const TFormulaNumberFormat& fs) : s_(s), fs_(fs) {}

  // The top level: one part, up to the end or the first ";".
  TCzesc ReadTop() {
    std::vector<TCzesc> parts;
    ReadParts(0, 0, parts);
    // Whatever follows the first top-level ";" is left unread, so errors there go unreported.
    return parts.empty() ? TCzesc() : std::move(parts.front());
  }

 private:
  enum TokKind { tkNone, tkInt, tkReal, tkSym };

  // The piece being gathered. Its kind can still change while it grows, as when a decimal
  // separator turns an integer into a real.
  struct Token {
    std::u32string text;
    TokKind kind = tkNone;
    int pos = 0;
  };

  // Ends the current token, trimming blanks at its edges, and resets it. It has to run before any
  // other element is added to the part, or the elements would end up out of order.
  static void Flush(Token& tok, TCzesc& part) {
    if (tok.kind != tkNone) {
      std::size_t b = 0, e = tok.text.size();
      while (b < e && tok.text[b] <= U' ') ++b;
      while (e > b && tok.text[e - 1] <= U' ') --e;
      if (e > b) {
        TSkladnikWzoru el;
        el.Tekst = tok.text.substr(b, e - b);
        el.typ = tok.kind == tkInt    ? sw_LiczbaCalkowita
                 : tok.kind == tkReal ? sw_LiczbaZmiennoprzecinkowa
                                      : sw_Funkcja;
        el.txPos = tok.pos;
        part.push_back(std::move(el));
      }
    }
    tok = Token();
  }

  static char32_t ClosingOf(char32_t open) {
    return open == U'(' ? U')' : open == U'[' ? U']' : U'}';
  }

  // Reads parts up to `closing` (0 at the top level, where the first ";" or
  // the end ends the reading).
  void ReadParts(char32_t closing, int depth, std::vector<TCzesc>& parts) {
    // An empty part is added before anything is read, so "()" yields one part without elements,
    // which later evaluates to no values.
    parts.emplace_back();
    Token tok;
    while (i_ < s_.size()) {
      const char32_t c = s_[i_];
      const int pos = static_cast<int>(i_) + 1;
      if (c == U';') {
        Flush(tok, parts.back());
        ++i_;
        if (closing == 0) return;
        parts.emplace_back();
        continue;
      }
      if (fs_.DecimalSeparator != 0 && c == fs_.DecimalSeparator) {
        if (tok.kind == tkNone) tok.pos = pos;
        // A second separator leaves the kind as it is, so "1.2.3" stays one token and Convert
        // reports it. Inside a symbol the separator is an ordinary character, which keeps a dotted
        // name such as "a.b" whole.
        if (tok.kind == tkNone || tok.kind == tkInt) tok.kind = tkReal;
        tok.text += c;
        ++i_;
        continue;
      }
      if (fs_.ThousandSeparator != 0 && c == fs_.ThousandSeparator) {
        if (tok.kind == tkNone)
          throw TFormulaError{fpe_ThousandSeparatorInWrongPlace,
                              "W tekście " + Quoted(s_.substr(0, i_ + 1)) +
                                  " znak separatora tysięcy jest na niewłaściwym miejscu.",
                              pos};
        // The separator stays in the text so that messages show the number as typed; Convert drops
        // it.
        tok.text += c;
        ++i_;
        continue;
      }
      if (IsBlank(c)) {
        // A blank inside a token is kept, so a symbol may consist of several words. Blanks before
        // a token are skipped.
        if (tok.kind != tkNone) tok.text += c;
        ++i_;
        continue;
      }
      if (c == U'"') {
        Flush(tok, parts.back());
        parts.back().push_back(ReadText());
        continue;
      }
      if (c == U'(' || c == U'[' || c == U'{') {
        Flush(tok, parts.back());
        // The top level has depth 0, so 200 nested brackets are read and the 201st is refused. The
        // same limit bounds the recursion of EvaluatePart.
        if (depth >= kMaxBracketDepth)
          throw TFormulaError{fpe_UnexpectedChar,
                              "Wystąpił nieoczekiwany znak " + Quoted(std::u32string(1, c)) + ".",
                              pos};
        TSkladnikWzoru el;
        el.typ = sw_Nawias;
        el.txPos = pos;
        const std::size_t start = i_++;
        ReadParts(ClosingOf(c), depth + 1, el.parts);
        // The nested call has already moved past the closing bracket, so the text covers both
        // brackets and can be quoted whole in a message.
        el.Tekst = s_.substr(start, i_ - start);
        parts.back().push_back(std::move(el));
        continue;
      }
      if (c == U')' || c == U']' || c == U'}') {
        // The bracket must match the innermost open one: "(1]" is refused, and so is a closing
        // bracket at the top level.
        if (c != closing || closing == 0)
          throw TFormulaError{fpe_UnexpectedChar,
                              "Wystąpił nieoczekiwany znak " + Quoted(std::u32string(1, c)) + ".",
                              pos};
        Flush(tok, parts.back());
        ++i_;
        return;
      }
      if (std::u32string_view(U"*+-/:<=>").find(c) != std::u32string_view::npos) {
        Flush(tok, parts.back());
        TSkladnikWzoru el;
        el.typ = sw_ZnakMatematyczny;
        el.Tekst = std::u32string(1, c);
        el.txPos = pos;
        parts.back().push_back(std::move(el));
        ++i_;
        continue;
      }
      if (c >= U'0' && c <= U'9') {
        // A digit only starts a number when no token is open, so "x2" is a single symbol.
        if (tok.kind == tkNone) {
          tok.kind = tkInt;
          tok.pos = pos;
        }
        tok.text += c;
        ++i_;
        continue;
      }
      // A letter ends a number, so "2x" becomes the number 2 and the symbol x, which
      // ImpliedProducts multiplies later.
      if (tok.kind == tkInt || tok.kind == tkReal) Flush(tok, parts.back());
      if (tok.kind == tkNone) {
        tok.kind = tkSym;
        tok.pos = pos;
      }
      tok.text += c;
      ++i_;
    }
    Flush(tok, parts.back());
    // Reaching the end of the text is fine at the top level, but inside a bracket it means that
    // the closing sign is absent.
    if (closing != 0)
      throw TFormulaError{
          fpe_bracketInExpectedEndOff,
          "Nie wystąpił oczekiwany znak " + Quoted(std::u32string(1, closing)) + ".",
          static_cast<int>(s_.size())};
  }

  // Reads a quoted text, in which a doubled quote stands for one: "a""b" has the value a"b. Tekst
  // keeps the raw spelling with its quotes for messages, while the value holds the unescaped text.
  // A text that is not closed is reported at its opening quote.
  TSkladnikWzoru ReadText() {
    TSkladnikWzoru el;
    el.typ = sw_Tekst;
    el.txPos = static_cast<int>(i_) + 1;
    const std::size_t start = i_++;
    std::u32string text;
    for (;;) {
      if (i_ >= s_.size())
        throw TFormulaError{fpe_bracketInExpectedEndOff, "Nie wystąpił oczekiwany znak \"\"\".",
                            el.txPos};
      const char32_t c = s_[i_++];
      if (c == U'"') {
        if (i_ < s_.size() && s_[i_] == U'"') {
          text += c;
          ++i_;
          continue;
        }
        break;
      }
      text += c;
    }
    el.Tekst = s_.substr(start, i_ - start);
    el.Values.emplace_back(Utf8(text));
    return el;
  }

  const std::u32string& s_;
  const TFormulaNumberFormat& fs_;
  std::size_t i_ = 0;
};

// ------------------------------------------------------------- evaluation

TFormulaError TooLarge(const std::u32string& what, int pos) {
  return {fpe_FloatError, "Zbyt duża liczba " + Quoted(what) + ".", pos};
}

TFormulaError DifferentTypes(int pos) {
  return {fpe_WrongTypes, "Wystąpiły różne typy składników.", pos};
}

// The texts of elements that passes have joined, kept as a tree of joins so
// that joining costs the same however long the texts grow; a text is spelt
// out only for an error message.
class TJoinedTexts {
 public:
  // The element's own text, or the join it stands for.
  std::u32string Text(const TSkladnikWzoru& e) const {
    if (e.textNode < 0) return e.Tekst;
    std::u32string out;
    // Joins nest as deep as an expression is long: spelt out without recursion.
    std::vector<int> pending{e.textNode};
    while (!pending.empty()) {
      const TNode& n = nodes_[static_cast<std::size_t>(pending.back())];
      pending.pop_back();
      if (n.left < 0) {
        out += n.leaf;
        continue;
      }
      // The right side goes on the stack first, so the left side is taken off first and the text
      // comes out in reading order.
      pending.push_back(n.right);
      pending.push_back(n.left);
    }
    return out;
  }

  // The node of `a`'s text followed by `b`'s.
  int Join(const TSkladnikWzoru& a, const TSkladnikWzoru& b) { return Join(Node(a), Node(b)); }
  // Nodes refer to each other by index, because the vector may move its contents as it grows.
  int Join(int left, int right) {
    nodes_.push_back(TNode{{}, left, right});
    return static_cast<int>(nodes_.size()) - 1;
  }
  int Node(const TSkladnikWzoru& e) {
    if (e.textNode >= 0) return e.textNode;
    nodes_.push_back(TNode{e.Tekst, -1, -1});
    return static_cast<int>(nodes_.size()) - 1;
  }

 private:
  struct TNode {
    std::u32string leaf;
    int left;
    int right;
  };
  std::vector<TNode> nodes_;
};

// A real result that is not finite overflowed.
template <typename What>
TFormulaValue CheckedReal(long double r, const What& what, int pos) {
  // The text is passed as a callable and spelt out only on failure, so a successful calculation
  // does not pay for building it.
  if (!std::isfinite(r)) throw TooLarge(what(), pos);
  return r;
}

template <typename What>
TFormulaValue Product(const TFormulaValue& a, const TFormulaValue& b, const What& what, int pos) {
  // Two integers give an integer, and a product outside 64 bits is an error rather than a switch
  // to a real. With a real on either side the product is real.
  if (IsInteger(a) && IsInteger(b)) {
    std::int64_t r;
    if (__builtin_mul_overflow(std::get<std::int64_t>(a), std::get<std::int64_t>(b), &r))
      throw TooLarge(what(), pos);
    return r;
  }
  return CheckedReal(NumberAsReal(a) * NumberAsReal(b), what, pos);
}

// Each pass reads the elements of a part once and writes the elements it
// leaves into a new list: an operator folds with the element written last
// and the one it reads next, so no pass moves the rest of the part.
class TEvaluator {
 public:
  explicit TEvaluator(TKelt2LIBFormulaParse& parser, const TFormulaNumberFormat& fs)
      : parser_(parser), fs_(fs) {}

  // The order of the passes sets the precedence. Implied products come before written ones, so
  // 6/2(3) first makes 2(3) = 6 and then 6/6 = 1. Numbers must precede Symbols and both must
  // precede the products, since they settle the signs that stand between an operator and its
  // operand.
  TFormulaValues EvaluatePart(TCzesc& p) {
    for (TSkladnikWzoru& e : p) {
      if (e.typ != sw_Nawias) continue;
      for (TCzesc& inner : e.parts) {
        TFormulaValues values = EvaluatePart(inner);
        // The values of all parts of a bracket go into one flat list, so "(1;2)" holds 1 and 2.
        // That list serves as a function's parameters.
        for (TFormulaValue& v : values) e.Values.push_back(std::move(v));
      }
      e.parts.clear();
    }
    Numbers(p);
    Symbols(p);
    ImpliedProducts(p);
    Products(p);
    TFormulaValues result = Sum(p);
    Comparisons(p, result);
    return result;
  }

 private:
  std::u32string Text(const TSkladnikWzoru& e) const { return texts_.Text(e); }

  TFormulaError WrongType(const TSkladnikWzoru& e) const {
    return {fpe_WrongType,
            "Składnik " + Quoted(Text(e)) + " jest niewłaściwego typu - oczekiwano liczby.",
            e.txPos};
  }

  TFormulaValue Negated(const TFormulaValue& v, const TSkladnikWzoru& e) const {
    if (const auto* i = std::get_if<std::int64_t>(&v)) {
      // The smallest 64-bit integer has no positive counterpart, so negating it would overflow.
      if (*i == std::numeric_limits<std::int64_t>::min()) throw TooLarge(Text(e), e.txPos);
      return -*i;
    }
    if (const auto* r = std::get_if<long double>(&v)) return -*r;
    throw WrongType(e);
  }

  // The one number an operand of a product or quotient must hold.
  const TFormulaValue& SingleNumber(const TSkladnikWzoru& e) const {
    if (e.typ == sw_ZnakMatematyczny || e.Values.size() != 1 || !IsNumber(e.Values[0]))
      throw WrongType(e);
    return e.Values[0];
  }

  // Settles the signs before each number and converts it.
  void Numbers(TCzesc& p) {
    TCzesc out;
    out.reserve(p.size());
    for (TSkladnikWzoru& e : p) {
      if (IsNumberElement(e)) {
        // In a run of signs before the number all but the last go, each
        // minus negating the number; the last stays as the operator.
        std::size_t run = 0;
        while (run < out.size() && IsOperator(out[out.size() - 1 - run], U"+-")) ++run;
        // In 5--3 the first minus turns 3 into -3 and is removed, while the second stays as the
        // operator, so Sum later computes 5 - (-3) = 8.
        if (run >= 2) {
          const std::size_t first = out.size() - run;
          for (std::size_t k = first; k + 1 < out.size(); ++k) {
            if (out[k].Tekst[0] == U'-') e.negative = !e.negative;
            e.znakMat = out[k].Tekst[0];
          }
          out.erase(out.begin() + static_cast<std::ptrdiff_t>(first),
                    out.end() - 1);  // the run's last sign stays
        }
        const std::size_t n = out.size();
        // A sign right after a multiplying or dividing operator belongs to the number, otherwise
        // Products would find the sign as its right operand. In 2*-3 the minus is taken off the
        // list and the number becomes -3.
        if (n >= 2 && IsOperator(out[n - 1], U"+-") && IsOperator(out[n - 2], U"*/:")) {
          if (out[n - 1].Tekst[0] == U'-') e.negative = !e.negative;
          e.znakMat = out[n - 1].Tekst[0];
          out.pop_back();
        }
        Convert(e);
      }
      out.push_back(std::move(e));
    }
    p = std::move(out);
  }

  // The minus is put before the digits instead of negating afterwards, so that
  // -9223372036854775808 can be read after an operator, as in 1*-9223372036854775808, although its
  // positive form does not fit.
  void Convert(TSkladnikWzoru& e) {
    std::string digits = e.negative ? "-" : "";
    int separators = 0;
    for (char32_t c : e.Tekst) {
      if (fs_.ThousandSeparator != 0 && c == fs_.ThousandSeparator) continue;
      if (e.typ == sw_LiczbaZmiennoprzecinkowa && c == fs_.DecimalSeparator) {
        ++separators;
        digits += '.';
      } else if (c < 0x80) {
        digits += static_cast<char>(c);
      } else {
        digits += '?';  // fails the conversion below
      }
    }
    const char* first = digits.data();
    const char* last = first + digits.size();
    if (e.typ == sw_LiczbaZmiennoprzecinkowa) {
      if (separators > 1)
        throw TFormulaError{
            fpe_TooManyDecimalSeparators,
            "W liczbie " + Utf8(e.Tekst) + " wpisano zbyt dużo znaków dziesiętnych.", e.txPos};
      long double r = 0;
      auto res = std::from_chars(first, last, r, std::chars_format::fixed);
      // The conversion must use up the whole text; a stray character that stops it early is
      // refused with the same error as a number out of range.
      if (res.ec != std::errc() || res.ptr != last || !std::isfinite(r))
        throw TooLarge(e.Tekst, e.txPos);
      e.Values.assign(1, r);
    } else {
      std::int64_t n = 0;
      auto res = std::from_chars(first, last, n);
      if (res.ec != std::errc() || res.ptr != last) throw TooLarge(e.Tekst, e.txPos);
      e.Values.assign(1, n);
    }
  }

  // Replaces each symbol, together with a bracket right after it, by its values. The parser's
  // handler is asked first and the registered math functions only if it declines, so a handler can
  // take over a built-in name.
  void Symbols(TCzesc& p) {
    TCzesc out;
    out.reserve(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
      TSkladnikWzoru& e = p[i];
      if (e.typ != sw_Funkcja) {
        out.push_back(std::move(e));
        continue;
      }
      // Every sign before the symbol is its own: 2 - x adds minus x.
      bool negative = false;
      // In 2--x both signs are removed and x keeps its value. The remembered sign then tells
      // ImpliedProducts that 2 and x are to be added, not multiplied.
      while (!out.empty() && IsOperator(out.back(), U"+-")) {
        if (out.back().Tekst[0] == U'-') negative = !negative;
        e.znakMat = out.back().Tekst[0];
        out.pop_back();
      }
      const bool hasBracket = i + 1 < p.size() && p[i + 1].typ == sw_Nawias;
      const TFormulaValues noParams;
      // The parameters are a reference into the bracket element, which must stay in place until
      // the call and its error messages are done.
      const TFormulaValues& params = hasBracket ? p[i + 1].Values : noParams;
      const std::string phrase = Utf8(e.Tekst);
      TFormulaValues values;
      bool handled = false;
      try {
        // Only one handler is consulted: when the extended one is set, the simple one is not
        // called, even if the extended one leaves the symbol unhandled.
        if (parser_.OnGetValueExt) {
          parser_.OnGetValueExt(parser_, phrase, params, values, handled);
        } else if (parser_.OnGetValue) {
          TFormulaValue value{std::int64_t{0}};
          parser_.OnGetValue(parser_, phrase, params, value, handled);
          if (handled) values.assign(1, std::move(value));
        }
      } catch (...) {
        // Whatever the handler throws is replaced by a formula error, so the caller gets an error
        // code and a position instead of a foreign exception.
        throw TFormulaError{fpe_MathFunctionErr, "Błąd obliczeń w " + Quoted(e.Tekst) + ".",
                            e.txPos};
      }
      if (!handled) {
        TKelt2LIBMathFunction* fn = FindMathFunction(phrase);
        if (fn == nullptr)
          throw TFormulaError{fpe_unknownSymbol,
                              "Wystąpił nieznany symbol " + Quoted(e.Tekst) + ".", e.txPos};
        try {
          if (hasBracket) fn->SetParams(params);
          values = fn->ResultArray();
        } catch (...) {
          const std::u32string call = e.Tekst + (hasBracket ? Text(p[i + 1]) : U"");
          throw TFormulaError{fpe_MathFunctionErr, "Błąd obliczeń w " + Quoted(call) + ".",
                              e.txPos};
        }
        if (fn->FErrorCode != fpe_none)
          throw TFormulaError{fn->FErrorCode, fn->FErrorText, e.txPos};
      }
      // The sign applies to every value of the symbol, and a text or boolean among them raises the
      // wrong type error.
      if (negative)
        for (TFormulaValue& v : values) v = Negated(v, e);
      e.Values = std::move(values);
      if (hasBracket) {
        // The name and its bracket become one text, so later messages quote the whole call, and
        // the bracket is skipped as already used.
        e.textNode = texts_.Join(e, p[i + 1]);
        ++i;
      }
      out.push_back(std::move(e));
    }
    p = std::move(out);
  }

  // Multiplies neighbours that have no operator between them, such as 2(3), 2x or (2)(3).
  void ImpliedProducts(TCzesc& p) {
    TCzesc out;
    out.reserve(p.size());
    for (TSkladnikWzoru& b : p) {
      if (out.empty()) {
        out.push_back(std::move(b));
        continue;
      }
      TSkladnikWzoru& a = out.back();
      const bool join =
          b.znakMat == 0 && ((a.typ == sw_Nawias &&
                              (IsNumberElement(b) || b.typ == sw_Funkcja || b.typ == sw_Nawias)) ||
                             ((IsNumberElement(a) || a.typ == sw_Nawias) &&
                              (b.typ == sw_Funkcja || b.typ == sw_Nawias)));
      if (!join) {
        out.push_back(std::move(b));
        continue;
      }
      TSkladnikWzoru joined;
      // The product counts as a bracket, so it can go on multiplying: 2(3)(4) becomes 6 and then
      // 24.
      joined.typ = sw_Nawias;
      joined.textNode = texts_.Join(a, b);
      joined.txPos = a.txPos;
      joined.znakMat = a.znakMat;
      joined.Values.assign(
          1, Product(
                 SingleNumber(a), SingleNumber(b), [&] { return Text(joined); }, a.txPos));
      a = std::move(joined);
    }
    p = std::move(out);
  }

  // Must run before the neighbours are touched: it guarantees that there is an element on either
  // side of the operator.
  static void CheckOperatorPlace(const TSkladnikWzoru& op, bool first, bool last) {
    if (first || last)
      throw TFormulaError{fpe_WrongPlaceMark,
                          "Znak " + Quoted(op.Tekst) + " jest na niewłaściwym miejscu", op.txPos};
  }

  // Folds from left to right, so 8/2*3 is 4*3 = 12. Both "/" and ":" divide, and a quotient is a
  // real even when it comes out whole, as in 6/2.
  void Products(TCzesc& p) {
    TCzesc out;
    out.reserve(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
      if (!IsOperator(p[i], U"*/:")) {
        out.push_back(std::move(p[i]));
        continue;
      }
      CheckOperatorPlace(p[i], out.empty(), i + 1 == p.size());
      TSkladnikWzoru& left = out.back();
      const TSkladnikWzoru& op = p[i];
      const TSkladnikWzoru& right = p[i + 1];
      const TFormulaValue& l = SingleNumber(left);
      const TFormulaValue& r = SingleNumber(right);
      TSkladnikWzoru result;
      result.textNode = texts_.Join(texts_.Join(left, op), texts_.Node(right));
      result.txPos = left.txPos;
      result.znakMat = left.znakMat;
      const auto what = [&] { return Text(result); };
      TFormulaValue v;
      if (op.Tekst[0] == U'*') {
        v = Product(l, r, what, result.txPos);
      } else {
        const long double divisor = NumberAsReal(r);
        if (divisor == 0)
          throw TFormulaError{fpe_divideByZero, "Wystąpiło dzielenie przez zero.", op.txPos};
        v = CheckedReal(NumberAsReal(l) / divisor, what, result.txPos);
      }
      result.typ = IsInteger(v) ? sw_LiczbaCalkowita : sw_LiczbaZmiennoprzecinkowa;
      result.Values.assign(1, std::move(v));
      // The operand references point into the left element, so it may be overwritten only after
      // the value has been computed.
      left = std::move(result);
      ++i;  // the right operand is folded in
    }
    p = std::move(out);
  }

  // Adds numbers or joins texts from left to right. Minus signs toggle a flag that is cleared
  // after each operand. Integers stay integers until a real joins in, and an integer overflow is
  // an error. A boolean is accepted only as the sole operand, and a part without operands gives an
  // empty list.
  TFormulaValues Sum(const TCzesc& p) const {
    std::optional<TFormulaValue> result;
    bool minus = false;
    for (const TSkladnikWzoru& e : p) {
      if (e.typ == sw_ZnakMatematyczny) {
        if (e.Tekst[0] == U'-') minus = !minus;
        continue;
      }
      if (e.Values.size() != 1) {
        // A lone element hands on its values unchanged, however many there are, which is how
        // "(1;2)" returns two results.
        if (p.size() == 1) return e.Values;
        throw DifferentTypes(e.txPos);
      }
      const TFormulaValue& v = e.Values[0];
      if (IsText(v)) {
        if (!result) {
          result = v;
        } else if (IsText(*result)) {
          if (minus) throw TFormulaError{fpe_SubtractText, "Tekstów nie można odejmować.", e.txPos};
          std::get<std::string>(*result) += std::get<std::string>(v);
        } else {
          throw DifferentTypes(e.txPos);
        }
      } else if (IsNumber(v)) {
        const TFormulaValue signedValue = minus ? Negated(v, e) : v;
        if (!result) {
          result = signedValue;
        } else if (IsInteger(*result) && IsInteger(signedValue)) {
          std::int64_t sum;
          if (__builtin_add_overflow(std::get<std::int64_t>(*result),
                                     std::get<std::int64_t>(signedValue), &sum))
            throw TooLarge(Text(e), e.txPos);
          result = sum;
        } else if (IsNumber(*result)) {
          result = CheckedReal(
              NumberAsReal(*result) + NumberAsReal(signedValue), [&] { return Text(e); }, e.txPos);
        } else {
          throw DifferentTypes(e.txPos);
        }
      } else {
        if (result || minus) throw DifferentTypes(e.txPos);
        result = v;
      }
      minus = false;
    }
    return result ? TFormulaValues{*result} : TFormulaValues{};
  }

  // Replaces `result` by the last comparison's outcome, when there is one.
  void Comparisons(TCzesc& p, TFormulaValues& result) {
    TCzesc out;
    out.reserve(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
      if (!IsOperator(p[i], U"<=>")) {
        out.push_back(std::move(p[i]));
        continue;
      }
      const TSkladnikWzoru& op = p[i];
      CheckOperatorPlace(op, out.empty(), i + 1 == p.size());
      TSkladnikWzoru& le = out.back();
      const TSkladnikWzoru& re = p[i + 1];
      if (le.typ == sw_ZnakMatematyczny || re.typ == sw_ZnakMatematyczny || le.Values.size() != 1 ||
          re.Values.size() != 1)
        throw DifferentTypes(op.txPos);
      const TFormulaValue& l = le.Values[0];
      const TFormulaValue& r = re.Values[0];
      int order;
      if (IsNumber(l) && IsNumber(r)) {
        const long double a = NumberAsReal(l), b = NumberAsReal(r);
        order = a < b ? -1 : (a > b ? 1 : 0);
      } else if (IsText(l) && IsText(r)) {
        // Texts are compared byte by byte, which for UTF-8 means code point order: upper and lower
        // case differ, "Z" comes before "a", and no language's alphabet is applied.
        const int c = std::get<std::string>(l).compare(std::get<std::string>(r));
        order = c < 0 ? -1 : (c > 0 ? 1 : 0);
      } else if (IsBoolean(l) && IsBoolean(r)) {
        order = static_cast<int>(std::get<bool>(l)) - static_cast<int>(std::get<bool>(r));
      } else {
        throw DifferentTypes(op.txPos);
      }
      const char32_t c = op.Tekst[0];
      const bool outcome = c == U'<' ? order < 0 : (c == U'=' ? order == 0 : order > 0);
      TSkladnikWzoru outcomeElement;
      outcomeElement.typ = sw_Boolean;
      outcomeElement.textNode = texts_.Join(texts_.Join(le, op), texts_.Node(re));
      outcomeElement.txPos = le.txPos;
      outcomeElement.Values.assign(1, outcome);
      le = std::move(outcomeElement);
      result.assign(1, outcome);
      ++i;  // the right operand is folded in
    }
    p = std::move(out);
  }

  TKelt2LIBFormulaParse& parser_;
  const TFormulaNumberFormat& fs_;
  TJoinedTexts texts_;
};

// Working on code points lets the reader compare single characters and makes error positions count
// characters instead of bytes.
std::u32string Decode(const std::string& text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const vaxo::Utf8Char c = vaxo::DecodeUtf8(text, pos);
    out += c.code_point;
    pos += c.length;
  }
  return out;
}

}  // namespace

TKelt2LIBFormulaParse::TKelt2LIBFormulaParse() {
  // A static initializer runs once, so creating further parsers does not register the functions
  // again.
  static const bool registered = [] {
    RegisterMathFunctions(
        {MathFunctionClass<TKelt2LIB_sqrt>(), MathFunctionClass<TKelt2LIB_sqr>()});
    return true;
  }();
  (void)registered;
}

// Nothing is calculated here. The outcome is kept from the first request until the next call of
// this method, so a handler must be set before that request; changing it later does not renew the
// result.
void TKelt2LIBFormulaParse::SetFormula(std::string formula) {
  FFormula = std::move(formula);
  FCalculated = false;
  FErrorCode = fpe_none;
  // Released rather than emptied: the shared parser lives as long as the
  // program and should not keep the memory of its largest expression.
  FErrorText = std::string();
  FResults = TFormulaValues();
}

void TKelt2LIBFormulaParse::Calculate() {
  // Set before the work starts, so a formula that fails is not evaluated again each time its
  // result or error is requested.
  FCalculated = true;
  FErrorCode = fpe_none;
  FErrorText.clear();
  FResults.clear();
  try {
    const std::u32string text = Decode(FFormula);
    TCzesc top = TReader(text, FS).ReadTop();
    FResults = TEvaluator(*this, FS).EvaluatePart(top);
  } catch (const TFormulaError& e) {
    FResults.clear();
    FErrorCode = e.code;
    FErrorText = e.text;
    FErrorPos = e.pos;
  }
}

const TFormulaValues& TKelt2LIBFormulaParse::Results() {
  if (!FCalculated) Calculate();
  return FResults;
}

// Gives the first value only. The answer is 0 for an empty result, a failed formula and a value
// that is not a number, so the caller needs ErrorCode to tell these from a real zero. The wrong
// result type is recorded here alone and does not show before this call.
long double TKelt2LIBFormulaParse::ResultValue() {
  const TFormulaValues& results = Results();
  if (results.empty()) return 0;
  if (IsNumber(results.front())) return NumberAsReal(results.front());
  FErrorCode = fpe_ResultWrongType;
  FErrorText = "Niewłaściwy typ wyniku.";
  return 0;
}

TKelt2LIBFormulaParseError TKelt2LIBFormulaParse::ErrorCode() {
  if (!FCalculated) Calculate();
  return FErrorCode;
}

const std::string& TKelt2LIBFormulaParse::ErrorText() {
  if (!FCalculated) Calculate();
  return FErrorText;
}

// The one instance holds a single formula and its outcome, so the next SetFormula discards what an
// earlier caller could still have read, including references to its results.
TKelt2LIBFormulaParse& FormulaParser() {
  static TKelt2LIBFormulaParse shared;
  static const bool formatted = [] {
    // The point is fixed as the decimal separator and 0 turns thousand separators off, so formulas
    // read the same whatever the user's number format.
    shared.SetInternalDecimalSeparator(U'.');
    shared.SetInternalThousandSeparator(0);
    return true;
  }();
  (void)formatted;
  return shared;
}

long double EvaluateFormula(const std::string& text, TKelt2LIBGetValueEvent onGetValue) {
  TKelt2LIBFormulaParse& parser = FormulaParser();
  // The shared parser outlives this call, so the handler, which may refer to the caller's locals,
  // is removed on return and also when an exception passes through.
  struct ClearHandler {
    TKelt2LIBFormulaParse& p;
    ~ClearHandler() { p.OnGetValue = nullptr; }
  } clear{parser};
  parser.OnGetValue = std::move(onGetValue);
  parser.SetFormula(text);
  // The calculation happens here, while the handler is still set. Its error code and text stay
  // readable from the shared parser afterwards without another evaluation.
  return parser.ResultValue();
}

}  // namespace app
