#pragma once
// The current year's calculation library as the program loaded it at
// start-up; null while it is not loaded. The loader of the library sets it;
// the resource lookup looks there for what the program does not hold.
#include "shared/module_loader.h"

namespace app {

vaxo::Module* CalcLibModule();
void SetCalcLibModule(vaxo::Module* module);

}  // namespace app
