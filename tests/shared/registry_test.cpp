/*
 * Checks a registry of keys and values kept in hive files, mostly by writing through one Registry
 * object and reading back through a new one, so that the data has to pass through the file.
 * Changes stay pending until Flush or the object's destruction saves them. The fixture points the
 * registry folder, a setting shared by the whole process, at a new temporary folder for each test.
 * Further tests edit, damage or block the hive file directly, then check the messages, the copy
 * kept aside and the permissions.
 */
#include "shared/registry.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps line breaks as they are. A file that cannot be opened gives an empty text, not
// an error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Does not create folders, so the tests make the hive's folder before calling it.
void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/vaxo-registry-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    // Must come before a test creates its first Registry, or that object would use the user's real
    // folder.
    vaxo::SetRegistryFolder(dir_);
  }
  void TearDown() override {
    // The empty text brings back the default folder, so later tests do not inherit a folder that
    // is deleted here.
    vaxo::SetRegistryFolder("");
    std::error_code ec;
    // With an error code given, a failed removal does not throw out of TearDown.
    fs::remove_all(dir_, ec);
  }
  std::string HivePath() const { return vaxo::RegistryHiveFile(vaxo::RegistryHive::CurrentUser); }
  // Only the hive and its lock: no temporary file of a save is left.
  void ExpectNothingBesideTheHive() const {
    // Walks subfolders too, so a stray file is found wherever it lies under the folder.
    for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
      const std::string path = entry.path().string();
      EXPECT_TRUE(path == HivePath() || path == HivePath() + ".lock") << path;
    }
  }

  std::string dir_;
};

TEST_F(RegistryTest, ValuesWrittenAreReadBackByANewObjectIgnoringCase) {
  {
    // The inner block destroys this object before the next one opens the hive, so the values below
    // can only come from the file.
    vaxo::Registry reg(vaxo::RegistryHive::CurrentUser);
    EXPECT_TRUE(reg.LoadError().empty());
    reg.WriteString("Software\\OrvexPI\\VAXO2018NG\\Params\\", "LastPath", "/opt/vaxo/Vaxo2018NG");
    reg.WriteInteger("Software\\OrvexPI\\VAXO2018NG\\Params", "Count", -42);
    EXPECT_TRUE(reg.Flush());
    EXPECT_FALSE(reg.HasPendingChanges());
  }
  vaxo::Registry reg(vaxo::RegistryHive::CurrentUser);
  EXPECT_EQ(reg.ReadString("software\\orvexpi\\vaxo2018ng\\params", "lastpath"),
            "/opt/vaxo/Vaxo2018NG");
  // Case, a leading separator and a doubled one make no difference to a key path, just like the
  // trailing one used for writing above.
  EXPECT_EQ(reg.ReadInteger("\\SOFTWARE\\\\OrvexPI\\VAXO2018NG\\Params", "COUNT"), -42);
  // An integer can also be read as its decimal text.
  EXPECT_EQ(reg.ReadString("Software\\OrvexPI\\VAXO2018NG\\Params", "Count"), "-42");
  EXPECT_TRUE(reg.KeyExists("Software\\OrvexPI"));
  // Nobody created this key by itself; it exists as a parent of the key written.
  EXPECT_TRUE(reg.KeyExists("Software"));
  EXPECT_FALSE(reg.KeyExists("Software\\Other"));
  EXPECT_FALSE(reg.ReadString("Software\\OrvexPI\\VAXO2018NG\\Params", "Missing").has_value());
  // The other hive is its own file.
  vaxo::Registry machine(vaxo::RegistryHive::LocalMachine);
  EXPECT_FALSE(machine.KeyExists("Software\\OrvexPI"));
}

