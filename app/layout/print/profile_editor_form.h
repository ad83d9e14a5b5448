#pragma once
// The small window in which the print window names a printing profile and
// chooses the printer it prints on. The print window fills the list of
// printers and reads both values after the window was accepted.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace app {

class TPlexo2VCLProfileEditorForm : public QDialog {
 public:
  explicit TPlexo2VCLProfileEditorForm(QWidget* owner = nullptr);

  QLineEdit* e_ProfileName = nullptr;
  QComboBox* c_Printers = nullptr;
  QPushButton* b_OK = nullptr;
  QPushButton* b_Cancel = nullptr;

  // Closes with the OK result only with a name and a printer.
  void accept() override;

 private:
  QLabel* l_ProfileName = nullptr;
  QLabel* l_Printers = nullptr;
};

}  // namespace app
