/*
 * Checks two trimmers: one strips blanks and control characters from both ends, the other leaves
 * line breaks.
 */
#include "calc/engine/format/char_classes.h"

#include <gtest/gtest.h>

#include <string_view>

namespace calc {
namespace {

using namespace std::string_view_literals;

TEST(TrimBlanks, TakesSpacesAndControlCharactersFromBothEndsOnly) {
  EXPECT_EQ(TrimBlanks(" \t\r\n Urząd Skarbowy \x01\v\f"), "Urząd Skarbowy");
  // The sv suffix keeps the NULs in the view; read as a C string, this literal would be empty.
  EXPECT_EQ(TrimBlanks("\0 10100071222 \0"sv), "10100071222");
  EXPECT_EQ(TrimBlanks("a  b"), "a  b");
  EXPECT_EQ(TrimBlanks(" \r\n\t"), "");
  EXPECT_EQ(TrimBlanks(""), "");
  // Letters outside ASCII are no blanks, at either end.
  EXPECT_EQ(TrimBlanks(" ąę "), "ąę");
}

TEST(TrimSpacesAndTabs, LeavesLineBreaks) { EXPECT_EQ(TrimSpacesAndTabs(" \t12\r\n"), "12\r\n"); }

}  // namespace
}  // namespace calc
