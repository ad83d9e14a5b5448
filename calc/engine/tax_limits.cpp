/*
 * Answers what a limit is worth in a given year from one constant table, cut down at compile time
 * to the rows of the build. The look-up that also reports kind and format does the real work: it
 * finds the row, then the span of years. The amount, the display text and the tax-reducing amount
 * of the scale are derived from its result. Names are searched in the same table, where a row's
 * position decides its identifier. Nothing here is mutable, so there is no order of calls to keep.
 */
#include "calc/engine/tax_limits.h"

#include <array>

#include "calc/engine/date_time.h"
#include "calc/engine/number_format.h"
#include "calc/engine/rounding.h"
#include "shared/exception.h"
#include "shared/text_case.h"

namespace calc {

namespace {

// One span of years, both ends included, sharing a value. The entries a row leaves out keep these
// defaults, and their `from` of 0 ends the search.
struct YearValue {
  int from = 0;  // 0: no further values
  int to = 0;
  long double value = 0;
  const char* format = nullptr;  // when not the limit's own
};

// Which builds carry a row. A limit whose values or formats differ between the builds has one row
// for each, as LimitMAXKwotaWplatNaIKZE does.
enum class Build { kBoth, k2018, k2017 };

struct LimitRow {
  Build build;
  const char* name;
  TRodzajLimitu kind;
  const char* format;
  // The first span that contains the year wins, so spans may stand in a different order than the
  // years but must not overlap.
  std::array<YearValue, 6> values;
  // Returned when no span covers the year, with the kind left at rlBrak. LimitRocznyUlgaOdsetkowa
  // for 2001 is therefore 0 as a number, while its display text is still kNoLimitText.
  long double withoutValue = kBrakLimitu;
};

constexpr const char* kDate = "dd.mm.yyyy";
constexpr const char* kWhole = "0";
constexpr const char* kDecimal = "0.00";

// Every limit of both builds in table order; each build numbers its own rows
// from 1.
// clang-format off
constexpr LimitRow kAllLimits[] = {
    {Build::kBoth, "DataZlozeniaZeznSkalaMax", rlData, kDate,
     {{{2018, 2018, DateSerial(2019, 4, 30)}, {2017, 2017, DateSerial(2018, 4, 30)}}}},
    {Build::k2017, "DataZlozeniaWnioskPITWZmax", rlData, kDate,
     {{{2017, 2017, DateSerial(2018, 4, 16)}}}},
    {Build::kBoth, "LimitRocznyKUPDzialOsobistaJedenPodmiot", rlKwota, kWhole,
     {{{2014, 2018, 1335.0L}}}},
    {Build::kBoth, "LimitRocznyKUPDzialOsobistaKilkaPodmiotow", rlKwota, kDecimal,
     {{{2014, 2018, 2002.05L}}}},
    {Build::k2018, "LimitMAXKwotaWplatNaIKZE", rlKwota, kDecimal,
     {{{2014, 2014, 4495.20L},
       {2015, 2015, 4750.80L},
       {2016, 2016, 4866.00L},
       {2017, 2017, 5115.60L},
       {2018, 2018, 5331.60L}}}},
    // The 2017 build shows the 2016 value without grosze and has no format
    // outside the years it knows.
    {Build::k2017, "LimitMAXKwotaWplatNaIKZE", rlKwota, "",
     {{{2014, 2014, 4495.20L, kDecimal},
       {2015, 2015, 4750.80L, kDecimal},
       {2016, 2016, 4866.00L, kWhole},
       {2017, 2017, 5115.60L, kDecimal}}}},
    // Before 2002 there was no relief: 0, not "no limit".
    {Build::kBoth, "LimitRocznyUlgaOdsetkowa", rlKwota, kWhole,
     {{{2002, 2007, 189000.0L},
       {2008, 2008, 212870.0L},
       {2009, 2009, 243460.0L},
       {2010, 2010, 264810.0L},
       {2011, 2018, 325990.0L}}},
     0.0L},
    {Build::kBoth, "LimitRocznyKUPPrawaAutorskieIPokrewne", rlKwota, kWhole,
     {{{2018, 2018, 85528.0L}, {2014, 2017, 42764.0L}}}},
    {Build::kBoth, "LimitRocznyKUPSPKilkaStosunkowDojazd", rlKwota, kDecimal,
     {{{2014, 2018, 2502.56L}}}},
    {Build::kBoth, "LimitRocznyKUPSPJedenStosunekDojazd", rlKwota, kDecimal,
     {{{2014, 2018, 1668.72L}}}},
    {Build::kBoth, "LimitRocznyKUPSPKilkaStosunkowBezDojazdu", rlKwota, kDecimal,
     {{{2014, 2018, 2002.05L}}}},
    {Build::kBoth, "LimitRocznyKUPSPJedenStosunekBezDojazdu", rlKwota, kWhole,
     {{{2014, 2018, 1335.0L}}}},
    {Build::kBoth, "LimitMiesiecznyWydatekNaLeki", rlKwota, kWhole, {{{2014, 2018, 100.0L}}}},
    {Build::kBoth, "LimitRocznyUtrzymaniePsaPrzewodnika", rlKwota, kWhole,
     {{{2014, 2018, 2280.0L}}}},
    {Build::kBoth, "LimitRocznyWydatekNaSamochodOsobowy", rlKwota, kWhole,
     {{{2014, 2018, 2280.0L}}}},
    {Build::kBoth, "LimitRocznyOplaceniePrzewodnikow", rlKwota, kWhole, {{{2014, 2018, 2280.0L}}}},
    {Build::kBoth, "LimitRocznyWydatekNaInternet", rlKwota, kWhole, {{{2014, 2018, 760.0L}}}},
    {Build::kBoth, "LimitUlgaNaDzieckoDochodZwiazekMal", rlKwota, kDecimal,
     {{{2014, 2018, 112000.0L}}}},
    {Build::kBoth, "LimitUlgaNaDzieckoDochodBezZwiazkuMal", rlKwota, kDecimal,
     {{{2014, 2018, 56000.0L}}}},
    {Build::kBoth, "LimitMiesiecznyNaPierwszeIDrugieDziecko", rlKwota, kDecimal,
     {{{2014, 2018, 92.67L}}}},
    {Build::kBoth, "LimitMiesiecznyNaTrzecieDziecko", rlKwota, kDecimal,
     {{{2014, 2018, 166.67L}}}},
    {Build::kBoth, "LimitMiesiecznyNaCzwarteIKazdeKolejneDziecko", rlKwota, kDecimal,
     {{{2014, 2018, 225.0L}}}},
    {Build::kBoth, "SkalaPodatkowaPierwszyPrzedzial", rlLiczba, kWhole, {{{2014, 2018, 18.0L}}}},
    {Build::kBoth, "SkalaPodatkowaDrugiPrzedzial", rlLiczba, kWhole, {{{2014, 2018, 32.0L}}}},
    {Build::kBoth, "PierwszyProgPodatkowy", rlKwota, kWhole, {{{2014, 2018, 85528.0L}}}},
    {Build::kBoth, "KwotaZmniejszajacaPodatek", rlKwota, kDecimal, {{{2014, 2016, 556.02L}}}},
    {Build::kBoth, "LimitDochodNiePowodujacyZaplatyPodatku", rlKwota, kWhole,
     {{{2009, 2016, 3091.0L}}}},
    {Build::kBoth, "LimitProcentSkladkiNaUbezpZdrowotne", rlLiczba, kWhole,
     {{{2015, 2018, 9.0L}}}},
    {Build::kBoth, "LimitRocznyDochodOsobyNiepelnosprawnej", rlKwota, kDecimal,
     {{{2018, 2018, 12357.60L}, {2015, 2016, 9120.0L}, {2017, 2017, 10080.0L}}}},
    {Build::kBoth, "LimitMiesiecznyKUPSPJedenStosunekBezDojazdu", rlKwota, kDecimal,
     {{{2015, 2018, 111.25L}}}},
    {Build::kBoth, "LimitMiesiecznyKUPSPJedenStosunekDojazd", rlKwota, kDecimal,
     {{{2015, 2018, 139.06L}}}},
    {Build::kBoth, "LimitMiesiecznyKUPDzialOsobistaJedenPodmiot", rlKwota, kDecimal,
     {{{2015, 2018, 111.25L}}}},
    {Build::kBoth, "LimitMiesiecznyDietIKwStanowZwrotKosztOtrzymPrzezOsWykonCzynSpolIObywat",
     rlKwota, kWhole, {{{2018, 2018, 3000.0L}, {2015, 2017, 2280.0L}}}},
    {Build::kBoth, "LimitRocznyStypendDlaUczniowIStudent", rlKwota, kWhole,
     {{{2011, 2018, 3800.0L}}}},
    {Build::kBoth, "PodstObliczPodatRocznegoPierwszyPrzedz", rlKwota, kWhole,
     {{{2018, 2018, 8000.0L}, {2017, 2017, 6600.0L}}}},
    {Build::kBoth, "PodstObliczPodatRocznegoDrugiPrzedz", rlKwota, kWhole,
     {{{2018, 2018, 13000.0L}, {2017, 2017, 11000.0L}}}},
    {Build::kBoth, "PodstObliczPodatRocznegoTrzeciPrzedz", rlKwota, kWhole,
     {{{2017, 2018, 85528.0L}}}},
    {Build::kBoth, "PodstObliczPodatRocznegoCzwartyPrzedz", rlKwota, kWhole,
     {{{2017, 2018, 127000.0L}}}},
    {Build::kBoth, "KwZmniejszPodatRocznOblPodatPierwszyPrzedz", rlKwota, kWhole,
     {{{2018, 2018, 1440.0L}, {2017, 2017, 1188.0L}}}},
    {Build::kBoth, "KwZmniejszPodatRocznOblPodatDrugiPrzedzWspol1", rlKwota, kDecimal,
     {{{2018, 2018, 883.98L}, {2017, 2017, 631.98L}}}},
    {Build::kBoth, "KwZmniejszPodatRocznOblPodatDrugiPrzedzWspol2", rlKwota, kWhole,
     {{{2018, 2018, 5000.0L}, {2017, 2017, 4400.0L}}}},
    {Build::kBoth, "KwZmniejszPodatRocznOblPodatTrzeciPrzedz", rlKwota, kDecimal,
     {{{2017, 2018, 556.02L}}}},
    {Build::kBoth, "KwZmniejszPodatRocznOblPodatCzwartyPrzedzWspol1", rlKwota, kDecimal,
     {{{2017, 2018, 556.02L}}}},
    {Build::kBoth, "KwZmniejszPodatRocznOblPodatCzwartyPrzedzWspol2", rlKwota, kWhole,
     {{{2017, 2018, 41472.0L}}}},
    {Build::kBoth, "KwZmniejszPodatZaliczkOblPodatPierwszyPrzedzSkalPodatk", rlKwota, kDecimal,
     {{{2017, 2018, 556.02L}}}},
    {Build::kBoth, "LimitDziennyNaPierwszeIDrugieDziecko", rlKwota, kDecimal,
     {{{2017, 2018, 3.09L}}}},
    {Build::kBoth, "LimitDziennyNaTrzecieDziecko", rlKwota, kDecimal, {{{2017, 2018, 5.56L}}}},
    {Build::kBoth, "LimitDziennyNaCzwarteIKazdeKolejneDziecko", rlKwota, kDecimal,
     {{{2017, 2018, 7.50L}}}},
    {Build::kBoth, "LimitRocznyNaPierwszeIDrugieDziecko", rlKwota, kDecimal,
     {{{2017, 2018, 1112.04L}}}},
    {Build::kBoth, "LimitRocznyNaTrzecieDziecko", rlKwota, kDecimal, {{{2017, 2018, 2000.04L}}}},
    {Build::kBoth, "LimitRocznyNaCzwarteIKazdeKolejneDziecko", rlKwota, kDecimal,
     {{{2017, 2018, 2700.0L}}}},
    {Build::kBoth, "LimitRocznyDochodUlgaNaDzieciPelnoletnieUczaceSie", rlKwota, kWhole,
     {{{2017, 2018, 3089.0L}}}},
    {Build::k2018, "LimitRocznyNajemRyczalt", rlKwota, kWhole, {{{2018, 2018, 100000.0L}}}},
};
// clang-format on

constexpr Build kThisBuild = VAXO_TAX_YEAR == 2017 ? Build::k2017 : Build::k2018;

constexpr bool InThisBuild(const LimitRow& row) {
  return row.build == Build::kBoth || row.build == kThisBuild;
}

// A pass of its own, because the number of rows must be a constant before MakeTable can declare
// its array.
constexpr std::size_t CountRows() {
  std::size_t n = 0;
  for (const LimitRow& row : kAllLimits)
    if (InThisBuild(row)) ++n;
  return n;
}

constexpr std::size_t kRowCount = CountRows();
static_assert(kRowCount + 1 == lpOstatni, "the identifiers must number the table's rows");

// The rows of this build; identifier n is element n - 1.
constexpr std::array<const LimitRow*, kRowCount> MakeTable() {
  std::array<const LimitRow*, kRowCount> table{};
  std::size_t n = 0;
  // The same test over the same rows as in CountRows, so n ends at kRowCount and no element stays
  // null. The pointers lead into kAllLimits, which lives as long as the program.
  for (const LimitRow& row : kAllLimits)
    if (InThisBuild(row)) table[n++] = &row;
  return table;
}

constexpr std::array<const LimitRow*, kRowCount> kTable = MakeTable();

constexpr const char* kLp = "lp";
constexpr const char* kNoLimitText = "<BRAK LIMITU>";

const LimitRow& Row(std::uint8_t id) {
  // The 2018 build reads only the low 7 bits, so 130 is identifier 2 there.
  const std::size_t key = VAXO_TAX_YEAR >= 2018 ? (id & 0x7Fu) : id;
  // Zero has to be refused before the subtraction below, where it would wrap around. The test
  // comes after the masking, so 128 in the 2018 build becomes 0 and throws as well.
  if (key == 0 || key > kRowCount) throw vaxo::Exception(kNierozpoznanyRodzajLimitu);
  return *kTable[key - 1];
}

}  // namespace

// The kind leaves rlBrak only when a span matches. Callers tell a real value from a missing one by
// the kind, not by comparing the number, since the number for a missing year depends on the row.
long double WartoscLimituPodatkowego(std::uint8_t id, std::uint8_t& kind, std::string& format,
                                     std::int32_t year) {
  kind = rlBrak;
  format.clear();
  const LimitRow& row = Row(id);
  format = row.format;
  // No build knows the limits of the years after its own.
  if (year > VAXO_TAX_YEAR) return row.withoutValue;
  // Rows shared by both builds list spans up to 2018. The year test above is what keeps the 2017
  // build from answering 100 for LimitMiesiecznyWydatekNaLeki in 2018.
  for (const YearValue& v : row.values) {
    // Without this stop, year 0 would match an unused entry (0 to 0) and come back as a real value
    // of 0.
    if (v.from == 0) break;
    if (year >= v.from && year <= v.to) {
      kind = row.kind;
      // A span's own format replaces the row's: in the 2017 build LimitMAXKwotaWplatNaIKZE has "0"
      // for 2016 and "0.00" for 2015, and for 2013 the row's empty format stays.
      if (v.format != nullptr) format = v.format;
      return v.value;
    }
  }
  return row.withoutValue;
}

long double WartoscLimituPodatkowego(std::uint8_t id, std::int32_t year) {
  std::uint8_t kind = 0;
  std::string format;
  return WartoscLimituPodatkowego(id, kind, format, year);
}

// The kind is dropped here, so for a year without a value the conversion receives the row's
// withoutValue, which is kBrakLimitu unless the row sets another.
Currency KwotaLimituPodatkowego(std::uint8_t id, std::int32_t year) {
  return ExtendedToCurrency(WartoscLimituPodatkowego(id, year));
}

std::string LimitPodatkowyJakoTekst(std::uint8_t id, std::int32_t year) {
  std::uint8_t kind = 0;
  std::string format;
  const long double value = WartoscLimituPodatkowego(id, kind, format, year);
  // Choosing by kind keeps the huge kBrakLimitu away from the number format. Rates and amounts
  // share one branch, so a rate of 18 is shown without a percent sign.
  switch (kind) {
    case rlLiczba:
    case rlKwota:
      return FormatFloatPattern(format, value);
    case rlData:
      return FormatDate(format, static_cast<TDateTime>(value));
    default:
      return kNoLimitText;
  }
}

// The table's names carry no "lp" prefix: in the 2018 build "PierwszyProgPodatkowy" gives 23, but
// "lpPierwszyProgPodatkowy" gives 0. Only the first row is also found with the prefix.
std::uint8_t LimitPodatkowyIdByName(std::string_view name) {
  for (std::size_t i = 0; i < kRowCount; ++i)
    if (vaxo::AsciiEqualIgnoringCase(name, kTable[i]->name))
      return static_cast<std::uint8_t>(i + 1);
  const std::string_view first = kTable[0]->name;
  // The length is compared first because substr(2) throws on a name shorter than two characters.
  // The first row belongs to both builds, so the constant returned below fits either table.
  if (name.size() == first.size() + 2 && vaxo::AsciiEqualIgnoringCase(name.substr(0, 2), kLp) &&
      vaxo::AsciiEqualIgnoringCase(name.substr(2), first))
    return lpDataZlozeniaZeznSkalaMax;
  return 0;
}

std::string_view NazwaLimituPodatkowego(std::uint8_t id) {
  // The whole byte is tested, without the masking Row does: in the 2018 build 130 has a value but
  // no name.
  if (id == 0 || id > kRowCount) return {};
  return kTable[id - 1]->name;
}

Currency KwotaZmniejszajacaPodatek2018(Currency base) {
  const std::int32_t year = VAXO_TAX_YEAR;
  auto limit = [year](TLimitPodatkowy id) { return KwotaLimituPodatkowego(id, year); };
  // r(a × (base − bound) / b): the quotient in extended precision, rounded to
  // grosze half away from zero.
  auto reduction = [&](TLimitPodatkowy coefficient, Currency above, TLimitPodatkowy divisor) {
    // `above` is the part of the base over the bracket's lower bound. For a base of 10000 in 2018
    // it is 2000: 883.98 × 2000 / 5000 = 353.592, rounded to 353.59, which leaves 1440 − 353.59 =
    // 1086.41.
    const long double quotient = WartoscLimituPodatkowego(coefficient, year) *
                                 CurrencyToExtended(above) /
                                 WartoscLimituPodatkowego(divisor, year);
    return RoundCurrencyByType(rtNearest, 0.01, quotient);
  };

  const Currency bound1 = limit(lpPodstObliczPodatRocznegoPierwszyPrzedz);
  const Currency bound2 = limit(lpPodstObliczPodatRocznegoDrugiPrzedz);
  const Currency bound3 = limit(lpPodstObliczPodatRocznegoTrzeciPrzedz);
  const Currency bound4 = limit(lpPodstObliczPodatRocznegoCzwartyPrzedz);
  // Upper bounds belong to their bracket, so exactly 8000 still gets the full 1440 in 2018, as do
  // zero and negative bases. The tests must stay in rising order: each relies on the earlier ones
  // having failed, which keeps the differences passed to `reduction` positive.
  if (base <= bound1) return limit(lpKwZmniejszPodatRocznOblPodatPierwszyPrzedz);
  if (base <= bound2)
    return limit(lpKwZmniejszPodatRocznOblPodatPierwszyPrzedz) -
           reduction(lpKwZmniejszPodatRocznOblPodatDrugiPrzedzWspol1, base - bound1,
                     lpKwZmniejszPodatRocznOblPodatDrugiPrzedzWspol2);
  // The brackets meet without a jump: at 13000 in 2018 the falling amount is 1440 − 883.98 =
  // 556.02, the constant amount of this bracket.
  if (base <= bound3) return limit(lpKwZmniejszPodatRocznOblPodatTrzeciPrzedz);
  // This must come before the last formula, which would turn negative above the fourth bound.
  if (base > bound4) return 0;
  // The amount falls to zero exactly at 127000, where the excess over 85528 equals the divisor
  // 41472. That holds only while the third bracket's amount and the fourth's first coefficient are
  // equal, both 556.02 now. A base of 100000 gives 556.02 − 194.03 = 361.99.
  return limit(lpKwZmniejszPodatRocznOblPodatTrzeciPrzedz) -
         reduction(lpKwZmniejszPodatRocznOblPodatCzwartyPrzedzWspol1, base - bound3,
                   lpKwZmniejszPodatRocznOblPodatCzwartyPrzedzWspol2);
}

}  // namespace calc
