/*
 * Runs the folder helpers against real temporary directories: trailing separators, characters
 * barred from file names, names as spelled on disk, well-known folders and a recursive search.
 * Files and folders are made first and then looked up under another spelling or a pattern. The
 * test of well-known folders changes environment variables of the whole process and a cache that
 * outlives one call, so it puts the variable back and empties the cache before asking for the real
 * folders.
 */
#include "app/framework/util/system/folders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/qt_text.h"

namespace app {
namespace {

using testing::Q;

// ASSERT_TRUE leaves just the function it stands in and needs a void one, so after a failure here
// the calling test still goes on. The file stays empty and is closed when f goes out of scope.
void Touch(const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(FoldersTest, TrailingSeparator) {
  // An empty text stays empty; a separator added here would turn "no folder" into the root folder.
  EXPECT_EQ(IncludeTrailingBackslashEx(Q("")), Q(""));
  EXPECT_EQ(IncludeTrailingBackslashEx(Q("/tmp")), Q("/tmp/"));
  EXPECT_EQ(IncludeTrailingBackslashEx(Q("/tmp/")), Q("/tmp/"));
  EXPECT_EQ(IncludeTrailingBackslashEx(Q("d")), Q("d/"));
}

TEST(FoldersTest, InvalidCharactersOfNamesAndPaths) {
  // One underscore stands for each barred character, so the length is kept: the seven after 2018
  // replace > ? * | " / and \. The slash counts as barred because the argument is a name, not a
  // path.
  EXPECT_EQ(ReplaceInvalidFileNameChars(Q("Kowalski: PIT-37 <2018>?*|\"/\\")),
            Q("Kowalski_ PIT-37 _2018_______"));
  EXPECT_EQ(ReplaceInvalidFileNameChars(Q("Żółć.pdf")), Q("Żółć.pdf"));
  // ":" and "?" are kept in the folder part, dropped in the name.
  EXPECT_EQ(RemoveInvalidFileNameChars(Q("/dane/a:b|c/Jan?: <x>.pdf")), Q("/dane/a:bc/Jan x.pdf"));
}

TEST(FoldersTest, NamesAsSpelledOnDisk) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir(Q("Zeznania")));
  Touch(dir.path() + Q("/Zeznania/Kowalski.VAXO2018NG"));
  // Folder and file are both asked for in the wrong letter case, so on a case-sensitive file
  // system the entries have to be compared without regard to case.
  EXPECT_EQ(GetLongFileNameItem(dir.path() + Q("/zeznania/KOWALSKI.vaxo2018ng")),
            Q("Kowalski.VAXO2018NG"));
  EXPECT_EQ(GetLongPathNameEx(dir.path() + Q("/ZEZNANIA/kowalski.vaxo2018ng")),
            dir.path() + Q("/Zeznania/Kowalski.VAXO2018NG"));
  // The two helpers differ on a missing entry: the item is empty, while the whole path comes back
  // as it was passed.
  EXPECT_EQ(GetLongFileNameItem(dir.path() + Q("/brak")), Q(""));
  EXPECT_EQ(GetLongPathNameEx(dir.path() + Q("/brak/x")), dir.path() + Q("/brak/x"));
}

TEST(FoldersTest, WellKnownFoldersFollowTheEnvironmentAndAreCached) {
  QTemporaryDir config;
  ASSERT_TRUE(config.isValid());
  // qgetenv gives a null array for an unset variable and an empty one for a variable set to
  // nothing; isNull below needs that difference to restore the right state.
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  // An earlier call in the same process may have filled the cache, and the new value would then go
  // unseen.
  ClearCachedFolders();
  EXPECT_EQ(GetAppDataDir(), config.path() + u'/');
  qputenv("XDG_CONFIG_HOME", "/elsewhere");
  EXPECT_EQ(GetAppDataDir(), config.path() + u'/');  // cached
  if (saved.isNull()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", saved);
  }
  // Without this the path of the temporary directory would stay cached after the directory is
  // deleted.
  ClearCachedFolders();
  EXPECT_TRUE(GetTempDir().endsWith(u'/'));
  EXPECT_TRUE(QDir(GetTempDir()).exists());
  EXPECT_TRUE(GetAppDir().endsWith(u'/'));
  EXPECT_TRUE(QDir(GetAppDir()).exists());
  EXPECT_TRUE(GetPersonalDir().endsWith(u'/'));
  EXPECT_EQ(GetShellFolder(Q("Nieznany"), vaxo::RegistryHive::CurrentUser, Q("/x")), Q("/x/"));
  qputenv("VAXO_TEST_FOLDER", "/opt/vaxo");
  // The variable is set in upper case and asked for in lower case. After it is unset the default
  // comes back, so this lookup is not cached.
  EXPECT_EQ(GetEnvFolder(Q("vaxo_test_folder"), Q("/d")), Q("/opt/vaxo/"));
  qunsetenv("VAXO_TEST_FOLDER");
  EXPECT_EQ(GetEnvFolder(Q("vaxo_test_folder"), Q("/d")), Q("/d/"));
}

TEST(FoldersTest, FindingFilesRecursively) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString root = dir.path();
  ASSERT_TRUE(QDir(root).mkpath(Q("b/c")));
  ASSERT_TRUE(QDir(root).mkpath(Q(".hidden")));
  Touch(root + Q("/a.pdf"));
  Touch(root + Q("/B.PDF"));
  Touch(root + Q("/x.txt"));
  Touch(root + Q("/.h.pdf"));
  Touch(root + Q("/b/d.pdf"));
  Touch(root + Q("/b/c/e.pdf"));
  Touch(root + Q("/.hidden/f.pdf"));

  QStringList found;
  // The pattern ignores letter case (B.PDF matches), hidden files and folders are passed over, and
  // the files of a folder come before those of its subfolders.
  EXPECT_TRUE(FindFilesRecursive(Q("*.pdf"), root, &found));
  EXPECT_EQ(found, (QStringList{root + Q("/a.pdf"), root + Q("/B.PDF"), root + Q("/b/d.pdf"),
                                root + Q("/b/c/e.pdf")}));

  // The callback sees every entry reached and may stop the search.
  QStringList seen;
  QStringList partial;
  // Returning true from the callback ends the search, which then reports false. What was found
  // before the stop remains in the list: the two files of the root, but nothing from inside b.
  EXPECT_FALSE(FindFilesRecursive(Q("*.pdf"), root, &partial, [&](const QString& path) {
    seen << path;
    return path.endsWith(Q("/b"));
  }));
  EXPECT_EQ(partial, (QStringList{root + Q("/a.pdf"), root + Q("/B.PDF")}));
  EXPECT_EQ(seen.last(), root + Q("/b"));

  EXPECT_TRUE(FindFilesRecursive(Q(""), root, &found));
  EXPECT_TRUE(FindFilesRecursive(Q("*.pdf"), root, nullptr));
}

}  // namespace
}  // namespace app
