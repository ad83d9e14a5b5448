#include "app/document/source/qrd_reader.h"

#include <gtest/gtest.h>

#include <typeinfo>

#include "app/document/utils/picture_store.h"
#include "shared/exception.h"

namespace app {
namespace {

QStringList QrdLines(const char* text) { return QString::fromUtf8(text).split(u'\n'); }

// Every section of a definition, its lines in the order the program's own
// definitions use.
const char* const kDefinition =
    ".QRD_V_1.0.0#D=2019-04-04#S=PIT37_25##\n"
    "[KOLORY]\n"
    "1=255\n"
    "2=65280\n"
    "3=16711680\n"
    "4=12345\n"
    "[KOLORYDEF]\n"
    "1=1\n"
    "2=3\n"
    "3=2\n"
    "4=4\n"
    "[OPIS]\n"
    "SYMBOL=PIT37_25\n"
    "OPIS=Zeznanie o wysokości osiągniętego dochodu\n"
    "OPISK=PIT-37\n"
    "OPISK2=PIT-37 (25)\n"
    "TEST=T1\n"
    "WEWNRWZORU=25\n"
    "BUILD=7\n"
    "AUTOR=Orvex\n"
    "KATALOG=PIT;2018\n"
    "PODKATALOG=A;B\n"
    "PUSTEPOLAPRZEKR=1\n"
    "[ZESTAW]\n"
    "A_PITO=PITO_18\n"
    "opis_PITO=Załącznik PIT/O\n"
    "[HELPINDEX]\n"
    "NPL=pit37.chm\n"
    "ZAKDOM=start\n"
    "10_1,140 141=pomoc10\n"
    "[param]\n"
    "FORMATDATY=dd-mm-yyyy\n"
    "[ORIENTACJA]\n"
    "NRP=998\n"
    "[FORMULARZ]\n"
    "[KARTKA]\n"
    "NRSTR=1\n"
    "P1.X=0\n"
    "P1.Y=0\n"
    "SZER=1900\n"
    "WYS=2700\n"
    "*\n"
    "[OBSZAR]\n"
    "P1.X=10\n"
    "P1.Y=20\n"
    "SZER=100\n"
    "WYS=50\n"
    "TYP=2\n"
    "NRKOLORU=0\n"
    "[KRESKA]\n"
    "GR=130\n"
    "P1.X=100\n"
    "P1.Y=100\n"
    "P2.X=50\n"
    "P2.Y=100\n"
    "NRKOLORU=0\n"
    "[Prostokat]\n"
    "RODZAJ=1\n"
    "GR=3\n"
    "P1.X=0\n"
    "P1.Y=0\n"
    "SZER=10\n"
    "WYS=10\n"
    "[NAPIS]\n"
    "NAPIS=Kwota przychodu\n"
    "GR=130\n"
    "NRODPOLA=3\n"
    "NRDOPOLA=5\n"
    "POLA=7..8\n"
    "NRAKAPIT=5\n"
    "[POLE]\n"
    "NRP=25\n"
    "NRTX=-A.1\n"
    "TYPPOLA=1\n"
    "NRKOLORU=0\n"
    "P1.X=100\n"
    "P1.Y=200\n"
    "SZER=300\n"
    "WYS=40\n"
    "WYR=2\n"
    "WSPMARG=20\n"
    "DOKL=2\n"
    "ZAOKR=0.01\n"
    "SYMBOL1=S1\n"
    "SYMBOL2=S2\n"
    "[POLE]\n"
    "NRP=26\n"
    "TYPPOLA=4\n"
    "SKLADDATY=7\n"
    "DLROKU=4\n"
    "[POLE]\n"
    "NRP=27\n"
    "MAXZNAKOW=6\n"
    "PODZ=3-2\n"
    "[POLE]\n"
    "NRP=28\n"
    "TYPPOLA=4\n"
    "SKLADDATY=1\n"
    "[POLE]\n"
    "NRP=29\n"
    "CZYROWNO=1\n"
    "GRKRATKI=2\n"
    "MAXZNAKOW=4\n"
    "P1.X=0\n"
    "P1.Y=0\n"
    "SZER=40\n"
    "WYS=10\n"
    "[PRZELACZNIK]\n"
    "NRP=132\n"
    "NRPRZEL=1\n"
    "TYP=0\n"
    "P1.X=500\n"
    "P1.Y=600\n"
    "SZER=34\n"
    "WYS=30\n"
    "NRAKAPIT=5\n"
    "[PRZELACZNIK]\n"
    "NRP=132\n"
    "NRPRZEL=2\n"
    "TYP=1\n"
    "[RYSUNEK_BIN]\n"
    "NAZWA=logo_qrd_test\n"
    "RODZAJ=255\n"
    "DANE=0102\n"
    "[KOREKTY]\n"
    "[KOREKTA_A4]\n"
    "nazwa=Przesunięcie\n"
    "25=1~2~3~4~1~\n"
    "[NIEZNANA]\n"
    "NRP=999";

class QRDReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QStringList lines = QrdLines(kDefinition);
    ReadQRDSource(&lines, &list, 1);
  }
  void TearDown() override { list.DestroySources(); }
  TSourceElement* At(int i) { return list.GetSource(i); }
  TSourceElementList list;
};

