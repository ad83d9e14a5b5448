// Fitting a label's text to its box: character pitches that span the box
// exactly, narrowing only when the text is wider than the box, breaking a
// long text into lines, one character to a cell, and the supersampling
// level.
#include "app/document/drawing/label_text.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <numeric>

namespace app {
namespace {

QFont TestFont(int px = 20) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(px);
  return f;
}

int Sum(const TPitchArray& p, int n) { return std::accumulate(p.begin(), p.begin() + n, 0); }

TEST(CalcPitches, OneCharacterGetsPitchZero) {
  TPitchArray p(2, 7);
  CalcPitches(TestFont(), QStringLiteral("A"), 50, &p);
  EXPECT_EQ(p[0], 0);
}

TEST(CalcPitches, AdvancesSpanTheTargetExactly) {
  const QFont f = TestFont();
  const QString text = QStringLiteral("Przychód 123");
  const int natural = QFontMetrics(f).horizontalAdvance(text);
  for (const int target :
       {natural, natural + 1, natural + 5, natural + 40, natural - 3, natural - 30}) {
    SCOPED_TRACE(target);
    TPitchArray p(static_cast<size_t>(text.size() + 1), 0);
    CalcPitches(f, text, target, &p);
    EXPECT_EQ(Sum(p, static_cast<int>(text.size())), target);
    // The last character keeps its own advance: only the gaps change.
    EXPECT_EQ(p[static_cast<size_t>(text.size() - 1)],
              QFontMetrics(f).horizontalAdvance(text.back()));
  }
}

TEST(CalcPitches, NoArrayDoesNothing) { CalcPitches(TestFont(), QStringLiteral("ab"), 5, nullptr); }

class FitTest : public ::testing::Test {
 protected:
  QImage img{400, 200, QImage::Format_RGB32};
};

TEST_F(FitTest, TextAsWideAsTheBoxStaysAsItIs) {
  QPainter p(&img);
  p.setFont(TestFont());
  QString tx = QStringLiteral("Kwota podatku");
  const int w = QFontMetrics(p.font()).horizontalAdvance(tx);
  // Right - Left + 1 is the box width.
  QRect box(QPoint(10, 10), QPoint(10 + w - 1, 40));
  const QRect before = box;
  bool multi = false, fitted = false;
  QFont logFont;
  FitLabelText(p, tx, multi, logFont, fitted, 0, DT_LEFT, 4, 4, box, true, false);
  EXPECT_FALSE(fitted);
  EXPECT_EQ(box, before);
}

TEST_F(FitTest, OnePixelWiderTakesTheMarginsAndNarrowsTheFont) {
  QPainter p(&img);
  p.setFont(TestFont());
  QString tx = QStringLiteral("Kwota podatku");
  const int w = QFontMetrics(p.font()).horizontalAdvance(tx);
  QRect box(QPoint(10, 10), QPoint(10 + w - 2, 40));  // one pixel short
  bool multi = false, fitted = false;
  QFont logFont;
  // Left-aligned with no left margin: the box grows by the right margin
  // only, which is 0 here, so the font must narrow.
  FitLabelText(p, tx, multi, logFont, fitted, 0, DT_LEFT, 0, 0, box, true, false);
  ASSERT_TRUE(fitted);
  EXPECT_LT(logFont.stretch(), 100);
  EXPECT_LE(QFontMetrics(logFont).horizontalAdvance(tx), w - 1);
  // With margins the box takes them before any narrowing.
  p.setFont(TestFont());
  QRect box2(QPoint(10, 10), QPoint(10 + w - 2, 40));
  bool multi2 = false, fitted2 = false;
  QFont logFont2;
  FitLabelText(p, tx, multi2, logFont2, fitted2, 0, DT_LEFT, 3, 3, box2, true, false);
  EXPECT_FALSE(fitted2);
  // Left-aligned: the left edge moves by g - text width, where g is the
  // box with both margins: (w - 1 + 3 + 3) - w = 5; the right edge takes
  // its margin of 3.
  EXPECT_EQ(box2.left(), 10 - 5);
  EXPECT_EQ(box2.right(), 10 + w - 2 + 3);
}

TEST_F(FitTest, AutoBreakSplitsAThreeTimesWiderTextIntoThreeLines) {
  QPainter p(&img);
  p.setFont(TestFont(12));
  QString tx = QStringLiteral("Informacja o dochodach oraz pobranych zaliczkach na podatek");
  const int w = QFontMetrics(p.font()).horizontalAdvance(tx);
  QRect box(QPoint(0, 0), QPoint(w / 3 - 1, 120));
  bool multi = false, fitted = false;
  QFont logFont;
  FitLabelText(p, tx, multi, logFont, fitted, 0, DT_LEFT, 0, 0, box, false, true);
  EXPECT_TRUE(multi);
  EXPECT_EQ(tx.count(QStringLiteral("\r\n")), 2);
}

TEST(SpacedText, RightAlignedDigitsFillTheLastCells) {
  QImage img(300, 40, QImage::Format_RGB32);
  img.fill(Qt::white);
  const QRect box(QPoint(0, 0), QPoint(239, 30));  // 240 pixels: six cells of 40
  {
    QPainter p(&img);
    p.setFont(TestFont(20));
    p.setPen(Qt::black);
    DrawSpacedText(p, QStringLiteral("123"), box, 6, DT_RIGHT);
  }
  const std::vector<int> cells = SpacedCells(box, 6);
  ASSERT_EQ(cells, (std::vector<int>{0, 40, 80, 120, 160, 200}));
  auto inkIn = [&](int x0) {
    int n = 0;
    for (int y = 0; y < 31; ++y)
      for (int x = x0; x < x0 + 40; ++x)
        if (qGray(img.pixel(x, y)) < 128) ++n;
    return n;
  };
  for (int c = 0; c < 3; ++c) EXPECT_EQ(inkIn(cells[static_cast<size_t>(c)]), 0) << c;
  for (int c = 3; c < 6; ++c) EXPECT_GT(inkIn(cells[static_cast<size_t>(c)]), 0) << c;
}

TEST(SmoothLevel, Table) {
  struct Case {
    int alias, heightOfA, level;
  } cases[] = {
      {9, 8, 4},   // clamped to 4
      {9, 20, 4},  // 9 - 1 = 8, clamped to 4
      {1, 8, 1},   // twice the size
      {1, 20, 1},  // a level of 1 is never lowered
      {2, 20, 1},  // a large font needs one step less
      {2, 8, 2},  {0, 8, 0}, {-3, 8, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SmoothLevel(c.alias, c.heightOfA), c.level) << c.alias << " " << c.heightOfA;
}

TEST(SmoothText, DarkensOnlyWhereTheTextIs) {
  QImage img(200, 40, QImage::Format_RGB32);
  img.fill(Qt::white);
  TLabelMemValues mem;
  {
    QPainter p(&img);
    p.setFont(TestFont(16));
    p.setPen(Qt::black);
    DrawLabelText(p, QStringLiteral("III"), QRect(QPoint(100, 5), QPoint(190, 30)), mem, 2, 0, 0,
                  false, false, false, 0, DT_LEFT);
  }
  int left = 0, right = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x)
      if (qGray(img.pixel(x, y)) < 200) (x < 95 ? left : right)++;
  EXPECT_EQ(left, 0);
  EXPECT_GT(right, 0);
}

// A smooth label the same as one drawn before, at another place: the same
// pixels where it stands and the same fitting, moved with it.
TEST(SmoothText, TheSameLabelElsewhereComesOutTheSameThere) {
  const QString text = QStringLiteral("Przychód ze źródeł");
  const auto draw = [&](QImage& img, TLabelMemValues& mem, const QPoint& at) {
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(TestFont(14));
    p.setPen(Qt::black);
    // Narrower than the text: the fitting narrows the font.
    DrawLabelText(p, text, QRect(at, QSize(60, 18)), mem, 2, 2, 2, true, true, false, 0, DT_LEFT);
  };
  QImage first(200, 80, QImage::Format_RGB32), second(200, 80, QImage::Format_RGB32);
  TLabelMemValues a, b;
  draw(first, a, QPoint(10, 5));
  draw(second, b, QPoint(47, 33));
  ASSERT_TRUE(a.LogFontSet);
  EXPECT_TRUE(b.LogFontSet);
  EXPECT_EQ(b.LogFont, a.LogFont);
  EXPECT_EQ(b.Tx, a.Tx);
  // The fitting is kept in the enlarged box.
  const int scale = 1 << SmoothLevel(2, QFontMetrics(TestFont(14)).boundingRect(u'A').height());
  EXPECT_EQ(b.Rect, a.Rect.translated(QPoint(37, 28) * scale));
  int inked = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 90; ++x) {
      ASSERT_EQ(first.pixel(x + 8, y + 5), second.pixel(x + 45, y + 33)) << x << " " << y;
      if (qGray(first.pixel(x + 8, y + 5)) < 200) ++inked;
    }
  EXPECT_GT(inked, 0);
  // Nothing beyond the label and its two pixels on the left.
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 45; ++x) EXPECT_EQ(second.pixel(x, y), qRgb(255, 255, 255));
}

