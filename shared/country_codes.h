#pragma once
// The compiled-in country dictionary: the program's country lists and the
// library's checks of typed country codes read this one table.
#include <string_view>

namespace vaxo {

struct TCountryRow {
  const char* Kod;
  const char* Nazwa;      // as shown in lists, in mixed case
  const char* NazwaDuza;  // as printed on the forms, in upper case
};
struct TCountryCodeRow {
  const char* Kod;
  const char* Nazwa;
};

inline constexpr int kCountryCount = 249;
inline constexpr int kLaterCountryCodeCount = 4;

// Ordered by the Polish name.
extern const TCountryRow kCountries[kCountryCount];
// Codes the dictionary gained after the list above was drawn up; the
// country-code table offers them after the others.
extern const TCountryCodeRow kLaterCountryCodes[kLaterCountryCodeCount];

// The code (two upper-case letters) is one of the dictionary's.
bool IsCountryCode(std::string_view code);

}  // namespace vaxo
