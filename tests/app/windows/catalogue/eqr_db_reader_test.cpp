// The e-filing status reader over a real SQLite database made here, with
// eNotaria's settings in the test's own registry.
#include "app/windows/catalogue/eqr_db_reader.h"

#include <gtest/gtest.h>
#include <mysql.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <string>
#include <utility>
#include <vector>

#include "shared/registry.h"

namespace app {
namespace {

// Gives each test a temporary directory that holds both the registry and the place for the
// database. SetUp makes only the database's folder, so a test chooses whether the file is there,
// damaged or missing, and calls Settings or writes the registry itself before it constructs a
// reader.
class EQRDBReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    vaxo::SetRegistryFolder(dir_.path().toStdString());
    db_ = dir_.filePath(QStringLiteral("eNotaria folder/enotaria.db"));
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("eNotaria folder")));
  }
  void TearDown() override { vaxo::SetRegistryFolder(""); }

  // Puts the path between two unrelated parameters, so the reader has to pick DIR out of the
  // middle of the list. The path goes under the SQLITE name whatever symbol is given.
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
    // Creates the file when it is missing; an existing one is opened as it stands.
    ASSERT_EQ(sqlite3_open(QFile::encodeName(db_).constData(), &db), SQLITE_OK);
    // A table name cannot be a bound parameter in SQL, so it is joined into the text; the row
    // values below are bound.
    const std::string create = std::string("CREATE TABLE ") + table +
                               " (Id INTEGER PRIMARY KEY, NrRef TEXT, Nazwa TEXT, "
                               "EDeklaracja_SendState INTEGER)";
    ASSERT_EQ(sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    for (const auto& [ref, state] : rows) {
      sqlite3_stmt* st = nullptr;
      const std::string insert = std::string("INSERT INTO ") + table +
                                 " (NrRef, Nazwa, EDeklaracja_SendState) VALUES (?1, 'PIT', ?2)";
      ASSERT_EQ(sqlite3_prepare_v2(db, insert.c_str(), -1, &st, nullptr), SQLITE_OK);
      // SQLITE_TRANSIENT makes SQLite take its own copy of the text.
      sqlite3_bind_text(st, 1, ref.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(st, 2, state);
      ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
      // Statements have to be finalized before sqlite3_close, which otherwise refuses with
      // SQLITE_BUSY and leaves the connection open.
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
  }

  QTemporaryDir dir_;
  QString db_;
};

// The DIR value keeps its spaces and its second equals sign: "DIR=C:/a b/c=d.db" splits at the
// first one only. A name that is not in the list gives an empty string.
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

// No settings are written here, so the type is dbnone, and the lookup counts as "not found" rather
// than as a database error.
TEST_F(EQRDBReaderTest, WithoutENotariaEveryLookupIsMinusOne) {
  TEQRDBReader reader;
  EXPECT_EQ(reader.TypeDataBase(), dbnone);
  EXPECT_EQ(reader.FindEDeklaracjeStatus(QStringLiteral("R1")), -1);
  EXPECT_EQ(reader.GetEQRStatus(), eqrs_NotExists);
}

// The status follows the latest lookup: it goes from eqrs_ok to eqrs_NotExists when a number has
// no single matching row, and a miss does not stop later lookups, as the last one shows.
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

// Both cases give -1 without eqrs_DBError, which sets them apart from a damaged file. The one
// reader goes through both, first with no file and then with a database that lacks FormulRecTable.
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
    // The inner block closes the file, so its bytes are written out before the reader opens it.
    // 4096 bytes of 'x' lack the header of an SQLite database, so SQLite refuses the content
    // although the file exists.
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
  // Needs the damaged file gone first, because sqlite3_open would open it again and CREATE TABLE
  // would fail.
  MakeDatabase({{"REF-200", 200}});
  EXPECT_EQ(reader.FindEDeklaracjeStatus(QStringLiteral("REF-200")), -1);
  EXPECT_EQ(reader.GetEQRStatus(), eqrs_DBError);
  // A new reader reads it.
  TEQRDBReader fresh;
  EXPECT_EQ(fresh.FindEDeklaracjeStatus(QStringLiteral("REF-200")), 200);
}

// The symbol MSSQLADO is a known type, yet a lookup ends in eqrs_DBError, unlike the case with no
// settings at all, which gives eqrs_NotExists.
TEST_F(EQRDBReaderTest, DatabasesWithoutAClientInThisBuildAnswerMinusOne) {
  {
    vaxo::Registry r(vaxo::RegistryHive::CurrentUser);
    r.WriteString(kENotariaKey, "DataBaseSymbol", "MSSQLADO");
    ASSERT_TRUE(r.Flush());
  }
  TEQRDBReader ado;
  EXPECT_EQ(ado.FindEDeklaracjeStatus(QStringLiteral("R")), -1);
  EXPECT_EQ(ado.GetEQRStatus(), eqrs_DBError);
}

