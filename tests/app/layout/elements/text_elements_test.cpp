#include "app/layout/elements/text_elements.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <numeric>

#include "app/layout/attributes/graphic_attributes.h"
#include "app/layout/documents/vcl_formuls.h"
#include "app/layout/figures/figure_definitions.h"
#include "app/layout/true_type_advances.h"
#include "element_test_support.h"

namespace app {
namespace {

using test::LoadDesign;
using test::RecordsOf;
using test::TrueTypeAdvances;

const TrueTypeAdvances& LiberationSans() {
  static const TrueTypeAdvances font = [] {
    QFile file(test::FontFile(QStringLiteral("Liberation Sans:style=Regular")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return TrueTypeAdvances(file.readAll());
  }();
  return font;
}

// The em size of a font asked for by its cell height.
int EmOfCell(int cell) {
  const TrueTypeAdvances& f = LiberationSans();
  return static_cast<int>(
      std::lround(static_cast<double>(cell) * f.UnitsPerEm / (f.WinAscent + f.WinDescent)));
}

int NaturalAverage(int em) {
  const TrueTypeAdvances& f = LiberationSans();
  return static_cast<int>(
      std::floor(static_cast<double>(f.AverageWidth) * em / f.UnitsPerEm + 0.5));
}

// The width of a character in a font of em size `em` whose average width
// is set to `width` (0: natural).
int WidthAt(char16_t ch, int em, int width) {
  const TrueTypeAdvances& f = LiberationSans();
  if (width == 0) return test::AdvanceAt(f, ch, em);
  const double scale = static_cast<double>(width) / NaturalAverage(em);
  return static_cast<int>(
      std::floor(static_cast<double>(f.AdvanceOf(ch)) * em / f.UnitsPerEm * scale + 0.5));
}

int TextWidthAt(const QString& text, int em, int width) {
  int sum = 0;
  for (QChar c : text) sum += WidthAt(c.unicode(), em, width);
  return sum;
}

// The condensing of a memo: the first guess, then one unit less at least
// per round until the text fits.
int CondensedWidth(const QString& text, int em, int maxW) {
  int width = NaturalAverage(em);
  int tw = std::max(1, TextWidthAt(text, em, width));
  if (maxW < tw) width = static_cast<int>(static_cast<double>(maxW) / tw * width);
  tw = std::max(1, TextWidthAt(text, em, width));
  while (maxW < tw && width > 1) {
    width =
        std::max(1, std::min(static_cast<int>(static_cast<double>(maxW) / tw * width), width - 1));
    tw = std::max(1, TextWidthAt(text, em, width));
  }
  return width;
}

const QString kFont = QStringLiteral("<FN ID=\"2\"><C>0</C><N>Arial</N></FN>");

class TextElementsTest : public test::RecordingTest {
 protected:
  template <typename Element>
  Element* Load(const QString& elements, int id) {
    Design = LoadDesign(QStringLiteral("<GRAPH><PD ID=\"1\">") + kFont + elements +
                        QStringLiteral("</PD></GRAPH>"));
    auto* element = dynamic_cast<Element*>(Design->GetElementByID(id));
    EXPECT_NE(element, nullptr);
    return element;
  }
  const TLogFont& InternalFont(TPlexo2GraphicElement* element) {
    auto* internal = dynamic_cast<TPlexo2InternalFont*>(
        element->AttributeByClass(&TPlexo2InternalFont::StaticClass()));
    EXPECT_NE(internal, nullptr);
    static const TLogFont none;
    return internal ? internal->LogFont() : none;
  }
  TPlexo2Ref<TPlexo2FormulDesign> Design;
};

int Sum(const TIntegers& values) { return std::accumulate(values.begin(), values.end(), 0); }

TEST_F(TextElementsTest, ALabelSpansItsBoxExactly) {
  auto* label = Load<TPlexo2LabelElement>(
      QStringLiteral("<LL ID=\"5\"><R>410,68,1930,477</R><TX>\"CRP KEP\"</TX><AE>0</AE></LL>"), 5);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetText(), QStringLiteral("CRP KEP"));
  // Without a canvas nothing can be measured: the layout waits.
  TPaintParams noCanvas;
  EXPECT_FALSE(label->Transform(noCanvas));
  EXPECT_FALSE(label->HasState(bgs_transform));
  label->Paint(Params);
  // The cell height 477 - 68 + 1 and the natural width.
  EXPECT_EQ(InternalFont(label).lfHeight, 410);
  EXPECT_EQ(InternalFont(label).lfWidth, 0);
  const auto texts = RecordsOf<TMetaTextOut>(Meta);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->FX, 410);
  EXPECT_EQ(texts[0]->FY, 68);
  ASSERT_EQ(texts[0]->FTabPitch.size(), 8);
  EXPECT_EQ(texts[0]->FTabPitch.last(), 0);
  // 1930 - 410 + 1.
  EXPECT_EQ(Sum(texts[0]->FTabPitch), 1521);
  // The fitted advances differ from each other's natural proportions by
  // the spread units only: no advance strays more than one unit from its
  // share of the box.
  const int em = EmOfCell(410);
  const int natural = TextWidthAt(QStringLiteral("CRP KEP"), em, 0);
  for (int i = 0; i < 7; ++i) {
    const double share = 1521.0 * WidthAt(QStringLiteral("CRP KEP")[i].unicode(), em, 0) / natural;
    EXPECT_NEAR(texts[0]->FTabPitch[i], share, share * 0.05 + 2) << i;
  }
}

TEST_F(TextElementsTest, ANarrowTextIsWidenedToItsBoxAndAnEmptyOneDrawsNothing) {
  auto* label =
      Load<TPlexo2LabelElement>(QStringLiteral("<LL ID=\"5\"><R>0,0,5000,409</R><TX>AB</TX></LL>"
                                               "<LL ID=\"6\"><R>0,0,5000,409</R></LL>"),
                                5);
  ASSERT_NE(label, nullptr);
  label->Paint(Params);
  ASSERT_EQ(RecordsOf<TMetaTextOut>(Meta).size(), 1u);
  const TIntegers pitch = RecordsOf<TMetaTextOut>(Meta)[0]->FTabPitch;
  ASSERT_EQ(pitch.size(), 3);
  // 5000 - 0 + 1, far wider than the two letters at their natural width.
  EXPECT_EQ(Sum(pitch), 5001);
  EXPECT_GT(pitch[0], 4 * WidthAt(u'A', EmOfCell(410), 0));
  Design->GetElementByID(6)->Paint(Params);
  EXPECT_EQ(RecordsOf<TMetaTextOut>(Meta).size(), 1u);
}

TEST_F(TextElementsTest, AHiddenTextDrawsNothing) {
  auto* label = Load<TPlexo2LabelElement>(
      QStringLiteral("<LL ID=\"5\"><R>0,0,5000,409</R><TX>A</TX><HF>\"!!X,!!x\"</HF></LL>"), 5);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->HideFilter(), QStringLiteral("!!X,!!x"));
  label->SetText(QStringLiteral("!!X"));
  EXPECT_TRUE(label->HasState(bgs_hide));
  label->Paint(Params);
  EXPECT_EQ(RecordsOf<TMetaTextOut>(Meta).size(), 0u);
  label->SetText(QStringLiteral("B"));
  label->Paint(Params);
  EXPECT_EQ(RecordsOf<TMetaTextOut>(Meta).size(), 1u);
}

TEST_F(TextElementsTest, MemoTextsFitTheirBoxes) {
  // The box is 500 units high: a cell of 500, em size from the font.
  const int em = EmOfCell(500);
  struct Case {
    QString text;
    int right;  // the box's right edge; it starts at 0
    bool condensed;
  };
  const Case cases[] = {
      {QStringLiteral("Zeznanie"), 9999, false},
      {QStringLiteral("Zeznanie roczne PIT-37"), 2999, true},
      {QStringLiteral("Zeznanie roczne PIT-37 za rok podatkowy 2018"), 4999, true},
  };
  for (const Case& c : cases) {
    auto* memo = Load<TPlexo2MemoElement>(
        QStringLiteral("<ML ID=\"5\"><R>0,0,%1,499</R><TX>\"%2\"</TX></ML>")
            .arg(c.right)
            .arg(c.text),
        5);
    ASSERT_NE(memo, nullptr);
    TPlexo2MetaGraphic meta;
    TPaintParams params;
    params.MetaGraphic = &meta;
    params.SetCanvas(Canvas.get());
    memo->Paint(params);
    const int w = c.right + 1;
    const int width = c.condensed ? CondensedWidth(c.text, em, w) : NaturalAverage(em);
    EXPECT_EQ(InternalFont(memo).lfHeight, 500) << c.text.toStdString();
    EXPECT_EQ(InternalFont(memo).lfWidth, width) << c.text.toStdString();
    EXPECT_EQ(width < NaturalAverage(em), c.condensed) << c.text.toStdString();
    const auto texts = RecordsOf<TMetaTextOut>(meta);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->FX, 0);
    TIntegers expected;
    for (QChar ch : c.text) expected.append(WidthAt(ch.unicode(), em, width));
    expected.append(0);
    EXPECT_EQ(texts[0]->FTabPitch, expected) << c.text.toStdString();
    EXPECT_LE(Sum(texts[0]->FTabPitch), w) << c.text.toStdString();
  }
}

