#include "shared/module_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class ResolvePath : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("vaxo_resolve_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "Folder" / "Sub");
    std::ofstream(root_ / "Folder" / "Sub" / "VaxoCalc2018Orvex.so") << "x";
    std::ofstream(root_ / "Exact.so") << "x";
    std::ofstream(root_ / "exact.SO") << "x";
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(ResolvePath, MatchesFileAndFolderNamesIgnoringCase) {
  const std::string want = (root_ / "Folder" / "Sub" / "VaxoCalc2018Orvex.so").string();
  for (const char* spelled : {"Folder/Sub/VaxoCalc2018Orvex.so", "folder/SUB/vaxocalc2018orvex.SO",
                              "FOLDER/sub/VAXOCALC2018ORVEX.so"})
    EXPECT_EQ(vaxo::ResolvePathIgnoringCase((root_ / spelled).string()), want) << spelled;
}

TEST_F(ResolvePath, ExactSpellingWinsOverAnotherCase) {
  EXPECT_EQ(vaxo::ResolvePathIgnoringCase((root_ / "exact.SO").string()),
            (root_ / "exact.SO").string());
  EXPECT_EQ(vaxo::ResolvePathIgnoringCase((root_ / "Exact.so").string()),
            (root_ / "Exact.so").string());
}

TEST_F(ResolvePath, MissingFileGivesEmptyText) {
  EXPECT_EQ(vaxo::ResolvePathIgnoringCase((root_ / "Folder" / "Missing.so").string()), "");
  EXPECT_EQ(vaxo::ResolvePathIgnoringCase((root_ / "NoFolder" / "VaxoCalc2018Orvex.so").string()),
            "");
  EXPECT_EQ(vaxo::ResolvePathIgnoringCase(""), "");
}

TEST_F(ResolvePath, ModuleThatIsNoLibraryFailsWithAMessage) {
  vaxo::Module m((root_ / "EXACT.so").string());
  EXPECT_FALSE(m.Loaded());
  EXPECT_FALSE(m.LastError().empty());
  EXPECT_EQ(m.Symbol("anything"), nullptr);
}

}  // namespace
