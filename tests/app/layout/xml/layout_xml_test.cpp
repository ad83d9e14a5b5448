#include <gtest/gtest.h>

#include "app/layout/attributes/graphic_attributes.h"
#include "app/layout/design/formul_design.h"
#include "app/layout/documents/formul_documents.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/typed_fields/typed_field_definitions.h"
#include "app/layout/xml/layout_vocabulary.h"
#include "app/layout/xml/layout_writer.h"
#include "app/layout/xml/xml_parser.h"

namespace app {
namespace {

const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

TPlexo2Ref<TPlexo2FormulDesign> NewDesign() {
  TPlexo2Basic* object = DocumentsKeyRegister().CreateByKeyName(QStringLiteral("GRAPHICS"));
  auto* design = dynamic_cast<TPlexo2FormulDesign*>(object);
  EXPECT_NE(design, nullptr);
  return TPlexo2Ref<TPlexo2FormulDesign>(design);
}

TEST(LayoutVocabularyTest, ThreeRegistersHoldTheWholeVocabulary) {
  int classes = 0;
  int keys = 0;
  for (TPlexo2KeyRegister which :
       {TPlexo2KeyRegister::Documents, TPlexo2KeyRegister::Graphics, TPlexo2KeyRegister::Data}) {
    for (const TRegisteredClasses& c : KeyRegister(which).RegisteredClassesList()) {
      ++classes;
      keys += static_cast<int>(c.RegisteredValues.size());
    }
  }
  EXPECT_EQ(classes, 39);
  EXPECT_EQ(keys, 219);
  EXPECT_EQ(DocumentsKeyRegister().RegisteredClassesList().size(), 3u);
  EXPECT_EQ(DataKeyRegister().RegisteredClassesList().size(), 6u);

  const TPlexo2ClassesRegister& docs = DocumentsKeyRegister();
  const TPlexo2BasicClass fdef = docs.ClassByKeyName(QStringLiteral("formdefinition"));
  ASSERT_NE(fdef, nullptr);
  EXPECT_EQ(fdef->ClassName, QStringLiteral("TPlexo2FormulDefinition"));
  EXPECT_EQ(docs.KeyNameByClass(fdef), QStringLiteral("FDEF"));
  EXPECT_TRUE(docs.DuplicateByKeyName(QStringLiteral("DOCDATA")));
  EXPECT_FALSE(docs.DuplicateByKeyName(QStringLiteral("GRAPH")));
  EXPECT_EQ(docs.ValueIDByName(fdef, QStringLiteral("dc")), 9);
  EXPECT_EQ(docs.ValueIDByName(fdef, QStringLiteral("DECIMALCHAR")), 9);
  EXPECT_EQ(docs.ValueTypeByName(fdef, QStringLiteral("FV")), vt_Integer);

  const TPlexo2ClassesRegister& graphics = GraphicsKeyRegister();
  const TPlexo2BasicClass brush = graphics.ClassByKeyName(QStringLiteral("BR"));
  ASSERT_NE(brush, nullptr);
  EXPECT_EQ(graphics.ValueIDByName(brush, QStringLiteral("Vartical")), 13);
  const TPlexo2BasicClass memo = graphics.ClassByKeyName(QStringLiteral("MemoLabel"));
  EXPECT_EQ(graphics.ValueNameByID(memo, 12), QStringLiteral("MGRT"));
  EXPECT_EQ(graphics.ValueIDByName(memo, QStringLiteral("MARGINRIGTHTYPE")), 12);
  EXPECT_EQ(graphics.KeyNameByClass(graphics.ClassByKeyName(QStringLiteral("FIELDSDEF"))),
            QStringLiteral("FIELDSDEF"));
  EXPECT_EQ(
      DataKeyRegister().KeyNameByClass(DataKeyRegister().ClassByKeyName(QStringLiteral("p_date"))),
      QStringLiteral("D"));
}

TEST(LayoutXmlTest, ATextIsReadAndWrittenBackUnchanged) {
  // A design in the writers' own form: shortest names in capitals, values
  // without quotes, "ID" first, every attribute where it comes into force.
  // The brush 3 comes back into force on the second page by reference.
  const QString pages = QStringLiteral(
      "<GRAPH>"
      "<PD ID=\"1\"><M>1000,1000,1000,1000</M><MDM>21300,0,0,0</MDM><CLX>2</CLX>"
      "<R>0,0,21000,29700</R><RA>900</RA><RADM>0</RADM>"
      "<PN ID=\"2\"><C>255</C><W>20</W><S>3</S></PN>"
      "<BR ID=\"3\"><C>255</C><S>3</S></BR>"
      "<RC ID=\"5\"><R>100,100,2000,600</R></RC>"
      "<FN ID=\"4\"><C>0</C><N>Arial</N><S>B,I</S><W>700</W><CS>238</CS></FN>"
      "<LY ID=\"9\"><S>dt</S><CP>Dane</CP></LY>"
      "<LL ID=\"6\"><R>100,700,5000,1200</R><TX>Zeznanie</TX><AE>0</AE></LL>"
      "</PD>"
      "<PD ID=\"20\"><M>0,0,0,0</M><MDM>0,0,0,0</MDM><CLX>0</CLX><RA>0</RA><RADM>0</RADM>"
      "<BR ID=\"21\"><C>0</C></BR>"
      "<RC ID=\"22\"><R>0,0,10,10</R></RC>"
      "<BR ID=\"3\"/>"
      "<RC ID=\"23\"><R>10,10,20,20</R></RC>"
      "</PD>"
      "</GRAPH>");
  const QString fields = QStringLiteral(
      "<FIELDSDEF><SF ID=\"7\"><S>P_1</S><GID>64,66,68</GID><NE>True</NE><ML>11</ML></SF>"
      "<FF ID=\"8\"><S>P_2</S><R>0.01</R><RT>2</RT></FF></FIELDSDEF>");
  QString element = pages;
  element.insert(element.size() - 8, fields);
  auto design = NewDesign();
  ASSERT_TRUE(
      design->LoadFromStrings({kDeclaration + QStringLiteral("<root>") + element + "</root>"}));
  EXPECT_TRUE(design->ErrorsList().isEmpty()) << design->ErrorsList().join(u'\n').toStdString();

  // The values were converted to their keys' types on the way in.
  ASSERT_EQ(design->PageDefCount(), 2);
  auto* page = dynamic_cast<TPlexo2PageDef*>(design->GetPageDefinition(0));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->ID(), 1);
  EXPECT_EQ(page->DefaultPrintRotateAngle(), 900);
  EXPECT_EQ(page->DefaultPrintMarginsForDualMode(), (TRect{21300, 0, 0, 0}));
  TPaintParams params;
  // An A4 page in 0.01 mm.
  EXPECT_EQ(page->GetRect(params, false), (TRect{0, 0, 21000, 29700}));
  auto* brush = dynamic_cast<TPlexo2Brush*>(design->AttributesList().ItemByID(3));
  ASSERT_NE(brush, nullptr);
  EXPECT_EQ(brush->Style(), bsVertical);
  auto* font = dynamic_cast<TPlexo2Font*>(design->AttributesList().ItemByID(4));
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->Style(), FontStyleBit(fsBold) | FontStyleBit(fsItalic));
  ASSERT_NE(design->FieldsDefinitions(), nullptr);
  ASSERT_EQ(design->FieldsDefinitions()->Count(), 2);
  auto* stringField = dynamic_cast<TPlexo2StringFieldDefinition*>(
      design->FieldsDefinitions()->GetFieldDefinition(0));
  ASSERT_NE(stringField, nullptr);
  EXPECT_EQ(stringField->Symbol(), QStringLiteral("P_1"));
  EXPECT_TRUE(stringField->NoEditing());
  EXPECT_EQ(stringField->MaxLength(), 11);
  EXPECT_EQ(stringField->GraphicElementsID(),
            (std::vector<TRGraphicElementsID>{{64, false}, {66, false}, {68, false}}));
  EXPECT_EQ(stringField->GraphicElementCount(), 3);

