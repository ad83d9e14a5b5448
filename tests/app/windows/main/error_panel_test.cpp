// The error panel of the main window as the user meets it: a return with a
// check error opens the panel with a height and the message in view; the
// answer "Tak" to the print's question about errors opens it too; and the
// height the user drags the panel to is kept as "ErrPanelH" and comes back
// at the next start.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

#include "app/framework/settings/apli_params.h"
#include "app/windows/main/start/start_page.h"
#include "app/windows/wizard/new_return_wizard.h"
#include "app/windows/wizard/question_pages.h"
#include "program_run_fixture.h"

namespace app::main_window_test {
namespace {

const QString kNoCosts =
    QStringLiteral("Podano przychód, a nie podano kwoty kosztów uzyskania przychodu.");

class TErrorPanelTest : public TProgramRunTest {
 protected:
  // The program on a screen of a usual size.
  TForm_PITWindow* StartShown() {
    TForm_PITWindow* main = Start();
    if (main == nullptr) return nullptr;
    main->resize(1200, 900);
    main->activateWindow();
    QApplication::setActiveWindow(main);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    Drive(main);
    return main;
  }
  // A new return of the taxpayer alone: the wizard, the button, "Twórz".
  TFormulData* NewReturn(TForm_PITWindow* main, const char* button, const char* symbol) {
    dialogs_->AnswerDialog([button](QDialog& dialog) {
      auto& w = dynamic_cast<Tform_New2018&>(dialog);
      w.SetPodatnika(true);
      QToolButton* b = w.Form_Podatnik->Button(QString::fromLatin1(button));
      EXPECT_NE(b, nullptr) << button;
      if (b != nullptr) b->click();
      w.b_OK->click();
      return dialog.result();
    });
    main->StartPage()->Click(QStringLiteral("new"));
    Drive(main);
    return BySymbol(main, symbol);
  }
  // A PIT-38 with a revenue of 1 000,00 zł of the PIT-8C and no costs
  // typed, which the check names; the tax is worked out at the rate of
  // art. 30b ust. 1: 1 000 x 19 % = 190,00 zł. The user has every error
  // looked for ("Przeliczaj i wykrywaj wszystkie błędy"), as the check
  // before printing does.
  TFormulData* Pit38WithoutCosts(TForm_PITWindow* main) {
    TFormulData* pit = NewReturn(main, "b_PIT38", "PIT38_13");
    EXPECT_NE(pit, nullptr);
    if (pit == nullptr) return nullptr;
    TypeIn(main, pit, "19", QStringLiteral("1000"));
    EXPECT_EQ(Value(pit, "28"), formul_window_test::Zl(1000));
    EXPECT_EQ(Value(pit, "30"), formul_window_test::Zl(190));
    QAction* all = Frame(main).MenuItem(QStringLiteral("Przeliczaj i wykrywaj wszystkie błędy"));
    EXPECT_NE(all, nullptr);
    if (all != nullptr) all->trigger();
    Drive(main);
    return pit;
  }
};

TEST_F(TErrorPanelTest, ACheckErrorOpensThePanelWithItsMessageInView) {
  TForm_PITWindow* main = StartShown();
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(Frame(main).ErrPanel->isVisible());
  TFormulData* pit = Pit38WithoutCosts(main);
  ASSERT_NE(pit, nullptr);
  const QStringList rows = PanelRows(main);
  EXPECT_TRUE(rows.join(u'|').contains(kNoCosts)) << rows.join(u'|').toStdString();
  ExpectRowOnScreen(main, kNoCosts);
  // The page view keeps the larger part of the window.
  EXPECT_GT(Frame(main).sp_Icon->height(), Frame(main).ErrPanel->height());
  dialogs_->Answer(IDNO);  // the return is not kept
}

TEST_F(TErrorPanelTest, AnsweringTakToThePrintsQuestionOpensThePanel) {
  TForm_PITWindow* main = StartShown();
  ASSERT_NE(main, nullptr);
  TFormulData* pit = Pit38WithoutCosts(main);
  ASSERT_NE(pit, nullptr);
  PanelRows(main);
  // The user has the panel out of the way, then prints.
  Frame(main).ErrPanel->hide();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  dialogs_->Answer(IDYES);
  EXPECT_FALSE(Frame(main).CanOpenPrint(pit, true));
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("UWAGA!"));
  ExpectRowOnScreen(main, kNoCosts);
  dialogs_->Answer(IDNO);  // the return is not kept
}

TEST_F(TErrorPanelTest, TheHeightTheUserLeavesComesBackAtTheNextStart) {
  TForm_PITWindow* main = StartShown();
  ASSERT_NE(main, nullptr);
  ASSERT_NE(Pit38WithoutCosts(main), nullptr);
  PanelRows(main);
  ExpectRowOnScreen(main, kNoCosts);
  const int before = Frame(main).ErrPanel->height();
  // The user drags the bar above the panel 90 pixels up.
  QSplitterHandle* bar = Frame(main).Splitter1->handle(1);
  ASSERT_NE(bar, nullptr);
  const QPoint from = bar->rect().center();
  const QPoint to = from - QPoint(0, 90);
  QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, from);
  QTest::mouseMove(bar, to);
  QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, to);
  const int left = Frame(main).ErrPanel->height();
  EXPECT_EQ(left, before + 90);
  // Its width is something else again: only the height may be kept.
  ASSERT_NE(Frame(main).ErrPanel->width(), left);
  dialogs_->Answer(IDNO);  // the return is not kept
  Quit();
  EXPECT_EQ(GetApliParams()->GetParam(QStringLiteral("ErrPanelH")).toInt(), left);

  main = StartShown();
  ASSERT_NE(main, nullptr);
  ASSERT_NE(Pit38WithoutCosts(main), nullptr);
  PanelRows(main);
  ExpectRowOnScreen(main, kNoCosts);
  EXPECT_EQ(Frame(main).ErrPanel->height(), left);
  dialogs_->Answer(IDNO);
}

}  // namespace
}  // namespace app::main_window_test
