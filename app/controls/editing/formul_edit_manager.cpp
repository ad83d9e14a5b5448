#include "app/controls/editing/formul_edit_manager.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "app/controls/calendar/form_calendar.h"
#include "app/controls/choosers/list_chooser.h"
#include "app/controls/editing/field_dates.h"
#include "app/controls/editing/formul_editor.h"
#include "app/framework/util/dialogs/window_routines.h"
#include "app/framework/util/text/text_routines.h"

namespace app {
namespace {

std::vector<TFormulEditManager*>& ManagerList() {
  static std::vector<TFormulEditManager*> list;
  return list;
}

}  // namespace

TFormulEditManager::TFormulEditManager(QWidget* AOwner) : QObject(AOwner), FOwner(AOwner) {
  ManagerList().push_back(this);
  AddAppMessageHandler(this);
}

TFormulEditManager::~TFormulEditManager() {
  RemoveAppMessageHandler(this);
  FreeEditor();
  auto& list = ManagerList();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

const std::vector<TFormulEditManager*>& TFormulEditManager::Managers() { return ManagerList(); }

TFormulEditManager* TFormulEditManager::EditManagerByData(const TEditedDocument* data) {
  for (TFormulEditManager* m : ManagerList())
    if (m->FormulData() == data) return m;
  return nullptr;
}

void TFormulEditManager::SetFormulData(TEditedDocument* data) {
  if (data == FData) return;
  FreeEditor();
  FHighlighted = nullptr;
  FData = data;
}

void TFormulEditManager::FreeEditor() {
  delete FEditor;
  FEditor = nullptr;
}

void TFormulEditManager::DoChange() {
  if (OnChange) OnChange(this);
}

void TFormulEditManager::DoChangeValue() {
  if (OnChangeValue && !NoChangeValue) OnChangeValue(this);
}

bool TFormulEditManager::ReadOnly() const {
  bool value = FReadOnly;
  if (OnReadOnlyQuery) OnReadOnlyQuery(const_cast<TFormulEditManager*>(this), value);
  return value;
}

bool TFormulEditManager::FieldReadOnly(const TEditedField* Field, bool Silent) const {
  bool value = false;
  if (OnFieldReadOnlyQuery)
    OnFieldReadOnlyQuery(const_cast<TFormulEditManager*>(this), Field, value, Silent);
  return value;
}

void TFormulEditManager::OpenEditor(TFieldPagePanel* Panel, TEditedField* Field, bool FirstInFrame,
                                    bool ByMouse) {
  if (Panel == nullptr || Field == nullptr) return;
  TEditedField* placing =
      !Field->HasLayout() && Field->MainField() != nullptr ? Field->MainField() : Field;
  QRect rect;
  if (!Panel->GetElementRect(placing, rect)) return;
  if (FEditor == nullptr) FEditor = new TFormulEditor(this);
  FEditor->SetField(placing);
  // A field with an external error is always editable.
  FEditor->SetReadOnly(((FData != nullptr && FData->NoEdit()) || FieldReadOnly(placing, true)) &&
                       !placing->HasExtErrors());
  QWidget* control = FEditor->Control();
  if (OnBeforeOpenEditor) OnBeforeOpenEditor(this, Panel, placing, rect, control);
  if (control != FEditor->Control()) FEditor->SetControl(control);
  FEditor->SetVisible(false);
  FEditor->SetPanel(Panel);
  UpdateScale();
  UpdateEditorPosition(rect);
  FEditor->SetVisible(true);
  if (FFormulScrollBox != nullptr) {
    if (FFormulScrollBox->ControlFrameExists(placing))
      FFormulScrollBox->AddControlFrame(placing, cf_none);
    if (!FEditor->IsInternalControl()) FFormulScrollBox->AddControlFrame(placing, cf_select);
  }
  if (!FEditor->Focused()) FEditor->SetFocus(FirstInFrame || ByMouse ? nullptr : Field);
  if (ByMouse) FEditor->MouseClick();
  DoChange();
}

bool TFormulEditManager::EditToField(const QString& Symbol, const QString& SubSymbol,
                                     bool FirstInFrame) {
  if (FData == nullptr) return false;
  TEditedField* field = FData->FieldBySymbol(Symbol, SubSymbol);
  if (field == nullptr) field = EditField();
  if (field != nullptr && field->DataType() == dt_Bits) field = field->FirstBoolField();
  if (field == nullptr) return false;
  int page = field->PageNum();
  if (page == 0 && field->MainField() != nullptr) page = field->MainField()->PageNum();
  TFieldPagePanel* panel =
      FFormulScrollBox != nullptr ? FFormulScrollBox->PanelByPage(page) : nullptr;
  if (FEditor != nullptr && FEditor->Field() == field && FEditor->Panel() == panel && panel) {
    FEditor->SetFocus(field);
    return false;
  }
  if (StopEdit() && FFormulScrollBox != nullptr && panel != nullptr) {
    FFormulScrollBox->FormulPanelToFront(panel);
    OpenEditor(panel, field, FirstInFrame, false);
  }
  return false;
}

bool TFormulEditManager::EditToField(const QString& ExtSymbol, bool FirstInFrame) {
  if (FData == nullptr) return false;
  TEditedField* field = FData->FieldByExtSymbol(ExtSymbol);
  if (field != nullptr) EditToField(field->Symbol(), field->SubSymbol(), FirstInFrame);
  return false;
}

bool TFormulEditManager::StopEdit() {
  if (FEditor == nullptr || FEditor->Field() == nullptr || FEditor->Control() == nullptr)
    return true;
  QWidget* control = FEditor->Control();
  bool stop = true;
  if (OnBeforeStopEdit) OnBeforeStopEdit(this, control, stop);
  if (!stop) return false;
  TEditedField* field = FEditor->Field();
  if (!FEditor->StopEdit()) return false;
  if (FFormulScrollBox != nullptr && FFormulScrollBox->ControlFrameExists(field))
    FFormulScrollBox->AddControlFrame(field, cf_NoSelect);
  DoChange();
  FreeEditor();
  FocusView();
  return true;
}

void TFormulEditManager::FocusView() {
  if (FFormulScrollBox != nullptr && FFormulScrollBox->Widget()->isVisible())
    FFormulScrollBox->Widget()->setFocus();
}

bool TFormulEditManager::UpdateData() {
  if (FEditor == nullptr || FEditor->Field() == nullptr) return true;
  const bool result = FEditor->UpdateData();
  FEditor->SetModified(false);
  return result;
}

void TFormulEditManager::EnterEdit() {
  if (FEditor != nullptr && FEditor->Modified()) UpdateData();
}

void TFormulEditManager::UpdateEditorValue() {
  if (FEditor != nullptr) FEditor->UpdateEditorValue();
}

bool TFormulEditManager::IsEdit() const { return FEditor != nullptr && FEditor->IsEdit(); }
bool TFormulEditManager::Modified() const { return FEditor != nullptr && FEditor->Modified(); }
TEditedField* TFormulEditManager::EditField() const {
  return FEditor != nullptr ? FEditor->Field() : nullptr;
}
TEditedField* TFormulEditManager::EditSubField() const {
  if (FEditor == nullptr || (FData != nullptr && FData->NoSubfields())) return nullptr;
  return FEditor->SubField();
}

QRect TFormulEditManager::GetElementRect() const {
  QRect rect;
  if (FEditor == nullptr || FEditor->Panel() == nullptr || FEditor->Field() == nullptr)
    return QRect();
  if (!FEditor->Panel()->GetElementRect(FEditor->Field(), rect)) return QRect();
  return rect;
}

void TFormulEditManager::SetFocus() {
  if (FEditor != nullptr) FEditor->SetFocus(nullptr);
}

void TFormulEditManager::UpdateEditorPosition() {
  const QRect rect = GetElementRect();
  if (!rect.isNull()) UpdateEditorPosition(rect);
}

void TFormulEditManager::UpdateEditorPosition(const QRect& R) {
  if (FEditor == nullptr) return;
  QRect rect = R;
  TEditedField* field = FEditor->Field();
  if (field != nullptr && field->HasLayout() && FEditor->Panel() != nullptr) {
    const TEditedFieldLayout layout = field->Layout();
    if (!layout.EqualSpansChar && !FEditor->MultiLine()) {
      rect.setLeft(rect.left() + FEditor->Panel()->LogToPix(layout.LeftMargin));
      rect.setRight(rect.right() - FEditor->Panel()->LogToPix(layout.RightMargin));
    }
  }
  FEditor->SetBoundsRect(rect);
}

void TFormulEditManager::UpdateScale() {
  if (FEditor != nullptr && FEditor->Panel() != nullptr)
    FEditor->ScaleXY(FEditor->Panel()->ScaleX(), FEditor->Panel()->ScaleY());
}

bool TFormulEditManager::MultiLine() const { return FEditor != nullptr && FEditor->MultiLine(); }

void* TFormulEditManager::GetFieldFunction(TEditedField* Field) {
  void* function = nullptr;
  if (OnGetFieldFunction) OnGetFieldFunction(this, Field, function);
  return function;
}

const TFieldChoiceList* TFormulEditManager::GetFieldSelectList(TEditedField* Field) {
  if (!SelectList) SelectList = std::make_unique<TFieldChoiceList>();
  SelectList->Clear();
  if (OnGetFieldSelectList) OnGetFieldSelectList(this, Field, *SelectList);
  return SelectList->Items.isEmpty() ? nullptr : SelectList.get();
}

bool TFormulEditManager::IsSelectList() const { return SelectList && !SelectList->Items.isEmpty(); }

TToolbarButtons TFormulEditManager::GetToolbarButtons(TEditedField* Field) {
  TToolbarButtons buttons = 0;
  if (Field != nullptr && OnGetToolbarbuttons) OnGetToolbarbuttons(this, Field, buttons);
  return buttons;
}

namespace {
bool RaiseExec(const TFieldExecEvent& event, TFormulEditManager* m, TEditedField* f) {
  bool result = false;
  if (event) event(m, f, result);
  return result;
}
}  // namespace

bool TFormulEditManager::FieldFunctionExec(TEditedField* F) {
  return RaiseExec(OnFieldFunctionExec, this, F);
}
bool TFormulEditManager::FieldHelpExec(TEditedField* F) {
  return RaiseExec(OnFieldHelpExec, this, F);
}
bool TFormulEditManager::FieldLockExec(TEditedField* F) {
  return RaiseExec(OnFieldLockExec, this, F);
}
bool TFormulEditManager::AdderFieldExec(TEditedField* F) {
  return RaiseExec(OnAdderFieldExec, this, F);
}
bool TFormulEditManager::NoteFieldExec(TEditedField* F) {
  return RaiseExec(OnNoteFieldExec, this, F);
}
bool TFormulEditManager::HelpExec() { return FEditor != nullptr && FEditor->HelpExec(); }

void TFormulEditManager::FieldSelectListExec(TFormulEditor* Editor) {
  if (Editor == nullptr || Editor->Field() == nullptr) return;
  QPointer<QWidget> focused = QApplication::focusWidget();
  TEditedField* field = Editor->SubField() != nullptr ? Editor->SubField() : Editor->Field();
  const TFieldChoiceList* list = GetFieldSelectList(field);
  if (list == nullptr) return;
  if (OnFieldSelectListExec && RaiseExec(OnFieldSelectListExec, this, field)) {
    if (focused) focused->setFocus();
    return;
  }
  QStringList names;
  int index = -1;
  const QString current = field->ValueText();
  for (int i = 0; i < list->Items.size(); ++i) {
    names.append(GetNamePart(list->Items[i]));
    if (index < 0 && GetValuePart(list->Items[i]) == current) index = i;
  }
  QString text = index < 0 ? current : QString();
  const int chosen = SelectFromListAt(Editor->Control(), list->Caption, names, index, text);
  if (focused) focused->setFocus();
  if (chosen < 0 || chosen >= list->Items.size()) return;
  const QString old = field->ValueText();
  field->SetValue(GetValuePart(list->Items[chosen]));
  if (field->ValueText() != old) {
    Editor->SetModified(true);
    SetChangeField(field);
    DoChangeValue();
  }
}

bool TFormulEditManager::IsCalendarEdit(TEditedField* AField) const {
  TEditedField* field = AField != nullptr ? AField : EditField();
  return FEditor != nullptr && field != nullptr &&
         (field->DataType() == dt_Text || field->DataType() == dt_Date);
}

void TFormulEditManager::CalendarExec(TFormulEditor* Editor, TEditedField* Field) {
  try {
    TEditedField* field = Field != nullptr ? Field : (Editor ? Editor->Field() : nullptr);
    if (Editor == nullptr || field == nullptr || field->NoCalc() || !IsCalendarEdit(field)) return;
    QDate date = field->DataType() == dt_Date ? field->AsDate() : QDate();
    const QDate old = date;
    QWidget* under = Field != nullptr && QApplication::focusWidget() != nullptr
                         ? QApplication::focusWidget()
                         : Editor->Control();
    if (!ChooseDate(under, date)) return;
    if (field->DataType() == dt_Date) {
      Editor->UpdateField(field, QVariant(date), Editor->Control());
      Editor->UpdateEditorValue();
      if (date != old) Editor->SetModified(true);
    } else {
      const QString text = FormatFieldDate(date, FData ? FData->DefDateFormat() : QString(),
                                           FData ? FData->DefDateSeparator() : QChar(u'-'));
      const QString before = Editor->Text();
      Editor->SetText(text);
      if (text != before) Editor->SetModified(true);
      Editor->SelectAll();
    }
  } catch (...) {
    // The calendar is a convenience: a failure leaves the field as it was.
  }
}

void TFormulEditManager::ToolBarClick(QObject*, int ButtonIndex, TEditedField* Field) {
  switch (ButtonIndex) {
    case 1:
      FieldFunctionExec(Field);
      break;
    case 2:
      FieldHelpExec(Field);
      break;
    case 3:
      CalendarExec(FEditor, Field);
      break;
    case 4:
      FieldSelectListExec(FEditor);
      break;
    case 5:
      FieldLockExec(Field);
      break;
    case 6:
      AdderFieldExec(Field);
      break;
    case 7:
      NoteFieldExec(Field);
      break;
    default:
      break;
  }
}

bool TFormulEditManager::ViewHasFocus() const {
  if (FFormulScrollBox == nullptr) return false;
  QWidget* view = FFormulScrollBox->Widget();
  if (!view->isVisible() || !view->isEnabled()) return false;
  QWidget* focus = QApplication::focusWidget();
  return view->hasFocus() || (focus != nullptr && view->isAncestorOf(focus));
}

TEditedField* TFormulEditManager::NextTabField(TEditedField* start, bool backwards,
                                               QList<const TEditedField*>& visited) const {
  auto step = [&](TEditedField* from) -> TEditedField* {
    TEditedField* f = backwards ? FData->GetPrevField(from, true, visited, true, true)
                                : FData->GetNextField(from, true, visited, true, true);
    if (f != nullptr && f->MainField() == start) return nullptr;
    return f;
  };
  TEditedField* result = step(start);
  for (int i = 0; result == nullptr && i < start->SubFieldCount(); ++i) {
    TEditedField* f = backwards
                          ? FData->GetPrevField(start->GetSubField(i), true, visited, true, true)
                          : FData->GetNextField(start->GetSubField(i), true, visited, true, true);
    if (f != nullptr && f != start && f->MainField() != start) result = f;
  }
  if (result != nullptr && result->IsResultField() && result->SubFieldCount() > 0 && !TabResult &&
      !FData->NoSubfields()) {
    for (int i = 0; i < result->SubFieldCount(); ++i) {
      TEditedField* sub = result->GetSubField(i);
      if (!sub->IsResultField() && !sub->NoEdit() && !sub->NoTab() && !sub->SevereError()) {
        result = sub;
        break;
      }
    }
  }
  return result;
}

bool TFormulEditManager::TabMove(QObject* watched, QKeyEvent* key) {
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  if (key->modifiers() & Qt::ControlModifier && !enter) return true;  // Ctrl+Tab
  QWidget* control = FEditor->Control();
  const bool at_editor =
      control != nullptr &&
      (watched == control || control->isAncestorOf(qobject_cast<QWidget*>(watched)));
  if (enter && at_editor && FEditor->ControlUsesKey(key->key())) return true;
  if (FEditor->Focused() && enter && (!EnterTab || (key->modifiers() & Qt::ControlModifier))) {
    EnterEdit();
    return !FEditor->MultiLine();
  }
  if (!FEditor->Focused()) {
    FEditor->SetFocus(nullptr);
    return true;
  }
  const bool backwards = (key->modifiers() & Qt::ShiftModifier) || key->key() == Qt::Key_Backtab;
  TEditedField* start = FEditor->Field();
  if (!StopEdit()) {
    if (FEditor != nullptr) FEditor->SetFocus(nullptr);
    return true;
  }
  if (start->MainField() != nullptr) start = start->MainField();
  QList<const TEditedField*> visited{start};
  for (TEditedField* from = start;;) {
    TEditedField* next = NextTabField(from, backwards, visited);
    if (next == nullptr) {
      FreeEditor();
      FocusView();
      return true;
    }
    visited.append(next);
    if (!next->IsResultField() || next->SevereError() || TabResult) {
      EditToField(next->Symbol(), next->SubSymbol(), true);
      return true;
    }
    from = next;
  }
}

bool TFormulEditManager::HandleKey(QObject* watched, QKeyEvent* key) {
  const int code = key->key();
  const bool ctrl = key->modifiers() & Qt::ControlModifier;
  if (!ViewHasFocus()) return false;
  TFieldPageView* view = FFormulScrollBox;
  QWidget* viewWidget = view->Widget();
  QWidget* control = FEditor != nullptr ? FEditor->Control() : nullptr;
  switch (code) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      if (FEditor != nullptr && Tabs) return TabMove(watched, key);
      if ((code == Qt::Key_Return || code == Qt::Key_Enter) && !EnterTab) EnterEdit();
      return false;
    case Qt::Key_Escape:
      if (FEditor == nullptr || !FEditor->Focused()) return false;
      if (FEditor->ControlUsesKey(code)) return true;
      if (StopEdit()) FocusView();
      return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
      const int page = viewWidget->height() / 10 * 8;
      view->SetVPosition(view->VPosition() + (code == Qt::Key_PageUp ? -page : page));
      return false;
    }
    case Qt::Key_Home:
    case Qt::Key_End:
      if (control == nullptr || ctrl) view->SetVPosition(code == Qt::Key_Home ? 0 : view->VRange());
      return false;
    case Qt::Key_Up:
    case Qt::Key_Down:
      if (control != nullptr && !ctrl) return false;
      view->SetVPosition(view->VPosition() + (code == Qt::Key_Up ? -10 : 10));
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
      if (control != nullptr) return false;
      const int step = ctrl ? viewWidget->width() / 10 * 8 : 10;
      view->SetHPosition(view->HPosition() + (code == Qt::Key_Left ? -step : step));
      return true;
    }
    case Qt::Key_F2:
      if (FEditor != nullptr) FieldSelectListExec(FEditor);
      return FEditor != nullptr;
    case Qt::Key_D:
      if (!ctrl || FEditor == nullptr) return false;
      if (control != nullptr &&
          (watched == control || control->isAncestorOf(qobject_cast<QWidget*>(watched)))) {
        CalendarExec(FEditor, nullptr);
        return true;
      }
      {
        TEditedField* field = EditSubField() != nullptr ? EditSubField() : EditField();
        return ReadOnly() || FieldReadOnly(field, false);
      }
    default:
      return false;
  }
}

