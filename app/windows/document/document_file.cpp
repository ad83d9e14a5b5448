// Names of the document file, and saving a set to a file or a text list,
// with the save-as flow and the question asked before closing.
#include "app/windows/document/document_file.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <set>

#include "app/document/data/formul_data.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/settings/variant_lists.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/framework/util/system/command_line.h"
#include "app/framework/util/text/text_routines.h"
#include "app/framework/version/version_info.h"
#include "shared/crc32.h"
#include "shared/document_container.h"
#include "shared/exception.h"
#include "shared/file_replace.h"

namespace app {
namespace {

const QString kDocumentCaption = QStringLiteral("UWAGA!");

// Paths cross from Qt to the vaxo file routines as bytes in the file system's encoding, the same
// encoding FileNameFits measures, so a name that passed that check has the length counted there.
std::string DocumentFileNameBytes(const QString& name) {
  return QFile::encodeName(name).toStdString();
}

vaxo::TStringList LinesToStringList(const QStringList& lines) {
  vaxo::TStringList list;
  for (const QString& line : lines) list.Add(line.toStdString());
  return list;
}

// Resets a flag however the scope is left.
struct TSaveFlagScope {
  // Held by reference, so the flag must outlive the scope; both uses here pass a member of the
  // TDocumentFile that is running.
  bool& flag;
  // Sets true and later false without remembering the former value. A second scope on the same
  // flag would therefore clear it while the first is still running.
  explicit TSaveFlagScope(bool& f) : flag(f) { flag = true; }
  ~TSaveFlagScope() { flag = false; }
  // A copy would reset the flag in its own destructor, too early for the scope it was copied from.
  TSaveFlagScope(const TSaveFlagScope&) = delete;
  TSaveFlagScope& operator=(const TSaveFlagScope&) = delete;
};

// The settings a form's view is opened with next time.
void WriteDocParams(TFormulData& form) {
  // Capitals on, font Arial and style 1 give the entries UC=1, FN=Arial and FS=1. They are joined
  // into one text and filed under the project symbol, not under the single form.
  const QStringList entries{
      QStringLiteral("UC=") + (form.UpperCaseDoc() ? u'1' : u'0'),
      QStringLiteral("FN=") + form.FontNameDoc(),
      QStringLiteral("FS=") + QString::number(form.FontStyleDoc()),
  };
  GetApliParams()->SetValues(QStringLiteral("DocParams"), form.ProjectSymbol(),
                             ToCommaText(entries));
}

// A whole copy of the document under the backup name: written beside it,
// flushed and renamed over the previous backup, so that a failure leaves the
// previous backup as it was.
bool MakeDocumentBackup(const QString& fileName, QString& failedName) {
  // Set before anything can fail, so the caller can name the backup in its message whichever step
  // returns false.
  failedName = DocumentBackupFileName(fileName);
  QFile source(fileName);
  // On the first save there is no document to copy yet, and that counts as success.
  if (!source.exists()) return true;
  if (!source.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = source.readAll();
  // readAll returns whatever it got before an error. Without this test a truncated copy could
  // replace a good backup.
  if (source.error() != QFileDevice::NoError) return false;
  const std::string backup = DocumentFileNameBytes(failedName);
  vaxo::TReplaceFileOutcome outcome = vaxo::ReplaceFileContents(backup, {bytes.toStdString()});
  if (outcome.result == vaxo::TReplaceFileResult::ReadOnly) {
    // A write-protected backup of our own stands in the way: a fresh one
    // takes its place.
    QFile::remove(failedName);
    // Tried once more only. If the removal did not help, this second outcome is the one reported.
    outcome = vaxo::ReplaceFileContents(backup, {bytes.toStdString()});
  }
  return outcome.Ok();
}

QString DocumentWriteFailedText(const QString& fileName) {
  return QStringLiteral(
             "Nie udało się zapisać pliku \"%1\" - poprzednia zawartość pliku "
             "pozostała bez zmian !")
      .arg(fileName);
}

}  // namespace

// --- names -----------------------------------------------------------------

QString DocumentDefaultExt() { return QString::fromLatin1(kProgramProductName); }
QString DocumentExtension() { return u'.' + DocumentDefaultExt(); }
QString DocumentBackupExtension() { return QStringLiteral(".~") + DocumentDefaultExt(); }
QString ProjectFileExtension() { return QStringLiteral(".PXDEF"); }
QString DocumentFilter() {
  return QStringLiteral("Zeznania PIT za 2018 r.|*") + DocumentExtension();
}
QString DocumentDialogFilter() {
  return QStringLiteral("Zeznania PIT za 2018 r. (*") + DocumentExtension() + u')';
}

// Both kinds of slash count as separators. In "/a.b/pit" the last dot is at 2 and the last slash
// at 4, so the dot belongs to the folder and `ext` is appended. With neither present both are -1,
// which also appends. An empty `ext` strips the extension.
QString ChangeFileExt(const QString& fileName, const QString& ext) {
  const qsizetype slash = std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\'));
  const qsizetype dot = fileName.lastIndexOf(u'.');
  if (dot <= slash) return fileName + ext;
  return fileName.left(dot) + ext;
}

QString DocumentBackupFileName(const QString& fileName) {
  const QString ext = DocumentBackupExtension();
  const QString backup = ChangeFileExt(fileName, ext);
  // The start of the name part, 0 when there is no slash. The offset is valid for `fileName` as
  // well, because ChangeFileExt alters nothing before the name part.
  const qsizetype slash = std::max(backup.lastIndexOf(u'/'), backup.lastIndexOf(u'\\')) + 1;
  if (FileNameFits(backup.mid(slash))) return backup;
  // The backup's extension is one byte longer than the document's, so a
  // document named as long as the system allows would have no backup and
  // could never be saved again. The name is cut, and a checksum of the whole
  // name keeps the backups of two long names that differ only at their ends
  // apart.
  const QString leaf = fileName.mid(slash);
  // The checksum covers the whole name with its extension and is taken before the cut; computed
  // from the shortened stem it could not tell two long names apart.
  const QByteArray bytes = QFile::encodeName(leaf);
  const QString mark =
      QStringLiteral("~%1").arg(vaxo::Crc32Update(vaxo::kCrc32Initial, bytes.constData(),
                                                  static_cast<std::size_t>(bytes.size())),
                                8, 16, QLatin1Char('0'));
  // With the extension ".~VAXO2018NG" (12 bytes) and the mark (a tilde and 8 hex digits, 9 bytes),
  // 255 - 21 = 234 bytes remain for the stem. The loop compares encoded bytes but shortens by
  // UTF-16 units, so it measures again after each step.
  QString stem = ChangeFileExt(leaf, QString());
  while (!stem.isEmpty() && !FileNameFits(stem + mark + ext)) {
    stem.chop(1);
    // A character outside the basic plane is two units. Once its low half is gone the high half
    // must go too, since a lone surrogate has no valid encoding.
    if (!stem.isEmpty() && stem.back().isHighSurrogate()) stem.chop(1);
  }
  return backup.left(slash) + stem + mark + ext;
}

// Exactly 255 bytes still fits. In UTF-8, 200 letters "ł" are 400 bytes and do not, although they
// are only 200 characters.
bool FileNameFits(const QString& fileName) {
  return QFile::encodeName(fileName).size() <= kFileNameMaxBytes;
}

QString FitDocumentName(const QString& name) {
  const QString ext = DocumentExtension();
  if (FileNameFits(name + ext)) return name;
  const QString more = QStringLiteral("...");
  QString cut = name;
  // ".VAXO2018NG" takes 11 bytes and the dots 3, which leaves at most 241 bytes of the name. The
  // backup of a name cut to exactly that length would need 256 bytes, so DocumentBackupFileName
  // then takes its checksum form.
  while (!cut.isEmpty() && !FileNameFits(cut + more + ext)) {
    cut.chop(1);
    if (!cut.isEmpty() && cut.back().isHighSurrogate()) cut.chop(1);
  }
  return cut + more;
}

QString DocumentDedicationName() {
  QString product = GetVersionInfo()->GetProductName();
  if (product.isEmpty()) product = QString::fromLatin1(kProgramProductName);
  return product + QStringLiteral(" wersja późniejsza od 1.0.0.0");
}

QString DocumentDedicationId() { return DocumentDefaultExt() + QStringLiteral("_2_0"); }

bool DocumentBlocksCompressed() {
  return !VariantToBool(GetApliParams()->GetParam(QStringLiteral("NOZIP"))) &&
         !CmdLineParamExists(QStringLiteral("NOZIP"));
}

// --- the blocks of a set ---------------------------------------------------

QStringList DocumentFormLines(TFormulData& form, bool first, bool WithNull, bool SysValues,
                              bool ExtSymbols) {
  QStringList lines;
  if (first) {
    // Nothing reads the symbols back; the first form's stands for the set.
    lines << QStringLiteral("[FileInfo]") << QStringLiteral("UseSymbols=") + form.ProjectSymbol();
  }
  // This header goes in front of what DataSave supplies, so each block names its own form project
  // and can be told apart without the others.
  lines << QStringLiteral("[Files]") << QStringLiteral("ProjectSymbol=") + form.ProjectSymbol()
        << QStringLiteral("ProjectFileName=") +
               form.GetClipboard(QStringLiteral("ProjectFileName")).toString()
        << QStringLiteral("DedicationId=") + DocumentDedicationId()
        << QStringLiteral("DedicationName=") + DocumentDedicationName();
  form.DataSave(&lines, WithNull, SysValues, ExtSymbols, true);
  return lines;
}

std::vector<TFormulData*> DocumentBlockOrder(const std::vector<TFormulData*>& tabForms,
                                             const std::vector<TFormulData*>& allForms) {
  // Tabs B, A and a full list A, B, C give B, A, C. Null entries are dropped. The order also
  // decides which form carries the file information, as BuildBlocks gives it to the first.
  std::vector<TFormulData*> order;
  std::set<const TFormulData*> seen;
  for (const auto* list : {&tabForms, &allForms})
    for (TFormulData* f : *list)
      if (f && seen.insert(f).second) order.push_back(f);
  return order;
}

// Index 7 and the name "logo" give "#007_logo". Three digits is a minimum width, so only indexes 0
// to 999 can be split again by ParseExtraBlockId, which expects the underscore at position 4.
QString ExtraBlockId(int index, const QString& name) {
  return QStringLiteral("#%1_").arg(index, 3, 10, QLatin1Char('0')) + name;
}

bool ParseExtraBlockId(const QString& id, int& index, QString& name) {
  // Five characters are the shortest id, one with an empty name: "#012_" gives index 12 and "".
  // The length is tested first because the positions after it are read directly. On false both
  // outputs are left as they were.
  if (id.size() < 5 || id[0] != u'#' || id[4] != u'_') return false;
  // isDigit also accepts the digits of other scripts; the limit of 127 keeps to 0-9, which the
  // conversion below relies on.
  for (int i = 1; i <= 3; ++i)
    if (!id[i].isDigit() || id[i].unicode() > 127) return false;
  index = id.mid(1, 3).toInt();
  name = id.mid(5);
  return true;
}

// --- saving ----------------------------------------------------------------

TDocumentFile::TDocumentFile(TDocumentFileHost& host, TDialogService* dialogs)
    : FHost(host), FDialogs(dialogs) {}

TDialogService& TDocumentFile::Dialogs() const { return FDialogs ? *FDialogs : DialogService(); }

// Returns the button the user chose, which matters for questions; for plain error messages the
// result is ignored.
int TDocumentFile::Message(const QString& text, unsigned flags) const {
  return Dialogs().MessageBox(FHost.DialogOwner(), text, kDocumentCaption, flags);
}

// Either target may be null: SaveToFile passes only the container, SaveData only the list. Both go
// through the same form order and the same lines, so the two shapes of a set hold the same form
// data.
void TDocumentFile::BuildBlocks(vaxo::TK3VFile* container, QStringList* text, bool WithNull,
                                bool SysValues, bool ExtSymbols) {
  // A text list has no place for the host's blocks.
  if (container) {
    container->Clear();
    QByteArray stream;
    QString name;
    // The host ends the series by returning false. The counter becomes part of the block's id, so
    // the blocks keep their numbers in the file.
    for (int index = 0; FHost.OnGetExtraDataBlock(index, stream, name); ++index) {
      container->AddBlock(std::string_view(stream.constData(), stream.size()),
                          DocumentBlocksCompressed(), {}, true,
                          ExtraBlockId(index, name).toStdString());
      // Emptied for the next round, so a host that leaves the stream or the name unfilled does not
      // hand back the previous block's.
      stream.clear();
      name.clear();
    }
  }
  const std::vector<TFormulData*> forms = DocumentBlockOrder(FHost.TabForms(), FHost.AllForms());
  for (std::size_t i = 0; i < forms.size(); ++i) {
    const QStringList lines = DocumentFormLines(*forms[i], i == 0, WithNull, SysValues, ExtSymbols);
    if (container)
      container->AddBlock(LinesToStringList(lines), DocumentBlocksCompressed(), {}, false);
    if (text && !lines.isEmpty()) {
      // The list holds all forms one after another; the two markers show where each one begins and
      // ends.
      text->append(QStringLiteral("[BEGINDATA]"));
      text->append(lines);
      text->append(QStringLiteral("[ENDDATA]"));
    }
    try {
      WriteDocParams(*forms[i]);
    } catch (...) {
      // The view settings are a convenience; the save goes on without them.
    }
  }
}

// `NoClearModifiy` is for producing a copy of the set that must not count as a save. Otherwise the
// marks of all forms are cleared, including those without a tab, because those are written too.
void TDocumentFile::ClearMarks(bool NoClearModifiy) {
  if (NoClearModifiy) return;
  FHost.SetModified(false);
  for (TFormulData* f : FHost.AllForms())
    if (f) f->SetChanged(false);
}

bool TDocumentFile::SaveData(QStringList* DestStrings, bool WithNull, bool SysValues,
                             bool ExtSymbols, bool NoClearModifiy) {
  // Dialogs and host events run during a save and could start another one; that inner call gives
  // up without a message. The test must come before the scope object, whose destructor would
  // otherwise clear the outer save's flag.
  if (FSaveDataTime) return false;
  TSaveFlagScope running(FSaveDataTime);
  if (!DestStrings) {
    bool handled = false, save = true;
    // The host can veto the save through `save`, or set `handled` to say it has dealt with the
    // file name. In the latter case the user is not asked, and a name still empty afterwards means
    // nothing is saved.
    FHost.OnSaveForm(handled, save);
    if (!save) return false;
    if (FHost.DataFileName().isEmpty()) {
      if (!handled) ChooseFileName();
      if (FHost.DataFileName().isEmpty()) return false;
    }
    return SaveToFile(FHost.DataFileName(), WithNull, SysValues, ExtSymbols, NoClearModifiy);
  }
  TWaitCursor busy;
  BuildBlocks(nullptr, DestStrings, WithNull, SysValues, ExtSymbols);
  ClearMarks(NoClearModifiy);
  FHost.MenuUpdate();
  FHost.OnAfterSave();
  return true;
}

bool TDocumentFile::SaveToFile(const QString& fileName, bool WithNull, bool SysValues,
                               bool ExtSymbols, bool NoClearModifiy) {
  TWaitCursor busy;
  bool saved = false;
  {
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!QDir(folder).exists()) QDir().mkpath(folder);
    // Lives only in this inner block, so the container is destroyed before the marks are cleared
    // and the obsolete file is deleted.
    std::unique_ptr<vaxo::TK3VFile> container;
    try {
      container = vaxo::TK3VFile::Create(DocumentFileNameBytes(fileName), true);
    } catch (const vaxo::Exception& e) {
      Message(QString::fromStdString(e.what()), MB_ICONERROR);
      // Cleared on each way out, so that a name meant for this save cannot delete a file after
      // some later one.
      FileNameToDeleteAfterSave.clear();
      return false;
    }
    // Refused before anything is written: the file and its backup stay.
    if (container->FileReadOnly()) {
      container->SetNoSave(true);
      Message(QStringLiteral("Plik istniejący na dysku jest zabezpieczony przed zapisem lub "
                             "używany przez inną aplikację.\nUsuń zabezpieczenie i ponów zapis "
                             "lub zapisz dane do pliku o innej nazwie."),
              MB_ICONERROR);
      FileNameToDeleteAfterSave.clear();
      return false;
    }
    QString backupName;
    // The copy is made before any block is built, and without it the save stops. With BackupR3E
    // off, no backup is attempted.
    if (BackupR3E && !MakeDocumentBackup(fileName, backupName)) {
      container->SetNoSave(true);
      // The user saved the return: its name comes first, the backup's after.
      Message(
          DocumentWriteFailedText(fileName) +
              QStringLiteral(u"\nNie udało się utworzyć kopii zapasowej \"%1\".").arg(backupName),
          MB_ICONERROR);
      FileNameToDeleteAfterSave.clear();
      return false;
    }
    try {
      BuildBlocks(container.get(), nullptr, WithNull, SysValues, ExtSymbols);
      container->Flush();
      // Reached only when both building and flushing went through; an exception from either leaves
      // it false and the set still marked as changed.
      saved = true;
    } catch (const vaxo::Exception& e) {
      // The half-built blocks are dropped and saving is switched off before the container goes out
      // of scope.
      container->Clear();
      container->SetNoSave(true);
      Message(QString::fromStdString(e.what()), MB_ICONERROR);
    } catch (const std::bad_alloc&) {
      container->Clear();
      container->SetNoSave(true);
      Message(DocumentWriteFailedText(fileName), MB_ICONERROR);
    }
  }
  if (saved) {
    // Only now is the set on the disk.
    ClearMarks(NoClearModifiy);
    FHost.MenuUpdate();
    FHost.OnAfterSave();
    const QString obsolete = FileNameToDeleteAfterSave;
    if (!obsolete.isEmpty() && QFileInfo(obsolete).isFile()) {
      // Canonical paths resolve links and relative parts, so "/d/x/../a" and "/d/a" compare as one
      // file and the document just saved is not deleted under another spelling. An empty result
      // means the path could not be resolved, and then nothing is removed.
      const QString a = QFileInfo(obsolete).canonicalFilePath();
      const QString b = QFileInfo(fileName).canonicalFilePath();
      if (!a.isEmpty() && !b.isEmpty() && a != b) QFile::remove(obsolete);
    }
  }
  FileNameToDeleteAfterSave.clear();
  return saved;
}

// --- the save-as flow and the question before closing -----------------------

bool TDocumentFile::ChooseFileName() {
  QString folder = FHost.DocumentsFolder();
  if (!folder.isEmpty()) QDir().mkpath(folder);
  // The proposal is the current name, then the command line's default, then the one made from the
  // forms; the first that is not empty wins.
  QString proposed = FHost.DataFileName();
  if (proposed.isEmpty()) proposed = FHost.DefaultDocumentName();
  if (proposed.isEmpty()) proposed = FHost.MakeFileName();
  QFileDialog dialog(FHost.DialogOwner(), QStringLiteral("Zapisz dane"), folder);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(DocumentDefaultExt());
  dialog.setNameFilter(DocumentDialogFilter());
  if (!proposed.isEmpty()) dialog.selectFile(proposed);
  // Cancelling gives an empty list, so one test below covers both a cancelled dialog and an empty
  // choice.
  const QStringList chosen =
      Dialogs().ExecDialog(dialog) == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
  if (chosen.isEmpty() || chosen.first().isEmpty()) {
    // SaveForm returns at once on false and skips its own call, so a cancelled choice makes it
    // here.
    FHost.DoChangeFormuls();
    return false;
  }
  const QString name = chosen.first();
  // suffix() comes without its dot and in the user's spelling; adding the dot and raising the case
  // makes "form.pxdef" match.
  if (u'.' + QFileInfo(name).suffix().toUpper() == ProjectFileExtension()) {
    const QString question =
        QStringLiteral("Czy na pewno chcesz zastąpić plik %1 zawierający wzór formularza?")
            .arg(QFileInfo(name).fileName());
    // "No" is the default button, so a stray Enter does not replace a form project. Any answer but
    // yes leaves the stored name unchanged.
    if (Message(question, MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) != IDYES) return false;
  }
  // Stored before the file is written, because SaveData takes its target from DataFileName.
  FHost.SetDataFileName(name);
  FHost.AddHistory(name);
  return true;
}

// DoChangeFormuls follows whether or not the save succeeded; the save has already shown its own
// failure.
void TDocumentFile::SaveForm() {
  if (!ChooseFileName()) return;
  SaveData(nullptr, false, false, false, false);
  FHost.DoChangeFormuls();
}

int TDocumentFile::SaveQuery() {
  if (FHost.NoSave()) return IDNO;
  // An unchanged set keeps this answer: no question about saving, but the print window is still
  // asked.
  int answer = IDNO;
  if (FHost.Modified()) {
    // When the host has dealt with the data, neither the question nor the print window follows,
    // and closing may go on.
    if (FHost.OnBeforeSaveData(false) == 1) return IDNO;
    answer = Dialogs().MessageBox(
        FHost.DialogOwner(), QStringLiteral("Czy zapisać zmienione dane w formularzach?"),
        QStringLiteral("UWAGA! Zamykanie dokumentów!"), MB_YESNOCANCEL | MB_ICONQUESTION);
    // A save that failed or was abandoned counts as cancel, so the window stays open and the
    // changes are not lost.
    if (answer == IDYES && !SaveData(nullptr, false, false, false, false)) answer = IDCANCEL;
  }
  if (answer == IDCANCEL) return answer;
  // The print window is asked first: a set that stays open keeps its mark.
  if (!FHost.PrintWindowCloseQuery()) return IDCANCEL;
  // Also reached after "No": the changes are given up, and a cleared mark keeps a further close
  // from asking again.
  FHost.SetModified(false);
  return answer;
}

bool TDocumentFile::CloseQuery() {
  if (FHost.ReadOnly()) return true;
  // The field edit ends before SaveQuery looks at the modified mark, so that a value still being
  // typed can count as a change. If the edit cannot be ended, the window stays open.
  if (!FHost.StopEdit()) return false;
  const int answer = SaveQuery();
  return answer == IDYES || answer == IDNO;
}

void TDocumentFile::menu_SaveClick() {
  FHost.StopEdit();
  SaveData(nullptr, false, false, false, false);
  FHost.DoChangeFormuls();
}

void TDocumentFile::menu_SaveAsClick() {
  // Stays true through the choice of name and the save, so host events can tell the two commands
  // apart, and falls back to false even when the user cancels.
  TSaveFlagScope saveAs(IsSaveAs);
  SaveForm();
}

}  // namespace app
