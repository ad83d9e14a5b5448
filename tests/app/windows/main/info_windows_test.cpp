// The save dialog, the about box, the welcome window and the tips window.
#include "app/windows/main/info/info_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QtMath>
#include <algorithm>
#include <map>

#include "app/document/utils/form_folders.h"
#include "app/framework/help/help_service.h"
#include "app/framework/help/hta_file.h"
#include "app/framework/settings/apli_params.h"
#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/system/safe_links.h"
#include "app/modules/year/opp_settings.h"
#include "app/windows/main/save/save_forms_dialog.h"
#include "app/windows/main/start/start_page.h"
#include "app/windows/main/start/start_page_links.h"
#include "support/controls_test_fixture.h"

namespace app {
namespace {

using TInfoWindowsTest = controls_test::ControlsTest;

// The answer is registered before the call because ShowSaveFormsDialog returns only when its
// dialog has been dealt with. The callback then plays the user: one attempt with a blank name, one
// with a real name, all inside a single run of the dialog.
TEST_F(TInfoWindowsTest, TheSaveDialogRefusesABlankNameAndStaysOpen) {
  dialogs_->AnswerDialog([](QDialog& d) {
    auto& dialog = static_cast<TForm_ZapisFormularza&>(d);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zapisz formularze"));
    EXPECT_EQ(dialog.e_Nazwa->text(), QStringLiteral("PIT-37"));
    // Three spaces, not an empty text, so a plain check for emptiness would let this name through.
    dialog.e_Nazwa->setText(QStringLiteral("   "));
    dialog.b_OK2->click();
    // Rejected is also the result of a dialog nobody has answered yet, so this shows only that the
    // click did not accept it. The second attempt below shows that the dialog can still be used.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);  // still open
    dialog.e_Nazwa->setText(QStringLiteral("Jan"));
    dialog.c_RenameFile->setChecked(true);
    dialog.b_OK2->click();
    return dialog.result();
  });
  // Starts as false, so the true expected at the end can only come from the box ticked in the
  // callback.
  bool rename = false;
  QString name;
  ShowSaveFormsDialog(nullptr, QStringLiteral("PIT-37"), rename, true, name);
  // Exactly one box for two clicks: the blank name was refused with a message, and "Jan" passed
  // without one.
  ASSERT_EQ(dialogs_->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs_->ShownBoxes()[0].text, QStringLiteral("Nie wpisano nazwy dla formularzy"));
  EXPECT_EQ(dialogs_->ShownBoxes()[0].caption, QStringLiteral("UWAGA !"));
  EXPECT_EQ(name, QStringLiteral("Jan"));
  EXPECT_TRUE(rename);
}

TEST_F(TInfoWindowsTest, TheSaveDialogOffersTheChoiceOnlyWhenAskedAndCancelGivesNoName) {
  dialogs_->AnswerDialog([](QDialog& d) {
    auto& dialog = static_cast<TForm_ZapisFormularza&>(d);
    EXPECT_TRUE(dialog.c_RenameFile->isHidden());
    EXPECT_TRUE(dialog.c_NewFile->isHidden());
    return int(QDialog::Rejected);
  });
  // Both results start with the opposite of what is expected, so the test notices if a cancelled
  // dialog leaves the caller's variables untouched.
  bool rename = true;
  QString name = QStringLiteral("x");
  ShowSaveFormsDialog(nullptr, QStringLiteral("PIT-37"), rename, false, name);
  EXPECT_TRUE(name.isEmpty());
  EXPECT_FALSE(rename);
}

// "Zmień folder" asks through the dialog service, as every file dialog of
// the program does: the program's own dialog with Polish sizes and dates,
// opened in the returns' folder, which is made when it is not there yet.
TEST_F(TInfoWindowsTest, TheSaveDialogsFolderPickerGoesThroughTheServiceFromTheReturnsFolder) {
  // The name holds a space and Polish letters, so a path damaged on its way through the settings
  // or the dialog would fail the comparisons below.
  const QString returns = dir_.filePath(QStringLiteral(u"Zeznania Żółte"));
  TApliParams* params = GetApliParams();
  ASSERT_NE(params, nullptr);
  params->SetValues(QStringLiteral("UserFolders"), QStringLiteral("DocumentsDir_def"),
                    returns + u'/');
  ClearFormFolders();
  // The folder must be missing at this point, or the isDir check after the first pass would not
  // prove that the click made it.
  ASSERT_FALSE(QFileInfo::exists(returns));
  const QString folder = dir_.filePath(QStringLiteral("inne"));
  ASSERT_TRUE(QDir().mkpath(folder));
  // A dialog that bypassed the service would wait for a person: it is
  // closed and counted.
  int bypassing = 0;
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [&bypassing] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      ++bypassing;
      modal->close();
    }
  });
  // With a zero interval the timer fires as soon as an event loop is idle. The loop of a modal
  // dialog outside the service would therefore run it, and the test would fail on the count and
  // not hang.
  guard.start(0);
  TForm_ZapisFormularza dialog(nullptr);
  // Cancelling comes first, because accepting changes the stored returns' folder and the first
  // pass expects it unchanged. One dialog serves both passes, so its folder label has to follow
  // the change.
  for (const bool accept : {false, true}) {
    SCOPED_TRACE(accept);
    QString opened;
    dialogs_->AnswerDialog([&](QDialog& d) {
      auto* files = qobject_cast<QFileDialog*>(&d);
      if (files == nullptr) {
        ADD_FAILURE() << "not a file dialog";
        return int(QDialog::Rejected);
      }
      EXPECT_EQ(files->windowTitle(), QStringLiteral("Wybór foldera z plikami danych formularzy"));
      EXPECT_EQ(files->fileMode(), QFileDialog::Directory);
      EXPECT_TRUE(files->testOption(QFileDialog::ShowDirsOnly));
      // The program's own dialog, its sizes and dates in the program's locale.
      EXPECT_TRUE(files->testOption(QFileDialog::DontUseNativeDialog));
      EXPECT_NE(files->proxyModel(), nullptr);
      // Read before selectFile, which can itself move the dialog to another directory.
      opened = files->directory().absolutePath();
      if (!accept) return int(QDialog::Rejected);
      files->selectFile(folder);
      return int(QDialog::Accepted);
    });
    // The list of shown dialogs grows over both passes, so each pass compares it with its own
    // starting size.
    const std::size_t before = dialogs_->ShownDialogs().size();
    dialog.b_Zmien->click();
    EXPECT_EQ(bypassing, 0);
    EXPECT_EQ(dialogs_->ShownDialogs().size(), before + 1);
    // No answer may be left over: an unused one would mean that the click never reached the
    // service, and it holds references to locals of this pass.
    EXPECT_EQ(dialogs_->UnusedDialogAnswers(), 0u);
    // Cancelled, the folder stays; chosen, it is the returns' folder.
    const QString expected = accept ? folder : returns;
    // Both sides go through QDir because the setting was stored with a trailing slash, which
    // absolutePath drops.
    EXPECT_EQ(QDir(ReadDocumentsDir(false)).absolutePath(), QDir(expected).absolutePath());
    EXPECT_EQ(dialog.l_Dir->text(), ReadDocumentsDir(false));
    if (!accept) {
      EXPECT_EQ(opened, QDir(returns).absolutePath());
      EXPECT_TRUE(QFileInfo(returns).isDir());
    }
  }
}

