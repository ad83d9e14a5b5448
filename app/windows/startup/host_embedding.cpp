/*
 * Holds the host settings and the bridge that joins a program window to a host window, both in
 * function-local statics made on first use. The two mode switches are plain stored flags, while
 * the parent handed over is consumed by the first take. Embedding goes through whichever bridge is
 * installed, the platform's own by default.
 */
#include "app/windows/startup/host_embedding.h"

#include <QWindow>

#include "shared/exception.h"

namespace app {

namespace {

struct THostState {
  bool Embedding = false;
  bool Library = false;
  THostParentWindow Parent;
};

THostState& State() {
  static THostState state;
  return state;
}

// The platform's way: a widget of this process is joined as a widget; any
// other window through a foreign window of the platform.
class TPlatformBridge : public THostWindowBridge {
 public:
  void Embed(QWidget& window, WId parent, bool child) override {
    if (QWidget* host = QWidget::find(parent); host != nullptr) {
      // Qt::Widget makes it an embedded child; adding Qt::Window keeps it a separate window owned
      // by the host widget.
      window.setParent(host, child ? Qt::Widget : window.windowFlags() | Qt::Window);
      return;
    }
    QWindow* foreign = QWindow::fromWinId(parent);
    if (foreign == nullptr) throw vaxo::Exception("Nie można osadzić okna w oknie programu.");
    foreign->setParent(nullptr);
    // The foreign window lives as long as the program's window that uses it.
    QObject::connect(&window, &QObject::destroyed, foreign, &QObject::deleteLater);
    // Changing flags can recreate the native window, so they come first; winId() then forces the
    // handle that windowHandle() returns.
    if (child) window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.winId();
    QWindow* own = window.windowHandle();
    if (own == nullptr) throw vaxo::Exception("Nie można osadzić okna w oknie programu.");
    if (child)
      own->setParent(foreign);
    else
      own->setTransientParent(foreign);
  }
};

std::unique_ptr<THostWindowBridge>& Bridge() {
  static std::unique_ptr<THostWindowBridge> bridge = std::make_unique<TPlatformBridge>();
  return bridge;
}

}  // namespace

bool EmbeddingMode() { return State().Embedding; }
void SetEmbeddingMode(bool on) { State().Embedding = on; }

bool LibraryMode() { return State().Library; }
void SetLibraryMode(bool on) { State().Library = on; }

void SetHostParentWindow(WId window, bool child) { State().Parent = {window, child}; }

// Reading clears the slot, so a second call without a new SetHostParentWindow returns {0, false}.
THostParentWindow TakeHostParentWindow() {
  const THostParentWindow p = State().Parent;
  State().Parent = {};
  return p;
}

THostWindowBridge& HostWindowBridge() { return *Bridge(); }

// The slot never stays empty, since null installs a fresh TPlatformBridge, so HostWindowBridge()
// dereferences it unchecked. The caller owns the returned bridge.
std::unique_ptr<THostWindowBridge> SetHostWindowBridge(std::unique_ptr<THostWindowBridge> bridge) {
  std::unique_ptr<THostWindowBridge> old = std::move(Bridge());
  Bridge() = bridge ? std::move(bridge) : std::make_unique<TPlatformBridge>();
  return old;
}

}  // namespace app
