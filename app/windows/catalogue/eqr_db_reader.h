#pragma once
// Reads the send state of one e-filing by its reference number from the
// database of the e-filing program (eNotaria), so that returns the program
// still knows as "waiting" can be shown accepted or rejected. It only reads.
//
// Where eNotaria keeps its database is in its own settings (the current
// user's registry). The reference number is always a bound value of a
// prepared statement, never part of the SQL text: it comes from a saved
// return, which anyone may have written.
#include <QString>
#include <memory>

#include "app/windows/catalogue/eqr_mysql_lookup.h"
#include "shared/registry.h"

namespace app {

enum TEQRStatus {
  eqrs_ok,         // the last lookup found the record
  eqrs_NotExists,  // no record, or no lookup yet
  eqrs_DBError,    // the database or its client failed
};

enum TEQRTypeDataBase { dbnone, dbsqlite, dbmysql, dbmssqlADO };

// The registry values of eNotaria the reader uses.
inline constexpr char kENotariaKey[] = "Software\\OrvexPI\\eNotaria";
inline constexpr char kOrvexDllsKey[] = "Software\\OrvexPI\\DLLs";

// The value of `name` in a parameter list "NAME=value;NAME2=value2" (only
// ";" separates; names compare without regard to case); empty when absent.
QString EQRConnectorParam(const QString& params, const QString& name);
// "SQLITE", "MYSQL", "MSSQLADO" in any case; anything else dbnone.
TEQRTypeDataBase EQRTypeOfSymbol(const QString& symbol);

class TEQRDBReader {
 public:
  // Reads the database kind and prepares the client (the hive is the
  // current user's outside tests).
  explicit TEQRDBReader(vaxo::RegistryHive hive = vaxo::RegistryHive::CurrentUser);
  ~TEQRDBReader();
  TEQRDBReader(const TEQRDBReader&) = delete;
  TEQRDBReader& operator=(const TEQRDBReader&) = delete;

  // The send state of the sending with that reference number, or -1; the
  // value counts only while GetEQRStatus() is eqrs_ok.
  int FindEDeklaracjeStatus(const QString& NrRef);
  TEQRStatus GetEQRStatus() const { return fGetEQRStatus; }
  TEQRTypeDataBase TypeDataBase() const { return fGetEQRTypeBataBase; }
  const QString& DBPath() const { return fDBPath; }

  const QString qtnFormulRecTable = QStringLiteral("FormulRecTable");
  const QString qfnNrRef = QStringLiteral("NrRef");
  const QString gfnEDeklaracja_SendState = QStringLiteral("EDeklaracja_SendState");

 private:
  TEQRTypeDataBase ReadTypeDataBase() const;
  QString ReadValue(const char* key, const QString& name) const;
  int SQLiteLookup(const QString& NrRef);
  int MySQLLookup(const QString& NrRef);

  vaxo::RegistryHive fHive;
  TEQRStatus fGetEQRStatus = eqrs_NotExists;
  TEQRTypeDataBase fGetEQRTypeBataBase = dbnone;
  int gfvEDeklaracja_SendState = -1;
  QString fDBPath;
  // Where the MySQL / MariaDB database is and who reads it.
  TEQRMySQLParams fMySQL;
};

}  // namespace app
