// The main window: its start page while no form is open, the start page's
// and the help menu's commands, and the new return through the wizard.
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <stdexcept>

#include "app/framework/help/help_service.h"
#include "app/framework/util/system/safe_links.h"
#include "app/windows/main/info/info_windows.h"
#include "app/windows/main/new_return.h"
#include "app/windows/main/start/start_page.h"
#include "app/windows/wizard/new_return_wizard.h"
#include "app/windows/wizard/question_pages.h"
#include "main_window_fixture.h"

namespace app::main_window_test {
namespace {

// Records the help pages asked for; a page named "missing.html" fails.
class TRecordingHelp : public THelpService {
 public:
  void ShowContext(QWidget*, int) override {}
  void ShowHTMLHelp(QWidget*, const QString& source, const QString& page) override {
    // The page is noted before the failure is raised, so a request that fails is recorded too.
    pages.push_back(source + u'/' + page);
    // The failure depends on the flag alone, whatever page is asked for.
    if (fail) throw vaxo::Exception("archive damaged");
  }
  bool OpenHelpFile(const QUrl&) override { return false; }
  std::vector<QString> pages;
  bool fail = false;
};

// Swaps the help service and the link launcher for recorders, so that commands leave a trace in
// help->pages and launched and open nothing. Both are global settings, so TearDown must undo them
// or the next test would inherit them.
class TPitWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    auto h = std::make_unique<TRecordingHelp>();
    // The pointer is taken before the move, which leaves h empty. The service owns the recorder
    // from then on, so help is valid only until TearDown puts the earlier service back.
    help = h.get();
    previous_help = SetHelpService(std::move(h));
    // The launcher captures this fixture, so it must be removed before the fixture is destroyed.
    // Returning true reports the launch as successful.
    SetLinkLauncher([this](const QString& program, const QStringList& args) {
      launched.push_back(program + u' ' + args.join(u'|'));
      return true;
    });
  }
  void TearDown() override {
    SetLinkLauncher(nullptr);
    SetHelpService(std::move(previous_help));
    // The wizards set by the tests capture local variables such as runs by reference. Those are
    // gone once the test body ends, so the function must not stay registered.
    SetNewReturnWizard(nullptr);
    MainWindowTest::TearDown();
  }
  // Delivers the window messages posted to the frame at once, as no event loop runs here. The
  // start page is shown or hidden in answer to such messages, so call this before checking it.
  void Drive() {
    QCoreApplication::sendPostedEvents(window->FormulWindowFrame, TWindowMessageEvent::EventType());
  }
  TRecordingHelp* help = nullptr;
  std::unique_ptr<THelpService> previous_help;
  std::vector<QString> launched;
};

TEST_F(TPitWindowTest, TheStartPageShowsExactlyWhileNoFormIsOpen) {
  // A child of a hidden window is never visible, so without show() the first check could not hold.
  window->show();
  Drive();
  EXPECT_TRUE(window->StartPage()->isVisible());
  // geometry() is relative to the parent and rect() starts at 0,0, so equality means the page
  // fills p_Pages from its corner.
  EXPECT_EQ(window->StartPage()->geometry(), window->FormulWindowFrame->p_Pages->rect());
  ASSERT_NE(LoadPit37(), nullptr);
  Drive();
  EXPECT_FALSE(window->StartPage()->isVisible());
  window->FormulWindowFrame->RemoveFormuls();
  Drive();
  EXPECT_TRUE(window->StartPage()->isVisible());
}

