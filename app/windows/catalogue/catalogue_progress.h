#pragma once
// The window a rebuild of the catalogue's index shows while it reads the
// saved files: the path of the file being read and "Przerwij", which stops
// the rebuild at its next step.
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace app {

class TForm_CatalogueProgress : public QWidget {
  Q_OBJECT
 public:
  explicit TForm_CatalogueProgress(QWidget* AOwner = nullptr);

  // Shows the window with the path and lets the user interface run; true
  // when the user asked to stop.
  bool Step(const QString& path);
  bool BreakRequested() const { return FBreak; }

  QLabel* l_Path = nullptr;
  QPushButton* btn_Break = nullptr;

 private:
  bool FBreak = false;
};

}  // namespace app
