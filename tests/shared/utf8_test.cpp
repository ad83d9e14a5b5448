#include "shared/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vaxo {
namespace {

TEST(Utf8, DecodesWellFormedSequencesAtTheirBoundaries) {
  struct Case {
    std::string bytes;
    char32_t code_point;
  };
  const std::vector<Case> cases = {
      {"A", U'A'},
      {"\x7F", 0x7F},
      {"\xC2\x80", 0x80},
      {"ą", U'ą'},
      {"\xDF\xBF", 0x7FF},
      {"\xE0\xA0\x80", 0x800},
      {"€", U'€'},
      {"\xED\x9F\xBF", 0xD7FF},
      {"\xEE\x80\x80", 0xE000},
      {"\xEF\xBF\xBF", 0xFFFF},
      {"\xF0\x90\x80\x80", 0x10000},
      {"😀", 0x1F600},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF},
  };
  for (const Case& c : cases) {
    const Utf8Char got = DecodeUtf8(c.bytes + "tail", 0);
    EXPECT_TRUE(got.valid) << c.bytes;
    EXPECT_EQ(got.code_point, c.code_point) << c.bytes;
    EXPECT_EQ(got.length, c.bytes.size()) << c.bytes;
    std::string encoded;
    AppendUtf8(encoded, c.code_point);
    EXPECT_EQ(encoded, c.bytes);
  }
}

TEST(Utf8, IllFormedSequencesCoverTheirLongestWellFormedBeginning) {
  struct Case {
    std::string bytes;
    std::size_t length;
  };
  const std::vector<Case> cases = {
      {"\x80", 1},      // stray continuation byte
      {"\xC0\xAF", 1},  // overlong lead byte
      {"\xC1\xBF", 1},
      {"\xC3", 1},              // cut short at the end
      {"\xC3!", 1},             // cut short by an ASCII byte
      {"\xE0\x80\x80", 1},      // overlong three-byte form
      {"\xE2\x82", 2},          // € cut short
      {"\xED\xA0\x80", 1},      // surrogate
      {"\xF0\x80\x80\x80", 1},  // overlong four-byte form
      {"\xF0\x9F\x98", 3},      // emoji cut short
      {"\xF4\x90\x80\x80", 1},  // past U+10FFFF
      {"\xF5\x80", 1},
      {"\xFF", 1},
  };
  for (const Case& c : cases) {
    const Utf8Char got = DecodeUtf8(c.bytes, 0);
    EXPECT_FALSE(got.valid) << testing::PrintToString(c.bytes);
    EXPECT_EQ(got.code_point, kReplacementChar);
    EXPECT_EQ(got.length, c.length) << testing::PrintToString(c.bytes);
    EXPECT_FALSE(IsValidUtf8("ok" + c.bytes));
  }
}

TEST(Utf8, CountsCharactersNotBytes) {
  EXPECT_EQ(Utf8Length(""), 0u);
  EXPECT_EQ(Utf8Length("Zażółć gęślą jaźń"), 17u);
  EXPECT_EQ(Utf8Length("a😀b"), 3u);
  EXPECT_EQ(Utf8Length("a\xE2\x82z\xFF"), 4u);  // each ill-formed sequence is one
  EXPECT_TRUE(IsValidUtf8("Zażółć gęślą jaźń €"));
}

// The ASCII runs are stepped over several bytes at a time: a byte outside
// ASCII is found at every place of a longer text, and what follows it is
// still looked at.
TEST(Utf8, FindsTheFirstByteOutsideAsciiAtEveryPlace) {
  const std::string ascii = "Zazolc gesla jazn, 2018 r.";  // 26 bytes
  for (std::size_t at = 0; at <= ascii.size(); ++at) {
    const std::string head = ascii.substr(0, at), tail = ascii.substr(at);
    EXPECT_TRUE(IsValidUtf8(head + "ż" + tail)) << at;
    EXPECT_FALSE(IsValidUtf8(head + "\xFF" + tail)) << at;
    EXPECT_FALSE(IsValidUtf8(head + "ł" + tail + "\xC5")) << at;  // cut short at the end
  }
}

TEST(Utf8, EncodesUnencodableValuesAsReplacement) {
  for (const char32_t bad : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}}) {
    std::string out;
    AppendUtf8(out, bad);
    EXPECT_EQ(out, "\xEF\xBF\xBD");
  }
}

TEST(Utf8, ConvertsUtf16WithSurrogatePairs) {
  EXPECT_EQ(Utf16ToUtf8(u"Łódź €"), "Łódź €");
  EXPECT_EQ(Utf16ToUtf8(u"a\U0001F600b"), "a😀b");
  const char16_t lone_high[] = {u'a', 0xD83D, u'b', 0};
  EXPECT_EQ(Utf16ToUtf8(lone_high), "a\uFFFDb");
  const char16_t lone_low[] = {0xDE00, 0};
  EXPECT_EQ(Utf16ToUtf8(lone_low), "\xEF\xBF\xBD");
}

TEST(XmlSafeText, DropsWhatXmlCannotCarryAndKeepsEverythingElse) {
  using namespace std::string_literals;
  EXPECT_EQ(XmlSafeText("Zażółć gęślą jaźń\t\r\n€ 𝄞"), "Zażółć gęślą jaźń\t\r\n€ 𝄞");
  // Control characters and NUL go; DEL is a character of XML and stays.
  EXPECT_EQ(XmlSafeText("a\x01-b\x1F-c\0d\x7F"s), "a-b-cd\x7F");
  // U+FFFE and U+FFFF are no characters of XML; U+FFFD is.
  EXPECT_EQ(XmlSafeText("x\uFFFD\xEF\xBF\xBE\xEF\xBF\xBFy"), "x\uFFFDy");
  // Ill-formed bytes become U+FFFD, one per ill-formed sequence.
  EXPECT_EQ(XmlSafeText("a\xC3-b\xFF"), "a\uFFFD-b\uFFFD");
  EXPECT_EQ(XmlSafeText(""), "");
}

}  // namespace
}  // namespace vaxo
