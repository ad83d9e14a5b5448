#include "app/controls/toolbars/control_bar.h"

#include <QAbstractSpinBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHoverEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <map>

#include "app/framework/util/text/text_routines.h"

namespace app {

TControlBar::TControlBar(QWidget* parent) : QFrame(parent) {}

void TControlBar::SetAutoSize(bool value) {
  FAutoSize = value;
  if (value) AdjustSize();
}

QList<QWidget*> TControlBar::Controls() const {
  return findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

void TControlBar::SnapToRow(QWidget* control) {
  if (!FRowSnap || control == nullptr) return;
  const int row = qMax(0, qRound(double(control->y()) / (FRowSize + 2)));
  control->move(control->x(), row * (FRowSize + 2));
}

void TControlBar::AdjustSize() {
  int bottom = 0;
  for (QWidget* w : Controls())
    if (w->isVisibleTo(this)) bottom = qMax(bottom, w->geometry().bottom() + 1);
  if (bottom > 0) setFixedHeight(bottom + 2);
}

void TControlBar::contextMenuEvent(QContextMenuEvent* e) {
  if (FPopupMenu != nullptr) {
    FPopupMenu->popup(e->globalPos());
    e->accept();
    return;
  }
  QFrame::contextMenuEvent(e);
}

TOrvexToolBar::TOrvexToolBar(QWidget* parent) : QToolBar(parent) {
  setMovable(false);
  setFloatable(false);
  setMouseTracking(true);
}

void TOrvexToolBar::SetMouseSize(bool value) {
  FMouseSize = value;
  if (!value) unsetCursor();
}

void TOrvexToolBar::SetButtonHeight(int value) {
  FButtonHeight = value;
  for (QToolButton* b : findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
    b->setMinimumHeight(value);
}

bool TOrvexToolBar::CanMouseSize() const {
  return FMouseSize && qobject_cast<TControlBar*>(parentWidget()) != nullptr;
}

bool TOrvexToolBar::NearRight(const QPoint& p) const {
  return p.x() >= width() - 2 && p.x() <= width() + 2;
}

bool TOrvexToolBar::NearBottom(const QPoint& p) const {
  return FMouseHeightSize && FWrapable && !FAutoSize && p.y() >= height() - 1 &&
         p.y() <= height() + 2;
}

bool TOrvexToolBar::event(QEvent* e) {
  // The tool bar's own hover handling would take the resize cursor away.
  if (e->type() == QEvent::HoverMove && CanMouseSize()) {
    const QPoint p = static_cast<QHoverEvent*>(e)->position().toPoint();
    if (IsMouseDownRight || IsMouseDownBottom || NearRight(p) || NearBottom(p)) return true;
  }
  return QToolBar::event(e);
}

void TOrvexToolBar::mouseMoveEvent(QMouseEvent* e) {
  QToolBar::mouseMoveEvent(e);
  if (!CanMouseSize()) return;
  const QPoint p = e->position().toPoint();
  if (IsMouseDownRight || IsMouseDownBottom) {
    const QPoint screen = e->globalPosition().toPoint();
    if (IsMouseDownRight) resize(screen.x() + OrgWidth - MouseDownPoint.x(), height());
    if (IsMouseDownBottom) resize(width(), screen.y() + OrgHeight - MouseDownPoint.y());
    return;
  }
  const bool right = NearRight(p);
  const bool bottom = NearBottom(p);
  if (right || bottom) {
    setCursor(right && bottom ? Qt::SizeFDiagCursor
              : right         ? Qt::SizeHorCursor
                              : Qt::SizeVerCursor);
    if (!FCaptured) {
      grabMouse();
      FCaptured = true;
    }
  } else {
    unsetCursor();
    if (FCaptured) {
      releaseMouse();
      FCaptured = false;
    }
  }
}

void TOrvexToolBar::mousePressEvent(QMouseEvent* e) {
  QToolBar::mousePressEvent(e);
  if (!CanMouseSize()) return;
  const QPoint p = e->position().toPoint();
  IsMouseDownRight = NearRight(p);
  IsMouseDownBottom = NearBottom(p);
  OrgWidth = width();
  OrgHeight = height();
  MouseDownPoint = e->globalPosition().toPoint();
}

void TOrvexToolBar::mouseReleaseEvent(QMouseEvent* e) {
  QToolBar::mouseReleaseEvent(e);
  IsMouseDownRight = false;
  IsMouseDownBottom = false;
}

namespace {

// The lowest bottom of a control's own controls, leaving out those that
// reach far below it (hidden parts parked out of sight).
int ContentHeight(QWidget* child) {
  const int limit = (child->height() / 3) * 2 + child->height();
  int h = 0;
  for (QWidget* w : child->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (w->isWindow()) continue;
    const int bottom = w->y() + w->height();
    if (bottom < limit) h = qMax(h, bottom);
  }
  return h;
}

void AdjustInnerControls(QWidget* control) {
  bool labelOrUpDown = false;
  for (QWidget* w : control->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    w->setMaximumHeight(QWIDGETSIZE_MAX);
    if (auto* label = qobject_cast<QLabel*>(w)) {
      label->adjustSize();
      labelOrUpDown = true;
    } else if (qobject_cast<QAbstractSpinBox*>(w) != nullptr) {
      labelOrUpDown = true;
    }
  }
  if (auto* bar = qobject_cast<TOrvexToolBar*>(control); bar != nullptr && labelOrUpDown) {
    bar->SetButtonHeight(bar->height() - 3);
    QResizeEvent e(bar->size(), bar->size());
    QCoreApplication::sendEvent(bar, &e);
  }
}

}  // namespace

void ArrangeControlBarRows(TControlBar* bar) {
  if (bar == nullptr) return;
  const bool snap = bar->RowSnap();
  bar->SetRowSnap(false);
  struct Restore {
    TControlBar* bar;
    bool snap;
    ~Restore() { bar->SetRowSnap(snap); }
  } restore{bar, snap};

  int H = 0;
  const QList<QWidget*> controls = bar->Controls();
  for (QWidget* c : controls) H = qMax(H, ContentHeight(c));
  std::multimap<QString, QWidget*> keys;
  const double rowPitch = bar->RowSize() + 2;
  for (QWidget* c : controls) {
    // Halves go to the even row, as the rounding of the platform did.
    const long row = std::lrint((c->y() - 2) / rowPitch);
    keys.emplace(ZeroPad(QString::number(row), 4) + u'/' + ZeroPad(QString::number(c->x()), 4), c);
  }
  bar->SetRowSize(H + 4);
  for (const auto& [key, c] : keys) {
    c->setMinimumHeight(H);
    c->setMaximumHeight(H);
    c->resize(c->width(), H);
    AdjustInnerControls(c);
    const int row = key.left(4).toInt();
    c->move(c->x(), row * bar->RowSize() + row * 2);
  }
}

}  // namespace app
