/*
 * Builds the PDF settings window and keeps three things in step: the paper list, the sheet edits
 * and the system printer the sheet may come from. Control runs both ways: a chosen paper or
 * printer fills the edits through UpdateControls, and a typed width or height looks up the fitting
 * paper through SelectMatchingPaper, which ends in UpdateControls as well. FUpdating breaks that
 * circle, because the edits also signal changes made by code. The window stores no settings; the
 * owner puts them in with the setters before showing it and reads them back afterwards.
 */
#include "app/layout/printers/pdf_printer_setup_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <climits>
#include <iterator>

#include "app/framework/util/dialogs/dialog_service.h"

namespace app {

namespace {

// Sizes in millimetres; -1 takes the sheet from the chosen printer, 0 lets
// the user give any size.
struct TPaperSize {
  const char* name;
  int width;
  int height;
};
// A position in this table is also the position in the paper list, so a reordering must keep A4 at
// 1, where the constructor selects it.
constexpr TPaperSize kPaperSizes[] = {
    {"A5", 150, 210},          {"A4", 210, 297}, {"A3", 297, 418}, {"Pobrany z drukarki", -1, -1},
    {"Dowolny rozmiar", 0, 0},
};
constexpr int kPaperSizeCount = static_cast<int>(std::size(kPaperSizes));

QSpinBox* UnlimitedSpin(QWidget* parent) {
  auto* spin = new QSpinBox(parent);
  // QSpinBox allows 0 to 99 by default and would cut a width of 210 to 99.
  spin->setRange(INT_MIN, INT_MAX);
  return spin;
}

}  // namespace

TPDFPrinterSetupForm::TPDFPrinterSetupForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Ustawienia dla tworzenia pliku PDF"));
  auto* layout = new QVBoxLayout(this);

  auto* sheet = new QGridLayout;
  auto label = [this](const QString& caption, QWidget* buddy) {
    auto* l = new QLabel(caption, this);
    l->setBuddy(buddy);
    // Kept so that UpdateControls can grey a caption together with its edit.
    FLabels.push_back(l);
    return l;
  };
  cb_PaperSize = new QComboBox(this);
  e_Width = UnlimitedSpin(this);
  e_Height = UnlimitedSpin(this);
  e_MargLeft = UnlimitedSpin(this);
  e_MargTop = UnlimitedSpin(this);
  e_MargRight = UnlimitedSpin(this);
  e_MargBottom = UnlimitedSpin(this);
  sheet->addWidget(label(QStringLiteral("Rozmiar kartki:"), cb_PaperSize), 0, 0);
  sheet->addWidget(cb_PaperSize, 0, 1, 1, 3);
  sheet->addWidget(label(QStringLiteral("&szerokość (mm):"), e_Width), 1, 0);
  sheet->addWidget(e_Width, 1, 1);
  sheet->addWidget(label(QStringLiteral("&wysokość (mm):"), e_Height), 1, 2);
  sheet->addWidget(e_Height, 1, 3);
  sheet->addWidget(label(QStringLiteral("margines &lewy (mm)"), e_MargLeft), 2, 0);
  sheet->addWidget(e_MargLeft, 2, 1);
  sheet->addWidget(label(QStringLiteral("margines &górny (mm)"), e_MargTop), 2, 2);
  sheet->addWidget(e_MargTop, 2, 3);
  sheet->addWidget(label(QStringLiteral("margines &prawy (mm)"), e_MargRight), 3, 0);
  sheet->addWidget(e_MargRight, 3, 1);
  sheet->addWidget(label(QStringLiteral("margines &dolny (mm)"), e_MargBottom), 3, 2);
  sheet->addWidget(e_MargBottom, 3, 3);
  cb_Printers = new QComboBox(this);
  b_PrinterSetup = new QPushButton(QStringLiteral("&Ustawienia"), this);
  sheet->addWidget(label(QStringLiteral("Drukarka wzorcow&a:"), cb_Printers), 4, 0);
  sheet->addWidget(cb_Printers, 4, 1, 1, 2);
  sheet->addWidget(b_PrinterSetup, 4, 3);
  layout->addLayout(sheet);

  cb_AutoLaunch = new QCheckBox(
      QStringLiteral("Zawsze otwieraj podgląd w domyślnej przeglądarce plików PDF."), this);
  layout->addWidget(cb_AutoLaunch);

