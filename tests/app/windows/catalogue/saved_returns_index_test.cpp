// The index of saved returns over saved files written here: taxpayers and
// their files written, read back from the disk, kept up to date after a
// save and rebuilt after a file was removed by hand; waiting e-filing
// states brought up to date from eNotaria's SQLite database.
#include "app/windows/catalogue/saved_returns_index.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "app/framework/ini/fast_mem_ini_file.h"
#include "app/windows/catalogue/eqr_db_reader.h"
#include "app/windows/catalogue/saved_returns_window.h"
#include "catalogue_fixture.h"
#include "shared/document_container.h"
#include "shared/exception.h"
#include "shared/registry.h"
#include "shared/string_list.h"

namespace app {
namespace {

using namespace catalogue_test;

TEST(CatalogueNames, KeysDisplayNamesAndFileNames) {
  EXPECT_EQ(CatalogueAppName(0), QStringLiteral("VAXO2018NG"));
  EXPECT_EQ(CatalogueAppName(2017), QStringLiteral("VAXO2017NG"));
  EXPECT_EQ(CatalogueAppName(2007), QStringLiteral("VAXO2007NG"));
  EXPECT_EQ(CatalogueAppName(2006), QString());
  EXPECT_EQ(CatalogueIndexFileName(QStringLiteral("/d/x"), QStringLiteral("VAXO2018NG")),
            QStringLiteral("/d/x/VAXO2018NG.index"));
  EXPECT_EQ(CatalogueTaxpayerKey(QStringLiteral("85010112345"), QStringLiteral("NOWAK"),
                                 QStringLiteral("JAN")),
            QStringLiteral("85010112345_NOWAK_JAN"));
  EXPECT_EQ(CatalogueTaxpayerKey(QStringLiteral("1,2"), QStringLiteral("A=B"), QString()),
            QStringLiteral("1_2_A_B_"));
  EXPECT_EQ(CatalogueTaxpayerKey(QString(), QString(), QString()), QStringLiteral("?"));
  EXPECT_EQ(CatalogueCapitalise(QStringLiteral("KOWALSKA-NOWAK ANNA")),
            QStringLiteral("Kowalska-Nowak Anna"));
  EXPECT_EQ(
      CatalogueDisplayName(QStringLiteral("85010112345_NOWAK_JAN"), QStringLiteral("85010112345"),
                           QStringLiteral("NOWAK"), QStringLiteral("JAN")),
      QStringLiteral("Nowak Jan 85010112345"));
  EXPECT_EQ(CatalogueDisplayName(QStringLiteral("?"), {}, {}, {}),
            QStringLiteral(" - Nieznany podatnik -"));
  EXPECT_EQ(CatalogueUnescape(CatalogueEscape(QStringLiteral("a=b/c=.VAXO2018NG"))),
            QStringLiteral("a=b/c=.VAXO2018NG"));
  EXPECT_FALSE(CatalogueEscape(QStringLiteral("a=b")).contains(u'='));
}

TEST(CatalogueSearch, CandidatesLoseSpacesAndPunctuation) {
  EXPECT_TRUE(
      CatalogueSearchPasses(QStringLiteral("nowak"), QStringLiteral("1_NOWAK_JAN=Nowak Jan 1")));
  EXPECT_TRUE(CatalogueSearchPasses(QStringLiteral("NOWAKJAN"), QStringLiteral("x=Nowak, Jan")));
  EXPECT_TRUE(CatalogueSearchPasses(QString(), QStringLiteral("anything")));
  // The search text itself keeps its spaces.
  EXPECT_FALSE(CatalogueSearchPasses(QStringLiteral("nowak jan"), QStringLiteral("x=Nowak Jan")));
  EXPECT_FALSE(CatalogueSearchPasses(QStringLiteral("kowal"), QStringLiteral("x=Nowak Jan")));
}

TEST_F(CatalogueTest, TheIndexIsWrittenReadAndRebuiltAfterAFileIsRemovedByHand) {
  const TPersonData nowak{QStringLiteral("85010112345"), QStringLiteral("NOWAK"),
                          QStringLiteral("JAN")};
  const TPersonData nowakowa{QStringLiteral("86020254321"), QStringLiteral("NOWAK"),
                             QStringLiteral("ANNA")};
  const QString a = WriteReturn(QStringLiteral("nowak 2018.VAXO2018NG"),
                                {FormBlock(QStringLiteral("PIT37_25"), nowak)});
  const QString b = WriteReturn(QStringLiteral("2019/sub/a=b.VAXO2018NG"),
                                {FormBlock(QStringLiteral("PIT37_25"), nowak, nowakowa),
                                 FormBlock(QStringLiteral("PITO_23"), nowak)});
  const QString c =
      WriteReturn(QStringLiteral("pusty.VAXO2018NG"), {FormBlock(QStringLiteral("PIT37_25"), {})});
  // Not a saved return of 2018, and a hidden file: neither is read.
  WriteReturn(QStringLiteral("stary.VAXO2017NG"), {FormBlock(QStringLiteral("PIT37_25"), nowak)});
  WriteReturn(QStringLiteral(".ukryty.VAXO2018NG"),
              {FormBlock(QStringLiteral("PIT37_25"),
                         {QStringLiteral("9"), QStringLiteral("X"), QStringLiteral("Y")})});
  {
    TSavedReturnsIndex index(folder_, QStringLiteral("VAXO2018NG"));
    EXPECT_EQ(index.FileName(), folder_ + QStringLiteral("VAXO2018NG.index"));
    EXPECT_TRUE(index.Rebuild(true));
  }
  // Read back from the file on the disk.
  const QString text = IndexText();
  ASSERT_FALSE(text.isEmpty());
  EXPECT_TRUE(text.contains(QStringLiteral("[podatnicy]"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("2019/sub/aţb.VAXO2018NG=a=b"))) << text.toStdString();
  {
    TSavedReturnsIndex index(folder_, QStringLiteral("VAXO2018NG"));
    EXPECT_EQ(index.Version(), 5);
  }
  QStringList taxpayers = Taxpayers();
  taxpayers.sort();
  EXPECT_EQ(taxpayers, QStringList({QStringLiteral("85010112345_NOWAK_JAN=Nowak Jan 85010112345"),
                                    QStringLiteral("86020254321_NOWAK_ANNA=Nowak Anna 86020254321"),
                                    QStringLiteral("?= - Nieznany podatnik -")}));
  // Two saved returns of Jan, the joint one also Anna's; the path with "="
  // comes back whole.
  QStringList jan = FilesOf(QStringLiteral("85010112345_NOWAK_JAN"));
  jan.sort();
  EXPECT_EQ(jan, QStringList({QStringLiteral("2019/sub/aţb.VAXO2018NG=a=b"),
                              QStringLiteral("nowak 2018.VAXO2018NG=nowak 2018")}));
  EXPECT_EQ(FilesOf(QStringLiteral("86020254321_NOWAK_ANNA")),
            QStringList{QStringLiteral("2019/sub/aţb.VAXO2018NG=a=b")});
  EXPECT_EQ(FilesOf(QStringLiteral("?")), QStringList{QStringLiteral("pusty.VAXO2018NG=pusty")});
  EXPECT_EQ(CatalogueUnescape(QStringLiteral("2019/sub/aţb.VAXO2018NG")),
            QDir(folder_).relativeFilePath(b));

  // The joint return removed by hand: the rebuild drops Anna and keeps Jan
  // with his one file left.
  ASSERT_TRUE(QFile::remove(b));
  {
    TSavedReturnsIndex index(folder_, QStringLiteral("VAXO2018NG"));
    EXPECT_TRUE(index.Rebuild(true));
  }
  taxpayers = Taxpayers();
  taxpayers.sort();
  EXPECT_EQ(taxpayers, QStringList({QStringLiteral("85010112345_NOWAK_JAN=Nowak Jan 85010112345"),
                                    QStringLiteral("?= - Nieznany podatnik -")}));
  EXPECT_EQ(FilesOf(QStringLiteral("85010112345_NOWAK_JAN")),
            QStringList{QStringLiteral("nowak 2018.VAXO2018NG=nowak 2018")});
  EXPECT_TRUE(FilesOf(QStringLiteral("86020254321_NOWAK_ANNA")).isEmpty());
  Q_UNUSED(a);
  Q_UNUSED(c);
}

TEST_F(CatalogueTest, ASaveRenewsTheEntriesOfItsFileOnly) {
  const QString file = WriteReturn(
      QStringLiteral("zeznanie.VAXO2018NG"),
      {FormBlock(QStringLiteral("PIT37_25"),
                 {QStringLiteral("1"), QStringLiteral("KOWALSKI"), QStringLiteral("PIOTR")})});
  UpdateIndexEntry(folder_, file, QStringLiteral("VAXO2018NG"));
  EXPECT_EQ(Taxpayers(), QStringList{QStringLiteral("1_KOWALSKI_PIOTR=Kowalski Piotr 1")});
  // Saved again with a changed surname: the file moves to the new taxpayer
  // and the old one, left without files, goes.
  WriteReturn(
      QStringLiteral("zeznanie.VAXO2018NG"),
      {FormBlock(QStringLiteral("PIT37_25"), {QStringLiteral("1"), QStringLiteral("KOWALSKI-NOWAK"),
                                              QStringLiteral("PIOTR")})});
  UpdateIndexEntry(folder_, file, QStringLiteral("VAXO2018NG"));
  EXPECT_EQ(Taxpayers(),
            QStringList{QStringLiteral("1_KOWALSKI-NOWAK_PIOTR=Kowalski-Nowak Piotr 1")});
  EXPECT_TRUE(FilesOf(QStringLiteral("1_KOWALSKI_PIOTR")).isEmpty());

  // A file outside the folder (a copy written for a mail) adds nothing.
  QTemporaryDir elsewhere;
  const QString copy = elsewhere.filePath(QStringLiteral("zeznanie.VAXO2018NG"));
  ASSERT_TRUE(QFile::copy(file, copy));
  UpdateIndexEntry(folder_, copy, QStringLiteral("VAXO2018NG"));
  EXPECT_EQ(Taxpayers().size(), 1);

  // Removing the entry deletes the file and its taxpayer.
  RemoveIndexEntry(folder_, file, 0);
  EXPECT_FALSE(QFile::exists(file));
  EXPECT_TRUE(Taxpayers().isEmpty());
}

TEST_F(CatalogueTest, WaitingStatesAreReadFromENotariasDatabase) {
  // eNotaria's database: the first sending accepted, the second still
  // waiting there too.
  const QString db = dir_.filePath(QStringLiteral("enotaria.db"));
  {
    sqlite3* h = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(db).constData(), &h), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(h,
                           "CREATE TABLE FormulRecTable (NrRef TEXT, EDeklaracja_SendState INT);"
                           "INSERT INTO FormulRecTable VALUES ('ref''1', 200);"
                           "INSERT INTO FormulRecTable VALUES ('ref2', 301);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(h);
    vaxo::Registry r(vaxo::RegistryHive::CurrentUser);
    r.WriteString(kENotariaKey, "DataBaseSymbol", "SQLITE");
    r.WriteString(kENotariaKey, "ConnectorParams_SQLITE", ("DIR=" + db).toStdString());
    ASSERT_TRUE(r.Flush());
  }
  const TPersonData p{QStringLiteral("5"), QStringLiteral("LIS"), QStringLiteral("EWA")};
  // "˙" stands for the line break inside the stored value.
  WriteReturn(QStringLiteral("wyslany.VAXO2018NG"),
              {FormBlock(QStringLiteral("PIT37_25"), p, {},
                         QStringLiteral("States=301,0˙IdRefs=ref'1,x"))});
  WriteReturn(
      QStringLiteral("czeka.VAXO2018NG"),
      {FormBlock(QStringLiteral("PIT37_25"), p, {}, QStringLiteral("States=0,302˙IdRefs=a,ref2"))});
  WriteReturn(
      QStringLiteral("zly.VAXO2018NG"),
      {FormBlock(QStringLiteral("PIT37_25"), p, {}, QStringLiteral("States=300,200˙IdRefs=a"))});
  TEQRDBReader reader;
  TSavedReturnsIndex index(folder_, QStringLiteral("VAXO2018NG"));
  ASSERT_TRUE(index.Rebuild(true));
  EXPECT_EQ(index.Ini().ReadString(QStringLiteral("eDek_wyslany.VAXO2018NG"),
                                   QStringLiteral("NrRefs_PIT37_25")),
            QStringLiteral("ref'1,x"));
  EXPECT_EQ(index.Ini().ReadString(QStringLiteral("Nazwy"), QStringLiteral("PIT37_25")),
            QStringLiteral("PIT-37"));
  // 301 waiting, accepted in eNotaria: 200, and the index keeps it.
  EXPECT_EQ(index.FileStatus(QStringLiteral("wyslany.VAXO2018NG"), &reader), 200);
  EXPECT_EQ(index.Ini().ReadString(QStringLiteral("eDek_wyslany.VAXO2018NG"),
                                   QStringLiteral("Statusy_PIT37_25")),
            QStringLiteral("200,0"));
  // 0 then 302, which eNotaria still has waiting (301): the file waits.
  EXPECT_EQ(index.FileStatus(QStringLiteral("czeka.VAXO2018NG"), &reader), 302);
  // States and references that do not pair up: 0.
  EXPECT_EQ(index.FileStatus(QStringLiteral("zly.VAXO2018NG"), &reader), 0);
  // Without eNotaria the stored state stands.
  EXPECT_EQ(index.FileStatus(QStringLiteral("czeka.VAXO2018NG"), nullptr), 302);
  EXPECT_EQ(index.FileStatus(QStringLiteral("brak.VAXO2018NG"), nullptr), 0);
}

}  // namespace
}  // namespace app
