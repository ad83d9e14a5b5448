// The program's own INI class: one shared content per file name, written
// back by the last object, in code page 1250 with CR LF, sections in
// alphabetical order.
#include "app/framework/ini/ini_file.h"

#include <gtest/gtest.h>
#include <sys/time.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "app/framework/ini/ini_register.h"
#include "ini_test_support.h"
#include "shared/exception.h"
#include "shared/file_replace.h"
#include "support/qt_text.h"

namespace app {
namespace {

using testing::FileBytes;
using testing::FileMode;
using testing::PutFileBytes;
using testing::Q;

// Runs TIniFile against real files in a temporary directory and against lists of lines from
// CreateStrings. Tests that look at saved bytes keep the object in an inner block or a unique_ptr,
// because saving happens when the last object on a name is destroyed, and the file may be compared
// only after that. What is read before then comes from the content in memory, which objects on one
// name share through the register PlikiIni. Each test gets a fresh directory, so no file carries
// over.
class IniFileTest : public ::testing::Test {
 protected:
  QString Path(const char* name) const { return dir.filePath(Q(name)); }
  QTemporaryDir dir;
};

TEST_F(IniFileTest, TwoObjectsOnOneNameShareOneContentAndTheLastWrites) {
  const QString path = Path("dane.ini");
  auto first = std::make_unique<TIniFile>(path);
  auto second = std::make_unique<TIniFile>(path);
  // The register entry counts the open objects on the name. It has to reach zero before the
  // content is written, and the entry itself is gone after that.
  EXPECT_EQ(PlikiIni().ListaIni(path)->ileOtwarc, 2);
  first->WriteString(Q("Sekcja"), Q("Klucz"), Q("wartość"));
  // The value was written through the other object and is not on disk yet, so this read proves the
  // shared content. It also shows that section and key names ignore letter case, unlike file
  // names.
  EXPECT_EQ(second->ReadString(Q("sekcja"), Q("KLUCZ"), Q("brak")), Q("wartość"));
  first.reset();
  EXPECT_FALSE(QFile::exists(path)) << "written before the last object was freed";
  second.reset();
  // "ś" is 0x9C in code page 1250.
  EXPECT_EQ(FileBytes(path), QByteArray("[Sekcja]\r\nKlucz=warto\x9C\xE6\r\n\r\n"));
  EXPECT_EQ(PlikiIni().ListaIni(path), nullptr);
}

TEST_F(IniFileTest, NamesThatDifferInLetterCaseAreTwoFiles) {
  // As the file system has them: "dane.ini" and "DANE.ini" are two files,
  // each with its own content, each written under its own name.
  const QString lowerPath = Path("dane.ini");
  const QString upperPath = Path("DANE.ini");
  // "ż" is 0xBF, "ł" 0xB3 in code page 1250.
  PutFileBytes(upperPath, "[Sekcja]\r\nKlucz=du\xBF\x65\r\n");
  {
    TIniFile lower(lowerPath);
    TIniFile upper(upperPath);
    EXPECT_EQ(PlikiIni().ListaIni(lowerPath)->ileOtwarc, 1);
    EXPECT_EQ(lower.ReadString(Q("Sekcja"), Q("Klucz"), Q("brak")), Q("brak"));
    EXPECT_EQ(upper.ReadString(Q("Sekcja"), Q("Klucz"), Q("brak")), Q("duże"));
    lower.WriteString(Q("Sekcja"), Q("Klucz"), Q("małe"));
  }
  // The \x65 is a plain "e". Written as a letter straight after \xB3 it would be taken for another
  // digit of the hex escape.
  EXPECT_EQ(FileBytes(lowerPath), QByteArray("[Sekcja]\r\nKlucz=ma\xB3\x65\r\n\r\n"));
  // Nothing was written through upper, so its file keeps the exact old bytes. A save would have
  // added the empty line that ends each section, as in the file above.
  EXPECT_EQ(FileBytes(upperPath), QByteArray("[Sekcja]\r\nKlucz=du\xBF\x65\r\n"));
}

TEST_F(IniFileTest, SavingThroughASymbolicLinkKeepsTheLink) {
  // Settings kept elsewhere and linked into place: the file behind the link
  // gets the content, the link stays.
  QTemporaryDir elsewhere;
  const QString target = elsewhere.filePath(Q("ustawienia.ini"));
  PutFileBytes(target, "[S]\r\na=1\r\n");
  const QString link = Path("dane.ini");
  ASSERT_TRUE(QFile::link(target, link));
  {
    TIniFile ini(link);
    EXPECT_EQ(ini.ReadString(Q("S"), Q("a"), Q("brak")), Q("1"));
    ini.WriteString(Q("S"), Q("a"), Q("2"));
  }
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
  EXPECT_EQ(FileBytes(target), QByteArray("[S]\r\na=2\r\n\r\n"));
  // Neither the directory of the link nor that of its target may keep a temporary file from the
  // save.
  EXPECT_TRUE(testing::OtherFiles(dir.path(), Q("dane.ini")).isEmpty());
  EXPECT_TRUE(testing::OtherFiles(elsewhere.path(), Q("ustawienia.ini")).isEmpty());
}

// The later value wins but takes the place of the first line: a=1, ;x, a=2 becomes a=2, ;x. A
// comment line has a slot of its own and counts in SectionCount.
TEST_F(IniFileTest, LinesOfOneKeyCollapseIntoTheFirstPlace) {
  const QString path = Path("a.ini");
  PutFileBytes(path, "[S]\r\na=1\r\n;x\r\na=2\r\n");
  TIniFile ini(path);
  EXPECT_EQ(ini.SectionCount(Q("S")), 2);
  EXPECT_EQ(ini.LineSection(Q("S"), 0), Q("a=2"));
  EXPECT_EQ(ini.LineSection(Q("S"), 1), Q(";x"));
  EXPECT_EQ(ini.ReadString(Q("S"), Q("A"), Q("")), Q("2"));
}

// The write to x is what causes the save. It also turns LF into CR LF, and the comment stays in
// front of x in its section.
TEST_F(IniFileTest, SectionsAreSavedInAlphabeticalOrderWithTheirComments) {
  const QString path = Path("order.ini");
  PutFileBytes(path, "[b]\n;uwaga\nx=1\n\n[A]\ny=2\n");
  {
    TIniFile ini(path);
    ini.WriteString(Q("b"), Q("x"), Q("3"));
  }
  EXPECT_EQ(FileBytes(path), QByteArray("[A]\r\ny=2\r\n\r\n[b]\r\n;uwaga\r\nx=3\r\n\r\n"));
}

// Headers are compared without letter case, so [s] repeats [S] and its lines are dropped whole,
// even the key b that the first section lacks. This is the reverse of a repeated key within one
// section, where the last value wins.
TEST_F(IniFileTest, TheFirstOfTwoHeadersOfOneNameWins) {
  const QString path = Path("dup.ini");
  PutFileBytes(path, "[S]\r\na=1\r\n[s]\r\na=9\r\nb=2\r\n");
  TIniFile ini(path);
  EXPECT_EQ(ini.ReadString(Q("S"), Q("a"), Q("")), Q("1"));
  EXPECT_EQ(ini.ReadString(Q("S"), Q("b"), Q("brak")), Q("brak"));
  QStringList sections;
  ini.ReadSections(sections);
  EXPECT_EQ(sections, QStringList{Q("S")});
}

TEST_F(IniFileTest, AnIndentedHeaderStartsASectionOnlyInAFile) {
  const QString path = Path("indent.ini");
  PutFileBytes(path, "  [S]\r\na=1\r\n");
  {
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString(Q("S"), Q("a"), Q("")), Q("1"));
  }
  // In a list of lines the indented header is an ordinary line of the section before it, and it
  // comes back with its spaces.
  TIniFile strings = TIniFile::CreateStrings({Q("[T]"), Q("  [S]"), Q("a=1")}, 0);
  EXPECT_FALSE(strings.SectionExists(Q("S")));
  QStringList lines;
  strings.ReadSectionValues(Q("T"), lines);
  EXPECT_EQ(lines, (QStringList{Q("  [S]"), Q("a=1")}));
}

TEST_F(IniFileTest, ReadingValuesOfEveryKind) {
  TIniFile ini =
      TIniFile::CreateStrings({Q("[S]"), Q("hex=0x1A"), Q("zle=abc"), Q("kwota=1 234,50"),
                               Q("rowne=a=b"), Q(" Kod = 5"), Q("tak=1")},
                              0);
  EXPECT_EQ(ini.ReadInteger(Q("S"), Q("hex"), -1), 26);  // 1*16 + 10
  EXPECT_EQ(ini.ReadInteger(Q("S"), Q("zle"), -1), -1);
  // The space between the thousands is skipped and the comma is taken as the decimal sign, so "1
  // 234,50" gives 1234.5.
  EXPECT_EQ(ini.ReadFloat(Q("S"), Q("kwota"), -1), 1234.5L);
  EXPECT_EQ(ini.ReadFloat(Q("S"), Q("brak"), -1), -1.0L);
  EXPECT_EQ(ini.ReadString(Q("S"), Q("rowne"), Q("")), Q("a=b"));
  // Keys and values are not trimmed.
  EXPECT_EQ(ini.ReadString(Q("S"), Q(" kod "), Q("")), Q(" 5"));
  EXPECT_EQ(ini.ReadString(Q("S"), Q("Kod"), Q("brak")), Q("brak"));
  EXPECT_TRUE(ini.NoKey());
  EXPECT_FALSE(ini.NoSection());
  EXPECT_TRUE(ini.ReadBool(Q("S"), Q("tak"), false));
  EXPECT_TRUE(ini.ReadBool(Q("brak"), Q("tak"), true));
  EXPECT_TRUE(ini.NoSection());
  ini.WriteString(Q("S"), Q("x"), Q("a=b"));
  EXPECT_EQ(ini.ReadString(Q("S"), Q("X"), Q("")), Q("a=b"));
  // The third argument is the number of decimals, so 12.5 with 2 becomes "12.50", with a point.
  // With -1 the value must come back unchanged.
  ini.WriteFloat(Q("S"), Q("f"), 2, 12.5L);
  EXPECT_EQ(ini.ReadString(Q("S"), Q("f"), Q("")), Q("12.50"));
  ini.WriteFloat(Q("S"), Q("e"), -1, 1234.5L);
  EXPECT_EQ(ini.ReadFloat(Q("S"), Q("e"), 0), 1234.5L);
}

TEST_F(IniFileTest, ReadSectionValuesAppends) {
  TIniFile ini = TIniFile::CreateStrings({Q("[S]"), Q("a=1"), Q(";c")}, 0);
  QStringList lines{Q("było")};
  ini.ReadSectionValues(Q("S"), lines);
  EXPECT_EQ(lines, (QStringList{Q("było"), Q("a=1"), Q(";c")}));
  QStringList keys;
  ini.ReadSection(Q("S"), keys);
  // A comment line has no key, so ReadSection lists it whole.
  EXPECT_EQ(keys, (QStringList{Q("a"), Q(";c")}));
}

TEST_F(IniFileTest, ADeletedKeyLeavesAnEmptySlotThatIsNotWritten) {
  const QString path = Path("del.ini");
  PutFileBytes(path, "[S]\r\na=1\r\nb=2\r\n");
  {
    TIniFile ini(path);
    ini.DeleteKey(Q("S"), Q("a"));
    EXPECT_EQ(ini.ReadString(Q("S"), Q("a"), Q("brak")), Q("brak"));
    // Deleting empties the slot and keeps it, so b=2 stays at index 1 and the count stays 2.
    // SaveToStrings still shows the empty line; the file written at the end of the block leaves it
    // out.
    EXPECT_EQ(ini.SectionCount(Q("S")), 2);
    EXPECT_EQ(ini.LineSection(Q("S"), 0), Q(""));
    QStringList saved;
    ini.SaveToStrings(saved);
    EXPECT_EQ(saved, (QStringList{Q("[S]"), Q(""), Q("b=2")}));
  }
  EXPECT_EQ(FileBytes(path), QByteArray("[S]\r\nb=2\r\n\r\n"));
}

// With kIniNeverSave the changes are dropped when the object is destroyed, so the second object
// writes the key again before Flush puts it on disk.
TEST_F(IniFileTest, AScratchStoreIsWrittenOnlyByFlush) {
  const QString path = Path("scratch.ini");
  {
    TIniFile ini(path, kIniNeverSave);
    ini.WriteString(Q("S"), Q("a"), Q("1"));
  }
  EXPECT_FALSE(QFile::exists(path));
  TIniFile ini(path, kIniNeverSave);
  ini.WriteString(Q("S"), Q("a"), Q("1"));
  ini.Flush();
  EXPECT_EQ(FileBytes(path), QByteArray("[S]\r\na=1\r\n\r\n"));
}

TEST_F(IniFileTest, LinesLoadedIntoAnEmptyFileAreWrittenLikeLinesThatReplaceAFullOne) {
  // Found by fuzzing: lines loaded into a file that was empty were never
  // written, while the same lines loaded into a file with content were.
  const struct { const char* before; } cases[] = {{""}, {"[Stara]\r\nb=2\r\n"}};
  for (const auto& c : cases) {
    const QString path = Path("wczytane.ini");
    PutFileBytes(path, c.before);
    {
      TIniFile ini(path);
      // Replaces the whole content: in the second case the section [Stara] must be gone from the
      // file. The save at the end of the block must happen with no WriteString call.
      ini.LoadFromStrings({Q("[Łódź]"), Q("a=1")});
    }
    // "Ł" is 0xA3, "ó" 0xF3 and "ź" 0x9F in code page 1250.
    EXPECT_EQ(FileBytes(path), QByteArray("[\xA3\xF3"
                                          "d\x9F]\r\na=1\r\n\r\n"))
        << c.before;
  }
}

TEST_F(IniFileTest, AMissingFileOpensEmptyAndClosingCreatesNoFile) {
  const QString path = Path("brak.ini");
  {
    TIniFile ini(path);
    EXPECT_TRUE(ini.NoFile());
    EXPECT_EQ(ini.ReadString(Q("S"), Q("a"), Q("d")), Q("d"));
  }
  EXPECT_FALSE(QFile::exists(path));
}

TEST_F(IniFileTest, ReopeningWithOptionTwoEmptiesTheContentForEveryOpener) {
  const QString path = Path("clear.ini");
  PutFileBytes(path, "[S]\r\na=1\r\n");
  TIniFile first(path);
  // The option empties the content both objects share, so first loses its values although it was
  // opened without the option.
  TIniFile second(path, kIniClearOnOpen);
  EXPECT_EQ(first.ReadString(Q("S"), Q("a"), Q("brak")), Q("brak"));
}

TEST_F(IniFileTest, SavingKeepsThePermissionsAndLeavesNoTemporaryFile) {
  const QString path = Path("perm.ini");
  PutFileBytes(path, "[S]\r\na=1\r\n");
  // With the common umask 022 a newly created file would get 0644, so 0640 shows that the mode was
  // carried over from the old file.
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
  {
    TIniFile ini(path);
    ini.WriteString(Q("S"), Q("a"), Q("2"));
  }
  EXPECT_EQ(FileMode(path), 0640u);
  EXPECT_EQ(FileBytes(path), QByteArray("[S]\r\na=2\r\n\r\n"));
  EXPECT_TRUE(testing::OtherFiles(dir.path(), Q("perm.ini")).isEmpty());
}

TEST_F(IniFileTest, SavingRemovesWhatACrashedSaveLeftButNotAYoungTemporary) {
  // A crash while saving leaves a hidden copy of the whole file beside it.
  const QString stale = Path(".~zapis0a1b2c3d4e5f.vaxo~");
  const QString young = Path(".~zapis0123456789ab.vaxo~");
  PutFileBytes(stale, "[Dane]\r\nPESEL=44051401458\r\n");
  PutFileBytes(young, "[Dane]\r\n");
  struct timeval old[2]{};
  // Sets both the access and the modification time to a minute past the age limit, so the file
  // surely counts as stale. The young one keeps its current time and must stay, since a save still
  // running could own it.
  old[0].tv_sec = old[1].tv_sec = ::time(nullptr) - vaxo::kStaleSaveTemporarySeconds - 60;
  ASSERT_EQ(::utimes(QFile::encodeName(stale).constData(), old), 0);
  {
    TIniFile ini(Path("dane.ini"));
    ini.WriteString(Q("S"), Q("a"), Q("1"));
  }
  EXPECT_EQ(testing::OtherFiles(dir.path(), Q("dane.ini")),
            QStringList{Q(".~zapis0123456789ab.vaxo~")});
}

TEST_F(IniFileTest, RecordsKeepTypedValuesUnderOneKey) {
  TIniFile ini = TIniFile::CreateStrings({}, 0);
  ini.WriteRecord(Q("S"), Q("r"),
                  {TIniRecordValue(42), TIniRecordValue(true), TIniRecordValue(QChar(u'Z')),
                   TIniRecordValue(2.5L), TIniRecordValue(Q("tekst"))});
  // Five values give five tabs, so each value brings its own tab instead of tabs standing only
  // between values, which would make four.
  EXPECT_EQ(ini.ReadString(Q("S"), Q("r"), Q("")).count(u'\t'), 5);
  // The samples give ReadRecord the type of each value, in the order they were written. Their
  // count must match that of the output list; four places for five samples raise the exception
  // below.
  const std::vector<TIniRecordValue> samples{0, false, QChar(), 0.0L, QString()};
  std::vector<TIniRecordValue> readBack(5);
  ini.ReadRecord(Q("S"), Q("r"), samples, readBack);
  EXPECT_EQ(std::get<int>(readBack[0]), 42);
  EXPECT_TRUE(std::get<bool>(readBack[1]));
  EXPECT_EQ(std::get<QChar>(readBack[2]), QChar(u'Z'));
  EXPECT_EQ(std::get<long double>(readBack[3]), 2.5L);
  EXPECT_EQ(std::get<QString>(readBack[4]), Q("tekst"));
  std::vector<TIniRecordValue> tooFew(4);
  try {
    ini.ReadRecord(Q("S"), Q("r"), samples, tooFew);
    ADD_FAILURE() << "no error";
  } catch (const vaxo::Exception& e) {
    EXPECT_EQ(e.Message(), "Niezgodna ilość parametrów");
  }
}

TEST_F(IniFileTest, SubFilesPrefixTheirSections) {
  TIniFile source = TIniFile::CreateStrings({Q("[A]"), Q("x=1"), Q("[B]"), Q("y=2")}, 0);
  const QString path = Path("sub.ini");
  TIniFile ini(path);
  // Each section of the source is stored under the sub-file name in brackets, so A becomes
  // "[Rok]A" and can be read by that full name while no sub-file is selected.
  ini.LoadSubFile(source, Q("Rok"));
  EXPECT_EQ(ini.ReadString(Q("[Rok]A"), Q("x"), Q("")), Q("1"));
  // The chosen name is kept in capitals and matched without letter case. While it is selected,
  // names are given and looked up without the prefix, so "B" reads "[Rok]B".
  ini.SelectSubFile(Q("rok"));
  EXPECT_EQ(ini.GetSubFileName(), Q("ROK"));
  QStringList names;
  ini.ReadSections(names);
  EXPECT_EQ(names, (QStringList{Q("A"), Q("B")}));
  EXPECT_EQ(ini.ReadString(Q("B"), Q("y"), Q("")), Q("2"));
  ini.SelectSubFile(Q(""));
  // Written with no sub-file selected, so Inna lies outside Rok and must not reach the copy, whose
  // sections lose the prefix again.
  ini.WriteString(Q("Inna"), Q("z"), Q("3"));
  TIniFile copy(Path("copy.ini"));
  ini.SaveSubFile(copy, Q("Rok"));
  EXPECT_EQ(ini.GetSubFileName(), Q(""));
  QStringList copied;
  copy.ReadSections(copied);
  EXPECT_EQ(copied, (QStringList{Q("A"), Q("B")}));
}

TEST_F(IniFileTest, RenamingAndClearingSections) {
  TIniFile ini = TIniFile::CreateStrings({Q("[A]"), Q("x=1"), Q("[C]"), Q("z=3")}, 0);
  ini.RenameSection(Q("A"), Q("D"));
  QStringList names;
  ini.ReadSections(names);
  EXPECT_EQ(names, (QStringList{Q("C"), Q("D")}));
  EXPECT_EQ(ini.ReadString(Q("D"), Q("x"), Q("")), Q("1"));
  // The target name is taken, so the sections merge: C keeps z, gains x, and D is gone.
  ini.RenameSection(Q("D"), Q("C"));
  EXPECT_EQ(ini.ReadString(Q("C"), Q("x"), Q("")), Q("1"));
  EXPECT_EQ(ini.ReadString(Q("C"), Q("z"), Q("")), Q("3"));
  EXPECT_FALSE(ini.SectionExists(Q("D")));
  // Clearing removes the lines but leaves the section, which is why GetStringList still gives the
  // header [C] below.
  ini.ClearSection(Q("C"));
  EXPECT_TRUE(ini.SectionExists(Q("C")));
  EXPECT_EQ(ini.SectionCount(Q("C")), 0);
  QStringList text;
  ini.WriteString(Q("E"), Q("k"), Q("v"));
  ini.GetStringList(text);
  EXPECT_EQ(text, (QStringList{Q("[C]"), Q(""), Q("[E]"), Q("k=v")}));
}

TEST_F(IniFileTest, AFileWithAByteOrderMarkIsSavedInCodePage1250) {
  const QString path = Path("utf8.ini");
  // "ł" is C5 82 in UTF-8 and B3 in code page 1250; "€" is 80 in 1250,
  // "✓" has no place in it and becomes "?".
  PutFileBytes(path, "\xEF\xBB\xBF[S]\r\na=\xC5\x82\xE2\x82\xAC\xE2\x9C\x93\r\n");
  {
    TIniFile ini(path);
    // The text is limited to code page 1250 as it is loaded, not first at the save, so "✓" already
    // reads as "?". WriteString does the same, and memory and file agree.
    EXPECT_EQ(ini.ReadString(Q("S"), Q("a"), Q("")), Q("ł€?"));
    ini.WriteString(Q("S"), Q("b"), Q("✓"));
    EXPECT_EQ(ini.ReadString(Q("S"), Q("b"), Q("")), Q("?"));
  }
  EXPECT_EQ(FileBytes(path), QByteArray("[S]\r\na=\xB3\x80?\r\nb=?\r\n\r\n"));
}

}  // namespace
}  // namespace app
