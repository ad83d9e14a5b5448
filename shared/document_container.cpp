/*
 * Reads and writes a container made of one header line, then blocks that each have a text header
 * line and a payload, then a 15-byte end marker holding the block count. For reading, Create or
 * CreateInMemory checks the end marker and the file header, which leaves the position at the first
 * block for LoadBlock to go on from. For writing, Clear starts an image in memory, AddBlock
 * appends to it, and Flush or the destructor replaces the file on disk. HasEndMarker tells the two
 * states apart: a stream opened for reading contains the marker, an image being built does not.
 * Update reads one container while it builds another.
 */
#include "shared/document_container.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "shared/codepage1250.h"
#include "shared/crc32.h"
#include "shared/exception.h"
#include "shared/file_replace.h"
#include "shared/utf8.h"

namespace vaxo {

namespace {

constexpr std::string_view kFileSignature = "\xFF\xFF\xFFK3V_";
constexpr std::string_view kBlockSignature = "\xFE\xFE\xFEK3V_";
// Six bytes are enough to tell what follows a block.
constexpr std::string_view kBlockMark = "\xFE\xFE\xFEK3V";
constexpr std::string_view kEndSignature = "\xFD\xFD\xFDK3V_";
// Seven bytes of kEndSignature and eight decimal digits; EndMarker and ReadBlockCount both depend
// on this sum.
constexpr std::size_t kEndMarkerSize = 15;
// Output is taken from zlib in steps of this size, which is also how far Inflate can run past its
// limit before it stops.
constexpr std::size_t kInflateChunk = 20000;
// The largest block the system's writers make (a form's data, a help
// archive, a note) is well under a megabyte inflated; a stream that claims
// more than this is refused at once, before it takes time and memory.
constexpr std::size_t kMaxInflatedBlock = std::size_t{kK3VMaxInflatedMB} << 20;
// Marks text as UTF-8 even in a block whose header says "Text"; LoadBlock and Update both look for
// it.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string VersionText(const THeaderVersion& v) {
  return std::to_string(v.A) + "." + std::to_string(v.B) + "." + std::to_string(v.C);
}

// Whole decimal numbers only: the writer never writes signs, blanks or hex.
bool ParseUnsigned(std::string_view text, std::uint64_t max, std::uint64_t& out) {
  // The largest 64-bit number has 20 digits, so longer input is refused before the loop. Leading
  // zeros are accepted, which the padded count in the end marker needs.
  if (text.empty() || text.size() > 20) return false;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    // Tests for overflow before multiplying. With max 65535 and value 6553, a digit of 5 passes
    // because (65535 - 5) / 10 is 6553, while a digit of 6 gives 6552 and is refused. The max must
    // be at least 9, or the subtraction would wrap.
    if (value > (max - digit) / 10) return false;
    value = value * 10 + digit;
  }
  out = value;
  return true;
}

// Reads three numbers ended by a dot, a dot and a blank, each at most 65535 to fit its field. For
// "1.2.3 " read from 0, end becomes 5, the index of the blank, from which the callers look for the
// identifier. On failure neither end nor v is changed.
bool ParseVersion(std::string_view text, std::size_t from, std::size_t& end, THeaderVersion& v) {
  std::uint16_t parts[3] = {};
  const char terminators[3] = {'.', '.', ' '};
  std::size_t pos = from;
  for (int i = 0; i < 3; ++i) {
    const std::size_t stop = text.find(terminators[i], pos);
    std::uint64_t value = 0;
    if (stop == std::string_view::npos ||
        !ParseUnsigned(text.substr(pos, stop - pos), 0xFFFF, value))
      return false;
    parts[i] = static_cast<std::uint16_t>(value);
    pos = stop + 1;
  }
  v = THeaderVersion{parts[0], parts[1], parts[2]};
  end = pos - 1;  // the blank after the version
  return true;
}

// Module-wide counters: identifiers of one module never repeat within a run.
std::atomic<std::uint64_t> g_fileIdCounter{0};
std::atomic<std::uint64_t> g_blockIdCounter{0};

// The hosting module, the moment and a running number: the program and the
// calculation library write into the same files and must not collide. The
// module part is shortened to seven digits to leave room in the 78-byte line.
std::string GenerateId(std::atomic<std::uint64_t>& counter) {
  // The address of this very function leads dladdr to the module that contains it, so a library
  // and its host program get different bases. If the lookup fails, the module part is simply 0.
  Dl_info info{};
  std::uintptr_t base = 0;
  if (dladdr(reinterpret_cast<void*>(&GenerateId), &info) != 0)
    base = reinterpret_cast<std::uintptr_t>(info.dli_fbase);
  const std::uint64_t module = (base >> 12) % 10000000u;
  // Day count since 1899-12-30 in units of 1e-10 day: microseconds * 25 / 216.
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  // 25569 is the number of days from 1899-12-30 to 1970-01-01, where the system clock's count
  // starts.
  const std::int64_t since1899 = us + std::int64_t{25569} * 86400 * 1000000;
  // Whole groups of 216 are converted first and the remainder separately, which keeps the products
  // small and loses nothing but the final fraction. One day is 86400000000 microseconds: 400000000
  // groups times 25 give 10000000000 units.
  const std::int64_t stamp = since1899 / 216 * 25 + since1899 % 216 * 25 / 216;
  // The atomic increment gives concurrent callers different numbers. The result consists of digits
  // alone, so it passes IdentifierFits.
  return std::to_string(module) + std::to_string(stamp) + std::to_string(++counter);
}