TEST_F(QRDReaderTest, ElementsComeOutByKindInLayerOrder) {
  struct Row {
    const std::type_info& kind;
    const char* symbol;
    int layer;
    const char16_t* layerName;
  };
  // The header; the colour table; the page; the area; the ellipse; the line,
  // the three grid lines of field 29 and the frames of the two check boxes;
  // the text; five fields; two check boxes; four check marks.
  const Row rows[] = {
      {typeid(TSourceData), "", 0, u""},
      {typeid(TSourceColors), "", 0, u""},
      {typeid(TSourceSheet), "", 0, u""},
      {typeid(TSourceBackground), "", 1, u"Tło"},
      {typeid(TSourceEllipse), "", 3, u"Rysunek"},
      {typeid(TSourceLine), "", 3, u"Rysunek"},
      {typeid(TSourceLine), "", 3, u"Rysunek"},
      {typeid(TSourceLine), "", 3, u"Rysunek"},
      {typeid(TSourceLine), "", 3, u"Rysunek"},
      {typeid(TSourceRectangle), "132", 3, u"Rysunek"},
      {typeid(TSourceRectangle), "132", 3, u"Rysunek"},
      {typeid(TSourceText), "", 3, u"Rysunek"},
      {typeid(TSourceField), "25", 2, u"Dane"},
      {typeid(TSourceField), "26", 2, u"Dane"},
      {typeid(TSourceField), "27", 2, u"Dane"},
      {typeid(TSourceField), "28", 2, u"Dane"},
      {typeid(TSourceField), "29", 2, u"Dane"},
      {typeid(TSourceCheckBox), "132", 2, u"Dane"},
      {typeid(TSourceCheckBox), "132", 2, u"Dane"},
      {typeid(TSourceLine), "", 2, u"Dane"},
      {typeid(TSourceLine), "", 2, u"Dane"},
      {typeid(TSourceLine), "", 2, u"Dane"},
      {typeid(TSourceLine), "", 2, u"Dane"},
  };
  ASSERT_EQ(list.Count(), static_cast<int>(std::size(rows)));
  for (int i = 0; i < list.Count(); ++i) {
    SCOPED_TRACE(i);
    const TSourceElement& e = *At(i);
    EXPECT_TRUE(typeid(e) == rows[i].kind);
    EXPECT_EQ(At(i)->Symbol(), QString::fromLatin1(rows[i].symbol));
    EXPECT_EQ(At(i)->LayerId, rows[i].layer);
    EXPECT_EQ(At(i)->LayerName, QString::fromUtf16(rows[i].layerName));
    EXPECT_EQ(At(i)->PageNum, 1);  // the default page
    EXPECT_EQ(At(i)->R(), nullptr);
  }
  EXPECT_EQ(list.ElementBySymbol("999"), nullptr);  // the unknown section did nothing
  EXPECT_EQ(list.ElementBySymbol("998"), nullptr);
}

TEST_F(QRDReaderTest, HeaderKeysFillTheDataElement) {
  const TSourceElement& d = *At(0);
  EXPECT_EQ(d.FormulSymbol, "PIT37_25");
  EXPECT_EQ(d.FormulCaption, QString::fromUtf8("Zeznanie o wysokości osiągniętego dochodu"));
  EXPECT_EQ(d.FormulShortCaption, "PIT-37");
  EXPECT_EQ(d.FormulShortCaption2, "PIT-37 (25)");
  EXPECT_EQ(d.TestVersion, "T1");
  EXPECT_EQ(d.IntVersion, "25");
  EXPECT_EQ(d.ProjectBuild, 7);
  EXPECT_EQ(d.Author, "Orvex");
  EXPECT_EQ(d.Cataloque, "PIT,2018\\A,B");
  EXPECT_TRUE(d.PustePolaPrzekreslone);
  EXPECT_EQ(d.Aliases.Lines(),
            QStringList({"A_PITO=PITO_18", QString::fromUtf8("opis_PITO=Załącznik PIT/O")}));
  EXPECT_EQ(d.HelpFileName, "pit37.chm");
  EXPECT_EQ(d.HelpIndexFileName, "pit37.htm");
  EXPECT_EQ(d.HelpHomeLink, "start");
  EXPECT_EQ(d.HelpIndex.Lines(), QStringList({"10/1=pomoc10", "140=pomoc10", "141=pomoc10"}));
  // The date picture set after the header was stored reaches it as well.
  EXPECT_EQ(d.DateFormat, "dd-mm-yyyy");
  // "[KOREKTA_" opens no section: its block is one correction.
  ASSERT_EQ(d.CorrectList.Count(), 3);
  EXPECT_EQ(d.CorrectList[0], "[KOREKTA_A4]");
  EXPECT_EQ(d.CorrectList[2], "25=1~2~3~4~1~");
  EXPECT_TRUE(d.PictureName.isEmpty());  // "nazwa" of a correction names no picture
  EXPECT_EQ(At(1)->ColorTable, QList<TColor>({255, 65280, 16711680, 12345}));
}