  auto* folders = new QGroupBox(QStringLiteral("Folder dla plików PDF:"), this);
  auto* folderLayout = new QGridLayout(folders);
  rb_TempFolder = new QRadioButton(QStringLiteral("Taki jak &dla plików tymczasowych"), folders);
  rb_Folder = new QRadioButton(QStringLiteral("&Inny:"), folders);
  e_Folder = new QLineEdit(folders);
  b_Folder = new QPushButton(QStringLiteral("..."), folders);
  cb_OpenFolder = new QCheckBox(QStringLiteral("Otwieraj folder po zapisaniu pliku"), folders);
  folderLayout->addWidget(rb_TempFolder, 0, 0, 1, 3);
  folderLayout->addWidget(rb_Folder, 1, 0);
  folderLayout->addWidget(e_Folder, 1, 1);
  folderLayout->addWidget(b_Folder, 1, 2);
  folderLayout->addWidget(cb_OpenFolder, 2, 0, 1, 3);
  layout->addWidget(folders);

  cb_SendEmail = new QCheckBox(QStringLiteral("Dołącz plik do listu e-mail"), this);
  layout->addWidget(cb_SendEmail);

  auto* buttons = new QHBoxLayout;
  b_Accept = new QPushButton(QStringLiteral("Akceptuj"), this);
  b_Cancel = new QPushButton(QStringLiteral("Anuluj"), this);
  b_Accept->setDefault(true);
  buttons->addStretch();
  buttons->addWidget(b_Accept);
  buttons->addWidget(b_Cancel);
  layout->addLayout(buttons);

  rb_TempFolder->setChecked(true);
  cb_OpenFolder->setChecked(true);

  for (const TPaperSize& paper : kPaperSizes) cb_PaperSize->addItem(QString::fromUtf8(paper.name));
  const QStringList printers = TKELT2LIBPrinter::PrinterNames();
  // The item's data is the printer's index in PrinterNames(), which PrinterChosen hands to the
  // printer.
  for (int i = 0; i < printers.size(); ++i) cb_Printers->addItem(printers[i], i);

  for (QSpinBox* edit : {e_MargLeft, e_MargTop, e_MargRight, e_MargBottom}) edit->setValue(5);
  cb_PaperSize->setCurrentIndex(1);  // A4
  // Called by hand, as nothing is connected yet. It fills in 210 x 297 and clears the printer
  // list, which selected its first item by itself when that was added.
  UpdateControls();

  // activated comes only from the user's choice, so code that calls setCurrentIndex must call
  // UpdateControls itself. valueChanged also comes from setValue, which is why SheetEdited checks
  // FUpdating.
  connect(cb_PaperSize, &QComboBox::activated, this, [this] { PaperChosen(); });
  connect(e_Width, &QSpinBox::valueChanged, this, [this] { SheetEdited(); });
  connect(e_Height, &QSpinBox::valueChanged, this, [this] { SheetEdited(); });
  connect(cb_Printers, &QComboBox::activated, this, [this] { PrinterChosen(); });
  connect(b_PrinterSetup, &QPushButton::clicked, this, [this] { PrinterSetupClick(); });
  connect(b_Folder, &QPushButton::clicked, this, [this] { FolderClick(); });
  connect(b_Accept, &QPushButton::clicked, this, &QDialog::accept);
  connect(b_Cancel, &QPushButton::clicked, this, &QDialog::reject);
  e_Folder->installEventFilter(this);
}

TPDFPrinterSetupForm::~TPDFPrinterSetupForm() = default;

bool TPDFPrinterSetupForm::Execute(QWidget*) {
  return DialogService().ExecDialog(*this) == QDialog::Accepted;
}

TKELT2LIBPrinter* TPDFPrinterSetupForm::Printer() {
  // Made late, so a window that never takes its sheet from a printer does not create one.
  if (!FPrinter) FPrinter.Reset(new TKELT2LIBPrinter);
  return FPrinter.get();
}

QSpinBox* TPDFPrinterSetupForm::MarginEdit(int index) const {
  switch (index) {
    case 0:
      return e_MargLeft;
    case 1:
      return e_MargTop;
    case 2:
      return e_MargRight;
    // Any index other than 0, 1 or 2 gives the bottom margin, so the result is never null.
    default:
      return e_MargBottom;
  }
}

TPDFPrinterSetupForm::TPaper TPDFPrinterSetupForm::PaperEntry(int index) {
  // The list gives -1 when nothing is chosen; the zero sheet returned then is the same as that of
  // the any-size entry.
  if (index < 0 || index >= kPaperSizeCount) return {};
  return {kPaperSizes[index].width, kPaperSizes[index].height};
}

