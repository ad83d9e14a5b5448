// The main window's menus as a user of the keyboard meets them: every item
// has a letter of its own in its menu, the commands with keys show them,
// a key runs its command once, and the view menu is divided by lines, not
// by items that read "-".
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <set>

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

}  // namespace
}  // namespace app::main_window_test
