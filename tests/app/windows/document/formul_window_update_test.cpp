// The document window's program update check against a local HTTPS update
// server: the start-up question and the answers it keeps, the page of newer
// versions (the program is 2018.0.0), "no newer version" when asked, the setup download started
// only when the file matches the list's SHA-256, and a wrong file refused.
#include "app/windows/document/formul_window_update.h"

#include <QAction>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "../../net/net_server_fixture.h"
#include "app/document/help/field_help.h"
#include "app/framework/help/html_help_window.h"
#include "app/framework/windows/window_message.h"
#include "app/windows/document/formul_window.h"
#include "support/qt_text.h"

namespace app {
namespace formul_window_update_test {

using testing::Q;

// 2019-04-15 as a DOS date: (2019 − 1980) · 512 + 4 · 32 + 15 = 20111,
// times 65536 = 1317994496; 2019-03-01: 39 · 512 + 3 · 32 + 1 = 20065 →
// 1314979840.
constexpr char kUpdateApril15[] = "1317994496";
constexpr char kUpdateMarch1[] = "1314979840";

// Gives the digest as 64 lowercase hex digits. Each test hashes the bytes the list should promise,
// which need not be the bytes the server sends; that gap is how a wrong setup file is staged.
QString UpdateSha256(const QByteArray& data) {
  return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// Runs the real document window against the fixture's server and records what the user would see:
// help pages in pages_, message boxes and dialogs through dialogs_. Tests first set the server's
// answer, then cause a check, then count requests and windows.
class FormulWindowUpdateTest : public testing::NetServerTest {
 protected:
  // The base class goes first because server_ and dialogs_ come from it. The frame is made only
  // after the parameters are reset.
  void SetUp() override {
    NetServerTest::SetUp();
    ASSERT_TRUE(out_.isValid());
    params_ = GetApliParams();
    ASSERT_NE(params_, nullptr);
    // The parameter object comes from GetApliParams and is not made here, so an answer kept by an
    // earlier test could decide whether this one asks or checks. An invalid QVariant clears each
    // key.
    for (const char* key : {"AutoUpdate", "AutoUpdateQuery", "Internet_Settings"})
      params_->SetParam(QString::fromLatin1(key), QVariant());
    // Has to follow the loop, which clears this same key.
    params_->SetParam(QStringLiteral("Internet_Settings"), QString::fromLatin1(Direct()));
    main_ = std::make_unique<QWidget>();
    main_->setWindowTitle(QStringLiteral("Program"));
    frame_ = new TFrame_FormulWindow(main_.get());
    // The id is handed back through the reference and reaches the server as the p1 value of the
    // request.
    frame_->OnGetDadevurURL = [](TFrame_FormulWindow&, QString& id) {
      id = QStringLiteral("VAXO2018NG");
    };
    // Kept before the replacement below, for TearDown and for the test that needs the real help
    // window.
    saved_help_ = HelpServices().ShowHTMLStringInHelp;
    HelpServices().ShowHTMLStringInHelp =
        [this](QWidget*, const QString& html, const THelpServices::TLinkClick&) { pages_ << html; };
  }
  // The help hook goes back first, since the recording lambda holds this fixture's pointer. The
  // window and its child frame are destroyed next, while the base class's server and dialog
  // recorder still exist.
  void TearDown() override {
    HelpServices().ShowHTMLStringInHelp = saved_help_;
    main_.reset();
    NetServerTest::TearDown();
  }
  // Needed before Timer2Timer can lead to a question or a check, because the start-up decision
  // waits for an active window. Checks asked for by message or menu work without it.
  void ShowMain() {
    main_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main_.get()));
    QApplication::setActiveWindow(main_.get());
    ASSERT_TRUE(main_->isActiveWindow());
  }
  // The update server's answer: one line a version.
  void Announce(const QStringList& lines) {
    // Replaces the whole list, so a later call does not add to an earlier one.
    server_->routes[Q("/external/ask.php")].body = Compress(lines.join(Q("\r\n")).toUtf8());
  }
  // The sha parameter comes before date, but the line has them the other way round: version, URL,
  // description, date, product, hash. "2018.5.0.1" with kUpdateMarch1 gives
  // "2018.5.0.1,<url>,Poprawki 2018.5.0.1,1314979840,Vaxo,<sha>". The single arg call fills all
  // places in one pass, so a percent sign in the URL is not taken for a place marker.
  QString Record(const char* version, const QString& path, const QString& sha, const char* date) {
    return Q("%1,%2,Poprawki %1,%3,Vaxo,%4").arg(Q(version), server_->Url(path), Q(date), sha);
  }
  // The check as the menu command posts it, run at once.
  void CheckAskedByUser() {
    // The last argument tells who asked: 1 for the user, 0 for the automatic check, which does not
    // report that nothing newer was found.
    PostWindowMessage(frame_, WM_USER + kUpdateCheckMessageOffset, 1, 1);
    // Delivers the posted message now, and only this type for this window, so callers can test the
    // outcome on the next line.
    QCoreApplication::sendPostedEvents(frame_, TWindowMessageEvent::EventType());
  }
  // Counts from the start of the test and never resets, so a later expectation includes earlier
  // checks. Setup downloads have another path and are not counted.
  int Checks() const {
    int n = 0;
    for (const QString& r : server_->requests) n += r.startsWith(Q("/external/ask.php")) ? 1 : 0;
    return n;
  }

