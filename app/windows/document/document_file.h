#pragma once
// The saved-return document file: one block container holding the host's
// extra blocks and then one text block per form of the set, and the same
// set as a text list (clipboard, undo, the command-line text exchange).
//
// A saved return is what a taxpayer must never lose, so a save here never
// touches the document until the new file is whole: the backup is a whole
// copy renamed into place, the new content goes to a temporary file that is
// flushed and renamed over the old one, and the set is marked saved only
// after that succeeded.
//
// The document window supplies what belongs to it (its forms, its tabs, the
// calculation of loaded forms, the form projects) through
// `TDocumentFileHost`; `TDocumentFile` carries the order of the steps.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <map>
#include <vector>

class QWidget;

namespace vaxo {
class TK3VFile;
}

namespace app {

class TDialogService;
class TFormulData;

// --- names -----------------------------------------------------------------

// "VAXO2018NG": the open and save dialogs' default extension.
QString DocumentDefaultExt();
// ".VAXO2018NG".
QString DocumentExtension();
// ".~VAXO2018NG".
QString DocumentBackupExtension();
// ".PXDEF".
QString ProjectFileExtension();
// "Zeznania PIT za 2018 r.|*.VAXO2018NG" (a description and its masks).
QString DocumentFilter();
// The same filter as a file dialog takes it.
QString DocumentDialogFilter();
// The name with its extension (from the last dot of the name part) changed
// to `ext`; a name without one gets `ext` appended.
QString ChangeFileExt(const QString& fileName, const QString& ext);
// The backup file of a document.
QString DocumentBackupFileName(const QString& fileName);
// The longest name a file may have, in bytes of the file system's encoding
// (a Polish letter takes two).
inline constexpr int kFileNameMaxBytes = 255;
// A proposed document name (no folder, no extension) that fits that limit
// with the data-file extension: a longer one is cut and ends with "...".
QString FitDocumentName(const QString& name);
// Whether a file name (without its folder) fits the limit.
bool FileNameFits(const QString& fileName);
// The most a saved return holds that the program would still open. A set
// with every return of both spouses and every annex they may carry stays
// far below both; a file past either is refused as it is read, with the
// file and the limit named, instead of taking gigabytes of memory.
inline constexpr int kMaxDocumentForms = 200;
inline constexpr std::size_t kMaxDocumentFileMB = 64;
// The product name followed by " wersja późniejsza od 1.0.0.0".
QString DocumentDedicationName();
// "VAXO2018NG_2_0".
QString DocumentDedicationId();
// True when a block is stored compressed: neither the setting "NOZIP" nor
// the command-line switch "NOZIP" says otherwise.
bool DocumentBlocksCompressed();

// --- building blocks of the writer and the reader, usable on their own ------

// The lines of one form's block; `first` adds the file information that only
// the first block carries.
QStringList DocumentFormLines(TFormulData& form, bool first, bool WithNull, bool SysValues,
                              bool ExtSymbols);
// The block order of a set: the forms shown on tabs in tab order, then the
// others of the set in list order, each once.
std::vector<TFormulData*> DocumentBlockOrder(const std::vector<TFormulData*>& tabForms,
                                             const std::vector<TFormulData*>& allForms);
// "#" + the index in three digits + "_" + the name.
QString ExtraBlockId(int index, const QString& name);
// Splits an extra block's id; false for a form block's id.
bool ParseExtraBlockId(const QString& id, int& index, QString& name);

// --- what the document window supplies -------------------------------------

class TDocumentFileHost {
 public:
  virtual ~TDocumentFileHost() = default;

  // The window's forms: all of them in list order, and those shown on tabs
  // in tab order.
  virtual std::vector<TFormulData*> AllForms() = 0;
  virtual std::vector<TFormulData*> TabForms() = 0;
  virtual int TabCount() = 0;
  // The window's own stored value "DataFileName" and its modified mark.
  virtual QString DataFileName() = 0;
  virtual void SetDataFileName(const QString& name) = 0;
  virtual bool Modified() = 0;
  virtual void SetModified(bool modified) = 0;
  virtual bool NoSave() { return false; }
  virtual bool ReadOnly() { return false; }
  // Ends the field edit; false when it could not be ended.
  virtual bool StopEdit() { return true; }
  virtual QWidget* DialogOwner() { return nullptr; }

  // Events of the window (the defaults are those of a window without
  // handlers).
  virtual void OnSaveForm(bool& /*Handled*/, bool& /*Save*/) {}
  // Fills the stream and names the block; false ends the series.
  virtual bool OnGetExtraDataBlock(int /*Index*/, QByteArray& /*Stream*/, QString& /*BlockName*/) {
    return false;
  }
  virtual void OnSetExtraDataBlock(int /*Index*/, const QByteArray& /*Stream*/,
                                   const QString& /*BlockName*/) {}
  virtual void OnAfterSave() {}
  // 1: the host has dealt with the data.
  virtual int OnBeforeSaveData(bool /*SaveAs*/) { return 0; }
  virtual void OnBeforeLoadData(bool& /*Add*/) {}
  // 0 not handled, 1 stop without loading, 2 load anyway.
  virtual int OnDedication(const QString& /*FileName*/, QString& /*DedicationId*/,
                           QString& /*DedicationName*/, const QStringList& /*DataStrings*/) {
    return 0;
  }
  // The default document name of the command line; the name made from the
  // captions of the main forms.
  virtual QString DefaultDocumentName() { return {}; }
  virtual QString MakeFileName() { return {}; }
  virtual void AddHistory(const QString& /*fileName*/) {}
  // Where the open and save dialogs start.
  virtual QString DocumentsFolder() { return {}; }
  virtual void SetLastDocumentsFolder(const QString& /*folder*/) {}
  // Asks the classic print window whether it may close; true without one.
  virtual bool PrintWindowCloseQuery() { return true; }
  virtual void MenuUpdate() {}
  virtual void DoChangeFormuls() {}