TEST_F(TextElementsTest, AMemoOfMoreLinesThanDesignedSharesTheBoxHeight) {
  auto* memo = Load<TPlexo2MemoElement>(
      QStringLiteral("<ML ID=\"5\"><R>0,0,9999,1499</R><LC>1</LC></ML>"), 5);
  ASSERT_NE(memo, nullptr);
  memo->SetText(QStringLiteral("Pierwsza\r\nDruga\nTrzecia"));
  ASSERT_EQ(memo->LineCount(), 3);
  memo->Paint(Params);
  // A third of 1500 per line and a font a third as high.
  EXPECT_EQ(InternalFont(memo).lfHeight, 500);
  const auto texts = RecordsOf<TMetaTextOut>(Meta);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0]->FY, 0);
  EXPECT_EQ(texts[1]->FY, 500);
  EXPECT_EQ(texts[2]->FY, 1000);
  EXPECT_EQ(texts[1]->FText, QStringLiteral("Druga"));
  EXPECT_EQ(texts[2]->FTabPitch.size(), 8);
}

TEST_F(TextElementsTest, AnEmptyMemoRecordsNoText) {
  auto* memo = Load<TPlexo2MemoElement>(QStringLiteral("<ML ID=\"5\"><R>0,0,9999,499</R></ML>"), 5);
  ASSERT_NE(memo, nullptr);
  memo->Paint(Params);
  EXPECT_EQ(RecordsOf<TMetaTextOut>(Meta).size(), 0u);
  EXPECT_EQ(memo->GetLinePosition(0), QPoint(0, 0));
  EXPECT_TRUE(memo->GetArrayPitch(0).isEmpty());
}