// Port 0 stands for "none given" and also replaces a number beyond the 16-bit range, such as
// 70000. In the second row the semicolon ends the password at "x", and the stray "y" without an
// equals sign is passed over.
TEST(EQRMySQLParams, TheConnectorListGivesServerAccountAndDatabase) {
  struct Case {
    const char* list;
    const char* host;
    const char* user;
    const char* password;
    const char* database;
    unsigned port;
  };
  const Case cases[] = {
      {"HOST=db.example;USER=jan;DATABASENAME=enotaria", "db.example", "jan", "", "enotaria", 0},
      {"host=127.0.0.1;port=3307;user=a b;PASSWORD=x;y;databasename=e", "127.0.0.1", "a b", "x",
       "e", 3307},
      {"HOST=h;PORT=70000", "h", "", "", "", 0},  // no such port: the default
      {"", "", "", "", "", 0},
  };
  for (const Case& c : cases) {
    const TEQRMySQLParams p = EQRMySQLParamsOf(QString::fromUtf8(c.list));
    // The list is added to each message so that a failure shows which row it came from.
    EXPECT_EQ(p.Host, QString::fromUtf8(c.host)) << c.list;
    EXPECT_EQ(p.User, QString::fromUtf8(c.user)) << c.list;
    EXPECT_EQ(p.Password, QString::fromUtf8(c.password)) << c.list;
    EXPECT_EQ(p.DataBaseName, QString::fromUtf8(c.database)) << c.list;
    EXPECT_EQ(p.Port, c.port) << c.list;
  }
}

// A port on this machine that nothing listens on.
unsigned ClosedPort() {
  // Listening on port 0 lets the system pick a free port, whose number is kept after the probe
  // closes. A result of 0 means that listening failed, and the callers stop the test on it.
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
  const unsigned port = probe.serverPort();
  probe.close();
  return port;
}

// The type is known from the settings alone and the status is still eqrs_NotExists after
// construction; the first lookup is what turns it into eqrs_DBError. The second lookup gives the
// same answer.
TEST_F(EQRDBReaderTest, AMySQLServerThatCannotBeReachedEndsTheReadersLookups) {
  const unsigned port = ClosedPort();
  ASSERT_NE(port, 0u);
  {
    vaxo::Registry r(vaxo::RegistryHive::CurrentUser);
    r.WriteString(kENotariaKey, "DataBaseSymbol", "mysql");
    r.WriteString(kENotariaKey, "ConnectorParams_MYSQL",
                  "HOST=127.0.0.1;PORT=" + std::to_string(port) + ";USER=enotaria;DATABASENAME=e");
    ASSERT_TRUE(r.Flush());
  }
  TEQRDBReader reader;
  EXPECT_EQ(reader.TypeDataBase(), dbmysql);
  EXPECT_EQ(reader.GetEQRStatus(), eqrs_NotExists);
  EXPECT_EQ(reader.FindEDeklaracjeStatus(QStringLiteral("R")), -1);
  EXPECT_EQ(reader.GetEQRStatus(), eqrs_DBError);
  EXPECT_EQ(reader.FindEDeklaracjeStatus(QStringLiteral("R")), -1);
  EXPECT_EQ(reader.GetEQRStatus(), eqrs_DBError);
}

