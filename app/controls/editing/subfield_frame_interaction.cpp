// What the floating sub-field frame does beyond its controls: it keeps
// inside its parent, is dragged by its border or caption, carries the
// edited sub-field's tool bar, and takes Enter pressed inside it.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <algorithm>

#include "app/controls/editing/field_toolbar.h"
#include "app/controls/editing/formul_edit_manager.h"
#include "app/controls/editing/subfield_frame.h"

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

void TFrame_FormulField::AttachKeyFilter() { FKeyFilter = std::make_unique<TFrameKeyFilter>(this); }

TFrame_FormulField::~TFrame_FormulField() {
  FKeyFilter.reset();
  delete FToolBar.data();
}

bool TFrame_FormulField::AppKey(QObject* watched, QKeyEvent* key) {
  auto* target = qobject_cast<QWidget*>(watched);
  const bool inside = target != nullptr && (target == this || isAncestorOf(target));
  if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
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
