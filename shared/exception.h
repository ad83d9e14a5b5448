#pragma once
// The one exception type of the system: an operation failure carrying a
// Polish message (UTF-8), meant to be shown to the user as it stands.
//
// No C++ exception crosses a module boundary: an export or interface method
// catches (see CatchAtBoundary), returns a failure with the message, and the
// caller raises it again on its side.
#include <exception>
#include <string>
#include <utility>

namespace vaxo {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const noexcept { return message_; }

 private:
  std::string message_;
};

// Runs `body` at a module boundary. Returns true when it ended normally;
// otherwise false with the failure's message in `message` (a foreign
// exception is reported with its own text, or a generic Polish one).
template <typename Body>
bool CatchAtBoundary(Body&& body, std::string& message) noexcept {
  try {
    std::forward<Body>(body)();
    return true;
  } catch (const Exception& e) {
    message = e.Message();
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "Nieoczekiwany błąd wewnętrzny.";
  }
  return false;
}

}  // namespace vaxo
