#include <gtest/gtest.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "app/framework/util/mail_service.h"
#include "app/framework/util/shell.h"
#include "app/layout/printers/printer_classes.h"

namespace app {
namespace pdf_after_save_test {

// Replaces the desktop's programs for the lifetime of a test.
class AfterSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    auto shellService = std::make_unique<TScriptedShellService>();
    shell = shellService.get();
    previousShell = SetShellService(std::move(shellService));
    auto mailService = std::make_unique<TScriptedMailService>();
    mail = mailService.get();
    previousMail = SetMailService(std::move(mailService));
    pdf.TempFolderPDF = false;
    pdf.FolderPDF = dir.path();
    pdf.AutoLaunch = false;
    pdf.OpenFolderAfterSave = false;
    pdf.SendEmail = false;
    pdf.SetTitle(QStringLiteral("PIT-37 Kowalski"));
  }
  void TearDown() override {
    SetShellService(std::move(previousShell));
    SetMailService(std::move(previousMail));
  }
  QString Write(const QString& name) {
    pdf.SetPDFFileName(name);
    pdf.BeginDoc();
    pdf.Canvas()->drawText(100, 100, QStringLiteral("Zeznanie"));
    pdf.EndDoc();
    return pdf.LastFileName();
  }

  QTemporaryDir dir;
  TKELT2LIBPDFPrinter pdf;
  TScriptedShellService* shell = nullptr;
  TScriptedMailService* mail = nullptr;
  std::unique_ptr<TShellService> previousShell;
  std::unique_ptr<TMailService> previousMail;
};

// Blanks, quotes, an apostrophe and shell characters in the name.
const QString kAwkwardName = QStringLiteral("Jan \"Kowalski\" d'Arc; $(rm -rf) `x` & y");

TEST_F(AfterSaveTest, NothingAskedNothingStarted) {
  const QString file = Write(QStringLiteral("zwykly"));
  EXPECT_TRUE(QFileInfo::exists(file));
  EXPECT_TRUE(shell->calls.empty());
  EXPECT_TRUE(mail->sent.empty());
}

TEST_F(AfterSaveTest, ViewerGetsTheFinishedFileAsOneArgument) {
  pdf.AutoLaunch = true;
  const QString file = Write(kAwkwardName);
  ASSERT_EQ(shell->calls.size(), 1u);
  EXPECT_EQ(shell->calls[0].item, file);
  EXPECT_FALSE(shell->calls[0].show_in_file_manager);
  EXPECT_TRUE(shell->calls[0].parameters.isEmpty());
  // Double quotes never reach a file name; the rest of the name is kept.
  EXPECT_TRUE(file.endsWith(QStringLiteral("Jan Kowalski d'Arc; $(rm -rf) `x` & y.PDF")));
  // The desktop's opener is started with the path as its only argument.
  EXPECT_EQ(TQtShellService::OpenCommandLine(file),
            (QStringList{QStringLiteral("xdg-open"), file}));
  const QString quoted = QStringLiteral("/tmp/a \"b\" 'c'.pdf");
  EXPECT_EQ(TQtShellService::OpenCommandLine(quoted),
            (QStringList{QStringLiteral("xdg-open"), quoted}));
}

TEST_F(AfterSaveTest, FolderIsShownWithTheFile) {
  pdf.OpenFolderAfterSave = true;
  const QString file = Write(kAwkwardName);
  ASSERT_EQ(shell->calls.size(), 1u);
  EXPECT_TRUE(shell->calls[0].show_in_file_manager);
  EXPECT_EQ(shell->calls[0].item, file);
  EXPECT_TRUE(mail->sent.empty());
}

TEST_F(AfterSaveTest, MailCarriesTheFileTitleAndProgramName) {
  pdf.SendEmail = true;
  pdf.OpenFolderAfterSave = true;  // the file is kept where it was asked for
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Vaxo2018NG"));
  const QString file = Write(QStringLiteral("Jan \"Nowak\" 2018"));
  ASSERT_EQ(mail->sent.size(), 1u);
  const TMailMessage& message = mail->sent[0];
  EXPECT_EQ(message.subject, QStringLiteral("PIT-37 Kowalski"));
  EXPECT_EQ(message.body,
            QStringLiteral("To jest plik PDF z formularzem utworzony programem \"Vaxo2018NG\"."));
  ASSERT_EQ(message.attachments, QStringList{file});
  EXPECT_EQ(QFileInfo(file).path(), dir.path());
  // Handed to xdg-email, the path stays one argument after "--attach".
  const QStringList command = TXdgMailService::CommandLine(message);
  const qsizetype attach = command.indexOf(QStringLiteral("--attach"));
  ASSERT_GE(attach, 0);
  EXPECT_EQ(command.value(attach + 1), file);
  EXPECT_EQ(command.count(file), 1);
}

TEST_F(AfterSaveTest, FileMadeOnlyForMailGoesToATemporaryFolderAndGoesOnceMailed) {
  pdf.SendEmail = true;
  const QString file = Write(QStringLiteral("Jan, Anna; 2018"));
  EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("Jan_ Anna_ 2018.PDF"));
  EXPECT_NE(QFileInfo(file).path(), dir.path());
  ASSERT_EQ(mail->sent.size(), 1u);
  EXPECT_EQ(mail->sent[0].attachments, QStringList{file});
  // This mail program has taken the attachment when Send returned; one
  // that reads it later keeps it until the program ends.
  EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(AfterSaveTest, AllThreeActionsInOrder) {
  pdf.AutoLaunch = true;
  pdf.OpenFolderAfterSave = true;
  pdf.SendEmail = true;
  const QString file = Write(QStringLiteral("wszystko"));
  ASSERT_EQ(shell->calls.size(), 2u);
  EXPECT_FALSE(shell->calls[0].show_in_file_manager);
  EXPECT_TRUE(shell->calls[1].show_in_file_manager);
  ASSERT_EQ(mail->sent.size(), 1u);
  EXPECT_EQ(mail->sent[0].attachments, QStringList{file});
}

}  // namespace pdf_after_save_test
}  // namespace app
