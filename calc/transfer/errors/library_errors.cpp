#include "calc/transfer/errors/library_errors.h"

#include <cstring>

namespace calc {

namespace {

constexpr std::size_t kMaxMessage = 4000;

// Trivially destructible on purpose: a thread_local with a destructor would
// keep the library mapped after dlclose until the thread ends, and the 2017
// library is loaded and freed per use.
struct LastErrorSlot {
  std::size_t length;
  char text[kMaxMessage];
};

thread_local LastErrorSlot t_lastError;

}  // namespace

void ClearLastError() noexcept { t_lastError.length = 0; }

void SetLastError(std::string_view message) noexcept {
  std::size_t length = message.size();
  if (length > kMaxMessage) {
    length = kMaxMessage;
    // Back to the start of a UTF-8 character.
    while (length > 0 && (static_cast<unsigned char>(message[length]) & 0xC0u) == 0x80u) --length;
  }
  std::memcpy(t_lastError.text, message.data(), length);
  t_lastError.length = length;
}

std::string_view LastError() noexcept { return {t_lastError.text, t_lastError.length}; }

void WriteTextResult(std::string_view text, char* buffer, std::size_t capacity,
                     std::size_t* length) {
  if (length == nullptr || (buffer == nullptr && capacity > 0))
    throw vaxo::Exception("Brak miejsca na wynik wywołania biblioteki.");
  *length = text.size();
  if (capacity == 0) return;
  if (text.size() < capacity) {
    std::memcpy(buffer, text.data(), text.size());
    buffer[text.size()] = '\0';
  } else {
    buffer[0] = '\0';
  }
}

}  // namespace calc

VAXO_EXPORT std::size_t VaxoGetLastError(char* buffer, std::size_t capacity) noexcept {
  const std::string_view message = calc::LastError();
  if (buffer != nullptr && capacity > 0) {
    if (message.size() < capacity) {
      std::memcpy(buffer, message.data(), message.size());
      buffer[message.size()] = '\0';
    } else {
      buffer[0] = '\0';
    }
  }
  return message.size();
}
