#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/fields/formul_field_list.h"
#include "app/document/source/parsed_definition.h"
#include "app/framework/ini/form_set_exchange.h"
#include "tests/app/document/data/test_definition.h"

namespace app {
namespace {

using testing_form::Definition;
using testing_form::Lines;

using testing_form::U;

class FormDataTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The document defaults come from the settings: keep them away from the
    // user's own.
    saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    source.LoadProject(Definition(), fft_QRD, 1);
    target.LoadProject(Definition(), fft_QRD, 1);
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", saved); }

  // Every kind of value the form holds, with what users type that the text
  // must survive: line breaks, commas, quotes, blanks and Polish letters.
  void Fill(TFormulData& d) {
    d.SetFieldValue("10", "", U("Zażółć gęślą jaźń\r\nDruga linia, \"cytat\"  "));
    d.SetFieldValue("25", "", "1234,56");
    d.SetFieldValue("26", "", "19,5");
    d.SetFieldValue("27", "", "0");
    d.SetFieldValue("28", "", "15-03-2018");
    d.GetField_("30", "1")->SetAsBoolean(true);
    d.GetField_("10", "")->SetNote(U("uwaga\r\nnr 2"));
    d.GetField_("27", "")->SetFormula("=10-10");
    d.GetField_("27", "")->SetNoCalc(true);
    d.GetField_("26", "")->SetValueVisible(U("dziewiętnaście i pół"));
    d.GetField("77", "", 0, dt_Float, true)->SetValue("3,25");
    d.SetNote(U("notatka\r\ndruga"));
    d.SetUpperCaseDoc(false);
    d.SetFontNameDoc("Arial");
    d.SetFontStyleDoc(3);
    d.SetFontDocDefault(false);
    d.SetFontColorDoc(255);
    d.SetFontColorDocSelect(true);
    d.SetStrikeOutDoc(sof_OnlyNull);
    d.SetStrikeOutTypeDoc(sot_HorzLine);
  }

  static void ExpectSameFields(const TFormulData& a, const TFormulData& b, bool typedOnly) {
    ASSERT_EQ(a.FieldList().Count(), b.FieldList().Count());
    for (int i = 0; i < a.FieldList().Count(); ++i) {
      const TFormulField* fa = a.FieldList().GetFormulField(i);
      SCOPED_TRACE(fa->LongSymbol().toStdString());
      const TFormulField* fb = b.FieldList().FieldByLongSymbol(fa->LongSymbol());
      ASSERT_NE(fb, nullptr);
      EXPECT_EQ(fa->DataType(), fb->DataType());
      if (typedOnly && fa->DataType() == dt_Number) {
        // A system value is reformatted on reading: a number field that
        // shows no zero keeps 0 as an empty text.
        EXPECT_EQ(const_cast<TFormulField*>(fa)->AsNumber(),
                  const_cast<TFormulField*>(fb)->AsNumber());
      } else {
        EXPECT_EQ(fa->ValueSys(), fb->ValueSys());
      }
      if (!typedOnly) {
        EXPECT_EQ(fa->ValueText(), fb->ValueText());
        EXPECT_EQ(fa->ValueVisible(), fb->ValueVisible());
      }
      EXPECT_EQ(fa->Formula(), fb->Formula());
      EXPECT_EQ(fa->Note(), fb->Note());
      EXPECT_EQ(fa->NoCalc(), fb->NoCalc());
      EXPECT_EQ(fa->Hidden(), fb->Hidden());
      EXPECT_EQ(fa->NoEdit(), fb->NoEdit());
      EXPECT_EQ(fa->NoTab(), fb->NoTab());
    }
  }

