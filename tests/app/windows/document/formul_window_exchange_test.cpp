// The document window's exchange: a set copied to the clipboard and pasted
// into a new window, the data of one form copied and pasted, the refusals
// of texts that do not fit, and the set mailed as a document file through
// a stand-in mail service, the open set left as it was.
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMap>

#include "app/controls/dialogs/paste_data_dialog.h"
#include "app/framework/util/system/folders.h"
#include "app/framework/util/system/mail_service.h"
#include "app/framework/util/system/private_temp_folder.h"
#include "app/windows/document/undo_history.h"
#include "formul_window_fixture.h"

namespace app {
namespace formul_window_test {
namespace {

int Shown(const TScriptedDialogService& dialogs, const QString& text, const QString& caption) {
  int n = 0;
  for (const auto& box : dialogs.ShownBoxes())
    if (box.text == text && box.caption == caption) ++n;
  return n;
}

QString FieldText(TFormulData* d, const char* symbol) {
  TFormulField* f = d->GetField_(QString::fromLatin1(symbol), QString());
  EXPECT_NE(f, nullptr) << symbol;
  return f ? f->ValueText() : QString();
}

// Records each message and what its attachments held when it was sent.
class TRecordingMail : public TMailService {
 public:
  explicit TRecordingMail(QString copyTo) : copyTo_(std::move(copyTo)) {}
  bool Send(const TMailMessage& message) override {
    sent.push_back(message);
    for (const QString& a : message.attachments) {
      existed.push_back(QFile::exists(a));
      folders.push_back(QFileInfo(a).absolutePath());
      folderPermissions.push_back(QFileInfo(QFileInfo(a).absolutePath()).permissions());
      QFile::remove(copyTo_);
      copied = QFile::copy(a, copyTo_);
    }
    return true;
  }
  std::vector<TMailMessage> sent;
  std::vector<bool> existed;
  QStringList folders;
  std::vector<QFile::Permissions> folderPermissions;
  bool copied = false;

 private:
  QString copyTo_;
};

class FormulWindowExchangeTest : public FormulWindowFileTest {
 protected:
  void TearDown() override {
    QApplication::clipboard()->clear();
    FormulWindowFileTest::TearDown();
  }
  QStringList ClipLines() const {
    return QApplication::clipboard()->text().split(QStringLiteral("\r\n"));
  }
};

TEST_F(FormulWindowExchangeTest, ASetCopiedToTheClipboardIsPastedIntoANewWindowWhole) {
  MakeReturn();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(frame->Modified());
  Click(QStringLiteral("Do schowka"));
  EXPECT_EQ(Shown(*dialogs_, QStringLiteral("Export do schowka został wykonany!"),
                  QStringLiteral("Informacja")),
            1);
  const QStringList lines = ClipLines();
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[0], QStringLiteral("VAXO2018NG_2_0"));
  EXPECT_EQ(lines[1], QStringLiteral("[BEGINDATA]"));
  EXPECT_EQ(lines.count(QStringLiteral("[BEGINDATA]")), 3);  // three forms
  // A copy on the clipboard is no save: the set is still to be saved.
  EXPECT_TRUE(frame->Modified());
  EXPECT_FALSE(frame->SavetoClip);

  NewWindow();
  Click(QStringLiteral("Ze schowka"));
  ASSERT_EQ(frame->Formuls().size(), 3u);
  TFormulData* pit = BySymbol("PIT37_25");
  TFormulData* pito = BySymbol("PITO_23");
  TFormulData* pitd = BySymbol("PITD_27");
  ASSERT_TRUE(pit && pito && pitd);
  EXPECT_EQ(FieldText(pito, "5"), QStringLiteral("KOWALSKI"));
  EXPECT_EQ(FieldText(pito, "6"), QStringLiteral("JAN"));
  EXPECT_EQ(Value(pitd, "10"), Zl(1000));
  ExpectReturnResults(pit);
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
}

TEST_F(FormulWindowExchangeTest, TextsNotMadeByThisProgramAreRefused) {
  TFormulData* pit =
      frame->LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr, false, true, true);
  ASSERT_NE(pit, nullptr);
  Drive();
  QApplication::clipboard()->setText(QString());
  frame->menu_ImportClipboardClick();
  EXPECT_EQ(Shown(*dialogs_, QStringLiteral("Nie ma danych w schowku!"), QStringLiteral("UWAGA!")),
            1);
  QApplication::clipboard()->setText(QStringLiteral("35=1000\r\n36=2"));
  frame->menu_ImportClipboardClick();
  EXPECT_EQ(
      Shown(*dialogs_, QStringLiteral("Dane w schowku nie są przeznaczone dla tego programu!"),
            QStringLiteral("UWAGA!")),
      1);
  // The same plain text pasted into a form.
  Click(QStringLiteral("Wklej dane"));
  EXPECT_EQ(
      Shown(*dialogs_, QStringLiteral("Dane w schowku nie mają formatu danych dla formularzy"),
            QStringLiteral("Wklej ze schowka...")),
      1);
  // A whole set pasted into a form: the hint to import it.
  QApplication::clipboard()->setText(
      QStringLiteral("VAXO2018NG_2_0\r\n[BEGINDATA]\r\n[Files]\r\n[ENDDATA]\r\n"));
  Click(QStringLiteral("Wklej dane"));
  EXPECT_EQ(Shown(*dialogs_,
                  QStringLiteral("Dane w schowku mają format do importu formularzy. \nJeśli "
                                 "chcesz importować formularze wybierz \"Pliki / Importuj\"."),
                  QStringLiteral("Wklej ze schowka...")),
            1);
  EXPECT_TRUE(dialogs_->ShownDialogs().empty());
  EXPECT_EQ(frame->Formuls().size(), 1u);
  EXPECT_EQ(frame->Formuls().front(), pit);
}

TEST_F(FormulWindowExchangeTest, TheDataOfOneFormIsCopiedIntoTheSameFormOfAnotherWindow) {
  TFormulData* pit =
      frame->LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr, false, true, true);
  ASSERT_NE(pit, nullptr);
  Type(pit, "35", Zl(60000));
  Type(pit, "1036", Zl(1335));
  Type(pit, "39", Zl(4800));
  ASSERT_TRUE(frame->GoFormulWindow(pit));
  Drive();
  Click(QStringLiteral("Kopiuj dane"));
  QStringList source = ClipLines();
  ASSERT_FALSE(source.isEmpty());
  EXPECT_EQ(source[0], QStringLiteral("[FormulData]"));
  source.removeAll(QString());

