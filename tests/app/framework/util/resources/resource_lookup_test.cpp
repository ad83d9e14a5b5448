/*
 * Looks resources up through two in-memory modules that stand for the program and its library,
 * then once through a real shared library. Each fake module owns its bytes and exposes them as a
 * resource table, and a plain finder function connects that table to the loader. The fixture fills
 * both modules before its first test, and Load runs one lookup into a buffer. The tests cover the
 * order of search, inflating, damaged data, the write position and text decoding.
 */
#include "app/framework/util/resources/resource_lookup.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <vector>

#include "app/framework/util/resources/calc_lib_module.h"
#include "app/framework/util/resources/zlib_data.h"
#include "shared/module_loader.h"
#include "support/qt_text.h"
#include "support/test_paths.h"

namespace app {
namespace {

using testing::Q;

// Two modules' resource tables, made once from the data below.
struct FakeModule {
  // Owns the names and bytes that entries point into, while table points into entries. Build
  // therefore has to follow the last Add: a growing vector moves its strings, and pointers to
  // short names would no longer hold.
  std::vector<std::pair<std::string, QByteArray>> data;
  std::vector<vaxo::ResourceEntry> entries;
  vaxo::ResourceTable table{nullptr, 0};

  void Add(const std::string& name, const QByteArray& bytes) { data.emplace_back(name, bytes); }
  void Build() {
    // Cleared first, so that a second Build does not list the same data twice.
    entries.clear();
    for (const auto& [name, bytes] : data) {
      entries.push_back(vaxo::ResourceEntry{
          name.c_str(), "RCDATA", reinterpret_cast<const unsigned char*>(bytes.constData()),
          static_cast<std::size_t>(bytes.size())});
    }
    table = vaxo::ResourceTable{entries.data(), entries.size()};
  }
};

// The finders are plain function pointers and carry no context, so the modules they read have to
// be reachable without an argument. Function-local statics are made on first use and last until
// the process ends.
FakeModule& Program() {
  static FakeModule m;
  return m;
}
FakeModule& Library() {
  static FakeModule m;
  return m;
}

int ProgramFinder(const char* name, const char* kind, const void** data, std::size_t* size) {
  return vaxo::FindResourceExport(Program().table, name, kind, data, size);
}
int LibraryFinder(const char* name, const char* kind, const void** data, std::size_t* size) {
  return vaxo::FindResourceExport(Library().table, name, kind, data, size);
}

// Puts a four-byte mark before the deflated bytes; the loader has to recognise it and leave it out
// of the result.
QByteArray ZipMarked(const QByteArray& plain) {
  return QByteArray("ziP\x01", 4) + DeflateZlib(plain);
}

class ResourceLookupTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The modules outlive the suite, so when the tests are repeated in one process this keeps the
    // data from being added again.
    if (!Program().data.empty()) return;
    Program().Add("XSDFILES_HTA", "program copy");
    Program().Add("PUSTY_TXT", QByteArray());
    Program().Add("A_B_C", "two points");
    Program().Add("SPAKOWANY_CSV", ZipMarked("kod;nazwa\r\n1;Pierwszy\r\n"));
    // A second, longer mark for compressed data, which has to be inflated like the first.
    Program().Add("QRDX_TXT", QByteArray("zipdeflate:") + DeflateZlib("[Formularze]\r\nCount=1"));
    QByteArray cut = ZipMarked(QByteArray(20000, 'x') + "koniec");
    // Zlib data ends in a four-byte checksum, so cutting six bytes also takes the last two of the
    // compressed stream.
    cut.chop(6);
    Program().Add("UCIETY_BIN", cut);
    // The text after the mark begins with z, which is not a hex digit. A letter from a to f there
    // would be read as part of the escape before it.
    Program().Add("BOM_TXT", "\xEF\xBB\xBFzażółć\r\ndruga");
    Program().Add("CP1250_TXT", "\xBF\xF3\xB3\xE6\r\nKoniec\r\n");  // "żółć" in code page 1250
    // The length is given because the data contains zero bytes, at which a plain literal would be
    // cut short. The eight bytes are the mark, A, a line feed and B.
    Program().Add("UTF16_TXT", QByteArray("\xFF\xFE\x41\x00\x0A\x00\x42\x00", 8));
    Program().Build();
    Library().Add("XSDFILES_HTA", "library copy");
    Library().Add("TYLKO_W_BIBLIOTECE_XML", "<x/>");
    Library().Build();
  }

