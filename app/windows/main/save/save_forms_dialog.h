#pragma once
// "Zapisz formularze": asks for the name of a return's file, without folder
// or extension; the file always goes into the documents folder, which the
// user may change here.
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QRadioButton;
class QPushButton;

namespace app {

class TForm_ZapisFormularza : public QDialog {
  Q_OBJECT
 public:
  explicit TForm_ZapisFormularza(QWidget* owner);

  QLabel* l_Dir = nullptr;
  QPushButton* b_Zmien = nullptr;
  QLineEdit* e_Nazwa = nullptr;
  QLabel* l_Zapisz = nullptr;
  QRadioButton* c_NewFile = nullptr;
  QRadioButton* c_RenameFile = nullptr;
  QPushButton* b_OK2 = nullptr;
  QPushButton* b_Anuluj = nullptr;

  void SetShowChoice(bool show);
  void accept() override;

 private:
  void ChangeFolder();
  void ShowFolder();
};

// The dialog owned by `owner` (else the active window) with the name preset;
// the choice between a new file and renaming only with `showChoice`. Name
// is empty when cancelled; Rename tells that renaming was chosen.
void ShowSaveFormsDialog(QWidget* owner, const QString& defaultName, bool& Rename, bool showChoice,
                         QString& Name);

}  // namespace app
