/*
 * Computes the reflected CRC-32 bytewise with a table built at compile time.
 */
#include "shared/crc32.h"

#include <array>

namespace vaxo {

namespace {

constexpr std::array<std::uint32_t, 256> MakeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t v = i;
    for (int bit = 0; bit < 8; ++bit) v = (v & 1u) ? (v >> 1) ^ 0xEDB88320u : v >> 1;
    table[i] = v;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kTable = MakeTable();

}  // namespace

std::uint32_t Crc32Update(std::uint32_t value, const void* data, std::size_t length) {
  const auto* p = static_cast<const unsigned char*>(data);
  // One lookup replaces eight single-bit steps. All state is in the returned value, so feeding a
  // block in pieces gives the same result.
  for (std::size_t i = 0; i < length; ++i) value = kTable[(value ^ p[i]) & 0xFFu] ^ (value >> 8);
  return value;
}

}  // namespace vaxo
