/*
 * Keeps one process-wide pointer that the setter replaces and the getter returns; nothing here
 * deletes the module.
 */
#include "app/framework/util/resources/calc_lib_module.h"

namespace app {
namespace {

vaxo::Module* calc_lib_module = nullptr;

}  // namespace

vaxo::Module* CalcLibModule() { return calc_lib_module; }

void SetCalcLibModule(vaxo::Module* module) { calc_lib_module = module; }

}  // namespace app
