#pragma once
// The version resource of a module, in the layout of the Windows
// VS_VERSIONINFO block (little-endian, 32-bit aligned nodes of a length, a
// value length, a type, a UTF-16 key, a value and child nodes), so that the
// fixed file information, the translation and the string values read as
// they do in the Windows program. The writer is usable in constant
// expressions: the program's own block is built at compile time.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace app {

// The fixed file information (VS_FIXEDFILEINFO), 13 double words.
struct TVSFixedFileInfo {
  static constexpr std::uint32_t kSignature = 0xFEEF04BD;
  std::uint32_t dwSignature = kSignature;
  std::uint32_t dwStrucVersion = 0x00010000;
  std::uint32_t dwFileVersionMS = 0;
  std::uint32_t dwFileVersionLS = 0;
  std::uint32_t dwProductVersionMS = 0;
  std::uint32_t dwProductVersionLS = 0;
  std::uint32_t dwFileFlagsMask = 0x3F;
  std::uint32_t dwFileFlags = 0;
  std::uint32_t dwFileOS = 0x00040004;  // VOS_NT_WINDOWS32, as the Windows program's
  std::uint32_t dwFileType = 1;         // VFT_APP
  std::uint32_t dwFileSubtype = 0;
  std::uint32_t dwFileDateMS = 0;
  std::uint32_t dwFileDateLS = 0;
};
inline constexpr std::size_t kFixedFileInfoSize = 13 * 4;

struct TVersionString {
  std::u16string_view name;
  std::u16string_view value;
};

struct TVersionResourceData {
  TVSFixedFileInfo fixed;
  // The string table and the translation entry: language, code page.
  std::uint16_t language = 0x0415;
  std::uint16_t codePage = 1250;
  bool hasStrings = true;
  bool hasTranslation = true;
  std::vector<TVersionString> strings;
};

namespace version_detail {

class TBlockWriter {
 public:
  constexpr void Put16(std::uint16_t v) {
    bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  constexpr void Put32(std::uint32_t v) {
    Put16(static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(static_cast<std::uint16_t>(v >> 16));
  }
  constexpr void PutText(std::u16string_view text) {
    for (char16_t c : text) Put16(static_cast<std::uint16_t>(c));
    Put16(0);
  }
  constexpr void Align() {
    while (bytes.size() % 4 != 0) bytes.push_back(0);
  }
  // Starts a node (aligned) and returns where it starts.
  constexpr std::size_t Begin(std::u16string_view key, std::uint16_t valueLength,
                              std::uint16_t type) {
    Align();
    const std::size_t start = bytes.size();
    Put16(0);
    Put16(valueLength);
    Put16(type);
    PutText(key);
    Align();
    return start;
  }
  // The node's length counts everything from its start to here.
  constexpr void End(std::size_t start) {
    const std::size_t length = bytes.size() - start;
    bytes[start] = static_cast<std::uint8_t>(length & 0xFF);
    bytes[start + 1] = static_cast<std::uint8_t>((length >> 8) & 0xFF);
  }

  std::vector<std::uint8_t> bytes;
};

constexpr char16_t HexDigit(unsigned v) {
  return static_cast<char16_t>(v < 10 ? u'0' + v : u'A' + (v - 10));
}

}  // namespace version_detail

// The block of `data`.
constexpr std::vector<std::uint8_t> WriteVersionResource(const TVersionResourceData& data) {
  version_detail::TBlockWriter w;
  const std::size_t root = w.Begin(u"VS_VERSION_INFO", kFixedFileInfoSize, 0);
  const TVSFixedFileInfo& f = data.fixed;
  for (std::uint32_t v :
       {f.dwSignature, f.dwStrucVersion, f.dwFileVersionMS, f.dwFileVersionLS, f.dwProductVersionMS,
        f.dwProductVersionLS, f.dwFileFlagsMask, f.dwFileFlags, f.dwFileOS, f.dwFileType,
        f.dwFileSubtype, f.dwFileDateMS, f.dwFileDateLS})
    w.Put32(v);
  if (data.hasStrings) {
    const std::size_t info = w.Begin(u"StringFileInfo", 0, 1);
    char16_t key[8] = {};
    const std::uint32_t code = (std::uint32_t{data.language} << 16) | data.codePage;
    for (int i = 0; i < 8; ++i) key[i] = version_detail::HexDigit((code >> (28 - 4 * i)) & 0xF);
    const std::size_t table = w.Begin(std::u16string_view(key, 8), 0, 1);
    for (const TVersionString& s : data.strings) {
      const std::size_t node = w.Begin(s.name, static_cast<std::uint16_t>(s.value.size() + 1), 1);
      w.PutText(s.value);
      w.End(node);
    }
    w.End(table);
    w.End(info);
  }
  if (data.hasTranslation) {
    const std::size_t var = w.Begin(u"VarFileInfo", 0, 1);
    const std::size_t translation = w.Begin(u"Translation", 4, 0);
    w.Put16(data.language);
    w.Put16(data.codePage);
    w.End(translation);
    w.End(var);
  }
  w.End(root);
  return w.bytes;
}

// A value of a block found by its path, as VerQueryValue finds it: "\" is
// the fixed file information, "\VarFileInfo\Translation" the translation
// entries, "\StringFileInfo\041504E2\FileVersion" a string value. Keys are
// compared without regard to case. Nothing when the block holds no such
// value or is damaged.
std::optional<QByteArray> QueryVersionValue(const QByteArray& block, const QString& path);
// The text of a string value (up to its terminating zero).
std::optional<QString> QueryVersionString(const QByteArray& block, const QString& path);
// True when `block` starts with a whole, sound version resource.
bool IsVersionResource(const QByteArray& block);
// The length of the version resource at `offset` of `bytes` (0 when none
// starts there).
std::size_t VersionResourceLengthAt(QByteArrayView bytes, std::size_t offset);

// The version resource of a file: the first sound block in it. Empty when
// the file has none or cannot be read.
QByteArray ReadVersionResource(const QString& fileName);

}  // namespace app
