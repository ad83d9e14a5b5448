#include "app/layout/elements/simple_elements.h"

#include <gtest/gtest.h>

#include "app/layout/attributes/graphic_attributes.h"
#include "app/layout/canvas/plexo2_scaler.h"
#include "app/layout/elements/shape_elements.h"
#include "app/layout/figures/figure_definitions.h"
#include "element_test_support.h"

namespace app {
namespace {

using test::LoadDesign;
using test::RecordsOf;

class SimpleElementsTest : public test::RecordingTest {};

TEST_F(SimpleElementsTest, ADrawScalesItsFigureIntoItsRectangle) {
  auto design = LoadDesign(QStringLiteral(
      "<GRAPH><FD ID=\"13\"><RC ID=\"50\"><R>0,0,340,340</R></RC></FD>"
      "<PD ID=\"1\"><DW ID=\"14\"><E>13</E><RC>1790,9840,2120,10170</RC><VF>\"1\"</VF></DW>"
      "</PD></GRAPH>"));
  auto* draw = dynamic_cast<TPlexo2Draw*>(design->GetElementByID(14));
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ(draw->VisibleFilter(), QStringLiteral("1"));
  draw->SetText(QStringLiteral("1"));
  draw->Paint(Params);
  const auto rects = RecordsOf<TMetaRectangle>(Meta);
  ASSERT_EQ(rects.size(), 1u);
  // 340 * 330 / 340 = 330 on both axes, the top left moved to (1790, 9840).
  EXPECT_EQ(rects[0]->FPoints, (TPoints{{1790, 9840}, {2120, 10170}}));
  // The design's own figure is left as it was.
  TPaintParams none;
  EXPECT_EQ(design->GetFigureDefinitionByID(13)->GetRect(none, true), (TRect{0, 0, 340, 340}));
}

TEST_F(SimpleElementsTest, AVisibleFilterShowsTheDrawOnlyForItsTexts) {
  struct Case {
    const char* filter;  // null: no filter
    const char* text;
    bool shown;
  };
  const Case cases[] = {{"\"1\"", "1", true},  {"\"1\"", "", false}, {"\"1\"", "0", false},
                        {"\"1\"", "X", false}, {nullptr, "", true},  {nullptr, "X", true},
                        {"a,b", "B", true}};
  for (const Case& c : cases) {
    const QString filter =
        c.filter ? QStringLiteral("<VF>%1</VF>").arg(QString::fromUtf8(c.filter)) : QString();
    auto design = LoadDesign(QStringLiteral("<GRAPH><FD ID=\"13\"><EL><XY>0,0,10,10</XY></EL></FD>"
                                            "<PD ID=\"1\"><DW ID=\"14\"><E>13</E>"
                                            "<RC>0,0,100,100</RC>%1</DW></PD></GRAPH>")
                                 .arg(filter));
    auto* draw = dynamic_cast<TPlexo2Draw*>(design->GetElementByID(14));
    ASSERT_NE(draw, nullptr);
    TPlexo2MetaGraphic meta;
    TPaintParams params;
    params.MetaGraphic = &meta;
    draw->SetText(QString::fromUtf8(c.text));
    draw->Paint(params);
    EXPECT_EQ(RecordsOf<TMetaEllipse>(meta).size(), c.shown ? 1u : 0u)
        << (c.filter ? c.filter : "(none)") << " / " << c.text;
  }
}

TEST_F(SimpleElementsTest, ADrawWithoutElementOrPointsPaintsNothing) {
  auto design = LoadDesign(QStringLiteral(
      "<GRAPH><PD ID=\"1\"><DW ID=\"14\"><E>0</E><RC>0,0,100,100</RC></DW>"
      "<DW ID=\"15\"><E>777</E><RC>0,0,100,100</RC></DW>"
      "<EL ID=\"16\"><XY>0,0,5,5</XY></EL><DW ID=\"17\"><E>16</E><RC>0,0</RC></DW></PD></GRAPH>"));
  for (int id : {14, 15, 17}) {
    auto* draw = dynamic_cast<TPlexo2Draw*>(design->GetElementByID(id));
    ASSERT_NE(draw, nullptr);
    draw->Paint(Params);
    EXPECT_EQ(draw->DupElement(), nullptr) << id;
  }
  EXPECT_EQ(Meta.Count(), 0);
}

TEST_F(SimpleElementsTest, ARepeatPaintsItsElementsAtEveryOffset) {
  struct Case {
    const char* offsets;
    TPoints expected;  // top left corners drawn, in order
  };
  const Case cases[] = {
      {"0,0,19220,0", {{100, 200}, {19320, 200}}},
      {"0,0", {{100, 200}}},
      {"0,0,0,1000,0,2000", {{100, 200}, {100, 1200}, {100, 2200}}},
  };
  for (const Case& c : cases) {
    auto design =
        LoadDesign(QStringLiteral("<GRAPH><PD ID=\"1\"><RC ID=\"5\"><R>100,200,300,400</R></RC>"
                                  "<RT ID=\"6\"><E>5</E><XY>%1</XY></RT></PD></GRAPH>")
                       .arg(QString::fromUtf8(c.offsets)));
    auto* repeat = dynamic_cast<TPlexo2Repeat*>(design->GetElementByID(6));
    ASSERT_NE(repeat, nullptr);
    TPlexo2MetaGraphic meta;
    TPaintParams params;
    params.MetaGraphic = &meta;
    meta.SetDXY({7, 9});
    repeat->Paint(params);
    const auto rects = RecordsOf<TMetaRectangle>(meta);
    ASSERT_EQ(rects.size(), static_cast<size_t>(c.expected.size())) << c.offsets;
    for (size_t i = 0; i < rects.size(); ++i)
      EXPECT_EQ(rects[i]->FPoints.first(), c.expected[static_cast<qsizetype>(i)] + QPoint(7, 9))
          << c.offsets << " copy " << i;
    EXPECT_EQ(meta.DXY(), QPoint(7, 9));
    // The repeat shares the design's element until it is turned or scaled.
    EXPECT_EQ(repeat->GetElements(0), design->GetElementByID(5));
  }
}

TEST_F(SimpleElementsTest, ARepeatsRectangleCoversAllItsElementsAtAllOffsets) {
  auto design = LoadDesign(
      QStringLiteral("<GRAPH><PD ID=\"1\"><RC ID=\"5\"><R>100,200,300,400</R></RC>"
                     "<EL ID=\"7\"><XY>1000,50,1100,90</XY></EL>"
                     "<RT ID=\"6\"><E>5,7,404</E><XY>0,0,0,5000</XY></RT></PD></GRAPH>"));
  auto* repeat = dynamic_cast<TPlexo2Repeat*>(design->GetElementByID(6));
  ASSERT_NE(repeat, nullptr);
  // Three IDs, one of them found nowhere.
  EXPECT_EQ(repeat->ElementCount(), 3);
  EXPECT_EQ(repeat->GetElements(2), nullptr);
  EXPECT_EQ(repeat->ElementByID(7), design->GetElementByID(7));
  TPaintParams none;
  EXPECT_EQ(repeat->GetRect(none, true), (TRect{100, 50, 1100, 5400}));
  // Four corners of each element at each of the two offsets.
  EXPECT_EQ(repeat->GetPoints(none, true, false).size(), 2 * (4 + 4));
  // Moving moves the offsets; scaling makes private copies.
  repeat->MovePosition({10, 0});
  EXPECT_EQ(repeat->XY(), (TPoints{{10, 0}, {10, 5000}}));
  const TPlexo2Scaler half(nullptr, 0.5f, 0.5f);
  repeat->ScaleSize(half);
  EXPECT_TRUE(repeat->DupElem());
  EXPECT_NE(repeat->GetElements(0), design->GetElementByID(5));
  EXPECT_EQ(repeat->XY(), (TPoints{{5, 0}, {5, 2500}}));
  EXPECT_EQ(design->GetElementByID(5)->GetRect(none, true), (TRect{100, 200, 300, 400}));
}

TEST_F(SimpleElementsTest, APlainElementIsHiddenByAnyTextAndColoursCopyTheirAttribute) {
  TPlexo2Ref<TPlexo2Rectangle> rect(new TPlexo2Rectangle());
  rect->SetText(QStringLiteral("x"));
  EXPECT_TRUE(rect->HasState(bgs_hide));
  rect->SetText(QString());
  EXPECT_FALSE(rect->HasState(bgs_hide));

  TPlexo2Ref<TPlexo2Pen> shared(new TPlexo2Pen());
  shared->SetColor(0x123456);
  rect->AddAttribute(shared.get());
  EXPECT_EQ(rect->PenColor(), 0x123456);
  EXPECT_EQ(rect->BrushColor(), 0);
  rect->SetPenColor(0xFF);
  rect->SetBrushColor(0xFF00);
  EXPECT_EQ(rect->PenColor(), 0xFF);
  EXPECT_EQ(rect->BrushColor(), 0xFF00);
  // The shared pen keeps its colour.
  EXPECT_EQ(shared->Color(), 0x123456);
  EXPECT_EQ(rect->AttributeCount(), 2);
}

// A design read from a hostile layout: the reading goes on, with messages.
TPlexo2Ref<TPlexo2FormulDesign> LoadHostileLayout(const QString& graph) {
  TPlexo2Ref<TPlexo2FormulDesign> design(new TPlexo2FormulDesign());
  design->LoadFromStrings({QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><root>") +
                           graph + QStringLiteral("</root>")});
  return design;
}

bool DesignHasMessage(TPlexo2FormulDesign& design, const QString& start) {
  for (const QString& e : design.ErrorsList())
    if (e.startsWith(start)) return true;
  return false;
}

// Repeats and draws that name each other, directly or through the figure
// that holds them, would place each other for ever; each is placed once on
// the way down and the layout gets a message.
TEST_F(SimpleElementsTest, PlacingElementsThatNameEachOtherStopWithAMessage) {
  const QString graph = QStringLiteral(
      "<GRAPH><FD ID=\"20\"><RC ID=\"22\"><R>0,0,10,10</R></RC>"
      "<RT ID=\"21\"><E>20</E><XY>0,0,100,0</XY></RT></FD>"
      "<FD ID=\"30\"><RC ID=\"31\"><R>0,0,10,10</R></RC>"
      "<DW ID=\"32\"><E>30</E><RC>0,0,100,100</RC></DW></FD>"
      "<PD ID=\"1\"><RC ID=\"5\"><R>100,200,300,400</R></RC>"
      "<RT ID=\"6\"><E>7,5</E><XY>0,0</XY></RT><RT ID=\"7\"><E>6</E><XY>0,0</XY></RT>"
      "<RT ID=\"8\"><E>20</E><XY>0,0</XY></RT>"
      "<DW ID=\"9\"><E>30</E><RC>0,0,1000,1000</RC></DW></PD></GRAPH>");
  {
    // 6 draws 7 and the rectangle 5; 7 draws 6 once more, which draws the
    // rectangle but not 7 again: the rectangle twice.
    auto design = LoadHostileLayout(graph);
    ASSERT_TRUE(design->ErrorsList().isEmpty()) << design->ErrorsList().join(u'\n').toStdString();
    auto* six = dynamic_cast<TPlexo2Repeat*>(design->GetElementByID(6));
    ASSERT_NE(six, nullptr);
    TPlexo2MetaGraphic meta;
    TPaintParams params;
    params.MetaGraphic = &meta;
    six->Paint(params);
    EXPECT_EQ(RecordsOf<TMetaRectangle>(meta).size(), 2u);
    auto* draw = dynamic_cast<TPlexo2Draw*>(design->GetElementByID(9));
    ASSERT_NE(draw, nullptr);
    draw->Paint(params);
    EXPECT_TRUE(
        DesignHasMessage(*design, QStringLiteral(u"Elementy rysowane odwołują się do siebie")))
        << design->ErrorsList().join(u'\n').toStdString();
  }
  // Every placing operation ends, on the design's objects and on copies.
  auto design = LoadHostileLayout(graph);
  TPaintParams none;
  for (int id : {6, 7, 8}) {
    SCOPED_TRACE(id);
    auto* repeat = dynamic_cast<TPlexo2Repeat*>(design->GetElementByID(id));
    ASSERT_NE(repeat, nullptr);
    TPlexo2MetaGraphic meta;
    TPaintParams params;
    params.MetaGraphic = &meta;
    repeat->Paint(params);
    repeat->GetRect(none, true);
    repeat->GetPoints(none, true, false);
    repeat->ElementByID(12345);
    repeat->Rotate({0, 0}, 900);
    repeat->ScaleSize(TPlexo2Scaler(nullptr, 0.5f, 0.5f));
    repeat->Paint(params);
  }
}

// A chain of repeats, each drawing the one before: each finds its element
// once, without the whole chain being resolved again for every lookup. At
// this length that would take far longer than any test may run.
TEST_F(SimpleElementsTest, AChainOfRepeatsIsResolvedOnceAndPaintedToABoundedDepth) {
  constexpr int kChain = 3000;
  QString graph = QStringLiteral("<GRAPH><PD ID=\"1\"><RC ID=\"2\"><R>0,0,10,10</R></RC>");
  for (int id = 3; id < 3 + kChain; ++id)
    graph += QStringLiteral("<RT ID=\"%1\"><E>%2</E><XY>0,0</XY></RT>").arg(id).arg(id - 1);
  auto design = LoadHostileLayout(graph + QStringLiteral("</PD></GRAPH>"));
  ASSERT_TRUE(design->ErrorsList().isEmpty());
  for (int id = 3; id < 3 + kChain; ++id) {
    auto* repeat = dynamic_cast<TPlexo2Repeat*>(design->GetElementByID(id));
    ASSERT_NE(repeat, nullptr) << id;
    ASSERT_EQ(repeat->GetElements(0), design->GetElementByID(id - 1)) << id;
  }
  // A short chain draws its rectangle: 5 -> 4 -> 3 -> 2.
  TPlexo2MetaGraphic meta;
  TPaintParams params;
  params.MetaGraphic = &meta;
  dynamic_cast<TPlexo2Repeat*>(design->GetElementByID(5))->Paint(params);
  EXPECT_EQ(RecordsOf<TMetaRectangle>(meta).size(), 1u);
  EXPECT_TRUE(design->ErrorsList().isEmpty());
  // The long one stops deep down, with a message.
  TPlexo2MetaGraphic deep;
  params.MetaGraphic = &deep;
  dynamic_cast<TPlexo2Repeat*>(design->GetElementByID(2 + kChain))->Paint(params);
  EXPECT_EQ(RecordsOf<TMetaRectangle>(deep).size(), 0u);
  EXPECT_TRUE(
      DesignHasMessage(*design, QStringLiteral(u"Elementy rysowane są zagnieżdżone zbyt głęboko")))
      << design->ErrorsList().join(u'\n').toStdString();
}

// Figure definitions nested deeper than any form, read without using up the
// stack: the deep ones are left out with a message.
TEST(LayoutLimitsTest, DeeplyNestedFigureDefinitionsAreCutWithAMessage) {
  constexpr int kDepth = 200000;
  QString graph = QStringLiteral("<GRAPH>");
  graph.reserve(kDepth * 20);
  for (int i = 0; i < kDepth; ++i) graph += QStringLiteral("<FD>");
  for (int i = 0; i < kDepth; ++i) graph += QStringLiteral("</FD>");
  auto design = LoadHostileLayout(graph + QStringLiteral("</GRAPH>"));
  EXPECT_TRUE(
      DesignHasMessage(*design, QStringLiteral(u"Definicje figur są zagnieżdżone zbyt głęboko")))
      << design->ErrorsList().join(u'\n').toStdString();
}

// Positions, sizes and counts past any sheet are refused as a whole key,
// with a message; the element keeps what it had.
TEST(LayoutLimitsTest, PositionsAndCountsOutOfRangeAreRefusedWithAMessage) {
  auto design = LoadHostileLayout(
      QStringLiteral("<GRAPH><PD ID=\"1\"><RC ID=\"5\"><R>100,200,2147483647,400</R></RC>"
                     "<RC ID=\"6\"><R>-1000000,0,1000000,10</R></RC>"
                     "<RT ID=\"7\"><E>6</E><XY>0,0,0,1000001</XY></RT></PD></GRAPH>"));
  const QStringList expected = {
      QStringLiteral(u"Wartość 2147483647 parametru o KeyName=R jest poza zakresem od -1000000 do "
                     u"1000000"),
      QStringLiteral(u"Wartość 1000001 parametru o KeyName=XY jest poza zakresem od -1000000 do "
                     u"1000000"),
  };
  EXPECT_EQ(design->ErrorsList(), expected);
  TPaintParams none;
  EXPECT_EQ(design->GetElementByID(5)->GetRect(none, true), TRect{});
  EXPECT_EQ(design->GetElementByID(6)->GetRect(none, true), (TRect{-1000000, 0, 1000000, 10}));
  auto* repeat = dynamic_cast<TPlexo2Repeat*>(design->GetElementByID(7));
  ASSERT_NE(repeat, nullptr);
  EXPECT_TRUE(repeat->XY().isEmpty());
}

}  // namespace
}  // namespace app
