// The running report and its window: lines shown beside the working window,
// saved, copied and sent by mail.
#include "app/windows/main/report/report_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QTextBrowser>

#include "app/framework/util/system/mail_service.h"
#include "app/framework/util/text/code_page.h"
#include "app/windows/main/report/import_report.h"
#include "support/controls_test_fixture.h"

namespace app {
namespace report_window_test {

// Drives the shared report and its window through adding, hiding, closing, copying, saving and
// mailing, with scripted answers in place of the user's and a scripted service in place of real
// mail. Raport() hands every test the same report, so its lines and flags have to be reset around
// each test. A line goes into the report first and reaches the viewer when the window's timer
// handler runs. For that reason the tests fetch the window through Shown() before they look at
// what the viewer holds.
class ReportWindow : public controls_test::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    RaportClear();
    mail_ = new TScriptedMailService;
    // SetMailService takes ownership and returns the service that was in place. mail_ is therefore
    // only a borrowed pointer, and must not be used once TearDown has put the earlier service
    // back.
    saved_mail_ = SetMailService(std::unique_ptr<TMailService>(mail_));
  }
  void TearDown() override {
    TRaport& r = Raport();
    // Both flags belong to the shared report, and a failed ASSERT can leave a test before it
    // resets them. Left set, they would suppress lines or the window in the next test.
    r.Silent = false;
    r.SetHideMode(false);
    RaportClear();
    SetMailService(std::move(saved_mail_));
    ControlsTest::TearDown();
  }
  // The window's timer has run: the viewer shows the lines.
  static Tform_Raport* Shown() {
    Tform_Raport* w = Raport().Window();
    // Calling the handler directly fills the viewer at once, with no event loop and no waiting.
    // The window may be null, as it is after lines added in hide mode, so callers check the
    // result.
    if (w != nullptr) w->Timer1Timer();
    return w;
  }
  TScriptedMailService* mail_ = nullptr;
  std::unique_ptr<TMailService> saved_mail_;
};

TEST_F(ReportWindow, LinesShowBesideTheWorkAndSilentOnesNever) {
  TRaport& r = Raport();
  // Add returns the index of the new line, so the first gives 0. A line dropped by Silent gives -1
  // and takes no index.
  EXPECT_EQ(r.Add(QStringLiteral(u"Utworzono: PIT-37 Żółtowski")), 0);
  r.Silent = true;
  EXPECT_EQ(r.Add(QStringLiteral("pominięty")), -1);
  r.Silent = false;
  r.AddStrings({QStringLiteral("<b>Przeniesiono</b>"), QStringLiteral(u"Łódź")});
  Tform_Raport* w = Shown();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Raport"));
  EXPECT_EQ(r.Lines(),
            QStringList({QStringLiteral(u"Utworzono: PIT-37 Żółtowski"),
                         QStringLiteral("<b>Przeniesiono</b>"), QStringLiteral(u"Łódź")}));
  // Each line is stored with its own <br> and its markup untouched. The viewer then renders the
  // tags, so <b> vanishes and three <br> become three newlines, the last one at the very end.
  EXPECT_EQ(w->Memo1(),
            QStringList({QStringLiteral(u"Utworzono: PIT-37 Żółtowski<br>"),
                         QStringLiteral("<b>Przeniesiono</b><br>"), QStringLiteral(u"Łódź<br>")}));
  EXPECT_EQ(w->HTMLViewer1->toPlainText(),
            QStringLiteral(u"Utworzono: PIT-37 Żółtowski\nPrzeniesiono\nŁódź\n"));
}

TEST_F(ReportWindow, LinesAddedWhileHiddenAppearWhenTheWindowComesBack) {
  TRaport& r = Raport();
  r.SetHideMode(true);
  r.Add(QStringLiteral("pierwszy"));
  // In hide mode the line is kept but no window is created for it. Leaving the mode has to create
  // the window and show the waiting line.
  EXPECT_EQ(r.Window(), nullptr);
  r.SetHideMode(false);
  ASSERT_NE(Shown(), nullptr);
  EXPECT_TRUE(r.Window()->isVisible());
  EXPECT_EQ(r.Window()->HTMLViewer1->toPlainText(), QStringLiteral("pierwszy\n"));
  r.SetHideMode(true);
  // Hiding a window that already exists keeps the object, so Window() can still be dereferenced
  // here.
  EXPECT_FALSE(r.Window()->isVisible());
}

TEST_F(ReportWindow, ClosingTheWindowClearsTheReportAndANewLineOpensAFreshOne) {
  TRaport& r = Raport();
  r.Add(QStringLiteral("stary"));
  Tform_Raport* first = Shown();
  ASSERT_NE(first, nullptr);
  // A QPointer turns null when its object is destroyed, which lets the test see the deletion
  // without touching freed memory.
  QPointer<Tform_Raport> gone(first);
  first->close();
  // Closing only schedules the deletion, and no event loop runs here to carry it out. After this
  // call first is dangling.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(gone.isNull());
  EXPECT_EQ(r.Window(), nullptr);
  EXPECT_TRUE(r.Lines().isEmpty());
  r.Add(QStringLiteral("nowy"));
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(r.Window()->HTMLViewer1->toPlainText(), QStringLiteral("nowy\n"));
  // Clearing the report frees its window.
  QPointer<Tform_Raport> second(r.Window());
  // No deferred events are sent this time, so RaportClear must delete the window before it
  // returns.
  RaportClear();
  EXPECT_TRUE(second.isNull());
}

