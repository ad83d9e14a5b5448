#pragma once
// UTF-8 decoding and encoding. Texts inside the system are UTF-8, but they
// arrive from files, resources and other programs, so every reader must cope
// with ill-formed bytes without crashing or losing the rest of the text.
#include <cstddef>
#include <string>
#include <string_view>

namespace vaxo {

inline constexpr char32_t kReplacementChar = 0xFFFD;

struct Utf8Char {
  char32_t code_point;  // kReplacementChar when !valid
  std::size_t length;   // bytes taken, at least 1
  bool valid;
};

// Decodes the character starting at `pos` (which must be < text.size()).
// An ill-formed sequence is reported as one invalid character covering its
// longest well-formed beginning (at least one byte), the replacement rule the
// Unicode standard recommends; overlong forms and surrogates are ill-formed.
Utf8Char DecodeUtf8(std::string_view text, std::size_t pos);

// Appends `code_point` encoded; surrogates and values past U+10FFFF become
// U+FFFD.
void AppendUtf8(std::string& out, char32_t code_point);

// Number of characters (code points), counting each ill-formed sequence as one.
std::size_t Utf8Length(std::string_view text);

bool IsValidUtf8(std::string_view text);

// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// The text as XML 1.0 can carry it: an ill-formed sequence becomes U+FFFD,
// and the characters that XML 1.0 has no place for, even as a character
// reference (the control characters other than tab, line feed and carriage
// return, NUL among them, and U+FFFE, U+FFFF), are dropped. Every other text
// comes back unchanged.
std::string XmlSafeText(std::string_view text);

}  // namespace vaxo
