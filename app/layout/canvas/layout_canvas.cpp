/*
 * Draws page text, shapes and paths through a QPainter while keeping the integer metrics and
 * drawing rules of a Windows device context. A logical font is turned into a cached QFont plus the
 * font's own table values, and widths, metrics and glyph positions are worked out from those. Pens
 * and brushes are only stored when chosen and reach the painter when a shape is drawn. The canvas
 * transform is the logical transform, then the viewport origin, then the transform the painter had
 * at construction, so clips and device points are expressed relative to that base. Between
 * BeginPath and EndPath, polygons, polylines and Bezier curves are gathered into a path instead of
 * being painted.
 */
#include "app/layout/canvas/layout_canvas.h"

#include <QGlyphRun>
#include <QHash>
#include <QPaintDevice>
#include <QPaintEngine>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <unordered_map>

#include "app/layout/canvas/plexo2_scaler.h"
#include "app/layout/layout_check.h"

namespace app {

namespace {

// Big-endian fields of the font's own tables.
int TableU16(const QByteArray& table, int offset) {
  // A table that is absent or too short reads as 0, so callers need no check of their own. The
  // bytes go through quint8 because char may be signed and would otherwise spread its sign over
  // the high bits.
  if (offset + 2 > table.size()) return 0;
  return (static_cast<quint8>(table[offset]) << 8) | static_cast<quint8>(table[offset + 1]);
}
int TableS16(const QByteArray& table, int offset) {
  // Narrowing to 16 bits brings the sign back: the bytes FF 38 read as 65336 and become -200.
  return static_cast<qint16>(static_cast<quint16>(TableU16(table, offset)));
}

// Space, comma, full stop, colon and semicolon are the places where CalcAddPitch may put extra
// room when asked to widen separators only.
bool IsSeparator(QChar c) {
  switch (c.unicode() & 0xFF) {
    case 32:
    case 44:
    case 46:
    case 58:
    case 59:
      return true;
    default:
      return false;
  }
}

Qt::PenStyle PenStyleOf(std::uint32_t style) {
  // The mask is needed because extended pens keep their cap, join and type bits in the same word.
  // Both kinds of pen come through here, and a style without a case draws solid.
  switch (style & PS_STYLE_MASK) {
    case PS_DASH:
      return Qt::DashLine;
    case PS_DOT:
      return Qt::DotLine;
    case PS_DASHDOT:
      return Qt::DashDotLine;
    case PS_DASHDOTDOT:
      return Qt::DashDotDotLine;
    case PS_NULL:
      return Qt::NoPen;
    default:
      return Qt::SolidLine;
  }
}

// The hatch value counts only for BS_HATCHED. BS_NULL gives a brush that paints nothing, and other
// styles fall back to a solid fill in the given colour.
QBrush BrushOf(std::uint32_t style, TColorRef color, std::int32_t hatch) {
  if (style == BS_NULL) return Qt::NoBrush;
  Qt::BrushStyle pattern = Qt::SolidPattern;
  if (style == BS_HATCHED) {
    switch (hatch) {
      case HS_HORIZONTAL:
        pattern = Qt::HorPattern;
        break;
      case HS_VERTICAL:
        pattern = Qt::VerPattern;
        break;
      case HS_FDIAGONAL:
        pattern = Qt::FDiagPattern;
        break;
      case HS_BDIAGONAL:
        pattern = Qt::BDiagPattern;
        break;
      case HS_CROSS:
        pattern = Qt::CrossPattern;
        break;
      default:
        pattern = Qt::DiagCrossPattern;
        break;
    }
  }
  return QBrush(ColorOfRef(color), pattern);
}

QRectF RectOfCorners(const TPoints& points) {
  // At least two points must be given. They may be any two opposite corners, as normalizing swaps
  // the sides where width or height comes out negative.
  LAYOUT_CHECK(points.size() >= 2);
  return QRectF(QPointF(points[0]), QPointF(points[1])).normalized();
}

}  // namespace

// The substitutes are made to the same character widths as the Windows fonts, so lines keep their
// length. Names are compared without regard to case, and any other name passes through unchanged.
QString Plexo2FontFamily(const QString& faceName) {
  if (faceName.compare(u"Arial", Qt::CaseInsensitive) == 0)
    return QStringLiteral("Liberation Sans");
  if (faceName.compare(u"Times New Roman", Qt::CaseInsensitive) == 0)
    return QStringLiteral("Liberation Serif");
  if (faceName.compare(u"Courier New", Qt::CaseInsensitive) == 0)
    return QStringLiteral("Liberation Mono");
  return faceName;
}

// Holds one raw font with its table values and a character cache filled on demand. Table values
// stay in font units, while advances, boxes and PixelSize are in pixels of this raw font, so only
// the former need RoundedUnits.
class TPlexo2FontFacts {
 public:
  // Advance and box are filled separately: Known says the character was looked up, even if no
  // glyph was found, and HasBox says its box was measured too.
  struct Glyph {
    bool Known = false;
    bool Exists = false;  // the font maps the character to a glyph
    bool HasBox = false;
    quint32 Index = 0;
    double Advance = 0;  // design metrics, pixels of the raw font
    QRectF Box;
  };

  explicit TPlexo2FontFacts(const QFont& font) : Raw(QRawFont::fromFont(font)) {
    const QByteArray os2 = Raw.fontTable("OS/2");
    const QByteArray hhea = Raw.fontTable("hhea");
    Valid = Raw.isValid();
    PixelSize = Raw.pixelSize();
    UnitsPerEm = Raw.unitsPerEm();
    MaxCharWidth = Raw.maxCharWidth();
    // The numbers are byte offsets within each table. The Windows descent is read unsigned and
    // counts downwards as positive, whereas the typographic and hhea descenders are signed and
    // usually negative, which matters when cell heights are summed.
    AvgCharWidth = TableS16(os2, 2);
    TypoAscender = TableS16(os2, 68);
    TypoDescender = TableS16(os2, 70);
    TypoLineGap = TableS16(os2, 72);
    WinAscent = TableU16(os2, 74);
    WinDescent = TableU16(os2, 76);
    HheaAscender = TableS16(hhea, 4);
    HheaDescender = TableS16(hhea, 6);
    HheaLineGap = TableS16(hhea, 8);
  }