TEST_F(TextElementsTest, ADecimalMemoEndsTheIntegerPartAtTheRightMargin) {
  const int em = EmOfCell(500);
  auto* memo = Load<TPlexo2MemoElement>(
      QStringLiteral("<ML ID=\"5\"><R>0,0,9999,499</R><AL>Decimal</AL><MGR>677</MGR>"
                     "<DC>\",\"</DC><TX>\"1 234,56\"</TX></ML>"),
      5);
  ASSERT_NE(memo, nullptr);
  memo->Paint(Params);
  auto texts = RecordsOf<TMetaTextOut>(Meta);
  ASSERT_EQ(texts.size(), 1u);
  const int integerPart = TextWidthAt(QStringLiteral("1 234,"), em, 0);
  // The comma ends 677 units left of the box's right edge (10000 wide).
  EXPECT_EQ(texts[0]->FX, 10000 - 677 - integerPart);
  EXPECT_EQ(texts[0]->FX + Sum(texts[0]->FTabPitch.mid(0, 6)), 10000 - 677);
  // A copy (as a corrected field is painted) aligns the same way, at the
  // same decimal character (one no program default has, to tell).
  memo->SetDecimalChar(u'#');
  TPlexo2Ref<TPlexo2BasicGraph> copy(memo->GetDuplicate(true));
  auto* copied = dynamic_cast<TPlexo2MemoElement*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->DecimalChar(), QChar(u'#'));
  memo->SetDecimalChar(u',');
  EXPECT_EQ(copied->GetAlign(), ata_Decimal);
  EXPECT_EQ(copied->GetMargin(mRight), 677);
  EXPECT_EQ(copied->GetText(), QStringLiteral("1 234,56"));

  // Over several lines the same memo is right-aligned.
  memo->SetText(QStringLiteral("1,5\r\n22,75"));
  TPlexo2MetaGraphic meta;
  TPaintParams params;
  params.MetaGraphic = &meta;
  params.SetCanvas(Canvas.get());
  memo->Paint(params);
  texts = RecordsOf<TMetaTextOut>(meta);
  ASSERT_EQ(texts.size(), 2u);
  // Two lines in a box designed for one: a font half as high.
  const int half = EmOfCell(250);
  EXPECT_EQ(texts[0]->FX, 10000 - 677 - TextWidthAt(QStringLiteral("1,5"), half, 0));
  EXPECT_EQ(texts[1]->FX, 10000 - 677 - TextWidthAt(QStringLiteral("22,75"), half, 0));
}

