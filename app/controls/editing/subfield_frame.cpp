/*
 * Floating frames that edit a field's sub-fields below the field's rectangle. The base frame
 * handles the posted messages, the modified state and the end of editing; the automatic frame
 * builds a label, an editor and a tool bar for the sub-fields and keeps them in a list keyed by
 * field and control class. Values are loaded from the fields into the controls, and on stopping
 * the changed ones go back through the edit manager's editor, followed by a single change notice.
 * While a frame edits, the manager's Tabs setting is off.
 */
#include "app/controls/editing/subfield_frame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>

#include "app/controls/editing/field_control_binding.h"
#include "app/controls/editing/field_toolbar.h"
#include "app/controls/editing/formul_edit_manager.h"
#include "app/controls/editing/formul_editor.h"
#include "app/controls/editing/subfield_caption_bar.h"
#include "app/framework/util/dialogs/window_routines.h"
#include "app/framework/windows/window_message.h"

namespace app {
namespace {

const QString kEditClass = QStringLiteral("TEdit");
const QString kCheckClass = QStringLiteral("TFormulFieldCheckBox");
const QString kLabelClass = QStringLiteral("TLabel");
const QString kBarClass = QStringLiteral("TFrame_FieldToolbar");

}  // namespace

// Keeps one entry for each pair of field and class: if the pair is already listed, its index comes
// back and AControl is not stored. An index outside the list, such as -1, appends.
int TAddList::Add(QWidget* AControl, TEditedField* AField, int index,
                  const QString& AControlClass) {
  const int existing = IndexOfField(AField, AControlClass);
  if (existing >= 0) return existing;
  const TRAddList entry{AControl, AField, AControlClass};
  if (index < 0 || index >= Count()) {
    entries_.push_back(entry);
    return Count() - 1;
  }
  entries_.insert(entries_.begin() + index, entry);
  return index;
}

QWidget* TAddList::ControlByField(const TEditedField* AField, const QString& AControlClass) const {
  const int i = IndexOfField(AField, AControlClass);
  return i < 0 ? nullptr : entries_[i].Control;
}

int TAddList::IndexOfField(const TEditedField* AField, const QString& AControlClass) const {
  for (int i = 0; i < Count(); ++i)
    if (entries_[i].Field == AField && entries_[i].ControlClass == AControlClass) return i;
  return -1;
}

int TAddList::IndexOfControl(const QWidget* AControl) const {
  for (int i = 0; i < Count(); ++i)
    if (entries_[i].Control == AControl) return i;
  return -1;
}

// Takes only the entry out; deleting the widget is left to the caller.
void TAddList::RemoveControl(const QWidget* Control) {
  const int i = IndexOfControl(Control);
  if (i >= 0) entries_.erase(entries_.begin() + i);
}

TFrame_FormulField::TFrame_FormulField(QWidget* AOwner, TEditedField* AField, const QRect& R,
                                       TFormulEditManager* AEditManager)
    : QFrame(AOwner), FField(AField), FEditManager(AEditManager), FManagerRef(AEditManager) {
  setFrameShape(QFrame::Box);
  SetFieldRect(R);
  if (AEditManager != nullptr) {
    // Tab belongs to the frame's controls while it edits.
    SaveTabs = AEditManager->Tabs;
    AEditManager->Tabs = false;
    AttachKeyFilter();
  }
}

// True for a change marked on the frame itself or on a control anywhere below it. StopEdit looks
// at FModified alone when it decides on the change notice.
bool TFrame_FormulField::Modified() const {
  if (FModified) return true;
  const QList<QWidget*> controls = findChildren<QWidget*>();
  return std::any_of(controls.begin(), controls.end(),
                     [](const QWidget* c) { return ControlModified(c); });
}

void TFrame_FormulField::SetModified(bool value) {
  FModified = value;
  for (QWidget* c : findChildren<QWidget*>()) SetControlModified(c, value);
}

// A released frame leaves the manager's setting alone.
void TFrame_FormulField::TakeTabs() {
  if (FEditManager != nullptr && !FReleased) FEditManager->Tabs = false;
}

void TFrame_FormulField::customEvent(QEvent* event) {
  const TWindowMessageEvent* message = AsWindowMessage(event);
  if (message == nullptr || message->Msg() != WM_USER + 1) return QFrame::customEvent(event);
  switch (message->WParam()) {
    case 1:
      if (FEditManager != nullptr) FEditManager->StopEdit();
      break;
    case 2:
      DebugFocus = false;
      break;
    case 3: {
      // Only a window of the frame's own is taken at its word: the handle
      // may be stale by the time the message arrives.
      const auto handle = static_cast<quintptr>(message->LParam());
      if (handle == HandleOfWidget(this)) {
        setFocus();
        break;
      }
      for (QWidget* w : findChildren<QWidget*>())
        if (HandleOfWidget(w) == handle) {
          w->setFocus();
          break;
        }
      break;
    }
    default:
      break;
  }
}

void TFrame_FormulField::SetFieldRect(const QRect& rect) {
  FFieldRect = rect;
  // QRect::bottom is the last row inside the rectangle, so the frame starts on the row right under
  // the field: top 100 and height 20 give bottom 119 and a frame at 120.
  move(rect.left(), rect.bottom() + 1);
}

void TFrame_FormulField::SetReadOnly(bool value) {
  FReadOnly = value;
  for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->setReadOnly(value);
}

bool TFrame_FormulField::UpdateValues() {
  LoadFieldValues();
  return true;
}

// Writes the controls back with change notices held off, then sends one notice if the frame was
// modified. The result is that of UpdateData; the notice goes out even when it is false, since
// sub-fields before the refused one may already be written.
bool TFrame_FormulField::StopEdit() {
  // The editor lets go of the frame right after asking it to stop.
  struct Release {
    // Runs on each way out, including an exception, and only after the manager has been used for
    // the last time here.
    TFrame_FormulField* frame;
    ~Release() { frame->ReleaseManager(); }
  } release{this};
  if (FEditManager == nullptr) return true;
  // One change notice for all the sub-fields written.
  FEditManager->NoChangeValue = true;
  // Cleared first, so that after UpdateData a non-null change field means that a sub-field really
  // changed.
  FEditManager->SetChangeField(nullptr);
  bool ok = false;
  try {
    ok = UpdateData();
  } catch (...) {
    // The manager outlives this call, so the flag must not stay raised when a write throws.
    FEditManager->NoChangeValue = false;
    throw;
  }
  FEditManager->NoChangeValue = false;
  if (FModified) {
    // With no sub-field reported as changed, the notice names the main field.
    if (FEditManager->ChangeField() == nullptr) FEditManager->SetChangeField(FField);
    FEditManager->DoChangeValue();
    FEditManager->SetChangeField(nullptr);
  }
  return ok;
}

TFrame_AutoField::TFrame_AutoField(QWidget* AOwner, TEditedField* AField, const QRect& R,
                                   TFormulEditManager* AEditManager)
    : TFrame_FormulField(AOwner, AField, R, AEditManager) {
  const TSubFieldCaptionBar bar = BuildSubFieldCaptionBar(
      this,
      AField != nullptr ? QStringLiteral("Podpola do poz. ") + AField->ExtSymbol() : QString());
  QVBoxLayout* layout = bar.Layout;
  l_Caption = bar.Caption;
  b_Close2 = bar.Close;
  Panel = new QScrollArea(this);
  Panel->setFrameShape(QFrame::NoFrame);
  // Tab goes from editor to editor and then out of the frame; the area
  // and its button are no stops of their own.
  Panel->setFocusPolicy(Qt::NoFocus);
  Panel2 = new QWidget;
  Panel2->setAutoFillBackground(true);
  // Panel2 was made without a parent; from here the scroll area owns it.
  Panel->setWidget(Panel2);
  // UpdateControls sets the size of Panel2 itself, and a resizable area would override it.
  Panel->setWidgetResizable(false);
  layout->addWidget(Panel, 1);
  b_Next = new QPushButton(QStringLiteral("Dalej >"), Panel2);
  b_Next->resize(51, 19);
  b_Next->setFocusPolicy(Qt::NoFocus);
  connect(b_Next, &QPushButton::clicked, this, [this] { NextClick(); });
  // The order matters: loading walks the list of controls that UpdateControls fills.
  UpdateControls();
  LoadFieldValues();
}

// Puts the sub-fields that take part in tabbing first and those marked NoTab or NoEdit last, each
// group in the field's own order. The flags run parallel to the result: for A, B with NoTab, and C
// it returns A, C, B with true, true, false.
std::vector<TEditedField*> TFrame_AutoField::SubFieldOrder(std::vector<bool>& tabStop) const {
  std::vector<TEditedField*> order;
  tabStop.clear();
  if (FField == nullptr) return order;
  std::vector<TEditedField*> outside;
  for (int i = 0; i < FField->SubFieldCount(); ++i) {
    TEditedField* sub = FField->GetSubField(i);
    if (sub->NoTab() || sub->NoEdit())
      outside.push_back(sub);
    else
      order.push_back(sub);
  }
  tabStop.assign(order.size(), true);
  for (TEditedField* sub : outside) {
    order.push_back(sub);
    tabStop.push_back(false);
  }
  return order;
}

// Lays the controls out from top to bottom and can be run again: controls already in the list are
// reused and only moved, new ones are created, and a tool bar whose sub-field has no buttons left
// is deleted. y is the top of the next control, bottom the lowest point reached.
void TFrame_AutoField::UpdateControls() {
  // A guarded pointer, because the focused widget may sit in a tool bar that is deleted below.
  QPointer<QWidget> focused = QApplication::focusWidget();
  std::vector<bool> tabStop;
  const std::vector<TEditedField*> order = SubFieldOrder(tabStop);
  int y = 10;
  int bottom = 0;
  const int width = std::max(FFieldRect.width(), 60);
  QWidget* previous = nullptr;
  for (std::size_t i = 0; i < order.size(); ++i) {
    TEditedField* sub = order[i];
    if (sub->DataType() == dt_Bits) continue;
    QWidget* control = nullptr;
    if (sub->DataType() == dt_Boolean) {
      auto* box = qobject_cast<QCheckBox*>(AddList.ControlByField(sub, kCheckClass));
      if (box == nullptr) {
        box = new QCheckBox(sub->Caption(), Panel2);
        AddList.Add(box, sub, -1, kCheckClass);
        // clicked comes only from the user's action, not from setChecked, so loading a value does
        // not mark the frame.
        connect(box, &QCheckBox::clicked, this, [this] { FModified = true; });
      }
      control = box;
    } else {
      if (!sub->Caption().isEmpty()) {
        auto* label = qobject_cast<QLabel*>(AddList.ControlByField(sub, kLabelClass));
        if (label == nullptr) {
          label = new QLabel(sub->Caption(), Panel2);
          AddList.Add(label, sub, -1, kLabelClass);
        }
        label->move(10, y);
        label->adjustSize();
        y += label->height() + 3;
      }
      auto* edit = qobject_cast<QLineEdit*>(AddList.ControlByField(sub, kEditClass));
      if (edit == nullptr) {
        edit = new QLineEdit(Panel2);
        AddList.Add(edit, sub, -1, kEditClass);
        // textEdited is likewise not sent by setText.
        connect(edit, &QLineEdit::textEdited, this, [this] { FModified = true; });
      }
      edit->resize(std::max(width, edit->height() * 4), edit->sizeHint().height());
      control = edit;
    }
    // GetSubField and NextClick recognise an editor by this prefix, and GetSubField takes the rest
    // of the name as the symbol.
    control->setObjectName(QStringLiteral("S_") + sub->Symbol());
    control->move(10, y);
    // An editor outside the tab order can still be clicked into. NextClick relies on StrongFocus
    // to tell the tab stops from the others.
    control->setFocusPolicy(tabStop[i] ? Qt::StrongFocus : Qt::ClickFocus);
    if (previous != nullptr && tabStop[i]) QWidget::setTabOrder(previous, control);
    if (tabStop[i]) previous = control;
    y += control->height() + 5;
    // The sub-field's own tool bar.
    const TToolbarButtons buttons =
        FEditManager != nullptr ? FEditManager->GetToolbarButtons(sub) : 0;
    auto* bar = qobject_cast<TFrame_FieldToolbar*>(AddList.ControlByField(sub, kBarClass));
    if (buttons != 0) {
      if (bar == nullptr) {
        bar = new TFrame_FieldToolbar(Panel2);
        // Listed right behind its editor; when the editor is the last entry, the index equals the
        // count and Add appends.
        AddList.Add(bar, sub, AddList.IndexOfControl(control) + 1, kBarClass);
        bar->SetOnButtonClick([this, sub](QObject* s, int index) {
          if (FEditManager != nullptr) FEditManager->ToolBarClick(s, index, sub);
        });
      }
      bar->setObjectName(QStringLiteral("T") + sub->Symbol());
      bar->SetEditControl(control);
      bar->SetField(sub);
      bar->SetButtons(buttons);
      // y already includes the gap of 5, so the bar sits 1 pixel under its editor: an editor at 10
      // with height 20 makes y 35 and puts the bar at 31.
      bar->move(control->x(), y - 4);
      bar->show();
      y += bar->height() + 1;
    } else if (bar != nullptr) {
      // The entry goes before the widget, so the list does not keep a deleted control.
      AddList.RemoveControl(bar);
      delete bar;
    }
    bottom = std::max(bottom, y);
  }
  b_Next->move(10, bottom + 3);
  // The content is at least 150 wide: a field 200 wide gives 220, while one of 60 or less gives
  // 150.
  Panel2->resize(std::max(width + 20, 150), b_Next->y() + b_Next->height() + 5);
  resize(Panel2->width() + 10, Panel2->height() + l_Caption->sizeHint().height() + 16);
  GivePopupMenuToEdits();
  if (focused) focused->setFocus();
}

// Returns the text box or the check box of the sub-field, never its label or tool bar; null when
// it has neither, as with dt_Bits.
QWidget* TFrame_AutoField::ControlOf(const TEditedField* sub) const {
  QWidget* c = AddList.ControlByField(sub, kEditClass);
  return c != nullptr ? c : AddList.ControlByField(sub, kCheckClass);
}

// Goes by the widget that has the keyboard focus; with the focus on a tool bar or elsewhere the
// result is null.
TEditedField* TFrame_AutoField::GetSubField() const {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || !focus->objectName().startsWith(QStringLiteral("S_")) ||
      FField == nullptr || FField->Document() == nullptr)
    return nullptr;
  return FField->Document()->FieldBySymbol(focus->objectName().mid(2), QString());
}

