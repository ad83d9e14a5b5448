// The data history of the document window: a snapshot of the set after
// every change, and the steps back and forward through them.
#include <QAction>
#include <QTimer>

#include "app/controls/editing/formul_edit_manager.h"
#include "app/document/data/formul_data.h"
#include "app/document/errors/formul_err_panel.h"
#include "app/document/lists/formul_data_list.h"
#include "app/document/view/formul_scroll_box.h"
#include "app/framework/util/text/text_routines.h"
#include "app/modules/bridge/formul_calc_manager.h"
#include "app/modules/bridge/pit_formul_calc.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/document/undo_history.h"

namespace app {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

}  // namespace

// The two snapshot forms must match what RestoreUndo reads back. A positive SaveDoc saves the
// whole set as one document text. Otherwise each open form becomes exactly one line, its own saved
// lines packed as comma text, so a set of three forms gives three lines.
QString TFrame_FormulWindow::UndoSnapshot(int SaveDoc) {
  if (SaveDoc > 0) {
    QStringList text;
    SaveData(&text, false, false, false, true);
    return text.join(kLineBreak);
  }
  QStringList lines;
  for (TFormulData* f : Formuls()) {
    QStringList data;
    f->DataSave(&data, true, false, false, true);
    lines.append(ToCommaText(data));
  }
  return lines.join(kLineBreak);
}

// While RestoreUndo holds NoUndoAdd, calls here do nothing. Otherwise putting a snapshot back
// would itself be recorded as a new change.
void TFrame_FormulWindow::AddUndo(const QString& Caption, int SaveDoc) {
  if (NoUndoAdd) return;
  FUndoList->Add(Caption, SaveDoc, UndoSnapshot(SaveDoc));
}

// The emptied list at once gets a snapshot of the present state, because an undo restores an
// earlier entry and the first change needs one to go back to.
void TFrame_FormulWindow::ClearUndo() {
  FUndoList->Clear();
  AddUndo(QString(), uk_Data);
}

// Stopping the timer first gives one snapshot for each start of it, however often it would
// otherwise fire.
void TFrame_FormulWindow::UndoTimerTimer() {
  UndoTimer->stop();
  AddUndo(QString(), uk_Data);
  MenuUpdate(false);
}

// Puts back the entry at the list's current position, so Undo and Redo move that position before
// calling it. The guard object clears NoUndoAdd on every way out, including the early return and
// an exception.
void TFrame_FormulWindow::RestoreUndo() {
  if (FUndoList->Pos() < 0 || FUndoList->Count() == 0) return;
  struct TRestoring {
    bool& flag;
    explicit TRestoring(bool& f) : flag(f) { flag = true; }
    ~TRestoring() { flag = false; }
  } restoring{NoUndoAdd};
  // A field editor that keeps its text would be overwritten unseen.
  if (FormulEditManager0 != nullptr && !FormulEditManager0->StopEdit()) return;
  const QString& entry = FUndoList->Entry(FUndoList->Pos());
  const QString snapshot = TUndoHistory::SnapshotOf(entry);
  // A whole-document entry replaces the open set through LoadData. Its forms are then marked as
  // changed, since their data came from the history.
  if (TUndoHistory::KindOf(entry) != uk_Data) {
    QStringList text = snapshot.split(kLineBreak);
    LoadData(QString(), false, &text, false, true, true, false);
    for (TFormulData* f : Formuls()) f->SetChanged(true);
    return;
  }
  // Here each line is one form, as UndoSnapshot packed it. The form is found by its ID and not by
  // its place, so tabs reordered since then do not matter.
  const QStringList lines = snapshot.split(kLineBreak);
  for (qsizetype i = lines.size() - 1; i >= 0; --i) {
    const QStringList data = FromCommaText(lines[i]);
    QString id;
    for (const QString& line : data) {
      if (line.startsWith(u'[')) {
        // The ID counts only before the first section other than [PARAM]. With "[PARAM]", "ID=7"
        // the id is "7"; an "ID=" line in a later section is not reached.
        if (line.compare(QLatin1String("[PARAM]"), Qt::CaseInsensitive) != 0) break;
        continue;
      }
      if (GetNamePart(line).compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) {
        id = GetValuePart(line);
        break;
      }
    }
    // Forms closed since the snapshot are left out; forms opened since
    // keep their data.
    TFormulData* form = id.isEmpty() ? nullptr : FFormulDataList->DataByID(id);
    if (form == nullptr) continue;
    form->DataLoad(&data, false, true, false, true);
  }
}

