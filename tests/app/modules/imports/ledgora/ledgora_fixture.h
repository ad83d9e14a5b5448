#pragma once
// Folders of the accounting program Ledgora as the tests write them: INI-style
// texts in code page 1250 with CRLF lines, as Ledgora keeps them.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "app/framework/util/text/code_page.h"

namespace app::ledgora_fixture {

// Writes the lines into the file (folders made as needed).
inline bool WriteLedgoraFile(const QString& path, const QStringList& lines) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(StringToAnsi(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
  return true;
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(bytes);
  return true;
}

}  // namespace app::ledgora_fixture
