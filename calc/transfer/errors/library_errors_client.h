#pragma once
// The caller's side of the rules in library_errors.h: raising a library's
// failure again and reading text results, for a library loaded by file name.
#include <cstddef>
#include <string>
#include <vector>

#include "calc/transfer/errors/library_errors.h"
#include "shared/exception.h"
#include "shared/module_loader.h"

namespace calc {

// The calling thread's last failure message of `library`.
inline std::string LastLibraryError(const vaxo::Module& library) {
  VaxoGetLastErrorFunc get = nullptr;
  if (!library.Bind("VaxoGetLastError", get)) return {};
  std::vector<char> buffer(256);
  for (;;) {
    const std::size_t length = get(buffer.data(), buffer.size());
    if (length < buffer.size()) return std::string(buffer.data(), length);
    buffer.resize(length + 1);
  }
}

// Throws vaxo::Exception with the library's message when `result` is a failure.
inline void RaiseIfFailed(const vaxo::Module& library, VaxoResult result) {
  if (result == kVaxoOk) return;
  std::string message = LastLibraryError(library);
  if (message.empty()) message = "Biblioteka " + library.Path() + " zgłosiła błąd bez opisu.";
  throw vaxo::Exception(std::move(message));
}

// Calls a text export until its text fits: `call(buffer, capacity, &length)`
// answers a VaxoResult. A failure is raised as by RaiseIfFailed.
template <typename Call>
std::string ReadTextResult(const vaxo::Module& library, Call&& call) {
  std::vector<char> buffer(256);
  for (;;) {
    std::size_t length = 0;
    RaiseIfFailed(library, call(buffer.data(), buffer.size(), &length));
    if (length < buffer.size()) return std::string(buffer.data(), length);
    buffer.resize(length + 1);
  }
}

}  // namespace calc
