#include "calc/engine/tree/node_event.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace calc::test {
namespace {

using TEvent = TNodeEvent<void(int, const std::string&)>;

// A slot that few nodes fill costs them one word.
TEST(NodeEventTest, IsOneWord) { EXPECT_EQ(sizeof(TEvent), sizeof(void*)); }

TEST(NodeEventTest, AnswersAndCallsAsAFunctionDoes) {
  std::vector<std::string> calls;
  TEvent event;
  EXPECT_FALSE(event);
  event = [&](int n, const std::string& text) { calls.push_back(std::to_string(n) + text); };
  ASSERT_TRUE(event);
  event(1, "a");
  event(2, "b");
  EXPECT_EQ(calls, (std::vector<std::string>{"1a", "2b"}));
  // Set again, the new handler replaces the old one.
  event = [&](int n, const std::string&) { calls.push_back(std::to_string(-n)); };
  event(3, "c");
  EXPECT_EQ(calls.back(), "-3");
  event = nullptr;
  EXPECT_FALSE(event);
  // An empty function sets no handler.
  event = std::function<void(int, const std::string&)>();
  EXPECT_FALSE(event);
  event = std::function<void(int, const std::string&)>(
      [&](int, const std::string& text) { calls.push_back(text); });
  ASSERT_TRUE(event);
  event(4, "d");
  EXPECT_EQ(calls.back(), "d");
  EXPECT_EQ(calls.size(), 4u);
}

}  // namespace
}  // namespace calc::test
