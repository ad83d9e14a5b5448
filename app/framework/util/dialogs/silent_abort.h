#pragma once
// The silent abort: an operation the user abandoned (the Cancel of a wait)
// leaves by this exception, which the program's handlers swallow without a
// message.
#include <exception>

namespace app {

class EAbort : public std::exception {
 public:
  const char* what() const noexcept override { return "Operation aborted"; }
};

}  // namespace app
