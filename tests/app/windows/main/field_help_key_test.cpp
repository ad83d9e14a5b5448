// F1 where the user types: in a position of a form the key opens that
// position's help, or the topic of the form's pages where the position has
// none, never the topic of the window around it.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <vector>

#include "app/document/help/field_help.h"
#include "app/framework/help/help_service.h"
#include "app/windows/main/start/start_page.h"
#include "app/windows/wizard/new_return_wizard.h"
#include "app/windows/wizard/question_pages.h"
#include "program_run_fixture.h"

namespace app::main_window_test {
namespace {

// The topics of the program's help file asked for.
class TRecordingHelpService : public THelpService {
 public:
  explicit TRecordingHelpService(std::vector<int>& contexts) : contexts_(contexts) {}
  void ShowContext(QWidget*, int context) override { contexts_.push_back(context); }
  void ShowHTMLHelp(QWidget*, const QString&, const QString&) override {}
  bool OpenHelpFile(const QUrl&) override { return false; }

 private:
  std::vector<int>& contexts_;
};

class TFieldHelpKeyTest : public TProgramRunTest {
 protected:
  void SetUp() override {
    TProgramRunTest::SetUp();
    savedServices = HelpServices();
    previousHelp = SetHelpService(std::make_unique<TRecordingHelpService>(contexts));
  }
  void TearDown() override {
    TProgramRunTest::TearDown();
    HelpServices() = savedServices;
    SetHelpService(std::move(previousHelp));
    FinalizeFieldHelp();
  }
  void StartPages() {
    // The help pages the program would show, by archive and page.
    HelpServices().ShowHTMLHelp = [this](QWidget*, const QString& file, const QString& page,
                                         const QString& bookmark) {
      pages.push_back(file + u'|' + page + u'|' + bookmark);
      return true;
    };
    HelpServices().ShowDocumentHelp = [this](QWidget*, const QString& file, const QString& page,
                                             const QString& bookmark, bool) {
      documentPages.push_back(file + u'|' + page + u'|' + bookmark);
      return true;
    };
  }

  THelpServices savedServices;
  std::unique_ptr<THelpService> previousHelp;
  std::vector<int> contexts;
  QStringList pages;
  QStringList documentPages;
};

TEST_F(TFieldHelpKeyTest, F1InAPositionOpensItsHelpAndNeverTheWindowsTopic) {
  TForm_PITWindow* main = Start();
  ASSERT_NE(main, nullptr);
  StartPages();
  dialogs_->AnswerDialog([](QDialog& dialog) {
    auto& w = dynamic_cast<Tform_New2018&>(dialog);
    w.SetPodatnika(true);
    w.Form_Podatnik->Button(QStringLiteral("b_PIT37"))->click();
    w.b_OK->click();
    return dialog.result();
  });
  main->StartPage()->Click(QStringLiteral("new"));
  Drive(main);
  TFormulData* pit = BySymbol(main, "PIT37_25");
  ASSERT_NE(pit, nullptr);
  main->activateWindow();
  QApplication::setActiveWindow(main);
  Drive(main);
  TFrame_FormulWindow& frame = Frame(main);
  ASSERT_TRUE(frame.GoFormulWindow(pit));
  Drive(main);

  // The user is in a box and presses F1.
  const auto pressF1In = [&](const char* position) {
    TFormulEditManager* m = frame.FormulEditManager();
    ASSERT_NE(m, nullptr);
    m->EditToField(QString::fromLatin1(position), QString(), true);
    ASSERT_NE(m->Editor(), nullptr) << position;
    QWidget* box = m->Editor()->memo();
    box->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(box, Qt::Key_F1);
    Drive(main);
    // The user stays in the box.
    ASSERT_NE(frame.FormulEditManager()->EditField(), nullptr);
    EXPECT_EQ(frame.FormulEditManager()->EditField()->Symbol(), QString::fromLatin1(position));
  };

  // Position 11, the surname, has no help text of its own: the topic of
  // the form's pages, which the window gives its page view, not the
  // window's own "Nowe zeznanie" (1000).
  pressF1In("11");
  EXPECT_EQ(contexts, std::vector<int>{1039});
  EXPECT_TRUE(documentPages.isEmpty()) << documentPages.join(u'\n').toStdString();

  // Position 35, the revenue, has the act's text: the menu of its texts.
  contexts.clear();
  pressF1In("35");
  EXPECT_TRUE(contexts.empty()) << contexts.front();
  THTMLHelpPopupmenu* menu = LastHelpPopupmenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->Menu()->isVisible());
  QStringList items;
  for (QAction* a : menu->Menu()->actions()) items << a->text();
  EXPECT_TRUE(items.contains(QStringLiteral("Podstawa prawna"))) << items.join(u'|').toStdString();
  menu->Menu()->close();
}

}  // namespace
}  // namespace app::main_window_test
