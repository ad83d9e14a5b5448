/*
 * Turns eNotaria's settings into a database kind and its connection values, then answers lookups
 * of a send state by reference number. The constructor reads the kind and fills either the SQLite
 * path or the MySQL parameters. FindEDeklaracjeStatus reads the kind again on each call and passes
 * the number to SQLiteLookup or MySQLLookup, which return the state and set fGetEQRStatus beside
 * it. That status is shared between calls: once it is eqrs_DBError, the reader makes no further
 * lookups. SQLite failures travel as TSQLiteFailure exceptions and end inside SQLiteLookup.
 */
#include "app/windows/catalogue/eqr_db_reader.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace app {
namespace {

// One open database, closed on every way out.
struct TSQLiteConnection {
  sqlite3* db = nullptr;
  // Statements must be declared after their connection: locals are destroyed in reverse order, and
  // sqlite3_close refuses a connection that still has unfinalized statements.
  ~TSQLiteConnection() {
    if (db != nullptr) sqlite3_close(db);
  }
};

struct TSQLiteStatement {
  sqlite3_stmt* stmt = nullptr;
  ~TSQLiteStatement() {
    if (stmt != nullptr) sqlite3_finalize(stmt);
  }
};

struct TSQLiteFailure {};

void Prepare(sqlite3* db, const char* sql, TSQLiteStatement& st) {
  if (sqlite3_prepare_v2(db, sql, -1, &st.stmt, nullptr) != SQLITE_OK) throw TSQLiteFailure{};
}

void BindText(TSQLiteStatement& st, int index, const QString& value) {
  const QByteArray bytes = value.toUtf8();
  // The UTF-8 bytes die with this function, before the statement is stepped, so SQLITE_TRANSIENT
  // makes SQLite take its own copy. Parameter indexes count from 1, unlike result columns, which
  // count from 0.
  if (sqlite3_bind_text(st.stmt, index, bytes.constData(), static_cast<int>(bytes.size()),
                        SQLITE_TRANSIENT) != SQLITE_OK)
    throw TSQLiteFailure{};
}

// SQLITE_ROW: true; SQLITE_DONE: false; anything else fails.
bool Step(TSQLiteStatement& st) {
  const int rc = sqlite3_step(st.stmt);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  throw TSQLiteFailure{};
}

}  // namespace

// The first matching name wins, and items without "=" are skipped. Only the first "=" splits an
// item, so "DIR=C:\a=b" gives "C:\a=b" for DIR. Nothing is trimmed: a space before a name keeps it
// from matching.
QString EQRConnectorParam(const QString& params, const QString& name) {
  const QStringList items = params.split(QLatin1Char(';'));
  for (const QString& item : items) {
    const qsizetype eq = item.indexOf(QLatin1Char('='));
    if (eq < 0) continue;
    if (item.left(eq).compare(name, Qt::CaseInsensitive) == 0) return item.mid(eq + 1);
  }
  return {};
}

TEQRTypeDataBase EQRTypeOfSymbol(const QString& symbol) {
  if (symbol.compare(QLatin1String("SQLITE"), Qt::CaseInsensitive) == 0) return dbsqlite;
  if (symbol.compare(QLatin1String("MYSQL"), Qt::CaseInsensitive) == 0) return dbmysql;
  if (symbol.compare(QLatin1String("MSSQLADO"), Qt::CaseInsensitive) == 0) return dbmssqlADO;
  return dbnone;
}

TEQRDBReader::TEQRDBReader(vaxo::RegistryHive hive) : fHive(hive) {
  fGetEQRTypeBataBase = ReadTypeDataBase();
  switch (fGetEQRTypeBataBase) {
    case dbsqlite:
      // The SQLite client is part of the program; only the database file
      // comes from eNotaria's settings.
      fDBPath = EQRConnectorParam(ReadValue(kENotariaKey, QStringLiteral("ConnectorParams_SQLITE")),
                                  QStringLiteral("DIR"));
      break;
    case dbmysql:
      // The MariaDB client is part of the program; the server and the
      // reader's account come from eNotaria's settings.
      fMySQL = EQRMySQLParamsOf(ReadValue(kENotariaKey, QStringLiteral("ConnectorParams_MYSQL")));
      break;
    case dbnone:
    case dbmssqlADO:
      break;
  }
}

TEQRDBReader::~TEQRDBReader() = default;

