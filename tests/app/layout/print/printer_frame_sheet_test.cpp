// The print frame's sheet layout: rotation, size and position of the
// drawing, checked on the sheets and on the PDF file the frame makes; the
// second-page panel; the main menu, the visible page and the full screen;
// the help balloons.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>

#include "app/layout/documents/formul_documents.h"
#include "app/layout/print/print_document_viewer.h"
#include "app/layout/print/printer_frame.h"
#include "app/layout/print/printer_frame_hints.h"
#include "app/layout/views/page_panel.h"
#include "print_test_support.h"

namespace app {
namespace printer_frame_sheet_test {

using namespace print_test;

// A form of two small pages that print side by side in two-page mode: page
// 1 at (10 mm, 10 mm), page 2 140 mm right of it.
const QString kPair = QStringLiteral(
    "<FDEF SYMBOL=\"PARA\" VERSION=\"1\"><C>\"Para\"</C>"
    "<DP>\"1,1\",\"2,2\"</DP><DPL>\"1=1,2\"</DPL>"
    "<GRAPH>"
    "<PD ID=\"1\"><R>0,0,13000,18000</R><M>1000,1000,0,0</M><MDM>1000,1000,0,0</MDM>"
    "<FN ID=\"5\"><N>Arial CE</N></FN>"
    "<ML ID=\"10\"><R>1000,2000,9000,2800</R><MXL>1</MXL></ML></PD>"
    "<PD ID=\"2\"><R>0,0,13000,18000</R><M>1000,1000,0,0</M><MDM>14000,0,0,0</MDM>"
    "<FN ID=\"25\"><N>Arial CE</N></FN>"
    "<ML ID=\"30\"><R>1000,2000,9000,2800</R><MXL>1</MXL></ML></PD>"
    "<FIELDSDEF>"
    "<SF ID=\"100\"><S>P_1</S><GID>10</GID></SF>"
    "<SF ID=\"101\"><S>P_2</S><GID>30</GID></SF>"
    "</FIELDSDEF></GRAPH></FDEF>");

// Fixture for the tests that need a plain parent window: it holds the window, the frame inside it
// and the loaded documents. A test binds its documents first, then works the frame's own controls
// and reads the result from the sheets or from a printed PDF.
class PrinterFrameSheetTest : public ::testing::Test {
 protected:
  // The failed assertion ends SetUp and gtest then skips the test body, so no test runs without a
  // folder to print into. The frame starts with no documents; Bind supplies them.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    frame = new TPlexo2VCLCustomPrinterFrame(&window);
  }

  // Loads the forms and documents, hands the frame a plain pointer and lets the frame refresh its
  // controls. Call it once per test: the assignment destroys the set held before, while the frame
  // would still be bound to it.
  void Bind(const QString& body) {
    formuls = Load(body);
    frame->SetFormuls(formuls.get());
    frame->UpdateFrame();
  }

  // One A5 page with "Lewa" 10 mm from its left and 20 mm from its top.
  void BindA5() {
    Bind(kA5 + Document(QStringLiteral("L"), QStringLiteral("PIETKA"),
                        Value(QStringLiteral("P_1"), QStringLiteral("Lewa"))));
  }

  // A PDF file of the frame's pages made into a folder of its own.
  QString PrintToPdf() {
    // The counter gives each print its own folder, "1", then "2" and so on, so a test may print
    // several times and still find exactly one file per folder.
    const QString folder = dir.filePath(QString::number(++prints));
    frame->SetPDFDir(folder);
    frame->m_SaveToPDFClick(false);
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.pdf")});
    // A function that returns a value can't use ASSERT, so a wrong count is recorded and the test
    // goes on. With no file the caller gets an empty path.
    EXPECT_EQ(files.size(), 1);
    return files.isEmpty() ? QString() : QDir(folder).filePath(files.first());
  }

  // Prints with the settings the frame has at this moment, so two calls around a change give a
  // before and an after. The word is returned as a copy because the list it was found in ends with
  // the function. A missing word is recorded as a failure and a default Word is returned, which
  // keeps the later arithmetic from following a null pointer.
  Word PrintedWord(const QString& text) {
    const QString file = PrintToPdf();
    const std::vector<Word> words = PdfWords(file);
    const Word* w = FindWord(words, text);
    EXPECT_NE(w, nullptr) << file.toStdString();
    return w ? *w : Word{};
  }

  // Asked of the frame again for each check, so no reference is held across a command. The result
  // is dereferenced at once, so documents must be bound first.
  TPagesSetup& Sheets() { return *frame->NewPagesSetup(false); }

