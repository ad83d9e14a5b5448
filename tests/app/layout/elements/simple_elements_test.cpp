#include "app/layout/elements/simple_elements.h"

#include <gtest/gtest.h>

#include "app/layout/elements/shape_elements.h"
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

}  // namespace
}  // namespace app