  // Looks a character up once and remembers the answer. Codes below 256 sit in a flat array and
  // the rest in a map, whose elements do not move as it grows, so a returned reference outlives
  // later lookups. Each UTF-16 unit is looked up alone.
  const Glyph& GlyphOf(char16_t ch) {
    Glyph& g = ch < FLatin.size() ? FLatin[ch] : FOther[ch];
    if (!g.Known) {
      g.Known = true;
      const QList<quint32> glyphs = Raw.glyphIndexesForString(QString(QChar(ch)));
      if (!glyphs.isEmpty()) {
        g.Exists = true;
        g.Index = glyphs[0];
        const QList<QPointF> advances =
            Raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
        g.Advance = advances.isEmpty() ? 0 : advances[0].x();
      }
    }
    return g;
  }

  QRectF BoxOf(char16_t ch) {
    // This call must come first: it creates and fills the entry that is then fetched again for
    // writing. The box is measured only here, as plain width sums never need it.
    const Glyph& known = GlyphOf(ch);
    if (!known.Exists) return QRectF();
    Glyph& g = ch < FLatin.size() ? FLatin[ch] : FOther[ch];
    if (!g.HasBox) {
      g.Box = Raw.boundingRect(g.Index);
      g.HasBox = true;
    }
    return g.Box;
  }

  QRawFont Raw;
  bool Valid = false;
  double PixelSize = 0;
  int UnitsPerEm = 0;
  double MaxCharWidth = 0;
  int AvgCharWidth = 0;
  int TypoAscender = 0;
  int TypoDescender = 0;
  int TypoLineGap = 0;
  int WinAscent = 0;
  int WinDescent = 0;
  int HheaAscender = 0;
  int HheaDescender = 0;
  int HheaLineGap = 0;

 private:
  std::array<Glyph, 256> FLatin;
  std::unordered_map<char16_t, Glyph> FOther;
};

namespace {

// Every QRawFont made from a QFont brings a font engine of its own, and with
// it an empty glyph cache; a page switches fonts hundreds of times and reads
// the same tables and characters on every paint. The fonts and their facts
// are kept for the process (all drawing runs on the interface thread).
std::shared_ptr<TPlexo2FontFacts> CachedFontFacts(const QFont& font) {
  static QHash<QString, std::shared_ptr<TPlexo2FontFacts>> cache;
  const QString key = font.key();
  auto it = cache.find(key);
  if (it == cache.end()) {
    // Emptying the whole table bounds its size without tracking age. Canvases and glyph images
    // share ownership of the facts they use, so these survive the clearing.
    if (cache.size() >= 512) cache.clear();
    it = cache.insert(key, std::make_shared<TPlexo2FontFacts>(font));
  }
  return it.value();
}

// What of a font record selects the font: its width and turn are applied
// when drawing.
struct TFontChoice {
  QString Face;
  std::int32_t Height;
  std::int32_t Weight;
  std::uint8_t Italic;
  std::uint8_t Underline;
  std::uint8_t StrikeOut;
  friend bool operator==(const TFontChoice&, const TFontChoice&) = default;
};

// Hashes the same fields that equality compares; a field added to one must be added to the other,
// or equal choices could land apart.
size_t qHash(const TFontChoice& c, size_t seed = 0) {
  return qHashMulti(seed, c.Face, c.Height, c.Weight, c.Italic, c.Underline, c.StrikeOut);
}

struct TChosenFont {
  QFont Font;
  std::shared_ptr<TPlexo2FontFacts> Facts;
};

// Builds the Qt font for a record. Hinting and kerning are off so that a character's width does
// not depend on its neighbours or on grid fitting, which the per-character width sums rely on.
QFont MakeFontOfLogFont(const TLogFont& logFont) {
  QFont font(Plexo2FontFamily(logFont.lfFaceName));
  font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferMatch | QFont::ForceOutline));
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setKerning(false);
  // Weight 0 means "no preference" and becomes 400, the normal weight; other values are held
  // within the 1 to 1000 that Qt accepts.
  font.setWeight(static_cast<QFont::Weight>(
      std::clamp(logFont.lfWeight == 0 ? 400 : logFont.lfWeight, 1, 1000)));
  font.setItalic(logFont.lfItalic != 0);
  font.setUnderline(logFont.lfUnderline != 0);
  font.setStrikeOut(logFont.lfStrikeOut != 0);
  int height = std::abs(logFont.lfHeight);
  // Height 0 asks for a default size, taken here as 16 pixels. A negative height already gives the
  // em, so its absolute value is used as it stands.
  if (height == 0) height = 16;
  if (logFont.lfHeight > 0) {
    // A positive height is the cell (ascent + descent): the em is smaller.
    const std::shared_ptr<TPlexo2FontFacts> probe = CachedFontFacts(font);
    // The probe font has no size set yet, which does not matter because the ratio uses font units
    // only. With 2048 units per em and a cell of 2560, a height of 20 gives 20 * 2048 / 2560 = 16
    // pixels.
    const int cell = probe->WinAscent + probe->WinDescent;
    if (probe->Valid && cell > 0)
      height =
          static_cast<int>(std::lround(static_cast<double>(height) * probe->UnitsPerEm / cell));
  }
  font.setPixelSize(std::max(1, height));
  return font;
}

// Saves building a QFont and its key at each font switch. The reference points into the table and
// may be invalid after the next call, so callers copy what they need at once.
const TChosenFont& ChosenFont(const TLogFont& logFont) {
  static QHash<TFontChoice, TChosenFont> cache;
  const TFontChoice choice{logFont.lfFaceName, logFont.lfHeight,    logFont.lfWeight,
                           logFont.lfItalic,   logFont.lfUnderline, logFont.lfStrikeOut};
  auto it = cache.find(choice);
  if (it == cache.end()) {
    if (cache.size() >= 512) cache.clear();
    const QFont font = MakeFontOfLogFont(logFont);
    it = cache.insert(choice, TChosenFont{font, CachedFontFacts(font)});
  }
  return it.value();
}

}  // namespace