// EndCalc has to match BeginCalc on the failing path too, which is why the exception is caught,
// the calculation closed and the exception passed on.
void TFrame_FormulWindow::RecalcAfterUndo() {
  // As "Przeliczaj i wykrywaj wszystkie błędy": the current form from
  // scratch, then its errors.
  if (TPITFormulCalc* fc = FormulCalcOf(FormulData0)) {
    TFormulCalcManager& m = *FFormulCalcManager1;
    m.BeginCalc();
    try {
      fc->ClearCalc();
      fc->CalcAll(nullptr, false, FCalcAllErrors, true, false);
    } catch (...) {
      m.EndCalc();
      throw;
    }
    m.EndCalc();
  }
  ErrPanel->UpdateErrors();
  if (FormulWindow0 != nullptr) FormulWindow0->UpdateFieldValue();
  MenuUpdate(false);
}

// AfterStepBack comes after RestoreUndo, which still needs the position StepBack left. The
// recalculation is last, as it works on the restored data.
void TFrame_FormulWindow::Undo() {
  if (!FUndoList->StepBack()) return;
  RestoreUndo();
  FUndoList->AfterStepBack();
  RecalcAfterUndo();
}

void TFrame_FormulWindow::Redo() {
  if (FUndoList->Count() == 0) return;
  FUndoList->StepForward();
  RestoreUndo();
  RecalcAfterUndo();
}

// --- the menu items ----------------------------------------------------------

QAction* TFrame_FormulWindow::MenuItemByName(const QString& Name) const {
  for (QAction* a : FMenuItems)
    if (a->objectName() == Name) return a;
  return nullptr;
}

void TFrame_FormulWindow::UpdateUndoMenuState() {
  QAction* undo = MenuItemByName(QStringLiteral("Cofnij dane"));
  QAction* redo = MenuItemByName(QStringLiteral("Przywróć dane"));
  if (undo == nullptr || redo == nullptr) return;
  // The plain captions are taken from the object names, which setText does not alter.
  // MenuItemByName relies on the same names to find the items later.
  if (orgCaption_MenuUndoData.isEmpty()) orgCaption_MenuUndoData = undo->objectName();
  if (orgCaption_menuRedoData.isEmpty()) orgCaption_menuRedoData = redo->objectName();
  const bool shown = TabControl->count() > 0;
  const TUndoHistory& h = *FUndoList;
  undo->setEnabled(shown && h.CanUndo());
  redo->setEnabled(shown && h.CanRedo());
  // Undo is named after the entry at the position and redo after the one behind it. With three
  // entries and position 1, undo shows the caption of entry 1 and redo that of entry 2; at
  // position 2 redo falls back to its plain caption. The range checks also cover position -1 of an
  // empty list.
  const QString undoCaption =
      h.Pos() >= 0 && h.Pos() < h.Count() ? TUndoHistory::CaptionOf(h.Entry(h.Pos())) : QString();
  undo->setText(undoCaption.isEmpty() ? orgCaption_MenuUndoData
                                      : QStringLiteral("Cofnij ") + undoCaption);
  const QString redoCaption =
      h.Pos() + 1 < h.Count() ? TUndoHistory::CaptionOf(h.Entry(h.Pos() + 1)) : QString();
  redo->setText(redoCaption.isEmpty() ? orgCaption_menuRedoData
                                      : QStringLiteral("Przywróć ") + redoCaption);
}

}  // namespace app
