/*
 * Checks the tax limit table as it answers for 2018 and for earlier years, and the tax-reducing
 * amount computed for 2018. A limit is looked up by identifier and year and yields a value, a kind
 * and a display format; other functions give its text, its name or its amount as Currency.
 * kTable2018 is the reference for the tests that walk over all identifiers, and YearCase rows
 * cover the bounds between years. The closing test follows the reducing amount through its
 * brackets, whose bounds and amounts are also limits 33 to 42 of the table.
 */
#include "calc/engine/tables/tax_limits.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "calc/engine/format/date_time.h"
#include "calc/engine/format/number_format.h"
#include "shared/exception.h"
#include "support/tax_limit_rows.h"

namespace calc {
namespace {

using testing_rows::Dot;
using testing_rows::Row;

// Kept as long double, the type of the values it is compared with. It is distinct from 0, which
// limit 5 returns for years it does not cover.
const long double kNone = kBrakLimitu;

// The whole table as it answers for 2018.
const Row kTable2018[] = {
    {1, "DataZlozeniaZeznSkalaMax", rlData, "dd.mm.yyyy", 43585, "30.04.2019"},
    {2, "LimitRocznyKUPDzialOsobistaJedenPodmiot", rlKwota, "0", 1335, "1335"},
    {3, "LimitRocznyKUPDzialOsobistaKilkaPodmiotow", rlKwota, "0.00", 2002.05L, "2002.05"},
    {4, "LimitMAXKwotaWplatNaIKZE", rlKwota, "0.00", 5331.60L, "5331.60"},
    {5, "LimitRocznyUlgaOdsetkowa", rlKwota, "0", 325990, "325990"},
    {6, "LimitRocznyKUPPrawaAutorskieIPokrewne", rlKwota, "0", 85528, "85528"},
    {7, "LimitRocznyKUPSPKilkaStosunkowDojazd", rlKwota, "0.00", 2502.56L, "2502.56"},
    {8, "LimitRocznyKUPSPJedenStosunekDojazd", rlKwota, "0.00", 1668.72L, "1668.72"},
    {9, "LimitRocznyKUPSPKilkaStosunkowBezDojazdu", rlKwota, "0.00", 2002.05L, "2002.05"},
    {10, "LimitRocznyKUPSPJedenStosunekBezDojazdu", rlKwota, "0", 1335, "1335"},
    {11, "LimitMiesiecznyWydatekNaLeki", rlKwota, "0", 100, "100"},
    {12, "LimitRocznyUtrzymaniePsaPrzewodnika", rlKwota, "0", 2280, "2280"},
    {13, "LimitRocznyWydatekNaSamochodOsobowy", rlKwota, "0", 2280, "2280"},
    {14, "LimitRocznyOplaceniePrzewodnikow", rlKwota, "0", 2280, "2280"},
    {15, "LimitRocznyWydatekNaInternet", rlKwota, "0", 760, "760"},
    {16, "LimitUlgaNaDzieckoDochodZwiazekMal", rlKwota, "0.00", 112000, "112000.00"},
    {17, "LimitUlgaNaDzieckoDochodBezZwiazkuMal", rlKwota, "0.00", 56000, "56000.00"},
    {18, "LimitMiesiecznyNaPierwszeIDrugieDziecko", rlKwota, "0.00", 92.67L, "92.67"},
    {19, "LimitMiesiecznyNaTrzecieDziecko", rlKwota, "0.00", 166.67L, "166.67"},
    {20, "LimitMiesiecznyNaCzwarteIKazdeKolejneDziecko", rlKwota, "0.00", 225, "225.00"},
    {21, "SkalaPodatkowaPierwszyPrzedzial", rlLiczba, "0", 18, "18"},
    {22, "SkalaPodatkowaDrugiPrzedzial", rlLiczba, "0", 32, "32"},
    {23, "PierwszyProgPodatkowy", rlKwota, "0", 85528, "85528"},
    {24, "KwotaZmniejszajacaPodatek", rlBrak, "0.00", kNone, "<BRAK LIMITU>"},
    {25, "LimitDochodNiePowodujacyZaplatyPodatku", rlKwota, "0", 8000,
     "8000"},  // 8000 × 18 % = 1440
    {26, "LimitProcentSkladkiNaUbezpZdrowotne", rlLiczba, "0", 9, "9"},
    {27, "LimitRocznyDochodOsobyNiepelnosprawnej", rlKwota, "0.00", 12357.60L, "12357.60"},
    {28, "LimitMiesiecznyKUPSPJedenStosunekBezDojazdu", rlKwota, "0.00", 111.25L, "111.25"},
    {29, "LimitMiesiecznyKUPSPJedenStosunekDojazd", rlKwota, "0.00", 139.06L, "139.06"},
    {30, "LimitMiesiecznyKUPDzialOsobistaJedenPodmiot", rlKwota, "0.00", 111.25L, "111.25"},
    {31, "LimitMiesiecznyDietIKwStanowZwrotKosztOtrzymPrzezOsWykonCzynSpolIObywat", rlKwota, "0",
     3000, "3000"},
    {32, "LimitRocznyStypendDlaUczniowIStudent", rlKwota, "0", 3800, "3800"},
    {33, "PodstObliczPodatRocznegoPierwszyPrzedz", rlKwota, "0", 8000, "8000"},
    {34, "PodstObliczPodatRocznegoDrugiPrzedz", rlKwota, "0", 13000, "13000"},
    {35, "PodstObliczPodatRocznegoTrzeciPrzedz", rlKwota, "0", 85528, "85528"},
    {36, "PodstObliczPodatRocznegoCzwartyPrzedz", rlKwota, "0", 127000, "127000"},
    {37, "KwZmniejszPodatRocznOblPodatPierwszyPrzedz", rlKwota, "0", 1440, "1440"},
    {38, "KwZmniejszPodatRocznOblPodatDrugiPrzedzWspol1", rlKwota, "0.00", 883.98L, "883.98"},
    {39, "KwZmniejszPodatRocznOblPodatDrugiPrzedzWspol2", rlKwota, "0", 5000, "5000"},
    {40, "KwZmniejszPodatRocznOblPodatTrzeciPrzedz", rlKwota, "0.00", 556.02L, "556.02"},
    {41, "KwZmniejszPodatRocznOblPodatCzwartyPrzedzWspol1", rlKwota, "0.00", 556.02L, "556.02"},
    {42, "KwZmniejszPodatRocznOblPodatCzwartyPrzedzWspol2", rlKwota, "0", 41472, "41472"},
    {43, "KwZmniejszPodatZaliczkOblPodatPierwszyPrzedzSkalPodatk", rlKwota, "0.00", 556.02L,
     "556.02"},
    {44, "LimitDziennyNaPierwszeIDrugieDziecko", rlKwota, "0.00", 3.09L, "3.09"},
    {45, "LimitDziennyNaTrzecieDziecko", rlKwota, "0.00", 5.56L, "5.56"},
    {46, "LimitDziennyNaCzwarteIKazdeKolejneDziecko", rlKwota, "0.00", 7.50L, "7.50"},
    {47, "LimitRocznyNaPierwszeIDrugieDziecko", rlKwota, "0.00", 1112.04L, "1112.04"},
    {48, "LimitRocznyNaTrzecieDziecko", rlKwota, "0.00", 2000.04L, "2000.04"},
    {49, "LimitRocznyNaCzwarteIKazdeKolejneDziecko", rlKwota, "0.00", 2700, "2700.00"},
    {50, "LimitRocznyDochodUlgaNaDzieciPelnoletnieUczaceSie", rlKwota, "0", 3089, "3089"},
    {51, "LimitRocznyNajemRyczalt", rlKwota, "0", 100000, "100000"},
};

// Puts letters at even indexes in lower case and at odd ones in upper case, so "Data" becomes
// "dAtA". The table's names are plain ASCII, which makes it valid to pass a char straight to the
// ctype functions.
std::string MixCase(const std::string& name) {
  std::string mixed = name;
  for (std::size_t i = 0; i < mixed.size(); ++i)
    mixed[i] = static_cast<char>(i % 2 ? std::toupper(mixed[i]) : std::tolower(mixed[i]));
  return mixed;
}

TEST(TaxLimits2018, EveryLimitAnswersItsValueKindFormatAndText) {
  // Both counts are checked, so a limit added to the library or to the reference alone is noticed.
  ASSERT_EQ(std::size(kTable2018), 51u);
  ASSERT_EQ(LiczbaLimitow(), 51u);
  for (const Row& r : kTable2018) {
    SCOPED_TRACE(r.name);
    const auto id = static_cast<std::uint8_t>(r.id);
    // Starts with values that no row expects, so the checks below prove that the call wrote both
    // outputs.
    std::uint8_t kind = 99;
    std::string format = "x";
    EXPECT_EQ(WartoscLimituPodatkowego(id, kind, format, 2018), r.value);
    EXPECT_EQ(kind, r.kind);
    EXPECT_EQ(format, r.format);
    EXPECT_EQ(LimitPodatkowyJakoTekst(id, 2018), Dot(r.text));
    EXPECT_EQ(NazwaLimituPodatkowego(id), r.name);
    // By name, in any letter case.
    EXPECT_EQ(LimitPodatkowyIdByName(r.name), r.id);
    EXPECT_EQ(LimitPodatkowyIdByName(MixCase(r.name)), r.id);
    // Nothing is known after the tax year.
    EXPECT_EQ(WartoscLimituPodatkowego(id, kind, format, 2019), r.id == 5 ? 0.0L : kNone);
    EXPECT_EQ(kind, rlBrak);
    EXPECT_EQ(format, r.format);
  }
}

// Takes names from the start, the middle and the end of the table; an entry inserted or removed
// between them would shift the later numbers.
TEST(TaxLimits2018, NamedIdentifiersMatchTheTable) {
  EXPECT_EQ(lpDataZlozeniaZeznSkalaMax, 1);
  EXPECT_EQ(lpLimitRocznyKUPDzialOsobistaJedenPodmiot, 2);
  EXPECT_EQ(lpSkalaPodatkowaPierwszyPrzedzial, 21);
  EXPECT_EQ(lpPodstObliczPodatRocznegoPierwszyPrzedz, 33);
  EXPECT_EQ(lpKwZmniejszPodatZaliczkOblPodatPierwszyPrzedzSkalPodatk, 43);
  EXPECT_EQ(lpLimitRocznyNajemRyczalt, 51);
}

// One limit in one year. The format is left out, since only the value, the kind and the text are
// compared.
struct YearCase {
  int id;
  int year;
  std::uint8_t kind;
  long double value;
  const char* text;
};

// Neighbouring years pin down where a value starts, changes or ends: limit 5 moves from 189000 to
// 212870 between 2007 and 2008, and limit 24 still exists in 2016 but not in 2017. Limit 1 is a
// date kept as a day number, so 43220 for 30.04.2018 is 365 less than the value for 2018.
TEST(TaxLimits2018, EarlierYearsHaveTheirOwnValues) {
  const YearCase cases[] = {
      {1, 2017, rlData, 43220, "30.04.2018"},
      {1, 2016, rlBrak, kNone, "<BRAK LIMITU>"},
      {2, 2014, rlKwota, 1335, "1335"},
      {2, 2013, rlBrak, kNone, "<BRAK LIMITU>"},
      {4, 2014, rlKwota, 4495.20L, "4495.20"},
      {4, 2015, rlKwota, 4750.80L, "4750.80"},
      {4, 2016, rlKwota, 4866.00L, "4866.00"},
      {4, 2017, rlKwota, 5115.60L, "5115.60"},
      {4, 2013, rlBrak, kNone, "<BRAK LIMITU>"},
      {5, 2001, rlBrak, 0, "<BRAK LIMITU>"},  // 0, not "no limit"
      {5, 2002, rlKwota, 189000, "189000"},
      {5, 2007, rlKwota, 189000, "189000"},
      {5, 2008, rlKwota, 212870, "212870"},
      {5, 2009, rlKwota, 243460, "243460"},
      {5, 2010, rlKwota, 264810, "264810"},
      {5, 2011, rlKwota, 325990, "325990"},
      {6, 2017, rlKwota, 42764, "42764"},
      {7, 2014, rlKwota, 2502.56L, "2502.56"},
      {21, 2014, rlLiczba, 18, "18"},
      {24, 2014, rlKwota, 556.02L, "556.02"},
      {24, 2016, rlKwota, 556.02L, "556.02"},
      {24, 2017, rlBrak, kNone, "<BRAK LIMITU>"},
      {25, 2009, rlKwota, 3091, "3091"},
      {25, 2016, rlKwota, 3091, "3091"},
      {25, 2008, rlBrak, kNone, "<BRAK LIMITU>"},
      {26, 2015, rlLiczba, 9, "9"},
      {26, 2014, rlBrak, kNone, "<BRAK LIMITU>"},
      {27, 2015, rlKwota, 9120, "9120.00"},
      {27, 2016, rlKwota, 9120, "9120.00"},
      {27, 2017, rlKwota, 10080, "10080.00"},
      {28, 2014, rlBrak, kNone, "<BRAK LIMITU>"},
      {31, 2015, rlKwota, 2280, "2280"},
      {32, 2011, rlKwota, 3800, "3800"},
      {32, 2010, rlBrak, kNone, "<BRAK LIMITU>"},
      {33, 2017, rlKwota, 6600, "6600"},
      {34, 2017, rlKwota, 11000, "11000"},
      {35, 2017, rlKwota, 85528, "85528"},
      {36, 2016, rlBrak, kNone, "<BRAK LIMITU>"},
      {37, 2017, rlKwota, 1188, "1188"},
      {38, 2017, rlKwota, 631.98L, "631.98"},
      {39, 2017, rlKwota, 4400, "4400"},
      {42, 2017, rlKwota, 41472, "41472"},
      {44, 2017, rlKwota, 3.09L, "3.09"},
      {50, 2016, rlBrak, kNone, "<BRAK LIMITU>"},
      {51, 2017, rlBrak, kNone, "<BRAK LIMITU>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "id " << c.id << " year " << c.year);
    std::uint8_t kind = 99;
    std::string format;
    EXPECT_EQ(WartoscLimituPodatkowego(static_cast<std::uint8_t>(c.id), kind, format, c.year),
              c.value);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(LimitPodatkowyJakoTekst(static_cast<std::uint8_t>(c.id), c.year), Dot(c.text));
  }
}

TEST(TaxLimits2018, IdentifiersOutsideTheTableAreRefused) {
  // Takes 0, the first number past the end, and both sides of the high bit. A direct lookup does
  // not strip that bit, so 128 is refused as it stands.
  for (int id : {0, 52, 60, 127, 128}) {
    std::uint8_t kind = 7;
    std::string format = "x";
    // Written out instead of EXPECT_THROW because the message is checked too. ADD_FAILURE reports
    // a call that returns normally.
    try {
      WartoscLimituPodatkowego(static_cast<std::uint8_t>(id), kind, format, 2018);
      ADD_FAILURE() << id;
    } catch (const vaxo::Exception& e) {
      EXPECT_EQ(e.Message(), "Nierozpoznany rodzaj limitu");
    }
    // The outputs are reset before the exception leaves, so a caller that catches it finds no
    // limit and an empty format, not its old values.
    EXPECT_EQ(kind, rlBrak);
    EXPECT_EQ(format, "");
    EXPECT_THROW(LimitPodatkowyJakoTekst(static_cast<std::uint8_t>(id), 2018), vaxo::Exception);
  }
  // Numbers from outside the library: only the low seven bits count, so 130
  // is limit 2 and 179 is 51; in 2018 a limit's number is its identifier.
  EXPECT_EQ(WartoscLimituPodatkowego(LimitZNumeru(130), 2018), 1335);
  EXPECT_EQ(WartoscLimituPodatkowego(LimitZNumeru(179), 2018), 100000);
  // The low seven bits of 128 are 0, which is not a limit, so dropping the high bit does not
  // rescue it.
  EXPECT_THROW(LimitZNumeru(128), vaxo::Exception);
  EXPECT_THROW(LimitZNumeru(52), vaxo::Exception);
  for (int n = 1; n <= 51; ++n)
    EXPECT_EQ(NumerLimitu(LimitZNumeru(static_cast<std::uint8_t>(n))), n);
  // The 2017-only limit is not one of this build's.
  EXPECT_EQ(NumerLimitu(lpDataZlozeniaWnioskPITWZmax), 0);
  EXPECT_THROW(WartoscLimituPodatkowego(lpDataZlozeniaWnioskPITWZmax, 2018), vaxo::Exception);
}

// The result 0 means that no limit has the name, which works because identifiers start at 1.
// Spaces are not trimmed and a partial name does not match. Limit 1 is found both with and without
// "lp" in front.
TEST(TaxLimits2018, NamesAreMatchedIgnoringOnlyTheCaseOfLetters) {
  EXPECT_EQ(LimitPodatkowyIdByName("lpDataZlozeniaZeznSkalaMax"), 1);
  EXPECT_EQ(LimitPodatkowyIdByName("LPDATAZLOZENIAZEZNSKALAMAX"), 1);
  EXPECT_EQ(LimitPodatkowyIdByName("limitrocznynajemryczalt"), 51);
  EXPECT_EQ(LimitPodatkowyIdByName(""), 0);
  EXPECT_EQ(LimitPodatkowyIdByName("LimitRocznyNajem"), 0);
  EXPECT_EQ(LimitPodatkowyIdByName(" LimitRocznyNajemRyczalt"), 0);
  EXPECT_EQ(LimitPodatkowyIdByName("DataZlozeniaWnioskPITWZmax"), 0);  // only the 2017 build
  EXPECT_EQ(LimitPodatkowyIdByName("lpLimitRocznyNajemRyczalt"), 0);   // no other name has "lp"
}

TEST(TaxLimits2018, AmountLimitsConvertExactlyToCurrency) {
  for (const Row& r : kTable2018) {
    // Percentages, the date and limit 24, which has no value in 2018, are not amounts of money and
    // are skipped.
    if (r.kind != rlKwota) continue;
    // Currency counts ten-thousandths, hence the factor 10000. The added 0.5 rounds to the nearest
    // unit; a bare cast would cut off a product that lands just below the whole number.
    EXPECT_EQ(KwotaLimituPodatkowego(static_cast<std::uint8_t>(r.id), 2018),
              static_cast<Currency>(r.value * 10000 + 0.5L))
        << r.name;
  }
  // Literal results, 2002.05 as 20020500 and 883.98 as 8839800, so the check does not rest on the
  // formula in the loop alone.
  EXPECT_EQ(KwotaLimituPodatkowego(lpLimitRocznyKUPDzialOsobistaKilkaPodmiotow, 2018), 20020500);
  EXPECT_EQ(KwotaLimituPodatkowego(lpKwZmniejszPodatRocznOblPodatDrugiPrzedzWspol1, 2018), 8839800);
}

// Both fields are in ten-thousandths, so a base of 80000100 is 8000.01 and an amount of 14400000
// is 1440.00.
struct ReducingCase {
  Currency base;
  Currency amount;
};

// The amount is 1440 up to 8000, then falls by 883.98 × (base − 8000) / 5000 until 13000. It stays
// at 556.02 up to 85528, falls by 556.02 × (base − 85528) / 41472 until 127000, and is 0 from
// there on. Bases next to each bound show that the brackets join without a jump.
TEST(KwotaZmniejszajacaPodatek2018, FollowsTheBracketsAroundEachBound) {
  // The part subtracted is rounded to 0.01 before the subtraction, and the order matters. At
  // 9250.00 it is 220.995, which becomes 221.00 and leaves 1219.00; rounding the difference
  // 1219.005 instead would give 1219.01. At 120000.00 the part is 462.17, leaving 93.85.
  const ReducingCase cases[] = {
      {-100000000, 14400000},
      {0, 14400000},
      {79999900, 14400000},  // 7999.99
      {80000000, 14400000},  // 8000.00
      // 1440 − r(883.98 × 0.01 / 5000) = 1440 − 0.00
      {80000100, 14400000},
      // 883.98 × 0.03 / 5000 = 0.0053 -> 0.01
      {80000300, 14399900},
      {105000000, 9980100},   // 10500.00: 1440 − 441.99
      {92500000, 12190000},   // 9250.00: 220.995 rounds half away to 221.00
      {129999900, 5560200},   // 12999.99: 883.978… rounds to 883.98
      {130000000, 5560200},   // 13000.00: 1440 − 883.98
      {130000100, 5560200},   // third bracket
      {855279900, 5560200},   // 85527.99
      {855280000, 5560200},   // 85528.00
      {855280100, 5560200},   // 556.02 × 0.01 / 41472 rounds to 0
      {866800000, 5405700},   // 86680.00: 15.445 rounds half away to 15.45
      {1000000000, 3619900},  // 100000.00: 556.02 − 194.03
      {1200000000, 938500},   // 120000.00
      {1269995000, 100},      // 126999.50: 556.02 − 556.01
      {1269999900, 0},        // 126999.99: 556.0198… rounds to 556.02
      {1270000000, 0},        // 127000.00: 556.02 − 556.02
      {1270000100, 0},
      {kMaxCurrency, 0},
  };
  // The rows include both extremes: a negative base gets the full 1440, and the largest Currency
  // value gets 0.
  for (const auto& c : cases)
    EXPECT_EQ(KwotaZmniejszajacaPodatek2018(c.base), c.amount) << "base " << c.base;
}

}  // namespace
}  // namespace calc
