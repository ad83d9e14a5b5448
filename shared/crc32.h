#pragma once
// CRC-32 of the document-file blocks: the reflected polynomial EDB88320 with
// the running value starting at FFFFFFFF and no final inversion (the variant
// known as CRC-32/JAMCRC). The missing inversion is part of the file format:
// every saved block carries this value, so it must not be "corrected".
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vaxo {

inline constexpr std::uint32_t kCrc32Initial = 0xFFFFFFFFu;

// Feeds `length` bytes into a running value; neither inverts before nor after.
std::uint32_t Crc32Update(std::uint32_t value, const void* data, std::size_t length);

// The running checksum of one block. Every assignment of data accumulates;
// a block starts from a fresh instance (or `Clear`).
class TCRC32 {
 public:
  TCRC32() = default;

  void Clear() { CRCValue = kCrc32Initial; }
  std::uint32_t CRC() const { return CRCValue; }

  // Adds the whole content of a stream, from its first byte.
  void SetStream(std::string_view content) { Update(content.data(), content.size()); }
  void Update(const void* data, std::size_t length) {
    CRCValue = Crc32Update(CRCValue, data, length);
  }

  // The value of a complete buffer in one call.
  static std::uint32_t Of(std::string_view content) {
    return Crc32Update(kCrc32Initial, content.data(), content.size());
  }

 private:
  std::uint32_t CRCValue = kCrc32Initial;
};

}  // namespace vaxo
