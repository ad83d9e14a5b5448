#pragma once
// The expected widths of the layout tests come from the font file itself,
// read here without Qt, so that they share nothing with the canvas.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <algorithm>
#include <map>
#include <vector>

namespace app::test {

// A reader of the few TrueType tables the expected widths come from: the
// units per em (head), the advance of each glyph (hhea, hmtx) and the
// character map of the Windows Unicode subtable (cmap format 4). It shares
// nothing with the canvas, which measures through Qt.
class TrueTypeAdvances {
 public:
  explicit TrueTypeAdvances(const QByteArray& file) : F(file) {
    const int tables = U16(4);
    for (int i = 0; i < tables; ++i) {
      const int record = 12 + 16 * i;
      Tables[F.mid(record, 4)] = static_cast<int>(U32(record + 8));
    }
    UnitsPerEm = U16(Tables.at("head") + 18);
    AverageWidth = static_cast<qint16>(U16(Tables.at("OS/2") + 2));
    WinAscent = U16(Tables.at("OS/2") + 74);
    WinDescent = U16(Tables.at("OS/2") + 76);
    const int metrics = U16(Tables.at("hhea") + 34);
    const int hmtx = Tables.at("hmtx");
    for (int g = 0; g < metrics; ++g) Advance.push_back(U16(hmtx + 4 * g));
    ReadCmap();
  }

  int AdvanceOf(char16_t ch) const {
    const auto at = Glyph.find(ch);
    const int glyph = at == Glyph.end() ? 0 : at->second;
    return Advance[std::min<size_t>(static_cast<size_t>(glyph), Advance.size() - 1)];
  }

  int UnitsPerEm = 0;
  int AverageWidth = 0;  // xAvgCharWidth of the OS/2 table
  int WinAscent = 0;
  int WinDescent = 0;

 private:
  int U16(int at) const {
    return (static_cast<quint8>(F[at]) << 8) | static_cast<quint8>(F[at + 1]);
  }
  quint32 U32(int at) const {
    return (static_cast<quint32>(U16(at)) << 16) | static_cast<quint32>(U16(at + 2));
  }

  void ReadCmap() {
    const int cmap = Tables.at("cmap");
    const int count = U16(cmap + 2);
    for (int i = 0; i < count; ++i) {
      const int record = cmap + 4 + 8 * i;
      if (U16(record) != 3 || U16(record + 2) != 1) continue;
      const int sub = cmap + static_cast<int>(U32(record + 4));
      if (U16(sub) != 4) continue;
      const int segments = U16(sub + 6) / 2;
      const int ends = sub + 14;
      const int starts = ends + 2 * segments + 2;
      const int deltas = starts + 2 * segments;
      const int offsets = deltas + 2 * segments;
      for (int s = 0; s < segments; ++s) {
        const int end = U16(ends + 2 * s);
        const int start = U16(starts + 2 * s);
        const int delta = U16(deltas + 2 * s);
        const int offset = U16(offsets + 2 * s);
        for (int c = start; c <= end && c != 0xFFFF; ++c) {
          int glyph = 0;
          if (offset == 0) {
            glyph = (c + delta) & 0xFFFF;
          } else {
            const int g = U16(offsets + 2 * s + offset + 2 * (c - start));
            glyph = g == 0 ? 0 : (g + delta) & 0xFFFF;
          }
          Glyph[static_cast<char16_t>(c)] = glyph;
        }
      }
      return;
    }
  }

  QByteArray F;
  std::map<QByteArray, int> Tables;
  std::vector<int> Advance;
  std::map<char16_t, int> Glyph;
};

inline QString FontFile(const QString& pattern) {
  QProcess fcMatch;
  fcMatch.start(QStringLiteral("fc-match"),
                {QStringLiteral("-f"), QStringLiteral("%{file}"), pattern});
  fcMatch.waitForFinished();
  return QString::fromLocal8Bit(fcMatch.readAllStandardOutput()).trimmed();
}

// The advance of a character in a font of em size `size`, to the nearest
// unit with halves up, as a device rounds it.
inline int AdvanceAt(const TrueTypeAdvances& font, char16_t ch, int size) {
  return (2 * font.AdvanceOf(ch) * size + font.UnitsPerEm) / (2 * font.UnitsPerEm);
}

}  // namespace app::test
