#pragma once
// The launcher includes this header without Qt's: QWidget stays declared only.
#include <functional>
#include <memory>

#include "shared/module_export.h"

class QString;
class QWidget;
template <typename T>
class QList;

namespace app {

// The program's event loop with its main window: shows the window, runs the
// loop until the program ends, closes the window and then runs the exit
// duties of the framework (FinalizeUtilityUnit: the settings store saves
// itself). Needs the application object. Returns the loop's exit code.
int RunMainWindow(std::unique_ptr<QWidget> window);

// The program's event loop with its hidden owner: the owner carries out the
// arguments (the program's name not among them) and the loop runs until the
// owner ends the program (at once with "HIDE"); then the windows left are
// freed and the framework's exit duties run. Returns the exit code.
int RunOwnerForm(const QList<QString>& args);

// Runs the program at the boundary of its export: no exception leaves it. A
// failure is written to the standard error output with its message and
// gives the exit code kProgramFailed.
inline constexpr int kProgramFailed = 1;
int RunAtProgramBoundary(const std::function<int()>& program) noexcept;

}  // namespace app

// Runs the program: creates the application, opens the main window and runs
// the event loop until the program ends. Returns the exit code.
VAXO_EXPORT int VaxoNGMain(int argc, char** argv) noexcept;
