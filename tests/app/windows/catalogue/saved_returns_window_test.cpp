// The catalogue window over a folder of saved returns without an index: the
// first show builds the index, the taxpayers are listed by name, the files
// of the chosen one with their e-filing filters, and OK gives the chosen
// file, or reports one that is gone from the disk.
#include "app/windows/catalogue/saved_returns_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/windows/catalogue/catalogue_progress.h"
#include "catalogue_fixture.h"

namespace app {
namespace {

using namespace catalogue_test;

class CatalogueWindowTest : public CatalogueTest {
 protected:
  QStringList Items(const QListWidget* list) const {
    QStringList t;
    for (int i = 0; i < list->count(); ++i) t << list->item(i)->text();
    return t;
  }
};

TEST_F(CatalogueWindowTest, TaxpayersAndTheirFilesAreListedAndTheChosenFileIsGiven) {
  const TPersonData jan{QStringLiteral("85010112345"), QStringLiteral("NOWAK"),
                        QStringLiteral("JAN")};
  const TPersonData anna{QStringLiteral("86020254321"), QStringLiteral("NOWAK"),
                         QStringLiteral("ANNA")};
  const TPersonData ewa{QStringLiteral("5"), QStringLiteral("LIS"), QStringLiteral("EWA")};
  WriteReturn(QStringLiteral("jan.VAXO2018NG"), {FormBlock(QStringLiteral("PIT37_25"), jan)});
  const QString joint = WriteReturn(QStringLiteral("2019/wspolne.VAXO2018NG"),
                                    {FormBlock(QStringLiteral("PIT37_25"), jan, anna)});
  WriteReturn(
      QStringLiteral("ewa.VAXO2018NG"),
      {FormBlock(QStringLiteral("PIT37_25"), ewa, {}, QStringLiteral("States=301˙IdRefs=ref1"))});

  TForm_WyborFormularza w(nullptr, 0, false);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Wybór zapisanych zeznań podatkowych"));
  EXPECT_FALSE(w.cb_Rok->isVisibleTo(&w));
  w.mainDir = folder_;
  ASSERT_FALSE(QFile::exists(folder_ + QStringLiteral("VAXO2018NG.index")));
  w.show();
  // The folder had no index: the first show built it.
  EXPECT_EQ(w.SaveVersion, 5);
  {
    TSavedReturnsIndex index(folder_, QStringLiteral("VAXO2018NG"));
    EXPECT_EQ(index.Version(), 5);
  }
  EXPECT_EQ(Items(w.lb_Podat),
            QStringList({QStringLiteral("Lis Ewa 5"), QStringLiteral("Nowak Anna 86020254321"),
                         QStringLiteral("Nowak Jan 85010112345")}));

  // Typing restarts the pause; at its end the list is filtered.
  w.e_SearchPodat->setText(QStringLiteral("nowak j"));
  EXPECT_TRUE(w.tm_Podat->isActive());
  w.tm_Podat->stop();
  w.FilterPodatList();
  EXPECT_TRUE(w.lb_Podat->count() == 0);  // the search keeps its space
  w.e_SearchPodat->setText(QStringLiteral("nowakj"));
  w.tm_Podat->stop();
  w.FilterPodatList();
  EXPECT_EQ(Items(w.lb_Podat), QStringList{QStringLiteral("Nowak Jan 85010112345")});

  w.SelectPodatByIdPodat(QStringLiteral("85010112345_NOWAK_JAN"));
  EXPECT_EQ(w.DajIDPodatnika(), QStringLiteral("85010112345_NOWAK_JAN"));
  QStringList files = Items(w.lb_Files);
  files.sort();
  EXPECT_EQ(files, QStringList({QStringLiteral("jan"), QStringLiteral("wspolne")}));

  // All taxpayers, only the waiting ones: Ewa's return.
  w.rb_Wszystkich->setChecked(true);
  w.rb_Waiting->setChecked(true);
  w.tm_Files->stop();
  w.LoadFileList();
  EXPECT_EQ(Items(w.lb_Files), QStringList{QStringLiteral("ewa")});
  EXPECT_EQ(w.FileCode(0), 301);
  // Exactly one shown: it is chosen.
  EXPECT_EQ(w.ChosenFile(), folder_ + QStringLiteral("ewa.VAXO2018NG"));
  w.rb_Accepted->setChecked(true);
  w.LoadFileList();
  EXPECT_EQ(w.lb_Files->count(), 0);

  // OK on a file removed by hand: reported, its entries go, the window
  // stays open.
  w.rb_Podatnika->setChecked(true);
  w.e_SearchPodat->clear();
  w.FilterPodatList();
  w.rb_All->setChecked(true);
  w.SelectPodatByIdPodat(QStringLiteral("86020254321_NOWAK_ANNA"));
  ASSERT_EQ(w.lb_Files->count(), 1);
  ASSERT_TRUE(QFile::remove(joint));
  w.b_OK->click();
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes().front().text,
            QStringLiteral("Wybranego pliku nie ma już na dysku w zapamiętanej lokalizacji!"));
  EXPECT_EQ(dialogs_->ShownBoxes().front().caption, QStringLiteral("Uwaga!"));
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(Items(w.lb_Podat),
            QStringList({QStringLiteral("Lis Ewa 5"), QStringLiteral("Nowak Jan 85010112345")}));