// Adds a counter to the bytes, starting at the seed and growing by one per byte, all modulo 256;
// reverse subtracts the same sequence. With seed 255 the byte 0x02 becomes 0x01, and the next byte
// stays as it is because the counter has wrapped to 0. Reader and writer must use the same seed.
void Scramble(std::string& bytes, std::uint8_t seed, bool reverse) {
  std::uint8_t counter = seed;
  for (char& c : bytes) {
    const auto b = static_cast<std::uint8_t>(c);
    c = static_cast<char>(reverse ? static_cast<std::uint8_t>(b - counter)
                                  : static_cast<std::uint8_t>(b + counter));
    ++counter;
  }
}

std::string Deflate(std::string_view data) {
  // compressBound gives the worst case, so the buffer cannot be too small. compress2 then
  // overwrites size with the real length, to which the string is cut.
  uLongf size = compressBound(static_cast<uLong>(data.size()));
  std::string out(size, '\0');
  const int rc = compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                           reinterpret_cast<const Bytef*>(data.data()),
                           static_cast<uLong>(data.size()), Z_BEST_COMPRESSION);
  if (rc != Z_OK) throw Exception("Nie udało się skompresować bloku danych.");
  out.resize(size);
  return out;
}

// 0, or the error of a broken stream, a stream cut short, bytes after its
// end (kK3VErrData) or a stream that inflates beyond the limit
// (kK3VErrBlockTooLarge).
std::int32_t Inflate(std::string_view in, std::string& out, std::size_t limit = kMaxInflatedBlock) {
  out.clear();
  if (in.size() > UINT32_MAX) return kK3VErrBlockTooLarge;  // more than zlib takes in one go
  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) return kK3VErrData;
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  zs.avail_in = static_cast<uInt>(in.size());
  char chunk[kInflateChunk];
  int rc = Z_OK;
  while (true) {
    zs.next_out = reinterpret_cast<Bytef*>(chunk);
    zs.avail_out = sizeof(chunk);
    rc = inflate(&zs, Z_NO_FLUSH);
    // Appended before rc is examined, because the call that reports Z_STREAM_END may also deliver
    // the last bytes. A stream cut short ends the loop too: with no input left, inflate returns an
    // error code instead of Z_OK.
    out.append(chunk, sizeof(chunk) - zs.avail_out);
    if (rc != Z_OK || out.size() > limit) break;
  }
  const bool tooLarge = out.size() > limit;
  // Input left over after the end of the stream counts as damage, since the stored size must match
  // the stream exactly.
  const bool ok = rc == Z_STREAM_END && zs.avail_in == 0 && !tooLarge;
  inflateEnd(&zs);
  if (ok) return 0;
  out.clear();
  return tooLarge ? kK3VErrBlockTooLarge : kK3VErrData;
}

// Ill-formed sequences of a UTF-8 block become U+FFFD, so that nothing
// downstream (XML, display) meets bytes that are not text.
std::string SanitizeUtf8(std::string_view text) {
  if (IsValidUtf8(text)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  // A bad sequence is replaced and skipped by the length DecodeUtf8 reports for it, so the loop
  // depends on that length being at least one.
  for (std::size_t pos = 0; pos < text.size();) {
    const Utf8Char ch = DecodeUtf8(text, pos);
    if (ch.valid)
      out.append(text.substr(pos, ch.length));
    else
      AppendUtf8(out, kReplacementChar);
    pos += ch.length;
  }
  return out;
}

// An identifier goes into a header line between blanks, in code page 1250.
bool IdentifierFits(const std::string& id) {
  if (id.empty() || !IsCp1250Representable(id)) return false;
  // A blank or line feed inside an identifier would shift the fields that the readers find by
  // searching for blanks. The cast matters: where char is signed, the bytes of non-ASCII letters
  // would be negative and wrongly count as control characters.
  return std::none_of(id.begin(), id.end(),
                      [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
}

// --- Writing a file so that the previous one survives any failure ----------

struct WriteResult {
  std::int32_t err = 0;  // 0, kK3VErrWrite or kK3VErrReadOnly
};

// Translates the outcome of ReplaceFileContents into this container's error codes. Body and tail
// are passed as two pieces, so the end marker follows the image without being added to it, and the
// image stays open for more blocks.
WriteResult WriteFileReplacing(const std::string& fileName, std::string_view body,
                               std::string_view tail) {
  switch (ReplaceFileContents(fileName, {body, tail}).result) {
    case TReplaceFileResult::Ok:
      return {};
    case TReplaceFileResult::ReadOnly:
      return {kK3VErrReadOnly};
    case TReplaceFileResult::Failed:
      break;
  }
  return {kK3VErrWrite};
}

}  // namespace

// --- Streams ---------------------------------------------------------------

class TK3VFile::Stream {
 public:
  virtual ~Stream() = default;
  virtual std::int64_t Size() const = 0;
  // Up to `n` bytes at `offset`; false on a read error.
  virtual bool ReadAt(std::int64_t offset, std::size_t n, std::string& out) const = 0;
  // The container's reading position. ReadAt takes its own offset and leaves this alone; the
  // methods of TK3VFile move it.
  std::int64_t position = 0;
};

// Owns the descriptor and closes it. The size is the one measured at opening, so bytes added to
// the file later are not seen.
class TK3VFile::FileStream final : public TK3VFile::Stream {
 public:
  FileStream(int fd, std::int64_t size) : fd_(fd), size_(size) {}
  ~FileStream() override { ::close(fd_); }
  std::int64_t Size() const override { return size_; }
  bool ReadAt(std::int64_t offset, std::size_t n, std::string& out) const override {
    out.clear();
    // Reading beyond the end is not an error but yields nothing. Callers that need an exact length
    // must check what they got.
    if (offset < 0 || offset >= size_) return true;
    n = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(n), size_ - offset));
    out.resize(n);
    std::size_t got = 0;
    while (got < n) {
      const ssize_t r =
          ::pread(fd_, out.data() + got, n - got, offset + static_cast<std::int64_t>(got));
      // A signal may interrupt the call before any byte is read; the same range is then asked for
      // again.
      if (r < 0 && errno == EINTR) continue;
      if (r < 0) return false;
      if (r == 0) break;  // the file shrank under us
      got += static_cast<std::size_t>(r);
    }
    out.resize(got);
    return true;
  }

 private:
  int fd_;
  std::int64_t size_;
};

