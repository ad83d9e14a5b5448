#pragma once
// The program inside a host. A host that loads the program as a library
// switches on the embedding mode before the program makes its windows, and
// may hand over, for the next document window only, a native window of its
// own to hold that window: as a child filling a part of the host's window,
// or as a window of its own that the host's window owns. The joining of a
// Qt window to a native one is one small layer that tests replace by a
// stand-in host.
#include <QWidget>
#include <memory>

namespace app {

// The program runs inside a host that made its windows: the command line is
// not read and the program does not end on its own.
bool EmbeddingMode();
void SetEmbeddingMode(bool on);

// The program was loaded as a library by a host rather than started by its
// own launcher: its windows take the host's parent window and keep the
// border the host gave them.
bool LibraryMode();
void SetLibraryMode(bool on);

// What the host handed over for the next window.
struct THostParentWindow {
  WId Window = 0;      // 0: none
  bool Child = false;  // the window is a child of the host's window
};
// The host's window creation: the parent of the next document window.
void SetHostParentWindow(WId window, bool child);
// The handed-over parent, cleared: it is used once.
THostParentWindow TakeHostParentWindow();

// Joins a window of the program to a native window of the host.
class THostWindowBridge {
 public:
  virtual ~THostWindowBridge() = default;
  // Puts `window` into the host's window `parent`: as its child, or as a
  // top-level window that `parent` owns. Throws when the host's window
  // cannot be reached.
  virtual void Embed(QWidget& window, WId parent, bool child) = 0;
};

// The bridge in use: a window of this process found by its id is joined
// directly, any other native window through the platform's foreign
// windows.
THostWindowBridge& HostWindowBridge();
// Replaces the bridge (nil: back to the platform's); returns the old one.
std::unique_ptr<THostWindowBridge> SetHostWindowBridge(std::unique_ptr<THostWindowBridge> bridge);

}  // namespace app
