#pragma once
// Letter case and ordering of texts "in the user's locale", which for this
// program is always Polish: the letters with diacritics are letters of their
// own (a < ą < b < c < ć < … < z < ź < ż), other accented Latin letters sort
// with their base letter and after it, non-letters come before digits and
// digits before letters. One table serves both sides of the library boundary,
// so a list sorted in the library is sorted the same way in the program.
//
// Comparisons follow the Windows levels: letters first, then accents, then
// (only in the case-sensitive comparison) letter case, lower case first. Two
// texts compare equal only when they are the same text (case-sensitive) or
// the same text up to letter case (case-insensitive).
#include <string>
#include <string_view>

namespace vaxo {

// Polish, other Latin-1/Latin Extended-A, basic Greek and Cyrillic letters
// change case; everything else, including ill-formed bytes, is kept as it is.
std::string AnsiUpperCase(std::string_view text);
std::string AnsiLowerCase(std::string_view text);
char32_t UpperCaseChar(char32_t code_point);
char32_t LowerCaseChar(char32_t code_point);

// Appends the text with the letter case taken out as the case-insensitive
// comparison takes it out: two texts give the same bytes exactly when
// AnsiSameText holds for them. Keys folded once when they are stored can then
// be compared as bytes or hashed, instead of by collation on every lookup.
void AppendCaseFolded(std::string& out, std::string_view text);

// Negative, zero or positive as `a` sorts before, with or after `b`.
int AnsiCompareText(std::string_view a, std::string_view b);  // ignoring case
int AnsiCompareStr(std::string_view a, std::string_view b);   // case-sensitive
bool AnsiSameText(std::string_view a, std::string_view b);

}  // namespace vaxo
