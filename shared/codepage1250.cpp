/*
 * Converts between code page 1250 and UTF-8 through one table for the high 128 bytes, while ASCII
 * passes unchanged. Decoding indexes that table; encoding looks in a reverse table derived from
 * it. The loops over UTF-8 input step one byte for ASCII and otherwise advance by the length
 * DecodeUtf8 reports. Raw text picks its decoder by byte-order mark and falls back to the code
 * page.
 */
#include "shared/codepage1250.h"

#include <array>
#include <cstdint>

#include "shared/utf8.h"

namespace vaxo {

namespace {

// Bytes 0x80-0xFF.
constexpr std::array<char16_t, 128> kHighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// The highest code point of the table is U+2122; one byte per code point below
// it answers the reverse lookup directly (0 = not in the code page).
constexpr char32_t kReverseLimit = 0x2123;

// Built on the first call and then shared, since the static is initialised once. Entry 0x19 of the
// high half is U+2122, so slot 0x2122 holds 0x99.
const std::array<std::uint8_t, kReverseLimit>& ReverseTable() {
  static const auto table = [] {
    std::array<std::uint8_t, kReverseLimit> t{};
    for (std::size_t i = 0; i < kHighHalf.size(); ++i)
      t[kHighHalf[i]] = static_cast<std::uint8_t>(0x80 + i);
    return t;
  }();
  return table;
}

}  // namespace

char32_t Cp1250ToCodePoint(unsigned char byte) {
  return byte < 0x80 ? byte : kHighHalf[byte - 0x80];
}

std::optional<unsigned char> CodePointToCp1250(char32_t code_point) {
  if (code_point < 0x80) return static_cast<unsigned char>(code_point);
  // Must come before the lookup: the last valid index is 0x2122.
  if (code_point >= kReverseLimit) return std::nullopt;
  const std::uint8_t b = ReverseTable()[code_point];
  // Zero is free to mean "absent" because U+0000 has already returned with the ASCII range.
  if (b == 0) return std::nullopt;
  return b;
}

bool IsCp1250CodePoint(char32_t code_point) { return CodePointToCp1250(code_point).has_value(); }

std::string Cp1250ToUtf8(std::string_view text) {
  std::string out;
  // The extra eighth is only a starting guess; high bytes take two or three bytes each in UTF-8,
  // and the string grows if needed.
  out.reserve(text.size() + text.size() / 8);
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80)
      out += c;
    else
      AppendUtf8(out, kHighHalf[b - 0x80]);
  }
  return out;
}

std::string Utf8ToCp1250(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      out += text[pos++];
      continue;
    }
    const Utf8Char c = DecodeUtf8(text, pos);
    // Advances before validity is considered, so an ill-formed sequence is consumed whole and
    // yields a single default character.
    pos += c.length;
    const auto b = c.valid ? CodePointToCp1250(c.code_point) : std::nullopt;
    out += b ? static_cast<char>(*b) : kCp1250DefaultChar;
  }
  return out;
}

std::size_t FindNonCp1250(std::string_view utf8) {
  for (std::size_t pos = 0; pos < utf8.size();) {
    if (static_cast<unsigned char>(utf8[pos]) < 0x80) {
      ++pos;
      continue;
    }
    const Utf8Char c = DecodeUtf8(utf8, pos);
    // Returns before advancing, so the offset is that of the character's first byte.
    if (!c.valid || !IsCp1250CodePoint(c.code_point)) return pos;
    pos += c.length;
  }
  return std::string_view::npos;
}

bool IsCp1250Representable(std::string_view utf8) {
  return FindNonCp1250(utf8) == std::string_view::npos;
}

std::string LimitToCp1250(std::string_view utf8) {
  if (IsCp1250Representable(utf8)) return std::string(utf8);
  // The trip through bytes does the replacing: U+20AC becomes 0x80 and comes back, while U+03A9
  // has no byte and stays "?".
  return Cp1250ToUtf8(Utf8ToCp1250(utf8));
}

std::string TextBytesToUtf8(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
  const bool le = bytes.starts_with("\xFF\xFE");
  if (le || bytes.starts_with("\xFE\xFF")) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    // Starts after the two-byte mark and takes whole pairs only. FF FE 41 00 42 gives the unit
    // 0x0041, and the odd 42 is left for the replacement character below.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
      const auto b0 = static_cast<unsigned char>(bytes[i]);
      const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
      units += le ? static_cast<char16_t>(b0 | (b1 << 8)) : static_cast<char16_t>((b0 << 8) | b1);
    }
    std::string out = Utf16ToUtf8(units);
    if (bytes.size() % 2 != 0) AppendUtf8(out, kReplacementChar);  // cut-off last unit
    return out;
  }
  return Cp1250ToUtf8(bytes);
}

}  // namespace vaxo
