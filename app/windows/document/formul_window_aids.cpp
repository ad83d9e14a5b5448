// The editing aids of the document window: the adding machine and the
// notes of a field, the properties of the current form and the program's
// options.
#include <QAction>

#include "app/controls/editing/formul_edit_manager.h"
#include "app/controls/editing/formul_editor.h"
#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/view/edited_formul_data.h"
#include "app/document/view/formul_scroll_box.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/windows/window_message.h"
#include "app/windows/document/aids/adder_grid.h"
#include "app/windows/document/aids/notes_dialog.h"
#include "app/windows/document/dialogs/apli_params_dialog.h"
#include "app/windows/document/dialogs/font_doc_dialog.h"
#include "app/windows/document/formul_window.h"
#include "app/windows/document/undo_history.h"

namespace app {

void TFrame_FormulWindow::menu_AdderClick() {
  if (FormulEditManager0 == nullptr) return;
  AdderFieldExec(TEditedFormulData::Unwrap(FormulEditManager0->EditField()));
}

bool TFrame_FormulWindow::AdderFieldExec(TFormulField* Field) {
  if (Field == nullptr || FormulData0 == nullptr || FormulEditManager0 == nullptr) return false;
  TFormulEditor* editor = FormulEditManager0->Editor();
  TForm_AdderGrid dialog(window());
  dialog.SetEditor(editor);
  dialog.SetField(Field);
  dialog.SetFormulName(
      QStringLiteral("%1 z: %2")
          .arg(FormulData0->GetShortCaption(true),
               FFormulData1->GetClipboard(QStringLiteral("DataFileName")).toString()));
  // Items of the adding machine keep the position out of typing, not out of
  // the adding machine: only a lock or a read-only form make it read-only.
  dialog.SetReadOnly(FReadOnly || Field->NoCalc() ||
                     (Field->FormulData() != nullptr && Field->FormulData()->ReadOnlyData()));
  if (DialogService().ExecDialog(dialog) != QDialog::Accepted) return false;
  // The total goes in as if typed, so that it is checked, calculated and
  // recorded like any other edit.
  if (editor == nullptr || TEditedFormulData::Unwrap(editor->Field()) != Field || Field->NoCalc())
    return true;
  QString text = QString::number(static_cast<double>(dialog.suma()), 'f', Field->Decimal());
  const QChar separator = Field->Format().DecSeparator;
  if (!separator.isNull()) text.replace(u'.', separator);
  // A field with addends takes its value from them alone: the lock that
  // keeps typing out is lifted while the total is written.
  const int lock = Field->DynamicLockValue();
  Field->SetDynamicLockValue(0);
  struct TRelock {
    TFormulField& f;
    int lock;
    ~TRelock() { f.SetDynamicLockValue(lock); }
  } relock{*Field, lock};
  editor->SetText(text);
  editor->SetModified(true);
  FormulEditManager0->UpdateData();
  // Items in the adding machine keep the value out of direct typing; the
  // tool bar shows or drops the adder's button.
  editor->SetReadOnly(FReadOnly || Field->NoCalc() || lock > 0 ||
                      !Field->AddendsString().isEmpty());
  PostWindowMessage(this, WM_USER + 1, fwm_FieldToolbar, 0);
  return true;
}

void TFrame_FormulWindow::menu_NoteClick() {
  TFormulField* field = FormulEditManager0 != nullptr
                            ? TEditedFormulData::Unwrap(FormulEditManager0->EditField())
                            : nullptr;
  NoteFieldExec(field);
}

bool TFrame_FormulWindow::NoteFieldExec(TFormulField* Field) {
  if (FormulData0 == nullptr) return false;
  TForm_Notes dialog(window());
  dialog.SetFormulData(FormulData0);
  dialog.SetEditor(FormulEditManager0 != nullptr ? FormulEditManager0->Editor() : nullptr);
  dialog.SetAllNote(Field == nullptr);
  dialog.SetField(Field);
  dialog.SetReadOnly(FReadOnly);
  if (DialogService().ExecDialog(dialog) != QDialog::Accepted || FReadOnly) return false;
  // A note is data of the return: it is saved with it and can be undone.
  FormulData0->SetChanged(true);
  if (FormulEditManager0 != nullptr && FormulEditManager0->IsEdit())
    PostWindowMessage(this, WM_USER + 1, fwm_FieldToolbar, 0);
  AddUndo(UndoItemCaption(MenuItemByName(QStringLiteral("Notatka")), QStringLiteral("Notatka")),
          uk_Data);
  MenuUpdate(false);
  return true;
}

void TFrame_FormulWindow::menu_DocPropertiesClick() {
  if (FormulData0 == nullptr) return;
  TForm_FontDoc dialog(window());
  dialog.SetFormulData(FormulData0);
  if (DialogService().ExecDialog(dialog) != QDialog::Accepted) return;
  FormulData0->SetChanged(true);
  UpdateFormats();
  if (FormulWindow0 != nullptr) FormulWindow0->update();
  AddUndo(
      UndoItemCaption(MenuItemByName(QStringLiteral("Właściwości")), QStringLiteral("Właściwości")),
      uk_Data);
  MenuUpdate(false);
}

void TFrame_FormulWindow::menu_ApliParamsClick() {
  OpenApliParams(this, [this](QObject*) {
    if (OnParamsUse) OnParamsUse(*this);
  });
}

}  // namespace app
