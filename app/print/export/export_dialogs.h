#pragma once
// The export dialogs of the document window: to a PDF file (also in send
// mode, where the PDF is mailed afterwards) and to enhanced metafiles. Each
// is made once and keeps what the user chose until the program ends.
#include <QDialog>
#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QFileDialog;

namespace app {

enum TWhatToExport { wte_OneDoc, wte_KitDoc, wte_AllDoc };
enum TExportTo { et_PageToFile, et_PagesToFile, et_OneDocToFile };

// The file part and the checks shared by both dialogs.
class TExportDialogBase : public QDialog {
 public:
  explicit TExportDialogBase(QWidget* Parent);
  QString FileName() const;
  void SetFileName(const QString& Name);
  TWhatToExport WhatToExport() const;
  bool ToPrinter() const { return FToPrinter; }
  // Checks the name and closes the dialog with OK; false (the dialog stays)
  // when the name is refused.
  bool ConfirmExport();
  // Opens the save dialog of the file-name edit.
  void BrowseFileName();

  QLabel* l_FileName;
  QLineEdit* e_FileName;
  QToolButton* b_FileName;
  QLabel* l_Printers;
  QComboBox* c_Printers;
  QGroupBox* g_What;
  QRadioButton* rb_OneDoc;
  QRadioButton* rb_AllDoc;
  QPushButton* b_Export;
  QPushButton* b_Cancel;
  QPushButton* b_Help;

 protected:
  void showEvent(QShowEvent* event) override;
  // The save dialog's default suffix, filters and title.
  virtual void SetUpSaveDialog(QFileDialog& Dialog) const = 0;
  virtual bool BrowseOnShow() const = 0;
  virtual void NameAccepted() {}
  void FillPrinters();

  bool FToPrinter = false;
};

class TForm_ExportPDF : public TExportDialogBase {
 public:
  explicit TForm_ExportPDF(QWidget* Parent = nullptr);
  // Send mode: other captions, the show button, no automatic opening; the
  // file part is hidden when a name is given.
  void SetSendMode(const QString& FileName);

  QCheckBox* c_AutoLaunch;
  QPushButton* b_Show;
  // Writes and opens the PDF in send mode ("Pokaż formularz(e) …").
  std::function<void()> OnShowPdf;

 protected:
  void SetUpSaveDialog(QFileDialog& Dialog) const override;
  bool BrowseOnShow() const override;
  void NameAccepted() override;
};

class TForm_ExportEMF : public TExportDialogBase {
 public:
  explicit TForm_ExportEMF(QWidget* Parent = nullptr);
  double Scale() const;
  void SetScale(double Value);
  TExportTo ExportTo() const;
  bool FontSmoothing() const;

  QComboBox* c_Scale;
  QSpinBox* ud_Scale;
  QGroupBox* g_Where;
  QRadioButton* rb_PageToFile;
  QRadioButton* rb_PagesToFile;
  QRadioButton* rb_OneDocToFile;
  QCheckBox* c_Smoothing;

 protected:
  void SetUpSaveDialog(QFileDialog& Dialog) const override;
  bool BrowseOnShow() const override { return true; }
};

// The remembered state of "Po eksporcie uruchom domyślną przeglądarkę
// pliku PDF" between exports.
bool& PdfAutoLaunch();

// The three dialogs of the program, made on first use.
TForm_ExportPDF& ExportPDFDialog();
TForm_ExportPDF& SendPDFDialog();
TForm_ExportEMF& ExportEMFDialog();
// Frees the three dialogs (at the end of the program and between tests).
void FreeExportDialogs();

}  // namespace app
