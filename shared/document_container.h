#pragma once
// The block container of document files (saved returns, form projects, help
// archives): a file header, independently readable blocks and an end marker.
//
//   FF FF FF "K3V_V_1.0.0 <file id> \n"
//   FE FE FE "K3V_<type>_V_1.0.0 <block id> <size> <crc> \n" <size stored bytes>   (any number)
//   FD FD FD "K3V_" <block count, 8 digits>
//
// <type> is "UTF8" or "Bin" (a reader also takes "Text", single-byte text),
// followed by "Z" when the bytes are a zlib stream and "C" when they are
// scrambled. <crc> is the CRC-32 of crc32.h over the stored bytes. Header texts
// are code page 1250.
//
// The program saves and reopens documents with it and the calculation library
// reads saved documents with it, so both sides build this one component.
//
// Failures are raised as vaxo::Exception with the container's Polish message;
// `Err` keeps the code. A block whose CRC does not match is still returned:
// callers that care test `Err` after each `LoadBlock`.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "shared/string_list.h"

namespace vaxo {

// Error codes kept in `Err`.
inline constexpr std::int32_t kK3VErrHeader = 1;          // damaged file header
inline constexpr std::int32_t kK3VErrFormat = 2;          // not a container
inline constexpr std::int32_t kK3VErrEnd = 4;             // no valid end marker
inline constexpr std::int32_t kK3VErrBlockHeader = 10;    // damaged block header
inline constexpr std::int32_t kK3VErrBlockFormat = 11;    // no block signature / line feed
inline constexpr std::int32_t kK3VErrNewerVersion = 12;   // block of a newer format
inline constexpr std::int32_t kK3VErrData = 30;           // damaged block data
inline constexpr std::int32_t kK3VErrBlockTooLarge = 31;  // a block inflates beyond the limit
// The most a block may hold once inflated, in MiB.
inline constexpr std::size_t kK3VMaxInflatedMB = 16;
inline constexpr std::int32_t kK3VErrFileTooLarge = 32;  // the blocks together pass the budget
inline constexpr std::int32_t kK3VErrRead = 40;          // the file cannot be read
inline constexpr std::int32_t kK3VErrWrite = 41;         // the file could not be written
inline constexpr std::int32_t kK3VErrReadOnly = 42;      // the target is write-protected
inline constexpr std::int32_t kK3VErrBlockId = 43;       // identifier unfit for a header

// The first counter value of the scrambling transform. Files scrambled with
// one seed read back only with the same seed; this is the default of every
// container, so files written by default read everywhere.
inline constexpr std::uint8_t kK3VDefaultScrambleSeed = 0xA5;

// Limits of the header lines that readers rely on.
inline constexpr std::size_t kK3VMaxBlockHeaderLine = 78;  // line feed included
inline constexpr std::size_t kK3VFileHeaderWindow = 72;

struct THeaderVersion {
  std::uint16_t A = 0;
  std::uint16_t B = 0;
  std::uint16_t C = 0;
  // A and B as one number, A in the low half (the value compared with the
  // program's own version).
  std::uint32_t AB() const { return std::uint32_t{A} | (std::uint32_t{B} << 16); }
};

inline constexpr THeaderVersion kK3VFileVersion{1, 0, 0};
inline constexpr THeaderVersion kK3VBlockVersion{1, 0, 0};

// Describes the block last read or written.
struct TInfoBlock {
  THeaderVersion Version;
  bool isCompress = false;
  bool isCrypt = false;
  bool IsBin = false;
  bool IsText = false;
  bool IsUTF8 = false;
  std::string Passwd;  // of the last block written; never stored in a file
  std::string idBlock;
  std::int64_t blockSize = 0;
  std::uint32_t blockCRC = 0;
};

enum class TK3VAction { a3v_Copy, a3v_Update, a3v_Insert, a3v_Delete };
enum class TK3VDefaultMode { dm_Text, dm_Bin };

class TK3VFile;

// Asked by `Update` about every block (id of the block) and then, with an
// empty id, for blocks to append. The callee fills `stream` or `strings`.
using TK3VGetBlockEvent =
    std::function<void(TK3VFile& sender, const std::string& idBlock, std::string& stream,
                       TStringList& strings, bool& binary, TK3VAction& action)>;

struct TK3VSettings {
  // Scrambling is an obfuscation of the stored bytes, not encryption: the
  // password only switches it on. The seed is kept configurable so that a
  // deployment can choose its own; it must stay the same for reading.
  std::uint8_t ScrambleSeed = kK3VDefaultScrambleSeed;
  // The most all blocks of the file may hold once decoded, in MiB; 0 sets
  // no budget. A small file of many blocks that each inflate to the block
  // limit would otherwise take gigabytes: a reader of files of a known kind
  // sets a budget near the largest such file the system writes, and the
  // reading stops, naming the file and the budget, as soon as it is spent.
  std::size_t MaxFileMB = 0;
};

class TK3VFile {
 public:
  // A container on a file. `toSave` false opens an existing file for reading
  // (a missing file gives an empty container); `toSave` true prepares a new
  // image in memory that `Flush` writes to the file.
  static std::unique_ptr<TK3VFile> Create(const std::string& fileName, bool toSave,
                                          const TK3VSettings& settings = {});
  // A container in memory: over a copy of `image` (`toSave` false), or empty.
  static std::unique_ptr<TK3VFile> CreateInMemory(std::string_view image, bool toSave,
                                                  const TK3VSettings& settings = {});
  static std::unique_ptr<TK3VFile> CreateInMemory(const TK3VSettings& settings = {});

