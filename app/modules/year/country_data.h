#pragma once
// The compiled-in country dictionary behind the country lists of the forms;
// the library checks typed codes against the same table.
#include "shared/country_codes.h"

namespace app {

using vaxo::kCountries;
using vaxo::kCountryCount;
using vaxo::kLaterCountryCodeCount;
using vaxo::kLaterCountryCodes;
using vaxo::TCountryCodeRow;
using vaxo::TCountryRow;

}  // namespace app
