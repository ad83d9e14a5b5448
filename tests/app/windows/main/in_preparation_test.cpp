// A form still in preparation: after the frame's menu refresh its pages
// show the program's mark and its sub-fields go; the picture passes through
// a file in a private folder that is gone afterwards.
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <map>
#include <string>

#include "app/document/view/formul_panel.h"
#include "app/document/view/formul_scroll_box.h"
#include "app/framework/windows/window_message.h"
#include "app/windows/main/new_return.h"
#include "main_window_fixture.h"
#include "support/test_paths.h"

namespace app::main_window_test {
namespace {

QString ResourceFile(const char* name) {
  return QString::fromStdString(vaxo::testpaths::SourceDir()) + QStringLiteral("/app/resources/") +
         QString::fromLatin1(name);
}

// The files in the temporary folder while the picture was asked for.
QStringList& FilesWhileAsked() {
  static QStringList files;
  return files;
}

QString& TempFolder() {
  static QString folder;
  return folder;
}

QStringList FilesBelow(const QString& folder) {
  QStringList files;
  QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) files << it.next();
  return files;
}

// The program's own resources, read from the checkout as the program
// embeds them.
int FindProgramResource(const char* name, const char*, const void** data, std::size_t* size) {
  static std::map<std::string, std::string> loaded;
  FilesWhileAsked() = FilesBelow(TempFolder());
  auto it = loaded.find(name);
  if (it == loaded.end()) {
    QFile f(ResourceFile(name));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    it = loaded.emplace(name, f.readAll().toStdString()).first;
  }
  *data = it->second.data();
  *size = it->second.size();
  return 1;
}

class InPreparationTest : public LibraryMainWindowTest {
 protected:
  void SetUp() override {
    LibraryMainWindowTest::SetUp();
    savedTmp = qgetenv("TMPDIR");
    TempFolder() = dir_.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(TempFolder()));
    qputenv("TMPDIR", TempFolder().toLocal8Bit());
    FilesWhileAsked().clear();
  }
  void TearDown() override {
    TForm_PITWindow::SetInPreparationForTests({}, nullptr);
    if (savedTmp.isNull())
      qunsetenv("TMPDIR");
    else
      qputenv("TMPDIR", savedTmp);
    LibraryMainWindowTest::TearDown();
  }
  void Drive() { QCoreApplication::sendPostedEvents(&Frame(), TWindowMessageEvent::EventType()); }
  // The frame's own menu refresh, run as its deferred message would run.
  void MenuRefresh() {
    Frame().MenuUpdate(false);
    Drive();
  }
  TFormulScrollBox& View() { return *Frame().FormulWindow(); }
  static int MarkedPanels(const TFormulScrollBox& view) {
    int marked = 0;
    for (int i = 0; i < view.PanelCount(); ++i)
      if (!view.Panel(i)->Image().isNull()) ++marked;
    return marked;
  }
  static QImage Rendered(TFormulPanel& panel) {
    QImage image(panel.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    panel.PaintPage(p, panel.rect());
    return image;
  }
  QByteArray savedTmp;
};

TEST_F(InPreparationTest, AListedFormShowsTheMarkOnEveryPageAndLosesItsSubFields) {
  const QImage picture(ResourceFile("WOPRACOWANIU"));
  ASSERT_FALSE(picture.isNull());  // the committed resource is a picture
  struct Case {
    const char* listed;
    bool marked;
  };
  // Letter case does not matter; another form's symbol leaves the return.
  for (const Case c : {Case{"PIT37_25", true}, Case{"pit37_25", true}, Case{"PITD_27", false}}) {
    TForm_PITWindow::SetInPreparationForTests({}, nullptr);
    window = std::make_unique<TForm_PITWindow>();
    Frame().SetProjectResources(&formul_window_test::FindProject);
    Frame().SetProgramDir(dir_.filePath(QStringLiteral("program")));
    window->resize(900, 700);
    TFormulData* pit37 = LoadPit37();
    ASSERT_NE(pit37, nullptr);
    Drive();
    ASSERT_NE(Frame().FormulWindow(), nullptr);
    ASSERT_EQ(View().FormulData(), pit37);
    ASSERT_GE(View().PanelCount(), 2);
    ASSERT_FALSE(pit37->NoSubfields());
    const QImage before = Rendered(*View().Panel(0));

    TForm_PITWindow::SetInPreparationForTests({QString::fromLatin1(c.listed)},
                                              &FindProgramResource);
    MenuRefresh();

    EXPECT_EQ(pit37->NoSubfields(), c.marked) << c.listed;
    EXPECT_EQ(MarkedPanels(View()), c.marked ? View().PanelCount() : 0) << c.listed;
    if (c.marked) {
      EXPECT_EQ(View().Panel(0)->Image().convertToFormat(QImage::Format_ARGB32),
                picture.convertToFormat(QImage::Format_ARGB32));
      EXPECT_NE(Rendered(*View().Panel(0)), before) << c.listed;
      // The picture went through one file in a folder of its own, not
      // straight in the shared temporary folder, and nothing is left.
      ASSERT_EQ(FilesWhileAsked().size(), 1u) << c.listed;
      const QFileInfo file(FilesWhileAsked()[0]);
      EXPECT_EQ(file.fileName(), QStringLiteral("WOPRACOWANIU.PNG"));
      EXPECT_NE(file.absolutePath(), QFileInfo(TempFolder()).absoluteFilePath());
      EXPECT_FALSE(file.exists());
      EXPECT_FALSE(QFileInfo::exists(file.absolutePath()));
    } else {
      EXPECT_EQ(Rendered(*View().Panel(0)), before) << c.listed;
      EXPECT_TRUE(FilesWhileAsked().isEmpty()) << c.listed;
    }
    EXPECT_TRUE(FilesBelow(TempFolder()).isEmpty()) << c.listed;
    EXPECT_TRUE(QDir(TempFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    FilesWhileAsked().clear();
  }
}

TEST_F(InPreparationTest, AnAnnexOfAListedReturnIsMarkedToo) {
  SetNewReturnWizard([](TForm_PITWindow&, TNewReturnChoice& choice) {
    choice.Documents = {
        {QStringLiteral("PIT37_25"), QStringLiteral("PIT37_25"), {}},
        {QStringLiteral("PITO_Z1"), QStringLiteral("PITO_23"), {QStringLiteral("PIT37_25")}}};
    return true;
  });
  ASSERT_TRUE(window->NewFunction());
  Drive();  // the refreshes of the new set, before anything is listed
  ASSERT_EQ(Frame().Formuls().size(), 2u);
  TFormulData* pit37 = Frame().Formuls()[0];
  TFormulData* pito = Frame().Formuls()[1];
  ASSERT_EQ(pito->MainDataCount(), 1);
  ASSERT_EQ(pito->MainData(0), pit37);
  TForm_PITWindow::SetInPreparationForTests({QStringLiteral("PIT37_25")}, &FindProgramResource);

  ASSERT_TRUE(Frame().GoFormulWindow(pito));
  Drive();
  ASSERT_EQ(View().FormulData(), pito);
  ASSERT_GE(View().PanelCount(), 1);
  MenuRefresh();
  EXPECT_TRUE(pito->NoSubfields());
  EXPECT_EQ(MarkedPanels(View()), View().PanelCount());
  // Only the form in view: the return itself is marked when it is shown.
  EXPECT_FALSE(pit37->NoSubfields());
  EXPECT_TRUE(FilesBelow(TempFolder()).isEmpty());
}

TEST_F(InPreparationTest, TheProgramsListHoldsOnlyThePlaceholder) {
  for (const char* symbol : {"xxx", "XXX"})
    EXPECT_TRUE(TForm_PITWindow::IsInPreparation(QString::fromLatin1(symbol))) << symbol;
  for (const char* symbol : {"PIT37_25", "PIT36_26", "PITO_23", "PITD_27", ""})
    EXPECT_FALSE(TForm_PITWindow::IsInPreparation(QString::fromLatin1(symbol))) << symbol;
}

}  // namespace
}  // namespace app::main_window_test
