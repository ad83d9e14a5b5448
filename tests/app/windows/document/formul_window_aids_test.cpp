// The document window's editing aids with the calculation library: undo
// and redo over a series of edits restoring the typed values and the
// calculated positions; the adding machine's total written into its field
// and calculated; notes kept through save and load; the form's properties
// recorded as an undoable change.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "app/controls/choosers/scale_chooser.h"
#include "app/framework/util/text/text_routines.h"
#include "app/windows/document/aids/adder_grid.h"
#include "app/windows/document/aids/notes_dialog.h"
#include "app/windows/document/dialogs/font_doc_dialog.h"
#include "app/windows/document/undo_history.h"
#include "formul_window_fixture.h"

namespace app {
namespace formul_window_test {
namespace {

// Drives the document window through its own menu items, dialogs and undo timer, and checks the
// data that result. NewPit37 comes first in most tests, because it leaves the history with its
// base entry alone and the entry counts start from 1. Edit then types a value and adds its history
// entry at once, while EditBox opens a field's editor, which the adding machine and the field's
// note work on. Dialogs open inside the trigger or click that asks for them, so the answer must be
// queued on dialogs_ before that call.
class FormulWindowAidsTest : public FormulWindowFileTest {
 protected:
  // The menu item named so at design time (undo items change their text).
  QAction* Item(const char* name) {
    Drive();
    // The search goes by objectName, not by the shown text: "Cofnij dane" still finds the undo
    // item while it reads "Cofnij Dołącz". The tests use the result without checking it, so the
    // name must be spelt exactly as at design time.
    for (QAction* a : frame->findChildren<QAction*>())
      if (a->objectName() == QString::fromUtf8(name)) return a;
    return nullptr;
  }
  // The user types into a box; the 10 ms snapshot timer is then run by the
  // test.
  void Edit(TFormulData* d, const char* s, const QString& text) {
    TypeInWindow(d, s, text);
    // An edit is recorded in two steps: typing starts UndoTimer, and its handler adds the entry.
    // The direct call below would work with a stopped timer too, so the first step is checked here
    // on its own.
    ASSERT_TRUE(frame->UndoTimer->isActive()) << s;
    // Running the handler now gives each Edit its own entry. Left to the clock, two quick edits
    // could fall into one snapshot and the counts in the tests would vary.
    frame->UndoTimerTimer();
    Drive();
  }
  TFormulData* NewPit37() {
    // The empty path with a project name makes a new document. The fourth argument is false
    // because nothing is in the set yet, and the fifth turns calculation on, which the checks of
    // box 37 need.
    TFormulData* pit =
        frame->LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr, false, true, true);
    // An ASSERT cannot stand in a function that returns a value, so the failure is only noted here
    // and each caller repeats the check with ASSERT_NE before using the pointer.
    EXPECT_NE(pit, nullptr);
    frame->ClearUndo();
    Drive();
    return pit;
  }
  // The box 35 edited in the page view (the adding machine's field).
  void EditBox(TFormulData* d, const char* s) {
    // The window is shown and made active on the first call only; if it is visible already, the
    // helper goes straight to the field.
    if (!frame->isVisible()) {
      frame->show();
      QApplication::setActiveWindow(frame.get());
    }
    // EditToField below is given a field symbol but no document, so the right form has to be the
    // current one before the field is opened.
    ASSERT_TRUE(frame->GoFormulWindow(d));
    Drive();
    frame->FormulEditManager()->EditToField(QString::fromLatin1(s), QString(), true);
    Drive();
    // Without an open field the commands tested next would have nothing to work on, so a field
    // that did not open is reported here with its symbol.
    ASSERT_NE(frame->FormulEditManager()->EditField(), nullptr) << s;
  }
  // The path is captured by value because the answer runs later, when the caller's string may be
  // gone. The cast is unchecked, so this answer must be queued for a file dialog and no other.
  static TScriptedDialogService::DialogAnswer PickDocument(const QString& path) {
    return [path](QDialog& d) {
      static_cast<QFileDialog&>(d).selectFile(path);
      return int(QDialog::Accepted);
    };
  }
};

// Follows one history from end to end. Entry 0 is the base, 1 has 35 = 10 000, 2 has 35 = 25 000
// and 3 adds 39 = 1 200. Box 37 is read along with 35 because it is calculated: it shows whether a
// restore brings back the results as well as the typed values.
TEST_F(FormulWindowAidsTest, UndoAndRedoStepThroughTheEditsAndTheirResults) {
  TFormulData* pit = NewPit37();
  ASSERT_NE(pit, nullptr);
  // A new document holds its base entry only.
  EXPECT_EQ(frame->UndoList().Count(), 1);
  EXPECT_FALSE(Item("Cofnij dane")->isEnabled());
  EXPECT_EQ(Item("Cofnij dane")->text(), QStringLiteral("Cofnij dane"));
  EXPECT_FALSE(Item("Przywróć dane")->isEnabled());

  Edit(pit, "35", QStringLiteral("10000"));
  Edit(pit, "35", QStringLiteral("25000"));
  Edit(pit, "39", QStringLiteral("1200"));
  // The base and three edits. The second edit of box 35 is not merged with the first, though both
  // are in the same box.
  EXPECT_EQ(frame->UndoList().Count(), 4);
  EXPECT_EQ(Value(pit, "35"), Zl(25000));
  EXPECT_EQ(Value(pit, "37"), Zl(25000));  // no costs typed: income = revenue
  EXPECT_EQ(Value(pit, "39"), Zl(1200));
  EXPECT_TRUE(Item("Cofnij dane")->isEnabled());
  EXPECT_EQ(Item("Cofnij dane")->text(), QStringLiteral("Cofnij dane"));  // no caption

  Item("Cofnij dane")->trigger();
  // Now at entry 2, which was taken before box 39 was typed: 39 is 0 again and 35 still has its
  // second value.
  EXPECT_EQ(Value(pit, "39"), 0);
  EXPECT_EQ(Value(pit, "35"), Zl(25000));
  Item("Cofnij dane")->trigger();
  EXPECT_EQ(Value(pit, "35"), Zl(10000));
  EXPECT_EQ(Value(pit, "37"), Zl(10000));  // the result follows the restored revenue
  Item("Cofnij dane")->trigger();
  EXPECT_EQ(Value(pit, "35"), 0);
  EXPECT_EQ(Value(pit, "37"), 0);
  EXPECT_FALSE(Item("Cofnij dane")->isEnabled());
  // Restoring recorded nothing of its own.
  EXPECT_EQ(frame->UndoList().Count(), 4);
  // Undo moves the position from 3 to 0 and leaves the list alone. An entry added while restoring
  // would cut off the entries that the redo steps below go through.
  EXPECT_EQ(frame->UndoList().Pos(), 0);

  Item("Przywróć dane")->trigger();
  EXPECT_EQ(Value(pit, "35"), Zl(10000));
  EXPECT_EQ(Value(pit, "37"), Zl(10000));
  Item("Przywróć dane")->trigger();
  EXPECT_EQ(Value(pit, "35"), Zl(25000));
  EXPECT_EQ(Value(pit, "37"), Zl(25000));
  // The position is 2 and the last entry is 3, so the edit of box 39 can still be redone.
  EXPECT_TRUE(Item("Przywróć dane")->isEnabled());

  // An edit after an undo drops what could have been redone.
  Item("Cofnij dane")->trigger();
  Edit(pit, "35", QStringLiteral("5000"));
  EXPECT_EQ(Value(pit, "37"), Zl(5000));
  EXPECT_FALSE(Item("Przywróć dane")->isEnabled());
  // The undo went from entry 2 to entry 1, then the edit put one new entry in place of 2 and 3.
  // What is left is the base, 10 000 and 5 000.
  EXPECT_EQ(frame->UndoList().Count(), 3);
}

TEST_F(FormulWindowAidsTest, AnEditThatLeavesTheDataAsItWasAddsNoEntry) {
  TFormulData* pit = NewPit37();
  ASSERT_NE(pit, nullptr);
  Edit(pit, "35", QStringLiteral("10000"));
  ASSERT_EQ(frame->UndoList().Count(), 2);
  // A second run of the handler with no edit in between. The data equal the latest entry, so
  // nothing is added; otherwise the user would meet undo steps that change nothing.
  frame->UndoTimerTimer();
  EXPECT_EQ(frame->UndoList().Count(), 2);
}

// Undo has to close the field editor before it restores, and OnBeforeStopEdit can refuse that. The
// position then moves from 1 to 0 while the data stay at entry 1, and the redo brings the two
// together again: the value is 100 throughout.
TEST_F(FormulWindowAidsTest, AFieldEditorThatWillNotCloseKeepsTheDataAsItIs) {
  TFormulData* pit = NewPit37();
  ASSERT_NE(pit, nullptr);
  Edit(pit, "35", QStringLiteral("100"));
  EditBox(pit, "35");
  frame->FormulEditManager()->OnBeforeStopEdit = [](TFormulEditManager*, QWidget*&, bool& stop) {
    stop = false;
  };
  Item("Cofnij dane")->trigger();
  // The step is taken, but nothing is restored under the open editor.
  EXPECT_EQ(frame->UndoList().Pos(), 0);
  EXPECT_EQ(Value(pit, "35"), Zl(100));
  // The refusal is lifted before the redo, so that the editor may close and the restore may go
  // through.
  frame->FormulEditManager()->OnBeforeStopEdit = nullptr;
  Item("Przywróć dane")->trigger();
  EXPECT_EQ(frame->UndoList().Pos(), 1);
  EXPECT_EQ(Value(pit, "35"), Zl(100));
}

// A command that changes the set puts one entry before its work and one after it. Undo goes from
// position 2 to 0 and redo from 0 to 2, so the user sees one step in each direction and does not
// stop at the entry between them.
TEST_F(FormulWindowAidsTest, AnAttachmentIsUndoneAsOneStepAndRedoneFromItsAfterEntry) {
  QString added;
  ASSERT_NE(SavedPit37(QStringLiteral("pit37.VAXO2018NG"), Zl(20000), &added), nullptr);
  // The PIT-37 was saved from the window before this one. In the new window it can only come from
  // the file, which is what the attachment has to show.
  NewWindow();
  TFormulData* pitd =
      frame->LoadProject(QString(), QStringLiteral("PITD_27.PXDEF"), nullptr, false, true, true);
  ASSERT_NE(pitd, nullptr);
  // This document was not made by NewPit37, so the history is brought to its base entry here; the
  // count of 3 below relies on it.
  frame->ClearUndo();
  dialogs_->AnswerDialog(PickDocument(added));
  Click(QStringLiteral("Dołącz"));
  ASSERT_EQ(frame->Formuls().size(), 2u);
  ASSERT_EQ(frame->UndoList().Count(), 3);  // base, before, after
  EXPECT_EQ(TUndoHistory::KindOf(frame->UndoList().Entry(1)), uk_Before);
  EXPECT_EQ(TUndoHistory::KindOf(frame->UndoList().Entry(2)), uk_After);
  EXPECT_EQ(Item("Cofnij dane")->text(), QStringLiteral("Cofnij Dołącz"));

  Item("Cofnij dane")->trigger();
  // The set as it was before the attachment: the PIT/D alone.
  ASSERT_EQ(frame->Formuls().size(), 1u);
  EXPECT_EQ(frame->Formuls()[0]->ProjectSymbol(), QStringLiteral("PITD_27"));
  EXPECT_EQ(frame->UndoList().Pos(), 0);
  EXPECT_EQ(Item("Przywróć dane")->text(), QStringLiteral("Przywróć Dołącz"));

  Item("Przywróć dane")->trigger();
  EXPECT_EQ(frame->UndoList().Pos(), 2);
  ASSERT_EQ(frame->Formuls().size(), 2u);
  // The form left the set at the undo, so after the redo it is looked up by its symbol and not
  // through a pointer kept from before.
  TFormulData* in = BySymbol("PIT37_25");
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(Value(in, "35"), Zl(20000));
  EXPECT_EQ(Value(in, "37"), Zl(20000));  // no costs typed
  // A restored set counts as unsaved, whatever the state of its forms when the entry was taken.
  for (TFormulData* f : frame->Formuls()) EXPECT_TRUE(f->Changed());
}

// An amount cell takes an expression as well as a number: "2*1000+499,5" counts as 2 499,50. The
// field gets the total, while AddendsString keeps each amount as it was typed, together with its
// description.
TEST_F(FormulWindowAidsTest, TheAddingMachinesTotalIsWrittenIntoItsFieldAndCalculated) {
  TFormulData* pit = NewPit37();
  ASSERT_NE(pit, nullptr);
  EditBox(pit, "35");
  ASSERT_TRUE(Item("Otwórz sumator")->isEnabled());
  QString shownTitle;
  dialogs_->AnswerDialog([&](QDialog& d) {
    // A cast to a reference throws when the dialog is of another class, so a wrong window cannot
    // pass unnoticed.
    auto& adder = dynamic_cast<TForm_AdderGrid&>(d);
    shownTitle = adder.windowTitle();
    adder.tabela->item(0, TForm_AdderGrid::col_Description)->setText(QStringLiteral("Umowa A"));
    adder.tabela->item(0, TForm_AdderGrid::col_Amount)->setText(QStringLiteral("12 000,50"));
    adder.tabela->item(1, TForm_AdderGrid::col_Description)->setText(QStringLiteral("Umowa B"));
    adder.tabela->item(1, TForm_AdderGrid::col_Amount)->setText(QStringLiteral("2*1000+499,5"));
    adder.OKBtnClick();
    // The result set by the dialog's own OK handler is passed on, so the command sees what a
    // user's click would have given it.
    return adder.result();
  });
  Item("Otwórz sumator")->trigger();
  // An answer left over would mean that the item opened no dialog at all.
  EXPECT_EQ(dialogs_->UnusedDialogAnswers(), 0u);
  TFormulField* f = pit->GetField_(QStringLiteral("35"), QString());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(shownTitle, QStringLiteral("Sumator kwot dla pola ") + f->ExtSymbol());
  // 12 000,50 + 2 499,50 = 14 500,00
  EXPECT_EQ(Value(pit, "35"), Zl(14500));
  EXPECT_EQ(Value(pit, "37"), Zl(14500));
  // The text is split back into its items before comparing, so the test does not depend on how the
  // commas and spaces inside them are quoted.
  EXPECT_EQ(
      FromCommaText(f->AddendsString()),
      (QStringList{QStringLiteral("12 000,50=Umowa A"), QStringLiteral("2*1000+499,5=Umowa B")}));
  // The total is an edit like any other: it can be undone.
  ASSERT_TRUE(frame->UndoTimer->isActive());
  frame->UndoTimerTimer();
  EXPECT_EQ(frame->UndoList().Count(), 2);
}

// "100+*2" has no value, so OK shows a message and leaves the window open. Cancel then keeps the
// 300 typed before and stores no addends.
TEST_F(FormulWindowAidsTest, TheAddingMachineRefusesAnAmountItCannotWorkOut) {
  TFormulData* pit = NewPit37();
  ASSERT_NE(pit, nullptr);
  Edit(pit, "35", QStringLiteral("300"));
  EditBox(pit, "35");
  dialogs_->AnswerDialog([&](QDialog& d) {
    auto& adder = dynamic_cast<TForm_AdderGrid&>(d);
    adder.tabela->item(0, TForm_AdderGrid::col_Amount)->setText(QStringLiteral("100+*2"));
    adder.tabela->setCurrentCell(0, TForm_AdderGrid::col_Amount);
    adder.OKBtnClick();  // refused: the window stays
    // 0 is also the value of QDialog::Rejected, so this shows that OK did not accept the dialog.
    EXPECT_EQ(adder.result(), 0);
    adder.CancelBtnClick();
    return adder.result();
  });
  Item("Otwórz sumator")->trigger();
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral("Kwota: 100+*2 jest nieprawidłowa. Należy poprawić lub usunąć !"));
  EXPECT_EQ(Value(pit, "35"), Zl(300));
  EXPECT_TRUE(pit->GetField_(QStringLiteral("35"), QString())->AddendsString().isEmpty());
}

// Two notes, one on a field and one on the document, are written in one visit, saved, and read
// back in a new window. Line breaks are stored as "\r\n" and shown in the memo as "\n", which is
// why the expected texts differ between Note and Memo.
TEST_F(FormulWindowAidsTest, NotesAreKeptThroughSaveAndLoad) {
  TFormulData* pit = NewPit37();
  ASSERT_NE(pit, nullptr);
  Edit(pit, "35", QStringLiteral("100"));
  EditBox(pit, "35");
  ASSERT_TRUE(Item("Notatka")->isEnabled());
  dialogs_->AnswerDialog([&](QDialog& d) {
    auto& notes = dynamic_cast<TForm_Notes&>(d);
    EXPECT_FALSE(notes.AllNote());
    EXPECT_EQ(notes.l_Fields->currentIndex(), notes.EntryOf(notes.Field()));
    notes.Memo->setPlainText(QStringLiteral("PIT-11 od pracodawcy\ndruga linia"));
    // Choosing the document stores the field's note first.
    notes.l_Fields->setCurrentIndex(1);
    // The handler is called by hand after the index is set. It stores the note of box 35 and moves
    // on to the document, for which Field() is null.
    notes.l_FieldsClick();
    EXPECT_EQ(notes.Field(), nullptr);
    notes.Memo->setPlainText(QStringLiteral("Zeznanie wspólne? – sprawdzić"));
    notes.OKBtnClick();
    return notes.result();
  });
  Item("Notatka")->trigger();
  TFormulField* f = pit->GetField_(QStringLiteral("35"), QString());
  EXPECT_EQ(f->Note(), QStringLiteral("PIT-11 od pracodawcy\r\ndruga linia"));
  EXPECT_EQ(pit->Note(), QStringLiteral("Zeznanie wspólne? – sprawdzić"));
  EXPECT_TRUE(pit->Changed());
  Drive();
  EXPECT_EQ(Item("Cofnij dane")->text(), QStringLiteral("Cofnij Notatka"));

  const QString file = dir_.filePath(QStringLiteral("notatki.VAXO2018NG"));
  // With a file name set, "&Zapisz" needs no file dialog, so no answer is queued for it.
  SetDataFileName(file);
  Click(QStringLiteral("&Zapisz"));
  ASSERT_TRUE(QFile::exists(file));

  NewWindow();
  dialogs_->AnswerDialog(PickDocument(file));
  Click(QStringLiteral("&Otwórz"));
  TFormulData* again = BySymbol("PIT37_25");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Note(), QStringLiteral("Zeznanie wspólne? – sprawdzić"));
  EXPECT_EQ(again->GetField_(QStringLiteral("35"), QString())->Note(),
            QStringLiteral("PIT-11 od pracodawcy\r\ndruga linia"));
  // Opening a document starts its history anew.
  EXPECT_EQ(frame->UndoList().Count(), 1);

