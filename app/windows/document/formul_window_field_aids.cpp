// The document window's aids to editing a position: may the form and the
// position be edited (a printed form asks first), the balloon with the
// edited position's hint, and the field box of the "Pole" tool bar that
// takes the user to the position typed into it.
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

#include "app/controls/editing/edited_field.h"
#include "app/controls/editing/formul_edit_manager.h"
#include "app/controls/editing/formul_editor.h"
#include "app/document/data/formul_data.h"
#include "app/document/fields/formul_field.h"
#include "app/document/source/source_element.h"
#include "app/document/view/edited_formul_data.h"
#include "app/document/view/formul_scroll_box.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/windows/window_message.h"
#include "app/windows/document/formul_window.h"

namespace app {

namespace {

// The hint shows this long after the editor came to rest on a position.
constexpr int kFieldBalloonDelayMs = 300;
// How long the refusal of a locked position stays.
constexpr int kErrBalloonMs = 5000;

}  // namespace

void TFrame_FormulWindow::BuildFieldAids() {
  FFieldBalloon = new QLabel(this, Qt::ToolTip);
  FFieldBalloon->setObjectName(QStringLiteral("FieldBalloon"));
  FFieldBalloon->setWordWrap(true);
  FFieldBalloon->setMaximumWidth(400);
  FFieldBalloon->setMargin(4);
  // A click on the balloon closes it.
  FFieldBalloon->installEventFilter(this);
  FFieldBalloonTimer = new QTimer(this);
  FFieldBalloonTimer->setObjectName(QStringLiteral("FieldBalloonTimer"));
  FFieldBalloonTimer->setSingleShot(true);
  FFieldBalloonTimer->setInterval(kFieldBalloonDelayMs);
  connect(FFieldBalloonTimer, &QTimer::timeout, this, [this] { FieldBalloonTimerTimer(); });
  // Leaving the field box with another text than it had goes there.
  l_Fields->lineEdit()->installEventFilter(this);
  connect(l_Fields->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    if (l_Fields->currentText() != l_FieldsMemText) PostCode(fwm_GoToField);
  });
}

// --- may the form be edited ---------------------------------------------------

void TFrame_FormulWindow::ReadOnlyQuery(bool& ReadOnly) {
  if (ReadOnly || FormulData0 == nullptr) return;
  if (FReadOnly || FormulData0->ReadOnlyData()) {
    ReadOnly = true;
    return;
  }
  if (FormulData0->GetPrintedAll(false)) {
    ReadOnly = DialogService().MessageBox(
                   this,
                   QStringLiteral("Niektóre dokumenty w zestawie zostały już wydrukowane. Czy "
                                  "edytować ten dokument co może zmienić ich zawartość?"),
                   QStringLiteral("UWAGA!"), MB_YESNO | MB_ICONQUESTION) != IDYES;
  } else if (FormulData0->Printed()) {
    ReadOnly =
        DialogService().MessageBox(
            this,
            QStringLiteral("Ten dokument został już wydrukowany lub wysłany! Czy ma być ponownie "
                           "edytowany?"),
            QStringLiteral("UWAGA!"), MB_YESNO | MB_ICONQUESTION) != IDYES;
  }
  // Allowed once: the set's printed marks go, so the question is not asked
  // again for this form.
  if (!ReadOnly) FormulData0->SetPrintedAll(true, false);
}

