/*
 * Checks how the program's settings are kept in memory, written to the registry hive and an
 * optional INI file, and read back. Most tests change a TApliParams, save it, then look at the
 * stored values or raw bytes directly, and load a second object to see what a later start would
 * get. The fixture redirects XDG_CONFIG_HOME, so each test starts with empty stores, and this has
 * to happen before a store is made. The later tests damage the files or block writing, and expect
 * defaults with a message, a copy of the damaged data, or an exception that leaves the old files
 * as they were.
 */
#include "app/framework/settings/apli_params.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/framework/util/dialogs/dialog_service.h"
#include "app/framework/util/system/folders.h"
#include "shared/exception.h"
#include "shared/registry.h"
#include "support/qt_text.h"

namespace app {
namespace {

using testing::Q;

// The key under which a store with the program's product name keeps everything, spelled out so
// that the checks do not depend on the store's own RootName.
const char kRoot[] = "Software\\OrvexPI\\VAXO2018NG";

// An unreadable file gives empty bytes, the same as an empty one. A test that compares two reads
// must first make sure that they are not empty.
QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns nothing because ASSERT_TRUE needs a void function. A failed assertion leaves only this
// helper, and the calling test goes on.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  f.write(bytes);
}

// Every test works in a configuration folder of its own: the registry hives
// and the user INI file both live under XDG_CONFIG_HOME.
class ApliParamsTest : public ::testing::Test {
 protected:
  // The cached folders are cleared after the variable is set, as they may still name the folder of
  // an earlier test.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    saved_xdg_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
    vaxo::SetRegistryFolder("");
    ClearCachedFolders();
  }
  void TearDown() override {
    // A null array means that the variable was not set at all, which is different from set but
    // empty, so it is removed rather than set to nothing.
    if (saved_xdg_.isNull()) {
      qunsetenv("XDG_CONFIG_HOME");
    } else {
      qputenv("XDG_CONFIG_HOME", saved_xdg_);
    }
    ClearCachedFolders();
  }

  // Gives a store that has read nothing yet, for tests of the defaults and for those that choose
  // how to load.
  static std::unique_ptr<TApliParams> Make() {
    auto p = std::make_unique<TApliParams>();
    p->SetProductName(QString::fromLatin1(kProgramProductName));
    return p;
  }
  static std::unique_ptr<TApliParams> Loaded() {
    auto p = Make();
    p->Load();
    return p;
  }
  QString UserIni() const { return dir_.path() + Q("/OrvexPI/VAXO2018NG.user.ini"); }
  QString UserHive() const {
    return QString::fromStdString(vaxo::RegistryHiveFile(vaxo::RegistryHive::CurrentUser));
  }
  // Reads past TApliParams, so a check sees what was stored and not what the object remembers. A
  // missing value gives an empty optional, which equals no expected text.
  static std::optional<std::string> RegistryText(const std::string& key, const char* name) {
    return vaxo::Registry(vaxo::RegistryHive::CurrentUser).ReadString(key, name);
  }

  QTemporaryDir dir_;
  QByteArray saved_xdg_;
};

// The key name is kept with a closing backslash, which is added when missing; even an empty name
// becomes a single backslash. The root name is the key name with the product name behind it.
TEST_F(ApliParamsTest, ConstructorDefaults) {
  const auto p = Make();
  EXPECT_EQ(p->KeyName(), Q("Software\\OrvexPI\\"));
  EXPECT_EQ(p->HistoryName(), Q("History"));
  EXPECT_EQ(p->RootName(), Q("Software\\OrvexPI\\VAXO2018NG"));
  EXPECT_TRUE(p->IniFileInUserAppDataFolder());
  EXPECT_TRUE(p->IniFileInLocalAppDataFolder());
  EXPECT_EQ(p->UserIniFileDir(), dir_.path() + u'/');
  EXPECT_TRUE(p->LocalIniFileDir().isEmpty());
  EXPECT_FALSE(p->ToIniFile());
  EXPECT_FALSE(p->AutoSave());
  EXPECT_EQ(p->GetUserIniFileName(), Q("VAXO2018NG.user.ini"));
  EXPECT_EQ(p->GetLocalIniFileName(), Q("VAXO2018NG.local.ini"));
  p->SetKeyName(Q("Software\\Inny"));
  EXPECT_EQ(p->KeyName(), Q("Software\\Inny\\"));
  p->SetKeyName(Q(""));
  EXPECT_EQ(p->KeyName(), Q("\\"));
  // The section is put behind the given root and closed with a backslash: "Root\" and "Dict" give
  // "Root\Dict\".
  EXPECT_EQ(p->GetSectionKey(Q("Root\\"), Q("Dict")), Q("Root\\Dict\\"));
  // Published properties are reachable by name.
  EXPECT_EQ(p->property("HistoryName").toString(), Q("History"));
  p->setProperty("ToIniFile", true);
  EXPECT_TRUE(p->ToIniFile());
}