// The two lines are joined by a carriage return and a line feed. The date is written day first
// with leading zeros: 3 February 2019 gives 03-02-2019, and as day and month differ, swapping them
// would show.
TEST(TAboutBox, ProgramAndVersionLines) {
  EXPECT_EQ(AboutProgramLine(QStringLiteral("Vaxo2018NG"), QStringLiteral("1.0"),
                             QStringLiteral("PIT 2018")),
            QStringLiteral("Vaxo2018NG 1.0\r\nPIT 2018"));
  EXPECT_EQ(
      AboutVersionLine(QStringLiteral("Vaxo2018NG"), QStringLiteral("1.0.0.7"), QDate(2019, 2, 3)),
      QStringLiteral("Vaxo2018NG: 1.0.0.7 z dnia: 03-02-2019"));
}

// Sizes 0 to 9 hide the window. A missing archive is passed as -1, which is also below ten, so it
// needs a case of its own in the function.
TEST(TWelcome, AnArchiveBelowTenBytesHidesTheWindow) {
  EXPECT_TRUE(WelcomeArchiveHides(0));
  EXPECT_TRUE(WelcomeArchiveHides(9));
  EXPECT_FALSE(WelcomeArchiveHides(10));  // 10 is not below 10
  EXPECT_FALSE(WelcomeArchiveHides(11));
  EXPECT_FALSE(WelcomeArchiveHides(-1));  // no archive at all
}

