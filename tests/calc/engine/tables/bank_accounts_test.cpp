/*
 * Covers the account number helpers from the bottom up: the remainder modulo 97, the IBAN
 * remainder and check digits, the verdict on a typed number, and the building of a tax account
 * from an office account and a form symbol. The layers are tested against each other: computed
 * check digits must give ResztaIBAN a remainder of 1, and a built tax account must pass
 * KontrolaNumeruRachunku.
 */
#include "calc/engine/tables/bank_accounts.h"

#include <gtest/gtest.h>

#include <string>

namespace calc {
namespace {

// Taking one digit at a time keeps the running value small whatever the length. For "98" the
// remainder after 9 is 9, then 9 × 10 + 8 = 98 leaves 1.
TEST(Modulo97, ReducesLongNumbersDigitByDigit) {
  EXPECT_EQ(Modulo97(""), 0);
  EXPECT_EQ(Modulo97("96"), 96);
  EXPECT_EQ(Modulo97("97"), 0);
  EXPECT_EQ(Modulo97("98"), 1);
  // Far beyond 64 bits.
  EXPECT_EQ(Modulo97("123456789012345678901234567890"), 52);
  // Blanks are skipped, not counted as digits: both sides are 1234 − 12 × 97 = 70.
  EXPECT_EQ(Modulo97("12 34"), Modulo97("1234"));
}

// The country and check digits are moved to the end and letters become numbers (P is 25, L is 21);
// a valid number then leaves 1.
TEST(ResztaIBAN, IsOneForValidNumbers) {
  EXPECT_EQ(ResztaIBAN("PL61109010140000071219812874"), 1);
  EXPECT_EQ(ResztaIBAN("PL61 1090 1014 0000 0712 1981 2874"), 1);  // blanks are dropped
  EXPECT_EQ(ResztaIBAN("DE89370400440532013000"), 1);
  EXPECT_EQ(ResztaIBAN("GB82WEST12345698765432"), 1);
  // The last account digit is followed by 252161 after the move, so raising it by one adds
  // 1000000, which leaves 27. The remainder becomes 28.
  EXPECT_NE(ResztaIBAN("PL61109010140000071219812875"), 1);
  EXPECT_NE(ResztaIBAN("PL16109010140000071219812874"), 1);  // swapped check digits
}

// The result is 98 minus the remainder taken with 00 as check digits, so 61 means that 37 was
// left. A country code of one or three letters gives -1, which cannot be mistaken for check
// digits.
TEST(CyfryKontrolneIBAN, ComputesTheCheckDigitsOfACountry) {
  EXPECT_EQ(CyfryKontrolneIBAN("", "109010140000071219812874"), 61);
  EXPECT_EQ(CyfryKontrolneIBAN("PL", "109010140000071219812874"), 61);
  EXPECT_EQ(CyfryKontrolneIBAN("pl", "109010140000071219812874"), 61);
  EXPECT_EQ(CyfryKontrolneIBAN("DE", "370400440532013000"), 89);
  EXPECT_EQ(CyfryKontrolneIBAN("gb", "west12345698765432"), 82);  // upper-cased first
  EXPECT_EQ(CyfryKontrolneIBAN("P", "1090"), -1);
  EXPECT_EQ(CyfryKontrolneIBAN("POL", "1090"), -1);
  EXPECT_EQ(CyfryKontrolneIBANTekst("109010140000071219812874"), "61");
  // Check digits below 10 keep their leading zero.
  bool sawLeadingZero = false;
  // Neighbouring accounts shift the remainder by 27, which shares no factor with 97, so the first
  // 90 give 90 different check values out of 97. At most seven are missed, while eight (02 to 09)
  // start with a zero, so a hit comes before the account outgrows 24 digits.
  for (int n = 0; n < 200 && !sawLeadingZero; ++n) {
    const std::string account = "1090101400000712198128" + std::to_string(10 + n);
    const std::string text = CyfryKontrolneIBANTekst(account);
    ASSERT_EQ(text.size(), 2u) << account;
    EXPECT_EQ(ResztaIBAN("PL" + text + account), 1);
    sawLeadingZero = text[0] == '0';
  }
  EXPECT_TRUE(sawLeadingZero);
}

// There are three verdicts. The shape of the beginning decides whether the text is an account
// number at all, and only then can it be wrong: "12" starts like a number and fails, while "brak"
// is not judged as one. A number without a country gets the same verdict as with PL in front.
TEST(KontrolaNumeruRachunku, RecognisesDomesticAndForeignNumbers) {
  const struct {
    const char* account;
    int result;
  } cases[] = {
      {"61 1090 1014 0000 0712 1981 2874", kRachunekPoprawny},
      {"61109010140000071219812874", kRachunekPoprawny},
      {" \t61 1090 1014 0000 0712 1981 2874", kRachunekPoprawny},
      {"PL61 1090 1014 0000 0712 1981 2874", kRachunekPoprawny},
      {"pl61109010140000071219812874", kRachunekPoprawny},
      {"DE89 3704 0044 0532 0130 00", kRachunekPoprawny},
      {"6110901014 0000071219812874", kRachunekPoprawny},  // a run of ten digits
      {"61 1090 1014 0000 0712 1981 2875", kRachunekBledny},
      {"DE88370400440532013000", kRachunekBledny},
      {"12", kRachunekBledny},
      {"", kToNieNumerRachunku},
      {"   ", kToNieNumerRachunku},
      {"brak", kToNieNumerRachunku},
      {"1 1090", kToNieNumerRachunku},        // a run of one digit
      {"611 090 1014", kToNieNumerRachunku},  // a run of three digits, then blanks
      {"61A 1090", kToNieNumerRachunku},      // a letter right after two digits
      {"P 61", kToNieNumerRachunku},
      {"PL 61 1090", kToNieNumerRachunku},  // letters not followed by digits
  };
  for (const auto& c : cases)
    EXPECT_EQ(KontrolaNumeruRachunku(c.account), c.result) << "[" << c.account << "]";
}

// Only kRachunekBledny fails. Free text passes too, so true does not mean that there is a valid
// account.
TEST(CheckNRB, PassesUnlessARecognisedNumberFails) {
  EXPECT_TRUE(CheckNRB(""));
  EXPECT_TRUE(CheckNRB("brak rachunku"));
  EXPECT_TRUE(CheckNRB("  61 1090 1014 0000 0712 1981 2874  "));
  EXPECT_FALSE(CheckNRB("61 1090 1014 0000 0712 1981 2875"));
  EXPECT_FALSE(CheckNRB("PL62109010140000071219812874"));
}

// The flag picks the seven-digit code or the short suffix. Neither can be derived from the other:
// IND has 7000000 but -4. Letter case is ignored, and a symbol without a class gives an empty
// text: GL is known, GLX is not.
TEST(KodKlasySymbolu, MapsSymbolsToTheirClass) {
  const struct {
    const char* symbol;
    const char* longCode;
    const char* shortCode;
  } cases[] = {
      {"CIT-8", "1000000", "-1"},
      {"VAT-7", "2000000", "-2"},
      {"GL", "2000000", "-2"},
      {"POG", "2000000", "-2"},
      {"VAI", "2000000", "-2"},
      {"VAP", "2000000", "-2"},
      {"PIT-37", "3000000", "-3"},
      {"pit-36", "3000000", "-3"},
      {"PPL", "3000000", "-3"},
      {"PPD", "3000000", "-3"},
      {"PPE", "3000000", "-3"},
      {"PPW", "3000000", "-3"},
      {"IND", "7000000", "-4"},
      {"GLX", "", ""},
      {"ZAP-3", "", ""},
      {"", "", ""},
      {"PI", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KodKlasySymbolu(c.symbol, true), c.longCode) << c.symbol;
    EXPECT_EQ(KodKlasySymbolu(c.symbol, false), c.shortCode) << c.symbol;
  }
}

// The short form appends the suffix to the office account. The long form is check digits, office
// account and class code: 37, 1010101010, 3000000. A symbol without a class returns the office
// account unchanged, with no check digits.
TEST(BudujNumerRachunkuPodatkowego, BuildsTheOfficesAccountForASymbol) {
  EXPECT_EQ(BudujNumerRachunkuPodatkowego("1010101010", "PIT-37", false), "1010101010-3");
  EXPECT_EQ(BudujNumerRachunkuPodatkowego("1010101010", "PIT-37", true), "3710101010103000000");
  EXPECT_EQ(BudujNumerRachunkuPodatkowego("1010101010", "ZAP-3", true), "1010101010");
  EXPECT_EQ(BudujNumerRachunkuPodatkowego("1010101010", "", false), "1010101010");
  // The full number is a valid account for every class.
  for (const char* symbol : {"CIT", "VAT", "PIT", "IND"}) {
    // With an 11-digit office account the parts take 2 + 11 + 7 = 20 characters, so the class code
    // starts at index 13.
    const std::string number = BudujNumerRachunkuPodatkowego("10100071222", symbol, true);
    EXPECT_EQ(number.substr(2, 11), "10100071222");
    EXPECT_EQ(number.substr(13), KodKlasySymbolu(symbol, true));
    EXPECT_EQ(KontrolaNumeruRachunku(number), kRachunekPoprawny) << number;
  }
}

}  // namespace
}  // namespace calc
