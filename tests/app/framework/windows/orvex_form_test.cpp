// The base of the program's windows, its label and posted window messages.
#include "app/framework/windows/orvex_form.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <vector>

#include "app/framework/windows/orvex_label.h"
#include "app/framework/windows/window_message.h"

namespace app {
namespace {

// Checks that a window reports its creation once to the application hook, that a main form placed
// off the work area is pulled back unless told otherwise, how a label fills its background, and
// how window messages travel as Qt events. The member here lets the handler prove that the derived
// object is complete when reported. The hook is shared by the process, so a test that sets a
// handler has to clear it.
class TTestWindow : public TOrvexDialog {
 public:
  int own_member = 7;
};

TEST(OrvexFormTest, AWindowReportsItsCreationOnceTheHookExists) {
  // Another test may have made the hook already, and then the case without one cannot be tried.
  if (ExistingOrvexApplication() == nullptr) {
    TOrvexForm before;
    before.ensurePolished();
    EXPECT_TRUE(before.CreationReported());          // nobody to tell
    EXPECT_EQ(ExistingOrvexApplication(), nullptr);  // and the window made no hook
  }
  std::vector<QObject*> senders;
  int member_seen = 0;
  OrvexApplication()->SetOnFormCreate([&](QObject* sender) {
    senders.push_back(sender);
    // The whole window exists when it is reported.
    if (auto* w = dynamic_cast<TTestWindow*>(sender)) member_seen = w->own_member;
  });
  TTestWindow window;
  // Constructing the window reports nothing. The first show does, and the second adds no further
  // report.
  EXPECT_TRUE(senders.empty());
  window.show();
  window.show();
  ASSERT_EQ(senders.size(), 1u);
  EXPECT_EQ(senders[0], &window);
  EXPECT_EQ(member_seen, 7);
  EXPECT_EQ(OrvexApplication(), ExistingOrvexApplication());
  // The handler refers to local variables of this test, so it must be gone before they are.
  OrvexApplication()->SetOnFormCreate(nullptr);
}

TEST(OrvexFormTest, ShowingKeepsAtLeastHalfOfTheWindowOnTheWorkArea) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QPoint outside(area.right() + 200, area.bottom() + 300);
  TOrvexMainForm fitted;
  fitted.setGeometry(QRect(outside, QSize(300, 200)));
  fitted.show();
  // Half of 300 x 200 stays inside: right edge - 150, bottom edge - 100.
  EXPECT_EQ(fitted.pos(), QPoint(area.right() + 1 - 150, area.bottom() + 1 - 100));

  TOrvexMainForm exposed;
  exposed.NoExpose = true;
  exposed.setGeometry(QRect(outside, QSize(300, 200)));
  exposed.show();
  EXPECT_EQ(exposed.geometry().topLeft(), outside);
}

TEST(OrvexFormTest, ALabelPaintsItsWholeRectangleUnlessTransparent) {
  TOrvexLabel opaque;
  EXPECT_FALSE(opaque.Transparent());
  EXPECT_TRUE(opaque.autoFillBackground());
  TOrvexLabel transparent(nullptr, true);
  EXPECT_TRUE(transparent.Transparent());
  EXPECT_FALSE(transparent.autoFillBackground());
}

class TMessageTarget : public QObject {
 public:
  struct Seen {
    unsigned msg;
    std::uintptr_t wparam;
    std::intptr_t lparam;
  };
  std::vector<Seen> seen;

 protected:
  void customEvent(QEvent* event) override {
    if (const TWindowMessageEvent* m = AsWindowMessage(event)) {
      seen.push_back({m->Msg(), m->WParam(), m->LParam()});
      // Result carries the answer back to SendWindowMessage: 21 * 2 = 42 below. The cast is needed
      // because AsWindowMessage gives a const event.
      const_cast<TWindowMessageEvent*>(m)->Result = static_cast<std::intptr_t>(m->WParam()) * 2;
    }
  }
};

TEST(WindowMessageTest, PostedMessagesAreHandledLaterInTheirOrder) {
  TMessageTarget target;
  PostWindowMessage(&target, WM_USER + 2, 1, 1);
  PostWindowMessage(&target, WM_USER + 5, 7, -3);
  PostWindowMessage(nullptr, WM_USER);
  EXPECT_TRUE(target.seen.empty());
  // Delivers the waiting messages of this target without an event loop. WM_USER is 0x400, so + 2
  // and + 5 arrive as 0x402 and 0x405.
  QCoreApplication::sendPostedEvents(&target, TWindowMessageEvent::EventType());
  ASSERT_EQ(target.seen.size(), 2u);
  EXPECT_EQ(target.seen[0].msg, 0x402u);
  EXPECT_EQ(target.seen[0].wparam, 1u);
  EXPECT_EQ(target.seen[0].lparam, 1);
  EXPECT_EQ(target.seen[1].msg, 0x405u);
  EXPECT_EQ(target.seen[1].lparam, -3);
  // Sent at once, with the handler's result.
  EXPECT_EQ(SendWindowMessage(&target, WM_USER + 1, 21), 42);
  EXPECT_EQ(target.seen.size(), 3u);
  EXPECT_EQ(SendWindowMessage(nullptr, WM_USER + 1, 21), 0);
}

}  // namespace
}  // namespace app
