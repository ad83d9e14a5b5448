#pragma once
// A two-page layout (page 1 A4 with a name and an amount, page 2 A4 with a
// town) and an A5 form of one page, each with a filled document, for the
// tests of printing; and the reading of printed PDF files with poppler's
// tools, which nobody here wrote.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "app/layout/documents/vcl_formuls.h"

namespace app::print_test {

inline const QString kTwoPages = QStringLiteral(
    "<FDEF SYMBOL=\"DWA\" VERSION=\"1\"><C>\"Dwie strony\"</C>"
    "<GRAPH>"
    "<PD ID=\"1\"><R>0,0,21000,29700</R>"
    "<FN ID=\"5\"><N>Arial CE</N></FN>"
    "<RC ID=\"9\"><R>0,0,21000,29700</R></RC>"
    "<ML ID=\"10\"><R>2000,3000,12000,3800</R><MXL>1</MXL></ML>"
    "<ML ID=\"11\"><R>2000,9000,12000,9800</R><MXL>1</MXL><AL>Right</AL></ML>"
    "</PD>"
    "<PD ID=\"20\"><R>0,0,21000,29700</R>"
    "<FN ID=\"25\"><N>Arial CE</N></FN>"
    "<RC ID=\"29\"><R>0,0,21000,29700</R></RC>"
    "<ML ID=\"30\"><R>2000,5000,12000,5800</R><MXL>1</MXL></ML>"
    "</PD>"
    "<FIELDSDEF>"
    "<SF ID=\"100\"><S>P_1</S><GID>10</GID></SF>"
    "<CF ID=\"101\"><S>P_2</S><GID>11</GID><D>2</D><DC>\",\"</DC><TC>\" \"</TC></CF>"
    "<SF ID=\"102\"><S>P_3</S><GID>30</GID></SF>"
    "</FIELDSDEF></GRAPH></FDEF>");

// An A5 page (148 x 210 mm) with one field near its top left corner.
inline const QString kA5 = QStringLiteral(
    "<FDEF SYMBOL=\"PIETKA\" VERSION=\"1\"><C>\"A5\"</C>"
    "<GRAPH>"
    "<PD ID=\"1\"><R>0,0,14800,21000</R>"
    "<FN ID=\"5\"><N>Arial CE</N></FN>"
    "<RC ID=\"9\"><R>0,0,14800,21000</R></RC>"
    "<ML ID=\"10\"><R>1000,2000,10000,2800</R><MXL>1</MXL></ML>"
    "</PD>"
    "<FIELDSDEF><SF ID=\"100\"><S>P_1</S><GID>10</GID></SF></FIELDSDEF>"
    "</GRAPH></FDEF>");

inline QString Document(const QString& id, const QString& symbol, const QString& fields) {
  return QStringLiteral(
             "<DOCDATA ID=\"%1\"><FDS>%2</FDS><FDV>1</FDV><DC>\",\"</DC>"
             "<TC>\" \"</TC><DTC>-</DTC>%3</DOCDATA>")
      .arg(id, symbol, fields);
}

inline QString Value(const QString& symbol, const QString& value) {
  return QStringLiteral("<S S=\"%1\"><V>\"%2\"</V></S>").arg(symbol, value);
}

inline QString Amount(const QString& symbol, const QString& value) {
  return QStringLiteral("<C S=\"%1\"><V>%2</V></C>").arg(symbol, value);
}

inline std::unique_ptr<TPlexo2VCLFormuls> Load(const QString& body) {
  auto formuls = std::make_unique<TPlexo2VCLFormuls>();
  formuls->LoadFromStrings({QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><root>") +
                            body + QStringLiteral("</root>")});
  return formuls;
}

inline QString Run(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

inline int PdfPageCount(const QString& file) {
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                        .match(Run(QStringLiteral("pdfinfo"), {file}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

inline QString PdfPageText(const QString& file, int page) {
  const QString n = QString::number(page);
  return Run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                                           QStringLiteral("-layout"), file, QStringLiteral("-")});
}

// A word as pdftotext places it, in points from the page's top left.
struct Word {
  int page = 0;
  double xMin = 0;
  double yMin = 0;
  QString text;
  double xMax = 0;
  double yMax = 0;
};

inline std::vector<Word> PdfWords(const QString& file) {
  const QString html =
      Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
  std::vector<Word> words;
  int page = 0;
  static const QRegularExpression re(QStringLiteral(
      "(<page )|<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"
      "([^<]*)</word>"));
  for (auto it = re.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (!m.captured(1).isEmpty()) {
      ++page;
      continue;
    }
    words.push_back({page, m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(6),
                     m.captured(4).toDouble(), m.captured(5).toDouble()});
  }
  return words;
}

inline const Word* FindWord(const std::vector<Word>& words, const QString& text) {
  for (const Word& w : words)
    if (w.text == text) return &w;
  return nullptr;
}

// 0.01 mm in PDF points.
inline double Points(int units) { return units / 2540.0 * 72.0; }

}  // namespace app::print_test
