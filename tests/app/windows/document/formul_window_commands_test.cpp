// The document window's commands on the set: each reached from its menu
// item (and its key or button where it has one) with its effect on the set
// of forms: closing all documents, deleting, attaching and detaching a
// document, recalculation with all errors, the calculation lock, upper-case
// texts, the error panel's and status bar's switches, help, a new window,
// and the text commands of "&Edycja" on the focused text edit.
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolButton>

#include "app/controls/choosers/main_data_chooser.h"
#include "app/document/help/field_help.h"
#include "app/document/lists/error_list.h"
#include "app/framework/help/help_contexts.h"
#include "app/windows/document/undo_history.h"
#include "app/windows/startup/form_window.h"
#include "formul_window_fixture.h"

namespace app {
namespace formul_window_test {
namespace {

// Runs commands through their menu captions and reads the effect from the set of forms, the
// recorded message boxes and the undo list. Pit37 and Add build the set, and Activate picks the
// form that a command on one document will act on. Answers to boxes and dialogs are queued before
// the click, since the command asks for them while it runs. Tests that go through a table of cases
// call NewWindow for each one, so that no forms pass from case to case.
class FormulWindowCommandsTest : public FormulWindowFileTest {
 protected:
  // Windows made with CreateFormWindow are separate from frame, so they are freed here, before the
  // base class takes down its own part.
  void TearDown() override {
    FreeFormWindows();
    FormulWindowFileTest::TearDown();
  }
  // The fourth argument adds the form to the set when there are forms already and starts a new set
  // when there are none. Calculation is off by default; a test that needs results passes true.
  TFormulData* Pit37(bool calculate = false) {
    return frame->LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr,
                              !frame->Formuls().empty(), calculate, true);
  }
  // Adds to the set and does not calculate, so a main form is normally loaded with Pit37 first.
  TFormulData* Add(const char* project) {
    return frame->LoadProject(QString(), QString::fromLatin1(project), nullptr, true, false, true);
  }
  void Show() {
    frame->show();
    // Qt gives keyboard focus only within the active window, and the text commands and the page
    // popup depend on which widget has it.
    QApplication::setActiveWindow(frame.get());
    Drive();
  }
  void Activate(TFormulData* d) {
    ASSERT_TRUE(frame->GoFormulWindow(d));
    Drive();
    // The commands work on the form that FormulData() returns, so this is checked and not taken
    // for granted. A failed ASSERT ends this helper only, not the test that called it.
    ASSERT_EQ(frame->FormulData(), d);
  }
  QString LastBoxText() {
    // With no box shown the result is an empty string, so a comparison fails with a readable
    // message and nothing is read from an empty list.
    return dialogs_->ShownBoxes().empty() ? QString() : dialogs_->ShownBoxes().back().text;
  }
  QString LastUndoCaption() const {
    const TUndoHistory& u = frame->UndoList();
    // Reads the entry at the current position, which right after a command is the one that command
    // left. An empty history has no entry to read and gives an empty string.
    return u.Count() == 0 ? QString() : TUndoHistory::CaptionOf(u.Entry(u.Pos()));
  }
};

QMenu* TopMenu(TFrame_FormulWindow& w, const QString& title) {
  // The title is compared with its "&" included, as in "Pomo&c". Actions without a menu of their
  // own are passed over.
  for (QAction* a : w.MainMenu1->actions())
    if (a->menu() != nullptr && a->text() == title) return a->menu();
  return nullptr;
}

bool MenuHolds(QMenu* menu, const QString& caption) {
  // A missing menu counts as not holding the caption, so the test's message names the menu and the
  // caption. Only the menu's own items are searched, not those of its submenus.
  if (menu == nullptr) return false;
  for (QAction* a : menu->actions())
    if (a->text() == caption) return true;
  return false;
}

// The same caption can stand in two menus: "Usuń" is in both "&Edycja" and "&Dokument", and "Pomoc
// do dokumentu" in both "&Dokument" and "Pomo&c". Each row therefore names the menu too.
TEST_F(FormulWindowCommandsTest, EveryCommandStandsInItsMenuWithItsCaption) {
  struct Row {
    const char* menu;
    const char* caption;
  };
  const Row rows[] = {
      {"&Plik", "Nowe okno"},
      {"&Plik", "Zamknij dokumenty"},
      {"&Edycja", "Cofnij"},
      {"&Edycja", "Wytnij"},
      {"&Edycja", "Kopiuj"},
      {"&Edycja", "Wklej"},
      {"&Edycja", "Usuń"},
      {"&Edycja", "Zaznacz wszystko"},
      {"&Edycja", "Idź do pola"},
      {"&Edycja", "Zakończ edycję pola"},
      {"&Edycja", "Zablokuj obliczanie pola"},
      {"&Edycja", "Wybór daty"},
      {"&Dokument", "Załącz do głównego"},
      {"&Dokument", "Odłącz od głównego"},
      {"&Dokument", "Usuń"},
      {"&Dokument", "Teksty WIELKIMI literami"},
      {"&Dokument", "Przeliczaj i wykrywaj wszystkie błędy"},
      {"&Dokument", "Pomoc do dokumentu"},
      {"&Widok", "Wyświetlanie błędów ukrytych"},
      {"&Widok", "Informacje w okienku błędów"},
      {"&Widok", "Ukryj stopkę"},
      {"Pomo&c", "Pomoc do programu"},
      {"Pomo&c", "Pomoc do dokumentu"},
  };
  for (const Row& r : rows)
    EXPECT_TRUE(MenuHolds(TopMenu(*frame, QString::fromUtf8(r.menu)), QString::fromUtf8(r.caption)))
        << r.menu << " / " << r.caption;
  // The buttons of the edited position.
  for (const char* name : {"btn_FieldLock", "btn_Adder", "btn_Notes"})
    EXPECT_NE(frame->findChild<QToolButton*>(QString::fromLatin1(name)), nullptr) << name;
  EXPECT_EQ(frame->findChild<QToolButton*>(QStringLiteral("btn_FieldLock"))->text(),
            QStringLiteral("Blokuj"));
}

// --- closing all documents ------------------------------------------------------

TEST_F(FormulWindowCommandsTest, CloseDocumentsDropsTheSetAndTheFileItCameFrom) {
  // Two forms, a file name, the modified flag and the all-errors mode are all set up first. The
  // reset checked below would prove nothing for a value that was empty to begin with.
  ASSERT_NE(Pit37(), nullptr);
  ASSERT_NE(Add("PITO_23.PXDEF"), nullptr);
  SetDataFileName(dir_.filePath(QStringLiteral("zeszly.VAXO2018NG")));
  frame->SetModified(true);
  frame->SetCalcAllErrors(true);
  int closed = 0;
  frame->OnCloseAllDoc = [&](TFrame_FormulWindow&) { ++closed; };
  // No means that the changes are not saved, but the closing goes on. Cancel, in the next test,
  // stops it.
  dialogs_->Answer(IDNO);

  Click(QStringLiteral("Zamknij dokumenty"));

  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(LastBoxText(), QStringLiteral("Czy zapisać zmienione dane w formularzach?"));
  EXPECT_TRUE(frame->Formuls().empty());
  EXPECT_EQ(frame->TabControl->count(), 0);
  EXPECT_EQ(frame->FormulData(), nullptr);
  // The name must go with the forms: a later "&Zapisz" of new documents would otherwise be aimed
  // at the old file.
  EXPECT_TRUE(DataFileName().isEmpty());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(frame->Modified());
  EXPECT_FALSE(frame->CalcAllErrors());
  Drive();
  EXPECT_FALSE(frame->MenuItem(QStringLiteral("Zamknij dokumenty"))->isEnabled());
}

TEST_F(FormulWindowCommandsTest, CloseDocumentsCancelledKeepsEverything) {
  ASSERT_NE(Pit37(), nullptr);
  const QString file = dir_.filePath(QStringLiteral("zeszly.VAXO2018NG"));
  SetDataFileName(file);
  frame->SetModified(true);
  int closed = 0;
  frame->OnCloseAllDoc = [&](TFrame_FormulWindow&) { ++closed; };
  // After Cancel nothing may be half done: the form, the file name and the modified flag stay, and
  // OnCloseAllDoc is not called.
  dialogs_->Answer(IDCANCEL);

  Click(QStringLiteral("Zamknij dokumenty"));

  EXPECT_EQ(frame->Formuls().size(), 1u);
  EXPECT_EQ(DataFileName(), file);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(frame->Modified());
}

// --- deleting a document -----------------------------------------------------------

TEST_F(FormulWindowCommandsTest, DeleteAsksAndRemovesOnlyAFormOutsideAnyKit) {
  // One row is one set, one answer and the expected outcome. forms_after counts the whole set, so
  // the refused deletion of a main form leaves 2: the PIT-37 and its PIT/D.
  struct Case {
    const char* name;
    bool second_form;  // a PIT/O beside the PIT-37, the PIT/O deleted
    bool attached;     // the PIT/D attached to the PIT-37, the PIT-37 deleted
    int answer;
    std::size_t forms_after;
    bool asked;
    bool modified_after;
  };
  const Case cases[] = {
      {"alone, yes", false, false, IDYES, 0, true, false},
      {"alone, no", false, false, IDNO, 1, true, false},
      {"beside another, yes", true, false, IDYES, 1, true, true},
      {"main form of a kit", false, true, IDYES, 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWindow();
    TFormulData* pit = Pit37();
    ASSERT_NE(pit, nullptr);
    // The form to delete is the one made active below: the PIT-37, unless a PIT/O is added beside
    // it.
    TFormulData* victim = pit;
    if (c.second_form) victim = Add("PITO_23.PXDEF");
    if (c.attached) {
      TFormulData* pitd = Add("PITD_27.PXDEF");
      ASSERT_NE(pitd, nullptr);
      // Attached directly and not by the menu command, so no dialog is needed and no box is added
      // to the count.
      frame->FormulCalcManager1().ConnectSubDataToMainData(pitd, QStringLiteral("PITD"), pit,
                                                           false);
    }
    SetDataFileName(dir_.filePath(QStringLiteral("a.VAXO2018NG")));
    frame->FormulData1().SetCaption(QStringLiteral("a"));
    Activate(victim);
    // Loading and attaching may mark forms as changed. The flags are cleared last, so that
    // Modified() after the click tells only of the deletion.
    for (TFormulData* f : frame->Formuls()) f->SetChanged(false);
    frame->SetModified(false);
    dialogs_->Answer(c.answer);

    Click(QStringLiteral("Usuń"));
    Drive();

    EXPECT_EQ(frame->Formuls().size(), c.forms_after);
    // One box in every case: either the question or, for a form in a kit, the notice that it has
    // to be detached first.
    ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
    const auto& box = dialogs_->ShownBoxes().front();
    EXPECT_EQ(box.caption, QStringLiteral("UWAGA!"));
    if (c.asked) {
      EXPECT_EQ(box.text, QStringLiteral("Czy usunąć ten dokument bez zapisania jego danych?"));
      // The second button is the default, so Enter alone does not delete the document.
      EXPECT_EQ(box.flags & MB_DEFMASK, MB_DEFBUTTON2);
    } else {
      EXPECT_EQ(box.text, QStringLiteral("Ten dokument należy do zestawu. Aby go usunąć odłącz "
                                         "go od zestawu."));
    }
    // Modified is true in one case only: a form was deleted and another is left. With "no" and
    // with the refusal nothing changed, and an emptied set has nothing to save.
    EXPECT_EQ(frame->Modified(), c.modified_after);
    // The last form gone: the window's own data go with it.
    EXPECT_EQ(DataFileName().isEmpty(), c.forms_after == 0);
    EXPECT_EQ(frame->FormulData1().Caption().isEmpty(), c.forms_after == 0);
  }
}

// --- attaching and detaching -------------------------------------------------------

TEST_F(FormulWindowCommandsTest, AttachAndDetachTheActiveDocument) {
  TFormulData* pit = Pit37();
  TFormulData* pitd = Add("PITD_27.PXDEF");
  ASSERT_TRUE(pit && pitd);
  // The generated projects carry no alias tables: the PIT-37 gets one
  // with a slot for the PIT/D.
  TAliases table;
  // The slot's name is on the left and the project symbol it takes on the right; PITD_27 is the
  // symbol of the form added above.
  table.Add(QStringLiteral("A_PITD=PITD_27"));
  pit->SetAliases(&table);
  Activate(pitd);
  // The only main form and its only free slot come chosen: the user
  // attaches.
  QString offered;
  // The answer accepts without choosing anything, so the attachment below can only come from what
  // the dialog had selected on opening.
  dialogs_->AnswerDialog([&](QDialog& d) {
    auto& chooser = dynamic_cast<TForm_SelectMainData&>(d);
    // A dialog with nothing chosen gives an empty symbol, which fails the comparison after the
    // click and does not end in a null pointer here.
    offered = chooser.MainData() != nullptr ? chooser.MainData()->ProjectSymbol() : QString();
    return static_cast<int>(QDialog::Accepted);
  });
  Click(QStringLiteral("Załącz do głównego"));
  EXPECT_EQ(offered, pit->ProjectSymbol());
  // The link is kept on both sides: the attachment knows its main form and the main form counts
  // its attachments. Detaching has to clear both, as checked further down.
  ASSERT_EQ(pitd->MainDataCount(), 1);
  EXPECT_EQ(pitd->MainData(0), pit);
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());

  // Attached already: refused with the main form's short caption.
  Click(QStringLiteral("Załącz do głównego"));
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(LastBoxText(),
            QStringLiteral("Ten dokument jest już załączony jako załącznik do formularza %1!")
                .arg(pit->GetShortCaption(true)));
  // Still the one dialog of the first attachment: the refusal comes before the chooser is opened.
  EXPECT_EQ(dialogs_->ShownDialogs().size(), 1u);

  dialogs_->Clear();
  Click(QStringLiteral("Odłącz od głównego"));
  EXPECT_EQ(pitd->MainDataCount(), 0);
  EXPECT_EQ(pit->SubDataCount(), 0);
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());

