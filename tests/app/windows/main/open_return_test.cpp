// Opening saved returns in the main window: a missing file, a file of
// another program, forms without a calculation module of this year, the
// history's entries and a text of form data.
#include "app/windows/main/open_return.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "app/controls/menus/menu_history.h"
#include "app/framework/windows/window_message.h"
#include "app/modules/bridge/formul_unit_manager.h"
#include "app/windows/document/document_file.h"
#include "app/windows/startup/form_window.h"
#include "main_window_fixture.h"

namespace app::main_window_test {
namespace {

// The tests that open a saved return get it from SavedPit37, which writes a real file through the
// save command, so the save and load paths are exercised together. SetUp also replaces the factory
// for form windows, because some commands under test open a second window.
class OpenReturnTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Windows the commands make find the program's projects as the
    // fixture's window does.
    FormWindowClass() = [this] {
      auto w = std::make_unique<TForm_PITWindow>();
      w->FormulWindowFrame->SetProjectResources(&formul_window_test::FindProject);
      w->FormulWindowFrame->SetProgramDir(dir_.filePath(QStringLiteral("program")));
      return w;
    };
  }
  void TearDown() override {
    // The folder is static and a save can move it, so it is emptied here to keep one test from
    // steering the next.
    TFrame_FormulWindow::SetDataFilesFolder(QString());
    FreeFormWindows();
    // The factory from SetUp captures this; a plain one takes its place so that no later window is
    // made through a destroyed fixture.
    FormWindowClass() = [] { return std::make_unique<TForm_FormWindow>(); };
    MainWindowTest::TearDown();
  }
  // A PIT-37 with a surname, saved as docs/Jan.VAXO2018NG; the window is
  // left empty.
  QString SavedPit37() {
    TFormulData* pit37 = LoadPit37();
    // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded here
    // and an empty path goes back to the caller.
    EXPECT_NE(pit37, nullptr);
    if (pit37 == nullptr) return QString();
    pit37->GetField_(QStringLiteral("11"), QString())->SetValue(QStringLiteral("KOWALSKI"));
    // The queued name has no extension: "Jan" is expected to end up as Jan.VAXO2018NG in docs, the
    // path returned below.
    answers.push_back({QStringLiteral("Jan"), false});
    window->FormulWindowmenu_SaveClick();
    // With the window empty, a form count of 1 after a later load can only come from the file.
    Frame().RemoveFormuls();
    return InDocs(QStringLiteral("Jan.VAXO2018NG"));
  }
};

TEST_F(OpenReturnTest, TheFixturesWindowIsTheProgramsMainWindow) {
  // Later tests compare the window returned by the open functions with window.get(), which makes
  // sense only while this holds.
  EXPECT_EQ(ProgramMainWindow(), window.get());
}

TEST_F(OpenReturnTest, AMissingFileIsNamedInTheMessage) {
  const QString missing = InDocs(QStringLiteral("Brak.VAXO2018NG"));
  window->LoadFormul(missing);
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral("Nie znaleziono pliku: ") + missing + u'!');
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("UWAGA!"));
  EXPECT_TRUE(Frame().Formuls().empty());
}

TEST_F(OpenReturnTest, AFileOfAnotherExtensionOpensViewerOnly) {
  const QString saved = SavedPit37();
  const QString lastYear = InDocs(QStringLiteral("Jan.VAXO2017NG"));
  // The copy has the same content, so only the extension, VAXO2017NG instead of VAXO2018NG, can
  // make the window read-only.
  ASSERT_TRUE(QFile::copy(saved, lastYear));
  window->LoadFormul(lastYear);
  ASSERT_EQ(Frame().Formuls().size(), 1u);
  EXPECT_EQ(Frame().Formuls()[0]->GetFieldValue(QStringLiteral("11"), QString()),
            QStringLiteral("KOWALSKI"));
  EXPECT_TRUE(window->ReadOnly());
  // This year's file opens editable again in the same window.
  window->LoadFormul(saved);
  EXPECT_FALSE(window->ReadOnly());
}

