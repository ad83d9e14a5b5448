#pragma once
// Failures of the interface operations of the library's objects travel like
// those of its exports (library_errors.h): the operation answers E_FAIL and
// leaves its Polish message as the calling thread's last error.
#include <utility>

#include "calc/transfer/errors/library_errors.h"
#include "shared/data_transfer_types.h"

namespace calc {

// Runs the body of a failable interface operation: clears the thread's
// message, runs `body`, and turns an exception into E_FAIL with its message.
template <typename Body>
vaxo::HResult RunInterfaceCall(Body&& body) noexcept {
  return RunExport(std::forward<Body>(body)) == kVaxoOk ? vaxo::S_OK : vaxo::E_FAIL;
}

// Raises the failure of an interface operation called inside the library
// again as vaxo::Exception (E_FAIL with the thread's message; other failure
// codes with a text naming the code). Does nothing for S_OK.
void ThrowIfFailed(vaxo::HResult hr);

}  // namespace calc