  // A second detach finds no link, so it gives a message and changes nothing.
  Click(QStringLiteral("Odłącz od głównego"));
  EXPECT_EQ(LastBoxText(), QStringLiteral("Ten dokument nie jest załączony do żadnego dokumentu "
                                          "więc nie można go odłączyć!"));
  EXPECT_EQ(pitd->MainDataCount(), 0);
}

TEST_F(FormulWindowCommandsTest, APrintedAttachmentAsksTwiceAndANoChangesNothing) {
  // The counts show where each question stands. A No at the first stops before the chooser: 1 box,
  // 0 dialogs. A No at the second comes after the chooser: 2 boxes, 1 dialog, and still no
  // attachment.
  struct Case {
    const char* name;
    std::vector<int> answers;
    std::size_t boxes;
    std::size_t dialogs;
    bool attached;
  };
  const Case cases[] = {
      {"no at the first question", {IDNO}, 1, 0, false},
      {"no at the second question", {IDYES, IDNO}, 2, 1, false},
      {"yes at both", {IDYES, IDYES}, 2, 1, true},
  };
  // The generated projects carry no alias tables: each PIT-37 gets one
  // with a slot for the PIT/D.
  TAliases table;
  // One table serves all the cases. It is declared outside the loop and handed over by its
  // address, so it outlives each window's use of it.
  table.Add(QStringLiteral("A_PITD=PITD_27"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewWindow();
    TFormulData* pit = Pit37();
    TFormulData* pitd = Add("PITD_27.PXDEF");
    ASSERT_TRUE(pit && pitd);
    pit->SetAliases(&table);
    // Both forms are marked as printed, since it is the change to a printed document that brings
    // up the questions.
    pit->SetPrinted(true);
    pitd->SetPrinted(true);
    Activate(pitd);
    for (int a : c.answers) dialogs_->Answer(a);
    // Queued in every case; where the first answer is No the chooser does not open and this answer
    // stays unused.
    dialogs_->AnswerDialog([](QDialog&) { return static_cast<int>(QDialog::Accepted); });

    Click(QStringLiteral("Załącz do głównego"));

    ASSERT_EQ(dialogs_->ShownBoxes().size(), c.boxes);
    EXPECT_EQ(dialogs_->ShownDialogs().size(), c.dialogs);
    EXPECT_EQ(pitd->MainDataCount() == 1, c.attached);
    // Attached, the attachment is no longer as it was printed.
    EXPECT_EQ(pitd->Printed(), !c.attached);
    // Only the cases that got as far as the second question have a box at index 1 to read.
    if (c.boxes == 2) {
      EXPECT_EQ(dialogs_->ShownBoxes()[1].text,
                QStringLiteral("Niektóre dokumenty w zestawie zostały już wydrukowane.\n\nCzy "
                               "załączyć ten załącznik co może zmienić ich zawartość?"));
    }
  }
}

// --- recalculation with all errors --------------------------------------------------

TEST_F(FormulWindowCommandsTest, CalcAllErrorsRecalculatesFromTheMenuAndFromCtrlO) {
  // The menu item is tried on the fixture's frame. Ctrl+O is tried in a form window of its own,
  // with the key sent to the page view.
  for (const bool by_key : {false, true}) {
    SCOPED_TRACE(by_key ? "Ctrl+O" : "menu item");
    NewWindow();
    TForm_FormWindow* window = nullptr;
    TFrame_FormulWindow* w = frame.get();
    if (by_key) {
      window = CreateFormWindow();
      w = window->FormulWindowFrame;
      // A window made by CreateFormWindow is not the one the fixture prepared, so it is told here
      // where to find projects and the program before anything is loaded.
      w->SetProjectResources(&FindProject);
      w->SetProgramDir(dir_.filePath(QStringLiteral("program")));
    }
    TFormulData* pit =
        w->LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr, false, true, true);
    ASSERT_NE(pit, nullptr);
    ASSERT_TRUE(w->GoFormulWindow(pit));
    // Delivers only the window's own messages and leaves other posted events in the queue. The
    // call further down passes null and so reaches the receivers in every window.
    QCoreApplication::sendPostedEvents(w, TWindowMessageEvent::EventType());
    if (by_key) {
      // Its first showing settles the forms: the figures come after it.
      window->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
      QCoreApplication::sendPostedEvents(nullptr, TWindowMessageEvent::EventType());
    }
    TFormulField* revenue = pit->GetField_(QStringLiteral("35"), QString());
    TFormulField* costs = pit->GetField_(QStringLiteral("1036"), QString());
    TFormulField* income = pit->GetField_(QStringLiteral("37"), QString());
    ASSERT_TRUE(revenue && costs && income);
    // Written without a calculation: the income is not worked out yet.
    revenue->SetAsCurrency(Zl(60000));
    costs->SetAsCurrency(Zl(1335));
    // The income must not be right already, or the check after the command would pass without any
    // recalculation.
    ASSERT_NE(income->AsCurrency(), Zl(58665));

    if (by_key)
      QTest::keyClick(w->FormulWindow(), Qt::Key_O, Qt::ControlModifier);
    else
      Click(QStringLiteral("Przeliczaj i wykrywaj wszystkie błędy"));

    EXPECT_TRUE(w->CalcAllErrors());
    EXPECT_EQ(income->AsCurrency(), Zl(58665));  // 60 000,00 − 1 335,00
    // The check mark on the item is read after the window's messages are delivered, whereas the
    // mode and the figures are there as soon as the command returns.
    QCoreApplication::sendPostedEvents(w, TWindowMessageEvent::EventType());
    EXPECT_TRUE(w->MenuItem(QStringLiteral("Przeliczaj i wykrywaj wszystkie błędy"))->isChecked());

    // Again: the mode goes off, and the figures stay calculated.
    w->MenuItem(QStringLiteral("Przeliczaj i wykrywaj wszystkie błędy"))->trigger();
    // The same item switches the mode off. That does not undo the calculation: the income stays at
    // 58 665,00.
    EXPECT_FALSE(w->CalcAllErrors());
    EXPECT_EQ(income->AsCurrency(), Zl(58665));
  }
}

// --- the calculation lock ------------------------------------------------------------

TEST_F(FormulWindowCommandsTest, LockKeepsTheTypedValueAndTheButtonUnlocksIt) {
  TFormulData* pit = Pit37(true);
  ASSERT_NE(pit, nullptr);
  // The calculated income is first fixed at 58 665,00, a figure different from the 50 000 typed
  // later, so the two cannot be confused.
  Type(pit, "35", Zl(60000));
  Type(pit, "1036", Zl(1335));
  ASSERT_EQ(Value(pit, "37"), Zl(58665));  // 60 000,00 − 1 335,00
  Show();
  Activate(pit);
  TFormulEditManager* m = frame->FormulEditManager();
  m->EditToField(QStringLiteral("37"), QString(), true);
  ASSERT_NE(m->Editor(), nullptr);
  m->Editor()->memo()->setPlainText(QStringLiteral("50000"));
  // Text set from code is not typing, so the editor is told that it was modified. The 50 000 is at
  // this point only in the editor, and the command has to take it into the field before locking
  // it.
  m->Editor()->SetModified(true);
  TFormulField* income = pit->GetField_(QStringLiteral("37"), QString());

  Click(QStringLiteral("Zablokuj obliczanie pola"));

  EXPECT_TRUE(income->NoCalc());
  EXPECT_EQ(income->AsCurrency(), Zl(50000));  // as typed, not calculated
  // The open editor follows the lock at once; an editor opened earlier would otherwise still take
  // changes to a locked position.
  EXPECT_TRUE(m->Editor()->ReadOnly());
  // The caption ends with the position's symbol, so the undo item tells which position was locked.
  EXPECT_EQ(LastUndoCaption(), QStringLiteral("Zablokuj obliczanie pola ") + income->ExtSymbol());
  Drive();
  auto* button = frame->findChild<QToolButton*>(QStringLiteral("btn_FieldLock"));
  ASSERT_TRUE(button->isEnabled());
  EXPECT_TRUE(button->isChecked());
  EXPECT_TRUE(frame->MenuItem(QStringLiteral("Zablokuj obliczanie pola"))->isChecked());

  // "Blokuj" turns the item off and runs it: the position is calculated
  // again, and as the edited field its results are compared with what the
  // user typed, never written over it.
  button->click();
  EXPECT_FALSE(income->NoCalc());
  EXPECT_EQ(income->AsCurrency(), Zl(50000));
  // The editor may be closed or open after the unlock. Only one that is open and still read-only
  // would be wrong.
  EXPECT_FALSE(m->Editor() != nullptr && m->Editor()->ReadOnly());
  Drive();
  EXPECT_FALSE(button->isChecked());
}

// --- display switches ----------------------------------------------------------------

TEST_F(FormulWindowCommandsTest, UpperCaseTextsFollowTheItemAndAreRecorded) {
  TFormulData* pit = Pit37();
  ASSERT_NE(pit, nullptr);
  Activate(pit);
  // The history is emptied first, so the caption read below can only come from this command.
  frame->ClearUndo();
  Click(QStringLiteral("Teksty WIELKIMI literami"));
  EXPECT_TRUE(pit->UpperCaseDoc());
  // The window has its own reading of the setting, and it has to agree with that of the active
  // form.
  EXPECT_TRUE(frame->UpperCaseDoc());
  EXPECT_EQ(LastUndoCaption(), QStringLiteral("Teksty WIELKIMI literami"));
  Click(QStringLiteral("Teksty WIELKIMI literami"));
  EXPECT_FALSE(pit->UpperCaseDoc());
}

TEST_F(FormulWindowCommandsTest, ErrorPanelAndStatusBarSwitches) {
  // The window must be shown, because Qt reports a child such as the status bar as not visible
  // while its window is hidden.
  Show();
  Click(QStringLiteral("Wyświetlanie błędów ukrytych"));
  EXPECT_TRUE(frame->ErrPanel->ShowingHidden());
  Click(QStringLiteral("Wyświetlanie błędów ukrytych"));
  EXPECT_FALSE(frame->ErrPanel->ShowingHidden());
  // The panel shows its information from the start.
  Click(QStringLiteral("Informacje w okienku błędów"));
  EXPECT_FALSE(frame->ErrPanel->ShowInfo());
  Click(QStringLiteral("Informacje w okienku błędów"));
  EXPECT_TRUE(frame->ErrPanel->ShowInfo());

  ASSERT_TRUE(frame->StatusBar->isVisible());
  Click(QStringLiteral("Ukryj stopkę"));
  EXPECT_FALSE(frame->StatusBar->isVisible());
  // The setting is stored in the sense of hiding: true means that the bar is not shown.
  EXPECT_TRUE(GetApliParams()->GetParam(QStringLiteral("StatBarHide")).toBool());
  Click(QStringLiteral("Ukryj stopkę"));
  EXPECT_TRUE(frame->StatusBar->isVisible());
  EXPECT_FALSE(GetApliParams()->GetParam(QStringLiteral("StatBarHide")).toBool());
  // The status bar's own menu only hides it.
  ASSERT_NE(frame->StatusBarPopup(), nullptr);
  frame->StatusBarPopup()->actions().first()->trigger();
  EXPECT_FALSE(frame->StatusBar->isVisible());
  Drive();
  // The bar was hidden from its own menu, yet the item in "&Widok" is checked: both follow the
  // same state, so the bar can be brought back from there.
  EXPECT_TRUE(frame->MenuItem(QStringLiteral("Ukryj stopkę"))->isChecked());
}

// --- help ------------------------------------------------------------------------------

TEST_F(FormulWindowCommandsTest, DocumentHelpFromTheMenuAndF1AndProgramHelpWithoutAFile) {
  struct Shown {
    QString file, page;
  };
  std::vector<Shown> shown;
  const auto saved = HelpServices().ShowHTMLHelp;
  // The help viewer is replaced by a recorder that returns true, as if the page had opened. It
  // holds a reference to the local list, so it must not remain in place after the test.
  HelpServices().ShowHTMLHelp = [&](QWidget*, const QString& file, const QString& page,
                                    const QString&) {
    shown.push_back({file, page});
    return true;
  };
  TFormulData* pit = Pit37();
  ASSERT_NE(pit, nullptr);
  pit->SetHelpFileName(QStringLiteral("HELPPIT37.HTA"));
  pit->SetHelpIndexFileName(QStringLiteral("PIT37.htm"));
  Show();
  Activate(pit);

  Click(QStringLiteral("Pomoc do dokumentu"));
  QTest::keyClick(frame->FormulWindow(), Qt::Key_F1);
  // The original service is put back before the count is checked, because a failed ASSERT leaves
  // the test at once.
  HelpServices().ShowHTMLHelp = saved;
  // The menu item and F1 each give one call, and both must ask for the same file and page.
  ASSERT_EQ(shown.size(), 2u);
  for (const Shown& s : shown) {
    EXPECT_EQ(s.file, QStringLiteral("HELPPIT37.HTA"));
    EXPECT_EQ(s.page, QStringLiteral("PIT37.htm"));
  }

  SetHelpProgramFile(dir_.filePath(QStringLiteral("program/Vaxo2018NG")));
  // Called before the click so that no help file name found earlier is used, and again after it so
  // that the test's own program path leaves nothing behind.
  ResetHelpFileName();
  Click(QStringLiteral("Pomoc do programu"));
  ResetHelpFileName();
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral("Pomoc do programu jest jeszcze niedostępna. Sprawdź czy jest nowsza "
                           "wersja programu."));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("Informacja"));
}

