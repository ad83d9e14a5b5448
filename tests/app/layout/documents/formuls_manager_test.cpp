#include "app/layout/documents/formuls_manager.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

#include "app/layout/documents/vcl_formuls.h"
#include "app/layout/typed_fields/typed_field_data.h"
#include "app/layout/typed_fields/typed_field_definitions.h"
#include "shared/exception.h"

namespace app {
namespace formuls_manager_test {

const QString kLayout = QStringLiteral(
    "<FDEF SYMBOL=\"PIT37_25\" VERSION=\"FORMUL3\"><C>\"Zeznanie roczne\"</C><FV>25</FV>"
    "<DP>\"1,1\",\"271,2\",\"640,3\"</DP><DPL>\"1=640,1\",\"2=,271\"</DPL>"
    "<GRAPH><PD ID=\"1\"><M>0,0,0,0</M></PD><PD ID=\"271\"><M>0,0,0,0</M></PD>"
    "<PD ID=\"640\"><M>0,0,0,0</M></PD>"
    "<FIELDSDEF>"
    "<SF ID=\"700\"><S>P_1</S></SF>"
    "<CF ID=\"701\"><S>P_2</S><GID>9001</GID><D>2</D></CF>"
    "<DF ID=\"702\"><S>P_3</S><F>dd/mm/yyyy</F></DF>"
    "<OF ID=\"703\"><S>P_4</S></OF>"
    "<BIF ID=\"704\"><S>P_5</S><BI>705,706</BI></BIF>"
    "<BF ID=\"705\"><G>1</G><BI>704</BI></BF><BF ID=\"706\"><G>1</G><BI>704</BI></BF>"
    "</FIELDSDEF></GRAPH></FDEF>");

QStringList Text(const QString& body) {
  return {QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><root>") + body +
          QStringLiteral("</root>")};
}

QString Document(const QString& id, const QString& fields) {
  return QStringLiteral(
             "<DOCDATA ID=\"%1\"><FDS>PIT37_25</FDS><FDV>FORMUL3</FDV><DC>\",\"</DC>"
             "<TC>\" \"</TC><DTC>-</DTC>%2</DOCDATA>")
      .arg(id, fields);
}

QString FieldText(TPlexo2Formuls& formuls, const QString& doc, const QString& symbol, int sub = 0) {
  bool exist = false;
  QString text;
  TRParamForFieldData param;
  formuls.GetTextForField(nullptr, symbol, sub, doc, exist, text, param);
  return exist ? text : QStringLiteral("<none>");
}

TEST(FormulsManagerTest, ADocumentFillsItsLayoutAndEveryFieldAnswersItsText) {
  TPlexo2Formuls formuls;
  ASSERT_TRUE(formuls.LoadFromStrings(
      Text(kLayout +
           Document(QStringLiteral("B"), QStringLiteral("<S S=\"P_1\"><V>\"Kowalski Jan\"</V></S>"
                                                        "<C S=\"P_2\"><V>1234.5</V></C>"
                                                        "<D S=\"P_3\"><V>2019-04-30</V></D>"
                                                        "<O S=\"P_4\"><VV>\"12 345\"</VV></O>"
                                                        "<B S=\"P_5\"><V>01</V></B>")) +
           Document(QStringLiteral("A"), QStringLiteral("<C S=\"P_2\"><VV>\"7,00\"</VV></C>")))));
  EXPECT_TRUE(formuls.ErrorsList().isEmpty()) << formuls.ErrorsList().join(u'\n').toStdString();
  ASSERT_EQ(formuls.FormulDataCount(), 2);
  ASSERT_EQ(formuls.FormulDefinitionCount(), 1);
  TPlexo2FormulData* b = formuls.FormulDataByID(QStringLiteral("b"));  // letter case ignored
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->FormulDefinition(), formuls.GetFormulDefinition(0));
  // Every field of the layout has its data item; the missing ones were made.
  EXPECT_EQ(b->FieldDataList().Count(), 5);
  EXPECT_EQ(FieldText(formuls, QStringLiteral("B"), QStringLiteral("P_1")), u"Kowalski Jan");
  EXPECT_EQ(FieldText(formuls, QStringLiteral("B"), QStringLiteral("P_2")), u"1 234,50");
  // The regional date separator stands for "/" in the picture.
  EXPECT_EQ(FieldText(formuls, QStringLiteral("B"), QStringLiteral("P_3")), u"30-04-2019");
  EXPECT_EQ(FieldText(formuls, QStringLiteral("B"), QStringLiteral("P_4")), u"12 345");
  EXPECT_EQ(FieldText(formuls, QStringLiteral("B"), QStringLiteral("P_5"), 2), u"1");
  EXPECT_EQ(FieldText(formuls, QStringLiteral("A"), QStringLiteral("P_2")), u"7,00");
  EXPECT_EQ(FieldText(formuls, QStringLiteral("A"), QStringLiteral("P_1")), QString());
  EXPECT_EQ(FieldText(formuls, QStringLiteral("C"), QStringLiteral("P_1")), u"<none>");
  EXPECT_EQ(FieldText(formuls, QStringLiteral("A"), QStringLiteral("P_99")), u"<none>");

