#include "shared/module_loader.h"

#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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

// A library cut short keeps its headers, but its loaded segments run past the
// end of the file: mapped as it is, the first touch of a missing page would
// kill the process with SIGBUS. Here the library is zlib, which this program
// has loaded already; its copy is cut inside its last loaded segment, at that
// segment's start, and inside its header table.
TEST_F(ResolvePath, ALibraryCutShortIsRefusedBeforeItIsMapped) {
  Dl_info info{};
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&zlibVersion), &info), 0);
  std::ifstream in(info.dli_fname, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GE(bytes.size(), sizeof(Elf64_Ehdr));
  Elf64_Ehdr header;
  std::memcpy(&header, bytes.data(), sizeof header);
  std::uint64_t last_load = 0, last_size = 0;
  for (int i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr ph;
    std::memcpy(&ph, bytes.data() + header.e_phoff + i * sizeof ph, sizeof ph);
    if (ph.p_type == PT_LOAD && ph.p_offset >= last_load) {
      last_load = ph.p_offset;
      last_size = ph.p_filesz;
    }
  }
  ASSERT_GT(last_size, 0u);
  const fs::path cut = root_ / "libzaz\xC3\xB3\xC5\x82\xC4\x87.so";  // "libzażółć.so"
  for (const std::uint64_t kept : {last_load + last_size / 2, last_load, header.e_phoff + 8}) {
    SCOPED_TRACE(kept);
    std::ofstream(cut, std::ios::binary | std::ios::trunc).write(bytes.data(), kept);
    vaxo::Module m(cut.string());
    EXPECT_FALSE(m.Loaded());
    EXPECT_EQ(m.LastError(), "Plik \"" + cut.string() + "\" jest niekompletny lub uszkodzony");
  }
  // The whole copy loads.
  std::ofstream(cut, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
  vaxo::Module whole(cut.string());
  EXPECT_TRUE(whole.Loaded()) << whole.LastError();
}

}  // namespace
