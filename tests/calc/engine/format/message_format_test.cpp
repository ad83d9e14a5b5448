/*
 * Checks message templates filled from a list of typed arguments, and the fixed-decimal formatting
 * of single numbers. Expected texts use neutral separator marks, which a helper turns into the
 * separators in force before the comparison, so the tables do not depend on the current decimal
 * separator. Faulty templates must throw instead of giving partial text.
 */
#include "calc/engine/format/message_format.h"

#include <gtest/gtest.h>

#include <cctype>

#include "calc/engine/format/number_format.h"
#include "shared/exception.h"

namespace calc {
namespace {

// Expected texts are written with "." (between digits) and "~" for the decimal and thousands
// separators and translated to the ones in force.
std::string Localised(std::string text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A dot counts as a decimal separator only between two digits, so the one in "poz. " stays
    // while the one in "0.13" is replaced. The index checks come first and keep both neighbour
    // reads inside the text.
    const bool in_number = i > 0 && i + 1 < text.size() &&
                           std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
                           std::isdigit(static_cast<unsigned char>(text[i + 1]));
    if (text[i] == '.' && in_number)
      out += DecimalSeparator();
    else if (text[i] == '~')
      out += kThousandSeparator;
    else
      out += text[i];
  }
  return out;
}

TEST(MessageFormatTest, SpecifiersFormatLikeTheModelsExpect) {
  struct Case {
    const char* format;
    std::vector<TFormatArg> args;
    std::string expected;  // "." decimal separator, "~" thousands separator
  };
  // A plain specifier takes the argument after the last one used, even if that was picked by
  // index: in "%1:s-%0:s-%s" the third field follows index 0 and gives b. Amounts count 10000
  // units to the złoty, so Zlote(1234) + 5000 is 1234.50.
  const Case cases[] = {
      {"W poz. %s brak", {"<poz_T_id1>"}, "W poz. <poz_T_id1> brak"},
      {"%d|%5d|%-5d|%.3d", {42, 42, 42, 7}, "42|   42|42   |007"},
      {"%d", {-15}, "-15"},
      {"%u", {7}, "7"},
      {"%x", {255}, "FF"},
      {"%1:s-%0:s-%s", {"a", "b"}, "b-a-b"},
      {"100%% i %.2s", {"abc"}, "100% i ab"},
      // Width and precision count characters, and a cut keeps them whole.
      {"%.3s|%-4s|%4s|%.1s", {"żółty", "łą", "ść", "ę"}, "żół|łą  |  ść|ę"},
      // Half away from zero on the decimal form of the number.
      {"%.2f|%.2f|%.2f|%f", {0.125, 2.675, 1.005, 3}, "0.13|2.67|1.00|3.00"},
      {"%.0f|%.1f", {-0.4, -0.05}, "0|-0.1"},
      {"%n", {1234567.891}, "1~234~567.89"},
      {"%.0n", {999.5}, "1~000"},
      {"%m", {TFormatArg::Amount(Zlote(1234) + 5000)}, "1~234.50 zł"},
      {"%m", {TFormatArg::Amount(-Zlote(5))}, "-5.00 zł"},
      {"%s", {TFormatArg::Amount(Zlote(12) + 5000)}, "12.5"},
      {"%g|%g", {0.5, 100}, "0.5|100"},
      {"%e", {12345.678}, "1.23456780000000E+004"},
      {"%s", {12}, "12"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatMessage(c.format, TFormatArgs(c.args)), Localised(c.expected)) << c.format;
}

TEST(MessageFormatTest, FaultyTemplatesThrow) {
  // The second %s has no argument left to take.
  EXPECT_THROW(FormatMessage("%s i %s", {"jeden"}), vaxo::Exception);
  EXPECT_THROW(FormatMessage("%q", {1}), vaxo::Exception);
  EXPECT_THROW(FormatMessage("koniec %", {1}), vaxo::Exception);
  EXPECT_EQ(FormatMessage("bez argumentów", {}), "bez argumentów");
}

TEST(MessageFormatTest, FixedFormatRoundsOnTheDecimalDigits) {
  EXPECT_EQ(FormatFixed(0.005, 2, false), Localised("0.01"));
  EXPECT_EQ(FormatFixed(9.995, 2, false), Localised("9.99"));  // 9.99499… in binary
  // The carry runs through all the nines and adds a digit to the whole part.
  EXPECT_EQ(FormatFixed(99.996, 2, true), Localised("100.00"));
  // A value that rounds to zero loses its minus sign.
  EXPECT_EQ(FormatFixed(-0.001, 2, false), Localised("0.00"));
  EXPECT_EQ(FormatFixed(123456789012.5, 0, true), Localised("123~456~789~013"));
  EXPECT_EQ(FormatFixed(0.000001, 3, false), Localised("0.000"));
}

}  // namespace
}  // namespace calc