TEST_F(QRDReaderTest, GeometryColoursAndPens) {
  const TSourceElement& sheet = *At(2);
  EXPECT_EQ(sheet.Width(), 1900);
  EXPECT_EQ(sheet.Height(), 2700);
  EXPECT_EQ(sheet.BrushColor, 16777215u);
  // Area look 2 takes colour number 3 for brush and pen; NRKOLORU 0 then
  // keeps the brush already set.
  EXPECT_EQ(At(3)->BrushColor, 16711680u);
  EXPECT_EQ(At(3)->PenColor, 16711680u);
  EXPECT_TRUE(At(3)->isBackround);
  // GR 130 is a dotted pen of width 2; corners given right to left swap.
  const TSourceElement& line = *At(5);
  EXPECT_EQ(line.PenStyle, eps_Dot);
  EXPECT_EQ(line.PenWidth, 2);
  EXPECT_EQ(line.p1(), QPoint(50, 100));
  EXPECT_EQ(line.p2(), QPoint(100, 100));
  EXPECT_EQ(line.PenColor, 255u);  // default line colour: number 1
  EXPECT_EQ(At(4)->PenStyle, eps_Solid);
  EXPECT_EQ(At(4)->PenWidth, 3);
  // In a text GR is the font weight.
  const TSourceElement& text = *At(11);
  EXPECT_EQ(text.FontWeight, 130);
  EXPECT_EQ(text.FontName, "Arial");
  EXPECT_EQ(text.FontColor, 65280u);  // default text colour: number 2
  EXPECT_EQ(text.Caption, "Kwota przychodu");
  // 3..5 from the range, 7 and 8 from the list, the check box of the same
  // paragraph on the same page.
  EXPECT_EQ(text.Fields, QStringList({"3", "4", "5", "7", "8", "132/1"}));
}

TEST_F(QRDReaderTest, FieldKeysAndNormalisation) {
  const TSourceElement& f = *At(12);
  EXPECT_EQ(f.ExtSymbol, "A.1");
  EXPECT_TRUE(f.NoEdit);
  EXPECT_EQ(f.FieldType(), dt_Currency);
  EXPECT_TRUE(f.NullVisible);
  EXPECT_EQ(f.FontColor, 16711680u);  // "[KOLORYDEF]" 2=3: colour number 3
  EXPECT_EQ(f.Decimal, 2);
  EXPECT_DOUBLE_EQ(f.Round, 0.01);
  EXPECT_EQ(f.LinkSymbol, "\"S1\",\"S2\"");
  EXPECT_EQ(f.Align, ea_Right);
  // 100..399 × 200..239, 10 in from both sides and 2 down; right aligned.
  EXPECT_EQ(f.p1(), QPoint(110, 202));
  EXPECT_EQ(f.p2(), QPoint(389, 239));
  EXPECT_EQ(f.LeftMargin, 0);
  EXPECT_EQ(f.RightMargin, 20);
  EXPECT_EQ(f.DateFormat, "dd-mm-yyyy");

  EXPECT_EQ(At(13)->DateFormatVisible, "dd-MM-yyyy");  // SKLADDATY 7
  EXPECT_EQ(At(15)->DateFormatVisible, "yyyy");        // SKLADDATY 1
  const QString mask = QString(3, QChar(1)) + u' ' + QString(2, QChar(1));
  EXPECT_EQ(At(14)->Mask, mask);  // "3-2" over 6 cells
}

