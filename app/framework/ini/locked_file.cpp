/*
 * Opens a file under a lock that covers all of it, reads it through that descriptor, and replaces
 * the content by renaming a locked temporary over it. TryOpen has to answer Opened first, as it
 * sets the descriptor, path and kind that the other methods work on. Replace leaves the object
 * holding the new file's descriptor, so it can read or replace again without a new open. Close
 * drops the descriptor and the lock with it; TryOpen and the destructor run it too. WriteNewFile
 * stands apart and takes no lock.
 */
#include "app/framework/ini/locked_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "shared/file_replace.h"

namespace app {
namespace {

TFileLockFault& InstalledLockFault() {
  static TFileLockFault fault;
  return fault;
}

// A lock attempt: 0, or the errno (EAGAIN when another holder has it).
int TryOfdLock(int fd, TFileLockKind kind) {
  // F_OFD_SETLK demands an l_pid of 0, which the empty initialiser gives. Start 0 with length 0
  // covers the file to its end, however far it grows.
  struct flock fl {};
  fl.l_type = kind == TFileLockKind::Exclusive ? F_WRLCK : F_RDLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = 0;
  fl.l_len = 0;
  if (fcntl(fd, F_OFD_SETLK, &fl) == 0) return 0;
  return errno == EACCES ? EAGAIN : errno;
}

// write may take fewer bytes than asked: if it takes 6 of 10, p moves on by 6 and the loop offers
// the other 4. A signal that came before any byte was written only repeats the call.
bool WriteAllBytesToFd(int fd, const QByteArray& bytes) {
  const char* p = bytes.constData();
  qint64 left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= n;
  }
  return true;
}

// A rename is sure to outlast a power loss only once the folder holding the name is flushed too.
// Replace goes on when this fails, since the new content has the name by then.
bool SyncFolderOf(const QByteArray& encodedPath) {
  const QByteArray folder =
      QFile::encodeName(QFileInfo(QFile::decodeName(encodedPath)).absolutePath());
  const int dfd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return false;
  const bool ok = ::fsync(dfd) == 0;
  ::close(dfd);
  return ok;
}

}  // namespace

TFileLockFault SetFileLockFault(TFileLockFault fault) {
  InstalledLockFault().swap(fault);
  return fault;
}

TLockedFile::~TLockedFile() { Close(); }

TLockedFile::TOpenResult TLockedFile::TryOpen(const QString& path, TFileLockKind kind,
                                              bool create) {
  Close();
  path_ = path;
  kind_ = kind;
  created_ = false;
  error_ = 0;
  const QByteArray name = QFile::encodeName(path);
  // A writer of another process may rename a new file over the one just
  // opened; the lock then guards a file nobody reads any more, so the open
  // starts again on the file the name now gives.
  for (int round = 0; round < 100; ++round) {
    if (const TFileLockFault& fault = InstalledLockFault(); fault && fault(path, kind)) {
      error_ = EAGAIN;
      return Busy;
    }
    int flags = O_CLOEXEC | (kind == TFileLockKind::Exclusive ? O_RDWR : O_RDONLY);
    int fd = ::open(name.constData(), flags);
    bool created = false;
    if (fd < 0 && errno == ENOENT && create) {
      // O_EXCL makes the creation fail when another process was quicker, so created is true only
      // for a file made here. EEXIST then starts a new round, which tries to open the other's
      // file.
      fd = ::open(name.constData(), flags | O_CREAT | O_EXCL, 0666);
      created = fd >= 0;
      if (fd < 0 && errno == EEXIST) continue;
    }
    if (fd < 0) {
      error_ = errno;
      return error_ == ENOENT ? Missing : Failed;
    }
    if (const int lockError = TryOfdLock(fd, kind); lockError != 0) {
      ::close(fd);
      if (created) ::unlink(name.constData());
      error_ = lockError;
      return lockError == EAGAIN ? Busy : Failed;
    }
    struct stat held {
    }, named{};
    // The descriptor is kept only if the name still leads to the same device and inode: with inode
    // 41 opened and 57 now behind the name, the lock on 41 is dropped and the next round opens 57.
    if (::fstat(fd, &held) == 0 && ::stat(name.constData(), &named) == 0 &&
        held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
      fd_ = fd;
      created_ = created;
      return Opened;
    }
    ::close(fd);
    if (!create && ::access(name.constData(), F_OK) != 0) {
      error_ = ENOENT;
      return Missing;
    }
  }
  error_ = EAGAIN;
  return Busy;
}

