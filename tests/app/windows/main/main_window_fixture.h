/*
 * Builds a new TForm_PITWindow for each test and scripts its save questions through two
 * containers: replies are taken from the front of answers, and the arguments of the requests pile
 * up in asked. SetUp empties the form registries and folders before the window exists, and
 * TearDown destroys the window before emptying them again. The second fixture shares one
 * calculation library across the suite and adds module registration and resource lookups around
 * the same window.
 */
#pragma once
// The main window over the program's generated projects, with its own
// settings store, a documents folder in a scratch folder and scripted
// dialogs.
#include <gtest/gtest.h>

#include <QDir>
#include <QTabBar>
#include <deque>
#include <memory>

#include "../document/formul_window_fixture.h"
#include "app/document/utils/form_folders.h"
#include "app/framework/settings/apli_params.h"
#include "app/modules/forms/generated_sub_fields.h"
#include "app/modules/forms/module_registration.h"
#include "app/modules/library/calc_library.h"
#include "app/modules/library/pola_formul_vaxo_calc.h"
#include "app/windows/main/new_return.h"
#include "app/windows/main/pit_window.h"
#include "app/windows/main/save/save_naming.h"

namespace app::main_window_test {

class MainWindowTest : public controls_test::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
    docs = dir_.filePath(QStringLiteral("docs"));
    ASSERT_TRUE(QDir().mkpath(docs));
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("program")));
    // docs carries no trailing separator, so the setting gets one here; InDocs joins names through
    // QDir instead.
    GetApliParams()->SetValues(QStringLiteral("UserFolders"), QStringLiteral("DocumentsDir_def"),
                               docs + u'/');
    ClearFormFolders();
    // The lambda captures this, so TearDown has to replace it before the fixture is gone. The
    // request is recorded before the queue is checked, so asked grows even when no reply is left
    // and a default TSaveFormsAnswer goes back.
    SetSaveFormsAsker([this](QWidget*, const QString& defaultName, bool showChoice) {
      asked.push_back({defaultName, showChoice});
      if (answers.empty()) return TSaveFormsAnswer{};
      TSaveFormsAnswer a = answers.front();
      answers.pop_front();
      return a;
    });
    window = std::make_unique<TForm_PITWindow>();
    window->FormulWindowFrame->SetProjectResources(&formul_window_test::FindProject);
    window->FormulWindowFrame->SetProgramDir(dir_.filePath(QStringLiteral("program")));
    window->resize(900, 700);
  }
  void TearDown() override {
    window.reset();
    SetSaveFormsAsker(nullptr);
    ClearFormFolders();
    ResetFormulUnitRegistry();
    ResetFormModuleRegistration();
    ControlsTest::TearDown();
  }
  TFrame_FormulWindow& Frame() { return *window->FormulWindowFrame; }
  TFormulData* LoadPit37() {
    return Frame().LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr, false, false,
                               true);
  }
  QString DataFileName() {
    return Frame().FormulData1().GetClipboard(QStringLiteral("DataFileName")).toString();
  }
  QString InDocs(const QString& name) { return QDir(docs).filePath(name); }

  struct Asked {
    QString defaultName;
    bool showChoice;
  };
  QString docs;
  std::deque<TSaveFormsAnswer> answers;
  std::vector<Asked> asked;
  std::unique_ptr<TForm_PITWindow> window;
};

// The main window with this year's calculation library bound, the form
// modules registered and the library's sets found through the window.
class LibraryMainWindowTest : public MainWindowTest {
 protected:
  static void SetUpTestSuite() {
    LoadCurrentYearLibrary(QString::fromStdString(vaxo::testpaths::BinDir()));
  }
  static void TearDownTestSuite() { ReleaseCurrentYearLibrary(); }

  void SetUp() override {
    MainWindowTest::SetUp();
    // Must follow the base SetUp, which resets the module registration and would undo this call.
    RegisterFormModules();
    TPolaFormulVaxoCalc::SetResourceModule(&formul_window_test::FindGenerated);
    RegisterGeneratedSubFields(&formul_window_test::FindGenerated);
    InstallMainWindowSetLocator();
  }
  void TearDown() override {
    // Destroyed before the locators are cleared, so the window never runs without them; the reset
    // in the base TearDown then finds an empty pointer and does nothing.
    window.reset();
    SetNewReturnWizard(nullptr);
    TPolaFormulVaxoCalc::SetZestawLocator(nullptr);
    TPolaFormulVaxoCalc::SetResourceModule(nullptr);
    MainWindowTest::TearDown();
  }
};

}  // namespace app::main_window_test