TEST_F(RegistryTest, PolishLettersInNamesIgnoreCase) {
  vaxo::Registry reg(vaxo::RegistryHive::CurrentUser);
  reg.WriteString("Ustawienia\\Źródła", "Łączność", "tak");
  ASSERT_TRUE(reg.Flush());
  vaxo::Registry again(vaxo::RegistryHive::CurrentUser);
  // Ignoring case must cover Polish letters as well: a comparison that knew only ASCII would treat
  // "Źródła" and "źRÓDŁA" as different keys.
  EXPECT_EQ(again.ReadString("USTAWIENIA\\źRÓDŁA", "łĄCZNOŚĆ"), "tak");
  // The spelling of the first write is kept.
  EXPECT_EQ(again.SubKeyNames("ustawienia"), std::vector<std::string>{"Źródła"});
}

TEST_F(RegistryTest, TextsWithLineBreaksAndSpecialCharactersRoundTrip) {
  // Many of these contain characters that the hive's own line format uses, such as "=", "%", "["
  // and line breaks. The length of 10 keeps the NUL and what follows it; without it the string
  // would end after "nul".
  const std::string tricky[] = {"",
                                "a=b",
                                "100%",
                                "[Section]",
                                "line1\r\nline2\n",
                                "tab\there",
                                " leading and trailing ",
                                "zażółć gęślą jaźń",
                                std::string("nul\0inside", 10)};
  {
    vaxo::Registry reg(vaxo::RegistryHive::CurrentUser);
    // Key and value names carry the same special characters, so names have to be escaped as well
    // as data.
    for (std::size_t i = 0; i < std::size(tricky); ++i)
      reg.WriteString("K[1]=%", "name=" + std::to_string(i) + "%\n", tricky[i]);
    ASSERT_TRUE(reg.Flush());
  }
  vaxo::Registry reg(vaxo::RegistryHive::CurrentUser);
  EXPECT_TRUE(reg.LoadError().empty()) << reg.LoadError();
  for (std::size_t i = 0; i < std::size(tricky); ++i)
    EXPECT_EQ(reg.ReadString("k[1]=%", "NAME=" + std::to_string(i) + "%\n"), tricky[i]) << i;
}

TEST_F(RegistryTest, DeletingAKeyDropsItsSubKeysButNotKeysWithTheSameBeginning) {
  vaxo::Registry reg(vaxo::RegistryHive::CurrentUser);
  reg.WriteString("P\\PrintProfiles\\1", "Name", "one");
  reg.WriteString("P\\PrintProfiles\\1\\Printer", "Name", "deep");
  reg.WriteString("P\\PrintProfiles\\10", "Name", "ten");
  ASSERT_TRUE(reg.Flush());
  // Deleting "1" must take "1\Printer" with it but leave "10", so a plain match on the beginning
  // of the path is not enough. The second call returns false because the key is already gone.
  EXPECT_TRUE(reg.DeleteKey("p\\printprofiles\\1\\"));
  EXPECT_FALSE(reg.DeleteKey("p\\printprofiles\\1"));
  ASSERT_TRUE(reg.Flush());
  vaxo::Registry again(vaxo::RegistryHive::CurrentUser);
  EXPECT_FALSE(again.KeyExists("P\\PrintProfiles\\1"));
  EXPECT_FALSE(again.KeyExists("P\\PrintProfiles\\1\\Printer"));
  EXPECT_EQ(again.ReadString("P\\PrintProfiles\\10", "Name"), "ten");
  EXPECT_EQ(again.SubKeyNames("P\\PrintProfiles"), std::vector<std::string>{"10"});
}