TEST_F(OpenReturnTest, ClosingTheViewedFilesFormsLeavesTheViewerOnlyState) {
  const QString saved = SavedPit37();
  const QString lastYear = InDocs(QStringLiteral("Jan.VAXO2017NG"));
  ASSERT_TRUE(QFile::copy(saved, lastYear));
  window->LoadFormul(lastYear);
  ASSERT_TRUE(window->ReadOnly());
  Frame().menu_CloseAllDocClick();
  ASSERT_TRUE(Frame().Formuls().empty());
  // No event loop runs in the test, so messages posted by the close command are delivered by hand
  // before the state is checked.
  QCoreApplication::sendPostedEvents(nullptr, TWindowMessageEvent::EventType());
  EXPECT_FALSE(window->ReadOnly());
}

TEST_F(OpenReturnTest, FormsWithoutAModuleOfThisYearOpenViewerOnlyBesideAFreshWindow) {
  const QString saved = SavedPit37();
  // Modules exist, but none for the PIT-37.
  RegisterFormulUnitBySymbol(QStringLiteral("PITO_23"), nullptr, nullptr, nullptr, nullptr,
                             nullptr);
  // Counted before the load and compared as a difference, so the check does not depend on how many
  // windows are already listed.
  const std::size_t windowsBefore = TForm_FormWindow::WindowBases().size();
  window->LoadFormul(saved);
  ASSERT_EQ(Frame().Formuls().size(), 1u);
  EXPECT_TRUE(window->ReadOnly());
  ASSERT_EQ(TForm_FormWindow::WindowBases().size(), windowsBefore + 1);
  TForm_FormWindow* fresh = TForm_FormWindow::WindowBases().back();
  EXPECT_NE(fresh, window.get());
  EXPECT_FALSE(fresh->ReadOnly());
  EXPECT_TRUE(fresh->FormulWindowFrame->Formuls().empty());
}

TEST_F(OpenReturnTest, ASetFromTheClipboardWithoutAModuleOfThisYearIsViewerOnly) {
  // A PIT-37 of this program's own clipboard text.
  QApplication::clipboard()->setText(
      DocumentDedicationId() +
      QStringLiteral("\r\n[BEGINDATA]\r\n[Files]\r\nProjectSymbol=PIT37_25\r\n"
                     "ProjectFileName=PIT37_25.PXDEF\r\n[PARAM]\r\nID=1\r\n[FormulData]\r\n"
                     "11=\"KOWALSKI\"\r\n[ENDDATA]\r\n"));
  // SetUp leaves the registry empty, and in that state a PIT-37 opens editable. One entry for a
  // different form is enough to make PIT37_25 count as a form without a module.
  RegisterFormulUnitBySymbol(QStringLiteral("PITO_23"), nullptr, nullptr, nullptr, nullptr,
                             nullptr);
  QAction* importItem = Frame().MenuItem(QStringLiteral("Importuj"));
  ASSERT_NE(importItem, nullptr);
  ASSERT_NE(importItem->menu(), nullptr);
  QAction* clipboard = nullptr;
  for (QAction* a : importItem->menu()->actions())
    if (a->text() == QLatin1String("Ze schowka")) clipboard = a;
  ASSERT_NE(clipboard, nullptr);
  clipboard->trigger();
  // The box texts are gathered so that a failed form count also prints the messages the import
  // showed.
  QStringList boxes;
  for (const auto& b : dialogs_->ShownBoxes()) boxes << b.text;
  ASSERT_EQ(Frame().Formuls().size(), 1u) << boxes.join(u'\n').toStdString();
  EXPECT_TRUE(window->ReadOnly());
}

TEST_F(OpenReturnTest, NoFreshWindowWhileAnotherWindowIsEditable) {
  const QString saved = SavedPit37();
  RegisterFormulUnitBySymbol(QStringLiteral("PITO_23"), nullptr, nullptr, nullptr, nullptr,
                             nullptr);
  // Made before windowsBefore is read, so it is part of that count; an equal count after the load
  // means that no further window was opened.
  TForm_FormWindow* other = CreateFormWindow();
  ASSERT_NE(other, nullptr);
  const std::size_t windowsBefore = TForm_FormWindow::WindowBases().size();
  window->LoadFormul(saved);
  EXPECT_TRUE(window->ReadOnly());
  EXPECT_EQ(TForm_FormWindow::WindowBases().size(), windowsBefore);
}

