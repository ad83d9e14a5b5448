// The help viewer frame: where its pages come from, what a link click
// does, and the commands of its tool bar.
#include "app/framework/help/html_frame.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QInputDialog>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUrl>
#include <memory>

#include "app/framework/help/hta_file.h"
#include "app/framework/help/html_link_handlers.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/system/shell.h"
#include "app/framework/util/text/code_page.h"
#include "shared/exception.h"
#include "support/qt_text.h"

namespace app::html_frame_test {
namespace {

using app::testing::Q;

// The count grows with each call while the frame and the parameter hold the last one, so a test
// can tell a repeated call from a single one. Assigning {} starts afresh.
struct TFrameCmdCall {
  int calls = 0;
  QWidget* frame = nullptr;
  QString parameter;
};
// RecordFrameCmd is a plain function with no object to keep its record in, hence one static
// record. It outlives a single test, so a test has to reset it before counting.
TFrameCmdCall& FrameCmdCall() {
  static TFrameCmdCall call;
  return call;
}
void RecordFrameCmd(QWidget* frame, const QString& parameter) {
  FrameCmdCall().calls++;
  FrameCmdCall().frame = frame;
  FrameCmdCall().parameter = parameter;
}

// Serves "{…}" names: "{znany}" with a page, any other in braces fails.
bool FrameTestProvider(const QString& name, QIODevice& stream, bool& handled) {
  // Set before the outcome is known: true together with a false result means the name was this
  // provider's and it failed, while false leaves the name to other sources.
  handled = name.startsWith(u'{') && name.endsWith(u'}');
  if (!handled) return false;
  if (name != Q("{znany}")) return false;
  // The page goes out in code page 1250, the form in which the frame's LoadContent also gives its
  // pages.
  stream.write(StringToAnsi(Q("<p>Art. 27 ust. 1 – skala podatkowa</p>")));
  return true;
}

// Each test runs with a scripted shell and scripted dialogs in place of the real ones, so clicks
// start no browser and message boxes wait for nobody. Pages lie in a temporary folder of the
// test's own.
class HtmlFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto shell = std::make_unique<TScriptedShellService>();
    // The pointer is taken before the move below hands the object over. It does not own the
    // service and must not be used after TearDown.
    shell_ = shell.get();
    // The service that was in place is kept, because TearDown has to put it back for the tests
    // that follow.
    previous_shell_ = SetShellService(std::move(shell));
    ASSERT_TRUE(dir_.isValid());
  }
  void TearDown() override { SetShellService(std::move(previous_shell_)); }
  // Gives back the full path. The file is closed when f goes out of scope, so its bytes are on
  // disk before the caller opens it.
  QString Write(const QString& name, const QByteArray& bytes) {
    QFile f(dir_.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  }
  // A click on a link of the page, as the viewer reports it.
  static void Click(TFrame_HTML& frame, const QString& link) {
    // Emitting the signal needs no mouse position, no laid out page and not even a matching link
    // in the page.
    emit frame.Viewer1()->anchorClicked(QUrl(link));
  }

  // Answers the dialogs while the fixture lives and records the message boxes. The list of boxes
  // grows during a test, so later checks count the earlier ones too.
  TScopedScriptedDialogs dialogs_;
  QTemporaryDir dir_;
  TScriptedShellService* shell_ = nullptr;
  std::unique_ptr<TShellService> previous_shell_;
};

TEST_F(HtmlFrameTest, ACmdLinkCallsItsRegisteredCommandWithTheTextAfterTheQuestionMark) {
  RegisterHTMLCmdProc(Q("PITHTMLProc"), &RecordFrameCmd);
  TFrame_HTML frame;
  frame.OpenHTMLString(nullptr, Q("<a href=\"cmd:PITHTMLProc?PIT-37\">PIT-37</a>"));
  // Reset after the page is opened, so that the count below belongs to the click alone.
  FrameCmdCall() = {};
  Click(frame, Q("cmd:PITHTMLProc?PIT-37"));
  EXPECT_EQ(FrameCmdCall().calls, 1);
  EXPECT_EQ(FrameCmdCall().frame, &frame);
  EXPECT_EQ(FrameCmdCall().parameter, Q("PIT-37"));
  // A command nobody registered is taken and does nothing; the page stays.
  UnregisterHTMLCmdProc(Q("PITHTMLProc"), &RecordFrameCmd);
  Click(frame, Q("cmd:PITHTMLProc?PIT-36"));
  // Still 1 from the first click: the second one reached no procedure.
  EXPECT_EQ(FrameCmdCall().calls, 1);
  EXPECT_EQ(frame.Viewer1()->toPlainText(), Q("PIT-37"));
}

TEST_F(HtmlFrameTest, OnlyWebAndMailAddressesLeaveTheFrameThroughTheShell) {
  TFrame_HTML frame;
  frame.OpenHTMLString(nullptr, Q("<p>strona</p>"));
  Click(frame, Q("https://www.podatki.gov.pl/pit/"));
  Click(frame, Q("mailto:biuro@przykład.pl"));
  // Other schemes are neither opened nor followed.
  for (const char* link : {"ftp://serwer/plik.exe", "file:///etc/passwd", "javascript:alert(1)"})
    Click(frame, Q(link));
  // An assertion that stops the test, because the next lines index into the list. Five clicks were
  // made and two reached the shell.
  ASSERT_EQ(shell_->calls.size(), 2u);
  EXPECT_EQ(shell_->calls[0].item, Q("https://www.podatki.gov.pl/pit/"));
  EXPECT_EQ(shell_->calls[1].item, Q("mailto:biuro@przykład.pl"));
  EXPECT_EQ(frame.Viewer1()->toPlainText(), Q("strona"));
  // An address that only mentions a scheme inside it is no address.
  EXPECT_FALSE(frame.HotSpotClick(QString(), Q("strona.htm?http://x")));
  // HotSpotClick refused the link above, and nothing was sent to the shell on the way either.
  EXPECT_EQ(shell_->calls.size(), 2u);
}

TEST_F(HtmlFrameTest, FixedLinesAreServedWhateverTheName) {
  TFrame_HTML frame;
  frame.SetStringList({Q("<p>Zawsze ta sama</p>")});
  frame.SetURL(Q("cokolwiek.htm"));
  EXPECT_EQ(frame.Viewer1()->toPlainText().trimmed(), Q("Zawsze ta sama"));
  // The name asks for a style sheet and still gets the same lines. Each line is closed by CR LF,
  // and the text comes in code page 1250.
  EXPECT_EQ(frame.LoadContent(Q("inna.css")), StringToAnsi(Q("<p>Zawsze ta sama</p>\r\n")));
}

TEST_F(HtmlFrameTest, AProviderThatFailsForItsNameShowsTheReadErrorWithTheNameAsText) {
  // The registration is shared by the whole program, so it has to be taken back at the end of the
  // test; otherwise later frames would ask this provider too.
  RegisterHTMLLinkHandler(&FrameTestProvider);
  TFrame_HTML frame;
  frame.SetURL(Q("{znany}"));
  EXPECT_EQ(frame.Viewer1()->toPlainText(), Q("Art. 27 ust. 1 – skala podatkowa"));
  // The braces make the provider claim the name and then fail. The tags inside are there to show
  // what becomes of markup in a name.
  frame.SetURL(Q("{<b>brak</b>}"));
  // The tags are visible in the plain text, so the name was escaped before it was put into the
  // error page. Unescaped, it would read "{brak}" with a bold word.
  EXPECT_EQ(frame.Viewer1()->toPlainText(), Q("Błąd odczytu: {<b>brak</b>}"));
  UnregisterHTMLLinkHandler(&FrameTestProvider);
}

TEST_F(HtmlFrameTest, AFileWithItsFolderAndNoIndexNameSetsThePathAndLoadsFromThere) {
  Write(Q("druga.htm"), StringToAnsi(Q("<p>Druga strona – ulga</p>")));
  const QString first =
      Write(Q("pierwsza.htm"), StringToAnsi(Q("<p><a href=\"druga.htm\">dalej</a></p>")));
  TFrame_HTML frame;
  // With no index name the file name is split: the folder becomes the path, with a slash at its
  // end, and the rest becomes the address. The link on the page can then be found by its bare
  // name.
  ASSERT_TRUE(frame.OpenHTML(nullptr, first, QString(), QString()));
  EXPECT_EQ(frame.Path(), dir_.path() + u'/');
  EXPECT_EQ(frame.URL(), Q("pierwsza.htm"));
  EXPECT_EQ(frame.Viewer1()->toPlainText(), Q("dalej"));
  // A plain page link is followed inside the frame, from the same folder.
  Click(frame, Q("druga.htm"));
  EXPECT_EQ(frame.Viewer1()->toPlainText(), Q("Druga strona – ulga"));
  EXPECT_EQ(frame.ActualLink(), Q("druga.htm"));
  // The first page was opened by OpenHTML and not by a click, yet it is in the history as well.
  frame.GoBack();
  EXPECT_EQ(frame.Viewer1()->toPlainText(), Q("dalej"));
}

TEST_F(HtmlFrameTest, AnArchivesPagesAreShownAndAMissingPageRaises) {
  const QString archive = Write(
      Q("pomoc.hta"),
      tHTAFile::Build(
          {{Q("index.html"), QByteArray("\xEF\xBB\xBF") +
                                 Q("<p><ConvertGUID href=\"{x}\">Podstawa</ConvertGUID> prawna "
                                   "– żółw</p>")
                                     .toUtf8()}}));
  TFrame_HTML frame;
  ASSERT_TRUE(frame.OpenHTML(nullptr, archive, Q("index.html"), QString()));
  EXPECT_EQ(frame.HTAFileName(), archive);
  // The dash and the Polish letters survive the way from marked UTF-8 in the archive to the text
  // shown.
  EXPECT_EQ(frame.Viewer1()->toPlainText(), Q("Podstawa prawna – żółw"));
  // The old link mark became a link.
  EXPECT_TRUE(frame.LoadContent(Q("index.html")).contains("<a href=\"{x}\">Podstawa</a>"));
  try {
    frame.OpenHTML(nullptr, archive, Q("brak.htm"), QString());
    // Reached when the call did not throw; without it a missing page that raised nothing would let
    // the test pass.
    ADD_FAILURE() << "no error";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(), "Nie odnaleziono danych brak.htm.");
  }
}