TEST_F(RegistryTest, NamesComeInTheOrderOfCreationAndOverwritingKeepsThePlace) {
  vaxo::Registry reg(vaxo::RegistryHive::CurrentUser);
  for (const char* name : {"1", "2", "10", "3"}) reg.WriteString("History", name, name);
  // Overwriting must change the value in place: if it were removed and added again, the final
  // order would be 1, 3, 2.
  reg.WriteString("History", "2", "again");
  EXPECT_TRUE(reg.DeleteValue("History", "10"));
  EXPECT_FALSE(reg.DeleteValue("History", "10"));
  ASSERT_TRUE(reg.Flush());
  vaxo::Registry again(vaxo::RegistryHive::CurrentUser);
  EXPECT_EQ(again.ValueNames("history"), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(again.ReadString("History", "2"), "again");
}

TEST_F(RegistryTest, TwoWritersOfOneHiveKeepEachOthersChanges) {
  vaxo::Registry a(vaxo::RegistryHive::CurrentUser);
  // Opened before a saves anything, so a save that simply wrote out b's own view would lose FromA.
  // Flush has to combine the pending changes with what is in the file by then.
  vaxo::Registry b(vaxo::RegistryHive::CurrentUser);
  a.WriteString("Shared", "FromA", "a");
  b.WriteString("Shared", "FromB", "b");
  b.DeleteKey("Gone");  // a key that does not exist: nothing to record
  ASSERT_TRUE(a.Flush());
  ASSERT_TRUE(b.Flush());
  vaxo::Registry c(vaxo::RegistryHive::CurrentUser);
  EXPECT_EQ(c.ReadString("Shared", "FromA"), "a");
  EXPECT_EQ(c.ReadString("Shared", "FromB"), "b");
  // Refresh shows what others wrote, with one's own pending changes on top.
  a.WriteString("Shared", "FromB", "mine");
  // The file holds "b" for FromB at this point, and a's unsaved "mine" must still win after the
  // reread.
  a.Refresh();
  EXPECT_EQ(a.ReadString("Shared", "FromB"), "mine");
}

TEST_F(RegistryTest, ChangesAreWrittenWhenTheObjectGoesAway) {
  {
    // The unnamed object is destroyed at the end of this statement, so the value is saved without
    // a call to Flush.
    vaxo::Registry(vaxo::RegistryHive::LocalMachine)
        .WriteInteger("SOFTWARE\\OrvexPI\\EDEK", "N", 7);
  }
  vaxo::Registry reg(vaxo::RegistryHive::LocalMachine);
  EXPECT_EQ(reg.ReadInteger("software\\orvexpi\\edek", "n"), 7);
  // A text that is not a number does not read as an integer.
  reg.WriteString("X", "T", "12a");
  EXPECT_FALSE(reg.ReadInteger("X", "T").has_value());
  // A value stored as text still reads as an integer when the whole text is a number; "12a" above
  // fails because of its last character.
  reg.WriteString("X", "T", "12");
  EXPECT_EQ(reg.ReadInteger("X", "T"), 12);
}

TEST_F(RegistryTest, AKeyWithoutItsParentInTheFileIsListedUnderTheParent) {
  // Found by fuzzing: a hive edited by hand that names the key A\B but not
  // A read A\B by its path, yet listed no key under the root, so a walk
  // of the keys missed it until creating any key beside it brought it back.
  fs::create_directories(dir_);
  WriteFile(HivePath(),
            "VAXO-REGISTRY-HIVE 1\n[Zażółć\\Gęś]\nS v=1\n[Inny]\n[zażółć\\Jaźń]\nEND\n");
  vaxo::Registry reg(vaxo::RegistryHive::CurrentUser);
  EXPECT_TRUE(reg.LoadError().empty()) << reg.LoadError();
  // The missing parent is listed once, in the spelling of the first path that names it, though the
  // second path writes "zażółć". It takes its place ahead of "Inny", which comes later in the
  // file.
  EXPECT_EQ(reg.SubKeyNames(""), (std::vector<std::string>{"Zażółć", "Inny"}));
  EXPECT_EQ(reg.SubKeyNames("ZAŻÓŁĆ"), (std::vector<std::string>{"Gęś", "Jaźń"}));
  EXPECT_EQ(reg.ReadString("zażółć\\gęś", "v"), "1");
  reg.CreateKey("Nowy");
  EXPECT_EQ(reg.SubKeyNames(""), (std::vector<std::string>{"Zażółć", "Inny", "Nowy"}));
}

struct DamagedHive {
  const char* what;
  std::string text;
};

// Combines the temporary folder of the fixture with one damaged text per run.
class DamagedHiveTest : public RegistryTest, public ::testing::WithParamInterface<DamagedHive> {};

TEST_P(DamagedHiveTest, ReadsAsEmptyWithAMessageAndIsKeptAsideBeforeTheNextWrite) {
  const std::string text = GetParam().text;
  fs::create_directories(dir_);
  WriteFile(HivePath(), text);
  {
    vaxo::Registry reg(vaxo::RegistryHive::CurrentUser);
    EXPECT_NE(reg.LoadError().find("uszkodzony"), std::string::npos) << reg.LoadError();
    EXPECT_NE(reg.LoadError().find(HivePath()), std::string::npos);
    // The file cut short does contain a readable key A with v=old. Without the end marker the
    // whole file is rejected, so not even its good part may show through.
    EXPECT_FALSE(reg.KeyExists("A"));
    EXPECT_FALSE(reg.ReadString("A", "v").has_value());
    // Reading alone does not touch the file.
    EXPECT_EQ(ReadFile(HivePath()), text);
    // The first save after damage must move the bad file aside before writing, so the user's old
    // data is not lost.
    reg.WriteString("A", "v", "new");
    ASSERT_TRUE(reg.Flush()) << reg.LastError();
  }
  EXPECT_EQ(ReadFile(HivePath() + ".damaged"), text);
  vaxo::Registry reg(vaxo::RegistryHive::CurrentUser);
  // The new hive has replaced the damaged one, so the message does not come back on the next load.
  EXPECT_TRUE(reg.LoadError().empty());
  EXPECT_EQ(reg.ReadString("A", "v"), "new");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedHiveTest,
    ::testing::Values(DamagedHive{"not a hive", "garbage\x01\x02\nmore"},
                      DamagedHive{"cut short", "VAXO-REGISTRY-HIVE 1\n[A]\nS v=old\n"},
                      DamagedHive{"value outside a key", "VAXO-REGISTRY-HIVE 1\nS v=x\nEND\n"},
                      DamagedHive{"bad escape", "VAXO-REGISTRY-HIVE 1\n[A]\nS v=%G1\nEND\n"},
                      DamagedHive{"bad integer", "VAXO-REGISTRY-HIVE 1\n[A]\nI v=1x\nEND\n"},
                      DamagedHive{"data after the end", "VAXO-REGISTRY-HIVE 1\nEND\n[A]\n"}));

TEST_F(RegistryTest, AnUnreadableHiveIsReportedAndNotOverwritten) {
  // A folder where the hive file should be cannot be read, even by root.
  fs::create_directories(HivePath());
  WriteFile(HivePath() + "/keep.txt", "user data");
  vaxo::Registry reg(vaxo::RegistryHive::CurrentUser);
  EXPECT_NE(reg.LoadError().find("Nie można odczytać"), std::string::npos) << reg.LoadError();
  reg.WriteString("A", "v", "x");
  ASSERT_TRUE(reg.Flush()) << reg.LastError();
  // The folder was moved aside with its contents, which frees the path for a real hive file.
  EXPECT_EQ(ReadFile(HivePath() + ".damaged/keep.txt"), "user data");
  EXPECT_EQ(vaxo::Registry(vaxo::RegistryHive::CurrentUser).ReadString("A", "v"), "x");
}

TEST_F(RegistryTest, AFailedWriteIsReportedAndLeavesTheOldHiveWhole) {
  {
    vaxo::Registry reg(vaxo::RegistryHive::CurrentUser);
    reg.WriteString("A", "v", "old");
    ASSERT_TRUE(reg.Flush());
  }
  const std::string before = ReadFile(HivePath());
  vaxo::Registry reg(vaxo::RegistryHive::CurrentUser);
  // Far larger than the 64-byte limit set below, so the save cannot fit.
  reg.WriteString("A", "v", std::string(4096, 'n'));
  // A full disk, simulated by a limit on the size of written files.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Lowers only the soft limit; the hard limit stays, so the process can raise the soft one back
  // without special rights.
  small.rlim_cur = 64;
  // Going past the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write fails with an error that Flush can report.
  const auto old_handler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and checked only after the limit and the handler are restored, since both
  // apply to the whole process, the test's own output files included.
  const bool written = reg.Flush();
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(written);
  EXPECT_NE(reg.LastError().find("Nie można zapisać"), std::string::npos) << reg.LastError();
  // A failed save must not drop the changes, which stay in memory as unsaved.
  EXPECT_TRUE(reg.HasPendingChanges());
  EXPECT_EQ(ReadFile(HivePath()), before);
  ExpectNothingBesideTheHive();
}

TEST_F(RegistryTest, NoTemporaryFileIsLeftAndTheFileEndsWithItsMarker) {
  vaxo::Registry reg(vaxo::RegistryHive::CurrentUser);
  reg.WriteString("A", "v", "x");
  ASSERT_TRUE(reg.Flush());
  ExpectNothingBesideTheHive();
  const std::string text = ReadFile(HivePath());
  // The marker is the last four bytes. A hive without it counts as cut short, as the damaged cases
  // above show.
  EXPECT_EQ(text.substr(text.size() - 4), "END\n");
}

TEST_F(RegistryTest, ANewHiveIsTheUsersAloneAndAnOldOneKeepsItsPermissions) {
  // With this mask an ordinary new file would get mode 0644, so the 0600 expected below has to
  // come from the registry itself and not from the settings of whoever runs the tests.
  const mode_t old_umask = ::umask(022);
  {
    vaxo::Registry reg(vaxo::RegistryHive::CurrentUser);
    reg.WriteString("A", "v", "x");
    ASSERT_TRUE(reg.Flush());
  }
  struct stat st {};
  ASSERT_EQ(::stat(HivePath().c_str(), &st), 0);
  // The mask 07777 drops the file type bits and keeps the permission bits.
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  // Permissions the user gave the file survive the next save.
  ASSERT_EQ(::chmod(HivePath().c_str(), 0640), 0);
  {
    // A save that puts a new file in place of the old one has to carry the mode over, or 0640
    // would fall back to 0600.
    vaxo::Registry reg(vaxo::RegistryHive::CurrentUser);
    reg.WriteString("A", "v", "y");
    ASSERT_TRUE(reg.Flush());
  }
  ::umask(old_umask);
  ASSERT_EQ(::stat(HivePath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// Works without the fixture, so it has to restore both the variable and the folder itself.
TEST(RegistryFolderTest, FollowsXdgConfigHomeUnlessSet) {
  const char* old = std::getenv("XDG_CONFIG_HOME");
  // Copied at once, because the setenv calls below may invalidate the text that getenv returned.
  const std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", "/tmp/vaxo-xdg-config", 1);
  vaxo::SetRegistryFolder("");
  EXPECT_EQ(vaxo::RegistryFolder(), "/tmp/vaxo-xdg-config/vaxo-registry");
  EXPECT_EQ(vaxo::RegistryHiveFile(vaxo::RegistryHive::LocalMachine),
            "/tmp/vaxo-xdg-config/vaxo-registry/local-machine.hive");
  // A relative folder is not a valid XDG_CONFIG_HOME.
  setenv("XDG_CONFIG_HOME", "relative", 1);
  // The relative value is ignored and the folder falls back to .config.
  EXPECT_NE(vaxo::RegistryFolder().find("/.config/vaxo-registry"), std::string::npos);
  // A folder set explicitly takes precedence over the environment.
  vaxo::SetRegistryFolder("/somewhere");
  EXPECT_EQ(vaxo::RegistryFolder(), "/somewhere");
  vaxo::SetRegistryFolder("");
  // Tells a variable that was unset from one that was empty, which the saved text alone cannot do.
  if (old) {
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_CONFIG_HOME");
  }
}

}  // namespace