TEST_F(QRDReaderTest, CharacterGridLines) {
  // Field 29: 40 wide, 4 cells, grid pen 2: x = a × 40 / 4 − 1.
  const int xs[] = {9, 19, 29};
  for (int a = 0; a < 3; ++a) {
    const TSourceElement& l = *At(6 + a);
    EXPECT_EQ(l.p1(), QPoint(xs[a], 1));
    EXPECT_EQ(l.p2(), QPoint(xs[a], 9));
    EXPECT_EQ(l.PenWidth, 2);
  }
}

TEST_F(QRDReaderTest, CheckBoxesGetFramesAndMarksShownWhenChecked) {
  const TSourceElement& box = *At(17);
  EXPECT_EQ(box.FieldSubType, dst_BoolDepend);  // TYP 0: one of a group
  EXPECT_EQ(box.FieldType(), dt_Boolean);
  EXPECT_EQ(box.p2(), QPoint(533, 633));         // 34 × 30 made square
  EXPECT_EQ(At(18)->FieldSubType, dst_BoolInd);  // TYP 1
  const TSourceElement& frame = *At(9);
  EXPECT_EQ(frame.SubSymbol, "1");
  EXPECT_EQ(frame.p1(), QPoint(499, 599));
  EXPECT_EQ(frame.p2(), QPoint(534, 634));
  EXPECT_EQ(frame.PenWidth, 3);
  EXPECT_EQ(frame.BrushStyle, ebs_Clear);
  const TSourceElement& mark = *At(19);
  EXPECT_EQ(mark.p1(), QPoint(499, 599));
  EXPECT_EQ(mark.p2(), QPoint(534, 634));
  EXPECT_EQ(At(20)->p1(), QPoint(534, 599));
  EXPECT_EQ(At(20)->p2(), QPoint(499, 634));
  EXPECT_EQ(mark.VisibleCondition, QVariant(true));
  EXPECT_EQ(mark.FieldConditionSymbol, "132");
  EXPECT_EQ(mark.FieldConditionSubSymbol, "1");
  EXPECT_TRUE(mark.IsFieldValue);
}

TEST_F(QRDReaderTest, PictureOfUnknownKindIsNotRegistered) {
  EXPECT_EQ(SharedPictureByName("logo_qrd_test"), nullptr);
}

TEST(QRDReaderColours, NumbersBeyondTheTableTakeTheBuiltInColours) {
  const QStringList lines = QrdLines(
      "[KOLORY]\n1=1\n2=2\n3=3\n4=4\n"
      "[POLE]\nNRP=1\nNRKOLORU=12\n[POLE]\nNRP=2\nNRKOLORU=9\n[POLE]\nNRP=3\nNRKOLORU=4");
  TSourceElementList list;
  ReadQRDSource(&lines, &list, 2);
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list.ElementBySymbol("1")->FontColor, 65535u);     // beyond the table: yellow
  EXPECT_EQ(list.ElementBySymbol("2")->FontColor, 16777215u);  // 9: white
  EXPECT_EQ(list.ElementBySymbol("3")->FontColor, 4u);         // from the table
  EXPECT_EQ(list.ElementBySymbol("3")->PageNum, 2);
  list.DestroySources();

  const QStringList bare = QrdLines("[POLE]\nNRP=1\nNRKOLORU=2");
  ReadQRDSource(&bare, &list, 1);
  EXPECT_EQ(list.GetSource(0)->FontColor, 14474460u);  // no "[KOLORY]": built-in 2
  list.DestroySources();
}

TEST(QRDReaderFailures, BadNumberStopsReadingAndKeepsTheListAsItWas) {
  TSourceElementList list;
  const QStringList good = QrdLines("[POLE]\nNRP=1");
  ReadQRDSource(&good, &list, 1);
  ASSERT_EQ(list.Count(), 1);
  const QStringList bad = QrdLines("[POLE]\nNRP=2\n[POLE]\nNRP=3\nP1.X=1O");
  try {
    ReadQRDSource(&bad, &list, 1);
    FAIL() << "no error";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(), "\"1O\" nie jest poprawną liczbą całkowitą");
  }
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.GetSource(0)->Symbol(), "1");
  list.DestroySources();
}

TEST(QRDReaderFailures, HugeCountsAreBounded) {
  TSourceElementList list;
  const QStringList lines = QrdLines(
      "[KOLORY]\n2000000000=5\n[NAPIS]\nNRODPOLA=1\nNRDOPOLA=2000000000\n"
      "[POLE]\nNRP=1\nCZYROWNO=1\nGRKRATKI=1\nMAXZNAKOW=2000000000\nPODZ=99999999999-1");
  ReadQRDSource(&lines, &list, 1);
  int lines_ = 0;
  for (int i = 0; i < list.Count(); ++i)
    lines_ += typeid(*list.GetSource(i)) == typeid(TSourceLine);
  EXPECT_EQ(lines_, 255);
  EXPECT_EQ(list.ElementBySymbol("1")->Mask.size(), 256);
  list.DestroySources();
}

