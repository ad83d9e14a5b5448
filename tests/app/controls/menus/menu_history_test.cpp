// The recent-documents entries of a menu: their order and number from the
// History list, the shortening by default folders, clicks and the whole
// list.
#include "app/controls/menus/menu_history.h"

#include "app/controls/choosers/list_chooser.h"
#include "support/controls_test_fixture.h"
#include "support/qt_text.h"

namespace app::controls_test {
namespace {

using app::testing::Q;

class MenuHistoryTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    history_.setObjectName(QStringLiteral("MenuHistory1"));
    history_.SetApliParams(GetApliParams());
    menu_.addAction(QStringLiteral("Otwórz"));
    history_.SetMenu(&menu_);
  }
  void Add(const QStringList& files) {
    for (const QString& f : files) GetApliParams()->AddHistory(f);
  }
  // The visible entries' captions after "Otwórz".
  QStringList Shown() const {
    QStringList shown;
    for (QAction* a : menu_.actions())
      if (a->isVisible() && !a->isSeparator() && a->text() != Q("Otwórz")) shown << a->text();
    return shown;
  }

  QMenu menu_;
  TMenuHistory history_;
};

TEST_F(MenuHistoryTest, AnEmptyHistoryHidesEverything) {
  ASSERT_EQ(menu_.actions().size(), 1 + 1 + 5 + 1);
  history_.Update();
  EXPECT_TRUE(Shown().isEmpty());
  EXPECT_FALSE(history_.SeparatorItem()->isVisible());
  EXPECT_FALSE(history_.AllItem()->isVisible());
  EXPECT_EQ(history_.SeparatorItem()->objectName(), Q("MenuHistory1N"));
  EXPECT_EQ(history_.AllItem()->objectName(), Q("MenuHistory1W"));
  EXPECT_EQ(history_.AllItem()->toolTip(), Q("Otwiera spis wszystkich zapamiętanych danych."));
}

TEST_F(MenuHistoryTest, TheMostRecentComeFirstUpToTheLimit) {
  // Added oldest first: the last added is the most recent.
  Add({Q("/d/a1.vx"), Q("/d/a2.vx"), Q("/d/a3.vx"), Q("/d/a4.vx"), Q("/d/a5.vx"), Q("/d/a6.vx"),
       Q("/d/a7.vx")});
  history_.Update();
  EXPECT_EQ(Shown(), (QStringList{Q("1. /d/a7.vx"), Q("2. /d/a6.vx"), Q("3. /d/a5.vx"),
                                  Q("4. /d/a4.vx"), Q("5. /d/a3.vx"), Q("Więcej ...")}));
  EXPECT_TRUE(history_.SeparatorItem()->isVisible());
  // Opening an older one again moves it to the top, once.
  Add({Q("/D/A2.vx")});
  history_.Update();
  EXPECT_EQ(Shown().first(), Q("1. /D/A2.vx"));
  EXPECT_EQ(GetApliParams()->HistoryCount(), 7);
  // Fewer entries than places: the rest are hidden and forgotten.
  GetApliParams()->HistoryList() = QStringList{Q("/d/b.vx")};
  history_.Update();
  EXPECT_EQ(Shown(), QStringList{Q("1. /d/b.vx")});
  EXPECT_FALSE(history_.AllItem()->isVisible());
  EXPECT_TRUE(history_.Items().Item(2)->FileName.isEmpty());
}

TEST_F(MenuHistoryTest, LettersAndDecimalNumbering) {
  Add({Q("/x/2.vx"), Q("/x/1.vx")});
  history_.SetFirstLpChar(u'A');
  history_.Update();
  EXPECT_EQ(Shown(), (QStringList{Q("A. /x/1.vx"), Q("B. /x/2.vx")}));
  history_.SetFirstLpChar(QChar());
  history_.Update();
  EXPECT_EQ(Shown(), (QStringList{Q("1. /x/1.vx"), Q("2. /x/2.vx")}));
}

TEST_F(MenuHistoryTest, DefaultFoldersShortenTheEntryTheMostTheyCan) {
  history_.AddDefaultPath(Q("/home/ewa/"));
  history_.AddDefaultPath(Q("/home/ewa/Dokumenty/"));
  history_.AddDefaultPath(Q("/home/ewa/"));  // already there
  EXPECT_EQ(history_.DefaultPathCount(), 2);
  struct Case {
    const char* entry;
    const char* shown;
  };
  for (const Case c :
       {Case{"/home/ewa/Dokumenty/pit37.vx", "pit37.vx"}, Case{"/HOME/EWA/inne/a.vx", "inne/a.vx"},
        Case{"/tmp/b.vx", "/tmp/b.vx"}, Case{"Zeznanie Ewy=/srv/z.vx", "/srv/z.vx"}})
    EXPECT_EQ(history_.ShortName(Q(c.entry)), Q(c.shown)) << c.entry;
}

TEST_F(MenuHistoryTest, AClickPassesTheWholeEntry) {
  Add({Q("Zeznanie Ewy=/srv/z.vx")});
  history_.Update();
  QString got;
  QAction* sender = nullptr;
  history_.OnHistClick = [&](QAction* item, const QString& caption) {
    sender = item;
    got = caption;
  };
  QAction* first = history_.Items().GetMenuItemByName(Q("menuhistory11"));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text(), Q("1. /srv/z.vx"));
  first->trigger();
  EXPECT_EQ(sender, first);
  EXPECT_EQ(got, Q("Zeznanie Ewy=/srv/z.vx"));
}

TEST_F(MenuHistoryTest, TheWholeListIsOfferedShortened) {
  history_.AddDefaultPath(Q("/d/"));
  Add({Q("/d/a.vx"), Q("/e/b.vx")});
  QStringList offered;
  dialogs_->AnswerDialog([&](QDialog& d) {
    auto& list = dynamic_cast<TForm_UniversalListBox&>(d);
    offered = list.Strings();
    list.SetSelectIndex(1);
    return int(QDialog::Accepted);
  });
  QString caption = Q("stare");
  EXPECT_TRUE(history_.OpenAllHistory(caption));
  EXPECT_EQ(offered, (QStringList{Q("/e/b.vx"), Q("a.vx")}));
  EXPECT_EQ(caption, Q("/d/a.vx"));
  EXPECT_EQ(dialogs_->ShownDialogs().back(), Q("Więcej plików..."));
  EXPECT_FALSE(history_.OpenAllHistory(caption));  // cancelled
  EXPECT_TRUE(caption.isEmpty());
}

TEST_F(MenuHistoryTest, ANewMenuTakesTheEntriesAlong) {
  QMenu other;
  history_.SetMenu(&other);
  EXPECT_EQ(menu_.actions().size(), 1);
  EXPECT_EQ(other.actions().size(), 7);
  TMenuHistory unnamed;
  const QString name = unnamed.DefName();
  EXPECT_TRUE(name.startsWith(Q("mh")) && name.endsWith(Q("_"))) << name.toStdString();
  EXPECT_EQ(unnamed.DefName(), name);
}

}  // namespace
}  // namespace app::controls_test