// --- a new window -----------------------------------------------------------------------

TEST_F(FormulWindowCommandsTest, NewWindowMakesAnotherWindowOfTheSameClass) {
  // A frame standing in no form of its own makes none.
  EXPECT_EQ(frame->CreateNewFormulWindow(), nullptr);

  TForm_FormWindow* first = CreateFormWindow();
  // Counted after the first window is made, so the difference of one below is the new window
  // alone.
  const std::size_t before = TForm_FormWindow::WindowBases().size();
  QWidget* announced = nullptr;
  first->FormulWindowFrame->OnOpenNewWindow = [&](TFrame_FormulWindow&, QWidget* w) {
    announced = w;
  };
  QAction* item = first->FormulWindowFrame->MenuItem(QStringLiteral("Nowe okno"));
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->isEnabled());
  item->trigger();

  ASSERT_EQ(TForm_FormWindow::WindowBases().size(), before + 1);
  // The newest window stands last in the list, and it must be the same one that OnOpenNewWindow
  // announced.
  TForm_FormWindow* made = TForm_FormWindow::WindowBases().back();
  EXPECT_NE(made, first);
  EXPECT_EQ(announced, made);
  EXPECT_TRUE(made->isVisible());
  EXPECT_STREQ(made->metaObject()->className(), first->metaObject()->className());
  // The new window starts empty; nothing of the first window's set is carried over.
  EXPECT_TRUE(made->FormulWindowFrame->Formuls().empty());
}

