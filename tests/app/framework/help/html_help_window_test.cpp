// The single help window: one window for every text, brought back when
// minimised, and a clicked link offered to the caller's handler first.
#include "app/framework/help/html_help_window.h"

#include <gtest/gtest.h>

#include <QTextBrowser>
#include <QUrl>
#include <memory>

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
  EXPECT_FALSE(second->HotSpotClick(QStringLiteral("cmd:Test")));
  EXPECT_EQ(offered.size(), 3);
  // It goes with its owner.
  owner.reset();
  EXPECT_EQ(HelpWindow(), nullptr);
}

}  // namespace app::help_window_test
