/*
 * Turns a failed interface result back into an exception, choosing its text by the code and the
 * calling thread's last message.
 */
#include "calc/transfer/interface_calls.h"

#include <cstdio>
#include <string>

#include "shared/exception.h"

namespace calc {

void ThrowIfFailed(vaxo::HResult hr) {
  if (hr == vaxo::S_OK) return;
  if (hr == vaxo::E_FAIL) {
    const std::string_view message = LastError();
    // E_FAIL without a message goes on to the general text, so the exception still names the code.
    if (!message.empty()) throw vaxo::Exception(std::string(message));
  }
  if (hr == vaxo::E_NOINTERFACE) throw vaxo::Exception("Obiekt nie obsługuje żądanego interfejsu.");
  char code[16];
  std::snprintf(code, sizeof code, "%08X", static_cast<unsigned>(hr));
  throw vaxo::Exception(std::string("Wywołanie interfejsu biblioteki nie powiodło się (kod 0x") +
                        code + ").");
}

}  // namespace calc
