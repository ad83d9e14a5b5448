#pragma once
// The sub-field editors' descriptions, read once per process and resource
// name: a later editor of the same position reuses the tree, whatever
// module it would be read from.
#include <QString>

#include "app/framework/util/resources/resource_lookup.h"
#include "app/modules/fmx/fmx_components.h"

namespace app {

struct TFMXResourceRead {
  const fmx::TFMXControl* Root = nullptr;  // kept by the cache; none on failure
  bool Missing = false;                    // no resource of the name
  QString Error;                           // why there is no tree
};

// The description in the resource `ResName`, looked up in `First` (nullptr:
// the program) and then in the calculation library.
TFMXResourceRead CreateComponentsFromResource(TResourceFinder First, const QString& ResName);

// Forgets every tree read (a test starting afresh).
void ClearFMXResourceCache();

}  // namespace app
