// Page archives: the file layout, the lookup of a page as links write its
// name, UTF-8 pages, pages added in memory and archives wrapped in the
// document container.
#include "app/framework/help/hta_file.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <string>

#include "app/framework/util/text/code_page.h"
#include "shared/document_container.h"
#include "shared/exception.h"
#include "support/qt_text.h"

namespace app::hta_file_test {
namespace {

using app::testing::Q;

// An error raised by CopyToStream passes through here untouched, which lets ErrorOf catch the
// message of a page that is absent or damaged.
QByteArray Page(const tHTAFile& archive, const QString& name) {
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  archive.CopyToStream(out, name);
  return out.data();
}

// The buffer dies when this returns, while the tests read pages afterwards, so the archive has to
// keep what it needs from the stream during the load.
tHTAFile Loaded(const QByteArray& image) {
  QBuffer in;
  in.setData(image);
  in.open(QIODevice::ReadOnly);
  tHTAFile archive;
  archive.LoadFromStream(&in);
  return archive;
}

// Turns the outcome into text, so one comparison checks both that the call failed and why. A call
// that succeeds gives "no error", which matches none of the expected messages. An exception of
// another type is not caught and fails the test.
std::string ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const vaxo::Exception& e) {
    return e.Message();
  }
  return "no error";
}

// Offsets count from the start of the file, magic included: the first page takes bytes 5 to 12, so
// the second starts at 13 and ends before 16. Two bytes of CR LF follow and the index starts at
// 18. The length stands last, so a reader finds the index by going back from the end.
TEST(HtaFile, TheLayoutIsMagicPagesIndexAndItsLengthInSixDigits) {
  const QByteArray image =
      tHTAFile::Build({{Q("a.htm"), QByteArray("<p>A</p>")}, {Q("b.css"), QByteArray("p{}")}});
  // "HTA01", the pages at offsets 5 and 13, CR LF, the index (two lines of
  // 11 and 12 bytes = 23) and "000023".
  EXPECT_EQ(image, QByteArray("HTA01<p>A</p>p{}\r\na.htm=5,8\r\nb.css=13,3\r\n000023"));
  const tHTAFile archive = Loaded(image);
  EXPECT_EQ(Page(archive, Q("a.htm")), QByteArray("<p>A</p>"));
  EXPECT_EQ(Page(archive, Q("B.CSS")), QByteArray("p{}"));
}

TEST(HtaFile, ALinkWithSlashesAndEscapedBlanksFindsTheIndexEntryInAnyLetterCase) {
  const tHTAFile archive = Loaded(tHTAFile::Build(
      {{Q("Umowy\\Wielka Brytania.htm"), QByteArray("GB")}, {Q("spis_.htm"), QByteArray("S")}}));
  // Three differences are bridged at once: the slash stands for the backslash of the index, "%20"
  // for a blank, and letter case is ignored.
  EXPECT_EQ(Page(archive, Q("umowy/wielka%20brytania.HTM")), QByteArray("GB"));
  // With "_" put in front of the first dot.
  EXPECT_EQ(Page(archive, Q("spis.htm")), QByteArray("S"));
  EXPECT_TRUE(archive.HasEntry(Q("UMOWY/Wielka Brytania.htm")));
  // The message carries the name after its slash was turned into a backslash, not as the caller
  // wrote it.
  EXPECT_EQ(ErrorOf([&] { Page(archive, Q("umowy/francja.htm")); }),
            "Nie odnaleziono danych umowy\\francja.htm.");
}

TEST(HtaFile, AUtf8PageComesOutWithoutItsMarkInCodePage1250) {
  const QByteArray utf8 = QByteArray("\xEF\xBB\xBF") + Q("<p>Zażółć gęślą jaźń</p>").toUtf8();
  const tHTAFile archive = Loaded(tHTAFile::Build({{Q("pl.htm"), utf8}}));
  const QByteArray page = Page(archive, Q("pl.htm"));
  EXPECT_EQ(page, StringToAnsi(Q("<p>Zażółć gęślą jaźń</p>")));
  // 3 for the opening tag, 17 for the text with its two blanks and 4 for the closing tag make 24.
  // In UTF-8 the nine Polish letters take two bytes each, which would give 33 without the mark.
  EXPECT_EQ(page.size(), 24);  // one byte per letter
}

TEST(HtaFile, AnArchiveWithAnEmptyIndexHasNoPage) {
  // Magic, CR LF and an index length of zero: 13 bytes that load without an error although there
  // is nothing to list.
  const tHTAFile archive = Loaded(QByteArray("HTA01\r\n000000"));
  EXPECT_TRUE(archive.EntryNames().isEmpty());
  EXPECT_EQ(ErrorOf([&] { Page(archive, Q("index.html")); }), "Nie odnaleziono danych index.html.");
}

