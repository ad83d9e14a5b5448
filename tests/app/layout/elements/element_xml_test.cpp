#include <gtest/gtest.h>

#include "app/layout/elements/shape_elements.h"
#include "app/layout/elements/simple_elements.h"
#include "app/layout/elements/text_elements.h"
#include "element_test_support.h"

namespace app {
namespace {

using test::LoadDesign;

// Every drawing element in the writers' own form: shortest names, keys in
// writing order, values quoted only where the comma list needs it.
const char* const kElements[] = {
    "<PL ID=\"10\"><XY>0,0,5,5,10,0</XY></PL>",
    "<PG ID=\"11\"><XY>10,2860,19230,2860,19230,7320,10,7320</XY></PG>",
    "<PPG ID=\"12\"><XY>0,0,5,5,0,5,1,1,2,2,1,2</XY><PC>3,3</PC></PPG>",
    "<EL ID=\"13\"><XY>350,5960,500,6110</XY></EL>",
    "<RC ID=\"14\"><R>100,100,2000,600</R></RC>",
    "<RR ID=\"15\"><R>0,0,500,500</R><RA>40,30</RA></RR>",
    "<PB ID=\"16\"><XY>0,0,1,1,2,2,3,3</XY><S>FILL</S></PB>",
    "<PB ID=\"17\"><XY>0,0,1,1,2,2,3,3</XY></PB>",
    "<BM ID=\"18\"><XY>0,0,5,5</XY><B>424D0A00FF</B><IB>3</IB></BM>",
    "<FRC ID=\"19\"><XY>1790,9840,2120,9840,2120,10170,1790,10170</XY><FS>4_1</FS></FRC>",
    "<LL ID=\"20\"><R>410,68,1930,477</R><TX>\"CRP KEP\"</TX><AE>0</AE></LL>",
    "<LL ID=\"21\"><R>0,0,10,10</R><TX>Zeznanie</TX><AE>900</AE><HF>\"!!X,!!x,!!-,!!\\,!!/\"</HF>"
    "</LL>",
    "<CL ID=\"22\"><XY>552,440,0,0,552,0</XY><TX>12</TX><AE>0</AE><AL>1</AL></CL>",
    "<CL ID=\"23\"><XY>552,440,0,0</XY><TX>7</TX><AE>0</AE><AL>2</AL><HF>!!X</HF></CL>",
    "<ML ID=\"24\"><R>8240,1011,13549,1450</R><TX>\"a\nb\"</TX><AE>0</AE><FH>0</FH><LC>2</LC>"
    "<MXL>2</MXL><MXC>40</MXC><AL>4</AL><MGLT>1</MGLT><MGRT>0</MGRT><MGL>10</MGL><MGR>677</MGR>"
    "<DC>\",\"</DC></ML>",
    "<ML ID=\"25\"><R>0,0,10,10</R><TX>x</TX><AE>0</AE><FH>300</FH><LC>1</LC><MXL>0</MXL>"
    "<MXC>0</MXC><AL>2</AL><MGLT>0</MGLT><MGRT>0</MGRT><MGL>0</MGL><MGR>0</MGR><DC>.</DC>"
    "<HF>\"!!X,!!x\"</HF></ML>",
    "<DW ID=\"26\"><E>90</E><RC>1790,9840,2120,10170</RC><AE>0</AE><VF>1</VF></DW>",
    "<DW ID=\"27\"><E>90</E><RC>0,0,10,10</RC><AE>900</AE><VF>a,b</VF><FN>Stan</FN></DW>",
    "<RT ID=\"28\"><E>90</E><XY>0,0,19220,0</XY></RT>",
    "<RT ID=\"29\"><E>14,13</E><XY>0,0</XY><VF>X</VF><FN>Znak</FN></RT>",
};

TEST(ElementXmlTest, EveryElementIsReadAndWrittenBackUnchanged) {
  const QString figure = QStringLiteral("<FD ID=\"90\"><RC ID=\"91\"><R>0,0,340,340</R></RC></FD>");
  for (const char* element : kElements) {
    const QString page = QStringLiteral(
                             "<PD ID=\"1\"><M>0,0,0,0</M><MDM>0,0,0,0</MDM><CLX>0</CLX>"
                             "<RA>0</RA><RADM>0</RADM>%1</PD>")
                             .arg(QString::fromUtf8(element));
    const QString graph = QStringLiteral("<GRAPH>") + figure + page + QStringLiteral("</GRAPH>");
    auto design = LoadDesign(graph);
    QStringList written;
    design->SaveToStrings(written, true, false);
    ASSERT_EQ(written.size(), 1);
    // The figure is written only when something draws it.
    const QString expected = QString::fromUtf8(element).contains(u"<E>90")
                                 ? graph
                                 : QStringLiteral("<GRAPH>") + page + QStringLiteral("</GRAPH>");
    EXPECT_EQ(written[0].toStdString(), expected.toStdString());
  }
}

TEST(ElementXmlTest, KeysAreConvertedToTheElementsFields) {
  auto design = LoadDesign(QStringLiteral(
      "<GRAPH><PD ID=\"1\">"
      "<ML ID=\"5\"><R>0,0,10,10</R><AL>center</AL><MGLT>MarginFixed</MGLT><MARGINRIGTHTYPE>mfx"
      "</MARGINRIGTHTYPE><HF>\"!!X,!!x,!!-,!!\\,!!/\"</HF><TX> \"a, b\" </TX></ML>"
      "<CL ID=\"6\"><XY>552,440,0,0,552,0,0,600</XY><ALIGN>Right</ALIGN></CL>"
      "<RR ID=\"7\"><R>0,0,5,5</R><RA>4</RA></RR>"
      "</PD></GRAPH>"));
  auto* memo = dynamic_cast<TPlexo2MemoElement*>(design->GetElementByID(5));
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->GetAlign(), ata_Center);
  EXPECT_EQ(memo->GetMarginType(mLeft), atm_Fixed);
  EXPECT_EQ(memo->GetMarginType(mRight), atm_Fixed);
  EXPECT_EQ(memo->HideFilter(), QStringLiteral("!!X,!!x,!!-,!!\\,!!/"));
  // A text keeps its commas and loses the blanks outside its quotes.
  EXPECT_EQ(memo->GetText(), QStringLiteral("a, b"));
  auto* cell = dynamic_cast<TPlexo2CellLabelElement*>(design->GetElementByID(6));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->GetAlign(), ata_Right);
  EXPECT_TRUE(cell->Truncate());
  EXPECT_EQ(cell->GetMaxChars(), 3);
  auto* round = dynamic_cast<TPlexo2RoundRect*>(design->GetElementByID(7));
  ASSERT_NE(round, nullptr);
  EXPECT_EQ(round->Radius(), QPoint(4, 0));
  // A refused key leaves the element as it was and is not written.
  EXPECT_FALSE(round->AddParamValues(QStringLiteral("NOSUCHKEY"), {1}));
}

}  // namespace
}  // namespace app
