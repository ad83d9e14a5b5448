#include "app/document/fields/formul_field.h"

#include <gtest/gtest.h>

#include <limits>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/fields/number_text.h"
#include "shared/exception.h"

namespace app {
namespace {

const QString kNotNumber =
    QStringLiteral("Wprowadzony tekst nie jest prawidłową liczbą ani wyrażeniem matematycznym.");
const QString kNotDate = QStringLiteral("Wprowadzona data nie jest prawidłowa.");
const QChar kNbsp(0x00A0);

// Days since 30 December 1899: 1 January 2018 is day 43101 (the serial
// date of spreadsheets, which share the day count from March 1900 on).
constexpr double k2018Jan1 = 43101;

// A document with the Polish defaults of the program: decimal comma,
// non-breaking blank between thousands, dates as dd-MM-yyyy.
class FormulFieldTest : public ::testing::Test {
 protected:
  TFormulField* MakeField(TDataType type, std::uint8_t decimal = 2, const QString& symbol = "1") {
    auto* field = new TFormulField();
    field->SetSymbol(symbol);
    field->SetDataType(type);
    field->SetDecimal(decimal);
    field->SetDateFormatVisible("dd-MM-yyyy");
    field->SetFormulData(&doc);
    doc.FieldList().Add(field);
    return field;
  }
  TFormulData doc;
};

struct TypedCase {
  TDataType type;
  std::uint8_t decimal;
  const char* typed;
  const char* stored;  // the value kept after the write
  long long currency;  // FCurrency, 1/10,000 units
  double number;       // FFloat, FNumber or FDate as the type has it
  TFormulError error;
};

TEST_F(FormulFieldTest, TypedTextsGiveStoredValuesOrErrorCodes) {
  const TypedCase cases[] = {
      // Amounts: 1 234,50 = 12 345 000 units.
      {dt_Currency, 2, "1 234,50", "1 234,50", 12345000, 1234.5, fe_none},
      // A point before the last two digits is the decimal separator too.
      {dt_Currency, 2, "1234.50", "1234.50", 12345000, 1234.5, fe_none},
      // Without fixed decimals the third character from the end decides.
      {dt_Currency, 0, "12.50", "12.50", 125000, 12.5, fe_none},
      {dt_Currency, 0, "12,50", "12,50", 125000, 12.5, fe_none},
      {dt_Currency, 2, "-7,25", "-7,25", -72500, -7.25, fe_none},
      {dt_Currency, 2, "12,3x", "12,3x", 0, 0, fe_TextNotValid},
      // Reals: 3,14159 x 10000 = 31415.9 -> 31416 units.
      {dt_Float, 5, "3,14159", "3,14159", 31416, 3.14159, fe_none},
      {dt_Percent, 2, "19", "19", 190000, 19, fe_none},
      {dt_Float, 2, "1,2,3", "1,2,3", 0, 0, fe_TextNotValid},
      // Numbers keep the integer part of a typed fraction.
      {dt_Number, 2, "15,75", "15,75", 0, 15, fe_none},
      {dt_Number, 0, "1 000", "1 000", 0, 1000, fe_none},
      {dt_Number, 0, "12a", "12a", 0, 0, fe_TextNotValid},
      // Dates are normalised to the visible picture.
      // 3 April 2018 = 43101 + 31 (January) + 28 (February) + 31 (March) + 2.
      {dt_Date, 0, "3.4.2018", "03-04-2018", 0, k2018Jan1 + 92, fe_none},
      // Month and year only: the first of April = 43101 + 90.
      {dt_Date, 0, "4.2018", "01-04-2018", 0, k2018Jan1 + 90, fe_none},
      {dt_Date, 0, "2018", "01-01-2018", 0, k2018Jan1, fe_none},
      {dt_Date, 0, "3 . 4 . 2018", "03-04-2018", 0, k2018Jan1 + 92, fe_none},
      {dt_Date, 0, "32.13.2018", "32.13.2018", 0, 0, fe_DateNotValid},
      {dt_Text, 0, "Jan Kowalski", "Jan Kowalski", 0, 0, fe_none},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.typed);
    TFormulField* field = MakeField(c.type, c.decimal);
    field->SetValue(QString::fromUtf8(c.typed));
    EXPECT_EQ(field->ValueText(), QString::fromUtf8(c.stored));
    EXPECT_EQ(field->Error(), c.error);
    EXPECT_EQ(field->ErrorText(), c.error == fe_TextNotValid   ? kNotNumber
                                  : c.error == fe_DateNotValid ? kNotDate
                                                               : QString());
    if (c.error != fe_none) {
      EXPECT_EQ(field->ErrorSender(), field);
    }
    switch (c.type) {
      case dt_Currency:
      case dt_Float:
      case dt_Percent:
        EXPECT_EQ(field->AsCurrency(), c.currency);
        EXPECT_NEAR(static_cast<double>(field->AsFloat()), c.number, 1e-12);
        break;
      case dt_Number:
        EXPECT_EQ(field->AsNumber(), static_cast<int>(c.number));
        break;
      case dt_Date:
        EXPECT_EQ(field->AsDate(), c.number);
        break;
      default:
        break;
    }
  }
}

TEST_F(FormulFieldTest, BitsAndCheckBoxTexts) {
  TFormulField* bits = MakeField(dt_Bits);
  bits->SetValue(QStringLiteral("0101"));
  EXPECT_TRUE(bits->AsBits().test(1));
  EXPECT_TRUE(bits->AsBits().test(3));
  EXPECT_EQ(bits->AsBits().count(), 2u);
  bits->SetValue(QStringLiteral("0120"));
  EXPECT_EQ(bits->Error(), fe_TextNotValid);
  EXPECT_EQ(bits->AsBits().count(), 1u);  // bit 1 was read before the 2
  EXPECT_TRUE(bits->AsBits().test(1));

  TFormulField* box = MakeField(dt_Boolean, 0, "2");
  box->SetValue(QStringLiteral("tRUE"));
  EXPECT_TRUE(box->GetAsBoolean());
  box->SetValue(QStringLiteral("0"));
  EXPECT_FALSE(box->GetAsBoolean());
  int notices = 0;
  doc.SetOnJestZapisDoPola([&](TFormulField&, bool) { ++notices; });
  // A text that is neither yes nor no is refused with the field's error, and
  // the box keeps its state.
  EXPECT_NO_THROW(box->SetValue(QStringLiteral("tak")));
  EXPECT_EQ(box->ValueText(), QStringLiteral("0"));
  EXPECT_FALSE(box->GetAsBoolean());
  EXPECT_EQ(box->Error(), fe_TextNotValid);
  EXPECT_EQ(notices, 1);  // the notification runs also when the write is refused
  box->SetValue(QStringLiteral("1"));
  EXPECT_TRUE(box->GetAsBoolean());
  EXPECT_EQ(box->Error(), fe_none);

  // The same refusal for a box of a bits field: its bit stays as it was.
  TFormulField* group = MakeField(dt_Bits, 0, "3");
  TFormulField* member = MakeField(dt_Boolean, 0, "3");
  member->SetSubSymbol(QStringLiteral("1"));
  member->SetSubTabIndex(1);
  member->SetBitsField(group);
  member->SetAsBoolean(true);
  ASSERT_EQ(group->ValueText(), QStringLiteral("01"));
  EXPECT_NO_THROW(member->SetValue(QStringLiteral("x")));
  EXPECT_TRUE(member->GetAsBoolean());
  EXPECT_EQ(group->ValueText(), QStringLiteral("01"));
  EXPECT_EQ(member->Error(), fe_TextNotValid);
}

TEST_F(FormulFieldTest, StandardMessagesAndOwnTexts) {
  TFormulField* field = MakeField(dt_Currency);
  const struct {
    TFormulError error;
    const char* own;
    const char* expected;
  } cases[] = {
      {fe_FloatNotValid, "", "Liczba jest nieprawidłowa (zbyt duża ?)."},
      {fe_CurrNotValid, "", "Kwota jest nieprawidłowa (zbyt duża ?)."},
      {fe_ValueNoComp, "", "Zawartość pola jest niezgodna z obliczoną wartością!"},
      {fe_ValueNoComp, "Inna kwota", "Inna kwota"},
      {fe_UserTextError1, "Uwaga na pole", "Uwaga na pole"},
      {fe_TextToLong, "", "Tekst jest zbyt długi."},
      {de_FieldNotFound, "x", ""},
      {fe_none, "x", ""},
  };
  for (const auto& c : cases) {
    field->SetError(c.error);
    field->SetErrorText(QString::fromUtf8(c.own));
    EXPECT_EQ(field->ErrorText(), QString::fromUtf8(c.expected)) << c.error;
  }
}

TEST_F(FormulFieldTest, RealsBecomeAmountsHalvesToEven) {
  // Binary fractions whose amount is an exact half: 1/32 = 0,03125 is
  // 312.5 units, 3/32 = 0,09375 is 937.5 units.
  const struct {
    const char* typed;
    long long units;
  } cases[] = {
      {"0,03125", 312},    // 312.5 -> the even 312 (away from zero would give 313)
      {"0,09375", 938},    // 937.5 -> the even 938
      {"-0,03125", -312},  //
      {"0,15625", 1562},   // 5/32: 1562.5 -> 1562
  };
  for (const auto& c : cases) {
    TFormulField* field = MakeField(dt_Float, 10);
    field->SetValue(QString::fromUtf8(c.typed));
    EXPECT_EQ(field->AsCurrency(), c.units) << c.typed;
  }
  // Amounts typed with more than four decimals are exact decimals:
  // 1,00005 is 10000.5 units -> 10000; 1,00015 is 10001.5 -> 10002.
  TFormulField* amount = MakeField(dt_Currency, 10);
  amount->SetValue(QStringLiteral("1,00005"));
  EXPECT_EQ(amount->AsCurrency(), 10000);
  amount->SetValue(QStringLiteral("1,00015"));
  EXPECT_EQ(amount->AsCurrency(), 10002);
  // The system form of an amount: 0.00005 is half a unit -> 0; 0.00025 is
  // 2.5 units -> 2.
  TFormulField* sys = MakeField(dt_Currency, 10);
  sys->SetValueSys(QStringLiteral("0.00025"));
  EXPECT_EQ(sys->AsCurrency(), 2);
  sys->SetValueSys(QStringLiteral("0.00035"));
  EXPECT_EQ(sys->AsCurrency(), 4);  // 3.5 -> 4
}

TEST_F(FormulFieldTest, TypedWritesRoundAndFormat) {
  TFormulField* field = MakeField(dt_Currency, 2);
  // 1 234 567,8949 rounds at hundredths to 1 234 567,89.
  field->SetAsCurrency(12345678949);
  EXPECT_EQ(field->ValueText(), QStringLiteral("1") + kNbsp + "234" + kNbsp + "567,89");
  EXPECT_EQ(field->AsCurrency(), 12345678900);
  EXPECT_EQ(field->ValueSys(), QStringLiteral("1234567.89"));
  field->SetAsCurrency(-23450);  // -2,345 -> -2,35 (half away from zero)
  EXPECT_EQ(field->ValueText(), QStringLiteral("-2,35"));
  EXPECT_EQ(field->ValueSys(), QStringLiteral("-2.35"));
  field->SetAsCurrency(0);
  EXPECT_EQ(field->ValueText(), QString());
  field->SetNullVisible(true);
  field->SetAsCurrency(0);
  EXPECT_EQ(field->ValueText(), QStringLiteral("0,00"));

  TFormulField* free = MakeField(dt_Float, 10);
  free->SetAsFloat(1234.5L);
  EXPECT_EQ(free->ValueText(), QStringLiteral("1234,5"));

  TFormulField* number = MakeField(dt_Number, 0);
  number->SetAsNumber(-1234567);
  EXPECT_EQ(number->ValueText(), QStringLiteral("-1") + kNbsp + "234" + kNbsp + "567");

  TFormulField* date = MakeField(dt_Date, 0);
  date->SetAsDate(k2018Jan1 + 92);
  EXPECT_EQ(date->ValueText(), QStringLiteral("03-04-2018"));
  TFormulField* copy = MakeField(dt_Date, 0);
  copy->SetValueSys(date->ValueSys());
  EXPECT_EQ(copy->AsDate(), k2018Jan1 + 92);
  EXPECT_EQ(copy->ValueText(), QStringLiteral("03-04-2018"));

  // Stored numbers that are no day of the calendar read as an empty date.
  for (const char* stored : {"21e500", "-1e300", "nan", "3000000", "-700000", "x"}) {
    TFormulField* bad = MakeField(dt_Date, 0);
    bad->SetValueSys(QString::fromLatin1(stored));
    EXPECT_EQ(bad->ValueText(), QString()) << stored;
    EXPECT_EQ(bad->AsDate(), 0) << stored;
  }
  EXPECT_EQ(FormatDatePicture(std::numeric_limits<double>::infinity(), "dd-mm-yyyy", u'-'),
            QString());
}

TEST_F(FormulFieldTest, WritingTheSameTextTwiceNotifiesUnchanged) {
  TFormulField* field = MakeField(dt_Currency);
  std::vector<bool> notices;
  doc.SetOnJestZapisDoPola([&](TFormulField&, bool changed) { notices.push_back(changed); });
  field->SetValue(QStringLiteral("5,00"));
  field->SetChanged(false);
  field->SetValue(QStringLiteral("5,00"));
  EXPECT_EQ(notices, (std::vector<bool>{true, false}));
  EXPECT_FALSE(field->Changed());
}

TEST_F(FormulFieldTest, NegativeAmountIsAnErrorUnlessResult) {
  TFormulField* field = MakeField(dt_Currency);
  field->SetNoNegativeCurrency(true);
  field->SetValue(QStringLiteral("-1,00"));
  EXPECT_EQ(field->AsCurrency(), -10000);
  EXPECT_EQ(field->Error(), fe_UserTextError2);
  EXPECT_EQ(field->ErrorText(), QStringLiteral("Kwota nie może być ujemna."));
  field->SetIsResultField(true);
  EXPECT_EQ(field->Error(), fe_none);
  field->AsCurrency();
  EXPECT_EQ(field->Error(), fe_none);
}

TEST_F(FormulFieldTest, NoErrorValueKeepsOnlyCallerErrors) {
  TFormulField* field = MakeField(dt_Currency);
  field->SetNoErrorValue(true);
  field->SetValue(QStringLiteral("abc"));
  EXPECT_EQ(field->Error(), fe_none);
  field->SetError(fe_UserTextError3);
  field->SetError(fe_none);
  EXPECT_EQ(field->Error(), fe_UserTextError3);
}

TEST_F(FormulFieldTest, AddendsLockTheValue) {
  TFormulField* field = MakeField(dt_Currency);
  field->SetValue(QStringLiteral("1,00"));
  field->SetAddendsString(QStringLiteral("1+2"));
  field->SetValue(QStringLiteral("3,00"));
  field->SetValueSys(QStringLiteral("4.00"));
  EXPECT_EQ(field->ValueText(), QStringLiteral("1,00"));
  field->SetAddendsString(QString());
  field->SetValue(QStringLiteral("3,00"));
  EXPECT_EQ(field->AsCurrency(), 30000);
}

TEST_F(FormulFieldTest, CheckBoxGroupsOfABitsField) {
  TFormulField* bits = MakeField(dt_Bits, 0, "10");
  bits->SetDataSubType(dst_BoolDepend);
  TFormulField* boxes[3];
  for (int i = 0; i < 3; ++i) {
    boxes[i] = MakeField(dt_Boolean, 0, "10");
    boxes[i]->SetSubSymbol(QString::number(i + 1));
    boxes[i]->SetDataSubType(dst_BoolDepend);
    boxes[i]->SetSubTabIndex(i + 1);
    boxes[i]->SetBitsField(bits);
  }
  boxes[0]->SetAsBoolean(true);
  boxes[2]->SetAsBoolean(true);
  EXPECT_EQ(bits->ValueText(), QStringLiteral("0001"));  // only bit 3 stays
  EXPECT_FALSE(boxes[0]->GetAsBoolean());
  EXPECT_TRUE(boxes[2]->GetAsBoolean());

  for (TFormulField* box : boxes) box->SetDataSubType(dst_BoolInd);
  boxes[1]->SetAsBoolean(true);
  EXPECT_EQ(bits->ValueText(), QStringLiteral("0011"));  // bits 2 and 3
  bits->SetValue(QStringLiteral("01"));
  EXPECT_TRUE(boxes[0]->GetAsBoolean());
  EXPECT_FALSE(boxes[1]->GetAsBoolean());
  EXPECT_FALSE(boxes[2]->GetAsBoolean());
}

TEST_F(FormulFieldTest, ThreeJoinedFormsOfAName) {
  TFormulField* main = MakeField(dt_Currency, 2, "25");
  TFormulField* row = MakeField(dt_Currency, 2, "25");
  row->SetSubSymbol("b");
  EXPECT_EQ(main->LongSymbol(), QStringLiteral("25"));
  EXPECT_EQ(main->ExtSymbol(), QStringLiteral("25"));
  EXPECT_EQ(row->LongSymbol(), QStringLiteral("25/b"));
  EXPECT_EQ(row->ExtSymbol(), QStringLiteral("25\\b"));
  EXPECT_EQ(TSubSymbolList::Key(row->Symbol(), row->SubSymbol()), QStringLiteral("25!b"));
  row->SetLongSymbol(QStringLiteral("31/a/2"));
  EXPECT_EQ(row->Symbol(), QStringLiteral("31"));
  EXPECT_EQ(row->SubSymbol(), QStringLiteral("a/2"));
}

TEST_F(FormulFieldTest, ExtSymbolKeepsItsOwnIndexEntry) {
  TFormulField* field = MakeField(dt_Text, 0, "7");
  EXPECT_EQ(doc.FieldList().FieldByExtSymbol("7"), field);
  field->SetExtSymbol(QStringLiteral("P_7"));
  EXPECT_EQ(doc.FieldList().FieldByExtSymbol("p_7"), field);
  EXPECT_EQ(doc.FieldList().FieldByExtSymbol("7"), nullptr);
}

TEST_F(FormulFieldTest, LineBreaksAreStoredAsDotAbove) {
  TFormulField* field = MakeField(dt_Text, 0, "90");
  const QString twoLines = QStringLiteral("ul. Długa 1\r\nGdańsk");
  field->SetValue(twoLines);
  const QString stored = LineBreaksToStored(field->ValueText());
  EXPECT_EQ(stored, QStringLiteral("ul. Długa 1") + QChar(0x02D9) + "Gdańsk");
  TFormulField* read = MakeField(dt_Text, 0, "91");
  read->SetValue(StoredToLineBreaks(stored));
  EXPECT_EQ(read->ValueText(), twoLines);
}

TEST_F(FormulFieldTest, HintsInKeyOrderWithNoteAndLocks) {
  TFormulField* field = MakeField(dt_Currency);
  field->AddHint("drugi akapit", "2", "1", false);
  field->AddHint("pierwszy", "1", "1", false);
  // The key counts the lines already there, so a repeated text is a new line.
  field->AddHint("pierwszy", "1", "1", false);
  field->SetNote("sprawdzić");
  field->SetNoCalc(true);
  EXPECT_EQ(field->Hint(), QStringLiteral("pierwszy\r\npierwszy\r\n\r\ndrugi akapit\n\n"
                                          "Notatka:\nsprawdzić\n\n"
                                          "Użytkownik zablokował obliczanie tego pola."));
}

TEST_F(FormulFieldTest, ReformattingRewritesTheStoredText) {
  TFormulField* field = MakeField(dt_Currency, 2);
  field->SetValue(QStringLiteral("1234,5"));
  field->SetFormula(QStringLiteral("1000+234,5"));
  field->UpdateVisibleFormat();
  EXPECT_EQ(field->ValueText(), QStringLiteral("1") + kNbsp + "234,50");
  EXPECT_EQ(field->AsCurrency(), 12345000);
  EXPECT_TRUE(field->Formula().isEmpty());
  TFormulField* empty = MakeField(dt_Currency, 2);
  empty->UpdateVisibleFormat();
  EXPECT_TRUE(empty->ValueText().isEmpty());

  std::vector<bool> notices;
  doc.SetOnJestZapisDoPola([&](TFormulField&, bool changed) { notices.push_back(changed); });
  field->UpdateFormat();  // parsed anew, counted as changed
  EXPECT_EQ(notices, std::vector<bool>{true});
}

TEST_F(FormulFieldTest, VisibleTextOnlyWhereItDiffers) {
  TFormulField* field = MakeField(dt_Text);
  field->SetValue(QStringLiteral("abc"));
  field->SetChanged(false);
  field->SetValueVisible(QStringLiteral("abc"));
  EXPECT_FALSE(field->Changed());
  field->SetValueVisible(QStringLiteral("ABC"));
  EXPECT_TRUE(field->Changed());
  EXPECT_EQ(field->ValueVisible(), QStringLiteral("ABC"));
  field->SetValue(QStringLiteral("xyz"));  // a new value drops the visible text
  EXPECT_EQ(field->ValueVisible(), QStringLiteral("xyz"));
}

TEST_F(FormulFieldTest, SubfieldChangesReachTheMainField) {
  TFormulField* main = MakeField(dt_Currency, 2, "41");
  TFormulField* row = MakeField(dt_Currency, 2, "41");
  row->SetSubSymbol("1");
  row->SetMainField(main);
  QStringList changed;
  main->SetOnChange([&](TFormulField& f) { changed << f.LongSymbol(); });
  row->SetOnChange([&](TFormulField& f) { changed << f.LongSymbol(); });
  row->SetValue(QStringLiteral("2,00"));
  EXPECT_EQ(changed, (QStringList{"41/1", "41"}));
  EXPECT_TRUE(main->Changed());
  EXPECT_EQ(main->SubFieldCount(), 1);
  row->SetMainField(nullptr);
  EXPECT_EQ(main->SubFieldCount(), 0);
  row->SetMainField(main);
  main->SetHelpLink(QStringLiteral("pomoc_41"));
  EXPECT_EQ(row->HelpLink(), QStringLiteral("pomoc_41"));
}

TEST_F(FormulFieldTest, MaxErrorWeightAsksSubfields) {
  TFormulField* main = MakeField(dt_Currency, 2, "40");
  TFormulField* row = MakeField(dt_Currency, 2, "40");
  row->SetSubSymbol("1");
  row->SetMainField(main);
  row->ExtErrors().Add("uwaga", fe_UserTextError1, "calc");
  TErrorMsgType weight = emt_High;
  EXPECT_FALSE(main->GetMaxErrorWeight(weight, false));
  EXPECT_TRUE(main->GetMaxErrorWeight(weight, true));
  EXPECT_EQ(weight, emt_Low);
  main->SetError(fe_DateNotValid);
  EXPECT_TRUE(main->GetMaxErrorWeight(weight, true));
  EXPECT_EQ(weight, emt_High);
  EXPECT_TRUE(row->SevereError());
}

}  // namespace
}  // namespace app
