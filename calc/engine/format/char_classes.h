#pragma once
// Character tests and trimming on bytes of UTF-8 text, for parsers of numbers,
// dates and identifiers that only care about ASCII.
#include <string_view>

namespace calc {

inline bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The text without leading and trailing spaces and tabs.
inline std::string_view TrimSpacesAndTabs(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The text without leading and trailing blanks: spaces and control
// characters (line breaks, tabs, NUL), as a text typed or read from outside
// is compared.
inline std::string_view TrimBlanks(std::string_view text) {
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace calc
