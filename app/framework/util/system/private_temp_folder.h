#pragma once
// A folder of the program's own under the system temporary folder for files
// handed to another program (a mail attachment): made by mkdtemp with mode
// 0700, so no other user can read, replace or plant the file, and removed
// with everything in it when the object goes.
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace app {

// The name without path parts: separators and drive colons become "_" and
// leading dots go, so that it always names a file directly inside a folder;
// empty stays empty.
QString CleanTempFileName(const QString& name);

class TPrivateTempFolder {
 public:
  TPrivateTempFolder();
  TPrivateTempFolder(const TPrivateTempFolder&) = delete;
  TPrivateTempFolder& operator=(const TPrivateTempFolder&) = delete;

  bool IsValid() const { return FDir.isValid(); }
  QString Path() const { return FDir.path(); }
  // Creates the file of the cleaned name exclusively (it must not exist)
  // and answers its path; empty when it could not be created.
  QString CreateFile(const QString& name);

 private:
  QTemporaryDir FDir;
};

// Keeps the folder (and its files) until the program ends: for files that
// another program reads after the call that handed them over returned.
void KeepUntilExit(std::unique_ptr<TPrivateTempFolder> folder);

}  // namespace app
