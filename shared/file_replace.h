#pragma once
// Replacing the whole content of a file so that a crash, a power cut or a
// full disk leaves either the old file or the new one, never a mixture, and
// so that the new one is on the disk when the call returns.
//
// The new content goes into a temporary file of a short unique name in the
// same folder (two saves at once never share one, and a file whose name is
// as long as the system allows can still be saved), gets the old file's
// permissions and owner, is flushed to the disk, renamed over the old file,
// and the folder is flushed so that the new name is on the disk too. A
// symbolic link is followed: the file it points to is replaced and the link
// stays a link. Documents, saved returns and other whole-file saves of the
// system write through this routine.
#include <cerrno>
#include <initializer_list>
#include <string>
#include <string_view>

struct stat;

namespace vaxo {

enum class TReplaceFileResult {
  Ok,
  ReadOnly,  // the file exists and may not be written (no write permission)
  Failed,    // anything else: the folder, the disk, the name (see error)
};

struct TReplaceFileOutcome {
  TReplaceFileResult result = TReplaceFileResult::Ok;
  int error = 0;  // errno of the step that failed
  bool Ok() const { return result == TReplaceFileResult::Ok; }
};

// Writes `parts` one after the other as the new content of `fileName`. On
// any failure the old file (or its absence) is left as it was and no
// temporary file remains. A file made anew gets `newFileMode` less the
// umask: a document the permissions any new file gets, a file of the user's
// own settings 0600.
TReplaceFileOutcome ReplaceFileContents(const std::string& fileName,
                                        std::initializer_list<std::string_view> parts,
                                        unsigned newFileMode = 0666);

// A file is write-protected when it has no write permission at all (the
// read-only attribute; checked on the bits because the superuser may open
// anything) or when it cannot be opened for writing. `st` is its stat.
bool FileIsWriteProtected(const std::string& path, const struct stat& st);

// The file a name stands for: symbolic links followed to the file they point
// to, even when that file does not exist yet (a link to a return saved for
// the first time). A name that is no link is answered as it is.
std::string FileBehindLinks(const std::string& fileName);

// A new temporary file in `folder` for a whole-file save, created
// exclusively with `mode` (less the umask) and held under a write lock
// (an open-file-description lock) until it is closed, so that no cleaning
// takes it while it is written. Its name is short and the same whatever
// file it will replace. The descriptor, or -1 with errno; `name` is its path.
int CreateSaveTemporary(const std::string& folder, unsigned mode, std::string& name);

// Whether a file name in a folder is one of the temporaries that whole-file
// saves of this system write: its own prefix and suffix around a random part.
bool IsSaveTemporaryName(const std::string& name);

// A save cut off by a crash or a power cut leaves its temporary, which
// holds a whole document. Removes those of `folder` that are older than
// `minAgeSeconds` and that no process holds locked; a save that is still
// running is never touched. Answers how many were removed.
inline constexpr long kStaleSaveTemporarySeconds = 10 * 60;
int RemoveStaleSaveTemporaries(const std::string& folder,
                               long minAgeSeconds = kStaleSaveTemporarySeconds);

// How a save puts a file (`folder` false) and then the folder holding its new
// name (`folder` true) on the disk: fsync, unless a test counts the flushes.
// Answers the function it replaces; nullptr restores fsync.
using TFlushFunction = int (*)(int fd, bool folder);
TFlushFunction SetFlushFunctionForTests(TFlushFunction flush);

}  // namespace vaxo
