#pragma once
// The lookup of one sending's state in eNotaria's MySQL / MariaDB database
// through the MariaDB client. The connection values are handed to the
// client as they are, never put into a text; the reference number is the
// bound value of a prepared statement.
#include <QString>

namespace app {

struct TEQRMySQLParams {
  QString Host;
  QString User;
  QString Password;  // eNotaria's setting; empty unless it names one
  QString DataBaseName;
  unsigned Port = 0;  // 0: the client's default
};

// The "ConnectorParams_MYSQL" list: "HOST", "USER", "PASSWORD",
// "DATABASENAME" and "PORT".
TEQRMySQLParams EQRMySQLParamsOf(const QString& ConnectorParams);

enum class TEQRMySQLOutcome {
  Found,       // one sending of that number: State holds its state
  NotFound,    // no sending of that number, or a state that is no number
  NoDatabase,  // the database or its table could not be chosen
  Failed,      // no connection, or the server failed
};

// Looks the number up in table `Table`: the sending whose second column
// equals the number gives its eleventh column.
TEQRMySQLOutcome EQRMySQLLookup(const TEQRMySQLParams& Params, const QString& Table,
                                const QString& KeyColumn, const QString& NrRef, int& State);

}  // namespace app
