#include "app/framework/windows/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace app {
namespace {

// The property remembers that a window was fitted with its real frame, so
// that a window the user moves or enlarges later is left as he puts it.
constexpr char kFittedWithFrame[] = "vaxoFittedWithFrame";

bool IsFittedWindow(const QWidget& w) {
  if (!w.isWindow()) return false;
  const Qt::WindowType type = w.windowType();
  return type == Qt::Window || type == Qt::Dialog;
}

QMargins FrameMargins(const QWidget& w) {
  const QRect frame = w.frameGeometry();
  const QRect inner = w.geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

void FitToItsScreen(QWidget& w) {
  QScreen* screen = w.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  FitWindowInto(w, screen->availableGeometry());
}

class TScreenFit : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize)
      return QObject::eventFilter(watched, event);
    auto* w = qobject_cast<QWidget*>(watched);
    if (w == nullptr || !IsFittedWindow(*w) || w->isMaximized() || w->isFullScreen())
      return QObject::eventFilter(watched, event);
    if (type == QEvent::Show) {
      FitToItsScreen(*w);
      // A window's own handlers of its showing (a restored placement) run
      // after this filter: what they chose is fitted as well.
      FitLater(w);
    } else if (w->isVisible() && !w->property(kFittedWithFrame).toBool() &&
               !FrameMargins(*w).isNull()) {
      // The frame's size is known only once the window manager decorated
      // the window; fit once more with it, later moves are the user's.
      w->setProperty(kFittedWithFrame, true);
      FitLater(w);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void FitLater(QWidget* w) {
    QMetaObject::invokeMethod(
        this,
        [later = QPointer<QWidget>(w)] {
          if (later && later->isVisible() && !later->isMaximized() && !later->isFullScreen())
            FitToItsScreen(*later);
        },
        Qt::QueuedConnection);
  }
};

}  // namespace

void FitWindowInto(QWidget& window, const QRect& area) {
  const QMargins frame = FrameMargins(window);
  const QSize room = area.size().shrunkBy(frame);
  const QSize fitted = window.size().boundedTo(room).expandedTo(window.minimumSize());
  if (fitted != window.size()) window.resize(fitted);
  QRect outer = window.frameGeometry();
  outer.setSize(fitted.grownBy(frame));
  QPoint place = outer.topLeft();
  place.setX(std::max(area.left(), std::min(place.x(), area.right() + 1 - outer.width())));
  place.setY(std::max(area.top(), std::min(place.y(), area.bottom() + 1 - outer.height())));
  if (place != outer.topLeft()) window.move(place);
}

QObject* InstallScreenFit(QCoreApplication& application) {
  auto* fit = new TScreenFit(&application);
  application.installEventFilter(fit);
  return fit;
}

}  // namespace app
