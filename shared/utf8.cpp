/*
 * Converts UTF-8 and UTF-16 text, and counts, checks and filters UTF-8. DecodeUtf8 alone judges
 * whether multi-byte sequences are well formed; Utf8Length, IsValidUtf8 and XmlSafeText step
 * through a text by the length it reports, which is at least 1 even for bad bytes, so their loops
 * end. AppendUtf8 is its counterpart for output and replaces code points that UTF-8 cannot carry.
 * The functions share no state.
 */
#include "shared/utf8.h"

#include <cstdint>
#include <cstring>

namespace vaxo {

Utf8Char DecodeUtf8(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) return {lead, 1, true};

  std::size_t need;  // continuation bytes
  char32_t cp;
  // Only the first continuation byte can have a narrower range. E0 80 80 would be an overlong NUL,
  // so after E0 the byte 80 is refused.
  unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the first continuation byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2;
    cp = lead & 0x0F;
    if (lead == 0xE0) lo = 0xA0;  // overlong
    if (lead == 0xED) hi = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3;
    cp = lead & 0x07;
    if (lead == 0xF0) lo = 0x90;  // overlong
    if (lead == 0xF4) hi = 0x8F;  // past U+10FFFF
  } else {
    // Stray continuation bytes, C0 and C1 (which could only begin overlong forms) and F5 to FF
    // cannot start a character.
    return {kReplacementChar, 1, false};
  }

  std::size_t length = 1;
  for (std::size_t k = 0; k < need; ++k) {
    if (pos + length >= text.size()) return {kReplacementChar, length, false};
    const unsigned char c = byte(pos + length);
    const unsigned char min = k == 0 ? lo : 0x80, max = k == 0 ? hi : 0xBF;
    // The offending byte is not counted, so the caller decodes it afresh: E2 82 41 gives one
    // invalid character of length 2, then the letter A.
    if (c < min || c > max) return {kReplacementChar, length, false};
    cp = (cp << 6) | (c & 0x3F);
    ++length;
  }
  return {cp, length, true};
}

void AppendUtf8(std::string& out, char32_t cp) {
  // Replaced before the size is chosen, so U+FFFD takes the three-byte branch like any other
  // character.
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacementChar;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::size_t Utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) {
    if (static_cast<unsigned char>(text[pos]) < 0x80)
      ++pos;
    else
      pos += DecodeUtf8(text, pos).length;
  }
  return count;
}

namespace {

// How many bytes from pos on are ASCII, up to the text's end.
std::size_t AsciiRunLength(std::string_view text, std::size_t pos) {
  // Eight bytes a step: a block of a saved file runs to megabytes of
  // plain text, and a byte a step was most of the time of reading one.
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  const std::size_t start = pos;
  while (pos + sizeof(std::uint64_t) <= text.size()) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + pos, sizeof word);
    // A word with a non-ASCII byte is left to the byte loop below, which finds where the run ends.
    // The mask is the same for each byte, so byte order does not matter.
    if ((word & kHighBits) != 0) break;
    pos += sizeof word;
  }
  while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) ++pos;
  return pos - start;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      pos += AsciiRunLength(text, pos);
      continue;
    }
    const Utf8Char c = DecodeUtf8(text, pos);
    if (!c.valid) return false;
    pos += c.length;
  }
  return true;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = text[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      // Each surrogate carries ten bits above 0x10000: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
      // U+1F600.
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      AppendUtf8(out, unit);  // a lone surrogate turns into U+FFFD there
    }
  }
  return out;
}

std::string XmlSafeText(std::string_view text) {
  auto allowed = [](char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
  };
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const Utf8Char ch = DecodeUtf8(text, pos);
    if (!ch.valid)
      AppendUtf8(out, kReplacementChar);
    else if (allowed(ch.code_point))
      out.append(text.substr(pos, ch.length));
    pos += ch.length;
  }
  return out;
}

}  // namespace vaxo