void TFrame_AutoField::LoadFieldValues() {
  for (int i = 0; i < AddList.Count(); ++i) {
    const TAddList::TRAddList& e = AddList.Controls(i);
    if (auto* edit = qobject_cast<QLineEdit*>(e.Control)) {
      const TDataType t = e.Field->DataType();
      // For these types the box shows the stored formula, so the user goes on editing the
      // expression and not its result. Without a formula it shows the value's text.
      const bool formula_kind =
          t == dt_Currency || t == dt_Percent || t == dt_Date || t == dt_Float;
      edit->setText(formula_kind && !e.Field->Formula().isEmpty() ? e.Field->Formula()
                                                                  : e.Field->ValueText());
      // A text longer than its box shows from its beginning, not its end;
      // in the box the user is typing into the caret stays where it was.
      if (!edit->hasFocus()) edit->setCursorPosition(0);
      edit->setModified(false);
    } else if (auto* box = qobject_cast<QCheckBox*>(e.Control)) {
      box->setChecked(e.Field->AsBoolean());
    }
  }
  FModified = false;
}

// Writes only what differs: text boxes the user has edited and check boxes that no longer match
// their field. Labels and tool bars in the list fit neither cast and are passed over.
bool TFrame_AutoField::UpdateData() {
  TFormulEditor* editor = FEditManager != nullptr ? FEditManager->Editor() : nullptr;
  if (editor == nullptr) return true;
  for (int i = 0; i < AddList.Count(); ++i) {
    const TAddList::TRAddList& e = AddList.Controls(i);
    if (auto* edit = qobject_cast<QLineEdit*>(e.Control)) {
      if (!edit->isModified()) continue;
      // A refusal ends the loop with this box still marked as modified, so it is tried again next
      // time; boxes before it are already written and unmarked.
      if (!editor->UpdateField(e.Field, QVariant(edit->text()), edit)) return false;
      edit->setModified(false);
      // Each changed sub-field replaces the one before, so the notice in StopEdit names the last.
      if (e.Field->Changed()) FEditManager->SetChangeField(e.Field);
    } else if (auto* box = qobject_cast<QCheckBox*>(e.Control)) {
      if (box->isChecked() == e.Field->AsBoolean()) continue;
      editor->UpdateField(e.Field, box->isChecked(), -1, box);
      if (e.Field->Changed()) FEditManager->SetChangeField(e.Field);
    }
  }
  return true;
}