  QTemporaryDir dir;
  QByteArray saved;
  TFormulData source, target;
};

TEST_F(FormDataTextTest, RoundTripKeepsEveryValueAndSetting) {
  Fill(source);
  for (const bool sysValues : {false, true}) {
    for (const bool extSymbols : {false, true}) {
      SCOPED_TRACE(sysValues * 2 + extSymbols);
      QStringList text;
      source.DataSave(&text, false, sysValues, extSymbols, true);
      TFormulData copy;
      copy.LoadProject(Definition(), fft_QRD, 1);
      EXPECT_EQ(copy.DataLoad(&text, false, false, false, false), text.size());
      ExpectSameFields(source, copy, sysValues);
      EXPECT_EQ(copy.ID(), source.ID());
      EXPECT_EQ(copy.Note(), source.Note());
      EXPECT_FALSE(copy.UpperCaseDoc());
      EXPECT_EQ(copy.FontNameDoc(), "Arial");
      EXPECT_EQ(copy.FontStyleDoc(), 3);
      EXPECT_FALSE(copy.FontDocDefault());
      EXPECT_EQ(copy.FontColorDoc(), 255u);
      EXPECT_TRUE(copy.FontColorDocSelect());
      EXPECT_EQ(copy.StrikeOutDoc(), sof_OnlyNull);
      EXPECT_EQ(copy.StrikeOutTypeDoc(), sot_HorzLine);
      EXPECT_EQ(copy.GetField_("30", "2")->StrikeOut(), sof_OnlyNull);
      EXPECT_TRUE(copy.GetField_("30", "1")->GetAsBoolean());
      EXPECT_FALSE(copy.GetField_("30", "2")->GetAsBoolean());
      EXPECT_EQ(copy.GetField_("25", "")->AsCurrency(), 12345600);  // 1234.56 × 10000
      EXPECT_EQ(copy.GetField_("77", "")->DataType(), dt_Float);
      EXPECT_TRUE(copy.Err().Count() == 0);
    }
  }
}

// Documents made from one definition read once (as the program's cache and
// the form-data fuzz target make them) share nothing a text can change: text
// A, then a document that reads text B and is edited further, then text A
// again gives what A gives in a document read from the definition text.
TEST_F(FormDataTextTest, DocumentsOfOneReadDefinitionLeaveNothingToEachOther) {
  Fill(source);
  QStringList textA;
  source.DataSave(&textA, true, false, true, true);
  const auto savedAfterReading = [](TFormulData& d, const QStringList& text) {
    QStringList in = text;
    d.DataLoad(&in, true, false, false, true);
    QStringList out;
    d.DataSave(&out, true, true, true, true);
    return out;
  };
  const QStringList expected = savedAfterReading(target, textA);

  const std::shared_ptr<const TParsedDefinition> pattern = TParsedDefinition::Read(Definition(), 1);
  ASSERT_NE(pattern, nullptr);
  TFormulData first;
  first.LoadProject(*pattern);
  EXPECT_EQ(savedAfterReading(first, textA), expected);

  TFormulData other;
  other.LoadProject(*pattern);
  const QStringList textB =
      Lines(U("[DANE]\n10=Żółw\n25=-7,01\n26=2,5\n27=8\n28=01-01-2019\n"
              "30_2=1\n99=obce pole\n"));
  const QStringList savedB = savedAfterReading(other, textB);
  // B must reach what A wrote, or the test shows nothing.
  ASSERT_NE(savedB, expected);
  other.GetField_("25", "")->SetFormula("=1+1");
  other.GetField_("25", "")->SetCaption(U("zmieniony"));
  other.GetField_("26", "")->SetHidden(true);
  other.GetField_("10", "")->SetNote(U("inna uwaga"));

  TFormulData again;
  again.LoadProject(*pattern);
  EXPECT_EQ(savedAfterReading(again, textA), expected);
}

TEST_F(FormDataTextTest, LinesAsWritten) {
  source.SetFieldValue("10", "", U("a b\"c\r\nż"));
  source.SetFieldValue("25", "", "5");
  source.GetField_("25", "")->SetFormula("=2+3");
  source.SetFieldValue("26", "", "1,5");
  source.SetFieldValue("27", "", "42");
  source.GetField_("29", "")->SetHidden(true);
  source.GetField_("30", "2")->SetAsBoolean(true);
  QStringList text;
  source.DataSave(&text, false, false, false, false);
  EXPECT_EQ(text, QStringList({"[FormulData]", U("10=\"a b\"\"c˙ż\""), "25=5,f==2+3", "26=\"1,5\"",
                               "27=42", "28=", "29=", "30=001"}));
  // With parameters: the short form carries the flag that differs from the
  // definition; the bits field has no element and carries all four.
  text.clear();
  source.DataSave(&text, QStringList({"29", "30", "A.10"}), false, false, false, true);
  const int data = text.indexOf("[FormulData]");
  ASSERT_GT(data, 0);
  EXPECT_EQ(text.mid(data),
            QStringList({"[FormulData]", "29=v=,hi=1", "30=001,dt=6,hi=1,ne=1,nt=1"}));
  EXPECT_EQ(text[0], "[PARAM]");
  EXPECT_EQ(text[1], "ID=" + source.ID());
  EXPECT_TRUE(text.contains("UpperCase=0"));
  EXPECT_LT(text.indexOf(QRegularExpression("^StrikeOut")), 0);  // default settings
  // Read back: an empty value and the hidden flag.
  target.GetField_("29", "")->SetValue("stare");
  target.DataLoad(&text, true, false, false, false);
  EXPECT_EQ(target.GetFieldValue("29", ""), QString());
  EXPECT_TRUE(target.GetField_("29", "")->Hidden());
  EXPECT_TRUE(target.GetField_("30", "2")->GetAsBoolean());
}

// A group of the form's own boxes that the module lists again as a row of
// sub-fields: the row's boxes are the group's, so the group is saved with
// its choice, no box of it is saved apart, and it is read back whole.
TEST_F(FormDataTextTest, AGroupListedAgainAsASubFieldRowIsSavedAndReadWhole) {
  for (TFormulData* d : {&source, &target}) {
    TRTabPodpol row;
    row.typ = 5;
    row.bitsTx = QStringLiteral("tak,nie");
    ASSERT_NE(d->CreateSubField("30", "", d->GetField_("25", ""), "", "", &row), nullptr);
  }
  source.GetField_("30", "2")->SetAsBoolean(true);
  // The row's box shows the group's choice.
  EXPECT_FALSE(source.GetField_("30_1", "")->GetAsBoolean());
  EXPECT_TRUE(source.GetField_("30_2", "")->GetAsBoolean());
  QStringList text;
  source.DataSave(&text, false, false, false, false);
  EXPECT_TRUE(text.contains("30=001")) << text.join(u'|').toStdString();
  for (const QString& line : text) EXPECT_FALSE(line.startsWith("30_")) << line.toStdString();
  // A file that still holds such a box apart as empty opens whole too.
  text << "30_2=v=";
  target.DataLoad(&text, true, false, false, false);
  EXPECT_TRUE(target.GetField_("30", "2")->GetAsBoolean());
  EXPECT_TRUE(target.GetField_("30_2", "")->GetAsBoolean());
  EXPECT_FALSE(target.GetField_("30", "1")->GetAsBoolean());
  EXPECT_FALSE(target.GetField_("30_1", "")->GetAsBoolean());
}

TEST_F(FormDataTextTest, EmptyAndZeroStayApart) {
  source.SetFieldValue("25", "", "0");
  source.SetFieldValue("27", "", "");
  QStringList text;
  source.DataSave(&text, true, true, false, false);
  target.DataLoad(&text, true, false, false, false);
  EXPECT_FALSE(target.GetFieldValue("25", "").isEmpty());
  EXPECT_EQ(target.GetField_("25", "")->ValueSys(), source.GetField_("25", "")->ValueSys());
  EXPECT_EQ(target.GetFieldValue("27", ""), QString());
  EXPECT_EQ(target.GetField_("25", "")->AsCurrency(), 0);
}

TEST_F(FormDataTextTest, LowerCaseHeadersAndKeysReadTheSame) {
  const QStringList text =
      Lines("[param]\nnote=ma˙dwie\nuppercase=0\n[formuldata]\na.10=x\n25=7,NO=n");
  TFormulData doc;
  doc.LoadProject(Definition(), fft_QRD, 1);
  ASSERT_EQ(doc.DataLoad(&text, true, false, false, false), 6);
  EXPECT_EQ(doc.Note(), "ma\r\ndwie");
  EXPECT_EQ(doc.GetField_("25", "")->Note(), "n");
  // "a.10" is no long symbol of the form: the reading makes that field.
  EXPECT_EQ(doc.GetFieldValue("A.10", ""), "x");
}

TEST_F(FormDataTextTest, DamagedTextIsReadWithItsMessages) {
  target.SetAcceptUndefinedField(false);
  target.SetFieldValue("29", "", "przed");
  const QStringList text =
      Lines(U("garbage\n"
              "[PARAM]\n"
              "print=31-02-2018\n"
              "STRIKEOUT=99\n"
              "StrikeOutType=-1\n"
              "FontStyle=12abc\n"
              "=x\n"
              "ERR2=blad\n"
              "[Inna]\n"
              "10=nie czytane\n"
              "[FormulData]\n"
              "25=abc\n"
              "10=\"bez końca\n"
              "99=1\n"
              "=\n"
              "26=\"\",,,=,zz=1,vv\n"
              "[ENDDATA]\n"
              "29=po"));
  EXPECT_EQ(target.DataLoad(&text, true, false, true, false), 17);
  EXPECT_EQ(target.StrikeOutDoc(), sof_ByChar);  // out of range: ignored
  EXPECT_EQ(target.StrikeOutTypeDoc(), sot_Cross);
  EXPECT_EQ(target.FontStyleDoc(), 12);
  EXPECT_FALSE(target.PrintedDateTime().isValid());
  EXPECT_EQ(target.GetFieldValue("10", ""), U("bez końca"));
  EXPECT_EQ(target.GetFieldValue("25", ""), "abc");
  EXPECT_NE(target.GetField_("25", "")->Error(), fe_none);
  EXPECT_EQ(target.GetFieldValue("29", ""), "przed");  // after "[ENDDATA]"
  QStringList messages;
  for (int i = 0; i < target.Err().Count(); ++i) messages.append(target.Err().GetErrorText(i));
  EXPECT_EQ(messages, QStringList({U("W dokumencie nie odnaleziono pola: \"GARBAGE\"!"),
                                   U("W odczytanych danych jest błędna data wydruku."), "blad",
                                   U("W dokumencie nie odnaleziono pola: \"99\"!")}));
  EXPECT_EQ(target.Err().GetError(0), de_FieldNotFound);
  EXPECT_EQ(target.Err().GetError(1), fe_UserTextError3);
  EXPECT_EQ(target.Err().GetError(2), fe_UserTextError2);
}

TEST_F(FormDataTextTest, PrintStampsAndSwitches) {
  TFormulData::SetNowSource([] { return QDateTime(QDate(2019, 4, 30), QTime(13, 5, 9)); });
  source.SetPrinted(true);
  TFormulData::SetNowSource([] { return QDateTime(QDate(2019, 5, 2), QTime(0, 0)); });
  source.SetPrinted(true);
  TFormulData::SetNowSource(nullptr);
  source.SetNoCalc(true);
  source.SetNoSubfields(true);
  QStringList text;
  source.DataSave(&text, false, false, false, true);
  EXPECT_TRUE(text.contains("print=30-04-2019 13:05:09"));
  EXPECT_TRUE(text.contains("print2=02-05-2019"));
  EXPECT_TRUE(text.contains("NOCALC=1"));
  target.DataLoad(&text, true, false, false, false);
  EXPECT_EQ(target.PrintedDateTime(), QDateTime(QDate(2019, 4, 30), QTime(13, 5, 9)));
  EXPECT_EQ(target.PrintedDateTimeLast(), QDateTime(QDate(2019, 5, 2), QTime(0, 0)));
  EXPECT_TRUE(target.Printed());
  EXPECT_TRUE(target.NoCalc());
  ASSERT_EQ(target.Err().Count(), 2);
  EXPECT_EQ(target.Err().GetErrorText(0),
            U("Formularz ma wyłączone przeliczanie i kontrolę błędów."));
  EXPECT_EQ(target.Err().GetErrorText(1), U("Formularz ma wyłączone \"podpola\"."));
  // Reading without NoDefault restores the default strike-out settings the
  // text leaves out.
  target.SetStrikeOutDoc(sof_Ever);
  const QStringList plain = Lines("[PARAM]\nID=x\n[FormulData]\n10=a");
  target.DataLoad(&plain, false, false, false, false);
  EXPECT_EQ(target.StrikeOutDoc(), sof_ByChar);
  EXPECT_TRUE(target.UpperCaseDoc());
}

TEST_F(FormDataTextTest, ReadOnlyDocumentCarriesItsMessages) {
  source.SetNoEdit(true);
  source.Err().Add("pierwszy", fe_UserTextError1);
  source.Err().Add("inny", fe_TextNotValid);
  QStringList text;
  source.DataSave(&text, false, false, false, true);
  EXPECT_TRUE(text.contains("NOEDIT=1"));
  EXPECT_TRUE(text.contains("ERR1=pierwszy"));
  target.DataLoad(&text, true, false, false, false);
  EXPECT_TRUE(target.NoEdit());
  ASSERT_EQ(target.Err().Count(), 1);
  EXPECT_EQ(target.Err().GetError(0), fe_UserTextError1);
}

TEST_F(FormDataTextTest, EFilingStatusKeepsItsValueUnlessAsked) {
  TFormulField* status = source.GetField("EDEKLARACJE_STATUS", "", true, nullptr);
  status->SetValue("wysłana");
  const QStringList text = Lines("[FormulData]\nEDEKLARACJE_STATUS=zmieniona");
  source.DataLoad(&text, true, false, true, false);
  EXPECT_EQ(status->ValueText(), U("wysłana"));
  source.DataLoad(&text, true, false, true, true);
  EXPECT_EQ(status->ValueText(), "zmieniona");
}

TEST_F(FormDataTextTest, TheStoredEFilingResultComesBackWithTheFile) {
  // The program makes the field on its first sending and saves it under
  // this spelling; a document read from the file does not have it yet.
  const QStringList text =
      Lines("[FormulData]\neDeklaracje_Status=\"Type=1\xcb\x99States=300,200\"");
  target.DataLoad(&text, true, true, false, false);
  const TFormulField* status = target.GetField_("eDeklaracje_Status", "");
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->ValueText(), "Type=1\r\nStates=300,200");
}