TEST(HtaFile, DamagedArchivesAndMissingFilesRaiseTheirMessages) {
  const std::string damaged = "Wystapił błąd odczytu tekstu pomocy.";
  // In turn: too short to hold the magic, a wrong first letter, a length that is not all digits,
  // and an index of 99 bytes claimed by a file of 13.
  for (const QByteArray& image : {QByteArray("HTA0"), QByteArray("XTA01\r\n000000"),
                                  QByteArray("HTA01\r\n00x000"), QByteArray("HTA01\r\n000099")})
    EXPECT_EQ(ErrorOf([&] { Loaded(image); }), damaged) << image.toStdString();
  // An index entry that points past the data.
  const tHTAFile broken = Loaded(QByteArray("HTA01\r\na.htm=5,99\r\n000012"));
  // The load above stands outside ErrorOf, so it must succeed: a page's range is checked when the
  // page is read. Here 5 + 99 = 104 lies far beyond the 25 bytes of the archive.
  EXPECT_EQ(ErrorOf([&] { Page(broken, Q("a.htm")); }), damaged);
  // Offsets and sizes at the edge of the numbers, which overflowed when
  // added, and one past the archive's end.
  const tHTAFile edges =
      Loaded(QByteArray("HTA01abc\r\nx=9223372036854775807,1\r\ny=1,9223372036854775807\r\n"
                        "z=-1,2\r\nw=999,0\r\nv=5,3\r\n000074"));
  // For "x" and "y" the sum of offset and size exceeds the largest signed 64-bit number, so a
  // plain check of the sum could wrap to a negative value and pass. "z" starts before the data,
  // and "w" is refused for its offset although it asks for no bytes.
  for (const char* name : {"x", "y", "z", "w"})
    EXPECT_EQ(ErrorOf([&] { Page(edges, Q(name)); }), damaged) << name;
  // Bytes 5 to 7, right behind the magic. Bad entries in the same index do not spoil a good one.
  EXPECT_EQ(Page(edges, Q("v")), QByteArray("abc"));
  QTemporaryDir dir;
  const QString missing = dir.filePath(Q("brak.hta"));
  tHTAFile archive;
  // A file that is not there is reported with its full path and not as damaged.
  EXPECT_EQ(ErrorOf([&] { archive.LoadFromFile(missing); }),
            "Nie odnaleziono danych " + missing.toStdString() + ".");
}

TEST(HtaFile, PagesAddedInMemoryAreReadBackAndAKnownNameChangesNothing) {
  tHTAFile archive = Loaded(tHTAFile::Build({{Q("a.htm"), QByteArray("A")}}));
  QBuffer second;
  second.setData("drugi");
  second.open(QIODevice::ReadOnly);
  archive.AddFromStream(second, Q("b.htm"));
  QBuffer again;
  again.setData("inny");
  again.open(QIODevice::ReadOnly);
  // "A.HTM" is the loaded "a.htm" in other letters, so this content is dropped without an error
  // and the first page stays.
  archive.AddFromStream(again, Q("A.HTM"));
  EXPECT_EQ(Page(archive, Q("b.htm")), QByteArray("drugi"));
  EXPECT_EQ(Page(archive, Q("a.htm")), QByteArray("A"));
  // Two names and not three, with "a.htm" still spelled as it was loaded.
  EXPECT_EQ(archive.EntryNames(), (QStringList{Q("a.htm"), Q("b.htm")}));
  archive.Clear();
  EXPECT_TRUE(archive.EntryNames().isEmpty());
}

TEST(HtaFile, AnArchiveWrappedInTheDocumentContainerGivesTheSamePages) {
  const QByteArray plain = tHTAFile::Build({{Q("index.html"), Q("<h1>Umowy</h1>").toUtf8()}});
  auto container = vaxo::TK3VFile::CreateInMemory();
  // The size is passed along with the pointer, so the block is the whole archive whatever bytes it
  // holds. No name is given here, unlike in the test of named blocks below.
  container->AddBlock(std::string_view(plain.constData(), static_cast<std::size_t>(plain.size())),
                      true, std::string(), true);
  const std::string image = container->Image();
  const QByteArray wrapped(image.data(), static_cast<qsizetype>(image.size()));
  // Makes sure the wrapped form is really under test; without it a plain image would pass the
  // comparisons below as well.
  ASSERT_TRUE(wrapped.startsWith("\xFF\xFF\xFFK3V"));
  EXPECT_EQ(Page(Loaded(wrapped), Q("index.html")), Page(Loaded(plain), Q("index.html")));
  // The comparison above would also hold if both forms were wrong in the same way, so the text
  // itself is checked too.
  EXPECT_EQ(Page(Loaded(wrapped), Q("index.html")), QByteArray("<h1>Umowy</h1>"));
}

// The welcome and tips archives of the program are containers whose blocks
// are the pages, each named by its block's identifier.
TEST(HtaFile, AContainerOfNamedBlocksGivesItsBlocksAsPagesInItsOrder) {
  auto container = vaxo::TK3VFile::CreateInMemory();
  // "zeta" comes before "Alfa" so that a sorted list of names would be noticed, and the last block
  // repeats the first name with other content.
  const std::pair<const char*, QByteArray> blocks[] = {
      {"zeta.htm", Q("<p>Żółw</p>").toUtf8()},
      {"obraz.png", QByteArray("\x89PNG")},
      {"Alfa.HTM", QByteArray("<p>Druga</p>")},
      {"zeta.htm", QByteArray("<p>Drugi raz</p>")}};
  for (const auto& [name, data] : blocks)
    container->AddBlock(std::string_view(data.constData(), static_cast<std::size_t>(data.size())),
                        true, std::string(), true, name);
  const std::string image = container->Image();
  const tHTAFile archive = Loaded(QByteArray(image.data(), static_cast<qsizetype>(image.size())));
  // A name met twice keeps its first page.
  EXPECT_EQ(archive.EntryNames(), (QStringList{Q("zeta.htm"), Q("obraz.png"), Q("Alfa.HTM")}));
  // This page has no UTF-8 mark, so its bytes come out as they went in, with no change to code
  // page 1250.
  EXPECT_EQ(Page(archive, Q("ZETA.htm")), Q("<p>Żółw</p>").toUtf8());
  EXPECT_EQ(Page(archive, Q("alfa.htm")), QByteArray("<p>Druga</p>"));
  EXPECT_EQ(Page(archive, Q("obraz.png")), QByteArray("\x89PNG"));
  EXPECT_EQ(ErrorOf([&] { Page(archive, Q("beta.htm")); }), "Nie odnaleziono danych beta.htm.");
}

}  // namespace
}  // namespace app::hta_file_test