namespace {

// The raster engine fills a glyph of a font sized in layout units as its
// outline on every paint (its own glyph cache takes only small pixel sizes),
// which is most of the time a page takes to draw on screen. Each glyph is
// therefore filled once into an image at the page's scale, at a quarter of a
// pixel's phase, and the image copied wherever the glyph stands again.
struct TGlyphImageKey {
  // Equality is exact, scales included, so each page scale gets its own images. The colour belongs
  // to the key because the stored image holds coloured pixels, not a mask.
  const TPlexo2FontFacts* Facts;
  quint32 Glyph;
  double ScaleX;
  double ScaleY;
  int PhaseX;
  int PhaseY;
  QRgb Color;
  friend bool operator==(const TGlyphImageKey&, const TGlyphImageKey&) = default;
};

size_t qHash(const TGlyphImageKey& k, size_t seed = 0) {
  return qHashMulti(seed, k.Facts, k.Glyph, k.ScaleX, k.ScaleY, k.PhaseX, k.PhaseY, k.Color);
}

struct TGlyphImage {
  QImage Image;
  QPoint Offset;  // of the image's corner from the glyph's whole-pixel origin
  // Keeps the font alive while its images are kept, so that no other font
  // can take its address in the key.
  std::shared_ptr<const TPlexo2FontFacts> Font;
};

// Positions are snapped to this many steps per pixel in each direction, so a glyph can have up to
// 16 images for one scale and colour.
constexpr int kGlyphPhases = 4;

// Returns the filled image for a key, making it on first use. The reference lasts only until the
// next call, which may insert or clear; the caller draws with it before asking for another.
const TGlyphImage& GlyphImage(const TGlyphImageKey& key,
                              const std::shared_ptr<TPlexo2FontFacts>& facts) {
  static QHash<TGlyphImageKey, TGlyphImage> cache;
  auto it = cache.find(key);
  if (it != cache.end()) return it.value();
  if (cache.size() >= 16384) cache.clear();
  // Scaling comes before the shift because the phase is a fraction of a device pixel, not of a
  // layout unit. Phase 1 moves the outline by 0.25 of a pixel.
  const QPainterPath outline = QTransform::fromScale(key.ScaleX, key.ScaleY)
                                   .map(key.Facts->Raw.pathForGlyph(key.Glyph))
                                   .translated(static_cast<double>(key.PhaseX) / kGlyphPhases,
                                               static_cast<double>(key.PhaseY) / kGlyphPhases);
  TGlyphImage glyph;
  glyph.Font = facts;
  const QRectF box = outline.boundingRect();
  // A blank such as a space has no outline and keeps a null image. It is cached all the same, so
  // the outline is not asked for again.
  if (!outline.isEmpty() && box.isValid()) {
    // Edges are rounded outwards so that no partly covered pixel is cut. QRect includes its second
    // corner: a box from 0.3 to 5.2 gives columns 0 to 6, seven in all.
    const QRect pixels(
        QPoint(static_cast<int>(std::floor(box.left())), static_cast<int>(std::floor(box.top()))),
        QPoint(static_cast<int>(std::ceil(box.right())),
               static_cast<int>(std::ceil(box.bottom()))));
    glyph.Offset = pixels.topLeft();
    glyph.Image = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    glyph.Image.fill(Qt::transparent);
    QPainter painter(&glyph.Image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline may start left of or above its origin, so it is moved into the image here;
    // Offset moves it back when the image is placed.
    painter.translate(-pixels.topLeft());
    painter.fillPath(outline, QColor::fromRgba(key.Color));
  }
  return cache.insert(key, glyph).value();
}

// Draws the run through the glyph images when the painter is a plain pixel
// device at an unturned scale; anything else (PDF, print, turned or lined
// text) is left to Qt, which keeps vector text vector.
bool DrawnAsGlyphImages(QPainter& painter, const std::shared_ptr<TPlexo2FontFacts>& facts,
                        const QList<quint32>& glyphs, const QList<QPointF>& positions,
                        const QColor& color) {
  // Smoothing is part of the test because the images are filled with antialiased edges; text drawn
  // without it has to look different and goes to Qt.
  if (painter.paintEngine() == nullptr || painter.paintEngine()->type() != QPaintEngine::Raster ||
      painter.viewTransformEnabled() || !painter.testRenderHint(QPainter::TextAntialiasing))
    return false;
  const QTransform m = painter.worldTransform();
  // Zero or negative factors would mean a collapsed or mirrored run, which the images cannot show.
  if (m.type() > QTransform::TxScale || m.m11() <= 0 || m.m22() <= 0) return false;
  const QPainter::RenderHints hints = painter.renderHints();
  painter.save();
  // The images are already at device scale, so drawing them under the page transform would scale
  // them a second time. The full transform was saved in m beforehand to map the positions.
  painter.resetTransform();
  painter.setRenderHints(hints);
  for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
    const QPointF at = m.map(positions[i]);
    // Rounds to the nearest quarter pixel, then splits into whole pixel and phase. 10.3 becomes
    // 10.25, pixel 10 and phase 1; -0.3 becomes -0.25, pixel -1 and phase 3. Using floor keeps the
    // phase from 0 to 3 on both sides of zero.
    const double x = std::floor(at.x() * kGlyphPhases + 0.5) / kGlyphPhases;
    const double y = std::floor(at.y() * kGlyphPhases + 0.5) / kGlyphPhases;
    const int wholeX = static_cast<int>(std::floor(x));
    const int wholeY = static_cast<int>(std::floor(y));
    const TGlyphImageKey key{facts.get(),
                             glyphs[i],
                             m.m11(),
                             m.m22(),
                             static_cast<int>((x - wholeX) * kGlyphPhases),
                             static_cast<int>((y - wholeY) * kGlyphPhases),
                             color.rgba()};
    const TGlyphImage& image = GlyphImage(key, facts);
    if (!image.Image.isNull())
      painter.drawImage(QPoint(wholeX, wholeY) + image.Offset, image.Image);
  }
  painter.restore();
  return true;
}

}  // namespace

QFont Plexo2FontOfLogFont(const TLogFont& logFont) { return ChosenFont(logFont).Font; }

TPlexo2CustomCanvas::TPlexo2CustomCanvas(QPainter* painter) : FPainter(painter) {
  // The painter must already be active, since its transform is read straight away and later calls
  // draw on it directly.
  LAYOUT_CHECK(FPainter != nullptr && FPainter->isActive());
  // Whatever transform the painter carries now stays beneath every later one, so a caller can
  // place or zoom the page before making the canvas.
  FBase = FPainter->worldTransform();
  // A font, pen and brush are chosen at once so that metrics and drawing work before the caller
  // picks any; the text methods use FFacts without making it themselves.
  UseLogFont(TLogFont{});
  UseLogPen(TLogPen{});
  UseLogBrush(TLogBrush{BS_SOLID, 0xFFFFFF, 0});
}

TPlexo2CustomCanvas::~TPlexo2CustomCanvas() = default;

int TPlexo2CustomCanvas::LogPixelsX() const { return FPainter->device()->logicalDpiX(); }
int TPlexo2CustomCanvas::LogPixelsY() const { return FPainter->device()->logicalDpiY(); }

// --- character metrics -------------------------------------------------------

const TPlexo2FontFacts& TPlexo2CustomCanvas::Facts() const {
  LAYOUT_CHECK(FFacts != nullptr);
  return *FFacts;
}

