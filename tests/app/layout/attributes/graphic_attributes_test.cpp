#include "app/layout/attributes/graphic_attributes.h"

#include <gtest/gtest.h>

#include "app/layout/canvas/plexo2_scaler.h"
#include "app/layout/metafile/meta_graphic.h"
#include "app/layout/metafile/meta_records.h"

namespace app {
namespace graphic_attributes_test {

struct PenCase {
  const char* name;
  TVariants style;
  TBrushStyle brushStyle;
  bool extended;
  std::uint32_t platformStyle;
};

TEST(PenTest, StylesChooseTheSimpleOrTheExtendedPen) {
  const PenCase cases[] = {
      {"Solid", {QStringLiteral("Solid")}, bsSolid, false, PS_SOLID},
      {"Clear", {QStringLiteral("Clear")}, bsSolid, false, PS_NULL},
      {"Solid+Dash", {QStringLiteral("Solid"), QStringLiteral("Dash")}, bsSolid, false, PS_DASH},
      // Neither solid nor clear: a geometric pen.
      {"Dash", {QStringLiteral("Dash")}, bsSolid, true, PS_DASH | PS_GEOMETRIC},
      // A member after psClear.
      {"Solid+JoinRound",
       {QStringLiteral("Solid"), QStringLiteral("JoinRound")},
       bsSolid,
       true,
       PS_SOLID | PS_JOIN_ROUND | PS_GEOMETRIC},
      {"Solid, hatched", {QStringLiteral("Solid")}, bsCross, true, PS_SOLID | PS_GEOMETRIC},
      // 3 = psSolid (1) + psDash (2).
      {"number 3", {3}, bsSolid, false, PS_DASH},
      {"JoinMitter",
       {QStringLiteral("Solid"), QStringLiteral("JoinMitter")},
       bsSolid,
       true,
       PS_JOIN_MITER | PS_GEOMETRIC},
  };
  for (const PenCase& c : cases) {
    SCOPED_TRACE(c.name);
    TPlexo2Ref<TPlexo2Pen> pen(new TPlexo2Pen());
    EXPECT_TRUE(pen->AddParamValues(QStringLiteral("WIDTH"), {30}));
    EXPECT_TRUE(pen->AddParamValues(QStringLiteral("C"), {0x0000FF}));
    EXPECT_TRUE(pen->AddParamValues(QStringLiteral("STYLE"), c.style));
    pen->SetBrushStyle(c.brushStyle);
    TPaintParams params;
    EXPECT_TRUE(pen->Transform(params));
    EXPECT_TRUE(pen->HasState(bgs_transform));
    ASSERT_EQ(pen->ExtLogPen().has_value(), c.extended);
    ASSERT_EQ(pen->LogPen().has_value(), !c.extended);
    if (c.extended) {
      EXPECT_EQ(pen->ExtLogPen()->elpPenStyle, c.platformStyle);
      EXPECT_EQ(pen->ExtLogPen()->elpWidth, 30u);
      EXPECT_EQ(pen->ExtLogPen()->elpColor, 0x0000FFu);
      EXPECT_EQ(pen->ExtLogPen()->elpBrushStyle, BrushKindOf(c.brushStyle));
    } else {
      EXPECT_EQ(pen->LogPen()->lopnStyle, c.platformStyle);
      EXPECT_EQ(pen->LogPen()->lopnWidth, 30);
    }
  }
}

TEST(PenTest, ParametersAndTheirWrittenForm) {
  TPlexo2Ref<TPlexo2Pen> pen(new TPlexo2Pen());
  // Starting values.
  EXPECT_EQ(pen->Width(), 100);
  EXPECT_EQ(pen->Style(), PenStyleBit(psSolid));
  QString symbol;
  TVariants values;
  bool isNull = false;
  ASSERT_TRUE(pen->GetParamValues(3, symbol, values, isNull));
  EXPECT_TRUE(isNull);  // [psSolid] is not written
  EXPECT_EQ(symbol, QStringLiteral("S"));

  // A second style replaces the first; an unknown name fails but the rest
  // is taken.
  EXPECT_TRUE(pen->AddParamValues(QStringLiteral("S"), {QStringLiteral("Dot")}));
  EXPECT_FALSE(
      pen->AddParamValues(QStringLiteral("S"), {QStringLiteral("Dash"), QStringLiteral("Wavy")}));
  EXPECT_EQ(pen->Style(), PenStyleBit(psDash));
  ASSERT_TRUE(pen->GetParamValues(3, symbol, values, isNull));
  EXPECT_FALSE(isNull);
  EXPECT_EQ(values, TVariants{2});
  EXPECT_FALSE(pen->AddParamValues(QStringLiteral("S"), {}));
  EXPECT_FALSE(pen->AddParamValues(QStringLiteral("BOGUS"), {1}));
  EXPECT_TRUE(pen->AddParamValues(QStringLiteral("ID"), {8}));
  EXPECT_EQ(pen->ID(), 8);

  // Scaling halves the width through the scaler; a transform is due again.
  TPaintParams params;
  pen->Transform(params);
  pen->ScaleSize(TPlexo2Scaler(nullptr, 0.5f, 0.5f));
  EXPECT_EQ(pen->Width(), 50);  // 100 * 50000 / 100000
  EXPECT_FALSE(pen->HasState(bgs_transform));
  pen->ScaleSize(TPlexo2Scaler(nullptr, -1.0f, -1.0f));
  EXPECT_EQ(pen->Width(), 0);  // a negative width becomes 0
}

TEST(BrushTest, StylesByNumberOrNameAndPainting) {
  TPlexo2Ref<TPlexo2Brush> brush(new TPlexo2Brush());
  EXPECT_TRUE(brush->AddParamValues(QStringLiteral("STYLE"), {QStringLiteral("Vartical")}));
  EXPECT_EQ(brush->Style(), bsVertical);
  EXPECT_TRUE(brush->AddParamValues(QStringLiteral("S"), {7}));
  EXPECT_EQ(brush->Style(), bsDiagCross);
  EXPECT_FALSE(brush->AddParamValues(QStringLiteral("S"), {QStringLiteral("Plaid")}));
  EXPECT_FALSE(brush->AddParamValues(QStringLiteral("S"), {9}));
  EXPECT_EQ(brush->Style(), bsDiagCross);
  EXPECT_TRUE(brush->AddParamValues(QStringLiteral("C"), {-2147483643}));  // system colour 5

  TPlexo2MetaGraphic meta;
  TPaintParams params;
  params.MetaGraphic = &meta;
  brush->Paint(params);
  ASSERT_EQ(meta.Count(), 1);
  auto* record = dynamic_cast<TMetaUseBrush*>(meta.Records(0));
  ASSERT_NE(record, nullptr);
  // The window colour of the classic desktop is white.
  EXPECT_EQ(record->RBrush, (TLogBrush{BS_HATCHED, 0xFFFFFF, HS_DIAGCROSS}));

  brush->SetStyle(bsSolid);
  QString symbol;
  TVariants values;
  bool isNull = false;
  ASSERT_TRUE(brush->GetParamValues(2, symbol, values, isNull));
  EXPECT_TRUE(isNull);
}

TEST(FontTest, NamesWeightsAndStyles) {
  TPlexo2Ref<TPlexo2Font> font(new TPlexo2Font());
  EXPECT_EQ(font->FontName(), QStringLiteral("Arial"));
  font->SetFontName(QStringLiteral("Arial CE"));
  EXPECT_EQ(font->FontName(), QStringLiteral("Arial"));
  font->SetFontName(QStringLiteral("Times ce"));
  EXPECT_EQ(font->FontName(), QStringLiteral("Times ce"));

  const std::pair<int, int> weights[] = {
      {0, 100}, {700, 700}, {33468, 700} /* 33468 - 32768 */, {1000, 100}, {-33168, 400}};
  for (const auto& [stored, read] : weights) {
    font->SetWeight(stored);
    EXPECT_EQ(font->Weight(), read) << stored;
  }

  QString symbol;
  TVariants values;
  bool isNull = false;
  ASSERT_TRUE(font->GetParamValues(3, symbol, values, isNull));
  EXPECT_TRUE(isNull);  // no styles, nothing written
  // Styles read twice add up.
  EXPECT_TRUE(font->AddParamValues(QStringLiteral("STYLE"), {QStringLiteral("Bold")}));
  EXPECT_TRUE(font->AddParamValues(QStringLiteral("S"), {QStringLiteral("U"), 3}));
  EXPECT_EQ(font->Style(),
            FontStyleBit(fsBold) | FontStyleBit(fsUnderline) | FontStyleBit(fsStrikeOut));
  ASSERT_TRUE(font->GetParamValues(3, symbol, values, isNull));
  EXPECT_FALSE(isNull);
  // Written by name, so that they read back the same.
  EXPECT_EQ(values, (TVariants{QStringLiteral("B"), QStringLiteral("U"), QStringLiteral("SO")}));
  TPlexo2Ref<TPlexo2Font> again(new TPlexo2Font());
  EXPECT_TRUE(again->AddParamValues(symbol, values));
  EXPECT_EQ(again->Style(), font->Style());
}

TEST(LayerTest, SymbolCaptionAndTheLayerSwitch) {
  TPlexo2Ref<TPlexo2Layer> layer(new TPlexo2Layer());
  EXPECT_TRUE(layer->AddParamValues(QStringLiteral("SYMBOL"), {QStringLiteral("dt")}));
  EXPECT_TRUE(layer->AddParamValues(QStringLiteral("CP"), {QStringLiteral("Dane")}));
  EXPECT_FALSE(layer->AddParamValues(QStringLiteral("ID"), {3}));
  EXPECT_FALSE(layer->AddParamValues(QStringLiteral("S"), {}));
  TPlexo2Ref<TPlexo2BasicGraph> copy(layer->GetDuplicate(true));
  auto* c = dynamic_cast<TPlexo2Layer*>(copy.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Symbol(), QStringLiteral("dt"));
  EXPECT_EQ(c->Caption(), QStringLiteral("Dane"));

  TPlexo2MetaGraphic meta;
  TPaintParams params;
  params.MetaGraphic = &meta;
  layer->Paint(params);
  ASSERT_EQ(meta.Count(), 1);
  auto* record = dynamic_cast<TMetaUseLayer*>(meta.Records(0));
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->FSymbol, QStringLiteral("dt"));
}

TEST(InternalFontTest, TheLogoFaceTakesTheDefaultCharacterSet) {
  TPlexo2Ref<TPlexo2InternalFont> font(new TPlexo2InternalFont());
  TLogFont logo;
  logo.lfFaceName = QStringLiteral("Orvex Logo");
  logo.lfCharSet = 238;
  font->SetLogFont(logo);
  EXPECT_EQ(font->LogFont().lfCharSet, 1);
  TLogFont arial;
  arial.lfFaceName = QStringLiteral("Arial");
  arial.lfCharSet = 238;
  font->SetLogFont(arial);
  EXPECT_EQ(font->LogFont().lfCharSet, 238);
}

TEST(DecimalTailTest, TheTailAfterTheDecimalSeparator) {
  const QList<QChar> commaColon{u',', u':'};
  EXPECT_EQ(DecimalTail(QStringLiteral("Razem 1 234,56"), commaColon), QStringLiteral("56"));
  EXPECT_EQ(DecimalTail(QStringLiteral("123"), commaColon), QString());
  EXPECT_EQ(DecimalTail(QStringLiteral("12  34"), {u','}), QStringLiteral("34"));
  EXPECT_EQ(DecimalTail(QStringLiteral("kwota 12,5x"), commaColon), QString());
  EXPECT_EQ(DecimalTail(QStringLiteral("12,5"), {}), QString());
  EXPECT_EQ(DecimalSeparatorPos(QStringLiteral("12,5"), QChar(0)), 0);
  EXPECT_EQ(DecimalSeparatorPos(QStringLiteral("12,"), u','), 3);
  EXPECT_EQ(DecimalSeparatorPos(QStringLiteral("   "), u','), 0);
}

}  // namespace graphic_attributes_test
}  // namespace app