// Runs in fixed steps: find the programs, set up a data folder, start the server, wait until it
// reports ready, fill the table, write the settings and only then construct the reader. Without
// the programs the test is skipped, not failed.
TEST_F(EQRDBReaderTest, ReadsTheSendStateFromAMariaDBServer) {
  // A server of the test's own: the set-up script installs the server's
  // programs (packages mariadb-server-core and mariadb-client-core, whose
  // my_print_defaults the data folder's set-up calls) without a service of
  // the system.
  QString server;
  // The plain search goes through PATH; /usr/sbin is tried as well because an ordinary user's PATH
  // often leaves it out.
  for (const char* name : {"mariadbd", "mysqld"}) {
    server = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (server.isEmpty())
      server =
          QStandardPaths::findExecutable(QString::fromLatin1(name), {QStringLiteral("/usr/sbin")});
    if (!server.isEmpty()) break;
  }
  QString install;
  for (const char* name : {"mariadb-install-db", "mysql_install_db"}) {
    install = QStandardPaths::findExecutable(QString::fromLatin1(name));
    if (!install.isEmpty()) break;
  }
  if (server.isEmpty() || install.isEmpty())
    GTEST_SKIP() << "no MariaDB or MySQL server is installed here (package mariadb-server-core), "
                    "so the lookup cannot be run against a real server";

  // A server of the test's own: its own data folder, socket and port, no
  // accounts to check.
  const QString data = dir_.filePath(QStringLiteral("mysql"));
  ASSERT_TRUE(QDir().mkpath(data));
  QProcess init;
  // --no-defaults has to come first among the options, and it keeps the machine's own
  // configuration files from being read. The account is the one in USER, or root when that
  // variable is not set.
  init.start(install, {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data,
                       QStringLiteral("--user=") + qEnvironmentVariable("USER", "root"),
                       QStringLiteral("--skip-test-db")});
  // Waits up to two minutes; QProcess would otherwise give up after its default of 30 seconds.
  ASSERT_TRUE(init.waitForFinished(120000)) << "the data folder was not made";
  ASSERT_EQ(init.exitCode(), 0) << init.readAllStandardError().toStdString();
  const unsigned port = ClosedPort();
  ASSERT_NE(port, 0u);
  QProcess mysqld;
  // The server logs to standard error; merging the channels lets readAll below see those lines.
  mysqld.setProcessChannelMode(QProcess::MergedChannels);
  // --skip-grant-tables is what lets root connect below with an empty password, and the bind
  // address keeps the server reachable from this machine only.
  mysqld.start(server,
               {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + data,
                QStringLiteral("--socket=") + data + QStringLiteral("/s.sock"),
                QStringLiteral("--pid-file=") + data + QStringLiteral("/s.pid"),
                QStringLiteral("--port=") + QString::number(port),
                QStringLiteral("--bind-address=127.0.0.1"), QStringLiteral("--skip-grant-tables"),
                QStringLiteral("--user=") + qEnvironmentVariable("USER", "root")});
  ASSERT_TRUE(mysqld.waitForStarted(30000));
  QByteArray log;
  // The text is collected across reads, so a phrase split between two chunks is still found. The
  // loop also ends when nothing arrives for 60 seconds or the server exits, and the check after it
  // then fails with the log.
  while (!log.contains("ready for connections") && mysqld.waitForReadyRead(60000))
    log += mysqld.readAll();
  ASSERT_TRUE(log.contains("ready for connections")) << log.toStdString();
  // Stops the server on every way out of the test from here on, a failed ASSERT included. It is
  // declared after mysqld and so destroyed before it, while the process object still exists; the
  // data folder goes later, with the fixture.
  struct TStop {
    QProcess& p;
    ~TStop() {
      // Asks for an orderly end first and kills the process only if it is still running after 30
      // seconds.
      p.terminate();
      if (!p.waitForFinished(30000)) p.kill();
    }
  } stop{mysqld};

  // eNotaria's table: the reference second, the state eleventh.
  {
    MYSQL* db = mysql_init(nullptr);
    ASSERT_NE(db, nullptr);
    // The numeric address makes the client use TCP and the given port; "localhost" would make it
    // use a Unix socket instead. No database is selected, hence the "e." before the table name.
    ASSERT_NE(mysql_real_connect(db, "127.0.0.1", "root", "", nullptr, port, nullptr, 0), nullptr)
        << mysql_error(db);
    // The order matters, as each statement needs the one before it. In SQL a doubled quote stands
    // for one, so 'ref''1' is stored as ref'1.
    const char* statements[] = {
        "CREATE DATABASE e",
        "CREATE TABLE e.FormulRecTable (Id INT, NrRef VARCHAR(64), c3 INT, c4 INT, c5 INT, "
        "c6 INT, c7 INT, c8 INT, c9 INT, c10 INT, EDeklaracja_SendState INT)",
        "INSERT INTO e.FormulRecTable (Id, NrRef, EDeklaracja_SendState) VALUES "
        "(1, 'REF-200', 200), (2, 'ref''1', 411), (3, 'REF-410', 410)",
    };
    // EXPECT rather than ASSERT, so a failing statement does not return before mysql_close.
    for (const char* sql : statements) EXPECT_EQ(mysql_query(db, sql), 0) << mysql_error(db);
    mysql_close(db);
  }
  {
    vaxo::Registry r(vaxo::RegistryHive::CurrentUser);
    r.WriteString(kENotariaKey, "DataBaseSymbol", "MYSQL");
    r.WriteString(kENotariaKey, "ConnectorParams_MYSQL",
                  "HOST=127.0.0.1;PORT=" + std::to_string(port) + ";USER=root;DATABASENAME=e");
    ASSERT_TRUE(r.Flush());
  }
  TEQRDBReader reader;
  EXPECT_EQ(reader.FindEDeklaracjeStatus(QStringLiteral("REF-200")), 200);
  EXPECT_EQ(reader.GetEQRStatus(), eqrs_ok);
  // A quote is part of the number, never of the query.
  EXPECT_EQ(reader.FindEDeklaracjeStatus(QStringLiteral("ref'1")), 411);
  EXPECT_EQ(reader.GetEQRStatus(), eqrs_ok);
  EXPECT_EQ(reader.FindEDeklaracjeStatus(QStringLiteral("' OR NrRef = 'REF-410")), -1);
  // eqrs_NotExists rather than eqrs_DBError: the query itself ran and matched no row, although
  // REF-410 is in the table.
  EXPECT_EQ(reader.GetEQRStatus(), eqrs_NotExists);
}

}  // namespace
}  // namespace app