TEST_F(FormDataTextTest, AddendsLockTheValueAfterReading) {
  const QStringList text = Lines("[FormulData]\n25=30,as=10+20");
  target.DataLoad(&text, true, false, false, false);
  TFormulField* f = target.GetField_("25", "");
  EXPECT_EQ(f->ValueText(), "30");
  EXPECT_EQ(f->AddendsString(), "10+20");
  EXPECT_GT(f->DynamicLockValue(), 0);
  f->SetValue("99");
  EXPECT_EQ(f->ValueText(), "30");
}

// The library's rows hold commas and quotes of their own: they are one item
// of the field's line, come back as they were, and leave the value free.
TEST_F(FormDataTextTest, TheLibrarysRowsTravelWithTheValue) {
  const QString rows = QStringLiteral("\",20000,false\",\"\"\"Dane z PIT-11\"\",10000,true\"");
  source.SetFieldValue("25", "", "30000");
  source.GetField_("25", "")->SetLibraryAddends(rows);
  source.SetFieldValue("26", "", "5");
  QStringList text;
  source.DataSave(&text, false, false, false, false);
  EXPECT_EQ(text.filter(QStringLiteral("la=")).size(), 1);
  target.GetField_("26", "")->SetLibraryAddends(QStringLiteral("stale"));
  target.DataLoad(&text, true, false, false, false);
  TFormulField* f = target.GetField_("25", "");
  EXPECT_EQ(f->ValueText(), "30000");
  EXPECT_EQ(f->LibraryAddends(), rows);
  EXPECT_EQ(f->DynamicLockValue(), 0);
  // Rows a field had before the reading do not outlive it.
  EXPECT_TRUE(target.GetField_("26", "")->LibraryAddends().isEmpty());
  // A text written before rows were kept reads as it always did.
  const QStringList old = Lines("[FormulData]\n25=30000");
  target.DataLoad(&old, true, false, false, false);
  EXPECT_EQ(f->ValueText(), "30000");
  EXPECT_TRUE(f->LibraryAddends().isEmpty());
}

