#pragma once
#include <QString>
#include <memory>

#include "app/windows/startup/form_window.h"

namespace app {

// Title of the program in the task bar, the main window and message boxes.
QString ApplicationTitle();

// The program's main window: a document window that names itself with the
// program's title and keeps its place and size (not its state) in the
// settings root's "MainForm\".
class TForm_PITWindow : public TForm_FormWindow {
  Q_OBJECT
 public:
  explicit TForm_PITWindow(QWidget* parent = nullptr);

  // Opens a saved return named on the command line in this window; a file
  // that is not there is reported.
  void LoadFormul(const QString& AFileName) override;
  std::unique_ptr<TForm_FormWindow> NewOfSameClass() const override {
    return std::make_unique<TForm_PITWindow>();
  }

 protected:
  QString CaptionProductName() const override { return ApplicationTitle(); }
};

}  // namespace app
