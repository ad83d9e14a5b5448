/*
 * Parses the object/end text form of a component tree by recursive descent over one string view.
 * ReadFMXText builds a TReader for a single pass: Read takes the root through ReadObject, which
 * calls itself for nested objects and hands each property's right side to ReadValue, which picks a
 * reader by the first character. These methods share a cursor, a line counter and a latched first
 * failure, and return null or false so that callers unwind. Unknown nested classes and refused
 * properties are only counted, while a syntax error discards the tree.
 */
#include "app/modules/fmx/fmx_text_reader.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "shared/utf8.h"

namespace app::fmx {
namespace {

// Deeper nesting than any drawn editor has; it keeps a damaged text from
// exhausting the stack.
constexpr int kMaxDepth = 64;

bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Keywords compare without regard to case, so OBJECT and End are accepted. The empty view that
// PeekIdent returns for no identifier matches no keyword, because the lengths differ.
bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

void AppendUtf16(std::u16string& out, char32_t cp) {
  // Beyond the basic plane a code point needs two units: U+1F600 less 0x10000 is 0xF600, whose
  // upper ten bits 0x3D give 0xD83D and lower ten 0x200 give 0xDE00.
  if (cp >= 0x10000) {
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  } else {
    out.push_back(static_cast<char16_t>(cp));
  }
}

// Holds only a view, so the text must outlive the reader. Nothing resets the state after Read, so
// one reader serves one text.
class TReader {
 public:
  explicit TReader(std::string_view text) : s(text) {}

  TFMXReadResult Read() {
    TFMXReadResult result;
    SkipSpace();
    std::unique_ptr<TFMXControl> root = ReadObject(0, result);
    if (!failed) {
      SkipSpace();
      if (pos < s.size()) Fail("text after the root object's end");
    }
    // A null root without a failure means the text was read to its end but its outermost class is
    // unknown; with no control to return, that too becomes an error.
    if (!failed && !root) Fail("the root object is of no known class");
    if (failed) {
      result.Error = "FMX line " + std::to_string(line) + ": " + error;
      return result;
    }
    root->RepareTabOrder();
    result.Root = std::move(root);
    return result;
  }

 private:
  void Fail(const std::string& message) {
    // Later failures can come from callers unwinding, so the first message, closest to the cause,
    // is the one kept.
    if (failed) return;
    failed = true;
    error = message;
  }

  bool AtEnd() const { return pos >= s.size(); }
  char Peek() const { return AtEnd() ? '\0' : s[pos]; }

  void SkipSpace() {
    while (!AtEnd()) {
      const char c = s[pos];
      if (c == '\n') ++line;
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
        ++pos;
      else
        break;
    }
  }

  // An identifier at the current place, not taken.
  std::string_view PeekIdent() const {
    if (AtEnd() || !IsIdentStart(s[pos])) return {};
    std::size_t end = pos + 1;
    while (end < s.size() && IsIdentChar(s[end])) ++end;
    return s.substr(pos, end - pos);
  }

  std::string_view TakeIdent() {
    const std::string_view id = PeekIdent();
    if (id.empty()) Fail("a name expected");
    pos += id.size();
    return id;
  }

  bool Expect(char c) {
    SkipSpace();
    if (Peek() != c) {
      Fail(std::string("'") + c + "' expected");
      return false;
    }
    ++pos;
    return true;
  }

  static bool IsObjectWord(std::string_view id) {
    return SameWord(id, "object") || SameWord(id, "inherited") || SameWord(id, "inline");
  }

