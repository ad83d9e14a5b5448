// Last year's calculation library bound for one operation and let go after
// it: whether the file is still mapped is asked of the dynamic loader
// itself.
#include "app/modules/library/last_year_library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <stdexcept>

#include "../imports/last_year_files.h"
#include "app/framework/util/resources/calc_lib_module.h"
#include "shared/exception.h"
#include "support/test_paths.h"

namespace app {
namespace last_year_library_test {

QString BinFolder() { return QString::fromStdString(vaxo::testpaths::BinDir()) + u'/'; }

struct LastYearLibrary : ::testing::Test {
  void SetUp() override {
    SetLastYearLibraryDir(BinFolder());
    ASSERT_EQ(UtilsGlobalRec2017OrNull(), nullptr) << "left bound by an earlier test";
  }
  void TearDown() override {
    FreeUtilsGlobalRec2017();
    SetLastYearLibraryDir(QString());
  }
  static QString Library() { return BinFolder() + QStringLiteral("VaxoCalc2017Orvex_dla2018.so"); }
};

TEST_F(LastYearLibrary, TheFileIsNamedByTheYearOfTheProgramAndNoOtherIsTried) {
  EXPECT_EQ(LastYearLibraryFileName(2018), Library());
  EXPECT_EQ(LastYearLibraryFileName(0), BinFolder() + QStringLiteral("VaxoCalc2017Orvex.so"));
  EXPECT_EQ(LastYearLibraryFileName(2017), BinFolder() + QStringLiteral("VaxoCalc2017Orvex.so"));

  // Year 0 names a file the build does not make; the library for 2018 beside
  // it is not taken instead.
  try {
    GetUtilsGlobalRec2017(0);
    ADD_FAILURE() << "a library was bound under another name";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(QString::fromStdString(e.Message()),
              QStringLiteral(u"Nie znaleziono modułu obliczeń \"%1VaxoCalc2017Orvex.so\"!")
                  .arg(BinFolder()));
  }
  EXPECT_EQ(UtilsGlobalRec2017OrNull(), nullptr);
}

TEST_F(LastYearLibrary, AMissingLibraryIsReportedWithItsPathAndLeavesNoRecord) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  SetLastYearLibraryDir(empty.path());
  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE(attempt);
    try {
      TLastYearLibraryUse use;
      ADD_FAILURE() << "no library was there";
    } catch (const vaxo::Exception& e) {
      EXPECT_EQ(
          QString::fromStdString(e.Message()),
          QStringLiteral(u"Nie znaleziono modułu obliczeń \"%1/VaxoCalc2017Orvex_dla2018.so\"!")
              .arg(empty.path()));
    }
    EXPECT_EQ(UtilsGlobalRec2017OrNull(), nullptr);
  }
}

TEST_F(LastYearLibrary, NestedUsesShareOneBindingWhichGoesWithTheOutermost) {
  const vaxo::Module* resources = CalcLibModule();
  {
    TLastYearLibraryUse outer;
    ASSERT_EQ(UtilsGlobalRec2017OrNull(), &outer.Rec());
    EXPECT_EQ(QString::fromStdString(outer.Rec().Lib().Path()), Library());
    ASSERT_NE(outer.Rec().CreateDataTransferSet, nullptr);
    EXPECT_NE(outer.Rec().ConvertAnalyticToFieldNumber, nullptr);
    {
      TLastYearLibraryUse inner;
      EXPECT_EQ(&inner.Rec(), &outer.Rec());
    }
    // The inner use ended; the outer one still works with the library.
    EXPECT_TRUE(outer.Rec().Lib().Loaded());
    EXPECT_GT(outer.Rec().FindNum(QStringLiteral("PITD.PITD_OdliczBezPokryciaWDochodzie.Kwota")),
              0);
    // Last year's library never serves the program's resources.
    EXPECT_EQ(CalcLibModule(), resources);
  }
  EXPECT_EQ(UtilsGlobalRec2017OrNull(), nullptr);
}

TEST_F(LastYearLibrary, AFailureInsideTheOperationReleasesTheLibrary) {
  try {
    TLastYearLibraryUse use;
    use.Rec().FindNum(QStringLiteral("PIT37.NieMaTakiejPozycji.Kwota"));
    ADD_FAILURE() << "an unknown path had a number";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(QString::fromStdString(e.Message()),
              QStringLiteral(u"Nie znaleziono symbolu: PIT37.NieMaTakiejPozycji.Kwota"));
  }
  EXPECT_EQ(UtilsGlobalRec2017OrNull(), nullptr);
  // The next operation binds it again.
  TLastYearLibraryUse again;
  EXPECT_TRUE(again.Rec().Lib().Loaded());
}

// The loader gives the file back at each release, also after lookups that
// made the library build its tables: nothing of it stays mapped.
TEST_F(LastYearLibrary, EachReleaseUnloadsTheFile) {
  for (int use = 1; use <= 2; ++use) {
    SCOPED_TRACE(use);
    {
      TLastYearLibraryUse library;
      EXPECT_GT(
          library.Rec().FindNum(QStringLiteral("PITD.PITD_OdliczBezPokryciaWDochodzie.Kwota")), 0);
      EXPECT_TRUE(last_year_files::LastYearLibraryHeld());
      EXPECT_TRUE(last_year_files::LastYearLibraryMapped());
    }
    EXPECT_FALSE(last_year_files::LastYearLibraryHeld());
    EXPECT_FALSE(last_year_files::LastYearLibraryMapped());
  }
}

}  // namespace last_year_library_test
}  // namespace app