  // Removes itself with all printed files. Being declared first, it is destroyed last, after the
  // frame.
  QTemporaryDir dir;
  // Prints made so far in this test. gtest builds a new fixture for each test, so the count starts
  // again at 0.
  int prints = 0;
  std::unique_ptr<TPlexo2VCLFormuls> formuls;  // outlives the frame
  // Owns the frame and deletes it. It must stay declared after formuls: members are destroyed in
  // reverse order, so the frame goes before the documents it points to.
  QWidget window;
  TPlexo2VCLCustomPrinterFrame* frame = nullptr;  // a child of the window
};

// Pins the state that the other tests start from: automatic size with an empty scale box, the
// proportions box off because nothing is being fitted, and the second-page button off because
// two-page mode is off.
TEST_F(PrinterFrameSheetTest, TheStartIsAnUnturnedAutomaticSheetWithNoShift) {
  BindA5();
  EXPECT_EQ(frame->cb_PageAngle->count(), 4);
  EXPECT_EQ(frame->cb_PageAngle->currentText(), QStringLiteral("0"));
  EXPECT_FALSE(frame->cb_PageAngle->isEditable());
  EXPECT_TRUE(frame->rb_AutoAdjust->isChecked());
  EXPECT_EQ(frame->e_Scale->currentText(), QString());
  EXPECT_FALSE(frame->c_proportional->isEnabled());
  // The edits count whole millimetres, while the sheet keeps hundredths, so this range reaches
  // 50000 either way on the sheet.
  EXPECT_EQ(frame->e_MoveHorz->minimum(), -500);
  EXPECT_EQ(frame->e_MoveHorz->maximum(), 500);
  EXPECT_EQ(frame->e_MoveHorz->value(), 0);
  EXPECT_FALSE(frame->b_DuoPageMarg->isEnabled());
  EXPECT_EQ(Sheets().PageScaleMethod(0), psm_auto);
}

// Compares two prints of the same word. The original size is chosen first because it gives a known
// 100 % to measure the half against.
TEST_F(PrinterFrameSheetTest, AScaleOfHalfPrintsTheDrawingAtHalfItsSize) {
  BindA5();
  frame->rb_OrginalSize->click();
  EXPECT_EQ(Sheets().PageScaleMethod(0), psm_orginal);
  EXPECT_EQ(Sheets().LargePageScale(0), (TScaleXY{100, 100}));
  const Word full = PrintedWord(QStringLiteral("Lewa"));
  // Typed into the scale box: "Według skali:" is chosen with 50 %.
  frame->e_Scale->lineEdit()->clear();
  // Real key presses make the line edit report a user's typing, which setText would not do. The
  // box was cleared first, as the keys are added to whatever text is there. It passes through "5"
  // on the way to "50", and the checks see the final value.
  QTest::keyClicks(frame->e_Scale->lineEdit(), QStringLiteral("50"));
  EXPECT_TRUE(frame->rb_InScale->isChecked());
  EXPECT_EQ(Sheets().PageScaleMethod(0), psm_scale);
  EXPECT_EQ(Sheets().LargePageScale(0), (TScaleXY{50, 50}));
  const Word half = PrintedWord(QStringLiteral("Lewa"));
  // The word's box is half as wide and half as high as at 100 %.
  const double fullWidth = full.xMax - full.xMin, halfWidth = half.xMax - half.xMin;
  const double fullHeight = full.yMax - full.yMin, halfHeight = half.yMax - half.yMin;
  // The tolerance is a tenth of the full size: a word 20 pt wide at 100 % must come out between 8
  // and 12 pt wide.
  EXPECT_NEAR(halfWidth, fullWidth / 2, fullWidth * 0.1);
  EXPECT_NEAR(halfHeight, fullHeight / 2, fullHeight * 0.1);
  // The frame shows the sheet's settings again.
  frame->rb_AutoAdjust->click();
  frame->UpdateFrame();
  // Going back to automatic size empties the box on refresh. The next step relies on this, since
  // it chooses the scale with nothing typed.
  EXPECT_EQ(frame->e_Scale->currentText(), QString());
  frame->rb_InScale->click();  // an empty box means 100 %
  EXPECT_EQ(Sheets().LargePageScale(0), (TScaleXY{100, 100}));
  EXPECT_EQ(frame->e_Scale->currentText(), QStringLiteral("100"));
}

TEST_F(PrinterFrameSheetTest, TheShiftEditsMoveThePrintedDrawingByTheirMillimetres) {
  BindA5();
  // The original size keeps one millimetre of shift equal to one millimetre on paper, so the moved
  // distance can be compared directly.
  frame->rb_OrginalSize->click();
  const Word before = PrintedWord(QStringLiteral("Lewa"));
  frame->e_MoveHorz->setValue(5);
  frame->e_MoveVert->setValue(-3);
  // The two arguments are the sheet and the page on it. Values are in hundredths of a millimetre:
  // 5 mm gives 500 and -3 mm gives -300.
  EXPECT_EQ(Sheets().PagePosCorrect(0, 0), QPoint(500, -300));
  const Word after = PrintedWord(QStringLiteral("Lewa"));
  // 5 mm = 14.17 pt to the right, 3 mm = 8.50 pt up.
  EXPECT_NEAR(after.xMin - before.xMin, Points(500), 1);
  // The words' y grows down the page, so a move up makes yMin smaller and the expected difference
  // is negative.
  EXPECT_NEAR(after.yMin - before.yMin, Points(-300), 1);
  frame->UpdateFrame();
  EXPECT_EQ(frame->e_MoveHorz->value(), 5);
  EXPECT_EQ(frame->e_MoveVert->value(), -3);
}

TEST_F(PrinterFrameSheetTest, AQuarterTurnStandsTheWordOnItsSide) {
  BindA5();
  frame->rb_OrginalSize->click();
  const Word upright = PrintedWord(QStringLiteral("Lewa"));
  // The turned word is later recognised by its box being taller than wide, which proves something
  // only if the unturned box is wider than tall.
  EXPECT_GT(upright.xMax - upright.xMin, upright.yMax - upright.yMin);
  frame->cb_PageAngle->setCurrentIndex(1);
  // Changing the index from code doesn't emit activated, which Qt keeps for a user's choice, so
  // the signal is sent by hand.
  emit frame->cb_PageAngle->activated(1);
  // Angles are in tenths of a degree: item 1 is 900 for 90 degrees, and the menu items used below
  // give 1800 for item 2 and 2700 for item 3.
  EXPECT_EQ(Sheets().LargePageAngle(0), 900);
  const Word turned = PrintedWord(QStringLiteral("Lewa"));
  EXPECT_GT(turned.yMax - turned.yMin, turned.xMax - turned.xMin);
  // The menu item of the angle is the one checked.
  emit frame->m_Page->aboutToShow();
  EXPECT_TRUE(frame->m_AnglePage[1]->isChecked());
  EXPECT_FALSE(frame->m_AnglePage[0]->isChecked());
}

// A sheet command changes the visible page's sheet, or every sheet when
// its "Zastosuj do wszystkich" box is checked.
struct ForAllCase {
  // Shown by SCOPED_TRACE in a failure message, as the test's own name carries just a number.
  const char* name;
  // A pointer to member, so that one shared table can serve the separate frame that each test run
  // creates.
  QCheckBox* TPlexo2VCLCustomPrinterFrame::*box;
  // Gives the command through a menu item or an edit, as a user would.
  std::function<void(TPlexo2VCLCustomPrinterFrame&)> command;
  // Tells whether the sheet with the given index now carries the command's value.
  std::function<bool(TPagesSetup&, int)> changed;
};

// The parameter packs two choices into one number: the remainder by 3 picks the command, and 3 or
// more means the box is checked.
class ForAllTest : public PrinterFrameSheetTest, public ::testing::WithParamInterface<int> {};

TEST_P(ForAllTest, OnlyTheVisibleSheetUnlessForAll) {
  static const std::vector<ForAllCase> cases = {
      {"angle", &TPlexo2VCLCustomPrinterFrame::cb_AnglePageForAll,
       [](TPlexo2VCLCustomPrinterFrame& f) { f.m_AnglePage[2]->trigger(); },
       [](TPagesSetup& s, int i) { return s.LargePageAngle(i) == 1800; }},
      {"size", &TPlexo2VCLCustomPrinterFrame::cb_SizePageForAll,
       [](TPlexo2VCLCustomPrinterFrame& f) { f.m_fitToPagesProportional->trigger(); },
       [](TPagesSetup& s, int i) {
         // Fitting is stored as a method together with a negative mark in place of percentages: -2
         // for both axes here, against -1 for the fit without kept proportions.
         return s.PageScaleMethod(i) == psm_ProportionalJustify &&
                s.LargePageScale(i) == TScaleXY{-2, -2};
       }},
      {"position", &TPlexo2VCLCustomPrinterFrame::cb_PositionPageForAll,
       [](TPlexo2VCLCustomPrinterFrame& f) { f.e_MoveVert->setValue(12); },
       [](TPagesSetup& s, int i) { return s.PagePosCorrect(i, 0) == QPoint(0, 1200); }},
  };
  // Parameter 4, for example, gives 4 % 3 = 1, the size command, and since 4 >= 3 its box is
  // checked.
  const ForAllCase& c = cases[static_cast<std::size_t>(GetParam() % 3)];
  const bool forAll = GetParam() >= 3;
  SCOPED_TRACE(c.name);
  // Three sheets: the A5 form's page, then both pages of the other form.
  Bind(kA5 + kTwoPages + Document(QStringLiteral("L"), QStringLiteral("PIETKA"), QString()) +
       Document(QStringLiteral("D"), QStringLiteral("DWA"), QString()));
  // Sheets 1 and 2 are read below, so the test stops here if the forms didn't give three sheets.
  ASSERT_EQ(Sheets().Count(), 3);
  // The box is checked before the command, so it is the command itself that has to reach all
  // sheets. The opposite order has its own test below.
  if (forAll) (frame->*c.box)->click();
  c.command(*frame);
  // Sheet 0 is the visible one and changes in both modes; the other two follow the box.
  EXPECT_TRUE(c.changed(Sheets(), 0));
  EXPECT_EQ(c.changed(Sheets(), 1), forAll);
  EXPECT_EQ(c.changed(Sheets(), 2), forAll);
}

// The end of Range is excluded, so this runs 0 to 5: three commands, each with the box off and on.
// A new case needs this range and both 3s in the test changed with it.
INSTANTIATE_TEST_SUITE_P(Commands, ForAllTest, ::testing::Range(0, 6));

// Here the angle is chosen first, with the box off, and checking the box afterwards has to copy it
// to the other sheets without a new angle command.
TEST_F(PrinterFrameSheetTest, ForAllCheckedLaterCarriesTheVisibleSheetsAngleToAll) {
  Bind(kA5 + kTwoPages + Document(QStringLiteral("L"), QStringLiteral("PIETKA"), QString()) +
       Document(QStringLiteral("D"), QStringLiteral("DWA"), QString()));
  frame->m_AnglePage[3]->trigger();
  // Shows that the turn stayed on the visible sheet, so the angles found on all sheets later come
  // from the box.
  EXPECT_EQ(Sheets().LargePageAngle(1), 0);
  frame->m_AnglePageForAll->trigger();
  EXPECT_TRUE(frame->cb_AnglePageForAll->isChecked());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Sheets().LargePageAngle(i), 2700) << i;
}

