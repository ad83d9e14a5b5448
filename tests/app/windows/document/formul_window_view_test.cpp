// The document window's view around its page views: the tree of the forms
// with every attachment under its main forms, its selection following the
// current form and a click on a node selecting its tab; the thumbnail strip
// showing every page of whichever form is current, on the side the settings
// name; and the tool bars with their pop-up menu.
#include <QMenu>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>

#include "app/controls/editing/formul_edit_manager.h"
#include "app/controls/toolbars/control_bar.h"
#include "app/controls/toolbars/control_bar_manager.h"
#include "app/document/fields/formul_field.h"
#include "app/document/view/formul_panel.h"
#include "formul_window_fixture.h"

namespace app {
namespace formul_window_test {

namespace {

QStringList TopTexts(const QTreeWidget* tree) {
  QStringList t;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) t << tree->topLevelItem(i)->text(0);
  return t;
}

QStringList ChildTexts(const QTreeWidgetItem* node) {
  QStringList t;
  for (int i = 0; i < node->childCount(); ++i) t << node->child(i)->text(0);
  return t;
}

QStringList ActionTexts(const QList<QAction*>& actions) {
  QStringList t;
  for (const QAction* a : actions) t << (a->isSeparator() ? QStringLiteral("-") : a->text());
  return t;
}

// The pages of the printed forms, counted in their descriptions
// (app/resources/forms/*.form, one "page" line a page).
constexpr int kPit37Pages = 4;
constexpr int kPitdPages = 2;

}  // namespace

class FormulWindowViewTest : public FormulWindowTest {
 protected:
  // A PIT-36 with PIT/D and two PIT/O copies attached (loaded in the order
  // PIT/O 2, PIT-36, PIT/D, PIT/O 1), and a PIT-37 of its own.
  void MakeSet() {
    pito2 = Load(QStringLiteral("PITO_23.PXDEF"), false);
    pit36 = Load(QStringLiteral("PIT36_26.PXDEF"), true);
    pitd = Load(QStringLiteral("PITD_27.PXDEF"), true);
    pito1 = Load(QStringLiteral("PITO_23.PXDEF"), true, QStringLiteral("PITO_Z1"));
    pit37 = Load(QStringLiteral("PIT37_25.PXDEF"), true);
    ASSERT_TRUE(pit36 && pitd && pito1 && pito2 && pit37);
    TFormulCalcManager& m = frame->FormulCalcManager1();
    m.ConnectSubDataToMainData(pitd, QStringLiteral("PITD"), pit36, false);
    m.ConnectSubDataToMainData(pito1, QStringLiteral("PITO_Z1"), pit36, false);
    m.ConnectSubDataToMainData(pito2, QStringLiteral("PITO_Z2"), pit36, false);
    frame->RefreshControls();
    Drive();
  }
  void ShowFrame() {
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    QApplication::setActiveWindow(frame.get());
    frame->AfterShowForm();
    Drive();
  }
  QTreeWidgetItem* NodeOf(TFormulData* d) const {
    for (QTreeWidgetItemIterator it(frame->tree_formul); *it != nullptr; ++it) {
      auto* view = qobject_cast<TFormulScrollBox*>((*it)->data(0, Qt::UserRole).value<QObject*>());
      if (view != nullptr && view->FormulData() == d) return *it;
    }
    return nullptr;
  }