TEST_F(ApliParamsTest, ParamsFallBackToDefaultsSectionValuesToKeyDefaults) {
  const auto p = Make();
  // With neither a value nor a default the result is an invalid QVariant, not an empty text.
  EXPECT_FALSE(p->GetParam(Q("AutoDict")).isValid());
  p->SetDefault(Q("AutoDict"), true);
  // Names are matched without regard to case.
  EXPECT_EQ(p->GetParam(Q("autodict")), QVariant(true));
  EXPECT_EQ(p->Defs(Q("AutoDict")), QVariant(true));
  p->SetParam(Q("AutoDict"), false);
  EXPECT_EQ(p->Params(Q("AutoDict")), QVariant(false));
  // Setting a parameter hides the default but does not change it.
  EXPECT_EQ(p->GetDefault(Q("AutoDict")), QVariant(true));

  EXPECT_FALSE(p->GetValues(Q("Folders"), Q("Dokumenty")).isValid());
  p->SetVDefault(Q("Dokumenty"), Q("/home/u/Dokumenty"));
  EXPECT_EQ(p->GetValues(Q("Folders"), Q("Dokumenty")).toString(), Q("/home/u/Dokumenty"));
  // This kind of default belongs to the key name alone, so a section that was never written gives
  // it too.
  EXPECT_EQ(p->GetValues(Q("Inna"), Q("dokumenty")).toString(), Q("/home/u/Dokumenty"));
  p->SetValues(Q("Folders"), Q("Dokumenty"), Q("/dane"));
  // A section is found whatever its case and with or without the closing backslash.
  EXPECT_EQ(p->Values(Q("FOLDERS\\"), Q("Dokumenty")).toString(), Q("/dane"));
  EXPECT_TRUE(p->IsValue(Q("Folders"), Q("dokumenty")));
  // A value without a name is left out of the listing below, which appends to the lines it is
  // given and so keeps "kept".
  p->SetValues(Q("Folders"), Q(""), Q("x"));
  QStringList lines{Q("kept")};
  p->ReadSectionValues(Q("Folders"), lines);
  EXPECT_EQ(lines, (QStringList{Q("kept"), Q("Dokumenty=/dane")}));
  p->ReadSectionValues(Q("Brak"), lines);
  EXPECT_EQ(lines.size(), 2);

  // Nothing was written to this section, and the type given to it does not stay: it reads back as
  // st_CurrentUser, like a section never mentioned.
  p->SetSectionType(Q("PrintProfiles"), st_LocalMachine);
  EXPECT_EQ(p->GetSectionType(Q("PrintProfiles")), st_CurrentUser);
  EXPECT_EQ(p->GetSectionType(Q("NieMa")), st_CurrentUser);
}

