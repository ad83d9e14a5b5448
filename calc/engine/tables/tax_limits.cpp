/*
 * Stores tax limits by year and answers for their value, kind, format, name and number. One static
 * table holds the rows of two builds; on first use it is filtered by the library's tax year into
 * an index by number and by identifier, which the lookups share. Value queries go through one
 * function that finds the row and then the year range, and the amount, text and 2018 reduction
 * functions are built on it. Numbers depend on the build, so they must be translated to
 * identifiers before a value is asked for.
 */
#include "calc/engine/tables/tax_limits.h"

#include <array>
#include <vector>

#include "calc/engine/format/date_time.h"
#include "calc/engine/format/number_format.h"
#include "calc/engine/money/amount.h"
#include "calc/engine/money/rounding.h"
#include "calc/engine/year/tax_year.h"
#include "shared/exception.h"
#include "shared/text_case.h"

namespace calc {

namespace {

// One range of years, both ends included, with the value that holds in it. Dates are stored in the
// same field as their day number.
struct YearValue {
  int from = 0;  // 0: no further values
  int to = 0;
  long double value = 0;
  const char* format = nullptr;  // when not the limit's own
};

// Which build a row belongs to. A limit whose data differ between builds has a separate row for
// each, and the two must not overlap, or the later one would replace the earlier in the identifier
// index.
enum class Build { kBoth, k2018, k2017 };

// One limit with up to six year ranges. Ranges left out are filled with zeros, and that zero start
// year ends the search.
struct LimitRow {
  TLimitPodatkowy id;
  Build build;
  const char* name;
  TRodzajLimitu kind;
  const char* format;
  std::array<YearValue, 6> values;
  // Returned when no range covers the year; a row overrides it where a missing value means
  // something other than "no limit".
  long double withoutValue = kBrakLimitu;
};

constexpr const char* kDate = "dd.mm.yyyy";
constexpr const char* kWhole = "0";
constexpr const char* kDecimal = "0.00";

// Every limit of both builds in table order; each build numbers its own rows
// from 1.
// clang-format off
constexpr LimitRow kAllLimits[] = {
    {lpDataZlozeniaZeznSkalaMax, Build::kBoth, "DataZlozeniaZeznSkalaMax", rlData, kDate,
     {{{2018, 2018, DateSerial(2019, 4, 30)}, {2017, 2017, DateSerial(2018, 4, 30)}}}},
    {lpDataZlozeniaWnioskPITWZmax, Build::k2017, "DataZlozeniaWnioskPITWZmax", rlData, kDate,
     {{{2017, 2017, DateSerial(2018, 4, 16)}}}},
    {lpLimitRocznyKUPDzialOsobistaJedenPodmiot, Build::kBoth, "LimitRocznyKUPDzialOsobistaJedenPodmiot", rlKwota, kWhole,
     {{{2014, 2018, 1335.0L}}}},
    {lpLimitRocznyKUPDzialOsobistaKilkaPodmiotow, Build::kBoth, "LimitRocznyKUPDzialOsobistaKilkaPodmiotow", rlKwota, kDecimal,
     {{{2014, 2018, 2002.05L}}}},
    {lpLimitMAXKwotaWplatNaIKZE, Build::k2018, "LimitMAXKwotaWplatNaIKZE", rlKwota, kDecimal,
     {{{2014, 2014, 4495.20L},
       {2015, 2015, 4750.80L},
       {2016, 2016, 4866.00L},
       {2017, 2017, 5115.60L},
       {2018, 2018, 5331.60L}}}},
    // The 2017 build shows the 2016 value without grosze and has no format
    // outside the years it knows.
    {lpLimitMAXKwotaWplatNaIKZE, Build::k2017, "LimitMAXKwotaWplatNaIKZE", rlKwota, "",
     {{{2014, 2014, 4495.20L, kDecimal},
       {2015, 2015, 4750.80L, kDecimal},
       {2016, 2016, 4866.00L, kWhole},
       {2017, 2017, 5115.60L, kDecimal}}}},
    // Before 2002 there was no relief: 0, not "no limit".
    {lpLimitRocznyUlgaOdsetkowa, Build::kBoth, "LimitRocznyUlgaOdsetkowa", rlKwota, kWhole,
     {{{2002, 2007, 189000.0L},
       {2008, 2008, 212870.0L},
       {2009, 2009, 243460.0L},
       {2010, 2010, 264810.0L},
       {2011, 2018, 325990.0L}}},
     0.0L},
    {lpLimitRocznyKUPPrawaAutorskieIPokrewne, Build::kBoth, "LimitRocznyKUPPrawaAutorskieIPokrewne", rlKwota, kWhole,
     {{{2018, 2018, 85528.0L}, {2014, 2017, 42764.0L}}}},
    {lpLimitRocznyKUPSPKilkaStosunkowDojazd, Build::kBoth, "LimitRocznyKUPSPKilkaStosunkowDojazd", rlKwota, kDecimal,
     {{{2014, 2018, 2502.56L}}}},
    {lpLimitRocznyKUPSPJedenStosunekDojazd, Build::kBoth, "LimitRocznyKUPSPJedenStosunekDojazd", rlKwota, kDecimal,
     {{{2014, 2018, 1668.72L}}}},
    {lpLimitRocznyKUPSPKilkaStosunkowBezDojazdu, Build::kBoth, "LimitRocznyKUPSPKilkaStosunkowBezDojazdu", rlKwota, kDecimal,
     {{{2014, 2018, 2002.05L}}}},
    {lpLimitRocznyKUPSPJedenStosunekBezDojazdu, Build::kBoth, "LimitRocznyKUPSPJedenStosunekBezDojazdu", rlKwota, kWhole,
     {{{2014, 2018, 1335.0L}}}},
    {lpLimitMiesiecznyWydatekNaLeki, Build::kBoth, "LimitMiesiecznyWydatekNaLeki", rlKwota, kWhole, {{{2014, 2018, 100.0L}}}},
    {lpLimitRocznyUtrzymaniePsaPrzewodnika, Build::kBoth, "LimitRocznyUtrzymaniePsaPrzewodnika", rlKwota, kWhole,
     {{{2014, 2018, 2280.0L}}}},
    {lpLimitRocznyWydatekNaSamochodOsobowy, Build::kBoth, "LimitRocznyWydatekNaSamochodOsobowy", rlKwota, kWhole,
     {{{2014, 2018, 2280.0L}}}},
    {lpLimitRocznyOplaceniePrzewodnikow, Build::kBoth, "LimitRocznyOplaceniePrzewodnikow", rlKwota, kWhole, {{{2014, 2018, 2280.0L}}}},
    {lpLimitRocznyWydatekNaInternet, Build::kBoth, "LimitRocznyWydatekNaInternet", rlKwota, kWhole, {{{2014, 2018, 760.0L}}}},
    {lpLimitUlgaNaDzieckoDochodZwiazekMal, Build::kBoth, "LimitUlgaNaDzieckoDochodZwiazekMal", rlKwota, kDecimal,
     {{{2014, 2018, 112000.0L}}}},
    {lpLimitUlgaNaDzieckoDochodBezZwiazkuMal, Build::kBoth, "LimitUlgaNaDzieckoDochodBezZwiazkuMal", rlKwota, kDecimal,
     {{{2014, 2018, 56000.0L}}}},
    {lpLimitMiesiecznyNaPierwszeIDrugieDziecko, Build::kBoth, "LimitMiesiecznyNaPierwszeIDrugieDziecko", rlKwota, kDecimal,
     {{{2014, 2018, 92.67L}}}},
    {lpLimitMiesiecznyNaTrzecieDziecko, Build::kBoth, "LimitMiesiecznyNaTrzecieDziecko", rlKwota, kDecimal,
     {{{2014, 2018, 166.67L}}}},
    {lpLimitMiesiecznyNaCzwarteIKazdeKolejneDziecko, Build::kBoth, "LimitMiesiecznyNaCzwarteIKazdeKolejneDziecko", rlKwota, kDecimal,
     {{{2014, 2018, 225.0L}}}},
    {lpSkalaPodatkowaPierwszyPrzedzial, Build::kBoth, "SkalaPodatkowaPierwszyPrzedzial", rlLiczba, kWhole, {{{2014, 2018, 18.0L}}}},
    {lpSkalaPodatkowaDrugiPrzedzial, Build::kBoth, "SkalaPodatkowaDrugiPrzedzial", rlLiczba, kWhole, {{{2014, 2018, 32.0L}}}},
    {lpPierwszyProgPodatkowy, Build::kBoth, "PierwszyProgPodatkowy", rlKwota, kWhole, {{{2014, 2018, 85528.0L}}}},
    {lpKwotaZmniejszajacaPodatek, Build::kBoth, "KwotaZmniejszajacaPodatek", rlKwota, kDecimal, {{{2014, 2016, 556.02L}}}},
    {lpLimitDochodNiePowodujacyZaplatyPodatku, Build::kBoth, "LimitDochodNiePowodujacyZaplatyPodatku", rlKwota, kWhole,
     {{{2009, 2016, 3091.0L}, {2017, 2017, 6600.0L}, {2018, 2018, 8000.0L}}}},
    {lpLimitProcentSkladkiNaUbezpZdrowotne, Build::kBoth, "LimitProcentSkladkiNaUbezpZdrowotne", rlLiczba, kWhole,
     {{{2015, 2018, 9.0L}}}},
    {lpLimitRocznyDochodOsobyNiepelnosprawnej, Build::kBoth, "LimitRocznyDochodOsobyNiepelnosprawnej", rlKwota, kDecimal,
     {{{2018, 2018, 12357.60L}, {2015, 2016, 9120.0L}, {2017, 2017, 10080.0L}}}},
    {lpLimitMiesiecznyKUPSPJedenStosunekBezDojazdu, Build::kBoth, "LimitMiesiecznyKUPSPJedenStosunekBezDojazdu", rlKwota, kDecimal,
     {{{2015, 2018, 111.25L}}}},
    {lpLimitMiesiecznyKUPSPJedenStosunekDojazd, Build::kBoth, "LimitMiesiecznyKUPSPJedenStosunekDojazd", rlKwota, kDecimal,
     {{{2015, 2018, 139.06L}}}},
    {lpLimitMiesiecznyKUPDzialOsobistaJedenPodmiot, Build::kBoth, "LimitMiesiecznyKUPDzialOsobistaJedenPodmiot", rlKwota, kDecimal,
     {{{2015, 2018, 111.25L}}}},
    {lpLimitMiesiecznyDietIKwStanowZwrotKosztOtrzymPrzezOsWykonCzynSpolIObywat, Build::kBoth, "LimitMiesiecznyDietIKwStanowZwrotKosztOtrzymPrzezOsWykonCzynSpolIObywat",
     rlKwota, kWhole, {{{2018, 2018, 3000.0L}, {2015, 2017, 2280.0L}}}},
    {lpLimitRocznyStypendDlaUczniowIStudent, Build::kBoth, "LimitRocznyStypendDlaUczniowIStudent", rlKwota, kWhole,
     {{{2011, 2018, 3800.0L}}}},
    {lpPodstObliczPodatRocznegoPierwszyPrzedz, Build::kBoth, "PodstObliczPodatRocznegoPierwszyPrzedz", rlKwota, kWhole,
     {{{2018, 2018, 8000.0L}, {2017, 2017, 6600.0L}}}},
    {lpPodstObliczPodatRocznegoDrugiPrzedz, Build::kBoth, "PodstObliczPodatRocznegoDrugiPrzedz", rlKwota, kWhole,
     {{{2018, 2018, 13000.0L}, {2017, 2017, 11000.0L}}}},
    {lpPodstObliczPodatRocznegoTrzeciPrzedz, Build::kBoth, "PodstObliczPodatRocznegoTrzeciPrzedz", rlKwota, kWhole,
     {{{2017, 2018, 85528.0L}}}},
    {lpPodstObliczPodatRocznegoCzwartyPrzedz, Build::kBoth, "PodstObliczPodatRocznegoCzwartyPrzedz", rlKwota, kWhole,
     {{{2017, 2018, 127000.0L}}}},
    {lpKwZmniejszPodatRocznOblPodatPierwszyPrzedz, Build::kBoth, "KwZmniejszPodatRocznOblPodatPierwszyPrzedz", rlKwota, kWhole,
     {{{2018, 2018, 1440.0L}, {2017, 2017, 1188.0L}}}},
    {lpKwZmniejszPodatRocznOblPodatDrugiPrzedzWspol1, Build::kBoth, "KwZmniejszPodatRocznOblPodatDrugiPrzedzWspol1", rlKwota, kDecimal,
     {{{2018, 2018, 883.98L}, {2017, 2017, 631.98L}}}},
    {lpKwZmniejszPodatRocznOblPodatDrugiPrzedzWspol2, Build::kBoth, "KwZmniejszPodatRocznOblPodatDrugiPrzedzWspol2", rlKwota, kWhole,
     {{{2018, 2018, 5000.0L}, {2017, 2017, 4400.0L}}}},
    {lpKwZmniejszPodatRocznOblPodatTrzeciPrzedz, Build::kBoth, "KwZmniejszPodatRocznOblPodatTrzeciPrzedz", rlKwota, kDecimal,
     {{{2017, 2018, 556.02L}}}},
    {lpKwZmniejszPodatRocznOblPodatCzwartyPrzedzWspol1, Build::kBoth, "KwZmniejszPodatRocznOblPodatCzwartyPrzedzWspol1", rlKwota, kDecimal,
     {{{2017, 2018, 556.02L}}}},
    {lpKwZmniejszPodatRocznOblPodatCzwartyPrzedzWspol2, Build::kBoth, "KwZmniejszPodatRocznOblPodatCzwartyPrzedzWspol2", rlKwota, kWhole,
     {{{2017, 2018, 41472.0L}}}},
    {lpKwZmniejszPodatZaliczkOblPodatPierwszyPrzedzSkalPodatk, Build::kBoth, "KwZmniejszPodatZaliczkOblPodatPierwszyPrzedzSkalPodatk", rlKwota, kDecimal,
     {{{2017, 2018, 556.02L}}}},
    {lpLimitDziennyNaPierwszeIDrugieDziecko, Build::kBoth, "LimitDziennyNaPierwszeIDrugieDziecko", rlKwota, kDecimal,
     {{{2017, 2018, 3.09L}}}},
    {lpLimitDziennyNaTrzecieDziecko, Build::kBoth, "LimitDziennyNaTrzecieDziecko", rlKwota, kDecimal, {{{2017, 2018, 5.56L}}}},
    {lpLimitDziennyNaCzwarteIKazdeKolejneDziecko, Build::kBoth, "LimitDziennyNaCzwarteIKazdeKolejneDziecko", rlKwota, kDecimal,
     {{{2017, 2018, 7.50L}}}},
    {lpLimitRocznyNaPierwszeIDrugieDziecko, Build::kBoth, "LimitRocznyNaPierwszeIDrugieDziecko", rlKwota, kDecimal,
     {{{2017, 2018, 1112.04L}}}},
    {lpLimitRocznyNaTrzecieDziecko, Build::kBoth, "LimitRocznyNaTrzecieDziecko", rlKwota, kDecimal, {{{2017, 2018, 2000.04L}}}},
    {lpLimitRocznyNaCzwarteIKazdeKolejneDziecko, Build::kBoth, "LimitRocznyNaCzwarteIKazdeKolejneDziecko", rlKwota, kDecimal,
     {{{2017, 2018, 2700.0L}}}},
    {lpLimitRocznyDochodUlgaNaDzieciPelnoletnieUczaceSie, Build::kBoth, "LimitRocznyDochodUlgaNaDzieciPelnoletnieUczaceSie", rlKwota, kWhole,
     {{{2017, 2018, 3089.0L}}}},
    {lpLimitRocznyNajemRyczalt, Build::k2018, "LimitRocznyNajemRyczalt", rlKwota, kWhole, {{{2018, 2018, 100000.0L}}}},
};
// clang-format on

Build ThisBuild() { return RokPodatkowy() == 2017 ? Build::k2017 : Build::k2018; }

// Deciding by row rather than by identifier lets a limit be absent from one build or have
// different values in each.
bool InBuild(const LimitRow& row, Build build) {
  return row.build == Build::kBoth || row.build == build;
}

// The rows of the library's build, by number (element n - 1) and by
// identifier.
struct BuildTable {
  // The position is the public number less one, so adding, removing or moving a row shifts the
  // numbers of the rows after it.
  std::vector<const LimitRow*> byNumber;
  // Null marks an identifier that this build has no row for.
  std::array<const LimitRow*, lpOstatni> byId{};
  // Holds 0 for an identifier without a row, which is why numbering starts from 1. Being one byte
  // wide, it limits a build to 255 rows.
  std::array<std::uint8_t, lpOstatni> numberOfId{};
};

// Built once, on the first call, and kept for the life of the program. The tax year is read at
// that moment, so a later change of it would not rebuild the index. The stored pointers stay valid
// because the rows are static constants.
const BuildTable& Table() {
  static const BuildTable table = [] {
    BuildTable t;
    const Build build = ThisBuild();
    for (const LimitRow& row : kAllLimits) {
      if (!InBuild(row, build)) continue;
      t.byNumber.push_back(&row);
      t.byId[row.id] = &row;
      // Taken after the row is appended, so the first row gets 1.
      t.numberOfId[row.id] = static_cast<std::uint8_t>(t.byNumber.size());
    }
    return t;
  }();
  return table;
}

constexpr const char* kLp = "lp";
constexpr const char* kNoLimitText = "<BRAK LIMITU>";

// The range test comes before the array access, so any byte may be passed. An identifier that is
// out of range or has no row in this build throws instead of giving a default.
const LimitRow& Row(std::uint8_t id) {
  const LimitRow* row = id < lpOstatni ? Table().byId[id] : nullptr;
  if (row == nullptr) throw vaxo::Exception(kNierozpoznanyRodzajLimitu);
  return *row;
}

}  // namespace

long double WartoscLimituPodatkowego(std::uint8_t id, std::uint8_t& kind, std::string& format,
                                     std::int32_t year) {
  // The outputs are reset before the row lookup, so they hold no stale values if it throws.
  kind = rlBrak;
  format.clear();
  const LimitRow& row = Row(id);
  // Set even when no value is found below, so the format alone does not show that a limit exists;
  // the kind does.
  format = row.format;
  // No build knows the limits of the years after its own.
  if (year > RokPodatkowy()) return row.withoutValue;
  // Ranges need not be in order, since some rows put 2018 before 2017; the first one containing
  // the year wins. A gap is possible only after the last range in use, because a zero start year
  // stops the loop.
  for (const YearValue& v : row.values) {
    if (v.from == 0) break;
    if (year >= v.from && year <= v.to) {
      kind = row.kind;
      if (v.format != nullptr) format = v.format;
      return v.value;
    }
  }
  // The kind is still rlBrak here, which tells a missing value from a real limit even where the
  // row returns 0, as the relief limit does for 2001.
  return row.withoutValue;
}

long double WartoscLimituPodatkowego(std::uint8_t id, std::int32_t year) {
  std::uint8_t kind = 0;
  std::string format;
  return WartoscLimituPodatkowego(id, kind, format, year);
}

// The kind is dropped on the way, so a year without a value comes back as the row's substitute
// amount. Callers that must tell the two apart need the overload that returns the kind.
Currency KwotaLimituPodatkowego(std::uint8_t id, std::int32_t year) {
  return ExtendedToCurrency(WartoscLimituPodatkowego(id, year));
}

std::string LimitPodatkowyJakoTekst(std::uint8_t id, std::int32_t year) {
  std::uint8_t kind = 0;
  std::string format;
  const long double value = WartoscLimituPodatkowego(id, kind, format, year);
  // The kind chooses the formatter. For 2018 the first row holds a day number and gives
  // "30.04.2019", while an amount uses the pattern of its range or, failing that, of its row.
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

// Compares names without regard to ASCII letter case, looking only at rows of this build, and
// returns 0 when nothing matches.
std::uint8_t LimitPodatkowyIdByName(std::string_view name) {
  const BuildTable& table = Table();
  for (const LimitRow* row : table.byNumber)
    if (vaxo::AsciiEqualIgnoringCase(name, row->name)) return row->id;
  // The first row's name is also accepted with "lp" in front; other names are not. The identifier
  // returned is fixed, so that row must stay first in the table. The length test comes before the
  // cuts, which keeps them within the text.
  const std::string_view first = table.byNumber.front()->name;
  if (name.size() == first.size() + 2 && vaxo::AsciiEqualIgnoringCase(name.substr(0, 2), kLp) &&
      vaxo::AsciiEqualIgnoringCase(name.substr(2), first))
    return lpDataZlozeniaZeznSkalaMax;
  return 0;
}

// Unlike the value lookup, an unknown identifier gives an empty name and no exception. The view
// points to a string constant, so it does not expire.
std::string_view NazwaLimituPodatkowego(std::uint8_t id) {
  const LimitRow* row = id < lpOstatni ? Table().byId[id] : nullptr;
  return row == nullptr ? std::string_view() : std::string_view(row->name);
}

std::uint8_t LimitZNumeru(std::uint8_t numer) {
  // When the year's setting asks for seven bits, the top bit is ignored: 0x81 then means limit 1.
  // Otherwise 0x81 is 129 and must itself be within the table.
  const std::size_t key = ThisYear().IdentyfikatorLimituSiedemBitow ? (numer & 0x7Fu) : numer;
  const BuildTable& table = Table();
  // Zero is tested separately because the position is the key less one, which would wrap around
  // for an unsigned 0.
  if (key == 0 || key > table.byNumber.size()) throw vaxo::Exception(kNierozpoznanyRodzajLimitu);
  return table.byNumber[key - 1]->id;
}

// The reverse of LimitZNumeru for identifiers of this build; 0 stands for an identifier without a
// number, and nothing is thrown.
std::uint8_t NumerLimitu(std::uint8_t id) { return id < lpOstatni ? Table().numberOfId[id] : 0; }

// Also the highest number that LimitZNumeru accepts.
std::size_t LiczbaLimitow() { return Table().byNumber.size(); }

// Computes the tax reduction in five steps by the tax base: constant, falling, constant, falling,
// zero. For 2018 it is 1440 up to 8000, falls to 556.02 at 13000, stays there up to 85528 and
// falls to 0 at 127000. The figures come from the table for the library's tax year, so the 2017
// build uses its own.
Currency KwotaZmniejszajacaPodatek2018(Currency base) {
  const std::int32_t year = RokPodatkowy();
  auto limit = [year](TLimitPodatkowy id) { return KwotaLimituPodatkowego(id, year); };
  // r(a × (base − bound) / b): the quotient in extended precision, rounded to
  // grosze half away from zero.
  auto reduction = [&](TLimitPodatkowy coefficient, Currency above, TLimitPodatkowy divisor) {
    // Only the finished quotient is rounded. For a 2018 base of 10000 it is 883.98 × 2000 / 5000 =
    // 353.592, rounded to 353.59, so the reduction is 1440 − 353.59 = 1086.41.
    const long double quotient = WartoscLimituPodatkowego(coefficient, year) *
                                 CurrencyToExtended(above) /
                                 WartoscLimituPodatkowego(divisor, year);
    return RoundCurrencyByType(rtNearest, 0.01, quotient);
  };

  const Currency bound1 = limit(lpPodstObliczPodatRocznegoPierwszyPrzedz);
  const Currency bound2 = limit(lpPodstObliczPodatRocznegoDrugiPrzedz);
  const Currency bound3 = limit(lpPodstObliczPodatRocznegoTrzeciPrzedz);
  const Currency bound4 = limit(lpPodstObliczPodatRocznegoCzwartyPrzedz);
  // The tests must stay in ascending order: each relies on the earlier ones having failed, which
  // keeps the difference from the lower bound positive.
  if (base <= bound1) return limit(lpKwZmniejszPodatRocznOblPodatPierwszyPrzedz);
  if (base <= bound2)
    return AmountSub(
        limit(lpKwZmniejszPodatRocznOblPodatPierwszyPrzedz),
        reduction(lpKwZmniejszPodatRocznOblPodatDrugiPrzedzWspol1, AmountSub(base, bound1),
                  lpKwZmniejszPodatRocznOblPodatDrugiPrzedzWspol2));
  // The falling step before this one ends at the same amount, 1440 − 883.98 = 556.02 for 2018, so
  // there is no jump at the bound.
  if (base <= bound3) return limit(lpKwZmniejszPodatRocznOblPodatTrzeciPrzedz);
  // Must come before the last formula, which would turn negative above this bound. The bound
  // itself still goes through the formula and gives 0, as 127000 − 85528 equals the divisor 41472.
  if (base > bound4) return 0;
  // For a base of 100000 the quotient is 556.02 × 14472 / 41472, rounded to 194.03, which leaves
  // 361.99.
  return AmountSub(
      limit(lpKwZmniejszPodatRocznOblPodatTrzeciPrzedz),
      reduction(lpKwZmniejszPodatRocznOblPodatCzwartyPrzedzWspol1, AmountSub(base, bound3),
                lpKwZmniejszPodatRocznOblPodatCzwartyPrzedzWspol2));
}

}  // namespace calc
