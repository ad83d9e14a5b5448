#include "calc/engine/tree/saved_node_id.h"

#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <random>
#include <string>
#include <string_view>

namespace calc::test {
namespace {

// What a name means by the standard library's reading of its number.
bool ReadByFromChars(std::string_view name, int& id) {
  constexpr std::string_view kPrefix = "node";
  if (name.size() <= kPrefix.size() || name.substr(0, kPrefix.size()) != kPrefix) return false;
  const char* first = name.data() + kPrefix.size();
  const char* last = name.data() + name.size();
  const auto result = std::from_chars(first, last, id);
  return result.ec == std::errc() && result.ptr == last;
}

TEST(SavedNodeId, ReadsTheIdentifierOfASavedElementsName) {
  struct TCase {
    const char* name;
    bool read;
    int id;
  };
  const TCase cases[] = {
      {"node1", true, 1},
      {"node0042", true, 42},
      {"node0", true, 0},
      {"node-7", true, -7},
      {"node2147483647", true, INT_MAX},
      {"node-2147483648", true, INT_MIN},
      {"node2147483648", false, 0},
      {"node-2147483649", false, 0},
      {"node99999999999999999999", false, 0},
      {"node", false, 0},
      {"node-", false, 0},
      {"node--1", false, 0},
      {"node+1", false, 0},
      {"node 1", false, 0},
      {"node1 ", false, 0},
      {"node1x", false, 0},
      {"nod1", false, 0},
      {"Node1", false, 0},
      {"xnode1", false, 0},
      {"", false, 0},
  };
  for (const TCase& c : cases) {
    int id = 12345;
    EXPECT_EQ(SavedNodeId(c.name, id), c.read) << c.name;
    if (c.read) {
      EXPECT_EQ(id, c.id) << c.name;
    }
  }
}

// Names of a file edited by hand or made by another program: every one is
// read as the standard library reads its number.
TEST(SavedNodeId, ReadsEveryNameAsTheStandardLibraryReadsItsNumber) {
  std::mt19937 random(20181231);
  const std::string alphabet = "node-+0123456789 x";
  std::uniform_int_distribution<std::size_t> length(0, 14);
  std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
  int read = 0;
  for (int i = 0; i < 20000; ++i) {
    // Most names start as saved names do, so that the number is reached.
    std::string name = i % 4 == 0 ? "" : "node";
    for (std::size_t n = length(random); n > 0; --n) name += alphabet[letter(random)];
    int expected = 0;
    int actual = 0;
    const bool reference = ReadByFromChars(name, expected);
    ASSERT_EQ(SavedNodeId(name.c_str(), actual), reference) << '"' << name << '"';
    if (reference) {
      ASSERT_EQ(actual, expected) << name;
      ++read;
    }
  }
  EXPECT_GT(read, 100);
}

}  // namespace
}  // namespace calc::test
