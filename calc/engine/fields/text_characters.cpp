/*
 * Decodes a text as UTF-8 one character at a time, stops at the first one a return may not hold,
 * and can turn that place into an exception.
 */
#include "calc/engine/fields/text_characters.h"

#include <string>

#include "shared/exception.h"
#include "shared/utf8.h"

namespace calc {

std::size_t FirstRefusedTextChar(std::string_view text) {
  constexpr char32_t kSavedLineBreakChar = 0x2D9;
  // Counts characters while pos counts bytes: in "ż" followed by a control character, the refused
  // one is at place 1 but byte 2.
  std::size_t place = 0;
  for (std::size_t pos = 0; pos < text.size(); ++place) {
    const vaxo::Utf8Char ch = vaxo::DecodeUtf8(text, pos);
    const char32_t c = ch.code_point;
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool allowed_control = c == '\t' || c == '\n' || c == '\r';
    if (!ch.valid || (control && !allowed_control) || c == 0xFFFE || c == 0xFFFF ||
        c == kSavedLineBreakChar)
      return place;
    pos += ch.length;
  }
  return std::string_view::npos;
}

void RefuseTextWithRefusedChar(std::string_view text) {
  const std::size_t at = FirstRefusedTextChar(text);
  if (at == std::string_view::npos) return;
  // The message counts from 1, so place 2 is reported as 3.
  throw vaxo::Exception("Niedozwolony znak na miejscu " + std::to_string(at + 1) +
                        " tekstu: tekst może zawierać litery, cyfry, znaki interpunkcyjne, "
                        "spacje, tabulatory i podziały wierszy.");
}

}  // namespace calc
