// The main window's menus as a user of the keyboard meets them: every item
// has a letter of its own in its menu, the commands with keys show them,
// a key runs its command once, and the view menu is divided by lines, not
// by items that read "-".
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <set>
#include <utility>
#include <vector>

#include "main_window_fixture.h"

namespace app::main_window_test {
namespace {

// The letter after the single "&" of a caption; none without one.
QChar Accelerator(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i)
    if (caption[i] == u'&') {
      if (caption[i + 1] == u'&') {
        ++i;
        continue;
      }
      return caption[i + 1].toLower();
    }
  return {};
}

// Every item of the menu and of the menus under it.
void CheckMenu(QMenu* menu, QStringList& faults) {
  std::set<QChar> used;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) {
      if (!a->text().isEmpty())
        faults << menu->title() + QStringLiteral(": separator ") + a->text();
      continue;
    }
    if (a->text() == QLatin1String("-")) faults << menu->title() + QStringLiteral(": item \"-\"");
    // Hidden items too, the program shows them as its state changes; not
    // the empty places kept for the recent files.
    if (a->text().isEmpty() && !a->isVisible()) continue;
    const QChar letter = Accelerator(a->text());
    if (letter.isNull())
      faults << menu->title() + QStringLiteral(": no letter: ") + a->text();
    else if (!used.insert(letter).second)
      faults << menu->title() + QStringLiteral(": letter used twice: ") + a->text();
    if (QMenu* sub = a->menu()) {
      emit sub->aboutToShow();
      CheckMenu(sub, faults);
    }
  }
}

using TMenuKeysTest = MainWindowTest;

TEST_F(TMenuKeysTest, EveryMenuItemHasALetterOfItsOwn) {
  ASSERT_NE(LoadPit37(), nullptr);
  window->show();
  QCoreApplication::sendPostedEvents(window->FormulWindowFrame, TWindowMessageEvent::EventType());
  QStringList faults;
  std::set<QChar> bar;
  for (QAction* a : Frame().MainMenu1->actions()) {
    if (!a->isVisible() || a->menu() == nullptr) continue;
    const QChar letter = Accelerator(a->text());
    if (letter.isNull() || !bar.insert(letter).second)
      faults << QStringLiteral("bar: ") + a->text();
    emit a->menu()->aboutToShow();
    CheckMenu(a->menu(), faults);
  }
  EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST_F(TMenuKeysTest, TheCommandsWithKeysShowThemAndRunOnce) {
  ASSERT_NE(LoadPit37(), nullptr);
  window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  const struct {
    const char* item;
    QKeySequence key;
  } keys[] = {
      {"&Zapisz", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"Drukuj", QKeySequence(Qt::CTRL | Qt::Key_P)},
      {"Notatka", QKeySequence(Qt::CTRL | Qt::Key_N)},
      {"Otwórz sumator", QKeySequence(Qt::CTRL | Qt::Key_A)},
      {"Przeliczaj i wykrywaj wszystkie błędy", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"Edycja skryptów", QKeySequence(Qt::Key_F12)},
  };
  for (const auto& k : keys) {
    QAction* a = Frame().MenuItem(QString::fromUtf8(k.item));
    ASSERT_NE(a, nullptr) << k.item;
    EXPECT_EQ(a->shortcut(), k.key) << k.item;
  }
  // One press, one run of the command.
  QAction* note = Frame().MenuItem(QStringLiteral("Notatka"));
  QObject::disconnect(note, &QAction::triggered, nullptr, nullptr);
  note->setEnabled(true);
  QSignalSpy runs(note, &QAction::triggered);
  QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(runs.count(), 1);
}

// Every item with a key, in the bar's menus and the menus under them.
void CollectKeys(QMenu* menu, std::vector<std::pair<QString, QKeySequence>>& keys) {
  emit menu->aboutToShow();
  for (QAction* a : menu->actions()) {
    if (!a->shortcut().isEmpty()) keys.emplace_back(a->text(), a->shortcut());
    if (a->menu() != nullptr) CollectKeys(a->menu(), keys);
  }
}

TEST_F(TMenuKeysTest, TheTextCommandsAndTheHelpShowTheDesktopsKeysAndNoKeyStandsTwice) {
  ASSERT_NE(LoadPit37(), nullptr);
  window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  const struct {
    const char* item;
    QKeySequence key;
  } shown[] = {
      {"Cofnij", QKeySequence(Qt::CTRL | Qt::Key_Z)},
      {"Wytnij", QKeySequence(Qt::CTRL | Qt::Key_X)},
      {"Kopiuj", QKeySequence(Qt::CTRL | Qt::Key_C)},
      {"Wklej", QKeySequence(Qt::CTRL | Qt::Key_V)},
      {"Pomoc do dokumentu", QKeySequence(Qt::Key_F1)},
      // The desktop's Ctrl+A and Ctrl+N belong to "Otwórz sumator" and
      // "Notatka" here: not shown beside another command.
      {"Zaznacz wszystko", QKeySequence()},
      {"Nowe zeznanie", QKeySequence()},
  };
  for (const auto& k : shown) {
    QAction* a = Frame().MenuItem(QString::fromUtf8(k.item));
    if (a == nullptr)
      for (QAction* item : Frame().findChildren<QAction*>())
        if (item->text() == QString::fromUtf8(k.item)) a = item;
    ASSERT_NE(a, nullptr) << k.item;
    EXPECT_EQ(a->shortcut(), k.key) << k.item;
  }
  std::vector<std::pair<QString, QKeySequence>> keys;
  for (QAction* a : Frame().MainMenu1->actions())
    if (a->menu() != nullptr) CollectKeys(a->menu(), keys);
  for (std::size_t i = 0; i < keys.size(); ++i)
    for (std::size_t j = i + 1; j < keys.size(); ++j)
      EXPECT_NE(keys[i].second, keys[j].second)
          << keys[i].first.toStdString() << " and " << keys[j].first.toStdString();
}

// "Idź do pola" as a person uses it in the program's window: the number
// typed into the field box and Enter, or a pick from its list, goes to the
// position every time.
TEST_F(TMenuKeysTest, TheFieldBoxGoesToThePositionOnEnterAndOnAPickEveryTime) {
  ASSERT_NE(LoadPit37(), nullptr);
  window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  QCoreApplication::processEvents();
  TFormulEditManager* m = Frame().FormulEditManager();
  ASSERT_NE(m, nullptr);
  QComboBox* list = Frame().l_Fields;
  QLineEdit* box = list->lineEdit();
  const auto at = [&]() -> QString {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return m->IsEdit() && m->EditField() != nullptr ? m->EditField()->Symbol() : QString();
  };
  // The box shows the position it went to last (at first "1"): a click
  // into it and the typed number take its place.
  for (const char* position : {"123", "121", "123", "35"}) {
    SCOPED_TRACE(position);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    QCoreApplication::processEvents();
    QTest::keyClicks(box, QString::fromLatin1(position));
    EXPECT_EQ(box->text(), QString::fromLatin1(position));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(at(), QString::fromLatin1(position));
  }
  for (const char* position : {"121", "123"}) {
    SCOPED_TRACE(std::string("picked ") + position);
    const int item = list->findText(QString::fromLatin1(position));
    ASSERT_GE(item, 0);
    list->showPopup();
    QAbstractItemView* view = list->view();
    const QModelIndex index = view->model()->index(item, list->modelColumn(), view->rootIndex());
    view->scrollTo(index);
    const QPoint centre = view->visualRect(index).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(at(), QString::fromLatin1(position));
  }
}

}  // namespace
}  // namespace app::main_window_test
