#pragma once
// Where the main window saves a return: always in the documents folder with
// the data-file extension, under a name the user gives in the save dialog,
// asking before an existing file is overwritten.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace app {

// The dialog's answer: the entered name (empty when cancelled) and whether
// renaming the present file was chosen.
struct TSaveFormsAnswer {
  QString Name;
  bool Rename = false;
};
using TSaveFormsAsker =
    std::function<TSaveFormsAnswer(QWidget* owner, const QString& defaultName, bool showChoice)>;
// The asker in use: ShowSaveFormsDialog until another is set.
TSaveFormsAsker SetSaveFormsAsker(TSaveFormsAsker asker);

// Characters that cannot stand in a file name, each made "_".
QString CleanSaveName(const QString& name);
// False when the path holds a character no file name may hold.
bool IsValidDataFileName(const QString& path);
// The file name without folder and extension.
QString BareFileName(const QString& path);

// The outcome of choosing a file for a save.
struct TSaveFileChoice {
  bool Save = false;
  QString FileName;  // the accepted file
  QString FileToDeleteAfterSave;
};

// Chooses the file for a save. Without save-as a set that has a file keeps
// it; otherwise the dialog is asked until a valid file is accepted. The
// documents folder is read after each dialog, as the user may change it
// there.
TSaveFileChoice ChooseDataFileName(QWidget* owner, const QString& dataFileName,
                                   const QString& defaultName, bool saveAs);

// A copy of the set under another file: the same name rules, the set's
// own file refused, an existing file overwritten only when the user says
// so. Empty when cancelled.
QString ChooseCopyFileName(QWidget* owner, const QString& dataFileName, const QString& defaultName);

// Whether a copy may be written to `copy`: a name no file may have is
// refused with a message, so is the set's own file `current` (a sent
// return must stay as it was sent), and an existing file is overwritten
// only when the user says so. IDYES: write it; IDNO: ask for another name;
// IDCANCEL: no copy.
int CheckCopyFileName(QWidget* owner, const QString& copy, const QString& current);

// The default name of a set: the short captions of its main forms joined by
// "; ", then the taxpayer's and the spouse's first name and surname from
// the link-symbol lines ("1@imie1=...").
QString DefaultDocumentName(const QStringList& mainCaptions, const QStringList& linkSymbols);

}  // namespace app