  NewWindow();
  TFormulData* other =
      frame->LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr, false, true, true);
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(frame->GoFormulWindow(other));
  Drive();
  dialogs_->AnswerDialog([](QDialog& d) {
    auto& paste = dynamic_cast<TForm_PasteData&>(d);
    paste.lb_Text->selectAll();
    return static_cast<int>(QDialog::Accepted);
  });
  Click(QStringLiteral("Wklej dane"));
  EXPECT_EQ(dialogs_->ShownDialogs(), std::vector<QString>{QStringLiteral("Wklej dane")});
  // The typed employment figures came over and were calculated with:
  // 60 000,00 − 1 335,00 = 58 665,00.
  EXPECT_EQ(Value(other, "35"), Zl(60000));
  EXPECT_EQ(Value(other, "37"), Zl(58665));
  // Every position whose printed number names it alone came over as it
  // was, the results worked out alike from the same figures.
  QStringList copy;
  other->DataSave(&copy, true, false, true, false);
  QMap<QString, int> uses;
  for (const QString& l : source) ++uses[l.section(u'=', 0, 0)];
  int compared = 0;
  for (const QString& l : source) {
    if (uses[l.section(u'=', 0, 0)] != 1 || l.startsWith(u'[')) continue;
    ++compared;
    EXPECT_TRUE(copy.contains(l)) << l.toStdString();
  }
  EXPECT_GT(compared, 50);
}

TEST_F(FormulWindowExchangeTest, LinesWithoutFieldNumbersFillThePositionsFromTheChosenOne) {
  TFormulData* pit =
      frame->LoadProject(QString(), QStringLiteral("PIT37_25.PXDEF"), nullptr, false, true, true);
  ASSERT_NE(pit, nullptr);
  ASSERT_TRUE(frame->GoFormulWindow(pit));
  Drive();
  QStringList names;
  std::vector<TFormulField*> fields;
  pit->GetFieldList(names, fields);
  // Three text positions in a row of the list, each named by its number
  // alone.
  auto fits = [&](int i) {
    return names.count(names[i]) == 1 && fields[static_cast<std::size_t>(i)]->DataType() == dt_Text;
  };
  int start = -1;
  for (int i = 0; i + 2 < names.size() && start < 0; ++i)
    if (fits(i) && fits(i + 1) && fits(i + 2)) start = i;
  ASSERT_GE(start, 0);
  const auto s = static_cast<std::size_t>(start);
  QApplication::clipboard()->setText(
      QStringLiteral("[FormulData]\r\na=NOWAK\r\nb=ANNA\r\nbez znaku równości"));
  dialogs_->AnswerDialog([&](QDialog& d) {
    auto& paste = dynamic_cast<TForm_PasteData&>(d);
    paste.SetNoNum(true);
    paste.lb_Field->setCurrentIndex(start);
    for (int i = 1; i < paste.lb_Text->count(); ++i) paste.lb_Text->item(i)->setSelected(true);
    return static_cast<int>(QDialog::Accepted);
  });
  fields[s + 2]->SetValue(QStringLiteral("X"));
  const int history = frame->UndoList().Count();
  Click(QStringLiteral("Wklej dane"));
  EXPECT_EQ(fields[s]->ValueText(), QStringLiteral("NOWAK"));
  EXPECT_EQ(fields[s + 1]->ValueText(), QStringLiteral("ANNA"));
  // A line without "=" gives its position an empty value.
  EXPECT_EQ(fields[s + 2]->ValueText(), QString());

  // The paste is one step of the history, named after its command.
  Drive();
  EXPECT_EQ(frame->UndoList().Count(), history + 1);
  QAction* undo = nullptr;
  for (QAction* a : frame->findChildren<QAction*>())
    if (a->objectName() == QStringLiteral("Cofnij dane")) undo = a;
  ASSERT_NE(undo, nullptr);
  EXPECT_EQ(undo->text(), QStringLiteral("Cofnij Wklej dane"));
}

