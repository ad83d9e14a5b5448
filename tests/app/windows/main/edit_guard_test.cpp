// A sent return asks before its first edit and offers a copy.
#include <QFile>
#include <QInputDialog>

#include "app/document/fields/formul_field.h"
#include "main_window_fixture.h"

namespace app::main_window_test {
namespace {

// Drives the main window's edit check on a PIT-37 whose reference-number field is filled. SetUp
// marks one field as the reference number, picks another as the one being edited, and registers a
// file name for the open return. Each test then queues its answers on the scripted dialogs, calls
// Edit(), and checks the verdict, the boxes shown and the resulting file name. Answers have to be
// queued before the Edit() that consumes them.
class TEditGuardTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    pit = LoadPit37();
    ASSERT_NE(pit, nullptr);
    QStringList names;
    std::vector<TFormulField*> fields;
    pit->GetFieldList(names, fields);
    // Two fields are needed because the edited one must not be the one that holds the reference
    // number.
    ASSERT_GE(fields.size(), 2u);
    reference = fields[0];
    edited = fields[1];
    // The link section and symbols, together with a non-empty value, make this ordinary field
    // count as the sent return's reference number.
    reference->SetLinkSection(QStringLiteral("EDEKLARACJE"));
    reference->SetLinkSymbols(QStringLiteral("X,NRREF"));
    reference->SetValue(QStringLiteral("ABC123"));
    file = InDocs(QStringLiteral("Jan.VAXO2018NG"));
    Frame().FormulData1().SetClipboard(QStringLiteral("DataFileName"), file);
  }
  bool Edit() {
    // Starts as true, so an edit the handler does not object to is allowed.
    bool can = true;
    Frame().OnCanEditField(Frame(), edited, can);
    return can;
  }
  TFormulData* pit = nullptr;
  TFormulField* reference = nullptr;
  TFormulField* edited = nullptr;
  QString file;
};

TEST_F(TEditGuardTest, NoLetsEveryLaterEditPassWithoutAsking) {
  dialogs_->Answer(IDNO);
  EXPECT_TRUE(Edit());
  // No second answer is queued: the first "No" has to hold for this edit too.
  EXPECT_TRUE(Edit());
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("UWAGA!"));
  EXPECT_TRUE(dialogs_->ShownBoxes()[0].text.contains(
      QStringLiteral("posiada numer referencyjny e-Deklaracji.")));
}

TEST_F(TEditGuardTest, CancelRefusesAndAsksAgain) {
  dialogs_->Answer(IDCANCEL);
  dialogs_->Answer(IDCANCEL);
  EXPECT_FALSE(Edit());
  EXPECT_FALSE(Edit());
  EXPECT_EQ(dialogs_->ShownBoxes().size(), 2u);
}

TEST_F(TEditGuardTest, YesWithACancelledPromptBlocksWithoutAsking) {
  dialogs_->Answer(IDYES);
  dialogs_->AnswerDialog([](QDialog&) { return int(QDialog::Rejected); });
  EXPECT_FALSE(Edit());
  // Backing out of the name prompt is remembered as a refusal, unlike Cancel in the question
  // itself, which asks again.
  EXPECT_FALSE(Edit());
  EXPECT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(DataFileName(), file);
}