// The whole life of the choice: the window opens at start, the tick is stored at once and not on
// closing, and the next start gives no window. The pages reader is global, so it is reset at the
// end.
TEST_F(TInfoWindowsTest, TheWelcomeWindowStaysClosedWhenTheUserSaidSo) {
  SetHtmlPagesReader([](const QString& archive) {
    std::vector<THtmlPage> pages;
    if (archive == QLatin1String("odAutora.hta"))
      pages.emplace_back(QStringLiteral("odAutora.htm"), QStringLiteral("<p>Witamy</p>"));
    return pages;
  });
  Tform_OdAutora* w = ShowOdAutoraAtStart();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Od autora"));
  EXPECT_TRUE(w->Frame_HTML1->toPlainText().contains(QStringLiteral("Witamy")));
  EXPECT_EQ(Tform_OdAutora::Instance(), w);
  EXPECT_EQ(ShowOdAutora(), w);  // one window at most
  w->c_NoStart->setChecked(true);
  EXPECT_TRUE(GetApliParams()->GetParam(QStringLiteral("OdAutora_Check")).toBool());
  w->OKBtn->click();
  // No event loop runs here, so a window waiting for its deferred deletion is destroyed only when
  // these events are sent by hand. Until then Instance could still give the closed window.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Tform_OdAutora::Instance(), nullptr);
  EXPECT_EQ(ShowOdAutoraAtStart(), nullptr);
  // Sent again so that the check below also holds if the refused start made a window and dropped
  // it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Tform_OdAutora::Instance(), nullptr);
  SetHtmlPagesReader(nullptr);
}

// "Czy wiesz, że ... ?" is offered only with a page to show: without the
// tips archive its window would open empty.
TEST_F(TInfoWindowsTest, TheTipsEntryIsOfferedOnlyWithAPageToShow) {
  SetHtmlPagesReader(nullptr);  // the program's own archives
  EXPECT_FALSE(TipsPagesAvailable());
  {
    // A new page is built after each change of the reader, so its links are decided with the
    // archives then in force.
    TStartPage page(nullptr);
    EXPECT_EQ(page.Link(QStringLiteral("tips")), nullptr);
    // Shows that the missing tips entry is no failure of Link itself: another entry of the same
    // page is found.
    EXPECT_NE(page.Link(QStringLiteral("new")), nullptr);
  }
  SetHtmlPagesReader([](const QString& archive) {
    std::vector<THtmlPage> pages;
    if (archive == QLatin1String("czyWiesz.hta")) {
      // The stylesheet comes before the tip, so looking at the first page alone would wrongly find
      // nothing to show.
      pages.emplace_back(QStringLiteral("styl.css"), QStringLiteral("p {}"));
      pages.emplace_back(QStringLiteral("rada1.htm"), QStringLiteral(u"<p>Ulga na dzieci</p>"));
    }
    return pages;
  });
  EXPECT_TRUE(TipsPagesAvailable());
  {
    TStartPage page(nullptr);
    ASSERT_NE(page.Link(QStringLiteral("tips")), nullptr);
  }
  // An archive that exists and is not empty is still not enough: a stylesheet alone gives no tip
  // to read.
  SetHtmlPagesReader([](const QString&) {
    return std::vector<THtmlPage>{{QStringLiteral("styl.css"), QStringLiteral("p {}")}};
  });
  EXPECT_FALSE(TipsPagesAvailable());
  SetHtmlPagesReader(nullptr);
}