// Turns font units into whole pixels at the chosen size: 1000 units at 16 pixels with 2048 per em
// is 7.81, so 8. Floor of value plus one half sends exact halves upwards for negative values too,
// so -2.5 becomes -2.
int TPlexo2CustomCanvas::RoundedUnits(double fontUnits) const {
  const TPlexo2FontFacts& facts = Facts();
  return static_cast<int>(std::floor(fontUnits * facts.PixelSize / facts.UnitsPerEm + 0.5));
}

// Gives the horizontal factor that brings the font's average width to lfWidth: a wanted 6 against
// a natural 8 gives 0.75. Without a positive lfWidth, or when the natural width rounds to 0, it is
// 1. The value is kept until UseLogFont marks it stale.
double TPlexo2CustomCanvas::WidthScale() const {
  if (!FWidthScaleValid) {
    FWidthScale = 1.0;
    if (FLogFont.lfWidth > 0) {
      const int natural = RoundedUnits(Facts().AvgCharWidth);
      if (natural > 0) FWidthScale = static_cast<double>(FLogFont.lfWidth) / natural;
    }
    FWidthScaleValid = true;
  }
  return FWidthScale;
}

// The helper is created on first use and works through this canvas. It is given the surrounding
// text before being asked for the character, and ClearFontsInfo empties it when the font or
// transform changes.
int TPlexo2CustomCanvas::GetFontWidth(char16_t ch, const QString& analyzeText) {
  if (!FFontsWidths) FFontsWidths = std::make_unique<TFontsWidths>(this);
  FFontsWidths->Analyze(analyzeText);
  return FFontsWidths->GetFontWidth(ch);
}

TABC TPlexo2CustomCanvas::GetABC(char16_t ch, const QString& analyzeText) {
  if (!FABCS) FABCS = std::make_unique<TABCs>(this);
  FABCS->Analyze(analyzeText);
  return FABCS->GetABC(ch);
}

// Each width is rounded to a whole unit on its own, after the horizontal factor, so a text's width
// is a sum of integers and not a rounded sum. A character without a glyph takes no room.
int TPlexo2CustomCanvas::CharWidth(char16_t ch) const {
  const TPlexo2FontFacts::Glyph& glyph = FFacts->GlyphOf(ch);
  return glyph.Exists ? static_cast<int>(std::floor(glyph.Advance * WidthScale() + 0.5)) : 0;
}

QList<int> TPlexo2CustomCanvas::GetCharWidth(char16_t firstChar, char16_t lastChar) const {
  QList<int> widths;
  // The counter is an int because a char16_t could never pass a last character of 0xFFFF and the
  // loop would not end. A last character before the first gives an empty list.
  for (int c = firstChar; c <= lastChar; ++c) widths.append(CharWidth(static_cast<char16_t>(c)));
  return widths;
}

// Splits each width into the room before the ink, the ink itself and the room after it. Only
// horizontal values take the width factor.
QList<TABC> TPlexo2CustomCanvas::GetCharABC(char16_t firstChar, char16_t lastChar) const {
  QList<TABC> result;
  const QList<int> widths = GetCharWidth(firstChar, lastChar);
  for (int c = firstChar; c <= lastChar; ++c) {
    QRectF box = FFacts->BoxOf(static_cast<char16_t>(c));
    box = QRectF(box.left() * WidthScale(), box.top(), box.width() * WidthScale(), box.height());
    TABC abc;
    abc.abcA = static_cast<int>(std::floor(box.left() + 0.5));
    abc.abcB =
        static_cast<std::uint32_t>(std::max(0, static_cast<int>(std::floor(box.width() + 0.5))));
    // Taken as the remainder, so the three parts add up to the advance exactly despite rounding:
    // width 10 with 1 before and ink of 7 leaves 2. It is negative when the ink reaches past the
    // advance.
    abc.abcC = widths[c - firstChar] - abc.abcA - static_cast<int>(abc.abcB);
    result.append(abc);
  }
  return result;
}

void TPlexo2CustomCanvas::ClearFontsInfo() {
  if (FFontsWidths) FFontsWidths->Clear();
  if (FABCS) FABCS->Clear();
}

TOutlineTextMetric TPlexo2CustomCanvas::GetOutlineTextMetrics() const {
  // Metrics depend on the font record alone, so they are kept until UseLogFont resets them; a
  // change of transform leaves them valid.
  if (FMetrics) return *FMetrics;
  const TPlexo2FontFacts& facts = Facts();
  TOutlineTextMetric otm;
  TTextMetric& tm = otm.otmTextMetrics;
  // Windows metrics: the cell is the OS/2 table's Windows ascent and descent.
  const int winAscent = facts.WinAscent;
  const int winDescent = facts.WinDescent;
  tm.tmAscent = RoundedUnits(winAscent);
  tm.tmDescent = RoundedUnits(winDescent);
  // Adding the two rounded parts, and not rounding their sum, keeps ascent plus descent equal to
  // the height used for line cells.
  tm.tmHeight = tm.tmAscent + tm.tmDescent;
  // What the cell has beyond the em: a height of 18 at 16 pixels gives 2.
  tm.tmInternalLeading = tm.tmHeight - static_cast<int>(std::lround(facts.PixelSize));
  const int hheaAscender = facts.HheaAscender;
  const int hheaDescender = facts.HheaDescender;
  const int hheaLineGap = facts.HheaLineGap;
  // Only the part of the hhea line gap not already taken up by a taller Windows cell is left. With
  // a gap of 100, a cell of 2400 and an hhea height of 2320, 100 - 80 = 20 units remain; a
  // negative rest becomes 0.
  tm.tmExternalLeading = std::max(
      0, RoundedUnits(hheaLineGap - ((winAscent + winDescent) - (hheaAscender - hheaDescender))));
  // A font record with a width gets that average width, as the device
  // condenses or widens every character by the same factor.
  tm.tmAveCharWidth = FLogFont.lfWidth > 0 ? FLogFont.lfWidth : RoundedUnits(facts.AvgCharWidth);
  tm.tmMaxCharWidth = static_cast<int>(std::lround(facts.MaxCharWidth * WidthScale()));
  tm.tmWeight = FLogFont.lfWeight;
  tm.tmItalic = FLogFont.lfItalic;
  tm.tmUnderlined = FLogFont.lfUnderline;
  tm.tmStruckOut = FLogFont.lfStrikeOut;
  otm.otmEMSquare = static_cast<std::uint32_t>(facts.UnitsPerEm);
  otm.otmAscent = RoundedUnits(facts.TypoAscender);
  otm.otmDescent = RoundedUnits(facts.TypoDescender);
  otm.otmLineGap = static_cast<std::uint32_t>(std::max(0, RoundedUnits(facts.TypoLineGap)));
  otm.otmMacAscent = RoundedUnits(hheaAscender);
  otm.otmMacDescent = RoundedUnits(hheaDescender);
  otm.otmMacLineGap = static_cast<std::uint32_t>(std::max(0, RoundedUnits(hheaLineGap)));
  FMetrics = otm;
  return otm;
}

