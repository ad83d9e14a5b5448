#pragma once
#include "shared/module_export.h"

// Runs the program: creates the application, opens the main window and runs
// the event loop until the program ends. Returns the exit code.
VAXO_EXPORT int VaxoNGMain(int argc, char** argv);
