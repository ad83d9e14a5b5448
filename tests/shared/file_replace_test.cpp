// Replacing a whole file: a link stays a link, the file keeps its
// permissions, saves at the same time never meet, nothing is left behind, a
// name as long as the system allows is saved, and what a crashed save left
// goes with the next save.
#include "shared/file_replace.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "document_container_test_util.h"

namespace vaxo_test::file_replace {
namespace {

namespace fs = std::filesystem;
using vaxo::ReplaceFileContents;
using vaxo::TReplaceFileResult;
using vaxo_test::TempFolder;

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

mode_t Mode(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

TEST(ReplaceFileContents, WritesTheWholeNewContentAndLeavesNothingBeside) {
  TempFolder dir;
  const std::string file = dir.File("zeznanie.xml");
  ASSERT_TRUE(ReplaceFileContents(file, {"nowy ", "plik"}).Ok());
  EXPECT_EQ(Read(file), "nowy plik");
  Write(file, "stara zawartość, dłuższa niż nowa");
  ASSERT_TRUE(ReplaceFileContents(file, {"krótka"}).Ok());
  EXPECT_EQ(Read(file), "krótka");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"zeznanie.xml"});
}

TEST(ReplaceFileContents, KeepsThePermissionsOfTheFileItReplaces) {
  TempFolder dir;
  const std::string file = dir.File("zeznanie.xml");
  Write(file, "stary");
  for (const mode_t mode : {mode_t{0640}, mode_t{0600}, mode_t{0664}}) {
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    ASSERT_TRUE(ReplaceFileContents(file, {"nowy"}).Ok());
    EXPECT_EQ(Mode(file), mode);
  }
}

TEST(ReplaceFileContents, WritesThroughALinkToTheFileItPointsTo) {
  TempFolder dir;
  fs::create_directories(dir.File("dane"));
  const std::string target = dir.File("dane/zeznanie.xml");
  Write(target, "stary");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  // A relative link, and a link to that link.
  const std::string link = dir.File("skrot.xml");
  const std::string link2 = dir.File("skrot2.xml");
  fs::create_symlink("dane/zeznanie.xml", link);
  fs::create_symlink("skrot.xml", link2);

  ASSERT_TRUE(ReplaceFileContents(link2, {"nowy"}).Ok());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_symlink(link2));
  EXPECT_EQ(fs::read_symlink(link), "dane/zeznanie.xml");
  EXPECT_EQ(Read(target), "nowy");
  EXPECT_EQ(Mode(target), 0640);
  EXPECT_EQ(fs::canonical(link2), fs::canonical(target));

  // A link to a file not made yet: the file is made where the link points.
  const std::string fresh = dir.File("dane/nowe.xml");
  const std::string dangling = dir.File("nowe_skrot.xml");
  fs::create_symlink(fresh, dangling);
  ASSERT_TRUE(ReplaceFileContents(dangling, {"pierwszy zapis"}).Ok());
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(Read(fresh), "pierwszy zapis");
  std::vector<std::string> inside;
  for (const auto& e : fs::directory_iterator(dir.File("dane")))
    inside.push_back(e.path().filename().string());
  std::sort(inside.begin(), inside.end());
  EXPECT_EQ(inside, (std::vector<std::string>{"nowe.xml", "zeznanie.xml"}));
}

TEST(ReplaceFileContents, TwoSavesAtOnceEachLeaveAWholeFile) {
  TempFolder dir;
  const std::string file = dir.File("zeznanie.xml");
  // Large enough that the writes take turns within one save.
  const std::string a(1 << 20, 'a');
  const std::string b(1 << 19, 'b');
  std::atomic<bool> failed{false};
  auto save = [&](const std::string& text) {
    for (int i = 0; i < 20; ++i)
      if (!ReplaceFileContents(file, {text}).Ok()) failed = true;
  };
  std::thread first(save, std::cref(a));
  std::thread second(save, std::cref(b));
  first.join();
  second.join();
  EXPECT_FALSE(failed);
  const std::string content = Read(file);
  EXPECT_TRUE(content == a || content == b) << content.size();
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"zeznanie.xml"});
}

TEST(ReplaceFileContents, AFailureLeavesTheOldFileAndReportsWhy) {
  TempFolder dir;
  const std::string file = dir.File("zeznanie.xml");
  Write(file, "stary");
  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  EXPECT_EQ(ReplaceFileContents(file, {"nowy"}).result, TReplaceFileResult::ReadOnly);
  EXPECT_EQ(Read(file), "stary");
  // A folder in the file's place, and a folder that is not there.
  fs::create_directories(dir.File("katalog"));
  EXPECT_EQ(ReplaceFileContents(dir.File("katalog"), {"x"}).result, TReplaceFileResult::Failed);
  const vaxo::TReplaceFileOutcome missing = ReplaceFileContents(dir.File("brak/plik"), {"x"});
  EXPECT_EQ(missing.result, TReplaceFileResult::Failed);
  EXPECT_EQ(missing.error, ENOENT);
  std::vector<std::string> names = dir.Entries();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"katalog", "zeznanie.xml"}));
}