  // All notes together, the document's first, read-only.
  TForm_Notes all;
  // The form and the mode are set before the field, and SetField with null then gives the view of
  // all notes at entry 0.
  all.SetFormulData(again);
  all.SetAllNote(true);
  all.SetField(nullptr);
  const TFormulField* f2 = again->GetField_(QStringLiteral("35"), QString());
  EXPECT_EQ(all.Memo->toPlainText(),
            QStringLiteral("Do dokumentu: Zeznanie wspólne? – sprawdzić\nDo poz. ") +
                f2->LongSymbol() + QStringLiteral(": PIT-11 od pracodawcy\ndruga linia"));
  EXPECT_TRUE(all.Memo->isReadOnly());
  EXPECT_FALSE(all.b_zeruj->isEnabled());
  EXPECT_TRUE(all.EntryHasNote(1));
  EXPECT_TRUE(all.EntryHasNote(all.EntryOf(f2)));
  // The underline marks the entries in the list that have a note.
  EXPECT_TRUE(all.l_Fields->itemData(1, Qt::FontRole).value<QFont>().underline());
  EXPECT_EQ(all.l_Fields->currentIndex(), 0);
}

// Three notes windows in turn on the same document. The first leaves "a" on box 35 and nothing on
// box 39, and the two after it count on exactly that.
TEST_F(FormulWindowAidsTest, TheNotesWindowStoresOnSwitchingAndDiscardsOnCancel) {
  TFormulData* pit = NewPit37();
  ASSERT_NE(pit, nullptr);
  TFormulField* a = pit->GetField_(QStringLiteral("35"), QString());
  TFormulField* b = pit->GetField_(QStringLiteral("39"), QString());
  ASSERT_TRUE(a && b);
  {
    TForm_Notes notes;
    notes.SetFormulData(pit);
    notes.SetField(a);
    const int entryB = notes.EntryOf(b);
    // Entry 0 stands for all notes and entry 1 for the document, so a field's entry is 2 or
    // higher.
    ASSERT_GE(entryB, 2);
    EXPECT_FALSE(notes.EntryHasNote(entryB));
    notes.Memo->setPlainText(QStringLiteral("a"));
    notes.SetField(b);  // another field: the first one's note is stored
    EXPECT_EQ(a->Note(), QStringLiteral("a"));
    notes.Memo->setPlainText(QStringLiteral("b"));
    // Cancel drops only what was typed since the last switch: "b" is lost, but the "a" stored by
    // SetField stays.
    notes.CancelBtnClick();  // no question
    EXPECT_TRUE(dialogs_->ShownBoxes().empty());
    EXPECT_TRUE(b->Note().isEmpty());
  }
  {
    // All notes cannot be typed into; the user is told how to choose.
    TForm_Notes notes;
    notes.SetFormulData(pit);
    notes.SetAllNote(true);
    notes.SetField(nullptr);
    QTest::keyClick(notes.Memo, Qt::Key_X);
    ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
    EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
              QStringLiteral("Aby edytować notatkę w \"Notatka do\" wybierz konkretne pole lub "
                             "cały formularz."));
    EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("UWAGA !"));
    // The key typed nothing into the memo, and box 39, having no note, gets no line.
    EXPECT_EQ(notes.Memo->toPlainText(),
              QStringLiteral("Do poz. ") + a->LongSymbol() + QStringLiteral(": a"));
  }
  {
    // A changed note closed by Esc: the question, and No keeps nothing.
    TForm_Notes notes;
    notes.SetFormulData(pit);
    notes.SetField(b);
    notes.Memo->setPlainText(QStringLiteral("nowa"));
    // The message of the block above is removed, so that the one box counted below is the question
    // asked on closing.
    dialogs_->Clear();
    dialogs_->Answer(IDNO);
    notes.reject();
    ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
    EXPECT_EQ(dialogs_->ShownBoxes()[0].text, QStringLiteral("Czy zapisać zmienioną notatkę ?"));
    EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("Uwaga !"));
    // The third button is the default, so pressing Enter without reading does not choose the first
    // one.
    EXPECT_EQ(dialogs_->ShownBoxes()[0].flags & MB_DEFMASK, MB_DEFBUTTON3);
    EXPECT_TRUE(b->Note().isEmpty());
  }
}

