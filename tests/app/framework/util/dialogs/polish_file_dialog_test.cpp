// The program's file dialogs write the sizes and dates of files in Polish,
// whatever the language of the system the program runs under.
#include "app/framework/util/dialogs/polish_file_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "app/framework/util/dialogs/dialog_service.h"
#include "support/listed_return_file.h"

namespace app {
namespace {

TEST(PolishFileDialog, SizesAndDatesOfFilesArePolishUnderAnotherSystemLanguage) {
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
  const TListedReturnFile listed;
  ASSERT_TRUE(listed.Folder.isValid() && listed.Written);
  const QString& name = listed.Name;
  const QDateTime& modified = listed.Modified;
  // What the system's language would have written: the test means something
  // only where that differs from Polish (under C or English it does).
  const QLocale system = QLocale::system();

  TScopedScriptedDialogs dialogs;
  QString size, date;
  dialogs->AnswerDialog([&](QDialog& shown) {
    auto* view = shown.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (view == nullptr) {
      ADD_FAILURE() << "the dialog is not the program's own";
      return int(QDialog::Rejected);
    }
    QAbstractItemModel* model = view->model();
    // The folder is read by a thread of Qt's model.
    QModelIndex row;
    const auto found = [&] {
      const QModelIndex parent = view->rootIndex();
      for (int r = 0; r < model->rowCount(parent); ++r)
        if (model->index(r, 0, parent).data().toString() == name) {
          row = model->index(r, 0, parent);
          return true;
        }
      return false;
    };
    if (!QTest::qWaitFor(found, 10000)) {
      ADD_FAILURE() << "the file is not listed";
      return int(QDialog::Rejected);
    }
    size = model->index(row.row(), 1, row.parent()).data().toString();
    date = model->index(row.row(), 3, row.parent()).data().toString();
    return int(QDialog::Rejected);
  });
  QFileDialog dialog(nullptr, QStringLiteral("Wybierz dane do wczytania"), listed.Folder.path(),
                     QStringLiteral("Zeznania (*.VAXO2018NG)"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  DialogService().ExecDialog(dialog);

  // Polish writes the decimal comma; the unit is the Polish locale's own.
  EXPECT_TRUE(size.startsWith(QStringLiteral("2,71 "))) << size.toStdString();
  EXPECT_EQ(size, QLocale(QLocale::Polish, QLocale::Poland).formattedDataSize(2775));
  EXPECT_EQ(date,
            QLocale(QLocale::Polish, QLocale::Poland).toString(modified, QLocale::ShortFormat));
  if (system.language() != QLocale::Polish) {
    EXPECT_NE(size, system.formattedDataSize(2775));
    EXPECT_NE(date, system.toString(modified, QLocale::ShortFormat));
  }
  QLocale::setDefault(saved);
}

}  // namespace
}  // namespace app