// Goes through the size menu item by item and checks that the radio buttons, the proportions box
// and the sheet's method agree after each choice.
TEST_F(PrinterFrameSheetTest, TheSizeMenuChoosesTheMethodAndTheProportions) {
  BindA5();
  frame->m_fitToPages->trigger();
  EXPECT_TRUE(frame->rb_fitToPages->isChecked());
  EXPECT_FALSE(frame->c_proportional->isChecked());
  EXPECT_TRUE(frame->c_proportional->isEnabled());
  EXPECT_EQ(Sheets().PageScaleMethod(0), psm_Justify);
  EXPECT_EQ(Sheets().LargePageScale(0), (TScaleXY{-1, -1}));
  // With fitting chosen, this box switches between the two fitting methods, so one click turns
  // psm_Justify into psm_ProportionalJustify.
  frame->c_proportional->click();
  EXPECT_EQ(Sheets().PageScaleMethod(0), psm_ProportionalJustify);
  // The menu's check marks are brought up to date when it is about to show, so the signal has to
  // come before they are read.
  emit frame->m_Page->aboutToShow();
  EXPECT_FALSE(frame->m_fitToPages->isChecked());
  EXPECT_TRUE(frame->m_fitToPagesProportional->isChecked());
  frame->m_OryginalSize->trigger();
  EXPECT_EQ(Sheets().PageScaleMethod(0), psm_orginal);
  EXPECT_FALSE(frame->c_proportional->isEnabled());
  frame->m_AutoAdjust->trigger();
  EXPECT_EQ(Sheets().PageScaleMethod(0), psm_auto);
  frame->m_InScale->trigger();
  EXPECT_EQ(Sheets().PageScaleMethod(0), psm_scale);
  // The yellow background marks the edit that the menu command leads the user to.
  EXPECT_EQ(frame->e_Scale->palette().color(QPalette::Base), QColor(Qt::yellow));
  // Leaves no list of the combo open when the test ends.
  frame->e_Scale->hidePopup();
}