  // The painter of the definition asks the manager through the design.
  TPlexo2FormulDesign* design = b->FormulDesign();
  ASSERT_NE(design, nullptr);
  QString text;
  TRParamForFieldData param;
  TPlexo2Ref<TPlexo2StringFieldDefinition> element(new TPlexo2StringFieldDefinition());
  element->SetID(9001);
  ASSERT_TRUE(
      design->GetVisibleTextAndParamForElement(element.get(), QStringLiteral("B"), text, param));
  EXPECT_EQ(text, u"1 234,50");
}

// A document's values are read before the layout's field definitions are
// joined to them; the definition's rounding still applies to what was read.
TEST(FormulsManagerTest, ValuesReadFromTheDocumentAreRoundedByTheirDefinition) {
  const QString layout = QStringLiteral(
      "<FDEF SYMBOL=\"PIT37_25\" VERSION=\"FORMUL3\"><GRAPH><PD ID=\"1\"><M>0,0,0,0</M></PD>"
      "<FIELDSDEF>"
      "<CF ID=\"701\"><S>P_2</S><D>2</D><RT>1</RT></CF>"  // amount cut to grosze
      "<CF ID=\"702\"><S>P_3</S><D>2</D><RT>2</RT></CF>"  // amount up to grosze
      "<CF ID=\"703\"><S>P_4</S><D>0</D></CF>"            // whole złoty, the half away from zero
      "<CF ID=\"704\"><S>P_5</S><D>2</D><RT>1</RT></CF>"  // cut, but shown as given
      "</FIELDSDEF></GRAPH></FDEF>");
  TPlexo2Formuls formuls;
  ASSERT_TRUE(formuls.LoadFromStrings(
      Text(layout + Document(QStringLiteral("Ż"), QStringLiteral("<C S=\"P_2\"><V>12.349</V></C>"
                                                                 "<C S=\"P_3\"><V>12.341</V></C>"
                                                                 "<C S=\"P_4\"><V>-2.5</V></C>"
                                                                 "<C S=\"P_5\"><V>7.019</V>"
                                                                 "<VV>\"siedem\"</VV></C>")))));
  EXPECT_TRUE(formuls.ErrorsList().isEmpty()) << formuls.ErrorsList().join(u'\n').toStdString();
  EXPECT_EQ(FieldText(formuls, QStringLiteral("Ż"), QStringLiteral("P_2")),
            u"12,34");  // 12,349 cut
  EXPECT_EQ(FieldText(formuls, QStringLiteral("Ż"), QStringLiteral("P_3")), u"12,35");  // 12,341 up
  EXPECT_EQ(FieldText(formuls, QStringLiteral("Ż"), QStringLiteral("P_4")), u"-3");     // -2,5
  TPlexo2FormulData* doc = formuls.FormulDataByID(QStringLiteral("Ż"));
  ASSERT_NE(doc, nullptr);
  TPlexo2CustomFieldData* cut = doc->FieldDataList().ItemBySymbol(QStringLiteral("P_2"));
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->GetValue(0), QVariant::fromValue(TPlexo2Currency{123400}));
  // A text given for display stays; the value under it is rounded all the same.
  TPlexo2CustomFieldData* shown = doc->FieldDataList().ItemBySymbol(QStringLiteral("P_5"));
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(FieldText(formuls, QStringLiteral("Ż"), QStringLiteral("P_5")), u"siedem");
  EXPECT_EQ(shown->GetValue(0), QVariant::fromValue(TPlexo2Currency{70100}));  // 7,019 cut: 7,01
}

