/*
 * Keeps one parsed content per open INI file, counts its users, and loads and saves it with waits
 * for files locked by others. The first opening parses the file or the given strings into
 * sections; later ones get the same content and raise its count, and the close that ends the last
 * use saves it if it changed. Loading passes each line through TakeLine, which applies the same
 * rules to files and strings. A blocked read ends up asking the user, while a blocked write falls
 * back to a temporary file.
 */
#include "app/framework/ini/ini_register.h"

#include <stdlib.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "app/framework/ini/locked_file.h"
#include "app/framework/ini/wait_clock.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/message_boxes.h"
#include "app/framework/util/dialogs/silent_abort.h"
#include "app/framework/util/system/folders.h"
#include "app/framework/util/text/code_page.h"
#include "app/framework/util/text/text_routines.h"

namespace app {

// ---- tDaneSekcji ----

int tDaneSekcji::Add(const QString& line) {
  const QString key = IniUpper(GetNamePart(line));
  // A repeated key replaces the earlier line in its place: "A=1", "B=2", "a=3" leave "a=3" and
  // "B=2".
  if (const auto it = klucze_.find(key); it != klucze_.end()) {
    lines_[it->second] = line;
    return it->second;
  }
  lines_.append(line);
  const int position = static_cast<int>(lines_.size()) - 1;
  klucze_.emplace(key, position);
  return position;
}

int tDaneSekcji::IndexOfKey(const QString& key) const {
  const auto it = klucze_.find(IniUpper(key));
  return it == klucze_.end() ? -1 : it->second;
}

void tDaneSekcji::DeleteKey(int position) {
  klucze_.erase(IniUpper(GetNamePart(lines_.at(position))));
  // The line is emptied, not removed, because klucze_ holds positions and removal would shift all
  // later ones. SavedBytes leaves empty lines out, and a later write of the same key appends a new
  // line.
  lines_[position].clear();
}

// ---- tListaIni ----

tListaIni::tListaIni(QString name, QString diskName, int aParam)
    : nazwa_(std::move(name)), diskName_(std::move(diskName)), aParam_(aParam) {}

tDaneSekcji* tListaIni::FindSection(const QString& name) const {
  const auto it = sekcje_.find(IniUpper(name));
  return it == sekcje_.end() ? nullptr : it->second.get();
}

tDaneSekcji& tListaIni::SectionForWrite(const QString& name) {
  const QString upper = IniUpper(name);
  auto it = sekcje_.find(upper);
  if (it == sekcje_.end())
    it = sekcje_.emplace(upper, std::make_unique<tDaneSekcji>(u'[' + name + u']')).first;
  return *it->second;
}

bool tListaIni::EraseSection(const QString& name) {
  if (sekcje_.erase(IniUpper(name)) == 0) return false;
  bylaZmiana = true;
  return true;
}

void tListaIni::ClearSections() {
  if (!sekcje_.empty()) bylaZmiana = true;
  sekcje_.clear();
}

void tListaIni::MoveSection(const QString& oldName, const QString& newName) {
  // The node is moved with its section object, so the lines are not copied. The caller must make
  // sure that the new name is free: the insert fails on a taken key and the section would be lost.
  auto node = sekcje_.extract(IniUpper(oldName));
  if (node.empty()) return;
  node.mapped()->SetHeader(u'[' + newName + u']');
  node.key() = IniUpper(newName);
  sekcje_.insert(std::move(node));
  bylaZmiana = true;
}

// `current` and `dropping` carry the state from one line to the next, so a load starts them at
// null and false and passes the same two variables for all its lines.
void tListaIni::TakeLine(const QString& line, bool header, tDaneSekcji*& current, bool& dropping) {
  if (header) {
    const QString name = line.mid(1, line.size() - 2);
    const QString upper = IniUpper(name);
    // The first section of a name wins; a later one goes with its lines.
    dropping = sekcje_.count(upper) != 0;
    current = dropping
                  ? nullptr
                  : sekcje_.emplace(upper, std::make_unique<tDaneSekcji>(line)).first->second.get();
    return;
  }
  if (line.isEmpty() || dropping) return;
  // Lines before the first header go to a section with an empty name, which stays current until a
  // header comes.
  if (!current) {
    auto& nameless = sekcje_[QString()];
    if (!nameless) nameless = std::make_unique<tDaneSekcji>(QString());
    current = nameless.get();
  }
  current->Add(line);
}

void tListaIni::Wczytaj() {
  ClearSections();
  if (diskName_.isEmpty()) return;
  QByteArray bytes;
  // A file that is missing or can't be read leaves an empty content with noFile set, not an error.
  // Only the user's Cancel during the wait leaves by an exception.
  noFile = !ReadIniFileBytesWaiting(diskName_, bytes);
  if (noFile) return;
  tDaneSekcji* current = nullptr;
  bool dropping = false;
  for (const QString& raw : DecodeTextLines(bytes)) {
    const QString line = AnsiLimited(raw);
    qsizetype first = 0;
    while (first < line.size() && line[first] == u' ') ++first;
    const bool header = first < line.size() && line[first] == u'[';
    // Spaces are cut only in front of a header. In "  k=1" they stay and belong to the key, as
    // keys are not trimmed.
    TakeLine(header ? line.mid(first) : line, header, current, dropping);
  }
}

void tListaIni::LoadFromStrings(const QStringList& strings) {
  ClearSections();
  tDaneSekcji* current = nullptr;
  bool dropping = false;
  for (const QString& raw : strings) {
    const QString line = AnsiLimited(raw);
    TakeLine(line, line.startsWith(u'['), current, dropping);
  }
}

QByteArray tListaIni::SavedBytes() const {
  QString text;
  for (const auto& [upper, section] : sekcje_) {
    text += section->Header() + QStringLiteral("\r\n");
    for (const QString& line : section->Lines())
      if (!line.isEmpty()) text += line + QStringLiteral("\r\n");
    text += QStringLiteral("\r\n");
  }
  return StringToAnsi(text);
}

void tListaIni::Zapisz(const QString& fileName, bool evenNeverSave) {
  const bool wanted =
      bylaZmiana && (evenNeverSave || (aParam_ & kIniNeverSave) == 0) && !fileName.isEmpty();
  bylaZmiana = false;
  if (!wanted) return;
  // An empty content creates no new file, but it does overwrite an existing one, so that erased
  // sections disappear from the disk too.
  if (sekcje_.empty() && !QFileInfo::exists(fileName)) return;
  WriteIniFileBytesWaiting(fileName, SavedBytes());
}

// ---- tPlikiIni ----

namespace {

// The system's INI files have no place here; a copy of one beside the
// program stands in for it. Any other name is the file it names, spelled
// as given: another spelling is another file.
QString IniDiskName(const QString& nPl) {
  const QString upper = IniUpper(nPl);
  if (upper.contains(QStringLiteral("WIN.INI")) || upper.contains(QStringLiteral("SYSTEM.INI"))) {
    const QString local = GetAppDir() + QFileInfo(nPl).fileName();
    const QString spelled = GetLongPathNameEx(local);
    if (QFileInfo::exists(spelled)) return spelled;
  }
  return nPl;
}

}  // namespace

tListaIni& tPlikiIni::OtworzPlik(const QString& nPl, const QStringList* strings, int aParam) {
  const QString key = IniFileKey(nPl);
  if (const auto it = pliki_.find(key); it != pliki_.end()) {
    tListaIni& lista = *it->second;
    // The flags of the latest opening replace the earlier ones for all users of the content. The
    // file is not read again.
    lista.SetAParam(aParam);
    ++lista.ileOtwarc;
    if (aParam & kIniClearOnOpen) lista.ClearSections();
    if (strings) lista.LoadFromStrings(*strings);
    return lista;
  }
  auto lista = std::make_unique<tListaIni>(key, IniDiskName(nPl), aParam);
  if (strings)
    lista->LoadFromStrings(*strings);
  else
    lista->Wczytaj();
  // What has just been loaded counts as unchanged, so opening and closing a file doesn't rewrite
  // it.
  lista->bylaZmiana = false;
  lista->ileOtwarc = 1;
  // The map holds pointers, so the returned reference stays valid while other files are opened and
  // closed, until this entry's last close.
  return *pliki_.emplace(key, std::move(lista)).first->second;
}

bool tPlikiIni::ZamknijPlik(const QString& nPl) {
  const auto it = pliki_.find(IniFileKey(nPl));
  if (it == pliki_.end()) return false;
  tListaIni& lista = *it->second;
  // With two users this close only lowers the count to 1; the next one removes the content and
  // saves it.
  if (lista.ileOtwarc >= 2) {
    --lista.ileOtwarc;
    return true;
  }
  // Taken out of the register first, so that a failing save cannot leave a
  // content that nobody holds.
  std::unique_ptr<tListaIni> owned = std::move(it->second);
  pliki_.erase(it);
  owned->Zapisz(owned->DiskName(), false);
  return true;
}

void tPlikiIni::Zapisz(const QString& nPl) {
  if (tListaIni* lista = ListaIni(nPl)) lista->Zapisz(nPl, false);
}

void tPlikiIni::Flush(const QString& nPl) {
  if (tListaIni* lista = ListaIni(nPl)) lista->Zapisz(nPl, true);
}

tListaIni* tPlikiIni::ListaIni(const QString& nPl) const {
  const auto it = pliki_.find(IniFileKey(nPl));
  return it == pliki_.end() ? nullptr : it->second.get();
}

void tPlikiIni::CloseAll() {
  while (!pliki_.empty()) {
    tListaIni& lista = *pliki_.begin()->second;
    // The count is forced to 1 so that ZamknijPlik takes its last-close branch and the map shrinks
    // each round. A TIniFile still alive must not be used afterwards, since its content is gone;
    // its destructor then finds nothing to close.
    lista.ileOtwarc = 1;
    ZamknijPlik(lista.Name());
  }
}

tPlikiIni& PlikiIni() {
  // Built on the first call, so it is ready however early another static object asks for it.
  static tPlikiIni register_;
  return register_;
}

// ---- the waits ----

bool ReadIniFileBytesWaiting(const QString& fileName, QByteArray& bytes) {
  if (!QFileInfo::exists(fileName)) return false;
  TWaitClock& clock = WaitClock();
  // -1 means no failure yet. The waiting time runs from the first busy attempt, not from the call.
  qint64 firstFailure = -1;
  bool asked = false;
  for (;;) {
    TLockedFile file;
    switch (file.TryOpen(fileName, TFileLockKind::Shared, false)) {
      case TLockedFile::Opened:
        return file.ReadAll(bytes);
      case TLockedFile::Missing:
      case TLockedFile::Failed:
        return false;
      case TLockedFile::Busy:
        break;
    }
    if (firstFailure < 0) firstFailure = clock.NowMs();
    // Once the question has been shown, the pause is no longer used: OK leads straight to one more
    // attempt, and if the file is still busy the question returns.
    if (asked || clock.NowMs() - firstFailure >= kIniReadWaitMs) {
      asked = true;
      const QString text = QStringLiteral("Zbiór ") + fileName +
                           QStringLiteral(" jest chwilowo zablokowany.") + QStringLiteral("\r\n") +
                           QStringLiteral("Należy czekać ...");
      if (MsgBox(text, MB_OKCANCEL | MB_ICONQUESTION) == IDCANCEL) throw EAbort();
      continue;
    }
    clock.SleepMs(kIniRetryPauseMs);
  }
}

namespace {

bool TryWriteIniFileOnce(const QString& fileName, const QByteArray& bytes) {
  TLockedFile file;
  if (file.TryOpen(fileName, TFileLockKind::Exclusive, true) != TLockedFile::Opened) return false;
  if (file.Replace(bytes)) return true;
  file.Close(file.CreatedHere());
  return false;
}

// The text goes where it can be written, and the user learns both names.
void WriteIniFileToTemp(const QString& fileName, const QByteArray& bytes) {
  QByteArray pattern = QFile::encodeName(GetTempDir() + QStringLiteral("friXXXXXX.tmp"));
  // The 4 is the length of the ".tmp" ending and must change with it. The call fills in the X's in
  // `pattern` and creates the file, which reserves the name.
  const int fd = ::mkstemps(pattern.data(), 4);
  const QString tempName = QFile::decodeName(pattern);
  // The descriptor was needed only to create the file; the text is written later by name.
  if (fd >= 0) ::close(fd);
  TDialogService& dialogs = DialogService();
  dialogs.MessageBox(
      nullptr,
      QStringLiteral("Program nie może zapisać pliku: ") + fileName + QStringLiteral(" ! ") +
          QStringLiteral("\r\n") +
          QStringLiteral("Plik zostanie zapisany po inną nazwą w katalogu tymczasowym. "),
      ProgramFile(), MB_OK | MB_ICONERROR);
  dialogs.MessageBox(
      nullptr,
      QStringLiteral("Nowa nazwa pliku: ") + tempName + QStringLiteral(" .") +
          QStringLiteral("\r\n") + QStringLiteral("Właściwa nazwa pliku: ") + fileName +
          QStringLiteral(" .") + QStringLiteral("\r\n") +
          QStringLiteral(
              "Po usunięciu przyczyny blokady pliku należy zapamiętany plik skopiować pod "
              "właściwą nazwą."),
      QStringLiteral("Proszę zanotować: "), MB_OK | MB_ICONERROR);
  QString error;
  // Both names have been shown before this attempt, so a failure here needs a message of its own.
  // If no temporary file could be created, nothing is written and `error` is empty.
  if (fd < 0 || !WriteNewFile(tempName, bytes, &error))
    MsgBox(QStringLiteral("Nie można zapisać pliku: ") + tempName + QStringLiteral(" ! ") + error,
           MB_OK | MB_ICONERROR);
}

}  // namespace

bool WriteIniFileBytesWaiting(const QString& fileName, const QByteArray& bytes) {
  TWaitClock& clock = WaitClock();
  qint64 firstFailure = -1;
  for (;;) {
    // The first attempt comes before any look at the clock, so the file is tried at least once.
    if (TryWriteIniFileOnce(fileName, bytes)) return true;
    if (firstFailure < 0) firstFailure = clock.NowMs();
    if (clock.NowMs() - firstFailure >= kIniWriteWaitMs) break;
    clock.SleepMs(kIniRetryPauseMs);
  }
  WriteIniFileToTemp(fileName, bytes);
  // False means that the text did not reach `fileName`, even when the temporary copy was written.
  return false;
}

}  // namespace app
