/*
 * Writes a GUID as text and draws random ones from two 64-bit numbers of a per-thread generator,
 * so creating them needs no lock.
 */
#include "shared/guid.h"

#include <cstdio>
#include <random>

namespace vaxo {

std::string GUID::ToString() const {
  // 38 characters and the terminating zero.
  char buf[39];
  std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned>(Data1), Data2, Data3, Data4[0], Data4[1], Data4[2], Data4[3],
                Data4[4], Data4[5], Data4[6], Data4[7]);
  return buf;
}

GUID GUID::Create() {
  // One generator per thread, seeded from the system's entropy source.
  thread_local std::mt19937_64 engine{std::random_device{}()};
  const std::uint64_t a = engine();
  const std::uint64_t b = engine();
  GUID g;
  g.Data1 = static_cast<std::uint32_t>(a >> 32);
  g.Data2 = static_cast<std::uint16_t>(a >> 16);
  // The top four bits become the version: 0xABCD turns into 0x4BCD.
  g.Data3 = static_cast<std::uint16_t>((a & 0x0FFF) | 0x4000);
  for (int i = 0; i < 8; ++i) g.Data4[i] = static_cast<std::uint8_t>(b >> (56 - 8 * i));
  // The top two bits become the variant, binary 10: 0xFF turns into 0xBF.
  g.Data4[0] = static_cast<std::uint8_t>((g.Data4[0] & 0x3F) | 0x80);
  return g;
}

}  // namespace vaxo
