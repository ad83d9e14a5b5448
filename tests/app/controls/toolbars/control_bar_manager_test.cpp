// Tool bars in a control bar: the layout saved into the settings store and
// restored at the next start, the menu that shows, hides and floats them,
// the one start with the designed layout, and re-stacking into rows.
#include "app/controls/toolbars/control_bar_manager.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include "app/controls/toolbars/control_bar.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/settings/variant_lists.h"
#include "support/controls_test_fixture.h"
#include "support/qt_text.h"

namespace app::controls_test {
namespace {

using app::testing::Q;

const QString kSection = QStringLiteral("WindowParam");

// A document window as the manager sees it: a frame with a control bar of
// three tool bars and a tool-bars menu.
struct Window {
  explicit Window(bool withMenuBar = false) {
    frame.resize(600, 400);
    bar = new TControlBar(&frame);
    bar->setObjectName(QStringLiteral("ControlBar1"));
    bar->setGeometry(0, 0, 600, 60);
    bar->SetPopupMenu(&popup);
    const char* names[] = {"tb_File", "tb_Edit", "tb_Scale"};
    for (int i = 0; i < 3; ++i) {
      auto* tb = new TOrvexToolBar(bar);
      tb->setObjectName(QString::fromLatin1(names[i]));
      tb->setWindowTitle(QString::fromLatin1(names[i]).mid(3));
      tb->addAction(QStringLiteral("a"));
      tb->setGeometry(2 + i * 150, 2, 140, 26);
      bars.push_back(tb);
    }
    if (withMenuBar) {
      auto* tb = new TOrvexToolBar(bar);
      tb->setObjectName(QStringLiteral("tb_Menu"));
      tb->SetMenu(new QMenuBar(tb));
      tb->setGeometry(460, 2, 100, 26);
      bars.push_back(tb);
    }
    manager.SetCaption(QStringLiteral("Narzędzia edytora"));
    manager.SetSectionName(kSection);
    manager.SetApliParams(GetApliParams());
    manager.SetParentForm(&frame);
    manager.SetParentMenu(&menu);
    manager.SetControlBar(bar);
    frame.show();
  }
  QWidget frame;
  QMenu menu;
  QMenu popup;
  TControlBar* bar;
  std::vector<TOrvexToolBar*> bars;
  TControlBarManager manager;
};

class ControlBarManagerTest : public ControlsTest {
 protected:
  TApliParams& P() { return *GetApliParams(); }
  QVariant Stored(const QString& key) { return P().GetValues(kSection, key); }
};

TEST_F(ControlBarManagerTest, TheMenuHasAnItemPerToolBarTheFloatItemAndRestore) {
  Window w(true);
  std::vector<QString> captions;
  for (QAction* a : w.manager.MenuItems())
    captions.push_back(a->isSeparator() ? Q("-") : a->text());
  EXPECT_EQ(captions,
            (std::vector<QString>{Q("File"), Q("Edit"), Q("Scale"), Q("-"), Q("W osobnym oknie"),
                                  Q("-"), Q("Przywróć ustawienia standardowe")}));
  EXPECT_EQ(w.menu.actions().size(), 7);
  EXPECT_EQ(w.popup.actions().size(), 7);  // the twins
  // The tool bar with a main menu has no floating window.
  EXPECT_EQ(w.manager.UFList().Count(), 4);
  EXPECT_EQ(w.manager.UFList().ItemByChildControl(w.bars[3]), nullptr);
  EXPECT_EQ(w.manager.UFList().Item(3)->objectName(), Q("uf_ControlBar1"));
  EXPECT_TRUE(w.manager.MenuItems()[0]->isChecked());
  EXPECT_FALSE(w.manager.MenuItems()[4]->isChecked());
}

TEST_F(ControlBarManagerTest, TheLayoutIsSavedAndRestoredAtTheNextStart) {
  {
    Window w;
    w.manager.SetActive(true);  // nothing stored yet: the designed layout
    EXPECT_TRUE(w.manager.ParamLoaded());
    w.bars[1]->setGeometry(40, 30, 180, 26);  // dragged to the second row, widened
    w.manager.MenuItems()[2]->trigger();      // "Scale" hidden through its item
    EXPECT_TRUE(w.bars[2]->isHidden());
    w.manager.DisconnectFromForm(w.bars[0]);  // "File" floats
    ASSERT_NE(w.manager.GetForm(w.bars[0]), nullptr);
    w.manager.GetForm(w.bars[0])->move(300, 200);
    w.manager.SaveParams();
  }
  EXPECT_EQ(VariantToInt(Stored(Q("tb_Edit_L"))), 40);
  EXPECT_EQ(VariantToInt(Stored(Q("tb_Edit_W"))), 180);
  EXPECT_EQ(VariantToStoreText(Stored(Q("tb_Scale_V"))), Q("False"));
  EXPECT_EQ(VariantToStoreText(Stored(Q("uf_tb_File_A"))), Q("True"));
  EXPECT_EQ(VariantToInt(Stored(Q("uf_tb_File_FL"))), 300);
  EXPECT_EQ(VariantToInt(Stored(Q("uf_tb_File_OL"))), 2);
  EXPECT_EQ(VariantToInt(Stored(Q("uf_tb_File_OW"))), 142);  // the right edge
  EXPECT_EQ(VariantToInt(Stored(Q("ControlBar1_W"))), 600);
  EXPECT_EQ(VariantToStoreText(Stored(Q("uf_ControlBar1_A"))), Q("False"));
  P().Save();

  Window again;
  again.manager.SetActive(true);
  EXPECT_EQ(again.bars[1]->x(), 40);
  EXPECT_EQ(again.bars[1]->width(), 180);
  EXPECT_GT(again.bars[1]->y(), again.bars[2]->y());  // stacked on the second row
  EXPECT_TRUE(again.bars[2]->isHidden());
  EXPECT_FALSE(again.manager.MenuItems()[2]->isChecked());
  TForm_UniversalForm* floating = again.manager.GetForm(again.bars[0]);
  ASSERT_NE(floating, nullptr);
  EXPECT_EQ(floating->pos(), QPoint(300, 200));
  // Floated by hiding it first, it counts as hidden once it is docked.
  EXPECT_FALSE(again.manager.MenuItems()[0]->isChecked());
  // Docked again it comes back to where it was on the bar.
  again.manager.ConnectForForm(again.bars[0]);
  EXPECT_EQ(again.bars[0]->parentWidget(), again.bar);
  EXPECT_EQ(again.bars[0]->x(), 2);
}

TEST_F(ControlBarManagerTest, AMissingOrZeroBarWidthKeepsTheDesignedWidth) {
  P().SetValues(kSection, Q("ControlBar1_W"), 0);
  P().SetValues(kSection, Q("ControlBar1_H"), 44);
  Window w;
  w.manager.SetActive(true);
  EXPECT_EQ(w.bar->width(), 600);
}

TEST_F(ControlBarManagerTest, ToolBarsStoredAtOnePlaceAreAllPlaced) {
  for (const char* n : {"tb_File", "tb_Edit"}) {
    P().SetValues(kSection, Q(n) + Q("_L"), 100);
    P().SetValues(kSection, Q(n) + Q("_T"), 2);
    P().SetValues(kSection, Q(n) + Q("_W"), 90);
  }
  Window w;
  w.manager.SetActive(true);
  EXPECT_EQ(w.bars[0]->x(), 100);
  EXPECT_EQ(w.bars[1]->x(), 100);
  EXPECT_EQ(w.bars[0]->width(), 90);
  EXPECT_EQ(w.bars[1]->width(), 90);
}

TEST_F(ControlBarManagerTest, RestoreSkipsExactlyOneLoad) {
  P().SetValues(kSection, Q("tb_Edit_L"), 333);
  {
    Window w;
    w.manager.RestoreMenuItem()->trigger();
    ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
    EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
              Q("Standardowe ustawienia paska narzędzi zostaną przywrócone po ponownym "
                "uruchomieniu programu."));
    EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, Q("Informacja"));
    EXPECT_EQ(dialogs_->ShownBoxes()[0].owner, &w.frame);
    EXPECT_TRUE(VariantToBool(Stored(Q("RestoreSTD"))));
  }
  {
    Window w;
    w.manager.SetActive(true);
    EXPECT_EQ(w.bars[1]->x(), 152);  // designed place
    EXPECT_FALSE(w.manager.ParamLoaded());
    EXPECT_FALSE(VariantToBool(Stored(Q("RestoreSTD")), true));
    w.bars[1]->move(250, 2);
    w.manager.SaveParams();
  }
  Window w;
  w.manager.SetActive(true);
  EXPECT_EQ(w.bars[1]->x(), 250);
}

