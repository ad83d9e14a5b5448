#include "app/layout/fields/field_definitions.h"

#include <gtest/gtest.h>

#include "app/layout/design/formul_design.h"
#include "app/layout/fields/field_data.h"
#include "app/layout/typed_fields/typed_field_definitions.h"
#include "app/layout/xml/layout_vocabulary.h"

namespace app {
namespace field_definitions_test {

// A field definition with sub fields given by ID, as bits fields have.
class TTestFieldDefinition : public TPlexo2FieldDefinition {
 public:
  PLEXO2_CLASS(TTestFieldDefinition)
  std::vector<int> SubFields;
  int MainID = 0;

  int SubFieldCount() const override { return static_cast<int>(SubFields.size()); }
  int GetSubFieldID(int index) const override {
    return index >= 0 && index < SubFieldCount() ? SubFields[static_cast<size_t>(index)] : 0;
  }
  int IndexOfSubField(int aSubFieldID) const override {
    for (int i = 0; i < SubFieldCount(); ++i)
      if (SubFields[static_cast<size_t>(i)] == aSubFieldID) return i;
    return -1;
  }
  int MainFieldID() const override { return MainID; }
  TPlexo2FieldDefinition* GetMainField() const override { return GetDataFieldByID(MainID); }
};

TTestFieldDefinition* AddField(TPlexo2DataFieldsDefinitions& section, TPlexo2FormulDesign* design,
                               int id, const QString& symbol, std::initializer_list<int> elements) {
  TPlexo2Ref<TTestFieldDefinition> field(new TTestFieldDefinition());
  field->SetFormulDesign(design);
  field->SetID(id);
  field->SetSymbol(symbol);
  for (int e : elements) field->AddGraphicElementID(e, false);
  section.FieldList().Add(field.get());
  return field.get();
}

const QString kHeader = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><root>");

TEST(FieldDefinitionsTest, TheElementMapKeepsTheFirstFieldOfAnElement) {
  TPlexo2Ref<TPlexo2DataFieldsDefinitions> section(new TPlexo2DataFieldsDefinitions());
  TTestFieldDefinition* first = AddField(*section, nullptr, 1, QStringLiteral("P_1"), {10, 11});
  AddField(*section, nullptr, 2, QStringLiteral("P_2"), {11, 12});
  EXPECT_EQ(section->GetFieldByElementID(11), first);
  EXPECT_EQ(section->GetFieldByElementID(12)->Symbol(), QStringLiteral("P_2"));
  EXPECT_EQ(section->GetFieldByElementID(13), nullptr);
  // A field added after the map was built is not in it until Clear.
  AddField(*section, nullptr, 3, QStringLiteral("P_3"), {13});
  EXPECT_EQ(section->GetFieldByElementID(13), nullptr);
  section->Clear();
  EXPECT_EQ(section->Count(), 0);
  AddField(*section, nullptr, 3, QStringLiteral("P_3"), {13});
  EXPECT_EQ(section->GetFieldByElementID(13)->ID(), 3);
}

TEST(FieldDefinitionsTest, SubFieldElementsShowTheMainFieldsTextForTheirNumber) {
  TPlexo2FormulDesign design;
  ASSERT_TRUE(design.LoadFromStrings(
      {kHeader + QStringLiteral("<GRAPH><FIELDSDEF></FIELDSDEF></GRAPH></root>")}));
  TPlexo2DataFieldsDefinitions& section = *design.FieldsDefinitions();
  // The main field comes first and names its sub fields, which come later.
  TTestFieldDefinition* bits = AddField(section, &design, 1, QStringLiteral("P_7"), {});
  bits->SubFields = {2, 3};
  TTestFieldDefinition* box1 = AddField(section, &design, 2, QStringLiteral("P_7a"), {20});
  TTestFieldDefinition* box2 = AddField(section, &design, 3, QStringLiteral("P_7b"), {21});
  box1->MainID = 1;
  box2->MainID = 1;
  EXPECT_EQ(section.GetFieldByElementID(21), box2);
  EXPECT_EQ(box2->MainField(), bits);

  QString askedSymbol;
  int askedSub = -1;
  design.SetOnGetTextForField([&](TPlexo2BasicManager*, const QString& symbol, int sub,
                                  const QString& doc, bool& exist, QString& text,
                                  TRParamForFieldData&) {
    askedSymbol = symbol;
    askedSub = sub;
    exist = doc == u"DOC1";
    text = QStringLiteral("X");
  });
  TPlexo2Ref<TPlexo2StringFieldDefinition> element(dynamic_cast<TPlexo2StringFieldDefinition*>(
      GraphicsKeyRegister().CreateByKeyName(QStringLiteral("SF"))));
  element->SetID(21);
  QString text;
  TRParamForFieldData param;
  EXPECT_TRUE(
      design.GetVisibleTextAndParamForElement(element.get(), QStringLiteral("DOC1"), text, param));
  EXPECT_EQ(askedSymbol, QStringLiteral("P_7"));
  EXPECT_EQ(askedSub, 2);  // the second sub field, counted from 1
  EXPECT_EQ(text, QStringLiteral("X"));
  EXPECT_FALSE(
      design.GetVisibleTextAndParamForElement(element.get(), QStringLiteral("DOC2"), text, param));
  element->SetID(99);
  EXPECT_FALSE(
      design.GetVisibleTextAndParamForElement(element.get(), QStringLiteral("DOC1"), text, param));
}

TEST(FieldDefinitionsTest, GraphicElementIDsAreAddedAndRemoved) {
  TPlexo2Ref<TTestFieldDefinition> field(new TTestFieldDefinition());
  EXPECT_EQ(field->AddGraphicElementID(5, false), 0);
  EXPECT_EQ(field->AddGraphicElementID(6, true), 1);
  EXPECT_EQ(field->AddGraphicElementID(5, false), 2);
  EXPECT_EQ(field->GetGraphicElementID(3), 0);
  EXPECT_EQ(field->GetGraphicElementID(-1), 0);
  EXPECT_FALSE(field->GraphicElementIDRemove(7));
  EXPECT_EQ(field->GraphicElementCount(), 3);
  EXPECT_TRUE(field->GraphicElementIDRemove(5));
  ASSERT_EQ(field->GraphicElementCount(), 1);
  EXPECT_EQ(field->GraphicElementsID()[0], (TRGraphicElementsID{6, true}));
  // Without a design there is no section to look in.
  EXPECT_EQ(field->GetDataFieldByID(1), nullptr);
}

TEST(FieldDefinitionsTest, TheSectionIsReadAndWrittenBack) {
  // The keys of a field in the order the writer puts them.
  const QString section = QStringLiteral(
      "<FIELDSDEF><CF ID=\"3\"><S>P_29</S><GID>40,41</GID><CP>Przychód</CP><X>1000000</X>"
      "<D>2</D></CF><BF ID=\"4\"><S>P_5/1</S><GID>50</GID><BI>6</BI></BF>"
      "<BIF ID=\"6\"><S>P_5</S><BI>4</BI></BIF></FIELDSDEF>");
  TPlexo2FormulDesign design;
  ASSERT_TRUE(design.LoadFromStrings(
      {kHeader + QStringLiteral("<GRAPH>") + section +
       QStringLiteral("<FIELDSDEF><SF><S>P_1</S></SF><PN/><ZZ><Q/></ZZ></FIELDSDEF>"
                      "</GRAPH></root>")}));
  // A second section replaces the first, and its misplaced and unknown
  // children are reported.
  EXPECT_EQ(design.ErrorsList(),
            (QStringList{"Niewłaściwe miejsce elementu PN.", "Nieznany element ZZ.",
                         "Zdublowana sekcja FIELDSDEF"}));
  ASSERT_EQ(design.FieldsDefinitions()->Count(), 1);

  TPlexo2FormulDesign again;
  ASSERT_TRUE(again.LoadFromStrings(
      {kHeader + QStringLiteral("<GRAPH>") + section + QStringLiteral("</GRAPH></root>")}));
  TPlexo2DataFieldsDefinitions* fields = again.FieldsDefinitions();
  ASSERT_EQ(fields->Count(), 3);
  EXPECT_EQ(fields->GetFieldDefinition(0)->Caption(), QStringLiteral("Przychód"));
  EXPECT_EQ(fields->GetFieldByElementID(50)->Symbol(), QStringLiteral("P_5/1"));
  QStringList written;
  fields->SaveToStrings(written, false, false);
  ASSERT_EQ(written.size(), 1);
  EXPECT_EQ(written[0].toStdString(), section.toStdString());
}

class TTestFieldData : public TPlexo2CustomFieldData {
 public:
  PLEXO2_CLASS(TTestFieldData)
  TTestFieldData() : TPlexo2CustomFieldData(nullptr, nullptr) {}
};

TEST(FieldDataTest, ValuesVisibleTextsAndTheirFlags) {
  TPlexo2Ref<TTestFieldData> data(new TTestFieldData());
  data->SetValue(0, 12);
  EXPECT_TRUE(data->HasState(ds_Modified));
  EXPECT_EQ(data->ValueVisible(0), QStringLiteral("12"));
  EXPECT_EQ(data->Formula(0), QStringLiteral("12"));  // no formula: the visible text

  data->ClearModified();
  data->SetValueVisible(0, QStringLiteral("dwanaście"));
  data->SetValueVisible(0, QStringLiteral("dwanaście"));
  EXPECT_TRUE(data->HasState(ds_ModifiedVisible));
  EXPECT_EQ(data->ValueVisible(0), QStringLiteral("dwanaście"));
  data->ClearModified();
  EXPECT_FALSE(data->Modified());
  // The same value again: not modified, but the visible text follows the
  // value once more.
  data->SetValue(0, 12);
  EXPECT_FALSE(data->Modified());
  EXPECT_EQ(data->ValueVisible(0), QStringLiteral("12"));

  data->SetFormula(0, QStringLiteral("=P_1+P_2"));
  EXPECT_EQ(data->Formula(0), QStringLiteral("=P_1+P_2"));
  data->AddErr(QStringLiteral("pierwszy"));
  data->AddErr(QStringLiteral("drugi"));
  EXPECT_EQ(data->ErrTx(), QStringLiteral("drugi"));
}

TEST(FieldDataTest, TheDataListFindsSymbolsIgnoringCaseAndOwnsItsItems) {
  TPlexo2DataList list;
  auto* a = new TTestFieldData();
  a->SetSymbol(QStringLiteral("P_1"));
  auto* b = new TTestFieldData();
  b->SetSymbol(QStringLiteral("P_2"));
  list.Add(a);
  list.Add(b);
  EXPECT_EQ(list.ItemBySymbol(QStringLiteral("p_1")), a);
  EXPECT_EQ(list.ItemBySymbol(QStringLiteral("P_3")), nullptr);
  EXPECT_EQ(list.IndexOf(b), 1);
  EXPECT_EQ(list.Remove(a), 0);  // released and freed
  EXPECT_EQ(list.Count(), 1);
  Plexo2AddRef(b);  // held elsewhere: Clear frees it all the same
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

class TTestFormulData : public TPlexo2CustomFormulData {
 public:
  PLEXO2_CLASS(TTestFormulData)
  void GetDefaultParams(TRDefaultParams&) override {}
};

TEST(FormulDataTest, TheDocumentIDIsMadeOnceAndKept) {
  TTestFormulData document;
  const QString id = document.DocumentID();
  EXPECT_FALSE(id.isEmpty());
  EXPECT_EQ(document.DocumentID(), id);
  TTestFormulData other;
  EXPECT_NE(other.DocumentID(), id);
  ASSERT_NE(document.ExternalData(), nullptr);
  TTestFormulData third;
  document.ExternalData()->SetObjects(QStringLiteral("Druk"), &third);
  EXPECT_EQ(document.ExternalData()->Objects(QStringLiteral("DRUK")), &third);
  EXPECT_EQ(document.ExternalData()->Objects(QStringLiteral("inny")), nullptr);
}

}  // namespace field_definitions_test
}  // namespace app
