// The fast INI file and its indexed string list: shared parsed content,
// pending sections per object, and the merge with changes made on disk.
#include "app/framework/ini/fast_mem_ini_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "app/framework/ini/fast_string_list.h"
#include "ini_test_support.h"
#include "support/qt_text.h"

namespace app {
namespace {

using testing::FileBytes;
using testing::PutFileBytes;
using testing::Q;

TEST(FastStringListTest, IndexesFindTheLastEnteredIgnoringCase) {
  TFastStringList list;
  list.Add(Q("Kod=1"));
  list.Add(Q("żółw=2"));
  list.Add(Q("kod=3"));
  list.Add(Q("bez"));
  EXPECT_EQ(list.IndexOfName(Q("KOD")), 2);
  EXPECT_EQ(list.IndexOfName(Q("ŻÓŁW")), 1);
  EXPECT_EQ(list.IndexOfName(Q("bez")), 3);
  // IndexOf looks for the part after "=", not for the whole line.
  EXPECT_EQ(list.IndexOf(Q("2")), 1);
  EXPECT_EQ(list.IndexOf(Q("bez")), -1) << "a line without = added without object has no value";
  EXPECT_EQ(list.GetName(0), Q("Kod"));
  list.Delete(0);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.IndexOfName(Q("kod")), 1);
  EXPECT_EQ(list.IndexOf(Q("3")), 1);
  list.SetStrings(1, Q("inny=4"));
  // Replacing a line must also take its old name out of the index, or a lookup would land on the
  // new text.
  EXPECT_EQ(list.IndexOfName(Q("kod")), -1);
  EXPECT_EQ(list.IndexOfName(Q("INNY")), 1);
  EXPECT_EQ(list.IndexOf(Q("4")), 1);
  // Names and values are not trimmed.
  list.Add(Q(" a = b"));
  EXPECT_EQ(list.IndexOfName(Q("a")), -1);
  // The name is " a " with both blanks, so a lookup has to carry them; letter case is still
  // ignored.
  EXPECT_EQ(list.IndexOfName(Q(" A ")), 3);
  EXPECT_EQ(list.IndexOf(Q(" B")), 3);
}

TEST(FastStringListTest, SectionListsFindNamesWholeAndCopyTheirSections) {
  TFastStringList sections;
  auto lines = std::make_unique<TFastStringList>();
  lines->Add(Q("a=1"));
  sections.AddObject(Q("Dane"), std::move(lines));
  sections.AddObject(Q("dane"), std::make_unique<TFastStringList>());
  // A line added with an object is found by its whole text. Of two equal names the later one is
  // found, as with plain lines.
  EXPECT_EQ(sections.IndexOf(Q("DANE")), 1);
  TFastStringList copy;
  copy.Assign(sections);
  ASSERT_EQ(copy.Count(), 2);
  // Assign copies the nested lists instead of sharing them, so the line added to the source below
  // does not show up in the copy.
  ASSERT_NE(copy.Objects(0), sections.Objects(0));
  EXPECT_EQ(copy.Objects(0)->AsStrings(), QStringList{Q("a=1")});
  sections.Objects(0)->Add(Q("b=2"));
  EXPECT_EQ(copy.Objects(0)->Count(), 1);
  sections.Use(true);
  EXPECT_TRUE(sections.Used());
  sections.Use(false);
  EXPECT_FALSE(sections.Used());
}

// Objects on the same path share their parsed content, so each test gets a folder of its own and
// cannot meet the content of another.
class FastIniTest : public ::testing::Test {
 protected:
  QString Path(const char* name) const { return dir.filePath(Q(name)); }
  QTemporaryDir dir;
};

TEST_F(FastIniTest, ParsingDropsCommentsAndLinesBeforeTheFirstHeader) {
  const QString path = Path("p.ini");
  PutFileBytes(path, "x=0\r\n[S]\r\n;uwaga\r\n  ;wciete=1\r\na=1\r\n\r\na=2\r\n[ T ]\r\nb=3\r\n");
  TFastMemIniFile ini(path);
  QStringList lines;
  ini.ReadSectionValues(Q("S"), lines);
  // A semicolon drops a line only in the first column; the indented one stays as an ordinary line.
  // Blank lines go, and both lines named "a" are kept.
  EXPECT_EQ(lines, (QStringList{Q("  ;wciete=1"), Q("a=1"), Q("a=2")}));
  // Of the repeated key the last line counts, and neither the section nor the key depends on
  // letter case.
  EXPECT_EQ(ini.ReadString(Q("s"), Q("A")), Q("2"));
  EXPECT_EQ(ini.ReadString(Q("T"), Q("b")), Q("3"));
  QStringList sections;
  ini.ReadSections(sections);
  EXPECT_EQ(sections, (QStringList{Q("S"), Q("T")}));
}

TEST_F(FastIniTest, PendingChangesReachOtherObjectsOnlyThroughUpdateFile) {
  const QString path = Path("shared.ini");
  PutFileBytes(path, "[S]\r\na=1\r\n");
  TFastMemIniFile first(path);
  TFastMemIniFile second(path);
  first.WriteString(Q("S"), Q("a"), Q("2"));
  EXPECT_TRUE(first.Modified());
  EXPECT_EQ(first.ReadString(Q("S"), Q("a")), Q("2"));
  // The change is pending in the first object, so the second still reads the shared content.
  EXPECT_EQ(second.ReadString(Q("S"), Q("a")), Q("1"));
  first.UpdateFile();
  EXPECT_FALSE(first.Modified());
  // UpdateFile moved the change into the shared content, so the second object sees it without
  // loading again.
  EXPECT_EQ(second.ReadString(Q("S"), Q("a")), Q("2"));
  EXPECT_EQ(FileBytes(path), QByteArray("[S]\r\na=2\r\n\r\n"));
}

TEST_F(FastIniTest, EdgeCasesOfErasingAndDeleting) {
  const QString path = Path("e.ini");
  PutFileBytes(path, "[Pusta]\r\n[S]\r\na=1\r\nb=2\r\n[T]\r\nc=3\r\n");
  {
    TFastMemIniFile ini(path);
    ini.EraseSection(Q("Pusta"));  // no lines: nothing happens
    EXPECT_FALSE(ini.Modified());
    ini.WriteString(Q("S"), Q("a"), Q("1"));  // equal value
    EXPECT_FALSE(ini.Modified());
    ini.DeleteKey(Q("S"), Q("a"));
    EXPECT_EQ(ini.ReadString(Q("S"), Q("a"), Q("brak")), Q("brak"));
    ini.EraseSection(Q("T"));
    ini.WriteString(Q("T"), Q("nowy"), Q("9"));
    ini.UpdateFile();
    // The deleted key must stay deleted after the update as well, not come back from the content
    // loaded earlier.
    EXPECT_EQ(ini.ReadString(Q("S"), Q("a"), Q("brak")), Q("brak"));
    QStringList lines;
    ini.ReadSectionValues(Q("T"), lines);
    // The erased line "c=3" does not return when the section is written to again.
    EXPECT_EQ(lines, QStringList{Q("nowy=9")});
  }
  // The empty section keeps its header, and each section is closed by a blank line.
  EXPECT_EQ(FileBytes(path), QByteArray("[Pusta]\r\n\r\n[S]\r\nb=2\r\n\r\n[T]\r\nnowy=9\r\n\r\n"));
}

TEST_F(FastIniTest, SectionsChangedOnDiskSurviveTheWriteOfOtherSections) {
  const QString path = Path("merge.ini");
  PutFileBytes(path, "[A]\r\nx=1\r\n[B]\r\ny=1\r\n");
  TFastMemIniFile ini(path);
  // Another program rewrites the file after the load.
  PutFileBytes(path, "[A]\r\nx=obcy\r\n[B]\r\ny=1\r\n[C]\r\nz=1\r\n");
  // Only section B is pending here. On update it replaces its counterpart in the file as it now
  // stands on disk, so the other program's new value in A and its new section C are kept.
  ini.WriteString(Q("B"), Q("y"), Q("moje"));
  ini.UpdateFile();
  EXPECT_EQ(FileBytes(path),
            QByteArray("[A]\r\nx=obcy\r\n\r\n[B]\r\ny=moje\r\n\r\n[C]\r\nz=1\r\n\r\n"));
}

TEST_F(FastIniTest, ErasingTheOnlySectionDeletesTheFile) {
  const QString path = Path("only.ini");
  PutFileBytes(path, "[S]\r\na=1\r\n");
  TFastMemIniFile ini(path);
  ini.EraseSection(Q("S"));
  ini.UpdateFile();
  // With no section left the file is removed, not left behind empty.
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(testing::OtherFiles(dir.path(), QString()).isEmpty());
}

TEST_F(FastIniTest, AnEmptyFileNameNeverTouchesTheDisk) {
  // The braces matter: with round brackets this line would declare a function and not an object.
  TFastMemIniFile ini{QString()};
  EXPECT_TRUE(ini.MemoryMode());
  ini.WriteString(Q("S"), Q("a"), Q("1"));
  ini.UpdateFile();
  // Nothing could be saved, so the changes stay pending even after the update.
  EXPECT_TRUE(ini.Modified());
  EXPECT_EQ(ini.ReadString(Q("S"), Q("a")), Q("1"));
}

TEST_F(FastIniTest, TypedValuesUseTheObjectsFormats) {
  TFastMemIniFile ini{QString()};
  ini.WriteFloat(Q("S"), Q("f"), 1234.5);
  ini.WriteDate(Q("S"), Q("d"), QDate(2018, 4, 30));
  ini.WriteDateTime(Q("S"), Q("dt"), QDateTime(QDate(2019, 1, 2), QTime(3, 4, 5)));
  // A time of midnight is left out, so the stored text is the date alone.
  ini.WriteDateTime(Q("S"), Q("pol"), QDateTime(QDate(2019, 1, 2), QTime(0, 0)));
  ini.WriteString(Q("S"), Q("hex"), Q("$1F"));
  QStringList lines;
  ini.ReadSectionValues(Q("S"), lines);
  EXPECT_EQ(lines, (QStringList{Q("f=1234.5"), Q("d=30-04-2018"), Q("dt=02-01-2019 03:04:05"),
                                Q("pol=02-01-2019"), Q("hex=$1F")}));
  EXPECT_EQ(ini.ReadInteger(Q("S"), Q("hex"), 0), 31);  // 1*16 + 15
  // A text that is not a number gives the default instead of an error.
  EXPECT_EQ(ini.ReadInteger(Q("S"), Q("d"), -7), -7);
  EXPECT_EQ(ini.ReadFloat(Q("S"), Q("f"), 0), 1234.5);
  EXPECT_EQ(ini.ReadDate(Q("S"), Q("d"), QDate()), QDate(2018, 4, 30));
  EXPECT_EQ(ini.ReadDateTime(Q("S"), Q("dt"), QDateTime()),
            QDateTime(QDate(2019, 1, 2), QTime(3, 4, 5)));
  EXPECT_EQ(ini.ReadTime(Q("S"), Q("brak"), QTime(1, 2)), QTime(1, 2));
}

TEST_F(FastIniTest, TextsRenameAndPendingMerges) {
  TFastMemIniFile ini{QString()};
  // The lines arrive as pending sections: the comment is dropped and the blanks inside "[ A ]" are
  // trimmed.
  ini.SetStringsNew({Q("; opis"), Q("[ A ]"), Q("x=1"), Q(""), Q("[B]"), Q("y=2")}, true);
  ini.RenameSection(Q("A"), Q("C"));
  QStringList pending;
  ini.GetStringsNew(pending);
  // The renamed section moves behind B, and a blank line follows each section.
  EXPECT_EQ(pending, (QStringList{Q("[B]"), Q("y=2"), Q(""), Q("[C]"), Q("x=1"), Q("")}));
  // The pending sections become part of the object's main content first; that is why ClearNew on
  // the next line does not lose them.
  ini.UpdateSections();
  ini.ClearNew();
  EXPECT_EQ(ini.GetText(), Q("[B]\r\ny=2\r\n[C]\r\nx=1\r\n"));
  EXPECT_FALSE(ini.SectionExists(Q("A")));
}

QByteArray Utf16LeWithMark(const QString& text) {
  QByteArray bytes("\xFF\xFE");
  for (const QChar c : text) {
    // Low byte first: "ł" is U+0142 and gives 0x42, then 0x01. The bytes are appended one by one
    // because the high byte of a Latin letter is zero, which would end a C string.
    bytes.append(char(c.unicode() & 0xFF));
    bytes.append(char(c.unicode() >> 8));
  }
  return bytes;
}

TEST_F(FastIniTest, AFileIsWrittenBackInTheEncodingItWasReadIn) {
  const struct {
    const char* name;
    QByteArray bytes;
    QByteArray written;
  } cases[] = {
      // code page 1250: "ł" is 0xB3
      {"ansi.ini", QByteArray("[S]\r\na=\xB3\r\n"), QByteArray("[S]\r\na=\xB3\r\nb=1\r\n\r\n")},
      {"utf8.ini", QByteArray("\xEF\xBB\xBF[S]\r\na=\xC5\x82\r\n"),
       QByteArray("\xEF\xBB\xBF[S]\r\na=\xC5\x82\r\nb=1\r\n\r\n")},
      {"utf16.ini", Utf16LeWithMark(Q("[S]\na=ł")),
       Utf16LeWithMark(Q("[S]\r\na=ł\r\nb=1\r\n\r\n"))},
  };
  for (const auto& c : cases) {
    const QString path = Path(c.name);
    PutFileBytes(path, c.bytes);
    {
      // No UpdateFile is called: the pending change is written when the object goes out of scope,
      // so the block has to close before the file is read.
      TFastMemIniFile ini(path);
      EXPECT_EQ(ini.ReadString(Q("S"), Q("a")), Q("ł")) << c.name;
      ini.WriteString(Q("S"), Q("b"), Q("1"));
    }
    EXPECT_EQ(FileBytes(path), c.written) << c.name;
  }
}

TEST_F(FastIniTest, ASecondObjectOnAFileDoesNotReadItAgain) {
  const QString path = Path("raz.ini");
  PutFileBytes(path, "[S]\r\na=1\r\n");
  TFastMemIniFile first(path);
  PutFileBytes(path, "[S]\r\na=2\r\n");
  TFastMemIniFile second(path);
  // The first object is still alive and its content is shared, so the value now on disk is not
  // seen.
  EXPECT_EQ(second.ReadString(Q("S"), Q("a")), Q("1"));
}

TEST_F(FastIniTest, PendingSectionsTravelThroughOtherFiles) {
  const QString path = Path("glowny.ini");
  PutFileBytes(path, "[S]\r\na=1\r\n[T]\r\nb=2\r\n");
  TFastMemIniFile ini(path);
  ini.WriteString(Q("S"), Q("a"), Q("3"));
  const QString side = Path("nowy/zmiany.ini");
  // The side file gets the pending section alone, without T, and its folder "nowy", which did not
  // exist, is made on the way.
  EXPECT_EQ(ini.UpdateFileNew(side), 1);
  EXPECT_EQ(FileBytes(side), QByteArray("[S]\r\na=3\r\n\r\n"));
  ini.ClearNew();
  // Dropping the pending sections brings back the loaded value; writing the side file did not
  // change it.
  EXPECT_EQ(ini.ReadString(Q("S"), Q("a")), Q("1"));
  ini.LoadValuesNew(side);
  // Sections loaded from the side file are pending again and cover the loaded value.
  EXPECT_EQ(ini.ReadString(Q("S"), Q("a")), Q("3"));
  ini.ClearNew();
  // Marking the object as modified makes all its sections pending, unchanged ones too, so the list
  // below holds S with its loaded value as well as T.
  ini.SetModified(true);
  QStringList pending;
  ini.GetStringsNew(pending);
  EXPECT_EQ(pending, (QStringList{Q("[S]"), Q("a=1"), Q(""), Q("[T]"), Q("b=2"), Q("")}));
}

}  // namespace
}  // namespace app
