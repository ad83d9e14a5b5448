/*
 * Keeps named text values by section, either directly in the registry or in a list read from an
 * INI file. The registry store turns a section into a key path and passes the call on as UTF-8.
 * The INI store reads the whole file in its constructor, through DecodeTextBytes and Parse, then
 * answers from memory until Commit writes Text() back. Changes to it set modified_, without which
 * Commit does nothing, and a failed load sets damaged_, which makes Commit move the old file aside
 * first.
 */
#include "app/framework/settings/settings_stores.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include "app/framework/util/text/code_page.h"
#include "shared/exception.h"

namespace app {
namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }
QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// Letter case is ignored but the backslash counts: "Dict\" and "dict\" are the same name here,
// "Dict" and "Dict\" are not.
bool SameKey(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

// Registry ------------------------------------------------------------------

TRegistrySettingsStore::TRegistrySettingsStore(vaxo::RegistryHive hive, const QString& rootKey,
                                               bool toWrite)
    : registry_(hive), root_(rootKey) {
  // Only a store opened for writing creates its root key, so that opening one for reading leaves
  // no empty key behind.
  if (toWrite) registry_.CreateKey(Utf8(root_));
}

std::string TRegistrySettingsStore::Key(const QString& section) const {
  // With root "A\B" and section "Dict\" the path is "A\B\Dict\"; the trailing backslash is passed
  // on as it is.
  return Utf8(root_ + u'\\' + section);
}

QString TRegistrySettingsStore::ReadString(const QString& section, const QString& ident,
                                           const QString& fallback) {
  const std::optional<std::string> value = registry_.ReadString(Key(section), Utf8(ident));
  // Only a missing optional gives the fallback; an empty text inside it is returned as empty.
  return value ? FromUtf8(*value) : fallback;
}

void TRegistrySettingsStore::WriteString(const QString& section, const QString& ident,
                                         const QString& value) {
  registry_.WriteString(Key(section), Utf8(ident), Utf8(value));
}

QStringList TRegistrySettingsStore::ReadSection(const QString& section) {
  QStringList names;
  for (const std::string& name : registry_.ValueNames(Key(section))) names << FromUtf8(name);
  return names;
}

QStringList TRegistrySettingsStore::ReadSectionValues(const QString& section) {
  QStringList lines;
  const std::string key = Key(section);
  // A name whose value does not read as a string is still listed, as "name=", so the lines match
  // the names ReadSection gives.
  for (const std::string& name : registry_.ValueNames(key))
    lines << FromUtf8(name) + u'=' + FromUtf8(registry_.ReadString(key, name).value_or(""));
  return lines;
}

void TRegistrySettingsStore::EraseSection(const QString& section) {
  registry_.DeleteKey(Key(section));
}

void TRegistrySettingsStore::DeleteKey(const QString& section, const QString& ident) {
  registry_.DeleteValue(Key(section), Utf8(ident));
}

void TRegistrySettingsStore::Commit() {
  if (!registry_.Flush()) throw vaxo::Exception(registry_.LastError());
}

QString TRegistrySettingsStore::LoadError() const { return FromUtf8(registry_.LoadError()); }

QString TRegistrySettingsStore::Location() const {
  return QString::fromStdString(vaxo::RegistryHiveFile(registry_.Hive())) + u' ' + root_;
}

// INI file ------------------------------------------------------------------

TIniSettingsStore::TIniSettingsStore(const QString& fileName) : file_name_(fileName) {
  QFile file(file_name_);
  // A missing file is no error: the store starts empty, LoadError() stays empty and Commit can
  // create the file.
  if (!file.exists()) return;
  if (QFileInfo(file_name_).isDir() || !file.open(QIODevice::ReadOnly)) {
    load_error_ = QStringLiteral("Nie można odczytać pliku ustawień \"%1\" (%2).")
                      .arg(file_name_, QFileInfo(file_name_).isDir()
                                           ? QStringLiteral("w tym miejscu jest folder")
                                           : file.errorString());
    damaged_ = true;
    return;
  }
  const QByteArray bytes = file.readAll();
  // A read can fail after a successful open, and readAll() then returns only what came in. Parsing
  // that part would let Commit replace the full file with it.
  if (file.error() != QFileDevice::NoError) {
    load_error_ = QStringLiteral("Nie można odczytać pliku ustawień \"%1\" (%2).")
                      .arg(file_name_, file.errorString());
    damaged_ = true;
    return;
  }
  // UTF-16 text is full of NUL bytes ("A" takes the bytes 41 and 00), so the NUL test below must
  // leave out files with its byte-order mark.
  const bool utf16 = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
  if (!utf16 && bytes.contains('\0')) {
    // A text file holds no NUL bytes: this one was overwritten by something
    // else (or cut by a crash of the file system).
    load_error_ = QStringLiteral("Plik ustawień \"%1\" jest uszkodzony.").arg(file_name_);
    damaged_ = true;
    return;
  }
  Parse(DecodeTextBytes(bytes));
}

void TIniSettingsStore::Parse(const QString& text) {
  Section* current = nullptr;
  for (const QString& raw : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
    const QString line = raw.trimmed();
    // Comment lines are not kept in memory, so the text that Commit writes does not contain them.
    if (line.isEmpty() || line.startsWith(u';')) continue;
    if (line.startsWith(u'[') && line.endsWith(u']')) {
      const QString name = line.mid(1, line.size() - 2);
      // A header seen again continues the earlier section, so section names stay unique and Find
      // can stop at its first match.
      current = Find(name);
      if (current == nullptr) {
        sections_.push_back(Section{name, {}});
        // push_back may move the sections in memory, so the pointer is taken from the vector after
        // it.
        current = &sections_.back();
      }
      continue;
    }
    // A line before the first header belongs to no section and is dropped.
    if (current == nullptr) continue;
    // Only the first "=" separates: "Path = a=b" gives the name "Path" and the value "a=b". A line
    // without "=" becomes a name with an empty value.
    const qsizetype eq = line.indexOf(u'=');
    const QString name = eq < 0 ? line : line.left(eq).trimmed();
    const QString value = eq < 0 ? QString() : line.mid(eq + 1).trimmed();
    bool replaced = false;
    // The last of several equal names wins, but in the place and spelling of the first: "A=1" and
    // then "a=2" leave one entry "A" with the value "2".
    for (Entry& e : current->entries) {
      if (SameKey(e.name, name)) {
        e.value = value;
        replaced = true;
        break;
      }
    }
    if (!replaced) current->entries.push_back(Entry{name, value});
  }
}

// The pointer holds only until sections_ gains or loses an element. A missing section gives
// nullptr and is not created.
TIniSettingsStore::Section* TIniSettingsStore::Find(const QString& section) {
  for (Section& s : sections_)
    if (SameKey(s.name, section)) return &s;
  return nullptr;
}

QString TIniSettingsStore::ReadString(const QString& section, const QString& ident,
                                      const QString& fallback) {
  // An entry with an empty value counts as present and is returned empty; the fallback is for a
  // missing section or name.
  if (Section* s = Find(section)) {
    for (const Entry& e : s->entries)
      if (SameKey(e.name, ident)) return e.value;
  }
  return fallback;
}

void TIniSettingsStore::WriteString(const QString& section, const QString& ident,
                                    const QString& value) {
  // Set before the old value is looked at, so writing an equal value also makes Commit write the
  // file.
  modified_ = true;
  Section* s = Find(section);
  if (s == nullptr) {
    sections_.push_back(Section{section, {}});
    s = &sections_.back();
  }
  for (Entry& e : s->entries) {
    if (SameKey(e.name, ident)) {
      e.value = value;
      return;
    }
  }
  s->entries.push_back(Entry{ident, value});
}

QStringList TIniSettingsStore::ReadSection(const QString& section) {
  QStringList names;
  if (Section* s = Find(section))
    for (const Entry& e : s->entries) names << e.name;
  return names;
}

QStringList TIniSettingsStore::ReadSectionValues(const QString& section) {
  QStringList lines;
  if (Section* s = Find(section))
    for (const Entry& e : s->entries) lines << e.name + u'=' + e.value;
  return lines;
}

void TIniSettingsStore::EraseSection(const QString& section) {
  // Erasing an absent section must not count as a change, or Commit would rewrite the file for
  // nothing.
  const auto before = sections_.size();
  std::erase_if(sections_, [&](const Section& s) { return SameKey(s.name, section); });
  if (sections_.size() != before) modified_ = true;
}

void TIniSettingsStore::DeleteKey(const QString& section, const QString& ident) {
  if (Section* s = Find(section)) {
    const auto before = s->entries.size();
    // The section stays when its last entry goes, and Text() then writes just its header.
    std::erase_if(s->entries, [&](const Entry& e) { return SameKey(e.name, ident); });
    if (s->entries.size() != before) modified_ = true;
  }
}

QString TIniSettingsStore::Text() const {
  QString text;
  for (const Section& s : sections_) {
    text += u'[' + s.name + QStringLiteral("]\r\n");
    for (const Entry& e : s.entries) text += e.name + u'=' + e.value + QStringLiteral("\r\n");
    text += QStringLiteral("\r\n");
  }
  return text;
}

// The order is: move an unreadable file aside, write the new one, then clear modified_. An
// exception on the way leaves modified_ set, so a later Commit tries again with the same content.
void TIniSettingsStore::Commit() {
  if (!modified_ || file_name_.isEmpty()) return;
  if (damaged_ && QFileInfo::exists(file_name_)) {
    QString aside;
    // Tries ".damaged", then ".damaged.1" up to ".damaged.999", so that a file kept earlier is not
    // replaced.
    for (int n = 0; n < 1000; ++n) {
      const QString candidate = file_name_ + QStringLiteral(".damaged") +
                                (n == 0 ? QString() : u'.' + QString::number(n));
      if (!QFileInfo::exists(candidate)) {
        aside = candidate;
        break;
      }
    }
    // With no free name, or when the rename fails, the exception comes before the file is opened
    // for writing, so its content stays.
    if (aside.isEmpty() || !QFile::rename(file_name_, aside)) {
      throw vaxo::Exception(QStringLiteral("%1 Zmian nie zapisano, aby nie utracić tego pliku.")
                                .arg(load_error_)
                                .toStdString());
    }
  }
  // The old file no longer stands under this name, so a retry after a failed write need not move
  // anything aside.
  damaged_ = false;
  // QSaveFile writes to a temporary file and puts it in place in commit(), so a failed write
  // leaves an existing file as it was.
  QSaveFile file(file_name_);
  if (!file.open(QIODevice::WriteOnly) || file.write(StringToAnsi(Text())) < 0 || !file.commit()) {
    throw vaxo::Exception(QStringLiteral("Nie można zapisać pliku ustawień \"%1\" (%2).")
                              .arg(file_name_, file.errorString())
                              .toStdString());
  }
  modified_ = false;
}

}  // namespace app
