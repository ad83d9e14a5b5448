// Saving from the main window: its own dialog, the documents folder, the
// name rules, the overwrite question, renaming and the copy.
#include <QFile>
#include <QFileInfo>

#include "main_window_fixture.h"

namespace app::main_window_test {
namespace {

using TPitSaveTest = MainWindowTest;

// Each dialog is scripted: answers feeds it in order and asked records how it was opened. One
// answer is queued for two saves, so the second must manage without one.
TEST_F(TPitSaveTest, FirstSaveAsksWithTheDefaultNameLaterSavesDoNot) {
  TFormulData* pit = LoadPit37();
  ASSERT_NE(pit, nullptr);
  answers.push_back({QStringLiteral("Jan"), false});
  window->FormulWindowmenu_SaveClick();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].defaultName, window->DefaultName());
  EXPECT_TRUE(asked[0].defaultName.startsWith(pit->GetShortCaption(true)));
  EXPECT_FALSE(asked[0].showChoice);
  const QString file = InDocs(QStringLiteral("Jan.VAXO2018NG"));
  EXPECT_TRUE(QFileInfo(file).isFile());
  EXPECT_EQ(DataFileName(), file);
  // The file enters the history.
  EXPECT_EQ(GetApliParams()->GetHistoryItem(0), file);

  // The first save stored Jan.VAXO2018NG as the data file name, so this one writes there directly
  // and asked stays at 1.
  window->FormulWindowmenu_SaveClick();
  EXPECT_EQ(asked.size(), 1u);
}

TEST_F(TPitSaveTest, ForbiddenCharactersOfATypedNameBecomeUnderscores) {
  ASSERT_NE(LoadPit37(), nullptr);
  // Both the colon and the slash are replaced, so the slash cannot turn the name into a path to a
  // subfolder a:b.
  answers.push_back({QStringLiteral("a:b/c"), false});
  window->FormulWindowmenu_SaveClick();
  EXPECT_TRUE(QFileInfo(InDocs(QStringLiteral("a_b_c.VAXO2018NG"))).isFile());
  // Each forbidden character gives one underscore: seven go in and seven come out, and the length
  // stays the same. The vertical bar is not among them; the next test relies on that.
  EXPECT_EQ(CleanSaveName(QStringLiteral("'x\"y:z?a*b\\c/d")), QStringLiteral("_x_y_z_a_b_c_d"));
}

TEST_F(TPitSaveTest, AnInvalidNameIsReportedAndAskedAgain) {
  ASSERT_NE(LoadPit37(), nullptr);
  // The bar passes the cleaning unchanged, so the name gets as far as the validity check. That
  // check reports it and opens the dialog again, which then takes the second answer.
  answers.push_back({QStringLiteral("x|y"), false});
  answers.push_back({QStringLiteral("xy"), false});
  window->FormulWindowmenu_SaveClick();
  ASSERT_EQ(asked.size(), 2u);
  ASSERT_FALSE(dialogs_->ShownBoxes().empty());
  const auto& box = dialogs_->ShownBoxes().front();
  EXPECT_EQ(box.caption, QStringLiteral("UWAGA !"));
  EXPECT_EQ(box.text, QStringLiteral("Nazwa pliku: \n") + InDocs(QStringLiteral("x|y.VAXO2018NG")) +
                          QStringLiteral("\n jest nieprawidłowa. Proszę poprawić"));
  EXPECT_FALSE(QFileInfo::exists(InDocs(QStringLiteral("x|y.VAXO2018NG"))));
  EXPECT_TRUE(QFileInfo(InDocs(QStringLiteral("xy.VAXO2018NG"))).isFile());
}

TEST_F(TPitSaveTest, SaveAsOntoAnExistingFileNoAsksAgainCancelSavesNothing) {
  ASSERT_NE(LoadPit37(), nullptr);
  const QString other = InDocs(QStringLiteral("Anna.VAXO2018NG"));
  {
    // The inner scope closes the file, so "keep" is on the disk before the window looks for the
    // name.
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep");
  }
  answers.push_back({QStringLiteral("Anna"), false});
  answers.push_back({QStringLiteral("Anna"), false});
  // No leads back to the dialog, which takes the second "Anna" and meets the same question; Cancel
  // then ends the whole save. That makes two dialogs and two boxes.
  dialogs_->Answer(IDNO);
  dialogs_->Answer(IDCANCEL);
  window->FormulWindowmenu_SaveAsClick();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_TRUE(asked[0].showChoice);
  // The dialog comes again with the name just entered.
  EXPECT_EQ(asked[1].defaultName, QStringLiteral("Anna"));
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 2u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral("Plik danych o nazwie: \n") + other +
                QStringLiteral("\njest już na dysku.\n\nCzy nadpisać ?"));
  // The second button is the default, so a hasty Enter does not choose the first one and overwrite
  // the file.
  EXPECT_TRUE(dialogs_->ShownBoxes()[0].flags & MB_DEFBUTTON2);
  QFile f(other);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The content is compared because the file would exist after an overwrite too.
  EXPECT_EQ(f.readAll(), QByteArray("keep"));
  // The set had no file before, and a cancelled save must not leave it with the name typed on the
  // way. The save-as mark has to be cleared as well.
  EXPECT_TRUE(DataFileName().isEmpty());
  EXPECT_FALSE(Frame().DocumentFile().IsSaveAs);
}

