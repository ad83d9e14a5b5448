#include "app/layout/typed_fields/typed_field_data.h"

#include <gtest/gtest.h>

#include "app/layout/design/formul_design.h"
#include "app/layout/typed_fields/typed_field_definitions.h"

namespace app {
namespace typed_field_data_test {

QVariant Amount(std::int64_t units) { return QVariant::fromValue(TPlexo2Currency{units}); }

// An amount definition held by the test; data items take references.
TPlexo2Ref<TPlexo2CurrencyFieldDefinition> AmountDef(
    int dec, double round, TPlexo2RoundType type, const QString& decimal = QStringLiteral(","),
    const QString& thousand = QStringLiteral(" ")) {
  TPlexo2Ref<TPlexo2CurrencyFieldDefinition> def(new TPlexo2CurrencyFieldDefinition());
  def->SetDec(dec);
  def->SetRound(round);
  def->SetRoundType(type);
  def->SetDecimalChar(decimal);
  def->SetThousandChar(thousand);
  return def;
}

struct RoundCase {
  int Dec;
  double Round;
  TPlexo2RoundType Type;
  double Value;
  std::int64_t Stored;  // in 1/10000
};

TEST(TypedFieldDataTest, AmountsAreRoundedByTheirDefinition) {
  const RoundCase cases[] = {
      {2, 0, rt_Nearest, 12.345, 123500},       // 12,345 -> 12,35: the half goes up
      {2, 0, rt_Nearest, -12.345, -123500},     // -12,345 -> -12,35: away from zero
      {2, 0, rt_Down, 12.349, 123400},          // cut to 12,34
      {2, 0, rt_Trunc, -12.349, -123400},       // cut to -12,34
      {2, 0, rt_Up, 12.341, 123500},            // up to 12,35
      {2, 0, rt_Up, 12.3400000000001, 123400},  // below 1/10000: 12,34 stays
      {2, 1, rt_Nearest, 12.5, 130000},         // whole units: 13
      {2, 100, rt_Nearest, 1250, 13000000},     // hundreds: 1300
      {2, 100, rt_Nearest, 1249.99, 12000000},  // hundreds: 1200
      {0, 0.5, rt_Nearest, 2.5, 30000},         // 0,5 counts as whole units: 3
      {0, 0, rt_Nearest, 2.4999, 20000},        // no decimals: 2
  };
  for (const RoundCase& c : cases) {
    auto def = AmountDef(c.Dec, c.Round, c.Type);
    TPlexo2Ref<TPlexo2CurrencyData> data(new TPlexo2CurrencyData(def.get()));
    data->SetValue(0, c.Value);
    EXPECT_EQ(data->GetValue(0), Amount(c.Stored)) << c.Value << " dec " << c.Dec;
    EXPECT_TRUE(data->Modified());
  }
}

TEST(TypedFieldDataTest, FloatsRoundTheBinaryValueAndAmountsTheirFourDecimals) {
  TPlexo2Ref<TPlexo2FloatFieldDefinition> floatDef(new TPlexo2FloatFieldDefinition());
  floatDef->SetDec(2);
  TPlexo2Ref<TPlexo2FloatData> real(new TPlexo2FloatData(floatDef.get()));
  // 2.675 held as a double is 2.67499999..., just below the half: 2.67.
  real->SetValue(0, 2.675);
  EXPECT_EQ(real->GetValue(0), QVariant(2.67));
  real->SetValue(0, 1e300);
  EXPECT_EQ(real->GetValue(0), QVariant(2.67));
  EXPECT_EQ(real->ErrTx(), QStringLiteral("Prawdopodobnie zbyt duża liczba."));
  // As an amount 2.675 is 26750/10000, a true half: 2.68.
  auto def = AmountDef(2, 0, rt_Nearest);
  TPlexo2Ref<TPlexo2CurrencyData> amount(new TPlexo2CurrencyData(def.get()));
  amount->SetValue(0, 2.675);
  EXPECT_EQ(amount->GetValue(0), Amount(26800));
}

TEST(TypedFieldDataTest, TenDecimalsWithoutRoundingStoreTheValueAsGiven) {
  auto def = AmountDef(10, 0, rt_Nearest);
  TPlexo2Ref<TPlexo2CurrencyData> data(new TPlexo2CurrencyData(def.get()));
  data->SetValue(0, 1.23456789);
  EXPECT_EQ(data->GetValue(0), QVariant(1.23456789));
}

TEST(TypedFieldDataTest, AnAmountTooLargeKeepsTheOldValueWithTheMessage) {
  auto def = AmountDef(2, 0, rt_Nearest);
  TPlexo2Ref<TPlexo2CurrencyData> data(new TPlexo2CurrencyData(def.get()));
  data->SetValue(0, 5.0);
  data->ClearModified();
  data->SetValue(0, 1e300);
  EXPECT_EQ(data->GetValue(0), Amount(50000));
  EXPECT_EQ(data->ErrTx(), QStringLiteral("Prawdopodobnie zbyt duża kwota."));
  EXPECT_TRUE(data->Modified());
}

struct FormatCase {
  int Dec;
  const char* Decimal;
  const char* Thousand;
  std::int64_t Value;  // in 1/10000
  const char* Shown;
};

TEST(TypedFieldDataTest, AmountsAreShownInTheFieldsPicture) {
  const FormatCase cases[] = {
      {2, ",", " ", 12345000, "1 234,50"},
      {2, ",", " ", -12345678000, "-1 234 567,80"},
      {2, ",", ",", 12345000, "1.234,50"},  // both commas: the grouping becomes "."
      {2, ".", ".", 12345000, "1 234.50"},  // both points: the grouping becomes a blank
      {0, ",", " ", 9995000, "1 000"},      // 999,5 shown without decimals
      {10, ",", " ", 105000, "10,5"},       // ten decimals: trailing zeros go
      {10, ",", " ", 70000, "7"},           // and the separator with them
      {2, ",", " ", 0, "0,00"},
  };
  for (const FormatCase& c : cases) {
    // The item's own characters; the definition gives only the decimals.
    auto def = AmountDef(c.Dec, 0, rt_Nearest, QString(), QString());
    TPlexo2Ref<TPlexo2CurrencyData> data(new TPlexo2CurrencyData(def.get()));
    data->SetDecimalChar(QString::fromUtf8(c.Decimal));
    data->SetThousandChar(QString::fromUtf8(c.Thousand));
    data->SetValue(0, Amount(c.Value));
    EXPECT_EQ(data->GetValueVisible(0).toStdString(), std::string(c.Shown)) << c.Value;
  }
}

TEST(TypedFieldDataTest, AFloatFieldShowsTheRegionalTextAndAnAmountFieldItsPicture) {
  TPlexo2Ref<TPlexo2FloatFieldDefinition> floatDef(new TPlexo2FloatFieldDefinition());
  floatDef->SetDec(10);
  TPlexo2Ref<TPlexo2FloatData> real(new TPlexo2FloatData(floatDef.get()));
  real->SetValue(0, 1234.5);
  EXPECT_EQ(real->GetValueVisible(0), QStringLiteral("1234,5"));
  auto def = AmountDef(2, 0, rt_Nearest);
  TPlexo2Ref<TPlexo2FloatData> amount(new TPlexo2FloatData(def.get()));
  amount->SetValue(0, 1234.5);
  EXPECT_EQ(amount->GetValueVisible(0), QStringLiteral("1 234,50"));
}

TEST(TypedFieldDataTest, WholeNumbersRoundHalvesToEvenAndShowGrouped) {
  TPlexo2Ref<TPlexo2OrdinalFieldDefinition> def(new TPlexo2OrdinalFieldDefinition());
  TPlexo2Ref<TPlexo2OrdinalData> data(new TPlexo2OrdinalData(def.get()));
  data->SetThousandChar(QStringLiteral(" "));
  const std::pair<double, qint64> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {1234567.0, 1234567}};
  for (const auto& [value, stored] : cases) {
    data->SetValue(0, value);
    EXPECT_EQ(data->GetValue(0), QVariant(stored)) << value;
  }
  EXPECT_EQ(data->GetValueVisible(0), QStringLiteral("1 234 567"));
  data->SetValue(0, QStringLiteral("12"));  // a text is not a number: ignored
  EXPECT_EQ(data->GetValue(0), QVariant(qint64(1234567)));
}

TEST(TypedFieldDataTest, DatesShowByTheDefinitionsPictureAndEmptyByAnEmptyText) {
  TPlexo2Ref<TPlexo2DateFieldDefinition> def(new TPlexo2DateFieldDefinition());
  def->SetDateFormat(QStringLiteral("dd/mm/yyyy"));
  def->SetDateChar(QStringLiteral("."));
  TPlexo2Ref<TPlexo2DateData> data(new TPlexo2DateData(def.get()));
  data->SetValue(0, QDate(2018, 4, 30));
  EXPECT_EQ(data->GetValueVisible(0), QStringLiteral("30.04.2018"));
  data->SetValueVisible(0, QStringLiteral("koniec kwietnia"));
  EXPECT_EQ(data->GetValueVisible(0), QStringLiteral("koniec kwietnia"));
  // A date written as text keeps the date and drops the text set before.
  data->SetValue(0, QStringLiteral("01.05.2018"));
  EXPECT_EQ(data->GetValue(0), QVariant(QDate(2018, 4, 30)));
  EXPECT_EQ(data->GetValueVisible(0), QStringLiteral("30.04.2018"));
  data->SetValue(0, QString());
  EXPECT_EQ(data->GetValueVisible(0), QString());
  EXPECT_EQ(data->GetValue(0), QVariant(0));
}

TEST(TypedFieldDataTest, TickBoxesOfAGroupExcludeEachOther) {
  TPlexo2Ref<TPlexo2FormulDesign> design(new TPlexo2FormulDesign());
  ASSERT_TRUE(design->LoadFromStrings(
      {QStringLiteral("<root><GRAPH><FIELDSDEF>"
                      "<BIF ID=\"1\"><S>P_6</S><BI>2,3,4</BI></BIF>"
                      "<BF ID=\"2\"><G>2</G><BI>1</BI></BF><BF ID=\"3\"><BI>1</BI></BF>"
                      "<BF ID=\"4\"><G>2</G><BI>1</BI></BF>"
                      "</FIELDSDEF></GRAPH></root>")}));
  TPlexo2FieldDefinition* bits = design->FieldsDefinitions()->GetFieldDefinition(0);
  TPlexo2Ref<TPlexo2CustomFieldData> data(bits->CreateDataField(nullptr));
  data->SetValue(3, QStringLiteral("1"));
  EXPECT_EQ(data->GetValue(0), QVariant(QStringLiteral("001")));
  data->SetValue(0, QStringLiteral("110"));
  data->SetValue(3, QStringLiteral("1"));
  EXPECT_EQ(data->GetValue(0), QVariant(QStringLiteral("011")));
  EXPECT_EQ(data->GetValueVisible(2), QStringLiteral("1"));
  EXPECT_EQ(data->GetValueVisible(5), QString());
  data->SetValue(2, QString());  // an empty mark clears the box
  EXPECT_EQ(data->GetValue(0), QVariant(QStringLiteral("001")));
}

TEST(TypedFieldDataTest, CharactersComeFromTheItemThenTheDefinition) {
  auto def = AmountDef(2, 0, rt_Nearest, QString(), QString());
  TPlexo2Ref<TPlexo2FloatFieldDefinition> floatDef(new TPlexo2FloatFieldDefinition());
  floatDef->SetDecimalChar(QStringLiteral(";"));
  TPlexo2Ref<TPlexo2FloatData> real(new TPlexo2FloatData(floatDef.get()));
  EXPECT_EQ(real->GetDecimalChar(), QStringLiteral(";"));
  real->SetDecimalChar(QStringLiteral("."));
  EXPECT_EQ(real->GetDecimalChar(), QStringLiteral("."));
  // An amount definition does not give its characters to the data item's
  // getters; the formatter falls back to "," and the regional grouping.
  TPlexo2Ref<TPlexo2CurrencyData> amount(new TPlexo2CurrencyData(def.get()));
  EXPECT_EQ(amount->GetDecimalChar(), QString());
  amount->SetValue(0, Amount(12345000));
  EXPECT_EQ(amount->GetValueVisible(0), QString::fromUtf8("1\u00a0234,50"));
}

}  // namespace typed_field_data_test
}  // namespace app
