#pragma once
// Reads a sub-field editor's text form description into its tree of
// description objects. The text comes from a module built elsewhere, so
// the reader takes anything: a property the class does not have, a value
// that does not fit or an object of an unknown class (with everything
// nested in it) is skipped; text that is not a text form at all ends in
// an error message and no tree, never in a crash.
#include <memory>
#include <string>
#include <string_view>

#include "app/modules/fmx/fmx_components.h"

namespace app::fmx {

struct TFMXReadResult {
  std::unique_ptr<TFMXControl> Root;  // none when Error is set
  std::string Error;
  int SkippedProperties = 0;
  int SkippedObjects = 0;
};

// `text` is UTF-8. The children of every control come out in tab order
// (RepareTabOrder has run).
TFMXReadResult ReadFMXText(std::string_view text);

}  // namespace app::fmx
