#pragma once
// The base of all the program's own windows, over the Qt window class the
// window needs (QWidget, QMainWindow or QDialog):
// - once the window is made (when it is first polished, before it is first
//   shown, so that the whole derived window exists) it reports its creation
//   to the application hook, when that exists;
// - when shown, unless NoExpose is set, it is moved so that at least half
//   of it lies in its screen's work area.
#include <QDialog>
#include <QEvent>
#include <QMainWindow>
#include <QShowEvent>
#include <QWidget>

#include "app/framework/util/dialogs/window_routines.h"
#include "app/framework/windows/orvex_application.h"

namespace app {

template <typename QtWindow>
class TOrvexFormT : public QtWindow {
 public:
  explicit TOrvexFormT(QWidget* AOwner = nullptr, Qt::WindowFlags flags = {})
      : QtWindow(AOwner, flags) {}

  // Leaves the window where it is put when it is shown.
  bool NoExpose = false;

  // True once the window has reported its creation.
  bool CreationReported() const { return creation_reported_; }

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::Polish && !creation_reported_) {
      creation_reported_ = true;
      if (TOrvexApplication* application = ExistingOrvexApplication())
        application->DoCreateForm(this);
    }
    return QtWindow::event(e);
  }

  void showEvent(QShowEvent* e) override {
    QtWindow::showEvent(e);
    if (!NoExpose && !e->spontaneous()) FitFormToWorkArea(this);
  }

 private:
  bool creation_reported_ = false;
};

using TOrvexForm = TOrvexFormT<QWidget>;
using TOrvexMainForm = TOrvexFormT<QMainWindow>;
using TOrvexDialog = TOrvexFormT<QDialog>;

}  // namespace app