// --- the text commands of "&Edycja" ---------------------------------------------------

TEST_F(FormulWindowCommandsTest, TextCommandsActOnTheFocusedEdit) {
  Show();
  const auto item = [this](const char* caption) {
    QAction* a = frame->TextEditItem(QString::fromUtf8(caption));
    EXPECT_NE(a, nullptr) << caption;
    return a;
  };
  const auto enabled = [&](const char* caption) {
    // The items are refreshed before each reading, because what they offer depends on the focus,
    // the selection and the clipboard at that moment.
    frame->UpdateTextEditItems();
    return item(caption)->isEnabled();
  };
  // Without a focused text edit nothing is offered.
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  ASSERT_EQ(QApplication::focusWidget(), nullptr);
  for (const char* c : {"Cofnij", "Wytnij", "Kopiuj", "Wklej", "Usuń", "Zaznacz wszystko"})
    EXPECT_FALSE(enabled(c)) << c;

  // A text edit of the window's own, shown beside the pages.
  auto* edit = new QLineEdit(frame.get());
  edit->show();
  edit->setFocus();
  // The focus change is let through before it is checked; the commands act on
  // QApplication::focusWidget().
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), edit);
  controls_test::TypeText(edit, QStringLiteral("abc"));
  EXPECT_FALSE(enabled("Wytnij"));  // nothing selected yet
  EXPECT_TRUE(enabled("Zaznacz wszystko"));
  item("Zaznacz wszystko")->trigger();
  EXPECT_EQ(edit->selectedText(), QStringLiteral("abc"));
  ASSERT_TRUE(enabled("Wytnij"));
  // The steps from here depend on each other: cutting puts "abc" on the clipboard, pasting brings
  // it back, deleting removes it and undoing restores it for the read-only checks.
  item("Wytnij")->trigger();
  EXPECT_TRUE(edit->text().isEmpty());
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abc"));
  ASSERT_TRUE(enabled("Wklej"));
  item("Wklej")->trigger();
  EXPECT_EQ(edit->text(), QStringLiteral("abc"));
  item("Zaznacz wszystko")->trigger();
  ASSERT_TRUE(enabled("Usuń"));
  item("Usuń")->trigger();
  EXPECT_TRUE(edit->text().isEmpty());
  ASSERT_TRUE(enabled("Cofnij"));
  item("Cofnij")->trigger();
  EXPECT_EQ(edit->text(), QStringLiteral("abc"));

  // A read-only edit may be copied from, never changed.
  edit->setReadOnly(true);
  // Selecting still works in a read-only edit, and the clipboard still holds "abc". Cut, paste and
  // delete are therefore off because of the read-only state and not for want of text.
  item("Zaznacz wszystko")->trigger();
  EXPECT_TRUE(enabled("Kopiuj"));
  EXPECT_FALSE(enabled("Wytnij"));
  EXPECT_FALSE(enabled("Wklej"));
  EXPECT_FALSE(enabled("Usuń"));
  edit->setReadOnly(false);
  // The document's "Usuń" keeps its own name in the menus.
  EXPECT_NE(frame->MenuItem(QStringLiteral("Usuń")), item("Usuń"));
}

