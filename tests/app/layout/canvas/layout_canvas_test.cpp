#include "app/layout/canvas/layout_canvas.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QProcess>
#include <cmath>
#include <map>

#include "app/layout/true_type_advances.h"

namespace app {
namespace {

using test::FontFile;
using test::TrueTypeAdvances;

class LayoutCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
        << "The font Liberation Sans is missing: install the package fonts-liberation2 "
           "(scripts/ensure-deps.sh lists it); the layout engine measures Arial with it.";
    Image = QImage(400, 400, QImage::Format_RGB32);
    Image.fill(Qt::white);
    Painter = std::make_unique<QPainter>(&Image);
    Canvas = std::make_unique<TPlexo2CustomCanvas>(Painter.get());
  }
  void TearDown() override {
    Canvas.reset();
    if (Painter) Painter->end();
  }
  void UseArial(int height) {
    TLogFont font;
    font.lfHeight = height;
    font.lfFaceName = QStringLiteral("Arial");
    Canvas->UseLogFont(font);
  }

  QImage Image;
  std::unique_ptr<QPainter> Painter;
  std::unique_ptr<TPlexo2CustomCanvas> Canvas;
};

TEST_F(LayoutCanvasTest, WidthsAreTheFontsOwnAdvancesRoundedPerCharacter) {
  const QString path = FontFile(QStringLiteral("Liberation Sans:style=Regular"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "cannot read " << path.toStdString();
  const TrueTypeAdvances font(file.readAll());
  ASSERT_EQ(font.UnitsPerEm, 2048);

  const QString texts[] = {QStringLiteral("Zeznanie roczne PIT-37"),
                           QStringLiteral("0123456789,00"),
                           QStringLiteral("Wypełnia podatnik: ŻÓŁĆ")};
  for (int size : {12, 100, 353, 1000, 1024}) {
    UseArial(-size);
    for (const QString& text : texts) {
      // Each advance in font units scaled to the em size, to the nearest
      // unit with halves up: (2 * advance * size + em) div (2 * em).
      int expected = 0;
      for (QChar c : text)
        expected +=
            (2 * font.AdvanceOf(c.unicode()) * size + font.UnitsPerEm) / (2 * font.UnitsPerEm);
      EXPECT_EQ(Canvas->TextWidth(text), expected) << text.toStdString() << " at " << size;
      int cached = 0;
      for (QChar c : text) cached += Canvas->GetFontWidth(c.unicode(), text);
      EXPECT_EQ(cached, expected) << text.toStdString() << " at " << size;
    }
  }
  // Known values: "0" is 1139 units wide; at 1024 that is 569.5 -> 570.
  UseArial(-1024);
  EXPECT_EQ(Canvas->TextWidth(QStringLiteral("0")), 570);
  // Liberation Sans's Windows cell is 1854 + 434 units: 927 + 217 at 1024.
  EXPECT_EQ(Canvas->TextHeight(QStringLiteral("0")), 927 + 217);
}

TEST_F(LayoutCanvasTest, AFontWidthCondensesEveryCharacterByTheSameFactor) {
  const QString path = FontFile(QStringLiteral("Liberation Sans:style=Regular"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "cannot read " << path.toStdString();
  const TrueTypeAdvances font(file.readAll());
  // At an em of 1000 the natural average width is xAvgCharWidth scaled.
  const int natural = (2 * font.AverageWidth * 1000 + font.UnitsPerEm) / (2 * font.UnitsPerEm);
  UseArial(-1000);
  EXPECT_EQ(Canvas->GetTextMetrics().tmAveCharWidth, natural);
  for (int width : {natural / 2, natural, natural * 3 / 2}) {
    TLogFont condensed;
    condensed.lfHeight = -1000;
    condensed.lfWidth = width;
    condensed.lfFaceName = QStringLiteral("Arial");
    Canvas->UseLogFont(condensed);
    EXPECT_EQ(Canvas->GetTextMetrics().tmAveCharWidth, width);
    const QString text = QStringLiteral("Zeznanie PIT-37");
    int expected = 0;
    for (QChar c : text)
      expected += static_cast<int>(std::floor(static_cast<double>(font.AdvanceOf(c.unicode())) *
                                                  1000 / font.UnitsPerEm * width / natural +
                                              0.5));
    EXPECT_EQ(Canvas->TextWidth(text), expected) << width;
  }
}

TEST_F(LayoutCanvasTest, CachesAskTheDeviceOncePerRangeOrCharacter) {
  UseArial(-100);
  EXPECT_EQ(Canvas->FontsWidths(), nullptr);  // created on first use
  Canvas->GetFontWidth(u'A', QStringLiteral("ŁŻ"));
  TFontsWidths* widths = Canvas->FontsWidths();
  ASSERT_NE(widths, nullptr);
  // Only characters of 256 and above: the range is the single character 0.
  EXPECT_EQ(widths->FirstChar(), 0);
  EXPECT_EQ(widths->LastChar(), 0);
  EXPECT_EQ(widths->ArrayCount(), 1);
  EXPECT_EQ(widths->ListCount(), 1);  // 'A' went to the list
  Canvas->GetFontWidth(u'Ł', QStringLiteral("ŁŻ"));
  Canvas->GetFontWidth(u'Ł', QStringLiteral("ŁŻ"));
  EXPECT_EQ(widths->ListCount(), 2);
  Canvas->GetFontWidth(u'b', QStringLiteral("abc"));
  EXPECT_EQ(widths->FirstChar(), u'a');
  EXPECT_EQ(widths->LastChar(), u'c');
  EXPECT_EQ(widths->ArrayCount(), 3);
  // A font change drops everything.
  UseArial(-200);
  EXPECT_EQ(widths->ArrayCount(), 0);
  EXPECT_EQ(widths->ListCount(), 0);
  const TABC abc = Canvas->GetABC(u'H', QStringLiteral("H"));
  EXPECT_EQ(abc.abcA + static_cast<int>(abc.abcB) + abc.abcC,
            Canvas->TextWidth(QStringLiteral("H")));
  EXPECT_GT(abc.abcA, 0);
}

TEST_F(LayoutCanvasTest, AddPitchSpreadsTheDifference) {
  UseArial(-100);
  const QString text = QStringLiteral("ABCDEFGHIJ");
  TIntegers base;
  for (QChar c : text) base.append(Canvas->GetFontWidth(c.unicode(), text));

  TIntegers pitch(11, 0);
  EXPECT_TRUE(Canvas->CalcAddPitch(text, 500, 500, pitch, 10, false));
  EXPECT_EQ(pitch.mid(0, 10), base);
  EXPECT_EQ(pitch[10], 0);  // the fitting never writes the extra entry

  // 3 single units go to positions 1, 3 and 6.
  EXPECT_TRUE(Canvas->CalcAddPitch(text, 500, 503, pitch, 10, false));
  TIntegers expected = base;
  expected[1] += 1;
  expected[3] += 1;
  expected[6] += 1;
  EXPECT_EQ(pitch.mid(0, 10), expected);

  // -22 over 9 gaps: -2 each (-18), then -4 single units.
  EXPECT_TRUE(Canvas->CalcAddPitch(text, 500, 478, pitch, 10, false));
  int sum = 0;
  for (int i = 0; i < 10; ++i) sum += pitch[i];
  int baseSum = 0;
  for (int w : base) baseSum += w;
  EXPECT_EQ(sum, baseSum - 22);
  EXPECT_EQ(pitch[9], base[9]);  // the last character keeps its width

  // Separators only: a blank between two letters takes the whole +10.
  const QString three = QStringLiteral("A B");
  TIntegers p3(4, 0);
  EXPECT_TRUE(Canvas->CalcAddPitch(three, 100, 110, p3, 3, true));
  EXPECT_EQ(p3[1], Canvas->GetFontWidth(u' ', three) + 10);
  EXPECT_EQ(p3[0], Canvas->GetFontWidth(u'A', three));

  // -3 on ten characters is less than the nine gaps: no share, only single
  // units at positions 1, 3 and 6.
  EXPECT_TRUE(Canvas->CalcAddPitch(text, 500, 497, pitch, 10, false));
  expected = base;
  expected[1] -= 1;
  expected[3] -= 1;
  expected[6] -= 1;
  EXPECT_EQ(pitch.mid(0, 10), expected);

  // Separators only, +7 over the two blanks of "A B C": 3 each, then one
  // more unit to the first blank.
  const QString five = QStringLiteral("A B C");
  TIntegers p5(6, 0);
  EXPECT_TRUE(Canvas->CalcAddPitch(five, 100, 107, p5, 5, true));
  EXPECT_EQ(p5[1], Canvas->GetFontWidth(u' ', five) + 4);
  EXPECT_EQ(p5[3], Canvas->GetFontWidth(u' ', five) + 3);
  // No separator at all: nothing is spread.
  TIntegers p2(3, 0);
  EXPECT_TRUE(Canvas->CalcAddPitch(QStringLiteral("AB"), 100, 150, p2, 2, true));
  EXPECT_EQ(p2[0], Canvas->GetFontWidth(u'A', QStringLiteral("AB")));

  TIntegers none(2, 5);
  EXPECT_FALSE(Canvas->CalcAddPitch(QStringLiteral("A"), 10, 20, none, 0, false));
  EXPECT_EQ(none[0], 0);
  EXPECT_FALSE(Canvas->CalcAddPitch(QStringLiteral("A"), 10, 20, none, -1, false));
  EXPECT_TRUE(Canvas->CalcAddPitch(QString(), 10, 20, none, 1, false));
  // The second form measures the text itself: the sum of the advances is then
  // the required width.
  TIntegers fitted(11, 0);
  EXPECT_TRUE(Canvas->CalcAddPitch(text, 1000, fitted, 10, false));
  EXPECT_EQ(Canvas->TextExtent(text, fitted).cx, 1000);
}

TEST_F(LayoutCanvasTest, TransformsTurnCounterClockwiseAndStack) {
  // 100 % at the image's 96 dpi with no turn: 2540 units are 96 pixels.
  const QTransform natural = Canvas->MakeTransform({100, 100}, 0, {10, 20});
  EXPECT_EQ(natural.map(QPointF(2540, 2540)), QPointF(106, 116));
  // A quarter turn counter-clockwise on paper: right becomes up.
  const QTransform turned = Canvas->MakeTransform({0, 0}, 900, {0, 0});
  EXPECT_EQ(turned.map(QPointF(10, 0)), QPointF(0, -10));
  EXPECT_EQ(Canvas->MakeTransform({0, 0}, 3600, {0, 0}), QTransform());
  EXPECT_EQ(Canvas->MakeTransform({0, 0}, -900, {0, 0}).map(QPointF(10, 0)), QPointF(0, 10));

  Canvas->SetTransform({50, 50}, 0, {0, 0});
  Canvas->TransformStore();
  Canvas->SetTransform({100, 100}, 900, {5, 5});
  EXPECT_EQ(Canvas->LastRotateTransform(), 900);
  EXPECT_EQ(Canvas->LPToDP(QPoint(2540, 0)), QPoint(5, -91));
  Canvas->TransformRestore();
  EXPECT_EQ(Canvas->LastRotateTransform(), 0);
  EXPECT_EQ(Canvas->LastScaleTransform(), (TScaleXY{50, 50}));
  EXPECT_EQ(Canvas->LPToDP(QPoint(2540, 2540)), QPoint(48, 48));
  EXPECT_EQ(Canvas->StoredCount(), 0);
}

}  // namespace
}  // namespace app