TEST_F(TextElementsTest, AJustifiedMemoWidensEveryLineButTheLastAtItsBlanks) {
  auto* memo = Load<TPlexo2MemoElement>(
      QStringLiteral("<ML ID=\"5\"><R>0,0,9999,999</R><LC>2</LC><AL>Justify</AL>"
                     "<MGL>100</MGL><MGR>200</MGR><MGLT>MarginFixed</MGLT><MGRT>MFX</MGRT></ML>"),
      5);
  ASSERT_NE(memo, nullptr);
  memo->SetText(QStringLiteral("ab cd\r\nabcd\r\nef gh"));
  memo->Paint(Params);
  const auto texts = RecordsOf<TMetaTextOut>(Meta);
  ASSERT_EQ(texts.size(), 3u);
  // Three lines in a box for two: lines of 500 * 2 / 3 = 333.3 units and
  // a font of trunc(2 / 3 * 500) = 333.
  const int lineEm = EmOfCell(333);
  EXPECT_EQ(texts[0]->FX, 100);
  EXPECT_EQ(Sum(texts[0]->FTabPitch), 10000 - 100 - 200);
  // Only the blank took the extra width.
  for (int i : {0, 1, 3, 4})
    EXPECT_EQ(texts[0]->FTabPitch[i], WidthAt(QStringLiteral("ab cd")[i].unicode(), lineEm, 0));
  // A line without blanks or punctuation stays as it is, and so does the
  // last line.
  EXPECT_EQ(Sum(texts[1]->FTabPitch), TextWidthAt(QStringLiteral("abcd"), lineEm, 0));
  EXPECT_EQ(Sum(texts[2]->FTabPitch), TextWidthAt(QStringLiteral("ef gh"), lineEm, 0));
  EXPECT_EQ(texts[1]->FY, 333);
  EXPECT_EQ(texts[2]->FY, 667);
}

TEST_F(TextElementsTest, AMemoTextFromTheDocumentKeepsAFinalBreak) {
  auto* memo = Load<TPlexo2MemoElement>(
      QStringLiteral("<ML ID=\"5\"><R>0,0,9999,499</R><TX>\"a\r\n\"</TX></ML>"), 5);
  ASSERT_NE(memo, nullptr);
  EXPECT_EQ(memo->LineCount(), 1);
  memo->SetText(QStringLiteral("b\r\n"));
  EXPECT_EQ(memo->LineCount(), 2);
  EXPECT_EQ(memo->GetText(), QStringLiteral("b\r\n"));
}

TEST_F(TextElementsTest, CellLabelsPutOneCharacterInEachCell) {
  QString cells = QStringLiteral("552,440");
  for (int i = 0; i < 11; ++i) cells += QStringLiteral(",%1,1000").arg(i * 600);
  struct Case {
    const char* align;
    int firstFilled;  // position of the first character
  };
  for (const Case& c : {Case{"Right", 6}, Case{"Left", 0}, Case{"2", 3}}) {
    auto* cell = Load<TPlexo2CellLabelElement>(
        QStringLiteral("<CL ID=\"5\"><XY>%1</XY><TX>12345</TX><AL>%2</AL></CL>")
            .arg(cells, QString::fromUtf8(c.align)),
        5);
    ASSERT_NE(cell, nullptr);
    cell->Paint(Params);
    EXPECT_EQ(InternalFont(cell).lfHeight, 440);
    const auto& positions = cell->Positions();
    ASSERT_EQ(positions.size(), 11u);
    for (int i = 0; i < 11; ++i) {
      const bool filled = i >= c.firstFilled && i < c.firstFilled + 5;
      EXPECT_EQ(positions[static_cast<size_t>(i)].Char,
                filled ? static_cast<char16_t>(u'1' + i - c.firstFilled) : char16_t(0))
          << c.align << " " << i;
    }
  }
}