// Entry 1 of the scale list opens the dialog. An accepted scale goes to the page view, to
// UserScale and to the "LastScale" setting; a cancelled 400 leaves the view and the setting at
// 250.
TEST_F(FormulWindowAidsTest, AnyScaleIsChosenInTheScaleDialogAndKeptInTheSettings) {
  TFormulData* pit = NewPit37();
  ASSERT_NE(pit, nullptr);
  ASSERT_TRUE(frame->GoFormulWindow(pit));
  Drive();
  frame->FormulWindow()->SetScale(150);
  // No scale is negative, so if the dialog did not run, the comparison with 150 fails.
  double started = -1;
  dialogs_->AnswerDialog([&](QDialog& d) {
    auto& scale = dynamic_cast<TForm_Scale&>(d);
    EXPECT_EQ(scale.windowTitle(), QStringLiteral("Zmień skalę..."));
    started = scale.Scale();
    scale.SetScale(250);
    return int(QDialog::Accepted);
  });
  frame->l_Scale->setCurrentIndex(1);  // "Dowolna"
  frame->l_ScaleClick();
  EXPECT_EQ(started, 150);  // the dialog starts from the current scale
  EXPECT_EQ(frame->FormulWindow()->Scale(), 250);
  EXPECT_EQ(frame->UserScale(), 250);
  EXPECT_EQ(GetApliParams()->GetParam(QStringLiteral("LastScale")).toDouble(), 250);
  // Cancelled, the scale stays.
  dialogs_->AnswerDialog([](QDialog& d) {
    dynamic_cast<TForm_Scale&>(d).SetScale(400);
    return int(QDialog::Rejected);
  });
  frame->l_Scale->setCurrentIndex(1);
  frame->l_ScaleClick();
  EXPECT_EQ(frame->FormulWindow()->Scale(), 250);
  EXPECT_EQ(GetApliParams()->GetParam(QStringLiteral("LastScale")).toDouble(), 250);
  EXPECT_EQ(dialogs_->ShownDialogs().size(), 2u);
}

