/*
 * Lets the user choose a target file and options before forms are exported to PDF or EMF; the
 * export itself is left to the caller, who reads the answers from the dialog after it closes. A
 * shared base makes the common widgets and checks the name, while each derived dialog lays them
 * out and supplies its save-dialog settings through virtual hooks. Control runs from showing the
 * dialog, through an optional automatic file choice, to the export button, which closes it only
 * when the name passes. The dialogs are made on demand and reused, so widget states carry over
 * from one export to the next.
 */
#include "app/print/export/export_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/document/utils/form_folders.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/resources/lifetime.h"

namespace app {
namespace {

const QString kWarning = QStringLiteral("UWAGA!");

// Characters that may not stand in a file's name.
bool HasBadCharacter(const QString& name) {
  // Only the part after the last slash is tested, so a folder name is not checked: "/a?b/x.pdf"
  // passes, while "/ab/x?.pdf" is refused.
  const QString base = QFileInfo(name).fileName();
  for (const QChar c : base)
    if (QStringLiteral("/<>\"?*|").contains(c)) return true;
  return false;
}

// Percentages in the order of the rows of c_Scale. Scale() uses the row number as an index here,
// so the combo box must be filled from this array and in this order.
constexpr int kScales[] = {30, 50, 100, 150, 200, 300, 400};

}  // namespace

// Returns a reference, so the same call reads and sets the value. It starts as false and lives
// outside the dialogs, so it survives FreeExportDialogs().
bool& PdfAutoLaunch() {
  static bool value = false;
  return value;
}

// Makes the shared widgets and their connections but sets no layout on the dialog. Each derived
// constructor must place them itself, including the ones it hides.
TExportDialogBase::TExportDialogBase(QWidget* Parent) : QDialog(Parent) {
  l_FileName = new QLabel(QStringLiteral("&Do pliku:"), this);
  e_FileName = new QLineEdit(this);
  e_FileName->setObjectName(QStringLiteral("e_FileName"));
  l_FileName->setBuddy(e_FileName);
  b_FileName = new QToolButton(this);
  b_FileName->setText(QStringLiteral("..."));
  connect(b_FileName, &QToolButton::clicked, this, [this] { BrowseFileName(); });
  l_Printers = new QLabel(QStringLiteral("&Optymalizuj na drukarkę:"), this);
  c_Printers = new QComboBox(this);
  l_Printers->setBuddy(c_Printers);
  g_What = new QGroupBox(QStringLiteral(" Co eksportować? "), this);
  rb_OneDoc = new QRadioButton(QStringLiteral("&1. Tylko widoczny dokument"), g_What);
  rb_AllDoc = new QRadioButton(QStringLiteral("&2. Wszystkie otwarte dokumenty"), g_What);
  rb_OneDoc->setChecked(true);
  auto* what = new QVBoxLayout(g_What);
  what->addWidget(rb_OneDoc);
  what->addWidget(rb_AllDoc);
  b_Export = new QPushButton(QStringLiteral("&Eksportuj"), this);
  b_Export->setDefault(true);
  b_Cancel = new QPushButton(QStringLiteral("Anuluj"), this);
  b_Help = new QPushButton(QStringLiteral("&Pomoc"), this);
  b_Help->hide();
  // The result is dropped because a refused name needs no more work here: the dialog simply stays
  // open.
  connect(b_Export, &QPushButton::clicked, this, [this] { ConfirmExport(); });
  connect(b_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString TExportDialogBase::FileName() const { return e_FileName->text().trimmed(); }

void TExportDialogBase::SetFileName(const QString& Name) { e_FileName->setText(Name); }

// Only two of the three enum values can come from here; wte_KitDoc has no button.
TWhatToExport TExportDialogBase::WhatToExport() const {
  return rb_AllDoc->isChecked() ? wte_AllDoc : wte_OneDoc;
}

// Row 0 stands for no printer, so the printer at position n of the list is on row n + 1.
void TExportDialogBase::FillPrinters() {
  c_Printers->clear();
  c_Printers->addItem(QStringLiteral("Bez drukarki"));
  const QStringList printers = QPrinterInfo::availablePrinterNames();
  c_Printers->addItems(printers);
  const int current = printers.indexOf(QPrinterInfo::defaultPrinterName());
  // With the default printer at position 2, row 3 is chosen. A default that is not in the list
  // gives -1, which is raised to 0 and so selects row 1, the first printer. Without printers row 0
  // stays.
  c_Printers->setCurrentIndex(printers.isEmpty() ? 0 : std::max(current, 0) + 1);
  // Set directly, since the PDF dialog does not listen to the combo box and the EMF dialog
  // connects to it only after this call.
  FToPrinter = !printers.isEmpty();
}

bool TExportDialogBase::ConfirmExport() {
  const QString name = FileName();
  if (name.isEmpty()) {
    DialogService().MessageBox(this, QStringLiteral("Wprowadź nazwę pliku!"), kWarning,
                               MB_OK | MB_ICONERROR);
    e_FileName->setFocus();
    // A name picked here only fills the edit. The result is still false, so the user has to
    // confirm again.
    BrowseFileName();
    return false;
  }
  if (HasBadCharacter(name)) {
    DialogService().MessageBox(this,
                               QStringLiteral("Nazwa pliku jest nieprawidłowa. Proszę poprawić!"),
                               kWarning, MB_OK | MB_ICONERROR);
    return false;
  }
  // Must come before accept(), which hides the dialog: the PDF dialog's NameAccepted() looks at
  // whether its check box is visible.
  NameAccepted();
  accept();
  return true;
}

void TExportDialogBase::BrowseFileName() {
  QFileDialog dialog(this);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Keeps the question about overwriting an existing file switched on.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  SetUpSaveDialog(dialog);
  // A first name is proposed beside the returns, not in the home folder.
  if (!FileName().isEmpty())
    dialog.selectFile(FileName());
  else
    dialog.setDirectory(GetDocumentsDir(true));
  // Cancelling leaves the name in the edit as it was.
  if (DialogService().ExecDialog(dialog) != QDialog::Accepted) return;
  const QStringList chosen = dialog.selectedFiles();
  // The folder must exist.
  if (!chosen.isEmpty() && QFileInfo(chosen.first()).absoluteDir().exists())
    SetFileName(chosen.first());
}

void TExportDialogBase::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Opened after the dialog is on screen, so that the save dialog is on top.
  QTimer::singleShot(0, this, [this] {
    // Checked when the timer fires, not when it is set, because the dialog may have been closed in
    // between. BrowseOnShow() also needs the widgets to be on screen already.
    if (!isVisible() || !BrowseOnShow()) return;
    e_FileName->setFocus();
    BrowseFileName();
  });
}

// --- PDF ---------------------------------------------------------------------

TForm_ExportPDF::TForm_ExportPDF(QWidget* Parent) : TExportDialogBase(Parent) {
  setWindowTitle(QStringLiteral("Eksport do *.PDF"));
  FillPrinters();
  // The printer part is never shown: the PDF is tuned to the current
  // printer when there is one.
  l_Printers->hide();
  c_Printers->hide();
  c_AutoLaunch =
      new QCheckBox(QStringLiteral("Po eksporcie uruchom domyślną przeglądarkę pliku PDF"), this);
  // Read once, when the dialog is made; later the check box itself holds the choice.
  c_AutoLaunch->setChecked(PdfAutoLaunch());
  b_Show = new QPushButton(QStringLiteral("Pokaż formularz(e) w domyślnej przeglądarce PDF"), this);
  b_Show->setToolTip(QStringLiteral("Pozwala na przeglądanie dokumentu przed wysłaniem."));
  b_Show->hide();
  connect(b_Show, &QPushButton::clicked, this, [this] {
    // Calling an empty std::function would throw, so the button does nothing until a handler is
    // set.
    if (OnShowPdf) OnShowPdf();
  });
  auto* layout = new QVBoxLayout(this);
  auto* file = new QHBoxLayout;
  file->addWidget(l_FileName);
  file->addWidget(e_FileName, 1);
  file->addWidget(b_FileName);
  layout->addLayout(file);
  layout->addWidget(l_Printers);
  layout->addWidget(c_Printers);
  layout->addWidget(g_What);
  layout->addWidget(c_AutoLaunch);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(b_Show);
  buttons->addStretch(1);
  buttons->addWidget(b_Export);
  buttons->addWidget(b_Cancel);
  buttons->addWidget(b_Help);
  layout->addLayout(buttons);
}

// The change goes one way: nothing in this class restores the export captions, which is why
// sending has a dialog object of its own. With an empty name the file part stays visible and the
// user is asked for one.
void TForm_ExportPDF::SetSendMode(const QString& FileName) {
  SetFileName(FileName);
  const bool hideFile = !FileName.isEmpty();
  l_FileName->setVisible(!hideFile);
  e_FileName->setVisible(!hideFile);
  b_FileName->setVisible(!hideFile);
  setWindowTitle(QStringLiteral("Wyślij jako *.PDF"));
  b_Export->setText(QStringLiteral("Wyślij"));
  g_What->setTitle(QStringLiteral("Co wysłać ?"));
  b_Show->show();
  // Being hidden also keeps NameAccepted() from changing the remembered choice.
  c_AutoLaunch->hide();
}

void TForm_ExportPDF::SetUpSaveDialog(QFileDialog& Dialog) const {
  Dialog.setWindowTitle(QStringLiteral("Eksportuj do pliku PDF:"));
  Dialog.setDefaultSuffix(QStringLiteral("PDF"));
  Dialog.setNameFilters(
      {QStringLiteral("Plik PDF (*.PDF *.pdf)"), QStringLiteral("Wszystkie pliki (*)")});
}

bool TForm_ExportPDF::BrowseOnShow() const {
  // In send mode with a given name the edit is hidden, so no save dialog pops up.
  return FileName().isEmpty() && e_FileName->isVisible();
}

void TForm_ExportPDF::NameAccepted() {
  if (c_AutoLaunch->isVisible()) PdfAutoLaunch() = c_AutoLaunch->isChecked();
}

// --- EMF ---------------------------------------------------------------------

TForm_ExportEMF::TForm_ExportEMF(QWidget* Parent) : TExportDialogBase(Parent) {
  setWindowTitle(QStringLiteral("Eksport do metapliku (EMF)"));
  FillPrinters();
  // Connected after FillPrinters(), whose own result stands until the user picks another row. Row
  // 0 means no printer.
  connect(c_Printers, &QComboBox::currentIndexChanged, this,
          [this](int index) { FToPrinter = index > 0; });
  auto* l_Scale = new QLabel(QStringLiteral("&Skala:"), this);
  c_Scale = new QComboBox(this);
  for (int s : kScales) c_Scale->addItem(QStringLiteral("%1 %").arg(s));
  l_Scale->setBuddy(c_Scale);
  ud_Scale = new QSpinBox(this);
  // The spin box holds a row number, 0 to 6, not a percentage.
  ud_Scale->setRange(0, c_Scale->count() - 1);
  ud_Scale->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  // The two widgets drive each other. This does not loop, because setting a value that is already
  // current emits no signal.
  connect(c_Scale, &QComboBox::currentIndexChanged, ud_Scale, &QSpinBox::setValue);
  connect(ud_Scale, &QSpinBox::valueChanged, c_Scale, &QComboBox::setCurrentIndex);
  g_Where = new QGroupBox(QStringLiteral(" Dokąd? "), this);
  rb_PageToFile = new QRadioButton(QStringLiteral("&A. Każda strona w osobnym pliku"), g_Where);
  rb_PagesToFile = new QRadioButton(QStringLiteral("&B. Wszystkie strony w jednym pliku"), g_Where);
  rb_OneDocToFile = new QRadioButton(QStringLiteral("&C. Jeden dokument w jednym pliku"), g_Where);
  rb_PageToFile->setChecked(true);
  auto* where = new QVBoxLayout(g_Where);
  where->addWidget(rb_PageToFile);
  where->addWidget(rb_PagesToFile);
  where->addWidget(rb_OneDocToFile);
  c_Smoothing = new QCheckBox(QStringLiteral("Wygładzaj fonty (powstanie duży plik !)"), this);

  auto* layout = new QGridLayout(this);
  layout->addWidget(l_Printers, 0, 0);
  layout->addWidget(c_Printers, 0, 1, 1, 2);
  layout->addWidget(l_FileName, 1, 0);
  layout->addWidget(e_FileName, 1, 1);
  layout->addWidget(b_FileName, 1, 2);
  layout->addWidget(l_Scale, 2, 0);
  layout->addWidget(c_Scale, 2, 1);
  layout->addWidget(ud_Scale, 2, 2);
  layout->addWidget(g_What, 3, 0, 1, 3);
  layout->addWidget(g_Where, 4, 0, 1, 3);
  layout->addWidget(c_Smoothing, 5, 0, 1, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(b_Export);
  buttons->addWidget(b_Cancel);
  buttons->addWidget(b_Help);
  layout->addLayout(buttons, 6, 0, 1, 3);
  // Called after the connections are made, so the spin box follows to row 4.
  SetScale(200);
}

// The result is a percentage, 200 for double size, not a factor. With no row selected it is 200.
double TForm_ExportEMF::Scale() const {
  const int i = c_Scale->currentIndex();
  return i >= 0 && i < static_cast<int>(std::size(kScales)) ? kScales[i] : 200;
}

// The value is rounded to a whole number and matched against the row texts: 149.6 gives "150 %"
// and row 3, while 120 has no row and falls back to "200 %".
void TForm_ExportEMF::SetScale(double Value) {
  const int i = c_Scale->findText(QString::number(Value, 'f', 0) + QStringLiteral(" %"));
  c_Scale->setCurrentIndex(i >= 0 ? i : c_Scale->findText(QStringLiteral("200 %")));
}

TExportTo TForm_ExportEMF::ExportTo() const {
  if (rb_PagesToFile->isChecked()) return et_PagesToFile;
  if (rb_OneDocToFile->isChecked()) return et_OneDocToFile;
  return et_PageToFile;
}

bool TForm_ExportEMF::FontSmoothing() const { return c_Smoothing->isChecked(); }

void TForm_ExportEMF::SetUpSaveDialog(QFileDialog& Dialog) const {
  Dialog.setWindowTitle(QStringLiteral("Eksportuj do metapliku (EMF):"));
  Dialog.setDefaultSuffix(QStringLiteral("EMF"));
  Dialog.setNameFilters(
      {QStringLiteral("Metaplik EMF (*.EMF *.emf)"), QStringLiteral("Wszystkie pliki (*)")});
}

// --- the program's three dialogs ---------------------------------------------

namespace {

// These become null by themselves when a dialog is deleted, whoever deletes it, so a stale pointer
// is never reused.
QPointer<TForm_ExportPDF> gExportPDF, gSendPDF;
QPointer<TForm_ExportEMF> gExportEMF;

// Makes the dialog without a parent on the first call, and again after it has been deleted. The
// returned reference is good only until then.
template <class T>
T& Made(QPointer<T>& slot) {
  if (slot.isNull()) {
    slot = new T;
    // Freed with the program's other long-lived objects.
    AddToFreeList(slot.data());
  }
  return *slot;
}

}  // namespace

TForm_ExportPDF& ExportPDFDialog() { return Made(gExportPDF); }
TForm_ExportPDF& SendPDFDialog() { return Made(gSendPDF); }
TForm_ExportEMF& ExportEMFDialog() { return Made(gExportEMF); }

// A dialog that was never made is null here, and deleting null does nothing. The next accessor
// call after this makes a fresh dialog with default choices.
void FreeExportDialogs() {
  delete gExportPDF.data();
  delete gSendPDF.data();
  delete gExportEMF.data();
}

}  // namespace app