  TApliParams* params_ = nullptr;
  std::unique_ptr<QWidget> main_;
  TFrame_FormulWindow* frame_ = nullptr;  // a child of main_
  QStringList pages_;
  // Takes its type from the hook itself, so it follows any change of the hook's signature.
  decltype(THelpServices::ShowHTMLStringInHelp) saved_help_;
  // Holds the marker file that a started setup script creates; removed with the fixture.
  QTemporaryDir out_;
};

// The older version is listed first on purpose: the page has to put 2018.5.0.2 on top by sorting,
// not by keeping the server's order.
TEST_F(FormulWindowUpdateTest, ANewerVersionIsAnnouncedNewestFirstWithItsSetupLink) {
  Announce({Record("2018.5.0.1", Q("/pliki/s1.exe"), UpdateSha256("a"), kUpdateMarch1),
            Record("2018.5.0.2", Q("/pliki/s2.exe"), UpdateSha256("b"), kUpdateApril15)});
  CheckAskedByUser();
  EXPECT_EQ(Checks(), 1);
  EXPECT_TRUE(server_->requests.value(0).contains(Q("p1=VAXO2018NG")));
  ASSERT_EQ(pages_.size(), 1);
  const QString& page = pages_[0];
  EXPECT_TRUE(page.contains(Q("<title>Co nowego?</title>")));
  EXPECT_TRUE(page.contains(Q("<h3>Co nowego w programie?</h3>")));
  EXPECT_TRUE(page.contains(Q("href=\"cmd:LoadSetup&") + server_->Url(Q("/pliki/s2.exe")) +
                            Q("\">Instalator aktualizacji do pobrania &gt;&gt;</a>")));
  const qsizetype newest = page.indexOf(Q("<b>Najnowsza wersja</b> 2018.5.0.2 z dnia "));
  const qsizetype older = page.indexOf(Q("wersja 2018.5.0.1 z dnia "));
  // indexOf gives -1 for missing text, and any found position of the older version would be
  // greater than that, so the newest one's presence is tested separately.
  EXPECT_GE(newest, 0);
  EXPECT_GT(older, newest);
  EXPECT_TRUE(page.contains(Q("Poprawki 2018.5.0.2")));
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
  EXPECT_FALSE(frame_->InfoPanel->isVisible());
}

TEST_F(FormulWindowUpdateTest, NoNewerVersionIsToldOnlyWhenTheUserAsked) {
  Announce({Record("0.0.0.1", Q("/pliki/s1.exe"), UpdateSha256("a"), kUpdateMarch1)});
  CheckAskedByUser();
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, Q("Brak nowszej wersji programu."));
  EXPECT_TRUE(pages_.isEmpty());
  // The automatic check stays silent.
  PostWindowMessage(frame_, WM_USER + kUpdateCheckMessageOffset, 1, 0);
  QCoreApplication::sendPostedEvents(frame_, TWindowMessageEvent::EventType());
  EXPECT_EQ(Checks(), 2);
  EXPECT_EQ(dialogs_->ShownBoxes().size(), 1u);
}

