#include "app/controls/floating/universal_form.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

#include "app/framework/windows/window_message.h"

namespace app {

namespace {

// Where the window stands when neither the cursor nor a stored position
// places it.
constexpr int kDesignLeft = 449;
constexpr int kDesignTop = 298;

}  // namespace

TForm_UniversalForm::TForm_UniversalForm(QWidget* AOwner)
    : TOrvexForm(AOwner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowCloseButtonHint) {
  resize(351, 263);
  move(kDesignLeft, kDesignTop);
  NoExpose = true;
}

void TForm_UniversalForm::resizeEvent(QResizeEvent* e) {
  TOrvexForm::resizeEvent(e);
  if (OnResized) OnResized();
}

void TForm_UniversalForm::closeEvent(QCloseEvent* e) {
  TOrvexForm::closeEvent(e);
  if (!e->isAccepted()) return;
  // Closed by the user, the window frees itself.
  std::function<void()> closed = std::move(OnClosedByUser);
  OnClosedByUser = nullptr;
  OnResized = nullptr;
  if (closed) closed();
  deleteLater();
}

void TForm_UniversalForm::customEvent(QEvent* e) {
  const TWindowMessageEvent* m = AsWindowMessage(e);
  if (m == nullptr || m->Msg() != WM_SHOWUNIVERSALFORM) {
    TOrvexForm::customEvent(e);
    return;
  }
  if (FFocusedControl == nullptr || FFirstNoActivate) {
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    show();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
  } else {
    show();
    activateWindow();
    if (FFocusedControl != nullptr && FFocusedControl->isVisible()) FFocusedControl->setFocus();
  }
  FFirstNoActivate = false;
}

TUniversalForm::TUniversalForm(QObject* AOwner) : QObject(AOwner) {}

TUniversalForm::~TUniversalForm() {
  if (FForm != nullptr) {
    FActive = false;
    Deactivate();
  }
}

void TUniversalForm::SetActive(bool value) {
  if (value == FActive) return;
  FActive = value;
  if (value)
    Activate();
  else
    Deactivate();
}

void TUniversalForm::SetChildControl(QWidget* value) {
  if (value == FChildControl) return;
  const bool was = FActive;
  if (was) SetActive(false);
  FChildControl = value;
  if (value != nullptr)
    connect(value, &QObject::destroyed, this, &TUniversalForm::ChildDestroyed,
            Qt::UniqueConnection);
  SetActive(was);
}

void TUniversalForm::SetParent(QWidget* value) {
  if (value == FParent) return;
  const bool was = FActive;
  if (was) SetActive(false);
  FParent = value;
  SetActive(was);
}

void TUniversalForm::SetCaption(const QString& value) {
  FCaption = value;
  if (FForm != nullptr) FForm->setWindowTitle(value);
}

void TUniversalForm::SetShowByCursor(bool value) {
  FShowByCursor = value;
  if (value) FUsePosition = false;
}

void TUniversalForm::SetUsePosition(bool value) {
  FUsePosition = value;
  if (value) FShowByCursor = false;
}

int TUniversalForm::FormLeft() {
  if (FForm != nullptr) FFormLeft = FForm->x();
  return FFormLeft;
}

int TUniversalForm::FormTop() {
  if (FForm != nullptr) FFormTop = FForm->y();
  return FFormTop;
}

int TUniversalForm::FormWidth() {
  if (FForm != nullptr) FFormWidth = FForm->width();
  return FFormWidth;
}

int TUniversalForm::FormHeight() {
  if (FForm != nullptr) FFormHeight = FForm->height();
  return FFormHeight;
}

void TUniversalForm::SetFormLeft(int value) {
  FFormLeft = value;
  if (FForm != nullptr && FUsePosition) FForm->move(value, FForm->y());
}

void TUniversalForm::SetFormTop(int value) {
  FFormTop = value;
  if (FForm != nullptr && FUsePosition) FForm->move(FForm->x(), value);
}

void TUniversalForm::SetFormWidth(int value) {
  FFormWidth = value;
  if (FForm != nullptr && FUsePosition) FForm->resize(value, FForm->height());
}

void TUniversalForm::SetFormHeight(int value) {
  FFormHeight = value;
  if (FForm != nullptr && FUsePosition) FForm->resize(FForm->width(), value);
}

bool TUniversalForm::Visible() const { return FForm != nullptr ? FForm->isVisible() : FVisible; }

void TUniversalForm::SetVisible(bool value) {
  FVisible = value;
  if (FForm != nullptr) FForm->setVisible(value);
}

void TUniversalForm::SetAutoSize(bool value) {
  FAutoSize = value;
  if (FForm != nullptr && value && FChildControl != nullptr) FForm->resize(FChildControl->size());
}

int TUniversalForm::CurrentMonitorNum() const {
  if (FForm == nullptr) return 0;
  const QList<QScreen*> screens = QGuiApplication::screens();
  const int n = static_cast<int>(screens.indexOf(FForm->screen()));
  return n < 0 ? 0 : n;
}

QRect TUniversalForm::ScreenRect() const {
  QScreen* screen = FForm != nullptr ? FForm->screen() : QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry() : QRect(0, 0, 1024, 768);
}

void TUniversalForm::Activate() {
  if (FChildControl == nullptr) return;
  if (FForm != nullptr) Deactivate();
  QWidget* owner = FPopup && FParent != nullptr ? FParent->window() : nullptr;
  FForm = new TForm_UniversalForm(owner);
  if (OnCreateForm) OnCreateForm(this);
  if (FForm == nullptr) {
    FActive = false;
    return;
  }
  if (FParent != nullptr && !FPopup) {
    FForm->setParent(FParent, Qt::Widget);
  }
  FForm->setWindowTitle(FCaption);
  FForm->OnClosedByUser = [this] { FormClosedByUser(); };
  FForm->SetFocusedControl(FFocusedControl);

  QWidget* child = FChildControl;
  FChildVisibleOrg = child->isVisibleTo(child->parentWidget());
  child->hide();
  ParentOrg = child->parentWidget();
  FLayoutIndexOrg = -1;
  if (ParentOrg != nullptr)
    if (auto* box = qobject_cast<QBoxLayout*>(ParentOrg->layout()))
      FLayoutIndexOrg = box->indexOf(child);
  const QRect bounds = child->geometry();
  FBoundRectOrg = {bounds.left(), bounds.top(), bounds.left() + bounds.width(),
                   bounds.top() + bounds.height()};
  child->setParent(FForm);
  FForm->resize(child->size());
  child->move(0, 0);

  if (FShowByCursor) {
    QPoint p = QCursor::pos();
    p.setY(qMax(0, p.y() - FForm->height()));
    if (FParent == nullptr || FPopup) {
      const QRect screen = ScreenRect();
      if (p.x() + FForm->width() > screen.right() + 1) p.setX(screen.width() - FForm->width());
      if (p.y() + FForm->height() > screen.bottom() + 1) p.setY(screen.height() - FForm->height());
    } else {
      p = FParent->mapFromGlobal(p);
      if (p.x() + FForm->width() > FParent->width()) p.setX(FParent->width() - FForm->width());
      if (p.y() + FForm->height() > FParent->height()) p.setY(FParent->height() - FForm->height());
    }
    FForm->move(p);
  } else if (FUsePosition) {
    FForm->move(FFormLeft, FFormTop);
    FForm->resize(FFormWidth != 0 ? FFormWidth : FForm->width(),
                  FFormHeight != 0 ? FFormHeight : FForm->height());
    child->resize(FForm->size());
    const QSize minimum = child->minimumSize();
    child->resize(child->size().expandedTo(minimum));
    FForm->resize(child->size());
  }
  FForm->OnResized = [this] {
    if (FForm != nullptr && FChildControl != nullptr && FChildControl->parentWidget() == FForm)
      FChildControl->setGeometry(FForm->rect());
  };
  child->show();
  if (FVisible) PostWindowMessage(FForm, WM_SHOWUNIVERSALFORM);
  ControlFormPosition();
}

void TUniversalForm::Deactivate() {
  TForm_UniversalForm* form = FForm;
  if (form != nullptr) {
    form->hide();
    form->OnResized = nullptr;
  }
  if (FChildControl != nullptr) {
    QWidget* child = FChildControl;
    child->hide();
    if (ParentOrg != nullptr) {
      child->setParent(ParentOrg);
      if (FLayoutIndexOrg >= 0)
        if (auto* box = qobject_cast<QBoxLayout*>(ParentOrg->layout()))
          box->insertWidget(FLayoutIndexOrg, child);
      child->setGeometry(FBoundRectOrg.left, FBoundRectOrg.top,
                         FBoundRectOrg.right - FBoundRectOrg.left,
                         FBoundRectOrg.bottom - FBoundRectOrg.top);
      child->setVisible(FChildVisibleOrg);
    }
  }
  if (form != nullptr) {
    form->OnClosedByUser = nullptr;
    FForm = nullptr;
    delete form;
  }
  ControlFormPosition();
}

void TUniversalForm::FormClosedByUser() {
  TForm_UniversalForm* dying = FForm;
  FForm = nullptr;
  FActive = false;
  Deactivate();
  FForm = dying;
  if (OnDestroyForm) OnDestroyForm(this);
  FForm = nullptr;
}

void TUniversalForm::ChildDestroyed() {
  // A child that goes is not moved back.
  FChildControl = nullptr;
}

void TUniversalForm::ActiveForm() {
  if (FForm != nullptr && FForm->isVisible()) {
    FForm->raise();
    FForm->activateWindow();
  }
}

void TUniversalForm::SetFocus() {
  if (FFocusedControl != nullptr && FChildControl != nullptr && FChildControl->isVisible())
    FFocusedControl->setFocus();
}

void TUniversalForm::ControlFormPosition() {
  if (!FDebugPosition || FForm == nullptr) return;
  const QRect screen = ScreenRect();
  QPoint p = FForm->pos();
  if (p.y() + FForm->height() > screen.height()) p.setY(screen.height() - FForm->height());
  if (p.x() < 0) p.setX(0);
  if (p.x() + FForm->width() > screen.width()) p.setX(screen.width() - FForm->width());
  if (p.y() < 0) p.setY(0);
  if (p != FForm->pos()) FForm->move(p);
}

}  // namespace app