TEST_F(ApliParamsTest, SavedToTheRegistryAndReadBack) {
  {
    // This object ends with its block and the checks below use a new one, so nothing can come from
    // its memory.
    const auto p = Loaded();
    EXPECT_TRUE(p->IsLoaded());
    EXPECT_TRUE(p->LoadErrors().isEmpty());
    p->SetParam(Q("ShowHints"), true);
    p->SetParam(Q("Zoom"), 150);
    p->SetParam(Q("Nazwa"), Q("Łódź"));
    p->SetValues(Q("Dict"), Q("Miasto"), Q("Kraków"));
    p->SetValues(Q("PrintProfiles\\1"), Q("Name"), Q("Domyślny"));
    p->History = {Q("/a.VAXO2018NG"), Q("/b.VAXO2018NG")};
    p->Save();
  }
  const std::string params = std::string(kRoot) + "\\Params";
  // A boolean parameter is stored as the word "True", while the store's own switches, such as
  // ToIniFile, are stored as 0 or 1.
  EXPECT_EQ(RegistryText(params, "ShowHints"), "True");
  EXPECT_EQ(RegistryText(params, "Zoom"), "150");
  EXPECT_EQ(RegistryText(params, "ToIniFile"), "0");
  EXPECT_EQ(RegistryText(params, "DefUserIniFile"), "1");
  EXPECT_EQ(RegistryText(params, "LastPath"),
            QCoreApplication::applicationFilePath().toStdString());
  EXPECT_EQ(RegistryText(std::string(kRoot) + "\\Sections", "Dict"), "0");
  // A nested section is listed under its whole path, backslash included, as one value name.
  EXPECT_EQ(RegistryText(std::string(kRoot) + "\\Sections", "PrintProfiles\\1"), "0");
  EXPECT_EQ(RegistryText(std::string(kRoot) + "\\Dict", "Miasto"), "Kraków");
  // History entries are named by their position counted from 1, so the second path is found under
  // "2".
  EXPECT_EQ(RegistryText(std::string(kRoot) + "\\History", "2"), "/b.VAXO2018NG");

  const auto p = Loaded();
  EXPECT_EQ(p->GetParam(Q("ShowHints")), QVariant(Q("True")));  // text after reading
  // The stored word has to go through VariantToBool, because after reading the type is gone and
  // only the text is left.
  EXPECT_TRUE(VariantToBool(p->GetParam(Q("ShowHints"))));
  EXPECT_EQ(VariantToInt(p->GetParam(Q("zoom"))), 150);
  EXPECT_EQ(p->GetParam(Q("Nazwa")).toString(), Q("Łódź"));
  EXPECT_EQ(p->GetValues(Q("dict"), Q("miasto")).toString(), Q("Kraków"));
  EXPECT_EQ(p->GetValues(Q("PrintProfiles\\1\\"), Q("Name")).toString(), Q("Domyślny"));
  EXPECT_EQ(p->History, (QStringList{Q("/a.VAXO2018NG"), Q("/b.VAXO2018NG")}));
  EXPECT_EQ(p->LastPath(), QCoreApplication::applicationFilePath());
  // A second Load changes nothing; Clear makes it read again.
  p->SetParam(Q("Zoom"), 75);
  p->Load();
  // Were the second Load to read again, the unsaved 75 would be replaced by the stored 150.
  EXPECT_EQ(p->GetParam(Q("Zoom")).toInt(), 75);
  p->Clear();
  EXPECT_FALSE(p->IsLoaded());
  p->Load();
  // Clear dropped the unsaved 75, so the stored value is back.
  EXPECT_EQ(VariantToInt(p->GetParam(Q("Zoom"))), 150);
}

// The section values are written once more after the fixed "Params" keys,
// so a section stored under the key of "Params" keeps its own values there.
TEST_F(ApliParamsTest, SectionValuesAreWrittenAgainAfterTheFixedKeys) {
  // AppName is one of the names the store fills in itself under "Params"; the section's value must
  // be the one that remains.
  const auto p = Loaded();
  p->SetValues(Q("Params"), Q("AppName"), Q("z sekcji"));
  p->Save();
  EXPECT_EQ(RegistryText(std::string(kRoot) + "\\Params", "AppName"), "z sekcji");
}

