#pragma once
// The boxes of a generated form's print definition as the layout engine
// places them, read from the build's forms folder: where a value printed
// on paper has to land.
#include <gtest/gtest.h>

#include <QFile>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <map>
#include <utility>
#include <vector>

#include "support/generated_form_files.h"

namespace app::generated_forms {

// The print definition's text, without its byte-order mark.
inline QStringList PrintDefinitionText(const QString& stem) {
  QFile f(FormsDir().filePath(stem + QStringLiteral(".PLEXO2")));
  QString text = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  return {text};
}

// A box of a print definition as the layout engine places it, in 0.01 mm
// on its page (from 1): a row of character cells, the frame of a value, a
// check box. The strikes of a caption's words are left out: they are drawn
// through their words on purpose.
struct TPaperBox {
  int page = 0;
  QRect r;
  QString name;
  // The field's symbol ("35").
  QString symbol;
};

// Reads the print definition's pages, graphics and fields as written.
inline std::vector<TPaperBox> PaperBoxes(const QString& stem) {
  QString text = PrintDefinitionText(stem).first();
  struct TGraphic {
    int page = 0;
    QString tag, xy, r, rc, figure;
  };
  std::map<QString, TGraphic> graphics;
  std::map<QString, bool> strikeFigure;             // figure id -> only horizontal lines
  std::vector<std::pair<QString, QString>> fields;  // symbol, graphic id
  QXmlStreamReader xml(text);
  int page = 0, pdDepth = -1, depth = 0, fdDepth = -1, fieldsDepth = -1;
  QString current, figure, field, fieldSymbol, fieldGraphic;
  while (!xml.atEnd()) {
    const auto token = xml.readNext();
    if (token == QXmlStreamReader::StartElement) {
      const QString tag = xml.name().toString();
      ++depth;
      const QString id = xml.attributes().value(QStringLiteral("ID")).toString();
      if (tag == QStringLiteral("PD")) {
        ++page;
        pdDepth = depth;
      } else if (tag == QStringLiteral("FD")) {
        fdDepth = depth;
        figure = id;
        strikeFigure[figure] = true;
      } else if (tag == QStringLiteral("FIELDSDEF")) {
        fieldsDepth = depth;
      } else if (pdDepth >= 0 && depth == pdDepth + 1 && !id.isEmpty()) {
        current = id;
        graphics[id] = {page, tag, {}, {}, {}, {}};
      } else if (fieldsDepth >= 0 && depth == fieldsDepth + 1) {
        fieldSymbol.clear();
        fieldGraphic.clear();
      } else if (fdDepth >= 0 && tag == QStringLiteral("XY")) {
        const QStringList v =
            xml.readElementText(QXmlStreamReader::IncludeChildElements).split(u',');
        --depth;
        if (v.size() != 4 || v[1] != v[3]) strikeFigure[figure] = false;
      } else if (fieldsDepth >= 0 && depth == fieldsDepth + 2) {
        const QString value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        --depth;
        if (tag == QStringLiteral("S")) fieldSymbol = value;
        if (tag == QStringLiteral("GID")) fieldGraphic = value;
      } else if (!current.isEmpty() && depth == pdDepth + 2) {
        const QString value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        --depth;
        TGraphic& g = graphics[current];
        if (tag == QStringLiteral("XY")) g.xy = value;
        if (tag == QStringLiteral("R")) g.r = value;
        if (tag == QStringLiteral("RC")) g.rc = value;
        if (tag == QStringLiteral("E")) g.figure = value;
      }
    } else if (token == QXmlStreamReader::EndElement) {
      if (depth == pdDepth) pdDepth = -1;
      if (depth == fdDepth) fdDepth = -1;
      if (depth == fieldsDepth) fieldsDepth = -1;
      if (fieldsDepth >= 0 && depth == fieldsDepth + 1 && !fieldGraphic.isEmpty())
        fields.push_back({fieldSymbol, fieldGraphic});
      if (pdDepth >= 0 && depth == pdDepth + 1) current.clear();
      --depth;
    }
  }
  EXPECT_FALSE(xml.hasError()) << stem.toStdString() << ": " << xml.errorString().toStdString();
  const auto rect = [](const QString& ltrb) {
    const QStringList v = ltrb.split(u',');
    return v.size() == 4 ? QRect(QPoint(v[0].toInt(), v[1].toInt()),
                                 QPoint(v[2].toInt() - 1, v[3].toInt() - 1))
                         : QRect();
  };
  std::vector<TPaperBox> boxes;
  for (const auto& [symbol, id] : fields) {
    const auto it = graphics.find(id);
    EXPECT_NE(it, graphics.end()) << stem.toStdString() << " " << symbol.toStdString();
    if (it == graphics.end()) continue;
    const TGraphic& g = it->second;
    QRect r;
    if (g.tag == QStringLiteral("CL")) {
      // The cell's width and height, then the top left of every cell.
      const QStringList v = g.xy.split(u',');
      for (int i = 2; i + 1 < v.size(); i += 2)
        r |= QRect(v[i].toInt(), v[i + 1].toInt(), v[0].toInt(), v[1].toInt());
    } else if (g.tag == QStringLiteral("DW")) {
      if (strikeFigure[g.figure]) continue;
      r = rect(g.rc);
    } else {
      r = rect(g.r);
    }
    EXPECT_FALSE(r.isEmpty()) << stem.toStdString() << " " << symbol.toStdString();
    boxes.push_back({g.page, r, stem + QStringLiteral(" page %1 ").arg(g.page) + symbol, symbol});
  }
  return boxes;
}

}  // namespace app::generated_forms
