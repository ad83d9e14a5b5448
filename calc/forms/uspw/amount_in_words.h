#pragma once
// The amount of a payment order in words, as a cash payment at the office's
// desk needs it: in full Polish words of the whole złoty with the grosze as a
// fraction ("sto dwadzieścia trzy 45/100"), or every character of the
// written amount as a three-letter code ("jed*dwa*zł*pie*zer*gr").
#include <cstdint>
#include <string>

#include "calc/engine/money/amount.h"

namespace calc {

// A whole number of złoty in Polish words; "zero" for 0. Numbers from a
// thousand on take the scale words (tysiąc, milion, miliard, bilion) in the
// case the number before them asks for.
std::string ZloteSlownie(std::int64_t pZlote);

// The amount's whole złoty in words, a space, and its grosze as two digits
// over 100. Amounts below 0 are written as their absolute value.
std::string PelnaKwotaSlownie(Currency pKwota);

// The amount written with two decimals and a point (1234.50), each character
// replaced by its code ("zer" … "dzi" for the digits, "zł" for the point),
// joined by "*" and followed by "*gr".
std::string TrzyliterowaKwotaSlownie(Currency pKwota);

}  // namespace calc