TEST(FormulsManagerTest, TypedValuesGoThroughTheDocumentTextAndComeBack) {
  TPlexo2Formuls first;
  ASSERT_TRUE(first.LoadFromStrings(Text(kLayout + Document(QStringLiteral("D1"), QString()))));
  TPlexo2FormulData* doc = first.FormulDataByID(QStringLiteral("D1"));
  ASSERT_NE(doc, nullptr);
  TPlexo2DataList& list = doc->FieldDataList();
  list.ItemBySymbol(QStringLiteral("P_1"))->SetValue(0, QStringLiteral("Nowak, \"Anna\""));
  list.ItemBySymbol(QStringLiteral("P_2"))->SetValue(0, -1234567.891);  // -> -1 234 567,89
  list.ItemBySymbol(QStringLiteral("P_3"))->SetValue(0, QDate(2018, 12, 31));
  list.ItemBySymbol(QStringLiteral("P_4"))->SetValue(0, 42);
  list.ItemBySymbol(QStringLiteral("P_5"))->SetValue(1, QStringLiteral("1"));
  QStringList fields;
  for (int i = 0; i < list.Count(); ++i) list.Items(i)->SaveToStrings(fields, true, true);

  TPlexo2Formuls second;
  ASSERT_TRUE(second.LoadFromStrings(
      Text(kLayout + Document(QStringLiteral("D1"), fields.join(QString())))));
  EXPECT_TRUE(second.ErrorsList().isEmpty()) << second.ErrorsList().join(u'\n').toStdString();
  TPlexo2FormulData* back = second.FormulDataByID(QStringLiteral("D1"));
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->FieldDataList().Count(), 5);
  for (int i = 0; i < list.Count(); ++i) {
    TPlexo2CustomFieldData* original = list.Items(i);
    TPlexo2CustomFieldData* read = back->FieldDataList().ItemBySymbol(original->Symbol());
    ASSERT_NE(read, nullptr) << original->Symbol().toStdString();
    EXPECT_EQ(read->GetValue(0), original->GetValue(0)) << original->Symbol().toStdString();
    EXPECT_EQ(read->GetValueVisible(0), original->GetValueVisible(0));
  }
  EXPECT_EQ(FieldText(second, QStringLiteral("D1"), QStringLiteral("P_1")), u"Nowak, \"Anna\"");
  EXPECT_EQ(FieldText(second, QStringLiteral("D1"), QStringLiteral("P_2")), u"-1 234 567,89");
  EXPECT_EQ(back->FieldDataList().ItemBySymbol(QStringLiteral("P_2"))->GetValue(0),
            QVariant::fromValue(TPlexo2Currency{-12345678900}));
  EXPECT_EQ(FieldText(second, QStringLiteral("D1"), QStringLiteral("P_3")), u"31-12-2018");
  EXPECT_EQ(FieldText(second, QStringLiteral("D1"), QStringLiteral("P_5")), u"1");
}

