#include <gtest/gtest.h>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/source/source_element.h"
#include "shared/exception.h"

namespace app {
namespace {

// A field whose format comes from its definition element.
struct ElementField {
  ElementField(QChar dec, QChar th, std::uint8_t decimal) {
    element.DecSeparator = dec;
    element.ThSeparator = th;
    element.CurrFormat = 0;
    element.NegCurrFormat = 1;
    element.Decimal = decimal;
    field.SetSource(&element);
    field.SetDecimal(decimal);
    field.SetDataType(dt_Currency);
  }
  TSourceField element;
  TFormulField field;
};

TEST(FieldConversionsTest, SeparatorsOfTheElement) {
  ElementField f(u',', u' ', 2);
  EXPECT_EQ(f.field.TextToCurrency("1 234,50", false), 12345000);  // 1234.50
  EXPECT_EQ(f.field.TextToCurrency("1234.50", false), 12345000);
  EXPECT_EQ(f.field.TextToCurrency("1234.50", true), 12345000);  // the system form
  EXPECT_EQ(f.field.FloatToText(1234.5L), QStringLiteral("1 234,50"));

  // A thousands point: the typed point is no decimal separator then.
  ElementField dotted(u',', u'.', 2);
  EXPECT_EQ(dotted.field.TextToCurrency("1.234,50", false), 12345000);
  // The point is a thousands separator and goes: 123 450.
  EXPECT_EQ(dotted.field.TextToCurrency("1234.50", false), 1234500000);
  EXPECT_EQ(dotted.field.TextToCurrency("12,3a", false), 0);
  EXPECT_EQ(dotted.field.Error(), fe_TextNotValid);
  EXPECT_EQ(dotted.field.ErrorSender(), &dotted.field);
  EXPECT_EQ(dotted.field.TextToCurrency("", false), 0);
  EXPECT_EQ(dotted.field.Error(), fe_none);  // a good read clears the error

  // A thousands separator equal to the decimal one counts as none, and is
  // written as a blank.
  ElementField same(u',', u',', 2);
  EXPECT_EQ(same.field.TextToCurrency("1234,5", false), 12345000);
  EXPECT_EQ(same.field.FloatToText(-1234567.5L), QStringLiteral("-1 234 567,50"));
  EXPECT_EQ(same.field.NumberToText(1234567), QStringLiteral("1 234 567"));
}

TEST(FieldConversionsTest, AValueInCellsHasACharacterInEveryCell) {
  // Position 5 "Rok" in four cells: "2018", never "2 018"; an amount in
  // digit cells: "119876,54", its grosze in the last two cells.
  struct Row {
    int cells;
    bool equalSpans;
    int number;
    long double amount;
    const char* numberText;
    const char* amountText;
  };
  const Row rows[] = {
      {4, true, 2018, 2018.0L, "2018", "2018,00"},
      {16, true, -1234567, 119876.54L, "-1234567", "119876,54"},
      {0, false, 2018, 119876.54L, "2 018", "119 876,54"},
      {4, false, 2018, 1234.5L, "2 018", "1 234,50"},        // a limit, no cells
      {0, true, 1234567, 1234.5L, "1 234 567", "1 234,50"},  // spread, no count
  };
  for (const Row& row : rows) {
    ElementField f(u',', u' ', 2);
    f.element.MaxChars = row.cells;
    f.element.EqualSpansChar = row.equalSpans;
    EXPECT_EQ(f.field.FloatToText(row.amount), QString::fromLatin1(row.amountText))
        << row.cells << " " << static_cast<double>(row.amount);
    f.field.SetDataType(dt_Number);
    f.field.SetDecimal(0);
    EXPECT_EQ(f.field.NumberToText(row.number), QString::fromLatin1(row.numberText))
        << row.cells << " " << row.number;
  }
}

TEST(FieldConversionsTest, ExponentsAndSigns) {
  ElementField f(u'.', QChar(), 10);
  EXPECT_EQ(f.field.TextToCurrency("1.5e3", false), 15000000);  // 1500
  EXPECT_EQ(f.field.TextToCurrency("-2.5E-2", false), -250);    // -0.025
  EXPECT_EQ(static_cast<double>(f.field.TextToFloat("+4e-1", false)), 0.4);
  EXPECT_EQ(f.field.TextToCurrency("1e", false), 0);
  EXPECT_EQ(f.field.Error(), fe_TextNotValid);
  EXPECT_EQ(f.field.TextToCurrency("99999999999999999", false), 0);  // beyond amounts
  EXPECT_EQ(f.field.Error(), fe_TextNotValid);
}

TEST(FieldConversionsTest, RoundingByTheFieldsFormat) {
  TFormulField field;
  field.SetDecimal(2);
  const struct {
    bool trunc, up;
    double floatRound;
    long long in, out;
  } cases[] = {
      {false, false, 0, 23450, 23500},          // 2.345 -> 2.35
      {false, false, 0, -23450, -23500},        // -2.345 -> -2.35
      {true, false, 0, 23490, 23400},           // 2.349 truncated -> 2.34
      {false, true, 0, 23401, 23500},           // 2.3401 away from zero -> 2.35
      {false, false, 100, 12500000, 13000000},  // 1250 at hundreds -> 1300
      {false, false, 100, 12499999, 12000000},  // 1249.9999 -> 1200
      {false, false, 0.01, 23450, 23500},
      {false, false, 5, 150000, 200000},  // 15 at tens -> 20
  };
  for (const auto& c : cases) {
    field.SetTruncDec(c.trunc);
    field.SetRoundToUp(c.up);
    field.SetFloatRound(c.floatRound);
    EXPECT_EQ(field.RoundCurrency(c.in), c.out) << c.in << " " << c.floatRound;
  }
  field.SetTruncDec(false);
  field.SetRoundToUp(false);
  field.SetFloatRound(0);
  EXPECT_EQ(static_cast<double>(field.RoundFloat(2.5L / 4)), 0.63);  // 0.625 -> 0.63
  field.SetDecimal(10);
  EXPECT_EQ(field.RoundCurrency(12345), 12345);
  EXPECT_EQ(field.RoundFloat(0.123456789L), 0.123456789L);
}

TEST(FieldConversionsTest, RoundDigitOfTheRoundingUnit) {
  TFormulField field;
  field.SetDecimal(2);
  const struct {
    double unit;
    int digit;
  } cases[] = {{0, -2}, {1, 0}, {10, 1}, {100, 2}, {5, 1}, {11, 2}, {0.01, -2}, {0.0001, -2}};
  for (const auto& c : cases) {
    field.SetFloatRound(c.unit);
    EXPECT_EQ(field.RoundDigit(), c.digit) << c.unit;
  }
}

TEST(FieldConversionsTest, RoundingOverflowRaises) {
  TFormulField field;
  field.SetDataType(dt_Currency);
  field.SetDecimal(0);
  // At tens the largest amount, ...775807 units, would round up beyond the
  // range.
  field.SetFloatRound(10);
  EXPECT_THROW(field.RoundCurrency(INT64_MAX), vaxo::Exception);
  EXPECT_EQ(field.Error(), fe_CurrNotValid);
  EXPECT_EQ(field.ErrorText(), QStringLiteral("Kwota jest nieprawidłowa (zbyt duża ?)."));
  // Writing the amount swallows the failure and keeps the error.
  field.SetAsCurrency(INT64_MAX);
  EXPECT_EQ(field.Error(), fe_CurrNotValid);
  EXPECT_TRUE(field.ValueText().isEmpty());
}

TEST(FieldConversionsTest, BitsTexts) {
  TBits bits;
  bits.set(1);
  bits.set(3);
  EXPECT_EQ(TFormulField::BitsToText(bits), QStringLiteral("0101"));
  EXPECT_EQ(TFormulField::BitsToText(TBits()), QString());
  TFormulField field;
  EXPECT_EQ(field.TextToBits("TrUe"), TBits().set(1));
  EXPECT_EQ(field.TextToBits("false"), TBits());
  EXPECT_EQ(field.TextToBitsFrom0("x101"), TBits().set(0).set(2));
  EXPECT_EQ(field.TextToBitsFrom0("1"), TBits());
  EXPECT_EQ(field.Error(), fe_none);
  EXPECT_EQ(field.TextToBitsFrom0("01x1"), TBits().set(0));
  EXPECT_EQ(field.Error(), fe_TextNotValid);
}

TEST(FieldConversionsTest, DatesByPicture) {
  TFormulData doc;
  TFormulField field;
  field.SetFormulData(&doc);
  field.SetDataType(dt_Date);
  field.SetDateFormatVisible("yyyy-MM-dd");
  // 3 April 2018 = 43101 + 31 + 28 + 31 + 2.
  EXPECT_EQ(field.TextToDate("2018-04-03"), 43193);
  EXPECT_EQ(field.DateToText(43193), QStringLiteral("2018-04-03"));
  // Day number typed as a number.
  EXPECT_EQ(field.TextToDate("43193"), 43193);
  // Only a year in the picture: the first of January.
  field.SetDateFormatVisible("yyyy");
  EXPECT_EQ(field.TextToDate("2018"), 43101);
  // Only a month in the picture: day 1 of that month in year 1.
  field.SetDateFormatVisible("MM");
  TDateTime march1Year1 = field.TextToDate("3");
  EXPECT_EQ(field.DateToText(march1Year1), QStringLiteral("03"));
  EXPECT_EQ(field.Error(), fe_none);
  // A document's own picture and separator serve fields without an element.
  doc.SetDefDateFormat("dd/MM/yyyy");
  doc.SetDefDateSeparator(u'.');
  field.SetDateFormatVisible("dd/MM/yyyy");
  EXPECT_EQ(field.TextToDate("3-4-2018"), 43193);
  EXPECT_EQ(field.DateToText(43193), QStringLiteral("03.04.2018"));
}

}  // namespace
}  // namespace app