// Holds the whole image. Size follows data, so blocks appended by AddBlock can be read back at
// once.
class TK3VFile::MemoryStream final : public TK3VFile::Stream {
 public:
  MemoryStream() = default;
  explicit MemoryStream(std::string data) : data(std::move(data)) {}
  std::int64_t Size() const override { return static_cast<std::int64_t>(data.size()); }
  bool ReadAt(std::int64_t offset, std::size_t n, std::string& out) const override {
    out.clear();
    if (offset >= 0 && offset < Size()) out = data.substr(static_cast<std::size_t>(offset), n);
    return true;
  }
  std::string data;
};

// --- Creation --------------------------------------------------------------

TK3VFile::TK3VFile(const TK3VSettings& settings)
    : UncaughtAtCreation(std::uncaught_exceptions()), FSettings(settings) {}

// With toSave the old file is not read and stays untouched until a flush. Without it, a missing
// file gives a container with no stream, for which Eof is true at once and LoadBlock raises.
std::unique_ptr<TK3VFile> TK3VFile::Create(const std::string& fileName, bool toSave,
                                           const TK3VSettings& settings) {
  std::unique_ptr<TK3VFile> f(new TK3VFile(settings));
  f->FFileName = fileName;
  f->ToSave = toSave;
  struct stat st {};
  const bool exists = ::stat(fileName.c_str(), &st) == 0;
  if (toSave) {
    f->NoSaveFlag = false;
    // Write protection is only recorded here; Update tests the flag early, and a flush reports the
    // failure itself.
    if (exists) f->FFileReadOnly = !S_ISREG(st.st_mode) || FileIsWriteProtected(fileName, st);
    f->Clear();
    return f;
  }
  if (!exists) {
    // errno still belongs to the stat call above, so no other system call may come between them.
    if (errno == ENOENT || errno == ENOTDIR) return f;  // an empty container
    f->Raise(kK3VErrRead);
  }
  // The file is only read through this descriptor; asking for write access shows whether it could
  // be written. If that is refused, a second attempt opens it for reading and the container is
  // marked read-only.
  int fd = ::open(fileName.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    f->FFileReadOnly = true;
  }
  if (fd < 0) f->Raise(kK3VErrRead);
  // Checks the descriptor rather than the name, which may point to something else since the first
  // stat. No FileStream owns the descriptor yet, so it is closed by hand.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    f->Raise(kK3VErrRead);
  }
  // A privileged user can open a file for writing even when all its write bits are off; the bits
  // still mark it as read-only.
  if ((st.st_mode & 0222) == 0) f->FFileReadOnly = true;
  f->MainStream = std::make_unique<FileStream>(fd, static_cast<std::int64_t>(st.st_size));
  f->HasEndMarker = true;
  // The end comes first, so a file cut short is reported as such. ReadFileHeader then leaves the
  // position at the first block.
  f->ReadBlockCount();
  f->ReadFileHeader();
  return f;
}

// The image is copied, so the caller's buffer is not needed afterwards. MemoryContainer keeps
// ShouldFlush false, so nothing is written to disk by Flush or the destructor.
std::unique_ptr<TK3VFile> TK3VFile::CreateInMemory(std::string_view image, bool toSave,
                                                   const TK3VSettings& settings) {
  std::unique_ptr<TK3VFile> f(new TK3VFile(settings));
  f->MemoryContainer = true;
  f->ToSave = toSave;
  if (toSave) {
    f->Clear();
    return f;
  }
  f->MainStream = std::make_unique<MemoryStream>(std::string(image));
  f->HasEndMarker = true;
  f->ReadBlockCount();
  f->ReadFileHeader();
  return f;
}

std::unique_ptr<TK3VFile> TK3VFile::CreateInMemory(const TK3VSettings& settings) {
  return CreateInMemory(std::string_view(), true, settings);
}

// The exception count is compared with the one at creation, not with zero, so a container created
// and finished while another exception is already unwinding still gets written.
TK3VFile::~TK3VFile() {
  // While an exception unwinds, the image is incomplete: the file on disk
  // must stay as it was.
  if (!Dirty || !ShouldFlush() || std::uncaught_exceptions() > UncaughtAtCreation) return;
  try {
    Flush();
  } catch (...) {
    // Nothing can be reported from here; `Flush` is the way to learn it.
  }
}

// The last two conditions also guarantee that MainStream is a MemoryStream, on which the cast in
// Flush relies.
bool TK3VFile::ShouldFlush() const {
  return ToSave && !NoSaveFlag && !MemoryContainer && !FFileName.empty() && MainStream &&
         !HasEndMarker;
}

