#pragma once
// The characters a text of a return may hold. What the program writes into
// a text position must come back from a saved return as it was written, and
// must be something a printed or filed form can carry.
#include <cstddef>
#include <string_view>

namespace calc {

// The place (in characters, from 0) of the first character that a text of a
// return may not hold: a control character other than tab, line feed and
// carriage return (nothing prints, files or sends it, and a saved return
// drops most of them), a byte sequence that is no UTF-8 or one of the
// noncharacters U+FFFE and U+FFFF (a saved return replaces or drops them),
// or "˙" (U+02D9), which stands for a line break in a saved text. npos when
// there is none.
std::size_t FirstRefusedTextChar(std::string_view text);

// Throws vaxo::Exception with the place of the first refused character;
// nothing when the text holds none.
void RefuseTextWithRefusedChar(std::string_view text);

}  // namespace calc