void TPDFPrinterSetupForm::SetUsePrinter(bool value) {
  if (value) {
    for (int i = 0; i < kPaperSizeCount; ++i) {
      // The entry is found by its mark of -1 and not by its position or its translated name.
      if (PaperEntry(i).width == -1) {
        cb_PaperSize->setCurrentIndex(i);
        break;
      }
    }
    UpdateControls();
  } else {
    SelectMatchingPaper();
  }
}

void TPDFPrinterSetupForm::SelectMatchingPaper() {
  int found = -1;
  int custom = -1;
  for (int i = 0; i < kPaperSizeCount; ++i) {
    const TPaper paper = PaperEntry(i);
    if (paper.width == 0 && paper.height == 0) custom = i;
    // Both sides must match exactly and in this order: 210 x 297 finds A4, while 297 x 210 finds
    // nothing and falls to the any-size entry. The first match wins.
    if (found < 0 && paper.width == e_Width->value() && paper.height == e_Height->value())
      found = i;
  }
  cb_PaperSize->setCurrentIndex(found >= 0 ? found : custom);
  UpdateControls();
}

void TPDFPrinterSetupForm::UpdateControls() {
  // The setValue calls below signal back into SheetEdited. Without the flag, setting the new width
  // while the old height still stands would look up a paper for that mixed sheet and change the
  // selection midway.
  if (FUpdating) return;
  FUpdating = true;
  const TPaper paper = PaperEntry(cb_PaperSize->currentIndex());
  if (paper.width > 0) {
    e_Width->setValue(paper.width);
    e_Height->setValue(paper.height);
    FUsePrinter = false;
  } else if (paper.width == 0) {
    // Any size: the edits keep their numbers and are merely unlocked below.
    FUsePrinter = false;
  } else {
    FUsePrinter = true;
    TKELT2LIBPrinter* printer = Printer();
    const TPrinterMargins m = printer->PrinterMargins();
    // The edits keep their former numbers here, and UsePrinter() reads false although the printer
    // entry stays selected. The printer list stays enabled, so another one can be chosen.
    if (m.lpx <= 0 || m.sheetWidth <= 0) {
      // A printer that tells no sheet cannot be the source.
      FUsePrinter = false;
    } else {
      // The printer's values are in hundredths of a millimetre and are used unturned for portrait.
      // Landscape swaps the sides, so 21000 x 29700 becomes 297 x 210, and each margin moves with
      // its edge: the top one becomes the left one. The division drops fractions, so 423 gives 4.
      const bool landscape = printer->Orientation() == TPrinterOrientation::poLandscape;
      e_Width->setValue((landscape ? m.sheetHeight : m.sheetWidth) / 100);
      e_Height->setValue((landscape ? m.sheetWidth : m.sheetHeight) / 100);
      e_MargLeft->setValue((landscape ? m.TopMarg : m.LeftMarg) / 100);
      e_MargTop->setValue((landscape ? m.LeftMarg : m.TopMarg) / 100);
      e_MargRight->setValue((landscape ? m.BottomMarg : m.RightMarg) / 100);
      e_MargBottom->setValue((landscape ? m.RightMarg : m.BottomMarg) / 100);
    }
  }
  // Only the printer entry has negative sides, so it alone locks the sheet and margin edits. A
  // fixed paper leaves them open, and typing another width then moves the list to the entry that
  // fits.
  const bool widthOn = paper.width >= 0;
  const bool heightOn = paper.height >= 0;
  e_Width->setEnabled(widthOn);
  e_MargLeft->setEnabled(widthOn);
  e_MargRight->setEnabled(widthOn);
  e_Height->setEnabled(heightOn);
  e_MargTop->setEnabled(heightOn);
  e_MargBottom->setEnabled(heightOn);
  const bool printerOn = paper.width == -1;
  cb_Printers->setEnabled(printerOn);
  b_PrinterSetup->setEnabled(printerOn);
  // Leaving the printer entry clears the list below, so coming back to it selects the printer's
  // current device again.
  if (printerOn && cb_Printers->currentIndex() < 0) SelectCurrentPrinter();
  if (!printerOn) cb_Printers->setCurrentIndex(-1);
  // Must follow the enabling above, since each caption copies the state of its buddy.
  for (QLabel* l : FLabels)
    if (l->buddy()) l->setEnabled(l->buddy()->isEnabled());
  FUpdating = false;
}

