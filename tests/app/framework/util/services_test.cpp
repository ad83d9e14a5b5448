// Message boxes, the busy cursor, the shell and mail services, as the
// program uses them without a screen (QT_QPA_PLATFORM=offscreen).
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/dialogs/message_boxes.h"
#include "app/framework/util/dialogs/wait_cursor.h"
#include "app/framework/util/dialogs/window_routines.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/system/mail_service.h"
#include "app/framework/util/system/shell.h"
#include "support/qt_text.h"

namespace app {
namespace {

using testing::Q;

// A question shares its caption with a warning, and a box without an icon gets an empty one. The
// scripted service records each box instead of showing it, so the last entry belongs to the call
// just made.
TEST(MessageBoxTest, CaptionsFollowTheIcon) {
  TScopedScriptedDialogs dialogs;
  const struct {
    unsigned flags;
    const char* caption;
  } cases[] = {{MB_ICONINFORMATION, "Informacja"},
               {MB_ICONERROR, "Błąd !"},
               {MB_ICONWARNING, "Uwaga !"},
               {MB_ICONQUESTION | MB_YESNO, "Uwaga !"},
               {MB_OK, ""}};
  for (const auto& c : cases) {
    MsgBox(Q("tekst"), c.flags);
    ASSERT_FALSE(dialogs->ShownBoxes().empty());
    EXPECT_EQ(dialogs->ShownBoxes().back().caption, Q(c.caption)) << c.flags;
    EXPECT_EQ(dialogs->ShownBoxes().back().flags, c.flags);
  }
  ShowErrorBox(Q("Brak połączenia"));
  EXPECT_EQ(dialogs->ShownBoxes().back().caption, Q("Uwaga!"));
  // Masked, because the flags also carry bits for buttons and other options.
  EXPECT_EQ(dialogs->ShownBoxes().back().flags & MB_ICONMASK, MB_ICONERROR);
  EXPECT_FALSE(dialogs->ShownBoxes().back().had_owner);
  // InfoBox takes its caption from the application's display name, so the name has to be set
  // before the call.
  QApplication::setApplicationDisplayName(Q("Vaxo2018NG"));
  InfoBox(Q("Gotowe"));
  EXPECT_EQ(dialogs->ShownBoxes().back().caption, Q("Vaxo2018NG"));
}

// The scripted answer is used up by the first box. After that the default button decides: Yes as
// the first of three, Cancel as the third, and Cancel again as the second of Retry and Cancel.
TEST(MessageBoxTest, ScriptedAnswersThenTheDefaultButton) {
  TScopedScriptedDialogs dialogs;
  dialogs->Answer(IDNO);
  EXPECT_EQ(MsgBox(Q("Zapisać?"), MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(MsgBox(Q("Zapisać?"), MB_YESNOCANCEL | MB_ICONQUESTION), IDYES);
  EXPECT_EQ(MsgBox(Q("Zapisać?"), MB_YESNOCANCEL | MB_DEFBUTTON3), IDCANCEL);
  EXPECT_EQ(MsgBox(Q("Ponowić?"), MB_RETRYCANCEL | MB_DEFBUTTON2), IDCANCEL);
  // Abort, Retry, Ignore: the second button is Retry.
  EXPECT_EQ(DefaultAnswer(MB_ABORTRETRYIGNORE | MB_DEFBUTTON2), IDRETRY);
  EXPECT_EQ(dialogs->UnusedAnswers(), 0u);
}

TEST(MessageBoxTest, AppMessageBoxFallsBackToTheLastActiveWindow) {
  TScopedScriptedDialogs dialogs;
  QWidget window;
  SetLastActiveFormHandle(&window);
  AppMessageBox(Q("x"), Q("c"), MB_OK);
  ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs->ShownBoxes()[0].owner.data(), &window);
  // The handle is process-wide and window is a local, so it is cleared before the widget goes
  // away. The same step sets up the second case, a box without any owner.
  SetLastActiveFormHandle(nullptr);
  AppMessageBox(Q("x"), Q("c"), MB_OK);
  EXPECT_FALSE(dialogs->ShownBoxes()[1].had_owner);
}

TEST(MessageBoxTest, TheScreenServiceShowsPolishButtons) {
  // The real message box, answered by a click from a timer.
  TQtDialogService service;
  QStringList captions;
  // MessageBox blocks until it is answered. The timer is queued beforehand and fires inside the
  // box's own event loop, when the box is the active modal widget. Capturing captions by reference
  // works because the call returns after the click.
  QTimer::singleShot(0, [&captions] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    // The captions are gathered in a loop of their own, because the click in the next one closes
    // the box.
    for (QAbstractButton* b : box->buttons()) captions << b->text();
    for (QAbstractButton* b : box->buttons())
      if (b->text() == QString::fromUtf8("Nie")) b->click();
  });
  const int answer = service.MessageBox(nullptr, Q("Zapisać zmiany?"), Q("Uwaga !"),
                                        MB_YESNOCANCEL | MB_ICONQUESTION);
  EXPECT_EQ(answer, IDNO);
  // The order of buttons depends on the platform style, so it is taken out of the comparison.
  captions.sort();
  EXPECT_EQ(captions, (QStringList{Q("Anuluj"), Q("Nie"), Q("Tak")}));
}

// The depth goes 1, 2, 1, 0, while the override cursor is set at the first begin and removed at
// the last end. An end without a begin must not push the depth below zero, or the next begin would
// not count from 0.
TEST(WaitCursorTest, NestedPairsShowOneBusyPeriod) {
  ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EndWaitCursor();  // without a begin: nothing
  EXPECT_EQ(WaitCursorDepth(), 0);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  BeginWaitCursor();
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  {
    TWaitCursor inner;
    EXPECT_EQ(WaitCursorDepth(), 2);
  }
  // The inner object has gone out of scope and lowered the depth to 1, so the outer period still
  // holds the cursor.
  EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
  EndWaitCursor();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(WaitCursorDepth(), 0);
}

// Puts a scripted shell service in place for each test and gives the earlier one back afterwards.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto service = std::make_unique<TScriptedShellService>();
    // The raw pointer is taken before ownership moves to SetShellService. It stays usable until
    // TearDown, where the scripted service is returned and destroyed as a temporary.
    shell_ = service.get();
    previous_ = SetShellService(std::move(service));
  }
  void TearDown() override { SetShellService(std::move(previous_)); }
  TScriptedShellService* shell_ = nullptr;
  std::unique_ptr<TShellService> previous_;
};

