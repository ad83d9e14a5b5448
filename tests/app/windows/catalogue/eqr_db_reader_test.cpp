// The e-filing status reader over a real SQLite database made here, with
// eNotaria's settings in the test's own registry.
#include "app/windows/catalogue/eqr_db_reader.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <utility>
#include <vector>

#include "shared/registry.h"

namespace app {
namespace {

class EQRDBReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    vaxo::SetRegistryFolder(dir_.path().toStdString());
    db_ = dir_.filePath(QStringLiteral("eNotaria folder/enotaria.db"));
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("eNotaria folder")));
  }
  void TearDown() override { vaxo::SetRegistryFolder(""); }

  void Settings(const std::string& symbol, const QString& dbPath) {
    vaxo::Registry r(vaxo::RegistryHive::CurrentUser);
    r.WriteString(kENotariaKey, "DataBaseSymbol", symbol);
    r.WriteString(kENotariaKey, "ConnectorParams_SQLITE",
                  ("X=1;DIR=" + dbPath + ";Y=2").toStdString());
    ASSERT_TRUE(r.Flush());
  }
  // The sendings table of eNotaria with the given rows (reference, state).
  void MakeDatabase(const std::vector<std::pair<std::string, int>>& rows,
                    const char* table = "FormulRecTable") {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(db_).constData(), &db), SQLITE_OK);
    const std::string create = std::string("CREATE TABLE ") + table +
                               " (Id INTEGER PRIMARY KEY, NrRef TEXT, Nazwa TEXT, "
                               "EDeklaracja_SendState INTEGER)";
    ASSERT_EQ(sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    for (const auto& [ref, state] : rows) {
      sqlite3_stmt* st = nullptr;
      const std::string insert = std::string("INSERT INTO ") + table +
                                 " (NrRef, Nazwa, EDeklaracja_SendState) VALUES (?1, 'PIT', ?2)";
      ASSERT_EQ(sqlite3_prepare_v2(db, insert.c_str(), -1, &st, nullptr), SQLITE_OK);
      sqlite3_bind_text(st, 1, ref.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(st, 2, state);
      ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
  }

  QTemporaryDir dir_;
  QString db_;
};

TEST(EQRConnectorParams, OnlySemicolonsSeparateAndNamesIgnoreCase) {
  const QString params = QStringLiteral("HOST=local host;user=jan;DIR=C:/a b/c=d.db");
  EXPECT_EQ(EQRConnectorParam(params, QStringLiteral("HOST")), QStringLiteral("local host"));
  EXPECT_EQ(EQRConnectorParam(params, QStringLiteral("USER")), QStringLiteral("jan"));
  EXPECT_EQ(EQRConnectorParam(params, QStringLiteral("dir")), QStringLiteral("C:/a b/c=d.db"));
  EXPECT_EQ(EQRConnectorParam(params, QStringLiteral("PWD")), QString());
  EXPECT_EQ(EQRTypeOfSymbol(QStringLiteral("sqlite")), dbsqlite);
  EXPECT_EQ(EQRTypeOfSymbol(QStringLiteral("MySql")), dbmysql);
  EXPECT_EQ(EQRTypeOfSymbol(QStringLiteral("MSSQLADO")), dbmssqlADO);
  EXPECT_EQ(EQRTypeOfSymbol(QString()), dbnone);
}

TEST_F(EQRDBReaderTest, WithoutENotariaEveryLookupIsMinusOne) {
  TEQRDBReader reader;
  EXPECT_EQ(reader.TypeDataBase(), dbnone);
  EXPECT_EQ(reader.FindEDeklaracjeStatus(QStringLiteral("R1")), -1);
  EXPECT_EQ(reader.GetEQRStatus(), eqrs_NotExists);
}

TEST_F(EQRDBReaderTest, ReadsTheSendStateByReferenceNumber) {
  const std::string quoted = "0a1b'2c\"3d; DROP TABLE FormulRecTable;--";
  MakeDatabase({{"REF-200", 200}, {"REF-410", 410}, {quoted, 302}, {"DUP", 200}, {"DUP", 400}});
  Settings("sqlite", db_);  // lower case is SQLite too
  TEQRDBReader reader;
  EXPECT_EQ(reader.TypeDataBase(), dbsqlite);
  EXPECT_EQ(reader.DBPath(), db_);

  EXPECT_EQ(reader.FindEDeklaracjeStatus(QStringLiteral("REF-200")), 200);
  EXPECT_EQ(reader.GetEQRStatus(), eqrs_ok);
  EXPECT_EQ(reader.FindEDeklaracjeStatus(QStringLiteral("REF-410")), 410);
  EXPECT_EQ(reader.GetEQRStatus(), eqrs_ok);
  // Quotes, a semicolon and a comment in the reference number are data.
  EXPECT_EQ(reader.FindEDeklaracjeStatus(QString::fromStdString(quoted)), 302);
  EXPECT_EQ(reader.GetEQRStatus(), eqrs_ok);
  // Two rows of one reference number: none of them counts.
  EXPECT_EQ(reader.FindEDeklaracjeStatus(QStringLiteral("DUP")), -1);
  EXPECT_EQ(reader.GetEQRStatus(), eqrs_NotExists);
  EXPECT_EQ(reader.FindEDeklaracjeStatus(QStringLiteral("NOT-THERE")), -1);
  EXPECT_EQ(reader.GetEQRStatus(), eqrs_NotExists);
  // Glued into the SQL text this would select exactly the row of REF-410.
  EXPECT_EQ(reader.FindEDeklaracjeStatus(QStringLiteral("' OR NrRef = 'REF-410")), -1);
  EXPECT_EQ(reader.GetEQRStatus(), eqrs_NotExists);
  // The table is still there and untouched.
  EXPECT_EQ(reader.FindEDeklaracjeStatus(QStringLiteral("REF-200")), 200);
}

TEST_F(EQRDBReaderTest, AMissingDatabaseOrTableLeavesTheStateAsItWas) {
  Settings("SQLITE", db_);
  TEQRDBReader reader;
  EXPECT_EQ(reader.FindEDeklaracjeStatus(QStringLiteral("REF-200")), -1);
  EXPECT_EQ(reader.GetEQRStatus(), eqrs_NotExists);
  // The reader never creates eNotaria's database.
  EXPECT_FALSE(QFile::exists(db_));

  MakeDatabase({{"REF-200", 200}}, "OtherTable");
  EXPECT_EQ(reader.FindEDeklaracjeStatus(QStringLiteral("REF-200")), -1);
  EXPECT_EQ(reader.GetEQRStatus(), eqrs_NotExists);
}

TEST_F(EQRDBReaderTest, ADamagedDatabaseEndsTheReadersLookups) {
  {
    QFile f(db_);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
  }
  Settings("SQLITE", db_);
  TEQRDBReader reader;
  EXPECT_EQ(reader.FindEDeklaracjeStatus(QStringLiteral("REF-200")), -1);
  EXPECT_EQ(reader.GetEQRStatus(), eqrs_DBError);
  // Once failed, the reader answers -1 even when the database is mended.
  ASSERT_TRUE(QFile::remove(db_));
  MakeDatabase({{"REF-200", 200}});
  EXPECT_EQ(reader.FindEDeklaracjeStatus(QStringLiteral("REF-200")), -1);
  EXPECT_EQ(reader.GetEQRStatus(), eqrs_DBError);
  // A new reader reads it.
  TEQRDBReader fresh;
  EXPECT_EQ(fresh.FindEDeklaracjeStatus(QStringLiteral("REF-200")), 200);
}

TEST_F(EQRDBReaderTest, DatabasesWithoutAClientInThisBuildAnswerMinusOne) {
  {
    vaxo::Registry r(vaxo::RegistryHive::CurrentUser);
    r.WriteString(kENotariaKey, "DataBaseSymbol", "MSSQLADO");
    ASSERT_TRUE(r.Flush());
  }
  TEQRDBReader ado;
  EXPECT_EQ(ado.FindEDeklaracjeStatus(QStringLiteral("R")), -1);
  EXPECT_EQ(ado.GetEQRStatus(), eqrs_DBError);
  {
    vaxo::Registry r(vaxo::RegistryHive::CurrentUser);
    r.WriteString(kENotariaKey, "DataBaseSymbol", "MYSQL");
    ASSERT_TRUE(r.Flush());
  }
  TEQRDBReader mysql;
  EXPECT_EQ(mysql.GetEQRStatus(), eqrs_DBError);
  EXPECT_EQ(mysql.FindEDeklaracjeStatus(QStringLiteral("R")), -1);
}

}  // namespace
}  // namespace app