TEST_F(ApliParamsTest, HistoryKeepsAtMost101EntriesWithoutDuplicates) {
  const auto p = Loaded();
  for (int i = 0; i < 150; ++i) p->History << Q("/plik%1").arg(i);
  p->Save();
  const std::vector<std::string> names =
      vaxo::Registry(vaxo::RegistryHive::CurrentUser).ValueNames(std::string(kRoot) + "\\History");
  // Only the saved list is cut to 101 entries, named 1 to 101; the list in memory keeps all 150.
  ASSERT_EQ(names.size(), 101u);
  EXPECT_EQ(names.front(), "1");
  EXPECT_EQ(names.back(), "101");

  p->AddHistory(Q("/PLIK5"));  // already present under another case: moves to the top
  // The count stays at 150 because the entry was moved, not added, and the new spelling replaces
  // the old one.
  EXPECT_EQ(p->HistoryCount(), 150);
  EXPECT_EQ(p->GetHistoryItem(0), Q("/PLIK5"));
  EXPECT_EQ(
      p->HistoryList()
          .filter(QRegularExpression(Q("^/plik5$"), QRegularExpression::CaseInsensitiveOption))
          .size(),
      1);
  // Written at once.
  EXPECT_EQ(RegistryText(std::string(kRoot) + "\\History", "1"), "/PLIK5");
  // With /PLIK5 in place 1, /plik0 to /plik4 take places 2 to 6 and /plik6 keeps place 7.
  EXPECT_EQ(RegistryText(std::string(kRoot) + "\\History", "6"), "/plik4");
  EXPECT_EQ(RegistryText(std::string(kRoot) + "\\History", "7"), "/plik6");
  const auto again = Loaded();
  // The new object sees only what was saved, hence 101 and not 150.
  EXPECT_EQ(again->HistoryCount(), 101);
  EXPECT_EQ(again->GetHistoryItem(0), Q("/PLIK5"));
}

TEST_F(ApliParamsTest, WithTheIniFileTheRegistryKeepsParamsAndHistoryOnly) {
  {
    const auto p = Loaded();
    p->SetParam(Q("Zoom"), 100);
    p->SetValues(Q("Dict"), Q("Miasto"), Q("Łódź"));
    // Saved once before the INI file is switched on, so that the registry holds an older copy of
    // the section to compare with.
    p->Save();  // both in the registry
    p->SetToIniFile(true);
    p->SetValues(Q("Dict"), Q("Miasto"), Q("Gdańsk"));
    p->SetParam(Q("Zoom"), 200);
    p->AddHistory(Q("/x.VAXO2018NG"));
    p->Save();
  }
  // The section's change reached the file, not the registry's copy.
  EXPECT_EQ(RegistryText(std::string(kRoot) + "\\Dict", "Miasto"), "Łódź");
  // Parameters go to both stores. ToIniFile has to be in the registry, since that is where the
  // next start learns that there is a file to read.
  EXPECT_EQ(RegistryText(std::string(kRoot) + "\\Params", "Zoom"), "200");
  EXPECT_EQ(RegistryText(std::string(kRoot) + "\\Params", "ToIniFile"), "1");
  EXPECT_EQ(RegistryText(std::string(kRoot) + "\\History", "1"), "/x.VAXO2018NG");

  const QByteArray ini = ReadBytes(UserIni());
  // Section names of values carry their closing backslash in the file, while Params, History and
  // Sections stand without one.
  EXPECT_TRUE(ini.contains("[Dict\\]\r\nMiasto=Gda\xF1sk\r\n"))
      << ini.constData();  // code page 1250
  EXPECT_TRUE(ini.contains("[Params]\r\n"));
  EXPECT_TRUE(ini.contains("Zoom=200\r\n"));
  EXPECT_TRUE(ini.contains("[History]\r\n1=/x.VAXO2018NG\r\n"));
  EXPECT_TRUE(ini.contains("[Sections]\r\nDict=0\r\n"));

  // Reading merges the file over the registry.
  const auto p = Loaded();
  EXPECT_TRUE(p->ToIniFile());
  // The registry still says Łódź here, so Gdańsk shows that the file wins where both have the
  // value.
  EXPECT_EQ(p->GetValues(Q("Dict"), Q("Miasto")).toString(), Q("Gdańsk"));
  EXPECT_EQ(p->GetParam(Q("Zoom")).toString(), Q("200"));
  EXPECT_EQ(p->History, QStringList{Q("/x.VAXO2018NG")});

  // A value only the file has is still found when only the file is read.
  const auto file_only = Make();
  // This object never read ToIniFile from the registry; the argument alone makes it read the file.
  file_only->Load(true);
  EXPECT_EQ(file_only->GetValues(Q("Dict"), Q("Miasto")).toString(), Q("Gdańsk"));
}

