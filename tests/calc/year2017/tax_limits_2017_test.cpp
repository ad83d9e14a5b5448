// What the 2017 build of the library answers differently.
#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <string>

#include "calc/engine/format/date_time.h"
#include "calc/engine/format/number_format.h"
#include "calc/engine/tables/tax_limits.h"
#include "calc/engine/year/year_settings.h"
#include "calc/transfer/exports/year_exports.h"
#include "shared/exception.h"
#include "support/tax_limit_rows.h"

namespace calc {
namespace {

using testing_rows::Dot;
using testing_rows::Row;

// Pins down the limits of the 2017 build: their numbers, names, kinds, formats, values and texts,
// then the tax-reducing amount and the exported functions. A table of expected rows drives the
// main test, which turns each row's number into an identifier and asks every lookup about it. The
// other tests cover years around 2017, numbers out of range and limits this build doesn't have.
// kNone, the largest long double, is the value expected where no limit applies, so it must never
// be used as an amount.
const long double kNone = std::numeric_limits<long double>::max();

// A row holds number, name, kind, format, value and text. Dates are day counts as EncodeDate gives
// them: 43206 is 16 April 2018. Fractional values carry the L suffix because they are compared
// exactly, and a double literal such as 2002.05 would differ where long double is wider. Row 25
// has a format although it has no limit.
const Row kTable2017[] = {
    {1, "DataZlozeniaZeznSkalaMax", rlData, "dd.mm.yyyy", 43220, "30.04.2018"},
    {2, "DataZlozeniaWnioskPITWZmax", rlData, "dd.mm.yyyy", 43206, "16.04.2018"},
    {3, "LimitRocznyKUPDzialOsobistaJedenPodmiot", rlKwota, "0", 1335, "1335"},
    {4, "LimitRocznyKUPDzialOsobistaKilkaPodmiotow", rlKwota, "0.00", 2002.05L, "2002.05"},
    {5, "LimitMAXKwotaWplatNaIKZE", rlKwota, "0.00", 5115.60L, "5115.60"},
    {6, "LimitRocznyUlgaOdsetkowa", rlKwota, "0", 325990, "325990"},
    {7, "LimitRocznyKUPPrawaAutorskieIPokrewne", rlKwota, "0", 42764, "42764"},
    {8, "LimitRocznyKUPSPKilkaStosunkowDojazd", rlKwota, "0.00", 2502.56L, "2502.56"},
    {9, "LimitRocznyKUPSPJedenStosunekDojazd", rlKwota, "0.00", 1668.72L, "1668.72"},
    {10, "LimitRocznyKUPSPKilkaStosunkowBezDojazdu", rlKwota, "0.00", 2002.05L, "2002.05"},
    {11, "LimitRocznyKUPSPJedenStosunekBezDojazdu", rlKwota, "0", 1335, "1335"},
    {12, "LimitMiesiecznyWydatekNaLeki", rlKwota, "0", 100, "100"},
    {13, "LimitRocznyUtrzymaniePsaPrzewodnika", rlKwota, "0", 2280, "2280"},
    {14, "LimitRocznyWydatekNaSamochodOsobowy", rlKwota, "0", 2280, "2280"},
    {15, "LimitRocznyOplaceniePrzewodnikow", rlKwota, "0", 2280, "2280"},
    {16, "LimitRocznyWydatekNaInternet", rlKwota, "0", 760, "760"},
    {17, "LimitUlgaNaDzieckoDochodZwiazekMal", rlKwota, "0.00", 112000, "112000.00"},
    {18, "LimitUlgaNaDzieckoDochodBezZwiazkuMal", rlKwota, "0.00", 56000, "56000.00"},
    {19, "LimitMiesiecznyNaPierwszeIDrugieDziecko", rlKwota, "0.00", 92.67L, "92.67"},
    {20, "LimitMiesiecznyNaTrzecieDziecko", rlKwota, "0.00", 166.67L, "166.67"},
    {21, "LimitMiesiecznyNaCzwarteIKazdeKolejneDziecko", rlKwota, "0.00", 225, "225.00"},
    {22, "SkalaPodatkowaPierwszyPrzedzial", rlLiczba, "0", 18, "18"},
    {23, "SkalaPodatkowaDrugiPrzedzial", rlLiczba, "0", 32, "32"},
    {24, "PierwszyProgPodatkowy", rlKwota, "0", 85528, "85528"},
    {25, "KwotaZmniejszajacaPodatek", rlBrak, "0.00", kNone, "<BRAK LIMITU>"},
    {26, "LimitDochodNiePowodujacyZaplatyPodatku", rlKwota, "0", 6600,
     "6600"},  // 6600 × 18 % = 1188
    {27, "LimitProcentSkladkiNaUbezpZdrowotne", rlLiczba, "0", 9, "9"},
    {28, "LimitRocznyDochodOsobyNiepelnosprawnej", rlKwota, "0.00", 10080, "10080.00"},
    {29, "LimitMiesiecznyKUPSPJedenStosunekBezDojazdu", rlKwota, "0.00", 111.25L, "111.25"},
    {30, "LimitMiesiecznyKUPSPJedenStosunekDojazd", rlKwota, "0.00", 139.06L, "139.06"},
    {31, "LimitMiesiecznyKUPDzialOsobistaJedenPodmiot", rlKwota, "0.00", 111.25L, "111.25"},
    {32, "LimitMiesiecznyDietIKwStanowZwrotKosztOtrzymPrzezOsWykonCzynSpolIObywat", rlKwota, "0",
     2280, "2280"},
    {33, "LimitRocznyStypendDlaUczniowIStudent", rlKwota, "0", 3800, "3800"},
    {34, "PodstObliczPodatRocznegoPierwszyPrzedz", rlKwota, "0", 6600, "6600"},
    {35, "PodstObliczPodatRocznegoDrugiPrzedz", rlKwota, "0", 11000, "11000"},
    {36, "PodstObliczPodatRocznegoTrzeciPrzedz", rlKwota, "0", 85528, "85528"},
    {37, "PodstObliczPodatRocznegoCzwartyPrzedz", rlKwota, "0", 127000, "127000"},
    {38, "KwZmniejszPodatRocznOblPodatPierwszyPrzedz", rlKwota, "0", 1188, "1188"},
    {39, "KwZmniejszPodatRocznOblPodatDrugiPrzedzWspol1", rlKwota, "0.00", 631.98L, "631.98"},
    {40, "KwZmniejszPodatRocznOblPodatDrugiPrzedzWspol2", rlKwota, "0", 4400, "4400"},
    {41, "KwZmniejszPodatRocznOblPodatTrzeciPrzedz", rlKwota, "0.00", 556.02L, "556.02"},
    {42, "KwZmniejszPodatRocznOblPodatCzwartyPrzedzWspol1", rlKwota, "0.00", 556.02L, "556.02"},
    {43, "KwZmniejszPodatRocznOblPodatCzwartyPrzedzWspol2", rlKwota, "0", 41472, "41472"},
    {44, "KwZmniejszPodatZaliczkOblPodatPierwszyPrzedzSkalPodatk", rlKwota, "0.00", 556.02L,
     "556.02"},
    {45, "LimitDziennyNaPierwszeIDrugieDziecko", rlKwota, "0.00", 3.09L, "3.09"},
    {46, "LimitDziennyNaTrzecieDziecko", rlKwota, "0.00", 5.56L, "5.56"},
    {47, "LimitDziennyNaCzwarteIKazdeKolejneDziecko", rlKwota, "0.00", 7.50L, "7.50"},
    {48, "LimitRocznyNaPierwszeIDrugieDziecko", rlKwota, "0.00", 1112.04L, "1112.04"},
    {49, "LimitRocznyNaTrzecieDziecko", rlKwota, "0.00", 2000.04L, "2000.04"},
    {50, "LimitRocznyNaCzwarteIKazdeKolejneDziecko", rlKwota, "0.00", 2700, "2700.00"},
    {51, "LimitRocznyDochodUlgaNaDzieciPelnoletnieUczaceSie", rlKwota, "0", 3089, "3089"},
};

TEST(TaxLimits2017, EveryLimitAnswersItsValueKindFormatAndText) {
  // Ties the table to the build: a limit added or removed there fails here until the rows follow.
  ASSERT_EQ(LiczbaLimitow(), 51u);
  for (const Row& r : kTable2017) {
    SCOPED_TRACE(r.name);
    // The table's rows are the build's numbers, as callers outside see them.
    const std::uint8_t id = LimitZNumeru(static_cast<std::uint8_t>(r.id));
    // Number and identifier are converted both ways, so the test doesn't rely on the two being
    // equal.
    EXPECT_EQ(NumerLimitu(id), r.id);
    std::uint8_t kind = 99;
    std::string format;
    EXPECT_EQ(WartoscLimituPodatkowego(id, kind, format, 2017), r.value);
    EXPECT_EQ(kind, r.kind);
    EXPECT_EQ(format, r.format);
    EXPECT_EQ(LimitPodatkowyJakoTekst(id, 2017), Dot(r.text));
    EXPECT_EQ(LimitPodatkowyIdByName(r.name), id);
    // Names are found whatever their case. The cast to unsigned char is needed because
    // std::toupper is undefined for negative char values.
    std::string upper = r.name;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(LimitPodatkowyIdByName(upper), id);
    // Its values stop at 2017.
    EXPECT_EQ(WartoscLimituPodatkowego(id, kind, format, 2018), r.id == 6 ? 0.0L : kNone);
    // For 2018 limit 6 answers 0 and the others kNone, yet the kind is rlBrak for all of them. The
    // kind, not the value, tells that a limit is missing.
    EXPECT_EQ(kind, rlBrak);
    EXPECT_EQ(LimitPodatkowyJakoTekst(id, 2018), "<BRAK LIMITU>");
  }
  EXPECT_EQ(NumerLimitu(lpDataZlozeniaWnioskPITWZmax), 2);
  EXPECT_EQ(NumerLimitu(lpLimitRocznyKUPDzialOsobistaJedenPodmiot), 3);
  EXPECT_EQ(NumerLimitu(lpLimitRocznyDochodUlgaNaDzieciPelnoletnieUczaceSie), 51);
  // This limit has an identifier but no number in this build. Both lookups answer 0 for it, which
  // can't be mistaken for a real limit because numbers start at 1.
  EXPECT_EQ(NumerLimitu(lpLimitRocznyNajemRyczalt), 0);
  EXPECT_EQ(LimitPodatkowyIdByName("LimitRocznyNajemRyczalt"), 0);
  // The name is also accepted with the lp prefix of the enumerator, here in lower case.
  EXPECT_EQ(LimitPodatkowyIdByName("lpdatazlozeniazeznskalamax"), 1);
}

// The limit exists for 2014 to 2017 only, and its format changes with the year: 2016 gives 4866
// without decimals, 2017 gives 5115.60.
TEST(TaxLimits2017, IKZEFormatDependsOnTheYear) {
  const struct {
    int year;
    std::uint8_t kind;
    const char* format;
    const char* text;
  } cases[] = {
      {2013, rlBrak, "", "<BRAK LIMITU>"}, {2014, rlKwota, "0.00", "4495.20"},
      {2015, rlKwota, "0.00", "4750.80"},  {2016, rlKwota, "0", "4866"},
      {2017, rlKwota, "0.00", "5115.60"},  {2018, rlBrak, "", "<BRAK LIMITU>"},
  };
  for (const auto& c : cases) {
    std::uint8_t kind = 99;
    // A non-empty start shows that the call clears the format for 2013 and 2018 instead of leaving
    // it untouched.
    std::string format = "x";
    WartoscLimituPodatkowego(lpLimitMAXKwotaWplatNaIKZE, kind, format, c.year);
    EXPECT_EQ(kind, c.kind) << c.year;
    EXPECT_EQ(format, c.format) << c.year;
    EXPECT_EQ(LimitPodatkowyJakoTekst(lpLimitMAXKwotaWplatNaIKZE, c.year), Dot(c.text));
  }
}

TEST(TaxLimits2017, AllEightBitsOfTheIdentifierCount) {
  // 130 is 128 + 2, so dropping the top bit would turn it into the valid number 2. It must be
  // refused instead.
  EXPECT_THROW(LimitZNumeru(130), vaxo::Exception);
  // 52 and 0 lie just outside the valid range of 1 to 51.
  EXPECT_THROW(LimitZNumeru(52), vaxo::Exception);
  EXPECT_THROW(LimitZNumeru(0), vaxo::Exception);
  EXPECT_EQ(WartoscLimituPodatkowego(LimitZNumeru(51), 2017), 3089);
  // Asking for the value of a limit without a number throws, unlike NumerLimitu and the lookup by
  // name, which answer 0.
  EXPECT_THROW(WartoscLimituPodatkowego(lpLimitRocznyNajemRyczalt, 2017), vaxo::Exception);
}

// Currency counts ten-thousandths of a złoty, so 66000000 is 6600.00. The cases sit on and beside
// the bracket edges. Between 85528 and 127000 the amount falls to zero: for 100000.00 the cut is
// 556.02 × 14472 / 41472 = 194.03, which leaves 361.99. Despite its name, the function called here
// follows the 2017 brackets.
TEST(KwotaZmniejszajacaPodatek2017, UsesTheBracketsOf2017) {
  const struct {
    Currency base;
    Currency amount;
  } cases[] = {
      {66000000, 11880000},  // 6600.00
      {66000100, 11880000},  // 631.98 × 0.01 / 4400 rounds to 0
      {77000000, 10300000},  // 7700.00: 157.995 rounds half away to 158.00
      {88000000, 8720100},   // 8800.00: 1188 − 315.99
      {109999900, 5560200},  // 10999.99
      {110000000, 5560200},  // 11000.00
      {110000100, 5560200}, {855280000, 5560200}, {1000000000, 3619900},  // 100000.00
      {1270000000, 0},      {1270000100, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KwotaZmniejszajacaPodatek2018(c.base), c.amount) << "base " << c.base;
}

TEST(YearExports2017, AnswerTheYear2017) {
  EXPECT_EQ(GetRokPodatkowy(), 2017);
  double start = 0, stop = 0;
  // The settlement period lies in the year after the tax year, and its last day is the date held
  // by limit 1.
  GetOkresRozliczen(&start, &stop);
  EXPECT_EQ(start, EncodeDate(2018, 1, 1));
  EXPECT_EQ(stop, EncodeDate(2018, 4, 30));
  long double value = 0;
  // The exported function reports a limit this build lacks through its status code, where the
  // internal call throws.
  EXPECT_EQ(LimitPodatkowy("LimitRocznyNajemRyczalt", 2017, &value), kVaxoFailed);
  // Here the limit is chosen by 2 instead of by name, and the date comes back as a plain day
  // count, equal to row 2 of the table.
  EXPECT_EQ(LimitPodatkowyEx(2, 2017, &value), kVaxoOk);
  EXPECT_EQ(value, EncodeDate(2018, 4, 16));
}

}  // namespace
}  // namespace calc
