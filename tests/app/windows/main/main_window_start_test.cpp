// The program as a new user meets it, up to where the new-return wizard
// takes over: the owner opens the main window with its start page, a new
// return comes from the wizard's choice and is bound to the library's set,
// it is saved, and a fresh start opens it from the history.
#include <QFileInfo>

#include "app/modules/library/calc_library.h"
#include "app/windows/main/new_return.h"
#include "app/windows/main/start/start_page.h"
#include "app/windows/startup/main_form_formul.h"
#include "main_window_fixture.h"

namespace app::main_window_test {
namespace {

class TMainWindowStartTest : public MainWindowTest {
 protected:
  static void SetUpTestSuite() {
    LoadCurrentYearLibrary(QString::fromStdString(vaxo::testpaths::BinDir()));
  }
  static void TearDownTestSuite() { ReleaseCurrentYearLibrary(); }
  void SetUp() override {
    MainWindowTest::SetUp();
    window.reset();  // the owner makes the program's own window
    RegisterFormModules();
    TPolaFormulVaxoCalc::SetResourceModule(&formul_window_test::FindGenerated);
    RegisterGeneratedSubFields(&formul_window_test::FindGenerated);
    InstallMainWindowSetLocator();
    FormWindowClass() = [] {
      auto w = std::make_unique<TForm_PITWindow>();
      w->FormulWindowFrame->SetProjectResources(&formul_window_test::FindProject);
      return w;
    };
    SetNewReturnWizard([](TForm_PITWindow&, TNewReturnChoice& choice) {
      choice.Documents.push_back({QStringLiteral("PIT37"), QStringLiteral("PIT37_25"), {}});
      choice.Flags.Podatnika = true;
      return true;
    });
  }
  void TearDown() override {
    owner.reset();
    FreeFormWindows();
    SetNewReturnWizard(nullptr);
    FormWindowClass() = [] { return std::make_unique<TForm_FormWindow>(); };
    TPolaFormulVaxoCalc::SetZestawLocator(nullptr);
    TPolaFormulVaxoCalc::SetResourceModule(nullptr);
    MainWindowTest::TearDown();
  }
  TForm_PITWindow* Start(const QStringList& args) {
    owner = std::make_unique<TForm_MainFormFormul>();
    owner->FormCreate(args);
    for (int i = 0; i < 3; ++i)
      QCoreApplication::sendPostedEvents(nullptr, TWindowMessageEvent::EventType());
    const auto& windows = TForm_FormWindow::WindowBases();
    return windows.empty() ? nullptr : qobject_cast<TForm_PITWindow*>(windows.back());
  }
  std::unique_ptr<TForm_MainFormFormul> owner;
};

TEST_F(TMainWindowStartTest, ANewReturnIsSavedAndOpensAgainFromTheHistory) {
  TForm_PITWindow* main = Start({});
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->isVisible());
  EXPECT_TRUE(main->StartPage()->isVisible());

  main->StartPage()->Click(QStringLiteral("new"));
  ASSERT_EQ(main->FormulWindowFrame->TabControl->count(), 1);
  // The library-bound forms reach the set of their window.
  EXPECT_NE(main->ZestawVaxoCalc(false), nullptr);

  answers.push_back({QStringLiteral("Nowy PIT"), false});
  main->FormulWindowmenu_SaveClick();
  const QString file = InDocs(QStringLiteral("Nowy PIT.VAXO2018NG"));
  ASSERT_TRUE(QFileInfo(file).isFile());
  EXPECT_EQ(GetApliParams()->GetHistoryItem(0), file);

  owner.reset();
  FreeFormWindows();
  TForm_PITWindow* again = Start({});
  ASSERT_NE(again, nullptr);
  again->LoadFormul(GetApliParams()->GetHistoryItem(0));
  ASSERT_EQ(again->FormulWindowFrame->Formuls().size(), 1u);
  EXPECT_EQ(again->FormulWindowFrame->Formuls()[0]->ProjectSymbol(), QStringLiteral("PIT37_25"));
  EXPECT_FALSE(again->ReadOnly());
}

}  // namespace
}  // namespace app::main_window_test