// The same label in another colour or another size is drawn as it is, not
// as the one drawn before it.
TEST(SmoothText, AnotherColourOrSizeIsDrawnAsItIs) {
  const auto draw = [](const QColor& colour, int px) {
    QImage img(200, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    TLabelMemValues mem;
    QPainter p(&img);
    p.setFont(TestFont(px));
    p.setPen(colour);
    DrawLabelText(p, QStringLiteral("Podatek należny"), QRect(QPoint(5, 5), QSize(180, 40)), mem, 2,
                  0, 0, false, false, false, 0, DT_LEFT);
    p.end();
    return img;
  };
  const auto inked = [](const QImage& img, auto&& test) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (test(img.pixel(x, y))) ++n;
    return n;
  };
  const QImage black = draw(Qt::black, 14);
  const QImage red = draw(QColor(255, 0, 0), 14);
  const QImage larger = draw(Qt::black, 22);
  EXPECT_EQ(inked(black, [](QRgb c) { return qRed(c) > qGreen(c) + 50; }), 0);
  EXPECT_GT(inked(red, [](QRgb c) { return qRed(c) > qGreen(c) + 50; }), 0);
  const auto dark = [](QRgb c) { return qGray(c) < 128; };
  EXPECT_GT(inked(larger, dark), inked(black, dark) * 3 / 2);
}

