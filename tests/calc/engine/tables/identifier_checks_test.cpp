/*
 * Checks the validators for personal, tax and business numbers, postal codes and e-mail addresses,
 * along with the two text helpers for trimming and digit testing. Most tests are tables of input
 * and expected verdict, printed with the input on failure. The functions differ in what they do
 * with empty text: the number checks refuse it, the postal code check accepts it, and the
 * comparison of a PESEL with a birth date finds nothing to object to.
 */
#include "calc/engine/tables/identifier_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace calc {
namespace {

// Works in place on the string passed in. Tabs are not spaces here, and blanks inside the text
// stay.
TEST(UsunSpacjeZKoncow, RemovesOnlySpacesAtBothEnds) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"  ab c  ", "ab c"}, {"", ""}, {"   ", ""}, {"\tx\t", "\tx\t"}, {"x", "x"}};
  for (const auto& c : cases) {
    std::string text = c.in;
    UsunSpacjeZKoncow(text);
    EXPECT_EQ(text, c.out);
  }
}

TEST(ZawieraZnakSpozaCyfr, IsFalseOnlyForDigitsOrEmptyText) {
  EXPECT_FALSE(ZawieraZnakSpozaCyfr(""));
  EXPECT_FALSE(ZawieraZnakSpozaCyfr("0123456789"));
  EXPECT_TRUE(ZawieraZnakSpozaCyfr("12 3"));
  EXPECT_TRUE(ZawieraZnakSpozaCyfr("12a"));
  EXPECT_TRUE(ZawieraZnakSpozaCyfr("１"));  // a full-width digit is not a digit
}

// The first ten digits are weighted 1, 3, 7, 9 in turn. For 4405140135 the sum is 101, and 10 − 1
// gives the check digit 9. Spaces around the number are dropped, but a tab or an inner blank makes
// it invalid.
TEST(CheckPESEL, ValidatesLengthDigitsAndCheckDigit) {
  const struct {
    const char* pesel;
    bool valid;
  } cases[] = {
      {"44051401359", true},
      {"02270803624", true},
      {"00222900009", true},
      {"  44051401359 ", true},  // spaces around
      {"44051401358", false},    // check digit
      {"4405140135", false},
      {"440514013590", false},
      {"4405140135a", false},
      {"44051 01359", false},
      {"", false},
      {"\t44051401359", false},
      {"99130100007", true},  // the check digit does not look at the date
  };
  for (const auto& c : cases) EXPECT_EQ(CheckPESEL(c.pesel), c.valid) << c.pesel;
  // Every wrong check digit is refused.
  for (char d = '0'; d <= '9'; ++d)
    EXPECT_EQ(CheckPESEL(std::string("4405140135") + d), d == '9') << d;
}

