/*
 * One event filter, one timer and one label serve all attached controls. The text travels with the
 * control as a dynamic property and is read when the balloon shows, so attaching again replaces
 * it. FPending links the mouse events to the timer.
 */
#include "app/layout/print/balloon_hint.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

namespace app {
namespace {
const char kBalloonText[] = "balloonText";
}

TBalloonHint::TBalloonHint() {
  FTimer.setSingleShot(true);
  FTimer.setInterval(kHintPause);
  QObject::connect(&FTimer, &QTimer::timeout, this, [this] { Tick(); });
}

TBalloonHint::~TBalloonHint() = default;

void TBalloonHint::Attach(QWidget* Control, const QString& Text) {
  Control->setProperty(kBalloonText, Text);
  Control->setAttribute(Qt::WA_Hover);
  Control->installEventFilter(this);
}

bool TBalloonHint::eventFilter(QObject* Watched, QEvent* Event) {
  auto* control = qobject_cast<QWidget*>(Watched);
  if (control != nullptr) {
    if (Event->type() == QEvent::Enter) {
      FPending = control;
      // Starting again restarts the pause. Once another control is pending, a late Leave from the
      // previous one no longer matches FPending and is ignored.
      FTimer.start();
    } else if (Event->type() == QEvent::Leave && FPending == control) {
      FTimer.stop();
      FPending.clear();
      Hide();
    }
  }
  return QObject::eventFilter(Watched, Event);
}

void TBalloonHint::Tick() {
  FTimer.stop();
  // The QPointer is null if the control was destroyed during the pause.
  if (!FPending) return;
  if (!FBalloon) {
    FBalloon = std::make_unique<QLabel>();
    FBalloon->setWindowFlags(Qt::ToolTip);
    FBalloon->setMargin(6);
    FBalloon->setStyleSheet(
        QStringLiteral("background-color: #ffffe1; color: black; border: 1px solid gray;"));
  }
  FBalloon->setText(FPending->property(kBalloonText).toString());
  FBalloon->adjustSize();
  // Below the middle of the control: 20 by 16 pixels gives the local point (10, 16).
  FBalloon->move(FPending->mapToGlobal(QPoint(FPending->width() / 2, FPending->height())));
  FBalloon->show();
}

void TBalloonHint::Hide() {
  if (FBalloon) FBalloon->hide();
}

bool TBalloonHint::IsShown() const { return FBalloon && FBalloon->isVisible(); }

QString TBalloonHint::ShownText() const { return IsShown() ? FBalloon->text() : QString(); }

}  // namespace app
