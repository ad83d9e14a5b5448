// What happens when the PDF printer cannot write its file: the failure is
// reported to the caller as a message (and by the print window to the
// user, the window staying open with everything in it).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/framework/util/dialog_service.h"
#include "app/framework/util/mail_service.h"
#include "app/framework/util/shell.h"
#include "app/layout/print/print_profiles.h"
#include "app/layout/print/printer_frame.h"
#include "app/layout/printers/printer_classes.h"
#include "print_test_support.h"
#include "shared/exception.h"

namespace app {
namespace pdf_printer_files_test {

using namespace print_test;

// A place no one can make a folder in, not even the superuser the tests
// may run as: below a plain file.
QString UnderAFile(const QTemporaryDir& dir) {
  QFile plain(dir.filePath(QStringLiteral("zwykly-plik")));
  EXPECT_TRUE(plain.open(QIODevice::WriteOnly));
  return dir.filePath(QStringLiteral("zwykly-plik/teczka"));
}

class PdfPrinterFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    auto shellService = std::make_unique<TScriptedShellService>();
    shell = shellService.get();
    previousShell = SetShellService(std::move(shellService));
    auto mailService = std::make_unique<TScriptedMailService>();
    mail = mailService.get();
    previousMail = SetMailService(std::move(mailService));
  }
  void TearDown() override {
    SetShellService(std::move(previousShell));
    SetMailService(std::move(previousMail));
  }

  QTemporaryDir dir;
  TScriptedShellService* shell = nullptr;
  TScriptedMailService* mail = nullptr;
  std::unique_ptr<TShellService> previousShell;
  std::unique_ptr<TMailService> previousMail;
};

TEST_F(PdfPrinterFilesTest, AFileThatCannotBeWrittenIsReportedAndNothingIsDrawn) {
  // A folder that cannot be made, and a name taken by a folder.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("zajete.PDF")));
  const QString names[] = {UnderAFile(dir) + QStringLiteral("/zeznanie.PDF"),
                           dir.filePath(QStringLiteral("zajete.PDF"))};
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    TKELT2LIBPDFPrinter pdf;
    pdf.AutoLaunch = false;
    pdf.OpenFolderAfterSave = false;
    pdf.SetPDFFileName(name);
    try {
      pdf.BeginDoc();
      ADD_FAILURE() << "the job began";
    } catch (const vaxo::Exception& e) {
      EXPECT_TRUE(QString::fromStdString(e.Message())
                      .startsWith(QStringLiteral("Nie można zapisać pliku \"")))
          << e.Message();
    }
    EXPECT_FALSE(pdf.Printing());
    EXPECT_EQ(pdf.Canvas(), nullptr);
    pdf.EndDoc();  // harmless after a failed start
  }
  EXPECT_TRUE(shell->calls.empty());
}

TEST_F(PdfPrinterFilesTest, ThePrintWindowTellsTheFailureStaysOpenAndPrintsAgainLater) {
  TScopedScriptedDialogs dialogs;
  auto formuls = Load(kTwoPages + Document(QStringLiteral("D"), QStringLiteral("DWA"),
                                           Value(QStringLiteral("P_1"), QStringLiteral("ŻÓŁW"))));
  QWidget window;
  auto* frame = new TPlexo2VCLCustomPrinterFrame(&window);
  frame->SetFormuls(formuls.get());
  frame->SetProfileID(TPrintProfileList::PdfProfileID());
  frame->UpdateFrame();
  window.show();
  const QString bad = UnderAFile(dir) + QStringLiteral("/zeznanie.pdf");
  const QString good = dir.filePath(QStringLiteral("zeznanie.pdf"));
  for (const QString& name : {bad, good}) {
    dialogs->AnswerDialog([&](QDialog& d) {
      dynamic_cast<QFileDialog&>(d).selectFile(name);
      return int(QDialog::Accepted);
    });
    frame->m_SaveToPDFClick(false);
    if (name == bad) {
      ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
      EXPECT_TRUE(
          dialogs->ShownBoxes()[0].text.startsWith(QStringLiteral("Nie można zapisać pliku")))
          << dialogs->ShownBoxes()[0].text.toStdString();
      EXPECT_TRUE(window.isVisible());
      EXPECT_TRUE(frame->b_Print->isEnabled());
    }
  }
  EXPECT_EQ(dialogs->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs->UnusedDialogAnswers(), 0u);
  ASSERT_TRUE(QFile::exists(good));
  EXPECT_NE(FindWord(PdfWords(good), QStringLiteral("ŻÓŁW")), nullptr);
  EXPECT_FALSE(window.isVisible());  // printed, the window closes
}

}  // namespace pdf_printer_files_test
}  // namespace app
