#pragma once
// Numbers as users type them into positions and as saved returns hold them.
// The default number format writes a decimal comma and groups thousands with
// a space, so the readers take "1 234,56" as well as "1234.56" (a point comes
// from exchanged data and from users used to it) — but never "1.234": a
// point followed by one group of three digits may be a thousands separator,
// and is refused rather than read a thousand times smaller.
#include <cstdint>
#include <string_view>

#include "calc/engine/money/amount.h"

namespace calc {

// A decimal number: an optional sign, the whole part (its digits optionally
// grouped by threes with a space, a no-break space or a narrow no-break
// space), "," or "." and the fraction, an optional exponent; blanks around it
// are allowed. The mark that is not the default format's decimal separator
// is refused where it could group thousands: a whole part of one to three
// digits (not starting with 0) and exactly three digits after it. False when
// the text is not such a number. A number too large for an extended value
// reads as infinity (out of every range).
bool TryParseFieldNumber(std::string_view text, long double& value);

// The amount such a number is: false when the text is no number, or is one
// that does not fit an amount (outOfRange tells which).
bool TextToAmount(std::string_view text, Currency& amount, bool& outOfRange);

// An optional sign and digits (thousands grouped as above) within 32 bits.
bool TryParseFieldInteger(std::string_view text, std::int32_t& value);

}  // namespace calc
