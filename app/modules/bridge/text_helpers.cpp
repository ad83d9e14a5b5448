/*
 * Normalises short texts by kind, cuts out character ranges and writes Roman numerals. The two
 * text functions decode UTF-8 into one element per code point, edit that by position and encode
 * the result again, so an index never falls inside a multi-byte character. Searches and cuts are
 * held to the first 255 characters, but plain removals run over the whole text.
 */
#include "app/modules/bridge/text_helpers.h"

#include <algorithm>

#include "shared/utf8.h"

namespace app {
namespace {

// The searches of these helpers see at most this many characters, the
// length of the short strings they were made for.
constexpr std::size_t kSearchLimit = 255;

std::u32string Decode(std::string_view text) {
  std::u32string out;
  for (std::size_t pos = 0; pos < text.size();) {
    const vaxo::Utf8Char c = vaxo::DecodeUtf8(text, pos);
    out += c.code_point;
    pos += c.length;
  }
  return out;
}

std::string Encode(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) vaxo::AppendUtf8(out, c);
  return out;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

template <typename Pred>
void RemoveIf(std::u32string& s, std::size_t from, Pred pred) {
  // Without this test a start beyond the end would form an invalid iterator.
  if (from >= s.size()) return;
  s.erase(std::remove_if(s.begin() + static_cast<std::ptrdiff_t>(from), s.end(), pred), s.end());
}

// Position of `what` within the searched part of s, npos when absent.
std::size_t Find(const std::u32string& s, std::u32string_view what, std::size_t from = 0) {
  // A match must lie wholly inside the first 255 characters; `from` counts from the start of s.
  const std::size_t p =
      std::u32string_view(s).substr(0, std::min(s.size(), kSearchLimit)).find(what, from);
  return p;
}

// "+48 22 1234567" loses "+48" and the blank, gains a leading 0 to become "022 1234567", and ends
// as "022-1234567".
std::u32string TelephoneNumber(std::u32string s) {
  std::size_t lead = 0;
  while (lead < s.size() && s[lead] == U' ') ++lead;
  s.erase(0, lead);

  bool plus48 = false;
  if (const std::size_t p = Find(s, U"+48"); p != std::u32string::npos) {
    plus48 = true;
    s.erase(p, 3);
    if (!s.empty() && std::u32string_view(U" (-/\\").find(s[0]) != std::u32string_view::npos)
      s.erase(0, 1);
  }

  std::size_t start = 0;
  // A text that starts in none of these ways is taken as a local number and keeps only its digits:
  // "123-45-67" becomes "1234567".
  const bool numbered = plus48 || (!s.empty() && std::u32string_view(U"(-/0[").find(s[0]) !=
                                                     std::u32string_view::npos);
  if (numbered) {
    if (plus48 && !s.empty() && s[0] >= U'1' && s[0] <= U'9') s.insert(0, 1, U'0');
    if (!s.empty() && std::u32string_view(U"(-[").find(s[0]) != std::u32string_view::npos)
      s.erase(0, 1);
    constexpr std::u32string_view kSeparators = U" )-/\\]";
    std::size_t sep;
    for (;;) {
      sep = std::u32string::npos;
      const std::size_t limit = std::min(s.size(), kSearchLimit);
      for (std::size_t i = 1; i < limit; ++i)
        if (kSeparators.find(s[i]) != std::u32string_view::npos) {
          sep = i;
          break;
        }
      // A separator right after the first character does not end the area code, so it is dropped
      // and the search repeated: "0-22 1234567" becomes "022 1234567".
      if (sep != 1) break;
      s.erase(1, 1);
    }
    if (sep != std::u32string::npos) {
      s[sep] = U'-';
      start = sep + 1;
    } else {
      // With no separator found, the first character is kept as it is and only the rest is reduced
      // to digits.
      start = 1;
    }
  }
  RemoveIf(s, start, [](char32_t c) { return !IsDigit(c); });
  return s;
}

}  // namespace

// Each decimal place is written on its own: 1994 gives M, CM, XC and IV. Thousands have no letter
// above M, so 4000 is "MMMM".
std::string IntToRoman(std::int32_t n) {
  if (n <= 0) return {};
  std::string out(static_cast<std::size_t>(n / 1000), 'M');
  n %= 1000;
  // The pattern of one decimal place with its one, five and ten letters.
  auto place = [&out](int digit, char one, char five, char ten) {
    if (digit == 9) {
      out += one;
      out += ten;
    } else if (digit >= 5) {
      out += five;
      out.append(static_cast<std::size_t>(digit - 5), one);
    } else if (digit == 4) {
      out += one;
      out += five;
    } else {
      out.append(static_cast<std::size_t>(digit), one);
    }
  };
  place(n / 100, 'C', 'D', 'M');
  place(n / 10 % 10, 'X', 'L', 'C');
  place(n % 10, 'I', 'V', 'X');
  return out;
}

std::string FormatujTekst(std::uint8_t typ, std::string_view text, bool& valid) {
  valid = true;
  std::u32string s = Decode(text);
  switch (typ) {
    case 1:
      RemoveIf(s, 0, [](char32_t c) { return !IsDigit(c); });
      break;
    case 2:
      RemoveIf(s, 0, [](char32_t c) { return c == U' '; });
      std::replace_if(
          s.begin(), s.end(), [](char32_t c) { return c == U'-' || c == U'.'; }, U'/');
      break;
    case 3:
      // Must run before the blanks are removed, because the ninth place is counted in the text as
      // given: "12345678-9" becomes "123456789".
      if (s.size() > 8 && !IsDigit(s[8])) s.erase(8, 1);
      RemoveIf(s, 0, [](char32_t c) { return c == U' '; });
      break;
    case 4:
      s = TelephoneNumber(std::move(s));
      break;
    case 5:
      RemoveIf(s, 0, [](char32_t c) { return c == U' ' || c == U'-' || c == U'.' || c == U'/'; });
      break;
    case 6: {
      std::size_t b = 0, e = s.size();
      while (b < e && s[b] == U' ') ++b;
      while (e > b && s[e - 1] == U' ') --e;
      s = s.substr(b, e - b);
      const std::size_t limit = std::min(s.size(), kSearchLimit);
      std::size_t p = 0;
      while (p < limit && IsDigit(s[p])) ++p;
      // "7/12" has one leading digit and gets two blanks in front. A text of digits alone is not
      // padded, since p then reaches the limit.
      if (p < limit && p < 3) s.insert(0, 3 - p, U' ');  // position p + 1 gets 4 - (p + 1)
      break;
    }
    default:
      // Returns the original bytes without passing them through decoding and encoding.
      return std::string(text);
  }
  return Encode(s);
}

std::string FormatTekst(std::string_view s, std::uint8_t from, std::uint8_t to) {
  std::u32string chars = Decode(s);
  if (chars.size() > kSearchLimit) chars.resize(kSearchLimit);
  const std::size_t first = from < 1 ? 1 : from;
  // Past this test both `to` and the length are at least `first`, so the unsigned subtraction
  // below cannot wrap. For "abcdef" from 2 to 4 it takes three characters, "bcd".
  if (to < first || first > chars.size()) return {};
  return Encode(chars.substr(first - 1, std::min<std::size_t>(to, chars.size()) - first + 1));
}

}  // namespace app