TEST_F(FormDataTextTest, LoadedIdTakenByAnotherDocumentIsReplaced) {
  TFormulDataList list;
  source.SetFormulDataList(&list);
  target.SetFormulDataList(&list);
  TFormulData main;
  main.SetFormulDataList(&list);
  source.AddMainData(&main);
  QStringList text;
  source.DataSave(&text, false, false, false, true);
  EXPECT_TRUE(text.contains("MDID1=" + main.ID()));
  text.replace(text.indexOf("MDID1=" + main.ID()), "MDID1=" + source.ID());
  target.DataLoad(&text, true, false, false, false);
  EXPECT_NE(target.ID(), source.ID());
  EXPECT_EQ(list.DataByID(target.ID()), &target);
  // An ID of the text that was replaced is replaced in the relations too.
  ASSERT_EQ(target.MainDataIDCount(), 1);
  EXPECT_EQ(target.GetMainDataID(0), target.ID());
}

TEST_F(FormDataTextTest, LinkedFieldValues) {
  TFormulData doc;
  doc.LoadProject(Lines("[POLE]\nNRP=1\nSYMBOL1=K1\nSYMBOL2=K2\n[POLE]\nNRP=2\nSYMBOL1=K3"),
                  fft_QRD, 1);
  doc.SetFieldValue("1", "", "a");
  QStringList text;
  doc.LinkSymbolsDataSaveToStrings(&text, false);
  EXPECT_EQ(text, QStringList({"K1=a", "K2=a"}));
  const QStringList in = Lines("k3=b\nK1=c");
  doc.LinkSymbolsDataLoadFromStrings(&in);
  EXPECT_EQ(doc.GetFieldValue("1", ""), "c");
  EXPECT_EQ(doc.GetFieldValue("2", ""), "b");
}

