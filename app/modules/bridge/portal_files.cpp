/*
 * Looks beside the program's file for two optional companions and takes each only if it exists.
 * The container's first block goes through a read-only buffer into the in-memory files, and the
 * icon goes to the GUI application as its window icon.
 */
#include "app/modules/bridge/portal_files.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <memory>
#include <string>

#include "app/framework/util/resources/lifetime.h"
#include "shared/document_container.h"

namespace app {
namespace {

// The program's file with its extension replaced by `suffix`.
QString BesideProgram(const QString& programFile, const QString& suffix) {
  const QFileInfo info(programFile);
  const QString name = info.fileName();
  const int dot = name.lastIndexOf(u'.');
  // A name without a dot, or with only a leading one, stays whole: "a.b.exe" gives "a.b", ".app"
  // stays ".app".
  const QString stem = dot > 0 ? name.left(dot) : name;
  return info.dir().filePath(stem + suffix);
}

}  // namespace

void LoadPortalFiles(const QString& programFile) {
  const QString portal = BesideProgram(programFile, QStringLiteral("_portal.k3v"));
  if (QFileInfo::exists(portal)) {
    // Stands outside the try, so a failure here reaches the caller and the icon below is not set.
    const std::unique_ptr<vaxo::TK3VFile> container =
        vaxo::TK3VFile::Create(portal.toStdString(), false);
    try {
      container->First();
      if (!container->Eof()) {
        std::string data;
        container->LoadBlock(data);
        QBuffer buffer;
        buffer.setData(QByteArray::fromStdString(data));
        buffer.open(QIODevice::ReadOnly);
        AddMemFile(QStringLiteral("portal.hta"), &buffer);
      }
    } catch (...) {
      // The portal is an extra: a damaged one leaves the program without it.
    }
  }
  const QString icon = BesideProgram(programFile, QStringLiteral("_portal.ico"));
  if (QFileInfo::exists(icon)) QGuiApplication::setWindowIcon(QIcon(icon));
}

}  // namespace app
