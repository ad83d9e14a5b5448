// The text form descriptions of the sub-field editors come from the
// calculation library, built elsewhere. Any text must end in a tree or an
// error message, never in a crash, a leak or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "app/modules/fmx/fmx_text_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1 << 16) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const app::fmx::TFMXReadResult result = app::fmx::ReadFMXText(text);
  // Exactly one of a tree and an error.
  if (result.Root == nullptr && result.Error.empty()) __builtin_trap();
  if (result.Root != nullptr && !result.Error.empty()) __builtin_trap();
  if (result.Root == nullptr) return 0;
  // Every child knows its parent, and the tab orders come numbered from 1
  // without gaps, those without one after them.
  const std::function<void(const app::fmx::TFMXControl&)> walk =
      [&](const app::fmx::TFMXControl& c) {
        int expected = 1;
        bool unordered = false;
        for (const auto& child : c.ChildControls()) {
          if (child->Parent() != &c) __builtin_trap();
          if (child->TabOrder > 0) {
            if (unordered || child->TabOrder != expected) __builtin_trap();
            ++expected;
          } else {
            unordered = true;
          }
          walk(*child);
        }
      };
  walk(*result.Root);
  return 0;
}