TTextMetric TPlexo2CustomCanvas::GetTextMetrics() const {
  return GetOutlineTextMetrics().otmTextMetrics;
}

// --- text ------------------------------------------------------------------

TSize TPlexo2CustomCanvas::TextExtent(const QString& text) const {
  int width = 0;
  for (QChar c : text) width += CharWidth(c.unicode());
  return {width, GetTextMetrics().tmHeight};
}

TSize TPlexo2CustomCanvas::TextExtent(const QString& text, const TIntegers& aTabPitch) const {
  // Given advances replace the measured widths altogether, so the text itself is then not looked
  // at; only the height still comes from the font.
  if (aTabPitch.isEmpty()) return TextExtent(text);
  int width = 0;
  for (int advance : aTabPitch) width += advance;
  return {width, GetTextMetrics().tmHeight};
}

void TPlexo2CustomCanvas::TextOut(int aX, int aY, const QString& aText) {
  TextOut(aX, aY, {}, aText);
}

void TPlexo2CustomCanvas::TextOut(int aX, int aY, const TIntegers& aTabPitch,
                                  const QString& aText) {
  // Without given advances, each character gets its own width, measured with the whole text as
  // context.
  TIntegers advances = aTabPitch;
  if (advances.isEmpty())
    for (QChar c : aText) advances.append(GetFontWidth(c.unicode(), aText));
  OutputGlyphs(aX, aY, aText, advances);
}

// Places one glyph for each UTF-16 unit by the given advances, then paints the run. The painter is
// saved and restored around the turn, scale and pen, so nothing of them reaches the next call.
void TPlexo2CustomCanvas::OutputGlyphs(int aX, int aY, const QString& aText,
                                       const TIntegers& advances) {
  if (aText.isEmpty()) return;
  TPlexo2FontFacts& facts = *FFacts;
  const TTextMetric tm = GetTextMetrics();
  int width = 0;
  // Advances beyond the text are ignored, so a pitch list reused from a longer text does not shift
  // the alignment.
  for (qsizetype i = 0; i < aText.size() && i < advances.size(); ++i) width += advances[i];
  int x = aX;
  // TA_CENTER contains the TA_RIGHT bit, so it has to be compared whole and tested first, or
  // centred text would be set flush right. TA_BASELINE contains TA_BOTTOM in the same way below.
  if ((FTextAlign & TA_CENTER) == TA_CENTER)
    x -= width / 2;
  else if (FTextAlign & TA_RIGHT)
    x -= width;
  int baseline = aY + tm.tmAscent;
  if ((FTextAlign & TA_BASELINE) == TA_BASELINE)
    baseline = aY;
  else if (FTextAlign & TA_BOTTOM)
    baseline = aY - tm.tmDescent;

  // A condensed or widened font draws its glyphs scaled horizontally; the
  // positions are given in the scaled frame.
  const double widthScale = WidthScale();
  QList<quint32> glyphs;
  QList<QPointF> positions;
  int pen = x;
  glyphs.reserve(aText.size());
  positions.reserve(aText.size());
  for (qsizetype i = 0; i < aText.size(); ++i) {
    glyphs.append(facts.GlyphOf(aText[i].unicode()).Index);
    // Dividing here cancels the later scaling: a pen at 60 with factor 0.75 is stored as 80 and
    // drawn at 60 again, so only the glyph shapes change width.
    positions.append(QPointF(pen / widthScale, baseline));
    pen += i < advances.size() ? advances[i] : 0;
  }
  QGlyphRun run;
  run.setRawFont(facts.Raw);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  run.setUnderline(FLogFont.lfUnderline != 0);
  run.setStrikeOut(FLogFont.lfStrikeOut != 0);

  FPainter->save();
  // Escapement is in tenths of a degree counterclockwise while Qt turns clockwise, hence the
  // minus: 900 becomes -90 degrees. The turn is about the given point, not the aligned start of
  // the text.
  if (FLogFont.lfEscapement % 3600 != 0) {
    FPainter->translate(aX, aY);
    FPainter->rotate(-FLogFont.lfEscapement / 10.0);
    FPainter->translate(-aX, -aY);
  }
  // Filled after the turn, so it follows slanted text, but before the width scaling, because the
  // width is already in unscaled units.
  if (FBkMode == OPAQUE)
    FPainter->fillRect(QRectF(x, baseline - tm.tmAscent, width, tm.tmHeight), ColorOfRef(FBkColor));
  FPainter->setPen(ColorOfRef(FTextColor));
  if (widthScale != 1.0) FPainter->scale(widthScale, 1.0);
  const bool lined = FLogFont.lfUnderline != 0 || FLogFont.lfStrikeOut != 0;
  // The order of the tests matters: the image path paints as soon as it accepts the run, so lined
  // and turned text must be ruled out before it is called.
  if (lined || FLogFont.lfEscapement % 3600 != 0 ||
      !DrawnAsGlyphImages(*FPainter, FFacts, glyphs, positions, ColorOfRef(FTextColor)))
    FPainter->drawGlyphRun(QPointF(0, 0), run);
  FPainter->restore();
}

void TPlexo2CustomCanvas::DrawText(const QString& aText, const TRect& aRect,
                                   std::uint32_t aFormat) {
  // Translates the Windows format bits to Qt's. Vertical centring and bottom alignment take effect
  // only together with DT_SINGLELINE, as in Windows; otherwise text starts at the top.
  int flags = 0;
  if (aFormat & DT_CENTER)
    flags |= Qt::AlignHCenter;
  else if (aFormat & DT_RIGHT)
    flags |= Qt::AlignRight;
  else
    flags |= Qt::AlignLeft;
  if (aFormat & DT_SINGLELINE) {
    if (aFormat & DT_VCENTER)
      flags |= Qt::AlignVCenter;
    else if (aFormat & DT_BOTTOM)
      flags |= Qt::AlignBottom;
    else
      flags |= Qt::AlignTop;
  } else {
    flags |= Qt::AlignTop;
  }
  if (aFormat & DT_WORDBREAK) flags |= Qt::TextWordWrap;
  if (aFormat & DT_NOCLIP) flags |= Qt::TextDontClip;
  FPainter->save();
  FPainter->setFont(FFont);
  FPainter->setPen(ColorOfRef(FTextColor));
  FPainter->drawText(QRectF(aRect.Left, aRect.Top, aRect.Width(), aRect.Height()), flags, aText);
  FPainter->restore();
}