bool TFormulEditManager::HandleMouseRelease(QObject* watched, QMouseEvent* mouse) {
  if (FFormulScrollBox == nullptr) return false;
  QWidget* viewWidget = FFormulScrollBox->Widget();
  auto* area = qobject_cast<QAbstractScrollArea*>(viewWidget);
  if (watched != viewWidget && (area == nullptr || watched != area->viewport())) return false;
  ButtonUpPos = viewWidget->mapFromGlobal(mouse->globalPosition().toPoint());
  if (!ButtonDownRecorded) return false;
  ButtonDownRecorded = false;
  const QPoint up = mouse->globalPosition().toPoint();
  if (std::abs(up.x() - ButtonDownPos.x()) >= 3 || std::abs(up.y() - ButtonDownPos.y()) >= 3)
    return false;
  TEditedField* field = FFormulScrollBox->FieldByPoint(ButtonUpPos, 0, 0);
  if (field == nullptr) field = FFormulScrollBox->FieldByPoint(ButtonUpPos, 20, 20);
  if (field == nullptr || field->Hidden()) return false;
  if (field->NoEdit() && field->SubFieldCount() == 0) return false;
  if (StopEdit()) OpenEditor(FFormulScrollBox->PanelByPoint(ButtonUpPos), field, false, true);
  return false;
}

