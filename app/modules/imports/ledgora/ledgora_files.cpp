/*
 * Reads an INI-style text into a map from upper-cased section names to their lines, and refuses
 * the text at the first line that breaks the format. Both constructors go through Parse, which
 * throws by way of Damaged; the file constructor skips it when there is no such file. The reading
 * methods then work on the map alone and never touch the disk again.
 */
#include "app/modules/imports/ledgora/ledgora_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/framework/ini/ini_text.h"
#include "app/framework/util/text/code_page.h"
#include "app/framework/util/text/text_routines.h"
#include "shared/exception.h"

namespace app {

QString LedgoraDamagedText(const QString& FileName, int Line, const QString& Why) {
  return QStringLiteral(u"Plik %1 jest uszkodzony (wiersz %2): %3.")
      .arg(QDir::toNativeSeparators(FileName))
      .arg(Line)
      .arg(Why);
}

TLedgoraIni::TLedgoraIni(const QString& FileName) : FFileName(FileName) {
  // Returning here leaves FExists false and no sections, so a missing file answers lookups like an
  // empty one; a file that exists but cannot be opened throws instead.
  if (!QFileInfo(FileName).isFile()) return;
  QFile file(FileName);
  if (!file.open(QIODevice::ReadOnly))
    throw vaxo::Exception(QStringLiteral(u"Nie można odczytać pliku %1: %2.")
                              .arg(QDir::toNativeSeparators(FileName), file.errorString())
                              .toStdString());
  FExists = true;
  Parse(file.readAll());
}

TLedgoraIni::TLedgoraIni(const QByteArray& Bytes, const QString& FileName)
    : FFileName(FileName), FExists(true) {
  Parse(Bytes);
}

void TLedgoraIni::Damaged(int Line, const QString& Why) const {
  throw vaxo::Exception(LedgoraDamagedText(FFileName, Line, Why).toStdString());
}

void TLedgoraIni::Parse(const QByteArray& Bytes) {
  // Sections are gathered in a local map and moved into FSections after the last line has passed
  // the checks.
  std::map<QString, QStringList> sections;
  QStringList* section = nullptr;
  const QList<QByteArray> lines = Bytes.split('\n');
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const int nr = static_cast<int>(i) + 1;
    QByteArray raw = lines[i];
    // One "\r" goes with the line end; a further one inside the line is refused below as code 13.
    if (raw.endsWith('\r')) raw.chop(1);
    // Ledgora writes text only: a control character is a sign of a file
    // cut or overwritten by something else.
    for (const char c : raw)
      if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
        Damaged(nr, QStringLiteral(u"niedozwolony znak o kodzie %1")
                        .arg(static_cast<int>(static_cast<unsigned char>(c))));
    const QString line = AnsiToString(raw);
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u';')) continue;
    if (trimmed.startsWith(u'[')) {
      if (!trimmed.endsWith(u']') || trimmed.size() < 3)
        Damaged(nr, QStringLiteral(u"niepoprawna nazwa sekcji"));
      // A header seen again continues the same list, and a header without lines still makes the
      // section exist. The pointer stays valid while sections are added, because std::map does not
      // move its elements.
      section = &sections[IniUpper(trimmed.mid(1, trimmed.size() - 2))];
      continue;
    }
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) Damaged(nr, QStringLiteral(u"wiersz bez znaku \"=\""));
    if (line.left(eq).trimmed().isEmpty()) Damaged(nr, QStringLiteral(u"wiersz bez nazwy"));
    if (section == nullptr) Damaged(nr, QStringLiteral(u"wiersz przed pierwszą sekcją"));
    // The line is kept untrimmed, so spaces around the name or value reach the callers.
    section->append(line);
  }
  FSections = std::move(sections);
}

QStringList TLedgoraIni::SectionLines(const QString& Section) const {
  const auto it = FSections.find(IniUpper(Section));
  return it == FSections.end() ? QStringList() : it->second;
}

QStringList TLedgoraIni::SectionKeys(const QString& Section) const {
  QStringList keys;
  for (const QString& line : SectionLines(Section)) keys.append(GetNamePart(line));
  return keys;
}

QString TLedgoraIni::ReadString(const QString& Section, const QString& Ident,
                                const QString& Default) const {
  const QString wanted = IniUpper(Ident);
  // The first line of that name wins when a name is repeated; an empty value is returned as it is,
  // not replaced by Default.
  for (const QString& line : SectionLines(Section))
    if (IniUpper(GetNamePart(line)) == wanted) return GetValuePart(line);
  return Default;
}

bool TLedgoraIni::SectionExists(const QString& Section) const {
  return FSections.count(IniUpper(Section)) != 0;
}

}  // namespace app