// The month carries the century as an added multiple of 20: in 022708 the month 27 is July and the
// year 2002. Six digits are enough, so a date can be read without a check digit. The result 0
// stands for no date, be it a day that does not exist or a wrong length.
TEST(PESELToBirthDate, ReadsTheCenturyFromTheMonth) {
  const struct {
    const char* pesel;
    double date;
  } cases[] = {
      {"44051401359", EncodeDate(1944, 5, 14)},
      {"02270803624", EncodeDate(2002, 7, 8)},   // 21-32: 2000s
      {"00222900009", EncodeDate(2000, 2, 29)},  // leap day of 2000
      {"15410100004", EncodeDate(2115, 1, 1)},   // 41-52: 2100s
      {"00611500003", EncodeDate(2200, 1, 15)},  // 61-72: 2200s
      {"02810100006", EncodeDate(1802, 1, 1)},   // 81-92: 1800s
      {"92923100008", EncodeDate(1892, 12, 31)},
      {"021231", EncodeDate(1902, 12, 31)},  // six digits are enough
      {" 021231 ", EncodeDate(1902, 12, 31)},
      {"99130100007", 0},   // month 13
      {"02222900003", 0},   // 29 February 2002
      {"02320000000", 0},   // day 0
      {"02933100000", 0},   // month 93
      {"02123", 0},         // too short
      {"021231000000", 0},  // too long
      {"02123a", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(PESELToBirthDate(c.pesel), c.date) << c.pesel;
}

TEST(PESELZgodnyZDataUrodzenia, DisagreesOnlyForAValidPESELOfAnotherDay) {
  const double birth = EncodeDate(1944, 5, 14);
  EXPECT_TRUE(PESELZgodnyZDataUrodzenia("44051401359", birth));
  // The fraction of a date value is the time of day, so adding 0.75 stays within the same day.
  EXPECT_TRUE(PESELZgodnyZDataUrodzenia("44051401359", birth + 0.75));  // time ignored
  EXPECT_FALSE(PESELZgodnyZDataUrodzenia("44051401359", birth + 1));
  // A PESEL that fails its own check says nothing about the date, so it does not count as a
  // disagreement.
  EXPECT_TRUE(PESELZgodnyZDataUrodzenia("44051401358", birth + 1));  // invalid PESEL
  EXPECT_TRUE(PESELZgodnyZDataUrodzenia("", birth));
  EXPECT_FALSE(PESELZgodnyZDataUrodzenia("99130100007", birth));  // valid, no such day
}

// The first nine digits are weighted 6, 5, 7, 2, 3, 4, 5, 6, 7 and the sum is taken modulo 11:
// 123456321 gives 118, which leaves 8. Each of the four dashed layouts is 13 characters long, so
// length alone cannot tell a good layout from a misplaced dash.
TEST(CheckNIP, AcceptsTenDigitsOrTheFourDashLayouts) {
  const struct {
    const char* nip;
    bool valid;
  } cases[] = {
      {"1234563218", true},
      {"123-456-32-18", true},
      {"123-45-63-218", true},
      {"123-456-3-218", true},
      {"123-45-632-18", true},
      {" 123-456-32-18  ", true},
      {"1234-56-32-18", false},  // dash at position 5
      {"123-456-32-1-8", false},
      {"123-456-321-8", false},  // 13 characters, dashes misplaced
      {"1234563217", false},     // check digit
      {"123-456-32-17", false},
      {"123456321", false},
      {"12345632180", false},
      {"PL1234563218", false},
      {"123456321A", false},
      {"123 456 32 18", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckNIP(c.nip), c.valid) << c.nip;
  // A weighted sum leaving 10 never matches a digit.
  for (char d = '0'; d <= '9'; ++d) EXPECT_FALSE(CheckNIP(std::string("000000003") + d)) << d;
}

// Weights 8, 9, 2, 3, 4, 5, 6, 7 modulo 11 give the ninth digit: 12345678 sums to 192, which
// leaves 5. Further digits are tolerated up to a length of 14. Fifteen characters pass only in the
// form with a dash after the ninth digit.
TEST(CheckREGON, ChecksTheFirstNineDigitsOnly) {
  const struct {
    const char* regon;
    bool valid;
  } cases[] = {
      {"123456785", true},       {"012345675", true},
      {"123456784", false},      {"12345678512347", true},  // 14 digits: the rest is not checked
      {"12345678599999", true},  {"12345678499999", false},
      {"123456785-12347", true},                              // dash after the ninth digit
      {"1234567851234", true},   {"123456785123456", false},  // 15 digits
      {"12345678", false},       {"12345678A", false},
      {" 123456785 ", true},     {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckREGON(c.regon), c.valid) << c.regon;
}

// Empty text gives 0, a PESEL 3 and a NIP 2, the latter also with two letters in front. Any other
// text gives 1, so 1 means unrecognised and not a third kind of number.
TEST(RodzajNumeruIdentyfikacyjnego, TellsPESELFromNIPLikeTexts) {
  const struct {
    const char* text;
    int kind;
  } cases[] = {
      {"", 0},
      {"44051401359", 3},
      {"1234563218", 2},
      {"123-456-32-18", 2},
      {"123-45-63-218", 2},
      {"PL1234563218", 2},
      {"XX123-456-32-18", 2},
      {"123-456-3218", 1},  // 12 characters: only after a prefix
      {"12-3456321-8", 1},
      {"123456-3218", 1},
      {"PL123-456-3218", 1},  // 14 characters
      {"123456321", 1},
      {"4405140135a", 1},
      {"abc", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(RodzajNumeruIdentyfikacyjnego(c.text), c.kind) << c.text;
}

// A missing code passes, so a caller that requires one has to test for empty text itself.
// Otherwise there must be five digits, with at most one dash or space, after the second.
TEST(IsValidKodPocztowy, AcceptsEmptyDashSpaceOrFiveDigits) {
  const struct {
    const char* code;
    bool valid;
  } cases[] = {
      {"", true},        {"   ", true},      {"00-950", true},  {"00 950", true},
      {"00950", true},   {" 00-950 ", true}, {"00_950", false}, {"0-0950", false},
      {"00-95", false},  {"00-9500", false}, {"0095", false},   {"0a-950", false},
      {"00-95a", false}, {"009500", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsValidKodPocztowy(c.code), c.valid) << c.code;
}

TEST(CheckEmail, AcceptsPlausibleAddresses) {
  const struct {
    const char* email;
    bool valid;
  } cases[] = {
      {"jan.kowalski@example.com", true},
      {" jan@example.pl ", true},
      {"jan.kowalski@localhost", true},  // the only dot before the @
      {"jan.k@ab", true},
      {"jan.k@a", false},        // part after the @ shorter than two
      {"jan@example", false},    // no dot at all
      {"jan@example.c", false},  // one character after the first dot
      {"jan@ex.ample.c", true},  // only the first dot counts
      {"jan@.pl", true},
      {"@example.com", false},
      {"jan@", false},
      {"jan@@example.com", false},
      {"jan kowalski@example.com", false},
      {"jan+tag@example.com", false},
      {"jan@exämple.com", false},
      {"J_A-N@EXAMPLE.COM", true},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckEmail(c.email), c.valid) << c.email;
}

}  // namespace
}  // namespace calc