TEST_F(FormulWindowUpdateTest, TheMenuItemChecksAsTheUserAsked) {
  Announce({Record("0.0.0.1", Q("/pliki/s1.exe"), UpdateSha256("a"), kUpdateMarch1)});
  QAction* item = frame_->MenuItem(Q("Aktualizuj program przez internet"));
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->isEnabled());
  item->trigger();
  // The menu item only posts the message; the check runs when it is delivered here.
  QCoreApplication::sendPostedEvents(frame_, TWindowMessageEvent::EventType());
  EXPECT_EQ(Checks(), 1);
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, Q("Brak nowszej wersji programu."));
  // An owner that names no product offers no update.
  frame_->OnGetDadevurURL = nullptr;
  item->trigger();
  QCoreApplication::sendPostedEvents(frame_, TWindowMessageEvent::EventType());
  EXPECT_EQ(Checks(), 1);
  EXPECT_EQ(dialogs_->ShownBoxes().size(), 1u);
}

TEST_F(FormulWindowUpdateTest, AServerErrorIsAConnectionFailure) {
  server_->routes[Q("/external/ask.php")].status = 500;
  CheckAskedByUser();
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  // Only the beginning is compared, as details of the failure may follow the line break.
  EXPECT_TRUE(dialogs_->ShownBoxes()[0].text.startsWith(
      Q("Wystąpił błąd połączenia z serwerem danych.\n")));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, Q("Uwaga!"));
  EXPECT_TRUE(pages_.isEmpty());
}

TEST_F(FormulWindowUpdateTest, TheFirstStartAsksAndANoThatIsKeptStopsLaterChecks) {
  ShowMain();
  // Ticks the box and answers no. A dialog without the box is accepted instead, so it cannot pass
  // for a kept refusal.
  dialogs_->AnswerDialog([](QDialog& d) {
    auto* remember = d.findChild<QCheckBox*>(Q("Remember"));
    if (remember == nullptr) return static_cast<int>(QDialog::Accepted);
    remember->setChecked(true);
    return static_cast<int>(QDialog::Rejected);
  });
  frame_->Timer2Timer();
  ASSERT_EQ(dialogs_->ShownDialogs().size(), 1u);
  EXPECT_EQ(dialogs_->ShownDialogs()[0], Q("Pytanie o pobranie informacji"));
  // The two keys are separate: "1" in AutoUpdate is the refusal, where "2" switches checks on, and
  // "2" in AutoUpdateQuery means the question is not put again.
  EXPECT_EQ(params_->GetParam(Q("AutoUpdate")).toString(), Q("1"));
  EXPECT_EQ(params_->GetParam(Q("AutoUpdateQuery")).toString(), Q("2"));
  // Without this delivery, zero checks could merely mean that a posted one was still waiting.
  QCoreApplication::sendPostedEvents(frame_, TWindowMessageEvent::EventType());
  EXPECT_EQ(Checks(), 0);
  // The next start neither asks nor checks.
  frame_->Timer2Timer();
  QCoreApplication::sendPostedEvents(frame_, TWindowMessageEvent::EventType());
  EXPECT_EQ(dialogs_->ShownDialogs().size(), 1u);
  EXPECT_EQ(Checks(), 0);
}

