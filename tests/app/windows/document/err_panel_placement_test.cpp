// The error panel brought into view on its monitor: the form moves up by
// the overlap of the panel's centre below the work area, and where that
// would take it above the work area it stops at the top and becomes
// shorter. The window test uses a stand-in work area.
#include "app/windows/document/err_panel_placement.h"

#include "app/document/lists/error_list.h"
#include "formul_window_fixture.h"

namespace app {
namespace formul_window_test {

TEST(ErrPanelPlacementTest, TheFormMovesUpOrStopsAtTheTopAndBecomesShorter) {
  // Work area: y from 0 to 999 (bottom 999).
  const QRect work(0, 0, 1600, 1000);
  struct Case {
    QRect form;
    int centre;
    int top;
    int shrink;
  };
  const Case cases[] = {
      {QRect(10, 200, 800, 700), 850, 200, 0},    // inside: nothing moves
      {QRect(10, 200, 800, 700), 999, 200, 0},    // on the last row: inside
      {QRect(10, 400, 800, 700), 1050, 349, 0},   // 1050 − 999 = 51 → 400 − 51
      {QRect(10, 30, 800, 1100), 1100, 0, 71},    // 101 over, 30 up, 71 shorter
      {QRect(10, 0, 800, 1300), 1250, 0, 251},    // already at the top: 251 shorter
      {QRect(10, -20, 800, 1300), 1250, 0, 251},  // above the top: put at the top
  };
  for (const Case& c : cases) {
    const TErrPanelPlacement p = PlaceErrPanelInView(c.form, work, c.centre);
    EXPECT_EQ(p.FormTop, c.top) << c.form.top() << " " << c.centre;
    EXPECT_EQ(p.Shrink, c.shrink) << c.form.top() << " " << c.centre;
  }
  // A work area that does not start at 0 (a second monitor below): its
  // bottom is 1080 + 1040 − 1 = 2119, so a centre at 2200 is 81 over.
  const QRect below(0, 1080, 1920, 1040);
  TErrPanelPlacement p = PlaceErrPanelInView(QRect(0, 1200, 800, 800), below, 2200);
  EXPECT_EQ(p.FormTop, 1119);  // 1200 − 81
  EXPECT_EQ(p.Shrink, 0);
  p = PlaceErrPanelInView(QRect(0, 1100, 800, 800), below, 2200);
  EXPECT_EQ(p.FormTop, 1080);  // 20 up to the top of the work area
  EXPECT_EQ(p.Shrink, 61);     // and the other 81 − 20 off its height
}

TEST_F(FormulWindowTest, TheErrorPanelWithMessagesComesIntoViewOnItsMonitor) {
  TFormulData* f = Load(QStringLiteral("PIT37_25.PXDEF"), false);
  ASSERT_NE(f, nullptr);
  frame->resize(800, 600);
  frame->move(100, 500);
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  Drive();
  // A work area that ends above the window's bottom part.
  const QRect work(0, 0, 1600, 700);
  frame->WorkAreaOf = [work](const QWidget&) { return work; };
  f->Err().Add(QStringLiteral("Błąd testowy"), fe_ValueNoComp);
  frame->ErrPanel->UpdateTimerTick();
  Drive();
  ASSERT_TRUE(frame->ErrPanel->isVisible());
  const int centre = frame->ErrPanel->mapToGlobal(frame->ErrPanel->rect().center()).y();
  EXPECT_LE(centre, work.bottom());
  EXPECT_LT(frame->frameGeometry().top(), 500);
  EXPECT_GE(frame->frameGeometry().top(), work.top());
}

}  // namespace formul_window_test
}  // namespace app
