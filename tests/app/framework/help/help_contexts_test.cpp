// Help contexts given to windows, controls and menu items the first time a
// window becomes active; F1 reaching the help service with the context;
// the help file and the update history.
#include "app/framework/help/help_contexts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "app/framework/help/help_service.h"
#include "app/framework/help/hta_file.h"
#include "app/framework/help/html_help_window.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/text/code_page.h"
#include "support/qt_text.h"

namespace app::help_test {

// Stand-ins for the program's windows, known to the manager by class name.
class TForm_PITWindow : public QWidget {
  Q_OBJECT
};
class TForm_Import2017 : public QWidget {
  Q_OBJECT
};
class TForm_Import2017LDQ : public TForm_Import2017 {
  Q_OBJECT
};
class TForm_ApliParams : public QWidget {
  Q_OBJECT
};
class TFrame_DocParams : public QWidget {
  Q_OBJECT
};

namespace {

using app::testing::Q;

class RecordingHelp : public THelpService {
 public:
  void ShowContext(QWidget* owner, int context) override { contexts.push_back({owner, context}); }
  void ShowHTMLHelp(QWidget*, const QString& source, const QString& page) override {
    pages.push_back(source + u'|' + page);
  }
  bool OpenHelpFile(const QUrl& file) override {
    opened.push_back(file);
    return true;
  }
  std::vector<std::pair<QWidget*, int>> contexts;
  std::vector<QString> pages;
  std::vector<QUrl> opened;
};

class HelpContextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto service = std::make_unique<RecordingHelp>();
    help_ = service.get();
    previous_ = SetHelpService(std::move(service));
    ASSERT_TRUE(dir_.isValid());
    SetHelpProgramFile(dir_.filePath(QStringLiteral("Vaxo2018NG")));
    ResetHelpFileName();
  }
  void TearDown() override {
    SetHelpService(std::move(previous_));
    SetHelpProgramFile(QString());
    ResetHelpFileName();
  }
  void Touch(const QString& name) {
    QFile f(dir_.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }

  TScopedScriptedDialogs dialogs_;
  QTemporaryDir dir_;
  RecordingHelp* help_ = nullptr;
  std::unique_ptr<THelpService> previous_;
};

TEST_F(HelpContextsTest, F1OnAWidgetWithAContextReachesTheHelpService) {
  THelpMan man;
  QWidget window;
  auto* panel = new QWidget(&window);
  auto* button = new QPushButton(QStringLiteral("x"), panel);
  auto* plain = new QPushButton(QStringLiteral("y"), &window);
  SetHelpContext(panel, 1017);
  window.show();
  QTest::keyClick(button, Qt::Key_F1);
  ASSERT_EQ(help_->contexts.size(), 1u);
  EXPECT_EQ(help_->contexts[0].second, 1017);  // the nearest parent's
  EXPECT_EQ(help_->contexts[0].first, &window);
  SetHelpContext(button, 1004);
  QTest::keyClick(button, Qt::Key_F1);
  EXPECT_EQ(help_->contexts.back().second, 1004);
  QTest::keyClick(plain, Qt::Key_F1);  // no context anywhere: nothing
  QTest::keyClick(button, Qt::Key_A);
  EXPECT_EQ(help_->contexts.size(), 2u);
}

TEST_F(HelpContextsTest, TheDocumentWindowsControlsAndMenuGetTheirContextsOnce) {
  THelpMan man;
  TForm_PITWindow window;
  auto* save = new QPushButton(&window);
  save->setObjectName(QStringLiteral("btn_Save"));
  auto* menuBar = new QMenuBar(&window);
  menuBar->setObjectName(QStringLiteral("MainMenu1"));
  QMenu* view = menuBar->addMenu(QStringLiteral("Widok"));
  QAction* scale = view->addAction(QStringLiteral("Skala"));
  scale->setObjectName(QStringLiteral("M_SCALE"));
  QMenu* print = view->addMenu(QStringLiteral("Drukuj"));
  QAction* printItem = print->addAction(QStringLiteral("Drukuj"));
  printItem->setObjectName(QStringLiteral("m_print"));
  QAction* other = view->addAction(QStringLiteral("Inne"));
  other->setObjectName(QStringLiteral("m_other"));
  SetHelpContext(other, 77);

  man.ActiveFormChange(&window);
  EXPECT_EQ(HelpContext(&window), 1000);
  EXPECT_EQ(HelpContext(save), 1003);
  EXPECT_EQ(HelpContext(scale), 1019);      // the main table comes last
  EXPECT_EQ(HelpContext(printItem), 1004);  // names compare in upper case
  EXPECT_EQ(HelpContext(other), 77);        // in neither table: kept
  // Activated again, the window keeps what it changed itself.
  SetHelpContext(save, 1);
  man.ActiveFormChange(&window);
  EXPECT_EQ(HelpContext(save), 1);
  EXPECT_TRUE(man.WasActivated(&window));
}

TEST_F(HelpContextsTest, AWindowBecomingActiveGetsItsContexts) {
  THelpMan man;
  TForm_Import2017 window;
  QWidget other;
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&window, &activate);
  QCoreApplication::sendEvent(&other, &activate);
  EXPECT_EQ(HelpContext(&window), 1013);
  EXPECT_TRUE(man.WasActivated(&window));
  EXPECT_TRUE(man.WasActivated(&other));  // seen, though it has no topic
  EXPECT_EQ(HelpContext(&other), 0);
}