TEST_F(FormulWindowExchangeTest, MailingTheSetLeavesItAsItWasAndNoFileBehind) {
  MakeReturn();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(frame->Modified());
  const QString copy = dir_.filePath(QStringLiteral("received.VAXO2018NG"));
  auto mail = std::make_unique<TRecordingMail>(copy);
  TRecordingMail* sent = mail.get();
  auto previous = SetMailService(std::move(mail));
  QStringList afterSave;
  frame->OnAfterSave = [&](TFrame_FormulWindow& w) {
    afterSave << w.FormulData1().GetClipboard(QStringLiteral("dowysylki")).toString();
  };

  frame->m_mailWithDataClick();
  const auto recorded = SetMailService(std::move(previous));
  ASSERT_EQ(sent->sent.size(), 1u);
  const TMailMessage& m = sent->sent.front();
  EXPECT_TRUE(m.recipient_address.isEmpty());
  EXPECT_EQ(m.subject, QStringLiteral("Formularz(e)"));
  EXPECT_TRUE(m.body.startsWith(QStringLiteral(
      "To jest list zawierający plik z danymi formularza, który może być otwarty przy pomocy "
      "programu \"")));
  EXPECT_TRUE(m.show_dialog);
  ASSERT_EQ(m.attachments.size(), 1);
  const QString attached = m.attachments.front();
  // Named after the forms of the never-saved set.
  EXPECT_EQ(QFileInfo(attached).suffix(), QStringLiteral("VAXO2018NG"));
  EXPECT_EQ(QFileInfo(attached).completeBaseName(),
            CleanTempFileName(QFileInfo(frame->MakeFileName()).completeBaseName()));
  EXPECT_TRUE(sent->existed.front());
  // A private folder of the program under the temporary folder.
  EXPECT_EQ(IncludeTrailingBackslashEx(QFileInfo(sent->folders.front()).absolutePath()),
            GetTempDir());
  EXPECT_EQ(
      sent->folderPermissions.front() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                         QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
      QFile::Permissions());
  // Nothing left behind.
  EXPECT_FALSE(QFile::exists(attached));
  EXPECT_FALSE(QFileInfo::exists(sent->folders.front()));
  // The set is as it was: still modified, still without a file, and the
  // save was marked as the mail's copy, which the catalogue leaves out.
  EXPECT_TRUE(frame->Modified());
  for (TFormulData* f : frame->Formuls())
    EXPECT_TRUE(f->Changed()) << f->ProjectSymbol().toStdString();
  EXPECT_TRUE(DataFileName().isEmpty());
  EXPECT_TRUE(frame->FormulData1().GetClipboard(QStringLiteral("dowysylki")).toString().isEmpty());
  EXPECT_EQ(afterSave, QStringList{QStringLiteral("1")});

  // The recipient opens the attached file with the whole return.
  ASSERT_TRUE(sent->copied);
  frame->OnAfterSave = nullptr;
  NewWindow();
  ASSERT_TRUE(frame->OpenDoc(copy, true, nullptr, true, true, false, false));
  ExpectReturnResults(BySymbol("PIT37_25"));
  EXPECT_EQ(FieldText(BySymbol("PITO_23"), "5"), QStringLiteral("KOWALSKI"));
}

TEST_F(FormulWindowExchangeTest, AMailOfASavedSetCarriesItsFileNameAndLeavesTheFileAlone) {
  QString file;
  TFormulData* pit = SavedPit37(QStringLiteral("Kowalski, Jan.VAXO2018NG"), Zl(1000), &file);
  ASSERT_NE(pit, nullptr);
  const QByteArray before = [&] {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  Type(pit, "35", Zl(2000));
  auto mail = std::make_unique<TRecordingMail>(dir_.filePath(QStringLiteral("r.VAXO2018NG")));
  TRecordingMail* sent = mail.get();
  auto previous = SetMailService(std::move(mail));
  frame->m_mailWithDataClick();
  const auto recorded = SetMailService(std::move(previous));
  ASSERT_EQ(sent->sent.size(), 1u);
  ASSERT_EQ(sent->sent.front().attachments.size(), 1);
  EXPECT_EQ(QFileInfo(sent->sent.front().attachments.front()).fileName(),
            QStringLiteral("Kowalski, Jan.VAXO2018NG"));
  EXPECT_EQ(DataFileName(), file);
  EXPECT_TRUE(frame->Modified());
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), before);
}

}  // namespace
}  // namespace formul_window_test
}  // namespace app
