#include "app/windows/program_main.h"

#include <QApplication>

#include "app/windows/pit_window.h"

VAXO_EXPORT int VaxoNGMain(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationDisplayName(app::ApplicationTitle());
  app::TForm_PITWindow window;
  window.show();
  return QApplication::exec();
}