TEST_F(OpenReturnTest, AHistoryEntryOpensThroughTheWindow) {
  const QString saved = SavedPit37();
  TMenuHistory& history = Frame().MenuHistory();
  ASSERT_TRUE(history.OnHistClick);
  // A history entry may be a caption, an equals sign and the path, as here, or a bare path, as in
  // the second call below.
  history.OnHistClick(nullptr, QStringLiteral("Jan=") + saved);
  ASSERT_EQ(Frame().Formuls().size(), 1u);
  EXPECT_FALSE(window->ReadOnly());
  const QString missing = InDocs(QStringLiteral("Nie ma.VAXO2018NG"));
  history.OnHistClick(nullptr, missing);
  ASSERT_FALSE(dialogs_->ShownBoxes().empty());
  EXPECT_EQ(dialogs_->ShownBoxes().back().text,
            QStringLiteral("Nie znaleziono pliku: ") + missing + u'!');
}

TEST_F(OpenReturnTest, TheOpenCommandTakesAReturnThroughTheCatalogue) {
  const QString saved = SavedPit37();
  QAction* item = Frame().MenuItem(QStringLiteral("&Otwórz"));
  ASSERT_NE(item, nullptr);
  // The name used for the lookup and the caption shown differ, so a search by the visible text is
  // not the same as MenuItem.
  EXPECT_EQ(item->text(), QStringLiteral("Otwórz zapisane zeznanie"));
  // A cancel in the catalogue opens nothing.
  dialogs_->AnswerDialog([](QDialog&) { return int(QDialog::Rejected); });
  item->trigger();
  EXPECT_TRUE(Frame().Formuls().empty());
  ASSERT_EQ(dialogs_->ShownDialogs().size(), 1u);
  // Kept to prove below that the tool button brings up the same dialog as the menu item.
  const QString catalogue = dialogs_->ShownDialogs()[0];
  // "Any file" hands over to the file dialog; the tool button is the same
  // command.
  dialogs_->AnswerDialog([](QDialog& d) {
    for (QPushButton* b : d.findChildren<QPushButton*>())
      if (b->text() == QStringLiteral("Dowolny plik")) b->click();
    // The dialog's own result is returned instead of a fixed code, so the outcome is whatever the
    // click on the button led to.
    return d.result();
  });
  QString folder;
  dialogs_->AnswerDialog([&](QDialog& d) {
    // The cast to a reference throws if another kind of dialog turns up, so a wrong dialog cannot
    // pass unnoticed.
    auto& files = dynamic_cast<QFileDialog&>(d);
    // Read before selectFile, which moves the dialog to the folder of a full path and would make
    // the later comparison with docs pass by itself.
    folder = files.directory().absolutePath();
    files.selectFile(saved);
    return int(QDialog::Accepted);
  });
  auto* button = Frame().findChild<QToolButton*>(QStringLiteral("btn_Open"));
  ASSERT_NE(button, nullptr);
  button->click();
  EXPECT_EQ(dialogs_->UnusedDialogAnswers(), 0u);
  // The three are the cancelled catalogue, the catalogue from the tool button and the file dialog,
  // so index 1 is the second catalogue.
  ASSERT_EQ(dialogs_->ShownDialogs().size(), 3u);
  EXPECT_EQ(dialogs_->ShownDialogs()[1], catalogue);
  EXPECT_EQ(folder, QFileInfo(docs).absoluteFilePath());
  ASSERT_EQ(Frame().Formuls().size(), 1u);
  EXPECT_EQ(Frame().Formuls()[0]->GetFieldValue(QStringLiteral("11"), QString()),
            QStringLiteral("KOWALSKI"));
  EXPECT_EQ(DataFileName(), saved);
}