TEST_F(ShellTest, MailToAddressesAreBuiltAndOpened) {
  EXPECT_TRUE(OpenMailTo(Q("pomoc@orvex.pl")));
  // Blanks become %20 and a CR LF pair becomes a single %0A, while letters such as ł and ą and the
  // slashes of the attachment path stay as they are.
  EXPECT_TRUE(OpenMailTo(Q("pomoc@orvex.pl"), Q("Błąd importu"), Q("Linia 1\r\nLinia 2"),
                         Q("/tmp/raport.htm")));
  // An empty subject is left out altogether, so the body takes the leading question mark instead
  // of an ampersand.
  EXPECT_TRUE(OpenMailTo(Q("a@b.pl"), QString(), Q("treść")));
  ASSERT_EQ(shell_->calls.size(), 3u);
  EXPECT_EQ(shell_->calls[0].item, Q("mailto:pomoc@orvex.pl"));
  EXPECT_EQ(shell_->calls[1].item,
            Q("mailto:pomoc@orvex.pl?subject=Błąd%20importu&body=Linia%201%0ALinia%202"
              "&Attach=/tmp/raport.htm"));
  EXPECT_EQ(shell_->calls[2].item, Q("mailto:a@b.pl?body=treść"));
  EXPECT_EQ(EncodeMailToText(Q("a b\r\nc")), Q("a%20b%0Ac"));
}

TEST_F(ShellTest, OpeningAndShowingFiles) {
  // An empty item is refused before it reaches the service, as the count of calls below confirms.
  EXPECT_FALSE(ShellOpen(QString()));
  EXPECT_TRUE(ShellOpen(Q("https://www.podatki.gov.pl/"), Q("")));
  // Opening must leave no busy period behind.
  EXPECT_EQ(WaitCursorDepth(), 0);
  shell_->result = false;
  EXPECT_FALSE(ShellOpen(Q("/tmp/x.pdf")));
  EXPECT_FALSE(ShowFileInExplorer(Q("/no/such/file")));
  shell_->result = true;
  EXPECT_TRUE(ShowFileInExplorer(Q("/tmp")));
  // The web address, the pdf and /tmp make three calls. The pdf is recorded although its result
  // was false, whereas the empty item and the missing file are not passed on.
  ASSERT_EQ(shell_->calls.size(), 3u);
  EXPECT_TRUE(shell_->calls[2].show_in_file_manager);
}