TEST_F(ReportWindow, CopyingWithNothingSelectedCopiesAllAndSelectsNothing) {
  RaportAdd(QStringLiteral(u"Jest kwota do przeniesienia"));
  RaportAdd(QStringLiteral(u"z tytułu PIT/BR."));
  Tform_Raport* w = Shown();
  ASSERT_NE(w, nullptr);
  QApplication::clipboard()->clear();
  w->b_KopiujClick();
  // The two lines are joined by one newline, and the newline that ends the viewer's text is not
  // copied.
  EXPECT_EQ(QApplication::clipboard()->text(),
            QStringLiteral(u"Jest kwota do przeniesienia\nz tytułu PIT/BR."));
  EXPECT_FALSE(w->HTMLViewer1->textCursor().hasSelection());
  // A selection alone is copied.
  QTextCursor c = w->HTMLViewer1->textCursor();
  c.setPosition(0);
  // Moving from 0 to 4 with the anchor kept selects the first four characters, "Jest".
  c.setPosition(4, QTextCursor::KeepAnchor);
  w->HTMLViewer1->setTextCursor(c);
  w->b_KopiujClick();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Jest"));
}

TEST_F(ReportWindow, SavingWritesAnHtmlPageInTheWindowsCodePage) {
  RaportAdd(QStringLiteral(u"Przeniesiono dane identyfikacyjne:"));
  RaportAdd(QStringLiteral(u"Żółtowski"));
  Tform_Raport* w = Shown();
  ASSERT_NE(w, nullptr);
  const QString file = dir_.filePath(QStringLiteral("raport.html"));
  bool hiddenWhileAsked = false;
  // The answer is queued before the click because the file dialog runs inside b_ZapiszClick. The
  // captured locals are still alive when it is called.
  dialogs_->AnswerDialog([&](QDialog& d) {
    hiddenWhileAsked = !w->isVisible();
    auto& save = dynamic_cast<QFileDialog&>(d);
    EXPECT_EQ(save.windowTitle(), QStringLiteral("Zapisz raport do pliku"));
    save.selectFile(file);
    return static_cast<int>(QDialog::Accepted);
  });
  w->b_ZapiszClick();
  EXPECT_TRUE(hiddenWhileAsked);
  EXPECT_TRUE(w->isVisible());
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The bytes are decoded with the ANSI code page, so the Polish letters compare equal only if the
  // file was written in that same page.
  const QString text = AnsiToString(f.readAll());
  const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  // One header line, two report lines and the closing tags make four. The empty piece after a
  // final line break is skipped.
  ASSERT_EQ(lines.size(), 4) << text.toStdString();
  EXPECT_TRUE(
      lines[0].startsWith(QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" "
                                         "content=\"text/html; charset=windows-1250\">")));
  EXPECT_EQ(lines[1], QStringLiteral(u"Przeniesiono dane identyfikacyjne:<br>"));
  EXPECT_EQ(lines[2], QStringLiteral(u"Żółtowski<br>"));
  EXPECT_EQ(lines[3], QStringLiteral("</body></html>"));
}

TEST_F(ReportWindow, SendingAsksWhetherToTheHelpDesk) {
  RaportAdd(QStringLiteral(u"Plik uszkodzony"));
  Tform_Raport* w = Shown();
  ASSERT_NE(w, nullptr);
  // The answers are used in this order: yes addresses the mail to the support address, no leaves
  // the recipient empty, and cancel sends nothing. Three questions therefore give two messages.
  dialogs_->Answer(IDYES);
  dialogs_->Answer(IDNO);
  dialogs_->Answer(IDCANCEL);
  for (int i = 0; i < 3; ++i) w->b_WyslijRaportClick();
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 3u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text,
            QStringLiteral(u"Czy wysłać raport do Pomocy technicznej Orvex?"));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("Wysyłanie raportu."));
  ASSERT_EQ(mail_->sent.size(), 2u);
  EXPECT_EQ(mail_->sent[0].recipient_address, QString::fromLatin1(kRaportSupportAddress));
  EXPECT_TRUE(mail_->sent[1].recipient_address.isEmpty());
  for (const TMailMessage& m : mail_->sent) {
    EXPECT_TRUE(m.subject.startsWith(QStringLiteral("Raport z programu: ")));
    // The mail carries the line as it was added, without the <br> the window puts after it.
    EXPECT_EQ(m.body, QStringLiteral(u"Plik uszkodzony"));
  }
}

}  // namespace report_window_test
}  // namespace app