void TFrame_AutoField::SetFocusField(TEditedField*) {
  QWidget* focus = QApplication::focusWidget();
  // Focus already inside the panel stays where the user put it.
  if (focus != nullptr && Panel2->isAncestorOf(focus)) return;
  TakeTabs();
  TEditedField* target = nullptr;
  // Takes the first sub-field that is not a result field, in the field's own order and not the tab
  // order. If it has no control or a disabled one, the frame itself gets the focus.
  for (int i = 0; FField != nullptr && i < FField->SubFieldCount() && target == nullptr; ++i)
    if (!FField->GetSubField(i)->IsResultField()) target = FField->GetSubField(i);
  QWidget* control = target != nullptr ? ControlOf(target) : nullptr;
  if (control != nullptr && control->isEnabled())
    control->setFocus(Qt::OtherFocusReason);
  else
    setFocus(Qt::OtherFocusReason);
}

void TFrame_AutoField::NextClick() {
  QWidget* last = nullptr;
  for (int i = 0; i < AddList.Count(); ++i) {
    QWidget* c = AddList.Controls(i).Control;
    if (c->objectName().startsWith(QStringLiteral("S_")) && c->isEnabled() &&
        c->isVisibleTo(this) && c->focusPolicy() == Qt::StrongFocus)
      last = c;
  }
  if (last != nullptr) last->setFocus();
  // Moving on is a Tab from the last editor.
  QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : last;
  if (target != nullptr) {
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // sendEvent delivers before it returns, which is why the event can live on the stack.
    QApplication::sendEvent(target, &tab);
  }
}

}  // namespace app
