// Qt's own dialogs and menus speak Polish, as the rest of the program.
#include "app/framework/windows/qt_translations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>
#include <memory>

namespace app {
namespace {

QStringList Texts(const QList<QAction*>& actions) {
  QStringList texts;
  for (const QAction* a : actions)
    if (!a->isSeparator()) texts << a->text();
  return texts;
}

TEST(QtTranslations, QtsOwnDialogAndMenusArePolish) {
  const QLocale saved;
  QTranslator* translator = InstallQtTranslations(*qApp);
  ASSERT_NE(translator, nullptr) << "Qt's Polish translations are not installed";
  {
    // The file dialog the program shows for saving a return.
    QFileDialog dialog(nullptr, QStringLiteral("Zapisz dane"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    // (Shortcut marks aside: they follow the style.)
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().remove(u'&'),
              QStringLiteral("Anuluj"));
    EXPECT_EQ(dialog.labelText(QFileDialog::LookIn), QStringLiteral("Szukaj w:"));
    EXPECT_EQ(dialog.labelText(QFileDialog::Accept).remove(u'&'), QStringLiteral("Zachowaj"));
    // The context menu of an edit.
    QLineEdit edit(QStringLiteral("Kowalski"));
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    const QStringList texts = Texts(menu->actions());
    EXPECT_FALSE(texts.contains(QStringLiteral("&Copy"))) << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Select All"))) << texts.join(u'|').toStdString();
  }
  QCoreApplication::removeTranslator(translator);
  delete translator;
  QLocale::setDefault(saved);
}

// Under a system of another language the program's dates still read
// Polish: the month of a date box, the day names of the calendar.
TEST(QtTranslations, TheProgramsLocaleIsPolishWhateverTheSystems) {
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QTranslator* translator = InstallQtTranslations(*qApp);
  EXPECT_EQ(QLocale().language(), QLocale::Polish);
  EXPECT_EQ(QLocale().territory(), QLocale::Poland);
  {
    QDateEdit box(QDate(2026, 12, 17));
    box.setDisplayFormat(QStringLiteral("d MMMM yyyy"));
    EXPECT_EQ(box.text(), QStringLiteral("17 grudnia 2026"));
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 17), QStringLiteral("d MMM")),
              QStringLiteral("17 gru"));
    EXPECT_EQ(QLocale().dayName(1), QStringLiteral("poniedziałek"));
  }
  if (translator != nullptr) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  QLocale::setDefault(saved);
}

}  // namespace
}  // namespace app
