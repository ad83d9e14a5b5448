/*
 * Opens a MySQL or MariaDB connection for one lookup, selects the database, runs a prepared SELECT
 * and searches its rows for the reference number. EQRMySQLParamsOf splits the settings text into
 * the connection values that EQRMySQLLookup takes. Each step that can fail returns its own outcome
 * at once, and the two owner structs release what was acquired until then. The caller's State is
 * -1 unless the outcome is Found.
 */
#include "app/windows/catalogue/eqr_mysql_lookup.h"

#include <mysql.h>
#include <mysqld_error.h>

#include <QByteArray>
#include <algorithm>
#include <vector>

#include "app/windows/catalogue/eqr_db_reader.h"

namespace app {
namespace {

// The columns of a sending: the reference number second, its state
// eleventh.
constexpr unsigned kRefColumn = 1;
// Zero-based positions. The query selects every column, so the result depends on the column order
// of the table.
constexpr unsigned kStateColumn = 10;
// Longer values are cut; no reference number or state comes near.
constexpr unsigned long kCellSize = 1024;
// A database that does not answer must not hang the catalogue.
constexpr unsigned kTimeoutSeconds = 5;

struct TConnection {
  MYSQL* db = nullptr;
  ~TConnection() {
    if (db != nullptr) mysql_close(db);
  }
};

struct TStatement {
  MYSQL_STMT* stmt = nullptr;
  MYSQL_RES* meta = nullptr;
  // The metadata goes before the statement it came from. In EQRMySQLLookup the statement is
  // declared after the connection, so it is closed first while the connection still exists.
  ~TStatement() {
    if (meta != nullptr) mysql_free_result(meta);
    if (stmt != nullptr) mysql_stmt_close(stmt);
  }
};

// A backquoted MySQL name; a backquote inside is doubled.
QByteArray QuotedName(const QString& name) {
  QByteArray n = name.toUtf8();
  n.replace('`', "``");
  return '`' + n + '`';
}

}  // namespace

TEQRMySQLParams EQRMySQLParamsOf(const QString& ConnectorParams) {
  TEQRMySQLParams p;
  p.Host = EQRConnectorParam(ConnectorParams, QStringLiteral("HOST"));
  p.User = EQRConnectorParam(ConnectorParams, QStringLiteral("USER"));
  p.Password = EQRConnectorParam(ConnectorParams, QStringLiteral("PASSWORD"));
  p.DataBaseName = EQRConnectorParam(ConnectorParams, QStringLiteral("DATABASENAME"));
  bool ok = false;
  const unsigned port = EQRConnectorParam(ConnectorParams, QStringLiteral("PORT")).toUInt(&ok);
  // Text that is no number, or a number above 65535, becomes 0: "3306" gives 3306, while "70000"
  // and "abc" give 0.
  p.Port = ok && port <= 65535 ? port : 0;
  return p;
}

TEQRMySQLOutcome EQRMySQLLookup(const TEQRMySQLParams& Params, const QString& Table,
                                const QString& KeyColumn, const QString& NrRef, int& State) {
  State = -1;
  TConnection c;
  c.db = mysql_init(nullptr);
  if (c.db == nullptr) return TEQRMySQLOutcome::Failed;
  // Options take effect only when set between mysql_init and mysql_real_connect. The character set
  // matches the UTF-8 bytes that are sent and read below.
  const unsigned timeout = kTimeoutSeconds;
  mysql_options(c.db, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
  mysql_options(c.db, MYSQL_OPT_READ_TIMEOUT, &timeout);
  mysql_options(c.db, MYSQL_SET_CHARSET_NAME, "utf8mb4");
  const QByteArray host = Params.Host.toUtf8();
  const QByteArray user = Params.User.toUtf8();
  const QByteArray password = Params.Password.toUtf8();
  if (mysql_real_connect(c.db, host.isEmpty() ? nullptr : host.constData(), user.constData(),
                         password.constData(), nullptr, Params.Port, nullptr, 0) == nullptr)
    return TEQRMySQLOutcome::Failed;
  // The database is chosen in a step of its own, not in the connect call, so that a wrong name
  // gives NoDatabase and an unreachable server gives Failed.
  if (mysql_select_db(c.db, Params.DataBaseName.toUtf8().constData()) != 0)
    return TEQRMySQLOutcome::NoDatabase;

  // Only the program's own names stand in the text; the number is bound.
  const QByteArray sql =
      "SELECT * FROM " + QuotedName(Table) + " WHERE " + QuotedName(KeyColumn) + " = ?";
  TStatement st;
  st.stmt = mysql_stmt_init(c.db);
  if (st.stmt == nullptr) return TEQRMySQLOutcome::Failed;
  if (mysql_stmt_prepare(st.stmt, sql.constData(), static_cast<unsigned long>(sql.size())) != 0)
    return mysql_stmt_errno(st.stmt) == ER_NO_SUCH_TABLE ? TEQRMySQLOutcome::NoDatabase
                                                         : TEQRMySQLOutcome::Failed;
  QByteArray ref = NrRef.toUtf8();
  // The binding holds pointers, not copies: ref and refLength must stay alive and unchanged until
  // mysql_stmt_execute has run.
  unsigned long refLength = static_cast<unsigned long>(ref.size());
  MYSQL_BIND param{};
  param.buffer_type = MYSQL_TYPE_STRING;
  param.buffer = ref.data();
  param.buffer_length = refLength;
  param.length = &refLength;
  if (mysql_stmt_bind_param(st.stmt, &param) != 0 || mysql_stmt_execute(st.stmt) != 0)
    return TEQRMySQLOutcome::Failed;

  st.meta = mysql_stmt_result_metadata(st.stmt);
  if (st.meta == nullptr) return TEQRMySQLOutcome::Failed;
  const unsigned columns = mysql_num_fields(st.meta);
  // A table of ten columns ends at index 9 and has no state at index 10; stopping here keeps the
  // cell reads below within range.
  if (columns <= kStateColumn) return TEQRMySQLOutcome::NotFound;
  // Every column is read as text.
  std::vector<QByteArray> cells(columns, QByteArray(static_cast<int>(kCellSize), '\0'));
  // The bindings point into these vectors, so none may be resized once the loop below has taken
  // the addresses.
  std::vector<unsigned long> lengths(columns, 0);
  std::vector<my_bool> nulls(columns, 0);
  std::vector<my_bool> errors(columns, 0);
  std::vector<MYSQL_BIND> result(columns);
  for (unsigned i = 0; i < columns; ++i) {
    result[i] = MYSQL_BIND{};
    result[i].buffer_type = MYSQL_TYPE_STRING;
    // The cells start as copies sharing one block of memory. The non-const data() detaches each
    // one; with constData() every column would be written into the same buffer.
    result[i].buffer = cells[i].data();
    result[i].buffer_length = kCellSize;
    result[i].length = &lengths[i];
    result[i].is_null = &nulls[i];
    result[i].error = &errors[i];
  }
  if (mysql_stmt_bind_result(st.stmt, result.data()) != 0) return TEQRMySQLOutcome::Failed;
  const auto cell = [&](unsigned i) {
    // For a cut value the reported length is the full one: 1500 bytes in the column give a length
    // of 1500, but only 1024 are in the buffer, hence the minimum.
    return nulls[i] ? QByteArray()
                    : QByteArray(cells[i].constData(),
                                 static_cast<int>(std::min(lengths[i], kCellSize)));
  };
  // A return of MYSQL_DATA_TRUNCATED goes on as a normal row, because a long value in some other
  // column does not matter here. The number is compared again in the loop since the server
  // compares by the column's collation, which may take differing texts as equal.
  for (;;) {
    const int rc = mysql_stmt_fetch(st.stmt);
    if (rc == MYSQL_NO_DATA) break;
    if (rc == 1) return TEQRMySQLOutcome::Failed;
    // The first sending whose number is the one asked for.
    if (QString::fromUtf8(cell(kRefColumn)) != NrRef) continue;
    bool ok = false;
    const int state = QString::fromUtf8(cell(kStateColumn)).trimmed().toInt(&ok);
    // A NULL state reads as empty text, which is no number either, so it ends here too. The search
    // stops at the first matching row and does not try later ones.
    if (!ok) return TEQRMySQLOutcome::NotFound;
    State = state;
    return TEQRMySQLOutcome::Found;
  }
  return TEQRMySQLOutcome::NotFound;
}

}  // namespace app
