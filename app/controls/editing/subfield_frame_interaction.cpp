// What the floating sub-field frame does beyond its controls: it keeps
// inside its parent, is dragged by its border or caption, carries the
// edited sub-field's tool bar, takes Enter and Esc pressed inside it, and
// hands Tab back to the edit manager once Tab has left its controls.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <algorithm>

#include "app/controls/editing/field_toolbar.h"
#include "app/controls/editing/formul_edit_manager.h"
#include "app/controls/editing/subfield_frame.h"
#include "app/framework/windows/window_message.h"

namespace app {
namespace {

// Hands the program's key presses to the frame before the focused control
// sees them.
class TFrameKeyFilter : public QObject {
 public:
  explicit TFrameKeyFilter(TFrame_FormulField* frame) : frame_(frame) {
    qApp->installEventFilter(this);
  }
  ~TFrameKeyFilter() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    // A key travels up the parents while nobody takes it: act once.
    if (watched != QApplication::focusWidget()) return false;
    return frame_->AppKey(watched, static_cast<QKeyEvent*>(event));
  }

 private:
  TFrame_FormulField* frame_;
};

}  // namespace

void TFrame_FormulField::AttachKeyFilter() {
  FKeyFilter = std::make_unique<TFrameKeyFilter>(this);
  FFocusConnection =
      connect(qApp, &QApplication::focusChanged, this, &TFrame_FormulField::FocusChanged);
}

TFrame_FormulField::~TFrame_FormulField() {
  ReleaseManager();
  delete FToolBar.data();
}

void TFrame_FormulField::ReleaseManager() {
  if (FReleased) return;
  FReleased = true;
  FKeyFilter.reset();
  QObject::disconnect(FFocusConnection);
  DebugFocus = false;
  // A Tab posted again for the manager must not move the focus of
  // whatever is edited next.
  if (LastMsg.Window != nullptr)
    QCoreApplication::removePostedEvents(LastMsg.Window, QEvent::KeyPress);
  QCoreApplication::removePostedEvents(this, QEvent::KeyPress);
  if (FManagerRef != nullptr) FManagerRef->Tabs = SaveTabs;
}

void TFrame_FormulField::FocusChanged(QWidget* old, QWidget* now) {
  if (!DebugFocus || old == nullptr) return;
  const bool was_inside = old == this || isAncestorOf(old);
  const bool is_inside = now != nullptr && (now == this || isAncestorOf(now));
  if (was_inside && !is_inside) FrameExit();
}

void TFrame_FormulField::FrameExit() {
  FKeyFilter.reset();
  show();
  // The key goes back where it was pressed, so the focus goes there too.
  QWidget* back = LastMsg.Window != nullptr && isAncestorOf(LastMsg.Window)
                      ? LastMsg.Window.data()
                      : static_cast<QWidget*>(this);
  back->setFocus(Qt::OtherFocusReason);
  if (FEditManager != nullptr) FEditManager->Tabs = SaveTabs;
  QCoreApplication::postEvent(
      back, new QKeyEvent(QEvent::KeyPress, LastMsg.Key, LastMsg.Modifiers, LastMsg.Text));
  DebugFocus = false;
}

namespace {

const char* const kEditPopupName = "FramePopupMenu";

// The context menu an edit box shows in place of its own.
class TEditPopup : public QObject {
 public:
  explicit TEditPopup(QLineEdit* edit) : QObject(edit) {
    setObjectName(QString::fromLatin1(kEditPopupName));
    connect(edit, &QWidget::customContextMenuRequested, this, [this, edit](const QPoint& at) {
      if (Menu != nullptr) Menu->popup(edit->mapToGlobal(at));
    });
  }
  QPointer<QMenu> Menu;
};

}  // namespace

void TFrame_FormulField::GivePopupMenuToEdits() {
  for (QLineEdit* edit : findChildren<QLineEdit*>()) {
    // The edit part of a combo or spin box is no edit box of its own.
    QWidget* parent = edit->parentWidget();
    if (qobject_cast<QComboBox*>(parent) != nullptr ||
        qobject_cast<QAbstractSpinBox*>(parent) != nullptr)
      continue;
    auto* popup = static_cast<TEditPopup*>(
        edit->findChild<QObject*>(QString::fromLatin1(kEditPopupName), Qt::FindDirectChildrenOnly));
    if (popup == nullptr && FPopupMenu == nullptr) continue;
    if (popup == nullptr) popup = new TEditPopup(edit);
    popup->Menu = FPopupMenu;
    edit->setContextMenuPolicy(FPopupMenu != nullptr ? Qt::CustomContextMenu
                                                     : Qt::DefaultContextMenu);
  }
}

