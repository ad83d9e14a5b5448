#include "app/framework/util/dialogs/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace app {
namespace {

int depth = 0;

bool HasGui() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

void BeginWaitCursor() {
  // The cursor in force before is kept by Qt's override-cursor stack.
  if (depth == 0 && HasGui()) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  ++depth;
}

void EndWaitCursor() {
  if (depth == 0) return;
  --depth;
  if (depth == 0 && HasGui()) QGuiApplication::restoreOverrideCursor();
}

int WaitCursorDepth() { return depth; }

}  // namespace app