TEST_F(TextElementsTest, ALongTextSqueezesIntoTheFirstRowOrIsCutOnSeveralRows) {
  auto* oneRow = Load<TPlexo2CellLabelElement>(
      QStringLiteral("<CL ID=\"5\"><XY>552,440,0,0,552,0,1104,0,1656,0,2208,0</XY>"
                     "<TX>ABCDEFGHIJ</TX></CL>"),
      5);
  ASSERT_NE(oneRow, nullptr);
  EXPECT_FALSE(oneRow->Truncate());
  oneRow->Paint(Params);
  ASSERT_EQ(oneRow->Positions().size(), 10u);
  // Half the cell pitch: 552 * 5 / 10.
  const TIntegers pitch = oneRow->GetArrayPitch(0);
  for (int i = 0; i < 10; ++i) {
    const TRCellPosition& p = oneRow->Positions()[static_cast<size_t>(i)];
    EXPECT_EQ(p.Char, static_cast<char16_t>(u'A' + i));
    EXPECT_EQ(p.XY.y(), 0);
    EXPECT_EQ(p.XY.x(), i * 276 + (276 - pitch[i]) / 2) << i;
  }
  EXPECT_EQ(RecordsOf<TMetaTextOut>(Meta).size(), 10u);

  auto* twoRows = Load<TPlexo2CellLabelElement>(
      QStringLiteral("<CL ID=\"6\"><XY>552,440,0,0,552,0,1104,0,0,600,552,600</XY>"
                     "<TX>ABCDEFGHIJ</TX></CL>"),
      6);
  ASSERT_NE(twoRows, nullptr);
  EXPECT_TRUE(twoRows->Truncate());
  twoRows->Paint(Params);
  ASSERT_EQ(twoRows->Positions().size(), 5u);
  EXPECT_EQ(twoRows->Positions()[3].Char, u'D');
  EXPECT_EQ(twoRows->Positions()[3].XY.y(), 600);
  // A copy (as a corrected field is painted) keeps cutting the text.
  TPlexo2Ref<TPlexo2BasicGraph> copy(twoRows->GetDuplicate(true));
  auto* copied = dynamic_cast<TPlexo2CellLabelElement*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->Truncate());
  EXPECT_EQ(copied->GetMaxChars(), 5);
  EXPECT_EQ(copied->GetText(), QStringLiteral("ABCDEFGHIJ"));
}

TEST_F(TextElementsTest, TheProgramsFooterReplacesTheMakersCreditLine) {
  const TPlexo2MakerTexts saved = Plexo2MakerTexts();
  SetPlexo2MakerTexts(
      {QStringLiteral("www.example.pl"), QStringLiteral("Layout: Maker"), QStringLiteral("Maker")});
  const QString footer = QStringLiteral("Wydruk z programu Vaxo2018NG");
  TPlexo2VCLFormuls component;
  component.SetFooterText(footer);
  Load<TPlexo2LabelElement>(
      QStringLiteral("<LL ID=\"5\"><R>1000,100,2999,409</R><TX>Maker</TX></LL>"
                     "<LL ID=\"6\"><R>1000,500,2999,809</R><TX>www.example.pl</TX></LL>"
                     "<LL ID=\"7\"><R>15000,900,16999,1209</R><TX>Maker</TX></LL>"
                     "<LL ID=\"8\"><R>1000,1300,2999,1609</R><TX>Other</TX></LL>"),
      5);
  auto* page = dynamic_cast<TPlexo2PageDef*>(Design->GetPageDefinition(0));
  ASSERT_NE(page, nullptr);
  page->AddParamValues(QStringLiteral("R"), {0, 0, 21000, 29700});
  page->Transform(Params);
  // The growth is measured with the font selected at that moment.
  TLogFont arial;
  arial.lfHeight = -400;
  arial.lfFaceName = QStringLiteral("Arial");
  Canvas->UseLogFont(arial);
  const int growth =
      static_cast<int>(std::lround(static_cast<double>(TextWidthAt(footer, 400, 0)) /
                                   TextWidthAt(QStringLiteral("Maker"), 400, 0) * 2000)) -
      2000;
  auto* credit = dynamic_cast<TPlexo2LabelElement*>(Design->GetElementByID(5));
  credit->Paint(Params);
  EXPECT_EQ(credit->GetText(), footer);
  EXPECT_EQ(credit->XY()[1].x(), 2999 + growth);
  auto texts = RecordsOf<TMetaTextOut>(Meta);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(Sum(texts[0]->FTabPitch), 2000 + growth);

  // The web-address line disappears; another text stays as it is.
  Design->GetElementByID(6)->Paint(Params);
  EXPECT_EQ(RecordsOf<TMetaTextOut>(Meta).size(), 1u);
  Design->GetElementByID(8)->Paint(Params);
  ASSERT_EQ(RecordsOf<TMetaTextOut>(Meta).size(), 2u);
  EXPECT_EQ(RecordsOf<TMetaTextOut>(Meta)[1]->FText, QStringLiteral("Other"));

  // Never wider than 135 mm, and moved left to stay on the page.
  Canvas->UseLogFont(arial);
  auto* far = dynamic_cast<TPlexo2LabelElement*>(Design->GetElementByID(7));
  far->Paint(Params);
  ASSERT_GT(15000 + growth, 21000);
  const int right = std::min(16999 + growth, 15000 + 13500);
  EXPECT_EQ(far->XY()[0].x(), 15000 - (right - 21000));
  EXPECT_EQ(far->XY()[1].x(), 21000);
  SetPlexo2MakerTexts(saved);
}

}  // namespace
}  // namespace app