TEST_F(FormulWindowUpdateTest, WithTheAnswerKeptTheStartUpCheckRunsWithoutAQuestion) {
  params_->SetParam(Q("AutoUpdate"), Q("2"));
  params_->SetParam(Q("AutoUpdateQuery"), Q("2"));
  Announce({Record("0.0.0.1", Q("/pliki/s1.exe"), UpdateSha256("a"), kUpdateMarch1)});
  // Without an active program window the decision waits.
  frame_->Timer2Timer();
  QCoreApplication::sendPostedEvents(frame_, TWindowMessageEvent::EventType());
  EXPECT_EQ(Checks(), 0);
  ShowMain();
  // Same call and same parameters as before; only the active window differs, and now the check
  // runs.
  frame_->Timer2Timer();
  QCoreApplication::sendPostedEvents(frame_, TWindowMessageEvent::EventType());
  EXPECT_EQ(Checks(), 1);
  EXPECT_TRUE(dialogs_->ShownDialogs().empty());
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
  // A start that opens a document does not check.
  frame_->SetAutoUpdateActive(false);
  frame_->Timer2Timer();
  QCoreApplication::sendPostedEvents(frame_, TWindowMessageEvent::EventType());
  EXPECT_EQ(Checks(), 1);
}

TEST_F(FormulWindowUpdateTest, SwitchingTheAutomaticCheckOnRunsItOnce) {
  Announce({Record("0.0.0.1", Q("/pliki/s1.exe"), UpdateSha256("a"), kUpdateMarch1)});
  // Called before the parameter changes so that ApliParamsUse can tell a switch from unset to "2"
  // from a value that was already "2". The second round changes nothing and so adds no check.
  frame_->BeforeParamsDialog();
  params_->SetParam(Q("AutoUpdate"), Q("2"));
  frame_->ApliParamsUse();
  QCoreApplication::sendPostedEvents(frame_, TWindowMessageEvent::EventType());
  EXPECT_EQ(Checks(), 1);
  frame_->BeforeParamsDialog();
  frame_->ApliParamsUse();
  QCoreApplication::sendPostedEvents(frame_, TWindowMessageEvent::EventType());
  EXPECT_EQ(Checks(), 1);
}

TEST_F(FormulWindowUpdateTest, ASetupFileWithAWrongHashIsRefusedAndNeverStarted) {
  const QString marker = out_.filePath(Q("started"));
  // A script that leaves a trace when run. The body served below adds just a shell comment, so it
  // would still create the marker if started; the marker's absence therefore proves that it was
  // not.
  const QByteArray listed = "#!/bin/sh\ntouch '" + marker.toUtf8() + "'\n";
  // The server sends another file than the one the list names.
  server_->routes[Q("/pliki/setup.sh")].body = listed + "# inny plik\n";
  Announce({Record("2018.5.0.1", Q("/pliki/setup.sh"), UpdateSha256(listed), kUpdateMarch1)});
  ShowMain();
  CheckAskedByUser();
  ASSERT_EQ(pages_.size(), 1);
  // True means the link was handled here, not that a download began: the unlisted file further
  // down also gives true.
  ASSERT_TRUE(frame_->UpdateLinkClick(Q("cmd:LoadSetup&") + server_->Url(Q("/pliki/setup.sh"))));
  ASSERT_TRUE(frame_->SetupDownloadRunning());
  // Read while the download runs, to look for the file at the same place afterwards.
  const QString destination = frame_->SetupFileName();
  EXPECT_TRUE(frame_->ProgressPanel->isVisible());
  ASSERT_TRUE(WaitFor([&] { return !frame_->SetupDownloadRunning(); }));
  EXPECT_FALSE(QFile::exists(destination));
  EXPECT_FALSE(frame_->ProgressPanel->isVisible());
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, Q("Uwaga!"));
  EXPECT_TRUE(main_->isVisible());
  QTest::qWait(0);
  EXPECT_FALSE(QFile::exists(marker));
  // A link naming a file the list does not carry is not fetched at all.
  const int before = static_cast<int>(server_->requests.size());
  EXPECT_TRUE(frame_->UpdateLinkClick(Q("cmd:LoadSetup&") + server_->Url(Q("/pliki/inny.sh"))));
  EXPECT_FALSE(frame_->SetupDownloadRunning());
  EXPECT_EQ(server_->requests.size(), before);
  // Other links are the help window's.
  EXPECT_FALSE(frame_->UpdateLinkClick(Q("https://example.org/")));
}

