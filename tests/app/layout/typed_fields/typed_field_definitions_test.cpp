#include "app/layout/typed_fields/typed_field_definitions.h"

#include <gtest/gtest.h>

#include "app/layout/design/formul_design.h"
#include "app/layout/typed_fields/typed_field_data.h"
#include "app/layout/xml/layout_vocabulary.h"
#include "shared/exception.h"

namespace app {
namespace typed_field_definitions_test {

const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// Every kind of field with its settings, in the writers' own form: the
// shortest key names in capitals, texts that hold commas or blanks quoted,
// an amount under the decimal comma quoted.
const QString kFields = QStringLiteral(
    "<FIELDSDEF>"
    "<SF ID=\"7\"><S>P_1</S><SV>1.</SV><GID>64,66</GID><CP>\"Nazwisko, imię\"</CP><NE>True</NE>"
    "<M>999</M><ML>11</ML></SF>"
    "<CF ID=\"8\"><S>P_2</S><GID>70</GID><TC>\" \"</TC><DC>\",\"</DC><N>\"-100,5\"</N>"
    "<X>1000000</X><D>2</D><R>0.01</R><RT>1</RT></CF>"
    "<FF ID=\"9\"><S>P_3</S><N>-5.5</N><X>99.25</X><D>10</D><R>0.5</R><RT>3</RT></FF>"
    "<OF ID=\"10\"><S>P_4</S><N>1</N><X>99</X></OF>"
    "<DF ID=\"11\"><S>P_5</S><N>01-01-2018</N><X>31-12-2019</X><F>dd/mm/yyyy</F><DC>.</DC></DF>"
    "<BIF ID=\"12\"><S>P_6</S><BI>13,14,13</BI></BIF>"
    "<BF ID=\"13\"><S>P_6A</S><GID>80</GID><G>2</G><BI>12</BI></BF>"
    "<BF ID=\"14\"><S>P_6B</S><BI>12</BI></BF>"
    "</FIELDSDEF>");

TPlexo2Ref<TPlexo2FormulDesign> LoadDesign(const QString& fields) {
  TPlexo2Ref<TPlexo2FormulDesign> design(new TPlexo2FormulDesign());
  EXPECT_TRUE(design->LoadFromStrings({kDeclaration + QStringLiteral("<root><GRAPH>") + fields +
                                       QStringLiteral("</GRAPH></root>")}));
  return design;
}

template <typename T>
T* Field(TPlexo2FormulDesign& design, int index) {
  auto* field = dynamic_cast<T*>(design.FieldsDefinitions()->GetFieldDefinition(index));
  EXPECT_NE(field, nullptr) << index;
  return field;
}

TEST(TypedFieldDefinitionsTest, EveryKindIsReadWithItsSettingsAndWrittenBackUnchanged) {
  auto design = LoadDesign(kFields);
  EXPECT_TRUE(design->ErrorsList().isEmpty()) << design->ErrorsList().join(u'\n').toStdString();
  ASSERT_EQ(design->FieldsDefinitions()->Count(), 8);

  auto* text = Field<TPlexo2StringFieldDefinition>(*design, 0);
  EXPECT_EQ(text->ID(), 7);
  EXPECT_EQ(text->Symbol(), QStringLiteral("P_1"));
  EXPECT_EQ(text->DisplaySymbol(), QStringLiteral("1."));
  EXPECT_EQ(text->Caption(), QStringLiteral("Nazwisko, imię"));
  EXPECT_TRUE(text->NoEditing());
  EXPECT_EQ(text->Mask(), QStringLiteral("999"));
  EXPECT_EQ(text->MaxLength(), 11);

  auto* amount = Field<TPlexo2CurrencyFieldDefinition>(*design, 1);
  EXPECT_EQ(amount->ThousandChar(), QStringLiteral(" "));
  EXPECT_EQ(amount->DecimalChar(), QStringLiteral(","));
  EXPECT_EQ(amount->Min(), TPlexo2Currency{-1005000});  // -100,5 in 1/10000
  EXPECT_EQ(amount->Max(), TPlexo2Currency{10000000000});
  EXPECT_EQ(amount->Dec(), 2);
  EXPECT_DOUBLE_EQ(amount->Round(), 0.01);
  EXPECT_EQ(amount->RoundType(), rt_Down);

  auto* real = Field<TPlexo2FloatFieldDefinition>(*design, 2);
  EXPECT_EQ(real->Min(), -5.5L);
  EXPECT_EQ(real->Max(), 99.25L);
  EXPECT_EQ(real->Dec(), 10);
  EXPECT_EQ(real->Round(), 0.5f);
  EXPECT_EQ(real->RoundType(), rt_Trunc);

  auto* whole = Field<TPlexo2OrdinalFieldDefinition>(*design, 3);
  EXPECT_EQ(whole->Min(), 1);
  EXPECT_EQ(whole->Max(), 99);

  auto* date = Field<TPlexo2DateFieldDefinition>(*design, 4);
  EXPECT_EQ(date->Min(), QDate(2018, 1, 1));
  EXPECT_EQ(date->Max(), QDate(2019, 12, 31));
  EXPECT_EQ(date->DateFormat(), QStringLiteral("dd/mm/yyyy"));
  EXPECT_EQ(date->DateChar(), QStringLiteral("."));

  auto* bits = Field<TPlexo2BitsFieldDefinition>(*design, 5);
  auto* box = Field<TPlexo2BooleanFieldDefinition>(*design, 6);
  auto* box2 = Field<TPlexo2BooleanFieldDefinition>(*design, 7);
  EXPECT_EQ(bits->SubFieldCount(), 3);
  EXPECT_EQ(bits->GetSubField(1), box2);
  EXPECT_EQ(bits->GetSubFieldID(3), 0);
  EXPECT_EQ(bits->IndexOfSubField(13), 0);  // the first of two
  EXPECT_EQ(bits->IndexOfSubField(99), -1);
  EXPECT_EQ(box->Group(), 2);
  EXPECT_EQ(box->MainField(), bits);
  EXPECT_EQ(box->MainFieldID(), 12);

  QStringList written;
  design->FieldsDefinitions()->SaveToStrings(written, true, false);
  ASSERT_EQ(written.size(), 1);
  EXPECT_EQ(written[0].toStdString(), kFields.toStdString());
}

// Limits of an amount field given as real numbers become amounts of four
// decimals: a half of the last one goes to the even neighbour. The values
// are binary fractions, so that the half is exactly one.
TEST(TypedFieldDefinitionsTest, AmountLimitsRoundHalvesToTheEvenNeighbour) {
  struct Case {
    double value;
    std::int64_t units;
  };
  const Case cases[] = {
      {0.03125, 312},    // 1/32: 312,5 units -> 312
      {0.15625, 1562},   // 5/32: 1562,5 units -> 1562
      {0.09375, 938},    // 3/32: 937,5 units -> 938
      {-0.03125, -312},  // -312,5 units -> -312
      {1.5, 15000},      // no half: as given
  };
  for (const Case& c : cases) {
    TPlexo2Ref<TPlexo2CurrencyFieldDefinition> def(new TPlexo2CurrencyFieldDefinition());
    ASSERT_TRUE(def->AddParamValues(QStringLiteral("N"), {QVariant(c.value)}));
    ASSERT_TRUE(def->AddParamValues(QStringLiteral("X"), {QVariant(c.value)}));
    EXPECT_EQ(def->Min(), TPlexo2Currency{c.units}) << c.value;
    EXPECT_EQ(def->Max(), TPlexo2Currency{c.units}) << c.value;
  }
}

TEST(TypedFieldDefinitionsTest, DecimalsAreClampedAndLaterListsReplaceEarlierOnes) {
  auto design = LoadDesign(
      QStringLiteral("<FIELDSDEF><CF ID=\"1\"><D>12</D><GID>1,2,3</GID><GID>4</GID></CF>"
                     "<FF ID=\"2\"><D>-3</D></FF><BF ID=\"3\"><G>1</G></BF></FIELDSDEF>"));
  auto* amount = Field<TPlexo2CurrencyFieldDefinition>(*design, 0);
  EXPECT_EQ(amount->Dec(), 10);
  EXPECT_EQ(amount->GraphicElementsID(), (std::vector<TRGraphicElementsID>{{4, false}}));
  EXPECT_EQ(Field<TPlexo2FloatFieldDefinition>(*design, 1)->Dec(), 0);
  // A box without a bits field has no main field.
  EXPECT_EQ(Field<TPlexo2BooleanFieldDefinition>(*design, 2)->MainField(), nullptr);
}

TEST(TypedFieldDefinitionsTest, ABoolIDOutsideTheListRaisesTheMessage) {
  TPlexo2Ref<TPlexo2BitsFieldDefinition> bits(new TPlexo2BitsFieldDefinition());
  bits->AddParamValues(QStringLiteral("BoolID"), {5, 6});
  bits->SetBoolFieldID(1, 7);
  EXPECT_EQ(bits->GetBoolFieldID(1), 7);
  EXPECT_EQ(bits->GetBoolFieldID(2), 0);
  try {
    bits->SetBoolFieldID(2, 8);
    ADD_FAILURE() << "no exception";
  } catch (const vaxo::Exception& e) {
    EXPECT_STREQ(e.what(), "Przekoczenie zakresu.");
  }
}

TEST(TypedFieldDefinitionsTest, ADuplicateCopiesTheCommonFieldsOnly) {
  auto design = LoadDesign(
      QStringLiteral("<FIELDSDEF><FF ID=\"2\"><S>P_9</S><CP>Kwota</CP><SV>9.</SV><GID>5,6</GID>"
                     "<D>2</D><R>0.01</R></FF></FIELDSDEF>"));
  auto* source = Field<TPlexo2FloatFieldDefinition>(*design, 0);
  TPlexo2Ref<TPlexo2BasicGraph> copy(source->GetDuplicate(true));
  auto* duplicate = dynamic_cast<TPlexo2FloatFieldDefinition*>(copy.get());
  ASSERT_NE(duplicate, nullptr);
  EXPECT_EQ(duplicate->Symbol(), QStringLiteral("P_9"));
  EXPECT_EQ(duplicate->Caption(), QStringLiteral("Kwota"));
  EXPECT_EQ(duplicate->DisplaySymbol(), QStringLiteral("9."));
  EXPECT_EQ(duplicate->GraphicElementsID(), source->GraphicElementsID());
  EXPECT_EQ(duplicate->Dec(), 0);
  EXPECT_EQ(duplicate->Round(), 0.0f);
}

TEST(TypedFieldDefinitionsTest, EmptyCharactersAreFilledFromTheDocumentDefaultsOrTheRegion) {
  auto design = LoadDesign(QStringLiteral(
      "<FIELDSDEF><CF ID=\"1\"><TC>.</TC></CF><CF ID=\"2\"/><DF ID=\"3\"/></FIELDSDEF>"));
  design->SetOnGetDefaultParams([](TPlexo2BasicManager*, TPlexo2BasicGraph* element,
                                   const QString& doc, TRDefaultParams& params) {
    if (doc == u"DOC1" && element && element->ID() == 1) {
      params.DecimalChar = QStringLiteral(";");
      params.ThousandChar = QStringLiteral("'");
    }
  });
  auto* first = Field<TPlexo2CurrencyFieldDefinition>(*design, 0);
  first->UpdateDefaultParams(QStringLiteral("DOC1"));
  EXPECT_EQ(first->DecimalChar(), QStringLiteral(";"));
  EXPECT_EQ(first->ThousandChar(), QStringLiteral("."));  // given by the layout, kept
  auto* second = Field<TPlexo2CurrencyFieldDefinition>(*design, 1);
  second->UpdateDefaultParams(QStringLiteral("DOC1"));
  // The program's regional settings: decimal comma, no-break space.
  EXPECT_EQ(second->DecimalChar(), QStringLiteral(","));
  EXPECT_EQ(second->ThousandChar(), QString(QChar(0x00A0)));
  auto* date = Field<TPlexo2DateFieldDefinition>(*design, 2);
  date->UpdateDefaultParams(QStringLiteral("DOC1"));
  EXPECT_EQ(date->DateFormat(), QStringLiteral("dd-MM-yyyy"));
  EXPECT_EQ(date->DateChar(), QStringLiteral("-"));
}

TEST(TypedFieldDefinitionsTest, EachKindCreatesItsDataItem) {
  auto design = LoadDesign(kFields);
  const char* expected[] = {"TPlexo2StringData",  "TPlexo2CurrencyData", "TPlexo2FloatData",
                            "TPlexo2OrdinalData", "TPlexo2DateData",     "TPlexo2BitsData"};
  for (int i = 0; i < 6; ++i) {
    TPlexo2FieldDefinition* field = design->FieldsDefinitions()->GetFieldDefinition(i);
    TPlexo2Ref<TPlexo2CustomFieldData> data(field->CreateDataField(nullptr));
    ASSERT_TRUE(data) << i;
    EXPECT_EQ(data->ClassType()->ClassName, QString::fromUtf8(expected[i]));
    EXPECT_EQ(data->FieldDef(), field);
    EXPECT_EQ(data->Symbol(), field->Symbol());
  }
  // A single box keeps its value in its bits field.
  EXPECT_EQ(design->FieldsDefinitions()->GetFieldDefinition(6)->CreateDataField(nullptr), nullptr);
}

}  // namespace typed_field_definitions_test
}  // namespace app