TEST_F(HelpContextsTest, TheFirstMatchingClassDecides) {
  THelpMan man;
  TForm_Import2017LDQ ldq;
  TForm_Import2017 plain;
  man.ActiveFormChange(&ldq);
  man.ActiveFormChange(&plain);
  EXPECT_EQ(HelpContext(&ldq), 1046);
  EXPECT_EQ(HelpContext(&plain), 1013);

  TForm_ApliParams options;
  auto* page = new TFrame_DocParams;
  page->setParent(&options);
  auto* upper = new QPushButton(page);
  upper->setObjectName(QStringLiteral("c_UpperCaseDef"));
  man.ActiveFormChange(&options);
  EXPECT_EQ(HelpContext(page), 1042);
  EXPECT_EQ(HelpContext(upper), 1041);
  EXPECT_EQ(HelpContext(&options), 0);
}

TEST_F(HelpContextsTest, TheFirstCallFixesTheHelpFilesKind) {
  Touch(QStringLiteral("Vaxo2018NG.chm"));
  EXPECT_FALSE(ShowHelpFile(false, nullptr, true));  // the ".hlp" one is fixed and missing
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
  EXPECT_FALSE(ShowHelpFile(true, nullptr, false));  // still the ".hlp" one
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, Q("Nie odnalazłem pliku \"") +
                                                dir_.filePath(QStringLiteral("Vaxo2018NG.hlp")) +
                                                Q("\", który zawiera tekst pomocy !"));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, Q("Uwaga !"));
  EXPECT_TRUE(help_->opened.empty());
  ResetHelpFileName();
  EXPECT_TRUE(ShowHelpFile(true, nullptr, false));
  ASSERT_EQ(help_->opened.size(), 1u);
  EXPECT_EQ(help_->opened[0], QUrl::fromLocalFile(dir_.filePath(QStringLiteral("Vaxo2018NG.chm"))));
}

TEST_F(HelpContextsTest, TheUpdateHistoryFromTheArchiveThePageOrAMessage) {
  EXPECT_FALSE(ShowUpdateHistory(nullptr));
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, Q("Nie ma dostępnej historii aktualizacji."));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, Q("Informacja"));
  Touch(QStringLiteral("Vaxo2018NGhist.htm"));
  EXPECT_TRUE(ShowUpdateHistory(nullptr));
  EXPECT_EQ(help_->pages.back(), dir_.filePath(QStringLiteral("Vaxo2018NGhist.htm")) + u'|');
  Touch(QStringLiteral("Vaxo2018NGhist.hta"));
  EXPECT_TRUE(ShowUpdateHistory(nullptr));
  EXPECT_EQ(help_->pages.back(),
            dir_.filePath(QStringLiteral("Vaxo2018NGhist.hta")) + Q("|Vaxo2018NGhist.htm"));
}

TEST(HelpServiceTest, TheScreensServiceOpensOnlyExistingLocalFiles) {
  TScreenHelpService service;
  EXPECT_FALSE(service.OpenHelpFile(QUrl(QStringLiteral("https://example.com/help.chm"))));
  EXPECT_FALSE(service.OpenHelpFile(QUrl::fromLocalFile(QStringLiteral("/nonexistent/help.chm"))));
}

TEST_F(HelpContextsTest, F1WithoutTheHelpFileSaysTheHelpIsStillToCome) {
  TScreenHelpService service;
  service.ShowContext(nullptr, 1004);
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            Q("Pomoc do programu jest jeszcze niedostępna. Sprawdź czy jest nowsza wersja "
              "programu."));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, Q("Informacja"));
  // With the help file there, F1 opens it.
  Touch(QStringLiteral("Vaxo2018NG.chm"));
  ResetHelpFileName();
  service.ShowContext(nullptr, 1004);
  EXPECT_EQ(dialogs_->ShownBoxes().size(), 1u);
  ASSERT_EQ(help_->opened.size(), 1u);
}

TEST_F(HelpContextsTest, TheScreensServiceShowsThePagesTextInTheHelpWindow) {
  // The update history as an archive, as a page file, and a page the
  // archive lacks.
  const QString archive = dir_.filePath(QStringLiteral("Vaxo2018NGhist.hta"));
  {
    QFile f(archive);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tHTAFile::Build(
        {{Q("Vaxo2018NGhist.htm"), Q("<p>Wersja 1.0.1: poprawki wydruku PIT-37</p>").toUtf8()}}));
  }
  const QString page = dir_.filePath(QStringLiteral("strona.htm"));
  {
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Page files are in code page 1250, as every text file of the program.
    f.write(StringToAnsi(Q("<p>Zażółć gęślą jaźń</p>")));
  }
  TScreenHelpService service;
  service.ShowHTMLHelp(nullptr, archive, Q("vaxo2018nghist.htm"));
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_EQ(HelpWindow()->HTMLViewer1()->toPlainText(), Q("Wersja 1.0.1: poprawki wydruku PIT-37"));
  service.ShowHTMLHelp(nullptr, page, QString());
  EXPECT_EQ(HelpWindow()->HTMLViewer1()->toPlainText(), Q("Zażółć gęślą jaźń"));
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
  service.ShowHTMLHelp(nullptr, archive, Q("brak.htm"));
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, TextNotAvailableMessage());
  // The archive's page and the page file came up in two windows.
  CloseAllHelpWindows();
}

}  // namespace
}  // namespace app::help_test

#include "help_contexts_test.moc"
