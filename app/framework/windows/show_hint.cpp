#include "app/framework/windows/show_hint.h"

#include <QEvent>
#include <QObject>
#include <QPointer>

#include "app/framework/util/dialogs/window_routines.h"

namespace app {

namespace {

class TToolTipFilter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::ToolTip || event->type() == QEvent::WhatsThis;
  }
};

bool g_show_hint = true;

QPointer<QObject>& Filter() {
  static QPointer<QObject> filter;
  return filter;
}

}  // namespace

bool ApplicationShowHint() { return g_show_hint; }

void SetApplicationShowHint(bool value) {
  g_show_hint = value;
  if (value) {
    if (Filter() != nullptr) {
      RemoveAppMessageHandler(Filter());
      delete Filter().data();
    }
    return;
  }
  if (Filter() == nullptr) Filter() = new TToolTipFilter;
  AddAppMessageHandler(Filter());
}

}  // namespace app
