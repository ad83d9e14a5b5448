/*
 * Pins down how CatchAtBoundary reports the outcome of a callable: true with the message left
 * alone, or false with the exception's own text, or a fixed text when something other than an
 * exception object is thrown, such as 42.
 */
#include "shared/exception.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(CatchAtBoundary, EveryFailureBecomesAMessageAndNothingEscapes) {
  std::string message = "untouched";
  EXPECT_TRUE(vaxo::CatchAtBoundary([] {}, message));
  EXPECT_EQ(message, "untouched");

  EXPECT_FALSE(
      vaxo::CatchAtBoundary([] { throw vaxo::Exception("Nierozpoznany rodzaj limitu"); }, message));
  EXPECT_EQ(message, "Nierozpoznany rodzaj limitu");

  EXPECT_FALSE(vaxo::CatchAtBoundary([] { throw std::out_of_range("index"); }, message));
  EXPECT_EQ(message, "index");

  EXPECT_FALSE(vaxo::CatchAtBoundary([] { throw 42; }, message));
  EXPECT_EQ(message, "Nieoczekiwany błąd wewnętrzny.");
}

TEST(CatchAtBoundary, TheBodyRunsOnce) {
  int runs = 0;
  std::string message;
  EXPECT_TRUE(vaxo::CatchAtBoundary([&] { ++runs; }, message));
  EXPECT_EQ(runs, 1);
}

}  // namespace
