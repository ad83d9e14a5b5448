// The single help window: one window for every text, brought back when
// minimised, and a clicked link offered to the caller's handler first.
#include "app/framework/help/html_help_window.h"

#include <gtest/gtest.h>

#include <QTextBrowser>
#include <QUrl>
#include <memory>

#include "app/framework/help/html_link_handlers.h"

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

}  // namespace app::help_window_test
