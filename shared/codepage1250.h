#pragma once
// Windows code page 1250 (Central European) <-> UTF-8. The files and
// resources that the formats keep as 8-bit text are converted at the file
// boundary; inside the system every text is UTF-8.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vaxo {

// What a character that the code page cannot hold turns into.
inline constexpr char kCp1250DefaultChar = '?';

// The five bytes the code page leaves undefined (0x81, 0x83, 0x88, 0x90,
// 0x98) stand for the C1 control of the same number, as Windows converts
// them, so that every byte survives a round trip.
char32_t Cp1250ToCodePoint(unsigned char byte);
// The byte of `code_point`, or nothing when the code page cannot hold it.
std::optional<unsigned char> CodePointToCp1250(char32_t code_point);
bool IsCp1250CodePoint(char32_t code_point);

std::string Cp1250ToUtf8(std::string_view text);
// Characters outside the code page and ill-formed UTF-8 sequences become "?"
// (one per character or per ill-formed sequence).
std::string Utf8ToCp1250(std::string_view text);

// True when `utf8` is well-formed and every character of it has a byte in the
// code page, i.e. it would be written to an 8-bit file without loss.
bool IsCp1250Representable(std::string_view utf8);
// Byte offset of the first character that would be lost (ill-formed or
// outside the code page), or std::string_view::npos.
std::size_t FindNonCp1250(std::string_view utf8);
// The text as it comes back after a trip through an 8-bit file: lost
// characters replaced by "?".
std::string LimitToCp1250(std::string_view utf8);

// Decodes the bytes of a text file or resource the way the Windows text
// loading does: a byte-order mark selects UTF-8, UTF-16 LE or UTF-16 BE (the
// mark itself is dropped); without one the text is code page 1250.
std::string TextBytesToUtf8(std::string_view bytes);

}  // namespace vaxo