  // One object and everything nested in it; none when its class is not
  // known (then all of it was read and dropped).
  std::unique_ptr<TFMXControl> ReadObject(int depth, TFMXReadResult& result) {
    if (depth > kMaxDepth) {
      Fail("objects nested too deeply");
      return nullptr;
    }
    if (!IsObjectWord(TakeIdent())) {
      Fail("'object' expected");
      return nullptr;
    }
    SkipSpace();
    // Either "Name: Class" or a bare class: the first word is taken as the class until a ':' shows
    // that it was the name.
    std::string_view first = TakeIdent();
    std::string_view className = first;
    std::string name;
    SkipSpace();
    if (Peek() == ':') {
      ++pos;
      SkipSpace();
      name = std::string(first);
      className = TakeIdent();
      SkipSpace();
    }
    if (Peek() == '[') {  // the index of an inherited object
      ++pos;
      SkipSpace();
      TFMXValue ignored;
      if (!ReadNumber(ignored)) return nullptr;
      if (!Expect(']')) return nullptr;
    }
    if (failed) return nullptr;
    // An unknown class gives null, yet the loop goes on, since the nested text must be parsed to
    // find the matching "end".
    std::unique_ptr<TFMXControl> control = CreateFMXControl(className);
    if (control) control->Name = name;
    for (;;) {
      SkipSpace();
      if (failed) return nullptr;
      if (AtEnd()) {
        Fail("'end' expected before the end of the text");
        return nullptr;
      }
      const std::string_view id = PeekIdent();
      if (SameWord(id, "end")) {
        pos += id.size();
        break;
      }
      if (IsObjectWord(id)) {
        std::unique_ptr<TFMXControl> child = ReadObject(depth + 1, result);
        // Null has two meanings, so failed is tested first; after that test null means an unknown
        // class. A known child under an unknown parent is freed here without being counted.
        if (failed) return nullptr;
        if (!child)
          ++result.SkippedObjects;
        else if (control)
          TFMXControl::AdoptChild(*control, std::move(child));
        continue;
      }
      std::vector<std::string_view> path;
      if (!ReadPath(path)) return nullptr;
      if (!Expect('=')) return nullptr;
      SkipSpace();
      TFMXValue value;
      // Objects and values share one depth count, so a list inside a deeply nested object reaches
      // the limit sooner.
      if (!ReadValue(value, depth + 1)) return nullptr;
      // A refused property is counted and reading goes on; the properties of an unknown class are
      // not counted.
      if (control && !control->SetProperty(path, value)) ++result.SkippedProperties;
    }
    return control;
  }

  bool ReadPath(std::vector<std::string_view>& path) {
    for (;;) {
      const std::string_view id = TakeIdent();
      if (failed) return false;
      path.push_back(id);
      if (Peek() != '.') return true;
      ++pos;
    }
  }

  bool ReadValue(TFMXValue& v, int depth) {
    if (depth > kMaxDepth) {
      Fail("values nested too deeply");
      return false;
    }
    const char c = Peek();
    if (c == '\'' || c == '#') return ReadString(v);
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '$')
      return ReadNumber(v);
    if (IsIdentStart(c)) {
      v.Kind = TFMXValue::Ident;
      std::string text(TakeIdent());
      while (Peek() == '.' && pos + 1 < s.size() && IsIdentStart(s[pos + 1])) {
        ++pos;
        text += '.';
        text += TakeIdent();
      }
      v.Text = std::move(text);
      return !failed;
    }
    if (c == '[') return ReadSet(v);
    if (c == '(') return ReadList(v, depth);
    if (c == '{') return ReadBinary(v);
    if (c == '<') return ReadCollection(v, depth);
    Fail(AtEnd() ? "a value expected before the end of the text" : "a value expected");
    return false;
  }

