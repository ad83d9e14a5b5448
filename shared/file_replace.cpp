#include "shared/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <ctime>
#include <filesystem>
#include <random>

namespace vaxo {
namespace {

namespace fs = std::filesystem;

bool WriteAllOf(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A prefix and a suffix of the program's own around the random part: the
// cleaning removes only such names, never a user's file that merely looks
// like a temporary (".moje.ini.backup").
constexpr char kTemporaryPrefix[] = ".~zapis";
constexpr char kTemporarySuffix[] = ".vaxo~";
constexpr std::size_t kTemporaryRandomChars = 12;

// 0, or the errno of a refused write lock (EAGAIN when another holds it).
int TryWriteLock(int fd) {
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) return 0;
  return errno == EACCES ? EAGAIN : errno;
}

bool AllOf(std::string_view text, bool (*pass)(char)) {
  for (const char c : text)
    if (!pass(c)) return false;
  return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLowerAlnum(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z'); }

int DefaultFlush(int fd, bool /*folder*/) { return ::fsync(fd); }
std::atomic<TFlushFunction> flush_function{DefaultFlush};

TReplaceFileOutcome ReplaceFailure(TReplaceFileResult result, int error) { return {result, error}; }

}  // namespace

TFlushFunction SetFlushFunctionForTests(TFlushFunction flush) {
  return flush_function.exchange(flush ? flush : DefaultFlush);
}

bool FileIsWriteProtected(const std::string& path, const struct stat& st) {
  if ((st.st_mode & 0222) == 0) return true;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno == EACCES || errno == EPERM || errno == EROFS || errno == ETXTBSY;
  ::close(fd);
  return false;
}

std::string FileBehindLinks(const std::string& fileName) {
  fs::path path(fileName);
  std::error_code ec;
  // As many hops as the system itself follows before it gives up.
  for (int hop = 0; hop < 40; ++hop) {
    if (!fs::is_symlink(fs::symlink_status(path, ec))) break;
    const fs::path target = fs::read_symlink(path, ec);
    if (ec) break;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path.lexically_normal().string();
}

int CreateSaveTemporary(const std::string& folder, unsigned mode, std::string& name) {
  static constexpr char kChars[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  static std::atomic<std::uint64_t> counter{0};
  thread_local std::mt19937_64 random{std::random_device{}() ^ ++counter};
  const fs::path base = folder.empty() ? fs::path(".") : fs::path(folder);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string leaf = kTemporaryPrefix;
    std::uint64_t bits = random();
    for (std::size_t i = 0; i < kTemporaryRandomChars; ++i, bits /= 36) leaf += kChars[bits % 36];
    leaf += kTemporarySuffix;
    name = (base / leaf).string();
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                          static_cast<mode_t>(mode));
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    if (const int error = TryWriteLock(fd); error != 0) {
      ::close(fd);
      ::unlink(name.c_str());
      errno = error;
      return -1;
    }
    return fd;
  }
  errno = EEXIST;
  return -1;
}

bool IsSaveTemporaryName(const std::string& name) {
  const std::string_view leaf(name);
  const std::size_t prefix = sizeof kTemporaryPrefix - 1;
  const std::size_t suffix = sizeof kTemporarySuffix - 1;
  return leaf.size() == prefix + kTemporaryRandomChars + suffix &&
         leaf.substr(0, prefix) == kTemporaryPrefix &&
         leaf.substr(prefix + kTemporaryRandomChars) == kTemporarySuffix &&
         AllOf(leaf.substr(prefix, kTemporaryRandomChars), IsLowerAlnum);
}

int RemoveStaleSaveTemporaries(const std::string& folder, long minAgeSeconds) {
  std::error_code ec;
  fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), ec);
  if (ec) return 0;
  const std::time_t now = std::time(nullptr);
  int removed = 0;
  for (const fs::directory_entry& entry : it) {
    if (!IsSaveTemporaryName(entry.path().filename().string())) continue;
    const std::string path = entry.path().string();
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // A young one may belong to a save that has only just made it.
    if (now - st.st_mtime < minAgeSeconds) continue;
    const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) continue;
    // Under the lock no save can be writing it; removed while held.
    struct stat held {};
    if (TryWriteLock(fd) == 0 && ::fstat(fd, &held) == 0 && held.st_ino == st.st_ino &&
        held.st_dev == st.st_dev && ::unlink(path.c_str()) == 0)
      ++removed;
    ::close(fd);
  }
  return removed;
}

TReplaceFileOutcome ReplaceFileContents(const std::string& fileName,
                                        std::initializer_list<std::string_view> parts,
                                        unsigned newFileMode) {
  // Replacing a link would cut it; the file it points to is the content.
  const fs::path target(FileBehindLinks(fileName));
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && S_ISREG(st.st_mode) && FileIsWriteProtected(target.string(), st))
    return ReplaceFailure(TReplaceFileResult::ReadOnly, EACCES);
  if (exists && !S_ISREG(st.st_mode)) return ReplaceFailure(TReplaceFileResult::Failed, EISDIR);

  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string temporary;
  const int fd = CreateSaveTemporary(folder.string(), newFileMode, temporary);
  if (fd < 0) return ReplaceFailure(TReplaceFileResult::Failed, errno);

  bool ok = true;
  for (std::string_view part : parts) ok = ok && WriteAllOf(fd, part);
  if (ok && exists) {
    // The owner first: changing it may clear the set-id bits the mode sets.
    // Only the superuser may give a file away; anyone else keeps their own.
    if (::fchown(fd, st.st_uid, st.st_gid) != 0 && errno != EPERM) ok = false;
    ok = ok && ::fchmod(fd, st.st_mode & 07777) == 0;
  }
  ok = ok && flush_function.load()(fd, false) == 0;
  int error = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return ReplaceFailure(TReplaceFileResult::Failed, error);
  }
  // The new name must be on the disk too; some file systems cannot flush a
  // folder, which leaves nothing better to do.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    flush_function.load()(dir, true);
    ::close(dir);
  }
  // The leftovers of saves that a crash cut off go with the next save.
  RemoveStaleSaveTemporaries(folder.string());
  return {};
}

}  // namespace vaxo
