#pragma once
// The progressive income-tax scale by year, which the calculation contexts
// offer to form procedures, and the shape tests of taxpayer identifiers. The
// returns' own tax is computed by the calculation library, not here.
#include <cstdint>
#include <memory>
#include <string_view>

#include "shared/string_list.h"

namespace app {

using Currency = std::int64_t;  // units of 1/10,000

// Status of the last scale calculation.
inline constexpr std::int32_t kTaxScaleComputed = 0;
inline constexpr std::int32_t kTaxScaleNoYear = 1;
inline constexpr std::int32_t kTaxScaleEmptyTable = 2;

class TTaxManager {
 public:
  TTaxManager();

  // The tax in złoty of an income (1/10,000 units) by the year's scale, not
  // rounded; 0 with status 1 for a year without a scale. Never throws.
  long double PITTax(int year, std::int32_t& status, Currency income) const;

  // Entries "doKwoty_<bracket>_<year>" (upper limit in złoty, 0 for none),
  // "kwota_<bracket>_<year>" (fixed amount in złoty, negative for the
  // tax-reducing amount) and "proc_<bracket>_<year>" (rate in percent).
  vaxo::TStringList TaxList;
};

// The single manager, created on first use.
TTaxManager& GetTaxManager();

// Status of the last PITTaxByYear.
std::int32_t LastPITTaxStatus();

// PITTax of the single manager, keeping its status program-wide.
long double PITTaxByYear(int year, Currency income);

// An identifier's kind by shape: 0 empty, 3 PESEL, 2 NIP, 1 anything else.
int RodzajIdentyfikatora(std::string_view text);
// Exactly eleven digits (the check digit is not tested).
bool JestPESEL(std::string_view text);
// Ten digits, or ten digits with exactly three "-" among them, optionally
// after a two-character country prefix that is not tested.
bool JestNIP(std::string_view text);

}  // namespace app
