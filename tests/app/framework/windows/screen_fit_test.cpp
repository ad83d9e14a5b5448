// Every window the program shows fits the work area of its screen: none
// larger than the screen, none with its title bar or buttons past an edge.
#include "app/framework/windows/screen_fit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <memory>

namespace app {
namespace {

class ScreenFit : public ::testing::Test {
 protected:
  void SetUp() override { fit = InstallScreenFit(*qApp); }
  void TearDown() override { delete fit; }
  static QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }
  static void Show(QWidget& w) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The second fit comes from the event loop, after the window's own
    // handlers of its showing.
    QCoreApplication::processEvents();
  }
  QObject* fit = nullptr;
};

TEST_F(ScreenFit, AWindowLargerThanTheScreenOrPastItsEdgeComesInsideIt) {
  const QRect area = Area();
  struct Case {
    const char* what;
    QRect asked;
  } cases[] = {
      {"higher than the screen", QRect(area.left() + 10, area.top(), 700, area.height() + 200)},
      {"wider and higher", QRect(area.left(), area.top(), area.width() * 2, area.height() * 2)},
      {"past the right and bottom edges", QRect(area.right() - 100, area.bottom() - 50, 400, 300)},
      {"past the left and top edges", QRect(area.left() - 300, area.top() - 200, 400, 300)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDialog window;
    window.setMinimumSize(200, 150);
    window.setGeometry(c.asked);
    Show(window);
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
        << window.frameGeometry().width() << "x" << window.frameGeometry().height();
  }
}

TEST_F(ScreenFit, AWindowThatFitsStaysWhereAndAsLargeAsItWas) {
  const QRect area = Area();
  const QRect asked(area.left() + 40, area.top() + 30, 300, 200);
  QDialog window;
  window.setGeometry(asked);
  Show(window);
  EXPECT_EQ(window.geometry(), asked);
}

TEST_F(ScreenFit, AWindowIsNeverShrunkBelowItsMinimum) {
  const QRect area = Area();
  QDialog window;
  window.setMinimumSize(area.width() + 50, 100);
  window.setGeometry(area.left() + 100, area.top(), area.width() + 50, 100);
  Show(window);
  EXPECT_EQ(window.width(), area.width() + 50);
  // Its left edge, with the title's buttons of the frame, stays on the screen.
  EXPECT_EQ(window.frameGeometry().left(), area.left());
}

}  // namespace
}  // namespace app
