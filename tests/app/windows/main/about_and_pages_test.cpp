// The about box's tabs and texts (the libraries the program uses), the summary window, and the
// welcome and tips windows reading their pages from the help archives.
#include <sqlite3.h>
#include <zlib.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QtGlobal>

#include "app/framework/util/resources/lifetime.h"
#include "app/framework/util/system/safe_links.h"
#include "app/windows/main/info/about_extras.h"
#include "app/windows/main/info/info_windows.h"
#include "app/windows/main/info/summary_window.h"
#include "app/windows/main/start/start_files.h"
#include "shared/document_container.h"
#include "shared/module_loader.h"
#include "shared/resource_table.h"
#include "support/controls_test_fixture.h"
#include "support/test_paths.h"

namespace app {
namespace {

// An archive with its pages in the order given.
QByteArray OrderedArchive(const std::vector<std::pair<const char*, QByteArray>>& pages) {
  // Blocks are added in the order of the vector, which is why the pages come as pairs and not in a
  // map that would sort them by name.
  auto container = vaxo::TK3VFile::CreateInMemory();
  for (const auto& [name, data] : pages)
    container->AddBlock(std::string_view(data.constData(), static_cast<std::size_t>(data.size())),
                        true, std::string(), true, name);
  // The string is local, so its bytes are copied with their explicit size; a zero byte inside the
  // image does not cut it short.
  const std::string image = container->Image();
  return QByteArray(image.data(), static_cast<qsizetype>(image.size()));
}

// Wraps the bytes in a device opened for reading, since AddMemFile takes a device and not an
// array. The buffer lives only until this function returns.
void AddMem(const QString& name, const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  AddMemFile(name, &buffer);
}

// Gives each test a program location inside the temporary directory and records links instead of
// starting a browser or mail program.
class TAboutAndPagesTest : public controls_test::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    SetHtmlPagesReader(nullptr);
    // The program is placed in the same directory BesideProgram writes to, so an archive written
    // there lies beside it.
    SetMainProgramFile(dir_.filePath(QStringLiteral("Vaxo2018NG")));
    // Records the program, a space and the arguments joined by "|", then reports success. The
    // lambda holds this fixture, so TearDown has to remove it before the fixture is gone.
    SetLinkLauncher([this](const QString& program, const QStringList& args) {
      launched << program + u' ' + args.join(u'|');
      return true;
    });
  }
  void TearDown() override {
    SetLinkLauncher(nullptr);
    // Repeats until the lookup finds nothing, so an archive added more than once is also gone
    // before the next test, which would otherwise greet with it.
    while (GetMemFile(QStringLiteral("odAutora.hta")) != nullptr)
      DeleteMemFile(QStringLiteral("odAutora.hta"));
    SetMainProgramFile(QString());
    ControlsTest::TearDown();
  }
  // The file is closed when the function returns, so its bytes are written out before the test
  // opens a window that reads them.
  void BesideProgram(const QString& name, const QByteArray& bytes) {
    QFile file(dir_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QStringList launched;
};

// The about box names the libraries the program is built on, with the
// versions it runs with, and none it does not use.
TEST_F(TAboutAndPagesTest, TheAboutBoxOpensOnTheProgramTabAndNamesTheLibrariesUsed) {
  Tform_info about(nullptr);
  ASSERT_EQ(about.Tabs->count(), 2);
  EXPECT_EQ(about.Tabs->currentIndex(), 0);
  EXPECT_EQ(about.Tabs->tabText(0), QStringLiteral("O programie"));
  EXPECT_EQ(about.Tabs->tabText(1), QStringLiteral("Biblioteki"));
  auto* libraries = qobject_cast<TFrame_LibrariesInfo*>(about.Tabs->widget(1));
  ASSERT_NE(libraries, nullptr);
  const QString text = libraries->l_Libraries->text();
  for (const char* name :
       {"Qt", "zlib", "pugixml", "SQLite", "MariaDB Connector/C", "libsecret", "qpdf"})
    EXPECT_TRUE(text.contains(QString::fromLatin1(name))) << name;
  // These versions are asked of the libraries at run time, not taken from header constants, so the
  // text has to match what is actually loaded.
  EXPECT_TRUE(text.contains(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())));
  EXPECT_TRUE(text.contains(QStringLiteral("zlib ") + QString::fromLatin1(zlibVersion())));
  EXPECT_TRUE(text.contains(QStringLiteral("SQLite ") + QString::fromLatin1(sqlite3_libversion())));
  EXPECT_FALSE(text.contains(QStringLiteral("Graphics32")));
  // A library's page opens in the browser.
  emit libraries->l_Libraries->linkActivated(QStringLiteral("https://www.qt.io/"));
  // Comparing the whole list also checks that the click launched exactly one program.
  EXPECT_EQ(launched, QStringList{QStringLiteral("xdg-open https://www.qt.io/")});
}

TEST_F(TAboutAndPagesTest, TheMakersNameOpensTheTextWindowModally) {
  Tform_info about(nullptr);
  auto* maker = about.findChild<QLabel*>(QStringLiteral("l_Maker"));
  ASSERT_NE(maker, nullptr);
  QString title;
  QString text;
  // The answer is queued before the link is activated because the dialog is modal: the emit below
  // returns only once this handler has closed it. Title and text are copied out here for the
  // checks that follow.
  dialogs_->AnswerDialog([&title, &text](QDialog& d) {
    auto& psalm = static_cast<TPsalm&>(d);
    title = psalm.windowTitle();
    text = psalm.Memo->toPlainText();
    EXPECT_TRUE(psalm.Memo->isReadOnly());
    EXPECT_EQ(psalm.b_Close->text(), QStringLiteral("Zamknij"));
    psalm.b_Close->click();
    return psalm.result();
  });
  emit maker->linkActivated(QStringLiteral("psalm"));
  EXPECT_EQ(title, QStringLiteral(" ..."));
  EXPECT_EQ(text, TPsalm::Text());
  EXPECT_FALSE(text.isEmpty());
}

TEST_F(TAboutAndPagesTest, TheSupportMailLabelWritesToTheSupportAddress) {
  Tform_info about(nullptr);
  auto* mail = about.findChild<QLabel*>(QStringLiteral("l_Mail"));
  ASSERT_NE(mail, nullptr);
  emit mail->linkActivated(SupportMailAddress());
  // The label passes on the bare address; the mailto: prefix has to be added on the way to the
  // launcher.
  EXPECT_EQ(launched, QStringList{QStringLiteral("xdg-open mailto:") + SupportMailAddress()});
}

TEST(TSummaryWindow, AnEmptyWindowOfItsCaption) {
  TForm2 summary;
  EXPECT_EQ(summary.windowTitle(), QStringLiteral("Podsumowanie rozliczenia"));
  EXPECT_TRUE(summary.isWindow());
  EXPECT_TRUE(summary.isHidden());
  EXPECT_TRUE(summary.children().isEmpty());
}

TEST_F(TAboutAndPagesTest, TipsComeFromTheArchiveBesideTheProgramInItsOrder) {
  // The names are chosen so that sorting would put alfa before zeta, the image must not count as a
  // page, and the upper-case extension must still count as one.
  BesideProgram(QStringLiteral("czyWiesz.hta"), OrderedArchive({{"zeta.htm", "<p>Pierwsza</p>"},
                                                                {"obraz.png", "png"},
                                                                {"alfa.HTM", "<p>Druga</p>"}}));
  TForm_Tips tips(nullptr);
  tips.show();
  // Two pages: the first in the archive's order, never the last.
  EXPECT_EQ(tips.CurrentPage(), QStringLiteral("zeta.htm"));
  EXPECT_TRUE(tips.HTMLFrame->toPlainText().contains(QStringLiteral("Pierwsza")));
  // One click moves from the first of the two pages to the second, passing over the image stored
  // between them.
  tips.b_Next->click();
  EXPECT_EQ(tips.CurrentPage(), QStringLiteral("alfa.HTM"));
}

TEST_F(TAboutAndPagesTest, ADamagedTipsArchiveShowsNoPage) {
  BesideProgram(QStringLiteral("czyWiesz.hta"), QByteArray("not an archive"));
  // A damaged archive reads as an empty list, and the window below must cope with having no page
  // to show.
  EXPECT_TRUE(ReadHtaPages(QStringLiteral("czyWiesz.hta")).empty());
  TForm_Tips tips(nullptr);
  tips.show();
  EXPECT_TRUE(tips.CurrentPage().isEmpty());
}

TEST_F(TAboutAndPagesTest, TheWelcomeArchiveInMemoryComesBeforeTheProgramsTexts) {
  BesideProgram(QStringLiteral("teksty.hta"),
                OrderedArchive({{"odAutora.htm", "<p>Od programu</p>"}}));
  // Both archives hold a page of the same name, so only the text shown tells which of them was
  // read.
  AddMem(QStringLiteral("odAutora.hta"), OrderedArchive({{"odAutora.htm", "<p>Od wydawcy</p>"}}));
  auto* w = new Tform_OdAutora(nullptr);
  EXPECT_TRUE(w->Frame_HTML1->toPlainText().contains(QStringLiteral("Od wydawcy")));
  EXPECT_TRUE(w->b_dalej->isHidden());
  EXPECT_FALSE(w->b_dalej->isEnabled());
  w->close();
  // Closing only schedules the deletion of the window. No event loop runs here, so the deferred
  // delete is delivered by hand, and w must not be used afterwards.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(TAboutAndPagesTest, WithoutAWelcomeArchiveTheProgramsTextGreets) {
  BesideProgram(QStringLiteral("teksty.hta"),
                OrderedArchive({{"odAutora.htm", "<p>Od programu</p>"}}));
  auto* w = new Tform_OdAutora(nullptr);
  EXPECT_TRUE(w->Frame_HTML1->toPlainText().contains(QStringLiteral("Od programu")));
  // With the program's own text the button stays visible, unlike with the archive in memory, where
  // it is hidden and disabled.
  EXPECT_FALSE(w->b_dalej->isHidden());
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(TAboutAndPagesTest, AWelcomeArchiveOfTenBytesShowsNothingButTheWindowStillOpens) {
  BesideProgram(QStringLiteral("teksty.hta"),
                OrderedArchive({{"odAutora.htm", "<p>Od programu</p>"}}));
  AddMem(QStringLiteral("odAutora.hta"), QByteArray(10, 'x'));
  Tform_OdAutora* w = ShowOdAutoraAtStart();
  ASSERT_NE(w, nullptr);  // 10 is not below 10
  // The unreadable archive in memory still takes precedence: the window stays blank and does not
  // fall back to the valid text beside the program.
  EXPECT_TRUE(w->Frame_HTML1->toPlainText().trimmed().isEmpty());
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(TAboutAndPagesTest, TheProgramsOwnTextsGreetInTheWelcomeWindow) {
  // The texts archive the build writes into the program.
  vaxo::Module program(vaxo::testpaths::BinDir() + "/libVaxo2018NG.so");
  ASSERT_TRUE(program.Loaded()) << program.LastError();
  VaxoFindResourceFunc find = nullptr;
  ASSERT_TRUE(program.Bind("VaxoFindResource", find));
  const void* data = nullptr;
  std::size_t size = 0;
  ASSERT_EQ(find("TEKSTY_HTA", "RCDATA", &data, &size), 1);
  // The resource is written out as a file, so the window reads it by the same path as the small
  // archives of the other tests.
  BesideProgram(QStringLiteral("teksty.hta"),
                QByteArray(static_cast<const char*>(data), static_cast<qsizetype>(size)));
  auto* w = new Tform_OdAutora(nullptr);
  const QString text = w->Frame_HTML1->toPlainText();
  EXPECT_TRUE(text.startsWith(QStringLiteral("Witamy w programie Vaxo2018NG")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Nowe zeznanie"))) << text.toStdString();
  EXPECT_FALSE(w->b_dalej->isHidden());
  // Its link closes the window.
  QPointer<Tform_OdAutora> alive(w);
  w->show();
  // The guarded pointer was taken while the window was alive and turns null when it is destroyed,
  // so the last check proves deletion and not mere hiding.
  w->PageLinkClicked(QStringLiteral("cmd:close"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
}

}  // namespace
}  // namespace app
