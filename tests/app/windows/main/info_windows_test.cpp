// The save dialog, the about box, the welcome window and the tips window.
#include "app/windows/main/info_windows.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>

#include "app/document/utils/form_folders.h"
#include "app/framework/settings/apli_params.h"
#include "app/windows/main/save_forms_dialog.h"
#include "support/controls_test_fixture.h"

namespace app {
namespace {

using TInfoWindowsTest = controls_test::ControlsTest;

TEST_F(TInfoWindowsTest, TheSaveDialogRefusesABlankNameAndStaysOpen) {
  dialogs_->AnswerDialog([](QDialog& d) {
    auto& dialog = static_cast<TForm_ZapisFormularza&>(d);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zapisz formularze"));
    EXPECT_EQ(dialog.e_Nazwa->text(), QStringLiteral("PIT-37"));
    dialog.e_Nazwa->setText(QStringLiteral("   "));
    dialog.b_OK2->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);  // still open
    dialog.e_Nazwa->setText(QStringLiteral("Jan"));
    dialog.c_RenameFile->setChecked(true);
    dialog.b_OK2->click();
    return dialog.result();
  });
  bool rename = false;
  QString name;
  ShowSaveFormsDialog(nullptr, QStringLiteral("PIT-37"), rename, true, name);
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, QStringLiteral("Nie wpisano nazwy dla formularzy"));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("UWAGA !"));
  EXPECT_EQ(name, QStringLiteral("Jan"));
  EXPECT_TRUE(rename);
}

TEST_F(TInfoWindowsTest, TheSaveDialogOffersTheChoiceOnlyWhenAskedAndCancelGivesNoName) {
  dialogs_->AnswerDialog([](QDialog& d) {
    auto& dialog = static_cast<TForm_ZapisFormularza&>(d);
    EXPECT_TRUE(dialog.c_RenameFile->isHidden());
    EXPECT_TRUE(dialog.c_NewFile->isHidden());
    return int(QDialog::Rejected);
  });
  bool rename = true;
  QString name = QStringLiteral("x");
  ShowSaveFormsDialog(nullptr, QStringLiteral("PIT-37"), rename, false, name);
  EXPECT_TRUE(name.isEmpty());
  EXPECT_FALSE(rename);
}

TEST_F(TInfoWindowsTest, TheSaveDialogChangesTheDocumentsFolder) {
  const QString folder = dir_.filePath(QStringLiteral("inne"));
  ASSERT_TRUE(QDir().mkpath(folder));
  static QString chosen;
  chosen = folder;
  auto* previous = TForm_ZapisFormularza::ChooseFolder;
  TForm_ZapisFormularza::ChooseFolder = [](QWidget*, const QString&) { return chosen; };
  TForm_ZapisFormularza dialog(nullptr);
  dialog.b_Zmien->click();
  TForm_ZapisFormularza::ChooseFolder = previous;
  EXPECT_EQ(QDir(ReadDocumentsDir(false)).absolutePath(), QDir(folder).absolutePath());
  EXPECT_EQ(dialog.l_Dir->text(), ReadDocumentsDir(false));
}

TEST(TAboutBox, ProgramAndVersionLines) {
  EXPECT_EQ(AboutProgramLine(QStringLiteral("Vaxo2018NG"), QStringLiteral("1.0"),
                             QStringLiteral("PIT 2018")),
            QStringLiteral("Vaxo2018NG 1.0\r\nPIT 2018"));
  EXPECT_EQ(
      AboutVersionLine(QStringLiteral("Vaxo2018NG"), QStringLiteral("1.0.0.7"), QDate(2019, 2, 3)),
      QStringLiteral("Vaxo2018NG: 1.0.0.7 z dnia: 03-02-2019"));
}

TEST(TWelcome, AnArchiveBelowTenBytesHidesTheWindow) {
  EXPECT_TRUE(WelcomeArchiveHides(0));
  EXPECT_TRUE(WelcomeArchiveHides(9));
  EXPECT_FALSE(WelcomeArchiveHides(10));  // 10 is not below 10
  EXPECT_FALSE(WelcomeArchiveHides(11));
  EXPECT_FALSE(WelcomeArchiveHides(-1));  // no archive at all
}

TEST_F(TInfoWindowsTest, TheWelcomeWindowStaysClosedWhenTheUserSaidSo) {
  SetHtmlPagesReader([](const QString& archive) {
    std::vector<THtmlPage> pages;
    if (archive == QLatin1String("odAutora.hta"))
      pages.emplace_back(QStringLiteral("odAutora.htm"), QStringLiteral("<p>Witamy</p>"));
    return pages;
  });
  Tform_OdAutora* w = ShowOdAutoraAtStart();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Od autora"));
  EXPECT_TRUE(w->Frame_HTML1->toPlainText().contains(QStringLiteral("Witamy")));
  EXPECT_EQ(Tform_OdAutora::Instance(), w);
  EXPECT_EQ(ShowOdAutora(), w);  // one window at most
  w->c_NoStart->setChecked(true);
  EXPECT_TRUE(GetApliParams()->GetParam(QStringLiteral("OdAutora_Check")).toBool());
  w->OKBtn->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Tform_OdAutora::Instance(), nullptr);
  EXPECT_EQ(ShowOdAutoraAtStart(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Tform_OdAutora::Instance(), nullptr);
  SetHtmlPagesReader(nullptr);
}

TEST(TTips, TheFirstPageIsNeverTheLastUnlessItIsTheOnly) {
  for (int r = 0; r < 20; ++r) {
    EXPECT_EQ(TipsFirstPage(2, r), 0) << r;  // two pages: always the first
    EXPECT_LT(TipsFirstPage(5, r), 4) << r;
  }
  EXPECT_EQ(TipsFirstPage(1, 7), 0);
  EXPECT_EQ(TipsFirstPage(0, 7), -1);
}

TEST(TTips, NextAndPreviousGoRound) {
  EXPECT_EQ(TipsNextPage(3, 0), 1);
  EXPECT_EQ(TipsNextPage(3, 2), 0);
  EXPECT_EQ(TipsPreviousPage(3, 1), 0);
  EXPECT_EQ(TipsPreviousPage(3, 0), 2);
}

TEST_F(TInfoWindowsTest, TheTipsWindowShowsOnlyHtmPages) {
  SetHtmlPagesReader([](const QString& archive) {
    std::vector<THtmlPage> pages;
    if (archive != QLatin1String("czyWiesz.hta")) return pages;
    pages.emplace_back(QStringLiteral("a.htm"), QStringLiteral("<p>Pierwsza</p>"));
    pages.emplace_back(QStringLiteral("obraz.png"), QStringLiteral("x"));
    pages.emplace_back(QStringLiteral("B.HTM"), QStringLiteral("<p>Druga</p>"));
    return pages;
  });
  TForm_Tips tips(nullptr);
  tips.show();
  EXPECT_EQ(tips.windowTitle(), QStringLiteral("Czy wiesz, że ... ?"));
  EXPECT_EQ(tips.CurrentPage(), QStringLiteral("a.htm"));  // two pages: the first
  tips.b_Next->click();
  EXPECT_EQ(tips.CurrentPage(), QStringLiteral("B.HTM"));
  EXPECT_TRUE(tips.HTMLFrame->toPlainText().contains(QStringLiteral("Druga")));
  tips.b_Next->click();
  EXPECT_EQ(tips.CurrentPage(), QStringLiteral("a.htm"));
  tips.b_Prev->click();
  EXPECT_EQ(tips.CurrentPage(), QStringLiteral("B.HTM"));
  SetHtmlPagesReader(nullptr);
}

}  // namespace
}  // namespace app
