#include "shared/polish_text.h"

#include <array>
#include <cstdint>

#include "shared/utf8.h"

namespace vaxo {

namespace {

// Sort weights of one character. Primary: the letter (or symbol, digit);
// secondary: the accent of a letter that sorts with its base letter;
// tertiary: 1 for a capital letter.
struct CharInfo {
  std::uint32_t primary = 0;
  std::uint16_t secondary = 0;
  std::uint8_t tertiary = 0;
  char32_t upper = 0;
  char32_t lower = 0;
};

// Bands of primary weights, in sort order.
constexpr std::uint32_t kSymbolBand = 0x000001;   // + code point
constexpr std::uint32_t kDigitBand = 0x200000;    // + digit
constexpr std::uint32_t kLatinBand = 0x300000;    // + letter rank
constexpr std::uint32_t kOtherBand = 0x400000;    // + code point (other scripts)
constexpr std::uint32_t kBadByteBand = 0x600000;  // + byte of an ill-formed sequence

// The letters in Polish order; each row is one letter followed by the
// accented forms that sort with it (lower case; capitals follow from the case
// table below).
constexpr std::array<std::u32string_view, 36> kLatinLetters = {
    U"aáàâäãåāăæ", U"ą",          U"b",     U"cçčĉċ",       U"ć",   U"dďđð",
    U"eéèêëěėēĕ",  U"ę",          U"f",     U"gĝğġģ",       U"hĥħ", U"iíìîïĩīĭįıĳİ",
    U"jĵ",         U"kķĸ",        U"lĺľļŀ", U"ł",           U"m",   U"nñňņŉŋ",
    U"ń",          U"oôöõòőōŏøœ", U"ó",     U"p",           U"q",   U"rŕřŗ",
    U"sšşŝßſ",     U"ś",          U"tťţŧ",  U"uúůüűùûũūŭų", U"v",   U"wŵ",
    U"x",          U"yýÿŷ",       U"zž",    U"ź",           U"ż",   U"þ",
};

// Characters below this limit come from the table; the rest get default
// weights.
constexpr char32_t kTableLimit = 0x500;

// Upper/lower pairs of the table's range.
void FillCasePairs(std::array<CharInfo, kTableLimit>& t) {
  const auto pair = [&t](char32_t upper, char32_t lower) {
    t[upper].lower = lower;
    t[lower].upper = upper;
  };
  for (char32_t c = 'A'; c <= 'Z'; ++c) pair(c, c + 0x20);
  for (char32_t c = 0xC0; c <= 0xDE; ++c)
    if (c != 0xD7) pair(c, c + 0x20);
  pair(0x178, 0xFF);
  // Latin Extended-A: pairs of neighbours, capital first; the Turkish dotted
  // and dotless i, kra, ŉ and long s have no partner here.
  for (char32_t c = 0x100; c < 0x130; c += 2) pair(c, c + 1);
  for (char32_t c = 0x132; c < 0x138; c += 2) pair(c, c + 1);
  for (char32_t c = 0x139; c < 0x149; c += 2) pair(c, c + 1);
  for (char32_t c = 0x14A; c < 0x178; c += 2) pair(c, c + 1);
  for (char32_t c = 0x179; c < 0x17F; c += 2) pair(c, c + 1);
  // Greek and Cyrillic basic letters.
  for (char32_t c = 0x391; c <= 0x3A9; ++c)
    if (c != 0x3A2) pair(c, c + 0x20);
  for (char32_t c = 0x400; c < 0x410; ++c) pair(c, c + 0x50);
  for (char32_t c = 0x410; c < 0x430; ++c) pair(c, c + 0x20);
}

const std::array<CharInfo, kTableLimit>& Table() {
  static const auto table = [] {
    std::array<CharInfo, kTableLimit> t{};
    FillCasePairs(t);
    // Defaults: the character is its own upper and lower case; letters of
    // other scripts sort after the Latin ones; the rest are symbols.
    for (char32_t c = 0; c < kTableLimit; ++c) {
      CharInfo& info = t[c];
      if (info.upper == 0) info.upper = c;
      if (info.lower == 0) info.lower = c;
      const bool symbol = c < 0x180 || (c >= 0x2B0 && c < 0x370);
      info.primary = symbol ? kSymbolBand + c : kOtherBand + c;
    }
    for (char32_t c = '0'; c <= '9'; ++c) t[c].primary = kDigitBand + (c - '0');
    for (std::size_t rank = 0; rank < kLatinLetters.size(); ++rank) {
      const std::u32string_view row = kLatinLetters[rank];
      for (std::size_t accent = 0; accent < row.size(); ++accent) {
        CharInfo& info = t[row[accent]];
        info.primary = kLatinBand + static_cast<std::uint32_t>(rank);
        info.secondary = static_cast<std::uint16_t>(accent);
      }
    }
    // Capitals sort as their small letter, with the case mark.
    for (char32_t c = 0; c < kTableLimit; ++c) {
      CharInfo& info = t[c];
      if (info.lower != c) {
        info.primary = t[info.lower].primary;
        info.secondary = t[info.lower].secondary;
        info.tertiary = 1;
      }
    }
    t[U'İ'].tertiary = 1;  // a capital without a small letter of its own here
    return t;
  }();
  return table;
}

struct Weights {
  std::uint32_t primary;
  std::uint16_t secondary;
  std::uint8_t tertiary;
};

// Weights of the character at `pos`, advancing `pos` past it. A byte of an
// ill-formed sequence counts as a character of its own, so that different
// bytes never compare equal.
Weights NextWeights(std::string_view text, std::size_t& pos) {
  const auto& table = Table();
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    const CharInfo& info = table[lead];
    return {info.primary, info.secondary, info.tertiary};
  }
  const Utf8Char c = DecodeUtf8(text, pos);
  if (!c.valid) {
    ++pos;
    return {kBadByteBand + lead, 0, 0};
  }
  pos += c.length;
  if (c.code_point < kTableLimit) {
    const CharInfo& info = table[c.code_point];
    return {info.primary, info.secondary, info.tertiary};
  }
  const bool symbol = c.code_point >= 0x2000 && c.code_point < 0x2C00;  // punctuation, signs
  return {(symbol ? kSymbolBand : kOtherBand) + c.code_point, 0, 0};
}

int Compare(std::string_view a, std::string_view b, bool case_sensitive) {
  std::size_t i = 0, j = 0;
  int accent_order = 0, case_order = 0;
  while (i < a.size() && j < b.size()) {
    const Weights wa = NextWeights(a, i);
    const Weights wb = NextWeights(b, j);
    if (wa.primary != wb.primary) return wa.primary < wb.primary ? -1 : 1;
    if (accent_order == 0 && wa.secondary != wb.secondary)
      accent_order = wa.secondary < wb.secondary ? -1 : 1;
    if (case_order == 0 && wa.tertiary != wb.tertiary)
      case_order = wa.tertiary < wb.tertiary ? -1 : 1;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  if (accent_order != 0) return accent_order;
  return case_sensitive ? case_order : 0;
}

template <bool kUpper>
void AppendMappedCase(std::string& out, std::string_view text) {
  const auto& table = Table();
  for (std::size_t pos = 0; pos < text.size();) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
      out += static_cast<char>(kUpper ? table[lead].upper : table[lead].lower);
      ++pos;
      continue;
    }
    const Utf8Char c = DecodeUtf8(text, pos);
    if (!c.valid || c.code_point >= kTableLimit) {
      out.append(text.substr(pos, c.length));
    } else {
      AppendUtf8(out, kUpper ? table[c.code_point].upper : table[c.code_point].lower);
    }
    pos += c.length;
  }
}

template <bool kUpper>
std::string MapCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendMappedCase<kUpper>(out, text);
  return out;
}

}  // namespace

char32_t UpperCaseChar(char32_t code_point) {
  return code_point < kTableLimit ? Table()[code_point].upper : code_point;
}

char32_t LowerCaseChar(char32_t code_point) {
  return code_point < kTableLimit ? Table()[code_point].lower : code_point;
}

// Lower case serves as the fold: characters weigh the same on the letter and
// accent levels exactly when their small letters are one character, the
// decoder refuses overlong forms (a valid character is written back as the
// same bytes), and bytes of an ill-formed sequence, which weigh each on its
// own, are copied as they are.
void AppendCaseFolded(std::string& out, std::string_view text) {
  AppendMappedCase<false>(out, text);
}

std::string AnsiUpperCase(std::string_view text) { return MapCase<true>(text); }
std::string AnsiLowerCase(std::string_view text) { return MapCase<false>(text); }

int AnsiCompareText(std::string_view a, std::string_view b) { return Compare(a, b, false); }
int AnsiCompareStr(std::string_view a, std::string_view b) { return Compare(a, b, true); }
bool AnsiSameText(std::string_view a, std::string_view b) { return Compare(a, b, false) == 0; }

}  // namespace vaxo
