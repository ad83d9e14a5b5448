/*
 * Opens returns and texts of form data in a single main window, remembered through a QPointer that
 * turns null when the window is destroyed. MainWindowForOpening comes first in both entry
 * functions: it asks about the set on screen or makes a window, and a null result ends the opening
 * before anything is loaded. After loading, the controls are refreshed, and the read-only state or
 * the captions are brought up to date. The window's own OpenDataFile loads files with the
 * program's extension into its own frame and sends others through OpenReturnFile.
 */
#include "app/windows/main/open_return.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>

#include "app/controls/menus/menu_history.h"
#include "app/document/data/formul_data.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/message_boxes.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/framework/util/text/text_routines.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/windows/document/document_file.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/main/pit_window.h"

namespace app {
namespace {

QPointer<TForm_PITWindow>& MainWindowSlot() {
  static QPointer<TForm_PITWindow> window;
  return window;
}

QPointer<TFrame_FormulWindow>& ImportingFrameSlot() {
  static QPointer<TFrame_FormulWindow> frame;
  return frame;
}

// A history entry names its file, or a caption "=" the file.
QString FileOfHistoryEntry(const QString& entry) {
  // The existence test is needed because a path may itself contain "=": an existing file
  // "C:\a=b.x" is returned whole, while "Title=C:\c.x" gives "C:\c.x".
  if (!entry.contains(u'=') || QFileInfo::exists(entry)) return entry;
  return GetValuePart(entry);
}

// The program's main window brought up for a file, or a new one; nil when
// the user keeps the set open in it.
TForm_PITWindow* MainWindowForOpening() {
  if (TForm_PITWindow* w = ProgramMainWindow()) {
    QPointer<QWidget> active = QApplication::activeWindow();
    w->show();
    w->showNormal();
    w->raise();
    w->activateWindow();
    if (w->FormulWindowFrame->SaveQuery() == IDCANCEL) {
      if (active != nullptr) active->activateWindow();
      return nullptr;
    }
    return w;
  }
  const std::vector<TForm_FormWindow*>& open = TForm_FormWindow::WindowBases();
  // Taken before CreateFormWindow, so that a new window joining this list is not mistaken for the
  // one to cascade from.
  TForm_FormWindow* newest = open.empty() ? nullptr : open.back();
  auto* w = qobject_cast<TForm_PITWindow*>(CreateFormWindow());
  if (w == nullptr) return nullptr;
  SetProgramMainWindow(w);
  if (newest != nullptr && newest != w) {
    // Cascaded to the newest window: one caption bar lower and one frame
    // further right.
    const QRect outer = newest->frameGeometry();
    const QRect inner = newest->geometry();
    // With outer 816 x 639 at (100, 100) and inner 800 x 600, the new window moves to (116, 139).
    w->move(outer.left() + (outer.width() - inner.width()),
            outer.top() + (outer.height() - inner.height()));
  }
  w->show();
  return w;
}

}  // namespace

TForm_PITWindow* ProgramMainWindow() { return MainWindowSlot().data(); }

void SetProgramMainWindow(TForm_PITWindow* window) { MainWindowSlot() = window; }

void SetImportingFrame(TFrame_FormulWindow* frame) { ImportingFrameSlot() = frame; }

TFrame_FormulWindow* ImportingFrame() { return ImportingFrameSlot().data(); }

bool HasFormWithoutModule(const TFrame_FormulWindow& frame) {
  const TPITUnitManager* registry = FormulUnitManager();
  if (registry == nullptr) return false;
  for (TFormulData* f : frame.Formuls()) {
    // A form needs both a calculation object in the frame and a module registered under its
    // project symbol; the first form lacking either decides the answer.
    if (frame.FormulCalcManager1().FormulCalcByData(f) == nullptr) return true;
    if (registry->GetRPIT(f->ProjectSymbol()) == nullptr) return true;
  }
  return false;
}

// Sets the lock but does not lift it, so OpenReturnFile unlocks the window before calling this;
// the other order would undo the result.
void CheckViewerOnly(TForm_PITWindow* window) {
  if (window == nullptr || !HasFormWithoutModule(*window->FormulWindowFrame)) return;
  window->SetReadOnly(true);
  window->FormulWindowFrame->RefreshControls();
}

TForm_PITWindow* OpenReturnFile(const QString& FileName) {
  TForm_PITWindow* w = MainWindowForOpening();
  if (w == nullptr) return nullptr;
  bool loaded = false;
  {
    TWaitCursor busy;
    loaded = w->FormulWindowFrame->OpenDoc(FileName, true, nullptr, true, true, false, false);
  }
  if (!loaded) return nullptr;
  w->SetReadOnly(false);
  w->FormulWindowFrame->RefreshControls();
  CheckViewerOnly(w);
  return w;
}

TForm_PITWindow* OpenDataInMainWindow(const QStringList* Source, QStringList* Dest, bool Add,
                                      bool Save, bool Calculate) {
  TForm_PITWindow* w = MainWindowForOpening();
  if (w == nullptr) return nullptr;
  TFrame_FormulWindow& frame = *w->FormulWindowFrame;
  {
    TWaitCursor busy;
    if (Source != nullptr) {
      // Imported forms are loaded as the importing window loads them: into
      // the library forms, not short-locked, only values that are there.
      if (const TFrame_FormulWindow* importing = ImportingFrame();
          importing != nullptr && importing != &frame) {
        frame.DataLoadToVaxoCalc = importing->DataLoadToVaxoCalc;
        frame.NoShortLockVaxoCalc = importing->NoShortLockVaxoCalc;
        frame.DataLoadOnlyNoEmpty = importing->DataLoadOnlyNoEmpty;
      }
      // Text that does not load must not cost the user the set on the
      // screen: it is put back as it was.
      QStringList before;
      const bool modified = frame.Modified();
      // A snapshot is taken only when loading replaces forms; with Add, or with an empty frame,
      // before stays empty and nothing is put back. The last argument true keeps this write from
      // counting as a save.
      if (!Add && !frame.Formuls().empty()) frame.SaveData(&before, true, true, false, true);
      // LoadData gets a pointer it may write through, so it works on a copy and the caller's
      // Source stays as it was.
      QStringList lines = *Source;
      if (!frame.LoadData(QString(), Add, &lines, false, true, Calculate, false)) {
        // The snapshot goes back only into an emptied frame; forms that are still there are left
        // alone. The modified mark is set after the load, which may itself change it.
        if (!before.isEmpty() && frame.Formuls().empty()) {
          frame.LoadData(QString(), false, &before, false, true, true, false);
          frame.SetModified(modified);
        }
        return nullptr;
      }
    }
    if (Calculate) {
      frame.FormulCalcManager1().CalcAll(nullptr, false, frame.CalcAllErrors(), nullptr, true,
                                         false);
      // Cleared after CalcAll, so that values it wrote do not leave the set or its forms marked as
      // changed.
      frame.SetModified(false);
      for (TFormulData* f : frame.Formuls()) f->SetChanged(false);
    }
  }
  frame.FormulData1().SetCaption(QStringLiteral("Nowe zeznanie(a) podatkowe"));
  w->UpdateCaption();
  frame.UpdateStatus(true);
  frame.UpdateCaptions();
  w->RecoverCaptions();
  frame.RefreshControls();
  // Save: the set written out counts as saved.
  if (Dest != nullptr && !frame.SaveData(Dest, true, true, false, !Save)) return nullptr;
  return w;
}

// --- the window's own opening -------------------------------------------------

void TForm_PITWindow::LoadFormul(const QString& AFileName) { OpenDataFile(AFileName, false); }

void TForm_PITWindow::OpenDataFile(const QString& FileName, bool NoSaveQuery) {
  if (!QFileInfo(FileName).isFile()) {
    DialogService().MessageBox(this, QStringLiteral("Nie znaleziono pliku: %1!").arg(FileName),
                               QStringLiteral("UWAGA!"), MB_OK | MB_ICONWARNING);
    return;
  }
  // suffix() gives the part after the last dot without the dot, so "a.b.xyz" is compared as
  // ".xyz".
  const bool ours =
      (u'.' + QFileInfo(FileName).suffix()).compare(DocumentExtension(), Qt::CaseInsensitive) == 0;
  // Another program's file, last year's among them, is only shown: this
  // program cannot keep it.
  if (!ours) {
    if (TForm_PITWindow* w = OpenReturnFile(FileName)) {
      w->SetReadOnly(true);
      w->UpdateCaption();
    }
    return;
  }
  SetReadOnly(false);
  const bool loaded =
      FormulWindowFrame->OpenDoc(FileName, NoSaveQuery, nullptr, true, true, false, false);
  if (loaded && HasFormWithoutModule(*FormulWindowFrame)) {
    SetReadOnly(true);
    bool editable = false;
    // This window was locked just above, so it cannot count itself as editable; one other unlocked
    // window makes a new one needless.
    for (TForm_FormWindow* w : TForm_FormWindow::WindowBases())
      if (w != nullptr && !w->ReadOnly()) editable = true;
    // The user is left a window to work in.
    if (!editable) {
      if (TForm_FormWindow* fresh = CreateFormWindow()) fresh->show();
      raise();
      activateWindow();
    }
  }
  UpdateCaption();
}

void TForm_PITWindow::BuildHistoryCommands() {
  TMenuHistory& history = FormulWindowFrame->MenuHistory();
  // A single entry goes through LoadFormul, which passes false for NoSaveQuery and so leaves the
  // save question to the opening.
  history.OnHistClick = [this](QAction*, const QString& entry) {
    const QString file = FileOfHistoryEntry(entry);
    if (!file.isEmpty()) LoadFormul(file);
  };
  // Here the save question is put before the list of all entries opens, so OpenDataFile gets true
  // for NoSaveQuery.
  history.OnAllHistClick = [this](QAction*) {
    TFrame_FormulWindow& frame = *FormulWindowFrame;
    if (!frame.StopEdit()) return;
    if (frame.SaveQuery() == IDCANCEL) return;
    QString entry;
    if (!frame.MenuHistory().OpenAllHistory(entry)) return;
    const QString file = FileOfHistoryEntry(entry);
    if (!file.isEmpty()) OpenDataFile(file, true);
  };
}

}  // namespace app