TEST_F(ApliParamsTest, AnIniFileInAChosenFolder) {
  const QString folder = dir_.path() + Q("/wybrany");
  {
    const auto p = Loaded();
    p->SetToIniFile(true);
    // The chosen folder counts only while this switch is off; with it on, the file goes to the
    // default place.
    p->SetIniFileInUserAppDataFolder(false);
    p->SetUserIniFileDir(folder);
    p->SetValues(Q("Folders"), Q("Dane"), Q("/dane"));
    p->Save();
  }
  // The test did not make the folder, so saving had to.
  EXPECT_TRUE(QFileInfo::exists(folder + Q("/VAXO2018NG.user.ini")));
  EXPECT_FALSE(QFileInfo::exists(UserIni()));
  // Nothing lies at the default place, so the new object has to learn the folder from the registry
  // before it can open the file.
  const auto p = Loaded();
  EXPECT_EQ(p->UserIniFileDir(), folder);
  EXPECT_FALSE(p->IniFileInUserAppDataFolder());
  EXPECT_EQ(p->GetValues(Q("Folders"), Q("Dane")).toString(), Q("/dane"));
}

TEST_F(ApliParamsTest, DeletingSectionsAndKeysWritesAtOnce) {
  {
    const auto p = Loaded();
    p->SetValues(Q("PrintProfiles\\1"), Q("Name"), Q("jeden"));
    p->SetValues(Q("PrintProfiles\\1\\Printer"), Q("Name"), Q("drukarka"));
    // Begins with the same characters as the section deleted below, but is not nested in it.
    p->SetValues(Q("PrintProfiles\\10"), Q("Name"), Q("dziesięć"));
    p->SetValues(Q("Dict"), Q("a"), Q("1"));
    p->SetValues(Q("Dict"), Q("b"), Q("2"));
    p->Save();
    // Takes the section and those nested below it. The match ends at a backslash, so
    // PrintProfiles\1\Printer goes and PrintProfiles\10 stays.
    p->DeleteSection(Q("PrintProfiles\\1"));
    p->DeleteKey(Q("Dict"), Q("A"));
    // Deleting from a section that does not exist does nothing and raises nothing.
    p->DeleteKey(Q("NieMa"), Q("a"));
    EXPECT_FALSE(p->IsValue(Q("PrintProfiles\\1"), Q("Name")));
    EXPECT_FALSE(p->IsValue(Q("PrintProfiles\\1\\Printer"), Q("Name")));
    EXPECT_TRUE(p->IsValue(Q("PrintProfiles\\10"), Q("Name")));
    EXPECT_FALSE(p->IsValue(Q("Dict"), Q("a")));
  }
  // Save was not called after the deletions and AutoSave is off by default, so the deletions
  // themselves must have written.
  const vaxo::Registry reg(vaxo::RegistryHive::CurrentUser);
  EXPECT_FALSE(reg.KeyExists(std::string(kRoot) + "\\PrintProfiles\\1"));
  EXPECT_FALSE(reg.KeyExists(std::string(kRoot) + "\\PrintProfiles\\1\\Printer"));
  EXPECT_EQ(reg.ReadString(std::string(kRoot) + "\\PrintProfiles\\10", "Name"), "dziesięć");
  EXPECT_FALSE(reg.ValueExists(std::string(kRoot) + "\\Dict", "a"));
  EXPECT_EQ(reg.ReadString(std::string(kRoot) + "\\Dict", "b"), "2");
}

