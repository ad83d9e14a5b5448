#include "app/windows/pit_window.h"

namespace app {

QString ApplicationTitle() { return QStringLiteral("Vaxo2018 Orvex - Rozliczenia PIT za 2018 rok"); }

TForm_PITWindow::TForm_PITWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(ApplicationTitle());
  resize(1024, 768);
}

}  // namespace app
