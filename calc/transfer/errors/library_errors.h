#pragma once
// How the exports of a library report failures and hand out texts. No C++
// exception crosses a module boundary, so every export follows these rules.
//
// Failures. An export that can fail answers a VaxoResult: kVaxoOk, or
// kVaxoFailed when the operation failed. Its results then come through
// pointer parameters, which keep their previous content on failure. The
// Polish message of the failure is kept for the calling thread and read with
// the library's export VaxoGetLastError, until the thread's next call of an
// export of that library that can fail (each such call clears it first). An
// export that cannot fail answers its result directly and leaves the message
// alone. Library side: wrap the body of an export in calc::RunExport. Caller
// side: calc::RaiseIfFailed (library_errors_client.h) raises the failure
// again as vaxo::Exception.
//
// Texts. Texts are UTF-8. A text result is written into the caller's buffer:
// the export takes `char* buffer, std::size_t capacity, std::size_t* length`,
// stores the text's length in bytes (without a terminating NUL) in *length
// and, when that length is below capacity, copies the text with a NUL into
// buffer; otherwise buffer receives an empty text (when capacity > 0) and the
// caller asks again with a capacity above the length. The library keeps no
// text for the caller, so there is nothing to free. Text arguments are
// NUL-terminated; a null pointer reads as an empty text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "shared/exception.h"
#include "shared/module_export.h"

using VaxoResult = std::int32_t;
inline constexpr VaxoResult kVaxoOk = 0;
inline constexpr VaxoResult kVaxoFailed = 1;

// The calling thread's last failure message of this library (empty when its
// last call that could fail succeeded), by the text rule above; answers the
// length. Messages longer than 4000 bytes are kept cut at a character.
VAXO_EXPORT std::size_t VaxoGetLastError(char* buffer, std::size_t capacity) noexcept;
using VaxoGetLastErrorFunc = std::size_t (*)(char* buffer, std::size_t capacity);

namespace calc {

void ClearLastError() noexcept;
void SetLastError(std::string_view message) noexcept;
std::string_view LastError() noexcept;

// Runs the body of an export that can fail: clears the thread's message, runs
// `body`, and turns any exception into kVaxoFailed with its message.
template <typename Body>
VaxoResult RunExport(Body&& body) noexcept {
  ClearLastError();
  std::string message;
  if (vaxo::CatchAtBoundary(std::forward<Body>(body), message)) return kVaxoOk;
  SetLastError(message);
  return kVaxoFailed;
}

// Writes a text result by the rule above. Throws vaxo::Exception when
// `length` is null, or `buffer` is null with a capacity.
void WriteTextResult(std::string_view text, char* buffer, std::size_t capacity,
                     std::size_t* length);

// A text argument; null reads as empty.
inline std::string_view TextArgument(const char* text) {
  return text == nullptr ? std::string_view() : std::string_view(text);
}

// Where an export stores a result; throws vaxo::Exception when it is null.
template <typename T>
T& ResultArgument(T* result) {
  if (result == nullptr) throw vaxo::Exception("Brak miejsca na wynik wywołania biblioteki.");
  return *result;
}

}  // namespace calc
