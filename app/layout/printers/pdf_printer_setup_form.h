#pragma once
// The settings window of PDF files: the sheet and margins (given, or taken
// from a system printer), whether the finished file is opened, where it is
// written, whether its folder is shown and whether it is mailed.
#include <QDialog>
#include <QString>
#include <vector>

#include "app/layout/printers/printer_classes.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace app {

class TPDFPrinterSetupForm : public QDialog {
 public:
  explicit TPDFPrinterSetupForm(QWidget* parent = nullptr);
  ~TPDFPrinterSetupForm() override;

  // Shows the window modally (through the dialog service); true when it
  // was closed with "Akceptuj". The handle is not used.
  bool Execute(QWidget* aParentHandl = nullptr);

  // The window's own system printer, made on first use.
  TKELT2LIBPrinter* Printer();

  bool UsePrinter() const { return FUsePrinter; }
  // True selects the entry that takes the sheet from the printer; false
  // the entry that matches the sheet edits.
  void SetUsePrinter(bool value);
  void UpdateControls();

  // Whole millimetres.
  struct TSheet {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
  };
  TSheet Sheet() const;
  void SetSheet(int width, int height, int left, int top, int right, int bottom);

  bool AutoLaunch() const;
  void SetAutoLaunch(bool value);
  bool TempFolder() const;
  void SetTempFolder(bool value);
  QString Folder() const;
  void SetFolder(const QString& value);
  bool OpenFolder() const;
  void SetOpenFolder(bool value);
  bool SendEmail() const;
  void SetSendEmail(bool value);

  // The controls, for the owner's tests and the keyboard.
  QComboBox* PaperSizeBox() const { return cb_PaperSize; }
  QComboBox* PrinterBox() const { return cb_Printers; }
  QSpinBox* WidthEdit() const { return e_Width; }
  QSpinBox* HeightEdit() const { return e_Height; }
  QSpinBox* MarginEdit(int index) const;  // left, top, right, bottom
  QPushButton* PrinterSetupButton() const { return b_PrinterSetup; }
  QPushButton* FolderButton() const { return b_Folder; }
  QLineEdit* FolderEdit() const { return e_Folder; }
  QPushButton* AcceptButton() const { return b_Accept; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The sheet of a paper-size entry; none chosen reads as any size.
  struct TPaper {
    int width = 0;
    int height = 0;
  };
  static TPaper PaperEntry(int index);
  void SelectMatchingPaper();
  void SheetEdited();
  void PaperChosen();
  void PrinterChosen();
  void PrinterSetupClick();
  void FolderClick();
  void SelectCurrentPrinter();

  TPrinterRef<TKELT2LIBPrinter> FPrinter;
  bool FUsePrinter = false;
  bool FUpdating = false;

  QComboBox* cb_PaperSize = nullptr;
  QSpinBox* e_Width = nullptr;
  QSpinBox* e_Height = nullptr;
  QSpinBox* e_MargLeft = nullptr;
  QSpinBox* e_MargTop = nullptr;
  QSpinBox* e_MargRight = nullptr;
  QSpinBox* e_MargBottom = nullptr;
  QComboBox* cb_Printers = nullptr;
  QPushButton* b_PrinterSetup = nullptr;
  QCheckBox* cb_AutoLaunch = nullptr;
  QRadioButton* rb_TempFolder = nullptr;
  QRadioButton* rb_Folder = nullptr;
  QLineEdit* e_Folder = nullptr;
  QPushButton* b_Folder = nullptr;
  QCheckBox* cb_OpenFolder = nullptr;
  QCheckBox* cb_SendEmail = nullptr;
  QPushButton* b_Accept = nullptr;
  QPushButton* b_Cancel = nullptr;
  std::vector<QLabel*> FLabels;
};

}  // namespace app