TEST_F(TPitWindowTest, StartPageLinksOpenHelpPagesAndWebPages) {
  window->StartPage()->Click(QStringLiteral("pdof"));
  window->StartPage()->Click(QStringLiteral("qaa"));
  window->StartPage()->Click(QStringLiteral("homepage"));
  window->StartPage()->Click(QStringLiteral("forum"));
  ASSERT_EQ(help->pages.size(), 2u);
  EXPECT_EQ(help->pages[0], QStringLiteral("pdof2018.hta/index.html"));
  EXPECT_EQ(help->pages[1], QStringLiteral("teksty.hta/qaa.html"));
  ASSERT_EQ(launched.size(), 2u);
  // Arguments are recorded with a bar between them, so an exact match also proves that the address
  // was passed as a single argument.
  EXPECT_EQ(launched[0], QStringLiteral("xdg-open ") + ProductSite() + u'/');
  EXPECT_EQ(launched[1], QStringLiteral("xdg-open ") + ProductSite() + QStringLiteral("/forum12/"));
  EXPECT_EQ(window->StartPage()->Link(QStringLiteral("qaa"))->text(),
            QStringLiteral("<a href=\"qaa\">Odpowiedzi na najczęstsze pytania<br>opracowane na "
                           "podstawie forum &gt;&gt;</a>"));
}

TEST_F(TPitWindowTest, AGuardedPageThatCannotOpenGivesTheNotAvailableMessage) {
  help->fail = true;
  // Click turns the exception of the help service into one message box. The false passed to
  // OpenHTML below switches that off, and the same exception comes through.
  window->StartPage()->Click(QStringLiteral("zpd"));
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, TextNotAvailableMessage());
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("UWAGA !"));
  // The licence terms are not guarded: the failure goes to the caller.
  EXPECT_THROW(
      window->OpenHTML(QStringLiteral("teksty.hta"), QStringLiteral("licencja.htm"), false),
      vaxo::Exception);
}

TEST_F(TPitWindowTest, TheHelpMenuCarriesTheTaxPages) {
  auto* taxes =
      window->FormulWindowFrame->MainMenu1->findChild<QMenu*>(QStringLiteral("m_Podatki"));
  ASSERT_NE(taxes, nullptr);
  QAction* foreign = nullptr;
  // The action is found by its object name, so a change of the visible text does not break the
  // test.
  for (QAction* a : taxes->actions())
    if (a->objectName() == QLatin1String("menu_DochZagr")) foreign = a;
  ASSERT_NE(foreign, nullptr);
  foreign->trigger();
  ASSERT_EQ(help->pages.size(), 1u);
  EXPECT_EQ(help->pages[0], QStringLiteral("teksty.hta/zagranica.html"));
}

TEST_F(TPitWindowTest, NewRunsTheWizardAndACancelLeavesTheSet) {
  ASSERT_NE(LoadPit37(), nullptr);
  int runs = 0;
  // The wizard must receive an empty choice. Returning false means cancelled, and the form already
  // open has to survive that.
  SetNewReturnWizard([&](TForm_PITWindow& w, TNewReturnChoice& choice) {
    ++runs;
    EXPECT_EQ(&w, window.get());
    EXPECT_TRUE(choice.Documents.empty());
    EXPECT_FALSE(choice.Change);
    return false;
  });
  window->StartPage()->Click(QStringLiteral("new"));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(window->FormulWindowFrame->TabControl->count(), 1);
}