// Follows the second-page panel through its ways of opening and closing: the button, the menu and
// the end of two-page mode. In between it checks on paper that its shift moves the right page and
// leaves the left one.
TEST_F(PrinterFrameSheetTest, TheSecondPagePanelOpensOnlyInTwoPageModeAndMovesTheSecondPage) {
  Bind(kPair + Document(QStringLiteral("P"), QStringLiteral("PARA"),
                        Value(QStringLiteral("P_1"), QStringLiteral("Lewa")) +
                            Value(QStringLiteral("P_2"), QStringLiteral("Prawa"))));
  EXPECT_FALSE(frame->b_DuoPageMarg->isEnabled());
  frame->c_DualModePage->click();
  ASSERT_TRUE(frame->DualPageMode());
  EXPECT_TRUE(frame->b_DuoPageMarg->isEnabled());
  // Both pages now share one sheet, so the second page is addressed as sheet 0, page 1 in the
  // checks below.
  ASSERT_EQ(Sheets().Count(), 1);
  ASSERT_EQ(Sheets().PageCount(0), 2);
  // Printed at original size, so the panel's millimetres can be measured on paper without a scale
  // in between.
  frame->rb_OrginalSize->click();
  const Word left = PrintedWord(QStringLiteral("Lewa"));
  const Word right = PrintedWord(QStringLiteral("Prawa"));

  frame->b_DuoPageMarg->click();
  EXPECT_TRUE(frame->DuoPageParamsOpen());
  EXPECT_FALSE(frame->p_DuoPageParams->isHidden());
  EXPECT_EQ(frame->b_DuoPageMarg->text(), QStringLiteral("<< schowaj"));
  frame->e_MoveHorzDuoPage->setValue(7);
  frame->e_MoveVertDuoPage->setValue(-2);
  // Only the second page moves: 7 mm right and 2 mm up.
  EXPECT_EQ(Sheets().PagePosCorrect(0, 1), QPoint(700, -200));
  EXPECT_EQ(Sheets().PagePosCorrect(0, 0), QPoint(0, 0));
  // On the printed sheet the right page moved 7 mm = 19.84 pt right and
  // 2 mm = 5.67 pt up; the left one stayed.
  const QString file = PrintToPdf();
  const std::vector<Word> words = PdfWords(file);
  const Word* leftAfter = FindWord(words, QStringLiteral("Lewa"));
  const Word* rightAfter = FindWord(words, QStringLiteral("Prawa"));
  // Both pointers are dereferenced below, so a missing word has to stop the test here.
  ASSERT_TRUE(leftAfter && rightAfter);
  // Positions are counted within a page, so they can be compared only while both words are on the
  // same one.
  EXPECT_EQ(rightAfter->page, leftAfter->page);
  // The word that must stay is held to half a point, tighter than the one point allowed for the
  // moved word.
  EXPECT_NEAR(leftAfter->xMin, left.xMin, 0.5);
  EXPECT_NEAR(leftAfter->yMin, left.yMin, 0.5);
  EXPECT_NEAR(rightAfter->xMin - right.xMin, Points(700), 1);
  EXPECT_NEAR(rightAfter->yMin - right.yMin, Points(-200), 1);
  frame->b_DuoPageMarg->click();
  EXPECT_FALSE(frame->DuoPageParamsOpen());
  EXPECT_TRUE(frame->p_DuoPageParams->isHidden());
  EXPECT_EQ(frame->b_DuoPageMarg->text(), QStringLiteral("strona obok ->"));

  // The menu opens it on its edit, marked, and closes it again.
  frame->m_MoveVertDuoPage->trigger();
  EXPECT_TRUE(frame->DuoPageParamsOpen());
  EXPECT_EQ(frame->e_MoveVertDuoPage->palette().color(QPalette::Base), QColor(Qt::yellow));
  emit frame->m_Page->aboutToShow();
  // The item's enabled state is read after aboutToShow, which refreshes the menu for the open
  // panel.
  EXPECT_TRUE(frame->m_CloseDualPageParams->isEnabled());
  frame->m_CloseDualPageParams->trigger();
  EXPECT_FALSE(frame->DuoPageParamsOpen());
  // Leaving two-page mode closes an open panel.
  frame->b_DuoPageMarg->click();
  // The panel was opened again just before, so this shows that leaving the mode closes it and
  // restores the button's text.
  frame->c_DualModePage->click();
  EXPECT_FALSE(frame->DualPageMode());
  EXPECT_FALSE(frame->DuoPageParamsOpen());
  EXPECT_FALSE(frame->b_DuoPageMarg->isEnabled());
  EXPECT_EQ(frame->b_DuoPageMarg->text(), QStringLiteral("strona obok ->"));
}