// A document builds one panel per page and computes with positions in
// ints: a page number in the billions, or a position near the int's end,
// stops the reading with a message like a value that is no number.
TEST(QRDReaderFailures, PagesAndPositionsOutOfRangeStopTheReading) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"NRSTR=2000000000", "Wartość \"2000000000\" klucza NRSTR jest poza zakresem od 0 do 999"},
      {"NRSTR=-1", "Wartość \"-1\" klucza NRSTR jest poza zakresem od 0 do 999"},
      {"NRSTR=1000", "Wartość \"1000\" klucza NRSTR jest poza zakresem od 0 do 999"},
      {"P1.X=2147483647",
       "Wartość \"2147483647\" klucza P1.X jest poza zakresem od -100000 do 100000"},
      {"p1.y=-2147483648",
       "Wartość \"-2147483648\" klucza P1.Y jest poza zakresem od -100000 do 100000"},
      {"P2.X=100001", "Wartość \"100001\" klucza P2.X jest poza zakresem od -100000 do 100000"},
      {"P2.Y=$7FFFFFFF",
       "Wartość \"$7FFFFFFF\" klucza P2.Y jest poza zakresem od -100000 do 100000"},
      {"SZER=2147483647",
       "Wartość \"2147483647\" klucza SZER jest poza zakresem od -100000 do 100000"},
      {"WLK=2147483647",
       "Wartość \"2147483647\" klucza WLK jest poza zakresem od -100000 do 100000"},
      {"WYS=2147483647",
       "Wartość \"2147483647\" klucza WYS jest poza zakresem od -100000 do 100000"},
      {"WSPMARG=2147483647",
       "Wartość \"2147483647\" klucza WSPMARG jest poza zakresem od -100000 do 100000"},
      {"GRKRATKI=2147483647",
       "Wartość \"2147483647\" klucza GRKRATKI jest poza zakresem od -100000 do 100000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    TSourceElementList list;
    const QStringList lines = QrdLines("[KARTKA]\nNRSTR=1\n[POLE]\nNRP=1\nP1.X=10\nP1.Y=20\n") +
                              QStringList{QString::fromUtf8(c.line)};
    try {
      ReadQRDSource(&lines, &list, 1);
      ADD_FAILURE() << "read";
    } catch (const vaxo::Exception& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(list.Count(), 0);
  }
  // The far ends of the ranges are read.
  TSourceElementList list;
  const QStringList edge = QrdLines(
      "[POLE]\nNRP=1\nNRSTR=999\nP1.X=-100000\nP1.Y=0\nSZER=100000\nWYS=100000\nWSPMARG=0");
  ReadQRDSource(&edge, &list, 1);
  const TSourceElement* field = list.ElementBySymbol("1");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->PageNum, 999);
  EXPECT_EQ(list.PageCount(), 999);
  EXPECT_EQ(field->p1().x(), -100000 + 10);  // the field's inset of 10
  list.DestroySources();
}

TEST(QRDReaderFailures, RepeatedWideFieldListsStopAtTheDistinctCount) {
  // Four lines naming every field number, and a from-to range after them: a
  // caption can hold each of the 65 535 numbers once, so its list ends there
  // instead of growing by 65 535 entries a line.
  TSourceElementList list;
  const QStringList lines = QrdLines(
      "[NAPIS]\nNAPIS=a\nPOLA=1..65535\nPOLA=1..65535\nPOLA=65535..1\nPOLA=1..65535\n"
      "NRODPOLA=1\nNRDOPOLA=65535\n");
  ReadQRDSource(&lines, &list, 1);
  ASSERT_EQ(list.Count(), 1);
  const TSourceElement* text = list.GetSource(0);
  EXPECT_EQ(text->Fields.size(), 65535);
  EXPECT_EQ(text->Fields.first(), "1");
  EXPECT_EQ(text->Fields.last(), "65535");
  list.DestroySources();
}

TEST(QRDKeys, TableHoldsAllNamesAnyCase) {
  EXPECT_EQ(QRDKeys().Count(), 86);
  EXPECT_EQ(QRDKeys().FindID("[przelacznik]"), 10);
  EXPECT_EQ(QRDKeys().FindID("pustePolaPrzekr"), 98);
  EXPECT_EQ(QRDKeys().FindID("ORIENTACJA"), 0);
}

}  // namespace
}  // namespace app