  // Choosing Jan's remaining file closes the window with it.
  w.SelectPodatByIdPodat(QStringLiteral("85010112345_NOWAK_JAN"));
  ASSERT_EQ(w.lb_Files->count(), 1);
  w.b_OK->click();
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(w.ChosenFile(), folder_ + QStringLiteral("jan.VAXO2018NG"));
}

TEST_F(CatalogueWindowTest, OkWithoutAChoiceKeepsTheWindowOpen) {
  TForm_WyborFormularza w(nullptr, 2017, true);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Wybór zapisanych zeznań za rok: 2017"));
  EXPECT_EQ(w.FAppName, QStringLiteral("VAXO2017NG"));
  w.mainDir = folder_;
  w.show();
  w.b_OK->click();
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes().front().text, QStringLiteral("Nie wybrano podatnika."));
  EXPECT_TRUE(w.isVisible());
}

}  // namespace
}  // namespace app

namespace app {
namespace {

// Ten saved returns: whatever the run's file count, one of them is a
// tenth-file step at which the progress window shows.
class CatalogueProgressTest : public CatalogueWindowTest {
 protected:
  void WriteTen() {
    for (int i = 0; i < 10; ++i) {
      const TPersonData p{QString::number(1000 + i), QStringLiteral("NOWAK"),
                          QStringLiteral("JAN")};
      WriteReturn(QStringLiteral("p%1.VAXO2018NG").arg(i),
                  {FormBlock(QStringLiteral("PIT37_25"), p)});
    }
  }
  int TaxpayerCount() {
    TSavedReturnsIndex index(folder_, QStringLiteral("VAXO2018NG"));
    return static_cast<int>(index.Taxpayers().size());
  }
};

TEST_F(CatalogueProgressTest, TheRebuildShowsItsProgressAndEndsWithTheWindowGone) {
  WriteTen();
  TForm_WyborFormularza w(nullptr, 0, false);
  QString shownPath, shownTitle;
  // Runs while the rebuild lets the user interface run.
  QMetaObject::invokeMethod(
      &w,
      [&] {
        if (TForm_CatalogueProgress* p = w.ProgressForm(); p != nullptr && p->isVisible()) {
          shownTitle = p->windowTitle();
          shownPath = p->l_Path->text();
        }
      },
      Qt::QueuedConnection);
  EXPECT_TRUE(w.Synchronizuj(folder_, true));
  EXPECT_EQ(shownTitle, QStringLiteral("Trwa aktualizacja list wyboru formularzy"));
  EXPECT_TRUE(shownPath.startsWith(folder_)) << shownPath.toStdString();
  EXPECT_TRUE(shownPath.endsWith(QStringLiteral(".VAXO2018NG"))) << shownPath.toStdString();
  EXPECT_EQ(w.ProgressForm(), nullptr);
  EXPECT_EQ(TaxpayerCount(), 10);
}

TEST_F(CatalogueProgressTest, PrzerwijStopsTheRebuild) {
  WriteTen();
  TForm_WyborFormularza w(nullptr, 0, false);
  bool clicked = false;
  QMetaObject::invokeMethod(
      &w,
      [&] {
        if (TForm_CatalogueProgress* p = w.ProgressForm(); p != nullptr && p->isVisible()) {
          p->btn_Break->click();
          clicked = true;
        }
      },
      Qt::QueuedConnection);
  EXPECT_FALSE(w.Synchronizuj(folder_, true));
  EXPECT_TRUE(clicked);
  EXPECT_EQ(w.ProgressForm(), nullptr);
  // Stopped at its one step: the files after it were not read.
  EXPECT_LT(TaxpayerCount(), 10);
}

}  // namespace
}  // namespace app