// Over a page that is not white, a smooth label darkens it exactly as its
// whole image multiplied over the page does. A shift of less than half a
// pixel lands the image on the same pixels but takes the drawing of the
// whole image, which every other transform takes: nothing of the ink may
// be lost where the label lands on whole pixels, and the page around the
// ink stays as it was.
TEST(SmoothText, OverAPatternItComesOutAsItsWholeImage) {
  const auto draw = [](QImage& img, qreal shift) {
    TLabelMemValues mem;
    QPainter p(&img);
    p.translate(shift, shift);
    p.setFont(TestFont(15));
    p.setPen(QColor(20, 40, 160));
    DrawLabelText(p, QStringLiteral("Dochód zwolniony"), QRect(QPoint(12, 7), QSize(150, 30)), mem,
                  2, 0, 0, false, false, false, 0, DT_LEFT);
  };
  QImage page(200, 50, QImage::Format_RGB32);
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      page.setPixel(x, y, qRgb((x * 7) % 256, 128 + (y * 5) % 128, (x + y) * 3 % 256));
  const QImage blank = page;
  QImage whole = page;
  draw(whole, 0.25);
  draw(page, 0);
  int inked = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      ASSERT_EQ(page.pixel(x, y), whole.pixel(x, y)) << x << " " << y;
      if (page.pixel(x, y) != blank.pixel(x, y)) ++inked;
    }
  EXPECT_GT(inked, 100);
}
}  // namespace
}  // namespace app