// The same section and key are written for the user and for the machine with different texts, so a
// mix-up of the two stores would show.
TEST_F(ApliParamsTest, UserAndMachineStoresAreSeparate) {
  const auto p = Make();
  {
    const auto user = p->CreateReg(true, Q("Dict"), st_CurrentUser, true);
    user->WriteString(Q("Dict\\"), Q("Kto"), Q("użytkownik"));
    user->Commit();
    // With the last argument true the store is the registry even though an INI file could be used;
    // the calls below pass false to get the file.
    const auto machine = p->CreateReg(true, Q("Dict"), st_LocalMachine, true);
    EXPECT_TRUE(machine->IsRegistry());
    machine->WriteString(Q("Dict\\"), Q("Kto"), Q("komputer"));
    machine->Commit();
  }
  EXPECT_EQ(vaxo::Registry(vaxo::RegistryHive::CurrentUser)
                .ReadString(std::string(kRoot) + "\\Dict", "Kto"),
            "użytkownik");
  EXPECT_EQ(vaxo::Registry(vaxo::RegistryHive::LocalMachine)
                .ReadString(std::string(kRoot) + "\\Dict", "Kto"),
            "komputer");
  // The machine's INI file in a chosen folder.
  p->SetIniFileInLocalAppDataFolder(false);
  // Only the last folder of this path is missing, and it is made when needed.
  p->SetLocalIniFileDir(dir_.path() + Q("/maszyna"));
  {
    const auto machine = p->CreateRegMachine(true, Q("Dict"), false);
    EXPECT_FALSE(machine->IsRegistry());
    machine->WriteString(Q("Dict\\"), Q("Kto"), Q("komputer"));
    machine->Commit();
  }
  EXPECT_TRUE(ReadBytes(dir_.path() + Q("/maszyna/VAXO2018NG.local.ini")).contains("Kto=komputer"));
  // Without a folder for the user's file the user's store is the registry.
  p->SetIniFileInUserAppDataFolder(false);
  p->SetUserIniFileDir(QString());
  // The request was for the file, yet the registry is given instead of an error.
  EXPECT_TRUE(p->CreateRegUsers(true, Q("x"), false)->IsRegistry());
  // A folder that cannot be made (its parent is missing) falls back too.
  p->SetUserIniFileDir(dir_.path() + Q("/a/b/c"));
  EXPECT_TRUE(p->CreateRegUsers(true, Q("x"), false)->IsRegistry());
}

TEST_F(ApliParamsTest, ADamagedRegistryHiveGivesTheDefaultsAndAMessage) {
  QDir().mkpath(QFileInfo(UserHive()).path());
  // The length is given because the text starts with a zero byte and would otherwise be taken as
  // empty.
  const QByteArray garbage("\x00\x01garbage\xFF", 11);
  WriteBytes(UserHive(), garbage);
  const auto p = Loaded();
  // Damage does not stop the loading: the store counts as loaded, with one message and the
  // defaults in force.
  EXPECT_TRUE(p->IsLoaded());
  ASSERT_EQ(p->LoadErrors().size(), 1);
  EXPECT_TRUE(p->LoadErrors()[0].contains(Q("uszkodzony")));
  EXPECT_TRUE(p->LoadErrors()[0].contains(Q("Użyto ustawień domyślnych")));
  p->SetDefault(Q("Zoom"), 100);
  EXPECT_EQ(p->GetParam(Q("Zoom")).toInt(), 100);
  EXPECT_EQ(ReadBytes(UserHive()), garbage);  // not touched by reading
  p->SetParam(Q("Zoom"), 120);
  p->Save();
  // The damaged bytes are set aside under a new name before the hive is written anew, so the user
  // can still get at them.
  EXPECT_EQ(ReadBytes(UserHive() + Q(".damaged")), garbage);
  const auto again = Loaded();
  EXPECT_TRUE(again->LoadErrors().isEmpty());
  EXPECT_EQ(VariantToInt(again->GetParam(Q("Zoom"))), 120);
}

TEST_F(ApliParamsTest, ADamagedOrUnreadableIniFileGivesTheDefaultsAndAMessage) {
  {
    // Saved first to the registry alone and then with the file switched on, so that both hold Łódź
    // before the file is damaged.
    const auto p = Loaded();
    p->SetValues(Q("Dict"), Q("Miasto"), Q("Łódź"));
    p->Save();
    p->SetToIniFile(true);
    p->Save();
  }
  const QByteArray garbage("[Dict\\]\r\nMiasto=\x00\x00\x00\x07\x08", 19);
  WriteBytes(UserIni(), garbage);
  {
    const auto p = Loaded();
    ASSERT_EQ(p->LoadErrors().size(), 1);
    EXPECT_TRUE(p->LoadErrors()[0].contains(UserIni()));
    // What the registry holds still counts; the file added nothing.
    EXPECT_EQ(p->GetValues(Q("Dict"), Q("Miasto")).toString(), Q("Łódź"));
    p->SetValues(Q("Dict"), Q("Miasto"), Q("Opole"));
    // The file is switched on, so Opole goes to the new file and the registry keeps Łódź. The last
    // part of the test relies on that.
    p->Save();
  }
  EXPECT_EQ(ReadBytes(UserIni() + Q(".damaged")), garbage);
  EXPECT_TRUE(ReadBytes(UserIni()).contains("Miasto=Opole"));

  // A folder in the file's place cannot be read: reported, never replaced.
  QFile::remove(UserIni());
  ASSERT_TRUE(QDir().mkpath(UserIni()));
  // A file inside shows later that the folder was moved with its content and not emptied.
  WriteBytes(UserIni() + Q("/keep.txt"), "user data");
  const auto p = Loaded();
  ASSERT_EQ(p->LoadErrors().size(), 1);
  EXPECT_TRUE(p->LoadErrors()[0].contains(Q("Nie można odczytać")));
  // Opole went with the file removed above, so the registry's older value is found again.
  EXPECT_EQ(p->GetValues(Q("Dict"), Q("Miasto")).toString(), Q("Łódź"));
  p->Save();
  // The name ending in .damaged is already taken by the bytes from the first half, so the next
  // copy gets a number.
  EXPECT_EQ(ReadBytes(UserIni() + Q(".damaged.1/keep.txt")), QByteArray("user data"));
}