TEST(ReplaceFileContents, ANameAsLongAsTheSystemAllowsIsSaved) {
  TempFolder dir;
  // 255 bytes, the longest name a Linux file system takes: 121 two-byte
  // letters (242 bytes) and ".VAXO2018NG" (11 bytes) make 253, and "ab" 255.
  std::string name;
  for (int i = 0; i < 121; ++i) name += "ż";
  name += "ab.VAXO2018NG";
  ASSERT_EQ(name.size(), 255u);
  const std::string file = dir.File(name);
  ASSERT_TRUE(ReplaceFileContents(file, {"pierwszy"}).Ok());
  ASSERT_TRUE(ReplaceFileContents(file, {"drugi zapis"}).Ok());
  EXPECT_EQ(Read(file), "drugi zapis");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{name});
}

void MakeOld(const std::string& path, long seconds) {
  struct timeval times[2]{};
  times[0].tv_sec = times[1].tv_sec = ::time(nullptr) - seconds;
  ASSERT_EQ(::utimes(path.c_str(), times), 0) << path;
}

TEST(ReplaceFileContents, TheLeftoversOfACrashedSaveGoWithTheNextSaveAndNothingElse) {
  TempFolder dir;
  const long stale = vaxo::kStaleSaveTemporarySeconds + 60;
  // What a save cut off by a crash leaves: a temporary of the save's own
  // prefix and suffix.
  const std::string leftover = ".~zapis0a1b2c3d4e5f.vaxo~";
  Write(dir.File(leftover), "[FORMULDATA] cały zwrot");
  MakeOld(dir.File(leftover), stale);
  // What must stay: a young temporary (a save may have just made it), an
  // old one that another save holds locked, and every file of the user's
  // that only looks alike, however old.
  const std::vector<std::string> kept = {
      ".~zapiszzzzzzzzzzzz.vaxo~", ".~zapis000000000001.vaxo~", "zeznanie.xml", ".profile",
      ".dane.ini.bak", ".moje.ini.backup", ".konto.INI.Zmiana", ".dane.ini.Ab12Cd", ".~zapis",
      ".~zapis0a1b2c3d4e5f", ".~zapis0a1b2c3d4e5f.vaxo~.bak", ".~zapisABCDEFGHIJKL.vaxo~",
      ".~zapis0a1b2c3d4e5.vaxo~", ".Jan Kowalski.VAXO2018NG.~zapis4242-7-123456",
      "~zapis0a1b2c3d4e5f.vaxo~",
      // The save's length, one part not its own: only
      // the prefix, or only the suffix, tells them apart.
      ".~kopia0a1b2c3d4e5f.vaxo~", ".~zapis0a1b2c3d4e5f.kopia"};
  for (const std::string& name : kept) {
    Write(dir.File(name), "x");
    if (name != kept.front()) MakeOld(dir.File(name), stale);
  }
  const int locked = ::open(dir.File(kept[1]).c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(locked, 0);
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  ASSERT_EQ(::fcntl(locked, F_OFD_SETLK, &fl), 0);

  ASSERT_TRUE(ReplaceFileContents(dir.File("zeznanie.xml"), {"nowy"}).Ok());
  ::close(locked);
  std::vector<std::string> names = dir.Entries();
  std::sort(names.begin(), names.end());
  std::vector<std::string> expected = kept;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  EXPECT_EQ(Read(dir.File("zeznanie.xml")), "nowy");
}

TEST(ReplaceFileContents, TheTemporaryCarriesTheSavesOwnPrefixAndSuffix) {
  TempFolder dir;
  std::string name;
  const int fd = vaxo::CreateSaveTemporary(dir.File(""), 0600, name);
  ASSERT_GE(fd, 0);
  ::close(fd);
  const std::string leaf = fs::path(name).filename().string();
  EXPECT_TRUE(vaxo::IsSaveTemporaryName(leaf)) << leaf;
  EXPECT_EQ(leaf.rfind(".~zapis", 0), 0u) << leaf;
  EXPECT_EQ(leaf.substr(leaf.size() - 6), ".vaxo~") << leaf;
}

// Every flush a save asks for, in order: the file (false), then its folder (true).
std::vector<bool>& Flushes() {
  static std::vector<bool> flushes;
  return flushes;
}

int CountingFlush(int fd, bool folder) {
  Flushes().push_back(folder);
  return ::fsync(fd);
}

ino_t Inode(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_ino;
}

TEST(ReplaceFileContents, TheNewContentIsANewFileFlushedWithItsFolderAfterTheRename) {
  TempFolder dir;
  const std::string file = dir.File("zeznanie.xml");
  Write(file, "stary");
  // Another name for the old file: a save that wrote in place would change
  // what it reads; a replaced file leaves it the old content.
  const std::string old_name = dir.File("stary_link.xml");
  ASSERT_EQ(::link(file.c_str(), old_name.c_str()), 0);
  const ino_t before = Inode(file);

  Flushes().clear();
  const vaxo::TFlushFunction previous = vaxo::SetFlushFunctionForTests(CountingFlush);
  const bool saved = ReplaceFileContents(file, {"nowy"}).Ok();
  vaxo::SetFlushFunctionForTests(previous);
  ASSERT_TRUE(saved);

  EXPECT_NE(Inode(file), before);
  EXPECT_EQ(Read(file), "nowy");
  EXPECT_EQ(Read(old_name), "stary");
  EXPECT_EQ(Flushes(), (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace vaxo_test::file_replace