// Focus can be checked only in a shown, active window, hence the steps before the click. The box
// is given the focus first, so that finding it on the preview afterwards proves it was handed
// over.
TEST_F(PrinterFrameSheetTest, ABoxLetGoWithTheMouseGivesTheKeysBackToThePreview) {
  Bind(kA5 + kTwoPages + Document(QStringLiteral("L"), QStringLiteral("PIETKA"), QString()));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(frame->c_DocsSeparate->isEnabled());
  frame->c_DocsSeparate->setFocus();
  ASSERT_FALSE(frame->PrintDocumentViewer->hasFocus());
  const Qt::CheckState before = frame->c_DocsSeparate->checkState();
  // The click goes near the left edge, on the box's mark. By default QTest clicks the middle of
  // the widget, which may lie beyond the area that reacts.
  QTest::mouseClick(frame->c_DocsSeparate, Qt::LeftButton, {},
                    QPoint(6, frame->c_DocsSeparate->height() / 2));
  QCoreApplication::processEvents();
  EXPECT_NE(frame->c_DocsSeparate->checkState(), before) << "the click itself still counts";
  EXPECT_TRUE(frame->PrintDocumentViewer->hasFocus());
}

// Each list of the frame opened for real and closed by Escape, then again
// and closed by choosing its next item with Return; either way the keys go
// back to the preview.
TEST_F(PrinterFrameSheetTest, AComboWhoseListClosesGivesTheKeysBackToThePreview) {
  Bind(kA5 + kTwoPages + Document(QStringLiteral("L"), QStringLiteral("PIETKA"), QString()));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::setActiveWindow(&window);
  const std::vector<std::pair<const char*, QComboBox*>> combos{
      {"profile", frame->c_Printers},
      {"visible page", frame->e_VisiblePage},
      {"corrections", frame->cb_CorrectFieldList},
      {"rotation", frame->cb_PageAngle},
      {"scale", frame->e_Scale}};
  for (const auto& [name, combo] : combos) {
    SCOPED_TRACE(name);
    ASSERT_GT(combo->count(), 0);
    // Escape comes first and leaves the choice alone, then Return changes it. The focus is set on
    // the combo again before each round.
    for (const Qt::Key close : {Qt::Key_Escape, Qt::Key_Return}) {
      combo->setFocus();
      // An editable combo is let through without its own focus, as its line edit takes part in the
      // typing. The next check applies to both kinds: the preview must not have the focus yet.
      ASSERT_TRUE(combo->hasFocus() || combo->lineEdit() != nullptr);
      ASSERT_FALSE(frame->PrintDocumentViewer->hasFocus());
      combo->showPopup();
      QCoreApplication::processEvents();
      ASSERT_TRUE(combo->view()->isVisible());
      ASSERT_NE(QApplication::activePopupWidget(), nullptr);
      // No current item gives -1, which max raises to 0. The remainder wraps round the end: item 2
      // of 3 leads to 0, and a list of one item stays at 0.
      const int next = (std::max(combo->currentIndex(), 0) + 1) % combo->count();
      // Moves the highlight in the open list. The combo's own choice changes only when Return
      // accepts it.
      combo->view()->setCurrentIndex(combo->model()->index(next, 0));
      // Created just before the key press, so it counts what the closing key causes and nothing
      // earlier.
      QSignalSpy chosen(combo, &QComboBox::activated);
      QTest::keyClick(combo->view(), close);
      QCoreApplication::processEvents();
      EXPECT_FALSE(combo->view()->isVisible());
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
      // Return chose the item, Escape chose nothing.
      if (close == Qt::Key_Return) {
        // Stops before first() is read if the signal didn't come.
        ASSERT_EQ(chosen.count(), 1);
        EXPECT_EQ(chosen.first().first().toInt(), next);
      } else {
        EXPECT_EQ(chosen.count(), 0);
      }
      EXPECT_TRUE(frame->PrintDocumentViewer->hasFocus()) << QTest::toString(close);
    }
  }
}