bool TFrame_FormulField::AppKey(QObject* watched, QKeyEvent* key) {
  auto* target = qobject_cast<QWidget*>(watched);
  const bool within = target != nullptr && target != this && isAncestorOf(target);
  const bool inside = within || target == this;
  if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
    // The focus follows the frame's own tab order; should it leave the
    // frame, FrameExit hands the key to the manager.
    if (isVisible() && within) {
      DebugFocus = true;
      LastMsg = TKeptKey{target, key->key(), key->modifiers(), key->text()};
      PostWindowMessage(this, WM_USER + 1, 2);
    }
    return false;
  }
  if (key->key() == Qt::Key_Escape) {
    if (!within) return false;
    // Meant for the editor's own window, where the manager ends the
    // editing; the control would keep it.
    QCoreApplication::postEvent(
        this, new QKeyEvent(QEvent::KeyPress, key->key(), key->modifiers(), key->text()));
    return true;
  }
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
  if (FEditManager != nullptr && FEditManager->EnterTab && !FEditManager->MultiLine() && within &&
      !(key->modifiers() & Qt::ControlModifier)) {
    // Enter moves on as Tab does, and Tab is the frame's while it edits.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, key->modifiers() & Qt::ShiftModifier);
    QCoreApplication::sendEvent(target, &tab);
    return true;
  }
  if (FEditManager == nullptr || FEditManager->EnterTab || FEditManager->MultiLine() || !inside)
    return false;
  // An open list takes its Enter first: it closes with the item chosen.
  if (auto* combo = qobject_cast<QComboBox*>(target);
      combo != nullptr && combo->view() != nullptr && combo->view()->isVisible())
    return false;
  CommitCurrentControl();
  return true;
}

bool TFrame_FormulField::UpdateToolbar() {
  DoUpdateToolbar();
  return true;
}

void TFrame_FormulField::DoUpdateToolbar() {
  if (FEditManager == nullptr) return;
  GivePopupMenuToEdits();
  TEditedField* sub = EditedSubField();
  const TToolbarButtons buttons = FEditManager->GetToolbarButtons(sub != nullptr ? sub : FField);
  if (buttons == 0) {
    delete FToolBar.data();
    return;
  }
  QWidget* parent = parentWidget();
  if (parent == nullptr) return;
  if (FToolBar == nullptr) {
    FToolBar = new TFrame_FieldToolbar(parent);
    FToolBar->setFocusPolicy(Qt::NoFocus);
    FToolBar->SetOnButtonClick([this](QObject* sender, int index) {
      if (FEditManager != nullptr)
        FEditManager->ToolBarClick(sender, index,
                                   EditedSubField() != nullptr ? EditedSubField() : FField);
    });
  } else if (FToolBar->parentWidget() != parent) {
    FToolBar->setParent(parent);
  }
  QWidget* focus = QApplication::focusWidget();
  FToolBar->SetEditControl(focus != nullptr && isAncestorOf(focus) ? focus : this);
  FToolBar->SetField(sub != nullptr ? sub : FField);
  FToolBar->SetButtons(buttons);
  FToolBar->move(x() + 40, y() + height() - FToolBar->height() - 1);
  FToolBar->raise();
  FToolBar->setVisible(isVisible());
}

void TFrame_FormulField::KeepInsideParent() {
  QWidget* parent = parentWidget();
  if (parent == nullptr || FKeepingInside) return;
  int left = x();
  int top = y();
  if (left + width() > parent->width()) left = parent->width() - width();
  if (top + height() > parent->height()) top = parent->height() - height();
  left = std::max(left, 0);
  top = std::max(top, 0);
  if (left == x() && top == y()) return;
  FKeepingInside = true;
  move(left, top);
  FKeepingInside = false;
}

void TFrame_FormulField::moveEvent(QMoveEvent* event) {
  QFrame::moveEvent(event);
  KeepInsideParent();
  DoUpdateToolbar();
}

void TFrame_FormulField::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  KeepInsideParent();
  DoUpdateToolbar();
}

void TFrame_FormulField::mousePressEvent(QMouseEvent* event) {
  // Only the border and the caption drag; a click on the editing area or
  // on a label there does nothing.
  QWidget* at = childAt(event->position().toPoint());
  const bool handle =
      at == nullptr || (qobject_cast<QLabel*>(at) != nullptr && at->parentWidget() == this);
  if (event->button() != Qt::LeftButton || !handle) return QFrame::mousePressEvent(event);
  FMouseDown = true;
  FMousePoint = event->globalPosition().toPoint();
  event->accept();
}

void TFrame_FormulField::mouseMoveEvent(QMouseEvent* event) {
  if (!FMouseDown) return QFrame::mouseMoveEvent(event);
  const QPoint now = event->globalPosition().toPoint();
  move(pos() + (now - FMousePoint));
  FMousePoint = now;
  event->accept();
}

void TFrame_FormulField::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) FMouseDown = false;
  QFrame::mouseReleaseEvent(event);
}

}  // namespace app