TEST_F(FormDataTextTest, FormSetExchangeReadsRealDocuments) {
  TFormulData annex;
  annex.LoadProject(Definition("ZAL_1"), fft_QRD, 1);
  annex.SetAliasSymbol("ZAL");
  annex.AddMainData(&source);
  source.SetFieldValue("10", "", U("Łódź, ul. Długa"));
  source.SetFieldValue("25", "", "100,5");
  annex.SetFieldValue("27", "", "12");
  QStringList exchange;
  ASSERT_EQ(ExportZestawyStd(&annex, &exchange, false, false), 1);
  QStringList blocks;
  ASSERT_EQ(ImportZestawyStd(&exchange, &blocks, false, false), 1);
  TFormulData main2, annex2;
  main2.LoadProject(Definition(), fft_QRD, 1);
  annex2.LoadProject(Definition("ZAL_1"), fft_QRD, 1);
  const int used = main2.DataLoad(&blocks, true, false, false, false);
  ASSERT_GT(used, 0);
  const QStringList rest = blocks.mid(used);
  annex2.DataLoad(&rest, true, false, false, false);
  EXPECT_EQ(main2.GetFieldValue("10", ""), U("Łódź, ul. Długa"));
  EXPECT_EQ(main2.GetFieldValue("25", ""), "100,5");
  EXPECT_EQ(annex2.GetFieldValue("27", ""), "12");
  EXPECT_EQ(annex2.AliasSymbol(), "ZAL");
  ASSERT_EQ(annex2.MainDataIDCount(), 1);
  EXPECT_EQ(annex2.GetMainDataID(0), main2.ID());
}

}  // namespace
}  // namespace app