TEST_F(TPitWindowTest, TheNewItemItsButtonAndMessage101RunTheWizard) {
  int runs = 0;
  SetNewReturnWizard([&](TForm_PITWindow& w, TNewReturnChoice&) {
    EXPECT_EQ(&w, window.get());
    ++runs;
    return false;
  });
  // The item is looked up as "&Nowy" although it shows "Nowe zeznanie", so the lookup must not
  // depend on the displayed text.
  QAction* item = Frame().MenuItem(QStringLiteral("&Nowy"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QStringLiteral("Nowe zeznanie"));
  item->trigger();
  EXPECT_EQ(runs, 1);
  auto* button = Frame().findChild<QToolButton*>(QStringLiteral("btn_New"));
  ASSERT_NE(button, nullptr);
  button->click();
  EXPECT_EQ(runs, 2);
  // The message is only posted here, so it has to be delivered by hand. Its receiver is the window
  // itself, not the frame that Drive() serves.
  window->PostWindowMessage1025(kRunNew);
  QCoreApplication::sendPostedEvents(window.get(), TWindowMessageEvent::EventType());
  EXPECT_EQ(runs, 3);
  // The frame's New: the same command, never its dialog of form projects.
  Frame().menu_NewClick();
  EXPECT_EQ(runs, 4);
  EXPECT_TRUE(dialogs_->ShownDialogs().empty());
}

TEST_F(TPitWindowTest, NewBuildsTheChosenFormsUnchanged) {
  SetNewReturnWizard([](TForm_PITWindow&, TNewReturnChoice& choice) {
    choice.Documents.push_back({QStringLiteral("PIT37"), QStringLiteral("PIT37_25"), {}});
    // Samotne alone stands for settlement kind 2, which is checked after the build.
    choice.Flags.Samotne = true;
    return true;
  });
  EXPECT_TRUE(window->NewFunction());
  EXPECT_EQ(window->FormulWindowFrame->TabControl->count(), 1);
  EXPECT_EQ(window->SettlementKind(), 2);
  // Building the forms must not count as a change by the user, or the next New would ask about
  // saving an untouched return.
  EXPECT_FALSE(Frame().Modified());
  EXPECT_EQ(Frame().FormulData1().GetCaption(false), QStringLiteral("Nowe zeznanie(a) podatkowe"));
  Drive();
  // The window is not shown in this test, so isVisible() would be false in any case. isHidden()
  // tells whether the page itself was hidden.
  EXPECT_TRUE(window->StartPage()->isHidden());
}

TEST_F(TPitWindowTest, TheProgramsWizardMakesAnEmployeesReturnWithItsPITO) {
  // Here the program's own wizard runs instead of a stub, and only its dialog is operated by the
  // script.
  SetNewReturnWizard(RunNewReturnWizard);
  dialogs_->AnswerDialog([](QDialog& dialog) {
    // A cast to a reference throws if some other dialog comes up, so the script cannot go on with
    // the wrong one.
    auto& w = dynamic_cast<Tform_New2018&>(dialog);
    w.SetPodatnika(true);
    for (const char* name : {"b_PIT37", "b_PITO36"}) {
      QToolButton* b = w.Form_Podatnik->Button(QLatin1String(name));
      // click() does nothing on a disabled button. Without this check a disabled button would only
      // show later, as a missing form.
      EXPECT_TRUE(b->isEnabled()) << name;
      b->click();
    }
    w.b_OK->click();
    return dialog.result();
  });
  window->StartPage()->Click(QStringLiteral("new"));
  // The PIT-37 and its PIT/O, attached to it, of a taxpayer alone.
  ASSERT_EQ(Frame().Formuls().size(), 2u);
  TFormulData* pit37 = Frame().Formuls()[0];
  TFormulData* pito = Frame().Formuls()[1];
  EXPECT_EQ(pit37->ProjectSymbol(), QStringLiteral("PIT37_25"));
  EXPECT_EQ(pito->ProjectSymbol(), QStringLiteral("PITO_23"));
  EXPECT_EQ(pito->AliasSymbol(), QStringLiteral("PITO_Z1"));
  // An index of 0 or more means the PIT-37 is among the main forms of the PIT/O: the annex is
  // attached to it, not merely open beside it.
  EXPECT_GE(pito->IndexOfMainData(pit37), 0);
  EXPECT_EQ(window->SettlementKind(), 1);
  EXPECT_FALSE(Frame().Modified());
}

TEST_F(TPitWindowTest, AMissingMainFormIsReportedAndTheBuildStops) {
  SetNewReturnWizard([](TForm_PITWindow&, TNewReturnChoice& choice) {
    // The unknown form comes first and a good one follows, so a count of 0 shows that the build
    // stops instead of skipping the bad entry.
    choice.Documents.push_back({QStringLiteral("XX"), QStringLiteral("BRAK_1"), {}});
    choice.Documents.push_back({QStringLiteral("PIT37"), QStringLiteral("PIT37_25"), {}});
    return true;
  });
  // The result is true although no form was built: it does not tell whether the build succeeded.
  EXPECT_TRUE(window->NewFunction());
  ASSERT_FALSE(dialogs_->ShownBoxes().empty());
  EXPECT_EQ(dialogs_->ShownBoxes().back().text,
            QStringLiteral("Nie znalazłem projektu formularza o symbolu: XX!"));
  EXPECT_EQ(window->FormulWindowFrame->TabControl->count(), 0);
  // Stopping early must still leave the window usable.
  EXPECT_TRUE(window->isEnabled());
}

TEST_F(TPitWindowTest, NewStopsWhenTheSaveQuestionIsCancelled) {
  ASSERT_NE(LoadPit37(), nullptr);
  // A modified set makes NewFunction ask about saving first. Since runs stays at 0, the question
  // comes before the wizard and its Cancel ends the command.
  Frame().SetModified(true);
  int runs = 0;
  SetNewReturnWizard([&](TForm_PITWindow&, TNewReturnChoice&) {
    ++runs;
    return true;
  });
  dialogs_->Answer(IDCANCEL);
  EXPECT_FALSE(window->NewFunction());
  EXPECT_EQ(runs, 0);
}

TEST_F(TPitWindowTest, AFileThatIsNotThereIsReported) {
  window->LoadFormul(dir_.filePath(QStringLiteral("brak.VAXO2018NG")));
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral("Nie znaleziono pliku: %1!")
                .arg(dir_.filePath(QStringLiteral("brak.VAXO2018NG"))));
  // This caption has no space before the exclamation mark, unlike the "UWAGA !" of the other
  // messages.
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("UWAGA!"));
}