TEST(FormulsManagerTest, DefinitionsAreKeptOnceWithOneReferencePerUse) {
  TPlexo2Formuls formuls;
  ASSERT_TRUE(formuls.LoadFromStrings(Text(kLayout)));
  TPlexo2FormulDefinition* def = formuls.GetFormulDefinition(0);
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->RefCount(), 2);  // added and referred to
  ASSERT_TRUE(formuls.LoadFromStrings(Text(kLayout)));
  EXPECT_EQ(formuls.FormulDefinitionCount(), 1);
  EXPECT_EQ(formuls.GetFormulDefinition(0), def);
  EXPECT_EQ(def->RefCount(), 3);
  EXPECT_EQ(formuls.FormulDefinitionBySymbol(QStringLiteral("pit37_25"), QString()), nullptr);
  EXPECT_EQ(formuls.FormulDefinitionBySymbol(QStringLiteral("PIT37_25"), QString()), def);
  EXPECT_EQ(formuls.FormulDefinitionBySymbol(QStringLiteral("pit37_25"), QStringLiteral("formul3")),
            def);
  EXPECT_EQ(formuls.FormulDefinitionByID(def->DefinitionID()), def);

  ASSERT_TRUE(formuls.LoadFromStrings(Text(Document(QStringLiteral("X1"), QString()))));
  EXPECT_EQ(formuls.FormulDefinitionList().RefCount(def), 4);
  EXPECT_TRUE(formuls.FormulDataRemove(QStringLiteral("x1")));
  EXPECT_FALSE(formuls.FormulDataRemove(QStringLiteral("x1")));
  EXPECT_EQ(formuls.FormulDefinitionList().RefCount(def), 3);
  EXPECT_EQ(formuls.GetFormulData(0), nullptr);
  formuls.Clear();
  EXPECT_EQ(formuls.FormulDefinitionCount(), 0);
}

TEST(FormulsManagerTest, PagesFollowTheStoredOrdersAndFillUpToEven) {
  TPlexo2Formuls formuls;
  ASSERT_TRUE(formuls.LoadFromStrings(Text(kLayout)));
  TPlexo2FormulDefinition* def = formuls.GetFormulDefinition(0);
  EXPECT_EQ(def->Caption(), u"Zeznanie roczne");
  EXPECT_EQ(def->FormulVersion(), 25);
  EXPECT_EQ(def->DefaultPageCount(), 3);
  def->SetUzupelnijNieparzysteStrony(true);
  EXPECT_EQ(def->DefaultPageCount(), 4);
  EXPECT_EQ(def->GetDefaultPage(1), (TRDefaultPage{271, 2, false}));
  EXPECT_EQ(def->GetDefaultPage(3), (TRDefaultPage{0, 4, true}));
  EXPECT_EQ(def->DualPagesCount(), 2);
  EXPECT_EQ(def->GetDualPages(0), (TRDualPages{640, 1, 1, false}));
  EXPECT_EQ(def->GetDualPages(1), (TRDualPages{0, 271, 2, false}));
  for (int bad : {-1, 4}) {
    try {
      def->GetDefaultPage(bad);
      ADD_FAILURE() << bad;
    } catch (const vaxo::Exception& e) {
      EXPECT_STREQ(e.what(), "Przekroczenie zakresu.");
    }
  }
  EXPECT_THROW(def->GetDualPages(-1), vaxo::Exception);
  QString name;
  TVariants values;
  bool isNull = true;
  ASSERT_TRUE(def->GetParamValues(6, name, values, isNull));
  EXPECT_EQ(name, u"DP");
  EXPECT_EQ(values,
            (TVariants{QStringLiteral("1,1"), QStringLiteral("271,2"), QStringLiteral("640,3")}));
}

TEST(FormulsManagerTest, WithoutStoredPagesTheDesignsPagesAreTaken) {
  QString layout = kLayout;
  layout.remove(QStringLiteral("<DP>\"1,1\",\"271,2\",\"640,3\"</DP>"));
  TPlexo2Formuls formuls;
  ASSERT_TRUE(formuls.LoadFromStrings(Text(layout)));
  TPlexo2FormulDefinition* def = formuls.GetFormulDefinition(0);
  EXPECT_EQ(def->DefaultPageCount(), 3);
  EXPECT_EQ(def->GetDefaultPage(1), (TRDefaultPage{271, 2, false}));
}

