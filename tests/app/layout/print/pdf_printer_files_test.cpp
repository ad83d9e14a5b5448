// Where the PDF printer puts its file and what happens when it cannot:
// a file that cannot be written is reported to the caller as a message
// (and by the print window to the user, the window staying open); a file
// made only to be mailed, or asked for in the temporary folder, goes to a
// folder of the program's own that nobody else can read or plant a link
// in, and is gone once the mail program has it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/system/folders.h"
#include "app/framework/util/system/mail_service.h"
#include "app/framework/util/system/shell.h"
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
  // A folder that cannot be made, and a file that cannot be created in a
  // folder that is there (a name longer than the system allows).
  const QString names[] = {UnderAFile(dir) + QStringLiteral("/zeznanie.PDF"),
                           dir.filePath(QString(300, u'ż') + QStringLiteral(".PDF"))};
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

TEST_F(PdfPrinterFilesTest, ThePDFCarriesThePrintsTitle) {
  TScopedScriptedDialogs dialogs;
  auto formuls = Load(kTwoPages + Document(QStringLiteral("D"), QStringLiteral("DWA"),
                                           Value(QStringLiteral("P_1"), QStringLiteral("ŻÓŁW"))));
  QWidget window;
  auto* frame = new TPlexo2VCLCustomPrinterFrame(&window);
  frame->SetFormuls(formuls.get());
  frame->SetProfileID(TPrintProfileList::PdfProfileID());
  frame->SetPrintTitle(QStringLiteral("PIT-37 - 2018, Żółkiewska Anna"));
  frame->UpdateFrame();
  window.show();
  const QString file = dir.filePath(QStringLiteral("tytul.pdf"));
  dialogs->AnswerDialog([&](QDialog& d) {
    dynamic_cast<QFileDialog&>(d).selectFile(file);
    return int(QDialog::Accepted);
  });
  frame->m_SaveToPDFClick(false);
  ASSERT_TRUE(QFile::exists(file));
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {file});
  ASSERT_TRUE(info.waitForFinished(30000));
  const QString text = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(text.contains(
      QRegularExpression(QStringLiteral("(^|\\n)Title:\\s+PIT-37 - 2018, Żółkiewska Anna\\n"))))
      << text.toStdString();
}

TEST_F(PdfPrinterFilesTest, TheNewFilesNameIsAskedForInTheHostsFolderOfReturns) {
  TScopedScriptedDialogs dialogs;
  auto formuls = Load(kTwoPages + Document(QStringLiteral("D"), QStringLiteral("DWA"),
                                           Value(QStringLiteral("P_1"), QStringLiteral("ŻÓŁW"))));
  QWidget window;
  auto* frame = new TPlexo2VCLCustomPrinterFrame(&window);
  frame->SetFormuls(formuls.get());
  frame->SetProfileID(TPrintProfileList::PdfProfileID());
  const QString returns = dir.filePath(QStringLiteral("Zeznania"));
  ASSERT_TRUE(QDir().mkpath(returns));
  frame->SetDefaultPDFFolder(returns);
  frame->UpdateFrame();
  window.show();
  QString opened;
  dialogs->AnswerDialog([&](QDialog& d) {
    opened = dynamic_cast<QFileDialog&>(d).directory().absolutePath();
    return int(QDialog::Rejected);
  });
  frame->m_SaveToPDFClick(false);
  EXPECT_EQ(opened, QDir(returns).absolutePath());
  EXPECT_EQ(dialogs->UnusedDialogAnswers(), 0u);
}

TEST_F(PdfPrinterFilesTest, AFileOnlyForTheMailGoesToAPrivateFolderIgnoresPlantedLinksAndGoes) {
  const QString name = QStringLiteral("Wyślij-%1").arg(QCoreApplication::applicationPid());
  // Another user's link under the name the file would take in the shared
  // temporary folder, pointing where the file must never land.
  const QString victim = dir.filePath(QStringLiteral("cudzy.PDF"));
  const QString planted = QDir(GetTempDir()).filePath(name + QStringLiteral(".PDF"));
  QFile::remove(planted);
  ASSERT_TRUE(QFile::link(victim, planted));
  TKELT2LIBPDFPrinter pdf;
  pdf.SendEmail = true;
  pdf.AutoLaunch = false;
  pdf.OpenFolderAfterSave = false;
  pdf.SetTitle(QStringLiteral("PIT-37 Żółkiewski"));
  pdf.SetPDFFileName(name);
  pdf.BeginDoc();
  const QString file = pdf.LastFileName();
  const QString folder = QFileInfo(file).absolutePath();
  // A folder of its own, readable by the user alone.
  EXPECT_NE(QDir(folder), QDir(GetTempDir()));
  struct stat st {};
  ASSERT_EQ(stat(QFile::encodeName(folder).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  pdf.Canvas()->drawText(100, 100, QStringLiteral("Zeznanie"));
  pdf.EndDoc();
  QFile::remove(planted);
  EXPECT_FALSE(QFileInfo::exists(victim));
  ASSERT_EQ(mail->sent.size(), 1u);
  EXPECT_EQ(mail->sent[0].attachments, QStringList{file});
  // This mail program has read the file: it is not needed any more.
  EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(PdfPrinterFilesTest, AMailProgramThatReadsLaterFindsTheFileUntilTheProgramEnds) {
  class TLaterMail : public TScriptedMailService {
   public:
    bool ReadsAttachmentsLater() const override { return true; }
  };
  auto later = std::make_unique<TLaterMail>();
  TLaterMail* service = later.get();
  std::unique_ptr<TMailService> scripted = SetMailService(std::move(later));
  QString file;
  {
    TKELT2LIBPDFPrinter pdf;
    pdf.SendEmail = true;
    pdf.AutoLaunch = false;
    pdf.OpenFolderAfterSave = false;
    pdf.SetPDFFileName(QStringLiteral("Później"));
    pdf.BeginDoc();
    pdf.EndDoc();
    file = pdf.LastFileName();
  }
  EXPECT_EQ(service->sent.size(), 1u);
  EXPECT_TRUE(QFileInfo::exists(file));  // also after the printer went
  EXPECT_NE(QDir(QFileInfo(file).absolutePath()), QDir(GetTempDir()));
  SetMailService(std::move(scripted));
}

}  // namespace pdf_printer_files_test
}  // namespace app
