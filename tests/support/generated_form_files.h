#pragma once
// The generated form resources read from the build's forms folder, standing
// in for the program's embedded ones in the tests that bind generated
// projects to the real library.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <map>
#include <string>

#include "shared/codepage1250.h"
#include "shared/document_container.h"
#include "support/test_paths.h"

namespace app::generated_forms {

inline QDir FormsDir() { return QDir(QString::fromStdString(vaxo::testpaths::FormsDir())); }

// A resource is the file of its name, read once and kept for the test
// program's life, as an embedded resource would be.
inline int FindGenerated(const char* name, const char* /*kind*/, const void** data,
                         std::size_t* size) {
  static std::map<std::string, std::string> loaded;
  auto it = loaded.find(name);
  if (it == loaded.end()) {
    QFile f(FormsDir().filePath(QString::fromLatin1(name)));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    it = loaded.emplace(name, f.readAll().toStdString()).first;
  }
  *data = it->second.data();
  *size = it->second.size();
  return 1;
}

// The definition lines of a project's ".QRD_" block, read the way the
// program's loader reads them: the header line up to "##" (into `header`
// when asked), the content behind its line feed as code page 1250 text.
inline QStringList ProjectDefinition(const QString& stem, QString* header = nullptr) {
  QFile f(FormsDir().filePath(stem + QStringLiteral(".PXDEF")));
  if (!f.open(QIODevice::ReadOnly)) return {};
  auto container = vaxo::TK3VFile::CreateInMemory(f.readAll().toStdString(), false);
  QStringList lines;
  for (container->First(); !container->Eof();) {
    std::string block;
    container->LoadBlock(block);
    EXPECT_EQ(container->Err(), 0) << stem.toStdString();
    if (block.rfind(".QRD_", 0) != 0) continue;
    const auto lf = block.find('\n');
    if (header) *header = QString::fromStdString(block.substr(0, lf)).trimmed();
    lines = QString::fromStdString(vaxo::Cp1250ToUtf8(block.substr(lf + 1)))
                .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }
  return lines;
}

}  // namespace app::generated_forms
