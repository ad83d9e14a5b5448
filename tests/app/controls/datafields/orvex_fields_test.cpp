// The program's data-set fields: formulas with their errors, rounding on
// write, the negative and whole-złoty checks of amounts, and the text of an
// empty date.
#include "app/controls/datafields/orvex_fields.h"

#include <gtest/gtest.h>

#include "shared/exception.h"
#include "support/qt_text.h"

namespace app {
namespace {

using app::testing::Q;

TEST(OrvexFieldsTest, TheDefaultClassesOfTheSevenTypes) {
  RegisterOrvexFieldClasses();
  EXPECT_NE(dynamic_cast<TOrvexStringField*>(CreateField(ftString, Q("a")).get()), nullptr);
  EXPECT_NE(dynamic_cast<TOrvexIntegerField*>(CreateField(ftInteger, Q("a")).get()), nullptr);
  EXPECT_NE(dynamic_cast<TOrvexBooleanField*>(CreateField(ftBoolean, Q("a")).get()), nullptr);
  EXPECT_NE(dynamic_cast<TOrvexCurrencyField*>(CreateField(ftCurrency, Q("a")).get()), nullptr);
  EXPECT_NE(dynamic_cast<TOrvexDateField*>(CreateField(ftDate, Q("a")).get()), nullptr);
  EXPECT_NE(dynamic_cast<TOrvexTimeField*>(CreateField(ftTime, Q("a")).get()), nullptr);
  auto f = CreateField(ftFloat, Q("a"));
  auto* orvex = dynamic_cast<IOrvexField*>(f.get());
  ASSERT_NE(orvex, nullptr);
  EXPECT_EQ(orvex->GetErrorRange(), er_None);
  EXPECT_EQ(dynamic_cast<IOrvexField*>(CreateField(ftMemo, Q("m")).get()), nullptr);
}

TEST(OrvexFieldsTest, AFormulaIsStoredAsItsValueAndShownWhileEdited) {
  TDataSet set;
  auto* f = static_cast<TOrvexFloatField*>(set.Add(std::make_unique<TOrvexFloatField>(Q("KW"))));
  f->SetAutoCalc(true);
  ASSERT_NE(set.FindField(Q("KWE")), nullptr);  // the companions
  ASSERT_NE(set.FindField(Q("kwf")), nullptr);
  f->SetText(Q("(2+3)*4"));
  EXPECT_DOUBLE_EQ(f->AsFloat(), 20);  // (2 + 3) * 4 = 20
  EXPECT_EQ(f->Text(), Q("(2+3)*4"));
  EXPECT_EQ(f->DisplayText(), Q("20"));
  EXPECT_EQ(set.FindField(Q("KWF"))->Text(), Q("(2+3)*4"));
  f->SetAsFloat(7);  // a value written drops the formula
  EXPECT_EQ(f->AsFormula(), QString());
  f->SetAutoCalc(false);
  EXPECT_EQ(set.FindField(Q("KWE")), nullptr);
}

TEST(OrvexFieldsTest, AWrongExpressionStoresZeroWithAHighError) {
  TOrvexFloatField f(Q("KW"));  // no data set: the error lives in the field
  f.SetAutoCalc(true);
  std::vector<bool> errors;
  f.OnCalc = [&](TOrvexFloatField*, QString& formula, bool& error) {
    errors.push_back(error);
    formula = formula.trimmed();
  };
  f.SetText(Q("2+*3 "));
  EXPECT_DOUBLE_EQ(f.AsFloat(), 0);
  EXPECT_EQ(f.ErrorText(), Q("Błędnie wpisana liczba lub działanie."));
  EXPECT_EQ(f.GetErrorRange(), er_High);
  EXPECT_EQ(f.err, ffet_formula);
  EXPECT_EQ(f.AsFormula(), Q("2+*3"));    // changed by the handler
  EXPECT_EQ(f.DisplayText(), Q("2+*3"));  // a wrong formula stays visible
  f.SetText(Q("6/4"));
  EXPECT_EQ(f.err, ffet_none);
  EXPECT_EQ(f.ErrorText(), QString());
  EXPECT_EQ(errors, (std::vector<bool>{true, false}));
  // A handler may report an error of its own.
  f.OnCalc = [](TOrvexFloatField*, QString&, bool& error) { error = true; };
  f.SetText(Q("1+1"));
  EXPECT_EQ(f.err, ffet_formula);
  EXPECT_EQ(f.GetErrorRange(), er_High);
}

TEST(OrvexFieldsTest, RoundingOnWrite) {
  struct Case {
    TRoundType type;
    double in;
    double out;
  };
  // Two decimals: 2.345 -> 2.35 (half away from zero), -2.345 -> -2.35,
  // 2.349 truncated -> 2.34, 2.341 rounded up -> 2.35.
  for (const Case c : {Case{rt_Round, 2.345, 2.35}, Case{rt_Round, -2.345, -2.35},
                       Case{rt_Trunc, 2.349, 2.34}, Case{rt_RoundUp, 2.341, 2.35},
                       Case{rt_RoundUp, -2.341, -2.35}, Case{rt_None, 2.345, 2.345}}) {
    TOrvexFloatField f(Q("KW"));
    f.SetDecimal(2);
    f.RoundType = c.type;
    f.SetAsFloat(c.in);
    EXPECT_DOUBLE_EQ(f.AsFloat(), c.out) << c.in;
  }
  // A negative number of decimals rounds to tens: 1234.5 -> 1230; 1235 -> 1240.
  EXPECT_DOUBLE_EQ(RoundToDecimals(1234.5, -1, rt_Round), 1230);
  EXPECT_DOUBLE_EQ(RoundToDecimals(1235, -1, rt_Round), 1240);
}

TEST(OrvexFieldsTest, ANegativeAmountIsReportedUntilAPositiveOneComes) {
  TOrvexCurrencyField f(Q("KW"));
  f.AcceptNegative = false;
  f.SetAsFloat(-5);
  EXPECT_EQ(f.ErrorText(), Q("Kwota nie powinna być ujemna."));
  EXPECT_EQ(f.GetErrorRange(), er_Mid);
  f.SetAsFloat(5);
  EXPECT_EQ(f.err, ffet_none);
  EXPECT_EQ(f.ErrorText(), QString());
}

TEST(OrvexFieldsTest, AWholeZlotyFieldShowsDecimalsWhileAFractionIsEntered) {
  TOrvexCurrencyField f(Q("KW"));
  f.SetAutoCalc(true);
  f.SetDecimal(0);
  f.SetCurrAutoDisplayFormat(true);
  f.SetCurrAutoEditFormat(true);
  EXPECT_EQ(f.DisplayFormat, Q(",#0"));
  f.SetText(Q("1200"));
  EXPECT_EQ(f.err, ffet_none);
  f.SetText(Q("1200,50"));
  EXPECT_EQ(f.err, ffet_currformat);
  EXPECT_EQ(f.GetErrorRange(), er_Low);
  EXPECT_EQ(f.ErrorText(), Q("Należy wpisać kwotę zaokrągloną do pełnych złotych."));
  EXPECT_EQ(f.Decimal(), 2);
  EXPECT_EQ(f.DisplayFormat, Q(",#0.00"));
  f.SetText(Q("1300"));
  EXPECT_EQ(f.err, ffet_none);
  EXPECT_EQ(f.Decimal(), 0);
  f.AddCurrSymbol = true;
  f.SetCurrAutoDisplayFormat(true);
  f.SetAsFormula(QString());  // shown by its value, not its formula
  EXPECT_EQ(f.DisplayText(), QString::fromUtf8("1\u00A0300 zł"));
}

TEST(OrvexFieldsTest, EmptyDatesAndTheNullDate) {
  TOrvexDateField f(Q("D"));
  EXPECT_EQ(f.DisplayText(), Q("<brak daty>"));
  f.SetValue(QDate(1899, 12, 30));
  EXPECT_EQ(f.DisplayText(), Q("<brak daty>"));
  f.SetText(Q("15-03-2019"));
  EXPECT_EQ(f.Value().toDate(), QDate(2019, 3, 15));
  EXPECT_EQ(f.DisplayText(), Q("15-03-2019"));
  f.SetNullDateValue(Q("2019/3/15"));
  EXPECT_EQ(f.NullDateValue(), Q("2019-03-15"));
  EXPECT_EQ(f.DisplayText(), Q("<brak daty>"));
  EXPECT_THROW(f.SetNullDateValue(QString()), vaxo::Exception);
  EXPECT_THROW(f.SetNullDateValue(Q("2019-02-30")), vaxo::Exception);
  try {
    f.SetAsString(Q("jutro"));
    FAIL();
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(QString::fromStdString(e.Message()),
              Q("Błąd daty ! Wpisz datę w formacie: dd-MM-yyyy."));
  }
  TOrvexTimeField t(Q("T"));
  t.SetText(Q("12:30"));
  EXPECT_EQ(t.Value().toTime(), QTime(12, 30));
  EXPECT_THROW(t.SetText(Q("25:99")), vaxo::Exception);
}

}  // namespace
}  // namespace app