  // Returns what was written even when the lookup fails, so partial output can be examined. A null
  // library means that just the program is searched.
  static QByteArray Load(const QString& name, TResourceFinder library = &LibraryFinder,
                         bool* ok = nullptr) {
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    const bool found = LoadResourceToStreamFrom(name, buffer, &ProgramFinder, library);
    if (ok) *ok = found;
    return buffer.data();
  }
};

TEST_F(ResourceLookupTest, FileNamesBecomeResourceNames) {
  EXPECT_EQ(ResourceNameOf(Q("xsdFiles.hta")), Q("xsdFiles_hta"));
  EXPECT_EQ(ResourceNameOf(Q("a.b.c")), Q("a_b_c"));
  bool ok = false;
  // The module holds A_B_C, so this also shows that the lookup ignores case; ResourceNameOf itself
  // keeps it.
  EXPECT_EQ(Load(Q("a.b.c"), nullptr, &ok), QByteArray("two points"));
  EXPECT_TRUE(ok);
}

TEST_F(ResourceLookupTest, TheProgramComesBeforeTheLibrary) {
  bool ok = false;
  EXPECT_EQ(Load(Q("xsdFiles.hta"), &LibraryFinder, &ok), QByteArray("program copy"));
  EXPECT_TRUE(ok);
  EXPECT_EQ(Load(Q("Tylko_w_bibliotece.xml"), &LibraryFinder, &ok), QByteArray("<x/>"));
  EXPECT_TRUE(ok);
  // Without a loaded library the program's failure ends the lookup.
  EXPECT_EQ(Load(Q("Tylko_w_bibliotece.xml"), nullptr, &ok), QByteArray());
  EXPECT_FALSE(ok);
  EXPECT_TRUE(ResourceExistsIn(Q("tylko_w_bibliotece.xml"), &ProgramFinder, &LibraryFinder));
  EXPECT_FALSE(ResourceExistsIn(Q("tylko_w_bibliotece.xml"), &ProgramFinder, nullptr));
  EXPECT_FALSE(ResourceExistsIn(Q("nie_ma.txt"), &ProgramFinder, &LibraryFinder));
  // A given module is searched first.
  EXPECT_EQ(Load(Q("xsdFiles.hta"), &LibraryFinder), QByteArray("program copy"));
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  // With the finders swapped the library copy wins: the order of the arguments decides, not which
  // module it is.
  EXPECT_TRUE(LoadResourceToStreamFrom(Q("xsdFiles.hta"), buffer, &LibraryFinder, &ProgramFinder));
  EXPECT_EQ(buffer.data(), QByteArray("library copy"));
}

TEST_F(ResourceLookupTest, CompressedResourcesAreInflated) {
  bool ok = false;
  EXPECT_EQ(Load(Q("spakowany.csv"), nullptr, &ok), QByteArray("kod;nazwa\r\n1;Pierwszy\r\n"));
  EXPECT_TRUE(ok);
  EXPECT_EQ(Load(Q("qrdx.txt"), nullptr, &ok), QByteArray("[Formularze]\r\nCount=1"));
  EXPECT_TRUE(ok);
}