TEST_F(OpenReturnTest, OpenReturnFileUsesTheMainWindowUnlessTheUserKeepsItsSet) {
  const QString saved = SavedPit37();
  // The window is on the screen while the user works in it.
  window->show();
  ASSERT_NE(LoadPit37(), nullptr);
  // The modified flag is what brings up the question about saving. The same call is then made
  // twice: IDCANCEL keeps the set and gives nullptr, IDNO drops the changes and gives the window.
  Frame().SetModified(true);
  dialogs_->Answer(IDCANCEL);
  // Earlier boxes may already be listed, so the question is counted from this point.
  const std::size_t shown = dialogs_->ShownBoxes().size();
  EXPECT_EQ(OpenReturnFile(saved), nullptr);
  ASSERT_EQ(dialogs_->ShownBoxes().size(), shown + 1);
  EXPECT_EQ(dialogs_->ShownBoxes().back().text,
            QStringLiteral("Czy zapisać zmienione dane w formularzach?"));
  dialogs_->Answer(IDNO);
  EXPECT_EQ(OpenReturnFile(saved), window.get());
  ASSERT_EQ(Frame().Formuls().size(), 1u);
  // The PIT-37 loaded above was given no surname, so this value shows that the file replaced it.
  EXPECT_EQ(Frame().Formuls()[0]->GetFieldValue(QStringLiteral("11"), QString()),
            QStringLiteral("KOWALSKI"));
}

TEST_F(OpenReturnTest, ATextOfFormDataOpensInTheMainWindowAndComesBackAsText) {
  TFormulData* pit37 = LoadPit37();
  ASSERT_NE(pit37, nullptr);
  pit37->GetField_(QStringLiteral("11"), QString())->SetValue(QStringLiteral("NOWAK"));
  QStringList text;
  ASSERT_TRUE(Frame().SaveData(&text, true, true, false, true));
  // Emptied first, so that the surname found afterwards must have travelled through the text.
  Frame().RemoveFormuls();
  QStringList out;
  EXPECT_EQ(OpenDataInMainWindow(&text, &out, false, false, true), window.get());
  ASSERT_EQ(Frame().Formuls().size(), 1u);
  EXPECT_EQ(Frame().Formuls()[0]->GetFieldValue(QStringLiteral("11"), QString()),
            QStringLiteral("NOWAK"));
  EXPECT_EQ(Frame().FormulData1().GetCaption(false), QStringLiteral("Nowe zeznanie(a) podatkowe"));
  // Data opened from text counts as unchanged, even though the set bears the caption of a new
  // return.
  EXPECT_FALSE(Frame().Modified());
  EXPECT_TRUE(out.join(u'\n').contains(QStringLiteral("NOWAK")));
}

TEST_F(OpenReturnTest, ASavedFilesFolderIsWhereTheFileDialogsStartNext) {
  const QString elsewhere = dir_.filePath(QStringLiteral("elsewhere"));
  // The folder is not created here; its path is only a marker that shows whether a save has moved
  // the setting.
  TFrame_FormulWindow::SetDataFilesFolder(elsewhere);
  ASSERT_NE(LoadPit37(), nullptr);
  // A set kept out of the history leaves the folder as it was.
  Frame().FormulData1().SetClipboard(QStringLiteral("nohistory"), QStringLiteral("1"));
  answers.push_back({QStringLiteral("Bez"), false});
  window->FormulWindowmenu_SaveClick();
  ASSERT_TRUE(QFileInfo::exists(InDocs(QStringLiteral("Bez.VAXO2018NG"))));
  EXPECT_EQ(TFrame_FormulWindow::DataFilesFolder(), elsewhere);
  // An empty value takes the mark off, so the next save counts for the history and moves the
  // folder to docs. Save As gives the set, already stored as Bez, a second name.
  Frame().FormulData1().SetClipboard(QStringLiteral("nohistory"), QString());
  answers.push_back({QStringLiteral("Jan"), false});
  window->FormulWindowmenu_SaveAsClick();
  ASSERT_TRUE(QFileInfo::exists(InDocs(QStringLiteral("Jan.VAXO2018NG"))));
  // Compared as QDir objects, so a trailing slash on either path makes no difference.
  EXPECT_EQ(QDir(TFrame_FormulWindow::DataFilesFolder()), QDir(docs));
}

}  // namespace
}  // namespace app::main_window_test
