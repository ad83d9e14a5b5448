#pragma once
// Text forms of numbers as the library shows them to the host program.
#include <string>
#include <string_view>

namespace calc {

// The decimal separator of the library's default number format. It is ","
// as in the Polish settings the program is made for, whatever the process
// locale, so that texts and messages do not change with the machine; the
// host may choose another one.
std::string DecimalSeparator();
void SetDecimalSeparator(char separator);

// The default text of a number: at most 15 significant digits, no trailing
// zeros, scientific form ("1.5E20", "1E-5") when the value has more than 15
// integer digits or is below 0.0001 in magnitude; "INF", "-INF", "NAN".
std::string FormatFloatGeneral(long double value);

// A number laid out by a pattern of digit places such as "0", "0.00" or
// "#0.0#": a "0" is a digit that is always written, a "#" one that is written
// only when significant, a "." the decimal separator. Rounding is half away from
// zero on the decimal digits. Any other character in the pattern throws
// vaxo::Exception.
std::string FormatFloatPattern(std::string_view pattern, long double value);

}  // namespace calc