TEST_F(FormulWindowCommandsTest, PagePopupOffersTheEditCommandsOnlyWithAFocusedEdit) {
  TFormulData* pit = Pit37(true);
  ASSERT_NE(pit, nullptr);
  Show();
  Activate(pit);
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
  // The popup is filled by a direct call, so its content can be read without opening it on the
  // screen.
  frame->PagePopupFill();
  EXPECT_FALSE(
      frame->PagePopup()->actions().contains(frame->TextEditItem(QStringLiteral("Wytnij"))));
  EXPECT_TRUE(frame->PagePopup()->actions().contains(frame->MenuItem(QStringLiteral("Usuń"))));

  // In the editor of a locked position the edit commands that change it
  // are off.
  TFormulField* income = pit->GetField_(QStringLiteral("37"), QString());
  // Locked before its editor is opened, so the editor meets a position that is not to be changed.
  income->SetNoCalc(true);
  TFormulEditManager* m = frame->FormulEditManager();
  m->EditToField(QStringLiteral("37"), QString(), true);
  ASSERT_NE(m->Editor(), nullptr);
  m->Editor()->memo()->setFocus();
  // With the text selected, an empty selection cannot be the reason why "Wytnij" is off.
  m->Editor()->memo()->selectAll();
  QApplication::processEvents();
  frame->PagePopupFill();
  const QList<QAction*> items = frame->PagePopup()->actions();
  QAction* cut = frame->TextEditItem(QStringLiteral("Wytnij"));
  // The edit commands appear because an editor has the focus, and they are switched off rather
  // than left out. The document's own "Usuń" is offered in both cases.
  ASSERT_TRUE(items.contains(cut));
  EXPECT_FALSE(cut->isEnabled());
  EXPECT_FALSE(frame->TextEditItem(QStringLiteral("Wklej"))->isEnabled());
  EXPECT_TRUE(items.contains(frame->MenuItem(QStringLiteral("Usuń"))));
}

}  // namespace
}  // namespace formul_window_test
}  // namespace app