  // The design writes its pages; the section writes itself.
  QStringList written;
  design->SaveToStrings(written, true, false);
  ASSERT_EQ(written.size(), 1);
  EXPECT_EQ(written[0].toStdString(), pages.toStdString());
  QStringList writtenFields;
  design->FieldsDefinitions()->SaveToStrings(writtenFields, true, false);
  ASSERT_EQ(writtenFields.size(), 1);
  EXPECT_EQ(writtenFields[0].toStdString(), fields.toStdString());
}

TEST(LayoutXmlTest, ADamagedTextListsItsErrorsAndKeepsTheRest) {
  const QString text = QStringLiteral(
      "<root><graph>"
      "<pagedef ID=\"1\"><m>1000,1x00,1000,1000</m>"
      "<PEN ID=\"2\"><COLOR>255</COLOR><WIDTH>2O</WIDTH><STYLE>Dash</STYLE></PEN>"
      "<BOGUS><X/></BOGUS>"
      "<RoundRect ID=\"3\"><RECT>0,0,500,500</RECT><RADIUS>50,50</RADIUS></RoundRect>"
      "</pagedef>"
      "<FF ID=\"4\"><R>0.0.1</R></FF>"
      "</graph></root>");
  auto design = NewDesign();
  ASSERT_TRUE(design->LoadFromStrings({kDeclaration, text}));
  EXPECT_EQ(design->ErrorsList(),
            (QStringList{"Nie udało się zamienić parametru o KeyName=m na typ Integer",
                         "Nie udało się zamienić parametru o KeyName=WIDTH na typ Integer",
                         "Nieznany element BOGUS.",
                         "Nie udało się zamienić parametru o KeyName=Rna typ Float",
                         "Niewłaściwe miejsce elementu FF."}));
  QStringList written;
  design->SaveToStrings(written, true, false);
  // Small letters read like capitals; bad items read as 1; the rest is kept.
  ASSERT_EQ(written.size(), 1);
  EXPECT_EQ(written[0].toStdString(),
            std::string("<GRAPH><PD ID=\"1\"><M>1000,1,1000,1000</M><MDM>0,0,0,0</MDM>"
                        "<CLX>0</CLX><RA>0</RA><RADM>0</RADM>"
                        "<PN ID=\"2\"><C>255</C><W>1</W><S>2</S></PN>"
                        "<RR ID=\"3\"><R>0,0,500,500</R><RA>50,50</RA></RR></PD></GRAPH>"));
}