// Both # and ? end the base address. An anchor counts when # comes before ?, and it stops at the
// ?, so "#poz12?x=1" gives poz12 while "?x=1#poz12" gives none.
TEST(UrlTest, AnchorsAndQueries) {
  const struct {
    const char* url;
    const char* base;
    const char* anchor;
  } cases[] = {{"help.htm#poz12?x=1", "help.htm", "poz12"},
               {"help.htm?x=1#poz12", "help.htm", ""},
               {"help.htm#poz12", "help.htm", "poz12"},
               {"help.htm", "help.htm", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(RemoveUrlAnchor(Q(c.url)), Q(c.base)) << c.url;
    EXPECT_EQ(GetUrlAnchor(Q(c.url)), Q(c.anchor)) << c.url;
  }
}

// The default name has three parts joined by dashes, and the last is a counter that rises by one
// per call. The check on b relies on no other name being made in between.
TEST(UniqueNameTest, TheCounterMakesEveryNameNew) {
  const QString a = GetUniqueName();
  const QString b = GetUniqueName();
  EXPECT_NE(a, b);
  const QStringList parts = a.split(u'-');
  ASSERT_EQ(parts.size(), 3);
  EXPECT_EQ(parts[1].section(u'.', 1).size(), 10);
  EXPECT_EQ(b.split(u'-')[2].toInt(), parts[2].toInt() + 1);
  // With false the name comes without dashes, so it cannot be split into these parts.
  EXPECT_FALSE(GetUniqueNameEx(false).contains(u'-'));
}

TEST(ProcessTest, RunProgramStartsAProcess) {
  // A positive result means the process was started, and 0 that it was not. The quoted argument
  // exercises the splitting of a parameter text that contains a blank.
  EXPECT_GT(RunProgram(Q("/bin/true"), Q("--a \"b c\""), true), 0);
  EXPECT_EQ(RunProgram(Q("/no/such/program"), QString(), true), 0);
}

// Swaps the mail service in the same way as the shell fixture: mail_ observes an object owned by
// the registered service and is valid until TearDown.
class MailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto service = std::make_unique<TScriptedMailService>();
    mail_ = service.get();
    previous_ = SetMailService(std::move(service));
  }
  void TearDown() override { SetMailService(std::move(previous_)); }
  TScriptedMailService* mail_ = nullptr;
  std::unique_ptr<TMailService> previous_;
};

TEST_F(MailTest, SendMailTakesTheAttachmentsFromACommaText) {
  // The attachments come as one text separated by commas. The path with a blank is quoted, and the
  // quotes must not end up in the list.
  EXPECT_TRUE(SendMailMAPI(Q("us@mf.gov.pl"), Q("Urząd"), Q("PIT-37"), nullptr, true,
                           Q("/tmp/a.pdf,\"/tmp/z odstępem.VAXO2018NG\""), Q("Treść")));
  ASSERT_EQ(mail_->sent.size(), 1u);
  // Refers into the list of sent mails, so it is read completely before the second mail is added.
  const TMailMessage& m = mail_->sent[0];
  EXPECT_EQ(m.recipient_address, Q("us@mf.gov.pl"));
  EXPECT_EQ(m.subject, Q("PIT-37"));
  EXPECT_EQ(m.body, Q("Treść"));
  EXPECT_TRUE(m.show_dialog);
  EXPECT_EQ(m.attachments, (QStringList{Q("/tmp/a.pdf"), Q("/tmp/z odstępem.VAXO2018NG")}));
  mail_->result = false;
  EXPECT_FALSE(SendMailMAPI(Q("x@y.pl"), Q(""), Q(""), nullptr, false, Q(""), Q("")));
  // A refused mail is still recorded, and an empty attachment text gives an empty list, not one
  // empty name.
  EXPECT_TRUE(mail_->sent[1].attachments.isEmpty());
}