// Writes even when nothing has changed since the last time, and does nothing for containers that
// have no file to write. Dirty is cleared only after success, so the destructor may still try
// again later.
void TK3VFile::Flush() {
  if (!ShouldFlush()) return;
  const auto& image = static_cast<const MemoryStream&>(*MainStream).data;
  const WriteResult result = WriteFileReplacing(FFileName, image, EndMarker());
  if (result.err == kK3VErrReadOnly) FFileReadOnly = true;
  if (result.err != 0) Raise(result.err);
  Dirty = false;
}

// --- Errors ----------------------------------------------------------------

std::string TK3VFile::ErrMessage(std::int32_t err) const {
  // A container in memory has no file name to show, so a missing end marker is blamed on the
  // document instead.
  const std::string name = (MemoryContainer && err == kK3VErrEnd) ? "Dokumentu" : FFileName;
  switch (err) {
    case kK3VErrHeader:
      return "Nieznany lub uszkodzony nagłówek pliku \"" + name + "\" .";
    case kK3VErrFormat:
      return "Plik: \"" + name + "\" ma nieznany format.";
    case kK3VErrEnd:
      return "Uszkodzony plik " + name + " - brak poprawnego zakończenia pliku !";
    case kK3VErrBlockHeader:
      return "Nieznany lub uszkodzony nagłówek danych w pliku \"" + name + "\" .";
    case kK3VErrBlockFormat:
      return "Nieznany format danych - uszkodzony plik \"" + name + "\" ?";
    case kK3VErrNewerVersion:
      return "Plik \"" + name +
             "\" został zapisany nowszą wersją programu i może być odczytany tylko tamtą lub "
             "nowszą wersją !";
    case kK3VErrRead:
      return "Nie można odczytać pliku \"" + name + "\" .";
    case kK3VErrWrite:
      return "Nie udało się zapisać pliku \"" + name +
             "\" - poprzednia zawartość pliku pozostała bez zmian !";
    case kK3VErrReadOnly:
      return "Plik \"" + name + "\" jest zabezpieczony przed zapisem - dane nie zostały zapisane !";
    case kK3VErrFileTooLarge:
      return "Dane w pliku \"" + name + "\" po rozpakowaniu przekraczają " +
             std::to_string(FSettings.MaxFileMB) +
             " MB - program nie zapisuje tak dużych plików, plik nie zostanie wczytany !";
    case kK3VErrBlockTooLarge:
      return "Blok danych w pliku \"" + name + "\" po rozpakowaniu przekracza " +
             std::to_string(kK3VMaxInflatedMB) +
             " MB - program nie zapisuje tak dużych bloków, plik jest uszkodzony !";
    default:
      return "Dane w pliku \"" + name + "\" są uszkodzone !";
  }
}

void TK3VFile::Raise(std::int32_t err) const { RaiseWith(err, ErrMessage(err)); }

// The code is stored before the throw, so a handler can tell the errors apart without reading the
// message.
void TK3VFile::RaiseWith(std::int32_t err, const std::string& message) const {
  FErr = err;
  throw Exception(message);
}

// --- Reading ---------------------------------------------------------------

std::string TK3VFile::ReadAt(std::int64_t offset, std::int64_t n) const {
  // A count of zero or less gives an empty string without touching the stream. The result may be
  // shorter than n near the end; only a failed read raises.
  std::string out;
  if (n > 0 && !MainStream->ReadAt(offset, static_cast<std::size_t>(n), out)) Raise(kK3VErrRead);
  return out;
}

// The offset just behind the last payload: 985 for a 1000-byte file with its marker, 1000 for an
// image of that size still being built.
std::int64_t TK3VFile::DataEnd() const {
  const std::int64_t size = MainStream->Size();
  return HasEndMarker ? std::max<std::int64_t>(0, size - static_cast<std::int64_t>(kEndMarkerSize))
                      : size;
}

void TK3VFile::ReadBlockCount() {
  const std::int64_t size = MainStream->Size();
  if (size < static_cast<std::int64_t>(kEndMarkerSize)) Raise(kK3VErrEnd);
  const std::string marker =
      ReadAt(size - static_cast<std::int64_t>(kEndMarkerSize), kEndMarkerSize);
  std::uint64_t count = 0;
  // The whole marker is checked, not only its digits: a file cut short
  // must not pass because its last bytes happen to be digits.
  if (marker.size() != kEndMarkerSize ||
      marker.compare(0, kEndSignature.size(), kEndSignature) != 0 ||
      marker.size() - kEndSignature.size() != 8 ||
      !ParseUnsigned(std::string_view(marker).substr(kEndSignature.size()), 99999999, count))
    Raise(kK3VErrEnd);
  // Eight digits at most, so the value fits a signed 32-bit number.
  FBlockCount = static_cast<std::int32_t>(count);
}

