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

}  // namespace calc
