// Qt's own dialogs and menus speak Polish, as the rest of the program.
#include "app/framework/windows/qt_translations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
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
}

}  // namespace
}  // namespace app
