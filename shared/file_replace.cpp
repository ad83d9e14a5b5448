#include "shared/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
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

// A name no other save uses: the process, a counter of this process and a
// random part, so that neither two threads nor two processes (nor a process
// that got the id of a crashed one) meet. The file is created exclusively,
// with the permissions asked for (mkstemp would make it private, which a new
// return must not be).
int CreateUniqueTemporary(const fs::path& folder, const std::string& base, unsigned mode,
                          std::string& name) {
  static std::atomic<std::uint64_t> counter{0};
  thread_local std::mt19937_64 random{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = (folder / ("." + base + ".~zapis" + std::to_string(::getpid()) + "-" +
                      std::to_string(++counter) + "-" + std::to_string(random() % 1000000)))
               .string();
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                          static_cast<mode_t>(mode));
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

TReplaceFileOutcome ReplaceFailure(TReplaceFileResult result, int error) { return {result, error}; }

}  // namespace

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
  const int fd = CreateUniqueTemporary(folder, target.filename().string(), newFileMode, temporary);
  if (fd < 0) return ReplaceFailure(TReplaceFileResult::Failed, errno);

  bool ok = true;
  for (std::string_view part : parts) ok = ok && WriteAllOf(fd, part);
  if (ok && exists) {
    // The owner first: changing it may clear the set-id bits the mode sets.
    // Only the superuser may give a file away; anyone else keeps their own.
    if (::fchown(fd, st.st_uid, st.st_gid) != 0 && errno != EPERM) ok = false;
    ok = ok && ::fchmod(fd, st.st_mode & 07777) == 0;
  }
  ok = ok && ::fsync(fd) == 0;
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
    ::fsync(dir);
    ::close(dir);
  }
  return {};
}

}  // namespace vaxo