namespace {
constexpr unsigned kDashFrames = 1u << cf_dash;
}  // namespace

void TFormulEditManager::DefaultCursor() {
  if (FOwner) FOwner->unsetCursor();
}

void TFormulEditManager::TrackMouseMove(QObject* watched, QMouseEvent* mouse) {
  if (!ViewHasFocus()) return;
  if (ButtonDownRecorded) {
    if (Timer1 != nullptr) Timer1->stop();
    return;
  }
  MouseMoveHandle = qobject_cast<QWidget*>(watched);
  MousePos = FFormulScrollBox->Widget()->mapFromGlobal(mouse->globalPosition().toPoint());
  if (Timer1 == nullptr) {
    Timer1 = new QTimer(this);
    Timer1->setInterval(10);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TFormulEditManager::HoverTimer);
  }
  Timer1->start();
}

void TFormulEditManager::MouseLeave() {
  if (Timer1 != nullptr) Timer1->stop();
  DefaultCursor();
  if (FFormulScrollBox != nullptr) FFormulScrollBox->DeleteAllControlFrame(kDashFrames);
  SetHighlighted(nullptr);
}

void TFormulEditManager::HoverTimer() {
  if (Timer1 != nullptr) Timer1->stop();
  if (ButtonDownRecorded || FFormulScrollBox == nullptr) return;
  TFieldPagePanel* panel = FFormulScrollBox->PanelByPoint(MousePos);
  if (panel == nullptr) return;
  QWidget* view = FFormulScrollBox->Widget();
  auto clear = [&] {
    DefaultCursor();
    FFormulScrollBox->DeleteAllControlFrame(kDashFrames);
    SetHighlighted(nullptr);
  };
  if ((MouseMoveHandle && panel->Widget()->isAncestorOf(MouseMoveHandle)) ||
      !view->rect().contains(MousePos)) {
    clear();
    return;
  }
  TEditedField* field = FFormulScrollBox->FieldByPoint(MousePos, 0, 0);
  if (field == nullptr) field = FFormulScrollBox->FieldByPoint(MousePos, 20, 20);
  if (field != nullptr && field == EditField() && FEditor != nullptr &&
      !FEditor->IsInternalControl()) {
    FFormulScrollBox->DeleteAllControlFrame(kDashFrames);
    FFormulScrollBox->AddControlFrame(field, cf_select);
    SetHighlighted(field);
  } else if (field != nullptr && field != EditField() && !field->NoEdit() && !field->Hidden()) {
    if (FOwner) FOwner->setCursor(Qt::PointingHandCursor);
    if (!FFormulScrollBox->ControlFrameExists(field)) {
      FFormulScrollBox->DeleteAllControlFrame(kDashFrames);
      FFormulScrollBox->AddControlFrame(field, cf_dash);
    }
    SetHighlighted(field);
  } else {
    clear();
  }
}

