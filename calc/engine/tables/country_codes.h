#pragma once
// Typed lists of country codes (the countries of the parties to a
// transaction, and the like), checked against the country dictionary the
// program's country lists show (shared/country_codes.h).
#include <string>
#include <string_view>
#include <vector>

namespace calc {

// The codes of the typed list that the dictionary does not know, in the
// order typed. Codes are separated by white space, commas, semicolons or
// slashes; letter case does not matter ("de" is Germany's code).
std::vector<std::string> NieznaneKodyPanstw(std::string_view pTekst);

}  // namespace calc
