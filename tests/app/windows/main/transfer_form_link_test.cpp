// The link command that opens a transfer form: its parameters and the text
// of the set it opens.
#include "app/windows/main/start/transfer_form_link.h"

#include <gtest/gtest.h>

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include "app/framework/help/html_link_handlers.h"
#include "app/windows/main/start/start_page_links.h"
#include "main_window_fixture.h"

namespace app {
namespace {

TEST(TransferFormLink, ParametersAreSplitAtAmpersandsOutsideQuotes) {
  const QStringList p = LinkCommandParameters(
      QStringLiteral("cmd=BPW&Nazwa=\"Fundacja A&B\"&Tytul=\"Dar \"\"X\"\"\""));
  ASSERT_EQ(p.size(), 3);
  EXPECT_EQ(p[0], QStringLiteral("cmd=BPW"));
  EXPECT_EQ(LinkCommandParameter(p, QStringLiteral("nazwa")), QStringLiteral("Fundacja A&B"));
  EXPECT_EQ(LinkCommandParameter(p, QStringLiteral("Tytul")), QStringLiteral("Dar \"X\""));
  EXPECT_FALSE(LinkCommandParameter(p, QStringLiteral("Konto")).has_value());
}

TEST(TransferFormLink, AFormWithoutTheSecondLinesFillsPositionsOneFourAndEleven) {
  const QStringList text = TransferFormSetText(QStringLiteral(
      "cmd=BPW&Nazwa=\"Fundacja&nbsp;Pomocy\"&Konto=12345&Tytul=\"Darowizna&NBSP;2018\""));
  const QStringList expected{QStringLiteral("[BEGINDATA]"),
                             QStringLiteral("[FileInfo]"),
                             QStringLiteral("UseSymbols=BPW5_1"),
                             QStringLiteral("[Files]"),
                             QStringLiteral("ProjectSymbol=BPW5_1"),
                             QStringLiteral("[PARAM]"),
                             QStringLiteral("alias=BPW"),
                             QStringLiteral("[FormulData]"),
                             QStringLiteral("1=\"Fundacja Pomocy\""),
                             QStringLiteral("4=12345"),
                             QStringLiteral("11=\"Darowizna 2018\""),
                             QStringLiteral("[ENDDATA]")};
  EXPECT_EQ(text, expected);
}

TEST(TransferFormLink, TheSecondLinesAreWrittenWhenGiven) {
  const QStringList text = TransferFormSetText(
      QStringLiteral("Tytul2=cel&Nazwa2=oddzial&cmd=BPW&Nazwa=N&Konto=K&Tytul=T"));
  const qsizetype data = text.indexOf(QStringLiteral("[FormulData]"));
  ASSERT_GE(data, 0);
  EXPECT_EQ(
      text.mid(data + 1),
      (QStringList{QStringLiteral("1=N"), QStringLiteral("2=oddzial"), QStringLiteral("4=K"),
                   QStringLiteral("11=T"), QStringLiteral("12=cel"), QStringLiteral("[ENDDATA]")}));
}

TEST(TransferFormLink, OtherCommandsAreNotTheLinks) {
  EXPECT_TRUE(TransferFormSetText(QStringLiteral("cmd=XYZ&Nazwa=N")).isEmpty());
  EXPECT_TRUE(TransferFormSetText(QStringLiteral("cmd=bpw&Nazwa=N")).isEmpty());
  EXPECT_TRUE(TransferFormSetText(QStringLiteral("Nazwa=N")).isEmpty());
  QWidget plain;
  EXPECT_FALSE(PITHTMLProc(&plain, QStringLiteral("cmd=BPW&Nazwa=N")));
  EXPECT_FALSE(PITHTMLProc(&plain, QStringLiteral("cmd=XYZ")));
}

// The program has no project of the transfer form yet: a link clicked on
// the main window is the command's, and the open set stays as it was.
using TransferFormLinkOnWindow = main_window_test::MainWindowTest;

TEST_F(TransferFormLinkOnWindow, ALinkOnTheMainWindowIsTheCommandsAndKeepsTheSetWithoutTheForm) {
  window->show();
  ASSERT_NE(LoadPit37(), nullptr);
  EXPECT_TRUE(PITHTMLProc(window->FormulWindowFrame, QStringLiteral("cmd=BPW&Nazwa=N&Konto=K")));
  ASSERT_EQ(Frame().Formuls().size(), 1u);
  EXPECT_EQ(Frame().Formuls()[0]->ProjectSymbol(), QStringLiteral("PIT37_25"));
}

// The command registered as the program registers it at start, clicked in
// the start page's page frame.
class TransferFormLinkOnStartPage : public main_window_test::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    RegisterPITHTMLProc();
  }
  void TearDown() override {
    UnregisterHTMLCmdProc(QStringLiteral("PITHTMLProc"), nullptr);
    MainWindowTest::TearDown();
  }
  void Click(const QString& link) { emit window->InfoTop()->anchorClicked(QUrl(link)); }
};

TEST_F(TransferFormLinkOnStartPage, ALinkOfTheStartPageReachesTheCommand) {
  ASSERT_NE(FindHTMLCmdProc(QStringLiteral("pithtmlproc")), nullptr);
  window->show();
  ASSERT_NE(LoadPit37(), nullptr);
  Frame().SetModified(true);
  // Another command of the link asks nothing.
  Click(QStringLiteral("cmd:PITHTMLProc?cmd=XYZ&Nazwa=N"));
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
  // The transfer form asks first to save the open return; the user keeps it.
  dialogs_->Answer(IDCANCEL);
  Click(QStringLiteral("cmd:PITHTMLProc?cmd=BPW&Nazwa=N&Konto=12345&Tytul=T"));
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral("Czy zapisać zmienione dane w formularzach?"));
  ASSERT_EQ(Frame().Formuls().size(), 1u);
  EXPECT_TRUE(Frame().Modified());
}

}  // namespace
}  // namespace app
