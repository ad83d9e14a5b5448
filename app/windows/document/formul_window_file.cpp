// The document window's saved returns: the host the document file works
// through, and the window's open, add, save and close commands.
#include "app/windows/document/formul_window_file.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QTabBar>
#include <algorithm>
#include <exception>

#include "app/document/data/formul_data.h"
#include "app/document/errors/formul_err_panel.h"
#include "app/document/utils/form_folders.h"
#include "app/document/view/formul_scroll_box.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/system/command_line.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/pit_formul_calc.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/document/undo_history.h"

namespace app {

namespace {

// The folder of the document opened last: the open and save dialogs start
// there for the rest of the run.
QString& LastDocumentsFolder() {
  // The one copy for the whole process, shared by all document windows. It is returned by
  // reference, so the setters below assign straight into it.
  static QString folder;
  return folder;
}

// An empty remembered folder counts as none. The first dialog of a run therefore starts in
// GetDocumentsDir(true), and setting an empty folder later brings that default back.
QString DocumentsFolderNow() {
  const QString last = LastDocumentsFolder();
  return last.isEmpty() ? GetDocumentsDir(true) : last;
}

}  // namespace

// --- the host --------------------------------------------------------------

std::vector<TFormulData*> TFormulWindowFileHost::AllForms() { return W.Formuls(); }

// The forms in tab order, read from the view object stored in each tab's data. A tab without a
// view, or whose view has no form, is left out, so the list can be shorter than TabCount() and its
// positions are not tab indexes: with three tabs, the second one empty, entry 1 belongs to tab 2.
std::vector<TFormulData*> TFormulWindowFileHost::TabForms() {
  std::vector<TFormulData*> forms;
  for (int i = 0; i < W.TabControl->count(); ++i) {
    auto* view = qobject_cast<TFormulScrollBox*>(W.TabControl->tabData(i).value<QObject*>());
    if (view != nullptr && view->FormulData() != nullptr) forms.push_back(view->FormulData());
  }
  return forms;
}

int TFormulWindowFileHost::TabCount() { return W.TabControl->count(); }

// The set's file name is kept in FFormulData1's own named store, not in the window. The mail
// command puts another path under the same key for the length of one save, so a name cached
// elsewhere would miss that switch.
QString TFormulWindowFileHost::DataFileName() {
  return W.FFormulData1->GetClipboard(QStringLiteral("DataFileName")).toString();
}

void TFormulWindowFileHost::SetDataFileName(const QString& name) {
  W.FFormulData1->SetClipboard(QStringLiteral("DataFileName"), name);
}

bool TFormulWindowFileHost::Modified() { return W.Modified(); }

void TFormulWindowFileHost::SetModified(bool modified) {
  W.FModified = modified;
  for (TFormulData* f : W.Formuls()) f->SetChanged(false);
}

bool TFormulWindowFileHost::NoSave() { return W.NoSave(); }
bool TFormulWindowFileHost::ReadOnly() { return W.ReadOnly(); }
bool TFormulWindowFileHost::StopEdit() { return W.StopEdit(); }
QWidget* TFormulWindowFileHost::DialogOwner() { return &W; }

void TFormulWindowFileHost::OnSaveForm(bool& Handled, bool& Save) {
  if (W.OnSaveForm) W.OnSaveForm(W, Handled, Save);
}

// False means there is no block at this Index; without a handler that is the answer for every
// index, and Stream and BlockName stay as passed in.
bool TFormulWindowFileHost::OnGetExtraDataBlock(int Index, QByteArray& Stream, QString& BlockName) {
  return W.OnGetExtraDataBlock && W.OnGetExtraDataBlock(W, Index, Stream, BlockName);
}

void TFormulWindowFileHost::OnSetExtraDataBlock(int Index, const QByteArray& Stream,
                                                const QString& BlockName) {
  if (W.OnSetExtraDataBlock) W.OnSetExtraDataBlock(W, Index, Stream, BlockName);
}

void TFormulWindowFileHost::OnAfterSave() {
  if (W.OnAfterSave) W.OnAfterSave(W);
}

// 0 is the answer when no handler is set or when the handler leaves the result alone.
int TFormulWindowFileHost::OnBeforeSaveData(bool SaveAs) {
  int result = 0;
  if (W.OnBeforeSaveData) W.OnBeforeSaveData(W, SaveAs, result);
  return result;
}

void TFormulWindowFileHost::OnBeforeLoadData(bool& Add) {
  if (W.OnBeforeLoadData) W.OnBeforeLoadData(W, Add);
}

// As with OnBeforeSaveData, 0 stands for no handler or no decision. DedicationId and
// DedicationName go by reference, so a handler can replace them for the caller.
int TFormulWindowFileHost::OnDedication(const QString& FileName, QString& DedicationId,
                                        QString& DedicationName, const QStringList& DataStrings) {
  int result = 0;
  if (W.OnDedication)
    W.OnDedication(W, FileName, DedicationId, DedicationName, DataStrings, result);
  return result;
}

QString TFormulWindowFileHost::DefaultDocumentName() {
  return GetCmdLineParamValue(QStringLiteral("DN"));
}

QString TFormulWindowFileHost::MakeFileName() { return W.MakeFileName(); }

// Without application parameters the file is simply not recorded; the caller gets no sign of it.
void TFormulWindowFileHost::AddHistory(const QString& fileName) {
  if (TApliParams* params = GetApliParams()) params->AddHistory(fileName);
}

QString TFormulWindowFileHost::DocumentsFolder() { return DocumentsFolderNow(); }

QString TFrame_FormulWindow::DataFilesFolder() { return DocumentsFolderNow(); }

// Changes the start folder for all windows, since the host's DocumentsFolder() and this window's
// dialogs read the same value.
void TFrame_FormulWindow::SetDataFilesFolder(const QString& folder) {
  LastDocumentsFolder() = folder;
}

void TFormulWindowFileHost::SetLastDocumentsFolder(const QString& folder) {
  LastDocumentsFolder() = folder;
}

void TFormulWindowFileHost::MenuUpdate() { W.MenuUpdate(false); }
void TFormulWindowFileHost::DoChangeFormuls() { W.DoChangeFormuls(); }

TFormulData* TFormulWindowFileHost::CreateNewFormul(bool UserInterface) {
  return W.CreateNewFormul(UserInterface);
}

void TFormulWindowFileHost::RemoveFormul(TFormulData* form) { W.RemoveFormul(form, false); }
void TFormulWindowFileHost::RemoveFormuls() { W.RemoveFormuls(); }

// Success is judged by the form itself, not by LoadProject's return value: a form still empty
// afterwards means no project was found for it.
bool TFormulWindowFileHost::LoadFormProject(TFormulData& form, const QString& /*ProjectSymbol*/,
                                            const QString& ProjectFileName, bool UserInterface) {
  // The window's own project lookup: the program's projects come first,
  // whatever the saved file recorded.
  W.LoadProject(QString(), ProjectFileName, &form, false, false, UserInterface);
  return !form.IsEmpty();
}

// No target form is passed here, unlike in LoadFormProject, so success is read from the returned
// pointer.
bool TFormulWindowFileHost::LoadProjectFile(const QString& FileName, bool Add, bool UserInterface) {
  return W.LoadProject(QStringLiteral("?"), FileName, nullptr, Add, false, UserInterface) !=
         nullptr;
}

// The calculator is made before the form's data comes in; AfterFormDataLoad then looks it up to
// give it the alias symbol.
void TFormulWindowFileHost::BeforeFormDataLoad(TFormulData& form) { W.CreateCalcFor(&form); }

// Passes the loaded form's alias on to its calculator, activates the form unless its project is
// new, and redraws the values in its view. A form without a calculator or a view skips that step.
void TFormulWindowFileHost::AfterFormDataLoad(TFormulData& form, bool NewProject) {
  if (TPITFormulCalc* fc = W.FormulCalcOf(&form)) fc->SetAliasSymbol(form.AliasSymbol());
  if (!NewProject) form.SetActive(true);
  if (TFormulScrollBox* view = W.FindWindowByFormulData(&form)) view->UpdateFieldValue();
}

// Turns the IDs recorded in the forms into real connections: first annexes to main forms and links
// between forms, then the start of each calculator. It needs the whole set in the window, because
// an ID is looked up among the forms present now and one that matches none is passed over.
void TFormulWindowFileHost::FormulKitMerge() {
  const std::vector<TFormulData*> forms = W.Formuls();
  // The first form in window order wins when two carry the same ID; nullptr means the set has no
  // such form.
  const auto byId = [&](const QString& id) -> TFormulData* {
    for (TFormulData* f : forms)
      if (f->ID() == id) return f;
    return nullptr;
  };
  TFormulCalcManager& manager = W.FormulCalcManager1();
  for (TFormulData* f : forms) {
    // The count is tested once, before the loop. A form with no main form yet and two recorded IDs
    // is thus connected to both, although the first connection may already raise the count; a form
    // that has a main form is left as it is. The test against f keeps a form from becoming its own
    // main form.
    if (f->MainDataCount() == 0)
      for (int i = 0; i < f->MainDataIDCount(); ++i)
        if (TFormulData* main = byId(f->GetMainDataID(i)); main != nullptr && main != f)
          manager.ConnectSubDataToMainData(f, f->AliasSymbol(), main, false);
    for (int i = 0; i < f->LinkedDataIDCount(); ++i)
      if (TFormulData* linked = byId(f->GetLinkedDataID(i)); linked != nullptr && linked != f)
        f->AddLinkedData(linked);
  }
  // Runs as a second pass so that all connections stand before any calculator starts. For each one
  // the handler is called ahead of InitializeCalcFromDLL().
  for (const auto& fc : W.FCalcs) {
    if (W.FOnCreateTabPodpol && fc->FormulData() != nullptr)
      W.FOnCreateTabPodpol(*fc->FormulData());
    fc->InitializeCalcFromDLL();
  }
}

void TFormulWindowFileHost::CreateCalcFormuls() { W.CreateCalcFormuls(); }

// Calculates just the given forms, in one CalcAll run over their calculators. Forms without a
// calculator are skipped, and if none is left CalcAll is not called, though
// OnBeforeCalculateLoaded has run by then.
void TFormulWindowFileHost::CalculateLoaded(const std::vector<TFormulData*>& forms,
                                            bool AFormatMode) {
  if (W.OnBeforeCalculateLoaded) W.OnBeforeCalculateLoaded(W);
  std::vector<TCustomFormulCalc*> calcs;
  for (TFormulData* f : forms)
    if (TPITFormulCalc* fc = W.FormulCalcOf(f)) {
      // Forms loaded to be calculated give the library their values as
      // input. Handed over as a saved state instead, every position they
      // carry (an empty calculated one too) would be put back after the
      // library's calculation, and nothing would be worked out.
      f->NoShortLockVaxoCalc = true;
      calcs.push_back(fc);
    }
  if (calcs.empty()) return;
  W.FormulCalcManager1().CalcAll(nullptr, false, W.FCalcAllErrors, &calcs, true, AFormatMode);
}

void TFormulWindowFileHost::SelectTab(int index) {
  W.UpdateCaptions();
  // An index outside the tabs, such as -1, selects nothing new; the change handler is run instead,
  // so the window still brings itself in line with the current tab.
  if (index >= 0 && index < W.TabControl->count())
    W.SelectTab(index);
  else
    W.TabControlChange();
}

void TFormulWindowFileHost::AfterLoadRefresh(bool UserInterface) {
  // The annexes found their main forms only after the tab was chosen.
  W.UpdateCaptions();
  // Focus moves only for a load with user interface, and only to a view that can take it. A quiet
  // load still gets fresh captions and errors, but no focus change and no posted switch to the
  // error panel.
  if (UserInterface && W.FormulWindow0 != nullptr && W.FormulWindow0->isEnabled() &&
      W.FormulWindow0->isVisible())
    W.FormulWindow0->setFocus();
  W.ErrPanel->UpdateErrors();
  if (UserInterface) W.PostCode(fwm_ErrPanel);
}

void TFormulWindowFileHost::AfterLoadData() { W.AfterLoadData(); }

// --- the window's commands -------------------------------------------------

bool TFrame_FormulWindow::SaveData(QStringList* DestStrings, bool WithNull, bool SysValues,
                                   bool ExtSymbols, bool NoClearModifiy) {
  return FDocumentFile->SaveData(DestStrings, WithNull, SysValues, ExtSymbols, NoClearModifiy);
}

// Holds back the filling of the lists by a counter, so holds may nest. The return value is
// computed before the local object is destroyed, which puts the fill after the complete load on
// every normal way out, a failed load that returns false included.
bool TFrame_FormulWindow::LoadData(const QString& FileName, bool Add, QStringList* SourceStrings,
                                   bool CommaStrings, bool UserInterface, bool Calculate,
                                   bool AFormatMode) {
  // The lists of pages and fields are filled once, after the whole set is
  // in.
  struct TListsHold {
    TFrame_FormulWindow& w;
    ~TListsHold() {
      // A failure on its way out leaves the list to the next fill.
      if (std::uncaught_exceptions() > 0)
        --w.FPagesUpdateLock;
      else
        w.EndListsHold();
    }
  } hold{*this};
  // Pairs with the destructor above, which takes this count back on both of its branches. Nothing
  // that can throw may be put between the two.
  ++FPagesUpdateLock;
  return FDocumentFile->LoadData(FileName, Add, SourceStrings, CommaStrings, UserInterface,
                                 Calculate, AFormatMode);
}

void TFrame_FormulWindow::SaveForm() { FDocumentFile->SaveForm(); }

int TFrame_FormulWindow::SaveQuery() { return FDocumentFile->SaveQuery(); }

bool TFrame_FormulWindow::CloseQuery() { return FDocumentFile->CloseQuery(); }

void TFrame_FormulWindow::menu_SaveClick() { FDocumentFile->menu_SaveClick(); }

void TFrame_FormulWindow::menu_SaveAsClick() { FDocumentFile->menu_SaveAsClick(); }

// Replaces the set with a file or with the given lines. The order is: end the edit, settle unsaved
// changes, load, then refresh and recheck. The refresh runs after a failed load too, so the window
// ends up consistent either way. With noSaveQuery the caller must have asked the user already.
bool TFrame_FormulWindow::OpenDoc(const QString& FileName, bool noSaveQuery,
                                  QStringList* SourceStrings, bool CommaStrings, bool UserInterface,
                                  bool Calculate, bool AFormatMode) {
  if (!StopEdit()) return false;
  const bool wasModified = Modified();
  // A skipped question counts as a "no", which lets the mark be put back below if the load
  // replaces nothing.
  const int answer = noSaveQuery ? IDNO : SaveQuery();
  if (answer == IDCANCEL) return false;
  // Kept to tell later whether the load replaced the forms: the same pointers in the same order
  // mean it did not.
  const std::vector<TFormulData*> before = Formuls();
  const bool loaded =
      LoadData(FileName, false, SourceStrings, CommaStrings, UserInterface, Calculate, AFormatMode);
  // A load from lines has no file name, so it enters no history, reports no file error and leaves
  // the caption alone.
  if (!FileName.isEmpty()) {
    if (loaded && QFileInfo::exists(FileName)) {
      if (TApliParams* params = GetApliParams()) params->AddHistory(FileName);
    } else if (!loaded && OnLoadFileError) {
      OnLoadFileError(*this, FileName);
    }
    // A refused file leaves the window showing the return it showed.
    if (loaded) {
      // suffix() gives the last extension without its dot, so the dot is put back before
      // comparing: "a.b.xyz" becomes ".XYZ". A project is a blank form, hence the caption for a
      // new document instead of its path.
      const bool project = u'.' + QFileInfo(FileName).suffix().toUpper() == ProjectFileExtension();
      const QString caption = project ? QStringLiteral("Nowy dokument") : FileName;
      FFormulData1->SetCaption(caption);
      setWindowTitle(caption);
    }
  }
  MenuUpdate(false);
  DoChangeFormuls();
  if (FormulData0 != nullptr) FFormulCalcManager1->TestAll(FormulData0, FCalcAllErrors);
  ErrPanel->UpdateErrors();
  PostCode(fwm_ErrPanel);
  // Comes after the recalculation and the refresh, so marks set by those steps do not make a
  // freshly opened set look changed.
  FFileHost->SetModified(false);
  // Undo steps of the replaced set no longer fit the new forms; after a failed load the old forms
  // and their steps stay.
  if (loaded) ClearUndo();
  // As in the open command: a refused file replaced nothing.
  if (!loaded && wasModified && answer == IDNO && Formuls() == before) FModified = true;
  return loaded;
}

// Asks about unsaved changes first, then for the file, and leaves the loading to OpenDoc.
bool TFrame_FormulWindow::OpenFunction() {
  if (!StopEdit()) return false;
  // Must be read before SaveQuery(), so that nothing the question does to the mark can hide that
  // there were changes.
  const bool wasModified = Modified();
  const int answer = SaveQuery();
  if (answer == IDCANCEL) return false;
  const std::vector<TFormulData*> before = Formuls();
  // Changes the user let go stay marked while they are still on the
  // screen: when nothing replaced them, closing must ask again.
  const auto keepMark = [&] {
    if (wasModified && answer == IDNO && Formuls() == before) FModified = true;
  };
  QFileDialog dialog(this, QStringLiteral("Wybierz dane do wczytania"), DocumentsFolderNow(),
                     DocumentDialogFilter());
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(DocumentDefaultExt());
  // A cancelled dialog gives an empty list and so leaves by the same path as an empty choice.
  const QStringList files = DialogService().ExecDialog(dialog) == QDialog::Accepted
                                ? dialog.selectedFiles()
                                : QStringList();
  if (files.isEmpty() || files.first().isEmpty()) {
    keepMark();
    return false;
  }
  // Set before OpenDoc, which hands this flag to TestAll.
  FCalcAllErrors = false;
  // The first true tells OpenDoc that the question has been asked. Calculate is false: the set is
  // shown with the results stored in the file.
  const bool loaded = OpenDoc(files.first(), true, nullptr, true, true, false, false);
  // OpenDoc reads the mark only after the question above, so its own restoring may not see the
  // change; the value taken here does.
  if (!loaded) keepMark();
  return loaded;
}

void TFrame_FormulWindow::menu_OpenClick() {
  QAction* item = MenuItem(QStringLiteral("&Otwórz"));
  // The command can be reached while its menu item is missing, disabled or hidden, and then does
  // nothing.
  if (item != nullptr && item->isEnabled() && item->isVisible()) OpenFunction();
}

// Adds one or more files to the current set. Both undo entries carry the same caption and enclose
// the loads, so the first must be taken before any file comes in and the second after the results
// are tested.
void TFrame_FormulWindow::menu_AddClick() {
  QFileDialog dialog(this, QStringLiteral("Dołącz"), DocumentsFolderNow(), DocumentDialogFilter());
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setDefaultSuffix(DocumentDefaultExt());
  if (DialogService().ExecDialog(dialog) != QDialog::Accepted) return;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return;
  SetCalcAllErrors(false);
  // The forms present before loading, the yardstick for finding the new ones: with A and B here
  // and C added, only C is marked as changed.
  const std::vector<TFormulData*> before = Formuls();
  const QString caption = QStringLiteral("Dołącz");
  AddUndo(caption, uk_Before);
  // Add is true, so each file joins the set in the order chosen. A file that returns false does
  // not stop the ones after it.
  for (const QString& file : files) LoadData(file, true, nullptr, true, true, false, false);
  // What came in is new to this set: it is saved with it.
  for (TFormulData* f : Formuls())
    if (std::find(before.begin(), before.end(), f) == before.end()) f->SetChanged(true);
  DoChangeFormuls();
  FFormulCalcManager1->TestAll(FCalcAllErrors);
  AddUndo(caption, uk_After);
  MenuUpdate(false);
}

}  // namespace app