  TFormulData *pit36 = nullptr, *pitd = nullptr, *pito1 = nullptr, *pito2 = nullptr,
              *pit37 = nullptr;
};

TEST_F(FormulWindowViewTest, TheTreeNestsTheAttachmentsUnderTheirMainForm) {
  MakeSet();
  const QString c36 = pit36->GetShortCaption(true);
  const QString c37 = pit37->GetShortCaption(true);
  ASSERT_TRUE(c36.startsWith(QStringLiteral("PIT-36"))) << c36.toStdString();
  ASSERT_TRUE(c37.startsWith(QStringLiteral("PIT-37"))) << c37.toStdString();
  QTreeWidget* tree = frame->tree_formul;
  EXPECT_TRUE(frame->TabControl->isVisibleTo(frame.get()));
  // The main forms at the top by caption; under the PIT-36 its attachments
  // by form symbol (PITD_27 before PITO_23), the two PIT/O copies by
  // caption from the last. Equal captions are numbered in set order, so the
  // copy loaded first is "[1]".
  EXPECT_EQ(TopTexts(tree), (QStringList{c36, c37}));
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_EQ(
      ChildTexts(tree->topLevelItem(0)),
      (QStringList{pitd->GetShortCaption(true), QStringLiteral("[2] PIT/O do: PIT-36/PIT-36S"),
                   QStringLiteral("[1] PIT/O do: PIT-36/PIT-36S")}));
  EXPECT_EQ(tree->topLevelItem(1)->childCount(), 0);
  EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
  // Every node shows its tab's caption.
  for (TFormulData* d : {pit36, pitd, pito1, pito2, pit37}) {
    QTreeWidgetItem* node = NodeOf(d);
    ASSERT_NE(node, nullptr);
    const int tab = [&] {
      for (int i = 0; i < frame->TabControl->count(); ++i)
        if (FormOfTab(i) == d) return i;
      return -1;
    }();
    ASSERT_GE(tab, 0);
    EXPECT_EQ(node->text(0), frame->TabControl->tabText(tab));
  }
}

TEST_F(FormulWindowViewTest, TheTreeFollowsTheCurrentFormAndANodeSelectsItsTab) {
  MakeSet();
  ShowFrame();
  QTreeWidget* tree = frame->tree_formul;
  EXPECT_TRUE(frame->p_tree->isVisible());
  for (TFormulData* d : {pito1, pit37, pitd}) {
    ASSERT_TRUE(frame->GoFormulWindow(d));
    ASSERT_NE(tree->currentItem(), nullptr);
    EXPECT_EQ(tree->currentItem(), NodeOf(d));
  }
  // A click on the node of the copy loaded first makes that form current.
  QTreeWidgetItem* node = NodeOf(pito2);
  ASSERT_NE(node, nullptr);
  const QRect r = tree->visualItemRect(node);
  ASSERT_FALSE(r.isEmpty());
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(frame->FormulData(), pito2);
  EXPECT_EQ(frame->TabControl->tabText(frame->TabControl->currentIndex()),
            QStringLiteral("[1] PIT/O do: PIT-36/PIT-36S"));

  // A removed form leaves the tree; its attachments go with the PIT-36 kit.
  EXPECT_TRUE(frame->RemoveFormul(pit37, false));
  Drive();
  EXPECT_EQ(TopTexts(tree), QStringList{pit36->GetShortCaption(true)});
  frame->RemoveFormul(pitd, true);
  Drive();
  EXPECT_EQ(tree->topLevelItemCount(), 0);
  EXPECT_TRUE(frame->Formuls().empty());
}

TEST_F(FormulWindowViewTest, ThumbnailsShowEveryPageOfWhicheverFormIsCurrent) {
  MakeSet();
  ShowFrame();
  ASSERT_TRUE(frame->IconsVisible());
  ASSERT_TRUE(frame->p_Icon->isVisible());
  // As many thumbnails as the form has pages, whichever form is current.
  const struct {
    TFormulData** form;
    int pages;
  } cases[] = {{&pit36, pit36->PageCount()}, {&pitd, kPitdPages}, {&pit37, kPit37Pages}};
  ASSERT_GT(pit36->PageCount(), kPit37Pages);
  for (const auto& c : cases) {
    TFormulData* d = *c.form;
    ASSERT_TRUE(frame->GoFormulWindow(d));
    Drive();
    EXPECT_EQ(frame->IconWindow->FormulData(), d);
    EXPECT_EQ(frame->IconWindow->PanelCount(), c.pages) << d->ProjectSymbol().toStdString();
    EXPECT_EQ(frame->IconWindow->PanelCount(), frame->FormulWindow()->PanelCount());
    EXPECT_EQ(frame->IconWindow->Scale(), -1);
  }
  // The first thumbnail marks the part of the first page in view; a page
  // out of view is not marked.
  ASSERT_TRUE(frame->GoFormulWindow(pit36));
  Drive();
  frame->FormulWindow()->SetVPosition(0);
  frame->SyncIcons();
  const TRect first = frame->IconWindow->Panel(0)->SelectedRect();
  EXPECT_GT(first.Width(), 0);
  EXPECT_GT(first.Height(), 0);
  const TRect last = frame->IconWindow->Panel(pit36->PageCount() - 1)->SelectedRect();
  EXPECT_EQ(last.Width() * last.Height(), 0);

  // A click at the foot of the last thumbnail brings the foot of the last
  // page into view.
  TFormulPanel* lastIcon = frame->IconWindow->Panel(pit36->PageCount() - 1);
  const QPoint foot(lastIcon->width() / 2, lastIcon->height() - 2);
  QTest::mousePress(lastIcon, Qt::LeftButton, {}, foot);
  QTest::mouseRelease(lastIcon, Qt::LeftButton, {}, foot);
  EXPECT_EQ(frame->FormulWindow()->ActivePage(), pit36->PageCount());
  EXPECT_EQ(frame->l_Pages->currentIndex(), pit36->PageCount() - 1);
  const TRect shown = lastIcon->SelectedRect();
  EXPECT_GT(shown.Height(), 0);
  EXPECT_EQ(frame->IconWindow->Panel(0)->SelectedRect().Height(), 0);

  // Hidden, the strip shows no form; shown again, the current one.
  frame->SetIconsVisible(false);
  EXPECT_FALSE(frame->IconsVisible());
  EXPECT_EQ(frame->IconWindow->FormulData(), nullptr);
  frame->SetIconsVisible(true);
  EXPECT_EQ(frame->IconWindow->FormulData(), pit36);
}

// Whether some of the page's own area (not only its frame) is in view.
bool PageInView(TFormulScrollBox& view, TFormulPanel& page) {
  const QRect shown(QPoint(view.HPosition(), view.VPosition()), view.viewport()->size());
  const QRect part = shown.intersected(page.geometry());
  return part.height() >= std::min(page.height(), shown.height()) / 2 && part.width() > 0;
}

TEST_F(FormulWindowViewTest, AClickAnywhereOnAThumbnailBringsItsPageIntoView) {
  MakeSet();
  ShowFrame();
  ASSERT_TRUE(frame->GoFormulWindow(pit36));
  Drive();
  TFormulScrollBox& view = *frame->FormulWindow();
  const int pages = frame->IconWindow->PanelCount();
  ASSERT_GT(pages, 3);
  // Top, middle and foot of every thumbnail, forwards and backwards, with
  // the page view scrolled far away before each click.
  const double heights[] = {0.02, 0.5, 0.98};
  for (int round = 0; round < 2; ++round)
    for (int k = 0; k < pages; ++k) {
      const int i = round == 0 ? k : pages - 1 - k;
      for (const double h : heights) {
        TFormulPanel* icon = frame->IconWindow->Panel(i);
        TFormulPanel* page = view.FormulPanelByPage(icon->ActivePage());
        ASSERT_NE(page, nullptr);
        view.SetVPosition(i < pages / 2 ? view.verticalScrollBar()->maximum() : 0);
        frame->IconWindow->ensureWidgetVisible(icon, 0, 0);
        Drive();
        const QPoint at(icon->width() / 2,
                        std::clamp(static_cast<int>(icon->height() * h), 3, icon->height() - 4));
        // A hand slips a little between press and release: two pixels each
        // way is still a click.
        QTest::mousePress(icon, Qt::LeftButton, {}, at);
        QTest::mouseRelease(icon, Qt::LeftButton, {}, at + QPoint(round == 0 ? 2 : -2, 2));
        Drive();
        EXPECT_TRUE(PageInView(view, *page)) << "page " << i + 1 << " at " << h;
        EXPECT_EQ(view.ActivePage(), icon->ActivePage()) << "page " << i + 1 << " at " << h;
      }
    }
  // The same while a box of the first page is being edited.
  QStringList names;
  std::vector<TFormulField*> fields;
  pit36->GetFieldList(names, fields);
  ASSERT_FALSE(fields.empty());
  TFormulEditManager* m = frame->FormulEditManager();
  ASSERT_NE(m, nullptr);
  m->EditToField(fields[0]->Symbol(), QString(), true);
  ASSERT_NE(m->Editor(), nullptr);
  Drive();
  for (int i = pages - 1; i >= 1; --i) {
    TFormulPanel* icon = frame->IconWindow->Panel(i);
    TFormulPanel* page = view.FormulPanelByPage(icon->ActivePage());
    frame->IconWindow->ensureWidgetVisible(icon, 0, 0);
    Drive();
    const QPoint at(icon->width() / 2, icon->height() / 2);
    QTest::mousePress(icon, Qt::LeftButton, {}, at);
    QTest::mouseRelease(icon, Qt::LeftButton, {}, at);
    Drive();
    QCoreApplication::processEvents();
    EXPECT_TRUE(PageInView(view, *page)) << "page " << i + 1 << " while editing";
  }
}

TEST_F(FormulWindowViewTest, TheStripTakesTheSideAndVisibilityTheSettingsName) {
  TApliParams* params = GetApliParams();
  ASSERT_NE(params, nullptr);
  params->SetParam(QStringLiteral("IconsPos"), 4);
  params->SetParam(QStringLiteral("IconsVisible"), true);
  ShowFrame();
  // At the bottom: after the page views, thumbnails laid out across.
  EXPECT_EQ(frame->IconsPos(), 4);
  EXPECT_EQ(frame->sp_Icon->orientation(), Qt::Vertical);
  EXPECT_EQ(frame->sp_Icon->indexOf(frame->p_Icon), 1);
  EXPECT_EQ(frame->IconWindow->PagesArrange, pa_LeftToRight);
  EXPECT_EQ(frame->IconWindow->DistancePanels, 10);
  // On the left: first, laid out downwards, 15 pixels apart; 0 counts as 1.
  frame->SetIconsPos(0);
  EXPECT_EQ(frame->IconsPos(), 1);
  EXPECT_EQ(frame->sp_Icon->orientation(), Qt::Horizontal);
  EXPECT_EQ(frame->sp_Icon->indexOf(frame->p_Icon), 0);
  EXPECT_EQ(frame->IconWindow->PagesArrange, pa_TopToDown);
  EXPECT_EQ(frame->IconWindow->DistancePanels, 15);

  // Switched off in the settings, the next show leaves the strip hidden.
  params->SetParam(QStringLiteral("IconsVisible"), false);
  frame->AfterShowForm();
  EXPECT_FALSE(frame->IconsVisible());
  EXPECT_FALSE(frame->p_Icon->isVisible());
}

TEST_F(FormulWindowViewTest, TheToolBarsPopUpMenuListsThemAndHidesOne) {
  QMenu* popup = frame->ControlBarPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(frame->ControlBar->PopupMenu(), popup);
  // The menu's own tool bar carries the menu and never floats: no item.
  const QStringList expected = {
      QStringLiteral("Przyciski"), QStringLiteral("Strona"),
      QStringLiteral("Pole"),      QStringLiteral("Skala"),
      QStringLiteral("-"),         QStringLiteral("W osobnym oknie"),
      QStringLiteral("-"),         QStringLiteral("Przywróć ustawienia standardowe")};
  EXPECT_EQ(ActionTexts(popup->actions()), expected);
  // The same items close the view menu, after its own.
  QMenu* view = nullptr;
  for (QAction* a : frame->MainMenu1->actions())
    if (a->text() == QStringLiteral("&Widok")) view = a->menu();
  ASSERT_NE(view, nullptr);
  const QStringList viewItems = ActionTexts(view->actions());
  ASSERT_GE(viewItems.size(), expected.size());
  EXPECT_EQ(viewItems.mid(viewItems.size() - expected.size()), expected);
  EXPECT_EQ(viewItems.first(), QStringLiteral("Powiększ"));

  // The tool bars shown are ticked; unticking "Pole" hides that tool bar.
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  QAction* pole = popup->actions()[2];
  EXPECT_TRUE(pole->isChecked());
  QWidget* bar = frame->ControlBar->findChild<QWidget*>(QStringLiteral("Pole"));
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisible());
  pole->trigger();
  EXPECT_FALSE(bar->isVisible());
  EXPECT_FALSE(pole->isChecked());
  EXPECT_FALSE(frame->l_Fields->isVisible());
}

}  // namespace formul_window_test
}  // namespace app
