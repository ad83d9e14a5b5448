#pragma once
// The data embedded into the library file at build time (calc/resources/<year>/),
// found by resource name: the file name upper-cased with "." as "_", letter
// case ignored. Where the core is linked without a library file (the tests)
// there are none.
#include <optional>
#include <string_view>

namespace calc {

// The bytes of the library's resource of that name; nullopt when the library
// carries none of that name.
std::optional<std::string_view> ZasobBiblioteki(std::string_view ANazwa);

}  // namespace calc
