// The catalogue of last year's saved returns, as the import of last year's
// returns shows it: the persons are read through last year's calculation
// library, which is let go once each file has been read.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "../../modules/imports/last_year_files.h"
#include "app/modules/library/last_year_library.h"
#include "app/windows/catalogue/saved_returns_index.h"

namespace app {
namespace {

// Checks how the index of saved returns handles files of 2017, with last year's library at hand
// and with its directory missing. Each test saves a joint return into a temporary folder, rebuilds
// the index in an inner scope, then opens new index objects on the same folder, so the
// expectations rest on what the rebuild stored. The library directory is process-wide state, set
// before each test and reset after it.
class Catalogue2017 : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    SetCatalogueNumFinder(nullptr);  // the program's own libraries
    SetLastYearLibraryDir(last_year_files::Bin());
    // File names are appended to this path directly, so it must end with a slash.
    folder_ = dir_.filePath(QStringLiteral("Dokumenty 2017")) + u'/';
    ASSERT_TRUE(QDir().mkpath(folder_));
  }
  void TearDown() override { SetLastYearLibraryDir(QString()); }
  QStringList Taxpayers() {
    TSavedReturnsIndex index(folder_, QStringLiteral("VAXO2017NG"));
    QStringList t = index.Taxpayers();
    t.sort();
    return t;
  }
  QTemporaryDir dir_;
  QString folder_;
};

TEST_F(Catalogue2017, LastYearsReturnsNameTheirPersonsThroughLastYearsLibrary) {
  std::vector<last_year_files::TForm> joint = last_year_files::JointPit37WithPitO();
  last_year_files::Save2017(folder_ + QStringLiteral(u"Żółtowscy.VAXO2017NG"), joint);
  // Saving must leave the library released, or the same check after the rebuild would prove
  // nothing about the rebuild.
  ASSERT_FALSE(last_year_files::LastYearLibraryHeld());
  {
    TSavedReturnsIndex index(folder_, QStringLiteral("VAXO2017NG"));
    EXPECT_TRUE(index.Rebuild(true));
    EXPECT_FALSE(last_year_files::LastYearLibraryHeld());
    EXPECT_EQ(UtilsGlobalRec2017OrNull(), nullptr);
  }
  EXPECT_EQ(Taxpayers(),
            QStringList({QStringLiteral(u"44051401458_Żółtowski_Łukasz=Żółtowski Łukasz "
                                        u"44051401458"),
                         QStringLiteral(u"46021207643_Żółtowska_Jadwiga=Żółtowska Jadwiga "
                                        u"46021207643")}));
  TSavedReturnsIndex index(folder_, QStringLiteral("VAXO2017NG"));
  EXPECT_EQ(index.FilesOf(QStringLiteral(u"46021207643_Żółtowska_Jadwiga")),
            QStringList({QStringLiteral(u"Żółtowscy.VAXO2017NG=Żółtowscy")}));
}

TEST_F(Catalogue2017, WithoutLastYearsLibraryTheFilesNameNobody) {
  last_year_files::Save2017(folder_ + QStringLiteral("a.VAXO2017NG"),
                            last_year_files::JointPit37WithPitO());
  // No directory of this name is created, so the rebuild finds no library there.
  SetLastYearLibraryDir(dir_.filePath(QStringLiteral("brak")));
  {
    TSavedReturnsIndex index(folder_, QStringLiteral("VAXO2017NG"));
    EXPECT_TRUE(index.Rebuild(true));
  }
  // Not even the "?" entry for an unknown taxpayer is expected.
  EXPECT_TRUE(Taxpayers().isEmpty());
  EXPECT_EQ(UtilsGlobalRec2017OrNull(), nullptr);
}

}  // namespace
}  // namespace app