// Without a preview to take them, the keys stay where Qt leaves them.
TEST_F(PrinterFrameSheetTest, AComboClosedWhileThePreviewIsDisabledKeepsTheKeys) {
  Bind(kA5 + Document(QStringLiteral("L"), QStringLiteral("PIETKA"), QString()));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::setActiveWindow(&window);
  // Qt gives no focus to a disabled widget, so the preview can't take the keys.
  frame->PrintDocumentViewer->setEnabled(false);
  frame->cb_PageAngle->setFocus();
  frame->cb_PageAngle->showPopup();
  QCoreApplication::processEvents();
  ASSERT_TRUE(frame->cb_PageAngle->view()->isVisible());
  QTest::keyClick(frame->cb_PageAngle->view(), Qt::Key_Escape);
  QCoreApplication::processEvents();
  EXPECT_FALSE(frame->PrintDocumentViewer->hasFocus());
  // The focus returns to the combo whose list was closed.
  EXPECT_TRUE(frame->cb_PageAngle->hasFocus());
}

TEST_F(PrinterFrameSheetTest, TheWindowMenuSwitchesTabsFullScreenAndCloses) {
  Bind(kA5 + kTwoPages + Document(QStringLiteral("L"), QStringLiteral("PIETKA"), QString()) +
       Document(QStringLiteral("D"), QStringLiteral("DWA"), QString()));
  window.show();
  // The tab items are read after this signal, which lets the menu match the documents now bound.
  emit frame->m_tabs->aboutToShow();
  const QList<QAction*> tabs = frame->m_tabs->actions();
  ASSERT_EQ(tabs.size(), 3);  // "Wszystkie" and one per document
  EXPECT_EQ(tabs[0]->text(), QStringLiteral("Wszystkie"));
  EXPECT_TRUE(tabs[0]->isChecked());
  tabs[2]->trigger();
  EXPECT_EQ(frame->tc_Document->currentIndex(), 2);
  // Tab 0 stands for all documents, so tab numbers run one ahead of the documents: tab 2 shows
  // document 1.
  EXPECT_EQ(frame->FormulData(), formuls->GetFormulData(1));

  frame->m_maximize->trigger();
  EXPECT_TRUE(window.isMaximized());
  emit frame->m_Window->aboutToShow();
  EXPECT_TRUE(frame->m_maximize->isChecked());
  frame->m_maximize->trigger();
  EXPECT_FALSE(window.isMaximized());

  frame->m_Close->trigger();
  // Closing just hides the window here. It is a member of the fixture and is destroyed with it.
  EXPECT_FALSE(window.isVisible());
}

// Triggers items of the profile and run menus and checks that the frame's state and the matching
// controls change with them, both when switched on and, for two toggles, when switched off again.
TEST_F(PrinterFrameSheetTest, TheProfileAndRunMenusActAsTheirControls) {
  Bind(kTwoPages + Document(QStringLiteral("D"), QStringLiteral("DWA"), QString()));
  frame->m_DualModePage->trigger();
  EXPECT_TRUE(frame->DualPageMode());
  EXPECT_TRUE(frame->c_DualModePage->isChecked());
  emit frame->m_Profile->aboutToShow();
  EXPECT_TRUE(frame->m_DualModePage->isChecked());
  // The page order option can't be used in two-page mode, and its menu item follows.
  EXPECT_FALSE(frame->m_OddFirst->isEnabled());
  frame->m_DualModePage->trigger();
  EXPECT_FALSE(frame->DualPageMode());

  frame->m_StopPages->trigger();
  EXPECT_TRUE(frame->StopAllPages());
  EXPECT_TRUE(frame->e_Pages->text().contains(QLatin1Char('s')))
      << frame->e_Pages->text().toStdString();
  frame->m_DocsSeparate->trigger();
  EXPECT_TRUE(frame->FormulsSeparate());
  EXPECT_TRUE(frame->c_DocsSeparate->isChecked());

  // "- w domyślnej przeglądarce" turns on and off, and turns the folder off.
  frame->SetPDFOpenFolder(true);
  // The folder option was turned on just before, so there is something for this choice to turn
  // off: of the two, one at most stays on.
  frame->m_RunLaunchPDF->trigger();
  EXPECT_TRUE(frame->PDFAutoLaunch());
  EXPECT_FALSE(frame->PDFOpenFolder());
  emit frame->m_Run->aboutToShow();
  EXPECT_TRUE(frame->m_RunLaunchPDF->isChecked());
  EXPECT_FALSE(frame->m_RunOpenFolderPDF->isChecked());
  frame->m_RunLaunchPDF->trigger();
  EXPECT_FALSE(frame->PDFAutoLaunch());
}

// The menu is opened again through the event loop, so it is still hidden right after the trigger
// and visible once the events are processed.
TEST_F(PrinterFrameSheetTest, ThePdfSwitchesChosenInTheRunMenuOpenItAgain) {
  BindA5();
  window.show();
  frame->SetPDFOpenFolder(true);
  frame->m_LaunchPDF->trigger();
  EXPECT_TRUE(frame->PDFAutoLaunch());
  EXPECT_FALSE(frame->PDFOpenFolder());
  EXPECT_FALSE(frame->PrintMenu->isVisible()) << "opened again once the click is over";
  QCoreApplication::processEvents();
  EXPECT_TRUE(frame->PrintMenu->isVisible());
  EXPECT_TRUE(frame->m_LaunchPDF->isChecked());
  EXPECT_FALSE(frame->m_OpenFolderPDF->isChecked());
  // Hidden by hand, so that the next visible state can come only from the next switch.
  frame->PrintMenu->hide();

  frame->m_OpenFolderPDF->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(frame->PrintMenu->isVisible());
  EXPECT_TRUE(frame->PDFOpenFolder());
  EXPECT_FALSE(frame->PDFAutoLaunch());
  frame->PrintMenu->hide();

  // The same switches in the main menu leave the run menu closed.
  frame->m_RunLaunchPDF->trigger();
  // Gives a delayed opening the chance to happen; without it the check for a closed menu would
  // pass too early.
  QCoreApplication::processEvents();
  EXPECT_TRUE(frame->PDFAutoLaunch());
  EXPECT_FALSE(frame->PrintMenu->isVisible());

  // Alt+Down on "Wykonaj" opens it.
  QTest::keyClick(frame->b_Print, Qt::Key_Down, Qt::AltModifier);
  EXPECT_TRUE(frame->PrintMenu->isVisible());
  frame->PrintMenu->hide();
}

