// The classic preview's tools: the tool bars that float and keep their
// layout with the view settings, the main menu, how the sheet fits the
// view, the position edits of the selected page with the re-fit after a
// drag, the page-order dialog and the font of the settings.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>

#include "app/controls/toolbars/control_bar.h"
#include "app/controls/toolbars/control_bar_manager.h"
#include "app/document/print/printer_sheet.h"
#include "app/framework/settings/apli_params.h"
#include "app/print/dialogs/select_pages.h"
#include "classic_print_fixture.h"

namespace app::classic_print_test {
namespace {

QStringList Texts(const QList<QAction*>& actions) {
  QStringList texts;
  for (const QAction* a : actions)
    if (!a->isSeparator()) texts << a->text();
  return texts;
}

TPagesRec* ActivePage(TFrame_FormulPrint& f) {
  TFormulPrinterSheet& s = *f.FormulPrinterSheet1;
  return s.LogPagesList.PagesList().GetItemsById(s.GetActivePageId());
}

TEST_F(ClassicPrintTest, EveryToolBarCanFloatAndTheLayoutAndViewAreKeptWhenHidden) {
  TForm_FormulPrint* form = NewWindow(pit_.get());
  TFrame_FormulPrint& f = *form->FormulPrint();
  TControlBarManager& m = *f.ControlBarManager;
  EXPECT_EQ(m.Caption(), "Narzędzia do wydruku");
  EXPECT_EQ(m.SectionName(), "PrintParam");
  EXPECT_FALSE(m.Active()) << "the manager waits for the window to be shown";
  // The menu's own tool bar never floats; the other fourteen and the whole
  // bar do.
  EXPECT_EQ(m.UFList().Count(), 15);
  EXPECT_EQ(m.UFList().ItemByChildControl(f.tb_Menu), nullptr);
  EXPECT_EQ(Texts(f.m_Toolbars->actions()),
            (QStringList{"Drukuj", "Drukuj od .. do", "Strona widoczna", "Wyrównywanie", "Pozycja",
                         "Skalowanie", "Profile wydruku", "Układanie", "Warstwy", "Korekty",
                         "Strony dokumentu", "Obracanie", "Ilość kopii", "Widok uproszczony",
                         "W osobnym oknie", "Przywróć ustawienia standardowe"}));
  // The control bar's own pop-up menu offers the same.
  EXPECT_EQ(Texts(f.CBMenu->actions()), Texts(f.m_Toolbars->actions()));
  EXPECT_EQ(f.ControlBar->PopupMenu(), f.CBMenu);

  form->show();
  EXPECT_TRUE(m.Active());
  // Nothing stored yet: the sheet fits the window.
  EXPECT_EQ(f.AdjWindowType(), awt_ToWH);
  EXPECT_TRUE(f.b_SizeToWindow->isChecked());
  EXPECT_TRUE(f.m_SizeToWindow->isChecked());

  // Menu items that open a tool bar in a window of its own.
  for (auto [item, bar] : {std::pair{f.m_Copies, f.tb_Copies}, std::pair{f.m_PagePos, f.tb_PagePos},
                           std::pair{f.m_OpenTb_Adjust, f.tb_Adjust}}) {
    ASSERT_EQ(m.GetForm(bar), nullptr) << bar->objectName().toStdString();
    item->trigger();
    EXPECT_NE(m.GetForm(bar), nullptr) << bar->objectName().toStdString();
  }

  // A widened bar widens its lists, two of them equally (on the full face:
  // with no profile stored the simple panel is shown).
  f.SetEasyPanelMode(false);
  const int first = f.l_Page->width();
  f.tb_minmax->resize(f.tb_minmax->width() + 200, f.tb_minmax->height());
  QApplication::processEvents();
  EXPECT_GT(f.l_Page->width(), first + 50);
  EXPECT_LE(std::abs(f.l_Page->width() - f.l_ToPage->width()), 1);

  f.b_ToWidth->click();
  f.b_AdjAllPages->click();
  TForm_UniversalForm* copies = m.GetForm(f.tb_Copies);
  ASSERT_TRUE(copies->isVisible());
  form->hide();
  EXPECT_FALSE(copies->isVisible()) << "a floating bar hides with the preview";
  form->show();
  EXPECT_TRUE(copies->isVisible());
  form->hide();
  TApliParams& p = *GetApliParams();
  EXPECT_EQ(p.GetValues("PrintParam", "AdjustViewType").toInt(), int(awt_ToWidth));
  EXPECT_TRUE(p.GetValues("PrintParam", "AdjustAllPages").toBool());
  EXPECT_TRUE(p.GetValues("PrintParam", "uf_tb_Copies_A").toBool());

  TForm_FormulPrint* second = NewWindow(pito_.get());
  TFrame_FormulPrint& g = *second->FormulPrint();
  second->show();
  EXPECT_EQ(g.AdjWindowType(), awt_ToWidth);
  EXPECT_TRUE(g.b_ToWidth->isChecked());
  EXPECT_TRUE(g.m_ToWidth->isChecked());
  EXPECT_TRUE(g.b_AdjAllPages->isChecked());
  EXPECT_TRUE(g.m_AdjAllPages->isChecked());
  EXPECT_NE(g.ControlBarManager->GetForm(g.tb_Copies), nullptr) << "it floats again";
}

TEST_F(ClassicPrintTest, UnreadableViewSettingsFallBackToTheWholeWindowAndNoFitForAll) {
  TApliParams& p = *GetApliParams();
  p.SetValues("PrintParam", "AdjustViewType", "szeroko");
  p.SetValues("PrintParam", "AdjustAllPages", "?");
  TForm_FormulPrint* form = NewWindow(pit_.get());
  TFrame_FormulPrint& f = *form->FormulPrint();
  form->show();
  EXPECT_EQ(f.AdjWindowType(), awt_ToWH);
  EXPECT_FALSE(f.b_AdjAllPages->isChecked());
  form->hide();
  // A stored "none" is also replaced.
  p.SetValues("PrintParam", "AdjustViewType", int(awt_none));
  TForm_FormulPrint* second = NewWindow(pit_.get());
  second->show();
  EXPECT_EQ(second->FormulPrint()->AdjWindowType(), awt_ToWH);
}

TEST_F(ClassicPrintTest, TheSheetFitsTheViewByWidthByHeightOrWhole) {
  TForm_FormulPrint* form = NewWindow(pit_.get());
  TFrame_FormulPrint& f = *form->FormulPrint();
  form->resize(900, 700);
  form->show();
  QApplication::processEvents();
  const TFormulPrinterSheet& s = *f.FormulPrinterSheet1;
  auto area = [&] { return f.ScrollSheet->viewport()->size(); };

  // A portrait A4 in a window wider than tall.
  f.b_ToWidth->click();
  QApplication::processEvents();
  EXPECT_EQ(f.AdjWindowType(), awt_ToWidth);
  EXPECT_TRUE(f.m_ToWidth->isChecked());
  EXPECT_EQ(s.width(), area().width()) << "the vertical scroll bar is allowed for";
  EXPECT_GT(s.height(), area().height());

  f.m_ToHeight->trigger();
  QApplication::processEvents();
  EXPECT_EQ(f.AdjWindowType(), awt_ToHeight);
  EXPECT_TRUE(f.b_ToHeight->isChecked());
  EXPECT_FALSE(f.b_ToWidth->isChecked());
  EXPECT_EQ(s.height(), area().height());
  EXPECT_LT(s.width(), area().width());

  // In a window taller than wide the height still rules.
  form->resize(300, 900);
  QApplication::processEvents();
  f.b_ToHeight->click();
  QApplication::processEvents();
  EXPECT_EQ(s.height(), area().height());

  f.b_SizeToWindow->click();
  QApplication::processEvents();
  EXPECT_EQ(f.AdjWindowType(), awt_ToWH);
  EXPECT_LE(s.width(), area().width());
  EXPECT_LE(s.height(), area().height());
  EXPECT_TRUE(s.width() == area().width() || s.height() == area().height());
}

TEST_F(ClassicPrintTest, TheMainMenuRunsTheCommandsOfTheToolBars) {
  TForm_FormulPrint* form = NewWindow(pit_.get());
  TFrame_FormulPrint& f = *form->FormulPrint();
  EXPECT_EQ(Texts(f.MainMenu->actions()), (QStringList{"Drukowanie", "Widok"}));
  EXPECT_EQ(Texts(f.m_Prints->actions()),
            (QStringList{"Drukuj", "Ilość kopii", "Parametry drukarki", "Wybór drukarki",
                         "Ustawienia drukarki tylko dla formularza", "Dopasowywanie", "Skalowanie",
                         "Układanie", "Pozycjonowanie", "Obracanie"}));
  EXPECT_EQ(f.m_Print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

  // Check items and their buttons follow one flag.
  f.m_AdjAllPages->trigger();
  EXPECT_TRUE(f.b_AdjAllPages->isChecked());
  f.b_AllCalcPos->click();
  EXPECT_TRUE(f.m_AllCalcPos->isChecked());
  f.m_AllCalcPos->trigger();
  EXPECT_FALSE(f.b_AllCalcPos->isChecked());
  f.m_IndividualPrinterParam->trigger();
  EXPECT_TRUE(f.b_IndividualPrinterParam->isChecked());
  EXPECT_TRUE(f.PrintSet->devModeFormul());
  f.m_AllPagesAngle->trigger();
  EXPECT_TRUE(f.b_AllPagesAngle->isChecked());
  f.b_AllPagesAngle->click();
  EXPECT_FALSE(f.m_AllPagesAngle->isChecked());

  // One form page a sheet: that page is the selected one, so the angle
  // items apply to it.
  TPagesRec* page = ActivePage(f);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(f.m_PageAngle270->isEnabled());
  f.m_PageAngle270->trigger();
  EXPECT_EQ(page->Angle(), 270.0);
  EXPECT_EQ(f.l_PageAngle->currentText(), "270");
  // The item already chosen runs the command again.
  page->SetAngle(0);
  f.m_PageAngle270->trigger();
  EXPECT_EQ(page->Angle(), 270.0);
  // Turned left by 90 degrees from 270: a full turn.
  f.m_RotateLeft->trigger();
  EXPECT_EQ(page->Angle(), 0.0);

  // Fitting is on for all sheets (above): the item records it on the others.
  const TLogPagesList& logs = f.FormulPrinterSheet1->LogPagesList;
  EXPECT_FALSE(logs.GetLogPagesRec(1)->HasAction(lpa_AdjWidth));
  f.m_WidthToMarg->trigger();
  EXPECT_TRUE(logs.GetLogPagesRec(1)->HasAction(lpa_AdjWidth));
  f.m_UpToDown->trigger();
  EXPECT_FALSE(logs.GetLogPagesRec(1)->HasAction(lpa_UpToDown)) << "arranging is not for all";
  f.m_Easy->trigger();
  EXPECT_TRUE(f.EasyPanelMode());
}

TEST_F(ClassicPrintTest, ThePositionEditsMoveTheSelectedPageInMillimetres) {
  TForm_FormulPrint* form = NewWindow(pit_.get());
  TFrame_FormulPrint& f = *form->FormulPrint();
  form->show();
  TPagesRec* page = ActivePage(f);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(f.e_PageLeft->isEnabled());
  EXPECT_EQ(f.e_PageLeft->value(), page->PositionLog.x() / 10.0);
  EXPECT_EQ(f.e_PageTop->value(), page->PositionLog.y() / 10.0);

  f.e_PageLeft->setValue(12.3);
  EXPECT_EQ(page->PositionLog.x(), 123);
  f.e_PageTop->setValue(-7.5);
  EXPECT_EQ(page->PositionLog.y(), -75);
  // The simple panel's twin moves the page too and shows in the main edit.
  f.e_PageLeft2->setValue(20);
  EXPECT_EQ(f.e_PageLeft->value(), 20.0);
  EXPECT_EQ(page->PositionLog.x(), 200);
  // The page's panel on the sheet goes along at once.
  ASSERT_NE(page->Panel(), nullptr);
  f.e_PageLeft->setValue(100);
  const int far = page->Panel()->x();
  f.e_PageLeft->setValue(0);
  EXPECT_GT(far, page->Panel()->x());
  EXPECT_EQ(page->Position, page->Panel()->pos());

  // Choosing a page ends the one scale for all sheets.
  f.b_ScaleAllPages->click();
  ASSERT_TRUE(f.b_ScaleAllPages->isChecked());
  page->Panel()->SetSelected(true);
  page->Panel()->OnSelected(*page->Panel());
  EXPECT_FALSE(f.b_ScaleAllPages->isChecked());

  // Fitting to the margins is shown in the edits at once.
  f.b_ToLeftTop->click();
  f.ShowPagePosition();
  EXPECT_EQ(f.e_PageLeft->value(), page->PositionLog.x() / 10.0);

  // Two form pages on a sheet and none selected: no page to move.
  f.c_Pages->setText("[1,2],[3,4]");
  f.b_PagesApply->click();
  ASSERT_EQ(f.FormulPrinterSheet1->LogPageCount(), 2);
  EXPECT_EQ(ActivePage(f), nullptr);
  EXPECT_FALSE(f.e_PageLeft->isEnabled());
  EXPECT_FALSE(f.e_PageTop2->isEnabled());
  EXPECT_EQ(f.e_PageLeft->value(), 0.0);
}

TEST_F(ClassicPrintTest, ADraggedPageIsFittedAgainOnlyAfterThePause) {
  TForm_FormulPrint* form = NewWindow(pit_.get());
  TFrame_FormulPrint& f = *form->FormulPrint();
  form->show();
  f.SetEasyPanelMode(true);
  f.r_AdjustToPage->click();
  EXPECT_FALSE(f.e_PageLeft2->isEnabled()) << "fitted pages are not placed by hand";
  TPagesRec* page = ActivePage(f);
  ASSERT_NE(page, nullptr);
  const QPoint fitted = page->PositionLog;
  TFormulPanel* panel = page->Panel();
  ASSERT_NE(panel, nullptr);

  panel->move(panel->pos() + QPoint(40, 30));
  f.FormulPrinterSheet1->PanelMoved(*panel);
  EXPECT_NE(page->PositionLog, fitted);
  EXPECT_EQ(f.e_PageLeft->value(), page->PositionLog.x() / 10.0) << "shown while dragging";
  EXPECT_TRUE(f.Timer5.isActive());
  EXPECT_EQ(f.Timer5.interval(), 200);
  // Another move restarts the pause; nothing is fitted meanwhile.
  panel->move(panel->pos() + QPoint(5, 5));
  f.FormulPrinterSheet1->PanelMoved(*panel);
  EXPECT_NE(page->PositionLog, fitted);

  f.Timer5.stop();
  QMetaObject::invokeMethod(&f.Timer5, "timeout");
  EXPECT_EQ(page->PositionLog, fitted) << "fitted to the margins again";

  // Without fitting to the margins the page stays where it was dropped.
  f.r_Scale->click();
  panel->move(panel->pos() + QPoint(40, 30));
  f.FormulPrinterSheet1->PanelMoved(*panel);
  const QPoint dropped = page->PositionLog;
  f.Timer5.stop();
  QMetaObject::invokeMethod(&f.Timer5, "timeout");
  EXPECT_EQ(page->PositionLog, dropped);
}

TEST_F(ClassicPrintTest, ThePageOrderDialogGivesThePagesText) {
  TForm_FormulPrint* form = NewWindow(pit_.get());
  TFrame_FormulPrint& f = *form->FormulPrint();
  dialogs_->AnswerDialog([](QDialog& dialog) {
    auto& d = dynamic_cast<TForm_SelectPages&>(dialog);
    // PIT-37 (25) has four pages; the preview's own text is offered.
    EXPECT_EQ(d.PageMin(), 1);
    EXPECT_EQ(d.PageMax(), 4);
    EXPECT_EQ(d.Pages(), "1,2,3,4");
    d.e_Pages->setText("[1,2],[3,4]");
    return int(QDialog::Accepted);
  });
  f.b_MakePages->click();
  EXPECT_EQ(dialogs_->UnusedDialogAnswers(), 0u);
  EXPECT_EQ(f.c_Pages->text(), "[1,2],[3,4]");
  EXPECT_EQ(f.FormulPrinterSheet1->Pages(), "[1,2],[3,4]");
  EXPECT_EQ(f.FormulPrinterSheet1->LogPageCount(), 2);
  EXPECT_EQ(f.c_PagesList->count(), 2);

  // Cancelled: nothing changes, whatever the dialog showed.
  dialogs_->AnswerDialog([](QDialog& dialog) {
    dynamic_cast<TForm_SelectPages&>(dialog).e_Pages->setText("[4,3,2,1]");
    return int(QDialog::Rejected);
  });
  f.b_MakePages->click();
  EXPECT_EQ(f.c_Pages->text(), "[1,2],[3,4]");
  EXPECT_EQ(f.FormulPrinterSheet1->LogPageCount(), 2);
}

TEST_F(ClassicPrintTest, TheFontTakesNameSizeAndStyleFromTheSettings) {
  TForm_FormulPrint* form = NewWindow(pit_.get());
  TFrame_FormulPrint& f = *form->FormulPrint();
  TApliParams& p = *GetApliParams();
  struct Case {
    int style;
    bool bold, italic, underline, strike;
  } cases[] = {{0, false, false, false, false},
               {1, true, false, false, false},
               {2, false, true, false, false},
               {3, true, true, false, false},
               {12, false, false, true, true}};
  p.SetParam("FontSize", 11);
  for (const Case& c : cases) {
    p.SetParam("FontStyle", c.style);
    f.UpdateFont();
    // The frame takes its window's font.
    const QFont font = f.font();
    EXPECT_EQ(font.pointSize(), 11);
    EXPECT_EQ(font.bold(), c.bold) << c.style;
    EXPECT_EQ(font.italic(), c.italic) << c.style;
    EXPECT_EQ(font.underline(), c.underline) << c.style;
    EXPECT_EQ(font.strikeOut(), c.strike) << c.style;
    EXPECT_EQ(form->font().bold(), c.bold) << c.style;
  }
  // A style that cannot be read leaves the style as it is.
  p.SetParam("FontStyle", "gruba");
  f.UpdateFont();
  EXPECT_TRUE(f.font().underline());
}

TEST_F(ClassicPrintTest, TheSimplePanelsOriginalSizeLeavesFittingAndSetsBothScales) {
  TForm_FormulPrint* form = NewWindow(pit_.get());
  TFrame_FormulPrint& f = *form->FormulPrint();
  form->show();
  ASSERT_TRUE(f.EasyPanelMode());
  ASSERT_EQ(f.b_100b->text(), "100");
  TFormulPrinterSheet& s = *f.FormulPrinterSheet1;
  const int shown = s.CurrentLogPage();
  auto apply_scale = [&f] {
    f.Timer3.stop();
    QMetaObject::invokeMethod(&f.Timer3, "timeout");
  };

  // Fitted to the margins, the page is smaller than its own size.
  f.r_AdjustToPage->click();
  ASSERT_LT(f.e_Scale->value(), 100.0);
  f.b_100b->click();
  EXPECT_TRUE(f.r_Scale->isChecked());
  EXPECT_FALSE(f.r_AdjustToPage->isChecked());
  EXPECT_FALSE(f.c_Ratio->isEnabled());
  EXPECT_TRUE(f.e_Scale2->isEnabled());
  EXPECT_EQ(f.e_Scale2->value(), 100.0);
  EXPECT_EQ(f.e_Scale->value(), 100.0);
  EXPECT_EQ(f.e_ScaleHeight->value(), 100.0);
  EXPECT_TRUE(f.Timer3.isActive()) << "applied after the pause, as a typed scale is";
  apply_scale();
  EXPECT_EQ(static_cast<double>(s.GetScaleLogPage(shown)), 100.0);

  // The simple panel already showing 100 while the full face's scale is
  // another: the button still brings the full face's scale back.
  f.e_Scale->setValue(150);
  apply_scale();
  ASSERT_EQ(static_cast<double>(s.GetScaleLogPage(shown)), 150.0);
  ASSERT_EQ(f.e_Scale2->value(), 100.0);
  f.b_100b->click();
  EXPECT_EQ(f.e_Scale->value(), 100.0);
  apply_scale();
  EXPECT_EQ(static_cast<double>(s.GetScaleLogPage(shown)), 100.0);
}

}  // namespace
}  // namespace app::classic_print_test
