/*
 * Splits the header line off a project block and finds the project image to read.
 * ReadProjectBlockHeader takes the kind from the first characters, cuts the text at the end mark
 * and hands it to HeaderItems, whose first item yields the version and whose later items become
 * the fields. FindProjectSource tries the resources, the program folder and the named file in that
 * order and returns at the first that can be read. No state is kept between calls.
 */
#include "app/windows/document/project_blocks.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <filesystem>
#include <system_error>

#include "app/framework/util/system/folders.h"
#include "app/framework/util/text/code_page.h"
#include "app/framework/util/text/numbers.h"

namespace app {
namespace {

constexpr qsizetype kHeaderWindow = 255;

// The items of a header: separated by "#" and by blanks or control
// characters, a double-quoted item keeping its blanks ("" for a quote).
QStringList HeaderItems(const QString& text) {
  QStringList items;
  QString item;
  // Set once a quote opens, so that "" counts as an item though it is empty, while a run of
  // separators adds none: A #"" B gives A, an empty item and B.
  bool any = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'"') {
      any = true;
      // Leaves i on the closing quote, which the outer loop then steps over. A quote may open in
      // mid-item, so NAME="a b" becomes the one item NAME=a b; an unclosed quote runs to the end
      // of the text.
      for (++i; i < text.size(); ++i) {
        if (text[i] == u'"') {
          if (i + 1 < text.size() && text[i + 1] == u'"') {
            item += u'"';
            ++i;
            continue;
          }
          break;
        }
        item += text[i];
      }
      continue;
    }
    if (c == u'#' || c.unicode() <= u' ') {
      if (any || !item.isEmpty()) items.append(item);
      item.clear();
      any = false;
      continue;
    }
    item += c;
  }
  if (any || !item.isEmpty()) items.append(item);
  return items;
}

bool ReadWholeFile(const QString& path, QByteArray& image) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  image = f.readAll();
  // readAll returns what it got before a failure, so only the error state tells a full read from a
  // partial one. On false the image may hold some bytes, which the callers clear.
  return f.error() == QFileDevice::NoError;
}

bool IsRegularFile(const QString& path) {
  std::error_code ec;
  // The error_code form reports a missing path as false instead of throwing.
  return std::filesystem::is_regular_file(std::filesystem::path(path.toStdString()), ec) && !ec;
}

}  // namespace

TProjectFileType ProjectFileTypeOf(const QString& kindText) {
  if (kindText == QLatin1String(".INF_")) return TProjectFileType::fft_INFO;
  if (kindText == QLatin1String(".QRD_")) return TProjectFileType::fft_QRD;
  if (kindText == QLatin1String(".DAF_")) return TProjectFileType::fft_DAF;
  if (kindText == QLatin1String(".SCR_")) return TProjectFileType::fft_SCR;
  if (kindText == QLatin1String(".HTA_")) return TProjectFileType::fft_HTA;
  if (kindText == QLatin1String(".HTM_")) return TProjectFileType::fft_HTM;
  return TProjectFileType::fft_Unknown;
}

TProjectBlockHeader ReadProjectBlockHeader(const QByteArray& block) {
  TProjectBlockHeader h;
  const QByteArray window = block.left(kHeaderWindow);
  QString text = AnsiToString(window);
  h.Kind = ProjectFileTypeOf(text.left(5));
  // Sought in the raw bytes, not in the decoded text, so that the offset fits the block itself.
  const qsizetype lf = window.indexOf('\n');
  h.ContentStart = lf < 0 ? block.size() : lf + 1;
  const qsizetype end = text.indexOf(QLatin1String("##"));
  h.HasEndMark = end >= 0;
  if (h.HasEndMark) text.truncate(end);
  const QStringList items = HeaderItems(text);
  // The kind and the version stand together in the first item: ".QRD_V_1.0.0" without its five
  // leading characters gives "V_1.0.0".
  if (!items.isEmpty()) h.Version = items.first().mid(5);
  for (qsizetype i = 1; i < items.size(); ++i) {
    // Only the first "=" divides, so A=b=c stores "b=c" under A. A name that comes twice keeps its
    // last value.
    const qsizetype eq = items[i].indexOf(u'=');
    if (eq < 0)
      h.Fields.insert(items[i], QString());
    else
      h.Fields.insert(items[i].left(eq), items[i].mid(eq + 1));
  }
  return h;
}

int CompareProjectVersion(const QString& version) {
  const int c = CompareVersionText(version, QString::fromLatin1(kProjectFormatVersion));
  // -2 has to be caught before the sign test, which folds every result not above zero into 0.
  if (c == -2) return -1;
  return c > 0 ? 1 : 0;
}

TProjectSource FindProjectSource(const QString& fileName, TResourceFinder resources,
                                 const QString& programDir, const TConfirmProjectFile& confirm) {
  TProjectSource source;
  const QString name = QFileInfo(fileName).fileName();
  if (name.isEmpty()) return source;

  // The program's own projects come first, whatever folder a caller named.
  QBuffer buffer(&source.Image);
  buffer.open(QIODevice::WriteOnly);
  const TResourceFinder own = resources != nullptr ? resources : ProgramResourceFinder();
  if (own != nullptr && LoadResourceToStreamFrom(name, buffer, own, nullptr)) {
    buffer.close();
    source.From = TProjectSource::ProgramResource;
    source.Name = ResourceNameOf(name);
    return source;
  }
  buffer.close();
  // Drops whatever a failed load may have written into the image.
  source.Image.clear();

  const QString dir = programDir.isEmpty() ? GetAppDir() : programDir;
  if (!dir.isEmpty()) {
    QString inProgram = QDir(dir).filePath(name);
    // Names of the program's files are spelled with varying case.
    if (!QFileInfo::exists(inProgram)) {
      const QString spelled = GetLongPathNameEx(inProgram);
      if (QFileInfo::exists(spelled)) inProgram = spelled;
    }
    if (IsRegularFile(inProgram) && ReadWholeFile(inProgram, source.Image)) {
      source.From = TProjectSource::ProgramFolder;
      source.Name = inProgram;
      return source;
    }
    source.Image.clear();
  }

  // A form the program does not carry: only a regular file, and only when
  // the user agrees to read it.
  if (!IsRegularFile(fileName)) return source;
  const QString path = QFileInfo(fileName).absoluteFilePath();
  // An empty callback counts as a refusal. The origin stays None until the read has succeeded.
  if (!confirm || !confirm(path)) return source;
  if (!ReadWholeFile(path, source.Image)) {
    source.Image.clear();
    return source;
  }
  source.From = TProjectSource::OtherFile;
  source.Name = path;
  return source;
}

}  // namespace app