QString TEQRDBReader::ReadValue(const char* key, const QString& name) const {
  // A missing value comes back as an empty string. For the database symbol that leads to dbnone,
  // so a computer without eNotaria's settings makes no lookup.
  vaxo::Registry registry(fHive);
  const std::optional<std::string> v = registry.ReadString(key, name.toStdString());
  return v ? QString::fromStdString(*v) : QString();
}

TEQRTypeDataBase TEQRDBReader::ReadTypeDataBase() const {
  return EQRTypeOfSymbol(ReadValue(kENotariaKey, QStringLiteral("DataBaseSymbol")));
}

int TEQRDBReader::FindEDeklaracjeStatus(const QString& NrRef) {
  int result = -1;
  // A failed database is not tried again by this reader, so a listing of many files does not
  // repeat the same failure for each one. A new reader starts afresh.
  if (fGetEQRStatus == eqrs_DBError) return result;
  switch (ReadTypeDataBase()) {
    case dbmssqlADO:
      // There is no ADO provider on this platform: the connection is never
      // made, which the reader reports as a database failure.
      fGetEQRStatus = eqrs_DBError;
      break;
    case dbsqlite:
      // The path was read for the kind found at construction. If the setting has since changed to
      // another kind, the two disagree and no lookup is made.
      if (fGetEQRTypeBataBase == dbsqlite && !fDBPath.isEmpty() && QFileInfo(fDBPath).isFile())
        result = SQLiteLookup(NrRef);
      break;
    case dbmysql:
      if (fGetEQRTypeBataBase == dbmysql) result = MySQLLookup(NrRef);
      break;
    case dbnone:
      break;
  }
  return result;
}

int TEQRDBReader::MySQLLookup(const QString& NrRef) {
  int state = -1;
  switch (EQRMySQLLookup(fMySQL, qtnFormulRecTable, qfnNrRef, NrRef, state)) {
    case TEQRMySQLOutcome::Found:
      fGetEQRStatus = eqrs_ok;
      return state;
    case TEQRMySQLOutcome::NotFound:
      fGetEQRStatus = eqrs_NotExists;
      return -1;
    // Unlike Failed, this does not set eqrs_DBError, so later calls still try the database.
    case TEQRMySQLOutcome::NoDatabase:
      return -1;
    case TEQRMySQLOutcome::Failed:
      fGetEQRStatus = eqrs_DBError;
      return -1;
  }
  return -1;
}

int TEQRDBReader::SQLiteLookup(const QString& NrRef) {
  int result = -1;
  try {
    // sqlite3_open_v2 may hand out a handle even when it fails; c owns it by then and closes it as
    // the exception leaves the block.
    TSQLiteConnection c;
    // Read-only: the database belongs to eNotaria.
    if (sqlite3_open_v2(QFile::encodeName(fDBPath).constData(), &c.db, SQLITE_OPEN_READONLY,
                        nullptr) != SQLITE_OK)
      throw TSQLiteFailure{};
    TSQLiteStatement exists;
    Prepare(c.db,
            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?1 "
            "COLLATE NOCASE",
            exists);
    BindText(exists, 1, qtnFormulRecTable);
    // Preparing the query below against a missing table would fail and end as eqrs_DBError, so the
    // table is looked for first.
    if (!Step(exists) || sqlite3_column_int(exists.stmt, 0) == 0) return result;

    // The names are the program's own constants; the reference number is
    // only ever bound.
    const QByteArray sql = QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"%3\" = ?1")
                               .arg(gfnEDeklaracja_SendState, qtnFormulRecTable, qfnNrRef)
                               .toUtf8();
    TSQLiteStatement query;
    Prepare(c.db, sql.constData(), query);
    BindText(query, 1, NrRef);
    int rows = 0;
    int state = -1;
    // All rows are stepped through to count them, and only the first gives the state. The number
    // must be unique: one row with 200 returns 200, while two rows leave rows at 2 and give -1
    // with eqrs_NotExists, as no rows do.
    while (Step(query)) {
      if (++rows == 1) state = sqlite3_column_int(query.stmt, 0);
    }
    if (rows == 1) {
      gfvEDeklaracja_SendState = state;
      result = state;
      fGetEQRStatus = eqrs_ok;
    } else {
      fGetEQRStatus = eqrs_NotExists;
    }
  } catch (const TSQLiteFailure&) {
    fGetEQRStatus = eqrs_DBError;
    result = -1;
  }
  return result;
}

}  // namespace app