// Each value is an argument of its own, so the path with a blank needs no quotes. The address
// comes last, and empty fields leave out their option as well, down to the bare program name for
// an empty message.
TEST(XdgMailTest, CommandLineOfTheMailProgram) {
  TMailMessage m;
  m.recipient_address = Q("a@b.pl");
  m.subject = Q("Zeznanie");
  m.body = Q("W załączeniu");
  m.attachments = {Q("/tmp/a b.pdf")};
  EXPECT_EQ(TXdgMailService::CommandLine(m),
            (QStringList{Q("xdg-email"), Q("--subject"), Q("Zeznanie"), Q("--body"),
                         Q("W załączeniu"), Q("--attach"), Q("/tmp/a b.pdf"), Q("a@b.pl")}));
  m = TMailMessage();
  EXPECT_EQ(TXdgMailService::CommandLine(m), QStringList{Q("xdg-email")});
}

TEST(MemFileTest, UseCountsAndFirstContentKept) {
  TMemFileBuffer files;
  QBuffer first;
  first.setData("0123456789");
  first.open(QIODevice::ReadOnly);
  // Add copies from the stream's current position, so the stored content begins at 4 and the
  // digits before it are missing.
  first.seek(4);
  EXPECT_EQ(files.Add(Q(""), &first), -1);
  EXPECT_EQ(files.Add(Q("Strona.htm"), &first), 0);
  QBuffer second;
  second.setData("other");
  second.open(QIODevice::ReadOnly);
  // Names are compared without regard to case. The second Add finds the entry, raises its use
  // count to 2 and ignores the new content.
  EXPECT_EQ(files.Add(Q("STRONA.HTM"), &second), 0);
  ASSERT_NE(files.FileByName(Q("strona.htm")), nullptr);
  EXPECT_EQ(files.FileByName(Q("strona.htm"))->data(), QByteArray("456789"));
  EXPECT_EQ(files.Rec(0).use, 2);
  // Each delete takes back one Add: the first lowers the count to 1 and the file stays, the second
  // removes it.
  files.DeleteFile(Q("strona.htm"));
  EXPECT_NE(files.FileByName(Q("strona.htm")), nullptr);
  files.DeleteFile(Q("strona.htm"));
  EXPECT_EQ(files.FileByName(Q("strona.htm")), nullptr);
  // The index is 0 again because the list was emptied. A null stream makes an entry that counts
  // but has no file to hand out.
  EXPECT_EQ(files.Add(Q("pusty"), nullptr), 0);
  EXPECT_EQ(files.FileByName(Q("pusty")), nullptr);
  EXPECT_EQ(files.Count(), 1);

  // The process-wide store hands out its stream rewound.
  QBuffer data;
  data.setData("abc");
  data.open(QIODevice::ReadOnly);
  AddMemFile(Q("plik"), &data);
  QBuffer* stored = GetMemFile(Q("PLIK"));
  ASSERT_NE(stored, nullptr);
  stored->read(2);
  EXPECT_EQ(GetMemFile(Q("plik"))->pos(), 0);
  DeleteMemFile(Q("plik"));
  EXPECT_EQ(GetMemFile(Q("plik")), nullptr);
}

// The list has to notice objects destroyed elsewhere, since deleting c a second time would be
// undefined behaviour. A null entry is accepted and ignored.
TEST(FreeListTest, ObjectsAreFreedOnceInOrder) {
  QStringList order;
  auto* a = new QObject;
  auto* b = new QObject;
  auto* c = new QObject;
  QObject::connect(a, &QObject::destroyed, [&] { order << Q("a"); });
  QObject::connect(b, &QObject::destroyed, [&] { order << Q("b"); });
  AddToFreeList(a);
  AddToFreeList(nullptr);
  AddToFreeList(b);
  AddToFreeList(c);
  delete c;  // freed elsewhere first: skipped
  FreeFreeList();
  EXPECT_EQ(order, (QStringList{Q("a"), Q("b")}));
  // The list was emptied by the first call, so a second one finds nothing to free.
  FreeFreeList();
  EXPECT_EQ(order.size(), 2);
}