TEST_F(FormulWindowUpdateTest, TheHelpWindowHandsTheSetupLinkBackToTheDocumentWindow) {
  const QByteArray listed = "#!/bin/sh\nexit 0\n";
  // A mismatching file again, so the download ends in a refusal and no setup is started or program
  // closed in this test.
  server_->routes[Q("/pliki/setup.sh")].body = listed + "# inny plik\n";
  Announce({Record("2018.5.0.1", Q("/pliki/setup.sh"), UpdateSha256(listed), kUpdateMarch1)});
  // The program's own help window shows the page.
  HelpServices().ShowHTMLStringInHelp = saved_help_;
  // Comes after the real help hook is back, so the page goes to the help window and pages_ stays
  // empty.
  ShowMain();
  CheckAskedByUser();
  TForm_HTML* help = HelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(help->HTMLViewer1()->toHtml().contains(Q("Instalator aktualizacji do pobrania")));
  // A link that is not the page's own stays the help window's.
  EXPECT_FALSE(help->HotSpotClick(Q("https://example.org/")));
  EXPECT_FALSE(frame_->SetupDownloadRunning());
  // The setup link: the document window starts the download.
  ASSERT_TRUE(help->HotSpotClick(Q("cmd:LoadSetup&") + server_->Url(Q("/pliki/setup.sh"))));
  EXPECT_TRUE(frame_->SetupDownloadRunning());
  // The download has to end before the test does, since TearDown destroys the window that runs it.
  ASSERT_TRUE(WaitFor([&] { return !frame_->SetupDownloadRunning(); }));
  // The wrong file is refused.
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
}

// The served bytes and the listed hash agree here, the one case in which the script runs and the
// main window closes.
TEST_F(FormulWindowUpdateTest, TheListedSetupFileIsStartedAndTheProgramCloses) {
  const QString marker = out_.filePath(Q("started"));
  const QByteArray script = "#!/bin/sh\ntouch '" + marker.toUtf8() + "'\n";
  server_->routes[Q("/pliki/setup.sh")].body = script;
  Announce({Record("2018.5.0.1", Q("/pliki/setup.sh"), UpdateSha256(script), kUpdateMarch1)});
  ShowMain();
  CheckAskedByUser();
  ASSERT_EQ(pages_.size(), 1);
  ASSERT_TRUE(frame_->UpdateLinkClick(Q("cmd:LoadSetup&") + server_->Url(Q("/pliki/setup.sh"))));
  const QString destination = frame_->SetupFileName();
  // A second click while the download runs does nothing more.
  EXPECT_TRUE(frame_->UpdateLinkClick(Q("cmd:LoadSetup&") + server_->Url(Q("/pliki/setup.sh"))));
  // An unchanged file name shows that the second click did not begin another download.
  EXPECT_EQ(frame_->SetupFileName(), destination);
  ASSERT_TRUE(WaitFor([&] { return !frame_->SetupDownloadRunning(); }));
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
  // The script runs as a process of its own, so its marker can appear some time after the download
  // has ended.
  ASSERT_TRUE(WaitFor([&] { return QFile::exists(marker); }));
  EXPECT_FALSE(main_->isVisible());
  // A started setup file is left on disk, outside out_, so the test clears it. This deletes the
  // whole directory around the file, which relies on the download having a directory to itself.
  QDir(QFileInfo(destination).absolutePath()).removeRecursively();
}

}  // namespace formul_window_update_test
}  // namespace app