// --- fitting -----------------------------------------------------------------

bool TPlexo2CustomCanvas::CalcAddPitch(const QString& text, int currentWidth, int requiredWidth,
                                       TIntegers& pitch, int count, bool onlySeparators) {
  // Fills pitch with natural widths and then spreads the difference to the required width over
  // them. The result is false only for a count of 0 or -1 with text present: 0 leaves a zero first
  // entry, -1 leaves the list untouched.
  if (text.isEmpty()) return true;
  if (count == 0) {
    if (pitch.isEmpty()) pitch.resize(1);
    pitch[0] = 0;
    return false;
  }
  if (count == -1) return false;
  if (pitch.size() < text.size()) pitch.resize(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) pitch[i] = GetFontWidth(text[i].unicode(), text);
  // With one character there is no gap to widen, so its natural width stands.
  if (currentWidth == requiredWidth || count <= 1) return true;
  int d = requiredWidth - currentWidth;
  // The last counted character gets no share, since room after it would not fall between
  // characters.
  const int spreadable = std::min(count - 1, static_cast<int>(text.size()));
  if (onlySeparators) {
    int n = 0;
    for (QChar c : text) n += IsSeparator(c) ? 1 : 0;
    if (n == 0) return true;
    // Whole shares come first, then single units from the left. For "a b c" and a difference of 5,
    // both spaces get 2 and the first gets the 1 left over, so they grow by 3 and 2.
    if (std::abs(d) > n - 1) {
      const int share = d / n;
      int given = 0;
      for (int i = 0; i < spreadable; ++i)
        if (IsSeparator(text[i])) {
          pitch[i] += share;
          ++given;
        }
      d -= share * given;
    }
    const int unit = d > 0 ? 1 : -1;
    for (qsizetype i = 0; i < text.size() && d != 0; ++i)
      if (IsSeparator(text[i])) {
        pitch[i] += unit;
        d -= unit;
      }
  } else {
    if (std::abs(d) > count - 1) {
      // Division cuts towards zero, so the rest keeps the sign of the difference and narrowing
      // works like widening. Four characters and a difference of 7 give 7 / 3 = 2 each to the
      // first three, with 1 left.
      const int share = d / (count - 1);
      for (int i = 0; i < spreadable; ++i) pitch[i] += share;
      d -= share * (count - 1);
    }
    if (d != 0) {
      // The remaining single units go to evenly spread positions.
      const int unit = d > 0 ? 1 : -1;
      int m = static_cast<int>(text.size());
      for (int r = std::abs(d); r >= 1; --r) {
        // Each pass splits what remains of the text into r + 1 parts and marks the end of the
        // first. With four characters and one unit left, p = 4 / 2 + 3 - 4 = 1, so the second
        // character gets it; m then shrinks to what lies beyond.
        const int p = m / (r + 1) + (count - 1) - m;
        if (p >= 0 && p < pitch.size()) pitch[p] += unit;
        m = (count - 1) - p;
      }
    }
  }
  return true;
}

bool TPlexo2CustomCanvas::CalcAddPitch(const QString& text, int requiredWidth, TIntegers& pitch,
                                       int count, bool onlySeparators) {
  if (text.isEmpty()) return true;
  return CalcAddPitch(text, TextWidth(text), requiredWidth, pitch, count, onlySeparators);
}

// --- shapes ------------------------------------------------------------------

void TPlexo2CustomCanvas::DrawShape(const QPainterPath& path, bool fill) {
  // Pen and brush are set anew for each shape, because text output and callers sharing the painter
  // may have changed them.
  FPainter->setPen(FPen);
  FPainter->setBrush(fill ? FBrush : QBrush(Qt::NoBrush));
  FPainter->drawPath(path);
}

void TPlexo2CustomCanvas::Rectangle(const TPoints& points) {
  QPainterPath path;
  path.addRect(RectOfCorners(points));
  DrawShape(path, true);
}

void TPlexo2CustomCanvas::Ellipse(const TPoints& points) {
  QPainterPath path;
  path.addEllipse(RectOfCorners(points));
  DrawShape(path, true);
}

void TPlexo2CustomCanvas::RoundRect(const TPoints& points, QPoint radius) {
  QPainterPath path;
  // The radius argument holds the full width and height of the corner ellipse, as in Windows,
  // while Qt wants half of each: (10, 6) becomes 5 and 3.
  path.addRoundedRect(RectOfCorners(points), radius.x() / 2.0, radius.y() / 2.0);
  DrawShape(path, true);
}

void TPlexo2CustomCanvas::Polygon(const TPoints& points) {
  if (points.isEmpty()) return;
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  path.addPolygon(QPolygonF(QPolygon(points)));
  path.closeSubpath();
  // While a path is open the outline is only collected; FillPath or PathToRegion uses it later.
  if (FPathOpen) {
    FPath.addPath(path);
    return;
  }
  DrawShape(path, true);
}

void TPlexo2CustomCanvas::Polyline(const TPoints& points) {
  if (points.isEmpty()) return;
  QPainterPath path;
  path.addPolygon(QPolygonF(QPolygon(points)));
  if (FPathOpen) {
    FPath.addPath(path);
    return;
  }
  DrawShape(path, false);
}

void TPlexo2CustomCanvas::PolyBezier(const TPoints& points) {
  if (points.isEmpty()) return;
  QPainterPath path{QPointF(points[0])};
  // The first point is the start and every further three make one curve: two controls and an end.
  // Points that do not complete a group are left out, so of five points the last is unused.
  for (qsizetype i = 1; i + 2 < points.size(); i += 3)
    path.cubicTo(QPointF(points[i]), QPointF(points[i + 1]), QPointF(points[i + 2]));
  if (FPathOpen) {
    FPath.addPath(path);
    return;
  }
  DrawShape(path, false);
}

void TPlexo2CustomCanvas::PolyPolygon(const TPoints& points, const TIntegers& counts) {
  QPainterPath path;
  // All outlines share one path, so with the odd-even rule an outline lying inside another cuts a
  // hole in it. Drawing them separately would fill the hole.
  path.setFillRule(Qt::OddEvenFill);
  qsizetype start = 0;
  for (int count : counts) {
    // Stops at the first count that is not positive or reaches past the points; outlines before it
    // are still drawn. Counts of 4 and 3 take points 0 to 3 and 4 to 6.
    if (count <= 0 || start + count > points.size()) break;
    path.addPolygon(QPolygonF(QPolygon(points.mid(start, count))));
    path.closeSubpath();
    start += count;
  }
  DrawShape(path, true);
}