TEST_F(HtmlFrameTest, CopyWithoutASelectionAndAFailedSearchSayWhy) {
  TFrame_HTML frame;
  frame.OpenHTMLString(nullptr, Q("<p>Ulga na dzieci</p>"));
  frame.CopyToClip();
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, Q("Zaznacz tekst do zapamiętania w schowku Windows."));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, Q("Informacja"));
  // The answer is set before Find is called, since Find waits for its dialog. The cast holds as
  // long as Find asks through a QInputDialog.
  dialogs_->AnswerDialog([](QDialog& dialog) {
    static_cast<QInputDialog&>(dialog).setTextValue(Q("darowizna"));
    return int(QDialog::Accepted);
  });
  frame.Find();
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 2u);
  EXPECT_EQ(dialogs_->ShownBoxes()[1].text, Q("Nie znaleziono tekstu darowizna!"));
  // A text on the page is selected, and copying then says nothing.
  dialogs_->AnswerDialog([](QDialog& dialog) {
    static_cast<QInputDialog&>(dialog).setTextValue(Q("dzieci"));
    return int(QDialog::Accepted);
  });
  frame.Find();
  // Find leaves its match selected, which is what CopyToClip needs to have something to copy.
  EXPECT_EQ(frame.Viewer1()->textCursor().selectedText(), Q("dzieci"));
  frame.CopyToClip();
  // Neither the successful search nor the copy added a box to the two shown before.
  EXPECT_EQ(dialogs_->ShownBoxes().size(), 2u);
}

TEST_F(HtmlFrameTest, TheOptionsHideTheirControls) {
  TFrame_HTML frame;
  // A child of a hidden window is never visible, so without this the checks that a control is
  // hidden would prove nothing.
  frame.show();
  // Found by object name, so renaming the button or the panel in the frame breaks this test.
  auto* print = frame.findChild<QWidget*>(Q("buttonPrint"));
  auto* bar = frame.findChild<QWidget*>(Q("Panel1"));
  ASSERT_NE(print, nullptr);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(print->isVisible());
  frame.SetNoPrint(true);
  EXPECT_FALSE(print->isVisible());
  frame.SetNoCopy(true);
  EXPECT_FALSE(frame.Viewer1()->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
  frame.SetNoToolbar(true);
  EXPECT_FALSE(bar->isVisible());
  frame.SetPath(Q("/tmp/pomoc"));
  // SetPath adds the slash at the end when it is left out.
  EXPECT_EQ(frame.Path(), Q("/tmp/pomoc/"));
}

}  // namespace
}  // namespace app::html_frame_test