// --- what the welcome archive asks of the window ---------------------------------------

class TWelcomeTest : public TInfoWindowsTest {
 protected:
  void SetUp() override {
    TInfoWindowsTest::SetUp();
    // Each test starts with the box unticked, because a ticked one makes ShowOdAutoraAtStart give
    // no window for an ordinary archive.
    Check(false);
  }
  void TearDown() override {
    for (const char* f : {"odAutora.hta", "cele.htm"})
      while (GetMemFile(QString::fromLatin1(f)) != nullptr) DeleteMemFile(QString::fromLatin1(f));
    // Several tests leave their window open. It is closed and really destroyed here, before the
    // base fixture is taken down, so that the next test does not get the same window back from
    // ShowOdAutora.
    if (Tform_OdAutora* w = Tform_OdAutora::Instance()) w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TInfoWindowsTest::TearDown();
  }
  static void Check(bool on) { GetApliParams()->SetParam(QStringLiteral("OdAutora_Check"), on); }
  static void Store(const char* name, const QByteArray& bytes) {
    // Removes an earlier entry of the same name first, so that storing again replaces the bytes.
    DeleteMemFile(QString::fromLatin1(name));
    QBuffer buffer;
    // The data must be set before the buffer is opened, since QBuffer ignores setData while it is
    // open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    AddMemFile(QString::fromLatin1(name), &buffer);
  }
  static void StoreWelcome(std::map<QString, QByteArray> extra) {
    // emplace does not overwrite, so a caller that passes its own odAutora.htm keeps it. The two
    // paragraphs matter: the test of the bare page counts two lines.
    extra.emplace(QStringLiteral("odAutora.htm"),
                  QByteArray("<p>Witamy w programie do zeznań</p><p>Druga linia</p>"));
    Store("odAutora.hta", tHTAFile::Build(extra));
  }
};

TEST_F(TWelcomeTest, TheArchivesSizeDecidesWhetherTheWindowOpensAtStart) {
  struct Case {
    int size;
    bool opens;
  };
  // 10 bytes is not below 10: the window still opens, with nothing in it.
  for (const Case c : {Case{10, true}, Case{9, false}, Case{1, false}}) {
    // The bytes are no real archive, so the size alone can decide. Size 10 opens an empty window,
    // 9 and 1 open none.
    Store("odAutora.hta", QByteArray(c.size, 'x'));
    Tform_OdAutora* w = ShowOdAutoraAtStart();
    EXPECT_EQ(w != nullptr, c.opens) << c.size;
    if (w != nullptr) {
      EXPECT_TRUE(w->isVisible());
      EXPECT_TRUE(w->Frame_HTML1->toPlainText().isEmpty()) << c.size;
      EXPECT_FALSE(w->NoVisible);
      w->close();
    }
    // Outside the if, so that every pass ends without a window, whether one was opened or refused.
    // A window left over would be handed to the next pass.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Tform_OdAutora::Instance(), nullptr) << c.size;
  }
}