TEST_F(TPitSaveTest, RenamingDeletesTheOldFileOnlyAfterTheNewOneIsWritten) {
  ASSERT_NE(LoadPit37(), nullptr);
  answers.push_back({QStringLiteral("Stary"), false});
  window->FormulWindowmenu_SaveClick();
  const QString old = InDocs(QStringLiteral("Stary.VAXO2018NG"));
  ASSERT_TRUE(QFileInfo(old).isFile());

  // The true in the answer makes this a rename: without it the old file would stay beside the new
  // one. Afterwards the set's own file name must point to Nowy.
  answers.push_back({QStringLiteral("Nowy"), true});
  window->FormulWindowmenu_SaveAsClick();
  EXPECT_FALSE(QFileInfo::exists(old));
  EXPECT_TRUE(QFileInfo(InDocs(QStringLiteral("Nowy.VAXO2018NG"))).isFile());
  EXPECT_EQ(DataFileName(), InDocs(QStringLiteral("Nowy.VAXO2018NG")));
}

TEST_F(TPitSaveTest, RenamingToTheSameNameKeepsTheFile) {
  ASSERT_NE(LoadPit37(), nullptr);
  answers.push_back({QStringLiteral("Jan"), false});
  window->FormulWindowmenu_SaveClick();
  const QString file = InDocs(QStringLiteral("Jan.VAXO2018NG"));
  // Old and new name are the same file here. Deleting the old one after writing would destroy the
  // return just saved, so the deletion must be left out.
  answers.push_back({QStringLiteral("Jan"), true});
  dialogs_->Answer(IDYES);
  window->FormulWindowmenu_SaveAsClick();
  EXPECT_TRUE(QFileInfo(file).isFile());
  EXPECT_EQ(DataFileName(), file);
}

TEST_F(TPitSaveTest, CancelInTheDialogKeepsTheSetsName) {
  ASSERT_NE(LoadPit37(), nullptr);
  // With no answer queued the dialog counts as cancelled. That asked holds one entry shows it did
  // open, so nothing was saved without a question.
  window->FormulWindowmenu_SaveClick();
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_TRUE(DataFileName().isEmpty());
  EXPECT_TRUE(QDir(docs).entryList(QDir::Files).isEmpty());
}

TEST_F(TPitSaveTest, ACopyRefusesTheSetsOwnNameAndLeavesTheSetItsFile) {
  ASSERT_NE(LoadPit37(), nullptr);
  answers.push_back({QStringLiteral("Jan"), false});
  window->FormulWindowmenu_SaveClick();
  const QString own = InDocs(QStringLiteral("Jan.VAXO2018NG"));

  // The first answer is the set's own file and is refused; the second is accepted, so SaveCopy
  // still ends with true.
  answers.push_back({QStringLiteral("Jan"), false});
  answers.push_back({QStringLiteral("Jan kopia"), false});
  EXPECT_TRUE(window->SaveCopy());
  // Jan.VAXO2018NG exists, yet only the refusal appears: the check for the own name comes before
  // any overwrite question.
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral("Kopia nie może mieć nazwy pliku otwartego zeznania."));
  EXPECT_TRUE(QFileInfo(InDocs(QStringLiteral("Jan kopia.VAXO2018NG"))).isFile());
  EXPECT_EQ(DataFileName(), own);
  // The copy is none of the set's files: it stays out of the history.
  EXPECT_EQ(GetApliParams()->GetHistoryItem(0), own);
}

TEST_F(TPitSaveTest, ACopyOntoAnExistingFileAsksFirst) {
  ASSERT_NE(LoadPit37(), nullptr);
  const QString other = InDocs(QStringLiteral("Inny.VAXO2018NG"));
  {
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep");
  }
  answers.push_back({QStringLiteral("Inny"), false});
  dialogs_->Answer(IDCANCEL);
  // A cancelled overwrite question makes SaveCopy return false, and the other file keeps its
  // content.
  EXPECT_FALSE(window->SaveCopy());
  QFile f(other);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("keep"));
}

// Captions are joined with "; ", and each person follows after ", " as first name and surname. The
// digit before the @ tells which person a value belongs to. Parts that are absent leave no
// separator behind, so a lone surname gives just "Kowalski".
TEST(TDefaultDocumentName, CaptionsThenTheNamesOfBothPersons) {
  EXPECT_EQ(
      DefaultDocumentName({QStringLiteral("PIT-37"), QStringLiteral("PIT-36")},
                          {QStringLiteral("1@imie1=Jan"), QStringLiteral("1@nazwisko=Kowalski"),
                           QStringLiteral("2@imie1=Anna"), QStringLiteral("2@nazwisko=Nowak")}),
      QStringLiteral("PIT-37; PIT-36, Jan Kowalski, Anna Nowak"));
  EXPECT_EQ(DefaultDocumentName({}, {QStringLiteral("1@nazwisko=Kowalski")}),
            QStringLiteral("Kowalski"));
  EXPECT_EQ(DefaultDocumentName({QStringLiteral("PIT-37")}, {}), QStringLiteral("PIT-37"));
}

}  // namespace
}  // namespace app::main_window_test
