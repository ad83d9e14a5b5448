#pragma once
#include <QMainWindow>
#include <QString>

#include "app/framework/windows/orvex_form.h"

namespace app {

class TFormStorage;

// Title of the program in the task bar, the main window and message boxes.
QString ApplicationTitle();

// The program's main window. It keeps its place and size (not its state)
// in the settings root's "MainForm\".
class TForm_PITWindow : public TOrvexMainForm {
  Q_OBJECT
 public:
  explicit TForm_PITWindow(QWidget* parent = nullptr);

  TFormStorage* FormStorage1 = nullptr;
};

}  // namespace app
