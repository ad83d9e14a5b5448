/*
 * Locates the optional files beside the program and reads the start-page container into a
 * TStartPageFile. Paths start from MainProgramFile, so a path set through SetMainProgramFile
 * redirects the later lookups. ReadContainerBlock does the file access and turns failures into
 * false. ReadStartPageFile calls it once for each of the two blocks, stores their bytes as
 * in-memory files and searches the first as an archive.
 */
#include "app/windows/main/start/start_files.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <string>

#include "app/framework/help/hta_file.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/text/code_page.h"
#include "shared/document_container.h"
#include "shared/exception.h"

namespace app {
namespace {

QString& ProgramFileSlot() {
  static QString file;
  return file;
}

void AddMemBytes(const QString& name, const QByteArray& bytes) {
  // A name already stored keeps its first content: the older copy goes.
  DeleteMemFile(name);
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  AddMemFile(name, &buffer);
}

}  // namespace

QString MainProgramFile() {
  return ProgramFileSlot().isEmpty() ? QCoreApplication::applicationFilePath() : ProgramFileSlot();
}

void SetMainProgramFile(const QString& path) { ProgramFileSlot() = path; }

// Just the last extension is cut: "pity.2018.exe" with the suffix "_html.k3v" gives
// "pity.2018_html.k3v" in the same folder.
QString ProgramSiblingFile(const QString& suffix) {
  const QFileInfo program(MainProgramFile());
  return program.dir().filePath(program.completeBaseName() + suffix);
}

QString ProgramFolderFile(const QString& name) {
  return QFileInfo(MainProgramFile()).dir().filePath(name);
}

// Walks the container from its first block, so asking for block 1 loads block 0 too, and an error
// in block 0 fails the call. Nothing else in the loop advances, so it relies on LoadBlock to move
// on. On false, data is empty.
bool ReadContainerBlock(const QString& file, int index, QByteArray& data) {
  data.clear();
  if (!QFileInfo(file).isFile()) return false;
  try {
    auto container = vaxo::TK3VFile::Create(file.toStdString(), false);
    if (container->Err() != 0) return false;
    container->First();
    for (int i = 0; !container->Eof(); ++i) {
      std::string block;
      container->LoadBlock(block);
      if (container->Err() != 0) return false;
      if (i == index) {
        // The length is passed along, so zero bytes inside a block are kept.
        data = QByteArray(block.data(), static_cast<qsizetype>(block.size()));
        return true;
      }
    }
  } catch (const vaxo::Exception&) {
    return false;
  }
  return false;
}

QString ArchivePageText(const tHTAFile& archive, const QString& page) {
  if (!archive.HasEntry(page)) return {};
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  archive.CopyToStream(buffer, page);
  return DecodeTextBytes(buffer.data());
}

TStartPageFile ReadStartPageFile(const QString& file) {
  TStartPageFile f;
  QByteArray first;
  if (ReadContainerBlock(file, 0, first) && !first.isEmpty()) {
    // Stored before parsing, so the in-memory file exists even when the bytes turn out to be no
    // archive.
    AddMemBytes(QStringLiteral("infoTop.hta"), first);
    f.InfoTopImage = first;
    try {
      tHTAFile archive;
      QBuffer buffer(&first);
      buffer.open(QIODevice::ReadOnly);
      archive.LoadFromStream(buffer);
      // Set once parsing has succeeded but before the pages are read: an exception from a page
      // keeps what was gathered up to there.
      f.InfoTop = true;
      f.InfoTopHasLicence = archive.HasEntry(QStringLiteral("licencja.htm"));
      if (archive.HasEntry(QStringLiteral("KRS.htm"))) {
        QBuffer page;
        page.open(QIODevice::WriteOnly);
        archive.CopyToStream(page, QStringLiteral("KRS.htm"));
        const QStringList lines = DecodeTextLines(page.data());
        f.HasKRS = true;
        // value(0) gives an empty string for a page without lines, where an index would be out of
        // range.
        f.KRS = lines.value(0).trimmed();
        if (lines.size() >= 2) {
          // Both switches compare the same line, exactly and untrimmed, so at most one of them is
          // set.
          f.Exclusive = lines[1] == QStringLiteral("wyłączność");
          f.NoDraw = lines[1] == QStringLiteral("bezLosowaniaOPP");
        }
      }
      if (archive.HasEntry(QStringLiteral("INFOEx.htm"))) {
        QBuffer page;
        page.open(QIODevice::WriteOnly);
        archive.CopyToStream(page, QStringLiteral("INFOEx.htm"));
        for (const QString& line : DecodeTextLines(page.data())) {
          // The first "=" divides key and value, so a value may hold further ones. The first line
          // with the key wins.
          const qsizetype eq = line.indexOf(u'=');
          if (eq < 0 ||
              line.left(eq).compare(QStringLiteral("CelSzczegolowy"), Qt::CaseInsensitive) != 0)
            continue;
          f.HasCelSzczegolowy = true;
          f.CelSzczegolowy = line.mid(eq + 1);
          // The value has to fit on one line, so "˙" stands for a line break in it: "a˙b" becomes
          // two lines.
          f.CelSzczegolowy.replace(QStringLiteral("˙"), QStringLiteral("\n"));
          break;
        }
      }
      f.IndexPage = ArchivePageText(archive, QStringLiteral("index.html"));
    } catch (const vaxo::Exception&) {
      // A damaged archive leaves the start page as it is.
    }
  }
  QByteArray second;
  // Read even when the first block is no valid archive.
  if (ReadContainerBlock(file, 1, second) && !second.isEmpty()) {
    AddMemBytes(QStringLiteral("odAutora.hta"), second);
    f.WelcomeArchive = true;
    f.WelcomeArchiveSize = second.size();
  }
  return f;
}

}  // namespace app