QString TLockedFile::ErrorText() const { return QString::fromLocal8Bit(std::strerror(error_)); }

bool TLockedFile::ReadAll(QByteArray& bytes) {
  bytes.clear();
  if (fd_ < 0) return false;
  // After an earlier read or a Replace the offset stands behind the bytes, so reading first goes
  // back to 0.
  if (::lseek(fd_, 0, SEEK_SET) < 0) {
    error_ = errno;
    return false;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      error_ = errno;
      return false;
    }
    if (n == 0) return true;
    bytes.append(buffer, n);
  }
}

bool TLockedFile::Replace(const QByteArray& bytes) {
  if (fd_ < 0 || kind_ != TFileLockKind::Exclusive) {
    error_ = EBADF;
    return false;
  }
  // A link keeps being a link: the file it points to gets the content.
  const QByteArray target =
      QByteArray::fromStdString(vaxo::FileBehindLinks(QFile::encodeName(path_).toStdString()));
  // rename works only within one file system, so the temporary is made beside the file behind the
  // link, not beside the link.
  const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());
  std::string temporary;
  const int tmp = vaxo::CreateSaveTemporary(folder.toStdString(), 0600, temporary);
  if (tmp < 0) {
    error_ = errno;
    return false;
  }
  const QByteArray pattern = QByteArray::fromStdString(temporary);
  bool ok = true;
  struct stat old {};
  if (::fstat(fd_, &old) == 0) ok = ::fchmod(tmp, old.st_mode & 07777) == 0;
  // The new file is locked before it gets the name, so no other process can
  // take it between the rename and the end of this hold.
  ok = ok && TryOfdLock(tmp, TFileLockKind::Exclusive) == 0;
  ok = ok && WriteAllBytesToFd(tmp, bytes) && ::fsync(tmp) == 0;
  ok = ok && ::rename(pattern.constData(), target.constData()) == 0;
  if (!ok) {
    // close and unlink may change errno, so it is saved before the clean-up.
    error_ = errno;
    const int failure = error_;
    ::close(tmp);
    ::unlink(pattern.constData());
    error_ = failure;
    return false;
  }
  SyncFolderOf(pattern);
  // The leftovers of saves that a crash cut off go with the next save.
  vaxo::RemoveStaleSaveTemporaries(folder.toStdString());
  ::close(fd_);
  fd_ = tmp;
  return true;
}

qint64 TLockedFile::Size() const {
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return -1;
  return st.st_size;
}

void TLockedFile::Close(bool deleteEmpty) {
  if (fd_ < 0) return;
  // A failed Size gives -1 and so deletes nothing. A process that opened the file before the
  // unlink finds in TryOpen that the name no longer leads to it.
  if (deleteEmpty && kind_ == TFileLockKind::Exclusive && Size() == 0)
    ::unlink(QFile::encodeName(path_).constData());
  ::close(fd_);
  fd_ = -1;
}

bool WriteNewFile(const QString& path, const QByteArray& bytes, QString* error) {
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  bool ok = fd >= 0 && WriteAllBytesToFd(fd, bytes) && ::fsync(fd) == 0;
  const int err = errno;
  if (fd >= 0) ::close(fd);
  if (!ok) {
    if (fd >= 0) ::unlink(name.constData());
    if (error) *error = QString::fromLocal8Bit(std::strerror(err));
  }
  return ok;
}

}  // namespace app