TEST_F(ControlBarManagerTest, AFloatingToolBarHiddenByItsItemStaysFloatingAndDocksHidden) {
  Window w;
  w.manager.DisconnectFromForm(w.bars[1]);
  TUniversalForm* uf = w.manager.UFList().ItemByChildControl(w.bars[1]);
  ASSERT_TRUE(uf->Active());
  QAction* item = w.manager.MenuItemByUF(uf);
  w.manager.UpdateChecks();
  EXPECT_FALSE(item->isChecked());             // hidden before it was lifted out
  w.manager.PopupMenuItemByUF(uf)->trigger();  // the twin checks it
  EXPECT_TRUE(item->isChecked());
  EXPECT_TRUE(uf->ChildVisibleOrg());
  item->trigger();  // unchecked: stays in its window
  EXPECT_FALSE(uf->ChildVisibleOrg());
  EXPECT_TRUE(uf->Active());
  EXPECT_FALSE(w.bars[1]->isHidden());
  uf->SetActive(false);
  EXPECT_EQ(w.bars[1]->parentWidget(), w.bar);
  EXPECT_TRUE(w.bars[1]->isHidden());
}

TEST_F(ControlBarManagerTest, FloatingTheWholeBarAndClosingItsWindowUnchecksTheItem) {
  Window w;
  QAction* item = w.manager.MenuItems()[4];
  item->trigger();
  TUniversalForm* own = w.manager.UFList().Item(3);
  ASSERT_TRUE(own->Active());
  EXPECT_EQ(w.bar->parentWidget(), own->Form());
  own->Form()->close();
  EXPECT_FALSE(item->isChecked());
  EXPECT_FALSE(w.manager.PopupMenuItemByUF(own)->isChecked());
  EXPECT_EQ(w.bar->parentWidget(), &w.frame);
}

