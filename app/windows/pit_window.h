#pragma once
#include <QMainWindow>
#include <QString>

namespace app {

// Title of the program in the task bar, the main window and message boxes.
QString ApplicationTitle();

// The program's main window.
class TForm_PITWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm_PITWindow(QWidget* parent = nullptr);
};

}  // namespace app
