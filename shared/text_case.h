#pragma once
#include <string_view>

namespace vaxo {

// Compares ASCII letters without regard to case; other bytes must match.
bool AsciiEqualIgnoringCase(std::string_view a, std::string_view b);

}  // namespace vaxo