TEST_F(ControlBarManagerTest, ArrangeStacksRowsOfTheTallestContent) {
  TControlBar bar;
  bar.SetRowSize(26);
  auto panel = [&](int x, int y, int contentBottom) {
    auto* p = new QWidget(&bar);
    p->setGeometry(x, y, 80, 26);
    auto* inner = new QWidget(p);
    inner->setGeometry(0, 0, 10, contentBottom);
    return p;
  };
  QWidget* a = panel(5, 2, 20);
  QWidget* b = panel(90, 3, 30);
  QWidget* c = panel(5, 30, 24);   // (30 - 2) / 28 = 1: the second row
  QWidget* d = panel(5, 200, 50);  // reaches below 26 div 3 * 2 + 26 = 42: not counted
  ArrangeControlBarRows(&bar);
  EXPECT_EQ(bar.RowSize(), 34);  // H = 30, + 4
  EXPECT_TRUE(bar.RowSnap());
  for (QWidget* w : {a, b, c, d}) EXPECT_EQ(w->height(), 30);
  EXPECT_EQ(a->y(), 0);
  EXPECT_EQ(b->y(), 0);
  EXPECT_EQ(c->y(), 36);      // row 1: 1 * 34 + 1 * 2
  EXPECT_EQ(d->y(), 7 * 36);  // (200 - 2) / 28 = 7.07: row 7
  ArrangeControlBarRows(nullptr);
}

TEST_F(ControlBarManagerTest, AToolBarInAControlBarIsWidenedByItsRightEdge) {
  TControlBar bar;
  bar.resize(400, 80);
  auto* tb = new TOrvexToolBar(&bar);
  tb->setGeometry(2, 2, 100, 26);
  bar.show();
  auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button) {
    QMouseEvent e(type, QPointF(at), tb->mapToGlobal(QPointF(at)), button,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(tb, &e);
  };
  send(QEvent::MouseMove, QPoint(99, 10), Qt::NoButton);
  EXPECT_EQ(tb->cursor().shape(), Qt::SizeHorCursor);
  send(QEvent::MouseButtonPress, QPoint(99, 10), Qt::LeftButton);
  EXPECT_TRUE(tb->ResizingRight());
  EXPECT_FALSE(tb->ResizingBottom());  // the bottom edge needs MouseHeightSize
  send(QEvent::MouseMove, QPoint(129, 10), Qt::NoButton);
  EXPECT_EQ(tb->width(), 130);  // 100 + (129 - 99)
  send(QEvent::MouseButtonRelease, QPoint(129, 10), Qt::LeftButton);
  EXPECT_FALSE(tb->ResizingRight());

  tb->SetMouseHeightSize(true);
  tb->SetWrapable(true);
  send(QEvent::MouseButtonPress, QPoint(50, 26), Qt::LeftButton);
  EXPECT_TRUE(tb->ResizingBottom());
  send(QEvent::MouseMove, QPoint(50, 46), Qt::NoButton);
  EXPECT_EQ(tb->height(), 46);  // 26 + (46 - 26)
  send(QEvent::MouseButtonRelease, QPoint(50, 46), Qt::LeftButton);

  // Outside a control bar the bar keeps its size.
  QWidget plain;
  auto* loose = new TOrvexToolBar(&plain);
  loose->setGeometry(0, 0, 100, 26);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(99, 10), loose->mapToGlobal(QPointF(99, 10)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(loose, &press);
  EXPECT_FALSE(loose->ResizingRight());
}

}  // namespace
}  // namespace app::controls_test