TEST(FormulsManagerTest, LoadErrorsAreListedAndTheRestIsKept) {
  TPlexo2Formuls formuls;
  ASSERT_TRUE(formuls.LoadFromStrings(
      Text(QStringLiteral("<BOGUS/><FDEF VERSION=\"1\"><C>x</C></FDEF>") +
           QStringLiteral("<FDEF SYMBOL=\"PIT37_25\" VERSION=\"FORMUL3\"><XX><Y/></XX>"
                          "<DOCDATA/><GRAPH/></FDEF>") +
           QStringLiteral("<DOCDATA ID=\"Z\"><FDS>PIT99</FDS><FDV>1</FDV><QQ><R/></QQ>"
                          "<S S=\"P_7\"><V>abc</V></S></DOCDATA>"))));
  EXPECT_EQ(
      formuls.ErrorsList(),
      (QStringList{QStringLiteral("Nie zidentyfikowana wartość o NodeName=BOGUS w zbiorze XML"),
                   QStringLiteral("Nieznany element o nazwie XX."),
                   QStringLiteral("Nieprawidłowe miejsce elementu DOCDATA.")}));
  EXPECT_EQ(formuls.FormulDefinitionCount(), 1);  // the one without a symbol is skipped
  TPlexo2FormulData* doc = formuls.FormulDataByID(QStringLiteral("Z"));
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->FormulDefinition(), nullptr);
  EXPECT_EQ(doc->ErrorsList(),
            (QStringList{QStringLiteral("Nieznany element o nazwie QQ."),
                         QStringLiteral("Nie znaleziono definicji formularza PIT99 ver.1")}));
  // The field stays with its text, bound to no definition.
  EXPECT_EQ(FieldText(formuls, QStringLiteral("Z"), QStringLiteral("P_7")), u"abc");
  EXPECT_EQ(doc->FieldDataList().ItemBySymbol(QStringLiteral("P_7"))->FieldDef(), nullptr);

  TPlexo2Formuls broken;
  EXPECT_FALSE(broken.LoadFromStrings({QStringLiteral("<root><FDEF></root>")}));
  ASSERT_EQ(broken.ErrorsList().size(), 1);
  EXPECT_TRUE(broken.ErrorsList()[0].startsWith(u"XML Parser: Błąd w pliku XML: \r\n\r\n"));
  TPlexo2Formuls rootless;
  EXPECT_FALSE(rootless.LoadFromStrings({QStringLiteral("<top/>")}));
  EXPECT_EQ(rootless.ErrorsList(),
            QStringList{QStringLiteral("XML Parser: Błąd w pliku XML: \r\n\r\nBrak ROOT")});
}

TEST(FormulsManagerTest, AMissingDefinitionIsAskedForAndTakenOver) {
  TPlexo2Formuls formuls;
  QString asked;
  formuls.SetOnGetFormulDefinition([&](TPlexo2BasicComponent*, const QString& symbol,
                                       const QString& version, TPlexo2FormulDefinition*& def) {
    asked = symbol + u'/' + version;
    def = new TPlexo2FormulDefinition();
    def->SetSymbol(symbol);
    def->SetVersion(version);
  });
  ASSERT_TRUE(formuls.LoadFromStrings(Text(Document(QStringLiteral("Q"), QString()))));
  EXPECT_EQ(asked, u"PIT37_25/FORMUL3");
  TPlexo2FormulData* doc = formuls.FormulDataByID(QStringLiteral("Q"));
  ASSERT_NE(doc, nullptr);
  ASSERT_NE(doc->FormulDefinition(), nullptr);
  EXPECT_TRUE(doc->ErrorsList().isEmpty());
  EXPECT_EQ(formuls.FormulDefinitionCount(), 1);
}

