/*
 * Settles which file a set or its copy is saved to, without writing or deleting anything itself.
 * The choosers loop: AskValidDataFile asks until the name is usable, then an existing file needs
 * the user's consent, where No asks again and Cancel ends with an empty result. Questions for a
 * name pass through one static asker slot; while it is empty the real dialog is shown.
 * DefaultDocumentName builds a proposal from form captions and personal data.
 */
#include "app/windows/main/save/save_naming.h"

#include <QDir>
#include <QFileInfo>

#include "app/document/utils/form_folders.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/windows/document/document_file.h"
#include "app/windows/main/save/save_forms_dialog.h"

namespace app {
namespace {

TSaveFormsAsker& SaveFormsAskerSlot() {
  static TSaveFormsAsker asker;
  return asker;
}

TSaveFormsAnswer AskSaveForms(QWidget* owner, const QString& defaultName, bool showChoice) {
  // An asker that was set takes the place of the dialog and gets the same name and choice.
  if (SaveFormsAskerSlot()) return SaveFormsAskerSlot()(owner, defaultName, showChoice);
  TSaveFormsAnswer answer;
  ShowSaveFormsDialog(owner, defaultName, answer.Rename, showChoice, answer.Name);
  return answer;
}

QString InvalidDataFileNameText(const QString& file) {
  return QStringLiteral("Nazwa pliku: \n") + file +
         QStringLiteral("\n jest nieprawidłowa. Proszę poprawić");
}

QString OverwriteDataFileText(const QString& file) {
  return QStringLiteral("Plik danych o nazwie: \n") + file +
         QStringLiteral("\njest już na dysku.\n\nCzy nadpisać ?");
}

// Two existing files are compared by canonical path, so links and ".." do not hide that they are
// one. Otherwise the cleaned absolute paths are compared as text. An empty path matches nothing,
// which covers a set not saved yet.
bool SameDataFile(const QString& a, const QString& b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  const QFileInfo fa(a), fb(b);
  if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
  return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

}  // namespace

TSaveFormsAsker SetSaveFormsAsker(TSaveFormsAsker asker) {
  // The old asker is returned so that the caller can put it back. Its slot is unspecified after
  // the move and is filled again at once.
  TSaveFormsAsker previous = std::move(SaveFormsAskerSlot());
  SaveFormsAskerSlot() = std::move(asker);
  return previous;
}

// Takes a bare name, as slashes are replaced too: a/b:c becomes a_b_c. The characters <, > and |
// are left in, and IsValidDataFileName then refuses them.
QString CleanSaveName(const QString& name) {
  QString clean = name;
  for (const QChar c : {QChar(u'\''), QChar(u'"'), QChar(u':'), QChar(u'?'), QChar(u'*'),
                        QChar(u'\\'), QChar(u'/')})
    clean.replace(c, u'_');
  return clean;
}

// Takes a whole path, so a colon is let through: a drive letter needs it.
bool IsValidDataFileName(const QString& path) {
  for (const QChar c :
       {QChar(u'<'), QChar(u'>'), QChar(u'"'), QChar(u'?'), QChar(u'*'), QChar(u'|')})
    if (path.contains(c)) return false;
  const QString name = QFileInfo(path).fileName();
  if (name.contains(u'\\') || name.contains(u'/')) return false;
  // A name past the file system's limit could never be written.
  if (!FileNameFits(name)) return false;
  // A name made only of the extension is no name.
  return !BareFileName(path).trimmed().isEmpty();
}

// Cuts at the last dot only: "a.2018.x" gives "a.2018", and ".x" gives an empty name.
QString BareFileName(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot < 0 ? name : name.left(dot);
}

namespace {

// Asks for a name until it makes a valid data file in the documents folder;
// empty when the user cancels. The proposal follows the last name typed.
QString AskValidDataFile(QWidget* owner, QString& proposed, bool saveAs, TSaveFormsAnswer& answer) {
  for (;;) {
    answer = AskSaveForms(owner, proposed, saveAs);
    if (answer.Name.isEmpty()) return {};
    // Since the slashes are already replaced, a typed "2018/a" becomes the file "2018_a" in the
    // documents folder and not a path out of it.
    const QString file =
        QDir(ReadDocumentsDir(true)).filePath(CleanSaveName(answer.Name) + DocumentExtension());
    proposed = BareFileName(file);
    if (IsValidDataFileName(file)) return file;
    DialogService().MessageBox(owner, InvalidDataFileNameText(file), QStringLiteral("UWAGA !"),
                               MB_OK | MB_ICONERROR);
  }
}

// IDYES when the file may be written: it does not exist or the user agreed.
int OverwriteQuery(QWidget* owner, const QString& file) {
  if (!QFileInfo::exists(file)) return IDYES;
  // No is the default button, so a hasty Enter does not overwrite.
  return DialogService().MessageBox(owner, OverwriteDataFileText(file), QStringLiteral("UWAGA !"),
                                    MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
}

}  // namespace

TSaveFileChoice ChooseDataFileName(QWidget* owner, const QString& dataFileName,
                                   const QString& defaultName, bool saveAs) {
  TSaveFileChoice choice;
  // A plain save of a set that already has a file asks nothing, not even about overwriting.
  if (!saveAs && !dataFileName.isEmpty()) {
    choice.Save = true;
    choice.FileName = dataFileName;
    return choice;
  }
  QString proposed = dataFileName.isEmpty() ? defaultName : BareFileName(dataFileName);
  for (;;) {
    TSaveFormsAnswer answer;
    const QString file = AskValidDataFile(owner, proposed, saveAs, answer);
    if (file.isEmpty()) return {};
    const int reply = OverwriteQuery(owner, file);
    if (reply == IDCANCEL) return {};
    // No goes back to the name question, with the name just typed as the proposal.
    if (reply != IDYES) continue;
    choice.Save = true;
    choice.FileName = file;
    // The old file is only named here, for removal once the new one is written. It must be a
    // different file, or the removal would take the one just saved.
    if (answer.Rename && !dataFileName.isEmpty() && !SameDataFile(dataFileName, file))
      choice.FileToDeleteAfterSave = dataFileName;
    return choice;
  }
}

// Answers like OverwriteQuery: IDYES to write, IDCANCEL to give up, IDNO to ask for another name.
// A refused name counts as IDNO, so ChooseCopyFileName asks again.
int CheckCopyFileName(QWidget* owner, const QString& copy, const QString& current) {
  if (!IsValidDataFileName(copy)) {
    DialogService().MessageBox(owner, InvalidDataFileNameText(copy), QStringLiteral("UWAGA !"),
                               MB_OK | MB_ICONERROR);
    return IDNO;
  }
  // The copy must never take the place of the set's own file.
  if (SameDataFile(copy, current)) {
    DialogService().MessageBox(
        owner, QStringLiteral("Kopia nie może mieć nazwy pliku otwartego zeznania."),
        QStringLiteral("UWAGA !"), MB_OK | MB_ICONERROR);
    return IDNO;
  }
  return OverwriteQuery(owner, copy);
}

QString ChooseCopyFileName(QWidget* owner, const QString& dataFileName,
                           const QString& defaultName) {
  QString proposed = dataFileName.isEmpty() ? defaultName : BareFileName(dataFileName);
  for (;;) {
    TSaveFormsAnswer answer;
    // Passes false so that renaming is not offered: a copy leaves the set's own file in place.
    const QString file = AskValidDataFile(owner, proposed, false, answer);
    if (file.isEmpty()) return {};
    const int reply = CheckCopyFileName(owner, file, dataFileName);
    if (reply == IDCANCEL) return {};
    if (reply != IDYES) continue;
    return file;
  }
}

// Captions come first, then each person's first name and surname. With "PIT-37", "1@imie1=Anna"
// and "2@imie1=Jan" the text is "PIT-37, Anna, Jan" before FitDocumentName.
QString DefaultDocumentName(const QStringList& mainCaptions, const QStringList& linkSymbols) {
  QString text = mainCaptions.join(QStringLiteral("; "));
  // The first line with the symbol decides, in any letter case; a missing symbol gives an empty
  // value.
  const auto value = [&](const QString& symbol) {
    const QString prefix = symbol + u'=';
    for (const QString& line : linkSymbols)
      if (line.startsWith(prefix, Qt::CaseInsensitive)) return line.mid(prefix.size()).trimmed();
    return QString();
  };
  const auto add = [&](const QString& v, const QString& separator) {
    // An empty value adds no separator either, so absent data leaves no stray commas.
    if (v.isEmpty()) return;
    if (!text.isEmpty()) text += separator;
    text += v;
  };
  add(value(QStringLiteral("1@imie1")), QStringLiteral(", "));
  add(value(QStringLiteral("1@nazwisko")), QStringLiteral(" "));
  add(value(QStringLiteral("2@imie1")), QStringLiteral(", "));
  add(value(QStringLiteral("2@nazwisko")), QStringLiteral(" "));
  return FitDocumentName(text);
}

}  // namespace app