void TPlexo2CustomCanvas::PolyBezierFill(const TPoints& points) {
  // The collected path stays in logical points, so the origin does not enter into it. It is put
  // back before filling so that fill and outline land in the same place.
  const QPoint old = SetViewPortOrg(QPoint(0, 0));
  BeginPath();
  PolyBezier(points);
  EndPath();
  SetViewPortOrg(old);
  FillPath();
  // EndPath has to come before this call, or the curve would be added to a path again and not
  // stroked.
  PolyBezier(points);
}

void TPlexo2CustomCanvas::StretchDraw(const TRect& rect, const QImage& image) {
  FPainter->drawImage(QRectF(rect.Left, rect.Top, rect.Width(), rect.Height()), image);
}

// --- paths and regions ---------------------------------------------------------

void TPlexo2CustomCanvas::BeginPath() {
  FPathOpen = true;
  FPath = QPainterPath();
  FPath.setFillRule(Qt::OddEvenFill);
}

void TPlexo2CustomCanvas::EndPath() { FPathOpen = false; }

void TPlexo2CustomCanvas::FillPath() {
  FPainter->fillPath(FPath, FBrush);
  FPath = QPainterPath();
}

QRegion TPlexo2CustomCanvas::PathToRegion() {
  // Takes the path to device points without the base transform, the same frame in which
  // SelectClipRgn reads regions. Coordinates are rounded to integers, and the path is used up.
  const QPolygon polygon =
      (FPainter->combinedTransform() * FBase.inverted()).map(FPath).toFillPolygon().toPolygon();
  FPath = QPainterPath();
  return QRegion(polygon, Qt::OddEvenFill);
}

QRegion TPlexo2CustomCanvas::CreatePolygonRgn(const TPoints& points) {
  if (points.isEmpty()) return {};
  return QRegion(QPolygon(points), Qt::OddEvenFill);
}

QRegion TPlexo2CustomCanvas::CreateRectRgn(const TRect& rect) {
  return QRegion(rect.Left, rect.Top, rect.Width(), rect.Height());
}

void TPlexo2CustomCanvas::SelectClipRgn(const QRegion& region) {
  const QTransform world = FPainter->worldTransform();
  // Regions are given relative to the base transform, so the logical one is set aside while the
  // clip is set. Qt keeps the clip in place when the transform is put back.
  FPainter->setWorldTransform(FBase);
  // An empty region removes clipping and does not hide everything, as when Windows is given no
  // region.
  if (region.isEmpty())
    FPainter->setClipping(false);
  else
    FPainter->setClipRegion(region);
  FPainter->setWorldTransform(world);
}

// --- coordinates -------------------------------------------------------------

QPoint TPlexo2CustomCanvas::LPToDP(QPoint p) const {
  // Multiplying by the inverse base leaves the logical transform and viewport origin, so results
  // do not depend on where the caller placed the canvas.
  return (FPainter->combinedTransform() * FBase.inverted()).map(p);
}

TRect TPlexo2CustomCanvas::LPToDP(const TRect& r) const {
  // Two opposite corners are mapped and not put in order again, so after a quarter turn Left may
  // be greater than Right.
  const QPoint tl = LPToDP(QPoint(r.Left, r.Top));
  const QPoint br = LPToDP(QPoint(r.Right, r.Bottom));
  return {tl.x(), tl.y(), br.x(), br.y()};
}

TPoints TPlexo2CustomCanvas::LPToDP(const TPoints& p) const {
  TPoints result;
  for (const QPoint& point : p) result.append(LPToDP(point));
  return result;
}

// Returns the previous origin so that a caller can set it back, as PolyBezierFill does.
QPoint TPlexo2CustomCanvas::SetViewPortOrg(QPoint org) {
  const QPoint old = FViewportOrg;
  FViewportOrg = org;
  ApplyPainterTransform();
  return old;
}

// --- device state and drawing objects -----------------------------------------

void TPlexo2CustomCanvas::UseROP(int rop) {
  QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
  switch (rop) {
    case R2_XORPEN:
      mode = QPainter::RasterOp_SourceXorDestination;
      // Painting the same shape twice with exclusive-or brings back what was there before.
      break;
    case R2_NOTXORPEN:
      mode = QPainter::RasterOp_NotSourceXorDestination;
      break;
    case R2_MASKPEN:
      mode = QPainter::RasterOp_SourceAndDestination;
      break;
    case R2_MERGEPEN:
      mode = QPainter::RasterOp_SourceOrDestination;
      break;
    case R2_NOT:
      mode = QPainter::RasterOp_NotDestination;
      break;
    case R2_NOTCOPYPEN:
      mode = QPainter::RasterOp_NotSource;
      break;
    case R2_MASKPENNOT:
      mode = QPainter::RasterOp_SourceAndNotDestination;
      break;
    case R2_MASKNOTPEN:
      mode = QPainter::RasterOp_NotSourceAndDestination;
      break;
    case R2_NOTMASKPEN:
      // "Not both" equals "not one or not the other", which is how Qt names this mode; the next
      // case uses the matching rule for "neither".
      mode = QPainter::RasterOp_NotSourceOrNotDestination;
      break;
    case R2_NOTMERGEPEN:
      mode = QPainter::RasterOp_NotSourceAndNotDestination;
      break;
    case R2_MERGENOTPEN:
      mode = QPainter::RasterOp_NotSourceOrDestination;
      break;
    case R2_NOP:
      mode = QPainter::CompositionMode_Destination;
      break;
    case R2_BLACK:
      mode = QPainter::RasterOp_ClearDestination;
      break;
    case R2_WHITE:
      mode = QPainter::RasterOp_SetDestination;
      break;
    default:
      break;
  }
  // The mode stays on the painter and applies to text and images as well as shapes until it is set
  // again.
  FPainter->setCompositionMode(mode);
}

void TPlexo2CustomCanvas::SetBrushOrg(QPoint p) {
  FBrushOrg = p;
  FPainter->setBrushOrigin(p);
}

void TPlexo2CustomCanvas::UseLogFont(const TLogFont& aLogFont) {
  FLogFont = aLogFont;
  const TChosenFont& chosen = ChosenFont(aLogFont);
  // Font and facts are copied out of the cache at once and must come from the same choice, since
  // widths are measured with one and DrawText draws with the other. Everything derived from the
  // old font is then dropped.
  FFont = chosen.Font;
  FFacts = chosen.Facts;
  FMetrics.reset();
  FWidthScaleValid = false;
  ClearFontsInfo();
}