void TFrame_FormulWindow::FieldReadOnlyQuery(const TFormulField* Field, bool& ReadOnly,
                                             bool Silent) {
  // The owner's answer counts also when asked quietly: the editor takes
  // its read-only state from the quiet question.
  if (OnCanEditField && Field != nullptr) {
    bool can = !ReadOnly;
    OnCanEditField(*this, const_cast<TFormulField*>(Field), can);
    if (!can) ReadOnly = true;
  }
  TFormulData* form = Field != nullptr ? Field->FormulData() : FormulData0;
  if (FReadOnly || (form != nullptr && form->ReadOnlyData())) {
    ReadOnly = true;
    if (!Silent)
      DialogService().MessageBox(this, QStringLiteral("Formularz jest tylko do odczytu."),
                                 QStringLiteral("UWAGA!"), MB_OK | MB_ICONERROR);
    return;
  }
  if (Field == nullptr) return;
  if (Field->NoCalc()) {
    ReadOnly = true;
    if (!Silent)
      ShowErrBalloon(QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                     : FormulEditManager0 != nullptr && FormulEditManager0->Editor() != nullptr
                         ? FormulEditManager0->Editor()->Control()
                         : nullptr,
                     QStringLiteral("UWAGA!"),
                     QStringLiteral("Pole jest zablokowane. Aby edytować to pole usuń odblokuj "
                                    "obliczenia pola."),
                     kErrBalloonMs);
    return;
  }
  // The adding machine's items make the value: it is changed there.
  if (Field->DynamicLockValue() > 0) {
    ReadOnly = true;
    if (!Silent &&
        DialogService().MessageBox(
            this,
            QStringLiteral("To pole zawiera dane wprowadzone w sumatorze i nie jest dostępne do "
                           "bezpośredniej edycji. Czy otworzyć sumator?"),
            QStringLiteral("UWAGA!"), MB_YESNO | MB_ICONINFORMATION) == IDYES)
      PostWindowMessage(this, WM_USER + 1, fwm_OpenAdder, 0);
  }
}

// --- the hint balloon -----------------------------------------------------------

QString TFrame_FormulWindow::HintOfField(const TFormulField& Field) {
  const TSourceElement* element = Field.Source();
  if (element != nullptr && Field.FormulData() != nullptr &&
      (element->Symbol().compare(Field.Symbol(), Qt::CaseInsensitive) != 0 ||
       element->SubSymbol.compare(Field.SubSymbol(), Qt::CaseInsensitive) != 0))
    if (TFormulField* owner = Field.FormulData()->GetField_(element->Symbol(), element->SubSymbol))
      return owner->Hint();
  return Field.Hint();
}

void TFrame_FormulWindow::UpdateFieldHint() {
  TFormulEditManager* m = FormulEditManager0;
  if (m == nullptr) return;
  const auto close = [this] {
    FFieldBalloonTimer->stop();
    FFieldBalloon->hide();
  };
  QWidget* control = m->Editor() != nullptr ? m->Editor()->Control() : nullptr;
  TFormulField* field = m->IsEdit() ? TEditedFormulData::Unwrap(m->EditField()) : nullptr;
  if (!FFieldsHints || field == nullptr || control == nullptr || FormulWindow0 == nullptr) {
    close();
    return;
  }
  // Only while the editor is in the visible part of the page view.
  const QRect shown = FormulWindow0->viewport()->rect();
  const QRect at(control->mapTo(FormulWindow0->viewport(), QPoint(0, 0)), control->size());
  if (!shown.intersects(at)) {
    close();
    return;
  }
  const QString text = HintOfField(*field);
  if (text.isEmpty()) {
    close();
    return;
  }
  ShowFieldHint(control, control->rect(), text);
}

void TFrame_FormulWindow::FieldBalloonTimerTimer() {
  FFieldBalloonTimer->stop();
  QWidget* control = LastFieldBalloonControl;
  if (control != nullptr && !LastFieldBalloonText.isEmpty()) {
    FFieldBalloon->setText(LastFieldBalloonText);
    FFieldBalloon->adjustSize();
    const QRect at = LastFieldBalloonRect.isNull() ? control->rect() : LastFieldBalloonRect;
    FFieldBalloon->move(control->mapToGlobal(at.bottomLeft() + QPoint(0, 1)));
    FFieldBalloon->show();
  }
  ControlBalloonLock = false;
}

// --- the field box --------------------------------------------------------------

void TFrame_FormulWindow::GoToFieldsBoxText() {
  const QString text = l_Fields->currentText();
  if (text.isEmpty() || FormulEditManager0 == nullptr) return;
  const int i = l_Fields->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
  if (i < 0) {
    FormulEditManager0->StopEdit();
    return;
  }
  {
    const QSignalBlocker block(l_Fields);
    l_Fields->setCurrentIndex(i);
  }
  l_FieldsMemText = text;
  try {
    l_FieldsClick();
  } catch (...) {
    FormulEditManager0->SetFocus();
    throw;
  }
}

}  // namespace app