TEST_F(TPitWindowTest, ASavedReturnOpensAgainEditable) {
  ASSERT_NE(LoadPit37(), nullptr);
  answers.push_back({QStringLiteral("Jan"), false});
  window->FormulWindowmenu_SaveClick();
  // The window is emptied first, so the one tab counted below can only come from the file.
  window->FormulWindowFrame->RemoveFormuls();
  window->LoadFormul(InDocs(QStringLiteral("Jan.VAXO2018NG")));
  EXPECT_EQ(window->FormulWindowFrame->TabControl->count(), 1);
  EXPECT_FALSE(window->ReadOnly());
}

TEST(TSettlementFlags, TheLaterFlagWins) {
  // The flags are added one by one and none is cleared, so each step shows the new flag beating
  // all those set before. The numbers do not give the order of precedence: WspolneWdow makes 6,
  // and adding Malzonkow turns that into 4.
  TSettlementFlags f;
  EXPECT_EQ(SettlementKindOfFlags(f), 1);
  f.Samotne = true;
  EXPECT_EQ(SettlementKindOfFlags(f), 2);
  f.Wspolne = true;
  EXPECT_EQ(SettlementKindOfFlags(f), 3);
  f.WspolneWdow = true;
  EXPECT_EQ(SettlementKindOfFlags(f), 6);
  f.Malzonkow = true;
  EXPECT_EQ(SettlementKindOfFlags(f), 4);
  f.Separacja = true;
  EXPECT_EQ(SettlementKindOfFlags(f), 5);
  // Every kind from 1 to 6 must survive the way to flags and back.
  for (int kind = 1; kind <= 6; ++kind)
    EXPECT_EQ(SettlementKindOfFlags(FlagsOfSettlementKind(kind)), kind) << kind;
  // Kind 0 lies outside that range and falls back to Podatnika.
  EXPECT_TRUE(FlagsOfSettlementKind(0).Podatnika);
}

}  // namespace
}  // namespace app::main_window_test