TEST_F(ApliParamsTest, AStoreThatCannotBeWrittenRaisesAndLosesNothing) {
  const auto p = Loaded();
  p->SetToIniFile(true);
  p->SetParam(Q("Zoom"), 1);
  // Makes both files, so that there is something to lose in the failing save below.
  p->Save();
  const QByteArray hive = ReadBytes(UserHive());
  const QByteArray ini = ReadBytes(UserIni());
  // Unreadable files would give empty bytes both times and the comparison at the end would pass
  // for nothing.
  ASSERT_FALSE(hive.isEmpty());
  ASSERT_FALSE(ini.isEmpty());
  // A full disk, simulated by a limit on the size of written files.
  p->SetParam(Q("Zoom"), QString(8192, u'x'));
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Only the soft limit is lowered; the hard one stays, so the old limit can be set again without
  // special rights.
  small.rlim_cur = 1024;
  // By default this signal ends the process. When it is ignored, the write fails with an error
  // that the store can report.
  const auto old_handler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool raised = false;
  try {
    p->Save();
  } catch (const vaxo::Exception& e) {
    raised = true;
    EXPECT_NE(e.Message().find("Nie można zapisać"), std::string::npos) << e.Message();
  }
  // The limit holds for the whole process, so it is lifted before anything else may write a file.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, old_handler);
  EXPECT_TRUE(raised);
  // Both files still hold their earlier bytes, so a failed save must not cut or half replace the
  // old content.
  EXPECT_EQ(ReadBytes(UserHive()), hive);
  EXPECT_EQ(ReadBytes(UserIni()), ini);
}

TEST_F(ApliParamsTest, TheProgramsStoreReportsDamageThroughAMessageBox) {
  // A store that an earlier test's window made would be answered instead:
  // the program's store is made here, over the damaged hive.
  delete GetApliParams();
  QDir().mkpath(QFileInfo(UserHive()).path());
  WriteBytes(UserHive(), "not a hive");
  // The dialogs must be in place before the store is made, as it loads and reports the damage
  // within the first call.
  TScopedScriptedDialogs dialogs;
  TApliParams* params = GetApliParams();
  ASSERT_NE(params, nullptr);
  // Later calls give the same object, and no second message box appears.
  EXPECT_EQ(GetApliParams(), params);
  EXPECT_EQ(params->ProductName(), Q("VAXO2018NG"));
  EXPECT_TRUE(params->AutoSave());
  EXPECT_TRUE(params->IsLoaded());
  ASSERT_EQ(dialogs->ShownBoxes().size(), 1u);
  EXPECT_EQ(dialogs->ShownBoxes()[0].caption, Q("Uwaga !"));
  EXPECT_TRUE(dialogs->ShownBoxes()[0].text.contains(Q("uszkodzony")));
  params->SetParam(Q("Zoom"), 90);
  // AutoSave makes the destructor save. This writes the new hive and sets the damaged one aside.
  delete params;  // saves, as at program end
  EXPECT_TRUE(QFileInfo::exists(UserHive() + Q(".damaged")));
  EXPECT_EQ(RegistryText(std::string(kRoot) + "\\Params", "Zoom"), "90");
  EXPECT_NE(GetApliParams(), nullptr);  // made anew
  // Deleted while the test's folder is still in force, so its save lands there and no later test
  // gets a store that was loaded from this folder.
  delete GetApliParams();
}

}  // namespace
}  // namespace app