TEST(FormulsManagerTest, TheHeaderOfADocumentCarriesItsSettingsAndNoID) {
  TPlexo2Formuls formuls;
  ASSERT_TRUE(formuls.LoadFromStrings(Text(kLayout + Document(QStringLiteral("H"), QString()))));
  const QString header = GetDocDataHeaderXML(formuls.FormulDataByID(QStringLiteral("H")));
  EXPECT_TRUE(header.contains(u"<DOCDATA ID=\"\">")) << header.toStdString();
  EXPECT_TRUE(header.contains(u"<DECIMALCHAR>\",\"</DECIMALCHAR>"));
  EXPECT_TRUE(header.contains(u"<THOUSANDCHAR>\" \"</THOUSANDCHAR>"));
  EXPECT_TRUE(header.contains(u"<FORMDEFSYMBOL>\"PIT37_25\"</FORMDEFSYMBOL>"));
  EXPECT_EQ(GetDocDataHeaderXML(nullptr), QString());
  // A document read from the header gets a new ID of its own.
  ASSERT_TRUE(formuls.LoadFromStrings({header}));
  ASSERT_EQ(formuls.FormulDataCount(), 2);
  EXPECT_FALSE(formuls.GetFormulData(1)->DocumentID().isEmpty());
  EXPECT_EQ(formuls.GetFormulData(1)->DecimalChar(), u",");
}

TEST(FormulsManagerTest, RegisteredFilesAreFoundBySymbolAndByName) {
  TPlexo2RegisteredFormulFiles files;
  EXPECT_EQ(files.Add(QStringLiteral("/x/PIT37.PLEXO2"), QStringLiteral("PIT37"),
                      QStringLiteral("25"), aft_Plexo2XML),
            0);
  EXPECT_EQ(files.Add(QStringLiteral("/y/other.PLEXO2"), QStringLiteral("PIT37"),
                      QStringLiteral("25"), aft_Plexo2XML),
            0);
  EXPECT_EQ(files.Count(), 1);
  EXPECT_EQ(files.GetFileName(QStringLiteral("PIT37"), QStringLiteral("25")), u"/x/PIT37.PLEXO2");
  const TPlexo2RegisteredFormulFilesRecord* record =
      files.GetItemByFileName(QStringLiteral("C:/elsewhere/pit37.plexo2"));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->FormulSymbol, u"PIT37");
  files.Clear();
  EXPECT_EQ(files.GetItemByFileName(QStringLiteral("PIT37.PLEXO2")), nullptr);
}

TEST(DocumentsComponentTest, LoadsUnderTheWaitCursorAndForgetsAManagerDestroyedElsewhere) {
  TPlexo2VCLFormuls component;
  bool waitCursor = false;
  component.SetOnGetFormulDefinition(
      [&](TPlexo2BasicComponent*, const QString&, const QString&, TPlexo2FormulDefinition*&) {
        waitCursor = QGuiApplication::overrideCursor() &&
                     QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
      });
  ASSERT_TRUE(component.LoadFromStrings(Text(Document(QStringLiteral("W"), QString()))));
  EXPECT_TRUE(waitCursor);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(component.FormulDataCount(), 1);
  EXPECT_EQ(component.GetFormulData(1), nullptr);

  auto* other = new TPlexo2Formuls();
  component.SetFormuls(other);
  EXPECT_EQ(component.FormulDataCount(), 0);
  delete other;
  EXPECT_EQ(component.Formuls(), nullptr);
  EXPECT_EQ(component.GetFormulData(0), nullptr);

  component.SetFooterText(QStringLiteral("Wydruk z programu"));
  EXPECT_TRUE(IsPlexo2FooterText());
  EXPECT_EQ(Plexo2FooterText(), u"Wydruk z programu");
}

TEST(DocumentsComponentTest, AHolderForgetsADesignFreedElsewhereAndFreesTheOneItHolds) {
  {
    TPlexo2VCLGraphicsDefinitions holder;
    auto* design = new TPlexo2FormulDesign();
    holder.SetGraphicDefs(design);
    EXPECT_EQ(holder.GraphicDefs(), design);
    delete design;
    EXPECT_EQ(holder.GraphicDefs(), nullptr);
  }
  // The design left in the holder goes with it (the leak checker would
  // report it otherwise).
  TPlexo2VCLGraphicsDefinitions holder;
  holder.SetGraphicDefs(new TPlexo2FormulDesign());
  EXPECT_NE(holder.GraphicDefs(), nullptr);
}

}  // namespace formuls_manager_test
}  // namespace app