  // Writes a container opened for saving that was not flushed since its last
  // change. A destructor cannot report a failure and writes nothing while an
  // exception is unwinding: call `Flush` to save and learn the outcome.
  ~TK3VFile();
  TK3VFile(const TK3VFile&) = delete;
  TK3VFile& operator=(const TK3VFile&) = delete;

  // Writes the file of a container opened for saving: into a new file beside
  // the target, flushed to disk and then renamed over the target, so that the
  // previous file survives any failure. Raises when the target is
  // write-protected or anything fails. Does nothing for other containers or
  // with `NoSave`.
  void Flush();

  // Empties the image and starts it with a new file header.
  void Clear();

  // Appends a block and returns its identifier (`defId`, or a generated one).
  std::string AddBlock(std::string_view data, bool compress, const std::string& passwd, bool binary,
                       const std::string& defId = {});
  // Appends a list as UTF-8 text with a byte-order mark.
  std::string AddBlock(const TStringList& strings, bool compress, const std::string& passwd,
                       bool binary, const std::string& defId = {});

  void First();
  bool Eof() const;

  // Reads the block at the position into `data` (decoded) and returns its
  // identifier; `InfoBlock` describes it.
  std::string LoadBlock(std::string& data);
  // The same into a list: text blocks as UTF-8 lines; a binary block leaves
  // the list unchanged.
  std::string LoadBlock(TStringList& strings);

  // Parses one block header line (with or without its line feed).
  void GetInfoBlock(std::string_view blockHeader, TInfoBlock& infoBlock);

  // Rewrites the container block by block as `OnGetBlock` decides, into
  // `newName`, or in place when it names this container's file (or both are
  // empty, for a memory container).
  void Update(const std::string& newName, bool defCompress, TK3VDefaultMode defaultMode);

  // The bytes of the container as a file would hold them (end marker included).
  std::string Image() const;

  const std::string& FileName() const { return FFileName; }
  std::int32_t Err() const { return FErr; }
  void SetErr(std::int32_t err) { FErr = err; }
  std::int32_t BlockCount() const { return FBlockCount; }
  void SetOnGetBlock(TK3VGetBlockEvent event) { FOnGetBlock = std::move(event); }
  // Generated when empty.
  const std::string& IdFile();
  void SetIdFile(const std::string& id) { FIdFile = id; }
  std::int64_t Position() const;
  void SetPosition(std::int64_t position);
  bool FileReadOnly() const { return FFileReadOnly; }
  const std::string& FileHeader() const { return FileHeaderLine; }
  bool NoSave() const { return NoSaveFlag; }
  // Keeps a container opened for saving from writing its file.
  void SetNoSave(bool noSave) { NoSaveFlag = noSave; }
  const TInfoBlock& InfoBlock() const { return Info; }
  const TK3VSettings& Settings() const { return FSettings; }
  // The message that a failure of code `err` raises (file name filled in).
  std::string ErrMessage(std::int32_t err) const;

 private:
  class Stream;
  class FileStream;
  class MemoryStream;

  explicit TK3VFile(const TK3VSettings& settings);

  [[noreturn]] void Raise(std::int32_t err) const;
  [[noreturn]] void RaiseWith(std::int32_t err, const std::string& message) const;
  MemoryStream& AppendableImage();
  std::string ReadAt(std::int64_t offset, std::int64_t n) const;
  void ReadBlockCount();
  void ReadFileHeader();
  std::string ReadHeaderLine();
  // End of the block area: the end marker's first byte, or the image's end.
  std::int64_t DataEnd() const;
  // What the budget of the file still allows the block that starts there.
  std::uint64_t BudgetLeft(std::int64_t blockStart) const;
  std::int64_t FindBlockMark(std::int64_t from, std::int64_t to) const;
  bool BlockFollows(std::int64_t at) const;
  std::string EndMarker() const;
  bool ShouldFlush() const;

  std::string FFileName;
  std::unique_ptr<Stream> MainStream;
  mutable std::int32_t FErr = 0;
  std::int32_t FBlockCount = 0;
  TK3VGetBlockEvent FOnGetBlock;
  std::string FIdFile;
  bool FFileReadOnly = false;
  std::string FileHeaderLine;
  bool NoSaveFlag = true;
  bool ToSave = false;
  bool Dirty = false;
  bool MemoryContainer = false;
  bool HasEndMarker = false;  // the stream holds a finished file, not an image being built
  int UncaughtAtCreation = 0;
  TInfoBlock Info;
  TK3VSettings FSettings;
  // The decoded bytes of the blocks read so far, each block once however
  // often it is read again, and the end of the furthest block counted.
  std::uint64_t FDecodedBytes = 0;
  std::int64_t FCountedUpTo = 0;
};

// The block of a text list as the container stores it (UTF-8 with a
// byte-order mark, CR LF after every line) and back.
std::string K3VTextOfLines(const TStringList& strings);

}  // namespace vaxo
