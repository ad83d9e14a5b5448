#pragma once
// Small text helpers the program offers to in-process callers (see
// exported_helpers.h) and uses itself for identifiers and account numbers.
// Texts are UTF-8; positions and lengths count characters.
#include <cstdint>
#include <string>
#include <string_view>

namespace app {

// Roman numeral of n; empty for n <= 0.
std::string IntToRoman(std::int32_t n);

// The text normalised by kind: 1 digits only; 2 a date with "/" (blanks
// removed, "-" and "." become "/"); 3 the ninth character dropped unless a
// digit, then blanks removed; 4 a telephone number "0AA-NNNNNNN"; 5 without
// " ", "-", "." and "/"; 6 a leading number of up to three digits
// right-aligned to three places. Other kinds leave the text as it is.
// `valid` is always set to true.
std::string FormatujTekst(std::uint8_t typ, std::string_view text, bool& valid);

// Characters `from` to `to` (1-based, inclusive) of the first 255 of s.
std::string FormatTekst(std::string_view s, std::uint8_t from, std::uint8_t to);

}  // namespace app