// Goes through Qt's property system. An unknown name is ignored on writing, and on reading it
// leaves the variable as it was, which the text stored in v beforehand makes visible.
TEST(PublishedPropertyTest, ReadAndWriteByName) {
  QTimer timer;
  SetPropValueIfPublished(&timer, "interval", 250);
  EXPECT_EQ(timer.interval(), 250);
  SetPropValueIfPublished(&timer, "Missing", 7);
  QVariant v = QStringLiteral("unchanged");
  GetPropValueIfPublished(&timer, "Missing", v);
  EXPECT_EQ(v, QVariant(QStringLiteral("unchanged")));
  GetPropValueIfPublished(&timer, "interval", v);
  EXPECT_EQ(v.toInt(), 250);
  // Enumerations read as their names.
  timer.setTimerType(Qt::VeryCoarseTimer);
  GetPropValueIfPublished(&timer, "timerType", v);
  EXPECT_EQ(v.toString(), QStringLiteral("VeryCoarseTimer"));
  // A null object also leaves v alone, so it still holds the name read before.
  GetPropValueIfPublished(nullptr, "interval", v);
  EXPECT_EQ(v.toString(), QStringLiteral("VeryCoarseTimer"));
}

// Counts one private event type. Returning true stops the event there, and false lets the others
// go on to their receivers.
class CountingFilter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::User + 7) {
      ++count;
      return true;
    }
    return false;
  }
  int count = 0;
};

// Adding the filter twice must not count an event twice, and removing it twice must do no harm.
// The second event passes by the removed filter, so the count stays 1.
TEST(AppMessageHandlerTest, RegisteredOnceAndRemoved) {
  CountingFilter filter;
  QObject target;
  AddAppMessageHandler(&filter);
  AddAppMessageHandler(&filter);
  // The queue takes ownership of a posted event, hence the new. sendPostedEvents delivers it at
  // once, without a running event loop.
  QCoreApplication::postEvent(&target, new QEvent(QEvent::Type(QEvent::User + 7)));
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(filter.count, 1);
  RemoveAppMessageHandler(&filter);
  RemoveAppMessageHandler(&filter);
  QCoreApplication::postEvent(&target, new QEvent(QEvent::Type(QEvent::User + 7)));
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(filter.count, 1);
}

TEST(WindowOwnerTest, OwnedWindowsAndThePlaceOnTheScreen) {
  QWidget main;
  SetApplicationMainForm(&main);
  auto* dialog = new QWidget;
  AttachToMainForm(dialog);
  EXPECT_EQ(dialog->parentWidget(), &main);
  // Giving a QWidget a parent can turn it into an embedded child, so its window status is checked
  // as well.
  EXPECT_TRUE(dialog->isWindow());
  // The main form must not become its own parent.
  AttachToMainForm(&main);
  EXPECT_EQ(main.parentWidget(), nullptr);
  QWidget other;
  SetHandleOwner(HandleOfWidget(dialog), HandleOfWidget(&other));
  EXPECT_EQ(dialog->parentWidget(), &other);
  // Without an owner the dialog is no longer deleted along with a parent, so the test deletes it
  // itself at the end.
  SetWindowOwner(dialog, nullptr);
  EXPECT_EQ(dialog->parentWidget(), nullptr);
  // The main form is a local widget, so its registration is cleared before it is destroyed.
  SetApplicationMainForm(nullptr);

  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  dialog->resize(200, 100);
  dialog->move(area.right() + 500, area.top() - 300);
  FitFormToWorkArea(dialog);
  // QRect's right is inclusive, so right + 1 is the edge. Half of the 200 wide dialog has to stay
  // inside: for an area from 0 to 799 it is moved to 1299 and must come back to 700 or less.
  EXPECT_LE(dialog->pos().x(), area.right() + 1 - 100);
  EXPECT_GE(dialog->pos().y(), area.top());
  dialog->move(area.left() - 50, area.bottom() + 10);
  FitFormToWorkArea(dialog);
  EXPECT_EQ(dialog->pos().x(), area.left());
  // The same rule for the height of 100 keeps at least 50 above the lower edge.
  EXPECT_LE(dialog->pos().y(), area.bottom() + 1 - 50);
  delete dialog;
}

}  // namespace
}  // namespace app
