// One QApplication for all program tests, as the program itself has one.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/framework/util/system/mail_service.h"
#include "app/framework/util/system/shell.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // Nothing a test does may start the desktop's programs: a PDF printer
  // shows its folder after saving unless told otherwise, and the mail
  // program would open a window. Tests that look at these calls install
  // their own recorders over these.
  app::SetShellService(std::make_unique<app::TScriptedShellService>());
  app::SetMailService(std::make_unique<app::TScriptedMailService>());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
