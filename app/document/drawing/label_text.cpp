#include "app/document/drawing/label_text.h"

#include <QFontMetrics>
#include <QImage>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "app/document/drawing/shared_text_memo.h"
#include "app/framework/util/drawing/character_text.h"
#include "app/framework/util/text/text_routines.h"

namespace app {

namespace {

int LabelQtFlags(unsigned Format) {
  int flags = Qt::AlignTop | Qt::TextDontClip;
  if (Format & DT_RIGHT)
    flags |= Qt::AlignRight;
  else if (Format & DT_CENTER)
    flags |= Qt::AlignHCenter;
  else
    flags |= Qt::AlignLeft;
  if (Format & DT_WORDBREAK) flags |= Qt::TextWordWrap;
  return flags;
}

struct TTextSize {
  int w = 0;
  int h = 0;
};

// A painter's font carries the resolution of the painter's device, which
// point sizes are measured in; a font alone is keyed by what it asks for.
int DeviceDpi(const QPainter& Canvas) {
  return Canvas.device() != nullptr ? Canvas.device()->logicalDpiY() : 0;
}

// A text in a font on a device of a resolution: the part of every key.
struct TFontText {
  QFont Font;
  int Dpi = 0;
  QString Text;
  bool operator==(const TFontText&) const = default;
};
size_t qHash(const TFontText& K, size_t Seed = 0) {
  return qHashMulti(Seed, K.Font, K.Dpi, K.Text);
}

struct TMeasureKey {
  TFontText Of;
  bool MultiLine = false;
  int Flags = 0;     // the layout flags of several lines, 0 for one
  int BoxWidth = 0;  // the width several lines are broken to, 0 for one
  bool operator==(const TMeasureKey&) const = default;
};
size_t qHash(const TMeasureKey& K, size_t Seed = 0) {
  return qHashMulti(Seed, K.Of, K.MultiLine, K.Flags, K.BoxWidth);
}

// Several lines are measured as laid out in a box as wide as the label;
// one line by its advance.
TTextSize MeasureLabelText(const QFont& Font, int Dpi, const QString& Tx, bool MultiLine,
                           unsigned Format, int BoxWidth) {
  static TSharedTextMemo<TMeasureKey, TTextSize> sizes(16384);
  const int width = std::max(BoxWidth, 1);
  const int flags = LabelQtFlags(Format | DT_WORDBREAK);
  const TMeasureKey key{{Font, Dpi, Tx}, MultiLine, MultiLine ? flags : 0, MultiLine ? width : 0};
  return sizes.Get(key, [&]() -> TTextSize {
    const QFontMetrics fm(Font);
    if (MultiLine) {
      const QRect r = fm.boundingRect(QRect(0, 0, width, 1000000), flags, Tx);
      return {r.width(), r.height()};
    }
    return {fm.horizontalAdvance(Tx), fm.height()};
  });
}

int BoxW(const QRect& r) { return std::abs(r.right() - r.left()) + 1; }
int BoxH(const QRect& r) { return std::abs(r.bottom() - r.top()) + 1; }

int Stretch(const QFont& f) { return f.stretch() > 0 ? f.stretch() : 100; }

// The glyphs of the text, one per character, each placed at its pitch;
// empty when the font joins or splits characters (then each character is
// drawn on its own).
QList<QGlyphRun> PitchedRuns(const QFont& Font, const QString& Tx, const TPitchArray& Pitches) {
  QTextLayout layout(Tx, Font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QList<QGlyphRun> runs = layout.glyphRuns();
  if (runs.size() != 1 || runs.front().glyphIndexes().size() != Tx.size()) return {};
  const int ascent = QFontMetrics(Font).ascent();
  QList<QPointF> positions;
  positions.reserve(Tx.size());
  int x = 0;
  for (qsizetype i = 0; i < Tx.size(); ++i) {
    positions.append(QPointF(x, ascent));
    x += i < static_cast<qsizetype>(Pitches.size()) ? Pitches[static_cast<size_t>(i)] : 0;
  }
  runs.front().setPositions(positions);
  return runs;
}

struct TPitchedKey {
  TFontText Of;
  TPitchArray Pitches;
  bool operator==(const TPitchedKey&) const = default;
};
size_t qHash(const TPitchedKey& K, size_t Seed = 0) {
  return qHashMulti(Seed, K.Of, qHashRange(K.Pitches.begin(), K.Pitches.end()));
}

QList<QGlyphRun> SharedPitchedRuns(const QFont& Font, int Dpi, const QString& Tx,
                                   const TPitchArray& Pitches) {
  static TSharedTextMemo<TPitchedKey, QList<QGlyphRun>> runs(8192);
  return runs.Get({{Font, Dpi, Tx}, Pitches}, [&] { return PitchedRuns(Font, Tx, Pitches); });
}

void DrawWithPitches(QPainter& Canvas, const QString& Tx, const QPoint& TopLeft,
                     const TPitchArray& Pitches, QList<QGlyphRun>& Runs) {
  // A metafile keeps text as characters: it gets them one by one at their
  // pitches rather than as glyphs it could not read.
  const bool glyphs = TakesGlyphRuns(Canvas);
  if (glyphs && Runs.isEmpty())
    Runs = SharedPitchedRuns(Canvas.font(), DeviceDpi(Canvas), Tx, Pitches);
  if (glyphs && !Runs.isEmpty()) {
    for (const QGlyphRun& run : Runs) Canvas.drawGlyphRun(TopLeft, run);
    return;
  }
  const QFontMetrics fm(Canvas.font());
  int x = TopLeft.x();
  const int y = TopLeft.y() + fm.ascent();
  for (int i = 0; i < Tx.size(); ++i) {
    Canvas.drawText(QPoint(x, y), QString(Tx.at(i)));
    x += i < static_cast<int>(Pitches.size()) ? Pitches[static_cast<size_t>(i)] : 0;
  }
}

}  // namespace

void SetFontCellHeight(QFont& Font, int PixelHeight) {
  if (PixelHeight <= 0) {
    Font.setPixelSize(1);
    return;
  }
  Font.setPixelSize(PixelHeight);
  const int cell = QFontMetrics(Font).height();
  if (cell > 0 && cell != PixelHeight)
    Font.setPixelSize(std::max(
        1, static_cast<int>(std::lround(static_cast<double>(PixelHeight) * PixelHeight / cell))));
}

void SetFontWeightEscapement(QFont& Font, int Weight, int /*Escapement*/) {
  if (Weight < 0) return;
  const int w = std::clamp(Weight, 1, 1000);
  if (Font.weight() != w) Font.setWeight(static_cast<QFont::Weight>(w));
}

int TextWidthOf(const QFont& Font, const QString& Text) {
  return QFontMetrics(Font).horizontalAdvance(Text);
}

void CalcPitches(const QFont& Font, const QString& Text, int TargetWidth, TPitchArray* Pitches) {
  if (!Pitches) return;
  TPitchArray& p = *Pitches;
  if (p.size() == 2) {
    p[0] = 0;
    return;
  }
  const int len = static_cast<int>(Text.size());
  if (static_cast<int>(p.size()) < len + 1) p.resize(static_cast<size_t>(len + 1));
  const QFontMetrics fm(Font);
  // The width is what the whole-pixel advances add up to, not the text's
  // own width: each advance is rounded on its own, and on a screen font of
  // a few pixels the rounding alone made a line a twentieth too wide.
  int W = 0;
  for (int i = 0; i < len; ++i) {
    p[static_cast<size_t>(i)] = fm.horizontalAdvance(Text.at(i));
    W += p[static_cast<size_t>(i)];
  }
  if (W == TargetWidth || len < 2) return;
  int d = TargetWidth - W;
  const int gaps = len - 1;
  if (std::abs(d) > gaps) {
    const int each = d / gaps;
    for (int i = 0; i < gaps; ++i) p[static_cast<size_t>(i)] += each;
    d -= each * gaps;
  }
  const int unit = d > 0 ? 1 : -1;
  int r = len;
  while (d != 0) {
    const int pos = (r / (std::abs(d) + 1)) + (len - 1 - r);
    const int at = std::clamp(pos, 0, gaps - 1);
    p[static_cast<size_t>(at)] += unit;
    d -= unit;
    r = len - 1 - pos;
  }
}

namespace {

// Narrows (and for several lines lowers) the painter's font until the text
// fits W x H; the result is kept in LogFont.
TTextSize ShrinkLabelFont(QPainter& Canvas, const QString& Tx, bool MultiLine, QFont& LogFont,
                          bool& LogFontSet, unsigned Format, int W, int H, TTextSize size) {
  QFont f = Canvas.font();
  auto measure = [&] {
    Canvas.setFont(f);
    size = MeasureLabelText(f, DeviceDpi(Canvas), Tx, MultiLine, Format, W);
  };
  if (MultiLine && size.h > H && size.h > 0) {
    const int px = f.pixelSize() > 0 ? f.pixelSize() : QFontMetrics(f).height();
    f.setPixelSize(
        std::max(1, static_cast<int>(std::lround(static_cast<double>(px) * H / size.h))));
    measure();
  }
  if (size.w > W && size.w > 0) {
    f.setStretch(std::max(1, Stretch(f) * W / size.w));
    measure();
    if (size.w > W && Stretch(f) > 1) {
      const int before = Stretch(f);
      int next = std::max(1, before * W / std::max(size.w, 1));
      if (next == before) next = before - 1;
      f.setStretch(std::max(1, next));
      measure();
      // Rounding of the glyph advances may still leave a pixel over.
      while (size.w > W && Stretch(f) > 1) {
        f.setStretch(Stretch(f) - 1);
        measure();
      }
    }
  }
  LogFont = f;
  LogFontSet = true;
  return size;
}

}  // namespace

void FitLabelText(QPainter& Canvas, QString& Tx, bool& MultiLine, QFont& LogFont, bool& LogFontSet,
                  int TextWidth, unsigned Format, int RightMargin, int LeftMargin, QRect& Rect,
                  bool DoFit, bool AutoBreak) {
  if (LogFontSet) {
    Canvas.setFont(LogFont);
    return;
  }
  int W = BoxW(Rect);
  int H = BoxH(Rect);
  TTextSize size;
  if (TextWidth == 0)
    size = MeasureLabelText(Canvas.font(), DeviceDpi(Canvas), Tx, MultiLine, Format, W);
  else
    size = {TextWidth, QFontMetrics(Canvas.font()).height()};
  if (AutoBreak && size.w > W) {
    const int n = size.w / W;
    if (n > 1) {
      MultiLine = true;
      Tx = SplitTextLines(Tx, n);
      size = MeasureLabelText(Canvas.font(), DeviceDpi(Canvas), Tx, MultiLine, Format, W);
    }
  }
  if (size.w > W) {
    const int g = W + LeftMargin + RightMargin;
    if (Format & DT_RIGHT) {
      Rect.setRight(Rect.right() + (g > size.w && RightMargin > 0 ? g - size.w : RightMargin));
      Rect.setLeft(Rect.left() - LeftMargin);
    } else if (Format & DT_CENTER) {
      Rect.setLeft(Rect.left() - LeftMargin);
      Rect.setRight(Rect.right() + RightMargin);
    } else {
      Rect.setLeft(Rect.left() - (g > size.w && LeftMargin > 0 ? g - size.w : LeftMargin));
      Rect.setRight(Rect.right() + RightMargin);
    }
    W = BoxW(Rect);
    H = BoxH(Rect);
  }
  if (!DoFit) return;
  if (size.w > W) {
    size = ShrinkLabelFont(Canvas, Tx, MultiLine, LogFont, LogFontSet, Format, W, H, size);
  } else if (MultiLine && size.h > H) {
    size = ShrinkLabelFont(Canvas, Tx, MultiLine, LogFont, LogFontSet, Format, W, H, size);
  } else {
    return;
  }
  if (size.w < W) {
    const int slack = W - size.w - 1;
    if (Format & DT_RIGHT)
      Rect.setRight(Rect.right() - std::min(slack, RightMargin));
    else if (!(Format & DT_CENTER))
      Rect.setLeft(Rect.left() + std::min(slack, LeftMargin));
  }
}

namespace {

struct TPitchesKey {
  TFontText Of;
  int Width = 0;
  bool operator==(const TPitchesKey&) const = default;
};
size_t qHash(const TPitchesKey& K, size_t Seed = 0) { return qHashMulti(Seed, K.Of, K.Width); }

// The pitches of the painter's font spreading Tx over Width, one entry
// per character and a spare one.
TPitchArray SharedPitches(const QPainter& Canvas, const QString& Tx, int Width) {
  static TSharedTextMemo<TPitchesKey, TPitchArray> pitches(8192);
  const QFont font = Canvas.font();
  return pitches.Get({{font, DeviceDpi(Canvas), Tx}, Width}, [&] {
    TPitchArray p(static_cast<size_t>(Tx.size() + 1), 0);
    CalcPitches(font, Tx, Width, &p);
    return p;
  });
}

// Steps 2-4 of the drawing, on whatever painter and scale the caller gives.
void DrawFittedLabel(QPainter& Canvas, const QString& Text, QRect Rect, TLabelMemValues& M,
                     int RightMargin, int LeftMargin, bool Squeeze, bool AutoAdjust, bool AutoBreak,
                     int MultiLineRequest, unsigned Format) {
  if (M.Tx.isEmpty()) M.Tx = Text;
  if (MultiLineRequest != 0) M.MultiLine = true;
  if (Squeeze) {
    if (M.Rect.isNull()) M.Rect = Rect;
    FitLabelText(Canvas, M.Tx, M.MultiLine, M.LogFont, M.LogFontSet, 0, Format, RightMargin,
                 LeftMargin, M.Rect, true, AutoBreak);
    if (M.MultiLine) Format |= DT_WORDBREAK;
    Rect = M.Rect;
  }
  if (AutoAdjust && !M.MultiLine) {
    const QRect box = M.Rect.isNull() ? Rect : M.Rect;
    if (M.Arr.size() != static_cast<size_t>(M.Tx.size() + 1)) {
      M.Arr = SharedPitches(Canvas, M.Tx, BoxW(box));
      M.Runs.clear();
    }
    DrawWithPitches(Canvas, M.Tx, box.topLeft(), M.Arr, M.Runs);
  } else if (!M.MultiLine && !(Format & DT_WORDBREAK) && !M.Tx.contains(u'\n')) {
    // One line, laid out once and placed by the alignment.
    M.Arr.clear();
    if (!M.StaticSet) {
      M.Static = QStaticText(M.Tx);
      M.Static.setTextFormat(Qt::PlainText);
      M.Static.prepare(QTransform(), Canvas.font());
      M.StaticWidth = QFontMetrics(Canvas.font()).horizontalAdvance(M.Tx);
      M.StaticSet = true;
    }
    const int w = M.StaticWidth;
    int x = Rect.left();
    if (Format & DT_RIGHT)
      x = Rect.left() + BoxW(Rect) - w;
    else if (Format & DT_CENTER)
      x = Rect.left() + (BoxW(Rect) - w) / 2;
    Canvas.drawStaticText(QPoint(x, Rect.top()), M.Static);
  } else {
    M.Arr.clear();
    Canvas.drawText(QRect(Rect.topLeft(), QSize(BoxW(Rect), BoxH(Rect))), LabelQtFlags(Format),
                    M.Tx);
  }
}

}  // namespace

void DrawLabelText(QPainter& Canvas, const QString& Text, QRect Rect, TLabelMemValues& MemValues,
                   int AliasLevel, int RightMargin, int LeftMargin, bool Squeeze, bool AutoAdjust,
                   bool AutoBreak, int MultiLineRequest, unsigned Format) {
  if (AliasLevel > 0) {
    DrawLabelTextSmooth(Canvas, Text, Rect, MemValues, AliasLevel, RightMargin, LeftMargin, Squeeze,
                        AutoAdjust, AutoBreak, MultiLineRequest, Format);
    return;
  }
  DrawFittedLabel(Canvas, Text, Rect, MemValues, RightMargin, LeftMargin, Squeeze, AutoAdjust,
                  AutoBreak, MultiLineRequest, Format);
}

namespace {

// The enlarged drawing of a smooth label, kept for the program's lifetime
// and grown as larger labels need it (drawing runs on the UI thread).
QImage& SharedSmoothImage(const QSize& atLeast) {
  static QImage image;
  if (image.width() < atLeast.width() || image.height() < atLeast.height())
    image = QImage(atLeast.expandedTo(image.size()), QImage::Format_RGB32);
  return image;
}

}  // namespace

int SmoothLevel(int AliasLevel, int HeightOfA) {
  int level = AliasLevel;
  if (level > 1 && HeightOfA > 10) --level;
  return std::clamp(level, 0, 4);
}

namespace {

// Whether the label has not been fitted yet.
bool Unfitted(const TLabelMemValues& M) {
  return M.Tx.isEmpty() && !M.LogFontSet && M.Rect.isNull() && !M.MultiLine && M.Arr.empty() &&
         M.Runs.isEmpty() && !M.StaticSet;
}

// A label drawn smooth: its pixels and its fitting depend on nothing else.
struct TSmoothKey {
  TFontText Of;
  int AliasLevel = 0;
  QSize Box;
  int RightMargin = 0;
  int LeftMargin = 0;
  bool Squeeze = false;
  bool AutoAdjust = false;
  bool AutoBreak = false;
  int MultiLineRequest = 0;
  unsigned Format = 0;
  QRgb Colour = 0;
  bool operator==(const TSmoothKey&) const = default;
};
size_t qHash(const TSmoothKey& K, size_t Seed = 0) {
  return qHashMulti(Seed, K.Of, K.AliasLevel, K.Box.width(), K.Box.height(), K.RightMargin,
                    K.LeftMargin, K.Squeeze, K.AutoAdjust, K.AutoBreak, K.MultiLineRequest,
                    K.Format, K.Colour);
}

// The reduced image of an unfitted label, and the fitting its drawing left,
// its rectangle taken from the enlarged box's top left.
struct TSmoothLabel {
  QImage Image;
  int Scale = 1;
  TLabelMemValues Fitted;
  // The part of the image that is not white; multiplying by white leaves
  // the page as it was.
  QRect Ink;
};

// The text colour a label is shaded with: pure white would vanish under
// the multiplying.
QColor SmoothColour(const QPainter& Canvas) {
  QColor colour = Canvas.pen().color();
  if (colour.rgb() == qRgb(255, 255, 255)) colour = QColor(254, 254, 254);
  return colour;
}

// Draws the text enlarged and reduces it to an image of the label's size
// (two pixels wider on the left), its colour over white by the coverage.
TSmoothLabel RenderSmoothLabel(const QPainter& Canvas, const QString& Text, QRect Rect,
                               TLabelMemValues& MemValues, int AliasLevel, int RightMargin,
                               int LeftMargin, bool Squeeze, bool AutoAdjust, bool AutoBreak,
                               int MultiLineRequest, unsigned Format) {
  const QFont font = Canvas.font();
  const int level = SmoothLevel(AliasLevel, QFontMetrics(font).boundingRect(u'A').height());
  const int s = 1 << level;
  const QRect box(QPoint(Rect.left() * s, Rect.top() * s), QSize(BoxW(Rect) * s, BoxH(Rect) * s));
  QFont big = font;
  if (font.pixelSize() > 0)
    big.setPixelSize(font.pixelSize() * s);
  else
    big.setPointSizeF(font.pointSizeF() * s);
  // The fitting runs on the enlarged text and box, with two cells of room
  // on the left for a box that widens into its margin.
  const QSize hiSize = box.size() + QSize(s * 4, s * 2);
  QImage& hi = SharedSmoothImage(hiSize);
  {
    QPainter p(&hi);
    p.fillRect(QRect(QPoint(0, 0), hiSize), Qt::black);
    p.setClipRect(QRect(QPoint(0, 0), hiSize));
    p.setFont(MemValues.LogFontSet ? MemValues.LogFont : big);
    p.setPen(Qt::white);
    const QPoint origin = box.topLeft();
    p.translate(-origin + QPoint(s * 2, 0));
    DrawFittedLabel(p, Text, box, MemValues, RightMargin * s, LeftMargin * s, Squeeze, AutoAdjust,
                    AutoBreak, MultiLineRequest, Format);
  }
  const int w = hiSize.width() / s;
  const int h = hiSize.height() / s;
  const QColor colour = SmoothColour(Canvas);
  // The text colour laid over white with the coverage as its alpha, for
  // every coverage: a label has thousands of pixels but only 256 shades.
  std::array<QRgb, 256> shade{};
  const int red = colour.red(), green = colour.green(), blue = colour.blue();
  for (int a = 0; a < 256; ++a)
    shade[static_cast<std::size_t>(a)] = qRgb(
        255 - (255 - red) * a / 255, 255 - (255 - green) * a / 255, 255 - (255 - blue) * a / 255);
  QImage work(w, h, QImage::Format_RGB32);
  std::array<const QRgb*, 16> rows{};
  const int cells = s * s;
  const QRgb white = qRgb(255, 255, 255);
  QRect ink;
  for (int y = 0; y < h; ++y) {
    for (int yy = 0; yy < s; ++yy)
      rows[static_cast<std::size_t>(yy)] =
          reinterpret_cast<const QRgb*>(hi.constScanLine(y * s + yy));
    auto* out = reinterpret_cast<QRgb*>(work.scanLine(y));
    for (int x = 0; x < w; ++x) {
      int sum = 0;
      for (int yy = 0; yy < s; ++yy) {
        const QRgb* in = rows[static_cast<std::size_t>(yy)] + x * s;
        for (int xx = 0; xx < s; ++xx) sum += qRed(in[xx]);
      }
      out[x] = shade[static_cast<std::size_t>(sum / cells)];
      if (out[x] != white) ink |= QRect(x, y, 1, 1);
    }
  }
  TSmoothLabel r{work, s, MemValues, ink};
  if (!r.Fitted.Rect.isNull()) r.Fitted.Rect.translate(-box.topLeft());
  return r;
}

}  // namespace

void DrawLabelTextSmooth(QPainter& Canvas, const QString& Text, QRect Rect,
                         TLabelMemValues& MemValues, int AliasLevel, int RightMargin,
                         int LeftMargin, bool Squeeze, bool AutoAdjust, bool AutoBreak,
                         int MultiLineRequest, unsigned Format) {
  const auto render = [&] {
    return RenderSmoothLabel(Canvas, Text, Rect, MemValues, AliasLevel, RightMargin, LeftMargin,
                             Squeeze, AutoAdjust, AutoBreak, MultiLineRequest, Format);
  };
  TSmoothLabel label;
  if (Unfitted(MemValues)) {
    // Labels of the same text, font, box and colour come out the same: the
    // first one drawn is kept for the others, its fitting with it. A label
    // fitted already draws anew, from its own fitting.
    static TSharedTextMemo<TSmoothKey, TSmoothLabel> labels(32 * 1024 * 1024);
    const TSmoothKey key{{Canvas.font(), DeviceDpi(Canvas), Text},
                         AliasLevel,
                         QSize(BoxW(Rect), BoxH(Rect)),
                         RightMargin,
                         LeftMargin,
                         Squeeze,
                         AutoAdjust,
                         AutoBreak,
                         MultiLineRequest,
                         Format,
                         SmoothColour(Canvas).rgba()};
    label = labels.Get(key, render, [](const TSmoothLabel& l) { return l.Image.sizeInBytes(); });
    MemValues = label.Fitted;
    const QPoint origin(Rect.left() * label.Scale, Rect.top() * label.Scale);
    if (!MemValues.Rect.isNull()) MemValues.Rect.translate(origin);
  } else {
    label = render();
  }
  // Drawn whole, a label multiplies every pixel of its box, most of them
  // by white. Where the image lands on whole pixels only its inked part is
  // laid over the page; under any other transform the image is sampled,
  // and its white edges with it, so it is drawn whole.
  const QTransform at = Canvas.combinedTransform();
  const bool onWholePixels =
      at.type() <= QTransform::TxTranslate && at.dx() == std::floor(at.dx()) &&
      at.dy() == std::floor(at.dy()) &&
      (Canvas.device() == nullptr || Canvas.device()->devicePixelRatio() == 1);
  if (onWholePixels && label.Ink.isEmpty()) return;
  Canvas.save();
  Canvas.setCompositionMode(QPainter::CompositionMode_Multiply);
  const QPoint origin(Rect.left() - 2, Rect.top());
  if (onWholePixels)
    Canvas.drawImage(origin + label.Ink.topLeft(), label.Image, label.Ink);
  else
    Canvas.drawImage(origin, label.Image);
  Canvas.restore();
}

std::vector<int> SpacedCells(const QRect& Rect, int MaxChars) {
  std::vector<int> cells;
  if (MaxChars <= 0) return cells;
  const int span = BoxW(Rect);
  const double step = static_cast<double>(span) / MaxChars;
  double x = Rect.left();
  for (int i = 0; i < MaxChars; ++i) {
    cells.push_back(static_cast<int>(std::lround(x)));
    x += step;
  }
  return cells;
}

void DrawSpacedText(QPainter& Canvas, const QString& Text, const QRect& Rect, int MaxChars,
                    unsigned Format) {
  if (MaxChars <= 0) return;
  const int cell = BoxW(Rect) / MaxChars;
  QFont f = Canvas.font();
  const QFontMetrics fm(f);
  if (fm.horizontalAdvance(u'W') > cell && fm.averageCharWidth() > 0) {
    f.setStretch(std::max(1, Stretch(f) * (cell / 2) / fm.averageCharWidth()));
    Canvas.setFont(f);
  }
  QString tx = Text;
  if (Format & DT_RIGHT) {
    while (tx.size() < MaxChars) tx.prepend(u' ');
  } else if (Format & DT_CENTER) {
    while (tx.size() < MaxChars) {
      tx.prepend(u' ');
      if (tx.size() < MaxChars) tx.append(u' ');
    }
  }
  const std::vector<int> cells = SpacedCells(Rect, MaxChars);
  const int n = std::min<int>(MaxChars, static_cast<int>(tx.size()));
  // A blank cell leaves no mark unless the font draws lines under, over or
  // through its text: it is not laid out at all.
  const QFont& drawn = Canvas.font();
  const bool blankLeavesNoMark = !drawn.underline() && !drawn.overline() && !drawn.strikeOut();
  for (int i = 0; i < n; ++i) {
    if (blankLeavesNoMark && tx.at(i) == u' ') continue;
    Canvas.drawText(QRect(cells[static_cast<size_t>(i)], Rect.top(), cell, BoxH(Rect) + 1),
                    Qt::AlignCenter | Qt::TextDontClip, QString(tx.at(i)));
  }
}

}  // namespace app
