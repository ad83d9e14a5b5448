#include <gtest/gtest.h>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/modules/bridge/pit_formul_calc.h"

namespace app {
namespace calc_fields_test {

constexpr Currency kZl = 10000;

// A form with an amount field 10 (two decimals), a text field 11, a number
// field 12, a date field 13 and a bits field 14, and its plain context.
struct FieldsFixture : ::testing::Test {
  void SetUp() override {
    ResetFormulUnitRegistry();
    doc.SetProjectSymbol("TEST_NOMODULE");
    doc.GetField("10", "", 0, dt_Currency, true)->SetDecimal(2);
    doc.GetField("11", "", 0, dt_Text, true);
    doc.GetField("12", "", 0, dt_Number, true);
    TFormulField* date = doc.GetField("13", "", 0, dt_Date, true);
    date->SetDateFormat("dd-mm-yyyy");
    date->SetDateFormatVisible("dd-mm-yyyy");
    doc.GetField("14", "", 0, dt_Bits, true);
    calc.SetFormulData(&doc);
  }
  void TearDown() override { calc.SetFormulData(nullptr); }
  TFormulField* F(const char* symbol) { return doc.GetField_(symbol, ""); }

  TFormulData doc;
  TPITFormulCalc calc;
};

TEST_F(FieldsFixture, WritesAndReadsFieldsByNumber) {
  calc.SetKwota(10, 123456);  // 12.3456 zł kept to the field's two decimals: 12.35
  EXPECT_EQ(calc.GetKwota(10), 123500);
  EXPECT_EQ(F("10")->AsCurrency(), 123500);
  calc.SetTekst(11, "JAN KOWALSKI");
  EXPECT_EQ(calc.GetTekst(11), "JAN KOWALSKI");
  EXPECT_EQ(doc.GetFieldValue("11", ""), "JAN KOWALSKI");
  calc.SetNumer(12, 7);
  EXPECT_EQ(calc.GetNumer(12), 7);
  calc.SetDataCzas(13, 43465);  // 43465 days after 30.12.1899 is 31.12.2018
  EXPECT_EQ(calc.GetDataCzas_(13, 1), 2018);
  EXPECT_EQ(calc.GetDataCzas_(13, 2), 12);
  EXPECT_EQ(calc.GetDataCzas_(13, 3), 31);
  EXPECT_EQ(calc.GetDataCzas_(13, 4), 0);
  calc.SetYesNo("14", "", TBits().set(2));
  EXPECT_TRUE(calc.Tak(14, {1, 2}));
  EXPECT_FALSE(calc.Tak(14, {1, 3}));
  // Sums of amounts: 12.35 + 0 (field 12 is no amount) + 0 (no field 99).
  EXPECT_EQ(calc.Suma({10, 99}), 123500);
  EXPECT_EQ(calc.SumaTx({11, 12}), "JAN KOWALSKI7");
  // A setter creates a missing field with the setter's type.
  calc.SetTekst(50, "X");
  ASSERT_NE(F("50"), nullptr);
  EXPECT_EQ(F("50")->DataType(), dt_Text);
  EXPECT_TRUE(calc.JestPole(50));
  EXPECT_FALSE(calc.JestPole(51));
  EXPECT_EQ(calc.GetTekst(51), "");
  EXPECT_EQ(calc.GetKwota(51), 0);
}

TEST_F(FieldsFixture, LockedFieldIsComparedNotOverwritten) {
  calc.SetKwota(10, 12 * kZl + 3400);  // 12.34
  F("10")->SetNoCalc(true);
  calc.SetCurr("10", "", 12.34L);
  EXPECT_EQ(F("10")->Error(), fe_none);
  calc.SetCurr("10", "", 12.35L);
  EXPECT_EQ(F("10")->AsCurrency(), 123400);
  EXPECT_EQ(F("10")->Error(), fe_ValueNoComp);
  EXPECT_EQ(F("10")->ErrorText(),
            QStringLiteral(u"Zawartość pola jest niezgodna z obliczoną kwotą!"));
}

TEST_F(FieldsFixture, MarksRuleNamesTheDifference) {
  struct Case {
    TBits stored, calculated;
    const char16_t* message;
  } cases[] = {
      {TBits(), TBits().set(1), u"Brak zaznaczenia!"},
      {TBits().set(1), TBits().set(2), u"Zaznaczenie jest niezgodne z obliczonym zaznaczeniem!"},
      {TBits().set(1), TBits(), u"Niepotrzebne zaznaczenie!"},
  };
  for (const Case& c : cases) {
    F("14")->SetNoCalc(false);
    F("14")->SetAsBits(c.stored);
    F("14")->SetError(fe_none);
    F("14")->SetNoCalc(true);
    calc.SetYesNo("14", "", c.calculated);
    EXPECT_EQ(F("14")->Error(), fe_ValueNoComp);
    EXPECT_EQ(F("14")->ErrorText(), QString::fromUtf16(c.message));
  }
}

TEST_F(FieldsFixture, ResultsOfTheFieldUnderCalculation) {
  TFormulField* f = F("10");
  calc.ActualField = f;
  calc.SetWynikKwota(5 * kZl);
  EXPECT_EQ(f->AsCurrency(), 5 * kZl);
  EXPECT_TRUE(f->IsResultField());
  EXPECT_TRUE(calc.BylZapisWyniku());
  // Compared, not written, while the field is the edited one; 5.001 differs
  // from 5.00 only below the field's two decimals.
  f->SetOnlyTestErrors(true);
  calc.SetWynikKwota(50010);
  EXPECT_EQ(f->Error(), fe_none);
  calc.SetWynikKwota(6 * kZl);
  EXPECT_EQ(f->AsCurrency(), 5 * kZl);
  EXPECT_EQ(f->Error(), fe_ValueNoComp);
  f->SetOnlyTestErrors(false);
  // A zero number with NoNull leaves the field empty.
  calc.ActualField = F("12");
  F("12")->SetAsNumber(3);
  calc.SetNumberResult(true, 0);
  EXPECT_EQ(F("12")->ValueText(), "");
  calc.ActualField = nullptr;
}

TEST_F(FieldsFixture, TableOfChoiceRowsAndStrikeOutChecks) {
  doc.GetField("20", "", 0, dt_Text, true);
  doc.GetField("21", "", 0, dt_Text, true);
  doc.GetField("22", "", 0, dt_Text, true);
  struct Case {
    std::vector<int> filled;
    bool answer;
    const char16_t* message;
  } cases[] = {
      {{}, true, u"Nie skreślono: poz. 20-22 ."},
      {{20}, false, nullptr},
      {{20, 21}, true, u"Skreślono za dużo możliwości: poz. 20-22 ."},
      {{20, 21, 22}, true, u"Skreślono wszystkie możliwości: poz. 20-22 ."},
  };
  for (const Case& c : cases) {
    doc.Err().Clear();
    for (int n : {20, 21, 22}) calc.SetTekst(n, "");
    for (int n : c.filled) calc.SetTekst(n, "X");
    EXPECT_EQ(calc.SprMozliwosciSkr({20, 21, 22}, 1, "poz. 20-22"), c.answer);
    if (c.message) {
      // No field under calculation: the message goes to the form's list.
      ASSERT_EQ(doc.Err().Count(), 1);
      EXPECT_EQ(doc.Err().GetErrorText(0), QString::fromUtf16(c.message));
      EXPECT_EQ(doc.Err().GetError(0), fe_UserTextError1);
    } else {
      EXPECT_EQ(doc.Err().Count(), 0);
    }
  }
}

TEST(PitFormulCalcConversions, AmountTexts) {
  TPITFormulCalc calc;
  EXPECT_EQ(calc.KwotaNaTekst(12345000), "1 234,50");
  EXPECT_EQ(calc.KwotaNaTekst(-12345000), "-1 234,50");
  EXPECT_EQ(calc.KwotaNaTekst(1234567890), "123 456,79");  // 123456.789 -> ,79
  struct Case {
    const char16_t* text;
    Currency value;
    int code;
  } cases[] = {
      {u"1 234,50", 12345000, 0},
      {u"100,-", 1000000, 0},
      {u" 15%", 150000, 0},
      {u"12a", 120000, 3},
  };
  for (const Case& c : cases) {
    int code = -1;
    EXPECT_EQ(calc.TekstNaKwote(QString::fromUtf16(c.text), code), c.value)
        << QString::fromUtf16(c.text).toStdString();
    EXPECT_EQ(code, c.code);
  }
  int untouched = 42;
  EXPECT_EQ(calc.TekstNaKwote("", untouched), 0);
  EXPECT_EQ(untouched, 42);
  // 2.345 at a rounding unit of 0.01 by halves away from zero and truncated.
  EXPECT_NEAR(static_cast<double>(TPITFormulCalc::Zaokraglij(2.5L, 1, 0, false)), 3.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(TPITFormulCalc::Zaokraglij(2.99L, 1, 0, true)), 2.0, 1e-12);
  // Tax of the 2018 scale on 10 000 zł: 18 % = 1800 minus 556.02 = 1243.98.
  EXPECT_NEAR(static_cast<double>(calc.OblPodDoch(10000 * kZl, 2018)), 1243.98, 1e-9);
  EXPECT_EQ(calc.ResultOblPodDoch, 0);
  calc.OblPodDoch(10000 * kZl, 1999);
  EXPECT_EQ(calc.ResultOblPodDoch, 1);
}

}  // namespace calc_fields_test
}  // namespace app