  bool ReadNumber(TFMXValue& v) {
    const std::size_t start = pos;
    bool negative = false;
    if (Peek() == '-' || Peek() == '+') {
      negative = Peek() == '-';
      ++pos;
    }
    if (Peek() == '$') {
      ++pos;
      std::uint64_t n = 0;
      std::size_t digits = 0;
      while (!AtEnd() && std::isxdigit(static_cast<unsigned char>(s[pos]))) {
        // Tested before the shift, so the multiplication by 16 cannot wrap. $7FFFFFFFFFFFFFFF
        // passes, while $8000000000000000 gets through this test and is refused after the loop as
        // above the signed range.
        if (n > (std::numeric_limits<std::uint64_t>::max() >> 4)) {
          Fail("a number too large");
          return false;
        }
        const char d = s[pos++];
        n = n * 16 + static_cast<std::uint64_t>(std::isdigit(static_cast<unsigned char>(d))
                                                    ? d - '0'
                                                    : std::tolower(d) - 'a' + 10);
        ++digits;
      }
      if (digits == 0 || n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        Fail("a hexadecimal number expected");
        return false;
      }
      v.Kind = TFMXValue::Integer;
      v.Int = negative ? -static_cast<std::int64_t>(n) : static_cast<std::int64_t>(n);
      return true;
    }
    std::size_t digits = 0;
    bool real = false;
    while (!AtEnd() && std::isdigit(static_cast<unsigned char>(s[pos]))) ++pos, ++digits;
    // The point counts only with a digit after it, and digits holds just the whole part: 1.5 is
    // real, 5. stops before the point, and -.5 is refused.
    if (Peek() == '.' && pos + 1 < s.size() &&
        std::isdigit(static_cast<unsigned char>(s[pos + 1]))) {
      real = true;
      ++pos;
      while (!AtEnd() && std::isdigit(static_cast<unsigned char>(s[pos]))) ++pos;
    }
    if (digits > 0 && (Peek() == 'e' || Peek() == 'E')) {
      // A trial index looks past the sign first; without a digit there, as in 2e, pos stays before
      // the e and the 2 is read as an integer.
      std::size_t e = pos + 1;
      if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
      if (e < s.size() && std::isdigit(static_cast<unsigned char>(s[e]))) {
        real = true;
        pos = e;
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(s[pos]))) ++pos;
      }
    }
    if (digits == 0) {
      Fail("a number expected");
      return false;
    }
    const std::string text(s.substr(start, pos - start));
    // strtoll does not clear errno, so a stale value would look like an overflow.
    // 9223372036854775808 sets it and goes on to strtod as a Float.
    errno = 0;
    if (!real) {
      char* end = nullptr;
      const long long n = std::strtoll(text.c_str(), &end, 10);
      if (errno == 0) {
        v.Kind = TFMXValue::Integer;
        v.Int = n;
        return true;
      }
      errno = 0;  // beyond 64 bits: kept as a real
    }
    char* end = nullptr;
    const double d = std::strtod(text.c_str(), &end);
    v.Kind = TFMXValue::Float;
    v.Real = d;
    return true;
  }

  // Quoted parts and #character codes, joined; "+" continues on the next
  // line.
  bool ReadString(TFMXValue& v) {
    // Collected as UTF-16 because a # code is one 16-bit unit: a surrogate pair written as two
    // codes ends up side by side before the conversion to UTF-8.
    std::u16string text;
    for (;;) {
      const char c = Peek();
      if (c == '\'') {
        ++pos;
        for (;;) {
          if (AtEnd() || s[pos] == '\n' || s[pos] == '\r') {
            Fail("a string not closed on its line");
            return false;
          }
          if (s[pos] == '\'') {
            // A doubled quote stands for one: 'It''s' gives It's, and the scan goes on inside the
            // same part.
            if (pos + 1 < s.size() && s[pos + 1] == '\'') {
              text.push_back(u'\'');
              pos += 2;
              continue;
            }
            ++pos;
            break;
          }
          const vaxo::Utf8Char ch = vaxo::DecodeUtf8(s, pos);
          AppendUtf16(text, ch.code_point);
          pos += ch.length;
        }
      } else if (c == '#') {
        ++pos;
        TFMXValue code;
        // Checked before ReadNumber, which would also accept a sign; so #-5 is refused while #13
        // and #$0D pass.
        if (Peek() != '$' && !std::isdigit(static_cast<unsigned char>(Peek()))) {
          Fail("a character code expected after '#'");
          return false;
        }
        if (!ReadNumber(code) || code.Kind != TFMXValue::Integer || code.Int < 0 ||
            code.Int > 0xFFFF) {
          Fail("a character code out of range");
          return false;
        }
        text.push_back(static_cast<char16_t>(code.Int));
      } else {
        // A "+" joins the next line's part.
        const std::size_t save = pos;
        const int saveLine = line;
        SkipSpace();
        if (Peek() == '+') {
          ++pos;
          SkipSpace();
          if (Peek() == '\'' || Peek() == '#') continue;
          Fail("a string expected after '+'");
          return false;
        }
        // No "+" follows, so the string ended before the skipped space. Cursor and line go back
        // together; otherwise the caller would count the same newlines twice.
        pos = save;
        line = saveLine;
        break;
      }
    }
    v.Kind = TFMXValue::String;
    v.Text = vaxo::Utf16ToUtf8(text);
    return true;
  }

  bool ReadSet(TFMXValue& v) {
    ++pos;  // [
    v.Kind = TFMXValue::Set;
    SkipSpace();
    if (Peek() == ']') {
      ++pos;
      return true;
    }
    for (;;) {
      SkipSpace();
      TFMXValue member;
      // After a comma a member must follow: for a ']' there ReadNumber fails, so [a,] is an error
      // while [] was accepted above.
      if (IsIdentStart(Peek())) {
        v.Members.emplace_back(TakeIdent());
      } else if (ReadNumber(member)) {
        v.Members.push_back(std::to_string(member.Int));
      } else {
        return false;
      }
      SkipSpace();
      if (Peek() == ',') {
        ++pos;
        continue;
      }
      return Expect(']');
    }
  }

  bool ReadList(TFMXValue& v, int depth) {
    ++pos;  // (
    v.Kind = TFMXValue::List;
    for (;;) {
      SkipSpace();
      if (Peek() == ')') {
        ++pos;
        return true;
      }
      TFMXValue item;
      if (!ReadValue(item, depth + 1)) return false;
      // Items need no separator but space. One that is neither string nor name leaves an empty
      // entry, so ('a' 5 'b') still has three members in their places.
      v.Members.push_back(item.Kind == TFMXValue::String || item.Kind == TFMXValue::Ident
                              ? item.Text
                              : std::string());
    }
  }

  bool ReadBinary(TFMXValue& v) {
    ++pos;  // {
    v.Kind = TFMXValue::Binary;
    for (;;) {
      SkipSpace();
      if (AtEnd()) {
        Fail("'}' expected before the end of the text");
        return false;
      }
      if (s[pos] == '}') {
        ++pos;
        return true;
      }
      if (!std::isxdigit(static_cast<unsigned char>(s[pos]))) {
        Fail("a hexadecimal digit expected");
        return false;
      }
      // The digits stay as text, with the space and line breaks between them dropped.
      v.Text += s[pos++];
    }
  }

  // Items are parsed just to reach the closing '>': their values go to a discarded variable, and
  // the caller gets a Collection without contents.
  bool ReadCollection(TFMXValue& v, int depth) {
    ++pos;  // <
    v.Kind = TFMXValue::Collection;
    for (;;) {
      SkipSpace();
      if (Peek() == '>') {
        ++pos;
        return true;
      }
      if (!SameWord(TakeIdent(), "item")) {
        Fail("'item' expected");
        return false;
      }
      for (;;) {
        SkipSpace();
        if (failed) return false;
        if (SameWord(PeekIdent(), "end")) {
          pos += 3;
          break;
        }
        std::vector<std::string_view> path;
        if (!ReadPath(path) || !Expect('=')) return false;
        SkipSpace();
        TFMXValue ignored;
        if (!ReadValue(ignored, depth + 1)) return false;
      }
    }
  }

  std::string_view s;
  std::size_t pos = 0;
  int line = 1;
  bool failed = false;
  std::string error;
};

}  // namespace

TFMXReadResult ReadFMXText(std::string_view text) { return TReader(text).Read(); }

}  // namespace app::fmx