// Also serves First, which uses it to return to the first block. A wrong signature raises
// kK3VErrFormat, while a fault later in the line raises kK3VErrHeader.
void TK3VFile::ReadFileHeader() {
  std::string text = ReadAt(0, kK3VFileHeaderWindow);
  // The window may reach into block data. Cutting it at the first zero byte keeps a line feed
  // beyond that point from passing as the end of the header.
  if (const auto zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
  if (text.compare(0, kFileSignature.size(), kFileSignature) != 0) Raise(kK3VErrFormat);
  const std::size_t lf = text.find('\n');
  if (lf == std::string::npos) Raise(kK3VErrHeader);
  const std::string_view line = std::string_view(text).substr(0, lf);
  THeaderVersion version;
  std::size_t afterVersion = 0;
  if (line.substr(kFileSignature.size(), 2) != "V_" ||
      !ParseVersion(line, kFileSignature.size() + 2, afterVersion, version))
    Raise(kK3VErrHeader);
  // The identifier's closing blank ends the line.
  const std::size_t second = line.find(' ', afterVersion + 1);
  if (second == std::string_view::npos || second + 1 != line.size()) Raise(kK3VErrHeader);
  FIdFile = Cp1250ToUtf8(line.substr(afterVersion + 1, second - afterVersion - 1));
  FileHeaderLine = Cp1250ToUtf8(line);
  MainStream->position = static_cast<std::int64_t>(lf + 1);
}

// The window may already contain payload, but the first line feed ends the header because
// identifiers cannot contain one. The position moves just past it, to the first payload byte, and
// stays put if no line feed is found.
std::string TK3VFile::ReadHeaderLine() {
  const std::string window = ReadAt(MainStream->position, kK3VMaxBlockHeaderLine);
  const std::size_t lf = window.find('\n');
  if (lf == std::string::npos) Raise(kK3VErrBlockFormat);
  MainStream->position += static_cast<std::int64_t>(lf + 1);
  return window.substr(0, lf + 1);
}

// Fills infoBlock once the whole line has proved valid; until then the caller's copy is unchanged.
// After the signature, "BinZC_V_1.2.3 77 100 200 " gives a binary, compressed and scrambled block
// with identifier 77, 100 stored bytes and CRC 200.
void TK3VFile::GetInfoBlock(std::string_view blockHeader, TInfoBlock& infoBlock) {
  std::string_view line = blockHeader;
  if (line.compare(0, kBlockSignature.size(), kBlockSignature) != 0) Raise(kK3VErrBlockFormat);
  const std::size_t typeStart = kBlockSignature.size();
  const std::size_t typeEnd = line.find('_', typeStart);
  if (typeEnd == std::string_view::npos || line.substr(typeEnd + 1, 2) != "V_")
    Raise(kK3VErrBlockHeader);
  TInfoBlock info;
  std::size_t first = 0;
  if (!ParseVersion(line, typeEnd + 3, first, info.Version)) Raise(kK3VErrBlockHeader);
  // Tested before the type is looked at, so a type that only newer versions know is reported as a
  // newer version and not as damage.
  if (info.Version.AB() > kK3VBlockVersion.AB()) Raise(kK3VErrNewerVersion);

  const std::string_view type = line.substr(typeStart, typeEnd - typeStart);
  std::size_t flagsFrom = 0;
  if (type.starts_with("Text")) {
    info.IsText = true;
    flagsFrom = 4;
  } else if (type.starts_with("UTF8")) {
    info.IsText = info.IsUTF8 = true;
    flagsFrom = 4;
  } else if (type.starts_with("Bin")) {
    info.IsBin = true;
    flagsFrom = 3;
  } else {
    Raise(kK3VErrBlockHeader);
  }
  // The order of the letters does not matter, and letters other than C and Z are ignored.
  for (char c : type.substr(flagsFrom)) {
    if (c == 'C') info.isCrypt = true;
    if (c == 'Z') info.isCompress = true;
  }

  const std::size_t second = line.find(' ', first + 1);
  // A failed search is passed along instead of continued, because npos + 1 wraps to 0 and would
  // start again at the beginning of the line.
  const std::size_t third = second == std::string_view::npos ? second : line.find(' ', second + 1);
  const std::size_t fourth = third == std::string_view::npos ? third : line.find(' ', third + 1);
  if (fourth == std::string_view::npos) Raise(kK3VErrBlockHeader);
  std::uint64_t size = 0, crc = 0;
  // The size is kept in a signed field, hence the limit of INT64_MAX.
  if (!ParseUnsigned(line.substr(second + 1, third - second - 1), INT64_MAX, size) ||
      !ParseUnsigned(line.substr(third + 1, fourth - third - 1), 0xFFFFFFFFu, crc))
    Raise(kK3VErrBlockHeader);
  info.idBlock = Cp1250ToUtf8(line.substr(first + 1, second - first - 1));
  info.blockSize = static_cast<std::int64_t>(size);
  info.blockCRC = static_cast<std::uint32_t>(crc);
  infoBlock = std::move(info);  // the password is never read back
  // Clears the damage noted for an earlier block; LoadBlock sets the code again if this one is
  // damaged.
  FErr = 0;
}

// Returns the offset of the first mark, or `to` if there is none. Neighbouring reads overlap by
// five bytes, one less than the mark: a mark starting at 65535 has one byte in the first chunk,
// but the read of 65541 bytes contains it whole.
std::int64_t TK3VFile::FindBlockMark(std::int64_t from, std::int64_t to) const {
  constexpr std::int64_t kChunk = 1 << 16;
  const auto overlap = static_cast<std::int64_t>(kBlockMark.size() - 1);
  for (std::int64_t at = from; at < to; at += kChunk) {
    const std::string part = ReadAt(at, std::min(kChunk + overlap, to - at));
    const std::size_t hit = part.find(kBlockMark);
    if (hit != std::string::npos) return at + static_cast<std::int64_t>(hit);
  }
  return to;
}

// Near the end ReadAt returns fewer bytes, which compare unequal, so no length check is needed.
bool TK3VFile::BlockFollows(std::int64_t at) const {
  return ReadAt(at, static_cast<std::int64_t>(kBlockMark.size())) == kBlockMark;
}

// Damage is reported in two ways. Where data can still be returned, FErr is set to kK3VErrData and
// the caller must check it; where it cannot, an exception is raised. On return the position is at
// the next block.
std::string TK3VFile::LoadBlock(std::string& data) {
  data.clear();
  if (!MainStream) Raise(kK3VErrBlockFormat);
  GetInfoBlock(ReadHeaderLine(), Info);
  const std::int64_t start = MainStream->position;
  const std::int64_t end = DataEnd();
  const std::int64_t available = std::max<std::int64_t>(0, end - start);

  if (Info.isCompress || Info.isCrypt) {
    // Coded bytes cannot be repaired: they must be whole and exactly sized.
    if (Info.blockSize > available) Raise(kK3VErrData);
    std::string stored = ReadAt(start, Info.blockSize);
    MainStream->position = start + Info.blockSize;
    // The CRC covers the bytes as stored, so it is checked before decoding. A mismatch is only
    // noted, but a good CRC followed by something other than a block means the layout is broken,
    // which raises.
    if (TCRC32::Of(stored) != Info.blockCRC)
      FErr = kK3VErrData;
    else if (MainStream->position < end && !BlockFollows(MainStream->position))
      Raise(kK3VErrData);
    // Undoes the steps of AddBlock in reverse: it compresses first and scrambles second, so
    // unscrambling has to come before inflating.
    if (Info.isCrypt) Scramble(stored, FSettings.ScrambleSeed, true);
    if (!Info.isCompress) {
      data = std::move(stored);
    } else {
      // The block may use up to the general limit or what remains of the file's budget, whichever
      // is less. If the budget was the tighter one, an overrun is reported against the file and
      // not the block.
      const std::size_t limit = std::min<std::uint64_t>(kMaxInflatedBlock, BudgetLeft(start));
      if (const std::int32_t err = Inflate(stored, data, limit); err != 0)
        Raise(err == kK3VErrBlockTooLarge && limit < kMaxInflatedBlock ? kK3VErrFileTooLarge : err);
    }
  } else {
    // The size word may claim more than the file holds; what is there is read, and the CRC then
    // shows the damage.
    std::string stored = ReadAt(start, std::min(Info.blockSize, available));
    MainStream->position = start + static_cast<std::int64_t>(stored.size());
    if (TCRC32::Of(stored) != Info.blockCRC) FErr = kK3VErrData;
    const std::int64_t after = MainStream->position;
    const bool blockFollows = after < end && BlockFollows(after);
    // Binary data gives no means of finding its true end, so a wrong size cannot be worked around
    // as it is for text.
    if (!blockFollows && after < end && Info.IsBin) Raise(kK3VErrData);
    if (!blockFollows && !Info.IsBin) {
      // A text block whose size word is wrong is read up to the next block
      // signature, whether the word claimed too few bytes or too many.
      std::int64_t next = after;
      if (after < end) {
        FErr = kK3VErrData;
        // Searches from the start of the payload, since the true end may lie on either side of the
        // claimed one. For ten real bytes, a claim of 4 stops too early and a claim of 14 lands
        // inside the next header; both lead to start + 10. With no further mark, the text runs to
        // the end of the data.
        next = FindBlockMark(start, end);
      } else if (const std::size_t cut = stored.find(kBlockMark); cut != std::string::npos) {
        // The claim reached the end of the data, so the following blocks were read as part of this
        // text; it is cut at the first mark among them.
        next = start + static_cast<std::int64_t>(cut);
      }
      if (next != after) {
        stored = ReadAt(start, next - start);
        MainStream->position = next;
      }
    }
    data = std::move(stored);
  }
  // Inflated blocks were already held to the budget; this catches the ones stored uncompressed.
  if (data.size() > BudgetLeft(start)) {
    data.clear();
    Raise(kK3VErrFileTooLarge);
  }
  // A block counts towards the budget the first time it is read. Going back with First or
  // SetPosition and reading it again adds nothing.
  if (start >= FCountedUpTo) {
    FDecodedBytes += data.size();
    FCountedUpTo = MainStream->position;
  }
  // After the last block the container is at its end.
  if (MainStream->position >= end) MainStream->position = MainStream->Size();
  return Info.idBlock;
}

// For a binary block the strings are left as they were, yet the block has been read and the
// position has moved on; the caller can tell by Info.IsBin.
std::string TK3VFile::LoadBlock(TStringList& strings) {
  std::string data;
  std::string id = LoadBlock(data);
  if (Info.IsBin) return id;
  std::string text;
  // A byte order mark outweighs the header: such a "Text" block is decoded as UTF-8 and Info is
  // corrected to say so. The mark is removed so that it does not end up in the first line.
  if (Info.IsUTF8 || std::string_view(data).starts_with(kUtf8Bom)) {
    Info.IsUTF8 = true;
    std::string_view body(data);
    if (body.starts_with(kUtf8Bom)) body.remove_prefix(kUtf8Bom.size());
    text = SanitizeUtf8(body);
  } else {
    text = Cp1250ToUtf8(data);
  }
  strings.SetText(text);
  return id;
}

// How many more decoded bytes the file may yield. A MaxFileMB of 0 means no limit, and blocks
// already counted are not limited again. With 100 MB, or 104857600 bytes, and 104000000 decoded,
// 857600 remain.
std::uint64_t TK3VFile::BudgetLeft(std::int64_t blockStart) const {
  if (FSettings.MaxFileMB == 0 || blockStart < FCountedUpTo) return UINT64_MAX;
  const std::uint64_t budget = std::uint64_t{FSettings.MaxFileMB} << 20;
  return budget > FDecodedBytes ? budget - FDecodedBytes : 0;
}

void TK3VFile::First() {
  if (!MainStream) return;
  ReadFileHeader();
}

bool TK3VFile::Eof() const { return !MainStream || MainStream->position >= MainStream->Size(); }

std::int64_t TK3VFile::Position() const { return MainStream ? MainStream->position : -1; }

// Negative values become 0, but there is no upper check; a position past the end makes Eof true.
// LoadBlock expects the position to be at the start of a block header.
void TK3VFile::SetPosition(std::int64_t position) {
  if (MainStream) MainStream->position = std::max<std::int64_t>(0, position);
}

// --- Writing ---------------------------------------------------------------

const std::string& TK3VFile::IdFile() {
  // Generated on first use and then kept, so the header and later callers see the same identifier.
  if (FIdFile.empty()) FIdFile = GenerateId(g_fileIdCounter);
  return FIdFile;
}

std::string TK3VFile::EndMarker() const {
  char digits[16];
  // Padding to eight digits keeps the marker at its fixed length: three blocks give 00000003.
  // AddBlock refuses to let the count outgrow this.
  std::snprintf(digits, sizeof(digits), "%08d", static_cast<int>(FBlockCount));
  return std::string(kEndSignature) + digits;
}

// A stream that ends with the marker is refused, since appended blocks would land behind it.
// Without the marker the stream is the MemoryStream made by Clear or taken over by Update, which
// the cast relies on.
TK3VFile::MemoryStream& TK3VFile::AppendableImage() {
  if (!MainStream || HasEndMarker)
    throw Exception("Do pliku \"" + FFileName +
                    "\" otwartego do odczytu nie można dopisywać danych.");
  return static_cast<MemoryStream&>(*MainStream);
}

void TK3VFile::Clear() {
  const std::string& id = IdFile();
  // Both checks come before any member of the image is replaced, so a bad identifier leaves the
  // previous contents in place.
  if (!IdentifierFits(id))
    RaiseWith(kK3VErrBlockId, "Nieprawidłowy identyfikator pliku \"" + id + "\".");
  std::string header = std::string(kFileSignature) + "V_" + VersionText(kK3VFileVersion) + " " +
                       Utf8ToCp1250(id) + " \n";
  // ReadFileHeader looks for the line feed inside this window, so a longer line could not be read
  // back.
  if (header.size() > kK3VFileHeaderWindow)
    RaiseWith(kK3VErrBlockId, "Nieprawidłowy identyfikator pliku \"" + id + "\".");
  FileHeaderLine = Cp1250ToUtf8(std::string_view(header).substr(0, header.size() - 1));
  auto image = std::make_unique<MemoryStream>(std::move(header));
  image->position = image->Size();
  MainStream = std::move(image);
  // The marker is not kept in the image; Flush and Image add it when the bytes leave.
  HasEndMarker = false;
  FBlockCount = 0;
  Dirty = true;
}

// Appends one block to the image in memory and returns its identifier, generated if defId is
// empty. Data that is not binary is labelled UTF8 without conversion, so the caller must pass
// UTF-8.
std::string TK3VFile::AddBlock(std::string_view data, bool compress, const std::string& passwd,
                               bool binary, const std::string& defId) {
  MemoryStream& image = AppendableImage();
  if (FBlockCount >= 99999999)
    throw Exception("Za dużo bloków danych w pliku \"" + FFileName + "\".");
  const std::string id = defId.empty() ? GenerateId(g_blockIdCounter) : defId;
  std::string type = binary ? "Bin" : "UTF8";
  std::string stored(data);
  if (compress) {
    // Compression has to come before scrambling, the order LoadBlock undoes. The letters added to
    // the type tell it which steps to undo.
    stored = Deflate(stored);
    type += "Z";
  }
  if (!passwd.empty()) {
    Scramble(stored, FSettings.ScrambleSeed, false);
    type += "C";
  }
  // Taken over the final stored bytes, as LoadBlock checks it before decoding; the size in the
  // header likewise counts stored bytes.
  const std::uint32_t crc = TCRC32::Of(stored);
  const std::string header = std::string(kBlockSignature) + type + "_V_" +
                             VersionText(kK3VBlockVersion) + " " + Utf8ToCp1250(id) + " " +
                             std::to_string(stored.size()) + " " + std::to_string(crc) + " \n";
  // A line that a reader cannot find again would lose the block and every
  // block after it: refuse it before anything is written.
  if (!IdentifierFits(id) || header.size() > kK3VMaxBlockHeaderLine)
    RaiseWith(kK3VErrBlockId, "Nieprawidłowy identyfikator bloku danych \"" + id +
                                  "\" - blok nie został zapisany.");
  image.data += header;
  image.data += stored;
  image.position = image.Size();
  ++FBlockCount;
  // Info now describes the new block just as it would after loading it.
  Info = TInfoBlock{};
  Info.Version = kK3VBlockVersion;
  Info.isCompress = compress;
  Info.isCrypt = !passwd.empty();
  Info.IsBin = binary;
  Info.IsText = Info.IsUTF8 = !binary;
  Info.Passwd = passwd;
  Info.idBlock = id;
  Info.blockSize = static_cast<std::int64_t>(stored.size());
  Info.blockCRC = crc;
  Dirty = true;
  return id;
}

std::string TK3VFile::AddBlock(const TStringList& strings, bool compress, const std::string& passwd,
                               bool binary, const std::string& defId) {
  return AddBlock(K3VTextOfLines(strings), compress, passwd, binary, defId);
}

// Gives the complete bytes of a file, ready for CreateInMemory to read: the marker is added if the
// stream does not contain it yet.
std::string TK3VFile::Image() const {
  std::string bytes;
  if (!MainStream) return bytes;
  bytes = ReadAt(0, MainStream->Size());
  if (!HasEndMarker) bytes += EndMarker();
  return bytes;
}

// Rewrites the container block by block, letting FOnGetBlock decide about each. In place, the new
// version grows in memory while the old one is still being read; under another name it goes to a
// second container that is flushed at the end.
void TK3VFile::Update(const std::string& newName, bool defCompress, TK3VDefaultMode defaultMode) {
  const bool inPlace = newName == FFileName;
  std::unique_ptr<TK3VFile> target =
      inPlace ? CreateInMemory(FSettings) : Create(newName, true, FSettings);
  // The target already has a header with an identifier of its own. Clear builds the header again,
  // so the source's identifier has to be set before it.
  target->SetIdFile(IdFile());
  target->Clear();
  // Stops before any block is decoded if the target cannot be written.
  if (!inPlace && target->FileReadOnly()) target->Raise(kK3VErrReadOnly);

  // Every block is decoded and written anew with a fresh CRC, so a damaged
  // block would come out looking sound: it stops the rewrite instead.
  auto loadSound = [this](std::string& data) {
    LoadBlock(data);
    if (FErr != 0) Raise(FErr);
    // Old code page text is converted here, because AddBlock labels whatever is not binary as
    // UTF8.
    if (Info.IsText && !Info.IsUTF8 && !std::string_view(data).starts_with(kUtf8Bom))
      data = std::string(kUtf8Bom) + Cp1250ToUtf8(data);  // only "UTF8" is written
  };
  auto addFrom = [&target](const std::string& stream, const TStringList& strings, bool compress,
                           bool binary, const std::string& id) {
    // A non-empty stream takes precedence over the strings. False means the callback supplied
    // nothing to write.
    if (!stream.empty())
      target->AddBlock(stream, compress, {}, binary, id);
    else if (strings.Count() > 0)
      target->AddBlock(strings, compress, {}, binary, id);
    else
      return false;
    return true;
  };

  First();
  while (!Eof()) {
    const std::int64_t at = MainStream->position;
    TInfoBlock current;
    GetInfoBlock(ReadHeaderLine(), current);
    // The header was read just to ask about the block. Stepping back lets loadSound read it whole,
    // and after an insert lets the loop ask about it again.
    MainStream->position = at;
    std::string stream;
    TStringList strings;
    bool binary = defaultMode == TK3VDefaultMode::dm_Bin;
    TK3VAction action = TK3VAction::a3v_Copy;
    // Without a callback every block is copied. The callback receives this container and must
    // leave its position alone, as loadSound reads from there.
    if (FOnGetBlock) FOnGetBlock(*this, current.idBlock, stream, strings, binary, action);
    std::string data;
    switch (action) {
      case TK3VAction::a3v_Copy:
        loadSound(data);
        target->AddBlock(data, Info.isCompress, {}, Info.IsBin, Info.idBlock);
        break;
      case TK3VAction::a3v_Update:
        // The old contents are not used, but loading them moves past the block and stops the
        // rewrite if it is damaged. If the callback supplied nothing, the block is dropped.
        loadSound(data);
        addFrom(stream, strings, current.isCompress, binary, current.idBlock);
        break;
      case TK3VAction::a3v_Insert:
        // The current block is asked about again; an insert of nothing would
        // ask forever, so it copies the block instead.
        if (!addFrom(stream, strings, current.isCompress, binary, {})) {
          loadSound(data);
          target->AddBlock(data, Info.isCompress, {}, Info.IsBin, Info.idBlock);
        }
        break;
      case TK3VAction::a3v_Delete:
        // Loaded for the same reasons: to move on to the next block and to notice damage.
        loadSound(data);
        break;
    }
  }
  // After the last block the callback is asked with an empty identifier for blocks to append. A
  // callback that changes nothing ends the loop, because the preset insert then has no data.
  while (FOnGetBlock) {
    std::string stream;
    TStringList strings;
    bool binary = defaultMode == TK3VDefaultMode::dm_Bin;
    TK3VAction action = TK3VAction::a3v_Insert;
    FOnGetBlock(*this, {}, stream, strings, binary, action);
    if (action != TK3VAction::a3v_Copy && action != TK3VAction::a3v_Insert) break;
    if (!addFrom(stream, strings, defCompress, binary, {})) break;
  }

  if (!inPlace) {
    // Called here and not left to the destructor, which would swallow a write error.
    target->Flush();
    return;
  }
  auto& rewritten = static_cast<MemoryStream&>(*target->MainStream);
  if (!FFileName.empty()) {
    // The target is a memory container whose own Flush does nothing, so its image is written from
    // here. If that fails, the exception leaves this container with its old stream.
    const WriteResult result = WriteFileReplacing(FFileName, rewritten.data, target->EndMarker());
    if (result.err == kK3VErrReadOnly) FFileReadOnly = true;
    if (result.err != 0) Raise(result.err);
  }
  // From here on the container works on the new image and no longer on the stream it was reading.
  // As the image has no end marker, blocks can be appended to it.
  MainStream = std::move(target->MainStream);
  HasEndMarker = false;
  FBlockCount = target->FBlockCount;
  // The file on disk already holds this image.
  Dirty = FFileName.empty();
  First();
}

// The byte order mark lets readers recognise the text as UTF-8 without the block type; LoadBlock
// strips it again when filling a string list.
std::string K3VTextOfLines(const TStringList& strings) {
  return std::string(kUtf8Bom) + strings.Text();
}

}  // namespace vaxo
