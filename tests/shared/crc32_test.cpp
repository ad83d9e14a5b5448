/*
 * Checks the CRC-32 class against fixed values and zlib's crc32, and checks that data fed in
 * pieces gives the same result as in one go.
 */
#include "shared/crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace {

TEST(Crc32, CheckValuesOfTheBlockVariant) {
  EXPECT_EQ(vaxo::TCRC32::Of("123456789"), 873187033u);
  EXPECT_EQ(vaxo::TCRC32::Of("123456789"), 0x340BC6D9u);
  EXPECT_EQ(vaxo::TCRC32::Of(""), 4294967295u);
  vaxo::TCRC32 fresh;
  EXPECT_EQ(fresh.CRC(), 0xFFFFFFFFu);
}

// The block variant is the IEEE CRC-32 without its final inversion.
TEST(Crc32, IsTheInvertedIeeeChecksumForAnyContent) {
  std::string data;
  for (int i = 0; i < 5000; ++i) {
    data.push_back(static_cast<char>((i * 131 + i / 7) & 0xFF));
    // The byte is appended before the check, so the lengths compared are 1 to 5, then 998, 1995
    // and on to 4986.
    if (i % 997 == 0 || i < 5) {
      const auto ieee = static_cast<std::uint32_t>(
          crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
      EXPECT_EQ(vaxo::TCRC32::Of(data), ~ieee) << "length " << data.size();
    }
  }
}

TEST(Crc32, AssignmentsAccumulateUntilCleared) {
  vaxo::TCRC32 crc;
  crc.SetStream("1234");
  // Goes on from the state "1234" left behind.
  crc.SetStream("56789");
  EXPECT_EQ(crc.CRC(), 873187033u);
  crc.Clear();
  EXPECT_EQ(crc.CRC(), 0xFFFFFFFFu);
  crc.Update("123456789", 9);
  EXPECT_EQ(crc.CRC(), 873187033u);
  EXPECT_EQ(vaxo::Crc32Update(vaxo::kCrc32Initial, "123456789", 9), 873187033u);
}

}  // namespace