TEST_F(ResourceLookupTest, EmptyOrDamagedResourcesGiveFalse) {
  bool ok = true;
  // An entry of zero bytes exists in the program, yet the load reports false.
  EXPECT_EQ(Load(Q("pusty.txt"), &LibraryFinder, &ok), QByteArray());
  EXPECT_FALSE(ok);
  const QByteArray partial = Load(Q("uciety.bin"), nullptr, &ok);
  EXPECT_FALSE(ok);
  // What was inflated before the damage stays written.
  EXPECT_TRUE(QByteArray(20000, 'x').startsWith(partial.left(100)));
}

TEST_F(ResourceLookupTest, DataIsWrittenAtTheStreamsPosition) {
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  buffer.write("head:");
  ASSERT_TRUE(LoadResourceToStreamFrom(Q("a.b.c"), buffer, &ProgramFinder, nullptr));
  EXPECT_EQ(buffer.data(), QByteArray("head:two points"));
  // The stream is left behind the new data: 5 bytes of "head:" and 10 of the resource give
  // position 15.
  EXPECT_EQ(buffer.pos(), buffer.size());
}

TEST_F(ResourceLookupTest, TextResourcesByByteOrderMarkOrCodePage1250) {
  // Starts with an old line to show that a successful load replaces the list. The last check shows
  // the opposite, that a failed load leaves it alone.
  QStringList lines{Q("old")};
  ASSERT_TRUE(LoadResourceToStringsFrom(Q("bom.txt"), lines, &ProgramFinder, nullptr));
  EXPECT_EQ(lines, (QStringList{Q("zażółć"), Q("druga")}));
  ASSERT_TRUE(LoadResourceToStringsFrom(Q("cp1250.txt"), lines, &ProgramFinder, nullptr));
  // The line end after Koniec closes the last line and does not add an empty one.
  EXPECT_EQ(lines, (QStringList{Q("żółć"), Q("Koniec")}));
  ASSERT_TRUE(LoadResourceToStringsFrom(Q("utf16.txt"), lines, &ProgramFinder, nullptr));
  EXPECT_EQ(lines, (QStringList{Q("A"), Q("B")}));
  ASSERT_TRUE(LoadResourceToStringsFrom(Q("spakowany.csv"), lines, &ProgramFinder, nullptr));
  EXPECT_EQ(lines, (QStringList{Q("kod;nazwa"), Q("1;Pierwszy")}));
  lines = QStringList{Q("kept")};
  EXPECT_FALSE(LoadResourceToStringsFrom(Q("nie_ma.txt"), lines, &ProgramFinder, nullptr));
  EXPECT_EQ(lines, QStringList{Q("kept")});
}

TEST(ResourceLookupLibraryTest, TheLoadedCalculationLibraryIsSearched) {
  // The test program carries no resources of the program's own.
  EXPECT_EQ(ProgramResourceFinder(), nullptr);
  EXPECT_EQ(CalcLibResourceFinder(), nullptr);
  EXPECT_FALSE(ResourceExists(Q("KodyUrzedowSkarbowych_v4-0E.xsd")));

  vaxo::Module library(vaxo::testpaths::BinDir() + "/VaxoCalc2018Orvex.so");
  // A failed load returns here, before the module is registered, so no pointer to the local object
  // is left behind.
  ASSERT_TRUE(library.Loaded()) << library.LastError();
  SetCalcLibModule(&library);
  EXPECT_NE(CalcLibResourceFinder(), nullptr);
  EXPECT_TRUE(ResourceExists(Q("KodyUrzedowSkarbowych_v4-0E.xsd")));
  QStringList lines;
  EXPECT_TRUE(LoadResourceToStrings(Q("kodyurzedowskarbowych_v4-0E.xsd"), lines));
  EXPECT_TRUE(lines.join(u'\n').contains(Q("schema")));
  // The module was registered by address, so it is taken out before library is destroyed at the
  // end of the test.
  SetCalcLibModule(nullptr);
  EXPECT_FALSE(ResourceExists(Q("KodyUrzedowSkarbowych_v4-0E.xsd")));
}

}  // namespace
}  // namespace app
