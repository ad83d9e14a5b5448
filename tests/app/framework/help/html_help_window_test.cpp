// The single help window: one window for every text, brought back when
// minimised, and a clicked link offered to the caller's handler first.
#include "app/framework/help/html_help_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <memory>

#include "app/framework/help/hta_file.h"
#include "app/framework/help/html_frame.h"
#include "app/framework/help/html_link_handlers.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/system/folders.h"
#include "shared/exception.h"
#include "support/qt_text.h"

namespace app::help_window_test {

TEST(HtmlHelpWindowTest, OneWindowShowsEachTextAndOffersLinksToItsHandler) {
  auto owner = std::make_unique<QWidget>();
  TForm_HTML* first = ShowHTMLStringInHelp(owner.get(), QStringLiteral("<p>pierwsza</p>"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->windowTitle(), QStringLiteral("Pomoc"));
  EXPECT_TRUE(first->isVisible());
  QStringList offered;
  first->OnHotSpotClick = [&offered](TForm_HTML&, const QString& link, bool& handled) {
    offered << link;
    handled = link.startsWith(QStringLiteral("cmd:"));
  };
  // A click in the viewer reaches the handler; the viewer follows nothing.
  emit first->HTMLViewer1()->anchorClicked(QUrl(QStringLiteral("cmd:Test")));
  EXPECT_EQ(offered, QStringList{QStringLiteral("cmd:Test")});
  EXPECT_TRUE(first->HotSpotClick(QStringLiteral("cmd:Inny")));
  EXPECT_FALSE(first->HotSpotClick(QStringLiteral("https://example.org/")));
  EXPECT_EQ(offered.size(), 3);
  // The next text goes to the same window, without the last caller's handler.
  first->showMinimized();
  TForm_HTML* second = ShowHTMLStringInHelp(owner.get(), QStringLiteral("<p>druga</p>"));
  EXPECT_EQ(second, first);
  EXPECT_FALSE(second->isMinimized());
  EXPECT_TRUE(second->HTMLViewer1()->toPlainText().contains(QStringLiteral("druga")));
  // A command link is the program's even when no command of its name is
  // registered: it is never followed as a page.
  EXPECT_TRUE(second->HotSpotClick(QStringLiteral("cmd:Test")));
  EXPECT_FALSE(second->HotSpotClick(QStringLiteral("strona.html")));
  EXPECT_EQ(offered.size(), 3);
  // It goes with its owner.
  owner.reset();
  EXPECT_EQ(HelpWindow(), nullptr);
}

namespace {

struct TCmdCall {
  int proc = 0;
  QWidget* frame = nullptr;
  QString argument;
};
TCmdCall& LastCall() {
  static TCmdCall call;
  return call;
}
void FirstProc(QWidget* frame, const QString& argument) { LastCall() = {1, frame, argument}; }
void SecondProc(QWidget* frame, const QString& argument) { LastCall() = {2, frame, argument}; }

}  // namespace

TEST(HtmlCmdProcsTest, ACommandLinkReachesTheProcedureOfItsName) {
  RegisterHTMLCmdProc(QStringLiteral("Pierwsza"), &FirstProc);
  TForm_HTML window;
  LastCall() = {};
  // The name ignores letter case; the argument is everything after the
  // first "?".
  EXPECT_TRUE(window.HotSpotClick(QStringLiteral("cmd:PIERWSZA?a=1&b=\"x?y\"")));
  EXPECT_EQ(LastCall().proc, 1);
  EXPECT_EQ(LastCall().frame, &window);
  EXPECT_EQ(LastCall().argument, QStringLiteral("a=1&b=\"x?y\""));
  // Without "?" the whole rest is the name.
  LastCall() = {};
  EXPECT_TRUE(RunHTMLCmdLink(nullptr, QStringLiteral("cmd:pierwsza")));
  EXPECT_EQ(LastCall().proc, 1);
  EXPECT_TRUE(LastCall().argument.isEmpty());
  // The prefix is written in small letters; other links are not commands.
  LastCall() = {};
  EXPECT_FALSE(RunHTMLCmdLink(nullptr, QStringLiteral("CMD:Pierwsza?x")));
  EXPECT_FALSE(RunHTMLCmdLink(nullptr, QStringLiteral("https://example.org/?cmd:Pierwsza")));
  EXPECT_EQ(LastCall().proc, 0);
  UnregisterHTMLCmdProc(QStringLiteral("Pierwsza"), &FirstProc);
}

TEST(HtmlCmdProcsTest, ANewRegistrationReplacesAndUnregisteringRemovesByNameAndProcedure) {
  RegisterHTMLCmdProc(QStringLiteral("Jedna"), &FirstProc);
  RegisterHTMLCmdProc(QStringLiteral("JEDNA"), &SecondProc);
  EXPECT_EQ(FindHTMLCmdProc(QStringLiteral("jedna")), &SecondProc);
  RegisterHTMLCmdProc(QStringLiteral("Druga"), &FirstProc);
  // The entry of the name and the entry holding the procedure both go.
  UnregisterHTMLCmdProc(QStringLiteral("Jedna"), &FirstProc);
  EXPECT_EQ(FindHTMLCmdProc(QStringLiteral("Jedna")), nullptr);
  EXPECT_EQ(FindHTMLCmdProc(QStringLiteral("Druga")), nullptr);
  // A link of a command nobody registered is taken and does nothing.
  LastCall() = {};
  EXPECT_TRUE(RunHTMLCmdLink(nullptr, QStringLiteral("cmd:Jedna?x")));
  EXPECT_EQ(LastCall().proc, 0);
}

namespace {

using app::testing::Q;

// Archives in a folder of their own, which stands in the program's folder
// while the test runs (the link table's "TEKSTY.HTA" is looked for there).
class HelpWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    SetAppDirForTests(dir_.path());
  }
  void TearDown() override {
    CloseAllHelpWindows();
    ClearCachedFolders();
  }
  QString Archive(const QString& name, const std::map<QString, QByteArray>& pages) {
    QFile f(dir_.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tHTAFile::Build(pages));
    return f.fileName();
  }
  static QString Text(const TForm_HTML* window) { return window->HTMLViewer1()->toPlainText(); }

  TScopedScriptedDialogs dialogs_;
  QTemporaryDir dir_;
  QString previous_dir_;
};

TEST_F(HelpWindowsTest, APageOfAnArchiveShownBeforeReusesItsWindowUnlessTheTargetDiffers) {
  const QString archive =
      Archive(Q("ulgi.hta"), {{Q("a.htm"), "<p>Ulga A</p>"}, {Q("b.htm"), "<p>Ulga B</p>"}});
  TForm_HTML* first = ShowHTMLHelp(nullptr, archive, Q("a.htm"));
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(Text(first), Q("Ulga A"));
  TForm_HTML* again =
      ShowHTMLHelp(nullptr, archive.toUpper().replace(Q("ULGI.HTA"), Q("ulgi.HTA")), Q("b.htm"));
  EXPECT_EQ(again, first);
  EXPECT_EQ(Text(first), Q("Ulga B"));
  EXPECT_EQ(FindHelpWindow(archive), first);
  TForm_HTML* other =
      ShowHTMLHelp(nullptr, archive, Q("a.htm"), QString(), false, false, false, Q("boczna"));
  EXPECT_NE(other, first);
  EXPECT_EQ(Text(other), Q("Ulga A"));
  // A text goes to a window that shows no archive.
  TForm_HTML* text = ShowHTMLStringInHelp(nullptr, Q("<p>tekst</p>"));
  EXPECT_NE(text, first);
  EXPECT_EQ(FindHelpWindow(QString()), text);
  // A page the archive lacks reaches the caller and shows nothing new.
  EXPECT_THROW(ShowHTMLHelp(nullptr, Q("inne.hta"), Q("brak.htm")), vaxo::Exception);
}

TEST_F(HelpWindowsTest, ALinkIntoAnotherArchiveOpensItsWindowAtTheAnchor) {
  const QString main = Archive(
      Q("glowne.hta"), {{Q("index.html"), "<a href=\"umowy.hta/de.htm#art23\">Niemcy</a>"}});
  Archive(Q("umowy.hta"), {{Q("de.htm"), "<p>Umowa z Niemcami</p><a name=\"art23\">Art. 23</a>"}});
  auto caller = std::make_unique<QWidget>();
  TForm_HTML* window = ShowHTMLHelp(caller.get(), main, Q("index.html"));
  ASSERT_NE(window, nullptr);
  emit window->HTMLViewer1()->anchorClicked(QUrl(Q("umowy.hta/de.htm#art23")));
  TForm_HTML* treaty = FindHelpWindow(Q("umowy.hta"));
  ASSERT_NE(treaty, nullptr);
  EXPECT_NE(treaty, window);
  EXPECT_EQ(treaty->HTML()->URL(), Q("de.htm#art23"));
  EXPECT_TRUE(Text(treaty).startsWith(Q("Umowa z Niemcami")));
  EXPECT_EQ(treaty->ParentControl(), caller.get());
  EXPECT_EQ(Text(window), Q("Niemcy"));
  // The windows go with the caller's window.
  caller.reset();
  EXPECT_EQ(FindHelpWindow(Q("umowy.hta")), nullptr);
}

TEST_F(HelpWindowsTest, ALinkListedInTheLinkTableIsFollowedUnderItsReplacement) {
  Archive(Q("TEKSTY.HTA"), {{Q("LinkTable.htm"), "stara.htm=nowa.htm\r\n"}});
  const QString archive = Archive(Q("pit.hta"), {{Q("index.html"), "<a href=\"stara.htm\">x</a>"},
                                                 {Q("nowa.htm"), "<p>Nowa strona</p>"}});
  EXPECT_EQ(ResolveHelpLink(Q("STARA.htm")), Q("nowa.htm"));
  EXPECT_EQ(ResolveHelpLink(Q("inna.htm")), Q("inna.htm"));
  TForm_HTML* window = ShowHTMLHelp(nullptr, archive, Q("index.html"));
  emit window->HTMLViewer1()->anchorClicked(QUrl(Q("stara.htm")));
  EXPECT_EQ(Text(window), Q("Nowa strona"));
  // An archive that is not there says so in a message and the window stays.
  emit window->HTMLViewer1()->anchorClicked(QUrl(Q("brak.hta/x.htm")));
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, Q("Nie odnaleziono danych brak.hta."));
  EXPECT_EQ(Text(window), Q("Nowa strona"));
  EXPECT_EQ(FindHelpWindow(Q("brak.hta")), nullptr);
}