// One visit to the dialog changes two properties, and one undo takes both back. Upper case is
// switched from whatever value the form has, so the test does not depend on the project's default.
TEST_F(FormulWindowAidsTest, TheFormsPropertiesAreAnUndoableChange) {
  TFormulData* pit = NewPit37();
  ASSERT_NE(pit, nullptr);
  const bool upper = pit->UpperCaseDoc();
  ASSERT_TRUE(Item("Właściwości")->isEnabled());
  dialogs_->AnswerDialog([&](QDialog& d) {
    auto& props = dynamic_cast<TForm_FontDoc&>(d);
    EXPECT_EQ(props.c_UpperCase->isChecked(), upper);
    props.c_UpperCase->setChecked(!upper);
    props.SetColorItem(TForm_FontDoc::ci_Blue);
    props.BitBtn1Click();
    return props.result();
  });
  Item("Właściwości")->trigger();
  EXPECT_EQ(pit->UpperCaseDoc(), !upper);
  // Choosing a colour sets a flag beside the colour itself. The undo has to clear that flag too,
  // or the form would go on using its own colour.
  EXPECT_TRUE(pit->FontColorDocSelect());
  EXPECT_EQ(pit->FontColorDoc(), TForm_FontDoc::kBlue);
  Drive();
  EXPECT_EQ(Item("Cofnij dane")->text(), QStringLiteral("Cofnij Właściwości"));
  Item("Cofnij dane")->trigger();
  EXPECT_EQ(pit->UpperCaseDoc(), upper);
  EXPECT_FALSE(pit->FontColorDocSelect());
  Drive();
  EXPECT_EQ(Item("Przywróć dane")->text(), QStringLiteral("Przywróć Właściwości"));
}

}  // namespace
}  // namespace formul_window_test
}  // namespace app