  // Loading. A new empty form of the window, and its removal.
  virtual TFormulData* CreateNewFormul(bool UserInterface) = 0;
  virtual void RemoveFormul(TFormulData* form) = 0;
  virtual void RemoveFormuls() = 0;
  // Gives `form` the project of `ProjectSymbol`. `ProjectFileName` is the
  // bare name the saved file recorded (no folder): a hint for the program's
  // own projects, never a path to open. False when there is none (nothing
  // of the form is loaded).
  virtual bool LoadFormProject(TFormulData& form, const QString& ProjectSymbol,
                               const QString& ProjectFileName, bool UserInterface) = 0;
  // Opens a form project that was given as a document (the file's first
  // line begins ".INF_V"); true when a form was made.
  virtual bool LoadProjectFile(const QString& /*FileName*/, bool /*Add*/, bool /*UserInterface*/) {
    return false;
  }
  // Around the reading of a form's data: the calculation object is made
  // (or found) before, and told the form's alias after.
  virtual void BeforeFormDataLoad(TFormulData& /*form*/) {}
  virtual void AfterFormDataLoad(TFormulData& /*form*/, bool /*NewProject*/) {}
  // The loaded forms joined to the set, their calculation objects made.
  virtual void FormulKitMerge() {}
  virtual void CreateCalcFormuls() {}
  // Recalculates the loaded forms together.
  virtual void CalculateLoaded(const std::vector<TFormulData*>& /*forms*/, bool /*AFormatMode*/) {}
  // -1 keeps the current tab; then the tab change is processed.
  virtual void SelectTab(int /*index*/) {}
  // The end of a successful load: focus and error panel.
  virtual void AfterLoadRefresh(bool /*UserInterface*/) {}
  // The end of every load.
  virtual void AfterLoadData() {}
};

// --- the document file of one window ---------------------------------------

class TDocumentFile {
 public:
  // `dialogs` null: the dialog service in use at each call.
  explicit TDocumentFile(TDocumentFileHost& host, TDialogService* dialogs = nullptr);

  // With `DestStrings` null: saves the set to the file named by
  // "DataFileName", asking for a name when there is none; with a list:
  // appends the text form of the set and writes no file. False when not
  // saved (a failure has been shown to the user).
  bool SaveData(QStringList* DestStrings, bool WithNull, bool SysValues, bool ExtSymbols,
                bool NoClearModifiy);
  // Loads a document file (or, with `SourceStrings`, a text form of a set).
  // True when forms were loaded.
  bool LoadData(const QString& FileName, bool Add, QStringList* SourceStrings, bool CommaStrings,
                bool UserInterface, bool Calculate, bool AFormatMode);
  // Choosing a file name, then saving.
  void SaveForm();
  // IDYES, IDNO or IDCANCEL.
  int SaveQuery();
  bool CloseQuery();
  void menu_SaveClick();
  void menu_SaveAsClick();

  bool BackupR3E = true;
  bool IsSaveAs = false;
  // Deleted after a save that succeeded, unless it is the saved file itself.
  QString FileNameToDeleteAfterSave;
  bool SaveDataTime() const { return FSaveDataTime; }

 private:
  TDialogService& Dialogs() const;
  int Message(const QString& text, unsigned flags) const;
  bool SaveToFile(const QString& fileName, bool WithNull, bool SysValues, bool ExtSymbols,
                  bool NoClearModifiy);
  // The blocks of the set into the container and/or the text list.
  void BuildBlocks(vaxo::TK3VFile* container, QStringList* text, bool WithNull, bool SysValues,
                   bool ExtSymbols);
  // Asks for a file name and stores it as "DataFileName"; false when the
  // user cancelled.
  bool ChooseFileName();
  void ClearMarks(bool NoClearModifiy);
  bool LoadDataSteps(const QString& FileName, bool Add, QStringList* SourceStrings,
                     bool CommaStrings, bool UserInterface, bool Calculate, bool AFormatMode);
  // Loads forms from the front of `lines` until they are used up or a form
  // takes nothing; false in the latter case.
  bool LoadFormsFromLines(QStringList& lines, bool UserInterface,
                          std::vector<TFormulData*>& loaded);
  // Loads one form from the front of `lines`; the number of lines it took
  // (0: nothing, the form is removed again).
  int LoadOneForm(TFormulData& form, const QStringList& lines, const QString& FileName,
                  bool UserInterface);

  TDocumentFileHost& FHost;
  TDialogService* FDialogs;
  bool FSaveDataTime = false;
  // The id each form of the running load was saved with: a form whose id
  // is taken gets a new one as it loads, so the check for forms open
  // already compares these.
  std::map<const TFormulData*, QString> FSavedIds;
};

}  // namespace app
