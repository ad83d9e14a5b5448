#include "app/modules/bridge/portal_files.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

#include "app/framework/util/resources/lifetime.h"
#include "shared/document_container.h"

namespace app {
namespace {

TEST(PortalFilesTest, FirstBlockOfThePortalBecomesAnInMemoryFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  {
    auto container =
        vaxo::TK3VFile::Create(dir.filePath("Vaxo2018NG_portal.k3v").toStdString(), true);
    container->AddBlock("<html>portal</html>", true, "", true);
    container->AddBlock("second", false, "", true);
    container->Flush();
  }
  DeleteMemFile("portal.hta");
  LoadPortalFiles(dir.filePath("Vaxo2018NG.exe"));
  QBuffer* page = GetMemFile("PORTAL.hta");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->readAll(), QByteArray("<html>portal</html>"));
  DeleteMemFile("portal.hta");
}

TEST(PortalFilesTest, NothingBesideTheProgramChangesNothing) {
  QTemporaryDir dir;
  DeleteMemFile("portal.hta");
  LoadPortalFiles(dir.filePath("Vaxo2018NG"));
  EXPECT_EQ(GetMemFile("portal.hta"), nullptr);
}

}  // namespace
}  // namespace app