TEST(LayoutXmlTest, ParameterTextsSplitAndConvertByTheirKeys) {
  TPlexo2Ref<TPlexo2FormulDefinition> definition(dynamic_cast<TPlexo2FormulDefinition*>(
      DocumentsKeyRegister().CreateByKeyName(QStringLiteral("fdef"))));
  ASSERT_TRUE(definition);
  ASSERT_TRUE(definition->LoadFromStrings(
      {kDeclaration +
       QStringLiteral("<root><fdef SYMBOL=\"PIT37_25\"><FV>\"250\"</FV><DC>\",\"</DC>"
                      "<TC>,</TC><C>Zeznanie roczne</C>"
                      "<DP>\"1,1\",\"271,2\"</DP><graphics><PD><PN><S>SOLID</S><W>20</W></PN>"
                      "</PD></graphics></fdef></root>")}));
  EXPECT_TRUE(definition->ErrorsList().isEmpty());
  EXPECT_EQ(definition->FormulVersion(), 250);
  EXPECT_EQ(definition->DecimalChar(), QStringLiteral(","));
  // A bare comma is two empty items; a blank ends an item.
  EXPECT_EQ(definition->ThousandChar(), QString());
  EXPECT_EQ(definition->Caption(), QStringLiteral("Zeznanie"));
  EXPECT_EQ(definition->DefaultPageCount(), 2);
  EXPECT_EQ(definition->GetDefaultPage(0), (TRDefaultPage{1, 1, false}));
  EXPECT_EQ(definition->GetDefaultPage(1), (TRDefaultPage{271, 2, false}));
  auto* design = definition->FormulDesign();
  ASSERT_NE(design, nullptr);
  EXPECT_TRUE(design->ErrorsList().isEmpty());
  ASSERT_EQ(design->AttributesList().Count(), 1);
  auto* pen = dynamic_cast<TPlexo2Pen*>(design->AttributesList().Items(0));
  ASSERT_NE(pen, nullptr);
  // A keyword stays text and names a style; a number of an int key is an
  // integer.
  EXPECT_EQ(pen->Style(), PenStyleBit(psSolid));
  EXPECT_EQ(pen->Width(), 20);
  // The definition writes its design through the design's own writer.
  QStringList written;
  definition->SaveToStrings(written, true, false);
  ASSERT_EQ(written.size(), 1);
  EXPECT_TRUE(written[0].contains(
      QStringLiteral("<GRAPH><PD><M>0,0,0,0</M><MDM>0,0,0,0</MDM><CLX>0</CLX><RA>0</RA>")))
      << written[0].toStdString();
}