TEST_F(TWelcomeTest, WithoutAnyTextsOfTheProgramTheWindowGreetsWithTheStartText) {
  // No welcome archive and no "teksty.hta": the panel is not left blank.
  SetHtmlPagesReader(nullptr);
  // Both sources of text have to be missing, or the greeting checked below would not be the
  // built-in one.
  ASSERT_EQ(GetMemFile(QStringLiteral("odAutora.hta")), nullptr);
  ASSERT_TRUE(ReadHtmlPages(QStringLiteral("teksty.hta")).empty());
  Tform_OdAutora* w = ShowOdAutora();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  const QString text = w->Frame_HTML1->toPlainText();
  EXPECT_TRUE(text.startsWith(QStringLiteral("Witamy w programie"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Nowe zeznanie"))) << text.toStdString();
  w->close();
}

// Records the help pages the welcome window asks for.
class TWelcomeHelp : public THelpService {
 public:
  void ShowContext(QWidget*, int) override {}
  void ShowHTMLHelp(QWidget*, const QString& source, const QString& page) override {
    // Source and page are kept as one string in the order of the calls, so a test can compare the
    // whole sequence at once.
    pages << source + u'/' + page;
  }
  bool OpenHelpFile(const QUrl&) override { return false; }
  QStringList pages;
};

TEST_F(TWelcomeTest, ItsLinksOpenTheHelpPagesTheBrowserOrCloseTheWindow) {
  auto owned = std::make_unique<TWelcomeHelp>();
  // The service takes over ownership, so the test keeps a plain pointer to read the record. It is
  // valid only until the previous service is put back at the end.
  TWelcomeHelp* help = owned.get();
  auto previous = SetHelpService(std::move(owned));
  QStringList opened;
  // The launcher writes to a local list through a reference, so it has to be removed before the
  // test ends. Returning true reports the launch as done.
  SetLinkLauncher([&](const QString&, const QStringList& args) {
    opened << args;
    return true;
  });
  StoreWelcome({});
  Tform_OdAutora* w = ShowOdAutoraAtStart();
  ASSERT_NE(w, nullptr);
  emit w->Label1->linkActivated(QStringLiteral("firmy"));
  // The welcome page's further pages come from the archive that brought it.
  w->PageLinkClicked(QStringLiteral("odAutora.htm#dalej"));
  w->PageLinkClicked(QStringLiteral("https://example.org/"));
  // Neither this local file nor the unknown page name on the next line may appear in the lists
  // expected below: one is not launched, the other is not asked of the help.
  w->PageLinkClicked(QStringLiteral("file:///etc/passwd"));
  w->PageLinkClicked(QStringLiteral("inna.htm"));
  // With the welcome archive gone, its page is asked of "teksty.hta" instead. The name is
  // recognised in capitals and with the longer extension too, and is passed on as it was written.
  DeleteMemFile(QStringLiteral("odAutora.hta"));
  w->PageLinkClicked(QStringLiteral("ODAUTORA.HTML"));
  EXPECT_EQ(help->pages, (QStringList{QStringLiteral("teksty.hta/firmy.htm"),
                                      QStringLiteral("odAutora.hta/odAutora.htm#dalej"),
                                      QStringLiteral("teksty.hta/ODAUTORA.HTML")}));
  EXPECT_EQ(opened, QStringList{QStringLiteral("https://example.org/")});
  // The pointer becomes null when the window is destroyed, so the closing can be checked without
  // touching a deleted object.
  QPointer<Tform_OdAutora> alive(w);
  w->PageLinkClicked(QStringLiteral("CMD:Close"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
  SetLinkLauncher(nullptr);
  SetHelpService(std::move(previous));
}

TEST_F(TWelcomeTest, NoFrameShowsTheBarePageSizedToItsContent) {
  // The presence of this entry in the archive turns on the bare look. The test of the ordinary
  // archive below is its counterpart without the entry.
  StoreWelcome({{QStringLiteral("NoFrame.txt"), QByteArray("1")}});
  Tform_OdAutora* w = ShowOdAutoraAtStart();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->NoFrame);
  EXPECT_TRUE(w->c_NoStart->isHidden());
  EXPECT_FALSE(w->OKBtn->isVisible());  // the page fills the window
  EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
  QTextBrowser* frame = w->Frame_HTML1;
  EXPECT_EQ(frame->frameShape(), QFrame::NoFrame);
  EXPECT_FALSE(frame->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
  EXPECT_EQ(frame->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(frame->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(frame->document()->documentMargin(), 0.0);
  // Applies the pending layout at once. Without it the geometry could still be the one from before
  // the page was given the whole window.
  w->layout()->activate();
  EXPECT_EQ(frame->geometry(), w->rect());
  // The page is laid out at the window's width without wrapping, and the
  // window is 6 pixels higher than the page.
  EXPECT_EQ(frame->document()->textWidth(), w->width());
  // The ideal width is what the text needs without breaking lines. As it fits, the two paragraphs
  // stay at two lines.
  EXPECT_LE(frame->document()->idealWidth(), w->width());
  EXPECT_EQ(frame->document()->lineCount(), 2);
  // The page height can be a fraction and is rounded up first: a page of 40.2 gives 41, and so a
  // window of 47.
  EXPECT_EQ(w->height(), qCeil(frame->document()->size().height()) + 6);
  EXPECT_TRUE(frame->toPlainText().contains(QStringLiteral("Witamy")));
}

TEST_F(TWelcomeTest, AnOrdinaryArchiveKeepsTheWindowsFrameAndChoice) {
  StoreWelcome({});
  Tform_OdAutora* w = ShowOdAutoraAtStart();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->NoFrame);
  EXPECT_FALSE(w->AllVisible);
  EXPECT_FALSE(w->c_NoStart->isHidden());
  EXPECT_FALSE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_NE(w->Frame_HTML1->frameShape(), QFrame::NoFrame);
  EXPECT_TRUE(w->b_dalej->isHidden());
}

TEST_F(TWelcomeTest, AllVisibleShowsTheWindowModallyOnceWhateverTheUserChose) {
  // With the box ticked an ordinary archive would give no window at all, so the first pass shows
  // that the AllVisible entry overrules the choice. The second shows that nothing differs when it
  // is unticked.
  for (const bool check : {true, false}) {
    StoreWelcome({{QStringLiteral("AllVisible.txt"), QByteArray("1")}});
    Check(check);
    Tform_OdAutora* w = ShowOdAutoraAtStart();
    ASSERT_NE(w, nullptr) << check;
    QPointer<Tform_OdAutora> watched(w);
    EXPECT_TRUE(w->AllVisible);
    EXPECT_FALSE(w->isVisible());  // the timer shows it
    EXPECT_TRUE(w->Timer1->isActive());
    int runs = 0;
    // Must be in place before the timer's method is called, because that call shows the window
    // modally and returns only after the answer.
    dialogs_->AnswerDialog([&](QDialog& d) {
      ++runs;
      EXPECT_EQ(&d, watched.data());
      return int(QDialog::Rejected);
    });
    // Called directly, so the test does not depend on when the timer would fire.
    w->Timer1Timer();
    EXPECT_EQ(runs, 1) << check;
    ASSERT_EQ(dialogs_->ShownDialogs().size(), 1u);
    EXPECT_EQ(dialogs_->ShownDialogs()[0], QStringLiteral("Od autora"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(watched, nullptr) << check;  // once: the window is gone, and its timer with it
    // Empties the record of shown dialogs, or the count of one would fail in the second pass.
    dialogs_->Clear();
  }
}

TEST_F(TWelcomeTest, WithoutTheOrganisationsTextsTheLinkGoesAndThePageGrows) {
  Tform_OdAutora* without = ShowOdAutora();
  // Both windows get the same size, so a difference in the page's height can only come from the
  // row with the link.
  without->resize(560, 420);
  without->layout()->activate();
  EXPECT_TRUE(without->Shape3->isHidden());
  EXPECT_FALSE(without->Label3->isVisible());
  // Taken now because the window is destroyed before the second one is made.
  const int tallHeight = without->Frame_HTML1->height();
  without->close();
  // The first window has to be gone: ShowOdAutora would otherwise return it again, still without
  // the link.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  Store("cele.htm", QByteArray("<p>Cele</p>"));
  Tform_OdAutora* with = ShowOdAutora();
  with->resize(560, 420);
  with->layout()->activate();
  EXPECT_TRUE(with->Label3->isVisible());
  // The row takes 28 pixels from the page: a page 300 high without the link would be 272 high with
  // it.
  EXPECT_EQ(tallHeight - with->Frame_HTML1->height(), 28);
}

TEST_F(TWelcomeTest, TheOrganisationsLinkNamesTheListByTheRecommendedOnesExclusivity) {
  Store("cele.htm", QByteArray("<p>Cele</p>"));
  // The entry point to the list is global. It is copied here and put back at the end, since the
  // replacement below refers to the local list of captions.
  const TOPPListWindow saved = OPPListWindow();
  QStringList captions;
  OPPListWindow().ShowList = [&](QWidget*, const QString& caption, const QString& krs) {
    EXPECT_TRUE(krs.isEmpty());  // the list without a choice made
    captions << caption;
  };
  Tform_OdAutora* w = ShowOdAutora();
  for (const bool exclusive : {true, false}) {
    // The flag changes while the window is already open, so the caption has to be chosen at the
    // click and not when the window is made.
    OPPNaWylacznosc = exclusive;
    Q_EMIT w->Label3->linkActivated(QStringLiteral("opp"));
  }
  OPPNaWylacznosc = false;
  OPPListWindow() = saved;
  EXPECT_EQ(captions,
            (QStringList{QStringLiteral("Dane OPP"), QStringLiteral("Spis niektórych OPP")}));
}

// The program's texts: the pages of "teksty.hta" given, the welcome page
// from "odAutora.hta".
void TextsHold(QStringList pages) {
  // The pages are captured by value because the reader stays in use after this function has
  // returned. Any other archive is answered with no pages.
  SetHtmlPagesReader([pages](const QString& archive) {
    std::vector<THtmlPage> out;
    if (archive == QLatin1String("teksty.hta"))
      for (const QString& page : pages) out.emplace_back(page, QStringLiteral("<p>Tekst</p>"));
    return out;
  });
}

TEST_F(TWelcomeTest, TheOtherProgramsLinkShowsOnlyWhenTheTextsDescribeThem) {
  struct Case {
    QStringList pages;
    bool shown;
  };
  const Case cases[] = {
      {{QStringLiteral("firmy.htm"), QStringLiteral("programy.htm")}, true},
      {{QStringLiteral("PROGRAMY.HTM")}, true},  // archive names ignore case
      {{QStringLiteral("firmy.htm")}, false},
      {{}, false},
  };
  for (const Case& c : cases) {
    TextsHold(c.pages);
    Tform_OdAutora* w = ShowOdAutora();
    EXPECT_EQ(w->Label2->isVisible(), c.shown) << c.pages.join(u',').toStdString();
    // The label holds rich text, so the arrows are written as entities. The text is there even
    // while the label is hidden.
    EXPECT_TRUE(w->Label2->text().contains(QStringLiteral("Inne programy autora &gt;&gt;&gt;")));
    w->close();
    // The next case needs a window made with its own texts. One that still existed would be
    // returned again, with the visibility of the case before.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  SetHtmlPagesReader(nullptr);
}

TEST_F(TWelcomeTest, AClickOnTheOtherProgramsLinkOpensItsPageInTheHelpWindow) {
  auto owned = std::make_unique<TWelcomeHelp>();
  TWelcomeHelp* help = owned.get();
  auto previous = SetHelpService(std::move(owned));
  TextsHold({QStringLiteral("programy.htm")});
  Tform_OdAutora* w = ShowOdAutora();
  w->resize(560, 420);
  // The click below is aimed by the label's geometry, which has to be final first.
  w->layout()->activate();
  ASSERT_TRUE(w->Label2->isVisible());
  // On the link's first word, at the label's left.
  const int word = w->Label2->fontMetrics().horizontalAdvance(QStringLiteral("Inne"));
  // A click opens a link only where its text lies, and the label may be wider than its text. Half
  // a word in from the left is on the link: a word 30 pixels wide gives 15.
  const QPoint onText(w->Label2->contentsRect().left() + word / 2, w->Label2->height() / 2);
  QTest::mouseClick(w->Label2, Qt::LeftButton, Qt::NoModifier, onText);
  EXPECT_EQ(help->pages, QStringList{QStringLiteral("teksty.hta/programy.htm")});
  SetHtmlPagesReader(nullptr);
  SetHelpService(std::move(previous));
}

// Whether the label shows any pixel of clearly blue text.
bool ShowsBlue(QLabel& label) {
  const QImage image = label.grab().toImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // Blue has to exceed both other parts by more than 100. Pure blue gives 255 and passes; grey
      // gives 0, and a pale blue of 200, 200, 255 gives only 55.
      if (c.blue() - std::max(c.red(), c.green()) > 100) return true;
    }
  return false;
}

TEST_F(TWelcomeTest, ItsLinksTurnBlueUnderTheMouseAndBackWhenItLeaves) {
  // The texts for the second and third links are provided before the window is made, as both links
  // would otherwise be hidden and the loop could not test them.
  Store("cele.htm", QByteArray("<p>Cele</p>"));
  TextsHold({QStringLiteral("programy.htm")});
  Tform_OdAutora* w = ShowOdAutora();
  w->resize(560, 420);
  w->layout()->activate();
  for (QLabel* label : {w->Label1, w->Label2, w->Label3}) {
    const std::string name = label->objectName().toStdString();
    ASSERT_TRUE(label->isVisible()) << name;
    EXPECT_FALSE(ShowsBlue(*label)) << name;
    const QPointF inside(label->width() / 2.0, label->height() / 2.0);
    QEnterEvent enter(inside, label->mapToGlobal(inside), label->mapToGlobal(inside));
    // The events are sent straight to the label, so the result does not depend on where the real
    // mouse pointer is.
    QCoreApplication::sendEvent(label, &enter);
    EXPECT_TRUE(ShowsBlue(*label)) << name;
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(label, &leave);
    EXPECT_FALSE(ShowsBlue(*label)) << name;
  }
  SetHtmlPagesReader(nullptr);
}

// The second argument stands for a random number, tried from 0 to 19. With five pages the start
// lies at 0 to 3, with two only at 0. A single page is both first and last and gives 0; no page at
// all gives -1.
TEST(TTips, TheFirstPageIsNeverTheLastUnlessItIsTheOnly) {
  for (int r = 0; r < 20; ++r) {
    EXPECT_EQ(TipsFirstPage(2, r), 0) << r;  // two pages: always the first
    EXPECT_LT(TipsFirstPage(5, r), 4) << r;
  }
  EXPECT_EQ(TipsFirstPage(1, 7), 0);
  EXPECT_EQ(TipsFirstPage(0, 7), -1);
}

// Page numbers count from zero, so with three pages 2 is the last: the next after it is 0, and the
// one before 0 is 2.
TEST(TTips, NextAndPreviousGoRound) {
  EXPECT_EQ(TipsNextPage(3, 0), 1);
  EXPECT_EQ(TipsNextPage(3, 2), 0);
  EXPECT_EQ(TipsPreviousPage(3, 1), 0);
  EXPECT_EQ(TipsPreviousPage(3, 0), 2);
}

TEST_F(TInfoWindowsTest, TheTipsWindowShowsOnlyHtmPages) {
  SetHtmlPagesReader([](const QString& archive) {
    std::vector<THtmlPage> pages;
    if (archive != QLatin1String("czyWiesz.hta")) return pages;
    pages.emplace_back(QStringLiteral("a.htm"), QStringLiteral("<p>Pierwsza</p>"));
    // Must not count as a page. With it there would be three, the start would no longer be fixed
    // at the first, and Next would lead to the picture. The capitals of the next entry show that
    // the extension is compared without regard to case.
    pages.emplace_back(QStringLiteral("obraz.png"), QStringLiteral("x"));
    pages.emplace_back(QStringLiteral("B.HTM"), QStringLiteral("<p>Druga</p>"));
    return pages;
  });
  TForm_Tips tips(nullptr);
  tips.show();
  EXPECT_EQ(tips.windowTitle(), QStringLiteral("Czy wiesz, że ... ?"));
  EXPECT_EQ(tips.CurrentPage(), QStringLiteral("a.htm"));  // two pages: the first
  tips.b_Next->click();
  EXPECT_EQ(tips.CurrentPage(), QStringLiteral("B.HTM"));
  EXPECT_TRUE(tips.HTMLFrame->toPlainText().contains(QStringLiteral("Druga")));
  // From the last page Next leads to the first, and the Previous below leads from the first back
  // to the last.
  tips.b_Next->click();
  EXPECT_EQ(tips.CurrentPage(), QStringLiteral("a.htm"));
  tips.b_Prev->click();
  EXPECT_EQ(tips.CurrentPage(), QStringLiteral("B.HTM"));
  SetHtmlPagesReader(nullptr);
}

}  // namespace
}  // namespace app
