#pragma once
// The element classes of the layout XML that the program builds itself;
// the key registers create these by name.
#include <vector>

#include "app/layout/core/plexo2_basic.h"

namespace app {

const std::vector<TPlexo2BasicClass>& Plexo2BuiltClasses();

}  // namespace app
