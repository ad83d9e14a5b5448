// The program's own help texts: every help context has its page in the
// archive the build writes into the program, and F1 opens it in the help
// window.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <memory>

#include "app/framework/help/help_contexts.h"
#include "app/framework/help/help_service.h"
#include "app/framework/help/hta_file.h"
#include "app/framework/help/html_frame.h"
#include "app/framework/help/html_help_window.h"
#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/resources/lifetime.h"
#include "shared/module_loader.h"
#include "shared/resource_table.h"
#include "support/qt_text.h"
#include "support/test_paths.h"

namespace app::help_pages_test {
namespace {

using app::testing::Q;

// The contexts the program gives its windows, controls and menu items.
constexpr int kRegisteredContexts[] = {
    1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014,
    1015, 1016, 1017, 1018, 1019, 1020, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030,
    1031, 1032, 1033, 1034, 1035, 1037, 1038, 1039, 1040, 1041, 1042, 1043, 1044, 1046, 1047};

class HelpPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(library_.Loaded()) << library_.LastError();
    VaxoFindResourceFunc find = nullptr;
    ASSERT_TRUE(library_.Bind("VaxoFindResource", find));
    const void* data = nullptr;
    std::size_t size = 0;
    ASSERT_EQ(find("TEKSTY_HTA", "RCDATA", &data, &size), 1);
    archive_ = QByteArray(static_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer stream(&archive_);
    stream.open(QIODevice::ReadOnly);
    // The help finds the archive among the in-memory files as it finds the
    // program's resource.
    AddMemFile(QString::fromLatin1(kHelpTextsArchive), &stream);
    previous_ = SetHelpService(nullptr);
  }
  void TearDown() override {
    CloseAllHelpWindows();
    DeleteMemFile(QString::fromLatin1(kHelpTextsArchive));
    SetHelpService(std::move(previous_));
  }

  vaxo::Module library_{vaxo::testpaths::BinDir() + "/libVaxo2018NG.so"};
  QByteArray archive_;
  TScopedScriptedDialogs dialogs_;
  std::unique_ptr<THelpService> previous_;
};

TEST_F(HelpPagesTest, EveryRegisteredContextHasItsPageWithATitle) {
  QBuffer stream(&archive_);
  stream.open(QIODevice::ReadOnly);
  tHTAFile archive;
  archive.LoadFromStream(&stream);
  for (const int context : kRegisteredContexts) {
    ASSERT_TRUE(archive.HasEntry(HelpContextPage(context))) << context;
    QBuffer page;
    page.open(QIODevice::WriteOnly);
    archive.CopyToStream(page, HelpContextPage(context));
    EXPECT_TRUE(page.data().contains("<title>")) << context;
  }
  EXPECT_TRUE(archive.HasEntry(Q("LinkTable.htm")));
  EXPECT_TRUE(archive.HasEntry(Q("spis.htm")));
}

TEST_F(HelpPagesTest, F1OnAFieldAndOnAWindowOpensTheirPages) {
  THelpMan man;
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* panel = new QWidget(&window);
  auto* field = new QLineEdit(panel);
  layout->addWidget(panel);
  SetHelpContext(&window, 1019);
  SetHelpContext(panel, 1004);
  window.show();
  QTest::keyClick(field, Qt::Key_F1);
  TForm_HTML* help = HelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->HTML()->ActualLink(), Q("kontekst1004.htm"));
  EXPECT_EQ(help->windowTitle(), Q("Drukowanie"));
  EXPECT_TRUE(help->HTMLViewer1()->toPlainText().contains(Q("okno wydruku")));
  // The page's link to another topic is followed in the same window.
  emit help->HTMLViewer1()->anchorClicked(QUrl(Q("kontekst1037.htm")));
  EXPECT_EQ(help->windowTitle(), Q("Wybór drukarki"));
  // F1 on the window itself: its own page, in the same archive's window.
  QTest::keyClick(&window, Qt::Key_F1);
  EXPECT_EQ(HelpWindow(), help);
  EXPECT_EQ(help->HTML()->ActualLink(), Q("kontekst1019.htm"));
  EXPECT_EQ(help->windowTitle(), Q("Skala widoku"));
  EXPECT_TRUE(dialogs_->ShownBoxes().empty());
}

}  // namespace
}  // namespace app::help_pages_test
