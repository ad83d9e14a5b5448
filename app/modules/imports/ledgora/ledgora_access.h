#pragma once
// Where the accounting program Ledgora lies, in both its editions: the
// older one's forms and data folders, and the newer one (Ledgora32) with its
// access module, through which alone its database is read. The folders come
// from the program's own settings ("Folders": "LDQDir", "LDQDataDir" and
// "LDQ32Dir"), set on the folders page of the options.
#include <QString>
#include <QStringList>

#include "shared/interface.h"
#include "shared/ldq_db_access.h"

namespace app {

enum TLedgoraTyp { t_Nieokreslone, t_Ledgora, t_Ledgora32 };

// The places found by LocateLDQFolders.
struct TLDQFolders {
  QString FormsDir;         // with a trailing delimiter, or empty
  QString DataDir;          // with a trailing delimiter, or empty
  bool FormsFound = false;  // FormsDir holds "FORMUL.INI"
  QString Ledgora32Dir;
  bool AccessFound = false;  // Ledgora32Dir holds the access module
  bool Located = false;
};

// The settings of the folders (section "Folders").
inline constexpr char kLDQFoldersSection[] = "Folders";
inline constexpr char kLDQDirKey[] = "LDQDir";
inline constexpr char kLDQDataDirKey[] = "LDQDataDir";
inline constexpr char kLDQ32DirKey[] = "LDQ32Dir";

// Finds the folders once; nothing happens when they were found already.
void LocateLDQFolders(int Year);
// Forgets what was found, so that the next LocateLDQFolders looks again.
void ResetLDQFolders();
const TLDQFolders& LDQFolders();

// The path with a trailing delimiter (empty stays empty).
QString LDQWithDelimiter(QString Path);
// The file of that name in a folder, whatever the letter case of its name;
// the name as spelled when there is none.
QString LDQFileIn(const QString& Folder, const QString& Name);

// Binds the access module for the pickers. Every loader is counted; when
// the last one made with AutoClose goes, the module is released.
class TLDQDBAccessLoader {
 public:
  explicit TLDQDBAccessLoader(bool AutoClose);
  ~TLDQDBAccessLoader();
  TLDQDBAccessLoader(const TLDQDBAccessLoader&) = delete;
  TLDQDBAccessLoader& operator=(const TLDQDBAccessLoader&) = delete;

  // The module's interface, bound on first use; false when there is none.
  // A module that could not be loaded is not tried again until released.
  bool GetMainIntf(vaxo::IPtr<vaxo::IMainIntf>& MainIntf);

 private:
  bool FAutoClose;
};

// The loader the pickers share (made on first use, freed at the end).
TLDQDBAccessLoader& LDQSharedLoader();
// Frees the shared loader, which releases the module (program end, tests).
void ReleaseLDQSharedLoader();

// Shows the module's last error when there is one.
void ShowLDQLastError(vaxo::ILastError* Error);
// Asks the module for its last error and shows it.
void ShowLDQLastError(vaxo::IMainIntf* MainIntf);

// A line of data read from Ledgora: the name as the program knows it, "="
// and the value; the value of a name beginning with "data" that holds a
// date "dd-MM-yyyy" becomes the date's day number.
QString LDQNameValueLine(const QString& Name, const QString& Value);

}  // namespace app
