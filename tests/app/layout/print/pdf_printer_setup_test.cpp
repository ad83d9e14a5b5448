#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/layout/printers/pdf_printer_setup_form.h"
#include "app/layout/printers/printer_classes.h"

namespace app {
namespace pdf_printer_setup_test {

QCheckBox* CheckBox(QDialog& dialog, const QString& caption) {
  for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
    if (box->text() == caption) return box;
  return nullptr;
}

const QString kViewer =
    QStringLiteral("Zawsze otwieraj podgląd w domyślnej przeglądarce plików PDF.");
const QString kOpenFolder = QStringLiteral("Otwieraj folder po zapisaniu pliku");
const QString kMail = QStringLiteral("Dołącz plik do listu e-mail");

TEST(PdfPrinterSetupTest, TheWindowShowsTheSettingsAndAcceptedValuesAreKept) {
  TScopedScriptedDialogs dialogs;
  TKELT2LIBPDFPrinter pdf;
  TPrinterMargins setting;
  setting.sheetWidth = 20000;
  setting.sheetHeight = 25000;
  setting.LeftMarg = 1000;
  setting.TopMarg = 1100;
  setting.RightMarg = 1250;  // 12.5 mm is shown cut to 12
  setting.BottomMarg = 1300;
  pdf.SetPageSetting(setting);
  pdf.AutoLaunch = true;
  pdf.TempFolderPDF = false;
  pdf.FolderPDF = QStringLiteral("/tmp/i52 wydruki");
  pdf.OpenFolderAfterSave = false;
  pdf.SendEmail = true;
  pdf.FFileNameMask = QStringLiteral("maska");
  dialogs->AnswerDialog([](QDialog& dialog) {
    auto& form = dynamic_cast<TPDFPrinterSetupForm&>(dialog);
    // What the printer held, in whole millimetres.
    EXPECT_EQ(form.WidthEdit()->value(), 200);
    EXPECT_EQ(form.HeightEdit()->value(), 250);
    EXPECT_EQ(form.MarginEdit(0)->value(), 10);
    EXPECT_EQ(form.MarginEdit(1)->value(), 11);
    EXPECT_EQ(form.MarginEdit(2)->value(), 12);
    EXPECT_EQ(form.MarginEdit(3)->value(), 13);
    EXPECT_EQ(form.PaperSizeBox()->currentText(), QStringLiteral("Dowolny rozmiar"));
    EXPECT_TRUE(CheckBox(dialog, kViewer)->isChecked());
    EXPECT_FALSE(CheckBox(dialog, kOpenFolder)->isChecked());
    EXPECT_TRUE(CheckBox(dialog, kMail)->isChecked());
    EXPECT_FALSE(form.TempFolder());
    EXPECT_EQ(form.FolderEdit()->text(), QStringLiteral("/tmp/i52 wydruki"));
    // The user types A5 and a margin, and drops the viewer.
    form.WidthEdit()->setValue(150);
    form.HeightEdit()->setValue(210);
    EXPECT_EQ(form.PaperSizeBox()->currentText(), QStringLiteral("A5"));
    form.MarginEdit(0)->setValue(7);
    CheckBox(dialog, kViewer)->setChecked(false);
    return int(QDialog::Accepted);
  });
  ASSERT_TRUE(pdf.SetupDialogExecute(nullptr));
  ASSERT_EQ(dialogs->ShownDialogs().size(), 1u);
  EXPECT_EQ(dialogs->ShownDialogs()[0], QStringLiteral("Ustawienia dla tworzenia pliku PDF"));
  const TPrinterMargins kept = pdf.PageSetting();
  EXPECT_EQ(kept.sheetWidth, 15000);  // 150 mm
  EXPECT_EQ(kept.sheetHeight, 21000);
  EXPECT_EQ(kept.LeftMarg, 700);
  EXPECT_EQ(kept.TopMarg, 1100);
  EXPECT_EQ(kept.RightMarg, 1200);
  EXPECT_EQ(kept.BottomMarg, 1300);
  EXPECT_EQ(kept.lpx, 0);
  EXPECT_FALSE(pdf.AutoLaunch);
  EXPECT_FALSE(pdf.TempFolderPDF);
  EXPECT_EQ(pdf.FolderPDF, QStringLiteral("/tmp/i52 wydruki"));
  EXPECT_FALSE(pdf.OpenFolderAfterSave);
  EXPECT_TRUE(pdf.SendEmail);
  EXPECT_TRUE(pdf.FFileNameMask.isEmpty());
  EXPECT_FALSE(pdf.UsePrinter());
  // The margins follow at once: 150 - 7 - 12 mm of printable width.
  EXPECT_EQ(pdf.PrinterMargins().sheetAreaW, 13100);

  // Stored and read back by another object, the settings are the same.
  TKELT2LIBPDFPrinter other;
  other.SetPrinterData(pdf.PrinterData());
  EXPECT_EQ(other.PageSetting(), pdf.PageSetting());
  EXPECT_EQ(other.PrinterData(), pdf.PrinterData());
  EXPECT_EQ(other.FolderPDF, pdf.FolderPDF);
  EXPECT_EQ(other.SendEmail, true);
  EXPECT_EQ(other.OpenFolderAfterSave, false);
}

TEST(PdfPrinterSetupTest, CancelledWindowChangesNothing) {
  TScopedScriptedDialogs dialogs;
  TKELT2LIBPDFPrinter pdf;
  pdf.FolderPDF = QStringLiteral("/tmp/stare");
  const QByteArray before = pdf.PrinterData();
  const TPrinterMargins marginsBefore = pdf.PrinterMargins();
  dialogs->AnswerDialog([](QDialog& dialog) {
    auto& form = dynamic_cast<TPDFPrinterSetupForm&>(dialog);
    form.WidthEdit()->setValue(100);
    form.MarginEdit(2)->setValue(40);
    form.FolderEdit()->setText(QStringLiteral("/tmp/nowe"));
    CheckBox(dialog, kMail)->setChecked(true);
    return int(QDialog::Rejected);
  });
  EXPECT_FALSE(pdf.SetupDialogExecute(nullptr));
  EXPECT_EQ(pdf.PrinterData(), before);
  EXPECT_EQ(pdf.PrinterMargins(), marginsBefore);
  EXPECT_EQ(pdf.FolderPDF, QStringLiteral("/tmp/stare"));
  EXPECT_FALSE(pdf.SendEmail);
}

TEST(PdfPrinterSetupTest, CancelledSystemPrinterDialogChangesNothing) {
  TScopedScriptedDialogs dialogs;
  TKELT2LIBPrinter printer;
  const QByteArray before = printer.PrinterData();
  const TPrinterOrientation orientation = printer.Orientation();
  bool wasPrintDialog = false;
  dialogs->AnswerDialog([&wasPrintDialog](QDialog& dialog) {
    wasPrintDialog = qobject_cast<QPrintDialog*>(&dialog) != nullptr;
    return int(QDialog::Rejected);
  });
  EXPECT_FALSE(printer.SetupDialogExecute(nullptr));
  EXPECT_TRUE(wasPrintDialog);
  EXPECT_EQ(dialogs->UnusedDialogAnswers(), 0u);
  EXPECT_EQ(printer.PrinterData(), before);
  EXPECT_EQ(printer.Orientation(), orientation);
}

struct PaperCase {
  int width;
  int height;
  const char* expected;
};

class PaperSizeTest : public ::testing::TestWithParam<PaperCase> {};

TEST_P(PaperSizeTest, TypedSheetSelectsItsEntry) {
  TPDFPrinterSetupForm form;
  form.WidthEdit()->setValue(GetParam().width);
  form.HeightEdit()->setValue(GetParam().height);
  EXPECT_EQ(form.PaperSizeBox()->currentText(), QString::fromUtf8(GetParam().expected));
  EXPECT_FALSE(form.UsePrinter());
  EXPECT_TRUE(form.WidthEdit()->isEnabled());
  EXPECT_FALSE(form.PrinterBox()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Sheets, PaperSizeTest,
                         ::testing::Values(PaperCase{150, 210, "A5"},  // A5 as listed: 150 wide
                                           PaperCase{297, 418, "A3"}, PaperCase{210, 297, "A4"},
                                           PaperCase{200, 200, "Dowolny rozmiar"},
                                           PaperCase{148, 210, "Dowolny rozmiar"}));

TEST(PdfPrinterSetupFormTest, StartsWithA4AndFiveMillimetreMargins) {
  TPDFPrinterSetupForm form;
  EXPECT_EQ(form.PaperSizeBox()->currentText(), QStringLiteral("A4"));
  EXPECT_EQ(form.WidthEdit()->value(), 210);
  EXPECT_EQ(form.HeightEdit()->value(), 297);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(form.MarginEdit(i)->value(), 5);
  EXPECT_TRUE(form.TempFolder());
  EXPECT_TRUE(form.OpenFolder());
  EXPECT_EQ(form.PaperSizeBox()->count(), 5);
}

TEST(PdfPrinterSetupFormTest, SheetFromThePrinterLocksTheEditsAndOpensThePrinterList) {
  TPDFPrinterSetupForm form;
  form.PaperSizeBox()->setCurrentIndex(form.PaperSizeBox()->findText("Pobrany z drukarki"));
  form.UpdateControls();
  for (QSpinBox* edit : {form.WidthEdit(), form.HeightEdit(), form.MarginEdit(0),
                         form.MarginEdit(1), form.MarginEdit(2), form.MarginEdit(3)})
    EXPECT_FALSE(edit->isEnabled());
  EXPECT_TRUE(form.PrinterBox()->isEnabled());
  EXPECT_TRUE(form.PrinterSetupButton()->isEnabled());
}

TEST(PdfPrinterSetupFormTest, MissingFolderIsCreatedOnlyWhenTheUserSaysYes) {
  QTemporaryDir dir;
  for (const int answer : {IDNO, IDYES}) {
    TScopedScriptedDialogs dialogs;
    TPDFPrinterSetupForm form;
    const QString folder = dir.filePath(QStringLiteral("nowy folder"));
    dialogs->AnswerDialog([&folder](QDialog& dialog) {
      auto& files = dynamic_cast<QFileDialog&>(dialog);
      files.selectFile(folder);
      return int(QDialog::Accepted);
    });
    dialogs->Answer(answer);
    form.FolderButton()->click();
    ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
    EXPECT_EQ(dialogs->ShownBoxes()[0].text,
              QStringLiteral("Wybrany katalog nie istnieje. Czy utworzyć?"));
    EXPECT_EQ(QFileInfo(folder).isDir(), answer == IDYES);
    EXPECT_EQ(form.FolderEdit()->text(), answer == IDYES ? folder : QString());
    EXPECT_EQ(form.TempFolder(), answer != IDYES);
  }
}

}  // namespace pdf_printer_setup_test
}  // namespace app
