// The arrows beside the preview's sheet lists: they step through the
// sheets, stop at the first and the last, and follow the lists when the
// sheets are chosen some other way.
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "app/controls/toolbars/control_bar.h"
#include "app/document/print/printer_sheet.h"
#include "app/print/classic/up_down.h"
#include "classic_print_fixture.h"

namespace app::classic_print_test {
namespace {

void ClickUp(TUpDown* u) { QTest::mouseClick(u->UpButton(), Qt::LeftButton); }
void ClickDown(TUpDown* u) { QTest::mouseClick(u->DownButton(), Qt::LeftButton); }

TEST(UpDownTest, ArrowsStepWithinTheRangeAndOnlyAMoveIsReported) {
  TUpDown u;
  int clicks = 0;
  u.OnClick = [&](TUpDown&) { ++clicks; };
  u.SetRange(0, 2);
  u.show();
  EXPECT_EQ(u.Position(), 0);
  EXPECT_FALSE(u.DownButton()->isEnabled()) << "already at the first";
  ClickDown(&u);
  EXPECT_EQ(u.Position(), 0);
  ClickUp(&u);
  ClickUp(&u);
  EXPECT_EQ(u.Position(), 2);
  EXPECT_EQ(clicks, 2);
  EXPECT_FALSE(u.UpButton()->isEnabled()) << "already at the last";
  ClickUp(&u);
  EXPECT_EQ(u.Position(), 2);
  EXPECT_EQ(clicks, 2);
  ClickDown(&u);
  EXPECT_EQ(u.Position(), 1);
  EXPECT_EQ(clicks, 3);

  // Set by the program: held within the range and not reported.
  u.SetPosition(9);
  EXPECT_EQ(u.Position(), 2);
  u.SetPosition(-4);
  EXPECT_EQ(u.Position(), 0);
  EXPECT_EQ(clicks, 3);
  // A narrower range pulls the position in.
  u.SetPosition(2);
  u.SetRange(0, 1);
  EXPECT_EQ(u.Position(), 1);
  // An empty list leaves a single position and nothing to step to.
  u.SetRange(0, -1);
  EXPECT_EQ(u.Max(), 0);
  EXPECT_EQ(u.Position(), 0);
  EXPECT_FALSE(u.UpButton()->isEnabled());
  EXPECT_FALSE(u.DownButton()->isEnabled());
}

// The tool bars are on the full face only.
TFrame_FormulPrint& ShownFullFace(TForm_FormulPrint* form) {
  TFrame_FormulPrint& f = *form->FormulPrint();
  form->show();
  f.SetEasyPanelMode(false);
  QApplication::processEvents();
  return f;
}

TEST_F(ClassicPrintTest, TheVisibleSheetArrowsShowTheNextAndPreviousSheet) {
  TForm_FormulPrint* form = NewWindow(pit_.get());
  TFrame_FormulPrint& f = ShownFullFace(form);
  TUpDown* u = f.UpDown_VPage;
  ASSERT_EQ(u->parentWidget(), f.tb_Page);
  // PIT-37 (25): four sheets, positions 0 to 3.
  EXPECT_EQ(u->Min(), 0);
  EXPECT_EQ(u->Max(), 3);
  EXPECT_EQ(u->Position(), 0);

  ClickUp(u);
  EXPECT_EQ(f.c_PagesList->currentIndex(), 1);
  EXPECT_EQ(f.FormulPrinterSheet1->CurrentLogPage(), 2);
  ClickUp(u);
  ClickUp(u);
  EXPECT_EQ(f.FormulPrinterSheet1->CurrentLogPage(), 4);
  ClickUp(u);  // past the last sheet: nothing
  EXPECT_EQ(u->Position(), 3);
  EXPECT_EQ(f.FormulPrinterSheet1->CurrentLogPage(), 4);

  // The list chosen directly: the arrows follow it.
  f.c_PagesList->setCurrentIndex(0);
  EXPECT_EQ(u->Position(), 0);
  EXPECT_EQ(f.FormulPrinterSheet1->CurrentLogPage(), 1);
  ClickDown(u);  // before the first sheet: nothing
  EXPECT_EQ(f.FormulPrinterSheet1->CurrentLogPage(), 1);
  f.c_PagesList->setCurrentIndex(2);
  ClickDown(u);
  EXPECT_EQ(f.c_PagesList->currentIndex(), 1);
  EXPECT_EQ(f.FormulPrinterSheet1->CurrentLogPage(), 2);

  // Another document: the range is its sheets, from the first.
  form->SetFormulData(pito_.get());
  EXPECT_EQ(u->Max(), 5);
  EXPECT_EQ(u->Position(), 0);
}

TEST_F(ClassicPrintTest, TheRangeArrowsMoveTheFirstAndLastSheetAndKeepThemInOrder) {
  TForm_FormulPrint* form = NewWindow(pit_.get());
  TFrame_FormulPrint& f = ShownFullFace(form);
  TUpDown* from = f.UpDown_Page;
  TUpDown* to = f.UpDown_ToPage;
  ASSERT_EQ(from->parentWidget(), f.tb_minmax);
  ASSERT_EQ(to->parentWidget(), f.tb_minmax);
  EXPECT_EQ(from->Max(), 3);
  EXPECT_EQ(to->Max(), 3);
  EXPECT_EQ(from->Position(), 0);
  EXPECT_EQ(to->Position(), 3);

  ClickUp(from);
  EXPECT_EQ(f.ForPage(), 2);
  EXPECT_TRUE(f.l_Page->property("marked").toBool());
  EXPECT_EQ(f.c_PagesList->currentIndex(), 1) << "the first sheet of the range is shown";
  EXPECT_EQ(f.FormulPrinterSheet1->CurrentLogPage(), 2);
  EXPECT_EQ(f.UpDown_VPage->Position(), 1);

  // The last sheet moved before the first takes the first with it.
  ClickDown(to);
  ClickDown(to);
  ClickDown(to);
  EXPECT_EQ(f.ToPage(), 1);
  EXPECT_EQ(f.ForPage(), 1);
  EXPECT_EQ(from->Position(), 0);
  EXPECT_EQ(to->Position(), 0);
  EXPECT_TRUE(f.l_ToPage->property("marked").toBool());
  ClickDown(to);  // before the first sheet: nothing
  EXPECT_EQ(f.ToPage(), 1);

  // The first sheet moved past the last takes the last with it, up to the
  // last sheet and no further.
  for (int i = 0; i < 5; ++i) ClickUp(from);
  EXPECT_EQ(f.ForPage(), 4);
  EXPECT_EQ(f.ToPage(), 4);
  EXPECT_EQ(from->Position(), 3);
  EXPECT_EQ(to->Position(), 3);
  EXPECT_FALSE(f.l_ToPage->property("marked").toBool());

  // The range written by the program: the arrows follow.
  f.SetForPage(2);
  EXPECT_EQ(from->Position(), 1);
  EXPECT_EQ(to->Position(), 3);
  f.l_ToPage->setCurrentIndex(1);
  EXPECT_EQ(to->Position(), 1);
  EXPECT_EQ(f.ForPage(), 2);
}

}  // namespace
}  // namespace app::classic_print_test
