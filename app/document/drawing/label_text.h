#pragma once
// Texts printed on a form must fit the official boxes exactly: these
// routines narrow a label's font (and, for several lines, lower it) until
// its text fits its rectangle, may break a long text into lines, spread the
// characters to fill the width exactly, draw texts one character to a cell,
// and render small text smoothly by drawing it larger and reducing it. The
// fitting is measured once and kept per label.
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <vector>

namespace app {

// One advance per character plus a spare entry.
using TPitchArray = std::vector<int>;

// Alignment and line flags of the label drawing.
inline constexpr unsigned DT_LEFT = 0;
inline constexpr unsigned DT_CENTER = 1;
inline constexpr unsigned DT_RIGHT = 2;
inline constexpr unsigned DT_WORDBREAK = 16;
inline constexpr unsigned DT_CALCRECT = 1024;

// The fitting of one label, reused at every paint until the label clears
// it.
struct TLabelMemValues {
  TPitchArray Arr;
  QFont LogFont;
  bool LogFontSet = false;  // LogFont holds a fitted font
  QRect Rect;               // a null rectangle is "not set"
  bool MultiLine = false;
  QString Tx;
  // The laid-out glyphs of Tx, made at the first paint: with the pitches
  // (AutoAdjust), or as one line of text.
  QList<QGlyphRun> Runs;
  QStaticText Static;
  int StaticWidth = 0;
  bool StaticSet = false;
  void Clear() { *this = TLabelMemValues(); }
};

// A font whose cell (ascent + descent) is `PixelHeight` pixels, as the
// form's element heights mean it.
void SetFontCellHeight(QFont& Font, int PixelHeight);
// The font's weight (100 … 900 as the definitions give it) and turn in
// tenths of a degree; -1 keeps the current value. Turn is kept by the
// caller's painter transform, so only the weight changes the font here.
void SetFontWeightEscapement(QFont& Font, int Weight, int Escapement);

int TextWidthOf(const QFont& Font, const QString& Text);
// Entry i the advance of character i, spread so that the characters span
// TargetWidth; a one-character text gets pitch 0.
void CalcPitches(const QFont& Font, const QString& Text, int TargetWidth, TPitchArray* Pitches);
// Fits Tx into Rect by narrowing the font (and lowering it for several
// lines), widening the box into the margins first. TextWidth 0 measures.
void FitLabelText(QPainter& Canvas, QString& Tx, bool& MultiLine, QFont& LogFont, bool& LogFontSet,
                  int TextWidth, unsigned Format, int RightMargin, int LeftMargin, QRect& Rect,
                  bool DoFit, bool AutoBreak);
void DrawLabelText(QPainter& Canvas, const QString& Text, QRect Rect, TLabelMemValues& MemValues,
                   int AliasLevel, int RightMargin, int LeftMargin, bool Squeeze, bool AutoAdjust,
                   bool AutoBreak, int MultiLineRequest, unsigned Format);
void DrawLabelTextSmooth(QPainter& Canvas, const QString& Text, QRect Rect,
                         TLabelMemValues& MemValues, int AliasLevel, int RightMargin,
                         int LeftMargin, bool Squeeze, bool AutoAdjust, bool AutoBreak,
                         int MultiLineRequest, unsigned Format);
// The supersampling level used for AliasLevel with a font whose "A" is
// HeightOfA pixels high: 0 … 4, the text drawn 2^level times larger.
int SmoothLevel(int AliasLevel, int HeightOfA);
// Draws the first MaxChars characters centred one to a cell in MaxChars
// equal cells across Rect; right or centre alignment pads with blanks.
void DrawSpacedText(QPainter& Canvas, const QString& Text, const QRect& Rect, int MaxChars,
                    unsigned Format);
// The x of each cell DrawSpacedText uses (for the tests and the editor).
std::vector<int> SpacedCells(const QRect& Rect, int MaxChars);

}  // namespace app