TEST(LayoutXmlTest, BrokenTextsAnswerFalseWithTheParserMessage) {
  auto design = NewDesign();
  EXPECT_FALSE(design->LoadFromStrings({QStringLiteral("<root><GRAPH><PD></GRAPH></root>")}));
  ASSERT_EQ(design->ErrorsList().size(), 1);
  EXPECT_TRUE(
      design->ErrorsList()[0].startsWith(QStringLiteral("XML Parser: Błąd w pliku XML: \r\n\r\n")));

  design->ErrorsList().clear();
  EXPECT_FALSE(design->LoadFromStrings({QStringLiteral("<other><GRAPH/></other>")}));
  EXPECT_EQ(
      design->ErrorsList(),
      QStringList{QStringLiteral("XML Parser: Błąd w pliku XML: \r\n\r\nBrak elementu ROOT")});

  design->ErrorsList().clear();
  EXPECT_FALSE(design->LoadFromStrings({kDeclaration + QStringLiteral("<root></root>")}));
  EXPECT_TRUE(design->ErrorsList().isEmpty());
}

TEST(XmlParserTest, WalkFindAndLookups) {
  TPlexo2XMLParser parser;
  ASSERT_TRUE(
      parser.CheckXML({kDeclaration, QStringLiteral("<root><FDEF SYMBOL=\"PIT37_25\"><DC>\",\"</DC>"
                                                    "<GRAPH><PD ID=\"5\"><M>1</M></PD></GRAPH>"
                                                    "</FDEF></root>")}));
  EXPECT_EQ(parser.EncodingString(), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\""));
  const pugi::xml_node pd = parser.FindNode(QStringLiteral("fdef,pd"));
  EXPECT_STREQ(pd.name(), "PD");
  // The root element answers any path that names it.
  EXPECT_STREQ(parser.FindNode(QStringLiteral("ROOT/fdef")).name(), "root");
  EXPECT_FALSE(parser.FindNode(QStringLiteral("FDEF/NONE")));

  parser.SetActualNode(parser.Document().document_element());
  QString name;
  QString id;
  QStringList walk;
  while (parser.GetNextNode(name, id) != QStringLiteral("-1")) walk << name + u'#' + id;
  // A text-only element is not entered.
  EXPECT_EQ(walk, (QStringList{"FDEF#", "DC#", "GRAPH#", "PD#5", "M#"}));
  EXPECT_EQ(name, QStringLiteral("-1"));
  EXPECT_EQ(id, QStringLiteral("-1"));

  EXPECT_EQ(parser.GetNodeByID(QStringLiteral("5"), true, name), QString());
  EXPECT_EQ(name, QStringLiteral("PD"));
  EXPECT_EQ(parser.GetNodeByName(QStringLiteral("DC"), true, id), QStringLiteral("\",\""));
  EXPECT_EQ(parser.GetNodeByName(QStringLiteral("dc"), true, id), QStringLiteral("-1"));
}

TEST(LayoutWriterTest, DocumentDataHeader) {
  EXPECT_EQ(Plexo2DocDataHeader("7", "PIT37_25", "25", ",", " ", "-", "dd-mm-yyyy"),
            QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"UNICODE\"?><root><DOCDATA ID=\"7\">"
                "<FORMDEFSYMBOL>\"PIT37_25\"</FORMDEFSYMBOL><FORMDEFVERSION>\"25\"</FORMDEFVERSION>"
                "<DECIMALCHAR>\",\"</DECIMALCHAR><THOUSANDCHAR>\" \"</THOUSANDCHAR>"
                "<DATECHAR>\"-\"</DATECHAR><DATEFORMAT>\"dd-mm-yyyy\"</DATEFORMAT>"
                "</DOCDATA></root>"));
}

}  // namespace
}  // namespace app