// The down button goes to the higher page number and the up button to the lower one; at either end
// a click changes nothing.
TEST_F(PrinterFrameSheetTest, TheSpinButtonsAndTheWheelGoThroughTheVisiblePages) {
  Bind(kTwoPages + Document(QStringLiteral("D"), QStringLiteral("DWA"), QString()));
  ASSERT_EQ(frame->e_VisiblePage->count(), 2);
  EXPECT_EQ(frame->PageVisible().PageNo, 1);
  frame->spin_VisiblePageDown->click();
  EXPECT_EQ(frame->PageVisible().PageNo, 2);
  EXPECT_EQ(frame->e_VisiblePage->currentText(), QStringLiteral("2"));
  frame->spin_VisiblePageDown->click();
  EXPECT_EQ(frame->PageVisible().PageNo, 2) << "the last page stays";
  frame->spin_VisiblePageUp->click();
  EXPECT_EQ(frame->PageVisible().PageNo, 1);
  frame->spin_VisiblePageUp->click();
  EXPECT_EQ(frame->PageVisible().PageNo, 1) << "the first page stays";

  // Sends a wheel turn straight to the preview. One notch is 120 units of angle in Qt, so turn(-1)
  // passes -120, a turn towards the user.
  const auto turn = [this](int steps) {
    const QPointF at(10, 10);
    QWheelEvent wheel(at, frame->PrintDocumentViewer->mapToGlobal(at), QPoint(),
                      QPoint(0, steps * 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(frame->PrintDocumentViewer, &wheel);
  };
  turn(-1);
  EXPECT_EQ(frame->PageVisible().PageNo, 2) << "down: the next page";
  turn(1);
  EXPECT_EQ(frame->PageVisible().PageNo, 1);
}

// Does without the fixture because the form needs a host of its own. The documents are declared
// before the host, so they outlive the frame, which the host deletes together with the form.
TEST(PrinterFrameFullScreen, InsideAHostsWindowOnlyThePrintFormIsMaximised) {
  auto formuls = Load(kA5 + Document(QStringLiteral("L"), QStringLiteral("PIETKA"),
                                     Value(QStringLiteral("P_1"), QStringLiteral("Lewa"))));
  QWidget host;
  host.resize(1200, 900);
  // The print form sits inside the host's window, as a client shows it.
  auto* form = new QDialog;
  // Qt::Widget replaces the dialog's window flags. Without it the dialog would remain a window of
  // its own, and the test would miss the case of a form inside a host.
  form->setParent(&host, Qt::Widget);
  auto* frame = new TPlexo2VCLCustomPrinterFrame(form);
  frame->SetFormuls(formuls.get());
  form->setGeometry(20, 30, 800, 600);
  host.show();
  form->show();
  ASSERT_FALSE(form->isWindow());
  EXPECT_EQ(frame->ParentForm(), form);

  frame->m_maximize->trigger();
  EXPECT_FALSE(host.isMaximized()) << "the host's window is left as it is";
  EXPECT_TRUE(frame->ParentFormMaximized());
  // Maximised here means filling the host's contents area, as a child widget has no window state
  // on the desktop.
  EXPECT_EQ(form->geometry(), host.contentsRect());
  // It follows the host's later resizes while maximised.
  host.resize(1000, 700);
  QCoreApplication::processEvents();
  EXPECT_EQ(form->geometry(), host.contentsRect());
  emit frame->m_Window->aboutToShow();
  EXPECT_TRUE(frame->m_maximize->isChecked());
  // The button works the same switch as the menu item, so a form maximised by one can be restored
  // by the other, to the geometry it had before.
  frame->b_maximize->click();
  EXPECT_FALSE(frame->ParentFormMaximized());
  EXPECT_EQ(form->geometry(), QRect(20, 30, 800, 600));
  host.resize(1200, 900);
  QCoreApplication::processEvents();
  EXPECT_EQ(form->geometry(), QRect(20, 30, 800, 600)) << "back in its place, it stays there";
  emit frame->m_Window->aboutToShow();
  EXPECT_FALSE(frame->m_maximize->isChecked());

  // A double click on the preview does the same.
  frame->UpdateAndRepaint(true);
  ASSERT_GE(frame->PrintDocumentViewer->PagePanelsCount(), 1);
  // The double click goes to the first page's panel, so the frame is repainted first and the panel
  // count is checked before the panel is fetched.
  QTest::mouseDClick(frame->PrintDocumentViewer->GetPagePanels(0), Qt::LeftButton);
  EXPECT_TRUE(frame->ParentFormMaximized());
  EXPECT_EQ(form->geometry(), host.contentsRect());
  EXPECT_FALSE(host.isMaximized());
}

TEST(PrinterFrameFullScreen, AnMdiChildIsMaximisedInItsArea) {
  auto formuls = Load(kA5 + Document(QStringLiteral("L"), QStringLiteral("PIETKA"), QString()));
  QMainWindow host;
  auto* area = new QMdiArea(&host);
  host.setCentralWidget(area);
  host.resize(1200, 900);
  auto* form = new QDialog;
  auto* frame = new TPlexo2VCLCustomPrinterFrame(form);
  frame->SetFormuls(formuls.get());
  // The area wraps the form in a subwindow. That wrapper, and not the form or the host, is what
  // has to be maximised.
  QMdiSubWindow* sub = area->addSubWindow(form);
  host.show();
  sub->show();
  frame->m_maximize->trigger();
  EXPECT_TRUE(sub->isMaximized());
  EXPECT_FALSE(host.isMaximized());
  emit frame->m_Window->aboutToShow();
  EXPECT_TRUE(frame->m_maximize->isChecked());
  frame->m_maximize->trigger();
  EXPECT_FALSE(sub->isMaximized());
}

// The pictures act as larger click targets for the options beside them. Each click is checked on
// the option or the frame's mode that it should change.
TEST_F(PrinterFrameSheetTest, ThePicturesWorkTheirControls) {
  Bind(kPair + Document(QStringLiteral("P"), QStringLiteral("PARA"), QString()));
  ASSERT_TRUE(frame->r_Landscape->isEnabled()) << "the PDF printer turns";
  QTest::mouseClick(frame->i_landscape, Qt::LeftButton);
  EXPECT_TRUE(frame->r_Landscape->isChecked());
  frame->UpdateFrame();
  // The refresh sets the buttons from the printer, so a check that still holds afterwards shows
  // that the click got past the button.
  EXPECT_TRUE(frame->r_Landscape->isChecked()) << "the printer was turned";
  QTest::mouseClick(frame->i_Portrait, Qt::LeftButton);
  frame->UpdateFrame();
  EXPECT_TRUE(frame->r_Portrait->isChecked());

  QTest::mouseClick(frame->i_OddFirst, Qt::LeftButton);
  EXPECT_TRUE(frame->OddFirstPrint());
  QTest::mouseClick(frame->i_DuoPageMode, Qt::LeftButton);
  EXPECT_TRUE(frame->DualPageMode());
  EXPECT_TRUE(frame->c_DualModePage->isChecked());
  // In two-page mode the order options are off, their picture too.
  EXPECT_FALSE(frame->i_OddFirst->isEnabled());
  // The same picture also turns two-page mode off, and the order picture is enabled again with it.
  QTest::mouseClick(frame->i_DuoPageMode, Qt::LeftButton);
  EXPECT_FALSE(frame->DualPageMode());
  EXPECT_TRUE(frame->i_OddFirst->isEnabled());
}

TEST_F(PrinterFrameSheetTest, TheRunMenuMakesThePdf) {
  BindA5();
  // The folder has a name, not a number, so it can't meet one made by PrintToPdf.
  const QString folder = dir.filePath(QStringLiteral("menu"));
  frame->SetPDFDir(folder);
  frame->m_RunCreatePDF->trigger();
  const QStringList files = QDir(folder).entryList({QStringLiteral("*.pdf")});
  ASSERT_EQ(files.size(), 1);
  EXPECT_TRUE(
      PdfPageText(QDir(folder).filePath(files.first()), 1).contains(QStringLiteral("Lewa")));
  EXPECT_FALSE(frame->IsCancel());
}

// Drives the balloon by hand: events are sent straight to the image and Tick is called in place of
// the timer, so the test doesn't wait and doesn't depend on timing.
TEST_F(PrinterFrameSheetTest, ABalloonShowsItsTextAfterThePauseUntilTheMouseLeaves) {
  BindA5();
  TBalloonHint& balloons = frame->BalloonHint1;
  EXPECT_EQ(balloons.Timer().interval(), 50);
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(frame->i_HelpPosition, &enter);
  // Entering just starts the pause; the balloon itself must not be there yet.
  EXPECT_TRUE(balloons.Timer().isActive());
  EXPECT_FALSE(balloons.IsShown());
  balloons.Tick();  // the pause is over
  EXPECT_TRUE(balloons.IsShown());
  EXPECT_EQ(balloons.ShownText(), printer_frame_hints::kPosition);
  EXPECT_TRUE(balloons.ShownText().contains(QStringLiteral("\"Strona obok\"")));
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(frame->i_HelpPosition, &leave);
  EXPECT_FALSE(balloons.IsShown());
  // Every help image has its own text.
  for (QLabel* image : {frame->i_HelpPages, frame->i_HelpLayers, frame->i_HelpOrientation,
                        frame->i_HelpPagesText, frame->i_HelpStops, frame->i_HelpSize}) {
    // The same two event objects serve all images, since sendEvent delivers at once and leaves
    // them with the caller. Each image is left before the next is entered, so one balloon is
    // closed before another opens.
    QCoreApplication::sendEvent(image, &enter);
    balloons.Tick();
    EXPECT_TRUE(balloons.IsShown());
    EXPECT_NE(balloons.ShownText(), printer_frame_hints::kPosition);
    QCoreApplication::sendEvent(image, &leave);
  }
}

}  // namespace printer_frame_sheet_test
}  // namespace app