TEST_F(TEditGuardTest, YesMakesACopyWithoutTheSendingData) {
  {
    // Opening for writing creates an empty file, so "Jan korekta" is taken and the proposal has to
    // move on to "Jan korekta2".
    QFile taken(InDocs(QStringLiteral("Jan korekta.VAXO2018NG")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
  }
  dialogs_->Answer(IDYES);
  QString proposed;
  dialogs_->AnswerDialog([&](QDialog& d) {
    auto& prompt = static_cast<QInputDialog&>(d);
    EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Utwórz kopię"));
    EXPECT_EQ(prompt.labelText(), QStringLiteral("Nowa nazwa"));
    proposed = prompt.textValue();
    return int(QDialog::Accepted);
  });
  EXPECT_TRUE(Edit());
  EXPECT_EQ(proposed, QStringLiteral("Jan korekta2"));
  EXPECT_EQ(DataFileName(), InDocs(QStringLiteral("Jan korekta2.VAXO2018NG")));
  // The copy drops the reference number, so the next edit finds nothing to guard and shows no box.
  EXPECT_TRUE(reference->ValueVisible().isEmpty());
  EXPECT_TRUE(Edit());
  EXPECT_EQ(dialogs_->ShownBoxes().size(), 1u);
}

// Types `name` into the next copy prompt and accepts it.
void NameTheCopy(TScriptedDialogService& dialogs, const QString& name) {
  // The name is captured by value because the prompt runs later, after this function has returned.
  dialogs.AnswerDialog([name](QDialog& d) {
    static_cast<QInputDialog&>(d).setTextValue(name);
    return int(QDialog::Accepted);
  });
}

TEST_F(TEditGuardTest, TheCopyMayNotTakeTheSentFilesName) {
  {
    QFile sent(file);
    ASSERT_TRUE(sent.open(QIODevice::WriteOnly));
    sent.write("wysłane");
  }
  dialogs_->Answer(IDYES);
  // "Jan" plus the extension is the open return's own file, so it is refused and the prompt comes
  // back for the second name.
  NameTheCopy(*dialogs_, QStringLiteral("Jan"));
  NameTheCopy(*dialogs_, QStringLiteral("Jan kopia"));
  EXPECT_TRUE(Edit());
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 2u);
  EXPECT_EQ(dialogs_->ShownBoxes()[1].text,
            QStringLiteral("Kopia nie może mieć nazwy pliku otwartego zeznania."));
  EXPECT_EQ(dialogs_->UnusedDialogAnswers(), 0u);
  EXPECT_EQ(DataFileName(), InDocs(QStringLiteral("Jan kopia.VAXO2018NG")));
}

TEST_F(TEditGuardTest, AnotherSavedReturnIsOverwrittenOnlyWhenTheUserSaysSo) {
  const QString other = InDocs(QStringLiteral("Ola Żak.VAXO2018NG"));
  {
    QFile taken(other);
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
  }
  dialogs_->Answer(IDYES);  // make a copy
  NameTheCopy(*dialogs_, QStringLiteral("Ola Żak"));
  dialogs_->Answer(IDNO);  // not over Ola's return: another name
  NameTheCopy(*dialogs_, QStringLiteral("Ola Żak"));
  dialogs_->Answer(IDYES);  // now over it
  EXPECT_TRUE(Edit());
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 3u);
  // Box 0 is the offer of a copy; 1 and 2 are the overwrite questions, one for each time the taken
  // name was entered.
  for (int i : {1, 2})
    EXPECT_TRUE(dialogs_->ShownBoxes()[i].text.contains(QStringLiteral("Czy nadpisać ?")))
        << dialogs_->ShownBoxes()[i].text.toStdString();
  EXPECT_EQ(DataFileName(), other);
}

TEST_F(TEditGuardTest, CancelAtTheOverwriteQuestionLeavesTheSentReturnAndAsksAgain) {
  const QString other = InDocs(QStringLiteral("Ola Żak.VAXO2018NG"));
  {
    QFile taken(other);
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
  }
  dialogs_->Answer(IDYES);
  NameTheCopy(*dialogs_, QStringLiteral("Ola Żak"));
  dialogs_->Answer(IDCANCEL);
  EXPECT_FALSE(Edit());
  EXPECT_EQ(DataFileName(), file);
  EXPECT_EQ(reference->ValueVisible(), QStringLiteral("ABC123"));
  // The cancelled attempt settled nothing, so the question returns and "No" now lets the edit
  // through.
  dialogs_->Answer(IDNO);
  EXPECT_TRUE(Edit());
}

TEST_F(TEditGuardTest, AReturnWithoutAReferenceNumberIsNotGuarded) {
  // The link stays in place; the empty value alone switches the guard off.
  reference->SetValue(QString());
  EXPECT_TRUE(Edit());
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
}

}  // namespace
}  // namespace app::main_window_test
