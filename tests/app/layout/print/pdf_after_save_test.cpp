#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/system/mail_service.h"
#include "app/framework/util/system/shell.h"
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

TEST_F(AfterSaveTest, AViewerOrFolderThatCannotBeOpenedIsReported) {
  // The desktop has no program for it: the user learns where the file is
  // rather than waiting for a window that never comes.
  struct Case {
    bool launch, folder;
    const char* says;
  } cases[] = {{true, false, "Nie udało się otworzyć pliku PDF"},
               {false, true, "Nie udało się pokazać folderu"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    TScopedScriptedDialogs dialogs;
    shell->result = false;
    pdf.AutoLaunch = c.launch;
    pdf.OpenFolderAfterSave = c.folder;
    const QString file = Write(QStringLiteral("Zażółć"));
    EXPECT_TRUE(QFileInfo::exists(file));
    ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
    EXPECT_TRUE(dialogs->ShownBoxes()[0].text.startsWith(QString::fromUtf8(c.says)))
        << dialogs->ShownBoxes()[0].text.toStdString();
    EXPECT_TRUE(dialogs->ShownBoxes()[0].text.contains(QDir::toNativeSeparators(file)));
  }
  // Opened as asked: nothing to say.
  TScopedScriptedDialogs dialogs;
  shell->result = true;
  Write(QStringLiteral("dobrze"));
  EXPECT_TRUE(dialogs->ShownBoxes().empty());
}

// A folder standing in for the desktop's programs on the search path.
class FakeDesktop {
 public:
  explicit FakeDesktop(const QString& defaultApplication) {
    EXPECT_TRUE(dir.isValid());
    Script(QStringLiteral("xdg-mime"), QStringLiteral("echo '%1'").arg(defaultApplication));
    Script(QStringLiteral("xdg-open"), QStringLiteral("exit 0"));
    path = qgetenv("PATH");
    qputenv("PATH", dir.path().toLocal8Bit());
  }
  ~FakeDesktop() { qputenv("PATH", path); }

 private:
  void Script(const QString& name, const QString& body) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("#!/bin/sh\n" + body + "\n").toUtf8());
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  QTemporaryDir dir;
  QByteArray path;
};

TEST(DesktopShell, AFolderOrFileWithoutAProgramOfTheDesktopIsNotOpened) {
  QTemporaryDir files;
  const QString pdf = files.filePath(QStringLiteral("zeznanie.pdf"));
  {
    QFile made(pdf);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
  }
  TQtShellService shell;
  {
    FakeDesktop none{QString()};
    EXPECT_FALSE(shell.ShowInFileManager(pdf));
    EXPECT_FALSE(shell.Open(pdf, QString()));
  }
  {
    FakeDesktop some(QStringLiteral("menedzer-plikow.desktop"));
    EXPECT_TRUE(shell.ShowInFileManager(pdf));
    EXPECT_TRUE(shell.Open(pdf, QString()));
  }
}

TEST_F(AfterSaveTest, TheFileNamesThisProgramAsItsProducerAndCarriesItsTitle) {
  const QString file = Write(QStringLiteral("tytul"));
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {file});
  ASSERT_TRUE(info.waitForFinished(30000));
  const QString text = QString::fromUtf8(info.readAllStandardOutput());
  const QRegularExpression producer(QStringLiteral("^Producer:\\s*(.*)$"),
                                    QRegularExpression::MultilineOption);
  const QString named = producer.match(text).captured(1).trimmed();
  EXPECT_FALSE(named.isEmpty()) << text.toStdString();
  // The product and its version, as the program's own export names it.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^VAXO2018NG \\d+\\.\\d+")).match(named).hasMatch())
      << named.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("PIT-37 Kowalski"))) << text.toStdString();
}

}  // namespace pdf_after_save_test
}  // namespace app