void TPlexo2CustomCanvas::UseLogBrush(const TLogBrush& aLogBrush) {
  FBrush = BrushOf(aLogBrush.lbStyle, aLogBrush.lbColor, aLogBrush.lbHatch);
}

void TPlexo2CustomCanvas::UseLogPen(const TLogPen& aLogPen) {
  // Simple pens draw with round ends and joins; width 0 is one device pixel.
  QPen pen(ColorOfRef(aLogPen.lopnColor), std::max(0, aLogPen.lopnWidth),
           PenStyleOf(aLogPen.lopnStyle), Qt::RoundCap, Qt::RoundJoin);
  // A cosmetic pen keeps its thickness under scaling: at three times the size, a pen of width 2
  // covers 6 pixels and one of width 0 still covers 1.
  pen.setCosmetic(aLogPen.lopnWidth <= 0);
  FPen = pen;
}

void TPlexo2CustomCanvas::UseExtLogPen(const TExtLogPen& p) {
  // A null brush means no line at all, whatever the style bits say.
  if (p.elpBrushStyle == BS_NULL) {
    FPen = QPen(Qt::NoPen);
    return;
  }
  Qt::PenCapStyle cap = Qt::RoundCap;
  if ((p.elpPenStyle & PS_ENDCAP_MASK) == PS_ENDCAP_SQUARE) cap = Qt::SquareCap;
  if ((p.elpPenStyle & PS_ENDCAP_MASK) == PS_ENDCAP_FLAT) cap = Qt::FlatCap;
  Qt::PenJoinStyle join = Qt::RoundJoin;
  if ((p.elpPenStyle & PS_JOIN_MASK) == PS_JOIN_BEVEL) join = Qt::BevelJoin;
  if ((p.elpPenStyle & PS_JOIN_MASK) == PS_JOIN_MITER) join = Qt::MiterJoin;
  const bool geometric = (p.elpPenStyle & PS_GEOMETRIC) != 0;
  // Only geometric pens use their width and grow with the page; the others are one device pixel
  // wide and made cosmetic below.
  QPen pen(BrushOf(p.elpBrushStyle, p.elpColor, p.elpHatch), geometric ? p.elpWidth : 0,
           PenStyleOf(p.elpPenStyle), cap, join);
  if (!geometric) pen.setCosmetic(true);
  FPen = pen;
}

// --- transforms --------------------------------------------------------------

QTransform TPlexo2CustomCanvas::MakeTransform(const TScaleXY& scale, int rotateAngle,
                                              QPoint offset) const {
  // The scaler turns each factor into a ratio of integers, and the matrix uses that ratio in place
  // of the factor given. A zero denominator counts as a factor of 1.
  const TPlexo2Scaler scaler(this, static_cast<float>(scale.scaleX),
                             static_cast<float>(scale.scaleY));
  const double sx = scaler.DenominatorX() == 0
                        ? 1.0
                        : static_cast<double>(scaler.NumeratorX()) / scaler.DenominatorX();
  const double sy = scaler.DenominatorY() == 0
                        ? 1.0
                        : static_cast<double>(scaler.NumeratorY()) / scaler.DenominatorY();
  // Angles are tenths of a degree counterclockwise, while the matrix turns clockwise with y
  // pointing down. 900 becomes 2700, whose cosine is 0 and sine -1, so the point (10, 0) goes to
  // (0, -10), straight up.
  const int b = rotateAngle == 0 ? 0 : 3600 - (rotateAngle % 3600);
  const double x = b * std::numbers::pi / 1800;
  // Whole quarter turns are exact, so that a page turned by 90 degrees keeps
  // its pixels.
  double c = std::cos(x);
  double s = std::sin(x);
  if (b % 900 == 0) {
    c = std::round(c);
    s = std::round(s);
  }
  QTransform result(c, s, -s, c, 0, 0);
  // The scale follows the turn, so it stretches along the page's axes and not the turned ones. A
  // zero scaleX means no scaling in either direction. The offset is set last and is therefore not
  // scaled.
  if (scale.scaleX != 0) result = result * QTransform(sx, 0, 0, sy, 0, 0);
  return QTransform(result.m11(), result.m12(), result.m21(), result.m22(), offset.x(), offset.y());
}

void TPlexo2CustomCanvas::ApplyPainterTransform() {
  // Until a transform is set here, the painter's own is taken over without the base, so that
  // changing only the origin does not lose it.
  if (!FWTSet) {
    FWT = FPainter->worldTransform() * FBase.inverted();
    FWTSet = true;
  }
  // The origin comes after the logical transform and is thus in device units: with scale 2 and
  // origin 10, x = 5 lands at 20.
  FPainter->setWorldTransform(FWT * QTransform::fromTranslate(FViewportOrg.x(), FViewportOrg.y()) *
                              FBase);
}

void TPlexo2CustomCanvas::ApplyTransform(const QTransform& t) {
  // Widths held by the helpers may have been measured under the old transform, so they are emptied
  // before the new one is used.
  ClearFontsInfo();
  FGMAdvenced = true;
  FWT = t;
  FWTSet = true;
  ApplyPainterTransform();
}

bool TPlexo2CustomCanvas::SetTransform(const TScaleXY& scale, int rotateAngle, QPoint offset) {
  ApplyTransform(MakeTransform(scale, rotateAngle, offset));
  // The parts are kept beside the matrix because a scale and angle cannot be read back from it
  // reliably; store and restore carry them along.
  FLastScaleTransform = scale;
  FLastRotateTransform = rotateAngle;
  FLastDXYTransform = offset;
  return true;
}

void TPlexo2CustomCanvas::TransformStore() {
  // Without this, a store before the first SetTransform would save a logical transform that was
  // never taken from the painter.
  if (!FWTSet) {
    FWT = FPainter->worldTransform() * FBase.inverted();
    FWTSet = true;
  }
  FStored.push_back({FWT, FLastScaleTransform, FLastRotateTransform, FLastDXYTransform});
}

void TPlexo2CustomCanvas::TransformRestore() {
  // Each restore needs an earlier store, and they undo in reverse order.
  LAYOUT_CHECK(!FStored.empty());
  // Copied before the pop, as a reference to the last element would be left dangling. The viewport
  // origin is not part of the state, so the current one stays in force.
  const TStoredState state = FStored.back();
  FStored.pop_back();
  ApplyTransform(state.WT);
  FLastScaleTransform = state.Scale;
  FLastRotateTransform = state.Rotate;
  FLastDXYTransform = state.DXY;
}

}  // namespace app
