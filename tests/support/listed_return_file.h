// A folder holding one saved return of a known size, for the tests that read
// how a file dialog lists it.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

namespace app {

struct TListedReturnFile {
  // 2775 B = 2,71 KiB: a size whose Polish and English forms differ.
  static constexpr int kSize = 2775;

  TListedReturnFile() {
    QFile file(Folder.filePath(Name));
    if (file.open(QIODevice::WriteOnly)) file.write(QByteArray(kSize, 'x'));
    file.close();
    Written = QFileInfo(file).size() == kSize;
    Modified = QFileInfo(Folder.filePath(Name)).lastModified();
  }

  QTemporaryDir Folder;
  const QString Name = QStringLiteral("Zeznanie Żółcińskiego.VAXO2018NG");
  bool Written = false;
  QDateTime Modified;
};

}  // namespace app