void TFormulEditManager::SetHighlighted(TEditedField* field) {
  if (field == FHighlighted) return;
  FHighlighted = field;
  if (OnHighlightChange) OnHighlightChange(this, field);
}

bool TFormulEditManager::eventFilter(QObject* watched, QEvent* event) {
  if (FData == nullptr) return false;
  switch (event->type()) {
    case QEvent::MouseMove:
      TrackMouseMove(watched, static_cast<QMouseEvent*>(event));
      return false;
    case QEvent::Leave:
      if (FFormulScrollBox != nullptr && watched == FFormulScrollBox->Widget()) MouseLeave();
      return false;
    case QEvent::Wheel: {
      // The wheel over an open editor still scrolls the page view.
      QWidget* control = FEditor != nullptr ? FEditor->Control() : nullptr;
      auto* target = qobject_cast<QWidget*>(watched);
      if (control != nullptr && control->parentWidget() != nullptr && target != nullptr &&
          (target == control || control->isAncestorOf(target)) && event->spontaneous()) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        QWidget* parent = control->parentWidget();
        const QPointF local = parent->mapFromGlobal(wheel->globalPosition());
        QCoreApplication::postEvent(
            parent, new QWheelEvent(local, wheel->globalPosition(), wheel->pixelDelta(),
                                    wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                                    wheel->phase(), wheel->inverted()));
      }
      return false;
    }
    case QEvent::KeyPress: {
      // A key travels up the parents while nobody takes it: act once, for
      // the window it was meant for. A frame of sub-field editors posts the
      // keys meant for the editor (Esc) to itself.
      const bool posted_to_editor = !event->spontaneous() && FEditor != nullptr &&
                                    FEditor->Control() != nullptr && watched == FEditor->Control();
      if (watched != QApplication::focusWidget() && !posted_to_editor) return false;
      return HandleKey(watched, static_cast<QKeyEvent*>(event));
    }
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) {
        ButtonDownPos = mouse->globalPosition().toPoint();
        ButtonDownRecorded = true;
      }
      return false;
    }
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return false;
      const bool handled = HandleMouseRelease(watched, mouse);
      if (watched == (FFormulScrollBox ? FFormulScrollBox->Widget() : nullptr))
        ButtonDownRecorded = false;
      return handled;
    }
    default:
      return false;
  }
}

}  // namespace app
