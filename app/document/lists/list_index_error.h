#pragma once
// A position outside a list fails as the platform's lists fail.
#include <string>

#include "shared/exception.h"

namespace app {

[[noreturn]] inline void ThrowListIndexError(int index) {
  throw vaxo::Exception("Indeks listy poza zakresem (" + std::to_string(index) + ")");
}

}  // namespace app
