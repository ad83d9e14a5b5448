/*
 * Computes a progressive income tax from a table of named entries and tells taxpayer identifiers
 * apart by length and characters. The table text is split once, when the manager is built; a
 * calculation then looks up its brackets by number and year. PITTaxByYear leaves its status in one
 * file-wide variable, so LastPITTaxStatus must be read before the next such call. The identifier
 * tests use neither the table nor that status.
 */
#include "app/modules/bridge/tax_scale.h"

#include <charconv>
#include <string>

#include "shared/utf8.h"

namespace app {
namespace {

// The same two brackets for every listed year; 2015 and 2016 have none.
constexpr const char* kTaxScales =
    "doKwoty_1_2010=85528.00,kwota_1_2010=-556.02,proc_1_2010=18.00,"
    "doKwoty_2_2010=0,kwota_2_2010=14839.02,proc_2_2010=32.00,"
    "doKwoty_1_2011=85528.00,kwota_1_2011=-556.02,proc_1_2011=18.00,"
    "doKwoty_2_2011=0,kwota_2_2011=14839.02,proc_2_2011=32.00,"
    "doKwoty_1_2012=85528.00,kwota_1_2012=-556.02,proc_1_2012=18.00,"
    "doKwoty_2_2012=0,kwota_2_2012=14839.02,proc_2_2012=32.00,"
    "doKwoty_1_2013=85528.00,kwota_1_2013=-556.02,proc_1_2013=18.00,"
    "doKwoty_2_2013=0,kwota_2_2013=14839.02,proc_2_2013=32.00,"
    "doKwoty_1_2014=85528.00,kwota_1_2014=-556.02,proc_1_2014=18.00,"
    "doKwoty_2_2014=0,kwota_2_2014=14839.02,proc_2_2014=32.00,"
    "doKwoty_1_2017=85528.00,kwota_1_2017=-556.02,proc_1_2017=18.00,"
    "doKwoty_2_2017=0,kwota_2_2017=14839.02,proc_2_2017=32.00,"
    "doKwoty_1_2018=85528.00,kwota_1_2018=-556.02,proc_1_2018=18.00,"
    "doKwoty_2_2018=0,kwota_2_2018=14839.02,proc_2_2018=32.00";

constexpr int kMaxBrackets = 20;
constexpr long double kNoUpperLimit = 999999999;

// A decimal number with "." as separator; a missing or unreadable entry is 0.
long double Entry(const vaxo::TStringList& list, const std::string& name) {
  const std::string text = list.Values(name);
  long double value = 0;
  auto res =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  return res.ec == std::errc() ? value : 0;
}

// Written only through PITTaxByYear; a direct call of PITTax reports into the caller's own
// variable.
std::int32_t g_lastStatus = kTaxScaleComputed;

// The count in `dashes` is complete only when the result is true, since the scan stops at the
// first other character.
bool AllDigitsOrDashes(std::u32string_view text, int& dashes) {
  dashes = 0;
  for (char32_t c : text) {
    if (c == U'-')
      ++dashes;
    else if (c < U'0' || c > U'9')
      return false;
  }
  return true;
}

}  // namespace

TTaxManager::TTaxManager() { TaxList.SetCommaText(kTaxScales); }

long double TTaxManager::PITTax(int year, std::int32_t& status, Currency income) const {
  status = kTaxScaleComputed;
  if (TaxList.Count() == 0) {
    status = kTaxScaleEmptyTable;
    return 0;
  }
  const std::string suffix = "_" + std::to_string(year);
  long double previousLimit = 0;
  for (int i = 1; i <= kMaxBrackets; ++i) {
    const std::string bracket = std::to_string(i) + suffix;
    const long double rate = Entry(TaxList, "proc_" + bracket);
    long double limit = Entry(TaxList, "doKwoty_" + bracket);
    // A zero limit with a rate marks the open top bracket, while a zero limit without one means
    // the bracket is absent. This test must therefore come before the next.
    if (limit == 0 && rate > 0) limit = kNoUpperLimit;
    if (limit == 0) {
      if (i == 1) status = kTaxScaleNoYear;
      return 0;
    }
    const long double units = static_cast<long double>(income);
    // The limit itself belongs to the next bracket: an income of exactly 85528.00 is taxed at 32
    // percent.
    if (units < limit * 10000) {
      // For 100000.00 in 2018 the second bracket gives (1000000000 - 855280000) * 32 / 100 =
      // 46310400 units, plus 148390200, which is 19470.06 after the division.
      const long double tax = ((units - previousLimit * 10000) * rate / 100 +
                               Entry(TaxList, "kwota_" + bracket) * 10000) /
                              10000;
      // The negative fixed amount can exceed the tax on a small income: 3000.00 gives 540.00 -
      // 556.02, so 0 is returned.
      return tax < 0 ? 0 : tax;
    }
    previousLimit = limit;
  }
  return 0;
}

TTaxManager& GetTaxManager() {
  static const std::unique_ptr<TTaxManager> manager = std::make_unique<TTaxManager>();
  return *manager;
}

std::int32_t LastPITTaxStatus() { return g_lastStatus; }

long double PITTaxByYear(int year, Currency income) {
  return GetTaxManager().PITTax(year, g_lastStatus, income);
}

bool JestPESEL(std::string_view text) {
  if (text.size() != 11) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool JestNIP(std::string_view utf8) {
  // A country prefix may be any two characters, so lengths count characters.
  std::u32string text;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const vaxo::Utf8Char c = vaxo::DecodeUtf8(utf8, pos);
    text += c.code_point;
    pos += c.length;
  }
  int dashes = 0;
  // Thirteen characters less three dashes leave ten digits, as in "123-456-78-90"; where the
  // dashes stand is not tested.
  if (text.size() == 10 || text.size() == 13) {
    if (!AllDigitsOrDashes(text, dashes)) return false;
    return dashes == (text.size() == 10 ? 0 : 3);
  }
  if (text.size() == 12 || text.size() == 15) {
    if (!AllDigitsOrDashes(text.substr(2), dashes)) return false;
    return dashes == (text.size() == 12 ? 0 : 3);
  }
  return false;
}

int RodzajIdentyfikatora(std::string_view text) {
  if (text.empty()) return 0;
  // The order of these two tests does not matter, because no length accepted by JestNIP is eleven.
  if (JestPESEL(text)) return 3;
  if (JestNIP(text)) return 2;
  return 1;
}

}  // namespace app
