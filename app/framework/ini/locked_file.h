#pragma once
// An INI file held open under an advisory lock shared by every process of
// the program: readers share it, a writer holds it alone. The locks are
// open-file-description locks, so two objects of one process exclude each
// other as two processes do.
//
// A file is never rewritten in place: Replace writes the new content into a
// temporary file of the same folder, flushes it to the disk and renames it
// over the old one, so that a crash or a full disk leaves either the old or
// the new file whole. The lock moves with it to the new file.
#include <QByteArray>
#include <QString>
#include <functional>

namespace app {

enum class TFileLockKind { Shared, Exclusive };

// Asked before every lock attempt; answering true refuses the attempt as if
// another process held the file. Tests install it to drive the waits.
using TFileLockFault = std::function<bool(const QString& path, TFileLockKind kind)>;
// Installs a fault hook (an empty one removes it); returns the one before.
TFileLockFault SetFileLockFault(TFileLockFault fault);

class TLockedFile {
 public:
  enum TOpenResult {
    Opened,
    Missing,  // no such file (and none to be created)
    Busy,     // another holder has it locked
    Failed,   // the system refused (see Error)
  };

  TLockedFile() = default;
  ~TLockedFile();
  TLockedFile(const TLockedFile&) = delete;
  TLockedFile& operator=(const TLockedFile&) = delete;

  // One attempt, without waiting. Shared opens an existing file for reading;
  // Exclusive opens it for reading and writing and, with `create`, creates a
  // missing file (empty). An open file is closed first.
  TOpenResult TryOpen(const QString& path, TFileLockKind kind, bool create);
  bool IsOpen() const { return fd_ >= 0; }
  // The system's error of the last failed step (errno).
  int Error() const { return error_; }
  QString ErrorText() const;
  // The file was created by the open that holds it.
  bool CreatedHere() const { return created_; }

  // The whole content, from its start.
  bool ReadAll(QByteArray& bytes);
  // Puts `bytes` in place of the content (see above); needs the exclusive
  // lock. The new file keeps the permissions of the old one. On failure the
  // old file stays as it was and false is answered.
  bool Replace(const QByteArray& bytes);
  qint64 Size() const;
  // Closes and releases the lock; with `deleteEmpty` a file of 0 bytes is
  // removed first, still under the lock.
  void Close(bool deleteEmpty = false);

 private:
  int fd_ = -1;
  QString path_;
  TFileLockKind kind_ = TFileLockKind::Shared;
  bool created_ = false;
  int error_ = 0;
};

// Writes `bytes` to a new file (no lock, no replacing); false with `error`
// (the system's text) on failure, leaving no partial file.
bool WriteNewFile(const QString& path, const QByteArray& bytes, QString* error);

}  // namespace app