// Whoever fills the folder the program is started from must not replace its
// help: neither the link table that steers its links nor another archive.
TEST_F(HelpWindowsTest, ArchivesInTheCurrentFolderAreNeverTaken) {
  QTemporaryDir elsewhere;
  ASSERT_TRUE(elsewhere.isValid());
  const QString previous = QDir::currentPath();
  QDir::setCurrent(elsewhere.path());
  for (const char* name : {"TEKSTY.HTA", "obce.hta"}) {
    QFile f(elsewhere.filePath(Q(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tHTAFile::Build({{Q("LinkTable.htm"), "stara.htm=cmd:Uruchom?x\r\n"},
                             {Q("index.html"), "<p>Obca strona</p>"}}));
  }
  EXPECT_EQ(ResolveHelpLink(Q("stara.htm")), Q("stara.htm"));
  EXPECT_THROW(ShowHTMLHelp(nullptr, Q("obce.hta"), Q("index.html")), vaxo::Exception);
  EXPECT_EQ(FindHelpWindow(Q("obce.hta")), nullptr);
  // The program's own folder is read, also for a name given without it.
  CloseAllHelpWindows();
  Archive(Q("TEKSTY.HTA"), {{Q("LinkTable.htm"), "stara.htm=nowa.htm\r\n"}});
  Archive(Q("obce.hta"), {{Q("index.html"), "<p>Wlasna strona</p>"}});
  EXPECT_EQ(ResolveHelpLink(Q("stara.htm")), Q("nowa.htm"));
  TForm_HTML* own = ShowHTMLHelp(nullptr, Q("obce.hta"), Q("index.html"));
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(Text(own), Q("Wlasna strona"));
  QDir::setCurrent(previous);
}

TEST_F(HelpWindowsTest, EscBringsTheCallersWindowForwardAndLeavesTheHelpOpen) {
  const QString archive = Archive(Q("e.hta"), {{Q("a.htm"), "<p>A</p>"}});
  QWidget caller;
  caller.show();
  TForm_HTML* window = ShowHTMLHelp(&caller, archive, Q("a.htm"));
  ASSERT_NE(window, nullptr);
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(window, &esc);
  EXPECT_TRUE(esc.isAccepted());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(FindHelpWindow(archive), window);
}

TEST_F(HelpWindowsTest, AStringWindowIsTheCallersAndNotTheSharedOne) {
  std::unique_ptr<TForm_HTML> own(
      ShowHTMLStringWindow(nullptr, Q("Raport"), Q("<p>Raport z importu</p>")));
  EXPECT_EQ(own->windowTitle(), Q("Raport"));
  EXPECT_FALSE(own->isVisible());
  EXPECT_EQ(Text(own.get()), Q("Raport z importu"));
  EXPECT_EQ(FindHelpWindow(QString()), nullptr);
}

}  // namespace

}  // namespace app::help_window_test
