#pragma once
// The index of the saved returns of one folder and tax year: an INI text
// beside the saved files ("VAXO" + year + "NG.index") that lists the
// taxpayers found in them, the files of each taxpayer and their e-filing
// states, so that the catalogue can be browsed without opening a single
// saved file. It is brought up to date for one file after each save and
// rebuilt from the files on demand.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

namespace app {

class TEQRDBReader;
class TFastMemIniFile;

// The application name of a tax year ("VAXO2018NG"); year 0 is 2018; empty
// outside 2007 to 2018.
QString CatalogueAppName(int year);
// The folder with a trailing separator, the application name, ".index".
QString CatalogueIndexFileName(const QString& folder, const QString& appName);

// "=" cannot stand in an INI key: it is kept as "ţ" (U+0163).
QString CatalogueEscape(const QString& text);
QString CatalogueUnescape(const QString& text);

// identifier + "_" + surname + "_" + first name with "," and "=" made "_";
// "?" when all three are empty.
QString CatalogueTaxpayerKey(const QString& id, const QString& surname, const QString& firstName);
// Lower case with the first letter and every letter after a space or a
// hyphen upper-cased.
QString CatalogueCapitalise(const QString& text);
// "Surname First-name identifier", capitalised; " - Nieznany podatnik -"
// for the key "?".
QString CatalogueDisplayName(const QString& key, const QString& id, const QString& surname,
                             const QString& firstName);

// The position number of an identity path in the library of the form's tax
// year (2018 or 2017); throws vaxo::Exception for a path the library does
// not know. Tests and the start-up may install another finder; nil goes
// back to the program's libraries.
using TCatalogueNumFinder = std::function<std::uint16_t(int year, const QString& analytic)>;
void SetCatalogueNumFinder(TCatalogueNumFinder finder);

// Asked every tenth file of a rebuild (the 1st, 11th, 21st ...) with the
// file's path; true stops the rebuild.
using TCatalogueProgress = std::function<bool(const QString& path)>;

// The index version a rebuild writes under "param"/"ver".
inline constexpr int kCatalogueIndexVersion = 5;

class TSavedReturnsIndex {
 public:
  // The index of `folder` for the application name (the file need not
  // exist yet).
  TSavedReturnsIndex(const QString& folder, const QString& appName);
  // Writes what is pending.
  ~TSavedReturnsIndex();
  TSavedReturnsIndex(const TSavedReturnsIndex&) = delete;
  TSavedReturnsIndex& operator=(const TSavedReturnsIndex&) = delete;

  const QString& Folder() const { return FFolder; }
  const QString& AppName() const { return FAppName; }
  QString FileName() const;
  TFastMemIniFile& Ini() { return *FIni; }

  // The file's path relative to the folder, with "=" escaped.
  QString RelativePath(const QString& fileName) const;
  // Reads the saved file and adds its taxpayers and e-filing states; a file
  // that cannot be read adds what was read before the failure. The keys
  // of the taxpayers met go to `seenKeys` when given.
  void AddFile(const QString& fileName, QStringList* seenKeys = nullptr);
  // Removes the file's entries, and every taxpayer left without a file.
  void RemoveFile(const QString& fileName);
  // Adds every saved file under the folder (emptying the index first with
  // `clear`), drops the taxpayers no file named, writes the version. False
  // when the progress callback stopped it.
  bool Rebuild(bool clear, const TCatalogueProgress& progress = {});
  // Writes the index file now (throws vaxo::Exception when it cannot).
  void Write();

  // The "podatnicy" lines: key=display name.
  QStringList Taxpayers();
  // The "formul_" lines of a taxpayer: relative path=file name.
  QStringList FilesOf(const QString& key);
  int Version();
  // The e-filing code of a saved file: its first status above 0 (waiting
  // states looked up in eNotaria's database when a reader is given), else
  // the last status; 0 without states. A changed state is kept in the
  // index.
  int FileStatus(const QString& relativePath, TEQRDBReader* reader);

 private:
  QString FFolder;
  QString FAppName;
  std::unique_ptr<TFastMemIniFile> FIni;
};

// After a save: the entries of one saved file renewed in its folder's index.
void UpdateIndexEntry(const QString& folder, const QString& fileName, const QString& appName);
// The file's entries removed from the index of the year (0: 2018), then the
// file itself deleted.
void RemoveIndexEntry(const QString& folder, const QString& fileName, int year);

}  // namespace app