void TPDFPrinterSetupForm::SelectCurrentPrinter() {
  // A name that is not in the list gives -1 and so clears the selection.
  cb_Printers->setCurrentIndex(cb_Printers->findText(Printer()->ID()));
}

void TPDFPrinterSetupForm::PaperChosen() { UpdateControls(); }

void TPDFPrinterSetupForm::SheetEdited() {
  if (FUpdating) return;
  SelectMatchingPaper();
}

void TPDFPrinterSetupForm::PrinterChosen() {
  if (FUpdating) return;
  Printer()->SetPrinterIndex(cb_Printers->currentData().toInt());
  UpdateControls();
}

void TPDFPrinterSetupForm::PrinterSetupClick() {
  if (!Printer()->SetupDialogExecute(this)) return;
  // The dialog may have switched to another printer. UpdateControls selects one only when the list
  // has none, so the list is set first.
  SelectCurrentPrinter();
  UpdateControls();
}

void TPDFPrinterSetupForm::FolderClick() {
  QFileDialog dialog(this, QString(), e_Folder->text());
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly, true);
  if (DialogService().ExecDialog(dialog) != QDialog::Accepted) return;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return;
  const QString folder = QDir::toNativeSeparators(chosen.first());
  // Refusing to create the folder leaves both the path and the radio buttons as they were.
  if (!QFileInfo(folder).isDir()) {
    if (DialogService().MessageBox(
            this, QStringLiteral("Wybrany katalog nie istnieje. Czy utworzyć?"),
            QStringLiteral("Potwierdzenie"), MB_YESNO | MB_ICONQUESTION) != IDYES)
      return;
    QDir().mkpath(folder);
  }
  rb_Folder->setChecked(true);
  e_Folder->setText(folder);
}

bool TPDFPrinterSetupForm::eventFilter(QObject* watched, QEvent* event) {
  // Alt+Down in the folder edit works like the browse button. Returning true keeps the key from
  // the edit.
  if (watched == e_Folder && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier) &&
        b_Folder->isEnabled()) {
      b_Folder->click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

TPDFPrinterSetupForm::TSheet TPDFPrinterSetupForm::Sheet() const {
  // With the printer as the source these are the numbers UpdateControls copied from it.
  return {e_Width->value(),   e_Height->value(),    e_MargLeft->value(),
          e_MargTop->value(), e_MargRight->value(), e_MargBottom->value()};
}

void TPDFPrinterSetupForm::SetSheet(int width, int height, int left, int top, int right,
                                    int bottom) {
  // The flag keeps the half-set sheet from being matched to a paper, so the paper list stays as it
  // was. Call SetUsePrinter afterwards: false picks the entry that fits these numbers, true
  // overwrites them with the printer's. The earlier flag is put back, not cleared, so that a call
  // during an update does not end its protection.
  const bool updating = FUpdating;
  FUpdating = true;
  e_Width->setValue(width);
  e_Height->setValue(height);
  e_MargLeft->setValue(left);
  e_MargTop->setValue(top);
  e_MargRight->setValue(right);
  e_MargBottom->setValue(bottom);
  FUpdating = updating;
}

bool TPDFPrinterSetupForm::AutoLaunch() const { return cb_AutoLaunch->isChecked(); }
void TPDFPrinterSetupForm::SetAutoLaunch(bool value) { cb_AutoLaunch->setChecked(value); }
bool TPDFPrinterSetupForm::TempFolder() const { return rb_TempFolder->isChecked(); }
void TPDFPrinterSetupForm::SetTempFolder(bool value) {
  // The two buttons exclude each other, and Qt does not let the checked one of such a group be
  // unchecked. For false it is therefore the second call that moves the choice.
  rb_TempFolder->setChecked(value);
  rb_Folder->setChecked(!value);
}
QString TPDFPrinterSetupForm::Folder() const { return e_Folder->text(); }
void TPDFPrinterSetupForm::SetFolder(const QString& value) { e_Folder->setText(value); }
bool TPDFPrinterSetupForm::OpenFolder() const { return cb_OpenFolder->isChecked(); }
void TPDFPrinterSetupForm::SetOpenFolder(bool value) { cb_OpenFolder->setChecked(value); }
bool TPDFPrinterSetupForm::SendEmail() const { return cb_SendEmail->isChecked(); }
void TPDFPrinterSetupForm::SetSendEmail(bool value) { cb_SendEmail->setChecked(value); }

}  // namespace app
